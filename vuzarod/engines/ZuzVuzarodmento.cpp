#include "vuzarod/engines/ZuzVuzarodmento.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ini/IniFile.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Services.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/LeitorDoFormulario.h"

namespace pelvarn {

namespace {

constexpr const char* kTituloDoMotor = "Corvane :: Vuzarodmento";

// The connection forms the engine knows, by the key of their name, and the routine that draws each.
struct RotinaDeDesenho {
  std::string_view chave;
  void (CZuzVuzarodmento::*rotina)();
};

constexpr std::array<RotinaDeDesenho, 21> kRotinas = {{
    {"fbflex", &CZuzVuzarodmento::VuzarodBaseFlexivel},
    {"fbeng", &CZuzVuzarodmento::VuzarodBaseEngastada},
    {"fbrig", &CZuzVuzarodmento::VuzarodBaseRigida},
    {"flig11", &CZuzVuzarodmento::VuzarodNoSoldado},
    {"flig41", &CZuzVuzarodmento::VuzarodNoParafusado},
    {"flig3", &CZuzVuzarodmento::VuzarodTala},
    {"flig5", &CZuzVuzarodmento::VuzarodCantoneirasVigaPilar},
    {"flig5vv", &CZuzVuzarodmento::VuzarodCantoneirasVigaViga},
    {"flig7", &CZuzVuzarodmento::VuzarodChapaTopo},
    {"fligt", &CZuzVuzarodmento::VuzarodLigacaoMista},
    {"flignt", &CZuzVuzarodmento::DesenhaFlignt},
    {"fvprig", &CZuzVuzarodmento::DesenhaFvprig},
    {"lvps", &CZuzVuzarodmento::DesenhaLvps},
    {"lfce", &CZuzVuzarodmento::DesenhaLfce},
    {"lvpt", &CZuzVuzarodmento::DesenhaLvpt},
    {"femuu", &CZuzVuzarodmento::DesenhaFemuu},
    {"femt", &CZuzVuzarodmento::VuzarodEmendaTracao},
    {"femvv", &CZuzVuzarodmento::DesenhaFemvv},
    {"femCC", &CZuzVuzarodmento::DesenhaFemCC},
    {"femtc", &CZuzVuzarodmento::DesenhaFemtc},
    {"femvvct", &CZuzVuzarodmento::DesenhaFemvvct},
}};

const RotinaDeDesenho* RotinaDaChave(std::string_view chave) {
  for (const RotinaDeDesenho& r : kRotinas) {
    if (r.chave == chave) return &r;
  }
  return nullptr;
}

constexpr int kUltimaCelulaLida = 99;
constexpr int kColunaDoNome = 0;
constexpr int kColunaDoAco = 1;

// The outside diameter and wall a tube's designation names ("TUBO 168.3 x 7.1", a pipe's weight
// class after them): the tube as made. The value block holds the table's rounded diameter and the
// design wall the verification takes (0.93 of the nominal wall), not the tube to be drawn.
std::optional<std::pair<double, double>> TuboDaDesignacao(std::string_view designacao) {
  constexpr std::string_view kPalavra = "TUBO", kPor = "x";
  std::array<double, 2> medidas{};
  std::size_t i = designacao.find_first_not_of(' ');
  if (i == std::string_view::npos || designacao.substr(i, kPalavra.size()) != kPalavra) return std::nullopt;
  i += kPalavra.size();
  for (std::size_t k = 0; k < medidas.size(); ++k) {
    i = designacao.find_first_not_of(' ', i);
    if (k > 0) {
      if (i == std::string_view::npos || designacao.substr(i, kPor.size()) != kPor) return std::nullopt;
      i = designacao.find_first_not_of(' ', i + kPor.size());
    }
    if (i == std::string_view::npos) return std::nullopt;
    const char* inicio = designacao.data() + i;
    const auto [fim, erro] = std::from_chars(inicio, designacao.data() + designacao.size(), medidas[k]);
    if (erro != std::errc() || !(medidas[k] > 0.0) || !std::isfinite(medidas[k])) return std::nullopt;
    i += static_cast<std::size_t>(fim - inicio);
  }
  if (!(2 * medidas[1] < medidas[0])) return std::nullopt;
  return std::pair{medidas[0], medidas[1]};
}

}  // namespace

std::string CortaTexto(std::string_view texto, std::size_t campo) {
  if (texto.size() <= campo) return std::string(texto);
  std::size_t fim = campo;
  // Back off the continuation bytes of a character the field would split.
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  return std::string(texto.substr(0, fim));
}

std::unique_ptr<CZuzVuzarodmento> CriaMotorDeLigacao(vcl::TComponent* formulario, const ValoresEntrada* valores,
                                                     bool edicao2008, const std::filesystem::path& pastaDaBiblioteca) {
  auto motor = std::make_unique<CZuzVuzarodmento>();
  motor->FormChamador = formulario;
  motor->Valores = valores;
  motor->Edicao2008 = edicao2008;
  motor->PastaDaBiblioteca = pastaDaBiblioteca;
  return motor;
}

CZuzVuzarodmento::CZuzVuzarodmento()
    : Perfil(std::make_unique<CDPerfil>()),
      Perfil2(std::make_unique<CDPerfil>()),
      Perfil3(std::make_unique<CDPerfil>()),
      Chumbador(std::make_unique<CDChumbador>()),
      Chapa(std::make_unique<CDChapa>()) {
  Desenho->model->plotScale = kEscalaDaFolha;
}

CZuzVuzarodmento::~CZuzVuzarodmento() {
  Chapa.reset();
  Chumbador.reset();
  Perfil2.reset();
  Perfil3.reset();
  Perfil.reset();
}

std::string CZuzVuzarodmento::ChaveDoFormulario(std::string_view nome) {
  return std::string(nome.substr(0, nome.find('_')));
}

bool CZuzVuzarodmento::TemDesenho(std::string_view chave) {
  return RotinaDaChave(chave) != nullptr;
}

void CZuzVuzarodmento::Vuzarodr() {
  Salvo = false;
  const DesenhoDasPecas pecas(Desenho.get());
  const std::string chave = ChaveDoFormulario(FormChamador != nullptr ? FormChamador->Name() : std::string());
  const RotinaDeDesenho* r = RotinaDaChave(chave);
  if (r == nullptr) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Information, kTituloDoMotor, kMensagemLigacaoNaoReconhecida);
    return;
  }
  (this->*(r->rotina))();
}

