// Replacing a file: the old content survives every failure, links are written through, and no
// temporary file is left beside the target.
#include "platform/sys/AtomicFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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
// that folder removes it, and only it: a partial file whose lock somebody holds (a writer still at
// work, whatever its process id says) and every file of another naming stay. A file nobody holds
// goes even when a live process has the number in its name (another PID namespace's writer, or
// the number given again).
TEST_F(AtomicFileTest, PartialFilesThatNobodyHoldsAreRemovedByTheNextWriter) {
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
  const std::string morto = std::to_string(filho);
  const std::string vivo = std::to_string(::getppid());
  const std::string emCurso = ".projeto.kxn.tmp" + morto + "_3_12345";  // held below, as its writer holds it
  const std::vector<std::string> ficam = {
      emCurso,
      ".projeto.kxn.tmp" + morto + "_0",  // not the writers' naming
      "projeto.kxn.tmp" + morto + "_0_1",  // not hidden
      ".notas.txt",
  };
  const std::vector<std::string> saem = {".projeto.kxn.tmp" + morto + "_0_12345", ".desenho.dxf.tmp" + morto + "_7_1",
                                         ".projeto.kxn.tmp" + vivo + "_0_12345"};
  for (const std::vector<std::string>* nomes : {&ficam, &saem})
    for (const std::string& nome : *nomes) Put(folder_ / nome, std::string(1000, 'x'));
  const int escritor = ::open((folder_ / emCurso).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(escritor, 0);
  ASSERT_EQ(::flock(escritor, LOCK_EX), 0);
  // A folder of the writers' naming is no partial file.
  fs::create_directories(folder_ / (".pasta.tmp" + morto + "_0_1"));

  // The sweep is another process's (a lock of this process's own would be another open file and
  // keep its file as well).
  const pid_t outro = ::fork();
  ASSERT_GE(outro, 0);
  if (outro == 0) ::_exit(WriteFileAtomically(folder_ / "projeto.kxn", "novo") ? 0 : 1);
  int estado = 0;
  ASSERT_EQ(::waitpid(outro, &estado, 0), outro);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  ::close(escritor);
  std::vector<std::string> esperado = ficam;
  esperado.push_back(".pasta.tmp" + morto + "_0_1");
  esperado.push_back("projeto.kxn");
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(Entries(), esperado);
}

// Two writers in PID namespaces of their own (two containers) save into one folder: the second
// one's first write sweeps the folder while the first one's file is half written, and the first
// one's process id means nothing in the second one's namespace. Nothing is lost: both files are
// whole, and no partial file stays.
TEST_F(AtomicFileTest, WritersInTwoPidNamespacesLoseNothing) {
  if (std::system("unshare -pf --mount-proc true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no PID namespace can be made here (unshare -pf needs root or user namespaces)";
  const fs::path pronto = folder_ / "pronto", siga = folder_ / "siga";
  // In each namespace a shell is process 1; the first writer is 2, the second 3 (after a 2 that
  // is gone), so the first one's number names no process the second can see.
  const std::string primeiro = "unshare -pf --mount-proc sh -c '\"$0\" hold \"$1\" \"$2\" \"$3\"; exit $?' " +
                               std::string(ATOMICFILE_TEST_CHILD) + " " + (folder_ / "a.kxn").string() + " " +
                               pronto.string() + " " + siga.string();
  const std::string segundo = "unshare -pf --mount-proc sh -c ': & wait; \"$0\" save \"$1\"; exit $?' " +
                              std::string(ATOMICFILE_TEST_CHILD) + " " + (folder_ / "b.kxn").string();
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::execl("/bin/sh", "sh", "-c", primeiro.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int tick = 0; tick < 6000 && !fs::exists(pronto); ++tick) ::usleep(10000);
  ASSERT_TRUE(fs::exists(pronto)) << "the first writer did not start";
  EXPECT_EQ(std::system(segundo.c_str()), 0);
  Put(siga, "");
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the first writer ended with " << estado;
  EXPECT_EQ(Read(folder_ / "a.kxn"), "[IDENT]\r\nZuzNumber=3\r\n[KXN3]\r\nEdit1=50\r\n");
  EXPECT_EQ(Read(folder_ / "b.kxn"), "salvo");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.kxn", "b.kxn", "pronto", "siga"}));
}

}  // namespace
}  // namespace pelvarn::sys
