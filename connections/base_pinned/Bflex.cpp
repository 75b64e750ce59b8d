#include "connections/base_pinned/Bflex.h"

#include <cmath>
#include <string>

#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::base_pinned {

namespace calc = sys::calc;
using checks::kUmSobre110;
using checks::kUmSobre135;

namespace {

float Tensao(float mpa) { return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", mpa)); }
float Comprimento(float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm)); }

const double kRaiz2 = calc::sqrt(2.0);

}  // namespace

Entradas LerEntradas(const ValoresEntrada& v, const Acos& acos, const Opcoes& o) {
  Entradas e;
  e.opcoes = o;
  e.fyc = Tensao(acos.pilar.fy);
  e.fuc = Tensao(acos.pilar.fu);
  e.fyp = Tensao(acos.placa.fy);
  e.fup = Tensao(acos.placa.fu);
  e.fyb = Tensao(acos.barra.fy);
  e.fw = Tensao(v.Real(5));
  if (o.barra || o.construcao == Construcao::Programa) {
    e.h = Comprimento(v.Real(22));
    e.ta = Comprimento(v.Real(23));
    e.tb = Comprimento(v.Real(24));
    e.bw = Comprimento(v.Real(31));
  }
  e.Hc = Comprimento(v.Real(44));
  e.Bc = Comprimento(v.Real(45));
  e.a = Comprimento(v.Real(10));
  e.s = Comprimento(v.Real(11));
  e.c = Comprimento(v.Real(12));
  e.d = Comprimento(v.Real(14));
  e.bf = Comprimento(v.Real(15));
  e.tf = Comprimento(v.Real(16));
  e.tw = Comprimento(v.Real(17));
  e.B = Comprimento(v.Real(29));
  e.H = Comprimento(v.Real(6));
  e.phi = Comprimento(v.Real(13));
  e.phiMm = v.Real(13);
  e.tp = Comprimento(v.Real(20));
  e.fck = Tensao(v.Real(19));
  e.Nsd = static_cast<float>(ConverterUnidade(o.unidadeForca, "", "kgf", "", v.Real(7)));
  e.Vsd = static_cast<float>(ConverterUnidade(o.unidadeForca, "", "kgf", "", v.Real(8)));
  e.fuch = Tensao(v.Real(4));
  e.fych = Tensao(v.Real(3));
  e.aw = Comprimento(v.Real(64));
  e.af = Comprimento(v.Real(65));
  e.lAisc = Comprimento(v.Real(63));
  e.lAiscDigitado = Comprimento(o.lAiscDigitado);

  if (o.secao == SecaoCaixaDuplaU()) {
    e.tf = e.tw;
    if (o.p1) {
      const float d = e.d;
      e.d = 2.0f * e.bf;
      e.bf = d;
    } else {
      e.bf = 2.0f * e.bf;
    }
  } else if (o.secao == SecaoBox()) {
    e.tf = e.tw;
  }
  return e;
}

// ----- Anchorage length ------------------------------------------------------------------------------

float DistanciaEntreChumbadores(const Entradas& e) {
  if (e.opcoes.secao == SecaoBox()) return 2.0f * e.s + e.bf;
  if (e.opcoes.secao == SecaoCaixaDuplaU()) return e.opcoes.p1 ? 2.0f * e.s + e.d : 2.0f * e.s + 2.0f * e.bf;
  return 2.0f * e.s + e.tw;
}

float TracaoAncoragem(const Entradas& e) {
  // The host library shares a force that is no tension between the anchors of two rows.
  constexpr int kFileirasHost = 2;
  if (e.opcoes.tracao) return e.Nsd / kNumeroChumbadores;
  return e.opcoes.construcao == Construcao::BibliotecaHost ? e.Nsd / (kNumeroChumbadores * kFileirasHost) : 0.0f;
}

Ancoragem CalcularAncoragem(const Entradas& e) {
  // Below this the tensile force of a bolt counts as none, and the cones are not written (kgf).
  constexpr float kSemTracao = 0.01f;
  Ancoragem a;
  a.nbr = checks::CalcularAncoragemNbr(e.phi, e.phiMm, e.fck, e.fych, e.fuch, e.opcoes.boaAderencia);
  if (!e.opcoes.nbr) {
    const float T = TracaoAncoragem(e);
    a.aisc = checks::CalcularAncoragemAisc(T, e.phi, e.fck, DistanciaEntreChumbadores(e), e.lAiscDigitado, e.lAisc);
    a.cones = e.opcoes.construcao == Construcao::BibliotecaHost || !Igual(T, 0.0f, kSemTracao);
  }
  return a;
}

// ----- Shear bar -----------------------------------------------------------------------------------

