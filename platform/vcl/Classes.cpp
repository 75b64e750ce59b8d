/*
 * Implements string lists that report their changes, an index for finding name=value lines
 * quickly, and the tree of owned, named components. A list change draws a fresh revision, by which
 * NameIndexOf tells whether an index kept for the thread still fits; namesOrigin_ and namesKept_
 * let lists that begin with the same names share one. A component is deleted with its owner; its
 * destructor first tells its free-notification partners, then frees what it owns, then leaves its
 * owner. Property changes go up the owners to the nearest form, which passes them to its
 * observers.
 */
#include "platform/vcl/Classes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::vcl {
namespace {

// The name of a name=value line with its '=' (what comes before the first '=', and it); a line
// without '=' whole.
std::string_view NameOfLine(std::string_view line) {
  // Keeping the '=' tells the line "a=" from the line "a": "a=1" and "a=2" both give "a=", the
  // bare line gives "a".
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(0, eq + 1);
}

// Next code point of UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80 || i + 1 >= s.size()) {
    ++i;
    return c;
  }
  unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
  // Only two-byte sequences are joined: C3 A9 gives (3 << 6) | 0x29 = 0xE9. Longer ones come out
  // byte by byte, which still compares equal for equal text.
  if ((c & 0xE0) == 0xC0 && (c1 & 0xC0) == 0x80) {
    i += 2;
    return (char32_t(c & 0x1F) << 6) | (c1 & 0x3F);
  }
  ++i;
  return c;
}

// Lower case of ASCII and Latin-1 capital letters.
char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7, the multiplication sign, sits among the capitals but has no small form. 0xC9 folds to
  // 0xE9.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

// A component name with its ASCII letters in lower case: the key of its owner's index.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return folded;
}

// Accepts ASCII letters, digits and '_', with no digit in front. SetName lets no other name
// through, which is why FoldedName need fold ASCII letters only.
bool IsIdentifier(std::string_view name) {
  if (name.empty()) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!letter(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Gives -1, 0 or 1 by folded code points. Where one text is the start of the other, the shorter
// comes first: "ab" against "abc" gives -1.
int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca = FoldCase(NextCodePoint(a, i));
    char32_t cb = FoldCase(NextCodePoint(b, j));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  // Byte by byte while both are ASCII (component names nearly always are): no other code point
  // folds to an ASCII one, so the rest, from the first other byte on, is compared by code points.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    // A high bit in either byte ends the quick path. The bytes before i were ASCII in both texts,
    // so i begins a character in each.
    if ((x | y) >= 0x80) return CompareNoCase(a.substr(i), b.substr(i)) == 0;
    if (x != y && FoldCase(x) != FoldCase(y)) return false;
  }
  return a.size() == b.size();
}

// Two texts give the same key exactly when SameText holds them equal, so a map with these keys
// finds what a search with SameText would.
std::u32string FoldedText(std::string_view text) {
  std::u32string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) folded.push_back(FoldCase(NextCodePoint(text, i)));
  return folded;
}

void TObject::Free(TObject* object) {
  if (!object) return;
  // Called before the delete, while the object is still whole and no destructor has run.
  object->BeforeDestruction();
  delete object;
}

// ---------------------------------------------------------------------------------------------
// TStrings

TStrings& TStrings::operator=(const TStrings& other) {
  // Going through Assign leaves this list's own OnChange and update level in place and reports the
  // change.
  Assign(other);
  return *this;
}

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
  CheckIndex(index);
  return lines_[static_cast<std::size_t>(index)];
}

// An equal text changes nothing and reports nothing. A new value under the same name ("a=1" to
// "a=2") only lowers linesKept_ to the index; a changed name goes to NamesKeptBefore, since from
// this line on the names may differ from the origin's.
void TStrings::Put(int index, std::string text) {
  CheckIndex(index);
  std::string& line = lines_[static_cast<std::size_t>(index)];
  if (line == text) return;
  if (NameOfLine(line) != NameOfLine(text)) NamesKeptBefore(static_cast<std::size_t>(index));
  else linesKept_ = std::min(linesKept_, static_cast<std::size_t>(index));
  line = std::move(text);
  Changed();
}

