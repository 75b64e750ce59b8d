#include "connections/base_rigid/Brig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/checks/Ancoragem.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/PlacaChumbador.h"
#include "app/checks/SoldaPilar.h"
#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::base_rigid {

namespace calc = sys::calc;

bool ColunaComposta(int codigoSecao) { return SecaoEntre(codigoSecao, {"[]", "LL", "CA", "BOX", "LLLM"}); }

bool ColunaI(int codigoSecao) { return SecaoEntre(codigoSecao, {"ILAM", "W", "HP", "PS", "CS", "VS"}); }

bool ColunaI(int codigoSecao, Construcao construcao) {
  return ColunaI(codigoSecao) || (construcao == Construcao::BibliotecaHost && SecaoEntre(codigoSecao, {"TEE", "TW", "TS"}));
}

// ----- Load evaluation --------------------------------------------------------------------------

ColunaCalculo DimensoesDaColuna(const Entradas& e) {
  const DimensoesColuna& d = e.coluna;
  ColunaCalculo c;
  if (!ColunaComposta(e.secao)) {
    c.dc = d.d, c.bc = d.bf, c.tf = d.tf, c.tw = d.tw, c.tz = d.tf;
    return c;
  }
  c.dc = d.d;
  c.t = d.tw;
  c.tz = d.tw;
  if (e.secao == secao::DuplaU()) {
    c.bc = d.d;
  } else if (e.secao == secao::DuplaL() || e.secao == secao::DuplaLLM()) {
    c.bc = d.B;
  } else if (e.secao == secao::Box()) {
    c.bc = d.bf;
  } else if (e.secao == secao::Caixa()) {
    c.tz = d.tf;
    if (e.p1) {
      c.dc = 2.0f * d.bf;
      c.bc = d.d;
    } else {
      c.bc = 2.0f * d.bf;
    }
  }
  return c;
}

Caso EscolherCaso(bool composta, bool tracao, double alfa, double Z) {
  if (composta) {
    if (tracao) return Z > 0.0 ? Caso::C3 : Caso::C4;
    return alfa > kAlfaLimite ? Caso::C1 : Caso::C2;
  }
  if (tracao) return Z > 0.0 ? Caso::C6 : Caso::C5;
  return alfa > kAlfaLimite ? Caso::C8 : Caso::C7;
}

std::optional<LinhaNeutra> PosicaoLinhaNeutra(bool tracao, float alfa, float n, float phi, int nch, float B, float da) {
  LinhaNeutra ln;
  ln.As = static_cast<float>(checks::AreaChumbador(phi) * static_cast<double>(nch / 2));
  ln.rho = static_cast<float>(ln.As / (static_cast<double>(B) * da));
  // K³ + b2·K² + b1·K + b0: equilibrium and strain compatibility of the plate on the concrete
  // with the anchors in tension.
  const double umMaisOuMenosAlfa = tracao ? 1.0 - alfa : 1.0 + alfa;
  const auto b2 = static_cast<float>(tracao ? -3.0 * alfa : 3.0 * alfa);
  const auto b1 = static_cast<float>(6.0 * n * ln.rho * umMaisOuMenosAlfa);
  const auto b0 = static_cast<float>(-6.0 * n * ln.rho * umMaisOuMenosAlfa);
  float K = 0.0f;
  if (!RaizNoIntervalo(1.0f, b2, b1, b0, K)) return std::nullopt;
  ln.K = K;
  ln.x = K * da;
  return ln;
}

bool TemChumbadoresTracionados(Caso caso) { return caso != Caso::C2 && caso != Caso::C7; }

std::optional<CorteChumbadores> VerificarCorteChumbadoresPlacaComprimida(const Entradas& e, Caso caso) {
  if (TemChumbadoresTracionados(caso)) return std::nullopt;
  CorteChumbadores c;
  c.Vo = e.Vsd / static_cast<float>(e.nch);
  // NBR 8800:2008, 6.3.3.2: 0.252·Ach·fu, below 0.4·Ach·fu/1.35
  c.Vrd = checks::ResistenciaCorteChumbadorComprimido(checks::AreaChumbador(e.phi), e.fuch);
  c.passa = !(c.Vrd < c.Vo);
  c.razao = c.Vo / c.Vrd;
  return c;
}

