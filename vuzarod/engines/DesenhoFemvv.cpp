// The bolted splice of two beams of one I profile (form femvv): a flange plate "A" outside each
// flange, a web plate "B" on each side of the web and, with the inner plates option, plates "C"
// inside both flanges on both sides of the web. One sheet: the title, the elevation, the plan,
// the cross-section and the plate details. Lengths in mm of the form; the joint at x = 0.

#include <algorithm>
#include <array>
#include <memory>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// The flange bolt lines by the item of cbx_nLpm ("2", "4", "6"); no item takes the first.
constexpr std::array<int, 3> kLinhasDaMesa = {2, 4, 6};

// The plates stand off the section by multiples of the profile's thicknesses.
constexpr double kAfastamentoDaTalaDaMesa = 2.0;   // tf, plate "A" off the flange
constexpr double kAfastamentoDaTalaDaAlma = 5.0;   // tw, plate "B" off the web
constexpr double kAfastamentoDaTalaInterna = 3.0;  // tf, plate "C" in from the outer face
constexpr double kRotuloDaTalaDaMesa = 0.4;        // of HA, the leaders of "A" in the section
constexpr double kRotuloDaTalaDaAlma = 0.25;       // of HB, the leader of "B" in the section

// The view layout from m, the larger of d and bf, or 0.4 of the longer plate where that is more: a
// long plate's ends, the row chains beyond them and the beam's leader then stand on the beam pieces.
constexpr double kModuloPorTala = 0.4;
constexpr double kModulo = 1.5;        // M per m
constexpr double kMeiaViga = 1.5;      // L per M
constexpr double kColunaDaSecao = 3.5;  // X per M
constexpr double kLinhaDaPlanta = -2.5;  // Y per M
constexpr double kTituloX = -0.25;     // of X
constexpr double kTituloY = 0.4 * 2.5;  // of M

}  // namespace

