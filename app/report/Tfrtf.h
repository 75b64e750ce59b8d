#pragma once
// Tfrtf: the calculation report window of a connection form.
//
// The form's Calcular writes the report into it through the operations below (headings, lines,
// boxed lines, formula pictures, data tables, the header); the check-line helpers
// (LinhasRelatorio.h) and the verification driver write through the same operations or
// directly into the document view `rv` (AddNL, Add). The window shows the report, saves it as
// RTF, prints it and shows a print preview with zoom and page buttons. Its controls come from
// the form resource Tfrtf.form.
//
// Styles: text and paragraph styles from the style file Fonts/Pelvarn.fnt of the program folder
// (section StyleAzul). Text styles: 0 plain, 1 bold (boxed lines, table title rows), 2 bold
// (headings, table labels, header labels), 3 bold underlined, 4 bold navy (pass text), 5 bold
// red (fail text), 6 underlined, 7 grey (closing line), 8 bold, 9 plain, 17 the header's title.
// Paragraph styles: 0 first-line indent 30, 1 centred, 2 indent 3, 3 no indent, 4 indent 5,
// 5 centred, 6 right-aligned.

#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/report/EscritaDocumento.h"
#include "app/report/ImagemControle.h"
#include "platform/qtdoc/RichView.h"
#include "platform/richdoc/Document.h"
#include "platform/richdoc/Picture.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

class Tfrtf : public vcl::TForm {
 public:
  // The style file is looked for in `pastaPrograma`/Fonts (the library's own folder in the
  // host-library build).
  explicit Tfrtf(vcl::TComponent* Owner, std::filesystem::path pastaPrograma = {});

  // ----- controls
  qtdoc::TRichView* rv = nullptr;
  qtdoc::TRVPrintPreview* rvpv = nullptr;
  qtdoc::TRVPrint* rvp = nullptr;
  qtdoc::TRVStyle* RVStyle1 = nullptr;
  vcl::TSaveDialog* sd = nullptr;
  vcl::TPanel* Panel1 = nullptr;  // preview tool bar
  vcl::TPanel* Panel2 = nullptr;  // busy notice
  vcl::TPanel* Panel3 = nullptr;  // tool bar
  vcl::TSpeedButton* SpeedButton1 = nullptr;
  vcl::TSpeedButton* SpeedButton2 = nullptr;
  vcl::TSpeedButton* SpeedButton3 = nullptr;
  vcl::TSpeedButton* SpeedButton4 = nullptr;
  vcl::TSpeedButton* SpeedButton5 = nullptr;
  vcl::TBitBtn* bit_menosz = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;
  vcl::TBitBtn* BitBtn2 = nullptr;
  vcl::TBitBtn* BitBtn3 = nullptr;
  vcl::TComboBox* cb_z = nullptr;
  vcl::TLabel* lbl_np = nullptr;

  // ----- writing state
  int linhaTabela = 0;      // the next row AdicionarLinhaTabela writes
  int larguraTabela = 420;  // default width of data tables (for the callers)
  int larguraValor = 180;   // best width of every value cell
  // The last heading (text style 2) written while the level-2 counter was 0, and while it was
  // not; the check-line helpers copy them into the summary and empty them.
  std::string tituloSecao;
  std::string subTitulo;
  // The headings of a deeper level's check still pending above subTitulo, outermost first: a
  // heading ("8.1.") followed by deeper ones ("8.1.1.") before any check of its own. The first
  // check below files them with it, so that the summary shows each heading its sub-items have.
  std::vector<std::string> titulosAcima;
  // The last heading (text style 2) written, filed or not: the check being written.
  std::string ultimoTitulo;
  // A new report: no heading pending, none written.
  void EsquecerTitulos() {
    tituloSecao.clear();
    subTitulo.clear();
    titulosAcima.clear();
    ultimoTitulo.clear();
  }
  // The owning form's level-2 heading counter (cell 106 of its value block).
  void DefinirContadores(const ValoresEntrada* bloco) { nivel2.Definir(bloco); }
  ContadorNivel2 nivel2;

  // A report nobody keeps (a host record's load combination whose ratio alone is needed, the
  // next run clearing it): the calculation writes its lines as ever, so that every heading, count
  // and verdict goes as in a kept report, but no picture is read, drawn or added, and the
  // check-line helpers and the families' value texts format no number.
  void DefinirDescartado(bool descartado) { descartado_ = descartado; }
  bool Descartado() const { return descartado_; }

