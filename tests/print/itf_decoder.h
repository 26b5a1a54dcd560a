#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace corvant::testing {

// Reads an Interleaved 2 of 5 symbol from one row of pixels (true = dark). Elements are told
// apart by width alone: anything wider than twice the narrowest element is wide. Returns the
// digits, or nothing when the row holds no well-formed symbol.
inline std::optional<std::string> DecodeItfRow(const std::vector<bool>& dark) {
  std::vector<int> runs;  // alternating bar, space, bar, ... from the first bar
  std::size_t i = 0;
  while (i < dark.size() && !dark[i]) ++i;
  std::size_t end = dark.size();
  while (end > i && !dark[end - 1]) --end;
  while (i < end) {
    bool v = dark[i];
    int n = 0;
    while (i < end && dark[i] == v) ++i, ++n;
    runs.push_back(n);
  }
  if (runs.size() < 7) return std::nullopt;
  const int narrow = *std::min_element(runs.begin(), runs.end());
  auto wide = [&](int w) { return w > 2 * narrow; };
  // Start: four narrow; stop: wide bar, narrow space, narrow bar.
  for (int k = 0; k < 4; ++k) {
    if (wide(runs[static_cast<std::size_t>(k)])) return std::nullopt;
  }
  const std::size_t n = runs.size();
  if (!wide(runs[n - 3]) || wide(runs[n - 2]) || wide(runs[n - 1])) return std::nullopt;
  const std::size_t body = n - 7;
  if (body % 10 != 0) return std::nullopt;
  static const char* kPatterns[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                      "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
  auto digitOf = [&](const std::string& p) -> int {
    for (int d = 0; d < 10; ++d) {
      if (p == kPatterns[d]) return d;
    }
    return -1;
  };
  std::string digits;
  for (std::size_t pair = 0; pair < body / 10; ++pair) {
    std::string bars, spaces;
    for (std::size_t e = 0; e < 5; ++e) {
      bars += wide(runs[4 + pair * 10 + 2 * e]) ? 'W' : 'N';
      spaces += wide(runs[4 + pair * 10 + 2 * e + 1]) ? 'W' : 'N';
    }
    int a = digitOf(bars), b = digitOf(spaces);
    if (a < 0 || b < 0) return std::nullopt;
    digits += static_cast<char>('0' + a);
    digits += static_cast<char>('0' + b);
  }
  return digits;
}

}  // namespace corvant::testing
