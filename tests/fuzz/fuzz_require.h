#pragma once

#include <cstdio>
#include <cstdlib>

namespace corvant {

// A broken property ends the fuzz run with its name, and libFuzzer keeps the input.
inline void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace corvant
