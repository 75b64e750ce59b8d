#include "connections/tubular/NoDiagonalBanzo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/checks/ForcasLocalizadas.h"
#include "app/core/Numeros.h"
#include "connections/tubular/Abacos.h"
#include "connections/tubular/Resistencia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular::diagonal_banzo {

namespace calc = sys::calc;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiSobre64 = 0.04908738521234052;
constexpr double kAnguloMinimo = 0.5235987755982988;  // π/6
// A diagonal at 90° to the chord is within the range: the float radians of 90° lie just above
// the double π/2, so the upper bound keeps a margin.
constexpr double kAnguloMaximo = 1.5707963267948966 + 0.01;
constexpr double kUmSobre112 = 0.8928571428571428;  // Wo = W/1.12

// Case A limits.
constexpr double kDiametroEspessuraMax = 50.0;
constexpr double kRazaoDiametrosMin = 0.2, kRazaoDiametrosMax = 1.0;
// Round chord and round diagonal (EN 1993-1-8:2005, Table 7.2).
constexpr double kFaceA = 2.8, kFaceBeta = 14.2;
constexpr double kMomentoA = 4.85;
constexpr double kExpoenteGamaN = 0.2, kExpoenteGamaM = 0.5;
// Box nodes.
constexpr float kBetaMin = 0.25f;
constexpr double kBetaFace = 0.85;
constexpr double kParedeMax = 35.0;
constexpr double kFatorParedeComprimida = 1.25;
constexpr double kBanzoParedeMin = 10.0;
constexpr double kProporcaoMin = 0.5, kProporcaoMax = 2.0;
constexpr double kLarguraEfetiva = 10.0;
constexpr double kLateral = 5.0;
constexpr float kBetaForaC = 1.001f;
// The chord stress factor of a round chord.
constexpr double kKnN = 0.3;

double Sen(float theta) { return calc::sin(double(theta)); }

// A round diagonal on a box chord bears with π/4 of a square one of side d, in every mode but the
// chord's shear (EN 1993-1-8:2005, Tables 7.10 and 7.11, circular braces); a round chord (case A) takes
// its own rules.
double FatorDiagonal(const Entradas& e) {
  constexpr double kPiSobre4 = 0.7853981633974483;
  return e.banzoCaixa && !e.diagonalCaixa ? kPiSobre4 : 1.0;
}

// kn of the chord's stress: the form's 1 + 0.3·n − 0.3·n², never above a box chord's own
// 1.3 + 0.4·n/β (at most 1.0; EN 1993-1-8:2005, Table 7.11), which a compressed box under a narrow
// diagonal takes lower.
Kn FatorKnDoBanzo(const Entradas& e, float n, float beta) {
  Kn k = FatorKnCircular(n);
  if (!e.banzoCaixa) return k;
  const FatorKn caixa = FatorTensaoBanzo(n, beta);
  if (caixa.kn < k.kn) k = {caixa.kn, caixa.passou};
  return k;
}

// The limit of a wall's slenderness, b/t or h/t, by the sign of the force.
double LimiteParede(const Entradas& e) {
  return e.N1 >= 0 ? kParedeMax : kFatorParedeComprimida * calc::sqrt(double(e.E) / e.fy1);
}

// The chord's plastic modulus W and its elastic modulus (ModuloElasticoBanzo).
float ModuloBanzo(const Entradas& e, float& W) {
  W = e.banzoCaixa ? ModuloPlasticoCaixa(e.h0, e.b0, e.t0) : ModuloPlasticoCircular(e.h0, e.t0);
  return ModuloElasticoBanzo(e.banzoCaixa, e.h0, e.b0, e.t0);
}

float ModuloDiagonal(const Entradas& e) {
  return e.diagonalCaixa ? ModuloPlasticoCaixa(e.h1, e.b1, e.t1) : ModuloPlasticoCircular(e.h1, e.t1);
}

// beff of the brace at the chord face, at most the brace's width.
float LarguraEfetiva(const Entradas& e) {
  const double beff = kLarguraEfetiva / (double(e.b0) / e.t0) * (double(e.fy0) * e.t0) / (double(e.fy1) * e.t1) * e.b1;
  return std::min(e.b1, static_cast<float>(beff));
}

