#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace corvant {

// Saves a picture of a window for a person to look at, when CORVANT_SCREENSHOTS names a folder.
inline void SaveScreenshot(const QImage& image, const char* name) {
  const QByteArray dir = qgetenv("CORVANT_SCREENSHOTS");
  if (!dir.isEmpty())
    image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace corvant
