// The splice of a member in tension (form femt): the two member ends are each welded to an end
// plate "CH. A", the plates bolted face to face, optionally with rib plates "CH. B" between plate
// and member. One sheet: the title, the end view with the plate's holes, two side views, the
// plate "A" and the rib "B". The bolt layout is the item of cbx_np, read for the profile's family
// (its family code, TipoDoPerfil). Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kDetalheEmendaTracao = 4;  // TipoDetalhe of this drawing
constexpr int kContornoDeNervura = 4;    // the rib: a polygon, mirrored on the face
constexpr int kVerticesDaNervura = 6;
constexpr double kVistasPorLado = 4.0;   // view spacing, times the larger plate side
constexpr double kSobAChapa = 0.5;         // the end view's hole columns chain, x E under the plate
constexpr double kPecaPorLado = 1.5;     // member piece length, times the larger plate side
constexpr double kChamadaDaPeca = 0.8;   // the member's title along the piece, per piece length
// The cells of the member's wall t, the plate's thickness tc and the typed fillet leg bw.
constexpr int kCelulaDaParede = 13, kCelulaDaEspessuraDaChapa = 19, kCelulaDaPerna = 50;
const double kRaiz2 = std::sqrt(2.0);


// One call of the plate's hole adders: F one hole, X mirrored in x, Y mirrored in y, XY both.
enum class Espelho { F, X, Y, XY };
struct Adicao {
  Espelho espelho;
  double x, y;
};
using Layout = std::vector<Adicao>;

// What the hole layouts are made of (mm).
struct Medidas {
  double Lx = 0, Ly = 0;              // plate along x (H) and along y (B)
  double a = 0, b = 0, c = 0, s = 0, g = 0;
  double tf = 0, tw = 0, Bp = 0;      // the profile's flange, web (or wall) and spacing B
  double hx() const { return Lx / 2 - a; }
  double hy() const { return Ly / 2 - b; }
  double cy() const { return Ly / 2 - c; }
};

Layout Padrao4(const Medidas& m) { return {{Espelho::XY, m.hx(), m.hy()}}; }
Layout Padrao6Horizontal(const Medidas& m) { return {{Espelho::XY, m.hx(), m.hy()}, {Espelho::Y, 0, m.hy()}}; }
Layout Padrao6Vertical(const Medidas& m) { return {{Espelho::XY, m.hx(), m.hy()}, {Espelho::X, m.hx(), 0}}; }
Layout Padrao8(const Medidas& m) {
  return {{Espelho::XY, m.hx(), m.hy()}, {Espelho::Y, 0, m.hy()}, {Espelho::X, m.hx(), 0}};
}
// The pairs "2L" and "LL" put their second row on x before the middle column.
Layout Par8(const Medidas& m) {
  return {{Espelho::XY, m.hx(), m.hy()}, {Espelho::X, m.hx(), 0}, {Espelho::Y, 0, m.hy()}};
}

// An I profile on a plate that is not extended: rows of holes across the flanges at y = ±cy; the
// outermost x from what the plate leaves beside n spacings s and j spacings g, in single
// precision as the form holds them, the inner ones s and then g nearer the axis.
Layout LayoutINaoEstendida(const Medidas& m, int n, int j) {
  const float folga = static_cast<float>((m.Lx - 2 * m.a - 2 * m.tf - n * m.s - j * m.g) / 2);
  const double externo = m.Lx / 2 - folga - m.tf - m.a;
  const double cy = m.cy();
  if (n == 1) return {{Espelho::XY, externo, cy}};
  if (j == 0) return {{Espelho::XY, externo, cy}, {Espelho::Y, 0, cy}};
  if (j == 1) return {{Espelho::XY, externo, cy}, {Espelho::XY, externo - m.s, cy}};
  return {{Espelho::XY, externo, cy}, {Espelho::XY, externo - m.s, cy}, {Espelho::Y, 0, cy}};
}

