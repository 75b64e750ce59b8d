#include "platform/sys/FileLookup.h"
#include "platform/sys/FileRead.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include <string>
#include <vector>

#include "tests/platform/sys/SysTestSupport.h"

namespace pelvarn::sys {
namespace {

using test::ScratchFolder;
namespace fs = std::filesystem;

// A program folder whose files differ from the names the program asks for in case only, with a
// file beside it that no look-up may reach.
class SysFileLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = scratch_.path() / "bin";
    scratch_.Add("bin/imagens/fig5_zuz3.bmp");
    scratch_.Add("bin/Config/KXN_3.ini");
    scratch_.Add("bin/Fonts/Pelvarn.fnt");
    scratch_.Add("bin/dup/AB.txt");
    scratch_.Add("bin/dup/Ab.txt");
    scratch_.Add("bin/dup/ab.txt");
    scratch_.Add("bin/Ligações/Ação.txt");
    scratch_.Add("bin/mixed/data");       // a file named like the folder below
    scratch_.Add("bin/mixed/DATA/x.txt");  // a folder
    scratch_.Add("outside.txt");
  }
  ScratchFolder scratch_;
  fs::path program_;
};

TEST_F(SysFileLookup, FindsTheFileWhateverTheCase) {
  struct Case {
    std::string relative;
    std::string expected;  // below the program folder, as on disk; empty: nothing found
  };
  const Case cases[] = {
      {"imagens/fig5_zuz3.bmp", "imagens/fig5_zuz3.bmp"},
      {"imagens/Fig5_ZUZ3.BMP", "imagens/fig5_zuz3.bmp"},
      {"IMAGENS/fig5_zuz3.bmp", "imagens/fig5_zuz3.bmp"},
      {"imagens\\FIG5_ZUZ3.bmp", "imagens/fig5_zuz3.bmp"},  // a Windows path from a file
      {"Config/KXN_3.ini", "Config/KXN_3.ini"},
      {"config/kxn_3.INI", "Config/KXN_3.ini"},
      {"./Config//KXN_3.ini", "Config/KXN_3.ini"},
      {"fonts", "Fonts"},  // a folder
      {"LIGAÇÕES/aÇão.TXT", "Ligações/Ação.txt"},
      {"dup/Ab.txt", "dup/Ab.txt"},  // the exact spelling wins
      {"dup/aB.TXT", "dup/AB.txt"},  // else the first in byte order
      {"mixed/data/X.TXT", "mixed/DATA/x.txt"},  // a folder is wanted: the file "data" is passed over
      {"imagens/missing.bmp", ""},
      {"nothere/fig5_zuz3.bmp", ""},
      {"imagens/fig5_zuz3.bmp/x", ""},
      {"imagens/fig5_zuz3.bm", ""},
  };
  for (const Case& c : cases) {
    const auto found = FindFileNoCase(program_, c.relative);
    if (c.expected.empty()) {
      EXPECT_FALSE(found.has_value()) << c.relative << " gave " << found.value_or("");
    } else {
      EXPECT_EQ(found.value_or("(nothing)"), program_ / c.expected) << c.relative;
    }
  }
}

TEST_F(SysFileLookup, RefusesPathsThatLeaveTheFolder) {
  ASSERT_TRUE(fs::exists(program_ / ".." / "outside.txt"));
  const std::string refused[] = {
      "../outside.txt",
      "..\\outside.txt",
      "imagens/../../outside.txt",
      "imagens/../Config/KXN_3.ini",  // stays inside, still refused: ".." never passes
      "/etc/passwd",
      "\\etc\\passwd",
      "C:\\Config\\KXN_3.ini",
      "c:Config/KXN_3.ini",
      "",
      ".",
      std::string("Config/KXN_3.ini\0x", 18),
  };
  for (const std::string& relative : refused) {
    EXPECT_FALSE(FindFileNoCase(program_, relative).has_value()) << relative;
    EXPECT_FALSE(ResolvePathNoCase(program_, relative).has_value()) << relative;
  }
}

