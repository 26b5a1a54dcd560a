// The desktop program: the Qt application, the main window and the welcome dialog.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvant"));
  return 0;
}