// The layouts of a family in the order of the form's items (an empty list: no holes).
std::vector<Layout> LayoutsDaFamilia(int familia, bool estendida, const Medidas& m) {
  if (PerfilI(familia) && estendida) return {Padrao4(m), Padrao6Horizontal(m), Padrao6Vertical(m), Padrao8(m)};
  if (PerfilI(familia))
    return {LayoutINaoEstendida(m, 1, 0), LayoutINaoEstendida(m, 2, 0), LayoutINaoEstendida(m, 2, 1),
            LayoutINaoEstendida(m, 2, 2)};
  switch (familia) {
    case kU:
      return {{{Espelho::X, m.s / 2, 0}}, Padrao4(m), Padrao6Horizontal(m), Padrao6Vertical(m),
              {{Espelho::XY, m.s, m.cy()}, {Espelho::Y, 0, m.hy()}, {Espelho::X, m.hx(), 0}}};
    case kUUCaixa:
    case kUENR:
    case kCA:
    case kBOX: return {Padrao4(m), Padrao6Horizontal(m), Padrao6Vertical(m), Padrao8(m)};
    case kTUBO: return {Padrao4(m), Padrao6Horizontal(m), Padrao8(m)};
    case kUUCostas:
      return {{{Espelho::X, m.Lx / 2 - m.c / 2, 0}}, Padrao4(m), {{Espelho::XY, m.Lx / 2 - m.c, m.s / 2}},
              Padrao6Horizontal(m), Padrao6Vertical(m), Padrao8(m)};
    case kL:
    case kLLM: return {{{Espelho::F, 0, 0}}, Padrao4(m)};
    case k2L:
    case k2LLM:
      return {{{Espelho::X, m.a + m.tw + m.Bp / 2, 0}}, Padrao4(m), Padrao6Horizontal(m), Padrao6Vertical(m), Par8(m)};
    case kLL:
    case kLLLM: return {{{Espelho::X, m.s / 2, 0}}, Padrao4(m), Padrao6Horizontal(m), Padrao6Vertical(m), Par8(m)};
    case kVV:
    case kVVLM: {
      const double x = familia == kVV ? (2 - kRaiz2 / 2) * m.tw + m.Bp / 2 + m.a * kRaiz2 / 2
                                      : (m.tw + m.a) * kRaiz2 + m.Bp / 2;
      return {{{Espelho::X, x, 0}}, {{Espelho::Y, 0, m.cy()}, {Espelho::X, x, 0}}};
    }
    case kCART:
      return {{{Espelho::X, m.s / 2, 0}}, Padrao4(m), Padrao6Horizontal(m), Padrao6Vertical(m), Padrao8(m)};
    default: return {};
  }
}

void AdicionaFuros(CDChapa& chapa, const Layout& layout, double diametro) {
  for (const Adicao& f : layout) {
    switch (f.espelho) {
      case Espelho::F: chapa.AdicionaFuro(f.x, f.y, diametro, 0.0); break;
      case Espelho::X: chapa.AdicionaFurosEspelhadosX(f.x, f.y, diametro, 0.0); break;
      case Espelho::Y: chapa.AdicionaFurosEspelhadosY(f.x, f.y, diametro, 0.0); break;
      case Espelho::XY: chapa.AdicionaFurosEspelhadosXY(f.x, f.y, diametro, 0.0); break;
    }
  }
}

// Where the rib stands across the plate (y of its copy in the end and first side views).
double YDaNervura(int familia, bool estendida, const CDPerfil& p) {
  if ((PerfilI(familia) && estendida) || DaFamilia(familia, {kU, kUUCaixa, kUENR, kCA, kBOX})) return p.bf / 2 - p.tw;
  return p.d / 2 - p.tw;
}

// The two dimension chains of the end view: the top one from the plate's corner to P1, P1 to P2
// (offset om), P2 to the other corner; the left one likewise through Q1 and Q2 (offset ol). The
// families without a profile outline to measure (the I-like ones) get a single left dimension.
struct Cadeias {
  bool existem = true;
  bool esquerdaSimples = false;
  Ponto P1, P2, Q1, Q2;
  double om = 0, ol = 0;
};

