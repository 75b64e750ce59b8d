#include "platform/ini/IniFile.h"

#include <atomic>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <system_error>
#include <utility>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/FileStamp.h"
#include "platform/text/Encoding.h"
#include "platform/text/NumberText.h"

namespace pelvarn::ini {
namespace {

namespace fs = std::filesystem;

// GetPrivateProfileString reads into a 2048-character buffer: 2047 characters and the terminator.
constexpr std::size_t kMaxValueChars = 2047;
constexpr std::string_view kNewLineEnd = "\r\n";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct Line {
  std::string text;  // UTF-8, without its line end
  std::string end;   // "\r\n", "\n", or empty for a last line without one
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Case folding for name comparison: ASCII letters and the Latin-1 capitals U+00C0-U+00DE (but the
// multiplication sign U+00D7), which cover the names a Windows-1252 file can hold. In UTF-8 those
// capitals are 0xC3 followed by 0x80-0x9E; their small letters follow them 0x20 higher.
unsigned char FoldedByte(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (i > 0 && static_cast<unsigned char>(s[i - 1]) == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97) {
    return static_cast<unsigned char>(c + 32);
  }
  return c;
}

// The name as SameName compares it: without surrounding blanks, letters folded.
std::string FoldedName(std::string_view name) {
  name = Trim(name);
  std::string folded(name.size(), '\0');
  for (std::size_t i = 0; i < name.size(); ++i) folded[i] = static_cast<char>(FoldedByte(name, i));
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldedByte(a, i) != FoldedByte(b, i)) return false;
  }
  return true;
}

// Whether every character of the text has a Windows-1252 form (the file keeps it as it is).
bool HasWindows1252Form(std::string_view utf8) {
  return text::Utf8FromWindows1252(text::Windows1252FromUtf8(utf8)) == utf8;
}

// What a line holds.
struct Parsed {
  enum class Kind { Other, Section, Key } kind = Kind::Other;
  std::string_view name;   // trimmed
  std::string_view value;  // trimmed; keys only
};

Parsed Parse(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close != std::string_view::npos) {
      return {Parsed::Kind::Section, Trim(text.substr(1, close - 1)), {}};
    }
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view name = Trim(text.substr(0, equals));
  if (name.empty()) return {};
  return {Parsed::Kind::Key, name, Trim(text.substr(equals + 1))};
}

// Lines [header, end) of one section; the header is the "[name]" line.
struct Span {
  std::size_t header = 0;
  std::size_t end = 0;
};

std::vector<Span> FindSections(const std::vector<Line>& lines, std::string_view section) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Parsed p = Parse(lines[i].text);
    if (p.kind != Parsed::Kind::Section) continue;
    if (!spans.empty() && spans.back().end == 0) spans.back().end = i;
    if (SameName(p.name, section)) spans.push_back({i, 0});
  }
  if (!spans.empty() && spans.back().end == 0) spans.back().end = lines.size();
  return spans;
}

std::optional<Span> FirstSection(const std::vector<Line>& lines, std::string_view section) {
  const std::vector<Span> spans = FindSections(lines, section);
  if (spans.empty()) return std::nullopt;
  return spans.front();
}

// Where the sections and the keys of the lines are, so that a look-up costs no pass over the file
// (a form reading each of its n keys from a file of n lines cost n^2). Every section in file
// order; for the first section of each name, its keys by folded name at their first line,
// counted from the section's header, so that a line added to a section moves no key of the
// sections after it.
class Index {
 public:
  bool Valid() const { return valid_; }
  void Invalidate() {
    valid_ = false;
    spans_.clear();
    firstOfName_.clear();
    first_.clear();
    keys_.clear();
  }

