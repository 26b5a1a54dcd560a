#include "qt/core/command_line.h"

#include <filesystem>
#include <system_error>

namespace corvant {

std::string ExecutableDir(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path().string();
  return std::filesystem::absolute(argv0, ec).parent_path().string();
}

QString ParserError(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString& name = unknown.front();
    return QStringLiteral("unknown option '") +
           (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name +
           QLatin1Char('\'');
  }
  QString text = parser.errorText();
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (!text.isEmpty() && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z')) {
    text[0] = text[0].toLower();
  }
  return text;
}

}  // namespace corvant
