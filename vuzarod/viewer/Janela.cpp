#include "vuzarod/viewer/Janela.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/core/CabecalhoDoProjeto.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Services.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DXFText.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/SerieDeTercas.h"
#include "vuzarod/engines/TercaVuzarod.h"
#include "vuzarod/parts/DPerfil.h"
#include "vuzarod/viewer/Exportados.h"
#include "vuzarod/viewer/Modo.h"

pelvarn::vuzarod::TfrmVuzarod* _frmVuzarod = nullptr;

namespace pelvarn::vuzarod {

namespace {

ExecutorDaJanela& Executor() {
  static ExecutorDaJanela executor;
  return executor;
}

FabricaDeMotor& MotorDeLigacoes() {
  static FabricaDeMotor fabrica;
  return fabrica;
}

constexpr double kSemTamanho = 0.01;
constexpr double kLarguraA4 = 297.0, kAlturaA4 = 210.0;  // mm, landscape
constexpr double kToleranciaA4 = 10.0;                    // mm: a drawing this close to 297 wide is a sheet
constexpr double kMmPorPolegada = 25.4;  // a side below this has no size for fitting
constexpr int kItensComAtalho = 10;   // Alt+1 .. Alt+9, Alt+0
constexpr std::size_t kMaximoDaProposta = 10000;

// The rubber band's colours (red, green, blue, alpha).
constexpr float kCorElastico[4] = {0.5f, 0.5f, 1.0f, 0.5f};
constexpr float kCorJanelaCruzada[4] = {0.5f, 1.0f, 0.5f, 0.5f};

std::string Maiusculas(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string SemEComercial(std::string s) {
  std::erase(s, '&');
  return s;
}

FabricaDeLocacao& MotorDeLocacao() {
  static FabricaDeLocacao fabrica;
  return fabrica;
}

}  // namespace

void RegistraMotorDeLocacao(FabricaDeLocacao fabrica) { MotorDeLocacao() = std::move(fabrica); }

void RegistraExecutorDaJanela(ExecutorDaJanela executor) { Executor() = std::move(executor); }

void RegistraMotorDeLigacoes(FabricaDeMotor fabrica) { MotorDeLigacoes() = std::move(fabrica); }

bool ExecutarJanelaVuzarodmento(const PedidoVuzarodmento& pedido) {
  if (!Executor()) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Information, kTituloVuzarodmento, kMensagemIndisponivel);
    return false;
  }
  return Executor()(pedido);
}

TfrmVuzarod::TfrmVuzarod()
    : Contexto(std::make_unique<CDXFHelper>()), threadDaJanela_(std::this_thread::get_id()) {
  NomeHospedeiro = Maiusculas(sys::ProgramName());
  if (const std::filesystem::path config = CaminhoConfigIni(); !config.empty() && !std::filesystem::exists(config)) {
    std::error_code erro;
    std::filesystem::create_directories(config.parent_path(), erro);
  }
  const std::filesystem::path pasta = PastaDoModulo();
  const std::string_view arquivos[2] = {kArquivoFonteTxt, kArquivoFonteRomans};
  for (int i = 0; i < 2; ++i) {
    if (auto caminho = sys::FindFileNoCase(pasta, "Fonts/" + std::string(arquivos[i]))) {
      Fontes[i].Carrega(caminho->string());
    }
    float larguras[256];
    Fontes[i].Larguras(larguras);
    DefineLargurasDaFonte(i, larguras);
  }
  controlador_ = std::make_unique<CController>(nullptr, this);
}

TfrmVuzarod::~TfrmVuzarod() {
  Limpa();
  controlador_.reset();
}

bool TfrmVuzarod::NaThreadDaJanela() const { return std::this_thread::get_id() == threadDaJanela_; }

void TfrmVuzarod::NaJanela(std::function<void()> chamada) {
  if (NaThreadDaJanela() || vista_ == nullptr) {
    chamada();
  } else {
    vista_->Posta(std::move(chamada));
  }
}

// ---- the drawings ----

