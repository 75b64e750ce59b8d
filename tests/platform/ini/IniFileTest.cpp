// INI files with the Windows rules, written in Windows-1252 and read back byte for byte.

#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/NumberText.h"

namespace pelvarn::ini {
namespace {

namespace fs = std::filesystem;

#ifndef PELVARN_TEST_OUTPUT_DIR
#define PELVARN_TEST_OUTPUT_DIR "."
#endif

class PlatformIni : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "platform-ini" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  fs::path File(const std::string& name) const { return folder_ / name; }

  static void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }

  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    return names;
  }

  fs::path folder_;
};

// A project file as the Windows program writes it: Windows-1252, CR LF, keys in mixed case, a
// comment and blank lines from a hand edit, and a last line without a line end.
const std::string kWindowsProject =
    "[IDENT]\r\n"
    "ZuzNumber=3\r\n"
    "nEdit=100\r\n"
    "[KXN3]\r\n"
    "Edit1=12.5\r\n"
    "Edit2=\r\n"
    "Aco_Count=1\r\n"
    "Aco0_Componente=Cantoneira\r\n"
    "Aco0_fy=250\r\n"
    "\r\n"
    "; revisado \xE0 m\xE3o\r\n"
    "[KXN3_CONFIGURACOES]\r\n"
    "obr=Liga\xE7\xE3o de teste\r\n"
    "cli=  Companhia Sider\xFArgica  \r\n"
    "MSG_ERRADO=N\xC3O PASSOU!\r\n"
    "rosca_inclusa=1\r\n"
    "distCentroFuroChapa=1.70000004768372\r\n"
    "\r\n"
    "[CONFIGURACOES]\r\n"
    "comprimento=1\r\n"
    "forca=0";

TEST_F(PlatformIni, ReadsAFileOfTheWindowsProgram) {
  Put(File("p.kxn"), kWindowsProject);
  const TIniFile ini(File("p.kxn"));
  EXPECT_EQ(ini.ReadInteger("IDENT", "ZuzNumber", -1), 3);
  EXPECT_EQ(ini.ReadString("KXN3_CONFIGURACOES", "obr", ""), "Ligação de teste");
  EXPECT_EQ(ini.ReadString("KXN3_CONFIGURACOES", "cli", ""), "Companhia Siderúrgica");
  EXPECT_EQ(ini.ReadString("KXN3_CONFIGURACOES", "MSG_ERRADO", "x"), "NÃO PASSOU!");
  EXPECT_EQ(static_cast<float>(ini.ReadFloat("KXN3_CONFIGURACOES", "distCentroFuroChapa", 1.5)), 1.7f);
  EXPECT_TRUE(ini.ReadBool("KXN3_CONFIGURACOES", "rosca_inclusa", false));
  EXPECT_EQ(ini.ReadString("KXN3", "Edit2", "vazio"), "");
  EXPECT_EQ(ini.ReadInteger("CONFIGURACOES", "forca", 7), 0);
  EXPECT_EQ(ini.ReadSection("KXN3"),
            (std::vector<std::string>{"Edit1", "Edit2", "Aco_Count", "Aco0_Componente", "Aco0_fy"}));
  EXPECT_EQ(ini.ReadSectionValues("IDENT"), (std::vector<std::string>{"ZuzNumber=3", "nEdit=100"}));
}

