#pragma once
// The holes of a bolted truss node on its gusset plate, in one geometry for the drawing and the
// input test before a verification: the plate Lg × Hg centred on the node, the members' axes
// entering it across its lower edge (y = −Hg/2), the chord's bolt row along its upper edge. The
// positions are inline and plain C++ (no Qt, no form), so the drawing engine places every hole
// with the very functions the form tests them with. Lengths in mm, angles in degrees.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/NoTrelica.h"
#include "app/checks/ParafusosNbr8800.h"

namespace pelvarn::checks::no_trelica {

struct PontoFuro {
  double x = 0, y = 0;
};

inline constexpr double kGrausPorRadiano = 0.017453292519943295;
inline constexpr double kAnguloRetoGraus = 90.0;
inline constexpr double kMeiaVoltaGraus = 180.0;

// The drilled hole of the node's bolts, db in mm: the standard hole of NBR 8800:2008, 6.3.6,
// Tabela 12 (db + 1.5 mm), the hole the calculation's bearing and tear-out take. The 2 mm a net
// area adds to it (5.2.4.1) count the damage of drilling or punching and are no drilled size. The
// sheet draws every hole of the node with this diameter and the input test measures them with it.
inline double DiametroDoFuro(double db) { return db + nbr8800::kFolgaFuroPadraoMm; }

// A member drawn mirrored (diagonal 2) runs towards −x: an angle above the square is folded back,
// θ > 90° as 180° − θ, so that it leans the mirrored way.
inline double AnguloEspelhado(double graus) { return graus > kAnguloRetoGraus ? kMeiaVoltaGraus - graus : graus; }

// A member's line of holes on the gusset: its axis enters the plate at `entrada` on the lower edge
// at `angulo` to the chord (mirrored: towards −x); its n holes stand along the axis at l, l + s, ...
// from that edge (the distance the bearing and the block shear towards the edge take), and the
// member's end lies e past the farthest.
struct LinhaDoMembro {
  PontoFuro entrada;
  double angulo = 0;  // degrees, as drawn (AnguloEspelhado for the mirrored member)
  bool espelhado = false;
  double e = 0, s = 0, l = 0;
  int n = 0;
};

// The unit vector of the axis into the plate, (±cos θ, sin θ).
inline PontoFuro DirecaoDoEixo(const LinhaDoMembro& m) {
  const double teta = m.angulo * kGrausPorRadiano;
  return {(m.espelhado ? -1.0 : 1.0) * std::cos(teta), std::sin(teta)};
}

// The member's end inside the plate, J = (n − 1)·s + e + l along the axis from the edge.
inline PontoFuro FimDoMembro(const LinhaDoMembro& m) {
  const PontoFuro u = DirecaoDoEixo(m);
  const double J = (m.n - 1) * m.s + m.e + m.l;
  return {m.entrada.x + J * u.x, m.entrada.y + J * u.y};
}

// The centre of the member's hole i, counted from its end: a = e + i·s back from the end, so hole
// n − 1 is the one l from the edge.
inline PontoFuro CentroDoFuro(const LinhaDoMembro& m, int i) {
  const PontoFuro u = DirecaoDoEixo(m);
  const PontoFuro P = FimDoMembro(m);
  const double a = m.e + i * m.s;
  return {P.x - a * u.x, P.y - a * u.y};
}

// Where each member's axis crosses the lower edge: diagonal 1 at its eccentricity ex1 to the left
// of the node, diagonal 2 at ex2 to the right, the montante on the node; diagonal 2 is the mirrored
// one. `angulo` as typed, from the chord.
inline LinhaDoMembro LinhaNoGousset(Membro membro, double angulo, double ex, double e, double s, double l, int n,
                                    double Hg) {
  LinhaDoMembro m;
  m.espelhado = membro == Membro::Diagonal2;
  const double x = membro == Membro::Diagonal1 ? -ex : membro == Membro::Diagonal2 ? ex : 0.0;
  m.entrada = {x, -Hg / 2};
  m.angulo = m.espelhado ? AnguloEspelhado(angulo) : angulo;
  m.e = e, m.s = s, m.l = l, m.n = n;
  return m;
}

// The chord's bolt row, centred on the node e3 below the plate's upper edge: hole i of n at
// x = (i − (n − 1)/2)·s2.
inline PontoFuro CentroDoFuroDoBanzo(int i, int n, double s2, double Hg, double e3) {
  return {(i - (n - 1) / 2.0) * s2, Hg / 2 - e3};
}

// ----- The input test of the holes on the plate (FurosNoGousset.cpp)

// One hole on the plate: the row it belongs to as the form names it ("diagonal 1", "banzo" ...),
// its number counted from the gusset's edge the row starts at (1 the nearest), its bolt.
struct FuroNoGousset {
  std::string fila;
  int numero = 0;
  PontoFuro centro;
  double db = 0;  // mm
  // The edge whose distance the row's own input already sets and is asked about on its own (the
  // chord's e3 to the upper edge): not asked again.
  std::string_view bordaDaFila;
};

// The holes of the node: every present member's row and, with the gusset bolted, the chord's.
struct FuracaoDoGousset {
  double Lg = 0, Hg = 0;  // mm
  std::vector<FuroNoGousset> furos;
};
void AdicionarFilaDoMembro(FuracaoDoGousset& g, std::string fila, const LinhaDoMembro& m, double db);
void AdicionarFilaDoBanzo(FuracaoDoGousset& g, int n, double s2, double e3, double db);

// What a pair of holes or a hole and an edge leave.
enum class FalhaNoGousset {
  Nenhuma,
  Sobreposicao,   // two holes touch or overlap: centre distance ≤ (dh1 + dh2)/2
  NaBorda,        // the hole reaches the plate's edge or lies off it: distance ≤ dh/2
  AbaixoDaNorma,  // centre distance below 2.7·db (6.3.9) or edge distance below Tabela 14 (6.3.10)
};

// The first fault of the plate's holes: between holes of different rows (the rows' own spacings
// are the form's inputs, tested on their own) and from each hole to the nearest edge. A fault that
// the holes cannot be built with (Sobreposicao, NaBorda) comes before a distance below the code's
// minimum; the message names the two holes or the hole and the edge, with their distances.
struct AvaliacaoGousset {
  FalhaNoGousset falha = FalhaNoGousset::Nenhuma;
  std::string mensagem;
};
AvaliacaoGousset AvaliarFurosDoGousset(const FuracaoDoGousset& g);

// The most holes a row of the node can have: the drawing's bound on a line of holes, so that the
// sheet never shows fewer holes than the verification counts.
inline constexpr int kMaximoDeFurosNaFila = 200;

// A member's row of n holes of bolts db at the spacing s, the first l off the edge, cannot stand on
// a plate Lg × Hg once its farthest hole lies beyond the plate's diagonal: l + (n − 1)·max(s, dh)
// along the axis, a row's holes standing at least a hole dh apart (closer, its spacing is refused
// on its own). The count is then refused before any work runs through the holes. False for a NaN.
double AlcanceDaFila(double n, double s, double l, double db);
bool FilaCabeNoGousset(double n, double s, double l, double db, double Lg, double Hg);
// The chord's row of n2 holes at s2 along the plate's length Lg: (n2 − 1)·max(s2, dh) ≤ Lg, and at
// most kMaximoDeFurosNaFila holes.
bool FilaDoBanzoCabeNoGousset(double n2, double s2, double db, double Lg);

}  // namespace pelvarn::checks::no_trelica
