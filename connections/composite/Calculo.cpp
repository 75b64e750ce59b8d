#include "connections/composite/Calculo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>

#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Numeros.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::composite {

namespace calc = sys::calc;

namespace {

float MmParaCm(float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm)); }
float MParaCm(float m) { return static_cast<float>(ConverterUnidade("", "m", "", "cm", m)); }
float Mm2ParaCm2(float mm2) { return static_cast<float>(ConverterUnidade("", "mm2", "", "cm2", mm2)); }
float MPaParaKgfCm2(float mpa) { return static_cast<float>(ConverterUnidade("MPA", "", "kgf", "cm2", mpa)); }

// Ec = 47600·√(0.1·fck), fck in kgf/cm².
float ModuloConcreto(float fck) { return kFatorModuloConcreto * calc::sqrt(0.1f * fck); }

}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const kalvora::EST_kalvora& viga,
                     const kalvora::EST_conector& conector, const AcosMPa& acos, const EstadoFormulario& estado) {
  auto cm = [&](int n) { return MmParaCm(valores.Real(n)); };
  auto kgfCm2 = [&](int n) { return MPaParaKgfCm2(valores.Real(n)); };

  Entradas e;
  e.variante = estado.variante;
  e.fys = MPaParaKgfCm2(viga.arm_fys ? kFysCA60 : kFysCA50);
  e.epsSu = viga.arm_fys ? kEpsSuCA60 : kEpsSuCA50;
  // The spacing of the bolt lines counts only when the angle has two of them.
  e.g3 = estado.duasLinhas ? cm(16) : 0.0f;
  e.VSd = static_cast<float>(ConverterUnidade(estado.unidadeForca, "", "kgf", "", valores.Real(8)));
  e.fy = MPaParaKgfCm2(acos.fyViga);
  e.fu = MPaParaKgfCm2(acos.fuViga);
  e.fubAlma = kgfCm2(48);
  e.t = cm(19);
  e.tf = cm(37);
  e.bf = cm(36);
  e.tw = cm(38);
  e.bF = MmParaCm(viga.m_bf);
  e.fyc = MPaParaKgfCm2(conector.c_fu);
  e.fubMesa = kgfCm2(4);
  e.linhas = estado.duasLinhas ? 2 : 1;
  if (e.ApoioEmPilar()) {
    e.fyPilar = MPaParaKgfCm2(acos.fyPilar);
    e.fuPilar = MPaParaKgfCm2(acos.fuPilar);
  }
  e.fck = MPaParaKgfCm2(viga.m_fck);
  e.dp = cm(39);
  e.bs = cm(40);
  e.tfs = cm(41);
  e.tws = cm(42);
  e.ten = cm(53);
  e.ben = cm(54);
  e.e1 = cm(12);
  e.e2 = cm(13);
  e.dbw = cm(46);
  e.db = cm(11);
  e.fu1 = MPaParaKgfCm2(acos.fuCantoneiraMesa);
  e.e0 = estado.abaMaiorHabilitada ? cm(18) : cm(17);
  e.rosca = estado.rosca;
  e.np = estado.np;
  e.roscaAlma = estado.roscaAlma;
  e.s2 = cm(58);
  e.tCantAlma = cm(23);
  e.fuCantAlma = MPaParaKgfCm2(acos.fuCantoneiraAlma);
  e.fyChapa = MPaParaKgfCm2(acos.fyChapa);
  e.fuChapa = MPaParaKgfCm2(acos.fuChapa);
  e.fuApoio = MPaParaKgfCm2(acos.fuViga2);
  e.d = cm(35);
  e.tch = cm(51);
  e.eta = viga.m_porcen;
  e.fw = kgfCm2(5);
  e.bwf = cm(6);
  e.bww = cm(55);
  e.tipoConector = conector.c_tipo;
  if (conector.c_tipo == kalvora::kConectorPerfobond) {
    e.h = MmParaCm(conector.c_H);
    e.tp = MmParaCm(conector.c_t);
    e.nf = conector.c_n;
    e.df = MmParaCm(conector.c_t);
    e.Atr = Mm2ParaCm2(conector.c_atr);
  }
  e.dc = MmParaCm(conector.c_D);
  e.fucs = MPaParaKgfCm2(conector.c_fu);
  e.hcs = MmParaCm(conector.c_H);
  e.nr = static_cast<float>(conector.c_cpn);
  e.tU = conector.c_t;
  e.LcsU = conector.c_Lcs;
  e.tfU = conector.c_tf;
  e.twU = conector.c_tw;
  e.nb = viga.arm_num;
  e.dbarra = MmParaCm(viga.arm_diametro);
  e.vao = MParaCm(viga.m_vao);
  e.d1 = MParaCm(viga.m_d1);
  e.d2 = MParaCm(viga.m_d2);
  e.tc = MmParaCm(viga.m_tc);
  e.laje = viga.m_laje;
  e.hF = viga.m_laje == kalvora::kLajeMacica ? 0.0f : MmParaCm(viga.m_hf);
  e.MSd = static_cast<float>(ConverterUnidade(estado.unidadeForca, "." + estado.unidadeComprimento, "kgf", ".cm",
                                              valores.Real(10)));
  e.a = cm(20);
  e.intermediaria = viga.m_intermediaria;
  e.completa = viga.m_completa;
  e.escorada = viga.escorada;
  e.perpendicular = viga.m_perpendicular;
  return e;
}

