#pragma once
// The bolt holes of a web cleat where the sheet draws them, refused before a verification when no
// shop can drill them: holes that overlap, a hole that leaves its cleat or angle, a hole that runs
// into the angle's other leg or off the beam's end, the lowest bolt row below the beam's web. Each
// refusal names the inputs with their values. Lengths in mm as typed; the hole is the standard
// hole of NBR 8800:2008, 6.3.6, Tabela 12 (db + 1.5 mm), the hole the calculation takes.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/framework/Tfpai.h"

namespace pelvarn::web_cleat {

// A vertical line of n holes s apart, the first L1 below the top of the beam and e2 below the top
// of its cleat; the lines g apart, the first e1 from the cleat's free edge.
struct FurosDaLigacao {
  float db = 0;      // bolt diameter
  float n = 0;       // bolts in a line
  float s = 0, e1 = 0, e2 = 0, L1 = 0;
  int linhas = 1;    // vertical lines of holes
  float g = 0;       // between the lines
};

// The beam the bolts go through: its depth and flange thickness, and whether its bottom flange is
// coped away at the end (the web then has no fixed lower edge here).
struct VigaDaLigacao {
  float d = 0, tf = 0;
  bool recorteInferior = false;
};

// The single cleat welded to its support: height ht, width Lt from the support's face, the beam's
// end e from that face.
struct TalaDaLigacao {
  float ht = 0, Lt = 0, e = 0;
};

// The angles: leg width b and thickness t, the beam's end e from the support's face (at the
// angles' heel).
struct CantoneiraDaLigacao {
  float b = 0, t = 0, e = 0;
};

// A refusal: its message and the symbol of the input it points at ("s", "e1", "ht", "L1" ...).
struct RecusaDeFuros {
  std::string mensagem;
  std::string_view entrada;
};

// The first refusal of the holes, its message naming the inputs; none when they can be drilled.
// A layout whose bolt is not given yet (db 0) is left to the input rules. `furosNaViga`: the
// cleat or angles are bolted to the beam's web (welded to it, no hole goes through the beam).
std::optional<RecusaDeFuros> RecusaFurosDaTala(const FurosDaLigacao& f, const TalaDaLigacao& tala,
                                             const VigaDaLigacao& viga);
std::optional<RecusaDeFuros> RecusaFurosDasCantoneiras(const FurosDaLigacao& f, const CantoneiraDaLigacao& c,
                                                     const VigaDaLigacao& viga, bool furosNaViga);

// The form's input of a symbol a refusal points at.
struct EntradaDoSimbolo {
  std::string_view simbolo;
  int entrada;
};
// Shows a refusal (when there is one) with its input blinking, and answers whether the holes
// passed.
bool RecusarFuros(Tfpai& formulario, const std::optional<RecusaDeFuros>& recusa,
                  std::span<const EntradaDoSimbolo> entradas);

}  // namespace pelvarn::web_cleat
