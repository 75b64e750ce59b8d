// The column and anchor-bolt setting-out plan: the building's grid of axes with numbered rows
// (from the top) and lettered lines (from the left), the chains of module lengths, and at each
// grid node on the perimeter the base plate and the column section as the column-base drawing
// built them. The building's sizes and modules come from the engine's parameter lines; lengths
// in mm, texts and bubbles sized for the plan's own scale.

#include <algorithm>
#include <string>
#include <vector>

#include "vuzarod/engines/LeitorDoFormulario.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kMaximoDeModulos = 500;  // module lengths read per direction
constexpr int kFamiliaCA = 14;         // the only family the rotation options turn

struct CamadaDaLocacao {
  const char* nome;
  int cor;
};
constexpr CamadaDaLocacao kCamadas[] = {
    {"VS-VP", 2}, {"VS-TERCA", 3}, {"VS-CORRENTE", 255}, {"VS-POS", 255}, {"EIXO", 5}, {"BOLA", 4}, {"FURO", 255},
};

constexpr int kPorCamada = 256;
constexpr int kVertical = 2, kHorizontal = 3;
constexpr double kEscalaDasCotas = 10.0;
constexpr double kCotaDoModulo = 1000.0, kCotaTotal = 1500.0;
constexpr double kEixoAntes = 2500.0, kEixoDepois = 1000.0;  // the row axes beyond the grid
constexpr double kCentroDaBola = 3000.0, kRaioDaBola = 500.0;
constexpr double kAlturaDaBola = 440.0;
constexpr int kVerde = 3, kCiano = 4, kCentro = 5;
constexpr double kDirecaoDoPilar = 1000.0;  // the section's direction point, beyond its node
constexpr double kAbaixoDoTitulo = 3500.0, kAlturaDoTitulo = 444.0;

// Module lengths "<prefix><i>", i from 0; an absent one reads 0. At least one, so that the first
// and last module always exist.
std::vector<double> Modulos(const CVuzarodmento& m, const std::string& prefixo, int n) {
  std::vector<double> v(static_cast<std::size_t>(std::max(n, 1)), 0.0);
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = m.LeValor(prefixo + std::to_string(i));
  return v;
}

}  // namespace

