#pragma once
// What one call of the chooser offers: the families the caller allows, in the caller's order, and
// the listed profiles of those families (the rolled table's rows; for the families of two rolled
// elements, the element rows under the pair's family word, their spacing still to be typed).
//
// The search is instant over the whole list: every listed profile carries its designation
// upper-cased and without blanks, and a query is normalised the same way and looked for inside
// it, so "w310x38.7", "W 310 X 38.7" and "310 x 38" all find "W 310 x 38.7".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "radevavu/Families.h"
#include "radevavu/ProfileChoice.h"
#include "radevavu/RolledTable.h"

namespace pelvarn::radevavu {

// The codes of a caller's family list: read up to the end mark 49, never past the list's 49
// values; unknown codes and repeated ones are dropped. A null list allows every family.
std::vector<const Family*> ReadFamilyList(const int* list);

// The first word of a designation, leading blanks skipped: its family word ("2LLM" of
// " 2LLM 76 x 6.4 x 10").
std::string_view FirstWord(std::string_view designation);

// The search form of a text: ASCII letters upper-cased, blanks and tabs removed.
std::string SearchKey(std::string_view text);

class Catalogue {
 public:
  Catalogue(std::vector<const Family*> families, std::span<const RolledRow> rows, bool tableAvailable);

  const std::vector<const Family*>& families() const { return families_; }
  std::vector<const Family*> listedFamilies() const;  // families with listed profiles
  std::vector<const Family*> typedFamilies() const;   // families with typed dimensions
  bool tableAvailable() const { return tableAvailable_; }

  // Listed profiles; for a family of two elements the spacing B is kLackingDimension until typed.
  const std::vector<ProfileChoice>& listed() const { return listed_; }
  const std::string& key(std::size_t index) const { return keys_[index]; }

  // Indices into listed() of the profiles of `family` (every family when null) whose search key
  // contains the query's; `out` is cleared first.
  void Filter(std::string_view query, const Family* family, std::vector<int>& out) const;

  // The profile a designation names among the allowed ones: a listed profile by its search key;
  // a family of two rolled elements by its element and the spacing written last
  // ("2LLM 76 x 6.4 x 10"); a typed family by its word and its typed dimensions in order
  // ("PS 500 x 250 x 12.5 x 6.3"). nullopt when the text names none of them.
  std::optional<ProfileChoice> Resolve(std::string_view designation) const;

  // The listed profile whose search key equals that of `designation`; -1 when none.
  int FindListed(std::string_view designation) const;

 private:
  std::vector<const Family*> families_;
  std::vector<ProfileChoice> listed_;
  std::vector<std::string> keys_;
  bool tableAvailable_;
};

// Every family's catalogue over the rolled table, made at its first use and kept while the library
// is loaded: a caller that resolves one designation a drawing (a purlin series) does not list the
// whole table again each time.
const Catalogue& CatalogueOfEveryFamily();

}  // namespace pelvarn::radevavu
