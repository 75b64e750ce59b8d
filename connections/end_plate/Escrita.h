#pragma once
// The report lines of the three end-plate calculations, written through the form's report and
// summary windows and its check-line helpers.
//
// The calculation layer (Lig7.h, Vprig.h, Lfce.h) gives each check as a struct; the form's
// Calcular turns it into lines with the operations below: headings with their item numbers,
// value lines, formula pictures followed by their value, the pass or fail picture of the
// comparison and the ratio line. Internal quantities are kgf and cm; the value texts are in
// the display units of the settings.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/Tfpai.h"
#include "connections/end_plate/Comum.h"

namespace pelvarn::end_plate {

// Text styles of the report: plain, heading, pass, fail. Paragraph style 0 is the indented one.
inline constexpr int kEstiloNormal = 0;
inline constexpr int kEstiloTitulo = 2;
inline constexpr int kEstiloFalha = 5;

// One row of an input table: the label and the value text.
struct LinhaTabela {
  std::string rotulo;
  std::string valor;
};

// The writing of one check's ending, in the order the report writes it: the formula picture of
// the resistance (none when empty) with its value text and description, the comparison's pass
// and fail pictures with the advice after the fail picture, and the ratio picture.
struct FimVerificacao {
  std::string_view formula = {};
  std::string valor = {};
  std::string_view descricao = {};
  std::string_view passou = {};
  std::string_view falhou = {};
  std::string_view conselho = {};
  std::string_view razao = {};
};

class Escrita {
 public:
  explicit Escrita(Tfpai& formulario);

  Tfpai& Formulario() { return f_; }
  // The display units of the settings ("kN", "cm"), as the calculation layer reads them.
  Unidades UnidadesExibicao() const { return {forca_, comprimento_}; }
  const std::string& UnidadeForca() const { return forca_; }
  const std::string& UnidadeComprimento() const { return comprimento_; }

  // ----- paragraphs
  // A new empty paragraph of the report.
  void Vazia();
  // A new paragraph holding the text (text style 0).
  void Paragrafo(const std::string& texto);
  // A line of the report (Tfrtf::AdicionarLinha, text style 0, not boxed).
  void Linha(const std::string& texto);
  // Text at the end of the current paragraph.
  void Acrescentar(const std::string& texto, int estilo = kEstiloNormal);
  // A picture of the imagens folder on a paragraph of its own.
  void Figura(std::string_view nome);
  // The file of a picture of the imagens folder.
  static std::filesystem::path CaminhoFigura(std::string_view nome);

  // ----- headings: the item number and the title, text style 2
  void Titulo1(std::string_view titulo);  // "3." boxed
  void Titulo2(std::string_view titulo);  // "3.2."
  void Titulo3(std::string_view titulo);  // "3.2.1."

  // ----- value texts (internal units in, display units out, a closing blank)
  std::string Forca(float kgf) const;
  std::string Comprimento(float cm) const;
  std::string Milimetros(float cm) const;
  std::string Area(float cm2) const;
  std::string Modulo(float cm3) const;
  std::string Tensao(float kgfcm2) const;
  std::string Momento(float kgfcm) const;
  std::string MPa(float kgfcm2) const;
  std::string Numero(float x) const;

  // ----- the ending of a check
  // The formula picture, then " = " and the value text with its description on its line.
  void Formula(std::string_view figura, const std::string& valor, std::string_view descricao = {});
  // The pass picture and the pass mark, or the fail picture, the advice and the fail mark.
  void Comparacao(bool passou, std::string_view figuraPassou, std::string_view figuraFalhou,
                  std::string_view conselho = {});
  // The ratio line of the check (Tfpai::RelatorioVerificacao, with its picture); without a
  // ratio (a resistance of zero or less) the line fails, with the text as its advice.
  void Razao(std::string_view figura, std::optional<float> razao, std::string_view texto = {});
  // The whole ending of a check: Formula (when it has a picture), Comparacao and Razao.
  void Fim(const Verificacao& v, const FimVerificacao& fim);

  // ----- tables
  // An input table of the report (title row and the rows, two columns, 550 wide), then an empty
  // line; linhas is the table's row count as the report declares it.
  void Tabela(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo);

 private:
  Tfpai& f_;
  std::string forca_;
  std::string comprimento_;
};

// The steel name of an element in the form's steel grid (column 1 of the row whose column 0 is
// the element's name); empty when no row has it.
std::string AcoDaGrade(const vcl::TStringGrid& grade, std::string_view elemento);

// The steel of an element of the form's steel dialog, as the calculations read it (fy and fu in
// MPa; 0 for an element the dialog does not know).
Aco AcoDoElemento(Tfpai& formulario, std::string_view elemento);

}  // namespace pelvarn::end_plate
