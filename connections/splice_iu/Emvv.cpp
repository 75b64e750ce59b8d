#include "connections/splice_iu/Emvv.h"

#include <cmath>
#include <limits>

#include "app/checks/Atrito.h"
#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/ContagemParafusos.h"
#include "app/checks/ParafusosEmenda.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

// kgf, cm, kgf/cm².

namespace pelvarn::splice_iu::emvv {

namespace calc = sys::calc;
using checks::Comparar;
using checks::kUmSobre110;
using checks::kUmSobre135;

namespace {

// The hole is 1.5 mm larger than the bolt.
constexpr double kFolgaFuro = 0.15;
// Web plates on both faces of the web: every web bolt works in two planes.
constexpr float kPlanosAlma = 2.0f;
constexpr double kUmSobre14 = 1.0 / 1.4;
// Web shear buckling: the modulus of elasticity.
constexpr double kE = 2000000.0;

double Quadrado(double x) { return x * x; }
double Cubo(double x) { return x * x * x; }

// A stress σ = N/A + M/W of a net section: absent (and failed) when the section has no area or
// modulus left.
Tensao TensaoLiquida(bool existe, double S, float R) {
  if (!existe) return Tensao{std::nullopt, R, checks::Veredito{}};
  return checks::VerificarTensao(static_cast<float>(S), R);
}

}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const checks::UnidadesExibicao& unidades) {
  using checks::ComprimentoInterno;
  using checks::TensaoInterna;
  auto mm = [&](int n) { return ComprimentoInterno(valores.Real(n)); };
  Entradas e;
  e.Nsd = checks::ForcaInterna(valores.Real(7), unidades);
  e.Vsd = checks::ForcaInterna(valores.Real(8), unidades);
  e.Msd = checks::MomentoInterno(valores.Real(20), unidades);
  e.d = mm(10);
  e.bf = mm(11);
  e.tw = mm(12);
  e.tf = mm(13);
  e.ttw = mm(14);
  e.ev = mm(15);
  e.eh = mm(16);
  e.s = mm(17);
  e.g = mm(18);
  e.g1 = mm(19);
  e.ttm = mm(21);
  e.btm1 = mm(22);
  e.btm2 = mm(23);
  e.em = mm(24);
  e.gm = mm(25);
  e.gm1 = mm(26);
  e.db = mm(27);
  e.npm = valores.Real(29);
  e.nLpw = valores.Real(30);
  e.npw = valores.Real(31);
  e.nLpm = static_cast<float>(opcoes.nLpm);
  e.fub = TensaoInterna(valores.Real(4));
  e.fyv = TensaoInterna(acos.vigas.fy);
  e.fuv = TensaoInterna(acos.vigas.fu);
  e.fytm = TensaoInterna(acos.talasMesas.fy);
  e.futm = TensaoInterna(acos.talasMesas.fu);
  e.fytw = TensaoInterna(acos.talasAlma.fy);
  e.futw = TensaoInterna(acos.talasAlma.fu);
  e.planes = opcoes.talaInterna ? 2.0f : 1.0f;
  e.opcoes = opcoes;
  // Only high-strength bolts can be pretensioned: the slip checks run for fub of 725 MPa and more.
  e.opcoes.atrito = opcoes.atrito && checks::atrito::AtritoPermitidoPorFub(e.fub);
  return e;
}

float SomaQuadradosDistancias(float npw, float s) {
  checks::ExigirContagemInteira(npw);
  const int linhas = static_cast<int>(npw);
  double soma = 0.0;
  if (linhas % 2 == 0) {
    for (int k = 1; k <= linhas / 2; ++k) soma += Quadrado(s / 2.0 + (k - 1) * static_cast<double>(s));
  } else {
    for (int k = 1; k <= (linhas - 1) / 2; ++k) soma += Quadrado(k * static_cast<double>(s));
  }
  return static_cast<float>(soma);
}

