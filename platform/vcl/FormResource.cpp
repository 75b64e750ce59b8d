#include "platform/vcl/FormResource.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/sys/FileStamp.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::vcl {

EFormResourceError::EFormResourceError(const std::string& file, int line, const std::string& message)
    : Exception(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
      file_(file),
      line_(line) {}

const THandler* THandlerTable::Find(std::string_view name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> THandlerTable::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

// ---------------------------------------------------------------------------------------------
// Folders

namespace {

std::optional<std::vector<std::filesystem::path>>& FormFoldersSetting() {
  static std::optional<std::vector<std::filesystem::path>> folders;
  return folders;
}

std::optional<std::filesystem::path>& PictureFolderSetting() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

void SetFormResourceFolders(std::vector<std::filesystem::path> folders) {
  if (folders.empty()) FormFoldersSetting().reset();
  else FormFoldersSetting() = std::move(folders);
}

std::vector<std::filesystem::path> FormResourceFolders() {
  if (FormFoldersSetting()) return *FormFoldersSetting();
  return {sys::ProgramDir() / "forms"};
}

std::optional<std::filesystem::path> FindFormResource(std::string_view formClass) {
  if (formClass.empty()) return std::nullopt;
  for (const auto& folder : FormResourceFolders())
    if (auto found = sys::FindFileNoCase(folder, std::string(formClass) + ".form"))
      if (std::filesystem::is_regular_file(*found)) return found;
  return std::nullopt;
}

namespace {

// The resource of the class in the folders that come after the one holding `file`: a resource
// that inherits from its own class changes the one it shadows.
std::optional<std::filesystem::path> FindShadowedFormResource(std::string_view formClass,
                                                              const std::filesystem::path& file) {
  const std::vector<std::filesystem::path> folders = FormResourceFolders();
  std::error_code erro;
  auto holder = std::find_if(folders.begin(), folders.end(), [&](const std::filesystem::path& folder) {
    return std::filesystem::equivalent(folder, file.parent_path(), erro);
  });
  if (holder == folders.end()) return std::nullopt;
  for (auto folder = std::next(holder); folder != folders.end(); ++folder)
    if (auto found = sys::FindFileNoCase(*folder, std::string(formClass) + ".form"))
      if (std::filesystem::is_regular_file(*found)) return found;
  return std::nullopt;
}

}  // namespace

void SetPictureFolder(std::filesystem::path folder) {
  if (folder.empty()) PictureFolderSetting().reset();
  else PictureFolderSetting() = std::move(folder);
}

std::filesystem::path PictureFolder() {
  if (PictureFolderSetting()) return *PictureFolderSetting();
  // Found once: a report asks for it at every picture and check line; again only when the
  // program's folder is set anew.
  struct Encontrada {
    std::mutex mutex;
    std::optional<std::uint64_t> versao;
    std::filesystem::path pasta;
  };
  static Encontrada encontrada;
  const std::uint64_t versao = sys::ProgramDirVersion();
  std::lock_guard trava(encontrada.mutex);
  if (encontrada.versao != versao) {
    encontrada.pasta = sys::ProgramDir() / "imagens";
    encontrada.versao = versao;
  }
  return encontrada.pasta;
}

std::optional<std::filesystem::path> FindPicture(std::string_view name) {
  auto found = sys::FindFileNoCase(PictureFolder(), name);
  if (found && std::filesystem::is_regular_file(*found)) return found;
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Component classes

namespace {

std::map<std::string, TComponentFactory, std::less<>>& Factories() {
  static std::map<std::string, TComponentFactory, std::less<>> factories = [] {
    std::map<std::string, TComponentFactory, std::less<>> f;
    auto add = [&f]<class T>(const char* name, T*) { f[name] = [](TComponent* owner) -> TComponent* { return new T(owner); }; };
    add("TLabel", static_cast<TLabel*>(nullptr));
    add("TEdit", static_cast<TEdit*>(nullptr));
    add("TMemo", static_cast<TMemo*>(nullptr));
    add("TButton", static_cast<TButton*>(nullptr));
    add("TBitBtn", static_cast<TBitBtn*>(nullptr));
    add("TSpeedButton", static_cast<TSpeedButton*>(nullptr));
    add("TCheckBox", static_cast<TCheckBox*>(nullptr));
    add("TRadioButton", static_cast<TRadioButton*>(nullptr));
    add("TComboBox", static_cast<TComboBox*>(nullptr));
    add("TComboBoxEx", static_cast<TComboBoxEx*>(nullptr));
    add("TListBox", static_cast<TListBox*>(nullptr));
    add("TGroupBox", static_cast<TGroupBox*>(nullptr));
    add("TStaticText", static_cast<TStaticText*>(nullptr));
    add("TPanel", static_cast<TPanel*>(nullptr));
    add("TImage", static_cast<TImage*>(nullptr));
    add("TShape", static_cast<TShape*>(nullptr));
    add("TBevel", static_cast<TBevel*>(nullptr));
    add("TRadioGroup", static_cast<TRadioGroup*>(nullptr));
    add("TTimer", static_cast<TTimer*>(nullptr));
    add("TStringGrid", static_cast<TStringGrid*>(nullptr));
    add("TPageControl", static_cast<TPageControl*>(nullptr));
    add("TTabSheet", static_cast<TTabSheet*>(nullptr));
    add("TToolBar", static_cast<TToolBar*>(nullptr));
    add("TToolButton", static_cast<TToolButton*>(nullptr));
    add("TStatusBar", static_cast<TStatusBar*>(nullptr));
    add("TProgressBar", static_cast<TProgressBar*>(nullptr));
    add("TUpDown", static_cast<TUpDown*>(nullptr));
    add("TImageList", static_cast<TImageList*>(nullptr));
    add("TMainMenu", static_cast<TMainMenu*>(nullptr));
    add("TMenuItem", static_cast<TMenuItem*>(nullptr));
    add("TOpenDialog", static_cast<TOpenDialog*>(nullptr));
    add("TSaveDialog", static_cast<TSaveDialog*>(nullptr));
    return f;
  }();
  return factories;
}

}  // namespace

void RegisterComponentClass(const std::string& className, TComponentFactory factory) {
  Factories()[className] = std::move(factory);
}

bool IsComponentClassRegistered(std::string_view className) {
  return Factories().find(className) != Factories().end();
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

struct Token {
  enum Kind { String, Integer, Ident, Comma, Equals, PlusEquals, Colon } kind;
  std::string text;
  long long value = 0;
};

struct PropertyLine {
  std::string key;
  bool append = false;
  std::vector<Token> values;  // the values, without the commas between them
  int line = 0;
};

struct Block {
  enum Kind { Form, Object, Inherited } kind = Object;
  std::string name;
  std::string className;
  int line = 0;
  std::vector<PropertyLine> properties;
};

struct Resource {
  std::string file;
  std::string formClass;
  std::string baseClass;
  int headerLine = 0;
  std::vector<Block> blocks;  // blocks[0] is the form's own block
};

bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '.'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The tokens of one line into `tokens` (emptied first; its storage is kept from line to line).
void Tokenize(const std::string& file, int line, std::string_view text, std::vector<Token>& tokens) {
  tokens.clear();
  std::size_t i = 0;
  auto fail = [&](const std::string& message) { throw EFormResourceError(file, line, message); };
  auto spelling = [&](std::size_t start, std::size_t end) { return std::string(text.substr(start, end - start)); };
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        // The run up to the next quote or escape goes over at once.
        const std::size_t run = text.find_first_of("\"\\", i);
        const std::size_t stop = run == std::string_view::npos ? text.size() : run;
        s.append(text.data() + i, stop - i);
        i = stop;
        if (i >= text.size()) break;
        char d = text[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (i >= text.size()) break;
        char e = text[i++];
        switch (e) {
          case 'n': s += '\n'; break;
          case 't': s += '\t'; break;
          case 'r': s += '\r'; break;
          case '"': s += '"'; break;
          case '\\': s += '\\'; break;
          default: fail(std::string("unknown escape '\\") + e + "' in a text");
        }
      }
      if (!closed) fail("text without its closing '\"'");
      tokens.push_back(Token{Token::String, std::move(s), 0});
    } else if (IsDigit(c) || ((c == '-' || c == '+') && i + 1 < text.size() && (IsDigit(text[i + 1]) || text[i + 1] == '$')) ||
               c == '$') {
      std::size_t start = i;
      bool negative = c == '-';
      if (c == '-' || c == '+') ++i;
      long long v = 0;
      if (text[i] == '$') {
        ++i;
        std::size_t digits = i;
        while (i < text.size() && IsHex(text[i])) {
          char h = text[i++];
          v = v * 16 + (IsDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
          if (v > 0xFFFFFFFFLL) fail("number too large: " + spelling(start, i));
        }
        if (i == digits) fail("hexadecimal number without digits");
      } else {
        while (i < text.size() && IsDigit(text[i])) {
          v = v * 10 + (text[i++] - '0');
          if (v > 0xFFFFFFFFLL) fail("number too large: " + spelling(start, i));
        }
      }
      if (i < text.size() && IsIdentChar(text[i])) fail("bad number: " + spelling(start, i + 1));
      tokens.push_back(Token{Token::Integer, spelling(start, i), negative ? -v : v});
    } else if (IsIdentStart(c)) {
      std::size_t start = i;
      while (i < text.size() && IsIdentChar(text[i])) ++i;
      tokens.push_back(Token{Token::Ident, spelling(start, i), 0});
    } else if (c == ',') {
      tokens.push_back(Token{Token::Comma, ",", 0});
      ++i;
    } else if (c == '=') {
      tokens.push_back(Token{Token::Equals, "=", 0});
      ++i;
    } else if (c == '+' && i + 1 < text.size() && text[i + 1] == '=') {
      tokens.push_back(Token{Token::PlusEquals, "+=", 0});
      i += 2;
    } else if (c == ':') {
      tokens.push_back(Token{Token::Colon, ":", 0});
      ++i;
    } else {
      fail(std::string("unexpected character '") + c + "'");
    }
  }
}

// The bytes of a resource file in one read; nothing when it cannot be opened (a folder or a file
// that cannot be read gives no bytes, as a read line by line would).
std::optional<std::string> ReadResourceBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::error_code erro;
  const std::uintmax_t size = std::filesystem::file_size(path, erro);
  constexpr std::size_t kChunk = 64 * 1024;
  bytes.resize(erro ? kChunk : static_cast<std::size_t>(size) + 1);
  std::size_t filled = 0;
  for (;;) {
    const std::streamsize got = in.rdbuf()->sgetn(bytes.data() + filled, static_cast<std::streamsize>(bytes.size() - filled));
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled == bytes.size()) bytes.resize(bytes.size() + kChunk);
  }
  bytes.resize(filled);
  return bytes;
}

Resource Parse(const std::filesystem::path& path) {
  const std::string file = path.string();
  const std::optional<std::string> bytes = ReadResourceBytes(path);
  if (!bytes) throw EFormResourceError(file, 0, "cannot read the form resource");
  const std::string_view all(*bytes);
  Resource r;
  r.file = file;
  int line = 0;
  bool headerSeen = false;
  auto fail = [&](const std::string& message) { throw EFormResourceError(file, line, message); };
  std::vector<Token> t;
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = std::min(all.find('\n', at), all.size());
    std::string_view text = all.substr(at, end - at);
    at = end + 1;
    ++line;
    if (line == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Tokenize(file, line, text, t);
    if (t.empty()) continue;
    auto ident = [&](std::size_t k) { return k < t.size() && t[k].kind == Token::Ident; };
    if (ident(0) && t[0].text == "form" && !(t.size() > 1 && (t[1].kind == Token::Equals || t[1].kind == Token::PlusEquals))) {
      if (headerSeen) fail("a second 'form' line");
      if (!ident(1)) fail("expected 'form <FormClass>' or 'form <FormClass> inherits <BaseClass>'");
      r.formClass = t[1].text;
      r.headerLine = line;
      if (t.size() > 2) {
        if (!(ident(2) && t[2].text == "inherits" && ident(3) && t.size() == 4))
          fail("expected 'form <FormClass> inherits <BaseClass>'");
        r.baseClass = t[3].text;
      }
      Block b;
      b.kind = Block::Form;
      b.name = r.formClass;
      b.line = line;
      r.blocks.push_back(std::move(b));
      headerSeen = true;
      continue;
    }
    if (!headerSeen) fail("the resource must begin with 'form <FormClass>'");
    if (ident(0) && t[0].text == "object" && !(t.size() > 1 && t[1].kind != Token::Ident)) {
      if (!(ident(1) && t.size() == 4 && t[2].kind == Token::Colon && ident(3)))
        fail("expected 'object <Name>: <Class>'");
      Block b;
      b.kind = Block::Object;
      b.name = t[1].text;
      b.className = t[3].text;
      b.line = line;
      r.blocks.push_back(std::move(b));
      continue;
    }
    if (ident(0) && t[0].text == "inherited" && !(t.size() > 1 && t[1].kind != Token::Ident)) {
      bool plain = ident(1) && t.size() == 2;
      bool typed = ident(1) && t.size() == 4 && t[2].kind == Token::Colon && ident(3);
      if (!plain && !typed) fail("expected 'inherited <Name>' or 'inherited <Name>: <Class>'");
      Block b;
      b.kind = Block::Inherited;
      b.name = t[1].text;
      if (typed) b.className = t[3].text;
      b.line = line;
      r.blocks.push_back(std::move(b));
      continue;
    }
    if (!ident(0) || t.size() < 2 || (t[1].kind != Token::Equals && t[1].kind != Token::PlusEquals))
      fail("expected '<Property> = <value>'");
    PropertyLine p;
    p.key = std::move(t[0].text);
    p.append = t[1].kind == Token::PlusEquals;
    p.line = line;
    p.values.reserve((t.size() - 1) / 2);
    for (std::size_t k = 2; k < t.size(); ++k) {
      bool expectValue = (k - 2) % 2 == 0;
      if (expectValue) {
        if (t[k].kind != Token::String && t[k].kind != Token::Integer && t[k].kind != Token::Ident)
          fail("expected a value after '" + t[k - 1].text + "'");
        p.values.push_back(std::move(t[k]));
      } else if (t[k].kind != Token::Comma) {
        fail("expected ',' between values");
      }
    }
    if (t.size() > 2 && t.back().kind == Token::Comma) fail("a value is missing after the last ','");
    r.blocks.back().properties.push_back(std::move(p));
  }
  if (!headerSeen) throw EFormResourceError(file, 0, "the resource has no 'form <FormClass>' line");
  return r;
}

// The parsed resource of a file, kept while the file stays as it was: the base resource every
// connection form inherits, and the forms made anew at every project opened, are parsed once.
// A resource with an error is parsed (and fails) every time.
std::shared_ptr<const Resource> ParsedResource(const std::filesystem::path& path) {
  static std::mutex guard;
  static std::map<std::string, std::pair<sys::FileStamp, std::shared_ptr<const Resource>>> kept;
  const std::optional<sys::FileStamp> stamp = sys::StampOfFile(path);
  const bool keep = stamp && stamp->settled;
  const std::string key = path.string();
  if (keep) {
    std::lock_guard lock(guard);
    if (const auto it = kept.find(key); it != kept.end() && it->second.first == *stamp) return it->second.second;
  }
  auto parsed = std::make_shared<const Resource>(Parse(path));
  std::lock_guard lock(guard);
  if (keep) kept[key] = {*stamp, parsed};
  else kept.erase(key);
  return parsed;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Loading

class TFormResourceLoader {
 public:
  TFormResourceLoader(TForm& form, const THandlerTable& handlers) : form_(form), handlers_(handlers) {}

  void Run(const std::filesystem::path& file, const std::string& expectedClass);

  // ----- what the property definitions use
  [[noreturn]] void Fail(int line, const std::string& message) const { throw EFormResourceError(file_, line, message); }
  const THandlerTable& Handlers() const { return handlers_; }
  TForm& Form() { return form_; }
  // A component of the form by name (the form itself by its own name).
  TComponent* Resolve(const std::string& name) const;
  // Runs after every resource of the chain is applied (references to components declared later).
  void Defer(int line, std::function<void()> apply) { deferred_.push_back(Deferred{file_, line, std::move(apply)}); }
  // Runs after the other properties of the block (values that depend on them).
  void Later(std::function<void()> apply) { later_.push_back(std::move(apply)); }
  const std::string& File() const { return file_; }

 private:
  struct Deferred {
    std::string file;
    int line;
    std::function<void()> apply;
  };

  void Apply(const std::filesystem::path& path, const std::string& expectedClass);
  void ApplyBlock(const Block& block, TComponent& component);
  void ApplyParent(const PropertyLine& p, TComponent& component);
  void ApplyProperty(const PropertyLine& p, TComponent& component);
  void Touch(TComponent& component) {
    component.SetLoading(true);
    touched_.push_back(&component);
  }

  // Whether a property definition takes components of one class, found once for each class while
  // loading (the class test is a dynamic cast through the class tree). A class is keyed by its
  // type_info object: one class may have two of them (one in each shared library), never the reverse.
  struct ClassTest {
    const void* def;
    const std::type_info* type;
    bool operator==(const ClassTest&) const = default;
  };
  struct ClassTestHash {
    std::size_t operator()(const ClassTest& k) const noexcept {
      return std::hash<const void*>()(k.def) * 31 ^ std::hash<const void*>()(k.type);
    }
  };

  TForm& form_;
  const THandlerTable& handlers_;
  std::unordered_map<ClassTest, bool, ClassTestHash> classTests_;
  std::string file_;
  std::vector<std::filesystem::path> chain_;
  std::vector<TComponent*> touched_;
  std::vector<Deferred> deferred_;
  std::vector<std::function<void()>> later_;
};

namespace {

using Loader = TFormResourceLoader;

// ----- value readers
const Token& One(Loader& x, const PropertyLine& p) {
  if (p.values.size() != 1) x.Fail(p.line, p.key + " takes one value");
  return p.values[0];
}

long long IntValue(Loader& x, const PropertyLine& p, const Token& t) {
  if (t.kind != Token::Integer) x.Fail(p.line, p.key + " takes a whole number, not '" + t.text + "'");
  if (t.value < -2147483648LL || t.value > 2147483647LL) x.Fail(p.line, p.key + ": number out of range");
  return t.value;
}
int Int(Loader& x, const PropertyLine& p) { return static_cast<int>(IntValue(x, p, One(x, p))); }

std::vector<int> Ints(Loader& x, const PropertyLine& p, std::size_t count = 0) {
  if (count && p.values.size() != count) x.Fail(p.line, p.key + " takes " + std::to_string(count) + " numbers");
  std::vector<int> v;
  for (const Token& t : p.values) v.push_back(static_cast<int>(IntValue(x, p, t)));
  return v;
}

bool Bool(Loader& x, const PropertyLine& p) {
  const Token& t = One(x, p);
  if (t.kind == Token::Ident && (t.text == "true" || t.text == "True")) return true;
  if (t.kind == Token::Ident && (t.text == "false" || t.text == "False")) return false;
  x.Fail(p.line, p.key + " takes true or false, not '" + t.text + "'");
}

// The text itself, held by the parsed resource (no copy per property).
const std::string& Str(Loader& x, const PropertyLine& p) {
  static const std::string none;
  if (p.values.empty()) return none;
  const Token& t = One(x, p);
  if (t.kind != Token::String) x.Fail(p.line, p.key + " takes a text in double quotes");
  return t.text;
}

std::vector<std::string> Strs(Loader& x, const PropertyLine& p) {
  std::vector<std::string> v;
  for (const Token& t : p.values) {
    if (t.kind != Token::String) x.Fail(p.line, p.key + " takes texts in double quotes");
    v.push_back(t.text);
  }
  return v;
}

TColor Color(Loader& x, const PropertyLine& p) {
  const Token& t = One(x, p);
  TColor c = clBlack;
  if (t.kind == Token::String || !TryStringToColor(t.text, c)) x.Fail(p.line, "'" + t.text + "' is no colour");
  return c;
}

template <class E>
E Enum(Loader& x, const PropertyLine& p, std::initializer_list<std::pair<const char*, E>> names) {
  const Token& t = One(x, p);
  for (const auto& [name, value] : names)
    if (t.kind == Token::Ident && t.text == name) return value;
  std::string allowed;
  for (const auto& [name, value] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
  x.Fail(p.line, p.key + " takes one of " + allowed + ", not '" + t.text + "'");
}

template <class E>
TSet<E> Set(Loader& x, const PropertyLine& p, std::initializer_list<std::pair<const char*, E>> names) {
  TSet<E> set;
  for (const Token& t : p.values) {
    bool found = false;
    for (const auto& [name, value] : names)
      if (t.kind == Token::Ident && t.text == name) {
        set << value;
        found = true;
      }
    if (!found) x.Fail(p.line, "'" + t.text + "' is not a value of " + p.key);
  }
  return set;
}

// A picture file of the picture folder into a picture; a missing or unreadable file leaves it
// empty (the view then shows nothing).
void LoadPicture(Loader& x, const PropertyLine& p, TPicture& picture) {
  std::string name = Str(x, p);
  picture.Clear();
  if (name.empty()) return;
  if (auto file = FindPicture(name)) {
    try {
      picture.LoadFromFile(*file);
    } catch (const Exception&) {
      picture.Clear();
    }
  }
}

template <class T>
T* Ref(Loader& x, const PropertyLine& p, const std::string& name, const char* kind) {
  if (name.empty()) return nullptr;
  TComponent* c = x.Resolve(name);
  if (!c) x.Fail(p.line, "no component named '" + name + "' for " + p.key);
  auto* t = dynamic_cast<T*>(c);
  if (!t) x.Fail(p.line, p.key + " must name " + kind + "; '" + name + "' is a " + c->ClassName());
  return t;
}

std::string RefName(Loader& x, const PropertyLine& p) {
  if (p.values.empty()) return {};
  const Token& t = One(x, p);
  if (t.kind != Token::Ident) x.Fail(p.line, p.key + " takes the name of a component");
  return t.text;
}

// A reference to another component, set once every resource of the chain is applied.
template <class T, class O>
std::function<void(Loader&, O&, const PropertyLine&)> RefSetter(void (O::*set)(T*), const char* kind) {
  return [set, kind](Loader& x, O& o, const PropertyLine& p) {
    std::string name = RefName(x, p);
    x.Defer(p.line, [&x, &o, p, name, set, kind] { (o.*set)(Ref<T>(x, p, name, kind)); });
  };
}

// ----- property definitions
struct PropertyDef {
  const char* name;
  bool (*accepts)(TComponent&);
  std::function<void(Loader&, TComponent&, const PropertyLine&)> apply;
  bool appendable = false;
};

template <class T, class F>
PropertyDef Prop(const char* name, F apply, bool appendable = false) {
  return PropertyDef{name,
                     [](TComponent& c) {
                       if constexpr (std::is_same_v<T, TComponent>) return true;
                       else return dynamic_cast<T*>(&c) != nullptr;
                     },
                     // Applied only to a component `accepts` took: the class is known.
                     [apply](Loader& x, TComponent& c, const PropertyLine& p) { apply(x, static_cast<T&>(c), p); },
                     appendable};
}

template <class T, class O>
PropertyDef IntProp(const char* name, void (O::*set)(int)) {
  return Prop<T>(name, [set](Loader& x, T& o, const PropertyLine& p) { (o.*set)(Int(x, p)); });
}
template <class T, class O>
PropertyDef BoolProp(const char* name, void (O::*set)(bool)) {
  return Prop<T>(name, [set](Loader& x, T& o, const PropertyLine& p) { (o.*set)(Bool(x, p)); });
}
template <class T, class O>
PropertyDef StrProp(const char* name, void (O::*set)(const std::string&)) {
  return Prop<T>(name, [set](Loader& x, T& o, const PropertyLine& p) { (o.*set)(Str(x, p)); });
}
template <class T, class O>
PropertyDef ColorProp(const char* name, void (O::*set)(TColor)) {
  return Prop<T>(name, [set](Loader& x, T& o, const PropertyLine& p) { (o.*set)(Color(x, p)); });
}
template <class T, class O, class E>
PropertyDef EnumProp(const char* name, void (O::*set)(E), std::initializer_list<std::pair<const char*, E>> names) {
  std::vector<std::pair<const char*, E>> copy(names);
  return Prop<T>(name, [set, copy](Loader& x, T& o, const PropertyLine& p) {
    const Token& t = One(x, p);
    for (const auto& [n, value] : copy)
      if (t.kind == Token::Ident && t.text == n) return (o.*set)(value);
    std::string allowed;
    for (const auto& [n, value] : copy) allowed += (allowed.empty() ? "" : ", ") + std::string(n);
    x.Fail(p.line, p.key + " takes one of " + allowed + ", not '" + t.text + "'");
  });
}
// A list of texts: "=" replaces the list, "+=" appends to it.
template <class T>
PropertyDef StringsProp(const char* name, TStrings& (T::*get)()) {
  return Prop<T>(
      name,
      [get](Loader& x, T& o, const PropertyLine& p) {
        std::vector<std::string> values = Strs(x, p);
        TStrings& list = (o.*get)();
        list.BeginUpdate();
        if (!p.append) list.Clear();
        for (std::string& v : values) list.Add(std::move(v));
        list.EndUpdate();
      },
      true);
}
// A handler bound by name; an empty value detaches the event.
template <class T, class Event>
PropertyDef EventProp(const char* name, Event T::*member) {
  return Prop<T>(name, [member](Loader& x, T& o, const PropertyLine& p) {
    if (p.values.empty()) {
      o.*member = nullptr;
      return;
    }
    const Token& t = One(x, p);
    if (t.kind != Token::Ident) x.Fail(p.line, p.key + " takes the name of a handler");
    const THandler* handler = x.Handlers().Find(t.text);
    if (!handler)
      x.Fail(p.line, "unknown handler '" + t.text + "' for " + p.key + ": the form class " + x.Form().ClassName() +
                         " registers no handler of that name");
    const Event* event = std::get_if<Event>(handler);
    if (!event) x.Fail(p.line, "handler '" + t.text + "' does not fit " + p.key + " (its arguments differ)");
    o.*member = *event;
  });
}

const std::initializer_list<std::pair<const char*, TAlignment>> kAlignments = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
const std::initializer_list<std::pair<const char*, TBorderStyle>> kBorderStyles = {
    {"bsNone", TBorderStyle::bsNone}, {"bsSingle", TBorderStyle::bsSingle}};
const std::initializer_list<std::pair<const char*, TScrollStyle>> kScrollStyles = {
    {"ssNone", TScrollStyle::ssNone}, {"ssHorizontal", TScrollStyle::ssHorizontal},
    {"ssVertical", TScrollStyle::ssVertical}, {"ssBoth", TScrollStyle::ssBoth}};
const std::initializer_list<std::pair<const char*, TPanelBevel>> kPanelBevels = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};

int ModalResultValue(Loader& x, const PropertyLine& p) {
  static const std::pair<const char*, int> names[] = {{"mrNone", mrNone}, {"mrOk", mrOk},   {"mrCancel", mrCancel},
                                                      {"mrAbort", mrAbort}, {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore},
                                                      {"mrYes", mrYes}, {"mrNo", mrNo},     {"mrAll", mrAll}};
  const Token& t = One(x, p);
  if (t.kind == Token::Integer) return static_cast<int>(IntValue(x, p, t));
  for (const auto& [name, value] : names)
    if (t.text == name) return value;
  x.Fail(p.line, "'" + t.text + "' is no modal result");
}

int CursorValue(Loader& x, const PropertyLine& p) {
  static const std::pair<const char*, int> names[] = {
      {"crDefault", crDefault}, {"crNone", crNone},       {"crArrow", crArrow},       {"crCross", crCross},
      {"crIBeam", crIBeam},     {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},   {"crSizeNWSE", crSizeNWSE},
      {"crSizeWE", crSizeWE},   {"crUpArrow", crUpArrow}, {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
      {"crNoDrop", crNoDrop},   {"crHSplit", crHSplit},   {"crVSplit", crVSplit},     {"crNo", crNo},
      {"crAppStart", crAppStart}, {"crHelp", crHelp},     {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll}};
  const Token& t = One(x, p);
  if (t.kind == Token::Integer) return static_cast<int>(IntValue(x, p, t));
  for (const auto& [name, value] : names)
    if (t.text == name) return value;
  x.Fail(p.line, "'" + t.text + "' is no cursor");
}

// Every property a resource may set, with the class it belongs to. Where two classes have a
// property of the same name, the more specific class comes first.
const std::vector<PropertyDef>& Properties() {
  static const std::vector<PropertyDef> defs = [] {
    std::vector<PropertyDef> d;
    // ----- form
    d.push_back(StrProp<TForm>("Name", &TComponent::SetName));
    d.push_back(IntProp<TForm>("ClientWidth", &TForm::SetClientWidth));
    d.push_back(IntProp<TForm>("ClientHeight", &TForm::SetClientHeight));
    d.push_back(EnumProp<TForm>("BorderStyle", &TForm::SetBorderStyle,
                                {{"bsNone", TFormBorderStyle::bsNone},
                                 {"bsSingle", TFormBorderStyle::bsSingle},
                                 {"bsSizeable", TFormBorderStyle::bsSizeable},
                                 {"bsDialog", TFormBorderStyle::bsDialog},
                                 {"bsToolWindow", TFormBorderStyle::bsToolWindow},
                                 {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin}}));
    d.push_back(EnumProp<TForm>("Position", &TForm::SetPosition,
                                {{"poDesigned", poDesigned},
                                 {"poDefault", poDefault},
                                 {"poDefaultPosOnly", poDefaultPosOnly},
                                 {"poDefaultSizeOnly", poDefaultSizeOnly},
                                 {"poScreenCenter", poScreenCenter},
                                 {"poDesktopCenter", poDesktopCenter},
                                 {"poMainFormCenter", poMainFormCenter},
                                 {"poOwnerFormCenter", poOwnerFormCenter}}));
    d.push_back(BoolProp<TForm>("KeyPreview", &TForm::SetKeyPreview));
    d.push_back(EnumProp<TForm>("FormStyle", &TForm::SetFormStyle, {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}}));
    d.push_back(Prop<TForm>("Menu", RefSetter<TMainMenu>(&TForm::SetMenu, "a main menu")));
    d.push_back(Prop<TForm>("ActiveControl", RefSetter<TWinControl>(&TForm::SetActiveControl, "a control that takes the focus")));
    d.push_back(EventProp("OnCreate", &TForm::OnCreate));
    d.push_back(EventProp("OnShow", &TForm::OnShow));
    d.push_back(EventProp("OnHide", &TForm::OnHide));
    d.push_back(EventProp("OnActivate", &TForm::OnActivate));
    d.push_back(EventProp("OnDestroy", &TForm::OnDestroy));
    d.push_back(EventProp("OnClose", &TForm::OnClose));
    d.push_back(EventProp("OnCloseQuery", &TForm::OnCloseQuery));

    // ----- up-down (its OnClick names the arrow)
    d.push_back(IntProp<TUpDown>("Min", &TUpDown::SetMin));
    d.push_back(IntProp<TUpDown>("Max", &TUpDown::SetMax));
    d.push_back(Prop<TUpDown>("Position", [](Loader& x, TUpDown& o, const PropertyLine& p) {
      int v = Int(x, p);
      x.Later([&o, v] { o.SetPosition(v); });
    }));
    d.push_back(IntProp<TUpDown>("Increment", &TUpDown::SetIncrement));
    d.push_back(BoolProp<TUpDown>("Wrap", &TUpDown::SetWrap));
    d.push_back(EnumProp<TUpDown>("Orientation", &TUpDown::SetOrientation,
                                  {{"udHorizontal", udHorizontal}, {"udVertical", udVertical}}));
    d.push_back(Prop<TUpDown>("Associate", RefSetter<TWinControl>(&TUpDown::SetAssociate, "a control")));
    d.push_back(EventProp("OnClick", &TUpDown::OnClick));

    // ----- progress bar
    d.push_back(IntProp<TProgressBar>("Min", &TProgressBar::SetMin));
    d.push_back(IntProp<TProgressBar>("Max", &TProgressBar::SetMax));
    d.push_back(Prop<TProgressBar>("Position", [](Loader& x, TProgressBar& o, const PropertyLine& p) {
      int v = Int(x, p);
      x.Later([&o, v] { o.SetPosition(v); });
    }));
    d.push_back(IntProp<TProgressBar>("Step", &TProgressBar::SetStep));
    d.push_back(BoolProp<TProgressBar>("Smooth", &TProgressBar::SetSmooth));
    d.push_back(EnumProp<TProgressBar>("Orientation", &TProgressBar::SetOrientation,
                                       {{"pbHorizontal", pbHorizontal}, {"pbVertical", pbVertical}}));

    // ----- labels, static texts
    d.push_back(BoolProp<TLabel>("AutoSize", &TLabel::SetAutoSize));
    d.push_back(EnumProp<TLabel>("Alignment", &TLabel::SetAlignment, kAlignments));
    d.push_back(EnumProp<TLabel>("Layout", &TLabel::SetLayout,
                                 {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}));
    d.push_back(BoolProp<TLabel>("WordWrap", &TLabel::SetWordWrap));
    d.push_back(BoolProp<TLabel>("Transparent", &TLabel::SetTransparent));
    d.push_back(EnumProp<TStaticText>("Alignment", &TStaticText::SetAlignment, kAlignments));
    d.push_back(BoolProp<TStaticText>("AutoSize", &TStaticText::SetAutoSize));
    d.push_back(EnumProp<TStaticText>("BorderStyle", &TStaticText::SetBorderStyle, kBorderStyles));

    // ----- edits and memos
    d.push_back(StringsProp<TMemo>("Lines", &TMemo::Lines));
    d.push_back(EnumProp<TMemo>("ScrollBars", &TMemo::SetScrollBars, kScrollStyles));
    d.push_back(BoolProp<TMemo>("WordWrap", &TMemo::SetWordWrap));
    d.push_back(BoolProp<TMemo>("WantReturns", &TMemo::SetWantReturns));
    d.push_back(BoolProp<TCustomEdit>("ReadOnly", &TCustomEdit::SetReadOnly));
    d.push_back(IntProp<TCustomEdit>("MaxLength", &TCustomEdit::SetMaxLength));
    d.push_back(EnumProp<TCustomEdit>("BorderStyle", &TCustomEdit::SetBorderStyle, kBorderStyles));
    d.push_back(EventProp("OnChange", &TCustomEdit::OnChange));

    // ----- buttons
    d.push_back(Prop<TBitBtn>("Glyph", [](Loader& x, TBitBtn& o, const PropertyLine& p) { LoadPicture(x, p, o.Glyph()); }));
    d.push_back(Prop<TButton>("ModalResult", [](Loader& x, TButton& o, const PropertyLine& p) {
      o.SetModalResult(ModalResultValue(x, p));
    }));
    d.push_back(BoolProp<TButton>("Default", &TButton::SetDefault));
    d.push_back(BoolProp<TButton>("Cancel", &TButton::SetCancel));
    d.push_back(Prop<TSpeedButton>("Glyph", [](Loader& x, TSpeedButton& o, const PropertyLine& p) {
      LoadPicture(x, p, o.Glyph());
    }));
    d.push_back(BoolProp<TSpeedButton>("Flat", &TSpeedButton::SetFlat));
    d.push_back(IntProp<TSpeedButton>("GroupIndex", &TSpeedButton::SetGroupIndex));
    d.push_back(BoolProp<TSpeedButton>("AllowAllUp", &TSpeedButton::SetAllowAllUp));
    d.push_back(Prop<TSpeedButton>("Down", [](Loader& x, TSpeedButton& o, const PropertyLine& p) {
      bool v = Bool(x, p);
      x.Later([&o, v] { o.SetDown(v); });
    }));

    // ----- check boxes, radio buttons
    d.push_back(BoolProp<TCheckBox>("Checked", &TCheckBox::SetChecked));
    d.push_back(EnumProp<TCheckBox>("Alignment", &TCheckBox::SetAlignment, kAlignments));
    d.push_back(BoolProp<TRadioButton>("Checked", &TRadioButton::SetChecked));
    d.push_back(EnumProp<TRadioButton>("Alignment", &TRadioButton::SetAlignment, kAlignments));

    // ----- lists
    d.push_back(StringsProp<TComboBox>("Items", &TComboBox::Items));
    d.push_back(Prop<TComboBox>("ItemIndex", [](Loader& x, TComboBox& o, const PropertyLine& p) {
      int v = Int(x, p);
      x.Later([&o, v] { o.SetItemIndex(v); });
    }));
    d.push_back(EnumProp<TComboBox>("Style", &TComboBox::SetStyle,
                                    {{"csDropDown", csDropDown}, {"csSimple", csSimple}, {"csDropDownList", csDropDownList}}));
    d.push_back(IntProp<TComboBox>("DropDownCount", &TComboBox::SetDropDownCount));
    d.push_back(IntProp<TComboBox>("MaxLength", &TComboBox::SetMaxLength));
    d.push_back(EventProp("OnChange", &TComboBox::OnChange));
    d.push_back(EventProp("OnSelect", &TComboBox::OnSelect));
    d.push_back(EventProp("OnDropDown", &TComboBox::OnDropDown));
    d.push_back(StringsProp<TListBox>("Items", &TListBox::Items));
    d.push_back(Prop<TListBox>("ItemIndex", [](Loader& x, TListBox& o, const PropertyLine& p) {
      int v = Int(x, p);
      x.Later([&o, v] { o.SetItemIndex(v); });
    }));
    d.push_back(EnumProp<TListBox>("BorderStyle", &TListBox::SetBorderStyle, kBorderStyles));
    d.push_back(StringsProp<TRadioGroup>("Items", &TRadioGroup::Items));
    d.push_back(Prop<TRadioGroup>("ItemIndex", [](Loader& x, TRadioGroup& o, const PropertyLine& p) {
      int v = Int(x, p);
      x.Later([&o, v] { o.SetItemIndex(v); });
    }));
    d.push_back(IntProp<TRadioGroup>("Columns", &TRadioGroup::SetColumns));

    // ----- containers
    d.push_back(EnumProp<TPanel>("BevelOuter", &TPanel::SetBevelOuter, kPanelBevels));
    d.push_back(EnumProp<TPanel>("BevelInner", &TPanel::SetBevelInner, kPanelBevels));
    d.push_back(IntProp<TPanel>("BevelWidth", &TPanel::SetBevelWidth));
    d.push_back(IntProp<TPanel>("BorderWidth", &TPanel::SetBorderWidth));
    d.push_back(EnumProp<TPanel>("BorderStyle", &TPanel::SetBorderStyle, kBorderStyles));
    d.push_back(EnumProp<TPanel>("Alignment", &TPanel::SetAlignment, kAlignments));
    d.push_back(Prop<TPageControl>("ActivePage", RefSetter<TTabSheet>(&TPageControl::SetActivePage, "a tab sheet of it")));
    d.push_back(EventProp("OnChange", &TPageControl::OnChange));
    d.push_back(EventProp("OnChanging", &TPageControl::OnChanging));
    d.push_back(BoolProp<TTabSheet>("TabVisible", &TTabSheet::SetTabVisible));

    // ----- pictures and shapes
    d.push_back(Prop<TImage>("Picture", [](Loader& x, TImage& o, const PropertyLine& p) { LoadPicture(x, p, o.Picture()); }));
    d.push_back(BoolProp<TImage>("AutoSize", &TImage::SetAutoSize));
    d.push_back(BoolProp<TImage>("Stretch", &TImage::SetStretch));
    d.push_back(BoolProp<TImage>("Proportional", &TImage::SetProportional));
    d.push_back(BoolProp<TImage>("Center", &TImage::SetCenter));
    d.push_back(BoolProp<TImage>("Transparent", &TImage::SetTransparent));
    d.push_back(EnumProp<TShape>("Shape", &TShape::SetShape,
                                 {{"stRectangle", stRectangle}, {"stSquare", stSquare}, {"stRoundRect", stRoundRect},
                                  {"stRoundSquare", stRoundSquare}, {"stEllipse", stEllipse}, {"stCircle", stCircle}}));
    d.push_back(Prop<TShape>("Brush.Color", [](Loader& x, TShape& o, const PropertyLine& p) { o.Brush().SetColor(Color(x, p)); }));
    d.push_back(Prop<TShape>("Brush.Style", [](Loader& x, TShape& o, const PropertyLine& p) {
      o.Brush().SetStyle(Enum<TBrushStyle>(x, p, {{"bsSolid", TBrushStyle::bsSolid}, {"bsClear", TBrushStyle::bsClear}}));
    }));
    d.push_back(Prop<TShape>("Pen.Color", [](Loader& x, TShape& o, const PropertyLine& p) { o.Pen().SetColor(Color(x, p)); }));
    d.push_back(Prop<TShape>("Pen.Style", [](Loader& x, TShape& o, const PropertyLine& p) {
      o.Pen().SetStyle(Enum<TPenStyle>(x, p, {{"psSolid", psSolid}, {"psDash", psDash}, {"psDot", psDot},
                                              {"psDashDot", psDashDot}, {"psDashDotDot", psDashDotDot}, {"psClear", psClear}}));
    }));
    d.push_back(Prop<TShape>("Pen.Width", [](Loader& x, TShape& o, const PropertyLine& p) { o.Pen().SetWidth(Int(x, p)); }));
    d.push_back(Prop<TShape>("Pen.Mode", [](Loader& x, TShape& o, const PropertyLine& p) {
      o.Pen().SetMode(Enum<TPenMode>(x, p, {{"pmCopy", pmCopy}, {"pmMask", pmMask}}));
    }));
    d.push_back(EnumProp<TBevel>("Shape", &TBevel::SetShape,
                                 {{"bsBox", TBevelShape::bsBox}, {"bsFrame", TBevelShape::bsFrame},
                                  {"bsTopLine", TBevelShape::bsTopLine}, {"bsBottomLine", TBevelShape::bsBottomLine},
                                  {"bsLeftLine", TBevelShape::bsLeftLine}, {"bsRightLine", TBevelShape::bsRightLine},
                                  {"bsSpacer", TBevelShape::bsSpacer}}));
    d.push_back(EnumProp<TBevel>("Style", &TBevel::SetStyle,
                                 {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}}));

    // ----- grids
    d.push_back(IntProp<TStringGrid>("ColCount", &TStringGrid::SetColCount));
    d.push_back(IntProp<TStringGrid>("RowCount", &TStringGrid::SetRowCount));
    d.push_back(IntProp<TStringGrid>("FixedCols", &TStringGrid::SetFixedCols));
    d.push_back(IntProp<TStringGrid>("FixedRows", &TStringGrid::SetFixedRows));
    d.push_back(IntProp<TStringGrid>("DefaultColWidth", &TStringGrid::SetDefaultColWidth));
    d.push_back(IntProp<TStringGrid>("DefaultRowHeight", &TStringGrid::SetDefaultRowHeight));
    d.push_back(IntProp<TStringGrid>("GridLineWidth", &TStringGrid::SetGridLineWidth));
    d.push_back(Prop<TStringGrid>("ColWidths", [](Loader& x, TStringGrid& o, const PropertyLine& p) {
      std::vector<int> widths = Ints(x, p);
      if (static_cast<int>(widths.size()) > o.ColCount()) x.Fail(p.line, "more column widths than columns");
      for (std::size_t i = 0; i < widths.size(); ++i) o.SetColWidths(static_cast<int>(i), widths[i]);
    }));
    d.push_back(Prop<TStringGrid>("RowHeights", [](Loader& x, TStringGrid& o, const PropertyLine& p) {
      std::vector<int> heights = Ints(x, p);
      if (static_cast<int>(heights.size()) > o.RowCount()) x.Fail(p.line, "more row heights than rows");
      for (std::size_t i = 0; i < heights.size(); ++i) o.SetRowHeights(static_cast<int>(i), heights[i]);
    }));
    d.push_back(Prop<TStringGrid>("Options", [](Loader& x, TStringGrid& o, const PropertyLine& p) {
      o.SetOptions(Set<TGridOption>(x, p,
                                    {{"goFixedVertLine", goFixedVertLine}, {"goFixedHorzLine", goFixedHorzLine},
                                     {"goVertLine", goVertLine}, {"goHorzLine", goHorzLine},
                                     {"goRangeSelect", goRangeSelect}, {"goDrawFocusSelected", goDrawFocusSelected},
                                     {"goRowSizing", goRowSizing}, {"goColSizing", goColSizing},
                                     {"goRowMoving", goRowMoving}, {"goColMoving", goColMoving},
                                     {"goEditing", goEditing}, {"goTabs", goTabs}, {"goRowSelect", goRowSelect},
                                     {"goAlwaysShowEditor", goAlwaysShowEditor}, {"goThumbTracking", goThumbTracking}}));
    }));
    d.push_back(ColorProp<TStringGrid>("FixedColor", &TStringGrid::SetFixedColor));
    d.push_back(EnumProp<TStringGrid>("ScrollBars", &TStringGrid::SetScrollBars, kScrollStyles));
    d.push_back(EnumProp<TStringGrid>("BorderStyle", &TStringGrid::SetBorderStyle, kBorderStyles));
    d.push_back(Prop<TStringGrid>("Cells", [](Loader& x, TStringGrid& o, const PropertyLine& p) {
      if (p.values.size() != 3 || p.values[0].kind != Token::Integer || p.values[1].kind != Token::Integer ||
          p.values[2].kind != Token::String)
        x.Fail(p.line, "Cells takes a column, a row and a text: Cells = 0, 1, \"text\"");
      int col = static_cast<int>(IntValue(x, p, p.values[0])), row = static_cast<int>(IntValue(x, p, p.values[1]));
      if (col < 0 || row < 0) x.Fail(p.line, "a cell has no negative column or row");
      o.SetCells(col, row, p.values[2].text);
    }));
    d.push_back(EventProp("OnSelectCell", &TStringGrid::OnSelectCell));
    d.push_back(EventProp("OnSetEditText", &TStringGrid::OnSetEditText));

    // ----- tool bars, status bars, image lists
    d.push_back(IntProp<TToolBar>("ButtonWidth", &TToolBar::SetButtonWidth));
    d.push_back(IntProp<TToolBar>("ButtonHeight", &TToolBar::SetButtonHeight));
    d.push_back(BoolProp<TToolBar>("ShowCaptions", &TToolBar::SetShowCaptions));
    d.push_back(BoolProp<TToolBar>("Flat", &TToolBar::SetFlat));
    d.push_back(Prop<TToolBar>("Images", RefSetter<TImageList>(&TToolBar::SetImages, "an image list")));
    d.push_back(Prop<TComboBoxEx>("Images", RefSetter<TImageList>(&TComboBoxEx::SetImages, "an image list")));
    d.push_back(IntProp<TToolButton>("ImageIndex", &TToolButton::SetImageIndex));
    d.push_back(EnumProp<TToolButton>("Style", &TToolButton::SetStyle,
                                      {{"tbsButton", tbsButton}, {"tbsCheck", tbsCheck}, {"tbsDropDown", tbsDropDown},
                                       {"tbsSeparator", tbsSeparator}, {"tbsDivider", tbsDivider}}));
    d.push_back(BoolProp<TToolButton>("Down", &TToolButton::SetDown));
    d.push_back(Prop<TStatusBar>(
        "Panels",
        [](Loader& x, TStatusBar& o, const PropertyLine& p) {
          if (!p.append) o.ClearPanels();
          if (p.values.empty()) return;
          if (p.values.size() > 2 || p.values[0].kind != Token::Integer ||
              (p.values.size() == 2 && p.values[1].kind != Token::String))
            x.Fail(p.line, "Panels takes a width and, if wanted, a text: Panels += 100, \"text\"");
          o.AddPanel(static_cast<int>(IntValue(x, p, p.values[0])), p.values.size() == 2 ? p.values[1].text : std::string());
        },
        true));
    d.push_back(BoolProp<TStatusBar>("SimplePanel", &TStatusBar::SetSimplePanel));
    d.push_back(StrProp<TStatusBar>("SimpleText", &TStatusBar::SetSimpleText));
    d.push_back(Prop<TImageList>("Width", [](Loader& x, TImageList& o, const PropertyLine& p) { o.SetWidth(Int(x, p)); }));
    d.push_back(Prop<TImageList>("Height", [](Loader& x, TImageList& o, const PropertyLine& p) { o.SetHeight(Int(x, p)); }));
    d.push_back(Prop<TImageList>(
        "Pictures",
        [](Loader& x, TImageList& o, const PropertyLine& p) {
          if (!p.append) o.Clear();
          for (const std::string& name : Strs(x, p)) o.Add(FindPicture(name).value_or(PictureFolder() / name));
        },
        true));

    // ----- menus
    d.push_back(StrProp<TMenuItem>("Caption", &TMenuItem::SetCaption));
    d.push_back(StrProp<TMenuItem>("Hint", &TMenuItem::SetHint));
    d.push_back(BoolProp<TMenuItem>("Enabled", &TMenuItem::SetEnabled));
    d.push_back(BoolProp<TMenuItem>("Visible", &TMenuItem::SetVisible));
    d.push_back(BoolProp<TMenuItem>("Checked", &TMenuItem::SetChecked));
    d.push_back(BoolProp<TMenuItem>("RadioItem", &TMenuItem::SetRadioItem));
    d.push_back(IntProp<TMenuItem>("GroupIndex", &TMenuItem::SetGroupIndex));
    d.push_back(StrProp<TMenuItem>("ShortCut", &TMenuItem::SetShortCut));
    d.push_back(EventProp("OnClick", &TMenuItem::OnClick));

    // ----- timers and dialogs
    d.push_back(BoolProp<TTimer>("Enabled", &TTimer::SetEnabled));
    d.push_back(IntProp<TTimer>("Interval", &TTimer::SetInterval));
    d.push_back(EventProp("OnTimer", &TTimer::OnTimer));
    d.push_back(StrProp<TOpenDialog>("Title", &TOpenDialog::SetTitle));
    d.push_back(StrProp<TOpenDialog>("Filter", &TOpenDialog::SetFilter));
    d.push_back(IntProp<TOpenDialog>("FilterIndex", &TOpenDialog::SetFilterIndex));
    d.push_back(StrProp<TOpenDialog>("InitialDir", &TOpenDialog::SetInitialDir));
    d.push_back(StrProp<TOpenDialog>("FileName", &TOpenDialog::SetFileName));
    d.push_back(StrProp<TOpenDialog>("DefaultExt", &TOpenDialog::SetDefaultExt));
    d.push_back(Prop<TOpenDialog>("Options", [](Loader& x, TOpenDialog& o, const PropertyLine& p) {
      o.SetOptions(Set<TOpenOption>(x, p,
                                    {{"ofReadOnly", ofReadOnly}, {"ofOverwritePrompt", ofOverwritePrompt},
                                     {"ofHideReadOnly", ofHideReadOnly}, {"ofNoChangeDir", ofNoChangeDir},
                                     {"ofPathMustExist", ofPathMustExist}, {"ofFileMustExist", ofFileMustExist},
                                     {"ofEnableSizing", ofEnableSizing}}));
    }));

    // ----- every control
    d.push_back(IntProp<TWinControl>("TabOrder", &TWinControl::SetTabOrder));
    d.push_back(BoolProp<TWinControl>("TabStop", &TWinControl::SetTabStop));
    d.push_back(EventProp("OnEnter", &TWinControl::OnEnter));
    d.push_back(EventProp("OnExit", &TWinControl::OnExit));
    d.push_back(EventProp("OnKeyDown", &TWinControl::OnKeyDown));
    d.push_back(EventProp("OnKeyUp", &TWinControl::OnKeyUp));
    d.push_back(EventProp("OnKeyPress", &TWinControl::OnKeyPress));
    d.push_back(IntProp<TControl>("Left", &TControl::SetLeft));
    d.push_back(IntProp<TControl>("Top", &TControl::SetTop));
    d.push_back(IntProp<TControl>("Width", &TControl::SetWidth));
    d.push_back(IntProp<TControl>("Height", &TControl::SetHeight));
    d.push_back(Prop<TControl>("Bounds", [](Loader& x, TControl& o, const PropertyLine& p) {
      std::vector<int> b = Ints(x, p, 4);
      o.SetBounds(b[0], b[1], b[2], b[3]);
    }));
    d.push_back(StrProp<TControl>("Caption", &TControl::SetCaption));
    d.push_back(StrProp<TControl>("Text", &TControl::SetText));
    d.push_back(StrProp<TControl>("Hint", &TControl::SetHint));
    d.push_back(BoolProp<TControl>("ShowHint", &TControl::SetShowHint));
    d.push_back(BoolProp<TControl>("Enabled", &TControl::SetEnabled));
    d.push_back(Prop<TControl>("Visible", [](Loader& x, TControl& o, const PropertyLine& p) {
      if (dynamic_cast<TForm*>(&o)) x.Fail(p.line, "a form is shown by the code that uses it, not by its resource");
      o.SetVisible(Bool(x, p));
    }));
    d.push_back(ColorProp<TControl>("Color", &TControl::SetColor));
    d.push_back(BoolProp<TControl>("ParentColor", &TControl::SetParentColor));
    d.push_back(BoolProp<TControl>("ParentFont", &TControl::SetParentFont));
    d.push_back(Prop<TControl>("Font.Name", [](Loader& x, TControl& o, const PropertyLine& p) { o.Font().SetName(Str(x, p)); }));
    d.push_back(Prop<TControl>("Font.Size", [](Loader& x, TControl& o, const PropertyLine& p) { o.Font().SetSize(Int(x, p)); }));
    d.push_back(Prop<TControl>("Font.Color", [](Loader& x, TControl& o, const PropertyLine& p) { o.Font().SetColor(Color(x, p)); }));
    d.push_back(Prop<TControl>("Font.Style", [](Loader& x, TControl& o, const PropertyLine& p) {
      o.Font().SetStyle(Set<TFontStyle>(
          x, p, {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
    }));
    d.push_back(Prop<TControl>("Cursor", [](Loader& x, TControl& o, const PropertyLine& p) { o.SetCursor(CursorValue(x, p)); }));
    d.push_back(EnumProp<TControl>("Align", &TControl::SetAlign,
                                   {{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom}, {"alLeft", alLeft},
                                    {"alRight", alRight}, {"alClient", alClient}}));
    d.push_back(EventProp("OnClick", &TControl::OnClick));
    d.push_back(EventProp("OnDblClick", &TControl::OnDblClick));
    d.push_back(EventProp("OnResize", &TControl::OnResize));
    d.push_back(EventProp("OnMouseDown", &TControl::OnMouseDown));
    d.push_back(EventProp("OnMouseUp", &TControl::OnMouseUp));
    d.push_back(EventProp("OnMouseMove", &TControl::OnMouseMove));

    // ----- every component
    d.push_back(IntProp<TComponent>("Tag", &TComponent::SetTag));
    return d;
  }();
  return defs;
}

// The definitions of each property name, in the order of Properties() (the first that accepts a
// component applies): a line finds its property without a pass over the whole table.
const std::vector<const PropertyDef*>& PropertiesNamed(std::string_view name) {
  static const std::unordered_map<std::string_view, std::vector<const PropertyDef*>> index = [] {
    std::unordered_map<std::string_view, std::vector<const PropertyDef*>> byName;
    for (const PropertyDef& def : Properties()) byName[def.name].push_back(&def);
    return byName;
  }();
  static const std::vector<const PropertyDef*> none;
  const auto found = index.find(name);
  return found == index.end() ? none : found->second;
}

}  // namespace

TComponent* TFormResourceLoader::Resolve(const std::string& name) const {
  if (!form_.Name().empty() && SameText(form_.Name(), name)) return &form_;
  return form_.FindComponent(name);
}

void TFormResourceLoader::ApplyParent(const PropertyLine& p, TComponent& component) {
  const std::string name = RefName(*this, p);
  if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
    TComponent* target = name.empty() ? nullptr : Resolve(name);
    if (!target) Fail(p.line, "a menu item needs Parent = <a main menu or a menu item>");
    if (auto* menu = dynamic_cast<TMenu*>(target)) menu->Items()->Add(item);
    else if (auto* parentItem = dynamic_cast<TMenuItem*>(target)) parentItem->Add(item);
    else Fail(p.line, "the parent of a menu item must be a main menu or a menu item; '" + name + "' is a " + target->ClassName());
    return;
  }
  auto* control = dynamic_cast<TControl*>(&component);
  if (!control) Fail(p.line, "a " + component.ClassName() + " has no parent");
  if (name.empty()) Fail(p.line, "Parent takes the name of a container");
  TComponent* target = Resolve(name);
  if (!target) Fail(p.line, "no component named '" + name + "' for Parent");
  auto* container = dynamic_cast<TWinControl*>(target);
  if (!container) Fail(p.line, "'" + name + "' (a " + target->ClassName() + ") cannot hold controls");
  try {
    control->SetParent(container);
  } catch (const Exception& e) {
    Fail(p.line, e.Message());
  }
}

void TFormResourceLoader::ApplyProperty(const PropertyLine& p, TComponent& component) {
  for (const PropertyDef* found : PropertiesNamed(p.key)) {
    const PropertyDef& def = *found;
    const auto [test, first] = classTests_.try_emplace(ClassTest{&def, &typeid(component)}, false);
    if (first) test->second = def.accepts(component);
    if (!test->second) continue;
    if (p.append && !def.appendable) Fail(p.line, p.key + " takes '=', not '+='");
    try {
      def.apply(*this, component, p);
    } catch (const EFormResourceError&) {
      throw;
    } catch (const Exception& e) {
      Fail(p.line, p.key + ": " + e.Message());
    }
    return;
  }
  Fail(p.line, "a " + component.ClassName() + " has no property " + p.key);
}

void TFormResourceLoader::ApplyBlock(const Block& block, TComponent& component) {
  later_.clear();
  const PropertyLine* parent = nullptr;
  for (const PropertyLine& p : block.properties)
    if (p.key == "Parent") {
      if (parent) Fail(p.line, "Parent is given twice");
      parent = &p;
    }
  if (parent) {
    if (block.kind == Block::Form) Fail(parent->line, "a form has no parent");
    ApplyParent(*parent, component);
  } else if (block.kind == Block::Object) {
    if (dynamic_cast<TMenuItem*>(&component))
      Fail(block.line, "a menu item needs Parent = <a main menu or a menu item>");
    if (dynamic_cast<TTabSheet*>(&component)) Fail(block.line, "a tab sheet needs Parent = <a page control>");
    if (dynamic_cast<TToolButton*>(&component)) Fail(block.line, "a tool button needs Parent = <a tool bar>");
    if (auto* control = dynamic_cast<TControl*>(&component)) control->SetParent(&form_);
  }
  for (const PropertyLine& p : block.properties) {
    if (&p == parent) continue;
    if (p.key == "Name" && block.kind != Block::Form)
      Fail(p.line, "the name of a component is given on its 'object' line");
    ApplyProperty(p, component);
  }
  std::vector<std::function<void()>> later = std::move(later_);
  later_.clear();
  for (auto& apply : later) apply();
}

void TFormResourceLoader::Apply(const std::filesystem::path& path, const std::string& expectedClass) {
  const std::shared_ptr<const Resource> parsed = ParsedResource(path);
  const Resource& r = *parsed;
  if (!expectedClass.empty() && !SameText(r.formClass, expectedClass))
    throw EFormResourceError(r.file, r.headerLine,
                             "the resource describes form " + r.formClass + ", not " + expectedClass);
  chain_.push_back(path);
  if (!r.baseClass.empty()) {
    std::optional<std::filesystem::path> base = SameText(r.baseClass, r.formClass)
                                                    ? FindShadowedFormResource(r.baseClass, path)
                                                    : FindFormResource(r.baseClass);
    if (!base)
      throw EFormResourceError(r.file, r.headerLine,
                               "the base form resource " + r.baseClass + ".form is not in the form folders");
    for (const auto& seen : chain_)
      if (std::filesystem::equivalent(seen, *base))
        throw EFormResourceError(r.file, r.headerLine,
                                 "form resources inherit from each other in a circle (through " + r.baseClass + ")");
    Apply(*base, r.baseClass);
  }
  file_ = r.file;

  static_cast<TComponent&>(form_).SetClassName(r.formClass);
  std::string defaultName = r.formClass.size() > 1 && r.formClass[0] == 'T' ? r.formClass.substr(1) : r.formClass;
  try {
    form_.SetName(defaultName);
  } catch (const Exception& e) {
    Fail(r.headerLine, e.Message());
  }
  for (const Block& block : r.blocks) {
    switch (block.kind) {
      case Block::Form: ApplyBlock(block, form_); break;
      case Block::Object: {
        auto factory = Factories().find(block.className);
        if (factory == Factories().end()) Fail(block.line, "unknown class '" + block.className + "'");
        if (Resolve(block.name))
          Fail(block.line, "a component named '" + block.name + "' exists already (use 'inherited " + block.name +
                               "' to change an inherited one)");
        TComponent* component = factory->second(&form_);
        Touch(*component);
        try {
          component->SetName(block.name);
        } catch (const Exception& e) {
          Fail(block.line, e.Message());
        }
        ApplyBlock(block, *component);
        break;
      }
      case Block::Inherited: {
        TComponent* component = form_.FindComponent(block.name);
        if (!component) Fail(block.line, "no inherited component named '" + block.name + "'");
        if (!block.className.empty() && block.className != component->ClassName())
          Fail(block.line, "'" + block.name + "' is a " + component->ClassName() + ", not a " + block.className);
        ApplyBlock(block, *component);
        break;
      }
    }
  }
  chain_.pop_back();
}

void TFormResourceLoader::Run(const std::filesystem::path& file, const std::string& expectedClass) {
  Touch(form_);
  try {
    Apply(file, expectedClass);
    for (Deferred& d : deferred_) {
      file_ = d.file;
      d.apply();
    }
  } catch (...) {
    for (TComponent* c : touched_) c->SetLoading(false);
    throw;
  }
  for (TComponent* c : touched_) c->SetLoading(false);
  for (TComponent* c : touched_) c->Loaded();
  form_.NotifyObservers([this](TFormObserver& o) { o.FormLoaded(form_); });
}

void LoadFormResource(TForm& form, const std::string& formClass, const THandlerTable& handlers) {
  std::optional<std::filesystem::path> file = FindFormResource(formClass);
  if (!file) {
    std::string folders;
    for (const auto& f : FormResourceFolders()) folders += (folders.empty() ? "" : ", ") + f.string();
    throw EFormResourceError(formClass + ".form", 0, "no form resource for " + formClass + " in " + folders);
  }
  TFormResourceLoader(form, handlers).Run(*file, formClass);
}

void LoadFormResourceFile(TForm& form, const std::filesystem::path& file, const THandlerTable& handlers) {
  TFormResourceLoader(form, handlers).Run(file, std::string());
}

}  // namespace pelvarn::vcl
