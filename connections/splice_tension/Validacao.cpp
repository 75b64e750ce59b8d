#include "connections/splice_tension/Validacao.h"

#include <array>
#include <cmath>

namespace pelvarn::splice_tension {

namespace {

// The inputs the rules read.
namespace ent {
constexpr int D = 14, a = 17, b = 18, c = 45, e = 47, f = 48, s = 52, g = 51, Sh = 22, Sv = 23, B = 20, H = 21;
constexpr int P0 = 10, P1 = 11, P2 = 12, P3 = 13, P4 = 49;
}  // namespace ent

constexpr float kBorda = 1.5f;        // edge distances ≥ 1.5·Ø
constexpr float kEspacamento = 3.0f;  // spacings ≥ 3·Ø
constexpr float kFolgaChapa = 4.0f;   // box plate ≥ profile + 4·Ø

// The right-hand sides of the rules.
enum class Lado {
  Borda,          // 1.5·Ø
  Espacamento,    // 3·Ø
  P0,             // d
  P1,             // bf (b)
  P4,             // B of the profile
  DoisP1MaisP4,   // 2·bf + B
  P0MaisCE,       // d + 2·(c + e)
  DoisP0MaisP4,   // 2·d + B
  Raiz2P0,        // √2·d
  P4MaisRaiz2P0,  // B + √2·d
  Cartola,        // b + 2·(c + t)
  HMenos2a,       // H − 2·a
  BMenos2bc,      // B − 2·(b + c)
  CartolaMais2a,  // b + 2·(c + t) + 2·a
  P0MaisP2b,      // d + 2·(c + b)
  P1Mais4D,       // b + 4·Ø
  P0Mais4D,       // d + 4·Ø
};

// Which layouts a rule applies to.
enum class Layouts { Todos, Nos, ExcetoNos };

// Message families of the distances (the symbol goes between the quotes) and the plate messages.
enum class Mensagem {
  E1,
  S1,
  E2,
  S2,
  E3,
  S3,
  E4,
  S4,
  M1,
  M2,
  M3,
  M4,
  M5,
  M6,
  M7,
  M8,
  M9,
  M10,
  M11,
  M12,
  M13,
  M14,
  M15,
  M16,
  M17,
  M18
};

struct Regra {
  int variante;
  Layouts quais;
  std::array<std::string_view, 4> layouts;
  bool soComS;  // only while the spacing s is enabled
  int entrada;  // the left-hand side
  Lado lado;
  Mensagem mensagem;
};

constexpr std::array<std::string_view, 4> kNenhum = {};
constexpr Regra kRegras[] = {
    // Variant 1, family E1/S1.
    {1, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E1},
    {1, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E1},
    {1, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E1},
    {1, Layouts::Nos, {"6 Vertical", "8"}, false, ent::e, Lado::Borda, Mensagem::E1},
    {1, Layouts::Nos, {"6 Vertical", "8"}, false, ent::f, Lado::Borda, Mensagem::E1},
    {1, Layouts::Nos, {"4 Externos", "6 Horizontal", "6 Vertical", "8"}, true, ent::s, Lado::Espacamento, Mensagem::S1},
    {1, Layouts::Nos, {"2", "4 Externos", "4 Internos", "6 Horizontal"}, false, ent::B, Lado::P0, Mensagem::M1},
    {1,
     Layouts::Nos,
     {"2", "4 Externos", "4 Internos", "6 Horizontal"},
     false,
     ent::H,
     Lado::DoisP1MaisP4,
     Mensagem::M2},
    {1, Layouts::Nos, {"6 Vertical", "8"}, false, ent::B, Lado::P0MaisCE, Mensagem::M3},
    {1, Layouts::Nos, {"6 Vertical", "8"}, false, ent::H, Lado::DoisP1MaisP4, Mensagem::M2},
    // Variant 2, family E2.
    {2, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E2},
    {2, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E2},
    {2, Layouts::Todos, kNenhum, false, ent::B, Lado::P0, Mensagem::M4},
    {2, Layouts::Todos, kNenhum, false, ent::H, Lado::P0, Mensagem::M5},
    {2, Layouts::Nos, {"4"}, false, ent::c, Lado::Borda, Mensagem::E2},
    // Variant 3, family E2/S2.
    {3, Layouts::Todos, kNenhum, false, ent::B, Lado::P0, Mensagem::M4},
    {3, Layouts::Todos, kNenhum, false, ent::H, Lado::P4, Mensagem::M6},
    {3, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E2},
    {3, Layouts::ExcetoNos, {"2"}, false, ent::b, Lado::Borda, Mensagem::E2},
    {3, Layouts::ExcetoNos, {"2"}, false, ent::c, Lado::Borda, Mensagem::E2},
    {3, Layouts::Nos, {"4"}, false, ent::Sh, Lado::Espacamento, Mensagem::S2},
    {3, Layouts::Nos, {"4"}, false, ent::Sv, Lado::Espacamento, Mensagem::S2},
    {3, Layouts::ExcetoNos, {"4"}, true, ent::s, Lado::Espacamento, Mensagem::S2},
    // Variant 4, family E2/S2.
    {4, Layouts::Todos, kNenhum, false, ent::B, Lado::P0, Mensagem::M4},
    {4, Layouts::Todos, kNenhum, false, ent::H, Lado::DoisP0MaisP4, Mensagem::M7},
    {4, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E2},
    {4, Layouts::ExcetoNos, {"2"}, false, ent::b, Lado::Borda, Mensagem::E2},
    {4, Layouts::ExcetoNos, {"2"}, false, ent::c, Lado::Borda, Mensagem::E2},
    {4, Layouts::Nos, {"4"}, false, ent::Sh, Lado::Espacamento, Mensagem::S2},
    {4, Layouts::Nos, {"4"}, false, ent::Sv, Lado::Espacamento, Mensagem::S2},
    {4, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, true, ent::s, Lado::Espacamento, Mensagem::S2},
    // Variant 5, family E2.
    {5, Layouts::Todos, kNenhum, false, ent::B, Lado::Raiz2P0, Mensagem::M8},
    {5, Layouts::Todos, kNenhum, false, ent::H, Lado::P4MaisRaiz2P0, Mensagem::M9},
    {5, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E2},
    {5, Layouts::Nos, {"4"}, false, ent::b, Lado::Borda, Mensagem::E2},
    {5, Layouts::Nos, {"4"}, false, ent::c, Lado::Borda, Mensagem::E2},
    // Variant 6, family E2/S2, rule by rule as each layout asks them.
    {6, Layouts::Nos, {"2"}, false, ent::a, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"2"}, true, ent::s, Lado::Espacamento, Mensagem::S2},
    {6, Layouts::Nos, {"2"}, false, ent::H, Lado::P0, Mensagem::M5},
    {6, Layouts::Nos, {"2"}, false, ent::B, Lado::P1, Mensagem::M10},
    {6, Layouts::Nos, {"4"}, false, ent::a, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"4"}, false, ent::b, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"4"}, false, ent::c, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"4"}, false, ent::Sh, Lado::Espacamento, Mensagem::S2},
    {6, Layouts::Nos, {"4"}, false, ent::Sv, Lado::Espacamento, Mensagem::S2},
    {6, Layouts::Nos, {"4"}, false, ent::H, Lado::P0, Mensagem::M5},
    {6, Layouts::Nos, {"4"}, false, ent::B, Lado::P1, Mensagem::M10},
    {6, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, false, ent::H, Lado::P0, Mensagem::M5},
    {6, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, false, ent::B, Lado::P1, Mensagem::M10},
    {6, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, true, ent::s, Lado::Espacamento, Mensagem::S2},
    {6, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, false, ent::a, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, false, ent::b, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"6 Horizontal", "6 Vertical", "8"}, false, ent::c, Lado::Borda, Mensagem::E2},
    {6, Layouts::Nos, {"6 Vertical", "8"}, false, ent::e, Lado::Borda, Mensagem::E2},
    // Variant 7 ("CART": P0 d, P1 b, P2 c, P3 t), family E3/S3.
    {7, Layouts::Nos, {"2"}, false, ent::a, Lado::Borda, Mensagem::E3},
    {7, Layouts::Nos, {"2"}, false, ent::b, Lado::Borda, Mensagem::E3},
    {7, Layouts::Nos, {"2"}, true, ent::s, Lado::Espacamento, Mensagem::S3},
    {7, Layouts::Nos, {"2"}, false, ent::H, Lado::Cartola, Mensagem::M11},
    {7, Layouts::Nos, {"2"}, false, ent::B, Lado::P0, Mensagem::M4},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::a, Lado::Borda, Mensagem::E3},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::b, Lado::Borda, Mensagem::E3},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::c, Lado::Borda, Mensagem::E3},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::Sh, Lado::HMenos2a, Mensagem::M12},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::Sv, Lado::BMenos2bc, Mensagem::M13},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::H, Lado::CartolaMais2a, Mensagem::M14},
    {7, Layouts::ExcetoNos, {"2"}, false, ent::B, Lado::P0MaisP2b, Mensagem::M4},
    // Variant 8, family E3/S3.
    {8, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E3},
    {8, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E3},
    {8, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E3},
    {8, Layouts::Nos, {"4", "6 Horizontal"}, false, ent::Sh, Lado::Espacamento, Mensagem::S3},
    {8, Layouts::Nos, {"4", "6 Horizontal"}, false, ent::Sv, Lado::Espacamento, Mensagem::S3},
    {8, Layouts::Nos, {"6 Vertical", "8"}, true, ent::s, Lado::Espacamento, Mensagem::S3},
    {8, Layouts::Todos, kNenhum, false, ent::H, Lado::P0, Mensagem::M5},
    {8, Layouts::Todos, kNenhum, false, ent::B, Lado::P1, Mensagem::M15},
    // Variant 9, family E3/S3.
    {9, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E3},
    {9, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E3},
    {9, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E3},
    {9, Layouts::Todos, kNenhum, false, ent::Sh, Lado::Espacamento, Mensagem::S3},
    {9, Layouts::Todos, kNenhum, false, ent::Sv, Lado::Espacamento, Mensagem::S3},
    {9, Layouts::Todos, kNenhum, false, ent::H, Lado::P4, Mensagem::M16},
    {9, Layouts::Todos, kNenhum, false, ent::B, Lado::P0, Mensagem::M4},
    // Variants 10 and 12 ("BOX"), family E1/S1.
    {10, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E1},
    {10, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E1},
    {10, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E1},
    {10, Layouts::Nos, {"6 Horizontal", "8"}, true, ent::s, Lado::Espacamento, Mensagem::S1},
    {10, Layouts::Todos, kNenhum, false, ent::B, Lado::P0, Mensagem::M1},
    {10, Layouts::Todos, kNenhum, false, ent::H, Lado::DoisP1MaisP4, Mensagem::M2},
    {12, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E1},
    {12, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E1},
    {12, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E1},
    {12, Layouts::Nos, {"6 Horizontal", "8"}, true, ent::s, Lado::Espacamento, Mensagem::S1},
    {12, Layouts::Todos, kNenhum, false, ent::B, Lado::P1Mais4D, Mensagem::M17},
    {12, Layouts::Todos, kNenhum, false, ent::H, Lado::P0Mais4D, Mensagem::M18},
    // Variants 13 ("TUBO") and 14, family E4/S4.
    {13, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E4},
    {13, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E4},
    {13, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E4},
    {13, Layouts::Todos, kNenhum, true, ent::s, Lado::Espacamento, Mensagem::S4},
    {13, Layouts::Nos, {"8"}, false, ent::g, Lado::Espacamento, Mensagem::S4},
    {14, Layouts::Todos, kNenhum, false, ent::a, Lado::Borda, Mensagem::E4},
    {14, Layouts::Todos, kNenhum, false, ent::b, Lado::Borda, Mensagem::E4},
    {14, Layouts::Todos, kNenhum, false, ent::c, Lado::Borda, Mensagem::E4},
    {14, Layouts::Todos, kNenhum, true, ent::s, Lado::Espacamento, Mensagem::S4},
    {14, Layouts::Nos, {"6 Vertical", "8"}, false, ent::g, Lado::Espacamento, Mensagem::S4},
};

