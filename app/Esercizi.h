#pragma once

#include "app/Navigatore.h"

#include <vector>

// The five exercise screens, in the order of the menu's buttons (number 1
// first): what the program registers, and what the tests that run the whole
// program register too.
std::vector<Navigatore::Fabbrica> Esercizi();
