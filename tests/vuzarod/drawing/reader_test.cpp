// The DXF reader and block import: files of our own and of another program.
#include "TestDrafting.h"
#include "vuzarod/drawing/DXFText.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace pelvarn::test {
namespace {

std::vector<std::string> gMessages;
void RecordMessage(const std::string& text, const std::string&, vxMessageIcon) { gMessages.push_back(text); }

std::string InputDir() {
  const std::string dir = std::string(PELVARN_TEST_OUTPUT_DIR) + "/dxf-input";
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes a DXF text made of code/value pairs (one string each, in order) with the given line end.
std::string WriteInput(const std::string& name, const std::vector<std::string>& lines, const char* end = "\n") {
  const std::string path = InputDir() + "/" + name + ".dxf";
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << end;
  return path;
}

std::vector<std::string> Entities(std::vector<std::string> body) {
  std::vector<std::string> lines = {"0", "SECTION", "2", "ENTITIES"};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.insert(lines.end(), {"0", "ENDSEC", "0", "EOF"});
  return lines;
}

template <class T>
std::vector<T*> ObjectsOf(CvxDXFExport& model, const char* className, int from = 0) {
  std::vector<T*> result;
  for (int i = from; i < model.Count(); ++i) {
    if (model.At(i) != nullptr && model.At(i)->IsKindOf(className)) result.push_back(static_cast<T*>(model.At(i)));
  }
  return result;
}

TEST(vxDbReader, RefusesWhatIsNoDxfFileWithTheMessage) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a comment first", {"999", "made by hand", "0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}},
      {"too few lines", {"0", "SECTION"}},
      {"plain text", {"hello", "world", "again"}},
      // Coordinates beyond the drawing's range would make it unsaveable: the file is refused whole.
      {"a line to 1e308",
       {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1e308", "21", "5", "0",
        "ENDSEC", "0", "EOF"}},
      {"a circle of a block with a radius of -1e31",
       {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "GRANDE", "70", "0", "0", "CIRCLE", "8", "0", "10", "0",
        "20", "0", "40", "-1e31", "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8",
        "0", "10", "0", "20", "0", "11", "1", "21", "1", "0", "ENDSEC", "0", "EOF"}},
  };
  for (const Case& c : cases) {
    gMessages.clear();
    SetDrawingMessageHook(RecordMessage);
    TestDrafting drafting;
    const int before = drafting.model.Count();
    EXPECT_EQ(ImportDXF(drafting, WriteInput("refused", c.lines), false, ""), 0) << c.what;
    SetDrawingMessageHook(nullptr);
    EXPECT_EQ(drafting.model.Count(), before) << c.what;
    ASSERT_EQ(gMessages.size(), 1u) << c.what;
    EXPECT_EQ(gMessages[0],
              "O arquivo n\xC3\xA3o pode ser aberto. Verifique se o mesmo n\xC3\xA3o est\xC3\xA1 sendo bloqueado por outro "
              "programa.");
  }
  TestDrafting drafting;
  EXPECT_FALSE(ImportBlock(drafting, InputDir() + "/missing.dxf", true, ""));
}

// The range ends at 1e30: a drawing with coordinates up to it (and the 1e20 of empty extents
// in its header, which is not read) is imported and can be saved.
TEST(vxDbReader, CoordinatesWithinTheRangeAreReadAndSaved) {
  TestDrafting drafting;
  const std::string path = WriteInput(
      "no_alcance", {"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "1e+20", "20", "1e+20", "0", "ENDSEC", "0",
                     "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "-1e30", "20", "0", "11", "1e29", "21",
                     "5", "0", "ENDSEC", "0", "EOF"});
  const int before = drafting.model.Count();
  ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1);
  const auto lines = ObjectsOf<vxDbLine>(drafting.model, "vxDbLine", before);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->start.x, -1e30);
  EXPECT_NO_THROW(drafting.model.WriteToString());
}