// be,p of punching shear, at most the brace's width.
float LarguraPuncao(const Entradas& e) {
  return std::min(e.b1, static_cast<float>(kLarguraEfetiva / (double(e.b0) / e.t0) * e.b1));
}

float CortePuncao(const Entradas& e, float bep) {
  const double s = Sen(e.theta1);
  return static_cast<float>(FatorDiagonal(e) * e.fy0 * e.t0 / (std::numbers::sqrt3 * s) *
                            (2.0 * e.h1 / s + e.b1 + bep));
}

// In-plane moment resistance of the side walls and the governing one of face and side walls.
void MomentoGovernante(const Entradas& e, float Mface, bool larguraEfetiva, float& Mside, float& Mip,
                       MomentoGoverna& governa) {
  Mside = static_cast<float>(0.5 * e.fy0 * e.t0 * calc::pow(double(e.h1) + kLateral * e.t0, 2.0));
  if (Mface >= Mside) {
    Mip = Mside;
    governa = MomentoGoverna::Lateral;
  } else {
    Mip = Mface;
    governa = larguraEfetiva ? MomentoGoverna::LarguraEfetiva : MomentoGoverna::Face;
  }
}

// Mface of the brace with an effective width (0.85 < β).
float MomentoLarguraEfetiva(const Entradas& e, float Z1, float beff) {
  return static_cast<float>(e.fy1 * (Z1 - (1.0 - double(beff) / e.b1) * e.b1 * e.t1 * (double(e.h1) - e.t1)));
}

// Ce of a box node: the tension chart for a tensioned diagonal, else the compression chart.
double CeDaDiagonal(float N1, double x, double q) {
  return N1 > 0 ? abacos::LeGraficoTracao(x, q) : abacos::LeGraficoCompressao(x, q);
}

// Interaction of the magnitudes: a compressed brace is checked like a tensioned one.
float Interacao(float N, float NRd, float M, float MRd) {
  return static_cast<float>(std::fabs(double(N)) / NRd + std::fabs(double(M)) / MRd);
}

}  // namespace

float ModuloPlasticoCaixa(float h, float b, float t) {
  return static_cast<float>((1.0 - calc::pow(1.0 - 2.0 * t / h, 2.0) * (1.0 - 2.0 * t / b)) * b * h * h / 4.0);
}

float ModuloPlasticoCircular(float h, float t) {
  return static_cast<float>((1.0 - calc::pow(1.0 - 2.0 * t / h, 3.0)) * h * h * h / 6.0);
}

float ModuloElasticoCaixa(float h, float b, float t) {
  const double hi = double(h) - 2.0 * t, bi = double(b) - 2.0 * t;
  return static_cast<float>((double(b) * h * h * h - bi * hi * hi * hi) / (6.0 * h));
}

float ModuloElasticoCircular(float d, float t) {
  const double di = double(d) - 2.0 * t;
  return static_cast<float>(kPi * (double(d) * d * d * d - di * di * di * di) / (32.0 * d));
}

float ModuloElasticoBanzo(bool caixa, float h, float b, float t) {
  if (!caixa) return ModuloElasticoCircular(h, t);
  return std::min(static_cast<float>(ModuloPlasticoCaixa(h, b, t) * kUmSobre112), ModuloElasticoCaixa(h, b, t));
}

Kn FatorKnCircular(float n) {
  Kn k;
  if (n < 0) k.kn = static_cast<float>(1.0 + kKnN * n - kKnN * double(n) * n);
  k.passou = k.kn > 0;
  return k;
}

Eficiencia VerificarEficiencia(const Entradas& e, double Ce, float kn) {
  Eficiencia r;
  r.Ce = static_cast<float>(Ce);
  r.ef = static_cast<float>(double(e.fy0) * e.t0 * kn * r.Ce / (Sen(e.theta1) * e.fy1 * e.t1));
  r.foraDoAbaco = !(r.Ce > 0);
  if (r.foraDoAbaco) {
    r.passou = false;
    return r;
  }
  r.forca = VerificarForcaEficiencia(e.N1, r.ef, e.A1, e.fy1);
  r.passou = r.forca.Passou();
  return r;
}

