#pragma once
// Counts of bolts read from the inputs (a project file can hold any number), before the sums
// over the bolts count through them with an int, and before a row of them is laid out on its part.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn {
class Tfpai;
class ValoresEntrada;
}

namespace pelvarn::checks {

// The largest bolt count the sums over the bolts can run through: the largest int.
inline constexpr long long kMaiorContagemParafusos = 2147483647LL;

// The most holes a line of the detailing drawing shows (a program limit): the bound of a line
// that runs along a member whose length is no input (a splice's plates grow with it).
inline constexpr int kMaiorLinhaDesenhada = 200;

// NBR 8800:2008, 6.3.9: the distance between hole centres is at least 3·db; the pitch of a row
// whose form gives none.
inline constexpr float kEspacamentoMinimoPorDiametro = 3.0f;
inline float EspacamentoMinimo(float db) { return kEspacamentoMinimoPorDiametro * db; }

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

// A row of bolts as a form gives it: the count's input and name ("npw"), the pitch's name and
// value, and the part the row lies on with the length it has there (mm). Without a length the row
// runs along a member of no given length, and its bound is the drawing's line.
struct FilaNaPeca {
  int entrada;                 // the count's input
  std::string_view contagem;   // "n", "npw", ...
  float n;
  std::string_view passo;      // "s", "g", ...
  float s;                     // mm
  float db;                    // mm, the bolt's diameter
  std::string_view peca;       // "na altura da alma da viga", ...
  std::optional<float> comprimento;  // mm
};

// The row fits: an int holds its count and (n - 1)·s is not beyond the part's length (s taken as
// no less than db: holes closer than a bolt's diameter cut into each other), or, without
// a length, n is not beyond the drawing's line (kMaiorLinhaDesenhada). A count below 2 is the
// forms' own rule and fits here.
bool FilaCabeNaPeca(const FilaNaPeca& f);

// "Os parafusos não cabem na altura da alma da viga: npw = 2147483520, (npw - 1) x s = ... mm
// passa de 284 mm!", or, without a length, "... : npw = 2147483520 passa de 200 parafusos por
// linha, o máximo que o desenho mostra!".
std::string MensagemFilaNaoCabe(const FilaNaPeca& f);

// The refusal of a form's rows (RecusarFilasQueNaoCabem runs it at every verification): the first
// row that does not fit is refused without a question (its message shown and blinking on its
// count's input); false then.
bool ValidarFilas(Tfpai& formulario, std::span<const FilaNaPeca> filas);

// The rows of bolts a form lays out, from the values of a verification (none where the form has
// no bolts, as a welded cleat).
using FilasDoFormulario = std::function<std::vector<FilaNaPeca>(const ValoresEntrada&)>;

// Every verification of the form refuses (ValidarFilas) a row its part cannot hold, before the
// form's ValidarDados and its calculation and whatever the setting auto_teste: a count that cannot
// exist is no consistency question (two billion bolts ran the sums over them for seconds and the
// connection passed). Called once, from the form's constructor.
void RecusarFilasQueNaoCabem(Tfpai& formulario, FilasDoFormulario filas);

}  // namespace pelvarn::checks
