#pragma once
// The distances of the bolt holes of the bolted truss node, refused or questioned before a
// calculation: holes that overlap each other or leave their part are refused; distances below the
// minimums of NBR 8800:2008 are questioned, as the other bolted forms do. mm.

#include <string_view>

namespace pelvarn::truss_bolted {

class Tflig41;

// What a centre distance of a standard hole (db + 1.5 mm) leaves.
enum class FalhaFuro {
  Nenhuma,
  Sobreposicao,  // spacing: s ≤ dh, the holes overlap
  ForaDaPeca,    // edge: e ≤ dh/2, the hole leaves its part
  AbaixoDaNorma, // spacing below 2.7·db (6.3.9) or edge below Tabela 14 (6.3.10)
};

// A spacing between the centres of two holes of bolts of diameter db, NBR 8800:2008, 6.3.9.
FalhaFuro AvaliarEspacamento(float s, float db);
// A distance from a hole's centre to the part's edge, NBR 8800:2008, 6.3.10, Tabela 14.
FalhaFuro AvaliarBorda(float e, float db);

// The rules over the present members (spacing when the member has two bolts or more, the edge of
// the member and the edge of the gusset plate) and, with the gusset bolted to the chord, over the
// chord bolts (spacing, the edges e2 and e3), in the order of the form. A hole that overlaps or
// leaves its part ends with a warning and false; a distance below the code's minimum asks, and
// "No" ends with false.
bool ConfirmarDistanciasFuros(Tflig41& f);

// The rows of bolts before anything runs through the bolts, at every verification (whatever
// auto_teste) once the counts are whole numbers of at least one: each present member's (and, with
// the gusset bolted, the chord's) row stands on the gusset plate (no_trelica::FilaCabeNoGousset,
// FilaDoBanzoCabeNoGousset); else a warning naming the count and false.
bool ConfirmarContagensParafusos(Tflig41& f);

// The present members' bodies in the plane of the node, as the sheet draws them (centred on their
// lines of holes, from their ends back out of the node, as wide as no_trelica::LarguraNoPlanoDoNo
// takes them): two that lie one over the other cannot be built, and end with a warning naming
// both members' eccentricity, angle and l, and false.
bool ConfirmarMembrosSeparados(Tflig41& f);

// The holes on the gusset plate, at the centres the drawing gives them (app/checks/FurosNoGousset):
// holes of two rows that overlap, or a hole at or off the plate's edge, end with a warning and
// false; a centre distance below 2.7·db (NBR 8800:2008, 6.3.9) or an edge distance below Tabela 14
// (6.3.10) asks, and "No" ends with false. Runs after the rows' own spacings and the counts.
bool ConfirmarFurosDoGousset(Tflig41& f);

}  // namespace pelvarn::truss_bolted
