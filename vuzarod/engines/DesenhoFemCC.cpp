// The bolted splice of an angle member (form femCC): a single angle, a pair LL (horizontal legs
// towards each other) or a pair 2L (back to back with a gap), spliced with a plate on each bolted
// leg. CH is the plate of the vertical legs (the gap filler of the pair 2L), X the plate over the
// upper legs of a pair and Y the second plate under the upper legs of a pair 2L. One sheet: the
// cross-section with the title, two elevations and the plate details. Lengths in mm of the form;
// the joint at x = 0 of each elevation.

#include <algorithm>
#include <array>
#include <vector>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kTipoDetalheDaEmendaDeCantoneiras = 6;

enum class Arranjo { Nenhum, Simples, ParLL, Par2L };

// The arrangement by the family code of the designation.
struct FamiliaDeCantoneira {
  int codigo;
  Arranjo arranjo;
};
constexpr std::array<FamiliaDeCantoneira, 6> kFamilias = {{
    {kL, Arranjo::Simples},
    {kLLM, Arranjo::Simples},
    {kLL, Arranjo::ParLL},
    {kLLLM, Arranjo::ParLL},
    {k2L, Arranjo::Par2L},
    {k2LLM, Arranjo::Par2L},
}};

Arranjo ArranjoDaFamilia(int codigo) {
  for (const FamiliaDeCantoneira& f : kFamilias)
    if (f.codigo == codigo) return f.arranjo;
  return Arranjo::Nenhum;
}

// Registered hole marks of the section: through the vertical leg, through the upper leg.
constexpr int kFuroNaAbaVertical = 2, kFuroNaAbaSuperior = 1;

// The view layout from m = 3 d + 100, or from 0.6 W for a plate W long that would not fit it: the
// member pieces, the member's title beyond the plates and the plate details side by side then clear it.
constexpr double kModuloPorAba = 3.0, kModuloMinimo = 100.0, kModuloPorTala = 0.6;
constexpr double kColunaDasElevacoes = 4.5;  // of m
constexpr double kLinhaDaElevacaoInferior = -3.5;  // of m
constexpr double kMeiaPeca = 1.5;            // L per m
constexpr double kTituloY = 1.4;             // of m
constexpr double kColunaDosDetalhes = 9.0, kColunaDoDetalheC = 13.5;  // of m
constexpr double kRotuloDoPerfil = 0.9;      // of m, the member's title in the upper elevation
constexpr double kAfastamentoDasTalas = 100.0;  // the plates off the angles in the section
constexpr double kCotaDaAbaVertical = 50.0;  // fixed offset of the pair LL's hole-row dimension
constexpr double kEixoDentro = 0.4;          // of B, the inner end of the vertical-leg bolt axis
constexpr double kEixoFora = 3.0;            // plate thicknesses beyond the plates, bolt axes
constexpr const char* kBrancos6 = "      ";

}  // namespace

