// The views that the flexible and the rigid end-plate drawings share: the face view (the column
// on its flange, the beam's cut, the plate), the side view (the beam inclined by alpha, its end
// against the plate, the angle, welds, depths and titles) and the top view. Lengths in mm.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kFolgaDaSoldaDaMesa = 10.0;  // the flange weld's leader starts this far right of the face
constexpr int kFuracaoEmPe = 33;               // the plate's holes, and the flag that stands it edge-on
constexpr double kRotuloDoPilar = 0.55;        // the face view's "PILAR" leader, x L below the axis

}  // namespace

VistasDaChapaDeTopo::Geometria VistasDaChapaDeTopo::Calcula(const CDPerfil& pilar, const CDPerfil& viga) const {
  Geometria c;
  const double dc = pilar.d, bc = pilar.bf, d = viga.d;
  c.m = std::max(dc, d);
  c.L = 1.5 * c.m;
  c.yb = -(d / 2) * (1 / std::sin(alfa) - 1);
  c.xLado = c.xTopo = 3.5 * c.m;
  c.yTopo = -2.5 * c.m;
  c.xDoDetalhe = 2.2 * 3.5 * c.m;
  c.xDaFace = c.xLado + dc / 2 + t;
  const double W = larguraDaChapa;
  c.offsetDasFileiras = bc > W ? (bc - W) / 2 : 0.0;
  c.xDasFileiras = bc > W ? -W / 2 : -bc / 2;
  return c;
}

void CZuzVuzarodmento::PreencheChapaDeTopoNaMesa(int celulasDoPilar, int celulasDaViga) {
  const int p = celulasDoPilar, v = celulasDaViga;
  PreenchePerfil(*Perfil, Rotulo("lbl_perfil2"), AcoDaLinha(1), Valor(p), Valor(p + 1), Valor(p + 2), Valor(p + 3));
  PreenchePerfil(*PerfilA, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(v), Valor(v + 1), Valor(v + 2), Valor(v + 3));
  Chapa->Tipo = 0;
  Chapa->Aco = CortaTexto(AcoDaLinha(2), kCampoDaChapa);
  Chapa->Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
}