void TfrmVuzarod::AdicionaItem(const std::string& titulo, int tag) {
  ItemDeDesenho item;
  item.titulo = titulo;
  item.tag = tag;
  const int posicao = static_cast<int>(itensDeDesenho.size()) + 1;
  if (posicao <= kItensComAtalho) item.atalho = "Alt+" + std::to_string(posicao % kItensComAtalho);
  itensDeDesenho.push_back(item);
}

void TfrmVuzarod::AoMostrar() {
  dadosVisiveis = false;
  memoDados.clear();
  if (const std::string caminho = Parametros.Values("caminho"); !caminho.empty()) {
    std::ifstream arquivo(caminho, std::ios::binary);  // an unreadable file leaves the memo empty
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    memoDados = texto.str();
  } else {
    memoDados = Parametros.Text();
  }
  MostraAguarde(true, kAguardeGerando, kMaximoAguardeDaConstrucao);
}

void TfrmVuzarod::MostraAguarde(bool mostra, const std::string& texto, int maximo) {
  aguarde.visivel = mostra;
  if (mostra) {
    aguarde.texto = texto;
    aguarde.maximo = maximo;
    aguarde.posicao = 0;
  }
  if (vista_ != nullptr) vista_->MostraAguarde();
}

void TfrmVuzarod::AvancaAguarde(int posicao) {
  aguarde.posicao = std::min(posicao, aguarde.maximo);
  if (vista_ != nullptr) vista_->MostraAguarde();
}

void TfrmVuzarod::SobreFechado(bool shiftDireito, bool ctrlDireito) {
  if (shiftDireito && ctrlDireito) AlternaDados();
}

void TfrmVuzarod::Constroi(bool mostraPrimeiro) {
  {
    CCvDXF configuracao;  // the settings of the mode
    CorFundo = static_cast<uint32_t>(configuracao.config.backgroundColor);
  }
  MostraAguarde(true, kAguardeGerando, kMaximoAguardeDaConstrucao);
  // The wait panel goes whatever happens to the build.
  struct EscondeAguarde {
    TfrmVuzarod& janela;
    ~EscondeAguarde() { janela.MostraAguarde(false); }
  } escondeAguarde{*this};
  if (Modo == kModoKXN) {
    // The printed sheet's title block names the client, the work and the person responsible (R.T.)
    // of the caller's report.
    if (const auto* cabecalho = dynamic_cast<const CabecalhoDoProjeto*>(FormChamador)) {
      Parametros.SetValue(kParametroCliente, cabecalho->ClienteDoProjeto());
      Parametros.SetValue(kParametroObra, cabecalho->ObraDoProjeto());
      Parametros.SetValue(kParametroResponsavel, cabecalho->ResponsavelDoProjeto());
    }
    AdicionaItem("LIGAÇÃO", static_cast<int>(Desenhos.size()));
    std::unique_ptr<CVuzarodmento> motor =
        MotorDeLigacoes() ? MotorDeLigacoes()(FormChamador, Dados) : std::make_unique<CVuzarodmento>();
    motor->FormChamador = FormChamador;
    CVuzarodmento& feito = *motor;
    Desenhos.push_back(std::move(motor));
    ferramentasVisivel = FormChamador != nullptr && FormChamador->Name().rfind("fb", 0) == 0;
    feito.Vuzarodr();
    for (const std::string& nota : feito.Desenho->omissionNotes) MostraMensagemNoConsole(nota);
    if (mostraPrimeiro) MostraDesenho(0);
  } else if (Modo == kModoAC) {
    ConstroiVigaMista();
    if (mostraPrimeiro) MostraDesenho(0);
  } else if (Modo == kModoTerca) {
    ConstroiSerieDeTercas();
    if (Desenhos.empty()) Novo();
    else if (mostraPrimeiro) MostraDesenho(0);
  } else {
    vcl::Services().ShowMessage(vcl::TMessageKind::Warning, kTituloVuzarodmento,
                                "Não foi possível determinar o tipo de vuzarodmento.\nSerá criado um desenho vazio.");
    Novo();
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ZoomExtents(nan, nan, nan, nan);
  if (vista_ != nullptr) vista_->Atualiza();
}

void TfrmVuzarod::ConstroiVigaMista() {
  ferramentasVisivel = false;
  edicaoVisivel = false;
  AdicionaItem("DETALHE1", static_cast<int>(Desenhos.size()));
  auto motor = std::make_unique<CAcVuzarodmento>();
  motor->Parametros = Parametros;
  CAcVuzarodmento& feito = *motor;
  Desenhos.push_back(std::move(motor));
  try {
    feito.Vuzarodr();
  } catch (const std::exception& e) {
    // The drawing keeps what was drawn before the failure and is not saved.
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloVuzarodmento, e.what());
  }
}