Propriedades CalcularPropriedades(const Entradas& e, checks::ProgressoCalculo& progresso) {
  Propriedades p;
  progresso.Marcar(progresso::kSecaoBruta);
  p.h = e.d - 2.0f * e.tf;
  p.Ag = static_cast<float>(2.0 * e.tf * e.bf + static_cast<double>(e.tw) * p.h);
  p.Ix = static_cast<float>(2.0 * e.bf * e.tf * Quadrado((e.d - e.tf) / 2.0) + 2.0 * e.bf * Cubo(e.tf) / 12.0 +
                            e.tw * Cubo(p.h) / 12.0);
  p.W = static_cast<float>(2.0 * p.Ix / e.d);

  progresso.Marcar(progresso::kSecaoLiquida);
  p.dh = static_cast<float>(e.db + kFolgaFuro);
  // Holes in a net area count their dimension + 2.0 mm (NBR 8800:2008, 5.2.4.1).
  p.dhLiquido = checks::nbr8800::LarguraFuroAreaLiquida(p.dh, checks::nbr8800::Comprimento::cm);
  p.An = static_cast<float>(p.Ag - 2.0 * e.nLpm * p.dhLiquido * e.tf -
                            static_cast<double>(e.npw) * p.dhLiquido * e.tw);
  p.Sy2 = SomaQuadradosDistancias(e.npw, e.s);
  p.In = static_cast<float>(p.Ix - e.npw * static_cast<double>(e.tw) * Cubo(p.dhLiquido) / 12.0 -
                            2.0 * p.dhLiquido * e.tw * p.Sy2);
  p.Wn = static_cast<float>(p.W - (4.0 / e.d) * e.nLpm * p.dhLiquido * Cubo(e.tf) / 12.0 -
                            Quadrado((e.d - e.tf) / 2.0) * (4.0 / e.d) * e.nLpm * p.dhLiquido * e.tf);

  progresso.Marcar(progresso::kAlma);
  p.Aw = e.tw * p.h;
  p.Iw = static_cast<float>(e.tw * Cubo(p.h) / 12.0);
  progresso.Marcar(progresso::kAlmaLiquida);
  p.Awn = static_cast<float>(p.Aw - static_cast<double>(e.npw) * p.dhLiquido * e.tw);
  progresso.Marcar(progresso::kMesas);
  p.Af = static_cast<float>(2.0 * e.tf * e.bf);
  p.If = p.Ix - p.Iw;

  progresso.Marcar(progresso::kTalas);
  p.hp = static_cast<float>((e.npw - 1.0) * e.s + 2.0 * e.ev);
  p.bi = e.opcoes.talaInterna ? e.btm2 : 0.0f;
  p.Atm = static_cast<float>(2.0 * e.ttm * e.btm1 + 4.0 * e.ttm * p.bi);
  p.Atw = static_cast<float>(2.0 * e.ttw * p.hp);
  p.Atot = p.Atm + p.Atw;
  p.Itw = static_cast<float>(2.0 * e.ttw * Cubo(p.hp) / 12.0);
  p.Itm = static_cast<float>(e.btm1 * Cubo(e.ttm) / 6.0 + p.bi * Cubo(e.ttm) / 3.0 +
                             2.0 * e.ttm * e.btm1 * Quadrado((e.d + e.ttm) / 2.0) +
                             4.0 * e.ttm * p.bi * Quadrado((p.hp - e.ttm) / 2.0));
  p.Itot = p.Itm + p.Itw;
  p.Wtw = static_cast<float>(e.ttw * Quadrado(p.hp) / 3.0);

  progresso.Marcar(progresso::kTalasAlmaLiquidas);
  p.Atwn = static_cast<float>(p.Atw - 2.0 * e.npw * p.dhLiquido * e.ttw);
  p.Wtwn = static_cast<float>(p.Wtw - e.npw * static_cast<double>(e.ttw) * Cubo(p.dhLiquido) / (3.0 * p.hp) -
                              8.0 * e.ttw * p.dhLiquido * p.Sy2 / p.hp);
  progresso.Marcar(progresso::kTalasMesa);
  p.Atm1 = p.Atm / 2.0f;
  p.Atm1n = static_cast<float>(p.Atm1 - static_cast<double>(e.planes) * e.nLpm * p.dhLiquido * e.ttm);

  progresso.Marcar(progresso::kPartesPerfil);
  p.Nf = static_cast<float>(static_cast<double>(e.Nsd) * p.Af / p.Ag);
  p.Nw = static_cast<float>(static_cast<double>(e.Nsd) * p.Aw / p.Ag);
  p.Mf = static_cast<float>(static_cast<double>(e.Msd) * p.If / p.Ix);
  p.Mw = static_cast<float>(static_cast<double>(e.Msd) * p.Iw / p.Ix);
  progresso.Marcar(progresso::kPartesTalas);
  p.Ntm = static_cast<float>(static_cast<double>(e.Nsd) * p.Atm / p.Atot);
  p.Ntw = static_cast<float>(static_cast<double>(e.Nsd) * p.Atw / p.Atot);
  p.Mtm = static_cast<float>(static_cast<double>(e.Msd) * p.Itm / p.Itot);
  p.Mtw = static_cast<float>(static_cast<double>(e.Msd) * p.Itw / p.Itot);

  // The web bolt group as two lines at ± g/2 from its centre, whatever nLpw is.
  progresso.Marcar(progresso::kGrupoAlma);
  p.nw = e.nLpw * e.npw;
  const double Vb = static_cast<double>(e.Vsd) / p.nw;
  p.ew = static_cast<float>((static_cast<double>(e.g) + e.g1) / 2.0);
  p.Mbw1 = static_cast<float>(static_cast<double>(e.Vsd) * p.ew + p.Mw);
  progresso.Marcar(progresso::kPolarAlma);
  p.Jw = static_cast<float>(Quadrado(e.g / 2.0) * p.nw + 4.0 * p.Sy2);
  const double x = e.g / 2.0;
  const double y = (e.npw - 1.0) * e.s / 2.0;
  struct Parcelas {
    double vertical, horizontal;
  };
  auto parcelas = [&](double N, double M) { return Parcelas{Vb + M * x / p.Jw, N / p.nw + M * y / p.Jw}; };
  auto forcaParafuso = [](Parcelas f) {
    return static_cast<float>(calc::sqrt(Quadrado(f.vertical) + Quadrado(f.horizontal)));
  };
  progresso.Marcar(progresso::kForcaPerfil);
  const Parcelas perfil = parcelas(p.Nw, p.Mbw1);
  p.Rw1 = forcaParafuso(perfil);
  progresso.Marcar(progresso::kForcaTalas);
  p.Mbw2 = static_cast<float>(static_cast<double>(e.Vsd) * p.ew + p.Mtw);
  const Parcelas talas = parcelas(p.Ntw, p.Mbw2);
  p.Rw2 = forcaParafuso(talas);
  progresso.Marcar(progresso::kParafusoAlma);
  p.Fdw = p.Rw1 > p.Rw2 ? p.Rw1 : p.Rw2;
  const Parcelas& governante = p.Rw1 > p.Rw2 ? perfil : talas;
  p.FdwV = static_cast<float>(std::fabs(governante.vertical));
  p.FdwH = static_cast<float>(std::fabs(governante.horizontal));
  p.Fkw = static_cast<float>(p.Fdw * kUmSobre14);
  return p;
}