CasoA VerificarCasoA(const Entradas& e, bool diagonalHabilitada, checks::ProgressoCalculo& p) {
  CasoA a;
  auto& it = a.espacamentos;
  p.Marcar(5001);
  const double h0t0 = double(e.h0) / e.t0;
  it.push_back(ItemValor(5001, "tubos_01.bmp", h0t0, "Relação entre diâmetro e espessura do banzo"));
  p.Marcar(5002);
  it.push_back(ItemLimite(5002, "tubos_02.bmp", !(h0t0 > kDiametroEspessuraMax)));
  const double h1h0 = double(e.h1) / e.h0;
  it.push_back(ItemValor(5002, "tubos_04.bmp", h1h0, "Relação entre os diâmetros da diagonal e do banzo"));
  p.Marcar(5003);
  it.push_back(ItemFaixa(5003, h1h0, kRazaoDiametrosMin, kRazaoDiametrosMax, "tubos_05.bmp", "tubos_06.bmp", "tubos_07.bmp"));
  const double h1t1 = double(e.h1) / e.t1;
  it.push_back(ItemValor(5003, "tubos_08.bmp", h1t1, "Relação entre diâmetro e espessura da diagonal"));
  p.Marcar(5005);
  it.push_back(ItemMaximo(5005, h1t1, kDiametroEspessuraMax, "tubos_09.bmp", "tubos_10.bmp"));
  p.Marcar(5006);
  it.push_back(ItemFaixa(5006, e.theta1, kAnguloMinimo, kAnguloMaximo, "tubos_35.bmp", "tubos_37.bmp", "tubos_38.bmp"));

  p.Marcar(5007);
  const float theta1 = diagonalHabilitada ? e.theta1 : 0.0f;
  p.Marcar(5008);
  const double d4 = calc::pow(double(e.h0), 4.0) - calc::pow(double(e.h0) - 2.0 * e.t0, 4.0);
  a.Wo = static_cast<float>(kPiSobre64 * d4 / (0.5 * e.h0));
  a.sigma0p = static_cast<float>(double(e.N0p) / e.Ag0 + double(e.M0p) / a.Wo);
  a.gamma = static_cast<float>(double(e.h0) / (2.0 * e.t0));
  p.Marcar(5009);
  a.n = static_cast<float>(double(a.sigma0p) / e.fy0);
  a.kn = FatorKnCircular(a.n);
  p.Marcar(5010);
  a.beta = static_cast<float>(double(e.h1) / e.h0);

  p.Marcar(5011);
  const double s = calc::sin(double(theta1));
  a.N1Rd = static_cast<float>(calc::pow(double(a.gamma), kExpoenteGamaN) * e.fy0 * e.t0 * e.t0 / s *
                              (kFaceA + kFaceBeta * a.beta * a.beta) * a.kn.kn);
  p.Marcar(5012);
  a.Nv = static_cast<float>(double(e.fy0) / std::numbers::sqrt3 * e.t0 * kPi * e.h1 * (1.0 + s) / (2.0 * s * s));
  p.Marcar(5013);
  a.Mip = static_cast<float>(kMomentoA * e.fy0 * e.t0 * e.t0 * calc::pow(double(a.gamma), kExpoenteGamaM) * a.beta *
                             e.h1 * a.kn.kn / s);
  p.Marcar(5014);
  const double m = std::fabs(double(e.M1)) / a.Mip;
  a.r = static_cast<float>(m * m + std::fabs(double(e.N1)) / a.N1Rd);
  p.Marcar(5015);
  const double Ce = abacos::LeGrafico4(a.beta, h0t0);
  p.Marcar(5016);
  a.eficiencia = VerificarEficiencia(e, Ce, a.kn.kn);
  return a;
}

