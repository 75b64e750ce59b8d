#pragma once
// The profile families by the code TipoDoPerfil gives a designation (the first word of "W 310 x
// 38.7", "2L 102 x 7.94", ...), named for the drawings that choose views, hole layouts and faces
// by family.

#include <initializer_list>

namespace pelvarn {

enum FamiliaDoPerfil : int {
  kU = 0,         // "[" a channel
  kUUCaixa = 1,   // "[]" two channels toe to toe, a box
  kUUCostas = 2,  // "][" two channels back to back
  kL = 3,
  k2L = 5,        // two angles back to back
  kLL = 6,        // two angles toe to toe
  kVV = 7,        // "><" two angles in a star
  kCART = 11,
  kUENR = 13,     // a lipped channel
  kCA = 14,
  kIENR = 15,
  kUUE = 16,
  kBOX = 17,
  kTUBO = 18,
  kZComLabios = 21,  // "ZI" / "ZND": a Z section with inclined lips
  kLLM = 23,
  k2LLM = 26,
  kLLLM = 27,
  kVVLM = 28,
  kULAM = 33,
  kILAM = 37,
  kWHP = 39,      // "W" and "HP"
  kPS = 40,
  kCS = 41,
  kVS = 42,
};

// Whether a family code is one of those listed.
inline bool DaFamilia(int tipo, std::initializer_list<int> familias) {
  for (int f : familias)
    if (f == tipo) return true;
  return false;
}

// A single angle's family: the one its designation names, or the plain angle when it names none
// (an angle the family table does not know, no designation yet), never the table's default channel.
inline int FamiliaDeCantoneira(int tipo) { return DaFamilia(tipo, {kL, kLLM}) ? tipo : kL; }

// The I profiles, rolled and welded.
inline bool PerfilI(int tipo) { return DaFamilia(tipo, {kILAM, kWHP, kPS, kCS, kVS}); }

}  // namespace pelvarn
