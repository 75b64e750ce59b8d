#pragma once
// Profile templates: how a designation of each of the 28 profile types is written and read.
//
// A designation is a family word and the dimensions in mm: 'CART 100 x 50 x 20 x 2'. A type's
// template names the family word, the dimensions in their order, and whether the type's list is
// a fixed catalogue ("Padrao"). Five types (rolled U and I, W/HP, CS, VS) pair a catalogue of
// designations with a file of their dimensions: line k of one names the profile whose dimensions
// stand on line k of the other.
//
// The record is bounded: ten values, names of at most four characters; a line searched by its
// numbers is read up to 99 characters, a line fetched by its number up to 199.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::vandril {

inline constexpr int kNumeroTipos = 28;
inline constexpr int kMaxValores = 10;
inline constexpr std::size_t kMaxNome = 4;
inline constexpr std::size_t kLinhaProcurada = 99;
inline constexpr std::size_t kLinhaLida = 199;
// The longest designation the wizard hands back (its caller's field holds 99 and a NUL).
inline constexpr std::size_t kMaxDesignacao = 99;

// Values of a dimension: not given, and not in the template.
inline constexpr double kNaoDado = -1.0;
inline constexpr double kSemDimensao = -2.0;

// Type codes that the wizard treats apart.
enum Tipo : int {
  kU = 0, kCartola = 7, kUEnrijecido = 8, kCaixa = 9, kIEnrijecido = 10, kBox = 11, kTubo = 12,
  kCantoneira = 13, kDuasCantoneirasAbas = 14, kDuasCantoneirasMesas = 15, kDuasCantoneirasVertice = 16,
  kCantoneirasCruz = 17, kCantoneirasZ = 18, kTe = 19, kULaminado = 20, kILaminado = 21, kRedondo = 22,
  kW = 23, kPS = 24, kCS = 25, kVS = 26, kCantoneiraAbasDiferentes = 27,
};

struct DadosPerfil {
  std::array<double, kMaxValores> valores{};  // in template order; kNaoDado when not given
  bool padrao = false;
  int tipo = -1;
  std::string arquivoLista;      // catalogue of designations, relative to the program folder
  std::string arquivoDimensoes;  // dimensions paired with the catalogue
  std::array<std::string, kMaxValores> nomes;  // 0: the family word; 1..9: dimension names
};

// A type's template, as stored, and its pair of files (empty for most types).
struct ModeloTipo {
  std::string_view modelo;
  std::string_view arquivoLista;
  std::string_view arquivoDimensoes;
};
extern const std::array<ModeloTipo, kNumeroTipos> kModelos;

// The type of a family word compared exactly ("RED" and "FRED" 22, "W" and "HP" 23); -1 when none.
int TipoDaPalavra(std::string_view palavra);
// The type of a designation's first word (the text up to its first blank) compared without
// regard to case; -1 for an empty word or no match ("FRED" is no family here).
int TipoDaDesignacao(std::string_view designacao);

void DadosPerfil_Modelo(DadosPerfil& dados, int tipo);
void DadosPerfil_Definir(DadosPerfil& dados, std::string_view modelo, std::string_view arquivoLista,
                         std::string_view arquivoDimensoes, int tipo);
void DadosPerfil_LerModelo(DadosPerfil& dados, std::string_view modelo);
// 1..9, or -2 when the template has no such name (compared exactly).
int DadosPerfil_IndiceDimensao(const DadosPerfil& dados, std::string_view nome);
// The value of a named dimension; kSemDimensao when the template lacks it.
double DadosPerfil_Valor(const DadosPerfil& dados, std::string_view nome);
bool DadosPerfil_Padrao(const DadosPerfil& dados);
int DadosPerfil_Tipo(const DadosPerfil& dados);

// The designation of the values: the family word and the values that are 0 or more ("%.5g",
// separated by " x ", " TR " before a TR count); for W, CS and VS the catalogue line of the
// dimension line that matches, in the designation form of a picked line ('W 150 x 13'). At most kMaxDesignacao characters: a value that would not fit is
// left out, a catalogue line that would not fit gives an empty text.
std::string DadosPerfil_Designacao(const DadosPerfil& dados);
// Reads a designation or a catalogue line; for the types with a catalogue, looks the profile up
// and takes its dimension line (all values kNaoDado when it is not found).
void DadosPerfil_LerDesignacao(DadosPerfil& dados, std::string_view texto);
// Reads a designation without the catalogue lookup.
void DadosPerfil_LerTexto(DadosPerfil& dados, std::string_view texto);
// Splits a text into values: in numbers mode every word is a number (0 when it is none); in
// words mode family words load their template and only values of 0 or more are kept.
void DadosPerfil_LerValores(DadosPerfil& dados, std::string_view texto,
                            std::array<double, kMaxValores>& valores, bool soNumeros);
double DadosPerfil_LerPalavra(DadosPerfil& dados, std::string_view palavra);
// The first line (from 0) of a list file whose first n numbers lie within 0.4001 of the given
// ones; -1 when none does or the file cannot be read. With `familia`, a line whose first word is a
// family word other than `familia`'s (compared without case) does not match.
int DadosPerfil_ProcurarLinha(std::string_view arquivo, const double* valores, int n,
                              std::string_view familia = {});
// Line `linha` of a list file (without its line end) in `saida`; returns the line number, or -1
// for a negative number, a missing file or a file with fewer lines (`saida` then holds its last).
int DadosPerfil_LerLinha(std::string_view arquivo, int linha, std::string& saida);
bool DadosPerfil_Proximo(double a, double b);

// The words of a text, split at blanks, tabs, line ends, backspaces and the letter 'x'.
std::vector<std::string> PalavrasDoPerfil(std::string_view texto);

}  // namespace pelvarn::vandril