CasoB VerificarCasoB(const Entradas& e, checks::ProgressoCalculo& p) {
  CasoB b;
  auto& it = b.espacamentos;
  p.Marcar(6001);
  const float beta = static_cast<float>(double(e.b1) / e.b0);
  it.push_back(ItemValor(6001, "tubos_45A.bmp", beta));
  it.push_back(ItemFaixa(6001, beta, kBetaMin, kBetaFace, "tubNOVA_04.bmp", "tubNOVA_05.bmp", "tubNOVA_06.bmp"));
  p.Marcar(6002);
  const bool tracionada = e.N1 >= 0;
  it.push_back(ItemMaximo(6002, double(e.b1) / e.t1, LimiteParede(e), tracionada ? "tubNOVA_09.bmp" : "tubNOVA_07.bmp",
                      tracionada ? "tubNOVA_10.bmp" : "tubNOVA_08.bmp"));
  p.Marcar(6003);
  it.push_back(ItemFaixa(6003, double(e.b0) / e.t0, kBanzoParedeMin, kParedeMax, "tubNOVA_11.bmp", "tubNOVA_12.bmp",
                     "tubNOVA_13.bmp"));

  p.Marcar(6006);
  b.Wo = ModuloBanzo(e, b.W);
  p.Marcar(6007);
  b.sigma0p = static_cast<float>(double(e.N0p) / e.Ag0 + double(e.M0p) / b.Wo);
  p.Marcar(6008);
  b.n = static_cast<float>(double(b.sigma0p) / e.fy0);
  p.Marcar(6009);
  b.beta = e.diagonalCaixa ? beta : static_cast<float>(double(e.h1) / e.h0);
  b.kn = FatorKnDoBanzo(e, b.n, b.beta);
  b.foraDoCampo = b.beta >= 1.0f;
  if (b.foraDoCampo) return b;

  p.Marcar(6010);
  const double s = Sen(e.theta1);
  const double raiz = calc::sqrt(1.0 - b.beta);
  // kn of the chord's stress takes the whole face resistance (EN 1993-1-8:2005, Table 7.11):
  // kn·fy0·t0²/((1 − β)·sin θ)·(2β/sin θ + 4·√(1 − β)), ×π/4 for a round diagonal.
  b.N1Rd = static_cast<float>(FatorDiagonal(e) * b.kn.kn * e.fy0 * e.t0 * e.t0 / (s * (1.0 - b.beta)) *
                              (2.0 * b.beta / s + 4.0 * raiz));
  p.Marcar(6011);
  b.bep = LarguraPuncao(e);
  b.Nv = CortePuncao(e, b.bep);
  b.Z1 = ModuloDiagonal(e);
  const bool face = b.beta <= kBetaFace;
  if (face) {
    p.Marcar(6014);
    const double r = double(e.h1) / e.b0;
    b.Mface = static_cast<float>(0.5 * e.fy0 * e.t0 * e.t0 * e.b0 * b.kn.kn *
                                 (2.0 * r * r / (s * s * (1.0 - b.beta)) + 4.0 * r / (raiz * s) + 1.0));
  } else {
    p.Marcar(6015);
    b.beff = LarguraEfetiva(e);
    b.Mface = MomentoLarguraEfetiva(e, b.Z1, b.beff);
  }
  p.Marcar(6016);
  MomentoGovernante(e, b.Mface, !face, b.Mside, b.Mip, b.governa);
  p.Marcar(6017);
  const double Ce = CeDaDiagonal(e.N1, double(e.h1) / e.h0, double(e.h0) / e.t0);
  p.Marcar(6018);
  b.eficiencia = VerificarEficiencia(e, Ce, b.kn.kn);
  p.Marcar(6019);
  b.r = Interacao(e.N1, b.N1Rd, e.M1, b.Mip);
  p.Marcar(6020);
  return b;
}

