#pragma once
// The report lines of a fillet weld's leg limits (NBR 8800:2008, 6.2.6.2, Tabela 10), written by
// every family with fillet welds under its own heading: the leg, the thinner part and its minimum
// leg, the part along whose edge the weld runs and its maximum leg, then the pass or fail picture
// with the summary entry of that heading.

#include <span>
#include <string_view>

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

// The heading the families give the check of all their welds.
inline constexpr std::string_view kTituloPernasFilete = "Dimensões das soldas de filete";

// One weld of a connection and its leg limits; `solda` names it ("solda das mesas").
struct PernaFilete {
  std::string_view solda;
  nbr8800::LimitesPerna limites;
};

// Every weld of the list within its limits.
bool PernasPassam(std::span<const PernaFilete> soldas);

// `solda` names the weld in the leg's line.
void EscreverPernaFilete(Tfpai& formulario, const nbr8800::LimitesPerna& l, std::string_view solda);
// Every weld of the list, one after the other under the heading the family opened.
void EscreverPernasFilete(Tfpai& formulario, std::span<const PernaFilete> soldas);

}  // namespace pelvarn::checks