void CZuzVuzarodmento::DesenhaLocacao(double x, double y) {
  CCvDXF& d = *Desenho;
  CDPerfil& pilar = *Perfil;
  CDChapa& chapa = *Chapa;
  const bool ca = pilar.Tipo == kFamiliaCA;
  const bool girado = ca && GetEnabledControlChecked(FormChamador, "rb_p2");
  double e1 = 0.0, e2 = 0.0;
  pilar.PontosExtremos(girado, &e1, &e2);

  const double A = LeValor("A"), B = LeValor("B");  // along y and along x
  const int nA = std::clamp(LeInteiro("A_Mod", 1), 0, kMaximoDeModulos);
  const int nB = std::clamp(LeInteiro("B_Mod", 1), 0, kMaximoDeModulos);
  const int oitao = LeInteiro("Oitao", 0);
  const std::vector<double> mA = Modulos(*this, "A_Mod_", nA), mB = Modulos(*this, "B_Mod_", nB);

  for (const CamadaDaLocacao& c : kCamadas) d.AddLayer(c.nome, c.cor, "Continuous");
  d.SetLayer("EIXO");
  d.AddRectangle(x, y, x + B, y + A, kPorCamada);

  auto bola = [&](double cx, double cy, const std::string& texto) {
    d.SetLayer("BOLA");
    d.AddCircle(cx, cy, kRaioDaBola, kPorCamada);
    d.AddMText(cx, cy, texto, kAlturaDaBola, kVerde, kCentro, 0.0, "STANDARD");
  };
  auto eixo = [&](double x1, double y1, double x2, double y2) {
    d.SetLayer("EIXO");
    d.AddLine(x1, y1, x2, y2, kPorCamada, "BYLAYER");
  };
  auto cota = [&](double offset, double x1, double y1, double x2, double y2, int tipo, int cor = kPorCamada,
                  bool troca = false) {
    d.SetLayer("0");
    d.AddDimension(offset, x1, y1, x2, y2, cor, tipo, troca, "", kEscalaDasCotas);
  };

  // Rows, numbered from the top.
  double Y = y + A;
  for (int i = 0; i <= nA; ++i) {
    const bool modulo = i < nA;
    if (modulo) cota(kCotaDoModulo, x, Y - mA[static_cast<std::size_t>(i)], x, Y, kVertical);
    eixo(x - kEixoAntes, Y, x, Y);
    eixo(x, Y, x + kEixoDepois, Y);
    bola(x - kCentroDaBola, Y, std::to_string(i + 1));
    if (modulo) Y -= mA[static_cast<std::size_t>(i)];
  }
  cota(kCotaTotal, x, y, x, y + A, kVertical);

  // Grid lines, lettered from the left.
  double X = x;
  for (int j = 0; j <= nB; ++j) {
    eixo(X, y + A, X, y + A + kEixoAntes);
    eixo(X, y, X, y + A);
    bola(X, y + A + kCentroDaBola, LetrasDaPeca(j));
    if (j < nB) {
      cota(kCotaDoModulo, X + mB[static_cast<std::size_t>(j)], y, X, y, kHorizontal);
      X += mB[static_cast<std::size_t>(j)];
    }
  }
  cota(kCotaTotal, x + B, y, x, y, kHorizontal);

  // A long side's column stands with its depth e1 across the side, a short side's with its width
  // e2 along x: when the gable aligns them the long sides' columns stand off the grid line by half
  // the difference, their outer faces (1) or their inner faces (2) in line with the corner column's.
  const double L = oitao == 1 ? (e1 - e2) / 2 : oitao == 2 ? (e2 - e1) / 2 : 0.0;

  auto pilarNoNo = [&](double px, double py, double cx, double cy, bool ladoCurto) {
    chapa.Desenha(static_cast<float>(px), static_cast<float>(py), 4, 0, cx, cy);
    const bool aoLongoDeY = ladoCurto ? !girado : girado;
    pilar.Desenha(px, py, aoLongoDeY ? px : px + kDirecaoDoPilar, aoLongoDeY ? py + kDirecaoDoPilar : py, 0, 0, 4, 0,
                  nullptr);
  };

  // Long sides: the interior rows only.
  Y = y + A;
  for (int k = 0; k + 1 < nA; ++k) {
    Y -= mA[static_cast<std::size_t>(k)];
    pilarNoNo(x + L, Y, 1.0, 0.0, false);
    pilarNoNo(x + B - L, Y, 1.0, 0.0, false);
  }
  if (oitao != 0) {
    const double topo = y + A - mA.front() / 2, fundo = y + mA.back() / 2;
    eixo(x + L, topo, x + L, fundo);
    eixo(x + B - L, topo, x + B - L, fundo);
    const double U = y + A - mA.front() + chapa.Altura / 2;
    const double E = d.config.dCotaElem;
    cota(E, x, U, x + L, U, kHorizontal, kCiano, L < 0);
    cota(E, x + B - L, U, x + B, U, kHorizontal, kCiano, L < 0);
  }

  // Short sides: every grid line, the plate turned along y.
  X = x;
  for (int l = 0; l <= nB; ++l) {
    pilarNoNo(X, y, 0.0, 1.0, true);
    pilarNoNo(X, y + A, 0.0, 1.0, true);
    if (l < nB) X += mB[static_cast<std::size_t>(l)];
  }

  d.SetLayer("REGUA120");  // the plan's title, on the titles' layer
  d.AddText(x, y - kAbaixoDoTitulo, "LOCAÇÃO DE PILARES E CHUMBADORES", kAlturaDoTitulo, 1.0, 0, 0, "STANDARD",
            kVerde, 0.0);
}

}  // namespace pelvarn
