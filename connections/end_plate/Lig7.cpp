#include "connections/end_plate/Lig7.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/Veredito.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcFault.h"
#include "platform/sys/CalcMath.h"

// kgf, cm, kgf/cm², kgf·cm.

namespace pelvarn::end_plate::lig7 {

namespace calc = sys::calc;

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades) {
  auto celula = [&](int n) { return valores.Real(n); };
  auto mm = [&](int n) { return ComprimentoInterno(celula(n)); };
  auto mpa = [&](int n) { return TensaoInterna(celula(n)); };
  auto forca = [&](int n) { return ForcaInterna(celula(n), unidades); };
  auto momento = [&](int n) { return MomentoInterno(celula(n), unidades); };

  Entradas e;
  e.fyv = TensaoInterna(acos.viga.fy);
  e.fuv = TensaoInterna(acos.viga.fu);
  e.fyp = TensaoInterna(acos.pilar.fy);
  e.fup = TensaoInterna(acos.pilar.fu);
  e.fyn = TensaoInterna(acos.nervuras.fy);
  e.fun = TensaoInterna(acos.nervuras.fu);
  e.fye = TensaoInterna(acos.enrijecedores.fy);
  e.fue = TensaoInterna(acos.enrijecedores.fu);
  e.fych = TensaoInterna(acos.chapaTopo.fy);
  e.fuch = TensaoInterna(acos.chapaTopo.fu);
  e.n = opcoes.n;

  e.NSd1 = forca(7);
  e.VSd1 = forca(8);
  e.MSd1 = momento(10);
  e.NSd2 = forca(11);
  e.VSd2 = forca(12);
  e.MSd2 = momento(13);
  e.NSd3 = forca(14);
  e.VSd3 = forca(15);
  e.MSd3 = momento(16);

  e.fw = mpa(5);
  e.bw1 = mm(23);
  e.bw2 = mm(20);
  e.bw3 = mm(22);
  e.bw4 = mm(21);
  e.bw5 = mm(53);
  e.bw6 = mm(6);
  e.db = mm(17);
  e.fub = mpa(4);
  e.fyb = mpa(3);
  e.d = mm(25);
  e.bf = mm(28);
  e.tf = mm(26);
  e.tw = mm(27);
  e.dc = mm(32);
  e.bfc = mm(31);
  e.tfc = mm(29);
  e.twc = mm(30);
  e.s = mm(43);
  e.g = mm(42);
  e.e1 = mm(41);
  e.e2 = mm(40);
  e.bch = mm(39);
  e.tch = mm(18);
  e.bn = mm(52);
  e.tn = mm(48);
  e.bs = mm(38);
  e.ts = mm(9);
  e.tsd = mm(63);
  e.hb = e.d - 2.0f * e.tf;
  e.R = mm(36);

  e.nervuras = opcoes.nervuras;
  e.enrijecedores = opcoes.enrijecedores;
  e.rosca = opcoes.rosca;
  e.variante = opcoes.variante;
  e.E = ModuloElasticidade(opcoes.variante);
  return e;
}

// ---------------------------------------------------------------------------------------------
// Beam flanges and web

float FatorNervuras(int n) { return n == 8 ? 5.0f : 9.0f; }

// Yielding of the gross section of the tension flange.
MesaTracionada VerificarMesaTracionada(float F, float bf, float tf, bool nervuras, int n, float bn, float tn,
                                       float fyv) {
  MesaTracionada m;
  m.Af = bf * tf;
  m.A = nervuras ? m.Af + FatorNervuras(n) * bn * tn : m.Af;
  m.fndt = F / m.A;
  m.v = Verificar(m.fndt, fyv / 1.10f);
  return m;
}

// Yielding of the compression flange, reduced by its local buckling.
MesaComprimida VerificarMesaComprimida(float F, float bf, float tf, std::optional<AlmaSoldada> alma, bool nervuras,
                                       int n, float bn, float tn, float fyv, float E) {
  MesaComprimida m;
  m.q = FatorQsMesaViga(bf, tf, alma, fyv, E);
  const float Af = bf * tf;
  m.fndc = nervuras ? F / (Af + FatorNervuras(n) * bn * tn) : std::fabs(F) / Af;
  m.v = Verificar(m.fndc, m.q.Qs * fyv / 1.10f);
  return m;
}

float TensaoMaximaMesas(float fndt, float fndc) { return fndt < fndc ? fndc : fndt; }

// Fillet welds on the throat: base metal and weld metal.
// The base metal is the weaker of the two joined parts (NBR 8800:2008, 6.2.5.1, Tabela 8).
SoldaMesas VerificarSoldaMesas(float F, float bf, float tw, float bw6, float fyv, float fych, float fw) {
  SoldaMesas s;
  s.Lw = checks::nbr8800::ComprimentoFiletesMesa(bf, tw);
  s.A = s.Lw * (bw6 / Raiz2());
  s.Rbase = ResistenciaMetalBase(Raiz2() * s.A, fyv, fych);
  s.Rweld = 0.6f * fw * s.A / 1.35f;
  s.v = Verificar(F, s.Rweld < s.Rbase ? s.Rweld : s.Rbase);
  return s;
}

float AlturaAlmaViga(float d, float tf, float R) { return d - 2.0f * tf - 2.0f * R; }

// The web at the plate yields on the gross area or breaks (NBR 8800:2008, 6.5.5.a).
TensaoNormalAlmaViga VerificarTensaoNormalAlmaViga(float fndmax, float d, float tf, float R, float fyv, float fuv) {
  TensaoNormalAlmaViga t;
  t.hw = AlturaAlmaViga(d, tf, R);
  t.fndalma = t.hw * fndmax / (d - tf);
  const float escoamento = fyv / 1.10f;
  const float ruptura = fuv / 1.35f;
  t.v = Verificar(t.fndalma, escoamento < ruptura ? escoamento : ruptura);
  return t;
}

