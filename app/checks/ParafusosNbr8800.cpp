#include "app/checks/ParafusosNbr8800.h"

namespace pelvarn::checks::nbr8800 {

namespace {
constexpr float kMmPorCm = 10.0f;
constexpr double kAreaEfetivaParafuso = 0.75;   // Abe / Ab, 6.3.2.2
constexpr double kCisalhamentoRoscaNoPlano = 0.4;
constexpr double kCisalhamentoRoscaFora = 0.5;
constexpr double kRasgamento = 1.5;
constexpr double kEsmagamento = 3.0;
constexpr float kAcrescimoAreaLiquidaMm = 2.0f; // 5.2.4.1
}  // namespace

float EmUnidade(float mm, Comprimento unidade) {
  return unidade == Comprimento::mm ? mm : mm / kMmPorCm;
}

float FtRd(float Ab, float fub) {
  // NBR 8800:2008, 6.3.3.1: Ft,Rd = 0.75·Ab·fub/γa2
  return kAreaEfetivaParafuso * Ab * fub * kUmSobreGamaA2;
}

float FvRd(float Ab, float fub, bool roscaNoPlano) {
  // NBR 8800:2008, 6.3.3.2: Fv,Rd = 0.4·Ab·fub/γa2 (thread in the plane), 0.5·Ab·fub/γa2 (out)
  const double k = roscaNoPlano ? kCisalhamentoRoscaNoPlano : kCisalhamentoRoscaFora;
  return k * Ab * fub * kUmSobreGamaA2;
}

float FvSd(float F, float n, float planos) { return F / (n * planos); }

float lfBorda(float e, float dh) { return e - dh / 2.0f; }

float lfEntreFuros(float s, float dh) { return s - dh; }

PressaoContato FcRd(float lf, float db, float t, float fu) {
  PressaoContato p;
  p.lf = lf;
  // NBR 8800:2008, 6.3.3.3 a): 1.5·lf·t·fu/γa2 ≤ 3.0·db·t·fu/γa2
  p.rasgamento = kRasgamento * lf * t * fu * kUmSobreGamaA2;
  p.esmagamento = kEsmagamento * db * t * fu * kUmSobreGamaA2;
  p.FcRd = p.rasgamento <= p.esmagamento ? p.rasgamento : p.esmagamento;
  return p;
}

float InteracaoTracaoCisalhamento(float FtSd, float FtRd, float FvSd, float FvRd) {
  // NBR 8800:2008, 6.3.3.4: (Ft,Sd/Ft,Rd)² + (Fv,Sd/Fv,Rd)² ≤ 1.0
  const float tracao = FtSd / FtRd;
  const float cisalhamento = FvSd / FvRd;
  return tracao * tracao + cisalhamento * cisalhamento;
}

float DiametroFuroPadrao(float db, Comprimento unidade) {
  return db + EmUnidade(kFolgaFuroPadraoMm, unidade);
}

float LarguraFuroAreaLiquida(float dimensaoFuro, Comprimento unidade) {
  // NBR 8800:2008, 5.2.4.1: the hole's dimension + 2.0 mm
  return dimensaoFuro + EmUnidade(kAcrescimoAreaLiquidaMm, unidade);
}

float LarguraFuroPadraoAreaLiquida(float db, Comprimento unidade) {
  return LarguraFuroAreaLiquida(DiametroFuroPadrao(db, unidade), unidade);
}

}  // namespace pelvarn::checks::nbr8800
