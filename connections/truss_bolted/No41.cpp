#include "connections/truss_bolted/No41.h"

#include <algorithm>
#include <cmath>

#include "app/checks/Atrito.h"
#include "app/checks/Veredito.h"
#include "app/core/Perfis.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::truss_bolted {

namespace calc = sys::calc;
namespace nbr8800 = checks::nbr8800;
using checks::kUmSobre110;
using checks::kUmSobre135;

namespace {

constexpr double kUmTerco = 1.0 / 3.0;
constexpr double kUmSexto = 1.0 / 6.0;
constexpr double kUmDozeAvos = 1.0 / 12.0;
// Lateral-torsional buckling of a solid rectangular bar: 0.13·E and 1.95·E (NBR 8800:2008, Anexo G).
constexpr float kFatorPlastificacao = 0.13f;
constexpr float kFatorEscoamento = 1.95f;

constexpr float kGamaParafusoComum = 1.65f;
constexpr float kGamaParafusoAltaResistencia = 1.55f;

bool Duplo(int codigo) { return SecaoEntre(codigo, {"2L", "2LLM"}); }

}  // namespace

int PlanosDeCorte(int codigoBanzo, int codigoMembro, bool posicao1) {
  if (Duplo(codigoBanzo)) return 2;
  if (Duplo(codigoMembro) && posicao1) return 2;
  return 1;
}

int PlanosDeCorteBanzo(int codigoBanzo) { return Duplo(codigoBanzo) ? 2 : 1; }

bool MembroDeCantoneiras(int codigo) { return SecaoEntre(codigo, {"L", "2L", "LL", "><", "LLM", "2LLM", "LLLM"}); }

bool FamiliaLaminada(int codigoDecisivo) {
  return !SecaoEntre(codigoDecisivo, {"[", "[]", "][", "L", "2L", "LL", "><", "CART", "UENR", "CA", "IENR", "BOX", "TUBO"});
}

float ForcaPorParafuso(float N, float n) { return std::fabs(N) / n; }

float FuroPadrao(float d) { return nbr8800::DiametroFuroPadrao(d, nbr8800::Comprimento::cm); }

float lfEntreFuros(float s, float d) { return nbr8800::lfEntreFuros(s, FuroPadrao(d)); }

float lfBorda(float e, float d) { return nbr8800::lfBorda(e, FuroPadrao(d)); }

float AreaParafuso(float d) { return static_cast<float>(checks::kPi * d * d * 0.25); }

Verificacao Verificar(float F, float R) {
  Verificacao v;
  v.F = F;
  v.R = R;
  v.passa = R >= F;
  v.razao = F / R;
  return v;
}

Cisalhamento VerificarCisalhamento(float Fp, float d, float fub, float ns, bool rosca, bool comum) {
  Cisalhamento c;
  c.Fp = Fp;
  c.Ap = AreaParafuso(d);
  c.rosca = rosca;
  // NBR 8800:2008, 6.3.3.2: ns·Fv,Rd, 0.4·Ab·fub/γa2 for a common bolt whatever the thread
  c.v = Verificar(Fp, ns * nbr8800::FvRd(c.Ap, fub, rosca, comum));
  return c;
}

Deslizamento VerificarDeslizamento(float Fp, float d, std::string_view parafuso, float mu, float ns) {
  Deslizamento s;
  s.Fp = Fp;
  s.mu = mu;
  s.FTb = ProtensaoMinima(d, parafuso);
  s.ns = ns;
  s.v = Verificar(Fp, checks::atrito::FfRd(mu, checks::atrito::kChFuroPadrao, s.FTb, ns, 0.0f));
  return s;
}

Pressao VerificarPressao(float Fp, float lf, float d, float t, float fu) {
  return VerificarPressaoParcela(Fp, Fp, lf, d, t, fu);
}

Pressao VerificarPressaoParcela(float Fp, float FR, float lf, float d, float t, float fu) {
  Pressao p;
  p.Fp = Fp;
  p.lf = lf;
  p.v = Verificar(Fp, nbr8800::FcRdParcela(lf, d, t, fu, Fp, FR).FcRd);
  return p;
}

