#include "connections/splice_tension/EmtLaminados.h"

#include <algorithm>

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/Parafusos.h"

namespace pelvarn::splice_tension::laminados {

namespace {

using checks::kUmSobre110;
using checks::kUmSobre135;

constexpr float kFolgaFuro = 0.15f;          // cm
constexpr double kUmSobre533 = 1.0 / 5.33;   // plate moment L·tc²·fy / 5.33
constexpr float kEspessuraAlavanca = 2.31f;  // tchmin = 2.31·√(P·b' / (L·fy))
constexpr float kAreaEfetivaRosca = 0.75f;

struct SecaoFamilia {
  int secao;
  Familia familia;
};
constexpr SecaoFamilia kSecoes[] = {
    {13, Familia::CantoneiraSimples},
    {14, Familia::DuasCantoneiras2L},
    {15, Familia::DuasCantoneirasLL},
    {16, Familia::CantoneirasCruz},
    {21, Familia::SecaoI},
    {23, Familia::SecaoI},
    {24, Familia::SecaoI},
    {25, Familia::SecaoI},
    {26, Familia::SecaoI},
};

// The two spacing candidates of a bolt by family and bolt count.
void Candidatos(const Entradas& e, float& W1, float& W2) {
  const int n = static_cast<int>(e.nParafusos);
  const float HcMenos2a = e.Hc - 2.0f * e.a;
  const float BcMenos2b = e.Bc - 2.0f * e.b;
  switch (e.familia) {
    case Familia::CantoneiraSimples:
      if (n == 1) {
        W1 = e.Hc / 2.0f, W2 = e.Bc / 2.0f;
      } else {
        W1 = HcMenos2a, W2 = BcMenos2b;
      }
      return;
    case Familia::DuasCantoneiras2L:
    case Familia::DuasCantoneirasLL:
      if (n == 2) {
        W1 = e.familia == Familia::DuasCantoneiras2L ? 2.0f * (e.a + e.tw) + e.Bc : e.s;
        W2 = e.Bc / 2.0f;
      } else if (n == 4) {
        W1 = HcMenos2a, W2 = e.Sv;
      } else {
        W1 = e.s, W2 = BcMenos2b;
      }
      return;
    case Familia::CantoneirasCruz:
      W1 = HcMenos2a;
      W2 = n == 2 ? e.Bc / 2.0f : HcMenos2a;
      return;
    case Familia::SecaoI:
      W1 = e.Sh, W2 = e.Sv;
      return;
  }
}

// Lever arm of the bolt force: half the plate for a single angle with one bolt or a pair with
// two, else from the bolt's edge to the plate edge.
float BracoAlavanca(const Entradas& e) {
  const int n = static_cast<int>(e.nParafusos);
  const bool meiaChapa = (e.familia == Familia::CantoneiraSimples && n == 1) ||
                         (e.familia != Familia::CantoneiraSimples && e.familia != Familia::SecaoI && n == 2);
  return meiaChapa ? e.Bc / 2.0f : e.b - e.dParafuso / 2.0f;
}

}  // namespace

bool FamiliaDaSecao(int secao, Familia& familia) {
  for (const SecaoFamilia& s : kSecoes) {
    if (s.secao == secao) {
      familia = s.familia;
      return true;
    }
  }
  return false;
}

TracaoPerfil VerificarPerfil(const Entradas& e) {
  return VerificarPerfilSoldado(e.NSd, e.AreaPerfil, e.fyPerfil, e.fuPerfil);
}

EntradaAlavanca EntradaDaChapa(const Entradas& e) {
  EntradaAlavanca c = ChapaDasEntradas(e);
  Candidatos(e, c.W1, c.W2);
  c.bLinha = BracoAlavanca(e);
  return c;
}

EspessuraChapa AvaliarEspessuraChapa(const Entradas& e) {
  return splice_tension::AvaliarEspessuraChapa(EntradaDaChapa(e));
}

TracaoParafusos VerificarParafusos(const Entradas& e, float Q) {
  TracaoParafusos p;
  p.Fb = e.NSd / e.nParafusos + Q;
  p.Ab = checks::AreaParafuso(e.dParafuso);
  p.Abe = kAreaEfetivaRosca * p.Ab;
  p.FtRd = p.Abe * e.fuParafuso * kUmSobre135;
  p.v = checks::Comparar(p.Fb, p.FtRd);
  return p;
}

float ComprimentoSolda(const Entradas& e) {
  switch (e.familia) {
    case Familia::CantoneiraSimples:
      return 4.0f * e.d;
    case Familia::DuasCantoneiras2L:
    case Familia::DuasCantoneirasLL:
    case Familia::CantoneirasCruz:
      return 8.0f * e.d;
    case Familia::SecaoI:
      // NBR 8800:2008, 6.2.2.2, a fillet's effective length is its whole length: around each flange
      // (bf outside, bf − tw inside), and along the web between the flanges, on its clear height
      // d − 2·tf, on both faces.
      return 2.0f * checks::nbr8800::ComprimentoFiletesMesa(e.bf, e.tw) + 2.0f * (e.d - 2.0f * e.tf);
  }
  return 0.0f;
}

SoldaPerfil VerificarSolda(const Entradas& e) {
  return VerificarSoldaTabela8(e.NSd, ComprimentoSolda(e), e.bw, e.bw, e.fw, {e.tw, e.fyPerfil}, {e.tc, e.fyChapa});
}

TracaoChapa VerificarChapa(const Entradas& e) {
  TracaoChapa c;
  c.Ac = e.tc * (e.Hc >= e.Bc ? e.Bc : e.Hc);
  c.NtRd = c.Ac * e.fyChapa * kUmSobre110;
  c.v = checks::Comparar(e.NSd, c.NtRd);
  return c;
}

}  // namespace pelvarn::splice_tension::laminados
