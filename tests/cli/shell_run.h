#pragma once

// The one way the end-to-end tests run programs: a shell command line, its standard output and
// standard error collected apart.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvant {

struct ShellRun {
  int status;       // exit status, or -1 when the command did not exit normally
  std::string out;  // what the command wrote to standard output
  std::string err;  // what it wrote to standard error (unless the command line sent it away)
};

// A word for the shell, whatever characters it holds.
inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a shell command line (redirections included). The shell's own process runs the last
// program the line starts with exec, so "$$" in the line is that program's process id.
inline ShellRun Shell(const std::string& command) {
  char errName[] = "/tmp/corvant-shell-err-XXXXXX";
  const int errFd = ::mkstemp(errName);
  if (errFd < 0) return {-1, "", ""};
  ::close(errFd);
  FILE* pipe = ::popen(("exec 2>" + Quote(errName) + "\n" + command).c_str(), "r");
  ShellRun run{-1, "", ""};
  if (pipe != nullptr) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream in(errName, std::ios::binary);
  std::ostringstream err;
  err << in.rdbuf();
  run.err = err.str();
  ::unlink(errName);
  return run;
}

// The command line that runs corvant-cli with these arguments, each a word of its own.
inline std::string CliCommand(const std::vector<std::string>& args) {
  std::string command = Quote(CORVANT_CLI);
  for (const auto& a : args) {
    command += ' ';
    command += Quote(a);
  }
  return command;
}

// Runs corvant-cli with these arguments.
inline ShellRun RunCli(const std::vector<std::string>& args) {
  return Shell("exec " + CliCommand(args));
}

}  // namespace corvant