void CZuzVuzarodmento::Limpa() { CVuzarodmento::Limpa(); }

// ---- reading the caller form

vcl::TComponent& CZuzVuzarodmento::Controle(std::string_view nome) const {
  vcl::TComponent* c = FindControl(FormChamador, nome);
  if (c == nullptr) {
    throw FalhaNoDesenho("O formulário " + (FormChamador != nullptr ? FormChamador->Name() : std::string()) +
                         " não tem o controle " + std::string(nome) + ".");
  }
  return *c;
}

std::string CZuzVuzarodmento::Rotulo(std::string_view nome) const {
  vcl::TComponent& c = Controle(nome);
  if (const auto* controle = dynamic_cast<const vcl::TControl*>(&c)) return controle->Caption();
  throw FalhaNoDesenho("O controle " + std::string(nome) + " não tem texto.");
}

const vcl::TControl& CZuzVuzarodmento::ControleVisual(std::string_view nome) const {
  if (const auto* controle = dynamic_cast<const vcl::TControl*>(&Controle(nome))) return *controle;
  throw FalhaNoDesenho("O componente " + std::string(nome) + " não é um controle.");
}

std::string CZuzVuzarodmento::AcoDaLinha(int linha) const {
  const auto* grade = dynamic_cast<const vcl::TStringGrid*>(&Controle("sg_aco"));
  if (grade == nullptr) throw FalhaNoDesenho("O controle sg_aco não é uma grade.");
  if (linha < 0 || linha >= grade->RowCount() || kColunaDoAco >= grade->ColCount()) return {};
  return grade->Cells(kColunaDoAco, linha);
}

std::string CZuzVuzarodmento::AcoDoElemento(const std::string& elemento) const {
  const auto* grade = dynamic_cast<const vcl::TStringGrid*>(&Controle("sg_aco"));
  return LeCelulaDaGrade(grade, kColunaDoNome, elemento, kColunaDoAco);
}

bool CZuzVuzarodmento::Marcado(std::string_view nome) const { return GetControlChecked(FormChamador, nome); }

