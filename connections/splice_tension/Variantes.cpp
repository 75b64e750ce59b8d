#include "connections/splice_tension/Variantes.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace pelvarn::splice_tension {

namespace {

constexpr int kSecoesPerfilI[] = {10, 21, 23, 24, 25, 26, 28, 29};
constexpr int kSecoesChapaEstendida[] = {21, 23, 24, 25, 26};
constexpr int kSecoesNervuras[] = {0, 7, 8, 11};
constexpr int kVarianteChapaEstendida = 14;
constexpr int kVarianteChapaNaoEstendida = 15;
constexpr int kVariantePadrao = 1;

struct SecaoVariante {
  int secao;
  int variante;
};
constexpr SecaoVariante kVariantes[] = {
    {2, 1},  {3, 2}, {13, 2}, {5, 3}, {15, 3}, {4, 4},  {14, 4},  {6, 5},
    {16, 5}, {0, 6}, {7, 7},  {8, 8}, {1, 9},  {9, 10}, {11, 12}, {12, 13},
};

template <std::size_t N>
bool Em(const int (&lista)[N], int x) {
  return std::find(std::begin(lista), std::end(lista), x) != std::end(lista);
}

constexpr Disposicao kVariante1[] = {{"2", "emt_1_2.bmp"},           {"4 Externos", "emt_1_4.bmp"},
                                     {"4 Internos", "emt_1_4i.bmp"}, {"6 Horizontal", "emt_1_6h.bmp"},
                                     {"6 Vertical", "emt_1_6v.bmp"}, {"8", "emt_1_8.bmp"}};
constexpr Disposicao kVariante2[] = {{"1", "emt_2_1.bmp"}, {"4", "emt_2_4.bmp"}};
constexpr Disposicao kVariante3[] = {{"2", "emt_3_2.bmp"},
                                     {"4", "emt_3_4.bmp"},
                                     {"6 Horizontal", "emt_3_6h.bmp"},
                                     {"6 Vertical", "emt_3_6v.bmp"},
                                     {"8", "emt_3_8.bmp"}};
constexpr Disposicao kVariante4[] = {{"2", "emt_4_2.bmp"},
                                     {"4", "emt_4_4.bmp"},
                                     {"6 Horizontal", "emt_4_6h.bmp"},
                                     {"6 Vertical", "emt_4_6v.bmp"},
                                     {"8", "emt_4_8.bmp"}};
constexpr Disposicao kVariante5[] = {{"2", "emt_5_2.bmp"}, {"4", "emt_5_4.bmp"}};
constexpr Disposicao kVariante6[] = {{"2", "emt_6_2.bmp"},
                                     {"4", "emt_6_4.bmp"},
                                     {"6 Horizontal", "emt_6_6h.bmp"},
                                     {"6 Vertical", "emt_6_6v.bmp"},
                                     {"8", "emt_6_8.bmp"}};
constexpr Disposicao kVariante7[] = {{"2", "emt_7_2.bmp"},
                                     {"4", "emt_7_4.bmp"},
                                     {"6 Horizontal", "emt_7_6h.bmp"},
                                     {"6 Vertical", "emt_7_6v.bmp"},
                                     {"8", "emt_7_8.bmp"}};
constexpr Disposicao kVariante8[] = {
    {"4", "emt_8_4.bmp"}, {"6 Horizontal", "emt_8_6h.bmp"}, {"6 Vertical", "emt_8_6v.bmp"}, {"8", "emt_8_8.bmp"}};
constexpr Disposicao kVariante9[] = {
    {"4", "emt_9_4.bmp"}, {"6 Horizontal", "emt_9_6h.bmp"}, {"6 Vertical", "emt_9_6v.bmp"}, {"8", "emt_9_8.bmp"}};
constexpr Disposicao kVariante10[] = {
    {"4", "emt_10_4.bmp"}, {"6 Horizontal", "emt_10_6h.bmp"}, {"6 Vertical", "emt_10_6v.bmp"}, {"8", "emt_10_8.bmp"}};
constexpr Disposicao kVariante12[] = {
    {"4", "emt_12_4.bmp"}, {"6 Horizontal", "emt_12_6h.bmp"}, {"6 Vertical", "emt_12_6v.bmp"}, {"8", "emt_12_8.bmp"}};
constexpr Disposicao kVariante13[] = {{"4", "emt_13_4.bmp"}, {"6", "emt_13_6.bmp"}, {"8", "emt_13_8.bmp"}};
constexpr Disposicao kVariante14[] = {
    {"4", "emt_14_4.bmp"}, {"6 Horizontal", "emt_14_6h.bmp"}, {"6 Vertical", "emt_14_6v.bmp"}, {"8", "emt_14_8.bmp"}};
constexpr Disposicao kVariante15[] = {
    {"4", "emt_15_4.bmp"}, {"6", "emt_15_6.bmp"}, {"8", "emt_15_8.bmp"}, {"10", "emt_15_10.bmp"}};

struct DisposicoesVariante {
  int variante;
  std::span<const Disposicao> disposicoes;
};
constexpr DisposicoesVariante kDisposicoes[] = {
    {1, kVariante1},   {2, kVariante2},   {3, kVariante3},   {4, kVariante4},   {5, kVariante5},
    {6, kVariante6},   {7, kVariante7},   {8, kVariante8},   {9, kVariante9},   {10, kVariante10},
    {12, kVariante12}, {13, kVariante13}, {14, kVariante14}, {15, kVariante15},
};

// When a layout enables a distance: always, never, for the layouts named, or for all but them.
enum class Quando { Sempre, Nunca, Nos, ExcetoNos };
struct Regra {
  Quando quando = Quando::Sempre;
  std::array<std::string_view, 2> layouts{};
};
constexpr Regra S = {Quando::Sempre, {}};
constexpr Regra N = {Quando::Nunca, {}};
constexpr Regra Nos(std::string_view x, std::string_view y = {}) { return {Quando::Nos, {x, y}}; }
constexpr Regra Exceto(std::string_view x, std::string_view y = {}) { return {Quando::ExcetoNos, {x, y}}; }

// By variant, the rule of a, b, c, e, f, s, g, Sh, Sv.
struct RegrasVariante {
  int variante;
  std::array<Regra, kDistancias> regras;
};
constexpr RegrasVariante kRegras[] = {
    {1, {S, S, S, Nos("6 Vertical", "8"), Nos("6 Vertical", "8"), Exceto("2"), N, N, N}},
    {2, {S, Nos("4"), Nos("4"), N, N, N, N, N, N}},
    {3, {S, Exceto("2"), Exceto("2"), Nos("6 Vertical", "8"), N, Exceto("4"), N, Nos("4"), Nos("4")}},
    {4, {S, Exceto("2"), Exceto("2"), N, N, Exceto("2", "4"), N, Nos("4"), Nos("4")}},
    {5, {S, Nos("4"), Nos("4"), N, N, N, N, N, N}},
    {6, {S, Exceto("2"), Exceto("2"), Nos("6 Vertical", "8"), N, Exceto("4"), N, Nos("4"), Nos("4")}},
    {7, {S, S, Exceto("2"), N, N, Nos("2"), N, Exceto("2"), Exceto("2")}},
    {8, {S, S, S, Nos("6 Vertical", "8"), N, Exceto("4"), N, Nos("4"), Nos("4", "6 Horizontal")}},
    {9, {S, S, S, N, N, N, N, S, S}},
    {10, {S, S, S, N, N, S, Nos("6 Vertical", "8"), N, N}},
    {12, {S, S, S, N, N, S, Nos("6 Vertical", "8"), N, N}},
    {13, {S, S, S, N, N, S, Nos("8"), N, N}},
    {14, {S, S, S, N, N, S, Nos("6 Vertical", "8"), N, N}},
    {15, {S, S, S, N, N, S, Nos("8", "10"), N, N}},
};

}  // namespace

