// The cross-section "CORTE 1-1" of the truss composite beam: both chords at their true distance,
// the shear connectors on the top chord, the web members seen end-on, the dimensions that each
// chord takes by its section kind and rotation (kept as tables) and the titles.

#include <array>
#include <cstdint>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {
namespace ac {

namespace {

constexpr int kVertical = 2, kHorizontal = 3;

// The section kinds a rule applies to, as a mask of kinds 0-11.
constexpr uint16_t Tipos(std::initializer_list<int> tipos) {
  uint16_t m = 0;
  for (int t : tipos) m = static_cast<uint16_t>(m | (1U << t));
  return m;
}
constexpr uint16_t kSempre = 0xFFFF;
constexpr uint16_t kAlmaDupla = Tipos({9, 10});
constexpr uint16_t kAbasAteCinco = Tipos({0, 1, 2, 3, 4, 5, 10});  // kinds below 6, and 10
constexpr uint16_t kCantoneiras = Tipos({6, 7, 8, 9});
constexpr uint16_t kComMesa = Tipos({1, 4});
constexpr uint16_t kTipoOito = Tipos({8});

bool DoTipo(uint16_t mascara, int tipo) {
  if (mascara == kSempre) return true;
  return tipo >= 0 && tipo < 16 && (mascara & (1U << tipo)) != 0;
}

// Which rotations a rule row takes.
enum class Rotacoes { kQualquer, kZeroOuDois, kOutras, kZero, kUm, kDois, kAlemDeDois };

bool DaRotacao(Rotacoes r, int rotacao) {
  const bool par = rotacao == 0 || rotacao == 2;
  switch (r) {
    case Rotacoes::kQualquer: return true;
    case Rotacoes::kZeroOuDois: return par;
    case Rotacoes::kOutras: return !par;
    case Rotacoes::kZero: return rotacao == 0;
    case Rotacoes::kUm: return rotacao == 1;
    case Rotacoes::kDois: return rotacao == 2;
    case Rotacoes::kAlemDeDois: return rotacao != 0 && rotacao != 1 && rotacao != 2;
  }
  return false;
}

// A coordinate of a dimension point: a line of the section plus multiples of its thicknesses.
enum class Base { kEsquerda, kDireita, kCentroX, kInferior, kSuperior, kCentroY, kInferiorDoSuperior, kTrelica };
struct Coordenada {
  Base base;
  double fT = 0.0;   // times the leg or flange thickness T
  double fTf = 0.0;  // times the record's flange thickness tf
  double fE = 0.0;   // times half the web thickness E
};

struct RegraDeCota {
  const char* nome;
  uint16_t tipos;
  Rotacoes rotacoes;
  int tipoDeCota;
  double afastamento;
  double fConector;  // offset grows by this times the connector height
  Coordenada x1, y1, x2, y2;
};

using B = Base;
using R = Rotacoes;
constexpr Coordenada Em(Base b) { return {b, 0, 0, 0}; }
constexpr Coordenada MaisT(Base b, double f) { return {b, f, 0, 0}; }
constexpr Coordenada MaisTf(Base b, double f) { return {b, 0, f, 0}; }
constexpr Coordenada MaisE(Base b, double f) { return {b, 0, 0, f}; }

// The top chord, drawn under its connectors.
const std::array<RegraDeCota, 14> kRegrasDoSuperior = {{
    {"T1", kSempre, R::kQualquer, kHorizontal, 150, 1, Em(B::kDireita), Em(B::kSuperior), Em(B::kEsquerda), Em(B::kSuperior)},
    {"T2", kAlmaDupla, R::kZeroOuDois, kHorizontal, 0, 0, MaisE(B::kCentroX, -1), Em(B::kCentroY), MaisE(B::kCentroX, 1), Em(B::kCentroY)},
    {"T2", kAlmaDupla, R::kOutras, kVertical, 0, 0, Em(B::kCentroX), MaisE(B::kCentroY, -1), Em(B::kCentroX), MaisE(B::kCentroY, 1)},
    {"T3", kAbasAteCinco, R::kZeroOuDois, kVertical, 75, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), MaisT(B::kInferior, 1)},
    {"T3", kAbasAteCinco, R::kOutras, kHorizontal, 50, 0, Em(B::kDireita), Em(B::kSuperior), MaisT(B::kDireita, -1), Em(B::kSuperior)},
    {"T4", kCantoneiras, R::kZero, kVertical, 75, 0, Em(B::kDireita), MaisT(B::kSuperior, -1), Em(B::kDireita), Em(B::kSuperior)},
    {"T4", kCantoneiras, R::kUm, kHorizontal, 75, 0, Em(B::kDireita), Em(B::kSuperior), MaisT(B::kDireita, -1), Em(B::kSuperior)},
    {"T4", kCantoneiras, R::kDois, kVertical, 75, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), MaisT(B::kInferior, 1)},
    {"T4", kCantoneiras, R::kAlemDeDois, kHorizontal, 75, 0, MaisT(B::kEsquerda, 1), Em(B::kSuperior), Em(B::kEsquerda), Em(B::kSuperior)},
    {"T5", kComMesa, R::kZeroOuDois, kVertical, 75, 0, Em(B::kDireita), MaisTf(B::kSuperior, -1), Em(B::kDireita), Em(B::kSuperior)},
    {"T5", kComMesa, R::kOutras, kHorizontal, 75, 0, MaisTf(B::kEsquerda, 1), Em(B::kSuperior), Em(B::kEsquerda), Em(B::kSuperior)},
    {"T6", kTipoOito, R::kZeroOuDois, kHorizontal, 75, 0, MaisTf(B::kEsquerda, 1), Em(B::kSuperior), Em(B::kEsquerda), Em(B::kSuperior)},
    {"T6", kTipoOito, R::kOutras, kVertical, 75, 0, Em(B::kDireita), MaisTf(B::kSuperior, -1), Em(B::kDireita), Em(B::kSuperior)},
    {"T7", kSempre, R::kQualquer, kVertical, 150, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), Em(B::kSuperior)},
}};

