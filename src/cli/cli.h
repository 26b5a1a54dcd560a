#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvant::cli {

// Exit statuses of corvant-cli.
inline constexpr int kExitDone = 0;
inline constexpr int kExitMessage = 1;  // a message of error or warning kind was shown
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTooSmall = 3;

struct CommandContext {
  std::string programDir;         // --dir, or the executable's directory
  std::vector<std::string> args;  // the command's own arguments
};

using CommandFn = std::function<int(const CommandContext&)>;

struct Command {
  const char* name;
  const char* usage;  // shown by the usage message
  CommandFn run;
};

// Each command lives in its own file and adds itself here.
const std::vector<Command>& Commands();

int CheckTablesCommand(const CommandContext& ctx);
int SortCommand(const CommandContext& ctx);
int VerifyCommand(const CommandContext& ctx);

inline constexpr const char* kSortUsage =
    "sort [--yes] [--zip N] [--city N] [--state N] [--city-state N] LIST...";
int LabelsCommand(const CommandContext& ctx);

}  // namespace corvant::cli
