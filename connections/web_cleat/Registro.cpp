#include "connections/web_cleat/Registro.h"

#include "connections/web_cleat/Tflig3.h"
#include "connections/web_cleat/Tflig5.h"
#include "connections/web_cleat/Tflig5vv.h"

namespace pelvarn::web_cleat {

namespace {

template <class F>
std::unique_ptr<Tfpai> Criar(vcl::TComponent* dono) {
  return std::make_unique<F>(dono);
}

constexpr FormularioLigacao kFormularios[] = {
    {Tflig3::kTipoLigacao, "Tflig3", &Criar<Tflig3>},
    {Tflig5::kTipoLigacao, "Tflig5", &Criar<Tflig5>},
    {Tflig5vv::kTipoLigacao, "Tflig5vv", &Criar<Tflig5vv>},
};

}  // namespace

std::span<const FormularioLigacao> FormulariosTalaAlma() { return kFormularios; }

std::unique_ptr<Tfpai> CriarFormularioTalaAlma(int tipoLigacao, vcl::TComponent* dono) {
  for (const FormularioLigacao& f : kFormularios)
    if (f.tipoLigacao == tipoLigacao) return f.criar(dono);
  return nullptr;
}

}  // namespace pelvarn::web_cleat