  void Build(const std::vector<Line>& lines) {
    Invalidate();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Parsed p = Parse(lines[i].text);
      if (p.kind == Parsed::Kind::Section) {
        if (!spans_.empty()) spans_.back().end = i;
        const bool first = first_.try_emplace(FoldedName(p.name), spans_.size()).second;
        spans_.push_back({i, lines.size()});
        keys_.emplace_back();
        firstOfName_.push_back(first);
      } else if (p.kind == Parsed::Kind::Key && !spans_.empty() && firstOfName_.back()) {
        keys_.back().try_emplace(FoldedName(p.name), i - spans_.back().header);
      }
    }
    valid_ = true;
  }

  // The ordinal of the first section of that name.
  std::optional<std::size_t> Section(std::string_view section) const {
    const auto found = first_.find(FoldedName(section));
    if (found == first_.end()) return std::nullopt;
    return found->second;
  }
  Span SpanOf(std::size_t ordinal) const { return spans_[ordinal]; }
  bool HasKeys(std::size_t ordinal) const { return !keys_[ordinal].empty(); }

  // The first line of the key in a section found by Section.
  std::optional<std::size_t> Key(std::size_t ordinal, std::string_view ident) const {
    const auto found = keys_[ordinal].find(FoldedName(ident));
    if (found == keys_[ordinal].end()) return std::nullopt;
    return spans_[ordinal].header + found->second;
  }

  // A key line inserted at `line` within the section: the section grows, the later ones move.
  void KeyInserted(std::size_t ordinal, std::size_t line, std::string_view ident) {
    keys_[ordinal].try_emplace(FoldedName(ident), line - spans_[ordinal].header);
    ++spans_[ordinal].end;
    for (std::size_t j = ordinal + 1; j < spans_.size(); ++j) ++spans_[j].header, ++spans_[j].end;
  }

  // A new section of that name (none had it) with one key, the last two lines of the file.
  void SectionAppended(std::size_t header, std::string_view section, std::string_view ident) {
    if (!spans_.empty()) spans_.back().end = header;
    first_.try_emplace(FoldedName(section), spans_.size());
    spans_.push_back({header, header + 2});
    keys_.emplace_back().try_emplace(FoldedName(ident), 1);
    firstOfName_.push_back(true);
  }

 private:
  bool valid_ = false;
  std::vector<Span> spans_;
  std::vector<bool> firstOfName_;
  std::unordered_map<std::string, std::size_t> first_;
  std::vector<std::unordered_map<std::string, std::size_t>> keys_;
};

void ValidateSection(std::string_view section) {
  if (section.find_first_of("]\r\n") != std::string_view::npos) {
    throw std::invalid_argument("INI section name cannot be stored: " + std::string(section));
  }
}

void ValidateIdent(std::string_view ident) {
  const std::string_view name = Trim(ident);
  if (name.empty() || name.front() == ';' || name.front() == '[' ||
      name.find_first_of("=\r\n") != std::string_view::npos) {
    throw std::invalid_argument("INI key name cannot be stored: " + std::string(ident));
  }
}

