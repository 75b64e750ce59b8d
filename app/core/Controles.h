#pragma once
// Small helpers on the controls of a connection form: its numeric inputs, their colours and the
// combo boxes that hold integers.

#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

// Colour of an enabled input (HabilitarEdit) and of a disabled one.
inline constexpr vcl::TColor kCorEntradaHabilitada = vcl::clWhite;
inline constexpr vcl::TColor kCorEntradaDesabilitada = vcl::clBtnFace;

// Sorts the list in place by the absolute value of each control's tab order, ascending; equal tab
// orders keep their order. A control without a place in a tab list counts as -1.
void OrdenarPorTabOrder(std::vector<vcl::TControl*>& lista);

// When the control is in the list, its colour goes back to the normal window colour.
void RestaurarCorEntrada(const std::vector<vcl::TControl*>& lista, vcl::TControl* controle);

// True when the number of the control's text (StrParaReal) is not 0.
bool EditTemValor(const vcl::TControl* controle);

// TextoParaReal of the control's text.
void LerValorEdit(const vcl::TControl* controle, float& valor);
float ValorDoEdit(const vcl::TControl* controle);

// The integer of the chosen item; item 0 is chosen first when none is. A text that is no integer
// (or a list without items) raises vcl::EConvertError.
int InteiroDoCombo(vcl::TComboBox* combo);

// Enables or disables the control, white when enabled, grey when disabled.
void HabilitarEdit(vcl::TControl* controle, bool habilitar);

// What names an input for the user: the caption of the visible label that stands nearest to its
// left on its row (inside the same parent, without the accelerator mark '&'), unless that caption
// is a placeholder without a letter or digit ("--"); else its hint, else its component name.
std::string RotuloDaEntrada(const vcl::TControl& entrada);

// The rule an input's text breaks, as the status line says it: "o campo está vazio", "o valor deve
// ser maior que zero" (positive Tag), "o valor não pode ser negativo" (Tag 0), "o valor não é um
// número finito" (any Tag: "nan", "inf", a number beyond single precision); empty when none.
std::string RegraQuebrada(const std::string& texto, float valor, int regra);
// "Valor inválido em <label>: <rule>", the status line's warning for an input that stops
// "Verificar" or an Ok.
std::string AvisoEntradaInvalida(const vcl::TControl& entrada, const std::string& regra);

// True when the object's class is exactly the named class (a descendant does not count); class
// names compare without case, as the class library compares them.
bool EhDaClasse(const vcl::TObject* objeto, std::string_view nomeClasse);

}  // namespace pelvarn
