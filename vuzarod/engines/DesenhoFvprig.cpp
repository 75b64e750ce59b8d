// The rigid end plate, beam to column (form fvprig): a beam, inclined to the column by 60 to 120
// degrees, welded to an end plate bolted to the column flange with six bolts in three rows of
// two: one row above the beam's top flange and one just inside each flange. One sheet: the
// title, the face, side and top views and the plate "A". Lengths in mm of the form.

#include <cmath>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kRotuloDaVigaFvprig = 0.6;  // the beam's title, along the beam, per L
constexpr std::size_t kAlturasDasFileiras = 3;

}  // namespace

void CZuzVuzarodmento::DesenhaFvprig() {
  const double db = Valor(20);
  const double dh = db + kFolgaDoFuro;
  const double alfa = AnguloDaViga(Valor(62), false);
  CDPerfil& pilar = *Perfil;
  CDPerfil& viga = *PerfilA;
  PreencheChapaDeTopoNaMesa(25, 21);
  const double sa = std::sin(alfa);
  const double d = viga.d, b = viga.bf;
  const double hb = d / sa;                             // the beam's cut on the column face
  const double tfb = viga.EspessuraPrincipal() / sa;  // its flange, projected

  const double eL = Valor(10), e1 = Valor(11), e2 = Valor(12), e3 = Valor(13), e4 = Valor(14), t = Valor(15);
  const double g = Valor(16);
  CDChapa& chapa = *Chapa;
  const double W = 2 * eL + g, H = hb + e1 + e2 + e4;
  chapa.Largura = W;
  chapa.Altura = H;
  chapa.SetEspessura(t);
  const double yoff = (e1 + e2 - e4) / 2;  // the plate's centre above the beam's axis
  const double extra = pilar.EspessuraPrincipal();
  chapa.AdicionaFurosEspelhadosX(g / 2, H / 2 - e1, dh, extra);
  chapa.AdicionaFurosEspelhadosX(g / 2, H / 2 - (e1 + e2 + e3 + tfb), dh, extra);
  chapa.AdicionaFurosEspelhadosX(g / 2, -H / 2 + (e3 + e4 + tfb), dh, extra);

  VistasDaChapaDeTopo v;
  v.alfa = alfa;
  v.t = t;
  v.larguraDaChapa = W;
  v.yRotuloDaChapa = yoff + H / 2;
  v.soldaDaAlma = Valor(30);
  // The flange's fillets the verification takes: both faces of each flange, 2 bf long.
  v.soldaDaMesa = Valor(6);
  v.soldaDaMesaDosDoisLados = true;
  v.rotuloDaViga = kRotuloDaVigaFvprig;
  v.gabarito = g;
  const VistasDaChapaDeTopo::Geometria c = v.Calcula(pilar, viga);
  v.yPlaca = yoff + c.yb;
  DesenhoDeLigacao f(*Desenho);
  // The rows are dimensioned when the three heights stand apart (the two inner rows may meet).
  const std::vector<double> alturas = chapa.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
  const bool tresAlturas = alturas.size() == kAlturasDasFileiras;
  auto fileira = [&](std::size_t i) { return yoff + alturas[i] + c.yb; };

  DesenhaFrenteDaChapaDeTopo(v, c);
  if (tresAlturas) {
    const double offset = c.offsetDasFileiras + f.E, xo = c.xDasFileiras;
    f.Cota(offset, {-b / 2, d / 2}, {xo, fileira(2)}, kVertical);
    f.Cota(offset, {xo, fileira(1)}, {-b / 2, d / 2}, kVertical);
    f.Cota(offset, {xo, fileira(0)}, {xo, fileira(1)}, kVertical);
    f.Cota(offset, {-b / 2, d / 2 - hb}, {xo, fileira(0)}, kVertical);
  }
  DesenhaLadoDaChapaDeTopo(v, c);
  if (tresAlturas) {
    const double xe = c.xDaFace;
    f.Cota(f.E, {xe, fileira(2)}, {xe, d / 2}, kVertical);
    f.Cota(f.E, {xe, d / 2}, {xe, fileira(1)}, kVertical);
    f.Cota(f.E, {xe, fileira(0)}, {xe, d / 2 - hb}, kVertical);
  }
  DesenhaTopoDaChapaDeTopo(v, c);
  DesenhaChapa(c.xDoDetalhe, yoff, chapa, "A", 0, db);

  Salvo = Salva();
}

}  // namespace pelvarn
