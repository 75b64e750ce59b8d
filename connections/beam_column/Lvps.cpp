#include "connections/beam_column/Lvps.h"

#include <algorithm>
#include <cmath>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/MesaComprimida.h"
#include "platform/sys/CalcMath.h"

// kgf, cm, kgf/cm², kgf·cm.

namespace pelvarn::beam_column::lvps {

namespace calc = sys::calc;

namespace {

constexpr double E = kModuloElasticidade;

// Slenderness up to which the stiffener column takes no reduction.
constexpr double kLambda0Limite = 0.2;

double Raiz2() { return calc::sqrt(2.0); }

// Cells of one beam: d, bf, tf, tw; flange and web weld legs; N, V, M.
struct CelulasViga {
  int d, bf, tf, tw, bwf, bww, N, V, M;
};
constexpr CelulasViga kCelulas[2] = {
    {46, 47, 48, 49, 20, 6, 50, 51, 52},
    {16, 17, 18, 19, 24, 23, 7, 8, 9},
};

}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, bool duasVigas, bool enrijecedores,
                     const Unidades& unidades) {
  auto cm = [&](int n) { return Cm(valores.Real(n)); };
  Entradas e;
  const Aco* acoViga[2] = {&acos.viga1, &acos.viga2};
  for (int i = 0; i < 2; ++i) {
    const CelulasViga& c = kCelulas[i];
    Viga& v = e.vigas[i];
    v.d = cm(c.d);
    v.bf = cm(c.bf);
    v.tf = cm(c.tf);
    v.tw = cm(c.tw);
    v.bwf = cm(c.bwf);
    v.bww = cm(c.bww);
    v.N = Kgf(valores.Real(c.N), unidades);
    v.V = Kgf(valores.Real(c.V), unidades);
    // The sign of MSd2 tells how the two moments meet on the column panel; each beam's checks take
    // its moment's magnitude.
    v.M = std::fabs(KgfCm(valores.Real(c.M), unidades));
    v.fy = KgfPorCm2(acoViga[i]->fy);
    v.fu = KgfPorCm2(acoViga[i]->fu);
  }
  e.duasVigas = duasVigas;
  e.momentosOpostos = duasVigas && valores.Real(kCelulas[1].M) < 0.0f;
  e.enrijecedores = enrijecedores;
  e.dc = cm(12);
  e.bfc = cm(13);
  e.tfc = cm(14);
  e.twc = cm(15);
  e.fyc = KgfPorCm2(acos.pilar.fy);
  e.Rv = cm(64);
  e.fw = KgfPorCm2(valores.Real(5));
  e.hen = cm(67);
  e.ten = cm(63);
  e.Rs = cm(65);
  e.fys = KgfPorCm2(acos.enrijecedor.fy);
  e.fus = KgfPorCm2(acos.enrijecedor.fu);
  e.bwEnrMesa = cm(66);
  e.bwEnrAlma = cm(25);
  return e;
}

// ----- Beam flanges and web

ForcasMesas ForcasNasMesas(const Viga& v) {
  ForcasMesas f;
  f.F = v.M / (v.d - v.tf);
  f.T = f.F + v.N / 2.0;
  f.C = f.F - v.N / 2.0;
  return f;
}

MesaTracionada VerificarMesaTracionada(const Viga& v, double T) {
  MesaTracionada m;
  m.Af = v.tf * v.bf;
  m.Rt = m.Af * v.fy * kUmSobre110;
  m.v = Verificar(std::fabs(T), m.Rt);
  m.v.passou = m.Rt >= T;
  return m;
}

