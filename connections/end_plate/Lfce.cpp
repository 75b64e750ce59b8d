#include "connections/end_plate/Lfce.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "platform/sys/CalcMath.h"

// kgf, cm, kgf/cm².

namespace pelvarn::end_plate::lfce {

namespace calc = sys::calc;

namespace {
constexpr double kPi = 3.141592653589793;
}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades) {
  auto mm = [&](int n) { return ComprimentoInterno(valores.Real(n)); };
  Entradas e;
  e.d = mm(16);
  e.tf = mm(18);
  e.tw = mm(19);
  e.bf = mm(17);
  e.db = mm(10);
  e.n = opcoes.n;
  e.fyv = TensaoInterna(acos.viga.fy);
  e.fuv = TensaoInterna(acos.viga.fu);
  e.fw = TensaoInterna(valores.Real(5));
  e.bww = mm(6);
  e.bwf = mm(20);
  e.NSd = ForcaInterna(valores.Real(7), unidades);
  e.VSd = ForcaInterna(valores.Real(8), unidades);
  e.fub = TensaoInterna(valores.Real(4));
  e.fych = TensaoInterna(acos.chapa.fy);
  e.fuch = TensaoInterna(acos.chapa.fu);
  e.tfc = mm(14);
  e.fup = TensaoInterna(acos.pilar.fu);
  e.tch = mm(27);
  e.e3 = mm(32);
  e.e4 = mm(55);
  e.e2 = mm(31);
  e.g = mm(29);
  e.s = mm(28);
  e.hw = e.d - 2.0f * e.tf;
  e.rosca = opcoes.rosca;
  e.variante = opcoes.variante;
  return e;
}

// ---------------------------------------------------------------------------------------------
// Plate height

AlturaChapa VerificarAlturaChapa(int n, float hw, float e2, float e3, float e4, float g) {
  AlturaChapa a;
  switch (n) {
    case 4:
      e3 = 0.0f;
      e4 = 0.0f;
      a.L = 2.0f * e2 + g;
      break;
    case 6:
      e3 = 0.0f;
      e4 = 0.0f;
      a.L = 2.0f * e2 + 2.0f * g;
      break;
    case 8:
      e4 = 0.0f;
      a.L = g + 2.0f * e2 + 2.0f * e3;
      break;
    case 10:
      g = 0.0f;
      a.L = 2.0f * e2 + 2.0f * e3 + 2.0f * e4;
      break;
    case 12:
      a.L = g + 2.0f * e2 + 2.0f * e3 + 2.0f * e4;
      break;
    default:
      throw std::invalid_argument("número de parafusos sem disposição: " + std::to_string(n));
  }
  a.e3 = e3;
  a.e4 = e4;
  a.g = g;
  a.diferenca = std::fabs(static_cast<double>(a.L) - static_cast<double>(hw));
  a.passou = !(a.diferenca > 0.2);
  return a;
}

// ---------------------------------------------------------------------------------------------
// Bolts

// Shear resistance of a bolt in one plane.
CorteParafusos VerificarCorteParafusos(float VSd, int n, float db, float fub, bool rosca, bool comum,
                                       Progresso& progresso) {
  CorteParafusos c;
  c.Vd = VSd / static_cast<float>(n);
  c.Ap = static_cast<float>(db * (db * kPi) * 0.25);
  if (!rosca) progresso.Marcar(progresso::kRoscaForaDoPlano);
  // NBR 8800:2008, 6.3.3.2: k = 0.4 with the thread in the shear plane or for a common bolt, else 0.5
  c.k = static_cast<float>(checks::nbr8800::FatorCisalhamento(rosca, comum));
  c.FvRd = PeloInverso(c.k * c.Ap * fub, kInversoGamaA2);
  c.v = Verificar(c.Vd, c.FvRd);
  return c;
}

// Tension resistance of a bolt: 0.75·Ab·fub / 1.35.
TracaoParafusos VerificarTracaoParafusos(float NSd, int n, float db, float fub, Progresso& progresso) {
  TracaoParafusos t;
  progresso.Marcar(progresso::kTracaoParafusos);
  t.Ab = kPi * db * db * 0.25;
  t.Fbt = static_cast<double>(NSd) / n;
  t.FtRd = 0.75 * t.Ab * fub / 1.35;
  t.v = VerificarDuplo(t.Fbt, t.FtRd);
  return t;
}