Cadeias CadeiasDaFamilia(int familia, const CDPerfil& p, double Lx, double Ly, double E) {
  const double d = p.d, bf = p.bf, tf = p.tf, tw = p.tw, Bp = p.B;
  const double om = (Ly - d) / 2 + E;
  Cadeias c;
  if (familia == kCART) {
    c.P1 = {-bf / 2, d / 2}, c.P2 = {bf / 2, d / 2}, c.om = om;
    c.Q1 = {-bf / 2 - tf + tw, -d / 2}, c.Q2 = {-bf / 2, d / 2}, c.ol = (Lx - 2 * (tf - tw) - bf) / 2 + E;
  } else if (DaFamilia(familia, {kUUCostas, kCA})) {
    const double x = Bp / 2 + bf;
    c.P1 = {-x, d / 2}, c.P2 = {x, d / 2}, c.om = om;
    c.Q1 = {-x, -d / 2}, c.Q2 = {-x, d / 2}, c.ol = (Lx - 2 * bf - Bp) / 2 + E;
  } else if (DaFamilia(familia, {k2L, k2LLM})) {
    c.P1 = {-(Bp / 2 + d), d / 2}, c.P2 = {Bp / 2 + d, d / 2}, c.om = om;
    c.Q1 = {-(Bp / 2 + tw), -d / 2}, c.Q2 = {-(Bp / 2 + d), d / 2}, c.ol = (Lx - 2 * d - Bp) / 2 + E;
  } else if (DaFamilia(familia, {kLL, kLLLM, kUUCaixa})) {
    c.P1 = {-Bp / 2, d / 2}, c.P2 = {Bp / 2, d / 2}, c.om = om;
    c.Q1 = {-Bp / 2, -d / 2}, c.Q2 = {-Bp / 2, d / 2}, c.ol = (Lx - Bp) / 2 + E;
  } else if (DaFamilia(familia, {kL, kTUBO, kLLM})) {
    c.P1 = {-d / 2, d / 2}, c.P2 = {d / 2, d / 2}, c.om = om;
    c.Q1 = {-d / 2, -d / 2}, c.Q2 = {-d / 2, d / 2}, c.ol = (Lx - d) / 2 + E;
  } else if (familia == kBOX) {
    c.existem = false;
  } else {
    c.esquerdaSimples = true;
    c.P1 = {-d / 2, bf / 2}, c.P2 = {d / 2, bf / 2}, c.om = (Ly - bf) / 2 + E;
  }
  return c;
}

// One copy of the rib: its position in the view, then the arguments of CDChapa::Desenha.
struct CopiaDaNervura {
  double x, y;
  int vista, flags;
  double c, s;
};

// The eight copies of a "BOX" rib in the end view, in the order drawn.
std::vector<CopiaDaNervura> NervurasBoxNaFrente(const CDPerfil& p, double tn) {
  const double e1 = (p.d - tn) / 2 - 2 * p.tw, e2 = (p.bf - tn) / 2 - 2 * p.tw;
  return {{-e1, -p.bf / 2, 1, 1, 1, 0}, {-e1, p.bf / 2, 1, 2, -1, 0}, {e1, -p.bf / 2, 1, 1, 1, 0},
          {e1, p.bf / 2, 1, 2, -1, 0},  {-p.d / 2, -e2, 1, 2, 0, 1},  {-p.d / 2, e2, 1, 2, 0, 1},
          {p.d / 2, -e2, 1, 2, 0, -1},  {p.d / 2, e2, 1, 2, 0, -1}};
}

// The six copies of a "BOX" rib in a side view across the width w (bf in the first view, d in
// the second): the two face copies, then the edges beside both plates.
std::vector<CopiaDaNervura> NervurasBoxNoLado(double w, double tn, double tw, double t) {
  const double e = w / 2 - (tn / 2 + 2 * tw);
  return {{0, w / 2, 4, 2, -1, 0}, {0, -w / 2, 4, 2, 1, 0}, {-t, e, 1, 0, 0, 1},
          {t, e, 1, 0, 0, -1},     {-t, -e, 1, 0, 0, 1},    {t, -e, 1, 0, 0, -1}};
}