int CZuzVuzarodmento::ItemEscolhido(std::string_view nome) const {
  const auto* combo = dynamic_cast<const vcl::TComboBox*>(&Controle(nome));
  if (combo == nullptr) throw FalhaNoDesenho("O controle " + std::string(nome) + " não é uma lista de escolha.");
  const int item = combo->ItemIndex();
  return item >= 0 && item < combo->Items().Count() ? item : -1;
}

std::string CZuzVuzarodmento::TextoEscolhido(std::string_view nome) const {
  const int item = ItemEscolhido(nome);
  return item < 0 ? std::string() : static_cast<const vcl::TComboBox&>(Controle(nome)).Items()[item];
}

double CZuzVuzarodmento::Valor(int celula) const {
  if (Valores == nullptr || celula < 0 || celula > kUltimaCelulaLida) return 0.0;
  return static_cast<double>(Valores->Real(celula));
}

void CZuzVuzarodmento::PreenchePerfil(CDPerfil& perfil, const std::string& designacao, const std::string& aco,
                                      double d, double bf, double tf, double tw) {
  perfil.Tipo = TipoDoPerfil(designacao);
  perfil.Designacao = CortaTexto(designacao, kCampoDoPerfil);
  perfil.Aco = CortaTexto(aco, kCampoDoPerfil);
  perfil.d = d;
  perfil.bf = bf;
  perfil.tf = tf;
  perfil.tw = tw;
  perfil.CompletaDimensoes();
}

void CZuzVuzarodmento::PreencheCantoneira(CDPerfil& perfil, const std::string& designacao, const std::string& aco,
                                          double aba, double t) {
  PreenchePerfil(perfil, designacao, aco, aba, 0.0, 0.0, t);
  const int familia = FamiliaDeCantoneira(perfil.Tipo);
  if (familia == perfil.Tipo) return;
  perfil.Tipo = familia;
  perfil.CompletaDimensoes();
}

void CZuzVuzarodmento::TuboComoNomeado(CDPerfil& perfil, const std::string& designacao) {
  if (perfil.Tipo != kTUBO) return;
  const auto tubo = TuboDaDesignacao(designacao);
  if (!tubo) return;
  perfil.d = perfil.bf = tubo->first;
  perfil.tf = perfil.tw = tubo->second;
  perfil.CompletaDimensoes();
}

// ---- settings and trimming

void CZuzVuzarodmento::LeConfiguracoes() {
  if (PastaDaBiblioteca.empty()) return;
  const std::filesystem::path arquivo = PastaDaBiblioteca / "vuzarod.ini";
  std::error_code erro;
  if (!std::filesystem::is_regular_file(arquivo, erro)) return;
  const ini::TIniFile ini(arquivo);
  for (double* folga : {&rh, &rv}) {
    const double lido = ini.ReadFloat("CONFIGURACOES", folga == &rh ? "rh" : "rv", *folga);
    if (std::isfinite(lido)) *folga = lido;
  }
}

bool CZuzVuzarodmento::RecortaRetangulo(vxDbObject* depois, vxDbObject* ate, double x1, double y1, double x2,
                                        double y2) {
  return Desenho->TrimInRectangle(depois, ate, x1, y1, x2, y2);
}

bool CZuzVuzarodmento::RecortaPoligono(vxDbObject* depois, vxDbObject* ate, const vxPoint2* pontos, int quantidade) {
  return Desenho->TrimInPolygon(depois, ate, pontos, quantidade);
}

// ---- registered holes

void CZuzVuzarodmento::RegistraFuro(int grupo, double a, double b, double c, double d, int tipo,
                                    const std::string& camada) {
  auto furo = std::make_unique<CDFuro>();
  furo->Grupo = grupo;
  furo->Camada = camada;
  furo->Vista = tipo;
  furo->X = a;
  furo->Y = b;
  furo->ProfInicio = c;
  furo->Diametro = d;
  FurosRegistrados.push_back(std::move(furo));
}

void CZuzVuzarodmento::DesenhaFurosDoGrupo(int grupo, double x, double y) {
  for (const auto& furo : FurosRegistrados) {
    if (furo->Grupo == grupo) furo->Desenha(x, y, 0, 1.0, 0.0, 0);
  }
}

}  // namespace pelvarn
