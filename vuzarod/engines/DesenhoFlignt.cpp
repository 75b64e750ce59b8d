// The tubular lattice node (form flignt): one elevation of the node with the chord along x, the
// braces at their angles cut at the chord face (a round brace on a round chord along the chord's
// wall), each member's section beside its end, the brace angles, the gap or overlap and the
// working point. Lengths in mm of the form, angles in degrees.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCaixa = 17, kTubo = 18;  // "BOX" and "TUBO" families
constexpr int kPorCamada = 256;
constexpr double kGrausParaRadianos = 0.017453292519943295;

// The node kinds by their radio button, the first checked one winning; none checked draws the
// form's starting kind.
constexpr std::array<const char*, 6> kTiposDeNo = {"rb_md", "rb_ddg", "rb_ddo", "rb_dmd", "rb_dd", "rb_db"};
constexpr int kDiagonalDiagonal = 0, kGap = 1, kOverlap = 2, kComMontante = 3, kDuasDiagonais = 4,
              kDiagonalBanzo = 5;

// One member of the form: its label, its swap box and its cells d, b, t.
struct MembroDoNoTubular {
  const char* rotulo;
  const char* giro;
  int d, b, t;
};
constexpr MembroDoNoTubular kDiagonal1 = {"lbl_perfil1", "cbx_d1", 19, 20, 47};
constexpr MembroDoNoTubular kDiagonal2 = {"Label129", "cbx_d2", 15, 16, 48};
constexpr MembroDoNoTubular kMontante = {"Label133", "cbx_m", 13, 14, 28};
constexpr MembroDoNoTubular kBanzo = {"lbl_perfil2", "cbx_b", 17, 18, 10};
constexpr int kG1 = 30, kG2 = 49, kTeta1 = 31, kTeta2 = 32;

constexpr double kTamanhoPorPerfil = 4.0;    // the drawing size over the deeper of chord and diagonal 1
constexpr double kTamanhoDuasDiagonais = 10.0, kBracoDuasDiagonais = 5.0;  // per depth of diagonal 1
constexpr double kTituloX = -0.2, kTituloY = 2.0;
constexpr double kTituloDuasX = -0.4, kTituloDuasY = 0.8;
constexpr double kRecorte = 5.0;              // the trimming rectangles reach this many sizes
constexpr double kMenorAfastamento = 0.5;     // a gap or overlap this small gets no dimension
constexpr double kCorteDoEsquadro = 1.2;      // the mitre polygons reach this many arm lengths
constexpr double kMenorSeno = 1e-6;           // a brace along the chord has no elevation

// The clearance of a member's section from the end of its elevation: the larger side of a box,
// the depth of any other section.
double Folga(const CDPerfil& p) { return p.Tipo == kCaixa ? std::max(p.d, p.bf) : p.d; }

}  // namespace

