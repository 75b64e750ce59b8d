#include "connections/end_plate/Comum.h"

#include <algorithm>
#include <string>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/MesaComprimida.h"
#include "app/checks/Veredito.h"
#include "app/core/Numeros.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::end_plate {

namespace calc = sys::calc;

float PeloInverso(float valor, double inversoGama) {
  return static_cast<float>(valor * inversoGama);
}

float Raiz2() { return calc::sqrt(2.0f); }

float TensaoInterna(float mpa) {
  return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", mpa));
}

float ComprimentoInterno(float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm)); }

float ForcaInterna(float valor, const Unidades& unidades) {
  return static_cast<float>(ConverterUnidade(unidades.forca, "", "kgf", "", valor));
}

float MomentoInterno(float valor, const Unidades& unidades) {
  const std::string deComprimento = "." + std::string(unidades.comprimento);
  return static_cast<float>(ConverterUnidade(unidades.forca, deComprimento, "kgf", ".cm", valor));
}

PressaoContatoChapaPilar PressaoContatoChapaEMesaPilar(float borda, float entreFilas, float db, float tch,
                                                       float fuch, float tfc, float fup) {
  using namespace checks::nbr8800;
  PressaoContatoChapaPilar p;
  p.dh = DiametroFuroPadrao(db, Comprimento::cm);
  const float lfFuros = lfEntreFuros(entreFilas, p.dh);
  const float lfChapa = lfBorda(borda, p.dh);
  p.chapa = FcRd(lfChapa < lfFuros ? lfChapa : lfFuros, db, tch, fuch);
  p.mesaPilar = FcRd(lfFuros, db, tfc, fup);
  p.FcRd = p.mesaPilar.FcRd < p.chapa.FcRd ? p.mesaPilar.FcRd : p.chapa.FcRd;
  return p;
}

InteracaoParafusos VerificarInteracaoParafusos(float FtSd, float FtRd, float FvSd, float FvRd) {
  InteracaoParafusos i;
  i.soma = checks::nbr8800::InteracaoTracaoCisalhamento(FtSd, FtRd, FvSd, FvRd);
  i.passou = FtRd > 0.0f && FvRd > 0.0f && !(i.soma > 1.0f);
  return i;
}

float ResistenciaMetalBase(float AMB, float fyViga, float fyChapa) {
  const float viga = checks::nbr8800::FwRdMetalBase(AMB, fyViga);
  const float chapa = checks::nbr8800::FwRdMetalBase(AMB, fyChapa);
  return chapa < viga ? chapa : viga;
}

std::vector<checks::PernaFilete> PernasVigaChapa(float dwMesas, float tf, float dwAlma, float tw, float tch) {
  using checks::nbr8800::VerificarPernaFilete;
  return {{"solda das mesas da viga", VerificarPernaFilete(dwMesas, {{tf, 0}, {tch, 0}})},
          {"solda da alma da viga", VerificarPernaFilete(dwAlma, {{tw, 0}, {tch, 0}})}};
}

void Progresso::Marcar(std::int32_t codigo) {
  codigo_ = codigo;
  if (valores_ != nullptr) valores_->DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo);
}

Verificacao Verificar(float Sd, float Rd) {
  const checks::Veredito c = checks::Comparar(Sd, Rd);
  return Verificacao{Sd, Rd, c.razao, c.passa};
}

Verificacao VerificarDuplo(double Sd, double Rd) {
  const checks::Veredito c = checks::CompararDuplo(Sd, Rd);
  return Verificacao{static_cast<float>(Sd), static_cast<float>(Rd), c.razao, c.passa};
}

float Qs(float lambda, float lambdaP, float lambdaR, float fy, float E) {
  if (lambda <= lambdaP) return 1.0f;
  // NBR 8800:2008, F.2 a): the reduction never exceeds 1.0 (just above λp the line gives 1.002).
  if (lambda <= lambdaR) return std::min(1.0f, 1.42f - 0.76f * lambda * calc::sqrt(fy / E));
  return 0.67f * E / (fy * (lambda * lambda));
}

FatorQs FatorQsMesaComprimida(float bf, float tf, float fy, float E) {
  FatorQs q;
  q.lambda = bf / (2.0f * tf);
  q.lambdaP = 0.55f * calc::sqrt(E / fy);
  q.lambdaR = 1.02f * calc::sqrt(E / fy);
  q.Qs = Qs(q.lambda, q.lambdaP, q.lambdaR, fy, E);
  return q;
}

FatorQs FatorQsMesaViga(float bf, float tf, std::optional<AlmaSoldada> alma, float fy, float E) {
  FatorQs q = FatorQsMesaComprimida(bf, tf, fy, E);
  if (!alma) return q;
  const checks::FatorQs s = checks::FatorQsMesaSoldada(bf, tf, alma->h, alma->tw, fy, E);
  if (s.Qs < q.Qs) q = {s.lambda, s.lambdaP, s.lambdaR, s.Qs, s.kc};
  return q;
}

std::optional<AlmaSoldada> AlmaSeSoldada(std::string_view designacao, float d, float tf, float tw) {
  if (!checks::PerfilISoldado(designacao)) return std::nullopt;
  return AlmaSoldada{d - 2.0f * tf, tw};
}

float ForcaMesaTracionada(float MSd, float d, float tf, float NSd) {
  return MSd / (d - tf) + NSd * 0.5f;
}

float LarguraContribuicaoParafuso(float c, float e, float s, float db) {
  const float candidatas[] = {2.0f * c + db, e + c + db / 2.0f, s / 2.0f + e, db / 2.0f + c + s / 2.0f, s};
  float p = candidatas[0];
  for (float x : candidatas) {
    if (x < p) p = x;
  }
  return p;
}

float RazaoSecaoLiquida(float db, float p) { return 1.0f - (db + 0.15f) / p; }

float MomentoResistenteChapa(float p, float tch, float fy) {
  return 0.1875f * p * (tch * tch) * fy;
}

std::optional<float> RazaoAlavanca(float T, float bLinha, float Mlinha, float delta) {
  return checks::Comparar(T * bLinha - Mlinha, delta * Mlinha).razao;
}

float ForcaAlavanca(float T, float bLinha, float Mlinha, float a) {
  return (T * bLinha - Mlinha) / a;
}

float EspessuraSemAlavanca(float T, float bLinha, float p, float fy) {
  return 4.0f * calc::sqrt(T * bLinha / (3.0f * p * fy));
}

// NBR 8800:2008, 5.4.3.1.1: the bands of the shared web-shear rule, as a nominal stress (Vpl = 0.6·fy).
float TensaoCisalhamentoNominal(float lambda, float lambdaP, float lambdaR, float fy) {
  const checks::nbr8800::CortanteResistente v =
      checks::nbr8800::CortantePorFaixa(checks::nbr8800::kFatorVpl * fy, lambda, lambdaP, lambdaR);
  return static_cast<float>(v.VRd * checks::nbr8800::kGamaA1);
}

int FaixaEsbeltezCisalhamento(float lambda, float lambdaP, float lambdaR) {
  return checks::nbr8800::CortantePorFaixa(1.0, lambda, lambdaP, lambdaR).faixa;
}

}  // namespace pelvarn::end_plate
