#include "connections/tubular/NoDuasDiagonais.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "connections/tubular/Abacos.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular::duas_diagonais {

namespace calc = sys::calc;

namespace {

constexpr float kRazaoMin = 0.25f;
constexpr double kParedeMax = 35.0;
constexpr double kFatorParedeComprimida = 1.25;
constexpr double kProporcaoMin = 0.5, kProporcaoMax = 2.0;
constexpr double kLarguraEfetiva = 10.0;
constexpr double kLateral = 5.0;

}  // namespace

Resultado VerificarDuasDiagonais(const Entradas& e, checks::ProgressoCalculo& p) {
  Resultado r;
  auto& it = r.espacamentos;
  p.Marcar(8002);
  r.beta = static_cast<float>(double(e.b) / e.b);
  r.eta = static_cast<float>(double(e.h) / e.b);
  it.push_back(ItemValor(8002, "tubos_45A.bmp", r.beta));
  it.push_back(ItemMinimo(8002, r.beta, kRazaoMin, "tubNOVA_22.bmp", "tubNOVA_23.bmp"));
  it.push_back(ItemValor(8002, "tubNOVA_24.bmp", r.eta));
  it.push_back(ItemMinimo(8002, r.eta, kRazaoMin, "tubNOVA_25.bmp", "tubNOVA_26.bmp"));

  const double bt = double(e.b) / e.t, ht = double(e.h) / e.t;
  if (e.N2 < 0) {
    p.Marcar(8003);
    const double limite = kFatorParedeComprimida * calc::sqrt(double(e.E) / e.fy2);
    it.push_back(ItemMaximo(8003, bt, limite, "tubNOVA_142.bmp", "tubNOVA_143.bmp"));
    p.Marcar(8004);
    it.push_back(ItemMaximo(8004, ht, limite, "tubNOVA_144.bmp", "tubNOVA_145.bmp"));
  } else {
    it.push_back(ItemMaximo(8002, bt, kParedeMax, "tubNOVA_146.bmp", "tubNOVA_147.bmp"));
    it.push_back(ItemMaximo(8002, ht, kParedeMax, "tubNOVA_148.bmp", "tubNOVA_149.bmp"));
  }
  p.Marcar(8004);
  const double hb = double(e.h) / e.b;
  it.push_back(ItemFaixa(8004, hb, kProporcaoMin, kProporcaoMax, "tubNOVA_150.bmp", "tubNOVA_151.bmp", "tubNOVA_152.bmp"));
  p.Marcar(8005);
  it.push_back(ItemFaixa(8005, hb, kProporcaoMin, kProporcaoMax, "tubNOVA_153.bmp", "tubNOVA_154.bmp", "tubNOVA_155.bmp"));
  p.Marcar(8006);
  it.push_back(ItemMaximo(8006, bt, kParedeMax, "tubNOVA_156.bmp", "tubNOVA_157.bmp"));
  p.Marcar(8007);
  it.push_back(ItemMaximo(8007, ht, kParedeMax, "tubNOVA_158.bmp", "tubNOVA_159.bmp"));

  // Diagonal 1 plays the chord.
  p.Marcar(8008);
  r.Z = diagonal_banzo::ModuloPlasticoCaixa(e.h, e.b, e.t);
  r.W1 = diagonal_banzo::ModuloElasticoBanzo(true, e.h, e.b, e.t);
  p.Marcar(8009);
  r.fop = static_cast<float>(double(e.N1) / e.A1 + double(e.M1) / r.W1);
  r.n = static_cast<float>(double(r.fop) / e.fy1);
  p.Marcar(8010);
  r.kn = diagonal_banzo::FatorKnCircular(r.n);

  const double sen = calc::sin(double(e.theta));
  const double fy1t = double(e.fy1) * e.t, fy2t = double(e.fy2) * e.t;
  p.Marcar(8012);
  r.Ncp = static_cast<float>(fy1t / sen * (2.0 * e.h / sen + 10.0 * e.t));
  p.Marcar(8014);
  r.be = std::min(e.b, static_cast<float>(kLarguraEfetiva * fy1t * e.b / (fy2t * bt)));
  r.Nbe = static_cast<float>(fy2t * (2.0 * e.h - 4.0 * e.t + 2.0 * r.be));
  if (r.Ncp < r.Nbe) {
    p.Marcar(8015);
    r.Ngov = r.Ncp;
    r.axial = GovernaAxial::Plastificacao;
  } else {
    r.Ngov = r.Nbe;
    r.axial = GovernaAxial::LarguraEfetiva;
  }
  p.Marcar(8016);
  r.bep = std::min(e.b, static_cast<float>(kLarguraEfetiva * e.b / bt));
  r.Nps = static_cast<float>(fy1t / (std::numbers::sqrt3 * sen) * (2.0 * e.h / sen + e.b + r.bep));

  p.Marcar(8018);
  r.beM = std::min(e.b, static_cast<float>(kLarguraEfetiva / bt * fy1t / fy2t * e.b));
  r.Mbe = static_cast<float>(e.fy2 * (r.Z - (1.0 - double(r.beM) / e.b) * e.b * e.t * (double(e.h) - e.t)));
  p.Marcar(8019);
  r.Msw = static_cast<float>(0.5 * fy1t * calc::pow(double(e.h) + kLateral * e.t, 2.0));
  if (r.Mbe > r.Msw) {
    r.Mgov = r.Msw;
    r.momento = GovernaMomento::Lateral;
  } else {
    r.Mgov = r.Mbe;
    r.momento = GovernaMomento::LarguraEfetiva;
  }

  // The interaction charts: h/b from 1 on the first; a section wider than deep is read on the
  // second at b/h, within the span of its curves.
  p.Marcar(8020);
  r.k = static_cast<float>(e.h >= e.b ? abacos::LeGraficoInteracao1(bt, hb)
                                      : abacos::LeGraficoInteracao2(bt, double(e.b) / e.h));
  p.Marcar(8021);
  r.lim = static_cast<float>(1.0 - calc::cos(double(e.theta)) * std::numbers::sqrt2 * 0.5 * (1.0 - r.k));
  p.Marcar(8022);
  r.u = static_cast<float>(std::fabs(double(e.N2)) / r.Ngov + std::fabs(double(e.M2)) / r.Mgov);
  r.interacaoPassou = !(r.u > r.lim);

  const double Ce = e.N2 > 0 ? abacos::LeGraficoTracao(r.beta, bt) : abacos::LeGraficoCompressao(r.beta, bt);
  p.Marcar(8025);
  r.eficiencia.Ce = static_cast<float>(Ce);
  r.eficiencia.ef = static_cast<float>(Ce * fy1t * r.kn.kn / fy2t);
  r.eficiencia.foraDoAbaco = !(r.eficiencia.Ce > 0);
  r.eficiencia.passou = !r.eficiencia.foraDoAbaco;

  // The weld of diagonal 2 around its section, at half the angle.
  p.Marcar(8035);
  SoldaMembro s;
  s.membro = 2;
  const double meio = double(e.theta) / 2.0;
  s.Ls = static_cast<float>(2.0 * e.h / calc::cos(meio) + 2.0 * e.b);
  s.T = static_cast<float>(std::fabs(e.N2 * calc::sin(meio)));
  s.V = static_cast<float>(std::fabs(e.N2 * calc::cos(meio)));
  r.solda = ResistenciasSolda(s, e.t, e.fu2, e.t, e.fw);
  return r;
}

}  // namespace pelvarn::tubular::duas_diagonais