// Shear yielding of the gross web or shear rupture (NBR 8800:2008, 6.5.5.b).
CisalhamentoAlmaViga VerificarCisalhamentoAlmaViga(float VSd2, float hw, float tw, float fyv, float fuv) {
  CisalhamentoAlmaViga c;
  c.Aw = hw * tw;
  c.fvdalma = VSd2 / c.Aw;
  const float escoamento = 0.6f * fyv / 1.10f;
  const float ruptura = 0.6f * fuv / 1.35f;
  c.v = Verificar(c.fvdalma, escoamento < ruptura ? escoamento : ruptura);
  return c;
}

// The web stresses carried by the throats of the two fillets.
SoldaAlmaViga VerificarSoldaAlmaViga(float fndalma, float fvdalma, float tw, float bw2, float fyv, float fych,
                                     float fw) {
  SoldaAlmaViga s;
  s.a2 = 2.0f * bw2 / Raiz2();
  s.sigmaw = fndalma * tw / s.a2;
  s.tauw = fvdalma * tw / s.a2;
  s.fr = calc::sqrt(s.sigmaw * s.sigmaw + s.tauw * s.tauw);
  s.Rbase = ResistenciaMetalBase(Raiz2(), fyv, fych);  // per unit of throat area
  s.Rweld = 0.6f * fw / 1.35f;
  s.v = Verificar(s.fr, s.Rweld < s.Rbase ? s.Rweld : s.Rbase);
  return s;
}

// ---------------------------------------------------------------------------------------------
// End plate

// Minimum plate thickness: the plate bends under the flange force shared by the tensioned bolts,
// with the effective span pe and the factor αm of the plate's yield stress and proportions.
EspessuraMinimaChapa VerificarEspessuraMinimaChapa(float F, int n, float g, float db, float bw6, float bf,
                                                   float bch, float tch, float Af, float Aw, float fych) {
  EspessuraMinimaChapa c;
  c.pe = g - db / 4.0f - bw6 / Raiz2();
  c.Ca = FatorPorFaixa(fych);
  c.Cb = calc::sqrt(bf / bch);
  c.alfam = c.Ca * c.Cb * calc::pow(Af / Aw, 1.0f / 3.0f) * calc::pow(c.pe / db, 0.25f);
  c.Md = c.alfam * F * c.pe / (static_cast<float>(n) * 0.5f);
  c.tmin = 4.0f * calc::sqrt(c.Md / (3.0f * bch * fych));
  c.passou = tch >= c.tmin;
  return c;
}

EfeitoAlavanca AvaliarEfeitoAlavanca(float F, int n, float g, float db, float e1, float e2, float s, float tch,
                                     float fych) {
  EfeitoAlavanca a;
  a.p = LarguraContribuicaoParafuso(g, e2, s, db);
  a.a = e1 + db / 2.0f;
  a.bLinha = g - db / 2.0f;
  a.dLinha = db + 0.15f;
  a.delta = 1.0f - a.dLinha / a.p;
  a.Mlinha = MomentoResistenteChapa(a.p, tch, fych);
  a.T = F / (static_cast<float>(n) * 0.5f);
  a.existe = a.T * a.bLinha - a.Mlinha > 0.0f;
  if (a.existe) {
    a.alfa = RazaoAlavanca(a.T, a.bLinha, a.Mlinha, a.delta);
    a.tLinha = EspessuraSemAlavanca(a.T, a.bLinha, a.p, fych);
    a.Q = ForcaAlavanca(a.T, a.bLinha, a.Mlinha, a.a);
  }
  return a;
}

// Shear yielding of the plate's two gross sections.
CisalhamentoChapa VerificarCisalhamentoChapa(float F, float bch, float tch, float fych) {
  CisalhamentoChapa c;
  c.v = Verificar(F, 0.6f * fych * (2.0f * bch * tch) / 1.10f);
  return c;
}

// Bearing and tear-out at a bolt hole of the end plate and of the column flange.
PressaoContato VerificarPressaoContato(float VSd2, int n, float e1, float g, float d, float tf, float db, float tch,
                                       float fuch, float tfc, float fup) {
  PressaoContato p;
  const float entreFilasNaMesa = 2.0f * g + tf;
  const float entreFilasInternas = d - 2.0f * tf - 2.0f * g;
  const PressaoContatoChapaPilar c = PressaoContatoChapaEMesaPilar(
      e1, entreFilasInternas < entreFilasNaMesa ? entreFilasInternas : entreFilasNaMesa, db, tch, fuch, tfc, fup);
  p.dh = c.dh;
  p.lc = c.chapa.lf;
  p.Rlc = c.chapa.rasgamento;
  p.Rdb = c.chapa.esmagamento;
  p.FcRdChapa = c.chapa.FcRd;
  p.mesaPilar = c.mesaPilar;
  p.Fvp = VSd2 / static_cast<float>(n);
  p.v = Verificar(p.Fvp, c.FcRd);
  return p;
}

bool ChapaMaisEspessaQueMesa(float tch, float tfc) { return tch > tfc; }

// ---------------------------------------------------------------------------------------------
// Bolts

float AreaEfetivaParafuso(float db) { return static_cast<float>(2.356194490192345 * (db * db) * 0.25); }

float AreaBrutaParafuso(float db) { return static_cast<float>(std::numbers::pi * (db * db) * 0.25); }

// Tension resistance of a bolt: 0.75·Ab·fub / 1.35.
TracaoParafusos VerificarTracaoParafusos(float F, int n, float Q, float db, float fub) {
  TracaoParafusos t;
  t.Ftp = F / static_cast<float>(n / 2) + Q;
  t.At = AreaEfetivaParafuso(db);
  t.v = Verificar(t.Ftp, t.At * fub / 1.35f);
  return t;
}

