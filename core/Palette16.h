#pragma once

#include <QColor>

class FonteCasuale;

// The classic numbered 16-colour palette, 0 (black) to 15 (white).
// Numbers outside 0..15 give black rather than reading past the table.
QColor Palette16(int n);

// The background of the title screen and of the menu: any palette colour but
// black, light grey and white; light grey (7) is turned into dark yellow (6).
QColor SfondoCasuale(FonteCasuale &caso);