float LarguraEfetiva(const Entradas& e) {
  const float quartoDoVao = e.vao / 4.0f;
  const float limite = e.intermediaria ? e.d1 : e.d1 / 2.0f + e.d2;
  return std::min(quartoDoVao, limite);
}

SecaoMista PropriedadesSecaoMista(const Entradas& e) {
  SecaoMista s;
  s.bef = LarguraEfetiva(e);
  const float hw = e.d - e.tf - e.tf;
  s.A = e.bf * e.tf + e.bf * e.tf + hw * e.tw;
  // First moments of the bottom flange, the web and the top flange about the bottom face.
  s.CG = (calc::pow(e.tf, 2.0f) / 2.0f * e.bf + e.tw / 2.0f * hw * (e.d - e.tf + e.tf) +
          (e.d - e.tf / 2.0f) * (e.bf * e.tf)) /
         (e.tf * e.bf + e.tf * e.bf + hw * e.tw);
  s.Ec = ModuloConcreto(e.fck);
  s.alfaE = kCoeficienteFluencia * s.E / s.Ec;
  s.btr = s.bef / s.alfaE;
  s.ylaje = e.d + e.hF + e.tc / 2.0f;
  s.yGM = (s.ylaje * (s.btr * e.tc) + s.CG * s.A) / (s.btr * e.tc + s.A);
  s.yo = s.ylaje - s.yGM;
  return s;
}

float AreaArmadura(const Entradas& e) {
  return static_cast<float>(e.nb * std::numbers::pi * e.dbarra * e.dbarra / 4.0);
}

float LarguraApoio(const Entradas& e) { return e.ApoioEmPilar() ? e.dp : e.bs; }

float RigidezArmadura(const Entradas& e, float Asl, float hc) { return Asl * kModuloAco / (hc / 2.0f + e.a); }

float ResistenciaArmadura(const Entradas& e, float Asl) { return e.fys * Asl * kUmSobre115; }

DeformacaoParcial DeformacaoConcreto(const Entradas& e, const SecaoMista& s, const Armadura& arm) {
  DeformacaoParcial p;
  p.kc = 1.0f / (1.0f + arm.hc / (2.0f * s.yo));
  p.Ac = s.bef * e.tc - arm.Asl;
  p.rho = arm.Asl / p.Ac;
  p.Ec = ModuloConcreto(e.fck);
  p.fctm = static_cast<float>(0.3 * calc::pow(0.1 * e.fck, 2.0 / 3.0) * 10.0);
  p.sigmaSr1 = (p.fctm * p.kc / p.rho) * (1.0f + p.rho * kModuloAco / p.Ec);
  return p;
}

DeformacaoArmadura CapacidadeDeformacao(const Entradas& e, const DeformacaoParcial& p, const Armadura& arm) {
  DeformacaoArmadura r;
  r.kc = p.kc;
  r.Ac = p.Ac;
  r.rho = p.rho;
  r.Ec = p.Ec;
  r.fctm = p.fctm;
  r.sigmaSr1 = p.sigmaSr1;
  r.deltaEpsSr = p.fctm * p.kc / (p.rho * kModuloAco);
  r.Lt = p.kc * e.dbarra / (7.2f * p.rho);
  r.epsSy = e.fys / kModuloAco;
  r.epsSmu = r.epsSy - kParametroCurtaDuracao * r.deltaEpsSr +
             kParametroDuctilidade * (1.0f - p.sigmaSr1 / e.fys) * (e.epsSu - r.epsSy);
  r.aLinha = e.a > r.Lt ? r.Lt : e.a;
  r.L = 0.5f * arm.hc + r.aLinha;
  r.LAceito = !(r.L > kComprimentoReferenciaMaximo);
  r.deltaUs = r.L * r.epsSmu;
  return r;
}