// Shear resistance of a bolt in one plane.
CisalhamentoParafusos VerificarCisalhamentoParafusos(float VSd2, int n, float db, float fub, bool rosca, bool comum) {
  CisalhamentoParafusos c;
  c.Fvp = VSd2 / static_cast<float>(n);
  c.Ab = AreaBrutaParafuso(db);
  // NBR 8800:2008, 6.3.3.2: k·Ab·fub / 1.35, k = 0.4 or 0.5 (0.4 for a common bolt)
  const auto k = static_cast<float>(checks::nbr8800::FatorCisalhamento(rosca, comum));
  c.v = Verificar(c.Fvp, k * c.Ab * fub / 1.35f);
  return c;
}


// ---------------------------------------------------------------------------------------------
// Horizontal stiffeners

EsmagamentoLocal VerificarEsmagamentoLocal(float Bd, float bs, float ts, float R, float fye, float fue) {
  EsmagamentoLocal c;
  c.Bd = Bd;
  c.Rc1 = 2.0f * bs * ts * fye / 1.1f;
  c.Rc2 = (bs - R) * 2.0f * ts * fue / 1.35f;
  c.v = Verificar(std::fabs(Bd), c.Rc2 < c.Rc1 ? c.Rc2 : c.Rc1);
  return c;
}

// The stiffener pair with a web strip 25·twc as a column between the column flanges: the squash
// load Ae·fy / 1.10 reduced by χ of NBR 8800:2008, 5.3.3 (a short pair keeps nearly all of it).
FlambagemEnrijecedor VerificarFlambagemEnrijecedor(float Bd, float twc, float bs, float ts, float fye, float hc,
                                                   float E) {
  FlambagemEnrijecedor f;
  const checks::forcas::BarraEnrijecedores b = checks::forcas::BarraDosEnrijecedores(bs, ts, twc, hc, fye, E);
  f.Ae = 25.0f * (twc * twc) + 2.0f * bs * ts;
  f.lambda0 = static_cast<float>(b.lambda0);
  f.chi = static_cast<float>(checks::forcas::FatorChi(b.lambda0));
  f.v = Verificar(Bd, f.chi * f.Ae * fye / 1.10f);
  return f;
}

TracaoEnrijecedor VerificarTracaoEnrijecedor(float Bt, float bs, float ts, float R, float fye, float fue) {
  TracaoEnrijecedor t;
  t.Bt = Bt;
  t.Rt1 = bs * ts * fye * 2.0f / 1.1f;
  t.Rt2 = (bs - R) * ts * fue * 2.0f / 1.35f;
  t.v = Verificar(Bt, t.Rt2 < t.Rt1 ? t.Rt2 : t.Rt1);
  return t;
}

// Stiffener width and thickness.
DimensoesEnrijecedores VerificarDimensoesEnrijecedores(float bfc, float twc, float tf, float bs, float ts) {
  DimensoesEnrijecedores d;
  d.bsmax = (bfc - twc) / 2.0f;
  d.tsmin = tf / 2.0f;
  d.larguraPassou = d.bsmax >= bs;
  d.espessuraPassou = d.tsmin <= ts;
  return d;
}

float ForcaSoldaEnrijecedoresHorizontais(bool comprimidoNecessario, float Bd, bool tracionadoNecessario, float Bt) {
  float forca = 0.0f;
  if (comprimidoNecessario) forca = std::fabs(Bd);
  if (tracionadoNecessario && std::fabs(Bt) > forca) forca = std::fabs(Bt);
  return forca;
}

// ---------------------------------------------------------------------------------------------
// Column web

TensaoNormalAlmaPilar VerificarTensaoNormalAlmaPilar(float NSd1, float MSd1, float NSd3, float MSd3, float dc,
                                                     float bfc, float tfc, float twc, float fyc) {
  TensaoNormalAlmaPilar t;
  t.Nmax = NSd1 > NSd3 ? NSd1 : NSd3;
  t.Mmax = MSd1 > MSd3 ? MSd1 : MSd3;
  t.hc = dc - 2.0f * tfc;
  t.A = t.hc * twc + 2.0f * bfc * tfc;
  const float hc = t.hc;
  const float braco = (hc + tfc) / 2.0f;
  const float meiaAlma = hc / 2.0f;
  const float quartoAlma = hc / 4.0f;
  t.I = 2.0f * (bfc * (tfc * tfc * tfc) / 12.0f + bfc * tfc * (braco * braco) +
                twc * (meiaAlma * meiaAlma * meiaAlma) / 12.0f + (twc * hc / 2.0f) * (quartoAlma * quartoAlma));
  t.fnmax = hc * (t.Mmax / t.I) * 0.5f + t.Nmax / t.A;
  t.fyd = fyc / 1.1f;
  t.v = Verificar(t.fnmax, t.fyd);
  return t;
}

TensaoEixoViga VerificarTensaoEixoViga(float fnmax, float twb, float twc, float fyc) {
  TensaoEixoViga t;
  t.fnd = twb * fnmax / twc;
  t.fyd = fyc / 1.1f;
  t.v = Verificar(t.fnd, t.fyd);
  return t;
}

