#pragma once
// INI files with the rules of the Windows profile functions behind the class library's TIniFile.
//
// - A file is lines of text. "[name]" starts a section; "name=value" is a key of the section
//   above it. Section and key names match without regard to case (ASCII and Latin-1 letters);
//   names and values are read without surrounding blanks. A line starting with ';', a blank line
//   and any other line are kept but hold no key. Where a section or a key appears twice, the
//   first one counts.
// - Writing a key that exists replaces its value on its own line (the key's spelling and
//   everything up to the '=' stay as they are); a new key goes after the last non-blank line of
//   its section; a new section goes at the end of the file. Every other line is kept as it is,
//   comments, blank lines, order and line ends included, so reading and writing back a file
//   changes nothing but what was written.
// - Line ends: every line keeps the end it had in the file (CR LF or LF); lines this class adds
//   end with CR LF, as the Windows program's lines do. A last line without a line end gets CR LF
//   when a line is added after it.
// - Encoding: the API speaks UTF-8. A file whose bytes are valid UTF-8 is read as UTF-8 (a leading
//   byte-order mark is skipped), any other as Windows-1252. Files are always written in
//   Windows-1252, as the Windows program wrote them; a character with no Windows-1252 form is
//   written as '?'.
// - When writes reach the disk: like the Windows profile functions, every Write*, EraseSection and
//   DeleteKey changes the file on disk before it returns, and throws IniFileError when it cannot;
//   the object then still holds the file as it is on disk. Nothing is held back for later, so
//   nothing is lost when the object goes away, and the destructor writes nothing. Each change
//   replaces the whole file at once: the new text goes to a temporary file in the same folder,
//   which is then renamed over the file, so a crash leaves either the old or the new file, never
//   part of one (WriteBatch groups many changes into one replacement). UpdateFile additionally forces the file to stable storage.
// - Reads and writes always see the file as it is on disk: when the file was changed or replaced
//   since this object last read or wrote it (by another TIniFile, say), it is read again first.
// - A missing file reads as an empty file (no error); writing creates it. The folder is not
//   created: a missing folder is a write error. A file that exists but cannot be read reads as
//   empty, and any write to it throws IniFileError rather than replace what could not be read.
//
// - Cost: the sections and the first section's keys of each name are indexed when first read, so
//   a read costs no pass over the file and a batch of n writes costs about n steps plus the one
//   replacement (a form's section of thousands of keys opens and saves in linear time).
//
// A TIniFile is not shared between threads.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::ini {

// A file that could not be written (or read before writing). what() is the Portuguese message
// shown to the user: Não foi possível gravar o arquivo "<path>": <reason>.
class IniFileError : public std::runtime_error {
 public:
  IniFileError(std::filesystem::path path, std::string reason);
  const std::filesystem::path& path() const { return path_; }
  const std::string& reason() const { return reason_; }  // the system's text for the failure

 private:
  std::filesystem::path path_;
  std::string reason_;
};

class TIniFile {
 public:
  // Opens the file by path; reads it when it exists. Never throws for a missing or unreadable file.
  explicit TIniFile(std::filesystem::path fileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;
  TIniFile(TIniFile&&) noexcept;
  TIniFile& operator=(TIniFile&&) noexcept;

  const std::filesystem::path& FileName() const;

  // The value of the key without surrounding blanks, cut to its first 2047 characters; the
  // default (also without surrounding blanks and cut to 2047 characters) when the section or the
  // key is missing. A key written with an empty value reads as the empty text, not the default.
  std::string ReadString(std::string_view section, std::string_view ident,
                         std::string_view defaultValue) const;
  // A decimal integer ([+-]digits, within the 32-bit range); the default when the key is missing
  // or its value is no such number.
  std::int32_t ReadInteger(std::string_view section, std::string_view ident,
                           std::int32_t defaultValue) const;
  // ReadInteger of the key with the default as 1 or 0; any value but 0 is true, so "true" or "yes"
  // give the default.
  bool ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const;
  // The value read by pelvarn::text::StrToFloat ('.' decimal); the default when the key is missing
  // or its value is no number.
  double ReadFloat(std::string_view section, std::string_view ident, double defaultValue) const;
  // ReadFloat for a single-precision quantity: a value beyond the range of a float (1e39 would
  // become infinite there) reads as the default, like a value that is no number.
  float ReadSingle(std::string_view section, std::string_view ident, float defaultValue) const;

  // Throw IniFileError when the file cannot be written. A line break in a value cannot be kept on
  // one line: each CR or LF of the value is written as a blank. Section names holding ']' or a
  // line break, and key names empty, holding '=' or a line break or starting with ';' or '[',
  // throw std::invalid_argument (they could not be read back).
  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);  // "1" or "0"
  // The value as pelvarn::text::FloatToStr writes it: a float argument is widened to double, so
  // 0.33f is written 0.330000013113022. Throws pelvarn::text::NonFiniteNumber for an infinity or a
  // NaN, before the file is touched.
  void WriteFloat(std::string_view section, std::string_view ident, double value);

  // True when the section holds at least one key (an empty section counts as missing, as with
  // the class library).
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  // The key names of the section in file order, spelt as in the file, each name once.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // "name=value" for each key of ReadSection, the value as ReadString gives it.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;

  // Removes every section of that name with all its lines (up to the next section).
  void EraseSection(std::string_view section);
  // Removes every line of the key in the (first) section of that name.
  void DeleteKey(std::string_view section, std::string_view ident);

  // Runs `writes` (any Write*, EraseSection and DeleteKey calls on this object) and puts all their
  // changes on disk as one replacement of the file at the end, instead of one per call: a state
  // save of a few hundred keys stays fast. Reads inside see the held changes. When `writes`
  // throws, nothing is written, the object reads the file again and the exception goes on; when
  // the final write fails, IniFileError is thrown and the file is as it was before the batch.
  void WriteBatch(const std::function<void()>& writes);

  // Runs `reads` (any Read*, SectionExists, ValueExists and ReadSection* calls on this object)
  // against the file as it is on disk when the batch begins: the file is looked at once, not
  // before every read (a form's state of a few hundred keys read a stat storm). A write of this
  // program to the file meanwhile, through any TIniFile, is seen by the reads after it. A batch
  // inside a batch joins it.
  void ReadBatch(const std::function<void()>& reads) const;

  // The keys (spelt as first given) of the values written through this object that held a
  // character with no Windows-1252 form, which the file holds as '?': each name once, in the order
  // first written; then those of the other lines a write of this object carried to the file with
  // such a character (a UTF-8 file read and written back), a line that is no "key=value" named by
  // its section in brackets ("[NOTAS]"). The file format stays; the caller can say which inputs
  // lost characters.
  const std::vector<std::string>& KeysWithLostCharacters() const;

  // Every change is already in the file; this forces it to stable storage (fsync of the file and
  // its folder). Throws IniFileError when that fails.
  void UpdateFile();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pelvarn::ini