TEST(vxDbReader, EntitiesComeInThroughTheDrawingOperations) {
  const std::string path = WriteInput(
      "entities",
      Entities({"0", "LINE", "8", "PERFIL", "6", " ACAD_ISO04W100 ", "62", "3", "10", "1", "20", "2", "11", "3", "21", "4",
                "0", "LWPOLYLINE", "8", "FAB-CHAPA", "90", "2", "70", "1", "43", "0.5", "10", "0", "20", "0", "42", "1",
                "10", "10", "20", "0", "42", "1",
                "0", "TEXT", "8", "T", "10", "5", "20", "6", "40", "2.5", "1", "  justified  ", "72", "1", "73", "2", "11",
                "7", "21", "8",
                "0", "TEXT", "10", "5", "20", "6", "40", "2.5", "1", "plain",
                "0", "MTEXT", "10", "0", "20", "0", "40", "3", "71", "7", "1", "down", "11", "0", "21", "-1",
                "0", "MTEXT", "10", "0", "20", "0", "40", "3", "71", "1", "1", "turned", "50", "30",
                "0", "ARC", "10", "1", "20", "1", "40", "2", "50", "350", "51", "10",
                "0", "SOLID", "10", "0", "20", "0", "11", "1", "21", "0", "12", "0", "22", "1", "13", "1", "23", "1"}),
      "\r\n");
  TestDrafting drafting;
  const int first = drafting.model.Count();
  ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1);
  auto lines = ObjectsOf<vxDbLine>(drafting.model, "vxDbLine", first);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->layer, "PERFIL");
  EXPECT_EQ(lines[0]->linetype, "ACAD_ISO04W100");
  EXPECT_EQ(lines[0]->colour, 3);
  EXPECT_EQ(lines[0]->end.y, 4.0);
  auto polylines = ObjectsOf<vxDbPolyline>(drafting.model, "vxDbPolyline", first);
  ASSERT_EQ(polylines.size(), 1u);
  // A vertex with a bulge stands twice: first without, then with it.
  ASSERT_EQ(polylines[0]->vertices.size(), 4u);
  EXPECT_EQ(polylines[0]->vertices[0].bulge, 0.0);
  EXPECT_EQ(polylines[0]->vertices[1].bulge, 1.0);
  EXPECT_EQ(polylines[0]->constantWidth, 0.5);
  EXPECT_TRUE(polylines[0]->IsClosed());
  auto texts = ObjectsOf<vxDbText>(drafting.model, "vxDbText", first);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->contents, "justified");
  EXPECT_EQ(texts[0]->secondAlignmentPoint.x, 7.0);
  EXPECT_EQ(texts[0]->secondAlignmentPoint.y, 8.0);
  EXPECT_EQ(texts[1]->secondAlignmentPoint.x, 15.0);  // the default second point, 10 to the right
  auto mtexts = ObjectsOf<vxDbMText>(drafting.model, "vxDbMText", first);
  ASSERT_EQ(mtexts.size(), 2u);
  EXPECT_NEAR(mtexts[0]->rotation, 270.0, 1e-9);
  EXPECT_EQ(mtexts[1]->rotation, 30.0);
  auto arcs = ObjectsOf<vxDbArc>(drafting.model, "vxDbArc", first);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0]->startAngle, 350.0);
  EXPECT_EQ(ObjectsOf<vxDbTrace>(drafting.model, "vxDbTrace", first).size(), 1u);
  EXPECT_EQ(drafting.CurrentLayer(), "T");  // the layer the last code 8 named
}

