#include "qt/gui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/program_dir.h"

namespace corvant {

namespace {

QString MetaContent(const QString& html, const QString& name) {
  const QRegularExpression re(
      QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(name),
      QRegularExpression::CaseInsensitiveOption);
  const auto match = re.match(html);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString TitleOf(const QString& html) {
  const QRegularExpression re(QStringLiteral("<title>(.*)</title>"),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption |
                                  QRegularExpression::InvertedGreedinessOption);
  const auto match = re.match(html);
  return match.hasMatch() ? match.captured(1).simplified() : QString();
}

}  // namespace

HelpWindow::HelpWindow(const QString& helpDir, QWidget* parent)
    : QWidget(parent, Qt::Window), helpDir_(helpDir) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Corvant Help"));
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(720, 540);

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  contents->setObjectName(QStringLiteral("ContentsBtn"));
  auto* search = new QPushButton(QStringLiteral("&Search"), this);
  search->setObjectName(QStringLiteral("SearchBtn"));
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  back->setObjectName(QStringLiteral("BackBtn"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(search);
  buttons->addWidget(back);
  buttons->addStretch();

  searchPanel_ = new QWidget(this);
  searchPanel_->setObjectName(QStringLiteral("SearchPanel"));
  auto* searchLabel = new QLabel(QStringLiteral("Type a word to look for:"), searchPanel_);
  searchBox_ = new QLineEdit(searchPanel_);
  searchBox_->setObjectName(QStringLiteral("SearchBox"));
  searchLabel->setBuddy(searchBox_);
  results_ = new QListWidget(searchPanel_);
  results_->setObjectName(QStringLiteral("SearchResults"));
  auto* searchLayout = new QVBoxLayout(searchPanel_);
  searchLayout->setContentsMargins(0, 0, 0, 0);
  searchLayout->addWidget(searchLabel);
  searchLayout->addWidget(searchBox_);
  searchLayout->addWidget(results_);
  searchPanel_->setFixedWidth(250);  // room for the longest page title
  searchPanel_->hide();

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setSearchPaths({helpDir_});
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);

  auto* body = new QHBoxLayout;
  body->addWidget(searchPanel_);
  body->addWidget(browser_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(body, 1);

  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(search, &QPushButton::clicked, this, [this] { ShowSearch(searchBox_->text()); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(searchBox_, &QLineEdit::textChanged, this, &HelpWindow::UpdateResults);
  auto open = [this](QListWidgetItem* item) {
    if (item != nullptr) ShowTopic(item->data(Qt::UserRole).toInt());
  };
  connect(results_, &QListWidget::itemActivated, this, open);
  connect(results_, &QListWidget::itemClicked, this, open);
  connect(searchBox_, &QLineEdit::returnPressed, this, [this, open] {
    if (results_->count() > 0) open(results_->item(0));
  });

  LoadTopics();
}

void HelpWindow::LoadTopics() {
  const QDir dir(helpDir_);
  for (const QString& name : dir.entryList({QStringLiteral("topic*.html")}, QDir::Files)) {
    bool ok = false;
    const int number = name.mid(5, name.size() - 10).toInt(&ok);
    if (!ok) continue;
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(file.readAll());
    QTextDocument doc;
    doc.setHtml(html);
    topics_.push_back(HelpTopic{number, TitleOf(html),
                                MetaContent(html, QStringLiteral("keywords")), doc.toPlainText(),
                                name});
  }
  std::sort(topics_.begin(), topics_.end(),
            [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
}

std::vector<int> HelpWindow::Search(const QString& query) const {
  const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<std::pair<int, int>> scored;  // (score, topic)
  for (const HelpTopic& t : topics_) {
    int score = 0;
    bool all = true;
    for (const QString& w : words) {
      const bool inTitle = t.title.contains(w, Qt::CaseInsensitive);
      const bool inKeywords = t.keywords.contains(w, Qt::CaseInsensitive);
      const bool inText = t.text.contains(w, Qt::CaseInsensitive);
      if (!inTitle && !inKeywords && !inText) {
        all = false;
        break;
      }
      score += (inTitle ? 4 : 0) + (inKeywords ? 2 : 0) + (inText ? 1 : 0);
    }
    if (all) scored.emplace_back(score, t.number);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> numbers;
  for (const auto& s : scored) numbers.push_back(s.second);
  return numbers;
}

void HelpWindow::UpdateResults() {
  results_->clear();
  for (int number : Search(searchBox_->text())) {
    const auto it = std::find_if(topics_.begin(), topics_.end(),
                                 [number](const HelpTopic& t) { return t.number == number; });
    auto* item = new QListWidgetItem(it->title, results_);
    item->setData(Qt::UserRole, number);
    item->setToolTip(it->title);
  }
}

void HelpWindow::Present() {
  show();
  raise();
  activateWindow();
}

void HelpWindow::ShowTopic(int number) {
  const auto it = std::find_if(topics_.begin(), topics_.end(),
                               [number](const HelpTopic& t) { return t.number == number; });
  if (it == topics_.end()) {
    ShowContents();
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(QDir(helpDir_).filePath(it->file)));
  Present();
}

void HelpWindow::ShowContents() {
  browser_->setSource(
      QUrl::fromLocalFile(QDir(helpDir_).filePath(QStringLiteral("contents.html"))));
  Present();
}

void HelpWindow::ShowSearch(const QString& partialKeyword) {
  searchPanel_->show();
  searchBox_->setText(partialKeyword);
  UpdateResults();
  if (browser_->source().isEmpty()) ShowContents();
  Present();
  searchBox_->setFocus();
}

namespace {

QString& HelpDirectory() {
  static QString dir;
  return dir;
}

QPointer<HelpWindow>& Viewer() {
  static QPointer<HelpWindow> viewer;
  return viewer;
}

HelpWindow& EnsureViewer() {
  if (Viewer().isNull()) {
    QString dir = HelpDirectory();
    if (dir.isEmpty()) {
      // Beside the executable (a built tree), else where the program is installed.
      dir = QFile::decodeName(
          FindDataDir(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                      "help")
              .c_str());
    }
    Viewer() = new HelpWindow(dir);
  }
  return *Viewer();
}

}  // namespace

void SetHelpDirectory(const QString& helpDir) { HelpDirectory() = helpDir; }

void ShowHelpTopic(int number) { EnsureViewer().ShowTopic(number); }

void AddHelpKey(QWidget& widget, int topic) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &widget);
  QObject::connect(key, &QShortcut::activated, &widget, [topic] { ShowHelpTopic(topic); });
}

void ShowHelpSearch() { EnsureViewer().ShowSearch(); }

void CloseHelp() {
  if (!Viewer().isNull()) {
    Viewer()->close();
    delete Viewer().data();
  }
}

HelpWindow* OpenHelpWindow() { return Viewer().data(); }

}  // namespace corvant