void TfrmVuzarod::ConstroiSerieDeTercas() {
  ferramentasVisivel = false;
  const SerieDeTercas serie = PlanejaSerieDeTercas(Parametros, CCvDXF().config.numerarBarras);
  // With an input file the progress counts the drawings of its panels.
  const bool comArquivo = !Parametros.Values("caminho").empty();
  if (comArquivo) MostraAguarde(true, kAguardeGerando, serie.total);
  const BibliotecaDePerfisAberta perfis;
  for (const DesenhoDaSerie& d : serie.desenhos) {
    const int tag = static_cast<int>(Desenhos.size());
    if (d.submenu.empty()) {
      AdicionaItem(d.titulo, tag);
    } else {
      ItemDeDesenho item;
      item.titulo = d.titulo;
      item.tag = tag;
      item.submenu = d.submenu;
      itensDeDesenho.push_back(item);
    }
    auto motor = std::make_unique<CTercaVuzarod>();
    d.PoeParametrosEm(motor->Parametros);
    motor->ValoresAgua1 = d.valoresAgua1;
    motor->Indice = d.indice;
    CTercaVuzarod& feito = *motor;
    Desenhos.push_back(std::move(motor));
    feito.Vuzarodr();
    if (comArquivo) AvancaAguarde(static_cast<int>(Desenhos.size()));
  }
}

void TfrmVuzarod::Limpa() {
  controlador_->SetDesenho(nullptr);
  {
    std::lock_guard modelo(mutexDoModelo_);
    ModeloAtual = nullptr;
    Contexto->Attach(nullptr);
    objetosNoContexto_ = -1;
  }
  Desenhos.clear();
  itensDeDesenho.clear();
}