// The reader finds a line's end several bytes at a time: every length of line, whichever byte of
// a word its end falls on, with LF or CRLF and with or without an end after the last line, is
// read whole and no more.
TEST(vxDbReader, LinesOfEveryLengthAreReadWhole) {
  std::vector<std::string> contents;
  const std::string letters = "ABCDEFGHIJKLMNOPQRS";
  for (size_t n = 1; n <= letters.size(); ++n) contents.push_back(letters.substr(0, n));
  contents.push_back("a\tb\x0B" "c\x09" "d");             // the bytes next to LF
  contents.push_back("CH. 12.5 A-36 n\xC2\xBA 7 \xC3\xA7\xC3\xA3");  // bytes with the high bit set
  std::vector<std::string> body;
  for (const std::string& text : contents) body.insert(body.end(), {"0", "TEXT", "10", "1", "20", "2", "40", "2.5", "1", text});
  const std::vector<std::string> lines = Entities(body);
  for (const char* end : {"\n", "\r\n"}) {
    for (const bool lastEnds : {true, false}) {
      std::string text;
      for (const std::string& line : lines) text += line + end;
      if (!lastEnds) text.resize(text.size() - std::strlen(end));
      const std::string path = InputDir() + "/every_length.dxf";
      std::ofstream(path, std::ios::binary) << text;
      TestDrafting drafting;
      const int first = drafting.model.Count();
      ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1) << std::strlen(end) << lastEnds;
      const auto texts = ObjectsOf<vxDbText>(drafting.model, "vxDbText", first);
      ASSERT_EQ(texts.size(), contents.size()) << std::strlen(end) << lastEnds;
      for (size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(texts[i]->contents, contents[i]) << i;
    }
  }
}

// Code lines are read straight in the three columns drawings write them in, and every other form
// of an integer as before; reals through a short path for plain decimals: each value is the one
// the general conversion gives, and the range check decides the same in either form.
TEST(vxDbReader, GroupCodesAndRealsOfEveryFormReadAsTheGeneralConversion) {
  const char* codeForms[] = {"10", " 10", "  10", "010", "0010", "+10", " +10", "10 ", "\t10", "00010", "10\t"};
  for (const char* code : codeForms) {
    TestDrafting drafting;
    const int first = drafting.model.Count();
    const std::string path = WriteInput("codes", Entities({"0", "LINE", "8", "0", code, "3.5", "20", "1", "11", "2", "21", "4"}));
    ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1) << code;
    const auto lines = ObjectsOf<vxDbLine>(drafting.model, "vxDbLine", first);
    ASSERT_EQ(lines.size(), 1u) << code;
    EXPECT_EQ(lines[0]->start.x, 3.5) << "[" << code << "]";
  }
  struct RealCase {
    const char* text;
    bool inRange;
  };
  const RealCase reals[] = {
      {"39850.0", true}, {"26.666666667", true}, {"-0.0", true}, {"5.", true}, {".5", true}, {"+3", true},
      {"  7.25", true}, {"12.5abc", true}, {"1e3", true}, {"1E-2", true}, {"-2.5e+1", true},
      {"123456789012345.6", true}, {"1234567890123456", true}, {"0.1000000000000000055511151231257827", true},
      {"0.0000000000000000000001", true}, {"0.00000000000000000000001", true}, {"000000000000000000000000000000000001.5", true},
      {"999999999999999999999999999999.99", true}, {"1000000000000000000000000000000", true}, {"1e30", true},
      // 31 digits are read whole: 10^30 + 1 rounds to the range's end, 10^30 + 2·10^14 beyond it.
      {"1000000000000000000000000000001", true}, {"1000000000000000200000000000000", false},
      {"-1000000000000000200000000000000.5", false},
      {"1e31", false}, {"abc", true}, {".", true}, {"-", true}};
  for (const RealCase& c : reals) {
    gMessages.clear();
    SetDrawingMessageHook(RecordMessage);
    TestDrafting drafting;
    const int first = drafting.model.Count();
    const std::string path = WriteInput("reals", Entities({"0", "LINE", "8", "0", "10", c.text, "20", "1", "11", "2", "21", "4"}));
    const int read = ImportDXF(drafting, path, false, "");
    SetDrawingMessageHook(nullptr);
    ASSERT_EQ(read, c.inRange ? 1 : 0) << c.text;
    if (!c.inRange) continue;
    const auto lines = ObjectsOf<vxDbLine>(drafting.model, "vxDbLine", first);
    ASSERT_EQ(lines.size(), 1u) << c.text;
    const double general = std::strtod(c.text, nullptr);
    EXPECT_EQ(std::signbit(lines[0]->start.x), std::signbit(general)) << c.text;
    EXPECT_EQ(lines[0]->start.x, general) << c.text;
  }
  // Plain decimals around the short path's bounds (15 significant digits, 22 decimals), bit for bit.
  uint64_t state = 88172645463325252ull;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::string text = state & 1 ? "-" : "";
    const int whole = static_cast<int>(state % 19);
    const int decimals = static_cast<int>((state >> 8) % 26);
    uint64_t digits = state >> 16;
    for (int d = 0; d < whole; ++d, digits /= 7) text.push_back(static_cast<char>('0' + digits % 10));
    if (decimals > 0 || whole == 0) text.push_back('.');
    for (int d = 0; d < decimals; ++d, digits = digits * 6364136223846793005ull + 1442695040888963407ull) {
      text.push_back(static_cast<char>('0' + (digits >> 60) % 10));
    }
    const double read = ParseDxfReal(text);
    const double general = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&read, &general, sizeof read), 0) << text;
  }
}

