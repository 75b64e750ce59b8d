// The rigid column base with stiffeners (form fbrig): a column on a base plate stiffened by two
// plates along x beside the column ("B") and, when the stiffening is extended, two more along y
// ("C"), held by 4 to 10 anchor bolts either at the plate's corners (extended) or between the
// column's flanges beside its web (not extended). Lengths in mm of the form.

#include <algorithm>

#include "app/core/Construcao.h"
#include "platform/vcl/Controls.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/LeitorDoFormulario.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kMargemDasVistas = 200.0;
constexpr int kCelulaDaAncoragemNbr = 36, kCelulaDoDiametro = 16;
constexpr int kEnrijecedorAoLongoDeX = 1, kEnrijecedorAoLongoDeY = 2;
constexpr int kVerticesDoEnrijecedor = 6;
// The fillet legs: bw of the stiffeners, bww of the column's web, bwf of its flanges.
constexpr int kCelulaDaSoldaDosEnrijecedores = 6, kCelulaDaSoldaDaAlma = 64, kCelulaDaSoldaDasMesas = 65;

// A stiffener of the base plate: its outline in its own face view, its place on the plate.
std::unique_ptr<CDChapa> Enrijecedor(const CDChapa& placa, int tipo, double ten,
                                     const std::array<VerticeChapa, kVerticesDoEnrijecedor>& contorno,
                                     double distX, double distY, double distZ) {
  auto e = std::make_unique<CDChapa>();
  e->Aco = placa.Aco;
  e->SetEspessura(ten);
  e->Tipo = tipo;
  e->DefineNumVertices(kVerticesDoEnrijecedor);
  std::copy(contorno.begin(), contorno.end(), e->Vertices.begin());
  e->DistX = distX;
  e->DistY = distY;
  e->DistZ = distZ;
  return e;
}

}  // namespace

CZuzVuzarodmento::SoldasDaBase CZuzVuzarodmento::SoldasDaBaseRigida() const {
  // The 2008 edition's form types one leg, bw, for the column's welds.
  if (Edicao2008) return {.alma = Valor(kCelulaDaSoldaDosEnrijecedores)};
  // The verification reads the web's bww and the flanges' bwf as typed, and a disabled one takes
  // the other's value while the other is enabled (not in the host library, which keeps both).
  SoldasDaBase s{.mesa = Valor(kCelulaDaSoldaDasMesas),
                 .alma = Valor(kCelulaDaSoldaDaAlma),
                 .enrijecedor = Valor(kCelulaDaSoldaDosEnrijecedores)};
  if (ConstrucaoAtual() == Construcao::BibliotecaHost) return s;
  const bool alma = ControleVisual("Edit64").Enabled(), mesas = ControleVisual("Edit65").Enabled();
  if (alma && !mesas) s.mesa = s.alma;
  if (mesas && !alma) s.alma = s.mesa;
  return s;
}

void CZuzVuzarodmento::VuzarodBaseRigida() {
  TipoDetalhe = 2;
  PreenchePilarDaBase("lbl_perfil2", Valor(23), Valor(25), Valor(24), Valor(26), Valor(18), Valor(51));
  const CDPerfil& pilar = *Perfil;
  // The column as the verification places it and the plan draws it: its depth ex along x (the
  // plate's H), its width ey along y (B). The stiffeners stand against it and the anchors beside
  // the web inside its flanges.
  double ex = 0.0, ey = 0.0;
  pilar.PontosExtremos(GetEnabledControlChecked(FormChamador, "rb_p2"), &ex, &ey);

  const double H = Valor(20), B = Valor(22), tp = Valor(21);
  PreencheChapaDaBase(H, B, tp);
  PreencheChumbadorDaBase(kCelulaDaAncoragemNbr, kCelulaDoDiametro);
  const double db = Chumbador->Diametro, L = Chumbador->Ancoragem, dh = db + kFolgaDoFuro;
  const int N = NumeroDeChumbadores();
  const bool naoEstendida = Marcado("cbx_aba"), internos = Marcado("cbx_ci");
  const double g = Valor(11), s = Valor(12), c = Valor(13), a = Valor(14), Af1 = Valor(52);
  const double Hen = Valor(27), ten = Valor(28);

  // Stiffeners: "B" along x at both sides of the column, always; "C" along y only when extended.
  CDChapa& placa = *Chapa;
  const CCvDXF::CvConfig& k = Desenho->config;
  const double e = naoEstendida ? 0.0 : k.xEnrig;
  placa.Filhas.push_back(Enrijecedor(placa, kEnrijecedorAoLongoDeX, ten,
                                     {{{H / 2, tp / 2},
                                       {H / 2, tp / 2 + k.yEnrig},
                                       {ex / 2 + e, tp / 2 + Hen},
                                       {-(ex / 2 + e), tp / 2 + Hen},
                                       {-H / 2, tp / 2 + k.yEnrig},
                                       {-H / 2, tp / 2}}},
                                     0.0, (ey + ten) / 2, tp / 2));
  placa.Filhas.back()->Largura = H;
  placa.Filhas.back()->Altura = Hen;
  if (!naoEstendida) {
    const double y0 = ey / 2 + ten;
    placa.Filhas.push_back(Enrijecedor(placa, kEnrijecedorAoLongoDeY, ten,
                                       {{{-B / 2, tp / 2},
                                         {-B / 2, tp / 2 + k.yEnrig},
                                         {-(y0 + k.xEnrig), tp / 2 + Hen},
                                         {-y0, tp / 2 + Hen},
                                         {-y0, tp / 2 + k.ySolda},
                                         {-y0 - k.xSolda, tp / 2}}},
                                       (ex - ten) / 2, 0.0, tp / 2));
  }

  // Anchor holes.
  if (!naoEstendida) {
    placa.AdicionaFurosEspelhadosXY(H / 2 - a, B / 2 - c, dh, 0.0);
    if (N >= 6) placa.AdicionaFurosEspelhadosX(-H / 2 + a, -B / 2 + c + s, dh, 0.0);
    for (int j = 1; j <= N / 2 - 3; ++j) placa.AdicionaFurosEspelhadosY(-H / 2 + a + j * g, -B / 2 + c, dh, 0.0);
  } else {
    const double yw = pilar.tw / 2 + Af1;                 // the row beside the web
    const double xi = -pilar.d / 2 + pilar.tf + a;        // inside the flange
    placa.AdicionaFurosEspelhadosXY(ex / 2 - pilar.tf - a, yw, dh, 0.0);
    switch (N) {
      case 6: placa.AdicionaFurosEspelhadosY(xi + g, yw, dh, 0.0); break;
      case 8:
        if (internos)
          placa.AdicionaFurosEspelhadosXY(xi + g, yw, dh, 0.0);
        else
          placa.AdicionaFurosEspelhadosXY(xi, yw + s, dh, 0.0);
        break;
      case 10:
        if (internos) {
          placa.AdicionaFurosEspelhadosXY(xi + s, yw, dh, 0.0);
          placa.AdicionaFurosEspelhadosY(xi + s + g, yw, dh, 0.0);
        } else {
          placa.AdicionaFurosEspelhadosXY(xi, yw + s, dh, 0.0);
          placa.AdicionaFurosEspelhadosY(xi + g, yw, dh, 0.0);
        }
        break;
      default: break;
    }
  }

  const double A = 1.5 * L + 3 * H + kMargemDasVistas, V = 1.5 * L + 2 * H, C = 2.5 * std::max(H, B);
  DesenhaBasePilar(A, V, C, SoldasDaBaseRigida());
  Salvo = Salva();
}

}  // namespace pelvarn
