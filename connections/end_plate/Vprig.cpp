#include "connections/end_plate/Vprig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/Veredito.h"
#include "platform/sys/CalcMath.h"

// kgf, cm, kgf/cm², kgf·cm.

namespace pelvarn::end_plate::vprig {

namespace calc = sys::calc;

namespace {
float PorGamaA1(float x) { return PeloInverso(x, kInversoGamaA1); }
float PorGamaA2(float x) { return PeloInverso(x, kInversoGamaA2); }
}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades) {
  auto mm = [&](int n) { return ComprimentoInterno(valores.Real(n)); };
  Entradas e;
  e.fyV = TensaoInterna(acos.viga.fy);
  e.fuV = TensaoInterna(acos.viga.fu);
  e.fyP = TensaoInterna(acos.pilar.fy);
  e.fuP = TensaoInterna(acos.pilar.fu);
  e.fyC = TensaoInterna(acos.chapa.fy);
  e.fuC = TensaoInterna(acos.chapa.fu);
  e.fub = TensaoInterna(valores.Real(4));
  e.db = mm(20);
  e.fw = TensaoInterna(valores.Real(5));
  e.bsM = mm(6);
  e.bsA = mm(30);
  e.NSd = ForcaInterna(valores.Real(7), unidades);
  e.VSd = ForcaInterna(valores.Real(8), unidades);
  e.MSd = MomentoInterno(valores.Real(19), unidades);
  e.e1 = mm(10);
  e.e2 = mm(11);
  e.e3 = mm(12);
  e.e4 = mm(13);
  e.g = mm(16);
  e.R = mm(31);
  e.tch = mm(15);
  e.d = mm(21);
  e.bf = mm(22);
  e.tf = mm(23);
  e.tw = mm(24);
  e.dP = mm(25);
  e.bfP = mm(26);
  e.tfP = mm(27);
  e.twP = mm(28);
  e.rosca = opcoes.rosca;
  e.E = ModuloElasticidade(opcoes.variante);
  return e;
}

// ---------------------------------------------------------------------------------------------
// Beam

EsforcosMesas CalcularEsforcosMesas(float MSd, float NSd, float d, float tf, Progresso& progresso) {
  EsforcosMesas f;
  progresso.Marcar(progresso::kFt);
  f.Ft = MSd / (d - tf) + 0.5f * NSd;
  progresso.Marcar(progresso::kFc);
  f.Fc = MSd / (d - tf) - 0.5f * NSd;
  return f;
}

// Yielding of the tension flange.
MesaTracionada VerificarMesaTracionada(float Ft, float bf, float tf, float fyV, Progresso& progresso) {
  MesaTracionada m;
  progresso.Marcar(progresso::kMesaTracionada);
  progresso.Marcar(progresso::kResistenciaMesaTracionada);
  m.Af = bf * tf;
  m.Fnt = Ft / m.Af;
  m.fRt = PorGamaA1(fyV);
  m.v = Verificar(m.Fnt, m.fRt);
  return m;
}

// The compressed flange reduced by local buckling.
MesaComprimida VerificarMesaComprimida(float Fc, float Af, float bf, float tf, std::optional<AlmaSoldada> alma,
                                       float fyV, float E, Progresso& progresso) {
  MesaComprimida m;
  progresso.Marcar(progresso::kEsbeltezMesa);
  progresso.Marcar(progresso::kQs);
  m.q = FatorQsMesaViga(bf, tf, alma, fyV, E);
  progresso.Marcar(progresso::kMesaComprimida);
  m.Fnc = Fc / Af;
  m.fRc = PorGamaA1(m.q.Qs * fyV);
  m.v = Verificar(m.Fnc, m.fRc);
  return m;
}

ForcaTensaoMaximas CalcularForcaTensaoMaximas(float Ft, float Fc, float Fnt, float Fnc) {
  ForcaTensaoMaximas m;
  m.Fmax = Ft > Fc ? Ft : Fc;
  m.Fndmesa = Fnt > Fnc ? Fnt : Fnc;
  return m;
}

