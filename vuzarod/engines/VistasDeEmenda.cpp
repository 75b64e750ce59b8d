// What the bolted splice drawings (I, U and angle members with cover plates) share: the chosen
// item of a bolt-layout combo box, the cover plate's texts and size, the hole chain along the
// member that splits the distance across the joint at the joint line. The joint is at x = 0 in
// every view.

#include <memory>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// mm: a cover plate longer than this along the member locates its hole rows at both of its ends, so
// that every hole is read from a dimension of its row at its own end of the plate.
constexpr double kTalaLonga = 1000.0;

}  // namespace

void CZuzVuzarodmento::PreencheTala(CDChapa& tala, double W, double H, double t, const std::string& aco) {
  tala.Aco = CortaTexto(aco, kCampoDaChapa);
  tala.Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
  tala.Largura = W;
  tala.Altura = H;
  tala.SetEspessura(t);
}

CDChapa& CZuzVuzarodmento::TalaFilha(CDChapa& mae, double W, double H, double t) {
  CDChapa& tala = *mae.Filhas.emplace_back(std::make_unique<CDChapa>());
  tala.Aco = mae.Aco;
  tala.Parafuso = mae.Parafuso;
  tala.Largura = W;
  tala.Altura = H;
  tala.SetEspessura(t);
  return tala;
}

void CZuzVuzarodmento::CotaFurosPelaJunta(const CDChapa& tala, double xJunta, double y, double deUmLado,
                                          double pelaJunta, bool espelhadas, OrdemPelaJunta ordem) {
  const std::vector<double> x = tala.PosicoesXDosFuros();
  DesenhoDeLigacao f(*Desenho);
  const double sentido = espelhadas ? -1.0 : 1.0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    // a, b: the pair from left to right as the view shows it.
    const double a = xJunta + sentido * (espelhadas ? x[i] : x[i - 1]);
    const double b = xJunta + sentido * (espelhadas ? x[i - 1] : x[i]);
    if (x[i - 1] * x[i] > 0) {
      f.Cota(deUmLado, {a, y}, {b, y}, kHorizontal);
    } else if (ordem == OrdemPelaJunta::DaJuntaPrimeiro) {
      f.Cota(pelaJunta, {xJunta, y}, {b, y}, kHorizontal);
      f.Cota(pelaJunta, {a, y}, {xJunta, y}, kHorizontal);
    } else {
      f.Cota(pelaJunta, {a, y}, {xJunta, y}, kHorizontal);
      f.Cota(pelaJunta, {xJunta, y}, {b, y}, kHorizontal);
    }
  }
}

void CZuzVuzarodmento::CotaCadeiaVertical(double x, const std::vector<double>& alturas, double offset) {
  DesenhoDeLigacao f(*Desenho);
  for (std::size_t i = 1; i < alturas.size(); ++i) f.Cota(offset, {x, alturas[i - 1]}, {x, alturas[i]}, kVertical);
}

bool CZuzVuzarodmento::TalaLonga(double comprimento) { return comprimento > kTalaLonga; }

void CZuzVuzarodmento::CotaCadeiaVerticalNasPontas(double xEsquerda, double xDireita,
                                                   const std::vector<double>& alturas, double offset) {
  CotaCadeiaVertical(xEsquerda, alturas, offset);
  if (TalaLonga(xDireita - xEsquerda)) CotaCadeiaVertical(xDireita, alturas, -offset);
}

void CZuzVuzarodmento::DesenhaTala(double x, double y, CDChapa& tala, const std::string& nome,
                                   double diametroParafuso) {
  DesenhaChapa(x, y, tala, nome, 0, diametroParafuso);
  // Half the usual distance: the dimension line stands between the plate's edge and its bolt marks' leader.
  if (TalaLonga(tala.Largura)) CotaFileirasDaChapa(tala, x + tala.Largura / 2, y, -Desenho->config.dCotaElem / 2);
}

}  // namespace pelvarn