// Section and key names match without case, Latin-1 letters included.
TEST_F(PlatformIni, NamesMatchWithoutCase) {
  Put(File("p.kxn"), kWindowsProject + "\r\n[Se\xE7\xE3o]\r\nA\xE7\xE3o=sim\r\n");
  TIniFile ini(File("p.kxn"));
  struct Case {
    const char* section;
    const char* ident;
    const char* expected;
  };
  const Case cases[] = {
      {"IDENT", "ZuzNumber", "3"},  {"ident", "zuznumber", "3"},   {"Ident", "ZUZNUMBER", "3"},
      {"kxn3", "EDIT1", "12.5"},    {" KXN3 ", " edit1 ", "12.5"}, {"SEÇÃO", "AÇÃO", "sim"},
      {"seção", "ação", "sim"},     {"IDENT ", "nedit", "100"},    {"IDENTX", "ZuzNumber", "-"},
      {"IDENT", "ZuzNumbe", "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.ident, "-"), c.expected) << c.section << " " << c.ident;
  }
  EXPECT_TRUE(ini.ValueExists("kxn3", "ACO_COUNT"));
  EXPECT_TRUE(ini.SectionExists("kxn3_configuracoes"));
  // Writing under another spelling replaces the key where it stands, keeping the file's spelling.
  ini.WriteInteger("ident", "ZUZNUMBER", 7);
  const std::string bytes = Get(File("p.kxn"));
  EXPECT_NE(bytes.find("[IDENT]\r\nZuzNumber=7\r\nnEdit=100\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("ZUZNUMBER"), std::string::npos);
}

TEST_F(PlatformIni, WritingBackTheSameValuesKeepsEveryByte) {
  Put(File("p.kxn"), kWindowsProject);
  TIniFile ini(File("p.kxn"));
  ini.WriteInteger("IDENT", "ZuzNumber", 3);
  ini.WriteString("KXN3_CONFIGURACOES", "obr", "Ligação de teste");
  ini.WriteString("KXN3_CONFIGURACOES", "MSG_ERRADO", "NÃO PASSOU!");
  ini.WriteFloat("KXN3_CONFIGURACOES", "distCentroFuroChapa", 1.7f);
  ini.WriteBool("KXN3_CONFIGURACOES", "rosca_inclusa", true);
  EXPECT_EQ(Get(File("p.kxn")), kWindowsProject);
}

// A file this program writes from nothing reads back and rewrites to the same bytes, in the
// Windows program's form: Windows-1252, CR LF, sections and keys in the order of first writing.
TEST_F(PlatformIni, AFileWeWriteRoundTripsByteForByte) {
  const auto writeState = [](TIniFile& ini) {
    ini.WriteInteger("IDENT", "ZuzNumber", 3);
    ini.WriteInteger("IDENT", "nEdit", 100);
    ini.WriteString("KXN3", "Edit1", "12.5");
    ini.WriteFloat("CONFIGURACOES", "ca", 0.33f);
    ini.WriteFloat("CONFIGURACOES", "rv", 20.0f);
    ini.WriteBool("CONFIGURACOES", "ila", false);
    ini.WriteString("CONFIGURACOES", "MSG_ERRADO", "NÃO PASSOU!");
    ini.WriteString("KXN3", "Edit2", "");
    ini.WriteString("KXN3_CONFIGURACOES", "obr", "Ligação");
  };
  const std::string expected =
      "[IDENT]\r\nZuzNumber=3\r\nnEdit=100\r\n"
      "[KXN3]\r\nEdit1=12.5\r\nEdit2=\r\n"
      "[CONFIGURACOES]\r\nca=0.330000013113022\r\nrv=20\r\nila=0\r\nMSG_ERRADO=N\xC3O PASSOU!\r\n"
      "[KXN3_CONFIGURACOES]\r\nobr=Liga\xE7\xE3o\r\n";
  {
    TIniFile ini(File("new.kxn"));
    writeState(ini);
  }
  ASSERT_EQ(Get(File("new.kxn")), expected);
  {
    TIniFile ini(File("new.kxn"));
    EXPECT_EQ(ini.ReadString("KXN3_CONFIGURACOES", "obr", ""), "Ligação");
    writeState(ini);
  }
  EXPECT_EQ(Get(File("new.kxn")), expected);
}

TEST_F(PlatformIni, WritePlacesKeysAndSections) {
  Put(File("p.ini"),
      "; settings\r\n"
      "[A]\r\n"
      "x = 1\r\n"
      ";y=old\r\n"
      "\r\n"
      "[B]\r\n"
      "z=2\r\n");
  TIniFile ini(File("p.ini"));
  ini.WriteString("A", "X", "10");    // in place, spacing before '=' kept
  ini.WriteString("a", "w", "new");   // after the last non-blank line of A, before the blank line
  ini.WriteString("C", "k", "v");     // new section at the end
  ini.WriteString("b", "q", "3");     // appended to B, which now ends before [C]
  EXPECT_EQ(Get(File("p.ini")),
            "; settings\r\n"
            "[A]\r\n"
            "x =10\r\n"
            ";y=old\r\n"
            "w=new\r\n"
            "\r\n"
            "[B]\r\n"
            "z=2\r\n"
            "q=3\r\n"
            "[C]\r\n"
            "k=v\r\n");
  EXPECT_EQ(ini.ReadString("A", "y", "-"), "-");  // a commented line holds no key
}

// Every line keeps its own line end; added lines end with CR LF; a last line without a line end
// gets one before a line is added after it.
TEST_F(PlatformIni, LineEndsAreKept) {
  Put(File("lf.ini"), "[A]\nk=1\n\n[B]\nm=2");
  TIniFile ini(File("lf.ini"));
  EXPECT_EQ(ini.ReadString("B", "m", ""), "2");
  ini.WriteString("A", "k", "5");
  EXPECT_EQ(Get(File("lf.ini")), "[A]\nk=5\n\n[B]\nm=2");
  ini.WriteString("B", "n", "3");
  EXPECT_EQ(Get(File("lf.ini")), "[A]\nk=5\n\n[B]\nm=2\r\nn=3\r\n");
  ini.WriteString("A", "j", "4");
  EXPECT_EQ(Get(File("lf.ini")), "[A]\nk=5\nj=4\r\n\n[B]\nm=2\r\nn=3\r\n");
}

struct DefaultCase {
  const char* ident;
  std::int32_t integer;  // ReadInteger with default -7
  bool boolean;          // ReadBool with default true
  double real;           // ReadFloat with default -1.5
};

TEST_F(PlatformIni, NumbersFallBackToTheDefault) {
  Put(File("n.ini"),
      "[N]\r\n"
      "int=42\r\nneg=-3\r\nplus=+8\r\nspaced=  12  \r\nzero=0\r\nempty=\r\n"
      "text=abc\r\nreal=1.5\r\ncomma=1,5\r\nexp=2.5e1\r\nbig=99999999999\r\nmixed=12a\r\n"
      "truth=true\r\nhex=0x10\r\nsigns=+-1\r\nexponent=1e\r\n");
  const TIniFile ini(File("n.ini"));
  const DefaultCase cases[] = {
      {"int", 42, true, 42},       {"neg", -3, true, -3},          {"plus", 8, true, 8},
      {"spaced", 12, true, 12},    {"zero", 0, false, 0},          {"empty", -7, true, -1.5},
      {"text", -7, true, -1.5},    {"real", -7, true, 1.5},        {"comma", -7, true, -1.5},
      {"exp", -7, true, 25},       {"big", -7, true, 99999999999}, {"mixed", -7, true, -1.5},
      {"truth", -7, true, -1.5},   {"hex", -7, true, -1.5},        {"signs", -7, true, -1.5},
      {"exponent", -7, true, -1.5}, {"missing", -7, true, -1.5},
  };
  for (const DefaultCase& c : cases) {
    EXPECT_EQ(ini.ReadInteger("N", c.ident, -7), c.integer) << c.ident;
    EXPECT_EQ(ini.ReadBool("N", c.ident, true), c.boolean) << c.ident;
    EXPECT_EQ(ini.ReadFloat("N", c.ident, -1.5), c.real) << c.ident;
  }
  EXPECT_FALSE(ini.ReadBool("N", "missing", false));
  EXPECT_FALSE(ini.ReadBool("N", "text", false));
  EXPECT_EQ(ini.ReadInteger("missing section", "int", 5), 5);
}

TEST_F(PlatformIni, BooleansAreWrittenAsOneOrZeroAndReadAsIntegers) {
  TIniFile ini(File("b.ini"));
  ini.WriteBool("S", "on", true);
  ini.WriteBool("S", "off", false);
  EXPECT_EQ(Get(File("b.ini")), "[S]\r\non=1\r\noff=0\r\n");
  ini.WriteInteger("S", "two", 2);
  ini.WriteInteger("S", "minus", -1);
  EXPECT_TRUE(ini.ReadBool("S", "on", false));
  EXPECT_FALSE(ini.ReadBool("S", "off", true));
  EXPECT_TRUE(ini.ReadBool("S", "two", false));
  EXPECT_TRUE(ini.ReadBool("S", "minus", false));
}

// A single-precision quantity never reads as an infinity: beyond a float's range is the default.
TEST_F(PlatformIni, ReadSingleGivesTheDefaultBeyondTheRangeOfAFloat) {
  const fs::path arquivo = File("s.ini");
  std::ofstream(arquivo) << "[S]\nbig=1e39\nnegbig=-1e39\nmax=3.4e38\nword=abc\nsmall=1e-50\n";
  TIniFile ini(arquivo);
  EXPECT_EQ(ini.ReadSingle("S", "big", 7.0f), 7.0f);
  EXPECT_EQ(ini.ReadSingle("S", "negbig", 7.0f), 7.0f);
  EXPECT_EQ(ini.ReadSingle("S", "max", 7.0f), 3.4e38f);
  EXPECT_EQ(ini.ReadSingle("S", "word", 7.0f), 7.0f);
  EXPECT_EQ(ini.ReadSingle("S", "small", 7.0f), 0.0f);
  EXPECT_EQ(ini.ReadSingle("S", "missing", 7.0f), 7.0f);
}

TEST_F(PlatformIni, RealsAreTheTextOfTheFloatWidenedToDouble) {
  TIniFile ini(File("r.ini"));
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.33f, "0.330000013113022"}, {1.7f, "1.70000004768372"}, {20.0f, "20"},
               {2.5f, "2.5"},                {1.5f, "1.5"},               {-0.1f, "-0.100000001490116"},
               {1e-5f, "9.99999974737875E-6"}};
  for (const auto& c : cases) {
    ini.WriteFloat("R", "v", c.value);
    EXPECT_EQ(ini.ReadString("R", "v", ""), c.text);
    EXPECT_EQ(static_cast<float>(ini.ReadFloat("R", "v", 0.0)), c.value) << c.text;
    EXPECT_EQ(static_cast<float>(TIniFile(File("r.ini")).ReadFloat("R", "v", 0.0)), c.value);
  }
}

TEST_F(PlatformIni, NonFiniteRealsAreRefusedBeforeTheFileIsTouched) {
  TIniFile ini(File("r.ini"));
  ini.WriteFloat("R", "v", 1.0);
  const std::string before = Get(File("r.ini"));
  EXPECT_THROW(ini.WriteFloat("R", "v", std::numeric_limits<double>::quiet_NaN()), text::NonFiniteNumber);
  EXPECT_THROW(ini.WriteFloat("R", "w", std::numeric_limits<float>::infinity()), text::NonFiniteNumber);
  EXPECT_EQ(Get(File("r.ini")), before);
  EXPECT_EQ(ini.ReadString("R", "v", ""), "1");
}

TEST_F(PlatformIni, StringsAreTrimmedAndCutTo2047Characters) {
  const std::string longAscii(3000, 'a');
  std::string longAccented;
  for (int i = 0; i < 3000; ++i) longAccented += "ç";
  TIniFile ini(File("s.ini"));
  ini.WriteString("S", "ascii", longAscii);
  ini.WriteString("S", "accented", longAccented);
  ini.WriteString("S", "exact", std::string(2047, 'b'));
  ini.WriteString("S", "blanks", "   dentro  com  blancos \t ");
  EXPECT_EQ(ini.ReadString("S", "ascii", ""), std::string(2047, 'a'));
  std::string cut;
  for (int i = 0; i < 2047; ++i) cut += "ç";
  EXPECT_EQ(ini.ReadString("S", "accented", ""), cut);
  EXPECT_EQ(ini.ReadString("S", "exact", ""), std::string(2047, 'b'));
  EXPECT_EQ(ini.ReadString("S", "blanks", ""), "dentro  com  blancos");
  // The whole value is in the file; only reading cuts it.
  EXPECT_NE(Get(File("s.ini")).find("ascii=" + longAscii + "\r\n"), std::string::npos);
  // The default is trimmed and cut as well: a default made of blanks reads as the empty text.
  EXPECT_EQ(ini.ReadString("S", "missing", "   "), "");
  EXPECT_EQ(ini.ReadString("S", "missing", " Selecionar perfil "), "Selecionar perfil");
  EXPECT_EQ(ini.ReadString("S", "missing", longAscii), std::string(2047, 'a'));
}

TEST_F(PlatformIni, SectionsAndKeysCanBeListedAndRemoved) {
  Put(File("p.kxn"), kWindowsProject + "\r\n[Vazia]\r\n; nada\r\n[IDENT]\r\nZuzNumber=99\r\nextra=1\r\n");
  TIniFile ini(File("p.kxn"));
  EXPECT_FALSE(ini.SectionExists("Vazia"));  // a section without keys counts as missing
  EXPECT_FALSE(ini.SectionExists("Nenhuma"));
  EXPECT_EQ(ini.ReadInteger("IDENT", "ZuzNumber", 0), 3);  // the first section of a name counts
  EXPECT_FALSE(ini.ValueExists("IDENT", "extra"));
  EXPECT_TRUE(ini.ValueExists("KXN3", "Edit2"));
  EXPECT_FALSE(ini.ValueExists("KXN3", "Edit3"));
  EXPECT_EQ(ini.ReadSectionValues("KXN3_CONFIGURACOES"),
            (std::vector<std::string>{"obr=Ligação de teste", "cli=Companhia Siderúrgica",
                                      "MSG_ERRADO=NÃO PASSOU!", "rosca_inclusa=1",
                                      "distCentroFuroChapa=1.70000004768372"}));

  ini.DeleteKey("kxn3", "EDIT2");
  EXPECT_FALSE(ini.ValueExists("KXN3", "Edit2"));
  EXPECT_EQ(ini.ReadString("KXN3", "Edit1", ""), "12.5");
  ini.EraseSection("ident");  // both sections of the name go
  EXPECT_FALSE(ini.SectionExists("IDENT"));
  EXPECT_EQ(ini.ReadInteger("IDENT", "ZuzNumber", -1), -1);
  ini.EraseSection("KXN3_CONFIGURACOES");
  ini.DeleteKey("Nenhuma", "x");  // nothing to remove
  EXPECT_EQ(Get(File("p.kxn")),
            "[KXN3]\r\n"
            "Edit1=12.5\r\n"
            "Aco_Count=1\r\n"
            "Aco0_Componente=Cantoneira\r\n"
            "Aco0_fy=250\r\n"
            "\r\n"
            "; revisado \xE0 m\xE3o\r\n"
            "[CONFIGURACOES]\r\n"
            "comprimento=1\r\n"
            "forca=0\r\n"
            "[Vazia]\r\n"
            "; nada\r\n");
}

// A name repeated within a section, in any case: the first line counts for the list, the values
// and the look-ups; a key of a later section of the same name is not there.
TEST_F(PlatformIni, RepeatedKeysOfASectionCountOnceAtTheirFirstLine) {
  Put(File("p.kxn"),
      "[Aco]\r\nB=1\r\na=2\r\nA=3\r\n  b = 4\r\n\xC7=5\r\nc=6\r\n\xE7=7\r\n; a=8\r\n"
      "[Outra]\r\nd=9\r\n[ACO]\r\nz=10\r\na=11\r\n");
  const TIniFile ini(File("p.kxn"));
  EXPECT_EQ(ini.ReadSection("aco"), (std::vector<std::string>{"B", "a", "Ç", "c"}));
  EXPECT_EQ(ini.ReadSectionValues("aco"), (std::vector<std::string>{"B=1", "a=2", "Ç=5", "c=6"}));
  struct Case {
    const char* ident;
    bool exists;
    const char* value;
  };
  const Case cases[] = {{"b", true, "1"}, {"A", true, "2"}, {"ç", true, "5"}, {"C", true, "6"},
                        {"z", false, "-"}, {"d", false, "-"}, {"; a", false, "-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    EXPECT_EQ(ini.ValueExists("ACO", c.ident), c.exists);
    EXPECT_EQ(ini.ReadString("ACO", c.ident, "-"), c.value);
  }
  EXPECT_TRUE(ini.SectionExists("aco"));
}

TEST_F(PlatformIni, AMissingFileReadsAsEmptyAndIsCreatedByTheFirstWrite) {
  const TIniFile reader(File("none.ini"));
  EXPECT_EQ(reader.ReadString("A", "b", "padrão"), "padrão");
  EXPECT_EQ(reader.ReadInteger("A", "b", 3), 3);
  EXPECT_TRUE(reader.ReadSection("A").empty());
  EXPECT_FALSE(fs::exists(File("none.ini")));
  TIniFile writer(File("none.ini"));
  writer.WriteString("A", "b", "c");
  // The reader sees the file as it now is on disk.
  EXPECT_EQ(reader.ReadString("A", "b", "padrão"), "c");
}

// Two objects on the same file: neither loses what the other wrote.
TEST_F(PlatformIni, WritesOfAnotherObjectAreNotLost) {
  TIniFile first(File("shared.ini"));
  TIniFile second(File("shared.ini"));
  first.WriteString("Recentes", "0", "/a.kxn");
  second.WriteInteger("Recentes", "quantos", 1);
  first.WriteString("CONFIGURACOES", "fontname", "Courier");
  EXPECT_EQ(Get(File("shared.ini")),
            "[Recentes]\r\n0=/a.kxn\r\nquantos=1\r\n[CONFIGURACOES]\r\nfontname=Courier\r\n");
  EXPECT_EQ(second.ReadString("CONFIGURACOES", "fontname", ""), "Courier");
}

TEST_F(PlatformIni, UnwritableFilesRaiseTheErrorWithPathAndReason) {
  const fs::path inMissingFolder = File("Config") / "KXN_3.ini";
  const fs::path isAFolder = File("folder.ini");
  fs::create_directory(isAFolder);
  for (const fs::path& path : {inMissingFolder, isAFolder}) {
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "b", "d"), "d");  // reading gives defaults, no error
    try {
      ini.WriteString("A", "b", "c");
      ADD_FAILURE() << "no error writing " << path;
    } catch (const IniFileError& e) {
      EXPECT_EQ(e.path(), path);
      EXPECT_FALSE(e.reason().empty());
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
    }
    EXPECT_THROW(ini.WriteInteger("A", "n", 1), IniFileError);
    EXPECT_THROW(ini.WriteFloat("A", "r", 1.0), IniFileError);
    EXPECT_EQ(ini.ReadString("A", "b", "d"), "d");  // the failed write left nothing behind
  }
  EXPECT_FALSE(fs::exists(File("Config")));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"folder.ini"});  // no temporary file left
  EXPECT_TRUE(fs::is_empty(isAFolder));
}

