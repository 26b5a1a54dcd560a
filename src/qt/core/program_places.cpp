#include "qt/core/program_places.h"

#include <QFile>
#include <QStandardPaths>

namespace corvant {

std::string UserDataDir() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return {};
  return QFile::encodeName(data).toStdString() + "/corvant";
}

ProgramDirPlaces StandardProgramDirPlaces(const std::string& executableDir,
                                          const std::optional<std::string>& given) {
  ProgramDirPlaces places;
  places.executableDir = executableDir;
  if (given) places.given = *given;
  places.userDir = UserDataDir();
  places.installedTables = InstalledDataDir(executableDir, "tables");
  return places;
}

}  // namespace corvant
