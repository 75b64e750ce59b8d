#pragma once
// Counts of bolts read from the inputs (a project file can hold any number), before the sums
// over the bolts count through them with an int, and before a row of them is laid out on its part.

#include <cmath>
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

// The refusal of a form's rows: the first row that does not fit is refused without a question
// (its message shown and blinking on its count's input); false then.
bool ValidarFilas(Tfpai& formulario, std::span<const FilaNaPeca> filas);

// The rows of bolts a form lays out, from the values of a verification (none where the form has
// no bolts, as a welded cleat).
using FilasDoFormulario = std::function<std::vector<FilaNaPeca>(const ValoresEntrada&)>;

// A count the user types into an input of a form: the input, and what it counts as its refusal
// names it ("O número de parafusos por aba").
struct ContagemDigitada {
  int entrada;
  std::string_view contagem;
};

// A typed count is a whole number: "24.0" counts 24 pieces, "2.5" none that a shop can make. False
// for a NaN and for an infinity.
inline bool NumeroInteiro(float n) { return std::isfinite(n) && std::floor(n) == n; }

// A count of bolts, or of lines of bolts, is a whole number of at least one: a fraction of a bolt
// is neither drawn nor counted the same way by every check, and below one there is no bolt. False
// for a NaN.
inline bool ContagemValida(float n) { return n >= 1.0f && NumeroInteiro(n); }

// "O número de parafusos por aba deve ser um número inteiro maior ou igual a 1."
std::string MensagemContagemInvalida(const ContagemDigitada& c);

// The refusal of a form's counts: the first count whose input is in use (visible and enabled: a
// disabled input, as the bolts of a welded cleat, counts nothing) and that is no whole number of
// at least one is refused without a question (its message shown and blinking on its input);
// false then.
bool ValidarContagens(Tfpai& formulario, std::span<const ContagemDigitada> contagens);

// What a form refuses at every verification, before its ValidarDados and its calculation and
// whatever the setting auto_teste: a count that cannot exist is no consistency question (2.5 bolts
// per line were checked as 5 and drawn as 4, and two billion bolts ran the sums over them for
// seconds and the connection passed). First the typed counts (ValidarContagens), then whatever
// `cabem` refuses (the rows of bolts on their parts). `contagens` is the form's own constant
// table. Called once, from the form's constructor.
void RecusarContagensImpossiveis(Tfpai& formulario, std::span<const ContagemDigitada> contagens,
                                 std::function<bool()> cabem = {});

// The refusal of the rows of `filas` (ValidarFilas over the values of the verification), as the
// `cabem` of RecusarContagensImpossiveis.
std::function<bool()> FilasQueCabem(Tfpai& formulario, FilasDoFormulario filas);

}  // namespace pelvarn::checks
