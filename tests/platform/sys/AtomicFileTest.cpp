// Replacing a file: the old content survives every failure, links are written through, and no
// temporary file is left beside the target.
#include "platform/sys/AtomicFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace pelvarn::sys {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "atomic_file" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  // Every entry of the folder, to see that no temporary file stayed.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesTheContentOnlyWhenCommitted) {
  const fs::path file = folder_ / "projeto.kxn";
  Put(file, "old");
  {
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.Write("new content, part one; "));
    EXPECT_EQ(Read(file), "old") << "nothing changes before the commit";
    // Dropped without Commit: a failure on the way (an exception, a full disk) ends here.
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"projeto.kxn"});

  AtomicFileWriter writer(file);
  ASSERT_TRUE(writer.Write("new "));
  ASSERT_TRUE(writer.Write("content"));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(Read(file), "new content");
  EXPECT_EQ(Entries(), std::vector<std::string>{"projeto.kxn"});
}

// The file a commit replaces is freed off the writer's way, but freed: within a moment no
// descriptor of this process holds it, however many files were replaced one after the other.
TEST_F(AtomicFileTest, AReplacedFileIsLetGoOfSoonAfterTheCommit) {
  const fs::path file = folder_ / "relatorio.rtf";
  std::vector<std::pair<dev_t, ino_t>> replaced;
  for (int round = 0; round < 5; ++round) {
    Put(file, std::string(100000, static_cast<char>('a' + round)));
    struct stat old {};
    ASSERT_EQ(::stat(file.c_str(), &old), 0);
    replaced.emplace_back(old.st_dev, old.st_ino);
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.Write("round " + std::to_string(round)));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Read(file), "round " + std::to_string(round));
  }
  const auto held = [&] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
      struct stat st {};
      if (::stat(entry.path().c_str(), &st) != 0) continue;
      count += static_cast<int>(std::count(replaced.begin(), replaced.end(), std::make_pair(st.st_dev, st.st_ino)));
    }
    return count;
  };
  for (int wait = 0; wait < 200 && held() > 0; ++wait) ::usleep(10000);
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"relatorio.rtf"});
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLinkAndKeepsThePermissions) {
  const fs::path real = folder_ / "real.dxf";
  const fs::path link = folder_ / "link.dxf";
  Put(real, "old");
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, link);
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(Read(real), "new");
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsAFailureWithItsReason) {
  int error = 0;
  EXPECT_FALSE(WriteFileAtomically(folder_ / "missing" / "a.rtf", "x", &error));
  EXPECT_EQ(error, ENOENT);
  AtomicFileWriter writer(folder_ / "missing" / "a.rtf");
  EXPECT_FALSE(writer.ok());
  EXPECT_FALSE(writer.Write("x"));
  EXPECT_FALSE(writer.Commit());
  EXPECT_FALSE(writer.ErrorText().empty());
}

// A special file named as the target is written in place, never replaced by a regular file: a
// device (/dev/null, whose folder nobody may write) and a FIFO, directly and through a link; the
// reader at the FIFO's other end gets the bytes, and no temporary file is left. A folder is refused.
TEST_F(AtomicFileTest, SpecialFilesAreWrittenInPlace) {
  int error = -1;
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "relatório", &error)) << error;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  const fs::path fifo = folder_ / "saida.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("saida.fifo", folder_ / "link.txt");
  for (const fs::path& target : {fifo, folder_ / "link.txt"}) {
    SCOPED_TRACE(target.filename().string());
    // The reader is there before the write (which then does not wait) and reads what came once it
    // is over: nothing, without waiting, when the FIFO was never opened for writing.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WriteFileAtomically(target, "resumo\n"));
    std::string received;
    char block[256];
    for (ssize_t n; (n = ::read(reader, block, sizeof block)) > 0;) received.append(block, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_EQ(received, "resumo\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"link.txt", "saida.fifo"}));

  fs::create_directories(folder_ / "pasta.txt");
  EXPECT_FALSE(WriteFileAtomically(folder_ / "pasta.txt", "x", &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_TRUE(fs::is_directory(folder_ / "pasta.txt"));
}

// A finished file replaces the target only when every piece was read and written and the bytes
// copied are its whole size; each failure leaves the old target and no temporary file, and
// names the system's reason. A folder as the finished file (its read fails) and a /proc file
// (its size says 0, its reading gives more) are the failures of the reading side; /dev/full
// that of the writing side. The good copy spans several pieces.
TEST_F(AtomicFileTest, CopyReplacesTheTargetOnlyWithTheWholeFile) {
  const fs::path target = folder_ / "desenho.dxf";
  fs::create_directories(folder_ / "pasta");
  Put(folder_ / "pasta" / "pronto.dxf", "0\nSECTION\n");
  struct Caso {
    const char* nome;
    fs::path from;
    fs::path to;
    int error;
  };
  const Caso casos[] = {
      {"a folder as the finished file", folder_ / "pasta", target, EISDIR},
      {"a finished file that is missing", folder_ / "nada.dxf", target, ENOENT},
      {"bytes and size that differ", "/proc/self/status", target, EIO},
      {"a full device", folder_ / "pasta" / "pronto.dxf", "/dev/full", ENOSPC},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Put(target, "old");
    int error = 0;
    EXPECT_FALSE(CopyFileAtomically(caso.from, caso.to, &error));
    EXPECT_EQ(error, caso.error) << std::generic_category().message(error);
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"desenho.dxf", "pasta"}));
  }

  std::string grande(3u << 20, '\0');
  for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>('a' + i % 23);
  Put(folder_ / "pronto.dxf", grande);
  ::chmod(target.c_str(), 0640);
  int error = -1;
  ASSERT_TRUE(CopyFileAtomically(folder_ / "pronto.dxf", target, &error));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(Read(target), grande);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A writer killed midway leaves its hidden temporary file; the next writer of another process in
// that folder removes it, and only it: the files of a live writer (this process, the test's
// parent) and every file of another naming stay.
TEST_F(AtomicFileTest, PartialFilesOfAWriterThatIsGoneAreRemovedByTheNextWriter) {
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
  const std::string morto = std::to_string(filho);
  const std::string vivo = std::to_string(::getppid());
  const std::vector<std::string> ficam = {
      ".projeto.kxn.tmp" + vivo + "_0_12345",  // a writer that still runs
      ".projeto.kxn.tmp" + morto + "_0",        // not the writers' naming
      "projeto.kxn.tmp" + morto + "_0_1",       // not hidden
      ".notas.txt",
  };
  const std::vector<std::string> saem = {".projeto.kxn.tmp" + morto + "_0_12345", ".desenho.dxf.tmp" + morto + "_7_1"};
  for (const std::vector<std::string>* nomes : {&ficam, &saem})
    for (const std::string& nome : *nomes) Put(folder_ / nome, std::string(1000, 'x'));
  // A folder of the writers' naming is no partial file.
  fs::create_directories(folder_ / (".pasta.tmp" + morto + "_0_1"));

  ASSERT_TRUE(WriteFileAtomically(folder_ / "projeto.kxn", "novo"));
  std::vector<std::string> esperado = ficam;
  esperado.push_back(".pasta.tmp" + morto + "_0_1");
  esperado.push_back("projeto.kxn");
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(Entries(), esperado);
}

}  // namespace
}  // namespace pelvarn::sys
