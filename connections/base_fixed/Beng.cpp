#include "connections/base_fixed/Beng.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/checks/Ancoragem.h"
#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/Concreto.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/MesaComprimida.h"
#include "app/checks/PlacaChumbador.h"
#include "app/checks/Veredito.h"
#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::base_fixed {

namespace calc = sys::calc;

namespace {

using checks::ComprimentoInterno;
using checks::TensaoInterna;

const double kRaiz2 = calc::sqrt(2.0);
constexpr double kGrausParaRadianos = checks::kPi / 180.0;
// An eccentricity within this of zero is none (cm).
constexpr float kExcentricidadeNula = 0.001f;

bool Nula(float e) { return Igual(e, 0.0f, kExcentricidadeNula); }

// √(a² + b²) of two stresses.
float Resultante(float a, float b) {
  return static_cast<float>(calc::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
}

// A weld stress f against the resistances: fRd ≥ f passes, ratio f / fRd.
template <class Solda>
void CompararSolda(Solda& s, float f, std::initializer_list<checks::nbr8800::ParteSoldada> partes, float fw) {
  s.r = ResistenciasSolda(checks::nbr8800::FyMetalBase(partes), fw);
  s.passa = s.r.fRd >= f;
  s.razao = f / s.r.fRd;
}

}  // namespace

// ----- Inputs --------------------------------------------------------------------------------------

Entradas LerEntradas(const ValoresEntrada& v, const Acos& acos, const Opcoes& o,
                     const checks::UnidadesExibicao& unidades) {
  Entradas e;
  e.fyc = TensaoInterna(acos.fyPilar);
  e.fyp = TensaoInterna(acos.fyPlaca);
  e.Hc = ComprimentoInterno(v.Real(44));
  e.Bc = ComprimentoInterno(v.Real(45));
  e.Nsd = checks::ForcaInterna(v.Real(7), unidades);
  e.Vsd = checks::ForcaInterna(v.Real(8), unidades);
  e.Msd = checks::MomentoInterno(v.Real(20), unidades);
  e.d = ComprimentoInterno(v.Real(10));
  e.bf = ComprimentoInterno(v.Real(12));
  e.tf = ComprimentoInterno(v.Real(13));
  e.tw = ComprimentoInterno(v.Real(11));
  e.H = ComprimentoInterno(v.Real(14));
  e.B = ComprimentoInterno(v.Real(15));
  e.tp = ComprimentoInterno(v.Real(16));
  e.phiMm = v.Real(18);
  e.phi = ComprimentoInterno(e.phiMm);
  e.g = ComprimentoInterno(v.Real(22));
  e.s = ComprimentoInterno(v.Real(23));
  e.b = ComprimentoInterno(v.Real(24));
  e.a = ComprimentoInterno(v.Real(25));
  e.c = ComprimentoInterno(v.Real(26));
  e.bwf = ComprimentoInterno(v.Real(6));
  e.bww = ComprimentoInterno(v.Real(28));
  e.fych = TensaoInterna(v.Real(3));
  e.fuch = TensaoInterna(v.Real(4));
  e.fw = TensaoInterna(v.Real(5));
  e.fck = TensaoInterna(v.Real(32));
  e.R = ComprimentoInterno(v.Real(40));
  e.lAisc = ComprimentoInterno(v.Real(63));
  e.nch = o.nch;
  e.secao = o.secao;
  e.tracao = o.tracao;
  e.p1 = o.p1;
  e.placaCircular = o.baseCircular;
  e.bordaCortada = !o.laminada;
  if (ColunaCaixaOuBox(e)) {
    e.R = 0.0f;
    e.tf = e.tw;
    if (e.secao == secao::Caixa()) {
      const float d = e.d;
      if (e.p1) {
        e.d = 2.0f * e.bf;
        e.bf = d;
      } else {
        e.bf = 2.0f * e.bf;
      }
    }
  }
  return e;
}

bool ColunaTubo(const Entradas& e) { return e.secao == secao::Tubo(); }
bool ColunaSoldada(const Entradas& e) { return SecaoEntre(e.secao, {"CS", "VS", "PS"}); }
bool ColunaBox(const Entradas& e) { return e.secao == secao::Box(); }
bool ColunaCaixaOuBox(const Entradas& e) { return e.secao == secao::Box() || e.secao == secao::Caixa(); }

Caso CasoInicial(const Entradas& e) {
  if (ColunaTubo(e)) return e.tracao ? Caso::C8 : Caso::C6;
  if (ColunaCaixaOuBox(e)) return e.tracao ? Caso::C7 : Caso::C5;
  return e.tracao ? Caso::C3 : Caso::C1;
}

// ----- The tube's geometry --------------------------------------------------------------------------

float SomaBracosTubo(int nch, float r) {
  if (nch != 6 && nch != 8) return static_cast<float>(nch) * r;
  const double theta = 360.0 / nch * kGrausParaRadianos;
  return static_cast<float>(static_cast<double>(r) * (nch - 4) + 4.0 * r * calc::cos(theta));
}

GeometriaTubo GeometriaDoTubo(const Entradas& e) {
  GeometriaTubo g;
  g.r = e.d / 2.0f + e.b;
  g.theta = 360.0f / static_cast<float>(e.nch);
  const double linha = static_cast<double>(kLinhaFlexaoTubo) * e.d;
  if (e.placaCircular) {
    g.lx = g.ly = kLadoPlacaCircular * e.H;
    g.m = g.n = static_cast<float>((g.lx - linha) / 2.0);
    g.Vv = static_cast<float>((e.H - linha) / 2.0);
    g.Sigma = SomaBracosTubo(e.nch, g.r);
    g.nbeq = static_cast<float>(static_cast<double>(e.nch) * g.Sigma / e.a);
  } else {
    g.lx = e.H;
    g.ly = e.B;
    g.m = static_cast<float>((e.H - linha) / 2.0);
    g.n = static_cast<float>((e.B - linha) / 2.0);
    g.Vv = g.m;
    g.nbeq = static_cast<float>(e.nch);
  }
  return g;
}

float TracaoChumbadorNoCirculo(double N, double M, int nch, double r) {
  return static_cast<float>(N / nch + 2.0 * M / (nch * r));
}

float TracaoChumbadorEmDuasLinhas(double N, double M, int nch, double H, double a) {
  return static_cast<float>((M / (H - 2.0 * a) + N / 2.0) / (0.5 * nch));
}

// ----- Anchorage --------------------------------------------------------------------------------------

float DistanciaEntreChumbadores(const Entradas& e) {
  if (ColunaTubo(e) && e.placaCircular) {
    const GeometriaTubo g = GeometriaDoTubo(e);
    return static_cast<float>(2.0 * g.r * calc::sin(g.theta / 2.0 * kGrausParaRadianos));
  }
  if (e.gHabilitado && e.sHabilitado) return std::min(e.g, e.s);
  return e.gHabilitado ? e.g : e.s;
}

float TracaoAncoragemAisc(const Entradas& e) { return e.tracao ? e.Nsd / static_cast<float>(e.nch) : 0.0f; }

bool ConesSobrepostos(const Entradas& e) {
  if (e.tracao) return true;
  const auto lambda = static_cast<float>((static_cast<double>(e.Msd) / e.Nsd - e.H / 2.0) / (e.H - e.a));
  return Igual(TracaoAncoragemAisc(e), 0.0f, 0.0001f) && lambda > kLambdaLimite;
}

// ----- Hole and edge rules -------------------------------------------------------------------------

float DistanciaBordaMinima(const Entradas& e) { return e.c < e.a ? e.c : e.a; }

float FatorBorda(bool bordaCortada) {
  constexpr float kCortada = 1.75f, kLaminada = 1.25f;
  return bordaCortada ? kCortada : kLaminada;
}

float AcrescimoDiametro(float phi) {
  // δ by the diameter (cm): up to 1.6, below 2.54, from 2.54 on.
  struct Faixa {
    float ate;
    float delta;
  };
  constexpr Faixa kFaixas[] = {{1.6f, 0.25f}, {2.54f, 0.15f}};
  if (phi <= kFaixas[0].ate) return kFaixas[0].delta;
  if (phi < kFaixas[1].ate) return kFaixas[1].delta;
  return 0.0f;
}

namespace {

Regra RegraBordaMaxima(const Entradas& e) {
  const float emin = DistanciaBordaMinima(e);
  return emin <= kBordaEspessuras * e.tp && emin <= kBordaMaxima ? Regra::Atendida : Regra::BordaMaxima;
}

}  // namespace

Regra RegraFurosAbertos(const Entradas& e) {
  const float furo = e.phi + kFolgaFuro;
  if (!(e.s - furo >= e.phi && e.g - furo >= e.phi)) return Regra::DistanciaLivre;
  return RegraBordaMaxima(e);
}

Regra RegraFurosCaixa(const Entradas& e) {
  const float minima = e.phi * (FatorBorda(e.bordaCortada) + AcrescimoDiametro(e.phi));
  if (!(e.a >= minima && e.c >= minima)) return Regra::BordaMinima;
  return RegraBordaMaxima(e);
}

Regra RegraFurosAbertosDaConstrucao(const Entradas& e) {
  return e.construcao == Construcao::BibliotecaHost ? Regra::Atendida : RegraFurosAbertos(e);
}

Regra RegraFurosCaixaDaConstrucao(const Entradas& e) {
  return e.construcao == Construcao::BibliotecaHost ? RegraBordaMaxima(e) : RegraFurosCaixa(e);
}

// ----- Concrete, evaluation, neutral axis --------------------------------------------------------

float ResistenciaCalculoConcreto(const Entradas& e) {
  const double confinada = 1.4 * e.fck * 0.7;
  const double reduzida = kRaiz2 * 0.7 * e.fck * checks::kUmSobre135;
  const auto programa = static_cast<float>(Menor(confinada, reduzida));
  // NBR 8800:2008, 6.6.5: A2 the concentric similar area of the plate on the concrete face.
  return checks::MenorQueContato(programa, e.H * e.B, checks::AreaSemelhanteConcentrica(e.H, e.B, e.Hc, e.Bc), e.fck);
}

Homogeneizacao FatorHomogeneizacao(float fck, Caso caso, float E) {
  // Es / Ec: E kgf/cm² over Ec·100 for the I columns, 20 500 over Ec for BOX and "CA".
  constexpr double kEsCaixa = 20500.0;
  Homogeneizacao h;
  h.Ec = static_cast<float>(1560.0 * calc::sqrt(0.01 * fck));
  const bool perfilI = caso == Caso::C1 || caso == Caso::C3;
  h.n = static_cast<float>(perfilI ? double(E) / (100.0 * h.Ec) : kEsCaixa / h.Ec);
  return h;
}

Avaliacao AvaliarCompressao(const Entradas& e) {
  Avaliacao av;
  av.e = e.Msd / e.Nsd;
  av.h = e.H - e.a;
  av.lambda = static_cast<float>((static_cast<double>(av.e) - 0.5 * e.H) * (1.0 / av.h));
  av.parcial = av.lambda > kLambdaLimite;
  return av;
}

Avaliacao AvaliarTracao(const Entradas& e) {
  Avaliacao av;
  av.e = e.Msd / e.Nsd;
  av.Z = static_cast<float>(static_cast<double>(av.e) - 0.5 * e.H + e.b);
  av.comprimido = av.Z > 0.0f;
  av.h = e.H - e.a;
  av.lambda = static_cast<float>((static_cast<double>(av.e) + 0.5 * e.H) * (1.0 / av.h));
  return av;
}

LinhaNeutra PosicaoLinhaNeutra(const Entradas& e, const Avaliacao& av, float n) {
  LinhaNeutra ln;
  ln.As = static_cast<float>(checks::kPi * e.phi * e.phi * 0.25 * (e.nch * 0.5));
  ln.rho = static_cast<float>(ln.As / (static_cast<double>(e.B) * av.h));
  // k³ + p2·k² + p1·k + p0 = 0: equilibrium and strain compatibility of the plate on the concrete
  // with the anchors of the tension side.
  const double l = av.lambda;
  const double umMaisOuMenos = e.tracao ? 1.0 - l : 1.0 + l;
  const auto p0 = static_cast<float>(-6.0 * n * ln.rho * umMaisOuMenos);
  const auto p1 = static_cast<float>(6.0 * ln.rho * n * umMaisOuMenos);
  const auto p2 = static_cast<float>(e.tracao ? -3.0 * l : 3.0 * l);
  float k = 0.0f;
  ln.encontrada = RaizNoIntervalo(1.0f, p2, p1, p0, k);
  if (!ln.encontrada) return ln;
  ln.k = k;
  ln.x = k * av.h;
  return ln;
}

namespace {

TensaoConcreto Concreto(float fc1, float fcd, bool igualdadePassa) {
  TensaoConcreto t;
  t.fc1 = fc1;
  t.fcd = fcd;
  t.passa = igualdadePassa ? fc1 <= fcd : fc1 < fcd;
  t.razao = fc1 / fcd;
  return t;
}

double FatorLinhaNeutra(const Entradas& e, const Avaliacao& av, const LinhaNeutra& ln) {
  return 6.0 * e.Nsd / (static_cast<double>(ln.k) * av.h * e.B);
}

}  // namespace

TensaoConcreto TensaoConcretoParcial(const Entradas& e, const Avaliacao& av, const LinhaNeutra& ln, float fcd) {
  const auto fc1 = static_cast<float>(FatorLinhaNeutra(e, av, ln) * ((1.0 + av.lambda) / (3.0 - ln.k)));
  return Concreto(fc1, fcd, false);
}

TensaoConcreto TensaoConcretoTracao(const Entradas& e, const Avaliacao& av, const LinhaNeutra& ln, float fcd) {
  const auto fc1 = static_cast<float>(FatorLinhaNeutra(e, av, ln) * ((av.lambda - 1.0) / (3.0 - ln.k)));
  return Concreto(fc1, fcd, true);
}

TensaoConcreto TensaoConcretoTotal(const Entradas& e, float fcd) {
  const auto A = static_cast<float>(static_cast<double>(e.B) * e.H);
  const auto W = static_cast<float>(static_cast<double>(e.B) * e.H * e.H * (1.0 / 6.0));
  TensaoConcreto t = Concreto(static_cast<float>(static_cast<double>(e.Nsd) / A + static_cast<double>(e.Msd) / W),
                              fcd, false);
  t.A = A;
  t.W = W;
  return t;
}

ConcretoTubo VerificarConcretoTubo(const Entradas& e) {
  ConcretoTubo c;
  c.A1 = e.placaCircular ? static_cast<float>(checks::kPi * e.H * e.H * 0.25)
                         : static_cast<float>(static_cast<double>(e.H) * e.B);
  // NBR 8800:2008, 6.6.5: A2 the largest area of the support similar to and concentric with the
  // plate: a disc of diameter Dc under a circular plate, the similar rectangle within the block
  // Hc × Bc under a rectangular one.
  c.A2 = e.placaCircular ? static_cast<float>(checks::kPi * e.Hc * e.Hc * 0.25)
                         : checks::AreaSemelhanteConcentrica(e.H, e.B, e.Hc, e.Bc);
  c.fRdc = checks::ResistenciaContatoConcreto(c.A1, c.A2, e.fck);
  c.sigma = e.Nsd / c.A1;
  c.passa = c.fRdc >= c.sigma;
  c.razao = c.sigma / c.fRdc;
  return c;
}

// ----- Anchor bolts ------------------------------------------------------------------------------

Chumbadores VerificarChumbadores(const Entradas& e, Caso caso, const Avaliacao& av, const LinhaNeutra& ln, float fcd) {
  Chumbadores c;
  const auto nch = static_cast<float>(e.nch);
  c.Vo = e.Vsd / nch;
  c.Ab = checks::AreaChumbador(e.phi);
  c.FRdv = checks::ResistenciaCorteChumbador(c.Ab, e.fuch);
  c.passaCorte = c.FRdv >= c.Vo;
  if (caso == Caso::C2 || caso == Caso::C6) return c;

  const double N = e.Nsd, l = av.lambda, k = ln.k;
  switch (caso) {
    case Caso::C1:
    case Caso::C5:
      c.T = static_cast<float>(N * (3.0 * l + k) / (3.0 - k));
      break;
    case Caso::C3:
    case Caso::C7:
      c.T = static_cast<float>(N * (3.0 * l - k) / (3.0 - k));
      break;
    default:  // 4 and 8: no concrete in compression
      c.T = static_cast<float>(e.Msd / (e.H - 2.0 * e.a) + N / 2.0);
      break;
  }
  c.To = c.T / (0.5f * nch);
  if (caso == Caso::C8 && ColunaTubo(e) && e.placaCircular) {
    // The circle's anchors as a bolt group; the two rows of a rectangle, M/(H − 2a) + N/2 over
    // nch/2, gave them half their share of M.
    c.To = TracaoChumbadorNoCirculo(N, e.Msd, e.nch, GeometriaDoTubo(e).r);
  }
  c.FRdlim = checks::LimiteTracaoChumbador(c.Ab, e.fych, e.fuch);

  const float exc = e.Msd / e.Nsd;
  if (e.construcao == Construcao::BibliotecaHost) {
    c.tracao = true;
  } else {
    switch (caso) {
      case Caso::C1:
        c.tracao = !Nula(exc);
        break;
      case Caso::C5:
        c.ecrit = static_cast<float>((e.H - N / (static_cast<double>(fcd) * e.B)) / 2.0);
        c.tracao = !Nula(exc) && exc > c.ecrit;
        break;
      default:
        c.tracao = true;
        break;
    }
  }
  if (caso == Caso::C5 && ColunaBox(e) && c.tracao && e.construcao == Construcao::Programa) {
    // The anchors balance a uniform bearing stress fcd over the length Y of the plate.
    const double f = e.H / 2.0 - e.a;
    const double braco = e.H / 2.0 + f;
    const double radicando = braco * braco - 2.0 * N * (exc + f) / (static_cast<double>(fcd) * e.B);
    if (radicando < 0.0) {
      c.semApoio = true;
    } else {
      const double Y = braco - calc::sqrt(radicando);
      c.To = static_cast<float>(2.0 * (fcd * Y * e.B - N) / nch);
    }
  }
  c.FRdt = checks::ResistenciaTracaoChumbador(c.Ab, e.fuch);
  c.FRdint = static_cast<float>(kFatorInteracao * c.Ab * e.fuch - kFatorCorteInteracao * c.Vo);
  c.passaTracao = !c.semApoio && c.FRdt >= c.To;
  // The tension of one bolt within the resistance left beside the shear and within the limit,
  // and the bolt within NBR 8800:2008, 6.3.3.4.
  c.interacao = checks::InteracaoTracaoCorteChumbador(c.Ab, e.fuch, c.Vo, c.To);
  c.passaInteracao = !c.semApoio && c.To <= std::min(c.FRdint, c.FRdlim) && !(c.interacao > 1.0f);
  return c;
}

// ----- Base plate ---------------------------------------------------------------------------------

int CasoExcentricidade(bool tracao, float e, float ecrit, float f) {
  const bool nula = Nula(e);
  if (!tracao) {
    if (nula) return 1;
    if (e > 0.0f && e <= ecrit) return 2;
    if (e > 0.0f && e > ecrit) return 3;
    return 0;
  }
  if (nula) return 4;
  if (e > 0.0f && e <= f) return 5;
  if (e > 0.0f && e > f) return 6;
  return 0;
}

float BalancoGovernante(float m, float n, float Y, bool modulo) {
  if (Y >= m) return m > n ? m : n;
  const double radicando = (2.0 * m - Y) * static_cast<double>(Y);
  const auto p = static_cast<float>(calc::sqrt(modulo ? std::fabs(radicando) : radicando));
  return p > n ? p : n;
}

namespace {

// fy / 1.1 as the product with the reciprocal.
double ResistenciaPlaca(float fy) { return fy * checks::kUmSobre110; }

// √ of a radicand; its magnitude where the case takes it.
double Raiz(double radicando, bool modulo) { return calc::sqrt(modulo ? std::fabs(radicando) : radicando); }

}  // namespace

PlacaBox VerificarPlacaBox(const Entradas& e, Caso caso, float fcdPrograma) {
  PlacaBox p;
  p.fcd = e.construcao == Construcao::BibliotecaHost ? checks::ConcretoSobPlacaDeBase(e.H, e.B, e.Hc, e.Bc, e.fck).fc
                                                     : fcdPrograma;
  const float fcd = p.fcd;
  const bool modulo = caso == Caso::C7;
  p.m = static_cast<float>((e.H - kLinhaFlexaoBox * e.d) * 0.5);
  p.n = static_cast<float>((e.B - kLinhaFlexaoBox * e.bf) * 0.5);
  p.e = e.Msd / e.Nsd;
  p.ecrit = static_cast<float>((e.H - e.Nsd / (static_cast<double>(fcd) * e.B)) * 0.5);
  p.f = static_cast<float>(0.5 * e.H - e.a);
  p.casoExc = CasoExcentricidade(e.tracao, p.e, p.ecrit, p.f);
  const double fyd = ResistenciaPlaca(e.fyp);
  const double N = e.Nsd, B = e.B, nch = e.nch;
  // The pull of one anchor bends the plate over m − a: its magnitude when the anchors stand
  // inside the column's outline.
  auto espessuraTracao = [&](double FtSd) {
    return static_cast<float>(calc::sqrt(std::fabs(2.0 * nch * FtSd * (p.m - e.a) / (B * fyd))));
  };
  auto comprimentoApoio = [&](double excentricidade) {
    const double braco = 0.5 * e.H + p.f;
    const double radicando = braco * braco - 2.0 * N * excentricidade / (static_cast<double>(fcd) * B);
    if (radicando < 0.0 && !modulo) {
      p.semApoio = true;
      return;
    }
    p.Y = static_cast<float>(braco - Raiz(radicando, modulo));
    p.lmax = BalancoGovernante(p.m, p.n, p.Y, modulo);
    p.tp1 = static_cast<float>(p.lmax * Raiz(2.0 * fcd / fyd, modulo));
  };
  switch (p.casoExc) {
    case 1:
      p.lmax = p.m > p.n ? p.m : p.n;
      p.sigma = static_cast<float>(N / (static_cast<double>(e.H) * B));
      p.tpmin = static_cast<float>(p.lmax * Raiz(2.0 * p.sigma / fyd, modulo));
      break;
    case 2:
      p.Y = e.H - 2.0f * p.e;
      p.lmax = BalancoGovernante(p.m, p.n, p.Y, modulo);
      p.sigma = static_cast<float>(N / (static_cast<double>(p.Y) * B));
      p.tpmin = static_cast<float>(p.lmax * Raiz(2.0 * p.sigma / fyd, modulo));
      break;
    case 3:
    case 6: {
      const bool tracao = p.casoExc == 6;
      comprimentoApoio(tracao ? p.e - p.f : p.e + p.f);
      if (p.semApoio) break;
      p.FtSd = static_cast<float>(2.0 * (fcd * static_cast<double>(p.Y) * B + (tracao ? N : -N)) / nch);
      p.tp2 = espessuraTracao(p.FtSd);
      p.tpmin = p.tp1 > p.tp2 ? p.tp1 : p.tp2;
      break;
    }
    case 4:
      p.FtSd = static_cast<float>(N / nch);
      p.tpmin = espessuraTracao(p.FtSd);
      break;
    case 5:
      p.FtSd = static_cast<float>(e.Msd / (static_cast<double>(p.f) * nch) + N / nch);
      p.tpmin = espessuraTracao(p.FtSd);
      break;
    default:
      break;
  }
  p.passa = p.casoExc != 0 && !p.semApoio && p.tpmin < e.tp;
  return p;
}

Faixa FaixaTubo(bool tracao, float e, float limite) {
  if (e == 0.0f) return tracao ? Faixa::T1 : Faixa::C1;
  if (e > 0.0f && e <= limite) return tracao ? Faixa::T2 : Faixa::C2;
  return tracao ? Faixa::T3 : Faixa::C3;
}

PlacaTubo VerificarPlacaTubo(const Entradas& e, const GeometriaTubo& g, float fRdc) {
  PlacaTubo p;
  const double fyd = ResistenciaPlaca(e.fyp);
  const double N = e.Nsd, nch = e.nch, ly = g.ly, lx = g.lx;
  p.beq = static_cast<float>((static_cast<double>(e.phi) + g.m - e.a) * e.nch);
  if (p.beq > g.ly) p.beq = g.ly;
  p.e = e.Msd / e.Nsd;
  const float limite = e.tracao ? e.a : static_cast<float>((lx - N / (static_cast<double>(fRdc) * ly)) / 2.0);
  p.faixa = FaixaTubo(e.tracao, p.e, limite);
  auto governante = [&] {
    p.p = static_cast<float>(calc::sqrt(std::fabs((2.0 * g.m - p.Y) * static_cast<double>(p.Y))));
    if (p.Y >= g.m) return g.m > g.n ? g.m : g.n;
    return p.p > g.n ? p.p : g.n;
  };
  auto espessuraTracao = [&](double FtSd) {
    return static_cast<float>(calc::sqrt(2.0 * nch * FtSd * std::fabs(g.Vv - e.a) / std::fabs(p.beq * fyd)));
  };
  auto apoio = [&](double excentricidade, double sinalN) {
    p.x = static_cast<float>(0.5 * e.H - e.a);
    const double braco = 0.5 * lx + p.x;
    p.Y = static_cast<float>(braco - calc::sqrt(std::fabs(braco * braco - 2.0 * N * excentricidade / (fRdc * ly))));
    p.lmax = governante();
    p.tp1 = static_cast<float>(p.lmax * calc::sqrt(2.0 * fRdc / fyd));
    p.FtSd = static_cast<float>(2.0 * (fRdc * static_cast<double>(p.Y) * ly + sinalN * N) / g.nbeq);
    p.sigma = static_cast<float>(N / (static_cast<double>(p.Y) * lx));
  };
  switch (p.faixa) {
    case Faixa::C1:
      p.lmax = g.m > g.n ? g.m : g.n;
      p.sigma = static_cast<float>(N / (lx * ly));
      p.tpmin = static_cast<float>(p.lmax * calc::sqrt(2.0 * p.sigma / fyd));
      break;
    case Faixa::C2:
      p.Y = static_cast<float>(lx - 2.0 * p.e);
      p.lmax = governante();
      p.sigma = static_cast<float>(N / (static_cast<double>(p.Y) * ly));
      p.tpmin = static_cast<float>(p.lmax * calc::sqrt(2.0 * p.sigma / fyd));
      break;
    case Faixa::C3:
      apoio(static_cast<double>(p.e) + (0.5 * e.H - e.a), -1.0);
      p.tp2 = static_cast<float>(
          calc::sqrt(std::fabs(2.0 * g.nbeq * p.FtSd * (g.Vv - e.a) / (static_cast<double>(p.beq) * fyd))));
      p.tpmin = p.tp1 > p.tp2 ? p.tp1 : p.tp2;
      break;
    case Faixa::T1:
      p.FtSd = static_cast<float>(N / nch);
      p.tpmin = espessuraTracao(p.FtSd);
      break;
    case Faixa::T2:
      p.emin = DistanciaBordaMinima(e);
      // On a circular plate the most pulled anchor of the bolt group, as the anchor check takes it;
      // M/(a·nbeq) = M/(16·r) for four anchors left it an eighth of its share of M.
      // A rectangular plate's anchor takes M/(a·nbeq) + N/nch, never less than the real force of its row
      // (NBR 8800:2008, 6.3.3.1), which the program's lever a underrates once a passes H/4.
      p.FtSd = e.placaCircular
                   ? TracaoChumbadorNoCirculo(N, e.Msd, e.nch, g.r)
                   : std::max(static_cast<float>(e.Msd / (static_cast<double>(e.a) * g.nbeq) + N / nch),
                              TracaoChumbadorEmDuasLinhas(N, e.Msd, e.nch, e.H, e.a));
      p.tpmin = espessuraTracao(p.FtSd);
      break;
    case Faixa::T3: {
      apoio(static_cast<double>(p.e) - (0.5 * e.H - e.a), 1.0);
      const double radicando = 2.0 * g.nbeq * p.FtSd * (g.Vv - e.a) / (fyd * p.beq);
      if (radicando < 0.0) {
        p.semRaiz = true;
        p.tpmin = p.tp1;
        break;
      }
      p.tp2 = static_cast<float>(calc::sqrt(radicando));
      p.tpmin = p.tp1 > p.tp2 ? p.tp1 : p.tp2;
      break;
    }
  }
  p.passa = !p.semRaiz && e.tp >= p.tpmin;
  return p;
}

PlacaFaixa VerificarPlacaFaixa(const Entradas& e, Caso caso, const Avaliacao& av, const LinhaNeutra& ln,
                               const TensaoConcreto& tc, float To) {
  PlacaFaixa p;
  const double fy = e.fyp, fc1 = tc.fc1;
  p.l = static_cast<float>(e.b + e.a + 0.5 * e.tf);
  const double l = p.l;
  const bool modulo = caso == Caso::C5 || caso == Caso::C7;
  auto espessura = [&](double M, double largura) { return static_cast<float>(calc::sqrt(16.0 * M / (3.0 * largura * fy))); };
  switch (caso) {
    case Caso::C1:
    case Caso::C3:
    case Caso::C5:
    case Caso::C7: {
      p.sigma2 = static_cast<float>((1.0 - l / (static_cast<double>(ln.k) * av.h)) * fc1);
      const double sigma2 = caso == Caso::C3 ? std::fabs(p.sigma2) : p.sigma2;
      p.Mpl = static_cast<float>((2.0 * fc1 + sigma2) * l * l * (1.0 / 6.0));
      if (p.Mpl < 0.0f && !modulo) {
        p.momentoNegativo = true;
      } else {
        p.tp1 = espessura(modulo ? std::fabs(p.Mpl) : p.Mpl, 1.0);
      }
      break;
    }
    case Caso::C2:
    case Caso::C6: {
      const double alavanca = 1.0 - 2.0 * l / e.H;
      p.sigma2 = static_cast<float>(caso == Caso::C2 ? e.Nsd / static_cast<double>(tc.A) + alavanca * e.Msd / tc.W
                                                      : alavanca * fc1);
      p.Mpl = static_cast<float>((2.0 * fc1 + p.sigma2) * l * l * (1.0 / 6.0));
      p.tpmin = espessura(p.Mpl, 1.0);
      break;
    }
    default:
      break;
  }
  if (caso != Caso::C2 && caso != Caso::C6) {
    p.Mt = static_cast<float>((0.5 * e.tf + e.b) * To);
    p.beff = checks::LarguraEfetivaChumbador(e.b, e.c, e.s, e.phi);
    // The plate carries the anchor's pull whichever its sign.
    p.tp2 = espessura(std::fabs(p.Mt), p.beff);
    p.tpmin = caso == Caso::C4 || caso == Caso::C8 ? p.tp2 : (p.tp1 > p.tp2 ? p.tp1 : p.tp2);
  }
  p.passa = !p.momentoNegativo && e.tp >= p.tpmin;
  return p;
}

// ----- Column flanges and web --------------------------------------------------------------------

namespace {

bool CasoTracao(Caso caso) { return caso == Caso::C3 || caso == Caso::C4 || caso == Caso::C7 || caso == Caso::C8; }

double BracoMesas(const Entradas& e) { return static_cast<double>(e.d) - e.tf; }

}  // namespace

float ForcaMesaTracionada(const Entradas& e, Caso caso) {
  const double M = e.Msd / BracoMesas(e), N2 = e.Nsd / 2.0;
  const double Pt = CasoTracao(caso) ? M + N2 : M - N2;
  const bool modulo = caso == Caso::C1 || caso == Caso::C3 || caso == Caso::C4;
  return static_cast<float>(modulo ? std::fabs(Pt) : Pt);
}

float ForcaMesaComprimida(const Entradas& e, Caso caso) {
  const double M = e.Msd / BracoMesas(e), N2 = e.Nsd / 2.0;
  return static_cast<float>(CasoTracao(caso) ? M - N2 : M + N2);
}

Componentes VerificarComponentes(const Entradas& e, Caso caso) {
  Componentes c;
  const double E = e.E, fy = e.fyc;
  const double mesa = static_cast<double>(e.bf) * e.tf;
  c.fd = static_cast<float>(fy * checks::kUmSobre110);
  const bool temTracionada = caso != Caso::C2 && caso != Caso::C6;
  const bool temComprimida = caso != Caso::C4 && caso != Caso::C8;
  if (temTracionada) {
    c.Pt = ForcaMesaTracionada(e, caso);
    c.fmt = static_cast<float>(std::fabs(c.Pt / mesa));
  }
  if (temComprimida) {
    c.Pc = ForcaMesaComprimida(e, caso);
    c.lambdaF = static_cast<float>(e.bf / (2.0 * e.tf));
    c.lambdaFp = static_cast<float>(0.55 * calc::sqrt(E / fy));
    c.lambdaFr = static_cast<float>(1.02 * calc::sqrt(E / fy));
    if (ColunaCaixaOuBox(e) || c.lambdaF <= c.lambdaFp) {
      c.Q = 1.0f;
    } else if (c.lambdaF <= c.lambdaFr) {
      c.Q = static_cast<float>(1.42 - 0.76 * c.lambdaF * calc::sqrt(fy / E));
    } else {
      c.Q = static_cast<float>(0.67 * E / (fy * c.lambdaF * c.lambdaF));
    }
    // The program's limits are those of a rolled flange (NBR 8800:2008, Anexo F, F.2 c), a little
    // stricter); a welded flange buckles by its web's kc, earlier where the web is slender.
    if (ColunaSoldada(e)) {
      const float hw = e.d - 2.0f * e.tf;
      c.Q = std::min(c.Q, checks::FatorQsMesaSoldada(e.bf, e.tf, hw, e.tw, e.fyc, e.E).Qs);
    }
    c.fmc = static_cast<float>(c.Pc / (c.Q * mesa));
  }
  c.hw = e.d - 2.0f * e.tf;
  const double alma = static_cast<double>(c.hw) * e.tw;
  switch (caso) {
    case Caso::C5:
    case Caso::C8:
      c.Av = static_cast<float>(alma);
      break;
    case Caso::C6:
    case Caso::C7:
      c.Av = static_cast<float>(2.0 * alma);  // the two webs of a "CA" column
      break;
    default:
      c.Av = static_cast<float>((c.hw - 2.0 * e.R) * e.tw);
      break;
  }
  c.fvdw = e.Vsd / c.Av;
  switch (caso) {
    case Caso::C1:
    case Caso::C3:
    case Caso::C5:
      c.fmax = std::max(c.fmc, c.fmt);
      break;
    case Caso::C4:
    case Caso::C8:
      c.fmax = c.fmt;
      break;
    default:
      c.fmax = c.fmc;
      break;
  }
  c.fndw = static_cast<float>(c.fmax * (c.hw - 2.0 * e.R) / BracoMesas(e));
  c.lambdaW = c.hw / e.tw;
  // NBR 8800:2008, 5.4.3.1.1, kv = 5.0: λp = 1.10·√(kv·E/fy), λr = 1.37·√(kv·E/fy); fvRd = 0.6·fy/1.10,
  // (λp/λ)·0.6·fy/1.10 or 1.24·(λp/λ)²·0.6·fy/1.10 by the band.
  namespace nbr = checks::nbr8800;
  const nbr::LimitesEsbeltez limites = nbr::LimitesEsbeltezCisalhamento(nbr::kKvSemEnrijecedores, E, fy);
  c.lambdaWp = static_cast<float>(limites.lambdaP);
  c.lambdaWr = static_cast<float>(limites.lambdaR);
  const nbr::CortanteResistente v = nbr::CortantePorFaixa(nbr::kFatorVpl * fy, c.lambdaW, c.lambdaWp, c.lambdaWr);
  constexpr RegimeAlma kRegimes[] = {RegimeAlma::Plastico, RegimeAlma::Inelastico, RegimeAlma::Elastico};
  c.regime = kRegimes[v.faixa - 1];
  c.fvRd = static_cast<float>(v.VRd);
  return c;
}

// ----- Welds ---------------------------------------------------------------------------------------

Resistencias ResistenciasSolda(float fy, float fw) {
  Resistencias r;
  r.fRd1 = static_cast<float>(kRaiz2 * (0.60 * fy) * checks::kUmSobre110);
  r.fRd2 = static_cast<float>(0.60 * fw * checks::kUmSobre135);
  r.fRd = r.fRd1 < r.fRd2 ? r.fRd1 : r.fRd2;
  return r;
}

SoldaMesas VerificarSoldaMesas(const Entradas& e, Caso caso, const Componentes& c) {
  SoldaMesas s;
  s.am = static_cast<float>(e.bwf / kRaiz2);
  // An I or H column's flanges have the web in the way of their inner fillets; a "CA" column's
  // fillets run along the outer faces only, one flange in cases 6 and 7.
  const bool umaMesa = e.secao == secao::Caixa() && (caso == Caso::C6 || caso == Caso::C7);
  if (!ColunaCaixaOuBox(e)) s.Lm = checks::nbr8800::ComprimentoFiletesMesa(e.bf, e.tw);
  else s.Lm = umaMesa ? e.bf : 2.0f * e.bf;
  switch (caso) {
    case Caso::C2:
    case Caso::C6:
      s.Fm = c.Pc;
      break;
    case Caso::C8:
      s.Fm = c.Pt;
      break;
    case Caso::C4:
      s.Fm = std::max(c.Pt, ForcaMesaComprimida(e, caso));
      break;
    default:
      s.Fm = std::max(c.Pt, c.Pc);
      break;
  }
  s.Am = s.Lm * s.am;
  s.fsm = s.Fm / s.Am;
  if (caso == Caso::C8) s.fsm = std::fabs(s.Fm) / s.Am;
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of the weaker of the column and the plate
  CompararSolda(s, s.fsm, {{e.tf, e.fyc}, {e.tp, e.fyp}}, e.fw);
  s.perna = checks::nbr8800::VerificarPernaFilete(e.bwf, {{e.tf, e.fyc}, {e.tp, e.fyp}});
  return s;
}

SoldaAlma VerificarSoldaAlma(const Entradas& e, const Componentes& c) {
  SoldaAlma s;
  const float perna = e.secao == secao::Caixa() ? e.bwf : e.bww;
  s.aa = static_cast<float>(2.0 * perna / kRaiz2);
  s.f1 = static_cast<float>(static_cast<double>(c.fndw) * e.tw / s.aa);
  s.f2 = static_cast<float>(static_cast<double>(c.fvdw) * e.tw / s.aa);
  s.fr = Resultante(s.f1, s.f2);
  CompararSolda(s, s.fr, {{e.tw, e.fyc}, {e.tp, e.fyp}}, e.fw);
  s.perna = checks::nbr8800::VerificarPernaFilete(perna, {{e.tw, e.fyc}, {e.tp, e.fyp}});
  return s;
}

namespace {

// NBR 8800:2008, 6.2.5, Tabela 8: a weld all round the column as one group of lines of throat a,
// area Ap = Lp·a and section modulus Wp about the moment's axis: the whole of N over Ap and M over
// Wp normal to the plate, V over Ap along it, fr = √(fV² + (fN + fM)²), against the weld metal and
// the base metal of the weaker of the wall tw and the plate.
SoldaContorno SoldaDeContorno(const Entradas& e, float perna, float Lp, float Wp) {
  SoldaContorno s;
  s.Lp = Lp;
  s.a = static_cast<float>(perna / kRaiz2);
  s.Ap = s.Lp * s.a;
  s.Wp = Wp * s.a;
  s.fV = e.Vsd / s.Ap;
  s.fN = e.Nsd / s.Ap;
  s.fM = e.Msd / s.Wp;
  s.fr = Resultante(s.fV, s.fN + s.fM);
  CompararSolda(s, s.fr, {{e.tw, e.fyc}, {e.tp, e.fyp}}, e.fw);
  s.perna = checks::nbr8800::VerificarPernaFilete(perna, {{e.tw, e.fyc}, {e.tp, e.fyp}});
  return s;
}

}  // namespace

SoldaContorno VerificarSoldaContorno(const Entradas& e) {
  // The rectangle of lines d deep (along the moment's lever) and bf wide: Lp = 2·(d + bf),
  // Sw = a·(bf·d + d²/3).
  const double d = e.d;
  return SoldaDeContorno(e, e.bww, 2.0f * (e.d + e.bf), static_cast<float>(static_cast<double>(e.bf) * d + d * d / 3.0));
}

SoldaContorno VerificarSoldaAnelTubo(const Entradas& e) {
  // The ring of diameter d: Lp = π·d, Sw = π·d²·a/4.
  const double d = e.d;
  return SoldaDeContorno(e, e.bwf, static_cast<float>(checks::kPi * d), static_cast<float>(checks::kPi * d * d / 4.0));
}

}  // namespace pelvarn::base_fixed
