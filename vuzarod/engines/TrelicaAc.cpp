// The truss model of the composite beam: the four member records, the panel geometry with the
// members' bill lines, the section rules of the member kinds 0-11 (one table), and the small
// drawings the truss views share (chord sections, the broken corner line, the trim at the top
// chord, the web strips under it) and the connectors' bill line.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/FamiliasDePerfil.h"

namespace pelvarn {

namespace {

constexpr double kMetro = 1000.0;  // mm
constexpr int kVistaDeCorte = 4;
constexpr int kFamiliaVSE = 43, kFamiliaCVS = 44;  // "VSE" and "CSE" share 43

// A length from a section's dimensions: the sum of each dimension times its factor; W is the
// member's extent across the truss plane.
struct Medida {
  double d = 0.0, bf = 0.0, tf = 0.0, tw = 0.0, B = 0.0, W = 0.0;
  double De(const BarraTrelica& b, double W0 = 0.0) const {
    return d * b.d + bf * b.bf + tf * b.tf + tw * b.tw + B * b.B + W * W0;
  }
};

// The rules of one section kind.
struct RegraDaSecao {
  Medida extensao;       // T, the extent a quarter turn brings into the truss plane
  Medida centro[5];      // reference face to axis, rotation 0, 1, 2, 3, any other
  int orientacao[4];     // orientation code, rotation 0, 1, 2, any other
  Medida recuo[2];       // top chord's inner offset: rotation 0 or 2, any other
  // Kind 3 whose designation is of the back-to-back families: its own offsets.
  bool recuoPorFamilia = false;
  Medida recuoDoPar[2] = {};
};

constexpr Medida kMeioD{.d = 0.5}, kTercoD{.d = 1.0 / 3.0}, kDoisTercosD{.d = 2.0 / 3.0};
constexpr Medida kNada{};
constexpr Medida kWMenosTw{.tw = -1.0, .W = 1.0};

// Section kinds 0 to 11.
constexpr RegraDaSecao kRegrasDaSecao[] = {
    /* 0 */ {{.bf = 1}, {kMeioD, {.bf = 1.0 / 3}, kMeioD, {.bf = 2.0 / 3}, {.bf = 2.0 / 3}}, {2, 1, 0, 3},
             {kNada, kWMenosTw}},
    /* 1 */ {{.bf = 1}, {kMeioD, {.bf = 1.0 / 3}, kMeioD, {.bf = 2.0 / 3}, {.bf = 2.0 / 3}}, {2, 1, 0, 3},
             {kNada, kWMenosTw}},
    /* 2 */ {{.B = 1}, {kMeioD, {.B = 0.5}, kMeioD, {.B = 0.5}, {.B = 0.5}}, {3, 0, 3, 0}, {kWMenosTw, kWMenosTw}},
    /* 3 */ {{.bf = 2, .B = 1}, {kMeioD, {.bf = 1, .B = 0.5}, kMeioD, {.bf = 1, .B = 0.5}, {.bf = 1, .B = 0.5}},
             {3, 0, 3, 0}, {kWMenosTw, kWMenosTw}, true, {{.tw = 1, .B = 1}, {.d = 1, .tw = -1}}},
    /* 4 */ {{.bf = 2}, {kMeioD, {.bf = 1}, kMeioD, {.bf = 1}, {.bf = 1}}, {3, 0, 3, 0}, {kWMenosTw, kWMenosTw}},
    /* 5 */ {{.bf = 1}, {kMeioD, {.bf = 0.5}, kMeioD, {.bf = 0.5}, {.bf = 0.5}}, {0, 3, 0, 3}, {kWMenosTw, kWMenosTw}},
    /* 6 */ {{.d = 2, .B = 1}, {kTercoD, {.d = 1, .B = 0.5}, kDoisTercosD, {.d = 1, .B = 0.5}, kDoisTercosD},
             {1, 0, 3, 2}, {{.tw = 1, .B = 1}, kNada}},
    /* 7 */ {{.B = 1}, {kTercoD, {.B = 0.5}, kDoisTercosD, {.B = 0.5}, {.B = 0.5}}, {1, 0, 3, 2}, {kWMenosTw, kNada}},
    /* 8 */ {{.bf = 1, .tf = 2, .tw = -2},
             {kTercoD, {.bf = 0.5, .tf = 1, .tw = -1}, kDoisTercosD, {.bf = 0.5, .tf = 1, .tw = -1},
              {.bf = 0.5, .tf = 1, .tw = -1}},
             {1, 0, 3, 2}, {{.bf = 1, .tw = -1}, kNada}},
    /* 9 */ {{.bf = 1}, {kTercoD, {.bf = 0.5}, kDoisTercosD, {.bf = 0.5}, {.bf = 0.5}}, {1, 0, 3, 2}, {kNada, kNada}},
    /* 10 */ {{.bf = 1}, {kMeioD, {.bf = 0.5}, kMeioD, {.bf = 0.5}, {.bf = 0.5}}, {0, 3, 0, 3},
              {kNada, {.tf = -1, .W = 1}}},
    /* 11 */ {{.bf = 1}, {kMeioD, {.bf = 0.5}, kMeioD, {.bf = 0.5}, {.bf = 0.5}}, {2, 1, 0, 3}, {kNada, kNada}},
};
constexpr int kTiposDeSecao = static_cast<int>(std::size(kRegrasDaSecao));

const RegraDaSecao* RegraDe(int tipo) { return tipo >= 0 && tipo < kTiposDeSecao ? &kRegrasDaSecao[tipo] : nullptr; }

bool Deitada(int rotacao) { return rotacao == 1 || rotacao == 3; }
bool EmPe(int rotacao) { return rotacao == 0 || rotacao == 2; }

// From kind 9 on the chord's main wall is its flange.
constexpr int kPrimeiroTipoPelaMesa = 9;

}  // namespace

// ---- section rules ----

double ExtensaoGirada(const BarraTrelica& b) {
  const RegraDaSecao* r = RegraDe(b.tipo);
  return r ? r->extensao.De(b) : 0.0;
}

double AlturaDaBarra(const BarraTrelica& b) { return EmPe(b.rotacao) ? b.d : ExtensaoGirada(b); }

double LarguraDaBarra(const BarraTrelica& b) { return Deitada(b.rotacao) ? b.d : ExtensaoGirada(b); }

double CentroDaBarra(const BarraTrelica& b) {
  const RegraDaSecao* r = RegraDe(b.tipo);
  if (!r) return 0.0;
  const int coluna = b.rotacao >= 0 && b.rotacao <= 3 ? b.rotacao : 4;
  return r->centro[coluna].De(b);
}

double EspessuraDoBanzo(const BarraTrelica& b) { return b.tipo >= kPrimeiroTipoPelaMesa ? b.tf : b.tw; }

int OrientacaoDaSecao(int tipo, int rotacao) {
  const RegraDaSecao* r = RegraDe(tipo);
  if (!r) return 0;
  return r->orientacao[rotacao >= 0 && rotacao <= 2 ? rotacao : 3];
}

int VistaNoPlanoDaTrelica(const CDPerfil& perfil, const BarraTrelica& b) {
  constexpr double kMesmaLargura = 0.01;  // mm
  constexpr int kVistas = 4;
  const int codigo = OrientacaoDaSecao(b.tipo, b.rotacao);
  const double altura = AlturaDaBarra(b);
  // The code first, then the two views a quarter turn from it.
  for (int vista : {codigo, (codigo + kVistas - 1) % kVistas, (codigo + 1) % kVistas})
    if (std::abs(perfil.LarguraDaVistaLateral(vista) - altura) < kMesmaLargura) return vista;
  return codigo;
}

double RecuoDoBanzoSup(const BarraTrelica& b, int familia) {
  const RegraDaSecao* r = RegraDe(b.tipo);
  if (!r) return 0.0;
  const int coluna = EmPe(b.rotacao) ? 0 : 1;
  const bool doPar = r->recuoPorFamilia && (familia == kUUCostas || familia == kIENR);
  return (doPar ? r->recuoDoPar[coluna] : r->recuo[coluna]).De(b, LarguraDaBarra(b));
}

double DesvioDoBanzoSup(const BarraTrelica& b) {
  if (b.tipo != 0 && b.tipo != 1) return 0.0;
  const double meio = (LarguraDaBarra(b) - b.tw) / 2.0;
  if (b.rotacao == 0) return meio;
  if (b.rotacao == 2) return -meio;
  return 0.0;
}

int FamiliaDeDesenho(int familia, int rotacao) {
  if (familia == kFamiliaVSE || familia == kFamiliaCVS) return kCS;
  if (familia == kUUE && Deitada(rotacao)) return kIENR;
  return familia;
}

BanzoSuperior DadosDoBanzoSuperior(const BarraTrelica& b, int familiaDoPerfil) {
  BanzoSuperior s;
  s.recuo = RecuoDoBanzoSup(b, familiaDoPerfil);
  s.desvio = DesvioDoBanzoSup(b);
  s.familia = FamiliaDeDesenho(familiaDoPerfil, b.rotacao);
  s.altura = AlturaDaBarra(b);
  s.largura = LarguraDaBarra(b);
  s.espessura = EspessuraDoBanzo(b);
  s.alma = b.tw + s.recuo;
  return s;
}

// ---- member records and panel geometry ----

namespace {

// The keys of one member: prefix + "_tipo", "_rotacao" (cut toward zero), "_d" ... "_B".
BarraTrelica LeBarra(const vcl::TStrings& P, const std::string& prefixo) {
  BarraTrelica b;
  b.tipo = ac::RealInteiro(P, prefixo + "_tipo");
  b.rotacao = ac::RealInteiro(P, prefixo + "_rotacao");
  b.d = ac::Real(P, prefixo + "_d");
  b.bf = ac::Real(P, prefixo + "_bf");
  b.tf = ac::Real(P, prefixo + "_tf");
  b.tw = ac::Real(P, prefixo + "_tw");
  b.B = ac::Real(P, prefixo + "_B");
  return b;
}


// Bounds a panel count read from the list (each panel draws two diagonals in two elevations).
constexpr double kMaximoDePaineis = 1000.0;

// The bottom chord's end extension beyond its end nodes: 1.5 times the diagonal's larger extent.
constexpr double kProlongamentoDaDiagonal = 1.5;

}  // namespace

bool CAcVuzarodmento::TrelicaComMontantes() const { return vcl::NameIndexOf(Parametros).Values("Modelo") > "1"; }

void CAcVuzarodmento::LeBarrasTrelica() {
  banzo_sup = LeBarra(Parametros, "banzo_sup");
  banzo_inf = LeBarra(Parametros, "banzo_inf");
  diag = LeBarra(Parametros, "diag");
  if (TrelicaComMontantes()) mont = LeBarra(Parametros, "mont");
}

double CAcVuzarodmento::ProlongamentoBanzoInferior() const {
  return kProlongamentoDaDiagonal * std::max(AlturaBarra(kDiagonal), LarguraBarra(kDiagonal));
}

void CAcVuzarodmento::PreparaArranjoTrelica() {
  Arranjo = MontaArranjoDaTrelica(Parametros, Configuracao, Escala, banzo_sup);
}

void CAcVuzarodmento::GeometriaTrelica() {
  const vcl::TStrings& P = Parametros;
  altura_trelica = ac::Real(P, "Altura_trelica") * kMetro;
  q_modulos = ac::Real(P, "Q_modulos");
  if (!(q_modulos >= 1.0)) q_modulos = 1.0;
  // A panel count no truss has would only exhaust the drawing.
  if (q_modulos > kMaximoDePaineis) throw ac::ErroDeConversao::ValorDesconhecido("Q_modulos", vcl::NameIndexOf(P).Values("Q_modulos"));
}

void CAcVuzarodmento::MaterialDasBarrasDaTrelica() {
  const vcl::TStrings& P = Parametros;
  // The panels the elevation divides the truss into, over its true length: the top chord between
  // the truss's ends, the bottom chord past its end nodes, a diagonal and a vertical between the
  // levels the web is drawn to.
  const PainelDaTrelica g = PainelReal();
  const double q = g.n;
  // A diagonal as it is drawn and dimensioned: its ends cut parallel to the chords where the web stops.
  const double c = g.DiagonalCortada();
  const auto linha = [this](const char* descricao, int32_t quant, const char* chave, double compr, double peso) {
    LMaterial l;
    l.descricao = descricao;
    l.quant = quant;
    l.perfil = vcl::NameIndexOf(Parametros).Values(chave);
    l.compr = compr;
    l.peso = peso;
    l.principal = true;
    Materiais.push_back(std::move(l));
  };
  const auto pesoPorMetro = [&P](const std::string& prefixo) { return ac::Real(P, prefixo + "_peso"); };
  linha("Banzo Superior", 1, "banzo_sup", g.comprimento, g.comprimento / kMetro * pesoPorMetro("banzo_sup"));
  const double comprInferior = ac::BanzoInferior(g.comprimento, q, ProlongamentoBanzoInferior()).comprimento;
  linha("Banzo Inferior", 1, "banzo_inf", comprInferior, comprInferior / kMetro * pesoPorMetro("banzo_inf"));
  // An end diagonal the web's end cuts shorter is cut and billed as drawn, on a line of its own; one
  // of which nothing stays is neither.
  const auto diagonais = static_cast<int32_t>(std::trunc(2.0 * q));
  const double largura = LarguraDaDiagonalNaElevacao();
  struct DiagonaisDaPonta {
    double compr = 0.0, soma = 0.0;  // mm: the first's length, all of theirs
    int32_t quant = 0;
  };
  std::vector<DiagonaisDaPonta> pontas;  // one per length to the millimetre the bill prints
  int32_t apartadas = 0;
  for (int j = 0; j < diagonais; ++j) {
    const double cj = g.DiagonalCortada(j, largura);
    if (std::round(cj) == std::round(c)) continue;
    ++apartadas;
    if (!(cj > 0.0)) continue;
    auto mesma = std::find_if(pontas.begin(), pontas.end(),
                              [cj](const DiagonaisDaPonta& d) { return std::round(d.compr) == std::round(cj); });
    if (mesma == pontas.end()) mesma = pontas.insert(pontas.end(), DiagonaisDaPonta{cj, 0.0, 0});
    mesma->soma += cj;
    ++mesma->quant;
  }
  if (diagonais > apartadas) {
    linha("Diagonal", diagonais - apartadas, "diag", c, c / kMetro * pesoPorMetro("diag") * (2.0 * q - apartadas));
  }
  for (const DiagonaisDaPonta& d : pontas) {
    linha("Diagonal", d.quant, "diag", d.compr, d.soma / kMetro * pesoPorMetro("diag"));
  }
  const std::string modelo = vcl::NameIndexOf(P).Values("Modelo");
  if (TrelicaComMontantes()) {
    // A vertical as it is drawn and dimensioned, between the levels the web stops at.
    const auto n = static_cast<int32_t>(PosicoesDosMontantes(modelo, q, 0.0).size());
    const double montante = g.yAlma2 - g.yAlma1;
    linha("Montante", n, "mont", montante, n * pesoPorMetro("mont") * montante / kMetro);
  }
}

const BarraTrelica& CAcVuzarodmento::Barra(int indice) const {
  if (indice == kBanzoSuperior) return banzo_sup;
  if (indice == kBanzoInferior) return banzo_inf;
  return diag;
}

double CAcVuzarodmento::AlturaBarra(int indice) const { return AlturaDaBarra(Barra(indice)); }
double CAcVuzarodmento::LarguraBarra(int indice) const { return LarguraDaBarra(Barra(indice)); }
double CAcVuzarodmento::CentroBarra(int banzo) const { return CentroDaBarra(banzo == 0 ? banzo_inf : banzo_sup); }
double CAcVuzarodmento::EspessuraBanzo(int banzo) const { return EspessuraDoBanzo(banzo == 0 ? banzo_sup : banzo_inf); }
double CAcVuzarodmento::EspessuraAlmaBanzo(int banzo) const { return (banzo == 0 ? banzo_sup : banzo_inf).tw; }
double CAcVuzarodmento::RecuoBanzoSup() const {
  return RecuoDoBanzoSup(banzo_sup, TipoDoPerfil(vcl::NameIndexOf(Parametros).Values("banzo_sup")));
}
double CAcVuzarodmento::DesvioBanzoSup() const { return DesvioDoBanzoSup(banzo_sup); }

// ---- chord sections ----

namespace {

// The direction point of a section drawn at (x, y), by the orientation code: the kinds below 2,
// 5 and 10 turn one way, the others a quarter further.
struct Direcao {
  double dx, dy;
};
constexpr double kPasso = 10.0;
constexpr Direcao kDirecaoPrimeiros[4] = {{0, 0}, {kPasso, 0}, {0, -kPasso}, {-kPasso, 0}};
constexpr Direcao kDirecaoOutros[4] = {{kPasso, 0}, {0, -kPasso}, {-kPasso, 0}, {0, 0}};

Direcao DirecaoDaSecao(int codigo, int tipo) {
  const bool primeiros = tipo < 2 || tipo == 5 || tipo == 10;
  const int i = codigo >= 0 && codigo <= 2 ? codigo : 3;
  return primeiros ? kDirecaoPrimeiros[i] : kDirecaoOutros[i];
}

}  // namespace

void CAcVuzarodmento::DesenhaSecaoBanzo(int banzo, int familia, double x, double y, int codigo, int tipo) {
  const BarraTrelica& b = banzo == 0 ? banzo_sup : banzo_inf;
  CarregaSecao(b, familia);
  const Direcao dir = DirecaoDaSecao(codigo, tipo);
  PerfilA->Desenha(x, y, x + dir.dx, y + dir.dy, 1, 1, kVistaDeCorte, 0, nullptr);
}

void CAcVuzarodmento::DesenhaMeiaSecaoBanzo(int banzo, int familia, double x, double y, int lado, int tipo) {
  const BarraTrelica& b = banzo == 0 ? banzo_sup : banzo_inf;
  const double s = b.B / 2.0 + b.bf / 2.0;
  switch (lado) {
    case 0: x -= s; break;
    case 1: y += s; break;
    case 2: x += s; break;
    default: y -= s; break;
  }
  DesenhaSecaoBanzo(banzo, familia, x, y, lado, tipo);
}

// ---- small drawings of the truss views ----

void CAcVuzarodmento::LinhaQuebrada(double x, double yBase, double yTop, double k) {
  constexpr double kFolgaDaBase = 10.0;
  const double y0 = yBase + kFolgaDaBase;
  if (!(y0 < yTop)) return;
  const double D = (yTop - y0) * k;
  Desenho->AddLine(x, y0, x + D, y0, 1, "BYLAYER");
  Desenho->AddLine(x + D, y0, x + 2.0 * D, yTop, 1, "BYLAYER");
}

void CAcVuzarodmento::RecortaBanzoSup(vxDbObject* depois, vxDbObject* ate, double x, double y) {
  const double W = LarguraBarra(kBanzoSuperior), H = AlturaBarra(kBanzoSuperior);
  const double tf = banzo_sup.tf, tw = banzo_sup.tw;
  const double L = x - W / 2.0, R = x + W / 2.0;
  if (banzo_sup.rotacao == 2) {
    // The corners go to the trim as they are: a first corner past the second holds nothing.
    Desenho->TrimInRectangle(depois, ate, L, y - tw, L + tf - tw, y + H / 2.0);
    Desenho->TrimInRectangle(depois, ate, L - tf + tw, y - tw, R, y + H / 2.0);
  } else if (banzo_sup.rotacao == 0) {
    // Turned the other way the band under the chord is trimmed, each rectangle with its corners
    // in order.
    const double y1 = y - H / 2.0 - tw, y2 = y - H / 2.0;
    const auto recorta = [&](double xa, double xb) {
      Desenho->TrimInRectangle(depois, ate, std::min(xa, xb), y1, std::max(xa, xb), y2);
    };
    recorta(L, L + tf - tw);
    recorta(L - tf + tw, R);
  }
}

void CAcVuzarodmento::DesenhaAbasBanzoSup(double x, double yBanzo, double yNivel) {
  const double H = AlturaBarra(kBanzoSuperior), t = banzo_sup.tw;
  const double u = yBanzo - H / 2.0;
  if (!(u > yNivel)) return;
  const auto faixa = [&](double xe) {
    Desenho->AddLine(xe, yNivel, xe + t, yNivel, 256, "BYLAYER");
    Desenho->AddLine(xe + t, yNivel, xe + t, u, 256, "BYLAYER");
    Desenho->AddLine(xe + t, u, xe, u, 256, "BYLAYER");
    Desenho->AddLine(xe, u, xe, yNivel, 256, "BYLAYER");
  };
  faixa(x);
  faixa(x + RecuoBanzoSup());
}

// ---- connectors' bill line ----

double CAcVuzarodmento::PesoDosConectores() const {
  // Every channel of the beam at its cut length, kg.
  constexpr double kMmPorMetro = 1000.0;
  const double comprimento = ac::RealEstrito(Parametros, "Conec->Lcs") / kMmPorMetro;
  return Dados.nconectores * comprimento * ac::MassaPorMetroDoConectorU(Parametros);
}

double CAcVuzarodmento::PesoDosStuds() const {
  // Every stud of the beam by its own volume, of the diameter and height its row is drawn with.
  return Dados.nconectores * ac::MassaDoStudBolt(ac::Real(Parametros, "Conec->Diam"), ac::Real(Parametros, "Conec->H"));
}

void CAcVuzarodmento::MaterialConectoresTrelica() {
  const vcl::TStrings& P = Parametros;
  const std::string conector = vcl::NameIndexOf(P).Values("conector");
  LMaterial linha;
  // The type as read, a real: only the whole codes have a line.
  const double tipo = ac::Real(P, "Conec->tipo");
  const auto eh = [tipo](TipoDeConector t) { return tipo == static_cast<double>(t); };
  if (eh(kConectorULaminado) || eh(kConectorUFormado)) {
    linha.perfil = ac::PerfilAteLcs(conector);
    linha.compr = ac::RealEstrito(P, "Conec->Lcs");
    linha.peso = PesoDosConectores();
  } else if (eh(kConectorStudBolt)) {
    linha.perfil = conector;
    linha.compr = ac::Real(P, "Conec->H");
    linha.peso = PesoDosStuds();
  } else {
    return;
  }
  linha.descricao = "Conectores";
  linha.quant = Dados.nconectores;
  linha.principal = false;
  Materiais.push_back(std::move(linha));
}

}  // namespace pelvarn
