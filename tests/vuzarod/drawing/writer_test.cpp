// The model container and its DXF writer: number and text formatting, sections, handles,
// extents, tables, repeated saves, failures.
#include "TestDrafting.h"

#include "vuzarod/drawing/CvDXFBase.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <limits>
#include <system_error>

namespace pelvarn::test {
namespace {

std::vector<std::string> gMessages;
void RecordMessage(const std::string& text, const std::string& caption, vxMessageIcon) {
  gMessages.push_back(caption + "|" + text);
}

struct RealCase {
  double value;
  const char* text;
};

TEST(vxDbWriter, RealNumbersKeepOneDecimalAndAtMostNine) {
  const RealCase cases[] = {
      {1.0, "1.0"},
      {0.625, "0.625"},
      {12.0, "12.0"},
      {0.05, "0.05"},
      {-0.0, "-0.0"},
      {1e20, "100000000000000000000.0"},
      {1.0 / 3.0, "0.333333333"},
      {-2.245064030267287, "-2.24506403"},
      {2454155.48207772, "2454155.48207772"},
      {0.0000000001, "0.0"},
      {-0.0000000001, "-0.0"},
      {123456.5, "123456.5"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(FormatDxfReal(c.value), c.text) << c.value;
}

TEST(vxDbWriter, FastRealsMatchTheGeneralConversion) {
  // Ties of the ninth decimal (binary fractions of 10 bits and more), carries into the integer
  // part, subnormals, large values and a sweep over many magnitudes.
  std::vector<double> values = {1.0 / 1024,  3.0 / 1024, 0.0009765625, 0.9999999995, 0.99999999949999, 7.9999999996,
                                1e-300,      5e-324,     4.0e15 - 1,   4.0e15,       123456789.123456789,
                                -1.0 / 2048, 0.5e-9,     1.5e-9,       2.5e-9};
  uint64_t state = 88172645463325252ull;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
    const int exponent = static_cast<int>(state % 60) - 40;
    values.push_back((state & 1 ? -1 : 1) * std::ldexp(mantissa, exponent));
    values.push_back(std::round(mantissa * 1e6) / 1024.0);
  }
  for (double v : values) ASSERT_EQ(FormatDxfReal(v), FormatDxfRealReference(v)) << v;
}

TEST(vxDbWriter, GroupCodePrintersAlignAsTheFormatSays) {
  CvxDXFExport model;
  model.AddObject(new vxDbViewportTableRecord());
  const std::string text = model.WriteToString();
  // code 0 as two blanks and 0; code 9 and 70 right-aligned; integers in six columns.
  EXPECT_EQ(text.substr(0, 20), "  0\r\nSECTION\r\n  2\r\nH");
  EXPECT_NE(text.find("  9\r\n$ACADMAINTVER\r\n 70\r\n     0\r\n"), std::string::npos);
  EXPECT_NE(text.find("  9\r\n$CECOLOR\r\n 62\r\n   256\r\n"), std::string::npos);
  EXPECT_NE(text.find("  9\r\n$TREEDEPTH\r\n 70\r\n  3020\r\n"), std::string::npos);
  EXPECT_NE(text.find("  9\r\n$DIMSCALE\r\n 40\r\n10.0\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 10), "  0\r\nEOF\r\n");
  // An LWPOLYLINE vertex count uses nine columns.
  model.AddObject(new vxDbPolyline());
  static_cast<vxDbPolyline*>(model.Last())->AddVertex(1, 2, 0, 0, 0);
  const std::string withPolyline = model.WriteToString();
  EXPECT_NE(withPolyline.find(" 90\r\n        1\r\n"), std::string::npos);
}

TEST(vxDbWriter, HeaderHoldsTheVariablesInOrder) {
  TestDrafting drafting;
  const std::string text = drafting.model.WriteToString();
  const std::vector<std::string> names = GroupValues(text, 9);
  ASSERT_EQ(names.size(), 165u);
  EXPECT_EQ(names.front(), "$ACADVER");
  EXPECT_EQ(names[2], "$DWGCODEPAGE");
  EXPECT_EQ(names[118], "$HANDSEED");
  EXPECT_EQ(names.back(), "$INSUNITS");
  // Millimetres, metric, and linetypes scaled for the sheet's plot (1 until a scale is given).
  EXPECT_NE(text.find("$MEASUREMENT\r\n 70\r\n     1\r\n"), std::string::npos);
  EXPECT_NE(text.find("$INSUNITS\r\n 70\r\n     4\r\n"), std::string::npos);
  EXPECT_NE(text.find("$LTSCALE\r\n 40\r\n1.0\r\n"), std::string::npos);
  drafting.model.plotScale = 10;
  EXPECT_NE(drafting.model.WriteToString().find("$LTSCALE\r\n 40\r\n10.0\r\n"), std::string::npos);
  EXPECT_NE(text.find("$ACADVER\r\n  1\r\nAC1014\r\n"), std::string::npos);
  EXPECT_NE(text.find("$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"), std::string::npos);
  EXPECT_NE(text.find("$DIMAPOST\r\n  1\r\nction\r\n"), std::string::npos);
  EXPECT_NE(text.find("$PEXTMIN\r\n 10\r\n100000000000000000000.0\r\n"), std::string::npos);
}

TEST(vxDbWriter, EmptyModelHasUnitExtentsAndSeedAboveTheHighestHandle) {
  CvxDXFExport model;
  model.AddObject(new vxDbViewportTableRecord());
  auto* layer = new vxDbLayerTableRecord();
  model.AddObject(layer);
  const std::string text = model.WriteToString();
  EXPECT_EQ(model.extentsMinimum.x, 0.0);
  EXPECT_EQ(model.extentsMaximum.x, 1.0);
  EXPECT_EQ(model.extentsMaximum.y, 1.0);
  EXPECT_EQ(model.extentsMaximum.z, 0.0);
  // highest handle 0x101 + 19 = 0x114
  EXPECT_NE(text.find("$HANDSEED\r\n  5\r\n114\r\n"), std::string::npos);
  EXPECT_EQ(layer->handle, 0x101u);
}

TEST(vxDbWriter, ExtentsCases) {
  struct Case {
    const char* what;
    std::function<void(TestDrafting&)> build;
    vxPoint3 minimum, maximum;
  };
  const Case cases[] = {
      {"a line of no length at the origin", [](TestDrafting& d) { d.AddLine(0, 0, 0, 0, 256, "BYLAYER"); },
       {-0.5, -0.5, 0}, {0.5, 0.5, 0}},
      {"a point counts with a box of 0.002", [](TestDrafting& d) { d.model.AddObject(new vxDbPoint(3, 4, 0)); },
       {2.999, 3.999, 0}, {3.001, 4.001, 0}},
      {"an erased line still counts",
       [](TestDrafting& d) {
         d.AddLine(1, 2, 4, 8, 256, "BYLAYER");
         d.model.Last()->erased = true;
       },
       {1, 2, 0}, {4, 8, 0}},
      {"a dimension without its block's objects spans its definition points",
       [](TestDrafting& d) {
         auto* dim = new vxDbAlignedDimension();
         dim->points[0] = {100, 100, 0};
         dim->points[1] = {200, 200, 0};
         d.model.AddObject(dim);
       },
       {0, 0, 0}, {200, 200, 0}},
      {"block contents add nothing",
       [](TestDrafting& d) {
         BeginBlock(d.model, "B", false, 0);
         d.AddLine(-50, -50, 50, 50, 256, "BYLAYER");
         EndBlock(d.model, false);
         d.AddCircle(10, 10, 2, 256);
       },
       {8, 8, 0}, {12, 12, 0}},
  };
  for (const Case& c : cases) {
    TestDrafting drafting(false);
    drafting.model.AddObject(new vxDbViewportTableRecord());
    c.build(drafting);
    drafting.model.UpdateExtents();
    EXPECT_EQ(drafting.model.extentsMinimum.x, c.minimum.x) << c.what;
    EXPECT_EQ(drafting.model.extentsMinimum.y, c.minimum.y) << c.what;
    EXPECT_EQ(drafting.model.extentsMaximum.x, c.maximum.x) << c.what;
    EXPECT_EQ(drafting.model.extentsMaximum.y, c.maximum.y) << c.what;
    auto* viewport = static_cast<vxDbViewportTableRecord*>(drafting.model.FindObject("vxDbViewportTableRecord", "*ACTIVE", true));
    EXPECT_EQ(viewport->extentsMaximum.x, c.maximum.x) << c.what;
  }
}

// The limits are the drawing's extents, in model and paper space, and the paper origin puts the
// lower left limit at the page's corner: a CAD program that prints the page of the limits (LibreCAD's
// dxf2pdf) prints the whole sheet, not the imperial default 12 x 9 at the origin. A sheet from
// (-150, -1300) to (3550, 600): limits those corners, $PINSBASE (150, 1300).
TEST(vxDbWriter, LimitsAreTheExtentsAndThePaperStartsAtTheirCorner) {
  TestDrafting drafting(false);
  drafting.model.AddObject(new vxDbViewportTableRecord());
  drafting.AddLine(-150, -1300, 3550, 600, 256, "BYLAYER");
  const std::string text = drafting.model.WriteToString();
  const auto value = [&](const char* name) {
    const std::size_t at = text.find(std::string(name) + "\r\n");
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) return std::string();
    const std::size_t end = text.find("\r\n  9\r\n", at);
    return text.substr(at, end - at);
  };
  EXPECT_EQ(value("$LIMMIN"), "$LIMMIN\r\n 10\r\n-150.0\r\n 20\r\n-1300.0");
  EXPECT_EQ(value("$LIMMAX"), "$LIMMAX\r\n 10\r\n3550.0\r\n 20\r\n600.0");
  EXPECT_EQ(value("$PLIMMIN"), "$PLIMMIN\r\n 10\r\n-150.0\r\n 20\r\n-1300.0");
  EXPECT_EQ(value("$PLIMMAX"), "$PLIMMAX\r\n 10\r\n3550.0\r\n 20\r\n600.0");
  EXPECT_EQ(value("$PINSBASE"), "$PINSBASE\r\n 10\r\n150.0\r\n 20\r\n1300.0\r\n 30\r\n0.0");
}

TEST(vxDbWriter, ErasedObjectsLeaveEntitiesButStayInBlocks) {
  TestDrafting drafting;
  BeginBlock(drafting.model, "KEEP", false, 0);
  drafting.SetLayer("ERASED-IN-BLOCK");
  drafting.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  drafting.model.Last()->erased = true;
  EndBlock(drafting.model, false);
  drafting.SetLayer("ERASED-ENTITY");
  drafting.AddLine(0, 0, 5, 5, 256, "BYLAYER");
  drafting.model.Last()->erased = true;
  DxfCheckResult check;
  const std::string text = SaveForAudit(drafting.model, "writer_erased", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
  EXPECT_NE(text.find("ERASED-IN-BLOCK"), std::string::npos);
  EXPECT_EQ(text.find("ERASED-ENTITY"), std::string::npos);
}

TEST(vxDbWriter, TwoSavesAreByteIdenticalAndKeepTheHandleCounter) {
  TestDrafting drafting;
  drafting.SetLayer("PERFIL");
  drafting.AddLine(0, 0, 100, 50, 256, "BYLAYER");
  drafting.AddMText(10, 10, "A\\PB", 25, 4, 7, 0, "STANDARD");
  const uint32_t next = drafting.model.nextHandle;
  DxfCheckResult first, second;
  const std::string a = SaveForAudit(drafting.model, "writer_repeat", first);
  EXPECT_EQ(drafting.model.nextHandle, next);
  const std::string b = SaveForAudit(drafting.model, "writer_repeat", second);
  EXPECT_TRUE(first.Ok()) << first.Summary();
  EXPECT_EQ(a, b);
  // The first table head takes the next handle, in every save.
  const size_t table = a.find("  0\r\nTABLE\r\n  2\r\nVPORT\r\n  5\r\n");
  ASSERT_NE(table, std::string::npos);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%X\r\n", next);
  EXPECT_EQ(a.substr(table + 29, std::strlen(expected)), expected);
}

TEST(vxDbWriter, HandlesStartAt100AndKeepCountingAfterClear) {
  CvxDXFExport model;
  auto* first = new vxDbPoint(0, 0, 0);
  model.AddObject(first);
  EXPECT_EQ(first->handle, 256u);
  model.AddObject(new vxDbPoint(1, 1, 1));
  model.Clear();
  EXPECT_EQ(model.Count(), 0);
  auto* again = new vxDbPoint(0, 0, 0);
  model.AddObject(again);
  EXPECT_EQ(again->handle, 258u);
}

TEST(vxDbWriter, TablesCountTheirRecordsAndViewAndUcsAreEmpty) {
  TestDrafting drafting;
  const std::string text = drafting.model.WriteToString();
  EXPECT_NE(text.find("  2\r\nVIEW\r\n  5\r\n"), std::string::npos);
  const size_t view = text.find("  2\r\nVIEW\r\n");
  EXPECT_NE(text.find("100\r\nAcDbSymbolTable\r\n 70\r\n     0\r\n  0\r\nENDTAB", view), std::string::npos);
  const size_t layer = text.find("  2\r\nLAYER\r\n");
  EXPECT_NE(text.find(" 70\r\n    11\r\n", layer), std::string::npos);
  EXPECT_TRUE(CheckDxfStructure(text).Ok());
}

TEST(vxDbWriter, FailedOpenShowsTheMessageOnceAndWritesNothing) {
  gMessages.clear();
  SetDrawingMessageHook(RecordMessage);
  TestDrafting drafting;
  const uint32_t next = drafting.model.nextHandle;
  const std::string path = DxfOutputDir() + "/no-such-folder/x.dxf";
  EXPECT_FALSE(drafting.model.SaveToFile(path));
  EXPECT_FALSE(drafting.model.SaveToFile(""));
  SetDrawingMessageHook(nullptr);
  ASSERT_EQ(gMessages.size(), 2u);
  // The folder that is not there is the system's reason; an empty name has none.
  const std::string mensagem =
      "Erro|Erro ao abrir o arquivo DXF.\nVerifique se o arquivo n\xC3\xA3o est\xC3\xA1 aberto e que tenha "
      "privil\xC3\xA9gios de grava\xC3\xA7\xC3\xA3o.";
  EXPECT_EQ(gMessages[0], mensagem + "\n\n" + std::generic_category().message(ENOENT));
  EXPECT_EQ(gMessages[1], mensagem);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(drafting.model.nextHandle, next);
}

// A failed save never costs the drawing already on disk, and a link to a drawing stays a link.
TEST(vxDbWriter, AFailedSaveKeepsThePreviousFileAndALinkIsWrittenThrough) {
  const std::string path = DxfOutputDir() + "/../writer_previous.dxf";
  const std::string link = DxfOutputDir() + "/../writer_previous_link.dxf";
  std::filesystem::remove(link);
  TestDrafting good;
  good.AddLine(0, 0, 10, 10, 256, "BYLAYER");
  ASSERT_TRUE(good.model.SaveToFile(path));
  const std::string before = ReadFileBytes(path);

  TestDrafting bad;
  bad.model.AddObject(new vxDbObject());
  EXPECT_THROW(bad.model.SaveToFile(path), vxDbException);
  EXPECT_EQ(ReadFileBytes(path), before);

  std::filesystem::create_symlink(std::filesystem::path(path).filename(), link);
  good.AddCircle(5, 5, 2, 256);
  ASSERT_TRUE(good.model.SaveToFile(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(path), good.model.WriteToString());
  // No temporary file of these saves is left beside them (other tests save into the same folder
  // at the same time: only this test's names count).
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    const std::string nome = entry.path().filename().string();
    if (nome.find("writer_previous") == std::string::npos) continue;
    EXPECT_EQ(nome.find(".tmp"), std::string::npos) << entry.path();
  }
}

// Look-up by name finds what a scan of the list in order finds, whatever happened to the list:
// objects named after they were added, erased ones, and two of one name in a new order.
TEST(vxDbWriter, LookUpByNameAfterAddsRenamesErasesAndMoves) {
  CvxDXFExport model;
  auto* layer = new vxDbLayerTableRecord();
  model.AddObject(layer);
  layer->name = "PERFIL";  // named after it was added, as a new layer record is
  EXPECT_EQ(model.FindObject("vxDbLayerTableRecord", "PERFIL", false), layer);
  EXPECT_EQ(model.FindObject("vxDbBlockTableRecord", "PERFIL", false), nullptr) << "the class counts";

  auto* first = new vxDbBlockTableRecord();
  first->name = "FURO";
  auto* second = new vxDbBlockTableRecord();
  second->name = "FURO";
  model.AddObject(first);
  model.AddObject(second);
  EXPECT_EQ(model.FindObject("vxDbBlockTableRecord", "FURO", false), first);
  model.MoveLastObjectTo(0);
  EXPECT_EQ(model.FindObject("vxDbBlockTableRecord", "FURO", false), second) << "first in list order";

  model.DeleteAt(model.IndexOf(second));
  model.Compact();
  EXPECT_EQ(model.FindObject("vxDbBlockTableRecord", "FURO", false), first);
  model.DeleteAt(model.IndexOf(first));
  EXPECT_FALSE(model.BlockExists("FURO"));
  EXPECT_EQ(model.FindObject("vxDbBlockTableRecord", "FURO", false), nullptr);

  auto begin = std::make_unique<vxDbBlockBegin>();
  begin->name = "CHAPA";
  model.Insert(0, std::move(begin));
  EXPECT_TRUE(model.BlockExists("CHAPA")) << "a block marker inserted before indexed objects";
  EXPECT_EQ(model.FreeBlockName("CHAPA", 1), "CHAPA1");
  model.Clear();
  EXPECT_FALSE(model.BlockExists("CHAPA"));
  EXPECT_EQ(model.FindObject("vxDbLayerTableRecord", "PERFIL", false), nullptr);
}

TEST(vxDbWriter, AnObjectWithoutWriterStopsTheSaveAndLeavesNoFile) {
  TestDrafting drafting;
  drafting.model.AddObject(new vxDbObject());
  const std::string path = DxfOutputDir() + "/../writer_bare_object.dxf";
  const uint32_t next = drafting.model.nextHandle;
  try {
    drafting.model.SaveToFile(path);
    FAIL() << "no exception";
  } catch (const vxDbException& e) {
    EXPECT_STREQ(e.what(), "vxDbObject n\xC3\xA3o pode ser gravado em arquivo.");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(drafting.model.nextHandle, next);
}

TEST(vxDbWriter, RequiredObjectsAndTheirMessages) {
  CvxDXFExport model;
  EXPECT_EQ(model.FindObject("vxDbLayerTableRecord", "PERFIL", false), nullptr);
  try {
    model.FindObject("vxDbBlockTableRecord", "FURO", true);
    FAIL();
  } catch (const vxDbException& e) {
    EXPECT_STREQ(e.what(), "O objeto FURO do tipo vxDbBlockTableRecord n\xC3\xA3o p\xC3\xB4" "de ser encontrado.");
  }
  try {
    model.GetHandle("vxDbDictionary", "MAIN");
    FAIL();
  } catch (const vxDbException& e) {
    EXPECT_STREQ(e.what(), "O objeto MAIN do tipo vxDbDictionary n\xC3\xA3o pode ser encontrado.");
  }
  // Without the "*ACTIVE" viewport the drawing can be neither fitted nor saved.
  EXPECT_THROW(model.UpdateExtents(), vxDbException);
  EXPECT_THROW(model.WriteToString(), vxDbException);
}

TEST(vxDbWriter, TextsAreWindows1252AndNeverBreakTheGroupStructure) {
  struct Case {
    const char* what;
    std::string contents;
    bool mtext;
    std::string written;
  };
  const Case cases[] = {
      {"the diameter code stays a code", "%%c25", false, "%%c25"},
      {"accents and the diameter sign", "A\xC3\xA7\xC3\xA3o \xC3\xB8 25", false, "A\xE7\xE3o \xF8 25"},
      {"euro sign from the Windows block", "\xE2\x82\xAC 5", false, "\x80 5"},
      {"a character the code page lacks", "\xE2\x88\x9A", false, "?"},
      {"line break in a TEXT", "a\nb\r\nc", false, "a b  c"},
      {"tab and other controls", std::string("x\ty\x01z"), false, "x y z"},
      {"line break in an MTEXT", "linha 1\nlinha 2\r\nlinha 3\rfim", true, "linha 1\\Plinha 2\\Plinha 3\\Pfim"},
  };
  for (const Case& c : cases) {
    TestDrafting drafting;
    if (c.mtext) {
      drafting.AddMText(0, 0, c.contents, 10, 256, 7, 0, "STANDARD");
    } else {
      drafting.AddText(0, 0, c.contents, 10, 1, 0, 0, "STANDARD", 256, 0);
    }
    DxfCheckResult check;
    const std::string text = SaveForAudit(drafting.model, std::string("writer_text_") + (c.mtext ? "m" : "") +
                                                              std::to_string(&c - cases),
                                          check);
    EXPECT_TRUE(check.Ok()) << c.what << "\n" << check.Summary();
    const std::vector<std::string> ones = GroupValues(text, 1);
    EXPECT_NE(std::find(ones.begin(), ones.end(), c.written), ones.end()) << c.what;
  }
}

// FNV-1a of the bytes: the fingerprints below are those of the files as the writer wrote them
// before writing an MTEXT was made linear in its length, with the drawing's limits taken from its
// extents (the MTEXT's box among them).
uint64_t Fingerprint(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string RepeatedLines(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += i % 7 == 0 ? "{\\Fromans|c0;%%c 20}\\P" : "CH 12.5 x 250\\P";
  return text;
}

// The file of one MTEXT is the same, byte for byte, for short texts, line breaks, codes, texts
// outside ASCII and long texts, and a text of 300,000 lines is written in time linear in its
// length (its box looked the font up again for every character: 100,000 lines took 106 s).
TEST(vxDbWriter, MTextFilesKeepTheirBytesAndALongTextIsWrittenInLinearTime) {
  struct Case {
    const char* what;
    std::string contents;
    int attachment;
    double rotation;
    uint64_t fingerprint;
    std::size_t size;
  };
  const Case cases[] = {
      {"short", "CH 12.5 x 250", 1, 0, 0x9c9522ccf9a1e32bull, 16231},
      {"line breaks", "LINHA 1\nLINHA 2\r\nLINHA 3\\PLINHA 4", 5, 30, 0xbe42e2de13ceeb30ull, 16326},
      {"codes", "{\\Fromans|c0;%%c 20\\P\\A1;PARAFUSO \\{M20\\}}", 9, 0, 0x90b0e2a904f59d99ull, 16262},
      {"outside ASCII", "A\xC3\xA7\xC3\xA3o %%C 16 \xC3\xB8", 3, 90, 0x790197ff4a650abaull, 16230},
      {"empty", "", 7, 0, 0x2672ac688d2e7a6full, 16168},
      {"long, with fonts", RepeatedLines(3000), 2, 0, 0x20158c27c3a85430ull, 64252},
  };
  for (const Case& c : cases) {
    CCvDXFBase drafting;
    drafting.AddMText(100, 200, c.contents, 2.5, 256, c.attachment, c.rotation, "STANDARD");
    const std::string bytes = drafting.Model()->WriteToString();
    EXPECT_EQ(bytes.size(), c.size) << c.what;
    EXPECT_EQ(Fingerprint(bytes), c.fingerprint) << c.what;
  }
  constexpr int kLines = 300000;
  const std::string contents = RepeatedLines(kLines);
  CCvDXFBase drafting;
  drafting.AddMText(0, 0, contents, 2.5, 256, 1, 0, "STANDARD");
  const std::string bytes = drafting.Model()->WriteToString();
  const std::vector<std::string> ones = GroupValues(bytes, 1);
  EXPECT_NE(std::find(ones.begin(), ones.end(), contents), ones.end());
  // The box: 300,000 lines 1.6 heights apart below the insertion point.
  vxPoint3 minimum, maximum;
  ASSERT_TRUE(static_cast<vxDbMText*>(drafting.Model()->Last())->GetExtents(minimum, maximum));
  EXPECT_DOUBLE_EQ(minimum.y, -(2.5 * 1.6 * kLines + 2.5));
}

}  // namespace
}  // namespace pelvarn::test
