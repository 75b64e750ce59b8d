#pragma once
// What the connection drawings read of the caller's connection form: controls found by name among
// the form's owned components (every control of the form, in the form's component order), and
// the checked state of its options. The form is never changed.

#include <string_view>

#include "platform/vcl/Classes.h"

namespace pelvarn {

// The first owned component whose name equals the given one exactly (same case); null when none.
vcl::TComponent* FindControl(const vcl::TComponent* form, std::string_view nome);

// The checked state of the first component whose name equals the given one without regard to
// case, by its class name: an enabled "TRadioButton" gives its state, a disabled one false; a
// "TCheckBox" named cbx_d1, cbx_d2 or cbx_montante gives its state even when disabled (the truss
// node's member options); any other disabled "TCheckBox" is passed over and the search goes on;
// any other class gives false. False when nothing matches.
bool GetControlChecked(const vcl::TComponent* form, std::string_view nome);

// The checked state of the first component whose name equals the given one exactly, when it is
// enabled; false when it is disabled, missing or has no checked state.
bool GetEnabledControlChecked(const vcl::TComponent* form, std::string_view nome);

}  // namespace pelvarn