MesaComprimida VerificarMesaComprimida(const Viga& v, double C) {
  MesaComprimida m;
  m.Af = v.tf * v.bf;
  m.lambda = v.bf / (2.0 * v.tf);
  m.lambdaP = 0.56 * calc::sqrt(E / v.fy);
  m.lambdaR = 1.03 * calc::sqrt(E / v.fy);
  if (m.lambda <= m.lambdaP) {
    m.faixa = 1;
    m.Qs = 1.0;
  } else if (m.lambda <= m.lambdaR) {
    m.faixa = 2;
    m.Qs = 1.415 - 0.74 * m.lambda * calc::sqrt(v.fy / E);
  } else {
    m.faixa = 3;
    m.Qs = 0.69 * E / (v.fy * m.lambda * m.lambda);
  }
  // NBR 8800:2008, Anexo F, F.2 c): a welded beam's flange is held by a web h/tw slender; the
  // smaller Qs of the two sets of limits governs.
  if (v.soldada) {
    const checks::FatorQs s = checks::FatorQsMesaSoldada(static_cast<float>(v.bf), static_cast<float>(v.tf),
                                                         static_cast<float>(v.d - 2.0 * v.tf),
                                                         static_cast<float>(v.tw), static_cast<float>(v.fy),
                                                         static_cast<float>(E));
    if (s.Qs < m.Qs) {
      m.kc = s.kc;
      m.lambdaP = s.lambdaP;
      m.lambdaR = s.lambdaR;
      m.Qs = s.Qs;
      m.faixa = m.lambda <= m.lambdaP ? 1 : (m.lambda <= m.lambdaR ? 2 : 3);
    }
  }
  m.Rc = m.Qs * m.Af * v.fy * kUmSobre110;
  m.v = Verificar(C, m.Rc);
  return m;
}

double AlturaAlmaUtil(const Viga& v, double Rv) { return v.d - 2.0 * v.tf - 2.0 * Rv; }

// The web welded to the column has no holes: its net area is its gross area Awv.
AlmaNormal VerificarAlmaNormal(const Viga& v, double Rv, const ForcasMesas& f) {
  AlmaNormal a;
  const double hw = AlturaAlmaUtil(v, Rv);
  a.Fn = hw * f.Maior() / (v.d - v.tf);
  a.Awv = hw * v.tw;
  // NBR 8800:2008, 6.5.5 a) (5.2.2 a and b): min(Awv·fy/γa1, Awv·fu/γa2)
  a.Rn = checks::nbr8800::TracaoElementoLigacao(a.Awv, a.Awv, v.fy, v.fu).R;
  a.v = Verificar(a.Fn, a.Rn);
  return a;
}

AlmaCortante VerificarAlmaCortante(const Viga& v, double Rv) {
  AlmaCortante a;
  a.Awv = AlturaAlmaUtil(v, Rv) * v.tw;
  // NBR 8800:2008, 6.5.5 b): min(0.6·Awv·fy/γa1, 0.6·Awv·fu/γa2)
  a.Rvd = checks::nbr8800::CisalhamentoElementoLigacao(a.Awv, a.Awv, v.fy, v.fu).R;
  a.v = Verificar(v.V, a.Rvd);
  return a;
}

// ----- Stiffeners

ForcasGovernantes ForcasGovernantesDasVigas(const Entradas& e) {
  ForcasGovernantes g;
  const ForcasMesas f1 = ForcasNasMesas(e.vigas[0]);
  g.Cmax = f1.C;
  g.Tmax = f1.T;
  if (e.duasVigas) {
    const ForcasMesas f2 = ForcasNasMesas(e.vigas[1]);
    if (f2.C > g.Cmax) g.Cmax = f2.C;
    if (f2.T > g.Tmax) g.Tmax = f2.T;
  }
  return g;
}

AreasEnrijecedores AreasDosEnrijecedores(const Entradas& e) {
  return AreasEnrijecedores{2.0 * e.hen * e.ten, 2.0 * e.ten * (e.hen - e.Rs)};
}

namespace {

ResistenciaEnrijecedores ResistenciaDosEnrijecedores(const Entradas& e, const AreasEnrijecedores& a, double S) {
  ResistenciaEnrijecedores r;
  r.R1 = a.As * e.fys * kUmSobre110;
  r.R2 = a.Asn * e.fus * kUmSobre135;
  r.R = std::min(r.R1, r.R2);
  r.v = Verificar(S, r.R);
  return r;
}

}  // namespace

