#include "connections/tubular/Resistencia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "connections/tubular/NoDiagonalBanzo.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular {

namespace calc = sys::calc;

namespace {

constexpr double kKnBase = 1.3, kKnPorN = 0.4;
constexpr float kKnMaximo = 1.0f;
constexpr double kFace = 8.9;
constexpr double kLarguraEfetiva = 10.0;
constexpr float kBetaMaximo = 1.0f;
constexpr double kPiSobre4 = 0.7853981633974483;

int NumeroDeBracos(const No& no) { return ComMontante(no) ? 3 : 2; }

// Slenderness of the chord face the braces bear on: γ = b0/(2·t0), the width across the node's
// plane over twice the wall (b0 = h0 in a square or round chord).
float EsbeltezBanzo(const Membro& banzo) { return static_cast<float>(double(banzo.b) / (2.0 * banzo.t)); }

// Gap beside each brace: g1 for diagonal 1, g2 for diagonal 2 with a montante (g1 without);
// the montante has no gap term.
float AfastamentoDoBraco(const No& no, int i) {
  if (i == 1) return AfastamentoG1(no);
  if (i == 2) return ComMontante(no) ? AfastamentoG2(no) : AfastamentoG1(no);
  return 0.0f;
}

// The braces' widths on the chord face over their count: (b1 + b2)/2 of a K node, and with a montante
// the smaller of that and (b1 + b2 + b3)/3 for a diagonal (EN 1993-1-8:2005, Table 7.13, KT joints);
// with the depths, (b1 + b2 + h1 + h2)/4 and (b1 + b2 + b3 + h1 + h2 + h3)/6. The montante keeps the K
// node's value against its own force.
double LarguraMediaNaFace(const No& no, int i, bool comAlturas) {
  const Membro& d1 = no.diagonal1;
  const Membro& d2 = no.diagonal2;
  const Membro& m = no.montante;
  const double k = comAlturas ? (double(d1.b) + d2.b + d1.h + d2.h) / 4.0 : (double(d1.b) + d2.b) / 2.0;
  if (!ComMontante(no) || i == 3) return k;
  const double kt = comAlturas ? (double(d1.b) + d2.b + m.b + d1.h + d2.h + m.h) / 6.0
                               : (double(d1.b) + d2.b + m.b) / 3.0;
  return std::min(k, kt);
}

}  // namespace

float ModuloPlasticoMembro(const Membro& m) {
  return m.circular ? diagonal_banzo::ModuloPlasticoCircular(m.h, m.t) : ModuloPlastico(m.h, m.b, m.t);
}

double FatorBracoCircular(const Membro& m) { return m.circular ? kPiSobre4 : 1.0; }

float ModuloPlastico(float h, float b, float t) {
  const double mesa = calc::pow(1.0 - 2.0 * t / h, 2.0);
  return static_cast<float>(double(b) * h * h * 0.25 * (1.0 - mesa * (1.0 - 2.0 * t / b)));
}

FatorKn FatorTensaoBanzo(float n, float beta) {
  FatorKn f;
  if (n < 0) f.kn = std::min(kKnMaximo, static_cast<float>(kKnBase + kKnPorN * n / beta));
  f.passou = f.kn > 0;
  return f;
}

TensaoBanzo VerificarTensaoBanzo(const No& no, const Validade& v, float Ag0, float NSdop,
                                 float MSdop) {
  const Membro& banzo = no.banzo;
  TensaoBanzo r;
  r.Z0 = ModuloPlasticoMembro(banzo);
  r.W0 = diagonal_banzo::ModuloElasticoBanzo(!banzo.circular, banzo.h, banzo.b, banzo.t);
  r.n = static_cast<float>(double(NSdop) / (double(Ag0) * banzo.fy) +
                           double(MSdop) / (double(r.W0) * banzo.fy));
  r.sigma0 = static_cast<float>(double(NSdop) / Ag0 + double(MSdop) / r.W0);
  r.kn[1] = FatorTensaoBanzo(r.n, v.beta1);
  r.kn[2] = FatorTensaoBanzo(r.n, v.beta2);
  if (ComMontante(no)) r.kn[3] = FatorTensaoBanzo(r.n, v.beta3);
  return r;
}