namespace {

bool LinhaNeutraNoCaso(Caso caso) {
  return caso == Caso::C1 || caso == Caso::C3 || caso == Caso::C6 || caso == Caso::C8;
}

}  // namespace

Avaliacao AvaliarSolicitacao(const Entradas& e, const MarcarProgresso& progresso) {
  auto marcar = [&](int codigo) {
    if (progresso && !ColunaComposta(e.secao)) progresso(codigo);
  };
  Avaliacao av;
  marcar(101);
  const bool composta = ColunaComposta(e.secao);
  const bool perfilI = ColunaI(e.secao);
  av.coluna = DimensoesDaColuna(e);
  const ColunaCalculo& col = av.coluna;
  av.e = e.Msd / e.Nsd;

  if (composta) {
    const auto fckKN = static_cast<float>(ConverterUnidade("kgf", "cm2", "kN", "cm2", e.fck));
    av.Ec = static_cast<float>(1560.0 * calc::sqrt(static_cast<double>(fckKN)));
    av.n = kEsCompostaKN / av.Ec;
    av.da = e.H - e.a;
  } else {
    marcar(102);
    av.Ec = static_cast<float>(1560.0 * calc::sqrt(0.01 * e.fck));
    av.n = static_cast<float>(double(e.E) / (100.0 * av.Ec));
    marcar(103);
    av.da = e.naoEstendida && perfilI ? e.H - (e.a + col.tf + kFolgaChumbadorMesa) : e.H - e.a;
  }

  if (e.tracao) {
    av.alfa = static_cast<float>((static_cast<double>(av.e) + e.H / 2.0) / av.da);
    av.Z = static_cast<float>(static_cast<double>(av.e) - e.H / 2.0 + e.b);
  } else {
    av.alfa = static_cast<float>((static_cast<double>(av.e) - e.H / 2.0) / av.da);
    if (!composta && av.alfa == 1.0f) av.alfa = kAlfaUm;
  }
  av.caso = EscolherCaso(composta, e.tracao, av.alfa, av.Z);

  if (av.caso == Caso::C5 || av.caso == Caso::C7) {
    for (int codigo : {129, 202, 203, 204}) marcar(codigo);
  }
  if (LinhaNeutraNoCaso(av.caso)) {
    marcar(104);
    av.linhaNeutra = PosicaoLinhaNeutra(e.tracao, av.alfa, av.n, e.phi, e.nch, e.B, av.da);
    if (!av.linhaNeutra) {
      av.semRaiz = true;
      return av;
    }
  }

  // Pressures under the plate and the anchor forces.
  if (av.caso == Caso::C6 || av.caso == Caso::C8) marcar(105);
  const double A = static_cast<double>(e.B) * e.H;
  const double W = static_cast<double>(e.B) * e.H * e.H / 6.0;
  const bool comPressaoNaParede = composta ? av.caso != Caso::C4 : perfilI && !e.naoEstendida;
  if (comPressaoNaParede) av.zw = e.a + e.b + col.tz / 2.0f;
  const double alfa = av.alfa;
  switch (av.caso) {
    case Caso::C1:
    case Caso::C8:
    case Caso::C3:
    case Caso::C6: {
      const LinhaNeutra& ln = *av.linhaNeutra;
      const double K = ln.K;
      const double sinal = e.tracao ? -1.0 : 1.0;  // α + 1 in compression, α − 1 in tension
      av.sigmaC = static_cast<float>(6.0 * e.Nsd * (alfa + sinal) / (K * av.da * e.B * (3.0 - K)));
      if (comPressaoNaParede) av.sigmaW = static_cast<float>((1.0 - av.zw / ln.x) * av.sigmaC);
      av.T = static_cast<float>(e.Nsd * (3.0 * alfa + sinal * K) / (3.0 - K));
      break;
    }
    case Caso::C2:
    case Caso::C7:
    case Caso::C5:
    case Caso::C4:
      av.sigmaC = static_cast<float>(e.Nsd / A + e.Msd / W);
      if (comPressaoNaParede) av.sigmaW = static_cast<float>((1.0 - 2.0 * av.zw / e.H) * e.Msd / W + e.Nsd / A);
      if (av.caso == Caso::C4 || av.caso == Caso::C5)
        av.T = static_cast<float>(e.Msd / (e.H - 2.0 * e.a) + e.Nsd / 2.0);
      break;
  }
  if (av.caso == Caso::C7) marcar(20501);
  if (av.caso == Caso::C5) marcar(20502);
  if (av.caso == Caso::C6 || av.caso == Caso::C8) marcar(10601);
  if (TemChumbadoresTracionados(av.caso)) {
    av.Vo = e.Vsd / static_cast<float>(e.nch);
    av.Ach = checks::AreaChumbador(e.phi);
    av.To = av.T / static_cast<float>(e.nch / 2);
  }
  return av;
}

