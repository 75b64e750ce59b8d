#include "app/report/Tfrtf.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "app/report/ImagemControle.h"
#include "platform/richdoc/RtfWriter.h"
#include "platform/sys/AtomicFile.h"
#include "platform/vcl/FormResource.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

namespace fs = std::filesystem;

namespace {

constexpr int kLarguraCaixa = 600;        // best width of boxed lines and of the header table
constexpr int kLarguraRotuloCaixa = 140;  // best width of the boxed line's cell and header labels
constexpr int kNumerosAlternativos = 100;
constexpr std::string_view kImpressaoSemProjeto = "Pelvarn";  // the print job of a report without a project

// Creates the file only when no file (nor link) of that name exists, so that an existing report
// is never replaced. 0 when created, else the errno of the failure.
int CriarArquivoNovo(const fs::path& arquivo) {
  std::FILE* criado = std::fopen(arquivo.c_str(), "wx");
  if (!criado) return errno != 0 ? errno : EIO;
  std::fclose(criado);
  return 0;
}

}  // namespace

Tfrtf::Tfrtf(vcl::TComponent* Owner, fs::path pastaPrograma)
    : vcl::TForm(Owner, "Tfrtf"), pastaPrograma_(pastaPrograma.empty() ? sys::ProgramDir() : std::move(pastaPrograma)) {
  qtdoc::RegisterRichViewClasses();
  LoadFromResource("Tfrtf");
}

void Tfrtf::RegisterHandlers(vcl::THandlerTable& t) {
  vcl::TForm::RegisterHandlers(t);
  t.Add("FormCreate", this, &Tfrtf::FormCreate);
  t.Add("FormShow", this, &Tfrtf::FormShow);
  t.Add("FormResize", this, &Tfrtf::FormResize);
  t.Add("FormKeyDown", this, &Tfrtf::FormKeyDown);
  t.Add("bit_salvarClick", this, &Tfrtf::bit_salvarClick);
  t.Add("bit_imprimirClick", this, &Tfrtf::bit_imprimirClick);
  t.Add("bit_preClick", this, &Tfrtf::bit_preClick);
  t.Add("bit_voltarClick", this, &Tfrtf::bit_voltarClick);
  t.Add("bit_relClick", this, &Tfrtf::bit_relClick);
  t.Add("SpeedButton5Click", this, &Tfrtf::SpeedButton5Click);
  t.Add("bit_menoszClick", this, &Tfrtf::bit_menoszClick);
  t.Add("BitBtn3Click", this, &Tfrtf::BitBtn3Click);
  t.Add("BitBtn1Click", this, &Tfrtf::BitBtn1Click);
  t.Add("cb_zChange", this, &Tfrtf::cb_zChange);
  t.Add("rvResize", this, &Tfrtf::rvResize);
  t.Add("cb_ihClick", this, &Tfrtf::cb_ihClick);
}

void Tfrtf::ProcurarControles() {
  rv = Find<qtdoc::TRichView>("rv");
  rvpv = Find<qtdoc::TRVPrintPreview>("rvpv");
  rvp = Find<qtdoc::TRVPrint>("rvp");
  RVStyle1 = Find<qtdoc::TRVStyle>("RVStyle1");
  sd = Find<vcl::TSaveDialog>("sd");
  Panel1 = Find<vcl::TPanel>("Panel1");
  Panel2 = Find<vcl::TPanel>("Panel2");
  Panel3 = Find<vcl::TPanel>("Panel3");
  SpeedButton1 = Find<vcl::TSpeedButton>("SpeedButton1");
  SpeedButton2 = Find<vcl::TSpeedButton>("SpeedButton2");
  SpeedButton3 = Find<vcl::TSpeedButton>("SpeedButton3");
  SpeedButton4 = Find<vcl::TSpeedButton>("SpeedButton4");
  SpeedButton5 = Find<vcl::TSpeedButton>("SpeedButton5");
  bit_menosz = Find<vcl::TBitBtn>("bit_menosz");
  BitBtn1 = Find<vcl::TBitBtn>("BitBtn1");
  BitBtn2 = Find<vcl::TBitBtn>("BitBtn2");
  BitBtn3 = Find<vcl::TBitBtn>("BitBtn3");
  cb_z = Find<vcl::TComboBox>("cb_z");
  lbl_np = Find<vcl::TLabel>("lbl_np");
  if (!rv || !rvpv || !rvp || !RVStyle1 || !sd || !Panel1 || !Panel2 || !Panel3 || !SpeedButton1 || !SpeedButton2 ||
      !SpeedButton3 || !SpeedButton4 || !SpeedButton5 || !bit_menosz || !BitBtn1 || !BitBtn2 || !BitBtn3 || !cb_z ||
      !lbl_np) {
    throw std::logic_error("the form resource Tfrtf lacks one of the report window's controls");
  }
}