float GamaParafuso(std::string_view parafuso) {
  const bool comum = nbr8800::GrauComum(parafuso) || nbr8800::DefinidoPeloUsuario(parafuso);
  return comum ? kGamaParafusoComum : kGamaParafusoAltaResistencia;
}

Rasgamento VerificarRasgamento(float Fp, float lf, float t, float fu, float ns) {
  Rasgamento r;
  r.Fp = Fp;
  r.lf = lf;
  r.v = Verificar(Fp, static_cast<float>(ns * t * lf * fu * kUmSobre135));
  return r;
}

Verificacao VerificarPressaoFormado(float Fp, float d, float t, float fu, float ns) {
  return Verificar(Fp, static_cast<float>(ns * 2.4f * d * t * fu * kUmSobre135));
}

CisalhamentoFormado VerificarCisalhamentoFormado(float F, float d, float fub, float gama, float ns, bool rosca) {
  CisalhamentoFormado c;
  c.Ap = AreaParafuso(d);
  const float k = rosca ? 0.45f : 0.6f;
  c.v = Verificar(F, ns * k * c.Ap * fub / gama);
  return c;
}

bool ChapaAcimaDoFormado(float t) { return t > kEspessuraMaximaFormado; }

CisalhamentoFormado VerificarCisalhamentoFormadoEmChapa(float F, float d, float fub, float gama, float ns, bool rosca,
                                                        bool comum, float tParte) {
  CisalhamentoFormado c = VerificarCisalhamentoFormado(F, d, fub, gama, ns, rosca);
  if (ChapaAcimaDoFormado(tParte)) c.v = Verificar(F, std::min(c.v.R, ns * nbr8800::FvRd(c.Ap, fub, rosca, comum)));
  return c;
}

Rasgamento VerificarRasgamentoParte(float Fp, float FR, float lf, float lfLivre, float d, float t, float fu,
                                    float ns) {
  Rasgamento r = VerificarRasgamento(Fp, lf, t, fu, ns);
  if (ChapaAcimaDoFormado(t)) {
    r.v = Verificar(Fp, std::min(r.v.R, nbr8800::FcRdParcela(lfLivre, d, ns * t, fu, Fp, FR).FcRd));
  }
  return r;
}

checks::gousset::SomasForcas Somas(const Gousset& g) {
  return checks::gousset::SomasNo(g.NoA, g.NoB, g.N1, g.teta1, g.N2, g.teta2, g.Nm);
}

AreasBloco Areas(const Gousset& g, float dFuro) {
  return AreasLinhaDeFuros(ComprimentoCisalhamento(g.n2, g.s2, g.e2), g.Hg - g.e4, g.tg, g.n2, dFuro);
}

AreasBloco AreasLinhaDeFuros(float Lv, float Lt, float t, float n, float dFuro) {
  AreasBloco a;
  a.Agv = std::max(0.0f, Lv * t);
  a.Agt = std::max(0.0f, Lt * t);
  a.Anv = std::max(0.0f, (Lv - (n - 0.5f) * dFuro) * t);
  a.Ant = std::max(0.0f, (Lt - 0.5f * dFuro) * t);
  return a;
}

float ComprimentoCisalhamento(float n, float s, float borda) { return (n - 1.0f) * s + borda; }

float TracaoGoussetNoMembro(float Lv, float teta, float Lg) {
  // |tan θ| as sin φ / cos φ, φ the acute angle between the member and the chord (0 to 90°).
  const float senoPhi = std::fabs(calc::sin(teta));
  const float cossenoPhi = std::fabs(calc::cos(teta));
  const float meiaLargura = 0.5f * Lg;
  if (Lv * senoPhi >= meiaLargura * cossenoPhi) return meiaLargura;
  return Lv * senoPhi / cossenoPhi;
}

float TracaoAbaCantoneira(float b) {
  constexpr float kMmPorCm = 10.0f;
  return TabelaParafuso(b * kMmPorCm) / kMmPorCm;
}

