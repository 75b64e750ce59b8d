#include "connections/tubular/Soldas.h"

#include <cmath>
#include <numbers>

#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular {

namespace calc = sys::calc;

namespace {

constexpr double kUmSobre165 = 1.0 / 1.65;
constexpr double kUmSobre180 = 1.0 / 1.8;
constexpr double kParedeCurta = 25.0;  // Ls/t below it: the short-weld formula
constexpr double kReducaoPorLs = 0.01;
constexpr double kFatorParalela = 0.75;
constexpr double kFatorSolda = 0.75;

}  // namespace

SoldaMembro VerificarSoldaMembro(const Membro& m, float theta, bool montante, float fu, float t0,
                                 float fw) {
  SoldaMembro s;
  const double pi = std::numbers::pi;
  if (montante) {
    s.Ls = static_cast<float>(m.caixa ? 2.0 * m.h + 2.0 * m.b : pi * m.h);
    s.T = std::fabs(m.NSd);
    s.V = 0.0f;
  } else {
    const double sen = calc::sin(double(theta));
    s.Ls = static_cast<float>(m.caixa ? 2.0 * m.h / sen + 2.0 * m.b : pi * m.h);
    s.T = static_cast<float>(std::fabs(m.NSd * sen));
    s.V = static_cast<float>(std::fabs(m.NSd * calc::cos(double(theta))));
  }
  return ResistenciasSolda(s, m.t, fu, t0, fw);
}

float ResultanteNaSolda(float T, float V) { return static_cast<float>(std::hypot(double(T), double(V))); }

SoldaMembro ResistenciasSolda(SoldaMembro s, float t, float fu, float t0, float fw) {
  const double tLsFu = double(t) * s.Ls * fu;
  s.FRdn = static_cast<float>(tLsFu * kUmSobre165);
  s.normalPassou = s.FRdn >= s.T;

  const double esbeltez = double(s.Ls) / t;
  s.paredeCurta = esbeltez < kParedeCurta;
  s.FRdp = static_cast<float>(s.paredeCurta ? (1.0 - kReducaoPorLs * esbeltez) * tLsFu * kUmSobre165
                                            : kFatorParalela * tLsFu * kUmSobre180);
  s.paralelaPassou = s.FRdp >= s.V;

  s.tef = t0 < t ? t0 : t;
  s.FRdw = static_cast<float>(kFatorSolda * s.tef * s.Ls * fw * kUmSobre165);
  s.soldaNormalPassou = !(s.FRdn > s.FRdw);
  s.soldaParalelaPassou = !(s.FRdp > s.FRdw);
  s.R = ResultanteNaSolda(s.T, s.V);
  return s;
}

std::vector<SoldaMembro> VerificarSoldas(const No& no, const float (&fu)[4], float fw) {
  std::vector<SoldaMembro> r;
  const float t0 = no.banzo.t;
  r.push_back(VerificarSoldaMembro(no.diagonal1, no.theta1, false, fu[1], t0, fw));
  r.back().membro = 1;
  r.push_back(VerificarSoldaMembro(no.diagonal2, no.theta2, false, fu[2], t0, fw));
  r.back().membro = 2;
  if (ComMontante(no)) {
    r.push_back(VerificarSoldaMembro(no.montante, 0.0f, true, fu[3], t0, fw));
    r.back().membro = 3;
  }
  return r;
}

}  // namespace pelvarn::tubular