namespace {
void Marcar(const MarcarProgresso& progresso, int codigo) {
  if (progresso) progresso(codigo);
}
}  // namespace

float FatorReducaoStud(const Entradas& e, const MarcarProgresso& progresso) {
  if (e.laje != kalvora::kLajeSteelDeck) return 1.0f;
  const float r = e.bF / e.hF;
  const float alturaRelativa = e.hcs / e.hF - 1.0f;
  if (e.perpendicular) {
    Marcar(progresso, progresso::kFatorReducaoPerpendicular);
    const float Rf = kRfPerpendicularFator / calc::sqrt(e.nr) * r * alturaRelativa;
    return std::min(Rf, kRfPerpendicularMaximo);
  }
  if (r > kRfParalelaRazaoLimite) return 1.0f;
  return std::min(kRfParalelaFator * r * alturaRelativa, kRfParalelaMaximo);
}

FatoresStud FatoresGrupoPosicaoStud(const Entradas& e) {
  if (e.laje != kalvora::kLajeSteelDeck) return {};
  if (e.perpendicular) {
    constexpr int kUltimo = static_cast<int>(std::size(kRgPorConectoresNaNervura)) - 1;
    const int linha = std::clamp(static_cast<int>(e.nr) - 1, 0, kUltimo);
    return {kRgPorConectoresNaNervura[linha], kRpNervuraPerpendicular};
  }
  const bool larga = !(e.bF / e.hF < kRazaoNervuraLarga);
  return {larga ? 1.0f : kRgNervuraParalelaEstreita, kRpNervuraParalela};
}

ResistenciaConector CalcularResistenciaConector(const Entradas& e, const SecaoMista& s,
                                                const MarcarProgresso& progresso) {
  Marcar(progresso, progresso::kConector);
  ResistenciaConector q;
  switch (e.tipoConector) {
    case kalvora::kConectorStudBolt: {
      // NBR 8800:2008, O.4.2.1.1: QRd = min(½·Acs·√(fck·Ec), Rg·Rp·Acs·fucs)/γcs; fck and Ec in
      // kgf/cm², so 0.01 under the root and 10 after it give the root in kgf/cm².
      const double area = static_cast<double>(e.dc) * e.dc * std::numbers::pi * 0.25;
      const double aco = area * e.fucs;
      Marcar(progresso, progresso::kFatorReducao);
      const FatoresStud f = FatoresGrupoPosicaoStud(e);
      q.Rg = f.Rg, q.Rp = f.Rp;
      q.Q1 = static_cast<float>(0.5 * area * calc::sqrt(0.01 * s.Ec * e.fck) * 10.0);
      q.Q2 = static_cast<float>(static_cast<double>(q.Rg) * q.Rp * aco);
      const float clausula = q.Q1 >= q.Q2 ? q.Q2 : q.Q1;
      q.Rf = FatorReducaoStud(e, progresso);
      Marcar(progresso, progresso::kReducaoConector);
      // The deck reduction Rf on both candidates, where it gives less, is kept.
      const float reduzido = static_cast<float>(q.Rf * std::min(static_cast<double>(q.Q1), aco));
      q.QRk = std::min(clausula, reduzido);
      break;
    }
    case kalvora::kConectorUFormado:
      // t and Lcs in mm: 0.0001 under the root turns their product into cm².
      q.QRk = static_cast<float>(calc::sqrt(0.0001 * e.fck * s.Ec) * (1.5 * e.tU * 0.3 * e.LcsU));
      break;
    case kalvora::kConectorULaminado:
      q.QRk = static_cast<float>(calc::sqrt(0.0001 * e.fck * s.Ec) * ((0.5 * e.twU + e.tfU) * 0.3 * e.LcsU));
      break;
    case kalvora::kConectorPerfobond:
      q.QRk = static_cast<float>(calc::sqrt(static_cast<double>(e.fck)) * (3.31 * e.nf * e.df * e.df) +
                                 4.5 * e.h * e.tp * e.fck + 0.91 * e.Atr * e.fyc);
      break;
    default:
      break;
  }
  q.QRd = q.QRk / kGamaCs;
  return q;
}

float InerciaPerfil(const Entradas& e, float CG) {
  const double tf = e.tf, bf = e.bf, d = e.d, tw = e.tw, cg = CG;
  const double hw = d - tf - tf;
  const double mesaInferior = tf * tf * tf * bf / 12.0 + (cg - tf / 2.0) * (cg - tf / 2.0) * (bf * tf);
  const double braco = cg - (d - tf + tf) / 2.0;
  const double alma = hw * hw * hw * tw / 12.0 + braco * braco * (hw * tw);
  const double mesaSuperior = tf * tf * tf * bf / 12.0 + ((d - cg) - tf / 2.0) * ((d - cg) - tf / 2.0) * (bf * tf);
  return static_cast<float>(mesaInferior + alma + mesaSuperior);
}