// ---------------------------------------------------------------------------------------------
// Bolts

CorteParafuso VerificarCorteParafuso(float F, float planos, float db, float fub, bool rosca, bool comum) {
  CorteParafuso c;
  c.F = F;
  c.Ab = checks::AreaParafuso(db);
  c.FvRd = checks::emenda::FvRd(planos, rosca, comum, c.Ab, fub);
  c.v = Comparar(F, c.FvRd);
  return c;
}

AtritoCalculo VerificarAtritoCalculo(float F, float ca, float Tb, float Ns) {
  AtritoCalculo a;
  a.F = F;
  a.ca = ca;
  a.Tb = Tb;
  a.Ns = Ns;
  a.FfRd = checks::atrito::FfRd(ca, checks::atrito::kChFuroPadrao, Tb, Ns, 0.0f);
  a.v = Comparar(F, a.FfRd);
  return a;
}

AtritoCaracteristico VerificarAtritoCaracteristico(float Fp, float Ns, float db, float fub) {
  AtritoCaracteristico a;
  a.Ab = checks::AreaParafuso(db);
  a.Fp = Fp;
  a.Fv = checks::atrito::Fv(fub);
  a.FvRk = checks::atrito::Rkv(Ns, a.Ab, a.Fv);
  a.v = Comparar(Fp, a.FvRk);
  return a;
}

Rasgamento VerificarRasgamento(float F, float lc, float tc, float db, float fu) {
  Rasgamento r;
  r.F = F;
  r.lc = lc;
  r.tc = tc;
  r.FcRd = checks::emenda::FcRd(lc, tc, db, fu).FcRd;
  r.v = Comparar(F, r.FcRd);
  return r;
}

