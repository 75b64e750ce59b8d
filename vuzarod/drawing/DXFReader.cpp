#include "vuzarod/drawing/DXFReader.h"

#include "vuzarod/drawing/Blocks.h"
#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFHelper.h"
#include "vuzarod/drawing/DXFText.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"
#include "platform/sys/FileRead.h"
#include "platform/text/AsciiCase.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace pelvarn {

namespace {

constexpr const char* kCannotOpen =
    "O arquivo n\xC3\xA3o pode ser aberto. Verifique se o mesmo n\xC3\xA3o est\xC3\xA1 sendo bloqueado por outro programa.";

// The record types the reader acts on.
enum class Rec { Other, EndSec, EndBlk, Block, Layer, Ltype, Line, Circle, Arc, Ellipse, Trace, Solid, LwPolyline, Text,
                 MText, AttDef, Attrib, Insert, Dimension, Polyline, Vertex, SeqEnd };

struct RecordName {
  std::string_view name;
  Rec kind;
};

constexpr RecordName kRecordNames[] = {
    {"LINE", Rec::Line},           {"LWPOLYLINE", Rec::LwPolyline}, {"TEXT", Rec::Text},       {"MTEXT", Rec::MText},
    {"ARC", Rec::Arc},             {"CIRCLE", Rec::Circle},         {"INSERT", Rec::Insert},   {"VERTEX", Rec::Vertex},
    {"ENDSEC", Rec::EndSec},       {"ENDBLK", Rec::EndBlk},         {"BLOCK", Rec::Block},     {"LAYER", Rec::Layer},
    {"LTYPE", Rec::Ltype},         {"ELLIPSE", Rec::Ellipse},       {"TRACE", Rec::Trace},     {"SOLID", Rec::Solid},
    {"ATTDEF", Rec::AttDef},       {"ATTRIB", Rec::Attrib},         {"DIMENSION", Rec::Dimension},
    {"POLYLINE", Rec::Polyline},   {"SEQEND", Rec::SeqEnd},
};

Rec RecordKind(std::string_view type) {
  for (const RecordName& r : kRecordNames) {
    if (type == r.name) return r.kind;
  }
  return Rec::Other;
}

// Values a record starts with besides code 6 "BYLAYER" and code 62 256.
struct RecordDefault {
  Rec type;
  int code;
  const char* value;
};

constexpr RecordDefault kRecordDefaults[] = {  // each type's values together
    {Rec::LwPolyline, 70, "0"}, {Rec::LwPolyline, 40, "0"}, {Rec::LwPolyline, 41, "0"}, {Rec::LwPolyline, 42, "0"},
    {Rec::LwPolyline, 43, "0"}, {Rec::Text, 7, "STANDARD"},  {Rec::Text, 41, "1"},       {Rec::Text, 50, "0"},
    {Rec::Text, 51, "0"},       {Rec::Text, 71, "0"},        {Rec::Text, 72, "0"},       {Rec::Text, 73, "0"},
    {Rec::MText, 7, "STANDARD"}, {Rec::MText, 50, "0"},      {Rec::Insert, 41, "1"},     {Rec::Insert, 42, "1"},
    {Rec::Insert, 43, "1"},     {Rec::Insert, 44, "0"},      {Rec::Insert, 45, "0"},     {Rec::Insert, 50, "0"},
    {Rec::Insert, 66, "0"},     {Rec::Insert, 70, "1"},      {Rec::Insert, 71, "1"},     {Rec::AttDef, 7, "STANDARD"},
    {Rec::AttDef, 41, "1"},     {Rec::AttDef, 50, "0"},      {Rec::AttDef, 51, "0"},     {Rec::AttDef, 71, "0"},
    {Rec::AttDef, 72, "0"},     {Rec::AttDef, 73, "0"},      {Rec::AttDef, 74, "0"},     {Rec::Vertex, 40, "0"},
    {Rec::Vertex, 41, "0"},     {Rec::Vertex, 42, "0"},      {Rec::Polyline, 70, "4"},   {Rec::Polyline, 75, "5"},
};

constexpr std::size_t kRecordKinds = static_cast<std::size_t>(Rec::SeqEnd) + 1;

// Where each type's values lie in kRecordDefaults.
struct DefaultsOfAType {
  std::size_t first = 0;
  std::size_t count = 0;
};

constexpr std::array<DefaultsOfAType, kRecordKinds> kDefaultsOfType = [] {
  std::array<DefaultsOfAType, kRecordKinds> ranges{};
  for (std::size_t i = 0; i < std::size(kRecordDefaults); ++i) {
    DefaultsOfAType& range = ranges[static_cast<std::size_t>(kRecordDefaults[i].type)];
    if (range.count == 0) range.first = i;
    ++range.count;
  }
  return ranges;
}();

constexpr bool DefaultsListedTogether() {
  for (std::size_t i = 0; i < std::size(kRecordDefaults); ++i) {
    const DefaultsOfAType& range = kDefaultsOfType[static_cast<std::size_t>(kRecordDefaults[i].type)];
    if (i < range.first || i >= range.first + range.count) return false;
  }
  return true;
}
static_assert(DefaultsListedTogether(), "kRecordDefaults lists each type's values together");

std::string Trim(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return std::string(text.substr(first, last - first));
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The largest magnitude of a coordinate or length the drawing takes. Its extents, zooms and
// scales multiply and subtract coordinates, and the screen draws them in single precision
// (about 3.4e38): beyond this, a width or a transformed point becomes infinite and the drawing
// can no longer be saved or shown.
constexpr double kMaiorCoordenada = 1.0e30;

// The group codes of coordinates (10-39) and of lengths, radii, heights and factors (40-43).
bool GrupoDeCoordenada(long code) { return code >= 10 && code <= 43; }

// Whether a coordinate's text reads within the drawing's range. A plain decimal of at most 30
// digits before its point (leading zeros aside) is below 10^30 whatever its decimals, and is decided
// by its digits alone; a text with an exponent is read whole.
bool CoordenadaNoAlcance(std::string_view value) {
  constexpr int kDigitosDoAlcance = 30;  // kMaiorCoordenada = 10^30
  std::size_t i = 0;
  const std::size_t n = value.size();
  while (i < n && (value[i] == ' ' || value[i] == '\t')) ++i;
  if (i < n && (value[i] == '+' || value[i] == '-')) ++i;
  while (i < n && value[i] == '0') ++i;
  int digitos = 0;
  for (; i < n && value[i] >= '0' && value[i] <= '9'; ++i) ++digitos;
  if (i < n && value[i] == '.') {
    for (++i; i < n && value[i] >= '0' && value[i] <= '9'; ++i) {
    }
  }
  const bool expoente = i < n && (value[i] == 'e' || value[i] == 'E');
  if (digitos <= kDigitosDoAlcance && !expoente) return true;
  return std::fabs(ParseDxfReal(value)) <= kMaiorCoordenada;
}

// A group code line. Most are written in three columns ("  0", " 10", "330") and are read here
// without a loop; any other form through the general integer reading. -1 when it is no integer.
inline long GroupCode(std::string_view line) {
  if (line.size() == 3) {
    const auto digit = [&line](std::size_t i) {
      return static_cast<unsigned>(static_cast<unsigned char>(line[i])) - '0';
    };
    const unsigned hundreds = digit(0), tens = digit(1), units = digit(2);
    if (units <= 9) {
      if (line[0] == ' ' && line[1] == ' ') return units;
      if (line[0] == ' ' && tens <= 9) return 10 * tens + units;
      if (hundreds <= 9 && tens <= 9) return 100 * hundreds + 10 * tens + units;
    }
  }
  return ParseDxfInt(line, -1);
}

// Walks the lines of a file's text; a line ends at LF, a CR before it is dropped.
class LineCursor {
public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const char* start = text_.data() + pos_;
    const size_t end = LineEnd(pos_);
    size_t stop = end;
    if (stop > pos_ && text_[stop - 1] == '\r') --stop;
    line = std::string_view(start, stop - pos_);
    pos_ = end + 1;
    return true;
  }

private:
  // The position of the first LF at or after `from`, or the text's size when none follows. The
  // whole file is walked twice (once to check it, once to read it) and its lines are short: eight
  // bytes are tested at a time, a byte that equals LF made zero in the word and the lowest zero
  // byte found by the borrow it leaves (a higher byte may show a false zero, never a lower one).
  size_t LineEnd(size_t from) const {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    constexpr uint64_t kNewlines = kOnes * static_cast<unsigned char>('\n');
    size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
      for (; i + sizeof(uint64_t) <= text_.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text_.data() + i, sizeof word);
        const uint64_t zeroed = word ^ kNewlines;
        const uint64_t zeroBytes = (zeroed - kOnes) & ~zeroed & kHighBits;
        if (zeroBytes != 0) return i + static_cast<size_t>(std::countr_zero(zeroBytes)) / 8;
      }
    }
    while (i < text_.size() && text_[i] != '\n') ++i;
    return i;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// What the references of a file's blocks cost once expanded, summed over the block definitions
// (never by expanding them): every entity of a block counts one primitive and every reference one
// more than its block. The drawing shows at most CDXFHelper::kMaxDrawCalls of them in a paint and
// nests at most CDXFHelper::kMaxBlockDepth levels: a file beyond either, or whose blocks insert
// each other in a loop, would import what no paint can show (40 blocks each inserting the one
// before many times made 267.8 million draw calls of a 31 KB file).
class ExpansaoDosBlocos {
public:
  // Reads the block definitions of BLOCKS, and ENTITIES as one more (named as the import block
  // when the file is read as one, so that an entity inserting it is a loop), in the pass that
  // checks the coordinates: false when a coordinate of the blocks or the entities lies beyond the
  // drawing's range (the header may hold the 1e20 that marks empty extents, and is not read).
  bool Ler(std::string_view content, bool asBlock, const std::string& blockName) {
    const std::string nomeDasEntidades = asBlock ? blockName : std::string();
    LineCursor cursor(content);
    std::string_view codeLine, value;
    enum class Secao { Outra, Blocos, Entidades } secao = Secao::Outra;
    Bloco* atual = nullptr;
    bool nomeDoBloco = false;  // the record is a BLOCK whose name is still to come
    bool referencia = false;   // the record is an INSERT or DIMENSION whose block is still to come
    while (cursor.Next(codeLine) && cursor.Next(value)) {
      const long code = GroupCode(codeLine);
      if (code == 0) {
        nomeDoBloco = referencia = false;
        if (value == "SECTION") {
          std::string_view nameCode, section;
          secao = Secao::Outra;
          atual = nullptr;
          if (cursor.Next(nameCode) && cursor.Next(section)) {
            if (section == "BLOCKS") secao = Secao::Blocos;
            if (section == "ENTITIES") {
              secao = Secao::Entidades;
              atual = &blocos_.emplace_back();
              atual->nome = nomeDasEntidades;
              atual->entidadesDoArquivo = true;
            }
          }
        } else if (value == "ENDSEC") {
          secao = Secao::Outra;
          atual = nullptr;
        } else if (secao == Secao::Blocos && value == "BLOCK") {
          atual = &blocos_.emplace_back();
          nomeDoBloco = true;
        } else if (secao == Secao::Blocos && value == "ENDBLK") {
          atual = nullptr;
        } else if (atual != nullptr) {
          ++atual->entidades;
          referencia = value == "INSERT" || value == "DIMENSION";
        }
        continue;
      }
      if (secao != Secao::Outra && GrupoDeCoordenada(code) && !CoordenadaNoAlcance(value)) return false;
      if (code != 2 || atual == nullptr) continue;
      if (nomeDoBloco) {
        atual->nome.assign(value);
        nomeDoBloco = false;
      } else if (referencia) {
        atual->referencias.emplace_back(value);
        referencia = false;
      }
    }
    for (std::size_t i = 0; i < blocos_.size(); ++i) {
      if (!blocos_[i].nome.empty()) indice_.emplace(blocos_[i].nome, i);
    }
    return true;
  }

