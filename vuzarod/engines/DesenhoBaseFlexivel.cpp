// The pinned column base (form fbflex): a column on a rectangular base plate held by two anchor
// bolts on the plate's axis, c from its edges; the column's welds on the plate; an optional shear
// bar welded under the plate beside the anchors. Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/core/Numeros.h"
#include "vuzarod/drawing/Blocks.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/LeitorDoFormulario.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {
constexpr double kMargemDasVistas = 200.0;  // between the side elevation and the plate piece
constexpr int kCelulaDaAncoragemNbr = 35, kCelulaDoDiametro = 13;
constexpr int kCelulaDaSoldaDaAlma = 64, kCelulaDaSoldaDasMesas = 65;  // the fillet legs bww, bwf
// The shear bar ("Barra de cisalhamento"): its height h, thickness tb and fillet leg bw.
constexpr int kCelulaDaAlturaDaBarra = 22, kCelulaDaEspessuraDaBarra = 24, kCelulaDaSoldaDaBarra = 31;
constexpr const char* kComBarra = "cbx_recorte";

// The shear bar crosses the plate's whole width B, its faces square to x, and resists the shear
// along x: moved along x it takes the same forces, so it stands beside the anchors on the plate's
// axis x = 0 rather than through them. Under the plate each anchor has its hole and its levelling
// nut in the grout: the toe of the bar's fillet on the plate's underside stands at the edge of
// the wider of the two and not inside it, so the near face is max(dh/2, nut) + bw from the
// anchors' axis (dh the hole drilled, nut the half width the nut is drawn across for the anchor's
// diameter db, bw the fillet's leg, 0 without a weld), taken up to the whole millimetre the shop
// sets it out by: the bar's axis at x_b = that + tb/2, on the +x side. FalhaNoDesenho when its far face x_b + tb/2 passes the plate's edge H/2.
double EixoDaBarraDeCisalhamento(double dh, double db, double bw, double tb, double H) {
  const double folgaDoChumbador = std::max(dh / 2, kAnchorNutHalfWidth * db);
  const double xb = std::ceil(folgaDoChumbador + bw) + tb / 2;
  if (xb + tb / 2 > H / 2) {
    const double necessario = 2 * (xb + tb / 2);  // the H that holds the bar, the anchors' axis at its middle
    throw FalhaNoDesenho("A barra de cisalhamento não cabe na chapa de base ao lado dos chumbadores e de suas porcas: H " +
                         TextoMm(static_cast<float>(H)) + ", espaço necessário " +
                         TextoMm(static_cast<float>(necessario)));
  }
  return xb;
}
}  // namespace

CZuzVuzarodmento::SoldasDaBase CZuzVuzarodmento::SoldasDaBaseFlexivel() const {
  SoldasDaBase s;
  // The 2008 edition's form types no leg of the column's welds. Two channels "CA" and a box
  // column: one weld all round, of the web's leg bww.
  if (!Edicao2008 && DaFamilia(Perfil->Tipo, {kCA, kBOX})) {
    s.mesa = Valor(kCelulaDaSoldaDaAlma);
  } else if (!Edicao2008) {
    s.mesa = Valor(kCelulaDaSoldaDasMesas);
    s.alma = Valor(kCelulaDaSoldaDaAlma);
  }
  // The shear bar's two fillets, of its leg bw, as its verification sizes them.
  if (GetControlChecked(FormChamador, kComBarra)) s.barra = Valor(kCelulaDaSoldaDaBarra);
  return s;
}

void CZuzVuzarodmento::VuzarodBaseFlexivel() {
  TipoDetalhe = 0;
  PreenchePilarDaBase("lbl_perfil1", Valor(14), Valor(15), Valor(16), Valor(17));
  const double H = Valor(6), B = Valor(29), tp = Valor(20);
  PreencheChapaDaBase(H, B, tp);
  PreencheChumbadorDaBase(kCelulaDaAncoragemNbr, kCelulaDoDiametro);
  const double db = Chumbador->Diametro, L = Chumbador->Ancoragem, c = Valor(12);
  const double dh = db + kFolgaDoFuro;
  Chapa->AdicionaFurosEspelhadosY(0.0, B / 2 - c, dh, 0.0);

  const double A = 4.5 * H + 2 * L + kMargemDasVistas, V = 2.5 * H + 1.5 * L, C = 1.5 * std::max(H, B);
  const SoldasDaBase soldas = SoldasDaBaseFlexivel();
  std::optional<BarraDeCisalhamento> barra;
  if (GetControlChecked(FormChamador, kComBarra)) {
    const double h = Positivo(Valor(kCelulaDaAlturaDaBarra), "h");
    const double tb = Positivo(Valor(kCelulaDaEspessuraDaBarra), "tb");
    const double bw = soldas.barra >= SoldasDaBase::kMenorPerna ? soldas.barra : 0.0;
    barra = BarraDeCisalhamento{.h = h, .tb = tb, .x = EixoDaBarraDeCisalhamento(dh, db, bw, tb, H)};
  }
  DesenhaBasePilar(A, V, C, soldas, barra);
  Salvo = Salva();
}

}  // namespace pelvarn