// The symbol a message names for an input.
std::string_view Simbolo(int entrada) {
  switch (entrada) {
    case ent::a:
      return "a";
    case ent::b:
      return "b";
    case ent::c:
      return "c";
    case ent::e:
      return "e";
    case ent::f:
      return "f";
    case ent::s:
      return "s";
    case ent::g:
      return "g";
    case ent::Sh:
      return "sh";
    case ent::Sv:
      return "sv";
    default:
      return "";
  }
}

// The message texts: the distance families around their symbol, then the plate messages.
struct TextoFamilia {
  Mensagem mensagem;
  std::string_view antes, depois;
};
constexpr TextoFamilia kFamilias[] = {
    {Mensagem::E1, "O valor de '",
     "' deve ser maior que 1.5 vezes o diâmetro do parafuso de acordo com a NBR 8800:2008!"},
    {Mensagem::S1, "O valor de '",
     "' deve ser maior ou igual a 3 vezes o diâmetro do parafuso de acordo com a NBR 8800:2008!"},
    {Mensagem::E2, "O valor de '", "' deve ser maior ou igual a '1.5*diâmetro do parafuso' segundo a NBR 8800:2008!"},
    {Mensagem::S2, "O valor de '", "' deve ser maior ou igual a '3*diâmetro do parafuso' segundo a NBR 8800:2008!"},
    {Mensagem::E3, "O valor de '",
     "' deve ser maior ou igual a '1.5*diâmetro do parafuso' de acordo com a NBR 8800:2008!"},
    {Mensagem::S3, "O valor de '",
     "' deve ser maior ou igual a '3*diâmetro do parafuso' de acordo com a NBR 8800:2008!"},
    {Mensagem::E4, "O valor de '", "' deve ser maior que '1.5*Ø do parafuso' de acordo com a NBR 8800:2008!"},
    {Mensagem::S4, "O valor de '", "' deve ser maior que '3.0*Ø do parafuso' de acordo com a NBR 8800:2008!"},
    {Mensagem::M1, "O valor de 'B' da chapa deve ser maior ou igual ao valor de 'd'", ""},
    {Mensagem::M2, "O valor de 'H' deve ser maior ou igual a '2*bf + B' de acordo com a NBR 8800:2008!", ""},
    {Mensagem::M3, "O valor de 'B' da chapa deve ser maior ou igual ao valor de 'd+2*(c+e)'", ""},
    {Mensagem::M4, "O valor de 'B' da chapa deve ser maior ou igual a 'd'", ""},
    {Mensagem::M5, "O valor de 'H' da chapa deve ser maior ou igual a 'd'", ""},
    {Mensagem::M6, "O valor de 'H' da chapa deve ser maior ou igual a 'B do perfil'", ""},
    {Mensagem::M7, "O valor de 'H' da chapa deve ser maior ou igual a '2*d+B'", ""},
    {Mensagem::M8, "O valor de 'B' da chapa deve ser maior ou igual a 'd*1.41'", ""},
    {Mensagem::M9, "O valor de 'H' da chapa deve ser maior ou igual a 'x+d*1.41' segundo a NBR 8800:2008!", ""},
    {Mensagem::M10, "O valor de 'B' da chapa deve ser maior ou igual a 'bf'", ""},
    {Mensagem::M11,
     "O valor de 'H' da chapa deve ser maior ou igual a '2*(c+t)+b', 'c' e 'b' do perfil cartola de acordo com a NBR "
     "8800:2008!",
     ""},
    {Mensagem::M12, "O valor de 'sh' deve ser maior ou igual a 'H-2*a' de acordo com a NBR 8800:2008!", ""},
    {Mensagem::M13, "O valor de 'sv' deve ser maior ou igual a 'B-2*(b+c)' de acordo com a NBR 8800:2008!", ""},
    {Mensagem::M14,
     "O valor de 'H' da chapa deve ser maior ou igual a 'b+2*(c+t)+2*a', 'c' e 'b' do perfil cartola de acordo com a "
     "NBR 8800:2008!",
     ""},
    {Mensagem::M15, "O valor de 'B' da chapa deve ser maior ou igual a 'b'", ""},
    {Mensagem::M16, "O valor de 'H' da chapa deve ser maior ou igual a 'B' do perfil", ""},
    {Mensagem::M17,
     "O valor de 'B' da chapa deve ser maior ou igual ao valor de 'b+4*diâmetro do parafuso' segundo a NBR 8800:2008!",
     ""},
    {Mensagem::M18,
     "O valor de 'H' deve ser maior ou igual a 'd+4*diâmetro do parafuso' de acordo com a NBR 8800:2008!", ""},
};