void CZuzVuzarodmento::DesenhaFlignt() {
  int caso = kDiagonalDiagonal;
  for (std::size_t i = 0; i < kTiposDeNo.size(); ++i) {
    if (Marcado(kTiposDeNo[i])) {
      caso = static_cast<int>(i);
      break;
    }
  }
  CDPerfil banzo;
  CDPerfil& d1 = *Perfil;
  CDPerfil& d2 = *PerfilA;
  CDPerfil& montante = *Perfil2;
  for (CDPerfil* p : {&d1, &d2, &montante, &banzo}) p->Eixo = true;
  auto preenche = [this](CDPerfil& p, const MembroDoNoTubular& m, int linha) {
    const bool girado = Marcado(m.giro);
    const double d = Valor(girado ? m.b : m.d), b = Valor(girado ? m.d : m.b);
    PreenchePerfil(p, Rotulo(m.rotulo), AcoDaLinha(linha), d, b, 0.0, Valor(m.t));
    Positivo(p.d, "a altura do perfil " + p.Designacao);
  };
  preenche(d1, kDiagonal1, 0);
  if (caso != kDuasDiagonais) {
    if (caso != kDiagonalBanzo) preenche(d2, kDiagonal2, 1);
    if (caso == kComMontante) preenche(montante, kMontante, 2);
    preenche(banzo, kBanzo, caso == kComMontante ? 3 : (caso == kDiagonalBanzo ? 1 : 2));
  }

  CCvDXF& m = *Desenho;
  DesenhoDeLigacao f(m);
  const double e = f.E;
  double g1 = Valor(kG1), g2 = Valor(kG2);
  double teta1 = Valor(kTeta1) * kGrausParaRadianos, teta2 = Valor(kTeta2) * kGrausParaRadianos;
  const double Bd = banzo.d;
  const double D1d = d1.d;
  // The angle of a brace rising to the left from its outer toe P, from the brace (direction
  // (−c, s)) to the chord face towards −x; and of a brace rising to the right from its toe Q,
  // from the chord face towards +x to the brace (direction (c, s)).
  auto anguloEsquerda = [&m, e](Ponto P, double c, double s) {
    m.AddAngularDimension(e, P.x, P.y, P.x - e * c, P.y + e * s, P.x - e, P.y, kPorCamada);
  };
  auto anguloDireita = [&m, e](Ponto Q, double c, double s) {
    m.AddAngularDimension(e, Q.x, Q.y, Q.x + e, Q.y, Q.x + e * c, Q.y + e * s, kPorCamada);
  };
  // A brace is drawn when it stands off the chord and is no deeper than the chord; one that is
  // not is left out, and the rest of the node is drawn.
  auto desenhavel = [Bd](const CDPerfil& p, double teta) {
    return std::fabs(std::sin(teta)) > kMenorSeno && p.d <= Bd;
  };

  if (caso == kDuasDiagonais) {
    double L = kTamanhoDuasDiagonais * D1d;
    EscreveTitulo(kTituloDuasX * L, kTituloDuasY * L, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "");
    L = kBracoDuasDiagonais * D1d;
    const double c1 = std::cos(teta1), s1 = std::sin(teta1);
    if (std::fabs(s1) > kMenorSeno) {
      vxDbObject* m1 = m.LastObject();
      d1.Desenha(-L, 0, L, 0, 2, 0, 0, 0, nullptr);
      vxDbObject* m2 = m.LastObject();
      d1.Desenha(L * c1, -L * s1, -L * c1, L * s1, 0, 2, 0, 0, nullptr);
      vxDbObject* m3 = m.LastObject();
      const double w = Folga(d1);
      DesenhaSecaoTubular(d1, -(L + w), 0, 1, 0);
      DesenhaSecaoTubular(d1, -(L + w) * c1, (L + w) * s1, c1, s1);
      RecortaRetangulo(m2, m3, -kRecorte * L, -kRecorte * L, kRecorte * L, -D1d / 2);
      const double a = D1d * (1 + c1) / s1, k = kCorteDoEsquadro * L;
      const vxPoint2 horizontal[] = {{-a, D1d}, {a, -D1d}, {a + k, -D1d}, {a + k, D1d}};
      RecortaPoligono(m1, m2, horizontal, 4);
      const vxPoint2 inclinada[] = {{-a, D1d}, {a, -D1d}, {a, -D1d - k}, {-a - k, -D1d - k}, {-a - k, D1d}};
      RecortaPoligono(m2, m3, inclinada, 5);
      m.SetLayer("PERFIL");
      f.Linha({-a / 2, D1d / 2}, {a / 2, -D1d / 2});
      anguloEsquerda({-a / 2, D1d / 2}, c1, s1);
    }
  } else if (caso == kComMontante) {
    const double Md = montante.d;
    const double G = Md / 2 + g1, H = Md / 2 + g2;
    const double L = kTamanhoPorPerfil * std::max(Bd, D1d);
    EscreveTitulo(kTituloX * L, kTituloY * L, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "");
    const double c1 = std::cos(teta1), s1 = std::sin(teta1), c2 = std::cos(teta2), s2 = std::sin(teta2);
    const bool com1 = desenhavel(d1, teta1), com2 = desenhavel(d2, teta2), comM = Md <= Bd;
    const double x1 = com1 ? (Bd * c1 - D1d) / (2 * s1) - G : 0.0;
    const double x2 = com2 ? H - (Bd * c2 - d2.d) / (2 * s2) : 0.0;
    vxDbObject* m1 = m.LastObject();
    if (com1) d1.Desenha(x1, 0, x1 - L * c1, L * s1, 0, 2, 0, 0, nullptr);
    if (com2) d2.Desenha(x2, 0, x2 + L * c2, L * s2, 0, 2, 0, 0, nullptr);
    if (comM) montante.Desenha(0, 0, 0, L, 0, 2, 0, 0, nullptr);
    vxDbObject* m2 = m.LastObject();
    RecortaRetangulo(m1, m2, -kRecorte * L, -kRecorte * L, kRecorte * L, Bd / 2);
    banzo.Desenha(-L, 0, L, 0, 2, 2, 0, 0, nullptr);
    if (com1) DesenhaEncontroTubos(banzo, d1, std::numbers::pi - teta1, -(D1d / (2 * s1) + G), Bd / 2);
    if (comM) DesenhaEncontroTubos(banzo, montante, std::numbers::pi / 2, 0, Bd / 2);
    if (com2) DesenhaEncontroTubos(banzo, d2, teta2, d2.d / (2 * s2) + H, Bd / 2);
    DesenhaSecaoTubular(banzo, L + Bd + e, 0, 1, 0);
    if (com1) DesenhaSecaoTubular(d1, x1 - (L + D1d) * c1, (L + D1d) * s1, c1, s1);
    if (com2) DesenhaSecaoTubular(d2, x2 + (L + d2.d) * c2, (L + d2.d) * s2, -c2, s2);
    if (comM) DesenhaSecaoTubular(montante, 0, L + Md, 0, 1);
    if (com1) anguloEsquerda({-(G + D1d / s1), Bd / 2}, c1, s1);
    if (com2) anguloDireita({H + d2.d / s2, Bd / 2}, c2, s2);
    f.Cota(e, {-G, Bd / 2}, {-Md / 2, Bd / 2}, kHorizontal);
    f.Cota(e, {Md / 2, Bd / 2}, {H, Bd / 2}, kHorizontal);
  } else {
    if (caso == kDiagonalDiagonal) {
      g1 = 0;
      teta2 = 90 * kGrausParaRadianos;
    } else if (caso == kOverlap) {
      g1 = -g1;  // an overlap is a negative gap
    } else if (caso == kDiagonalBanzo) {
      g1 = 0;
    }
    const double L = kTamanhoPorPerfil * std::max(Bd, D1d);
    EscreveTitulo(kTituloX * L, kTituloY * L, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "");
    const double c1 = std::cos(teta1), s1 = std::sin(teta1), c2 = std::cos(teta2), s2 = std::sin(teta2);
    DesenhaSecaoTubular(banzo, L + Folga(banzo) + e, 0, 1, 0);
    banzo.Desenha(-L, 0, L, 0, 2, 2, 0, 0, nullptr);
    if (desenhavel(d1, teta1)) {
      const double x1 = (Bd * c1 - D1d) / (2 * s1) - g1 / 2;
      vxDbObject* m1 = m.LastObject();
      d1.Desenha(x1, 0, x1 - L * c1, L * s1, 0, 2, 0, 0, nullptr);
      vxDbObject* m2 = m.LastObject();
      const double X = L + Folga(d1);
      DesenhaSecaoTubular(d1, x1 - X * c1, X * s1, c1, s1);
      anguloEsquerda({-(g1 / 2 + D1d / s1), Bd / 2}, c1, s1);
      RecortaRetangulo(m1, m2, -kRecorte * L, -kRecorte * L, kRecorte * L, Bd / 2);
      DesenhaEncontroTubos(banzo, d1, std::numbers::pi - teta1, -(g1 + D1d / s1) / 2, Bd / 2);
    }
    const bool com2 = caso != kDiagonalBanzo && desenhavel(d2, teta2);
    if (com2) {
      const double D2d = d2.d;
      const double x2 = g1 / 2 - (Bd * c2 - D2d) / (2 * s2);
      vxDbObject* m3 = m.LastObject();
      d2.Desenha(x2, 0, x2 + L * c2, L * s2, 0, 2, 0, 0, nullptr);
      vxDbObject* m4 = m.LastObject();
      const double X2 = L + Folga(d2);
      DesenhaSecaoTubular(d2, x2 + X2 * c2, X2 * s2, -c2, s2);
      anguloDireita({g1 / 2 + D2d / s2, Bd / 2}, c2, s2);
      RecortaRetangulo(m3, m4, -kRecorte * L, -kRecorte * L, kRecorte * L, Bd / 2);
      DesenhaEncontroTubos(banzo, d2, teta2, (g1 + D2d / s2) / 2, Bd / 2);
    }
    if (std::fabs(g1) > kMenorAfastamento) {
      if (caso == kOverlap) {
        f.Cota(e, {g1 / 2, Bd / 2}, {-g1 / 2, Bd / 2}, kHorizontal);
        if (com2) f.Cota(e, {g1 / 2 + d2.d / s2, Bd / 2}, {g1 / 2, Bd / 2}, kHorizontal);
      } else {
        f.Cota(e, {-g1 / 2, Bd / 2}, {g1 / 2, Bd / 2}, kHorizontal);
      }
    }
  }
  CotaExcentricidade(caso);
  Salvo = Salva();
}

}  // namespace pelvarn
