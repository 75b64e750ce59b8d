#pragma once
// The check-line helpers of the connection forms: the report header, the numbering of headings,
// the text of a number and of a value with its unit, and the check line, which puts the formula
// picture, the usage ratio, the comparison with 1.0 and the pass or fail text into the report and
// the matching entry into the summary. They keep the form's verdict (every check passed or not).
//
// They work on the form's state through a ContextoRelatorio; the base form builds one and
// forwards each of its operations in one line:
//
//   std::string Tfpai::NumeroItem2(bool n1, bool n2) { return relatorio::NumeroItem2(Contexto(), n1, n2); }
//
// How a check is written in a Calcular routine: a heading line (NumeroItem2 or NumeroItem3 and
// the heading text, text style 2), the lines of the quantities (TextoValorUnidade of each value,
// formula pictures), and last RelatorioVerificacao with the picture of the final comparison, the
// ratio of the design value to the resistance and the advice shown on failure. Tests that are no
// ratio call RelatorioFalha or RelatorioSucesso after their lines.
//
// The summary learns the heading of a check from the report window: a style-2 line sets its
// tituloSecao (level-1 heading) or subTitulo (level-2), and the first check below copies it into
// the summary with the pass or fail mark and empties it, so a heading appears there only once.
// A later check that fails under it (while no newer heading is pending) turns the mark of the
// heading, and of its section above it, into the fail mark: a heading shows the worst verdict of
// the checks filed under it.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/core/Configuracoes.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn {
class Tfrtf;
class Tfres;
}  // namespace pelvarn

namespace pelvarn::relatorio {

// The form's state that the helpers read and write. Every pointer is the form's own and must be
// set, except maiorRazao.
struct ContextoRelatorio {
  const EST_zuz* zuz = nullptr;         // units, pass and fail texts, header texts
  Tfrtf* frtf = nullptr;                // the report window
  Tfres* fres = nullptr;                // the summary window
  ValoresEntrada* valores = nullptr;    // heading counters (cells 105-107), connection type (108)
  bool* todosPassaram = nullptr;        // the all-passed flag
  const std::string* formatoNumero = nullptr;  // "0." and one '#' per decimal
  std::filesystem::path pastaImagens;   // formula pictures and the summary marks
  // The host-library build: connection titles without the application title; the largest
  // absolute ratio of the run kept in *maiorRazao (-1 after a failure).
  Construcao construcao = Construcao::Programa;
  float* maiorRazao = nullptr;
  int combinacao = 0;  // the host's load combination being checked, counted from 0
};

// The title of the report's table of design forces in the program.
inline constexpr std::string_view kTituloSolicitacoes = "Solicitações de cálculo";

// The title of the report's table of design forces: the given title in the program; in the host
// library the title, ": Combinação " and the number of the load combination being checked,
// counted from 1.
std::string TituloSolicitacoes(const ContextoRelatorio& ctx, std::string_view titulo = kTituloSolicitacoes);

// The summary marks.
inline constexpr std::string_view kFiguraCerto = "certo.bmp";
inline constexpr std::string_view kFiguraErrado = "errado.bmp";

// Unit caption: the force unit, "/", the length unit and the extra character (0: none), each
// part as asked ("kN/cm", "mm", "cm²" with the character '²').
std::string TextoUnidade(const ContextoRelatorio& ctx, bool comForca, bool comComprimento, char32_t extra = 0);

// Window caption of the form's connection type with mode 1: the application title and the text of
// the type; a single blank for another mode or an unknown type.
std::string TituloDaLigacao(const ContextoRelatorio& ctx, int modo);

// The value as report text: "0" within 0.001 of 0; the value in the number format; in
// "#.##E-0" when the number format rounds it to 0.
std::string FormatarValor(const ContextoRelatorio& ctx, float x);

// A usage ratio as the summary shows it, in percent: FormatarValor of razao × 100 (in single
// precision). And the ratio as the report shows it: the same digits with the point two places to
// the left, so that a report and its summary never disagree ("0.00063" beside "0.063 %", where
// FormatarValor of the ratio itself would read "0").
std::string FormatarUso(const ContextoRelatorio& ctx, float razao);
std::string FormatarRazao(const ContextoRelatorio& ctx, float razao);

// The value converted from the from-units into the to-units, formatted, with its unit and a
// closing blank: "150 kgf.cm " for a moment (to-length beginning with '.'), "2.5 kN/cm ",
// "12 kN ", "8 mm ".
std::string TextoValorUnidade(const ContextoRelatorio& ctx, std::string_view deForca, std::string_view deComprimento,
                              std::string_view paraForca, std::string_view paraComprimento, float x);

// A typed input's float echoed in the report or the summary: the shortest decimal that gives the
// same float, formatted as FormatarValor formats it, so that it reads as typed ("123.456", not the
// "123.45601" of its float at five decimals).
std::string FormatarDigitado(const ContextoRelatorio& ctx, float x);

// An input echoed in the report or the summary, in the to-units, with its unit and a closing blank
// as TextoValorUnidade writes it; but the number is the shortest decimal that, converted back into
// the from-units as the verification converts the typed input, gives the same float `x`. So the
// design force the engineer typed reads as typed ("15000 kN.m ", not the "14999.999 kN.m " of its
// kgf.cm value converted back), and a value with decimals of its own keeps them. The checks
// compute with the internal value itself.
std::string TextoValorDigitado(const ContextoRelatorio& ctx, std::string_view deForca, std::string_view deComprimento,
                               std::string_view paraForca, std::string_view paraComprimento, float x);

// Heading numbers: a new level-1 number ("3."), a new level-2 number ("3.2."), or the present
// one again; NumeroItem3 with a third level ("3.2.1.").
std::string NumeroItem2(const ContextoRelatorio& ctx, bool novoNivel1, bool novoNivel2);
std::string NumeroItem3(const ContextoRelatorio& ctx, bool novoNivel1, bool novoNivel2, bool novoNivel3);

// The report header from the settings' tra, cli, obr and res.
void CabecalhoRelatorio(const ContextoRelatorio& ctx);

// One check line: with comFigura, the picture `figura`, " = ", the ratio (FormatarRazao) and the
// comparison with 1.0 in the report (a ratio above 1.0 as a single-precision number fails) and the pass or fail
// text; always the summary entry with the usage in percent. Without comFigura nothing goes into
// the report and the summary mark is the fail mark when `texto` is "NAO" in any case.
void RelatorioVerificacao(const ContextoRelatorio& ctx, std::string_view figura, float razao, std::string_view texto,
                          bool comFigura);

// The fail text in the report, the failed entry in the summary; clears the all-passed flag.
void RelatorioFalha(const ContextoRelatorio& ctx);
// The pass text in the report, the passed entry in the summary.
void RelatorioSucesso(const ContextoRelatorio& ctx);

}  // namespace pelvarn::relatorio
