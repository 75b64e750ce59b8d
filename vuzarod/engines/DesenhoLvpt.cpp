// The T-stub beam-column connection (form lvpt): a beam connected rigidly to a column flange by
// two T stubs, one on each beam flange (the T flange bolted to the column, the stem to the beam
// flange), and two web angles. One sheet: the title, the front view (along the beam, at the
// column flange), the side elevation, the plan view and the detail of the angle piece "A".
// Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kVistaDeFrente = 1, kVistaDeLado = 2, kVistaDeCima = 3, kVistaDeTopo = 4;  // member views
constexpr int kAberta = 0, kFechada = 1, kInterrompida = 2;                            // member ends
constexpr int kFuroDeFrente = 4, kParafusoEmX = 2, kParafusoEmY = 3;                  // hole marks
constexpr int kFrente = 0, kLado = 1, kPlanta = 2;                                    // hole groups
constexpr double kFuroVisto = 1.0;        // the length of a hole seen face-on
constexpr double kUnidadeMinima = 300.0;  // the sheet unit is the beam's depth, at least this
constexpr double kAbaixoDaViga = 20.0;    // the angle gauge lines end this far below the beam
constexpr double kAcimaDoFundoDoT = 50.0;  // the stem-hole dimension, above the lower T's edge
constexpr double kSecaoDaCantoneira = 100.0;
constexpr double kEixoDoParafuso = 0.75;  // the outstanding-leg bolt's axis, per ply thickness
constexpr int kFileirasDoT = 2;           // hole rows of each T flange

// The bolt count of the T stems: the selected item of cbx_pT as a whole number.
int ParafusosNoT(const std::string& texto) {
  const std::optional<int> n = InteiroDoTexto(texto);
  if (!n || *n < 1 || *n > kMaximoDeParafusosDaLista)
    throw FalhaNoDesenho("O desenho não pode ser feito: o número de parafusos do T não é um número de parafusos.");
  return *n;
}

}  // namespace

