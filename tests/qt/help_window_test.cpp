/*
 * Checks the help pages on disk and the HelpWindow that shows them. Every topic number the program
 * opens must have a titled page of real length whose links resolve. Topic numbers map to
 * topicN.html, with contents.html as the fallback, and keyword search ranks pages. The menu items
 * and F1 of the running main window must reach the help window. The first three tests build their
 * own HelpWindow over the source help folder. The last goes through OpenHelpWindow, ShowHelpTopic
 * and CloseHelp, and closes the window so that OpenHelpWindow returns null afterwards.
 */
#include "qt/gui/help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <map>
#include <set>

#include "app/commands.h"
#include "app/load_another_dialog.h"
#include "common/ui.h"
#include "input/verify_dialog_model.h"
#include "qt/gui/corvant_app.h"
#include "qt/gui/main_window.h"
#include "screenshot.h"
#include "settings/rate_dialogs.h"
#include "settings/settings_dialogs.h"
#include "tables/postal_editor.h"

namespace corvant {
namespace {

// The pages are read straight from the source tree's help folder.
const QString kHelpDir = QStringLiteral(CORVANT_SOURCE_DIR "/help");
// Every topic the program opens: the main window, Help, Contents and Page Setup (1), each
// dialog's own, and the print dialog's and print preview's.
const int kTopics[] = {1,
                       kMailTypeHelpTopic,
                       kMailerHelpTopic,
                       kPrefsHelpTopic,
                       VerifyDialogModel::kHelpContext,
                       kLoadAnotherHelpTopic,
                       kLabelFontsHelpTopic,
                       kRatesHelpTopic,
                       kPostalListsHelpTopic,
                       kPrintingHelpTopic};
// The pages on the printouts and on printing, which the other pages and the contents lead to.
const int kPrintoutTopics[] = {40, 41, 42, 43, 44, kPrintingHelpTopic};

// Gives only the file name of the page the browser shows; an empty source gives an empty string.
QString ShownFile(const HelpWindow& help) {
  return QFileInfo(help.Browser()->source().toLocalFile()).fileName();
}

// Every topic needs a title and more than 400 characters of text. A number from kTopics or
// kPrintoutTopics must appear among the loaded topics. Every link target must exist in the help
// folder.
TEST(HelpPagesTest, EveryTopicHasAPageWithATitleAndRealTextAndItsLinksLeadSomewhere) {
  HelpWindow help(kHelpDir);
  std::set<int> numbers;
  for (const HelpTopic& t : help.Topics()) {
    numbers.insert(t.number);
    EXPECT_FALSE(t.title.isEmpty()) << t.number;
    EXPECT_GT(t.text.size(), 400) << t.number;
  }
  for (int n : kTopics) EXPECT_EQ(numbers.count(n), 1u) << "no page for topic " << n;
  for (int n : kPrintoutTopics) EXPECT_EQ(numbers.count(n), 1u) << "no page for topic " << n;
  // The page setup dialog's F1 shows the main topic.
  EXPECT_EQ(PageSetupDialogModel().HelpTopic(), 1);

  const QDir dir(kHelpDir);
  // Captures each href or src target up to a quote or '#', so 'topic1.html#top' is checked as
  // 'topic1.html'. A pure '#anchor' link has no characters before '#' and does not match at all.
  const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
  std::map<QString, std::set<QString>> linksOf;
  for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile file(dir.filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      // Targets are resolved against the help folder, so a link to anything outside it fails here.
      EXPECT_TRUE(dir.exists(target)) << page.toStdString() << " -> " << target.toStdString();
      linksOf[page].insert(target);
    }
  }
  // The contents page leads to every page; every topic leads back to the contents; each
  // printout page is reached from the main topic too.
  const std::set<QString>& contents = linksOf[QStringLiteral("contents.html")];
  // linksOf[...] yields an empty set for a page that was never read, so a missing page fails the
  // check instead of breaking the loop.
  for (const HelpTopic& t : help.Topics()) {
    EXPECT_EQ(contents.count(t.file), 1u) << t.file.toStdString();
    EXPECT_EQ(linksOf[t.file].count(QStringLiteral("contents.html")), 1u) << t.file.toStdString();
  }
  // For example, 43 must appear in topic1.html as a link to 'topic43.html'.
  for (int n : kPrintoutTopics) {
    EXPECT_EQ(linksOf[QStringLiteral("topic1.html")].count(QStringLiteral("topic%1.html").arg(n)),
              1u)
        << n;
  }
}

// A known number loads topicN.html; 99 has no page, so the browser falls back to contents.html.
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

// Search returns topic numbers best match first. An upper-case query still finds its page, and
// 'xyzzy' finds nothing. An empty query lists every topic, led by topic 1.
TEST(HelpWindowTest, KeywordSearchFindsTopicsBestFirst) {
  HelpWindow help(kHelpDir);
  struct Case {
    const char* query;
    int first;  // 0: nothing found
    // A lower bound on the number of hits, not an exact count.
    std::size_t atLeast;
  };
  const Case cases[] = {
      {"rate charts", 43, 2},
      {"Regular Rates", 30, 1},
      {"Mailer Location", 10, 1},
      {"FONTS", 23, 1},
      {"upgradable", 7, 1},
      {"record viewer", 20, 1},
      {"prefixes", 35, 1},
      {"sort keys", 40, 2},
      {"verification report", 41, 1},
      {"tray labels", 42, 2},
      {"print preview", 45, 1},
      {"postal list printouts", 44, 1},
      {"xyzzy", 0, 0},
      {"", 1, std::size(kTopics)},
  };
  for (const Case& c : cases) {
    const std::vector<int> found = help.Search(QLatin1String(c.query));
    EXPECT_GE(found.size(), c.atLeast) << c.query;
    if (c.first == 0) {
      EXPECT_TRUE(found.empty()) << c.query;
    } else {
      // ASSERT stops the test before found[0] is read from an empty result.
      ASSERT_FALSE(found.empty()) << c.query;
      EXPECT_EQ(found[0], c.first) << c.query;
    }
  }
}

TEST(HelpWindowTest, MenuCommandsAndF1ReachTheViewer) {
  CorvantApp app(QFile::encodeName(QStringLiteral(CORVANT_SOURCE_DIR)).toStdString());
  // The empty quit handler turns any quit request from the app into a no-op.
  app.Ui().SetUnattended(true);
  app.SetQuitHandler([](int) {});
  TMainWindow& window = app.MainWindow();
  window.show();

  window.Item(QStringLiteral("Contents1"))->trigger();
  ASSERT_NE(OpenHelpWindow(), nullptr);
  EXPECT_EQ(ShownFile(*OpenHelpWindow()), QStringLiteral("topic1.html"));
  EXPECT_TRUE(OpenHelpWindow()->isVisible());
  // Clearing the source means topic1.html can only show again if F1 loads it.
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
  const int pages = static_cast<int>(OpenHelpWindow()->Topics().size());
  EXPECT_EQ(results->count(), pages);  // an empty keyword lists every topic
  // 'sack' must match some pages but not all, so the list shrinks yet stays non-empty.
  box->setText(QStringLiteral("sack"));
  EXPECT_LT(results->count(), pages);
  EXPECT_GT(results->count(), 0);
  // Each result keeps its topic number under Qt::UserRole; activating the first must show that
  // topic's file.
  emit results->itemActivated(results->item(0));
  EXPECT_EQ(ShownFile(*OpenHelpWindow()),
            QStringLiteral("topic%1.html").arg(results->item(0)->data(Qt::UserRole).toInt()));
  ShowHelpTopic(20);
  SaveScreenshot(OpenHelpWindow()->grab().toImage(), "help.png");
  // After CloseHelp, OpenHelpWindow is null again, so later tests start without a help window.
  CloseHelp();
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

}  // namespace
}  // namespace corvant