float EspacamentoEntreFuros(int n, float e3, float e4, float g) {
  switch (n) {
    case 8:
      return e3 < g ? e3 : g;
    case 10:
      return e3 < e4 ? e3 : e4;
    case 12: {
      const float menor = e3 < e4 ? e3 : e4;
      return menor < g ? menor : g;
    }
    default:
      return g;
  }
}

float DistanciaLivreEntreFuros(float espacamento, float db) {
  using namespace checks::nbr8800;
  return lfEntreFuros(espacamento, DiametroFuroPadrao(db, Comprimento::cm));
}

float DistanciaLivreBorda(float e2, float db) {
  using namespace checks::nbr8800;
  return lfBorda(e2, DiametroFuroPadrao(db, Comprimento::cm));
}

PressaoContato VerificarPressaoContato(float lf, float Vd, float db, float tch, float fuch, Progresso& progresso,
                                       int codigoResistencias, int codigoComparacao) {
  PressaoContato p;
  p.lf = lf;
  progresso.Marcar(codigoResistencias);
  const checks::nbr8800::PressaoContato chapa = checks::nbr8800::FcRd(lf, db, tch, fuch);
  p.Rc1 = chapa.rasgamento;
  p.Rc2 = chapa.esmagamento;
  progresso.Marcar(codigoComparacao);
  p.limitadaPeloDiametro = p.Rc1 > p.Rc2;
  p.v = Verificar(Vd, chapa.FcRd);
  return p;
}

PressaoContato VerificarPressaoContatoEntreFuros(float lf, float Vd, float db, float tch, float fuch, float tfc,
                                                 float fup, Progresso& progresso) {
  PressaoContato p = VerificarPressaoContato(lf, Vd, db, tch, fuch, progresso, progresso::kResistenciasEntreFuros,
                                             progresso::kComparacaoEntreFuros);
  p.mesaPilar = checks::nbr8800::FcRd(lf, db, tfc, fup);
  if (p.mesaPilar->FcRd < p.v.Rd) p.v = Verificar(Vd, p.mesaPilar->FcRd);
  return p;
}

// ---------------------------------------------------------------------------------------------
// Plate, beam web and welds

// Shear yielding of the gross section and rupture of the net section of the plate,
// both sides of the beam web.
CisalhamentoChapa VerificarCisalhamentoChapa(float VSd, int n, float db, float hw, float tch, float fych,
                                             float fuch, Progresso& progresso) {
  CisalhamentoChapa c;
  using namespace checks::nbr8800;
  constexpr float kSecoes = 2.0f;  // the plate on each side of the beam web
  progresso.Marcar(progresso::kDiametroFuro);
  c.df = LarguraFuroPadraoAreaLiquida(db, Comprimento::cm);
  progresso.Marcar(progresso::kCisalhamentoBruto);
  const float Agv = kSecoes * hw * tch;
  progresso.Marcar(progresso::kCisalhamentoLiquido);
  const float Anv = kSecoes * (hw - static_cast<float>(n) * 0.5f * c.df) * tch;
  const Resistencia2 r = CisalhamentoElementoLigacao(Agv, Anv, fych, fuch);
  c.Rv1 = r.escoamento;
  c.Rv2 = r.ruptura;
  c.secaoLiquida = c.Rv1 >= c.Rv2;
  c.v = Verificar(VSd, r.R);
  return c;
}

// Shear yielding, or shear rupture, of the beam web over the plate height.
CisalhamentoAlmaViga VerificarCisalhamentoAlmaViga(float VSd, float hw, float tw, float fyv, float fuv,
                                                   Progresso& progresso) {
  CisalhamentoAlmaViga c;
  progresso.Marcar(progresso::kAlmaViga);
  progresso.Marcar(progresso::kResistenciaAlmaViga);
  const float Aw = hw * tw;
  c.VwRd = checks::nbr8800::CisalhamentoElementoLigacao(Aw, Aw, fyv, fuv).R;
  c.v = Verificar(VSd, c.VwRd);
  return c;
}

// Bending of the plate under half the normal force, over the distance s between the central holes:
// out of its plane, over the section hw × tch (NBR 8800:2008, 5.4.2, elastic).
FlexaoChapa VerificarFlexaoChapa(float NSd, float tch, float hw, float s, float fych, Progresso& progresso) {
  FlexaoChapa f;
  progresso.Marcar(progresso::kFlexaoChapa);
  f.Ft = NSd * 0.5f;
  f.FtRd = 4.0f * hw * tch * tch * fych / (6.0f * s * 1.1f);
  f.v = Verificar(f.Ft, f.FtRd);
  return f;
}

