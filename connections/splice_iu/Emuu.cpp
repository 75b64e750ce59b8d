#include "connections/splice_iu/Emuu.h"

#include <algorithm>

#include "app/checks/Atrito.h"
#include "app/checks/ParafusosEmenda.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/core/TabelasEngenharia.h"

// kgf, cm, kgf/cm².

namespace pelvarn::splice_iu::emuu {

using checks::Comparar;
using checks::kUmSobre110;
using checks::kUmSobre135;

namespace {

constexpr double kUmSobre14 = 1.0 / 1.4;
constexpr float kJuntaLonga = 127.0f;     // cm
constexpr float kFatorJuntaLonga = 1.25f;
constexpr double kFolgaFuro = 0.15;        // hole 1.5 mm larger than the bolt
constexpr double kFolgaAreaLiquida = 0.2;  // and 2 mm more for the net area
// NBR 14762: hole clearance 0.8 mm below a 12.5 mm bolt, 1.5 mm from it on; the bearing factor
// 2.4; net areas times 0.9; bolt shear factor 0.45 with the thread in the shear plane, 0.60
// without, and γ 1.55 for high-strength bolts, 1.65 for the others.
constexpr float kDiametroFolgaMaior = 1.25f;
constexpr double kFolgaFuroPequena = 0.08;
constexpr double kEsmagamento = 2.4;
constexpr double kFatorAreaLiquida = 0.9;
constexpr double kCorteRosca = 0.45;
constexpr double kCorteSemRosca = 0.60;
constexpr float kGamaParafusoAlta = 1.55f;
constexpr float kGamaParafuso = 1.65f;
constexpr float kFubAlta = 4150.0f;
// The profile's net-area coefficient: 1 − 0.36·x̄/sw, between 0.5 and 0.9.
constexpr double kCtPerfil = 0.36;
constexpr float kCtPerfilMaximo = 0.9f;
constexpr float kCtPerfilMinimo = 0.5f;

float Limitado(double ct) { return ct > 1.0 ? 1.0f : static_cast<float>(ct); }

}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, float Ag, const AcoElemento& perfil, const AcoElemento& talas,
                     const Opcoes& opcoes, const checks::UnidadesExibicao& unidades) {
  using checks::ComprimentoInterno;
  using checks::TensaoInterna;
  auto mm = [&](int n) { return ComprimentoInterno(valores.Real(n)); };
  Entradas e;
  e.fyp = TensaoInterna(perfil.fy);
  e.fup = TensaoInterna(perfil.fu);
  e.fyb = TensaoInterna(valores.Real(3));
  e.fub = TensaoInterna(valores.Real(4));
  e.fyt = TensaoInterna(talas.fy);
  e.fut = TensaoInterna(talas.fu);
  e.dbw = mm(14);
  e.ttw = mm(18);
  e.ew = mm(24);
  e.ewv = mm(23);
  e.sw = mm(16);
  e.swv = mm(17);
  e.gw = mm(54);
  e.dbm = mm(15);
  e.ttm = mm(22);
  e.em = mm(20);
  e.emv = mm(21);
  e.sm = mm(19);
  e.gm = mm(32);
  e.Nsd = checks::ForcaInterna(valores.Real(7), unidades);
  e.d = mm(10);
  e.bf = mm(11);
  e.tf = mm(12);
  e.tw = mm(13);
  e.Ag = Ag;
  e.opcoes = opcoes;
  // Only high-strength bolts can be pretensioned: the slip checks run for fub of 725 MPa and more.
  e.opcoes.atrito = opcoes.atrito && checks::atrito::AtritoPermitidoPorFub(e.fub);
  return e;
}

// ---------------------------------------------------------------------------------------------
// Rolled profile

