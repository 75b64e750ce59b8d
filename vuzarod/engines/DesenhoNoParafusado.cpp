// The bolted truss node (form flig41): a chord and up to three members (diagonal 1, the vertical,
// diagonal 2) bolted to a gusset plate, the gusset bolted to the chord or welded to it with a
// groove weld. One sheet: the title, the chord in elevation and in section with the gusset's edge
// views, the gusset in face view with the chord's bolt row, each member at its angle with its
// bolts, the last one along the chord, and the gusset with every hole as plate "A". Lengths in mm
// of the form, angles in degrees.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/vcl/Grids.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// What the form gives of one member: its presence, its profile label, the cells of d, bf, tf,
// tw, B, of its angle, bolt count and bolt diameter, and of its edge distance, spacing and first
// hole to the gusset edge.
struct BarraDoNoParafusado {
  const char* presente;
  const char* rotulo;
  std::array<int, 5> celulas;
  int angulo, parafusos, diametro;
  int extremidade, espacamento, aoBanzo;
};

constexpr BarraDoNoParafusado kDiagonal1 = {"cbx_d1", "lbl_perfil1", {14, 25, 26, 13, 28}, 35, 15, 58, 20, 22, 60};
constexpr BarraDoNoParafusado kMontante = {"cbx_montante", "lbl_perfil2", {27, 49, 50, 30, 51}, 33, 16, 57, 44, 45, 61};
constexpr BarraDoNoParafusado kDiagonal2 = {"cbx_d2", "Label77", {52, 53, 54, 55, 2}, 34, 6, 31, 46, 47, 1};
constexpr std::array<int, 5> kCelulasDoBanzo = {39, 40, 41, 42, 43};
constexpr int kParafusosDoBanzo = 32, kDiametroDoBanzo = 59;
constexpr int kS2 = 17, kE3 = 21, kE4 = 18;
constexpr int kEx1 = 23, kEx2 = 24;
constexpr int kLg = 12, kHg = 11, kTg = 10;

constexpr double kBanzoPorTamanho = 5.0;  // the drawing size over the chord's depth
constexpr double kSecaoDoBanzo = 2.5;     // the chord's section, per drawing size
constexpr double kPassoDaSecao = 10.0;
constexpr double kPecaAbaixo = 2.5;       // the loose gusset below the node, per drawing size
constexpr int kLinhasParaOGousset = 2;    // the gusset's steel is looked up in a grid of this many rows

static_assert(checks::no_trelica::kMaximoDeFurosNaFila == kMaximoDeFurosPorLinha,
              "the form refuses the rows the drawing cannot show whole");

bool LarguraNoBanzo(int tipo) { return tipo == 0 || tipo == 33; }  // the chord's bf stands in its elevation
bool GoussetPorFora(int tipo) { return tipo == 0 || tipo == 13; }  // edge views on the chord's outer faces

}  // namespace

