#include "app/checks/ParafusosNbr8800.h"

#include <algorithm>
#include <cmath>

namespace pelvarn::checks::nbr8800 {

namespace {
constexpr float kMmPorCm = 10.0f;
constexpr double kAreaEfetivaParafuso = 0.75;   // Abe / Ab, 6.3.2.2
constexpr double kCisalhamentoRoscaNoPlano = 0.4;
constexpr double kCisalhamentoRoscaFora = 0.5;
// The names of the bolt table's common grades, and of a bolt the user defined.
constexpr std::string_view kGrausComuns[] = {"A307", "4.6"};
constexpr std::string_view kDefinidoPeloUsuario = "Definido";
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

bool GrauComum(std::string_view nome) {
  return std::any_of(std::begin(kGrausComuns), std::end(kGrausComuns),
                     [&](std::string_view grau) { return nome.find(grau) != std::string_view::npos; });
}

bool DefinidoPeloUsuario(std::string_view nome) { return nome.find(kDefinidoPeloUsuario) != std::string_view::npos; }

bool ParafusoComum(std::string_view nome, float fub) {
  return GrauComum(nome) || (DefinidoPeloUsuario(nome) && fub < kFubMinimoAltaResistencia);
}

bool CorteComoRoscaNoPlano(bool roscaNoPlano, bool comum) { return roscaNoPlano || comum; }

double FatorCisalhamento(bool roscaNoPlano, bool comum) {
  // NBR 8800:2008, 6.3.3.2: 0.4 with the thread in the plane and for common bolts in any
  // situation; 0.5 for high-strength bolts and threaded rods with the thread out of the plane
  return CorteComoRoscaNoPlano(roscaNoPlano, comum) ? kCisalhamentoRoscaNoPlano : kCisalhamentoRoscaFora;
}

float FvRd(float Ab, float fub, bool roscaNoPlano, bool comum) {
  // NBR 8800:2008, 6.3.3.2: Fv,Rd = k·Ab·fub/γa2
  const double k = FatorCisalhamento(roscaNoPlano, comum);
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

PressaoContato FcRdParcela(float lf, float db, float t, float fu, float F, float Fres) {
  PressaoContato p = FcRd(lf, db, t, fu);
  // A share of nothing (below a ten-thousandth of the resultant, rounding) bears nothing: the
  // resultant's bearing is then the other share's check, and this one keeps the whole limit.
  constexpr float kParteDesprezivel = 1e-4f;
  const float parte = Fres > 0.0f && std::fabs(F) > kParteDesprezivel * Fres ? std::fabs(F) / Fres : 1.0f;
  p.esmagamento *= parte;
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