float ForcaResultante(const Gousset& g) {
  return ResultanteNoBanzo(g) / g.n2;
}

float ResultanteNoBanzo(const Gousset& g) {
  const checks::gousset::SomasForcas s = Somas(g);
  return calc::sqrt(s.H * s.H + s.V * s.V);
}

float ForcaHorizontalPorParafuso(const Gousset& g) { return ForcaPorParafuso(Somas(g).H, g.n2); }

float ForcaVerticalPorParafuso(const Gousset& g) { return ForcaPorParafuso(Somas(g).V, g.n2); }

float BordaVertical(const Gousset& g) { return std::min(g.e3, g.e4); }

namespace {

// NBR 8800:2008, 6.5.6 with Cts = 1.0 on a block of one line of bolts, its holes d + 0.35 cm wide
// (5.2.4.1).
float FrRdBloco(const AreasBloco& a, float fy, float fu) {
  return nbr8800::FrRd(a.Agv, a.Anv, a.Ant, nbr8800::kCtsUniforme, fy, fu).FrRd;
}

float FuroAreaLiquida(const Gousset& g) {
  return nbr8800::LarguraFuroPadraoAreaLiquida(g.dp, nbr8800::Comprimento::cm);
}

}  // namespace

BlocoLaminado VerificarBlocoLaminado(const Gousset& g) {
  BlocoLaminado b;
  b.a = Areas(g, FuroAreaLiquida(g));
  b.FR = ResultanteNoBanzo(g);
  b.v = Verificar(b.FR, FrRdBloco(b.a, g.fy, g.fu));
  return b;
}

SoldaEntalhe VerificarSoldaEntalhe(const Gousset& g, float fw, const checks::nbr8800::ParteSoldada& banzo) {
  SoldaEntalhe s;
  const checks::gousset::SomasForcas somas = Somas(g);
  s.a = banzo.t > 0.0f ? std::min(g.tg, banzo.t) : g.tg;
  const float Aw = g.Lg * s.a;
  const float Ww = static_cast<float>(s.a * g.Lg * g.Lg * kUmSexto);
  const float Md = std::fabs(checks::gousset::MomentoDiagonais(g.N1, g.teta1, g.ex1, g.N2, g.teta2, g.ex2, g.ey));
  s.fH = somas.H / Aw;
  s.fV = std::fabs(somas.V) / Aw + Md / Ww;
  const float FRS = calc::sqrt(s.fH * s.fH + s.fV * s.fV);
  s.fyd = static_cast<float>(0.6f * nbr8800::FyMetalBase({{g.tg, g.fy}, banzo}) * kUmSobre110);
  s.fwd = static_cast<float>(0.6f * fw * kUmSobre135);
  s.v = Verificar(FRS, s.fyd > s.fwd ? s.fwd : s.fyd);
  return s;
}

BlocoFormado VerificarBlocoFormado(const Gousset& g, float R) {
  return VerificarBlocoFormado(Areas(g, FuroAreaLiquida(g)), g.fy, g.fu, R);
}

BlocoFormado VerificarBlocoFormado(const AreasBloco& a, float fy, float fu, float F) {
  BlocoFormado b;
  b.a = a;
  b.primeiroPar = 0.6f * fu * a.Anv <= fu * a.Ant;
  const double par = b.primeiroPar ? 0.6f * fy * a.Agv + fu * a.Ant : 0.6f * fu * a.Anv + fy * a.Agt;
  b.RdPar = static_cast<float>(par * kUmSobre135);
  b.FrRd = FrRdBloco(a, fy, fu);
  b.v = Verificar(F, std::min(b.RdPar, b.FrRd));
  return b;
}

namespace {

AreasBloco AreasMembro(float Lv, float Lt, float t, float n, float d) {
  return AreasLinhaDeFuros(Lv, Lt, t, n, nbr8800::LarguraFuroPadraoAreaLiquida(d, nbr8800::Comprimento::cm));
}

}  // namespace