// ---------------------------------------------------------------------------------------------
// Writing

void Tfrtf::AdicionarLinha(std::string texto, int estiloTexto, int estiloParagrafo, bool caixa) {
  if (!texto.empty() && texto.front() == ' ') texto.erase(0, 1);
  if (descartado_) {
    // A report nobody keeps writes no line; its headings still name the checks it rates.
    LembrarTitulo(texto, estiloTexto);
    return;
  }
  // A heading (a boxed line, a bold line) stands on the page of what follows it, and so do the
  // empty lines between it and its text.
  const bool titulo = caixa || ((estiloTexto == 2 || estiloTexto == 3) && !texto.empty());
  const bool vaziaAposTitulo = texto.empty() && rv->Document().LastKeepsWithNext();
  if (caixa) {
    // A boxed line is a boxed table of one cell on the box colour; its text is always style 1.
    IniciarTabela(1, 1, kLarguraCaixa);
    EstiloTabelaCaixa();
    Tabela().Cell(0, 0).color = kCorCaixaRgb;
    EscreverCelula(texto, 0, 0, 1, estiloParagrafo, kLarguraRotuloCaixa);
    InserirTabela();
  } else {
    rv->AddNL(texto, estiloTexto, estiloParagrafo);
  }
  if (titulo || vaziaAposTitulo) rv->Document().KeepLastWithNext();
  LembrarTitulo(texto, estiloTexto);
}

void Tfrtf::Acrescentar(std::string texto, int estiloTexto) {
  if (!descartado_) rv->Add(std::move(texto), estiloTexto);
}

void Tfrtf::NovoParagrafo(std::string texto, int estiloTexto, int estiloParagrafo) {
  if (!descartado_) rv->AddNL(std::move(texto), estiloTexto, estiloParagrafo);
}

void Tfrtf::LembrarTitulo(const std::string& texto, int estiloTexto) {
  if (estiloTexto == 2 && !texto.empty()) {
    ultimoTitulo = texto;
    if (nivel2.Valor() == 0) {
      tituloSecao = texto;
      subTitulo.clear();
      titulosAcima.clear();
    } else {
      // A deeper heading keeps the pending one above it; a heading of its level or above ends
      // the pending ones of that depth (they had no check).
      const int profundidade = ProfundidadeTitulo(texto);
      const int pendente = ProfundidadeTitulo(subTitulo);
      if (pendente > 0 && profundidade > pendente) titulosAcima.push_back(subTitulo);
      std::erase_if(titulosAcima,
                    [profundidade](const std::string& t) { return ProfundidadeTitulo(t) >= profundidade; });
      subTitulo = texto;
    }
  }
}

void Tfrtf::AdicionarFigura(const fs::path& arquivo) {
  if (descartado_) return;
  std::shared_ptr<const richdoc::Picture> figura = CarregarFigura(arquivo);
  if (!AdicionarFiguraCarregada(rv->Document(), figura, richdoc::VerticalAlign::Middle) || figura->HasPrintRaster())
    return;
  // A formula picture meant to print from its raster that prints from its screen pixels.
  if (ImpressaoPrevista(figura->sourcePath)) LembrarImpressaoPrevista(figura);
}

void Tfrtf::LembrarImpressaoPrevista(const std::shared_ptr<const richdoc::Picture>& figura) {
  if (std::find(imagensComImpressao_.begin(), imagensComImpressao_.end(), figura) == imagensComImpressao_.end())
    imagensComImpressao_.push_back(figura);
}

void Tfrtf::AdicionarFiguraDaPasta(std::string_view nome) {
  if (descartado_) return;
  AdicionarFigura(vcl::PictureFolder() / nome);
}

void Tfrtf::AdicionarFiguraAlinhada(const fs::path& arquivo, int /*alinhamento*/) { AdicionarFigura(arquivo); }