// Shear strength of the column web panel and its maximum slenderness.
CisalhamentoAlmaPilar VerificarCisalhamentoAlmaPilar(float Fmax, float VSd1, float VSd3, float dc, float tfc,
                                                     float twc, float d, float tfb, float fyc, float E,
                                                     bool enrijecido) {
  CisalhamentoAlmaPilar c;
  c.Va = Fmax - VSd1;
  c.Vb = Fmax - VSd3;
  c.Vmax = std::fabs(c.Va) > std::fabs(c.Vb) ? std::fabs(c.Va) : std::fabs(c.Vb);
  c.Awc = (dc - 2.0f * tfc) * twc;
  c.fv = c.Vmax / c.Awc;
  c.a = d - tfb;
  c.hc = dc - 2.0f * tfc;
  const float aSobreH = c.a / c.hc;
  // NBR 8800:2008, 5.4.3.1.1: kv = 5.0 for a web without transverse stiffeners.
  c.kv = static_cast<float>(checks::nbr8800::CoeficienteKvPainel(enrijecido, c.a, c.hc, twc));
  c.lambda = c.hc / twc;
  const checks::nbr8800::LimitesEsbeltez limites = checks::nbr8800::LimitesEsbeltezCisalhamento(c.kv, E, fyc);
  c.lambdaP = static_cast<float>(limites.lambdaP);
  c.lambdaR = static_cast<float>(limites.lambdaR);
  c.lambdaMax = aSobreH > 1.5f ? 0.48f * E / calc::sqrt(fyc * (fyc + 1150.0f)) : 11.7f * calc::sqrt(E / fyc);
  c.esbeltezExcessiva = c.lambda > c.lambdaMax;
  c.faixa = FaixaEsbeltezCisalhamento(c.lambda, c.lambdaP, c.lambdaR);
  c.tau = TensaoCisalhamentoNominal(c.lambda, c.lambdaP, c.lambdaR, fyc);
  c.tauRd = c.tau / 1.1f;
  c.v = Verificar(c.fv, c.tauRd);
  return c;
}

checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, float F) {
  checks::forcas::DadosColuna d;
  const float hc = e.dc - 2.0f * e.tfc;
  d.coluna = {e.dc,  e.bfc, e.tfc, e.twc, checks::forcas::KDaColuna(e.pilar, e.dc, e.bfc, e.tfc, e.twc),
              e.fyp, e.E,   hc * e.twc + 2.0f * e.bfc * e.tfc};
  d.ln = checks::forcas::LnChapaDeTopo(e.tf, e.bw6, e.tch);
  d.Ft = F;
  d.Fc = F;
  d.Fv = std::max(std::fabs(F - e.VSd1), std::fabs(F - e.VSd3));
  d.NSd = std::max(std::fabs(e.NSd1), std::fabs(e.NSd3));
  d.enrijecedoresTracao = e.enrijecedores;
  d.enrijecedoresCompressao = e.enrijecedores;
  return d;
}

// ---------------------------------------------------------------------------------------------
// Diagonal stiffeners and stiffener welds

float FatorReducaoCompressao(float lambda0, float beta) {
  if (lambda0 <= 0.2f) return 1.0f;
  return beta - calc::sqrt(beta * beta - 1.0f / (lambda0 * lambda0));
}

// The diagonal pair takes the panel shear beyond the web's
// strength, checked as a compressed strut with a web strip 25·twc wide.
EnrijecedorDiagonal VerificarEnrijecedorDiagonal(float Vmax, float Awc, float tauRd, float dc, float tfc, float hb,
                                                 float bs, float tsd, float twc, float fys, float E) {
  EnrijecedorDiagonal g;
  g.hc = dc - 2.0f * tfc;
  g.hb = hb;
  g.theta = calc::atan(hb / g.hc);
  g.Fd = (Vmax - Awc * tauRd) / calc::cos(g.theta);
  g.As = 2.0f * bs * tsd + 25.0f * (twc * twc);
  const float soma = bs + tsd;
  g.Is = (bs * tsd / 2.0f) * (soma * soma + (bs * bs) / 3.0f) + 25.0f * (twc * twc * twc * twc) / 12.0f;
  g.r = calc::sqrt(g.Is / g.As);
  g.L = calc::sqrt(hb * hb + g.hc * g.hc);
  g.lambda0 = calc::sqrt(fys * (1.0f / E)) * (g.L / g.r) / std::numbers::pi_v<float>;
  const float l2 = g.lambda0 * g.lambda0;
  g.beta = (1.0f + 0.384f * calc::sqrt(std::fabs(l2 - 0.04f)) + l2) / (2.0f * l2);
  g.chi = FatorReducaoCompressao(g.lambda0, g.beta);
  g.NRd = 2.0f * g.chi * g.As * fys / 1.1f;
  g.v = Verificar(g.Fd, g.NRd);
  return g;
}

// Fillet welds of the stiffeners on the column flanges; fyBase the weaker of the stiffener and
// the column (NBR 8800:2008, 6.2.5, Tabela 8).
SoldaEnrijecedorMesas VerificarSoldaEnrijecedorMesas(float forca, float bs, float R, bool contraChapa, float tch,
                                                     float hc, float bw3, float fyBase, float fw) {
  SoldaEnrijecedorMesas s;
  s.Lf = bs - R;
  s.e = contraChapa ? tch : 0.0f;
  s.m = s.Lf / 2.0f + R / 2.0f;
  s.Pd = forca / 2.0f;
  s.Pe = forca * (s.m / 2.0f) / (hc - s.e);
  s.Awf = 2.0f * s.Lf * bw3 / Raiz2();
  const float fd = s.Pd / s.Awf;
  const float fe = s.Pe / s.Awf;
  s.fr = calc::sqrt(fd * fd + fe * fe);
  s.Rbase = Raiz2() * 0.6f * fyBase / 1.1f;
  s.Rweld = 0.6f * fw / 1.35f;
  s.v = Verificar(s.fr, s.Rweld < s.Rbase ? s.Rweld : s.Rbase);
  return s;
}