// Windows-1252 texts are converted wherever they stand in the file, however many plain values lie
// between them and whatever bytes above 127 lie outside the values read.
TEST(vxDbReader, EveryWindows1252TextIsConvertedWhereverItStands) {
  std::vector<std::string> body;
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    const std::string plain(static_cast<size_t>(i * 13 % 97), 'x');
    body.insert(body.end(), {"0", "TEXT", "999", "coment\xE1rio", "10", "1", "20", "2", "40", "2.5", "1", plain});
    body.insert(body.end(), {"0", "TEXT", "10", "1", "20", "2", "40", "2.5", "1", "a\xE7\xE3o " + std::to_string(i) + " \xBA"});
    expected.push_back(plain);
    expected.push_back("a\xC3\xA7\xC3\xA3o " + std::to_string(i) + " \xC2\xBA");
  }
  TestDrafting drafting;
  const int first = drafting.model.Count();
  std::vector<std::string> lines = {"0", "SECTION", "2", "HEADER", "9", "$OBRA", "1", "Edifica\xE7\xE3o", "0", "ENDSEC"};
  const std::vector<std::string> entities = Entities(body);
  lines.insert(lines.end(), entities.begin(), entities.end());
  ASSERT_EQ(ImportDXF(drafting, WriteInput("cp1252", lines, "\r\n"), false, ""), 1);
  const auto texts = ObjectsOf<vxDbText>(drafting.model, "vxDbText", first);
  std::vector<std::string> contents;
  for (const vxDbText* text : texts) contents.push_back(text->contents);
  // Empty texts add no object.
  expected.erase(std::remove(expected.begin(), expected.end(), std::string()), expected.end());
  EXPECT_EQ(contents, expected);
}