// The bottom chord, with the clear distance to the top chord and the truss depth.
const std::array<RegraDeCota, 16> kRegrasDoInferior = {{
    {"B1", kSempre, R::kQualquer, kHorizontal, 150, 0, Em(B::kEsquerda), Em(B::kInferior), Em(B::kDireita), Em(B::kInferior)},
    {"B2", kAlmaDupla, R::kZeroOuDois, kHorizontal, 0, 0, MaisE(B::kCentroX, -1), Em(B::kCentroY), MaisE(B::kCentroX, 1), Em(B::kCentroY)},
    {"B2", kAlmaDupla, R::kOutras, kVertical, 0, 0, Em(B::kCentroX), MaisE(B::kCentroY, -1), Em(B::kCentroX), MaisE(B::kCentroY, 1)},
    {"B3", kAbasAteCinco, R::kZeroOuDois, kVertical, 75, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), MaisT(B::kInferior, 1)},
    {"B3", kAbasAteCinco, R::kOutras, kHorizontal, 75, 0, MaisT(B::kDireita, -1), Em(B::kInferior), Em(B::kDireita), Em(B::kInferior)},
    {"B4", kCantoneiras, R::kZero, kVertical, 75, 0, Em(B::kDireita), MaisT(B::kSuperior, -1), Em(B::kDireita), Em(B::kSuperior)},
    {"B4", kCantoneiras, R::kUm, kHorizontal, 75, 0, MaisT(B::kDireita, -1), Em(B::kInferior), Em(B::kDireita), Em(B::kInferior)},
    {"B4", kCantoneiras, R::kDois, kVertical, 75, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), MaisT(B::kInferior, 1)},
    {"B4", kCantoneiras, R::kAlemDeDois, kHorizontal, 75, 0, Em(B::kEsquerda), Em(B::kInferior), MaisT(B::kEsquerda, 1), Em(B::kInferior)},
    {"B5", kComMesa, R::kZeroOuDois, kVertical, 75, 0, Em(B::kDireita), MaisTf(B::kSuperior, -1), Em(B::kDireita), Em(B::kSuperior)},
    {"B5", kComMesa, R::kOutras, kHorizontal, 75, 0, Em(B::kEsquerda), Em(B::kInferior), MaisTf(B::kEsquerda, 1), Em(B::kInferior)},
    {"B6", kTipoOito, R::kZeroOuDois, kHorizontal, 75, 0, Em(B::kEsquerda), Em(B::kInferior), MaisTf(B::kEsquerda, 1), Em(B::kInferior)},
    {"B6", kTipoOito, R::kOutras, kVertical, 75, 0, Em(B::kDireita), MaisTf(B::kSuperior, -1), Em(B::kDireita), Em(B::kSuperior)},
    {"B7", kSempre, R::kQualquer, kVertical, 150, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), Em(B::kSuperior)},
    {"B8", kSempre, R::kQualquer, kVertical, 150, 0, Em(B::kDireita), Em(B::kSuperior), Em(B::kDireita), Em(B::kInferiorDoSuperior)},
    {"B9", kSempre, R::kQualquer, kVertical, 300, 0, Em(B::kDireita), Em(B::kInferior), Em(B::kDireita), Em(B::kTrelica)},
}};

