#pragma once
// The variants of the tension splice (connection type 36): the section code of the profile (and,
// for I sections, the extended plate) gives the variant; the variant gives the bolt layouts with
// their pictures, whether ribs may be used, and which hole distances and spacings each layout
// enables. Data, read by one lookup each.

#include <array>
#include <span>
#include <string_view>

namespace pelvarn::splice_tension {

// The section codes of I and H sections.
bool SecaoPerfilI(int secao);
// The sections whose extended plate is a choice ("ILAM", "W"/"HP", "PS", "CS", "VS").
bool SecaoComChapaEstendida(int secao);

// The variant 1..15 (no 11) of a section code; every code not listed is variant 1.
int VarianteDaSecao(int secao, bool chapaEstendida);
// Ribs may be used on "[", "CART", "UENR" and "BOX".
bool NervurasPermitidas(int secao);

// One bolt layout of a variant: the item text of cbx_np and its picture.
struct Disposicao {
  std::string_view texto;
  std::string_view figura;
};
std::span<const Disposicao> DisposicoesDaVariante(int variante);

// The bolts of a layout: the whole number its text begins with ("4 Externos" gives 4).
int NumeroParafusos(std::string_view texto);

// The hole distances and spacings a layout may enable, in the order of the table.
enum class Distancia { a, b, c, e, f, s, g, Sh, Sv };
inline constexpr int kDistancias = 9;
// The input (Edit<n>) of each distance.
inline constexpr std::array<int, kDistancias> kEntradasDistancias = {17, 18, 45, 47, 48, 52, 51, 22, 23};

// Whether the layout with this item text enables the distance in the variant.
bool DistanciaHabilitada(int variante, Distancia distancia, std::string_view layout);

}  // namespace pelvarn::splice_tension
