// corvant-cli: the program's commands without windows.
#include <cstdio>

int main() {
  std::fprintf(stderr, "usage: corvant-cli [--dir DIR] COMMAND ...\n");
  return 2;
}