ResistenciaEnrijecedores VerificarCompressaoEnrijecedores(const Entradas& e, const AreasEnrijecedores& a, double Bd) {
  return ResistenciaDosEnrijecedores(e, a, Bd);
}

ResistenciaEnrijecedores VerificarTracaoEnrijecedores(const Entradas& e, const AreasEnrijecedores& a, double Td) {
  return ResistenciaDosEnrijecedores(e, a, Td);
}

double MomentoInerciaEnrijecedores(double hen, double ten, double twc) {
  return checks::forcas::BarraDosEnrijecedores(hen, ten, twc, 0.0, 0.0, E).I;
}

double FatorReducao(double lambda0) {
  // The form's curve, never above the clause's: NBR 8800:2008, 5.3.3 gives less below about 0.23
  // (0.983 at 0.2, where the curve keeps 1.0).
  const double clausula = checks::forcas::FatorChi(lambda0);
  if (lambda0 <= kLambda0Limite) return clausula;
  const double l2 = lambda0 * lambda0;
  const double beta = (1.0 + 0.384 * calc::sqrt(l2 - 0.04) + l2) / (2.0 * l2);
  return std::min(clausula, beta - calc::sqrt(beta * beta - 1.0 / l2));
}

FlambagemEnrijecedores VerificarFlambagemEnrijecedores(const Entradas& e, double Bd) {
  FlambagemEnrijecedores f;
  f.Lfl = e.dc - 2.0 * e.tfc;
  const checks::forcas::BarraEnrijecedores b = checks::forcas::BarraDosEnrijecedores(e.hen, e.ten, e.twc, f.Lfl, e.fys, E);
  f.Ae = b.Ae;
  f.I = b.I;
  f.r = b.r;
  f.lambda0 = b.lambda0;
  f.rho = FatorReducao(f.lambda0);
  f.Rfl = f.rho * f.Ae * e.fys * kUmSobre110;
  f.v = Verificar(Bd, f.Rfl);
  return f;
}

// ----- Column web shear

CortantePainel CortanteNoPainel(const Entradas& e) {
  CortantePainel p;
  const Viga& v1 = e.vigas[0];
  p.F1 = ForcasNasMesas(v1).F;
  p.N = 0.5 * std::fabs(v1.N);
  if (!e.duasVigas) {
    p.Fv = p.F1 + p.N;
    return p;
  }
  const Viga& v2 = e.vigas[1];
  p.F2 = ForcasNasMesas(v2).F;
  p.N += 0.5 * std::fabs(v2.N);
  p.leitura = e.momentosOpostos ? LeituraPainel::Opoem : LeituraPainel::Somam;
  // NBR 8800:2008, 5.7.7: the net flange force that the two beams put into the panel at one level
  p.Fv = (e.momentosOpostos ? std::fabs(p.F1 - p.F2) : p.F1 + p.F2) + p.N;
  return p;
}

double ForcaCortanteAlmaColuna(const Entradas& e) { return CortanteNoPainel(e).Fv; }

CortanteAlmaColuna VerificarCortanteAlmaColuna(const Entradas& e, const Viga& v, const CortantePainel& painel) {
  CortanteAlmaColuna c;
  c.painel = painel;
  c.Fv = painel.Fv;
  const double h = e.dc - 2.0 * e.tfc;
  c.Awc = h * e.twc;
  // NBR 8800:2008, 5.4.3.1.1: the panel between the beam flanges is bounded only by the stiffeners;
  // a web without them takes kv = 5.0.
  c.kv = checks::nbr8800::CoeficienteKvPainel(e.enrijecedores, v.d - v.tf, h, e.twc);
  c.lambda = h / e.twc;
  const checks::nbr8800::LimitesEsbeltez limites = checks::nbr8800::LimitesEsbeltezCisalhamento(c.kv, E, e.fyc);
  c.lambdaP = limites.lambdaP;
  c.lambdaR = limites.lambdaR;
  c.Vpl = 0.6 * c.Awc * e.fyc;
  const checks::nbr8800::CortanteResistente faixa =
      checks::nbr8800::CortantePorFaixa(c.Vpl, c.lambda, c.lambdaP, c.lambdaR);
  c.faixa = faixa.faixa;
  c.VRd = faixa.VRd;
  c.v = Verificar(c.Fv, c.VRd);
  return c;
}

