// The flexible end plate, beam to column (form lfce): a beam, inclined to the column by 60 to
// 120 degrees, welded to an end plate bolted to the column flange with 4 to 12 bolts in two
// columns. One sheet: the title, the face view, the side view, the top view and the plate "A".
// Lengths in mm of the form.

#include <algorithm>
#include <array>
#include <cmath>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// The hole layouts of the end plate by bolt count: its height is 2·(e2 [+ e3] [+ e4]) + kG·g;
// the rows (upper half, mirrored) are the outer row H/2 − e2, the centre row, H/2 − (e2 + e3)
// and H/2 − (e2 + e3 + e4), each where the layout has it.
struct LayoutDaChapa {
  int parafusos;
  double fatorDeG;   // g in the height
  bool comE3, comE4;  // e3, e4 in the height
  bool fileiraCentral, segundaFileira, terceiraFileira;
};

constexpr std::array<LayoutDaChapa, 5> kLayouts = {{
    {4, 1, false, false, false, false, false},
    {6, 2, false, false, true, false, false},
    {8, 1, true, false, false, true, false},
    {10, 0, true, true, true, true, false},
    {12, 1, true, true, false, true, true},
}};

// The layout of a bolt-count text: a whole number among the layouts; any other text, and any
// other count, draws the 4-bolt layout.
const LayoutDaChapa& LayoutDoTexto(const std::string& texto) {
  if (const std::optional<int> n = InteiroDoTexto(texto)) {
    for (const LayoutDaChapa& l : kLayouts)
      if (l.parafusos == *n) return l;
  }
  return kLayouts.front();
}

constexpr double kRotuloDaVigaLfce = 0.5;  // the beam's title, along the beam, per L

}  // namespace

void CZuzVuzarodmento::DesenhaLfce() {
  const double db = Valor(10);
  const double dh = db + kFolgaDoFuro;
  const double alfa = AnguloDaViga(Valor(62), false);
  CDPerfil& pilar = *Perfil;
  PreencheChapaDeTopoNaMesa(12, 16);
  CDChapa& chapa = *Chapa;
  const LayoutDaChapa& layout = LayoutDoTexto(TextoEscolhido("cbx_np"));

  const double t = Valor(27), s = Valor(28), g = Valor(29), e1 = Valor(30), e2 = Valor(31), e3 = Valor(32);
  const double e4 = Valor(55);
  const double W = 2 * e1 + s;
  const double H = 2 * (e2 + (layout.comE3 ? e3 : 0) + (layout.comE4 ? e4 : 0)) + layout.fatorDeG * g;
  chapa.Largura = W;
  chapa.Altura = H;
  chapa.SetEspessura(t);
  const double extra = pilar.EspessuraPrincipal();
  chapa.AdicionaFurosEspelhadosXY(s / 2, H / 2 - e2, dh, extra);
  if (layout.fileiraCentral) chapa.AdicionaFurosEspelhadosX(s / 2, 0, dh, extra);
  if (layout.segundaFileira) chapa.AdicionaFurosEspelhadosXY(s / 2, H / 2 - (e2 + e3), dh, extra);
  if (layout.terceiraFileira) chapa.AdicionaFurosEspelhadosXY(s / 2, H / 2 - (e2 + e3 + e4), dh, extra);

  VistasDaChapaDeTopo v;
  v.alfa = alfa;
  v.t = t;
  v.yPlaca = 0.0;
  v.yRotuloDaChapa = H / 2;
  v.larguraDaChapa = W;
  v.soldaDaAlma = Valor(6);
  v.soldaDaMesa = Valor(20);
  v.rotuloDaViga = kRotuloDaVigaLfce;
  v.gabarito = s;
  const VistasDaChapaDeTopo::Geometria c = v.Calcula(*Perfil, *PerfilA);
  DesenhoDeLigacao f(*Desenho);
  const double d = PerfilA->d, b = PerfilA->bf;
  // Hole rows are dimensioned for the 4-bolt layout only.
  const std::vector<double> alturas = chapa.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
  const bool duasAlturas = alturas.size() == 2;

  DesenhaFrenteDaChapaDeTopo(v, c);
  if (duasAlturas) {
    const double p0 = alturas[0], p1 = alturas[1];
    f.Cota(c.offsetDasFileiras + f.E, {c.xDasFileiras, p1}, {-b / 2, d / 2}, kVertical);
    f.Cota(c.offsetDasFileiras + f.E, {c.xDasFileiras, p0}, {-b / 2, p1}, kVertical);
    f.Cota(c.offsetDasFileiras + f.E, {-b / 2, -d / 2}, {c.xDasFileiras, p0}, kVertical);
  } else {
    // The other layouts' rows, from the plate's edges.
    CotaFileirasDaChapa(chapa, c.xDasFileiras, v.yPlaca, c.offsetDasFileiras + f.E);
  }
  DesenhaLadoDaChapaDeTopo(v, c);
  if (duasAlturas) {
    f.Cota(f.E, {c.xDaFace, d / 2}, {c.xDaFace, alturas[1]}, kVertical);
    f.Cota(f.E, {c.xDaFace, alturas[0]}, {c.xDaFace, -d / 2}, kVertical);
  }
  DesenhaTopoDaChapaDeTopo(v, c);
  DesenhaChapa(c.xDoDetalhe, 0, chapa, "A", 0, db);

  Salvo = Salva();
}

}  // namespace pelvarn
