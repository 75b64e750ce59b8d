#pragma once
// Starting programs and finding running ones.
//
// Stands in for ShellExecute / CreateProcess and the PSAPI process list. A program is always
// named by an absolute path and started directly with an argument vector: no shell, no search of
// PATH, nothing in the arguments is interpreted (blanks, quotes, $, ;, |, * arrive as they are).
// The new program gets the caller's environment and working folder, its standard input from
// /dev/null, default signal handling, an empty signal mask, and none of the caller's open files
// beyond standard output and standard error. Its argv[0] is the executable path.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::sys {

// Starts the program and does not wait for it: it runs in a session of its own (setsid), is no
// child of the caller (it is started through an intermediate process, so it leaves no zombie and
// outlives the caller), and does not learn the caller's terminal. True when the program was
// started; false, with the reason in *error when given, when the path is not absolute or the
// program could not be executed (missing, not executable, not a program).
bool StartDetached(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                   std::string* error = nullptr);

// The outcome of RunAndWait.
struct ProcessResult {
  bool started = false;   // false: the program could not be executed; see error
  bool exited = false;    // the program ended by itself (exit code valid), not by a signal
  int exitCode = -1;      // its exit code when exited
  int signal = 0;         // the signal that ended it, when not exited
  std::string error;      // why it could not be started
};

// Starts the program as a child, in the caller's session, and waits until it ends.
ProcessResult RunAndWait(const std::filesystem::path& executable,
                         const std::vector<std::string>& arguments);

// The process ids of the running processes whose executable's file name is `executableName`,
// compared without regard to case (as the Windows process list was). A process whose executable
// cannot be read (another user's) has no name and matches nothing. A process whose executable
// was deleted or replaced while it runs still matches its former name.
std::vector<int> FindProcesses(std::string_view executableName);

// Whether FindProcesses(executableName) finds any.
bool IsProcessRunning(std::string_view executableName);

// The process ids of this user's running processes whose executable is the file `executable`
// (an absolute path, compared with links resolved). A process whose executable was deleted or
// replaced while it runs still matches its former path.
std::vector<int> FindProcessesOfUser(const std::filesystem::path& executable);

}  // namespace pelvarn::sys
