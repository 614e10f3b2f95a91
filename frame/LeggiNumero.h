#pragma once
class QString;

// The number that a typed text begins with.
double LeggiNumero(const QString &testo);