  // The refusal's message for the blocks read; empty when they can be drawn.
  std::string Recusa() {
    for (std::size_t i = 0; i < blocos_.size() && recusa_.empty(); ++i) Visitar(i, 0);
    return recusa_;
  }

private:
  static constexpr long kOrcamento = CDXFHelper::kMaxDrawCalls;
  static constexpr int kNiveis = CDXFHelper::kMaxBlockDepth;
  static constexpr const char* kPrefixo = "O arquivo DXF n\xC3\xA3o pode ser importado: ";

  enum class Estado { Novo, NoCaminho, Feito };
  struct Bloco {
    std::string nome;
    long entidades = 0;
    std::vector<std::string> referencias;
    Estado estado = Estado::Novo;
    long custo = 0;  // at most kOrcamento + 1
    int niveis = 0;  // the block levels it draws, itself included
    bool entidadesDoArquivo = false;  // the ENTITIES section
  };

  static long Somar(long a, long b) { return std::min(a + b, kOrcamento + 1); }

  void RecusarNiveis() {
    recusa_ = std::string(kPrefixo) + "seus blocos aninham-se em mais de " + std::to_string(kNiveis) +
              " n\xC3\xADveis, mais do que o desenho mostra.";
  }

  // Sums the block's cost and nesting over the blocks it references, each block once; a block met
  // again on the path is a loop.
  void Visitar(std::size_t i, int nivel) {
    Bloco& b = blocos_[i];
    if (b.estado == Estado::Feito) return;
    if (b.estado == Estado::NoCaminho) {
      std::string laco;
      for (std::size_t k : caminho_) laco += (laco.empty() ? "" : " > ") + blocos_[k].nome;
      recusa_ = std::string(kPrefixo) + "seus blocos inserem-se sem fim (" + laco + " > " + b.nome + ").";
      return;
    }
    if (nivel > kNiveis) {
      RecusarNiveis();
      return;
    }
    b.estado = Estado::NoCaminho;
    caminho_.push_back(i);
    long custo = b.entidades;
    int niveis = 0;
    for (std::size_t r = 0; r < blocos_[i].referencias.size() && recusa_.empty(); ++r) {
      const auto alvo = indice_.find(blocos_[i].referencias[r]);
      if (alvo == indice_.end()) continue;  // a block of the drawing, or none: the reader answers for it
      Visitar(alvo->second, nivel + 1);
      custo = Somar(custo, blocos_[alvo->second].custo);
      niveis = std::max(niveis, blocos_[alvo->second].niveis);
    }
    caminho_.pop_back();
    if (!recusa_.empty()) return;
    Bloco& feito = blocos_[i];
    feito.estado = Estado::Feito;
    feito.custo = custo;
    // The entities are no level of their own.
    feito.niveis = feito.entidadesDoArquivo ? niveis : niveis + 1;
    if (feito.niveis > kNiveis) {
      RecusarNiveis();
    } else if (custo > kOrcamento) {
      const bool entidades = feito.entidadesDoArquivo;
      recusa_ = std::string(kPrefixo) + (entidades ? std::string("suas entidades") : "o bloco " + feito.nome) +
                ", com as refer\xC3\xAAncias expandidas, " + (entidades ? "passam" : "passa") + " de " +
                std::to_string(kOrcamento) + " entidades, mais do que o desenho mostra.";
    }
  }

