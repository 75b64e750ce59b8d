#pragma once
// The numeric inputs of a connection form: every edit named Edit<n> (n from 1 to 99) whose value
// goes to cell n of the value block, and the selection labels (Tag 333) that show the names of
// the chosen profiles, bolts and electrodes. A form hides a base input it does not use by moving
// it out of its client area: such an input is neither listed nor read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Controles.h"
#include "app/core/ValoresEntrada.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

namespace pelvarn {

// Tag of the selection labels.
inline constexpr int kTagRotuloUnidade = 333;

// The input number n of a control named "Edit<n>" with a name shorter than 8 characters, read
// from the fifth character on and truncated toward zero; 0 for any other control.
int NumeroDoEdit(const vcl::TControl* controle);

// Fills the list with the form's numeric inputs: every owned component of the class TEdit exactly
// whose name holds "Edit" and a number other than 0 after its first four characters. One lying
// outside the client area (the client width less than its left, or the client height less than
// its top) is made invisible and disabled; any other is made visible and enabled and, when
// NumeroDoEdit gives its number, listed. The list is sorted by tab order (ties keep their
// creation order).
void ColetarEdits(vcl::TForm& formulario, std::vector<vcl::TControl*>& lista);

// Fills the list with the form's selection labels: every owned component of the class TLabel
// exactly whose Tag is 333. One inside the client area is made visible and enabled and listed (in
// creation order); one outside it is made invisible and disabled.
void ColetarRotulosUnidade(vcl::TForm& formulario, std::vector<vcl::TControl*>& lista);

// Cell NumeroDoEdit(control) of the block gets TextoParaReal of the text of every visible control
// of the list; invisible ones leave their cells as they were. A text of allowed characters that is
// still no number ('1.2.3') raises the conversion error, as TextoParaReal does.
void LerEdits(const std::vector<vcl::TControl*>& lista, ValoresEntrada& valores);

// Whether the user can type into the input: it can take the focus and is not read-only (its value
// is edited through a button).
bool PodeEditar(const vcl::TControl& controle);

// Tests every visible, enabled control of the list against the sign rule of its Tag (positive:
// the value must be positive; 0: it must not be negative; negative: any value). The first control
// that is empty or breaks its rule gets the focus and the answer is false; no message is shown.
// An input the user cannot type into (read-only, or unable to take the focus) never gets the
// focus: a message names it instead (MensagemEntradaBloqueada). A visible input whose text is no
// number ("45-50"), enabled or not, is named in a message (MensagemNaoNumero) and, when the user
// can type into it, gets the focus. An empty list gives false. `aoRecusar`, when given, is told
// which input that the user can type into stopped the test and which rule it broke
// (RegraQuebrada). `mostrar`, when given, shows those messages instead of the message box (the
// host library's forms, whose messages a run over every record switches off).
using AoRecusarEntrada = std::function<void(vcl::TControl& entrada, const std::string& regra)>;
using MostrarMensagemEntrada = std::function<void(const std::string& mensagem)>;
bool ValidarEdits(const std::vector<vcl::TControl*>& lista, const AoRecusarEntrada& aoRecusar = {},
                  const MostrarMensagemEntrada& mostrar = {});


// "\"45-50\" não é um número válido para \"<label>\"." (RotuloDaEntrada names the input).
std::string MensagemNaoNumero(const vcl::TControl& entrada);
// "O valor de \"<label>\" não é válido.", for a read-only input followed by how to edit it.
std::string MensagemEntradaBloqueada(const vcl::TControl& entrada);

}  // namespace pelvarn