void Desenha(CDChapa& nervura, Ponto origem, const std::vector<CopiaDaNervura>& copias) {
  for (const CopiaDaNervura& k : copias)
    nervura.Desenha(static_cast<float>(origem.x + k.x), static_cast<float>(origem.y + k.y), k.vista, k.flags, k.c,
                    k.s);
}

}  // namespace

double CZuzVuzarodmento::PernaDaSoldaDoPerfil(int familia) const {
  // The rolled angles and the I sections: the typed leg bw, checked on its throat bw/sqrt(2)
  // (NBR 8800:2008, 6.2.5, Tabela 8). The other shapes: the typed leg bw, no more than the thinner
  // of the plate and the member's wall (6.2.2.1), the leg their check takes.
  if (PerfilI(familia) || DaFamilia(familia, {kLLM, k2LLM, kLLLM, kVVLM})) return Valor(kCelulaDaPerna);
  return std::min({Valor(kCelulaDaPerna), Valor(kCelulaDaParede), Valor(kCelulaDaEspessuraDaChapa)});
}

void CZuzVuzarodmento::VuzarodEmendaTracao() {
  TipoDetalhe = kDetalheEmendaTracao;
  DesenhaFemt();
}

void CZuzVuzarodmento::DesenhaFemt() {
  const double D = Valor(14) + kFolgaDoFuro;
  const double bn = Valor(15), tn = Valor(16), R = Valor(46);
  const bool estendida = Marcado("cb_extendida");

  CDPerfil& perfil = *Perfil;
  const std::string designacao = Rotulo("lbl_perfil1");
  perfil.B = Valor(49);
  PreenchePerfil(perfil, designacao, AcoDaLinha(0), Valor(10), Valor(11), Valor(12), Valor(13));
  TuboComoNomeado(perfil, designacao);
  const int familia = perfil.Tipo;

  CDChapa& chapa = *Chapa;
  chapa.Aco = CortaTexto(AcoDaLinha(1), kCampoDaChapa);
  chapa.Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
  chapa.Largura = Valor(21);
  chapa.Altura = Valor(20);
  chapa.SetEspessura(Valor(19));
  Positivo(chapa.Largura, "a altura da chapa (H)", kEmendaRecusada);
  Positivo(chapa.Altura, "a largura da chapa (B)", kEmendaRecusada);
  Positivo(chapa.Espessura(), "a espessura da chapa (tc)", kEmendaRecusada);
  Positivo(Valor(14), "o diâmetro do parafuso", kEmendaRecusada);
  const double M = std::max(chapa.Largura, chapa.Altura);

  const int item = ItemEscolhido("cbx_np");
  const double yNervura = YDaNervura(familia, estendida, perfil);
  if (Marcado("cbx_recorte")) {
    Positivo(bn, "a altura da nervura (bn)", kEmendaRecusada);
    Positivo(tn, "a espessura da nervura (tn)", kEmendaRecusada);
    chapa.Filhas.push_back(std::make_unique<CDChapa>());
    CDChapa& nervura = *chapa.Filhas.back();
    nervura.Tipo = kContornoDeNervura;
    nervura.DefineNumVertices(kVerticesDaNervura);
    // The square bn x bn beside the plate with two opposite corners cut at 45 degrees by R.
    const double t = chapa.Espessura();
    const Ponto vertices[kVerticesDaNervura] = {{t + bn, 0},  {t + bn, R - bn}, {t + bn - R, -bn},
                                                {t, -bn},     {t, -R},          {t + R, 0}};
    for (int i = 0; i < kVerticesDaNervura; ++i) {
      nervura.Vertices[i].x = vertices[i].x;
      nervura.Vertices[i].y = vertices[i].y;
    }
    nervura.SetEspessura(tn);
    nervura.DistX = 0.0, nervura.DistZ = 0.0, nervura.DistY = yNervura;
  }

  Medidas m;
  m.Lx = chapa.Largura, m.Ly = chapa.Altura;
  m.a = Valor(17), m.b = Valor(18), m.c = Valor(45), m.s = Valor(52), m.g = Valor(51);
  m.tf = perfil.tf, m.tw = perfil.tw, m.Bp = perfil.B;
  const std::vector<Layout> layouts = LayoutsDaFamilia(familia, estendida, m);
  if (item >= 0 && item < static_cast<int>(layouts.size()))
    AdicionaFuros(chapa, layouts[static_cast<std::size_t>(item)], D);

  DesenhaVistasFemt(kVistasPorLado * M, kVistasPorLado * M, kPecaPorLado * M, D);
  Salvo = Salva();
}

