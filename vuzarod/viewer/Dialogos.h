#pragma once
// What the settings dialog and the column setting-out dialog compute, apart from their forms: the
// validated number reader of their edits, the focus test, the quick DXF file test of the logo
// file, and the split of a plan dimension into column modules.

#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace pelvarn::vuzarod {

// The most modules a plan dimension is split into (the plan draws at most this many per side).
inline constexpr int kMaximoDeModulos = 500;

// Whether the control and every parent up to its form are enabled and visible.
bool PodeReceberFoco(const vcl::TControl* controle);

// The number in an edit: 0 when the control is disabled, when the text is empty and
// `vazioPermitido`, or for "NAN" / "-NAN"; the first ',' is the decimal point and a second one
// ends the number. Raises vcl::EConvertError with the dialog's texts (NAME is the control's name
// from its fourth character, in capitals) for an empty text that is not allowed, characters left
// over, or a negative number when `recusaNegativo`; the control then takes the focus when it can.
double LeValorCampo(vcl::TControl& controle, bool vazioPermitido, bool recusaNegativo);

// Quick test that a file is an ASCII DXF file: more than 20 lines, line 0 the integer 0, line 1
// beginning with "SECTION", line 2 the integer 2.
bool ValidaDXF(const std::string& caminho);

// Splits `total` (mm, whole) into `n` modules: n - 1 of total div n and the last with the rest;
// with `mantemPrimeiros` the first n - 1 entries stay (read as integers, 0 when not one) and the
// last takes what is left. Nothing for n below 1.
void CalculaModulos(int total, int n, std::vector<std::string>& modulos, bool mantemPrimeiros);

// The module count of an edit: its integer (1 when it is not one); a count above kMaximoDeModulos
// raises vcl::EConvertError with the dialog's left-over message for the control.
int LeQuantidadeDeModulos(const vcl::TControl& controle);

}  // namespace pelvarn::vuzarod