void Tfrtf::AdicionarImagem(const vcl::TImage& imagem) {
  if (descartado_) return;
  ComposicaoDaImagem composicao = ComposicaoDe(imagem);
  auto feita = std::find_if(imagensFeitas_.begin(), imagensFeitas_.end(),
                            [&composicao](const ImagemFeita& f) { return f.composicao == composicao; });
  if (feita == imagensFeitas_.end()) {
    // The sketch on screen and for paper, drawn from the print rasters of its pictures. A sketch
    // that is one picture prints its raster's file as it stands; a composed one is compressed on
    // the shared picture threads while the report goes on.
    PixelsDoRelatorio pixels = PixelsParaRelatorio(imagem);
    if (pixels.tela.width <= 0 || pixels.tela.height <= 0) return;
    std::shared_ptr<const richdoc::Picture> figura =
        pixels.pngImpressao.empty()
            ? richdoc::Picture::FromImage(std::move(pixels.tela), imagem.Name(), std::move(pixels.impressao))
            : richdoc::Picture::FromImageWithPrintPng(std::move(pixels.tela), imagem.Name(),
                                                      std::move(pixels.pngImpressao));
    if (imagensFeitas_.size() >= kImagensFeitas) imagensFeitas_.erase(imagensFeitas_.begin());
    imagensFeitas_.push_back(ImagemFeita{std::move(composicao), std::move(figura), pixels.impressaoEsperada});
    feita = std::prev(imagensFeitas_.end());
  }
  const std::shared_ptr<const richdoc::Picture> figura = feita->figura;
  if (feita->impressaoEsperada) LembrarImpressaoPrevista(figura);
  rv->Document().AddPicture(figura, 0, richdoc::VerticalAlign::Middle);
}

int Tfrtf::TomarImagensSemImpressao() {
  const std::vector<std::shared_ptr<const richdoc::Picture>> imagens = std::exchange(imagensComImpressao_, {});
  return static_cast<int>(std::count_if(imagens.begin(), imagens.end(),
                                        [](const auto& figura) { return !figura->HasPrintRaster(); }));
}

void Tfrtf::AdicionarImagemTemp(const fs::path& pasta, const vcl::TImage& imagem) {
  if (descartado_) return;
  const fs::path arquivo = pasta / "temp.bmp";
  // Nothing to save, or the file could not be written: no picture, rather than an old one.
  if (!SalvarBmp(PixelsDaImagem(imagem), arquivo)) return;
  AdicionarFiguraDocumento(rv->Document(), arquivo, richdoc::VerticalAlign::Middle, false);
}

richdoc::Table& Tfrtf::Tabela() {
  if (!tabelaAtual_) throw std::logic_error("report table written before IniciarTabela");
  return *tabelaAtual_;
}

void Tfrtf::IniciarTabela(int linhas, int colunas, int larguraIdeal) {
  // A report nobody keeps builds no table: its cells are never written.
  if (descartado_)
    tabelaAtual_.reset();
  else
    tabelaAtual_ = NovaTabela(linhas, colunas, larguraIdeal);
  linhaTabela = 0;
}

void Tfrtf::EscreverCelula(std::string texto, int linha, int coluna, int estiloTexto, int estiloParagrafo,
                           int larguraIdeal) {
  if (descartado_) return;
  EscreverCelulaTabela(Tabela(), texto, linha, coluna, estiloTexto, estiloParagrafo, larguraIdeal);
}

void Tfrtf::AdicionarLinhaTabela(std::string rotulo, std::string valor) {
  if (!rotulo.empty()) {
    EscreverCelula(rotulo, linhaTabela, 0, 2, 3, 0);
    EscreverCelula(valor, linhaTabela, 1, 0, 3, larguraValor);
  }
  ++linhaTabela;
}

void Tfrtf::AdicionarTituloTabela(std::string titulo) {
  if (!titulo.empty() && !descartado_) {
    Tabela().Cell(0, 0).color = kCorCaixaRgb;
    EscreverCelula(titulo, 0, 0, 1, 1, 0);
    Tabela().MergeCells(0, 0, 2);
  }
  ++linhaTabela;
}

void Tfrtf::EstiloTabelaCaixa() {
  if (!descartado_) AplicarEstiloCaixa(Tabela());
}

