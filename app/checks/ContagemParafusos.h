#pragma once
// Counts of bolts read from the inputs (a project file can hold any number), before the sums
// over the bolts count through them with an int.

namespace pelvarn::checks {

// The largest bolt count the sums over the bolts can run through: the largest int.
inline constexpr long long kMaiorContagemParafusos = 2147483647LL;

// Whether a typed count (a float, as the inputs hold it) fits in an int: below 2^31, the least
// float above the largest int. False for a NaN.
bool ContagemCabeEmInteiro(float n);

// Whether a row of n bolts at the pitch s fits within a length (same unit): (n - 1)·s not beyond
// it. A count that no member of the connection can hold would run the checks over billions of
// bolts and pass. False for a NaN.
bool FilaCabe(float n, float s, float comprimento);

// The guard of a sum over the bolts: a count that no int holds ends the calculation as an
// overflow (the verification's coded message), never a loop whose counter wraps.
void ExigirContagemInteira(float n);

}  // namespace pelvarn::checks
