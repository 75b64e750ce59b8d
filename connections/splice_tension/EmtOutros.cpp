#include "connections/splice_tension/EmtOutros.h"

#include <algorithm>
#include <iterator>

#include "app/checks/Parafusos.h"

namespace pelvarn::splice_tension::outros {

namespace {

constexpr double kUmSobre165 = 1.0 / 1.65;
constexpr float kAreaEfetivaRosca = 0.75f;

namespace secao {
constexpr int U = 0, UU = 1, UUInvertido = 2, L = 3, L2 = 4, LL = 5, Cruz = 6, CART = 7, UENR = 8, CA = 9, BOX = 11,
              TUBO = 12, ULAM = 20;
}

constexpr int kSecoes[] = {secao::U,   secao::UU,   secao::UUInvertido, secao::L,    secao::L2,
                           secao::LL,  secao::Cruz, secao::CART,        secao::UENR, secao::CA,
                           secao::BOX, secao::TUBO, secao::ULAM};

// The third bolt layout of "][" puts the bolts across the web: its lever arm is (Bc − s)/2.
constexpr int kItemTerceiroLayout = 2;

bool Igual(float n, int valor) { return n == static_cast<float>(valor); }

}  // namespace

bool SecaoDaSequencia(int s) { return std::find(std::begin(kSecoes), std::end(kSecoes), s) != std::end(kSecoes); }

TracaoPerfil VerificarPerfil(const Entradas& e) {
  return VerificarPerfilSoldado(e.NSd, e.AreaPerfil, e.fyPerfil, e.fuPerfil);
}

EntradaAlavanca EntradaDaChapa(const Entradas& e) {
  EntradaAlavanca c = ChapaDasEntradas(e);
  const float n = e.nParafusos;
  const float HcMenos2a = e.Hc - 2.0f * e.a;
  const float BcMenos2b = e.Bc - 2.0f * e.b;
  switch (e.secao) {
    case secao::L:
      c.W1 = Igual(n, 1) ? e.Hc / 2.0f : HcMenos2a;
      c.W2 = Igual(n, 1) ? e.Bc / 2.0f : BcMenos2b;
      break;
    case secao::L2:
      c.W1 = Igual(n, 2) ? 2.0f * (e.a + e.tw) + e.Bc : e.s;
      c.W2 = Igual(n, 2) ? e.Bc / 2.0f : BcMenos2b;
      break;
    case secao::LL:
      c.W1 = e.s;
      c.W2 = Igual(n, 2) ? e.Bc / 2.0f : BcMenos2b;
      break;
    case secao::Cruz:
      c.W1 = HcMenos2a;
      c.W2 = Igual(n, 2) ? e.Bc / 2.0f : BcMenos2b;
      break;
    case secao::UUInvertido:
      c.W1 = 2.0f * e.a + e.Bp;
      c.W2 = e.Bc / 2.0f;
      break;
    default:
      c.W1 = e.Sh;
      c.W2 = e.Sv;
      break;
  }
  // The lever arm: half the plate where two bolts (one on a single angle) stand on its axis.
  const bool meiaChapaDois = e.secao == secao::U || e.secao == secao::UUInvertido || e.secao == secao::L2 ||
                             e.secao == secao::LL || e.secao == secao::Cruz || e.secao == secao::CART;
  if ((meiaChapaDois && Igual(n, 2)) || (e.secao == secao::L && Igual(n, 1))) {
    c.bLinha = e.Bc / 2.0f;
  } else if (e.secao == secao::UUInvertido && e.itemLayout == kItemTerceiroLayout) {
    c.bLinha = e.Bc / 2.0f - e.s / 2.0f;
  } else {
    c.bLinha = e.b - e.dParafuso / 2.0f;
  }
  return c;
}

float ComprimentoSolda(const Entradas& e) {
  float Lw = 0.0f;
  switch (e.secao) {
    case secao::U:
    case secao::ULAM:
      Lw = (2.0f * e.bf + e.d + e.tw) * 2.0f;
      break;
    case secao::UU:
    case secao::UUInvertido:
      Lw = (2.0f * e.bf + e.d) * 2.0f;
      break;
    case secao::L:
      Lw = 2.0f * e.d;
      break;
    case secao::L2:
    case secao::LL:
    case secao::Cruz:
      Lw = 4.0f * e.d;
      break;
    case secao::CART:
      Lw = 2.0f * e.tf + 2.0f * e.d + e.bf;
      break;
    case secao::UENR:
      Lw = 2.0f * e.bf + e.d + 2.0f * e.tf;
      break;
    case secao::CA:
      Lw = (2.0f * e.bf + e.d + 2.0f * e.tf) * 2.0f;
      break;
    case secao::BOX:
      Lw = (e.d + e.bf) * 2.0f;
      break;
    case secao::TUBO:
      Lw = static_cast<float>(2.0 * checks::kPi * e.d * 0.5);
      break;
    default:
      break;
  }
  const bool nervurasSoldadas = e.secao == secao::U || e.secao == secao::CART || e.secao == secao::UENR;
  if (e.nervuras && nervurasSoldadas) Lw = Lw + 2.0f * (e.bn - e.R);
  return Lw;
}

TracaoParafusos VerificarParafusos(const Entradas& e, float Q) {
  TracaoParafusos p;
  p.Fp = e.NSd / e.nParafusos + Q;
  p.Ap = checks::AreaParafuso(e.dParafuso);
  p.gama = checks::GamaParafuso(e.fuParafuso, kFatorParafuso);
  p.FtRd = kAreaEfetivaRosca * p.Ap * e.fuParafuso / p.gama;
  p.v = checks::Comparar(p.Fp, p.FtRd);
  return p;
}

SoldaPerfil VerificarSolda(const Entradas& e, float Lw) {
  SoldaPerfil s;
  s.Lw = Lw;
  s.FwRd1 = static_cast<float>(Lw * e.tw * e.fuPerfil * kUmSobre165);
  s.v1 = checks::Comparar(e.NSd, s.FwRd1);
  // NBR 8800:2008, 6.2.2.1 and 6.2.5, Tabela 8: the throat is 0.7 of the leg, the leg no more than
  // the thinner part it joins.
  const float dw = std::min({e.bw, e.tw, e.tc});
  s.filete = VerificarSoldaTabela8(e.NSd, Lw, e.bw, dw, e.fw, {e.tw, e.fyPerfil}, {e.tc, e.fyChapa});
  return s;
}

}  // namespace pelvarn::splice_tension::outros
