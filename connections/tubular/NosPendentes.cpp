// The node checks of this form still to come: they refuse the node with the report's line for a
// case without a calculation routine, so no verdict is given for them.

#include <string>

#include "app/report/Tfrtf.h"
#include "connections/tubular/EscritaNo.h"
#include "connections/tubular/F_lignt.h"

namespace pelvarn::tubular {

namespace {
bool SemRotina(Tflignt& f) {
  f.Relatorio()->AdicionarLinha(std::string(kSemRotina), EscritaNo::kEstiloTitulo, EscritaNo::kParagrafoNormal, false);
  return false;
}
}  // namespace

bool Tflignt::VerificaNoDiagonais(char /*caso*/) { return SemRotina(*this); }

}  // namespace pelvarn::tubular
