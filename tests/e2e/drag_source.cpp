// A stand-in for a file manager in the end-to-end tests: a small window at the top-left corner
// of the screen that starts a drag of one file (its URL, as file managers offer it) when the
// mouse is pressed on it. It tells on standard output how the drop ended, and stays up to answer
// the target's requests for the dragged data until it is closed.
//
// Usage: corvant_drag_source FILE
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QString file) : file_(std::move(file)) {
    setWindowTitle(QStringLiteral("Drag source"));
    setFixedSize(160, 100);
    move(0, 0);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file_)});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    std::puts("drag started");
    std::fflush(stdout);
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    std::puts(action == Qt::CopyAction ? "drop accepted" : "drop refused");
    std::fflush(stdout);
  }

 private:
  QString file_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: corvant_drag_source FILE\n", stderr);
    return 2;
  }
  DragSource source(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
  source.show();
  return QApplication::exec();
}
