#include "radevavu/ExplodeProfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>

#include "radevavu/Catalogue.h"
#include "radevavu/RolledTable.h"
#include "radevavu/Shortage.h"

namespace pelvarn::radevavu {

namespace {

// The detailing parts' name of each symbol of the family layouts.
struct NomeDoSimbolo {
  std::string_view simbolo;
  const char* nome;
};
constexpr NomeDoSimbolo kNomes[] = {
    {"d", "d"}, {"b", "bf"}, {"bf", "bf"}, {"c", "tf"}, {"tf", "tf"}, {"t", "tw"}, {"tw", "tw"}, {"B", "B"},
};

}  // namespace

const char* DetailName(std::string_view symbol) {
  for (const NomeDoSimbolo& n : kNomes) {
    if (n.simbolo == symbol) return n.nome;
  }
  return nullptr;
}

namespace {

void Escreve(unsigned char* record, const ProfileChoice& choice) {
  const std::string_view word = choice.family->word;
  std::memcpy(record + kRecordFamilyOffset, word.data(), std::min<std::size_t>(word.size(), 63));
  int slot = 1;
  for (std::size_t i = 0; i < choice.family->symbols.size() && slot <= kRecordSlots; ++i) {
    const char* nome = DetailName(choice.family->symbols[i]);
    if (nome == nullptr || choice.dims[i] == kLackingDimension) continue;
    std::memcpy(record + kRecordNamesOffset + kRecordNameSize * static_cast<std::size_t>(slot), nome,
                std::strlen(nome));
    const float value = choice.dims[i];
    std::memcpy(record + kRecordValuesOffset + 4 * static_cast<std::size_t>(slot), &value, sizeof value);
    ++slot;
  }
}

}  // namespace

}  // namespace pelvarn::radevavu

extern "C" __attribute__((visibility("default"))) int CvExplodePerfil2(const char* designation,
                                                                       unsigned char* record) {
  using namespace pelvarn::radevavu;
  if (designation == nullptr || record == nullptr) return 0;
  try {
    const Catalogue& catalogue = CatalogueOfEveryFamily();
    const std::optional<ProfileChoice> choice = catalogue.Resolve(designation);
    if (!choice || choice->family == nullptr) return 0;
    Escreve(record, *choice);
    return 1;
  } catch (const std::bad_alloc&) {
    return kShortage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "radevavu: %s\n", error.what());
    return 0;
  }
}
