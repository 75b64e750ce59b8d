#pragma once
// The sizes a connection drawing lays its views out from must be real lengths: a zero, negative
// or non-finite depth or width would put views on top of each other or write numbers that are no
// numbers. Such a size ends the drawing with a message naming the input.

#include <cmath>
#include <string>

#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

// The size itself when it is a finite length above zero; FalhaNoDesenho otherwise.
inline double Positivo(double valor, const std::string& nome) {
  if (!(std::isfinite(valor) && valor > 0.0))
    throw FalhaNoDesenho("O desenho não pode ser feito: " + nome + " deve ser maior que zero.");
  return valor;
}

// A size that may be zero (a clearance, a cope), never negative or non-finite.
inline double NaoNegativo(double valor, const std::string& nome) {
  if (!(std::isfinite(valor) && valor >= 0.0))
    throw FalhaNoDesenho("O desenho não pode ser feito: " + nome + " não pode ser negativo.");
  return valor;
}

}  // namespace pelvarn