GeometriaConectores CalcularGeometriaConectores(const Entradas& e, const SecaoMista& s, const Armadura& arm) {
  GeometriaConectores g;
  g.Ia = InerciaPerfil(e, s.CG);
  g.y = e.tc + e.hF - kCobrimentoArmadura;
  g.Ds = e.d - s.CG + g.y;
  g.xi = g.Ia / (arm.Asl * g.Ds * g.Ds);
  g.kLinha = e.laje == kalvora::kLajeMacica ? kRigidezConectorMacica : kRigidezConectorOutras;
  g.L1 = kParteDoVaoJuntoAoNo * e.vao;
  return g;
}

float NumeroConectores(float Asl, float fys, float QRd) {
  const float quociente = static_cast<float>(static_cast<double>(Asl) * fys / QRd);
  return std::ceil(quociente);
}

ConectoresMomentoNegativo CalcularConectoresMomentoNegativo(const Entradas& e, const GeometriaConectores& g,
                                                            const ResistenciaConector& q, const Armadura& arm,
                                                            const MarcarProgresso& progresso) {
  Marcar(progresso, progresso::kNumeroConectores);
  ConectoresMomentoNegativo c;
  // A stud's QRk already holds its reduction Rf. The count carries the bars' yield force by the
  // connectors' design resistance (O.4.2.1), and so does their sum.
  c.N = NumeroConectores(arm.Asl, e.fys, q.QRd);
  c.nu = static_cast<float>(calc::sqrt(static_cast<double>(g.xi + 1.0f) * c.N * g.kLinha * g.L1 * g.Ds * g.Ds /
                                       (static_cast<double>(kModuloAco) * g.Ia)));
  c.kappa = static_cast<float>(c.nu - (c.nu - 1.0) * (e.d + g.y) / ((g.xi + 1.0) * g.Ds));
  c.kcs = c.N * g.kLinha / c.kappa;
  c.FRdcs = c.N * q.QRd;
  c.Fsd = ResistenciaArmadura(e, arm.Asl);
  Marcar(progresso, progresso::kDeformacaoConectores);
  c.resistenciaAceita = c.FRdcs >= c.Fsd;
  c.s = 0.7f * q.QRk / g.kLinha;
  c.Fcs = c.kcs * c.s;
  c.Fs = arm.Asl * e.fys;
  c.deltaUcs = 2.0f * c.s * c.Fs / c.Fcs;
  return c;
}

AlturaStud VerificarAlturaStud(const Entradas& e) {
  AlturaStud a;
  a.minimo = kAlturaStudPorDiametro * e.dc;
  a.passou = e.hcs >= a.minimo;
  return a;
}

ChapaExtremidade VerificarChapaExtremidade(const Entradas& e) {
  ChapaExtremidade c;
  c.limite = static_cast<float>(0.4 * e.dbw);
  c.passou = c.limite >= e.tch;
  return c;
}

EnrijecedoresAlma VerificarEnrijecedoresAlma(const Entradas& e) {
  EnrijecedoresAlma r;
  r.hen = e.dp - 2.0f * e.tfs - kFolgaEnrijecedor;
  r.Aen = 2.0f * e.ten * r.hen;
  r.Afiap = e.tfs * e.bs;
  r.passou = r.Aen >= r.Afiap;
  return r;
}

float ResistenciaMesaInferior(const Entradas& e) {
  const float Afi = e.bf * e.tf;
  return static_cast<float>(kFatorMesaComprimida * e.fy * Afi * kUmSobre110);
}

MesaInferiorChapa CalcularMesaInferiorChapa(const Entradas& e) {
  MesaInferiorChapa m;
  m.Afi = e.bf * e.tf;
  m.FRdMesa = ResistenciaMesaInferior(e);
  return m;
}

