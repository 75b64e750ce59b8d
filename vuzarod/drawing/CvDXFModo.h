#pragma once
// The detailing mode of the library: which host the drawings are made for. The exported entry
// points set it before they create the drawing window and any drawing; the drawings read it for
// their defaults (layer "EIXO", text heights, annotation sizes) and for the section of their
// options in config.ini.

#include <cstdint>
#include <string>

namespace pelvarn {

inline constexpr int32_t kModoTerca = 0;  // purlins and roofs ("TERCA")
inline constexpr int32_t kModoKXN = 1;    // connections of the main program ("KXN")
inline constexpr int32_t kModoAC = 2;     // composite beams ("AC")

// 0 TERCA, 1 KXN, 2 AC.
extern int32_t ModoVuzarodmento;
// The mode's name: "TERCA", "KXN" or "AC".
extern std::string NomeModo;

// Sets ModoVuzarodmento and NomeModo together; a mode outside 0..2 gets an empty name.
void DefineModoVuzarodmento(int32_t modo);

}  // namespace pelvarn
