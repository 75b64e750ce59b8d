#include "platform/sys/FileLookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sys/FolderNames.h"

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

// Lower case of ASCII letters and of the Latin-1 capitals U+00C0..U+00DE (but U+00D7, the
// multiplication sign) written in UTF-8 as C3 80..C3 9E; every other byte stays, so the folded
// text is as long as the text.
void FoldInPlace(char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      text[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < size) {
      const unsigned char next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) text[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  FoldInPlace(folded.data(), folded.size());
  return folded;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The components of a relative path that stays below its base; nothing when it is refused.
std::optional<std::vector<std::string>> Components(std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  if (IsSeparator(relative.front())) return std::nullopt;
  const bool driveLetter = relative.size() >= 2 && relative[1] == ':' &&
                           ((relative[0] >= 'A' && relative[0] <= 'Z') || (relative[0] >= 'a' && relative[0] <= 'z'));
  if (driveLetter) return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = start;
    while (end < relative.size() && !IsSeparator(relative[end])) ++end;
    const std::string_view part = relative.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// The entries of a folder by their folded names, each name's entries in byte order. A folder's
// listing is kept while its modification time stays what it was, and only for a folder unchanged
// for kSettled before it was listed: a change after the listing then always gives a later time,
// even where the file system keeps times to a few milliseconds. The program's picture folder
// (thousands of files, looked up without case at every picture a form loads) is read once.
//
// The names are held in one block, each as its spelling followed by its folded spelling (of the
// same length), and found through one index sorted by (folded name, name).
class Listing {
 public:
  static Listing Read(const fs::path& dir) {
    Listing listing;
    ForEachNameIn(dir, [&listing](std::string_view name) {
      const size_t start = listing.text_.size();
      listing.text_.append(name);
      listing.text_.append(name);
      FoldInPlace(listing.text_.data() + start + name.size(), name.size());
      listing.index_.push_back(Entry{start, name.size()});
    });
    std::sort(listing.index_.begin(), listing.index_.end(), [&listing](const Entry& a, const Entry& b) {
      const int byFolded = listing.FoldedOf(a).compare(listing.FoldedOf(b));
      return byFolded != 0 ? byFolded < 0 : listing.NameOf(a) < listing.NameOf(b);
    });
    return listing;
  }

  // The names whose folded spelling is `wanted`, in byte order.
  std::vector<std::string> Named(std::string_view wanted) const {
    auto it = std::lower_bound(index_.begin(), index_.end(), wanted,
                               [this](const Entry& e, std::string_view key) { return FoldedOf(e) < key; });
    std::vector<std::string> names;
    for (; it != index_.end() && FoldedOf(*it) == wanted; ++it) names.emplace_back(NameOf(*it));
    return names;
  }

 private:
  struct Entry {
    size_t start = 0;
    size_t size = 0;
  };
  std::string_view NameOf(const Entry& e) const { return std::string_view(text_).substr(e.start, e.size); }
  std::string_view FoldedOf(const Entry& e) const {
    return std::string_view(text_).substr(e.start + e.size, e.size);
  }

  std::string text_;
  std::vector<Entry> index_;
};

constexpr std::chrono::seconds kSettled{2};

struct KeptListing {
  struct timespec modified {};
  dev_t device = 0;
  ino_t inode = 0;
  Listing entries;
};

// The entries of `dir` whose folded name is `wanted`, in byte order; `known` is what a stat of
// `dir` gave when the caller has made it already.
std::vector<std::string> EntriesFolded(const fs::path& dir, const std::string& wanted,
                                       const struct stat* known = nullptr) {
  static std::mutex guard;
  static std::map<std::string, KeptListing, std::less<>> kept;
  struct stat st {};
  if (known != nullptr) {
    st = *known;
  } else if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return Listing::Read(dir).Named(wanted);
  }
  const auto same = [&st](const KeptListing& k) {
    return k.modified.tv_sec == st.st_mtim.tv_sec && k.modified.tv_nsec == st.st_mtim.tv_nsec &&
           k.device == st.st_dev && k.inode == st.st_ino;
  };
  std::lock_guard lock(guard);
  if (const auto it = kept.find(dir.native()); it != kept.end() && same(it->second))
    return it->second.entries.Named(wanted);
  Listing listing = Listing::Read(dir);
  std::vector<std::string> names = listing.Named(wanted);
  const auto settled = std::chrono::system_clock::now() - kSettled;
  if (std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec) < settled)
    kept.insert_or_assign(dir.native(), KeptListing{st.st_mtim, st.st_dev, st.st_ino, std::move(listing)});
  else if (const auto it = kept.find(dir.native()); it != kept.end())
    kept.erase(it);
  return names;
}

// The entry of `dir` named `name` without regard to case, as spelt on disk: the exact spelling
// first, else the first match in byte order. A folder is asked for when `folder` is set. A caller
// that has looked at the exact spelling already passes what it found (`exactFound`), and one that
// has made a stat of `dir` passes it (`dirStat`).
std::optional<std::string> MatchEntry(const fs::path& dir, const std::string& name, bool folder,
                                      std::optional<bool> exactFound = std::nullopt,
                                      const struct stat* dirStat = nullptr) {
  if (!exactFound) {
    const fs::path exact = dir / name;
    exactFound = folder ? IsFolder(exact) : Exists(exact);
  }
  if (*exactFound) return name;
  for (std::string& candidate : EntriesFolded(dir, Folded(name), dirStat)) {
    if (!folder || IsFolder(dir / candidate)) return std::move(candidate);
  }
  return std::nullopt;
}

// The path of `parts[first..]` below `found`, each component matched without case.
std::optional<fs::path> MatchFrom(fs::path found, const std::vector<std::string>& parts, size_t first) {
  for (size_t i = first; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const auto entry = MatchEntry(found, parts[i], !last);
    if (!entry) return std::nullopt;
    found /= *entry;
  }
  return found;
}

bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Folded(a) == Folded(b);
}