MesaInferiorCantoneira CalcularMesaInferiorCantoneira(const Entradas& e, const MarcarProgresso& progresso) {
  MesaInferiorCantoneira m;
  m.tp1 = e.t;
  m.tp2 = e.tf;
  m.fu2 = e.fu;
  Marcar(progresso, progresso::kMesaInferiorRigidez);
  m.kt1 = 1.5f * m.tp1 / m.dm;
  m.kt2 = 1.5f * m.tp2 / m.dm;
  m.kt1Aceito = !(m.kt1 > kParametroContatoMaximo);
  m.kt2Aceito = !(m.kt2 > kParametroContatoMaximo);
  // A kt above its limit is reported as failed and still enters its spring.
  m.kb = std::min(e.g3 / (e.db * 4.0f) + 0.375f, kParametroRasgamentoMaximo);
  m.k1 = 24.0f * m.kb * m.kt1 * e.db * e.fu1;
  m.k2 = 24.0f * m.kb * m.kt2 * e.db * m.fu2;
  m.k3 = 16.0f * e.fubMesa * e.db * e.db / m.dm;
  m.kmi = static_cast<float>(e.linhas / (1.0 / m.k1 + 1.0 / m.k2 + 1.0 / m.k3));
  Marcar(progresso, progresso::kMesaInferiorParametros);
  m.Ab = static_cast<float>(std::numbers::pi * e.db * e.db * 0.25);
  Marcar(progresso, progresso::kMesaInferiorResistencia);
  m.Afi = e.bf * e.tf;
  // NBR 8800:2008, 6.3.3.2: c·Ab·fub / 1.35, c = 0.4 or 0.5 (0.4 for a common bolt)
  m.FvRd = checks::nbr8800::FvRd(m.Ab, e.fubMesa, e.rosca, e.comum);
  // The hole's distance to the edge: the leg less the spacing of the bolt lines.
  m.e = e.e0 - e.g3;
  m.Fc1 = static_cast<float>(1.5 * m.e * e.t * e.fu1 * kUmSobre135);
  m.Fc2 = static_cast<float>(3.0 * e.db * e.t * e.fu1 * kUmSobre135);
  m.rasgamentoGoverna = !(m.Fc1 > m.Fc2);
  m.FcRd = m.rasgamentoGoverna ? m.Fc1 : m.Fc2;
  m.corteGoverna = !(m.FvRd > m.FcRd);
  m.FbRd = m.corteGoverna ? m.FvRd : m.FcRd;
  m.FRdCant = e.linhas * m.FbRd;
  m.FRdParafusos = kParafusosPorLinha * m.FRdCant;
  m.FRdMesa = ResistenciaMesaInferior(e);
  Marcar(progresso, progresso::kMesaInferiorResistenciaMesa);
  m.passou = !(m.FRdCant > m.FRdMesa);
  return m;
}

CompressaoMesaInferior VerificarCompressaoMesaInferior(float Fsd, float FRdMesa, std::optional<float> FRdParafusos) {
  CompressaoMesaInferior c;
  c.Fsd = Fsd;
  c.FRd = FRdParafusos ? std::min(FRdMesa, *FRdParafusos) : FRdMesa;
  c.passou = !(c.Fsd > c.FRd);
  c.razao = c.Fsd / c.FRd;
  return c;
}

float RigidezInicialLigacao(const Entradas& e, float y, float ks, float kcs, float kmi) {
  double flexibilidade = 1.0 / ks + 1.0 / kcs;
  if (e.variante != 1) flexibilidade += 1.0 / kmi;
  return static_cast<float>(calc::pow(static_cast<double>(e.d + y), 2.0) / flexibilidade);
}

Solda ResistenciaSolda(float comprimento, float perna, float fy, float fw) {
  Solda s;
  s.L = comprimento;
  s.As = static_cast<float>(comprimento * perna / std::numbers::sqrt2);
  s.Rb = static_cast<float>(std::numbers::sqrt2 * 0.6 * s.As * fy * kUmSobre110);
  s.Rw = static_cast<float>(0.6 * s.As * fw * kUmSobre135);
  s.metalSoldaGoverna = s.Rb > s.Rw;
  s.Rs = s.metalSoldaGoverna ? s.Rw : s.Rb;
  return s;
}