AreasLaminado CalcularAreasLaminado(const Entradas& e) {
  AreasLaminado a;
  a.Aalma = e.d * e.tw;
  a.Amesas = e.Ag - a.Aalma;
  a.Atm = static_cast<float>(4.0 * e.emv * e.ttm);
  a.Atw = static_cast<float>((2.0 * e.ewv + e.swv) * e.ttw);
  a.Atalas = a.Atm + a.Atw;
  a.Atot = e.Ag + a.Atalas;
  return a;
}

namespace {

// The force on the bolts of one part: the part's share with its plates, (Aparte + its plates)/Atot of
// Nsd, never below the share its plates carry across the joint, Aplacas/Atalas of Nsd: on each side of
// the joint those plates hand all of it to the profile through these bolts alone (NBR 8800:2008,
// 6.3.3, the bolt's own force).
float ForcaNoGrupo(double Nsd, double Aparte, double Atot, double Aplacas, double Atalas) {
  return static_cast<float>(std::max(Aparte * Nsd / Atot, Aplacas * Nsd / Atalas));
}

// The bolts of one part: n placed along a joint of length L; the part's area Aparte with its plates,
// the plates' own Aplacas.
GrupoLaminado Grupo(float PC, float pega, float db, float n, float L, float Nsd, double Aparte, float Atot,
                    double Aplacas, float Atalas) {
  GrupoLaminado g;
  g.PC = PC;
  g.pega = pega;
  g.fatorPega = checks::emenda::FatorPegaLonga(pega, db);
  g.L = L;
  g.juntaLonga = L > kJuntaLonga;
  g.Nsd = g.juntaLonga ? Nsd * kFatorJuntaLonga : Nsd;
  g.N = ForcaNoGrupo(g.Nsd, Aparte, Atot, Aplacas, Atalas);
  g.Fp = static_cast<float>(static_cast<double>(g.N) / n * g.fatorPega);
  return g;
}

}  // namespace

GrupoLaminado CalcularGrupoMesas(const Entradas& e, const AreasLaminado& a) {
  const Disposicao& d = e.disposicao();
  return Grupo(e.opcoes.talaDuplaMesas ? 2.0f : 1.0f, e.tf + e.ttm, e.dbm, static_cast<float>(d.nb),
               static_cast<float>((d.nb - 1.0) * e.sm), e.Nsd, static_cast<double>(a.Amesas) + a.Atm, a.Atot, a.Atm,
               a.Atalas);
}

GrupoLaminado CalcularGrupoAlma(const Entradas& e, const AreasLaminado& a, float Nsd) {
  const Disposicao& d = e.disposicao();
  return Grupo(e.opcoes.talaDuplaAlma ? 2.0f : 1.0f, e.tw + e.ttw, e.dbw, static_cast<float>(d.nw),
               static_cast<float>((d.nw / 2.0 - 1.0) * e.sw), Nsd, static_cast<double>(a.Aalma) + a.Atw, a.Atot, a.Atw,
               a.Atalas);
}