namespace {
// The bolt bears on the beam and on the plates: the weaker part holds.
Rasgamento ParteMaisFraca(const Rasgamento& naViga, const Rasgamento& nasTalas) {
  return nasTalas.FcRd < naViga.FcRd ? nasTalas : naViga;
}
}  // namespace

Rasgamento VerificarRasgamentoPartes(float F, float lc, float db, ParteLigada viga, ParteLigada talas) {
  return ParteMaisFraca(VerificarRasgamento(F, lc, viga.t, db, viga.fu),
                        VerificarRasgamento(F, lc, talas.t, db, talas.fu));
}

Rasgamento VerificarRasgamentoParcela(float F, float Fres, float lc, float tc, float db, float fu) {
  Rasgamento r;
  r.F = F;
  r.lc = lc;
  r.tc = tc;
  // NBR 8800:2008, 6.3.3.3, the share along lc against the resultant's bearing in its part
  r.FcRd = checks::nbr8800::FcRdParcela(lc, db, tc, fu, F, Fres).FcRd;
  r.v = Comparar(F, r.FcRd);
  return r;
}

Rasgamento VerificarRasgamentoPartesParcela(float F, float Fres, float lc, float db, ParteLigada viga,
                                            ParteLigada talas) {
  return ParteMaisFraca(VerificarRasgamentoParcela(F, Fres, lc, viga.t, db, viga.fu),
                        VerificarRasgamentoParcela(F, Fres, lc, talas.t, db, talas.fu));
}

namespace {

// The shear and the two friction checks of a bolt group, as the settings ask for them.
void CorteEAtrito(GrupoParafusos& grupo, const Entradas& e, float Fd, float Fk, float planos,
                  checks::ProgressoCalculo& progresso, int codigoAtrito) {
  grupo.corte = VerificarCorteParafuso(Fd, planos, e.db, e.fub, e.opcoes.rosca,
                                       checks::nbr8800::ParafusoComum(e.opcoes.parafuso, e.fub));
  progresso.Marcar(codigoAtrito);
  const float Tb = ProtensaoMinima(e.db, e.opcoes.parafuso);
  if (!e.opcoes.atrito) return;
  grupo.atritoCalculo = VerificarAtritoCalculo(Fd, e.opcoes.ca, Tb, planos);
  if (checks::atrito::ClasseA(e.opcoes.ca))
    grupo.atritoCaracteristico = VerificarAtritoCaracteristico(Fk, planos, e.db, e.fub);
}

// The usage of a tear-out check; one without a resistance governs any other.
float RazaoDe(const Rasgamento& r) { return r.v.razao ? *r.v.razao : std::numeric_limits<float>::max(); }

}  // namespace

GrupoParafusos VerificarParafusosAlma(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso) {
  GrupoParafusos grupo;
  progresso.Marcar(progresso::kCorteAlma);
  CorteEAtrito(grupo, e, p.Fdw, p.Fkw, kPlanosAlma, progresso, progresso::kAtritoAlma);
  progresso.Marcar(progresso::kGeometriaRasgamento);
  const ParteLigada viga{e.tw, e.fuv}, talas{2.0f * e.ttw, e.futw};
  // Each share over the clear distance in its own direction (s and ev across the beam, g and eh along it).
  auto porParcela = [&](float lcVertical, float lcHorizontal) {
    const Rasgamento vertical = VerificarRasgamentoPartesParcela(p.FdwV, p.Fdw, lcVertical, e.db, viga, talas);
    const Rasgamento horizontal = VerificarRasgamentoPartesParcela(p.FdwH, p.Fdw, lcHorizontal, e.db, viga, talas);
    return RazaoDe(horizontal) > RazaoDe(vertical) ? horizontal : vertical;
  };
  progresso.Marcar(progresso::kRasgamentoAlma);
  grupo.entreFuros = porParcela(e.s - p.dh, e.g - p.dh);
  progresso.Marcar(progresso::kRasgamentoAlma);
  grupo.furoBorda = porParcela(static_cast<float>(e.ev - p.dh * 0.5), static_cast<float>(e.eh - p.dh * 0.5));
  return grupo;
}