Aplicabilidade CondicoesAplicabilidade(const Entradas& e, float N, float QRd, float Asl, float y, bool comSoldas,
                                       const MarcarProgresso& progresso) {
  Aplicabilidade a;
  // Anexo R: the connectors' design resistance (O.4.2.1) against the bars' yield force fys·Asl,
  // the program's stricter demand than fys·Asl/γs.
  a.SomaQRd = N * QRd;
  a.Fs = e.fys * Asl;
  a.conectoresAceitos = a.SomaQRd >= a.Fs;
  a.comSoldas = comSoldas;
  if (comSoldas) {
    // Both faces of both flanges (bf outside, bf − tw inside) and of the web's clear height.
    // The flanges and the web are welded to the end plate (T-joints, no weld along a part's edge):
    // the base metal of the weaker of the beam and the plate governs.
    using checks::nbr8800::ParteSoldada;
    const ParteSoldada mesa{e.tf, e.fy}, alma{e.tw, e.fy}, chapa{e.tch, e.fyChapa};
    a.soldaMesas =
        ResistenciaSolda(2.0f * (e.bf + e.bf - e.tw), e.bwf, checks::nbr8800::FyMetalBase({mesa, chapa}), e.fw);
    Marcar(progresso, progresso::kSoldaMesas);
    Marcar(progresso, progresso::kSoldaAlma);
    a.soldaAlma =
        ResistenciaSolda(2.0f * (e.d - e.tf - e.tf), e.bww, checks::nbr8800::FyMetalBase({alma, chapa}), e.fw);
    a.soldasAceitas = a.soldaMesas.Rs >= a.soldaAlma.Rs;
    a.pernaMesas = checks::nbr8800::VerificarPernaFilete(e.bwf, {mesa, chapa});
    a.pernaAlma = checks::nbr8800::VerificarPernaFilete(e.bww, {alma, chapa});
    a.pernasAceitas = a.pernaMesas.passa && a.pernaAlma.passa;
  }
  Marcar(progresso, progresso::kEsbeltezMesa);
  a.lambdaF = 0.5f * e.bf / e.tf;
  a.lambdaPF = static_cast<float>(0.38 * calc::sqrt(static_cast<double>(kModuloAco) / e.fy));
  a.mesaAceita = !(a.lambdaF > a.lambdaPF);
  Marcar(progresso, progresso::kEsbeltezAlma);
  a.lambdaW = (e.d - e.tf - e.tf) / e.tw;
  a.lambdaPW = static_cast<float>(3.76 * calc::sqrt(static_cast<double>(kModuloAco) / e.fy));
  a.almaAceita = !(a.lambdaW > a.lambdaPW);
  a.MRdlig = static_cast<float>(static_cast<double>(e.fys) * Asl * (e.d + y) * kUmSobre115);
  a.momentoAceito = a.MRdlig >= e.MSd;
  return a;
}

CapacidadeRotacao CalcularCapacidadeRotacao(const Entradas& e, float y, float deltaUs, float deltaUcs, float deltaUa,
                                            const MarcarProgresso& progresso) {
  CapacidadeRotacao r;
  r.thetaU = (deltaUs + deltaUa + deltaUcs) / (e.d + y);
  Marcar(progresso, progresso::kLinhaNeutraPlastica);
  r.yLNP = (e.d + y) * deltaUa / (deltaUa + deltaUs + deltaUcs);
  return r;
}

namespace {
// The compressed depth of the steel section under its top face and the centroids of its
// compressed part (from the top face) and of its tensioned part (from the bottom face).
void PartesDoPerfil(const Entradas& e, const SecaoMista& s, MomentoVigaMista& m) {
  const float hw = e.d - e.tf - e.tf;
  m.yp = m.Cdl > m.Afd ? e.tf + hw * (m.Cdl - m.Afd) / m.Awd : e.tf * m.Cdl / m.Afd;
  m.yc = m.yp / 2.0f;
  if (m.yp > e.tf) {
    const float almaTracionada = e.d - m.yp - e.tf;
    m.yt = (almaTracionada * e.tw * (e.tf + almaTracionada / 2.0f) + e.bf * e.tf * e.tf / 2.0f) /
           (s.A - (e.tw * (m.yp - e.tf) + e.tf * e.bf));
  } else {
    m.yt = (e.bf * e.tf * e.tf / 2.0f + hw * e.tw * (e.tf + hw / 2.0f) +
            e.bf * (e.tf - m.yp) * (e.d - m.yp - (e.tf - m.yp) / 2.0f)) /
           (s.A - e.bf * m.yp);
  }
}
}  // namespace

