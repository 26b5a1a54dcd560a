#pragma once

#include <stdexcept>
#include <string>

namespace corvant {

// A sort that cannot go on: the text is the error message shown to the user (one Cancel
// button), and nothing of the sort is written.
class PresortError : public std::runtime_error {
 public:
  explicit PresortError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace corvant