void CZuzVuzarodmento::DesenhaFemCC() {
  TipoDetalhe = kTipoDetalheDaEmendaDeCantoneiras;
  const double phi = Valor(10), s = Valor(13), eh = Valor(14), gh = Valor(15), ev = Valor(16), e2 = Valor(17);
  const double g2 = Valor(18), tt = Valor(19);
  const int n = NumeroDeFuros(Valor(11));
  const double diametroDoFuro = phi + kFolgaDoFuro;

  CDPerfil& perfil = *Perfil;
  const std::string designacao = Rotulo("lbl_perfil1");
  perfil.B = Valor(32);
  // An angle by its leg d and thickness tw; its flange sizes are not read.
  PreenchePerfil(perfil, designacao, AcoDaLinha(0), Valor(30), perfil.bf, perfil.tf, Valor(31));
  const double d = perfil.d, t = perfil.tw, B = perfil.B;
  const bool dt = Marcado("cbx_dt");
  const bool tm = Marcado("cbx_tm");
  const Arranjo arranjo = ArranjoDaFamilia(perfil.Tipo);
  const bool par = arranjo == Arranjo::ParLL || arranjo == Arranjo::Par2L;

  const double W = 2 * eh + gh + (2 * n - 2) * s;
  const double hX = 2 * e2 + g2;
  Positivos({{"a largura da aba", d}, {"a espessura", t}, {"tt", tt}, {"o comprimento das talas", W},
             {"a altura da tala", 2 * ev}}, kEmendaRecusada);
  if (par) Positivos({{"B", B}, {"a largura da tala das abas superiores", hX}}, kEmendaRecusada);

  CDChapa& CH = *Chapa;
  PreencheTala(CH, W, 2 * ev, arranjo == Arranjo::Par2L ? B : tt, AcoDaLinha(2));
  CDChapa* X = nullptr;
  CDChapa* Y = nullptr;
  if (par) X = &TalaFilha(CH, W, hX, tt);
  if (arranjo == Arranjo::Par2L && dt) Y = &TalaFilha(CH, W, 2 * ev, tt);
  for (int i = 0; i < n; ++i) {
    const double xi = gh / 2 + i * s;
    CH.AdicionaFurosEspelhadosX(xi, 0, diametroDoFuro, t);
    if (X != nullptr) X->AdicionaFurosEspelhadosXY(xi, g2 / 2, diametroDoFuro, t);
    if (Y != nullptr) Y->AdicionaFurosEspelhadosX(xi, 0, diametroDoFuro, t);
  }

  const double m = std::max(kModuloPorAba * std::max(d, perfil.bf) + kModuloMinimo, kModuloPorTala * W);
  const double L = kMeiaPeca * m;
  const double yv = d / 2 - (2 * t + ev);
  const double hCH = CH.Altura, tCH = CH.Espessura();
  const double tX = X != nullptr ? X->Espessura() : 0.0;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C;
  const double a = kAfastamentoDasTalas;
  auto furo = [&](double x, double y, int tipo) { RegistraFuro(0, x, y, t, diametroDoFuro, tipo, "PERFIL"); };

  // Cross-section.
  EscreveTitulo(0, kTituloY * m, "DETALHE DA EMENDA", "ESC.: 1:10", "");
  perfil.Desenha(0, 0, 1, 0, 0, 0, 4, 0, nullptr);
  if (arranjo == Arranjo::Simples) {
    furo(-(d - t) / 2, 0, kFuroNaAbaVertical);
    furo(0, (d - t) / 2, kFuroNaAbaSuperior);
    CH.Desenha(static_cast<float>(-(d / 2 + a) + yv), static_cast<float>(yv), 1, 8, 0, 1);
    CH.Desenha(static_cast<float>(yv), static_cast<float>(d / 2 + a + yv), 1, 8, 1, 0);
    f.Chamada({hCH / 2, d / 2 + a}, {hCH / 2 + E, d / 2 + a}, "CH-A");
    if (dt) {
      CH.Desenha(static_cast<float>(d / 2 + a + yv), static_cast<float>(yv), 1, 8, 0, 1);
      CH.Desenha(static_cast<float>(yv), static_cast<float>(-(d / 2 + a) + yv), 1, 8, 1, 0);
    }
  } else if (arranjo == Arranjo::ParLL) {
    furo(-(B - t) / 2, yv, kFuroNaAbaVertical);
    furo((B - t) / 2, yv, kFuroNaAbaVertical);
    furo(g2 / 2, (d - t) / 2, kFuroNaAbaSuperior);
    furo(-g2 / 2, (d - t) / 2, kFuroNaAbaSuperior);
    CH.Desenha(static_cast<float>(-(B / 2 + a)), static_cast<float>(yv), 1, 8, 0, 1);
    CH.Desenha(static_cast<float>(B / 2 + a), static_cast<float>(yv), 1, 8, 0, 1);
    const double xb = B / 2 + a + tCH / 2;
    f.Chamada({xb, yv - hCH / 2}, {xb + E, -(hCH / 2 + C)}, "CH-B");
    f.Chamada({-xb, yv - hCH / 2}, {-(xb + E), -(hCH / 2 + C)}, "CH-B", kInferiorDireito);
    if (tm) {
      CH.Desenha(static_cast<float>(-(B - 2 * d) / 2), 0, 1, 8, 0, 1);
      CH.Desenha(static_cast<float>((B - 2 * d) / 2), 0, 1, 8, 0, 1);
    }
    X->Desenha(0, static_cast<float>(d / 2 + a), 1, 8, 1, 0);
    if (dt) {
      const double yb = -((d + tX) / 2 + a);
      X->Desenha(0, static_cast<float>(-(d / 2 + a)), 1, 8, 1, 0);
      f.Cota(E, {hX / 2, yb}, {-hX / 2, yb}, kHorizontal);
      f.Chamada({-hX / 2, yb}, {-(hX / 2 + E), yb - C}, "CH-A", kInferiorDireito);
    }
    const double xl = -((B + tCH) / 2 + a);
    f.Cota(E, {xl, yv - hCH / 2}, {xl, yv + hCH / 2}, kVertical);
    f.Cota(kCotaDaAbaVertical, {B / 2, d / 2}, {B / 2, yv}, kVertical);
    const double ya = (d + tX) / 2 + a;
    f.Cota(E, {-hX / 2, ya}, {hX / 2, ya}, kHorizontal);
    f.Chamada({-hX / 2, ya}, {-(hX / 2 + E), ya + C}, "CH-A", kInferiorDireito);
    const std::vector<double> linhas = X->PosicoesDosFuros(CDChapa::kTodosOsDiametros);
    if (!linhas.empty()) {
      Desenho->SetLayer("EIXO");
      for (double p : linhas) f.Linha({p, ya + kEixoFora * tX}, {p, d / 4});
    }
    const double xe = B / 2 + a + kEixoFora * tCH;
    f.Linha({-kEixoDentro * B, yv}, {-xe, yv});
    f.Linha({kEixoDentro * B, yv}, {xe, yv});
  } else if (arranjo == Arranjo::Par2L) {
    furo(-(B + t) / 2, yv, kFuroNaAbaVertical);
    furo((B + t) / 2, yv, kFuroNaAbaVertical);
    furo(g2 / 2, (d - t) / 2, kFuroNaAbaSuperior);
    furo(-g2 / 2, (d - t) / 2, kFuroNaAbaSuperior);
    CH.Desenha(0, static_cast<float>(yv), 1, 8, 0, 1);
    f.Chamada({0, yv - hCH / 2}, {0, -d / 2 - a - E}, "CH-A");
    if (tm) {
      CH.Desenha(static_cast<float>(-(B - 2 * d) / 2), 0, 1, 8, 0, 1);
      CH.Desenha(static_cast<float>((B - 2 * d) / 2), 0, 1, 8, 0, 1);
    }
    X->Desenha(0, static_cast<float>(d / 2 + a), 1, 8, 1, 0);
    const double yx = d / 2 + a + tX / 2;
    f.Chamada({0, yx}, {E, yx + E}, "CH-B");
    if (Y != nullptr) {
      const double yy = -(d / 2 + a);
      Y->Desenha(static_cast<float>(g2 / 2), static_cast<float>(yy), 1, 8, 1, 0);
      Y->Desenha(static_cast<float>(-g2 / 2), static_cast<float>(yy), 1, 8, -1, 0);
      f.Chamada({hX / 2, yy}, {hX / 2 + E, yy}, "CH-C");
      f.Chamada({-hX / 2, yy}, {-(hX / 2 + E), yy}, "CH-C", kInferiorDireito);
    }
  }
  DesenhaFurosDoGrupo(0, 0, 0);

  // The two elevations: the member pieces each side of the joint, in view 0 (upper) or 3 (lower).
  const double x0 = kColunaDasElevacoes * m;
  auto pecas = [&](double y0, int vista) {
    perfil.Desenha(x0, y0, x0 - L, y0, 1, 2, vista, 0, nullptr);
    perfil.Desenha(x0 + L, y0, x0, y0, 2, 1, vista, 0, nullptr);
  };
  auto tala = [&](CDChapa& p, double y, int vista, int flags, double c) {
    p.Desenha(static_cast<float>(x0), static_cast<float>(y), vista, flags, c, 0);
  };
  auto face = [&](CDChapa& p, double y) {
    tala(p, y, 4, 1, 1);
    p.DesenhaContorno(x0, y, 4);
  };
  const double xc = x0 - W / 2;  // the vertical dimensions stand at the plates' left end
  const double xd = x0 + W / 2;  // and a long plate's at its right end as well
  // The heights of a plate's hole rows between two outer heights, as a dimension chain.
  auto cadeiaDasLinhas = [&](const CDChapa& p, double y0, double baixo, double alto) {
    std::vector<double> alturas = p.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
    if (alturas.empty()) return;
    for (double& h : alturas) h += y0;
    alturas.insert(alturas.begin(), y0 + baixo);
    alturas.push_back(y0 + alto);
    CotaCadeiaVerticalNasPontas(xc, xd, alturas, E);
  };
  // A vertical leg seen face on with CH over it, the plate p of the upper legs (tDoLado thick) edge
  // on over the leg's top: the single angle, and the pairs' vertical legs in the lower elevation. CH's
  // hole row located across from the leg's edges, its holes along between them.
  auto abaVertical = [&](CDChapa& p, double y0, double tDoLado, int direcaoDaSegunda, bool total) {
    face(CH, y0 + yv);
    tala(p, y0 + (d + tDoLado) / 2, 2, 1, 1);
    if (dt) tala(p, y0 + (d - tDoLado) / 2 - t, 2, 8, direcaoDaSegunda);
    CotaCadeiaVerticalNasPontas(xc, xd, {y0 - d / 2, y0 + yv, y0 + d / 2}, E);
    if (total) f.Cota(E + C, {xc, y0 - d / 2}, {xc, y0 + d / 2}, kVertical);
    CotaFurosPelaJunta(CH, x0, y0 + d / 2 + tDoLado, E, E + C, false, OrdemPelaJunta::DaJuntaPorUltimo);
  };

  // Upper elevation.
  pecas(0, 0);
  if (arranjo == Arranjo::Simples) {
    abaVertical(CH, 0, tCH, 1, true);
  } else if (arranjo == Arranjo::ParLL) {
    face(*X, 0);
    tala(CH, (B + tCH) / 2, 2, 1, 1);
    tala(CH, -(B + tCH) / 2, 2, 0, -1);
    if (tm) {
      tala(CH, (B - tCH) / 2 - t, 2, 8, 1);
      tala(CH, -(B - tCH) / 2 + t, 2, 8, -1);
    }
    cadeiaDasLinhas(*X, 0, -B / 2, B / 2);
    CotaFurosPelaJunta(*X, x0, B / 2 + tX, E, E + C, false, OrdemPelaJunta::DaJuntaPorUltimo);
    f.Cota(E + C, {xc, -B / 2}, {xc, -B / 2 + d}, kVertical);
    f.Cota(E + C, {xc, B / 2 - d}, {xc, B / 2}, kVertical);
    f.Cota(2 * C + E, {xc, -B / 2}, {xc, B / 2}, kVertical);
    const double yh = -B / 2 + tX;
    f.Cota(E, {x0, yh}, {x0 - W / 2, yh}, kHorizontal);
    f.Cota(E, {x0 + W / 2, yh}, {x0, yh}, kHorizontal);
    const double xr = x0 + kRotuloDoPerfil * m;
    f.Chamada({xr, B / 2}, {xr, B / 2 + E}, kBrancos6);
    f.Titulo({xr + C, B / 2 + E}, "PILAR", perfil.Designacao, perfil.Aco);
  } else if (arranjo == Arranjo::Par2L) {
    face(*X, 0);
    tala(CH, 0, 2, 8, 1);
    if (tm) {
      tala(CH, (B - tCH) / 2 - t, 2, 8, 1);
      tala(CH, -(B - tCH) / 2 + t, 2, 8, -1);
    }
    cadeiaDasLinhas(*X, 0, -(B / 2 + d), B / 2 + d);
    const double mais = (B - hX) / 2 + d;
    CotaFurosPelaJunta(*X, x0, hX / 2, E + mais, E + C + mais, false, OrdemPelaJunta::DaJuntaPorUltimo);
  }

  // Lower elevation.
  const double y3 = kLinhaDaElevacaoInferior * m;
  pecas(y3, 3);
  if (arranjo == Arranjo::Simples) {
    abaVertical(CH, y3, tCH, 1, false);
  } else if (arranjo == Arranjo::ParLL) {
    abaVertical(*X, y3, tCH, -1, true);
  } else if (arranjo == Arranjo::Par2L) {
    abaVertical(*X, y3, tX, -1, true);
  }

  // Plate details.
  if (X != nullptr) DesenhaTala(kColunaDosDetalhes * m, 0, *X, "A", phi);
  DesenhaTala(kColunaDosDetalhes * m, kLinhaDaElevacaoInferior * m, CH, "B", phi);
  if (Y != nullptr) DesenhaTala(kColunaDoDetalheC * m, 0, *Y, "C", phi);

  Salvo = Salva();
}

}  // namespace pelvarn
