// The fixed column base (form fbeng): a column welded to a base plate held by 4 to 10 anchor
// bolts. The plate is a rectangle, or a disc of diameter H under a tube column on the circular
// option ("Opções de base"); the anchors stand in two rows along y at the plate's ends, in two
// rows along x when they are internal ("Chumbadores internos"), or on a circle under a disc.
// Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vcl/Controls.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCelulaDaAncoragemNbr = 33, kCelulaDoDiametro = 18;
constexpr int kChapaRetangular = 0, kChapaCircular = 5;
// The anchors internal to the column stand in rows along x of at most this many; a larger half
// count puts its last pair beside the first row, s further in.
constexpr int kChumbadoresInternosPorFila = 3;
// The sheet's least sizes: the anchor detail and the side elevation at least this far from the
// front elevation, the plan at least this far below.
constexpr double kMenorAfastamento = 1300.0, kMenorDescida = 800.0;
constexpr double kFatorDoAfastamento = 4.0;  // x H
constexpr double kFatorDaDescida = 2.0;      // x H, plus L
constexpr double kFatorDaAlturaDoPilar = 1.5;
constexpr int kCelulaDaSoldaDasMesas = 6, kCelulaDaSoldaDaAlma = 28;  // the fillet legs bwf, bww

}  // namespace

CZuzVuzarodmento::SoldasDaBase CZuzVuzarodmento::SoldasDaBaseEngastada() const {
  const double bwf = Valor(kCelulaDaSoldaDasMesas), bww = Valor(kCelulaDaSoldaDaAlma);
  switch (Perfil->Tipo) {
    case kBOX: return {.mesa = bww};                // the fillets all round the box, bww
    case kTUBO: return {.mesa = bwf};               // the fillet round the tube, bwf; no web inside
    case kCA: return {.mesa = bwf, .alma = bwf};    // two channels: their webs take bwf too
    default: return {.mesa = bwf, .alma = bww};
  }
}

bool CZuzVuzarodmento::BaseCircular() const {
  if (Edicao2008) return false;
  const bool opcoesDeBase = ControleVisual("Panel8").Visible();
  return BotaoMarcado("RadioButton3") && opcoesDeBase;
}

void CZuzVuzarodmento::VuzarodBaseEngastada() {
  TipoDetalhe = 1;
  PreenchePilarDaBase("lbl_perfil1", Valor(10), Valor(12), Valor(13), Valor(11));
  const bool circular = BaseCircular();

  const double H = Valor(14), B = Valor(15), tp = Valor(16);
  PreencheChapaDaBase(H, B, tp);
  CDChapa& placa = *Chapa;
  placa.Tipo = circular ? kChapaCircular : kChapaRetangular;
  placa.CompletaDimensoes();
  PreencheChumbadorDaBase(kCelulaDaAncoragemNbr, kCelulaDoDiametro);
  const double db = Chumbador->Diametro, L = Chumbador->Ancoragem, dh = db + kFolgaDoFuro;
  const int N = NumeroDeChumbadores();
  const bool internos = Marcado("cbx_ci");
  const double g = Valor(22), s = Valor(23), a = Valor(25), c = Valor(26);

  // Anchor holes.
  int n = N / 2;  // anchors per row
  if (internos) {
    // Two rows along x, c from the long edges, from a off the left edge g apart; beyond three per
    // row the rows keep three and the last pair stands a from the short edges, s above the lower row.
    const bool parNasPontas = n > kChumbadoresInternosPorFila;
    if (parNasPontas) --n;
    for (int i = 0; i < n; ++i) placa.AdicionaFurosEspelhadosY(-H / 2 + a + i * g, -B / 2 + c, dh, 0.0);
    if (parNasPontas) placa.AdicionaFurosEspelhadosX(H / 2 - a, -B / 2 + c + s, dh, 0.0);
  } else if (circular) {
    // N anchors evenly on the circle of radius r = H/2 - a, the first on the x axis.
    const double r = H / 2 - a;
    for (int i = 0; i < N; ++i) {
      const double teta = i * 2 * std::numbers::pi / N;  // rad
      placa.AdicionaFuro(r * std::cos(teta), r * std::sin(teta), dh, 0.0);
    }
  } else {
    // Two rows along y at the plate's ends, a from its edges, from c above the lower edge s apart.
    for (int i = 0; i < n; ++i) placa.AdicionaFurosEspelhadosX(H / 2 - a, -B / 2 + c + i * s, dh, 0.0);
  }

  const double A = std::max({kMenorAfastamento, std::trunc(L), std::trunc(kFatorDoAfastamento * H)});
  const double V = std::max(kMenorDescida, std::trunc(kFatorDaDescida * H + L));
  const double C = kFatorDaAlturaDoPilar * std::max(H, B);
  DesenhaBasePilar(A, V, C, SoldasDaBaseEngastada());
  Salvo = Salva();
}

}  // namespace pelvarn
