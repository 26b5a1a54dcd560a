// Dialog models on their widgets: the desktop Ui shows each model on its own widget, F1 opens
// the model's help topic, and an OK that the model refuses shows the dialog again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "common/text_list.h"
#include "qt/gui/help_window.h"
#include "qt/gui/qt_ui.h"
#include "qt/gui/rate_dialog.h"
#include "settings/rate_dialogs.h"

namespace corvant {
namespace {

// Calls step with the modal dialog once it is up.
void WhenModal(std::function<void(QWidget*)> step) {
  std::function<void()> poll;
  poll = [step, &poll]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      QTimer::singleShot(5, poll);
      return;
    }
    step(modal);
  };
  QTimer::singleShot(0, poll);
  // poll lives until the dialog has been answered: RunDialog returns only after that.
  static std::function<void()> keep;
  keep = poll;
}

TEST(DialogWidgetsTest, RateModelShowsOnItsWidgetAndTakesTheTypedBoxesOnOk) {
  TextList rates{"", "0.1", "0.2"};
  RateDialogModel model(1, rates);
  QtUi ui;
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<TrateDlog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("TrateDlog1"));
    EXPECT_EQ(dialog->Box(0)->text(), QStringLiteral("0.1"));
    dialog->Box(1)->setText(QStringLiteral("0.25"));
    dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  ASSERT_TRUE(ui.RunDialog(model));
  EXPECT_EQ(rates[1], "0.1");
  EXPECT_EQ(rates[2], "0.25");
  EXPECT_EQ(rates.Count(), 16);  // grown to the dialog's last line
}

TEST(DialogWidgetsTest, F1InADialogOpensItsHelpTopicAndCancelChangesNothing) {
  SetHelpDirectory(QStringLiteral(CORVANT_BINARY_DIR "/help"));
  TextList rates{"", "0.1"};
  RateDialogModel model(4, rates);
  QtUi ui;
  QString shown;
  WhenModal([&shown](QWidget* modal) {
    modal->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
    QTest::keyClick(modal, Qt::Key_F1);
    if (HelpWindow* help = OpenHelpWindow()) {
      shown = QFileInfo(help->Browser()->source().toLocalFile()).fileName();
    }
    modal->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
  });
  EXPECT_FALSE(ui.RunDialog(model));
  EXPECT_EQ(shown, QStringLiteral("topic%1.html").arg(kRatesHelpTopic));
  EXPECT_EQ(rates.Count(), 2);
  CloseHelp();
}

// A model whose OK is refused the first time: the dialog comes back, activated again.
class RefusingModel : public RateDialogModel {
 public:
  using RateDialogModel::RateDialogModel;
  void Activate() override { ++activations; }
  bool Accept() override { return ++accepts > 1 && RateDialogModel::Accept(); }
  int activations = 0, accepts = 0;
};

TEST(DialogWidgetsTest, ARefusedOkShowsTheDialogAgain) {
  TextList rates{""};
  RefusingModel model(2, rates);
  QtUi ui;
  int shown = 0;
  std::function<void(QWidget*)> pressOk = [&](QWidget* modal) {
    ++shown;
    modal->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    if (shown == 1) WhenModal(pressOk);
  };
  WhenModal(pressOk);
  EXPECT_TRUE(ui.RunDialog(model));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(model.activations, 2);
  EXPECT_EQ(model.accepts, 2);
}

}  // namespace
}  // namespace corvant