void TfrmVuzarod::MostraDesenho(int indice) {
  if (indice < 0 || indice >= static_cast<int>(Desenhos.size())) return;
  DesenhoAtual = indice;
  for (ItemDeDesenho& item : itensDeDesenho) {
    item.marcado = item.tag == indice;
    if (item.marcado && !Ocupado) nomeDoDesenho = SemEComercial(item.titulo);
  }
  CCvDXFEditor* modelo = Desenhos[static_cast<std::size_t>(indice)]->Desenho.get();
  controlador_->SetDesenho(modelo);
  {
    std::lock_guard trava(mutexDoModelo_);
    ModeloAtual = modelo;
    Contexto->Attach(modelo->Model());
    objetosNoContexto_ = modelo->Model()->Count();
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ZoomExtents(nan, nan, nan, nan);
  Comando("_PAN");
  if (vista_ != nullptr) vista_->Atualiza();
}

void TfrmVuzarod::DesenhoAnterior() {
  const int n = static_cast<int>(Desenhos.size());
  if (n > 0) MostraDesenho(DesenhoAtual == 0 ? n - 1 : DesenhoAtual - 1);
}

void TfrmVuzarod::ProximoDesenho() {
  const int n = static_cast<int>(Desenhos.size());
  if (n > 0) MostraDesenho(DesenhoAtual + 1 >= n ? 0 : DesenhoAtual + 1);
}

void TfrmVuzarod::AdicionaLocacao(const vcl::TStrings& parametros) {
  Limpa();
  Constroi(false);
  AdicionaItem("LOCAÇÃO DE PILARES", static_cast<int>(Desenhos.size()));
  std::unique_ptr<CVuzarodmento> motor =
      MotorDeLocacao() ? MotorDeLocacao()(FormChamador, Dados) : std::make_unique<CVuzarodmento>();
  motor->FormChamador = FormChamador;
  motor->Parametros = parametros;
  CVuzarodmento& feito = *motor;
  Desenhos.push_back(std::move(motor));
  feito.Vuzarodr();
  MostraDesenho(itensDeDesenho.size() > 1 ? 1 : 0);
}

void TfrmVuzarod::Novo() {
  auto motor = std::make_unique<CVuzarodmento>();
  motor->Parametros = Parametros;
  motor->Salva();
  Desenhos.push_back(std::move(motor));
  ++ContadorNovos;
  AdicionaItem("NOVO" + std::to_string(ContadorNovos), static_cast<int>(Desenhos.size()) - 1);
  MostraDesenho(static_cast<int>(Desenhos.size()) - 1);
}

bool TfrmVuzarod::SalvaDesenho(const std::string& caminho) {
  if (DesenhoAtual < 0 || DesenhoAtual >= static_cast<int>(Desenhos.size())) return false;
  std::lock_guard trava(mutexDoModelo_);
  return Desenhos[static_cast<std::size_t>(DesenhoAtual)]->SalvaComo(caminho);
}

bool TfrmVuzarod::SalvaTodos(const std::string& caminho) {
  bool todos = true;
  std::lock_guard trava(mutexDoModelo_);
  for (std::size_t k = 0; k < Desenhos.size(); ++k) {
    std::filesystem::path nome(caminho);
    nome.replace_extension();
    todos = Desenhos[k]->SalvaComo(nome.string() + "-" + std::to_string(k + 1) + ".dxf") && todos;
  }
  return todos;
}

bool TfrmVuzarod::Importa(const std::string& caminhoDigitado) {
  if (ModeloAtual == nullptr) return false;
  std::string caminho = caminhoDigitado;
  while (!caminho.empty() && caminho.front() == ' ') caminho.erase(0, 1);
  while (!caminho.empty() && caminho.back() == ' ') caminho.pop_back();
  std::string erro;
  bool lido = false;
  {
    std::lock_guard trava(mutexDoModelo_);
    CvxDXFExport& modelo = *ModeloAtual->Model();
    const int antes = modelo.Count();
    try {
      lido = ModeloAtual->ImportBlock(caminho, false, "");
      if (!lido) erro = "O arquivo '" + caminho + "' não pôde ser lido.";
    } catch (const std::exception& e) {
      erro = e.what();
    }
    if (lido) {
      modelo.UpdateExtents();
    } else {
      // Nothing of a file that could not be read stays in the drawing.
      while (modelo.Count() > antes) modelo.Detach(modelo.Count() - 1);
      ModeloAtual->polylineOpen = ModeloAtual->hatchOpen = false;
    }
    Contexto->Attach(&modelo);
    objetosNoContexto_ = modelo.Count();
  }
  if (!lido) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloVuzarodmento, erro);
    return false;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ZoomExtents(nan, nan, nan, nan);
  return true;
}

// ---- printing ----

void TfrmVuzarod::DesenhaEntidades(CvxDXFExport& modelo, vxRenderer& canvas, const CMath& matriz) {
  Contexto->current = matriz;
  Contexto->renderer = &canvas;
  if (!Contexto->DrawEntities(modelo, true)) status[2] = kMensagemDesenhoIncompleto;
}

void TfrmVuzarod::ImprimeMoldura(IImpressora& imp, double& esquerda, double& topo, double& direita, double& base) {
  const double W = imp.LarguraPx(), H = imp.AlturaPx(), ppp = imp.PixelsPorPolegada();
  CVuzarodmento moldura;
  moldura.Parametros = Parametros;
  const AreaDoDesenho area = moldura.DesenhaMoldura(W, H, ppp);
  const double k = ppp / kMmPorPolegada;
  esquerda = area.x1 * k, direita = area.x2 * k;
  topo = H - area.y2 * k, base = H - area.y1 * k;
  // The frame's millimetres to pixels, its top and bottom lines on the printable page.
  CMath m(4, 4);
  m.SetIdentity();
  m.PreScale(static_cast<float>(k), static_cast<float>(-k * H / (H + 3)), 1.0f);
  m.PreTranslate(0.0f, static_cast<float>(H - 1), 0.0f);
  CvxDXFExport* mostrado = Contexto->model;
  const CMath salva = Contexto->current;
  Contexto->Attach(moldura.Desenho->Model());
  DesenhaEntidades(*moldura.Desenho->Model(), imp.Canvas(), m);
  Contexto->Attach(mostrado);
  Contexto->current = salva;
}

