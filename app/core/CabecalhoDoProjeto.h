#pragma once
// The heading a connection form's reports carry ("Cliente", "Obra", "Responsável": the project's
// texts of the settings), for the detailing library: its printed sheets' title block shows the same
// client, work and person responsible as the report of the form that opened the drawing. The library finds it on the form it is
// given (a cross-cast from the component), so that it needs no header of the forms.

#include <string>

namespace pelvarn {

class CabecalhoDoProjeto {
 public:
  virtual std::string ClienteDoProjeto() const = 0;
  virtual std::string ObraDoProjeto() const = 0;
  virtual std::string ResponsavelDoProjeto() const = 0;

 protected:
  ~CabecalhoDoProjeto() = default;
};

}  // namespace pelvarn
