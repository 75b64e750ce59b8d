#pragma once
// Numbers in input texts, unit conversion and the small comparisons every connection form uses.
// Every number is read and written with '.' as the decimal separator, whatever the process locale.

#include <string>
#include <string_view>

#include "platform/text/NumberText.h"

namespace pelvarn {

// The number of an input text. 0 for an empty text, for a text holding a character outside
// "0123456789.-eE+" and for a text without a digit. Otherwise the text must be a whole number
// ([+-] digits [. digits] [e [+-] digits]); one that is not ("1.2.3", "1e", "--1") or that lies
// beyond the range of a double raises the conversion error pelvarn::text::ConvertError, which
// callers leave to the handler of the user action.
double StrParaReal(std::string_view texto);

// StrParaReal rounded to single precision (4.76 becomes 4.76000023). A number beyond the range of
// a float raises pelvarn::text::ConvertError as well: it would enter the value block as infinity.
float TextoParaReal(std::string_view texto);

// Whether a text names a value that no float holds: "nan", "inf", "infinity" (any case, signed),
// or a number beyond single precision ("1e39", "-1e300").
bool TextoNaoFinito(std::string_view texto);

// The text of an input as read from a project or last-values file. A person types only digits,
// '.' and '-' into an input; a file can hold anything. A text that the calculation would not read
// as the number it shows (a word, "1,5", "1.2.3") would enter the value block as 0, or stop the
// verification, while the report printed the text: such an input reads as empty. A value that is
// no finite float (TextoNaoFinito) is kept as it stands, so that the input's rule refuses it
// (read as empty, the input would take the form's default). An empty text and every number are
// kept as they stand.
std::string TextoDeEntradaLido(std::string_view texto);

// Converts a value between two unit systems given as texts (compared without case):
// forces "kgf", "kN", "tf"; lengths "mm", "cm", "m" and their squares ("cm2", "cm²"), cubes and
// fourth powers; "MPa" on either side stands for kN per m2. A length that multiplies the force
// (a moment) carries a leading '.' (".cm"); a conversion of lengths alone passes empty forces.
double ConverterUnidade(std::string_view deForca, std::string_view deComprimento,
                        std::string_view paraForca, std::string_view paraComprimento, double valor);

// The key filter of numeric inputs: the typed character itself for "0123456789.-", backspace (8)
// and the editing shortcuts Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z (their control characters
// 1, 3, 22, 24, 26); a decimal comma becomes the decimal point ('.' is the only separator, and a
// swallowed comma would turn "45,5" into 455); any other key gives 0, which swallows it.
char32_t FiltrarTecla(char32_t tecla);

// The value rounded to `algarismos` significant decimal digits (1 to 17); not finite: as it is.
double ArredondarAlgarismos(double valor, int algarismos);

// A value as report text: "0" for exactly 0, "#.##E-0" below 0.00001 in magnitude, otherwise the
// value in the picture format (an empty format is "0.0#").
std::string FormatarNumero(float valor, std::string_view formato);
// A length in millimetres as the refusal messages write it: "20.55 mm" (two decimals at most).
std::string TextoMm(float mm);

// True when the value lies in [inferior, superior), all three compared in thousandths truncated
// toward zero; bounds given in the wrong order are exchanged first.
bool DentroDaFaixa(float inferior, float superior, float valor);

// 0 for a value that is 0, within -1e-15 .. 1e-15, or not a number; otherwise the value.
float DesprezarResiduo(float valor);

// a and b equal within the absolute tolerance, all in single precision.
bool Igual(float a, float b, float tolerancia);

// Igual of a and b taken in single precision with the tolerance 0.001.
bool IgualMilesimo(double a, double b);

double Menor(double a, double b);
double Maior(double a, double b);

}  // namespace pelvarn