// One drawing on the page, the model locked while it is read: in the sheet frame and title block
// when the drawing is not an A4 sheet of its own, fitted to what the page leaves and centred in
// it, the spare width or height shared equally on both sides.
void TfrmVuzarod::ImprimePagina(IImpressora& imp, CvxDXFExport& modelo) {
  std::lock_guard trava(mutexDoModelo_);
  modelo.UpdateExtents();
  double x0 = modelo.extentsMinimum.x, y0 = modelo.extentsMinimum.y;
  double w = modelo.extentsMaximum.x - x0, h = modelo.extentsMaximum.y - y0;
  double esquerda = 0, topo = 0, direita = imp.LarguraPx(), base = imp.AlturaPx();
  if (std::fabs(w - kLarguraA4) >= kToleranciaA4) {
    ImprimeMoldura(imp, esquerda, topo, direita, base);
  } else {
    x0 = y0 = 0, w = kLarguraA4, h = kAlturaA4;
  }
  const double largura = direita - esquerda, altura = base - topo;
  if (w > 0 && h > 0 && largura > 0 && altura > 0) {
    const double s = largura / altura >= w / h ? altura / h : largura / w;
    const double sobraX = largura - w * s, sobraY = altura - h * s;  // pixels
    CMath m(4, 4);
    m.SetIdentity();
    m.PreTranslate(static_cast<float>(-x0), static_cast<float>(-y0), 0.0f);
    m.PreScale(static_cast<float>(s), static_cast<float>(-s), 1.0f);
    m.PreTranslate(static_cast<float>(esquerda + sobraX / 2), static_cast<float>(base - sobraY / 2), 0.0f);
    DesenhaEntidades(modelo, imp.Canvas(), m);
  }
}

bool TfrmVuzarod::Imprime(IImpressora& imp, int de, int ate) {
  const int anterior = DesenhoAtual;
  if (anterior < 0) return false;
  bool impresso = true;
  Ocupado = true;
  MostraAguarde(true, kAguardeImprimindo, ate - de + 1);
  const int cor7 = Colour7Substitute();
  SetColour7Substitute(0);  // colour 7 prints black on paper
  try {
    for (int p = de; p <= ate; ++p) {
      MostraDesenho(p - 1);
      if (ModeloAtual == nullptr) continue;
      ImprimePagina(imp, *ModeloAtual->Model());
      if (p < ate) imp.NovaPagina();
      // The wait panel repaints the view, which locks the model to draw it: the page is drawn
      // and the model free again before the panel moves on.
      AvancaAguarde(p - de + 1);
    }
  } catch (...) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloErroDeImpressao, kMensagemErroDeImpressao);
    impresso = false;
  }
  SetColour7Substitute(cor7);
  Ocupado = false;
  MostraAguarde(false);
  MostraDesenho(anterior);
  return impresso;
}

// ---- the view ----

void TfrmVuzarod::DefineTamanho(int w, int h) {
  largura = w;
  altura = h;
}