TEST(vxDbReader, WhatLiesOutsideTheEntitiesAndNamedBlocksIsNotRead) {
  const std::string path = WriteInput(
      "outside",
      {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0", "62", "3", "6", "DASHED",
       "0", "LAYER", "2", "NOVA", "62", "5", "6", "CONTINUOUS", "0", "ENDTAB",
       "0", "TABLE", "2", "LTYPE", "0", "LTYPE", "2", "TRACO", "3", "traco", "72", "65", "73", "2", "40", "1.0", "49", "0.5",
       "74", "0", "49", "-0.5", "74", "0", "0", "LTYPE", "2", "CONTINUOUS", "40", "0", "49", "1", "74", "0", "0", "ENDTAB",
       "0", "ENDSEC",
       "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "*Model_Space", "0", "LINE", "10", "0", "20", "0", "11", "1", "21",
       "1", "0", "ENDBLK", "0", "BLOCK", "2", "*Paper_Space", "0", "CIRCLE", "10", "0", "20", "0", "40", "1", "0", "ENDBLK",
       "0", "ENDSEC",
       "0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "1", "20", "1", "0", "ENDSEC",
       "0", "SECTION", "2", "OBJECTS", "0", "LINE", "10", "0", "20", "0", "11", "9", "21", "9", "0", "ENDSEC", "0", "EOF"});
  TestDrafting drafting;
  const int first = drafting.model.Count();
  ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1);
  EXPECT_TRUE(ObjectsOf<vxDbLine>(drafting.model, "vxDbLine", first).empty());
  EXPECT_TRUE(ObjectsOf<vxDbCircle>(drafting.model, "vxDbCircle", first).empty());
  auto* zero = drafting.model.FindObject("vxDbLayerTableRecord", "0", true);
  EXPECT_EQ(zero->colour, 7);
  auto* added = drafting.model.FindObject("vxDbLayerTableRecord", "NOVA", true);
  EXPECT_EQ(added->colour, 5);
  auto* linetype = static_cast<vxDbLinetypeTableRecord*>(drafting.model.FindObject("vxDbLinetypeTableRecord", "TRACO", true));
  EXPECT_EQ(linetype->elementCount, 2);
  EXPECT_EQ(linetype->patternLength, 1.0);
  EXPECT_EQ(linetype->stipplePattern, 0x007F);
  auto* continuous =
      static_cast<vxDbLinetypeTableRecord*>(drafting.model.FindObject("vxDbLinetypeTableRecord", "CONTINUOUS", true));
  EXPECT_EQ(continuous->elementCount, 0);  // an existing linetype is not filled
}