  // ----- writing operations
  // Text at the end of the current paragraph (TRichView::Add), and a paragraph of its own
  // (TRichView::AddNL); nothing in a report nobody keeps.
  void Acrescentar(std::string texto, int estiloTexto);
  void NovoParagrafo(std::string texto, int estiloTexto, int estiloParagrafo);
  // A line: one leading blank is dropped; boxed, it is a boxed one-cell table on the box colour
  // in text style 1; a non-empty style-2 line becomes the pending section title (level-2
  // counter 0) or sub-title.
  void AdicionarLinha(std::string texto, int estiloTexto, int estiloParagrafo, bool caixa);
  // A line of four blanks and the picture (.bmp or .jpg, found without case), vertically centred
  // on its line; nothing when the file does not exist.
  void AdicionarFigura(const std::filesystem::path& arquivo);
  // The picture of that name in the picture folder; a report nobody keeps builds no path.
  void AdicionarFiguraDaPasta(std::string_view nome);
  // AdicionarFigura; the alignment has no effect.
  void AdicionarFiguraAlinhada(const std::filesystem::path& arquivo, int alinhamento);
  // The control's picture and drawing as a picture of its own line; nothing for an empty one.
  void AdicionarImagem(const vcl::TImage& imagem);
  // How many of the pictures added since the last call (drawings of AdicionarImagem, pictures of
  // AdicionarFigura) are meant to print from print rasters (ImpressaoPrevista) but print from
  // their screen pixels, whatever the cause (no raster file, an empty one, no PNG, damaged image
  // data, no memory for its print form); waits for the print forms still being encoded.
  int TomarImagensSemImpressao();
  // The control's picture saved as `pasta`/temp.bmp and added with AdicionarFigura.
  void AdicionarImagemTemp(const std::filesystem::path& pasta, const vcl::TImage& imagem);
  // A new current table with the plain look; linhaTabela back to 0; a best width unless 0.
  void IniciarTabela(int linhas, int colunas, int larguraIdeal);
  // Two blanks and the text as the cell's only paragraph; a best width unless 0. A cell outside
  // the table throws std::out_of_range, a write without a table std::logic_error.
  void EscreverCelula(std::string texto, int linha, int coluna, int estiloTexto, int estiloParagrafo,
                      int larguraIdeal);
  // Label (style 2) and value (style 0, best width larguraValor) in row linhaTabela, which grows
  // by one in any case; an empty label leaves the row blank.
  void AdicionarLinhaTabela(std::string rotulo, std::string valor);
  // The title on the box colour across row 0 (style 1, centred); linhaTabela grows by one.
  void AdicionarTituloTabela(std::string titulo);
  void EstiloTabelaCaixa();
  // Appends the current table to the report; there is no current table afterwards.
  void InserirTabela();
  void LargurasPadrao();
  // The title line (style 17) and the boxed table of client, work and person responsible, each
  // "Não Definido" when empty. The program name and the logo are not used.
  void Cabecalho(std::string titulo, std::string cliente, std::string obra, std::string responsavel,
                 std::string programa, std::string logo);
  // Saves the report as RTF under the name with the extension ".rtf", or, when a file of that
  // name exists, under the first of <name>1.rtf .. <name>100.rtf that does not; an existing file
  // is never replaced. False when no name is free (with a message) or the file cannot be written.
  bool SalvarRelatorio(const std::string& arquivo);
  // The print job's name: the report file's that the save dialog proposes (the project's name),
  // which the print dialog proposes for a PDF file with ".pdf" for its extension; the program's
  // name without a project.
  std::string NomeDaImpressao() const;
  // Writes the report as RTF into `arquivo` itself (no other name is taken), replacing it in one
  // step as richdoc::SaveRtf does; false, with errno in *falha, when it cannot be written
  // whole: the file is then as it was.
  bool GravarRelatorio(const std::filesystem::path& arquivo, int* falha = nullptr);
  // Centres the pictures of a saved RTF file written with bitmap or metafile pictures.
  void CentralizarFiguras(const std::filesystem::path& arquivo);
  // Step 1 the next page, 2 the previous one; then the page label.
  void MostrarPagina(int passo);
  // Lays out the pages of the report for paper, as printing and the print preview both show
  // them: the text between equal margins (the right margin of `rv` set to its left margin while
  // `rvp` takes it as source), then the screen margin set back. The page count.
  int PaginarParaImpressao();

  // The table being built (from IniciarTabela to InserirTabela); nothing outside.
  const std::optional<richdoc::Table>& TabelaAtual() const { return tabelaAtual_; }
  const std::filesystem::path& ArquivoEstilos() const { return arquivoEstilos_; }

  // ----- handlers
  void FormCreate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void bit_salvarClick(vcl::TObject* Sender);
  void bit_imprimirClick(vcl::TObject* Sender);
  void bit_preClick(vcl::TObject* Sender);
  void bit_voltarClick(vcl::TObject* Sender);
  void bit_relClick(vcl::TObject* Sender);
  void SpeedButton5Click(vcl::TObject* Sender);
  void bit_menoszClick(vcl::TObject* Sender);
  void BitBtn3Click(vcl::TObject* Sender);
  void BitBtn1Click(vcl::TObject* Sender);
  void cb_zChange(vcl::TObject* Sender);
  void rvpvZoomChanged(vcl::TObject* Sender);
  void rvpvMouseWheelDown(vcl::TObject* Sender);
  void rvpvMouseWheelUp(vcl::TObject* Sender);
  void rvResize(vcl::TObject* Sender);
  void cb_ihClick(vcl::TObject* Sender);

  // The report keeps a text width of this many pixels on screen.
  static constexpr int kLarguraTexto = 630;
  static constexpr int kLarguraMinima = 500;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  // A style-2 line names the section or the subsection whose checks follow.
  void LembrarTitulo(const std::string& texto, int estiloTexto);
  richdoc::Table& Tabela();
  void ProcurarControles();

  std::filesystem::path pastaPrograma_;
  std::filesystem::path arquivoEstilos_;
  std::optional<richdoc::Table> tabelaAtual_;
  bool descartado_ = false;
  // The last pictures AdicionarImagem made, and what each was made of: a report drawn again
  // with the same sketches (each load combination of a host record, a form whose options swap
  // the control that shows its drawing) takes the pictures it made before.
  struct ImagemFeita {
    ComposicaoDaImagem composicao;
    std::shared_ptr<const richdoc::Picture> figura;
    bool impressaoEsperada = false;
  };
  static constexpr std::size_t kImagensFeitas = 8;
  std::vector<ImagemFeita> imagensFeitas_;
  // The pictures meant to print from print rasters, each once: the drawings AdicionarImagem
  // made, and the pictures of AdicionarFigura already known to print without.
  std::vector<std::shared_ptr<const richdoc::Picture>> imagensComImpressao_;
  void LembrarImpressaoPrevista(const std::shared_ptr<const richdoc::Picture>& figura);
};

// The title texts of Cabecalho that stand for an empty text.
inline constexpr const char* kNaoDefinido = "Não Definido";

}  // namespace pelvarn