  std::vector<Bloco> blocos_;
  std::unordered_map<std::string, std::size_t> indice_;
  std::vector<std::size_t> caminho_;
  std::string recusa_;
};

class Reader {
public:
  Reader(vxDraftingTarget& drafting, bool asBlock, const std::string& blockName)
      : drafting_(drafting), model_(*drafting.Model()), asBlock_(asBlock), blockName_(blockName) {}

  void Run(std::string_view content, bool fileIsUtf8) {
    utf8_ = fileIsUtf8;
    content_ = content;
    drafting_.SetLayer("0");
    try {
      Walk(content);
    } catch (...) {
      // Leave the drawing writable: close what this import opened before passing the error on.
      if (polylineOpen_) drafting_.EndPolyline(0.0);
      while (openBlocks_ > 0) {
        EndBlock(model_, false);
        --openBlocks_;
      }
      throw;
    }
    if (asBlock_ && importBlockOpened_) {
      EndBlock(model_, true);
      --openBlocks_;
    }
  }

private:
  void Walk(std::string_view content) {
    LineCursor cursor(content);
    std::string_view codeLine, value;
    while (cursor.Next(codeLine) && cursor.Next(value)) {
      const long code = GroupCode(codeLine);
      if (code == 0) {
        if (value == "SECTION") {
          active_ = false;
          inBlocks_ = false;
          std::string_view nameCode, section;
          if (!cursor.Next(nameCode) || !cursor.Next(section)) section = std::string_view();  // the name pair
          if (section == "ENTITIES") {
            active_ = true;
            if (asBlock_) {
              BeginBlock(model_, blockName_, false, 0);
              ++openBlocks_;
              importBlockOpened_ = true;
            }
          } else if (section == "BLOCKS") {
            inBlocks_ = true;
          }
          continue;
        }
        FinishRecord();
        for (int touched : touched_) values_[static_cast<size_t>(touched)] = std::string_view();
        touched_.clear();
        converted_.clear();
        type_.assign(value);
        kind_ = RecordKind(type_);
        Keep(6, "BYLAYER");
        Keep(62, "256");
        colour_ = 256;
        linetypeFilling_ = nullptr;
        if (kind_ == Rec::EndSec) {
          if (inBlocks_) {
            active_ = false;
            inBlocks_ = false;
          } else if (active_) {
            return;  // nothing after the ENTITIES section is read
          }
          continue;
        }
        const DefaultsOfAType& defaults = kDefaultsOfType[static_cast<std::size_t>(kind_)];
        for (std::size_t d = defaults.first; d < defaults.first + defaults.count; ++d) {
          Keep(kRecordDefaults[d].code, kRecordDefaults[d].value);
        }
        continue;
      }
      if (code < 1 || code > 999) continue;
      Store(static_cast<int>(code), value);
      switch (code) {
        case 8:
          drafting_.SetLayer(std::string(values_[8]));
          break;
        case 20:
          if (active_ && kind_ == Rec::LwPolyline) drafting_.AddVertex(Real(10), Real(20), 0.0);
          break;
        case 42:
          if (active_ && kind_ == Rec::LwPolyline) drafting_.AddVertex(Real(10), Real(20), Real(42));
          break;
        case 40:
          if (kind_ == Rec::Ltype) {
            if (AddLinetype(model_, std::string(values_[2]))) {
              linetypeFilling_ = static_cast<vxDbLinetypeTableRecord*>(model_.Last());
              linetypeFilling_->patternLength = Real(40);
              linetypeFilling_->description = std::string(values_[3]);
            } else {
              linetypeFilling_ = nullptr;
            }
          }
          break;
        case 62:
          colour_ = static_cast<int>(ParseDxfInt(values_[62], 256));
          break;
        case 70:
          if (active_ && kind_ == Rec::LwPolyline) {
            drafting_.BeginPolyline(RequiredInt(70), colour_, 0.0, "BYLAYER");
            polylineOpen_ = true;
          }
          break;
        case 74:
          if (kind_ == Rec::Ltype && linetypeFilling_ != nullptr) {
            linetypeFilling_->AddElement(Real(49), static_cast<int32_t>(ParseDxfInt(values_[74], 0)));
          }
          break;
        default:
          break;
      }
    }
  }

