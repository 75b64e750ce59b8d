#pragma once
// One report item of a node's limits: a picture with a value after it, or a limit with the
// picture of its verdict and the pass or fail mark; and the ways a limit is formed.

#include <optional>
#include <string_view>

namespace pelvarn::tubular {

struct Item {
  int codigo = 0;                // progress code in force
  std::string_view figura;
  std::optional<float> valor;    // " = " and the ratio after the picture
  std::string_view descricao;    // after the value, with six blanks
  bool limite = false;
  bool passou = true;
};

inline Item ItemValor(int codigo, std::string_view figura, double valor, std::string_view descricao = {}) {
  Item i;
  i.codigo = codigo;
  i.figura = figura;
  i.valor = static_cast<float>(valor);
  i.descricao = descricao;
  return i;
}

inline Item ItemLimite(int codigo, std::string_view figura, bool passou) {
  Item i;
  i.codigo = codigo;
  i.figura = figura;
  i.limite = true;
  i.passou = passou;
  return i;
}

// A value within [minimo, maximo] passes (a value on a bound too); below or above takes the
// picture of its side.
inline Item ItemFaixa(int codigo, double x, double minimo, double maximo, std::string_view passa,
                      std::string_view abaixo, std::string_view acima) {
  if (x < minimo) return ItemLimite(codigo, abaixo, false);
  if (x > maximo) return ItemLimite(codigo, acima, false);
  return ItemLimite(codigo, passa, true);
}

inline Item ItemMaximo(int codigo, double x, double maximo, std::string_view passa, std::string_view falha) {
  const bool ok = !(x > maximo);
  return ItemLimite(codigo, ok ? passa : falha, ok);
}

inline Item ItemMinimo(int codigo, double x, double minimo, std::string_view passa, std::string_view falha) {
  const bool ok = !(x < minimo);
  return ItemLimite(codigo, ok ? passa : falha, ok);
}

}  // namespace pelvarn::tubular
