#pragma once
// Writing a web-cleat verification into the form's report and summary windows.
//
// Calcular of each form writes its report head and data echo (its own tables), then hands its
// route to Executar, which follows it step by step: it stores the progress codes in cell 109,
// writes the empty lines and the numbered headings, computes each etapa through the calculation
// and writes its result as the report lines of that check (values with their units, formula
// pictures, the pass or fail picture with its mark and advice, the ratio line), through the
// report helpers of the base form, which also make the summary entries.
//
// The three forms write the same checks with different pictures, texts and order of the fail mark
// and its advice; those differences are the tables of EscritaRelatorio.cpp.
//
// Values are shown in the display units of the settings: the calculation's kgf and cm go through
// Tfpai::TextoValorUnidade (forces, lengths, stresses, moments, areas, section moduli).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/Tfpai.h"
#include "connections/web_cleat/Calculo.h"
#include "connections/web_cleat/Roteiro.h"

namespace pelvarn::web_cleat {

enum class Formulario {
  Tflig3,    // single web cleat, type 3
  Tflig5,    // double web cleats, beam to column, type 50
  Tflig5vv,  // double web cleats, beam to beam, type 51
};

// The form's options that change how a check is written.
struct OpcoesEscrita {
  Formulario formulario = Formulario::Tflig3;
  bool vigaViga = false;  // Tflig3: cbx_vv, the cleat is welded to a supporting beam
  bool duasLinhas = false;  // Tflig3: cbx_2l, two bolt lines
  Construcao construcao = Construcao::Programa;  // Tflig3: the host library words and pictures otherwise
};

// One label/value row of a data table.
struct LinhaTabela {
  std::string rotulo;
  std::string valor;
};

// Text and paragraph styles the web-cleat report uses.
inline constexpr int kEstiloNormal = 0;
inline constexpr int kEstiloSubTitulo = 2;
inline constexpr int kEstiloSubItem = 8;  // the lettered items of the total slip resistance
inline constexpr int kParagrafoNormal = 0;
inline constexpr int kParagrafoCabecalho = 4;

// Width of the data tables of the report and the summary; width of the summary's value cells.
inline constexpr int kLarguraTabela = 550;
inline constexpr int kLarguraValorResumo = 280;

class EscritorRelatorio {
 public:
  EscritorRelatorio(Tfpai& formulario, OpcoesEscrita opcoes);

  // ----- The report head and the data echo
  // An empty line, the report header, an empty line, the connection's title (text style 2, the
  // given paragraph style) and an empty line.
  void Cabecalho(const std::string& titulo, int estiloParagrafo);
  // An empty line, "1.DADOS DE ENTRADA" boxed, an empty line.
  void DadosDeEntrada();
  // A data table of the report (title row and rows), followed by an empty line.
  void TabelaRelatorio(const std::string& titulo, const std::vector<LinhaTabela>& linhas);
  // The input table of the summary ("Dados de entrada"), followed by an empty summary line.
  void TabelaResumo(const std::vector<LinhaTabela>& linhas);

  // ----- The checks
  // Follows the route from its first step to its last (see Roteiro.h). A calculation fault
  // leaves it at once: what was written stays, the progress code names the step.
  void Executar(const std::vector<Passo>& roteiro, Calculo& calculo);

  // ----- Value texts in the display units
  std::string Forca(float kgf) const;
  std::string Comprimento(float cm) const;
  std::string Tensao(float kgfPorCm2) const;
  std::string Momento(float kgfCm) const;
  std::string Area(float cm2) const;
  std::string ModuloResistente(float cm3) const;
  // The steel's strength or an input in MPa or mm, as typed: FormatarValor and the unit.
  std::string ValorMPa(float valor) const;
  std::string ValorMm(float valor) const;

  // ----- Single report lines
  void LinhaVazia();
  // A line of text (text style 0, paragraph style 0, not boxed).
  void Linha(const std::string& texto);
  // Text added to the current line (text style 0).
  void Anexar(const std::string& texto);
  // The picture imagens/<nome> on a line of its own (after a line of four blanks).
  void Figura(std::string_view nome);
  // The picture and " = " with the value text after it, on the picture's line.
  void Formula(std::string_view nome, const std::string& valor, std::string_view descricao = {});

  // The picture file of a name, in the program's picture folder.
  static std::filesystem::path CaminhoFigura(std::string_view nome);

 private:
  std::string Valor(std::string_view deForca, std::string_view deComprimento, std::string_view paraForca,
                    std::string_view paraComprimento, float x) const;
  void Titulo(Nivel nivel, std::string_view titulo);
  void Escrever(Etapa etapa, const Resultado& resultado);

  Tfpai& f_;
  OpcoesEscrita o_;
  std::string forca_;        // display force unit: "kgf", "kN" or "tf"
  std::string comprimento_;  // display length unit: "mm", "cm" or "m"
};

}  // namespace pelvarn::web_cleat
