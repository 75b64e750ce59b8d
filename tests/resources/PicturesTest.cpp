// The pictures of imagens/: every name the code uses has a source in resources/pictures, and
// every source became a sound 24-bit bitmap of the size its window expects. A missing picture
// shows nothing in the program, so these tests are where a forgotten picture shows up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/richdoc/VerifiedRasters.h"
#include "platform/sys/FileStamp.h"
#include "tests/resources/PictureSources.h"

namespace fs = std::filesystem;
using namespace pictures;

namespace {

const fs::path kSourceDir = PELVARN_SOURCE_DIR;
const fs::path kPictureDir = kSourceDir / "resources" / "pictures";
const fs::path kImagesDir = fs::path(PELVARN_PROGRAM_DIR) / "imagens";

// Folders whose code and form resources load pictures from imagens/.
const char* const kScannedFolders[] = {"app", "connections", "kalvora", "host3d", "platform", "resources/forms"};

// Pictures the program names only in pieces at run time: the main menu's previews
// ("fini_" + type number + ".bmp", "st" for the default) and its bar pictures (name + ".bmp").
const char* const kNamesBuiltAtRunTime[] = {
    "fini_st.bmp", "fini_2.bmp",        "fini_3.bmp",  "fini_6.bmp",  "fini_7.bmp",  "fini_8.bmp",
    "fini_9.bmp",  "fini_10.bmp",       "fini_11.bmp", "fini_12.bmp", "fini_13.bmp", "fini_21.bmp",
    "fini_22.bmp", "fini_23.bmp",       "fini_31.bmp", "fini_32.bmp", "fini_33.bmp", "fini_34.bmp",
    "fini_35.bmp", "fini_36.bmp",       "fini_41.bmp", "fini_50.bmp", "fini_51.bmp", "desce.bmp",
    "sobe.bmp",    "bt_background.bmp",
};

// Files that the program writes itself and then loads (the report's composed picture).
const char* const kWrittenByTheProgram[] = {"temp.bmp"};

struct Sources {
  std::vector<CatalogueEntry> formulas;
  std::vector<std::string> catalogueErrors;
  std::vector<std::string> sketches;               // picture names made from svg/<name>.svg
  std::map<std::string, std::string> byLowerName;  // lower-case name -> where it comes from
};

const Sources& sources() {
  static const Sources all = [] {
    Sources s;
    s.formulas = readCatalogue(readFile(kPictureDir / "formulas.tex"), s.catalogueErrors);
    for (const auto& entry : s.formulas) s.byLowerName.emplace(lowerCase(entry.name), "formulas.tex");
    for (const auto& file : fs::directory_iterator(kPictureDir / "svg")) {
      if (file.path().extension() != ".svg") continue;
      const std::string name = file.path().stem().string() + ".bmp";
      s.sketches.push_back(name);
      s.byLowerName.emplace(lowerCase(name), "svg/" + file.path().filename().string());
    }
    return s;
  }();
  return all;
}

bool hasSource(const std::string& name) { return sources().byLowerName.count(lowerCase(name)) > 0; }

std::vector<std::string> allPictureNames() {
  std::vector<std::string> names = sources().sketches;
  for (const auto& entry : sources().formulas) names.push_back(entry.name);
  return names;
}

bool isWhite(std::uint32_t rgb) { return rgb == 0xFFFFFF; }

}  // namespace

TEST(PicturesSources, CatalogueIsWellFormedAndEveryNameHasOneSource) {
  const Sources& s = sources();
  for (const auto& error : s.catalogueErrors) ADD_FAILURE() << "formulas.tex " << error;
  EXPECT_FALSE(s.formulas.empty());

  // The program looks pictures up without regard to case: two sources of one name would
  // leave it to chance which one the program shows.
  std::map<std::string, std::vector<std::string>> origins;
  for (const auto& entry : s.formulas) {
    origins[lowerCase(entry.name)].push_back("formulas.tex line " + std::to_string(entry.line));
  }
  for (const auto& name : s.sketches) origins[lowerCase(name)].push_back("svg/" + name);
  for (const auto& [name, where] : origins) {
    if (where.size() > 1) {
      std::string list;
      for (const auto& w : where) list += "\n  " + w;
      ADD_FAILURE() << name << " has more than one source:" << list;
    }
  }
}