// A folder unchanged for a while has its listing kept between look-ups; any change to it after
// that (a file added, removed or renamed) is seen at the next look-up, case-insensitive or not.
TEST_F(SysFileLookup, AFolderListedOnceStillShowsEveryLaterChange) {
  const fs::path imagens = program_ / "imagens";
  const auto age = [&imagens] {
    // An hour ago, as a picture folder installed long before the program runs.
    const struct timespec hourAgo = {::time(nullptr) - 3600, 0};
    const struct timespec times[2] = {hourAgo, hourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, imagens.c_str(), times, 0), 0);
  };
  const auto found = [this](const char* relative) {
    const auto file = FindFileNoCase(program_, relative);
    return file ? file->lexically_relative(program_).string() : std::string("(nothing)");
  };
  age();
  EXPECT_EQ(found("IMAGENS/FIG5_ZUZ3.BMP"), "imagens/fig5_zuz3.bmp");
  EXPECT_EQ(found("imagens/NOVA.bmp"), "(nothing)");  // listed and kept

  scratch_.Add("bin/imagens/nova.bmp");  // the folder's time is now
  EXPECT_EQ(found("imagens/NOVA.bmp"), "imagens/nova.bmp");
  age();
  EXPECT_EQ(found("imagens/Nova.BMP"), "imagens/nova.bmp");  // listed again and kept

  fs::rename(imagens / "nova.bmp", imagens / "Outra.bmp");
  EXPECT_EQ(found("imagens/NOVA.bmp"), "(nothing)");
  EXPECT_EQ(found("imagens/outra.BMP"), "imagens/Outra.bmp");
  age();
  fs::remove(imagens / "Outra.bmp");
  EXPECT_EQ(found("imagens/outra.BMP"), "(nothing)");
  scratch_.Add("bin/imagens/aB.bmp");
  scratch_.Add("bin/imagens/AB.bmp");
  age();
  EXPECT_EQ(found("imagens/ab.bmp"), "imagens/AB.bmp");  // the first in byte order, from the kept listing
  EXPECT_EQ(found("imagens/aB.bmp"), "imagens/aB.bmp");  // the exact spelling still wins
}

