#include "connections/end_plate/Registro.h"

#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/F_zuz7.h"

namespace pelvarn::end_plate {

namespace {

template <class F>
std::unique_ptr<Tfpai> Criar(vcl::TComponent* dono) {
  return std::make_unique<F>(dono);
}

constexpr FormularioLigacao kFormularios[] = {
    {kLigacaoChapaTopoRigida, "Tfvprig", &Criar<Tfvprig>},
    {kLigacaoChapaTopo, "Tflig7", &Criar<Tflig7>},
    {kLigacaoChapaFlexivel, "Tlfce", &Criar<Tlfce>},
};

}  // namespace

std::span<const FormularioLigacao> FormulariosChapaTopo() { return kFormularios; }

std::unique_ptr<Tfpai> CriarFormularioChapaTopo(int tipoLigacao, vcl::TComponent* dono) {
  for (const FormularioLigacao& f : kFormularios) {
    if (f.tipoLigacao == tipoLigacao) return f.criar(dono);
  }
  return nullptr;
}

}  // namespace pelvarn::end_plate