ForcaMesa CalcularForcaMesa(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso) {
  ForcaMesa f;
  progresso.Marcar(progresso::kForcaMesa);
  const double braco = static_cast<double>(e.d) - e.tf;
  f.FtmPerfil = static_cast<float>(p.Mf / braco + p.Nf * 0.5);
  f.FtmTalas = static_cast<float>(p.Mtm / braco + p.Ntm * 0.5);
  f.Ftm = f.FtmPerfil > f.FtmTalas ? f.FtmPerfil : f.FtmTalas;
  progresso.Marcar(progresso::kJuntaLonga);
  f.lj = static_cast<float>((e.npm - 1.0) * e.gm + e.gm1 * 0.5 + e.em);
  f.juntaLonga = f.lj > kJuntaLonga;
  if (f.juntaLonga) f.Ftm *= kFatorJuntaLonga;
  progresso.Marcar(progresso::kParafusoMesa);
  f.nm = e.nLpm * e.npm;
  f.Fdm = f.Ftm / f.nm;
  f.Fkm = static_cast<float>(f.Fdm * kUmSobre14);
  return f;
}

GrupoParafusos VerificarParafusosMesas(const Entradas& e, const Propriedades& p, const ForcaMesa& f,
                                       checks::ProgressoCalculo& progresso) {
  GrupoParafusos grupo;
  progresso.Marcar(progresso::kCorteMesa);
  CorteEAtrito(grupo, e, f.Fdm, f.Fkm, e.planes, progresso, progresso::kCorteMesa);
  progresso.Marcar(progresso::kCorteMesa);
  const ParteLigada viga{e.tf, e.fuv}, talas{e.opcoes.talaInterna ? 2.0f * e.ttm : e.ttm, e.futm};
  progresso.Marcar(progresso::kRasgamentoEntreFurosMesa);
  grupo.entreFuros = VerificarRasgamentoPartes(f.Fdm, e.gm - p.dh, e.db, viga, talas);
  progresso.Marcar(progresso::kRasgamentoBordaMesa);
  grupo.furoBorda = VerificarRasgamentoPartes(f.Fdm, static_cast<float>(e.em - p.dh * 0.5), e.db, viga, talas);
  return grupo;
}

// ---------------------------------------------------------------------------------------------
// Sections

EsforcosAlma CalcularEsforcosAlma(const Entradas& e, const Propriedades& p) {
  EsforcosAlma a;
  a.NwMax = p.Nw > p.Ntw ? p.Nw : p.Ntw;
  a.MwMax = p.Mw > p.Mtw ? p.Mw : p.Mtw;
  a.Mwd = static_cast<float>(static_cast<double>(e.Vsd) * e.g1 * 0.5 + a.MwMax);
  return a;
}

TalasAlma VerificarTalasAlma(const Entradas& e, const Propriedades& p, const EsforcosAlma& a,
                             checks::ProgressoCalculo& progresso) {
  TalasAlma t;
  const float fvRdBruta = static_cast<float>(0.6 * e.fytw * kUmSobre110);
  const float fnRdBruta = static_cast<float>(e.fytw * kUmSobre110);
  const float fvRdLiquida = static_cast<float>(0.6 * e.futw * kUmSobre135);
  const float fnRdLiquida = static_cast<float>(e.futw * kUmSobre135);
  progresso.Marcar(progresso::kTalaAlmaCisalhanteBruta);
  t.cisalhanteBruta = checks::VerificarTensao(e.Vsd / p.Atw, fvRdBruta);
  progresso.Marcar(progresso::kTalaAlmaNormalBruta);
  t.normalBruta = checks::VerificarTensao(
      static_cast<float>(static_cast<double>(a.NwMax) / p.Atw + static_cast<double>(a.Mwd) / p.Wtw), fnRdBruta);
  progresso.Marcar(progresso::kCisalhanteLiquida);
  const bool areaLiquida = p.Atwn > 0.0f;
  t.cisalhanteLiquida = TensaoLiquida(areaLiquida, areaLiquida ? static_cast<double>(e.Vsd) / p.Atwn : 0.0, fvRdLiquida);
  progresso.Marcar(progresso::kTalaAlmaNormalLiquida);
  const bool secaoLiquida = areaLiquida && p.Wtwn > 0.0f;
  t.normalLiquida = TensaoLiquida(
      secaoLiquida, secaoLiquida ? static_cast<double>(a.NwMax) / p.Atwn + static_cast<double>(a.Mwd) / p.Wtwn : 0.0,
      fnRdLiquida);
  return t;
}