// The lines of a chord's section the rules measure from (mm).
struct LinhasDaSecao {
  double xl, xr, xc, yl, yu, yc, yInferiorDoSuperior, yTrelica;
  double T, tf, E;
};

double Valor(const Coordenada& c, const LinhasDaSecao& s) {
  double base = 0.0;
  switch (c.base) {
    case Base::kEsquerda: base = s.xl; break;
    case Base::kDireita: base = s.xr; break;
    case Base::kCentroX: base = s.xc; break;
    case Base::kInferior: base = s.yl; break;
    case Base::kSuperior: base = s.yu; break;
    case Base::kCentroY: base = s.yc; break;
    case Base::kInferiorDoSuperior: base = s.yInferiorDoSuperior; break;
    case Base::kTrelica: base = s.yTrelica; break;
  }
  return base + c.fT * s.T + c.fTf * s.tf + c.fE * s.E / 2;
}

template <std::size_t N>
std::vector<CotaLinear> AplicaRegras(const std::array<RegraDeCota, N>& regras, const BanzoNoCorte& b, double hc,
                                     double yInferiorDoSuperior, double L) {
  const LinhasDaSecao s{b.x - b.W / 2, b.x + b.W / 2, b.x, b.y - b.H / 2, b.y + b.H / 2, b.y,
                        yInferiorDoSuperior, b.y - b.H / 2 + L, b.T, b.tf, b.E};
  std::vector<CotaLinear> cotas;
  for (const RegraDeCota& r : regras) {
    if (!DoTipo(r.tipos, b.tipo) || !DaRotacao(r.rotacoes, b.rotacao)) continue;
    cotas.push_back({r.nome, r.tipoDeCota, r.afastamento + r.fConector * hc, Valor(r.x1, s), Valor(r.y1, s),
                     Valor(r.x2, s), Valor(r.y2, s), true});
  }
  return cotas;
}

}  // namespace

std::vector<CotaLinear> CotasDoBanzoSuperiorNoCorte(const BanzoNoCorte& banzo, double hc) {
  return AplicaRegras(kRegrasDoSuperior, banzo, hc, 0.0, 0.0);
}

std::vector<CotaLinear> CotasDoBanzoInferiorNoCorte(const BanzoNoCorte& banzo, double yInferiorDoSuperior, double L) {
  return AplicaRegras(kRegrasDoInferior, banzo, 0.0, yInferiorDoSuperior, L);
}

std::vector<double> PosicoesDosStudsNoCorte(double xc, double W, int32_t quantidade) {
  switch (quantidade) {
    case 1: return {xc};
    case 2: return {xc - W / 4, xc + W / 4};
    case 3: return {xc - W / 3, xc, xc + W / 3};
    default: return {};
  }
}

}  // namespace ac

namespace {

constexpr double kDireitaDoVao = 1500.0;  // the section's centre past the span's right end (mm)
constexpr int kCorDaCota = 256, kCorDoTitulo = 2, kCorDoSubtitulo = 4, kCorDoRotulo = 4, kCorDaAlma = 5;
constexpr int kTextoAbaixoEsquerda = 7;  // MTEXT attachment: bottom left
constexpr int kVistaDeFrente = 0;
constexpr int kHorizontal = 3, kVertical = 2;
constexpr int kSoldaEmVolta = 1;  // weld type: fillet all around
constexpr double kAlcanceDaSolda = 80.0;
constexpr double kAlturaDoRotulo = 30.0;
constexpr double kRecuoDoRotulo = 150.0;  // the connector label's leader, leftwards
// The titles over the section, above the connectors (mm).
constexpr double kTitulo = 400.0, kSubtitulo = 300.0, kEscala = 200.0;
constexpr double kMeiasLarguras = 50.0;   // offset of the two half widths over the connector height
constexpr double kLarguraDoConector = 100.0;
constexpr double kAlturaDoConector = 300.0;

std::string F(double v) { return text::FormatFloat(v, "0.##"); }

// The family a chord's section is drawn with: the welded I families as "CS".
int FamiliaDaSecao(const std::string& designacao) {
  const int familia = TipoDoPerfil(designacao);
  if (familia == TipoDoPerfil("VSE") || familia == TipoDoPerfil("CSE") || familia == TipoDoPerfil("CVS")) {
    return TipoDoPerfil("CS");
  }
  return familia;
}

}  // namespace