LigacaoLaminado VerificarLigacaoLaminado(const Entradas& e, const AreasLaminado& a, const GrupoLaminado& g,
                                         const ParteLaminado& parte, float Nsd, checks::ProgressoCalculo& progresso,
                                         const std::array<int, 6>& codigos) {
  LigacaoLaminado l;
  l.grupo = g;
  progresso.Marcar(codigos[0]);
  l.corte.Ab = checks::AreaParafuso(parte.db);
  const bool comum = checks::nbr8800::ParafusoComum(e.opcoes.parafuso, e.fub);
  l.corte.FvRd1 = checks::emenda::FvRd(1.0f, e.opcoes.rosca, comum, l.corte.Ab, e.fub);
  l.corte.FvRd = checks::emenda::FvRd(g.PC, e.opcoes.rosca, comum, l.corte.Ab, e.fub);
  l.corte.v = Comparar(g.Fp, l.corte.FvRd);

  // Slip: the design force against 1.13·μ·Ch·Tb·Ns/γe (NBR 8800:2008, 6.3.4.3), the
  // characteristic force Fp / 1.4 against Ns·Ab·Fv.
  progresso.Marcar(codigos[1]);
  const float Tb = ProtensaoMinima(parte.db, e.opcoes.parafuso);
  if (e.opcoes.atrito) {
    AtritoCalculo c;
    c.F = g.Fp;
    c.ca = e.opcoes.ca;
    c.Tb = Tb;
    c.Ns = g.PC;
    c.FfRd = checks::atrito::FfRd(c.ca, checks::atrito::kChFuroPadrao, Tb, c.Ns, 0.0f);
    c.v = Comparar(c.F, c.FfRd);
    l.atritoCalculo = c;
    if (checks::atrito::ClasseA(e.opcoes.ca)) {
      AtritoCaracteristico k;
      k.Ab = l.corte.Ab;
      k.Fp = static_cast<float>(g.Fp * kUmSobre14);
      k.Fv = checks::atrito::Fv(e.fub);
      k.FvRk = checks::atrito::Rkv(g.PC, k.Ab, k.Fv);
      k.v = Comparar(k.Fp, k.FvRk);
      l.atritoCaracteristico = k;
    }
  }

  // Tear-out of every connected part (NBR 8800:2008, 6.3.3.3): the profile part, one thickness
  // whatever the number of plates, and the plates, the PC of them together, with their own steel.
  const float dh = static_cast<float>(parte.db + kFolgaFuro);
  auto rasgamento = [&](float lc, float t, float fu) {
    RasgamentoLaminado r;
    r.lc = lc;
    r.FcRd = checks::emenda::FcRd(lc, t, parte.db, fu).FcRd;
    r.v = Comparar(g.Fp, r.FcRd);
    return r;
  };
  const auto lcBorda = static_cast<float>(parte.borda - dh / 2.0);
  const float lcEntreFuros = parte.espacamento - dh;
  progresso.Marcar(codigos[2]);
  l.borda = rasgamento(lcBorda, parte.t, e.fup);
  l.bordaTalas = rasgamento(lcBorda, g.PC * parte.tt, e.fut);
  progresso.Marcar(codigos[3]);
  l.entreFuros = rasgamento(lcEntreFuros, parte.t, e.fup);
  l.entreFurosTalas = rasgamento(lcEntreFuros, g.PC * parte.tt, e.fut);

  // Shear of the plates, gross and net (two holes, each db + 3.5 mm in the net area, NBR 8800:2008,
  // 5.2.4.1).
  progresso.Marcar(codigos[4]);
  // Across the joint the plates carry the whole Nsd between them, each group by its share of their
  // gross areas.
  l.Nt = static_cast<float>(static_cast<double>(parte.At) * Nsd / a.Atalas);
  l.bruta.fvd = l.Nt / parte.At;
  l.bruta.fvRd = static_cast<float>(0.6 * e.fyt * kUmSobre110);
  l.bruta.v = Comparar(*l.bruta.fvd, l.bruta.fvRd);
  progresso.Marcar(codigos[5]);
  const float An = static_cast<float>(parte.At - 2.0 * parte.tt * (parte.db + kFolgaFuro + kFolgaAreaLiquida));
  l.liquida.fvRd = static_cast<float>(0.6 * e.fut * kUmSobre135);
  if (An > 0.0f) {
    l.liquida.fvd = l.Nt / An;
    l.liquida.v = Comparar(*l.liquida.fvd, l.liquida.fvRd);
  }
  return l;
}

