#pragma once
// The sizes a connection drawing lays its views out from must be real lengths: a zero, negative
// or non-finite depth or width would put views on top of each other or write numbers that are no
// numbers. Such a size ends the drawing with a message naming the input. Every drawing refuses
// through these helpers; what the message says before the input's name is the drawing's own.

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

// How a refusal begins: most drawings speak of the drawing, the splices of the splice.
inline constexpr std::string_view kDesenhoRecusado = "O desenho não pode ser feito: ";
inline constexpr std::string_view kEmendaRecusada = "A emenda não pode ser desenhada: ";

// A size the drawing is laid out from, by the form's name for it.
struct MedidaDoDesenho {
  std::string_view nome;
  double valor;
};

namespace detalhe {
[[noreturn]] inline void RecusaMedida(std::string_view recusa, std::string_view nome, std::string_view falta) {
  std::string mensagem(recusa);
  mensagem.append(nome).append(falta);
  throw FalhaNoDesenho(mensagem);
}
}  // namespace detalhe

// The size itself when it is a finite length above zero; FalhaNoDesenho otherwise.
inline double Positivo(double valor, std::string_view nome, std::string_view recusa = kDesenhoRecusado) {
  if (!(std::isfinite(valor) && valor > 0.0)) detalhe::RecusaMedida(recusa, nome, " deve ser maior que zero.");
  return valor;
}

// A size that may be zero (a clearance, a cope), never negative or non-finite.
inline double NaoNegativo(double valor, std::string_view nome, std::string_view recusa = kDesenhoRecusado) {
  if (!(std::isfinite(valor) && valor >= 0.0)) detalhe::RecusaMedida(recusa, nome, " não pode ser negativo.");
  return valor;
}

// Every size of the list above zero; the first that is not ends the drawing, named.
inline void Positivos(std::initializer_list<MedidaDoDesenho> medidas, std::string_view recusa = kDesenhoRecusado) {
  for (const MedidaDoDesenho& m : medidas) Positivo(m.valor, m.nome, recusa);
}

}  // namespace pelvarn
