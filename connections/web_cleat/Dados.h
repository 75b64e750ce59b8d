#pragma once
// The inputs of the three web-cleat forms in the internal units of their calculation (kgf, cm,
// kgf/cm²), read from the value block as Calcular does when it starts: lengths typed in mm,
// stresses in MPa, forces in the force unit of the settings, the bolt count as typed.
//
// The same input number means different things in different forms (Edit26 is the column web
// thickness of the double cleats beam-to-column and the supporting beam's depth of the double
// cleats beam-to-beam), so each form has its own reader.

#include <string>
#include <string_view>

#include "app/core/Construcao.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn::web_cleat {

// An I profile: depth, flange width, flange thickness, web thickness (cm).
struct Perfil {
  float d = 0, bf = 0, tf = 0, tw = 0;
};

// Steel of one element in kgf/cm².
struct Aco {
  float fy = 0, fu = 0;
};

// Steel of one element as the steel dialog holds it, in MPa (1.0 until chosen).
struct AcoMPa {
  float fy = 1.0f, fu = 1.0f;
};

// ---- Single web cleat (type 3) ----

struct OpcoesTflig3 {
  bool vigaViga = true;     // cbx_vv "Viga chegando em viga" (else cbx_vp, beam on a column)
  bool mesaPilar = false;   // cbx_mesa "Viga chegando na mesa do pilar" (else cbx_alma)
  bool soldada = false;     // cbx_soldada: cleat welded to the beam web (else bolted)
  bool duasLinhas = false;  // cbx_2l "2 linhas de parafusos"
  bool recorte = false;     // cbx_recorte: the beam has a bottom cope as well
  bool rosca = true;        // cbx_rosca "Incluir rosca no plano de corte"
  bool atrito = false;      // settings ila: slip-critical checks
  float ca = 0.33f;         // settings ca: mean friction coefficient
  Construcao construcao = Construcao::Programa;  // the program, or the build for the 3D host

  // The beam meets a column flange (cbx_vp and cbx_mesa).
  bool NaMesaDoPilar() const { return !vigaViga && mesaPilar; }
};

struct DadosTflig3 {
  float Nsd = 0, Vsd = 0;       // Edit7, Edit8
  float fw = 0;                 // Edit5, weld metal
  float bw = 0;                 // Edit6, weld leg on the beam web
  float bw2 = 0;                // Edit20, weld leg on the support
  float fub = 0;                // Edit4, bolt tensile strength
  Perfil viga;                  // Edit10, Edit11, Edit12, Edit13
  Perfil vigaApoio;             // Edit14, Edit15, Edit16, Edit17
  Perfil pilar;                 // Edit24, Edit44, Edit25, Edit26
  float e = 0;                  // Edit18, gap between the support and the beam end
  float ht = 0, Lt = 0, tt = 0; // Edit21, Edit22, Edit23, the cleat
  float L1 = 0;                 // Edit61, top of the beam to the first bolt row
  float n = 0;                  // Edit27, bolts in each line
  float s = 0;                  // Edit28, vertical pitch
  float g = 0;                  // Edit29 with two lines, 0 with one
  float db = 0;                 // Edit30
  float e1 = 0, e2 = 0;         // Edit31, Edit32
  float rv = 0, rh = 0;         // cope clearances of the settings
  Aco acoViga, acoVigaApoio, acoPilar, acoTala;  // "Viga", "Viga de apoio", "Pilar", "Tala"
  std::string parafuso;         // bolt name (Label36)
  bool comum = false;           // a common bolt (nbr8800::ParafusoComum)
};

struct AcosTflig3MPa {
  AcoMPa viga, vigaApoio, pilar, tala;
};

DadosTflig3 LerDadosTflig3(const ValoresEntrada& valores, const AcosTflig3MPa& acos,
                           const OpcoesTflig3& opcoes, std::string_view unidadeForca, float rvMm,
                           float rhMm, std::string_view parafuso);

// ---- Double web cleats, beam to column (type 50) and beam to beam (type 51) ----

enum class FormaCantoneiras {
  VigaPilar,   // Tflig5
  VigaViga,    // Tflig5vv
};

struct OpcoesCantoneiras {
  FormaCantoneiras forma = FormaCantoneiras::VigaPilar;
  bool soldada = false;         // cbx_soldada: angles welded to the beam web (else bolted)
  bool recorte = false;         // cbx_recortei: bottom cope of the beam (beam to beam)
  bool excentricidade = false;  // cbx_exc: include the eccentric part of VSd
  bool naAlmaDoPilar = false;   // cbx_alma: the angles on the column web (else its flange), beam to column
  bool rosca = true;            // cbx_rosca
  bool atrito = false;          // settings ila
  float ca = 0.33f;             // settings ca
};

struct DadosCantoneiras {
  float Nsd = 0, Vsd = 0;   // Edit7, Edit8
  float fw = 0, bw = 0;     // Edit5, Edit6
  float fub = 0;            // Edit4
  Perfil viga;              // Edit10, Edit13, Edit11, Edit12
  Perfil apoio;             // column Edit14, Edit27, Edit15, Edit26; supporting beam Edit26, Edit28, Edit27, Edit44
  float m = 0, t = 0;       // Edit17, Edit16: angle leg width and thickness
  float n = 0;              // Edit18, bolts in each leg of each angle
  float db = 0;             // Edit19
  float e1 = 0, e2 = 0;     // Edit20, Edit21
  float s = 0;              // Edit22
  float e = 0;              // Edit23, gap to the support
  float L1 = 0;             // Edit61
  float rv = 0, rh = 0;     // cope clearances of the settings
  Aco acoViga, acoApoio, acoCantoneiras;  // "Viga", "Pilar" or "Viga de apoio", "Cantoneiras"
  std::string parafuso;     // bolt name (Label36)
  bool comum = false;       // a common bolt (nbr8800::ParafusoComum)
};

struct AcosCantoneirasMPa {
  AcoMPa viga, apoio, cantoneiras;
};

DadosCantoneiras LerDadosCantoneiras(const ValoresEntrada& valores, const AcosCantoneirasMPa& acos,
                                     FormaCantoneiras forma, std::string_view unidadeForca,
                                     float rvMm, float rhMm, std::string_view parafuso);

}  // namespace pelvarn::web_cleat
