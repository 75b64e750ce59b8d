#pragma once
// The report lines of a check, written through the form's report and summary windows and its
// check-line helpers (the splice families write their reports with it): headings with their item numbers, value lines, formula
// pictures followed by their value, the pass or fail picture of the check's own comparison with
// its advice, and the ratio line. Internal values are kgf and cm; the texts are in the display
// units of the settings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/UnidadesInternas.h"
#include "app/checks/Veredito.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

// Text styles of the report: plain, heading. Paragraph style 0.
inline constexpr int kEstiloNormal = 0;
inline constexpr int kEstiloTitulo = 2;
// The indent of value lines, and of the explanation after a value.
inline constexpr std::string_view kRecuo = "      ";
inline constexpr std::string_view kExplicacao = "    ";

// One row of an input table: the label and the value text.
struct LinhaTabela {
  std::string rotulo;
  std::string valor;
};

// The pictures and the advice that end a check.
struct FimVerificacao {
  std::string_view passou;
  std::string_view falhou;
  std::string_view conselho;  // written after the fail picture, with its leading blanks
  std::string_view razao;
};

class Escrita {
 public:
  explicit Escrita(Tfpai& formulario);

  Tfpai& Formulario() { return f_; }
  const UnidadesExibicao& Unidades() const { return unidades_; }

  // ----- paragraphs
  void Vazia();
  // A value line (Tfrtf::AdicionarLinha, text style 0, not boxed).
  void Linha(const std::string& texto);
  // Text at the end of the current paragraph.
  void Acrescentar(const std::string& texto);
  // A picture of the imagens folder on a paragraph of its own, then the text after it.
  void Figura(std::string_view nome, const std::string& depois = {});
  void FiguraAlinhada(std::string_view nome, int alinhamento);
  // Level-1 (boxed) and level-2 headings with their item numbers.
  void Titulo1(std::string_view titulo);
  void Titulo2(std::string_view titulo);
  // An empty line, the heading(s), an empty line: the opening of a check.
  void Abrir(std::string_view titulo2, std::string_view titulo1 = {});

  // ----- value texts: internal units in, display units out, a closing blank
  std::string Forca(float kgf) const;
  std::string Comprimento(float cm) const;
  std::string Area(float cm2) const;
  std::string Tensao(float kgfcm2) const;
  std::string Momento(float kgfcm) const;
  std::string SemUnidade(float x) const;
  std::string Numero(float x) const;
  // A cell as typed, in millimetres or MPa ("12.5 mm").
  std::string Milimetros(float mm) const;
  std::string MPa(float mpa) const;

  // ----- the ending of a check: the pass or fail picture (the advice after the fail picture),
  // then the ratio line. A check without a ratio (no resistance or net section left) marks its
  // ratio line failed.
  void Fim(const Veredito& v, const FimVerificacao& fim);
  // The ratio line of a check that has no ratio (its resistance is zero or negative): the ratio
  // picture, "> 1.0", the fail mark, the advice, and a new line.
  void RazaoAusente(std::string_view figura, std::string_view conselho);

  // ----- an input table of the report (title row and rows, two columns, 550 wide; `linhas` the
  // row count as declared), then an empty line
  void Tabela(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo);

 private:
  Tfpai& f_;
  UnidadesExibicao unidades_;
};

// The steel name of an element in the form's steel grid; empty when no row has it.
std::string AcoDaGrade(const vcl::TStringGrid& grade, std::string_view elemento);

}  // namespace pelvarn::checks
