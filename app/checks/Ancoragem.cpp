#include "app/checks/Ancoragem.h"

#include <algorithm>
#include <cmath>

#include "app/core/Numeros.h"
#include "app/checks/Concreto.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

namespace calc = sys::calc;

bool FydPelaTracao(float fy, float fu) { return !(0.33 * fu < 0.4 * fy); }

float Fyd(float fy, float fu) {
  return FydPelaTracao(fy, fu) ? static_cast<float>(0.33 * fu) : static_cast<float>(0.4 * fy);
}

float Fctm(float fck) { return static_cast<float>(0.3 * calc::pow(0.1 * fck, kDoisTercos) * 10.0); }

float Fctd(float fctm) { return static_cast<float>(fctm * 0.7 * kUmSobre14); }

float Eta3(float phiMm) {
  if (!(phiMm > kDiametroEta3)) return 1.0f;
  return static_cast<float>((132.0 - phiMm) / 100.0);
}

float ComprimentoBasicoAncoragem(float phi, float fyd, float fbd) {
  if (fbd == 0.0f) return 0.0f;
  return static_cast<float>(static_cast<double>(phi) * fyd / (4.0 * fbd));
}

AncoragemNbr CalcularAncoragemNbr(float phi, float phiMm, float fck, float fy, float fu, bool boaAderencia) {
  AncoragemNbr a;
  a.fydPelaTracao = FydPelaTracao(fy, fu);
  a.fyd = Fyd(fy, fu);
  a.fctm = Fctm(fck);
  a.fctd = Fctd(a.fctm);
  a.eta1 = kEta1Lisa;
  a.eta2 = boaAderencia ? kEta2BoaAderencia : kEta2MaAderencia;
  a.eta3 = Eta3(phiMm);
  a.fbd = static_cast<float>(static_cast<double>(a.eta1) * a.eta2 * a.eta3 * a.fctd);
  a.lb = ComprimentoBasicoAncoragem(phi, a.fyd, a.fbd);
  return a;
}

float ComprimentoMinimoAisc(float phi) { return kDiametrosMinimos * phi; }

float AreaConeNecessaria(float T, float fck) {
  return static_cast<float>(T / (static_cast<double>(kResistenciaCone) * fck));
}

float ComprimentoConeIsolado(float Acone) { return static_cast<float>(calc::sqrt(Acone * kUmSobrePi)); }

float ComprimentoAdotado(float digitadoCm, float valorCm, float lmin, float lc) {
  if (Igual(digitadoCm, lmin, kToleranciaComprimento) || Igual(digitadoCm, lc, kToleranciaComprimento))
    return static_cast<float>(Maior(lmin, lc));
  return valorCm;
}

float AreaConesSobrepostos(float X, float L) {
  const double k = std::clamp(X / (2.0 * L), -1.0, 1.0);
  return static_cast<float>(static_cast<double>(L) * L * (kPi - calc::acos(k) + k * calc::sqrt(1.0 - k * k)));
}

float ResistenciaCone(float Aov, float fck) {
  return static_cast<float>(static_cast<double>(Aov) * kResistenciaCone * fck);
}

AncoragemAisc CalcularAncoragemAisc(float T, float phi, float fck, float X, float digitadoCm, float valorCm) {
  AncoragemAisc a;
  a.T = T;
  a.lmin = ComprimentoMinimoAisc(phi);
  a.isolado.Acone = AreaConeNecessaria(T, fck);
  a.isolado.lc = ComprimentoConeIsolado(a.isolado.Acone);
  a.X = X;
  a.L = ComprimentoAdotado(digitadoCm, valorCm, a.lmin, a.isolado.lc);
  a.sobreposto.Aov = AreaConesSobrepostos(X, a.L);
  a.sobreposto.Rcone = ResistenciaCone(a.sobreposto.Aov, fck);
  a.sobreposto.passa = !(a.sobreposto.Rcone < T);
  return a;
}

float ComprimentoAncoragemNbrMm(float phiMm, float fy, float fu, float fck, bool boaAderencia) {
  const float fyd = Fyd(fy, fu);
  const auto fctm = static_cast<float>(0.3 * calc::pow(static_cast<double>(fck), kDoisTercos));
  const float eta2 = boaAderencia ? kEta2BoaAderencia : kEta2MaAderencia;
  const auto fbd = static_cast<float>(static_cast<double>(kEta1Lisa) * eta2 * Eta3(phiMm) * Fctd(fctm));
  return ComprimentoBasicoAncoragem(phiMm, fyd, fbd);
}

float ComprimentoAncoragemAiscCm(float T, float phi, float fck) {
  const auto Ap = static_cast<float>(T / (static_cast<double>(kResistenciaCone) * fck));
  const auto L = static_cast<float>(calc::sqrt(std::fabs(Ap * kUmSobrePi)));
  return static_cast<float>(Maior(L, ComprimentoMinimoAisc(phi)));
}

float AreaChumbador(float phi) { return static_cast<float>(kPi * phi * phi * 0.25); }

float ResistenciaCorteChumbador(float Ach, float fu) { return static_cast<float>(0.4 * Ach * fu * kUmSobre135); }

float ResistenciaCorteChumbadorComprimido(float Ach, float fu) {
  return static_cast<float>(kFatorCorteBaseComprimida * Ach * fu);
}

float ResistenciaTracaoChumbador(float Ach, float fu) { return static_cast<float>(0.75 * Ach * fu * kUmSobre135); }

float LimiteTracaoChumbador(float Ach, float fy, float fu) {
  const auto escoamento = static_cast<float>(static_cast<double>(Ach) * fy * kUmSobre110);
  const auto ruptura = static_cast<float>(0.65 * Ach * fu * kUmSobre135);
  return static_cast<float>(Menor(escoamento, ruptura));
}

float TracaoReduzidaPeloCorte(float Ach, float fu, float Vo) {
  return static_cast<float>(static_cast<double>(Ach) * fu * kUmSobre135 - 1.9 * Vo);
}

TracaoChumbador VerificarTracaoChumbador(float Ach, float fu, float To) {
  TracaoChumbador t;
  t.FRdt = ResistenciaTracaoChumbador(Ach, fu);
  t.passa = !(t.FRdt < To);
  t.razao = To / t.FRdt;
  return t;
}

InteracaoChumbador VerificarInteracaoChumbador(float Ach, float fy, float fu, float Vo, float To) {
  InteracaoChumbador i;
  i.Rti = TracaoReduzidaPeloCorte(Ach, fu, Vo);
  i.soma = InteracaoTracaoCorteChumbador(Ach, fu, Vo, To);
  i.Rtlim = LimiteTracaoChumbador(Ach, fy, fu);
  i.To = To;
  i.passa = !(To > std::min(i.Rti, i.Rtlim)) && !(i.soma > 1.0f);
  return i;
}

float InteracaoTracaoCorteChumbador(float Ach, float fu, float Vo, float To) {
  // NBR 8800:2008, 6.3.3.4, with the anchor's own tension and shear resistances.
  // An anchor is a threaded rod, not a common bolt, its thread in the shear plane.
  namespace nbr8800 = checks::nbr8800;
  constexpr bool kRoscaNoPlano = true;
  constexpr bool kParafusoComum = false;
  return nbr8800::InteracaoTracaoCisalhamento(To, nbr8800::FtRd(Ach, fu), Vo,
                                              nbr8800::FvRd(Ach, fu, kRoscaNoPlano, kParafusoComum));
}

}  // namespace pelvarn::checks