void Tfrtf::InserirTabela() {
  if (!descartado_) rv->Document().AddTable(std::move(Tabela()));
  tabelaAtual_.reset();
}

void Tfrtf::LargurasPadrao() {
  larguraTabela = 420;
  larguraValor = 180;
}

void Tfrtf::Cabecalho(std::string titulo, std::string cliente, std::string obra, std::string responsavel,
                      std::string /*programa*/, std::string /*logo*/) {
  for (std::string* texto : {&titulo, &cliente, &obra, &responsavel}) {
    if (texto->empty()) *texto = kNaoDefinido;
  }
  AdicionarLinha(titulo, 17, 3, false);
  IniciarTabela(3, 2, kLarguraCaixa);
  EstiloTabelaCaixa();
  EscreverCelula("Cliente: ", 0, 0, 2, 6, kLarguraRotuloCaixa);
  EscreverCelula(cliente, 0, 1, 0, 3, 0);
  EscreverCelula("Obra: ", 1, 0, 2, 6, 0);
  EscreverCelula(obra, 1, 1, 0, 3, 0);
  EscreverCelula("Responsável: ", 2, 0, 2, 6, 0);
  EscreverCelula(responsavel, 2, 1, 0, 3, 0);
  InserirTabela();
}

// ---------------------------------------------------------------------------------------------
// Saving

namespace {

// The picture groups of RTF writers that leave pictures uncentred, and the centring control word
// CentralizarFiguras puts before them.
constexpr std::string_view kBitmap = "{\\pict\\dibitmap0\\";
constexpr std::string_view kMetafile = "{\\pict\\wmetafile1\\";
constexpr std::string_view kCentro = "\\facenter";

bool TemGrupoDeFiguraAntigo(std::string_view texto) {
  return texto.find(kBitmap) != std::string_view::npos || texto.find(kMetafile) != std::string_view::npos;
}

}  // namespace

bool Tfrtf::SalvarRelatorio(const std::string& arquivo) {
  fs::path alvo(arquivo);
  alvo.replace_extension(".rtf");
  // An existing file is never replaced nor deleted: the first free name of <name>.rtf,
  // <name>1.rtf .. <name>100.rtf is taken (and created at once, so that nobody takes it meanwhile).
  fs::path semExtensao = alvo;
  semExtensao.replace_extension();
  bool criado = false;
  for (int n = 0; n <= kNumerosAlternativos; ++n) {
    const fs::path candidato = n == 0 ? alvo : fs::path(semExtensao.string() + std::to_string(n) + ".rtf");
    const int erro = CriarArquivoNovo(candidato);
    if (erro == 0) {
      alvo = candidato;
      criado = true;
      break;
    }
    if (erro != EEXIST) return false;  // the folder cannot take the file at all
  }
  if (!criado) {
    vcl::ShowMessage("Não foi possível exibir retatório utilizando o editor padrão do sistema!");
    return false;
  }
  if (int falha = 0; !GravarRelatorio(alvo, &falha)) {
    // A full disk: the name taken for the report is given back, and the user told why.
    std::error_code erro;
    fs::remove(alvo, erro);
    vcl::ShowMessage("Não foi possível gravar o arquivo \"" + alvo.string() + "\": " +
                     std::generic_category().message(falha) + ".");
    return false;
  }
  return true;
}

bool Tfrtf::GravarRelatorio(const fs::path& arquivo, int* falha) {
  // WriteRtf writes its pictures as \pngblip or \jpegblip groups, centred where they stand on the
  // middle of their line, and escapes every brace and backslash of a text: its bytes never hold
  // the bitmap or metafile groups CentralizarFiguras centres, so the file is written once and
  // never read back.
  return richdoc::SaveRtf(rv->Document(), rv->Styles(), arquivo, {}, falha);
}