// ----- Largest concrete pressure -------------------------------------------------------------

std::optional<PressaoMaxima> VerificarPressaoMaxima(const Avaliacao& av, float sigmaCRd) {
  if (av.caso == Caso::C4 || av.caso == Caso::C5) return std::nullopt;
  PressaoMaxima p;
  p.sigmaC = av.sigmaC;
  p.sigmaCRd = sigmaCRd;
  p.passa = !(p.sigmaC > sigmaCRd);
  p.razao = p.sigmaC / sigmaCRd;
  return p;
}

// ----- Plate coefficients by sector ------------------------------------------------------------

float Coeficiente(Regra regra, float r) {
  const Logistica& l = *std::find_if(kRegrasLogisticas.begin(), kRegrasLogisticas.end(),
                                     [regra](const Logistica& x) { return x.regra == regra; });
  return static_cast<float>(l.A / (1.0 + l.C * calc::exp(-l.k * r)));
}

float CoeficienteSetor2Longa(float r) {
  return static_cast<float>(kSetor2LongaA / (1.0 - kSetor2LongaC * calc::exp(-kSetor2LongaK * r)));
}

CoeficienteSetor CoeficienteSetor1(float r) {
  CoeficienteSetor c;
  c.longa = r > 1.0f;
  c.beta = Coeficiente(c.longa ? Regra::Setor1Longa : Regra::Setor1Curta, r);
  return c;
}

CoeficienteSetor CoeficienteSetor2(float r, bool longaEmUm) {
  CoeficienteSetor c;
  c.longa = longaEmUm ? !(r < 1.0f) : r > 1.0f;
  c.beta = c.longa ? CoeficienteSetor2Longa(r) : Coeficiente(Regra::Setor2Curta, r);
  return c;
}

CoeficienteSetor CoeficienteSetor3(float r, bool dupla) {
  CoeficienteSetor c;
  c.longa = r > 1.0f;
  if (!dupla) {
    c.beta = Coeficiente(c.longa ? Regra::Setor3SimplesLonga : Regra::Setor3SimplesCurta, r);
    return c;
  }
  c.betaA = Coeficiente(c.longa ? Regra::Setor3DuplaLongaA : Regra::Setor3DuplaCurtaA, r);
  c.betaB = Coeficiente(c.longa ? Regra::Setor3DuplaLongaB : Regra::Setor3DuplaCurtaB, r);
  c.beta = std::max(c.betaA, c.betaB);
  return c;
}

CoeficienteSetor CoeficienteSetor4(float r) {
  CoeficienteSetor c;
  c.longa = r > 1.0f;
  c.beta = Coeficiente(c.longa ? Regra::Setor4Longa : Regra::Setor4Curta, r);
  return c;
}

// ----- Base plate -------------------------------------------------------------------------------

namespace {

float MomentoSetor(float beta, float sigma, float vao) {
  return static_cast<float>(static_cast<double>(beta) * sigma * vao * vao);
}

float MenorDe(std::initializer_list<double> valores) { return static_cast<float>(std::min(valores)); }

Setor SetorDe(float vao, float r, CoeficienteSetor coef, float sigma) {
  return Setor{vao, r, coef, MomentoSetor(coef.beta, sigma, vao)};
}

}  // namespace

TracaoNaPlaca TracaoDistanciasAf(float tf, float a, float Af1, float Af2, float phi, float To, float fy) {
  const auto Mp = static_cast<float>((tf / 2.0 + a) * To);
  const double d = a, p = phi;
  return checks::TracaoNaPlacaDe(Mp, MenorDe({2.0 * d + p, Af2 + d + p / 2.0, Af1 / 2.0 + Af2, p / 2.0 + d + Af2 / 2.0, Af2}), fy);
}

