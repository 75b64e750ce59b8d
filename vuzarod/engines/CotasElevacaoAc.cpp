// The chain of dimensions under the elevation between the x positions the views registered.

#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

void CAcVuzarodmento::CotasElevacao(double /*x*/, double y) {
  constexpr int kCotaHorizontal = 3;
  const double d = ac::Real(Parametros, "Edit8->altura");
  const double bf = ac::Real(Parametros, "Edit9->largura_mesa");
  // The two beam ends alone need no chain: the overall length dimension gives them.
  if (Posicoes.size() <= 2) return;
  OrdenaPosicoes(Posicoes);
  // Drawn where the views put them; the texts are the true lengths, whatever the compression.
  const std::vector<std::string> textos = TextosDaCadeia(Posicoes);
  for (std::size_t i = 0; i + 1 < Posicoes.size(); ++i) {
    const double a = Posicoes[i].desenhada, b = Posicoes[i + 1].desenhada;
    Desenho->AddDimension(d / 2 + bf, a, y - d / 2, b, y - d / 2, 256, kCotaHorizontal, true, textos[i], EscalaCotas);
  }
}

}  // namespace pelvarn