// Fillet welds of the stiffeners on the column web; fyBase the weaker of the stiffener and the
// column (NBR 8800:2008, 6.2.5, Tabela 8).
SoldaEnrijecedorAlma VerificarSoldaEnrijecedorAlma(float Pd, float hc, float R, float e, float bw1, float fyBase,
                                                   float fw) {
  SoldaEnrijecedorAlma s;
  s.Lw = hc - 2.0f * R - e;
  s.Aww = 2.0f * s.Lw * bw1 / Raiz2();
  s.fvw = Pd / s.Aww;
  s.Rbase = Raiz2() * 0.6f * fyBase / 1.1f;
  s.Rweld = 0.6f * fw / 1.35f;
  s.v = Verificar(s.fvw, s.Rweld < s.Rbase ? s.Rweld : s.Rbase);
  return s;
}

// The legs of the fillet welds that ran against NBR 8800:2008, 6.2.6.2, Tabela 10: all T-joints
// (beam to end plate, ribs to the plate and the flange, stiffeners to the column), with no edge
// limit.
std::vector<checks::PernaFilete> PernasFilete(const Entradas& e, const Resultado& r) {
  using checks::nbr8800::VerificarPernaFilete;
  std::vector<checks::PernaFilete> p = PernasVigaChapa(e.bw6, e.tf, e.bw2, e.tw, e.tch);
  if (e.nervuras) {
    p.push_back({"solda das nervuras na chapa de topo", VerificarPernaFilete(e.bw4, {{e.tn, e.fyn}, {e.tch, e.fych}})});
    p.push_back({"solda das nervuras na mesa da viga", VerificarPernaFilete(e.bw5, {{e.tn, e.fyn}, {e.tf, e.fyv}})});
  }
  if (r.soldaHorizontalMesas) {
    p.push_back({"solda dos enrijecedores na mesa do pilar", VerificarPernaFilete(e.bw3, {{e.ts, e.fye}, {e.tfc, e.fyp}})});
    p.push_back({"solda dos enrijecedores na alma do pilar", VerificarPernaFilete(e.bw1, {{e.ts, e.fye}, {e.twc, e.fyp}})});
  }
  if (r.soldaDiagonalMesas) {
    p.push_back({"solda dos enrijecedores diagonais na mesa do pilar",
                 VerificarPernaFilete(e.bw3, {{e.tsd, e.fye}, {e.tfc, e.fyp}})});
    p.push_back({"solda dos enrijecedores diagonais na alma do pilar",
                 VerificarPernaFilete(e.bw1, {{e.tsd, e.fye}, {e.twc, e.fyp}})});
  }
  return p;
}

// ---------------------------------------------------------------------------------------------
// The sequence

namespace {

constexpr Titulos kTitulos[] = {
    {Etapa::MesaTracionada, "Verificação das mesas da viga", "Verificação da mesa tracionada"},
    {Etapa::MesaComprimida, "", "Verificação da mesa comprimida"},
    {Etapa::SoldaMesas, "Verificação da ligação das mesas com a chapa de topo", ""},
    {Etapa::TensaoNormalAlmaViga, "Verificação da alma da viga", "Verificação da tensão normal na alma"},
    {Etapa::CisalhamentoAlmaViga, "", "Verificação da tensão cisalhante na alma"},
    {Etapa::SoldaAlmaViga, "Verificação da solda da alma à chapa de topo", ""},
    {Etapa::EspessuraMinimaChapa, "Verificação da chapa de topo", "Verificação da espessura mínima"},
    {Etapa::EfeitoAlavanca, "", ""},
    {Etapa::CisalhamentoChapa, "", "Verificação do cisalhamento na chapa de topo"},
    {Etapa::PressaoContato, "", "Verificação da pressão de contato"},
    {Etapa::ContraChapa, "", "Verificação da necessidade de contra-chapa"},
    {Etapa::TracaoParafusos, "Verificação dos parafusos", "Verificação do esforço de tração"},
    {Etapa::CisalhamentoParafusos, "", "Verificação do esforço de cisalhamento"},
    {Etapa::InteracaoParafusos, "", "Verificação da interação tração + cisalhamento"},
    {Etapa::NecessidadeComprimido, "Verificação da necessidade de enrijecedores horizontais",
     "Verificação da necessidade de enrijecedores comprimidos"},
    {Etapa::NecessidadeTracionado, "", "Verificação da necessidade de enrijecedores tracionados"},
    {Etapa::EsmagamentoLocal, "", "Verificação do esmagamento local"},
    {Etapa::FlambagemEnrijecedor, "", "Verificação da flambagem por flexão"},
    {Etapa::TracaoEnrijecedor, "", "Verificação da tração"},
    {Etapa::DimensoesEnrijecedores, "Verificação das dimensões dos enrijecedores", ""},
    {Etapa::TensaoNormalAlmaPilar, "Verificação da alma do pilar", "Verificação da tensão normal"},
    {Etapa::TensaoEixoViga, "", "Verificação da Tensão máxima na direção do eixo da viga"},
    {Etapa::CisalhamentoAlmaPilar, "", "Verificação da tensão cisalhante na alma do pilar"},
    {Etapa::EnrijecedorDiagonal, "", "Verificação dos enrijecedores diagonais"},
    {Etapa::ColunaForcasLocalizadas, "", ""},
    {Etapa::SoldaHorizontalMesas, "Verificação da solda dos enrijecedores horizontais",
     "Solda dos enrijecedores nas mesas do pilar"},
    {Etapa::SoldaHorizontalAlma, "", "Solda dos enrijecedores na alma do pilar"},
    {Etapa::SoldaDiagonalMesas, "Verificação da solda dos enrijecedores diagonais",
     "Solda dos enrijecedores nas mesas do pilar"},
    {Etapa::SoldaDiagonalAlma, "", "Solda dos enrijecedores na alma do pilar"},
    {Etapa::DimensoesSoldas, checks::kTituloPernasFilete, ""},
};

}  // namespace

std::span<const Titulos> TabelaTitulos() { return kTitulos; }