TEST_F(SysFileLookup, ResolvesThePathToWrite) {
  struct Case {
    std::string relative;
    std::string expected;
  };
  const Case cases[] = {
      {"config/kxn_3.INI", "Config/KXN_3.ini"},        // replaces the existing file
      {"CONFIG/KXN_50.ini", "Config/KXN_50.ini"},      // a new file in the existing folder
      {"Listas/novo/Perfil_1.txt", "Listas/novo/Perfil_1.txt"},  // nothing of it exists yet
      {"imagens\\NOVO\\a.bmp", "imagens/NOVO/a.bmp"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolvePathNoCase(program_, c.relative).value_or("(nothing)"), program_ / c.expected) << c.relative;
}

// A file given by its whole path, as a report names its pictures: the path as written when it
// is a file, else looked up without case below the deepest folder that exists as written. What
// the walk up the path has already seen (a name that is not a folder, a folder) must give the
// same answer as looking again, whichever separator stands before the part looked up.
TEST_F(SysFileLookup, FindsARegularFileByItsWholePath) {
  struct Case {
    std::string written;   // below the program folder
    std::string expected;  // below the program folder, as on disk; empty: nothing found
  };
  const Case cases[] = {
      {"imagens/fig5_zuz3.bmp", "imagens/fig5_zuz3.bmp"},
      {"imagens/Fig5_ZUZ3.BMP", "imagens/fig5_zuz3.bmp"},
      {"IMAGENS/fig5_zuz3.bmp", "imagens/fig5_zuz3.bmp"},
      {"IMAGENS/FIG5_ZUZ3.BMP", "imagens/fig5_zuz3.bmp"},
      {"imagens\\FIG5_ZUZ3.bmp", "imagens/fig5_zuz3.bmp"},  // a Windows path from a file
      {"Ligações/AÇÃO.txt", "Ligações/Ação.txt"},
      {"dup/Ab.txt", "dup/Ab.txt"},  // the exact spelling wins
      {"dup/aB.TXT", "dup/AB.txt"},  // else the first in byte order
      {"MIXED/data", "mixed/data"},
      {"mixed/data/X.TXT", "mixed/DATA/x.txt"},  // "data" is a file on the way: the folder "DATA" is taken
      {"mixed/DATA", ""},                        // a folder, not a file
      {"Fonts", ""},
      {"imagens/missing.bmp", ""},
      {"IMAGENS/missing.bmp", ""},
      {"nothere/fig5_zuz3.bmp", ""},
      {"imagens/", ""},
      {"imagens/fig5_zuz3.bmp/x", ""},
  };
  for (const Case& c : cases) {
    const auto found = FindRegularFileNoCase(program_ / c.written);
    if (c.expected.empty()) {
      EXPECT_FALSE(found.has_value()) << c.written << " gave " << found.value_or("");
    } else {
      EXPECT_EQ(found.value_or("(nothing)"), program_ / c.expected) << c.written;
    }
  }
}

// A file read whole in one buffer, a vector or the unzeroed FileBytes:
// every byte as it stands (NULs too, beyond any one read's size), nothing for a file that cannot be
// opened or is a folder, and a file whose size the system gives as 0 (as /proc does) read to its end.
TEST_F(SysFileLookup, ReadsAWholeFileAsItStands) {
  std::string binary;
  for (int i = 0; i < 100000; ++i) binary.push_back(static_cast<char>(i * 37 % 256));
  std::string large;  // a drawing's size, not a whole number of pages
  for (int i = 0; i < 5 * 1024 * 1024 + 3; ++i) large.push_back(static_cast<char>(i * 7 % 251));
  const fs::path big = scratch_.Add("bin/big.bin", binary);
  const fs::path huge = scratch_.Add("bin/huge.bin", large);
  const fs::path empty = scratch_.Add("bin/empty.bin", "");
  struct Case {
    fs::path path;
    FileRead result;
    std::string bytes;  // expected; "*" for some bytes
  };
  const Case cases[] = {
      {big, FileRead::Done, binary},
      {huge, FileRead::Done, large},
      {empty, FileRead::Done, ""},
      {program_ / "nothing.bin", FileRead::NotOpened, ""},
      {program_ / "imagens", FileRead::Failed, ""},
      {"/proc/self/status", FileRead::Done, "*"},
  };
  const auto check = [](const Case& c, FileRead result, const std::string& read, const char* buffer) {
    EXPECT_EQ(result, c.result) << c.path << " " << buffer;
    if (c.bytes == "*") {
      EXPECT_NE(read.find("Name:"), std::string::npos) << c.path << " " << buffer;
    } else {
      EXPECT_TRUE(read == c.bytes) << c.path << " " << buffer << ": " << read.size() << " bytes";
    }
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = {1, 2, 3};  // emptied first
    const FileRead result = ReadWholeFile(c.path, bytes);
    check(c, result, std::string(bytes.begin(), bytes.end()), "vector");
  }
  FileBytes reused;  // one buffer read into again and again, larger and smaller files
  ASSERT_EQ(ReadWholeFile(huge, reused), FileRead::Done);
  for (const Case& c : cases) {
    FileBytes bytes;
    const FileRead result = ReadWholeFile(c.path, bytes);
    check(c, result, std::string(bytes.View()), "FileBytes");
    const FileRead again = ReadWholeFile(c.path, reused);
    check(c, again, std::string(reused.View()), "FileBytes reused");
  }
}

TEST(SysEqualNoCase, ComparesAsciiAndLatin1LettersWithoutCase) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"KXN_3.ini", "kxn_3.INI", true},   {"Ação", "AÇÃO", true},     {"ÿ", "ÿ", true},
      {"a", "b", false},                  {"Ação", "Acao", false},    {"a.txt", "a.txt ", false},
      {"×", "÷", false},  // U+00D7 and U+00F7 are no letters
  };
  for (const Case& c : cases) EXPECT_EQ(EqualNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace pelvarn::sys