// Fillet welds on the throat: weld metal and the base metal of the weaker joined part
// (NBR 8800:2008, 6.2.5.1, Tabela 8).
SoldaMesas VerificarSoldaMesas(float Fmax, float bf, float tw, float bsM, float fyV, float fyC, float fw, Progresso& progresso) {
  SoldaMesas s;
  progresso.Marcar(progresso::kAreaSoldaMesas);
  s.Lw = checks::nbr8800::ComprimentoFiletesMesa(bf, tw);
  s.A = s.Lw * bsM / Raiz2();
  progresso.Marcar(progresso::kResistenciaSoldaMesas);
  s.Rb1 = ResistenciaMetalBase(Raiz2() * s.A, fyV, fyC);
  s.Rw1 = PorGamaA2(s.A * 0.6f * fw);
  s.NRdm = s.Rb1 >= s.Rw1 ? s.Rw1 : s.Rb1;
  s.v = Verificar(Fmax, s.NRdm);
  return s;
}

// The web at the plate yields on the gross area or breaks (NBR 8800:2008, 6.5.5.a).
TensaoNormalAlma VerificarTensaoNormalAlma(float Fndmesa, float d, float tf, float R, float fyV, float fuV,
                                           Progresso& progresso) {
  TensaoNormalAlma t;
  progresso.Marcar(progresso::kTensaoNormalAlma);
  t.hw = d - 2.0f * tf - 2.0f * R;
  t.Fndalma = t.hw * Fndmesa / (d - tf);
  const float escoamento = PorGamaA1(fyV);
  const float ruptura = PorGamaA2(fuV);
  t.fRa = escoamento < ruptura ? escoamento : ruptura;
  t.v = Verificar(t.Fndalma, t.fRa);
  return t;
}

// Shear yielding of the gross web or shear rupture (NBR 8800:2008, 6.5.5.b).
CisalhamentoAlma VerificarCisalhamentoAlma(float VSd, float hw, float tw, float fyV, float fuV, Progresso& progresso) {
  CisalhamentoAlma c;
  progresso.Marcar(progresso::kCisalhamentoAlma);
  c.Aw = hw * tw;
  c.Fvdalma = VSd / c.Aw;
  const float escoamento = PorGamaA1(0.6f * fyV);
  const float ruptura = PorGamaA2(0.6f * fuV);
  c.fRv = escoamento < ruptura ? escoamento : ruptura;
  c.v = Verificar(c.Fvdalma, c.fRv);
  return c;
}

PropriedadesViga CalcularPropriedadesViga(float d, float bf, float tf, float tw, Progresso& progresso,
                                          int codigoInercia, int codigoPlastico) {
  PropriedadesViga p;
  progresso.Marcar(codigoInercia);
  const float h = d - 2.0f * tf;
  p.I = (bf * (d * d * d) - (h * h * h) * (bf - tw)) / 12.0f;
  p.Wxv = 2.0f * p.I / d;
  progresso.Marcar(codigoPlastico);
  p.Zxv = bf * tf * (d - tf) + (h * h) * tw / 4.0f;
  return p;
}

// Plastic moment, limited to 1.25 times the elastic one.
FlexaoViga VerificarFlexaoViga(float MSd, float d, float bf, float tf, float tw, float fyV, Progresso& progresso) {
  FlexaoViga f;
  f.secao = CalcularPropriedadesViga(d, bf, tf, tw, progresso, progresso::kPropriedadesViga,
                                     progresso::kMomentoResistente);
  f.Mpl = PorGamaA1(f.secao.Zxv * fyV);
  f.Mel = PorGamaA1(1.25f * f.secao.Wxv * fyV);
  f.MRd = f.Mpl >= f.Mel ? f.Mel : f.Mpl;
  f.v = Verificar(MSd, f.MRd);
  return f;
}

