#include "app/checks/ElementosLigacaoNbr8800.h"

#include <algorithm>
#include <iterator>

#include "platform/sys/CalcMath.h"

namespace pelvarn::checks::nbr8800 {

ColapsoRasgamento FrRd(float Agv, float Anv, float Ant, float Cts, float fy, float fu) {
  ColapsoRasgamento c;
  // NBR 8800:2008, 6.5.6: (0.6·fu·Anv + Cts·fu·Ant)/γa2 ≤ (0.6·fy·Agv + Cts·fu·Ant)/γa2
  c.ruptura = (kRazaoCisalhamentoTracao * fu * Anv + Cts * fu * Ant) * kUmSobreGamaA2;
  c.limite = (kRazaoCisalhamentoTracao * fy * Agv + Cts * fu * Ant) * kUmSobreGamaA2;
  c.FrRd = c.ruptura <= c.limite ? c.ruptura : c.limite;
  return c;
}

float FwRdMetalSolda(float Aw, float fw) {
  // NBR 8800:2008, 6.2.5, Tabela 8: 0.6·Aw·fw/γw2
  return kRazaoCisalhamentoTracao * Aw * fw * kUmSobreGamaW2;
}

float FwRdMetalBase(float AMB, float fy) {
  // NBR 8800:2008, 6.2.5, Tabela 8: 0.6·AMB·fy/γa1
  return kRazaoCisalhamentoTracao * AMB * fy * kUmSobreGamaA1;
}

SoldaFilete FwRd(float Aw, float fw, const MetalBase& parte1, const MetalBase& parte2) {
  SoldaFilete s;
  s.metalSolda = FwRdMetalSolda(Aw, fw);
  s.metalBase1 = FwRdMetalBase(parte1.AMB, parte1.fy);
  s.metalBase2 = FwRdMetalBase(parte2.AMB, parte2.fy);
  s.FwRd = std::min({s.metalSolda, s.metalBase1, s.metalBase2});
  return s;
}

float FyMetalBase(std::initializer_list<ParteSoldada> partes) {
  float fy = 0;
  bool primeira = true;
  for (const ParteSoldada& p : partes) {
    if (primeira || p.fy < fy) fy = p.fy;
    primeira = false;
  }
  return fy;
}

float PernaMinimaFilete(float tMin) {
  // NBR 8800:2008, 6.2.6.2, Tabela 10
  for (const LinhaPernaMinima& l : kTabela10) {
    if (tMin <= l.tAte + kToleranciaEspessura) return l.pernaMin;
  }
  return kTabela10[std::size(kTabela10) - 1].pernaMin;
}

float PernaMaximaFilete(float tBorda) {
  // NBR 8800:2008, 6.2.6.2: t below 6.35 mm, else t − 1.5 mm
  return tBorda < kEspessuraPernaMaximaIgual - kToleranciaEspessura ? tBorda : tBorda - kFolgaPernaMaxima;
}

LimitesPerna VerificarPernaFilete(float dw, std::initializer_list<ParteSoldada> partes) {
  LimitesPerna l;
  l.dw = dw;
  bool primeira = true;
  for (const ParteSoldada& p : partes) {
    if (primeira || p.t < l.tMin) l.tMin = p.t;
    primeira = false;
    if (p.borda && (l.tBorda == 0 || p.t < l.tBorda)) l.tBorda = p.t;
  }
  l.dwMin = PernaMinimaFilete(l.tMin);
  l.passaMin = dw >= l.dwMin - kToleranciaEspessura;
  if (l.tBorda > 0) {
    l.dwMax = PernaMaximaFilete(l.tBorda);
    l.passaMax = dw <= l.dwMax + kToleranciaEspessura;
  }
  l.passa = l.passaMin && l.passaMax;
  return l;
}

ResistenciaFilete VerificarFilete(float dw, float Lw, float fw, std::initializer_list<ParteSoldada> partes) {
  ResistenciaFilete r;
  const double raiz2 = sys::calc::sqrt(2.0);
  r.AMB = dw * Lw;
  r.Aw = static_cast<float>(r.AMB / raiz2);
  r.fySolda = FyMetalBase(partes);
  // NBR 8800:2008, 6.2.5, Tabela 8: 0.60·Aw·fw/γw2 and 0.60·AMB·fy/γa1
  r.metalSolda = FwRdMetalSolda(r.Aw, fw);
  r.metalBase = FwRdMetalBase(r.AMB, r.fySolda);
  r.FwRd = std::min(r.metalSolda, r.metalBase);
  r.fwSolda = static_cast<float>(kRazaoCisalhamentoTracao * fw * kUmSobreGamaW2);
  r.fwBase = static_cast<float>(raiz2 * kRazaoCisalhamentoTracao * r.fySolda * kUmSobreGamaA1);
  r.fwRd = std::min(r.fwSolda, r.fwBase);
  r.perna = VerificarPernaFilete(dw, partes);
  return r;
}

}  // namespace pelvarn::checks::nbr8800