void CZuzVuzarodmento::DesenhaFemvv() {
  const bool interna = Marcado("cbx_recorte");
  const double db = Valor(27);
  const double dh = db + kFolgaDoFuro;
  const double tB = Valor(14), ev = Valor(15), eh = Valor(16), s = Valor(17), g = Valor(18), g1 = Valor(19);
  const double tA = Valor(21), btm2 = Valor(23), em = Valor(24), gm = Valor(25), gm1 = Valor(26);
  const double npm = Valor(29), nLpw = Valor(30), npw = Valor(31);
  const double sm2 = Valor(46), gm2 = Valor(47), em2 = Valor(48);
  const int item = ItemEscolhido("cbx_nLpm");
  const int nL = kLinhasDaMesa[static_cast<std::size_t>(std::max(item, 0))];
  const int k = nL / 2;
  const int np = NumeroDeFuros(npm), nw = NumeroDeFuros(nLpw), pw = NumeroDeFuros(npw);

  CDPerfil& viga = *Perfil;
  PreenchePerfil(viga, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(10), Valor(11), Valor(13), Valor(12));
  const double d = viga.d, bf = viga.bf, tf = viga.tf, tw = viga.EspessuraAlma(), tm = viga.EspessuraPrincipal();

  const double WA = 2 * ((npm - 1) * gm + em) + gm1;
  const double HA = 2 * (em2 + (k - 1) * sm2) + gm2;
  const double WB = 2 * ((nLpw - 1) * g + eh) + g1;
  const double HB = 2 * ev + (npw - 1) * s;
  const double HC = btm2;
  Positivos({{"d", d}, {"bf", bf}, {"tf", tf}, {"tw", tw}, {"ttw", tB}, {"ttm", tA},
             {"a largura da tala A", WA}, {"a altura da tala A", HA}, {"a largura da tala B", WB},
             {"a altura da tala B", HB}}, kEmendaRecusada);
  if (interna) Positivos({{"btm2", HC}}, kEmendaRecusada);

  CDChapa& A = *Chapa;
  PreencheTala(A, WA, HA, tA, AcoDaLinha(1));
  for (int i = 0; i < np; ++i) {
    for (int j = 0; j < k; ++j) {
      const double yj = HA / 2 - (em2 + j * sm2);
      A.AdicionaFurosEspelhadosXY(gm1 / 2 + i * gm, yj, dh, interna ? tm + tA : tm);
      if (i == 0) {
        viga.AdicionaFuro(yj, d / 2, yj, d / 2 - tm, dh / 2, 0);
        viga.AdicionaFuro(yj, -d / 2, yj, tm - d / 2, dh / 2, 0);
        viga.AdicionaFuro(-yj, d / 2, -yj, d / 2 - tm, dh / 2, 0);
        viga.AdicionaFuro(-yj, -d / 2, -yj, tm - d / 2, dh / 2, 0);
      }
    }
  }
  CDChapa& B = *A.Filhas.emplace_back(std::make_unique<CDChapa>());
  PreencheTala(B, WB, HB, tB, AcoDaLinha(2));
  for (int i = 0; i < nw; ++i) {
    for (int j = 0; j < pw; ++j) {
      const double yj = HB / 2 - (ev + j * s);
      B.AdicionaFurosEspelhadosX(g1 / 2 + i * g, yj, dh, interna ? tw + tB : tw);
      if (i == 0) viga.AdicionaFuro(-tw / 2, yj, tw / 2, yj, dh / 2, 0);
    }
  }
  CDChapa* C = nullptr;
  if (interna) {
    C = &TalaFilha(A, WA, HC, tA);
    for (int i = 0; i < np; ++i)
      for (int j = 0; j < k; ++j) C->AdicionaFurosEspelhadosX(gm1 / 2 + i * gm, HC / 2 - (em2 + j * sm2), dh, tA + tf);
  }

  const double m = std::max({d, bf, kModuloPorTala * std::max(WA, WB)});
  const double M = kModulo * m, L = kMeiaViga * M, X = kColunaDaSecao * M, Y = kLinhaDaPlanta * M;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, Cc = f.C;

  EscreveTitulo(kTituloX * X, kTituloY * M, "DETALHE DA EMENDA", "ESC.: 1:10", "");

  // Elevation.
  viga.Desenha(-L, 0, 0, 0, 2, 1, 0, 0, nullptr);
  viga.Desenha(0, 0, L, 0, 1, 2, 0, 0, nullptr);
  B.Desenha(0, 0, 4, 1, 1, 0);
  B.DesenhaContorno(0, 0, 4);
  A.Desenha(0, static_cast<float>(-(tA + d) / 2), 2, 0, -1, 0);
  A.Desenha(0, static_cast<float>((tA + d) / 2), 2, 0, 1, 0);
  const std::vector<double> q = B.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
  if (!q.empty()) {
    const double ex = std::max((WA - WB) / 2, 0.0);
    const double xB = -WB / 2;
    const double xp = xB - E - Cc - ex;
    f.Cota(Cc, {xp, -d / 2}, {xp, d / 2}, kVertical);
    f.Cota(E + Cc + ex, {xB, HB / 2}, {xB, d / 2}, kVertical);
    f.Cota(E + Cc + ex, {xB, -d / 2}, {xB, -HB / 2}, kVertical);
    f.Cota(E + Cc + ex, {xB, -HB / 2}, {xB, HB / 2}, kVertical);
    // Its hole rows from its edges at its left end, a long plate's at its right end as well.
    std::vector<double> alturas{-HB / 2};
    alturas.insert(alturas.end(), q.begin(), q.end());
    alturas.push_back(HB / 2);
    CotaCadeiaVerticalNasPontas(xB, -xB, alturas, E);
  }
  CotaFurosPelaJunta(A, 0, d / 2 + tA, E, E, false, OrdemPelaJunta::DaJuntaPrimeiro);
  const double yB = -(d / 2 + tA);
  f.Cota(E, {WA / 2, yB}, {0, yB}, kHorizontal);
  f.Cota(E, {0, yB}, {-WA / 2, yB}, kHorizontal);
  // The web plate's hole columns from its edges, a line beyond the flange plate's.
  CotaColunasDaChapa(B, 0, 0, (-HB / 2 - yB) + E + Cc);
  if (interna) {
    A.Desenha(0, static_cast<float>(-d / 2 + tm + tA / 2), 2, 4, 1, 0);
    A.Desenha(0, static_cast<float>(d / 2 - tm - tA / 2), 2, 4, -1, 0);
    f.Chamada({WA / 2, -d / 2 + tm + tA}, {WA / 2 + E, -d / 2 + tm + tA + Cc}, "CH-C");
  }
  // On a hole row: a long plate's row chain at its right end passes the leader between two of its texts.
  const double yCHB = q.empty() ? 0.0 : q[q.size() / 2];
  f.Chamada({WB / 2, yCHB}, {WB / 2 + E, yCHB}, "CH-B");
  f.Chamada({WA / 2, d / 2 + tA}, {WA / 2 + E, d / 2 + tA + E}, "CH-A");

  // Plan.
  viga.Desenha(0, Y, -L, Y, 1, 2, 1, 0, nullptr);
  viga.Desenha(0, Y, L, Y, 1, 2, 3, 0, nullptr);
  A.Desenha(0, static_cast<float>(Y), 4, 1, 1, 0);
  A.DesenhaContorno(0, Y, 4);
  f.Cota(E, {-WA / 2, Y}, {-WA / 2, Y + bf / 2}, kVertical);
  f.Cota(E, {-WA / 2, Y - bf / 2}, {-WA / 2, Y}, kVertical);
  if (!A.PosicoesXDosFuros().empty()) {
    const double ex = std::max((bf - HA) / 2, 0.0);
    CotaFurosPelaJunta(A, 0, Y + HA / 2, E + ex, E + ex, true, OrdemPelaJunta::DaJuntaPrimeiro);
    const double yb = Y - HA / 2;
    f.Cota(E + ex, {0, yb}, {-WA / 2, yb}, kHorizontal);
    f.Cota(E + ex, {WA / 2, yb}, {0, yb}, kHorizontal);
    // Its hole rows across the flange, from the plate's edges, on its right.
    CotaFileirasDaChapa(A, WA / 2, Y, -E);
    // A long plate's at its left edge as well, beyond the flange's half widths.
    if (TalaLonga(WA)) CotaFileirasDaChapa(A, -WA / 2, Y, E + Cc);
  }
  // On the beam beyond the plate, midway to the piece's end (a long plate's end stands near it).
  const double xViga = (WA / 2 + L) / 2;
  f.Chamada({xViga, Y - bf / 2}, {xViga, Y - bf / 2 - E}, "VIGA");

  // Cross-section.
  viga.Desenha(X, 0, X, 1, 0, 0, 4, 0, nullptr);
  const double yA = d / 2 + kAfastamentoDaTalaDaMesa * tf;
  const double xW = kAfastamentoDaTalaDaAlma * tw;
  A.Desenha(static_cast<float>(X), static_cast<float>(yA), 3, 8, 1, 0);
  A.Desenha(static_cast<float>(X), static_cast<float>(-yA), 3, 8, -1, 0);
  B.Desenha(static_cast<float>(X + xW), 0, 3, 8, 0, 1);
  B.Desenha(static_cast<float>(X - xW), 0, 3, 8, 0, -1);
  if (C != nullptr) {
    const double ox = (HA - HC) / 2, oy = d / 2 - kAfastamentoDaTalaInterna * tf;
    C->Desenha(static_cast<float>(X + ox), static_cast<float>(oy), 3, 8, 1, 0);
    C->Desenha(static_cast<float>(X - ox), static_cast<float>(oy), 3, 8, -1, 0);
    C->Desenha(static_cast<float>(X + ox), static_cast<float>(-oy), 3, 8, 1, 0);
    C->Desenha(static_cast<float>(X - ox), static_cast<float>(-oy), 3, 8, -1, 0);
    const double xc = X - ox - HC / 2;
    f.Chamada({xc, -oy + tA / 2}, {xc - E, -oy + tA / 2 + Cc}, "CH-C", kInferiorDireito);
  }
  const double xb = X - xW - tB / 2;
  f.Chamada({xb, kRotuloDaTalaDaAlma * HB}, {xb - E, kRotuloDaTalaDaAlma * HB}, "CH-B", kInferiorDireito);
  const double xa = X - kRotuloDaTalaDaMesa * HA, ya = (tA + d) / 2 + kAfastamentoDaTalaDaMesa * tf;
  f.Chamada({xa, ya}, {xa - Cc, ya + E}, "CH-A", kInferiorDireito);
  f.Chamada({xa, -ya}, {xa - Cc, -ya - E}, "CH-A", kInferiorDireito);
  f.Cota(E, {X + bf / 2, d / 2}, {X + bf / 2, -d / 2}, kVertical);
  f.Cota(E, {X + bf / 2, -d / 2}, {X - bf / 2, -d / 2}, kHorizontal);
  const double yt = yA + tA / 2;
  f.Cota(E, {X - HA / 2, yt}, {X, yt}, kHorizontal);
  f.Cota(E, {X, yt}, {X + HA / 2, yt}, kHorizontal);

  // Plate details.
  DesenhaTala(X, Y, B, "B", db);
  DesenhaTala(2 * X, 0, A, "A", db);
  if (C != nullptr) DesenhaTala(2 * X, Y, *C, "C", db);

  Salvo = Salva();
}

}  // namespace pelvarn
