// Calculation faults: a zero that reaches a division ends the verification at the progress code
// then stored; a resistance or net section that the holes leave at zero is a failed check instead.

#include <gtest/gtest.h>

#include <string>

#include "connections/web_cleat/Calculo.h"
#include "platform/sys/CalcFault.h"
#include "tests/connections/web_cleat/Execucao.h"
#include "tests/connections/web_cleat/Exemplos.h"

namespace pelvarn::web_cleat {
namespace {

namespace calc = sys::calc;

struct Falha {
  bool ocorreu = false;
  calc::FaultKind tipo = calc::FaultKind::Other;
  int codigo = -1;
};

// Runs the route inside a calculation scope, as the verification driver does.
Falha Verificar(Calculo& calculo, const std::vector<Passo>& roteiro, teste::Execucao& execucao) {
  Falha falha;
  try {
    calc::Scope scope;
    teste::Executar(calculo, roteiro, execucao);
  } catch (const calc::Fault& f) {
    falha.ocorreu = true;
    falha.tipo = f.kind();
    falha.codigo = execucao.codigos.empty() ? -1 : execucao.codigos.back();
  }
  return falha;
}

// One bolt in one line: the polar moment of the group is 0 and the moment divides by it.
TEST(WebCleatFalhas, SingleBoltInOneLineEndsAtCodeSix) {
  DadosTflig3 d = teste::TalaW310();
  d.n = 1.0f;
  OpcoesTflig3 o;
  CalculoTflig3 c(d, o);
  teste::Execucao execucao;
  const Falha f = Verificar(c, RoteiroTflig3(o, d), execucao);
  ASSERT_TRUE(f.ocorreu);
  EXPECT_EQ(f.tipo, calc::FaultKind::DivisionByZero);
  EXPECT_EQ(f.codigo, 6);
  EXPECT_NE(calc::FaultMessage(f.tipo, 3, f.codigo).find("Código do erro 3-6"), std::string::npos);
  // What was written before the fault stays: the checks up to the support weld.
  EXPECT_TRUE(execucao.escritos.count(Etapa::SoldaApoio));
  EXPECT_FALSE(execucao.escritos.count(Etapa::ForcaParafusosTala));
}

TEST(WebCleatFalhas, SingleBoltInEachOfTwoLinesHasALever) {
  DadosTflig3 d = teste::TalaW310();
  d.n = 1.0f;
  d.ht = 6.0f;
  d.g = 6.0f;
  d.Lt = 14.5f;
  OpcoesTflig3 o;
  o.duasLinhas = true;
  CalculoTflig3 c(d, o);
  teste::Execucao execucao;
  EXPECT_FALSE(Verificar(c, RoteiroTflig3(o, d), execucao).ocorreu);
  EXPECT_TRUE(execucao.escritos.count(Etapa::BlocoAlmaViga));
}

TEST(WebCleatFalhas, SingleBoltPerAngleEndsAtCode31) {
  for (const FormaCantoneiras forma : {FormaCantoneiras::VigaPilar, FormaCantoneiras::VigaViga}) {
    DadosCantoneiras d = teste::CantoneirasW310();
    d.n = 1.0f;
    OpcoesCantoneiras o;
    o.forma = forma;
    o.excentricidade = false;  // M/S1 is computed all the same
    CalculoCantoneiras c(d, o);
    teste::Execucao execucao;
    const Falha f = Verificar(c, RoteiroCantoneiras(o, d), execucao);
    ASSERT_TRUE(f.ocorreu);
    EXPECT_EQ(f.tipo, calc::FaultKind::DivisionByZero);
    EXPECT_EQ(f.codigo, 31);
    EXPECT_TRUE(execucao.escritos.count(Etapa::Altura));
  }
}

// A bolt count that no int holds (a project file can say 10000000000): the sums over the bolts
// would count past the largest int and never end; the calculation ends as an overflow instead.
TEST(WebCleatFalhas, ABoltCountNoIntHoldsEndsAsAnOverflow) {
  const auto esperarOverflow = [](Calculo& calculo, const std::vector<Passo>& roteiro, float n) {
    teste::Execucao execucao;
    const Falha f = Verificar(calculo, roteiro, execucao);
    EXPECT_TRUE(f.ocorreu) << n;
    EXPECT_EQ(f.tipo, calc::FaultKind::Overflow) << n;
  };
  for (const float n : {10000000000.0f, 2147483648.0f}) {
    DadosTflig3 d = teste::TalaW310();
    d.n = n;
    for (const bool duasLinhas : {false, true}) {
      OpcoesTflig3 o;
      o.duasLinhas = duasLinhas;
      CalculoTflig3 c(d, o);
      esperarOverflow(c, RoteiroTflig3(o, d), n);
    }
    DadosCantoneiras dc = teste::CantoneirasW310();
    dc.n = n;
    for (const FormaCantoneiras forma : {FormaCantoneiras::VigaPilar, FormaCantoneiras::VigaViga}) {
      OpcoesCantoneiras o;
      o.forma = forma;
      CalculoCantoneiras c(dc, o);
      esperarOverflow(c, RoteiroCantoneiras(o, dc), n);
    }
  }
}

TEST(WebCleatFalhas, WeldGroupWithoutLengthEndsAtCode202) {
  // A gap larger than the cleat: 2·(Lt − e) + ht = 2·(1 − 13) + 24 = 0.
  DadosTflig3 d = teste::TalaW310();
  d.Lt = 1.0f;
  d.e = 13.0f;
  OpcoesTflig3 o;
  o.soldada = true;
  CalculoTflig3 c(d, o);
  teste::Execucao execucao;
  const Falha f = Verificar(c, RoteiroTflig3(o, d), execucao);
  ASSERT_TRUE(f.ocorreu);
  EXPECT_EQ(f.codigo, 202);
}

// A hole whose edge touches the plate's edge leaves a clear distance of zero: the bearing check
// fails and asks to review the holes; the verification goes on to its end.
TEST(WebCleatFalhas, NoClearDistanceIsAFailedCheckNotAFault) {
  DadosTflig3 d = teste::TalaW310();
  d.e2 = 1.075f;  // dh/2 with a 20 mm bolt
  OpcoesTflig3 o;
  CalculoTflig3 c(d, o);
  teste::Execucao execucao;
  ASSERT_FALSE(Verificar(c, RoteiroTflig3(o, d), execucao).ocorreu);
  const auto& borda = std::get<contato::Contato>(execucao.escritos.at(Etapa::ContatoBordaVerticalAlma));
  EXPECT_EQ(borda.lf, 0.0f);
  EXPECT_FALSE(borda.veredito.passa);
  EXPECT_TRUE(borda.veredito.reverFuracao);
  EXPECT_EQ(execucao.codigos.back(), 1701);  // the last check, the web's shear at the bolt line
}

TEST(WebCleatFalhas, HolesThatTakeTheWholeAngleAreFailedChecks) {
  // Two bolts of 19.05 mm (holes of 20.55 mm) with e2 = 10 mm and s = 20 mm: the angle is 40 mm
  // high, less than the 41.1 mm of its two holes.
  DadosCantoneiras d = teste::CantoneirasW310();
  d.n = 2.0f;
  d.e2 = 1.0f;
  d.s = 2.0f;
  OpcoesCantoneiras o;
  o.forma = FormaCantoneiras::VigaPilar;
  CalculoCantoneiras c(d, o);
  teste::Execucao execucao;
  ASSERT_FALSE(Verificar(c, RoteiroCantoneiras(o, d), execucao).ocorreu);
  const auto& p = c.Obter<secao::Propriedades>(Etapa::PropriedadesPlaca);
  EXPECT_LT(p.An, 0.0f);
  for (const Etapa e : {Etapa::SecaoLiquidaCortante, Etapa::SecaoLiquidaMomento}) {
    const Tensao& t = std::get<Tensao>(execucao.escritos.at(e));
    EXPECT_FALSE(t.S);
    EXPECT_FALSE(t.veredito.passa);
    EXPECT_TRUE(t.veredito.reverFuracao);
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