PlacaBase VerificarPlacaComposta(const Entradas& e, const Avaliacao& av) {
  PlacaBase p;
  const ColunaCalculo& col = av.coluna;
  const Caso caso = av.caso;
  if (caso != Caso::C4) {
    p.setores = true;
    const float ab = e.a + e.b;
    const float a1 = (e.B - col.bc) / 2.0f;
    p.setor[0] = SetorDe(a1, ab / a1, CoeficienteSetor1(ab / a1), av.sigmaC);
    const float r2 = ab / col.bc;
    p.setor[1] = SetorDe(col.bc, r2, CoeficienteSetor2(r2, caso == Caso::C2), av.sigmaC);
    const float livre = col.dc - 2.0f * col.t;
    const float a3 = caso == Caso::C1 ? livre : col.dc;
    const float r3 = caso == Caso::C3 ? (col.bc - col.t) / col.dc : (col.bc - col.t) / (2.0f * livre);
    const float x = av.linhaNeutra ? av.linhaNeutra->x : 0.0f;
    p.duplaSetor3 = caso == Caso::C2 || (caso == Caso::C1 ? x > e.H / 2.0f : x > e.H);
    p.setor[2] = SetorDe(a3, r3, CoeficienteSetor3(r3, p.duplaSetor3), av.sigmaW);
    p.Mo = std::max({p.setor[0].M, p.setor[1].M, p.setor[2].M});
    p.t1 = EspessuraPorMomento(p.Mo, e.fyp);
  }
  if (caso != Caso::C2) p.tracao = TracaoDistanciasB(col.t, e.b, e.c, e.s, e.phi, av.To, e.fyp);
  p.treq = caso == Caso::C2 ? p.t1 : caso == Caso::C4 ? p.tracao->t2 : std::max(p.t1, p.tracao->t2);
  p.passa = !(e.tp < p.treq);
  return p;
}

namespace {

// The progress codes of the plate item of the I-shaped group, as its stages begin: sectors 2, 3
// and 4, the moment Mo of the sector form, t1 of the short form and the tension moment Mp
// (0: the case writes none there). Case 5 writes its codes before the item.
struct CodigosDaPlaca {
  int setor2, setor3, setor4, Mo, t1, Mp;
};
constexpr CodigosDaPlaca kCodigosCasos6e8 = {10702, 10703, 10704, 10705, 10705, 10706};
constexpr CodigosDaPlaca kCodigosCaso7 = {20502, 20503, 20504, 20505, 10705, 0};
constexpr CodigosDaPlaca kSemCodigos = {0, 0, 0, 0, 0, 0};

const CodigosDaPlaca& CodigosDaPlacaDoCaso(Caso caso) {
  if (caso == Caso::C6 || caso == Caso::C8) return kCodigosCasos6e8;
  return caso == Caso::C7 ? kCodigosCaso7 : kSemCodigos;
}

}  // namespace

