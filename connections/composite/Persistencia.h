#pragma once
// The composite-beam and connector records of the composite connection: their starting values
// and how the project and last-values files keep them (section "mix"; the key of c_d is "cAAAd").

#include "kalvora/Registros.h"
#include "platform/ini/IniFile.h"

namespace pelvarn::composite {

inline constexpr const char* kSecaoMix = "mix";
// The one key written naming the section "Mix"; section names match without case, so it lands in
// the same section.
inline constexpr const char* kSecaoMixAlternativa = "Mix";
inline constexpr const char* kSecaoVariante = "KXNT";
inline constexpr const char* kSecaoPerfil = "Perfil";
inline constexpr const char* kSecaoParafuso = "Parafuso";
inline constexpr const char* kRotuloConectorPadrao = "Conector";

// The records as the form creates them: every real 0, the beam intermediate, with complete
// interaction, deck perpendicular and shored, CA 50, a solid slab; no connector chosen.
kalvora::EST_kalvora RegistroVigaNovo();
kalvora::EST_conector RegistroConectorNovo();

// Reads both records (missing keys take their stored defaults); a stored designation longer than
// the record holds is cut.
void LerRegistros(const ini::TIniFile& arquivo, kalvora::EST_kalvora& viga, kalvora::EST_conector& conector);
void GravarRegistros(ini::TIniFile& arquivo, const kalvora::EST_kalvora& viga, const kalvora::EST_conector& conector);

}  // namespace pelvarn::composite