TEST(vxDbReader, DimensionBlocksAreRenamedAndDimensionsBecomeInserts) {
  const std::string path = WriteInput(
      "Placa1",
      {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "*D7", "70", "1", "0", "LINE", "10", "0", "20", "0", "11", "10",
       "21", "0", "0", "ENDBLK", "0", "BLOCK", "2", "*U3", "0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1", "0",
       "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "DIMENSION", "2", "*D7", "10", "0", "20", "0", "12",
       "3", "22", "4", "32", "5", "0", "LINE", "10", "0", "20", "0", "11", "40", "21", "20", "0", "ENDSEC", "0", "EOF"});
  TestDrafting drafting;
  ASSERT_TRUE(ImportBlock(drafting, path, true, ""));
  EXPECT_TRUE(drafting.model.BlockExists("PLACA1"));
  EXPECT_TRUE(drafting.model.BlockExists("PLACA1-COTA-D7"));
  EXPECT_FALSE(drafting.model.BlockExists("PLACA1-COTA-U3"));
  auto references = ObjectsOf<vxDbBlockReference>(drafting.model, "vxDbBlockReference");
  ASSERT_EQ(references.size(), 1u);
  EXPECT_EQ(references[0]->name, "PLACA1-COTA-D7");
  // The import block is centred: the insert at (3, 4, 5) and the line (0,0)-(40,20) move together
  // so that their extents centre on the origin.
  auto* record = static_cast<vxDbBlockTableRecord*>(drafting.model.FindObject("vxDbBlockTableRecord", "PLACA1", true));
  EXPECT_DOUBLE_EQ(record->extentsMinimum.x + record->extentsMaximum.x, 0.0);
  EXPECT_DOUBLE_EQ(record->extentsMinimum.y + record->extentsMaximum.y, 0.0);
  // A block file is read once per drawing.
  const int count = drafting.model.Count();
  EXPECT_TRUE(ImportBlock(drafting, path, true, ""));
  EXPECT_EQ(drafting.model.Count(), count);
  DxfCheckResult check;
  SaveForAudit(drafting.model, "reader_placa1_block", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
}

// A file whose blocks cannot be drawn whole is refused before anything is read, with its message
// and the drawing unchanged: blocks that insert each other in a loop (a block that inserts itself,
// or the file imported as a block whose entities insert that block), blocks nested deeper than
// the drawing draws (32 levels), and references whose expansion passes what a paint shows
// (5,000,000 primitives), summed per block definition without expanding them: in the issue's
// 31 KB file of 40 blocks, each inserting the one before 30 times, the sixth already passes it.
namespace hostil {

std::string Linha() { return "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"; }
std::string Insercao(const std::string& bloco) { return "0\nINSERT\n8\n0\n2\n" + bloco + "\n10\n0\n20\n0\n30\n0\n"; }
std::string Repetir(const std::string& texto, int vezes) {
  std::string r;
  for (int i = 0; i < vezes; ++i) r += texto;
  return r;
}
struct Bloco {
  std::string nome;
  std::string corpo;
};
std::string Arquivo(const std::vector<Bloco>& blocos, const std::string& entidades) {
  std::string dxf = "0\nSECTION\n2\nBLOCKS\n";
  for (const Bloco& b : blocos) dxf += "0\nBLOCK\n2\n" + b.nome + "\n70\n0\n" + b.corpo + "0\nENDBLK\n";
  return dxf + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n0\nEOF\n";
}
// Blocks B1 .. Bn, each inserting the one before `vezes` times (B1 a line); the entities insert Bn.
std::string Cadeia(int niveis, int vezes) {
  std::vector<Bloco> blocos = {{"B1", Linha()}};
  for (int k = 2; k <= niveis; ++k) blocos.push_back({"B" + std::to_string(k), Repetir(Insercao("B" + std::to_string(k - 1)), vezes)});
  return Arquivo(blocos, Insercao("B" + std::to_string(niveis)));
}
// 1000 references to a block of 2499 references to a one-line block and one line: each costs
// 1 + 2499 x (1 + 1) + 1 = 5000, the entities 1000 x 5000 = 5,000,000 and `linhas` more.
std::string NoOrcamento(int linhas) {
  return Arquivo({{"UM", Linha()}, {"MUITOS", Repetir(Insercao("UM"), 2499) + Linha()}},
                 Repetir(Insercao("MUITOS"), 1000) + Repetir(Linha(), linhas));
}

}  // namespace hostil

TEST(vxDbReader, BlocksThatCannotBeDrawnWholeAreRefusedAtImport) {
  using namespace hostil;
  const std::string prefixo = "O arquivo DXF n\xC3\xA3o pode ser importado: ";
  const std::string niveis = prefixo + "seus blocos aninham-se em mais de 32 n\xC3\xADveis, mais do que o desenho mostra.";
  struct Caso {
    const char* what;
    std::string dxf;
    bool asBlock;
    std::string mensagem;  // empty: the file is read
  };
  const Caso casos[] = {
      {"a block that inserts itself",
       Arquivo({{"LACO", Linha() + Insercao("LACO") + Insercao("LACO")}}, Linha()), false,
       prefixo + "seus blocos inserem-se sem fim (LACO > LACO)."},
      {"two blocks that insert each other", Arquivo({{"A", Insercao("B")}, {"B", Linha() + Insercao("A")}}, Insercao("A")),
       false, prefixo + "seus blocos inserem-se sem fim (A > B > A)."},
      {"a file read as a block whose entities insert that block", Arquivo({}, Linha() + Insercao("ANEL")), true,
       prefixo + "seus blocos inserem-se sem fim (ANEL > ANEL)."},
      {"the issue's 40 blocks of 30 references each", Cadeia(40, 30), false,
       prefixo + "o bloco B6, com as refer\xC3\xAAncias expandidas, passa de 5000000 entidades, mais do que o "
                 "desenho mostra."},  // B6: 30 x (1 + B5), 30^5 = 24.3 million lines
      {"40 levels of one reference", Cadeia(40, 1), false, niveis},
      {"32 levels of one reference", Cadeia(32, 1), false, ""},
      {"33 levels of one reference", Cadeia(33, 1), false, niveis},
      {"20 levels of two references", Cadeia(20, 2), false, ""},  // 2^20 lines and 2^20 references
      {"22 levels of two references", Cadeia(22, 2), false,
       prefixo + "o bloco B22, com as refer\xC3\xAAncias expandidas, passa de 5000000 entidades, mais do que o "
                 "desenho mostra."},
      {"5,000,000 primitives", NoOrcamento(0), false, ""},
      {"5,000,001 primitives", NoOrcamento(1), false,
       prefixo + "suas entidades, com as refer\xC3\xAAncias expandidas, passam de 5000000 entidades, mais do que o "
                 "desenho mostra."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.what);
    const std::string path = InputDir() + "/hostil.dxf";
    std::ofstream(path, std::ios::binary) << c.dxf;
    gMessages.clear();
    SetDrawingMessageHook(RecordMessage);
    TestDrafting drafting;
    const int before = drafting.model.Count();
    const auto inicio = std::chrono::steady_clock::now();
    const int lido = c.asBlock ? (ImportBlock(drafting, path, true, "ANEL") ? 1 : 0) : ImportDXF(drafting, path, false, "");
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    SetDrawingMessageHook(nullptr);
    EXPECT_LT(segundos, 5.0);
    if (c.mensagem.empty()) {
      EXPECT_EQ(lido, 1);
      EXPECT_TRUE(gMessages.empty());
      continue;
    }
    EXPECT_EQ(lido, 0);
    EXPECT_EQ(drafting.model.Count(), before);
    ASSERT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(gMessages[0], c.mensagem);
  }
}

TEST(vxDbReader, CodePageOfTheFileIsDetected) {
  TestDrafting drafting;
  const std::string ansi = WriteInput("ansi", Entities({"0", "TEXT", "10", "0", "20", "0", "40", "1", "1", "A\xE7\xE3o"}));
  ASSERT_EQ(ImportDXF(drafting, ansi, false, ""), 1);
  EXPECT_EQ(static_cast<vxDbText*>(drafting.model.Last())->contents, "A\xC3\xA7\xC3\xA3o");
  const std::string utf8 = WriteInput("utf8", Entities({"0", "TEXT", "10", "0", "20", "0", "40", "1", "1", "A\xC3\xA7\xC3\xA3o"}));
  ASSERT_EQ(ImportDXF(drafting, utf8, false, ""), 1);
  EXPECT_EQ(static_cast<vxDbText*>(drafting.model.Last())->contents, "A\xC3\xA7\xC3\xA3o");
}

TEST(vxDbReader, OldStylePolylinesKeepTheirVertices) {
  const std::string path = WriteInput(
      "polyline2d",
      Entities({"0", "POLYLINE", "66", "1", "70", "1", "0", "VERTEX", "10", "0", "20", "0", "70", "8", "0", "VERTEX", "10",
                "5", "20", "7", "70", "8", "0", "SEQEND"}));
  TestDrafting drafting;
  ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1);
  auto polylines = ObjectsOf<vxDb2dPolyline>(drafting.model, "vxDb2dPolyline");
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0]->vertexList.size(), 2u);
  EXPECT_EQ(polylines[0]->extentsMaximum.x, 5.0);
  EXPECT_EQ(polylines[0]->extentsMaximum.y, 7.0);
  EXPECT_EQ(polylines[0]->flags, 1);
  DxfCheckResult check;
  SaveForAudit(drafting.model, "reader_polyline2d", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
}

