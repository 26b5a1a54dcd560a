#pragma once

#include <map>

#include "common/convert.h"
#include "common/text_list.h"

namespace corvant {

// A postal chart for tests: 1000 lines, line 0 empty, the given prefixes set to their label
// numbers and every other line "0".
inline TextList ChartOf(const std::map<int, int>& values) {
  TextList chart;
  chart.Add("");
  for (int p = 1; p <= 999; ++p) {
    auto it = values.find(p);
    chart.Add(IntToStr(it == values.end() ? 0 : it->second));
  }
  return chart;
}

}  // namespace corvant
