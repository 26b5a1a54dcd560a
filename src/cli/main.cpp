// corvant-cli: the program's commands without windows, for batch use and end-to-end tests.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "common/file_io.h"

namespace corvant::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"check-tables", "check-tables", CheckTablesCommand},
      {"sort", kSortUsage, SortCommand},
      {"verify", "verify (not built yet)", VerifyCommand},
      {"labels", "labels --output FILE.pdf [--pages A-B]", LabelsCommand},
  };
  return commands;
}

namespace {

std::string ExecutableDir(const char* argv0) {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0);
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

int Usage() {
  std::fprintf(stderr, "usage: corvant-cli [--dir DIR] COMMAND ...\ncommands:\n");
  for (const auto& c : Commands()) std::fprintf(stderr, "  corvant-cli [--dir DIR] %s\n", c.usage);
  return kExitUsage;
}

}  // namespace
}  // namespace corvant::cli

int main(int argc, char** argv) {
  using namespace corvant::cli;
  CommandContext ctx;
  ctx.programDir = ExecutableDir(argv[0]);
  int i = 1;
  if (i < argc && std::string(argv[i]) == "--dir") {
    if (i + 1 >= argc) return Usage();
    ctx.programDir = argv[i + 1];
    i += 2;
  }
  if (i >= argc) return Usage();
  std::string name = argv[i++];
  for (; i < argc; ++i) ctx.args.emplace_back(argv[i]);
  for (const auto& c : Commands()) {
    if (name != c.name) continue;
    // The last guard: no exception ends the program without its message.
    try {
      return c.run(ctx);
    } catch (const corvant::FileError& e) {
      std::fprintf(stderr, "error: %s: %s\n", e.Path().c_str(), e.what());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "error: %s\n", e.what());
    }
    return kExitMessage;
  }
  return Usage();
}