std::string OneLine(std::string_view value) {
  std::string out(value);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

// A line may only be followed by another when it has a line end.
void EndLastLine(std::vector<Line>& lines, std::size_t before) {
  if (before > 0 && lines[before - 1].end.empty()) lines[before - 1].end = kNewLineEnd;
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

// Identity of the file on disk, to notice when it was changed or replaced behind our back; the
// empty stamp for a missing file.
sys::FileStamp StampOfPath(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return sys::StampOfStatus(st);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the result (a delayed write error shows here).
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// The file a write replaces: a symbolic link is followed, so the link stays a link.

// How many times this program replaced an INI file: a read batch looks at its file again when
// this changed.
std::atomic<std::uint64_t> replacements{0};

}  // namespace

IniFileError::IniFileError(std::filesystem::path path, std::string reason)
    : std::runtime_error("Não foi possível gravar o arquivo \"" + path.string() + "\": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

struct TIniFile::State {
  fs::path path;
  std::vector<Line> lines;
  sys::FileStamp stamp;
  std::optional<std::string> readError;  // set when the file exists but could not be read
  bool batching = false;  // inside WriteBatch: changes are held in `lines`
  int readBatches = 0;    // inside ReadBatch: reads take the file as last looked at
  std::uint64_t replacementsSeen = 0;  // `replacements` when the file was last looked at
  bool held = false;      // `lines` holds changes that are not on disk yet
  Index index;            // of `lines`, built when first asked for after they changed
  std::vector<std::string> lossyKeys;  // KeysWithLostCharacters
  std::unordered_set<std::string> lossySeen;  // their folded names

  void NoteLoss(std::string_view ident) {
    if (lossySeen.insert(FoldedName(ident)).second) lossyKeys.emplace_back(Trim(ident));
  }

  // Every line the file is about to hold that has a character with no Windows-1252 form, also one
  // this object never wrote (a section of the user's own, read from a UTF-8 file): its key, or the
  // section's name in brackets for a line that is no "key=value" (a note, a comment).
  void NoteLinesThatLoseCharacters(const std::vector<Line>& lines) {
    std::string section;
    for (const Line& line : lines) {
      const std::string_view text = Trim(line.text);
      const bool header = text.starts_with('[') && text.ends_with(']');
      if (header) section = std::string(text);
      if (HasWindows1252Form(line.text)) continue;
      const std::size_t equals = line.text.find('=');
      if (!header && equals != std::string::npos && !Trim(std::string_view(line.text).substr(0, equals)).empty())
        NoteLoss(std::string_view(line.text).substr(0, equals));
      else
        NoteLoss(header || section.empty() ? text : std::string_view(section));
    }
  }

  // Reads the file again when it is not the one last read or written.
  void Refresh() {
    if (held) return;
    if (StampOfPath(path) != stamp || readError) Load();
  }

  void Load() {
    lines.clear();
    index.Invalidate();
    readError.reset();
    stamp = {};
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
      if (errno != ENOENT && errno != ENOTDIR) readError = SystemReason(errno);
      return;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
      readError = SystemReason(errno);
      return;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        readError = SystemReason(errno);
        return;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    stamp = sys::StampOfStatus(st);
    Split(bytes);
  }

  void Split(std::string_view bytes) {
    std::string text = text::DecodeWindowsText(bytes);
    std::string_view rest = text;
    if (rest.starts_with(kUtf8ByteOrderMark)) rest.remove_prefix(kUtf8ByteOrderMark.size());
    while (!rest.empty()) {
      const std::size_t newline = rest.find('\n');
      if (newline == std::string_view::npos) {
        lines.push_back({std::string(rest), ""});
        break;
      }
      const bool crlf = newline > 0 && rest[newline - 1] == '\r';
      const std::size_t textEnd = crlf ? newline - 1 : newline;
      lines.push_back({std::string(rest.substr(0, textEnd)), crlf ? "\r\n" : "\n"});
      rest.remove_prefix(newline + 1);
    }
  }

  // Replaces the file on disk by the given lines.
  void Commit(std::vector<Line> newLines) {
    index.Invalidate();
    if (batching) {
      lines = std::move(newLines);
      held = true;
      return;
    }
    NoteLinesThatLoseCharacters(newLines);
    std::string bytes;
    for (const Line& line : newLines) {
      bytes += text::Windows1252FromUtf8(line.text);
      bytes += line.end;
    }
    WriteAtomically(bytes);
    // Hold what a new reader of the file sees (a character with no Windows-1252 form is now '?').
    lines.clear();
    Split(bytes);
  }

  [[noreturn]] void Fail(int error) const { throw IniFileError(path, SystemReason(error)); }

  void WriteAtomically(std::string_view bytes) {
    sys::AtomicFileWriter file(path);
    if (!file.Write(bytes) || !file.Commit()) Fail(file.error());
    ++replacements;
    stamp = StampOfPath(path);
  }

  // Every write starts from the file as it is on disk, and never replaces a file it could not read.
  std::vector<Line> LinesForWriting() {
    Refresh();
    if (readError) throw IniFileError(path, *readError);
    return lines;
  }

  // Looks at the file on disk again unless a read batch holds it as it was and no write of this
  // program may have changed it since.
  void RefreshForReading() {
    const std::uint64_t now = replacements.load();
    if (readBatches > 0 && now == replacementsSeen) return;
    replacementsSeen = now;
    Refresh();
  }

  // The lines as they are on disk (or held by a batch) with their index.
  const Index& Indexed() {
    RefreshForReading();
    if (!index.Valid()) index.Build(lines);
    return index;
  }

  // A change made through the index: inside a batch on the held lines themselves (a save of n
  // keys then costs n, not n^2 copies of the file), else on a copy that then replaces the file.
  template <class Change>
  void Edit(Change change) {
    Refresh();
    if (readError) throw IniFileError(path, *readError);
    if (!index.Valid()) index.Build(lines);
    if (batching) {
      change(lines, index);
      held = true;
      return;
    }
    std::vector<Line> changed = lines;
    change(changed, index);
    Commit(std::move(changed));  // the index goes with the old lines, also when the write fails
  }
};

TIniFile::TIniFile(std::filesystem::path fileName) : state_(std::make_unique<State>()) {
  state_->path = std::move(fileName);
  state_->Load();
}

TIniFile::~TIniFile() = default;
TIniFile::TIniFile(TIniFile&&) noexcept = default;
TIniFile& TIniFile::operator=(TIniFile&&) noexcept = default;

const std::filesystem::path& TIniFile::FileName() const { return state_->path; }

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const {
  const Index& index = state_->Indexed();
  if (const std::optional<std::size_t> ordinal = index.Section(section)) {
    if (const std::optional<std::size_t> key = index.Key(*ordinal, ident)) {
      return std::string(text::Utf8Prefix(Parse(state_->lines[*key].text).value, kMaxValueChars));
    }
  }
  return std::string(text::Utf8Prefix(Trim(defaultValue), kMaxValueChars));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                   std::int32_t defaultValue) const {
  const std::string text = ReadString(section, ident, "");
  std::string_view digits = text;
  if (digits.starts_with('+')) {
    digits.remove_prefix(1);
    if (digits.starts_with('-')) return defaultValue;  // from_chars would take "+-5"
  }
  std::int32_t value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return defaultValue;
  return value;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(std::string_view section, std::string_view ident,
                           double defaultValue) const {
  const std::string text = ReadString(section, ident, "");
  return text::TryStrToFloat(text).value_or(defaultValue);
}

float TIniFile::ReadSingle(std::string_view section, std::string_view ident, float defaultValue) const {
  const double value = ReadFloat(section, ident, defaultValue);
  const float single = static_cast<float>(value);
  return std::isfinite(single) ? single : defaultValue;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  ValidateSection(section);
  ValidateIdent(ident);
  const std::string stored = OneLine(value);
  state_->Edit([&](std::vector<Line>& lines, Index& index) {
    if (const std::optional<std::size_t> ordinal = index.Section(section)) {
      if (const std::optional<std::size_t> key = index.Key(*ordinal, ident)) {
        std::string& text = lines[*key].text;
        text.resize(text.find('=') + 1);
        text += stored;
      } else {
        const Span span = index.SpanOf(*ordinal);
        std::size_t at = span.end;
        while (at > span.header + 1 && Trim(lines[at - 1].text).empty()) --at;
        EndLastLine(lines, at);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     Line{std::string(Trim(ident)) + "=" + stored, std::string(kNewLineEnd)});
        index.KeyInserted(*ordinal, at, ident);
      }
    } else {
      const std::size_t header = lines.size();
      EndLastLine(lines, header);
      lines.push_back({"[" + std::string(section) + "]", std::string(kNewLineEnd)});
      lines.push_back({std::string(Trim(ident)) + "=" + stored, std::string(kNewLineEnd)});
      index.SectionAppended(header, section, ident);
    }
  });
  // Noted once the value is held (in the file, or in the batch that writes it).
  if (!HasWindows1252Form(stored)) state_->NoteLoss(ident);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
  WriteString(section, ident, text::FloatToStr(value));
}

bool TIniFile::SectionExists(std::string_view section) const {
  const Index& index = state_->Indexed();
  const std::optional<std::size_t> ordinal = index.Section(section);
  return ordinal && index.HasKeys(*ordinal);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  const Index& index = state_->Indexed();
  const std::optional<std::size_t> ordinal = index.Section(section);
  return ordinal && index.Key(*ordinal, ident).has_value();
}

namespace {

// The keys of the first section of that name, each name once (its first line), in file order:
// one pass over the section, the names seen kept folded in a hash set.
std::vector<Parsed> FirstKeysOfSection(const std::vector<Line>& lines, const Index& index, std::string_view section) {
  std::vector<Parsed> keys;
  const std::optional<std::size_t> ordinal = index.Section(section);
  if (!ordinal) return keys;
  const Span span = index.SpanOf(*ordinal);
  std::unordered_set<std::string> seen;
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const Parsed p = Parse(lines[i].text);
    if (p.kind == Parsed::Kind::Key && seen.insert(FoldedName(p.name)).second) keys.push_back(p);
  }
  return keys;
}

}  // namespace

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  const Index& index = state_->Indexed();
  std::vector<std::string> names;
  for (const Parsed& key : FirstKeysOfSection(state_->lines, index, section)) names.emplace_back(key.name);
  return names;
}

std::vector<std::string> TIniFile::ReadSectionValues(std::string_view section) const {
  const Index& index = state_->Indexed();
  std::vector<std::string> values;
  for (const Parsed& key : FirstKeysOfSection(state_->lines, index, section)) {
    values.push_back(std::string(key.name) + "=" + std::string(text::Utf8Prefix(key.value, kMaxValueChars)));
  }
  return values;
}

void TIniFile::EraseSection(std::string_view section) {
  std::vector<Line> lines = state_->LinesForWriting();
  const std::vector<Span> spans = FindSections(lines, section);
  if (spans.empty()) return;
  for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                lines.begin() + static_cast<std::ptrdiff_t>(span->end));
  }
  state_->Commit(lines);
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  std::vector<Line> lines = state_->LinesForWriting();
  const std::optional<Span> span = FirstSection(lines, section);
  if (!span) return;
  bool removed = false;
  for (std::size_t i = span->end; i-- > span->header + 1;) {
    const Parsed p = Parse(lines[i].text);
    if (p.kind == Parsed::Kind::Key && SameName(p.name, ident)) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  if (removed) state_->Commit(lines);
}

