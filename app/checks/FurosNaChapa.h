#pragma once
// Holes that lie on their plate: a bolt layout whose outermost holes leave the plate cannot be
// built, and the drawing leaves such holes out. Every form whose plate width and bolt gauge are
// both inputs refuses the layout with one message. Lengths in mm.

#include <optional>
#include <string>
#include <string_view>

#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

// A line of holes across a plate: the plate as the form names it ("de topo", "de base" ...), its
// width across the holes, the gauge between the outermost holes (centre to centre) and the bolt.
// The line stands centred on the plate, or, given `borda`, with its first hole that far from a
// border (the rows of anchors set out from an edge).
struct FuracaoNaChapa {
  std::string_view chapa;
  float largura;   // mm
  float gabarito;  // mm, 0 for one hole on the plate's axis
  float db;        // mm, bolt diameter
  float borda = kCentrada;  // mm, from the border to the first hole

  static constexpr float kCentrada = -1.0f;
};

// The anchors of a base plate stand at an edge distance from both borders: the gauge between the
// outermost is the width less both edge distances.
inline float GabaritoPelasBordas(float largura, float borda) { return largura - 2.0f * borda; }

// True when every hole lies whole on the plate: g/2 + dh/2 <= B/2 for a centred line; for a line
// set out from a border, dh/2 <= e and e + g + dh/2 <= B.
bool FurosCabemNaChapa(const FuracaoNaChapa& f);

// "Os furos não cabem na chapa <chapa>: largura <B> mm, gabarito <g> mm ..."
std::string MensagemFurosNaoCabem(const FuracaoNaChapa& f);

// A layout can be judged once its plate and its bolt are given (above 0); until then the input
// rules of the form speak.
bool FuracaoDada(const FuracaoNaChapa& f);

// Holes no shop can drill, by one rule in every form that lays them out: two holes `espacamento`
// apart between centres that overlap or touch (s ≤ dh), and a hole `borda` from its part's edge
// that runs off it (e ≤ dh/2), dh the standard hole of NBR 8800:2008, 6.3.6, Tabela 12 for the bolt
// db (mm). The message names the input's symbol and value, and the part ("da tala", "do perfil");
// nothing when the hole can be drilled.
// "Os furos se sobrepõem: s = 21 mm não passa do diâmetro do furo (21.5 mm). Aumente s!"
std::optional<std::string> FurosSobrepostos(std::string_view nome, float espacamento, float db);
// "O furo sai da tala: e1 = 10.7 mm não passa do raio do furo (10.75 mm). Aumente e1!"
std::optional<std::string> FuroForaDaBorda(std::string_view parte, std::string_view nome, float borda, float db);

// An input refused without a question: the message shown, and blinking on the form's input.
void RecusarEntrada(Tfpai& formulario, const std::string& mensagem, int entrada);

// The validation of a form: when a given layout's holes do not fit, shows the message, points at
// the input `aviso` (the plate's width or the edge distance) and answers false.
bool ValidarFurosNaChapa(Tfpai& formulario, const FuracaoNaChapa& f, int aviso);

}  // namespace pelvarn::checks