TracaoLaminado VerificarTracaoLaminado(const Entradas& e, const AreasLaminado& a, float Nsd) {
  TracaoLaminado t;
  // Each part at its outer row of holes (NBR 8800:2008, 5.2.2, 5.2.3): the plates share the whole Nsd
  // across the joint by their gross areas; the profile carries all of it to its outer row.
  auto parcela = [&](double A) { return static_cast<float>(A * Nsd / a.Atalas); };
  const float Atm1 = static_cast<float>(2.0 * e.emv * e.ttm);
  const double dhm = e.dbm + kFolgaFuro + kFolgaAreaLiquida;
  const double dhw = e.dbw + kFolgaFuro + kFolgaAreaLiquida;
  t.talaMesa = checks::VerificarTracao(parcela(Atm1), Atm1, static_cast<float>(Atm1 - dhm * e.ttm), 1.0f, e.fyt, e.fut);
  t.talaAlma =
      checks::VerificarTracao(parcela(a.Atw), a.Atw, static_cast<float>(a.Atw - 2.0 * dhw * e.ttw), 1.0f, e.fyt, e.fut);

  // The profile: Ct = 1 − x̄/Lct, x̄ the centroid from the back of the web, Lct the length of the
  // web bolt group.
  t.xbar = static_cast<float>((2.0 * e.tf * (e.bf - e.tw) * ((e.bf - e.tw) / 2.0 + e.tw) + e.tw * e.tw * e.d / 2.0) /
                              e.Ag);
  t.Lct = e.disposicao().passosAlma * e.sw;
  const std::optional<float> Ct = checks::CoeficienteReducao(t.xbar, t.Lct);
  const float An = static_cast<float>(e.Ag - 2.0 * (e.dbm + kFolgaFuro + kFolgaAreaLiquida) * e.tf -
                                      2.0 * (e.dbw + kFolgaFuro + kFolgaAreaLiquida) * e.tw);
  t.perfil = checks::VerificarTracaoCtNbr8800(Nsd, e.Ag, An, Ct, e.fyp, e.fup);
  return t;
}

Laminado CalcularLaminado(const Entradas& e, checks::ProgressoCalculo& progresso) {
  Laminado r;
  progresso.Marcar(3);
  progresso.Marcar(4);
  r.areas = CalcularAreasLaminado(e);
  const GrupoLaminado mesas = CalcularGrupoMesas(e, r.areas);
  progresso.Marcar(5);
  r.mesas = VerificarLigacaoLaminado(e, r.areas, mesas, {e.dbm, e.tf, e.em, e.sm, r.areas.Atm, e.ttm}, mesas.Nsd,
                                     progresso, {6, 9, 10, 11, 14, 15});
  progresso.Marcar(16);
  const GrupoLaminado alma = CalcularGrupoAlma(e, r.areas, mesas.Nsd);
  progresso.Marcar(18);
  r.alma = VerificarLigacaoLaminado(e, r.areas, alma, {e.dbw, e.tw, e.ew, e.sw, r.areas.Atw, e.ttw}, alma.Nsd,
                                    progresso, {19, 20, 22, 23, 26, 27});
  progresso.Marcar(27);
  r.tracao = VerificarTracaoLaminado(e, r.areas, alma.Nsd);
  return r;
}

// ---------------------------------------------------------------------------------------------
// Cold-formed profile

float DiametroFuroFormado(float db) {
  return static_cast<float>(db + (db < kDiametroFolgaMaior ? kFolgaFuroPequena : kFolgaFuro));
}

