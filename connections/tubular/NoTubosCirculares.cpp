#include "connections/tubular/NoTubosCirculares.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/core/Numeros.h"
#include "connections/tubular/Abacos.h"
#include "connections/tubular/Eficiencia.h"
#include "connections/tubular/Espacamentos.h"
#include "connections/tubular/Soldas.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular::tubos_circulares {

namespace calc = sys::calc;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiSobre64 = 0.04908738521234052;
constexpr double kMeioPi = 1.5707963267948966;
constexpr double kAnguloMinimo = 0.5235987755982988;  // π/6
// The float radians of 90° lie just above the double π/2: the upper bound keeps a margin.
constexpr double kAnguloMaximo = kMeioPi + 0.01;
constexpr double kGrausParaRadianos = kPi / 180.0;
constexpr double kDiametroEspessuraMax = 50.0;
constexpr double kRazaoMin = 0.2, kRazaoMax = 1.0;
constexpr double kExcentricidadeMin = -0.55, kExcentricidadeMax = 0.25;
// Round chord, round braces (EN 1993-1-8:2005, Table 7.2): plastification, gap factor and bending.
constexpr double kFaceA = 1.8, kFaceB = 10.2;
constexpr double kKg1 = 0.024, kKgExpoente = 1.2, kKgG = 0.5, kKgC = 1.33, kGamaExpoente = 0.2;
constexpr double kMomento = 4.85;
constexpr double kBracosKT = 3.0;  // two diagonals and the montante

// The gap factor of a K node of round tubes, kg = γ^0.2·(1 + 0.024·γ^1.2/(1 + e^(0.5·g' − 1.33)))
// (EN 1993-1-8:2005, Table 7.2), g' = g/t0.
float FatorDoAfastamento(float gamma, float gLinha) {
  return static_cast<float>(calc::pow(double(gamma), kGamaExpoente) *
                            (1.0 + kKg1 * calc::pow(double(gamma), kKgExpoente) /
                                       (1.0 + calc::exp(kKgG * gLinha - kKgC))));
}
// Welds: base metal and weld metal.
constexpr double kNormal = 0.83, kParalela = 0.75, kSolda = 0.75;
constexpr double kUmSobre18 = 0.5555555555555556, kUmSobre165 = 0.6060606060606061;
// The gap ratios g/t0 of the gap charts.
constexpr float kG2 = 2.0f, kG6 = 6.0f, kG10 = 10.0f;

// The ratios of a brace to the chord and of its own wall.
struct Proporcao {
  int membro;
  int codigo;
  std::string_view razao, passa, abaixo, acima;  // d/d0 pictures
  std::string_view descricaoRazao;
  std::string_view parede, paredePassa, paredeFalha;  // d/t pictures
  std::string_view descricaoParede;
};
constexpr Proporcao kProporcoes[] = {
    {1, 9003, "tubos_04.bmp", "tubos_05.bmp", "tubos_06.bmp", "tubos_07.bmp",
     "Relação entre os diâmetros da diagonal e do banzo", "tubos_08.bmp", "tubos_09.bmp", "tubos_10.bmp",
     "Relação entre diâmetro e espessura da diagonal"},
    {2, 9006, "tubos_11.bmp", "tubos_12.bmp", "tubos_13.bmp", "tubos_14.bmp",
     "Relação entre os diâmetros da diagonal e do banzo", "tubos_15.bmp", "tubos_16.bmp", "tubos_17.bmp",
     "Relação entre diâmetro e espessura da diagonal"},
    {3, 9008, "tubos_18.bmp", "tubos_19.bmp", "tubos_20.bmp", "tubos_21.bmp",
     "Relação entre os diâmetros do montante e do banzo", "tubos_22.bmp", "tubos_23.bmp", "tubos_24.bmp",
     "Relação entre diâmetro e espessura do montante"},
};

// Ce at x = d1/d0, q = d0/t0: the overlap chart, or the gap charts by g' (between two charts
// their mean).
double LerCe(Tipo tipo, float gLinha, double x, double q, checks::ProgressoCalculo& p) {
  using namespace abacos;
  if (tipo == Tipo::Overlap) {
    p.Marcar(9038);
    return LeGraficoCircularOverlap(x, q);
  }
  if (!(gLinha > kG2)) {
    p.Marcar(9039);
    return LeGraficoCircularG2(x, q);
  }
  if (gLinha < kG6) {
    p.Marcar(9041);
    return (LeGraficoCircularG2(x, q) + LeGraficoCircularG6(x, q)) * 0.5;
  }
  if (gLinha == kG6) {
    p.Marcar(9040);
    return LeGraficoCircularG6(x, q);
  }
  if (gLinha < kG10) {
    p.Marcar(9043);
    return (LeGraficoCircularG6(x, q) + LeGraficoCircularG10(x, q)) * 0.5;
  }
  p.Marcar(gLinha == kG10 ? 9042 : 9044);
  return LeGraficoCircularG10(x, q);
}

}  // namespace

