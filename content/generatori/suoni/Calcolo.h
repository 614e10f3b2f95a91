#pragma once

// Sine and exponential from the four basic operations only. The committed
// sounds must come out byte for byte the same on every machine, and the C
// library's sin and exp may differ in their last bit from one version to the
// next; plain IEEE arithmetic does not.
namespace Calcolo {

// sin(2 pi x), x measured in cycles.
double SenoCiclo(double x);

// e^x for x <= 0 (the only case an envelope needs).
double EsponenzialeNegativo(double x);

} // namespace Calcolo
