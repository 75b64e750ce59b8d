// The bolted splice of a U member for transport (form femuu): a web plate "A" across the joint on
// the outer face of the web and a flange plate "B" on each flange, each optionally doubled on the
// inner faces. One sheet: the title, the plan (seen on a flange), the elevation (seen on the web),
// the details of both plates and an exploded cross-section. Lengths in mm of the form; the joint
// at x = 0.

#include <algorithm>
#include <array>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kTipoDetalheDaEmendaU = 3;

// The holes per side of the joint by the item of cbx_np: na in each flange line, nb in each of
// the two web rows. With one flange hole per side the pair stands sm apart across the joint (the
// form then disables gm), so the flange plate and its first dimensions use sm.
struct ParafusosDaEmenda {
  const char* item;
  int na, nb;
};
constexpr std::array<ParafusosDaEmenda, 5> kParafusos = {{
    {"6", 1, 2},
    {"8", 2, 2},
    {"10", 2, 3},
    {"12", 3, 3},
    {"14", 3, 4},
}};

// The view layout from M, the larger side of the web plate: the section and plate B's detail
// S1 to the right, the elevation S2 below, members P long each side of the joint.
constexpr double kColunaS1 = 6.0, kLinhaS2 = 4.0, kPecaP = 1.5;
constexpr double kTituloX = -0.25, kTituloY = 0.4;  // of S1, of S2
constexpr double kAfastamentoDosDetalhes = 100.0;  // the plate details below twice S2
constexpr double kAfastamentoDasTalas = 100.0;  // the plates off the member in the section
constexpr double kFolgaDasVistas = 50.0;        // added to the view spacings
constexpr double kCotaDaMesa = 25.0;            // the flange width dimension of the plan
constexpr double kRotuloDoPerfil = 0.7;         // of Lw, the member's title in the plan
constexpr double kRotuloDaTalaA = 0.4;          // of Ww, the leader of plate A in the elevation
constexpr double kEixoDentro = 0.4;             // of d, the inner end of the flange bolt axes
constexpr double kEixoDaAlma = 0.3;             // of bf, the inner end of the web bolt axes

}  // namespace