PressaoBarra VerificarPressaoBarra(const Entradas& e) {
  PressaoBarra p;
  p.sigma = static_cast<float>(e.Vsd / ((static_cast<double>(e.h) - e.ta) * e.B));
  p.A1 = e.H * e.B;
  p.A2 = checks::AreaSemelhanteConcentrica(e.H, e.B, e.Hc, e.Bc);  // NBR 8800:2008, 6.6.5
  // The side face of the bar bears on the concrete: NBR 8800:2008, 6.6.5 with A2 = A1 = the face
  // (h − ta)·B, no confinement credit from the plate's area; the program's value where lower.
  const float face = static_cast<float>((static_cast<double>(e.h) - e.ta) * e.B);
  p.fcRd = checks::MenorQueContato(checks::ResistenciaConcreto(p.A1, p.A2, e.fck), face, face, e.fck);
  p.passa = !(p.sigma > p.fcRd);
  p.razao = p.sigma / p.fcRd;
  return p;
}

CorteBarra VerificarCorteBarra(const Entradas& e) {
  CorteBarra c;
  c.tau = static_cast<float>(e.Vsd / (static_cast<double>(e.tb) * e.B));
  c.tauRd = static_cast<float>(0.6 * e.fyb / 1.1);
  c.passa = !(c.tau > c.tauRd);
  c.razao = c.tau / c.tauRd;
  return c;
}

FlexaoBarra VerificarFlexaoBarra(const Entradas& e) {
  FlexaoBarra f;
  f.M = static_cast<float>(e.Vsd * (static_cast<double>(e.h) + e.ta) * 0.5);
  f.MRdpl = static_cast<float>(static_cast<double>(e.tb) * e.tb * e.B * 0.25 * e.fyb / 1.1);
  f.MRdel = static_cast<float>(1.25 * e.fyb * e.B * e.tb * e.tb / 6.0 / 1.1);
  f.MRd = f.MRdpl > f.MRdel ? f.MRdel : f.MRdpl;
  f.passa = !(f.M > f.MRd);
  f.razao = f.M / f.MRd;
  return f;
}

SoldaBarra VerificarSoldaBarra(const Entradas& e, float M) {
  SoldaBarra s;
  s.Aw = static_cast<float>(static_cast<double>(e.bw) * e.B * 2.0 / kRaiz2);
  s.Ww = static_cast<float>(static_cast<double>(e.B) * e.bw * e.tb / kRaiz2);
  s.tauw = e.Vsd / s.Aw;
  s.sigmaw = M / s.Ww;
  s.fr = static_cast<float>(calc::sqrt(static_cast<double>(s.tauw) * s.tauw + static_cast<double>(s.sigmaw) * s.sigmaw));
  // NBR 8800:2008, 6.2.5, Tabela 8: the weld metal and the base metal of the bar and the plate
  const checks::nbr8800::ResistenciaFilete r = checks::nbr8800::VerificarFilete(e.bw, 0.0f, e.fw, {{e.tb, e.fyb}, {e.tp, e.fyp}});
  s.Rdw = static_cast<float>(0.6 * e.fw / 1.35);
  s.Rdb = static_cast<float>(kRaiz2 * 0.6 * r.fySolda / 1.1);
  s.Rd = s.Rdw > s.Rdb ? s.Rdb : s.Rdw;
  s.perna = r.perna;
  s.passa = !(s.Rd < s.fr);
  s.razao = s.fr / s.Rd;
  return s;
}

// ----- Compressed base ---------------------------------------------------------------------------

Balancos CalcularBalancos(const Entradas& e, float sigma, float fc) {
  Balancos b;
  b.m = static_cast<float>((e.H - 0.95 * e.d) * 0.5);
  b.n = static_cast<float>((e.B - 0.8 * e.bf) * 0.5);
  b.nLinha = static_cast<float>(calc::sqrt(static_cast<double>(e.d) * e.bf) * 0.25);
  b.l = b.nLinha;
  if (b.l < b.m) b.l = b.m;
  if (b.l < b.n) b.l = b.n;
  if (!e.opcoes.bellei) {
    b.P = static_cast<float>(static_cast<double>(sigma) * e.bf * e.d);
    b.AH = b.P / fc;
    const double soma = static_cast<double>(e.d) + e.bf - e.tf;
    b.c = static_cast<float>(
        std::fabs((soma - calc::sqrt(soma * soma - 4.0 * (b.AH - static_cast<double>(e.bf) * e.tf))) * 0.25));
  }
  return b;
}