MomentoVigaMista CalcularMomentoVigaMista(const Entradas& e, const SecaoMista& s, const MarcarProgresso& progresso) {
  MomentoVigaMista m;
  m.Td = static_cast<float>(static_cast<double>(s.A) * e.fy * kUmSobre110);
  m.Cmax = static_cast<float>(0.85 * e.fck * s.bef * e.tc * kUmSobre140);
  m.Afd = static_cast<float>(static_cast<double>(e.bf) * e.tf * e.fy * kUmSobre110);
  m.Awd = static_cast<float>(static_cast<double>(e.d - e.tf - e.tf) * e.tw * e.fy * kUmSobre110);
  m.d1 = e.d - s.CG;
  Marcar(progresso, progresso::kMomentoViga);
  if (e.completa && m.Cmax >= m.Td) {
    m.caso = 1;
    m.a = std::min(m.Td / m.Cmax * e.tc, e.tc);
    m.MRdVM = m.Td * (m.d1 + e.hF + e.tc - m.a / 2.0f);
  } else if (e.completa) {
    m.caso = 2;
    m.Cd = m.Cmax;
    m.Cdl = (m.Td - m.Cd) / 2.0f;
    PartesDoPerfil(e, s, m);
    m.MRdVM = m.Cdl * (e.d - m.yt - m.yc) + m.Cd * (e.tc / 2.0f + e.hF + e.d - m.yt);
  } else {
    Marcar(progresso, progresso::kInteracaoParcial);
    m.caso = 3;
    m.Cd = e.eta * (m.Cmax > m.Td ? m.Td : m.Cmax);
    m.a = m.Cd / m.Cmax * e.tc;
    m.Cdl = (m.Td - m.Cd) / 2.0f;
    PartesDoPerfil(e, s, m);
    m.MRdVM = m.Cdl * (e.d - m.yt - m.yc) + m.Cd * (e.tc - m.a / 2.0f + e.hF + e.d - m.yt);
  }
  return m;
}

RotacaoNecessaria VerificarRotacaoNecessaria(const Entradas& e, float thetaU, float MRdVM, float MRdlig) {
  static constexpr FaixaRotacao kFaixas[] = {
      {15.0f, 15.0f, 28.0f, 29.0f},
      {20.0f, 20.0f, 38.0f, 46.0f},
      {25.0f, 25.0f, 46.0f, 57.0f},
      {std::numeric_limits<float>::max(), 30.0f, 54.0f, 67.0f},
  };
  RotacaoNecessaria r;
  r.htot = e.d + e.hF + e.tc;
  r.razao = e.vao / r.htot;
  const FaixaRotacao* faixa = &kFaixas[3];
  for (const FaixaRotacao& f : kFaixas) {
    if (!(r.razao > f.razaoMaxima)) {
      faixa = &f;
      break;
    }
  }
  const float k = e.fy > kFyLimiteRotacao ? faixa->kAcoAlta : faixa->kAcoComum;
  r.thetaReq = static_cast<float>(static_cast<double>(r.razao) * k * (1.0 / faixa->razaoReferencia));
  if (e.escorada) r.thetaReq = kFatorEscorada * r.thetaReq;
  r.necessaria = 0.001f * r.thetaReq;
  r.rotacaoAceita = !(r.necessaria > thetaU);
  r.momentoAceito = !(0.3f * MRdVM > MRdlig);
  return r;
}

// ----- Vertical shear of the steel connection --------------------------------------------------

namespace {

namespace nbr8800 = checks::nbr8800;

// The throat of a fillet weld over its leg.
constexpr double kUmSobreRaiz2 = 0.70710678118654752;

// A hole with no edge along the force (no value): lf = 2·db makes the tear-out 1.5·2·db·t·fu/γa2
// equal to the bearing limit 3.0·db·t·fu/γa2 of 6.3.3.3, which then governs.
using DistanciaLivre = std::optional<float>;
constexpr DistanciaLivre kSemBorda = std::nullopt;

// The smaller clear distance of the holes of one line along the force: the end hole to the
// part's edge at e, and the hole to the next at the spacing s (with more than one bolt in line).
float MenorDistanciaLivre(float e, float s, float dh, bool variosNaLinha) {
  const float borda = nbr8800::lfBorda(e, dh);
  if (!variosNaLinha) return borda;
  return std::min(borda, nbr8800::lfEntreFuros(s, dh));
}

ContatoParte Contato(std::string_view nome, float t, float fu, DistanciaLivre livre, float db, float FcSd) {
  ContatoParte c;
  c.nome = nome;
  c.semBorda = !livre;
  const float lf = livre ? *livre : 2.0f * db;
  c.t = t, c.fu = fu, c.lf = lf, c.FcSd = FcSd;
  c.contato = nbr8800::FcRd(lf, db, t, fu);
  c.passou = !(FcSd > c.contato.FcRd);
  c.razao = FcSd / c.contato.FcRd;
  return c;
}

}  // namespace

