// In-plane bending resistance of the braces: the three branches by β (the single-precision β
// against the double 0.85), the side walls governing ties, the effective width bounded by the
// brace's width, and the β refusals of each case as a table.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "connections/tubular/Flexao.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::tubular {
namespace {

constexpr float kGrau = std::numbers::pi_v<float> / 180.0f;

const Membro kBanzo{20, 20, 1, 3500, 0, true};

TEST(Flexao, RamosPorBeta) {
  // Chord face, brace 10 x 10 x 0.5, β 0.5, θ 45°, kn 1: h/b0 = 0.5;
  // M = 3500·1·20/2·[1 + 4·0.5/(√0.5·sin 45°) + 2·0.25/(sin²45°·0.5)] = 35000·7 = 245000 kgf·cm;
  // Ms = 0.5·3500·1·(5 + 10)² = 393750 kgf·cm.
  FlexaoMembro f =
      MomentoResistenteNoPlano(kBanzo, {10, 10, 0.5f, 3500, 0, true}, 0.5f, 45 * kGrau, 1.0f);
  EXPECT_EQ(f.ramo, RamoFlexao::FaceBanzo);
  teste::ExpectQuatroDigitos(f.M, 245000, "M face");
  teste::ExpectQuatroDigitos(f.Ms, 393750, "Ms");
  EXPECT_EQ(f.Mip, f.M);
  EXPECT_EQ(f.figura, 92);

  // Brace failure, brace 18 x 18 x 0.5, β 0.9: be = 10/20·3500·1/(3500·0.5)·18 = 18 cm = b;
  // Z = 18·18²/4·[1 − (17/18)²·(17/18)] = 229.75 cm³; M = 3500·229.75 = 804100 kgf·cm;
  // Ms = 1750·23² = 925800 kgf·cm.
  const Membro larga{18, 18, 0.5f, 3500, 0, true};
  f = MomentoResistenteNoPlano(kBanzo, larga, 0.9f, 45 * kGrau, 1.0f);
  EXPECT_EQ(f.ramo, RamoFlexao::FalhaDiagonal);
  teste::ExpectQuatroDigitos(f.be, 18, "be");
  EXPECT_FLOAT_EQ(f.Z, 229.75f);
  teste::ExpectQuatroDigitos(f.M, 804100, "M diagonal");
  teste::ExpectQuatroDigitos(f.Ms, 925800, "Ms");
  EXPECT_EQ(f.figura, 93);

  // A round brace of d 18, t 0.5 takes its own plastic modulus (18³ − 17³)/6 = 153.17 cm³ (the box
  // formula's 229.75 is 1.5 times it): M = 3500·153.17 = 536080 kgf·cm below Ms (804100 before).
  Membro redonda = larga;
  redonda.caixa = false;
  redonda.circular = true;
  f = MomentoResistenteNoPlano(kBanzo, redonda, 0.9f, 45 * kGrau, 1.0f);
  teste::ExpectQuatroDigitos(f.Z, 153.17, "Z circular");
  teste::ExpectQuatroDigitos(f.Mip, 536080, "Mip circular");

  // A thick chord would give be = 72 cm: bounded to b, M stays fy·Z.
  Membro banzoEspesso = kBanzo;
  banzoEspesso.t = 2;
  f = MomentoResistenteNoPlano(banzoEspesso, larga, 0.9f, 45 * kGrau, 1.0f);
  EXPECT_EQ(f.be, 18.0f);
  teste::ExpectQuatroDigitos(f.M, 804100, "M com be limitado");

  // 85/100 held in single precision is 0.85000002: brace failure. β exactly 1: brace failure.
  EXPECT_EQ(MomentoResistenteNoPlano(kBanzo, larga, 85.0f / 100.0f, 45 * kGrau, 1).ramo,
            RamoFlexao::FalhaDiagonal);
  EXPECT_EQ(MomentoResistenteNoPlano(kBanzo, larga, 1.0f, 45 * kGrau, 1).ramo,
            RamoFlexao::FalhaDiagonal);
  // β above 1: the side walls alone, Ms = 1750·(5 + 21)² = 1183000 kgf·cm.
  f = MomentoResistenteNoPlano(kBanzo, {21, 21, 0.5f, 3500, 0, true}, 1.05f, 45 * kGrau, 1);
  EXPECT_EQ(f.ramo, RamoFlexao::BetaAcimaDeUm);
  teste::ExpectQuatroDigitos(f.Mip, 1183000, "Mip paredes");
  EXPECT_EQ(f.figura, 94);
  // The side walls govern when smaller: a thick chord under a brace at 30°, β 0.8:
  // M = 3500·2²·20/2·[1 + 4·0.8/(√0.2·0.5) + 2·0.64/(0.25·0.2)] = 5.73e6 kgf·cm > Ms = 2.366e6.
  f = MomentoResistenteNoPlano({20, 20, 2, 3500, 0, true}, {16, 16, 0.5f, 3500, 0, true}, 0.8f,
                               30 * kGrau, 1);
  teste::ExpectQuatroDigitos(f.Ms, 2366000, "Ms");
  EXPECT_EQ(f.Mip, f.Ms);
  EXPECT_EQ(f.figura, 94);
}

No NoBase(TipoNo tipo) {
  No no;
  no.tipo = tipo;
  no.banzo = kBanzo;
  no.diagonal1 = {10, 10, 0.5f, 3500, -1000, true};
  no.diagonal2 = no.diagonal1;
  no.montante = no.diagonal1;
  no.theta1 = no.theta2 = 45 * kGrau;
  return no;
}

TEST(Flexao, RecusasDeBetaAcimaDeUm) {
  struct Caso_ {
    Caso caso;
    TipoNo tipo;
    int membro;  // the brace with β > 1
    std::string texto;
    bool marcaFalha, terminou;
    int calculados;  // braces whose block ran
  };
  const Caso_ casos[] = {
      {Caso::A, TipoNo::DiagonalDiagonalGap, 1, "Beta1 deve ser menor que 1.", false, true, 1},
      {Caso::A, TipoNo::DiagonalMontanteDiagonal, 3, "Beta3 deve ser menor que 1.", false, true, 3},
      {Caso::B, TipoNo::DiagonalDiagonalOverlap, 1, "Beta1 deve ser menor que 1.", true, false, 2},
      {Caso::C, TipoNo::DiagonalDiagonalGap, 2, "Beta2 deve ser menor que 1.", false, true, 2},
      {Caso::D, TipoNo::DiagonalDiagonalOverlap, 1, "Beta deve ser menor que 1.", true, true, 1},
  };
  for (const auto& c : casos) {
    const No no = NoBase(c.tipo);
    Validade v;
    v.beta1 = v.beta2 = v.beta3 = 0.5f;
    (c.membro == 1 ? v.beta1 : c.membro == 2 ? v.beta2 : v.beta3) = 1.05f;
    const Flexao f = VerificarFlexao(no, c.caso, v, TensaoBanzo{});
    ASSERT_NE(f.recusa, nullptr) << c.texto;
    EXPECT_EQ(f.recusa->texto, c.texto);
    EXPECT_EQ(f.recusa->marcaFalha, c.marcaFalha) << c.texto;
    EXPECT_EQ(f.terminou, c.terminou) << c.texto;
    int n = 0;
    for (bool b : f.calculado) n += b;
    EXPECT_EQ(n, c.calculados) << c.texto;
  }
}

TEST(Flexao, FatorDoBanzoNosCasosCaixa) {
  // Cases B, C, D form kn again from n, bounded to 1.0: n −0.3008, β 0.2 gives
  // 1.3 − 0.4·0.3008/0.2 = 0.6984; case A takes the set-up's factor.
  const No no = NoBase(TipoNo::DiagonalDiagonalGap);
  Validade v;
  v.beta1 = 0.2f;
  v.beta2 = 0.6f;
  TensaoBanzo t;
  t.n = -0.3008f;
  const Flexao c = VerificarFlexao(no, Caso::C, v, t);
  teste::ExpectQuatroDigitos(c.membros[1].kn, 0.6984, "kn1");
  EXPECT_EQ(c.membros[2].kn, 1.0f);
  const Flexao a = VerificarFlexao(no, Caso::A, v, t);
  EXPECT_EQ(a.membros[1].kn, 1.0f);
}

}  // namespace
}  // namespace pelvarn::tubular