void TfrmVuzarod::ZoomExtents(double x1, double y1, double x2, double y2) {
  if (!NaThreadDaJanela()) {
    NaJanela([this, x1, y1, x2, y2] { ZoomExtents(x1, y1, x2, y2); });
    return;
  }
  if (ModeloAtual == nullptr) return;
  double w, h, cx, cy;
  if (std::isnan(x1)) {
    std::lock_guard trava(mutexDoModelo_);
    CvxDXFExport& m = *ModeloAtual->Model();
    m.UpdateExtents();  // the model makes its extents when asked, not at every addition
    w = m.extentsMaximum.x - m.extentsMinimum.x;
    h = m.extentsMaximum.y - m.extentsMinimum.y;
    cx = (m.extentsMaximum.x + m.extentsMinimum.x) / 2;
    cy = (m.extentsMaximum.y + m.extentsMinimum.y) / 2;
  } else {
    w = std::fabs(x1 - x2);
    h = std::fabs(y1 - y2);
    cx = (x1 + x2) / 2;
    cy = (y1 + y2) / 2;
  }
  if (!std::isfinite(w) || !std::isfinite(h)) return;
  // Fit by the side that has size: a drawing (or a window) without height fits by its width, one
  // without width by its height; one without either, or a view without pixels, changes nothing.
  const bool semLargura = std::fabs(w) < kSemTamanho, semAltura = std::fabs(h) < kSemTamanho;
  if ((semLargura && semAltura) || (largura <= 0 && altura <= 0)) return;
  double fator;
  if (largura <= 0 || semLargura) {
    if (altura <= 0 || semAltura) return;
    fator = altura / h;
  } else if (altura <= 0 || semAltura) {
    fator = largura / w;
  } else {
    const double razaoDesenho = w / h;
    const double razaoPainel = static_cast<double>(largura) / altura;
    fator = razaoDesenho >= razaoPainel ? largura / w : altura / h;
  }
  FatorZoom = fator * kMargemDoAjuste;
  {
    std::lock_guard trava(mutexDaVista_);
    deslocX_ = -cx * FatorZoom;
    deslocY_ = cy * FatorZoom;
  }
  if (vista_ != nullptr) vista_->Redesenha();
}

void TfrmVuzarod::Roda(int passo) { Roda(passo, largura / 2.0, altura / 2.0); }

void TfrmVuzarod::Roda(int passo, double px, double py) {
  // The pixel's offset from the view's centre, y upwards as the drawing's.
  const double cx = px - largura / 2.0;
  const double cy = altura / 2.0 - py;
  // The point under the pixel, (cx - dx) / Z, stays there at the factor k Z: dx' = k dx + (1 - k) cx.
  const auto ampliar = [this, cx, cy](double k) {
    std::lock_guard trava(mutexDaVista_);
    FatorZoom *= k;
    deslocX_ = k * deslocX_ + (1.0 - k) * cx;
    deslocY_ = k * deslocY_ - (1.0 - k) * cy;
  };
  if (passo > 0) {
    if (FatorZoom >= kZoomMaximo) status[2] = kMensagemLimiteDeZoom;
    else ampliar(kPassoDaRoda);
  } else if (passo < 0) {
    if (FatorZoom > kZoomMinimo) ampliar(1.0 / kPassoDaRoda);
    else status[2] = kMensagemLimiteDeZoom;
  }
  if (vista_ != nullptr) vista_->Redesenha();
}

void TfrmVuzarod::TelaParaMundo(double px, double py, double& x, double& y) const {
  double dx, dy;
  Deslocamento(dx, dy);
  x = (px - largura / 2.0 - dx) / FatorZoom;
  y = (altura / 2.0 - py + dy) / FatorZoom;
}

PontoCursor TfrmVuzarod::Cursor(double px, double py) const {
  PontoCursor p;
  TelaParaMundo(px, py, p.x, p.y);
  p.telaX = px;
  p.telaY = py;
  return p;
}

