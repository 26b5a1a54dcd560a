#include "qt/gui/help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "qt/gui/corvant_app.h"
#include "qt/gui/main_window.h"
#include "screenshot.h"

namespace corvant {
namespace {

const QString kHelpDir = QStringLiteral(CORVANT_SOURCE_DIR "/help");
const int kTopics[] = {1, 7, 10, 15, 20, 23, 30, 35};

QString ShownFile(const HelpWindow& help) {
  return QFileInfo(help.Browser()->source().toLocalFile()).fileName();
}

TEST(HelpPagesTest, EveryTopicHasAPageWithATitleAndRealTextAndItsLinksLeadSomewhere) {
  HelpWindow help(kHelpDir);
  std::vector<int> numbers;
  for (const HelpTopic& t : help.Topics()) {
    numbers.push_back(t.number);
    EXPECT_FALSE(t.title.isEmpty()) << t.number;
    EXPECT_GT(t.text.size(), 400) << t.number;
  }
  EXPECT_EQ(numbers, std::vector<int>(std::begin(kTopics), std::end(kTopics)));

  const QDir dir(kHelpDir);
  const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile file(dir.filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(dir.exists(target)) << page.toStdString() << " -> " << target.toStdString();
    }
  }
  // The contents page leads to every topic.
  QFile contents(dir.filePath(QStringLiteral("contents.html")));
  ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(contents.readAll());
  for (int n : kTopics) {
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"topic%1.html\"").arg(n))) << n;
  }
}

TEST(HelpWindowTest, ShowsTheAskedTopicAndTheContentsForAnUnknownOne) {
  HelpWindow help(kHelpDir);
  for (int n : kTopics) {
    help.ShowTopic(n);
    EXPECT_EQ(ShownFile(help), QStringLiteral("topic%1.html").arg(n));
    EXPECT_FALSE(help.Browser()->toPlainText().isEmpty());
  }
  help.ShowTopic(99);
  EXPECT_EQ(ShownFile(help), QStringLiteral("contents.html"));
}

TEST(HelpWindowTest, KeywordSearchFindsTopicsBestFirst) {
  HelpWindow help(kHelpDir);
  struct Case {
    const char* query;
    int first;  // 0: nothing found
    std::size_t atLeast;
  };
  const Case cases[] = {
      {"rate charts", 30, 1},
      {"Mailer Location", 10, 1},
      {"FONTS", 23, 1},
      {"upgradable", 7, 1},
      {"record viewer", 20, 1},
      {"prefixes", 35, 1},
      {"sort keys", 15, 2},
      {"xyzzy", 0, 0},
      {"", 1, 8},
  };
  for (const Case& c : cases) {
    const std::vector<int> found = help.Search(QLatin1String(c.query));
    EXPECT_GE(found.size(), c.atLeast) << c.query;
    if (c.first == 0) {
      EXPECT_TRUE(found.empty()) << c.query;
    } else {
      ASSERT_FALSE(found.empty()) << c.query;
      EXPECT_EQ(found[0], c.first) << c.query;
    }
  }
}

TEST(HelpWindowTest, MenuCommandsAndF1ReachTheViewer) {
  CorvantApp app(QFile::encodeName(QStringLiteral(CORVANT_SOURCE_DIR)).toStdString());
  app.Ui().SetUnattended(true);
  app.SetQuitHandler([](int) {});
  TMainWindow& window = app.MainWindow();
  window.show();

  window.Item(QStringLiteral("Contents1"))->trigger();
  ASSERT_NE(OpenHelpWindow(), nullptr);
  EXPECT_EQ(ShownFile(*OpenHelpWindow()), QStringLiteral("topic1.html"));
  EXPECT_TRUE(OpenHelpWindow()->isVisible());
  OpenHelpWindow()->Browser()->setSource(QUrl());

  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(ShownFile(*OpenHelpWindow()), QStringLiteral("topic1.html"));

  window.Item(QStringLiteral("TopicSearch1"))->trigger();
  auto* box = OpenHelpWindow()->findChild<QLineEdit*>(QStringLiteral("SearchBox"));
  auto* results = OpenHelpWindow()->findChild<QListWidget*>(QStringLiteral("SearchResults"));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_EQ(results->count(), 8);  // an empty keyword lists every topic
  box->setText(QStringLiteral("sack"));
  EXPECT_LT(results->count(), 8);
  EXPECT_GT(results->count(), 0);
  emit results->itemActivated(results->item(0));
  EXPECT_EQ(ShownFile(*OpenHelpWindow()),
            QStringLiteral("topic%1.html").arg(results->item(0)->data(Qt::UserRole).toInt()));
  ShowHelpTopic(20);
  SaveScreenshot(OpenHelpWindow()->grab().toImage(), "help.png");
  CloseHelp();
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

}  // namespace
}  // namespace corvant