namespace {

// Tear-out, bearing and bolt shear at one bolt of a part whose plates (m of them, thickness t)
// bear on the profile steel fup.
void VerificarParafusos(LigacaoFormado& l, const Entradas& e, float db, float t, float espacamento, float borda,
                        checks::ProgressoCalculo* progresso, int codigo) {
  auto marcar = [&](int c) {
    if (progresso != nullptr) progresso->Marcar(c);
  };
  // The plates past the cold-formed range also by NBR 8800:2008, 6.3.3.3 over the clear distance lf
  // of the standard hole, min(1.5·lf, 3.0·db)·t·fu/1.35 on the same thickness, the smaller holding.
  const float furoPadrao = checks::nbr8800::DiametroFuroPadrao(db, checks::nbr8800::Comprimento::cm);
  auto rasgamento = [&](float dist, float lf) {
    VerificacaoFormado r;
    r.e = dist;
    r.R = static_cast<float>(l.m * t * static_cast<double>(dist) * e.fup * kUmSobre135);
    if (checks::emenda::AcimaDoFormado(t)) {
      r.lf = lf;
      r.R = std::min(r.R, checks::nbr8800::FcRd(lf, db, l.m * t, e.fup).FcRd);
    }
    r.v = Comparar(l.Fp, r.R);
    return r;
  };
  marcar(codigo);
  l.entreFuros = rasgamento(static_cast<float>(espacamento - l.dh * 0.5),
                            checks::nbr8800::lfEntreFuros(espacamento, furoPadrao));
  marcar(codigo + 1);
  l.borda = rasgamento(borda, checks::nbr8800::lfBorda(borda, furoPadrao));
  marcar(codigo + 2);
  l.esmagamento.R = static_cast<float>(l.m * kEsmagamento * db * t * e.fup * kUmSobre135);
  l.esmagamento.v = Comparar(l.Fp, l.esmagamento.R);
  marcar(codigo + 3);
  l.Ab = checks::AreaParafuso(db);
  l.gv = e.fub > kFubAlta ? kGamaParafusoAlta : kGamaParafuso;
  l.corte.R = static_cast<float>(l.m * (e.opcoes.rosca ? kCorteRosca : kCorteSemRosca) * l.Ab * e.fub / l.gv);
  l.corte.comum = checks::nbr8800::ParafusoComum(e.opcoes.parafuso, e.fub);
  l.corte.laminado = checks::emenda::AcimaDoFormado(t) || checks::emenda::AcimaDoFormado(e.tw) ||
                     checks::emenda::AcimaDoFormado(e.tf);
  if (l.corte.laminado) {
    // NBR 8800:2008, 6.3.3.2: m·k·Ab·fub/1.35, k = 0.4 or 0.5 (0.4 for a common bolt).
    l.corte.R = std::min(l.corte.R, l.m * checks::nbr8800::FvRd(l.Ab, e.fub, e.opcoes.rosca, l.corte.comum));
  }
  l.corte.v = Comparar(l.Fp, l.corte.R);
}

TracaoTala TracaoDeTala(float N, float Ct, float A, float An, const Entradas& e) {
  TracaoTala t;
  t.N = N;
  t.Ct = Ct;
  t.A = A;
  t.An = An;
  t.NtRd1 = static_cast<float>(static_cast<double>(A) * e.fyt * kUmSobre110);
  t.NtRd2 = static_cast<float>(static_cast<double>(Ct) * An * e.fut * kUmSobre135);
  t.NtRd = t.NtRd1 < t.NtRd2 ? t.NtRd1 : t.NtRd2;
  // A plate whose holes leave no net area fails without a ratio.
  if (An > 0.0f) t.v = Comparar(N, t.NtRd);
  return t;
}

}  // namespace

