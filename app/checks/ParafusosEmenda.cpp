#include "app/checks/ParafusosEmenda.h"

namespace pelvarn::checks::emenda {

namespace {
constexpr float kFatorRoscaNoPlano = 0.4f;
constexpr float kFatorRoscaForaDoPlano = 0.5f;
constexpr double kRasgamento = 1.5;
constexpr double kEsmagamento = 3.0;
constexpr double kPegaPorDiametro = 5.0;
constexpr double kAcrescimoPorCm = 0.01 / 0.15;  // 1 % per 1.5 mm
}  // namespace

float FatorRosca(bool roscaNoPlano) { return roscaNoPlano ? kFatorRoscaNoPlano : kFatorRoscaForaDoPlano; }

float FvRd(float planos, bool roscaNoPlano, float Ab, float fub) {
  return static_cast<float>(planos * FatorRosca(roscaNoPlano) * Ab * fub * kUmSobre135);
}

PressaoFuro FcRd(float lc, float t, float db, float fu) {
  PressaoFuro p;
  p.rasgamento = static_cast<float>(kRasgamento * lc * t * fu * kUmSobre135);
  p.esmagamento = static_cast<float>(kEsmagamento * db * t * fu * kUmSobre135);
  p.FcRd = p.esmagamento < p.rasgamento ? p.esmagamento : p.rasgamento;
  return p;
}

float FatorPegaLonga(float pega, float db) {
  const double excesso = pega - kPegaPorDiametro * db;
  if (!(excesso > 0.0)) return 1.0f;
  return static_cast<float>(1.0 + kAcrescimoPorCm * excesso);
}

}  // namespace pelvarn::checks::emenda
