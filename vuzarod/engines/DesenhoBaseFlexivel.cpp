// The pinned column base (form fbflex): a column on a rectangular base plate held by two anchor
// bolts on the plate's axis, c from its edges; the column's welds on the plate; an optional shear
// bar welded under the plate. Lengths in mm of the form.

#include <algorithm>
#include <optional>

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
  Chapa->AdicionaFurosEspelhadosY(0.0, B / 2 - c, db + kFolgaDoFuro, 0.0);

  const double A = 4.5 * H + 2 * L + kMargemDasVistas, V = 2.5 * H + 1.5 * L, C = 1.5 * std::max(H, B);
  std::optional<BarraDeCisalhamento> barra;
  if (GetControlChecked(FormChamador, kComBarra))
    barra = BarraDeCisalhamento{.h = Positivo(Valor(kCelulaDaAlturaDaBarra), "h"),
                                .tb = Positivo(Valor(kCelulaDaEspessuraDaBarra), "tb")};
  DesenhaBasePilar(A, V, C, SoldasDaBaseFlexivel(), barra);
  Salvo = Salva();
}

}  // namespace pelvarn