std::string Texto(Mensagem m, int entrada) {
  for (const TextoFamilia& t : kFamilias) {
    if (t.mensagem != m) continue;
    if (t.depois.empty()) return std::string(t.antes);
    return std::string(t.antes) + std::string(Simbolo(entrada)) + std::string(t.depois);
  }
  return {};
}

float LadoDireito(Lado lado, const ValorEntrada& v) {
  const float D = v(ent::D);
  const double raiz2 = std::sqrt(2.0);
  switch (lado) {
    case Lado::Borda:
      return kBorda * D;
    case Lado::Espacamento:
      return kEspacamento * D;
    case Lado::P0:
      return v(ent::P0);
    case Lado::P1:
      return v(ent::P1);
    case Lado::P4:
      return v(ent::P4);
    case Lado::DoisP1MaisP4:
      return 2.0f * v(ent::P1) + v(ent::P4);
    case Lado::P0MaisCE:
      return v(ent::P0) + 2.0f * (v(ent::c) + v(ent::e));
    case Lado::DoisP0MaisP4:
      return 2.0f * v(ent::P0) + v(ent::P4);
    case Lado::Raiz2P0:
      return static_cast<float>(raiz2 * v(ent::P0));
    case Lado::P4MaisRaiz2P0:
      return static_cast<float>(v(ent::P4) + raiz2 * v(ent::P0));
    case Lado::Cartola:
      return v(ent::P1) + 2.0f * (v(ent::P2) + v(ent::P3));
    case Lado::HMenos2a:
      return v(ent::H) - 2.0f * v(ent::a);
    case Lado::BMenos2bc:
      return v(ent::B) - 2.0f * (v(ent::b) + v(ent::c));
    case Lado::CartolaMais2a:
      return v(ent::P1) + 2.0f * (v(ent::P2) + v(ent::P3)) + 2.0f * v(ent::a);
    case Lado::P0MaisP2b:
      return v(ent::P0) + 2.0f * (v(ent::P2) + v(ent::b));
    case Lado::P1Mais4D:
      return v(ent::P1) + kFolgaChapa * D;
    case Lado::P0Mais4D:
      return v(ent::P0) + kFolgaChapa * D;
  }
  return 0.0f;
}

bool Aplica(const Regra& r, std::string_view layout, bool sHabilitado) {
  if (r.soComS && !sHabilitado) return false;
  bool nomeado = false;
  for (std::string_view l : r.layouts) nomeado = nomeado || (!l.empty() && l == layout);
  switch (r.quais) {
    case Layouts::Todos:
      return true;
    case Layouts::Nos:
      return nomeado;
    case Layouts::ExcetoNos:
      return !nomeado;
  }
  return false;
}

}  // namespace

std::vector<RegraFalhou> RegrasQueFalham(int variante, std::string_view layout, const ValorEntrada& valor,
                                         bool sHabilitado) {
  std::vector<RegraFalhou> falhas;
  for (const Regra& r : kRegras) {
    if (r.variante != variante || !Aplica(r, layout, sHabilitado)) continue;
    if (valor(r.entrada) < LadoDireito(r.lado, valor)) falhas.push_back({r.entrada, Texto(r.mensagem, r.entrada)});
  }
  return falhas;
}

}  // namespace pelvarn::splice_tension
