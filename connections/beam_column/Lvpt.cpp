#include "connections/beam_column/Lvpt.h"

#include <algorithm>
#include <cmath>

#include "app/checks/ElementosLigacaoNbr8800.h"

// kgf, cm, kgf/cm², kgf·cm.

namespace pelvarn::beam_column::lvpt {

namespace {

// Plastic bending resistance of the T flange over the width p: p·tf²·fy / 5.33.
constexpr double kUmSobre533 = 1.0 / 5.33;

double Area(double d) { return kPi * d * d * 0.25; }

// NBR 8800:2008, 6.3.3.2: shear resistance of a bolt in one plane, k·Ab·fub / 1.35, k = 0.4 with the
// thread in the plane or for a common bolt, else 0.5.
double ResistenciaCorte(double Ab, double fub, bool rosca, bool comum) {
  return checks::nbr8800::FatorCisalhamento(rosca, comum) * Ab * fub * kUmSobre135;
}

}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades) {
  auto cm = [&](int n) { return Cm(valores.Real(n)); };
  Entradas e;
  e.aba = cm(48);
  e.t = cm(49);
  e.e1 = cm(30);
  e.e2 = cm(31);
  e.s = cm(28);
  e.d1 = cm(10);
  e.d2 = cm(44);
  e.npc = valores.Real(1);
  e.npT = opcoes.npT;
  e.fubc = KgfPorCm2(valores.Real(4));
  e.fubT = KgfPorCm2(valores.Real(46));
  e.fyc = KgfPorCm2(acos.cantoneira.fy);
  e.fuc = KgfPorCm2(acos.cantoneira.fu);
  e.fyT = KgfPorCm2(acos.perfilT.fy);
  e.fuT = KgfPorCm2(acos.perfilT.fu);
  e.dT = cm(12);
  e.bfT = cm(13);
  e.tfT = cm(14);
  e.twT = cm(15);
  e.dv = cm(16);
  e.twv = cm(19);
  e.tfv = cm(18);
  e.fuv = KgfPorCm2(acos.viga.fu);
  e.e3 = cm(32);
  e.g = cm(29);
  e.gT = cm(51);
  e.Lt = cm(52);
  e.X = cm(54);
  e.Y = cm(26);
  e.A = cm(63);
  e.e5 = cm(64);
  e.NSd = Kgf(valores.Real(7), unidades);
  e.VSd = Kgf(valores.Real(8), unidades);
  e.MSd = KgfCm(valores.Real(27), unidades);
  e.dc = cm(24);
  e.bfc = cm(25);
  e.tfc = cm(47);
  e.twc = cm(23);
  e.fyp = KgfPorCm2(acos.pilar.fy);
  e.opcoes = opcoes;
  return e;
}

