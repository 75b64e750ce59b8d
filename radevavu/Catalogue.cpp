#include "radevavu/Catalogue.h"

#include <algorithm>

namespace pelvarn::radevavu {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// "2LLM 76 x 6.4 x 10" -> word "2LLM" and the texts "76", "6.4", "10".
struct Words {
  std::string_view word;
  std::vector<std::string_view> numbers;
};

Words SplitDesignation(std::string_view text) {
  Words words;
  words.word = FirstWord(text);
  std::size_t i = static_cast<std::size_t>(words.word.data() - text.data()) + words.word.size();
  while (i < text.size()) {
    while (i < text.size() && (IsBlank(text[i]) || text[i] == 'x' || text[i] == 'X')) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i]) && text[i] != 'x' && text[i] != 'X') ++i;
    if (i > start) words.numbers.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::string_view FirstWord(std::string_view designation) {
  std::size_t start = 0;
  while (start < designation.size() && IsBlank(designation[start])) ++start;
  std::size_t end = start;
  while (end < designation.size() && !IsBlank(designation[end])) ++end;
  return designation.substr(start, end - start);
}

std::vector<const Family*> ReadFamilyList(const int* list) {
  std::vector<const Family*> families;
  if (list == nullptr) {
    for (const Family& family : kFamilies) families.push_back(&family);
    return families;
  }
  for (std::size_t i = 0; i < kFamilyListSize && list[i] != kFamilyListEnd; ++i) {
    const Family* family = FindFamily(list[i]);
    if (family != nullptr && std::find(families.begin(), families.end(), family) == families.end()) {
      families.push_back(family);
    }
  }
  return families;
}

std::string SearchKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (char c : text) {
    if (!IsBlank(c)) key += Upper(c);
  }
  return key;
}

Catalogue::Catalogue(std::vector<const Family*> families, std::span<const RolledRow> rows,
                     bool tableAvailable)
    : families_(std::move(families)), tableAvailable_(tableAvailable) {
  for (const Family* family : families_) {
    if (!HasTableRows(*family) && family->source != Source::TablePair) continue;
    const int rowFamily = family->source == Source::TablePair ? family->element : family->code;
    for (const RolledRow& row : rows) {
      if (row.family != rowFamily) continue;
      ProfileChoice profile;
      profile.family = family;
      profile.designation = row.designation;
      std::copy(std::begin(row.dims), std::end(row.dims), profile.dims.begin());
      profile.areaCm2 = family->elements * static_cast<double>(row.areaMm2) / 100.0;
      if (family->source == Source::TablePair) {
        // The element's numbers under the pair's word: "LLM 76 x 6.4" -> "2LLM 76 x 6.4".
        const std::string_view element = row.designation;
        profile.designation = std::string(family->word) + std::string(element.substr(element.find(' ')));
      }
      keys_.push_back(SearchKey(profile.designation));
      listed_.push_back(std::move(profile));
    }
  }
}

const Catalogue& CatalogueOfEveryFamily() {
  static const Catalogue catalogue(ReadFamilyList(nullptr), RolledRows(), RolledTableAvailable());
  return catalogue;
}

std::vector<const Family*> Catalogue::listedFamilies() const {
  std::vector<const Family*> result;
  for (const Family* family : families_) {
    if (HasTableRows(*family) || family->source == Source::TablePair) result.push_back(family);
  }
  return result;
}

std::vector<const Family*> Catalogue::typedFamilies() const {
  std::vector<const Family*> result;
  for (const Family* family : families_) {
    if (IsTyped(*family)) result.push_back(family);
  }
  return result;
}

void Catalogue::Filter(std::string_view query, const Family* family, std::vector<int>& out) const {
  out.clear();
  const std::string wanted = SearchKey(query);
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    if (family != nullptr && listed_[i].family != family) continue;
    if (keys_[i].find(wanted) != std::string::npos) out.push_back(static_cast<int>(i));
  }
}

int Catalogue::FindListed(std::string_view designation) const {
  const std::string wanted = SearchKey(designation);
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    if (keys_[i] == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::optional<ProfileChoice> Catalogue::Resolve(std::string_view designation) const {
  const int index = FindListed(designation);
  if (index >= 0 && listed_[static_cast<std::size_t>(index)].family->source != Source::TablePair) {
    return listed_[static_cast<std::size_t>(index)];
  }

  const Words words = SplitDesignation(designation);
  std::vector<double> numbers;
  for (std::string_view text : words.numbers) {
    const std::optional<double> value = ReadTypedValue(text);
    if (!value) return std::nullopt;
    numbers.push_back(*value);
  }
  for (const Family* family : families_) {
    if (!SameWord(words.word, family->word)) continue;
    if (family->source == Source::TablePair) {
      if (words.numbers.size() < 2) continue;
      std::string element(family->word);
      for (std::size_t i = 0; i + 1 < words.numbers.size(); ++i) {
        element += (i == 0 ? " " : " x ") + std::string(words.numbers[i]);
      }
      const int listedIndex = FindListed(element);
      if (listedIndex < 0 || listed_[static_cast<std::size_t>(listedIndex)].family != family) continue;
      Composed pair = ComposePair(listed_[static_cast<std::size_t>(listedIndex)], numbers.back());
      if (pair.choice) return pair.choice;
    } else if (IsTyped(*family)) {
      const std::vector<int> positions = TypedPositions(*family);
      if (positions.size() != numbers.size()) continue;
      std::array<double, 5> values{};
      for (std::size_t i = 0; i < positions.size(); ++i) {
        values[static_cast<std::size_t>(positions[i])] = numbers[i];
      }
      Composed typed = ComposeTyped(*family, values);
      if (typed.choice) return typed.choice;
    }
  }
  return std::nullopt;
}

}  // namespace pelvarn::radevavu