void TIniFile::WriteBatch(const std::function<void()>& writes) {
  if (state_->batching) {  // a batch inside a batch joins it
    writes();
    return;
  }
  state_->LinesForWriting();  // a file that cannot be read is refused before anything is held
  state_->batching = true;
  try {
    writes();
  } catch (...) {
    state_->batching = false;
    state_->held = false;
    state_->Load();  // forget what was held: the file on disk is unchanged
    throw;
  }
  state_->batching = false;
  if (!state_->held) return;
  state_->held = false;
  std::vector<Line> lines = std::move(state_->lines);
  try {
    state_->Commit(std::move(lines));
  } catch (...) {
    state_->Load();
    throw;
  }
}

void TIniFile::ReadBatch(const std::function<void()>& reads) const {
  State& state = *state_;
  if (state.readBatches == 0) {
    state.replacementsSeen = replacements.load();
    state.Refresh();
  }
  ++state.readBatches;
  try {
    reads();
  } catch (...) {
    --state.readBatches;
    throw;
  }
  --state.readBatches;
}

const std::vector<std::string>& TIniFile::KeysWithLostCharacters() const { return state_->lossyKeys; }

void TIniFile::UpdateFile() {
  const fs::path target = sys::WriteTarget(state_->path);
  FileDescriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return;  // nothing was ever written
    state_->Fail(errno);
  }
  if (::fsync(file.get()) != 0) state_->Fail(errno);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0 && ::fsync(directory.get()) != 0) state_->Fail(errno);
}

}  // namespace pelvarn::ini
