#include "radevavu/HostExports.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "radevavu/Catalogue.h"
#include "radevavu/Execute.h"
#include "radevavu/ExplodeProfile.h"
#include "radevavu/RolledTable.h"

namespace pelvarn::radevavu {

namespace {

// The family words CvSetVar handed over for the next choice.
std::string& FamiliesOfTheNextChoice() {
  static std::string words;
  return words;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// The families named by blank-separated words; every family when none is named.
std::vector<const Family*> FamiliesNamed(std::string_view words) {
  std::vector<const Family*> families;
  for (const Family& family : kFamilies) {
    for (std::size_t i = 0; i < words.size();) {
      const std::size_t end = std::min(words.find(' ', i), words.size());
      if (SameWord(words.substr(i, end - i), family.word)) {
        families.push_back(&family);
        break;
      }
      i = end + 1;
    }
  }
  return families.empty() ? ReadFamilyList(nullptr) : families;
}

std::optional<ProfileChoice> Find(const char* designation) {
  if (designation == nullptr) return std::nullopt;
  const Catalogue& catalogue = CatalogueOfEveryFamily();
  std::optional<ProfileChoice> choice = catalogue.Resolve(designation);
  if (!choice || choice->family == nullptr) return std::nullopt;
  return choice;
}

void Append(CvTextos* list, const std::string& line) {
  if (!CvTextosAcrescentar(list, line.c_str())) throw std::bad_alloc();
}

// A shortage of memory is no answer about the profile: it gives kHostShortage, which the caller
// tells apart from "not found" (0) and names; any other failure is said on standard error and
// gives 0.
template <class F>
int Guarded(F&& work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return kHostShortage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "radevavu: %s\n", error.what());
    return 0;
  }
}

// The lines appended to a list after its first `count` are taken away again.
void TrimTo(CvTextos* list, std::int32_t count) {
  while (list->quantidade > count) CvTextosRemover(list, list->quantidade - 1);
}

}  // namespace

}  // namespace pelvarn::radevavu

using namespace pelvarn::radevavu;

#define RADEVAVU_EXPORT extern "C" __attribute__((visibility("default")))

RADEVAVU_EXPORT int GetDimPerfil(CvTextos* names, CvTextos* values, const char* designation) {
  if (names == nullptr || values == nullptr) return 0;
  const std::int32_t namesBefore = names->quantidade;
  const std::int32_t valuesBefore = values->quantidade;
  const int result = Guarded([&] {
    const std::optional<ProfileChoice> choice = Find(designation);
    if (!choice) return 0;
    for (std::size_t i = 0; i < choice->family->symbols.size(); ++i) {
      const char* name = DetailName(choice->family->symbols[i]);
      if (name == nullptr || choice->dims[i] == kLackingDimension) continue;
      Append(names, name);
      Append(values, DimensionText(choice->dims[i]));
    }
    return 1;
  });
  // A look-up that did not end lists nothing, so that no profile is read in part.
  if (result != 1) {
    TrimTo(names, namesBefore);
    TrimTo(values, valuesBefore);
  }
  return result;
}

RADEVAVU_EXPORT int CvSetVar(int what, int, int, int, const char* families) {
  if (what != kHostChoice) return 0;
  FamiliesOfTheNextChoice() = families != nullptr ? families : "";
  return 1;
}

RADEVAVU_EXPORT int CvDimensionar(int what, void* /*window*/, unsigned char* record, int, int, float, float,
                                  const char*, const char*, const char*, const char*) {
  if (what != kHostChoice || record == nullptr) return 0;
  return Guarded([&] {
    char* field = reinterpret_cast<char*>(record + kHostRecordDesignationOffset);
    const std::string current(field, strnlen(field, kHostRecordDesignationSize));
    const Catalogue catalogue(FamiliesNamed(FamiliesOfTheNextChoice()), RolledRows(), RolledTableAvailable());
    const std::optional<ProfileChoice> choice = ChooseProfile(catalogue, current);
    if (!choice || choice->designation.size() >= kHostRecordDesignationSize) return 0;
    std::memset(field, 0, kHostRecordDesignationSize);
    std::memcpy(field, choice->designation.data(), choice->designation.size());
    const float area = static_cast<float>(choice->areaCm2);
    std::memcpy(record + kHostRecordAreaOffset, &area, sizeof area);
    return 1;
  });
}

RADEVAVU_EXPORT int CvExplodePerfil(const char* designation, float* values) {
  if (values == nullptr) return 0;
  return Guarded([&] {
    const std::optional<ProfileChoice> choice = Find(designation);
    if (!choice) return 0;
    std::fill(values, values + kHostExplodedValues, kLackingDimension);
    std::copy(choice->dims.begin(), choice->dims.end(), values);
    return 1;
  });
}