BlocoMembro VerificarBlocoMembro(float N, float Lv, float Lt, float t, float n, float d, float fy, float fu) {
  BlocoMembro b;
  b.Lv = Lv;
  b.Lt = Lt;
  b.a = AreasMembro(Lv, Lt, t, n, d);
  b.v = Verificar(std::fabs(N), FrRdBloco(b.a, fy, fu));
  return b;
}

BlocoMembroFormado VerificarBlocoMembroFormado(float N, float Lv, float Lt, float t, float n, float d, float fy,
                                               float fu) {
  BlocoMembroFormado b;
  b.Lv = Lv;
  b.Lt = Lt;
  b.b = VerificarBlocoFormado(AreasMembro(Lv, Lt, t, n, d), fy, fu, std::fabs(N));
  return b;
}

ChapaGousset VerificarChapaGousset(const Gousset& g, bool parafusada, float E) {
  ChapaGousset c;
  const checks::gousset::SomasForcas s = Somas(g);
  c.H = s.H;
  c.V = s.V;
  c.R = calc::sqrt(c.H * c.H + c.V * c.V);
  c.Md = std::fabs(checks::gousset::MomentoDiagonais(g.N1, g.teta1, g.ex1, g.N2, g.teta2, g.ex2, g.ey));

  const float Lg = g.Lg, tg = g.tg;
  c.A = tg * Lg;
  c.Ix = static_cast<float>(tg * Lg * Lg * Lg * kUmDozeAvos);
  c.Iy = static_cast<float>(Lg * tg * tg * tg * kUmDozeAvos);
  c.W = static_cast<float>(tg * Lg * Lg * kUmSexto);
  c.Wx = c.Ix * 2.0f / Lg;
  c.Zx = tg * Lg * Lg * 0.25f;
  c.J = static_cast<float>(Lg * tg * tg * tg * kUmTerco);
  c.ry = calc::sqrt(c.Iy / c.A);

  c.flambagem = checks::gousset::VerificarFlambagemLocal(g.Hg, tg, g.fy, E);
  // The section along the chord carries the force across it too, where the two stresses add
  // (NBR 8800:2008, 5.5.1.2, taken elastically: N/A + M/W against fy / 1.10).
  c.fb = std::fabs(c.V) / c.A + c.Md / c.W;
  c.normal = Verificar(c.fb, checks::gousset::TensaoNormalResistente(g.fy));
  c.Fv = c.R / c.A;
  c.Anv = parafusada ? (Lg - g.n2 * FuroAreaLiquida(g)) * tg : c.A;
  const nbr8800::Resistencia2 cisalhamento = nbr8800::CisalhamentoElementoLigacao(c.A, c.Anv, g.fy, g.fu);
  c.cisalhante = Verificar(c.Fv, cisalhamento.R / c.A);

  // Bending with lateral-torsional buckling of the plate as a solid rectangular bar.
  c.Mpl = c.Zx * g.fy;
  c.Mr = c.Wx * g.fy;
  c.lambda = 2.0f * g.Hg / c.ry;
  const float raizJA = calc::sqrt(c.J * c.A);
  c.lambdaP = raizJA * (kFatorPlastificacao * E) / c.Mpl;
  c.lambdaR = raizJA * (kFatorEscoamento * E) / c.Mr;
  c.Mcr = raizJA * (kFatorEscoamento * E) / c.lambda;
  float MRd = 0;
  if (c.lambda <= c.lambdaP) {
    c.faixa = 1;
    MRd = static_cast<float>(c.Mpl * kUmSobre110);
  } else if (c.lambda <= c.lambdaR) {
    c.faixa = 2;
    MRd = static_cast<float>((c.Mpl - (c.Mpl - c.Mr) * (c.lambda - c.lambdaP) / (c.lambdaR - c.lambdaP)) * kUmSobre110);
  } else {
    c.faixa = 3;
    MRd = static_cast<float>(c.Mcr * kUmSobre110);
  }
  c.flexao = Verificar(c.Md, MRd);
  return c;
}

}  // namespace pelvarn::truss_bolted
