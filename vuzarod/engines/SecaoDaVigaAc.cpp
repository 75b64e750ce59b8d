// The cross-section of the solid-web beam with the shear connectors on its top flange, to the
// right of the elevations.

#include <array>
#include <vector>

#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kAfastamentoDaSecao = 1000.0;  // beyond the drawn span's end
constexpr double kTituloAcimaDoConector = 100.0;
constexpr double kAlturaDoTitulo = 50.0;
constexpr int kCorDoTitulo = 2;
constexpr int kVistaDeLado = 0, kVistaDeCorte = 4;
constexpr int kCotaVertical = 2, kCotaHorizontal = 3;
constexpr int kFamiliaSoldadaComMarca = 28;  // welded section drawn with its web-to-flange weld
constexpr double kAlcanceDaSolda = 80.0;

// Stud positions across the top flange as fractions of its width, by the number in a row.
const std::array<std::vector<double>, kMaisStudsLadoALado + 1> kStudsNaLinha = {{
    {},
    {0.0},
    {-1.0 / 4, 1.0 / 4},
    {-1.0 / 3, 0.0, 1.0 / 3},
}};

}  // namespace

// Everything is placed about (X, Y), the web's axis at mid-depth. PerfilA serves twice, first for
// the beam and then for a channel connector, so the beam has to be drawn before the connector is
// loaded.
void CAcVuzarodmento::DesenhaSecaoViga(double x, double y) {
  const CV_AC_det& r = Dados;
  const double d = r.altura, bf = r.largura_mesa, tf = r.espessura_mesa, tw = r.espessura_alma;
  // Only the span is scaled; the section keeps its full size. With x = 0, a span of 6000 and
  // Escala 0.5, X = 3000 + 1000 = 4000.
  const double X = x + r.vao * Escala + kAfastamentoDaSecao, Y = y;
  const float tipo = ac::Real(Parametros, "Conec->tipo");

  CarregaMembro(*PerfilA, r.tipo_perfil, d, bf, tf, tw, r.largura_mesa_inf, r.espessura_mesa_inf);
  PerfilA->Desenha(X, Y, X, Y, 1, 1, kVistaDeCorte, 0, nullptr);

  const auto cota = [this](double afastamento, double x1, double y1, double x2, double y2, int tipoDeCota,
                           bool troca) {
    Desenho->AddDimension(afastamento, x1, y1, x2, y2, 256, tipoDeCota, troca, "", EscalaCotas);
  };
  cota(200, X - bf / 2, Y - d / 2, X + bf / 2, Y - d / 2, kCotaHorizontal, true);
  cota(0, X - tw / 2, Y, X + tw / 2, Y, kCotaHorizontal, true);
  cota(100, X + bf / 2, Y - d / 2, X + bf / 2, Y + d / 2, kCotaVertical, true);
  cota(100, X + bf / 2, Y - d / 2, X + bf / 2, Y - d / 2 + tf, kCotaVertical, true);

  // Adding d, not d / 2, leaves half a depth of extra room: with d = 400 and conec_H = 100 the
  // title stands at Y + 600, while the flange top is at Y + 200.
  Desenho->AddMText(X - bf / 2, Y + d + r.conec_H + kTituloAcimaDoConector, "SECAO DA VIGA ", kAlturaDoTitulo,
                    kCorDoTitulo, 7, 0.0, "STANDARD");
  if (r.tipo_perfil == kFamiliaSoldadaComMarca) {
    // The leader starts where the web's left face meets the bottom flange, hence the lower
    // flange's own thickness.
    const double ys = Y - d / 2 + r.espessura_mesa_inf;
    Desenho->AddWeldLeader(X - tw / 2, ys, X - tw / 2 - kAlcanceDaSolda, ys + kAlcanceDaSolda, true, 1, tw);
  }

  const double topo = Y + d / 2;
  if (tipo == static_cast<float>(kConectorUFormado) || tipo == static_cast<float>(kConectorULaminado)) {
    const bool laminado = tipo == static_cast<float>(kConectorULaminado);
    const double dc = r.conec_d, Lcs = r.conec_lcs;
    // A formed channel has one thickness for flanges and web; a rolled one has a separate value
    // for each.
    CarregaMembro(*PerfilA, TipoDoPerfil(laminado ? "ULAM" : "["), dc, laminado ? r.conec_bf : r.conec_b,
                  laminado ? r.conec_tf : r.conec_t, laminado ? r.conec_tw : r.conec_t, 0.0, 0.0);
    // The axis runs half the channel's depth above the flange, so the channel rests on it, its
    // length centred on the web.
    PerfilA->Desenha(X - Lcs / 2, topo + dc / 2, X + Lcs / 2, topo + dc / 2, 1, 1, kVistaDeLado, 0, nullptr);
    cota(100, X - Lcs / 2, topo + dc, X + Lcs / 2, topo + dc, kCotaHorizontal, false);
  } else if (tipo == static_cast<float>(kConectorStudBolt)) {
    // The count indexes the table, so one outside it draws no studs; the section and its
    // dimensions are already drawn by then.
    if (r.nconec_linha < 0 || r.nconec_linha >= static_cast<int32_t>(kStudsNaLinha.size())) return;
    for (double fracao : kStudsNaLinha[static_cast<std::size_t>(r.nconec_linha)]) {
      // For bf = 200, two studs stand at X - 50 and X + 50.
      DesenhaStudBolt(X + fracao * bf, topo, r.conec_diam, r.conec_H, 1, 1, 0, 5);
    }
  }
}

}  // namespace pelvarn