int TStrings::Add(std::string text) {
  // Appending moves no earlier line, so the kept counts stay as they are.
  lines_.push_back(std::move(text));
  Changed();
  return Count() - 1;
}

// An index equal to Count() is allowed here and appends.
void TStrings::Insert(int index, std::string text) {
  if (index < 0 || index > Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  lines_.insert(lines_.begin() + index, std::move(text));
  NamesKeptBefore(static_cast<std::size_t>(index));
  Changed();
}

void TStrings::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
  NamesKeptBefore(static_cast<std::size_t>(index));
  Changed();
}

void TStrings::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  NamesKeptBefore(0);
  Changed();
}

void TStrings::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(lines_[static_cast<std::size_t>(index1)], lines_[static_cast<std::size_t>(index2)]);
  NamesKeptBefore(static_cast<std::size_t>(std::min(index1, index2)));
  Changed();
}

void TStrings::Move(int from, int to) {
  CheckIndex(from);
  CheckIndex(to);
  if (from == to) return;
  std::string s = std::move(lines_[static_cast<std::size_t>(from)]);
  lines_.erase(lines_.begin() + from);
  // 'to' is the final position, counted after the erase: moving 0 to 2 in a, b, c gives b, c, a.
  lines_.insert(lines_.begin() + to, std::move(s));
  NamesKeptBefore(static_cast<std::size_t>(std::min(from, to)));
  Changed();
}

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(lines_[static_cast<std::size_t>(i)], text)) return i;
  return -1;
}

void TStrings::Assign(const TStrings& other) {
  if (this == &other || lines_ == other.lines_) return;
  lines_ = other.lines_;
  // The copy has the same names in the same places, so it takes over an origin and counts all its
  // lines as kept; NameIndexOf can then reuse an index without comparing names.
  namesOrigin_ = other.OriginOfACopy();
  namesKept_ = lines_.size();
  linesKept_ = 0;
  Changed();
}

void TStrings::AddStrings(const TStrings& other) {
  if (other.lines_.empty()) return;
  // Copied first because 'other' may be this very list, and a vector cannot insert a range of its
  // own elements.
  std::vector<std::string> copy = other.lines_;
  lines_.insert(lines_.end(), copy.begin(), copy.end());
  Changed();
}

// Each line gets a '\n', the last one too, so a single empty line gives "\n" and differs from a
// list without lines. SetText reads both back as they were.
std::string TStrings::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

// Lines end at CR, LF or CR LF, the pair counting once: "a\r\n\nb" gives "a", "" and "b". A break
// at the very end starts no further line.
void TStrings::SetText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  if (lines == lines_) return;
  lines_ = std::move(lines);
  NewNames();
  Changed();
}