bool SecaoPerfilI(int secao) { return Em(kSecoesPerfilI, secao); }

bool SecaoComChapaEstendida(int secao) { return Em(kSecoesChapaEstendida, secao); }

int VarianteDaSecao(int secao, bool chapaEstendida) {
  if (SecaoComChapaEstendida(secao)) return chapaEstendida ? kVarianteChapaEstendida : kVarianteChapaNaoEstendida;
  for (const SecaoVariante& sv : kVariantes) {
    if (sv.secao == secao) return sv.variante;
  }
  return kVariantePadrao;
}

bool NervurasPermitidas(int secao) { return Em(kSecoesNervuras, secao); }

std::span<const Disposicao> DisposicoesDaVariante(int variante) {
  for (const DisposicoesVariante& d : kDisposicoes) {
    if (d.variante == variante) return d.disposicoes;
  }
  return kVariante1;
}

int NumeroParafusos(std::string_view texto) {
  int n = 0;
  for (char c : texto) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = 10 * n + (c - '0');
  }
  return n;
}

bool DistanciaHabilitada(int variante, Distancia distancia, std::string_view layout) {
  const auto* regras = std::find_if(std::begin(kRegras), std::end(kRegras),
                                    [variante](const RegrasVariante& r) { return r.variante == variante; });
  if (regras == std::end(kRegras)) regras = std::begin(kRegras);
  const Regra& r = regras->regras[static_cast<std::size_t>(distancia)];
  const bool nomeado = !layout.empty() && (layout == r.layouts[0] || layout == r.layouts[1]);
  switch (r.quando) {
    case Quando::Sempre:
      return true;
    case Quando::Nunca:
      return false;
    case Quando::Nos:
      return nomeado;
    case Quando::ExcetoNos:
      return !nomeado;
  }
  return false;
}

}  // namespace pelvarn::splice_tension
