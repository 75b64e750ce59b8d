#pragma once
// The host's "name=value" text lists (CvTextos of platform/sys/ListasC.h) read and written with
// the rules of vcl::TStrings: names compared without case, the first line of a name counts,
// setting an empty value removes the line, a new name is appended at the end. The rules are
// TStrings' own: the adapter keeps a mirror of the host's lines, asks the mirror, and makes the
// same change in the host's list (one line replaced, appended or removed).

#include <string>
#include <string_view>

#include "platform/sys/ListasC.h"
#include "platform/vcl/Classes.h"

namespace pelvarn {

class TextosHost {
 public:
  // A null list reads as empty and takes no change; a list that is not sound (CvTextosIntegra)
  // throws std::invalid_argument.
  explicit TextosHost(CvTextos* textos);

  // The value of the first line of that name; empty when there is none.
  std::string Valor(std::string_view nome) const { return espelho_.Values(nome); }
  bool Contem(std::string_view nome) const { return espelho_.IndexOfName(nome) >= 0; }
  // TStrings::SetValue, made in the host's list too.
  void DefinirValor(std::string_view nome, std::string_view valor);
  // Appends the line "nome=valor" (also with an empty value).
  void Acrescentar(std::string_view nome, std::string_view valor);

  const vcl::TStrings& Linhas() const { return espelho_; }

 private:
  CvTextos* textos_;
  vcl::TStrings espelho_;
};

}  // namespace pelvarn