  // A value line of the file: Windows-1252 text is converted into converted_, any other value
  // points into the file's text, which outlives the walk.
  void Store(int code, std::string_view value) {
    if (utf8_ || !HasByteAbove127(value)) {
      Keep(code, value);
    } else {
      converted_.push_back(DecodeDxfValue(value, false));
      Keep(code, converted_.back());
    }
  }

  // The record's value of the group code, as the record's walk keeps it.
  void Keep(int code, std::string_view value) {
    std::string_view& slot = values_[static_cast<size_t>(code)];
    if (slot.empty()) touched_.push_back(code);
    slot = value;
  }

  // Whether a line of the file holds a byte above 127. Lines are asked in the file's order, so the
  // file's next such byte is looked for once and kept until a line passes it; a text from elsewhere
  // is looked through itself.
  bool HasByteAbove127(std::string_view line) {
    const std::less<const char*> before;
    if (before(line.data(), content_.data()) || before(content_.data() + content_.size(), line.data())) {
      return !IsAscii(line);
    }
    const std::size_t start = static_cast<std::size_t>(line.data() - content_.data());
    if (nextByteAbove127_ < start) nextByteAbove127_ = start + FirstByteAbove127(content_.substr(start));
    return nextByteAbove127_ < start + line.size();
  }