double ContornoNoBanzo(double d, double d0, double theta) {
  // The brace's wall at angle φ around its axis meets the chord's surface at the distance
  // s(φ) = (√(r0² − r² sin²φ) − r·cos φ·cos θ)/sin θ along the axis; the curve's element is
  // √(r² + s'(φ)²)·dφ, integrated by Simpson's rule over the whole turn.
  constexpr int kPassos = 360;  // even
  const double r = 0.5 * d, r0 = 0.5 * d0;
  const double sen = calc::sin(theta), cosTheta = calc::cos(theta);
  const double passo = 2.0 * kPi / kPassos;
  auto elemento = [&](double phi) {
    const double sp = std::sin(phi), cp = std::cos(phi);
    const double raiz = std::sqrt(std::max(r0 * r0 - r * r * sp * sp, 0.0));
    const double ds = (raiz > 0 ? -r * r * sp * cp / raiz : 0.0) + r * sp * cosTheta;
    return std::sqrt(r * r + ds * ds / (sen * sen));
  };
  double soma = elemento(0.0) + elemento(2.0 * kPi);
  for (int k = 1; k < kPassos; ++k) soma += (k % 2 ? 4.0 : 2.0) * elemento(k * passo);
  return soma * passo / 3.0;
}

SoldaCircular VerificarSoldaCircular(const Braco& b, bool perpendicular, float d0, float t0, float fw) {
  SoldaCircular s;
  const double sen = calc::sin(double(b.theta));
  // π·d/sin θ, never more than the weld there is around the brace's footprint on the chord: a
  // narrow brace at a low angle sits on a nearly flat face, an ellipse of axes d and d/sin θ.
  s.Ls = static_cast<float>(
      std::min(2.0 * kPi * (b.d / calc::cos(kMeioPi - b.theta)) * 0.5, ContornoNoBanzo(b.d, d0, b.theta)));
  s.T = static_cast<float>(std::fabs(perpendicular ? double(b.N) : b.N * sen));
  s.V = perpendicular ? 0.0f : static_cast<float>(std::fabs(b.N * calc::cos(double(b.theta))));
  s.Rn = static_cast<float>(kNormal * b.t * s.Ls * b.fu * kUmSobre18);
  s.normalPassou = s.Rn >= s.T;
  s.Rp = static_cast<float>(kParalela * b.t * s.Ls * b.fu * kUmSobre18);
  s.paralelaPassou = s.Rp >= s.V;
  s.tef = b.t < t0 ? b.t : t0;
  s.Rw = static_cast<float>(kSolda * s.tef * s.Ls * fw * kUmSobre165);
  s.soldaNormalPassou = !(s.Rn > s.Rw);
  s.soldaParalelaPassou = !(s.Rp > s.Rw);
  s.R = ResultanteNaSolda(s.T, s.V);
  return s;
}