PlacaBase VerificarPlacaPerfilI(const Entradas& e, const Avaliacao& av, const MarcarProgresso& progresso) {
  PlacaBase p;
  const ColunaCalculo& col = av.coluna;
  const Caso caso = av.caso;
  const bool perfilI = ColunaI(e.secao, e.construcao);
  const CodigosDaPlaca& codigos = CodigosDaPlacaDoCaso(caso);
  auto marcar = [&](int codigo) {
    if (progresso && codigo != 0) progresso(codigo);
  };
  if (caso != Caso::C5) {
    p.setores = perfilI && !e.naoEstendida;
    if (p.setores) {
      const float ab = e.a + e.b;
      const float a1 = (e.B - col.bc) / 2.0f;
      p.setor[0] = SetorDe(a1, ab / a1, CoeficienteSetor1(ab / a1), av.sigmaC);
      marcar(codigos.setor2);
      const float r2 = ab / col.bc;
      p.setor[1] = SetorDe(col.bc, r2, CoeficienteSetor2(r2, false), av.sigmaC);
      marcar(codigos.setor3);
      p.hw = col.dc - 2.0f * col.tf;
      const float r3 = (col.bc - col.tw) / (2.0f * p.hw);
      const float x = av.linhaNeutra ? av.linhaNeutra->x : 0.0f;
      p.duplaSetor3 = caso == Caso::C7 || x > e.H;
      const float sigmaW = caso == Caso::C8 ? std::fabs(av.sigmaW) : av.sigmaW;
      p.setor[2] = SetorDe(p.hw, r3, CoeficienteSetor3(r3, p.duplaSetor3), sigmaW);
      marcar(codigos.setor4);
      p.setor[3] = SetorDe(p.hw, r3, CoeficienteSetor4(r3), sigmaW);
      marcar(codigos.Mo);
      p.Mo = std::max({p.setor[0].M, p.setor[1].M, p.setor[2].M, p.setor[3].M});
      p.t1 = EspessuraPorMomento(p.Mo, e.fyp);
    } else {
      marcar(codigos.t1);
      // The panel between the flanges, supported on three sides.
      constexpr float kRazaoLonga = 2.0f;
      p.rw = static_cast<float>(2.0 * (col.dc - 2.0 * col.tf) / (static_cast<double>(col.bc) - col.tw));
      p.betaW = p.rw > kRazaoLonga ? 0.5f : static_cast<float>(0.189 * p.rw + 0.119);
      p.t1 = static_cast<float>((col.bc - static_cast<double>(col.tw)) / 2.0 *
                                calc::sqrt(static_cast<double>(p.betaW) * av.sigmaC / (0.75 * e.fyp)));
    }
  }
  if (caso != Caso::C7) {
    marcar(codigos.Mp);
    const bool distanciasAf = caso == Caso::C5 ? e.naoEstendida && perfilI : !p.setores;
    p.tracao = distanciasAf ? TracaoDistanciasAf(col.tf, e.a, e.Af1, e.Af2, e.phi, av.To, e.fyp)
                            : TracaoDistanciasB(col.tf, e.b, e.c, e.s, e.phi, av.To, e.fyp);
  }
  p.treq = caso == Caso::C7 ? p.t1 : caso == Caso::C5 ? p.tracao->t2 : std::max(p.t1, p.tracao->t2);
  p.passa = !(e.tp < p.treq);
  return p;
}

}  // namespace pelvarn::base_rigid

namespace pelvarn::base_rigid {

namespace {

float Comprimento(float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm)); }
float Tensao(float mpa) { return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", mpa)); }

const double kRaiz2 = calc::sqrt(2.0);

}  // namespace

Entradas LerEntradas(const ValoresEntrada& v, const Acos& acos, const Opcoes& o) {
  Entradas e;
  e.fye = Tensao(acos.fyEnrijecedor);
  e.fyp = Tensao(acos.fyPlaca);
  e.fyc = Tensao(acos.fyColuna);
  e.Hc = Comprimento(v.Real(44));
  e.Bc = Comprimento(v.Real(45));
  e.phi = Comprimento(v.Real(16));
  e.phiMm = v.Real(16);
  e.g = Comprimento(v.Real(11));
  e.s = Comprimento(v.Real(12));
  e.c = Comprimento(v.Real(13));
  e.a = Comprimento(v.Real(14));
  e.b = Comprimento(v.Real(15));
  e.tp = Comprimento(v.Real(21));
  e.H = Comprimento(v.Real(20));
  e.B = Comprimento(v.Real(22));
  e.fck = Tensao(v.Real(29));
  const bool host = o.construcao == Construcao::BibliotecaHost;
  if (!host || o.afHabilitadas) {
    e.Af1 = Comprimento(v.Real(52));
    e.Af2 = Comprimento(v.Real(53));
  }
  e.Msd = static_cast<float>(
      ConverterUnidade(o.unidadeForca, "." + std::string(o.unidadeComprimento), "kgf", ".cm", v.Real(10)));
  e.Vsd = static_cast<float>(ConverterUnidade(o.unidadeForca, "", "kgf", "", v.Real(8)));
  e.Nsd = static_cast<float>(ConverterUnidade(o.unidadeForca, "", "kgf", "", v.Real(7)));
  e.nch = o.nch;
  e.coluna = {Comprimento(v.Real(23)), Comprimento(v.Real(25)), Comprimento(v.Real(24)),
              Comprimento(v.Real(26)), Comprimento(v.Real(18)), Comprimento(v.Real(51))};
  e.fych = Tensao(v.Real(3));
  e.fuch = Tensao(v.Real(4));
  e.Hen = Comprimento(v.Real(27));
  e.ten = Comprimento(v.Real(28));
  e.fw = Tensao(v.Real(5));
  e.bw = Comprimento(v.Real(6));
  e.aw = Comprimento(v.Real(64));
  e.af = Comprimento(v.Real(65));
  if (!host && o.almaHabilitada && !o.mesaHabilitada) e.af = e.aw;
  if (!host && o.mesaHabilitada && !o.almaHabilitada) e.aw = e.af;
  e.lAisc = Comprimento(v.Real(63));
  e.lAiscDigitado = Comprimento(o.lAiscDigitado);
  e.secao = o.secao;
  e.tracao = o.tracao;
  e.naoEstendida = o.naoEstendida;
  e.p1 = o.p1;
  e.construcao = o.construcao;
  return e;
}