// ----- Welds

double ForcaSoldaMesas(const Entradas& e) {
  const ForcasGovernantes g = ForcasGovernantesDasVigas(e);
  return std::max(g.Tmax, g.Cmax);
}

double FyBase(double t1, double fy1, double t2, double fy2) {
  return checks::nbr8800::FyMetalBase(
      {{static_cast<float>(t1), static_cast<float>(fy1)}, {static_cast<float>(t2), static_cast<float>(fy2)}});
}

std::vector<checks::PernaFilete> PernasFilete(const Entradas& e, const Viga& v, bool enrijecedores) {
  using checks::nbr8800::VerificarPernaFilete;
  const auto f = [](double x) { return static_cast<float>(x); };
  std::vector<checks::PernaFilete> p;
  p.push_back({"solda das mesas da viga", VerificarPernaFilete(f(v.bwf), {{f(v.tf), 0}, {f(e.tfc), 0}})});
  p.push_back({"solda da alma da viga", VerificarPernaFilete(f(v.bww), {{f(v.tw), 0}, {f(e.tfc), 0}})});
  if (enrijecedores) {
    p.push_back({"solda dos enrijecedores na mesa da coluna",
                 VerificarPernaFilete(f(e.bwEnrMesa), {{f(e.ten), 0}, {f(e.tfc), 0}})});
    p.push_back({"solda dos enrijecedores na alma da coluna",
                 VerificarPernaFilete(f(e.bwEnrAlma), {{f(e.ten), 0}, {f(e.twc), 0}})});
  }
  return p;
}

ResistenciaSolda ResistenciaDaSolda(double fy, double fw) {
  ResistenciaSolda r;
  r.Rw1 = Raiz2() * 0.6 * fy * kUmSobre110;
  r.Rw2 = 0.6 * fw * kUmSobre135;
  r.Rw = std::min(r.Rw1, r.Rw2);
  return r;
}

SoldaMesas VerificarSoldaMesas(const Entradas& e, const Viga& v, double Fsmax) {
  SoldaMesas s;
  s.Fsmax = Fsmax;
  s.Lsolda = checks::nbr8800::ComprimentoFiletesMesa(v.bf, v.tw, e.Rv);
  s.Asolda = s.Lsolda * v.bwf / Raiz2();
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of the weaker of the beam and the column
  s.Rw1 = 0.6 * Raiz2() * s.Asolda * FyBase(v.tf, v.fy, e.tfc, e.fyc) * kUmSobre110;
  s.Rw2 = 0.6 * s.Asolda * e.fw * kUmSobre135;
  s.Rw = std::min(s.Rw1, s.Rw2);
  s.v = Verificar(s.Fsmax, s.Rw);
  return s;
}

SoldaAlma VerificarSoldaAlma(const Entradas& e, const Viga& v, double Fsmax) {
  SoldaAlma s;
  const double sigmaf = Fsmax / (v.bf * v.tf);
  const double hw = AlturaAlmaUtil(v, e.Rv);
  const double sigmaw = hw * sigmaf / (v.d - v.tf);
  const double tau = v.V / (hw * v.tw);
  const double aw = 2.0 * v.bww / Raiz2();
  const double fsigma = sigmaw * v.tw / aw;
  const double ftau = tau * v.tw / aw;
  s.Fres = calc::sqrt(fsigma * fsigma + ftau * ftau);
  s.r = ResistenciaDaSolda(FyBase(v.tw, v.fy, e.tfc, e.fyc), e.fw);
  s.v = Verificar(s.Fres, s.r.Rw);
  return s;
}