// Files that another program wrote, made with ezdxf at set-up. Each test process makes its own
// copy: CTest runs the cases of this suite as parallel processes.
class vxDbForeignDxf : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder_ = std::string(PELVARN_TEST_OUTPUT_DIR) + "/dxf-foreign/" + std::to_string(::getpid());
    const std::string command = std::string(PELVARN_PYTHON) + " " + PELVARN_DRAWING_TEST_SCRIPTS +
                                "/make_foreign_dxf.py " + folder_ + " > /dev/null 2>&1";
    made_ = std::system(command.c_str()) == 0;
  }
  void SetUp() override {
    if (!made_) GTEST_SKIP() << "ezdxf is not available to write the foreign files";
  }
  static std::string folder_;
  static bool made_;
};
std::string vxDbForeignDxf::folder_;
bool vxDbForeignDxf::made_ = false;

TEST_F(vxDbForeignDxf, ImportAsBlockAndSaveAgainCleanly) {
  for (const char* name : {"foreign_r2000", "foreign_r12", "foreign_utf8"}) {
    TestDrafting drafting;
    const std::string path = folder_ + "/" + name + ".dxf";
    ASSERT_TRUE(ImportBlock(drafting, path, true, "")) << name;
    std::string blockName = name;
    for (char& c : blockName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_TRUE(drafting.model.BlockExists(blockName)) << name;
    drafting.InsertBlock(blockName, 1000, 500, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
    DxfCheckResult check;
    SaveForAudit(drafting.model, std::string("reader_") + name + "_as_block", check);
    EXPECT_TRUE(check.Ok()) << name << "\n" << check.Summary();

    TestDrafting direct;
    ASSERT_EQ(ImportDXF(direct, path, false, "DIRETO"), 1) << name;
    SaveForAudit(direct.model, std::string("reader_") + name + "_direct", check);
    EXPECT_TRUE(check.Ok()) << name << "\n" << check.Summary();
  }
}

TEST_F(vxDbForeignDxf, ContentsOfTheR2000Drawing) {
  TestDrafting drafting;
  const int first = drafting.model.Count();
  ASSERT_EQ(ImportDXF(drafting, folder_ + "/foreign_r2000.dxf", false, "F"), 1);
  EXPECT_TRUE(drafting.model.BlockExists("FURO"));
  EXPECT_TRUE(drafting.model.BlockExists("F-COTA-D1"));
  EXPECT_NE(drafting.model.FindObject("vxDbLayerTableRecord", "PERFIL-EXT", false), nullptr);
  auto references = ObjectsOf<vxDbBlockReference>(drafting.model, "vxDbBlockReference", first);
  int holes = 0, dimensions = 0;
  for (const vxDbBlockReference* r : references) {
    holes += r->name == "FURO" && r->spaceKind == kSpaceEntity;
    dimensions += r->name == "F-COTA-D1" && r->spaceKind == kSpaceEntity;
  }
  EXPECT_EQ(holes, 2);
  EXPECT_EQ(dimensions, 1);
  auto mtexts = ObjectsOf<vxDbMText>(drafting.model, "vxDbMText", first);
  const vxDbMText* lines = nullptr;
  for (const vxDbMText* m : mtexts) {
    if (m->contents == "linha 1\\Plinha 2") lines = m;
  }
  ASSERT_NE(lines, nullptr);
  EXPECT_NEAR(lines->rotation, 270.0, 1e-9);
  EXPECT_EQ(lines->attachmentPoint, 7);
}

TEST_F(vxDbForeignDxf, TextsOfAUtf8FileStayUtf8AndAreWrittenInTheCodePage) {
  TestDrafting drafting;
  ASSERT_EQ(ImportDXF(drafting, folder_ + "/foreign_utf8.dxf", false, "U"), 1);
  bool found = false;
  for (int i = 0; i < drafting.model.Count(); ++i) {
    auto* object = drafting.model.At(i);
    if (object != nullptr && object->IsKindOf("vxDbText") &&
        static_cast<vxDbText*>(object)->contents == "A\xC3\xA7\xC3\xA3o \xC3\xB8 25")
      found = true;
  }
  EXPECT_TRUE(found);
  DxfCheckResult check;
  const std::string bytes = SaveForAudit(drafting.model, "reader_utf8_resaved", check);
  EXPECT_NE(bytes.find("A\xE7\xE3o \xF8 25"), std::string::npos);
}

}  // namespace
}  // namespace pelvarn::test