TEST(PicturesSources, NamesAreFoundInLiteralsAndFormResourcesOnly) {
  struct Case {
    const char* what;
    SourceKind kind;
    const char* text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"a literal with the program folder in front",
       SourceKind::Cpp,
       R"(rtf->AdicionarFigura(pasta + "imagens\\fig5_zuz3.bmp");)",
       {"fig5_zuz3.bmp"}},
      {"a forward-slash folder and upper-case extension",
       SourceKind::Cpp,
       R"(f("imagens/CERTO.BMP");)",
       {"CERTO.BMP"}},
      {"line and block comments hide names",
       SourceKind::Cpp,
       "// \"old.bmp\"\n/* \"older.bmp\"\n */ x(\"errado.bmp\");",
       {"errado.bmp"}},
      {"a quote in a character literal opens no string",
       SourceKind::Cpp,
       R"(c = '"'; g("flecha.bmp");)",
       {"flecha.bmp"}},
      {"a digit separator opens no character literal",
       SourceKind::Cpp,
       "n = 1'000; g(\"cad.bmp\");",
       {"cad.bmp"}},
      {"a raw string literal", SourceKind::Cpp, R"x(h(R"(por1.bmp)");)x", {"por1.bmp"}},
      {"a suffix joined at run time names no picture", SourceKind::Cpp, R"(prefixo + "st" + ".bmp")", {}},
      {"a format pattern names no picture", SourceKind::Cpp, R"(Format("fig%d.bmp", n))", {}},
      {"a text that only mentions a bitmap", SourceKind::Cpp, R"(s = "the file.bmp is gone";)", {}},
      {"two literals on separate lines",
       SourceKind::Cpp,
       "a(\"tab_aco.bmp\");\nb(\"tab_aco1.bmp\");",
       {"tab_aco.bmp", "tab_aco1.bmp"}},
      {"a bare word in a form resource",
       SourceKind::Form,
       "  Picture = zuz3vv_Cri_par.bmp\n",
       {"zuz3vv_Cri_par.bmp"}},
      {"a quoted path in a form resource",
       SourceKind::Form,
       "  picture: \"imagens\\Zuz3_par_1L.bmp\"\n",
       {"Zuz3_par_1L.bmp"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const auto& use : pictureNamesIn(c.text, c.kind)) found.push_back(use.name);
    EXPECT_EQ(found, c.names) << c.what;
  }
  const auto uses = pictureNamesIn("a();\n\nb(\"sobe.bmp\");", SourceKind::Cpp);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].line, 3);
}

TEST(PicturesSources, EveryPictureTheCodeNamesHasASource) {
  const std::set<std::string> written(std::begin(kWrittenByTheProgram), std::end(kWrittenByTheProgram));
  int filesScanned = 0;
  for (const char* folder : kScannedFolders) {
    const fs::path root = kSourceDir / folder;
    if (!fs::is_directory(root)) continue;  // a part of the tree not written yet
    for (const auto& file : fs::recursive_directory_iterator(root)) {
      const std::string extension = lowerCase(file.path().extension().string());
      SourceKind kind;
      if (extension == ".cpp" || extension == ".h") {
        kind = SourceKind::Cpp;
      } else if (extension == ".form") {
        kind = SourceKind::Form;
      } else {
        continue;
      }
      ++filesScanned;
      for (const auto& use : pictureNamesIn(readFile(file.path()), kind)) {
        if (written.count(lowerCase(use.name)) > 0) continue;
        EXPECT_TRUE(hasSource(use.name))
            << fs::relative(file.path(), kSourceDir).string() << ":" << use.line << " names " << use.name
            << ", which has no line in resources/pictures/formulas.tex and no "
            << "resources/pictures/svg/" << use.name.substr(0, use.name.size() - 4) << ".svg";
      }
    }
  }
  RecordProperty("FilesScanned", filesScanned);
}

TEST(PicturesSources, EveryPictureNamedAtRunTimeHasASource) {
  for (const char* name : kNamesBuiltAtRunTime) {
    EXPECT_TRUE(hasSource(name)) << name << " is loaded by the main menu and has no source";
  }
}

TEST(PicturesBuilt, EverySourceMadeA24BitBitmapWithContent) {
  for (const auto& name : allPictureNames()) {
    const Bitmap bitmap = readBitmap(kImagesDir / name);
    if (!bitmap.valid) {
      ADD_FAILURE() << (kImagesDir / name).string() << ": " << bitmap.problem;
      continue;
    }
    EXPECT_EQ(bitmap.bitsPerPixel, 24) << name;
    EXPECT_LE(bitmap.width, 1000) << name;
    EXPECT_LE(bitmap.height, 1000) << name;
    EXPECT_FALSE(std::all_of(bitmap.rgb.begin(), bitmap.rgb.end(), [](std::uint8_t v) { return v == 255; }))
        << name << " is blank";
  }
}

