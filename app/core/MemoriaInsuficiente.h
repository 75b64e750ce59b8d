#pragma once
// A shortage of memory (std::bad_alloc) is no fault of the engineer's inputs: wherever a user
// action ends by it, the program says so in these words, never in the allocator's name for it.

#include <exception>
#include <new>

namespace pelvarn {

inline constexpr const char* kTextoMemoriaInsuficiente = "Memória insuficiente.";

// What the program shows for an exception that ended a user action: the shortage in the
// program's words, any other exception by its own message.
inline const char* TextoDaExcecao(const std::exception& erro) {
  return dynamic_cast<const std::bad_alloc*>(&erro) != nullptr ? kTextoMemoriaInsuficiente : erro.what();
}

}  // namespace pelvarn
