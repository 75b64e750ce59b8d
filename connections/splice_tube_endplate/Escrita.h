#pragma once
// The report lines of the tube and end-plate splices, written through the form's report and
// summary windows and its check-line helpers: headings with their numbers, value lines, formula
// pictures followed by their value, the pass or fail picture of a comparison, the ratio line and
// the input tables. Internal quantities are kgf and cm; the texts are in the display units.

#include <string>
#include <string_view>
#include <vector>

#include "app/checks/Veredito.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::splice_tube_endplate {

// Text styles: plain, heading, fail; paragraph style 4 of the report's title.
inline constexpr int kEstiloNormal = 0;
inline constexpr int kEstiloTitulo = 2;
inline constexpr int kEstiloFalha = 5;
inline constexpr int kParagrafoTituloRelatorio = 4;
// The alignment the report's layout picture is added with (the report ignores it).
inline constexpr int kAlinhamentoFigura = 4;

struct LinhaTabela {
  std::string rotulo;
  std::string valor;
};

// The pictures and advice of the end of one check.
struct FimVerificacao {
  std::string_view passou;
  std::string_view falhou;
  std::string_view conselho;    // appended after the fail picture ("" for none)
  bool vaziaAposFalha = false;  // an empty paragraph after the fail picture
  std::string_view razao;       // "" for no ratio line
};

class Escrita {
 public:
  explicit Escrita(Tfpai& formulario);

  const std::string& UnidadeForca() const { return forca_; }

  void Vazia();
  // A value line: six blanks, the symbol, the value text and the description, as a new
  // paragraph (Valor) or as a report line, which cuts one leading blank (Linha).
  void Valor(std::string_view simbolo, const std::string& valor, std::string_view descricao);
  void Linha(std::string_view simbolo, const std::string& valor, std::string_view descricao = {});
  // A plain report line.
  void Texto(const std::string& texto);
  void Acrescentar(const std::string& texto, int estilo = kEstiloNormal);
  void Figura(std::string_view nome);
  void Titulo1(std::string_view titulo);  // an empty line, "3." boxed, an empty line
  void Titulo2(std::string_view titulo);  // "3.2.", an empty line
  void Nivel1(std::string_view titulo);   // "3." boxed
  void Nivel2(std::string_view titulo);   // "3.2."
  void TituloRelatorio(std::string_view titulo, std::string_view figura);

  std::string Forca(float kgf) const;
  std::string Comprimento(float cm) const;
  std::string Area(float cm2) const;
  std::string Numero(float x) const;
  std::string Tensao(float kgfcm2) const;
  std::string Momento(float kgfcm) const;
  std::string Milimetros(float mm) const;
  std::string MPa(float mpa) const;

  // The resistance picture with " = " and its value.
  void Formula(std::string_view figura, const std::string& valor);
  // The comparison's picture and mark, then the ratio line. A resistance of zero or less (the
  // holes leave no section) fails with the advice to review the holes and has no ratio line.
  void Fim(const checks::Veredito& v, const FimVerificacao& fim);

  // An input table of the report, then an empty line; `linhas` as the report declares it.
  void Tabela(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo);

 private:
  Tfpai& f_;
  std::string forca_;
  std::string comprimento_;
};

// The steel name of an element in the form's steel grid; empty when no row has it.
std::string AcoDaGrade(const vcl::TStringGrid& grade, std::string_view elemento);

}  // namespace pelvarn::splice_tube_endplate
