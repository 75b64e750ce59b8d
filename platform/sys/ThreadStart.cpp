#include "platform/sys/ThreadStart.h"

#include <sys/mman.h>

#include <cstddef>
#include <exception>

namespace pelvarn::sys {

namespace {

// Room the taking needs, with a wide margin: the thread-local block and a thread's first
// allocations (a direct mapping of a few pages where no heap of its own can be reserved).
constexpr std::size_t kRoomToTake = 256 * 1024;

}  // namespace

bool RoomFor(std::size_t bytes) noexcept {
  // A limit of the address space counts unreadable mappings too.
  void* room = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  ::munmap(room, bytes);
  return true;
}

bool TakeThreadData() noexcept {
  if (!RoomFor(kRoomToTake)) return false;
  // This library's own thread-local block (one per loaded module, allocated as the runtime's is),
  // which the calculation-fault handler reads on any thread.
  static thread_local volatile bool taken = false;
  taken = true;
  // Reads the runtime's per-thread exception data, which allocates it on this thread.
  return std::uncaught_exceptions() == 0 && taken;
}

}  // namespace pelvarn::sys