void CZuzVuzarodmento::DesenhaFemuu() {
  TipoDetalhe = kTipoDetalheDaEmendaU;
  const bool tm = Marcado("cbx_tm");
  const bool ta = Marcado("cbx_ta");
  const double Dm = Valor(15) + kFolgaDoFuro, Dw = Valor(14) + kFolgaDoFuro;
  const double sw = Valor(16), swv = Valor(17), ttw = Valor(18), sm = Valor(19), em = Valor(20), emv = Valor(21);
  const double ttm = Valor(22), ewv = Valor(23), ew = Valor(24), gw = Valor(54);

  CDPerfil& perfil = *Perfil;
  PreenchePerfil(perfil, Rotulo("lbl_perfil1"), AcoDaLinha(1), Valor(10), Valor(11), Valor(12), Valor(13));
  const double d = perfil.d, bf = perfil.bf, tw = perfil.EspessuraAlma(), tp = perfil.EspessuraPrincipal();

  const int item = ItemEscolhido("cbx_np");
  const ParafusosDaEmenda& n = kParafusos[static_cast<std::size_t>(std::max(item, 0))];
  const double gm = n.na == 1 ? sm : Valor(32);
  const double Lf = 2 * em + gm + (2 * n.na - 2) * sm, Wf = 2 * emv;
  const double Lw = 2 * ew + gw + (2 * n.nb - 2) * sw, Ww = 2 * ewv + swv;
  Positivos({{"d", d}, {"bf", bf}, {"tf", perfil.tf}, {"tw", tw}, {"ttw", ttw}, {"ttm", ttm},
             {"o comprimento da tala da alma", Lw}, {"a largura da tala da alma", Ww},
             {"o comprimento da tala da mesa", Lf}, {"a largura da tala da mesa", Wf}}, kEmendaRecusada);

  CDChapa& A = *Chapa;
  PreencheTala(A, Lw, Ww, ttw, AcoDaLinha(0));
  const double M = Lw >= Ww ? Lw : Ww;
  const double S1 = kColunaS1 * M + kFolgaDasVistas, S2 = kLinhaS2 * M + kFolgaDasVistas, P = kPecaP * M;
  CDChapa& B = TalaFilha(A, Lf, Wf, ttm);
  for (int i = 0; i < n.na; ++i) B.AdicionaFurosEspelhadosX(gm / 2 + i * sm, 0, Dm, tw);
  for (int i = 0; i < n.nb; ++i) A.AdicionaFurosEspelhadosXY(gw / 2 + i * sw, swv / 2, Dw, tw);
  const double tA = A.Espessura(), tB = B.Espessura();

  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C;
  EscreveTitulo(kTituloX * S1, kTituloY * S2, "DETALHE DA EMENDA", "EMENDA PARA TRANSPORTE", "ESC.: 1:10");

  // Plan, seen on a flange.
  perfil.Desenha(0, 0, -P, 0, 1, 2, 1, 0, nullptr);
  perfil.Desenha(0, 0, P, 0, 1, 2, 3, 0, nullptr);
  B.Desenha(0, 0, 4, 1, 1, 0);
  B.DesenhaContorno(0, 0, 4);
  A.Desenha(0, static_cast<float>(-(tA + bf) / 2), 2, 0, -1, 0);
  if (ta) A.Desenha(0, static_cast<float>(-(bf - tA) / 2 + tw), 2, 8, 1, 0);
  const double yf = Wf / 2, fora = (bf - Ww) / 2;
  f.Cota(fora + E + C, {-gm / 2, yf}, {0, yf}, kHorizontal);
  f.Cota(fora + E + C, {0, yf}, {gm / 2, yf}, kHorizontal);
  for (int i = 1; i < n.na; ++i) {
    f.Cota(fora + E, {-gm / 2 - i * sm, yf}, {-gm / 2 - (i - 1) * sm, yf}, kHorizontal);
    f.Cota(fora + E, {gm / 2 + (i - 1) * sm, yf}, {gm / 2 + i * sm, yf}, kHorizontal);
  }
  const double Lmax = Lw >= Lf ? Lw : Lf;
  // The flange plate's hole row from the flange's edge, at the plate's left end (a long plate's at
  // both ends).
  f.Cota(E, {-Lmax / 2, -bf / 2}, {-Lf / 2, 0}, kVertical);
  if (TalaLonga(Lf)) f.Cota(E, {Lf / 2, 0}, {Lmax / 2, -bf / 2}, kVertical);
  f.Cota(kCotaDaMesa, {Lmax + kFolgaDasVistas, -bf / 2}, {Lmax + kFolgaDasVistas, bf / 2}, kVertical);
  const double xr = kRotuloDoPerfil * Lw;
  f.Chamada({xr, -bf / 2}, {xr, -(bf / 2 + E)}, kBrancos10);
  f.Titulo({xr + C, -(bf / 2 + E)}, "", perfil.Designacao, perfil.Aco);

  // Elevation, seen on the web.
  const double y2 = -S2;
  perfil.Desenha(-P, y2, 0, y2, 2, 1, 0, 0, nullptr);
  perfil.Desenha(0, y2, P, y2, 1, 2, 0, 0, nullptr);
  A.Desenha(0, static_cast<float>(y2), 4, 1, 1, 0);
  A.DesenhaContorno(0, y2, 4);
  B.Desenha(0, static_cast<float>(y2 + (tB + d) / 2), 2, 1, 1, 0);
  B.Desenha(0, static_cast<float>(y2 - (tB + d) / 2), 2, 0, -1, 0);
  if (tm) {
    B.Desenha(0, static_cast<float>(y2 + (d - tB) / 2 - tw), 2, 8, 1, 0);
    B.Desenha(0, static_cast<float>(y2 - (d - tB) / 2 + tw), 2, 8, 1, 0);
  }
  const double o = n.na == 1 ? 0.0 : C;
  const double ya = y2 + d / 2 + tA, yt = y2 + d / 2 + tB;
  f.Cota(E + o, {-gw / 2, ya}, {0, yt}, kHorizontal);
  f.Cota(E + o, {0, yt}, {gw / 2, ya}, kHorizontal);
  for (int i = 1; i < n.na; ++i) {
    f.Cota(E, {-gm / 2 - i * sm, yt}, {-gm / 2 - (i - 1) * sm, yt}, kHorizontal);
    f.Cota(E, {gm / 2 + (i - 1) * sm, yt}, {gm / 2 + i * sm, yt}, kHorizontal);
  }
  // The web plate's hole rows from the flanges' faces, a chain beyond the member's left end; a long
  // plate's beyond its right end as well, each dimension mirrored (its points reversed, so that its line
  // stands to their right).
  auto fileirasDaAlma = [&](bool direita) {
    auto cota = [&](double offset, Ponto p, Ponto q) {
      if (direita) f.Cota(offset, {-q.x, q.y}, {-p.x, p.y}, kVertical);
      else f.Cota(offset, p, q, kVertical);
    };
    cota(E, {-Lw / 2, y2 + swv / 2}, {-P, y2 + d / 2});
    cota(E + P - Lw / 2, {-Lw / 2, y2 - swv / 2}, {-Lw / 2, y2 + swv / 2});
    cota(E, {-P, y2 - d / 2}, {-Lw / 2, y2 - swv / 2});
  };
  fileirasDaAlma(false);
  if (TalaLonga(Lw)) fileirasDaAlma(true);
  f.Cota(E + C, {-P, y2 - d / 2}, {-P, y2 + d / 2}, kVertical);
  const double yb = y2 - (d / 2 + tB);
  f.Cota(E + o, {0, yb}, {-Lf / 2, yb}, kHorizontal);
  f.Cota(E + o, {Lf / 2, yb}, {0, yb}, kHorizontal);
  // The web plate's hole columns from its edges, a line beyond the flange plates' lengths.
  CotaColunasDaChapa(A, 0, y2, (y2 - A.Altura / 2 - yb) + E + o + C);
  f.Chamada({-Lw / 2, y2 + kRotuloDaTalaA * Ww}, {-Lw / 2 - E, y2 + d / 2 + E}, "CH. A", kInferiorDireito);
  f.Chamada({-Lf / 2, y2 - tB - d / 2}, {-Lf / 2 - E, y2 - (d / 2 + E)}, "CH. B", kInferiorDireito);

  // Plate details.
  const double yd = -(2 * S2 + kAfastamentoDosDetalhes);
  DesenhaTala(0, yd, A, "A", Valor(14));
  DesenhaTala(S1, yd, B, "B", Valor(15));

  // Exploded cross-section.
  const double xB = (tB + d) / 2 + kAfastamentoDasTalas, yA = (tA + bf) / 2 + kAfastamentoDasTalas;
  perfil.Desenha(S1, 0, S1 - 1, 0, 0, 0, 4, 0, nullptr);
  B.Desenha(static_cast<float>(S1 + xB), 0, 1, 8, 0, 1);
  B.Desenha(static_cast<float>(S1 - xB), 0, 1, 8, 0, 1);
  A.Desenha(static_cast<float>(S1), static_cast<float>(-yA), 1, 8, 1, 0);
  if (ta) A.Desenha(static_cast<float>(S1), static_cast<float>(-((bf - tA) / 2 - tw)), 1, 1, 1, 0);
  if (tm) {
    B.Desenha(static_cast<float>(S1 + (d - tB) / 2 - tp), 0, 1, 1, 0, -1);
    B.Desenha(static_cast<float>(S1 - ((d - tB) / 2 - tp)), 0, 1, 1, 0, 1);
  }
  Desenho->SetLayer("EIXO");
  const double xe = 2 * tB + d / 2 + kAfastamentoDasTalas, ye = 3 * tA + bf / 2 + kAfastamentoDasTalas;
  f.Linha({S1 - kEixoDentro * d, 0}, {S1 - xe, 0});
  f.Linha({S1 + kEixoDentro * d, 0}, {S1 + xe, 0});
  f.Linha({S1 - swv / 2, -(kEixoDaAlma * bf - tA)}, {S1 - swv / 2, -ye});
  f.Linha({S1 + swv / 2, -(kEixoDaAlma * bf - tA)}, {S1 + swv / 2, -ye});
  const double xc = tB + d / 2 + kAfastamentoDasTalas, yc = tA + bf / 2 + kAfastamentoDasTalas;
  f.Cota(E, {S1 - xc, -Wf / 2}, {S1 - xc, Wf / 2}, kVertical);
  f.Cota(C, {S1 + d / 2, 0}, {S1 + d / 2, -bf / 2}, kVertical);
  f.Cota(E, {S1 + Ww / 2, -yc}, {S1 - Ww / 2, -yc}, kHorizontal);
  f.Cota(E, {S1 - d / 2, bf / 2}, {S1 + d / 2, bf / 2}, kHorizontal);
  const double yl = -(bf / 2 + kAfastamentoDasTalas);
  f.Chamada({S1 - Ww / 2, yl}, {S1 - (Ww / 2 + C), yl - C}, "CH-A", kInferiorDireito);
  f.Chamada({S1 + xc, -Wf / 2}, {S1 + xc + C, -Wf / 2 - C}, "CH-B");
  f.Chamada({S1 - xc, -Wf / 2}, {S1 - (xc + C), -Wf / 2 - C}, "CH-B", kInferiorDireito);

  Salvo = Salva();
}

}  // namespace pelvarn