CisalhamentoAlma VerificarCisalhamentoAlma(const Entradas& e, const Propriedades& p) {
  CisalhamentoAlma c;
  c.fvd = e.Vsd / p.Aw;
  c.lambda = p.h / e.tw;
  // NBR 8800:2008, 5.4.3.1.1: kv = 5.0 (no transverse stiffeners), λp = 1.10·√(kv·E/fy),
  // λr = 1.37·√(kv·E/fy), the stress 0.6·fy over γa1 by the slenderness band, 1.24·(λp/λ)² beyond λr;
  // on the web's clear area h·tw (the program's, smaller than d·tw).
  const double raiz = calc::sqrt(checks::nbr8800::kKvSemEnrijecedores * kE / e.fyv);
  c.lambdaP = static_cast<float>(checks::nbr8800::kFatorLambdaP * raiz);
  c.lambdaR = static_cast<float>(checks::nbr8800::kFatorLambdaR * raiz);
  c.fvy = static_cast<float>(checks::nbr8800::kFatorVpl * e.fyv);
  const checks::nbr8800::CortanteResistente v =
      checks::nbr8800::CortantePorFaixa(c.fvy, c.lambda, c.lambdaP, c.lambdaR);
  c.faixa = v.faixa;
  c.fvRd = static_cast<float>(v.VRd);
  c.v = Comparar(c.fvd, c.fvRd);
  return c;
}

AlmaPerfil VerificarAlma(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso) {
  AlmaPerfil alma;
  progresso.Marcar(progresso::kEsforcosAlmaPerfil);
  const double Mwd = CalcularEsforcosAlma(e, p).Mwd;
  progresso.Marcar(progresso::kAlmaCisalhanteBruta);
  alma.cisalhanteBruta = VerificarCisalhamentoAlma(e, p);
  progresso.Marcar(progresso::kCisalhanteLiquida);
  const bool areaLiquida = p.Awn > 0.0f;
  alma.cisalhanteLiquida = TensaoLiquida(areaLiquida, areaLiquida ? static_cast<double>(e.Vsd) / p.Awn : 0.0,
                                         static_cast<float>(0.6 * e.fuv * kUmSobre135));
  // The web's own share of the moment over the web's own inertia, at the flange-web junction.
  const double y = p.h / 2.0;
  progresso.Marcar(progresso::kAlmaNormalBruta);
  alma.normalBruta = checks::VerificarTensao(static_cast<float>(y * Mwd / p.Iw + static_cast<double>(e.Nsd) / p.Ag),
                                             static_cast<float>(e.fyv * kUmSobre110));
  progresso.Marcar(progresso::kAlmaNormalLiquida);
  const double Iwn = static_cast<double>(p.In) - p.If;
  const bool secaoLiquida = Iwn > 0.0 && p.An > 0.0f;
  alma.normalLiquida = TensaoLiquida(secaoLiquida, secaoLiquida ? y * Mwd / Iwn + static_cast<double>(e.Nsd) / p.An : 0.0,
                                     static_cast<float>(e.fuv * kUmSobre135));
  return alma;
}

TalasMesas VerificarTalasMesas(const Entradas& e, const Propriedades& p, const ForcaMesa& f) {
  TalasMesas t;
  t.Ftm = f.Ftm;
  t.Atm1 = p.Atm1;
  t.NtmRd1 = static_cast<float>(p.Atm1 * static_cast<double>(e.fytm) * kUmSobre110);
  t.NtmRd2 = static_cast<float>(p.Atm1n * static_cast<double>(e.futm) * kUmSobre135);
  t.NtmRd = t.NtmRd1 < t.NtmRd2 ? t.NtmRd1 : t.NtmRd2;
  t.v = Comparar(t.Ftm, t.NtmRd);
  return t;
}

Mesas VerificarMesas(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso) {
  Mesas m;
  progresso.Marcar(progresso::kMesaBruta);
  m.bruta = checks::VerificarTensao(
      static_cast<float>(static_cast<double>(e.Nsd) / p.Ag + static_cast<double>(e.Msd) / p.W),
      static_cast<float>(e.fyv * kUmSobre110));
  progresso.Marcar(progresso::kMesaLiquida);
  const bool secaoLiquida = p.An > 0.0f && p.Wn > 0.0f;
  m.liquida = TensaoLiquida(secaoLiquida,
                            secaoLiquida ? static_cast<double>(e.Nsd) / p.An + static_cast<double>(e.Msd) / p.Wn : 0.0,
                            static_cast<float>(e.fuv * kUmSobre135));
  return m;
}

}  // namespace pelvarn::splice_iu::emvv