// Every picture has its raster for paper, imagens/impressao/<name>.png, a whole number of times
// its screen size and at 300 dots per inch or more (the screen has 96).
TEST(PicturesBuilt, EveryPictureHasAPrintRasterOfAtLeast300Dpi) {
  constexpr int kTelaDpi = 96;
  constexpr int kImpressaoDpi = 300;
  for (const auto& name : allPictureNames()) {
    const Bitmap bitmap = readBitmap(kImagesDir / name);
    const fs::path png = kImagesDir / "impressao" / (fs::path(name).stem().string() + ".png");
    std::ifstream arquivo(png, std::ios::binary);
    unsigned char cabecalho[24] = {};
    arquivo.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho);
    if (!arquivo || std::string(reinterpret_cast<char*>(cabecalho) + 12, 4) != "IHDR" || !bitmap.valid) {
      ADD_FAILURE() << png.string() << ": no PNG print raster";
      continue;
    }
    const auto inteiro = [&](int at) {
      return (cabecalho[at] << 24) | (cabecalho[at + 1] << 16) | (cabecalho[at + 2] << 8) | cabecalho[at + 3];
    };
    const int largura = inteiro(16), altura = inteiro(20);
    const int escala = largura / bitmap.width;
    EXPECT_EQ(largura, bitmap.width * escala) << name;
    EXPECT_EQ(altura, bitmap.height * escala) << name;
    EXPECT_GE(escala * kTelaDpi, kImpressaoDpi) << name;
  }
}

// The build decoded every print raster whole and recorded it as it stands: the reports trust the
// raster of a recorded size and time without decoding it.
TEST(PicturesBuilt, EveryPrintRasterIsRecordedAsDecodedWhole) {
  const std::string texto = readFile(kImagesDir / "impressao" / std::string(pelvarn::richdoc::kVerifiedRastersFile));
  const std::vector<pelvarn::richdoc::VerifiedRaster> registro = pelvarn::richdoc::ParseVerifiedRasters(texto);
  const pelvarn::richdoc::VerifiedRecord linhas(texto);
  const auto names = allPictureNames();
  EXPECT_EQ(registro.size(), names.size());
  // In the order a report looks its rasters up in.
  std::vector<pelvarn::richdoc::VerifiedRaster> ordenado = registro;
  pelvarn::richdoc::SortVerifiedRasters(ordenado);
  EXPECT_EQ(registro, ordenado);
  for (const auto& name : names) {
    const std::string png = fs::path(name).stem().string() + ".png";
    const auto versao = pelvarn::sys::StampOfFile(kImagesDir / "impressao" / png);
    ASSERT_TRUE(versao) << png;
    EXPECT_TRUE(linhas.Holds({png, versao->size, versao->modifiedNs})) << png;
  }
}

// The print raster of a sketch (250,000 pixels or more, which reports decode to compose the
// connection's sketch) carries the table of its bands right after its header, so that reports
// inflate its bands at once; the small pictures are kept as libpng made them.
TEST(PicturesBuilt, SketchRastersCarryTheTableOfTheirBands) {
  constexpr long kSketchPixels = 250'000;
  int sketches = 0;
  for (const auto& name : allPictureNames()) {
    const fs::path png = kImagesDir / "impressao" / (fs::path(name).stem().string() + ".png");
    std::ifstream arquivo(png, std::ios::binary);
    unsigned char cabecalho[41] = {};
    arquivo.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho);
    if (!arquivo) continue;  // the test above names it
    const auto inteiro = [&](int at) {
      return (cabecalho[at] << 24) | (cabecalho[at + 1] << 16) | (cabecalho[at + 2] << 8) | cabecalho[at + 3];
    };
    const bool esboco = static_cast<long>(inteiro(16)) * inteiro(20) >= kSketchPixels;
    const bool tabela = std::string(reinterpret_cast<char*>(cabecalho) + 37, 4) == "bnDS";
    EXPECT_EQ(tabela, esboco) << name;
    sketches += esboco ? 1 : 0;
  }
  EXPECT_GT(sketches, 0);
}

// A formula picture stands in a report line followed by " = ", the value and its unit, on a
// text width of 630 pixels; it is framed by a white margin, so nothing of it is cut off.
TEST(PicturesBuilt, FormulasFitOnAReportLineUncut) {
  constexpr int kReportTextWidth = 630;
  constexpr int kRoomForTheValue = 130;  // " = 12345.678 kgf/cm2 " in the report's 8-point text
  for (const auto& entry : sources().formulas) {
    const Bitmap bitmap = readBitmap(kImagesDir / entry.name);
    if (!bitmap.valid) {
      ADD_FAILURE() << entry.name << ": " << bitmap.problem;
      continue;
    }
    EXPECT_LE(bitmap.width, kReportTextWidth - kRoomForTheValue) << entry.name;
    EXPECT_GE(bitmap.height, 12) << entry.name;
    EXPECT_LE(bitmap.height, 80) << entry.name;
    bool uncut = true;
    for (int x = 0; x < bitmap.width; ++x) {
      uncut = uncut && isWhite(bitmap.pixel(x, 0)) && isWhite(bitmap.pixel(x, bitmap.height - 1));
    }
    for (int y = 0; y < bitmap.height; ++y) {
      uncut = uncut && isWhite(bitmap.pixel(0, y)) && isWhite(bitmap.pixel(bitmap.width - 1, y));
    }
    EXPECT_TRUE(uncut) << entry.name << " touches its edge: the formula is cut off";
  }
}