void Tfrtf::CentralizarFiguras(const fs::path& arquivo) {
  std::error_code erro;
  if (!fs::is_regular_file(arquivo, erro)) return;
  std::string texto;
  {
    std::ifstream entrada(arquivo, std::ios::binary | std::ios::ate);
    if (!entrada) return;
    texto.resize(static_cast<std::size_t>(std::max<std::streamoff>(entrada.tellg(), 0)));
    entrada.seekg(0);
    entrada.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    texto.resize(static_cast<std::size_t>(std::max<std::streamsize>(entrada.gcount(), 0)));
  }
  // Pictures written as JPEG are centred by the writer already: most files have nothing to do.
  if (!TemGrupoDeFiguraAntigo(texto)) return;
  std::string saida;
  saida.reserve(texto.size() + 64);
  bool mudou = false;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    fim = fim == std::string::npos ? texto.size() : fim + 1;
    std::string linha = texto.substr(inicio, fim - inicio);
    std::size_t grupo = linha.find(kBitmap);
    if (grupo == std::string::npos) grupo = linha.find(kMetafile);
    if (grupo != std::string::npos) {
      linha.insert(grupo, kCentro);
      mudou = true;
    }
    saida += linha;
    inicio = fim;
  }
  if (!mudou) return;
  sys::WriteFileAtomically(arquivo, saida);
}

// ---------------------------------------------------------------------------------------------
// Window

void Tfrtf::FormCreate(vcl::TObject* /*Sender*/) {
  ProcurarControles();
  arquivoEstilos_ = pastaPrograma_ / "Fonts" / "Pelvarn.fnt";
  const std::optional<fs::path> arquivo = LocalizarArquivo(arquivoEstilos_);
  std::optional<richdoc::StyleSheet> estilos;
  if (arquivo) {
    estilos = richdoc::ReadStyleFile(*arquivo);
  } else {
    vcl::ShowMessage(arquivoEstilos_.string() + "\n\nNão encontrado!");
  }
  // Without the file the report is shown in the styles the program ships.
  RVStyle1->SetStyles(estilos ? std::move(*estilos) : richdoc::ReportStyles());
  rv->SetStyle(RVStyle1);
  rv->SetLeftMargin(20);
  rvp->SetMargins(20, 20, 20, 20);
  rvp->SetPreviewCorrection(true);
  rvpv->OnZoomChanged = [this](vcl::TObject* s) { rvpvZoomChanged(s); };
  rvpv->OnMouseWheelDown = [this](vcl::TObject* s) { rvpvMouseWheelDown(s); };
  rvpv->OnMouseWheelUp = [this](vcl::TObject* s) { rvpvMouseWheelUp(s); };

  if (const std::optional<vcl::TRect> area = vcl::ScreenWorkArea()) {
    if (area->Height() < Height()) SetHeight(area->Height() - 60);
    if (area->Width() < Width()) SetWidth(area->Width() - 60);
    SetLeft((area->Width() - Width()) / 2);
    SetTop((area->Height() - Height()) / 2);
  }
  rvResize(rv);
}

void Tfrtf::FormShow(vcl::TObject* Sender) {
  // The window opens maximised.
  if (const std::optional<vcl::TRect> area = vcl::ScreenWorkArea()) {
    SetBounds(area->Left, area->Top, area->Width(), area->Height());
  }
  bit_relClick(Sender);
  rv->Format();
  const bool temLinhas = rv->ItemCount() > 0;
  SpeedButton1->SetEnabled(temLinhas);
  SpeedButton2->SetEnabled(temLinhas);
  SpeedButton3->SetEnabled(temLinhas);
}

void Tfrtf::FormResize(vcl::TObject* /*Sender*/) {
  if (ClientWidth() < kLarguraMinima) SetClientWidth(kLarguraMinima);
}

void Tfrtf::rvResize(vcl::TObject* /*Sender*/) {
  rv->SetRightMargin(rv->Width() - rv->LeftMargin() - kLarguraTexto);
}

void Tfrtf::FormKeyDown(vcl::TObject* /*Sender*/, vcl::Word& Key, vcl::TShiftState /*Shift*/) {
  if (Key != vcl::VK_ESCAPE) return;
  if (Panel1->Visible()) {
    SpeedButton5Click(this);
  } else {
    Close();
  }
}

void Tfrtf::bit_salvarClick(vcl::TObject* /*Sender*/) {
  if (sd->Execute()) SalvarRelatorio(sd->FileName());
}

int Tfrtf::PaginarParaImpressao() {
  // The print engine takes the view's margins when it takes the view as source: the preview and
  // the printout must take the same ones, or the preview counts other pages than the printer.
  rv->SetRightMargin(rv->LeftMargin());
  rvp->AssignSource(rv);
  const int paginas = rvp->FormatPages();
  rvResize(rv);
  return paginas;
}