  double Real(int code) const { return ParseDxfReal(values_[static_cast<size_t>(code)]); }
  int Int(int code, int fallback) const {
    return static_cast<int>(ParseDxfInt(values_[static_cast<size_t>(code)], fallback));
  }
  int RequiredInt(int code) const {
    const std::string_view text = values_[static_cast<size_t>(code)];
    const long value = ParseDxfInt(text, LONG_MIN);
    if (value == LONG_MIN) throw vxDbException("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<int>(value);
  }
  std::string Text(int code) const { return std::string(values_[static_cast<size_t>(code)]); }
  bool Empty(int code) const { return values_[static_cast<size_t>(code)].empty(); }

  void OpenFileBlock(const std::string& name, int flags) {
    // Block names are unique in a drawing: a block the drawing holds already is used as it is.
    if (model_.BlockExists(name) || (asBlock_ && name == blockName_)) return;
    BeginBlock(model_, name, true, flags);
    ++openBlocks_;
    active_ = true;
    fileBlockName_ = name;
  }

  // A block of the file that inserts itself (or the drawing imported as a block that inserts
  // that block) would be drawn without end: the file is refused.
  void RefuseSelfReference(const std::string& inserted) const {
    const bool itself = (!fileBlockName_.empty() && inserted == fileBlockName_) || (asBlock_ && importBlockOpened_ && inserted == blockName_);
    if (itself) throw vxDbException("O bloco " + inserted + " do arquivo DXF insere a si mesmo.");
  }

  void FinishRecord() {
    if (kind_ == Rec::EndBlk) {
      if (active_) {
        EndBlock(model_, false);
        --openBlocks_;
        active_ = false;
      }
      fileBlockName_.clear();
      return;
    }
    if (kind_ == Rec::Block) {
      const std::string name = Text(2);
      if (name.empty()) throw vxDbException("Bloco sem nome no arquivo DXF.");
      if (name[0] == '*') {
        if (name.size() > 1 && name[1] == 'D') {
          const std::string newName = blockName_ + "-COTA-" + name.substr(1, 100);
          dimensionBlocks_[name] = newName;
          OpenFileBlock(newName, 0);
        }
        return;
      }
      OpenFileBlock(name, Int(70, 0));
      return;
    }
    if (active_) {
      FinishEntity();
    } else if (kind_ == Rec::Layer) {
      const std::string name = Text(2);
      if (name != "0") drafting_.AddLayer(name, colour_, Text(6));
    }
  }

  void FinishEntity() {
    const int colour = colour_;
    switch (kind_) {
      case Rec::Line:
        drafting_.AddLine(Real(10), Real(20), Real(11), Real(21), colour, Trim(Text(6)));
        break;
      case Rec::Circle:
        drafting_.AddCircle(Real(10), Real(20), Real(40), colour);
        break;
      case Rec::Arc:
        drafting_.AddArc(Real(10), Real(20), 0.0, Real(40), Real(50), Real(51), colour);
        break;
      case Rec::Ellipse:
        drafting_.AddEllipse(Real(10), Real(20), Real(11), Real(21), Real(40), Real(41), Real(42), colour);
        break;
      case Rec::Trace:
      case Rec::Solid:
        drafting_.AddSolid(Real(10), Real(20), Real(11), Real(21), Real(12), Real(22), Real(13), Real(23), colour);
        break;
      case Rec::LwPolyline:
        if (polylineOpen_) {
          drafting_.EndPolyline(Real(43));
          polylineOpen_ = false;
        }
        break;
      case Rec::Text: {
        const int before = model_.Count();
        drafting_.AddText(Real(10), Real(20), Trim(Text(1)), Real(40), Real(41), Int(72, 0), Int(73, 0), "STANDARD",
                          Int(62, 256), Real(50));
        // The second alignment point belongs to the text just added (an empty text adds none).
        if (std::fabs(Real(72)) + std::fabs(Real(73)) > 0.001 && model_.Count() > before &&
            model_.Last()->IsKindOf("vxDbText")) {
          static_cast<vxDbText*>(model_.Last())->secondAlignmentPoint = {Real(11), Real(21), 0.0};
        }
        break;
      }
      case Rec::MText: {
        double rotation = 0.0;
        if (!Empty(11)) {
          double x = Real(11);
          const double y = Real(21);
          const double length = std::hypot(x, y);
          if (length > 0.0) x /= length;  // a direction vector need not be of unit length
          const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, x)));
          rotation = (y >= 0 ? angle : 2.0 * M_PI - angle) * 57.29577951308232;
        } else if (!Empty(50)) {
          rotation = Real(50);
        }
        drafting_.AddMText(Real(10), Real(20), Trim(Text(1)), Real(40), Int(62, 256), RequiredInt(71), rotation,
                           Trim(Text(7)));
        break;
      }
      case Rec::AttDef:
      case Rec::Attrib: {
        if (inBlocks_) break;
        const double widthFactor = Empty(41) ? 1.0 : Real(41);
        drafting_.AddText(Real(10), Real(20), Trim(Text(1)), Real(40), widthFactor, 0, Int(73, 0), "STANDARD",
                          Int(62, 256), 0.0);
        break;
      }
      case Rec::Insert:
        RefuseSelfReference(Text(2));
        drafting_.InsertBlock(Text(2), Real(10), Real(20), Real(30), 1, 1, 1, 0, "CONTINUOUS", false, false);
        break;
      case Rec::Dimension: {
        const auto found = dimensionBlocks_.find(Text(2));
        const std::string name = found == dimensionBlocks_.end() ? std::string() : found->second;
        drafting_.InsertBlock(name, Real(12), Real(22), Real(32), 1, 1, 1, 0, "CONTINUOUS", false, false);
        break;
      }
      case Rec::Polyline:
        Add2dPolyline(drafting_, Int(70, 0), Int(75, 0), colour, Text(6));
        polylineFilling_ = static_cast<vxDb2dPolyline*>(model_.Last());
        break;
      case Rec::Vertex:
        Add2dVertex(drafting_, Real(10), Real(20), Real(30), Int(70, 0), 256);
        if (polylineFilling_ != nullptr) {
          polylineFilling_->vertexList.push_back(static_cast<vxDb2dVertex*>(model_.Last()));
        }
        break;
      case Rec::SeqEnd:
        drafting_.AddSequenceEnd();
        if (polylineFilling_ != nullptr) {
          const int index = model_.IndexOf(polylineFilling_);
          double width = 0, height = 0;
          vxPoint3 minimum, maximum;
          if (index >= 0 &&
              model_.GetExtentsByIndex(index + 1, model_.Count() - 1, width, height, nullptr, &minimum, &maximum)) {
            polylineFilling_->extentsMinimum = minimum;
            polylineFilling_->extentsMaximum = maximum;
          }
          polylineFilling_ = nullptr;
        }
        break;
      default:
        break;
    }
  }

  vxDraftingTarget& drafting_;
  CvxDXFExport& model_;
  bool asBlock_;
  std::string blockName_;
  bool utf8_ = false;
  std::string_view content_;
  // The first byte above 127 of content_ at or after the lines asked; below the line asked (0 at
  // first) when it is still to be looked for.
  std::size_t nextByteAbove127_ = 0;
  std::array<std::string_view, 1000> values_;
  std::deque<std::string> converted_;
  std::vector<int> touched_;
  std::string type_;
  Rec kind_ = Rec::Other;
  int colour_ = 256;
  bool active_ = false;
  std::string fileBlockName_;  // the block of the file being read while active_
  bool inBlocks_ = false;
  bool importBlockOpened_ = false;
  bool polylineOpen_ = false;
  int openBlocks_ = 0;
  vxDbLinetypeTableRecord* linetypeFilling_ = nullptr;
  vxDb2dPolyline* polylineFilling_ = nullptr;
  std::map<std::string, std::string> dimensionBlocks_;
};

}  // namespace

