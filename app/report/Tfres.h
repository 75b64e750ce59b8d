#pragma once
// Tfres: the verification summary of a connection form.
//
// One short coloured line per check under the heading it belongs to, with a pass or fail mark
// and the usage in percent, after the data tables of the form's Calcular and before the final
// verdict; a legend of the six usage bands at the left edge. "&Voltar" closes it with mrAbort,
// "&Continuar" (the default button) with mrOk; only mrOk lets the report follow. Its controls
// come from the form resource Tfres.form.
//
// Text styles (its own, Tahoma 8): 0 plain, 1 bold (spacer lines), 2 bold (titles, labels),
// 4 bold navy (verdict passed), 5 bold red (verdict failed, fail text), 11 to 16 the usage
// bands (aqua, blue, green, olive, orange, red). Paragraph styles as the report's.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/report/EscritaDocumento.h"
#include "platform/qtdoc/RichView.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

namespace pelvarn {

class Tfres : public vcl::TForm {
 public:
  // The legend pictures are looked for in `pastaPrograma`/imagens.
  explicit Tfres(vcl::TComponent* Owner, std::filesystem::path pastaPrograma = {});

  // ----- controls
  qtdoc::TRichView* rv = nullptr;
  qtdoc::TRVStyle* RVStyle1 = nullptr;
  vcl::TPanel* p_baixo = nullptr;
  vcl::TBitBtn* bit_voltar = nullptr;
  vcl::TBitBtn* bit_continuar = nullptr;
  vcl::TPanel* pleft = nullptr;
  vcl::TImage* im = nullptr;
  vcl::TImage* imp[6] = {};  // imp1 .. imp6

  // ----- writing state
  int linhaTabela = 0;
  int larguraTabela = 420;
  int larguraValor = 180;
  void DefinirContadores(const ValoresEntrada* bloco) { nivel2.Definir(bloco); }
  ContadorNivel2 nivel2;

  // The summary of a report nobody keeps (Tfrtf::DefinirDescartado): no mark is read or added.
  void DefinirDescartado(bool descartado) { descartado_ = descartado; }
  bool Descartado() const { return descartado_; }

  // ----- writing operations (as the report window's, with these differences)
  // A line as it is; a non-empty style-2 line while the level-2 counter is 0 is a section title:
  // paragraph style 2, between two rules.
  void AdicionarLinha(std::string texto, int estiloTexto, int estiloParagrafo);
  // The picture stands on the text baseline.
  void AdicionarFigura(const std::filesystem::path& arquivo);
  // Also sets larguraTabela and larguraValor to 420 and 180.
  void IniciarTabela(int linhas, int colunas, int larguraIdeal);
  void EscreverCelula(std::string texto, int linha, int coluna, int estiloTexto, int estiloParagrafo,
                      int larguraIdeal);
  // As the report's; a row with a label merges row 0 across again.
  void AdicionarLinhaTabela(std::string rotulo, std::string valor);
  // The title across row 0 in style 2, centred, without colour.
  void AdicionarTituloTabela(std::string titulo);
  void InserirTabela();

  // ----- the verdict of the headings
  // A heading line of the checks: its pass or fail mark (AdicionarFigura), then the heading text
  // in style 2. It becomes the current heading of its depth: nivel 1 a section (which closes every
  // current heading), nivel 2 a sub-heading of the current section, as deep as its item number
  // ("8.2." under "8.", "8.2.6." under "8.2."); it closes the current headings of its depth and
  // deeper.
  void AdicionarTitulo(const std::filesystem::path& marca, std::string titulo, int nivel);
  // A check filed under the current headings failed: each of them shows the fail mark from now
  // on, whatever mark its first check gave it (a heading shows the worst verdict below it, at
  // every depth).
  void ReprovarTitulos(const std::filesystem::path& marcaFalha);

  // The colour and the text style of a usage band; the usage in percent is taken to its floor
  // and compared with 20, 40, 60, 80 and 100, each bound in the lower band.
  static vcl::TColor CorPorcentagem(float porcentagem);
  static int EstiloPorcentagem(float porcentagem);

  const std::optional<richdoc::Table>& TabelaAtual() const { return tabelaAtual_; }

  // ----- handlers
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void imPaint(vcl::TObject* Sender);
  void pleftResize(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  richdoc::Table& Tabela();
  void ProcurarControles();

  std::filesystem::path pastaPrograma_;
  std::optional<richdoc::Table> tabelaAtual_;
  // The current headings, outermost first: their depth and their block (their mark is the
  // block's first picture; none when no mark was added), in the document of the revision given:
  // a cleared document has no current heading.
  struct TituloAtual {
    int profundidade = 1;
    std::optional<std::size_t> bloco;
  };
  std::vector<TituloAtual> titulosAtuais_;
  unsigned revisaoTitulos_ = 0;
  bool descartado_ = false;
};

// The top and bottom of the six legend bands in a panel of that height.
struct FaixaLegenda {
  int topo = 0;
  int base = 0;
};
std::array<FaixaLegenda, 6> FaixasLegenda(int altura);

}  // namespace pelvarn
