#include "connections/tubular/Flexao.h"

#include <algorithm>

#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular {

namespace calc = sys::calc;

namespace {

constexpr double kBetaFaceBanzo = 0.85;  // up to it the chord face governs
constexpr float kBetaMaximo = 1.0f;
constexpr double kLarguraEfetiva = 10.0;

constexpr const char* kBeta1 = "Beta1 deve ser menor que 1.";
constexpr const char* kBeta2 = "Beta2 deve ser menor que 1.";
constexpr const char* kBeta3 = "Beta3 deve ser menor que 1.";
constexpr const char* kBeta = "Beta deve ser menor que 1.";

constexpr RecusaBeta kRecusas[] = {
    {Caso::A, 1, kBeta1, false, true}, {Caso::A, 2, kBeta2, false, true},
    {Caso::A, 3, kBeta3, false, true}, {Caso::B, 1, kBeta1, true, false},
    {Caso::B, 2, kBeta2, true, false}, {Caso::C, 1, kBeta1, true, true},
    {Caso::C, 2, kBeta2, false, true}, {Caso::C, 3, kBeta3, false, true},
    {Caso::D, 1, kBeta, true, true},   {Caso::D, 2, kBeta, true, true},
};


}  // namespace

FlexaoMembro MomentoResistenteNoPlano(const Membro& banzo, const Membro& m, float beta, float theta,
                                      float kn) {
  const double fy0 = banzo.fy, b0 = banzo.b, t0 = banzo.t;
  FlexaoMembro r;
  r.kn = kn;
  r.Z = ModuloPlasticoMembro(m);
  if (beta <= kBetaFaceBanzo) {
    // M = kn·fy0·t0²·b0/2·[1 + 4·(h/b0)/(√(1 − β)·sin θ) + 2·(h/b0)²/(sin²θ·(1 − β))]
    const double s = calc::sin(double(theta));
    const double eta = m.h / b0;
    r.ramo = RamoFlexao::FaceBanzo;
    r.M = static_cast<float>(kn * fy0 * t0 * t0 * b0 / 2.0 *
                             (1.0 + 4.0 * eta / (calc::sqrt(1.0 - beta) * s) +
                              2.0 * eta * eta / (s * s * (1.0 - beta))));
  } else if (beta > kBetaMaximo) {
    r.ramo = RamoFlexao::BetaAcimaDeUm;
  } else {
    // be = 10/(b0/t0)·(fy0·t0)/(fy·t)·b, at most b; M = fy·(Z − (1 − be/b)·b·t·(h − t))
    const double be = kLarguraEfetiva / (b0 / t0) * (fy0 * t0) / (double(m.fy) * m.t) * m.b;
    r.ramo = RamoFlexao::FalhaDiagonal;
    r.be = std::min(static_cast<float>(be), m.b);
    r.M = static_cast<float>(double(m.fy) *
                             (r.Z - (1.0 - double(r.be) / m.b) * m.b * m.t * (double(m.h) - m.t)));
  }
  r.Ms = static_cast<float>(0.5 * fy0 * t0 * calc::pow(5.0 * t0 + m.h, 2.0));
  if (r.ramo == RamoFlexao::BetaAcimaDeUm || r.M >= r.Ms) {
    r.Mip = r.Ms;
    r.figura = 94;
  } else {
    r.Mip = r.M;
    r.figura = r.ramo == RamoFlexao::FaceBanzo ? 92 : 93;
  }
  return r;
}

const RecusaBeta* RecusaDe(Caso caso, int membro) {
  for (const RecusaBeta& r : kRecusas)
    if (r.caso == caso && r.membro == membro) return &r;
  return nullptr;
}

Flexao VerificarFlexao(const No& no, Caso caso, const Validade& v, const TensaoBanzo& t) {
  const float betas[] = {0.0f, v.beta1, v.beta2, v.beta3};
  const bool sobreposto = caso == Caso::B || caso == Caso::D;
  const int ultimo = !sobreposto && ComMontante(no) ? 3 : 2;
  Flexao r;
  for (int i = 1; i <= ultimo; ++i) {
    const float kn = caso == Caso::A ? t.kn[i].kn : FatorTensaoBanzo(t.n, betas[i]).kn;
    r.membros[i] =
        MomentoResistenteNoPlano(no.banzo, MembroDoNo(no, i), betas[i], AnguloDoBraco(no, i), kn);
    r.calculado[i] = true;
    if (r.membros[i].ramo != RamoFlexao::BetaAcimaDeUm) continue;
    r.recusa = RecusaDe(caso, i);
    if (r.recusa->termina) {
      r.terminou = true;
      break;
    }
  }
  return r;
}

}  // namespace pelvarn::tubular