// The web stresses carried by the throats of the two fillets.
SoldaAlma VerificarSoldaAlma(float Fndalma, float Fvdalma, float tw, float bsA, float fyV, float fyC, float fw,
                             Progresso& progresso) {
  SoldaAlma s;
  progresso.Marcar(progresso::kTensoesSoldaAlma);
  s.aw = 2.0f * bsA / Raiz2();
  s.sigmaw = Fndalma * tw / s.aw;
  s.tauw = Fvdalma * tw / s.aw;
  s.fr = calc::sqrt(s.sigmaw * s.sigmaw + s.tauw * s.tauw);
  progresso.Marcar(progresso::kResistenciaSoldaAlma);
  s.Rb2 = ResistenciaMetalBase(Raiz2(), fyV, fyC);  // per unit of throat area
  s.Rw2 = PorGamaA2(0.6f * fw);
  s.NRd = s.Rb2 >= s.Rw2 ? s.Rw2 : s.Rb2;
  s.v = Verificar(s.fr, s.NRd);
  return s;
}

// ---------------------------------------------------------------------------------------------
// End plate

EfeitoAlavanca AvaliarEfeitoAlavanca(float Ft, float e1, float e3, float e4, float g, float db, float tch,
                                     float fyC, Progresso& progresso) {
  EfeitoAlavanca a;
  progresso.Marcar(progresso::kLarguraChapa);
  a.bp = g + 2.0f * e1;
  progresso.Marcar(progresso::kChapa19);
  progresso.Marcar(progresso::kComprimentos);
  a.L = LarguraContribuicaoParafuso(e4, e1, g, db);
  a.aLinha = e4 + db / 2.0f;
  a.bLinha = e3 - db / 2.0f;
  a.dh = db + 0.15f;
  progresso.Marcar(progresso::kMomentoChapa);
  a.delta = 1.0f - a.dh / a.L;
  a.M = MomentoResistenteChapa(a.L, tch, fyC);
  a.P = Ft / 4.0f;
  a.MSd = a.P * a.bLinha;
  a.existe = a.MSd - a.M > 0.0f;
  if (a.existe) {
    progresso.Marcar(progresso::kSuportaAlavanca);
    a.razao = RazaoAlavanca(a.P, a.bLinha, a.M, a.delta);
    progresso.Marcar(progresso::kForcaAlavanca);
    a.Q = ForcaAlavanca(a.P, a.bLinha, a.M, a.aLinha);
    a.tmin = EspessuraSemAlavanca(a.P, a.bLinha, a.L, fyC);
  }
  return a;
}

// Shear yielding of the plate's two gross sections.
CisalhamentoChapa VerificarCisalhamentoChapa(float VSd, float bp, float tch, float fyC) {
  CisalhamentoChapa c;
  c.Rv = PorGamaA1(2.0f * bp * tch * 0.6f * fyC);
  c.v = Verificar(VSd, c.Rv);
  return c;
}

// Bearing and tear-out of the holes in the plate and in the column flange.
PressaoContato VerificarPressaoContato(float VSd, float e2, float e3, float e4, float d, float tf, float db, float tch,
                                       float fuC, float tfP, float fuP, Progresso& progresso) {
  PressaoContato p;
  progresso.Marcar(progresso::kPressaoContato);
  p.Fvp = VSd / static_cast<float>(kNumeroParafusos);
  const float entreFilasNaMesa = e3 + tf + e4;
  const float entreFilasInternas = d - 2.0f * tf - 2.0f * e4;
  const PressaoContatoChapaPilar c = PressaoContatoChapaEMesaPilar(
      e2, entreFilasInternas < entreFilasNaMesa ? entreFilasInternas : entreFilasNaMesa, db, tch, fuC, tfP, fuP);
  p.lc = c.chapa.lf;
  p.Rc = c.chapa.FcRd;
  p.mesaPilar = c.mesaPilar;
  p.v = Verificar(p.Fvp, c.FcRd);
  return p;
}

