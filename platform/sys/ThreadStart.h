#pragma once
// The start of a thread that a library of this system makes inside someone else's process.
//
// A thread's first exception takes the C++ runtime's per-thread exception data. In a library
// loaded with dlopen by a program that does not link the C++ runtime (a 3D host written in C),
// that data lives in a thread-local block that glibc allocates on its first use; when that
// allocation fails, glibc ends the whole process ("cannot allocate memory for thread-local data:
// ABORT", exit 127), whatever the code catches. A thread therefore takes that data first, while
// memory is there, and an exception thrown on it later (std::bad_alloc in a shortage) is caught as
// anywhere else.

#include <cstddef>

namespace pelvarn::sys {

// Whether `bytes` of address space can be had now (a mapping made and given back at once): for a
// step that cannot fail softly once begun (a runtime that ends the process when it finds no
// memory), asked just before it.
bool RoomFor(std::size_t bytes) noexcept;

// On the new thread, before its work: true when the thread's exception data is taken. False,
// touching nothing, when so little memory is left that taking it could end the process: the
// thread must then return at once, throwing nothing.
bool TakeThreadData() noexcept;

}  // namespace pelvarn::sys