const Titulos& TitulosDe(Etapa etapa) { return TitulosDaEtapa(TabelaTitulos(), etapa); }

Resultado Calcular(const Entradas& e, ValoresEntrada& valores, const PerguntaContraChapa& perguntar) {
  namespace p = progresso;
  Resultado r;
  Progresso progresso(valores);
  auto etapa = [&r](Etapa x) { r.etapas.push_back(x); };
  r.comEnrijecedores = e.enrijecedores;
  std::int32_t codigoResultado = 0;

  progresso.Marcar(p::kEntradas);

  // Beam flanges.
  r.F = ForcaMesaTracionada(e.MSd2, e.d, e.tf, e.NSd2);
  progresso.Marcar(p::kForcaMesa);
  r.mesaTracionada = VerificarMesaTracionada(r.F, e.bf, e.tf, e.nervuras, e.n, e.bn, e.tn, e.fyv);
  etapa(Etapa::MesaTracionada);
  progresso.Marcar(p::kMesaTracionada);
  r.mesaComprimida = VerificarMesaComprimida(r.F, e.bf, e.tf, AlmaSeSoldada(e.viga, e.d, e.tf, e.tw), e.nervuras, e.n,
                                             e.bn, e.tn, e.fyv, e.E);
  etapa(Etapa::MesaComprimida);
  progresso.Marcar(p::kMesaComprimida);
  r.F = std::fabs(r.F);
  r.fndmax = TensaoMaximaMesas(r.mesaTracionada.fndt, r.mesaComprimida.fndc);
  progresso.Marcar(p::kForcaAbsoluta);

  // Flange welds, beam web and its weld.
  r.soldaMesas = VerificarSoldaMesas(r.F, e.bf, e.tw, e.bw6, e.fyv, e.fych, e.fw);
  etapa(Etapa::SoldaMesas);
  progresso.Marcar(p::kSoldaMesas);
  progresso.Marcar(p::kAlmaViga);
  r.tensaoNormalAlmaViga = VerificarTensaoNormalAlmaViga(r.fndmax, e.d, e.tf, e.R, e.fyv, e.fuv);
  etapa(Etapa::TensaoNormalAlmaViga);
  progresso.Marcar(p::kTensaoNormalAlma);
  r.cisalhamentoAlmaViga = VerificarCisalhamentoAlmaViga(e.VSd2, r.tensaoNormalAlmaViga.hw, e.tw, e.fyv, e.fuv);
  etapa(Etapa::CisalhamentoAlmaViga);
  progresso.Marcar(p::kCisalhamentoAlma);
  r.soldaAlmaViga = VerificarSoldaAlmaViga(r.tensaoNormalAlmaViga.fndalma, r.cisalhamentoAlmaViga.fvdalma, e.tw,
                                           e.bw2, e.fyv, e.fych, e.fw);
  etapa(Etapa::SoldaAlmaViga);
  progresso.Marcar(p::kSoldaAlma);

  // End plate. Prying is evaluated only without ribs (the form's flag iea is "no ribs").
  r.espessuraMinima = VerificarEspessuraMinimaChapa(r.F, e.n, e.g, e.db, e.bw6, e.bf, e.bch, e.tch,
                                                    r.mesaTracionada.Af, r.cisalhamentoAlmaViga.Aw, e.fych);
  etapa(Etapa::EspessuraMinimaChapa);
  if (!e.nervuras) {
    progresso.Marcar(p::kAlavanca);
    r.alavanca = AvaliarEfeitoAlavanca(r.F, e.n, e.g, e.db, e.e1, e.e2, e.s, e.tch, e.fych);
    if (r.alavanca->existe) r.Q = r.alavanca->Q;
    etapa(Etapa::EfeitoAlavanca);
  }
  progresso.Marcar(p::kCisalhamentoChapa);
  r.cisalhamentoChapa = VerificarCisalhamentoChapa(r.F, e.bch, e.tch, e.fych);
  etapa(Etapa::CisalhamentoChapa);
  progresso.Marcar(p::kCisalhamentoChapaFeito);
  r.pressaoContato = VerificarPressaoContato(e.VSd2, e.n, e.e1, e.g, e.d, e.tf, e.db, e.tch, e.fuch, e.tfc, e.fup);
  etapa(Etapa::PressaoContato);
  progresso.Marcar(p::kPressaoContato);
  if (ChapaMaisEspessaQueMesa(e.tch, e.tfc) && perguntar) {
    sys::calc::SuspendTraps dialogo;
    r.contraChapa = perguntar();
  }
  if (r.contraChapa) {
    codigoResultado |= codigo::kContraChapa;
    etapa(Etapa::ContraChapa);
  }

  // Bolts.
  progresso.Marcar(p::kTracaoParafusos);
  r.tracaoParafusos = VerificarTracaoParafusos(r.F, e.n, r.Q, e.db, e.fub);
  etapa(Etapa::TracaoParafusos);
  progresso.Marcar(p::kCisalhamentoParafusos);
  r.cisalhamentoParafusos = VerificarCisalhamentoParafusos(e.VSd2, e.n, e.db, e.fub, e.rosca, e.comum);
  etapa(Etapa::CisalhamentoParafusos);
  progresso.Marcar(p::kInteracaoParafusos);
  r.interacaoParafusos = VerificarInteracaoParafusos(r.tracaoParafusos.Ftp, r.tracaoParafusos.v.Rd,
                                                     r.cisalhamentoParafusos.Fvp, r.cisalhamentoParafusos.v.Rd);
  etapa(Etapa::InteracaoParafusos);

  // Horizontal stiffeners: needed where the unstiffened column cannot take the flange force by
  // NBR 8800:2008, 5.7 (the same checks, k and ln as the report's column section); the stiffeners
  // take the force beyond the flange's least resistance (5.7.9).
  progresso.Marcar(p::kEnrijecedoresComprimidos);
  r.coluna = checks::forcas::VerificarColuna(DadosDaColuna(e, r.F));
  r.necessidadeComprimido = checks::forcas::NecessidadeCompressao(r.coluna);
  etapa(Etapa::NecessidadeComprimido);
  if (r.necessidadeComprimido.necessario && e.enrijecedores) r.enrijecedorComprimido = true;
  if (e.enrijecedores) codigoResultado |= codigo::kEnrijecedorComprimido;
  progresso.Marcar(p::kEnrijecedoresTracionados);
  r.necessidadeTracionado = checks::forcas::NecessidadeTracao(r.coluna);
  etapa(Etapa::NecessidadeTracionado);
  if (r.necessidadeTracionado.necessario && e.enrijecedores) r.enrijecedorTracionado = true;
  if (e.enrijecedores) codigoResultado |= codigo::kEnrijecedorTracionado;
  r.enrijecedoresHorizontais = r.enrijecedorComprimido || r.enrijecedorTracionado;

  if (r.enrijecedoresHorizontais) {
    if (r.necessidadeComprimido.FRd) r.Bd = r.F - static_cast<float>(*r.necessidadeComprimido.FRd);
    if (r.necessidadeTracionado.FRd) r.Bt = r.F - static_cast<float>(*r.necessidadeTracionado.FRd);
    if (r.enrijecedorComprimido) {
      progresso.Marcar(p::kEsmagamentoLocal);
      r.esmagamentoLocal = VerificarEsmagamentoLocal(r.Bd, e.bs, e.ts, e.R, e.fye, e.fue);
      etapa(Etapa::EsmagamentoLocal);
      progresso.Marcar(p::kFlambagemEnrijecedor);
      r.flambagemEnrijecedor =
          VerificarFlambagemEnrijecedor(r.Bd, e.twc, e.bs, e.ts, e.fye, e.dc - 2.0f * e.tfc, e.E);
      etapa(Etapa::FlambagemEnrijecedor);
    }
    if (r.enrijecedorTracionado) {
      progresso.Marcar(p::kTracaoEnrijecedor);
      r.tracaoEnrijecedor = VerificarTracaoEnrijecedor(r.Bt, e.bs, e.ts, e.R, e.fye, e.fue);
      etapa(Etapa::TracaoEnrijecedor);
    }
  }
  if (e.enrijecedores) {
    progresso.Marcar(p::kDimensoesEnrijecedores);
    r.dimensoesEnrijecedores = VerificarDimensoesEnrijecedores(e.bfc, e.twc, e.tf, e.bs, e.ts);
    etapa(Etapa::DimensoesEnrijecedores);
  }

  // Column web.
  progresso.Marcar(p::kTensaoNormalPilar);
  r.tensaoNormalAlmaPilar =
      VerificarTensaoNormalAlmaPilar(e.NSd1, e.MSd1, e.NSd3, e.MSd3, e.dc, e.bfc, e.tfc, e.twc, e.fyp);
  etapa(Etapa::TensaoNormalAlmaPilar);
  progresso.Marcar(p::kTensaoEixoViga);
  r.tensaoEixoViga = VerificarTensaoEixoViga(r.tensaoNormalAlmaPilar.fnmax, e.tw, e.twc, e.fyp);
  etapa(Etapa::TensaoEixoViga);
  progresso.Marcar(p::kCisalhamentoPilar);
  r.cisalhamentoAlmaPilar =
      VerificarCisalhamentoAlmaPilar(r.F, e.VSd1, e.VSd3, e.dc, e.tfc, e.twc, e.d, e.tf, e.fyp, e.E, e.enrijecedores);
  etapa(Etapa::CisalhamentoAlmaPilar);
  if (!r.cisalhamentoAlmaPilar.v.passou) codigoResultado |= codigo::kEnrijecedoresDiagonais;
  r.enrijecedoresDiagonais = r.cisalhamentoAlmaPilar.EnrijecedoresDiagonais();

  // Diagonal stiffeners and the stiffener welds; the host library writes them only with the
  // stiffener option.
  const bool blocoEnrijecedores = e.variante != Variante::BibliotecaHost || e.enrijecedores;
  const float hc = e.dc - 2.0f * e.tfc;
  // The stiffener welds' base metal: the weaker of the stiffener and the column part it is welded to.
  using checks::nbr8800::FyMetalBase;
  const float fyEnrijecedorMesa = FyMetalBase({{e.ts, e.fye}, {e.tfc, e.fyp}});
  const float fyEnrijecedorAlma = FyMetalBase({{e.ts, e.fye}, {e.twc, e.fyp}});
  const float fyDiagonalMesa = FyMetalBase({{e.tsd, e.fye}, {e.tfc, e.fyp}});
  const float fyDiagonalAlma = FyMetalBase({{e.tsd, e.fye}, {e.twc, e.fyp}});
  if (blocoEnrijecedores && r.enrijecedoresDiagonais) {
    progresso.Marcar(p::kEnrijecedoresDiagonais);
    const auto& c = r.cisalhamentoAlmaPilar;
    r.enrijecedorDiagonal =
        VerificarEnrijecedorDiagonal(c.Vmax, c.Awc, c.tauRd, e.dc, e.tfc, e.hb, e.bs, e.tsd, e.twc, e.fye, e.E);
    etapa(Etapa::EnrijecedorDiagonal);
  }
  etapa(Etapa::ColunaForcasLocalizadas);
  if (blocoEnrijecedores && r.enrijecedoresHorizontais) {
    progresso.Marcar(p::kSoldaHorizontalMesas);
    r.forcaSoldaHorizontal =
        ForcaSoldaEnrijecedoresHorizontais(r.enrijecedorComprimido, r.Bd, r.enrijecedorTracionado, r.Bt);
    r.soldaHorizontalMesas = VerificarSoldaEnrijecedorMesas(r.forcaSoldaHorizontal, e.bs, e.R, r.contraChapa,
                                                            e.tch, hc, e.bw3, fyEnrijecedorMesa, e.fw);
    etapa(Etapa::SoldaHorizontalMesas);
    progresso.Marcar(p::kSoldaHorizontalAlma);
    r.soldaHorizontalAlma = VerificarSoldaEnrijecedorAlma(r.soldaHorizontalMesas->Pd, hc, e.R,
                                                          r.soldaHorizontalMesas->e, e.bw1, fyEnrijecedorAlma, e.fw);
    etapa(Etapa::SoldaHorizontalAlma);
  }
  if (blocoEnrijecedores && r.enrijecedoresDiagonais) {
    progresso.Marcar(p::kSoldaDiagonalMesas);
    r.soldaDiagonalMesas = VerificarSoldaEnrijecedorMesas(r.enrijecedorDiagonal->Fd, e.bs, e.R, r.contraChapa,
                                                          e.tch, hc, e.bw3, fyDiagonalMesa, e.fw);
    etapa(Etapa::SoldaDiagonalMesas);
    progresso.Marcar(p::kSoldaDiagonalAlma);
    r.soldaDiagonalAlma = VerificarSoldaEnrijecedorAlma(r.soldaDiagonalMesas->Pd, hc, e.R,
                                                        r.soldaDiagonalMesas->e, e.bw1, fyDiagonalAlma, e.fw);
    etapa(Etapa::SoldaDiagonalAlma);
  }

  // NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of every fillet weld that ran.
  r.pernas = PernasFilete(e, r);
  etapa(Etapa::DimensoesSoldas);

  codigoResultado |= codigo::kConcluido;
  r.codigoResultado = codigoResultado;
  valores.DefinirReal(1, static_cast<float>(codigoResultado));
  return r;
}

