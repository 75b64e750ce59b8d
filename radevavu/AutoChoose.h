#pragma once
// Choosing without the window, for the tests of this library and of its callers.
//
// When the environment variable RADEVAVU_AUTOCHOOSE is set, Execute opens no window: it takes the
// profile that the variable's text names among the profiles the caller allows, exactly as
// Catalogue::Resolve reads a designation ("W 310 x 38.7", "2LLM 76 x 6.4 x 10",
// "PS 500 x 250 x 12.5 x 6.3"), as if the user had chosen it and pressed OK. A text that names no
// allowed profile, an empty one included, acts as Cancel. Programs never set the variable; test
// environments do.

#include <optional>
#include <string>

namespace pelvarn::radevavu {

inline constexpr const char* kAutoChooseVariable = "RADEVAVU_AUTOCHOOSE";

// The variable's text; nullopt when it is not set (the window is then shown).
std::optional<std::string> AutoChooseDesignation();

}  // namespace pelvarn::radevavu
