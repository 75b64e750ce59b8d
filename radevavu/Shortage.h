#pragma once
// The result every export of the profile library gives when memory ran short: no answer about the
// profile (it may well exist, and no window was cancelled), which the caller names as a shortage.

namespace pelvarn::radevavu {

inline constexpr int kShortage = -1;

}  // namespace pelvarn::radevavu