SoldaEnrijecedorMesa VerificarSoldaEnrijecedorMesa(const Entradas& e, const ForcasEnrijecedores& f) {
  SoldaEnrijecedorMesa s;
  s.Fst = std::max({f.Bd.value_or(0.0), f.Td.value_or(0.0), 0.0});
  const double Lw = e.hen - e.Rs;
  const double excentricidade = (Lw + e.Rs) / 2.0;
  const double Vs = s.Fst / 2.0;
  const double Ms = excentricidade * s.Fst / 2.0 / (e.dc - 2.0 * e.tfc);
  s.bw = std::min({e.bwEnrMesa, e.ten, e.tfc});
  const double Aw = 2.0 * Lw * (s.bw / Raiz2());
  const double tau1 = Vs / Aw;
  const double tau2 = Ms / Aw;
  s.Fr = calc::sqrt(tau1 * tau1 + tau2 * tau2);
  s.r = ResistenciaDaSolda(FyBase(e.ten, e.fys, e.tfc, e.fyc), e.fw);
  s.v = Verificar(s.Fr, s.r.Rw);
  return s;
}

SoldaEnrijecedorAlma VerificarSoldaEnrijecedorAlma(const Entradas& e, double Fst) {
  SoldaEnrijecedorAlma s;
  s.bw = std::min({e.bwEnrAlma, e.ten, e.twc});
  const double Lw2 = (e.dc - 2.0 * e.tfc) - 2.0 * e.Rs;
  const double Aw2 = 2.0 * Lw2 * (s.bw / Raiz2());
  s.Fvw = (Fst / 2.0) / Aw2;
  s.r = ResistenciaDaSolda(FyBase(e.ten, e.fys, e.twc, e.fyc), e.fw);
  s.v = Verificar(s.Fvw, s.r.Rw);
  return s;
}

// ----- The column under the flange forces

checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, const ForcasGovernantes& g) {
  checks::forcas::DadosColuna d;
  // The column's axial force is not on the form: no Npl is needed.
  d.coluna = {e.dc, e.bfc, e.tfc, e.twc, checks::forcas::KDaColuna(e.pilar, e.dc, e.bfc, e.tfc, e.twc), e.fyc, E, 0.0};
  // Each beam flange is welded to the column with fillets: the shorter bearing of the two governs.
  // k is the rolled column's kdes where its dimensions are the table's, else tf (KDaColuna).
  d.ln = checks::forcas::LnMesaSoldada(e.vigas[0].tf, e.vigas[0].bwf);
  if (e.duasVigas) {
    const checks::forcas::ComprimentoLn ln2 = checks::forcas::LnMesaSoldada(e.vigas[1].tf, e.vigas[1].bwf);
    if (ln2.ln < d.ln.ln) d.ln = ln2;
  }
  d.Ft = g.Tmax;
  d.Fc = g.Cmax;
  d.compressaoNasDuasMesas = e.duasVigas;
  d.Fv = ForcaCortanteAlmaColuna(e);
  d.enrijecedoresTracao = e.enrijecedores;
  d.enrijecedoresCompressao = e.enrijecedores;
  return d;
}

// ----- The whole calculation

int PalavraEnrijecedores(bool enrijecedores) {
  return enrijecedores ? kEnrijecedorSuperior + kEnrijecedorInferior : 0;
}