// ---------------------------------------------------------------------------------------------
// Bolts

ForcasParafusos CalcularForcasParafusos(float Ft, float Q, float VSd) {
  ForcasParafusos f;
  f.Ftp = Ft / 4.0f + Q;
  f.Fvp = VSd / static_cast<float>(kNumeroParafusos);
  return f;
}

float AreaBrutaParafuso(float db) { return static_cast<float>(std::numbers::pi * (db * db) / 4.0); }

// Tension resistance of a bolt: 0.75·Ab·fub / 1.35.
TracaoParafusos VerificarTracaoParafusos(float Ftp, float db, float fub) {
  TracaoParafusos t;
  t.Ab = AreaBrutaParafuso(db);
  t.Abe = 0.75f * t.Ab;
  t.FRdt = PorGamaA2(t.Abe * fub);
  t.v = Verificar(Ftp, t.FRdt);
  return t;
}

// Shear resistance of a bolt in one plane.
CisalhamentoParafusos VerificarCisalhamentoParafusos(float Fvp, float Ab, float fub, bool rosca, bool comum,
                                                     Progresso& progresso) {
  CisalhamentoParafusos c;
  progresso.Marcar(progresso::kCisalhamentoParafusos);
  // NBR 8800:2008, 6.3.3.2: k·Ab·fub / γa2, k = 0.4 or 0.5 (0.4 for a common bolt)
  const auto k = static_cast<float>(checks::nbr8800::FatorCisalhamento(rosca, comum));
  c.FRdv = PorGamaA2(k * Ab * fub);
  c.v = Verificar(Fvp, c.FRdv);
  return c;
}


// ---------------------------------------------------------------------------------------------
// Column web

TensaoNormalAlmaPilar VerificarTensaoNormalAlmaPilar(float MSd, float NSd, float dP, float bfP, float tfP, float twP,
                                                     float fyP, Progresso& progresso) {
  TensaoNormalAlmaPilar t;
  progresso.Marcar(progresso::kPropriedadesPilar);
  const float h = dP - 2.0f * tfP;
  t.Ap = h * twP + 2.0f * bfP * tfP;
  t.Ip = (bfP * (dP * dP * dP) - (h * h * h) * (bfP - twP)) / 12.0f;
  progresso.Marcar(progresso::kPilar28);
  progresso.Marcar(progresso::kTensaoNormalPilar);
  t.fnMax = h / 2.0f * MSd / t.Ip + NSd / t.Ap;
  t.fRp = PorGamaA1(fyP);
  progresso.Marcar(progresso::kRelatorioTensaoNormal);
  t.v = Verificar(t.fnMax, t.fRp);
  return t;
}

TensaoEixoViga VerificarTensaoEixoViga(float fnMax, float tw, float twP, float fyP, Progresso& progresso) {
  TensaoEixoViga t;
  t.fnd = (tw / twP) * fnMax;
  t.fRp = PorGamaA1(fyP);
  progresso.Marcar(progresso::kTensaoEixoViga);
  t.v = Verificar(t.fnd, t.fRp);
  return t;
}

// Shear strength of the column web without transverse stiffeners: kv = 5.0 (NBR 8800:2008, 5.4.3.1.1).
CisalhamentoAlmaPilar VerificarCisalhamentoAlmaPilar(float Ft, float Fc, float dP, float tfP, float twP,
                                                     float fyP, float E, Progresso& progresso) {
  CisalhamentoAlmaPilar c;
  c.FBS = std::fabs(Ft);
  c.FBI = std::fabs(Fc);
  c.Fb = c.FBS > c.FBI ? c.FBS : c.FBI;
  const float h = dP - 2.0f * tfP;
  c.Awp = h * twP;
  c.fv = c.Fb / c.Awp;
  progresso.Marcar(progresso::kEsbeltezAlmaPilar);
  c.lambda = h / twP;
  const checks::nbr8800::LimitesEsbeltez limites =
      checks::nbr8800::LimitesEsbeltezCisalhamento(checks::nbr8800::kKvSemEnrijecedores, E, fyP);
  c.lambdaP = static_cast<float>(limites.lambdaP);
  c.lambdaR = static_cast<float>(limites.lambdaR);
  progresso.Marcar(progresso::kCisalhamentoNominal);
  c.faixa = FaixaEsbeltezCisalhamento(c.lambda, c.lambdaP, c.lambdaR);
  c.Vn = TensaoCisalhamentoNominal(c.lambda, c.lambdaP, c.lambdaR, fyP);
  progresso.Marcar(progresso::kResistenciaCisalhamento);
  c.Rdv = PorGamaA1(c.Vn);
  c.v = Verificar(c.fv, c.Rdv);
  return c;
}

checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, const EsforcosMesas& f) {
  checks::forcas::DadosColuna d;
  const float h = e.dP - 2.0f * e.tfP;
  d.coluna = {e.dP,  e.bfP, e.tfP, e.twP, checks::forcas::KDaColuna(e.pilar, e.dP, e.bfP, e.tfP, e.twP),
              e.fyP, e.E,   h * e.twP + 2.0f * e.bfP * e.tfP};
  d.ln = checks::forcas::LnChapaDeTopo(e.tf, e.bsM, e.tch);
  d.Ft = f.Ft;
  d.Fc = f.Fc;
  d.Fv = std::max(std::fabs(f.Ft), std::fabs(f.Fc));
  return d;
}

// ---------------------------------------------------------------------------------------------
// The sequence

namespace {

constexpr Titulos kTitulos[] = {
    {Etapa::EsforcosMesas, "Verificação das mesas da viga", "Esforços máximos nas mesas da viga"},
    {Etapa::MesaTracionada, "", "Verificação da Mesa Tracionada"},
    {Etapa::MesaComprimida, "", "Verificação da Mesa Comprimida"},
    {Etapa::ForcaTensaoMaximas, "", "Força e Tensão Máximas na Viga"},
    {Etapa::SoldaMesas, "Verificação da ligação das mesas com a chapa de topo", ""},
    {Etapa::TensaoNormalAlma, "Verificação da alma da viga", "Verificação da tensão normal na alma"},
    {Etapa::CisalhamentoAlma, "", "Verificação da tensão cisalhante na alma"},
    {Etapa::FlexaoViga, "Verificação da viga à flexão", ""},
    {Etapa::SoldaAlma, "Verificação da solda da alma à chapa de topo", ""},
    {Etapa::DimensoesSoldas, "", checks::kTituloPernasFilete},
    {Etapa::EfeitoAlavanca, "Verificação da chapa de topo", "Verificação do efeito alavanca"},
    {Etapa::CisalhamentoChapa, "", "Verificação do Cisalhamento na Chapa de Topo"},
    {Etapa::PressaoContato, "", "Verificação da Pressão de Contato"},
    {Etapa::ForcasParafusos, "Verificação dos parafusos", "Forças Atuantes nos Parafusos"},
    {Etapa::TracaoParafusos, "", "Forças Atuantes nos Parafusos"},
    {Etapa::CisalhamentoParafusos, "", "Verificação do esforço de cisalhamento"},
    {Etapa::InteracaoParafusos, "", "Verificação da Interação Tração + Cisalhamento"},
    {Etapa::TensaoNormalAlmaPilar, "Verificação da alma do pilar", "Verificação da tensão normal"},
    {Etapa::TensaoEixoViga, "", "Verificação da Tensão Máxima na Direção do Eixo da Viga"},
    {Etapa::CisalhamentoAlmaPilar, "", "Verificação da tensão cisalhante na alma do pilar"},
    {Etapa::ColunaForcasLocalizadas, "", ""},
};

}  // namespace

std::span<const Titulos> TabelaTitulos() { return kTitulos; }

const Titulos& TitulosDe(Etapa etapa) { return TitulosDaEtapa(TabelaTitulos(), etapa); }