// ----- Stiffeners -------------------------------------------------------------------------------

namespace {

bool PressaoLinearAteK(Caso caso) {
  return caso == Caso::C1 || caso == Caso::C3 || caso == Caso::C6 || caso == Caso::C8;
}

bool CasoPerfilI(Caso caso) { return static_cast<int>(caso) >= 5; }

}  // namespace

Enrijecedor VerificarEnrijecedor(const Entradas& e, const Avaliacao& av, const MarcarProgresso& progresso) {
  Enrijecedor en;
  const Caso caso = av.caso;
  auto marcar = [&](int codigo) {
    if (progresso && CasoPerfilI(caso)) progresso(codigo);
  };
  marcar(10802);
  const bool perfilI = ColunaI(e.secao);
  en.layout = !CasoPerfilI(caso) || (perfilI && !e.naoEstendida) ? LayoutEnrijecedor::Parede
              : perfilI                                        ? LayoutEnrijecedor::Borda
                                                               : LayoutEnrijecedor::Descarregado;
  en.fd = static_cast<float>(e.fye * checks::kUmSobre110);
  en.fvd = static_cast<float>(0.6 * e.fye * checks::kUmSobre110);
  marcar(10803);
  const double sc = av.sigmaC;
  double fen1 = 0.0;
  if (en.layout == LayoutEnrijecedor::Parede) {
    en.zw = e.a + e.b + av.coluna.tz / 2.0f;
    if (PressaoLinearAteK(caso)) {
      en.sigmaW = static_cast<float>(sc * (1.0 - en.zw / (static_cast<double>(av.linhaNeutra->K) * av.da)));
    } else {
      const double A = static_cast<double>(e.B) * e.H, W = static_cast<double>(e.B) * e.H * e.H / 6.0;
      en.sigmaW = static_cast<float>(e.Nsd / A + (e.Msd / W) * (1.0 - 2.0 * en.zw / e.H));
    }
    // The trapezoid of pressures σc at the edge and σw at zw, on half the plate width.
    en.Rs = static_cast<float>((sc + en.sigmaW) * (en.zw / 2.0) * (e.B / 2.0));
    en.xs = static_cast<float>(en.zw * (2.0 * sc + en.sigmaW) / (3.0 * (sc + en.sigmaW)));
    en.L = en.zw;
    en.Me = static_cast<float>(en.Rs * (static_cast<double>(en.xs) - en.zw / 2.0));
  } else {
    en.L = e.H - av.da;
    if (en.layout == LayoutEnrijecedor::Borda) {
      en.Rs = static_cast<float>(sc * e.a * e.B / 2.0);
      en.xs = 2.0f * e.a / 3.0f;
      en.Me = static_cast<float>(en.Rs * (static_cast<double>(en.xs) - e.a / 2.0));
    }
  }
  // The parallel section of length L and thickness ten: axial and bending stress, the bending
  // on the section modulus ten·L²/6.
  marcar(10804);
  const double L = en.L, ten = e.ten;
  fen1 = en.Rs / (L * ten) + 6.0 * en.Me / (ten * L * L);

  // The sign of a stress as it is compared and as it is written, by case.
  const bool comoModulo = caso == Caso::C6 || caso == Caso::C7 || caso == Caso::C8;
  auto tensao = [&](double valor, float resistencia, bool modulo, bool mostrarModulo) {
    TensaoEnrijecedor t;
    t.valor = static_cast<float>(modulo ? std::fabs(valor) : valor);
    t.mostrado = mostrarModulo ? std::fabs(t.valor) : t.valor;
    t.passa = t.valor < resistencia;
    t.razao = t.valor / resistencia;
    return t;
  };
  const bool parede = en.layout == LayoutEnrijecedor::Parede;
  const bool mostrarModulo = caso != Caso::C5;
  en.fen1 = tensao(fen1, en.fd, parede && (comoModulo || caso == Caso::C5), mostrarModulo);
  if (parede) {
    marcar(1080402);
    en.Mc = en.Rs * en.xs;
    en.Wc = static_cast<float>(ten * e.Hen * e.Hen / 6.0);
    en.fen2 = tensao(en.Mc / en.Wc, en.fd, comoModulo, mostrarModulo);
  }
  marcar(1080403);
  en.fv = tensao(1.5 * en.Rs / (ten * e.Hen), en.fvd, false, mostrarModulo);
  return en;
}