void CAcVuzarodmento::DesenhaSecaoNoCorte(int banzo, double xc, double y) {
  const BarraTrelica& b = banzo == kBanzoSuperior ? banzo_sup : banzo_inf;
  const int familia = FamiliaDaSecao(vcl::NameIndexOf(Parametros).Values(banzo == kBanzoSuperior ? "banzo_sup" : "banzo_inf"));
  if (familia == TipoDoPerfil("UUE")) {
    // Two lipped channels, on the sides the rotation turns them to.
    constexpr int kTipoDaMetade = 1;
    const bool deitado = b.rotacao == 0 || b.rotacao == 2;
    for (const int lado : deitado ? std::array<int, 2>{0, 2} : std::array<int, 2>{1, 3}) {
      DesenhaMeiaSecaoBanzo(banzo, TipoDoPerfil("UENR"), xc, y, lado, kTipoDaMetade);
    }
  } else {
    DesenhaSecaoBanzo(banzo, familia, xc, y, b.rotacao, b.tipo);
  }
}

ac::BanzoNoCorte CAcVuzarodmento::BanzoNoCorte(int banzo, double xc, double y) const {
  const BarraTrelica& b = banzo == kBanzoSuperior ? banzo_sup : banzo_inf;
  // The thickness helpers count the chords the other way round.
  const int espessura = banzo == kBanzoSuperior ? 0 : 1;
  ac::BanzoNoCorte s;
  s.tipo = b.tipo;
  s.rotacao = b.rotacao;
  s.x = xc;
  s.y = y;
  s.W = LarguraBarra(banzo);
  s.H = AlturaBarra(banzo);
  s.T = EspessuraBanzo(espessura);
  s.E = EspessuraAlmaBanzo(espessura);
  s.tf = b.tf;
  return s;
}

void CAcVuzarodmento::DesenhaCotasNoCorte(const std::vector<ac::CotaLinear>& cotas) {
  for (const ac::CotaLinear& c : cotas) {
    Desenho->AddDimension(c.afastamento, c.x1, c.y1, c.x2, c.y2, kCorDaCota, c.tipo, c.troca, "", EscalaCotas);
  }
}

void CAcVuzarodmento::DesenhaCorteTrelica(double x0, double y0) {
  CCvDXFEditor& desenho = *Desenho;
  const double xc = x0 + ac::Real(Parametros, "Edit1->Vao") * 1000.0 * Escala + kDireitaDoVao;
  const double H = Dados.conec_H, D = Dados.conec_diam, Lcs = ac::Real(Parametros, "Conec->Lcs");
  const double L = altura_trelica;
  // The spacing the elevation's row is drawn at, the one the shop lays; the typed one (cm) before any row.
  const double passo = EspacamentoDaFileira > 0.0 ? EspacamentoDaFileira : Dados.dis_conectores * 10.0;

  // Top chord.
  const ac::BanzoNoCorte sup = BanzoNoCorte(kBanzoSuperior, xc, y0);
  const double xl = xc - sup.W / 2, xr = xc + sup.W / 2, yl = y0 - sup.H / 2, yu = y0 + sup.H / 2;
  const double Yt = yu - CentroBarra(1);
  DesenhaSecaoNoCorte(kBanzoSuperior, xc, y0);
  DesenhaCotasNoCorte(ac::CotasDoBanzoSuperiorNoCorte(sup, H));

  const double yTitulos = y0 + sup.H + H;
  desenho.AddMText(xl, yTitulos + kTitulo, "CORTE 1-1 ", 70, kCorDoTitulo, kTextoAbaixoEsquerda, 0, "STANDARD");
  desenho.AddMText(xl, yTitulos + kSubtitulo, "SECAO DA VIGA ", 50, kCorDoSubtitulo, kTextoAbaixoEsquerda, 0,
                   "STANDARD");
  desenho.AddMText(xl, yTitulos + kEscala, "ESC.:1/1 ", 50, kCorDoSubtitulo, kTextoAbaixoEsquerda, 0, "STANDARD");

  if (FamiliaDaSecao(vcl::NameIndexOf(Parametros).Values("banzo_sup")) == TipoDoPerfil("VVLM")) {
    const double xw = xc - sup.E / 2, yw = yl + sup.T;
    desenho.AddWeldLeader(xw, yw, xw - kAlcanceDaSolda, yw + kAlcanceDaSolda, true, kSoldaEmVolta, sup.E);
  }
  desenho.AddDimension(H + kMeiasLarguras, xr, yu, xc, yu, kCorDaCota, kHorizontal, true, "", EscalaCotas);
  desenho.AddDimension(H + kMeiasLarguras, xc, yu, xl, yu, kCorDaCota, kHorizontal, true, "", EscalaCotas);

  DesenhaConectoresNoCorte(xc, y0, yu, sup.W, Lcs, passo);

  // The connector height, at the stud's diameter from the centre whatever the connector.
  const double q = (sup.W - 2 * D) / 2;
  desenho.AddDimension(kAlturaDoConector + q, xr - q, yu, xr - q, yu + H, kCorDaCota, kVertical, true, "",
                       EscalaCotas);

  // Bottom chord, at the truss depth below.
  const double Hb = AlturaBarra(kBanzoInferior);
  const double yb = y0 - L + sup.H / 2 + Hb / 2;
  const ac::BanzoNoCorte inf = BanzoNoCorte(kBanzoInferior, xc, yb);
  DesenhaSecaoNoCorte(kBanzoInferior, xc, yb);
  DesenhaCotasNoCorte(ac::CotasDoBanzoInferiorNoCorte(inf, yl, L));

  // The web members seen end-on, between the node lines.
  const double Yb = yb + Hb / 2 - CentroBarra(0);
  const double w = LarguraBarra(kDiagonal) / 2;
  desenho.AddLine(xc - w, Yb, xc + w, Yb, kCorDaAlma, "ACAD_ISO04W100");
  desenho.AddLine(xc + w, Yb, xc + w, Yt, kCorDaAlma, "ACAD_ISO04W100");
  desenho.AddLine(xc + w, Yt, xc - w, Yt, kCorDaAlma, "ACAD_ISO04W100");
  desenho.AddLine(xc - w, Yt, xc - w, Yb, kCorDaAlma, "ACAD_ISO04W100");
}