void TfrmVuzarod::PintaNoCanvas(vxRenderer& canvas) {
  std::lock_guard trava(mutexDoModelo_);
  if (ModeloAtual == nullptr || Ocupado) return;
  // A canvas draws every entity with one pen, as on paper: the colour of colour 7 on this
  // background, which stands out from it.
  const int cor7 = Colour7SubstituteForBackground(CorFundo);
  SetColour7Substitute(cor7);
  // The pen of this paint, blocks included; printing, through the same context, keeps black.
  struct Caneta {
    CDXFHelper& contexto;
    ~Caneta() { contexto.canvasPen = CDXFHelper::kPenOnPaper; }
  } caneta{*Contexto};
  Contexto->canvasPen = CorCanvas(cor7);
  canvas.CanvasPenColour(Contexto->canvasPen);
  double dx, dy;
  {
    std::lock_guard vista(mutexDaVista_);
    dx = deslocX_, dy = deslocY_;
  }
  CvxDXFExport& modelo = *ModeloAtual->Model();
  if (objetosNoContexto_ != modelo.Count()) {
    Contexto->Attach(&modelo);
    objetosNoContexto_ = modelo.Count();
  }
  Contexto->zoom = FatorZoom;
  // The screen's transformation of Pinta, y downwards: the origin at the view's centre moved by
  // the pan, one drawing unit FatorZoom pixels.
  CMath matriz(4, 4);
  matriz.SetIdentity();
  matriz.PreScale(static_cast<float>(FatorZoom), static_cast<float>(-FatorZoom), 1.0f);
  matriz.PreTranslate(static_cast<float>(largura / 2.0 + dx), static_cast<float>(altura / 2.0 + dy), 0.0f);
  DesenhaEntidades(modelo, canvas, matriz);
}

void TfrmVuzarod::Pinta(vxRenderer& r) {
  std::lock_guard trava(mutexDoModelo_);
  SetColour7Substitute(Colour7SubstituteForBackground(CorFundo));
  double dx, dy;
  PontoCursor base, atual;
  int tipo;
  {
    std::lock_guard vista(mutexDaVista_);
    dx = deslocX_, dy = deslocY_, base = pontosElasticos_[0], atual = pontosElasticos_[1], tipo = tipoElastico_;
  }
  r.PushMatrix();
  r.EnableLineStipple(true);
  r.Translate(dx, -dy, 0);
  r.Scale(FatorZoom, FatorZoom, 1);
  r.LineWidth(1);
  if (ModeloAtual != nullptr && !Ocupado) {
    CvxDXFExport& modelo = *ModeloAtual->Model();
    if (objetosNoContexto_ != modelo.Count()) {
      Contexto->Attach(&modelo);  // a command or a drop added records or blocks
      objetosNoContexto_ = modelo.Count();
    }
    Contexto->renderer = &r;
    Contexto->zoom = FatorZoom;
    if (!Contexto->DrawEntities(modelo, false)) status[2] = kMensagemDesenhoIncompleto;
    r.EnableBlending(true);
    if (tipo == 1) {
      r.SetColour(kCorElastico[0], kCorElastico[1], kCorElastico[2], kCorElastico[3]);
      r.Begin(vxPrimitive::Lines);
      r.Vertex(base.x, base.y, 0);
      r.Vertex(atual.x, atual.y, 0);
      r.End();
    } else if (tipo == 2) {
      const float* c = atual.x > base.x ? kCorElastico : kCorJanelaCruzada;
      r.SetColour(c[0], c[1], c[2], c[3]);
      r.Begin(vxPrimitive::Polygon);
      r.Vertex(base.x, base.y, 0);
      r.Vertex(atual.x, base.y, 0);
      r.Vertex(atual.x, atual.y, 0);
      r.Vertex(base.x, atual.y, 0);
      r.End();
    }
    r.EnableBlending(false);
  }
  r.PopMatrix();
}

// ---- input ----

void TfrmVuzarod::MouseDown(int botao, double px, double py, bool shift) {
  const PontoCursor p = Cursor(px, py);
  controlador_->Comando(1, "DOWN" + std::string(1, static_cast<char>('0' + botao)), &p, shift);
}

void TfrmVuzarod::MouseMove(int botoes, double px, double py) {
  const PontoCursor p = Cursor(px, py);
  controlador_->Comando(1, "MOVE" + std::string(1, static_cast<char>('0' + botoes)), &p, false);
  status[0] = FormatFixed3(p.x);
  status[1] = FormatFixed3(p.y);
  if (vista_ != nullptr) vista_->Redesenha();
}

void TfrmVuzarod::MouseUp(int botao, double px, double py) {
  const PontoCursor p = Cursor(px, py);
  controlador_->Comando(1, "UP" + std::string(1, static_cast<char>('0' + botao)), &p, false);
  if (vista_ != nullptr) vista_->Redesenha();
}