std::optional<fs::path> FindFileNoCase(const fs::path& base, std::string_view relative) {
  const auto parts = Components(relative);
  if (!parts) return std::nullopt;
  return MatchFrom(base, *parts, 0);
}

std::optional<fs::path> FindRegularFileNoCase(const fs::path& path) {
  const std::string& text = path.native();
  struct stat st {};
  const bool exists = ::stat(text.c_str(), &st) == 0;
  if (exists && S_ISREG(st.st_mode)) return path;
  if (text.empty()) return std::nullopt;
  // The deepest folder that exists as written; the rest is looked up without case. Walking up,
  // each path looked at is known not to be a folder, and the whole path not to exist or not to
  // be a file: where the folder ends at a '/' and the rest is plain components, the first of them
  // needs no second look, nor does the folder found.
  for (size_t i = text.size(); i-- > 0;) {
    if (!IsSeparator(text[i])) continue;
    const fs::path folder = i == 0 ? fs::path("/") : fs::path(text.substr(0, i));
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) continue;
    const std::string_view rest = std::string_view(text).substr(i + 1);
    const auto parts = Components(rest);
    if (!parts) return std::nullopt;
    const size_t separators = static_cast<size_t>(std::count_if(rest.begin(), rest.end(), IsSeparator));
    const bool plain = text[i] == '/' && parts->size() == separators + 1 &&
                       std::none_of(parts->begin(), parts->end(), [](const std::string& p) { return p == "."; });
    std::optional<fs::path> found;
    if (plain) {
      const bool last = parts->size() == 1;
      // A lone name was the whole path (it exists as something other than a file, or not at all);
      // a first folder of several was looked at on the way up and is no folder.
      const auto entry = MatchEntry(folder, parts->front(), !last, last && exists, &folderStat);
      if (entry) found = MatchFrom(folder / *entry, *parts, 1);
    } else {
      found = MatchFrom(folder, *parts, 0);
    }
    if (found && IsRegularFile(*found)) return found;
    return std::nullopt;
  }
  std::error_code ec;
  const auto found = FindFileNoCase(fs::current_path(ec), text);
  if (found && IsRegularFile(*found)) return found;
  return std::nullopt;
}

std::optional<fs::path> ResolvePathNoCase(const fs::path& base, std::string_view relative) {
  const auto parts = Components(relative);
  if (!parts) return std::nullopt;
  fs::path resolved = base;
  bool matching = true;
  for (size_t i = 0; i < parts->size(); ++i) {
    const bool last = i + 1 == parts->size();
    if (matching) {
      if (const auto entry = MatchEntry(resolved, (*parts)[i], !last)) {
        resolved /= *entry;
        continue;
      }
      matching = false;
    }
    resolved /= (*parts)[i];
  }
  return resolved;
}

}  // namespace pelvarn::sys
