#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace corvant {

struct ShellRun {
  int status;       // exit status, or -1 when the command did not exit normally
  std::string out;  // what the command wrote to standard output
};

// Runs a shell command line (redirections included) and collects its standard output.
inline ShellRun Shell(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace corvant