std::vector<Etapa> Falhas(const Resultado& r) {
  auto falhou = [&r](Etapa etapa) -> bool {
    switch (etapa) {
      case Etapa::MesaTracionada: return r.mesaTracionada.v.Falhou();
      case Etapa::MesaComprimida: return r.mesaComprimida.v.Falhou();
      case Etapa::SoldaMesas: return r.soldaMesas.v.Falhou();
      case Etapa::TensaoNormalAlmaViga: return r.tensaoNormalAlmaViga.v.Falhou();
      case Etapa::CisalhamentoAlmaViga: return r.cisalhamentoAlmaViga.v.Falhou();
      case Etapa::SoldaAlmaViga: return r.soldaAlmaViga.v.Falhou();
      case Etapa::EspessuraMinimaChapa: return !r.espessuraMinima.passou;
      case Etapa::EfeitoAlavanca: return r.alavanca && r.alavanca->Falhou();
      case Etapa::CisalhamentoChapa: return r.cisalhamentoChapa.v.Falhou();
      case Etapa::PressaoContato: return r.pressaoContato.v.Falhou();
      case Etapa::ContraChapa: return false;
      case Etapa::TracaoParafusos: return r.tracaoParafusos.v.Falhou();
      case Etapa::CisalhamentoParafusos: return r.cisalhamentoParafusos.v.Falhou();
      case Etapa::InteracaoParafusos: return !r.interacaoParafusos.passou;
      case Etapa::NecessidadeComprimido: return r.necessidadeComprimido.necessario && !r.comEnrijecedores;
      case Etapa::NecessidadeTracionado: return r.necessidadeTracionado.necessario && !r.comEnrijecedores;
      case Etapa::EsmagamentoLocal: return r.esmagamentoLocal && r.esmagamentoLocal->v.Falhou();
      case Etapa::FlambagemEnrijecedor: return r.flambagemEnrijecedor && r.flambagemEnrijecedor->v.Falhou();
      case Etapa::TracaoEnrijecedor: return r.tracaoEnrijecedor && r.tracaoEnrijecedor->v.Falhou();
      case Etapa::DimensoesEnrijecedores:
        return r.dimensoesEnrijecedores &&
               !(r.dimensoesEnrijecedores->larguraPassou && r.dimensoesEnrijecedores->espessuraPassou);
      case Etapa::TensaoNormalAlmaPilar: return r.tensaoNormalAlmaPilar.v.Falhou();
      case Etapa::TensaoEixoViga: return r.tensaoEixoViga.v.Falhou();
      case Etapa::CisalhamentoAlmaPilar:
        return r.cisalhamentoAlmaPilar.esbeltezExcessiva || r.cisalhamentoAlmaPilar.v.Falhou();
      case Etapa::ColunaForcasLocalizadas: return r.coluna.Falhou();
      case Etapa::EnrijecedorDiagonal: return r.enrijecedorDiagonal && r.enrijecedorDiagonal->v.Falhou();
      case Etapa::SoldaHorizontalMesas: return r.soldaHorizontalMesas && r.soldaHorizontalMesas->v.Falhou();
      case Etapa::SoldaHorizontalAlma: return r.soldaHorizontalAlma && r.soldaHorizontalAlma->v.Falhou();
      case Etapa::SoldaDiagonalMesas: return r.soldaDiagonalMesas && r.soldaDiagonalMesas->v.Falhou();
      case Etapa::SoldaDiagonalAlma: return r.soldaDiagonalAlma && r.soldaDiagonalAlma->v.Falhou();
      case Etapa::DimensoesSoldas:
        return !checks::PernasPassam(r.pernas);
    }
    return false;
  };
  std::vector<Etapa> falhas;
  for (Etapa etapa : r.etapas) {
    if (falhou(etapa)) falhas.push_back(etapa);
  }
  return falhas;
}

}  // namespace pelvarn::end_plate::lig7
