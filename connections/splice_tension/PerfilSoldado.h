#pragma once
// The member of the tension splice in tension. It is welded to its end plate and has no holes:
// Ct = 1 and An = Ag; gross-section yielding Ag·fy/1.10 against net-section rupture An·fu/1.35.
// kgf, cm², kgf/cm².

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/Veredito.h"

namespace pelvarn::splice_tension {

struct TracaoPerfil {
  float An = 0, R1 = 0, R2 = 0, NtRd = 0;
  bool ruptura = false;  // R1 > R2
  checks::Veredito v;
};
TracaoPerfil VerificarPerfilSoldado(float NSd, float Ag, float fy, float fu);

// The fillet welds of the member on its end plate, of the leg typed `perna` and total length Lw,
// the resistance on the leg dw (the typed one, or less where a sequence limits it): NBR 8800:2008,
// 6.2.5, Tabela 8, the weld metal 0.6·Aw·fw/1.35 on the throat Aw = Lw·dw/√2 and the base metal of
// each part it joins, 0.6·AMB·fy/1.10 with AMB = Lw·dw (the member's fy, the plate's fy), the
// smallest holding; with the leg limits of 6.2.6.2, Tabela 10 (a T-joint: no part along whose edge
// it runs).
struct SoldaTabela8 {
  float Lw = 0, dw = 0, Aw = 0, AMB = 0;
  checks::nbr8800::SoldaFilete resistencias;
  float FwRd = 0;
  checks::Veredito v;
  checks::nbr8800::LimitesPerna perna;
};
SoldaTabela8 VerificarSoldaTabela8(float NSd, float Lw, float perna, float dw, float fw,
                                   checks::nbr8800::ParteSoldada perfil, checks::nbr8800::ParteSoldada chapa);

}  // namespace pelvarn::splice_tension