Resultado Calcular(const Entradas& e, ValoresEntrada& valores) {
  namespace p = progresso;
  Resultado r;
  Progresso progresso(valores);
  auto etapa = [&r](Etapa x) { r.etapas.push_back(x); };

  progresso.Marcar(p::kEntradas);

  // Beam flanges.
  r.esforcos = CalcularEsforcosMesas(e.MSd, e.NSd, e.d, e.tf, progresso);
  etapa(Etapa::EsforcosMesas);
  r.mesaTracionada = VerificarMesaTracionada(r.esforcos.Ft, e.bf, e.tf, e.fyV, progresso);
  etapa(Etapa::MesaTracionada);
  r.mesaComprimida = VerificarMesaComprimida(r.esforcos.Fc, r.mesaTracionada.Af, e.bf, e.tf,
                                             AlmaSeSoldada(e.viga, e.d, e.tf, e.tw), e.fyV, e.E, progresso);
  etapa(Etapa::MesaComprimida);
  r.maximas = CalcularForcaTensaoMaximas(r.esforcos.Ft, r.esforcos.Fc, r.mesaTracionada.Fnt, r.mesaComprimida.Fnc);
  etapa(Etapa::ForcaTensaoMaximas);

  // Flange welds, web, bending, web weld.
  r.soldaMesas = VerificarSoldaMesas(r.maximas.Fmax, e.bf, e.tw, e.bsM, e.fyV, e.fyC, e.fw, progresso);
  etapa(Etapa::SoldaMesas);
  r.tensaoNormalAlma = VerificarTensaoNormalAlma(r.maximas.Fndmesa, e.d, e.tf, e.R, e.fyV, e.fuV, progresso);
  etapa(Etapa::TensaoNormalAlma);
  r.cisalhamentoAlma = VerificarCisalhamentoAlma(e.VSd, r.tensaoNormalAlma.hw, e.tw, e.fyV, e.fuV, progresso);
  etapa(Etapa::CisalhamentoAlma);
  r.flexaoViga = VerificarFlexaoViga(e.MSd, e.d, e.bf, e.tf, e.tw, e.fyV, progresso);
  etapa(Etapa::FlexaoViga);
  r.soldaAlma = VerificarSoldaAlma(r.tensaoNormalAlma.Fndalma, r.cisalhamentoAlma.Fvdalma, e.tw, e.bsA, e.fyV, e.fyC, e.fw,
                                   progresso);
  etapa(Etapa::SoldaAlma);
  r.pernas = PernasVigaChapa(e.bsM, e.tf, e.bsA, e.tw, e.tch);
  etapa(Etapa::DimensoesSoldas);

  // End plate: the stage begins by computing the beam's section properties again.
  CalcularPropriedadesViga(e.d, e.bf, e.tf, e.tw, progresso, p::kChapa, p::kChapa);
  r.alavanca = AvaliarEfeitoAlavanca(r.esforcos.Ft, e.e1, e.e3, e.e4, e.g, e.db, e.tch, e.fyC, progresso);
  etapa(Etapa::EfeitoAlavanca);
  r.cisalhamentoChapa = VerificarCisalhamentoChapa(e.VSd, r.alavanca.bp, e.tch, e.fyC);
  etapa(Etapa::CisalhamentoChapa);
  r.pressaoContato = VerificarPressaoContato(e.VSd, e.e2, e.e3, e.e4, e.d, e.tf, e.db, e.tch, e.fuC, e.tfP,
                                             e.fuP, progresso);
  etapa(Etapa::PressaoContato);

  // Bolts.
  r.forcasParafusos = CalcularForcasParafusos(r.esforcos.Ft, r.alavanca.Q, e.VSd);
  etapa(Etapa::ForcasParafusos);
  r.tracaoParafusos = VerificarTracaoParafusos(r.forcasParafusos.Ftp, e.db, e.fub);
  etapa(Etapa::TracaoParafusos);
  r.cisalhamentoParafusos =
      VerificarCisalhamentoParafusos(r.forcasParafusos.Fvp, r.tracaoParafusos.Ab, e.fub, e.rosca, e.comum, progresso);
  etapa(Etapa::CisalhamentoParafusos);
  r.interacaoParafusos = VerificarInteracaoParafusos(r.forcasParafusos.Ftp, r.tracaoParafusos.FRdt,
                                                     r.forcasParafusos.Fvp, r.cisalhamentoParafusos.FRdv);
  etapa(Etapa::InteracaoParafusos);

  // Column web.
  r.tensaoNormalAlmaPilar =
      VerificarTensaoNormalAlmaPilar(e.MSd, e.NSd, e.dP, e.bfP, e.tfP, e.twP, e.fyP, progresso);
  etapa(Etapa::TensaoNormalAlmaPilar);
  r.tensaoEixoViga = VerificarTensaoEixoViga(r.tensaoNormalAlmaPilar.fnMax, e.tw, e.twP, e.fyP, progresso);
  etapa(Etapa::TensaoEixoViga);
  r.cisalhamentoAlmaPilar =
      VerificarCisalhamentoAlmaPilar(r.esforcos.Ft, r.esforcos.Fc, e.dP, e.tfP, e.twP, e.fyP, e.E, progresso);
  etapa(Etapa::CisalhamentoAlmaPilar);
  progresso.Marcar(p::kColunaForcasLocalizadas);
  r.coluna = checks::forcas::VerificarColuna(DadosDaColuna(e, r.esforcos));
  etapa(Etapa::ColunaForcasLocalizadas);
  return r;
}