// The flange fillets under the resultant of the beam's forces, base metal and weld metal.
SoldaMesas VerificarSoldaMesas(float NSd, float VSd, float bf, float tw, float bwf, float fyv, float fych, float fw,
                               Progresso& progresso) {
  SoldaMesas s;
  s.Lw = checks::nbr8800::ComprimentoFiletesMesa(bf, tw);
  progresso.Marcar(progresso::kAreaSoldaMesas);
  s.a = bwf / Raiz2();
  s.Aw = s.Lw * s.a;
  progresso.Marcar(progresso::kMetalBaseMesas);
  s.Rbm = ResistenciaMetalBase(Raiz2() * s.Aw, fyv, fych);
  progresso.Marcar(progresso::kMetalSoldaMesas);
  s.Rwm = fw * 0.6f * s.Aw / 1.35f;
  s.fr = calc::sqrt(VSd * VSd + NSd * NSd);
  s.metalSolda = s.Rbm > s.Rwm;
  progresso.Marcar(progresso::kComparacaoSoldaMesas);
  s.v = Verificar(s.fr, s.metalSolda ? s.Rwm : s.Rbm);
  return s;
}

// The web stresses carried by the throats of the web fillets.
SoldaAlma VerificarSoldaAlma(float NSd, float VSd, float d, float tf, float tw, float db, float bww, float fyv,
                             float fych, float fw, Progresso& progresso) {
  SoldaAlma s;
  s.a = bww / Raiz2();
  progresso.Marcar(progresso::kAreaSoldaAlma);
  s.Aw = ((d - 2.0f * tf) - 2.0f * db) * tw * 2.0f;
  progresso.Marcar(progresso::kTensaoNormalSolda);
  s.sigma = NSd / s.Aw;
  progresso.Marcar(progresso::kTensaoCisalhanteSolda);
  s.tau = VSd / s.Aw;
  progresso.Marcar(progresso::kTensoesGarganta);
  s.sigmaw = s.sigma * tw / s.a;
  s.tauw = s.tau * tw / s.a;
  progresso.Marcar(progresso::kTensaoResultante);
  s.fr = calc::sqrt(s.sigmaw * s.sigmaw + s.tauw * s.tauw);
  progresso.Marcar(progresso::kResistenciasSoldaAlma);
  s.fbm = ResistenciaMetalBase(Raiz2(), fyv, fych);  // per unit of throat area
  s.fwm = fw * 0.6f / 1.35f;
  s.metalSolda = s.fbm > s.fwm;
  s.v = Verificar(s.fr, s.metalSolda ? s.fwm : s.fbm);
  return s;
}

// ---------------------------------------------------------------------------------------------
// The sequence