void CAcVuzarodmento::DesenhaConectoresNoCorte(double xc, double y0, double yu, double Wt, double Lcs,
                                               double passo) {
  const double H = Dados.conec_H, D = Dados.conec_diam;
  const float tipo = ac::Real(Parametros, "Conec->tipo");
  const std::string espacamento = " A C/" + F(passo) + " mm";
  std::string linha1, linha2;
  double ancora = 0.0;
  const auto canal = [&](int familia, double bf, double tf, double tw) {
    CarregaMembro(*PerfilA, familia, Dados.conec_d, bf, tf, tw, 0.0, 0.0);
    PerfilA->Desenha(xc - Lcs / 2, yu + H / 2, xc + Lcs / 2, yu + H / 2, 1, 1, kVistaDeFrente, 0, nullptr);
    Desenho->AddDimension(kLarguraDoConector, xc - Lcs / 2, yu + H, xc + Lcs / 2, yu + H, kCorDaCota, kHorizontal,
                          false, "", EscalaCotas);
    ancora = y0 + Dados.conec_d;
  };
  if (tipo == static_cast<float>(kConectorUFormado)) {
    canal(TipoDoPerfil("["), Dados.conec_b, Dados.conec_t, Dados.conec_t);
    linha1 = "U Formado a Frio";
    linha2 = espacamento;
  } else if (tipo == static_cast<float>(kConectorULaminado)) {
    canal(TipoDoPerfil("ULAM"), Dados.conec_bf, Dados.conec_tf, Dados.conec_tw);
    linha1 = "ULAM " + F(Dados.conec_d);
    linha2 = espacamento;
  } else if (tipo == static_cast<float>(kConectorStudBolt)) {
    constexpr int kCorDaCamada = 1, kFechado = 1, kSemEixo = 0, kOpcao = 5;
    for (const double x : ac::PosicoesDosStudsNoCorte(xc, Wt, ac::RealInteiro(Parametros, "Conec->c_nervura"))) {
      DesenhaStudBolt(x, yu, D, H, kCorDaCamada, kFechado, kSemEixo, kOpcao);
    }
    linha1 = "STB " + F(H) + " x " + F(D);
    linha2 = " " + espacamento;
    ancora = y0 + H;
  } else {
    return;  // no connector drawing of that kind
  }
  EscreveRotuloDuplo(xc, ancora, xc - kRecuoDoRotulo, ancora, "CONECTORES", linha1, linha2, kAlturaDoRotulo, 0,
                     kCorDoRotulo);
}

}  // namespace pelvarn