std::vector<Etapa> Falhas(const Resultado& r) {
  auto falhou = [&r](Etapa etapa) -> bool {
    switch (etapa) {
      case Etapa::EsforcosMesas: return false;
      case Etapa::MesaTracionada: return r.mesaTracionada.v.Falhou();
      case Etapa::MesaComprimida: return r.mesaComprimida.v.Falhou();
      case Etapa::ForcaTensaoMaximas: return false;
      case Etapa::SoldaMesas: return r.soldaMesas.v.Falhou();
      case Etapa::TensaoNormalAlma: return r.tensaoNormalAlma.v.Falhou();
      case Etapa::CisalhamentoAlma: return r.cisalhamentoAlma.v.Falhou();
      case Etapa::FlexaoViga: return r.flexaoViga.v.Falhou();
      case Etapa::SoldaAlma: return r.soldaAlma.v.Falhou();
      case Etapa::DimensoesSoldas: return !checks::PernasPassam(r.pernas);
      case Etapa::EfeitoAlavanca: return r.alavanca.Falhou();
      case Etapa::CisalhamentoChapa: return r.cisalhamentoChapa.v.Falhou();
      case Etapa::PressaoContato: return r.pressaoContato.v.Falhou();
      case Etapa::ForcasParafusos: return false;
      case Etapa::TracaoParafusos: return r.tracaoParafusos.v.Falhou();
      case Etapa::CisalhamentoParafusos: return r.cisalhamentoParafusos.v.Falhou();
      case Etapa::InteracaoParafusos: return !r.interacaoParafusos.passou;
      case Etapa::TensaoNormalAlmaPilar: return r.tensaoNormalAlmaPilar.v.Falhou();
      case Etapa::TensaoEixoViga: return r.tensaoEixoViga.v.Falhou();
      case Etapa::CisalhamentoAlmaPilar: return r.cisalhamentoAlmaPilar.v.Falhou();
      case Etapa::ColunaForcasLocalizadas: return r.coluna.Falhou();
    }
    return false;
  };
  std::vector<Etapa> falhas;
  for (Etapa etapa : r.etapas) {
    if (falhou(etapa)) falhas.push_back(etapa);
  }
  return falhas;
}

}  // namespace pelvarn::end_plate::vprig