namespace {

constexpr Titulos kTitulos[] = {
    {Etapa::AlturaChapa, "Teste da altura da chapa"},
    {Etapa::CorteParafusos, "Verificação da resistência ao corte nos parafusos"},
    {Etapa::TracaoParafusos, "Verificação da tração nos parafusos"},
    {Etapa::InteracaoParafusos, "Verificação da interação tração + cisalhamento nos parafusos"},
    {Etapa::PressaoEntreFuros, "Verificação da pressão de contato entre furos"},
    {Etapa::PressaoFuroBorda, "Verificação da pressão de contato entre furo e borda"},
    {Etapa::CisalhamentoChapa, "Verificação do cisalhamento da chapa de extremidade"},
    {Etapa::CisalhamentoAlmaViga, "Verificação do cisalhamento na alma da viga apoiada"},
    {Etapa::FlexaoChapa, "Verificação da flexão na chapa de extremidade"},
    {Etapa::SoldaMesas, "Verificação da solda nas mesas da viga"},
    {Etapa::SoldaAlma, "Verificação da solda na alma da viga"},
    {Etapa::DimensoesSoldas, checks::kTituloPernasFilete},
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
  r.alturaChapa = VerificarAlturaChapa(e.n, e.hw, e.e2, e.e3, e.e4, e.g);
  if (!r.alturaChapa.passou) {
    etapa(Etapa::AlturaChapa);
    return r;
  }
  // The distances the layout has not are zero from here on.
  const float e3 = r.alturaChapa.e3;
  const float e4 = r.alturaChapa.e4;
  const float g = r.alturaChapa.g;

  progresso.Marcar(p::kCorteParafusos);
  r.corteParafusos = VerificarCorteParafusos(e.VSd, e.n, e.db, e.fub, e.rosca, e.comum, progresso);
  etapa(Etapa::CorteParafusos);
  // The bolt tension check runs in both builds: the host library passes NSd of either sign.
  r.tracaoParafusos = VerificarTracaoParafusos(e.NSd, e.n, e.db, e.fub, progresso);
  etapa(Etapa::TracaoParafusos);
  const TracaoParafusos& t = *r.tracaoParafusos;
  r.interacaoParafusos = VerificarInteracaoParafusos(static_cast<float>(t.Fbt), static_cast<float>(t.FtRd),
                                                     r.corteParafusos->Vd, r.corteParafusos->FvRd);
  etapa(Etapa::InteracaoParafusos);
  const float Vd = r.corteParafusos->Vd;
  progresso.Marcar(p::kEspacamentoFuros);
  const float lfEntreFuros = DistanciaLivreEntreFuros(EspacamentoEntreFuros(e.n, e3, e4, g), e.db);
  r.pressaoEntreFuros =
      VerificarPressaoContatoEntreFuros(lfEntreFuros, Vd, e.db, e.tch, e.fuch, e.tfc, e.fup, progresso);
  etapa(Etapa::PressaoEntreFuros);
  r.pressaoFuroBorda = VerificarPressaoContato(DistanciaLivreBorda(e.e2, e.db), Vd, e.db, e.tch, e.fuch, progresso,
                                               p::kResistenciasFuroBorda, p::kComparacaoFuroBorda);
  etapa(Etapa::PressaoFuroBorda);

  r.cisalhamentoChapa = VerificarCisalhamentoChapa(e.VSd, e.n, e.db, e.hw, e.tch, e.fych, e.fuch, progresso);
  etapa(Etapa::CisalhamentoChapa);
  r.cisalhamentoAlmaViga = VerificarCisalhamentoAlmaViga(e.VSd, e.hw, e.tw, e.fyv, e.fuv, progresso);
  etapa(Etapa::CisalhamentoAlmaViga);
  r.flexaoChapa = VerificarFlexaoChapa(e.NSd, e.tch, e.hw, e.s, e.fych, progresso);
  etapa(Etapa::FlexaoChapa);
  r.soldaMesas = VerificarSoldaMesas(e.NSd, e.VSd, e.bf, e.tw, e.bwf, e.fyv, e.fych, e.fw, progresso);
  etapa(Etapa::SoldaMesas);
  r.soldaAlma = VerificarSoldaAlma(e.NSd, e.VSd, e.d, e.tf, e.tw, e.db, e.bww, e.fyv, e.fych, e.fw, progresso);
  etapa(Etapa::SoldaAlma);
  r.pernas = PernasVigaChapa(e.bwf, e.tf, e.bww, e.tw, e.tch);
  etapa(Etapa::DimensoesSoldas);
  progresso.Marcar(p::kConcluido);
  return r;
}

std::vector<Etapa> Falhas(const Resultado& r) {
  auto falhou = [&r](Etapa etapa) -> bool {
    switch (etapa) {
      case Etapa::AlturaChapa: return !r.alturaChapa.passou;
      case Etapa::CorteParafusos: return r.corteParafusos && r.corteParafusos->v.Falhou();
      case Etapa::TracaoParafusos: return r.tracaoParafusos && r.tracaoParafusos->Falhou();
      case Etapa::InteracaoParafusos: return r.interacaoParafusos && !r.interacaoParafusos->passou;
      case Etapa::PressaoEntreFuros: return r.pressaoEntreFuros && r.pressaoEntreFuros->v.Falhou();
      case Etapa::PressaoFuroBorda: return r.pressaoFuroBorda && r.pressaoFuroBorda->v.Falhou();
      case Etapa::CisalhamentoChapa: return r.cisalhamentoChapa && r.cisalhamentoChapa->v.Falhou();
      case Etapa::CisalhamentoAlmaViga: return r.cisalhamentoAlmaViga && r.cisalhamentoAlmaViga->v.Falhou();
      case Etapa::FlexaoChapa: return r.flexaoChapa && r.flexaoChapa->v.Falhou();
      case Etapa::SoldaMesas: return r.soldaMesas && r.soldaMesas->v.Falhou();
      case Etapa::SoldaAlma: return r.soldaAlma && r.soldaAlma->v.Falhou();
      case Etapa::DimensoesSoldas: return !checks::PernasPassam(r.pernas);
    }
    return false;
  };
  std::vector<Etapa> falhas;
  for (Etapa etapa : r.etapas) {
    if (falhou(etapa)) falhas.push_back(etapa);
  }
  return falhas;
}

}  // namespace pelvarn::end_plate::lfce
