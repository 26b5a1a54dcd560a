#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace corvant {

// One page of the help: its topic number, title, keywords and plain text.
struct HelpTopic {
  int number = 0;
  QString title;
  QString keywords;
  QString text;
  QString file;
};

// The help viewer: one HTML page per topic in the program's help folder, a contents page, and
// a keyword search over the topics.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(const QString& helpDir, QWidget* parent = nullptr);

  void ShowTopic(int number);
  void ShowContents();
  // Opens the search with the given partial keyword (empty lists every topic).
  void ShowSearch(const QString& partialKeyword = QString());

  const std::vector<HelpTopic>& Topics() const { return topics_; }
  // Topic numbers whose title, keywords or text hold every word of query, best first.
  std::vector<int> Search(const QString& query) const;
  QTextBrowser* Browser() const { return browser_; }

 private:
  void LoadTopics();
  void UpdateResults();
  void Present();

  QString helpDir_;
  std::vector<HelpTopic> topics_;
  QTextBrowser* browser_;
  QWidget* searchPanel_;
  QLineEdit* searchBox_;
  QListWidget* results_;
};

// The program's one help viewer, reached from every window: Help, "Contents" and F1 show a
// topic; each dialog's Help button shows its own.
void SetHelpDirectory(const QString& helpDir);
void ShowHelpTopic(int number);
// F1 anywhere in widget (a dialog) shows topic.
void AddHelpKey(QWidget& widget, int topic);
void ShowHelpSearch();
// Closes the help viewer (the program is ending).
void CloseHelp();
// The viewer if it has been opened, else nullptr.
HelpWindow* OpenHelpWindow();

}  // namespace corvant