Resultado Calcular(const Entradas& e, Progresso& progresso, const Observador& observar) {
  namespace p = progresso;
  Resultado r;
  r.painel = CortanteNoPainel(e);
  const double Fsmax = ForcaSoldaMesas(e);
  r.governantes = ForcasGovernantesDasVigas(e);
  progresso.Marcar(p::kColunaForcasLocalizadas);
  r.coluna = checks::forcas::VerificarColuna(DadosDaColuna(e, r.governantes));

  for (int i = 0; i < e.vigasVerificadas(); ++i) {
    const Viga& v = e.vigas[i];
    PassoViga passo;
    auto feito = [&](Etapa etapa) {
      if (observar) observar(i, etapa, passo);
    };
    progresso.Marcar(p::kMesas);
    passo.forcas = ForcasNasMesas(v);
    passo.mesaTracionada = VerificarMesaTracionada(v, passo.forcas.T);
    feito(Etapa::MesaTracionada);
    progresso.Marcar(p::kMesaComprimida);
    passo.mesaComprimida = VerificarMesaComprimida(v, passo.forcas.C);
    feito(Etapa::MesaComprimida);
    progresso.Marcar(p::kAlmaNormal);
    passo.almaNormal = VerificarAlmaNormal(v, e.Rv, passo.forcas);
    feito(Etapa::AlmaNormal);
    progresso.Marcar(p::kAlmaCortante);
    passo.almaCortante = VerificarAlmaCortante(v, e.Rv);
    feito(Etapa::AlmaCortante);

    if (e.enrijecedores) {
      // The need at each flange is that of the 5.7 checks of the column, one answer per flange; the
      // stiffeners take this beam's force beyond the flange's least resistance (NBR 8800:2008, 5.7.9).
      progresso.Marcar(p::kNecessidade);
      passo.necessidadeComprimida = checks::forcas::NecessidadeCompressao(r.coluna);
      feito(Etapa::NecessidadeComprimida);
      progresso.Marcar(p::kNecessidadeTracionada);
      passo.necessidadeTracionada = checks::forcas::NecessidadeTracao(r.coluna);
      feito(Etapa::NecessidadeTracionada);
      const checks::forcas::NecessidadeMesa& nc = *passo.necessidadeComprimida;
      const checks::forcas::NecessidadeMesa& nt = *passo.necessidadeTracionada;
      if (nc.necessario || nt.necessario) {
        Enrijecedores& s = passo.enrijecedores.emplace();
        s.areas = AreasDosEnrijecedores(e);
        progresso.Marcar(p::kAreasEnrijecedores);
        if (nc.necessario) s.forcas.Bd = passo.forcas.C - *nc.FRd;
        if (nt.necessario) s.forcas.Td = passo.forcas.T - *nt.FRd;
        feito(Etapa::ForcasEnrijecedores);
        if (s.forcas.Comprime()) {
          progresso.Marcar(p::kCompressaoEnrijecedores);
          s.compressao = VerificarCompressaoEnrijecedores(e, s.areas, *s.forcas.Bd);
          feito(Etapa::CompressaoEnrijecedores);
          progresso.Marcar(p::kFlambagemEnrijecedores);
          s.flambagem = VerificarFlambagemEnrijecedores(e, *s.forcas.Bd);
          feito(Etapa::FlambagemEnrijecedores);
        }
        if (s.forcas.Traciona()) {
          progresso.Marcar(p::kTracaoEnrijecedores);
          s.tracao = VerificarTracaoEnrijecedores(e, s.areas, *s.forcas.Td);
          feito(Etapa::TracaoEnrijecedores);
        }
      }
    }

    progresso.Marcar(p::kCortanteAlmaColuna);
    passo.cortanteAlmaColuna = VerificarCortanteAlmaColuna(e, v, r.painel);
    feito(Etapa::CortanteAlmaColuna);
    progresso.Marcar(p::kSoldaMesas);
    passo.soldaMesas = VerificarSoldaMesas(e, v, Fsmax);
    feito(Etapa::SoldaMesas);
    progresso.Marcar(p::kSoldaAlma);
    passo.soldaAlma = VerificarSoldaAlma(e, v, Fsmax);
    feito(Etapa::SoldaAlma);
    if (passo.enrijecedores) {
      Enrijecedores& s = *passo.enrijecedores;
      progresso.Marcar(p::kSoldaEnrijecedorMesa);
      s.soldaMesa = VerificarSoldaEnrijecedorMesa(e, s.forcas);
      feito(Etapa::SoldaEnrijecedorMesa);
      progresso.Marcar(p::kSoldaEnrijecedorAlma);
      s.soldaAlma = VerificarSoldaEnrijecedorAlma(e, s.soldaMesa.Fst);
      feito(Etapa::SoldaEnrijecedorAlma);
    }
    passo.pernas = PernasFilete(e, v, passo.enrijecedores.has_value());
    feito(Etapa::DimensoesSoldas);
    r.vigas.push_back(passo);
  }
  r.palavraEnrijecedores = PalavraEnrijecedores(e.enrijecedores);
  return r;
}

}  // namespace pelvarn::beam_column::lvps
