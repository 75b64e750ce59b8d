#include "connections/Registro.h"

#include "connections/beam_column/Registro.h"
#include "connections/composite/Registro.h"
#include "connections/base_pinned/F_bflex.h"
#include "connections/base_fixed/F_beng.h"
#include "connections/base_rigid/F_brig.h"
#include "connections/end_plate/Registro.h"
#include "connections/splice_angle/F_emcc.h"
#include "connections/splice_iu/F_emuu.h"
#include "connections/splice_iu/F_emvv.h"
#include "connections/truss_bolted/Registro.h"
#include "connections/truss_welded/Registro.h"
#include "connections/splice_tension/F_emt.h"
#include "connections/splice_tube_endplate/Registro.h"
#include "connections/tubular/F_lignt.h"
#include "connections/web_cleat/Tflig3.h"
#include "connections/web_cleat/Tflig5.h"
#include "connections/web_cleat/Tflig5vv.h"

namespace pelvarn {

namespace {

using RegistrarFamilia = void (*)(RegistroFormularios&);

// Web cleats: the single web cleat and the double web cleats beam to column and beam to beam.
void RegistrarTalaAlma(RegistroFormularios& registro) {
  registro.Registrar(web_cleat::Tflig3::kTipoLigacao, FabricaDe<web_cleat::Tflig3>());
  registro.Registrar(web_cleat::Tflig5::kTipoLigacao, FabricaDe<web_cleat::Tflig5>());
  registro.Registrar(web_cleat::Tflig5vv::kTipoLigacao, FabricaDe<web_cleat::Tflig5vv>());
}

// End plates: the family's own table of forms by connection type.
void RegistrarChapaTopo(RegistroFormularios& registro) {
  for (const end_plate::FormularioLigacao& formulario : end_plate::FormulariosChapaTopo()) {
    registro.Registrar(formulario.tipoLigacao, [criar = formulario.criar](vcl::TComponent* dono) {
      return pelvarn::FormularioLigacao(criar(dono).release());
    });
  }
}

// Column bases: the pinned base, the rigid base with stiffeners and the fixed base.
void RegistrarBasePilar(RegistroFormularios& registro) {
  registro.Registrar(base_pinned::kLigacaoBaseFlexivel, FabricaDe<base_pinned::Tfbflex>());
  registro.Registrar(base_rigid::kLigacaoBaseRigida, FabricaDe<base_rigid::Tfbrig>());
  registro.Registrar(base_fixed::kLigacaoBaseEngastada, FabricaDe<base_fixed::Tfbeng>());
}

// Splices of I and U profiles.
void RegistrarEmendaIU(RegistroFormularios& registro) {
  registro.Registrar(splice_iu::Tfemvv::kTipoLigacao, FabricaDe<splice_iu::Tfemvv>());
  registro.Registrar(splice_iu::Tfemuu::kTipoLigacao, FabricaDe<splice_iu::Tfemuu>());
}

// Splices of angles.
void RegistrarEmendaCantoneiras(RegistroFormularios& registro) {
  registro.Registrar(splice_angle::TfemCC::kTipoLigacao, FabricaDe<splice_angle::TfemCC>());
}

// Tube and end-plate splices: the family's own table of forms by connection type.
void RegistrarEmendaTuboChapaTopo(RegistroFormularios& registro) {
  for (const splice_tube_endplate::FormularioLigacao& formulario :
       splice_tube_endplate::FormulariosEmendaTuboChapaTopo()) {
    registro.Registrar(formulario.tipoLigacao, [criar = formulario.criar](vcl::TComponent* dono) {
      return pelvarn::FormularioLigacao(criar(dono).release());
    });
  }
}

// Tension-member splices: the splice of a member in tension.
void RegistrarEmendaTracao(RegistroFormularios& registro) {
  registro.Registrar(splice_tension::Tfemt::kTipoLigacao, FabricaDe<splice_tension::Tfemt>());
}

// Tubular lattice: the planar node of hollow sections.
void RegistrarReticuladaTubular(RegistroFormularios& registro) {
  registro.Registrar(tubular::Tflignt::kTipoLigacao, FabricaDe<tubular::Tflignt>());
}

// The registration of each family with forms. A family with forms adds its line here (with its
// header above, and its library in connections/registry.cmake). The connection types of families
// not listed stay on the main menu and say that they are not available yet.
constexpr RegistrarFamilia kFamilias[] = {
    RegistrarTalaAlma,   // web_cleat: 3, 50, 51
    RegistrarChapaTopo,  // end_plate: 6, 7, 10
    beam_column::RegistrarVigaPilar,  // beam_column: 12, 13
    composite::RegistrarLigacaoMista,  // composite: 9
    RegistrarBasePilar,  // base_pinned: 21; base_rigid: 22; base_fixed: 23
    RegistrarEmendaIU,   // splice_iu: 31, 32
    RegistrarEmendaCantoneiras,  // splice_angle: 33
    truss_welded::RegistrarNoSoldado,  // truss_welded: 11
    truss_bolted::RegistrarNoParafusado,  // truss_bolted: 41
    RegistrarEmendaTuboChapaTopo,  // splice_tube_endplate: 34, 35
    RegistrarEmendaTracao,         // splice_tension: 36
    RegistrarReticuladaTubular,    // tubular: 2
};

}  // namespace

void RegistrarLigacoes(RegistroFormularios& registro) {
  for (RegistrarFamilia registrar : kFamilias) registrar(registro);
}

}  // namespace pelvarn
