#include "connections/splice_angle/Emcc.h"

#include <algorithm>
#include <cmath>

#include "app/checks/Atrito.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/ParafusosEmenda.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"

// kgf, cm, kgf/cm².

namespace pelvarn::splice_angle::emcc {

using checks::Comparar;
using checks::emenda::AcimaDoFormado;
using checks::kUmSobre110;
using checks::kUmSobre135;

namespace {

constexpr double kUmSobre14 = 1.0 / 1.4;
constexpr float kJuntaLonga = 127.0f;
constexpr float kFatorJuntaLonga = 1.25f;
constexpr double kFolgaFuro = 0.15;           // rolled: hole 1.5 mm over the bolt
constexpr float kDiametroFolgaMaior = 1.25f;  // cold-formed: 0.8 mm clearance below, 1.5 mm from it on
constexpr double kFolgaFuroPequena = 0.08;
constexpr double kEsmagamentoFormado = 2.4;
constexpr double kFatorAreaLiquida = 0.9;
constexpr double kCorteRosca = 0.45;
constexpr double kCorteSemRosca = 0.60;
constexpr float kGamaParafusoAlta = 1.55f;
constexpr float kGamaParafuso = 1.65f;
constexpr float kFubAlta = 4150.0f;
constexpr double kMilimetrosPorCm = 10.0;
// The cold-formed profile: Ct = 1 − 1.2·ec/Lc between its lower limit and 0.9; one bolt 2.5·d/(2·(b − t)).
constexpr double kCtPerfilFormado = 1.2;
constexpr float kCtPerfilMaximo = 0.9f;

double Quadrado(double x) { return x * x; }
bool Igual1(float n, float tolerancia) { return Igual(n, 1.0f, tolerancia); }

float AreaParafuso(float d) { return checks::AreaParafuso(d); }

}  // namespace

Variante EscolherVariante(bool laminado, int secao) {
  if (laminado) return secao == 13 ? Variante::LLM : secao == 14 ? Variante::DoisLLM : Variante::LLLM;
  return secao == 3 ? Variante::L : secao == 4 ? Variante::DoisL : Variante::LL;
}

bool Laminada(Variante v) { return v == Variante::LLM || v == Variante::LLLM || v == Variante::DoisLLM; }

Entradas LerEntradas(const ValoresEntrada& valores, float Ag, const AcoElemento& cantoneiras,
                     const AcoElemento& talas, const Opcoes& opcoes, const checks::UnidadesExibicao& unidades) {
  using checks::ComprimentoInterno;
  using checks::TensaoInterna;
  auto mm = [&](int n) { return ComprimentoInterno(valores.Real(n)); };
  Entradas e;
  e.Nsd = checks::ForcaInterna(valores.Real(7), unidades);
  e.fub = TensaoInterna(valores.Real(4));
  e.d = mm(10);
  e.n = valores.Real(11);
  e.s = mm(13);
  e.eh = mm(14);
  e.gh = mm(15);
  e.ev = mm(16);
  e.e2 = mm(17);
  e.g2 = mm(18);
  e.tt = mm(19);
  e.b = mm(30);
  e.bmm = valores.Real(30);
  e.t = mm(31);
  e.Ag = Ag;
  e.fyc = TensaoInterna(cantoneiras.fy);
  e.fuc = TensaoInterna(cantoneiras.fu);
  e.fyt = TensaoInterna(talas.fy);
  e.fut = TensaoInterna(talas.fu);
  e.opcoes = opcoes;
  // Only high-strength bolts can be pretensioned: the slip checks run for fub of 725 MPa and more.
  e.opcoes.atrito = opcoes.atrito && checks::atrito::AtritoPermitidoPorFub(e.fub);
  return e;
}

float AreaTalaAba(const Entradas& e) { return static_cast<float>(2.0 * e.ev * e.tt); }
float AreaTalaUniao(const Entradas& e) { return static_cast<float>((2.0 * e.e2 + e.g2) * e.tt); }

// ---------------------------------------------------------------------------------------------
// Rolled variants

namespace {

// How many of a thing a rolled variant has: none, one, one or two by cbx_dt, one or two by cbx_tm,
// two.
enum class Quantos { Nenhum, Um, DuplaTala, DuplaTalaMesas, Dois };

// What differs between the leg groups of the rolled variants.
struct RegraGrupo {
  bool existe;
  Quantos planosCorte, planosAtrito;
  float divisorForca;        // Fp = Nleg / (divisor·n)
  bool caracteristicaComNs;  // FvRk = Ns·Ab·Fv, or Ab·Fv
  bool deslizamento;         // the 2LLM upper legs: one slip plane, always checked
  float espessurasPressao;   // legs the bolt bears on: t, or 2·t
};

// The plates of a rolled variant, as the section of the splice shows them: on each lateral leg one
// leg plate (2·ev wide, one line of bolts) outside it, a second inside it with the double plate; over
// the upper legs of LLLM one joining plate (2·e2 + g2 wide, a line of bolts on either angle), a second
// under them with cbx_dt. The 2LLM leg plate is the one filler between the two angles; its joining
// plate is one, the plates cbx_dt adds under the upper legs sharing the force in A_up only.
struct RegraVariante {
  RegraGrupo laterais, superiores;
  float espessurasPega;  // grip: this many angle thicknesses plus tt
  Quantos talasPorAba;   // leg plates on one lateral leg
  Quantos talasUniao;    // plates joining the upper legs
};

using Q = Quantos;
constexpr RegraVariante kLLM = {{true, Q::DuplaTala, Q::DuplaTala, 1.0f, true, false, 1.0f},
                                {false, Q::Um, Q::Um, 1.0f, true, false, 1.0f},
                                1.0f,
                                Q::DuplaTala,
                                Q::Nenhum};
constexpr RegraVariante kLLLM = {{true, Q::DuplaTalaMesas, Q::DuplaTalaMesas, 2.0f, false, false, 1.0f},
                                 {true, Q::DuplaTala, Q::DuplaTala, 2.0f, false, false, 1.0f},
                                 1.0f,
                                 Q::DuplaTalaMesas,
                                 Q::DuplaTala};
constexpr RegraVariante k2LLM = {{true, Q::Dois, Q::DuplaTala, 1.0f, true, false, 2.0f},
                                 {true, Q::DuplaTala, Q::Um, 2.0f, false, true, 1.0f},
                                 2.0f,
                                 Q::Um,
                                 Q::Um};

const RegraVariante& RegraDe(Variante v) {
  return v == Variante::LLM ? kLLM : v == Variante::LLLM ? kLLLM : k2LLM;
}

float Quantidade(Quantos q, const Opcoes& o) {
  switch (q) {
    case Q::Nenhum:
      return 0.0f;
    case Q::Um:
      return 1.0f;
    case Q::DuplaTala:
      return o.duplaTala ? 2.0f : 1.0f;
    case Q::DuplaTalaMesas:
      return o.duplaTalaMesas ? 2.0f : 1.0f;
    case Q::Dois:
      return 2.0f;
  }
  return 1.0f;
}

// Lines of bolts across the width of one plate.
constexpr float kLinhasTalaAba = 1.0f;
constexpr float kLinhasTalaUniao = 2.0f;

// Like plates cut by one cross-section: their gross area (cm²) and the holes the section meets, one
// for each line of bolts of every plate (NBR 8800:2008, 5.2.4.1: every hole of the section counts).
struct SecaoTalas {
  float A = 0, furos = 0;
};

SecaoTalas SecaoDeTalas(float talas, float areaTala, float linhasPorTala) {
  return {talas * areaTala, talas * linhasPorTala};
}

// The leg plates of one lateral leg, or of both.
constexpr float kUmaAba = 1.0f;
constexpr float kDuasAbas = 2.0f;
SecaoTalas TalasDasAbas(const Entradas& e, float abas) {
  const float talas = abas * Quantidade(RegraDe(e.opcoes.variante).talasPorAba, e.opcoes);
  return SecaoDeTalas(talas, AreaTalaAba(e), kLinhasTalaAba);
}

// The plates joining the upper legs.
SecaoTalas TalasDeUniao(const Entradas& e) {
  const float talas = Quantidade(RegraDe(e.opcoes.variante).talasUniao, e.opcoes);
  return SecaoDeTalas(talas, AreaTalaUniao(e), kLinhasTalaUniao);
}

// The width a standard hole takes out of a net area, db + 3.5 mm, cm.
double LarguraFuroLiquido(const Entradas& e) {
  return checks::nbr8800::LarguraFuroPadraoAreaLiquida(e.d, checks::nbr8800::Comprimento::cm);
}

// NBR 8800:2008, 5.2.4.1: An = A − furos·(db + 3.5 mm)·t, cm².
float AreaLiquida(const Entradas& e, float A, float furos, float espessura) {
  return static_cast<float>(A - furos * LarguraFuroLiquido(e) * espessura);
}

// Bearing and tear-out of the angle at one hole: min(1.5·lc, 3·d)·t·fu / 1.35, the angle being
// one part whatever the number of plates.
Pressao VerificarPressao(float Fp, float lc, float t, float d, float fu) {
  Pressao p;
  p.lc = lc;
  p.Rd = checks::emenda::FcRd(lc, t, d, fu).FcRd;
  p.v = Comparar(Fp, p.Rd);
  return p;
}

// Block shear of an angle leg, each by the smaller of two rules on the same areas: the pair that
// the tension rupture decides (shear yielding or rupture with tension rupture; shear rupture with
// tension yielding), and NBR 8800:2008, 6.5.6 with Cts = 1.0 (one line of bolts, the tension on Ant
// uniform), Fr,Rd = (0.6·fu·Anv + fu·Ant)/1.35 ≤ (0.6·fy·Agv + fu·Ant)/1.35; times the legs that
// share the force.
struct Expressoes {
  double Rgv, Rnv, Rgt;  // Rgt: shear rupture with tension yielding (fu or fy on the shear term)
};

Bloco BlocoDoPar(float Agt, float Agv, float Ant, float Anv, float Fb, const Expressoes& x, bool primeiro,
                 float FrRd, float fator) {
  Bloco b;
  b.Agt = Agt;
  b.Agv = Agv;
  b.Ant = Ant;
  b.Anv = Anv;
  b.Fb = Fb;
  b.primeiroPar = primeiro;
  const double par = primeiro ? x.Rgv : x.Rgt;
  const double menor = x.Rnv < par ? x.Rnv : par;
  b.RdPar = static_cast<float>(fator * menor);
  b.FrRd = fator * FrRd;
  b.Rd = b.FrRd < b.RdPar ? b.FrRd : b.RdPar;
  // A block that the holes or the gauge leave without area carries nothing.
  if (Agt > 0.0f && Agv > 0.0f && Ant > 0.0f && Anv > 0.0f) b.v = Comparar(Fb, b.Rd);
  return b;
}

}  // namespace

CabecaLaminada CalcularCabecaLaminada(const Entradas& e) {
  const Opcoes& o = e.opcoes;
  const float Atl = AreaTalaAba(e);
  const float Aw = AreaTalaUniao(e);
  CabecaLaminada c;
  c.Tb = ProtensaoMinima(e.d, o.parafuso);
  c.Alat = TalasDasAbas(e, kUmaAba).A;
  switch (o.variante) {
    case Variante::LLM:
      c.Atalas = 2.0f * c.Alat;
      break;
    case Variante::LLLM:
      c.Aup = TalasDeUniao(e).A;
      c.Atalas = 2.0f * c.Alat + c.Aup;
      break;
    default:
      c.Aup = o.duplaTala ? Aw + 2.0f * Atl : Aw;
      c.Atalas = c.Alat + c.Aup;
      break;
  }
  c.Atot = c.Atalas + e.Ag;
  c.pega = RegraDe(o.variante).espessurasPega * e.t + e.tt;
  c.fatorPega = checks::emenda::FatorPegaLonga(c.pega, e.d);
  c.L = static_cast<float>((e.n - 1.0) * e.s);
  c.juntaLonga = c.L > kJuntaLonga;
  c.Nsd = c.juntaLonga ? e.Nsd * kFatorJuntaLonga : e.Nsd;
  c.Nleg = 0.5f * c.Nsd;
  return c;
}

namespace {

GrupoLaminado GrupoDeParafusos(const Entradas& e, const CabecaLaminada& c, const RegraGrupo& r) {
  const Opcoes& o = e.opcoes;
  GrupoLaminado g;
  g.Fp = static_cast<float>(static_cast<double>(c.Nleg) / (r.divisorForca * e.n) * c.fatorPega);
  g.PC = Quantidade(r.planosCorte, o);
  g.corte.Ab = AreaParafuso(e.d);
  g.corte.FvRd = checks::emenda::FvRd(g.PC, o.rosca, checks::nbr8800::ParafusoComum(o.parafuso, e.fub), g.corte.Ab, e.fub);
  g.corte.v = Comparar(g.Fp, g.corte.FvRd);

  // Slip: the design force against 1.13·μ·Ch·Tb·Ns/γe (NBR 8800:2008, 6.3.4.3), the
  // characteristic force Fp / 1.4 against the characteristic shear resistance.
  const float Ns = Quantidade(r.planosAtrito, o);
  if (r.deslizamento) {
    Deslizamento d;
    d.F = g.Fp;
    d.R = checks::atrito::FfRd(o.ca, checks::atrito::kChFuroPadrao, c.Tb, 1.0f, 0.0f);
    d.v = Comparar(d.F, d.R);
    g.deslizamento = d;
  } else if (o.atrito) {
    AtritoCalculo a;
    a.F = g.Fp;
    a.ca = o.ca;
    a.Tb = c.Tb;
    a.Ns = Ns;
    a.FfRd = checks::atrito::FfRd(o.ca, checks::atrito::kChFuroPadrao, c.Tb, Ns, 0.0f);
    a.v = Comparar(a.F, a.FfRd);
    g.atritoCalculo = a;
    if (checks::atrito::ClasseA(o.ca)) {
      AtritoCaracteristico k;
      k.Ab = AreaParafuso(e.d);
      k.Fp = static_cast<float>(g.Fp * kUmSobre14);
      k.Fv = checks::atrito::Fv(e.fub);
      k.FvRk = checks::atrito::Rkv(r.caracteristicaComNs ? Ns : 1.0f, k.Ab, k.Fv);
      k.v = Comparar(k.Fp, k.FvRk);
      g.atritoCaracteristico = k;
    }
  }
  g.dh = static_cast<float>(e.d + kFolgaFuro);
  const float t = r.espessurasPressao * e.t;
  const auto borda = static_cast<float>(e.eh - g.dh / 2.0);
  const float entreFuros = Igual1(e.n, 0.001f) ? e.gh - g.dh : e.s - g.dh;
  g.borda = VerificarPressao(g.Fp, borda, t, e.d, e.fuc);
  g.entreFuros = VerificarPressao(g.Fp, entreFuros, t, e.d, e.fuc);
  // The plates: a stack of legs and plates with PC shear planes holds PC + 1 parts.
  const float talas = std::max(1.0f, g.PC + 1.0f - r.espessurasPressao);
  g.tTalas = talas * e.tt;
  g.bordaTalas = VerificarPressao(g.Fp, borda, g.tTalas, e.d, e.fut);
  g.entreFurosTalas = VerificarPressao(g.Fp, entreFuros, g.tTalas, e.d, e.fut);
  return g;
}

Bloco BlocoLaminado(const Entradas& e, Variante v, bool superiores, float Fb) {
  const double b = e.b, t = e.t, n = e.n, s = e.s;
  const double g = TabelaParafusoDiferenca(e.bmm) / kMilimetrosPorCm;
  const double T = TabelaParafuso(e.bmm) / kMilimetrosPorCm;
  double agv = 0, agt = (b - g) * t;
  switch (v) {
    case Variante::LLM:
      agv = ((n - 1.0) * s + g / 2.0) * t;
      break;
    case Variante::LLLM:
      agv = superiores ? ((n - 1.0) * s + b - T) * t : ((n - 1.0) * s + b - g / 2.0) * t;
      break;
    default:
      agv = ((n - 1.0) * s + b - T) * t;
      if (!superiores) agt = (b - T) * t;
      break;
  }
  // Every hole of a net area counts db + 3.5 mm (NBR 8800:2008, 5.2.4.1).
  const double furo = LarguraFuroLiquido(e);
  const float Agv = static_cast<float>(agv);
  const float Agt = static_cast<float>(agt);
  const float Anv = static_cast<float>(Agv - (n - 0.5) * furo * t);
  const float Ant = static_cast<float>(Agt - 0.5 * furo * t);
  const double fy = e.fyc, fu = e.fuc;
  // The LLM and 2LLM lateral blocks with fy on the shear term of the tension-yielding pair.
  const bool comFy = v == Variante::LLM || (v == Variante::DoisLLM && !superiores);
  Expressoes x;
  x.Rgv = (0.6 * fy * Agv + fu * Ant) * kUmSobre135;
  x.Rnv = (0.6 * fu * Anv + fu * Ant) * kUmSobre135;
  x.Rgt = (0.6 * (comFy ? fy : fu) * Anv + fy * Agt) * kUmSobre135;
  const bool primeiro = fu * Ant >= 0.6 * fu * Anv;
  const float FrRd = checks::nbr8800::FrRd(Agv, Anv, Ant, checks::nbr8800::kCtsUniforme, e.fyc, e.fuc).FrRd;
  // Two legs share the force of the LLM and 2LLM blocks; the LLLM block is one leg.
  const float fator = v == Variante::LLLM ? 1.0f : 2.0f;
  return BlocoDoPar(Agt, Agv, Ant, Anv, Fb, x, primeiro, FrRd, fator);
}

CisalhamentoTalas CisalhamentoDeTalas(const Entradas& e, float Avg, float V, double fvdBruta, float Avn) {
  CisalhamentoTalas c;
  c.Avg = Avg;
  c.V = V;
  c.fvdBruta = static_cast<float>(fvdBruta);
  c.fRdBruta = static_cast<float>(0.6 * e.fyt * kUmSobre110);
  c.bruta = Comparar(c.fvdBruta, c.fRdBruta);
  c.Avn = Avn;
  c.fRdLiquida = static_cast<float>(0.6 * e.fut * kUmSobre135);
  if (Avn > 0.0f) {
    c.fvdLiquida = V / Avn;
    c.liquida = Comparar(*c.fvdLiquida, c.fRdLiquida);
  }
  return c;
}

checks::Tracao TracaoLaminada(const Entradas& e, float A, float furos, float espessura, std::optional<float> Ct,
                              float N, bool talas) {
  const float An = AreaLiquida(e, A, furos, espessura);
  return checks::VerificarTracaoCtNbr8800(N, A, An, Ct, talas ? e.fyt : e.fyc, talas ? e.fut : e.fuc);
}

}  // namespace

Laminado CalcularLaminado(const Entradas& e, checks::ProgressoCalculo& progresso) {
  const Opcoes& o = e.opcoes;
  const RegraVariante& regra = RegraDe(o.variante);
  const float Aw = AreaTalaUniao(e);
  Laminado r;
  r.variante = o.variante;
  progresso.Marcar(progresso::kCabeca);
  r.cabeca = CalcularCabecaLaminada(e);
  const CabecaLaminada& c = r.cabeca;

  progresso.Marcar(progresso::kAbasLaterais);
  r.laterais = GrupoDeParafusos(e, c, regra.laterais);
  progresso.Marcar(progresso::kCisalhamentoTalas);
  // The net sections of the plates: each hole db + 3.5 mm (NBR 8800:2008, 5.2.4.1), every plate of
  // the group with its own holes.
  auto liquida = [&](const SecaoTalas& s) { return AreaLiquida(e, s.A, s.furos, e.tt); };
  switch (o.variante) {
    case Variante::LLM: {
      // The plates of both legs in the gross stress, those of one leg, with its share, in the net.
      const float Avg = TalasDasAbas(e, kDuasAbas).A;
      const float V = c.Nsd / 2.0f;
      r.talasLaterais = CisalhamentoDeTalas(e, Avg, V, 2.0 * V / Avg,
                                            liquida(TalasDasAbas(e, kUmaAba)));
      break;
    }
    case Variante::LLLM: {
      const SecaoTalas laterais = TalasDasAbas(e, kDuasAbas);
      const SecaoTalas uniao = TalasDeUniao(e);
      const float AvgLat = laterais.A;
      const float AvgUp = uniao.A;
      const double total = static_cast<double>(AvgLat) + AvgUp;
      const float Vlat = static_cast<float>(c.Nsd * AvgLat / total);
      const float Vup = static_cast<float>(c.Nsd * AvgUp / total);
      r.talasLaterais = CisalhamentoDeTalas(e, AvgLat, Vlat, static_cast<double>(Vlat) / AvgLat,
                                            liquida(laterais));
      r.talasSuperiores = CisalhamentoDeTalas(e, AvgUp, Vup, static_cast<double>(Vup) / AvgUp,
                                              liquida(uniao));
      break;
    }
    default: {
      const SecaoTalas aba = TalasDasAbas(e, kUmaAba);
      const float V = static_cast<float>(c.Nsd * static_cast<double>(aba.A) / (static_cast<double>(aba.A) + Aw));
      r.talasLaterais = CisalhamentoDeTalas(e, aba.A, V, static_cast<double>(V) / aba.A,
                                            liquida(aba));
      break;
    }
  }
  progresso.Marcar(progresso::kBloco);
  const float FbLaterais = o.variante == Variante::LLLM ? c.Nsd / 2.0f : c.Nsd;
  r.laterais.bloco = BlocoLaminado(e, o.variante, false, FbLaterais);

  if (regra.superiores.existe) {
    progresso.Marcar(progresso::kAbasSuperiores);
    r.superiores = GrupoDeParafusos(e, c, regra.superiores);
    progresso.Marcar(progresso::kBloco);
    // At the angles' outer row the upper legs' block takes the whole force of its angle, as the
    // lateral legs' does: Nsd/2 on one leg of LLLM, Nsd on the two legs of 2LLM.
    const float Fb = o.variante == Variante::LLLM ? c.Nsd / 2.0f : c.Nsd;
    r.superiores->bloco = BlocoLaminado(e, o.variante, true, Fb);
  }

  // Tension (NBR 8800:2008, 5.2.2 a) and b), 5.2.3): each part at its outer row of holes, where it
  // carries the most. The angle carries the whole Nsd up to its outer row, from which the plates take
  // it bolt by bolt; its net section there has Ct = 1 − (b/3)/Lc (5.2.5 c). Across the joint the
  // plates carry the whole Nsd between them, each by its share of their gross areas, at its own outer
  // row.
  progresso.Marcar(progresso::kTracao);
  r.Lc = c.L;
  const std::optional<float> CtCantoneira = checks::CoeficienteReducao(e.b / 3.0f, r.Lc);
  // The leg plates of one leg (LLM, 2LLM) or of both (LLLM), the plates joining the upper legs; each
  // section loses the holes of every plate it crosses.
  auto tracaoTalas = [&](const SecaoTalas& s) {
    const auto N = static_cast<float>(static_cast<double>(s.A) / c.Atalas * c.Nsd);
    return TracaoLaminada(e, s.A, s.furos, e.tt, 1.0f, N, true);
  };
  // The angle's holes at its outer row: one in each bolted leg.
  const float furosCantoneira = o.variante == Variante::LLM ? 2.0f : 4.0f;
  r.cantoneira = TracaoLaminada(e, e.Ag, furosCantoneira, e.t, CtCantoneira, c.Nsd, false);
  switch (o.variante) {
    case Variante::LLM:
      r.talasAbas = tracaoTalas(TalasDasAbas(e, kUmaAba));
      break;
    case Variante::LLLM:
      r.talaUniao = tracaoTalas(TalasDeUniao(e));
      r.talasAbas = tracaoTalas(TalasDasAbas(e, kDuasAbas));
      break;
    default:
      r.talaUniao = tracaoTalas(TalasDeUniao(e));
      r.talasAbas = tracaoTalas(TalasDasAbas(e, kUmaAba));
      // The double plate of 2LLM: a leg plate under each upper leg, one line of bolts in each.
      if (o.duplaTala) r.talasSobAbas = tracaoTalas(SecaoDeTalas(2.0f, AreaTalaAba(e), kLinhasTalaAba));
      break;
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// Cold-formed variants

float DiametroFuroFormado(float d) {
  return static_cast<float>(d + (d < kDiametroFolgaMaior ? kFolgaFuroPequena : kFolgaFuro));
}

float Excentricidade(float b, float t) {
  return static_cast<float>((Quadrado(b) + static_cast<double>(b) * t - Quadrado(t)) / (2.0 * (2.0 * b - t)));
}

namespace {

// How a variant counts the bolts of a line for the Ct of its plates: the whole part of n, n
// exactly, or n within 0.01; the class 1, 2, 3 or 4 (four and more), 0 for none.
enum class Contagem { ParteInteira, Exata, Tolerancia };

int ClasseParafusos(float n, Contagem contagem) {
  if (n >= 4.0f) return 4;
  for (int k = 1; k <= 3; ++k) {
    const bool igual = contagem == Contagem::ParteInteira ? std::floor(n) == static_cast<float>(k)
                       : contagem == Contagem::Exata      ? n == static_cast<float>(k)
                                                          : Igual(n, static_cast<float>(k), 0.01f);
    if (igual) return k;
  }
  if (contagem == Contagem::Tolerancia && Igual(n, 4.0f, 0.01f)) return 4;
  return 0;
}

struct CoeficientesCt {
  double a, b;
};
constexpr CoeficientesCt kCtTala[] = {{0.0, 2.5}, {0.5, 1.25}, {0.67, 0.83}, {0.75, 0.625}};

std::optional<float> CtTala(float n, Contagem contagem, float d, float g) {
  const int classe = ClasseParafusos(n, contagem);
  if (classe == 0) return std::nullopt;
  const CoeficientesCt& k = kCtTala[classe - 1];
  const double ct = k.a + k.b * d / g;
  return ct > 1.0 ? 1.0f : static_cast<float>(ct);
}

GrupoFormado GrupoFormadoDe(const Entradas& e, float divisor, float PC, float espessurasCantoneira) {
  const Opcoes& o = e.opcoes;
  GrupoFormado g;
  g.Fp = static_cast<float>(0.5 * e.Nsd / (divisor * e.n));
  g.dh = DiametroFuroFormado(e.d);
  g.PC = PC;
  // The plates' tear-out and bearing on their own thickness PC·tt and their own fu (the plates'
  // steel, not the angles'); past the cold-formed range also by NBR 8800:2008, 6.3.3.3 over the
  // clear distance lf of the standard hole, min(1.5·lf, 3.0·d)·t·fu/1.35, the smaller holding.
  const float furoPadrao = checks::nbr8800::DiametroFuroPadrao(e.d, checks::nbr8800::Comprimento::cm);
  // The same three checks on the angle legs the bolt bears on, with the angles' thickness and fu.
  auto rasgamento = [&](float dist, float lf, float t, float fu, bool acimaDoFormado) {
    Resistencia r;
    r.e = dist;
    r.R = static_cast<float>(static_cast<double>(t) * dist * fu * kUmSobre135);
    if (acimaDoFormado) {
      r.lf = lf;
      r.R = std::min(r.R, checks::nbr8800::FcRd(lf, e.d, t, fu).FcRd);
    }
    r.v = Comparar(g.Fp, r.R);
    return r;
  };
  auto esmagamento = [&](float t, float fu) {
    Resistencia r;
    r.R = static_cast<float>(kEsmagamentoFormado * e.d * t * fu * kUmSobre135);
    r.v = Comparar(g.Fp, r.R);
    return r;
  };
  const auto entreFuros = static_cast<float>(e.s - g.dh / 2.0);
  const float lfEntreFuros = checks::nbr8800::lfEntreFuros(e.s, furoPadrao);
  const float lfBorda = checks::nbr8800::lfBorda(e.eh, furoPadrao);
  const float tTalas = PC * e.tt;
  g.entreFuros = rasgamento(entreFuros, lfEntreFuros, tTalas, e.fut, AcimaDoFormado(e.tt));
  g.borda = rasgamento(e.eh, lfBorda, tTalas, e.fut, AcimaDoFormado(e.tt));
  g.esmagamento = esmagamento(tTalas, e.fut);
  g.tCantoneira = espessurasCantoneira * e.t;
  g.entreFurosCantoneira = rasgamento(entreFuros, lfEntreFuros, g.tCantoneira, e.fuc, AcimaDoFormado(e.t));
  g.bordaCantoneira = rasgamento(e.eh, lfBorda, g.tCantoneira, e.fuc, AcimaDoFormado(e.t));
  g.esmagamentoCantoneira = esmagamento(g.tCantoneira, e.fuc);
  g.corte.Ap = AreaParafuso(e.d);
  g.corte.gama = e.fub > kFubAlta ? kGamaParafusoAlta : kGamaParafuso;
  g.corte.FvRd = static_cast<float>((o.rosca ? kCorteRosca : kCorteSemRosca) * g.corte.Ap * e.fub * PC / g.corte.gama);
  g.corte.comum = checks::nbr8800::ParafusoComum(o.parafuso, e.fub);
  g.corte.laminado = AcimaDoFormado(e.t) || AcimaDoFormado(e.tt);
  if (g.corte.laminado) {
    // NBR 8800:2008, 6.3.3.2: PC·k·Ab·fub/1.35, k = 0.4 or 0.5 (0.4 for a common bolt).
    g.corte.FvRd = std::min(g.corte.FvRd, PC * checks::nbr8800::FvRd(g.corte.Ap, e.fub, o.rosca, g.corte.comum));
  }
  g.corte.v = Comparar(g.Fp, g.corte.FvRd);
  return g;
}

checks::Tracao TracaoFormada(float N, float A, float furos, float dh, float espessura, std::optional<float> Ct, float fy,
                             float fu) {
  const float An = static_cast<float>(kFatorAreaLiquida * (A - furos * static_cast<double>(dh) * espessura));
  return checks::VerificarTracao(N, A, An, Ct, fy, fu);
}

}  // namespace

std::optional<float> CtTalaFormada(float n, float d, float g) { return CtTala(n, Contagem::ParteInteira, d, g); }

Formado CalcularFormado(const Entradas& e, checks::ProgressoCalculo& progresso) {
  const Opcoes& o = e.opcoes;
  const Variante v = o.variante;
  const float dt = o.duplaTala ? 2.0f : 1.0f;
  Formado f;
  f.variante = v;

  progresso.Marcar(progresso::kAbasLaterais);
  const float PClat = v == Variante::L ? dt : v == Variante::LL ? (o.duplaTalaMesas ? 2.0f : 1.0f) : 2.0f;
  // The legs a bolt bears on: 2L's lateral bolts cross the lateral legs of both angles, back to back
  // with the leg plate between them (Fp is the force of both legs, the bolt has two shear planes);
  // every other bolt one leg of one angle.
  f.laterais = GrupoFormadoDe(e, v == Variante::LL ? 2.0f : 1.0f, PClat, v == Variante::DoisL ? 2.0f : 1.0f);
  if (v != Variante::L) {
    progresso.Marcar(progresso::kAbasSuperiores);
    f.superiores = GrupoFormadoDe(e, 2.0f, dt, 1.0f);
  }
  const GrupoFormado& ultimo = f.superiores ? *f.superiores : f.laterais;

  // Block shear of the angle leg, one part whatever the plates.
  progresso.Marcar(progresso::kBloco);
  BlocoFormado& bl = f.bloco;
  const double t = e.t, dh = ultimo.dh;
  bl.g = static_cast<float>(TabelaParafusoDiferenca(e.bmm) / kMilimetrosPorCm);
  bl.Agt = static_cast<float>((e.b - bl.g) * t);
  bl.Ant = static_cast<float>((e.b - bl.g - dh / 2.0) * t);
  bl.Agv = static_cast<float>(((e.n - 1.0) * e.s + e.eh) * t);
  bl.Anv = static_cast<float>(((e.n - 1.0) * e.s + e.eh - (e.n - 0.5) * dh) * t);
  bl.F = v == Variante::L ? e.Nsd / 2.0f : e.Nsd / 4.0f;
  bl.PC = ultimo.PC;
  bl.primeira = bl.Ant * static_cast<double>(e.fuc) >= 0.6 * bl.Anv * e.fuc;
  bl.Rd = static_cast<float>(bl.primeira ? (0.6 * bl.Agv * e.fyc + static_cast<double>(bl.Ant) * e.fuc) * kUmSobre135
                                         : (0.6 * bl.Anv * e.fuc + static_cast<double>(bl.Agt) * e.fyc) * kUmSobre135);
  if (bl.Agt > 0.0f && bl.Agv > 0.0f && bl.Ant > 0.0f && bl.Anv > 0.0f) bl.v = Comparar(bl.F, bl.Rd);

  // Tension of the plates and of the profile, each at its outer row of holes: the profile carries
  // the whole Nsd up to its outer row (one angle of two, half of it); across the joint the plates
  // carry the whole Nsd between them, each by its share of their gross areas.
  progresso.Marcar(progresso::kTracao);
  const float Atl = AreaTalaAba(e);
  const float Aw = AreaTalaUniao(e);
  auto parcela = [&](double A, double Atalas) { return static_cast<float>(A / Atalas * e.Nsd); };
  const float Nperfil = v == Variante::L ? e.Nsd : e.Nsd / 2.0f;
  f.ec = Excentricidade(e.b, e.t);
  // The profile: one bolt, 2.5·d / (2·(b − t)) up to 1.0; more, 1 − 1.2·ec/Lc within its limits.
  auto ctPerfil = [&](bool umParafuso, float minimo) -> std::optional<float> {
    if (umParafuso) {
      const double ct = 2.5 * e.d / (2.0 * (e.b - e.t));
      return ct > 1.0 ? 1.0f : static_cast<float>(ct);
    }
    std::optional<float> ct =
        checks::CoeficienteReducao(static_cast<float>(kCtPerfilFormado * f.ec), static_cast<float>((e.n - 1.0) * e.s));
    if (!ct) return ct;
    if (*ct > kCtPerfilMaximo) ct = kCtPerfilMaximo;
    if (*ct < minimo) ct = minimo;
    return ct;
  };
  // One angle of a two-angle profile: half its area against half the force.
  const float Aperfil = v == Variante::L ? e.Ag : e.Ag / 2.0f;
  switch (v) {
    case Variante::L: {
      const double Atalas = (o.duplaTala ? 4.0 : 2.0) * Atl;
      f.talasAbas = TracaoFormada(parcela(Atl, Atalas), Atl, 1, ultimo.dh, e.tt,
                                  CtTala(e.n, Contagem::ParteInteira, e.d, 2.0f * e.ev), e.fyt, e.fut);
      f.perfil = TracaoFormada(Nperfil, Aperfil, 2, ultimo.dh, e.t, ctPerfil(std::floor(e.n) == 1.0f, 0.5f), e.fyc,
                               e.fuc);
      break;
    }
    case Variante::LL: {
      const double Atalas = (o.duplaTalaMesas ? 4.0 : 2.0) * Atl + (o.duplaTala ? 2.0 : 1.0) * Aw;
      f.talaUniao = TracaoFormada(parcela(Aw, Atalas), Aw, 2, ultimo.dh, e.tt,
                                  CtTala(e.n, Contagem::Exata, e.d, e.g2), e.fyt, e.fut);
      f.talasAbas = TracaoFormada(parcela(Atl, Atalas), Atl, 1, ultimo.dh, e.tt,
                                  CtTala(e.n, Contagem::ParteInteira, e.d, e.g2), e.fyt, e.fut);
      f.perfil = TracaoFormada(Nperfil, Aperfil, 2, ultimo.dh, e.t, ctPerfil(std::floor(e.n) == 1.0f, 0.5f), e.fyc,
                               e.fuc);
      break;
    }
    default: {
      const double Atalas = Atl + Aw + (o.duplaTala ? 2.0 * Atl : 0.0);
      const float Auniao = o.duplaTala ? static_cast<float>((2.0 * e.e2 + e.g2 + 4.0 * e.e2) * e.tt) : Aw;
      f.talaUniao = TracaoFormada(parcela(Auniao, Atalas), Auniao, 2, ultimo.dh, e.tt,
                                  CtTala(e.n, Contagem::Tolerancia, e.d, e.g2), e.fyt, e.fut);
      const float Aabas = o.duplaTala ? static_cast<float>(Atl + 4.0 * e.e2 * e.tt) : Atl;
      f.talasAbas = TracaoFormada(parcela(Aabas, Atalas), Aabas, 2, ultimo.dh, e.tt,
                                  CtTala(e.n, Contagem::Tolerancia, e.d, e.g2), e.fyt, e.fut);
      f.PCtalasAbas = dt;
      f.perfil = TracaoFormada(Nperfil, Aperfil, 2, ultimo.dh, e.t, ctPerfil(Igual(e.n, 1.0f, 0.01f), 0.4f), e.fyc,
                               e.fuc);
      break;
    }
  }
  return f;
}

}  // namespace pelvarn::splice_angle::emcc
