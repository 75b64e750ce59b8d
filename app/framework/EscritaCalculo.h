#pragma once
// The report lines of a connection calculation, as the check families write them through the
// form's report window and check-line helpers: empty lines, value lines ("symbol = value unit
// ", six blanks, the description), formula pictures with the value appended on their line,
// numbered headings, the pass or fail picture with its mark, the ratio line and the input
// tables; and the value texts of internal quantities (kgf, cm, kgf/cm², kgf·cm) in the display
// units of the settings. Header only: it is the form's own writing, in one place for every family.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/framework/Tfpai.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

class EscritaCalculo {
 public:
  static constexpr int kEstiloNormal = 0;
  static constexpr int kEstiloTitulo = 2;
  static constexpr int kParagrafoNormal = 0;
  static constexpr std::string_view kSeisBrancos = "      ";

  explicit EscritaCalculo(Tfpai& formulario)
      : f_(formulario), forca_(formulario.TextoUnidade(true, false)), comprimento_(formulario.TextoUnidade(false, true)) {}

  Tfpai& Formulario() { return f_; }
  const std::string& UnidadeForca() const { return forca_; }
  const std::string& UnidadeComprimento() const { return comprimento_; }

  // ----- paragraphs
  void Vazia() { f_.Relatorio()->rv->AddNL("", kEstiloNormal, kParagrafoNormal); }
  void Linha(const std::string& texto) { f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, kParagrafoNormal, false); }
  void Acrescentar(const std::string& texto) { f_.Relatorio()->rv->Add(texto, kEstiloNormal); }
  void Figura(std::string_view nome) { f_.Relatorio()->AdicionarFiguraDaPasta(nome); }

  // "symbol" + value + six blanks + description (none when empty).
  void Valor(std::string_view simbolo, const std::string& valor, std::string_view descricao = {}) {
    Linha(std::string(simbolo) + valor + Descricao(descricao));
  }
  // The picture, then on its line the separator, the value and six blanks and the description.
  void FiguraValor(std::string_view figura, std::string_view separador, const std::string& valor,
                   std::string_view descricao = {}) {
    Figura(figura);
    Acrescentar(std::string(separador) + valor + Descricao(descricao));
  }

  // ----- headings (text style 2, paragraph 0): the item number joined to the text
  void Titulo(const std::string& numero, std::string_view texto, bool caixa = false) {
    f_.Relatorio()->AdicionarLinha(numero + std::string(texto), kEstiloTitulo, kParagrafoNormal, caixa);
  }
  void Titulo2Nivel1(std::string_view texto) { Titulo(f_.NumeroItem2(true, false), texto, true); }
  void Titulo2Nivel2(std::string_view texto) { Titulo(f_.NumeroItem2(false, true), texto); }
  void Titulo3Nivel1(std::string_view texto) { Titulo(f_.NumeroItem3(true, false, false), texto, true); }
  void Titulo3Nivel2(std::string_view texto) { Titulo(f_.NumeroItem3(false, true, false), texto); }
  void Titulo3Nivel3(std::string_view texto) { Titulo(f_.NumeroItem3(false, false, true), texto); }

  // ----- verdicts
  // The pass picture and the pass mark, or the fail picture and the fail mark.
  void Marca(bool passa, std::string_view figuraPassa, std::string_view figuraFalha) {
    Figura(passa ? figuraPassa : figuraFalha);
    if (passa) {
      f_.RelatorioSucesso();
    } else {
      f_.RelatorioFalha();
    }
  }
  // The ratio line of a check, with its picture and no summary text.
  void Razao(std::string_view figura, float razao) { f_.RelatorioVerificacao(figura, razao, "", true); }

  // ----- value texts: the number in the display units, the unit and a closing blank
  std::string Forca(float kgf) const { return f_.TextoValorUnidade("kgf", "", forca_, "", kgf); }
  std::string Comprimento(float cm) const { return f_.TextoValorUnidade("", "cm", "", comprimento_, cm); }
  std::string Area(float cm2) const { return f_.TextoValorUnidade("", "cm2", "", comprimento_ + "2", cm2); }
  std::string Modulo(float cm3) const { return f_.TextoValorUnidade("", "cm3", "", comprimento_ + "3", cm3); }
  std::string Tensao(float kgfcm2) const {
    return f_.TextoValorUnidade("kgf", "cm2", forca_, comprimento_ + "2", kgfcm2);
  }
  std::string Momento(float kgfcm) const { return f_.TextoValorUnidade("kgf", ".cm", forca_, "." + comprimento_, kgfcm); }
  // A number without unit: the number and two blanks.
  std::string Numero(float x) const { return f_.TextoValorUnidade("", "", "", "", x); }

  // ----- input tables: title row and label/value rows, two columns 550 wide, then an empty line.
  // The row count declared is the title row plus the rows given.
  void Tabela(std::string_view titulo, const std::vector<std::pair<std::string, std::string>>& linhas) {
    constexpr int kLarguraTabela = 550;
    Tfrtf& rtf = *f_.Relatorio();
    rtf.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
    rtf.AdicionarTituloTabela(std::string(titulo));
    for (const auto& [rotulo, valor] : linhas) rtf.AdicionarLinhaTabela(rotulo, valor);
    rtf.InserirTabela();
    Vazia();
  }

  // The input table of the summary: title row and label/value rows, two columns 550 wide with the
  // value column as wide as given; then an empty line in the report.
  void TabelaResumo(std::string_view titulo, const std::vector<std::pair<std::string, std::string>>& linhas,
                    int larguraValor) {
    constexpr int kLarguraTabela = 550;
    Tfres& res = *f_.Resumo();
    res.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
    res.larguraValor = larguraValor;
    res.AdicionarTituloTabela(std::string(titulo));
    for (const auto& [rotulo, valor] : linhas) res.AdicionarLinhaTabela(rotulo, valor);
    res.InserirTabela();
    Vazia();
  }

 private:
  static std::string Descricao(std::string_view descricao) {
    return descricao.empty() ? std::string() : std::string(kSeisBrancos) + std::string(descricao);
  }

  Tfpai& f_;
  std::string forca_;
  std::string comprimento_;
};

}  // namespace pelvarn
