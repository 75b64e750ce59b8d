#pragma once
// Lookup tables and numerical helpers that the connection forms share through their base form:
// end-plate factor, hole lines of angle legs, bolt pretension, minimum edge distance, a root search
// for a cubic and linear interpolation. All values single precision.

#include <span>
#include <string_view>

namespace pelvarn {

// End-plate factor by the plate's yield stress fy (kgf/cm²), bands inclusive at the top.
float FatorPorFaixa(float fy);

// Hole line of an angle leg of width b (mm): distance from the hole line to the free edge (mm).
// The bolt diameter d that callers pass does not change the result.
float TabelaParafuso(float b, float d = 0.0f);

// Hole line of an angle leg of width b (mm): distance from the back of the angle to the hole line.
float TabelaParafusoDiferenca(float b);

// Minimum pretension (kgf) of a bolt of diameter d (cm); grades whose name holds "490" or "10.9"
// take the second column.
float ProtensaoMinima(float d, std::string_view tipoParafuso);

// Minimum distance (mm) from a hole centre to a rolled or thermally cut edge for a bolt of
// diameter d (mm), by the minimum edge distances of NBR 8800:2008.
float DistanciaMinimaBorda(float d);

// Copies a profile designation into a field of the profile library's text area: empty when the
// text is the placeholder "Selecionar perfil" (it holds "elecio"). The copy never passes the
// field: a longer text is cut to the field's size less its terminating zero.
void CopiarNomeSelecionado(std::span<char> campo, std::string_view texto);

// Replaces the first ',' of a zero-terminated field by '.' in place and reads the number at its
// start (0 when no number begins it).
double StrVirgulaParaReal(std::span<char> campo);

// Searches t in [0, 1], by steps of 0.001 accumulated in single precision, for a sign change of
// a·t³ + b·t² + c·t + d. Found: t is the first sample past the change, true. Not found: t = -111111,
// false.
bool RaizNoIntervalo(float a, float b, float c, float d, float& t);

// x and y of different signs, zero counting as a sign of its own.
bool SinalMudou(float x, float y);

// Value at e of the straight line through (a, c) and (b, d). a equal to b is a division by zero:
// sys::calc::Fault(DivisionByZero), which ends the verification.
float Interpolar(float a, float b, float c, float d, float e);

}  // namespace pelvarn
