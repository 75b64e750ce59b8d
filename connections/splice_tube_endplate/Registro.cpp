#include "connections/splice_tube_endplate/Registro.h"

#include "connections/splice_tube_endplate/F_emtc.h"
#include "connections/splice_tube_endplate/F_emvvct.h"

namespace pelvarn::splice_tube_endplate {

namespace {

template <class F>
std::unique_ptr<Tfpai> Criar(vcl::TComponent* dono) {
  return std::make_unique<F>(dono);
}

constexpr FormularioLigacao kFormularios[] = {
    {Tfemtc::kTipoLigacao, "Tfemtc", &Criar<Tfemtc>},
    {Tfemvvct::kTipoLigacao, "Tfemvvct", &Criar<Tfemvvct>},
};

}  // namespace

std::span<const FormularioLigacao> FormulariosEmendaTuboChapaTopo() { return kFormularios; }

std::unique_ptr<Tfpai> CriarFormularioEmendaTuboChapaTopo(int tipoLigacao, vcl::TComponent* dono) {
  for (const FormularioLigacao& f : kFormularios) {
    if (f.tipoLigacao == tipoLigacao) return f.criar(dono);
  }
  return nullptr;
}

}  // namespace pelvarn::splice_tube_endplate