PlastificacaoAfastada VerificarPlastificacaoQuadrados(const No& no, const Validade& v,
                                                      const TensaoBanzo& t) {
  const Membro& b0 = no.banzo;
  PlastificacaoAfastada r;
  r.gamma = EsbeltezBanzo(b0);
  const float betas[] = {0.0f, v.beta1, v.beta2, v.beta3};
  for (int i = 1; i <= NumeroDeBracos(no); ++i) {
    if (betas[i] > kBetaMaximo) {
      r.recusado = i;
      break;
    }
    // N = 8.9·√γ·fy0·t0²·(b1 + b2)·kn/(2·b0·sin θ), ×π/4 for a circular brace
    const double N = FatorBracoCircular(MembroDoNo(no, i)) * kFace * calc::sqrt(double(r.gamma)) * b0.fy *
                     double(b0.t) * b0.t * LarguraMediaNaFace(no, i, false) * t.kn[i].kn /
                     (b0.b * calc::sin(double(AnguloDoBraco(no, i))));
    r.membros[i].N = static_cast<float>(N);
  }
  return r;
}

PlastificacaoAfastada VerificarPlastificacaoRetangulares(const No& no, const TensaoBanzo& t) {
  const Membro& b0 = no.banzo;
  const Membro& d1 = no.diagonal1;
  const Membro& d2 = no.diagonal2;
  const bool diagonaisCaixa = d1.caixa && d2.caixa;
  PlastificacaoAfastada r;
  r.gamma = EsbeltezBanzo(b0);
  for (int i = 1; i <= NumeroDeBracos(no); ++i) {
    const Membro& m = MembroDoNo(no, i);
    const double senTheta = calc::sin(double(AnguloDoBraco(no, i)));
    PlastificacaoMembro& p = r.membros[i];
    // α = √(1/(1 + 4·g²/(3·t0²)))
    const double g = AfastamentoDoBraco(no, i);
    p.alpha = static_cast<float>(calc::sqrt(1.0 / (1.0 + 4.0 * g * g / (3.0 * b0.t * b0.t))));
    p.Av = static_cast<float>(diagonaisCaixa ? (2.0 * b0.h + double(p.alpha) * b0.b) * b0.t
                                             : 2.0 * b0.h * b0.t);
    const double circular = FatorBracoCircular(m);
    p.Nface = static_cast<float>(circular * kFace * calc::sqrt(double(r.gamma)) * b0.fy * double(b0.t) * b0.t *
                                 LarguraMediaNaFace(no, i, true) / b0.b * t.kn[i].kn / senTheta);
    p.Nshear = static_cast<float>(double(b0.fy) * p.Av / (std::numbers::sqrt3 * senTheta));
    // be = 10/(b0/t0)·fy0·t0·b/(fy·t), at most the brace's width
    const double be =
        kLarguraEfetiva / (double(b0.b) / b0.t) * b0.fy * b0.t * m.b / (double(m.fy) * m.t);
    p.be = std::min(static_cast<float>(be), m.b);
    p.Nbrace = static_cast<float>(circular * m.fy * m.t * (2.0 * m.h - 4.0 * m.t + m.b + p.be));
    if (p.Nface < p.Nshear && p.Nface < p.Nbrace) {
      p.modo = ModoPlastificacao::FaceBanzo;
      p.N = p.Nface;
    } else if (p.Nface >= p.Nshear && p.Nshear < p.Nbrace) {
      p.modo = ModoPlastificacao::CisalhamentoBanzo;
      p.N = p.Nshear;
    } else {
      p.modo = ModoPlastificacao::Diagonal;
      p.N = p.Nbrace;
    }
  }
  return r;
}