SoldaEnrijecedor VerificarSoldaEnrijecedor(const Entradas& e, const Avaliacao& av, const Enrijecedor& en,
                                           const MarcarProgresso& progresso) {
  const bool casos57 = av.caso == Caso::C5 || av.caso == Caso::C7;
  const bool casos68 = av.caso == Caso::C6 || av.caso == Caso::C8;
  auto marcar = [&](int codigo57, int codigo68) {
    if (progresso && casos57) progresso(codigo57);
    if (progresso && casos68 && codigo68 != 0) progresso(codigo68);
  };
  SoldaEnrijecedor s;
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of the weaker of the stiffener and the column
  const checks::nbr8800::ResistenciaFilete r =
      checks::nbr8800::VerificarFilete(e.bw, 0.0f, e.fw, {{e.ten, e.fye}, {DimensoesSoldaColuna(e, av.caso).tf, e.fyc}});
  s.perna = r.perna;
  s.Rdb = static_cast<float>(0.6 * r.fySolda * kRaiz2 * checks::kUmSobre110);
  s.Rdw = static_cast<float>(0.6 * e.fw * checks::kUmSobre135);
  s.Rd = static_cast<float>(Menor(s.Rdb, s.Rdw));
  marcar(2060201, 0);
  marcar(2060202, 1090202);
  const double garganta = e.bw / kRaiz2;
  s.Aw = static_cast<float>(garganta * 2.0 * e.Hen);
  s.Ww = static_cast<float>(garganta * e.Hen * e.Hen / 3.0);
  marcar(2060203, 1090203);
  s.tau = en.Rs / s.Aw;
  // A plate not extended beyond an I column: the stiffener carries the edge strip, with no moment
  // at the column section.
  const bool semMomento = CasoPerfilI(av.caso) && e.naoEstendida && ColunaI(e.secao);
  s.sigma = semMomento ? 0.0f : en.Mc / s.Ww;
  s.fr = static_cast<float>(calc::sqrt(static_cast<double>(s.tau) * s.tau + static_cast<double>(s.sigma) * s.sigma));
  s.passa = !(s.Rd < s.fr);
  s.razao = s.fr / s.Rd;
  return s;
}

// ----- Column to plate ----------------------------------------------------------------------------

ColunaSolda DimensoesSoldaColuna(const Entradas& e, Caso caso) {
  const DimensoesColuna& d = e.coluna;
  ColunaSolda c{d.d, d.bf, d.tf, d.tw, d.d, 0.0f};
  if (CasoPerfilI(caso)) {
    // The web height of the sector form; the short form determines none and takes the same.
    c.hw = c.dc - 2.0f * c.tf;
    return c;
  }
  if (e.secao == secao::DuplaU()) {
    c.bc = d.d, c.tf = d.tw, c.dl = d.B;
  } else if (e.secao == secao::DuplaL() || e.secao == secao::DuplaLLM()) {
    c.bc = d.B, c.tf = d.tw;
  } else if (e.secao == secao::Caixa()) {
    if (e.p1) {
      c.dc = 2.0f * d.bf, c.bc = d.d;
    } else {
      c.bc = 2.0f * d.bf;
    }
    c.dl = c.dc;
  } else if (e.secao == secao::Box()) {
    c.tf = d.tw;
  }
  // The sector 3 span of the plate: the clear depth in case 1, the full depth in cases 2 and 3;
  // case 4 determines none and takes the clear depth.
  c.hw = caso == Caso::C2 || caso == Caso::C3 ? c.dc : c.dc - 2.0f * d.tw;
  return c;
}

