#include "tables/table_save.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/file_io.h"

namespace corvant {

void ReplaceTables(PostalTables& tables, const TableChanges& changes, const std::string& dataDir) {
  // Named as WriteFileAtomic names its own, so that what a killed run leaves is cleared at the
  // next start like any other temporary file.
  const std::string suffix = ".tmp" + std::to_string(::getpid());
  std::vector<std::string> written;  // temporary files not renamed yet
  auto dropTemporaries = [&] {
    for (const auto& tmp : written) std::remove(tmp.c_str());
  };
  for (const auto& [table, lines] : changes) {
    const std::string path = JoinPath(dataDir, PostalTableFile(table));
    try {
      WriteFileAtomic(path + suffix, lines.ToText());
    } catch (const FileError& e) {
      dropTemporaries();
      throw FileError(path, e.what());
    }
    written.push_back(path + suffix);
  }
  std::size_t renamed = 0;
  for (; renamed < changes.size(); ++renamed) {
    const std::string path = JoinPath(dataDir, PostalTableFile(changes[renamed].first));
    if (std::rename(written[renamed].c_str(), path.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      // Put back what the tables were, file by file; the memory still holds it.
      for (std::size_t i = 0; i < renamed; ++i) {
        const PostalTable t = changes[i].first;
        try {
          tables.Table(t).WriteFile(JoinPath(dataDir, PostalTableFile(t)));
        } catch (const FileError&) {
          // Nothing better can be done; the failure reported is the first one.
        }
      }
      for (std::size_t i = renamed; i < written.size(); ++i) std::remove(written[i].c_str());
      throw FileError(path, reason);
    }
  }
  for (const auto& [table, lines] : changes) tables.Table(table) = lines;
}

}  // namespace corvant