EspessuraMinima VerificarEspessuraMinima(const Entradas& e, const Balancos& b, float sigma, float fc) {
  EspessuraMinima t;
  if (e.opcoes.bellei) {
    t.tpmin = static_cast<float>(b.l * 1.49 * calc::sqrt(static_cast<double>(sigma) / e.fyp));
  } else {
    t.t1 = static_cast<float>(b.l * calc::sqrt(2.0 * sigma / (e.fyp * kUmSobre110)));
    t.t2 = static_cast<float>(b.c * calc::sqrt(2.0 * fc / (e.fyp * kUmSobre110)));
    t.tpmin = t.t1 < t.t2 ? t.t2 : t.t1;
  }
  t.passa = !(e.tp < t.tpmin);
  t.recomendar12 = t.passa && e.opcoes.bellei && t.tpmin < kEspessuraRecomendada;
  return t;
}

namespace {

CorteChumbadores CorteChumbadoresCom(const Entradas& e, float Rv) {
  CorteChumbadores c;
  c.Ach = checks::AreaChumbador(e.phi);
  c.Rv = Rv;
  c.Vo = e.Vsd * 0.5f;
  c.passa = !(c.Rv < c.Vo);
  c.razao = c.Vo / c.Rv;
  return c;
}

}  // namespace

CorteChumbadores VerificarCorteChumbadoresComprimida(const Entradas& e) {
  return CorteChumbadoresCom(e, checks::ResistenciaCorteChumbadorComprimido(checks::AreaChumbador(e.phi), e.fuch));
}

CorteChumbadores VerificarCorteChumbadoresTracionada(const Entradas& e) {
  return CorteChumbadoresCom(e, checks::ResistenciaCorteChumbador(checks::AreaChumbador(e.phi), e.fuch));
}

// ----- Base in tension ---------------------------------------------------------------------------

float FatorKm(float r) {
  if (r == 0.0f) return 0.0f;
  if (!(r > 0.0f)) return kKmForaDaTabela;
  for (std::size_t i = 1; i < kTabelaKm.size(); ++i) {
    const PontoKm& p1 = kTabelaKm[i - 1];
    const PontoKm& p2 = kTabelaKm[i];
    if (!(r > p2.r)) return Interpolar(p1.r, p2.r, p1.Km, p2.Km, r);
  }
  return kKmForaDaTabela;
}

PlacaTracao MomentoResistentePlaca(const Entradas& e) {
  PlacaTracao p;
  p.T = e.Nsd * 0.5f;
  p.W = static_cast<float>(static_cast<double>(p.b) * e.tp * e.tp / 6.0);
  p.Zp = static_cast<float>(static_cast<double>(p.b) * e.tp * e.tp / 4.0);
  p.MRdpl = static_cast<float>(static_cast<double>(p.Zp) * e.fyp / 1.1);
  p.MRdel = static_cast<float>(1.25 * p.W * e.fyp / 1.1);
  p.plastico = p.MRdpl < p.MRdel;
  p.MRd = p.plastico ? p.MRdpl : p.MRdel;
  p.c = e.s;
  p.a = e.d - 2.0f * e.tf;
  return p;
}

void VerificarMomentoPlaca(const Entradas& /*e*/, PlacaTracao& p) {
  p.r = p.c / p.a;
  p.Km = FatorKm(p.r);
  p.Md = p.Km * p.T;
  p.passa = !(p.MRd < p.Md);
}

PlacaTracao VerificarPlacaTracao(const Entradas& e) {
  PlacaTracao p = MomentoResistentePlaca(e);
  VerificarMomentoPlaca(e, p);
  return p;
}

// ----- Column weld ---------------------------------------------------------------------------------

float AreaSoldaPilar(const Entradas& e) {
  const double dc = e.d, bc = e.bf;
  if (e.opcoes.secao == SecaoCaixaDuplaU()) return static_cast<float>((bc * 2.0 + dc) * 2.0 * e.aw / kRaiz2);
  if (e.opcoes.secao == SecaoBox()) return static_cast<float>((dc + bc) * 2.0 * e.aw / kRaiz2);
  return checks::AreaSoldaPerfilI(e.d, e.bf, e.tf, e.tw, e.aw, e.af);
}

checks::SoldaGrupo VerificarSoldaPilar(const Entradas& e) {
  // In uplift the welds carry the tension besides the shear; the base metal of the weaker of the
  // column and the plate (NBR 8800:2008, 6.2.5, Tabela 8).
  const float T = e.opcoes.tracao ? e.Nsd : 0.0f;
  return checks::VerificarSoldaGrupo(AreaSoldaPilar(e), e.fw, e.Vsd, T, {{e.tw, e.fyc}, {e.tp, e.fyp}});
}

checks::PernasSoldaPilar VerificarPernasSoldaPilar(const Entradas& e) {
  const bool caixa = e.opcoes.secao == SecaoCaixaDuplaU() || e.opcoes.secao == SecaoBox();
  return checks::VerificarPernasSoldaPilar(!caixa, e.af, e.tf, e.aw, e.tw, e.tp);
}

}  // namespace pelvarn::base_pinned