std::string Tfrtf::NomeDaImpressao() const {
  const std::filesystem::path proposto(sd->FileName());
  return proposto.filename().empty() ? std::string(kImpressaoSemProjeto) : proposto.filename().string();
}

void Tfrtf::bit_imprimirClick(vcl::TObject* /*Sender*/) {
  if (PaginarParaImpressao() == 0) {
    vcl::ShowMessage("Não há dados para imprimir!");
  } else {
    // A PDF of the report is proposed beside its RTF, in the project's (or the host record's) folder.
    rvp->SetFileFolder(std::filesystem::path(sd->FileName()).parent_path().string());
    rvp->Print(NomeDaImpressao(), 1, false);
  }
}

void Tfrtf::bit_preClick(vcl::TObject* /*Sender*/) {
  SetCursor(vcl::crHourGlass);
  Panel2->SetLeft(Width() / 2 - Panel2->Width() / 2);
  Panel2->SetTop(Height() / 2 - Panel2->Height() / 2);
  Panel2->Show();
  Panel2->Repaint();

  cb_z->SetItemIndex(6);

  rvp->Clear();
  PaginarParaImpressao();
  rvpv->SetRVPrint(rvp);
  rvpv->SetAlign(vcl::alClient);
  rvpv->Show();
  rv->Hide();

  SetCursor(vcl::crDefault);
  Panel1->Show();
  Panel2->Hide();
  Panel3->Hide();
  MostrarPagina(0);
}

void Tfrtf::bit_voltarClick(vcl::TObject* /*Sender*/) { Close(); }

void Tfrtf::bit_relClick(vcl::TObject* /*Sender*/) {
  rvpv->Hide();
  rv->Show();
  rv->SetAlign(vcl::alClient);
  rvpv->SetRVPrint(nullptr);
}

void Tfrtf::SpeedButton5Click(vcl::TObject* /*Sender*/) {
  rv->Show();
  rv->SetAlign(vcl::alClient);
  rvpv->Hide();
  rvpv->SetRVPrint(nullptr);
  rvp->Clear();
  SetCursor(vcl::crDefault);
  Panel3->Show();
  Panel1->Hide();
  Panel2->Hide();
}

void Tfrtf::MostrarPagina(int passo) {
  if (passo == 2) {
    rvpv->Prev();
  } else if (passo == 1) {
    rvpv->Next();
  }
  lbl_np->SetCaption("Página " + std::to_string(rvpv->PageNo()) + " de " + std::to_string(rvp->PagesCount()));
}

void Tfrtf::BitBtn1Click(vcl::TObject* Sender) {
  const auto* botao = dynamic_cast<const vcl::TComponent*>(Sender);
  MostrarPagina(botao ? botao->Tag() : 0);
}

void Tfrtf::cb_zChange(vcl::TObject* /*Sender*/) {
  const std::string& texto = cb_z->Text();
  int zoom = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), zoom);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return;
  if (zoom != rvpv->ZoomPercent()) rvpv->SetZoomPercent(zoom);
}

void Tfrtf::bit_menoszClick(vcl::TObject* Sender) {
  if (cb_z->ItemIndex() > 0) cb_z->SetItemIndex(cb_z->ItemIndex() - 1);
  cb_zChange(Sender);
}

void Tfrtf::BitBtn3Click(vcl::TObject* Sender) {
  if (cb_z->ItemIndex() < cb_z->Items().Count() - 1) cb_z->SetItemIndex(cb_z->ItemIndex() + 1);
  cb_zChange(Sender);
}

void Tfrtf::rvpvZoomChanged(vcl::TObject* /*Sender*/) {
  const std::string zoom = std::to_string(rvpv->ZoomPercent());
  int item = cb_z->Items().IndexOf(zoom);
  if (item < 0) item = cb_z->Items().Add(zoom);
  cb_z->SetItemIndex(item);
}

void Tfrtf::rvpvMouseWheelDown(vcl::TObject* /*Sender*/) { MostrarPagina(2); }

void Tfrtf::rvpvMouseWheelUp(vcl::TObject* /*Sender*/) { MostrarPagina(1); }

void Tfrtf::cb_ihClick(vcl::TObject* /*Sender*/) {}

}  // namespace pelvarn