void CZuzVuzarodmento::DesenhaLvpt() {
  CDPerfil& viga = *PerfilA;
  CDPerfil& pilar = *Perfil;
  CDPerfil& perfilT = *Perfil3;
  CDPerfil& cantoneira = *Perfil2;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C;

  // ---- inputs
  const std::string parafuso = Rotulo("Label36");
  const int npc = NumeroDeFuros(Valor(1));
  const double d1 = Positivo(Valor(10), "o diâmetro dos parafusos da cantoneira");
  const double d2 = Positivo(Valor(44), "o diâmetro dos parafusos do T");
  const double s = Valor(28), e1 = Valor(30), e2 = Valor(31), Y = Valor(26), gT = Valor(51), e4 = Valor(55);
  const double X = Valor(54), g = Valor(29), A = Valor(63), e3 = Valor(32), e5 = Valor(64);
  const int npT = ParafusosNoT(TextoEscolhido("cbx_pT"));
  PreenchePerfil(viga, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(16), Valor(17), Valor(18), Valor(19));
  PreenchePerfil(pilar, Rotulo("Label118"), AcoDaLinha(1), Valor(24), Valor(25), Valor(47), Valor(23));
  const double h1 = d1 + kFolgaDoFuro, h2 = d2 + kFolgaDoFuro;
  const double d = Positivo(viga.d, "a altura da viga"), bf = viga.bf, tw = viga.tw;
  const double tf = viga.EspessuraPrincipal();
  const double dc = Positivo(pilar.d, "a altura do pilar"), bfc = pilar.bf, tfc = pilar.EspessuraPrincipal();
  const double Ab = std::max(std::trunc(d), kUnidadeMinima);
  PreenchePerfil(perfilT, Rotulo("lbl_perfil2"), AcoDaLinha(2), Valor(12), Valor(13), Valor(14), Valor(15));
  PreencheCantoneira(cantoneira, Rotulo("Label125"), AcoDaLinha(3), Valor(48), Valor(49));
  const double dT = Positivo(perfilT.d, "a altura do perfil T"), bfT = Positivo(perfilT.bf, "a largura do perfil T");
  const double tfT = perfilT.tf, twT = perfilT.tw;
  const double a = Positivo(cantoneira.d, "a aba da cantoneira"), ta = cantoneira.tw;

  // ---- derived positions
  const double K = 2 * e2 + (npc - 1) * s;  // the angles' length
  const double Lt = 2 * e4 + Y;             // the T stubs' length across the column
  const double c0 = std::trunc((bfT - gT) / 2);
  std::vector<double> ya(static_cast<std::size_t>(npc));
  for (int i = 0; i < npc; ++i) ya[static_cast<std::size_t>(i)] = K / 2 - e2 - i * s;
  const double yT[kFileirasDoT] = {d / 2 + twT / 2 + bfT / 2 - c0, d / 2 + twT / 2 + bfT / 2 - c0 - gT};
  const double zs = (d - tf + twT) / 2;  // mid-height of the beam flange and T stem
  const int colunasDoT = (npT + 1) / 2;
  std::vector<double> xT(static_cast<std::size_t>(colunasDoT));
  for (int j = 0; j < colunasDoT; ++j) xT[static_cast<std::size_t>(j)] = dc / 2 + A + j * g;

  EscreveTitulo(2.8 * Ab, 2.1 * Ab, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

  // ---- the holes of the three views, registered once
  const std::string camada = "PERFIL";
  const double xa = tw / 2 + a - e1;  // the angle holes across the beam web
  for (double y : ya) {
    RegistraFuro(kFrente, xa, y, kFuroVisto, h1, kFuroDeFrente, camada);
    RegistraFuro(kFrente, -xa, y, kFuroVisto, h1, kFuroDeFrente, camada);
    RegistraFuro(kFrente, 0, y, tw + 2 * ta, h1, kParafusoEmX, camada);
  }
  for (int lado : {1, -1}) {  // the upper T, then the lower one
    for (double y : yT) {
      RegistraFuro(kFrente, lado * Y / 2, lado * y, kFuroVisto, h2, kFuroDeFrente, camada);
      RegistraFuro(kFrente, -lado * Y / 2, lado * y, kFuroVisto, h2, kFuroDeFrente, camada);
      RegistraFuro(kFrente, lado * X / 2, lado * zs, tf + twT, h2, kParafusoEmY, camada);
      RegistraFuro(kFrente, -lado * X / 2, lado * zs, tf + twT, h2, kParafusoEmY, camada);
    }
  }
  const double xFlangeT = (dc - tfc + tfT) / 2;  // the bolts through column flange and T flange
  for (double y : ya) {
    RegistraFuro(kLado, dc / 2 + a - e1, y, kFuroVisto, h1, kFuroDeFrente, camada);
    RegistraFuro(kLado, (dc + ta) / 2, y, ta, h1, kParafusoEmX, camada);
    RegistraFuro(kLado, (dc - tfc) / 2, y, tfc, h1, kParafusoEmX, camada);
  }
  for (double y : yT) {
    RegistraFuro(kLado, xFlangeT, y, tfc + tfT, h2, kParafusoEmX, camada);
    RegistraFuro(kLado, xFlangeT, -y, tfc + tfT, h2, kParafusoEmX, camada);
  }
  for (double x : xT) {
    RegistraFuro(kLado, x, zs, tf + twT, h2, kParafusoEmY, camada);
    RegistraFuro(kLado, x, -zs, tf + twT, h2, kParafusoEmY, camada);
  }
  RegistraFuro(kPlanta, xFlangeT, Y / 2, tfc + tfT, h2, kParafusoEmX, camada);
  RegistraFuro(kPlanta, xFlangeT, -Y / 2, tfc + tfT, h2, kParafusoEmX, camada);
  for (double x : xT) {
    RegistraFuro(kPlanta, x, X / 2, kFuroVisto, h2, kFuroDeFrente, camada);
    RegistraFuro(kPlanta, x, -X / 2, kFuroVisto, h2, kFuroDeFrente, camada);
  }

  // ---- front view, at the origin
  {
    pilar.Desenha(0, -1.5 * Ab, 0, 1.5 * Ab, kInterrompida, kInterrompida, kVistaDeFrente, 0, nullptr);
    viga.Desenha(0, 0, 0, 1, kAberta, kAberta, kVistaDeTopo, 0, nullptr);
    cantoneira.Desenha((tw + a) / 2, -K / 2, (tw + a) / 2, K / 2, kFechada, kFechada, kVistaDeFrente, 0, nullptr);
    cantoneira.Desenha(-(tw + a) / 2, K / 2, -(tw + a) / 2, -K / 2, kFechada, kFechada, kVistaDeFrente, 0, nullptr);
    const double yTe = d / 2 + twT / 2;
    perfilT.Desenha(-Lt / 2, yTe, Lt / 2, yTe, kFechada, kFechada, kVistaDeLado, 0, nullptr);
    perfilT.Desenha(-Lt / 2, -yTe, Lt / 2, -yTe, kFechada, kFechada, kVistaDeLado, 0, nullptr);
    DesenhaFurosDoGrupo(kFrente, 0, 0);
    Desenho->SetLayer("EIXO");
    for (double y : ya) f.Linha({tw / 2 + a, y}, {-(tw / 2 + a), y});
    const double yg = -d / 2 - kAbaixoDaViga;
    f.Linha({-xa, K / 2}, {-xa, yg});
    f.Cota(E + C, {0, yg}, {-xa, yg}, kHorizontal);
    Desenho->SetLayer("EIXO");
    f.Linha({xa, K / 2}, {xa, yg});
    const double o = std::max((bfc - bf) / 2, (bfc - tw - 2 * a) / 2) + E;
    f.Cota(o, {-(tw / 2 + a), K / 2}, {-bf / 2, d / 2}, kVertical);
    f.Cota(o, {-(tw + a), -K / 2}, {-(tw + a), K / 2}, kVertical);
    const double xd = tw + a;
    f.Cota(E, {xd, K / 2 - e2}, {xd, -K / 2 + e2}, kVertical);
    f.Cota(E, {xd, K / 2}, {xd, K / 2 - e2}, kVertical);
    f.Cota(E, {xd, -K / 2 + e2}, {xd, -K / 2}, kVertical);
    f.Cota(E + C, {xa, yg}, {0, yg}, kHorizontal);
    f.Cota(kCotaDoPerfil, {-bfc / 2, 1.2 * Ab}, {0, 1.2 * Ab}, kHorizontal);
    f.Cota(kCotaDoPerfil, {0, 1.2 * Ab}, {bfc / 2, 1.2 * Ab}, kHorizontal);
    f.Cota(E + C + (bfc - bf) / 2, {-bf / 2, -d / 2}, {-bf / 2, d / 2}, kVertical);
    f.Cota((bfc - bf) / 2 + E, {Y / 2, yT[0]}, {Y / 2, yT[0] - gT}, kVertical);
    const double yX = -(d / 2 + twT / 2 + bfT / 2) + kAcimaDoFundoDoT;
    f.Cota(E, {X / 2, yX}, {-X / 2, yX}, kHorizontal);
    const double yt = d / 2 + twT / 2 + bfT / 2;
    f.Cota(E, {-Y / 2, yt}, {Y / 2, yt}, kHorizontal);
    f.Cota(E, {-Y / 2 - e4, yt}, {-Y / 2, yt}, kHorizontal);
    f.Cota(E, {Y / 2, yt}, {Y / 2 + e4, yt}, kHorizontal);
  }

  // ---- side elevation: the column seen from its side, xc its face
  {
    const double x0 = 3.5 * Ab, xc = x0 + dc / 2;
    pilar.Desenha(x0, -1.5 * Ab, x0, 1.5 * Ab, kInterrompida, kInterrompida, kVistaDeLado, 0, nullptr);
    viga.Desenha(xc + e5, 0, xc + e5 + 1.5 * Ab, 0, kFechada, kInterrompida, kVistaDeLado, 0, nullptr);
    cantoneira.Desenha(xc + a / 2, -K / 2, xc + a / 2, K / 2, kFechada, kFechada, kVistaDeFrente, 0, nullptr);
    const double yTe = d / 2 + twT / 2;
    perfilT.Desenha(xc + dT / 2, yTe, xc + dT / 2, yTe + 1, kFechada, kFechada, kVistaDeTopo, 0, nullptr);
    perfilT.Desenha(xc + dT / 2, -yTe, xc + dT / 2, -yTe + 1, kFechada, kFechada, kVistaDeTopo, 0, nullptr);
    DesenhaFurosDoGrupo(kLado, x0, 0);
    const double m = x0 + (dc - tfc + ta) / 2, meio = kEixoDoParafuso * (tfc + ta);
    for (std::size_t i = 0; i < ya.size(); ++i) {
      Desenho->SetLayer("EIXO");
      f.Linha({xc, ya[i]}, {xc + a, ya[i]});
      if (i == 0) {
        f.Linha({xc + a - e1, K / 2}, {xc + a - e1, -K / 2});
        Desenho->SetLayer("EIXO");
      }
      f.Linha({m - meio, ya[i]}, {m + meio, ya[i]});
      if (i == 0) f.Cota(C, {xc + a, d / 2}, {xc + a, ya[0]}, kVertical);
    }
    f.Cota(kCotaDoPerfil, {x0 - dc / 2, -1.2 * Ab}, {x0 + dc / 2, -1.2 * Ab}, kHorizontal);
    const double xb = xc + 1.2 * Ab + (A - e3);
    f.Cota(kCotaDoPerfil, {xb, -d / 2}, {xb, d / 2}, kVertical);
    const double yc = d / 2 + twT;
    for (int j = 0; j < npT / 2.0 - 1; ++j)
      f.Cota(E, {x0 + xT[static_cast<std::size_t>(j)], yc}, {x0 + xT[static_cast<std::size_t>(j)] + g, yc},
             kHorizontal);
    f.Cota(E, {x0 + xT.back(), yc}, {xc + dT, yc}, kHorizontal);
    f.Cota(E, {xc + A, -d / 2 - twT}, {xc, -(d + twT + bfT) / 2}, kHorizontal);
    f.Cota(E, {xc, (d + twT + bfT) / 2}, {xc + e5, d / 2 - twT}, kHorizontal);
    f.Chamada({xc, -1.05 * Ab}, {xc + E, -1.05 * Ab}, kBrancos8);
    f.Titulo({xc + E, -1.05 * Ab}, "PILAR", pilar.Designacao, pilar.Aco);
    const double xv = xc + (A - e3) + 0.57 * Ab + dT;
    f.Chamada({xv, d / 2}, {xv, d / 2 + E}, kBrancos9);
    f.Titulo({xv + C, d / 2 + E}, "VIGA APOIADA", viga.Designacao, viga.Aco);
    f.Chamada({x0 + (dc + a) / 2, -K / 2}, {x0 + (dc + a) / 2 + E, -(d / 2 + E)}, "PEÇA-A");
  }

  // ---- plan view: the beam's lines under the T stem and the angles inside the T are hidden
  {
    const double x0 = 3.5 * Ab, y0 = -3 * Ab, xc = x0 + dc / 2;
    vxDbObject* m1 = Desenho->LastObject();
    viga.Desenha(xc + (A - e3), y0, xc + (A - e3) + 1.5 * Ab, y0, kFechada, kInterrompida, kVistaDeFrente, 0,
                 nullptr);
    Desenho->HideInRectangle(m1, Desenho->LastObject(), xc + tfT, y0 - bfT / 2, xc + dT, y0 + bfT / 2);
    for (int lado : {-1, 1}) {
      vxDbObject* m3 = Desenho->LastObject();
      const double ys = y0 + lado * (tw + a) / 2;
      if (lado < 0)
        cantoneira.Desenha(xc + a / 2, ys, xc + a / 2 + kSecaoDaCantoneira, ys, kFechada, kFechada, kVistaDeTopo, 0,
                           nullptr);
      else
        cantoneira.Desenha(xc + a / 2, ys, xc + a / 2, ys + kSecaoDaCantoneira, kFechada, kFechada, kVistaDeTopo, 0,
                           nullptr);
      Desenho->HideInRectangle(m3, Desenho->LastObject(), x0, y0 - Lt / 2, xc + dT, y0 + Lt / 2);
    }
    vxDbObject* m7 = Desenho->LastObject();
    pilar.Desenha(x0, y0, x0 + 1, y0, kAberta, kAberta, kVistaDeTopo, 0, nullptr);
    vxDbObject* m8 = Desenho->LastObject();
    perfilT.Desenha(xc + dT / 2, y0 + Lt / 2, xc + dT / 2, y0 - Lt / 2, kFechada, kFechada, kVistaDeCima, 0, nullptr);
    DesenhaFurosDoGrupo(kPlanta, x0, y0);
    const double xv = xc + (A - e3) + 0.75 * Ab;
    f.Chamada({xv, y0 + bf / 2}, {xv, y0 + bf / 2 + E}, "VIGA APOIADA");
    f.Cota(E, {x0 + dc / 2, y0 - bfc / 2}, {x0 - dc / 2, y0 - bfc / 2}, kHorizontal);
    double w = 0, h = 0;
    if (Desenho->GetExtents(m7, m8, w, h, "PERFIL")) {
      f.Cota(E, {x0 - w / 2, y0}, {x0 - w / 2, y0 + h / 2}, kVertical);
      f.Cota(E, {x0 - w / 2, y0 - h / 2}, {x0 - w / 2, y0}, kVertical);
      f.Cota(E, {x0 + w / 2, y0 - h / 2}, {x0 - w / 2, y0 - h / 2}, kHorizontal);
    }
  }

  // ---- the angle piece "A", holes in both legs
  DetalheDePeca peca = DetalheDePeca::CantoneiraDeAlma(8.75 * Ab, 0, K, &cantoneira, e1, e2, s, h1, npc, true,
                                                       parafuso, d1);
  DesenhaPeca(peca);

  Salvo = Salva();
}

}  // namespace pelvarn