std::string BlockNameFromPath(const std::string& path) {
  std::string name = path;
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return text::AsciiUpperCase(name);
}

int ImportDXF(vxDraftingTarget& drafting, const std::string& path, bool asBlock, const std::string& blockName) {
  sys::FileBytes file;
  bool valid = sys::ReadWholeFile(path, file) == sys::FileRead::Done;
  const std::string_view content = file.View();
  if (valid) {
    // A DXF file begins with a group 0 and a group 2.
    LineCursor cursor(content);
    std::string_view first, second, third;
    valid = cursor.Next(first) && cursor.Next(second) && cursor.Next(third) && ParseDxfInt(first, -1) == 0 &&
            ParseDxfInt(third, -1) == 2;
  }
  // A coordinate beyond the drawing's range is refused before anything is read, and so are blocks
  // whose references nest in a loop, deeper than the drawing draws, or beyond what a paint shows:
  // one pass over the file reads both, and what it kept is let go before the file is read.
  std::string recusa;
  if (valid) {
    ExpansaoDosBlocos blocos;
    valid = blocos.Ler(content, asBlock, blockName);
    if (valid) recusa = blocos.Recusa();
  }
  if (!valid) {
    ShowDrawingMessage(kCannotOpen, "", vxMessageIcon::Error);
    return 0;
  }
  if (!recusa.empty()) {
    ShowDrawingMessage(recusa, "", vxMessageIcon::Error);
    return 0;
  }
  Reader reader(drafting, asBlock, blockName);
  reader.Run(content, IsValidUtf8(content));
  return 1;
}

bool ImportBlock(vxDraftingTarget& drafting, const std::string& path, bool asBlock, const std::string& name) {
  const std::string blockName = name.empty() ? BlockNameFromPath(path) : name;
  if (asBlock && drafting.Model()->FindObject("vxDbBlockTableRecord", blockName, false) != nullptr) return true;
  if (!FileExists(path)) return false;
  return ImportDXF(drafting, path, asBlock, blockName) == 1;
}

}  // namespace pelvarn