std::vector<RegraEspacamento> RegrasEspacamento(const ValoresEntrada& valores) {
  auto v = [&](int n) { return valores.Real(n); };
  const float d1 = v(10);
  const float d2 = v(44);
  const float tfT = v(14);
  return {
      {1.5f * d1, 30, "O valor de e1 deve ser maior que 1,5 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {1.5f * d1, 31, "O valor de e2 deve ser maior que 1,5 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {3.0f * d2, 51, "O valor de gT deve ser maior que 3 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {3.0f * d2, 26, "O valor de Y deve ser maior que 3 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {3.0f * d1, 28, "O valor de s deve ser maior que 3 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {1.5f * d2, 32, "O valor de e3 deve ser maior que 1,5 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {1.5f * d2, 55, "O valor de e4 deve ser maior que 1,5 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {3.0f * d2, 29, "O valor de g deve ser maior que 3 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {3.0f * d2, 54, "O valor de X deve ser maior que 3 vezes o diâmetro do parafuso de acordo com NBR8800 2008."},
      {1.5f * d2 + tfT, 63,
       "A distância entre o primeiro furo e a extremidade da viga é menor do que recomenda a NBR 8800:20008."},
      {tfT, 64, "A distância entre a viga e o pilar deve ser maior ou igual à espessura da mesa do perfil T."},
  };
}

// ----- T profiles and their bolts

double AlturaCantoneira(const Entradas& e) { return 2.0 * e.e2 + (e.npc - 1.0) * e.s; }

AlturaCantoneiras VerificarAlturaCantoneiras(const Entradas& e) {
  AlturaCantoneiras a;
  a.hc = AlturaCantoneira(e);
  a.ha = e.dv - e.bfT;
  a.passou = a.hc <= a.ha;
  return a;
}

ForcaMesa ForcaNaMesa(const Entradas& e) {
  ForcaMesa f;
  f.Ft = 0.5 * e.NSd + e.MSd / e.dv;
  f.Fc = e.MSd / e.dv - 0.5 * e.NSd;
  f.F = std::fabs(f.Fc) > std::fabs(f.Ft) ? std::fabs(f.Fc) : std::fabs(f.Ft);
  return f;
}

double LarguraTributaria(double Y, double X, double d2, double b) {
  double p = Y;
  for (double candidata : {2.0 * (0.5 * d2 + b), 0.5 * Y + X, 0.5 * d2 + b + X}) {
    if (candidata < p) p = candidata;
  }
  return p;
}

AbaT VerificarAbaT(const Entradas& e) {
  AbaT t;
  t.forca = ForcaNaMesa(e);
  t.a = (e.bfT - e.gT) * 0.5;
  t.b = (e.bfT - e.twT) * 0.5 - t.a;
  t.bLinha = t.b - 0.5 * e.d2;
  t.aLinha = 0.5 * e.d2 + t.a;
  t.dLinha = e.d2 + kFolgaAdicional;
  t.p = LarguraTributaria(e.Y, e.X, e.d2, t.b);
  t.delta = (t.p - t.dLinha) / t.p;
  t.Mrd = t.p * e.tfT * e.tfT * e.fyT * kUmSobre533;
  t.Rf = 4.0 * t.Mrd * (1.0 + t.delta) / t.bLinha;
  t.v = Verificar(t.forca.F, t.Rf);
  return t;
}

CorteParafusosT VerificarCorteParafusosT(const Entradas& e, double F) {
  CorteParafusosT c;
  c.Ab = Area(e.d2);
  c.Fvp = F / e.npT;
  c.FRdv = ResistenciaCorte(c.Ab, e.fubT, e.opcoes.rosca, e.opcoes.comumT);
  c.v = Verificar(c.Fvp, c.FRdv);
  return c;
}

namespace {

// NBR 8800:2008, 6.3.3.3 for one bolt of diameter d on a part of thickness t and strength fu.
checks::nbr8800::PressaoContato FcRdParafuso(double lf, double d, double t, double fu) {
  return checks::nbr8800::FcRd(static_cast<float>(lf), static_cast<float>(d), static_cast<float>(t),
                               static_cast<float>(fu));
}

PressaoContato PressaoAlmaT(const Entradas& e, double lf, double lfViga, double F, bool empatePelaPrimeira) {
  PressaoContato p;
  p.lf = lf;
  // The T web, for the npT bolts together.
  const checks::nbr8800::PressaoContato alma = FcRdParafuso(lf, e.d2, e.twT, e.fuT);
  p.R1 = e.npT * static_cast<double>(alma.rasgamento);
  p.R2 = e.npT * static_cast<double>(alma.esmagamento);
  p.primeira = empatePelaPrimeira ? p.R1 <= p.R2 : p.R1 < p.R2;
  p.lfViga = lfViga;
  // The beam flange with its own t, fu and lf.
  p.RcViga = e.npT * static_cast<double>(FcRdParafuso(lfViga, e.d2, e.tfv, e.fuv).FcRd);
  p.v = Verificar(F, std::min(p.RcT(), p.RcViga));
  return p;
}

double FuroPadraoT(const Entradas& e) {
  return checks::nbr8800::DiametroFuroPadrao(static_cast<float>(e.d2), checks::nbr8800::Comprimento::cm);
}

double FuroAreaLiquidaT(const Entradas& e) {
  return checks::nbr8800::LarguraFuroPadraoAreaLiquida(static_cast<float>(e.d2), checks::nbr8800::Comprimento::cm);
}

}  // namespace

// NBR 8800:2008, 6.3.3.3: lf = g − dh between the holes, on the T web and the beam flange alike.
PressaoContato VerificarPressaoEntreFurosT(const Entradas& e, double F) {
  const double lf = checks::nbr8800::lfEntreFuros(static_cast<float>(e.g), static_cast<float>(FuroPadraoT(e)));
  return PressaoAlmaT(e, lf, lf, F, true);
}

// NBR 8800:2008, 6.3.3.3: to the edge, lf = e3 − dh/2 on the T web (its end beyond the last hole)
// and A − e5 − dh/2 on the beam flange (the beam end before the first hole).
PressaoContato VerificarPressaoFuroBordaT(const Entradas& e, double F) {
  const float dh = static_cast<float>(FuroPadraoT(e));
  return PressaoAlmaT(e, checks::nbr8800::lfBorda(static_cast<float>(e.e3), dh),
                      checks::nbr8800::lfBorda(static_cast<float>(e.A - e.e5), dh), F, false);
}

TracaoParafusosT VerificarTracaoParafusosT(const Entradas& e, const AbaT& aba) {
  TracaoParafusosT t;
  t.Ap = Area(e.d2);
  t.RtAlavanca = (0.75 * t.Ap * e.fubT * kUmSobre135 * aba.aLinha + aba.Mrd) * e.npT / (aba.aLinha + aba.bLinha);
  t.RtParafusos = e.npT * static_cast<double>(checks::nbr8800::FtRd(static_cast<float>(t.Ap),
                                                                     static_cast<float>(e.fubT)));
  t.Rt = std::min(t.RtAlavanca, t.RtParafusos);
  t.v = Verificar(aba.forca.F, t.Rt);
  return t;
}

AlmaT VerificarEscoamentoAlmaT(const Entradas& e, double F) {
  AlmaT a;
  a.R = e.fyT * e.Lt * e.twT * kUmSobre110;
  a.v = Verificar(F, a.R);
  return a;
}

AlmaT VerificarRupturaAlmaT(const Entradas& e, double F) {
  AlmaT a;
  a.dh = FuroAreaLiquidaT(e);
  a.R = (e.Lt - 2.0 * a.dh) * e.twT * e.fuT * kUmSobre135;
  a.v = Verificar(F, a.R);
  return a;
}

namespace {

// NBR 8800:2008, 6.5.6, the tension on Ant uniform (Cts = 1.0):
// Fr,Rd = (0.6·fu·Anv + fu·Ant)/1.35 ≤ (0.6·fy·Agv + fu·Ant)/1.35.
void ResistenciaRasgamento(RasgamentoAlmaT& r, double F, double fy, double fu) {
  const checks::nbr8800::ColapsoRasgamento c =
      checks::nbr8800::FrRd(static_cast<float>(r.Agv), static_cast<float>(r.Anv), static_cast<float>(r.Ant),
                            checks::nbr8800::kCtsUniforme, static_cast<float>(fy), static_cast<float>(fu));
  r.R1 = c.ruptura;
  r.R2 = c.limite;
  r.primeira = r.R1 < r.R2;
  r.v = Verificar(F, r.primeira ? r.R1 : r.R2);
}

}  // namespace

RasgamentoAlmaT VerificarRasgamentoAlmaT(const Entradas& e, double F) {
  RasgamentoAlmaT r;
  const double dh = FuroAreaLiquidaT(e);
  // Four bolts: one spacing and the end distance along each line; six: two spacings.
  const bool quatro = e.npT == 4;
  r.Agv = ((quatro ? 1.0 : 2.0) * e.g + e.e3) * e.twT * 2.0;
  r.Anv = r.Agv - (quatro ? 1.5 : 2.5) * dh * e.twT * 2.0;
  r.Agt = ((e.Lt - e.X) * 0.5) * 2.0 * e.twT;
  r.Ant = r.Agt - dh * e.twT;
  // NBR 8800:2008, 6.5.6, the tension on Ant uniform (Cts = 1.0)
  ResistenciaRasgamento(r, F, e.fyT, e.fuT);
  return r;
}

// ----- Angles and their bolts

CorteParafusosCantoneira VerificarCorteParafusosCantoneira(const Entradas& e) {
  CorteParafusosCantoneira c;
  c.Fdc = e.VSd / (2.0 * e.npc);
  c.FRd = ResistenciaCorte(Area(e.d1), e.fubc, e.opcoes.rosca, e.opcoes.comumCantoneira);
  c.v = Verificar(c.Fdc, c.FRd);
  return c;
}

namespace {

// NBR 8800:2008, 6.3.4.3: one group of bolts of a slip-critical joint, each bolt under its own design
// shear F, over one slip plane.
std::optional<Atrito> AtritoDoGrupo(const Entradas& e, double F, double d, double fub, float Tb) {
  namespace atrito = checks::atrito;
  if (!e.opcoes.atrito || !atrito::AtritoPermitidoPorFub(static_cast<float>(fub))) return std::nullopt;
  constexpr float kPlanosDeslizamento = 1.0f;
  Atrito a;
  a.calculo = atrito::VerificarForcaCalculo(static_cast<float>(F), e.opcoes.mu, Tb, kPlanosDeslizamento);
  if (atrito::ClasseA(e.opcoes.mu)) {
    a.caracteristica = atrito::VerificarForcaCaracteristica(static_cast<float>(F), static_cast<float>(d),
                                                            static_cast<float>(fub), kPlanosDeslizamento);
  }
  return a;
}

}  // namespace

std::optional<Atrito> VerificarAtrito(const Entradas& e) {
  // Each bolt's own share, the force its shear check takes: VSd over the bolts of both angles.
  const double Fdc = static_cast<float>(VerificarCorteParafusosCantoneira(e).Fdc);
  return AtritoDoGrupo(e, Fdc, e.d1, e.fubc, e.opcoes.Tb);
}

std::optional<Atrito> VerificarAtritoPerfilT(const Entradas& e, double F) {
  // The flange force crosses the T web and the beam flange through the npT bolts, as in their shear
  // check.
  return AtritoDoGrupo(e, VerificarCorteParafusosT(e, F).Fvp, e.d2, e.fubT, e.opcoes.TbT);
}

namespace {

PressaoCantoneira PressaoNaCantoneira(const Entradas& e, double lf, double Fdc) {
  PressaoCantoneira p;
  p.lf = lf;
  p.Rc = FcRdParafuso(lf, e.d1, e.t, e.fuc).FcRd;
  p.v = Verificar(Fdc, p.Rc);
  return p;
}

// The standard hole of the angle bolts for bearing (Tabela 12) and its width in a net area (5.2.4.1).
double FuroCantoneira(const Entradas& e) {
  return checks::nbr8800::DiametroFuroPadrao(static_cast<float>(e.d1), checks::nbr8800::Comprimento::cm);
}
double FuroAreaLiquidaCantoneira(const Entradas& e) {
  return checks::nbr8800::LarguraFuroPadraoAreaLiquida(static_cast<float>(e.d1), checks::nbr8800::Comprimento::cm);
}

}  // namespace

PressaoCantoneira VerificarPressaoEntreFurosCantoneira(const Entradas& e, double Fdc) {
  PressaoCantoneira p = PressaoNaCantoneira(e, e.s - FuroCantoneira(e), Fdc);
  constexpr double kCantoneiras = 2.0;  // the web's bolts carry the share of each angle
  p.RcAlma = FcRdParafuso(p.lf, e.d1, e.twv, e.fuv).FcRd;
  const double alma = *p.RcAlma / kCantoneiras;
  if (alma < p.Rc) p.v = Verificar(Fdc, alma);
  return p;
}

PressaoCantoneira VerificarPressaoFuroBordaCantoneira(const Entradas& e, double Fdc) {
  return PressaoNaCantoneira(e, e.e2 - 0.5 * FuroCantoneira(e), Fdc);
}

TensaoCantoneira VerificarSecaoBrutaCantoneiras(const Entradas& e) {
  TensaoCantoneira t;
  t.fvd = 0.5 * e.VSd / (e.t * AlturaCantoneira(e));
  t.fRd = 0.6 * e.fyc * kUmSobre110;
  t.v = Verificar(t.fvd, t.fRd);
  return t;
}

TensaoCantoneira VerificarSecaoLiquidaCantoneiras(const Entradas& e) {
  TensaoCantoneira t;
  t.fvd = 0.5 * e.VSd / ((AlturaCantoneira(e) - e.npc * FuroAreaLiquidaCantoneira(e)) * e.t);
  t.fRd = 0.6 * e.fuc * kUmSobre135;
  t.v = Verificar(t.fvd, t.fRd);
  return t;
}

RasgamentoAlmaT VerificarRasgamentoCantoneiras(const Entradas& e) {
  RasgamentoAlmaT r;
  const double dh = FuroAreaLiquidaCantoneira(e);
  r.Agv = ((e.npc - 1.0) * e.s + e.e2) * e.t;
  r.Anv = r.Agv - (e.npc - 0.5) * dh * e.t;
  r.Agt = e.e1 * e.t;
  r.Ant = r.Agt - 0.5 * dh * e.t;
  ResistenciaRasgamento(r, 0.5 * e.VSd, e.fyc, e.fuc);
  return r;
}

// ----- The whole calculation

AbaColuna FlexaoMesaColunaComoT(const Entradas& e) {
  AbaColuna a;
  a.b = 0.5 * (e.Y - e.twc);
  a.bLinha = a.b - 0.5 * e.d2;
  a.p = e.bfT;
  a.delta = (a.p - 2.0 * (e.d2 + kFolgaAdicional)) / a.p;
  a.Mrd = a.p * e.tfc * e.tfc * e.fyp * kUmSobre533;
  a.Rf = 4.0 * a.Mrd * (1.0 + a.delta) / a.bLinha;
  return a;
}

checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, const AbaColuna& aba) {
  checks::forcas::DadosColuna d;
  d.coluna = {e.dc,  e.bfc, e.tfc, e.twc, checks::forcas::KDaColuna(e.pilar, e.dc, e.bfc, e.tfc, e.twc),
              e.fyp, kModuloElasticidade, 0.0};
  const double F = e.MSd / (e.dv - e.tfv);
  d.ln = checks::forcas::LnPerfilT(e.twT, e.tfT);
  d.Ft = F + 0.5 * e.NSd;
  d.Fc = F - 0.5 * e.NSd;
  d.Fv = std::max(std::fabs(d.Ft), std::fabs(d.Fc));
  d.FRdMesaPropria = aba.Rf;
  return d;
}

Resultado Calcular(const Entradas& e, Progresso& progresso, const Observador& observar) {
  namespace p = progresso;
  Resultado r;
  auto feito = [&](Etapa etapa) {
    if (observar) observar(etapa, r);
  };
  progresso.Marcar(p::kAlturaCantoneiras);
  r.altura = VerificarAlturaCantoneiras(e);
  feito(Etapa::AlturaCantoneiras);
  progresso.Marcar(p::kAbaT);
  r.aba = VerificarAbaT(e);
  feito(Etapa::AbaT);
  const double F = r.aba.forca.F;
  progresso.Marcar(p::kCorteParafusosT);
  r.corteT = VerificarCorteParafusosT(e, F);
  feito(Etapa::CorteParafusosT);
  progresso.Marcar(p::kPressaoAlmaT);
  r.pressaoEntreFurosT = VerificarPressaoEntreFurosT(e, F);
  feito(Etapa::PressaoEntreFurosT);
  r.pressaoFuroBordaT = VerificarPressaoFuroBordaT(e, F);
  feito(Etapa::PressaoFuroBordaT);
  progresso.Marcar(p::kTracaoParafusosT);
  r.tracaoT = VerificarTracaoParafusosT(e, r.aba);
  feito(Etapa::TracaoParafusosT);
  progresso.Marcar(p::kEscoamentoAlmaT);
  r.escoamento = VerificarEscoamentoAlmaT(e, F);
  feito(Etapa::EscoamentoAlmaT);
  progresso.Marcar(p::kRupturaAlmaT);
  r.ruptura = VerificarRupturaAlmaT(e, F);
  feito(Etapa::RupturaAlmaT);
  progresso.Marcar(p::kRasgamentoAlmaT);
  r.rasgamento = VerificarRasgamentoAlmaT(e, F);
  feito(Etapa::RasgamentoAlmaT);
  progresso.Marcar(p::kCorteParafusosCantoneira);
  r.corteCantoneira = VerificarCorteParafusosCantoneira(e);
  feito(Etapa::CorteParafusosCantoneira);
  progresso.Marcar(p::kAtrito);
  r.atrito = VerificarAtrito(e);
  if (r.atrito) feito(Etapa::Atrito);
  r.atritoT = VerificarAtritoPerfilT(e, F);
  if (r.atritoT) feito(Etapa::AtritoT);
  progresso.Marcar(p::kPressaoCantoneiras);
  r.pressaoEntreFurosCantoneira = VerificarPressaoEntreFurosCantoneira(e, r.corteCantoneira.Fdc);
  feito(Etapa::PressaoEntreFurosCantoneira);
  r.pressaoFuroBordaCantoneira = VerificarPressaoFuroBordaCantoneira(e, r.corteCantoneira.Fdc);
  feito(Etapa::PressaoFuroBordaCantoneira);
  progresso.Marcar(p::kCantoneiras);
  r.bruta = VerificarSecaoBrutaCantoneiras(e);
  feito(Etapa::SecaoBrutaCantoneiras);
  r.liquida = VerificarSecaoLiquidaCantoneiras(e);
  feito(Etapa::SecaoLiquidaCantoneiras);
  r.rasgamentoCantoneiras = VerificarRasgamentoCantoneiras(e);
  feito(Etapa::RasgamentoCantoneiras);
  progresso.Marcar(p::kColuna);
  r.abaColuna = FlexaoMesaColunaComoT(e);
  r.coluna = checks::forcas::VerificarColuna(DadosDaColuna(e, r.abaColuna));
  feito(Etapa::Coluna);
  return r;
}

}  // namespace pelvarn::beam_column::lvpt