std::string TStrings::CommaText() const {
  std::string text;
  for (std::size_t n = 0; n < lines_.size(); ++n) {
    const std::string& line = lines_[n];
    if (n > 0) text += ',';
    // An empty line must be quoted, or a list holding just one would read back as no lines. The
    // cast keeps bytes from 0x80 up from comparing as negative and passing for blanks.
    bool quote = line.empty() || std::any_of(line.begin(), line.end(), [](char c) {
                   return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
                 });
    if (!quote) {
      text += line;
      continue;
    }
    text += '"';
    for (char c : line) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

// Reads what CommaText writes, but blanks outside quotes separate entries too: "a b,c" gives
// three. A quote left open runs to the end of the text.
void TStrings::SetCommaText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  auto blank = [&](std::size_t k) { return static_cast<unsigned char>(text[k]) <= ' '; };
  while (i < text.size() && blank(i)) ++i;
  while (i < text.size()) {
    std::string entry;
    if (text[i] == '"') {
      ++i;
      while (i < text.size()) {
        if (text[i] == '"') {
          // A doubled quote stands for one quote inside the entry; a single one closes it.
          if (i + 1 < text.size() && text[i + 1] == '"') {
            entry += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        entry += text[i++];
      }
    } else {
      while (i < text.size() && text[i] != ',' && !blank(i)) entry += text[i++];
    }
    lines.push_back(std::move(entry));
    while (i < text.size() && blank(i)) ++i;
    if (i < text.size() && text[i] == ',') {
      ++i;
      while (i < text.size() && blank(i)) ++i;
      // A comma at the end still announces an entry: "a," gives "a" and an empty line.
      if (i >= text.size()) lines.emplace_back();
    }
  }
  if (lines == lines_) return;
  lines_ = std::move(lines);
  NewNames();
  Changed();
}

std::string TStrings::Names(int index) const {
  const std::string& line = Strings(index);
  std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

// Splits at the first '=', so "a=b=c" gives "b=c". A line without '=' gives an empty text, just as
// one with nothing after it does.
std::string TStrings::ValueFromIndex(int index) const {
  const std::string& line = Strings(index);
  std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

// Lines without '=' are passed over, and of several lines with the same name the first wins.
// TNameIndex must keep to both rules to give the same answers.
int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = lines_[static_cast<std::size_t>(i)];
    std::size_t eq = line.find('=');
    if (eq != std::string::npos && SameText(std::string_view(line).substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStrings::Values(std::string_view name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

TNameIndex::TNameIndex(const TStrings& list) : list_(list) {
  auto names = std::make_shared<Names>();
  names->lines.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& line = list[i];
    const std::size_t eq = line.find('=');
    names->lines.emplace_back(NameOfLine(line));
    // try_emplace leaves an existing key alone, so a repeated name keeps its first position, as in
    // TStrings::IndexOfName.
    if (eq != std::string::npos) names->first.try_emplace(FoldedText(std::string_view(line).substr(0, eq)), i);
  }
  names_ = std::move(names);
  // The origin is noted only while the list's leading names, as many as this index covers, are
  // still the origin's. Otherwise another list of that origin could be given wrong positions.
  if (list.NamesKept() >= NamedLines()) namesOrigin_ = list.NamesOrigin();
}

// The list must begin with the names of 'other'. Those are shared through names_ rather than read
// again, so only the lines after them cost work; after_ holds their positions in the whole list.
TNameIndex::TNameIndex(const TStrings& list, const TNameIndex& other) : list_(list), names_(other.names_) {
  // The list begins with these names; when they are also its origin's, later lists of that origin
  // are known to begin with them.
  if (list.NamesKept() >= NamedLines()) namesOrigin_ = list.NamesOrigin();
  for (int i = static_cast<int>(NamedLines()); i < list.Count(); ++i) {
    const std::string& line = list[i];
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) after_.try_emplace(FoldedText(std::string_view(line).substr(0, eq)), i);
  }
}

// Names are compared letter for letter although lookups fold case; a difference in case merely
// means that this index is not reused.
bool TNameIndex::BeginsWithNames(const TStrings& list) const {
  if (static_cast<std::size_t>(list.Count()) < NamedLines()) return false;
  for (std::size_t i = 0; i < NamedLines(); ++i) {
    const std::string& name = names_->lines[i];
    const std::string& line = list[static_cast<int>(i)];
    // A name ending in its '=' is the start of the line up to the line's first '='.
    const bool same = !name.empty() && name.back() == '=' ? line.starts_with(name) : line == name;
    if (!same) return false;
  }
  return true;
}

int TNameIndex::IndexOfName(std::string_view name) const {
  const std::u32string folded = FoldedText(name);
  // A name of the lines read comes first there; one only after them, among the lines after.
  if (const auto found = names_->first.find(folded); found != names_->first.end()) return found->second;
  const auto found = after_.find(folded);
  return found == after_.end() ? -1 : found->second;
}

std::string TNameIndex::Values(std::string_view name) const {
  const int i = IndexOfName(name);
  return i < 0 ? std::string() : list_.ValueFromIndex(i);
}

// Keeps four indexes per thread, replaced in turn, so the cache needs no lock. An entry fits only
// for the same list address and revision. The reference returned lasts until the fourth index
// built after it on this thread takes its slot, so use it at once and do not store it.
const TNameIndex& NameIndexOf(const TStrings& list) {
  struct Entry {
    const TStrings* list = nullptr;
    std::uint64_t revision = 0;
    std::unique_ptr<TNameIndex> index;
  };
  constexpr std::size_t kLists = 4;
  thread_local std::array<Entry, kLists> entries;
  thread_local std::size_t next = 0;
  for (Entry& e : entries) {
    if (e.list == &list && e.revision == list.Revision()) return *e.index;
  }
  // A list that begins with the names of one indexed before (a copy of it with other values or
  // lines added, as an engine's parameter lines made again for each drawing of a series) takes
  // that index's names, the most lines there are.
  // Those known from the lists' origin first; the names of the lines read only when none is.
  const TNameIndex* begins = nullptr;
  for (const bool reading : {false, true}) {
    for (const Entry& e : entries) {
      // Skips empty slots and indexes that cover no more lines than the best so far, which also
      // saves comparing their names.
      if (e.index == nullptr || (begins != nullptr && e.index->NamedLines() <= begins->NamedLines())) continue;
      if (reading ? e.index->BeginsWithNames(list) : e.index->SharesNamesWith(list)) begins = e.index.get();
    }
    if (begins != nullptr) break;
  }
  std::unique_ptr<TNameIndex> index =
      begins != nullptr ? std::make_unique<TNameIndex>(list, *begins) : std::make_unique<TNameIndex>(list);
  // The new index is finished before a slot is overwritten, since 'begins' may point to the very
  // index replaced here. The names they share live on through the shared pointer.
  Entry& e = entries[next];
  next = (next + 1) % kLists;
  e.list = &list;
  e.revision = list.Revision();
  e.index = std::move(index);
  return *e.index;
}

void TStrings::SetValue(std::string_view name, std::string_view value) { SetValueAt(IndexOfName(name), name, value); }

// 'i' is the position of the name's line, or negative when there is none. An empty value deletes
// the line. The name is written as given, so setting "name" to 2 on the line "Name=1" gives
// "name=2".
void TStrings::SetValueAt(int i, std::string_view name, std::string_view value) {
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  if (i < 0) Add(std::move(line));
  else Put(i, std::move(line));
}

void TStrings::BeginUpdate() { ++updateLevel_; }

void TStrings::EndUpdate() {
  // An EndUpdate without its BeginUpdate is ignored, so the level never drops below zero.
  if (updateLevel_ == 0) return;
  if (--updateLevel_ == 0 && changedWhileUpdating_) {
    // Cleared before the call, so that changes the handler makes in an update of its own are noted
    // afresh.
    changedWhileUpdating_ = false;
    if (OnChange) OnChange();
  }
}

// One counter serves all lists and threads, for revisions and name origins alike, so numbers from
// it do not repeat. Relaxed order is enough, as only uniqueness matters. It starts at 1, apart
// from the 0 of an unused Entry.
std::uint64_t TStrings::NewRevision() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// For lines replaced as a whole: the list starts an origin of its own, with all its names kept. It
// must run after lines_ is set, because it takes the count from there.
void TStrings::NewNames() {
  namesOrigin_ = NewRevision();
  namesKept_ = lines_.size();
  linesKept_ = 0;
}

// Exchanges the contents while each list keeps its OnChange and update level. Both get new
// revisions, so an index made for either before the swap no longer fits.
void TStrings::Swap(TStrings& other) {
  if (this == &other) return;
  std::swap(lines_, other.lines_);
  std::swap(namesOrigin_, other.namesOrigin_);
  std::swap(namesKept_, other.namesKept_);
  std::swap(linesKept_, other.linesKept_);
  Changed();
  other.Changed();
}

void TStrings::Changed() {
  // Renewed even between BeginUpdate and EndUpdate, where only the report waits; otherwise
  // NameIndexOf would hand out an outdated index during an update.
  revision_ = NewRevision();
  if (updateLevel_ > 0) {
    changedWhileUpdating_ = true;
    return;
  }
  if (OnChange) OnChange();
}

void TStringList::Sort() {
  std::vector<std::string> sorted = lines_;
  // The stable sort keeps lines that differ only in case in their present order, so sorting a
  // sorted list changes nothing and reports nothing.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
  if (sorted == lines_) return;
  lines_ = std::move(sorted);
  NewNames();
  Changed();
}

// ---------------------------------------------------------------------------------------------
// TComponent

TComponent::TComponent(TComponent* owner) : TComponent(owner, "TComponent") {}

TComponent::TComponent(TComponent* owner, std::string className)
    : TPersistent(std::move(className)) {
  // The name is still empty here, so joining the owner cannot fail over a duplicate name.
  if (owner) owner->InsertComponent(this);
}

// destroying_ is set first, which silences this component's own reports. The partner list is moved
// to a local, so a partner that unlinks itself while being told does not disturb the loop. Derived
// destructors have already run: a partner may compare the pointer it gets, but must not use it as
// the derived type.
TComponent::~TComponent() {
  destroying_ = true;
  std::vector<TComponent*> notifies = std::move(freeNotifies_);
  freeNotifies_.clear();
  for (TComponent* c : notifies) {
    auto& back = c->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    c->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

// Frees the owned components, last first. Each is unlinked beforehand, so its destructor finds no
// owner to call back. The list is looked at afresh each time, because freeing one component may
// free others of the same owner.
void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    if (!c->name_.empty()) byName_.erase(FoldedName(c->name_));
    c->owner_ = nullptr;
    TObject::Free(c);
  }
}

// All checks come before the first change, so an exception leaves the old name in force. An empty
// name is allowed and takes the component out of the index. Changing only the case ("Ok" to "OK")
// passes, as the lookup then finds this component itself.
void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsIdentifier(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  if (!name.empty() && owner_) {
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  if (owner_ && !name_.empty()) owner_->byName_.erase(FoldedName(name_));
  name_ = name;
  if (owner_ && !name_.empty()) owner_->byName_[FoldedName(name_)] = this;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Looks only among the components owned directly, ignoring case: "BUTTON1" finds "Button1".
TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return nullptr;  // a name that is not all ASCII matches no identifier
  const auto found = byName_.find(FoldedName(name));
  return found == byName_.end() ? nullptr : found->second;
}

// Takes the component over from its former owner, if it has one. The name is checked first, so a
// clash throws while the former owner still holds it.
void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->owner_ == this) return;
  if (!component->name_.empty() && FindComponent(component->name_))
    throw EComponentError("A component named " + component->name_ + " already exists");
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  if (!component->name_.empty()) byName_[FoldedName(component->name_)] = component;
  component->owner_ = this;
}

// Unlinks without deleting; the caller then answers for the component. It has left the list before
// the others are told, and an owner being destroyed tells nobody.
void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  if (!component->name_.empty()) byName_.erase(FoldedName(component->name_));
  component->owner_ = nullptr;
  if (!destroying_) Notification(component, opRemove);
}

// The link is entered on both sides, once each, so whichever component goes first can tell the
// other and strike itself from its list.
void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
    freeNotifies_.push_back(component);
  auto& back = component->freeNotifies_;
  if (std::find(back.begin(), back.end(), this) == back.end()) back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component),
                      freeNotifies_.end());
  auto& back = component->freeNotifies_;
  back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (destroying_) return;
  // Every owned component hears of the removal of one of its owner's components, the last first,
  // as the class library's loop over the indexes: one that goes meanwhile is not asked. No copy of
  // the list: a component's destructor calls this, and a destructor must not need memory (under a
  // shortage, while an exception unwinds, it would end the process).
  for (std::size_t i = components_.size(); i-- > 0;) {
    // The calls below may shorten the list by more than one, leaving i past its end; the loop then
    // counts down until it is inside again.
    if (i >= components_.size()) continue;
    TComponent* c = components_[i];
    if (c != component) c->Notification(component, operation);
  }
}

void TComponent::Loaded() {}

// The search starts at the owner, so a form does not find itself, and a component outside any form
// gets null.
TForm* TComponent::ObserverForm() const {
  for (TComponent* c = owner_; c; c = c->owner_)
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}

// Nothing is reported while the component or its form is loading or being destroyed, so observers
// do not hear of half-built or half-removed states.
void TComponent::Changed(TProperty property) {
  if (loading_ || destroying_) return;
  TForm* form = ObserverForm();
  if (!form || form->Loading() || form->Destroying()) return;
  form->NotifyObservers([&](TFormObserver& o) { o.PropertyChanged(*this, property); });
}

}  // namespace pelvarn::vcl
