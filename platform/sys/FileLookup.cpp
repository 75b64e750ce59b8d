#include "platform/sys/FileLookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

// Lower case of ASCII letters and of the Latin-1 capitals U+00C0..U+00DE (but U+00D7, the
// multiplication sign) written in UTF-8 as C3 80..C3 9E; every other byte stays.
std::string Folded(std::string_view text) {
  std::string folded(text);
  for (size_t i = 0; i < folded.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(folded[i]);
    if (c >= 'A' && c <= 'Z') {
      folded[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < folded.size()) {
      const unsigned char next = static_cast<unsigned char>(folded[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) folded[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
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
using Listing = std::unordered_map<std::string, std::vector<std::string>>;

constexpr std::chrono::seconds kSettled{2};

struct KeptListing {
  struct timespec modified {};
  dev_t device = 0;
  ino_t inode = 0;
  Listing entries;
};

Listing ReadListing(const fs::path& dir) {
  Listing listing;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    listing[Folded(name)].push_back(std::move(name));
  }
  for (auto& [folded, names] : listing) std::sort(names.begin(), names.end());
  return listing;
}

// The entries of `dir` whose folded name is `wanted`, in byte order.
std::vector<std::string> EntriesFolded(const fs::path& dir, const std::string& wanted) {
  static std::mutex guard;
  static std::map<std::string, KeptListing> kept;
  const auto namesOf = [&wanted](const Listing& listing) {
    const auto it = listing.find(wanted);
    return it == listing.end() ? std::vector<std::string>{} : it->second;
  };
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return namesOf(ReadListing(dir));
  const auto same = [&st](const KeptListing& k) {
    return k.modified.tv_sec == st.st_mtim.tv_sec && k.modified.tv_nsec == st.st_mtim.tv_nsec &&
           k.device == st.st_dev && k.inode == st.st_ino;
  };
  std::lock_guard lock(guard);
  if (const auto it = kept.find(dir.string()); it != kept.end() && same(it->second)) return namesOf(it->second.entries);
  Listing listing = ReadListing(dir);
  std::vector<std::string> names = namesOf(listing);
  const auto settled = std::chrono::system_clock::now() - kSettled;
  if (std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec) < settled)
    kept[dir.string()] = KeptListing{st.st_mtim, st.st_dev, st.st_ino, std::move(listing)};
  else
    kept.erase(dir.string());
  return names;
}

// The entry of `dir` named `name` without regard to case, as spelt on disk: the exact spelling
// first, else the first match in byte order. A folder is asked for when `folder` is set.
std::optional<std::string> MatchEntry(const fs::path& dir, const std::string& name, bool folder) {
  const fs::path exact = dir / name;
  if (folder ? IsFolder(exact) : Exists(exact)) return name;
  for (std::string& candidate : EntriesFolded(dir, Folded(name))) {
    if (!folder || IsFolder(dir / candidate)) return std::move(candidate);
  }
  return std::nullopt;
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Folded(a) == Folded(b);
}

std::optional<fs::path> FindFileNoCase(const fs::path& base, std::string_view relative) {
  const auto parts = Components(relative);
  if (!parts) return std::nullopt;
  fs::path found = base;
  for (size_t i = 0; i < parts->size(); ++i) {
    const bool last = i + 1 == parts->size();
    const auto entry = MatchEntry(found, (*parts)[i], !last);
    if (!entry) return std::nullopt;
    found /= *entry;
  }
  return found;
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
