#pragma once
// The exports of bin/libKalvora.so, the composite-beam input forms, which the program links at
// load time. The library has no copy of the component model of its own: its forms are forms of
// the program's platform/vcl and use the program's services, so a form created here is owned,
// shown and destroyed like any other. The two records are the owner's memory; the library only
// writes into them.
//
// Order of the owner: records allocated and initialised; NEW_KV(owner); result kept in
// _fkalvora; the form hidden; Tfkalvora::viga and Tfkalvora::conector set; then, whenever the
// user asks for the composite beam, Exibir() and ShowModal(). The forms go with their owner.

#include "kalvora/Frm_main.h"

namespace pelvarn::kalvora {

extern "C" {
// Creates the composite-beam form (with its connector form) owned by `owner`. It neither sets
// _fkalvora nor shows the form.
vcl::TForm* NEW_KV(vcl::TForm* owner);
// The composite-beam form, written by the owner.
extern Tfkalvora* _fkalvora;
// The connector form, set by the composite-beam form's constructor.
extern Tfcon* _fcon;
}

}  // namespace pelvarn::kalvora
