// The desktop program: the Qt application, the main window and the welcome dialog.
#include <QApplication>
#include <QFile>

#include "qt/gui/corvant_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvant"));
  // Closing the main window ends the program through its own path (help viewer closed first).
  QApplication::setQuitOnLastWindowClosed(false);
  // The tables, the help pages and the saved results live beside the executable.
  corvant::CorvantApp corvant(QFile::encodeName(QApplication::applicationDirPath()).toStdString());
  corvant.Start();
  return QApplication::exec();
}