float ComprimentoSoldaMesa(const Entradas& e, const ColunaSolda& c) {
  // NBR 8800:2008, 6.2.2.2: the effective length of a fillet is its whole length. Around an I
  // column's flange the outer fillet runs the flange width and the two inner ones stop at the web:
  // 2·bc − tw. Every other column: 2·bc.
  if (ColunaI(e.secao, e.construcao)) return checks::nbr8800::ComprimentoFiletesMesa(c.bc, c.tw);
  return 2.0f * c.bc;
}

SoldasColuna VerificarSoldasColuna(const Entradas& e, const Avaliacao& av) {
  SoldasColuna s;
  const Caso caso = av.caso;
  const ColunaSolda c = DimensoesSoldaColuna(e, caso);
  // Every column, a tee in case 7 too, takes N and M at its flange welds and V at its web welds
  // (NBR 8800:2008, 6.2.5, Tabela 8); a tee checked as one group in shear left N and M out.
  SoldaMesas& m = s.mesas;
  m.Lf = ComprimentoSoldaMesa(e, c);
  const bool gargantaDaAlma = caso == Caso::C3 && (e.secao == secao::DuplaU() || e.secao == secao::Box());
  m.thf = static_cast<float>((gargantaDaAlma ? e.aw : e.af) / kRaiz2);
  m.Af = m.Lf * m.thf;
  const double braco = static_cast<double>(c.dl) - c.tf;
  m.F1 = static_cast<float>(std::fabs(e.Msd / braco + 0.5 * e.Nsd));
  m.F2 = static_cast<float>(std::fabs(e.Msd / braco - 0.5 * e.Nsd));
  m.F = static_cast<float>(Maior(m.F1, m.F2));
  m.fsm = m.F / m.Af;
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of the weaker of the column and the plate
  const float fyBase = checks::nbr8800::FyMetalBase({{c.tf, e.fyc}, {e.tp, e.fyp}});
  m.fRd1 = static_cast<float>(0.6 * fyBase * kRaiz2 * checks::kUmSobre110);
  m.fRd2 = static_cast<float>(0.6 * e.fw * checks::kUmSobre135);
  m.fRd = static_cast<float>(Menor(m.fRd1, m.fRd2));
  m.passa = !(m.fRd < m.fsm);
  m.razao = m.fsm / m.fRd;

  SoldaAlma& a = s.alma;
  a.thw = static_cast<float>(2.0 * e.aw / kRaiz2);
  const double dc = c.dc, bc = c.bc;
  if (caso == Caso::C7) {
    a.Aw = static_cast<float>((dc - 2.0 * c.tf) * c.tw);
  } else if (CasoPerfilI(caso)) {
    a.Aw = checks::AreaSoldaPerfilI(c.dc, c.bc, c.tf, c.tw, e.aw, e.af);
  } else {
    if (e.secao == secao::Caixa() || e.secao == secao::DuplaU()) {
      a.Aw = static_cast<float>((bc * 2.0 + dc) * 2.0 * e.aw / kRaiz2);
    } else if (e.secao == secao::Box()) {
      a.Aw = static_cast<float>((dc + bc) * 2.0 * e.aw / kRaiz2);
    } else {  // "LL", "LLLM"
      a.Aw = static_cast<float>(4.0 * dc * e.aw / kRaiz2);
    }
  }
  a.fv = e.Vsd / a.Aw;
  const double mesa = bc * c.tf;
  a.sigmaF = static_cast<float>(std::max(m.F2 / mesa, m.F1 / mesa));
  a.sigmaW = static_cast<float>(a.sigmaF * c.hw / (dc - c.tf));
  a.fn = static_cast<float>(static_cast<double>(a.sigmaW) * c.tw / a.thw);
  a.ft = static_cast<float>(static_cast<double>(a.fv) * c.tw / a.thw);
  a.fr = static_cast<float>(calc::sqrt(static_cast<double>(a.fn) * a.fn + static_cast<double>(a.ft) * a.ft));
  a.passa = !(m.fRd < a.fr);
  a.razao = a.fr / m.fRd;
  s.pernas = checks::VerificarPernasSoldaPilar(true, gargantaDaAlma ? e.aw : e.af, c.tf, e.aw, c.tw, e.tp);
  return s;
}

}  // namespace pelvarn::base_rigid