CisalhamentoLigacao VerificarCisalhamentoLigacao(const Entradas& e) {
  CisalhamentoLigacao c;
  // NBR 8800:2008, 5.4.3.1.1: the web of the supported beam.
  c.hAlma = e.d - 2.0f * e.tf;
  c.alma = nbr8800::VRdAlma(e.d, c.hAlma, e.tw, e.fy, kModuloAco);
  c.almaPassou = !(e.VSd > c.alma.VRd);
  c.razaoAlma = e.VSd / c.alma.VRd;

  // The bolts that carry VSd, and the force of one bolt on one shear plane (6.3.3.2).
  const bool assento = e.variante == 3 || e.variante == 5;
  const bool cantoneirasAlma = e.variante == 2 || e.variante == 4;
  c.db = assento ? e.db : e.dbw;
  c.fub = assento ? e.fubMesa : e.fubAlma;
  c.rosca = assento ? e.rosca : e.roscaAlma;
  c.comum = assento ? e.comum : e.comumAlma;
  c.n = assento ? static_cast<float>(e.linhas) : static_cast<float>(e.np);
  c.planos = 1.0f;
  c.Ab = static_cast<float>(checks::kPi * c.db * c.db * 0.25);
  c.FvRd = nbr8800::FvRd(c.Ab, c.fub, c.rosca, c.comum);
  // The web angles: np/2 bolts in two planes on the web and np in one on the support, np planes
  // either way.
  c.FvSd = nbr8800::FvSd(e.VSd, c.n, c.planos);
  c.cortePassou = !(c.FvSd > c.FvRd);
  c.razaoCorte = c.FvSd / c.FvRd;

  // Bearing (6.3.3.3) on each part, the force of one bolt on it; two bolt columns (np/2 in line)
  // on the end plate and the angles' support legs.
  c.dh = nbr8800::DiametroFuroPadrao(c.db, nbr8800::Comprimento::cm);
  const bool variosNaLinha = e.np > 2;
  const float porParafuso = e.VSd / c.n;
  const float apoioT = e.ApoioEmPilar() ? e.tfs : e.tws;
  const float apoioFu = e.ApoioEmPilar() ? e.fuPilar : e.fuApoio;
  const std::string_view apoioNome = e.ApoioEmPilar() ? "Mesa do pilar" : "Alma da viga de apoio";
  const DistanciaLivre lfApoio = variosNaLinha && !assento ? DistanciaLivre(nbr8800::lfEntreFuros(e.s2, c.dh)) : kSemBorda;
  auto& k = c.contatos;
  int& i = c.numeroContatos;
  if (e.variante == 1) {
    const float lfChapa = MenorDistanciaLivre(std::min(e.e1, e.e2), e.s2, c.dh, variosNaLinha);
    k[i++] = Contato("Chapa de extremidade", e.tch, e.fuChapa, lfChapa, c.db, porParafuso);
    k[i++] = Contato(apoioNome, apoioT, apoioFu, lfApoio, c.db, porParafuso);
  } else if (cantoneirasAlma) {
    // The np/2 bolts through the web take VSd / (np/2) each; each angle leg one plane of it.
    const DistanciaLivre lfAlma = variosNaLinha ? DistanciaLivre(nbr8800::lfEntreFuros(e.s2, c.dh)) : kSemBorda;
    k[i++] = Contato("Alma da viga apoiada", e.tw, e.fu, lfAlma, c.db, 2.0f * porParafuso);
    const float lfCantoneira = MenorDistanciaLivre(e.e2, e.s2, c.dh, variosNaLinha);
    k[i++] = Contato("Cantoneiras da alma", e.tCantAlma, e.fuCantAlma, lfCantoneira, c.db, porParafuso);
    k[i++] = Contato(apoioNome, apoioT, apoioFu, lfApoio, c.db, porParafuso);
  } else if (assento) {
    // The edge distance of the angle as the bottom-flange check takes it, e0 − s3.
    const float lfCantoneira = nbr8800::lfBorda(e.e0 - e.g3, c.dh);
    k[i++] = Contato("Cantoneira da mesa inferior", e.t, e.fu1, lfCantoneira, c.db, porParafuso);
    k[i++] = Contato(apoioNome, apoioT, apoioFu, lfApoio, c.db, porParafuso);
  }

  // NBR 8800:2008, 6.2.5, Tabela 8: the end plate's two fillets along the web's clear height.
  c.comSolda = e.variante == 1;
  if (c.comSolda) {
    SoldaCisalhamento& w = c.solda;
    w.L = c.hAlma;
    w.Aw = static_cast<float>(2.0 * w.L * e.bww * kUmSobreRaiz2);
    w.AMB = 2.0f * w.L * e.bww;
    w.r = nbr8800::FwRd(w.Aw, e.fw, {w.AMB, e.fy}, {w.AMB, e.fyChapa});
    w.passou = !(e.VSd > w.r.FwRd);
    w.razao = e.VSd / w.r.FwRd;
  }
  return c;
}

}  // namespace pelvarn::composite