CasoC VerificarCasoC(const Entradas& e, checks::ProgressoCalculo& p) {
  CasoC c;
  auto& it = c.espacamentos;
  p.Marcar(7001);
  const float beta = static_cast<float>(double(e.b1) / e.b0);
  c.eta = static_cast<float>(double(e.h1) / e.b0);
  it.push_back(ItemValor(7001, "tubos_45A.bmp", beta));
  it.push_back(ItemMinimo(7001, beta, kBetaMin, "tubNOVA_22.bmp", "tubNOVA_23.bmp"));
  it.push_back(ItemValor(7001, "tubNOVA_24.bmp", c.eta));
  it.push_back(ItemMinimo(7001, c.eta, kBetaMin, "tubNOVA_25.bmp", "tubNOVA_26.bmp"));

  p.Marcar(7002);
  const double limite = LimiteParede(e);
  const double b1t1 = double(e.b1) / e.t1, h1t1 = double(e.h1) / e.t1;
  if (e.N1 >= 0) {
    p.Marcar(7004);
    it.push_back(ItemMaximo(7004, b1t1, limite, "tubNOVA_09.bmp", "tubNOVA_10.bmp"));
    p.Marcar(7005);
    it.push_back(ItemMaximo(7005, h1t1, limite, "tubNOVA_29.bmp", "tubNOVA_30.bmp"));
  } else {
    it.push_back(ItemMaximo(7002, b1t1, limite, "tubNOVA_07.bmp", "tubNOVA_08.bmp"));
    p.Marcar(7003);
    it.push_back(ItemMaximo(7003, h1t1, limite, "tubNOVA_27.bmp", "tubNOVA_28.bmp"));
  }
  p.Marcar(7006);
  it.push_back(ItemFaixa(7006, double(e.h0) / e.b0, kProporcaoMin, kProporcaoMax, "tubNOVA_31.bmp", "tubNOVA_33.bmp",
                     "tubNOVA_32.bmp"));
  p.Marcar(7008);
  it.push_back(ItemFaixa(7008, double(e.h1) / e.b1, kProporcaoMin, kProporcaoMax, "tubNOVA_34.bmp", "tubNOVA_36.bmp",
                     "tubNOVA_35.bmp"));
  p.Marcar(7009);
  it.push_back(ItemMaximo(7009, double(e.b0) / e.t0, kParedeMax, "tubNOVA_37.bmp", "tubNOVA_38.bmp"));
  p.Marcar(7010);
  it.push_back(ItemMaximo(7010, double(e.h0) / e.t0, kParedeMax, "tubNOVA_39.bmp", "tubNOVA_40.bmp"));

  p.Marcar(7012);
  c.Wo = ModuloBanzo(e, c.W);
  p.Marcar(7013);
  c.sigma0p = static_cast<float>(double(e.N0p) / e.Ag0 + double(e.M0p) / c.Wo);
  p.Marcar(7014);
  c.n = static_cast<float>(double(c.sigma0p) / e.fy0);

  p.Marcar(7015);
  c.beta = e.diagonalCaixa ? beta : c.eta;
  c.kn = FatorKnDoBanzo(e, c.n, c.beta);
  const double s = Sen(e.theta1);
  // Chord face at a width ratio β with its kn, and the side walls (β = 1).
  // kn takes the whole face resistance (EN 1993-1-8:2005, Table 7.11), ×π/4 for a round diagonal.
  auto face = [&](double b, float kn) {
    return static_cast<float>(FatorDiagonal(e) * kn * e.fy0 * e.t0 * e.t0 / ((1.0 - b) * s) *
                              (2.0 * c.eta / s + 4.0 * calc::sqrt(1.0 - b)));
  };
  if (c.beta <= kBetaFace) {
    p.Marcar(7016);
    c.ramo = RamoAxial::Face;
    c.N1Rd = face(c.beta, c.kn.kn);
  } else if (IgualMilesimo(c.beta, 1.0)) {
    p.Marcar(7017);
    c.ramo = RamoAxial::Lateral;
    c.lateral = VerificarParedeLateral(e, c.n);
    c.N1Rd = c.lateral.N;
  } else if (c.beta < 1.0f) {
    p.Marcar(7018);
    // Between β = 0.85 and 1.0 the resistance runs straight from the face value at 0.85 (its kn
    // at 0.85) to the side walls' value at 1.0 (EN 1993-1-8:2005, Table 7.11).
    c.Nface085 = face(kBetaFace, FatorKnDoBanzo(e, c.n, static_cast<float>(kBetaFace)).kn);
    c.lateral = VerificarParedeLateral(e, c.n);
    const float Nface = c.Nface085;
    const float Nside = c.lateral.N;
    constexpr float kX1 = 0.85f, kX2 = 1.0f;
    c.N1Rd = Nface + (Nside - Nface) / (kX2 - kX1) * (c.beta - kX1);
    p.Marcar(7019);
    c.beffAxial = LarguraEfetiva(e);
    const float Nd = static_cast<float>(FatorDiagonal(e) * e.fy1 * e.t1 * (2.0 * e.h1 - 4.0 * e.t1 + 2.0 * c.beffAxial));
    if (Nd >= c.N1Rd) {
      c.ramo = RamoAxial::Interpolado;
    } else {
      c.ramo = RamoAxial::LarguraEfetiva;
      c.N1Rd = Nd;
    }
  }
  c.foraDoCampo = c.beta > kBetaForaC;
  if (c.foraDoCampo) return c;

  p.Marcar(7020);
  c.bep = LarguraPuncao(e);
  p.Marcar(7021);
  c.Nv = CortePuncao(e, c.bep);
  p.Marcar(7022);
  c.nLinha = static_cast<float>(double(e.N0p) / (double(e.Ag0) * e.fy0) + double(e.M0p) / (double(c.Wo) * e.fy0));
  const FatorKn k = FatorTensaoBanzo(c.nLinha, c.beta);
  c.knFlexao = {k.kn, k.passou};
  c.Z1 = ModuloDiagonal(e);
  const bool pelaFace = c.beta <= kBetaFace;
  if (pelaFace) {
    p.Marcar(7023);
    c.Mface = static_cast<float>(c.knFlexao.kn * 0.5 * e.fy0 * e.t0 * e.t0 * e.b0 *
                                 (2.0 * c.eta * c.eta / (s * s * (1.0 - c.beta)) +
                                  4.0 * c.eta / (calc::sqrt(1.0 - c.beta) * s) + 1.0));
  } else {
    p.Marcar(7024);
    c.beff = LarguraEfetiva(e);
    c.Mface = MomentoLarguraEfetiva(e, c.Z1, c.beff);
  }
  p.Marcar(7025);
  MomentoGovernante(e, c.Mface, !pelaFace, c.Mside, c.Mip, c.governa);
  p.Marcar(7026);
  const double Ce = CeDaDiagonal(e.N1, c.beta, double(e.b0) / e.t0);
  p.Marcar(7027);
  c.eficiencia = VerificarEficiencia(e, Ce, c.knFlexao.kn);
  p.Marcar(7028);
  c.r = Interacao(e.N1, c.N1Rd, e.M1, c.Mip);
  p.Marcar(7029);
  return c;
}