Formado CalcularFormado(const Entradas& e, checks::ProgressoCalculo& progresso) {
  const Disposicao& d = e.disposicao();
  const bool tm = e.opcoes.talaDuplaMesas;
  const bool ta = e.opcoes.talaDuplaAlma;
  Formado f;
  progresso.Marcar(28);
  const float dhm = DiametroFuroFormado(e.dbm);
  const float Ctm = Limitado(d.aCtMesa + d.bCtMesa * e.dbm / (2.0 * e.emv));
  progresso.Marcar(29);
  progresso.Marcar(30);
  f.At = static_cast<float>(2.0 * e.emv * e.ttm);
  f.Atw = static_cast<float>((2.0 * e.ewv + e.swv) * e.ttw);
  f.Atalas = static_cast<float>(f.At * (tm ? 4.0 : 2.0) + f.Atw * (ta ? 2.0 : 1.0));
  f.Atm = !tm && !ta ? 2.0f * f.At : f.At;
  f.Aalma = e.d * e.tw;
  f.Amesas = e.Ag - f.Aalma;
  f.Atot = e.Ag + f.Atalas;

  // Flanges: variant 1 (one plate per flange) writes its progress codes, variant 2 none.
  LigacaoFormado& m = f.mesas;
  m.m = tm ? 2.0f : 1.0f;
  m.dh = dhm;
  m.n = static_cast<float>(d.nb);
  m.Nparte = ForcaNoGrupo(e.Nsd, static_cast<double>(f.Atm) + f.Amesas, f.Atot, f.At * (tm ? 4.0 : 2.0), f.Atalas);
  m.Fp = m.Nparte / m.n;
  VerificarParafusos(m, e, e.dbm, e.ttm, e.sm, e.em, tm ? nullptr : &progresso, 31);
  // The plates share the whole Nsd across the joint by their gross areas, the profile carries all of
  // it to its outer row of holes.
  m.tala = TracaoDeTala(static_cast<float>(static_cast<double>(f.At) * e.Nsd / f.Atalas), Ctm, f.At,
                        static_cast<float>(kFatorAreaLiquida * (f.At - static_cast<double>(e.ttm) * dhm)), e);

  // Web: variant 1 (one plate) writes its progress codes, variant 2 none; with two plates the edge
  // distance is taken to the hole's edge.
  LigacaoFormado& w = f.alma;
  checks::ProgressoCalculo* codigos = ta ? nullptr : &progresso;
  if (codigos) codigos->Marcar(35);
  w.m = ta ? 2.0f : 1.0f;
  w.dh = DiametroFuroFormado(e.dbw);
  if (codigos) codigos->Marcar(36);
  w.n = static_cast<float>(d.nw);
  if (codigos) codigos->Marcar(37);
  w.Nparte = ForcaNoGrupo(e.Nsd, static_cast<double>(f.Atw) + f.Aalma, f.Atot, f.Atw * (ta ? 2.0 : 1.0), f.Atalas);
  w.Fp = w.Nparte / w.n;
  const float bordaAlma = ta ? static_cast<float>(e.ew - w.dh * 0.5) : e.ew;
  VerificarParafusos(w, e, e.dbw, e.ttw, e.sw, bordaAlma, codigos, 38);
  const float Ctw = Limitado(d.aCtAlma + d.bCtAlma * e.dbw / e.swv);
  w.tala = TracaoDeTala(static_cast<float>(static_cast<double>(f.Atw) * e.Nsd / f.Atalas), Ctw, f.Atw,
                        static_cast<float>(kFatorAreaLiquida * (f.Atw - 2.0 * w.dh * e.ttw)), e);

  // The profile across two web and two flange holes.
  PerfilFormado& p = f.perfil;
  p.xbar = static_cast<float>((0.5 * e.d * e.tw + static_cast<double>(e.bf) * e.bf) / (e.d + 2.0 * e.bf));
  float Ct = static_cast<float>(1.0 - kCtPerfil * p.xbar / e.sw);
  if (Ct >= kCtPerfilMaximo) Ct = kCtPerfilMaximo;
  if (Ct <= kCtPerfilMinimo) Ct = kCtPerfilMinimo;
  p.Ct = Ct;
  p.An = static_cast<float>(e.Ag - (2.0 * DiametroFuroFormado(e.dbw) + 2.0 * DiametroFuroFormado(e.dbm)) * e.tw);
  p.NtRd1 = static_cast<float>(static_cast<double>(e.Ag) * e.fyp * kUmSobre110);
  p.NtRd2 = static_cast<float>(static_cast<double>(Ct) * p.An * e.fup * kUmSobre135);
  p.NtRd = p.NtRd1 < p.NtRd2 ? p.NtRd1 : p.NtRd2;
  p.NP = e.Nsd;
  if (p.An > 0.0f) p.v = Comparar(p.NP, p.NtRd);
  return f;
}

}  // namespace pelvarn::splice_iu::emuu
