#pragma once
// The profile families of the profile library and the family codes its callers hand in.
//
// A connection form asks for a profile with a list of family codes (the I profiles of a beam are
// 38, 40, 41, 42, 43; the angles of a double web cleat 24; the angles of a splice 8, 10, 11, 24,
// 26, 27), and the library offers only those families. Each family has the word that begins its
// designations ("W 310 x 38.7", "LLM 76 x 6.4", "UENR 200 x 75 x 25 x 2.65") and the layout of
// the five dimensions it returns: position i holds the dimension named symbols[i], a position with
// an empty symbol is a dimension the shape lacks and is returned as kLackingDimension. The layouts
// are those the forms label their five dimension inputs with.
//
// Where a family's profiles come from:
//   Table         rows of the rolled-shape table generated at build time (W, HP, channels, angles,
//                 tees, tubes);
//   Typed         dimensions the user types (welded I and tee shapes, cold-formed shapes);
//   TableOrTyped  either (rectangular and round tubes: catalogue tubes or typed dimensions);
//   TablePair     two rolled elements of the table family `element`, their spacing B typed.
//
// This header is plain data with no dependency, so the table generator can use the codes too.

#include <array>
#include <cstddef>
#include <string_view>

namespace pelvarn::radevavu {

// The value written into a dimension that the chosen shape does not have.
inline constexpr float kLackingDimension = -2.0f;

// The value that ends the callers' family lists; a list holds at most 48 codes before it.
inline constexpr int kFamilyListEnd = 49;
inline constexpr std::size_t kFamilyListSize = 49;

enum class Source { Table, Typed, TableOrTyped, TablePair };

// The cross-section a typed family is made of (see Sections.h for its area and its rules).
enum class Section {
  None,           // rolled shape, read from the table
  Channel,        // cold-formed U: d, b, t
  LippedChannel,  // cold-formed U with lips: d, b, c, t
  Hat,            // cold-formed hat: d, b, c, t
  Angle,          // cold-formed or rolled angle: d, t
  Box,            // rectangular tube: d, b, t
  Tube,           // round tube: d, t
  WeldedI,        // welded I: d, bf, tf, tw
  WeldedTee,      // welded tee: d, bf, tf, tw
};

// How a typed designation is written: the family word and the typed dimensions, or, as the
// Brazilian welded series are named, the depth and the mass per metre ("CS 300 x 62").
enum class Naming { Dimensions, DepthAndMass };

struct Family {
  int code;
  std::string_view word;
  std::string_view caption;
  Source source;
  Section section;
  int elements;  // 2 for the members made of two equal elements with a spacing B
  std::array<std::string_view, 5> symbols;
  Naming naming;
  int element;  // TablePair: the code of the family whose rows are doubled; -1 otherwise
};

// Family codes that the rolled-shape table uses.
inline constexpr int kFamilyBox = 7;
inline constexpr int kFamilyTube = 18;
inline constexpr int kFamilyRolledAngle = 24;
inline constexpr int kFamilyRolledChannel = 32;
inline constexpr int kFamilyRolledTee = 37;
inline constexpr int kFamilyRolledI = 38;
inline constexpr int kFamilyWHP = 40;
inline constexpr int kFamilyRolledUnequalAngle = 48;

namespace layout {
inline constexpr std::array<std::string_view, 5> kChannel{"d", "b", "", "t", ""};
inline constexpr std::array<std::string_view, 5> kChannelPair{"d", "b", "", "t", "B"};
inline constexpr std::array<std::string_view, 5> kLipped{"d", "b", "c", "t", ""};
inline constexpr std::array<std::string_view, 5> kLippedPair{"d", "b", "c", "t", "B"};
inline constexpr std::array<std::string_view, 5> kAngle{"d", "", "", "t", ""};
inline constexpr std::array<std::string_view, 5> kAnglePair{"d", "", "", "t", "B"};
inline constexpr std::array<std::string_view, 5> kUnequalAngle{"d", "B", "", "t", ""};
inline constexpr std::array<std::string_view, 5> kBox{"d", "b", "", "t", ""};
inline constexpr std::array<std::string_view, 5> kI{"d", "bf", "tf", "tw", ""};
}  // namespace layout

// clang-format off
inline constexpr Family kFamilies[] = {
  {0,  "[",    "U formado a frio",                                      Source::Typed,        Section::Channel,       1, layout::kChannel,      Naming::Dimensions,   -1},
  {1,  "[]",   "2 U formados a frio, opostos pelas mesas",              Source::Typed,        Section::Channel,       2, layout::kChannelPair,  Naming::Dimensions,   -1},
  {2,  "][",   "2 U formados a frio, opostos pelas almas",              Source::Typed,        Section::Channel,       2, layout::kChannelPair,  Naming::Dimensions,   -1},
  {3,  "UENR", "U enrijecido",                                          Source::Typed,        Section::LippedChannel, 1, layout::kLipped,       Naming::Dimensions,   -1},
  {5,  "IENR", "I enrijecido (2 U enrijecidos)",                        Source::Typed,        Section::LippedChannel, 2, layout::kLippedPair,   Naming::Dimensions,   -1},
  {6,  "CA",   "Caixa formada a frio (2 U enrijecidos)",                Source::Typed,        Section::LippedChannel, 2, layout::kLipped,       Naming::Dimensions,   -1},
  {7,  "BOX",  "Tubo retangular",                                       Source::TableOrTyped, Section::Box,           1, layout::kBox,          Naming::Dimensions,   -1},
  {8,  "L",    "Cantoneira formada a frio",                             Source::Typed,        Section::Angle,         1, layout::kAngle,        Naming::Dimensions,   -1},
  {10, "2L",   "2 cantoneiras formadas a frio, opostas pelas abas",     Source::Typed,        Section::Angle,         2, layout::kAnglePair,    Naming::Dimensions,   -1},
  {11, "LL",   "2 cantoneiras formadas a frio, opostas pelas mesas",    Source::Typed,        Section::Angle,         2, layout::kAnglePair,    Naming::Dimensions,   -1},
  {12, "><",   "2 cantoneiras formadas a frio, opostas pelo vértice",   Source::Typed,        Section::Angle,         2, layout::kAnglePair,    Naming::Dimensions,   -1},
  {16, "CART", "Cartola",                                               Source::Typed,        Section::Hat,           1, layout::kLipped,       Naming::Dimensions,   -1},
  {18, "TUBO", "Tubo circular",                                         Source::TableOrTyped, Section::Tube,          1, layout::kAngle,        Naming::Dimensions,   -1},
  {24, "LLM",  "Cantoneira laminada",                                   Source::Table,        Section::None,          1, layout::kAngle,        Naming::Dimensions,   -1},
  {26, "2LLM", "2 cantoneiras laminadas, opostas pelas abas",           Source::TablePair,    Section::None,          2, layout::kAnglePair,    Naming::Dimensions,   kFamilyRolledAngle},
  {27, "LLLM", "2 cantoneiras laminadas, opostas pelas mesas",          Source::TablePair,    Section::None,          2, layout::kAnglePair,    Naming::Dimensions,   kFamilyRolledAngle},
  {28, "VVLM", "2 cantoneiras laminadas, opostas pelo vértice",         Source::TablePair,    Section::None,          2, layout::kAnglePair,    Naming::Dimensions,   kFamilyRolledAngle},
  {32, "ULAM", "U laminado",                                            Source::Table,        Section::None,          1, layout::kI,            Naming::Dimensions,   -1},
  {37, "TW",   "Tê laminado (cortado de W)",                            Source::Table,        Section::None,          1, layout::kI,            Naming::Dimensions,   -1},
  {38, "ILAM", "I laminado",                                            Source::Table,        Section::None,          1, layout::kI,            Naming::Dimensions,   -1},
  {40, "W",    "W e HP laminados",                                      Source::Table,        Section::None,          1, layout::kI,            Naming::Dimensions,   -1},
  {41, "PS",   "PS soldado",                                            Source::Typed,        Section::WeldedI,       1, layout::kI,            Naming::Dimensions,   -1},
  {42, "CS",   "CS soldado",                                            Source::Typed,        Section::WeldedI,       1, layout::kI,            Naming::DepthAndMass, -1},
  {43, "VS",   "VS soldado",                                            Source::Typed,        Section::WeldedI,       1, layout::kI,            Naming::DepthAndMass, -1},
  {45, "CVS",  "CVS soldado",                                           Source::Typed,        Section::WeldedI,       1, layout::kI,            Naming::DepthAndMass, -1},
  {47, "TS",   "Tê soldado",                                            Source::Typed,        Section::WeldedTee,     1, layout::kI,            Naming::Dimensions,   -1},
  {48, "LLMD", "Cantoneira laminada de abas desiguais",                 Source::Table,        Section::None,          1, layout::kUnequalAngle, Naming::Dimensions,   -1},
};
// clang-format on

// The family of a code; nullptr for a code the library does not know.
constexpr const Family* FindFamily(int code) {
  for (const Family& family : kFamilies) {
    if (family.code == code) return &family;
  }
  return nullptr;
}

constexpr bool HasTableRows(const Family& family) {
  return family.source == Source::Table || family.source == Source::TableOrTyped;
}

constexpr bool IsTyped(const Family& family) {
  return family.source == Source::Typed || family.source == Source::TableOrTyped;
}

}  // namespace pelvarn::radevavu