ParedeLateral VerificarParedeLateral(const Entradas& e, float n) {
  constexpr double kEsbeltezParede = 3.46;
  constexpr double kParedesNaEsbeltez = 2.0;
  constexpr float kBetaLateral = 1.0f;
  ParedeLateral r;
  const double s = Sen(e.theta1);
  r.kn = FatorKnDoBanzo(e, n, kBetaLateral);
  r.fb = e.fy0;
  if (e.N1 < 0) {
    // λ = 3.46·(h0/t0 − 2)·√(1/sin θ1)/(π·√(E/fy0)), fb = χ·fy0
    r.lambda = static_cast<float>(kEsbeltezParede * (double(e.h0) / e.t0 - kParedesNaEsbeltez) *
                                  calc::sqrt(1.0 / s) / (kPi * calc::sqrt(double(e.E) / e.fy0)));
    r.chi = static_cast<float>(checks::forcas::FatorChi(r.lambda));
    r.fb = static_cast<float>(double(r.chi) * e.fy0);
  }
  // N = kn·fb·t0/sin θ1·(2·h1/sin θ1 + 10·t0)
  r.N = static_cast<float>(FatorDiagonal(e) * r.kn.kn * r.fb * e.t0 / s * (2.0 * e.h1 / s + 10.0 * e.t0));
  return r;
}

SoldaMembro VerificarSoldaDiagonal(const Entradas& e, checks::ProgressoCalculo& p) {
  p.Marcar(5501);
  Membro diagonal;
  diagonal.h = e.h1;
  diagonal.b = e.b1;
  diagonal.t = e.t1;
  diagonal.fy = e.fy1;
  diagonal.NSd = e.N1;
  diagonal.caixa = e.diagonalCaixa;
  SoldaMembro s = VerificarSoldaMembro(diagonal, e.theta1, false, e.fu1, e.t0, e.fw);
  s.membro = 1;
  return s;
}

}  // namespace pelvarn::tubular::diagonal_banzo