TEST(PicturesBuilt, PictureSizesTheWindowsRelyOn) {
  struct Case {
    const char* name;
    int maxWidth, maxHeight;  // the picture must fit its control
    int minWidth, minHeight;  // and cover what the program measures on it
  };
  const Case cases[] = {
      // summary legend: one picture per usage band, 10 x 15
      {"por1.bmp", 10, 15, 10, 15},
      {"por2.bmp", 10, 15, 10, 15},
      {"por3.bmp", 10, 15, 10, 15},
      {"por4.bmp", 10, 15, 10, 15},
      {"por5.bmp", 10, 15, 10, 15},
      {"por6.bmp", 10, 15, 10, 15},
      // main menu: bar pictures take their own size, 238 x 32; arrows sit in 26 x 23 panels
      {"bt_background.bmp", 238, 32, 238, 32},
      {"desce.bmp", 26, 23, 1, 1},
      {"sobe.bmp", 26, 23, 1, 1},
      // material tables: the rows the dialogs pick by the mouse's height lie on the picture
      {"tab_aco1.bmp", 751, 2000, 1, 62 + 14 * 22},
      {"tab_aco.bmp", 2000, 2000, 1, 62 + 14 * 26},
      {"tab_eletrodo.bmp", 2000, 2000, 1, 48 + 3 * 26},
      {"tab_parafuso.bmp", 2000, 2000, 1, 48 + 10 * 26},
      {"tab_chumbador.bmp", 2000, 2000, 1, 48 + 3 * 26},
  };
  for (const Case& c : cases) {
    const Bitmap bitmap = readBitmap(kImagesDir / c.name);
    if (!bitmap.valid) {
      ADD_FAILURE() << c.name << ": " << bitmap.problem;
      continue;
    }
    EXPECT_TRUE(bitmap.width >= c.minWidth && bitmap.width <= c.maxWidth)
        << c.name << " width " << bitmap.width;
    EXPECT_TRUE(bitmap.height >= c.minHeight && bitmap.height <= c.maxHeight)
        << c.name << " height " << bitmap.height;
  }
  // the menu's preview slots are 480 x 450 and centre the picture in them
  for (const char* name : kNamesBuiltAtRunTime) {
    if (std::string(name).rfind("fini_", 0) != 0) continue;
    const Bitmap bitmap = readBitmap(kImagesDir / name);
    if (!bitmap.valid) {
      ADD_FAILURE() << name << ": " << bitmap.problem;
      continue;
    }
    EXPECT_LE(bitmap.width, 480) << name;
    EXPECT_LE(bitmap.height, 450) << name;
  }
  // the menu takes the colour of pixel (1, 1) of the default preview as its own
  const Bitmap defaultPreview = readBitmap(kImagesDir / "fini_st.bmp");
  ASSERT_TRUE(defaultPreview.valid) << defaultPreview.problem;
  EXPECT_EQ(defaultPreview.pixel(1, 1), 0xFFFFFFu);
}

// The dialogs pick row r when the mouse is released between first + r * height and the next
// row; each such band of the picture must begin with its rule line and hold one row.
TEST(PicturesBuilt, TablePictureRowsLieWhereTheDialogsPickThem) {
  struct Case {
    const char* name;
    int firstRow, rowHeight, rows;
  };
  const Case cases[] = {
      {"tab_aco1.bmp", 62, 22, 14},     {"tab_aco.bmp", 62, 26, 14},      {"tab_eletrodo.bmp", 48, 26, 3},
      {"tab_parafuso.bmp", 48, 26, 10}, {"tab_chumbador.bmp", 48, 26, 3},
  };
  for (const Case& c : cases) {
    const Bitmap bitmap = readBitmap(kImagesDir / c.name);
    if (!bitmap.valid) {
      ADD_FAILURE() << c.name << ": " << bitmap.problem;
      continue;
    }
    const int x = 8;  // left of the first column's text
    const auto isRule = [](std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) < 0xC0; };
    for (int r = 0; r < c.rows; ++r) {
      const int top = c.firstRow + r * c.rowHeight;
      EXPECT_TRUE(isRule(bitmap.pixel(x, top))) << c.name << ": no rule at the top of row " << r;
      EXPECT_FALSE(isRule(bitmap.pixel(x, top + c.rowHeight / 2))) << c.name << ": row " << r;
    }
  }
}