void CZuzVuzarodmento::VuzarodNoParafusado() {
  using Membro = MembroDoNo<BarraDoNoParafusado>;
  auto membros = MembrosDoNo(kDiagonal1, kDiagonal2, kMontante);
  const Membro& d1 = membros[0];
  const Membro& d2 = membros[1];
  const Membro& montante = membros[2];
  const bool parafusado = !Marcado("rb_soldada");
  const int caso = parafusado ? kNoComGoussetDeFilete : kNoComGoussetDeEntalhe;

  CDChapa& gousset = *Chapa;
  const double Lg = Valor(kLg), Hg = Valor(kHg), tg = Valor(kTg);
  PreparaGousset(Lg, Hg, tg);
  const auto* grade = dynamic_cast<const vcl::TStringGrid*>(&Controle("sg_aco"));
  if (grade != nullptr && grade->RowCount() >= kLinhasParaOGousset)
    gousset.Aco = CortaTexto(AcoDoElemento("Gousset"), kCampoDaChapa);

  // The steels by the rows of the form's element list: chord, vertical, diagonal 1, diagonal 2,
  // each present one taking the next row.
  const int linhaDaDiagonal1 = 1 + (montante.presente ? 1 : 0);
  const std::array<int, 3> linhas = {linhaDaDiagonal1, linhaDaDiagonal1 + (d1.presente ? 1 : 0), 1};
  for (std::size_t i = 0; i < membros.size(); ++i) {
    Membro& m = membros[i];
    if (m.presente) PreencheBarra(m.perfil, Rotulo(m.forma.rotulo), AcoDaLinha(linhas[i]), m.forma.celulas, true);
  }
  CDPerfil banzo;
  PreencheBarra(banzo, Rotulo("Label128"), AcoDaLinha(0), kCelulasDoBanzo, true);
  for (Membro& m : membros) {
    if (!m.presente) continue;
    FacesDoBanzo(&m.perfil, banzo, caso, nullptr, nullptr);
    m.perfil.CompletaDimensoes();
  }

  const double S = kBanzoPorTamanho * banzo.d;
  Positivo(S, "a altura do banzo");
  const double xs = kSecaoDoBanzo * S;
  const double hc = LarguraNoBanzo(banzo.Tipo) ? banzo.bf : banzo.d;
  DesenhoDeLigacao f(*Desenho);
  EscreveTitulo(-S / 2, S, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "");

  double yc = (Hg + hc) / 2;
  if (parafusado) {
    // The chord's bolt row on the gusset, centred on the node.
    yc = Hg / 2 - Valor(kE3);
    const int n = NumeroDeFuros(Valor(kParafusosDoBanzo));
    const double s2 = Valor(kS2), phi = checks::no_trelica::DiametroDoFuro(Valor(kDiametroDoBanzo));
    for (int i = 0; i < n; ++i) {
      const checks::no_trelica::PontoFuro furo = checks::no_trelica::CentroDoFuroDoBanzo(i, n, s2, Hg, Valor(kE3));
      gousset.AdicionaFuro(furo.x, furo.y, phi, 0.0);
    }
  }
  banzo.Desenha(S, yc, -S, yc, 2, 2, 3, 0, nullptr);
  banzo.Desenha(xs, yc, xs + kPassoDaSecao, yc, 0, 0, 4, 0, nullptr);
  if (parafusado) {
    f.Cota(f.E, {-Lg / 2, yc}, {-Lg / 2, Hg / 2}, kVertical);
    f.Cota(f.E, {-Lg / 2, yc - Valor(kE4)}, {-Lg / 2, yc}, kVertical);
  }

  gousset.Desenha(0.0f, 0.0f, 4, 1, 1.0, 0.0);
  f.Cota(f.E, {Lg / 2, Hg / 2}, {Lg / 2, -Hg / 2}, kVertical);
  f.Cota(f.E + hc, {-Lg / 2, Hg / 2}, {Lg / 2, Hg / 2}, kHorizontal);
  // The chord's bolt row located along the gusset from its edges, over its length's dimension.
  if (parafusado) CotaColunasDaChapa(gousset, 0, 0, -(f.E + hc + f.C));

  // The members, the last one drawn also along the chord, each on its line of holes as the form
  // tests them (diagonal 1 ex1 to the left of the node, diagonal 2 ex2 to the right, mirrored).
  using Qual = checks::no_trelica::Membro;
  auto desenha = [&](const Membro& m, Qual qual, double excentricidade, bool elevacao) {
    const BarraDoNoParafusado& b = m.forma;
    const checks::no_trelica::LinhaDoMembro linha =
        checks::no_trelica::LinhaNoGousset(qual, Valor(b.angulo), excentricidade, Valor(b.extremidade),
                                           Valor(b.espacamento), Valor(b.aoBanzo), NumeroDeFuros(Valor(b.parafusos)), Hg);
    // Every hole drilled to the one diameter the form tests it with.
    const double furo = checks::no_trelica::DiametroDoFuro(Valor(b.diametro));
    DesenhaBarraParafusada(m.perfil, banzo, linha, furo, xs, 0.0, 0.0, S, elevacao, caso);
  };
  if (d1.presente) desenha(d1, Qual::Diagonal1, Valor(kEx1), !montante.presente && !d2.presente);
  if (montante.presente) desenha(montante, Qual::Montante, 0.0, !d2.presente);
  if (d2.presente) desenha(d2, Qual::Diagonal2, Valor(kEx2), true);

  double interna = 0.0, externa = 0.0;
  FacesDoBanzo(nullptr, banzo, caso, &interna, &externa);
  const double w = GoussetPorFora(banzo.Tipo) ? externa - tg : interna + tg;
  gousset.Desenha(static_cast<float>(xs - w / 2), 0.0f, 3, 0, 0.0, -1.0);
  gousset.Desenha(static_cast<float>(xs + w / 2), 0.0f, 3, 0, 0.0, -1.0);

  DesenhaChapa(0.0, -kPecaAbaixo * S, gousset, "A", 0, 0.0);
  Salvo = Salva();
}

}  // namespace pelvarn