void TfrmVuzarod::SoltaBloco(const std::string& bloco, double px, double py) {
  const PontoCursor p = Cursor(px, py);
  controlador_->Comando(1, "_DROP$" + bloco, &p, false);
}

bool TfrmVuzarod::TeclaDoFormulario(char32_t tecla, bool escape, bool editTemFoco) {
  if (escape) {
    Comando("ESC");
    linhaDeComando.clear();
    linhaSelecionada = false;
    return true;
  }
  if (editTemFoco || !linhaDeComandoVisivel) return false;
  if (linhaSelecionada) {
    linhaDeComando.clear();
    linhaSelecionada = false;
  }
  if (tecla >= 'a' && tecla <= 'z') {
    linhaDeComando += static_cast<char>(tecla - 'a' + 'A');
  } else if ((tecla >= 'A' && tecla <= 'Z') || (tecla >= '0' && tecla <= '9') || tecla == ',' || tecla == '.' ||
             tecla == '@') {
    linhaDeComando += static_cast<char>(tecla);
  }
  return true;
}

void TfrmVuzarod::EnviaLinhaDeComando() {
  const std::string texto = linhaDeComando;
  linhaDeComando.clear();
  linhaSelecionada = false;
  Comando(texto);
}

// ---- what the command line asks ----

void TfrmVuzarod::RecebeMensagem(const std::string& texto) {
  NaJanela([this, texto] { MostraMensagemNoConsole(texto); });
}

void TfrmVuzarod::MostraMensagemNoConsole(const std::string& texto) {
  const std::size_t barra = texto.find('|');
  if (barra != std::string::npos) {
    console.push_back(texto.substr(0, barra));
    linhaDeComando = texto.substr(barra + 1, kMaximoDaProposta);
    linhaSelecionada = true;
  } else {
    console.push_back(texto);
  }
  if (vista_ != nullptr) {
    vista_->Atualiza();
    vista_->Redesenha();
  }
}

void TfrmVuzarod::MostraLinhaComando() {
  NaJanela([this] {
    linhaDeComandoVisivel = true;
    if (vista_ != nullptr) vista_->Atualiza();
  });
}

void TfrmVuzarod::DefinePontoElastico(int indice, const PontoCursor& ponto) {
  NaJanela([this, indice, ponto] {
    std::lock_guard trava(mutexDaVista_);
    if (indice == 0) {
      pontosElasticos_[0] = pontosElasticos_[1] = pontosElasticos_[2] = ponto;
    } else if (indice > 0 && indice < 3) {
      pontosElasticos_[indice] = ponto;
    }
  });
}

PontoCursor TfrmVuzarod::PontoElastico(int indice) const {
  std::lock_guard trava(mutexDaVista_);
  return pontosElasticos_[indice >= 0 && indice < 3 ? indice : 0];
}

void TfrmVuzarod::DefineTipoElastico(int tipo) {
  NaJanela([this, tipo] {
    {
      std::lock_guard trava(mutexDaVista_);
      tipoElastico_ = tipo;
    }
    if (vista_ != nullptr) vista_->Redesenha();
  });
}

void TfrmVuzarod::DefineDeslocamento(double x, double y) {
  NaJanela([this, x, y] {
    {
      std::lock_guard trava(mutexDaVista_);
      deslocX_ = x, deslocY_ = y;
    }
    if (vista_ != nullptr) vista_->Redesenha();
  });
}

void TfrmVuzarod::Deslocamento(double& x, double& y) const {
  std::lock_guard trava(mutexDaVista_);
  x = deslocX_, y = deslocY_;
}

void TfrmVuzarod::Redesenha() {
  NaJanela([this] {
    if (vista_ != nullptr) vista_->Redesenha();
  });
}

void TfrmVuzarod::AbreArquivo(const std::string& caminho) {
  NaJanela([caminho] { vcl::Services().ShellOpen(caminho); });
}

}  // namespace pelvarn::vuzarod
