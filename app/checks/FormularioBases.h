#pragma once
// What the forms of the column bases share: the reading of an input's text, the question on the
// minimum design force, the column profile choice, and the anchorage method that moves with the
// anchor's shape (NBR 6118 with a hooked bolt, AISC-LRFD with a straight one).

#include <initializer_list>
#include <span>
#include <string_view>

#include "app/checks/RegrasFormulario.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

using formulario::kMensagemSolicitacaoMinima;
using formulario::kSolicitacaoMinima;

// The number of an input's text; 0 for a text that is no number.
float ValorDoTexto(const vcl::TControl* entrada);

// Asks about the first enabled force input, in the order given, whose magnitude (the value
// block's cell, from the display force unit to kgf) is below the minimum: No refuses (false);
// Yes accepts it and asks about no other. True when nothing was asked.
bool ConfirmarSolicitacaoMinima(Tfpai& formulario, std::initializer_list<int> entradas);

// One profile choice through the profile library: the designation of the label goes in, the unit
// text is "cm", the families are the given list (ended by 49). When the user chooses a profile,
// the label shows its designation and the returned dimensions go into the inputs in order
// (Tfpai's MostrarValor); true then.
bool EscolherPerfilColuna(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias,
                          std::initializer_list<vcl::TControl*> dimensoes);

// Every input of the form's list enabled (and white).
void HabilitarEntradas(Tfpai& formulario);

// The form's steel grid: cleared, then one row for each element, in order.
void ListarAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos);

// The steel dialog on the form's elements, one row each, shown modally.
void EscolherAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos);

// The inputs of a column-base form that the anchorage lengths read and write (their numbers).
struct EntradasAncoragem {
  int dch, fy, fu, fck, Nsd;  // anchor diameter (mm), anchor steel (MPa), concrete (MPa), normal force
  int lbNbr, lbAisc;          // the two minimum anchorage lengths (mm)
};

// The normal force of the input, from the display force unit to kgf.
float ForcaNormalKgf(const Tfpai& formulario, int entrada);

// The AISC-LRFD anchorage length (mm, not rounded) for the tension T (kgf) of one anchor: the
// larger of the cone radius √|T / (0.055·fck) / π| and 12 diameters; 0 for an fck of 0.
float ComprimentoAiscMm(const Tfpai& formulario, const EntradasAncoragem& entradas, float T);

// Writes both anchorage lengths, rounded up to whole millimetres: NBR 6118 by the bond, AISC for
// the tension T (kgf) of one anchor ("0" for an fck of 0).
void CompletarAncoragens(Tfpai& formulario, const EntradasAncoragem& entradas, float T, bool boaAderencia);

// The four radio buttons of the anchorage method and the anchor's shape, each pair on its own
// panel. Choosing a method checks its shape and locks the other shape; choosing a shape checks
// its method (a straight bolt cannot take the NBR length).
struct MetodoAncoragem {
  vcl::TRadioButton* nbr;
  vcl::TRadioButton* aisc;
  vcl::TRadioButton* gancho;
  vcl::TRadioButton* hasteReta;

  void EscolherNbr() const;        // RadioButton1 clicked
  void EscolherAisc() const;       // RadioButton2 clicked
  void EscolherGancho() const;     // RB_chumbGancho clicked
  void EscolherHasteReta() const;  // RB_chumbHasteReta clicked
};

}  // namespace pelvarn::checks