TEST_F(PlatformIni, WritesReplaceTheFileWhole) {
  Put(File("p.kxn"), kWindowsProject);
  fs::permissions(File("p.kxn"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("p.kxn", File("link.kxn"));
  TIniFile ini(File("link.kxn"));
  ini.WriteString("IDENT", "nEdit", "101");
  ini.UpdateFile();
  // The link still points at the file, which kept its permissions; no temporary file is left.
  EXPECT_TRUE(fs::is_symlink(File("link.kxn")));
  EXPECT_NE(Get(File("p.kxn")).find("nEdit=101\r\n"), std::string::npos);
  EXPECT_EQ(fs::status(File("p.kxn")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::vector<std::string> entries = FolderEntries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"link.kxn", "p.kxn"}));
}

// A file that is valid UTF-8 is read as UTF-8; every file is written in Windows-1252, where a
// character without a Windows-1252 form becomes '?'.
TEST_F(PlatformIni, Utf8FilesAreReadAndWindows1252IsWritten) {
  Put(File("u.ini"), "\xEF\xBB\xBF[Obra]\r\nnome=Ligação soldada\r\n");
  TIniFile ini(File("u.ini"));
  EXPECT_EQ(ini.ReadString("Obra", "nome", ""), "Ligação soldada");
  ini.WriteString("Obra", "cidade", "Győr – €");
  EXPECT_EQ(Get(File("u.ini")),
            "[Obra]\r\nnome=Liga\xE7\xE3o soldada\r\ncidade=Gy?r \x96 \x80\r\n");
  EXPECT_EQ(ini.ReadString("Obra", "cidade", ""), "Gy?r – €");
  EXPECT_EQ(TIniFile(File("u.ini")).ReadString("Obra", "nome", ""), "Ligação soldada");
}

TEST_F(PlatformIni, ValuesStayOnTheirLineAndBadNamesAreRefused) {
  TIniFile ini(File("v.ini"));
  ini.WriteString("S", "k", "linha 1\r\nlinha 2\n[Injetada]\nx=1");
  EXPECT_EQ(Get(File("v.ini")), "[S]\r\nk=linha 1  linha 2 [Injetada] x=1\r\n");
  EXPECT_FALSE(ini.SectionExists("Injetada"));
  for (const char* section : {"a]b", "a\nb", "a\rb"}) {
    EXPECT_THROW(ini.WriteString(section, "k", "v"), std::invalid_argument) << section;
  }
  for (const char* ident : {"", "  ", "a=b", "a\nb", ";k", "[k]"}) {
    EXPECT_THROW(ini.WriteString("S", ident, "v"), std::invalid_argument) << ident;
  }
  EXPECT_EQ(Get(File("v.ini")), "[S]\r\nk=linha 1  linha 2 [Injetada] x=1\r\n");
}

// A batch holds its changes until it ends, then replaces the file once; a batch that throws, or
// whose final write fails, leaves the file as it was.
TEST_F(PlatformIni, ABatchReachesTheDiskOnceAndAllOrNothing) {
  const fs::path path = File("state.ini");
  Put(path, kWindowsProject);
  {
    TIniFile ini(path);
    ini.WriteBatch([&] {
      ini.WriteString("KXN3", "Edit1", "20");
      ini.WriteInteger("SISTEMA", "arquivo", 1);
      EXPECT_EQ(ini.ReadString("KXN3", "Edit1", ""), "20");  // reads see the held change
      EXPECT_EQ(Get(path), kWindowsProject);                  // the disk does not, yet
    });
    EXPECT_EQ(TIniFile(path).ReadString("KXN3", "Edit1", ""), "20");
    EXPECT_EQ(TIniFile(path).ReadInteger("SISTEMA", "arquivo", 0), 1);
  }
  const std::string before = Get(path);
  {
    TIniFile ini(path);
    EXPECT_THROW(ini.WriteBatch([&] {
      ini.WriteString("KXN3", "Edit1", "30");
      throw std::runtime_error("stopped half way");
    }), std::runtime_error);
    EXPECT_EQ(Get(path), before);
    EXPECT_EQ(ini.ReadString("KXN3", "Edit1", ""), "20");
  }
  {
    TIniFile ini(File("Config") / "KXN_3.ini");
    EXPECT_THROW(ini.WriteBatch([&] { ini.WriteString("A", "b", "c"); }), IniFileError);
    EXPECT_EQ(ini.ReadString("A", "b", "d"), "d");
    EXPECT_FALSE(fs::exists(File("Config")));
  }
}

// A read batch takes the file as it is when the batch begins, but never misses a write of this
// program: each way of changing the file during the batch, and what the reads see inside it and
// after it.
TEST_F(PlatformIni, AReadBatchSeesTheFileOnceButEveryWriteOfTheProgram) {
  const fs::path path = File("state.ini");
  struct Case {
    const char* change;
    std::function<void(TIniFile& reader)> apply;
    const char* inside;  // KXN3/Edit1 read in the batch after the change
    const char* after;   // and after the batch
  };
  const std::vector<Case> cases = {
      {"none", [](TIniFile&) {}, "12.5", "12.5"},
      {"a write of the reading object", [](TIniFile& r) { r.WriteString("KXN3", "Edit1", "20"); }, "20", "20"},
      {"a write of another object",
       [&](TIniFile&) { TIniFile(path).WriteString("KXN3", "Edit1", "30"); }, "30", "30"},
      {"a batch of writes of another object",
       [&](TIniFile&) {
         TIniFile other(path);
         other.WriteBatch([&] { other.WriteString("KXN3", "Edit1", "40"); });
       },
       "40", "40"},
      {"another program", [&](TIniFile&) { Put(path, "[KXN3]\r\nEdit1=50\r\n"); }, "12.5", "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Put(path, kWindowsProject);
    TIniFile reader(path);
    std::string inside;
    reader.ReadBatch([&] {
      EXPECT_EQ(reader.ReadString("KXN3", "Edit1", ""), "12.5");
      c.apply(reader);
      reader.ReadBatch([&] { inside = reader.ReadString("KXN3", "Edit1", ""); });  // joins the batch
    });
    EXPECT_EQ(inside, c.inside);
    EXPECT_EQ(reader.ReadString("KXN3", "Edit1", ""), c.after);
  }
  // A batch ended by an exception ends all the same: the reads after it look at the file again.
  Put(path, kWindowsProject);
  TIniFile reader(path);
  EXPECT_THROW(reader.ReadBatch([&] {
    reader.ReadString("KXN3", "Edit1", "");
    throw std::runtime_error("stopped half way");
  }), std::runtime_error);
  Put(path, "[KXN3]\r\nEdit1=60\r\n");
  EXPECT_EQ(reader.ReadString("KXN3", "Edit1", ""), "60");
}

}  // namespace
}  // namespace pelvarn::ini