Resultado VerificarTubosCirculares(const Entradas& e, checks::ProgressoCalculo& p) {
  Resultado r;
  const auto& b = e.bracos;
  p.Marcar(9001);
  const double d0t0 = double(e.d0) / e.t0;
  r.proporcoes.push_back(ItemValor(9001, "tubos_01.bmp", d0t0, "Relação entre diâmetro e espessura do banzo"));
  p.Marcar(9002);
  r.proporcoes.push_back(ItemLimite(9002, "tubos_02.bmp", !(d0t0 > kDiametroEspessuraMax)));
  for (const Proporcao& pr : kProporcoes) {
    const Braco& m = b[pr.membro];
    if (!m.ativo) continue;
    p.Marcar(pr.codigo);
    const double razao = double(m.d) / e.d0;
    r.proporcoes.push_back(ItemValor(pr.codigo, pr.razao, razao, pr.descricaoRazao));
    r.proporcoes.push_back(ItemFaixa(pr.codigo, razao, kRazaoMin, kRazaoMax, pr.passa, pr.abaixo, pr.acima));
    const double parede = double(m.d) / m.t;
    r.proporcoes.push_back(ItemValor(pr.codigo, pr.parede, parede, pr.descricaoParede));
    r.proporcoes.push_back(ItemLimite(pr.codigo, parede > kDiametroEspessuraMax ? pr.paredeFalha : pr.paredePassa,
                                  !(parede > kDiametroEspessuraMax)));
  }

  // Gaps: g1 beside diagonal 1; g2 only where the montante gives the node a second gap.
  // A gap at least the two walls it parts, g ≥ ti + tj (EN 1993-1-8:2005, Table 7.1): the diagonals' in
  // a gap node, each diagonal's and the montante's beside it.
  r.comAfastamentos = e.tipo == Tipo::Gap || e.tipo == Tipo::DiagonalMontanteDiagonal;
  if (r.comAfastamentos) {
    const bool montante = e.tipo == Tipo::DiagonalMontanteDiagonal;
    const double vizinha1 = montante ? b[3].t : b[2].t;
    const bool passa1 = e.g1 >= double(b[1].t) + vizinha1;
    const bool passa2 = e.g2 >= double(b[2].t) + b[3].t;
    r.afastamento1 = montante ? ItemLimite(9009, passa1 ? "tubos_25m.bmp" : "tubos_26m.bmp", passa1)
                              : ItemLimite(9009, passa1 ? "tubos_25.bmp" : "tubos_26.bmp", passa1);
    r.afastamento2 = ItemLimite(9009, passa2 ? "tubos_27.bmp" : "tubos_28.bmp", passa2);
  }

  p.Marcar(9010);
  if (e.tipo != Tipo::Overlap) {
    Excentricidade ex;
    if (e.tipo == Tipo::DiagonalDiagonal) {
      p.Marcar(9011);
      ex.e = static_cast<float>(calc::tan(double(b[1].theta)) * (b[1].d / calc::cos(kMeioPi - b[1].theta) + b[2].d) / 2.0 -
                                e.d0 * 0.5);
    } else {
      // The distance between the points where the diagonals' axes cross the chord face is
      // d1/(2·sin θ1) + d2/(2·sin θ2) + g1: the depth at which they meet follows from it.
      p.Marcar(9012);
      ex.e = tubular::VerificarExcentricidade(e.d0, b[1].d, b[2].d, b[1].theta, b[2].theta, e.g1).e;
    }
    ex.razao = static_cast<float>(double(ex.e) / e.d0);
    p.Marcar(9013);
    ex.limite = ItemFaixa(9013, ex.razao, kExcentricidadeMin, kExcentricidadeMax, "tubos_32.bmp", "tubos_34.bmp",
                      "tubos_33.bmp");
    r.excentricidade = ex;
  }
  if (e.teta1Habilitado) {
    p.Marcar(9015);
    r.angulos.push_back(
        ItemFaixa(9015, b[1].theta, kAnguloMinimo, kAnguloMaximo, "tubos_35.bmp", "tubos_37.bmp", "tubos_38.bmp"));
  }
  if (e.teta2Habilitado) {
    p.Marcar(9016);
    r.angulos.push_back(
        ItemFaixa(9016, b[2].theta, kAnguloMinimo, kAnguloMaximo, "tubos_36.bmp", "tubos_39.bmp", "tubos_40.bmp"));
  }

  p.Marcar(9019);
  const double d4 = calc::pow(double(e.d0), 4.0) - calc::pow(double(e.d0) - 2.0 * e.t0, 4.0);
  r.Wo = static_cast<float>(kPiSobre64 * d4 / (e.d0 * 0.5));
  p.Marcar(9020);
  r.sigma0p = static_cast<float>(double(e.N0p) / e.Ag0 + double(e.M0p) / r.Wo);
  p.Marcar(9021);
  r.n = static_cast<float>(double(r.sigma0p) / e.fy0);
  p.Marcar(9022);
  r.kn = diagonal_banzo::FatorKnCircular(r.n);
  p.Marcar(9023);
  r.gLinha = static_cast<float>(double(e.g1) / e.t0);
  r.gamma = static_cast<float>(double(e.d0) / (2.0 * e.t0));
  p.Marcar(9024);
  r.beta = static_cast<float>(double(b[1].d) / e.d0);
  p.Marcar(9025);
  r.kg = FatorDoAfastamento(r.gamma, r.gLinha);
  // With a montante each diagonal's K pair with it has its own gap: diagonal 1 with g1, diagonal 2
  // with g2 (EN 1993-1-8:2005, Table 7.2, KT joints); the montante, in both pairs, takes the smaller
  // factor (the wider gap). kg falls as the gap grows.
  const bool comMontante = e.tipo == Tipo::DiagonalMontanteDiagonal && b[3].ativo;
  if (comMontante) {
    r.gLinha2 = static_cast<float>(double(e.g2) / e.t0);
    r.kg2 = FatorDoAfastamento(r.gamma, r.gLinha2);
  }
  const float kgDoBraco[] = {0.0f, r.kg, comMontante ? r.kg2 : r.kg, comMontante ? std::min(r.kg, r.kg2) : r.kg};

  const double fyt2 = double(e.fy0) * e.t0 * e.t0;
  const double gama = calc::sqrt(double(r.gamma));
  constexpr int kCodigosN[] = {0, 9026, 9027, 9028};
  constexpr int kCodigosNv[] = {0, 9029, 9030, 9031};
  constexpr int kCodigosM[] = {0, 9032, 9033, 9034};
  constexpr int kCodigosR[] = {0, 9035, 9036, 9037};
  // The two diagonals of a K node load one chord face: its resistance is written with the compressed
  // diagonal's diameter, the other diagonal's as N1·sin θ1/sin θ2 (EN 1993-1-8:2005, Table 7.2). Each
  // diagonal keeps the smaller of that and its own diameter's value.
  const bool umaComprimida = b[1].ativo && b[2].ativo && ((b[1].N < 0) != (b[2].N < 0));
  const float dComprimida = b[1].N < 0 ? b[1].d : b[2].d;
  // With a montante each diagonal and the montante form a K node whose face is written with the mean
  // diameter of the three braces, βm = (d1 + d2 + d3)/(3·d0) (EN 1993-1-8:2005, Table 7.2, KT joints):
  // each diagonal keeps the smaller of that and its own value, the montante its own.
  const bool kt = comMontante;
  const double betaMedio = (double(b[1].d) + b[2].d + b[3].d) / (kBracosKT * e.d0);
  for (int i = 1; i <= 3; ++i) {
    const Braco& m = b[i];
    if (!m.ativo) continue;
    // The montante stands at 90° to the chord: no angle term.
    const double sen = i == 3 ? 1.0 : calc::sin(double(m.theta));
    const double betaI = double(m.d) / e.d0;
    const double betaFace = i < 3 && umaComprimida ? std::min(double(m.d), double(dComprimida)) / e.d0 : betaI;
    p.Marcar(kCodigosN[i]);
    r.NRd[i] = static_cast<float>((kFaceA + kFaceB * (kt && i < 3 ? std::min(betaFace, betaMedio) : betaFace)) * fyt2 *
                                  kgDoBraco[i] * r.kn.kn / sen);
    p.Marcar(kCodigosNv[i]);
    r.Nv[i] = static_cast<float>(double(e.fy0) / std::numbers::sqrt3 * e.t0 * kPi * m.d * (1.0 + sen) / (2.0 * sen * sen));
    p.Marcar(kCodigosM[i]);
    r.Mip[i] = static_cast<float>(kMomento * fyt2 * gama * betaI * m.d * r.kn.kn / sen);
  }
  // In the KT node a diagonal's axial term takes the force of its pair with the montante on the chord face.
  for (int i = 1; i <= 3; ++i) {
    const Braco& m = b[i];
    if (!m.ativo) continue;
    p.Marcar(kCodigosR[i]);
    const double razaoM = std::fabs(double(m.M)) / r.Mip[i];
    const double N = kt && i < 3 ? ForcaNaFaceKT(m.N, m.theta, b[3].N, static_cast<float>(kMeioPi))
                                 : std::fabs(double(m.N));
    r.r[i] = static_cast<float>(razaoM * razaoM + N / r.NRd[i]);
  }

  const double Ce = LerCe(e.tipo, r.gLinha, double(b[1].d) / e.d0, d0t0, p);
  constexpr int kCodigosEf[] = {0, 9045, 9046, 9047};
  for (int i = 1; i <= 3; ++i) {
    const Braco& m = b[i];
    if (!m.ativo) continue;
    p.Marcar(kCodigosEf[i]);
    const double sen = i == 3 ? 1.0 : calc::sin(double(m.theta));
    r.ef[i] = static_cast<float>(Ce * r.kn.kn * e.fy0 * e.t0 / (sen * m.fy * m.t));
  }
  r.eficiencia.Ce = static_cast<float>(Ce);
  r.eficiencia.foraDoAbaco = !(r.eficiencia.Ce > 0);
  for (int i = 1; i <= 3; ++i) {
    const Braco& m = b[i];
    if (m.ativo && !r.eficiencia.foraDoAbaco) r.forcaEficiencia[i] = VerificarForcaEficiencia(m.N, r.ef[i], m.A, m.fy);
  }

  constexpr int kCodigosSolda[] = {0, 9048, 9053, 9059};
  for (int i = 1; i <= 3; ++i) {
    const Braco& m = b[i];
    if (!m.ativo) continue;
    p.Marcar(kCodigosSolda[i]);
    const bool perpendicular = i == 3 || (i == 2 && IgualMilesimo(m.theta, kMeioPi));
    r.soldas[i] = VerificarSoldaCircular(m, perpendicular, e.d0, e.t0, e.fw);
  }
  p.Marcar(9065);
  return r;
}

}  // namespace pelvarn::tubular::tubos_circulares