void CZuzVuzarodmento::DesenhaVistasFemt(double dx, double dy, double P, double D) {
  CDPerfil& perfil = *Perfil;
  CDChapa& chapa = *Chapa;
  CDChapa* nervura = chapa.Filhas.empty() ? nullptr : chapa.Filhas.front().get();
  const double yNervura = nervura != nullptr ? nervura->DistY : 0.0;
  const int familia = perfil.Tipo;
  const bool box = familia == kBOX;
  const double Lx = chapa.Largura, Ly = chapa.Altura, t = chapa.Espessura();
  const double d = perfil.d, bf = perfil.bf;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C;

  EscreveTitulo(-0.25 * dx, 0.4 * dy, "DETALHE DA EMENDA", "EMENDA DE TRANSPORTE", "ESC.: 1:10");

  // End view.
  chapa.Desenha(0.0f, 0.0f, 4, 1, 1.0, 0.0);
  chapa.DesenhaContorno(0.0, 0.0, 4);
  perfil.Desenha(0, 0, 1, 0, 0, 0, 4, 0, nullptr);
  const Cadeias c = CadeiasDaFamilia(familia, perfil, Lx, Ly, E);
  if (c.existem) {
    f.Cota(E, {-Lx / 2, Ly / 2}, c.P1, kHorizontal);
    f.Cota(c.om, c.P1, c.P2, kHorizontal);
    f.Cota(E, c.P2, {Lx / 2, Ly / 2}, kHorizontal);
    if (c.esquerdaSimples) {
      f.Cota(E, c.P1, {-Lx / 2, Ly / 2}, kVertical);
      f.Solda({-d / 2, 0}, {-(Lx / 2 + E), -C}, true, kFileteDosDoisLados, PernaDaSoldaDoPerfil(familia));
    } else {
      f.Cota(E, {-Lx / 2, -Ly / 2}, c.Q1, kVertical);
      f.Cota(c.ol, c.Q1, c.Q2, kVertical);
      f.Cota(E, c.Q2, {-Lx / 2, Ly / 2}, kVertical);
    }
  }
  if (nervura != nullptr) {
    if (box) Desenha(*nervura, {0, 0}, NervurasBoxNaFrente(perfil, nervura->Espessura()));
    else nervura->Desenha(0.0f, static_cast<float>(yNervura), 1, 1, 1.0, 0.0);
  }
  f.Chamada({Lx / 2, 0}, {Lx / 2 + E, 0}, "CH. A");
  // The plate's holes located in the end view too: its columns under it, clear of the loose plate's
  // title below, its rows on its left beyond the profile's chains and the member's weld symbol.
  CotaColunasDaChapa(chapa, 0, 0, kSobAChapa * E);
  const double alemDasCadeias = !c.existem ? E : c.esquerdaSimples ? E + 3 * C : E + 2 * C;
  CotaFileirasDaChapa(chapa, -Lx / 2, 0, alemDasCadeias);

  DesenhaChapa(0, -dy, chapa, "A", 0, D - kFolgaDoFuro);

  // First side view: the pieces along x, their depth across.
  {
    const Ponto o{dx, 0};
    perfil.Desenha(o.x - t, o.y, o.x - t - P, o.y, 0, 2, 3, 0, nullptr);
    vxDbObject* marca = Desenho->LastObject();
    perfil.Desenha(o.x + t, o.y, o.x + t + P, o.y, 0, 2, 1, 0, nullptr);
    double w = 0, h = 0;
    if (Desenho->GetExtents(marca, Desenho->LastObject(), w, h, "PERFIL")) {
      f.Cota(E, o + Ponto{t, h / 2}, o + Ponto{t, -h / 2}, kVertical);
      f.Cota(E, o + Ponto{t, Ly / 2}, o + Ponto{t, h / 2}, kVertical);
      // The member's title reads towards the splice, as in the second view: set leftwards, a short
      // piece's title would run over the end view's dimensions.
      const Ponto rotulo = o + Ponto{-kChamadaDaPeca * P, h / 2};
      f.Chamada(rotulo, rotulo + Ponto{0, E}, kBrancos10);
      f.Titulo(rotulo + Ponto{C, E}, "", perfil.Designacao, perfil.Aco, true);
      // The member's weld on its plate where the end view shows none: at the left piece's lower
      // face against the plate.
      if (!c.esquerdaSimples) {
        const Ponto raiz = o + Ponto{-t, -h / 2};
        f.Solda(raiz, raiz + Ponto{-E, -C}, true, kFileteDosDoisLados, PernaDaSoldaDoPerfil(familia));
      }
    }
    chapa.Desenha(static_cast<float>(o.x + t / 2), static_cast<float>(o.y), 1, 1, 0.0, 1.0);
    chapa.Desenha(static_cast<float>(o.x - t / 2), static_cast<float>(o.y), 1, 1, 0.0, 1.0);
    if (nervura != nullptr && box) {
      Desenha(*nervura, o, NervurasBoxNoLado(bf, nervura->Espessura(), perfil.tw, t));
    } else if (nervura != nullptr) {
      nervura->Desenha(static_cast<float>(o.x), static_cast<float>(o.y + yNervura), 4, 2, 1.0, 0.0);
      // The label starts at the rib's second outline vertex where the rib is drawn.
      const Ponto inicio = o + Ponto{nervura->Vertices[1].x, yNervura + nervura->Vertices[1].y};
      f.Chamada(inicio, {inicio.x, o.y - d / 2 - E}, "CH. B");
    }
  }

  // Second side view: the pieces seen across the flanges.
  {
    const Ponto o{dx, -dy};
    vxDbObject* marca = Desenho->LastObject();
    perfil.Desenha(o.x - t - P, o.y, o.x - t, o.y, 2, 0, 0, 0, nullptr);
    double w = 0, h = 0;
    if (Desenho->GetExtents(marca, Desenho->LastObject(), w, h, "PERFIL"))
      f.Cota(E, o + Ponto{-t, -h / 2}, o + Ponto{-t, h / 2}, kVertical);
    marca = Desenho->LastObject();
    perfil.Desenha(o.x + t, o.y, o.x + t + P, o.y, 0, 2, 0, 0, nullptr);
    if (Desenho->GetExtents(marca, Desenho->LastObject(), w, h, "PERFIL")) {
      f.Cota(E, o + Ponto{t, h / 2}, o + Ponto{t, -h / 2}, kVertical);
      f.Cota(E, o + Ponto{t, Lx / 2}, o + Ponto{t, h / 2}, kVertical);
      f.Cota(E, o + Ponto{t, -h / 2}, o + Ponto{t, -Lx / 2}, kVertical);
      const Ponto rotulo = o + Ponto{kChamadaDaPeca * P, h / 2};
      f.Chamada(rotulo, rotulo + Ponto{0, E}, kBrancos10);
      f.Titulo(rotulo + Ponto{C, E}, "", perfil.Designacao, perfil.Aco, true);
    }
    chapa.Desenha(static_cast<float>(o.x + t / 2), static_cast<float>(o.y), 2, 1, 0.0, 1.0);
    chapa.Desenha(static_cast<float>(o.x - t / 2), static_cast<float>(o.y), 2, 1, 0.0, 1.0);
    if (nervura != nullptr && box) Desenha(*nervura, o, NervurasBoxNoLado(d, nervura->Espessura(), perfil.tw, t));
  }

  if (nervura != nullptr) DesenhaChapa(0, -2 * dy, *nervura, "B", 5, 0.0);
}

}  // namespace pelvarn