std::array<CorteMembro, 4> VerificarCorte(const No& no) {
  const Membro& b0 = no.banzo;
  std::array<CorteMembro, 4> r{};
  for (int i = 1; i <= NumeroDeBracos(no); ++i) {
    const Membro& m = MembroDoNo(no, i);
    const double senTheta = calc::sin(double(AnguloDoBraco(no, i)));
    const double bep = kLarguraEfetiva / (double(b0.b) / b0.t) * m.b;
    r[i].bep = std::min(static_cast<float>(bep), m.b);
    r[i].Nv = static_cast<float>(FatorBracoCircular(m) * b0.fy * b0.t / (std::numbers::sqrt3 * senTheta) *
                                 (2.0 * m.h / senTheta + m.b + r[i].bep));
    // β = b/b0 ≤ 1 − 1/γ = 1 − 2·t0/b0
    r[i].aplicavel = double(m.b) / b0.b <= 1.0 - 2.0 * double(b0.t) / b0.b;
  }
  return r;
}

BanzoAfastado VerificarBanzoNoAfastamento(const No& no, const PlastificacaoAfastada& p, float A0, float N0,
                                          float N0p) {
  const Membro& b0 = no.banzo;
  BanzoAfastado r;
  r.afastamentos = ComMontante(no) ? 2 : 1;
  auto cortante = [&](int i) {
    return std::fabs(double(MembroDoNo(no, i).NSd) * calc::sin(double(AnguloDoBraco(no, i))));
  };
  for (int k = 1; k <= r.afastamentos; ++k) {
    BanzoNoAfastamento& g = r.gap[k];
    // the shear area of the brace beside the gap: diagonal k
    g.Av = p.membros[k].Av;
    g.Vpl = static_cast<float>(double(b0.fy) * g.Av / std::numbers::sqrt3);
    g.VSd = static_cast<float>(ComMontante(no) ? cortante(k) : std::max(cortante(1), cortante(2)));
    const double v = double(g.VSd) / g.Vpl;
    // N0,gap,Rd = (A0 − Av)·fy0 + Av·fy0·√(1 − (VSd/Vpl)²)
    const double alma = v < 1.0 ? calc::sqrt(1.0 - v * v) : 0.0;
    g.NRd = static_cast<float>((double(A0) - g.Av) * b0.fy + double(g.Av) * b0.fy * alma);
    g.NSd = std::max(std::fabs(N0), std::fabs(N0p));
    g.razao = static_cast<float>(double(g.NSd) / g.NRd);
  }
  return r;
}

PlastificacaoSobreposta VerificarPlastificacaoSobreposta(const No& no, float Ov) {
  constexpr float kInicioMedia = 50.0f, kInicioCompleta = 80.0f;
  constexpr double kParedePorOv = 0.02;
  const Membro& b0 = no.banzo;
  const Membro* d[] = {nullptr, &no.diagonal1, &no.diagonal2};
  PlastificacaoSobreposta r;
  r.faixa = Ov < kInicioMedia      ? FaixaSobreposicao::Parcial
            : Ov < kInicioCompleta ? FaixaSobreposicao::Media
                                   : FaixaSobreposicao::Completa;
  r.figura = r.faixa == FaixaSobreposicao::Parcial ? 120
             : r.faixa == FaixaSobreposicao::Media ? 121
                                                   : 122;
  for (int i = 1; i <= 2; ++i) {
    const Membro& m = *d[i];
    const Membro& outra = *d[3 - i];
    const double fyt = double(m.fy) * m.t;
    const double be = kLarguraEfetiva / (double(b0.b) / b0.t) * b0.fy * b0.t * m.b / fyt;
    const double beov =
        kLarguraEfetiva / (double(outra.b) / outra.t) * outra.fy * outra.t * m.b / fyt;
    r.be[i] = std::min(static_cast<float>(be), m.b);
    r.beov[i] = std::min(static_cast<float>(beov), m.b);
    const double parede = 2.0 * m.h - 4.0 * m.t;
    double N = 0;
    switch (r.faixa) {
      case FaixaSobreposicao::Parcial:
        N = fyt * (parede * kParedePorOv * Ov + r.be[i] + r.beov[i]);
        break;
      case FaixaSobreposicao::Media:
        N = fyt * (parede + r.be[i] + r.beov[i]);
        break;
      case FaixaSobreposicao::Completa:
        N = fyt * (parede + m.b + r.beov[i]);
        break;
    }
    r.N[i] = static_cast<float>(FatorBracoCircular(m) * N);
  }
  return r;
}

}  // namespace pelvarn::tubular