void CZuzVuzarodmento::DesenhaFrenteDaChapaDeTopo(const VistasDaChapaDeTopo& v,
                                                  const VistasDaChapaDeTopo::Geometria& c) {
  CDPerfil& pilar = *Perfil;
  CDPerfil& viga = *PerfilA;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, L = c.L, bc = pilar.bf;
  EscreveTitulo(0, 2.5 * c.m, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");
  pilar.Desenha(0, -L, 0, L, 2, 2, 1, 0, nullptr);
  CMath inclinada(4, 4);
  inclinada.SetIdentity();
  inclinada.PreScale(1.0f, static_cast<float>(1 / std::sin(v.alfa)), 1.0f);
  viga.Desenha(0, c.yb, 0, c.yb + 1, 0, 0, 4, 0, &inclinada);
  Chapa->Desenha(0.0f, static_cast<float>(v.yPlaca), 4, 1, 1.0, 0.0);
  Chapa->DesenhaContorno(0, v.yPlaca, 4);
  f.Chamada({bc / 2, -kRotuloDoPilar * L}, {bc / 2 + E, -kRotuloDoPilar * L}, "PILAR");
  f.Cota(kCotaDoPerfil, {-bc / 2, -0.8 * L}, {0, -0.8 * L}, kHorizontal);
  f.Cota(kCotaDoPerfil, {0, -0.8 * L}, {bc / 2, -0.8 * L}, kHorizontal);
  f.Chamada({v.larguraDaChapa / 2, v.yRotuloDaChapa}, {bc / 2 + E, v.yRotuloDaChapa + E}, "CH-A");
  DesenhaFurosDoGrupo(0, 0, 0);
  // The plate's hole columns located across it in this view too: a chain under the plate from its
  // edge through each column to its other edge, halfway down to the "PILAR" leader when that stands
  // nearer than a dimension spacing.
  const double folga = v.yPlaca - Chapa->Altura / 2 + kRotuloDoPilar * L;
  CotaColunasDaChapa(*Chapa, 0, v.yPlaca, folga > 0 && folga < 2 * E ? folga / 2 : E);
}

void CZuzVuzarodmento::DesenhaLadoDaChapaDeTopo(const VistasDaChapaDeTopo& v,
                                                const VistasDaChapaDeTopo::Geometria& c) {
  CDPerfil& pilar = *Perfil;
  CDPerfil& viga = *PerfilA;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C, L = c.L, xs = c.xLado, t = v.t, yb = c.yb;
  const double dc = pilar.d, d = viga.d;
  const double sa = std::sin(v.alfa), ca = std::cos(v.alfa);
  auto girado = [&](double x, double y) {
    CPonto3D p;
    p.Define(x, y, 0);
    p.Gira(v.alfa);
    return Ponto{p.x, p.y};
  };

  pilar.Desenha(xs, -0.8 * L, xs, 0.8 * L, 2, 2, 2, 0, nullptr);
  vxDbObject* m1 = Desenho->LastObject();
  const Ponto A{c.xDaFace, yb};  // the plate's outer face on the beam's cut
  const Ponto u{sa, -ca};
  viga.Desenha(A.x - L * u.x, A.y - L * u.y, A.x + L * u.x, A.y + L * u.y, 0, 2, 2, 0, nullptr);
  RecortaRetangulo(m1, Desenho->LastObject(), -10000, yb - 10000, A.x, yb + 10000);
  const double k = (d / 2) / sa;
  Desenho->SetLayer("PERFIL");
  f.Linha({A.x, yb - k}, {A.x, yb + k});
  if (std::fabs(v.alfa - std::numbers::pi / 2) > kToleranciaDoAngulo) {
    const Ponto V{A.x - t, yb - k - t * std::tan(v.alfa - std::numbers::pi / 2)};
    Desenho->AddAngularDimension(E, V.x, V.y, V.x, V.y - k, V.x + L * u.x, V.y + L * u.y, kCiano);
  }
  Chapa->Desenha(static_cast<float>(xs + (dc + t) / 2), static_cast<float>(v.yPlaca), 1, kFuracaoEmPe, 0.0, 1.0);
  f.Solda({xs + dc / 2 + t, 0}, {xs + dc / 2 + t + E, 0}, false, kFileteDosDoisLados, v.soldaDaAlma);
  if (v.soldaDaMesa)
    f.Solda({xs + dc / 2 + kFolgaDaSoldaDaMesa, d / 2}, {xs + dc / 2 + kFolgaDaSoldaDaMesa, d / 2 + E}, false,
            v.soldaDaMesaDosDoisLados ? kFileteDosDoisLados : kFileteNoLado, *v.soldaDaMesa);
  f.Cota(kCotaDoPerfil, {xs - dc / 2, 0}, {xs + dc / 2, 0}, kHorizontal);
  DesenhaFurosDoGrupo(1, xs, 0);
  f.Cota(kCotaDoPerfil, A + girado(d / 2, -0.8 * L), A + girado(-d / 2, -0.8 * L), kAlinhada);
  // A rising beam's title under its lower flange: above the upper one stands the flange weld's symbol.
  const double lado = VigaSobe(v.alfa) ? -1.0 : 1.0;
  const Ponto rotulo = A + girado(lado * d / 2, -v.rotuloDaViga * L);
  f.Chamada(rotulo, rotulo + Ponto{0, lado * E}, kBrancos9);
  f.Titulo(rotulo + Ponto{C, lado * E}, "VIGA APOIADA", viga.Designacao, viga.Aco);
  f.Chamada({xs - dc / 2, 0.2 * L}, {xs - dc / 2 - E, 0.2 * L}, kBrancos8, kInferiorDireito);
  f.Titulo({xs - dc / 2 - E, 0.2 * L}, "PILAR", pilar.Designacao, pilar.Aco, false);
}

void CZuzVuzarodmento::DesenhaTopoDaChapaDeTopo(const VistasDaChapaDeTopo& v,
                                                const VistasDaChapaDeTopo::Geometria& c) {
  CDPerfil& pilar = *Perfil;
  CDPerfil& viga = *PerfilA;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, L = c.L, xt = c.xTopo, yt = c.yTopo, t = v.t;
  const double dc = pilar.d, b = viga.bf;
  vxDbObject* m3 = Desenho->LastObject();
  pilar.Desenha(xt, yt, xt + 1, yt, 0, 0, 4, 0, nullptr);
  vxDbObject* m4 = Desenho->LastObject();
  viga.Desenha(xt + dc / 2 + t, yt, xt + dc / 2 + t + L, yt, 1, 2, 1, 0, nullptr);
  Chapa->Desenha(static_cast<float>(xt + (dc + t) / 2), static_cast<float>(yt), 2, 1, 0.0, 1.0);
  const double xv = xt + (dc + L) / 2 + t;
  f.Chamada({xv, yt + b / 2}, {xv, yt + b / 2 + E}, "VIGA APOIADA");
  double w = 0, h = 0;
  if (Desenho->GetExtents(m3, m4, w, h, "PERFIL")) {
    f.Cota(E, {xt - w / 2, yt}, {xt - w / 2, yt + h / 2}, kVertical);
    f.Cota(E, {xt - w / 2, yt - h / 2}, {xt - w / 2, yt}, kVertical);
    f.Cota(E, {xt + w / 2, yt - h / 2}, {xt - w / 2, yt - h / 2}, kHorizontal);
  }
  const double xe = xt + dc / 2 + t;
  f.Cota(E, {xe, yt + v.gabarito / 2}, {xe, yt}, kVertical);
  f.Cota(E, {xe, yt}, {xe, yt - v.gabarito / 2}, kVertical);
}

}  // namespace pelvarn
