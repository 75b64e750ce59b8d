#pragma once
// Replacing a file so that it is never left half written.
//
// The new content goes to a temporary file beside the target (same folder, so the final rename
// stays on one file system) and replaces the target by a rename once it is complete. A full disk,
// a failed write or a process killed midway leaves the old file as it was, and no temporary file
// behind (but for the kill). A target that is a symbolic link is written through: the link stays,
// the file it points to is replaced. An existing target keeps its permission bits; a new one gets
// 0666 less the umask, as any new file. Only a regular file is replaced: a target that is a device,
// a FIFO or another special file is opened and written in place (what the bytes do there is the
// special file's business; a half-written FIFO cannot be taken back), never renamed over; a folder
// is refused (EISDIR).
//
// A process killed while it wrote leaves its hidden temporary file (".<name>.tmp<pid>_..."). A
// writer holds an exclusive flock on its temporary file from its making until it is renamed or
// removed; the first writer of a process in a folder removes such files of this user whose lock
// nobody holds, whoever made them (a writer in another PID namespace or on another machine sharing
// the folder holds its lock as well as one of this process).

#include <filesystem>
#include <string>
#include <string_view>

namespace pelvarn::sys {

// The file a write to `path` replaces: the link's target for a symbolic link, else the path.
std::filesystem::path WriteTarget(const std::filesystem::path& path);

class AtomicFileWriter {
 public:
  // Opens the temporary file. On failure ok() is false and error() tells why.
  explicit AtomicFileWriter(const std::filesystem::path& path);
  // Removes the temporary file unless Commit succeeded.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Appends bytes; false (and nothing more written) after the first failure.
  bool Write(std::string_view bytes);
  // Closes the temporary file and renames it over the target. False on any failure so far or now;
  // the target is then untouched and the temporary file removed.
  bool Commit();

  bool ok() const { return error_ == 0; }
  // errno of the first failure, 0 when none.
  int error() const { return error_; }
  // The text of that failure in the system's words.
  std::string ErrorText() const;

 private:
  void Abandon();
  bool HoldWhileWritten();
  void LetGoOfLock();
  int HoldReplacedFile() const;
  static void LetGoOfReplacedFile(int fd);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  int lock_ = -1;  // the temporary file's flock, held until its rename or removal
  int error_ = 0;
  bool committed_ = false;
  bool inPlace_ = false;  // a special file written through its own name, no temporary file
};

// A name for a scratch file that stands for `path` while it is made, that no file has now: in the
// process's private temporary folder (ProcessTempDir), which no other process sweeps; without one,
// hidden in the folder of `path` (of the file a link there names), where the first writer of
// another process removes it (nobody holds it). Unique within the process. Nothing is created.
std::filesystem::path ScratchFileFor(const std::filesystem::path& path);

// The whole content in one call: true when the target now holds exactly `bytes`.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, int* error = nullptr);

// The regular file `from` replaces `path` as WriteFileAtomically would, read piece by piece: every
// read and every write is checked, and so is the size (all of the bytes `from` held when it was
// opened, no fewer). False with errno in *error on any failure (EIO for a file that came up short);
// `path` is then untouched.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& path, int* error = nullptr);

// Removes, in `folder`, the hidden temporary files of the writers above whose lock nobody holds
// (regular files of this user only). The writers call it once per folder and process.
void RemoveAbandonedPartialFiles(const std::filesystem::path& folder);

}  // namespace pelvarn::sys
