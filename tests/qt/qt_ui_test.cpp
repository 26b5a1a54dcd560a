/*
 * Drives QtUi, the desktop side of the program's user interface, through real Qt widgets: message
 * boxes, file dialogs, the busy cursor, the handler for enabling commands, the progress labels and
 * the text conversions. A modal window blocks the call that opened it. Each test therefore queues
 * a zero-delay timer before that call, and the timer fires inside the modal's own event loop,
 * where it inspects the window and closes it. Answers and file names can also be queued in
 * advance, and unattended mode answers the rest without showing anything. ShownMessages() and
 * ShownFileDialogs() record every request either way.
 */
#include "qt/gui/qt_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qt/gui/progress_controls.h"

namespace corvant {
namespace {

// Presses a button of the message box that is about to open, once it is up.
void PressInNextMessageBox(QMessageBox::StandardButton button, std::vector<QString>* texts,
                           std::vector<int>* buttonCounts) {
  // A zero-delay single shot runs only when an event loop turns. Here that is the message box's
  // modal loop, so the box is already open. The pointers are captured by value, and the vectors
  // they point to must outlive the call to Message.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    texts->push_back(box->text());
    buttonCounts->push_back(static_cast<int>(box->buttons().size()));
    // Clicking the button closes the box, and Message then returns the matching MsgResult.
    box->button(button)->click();
  });
}

TEST(QtUiTest, MessageBoxesShowTheirButtonSetAndReturnThePressedButton) {
  struct Case {
    MsgButtons buttons;
    QMessageBox::StandardButton press;
    int buttonCount;
    MsgResult expected;
  };
  // buttonCount is the number of buttons the box must show: one for Ok or Cancel, two for
  // OkCancel.
  const Case cases[] = {
      {MsgButtons::Ok, QMessageBox::Ok, 1, MsgResult::Ok},
      {MsgButtons::Cancel, QMessageBox::Cancel, 1, MsgResult::Cancel},
      {MsgButtons::OkCancel, QMessageBox::Ok, 2, MsgResult::Ok},
      {MsgButtons::OkCancel, QMessageBox::Cancel, 2, MsgResult::Cancel},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh QtUi, so no queued answer or recorded message carries over from the
    // previous case.
    QtUi ui;
    std::vector<QString> texts;
    std::vector<int> counts;
    PressInNextMessageBox(c.press, &texts, &counts);
    // A trailing blank and a quote are the program's own characters.
    EXPECT_EQ(ui.Message(MsgKind::Warning, "Sort \"it\" anyway? ", c.buttons), c.expected);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("Sort \"it\" anyway? "));
    EXPECT_EQ(counts[0], c.buttonCount);
  }
}

TEST(QtUiTest, AnswersGivenInAdvanceComeFirstThenUnattendedDefaults) {
  QtUi ui;
  ui.SetUnattended(true);
  // The queued Cancel answers only the first message. After that, unattended defaults apply: Ok
  // for the OkCancel box at 196 and Cancel for the Cancel-only box at 197.
  ui.setNextAnswer(MsgResult::Cancel);
  EXPECT_EQ(ui.Message(MsgKind::Information, "a", MsgButtons::OkCancel), MsgResult::Cancel);
  EXPECT_EQ(ui.Message(MsgKind::Information, "b", MsgButtons::OkCancel), MsgResult::Ok);
  EXPECT_EQ(ui.Message(MsgKind::Error, "c", MsgButtons::Cancel), MsgResult::Cancel);
  const std::vector<ShownMessage> expected = {{MsgKind::Information, "a", MsgButtons::OkCancel},
                                              {MsgKind::Information, "b", MsgButtons::OkCancel},
                                              {MsgKind::Error, "c", MsgButtons::Cancel}};
  // Messages answered without a box are recorded all the same, in the order they were asked.
  EXPECT_EQ(ui.ShownMessages(), expected);

  // Queued names are used in order, and a queued nullopt counts as a cancelled dialog. The third
  // call finds the queue empty and gets the unattended answer, which is nullopt.
  ui.setNextFileName("/tmp/list.txt");
  ui.setNextFileName(std::nullopt);
  EXPECT_EQ(ui.OpenFileName(OpenDlogOptions()), std::optional<std::string>("/tmp/list.txt"));
  EXPECT_EQ(ui.SaveFileName(SaveDlogOptions()), std::nullopt);
  EXPECT_EQ(ui.OpenFileName(OpenDlogOptions()), std::nullopt);  // unattended: cancelled
  // All three requests are recorded, including the one the unattended default answered. The second
  // one is the save dialog, which carries the default extension.
  ASSERT_EQ(ui.ShownFileDialogs().size(), 3u);
  EXPECT_EQ(ui.ShownFileDialogs()[1].defaultExt, "txt");
}

TEST(QtUiTest, FileDialogsCarryTheMainWindowsFiltersAndOptions) {
  struct Case {
    bool save;
    QStringList filters;
    QFileDialog::AcceptMode mode;
    QFileDialog::FileMode fileMode;
    QString suffix;
    bool confirmOverwrite;
  };
  // The open dialog must offer the four list filters, accept only existing files and have no
  // default suffix. The save dialog must accept any name and add "txt". Both must keep the
  // overwrite confirmation on.
  const Case cases[] = {
      {false,
       {QStringLiteral("Ascii Comma-delimited (*.TXT *.txt)"),
        QStringLiteral("Ascii Tab-delimited (*.TXT *.txt)"),
        QStringLiteral("Ascii Merge (*.TXT *.txt)"), QStringLiteral("All Files (*)")},
       QFileDialog::AcceptOpen,
       QFileDialog::ExistingFile,
       QString(),
       true},
      {true,
       {QStringLiteral("text files (*.txt)")},
       QFileDialog::AcceptSave,
       QFileDialog::AnyFile,
       QStringLiteral("txt"),
       true},
  };
  for (const Case& c : cases) {
    QtUi ui;
    bool seen = false;
    // Capturing by reference is sound here because the call below blocks until the dialog has been
    // rejected, so c and seen outlive the lambda.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      EXPECT_EQ(dialog->nameFilters(), c.filters);
      EXPECT_EQ(dialog->acceptMode(), c.mode);
      EXPECT_EQ(dialog->fileMode(), c.fileMode);
      EXPECT_EQ(dialog->defaultSuffix(), c.suffix);
      EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
      // Rejecting the dialog makes either call return nullopt.
      dialog->reject();
    });
    const auto name =
        c.save ? ui.SaveFileName(SaveDlogOptions()) : ui.OpenFileName(OpenDlogOptions());
    // seen proves that a real dialog was shown, rather than an answer taken from a queue.
    EXPECT_TRUE(seen);
    EXPECT_EQ(name, std::nullopt);
  }
}

TEST(QtUiTest, BusyCursorIsSetOnceAndArrowShowsOverDialogs) {
  {
    QtUi ui;
    ui.SetBusyCursor(true);
    // A second true must not push another override cursor. Otherwise the single false at 270 would
    // leave a wait cursor behind, and the check at 271 would fail.
    ui.SetBusyCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      // While the scope lasts, the arrow sits over the wait cursor; when the scope ends, the wait
      // cursor comes back.
      ArrowCursorScope arrow;
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // An extra false with no busy cursor set must not pop a cursor that QtUi did not push.
    ui.SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The busy cursor is left on, so the check after the block shows that destroying QtUi removes
    // it.
    ui.SetBusyCursor(true);
  }
  // A Ui that goes away leaves no busy cursor behind.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUiTest, ProgressControlsStandWhereTheMainWindowPutsThemAndStartHidden) {
  QWidget host;
  // The labels are children of host and are found by object name. The geometries below are checked
  // in host's coordinates.
  ProgressControls controls(&host);
  struct Case {
    ProgressPart part;
    const char* name;
    QRect geometry;
  };
  const Case cases[] = {
      {ProgressPart::Image1, "Image1", QRect(261, 74, 100, 100)},
      {ProgressPart::Stckr, "Stckr", QRect(271, 106, 80, 30)},
      {ProgressPart::TopLabel, "TopLabel", QRect(213, 40, 196, 16)},
      {ProgressPart::BottomLabel, "BottomLabel", QRect(213, 192, 196, 16)},
      {ProgressPart::Image2, "Image2", QRect(6, 43, 200, 200)},
  };
  // A child reports isVisible() as true only if its parent is shown, so host has to be up before
  // the checks can tell hidden labels from shown ones.
  host.show();
  for (const Case& c : cases) {
    QLabel* label = host.findChild<QLabel*>(QLatin1String(c.name));
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label, controls.Control(c.part));
    EXPECT_EQ(label->geometry(), c.geometry) << c.name;
    EXPECT_FALSE(label->isVisible()) << c.name;
    controls.SetVisible(c.part, true);
    EXPECT_TRUE(label->isVisible()) << c.name;
  }
  controls.SetSticker("D");
  EXPECT_EQ(controls.Control(ProgressPart::Stckr)->text(), QStringLiteral("D"));
  EXPECT_TRUE(controls.Control(ProgressPart::Stckr)->font().bold());
  EXPECT_EQ(controls.Control(ProgressPart::Stckr)->font().pixelSize(), 32);

  // What is drawn on a canvas reaches the control at Update().
  controls.StepImage().SetBrushColor(kBlack);
  controls.StepImage().FillRect(0, 0, 200, 200);
  controls.Update();
  const QImage shown = controls.Control(ProgressPart::Image2)->pixmap().toImage();
  EXPECT_EQ(shown.size(), QSize(200, 200));
  EXPECT_EQ(shown.pixel(100, 100) & 0xffffff, 0u);
}

TEST(QtUiTest, CommandsEnabledGoesToTheMainWindow) {
  QtUi ui;
  std::vector<bool> calls;
  // With no handler set, the call does nothing, and it is not replayed once a handler arrives, so
  // calls holds only the two later values.
  ui.SetCommandsEnabled(false);  // nobody listening yet: nothing happens
  ui.SetCommandsEnabledHandler([&](bool e) { calls.push_back(e); });
  ui.SetCommandsEnabled(false);
  ui.SetCommandsEnabled(true);
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

// A file name from the system (UTF-8) is shown as it is; the program's own Latin-1 texts too;
// the PDF of a printout is proposed beside the list, named after it.
TEST(ProgramTextTest, FileNamesInUtf8AndProgramTextsInLatin1) {
  // Bytes that form valid UTF-8 are decoded as UTF-8, whether they are a whole path or a file name
  // inside a message.
  EXPECT_EQ(FromProgramText("/home/m\xc3\xbcller/M\xc3\xbcller.txt"),
            QStringLiteral("/home/müller/Müller.txt"));
  EXPECT_EQ(FromProgramText("Corvant could not read M\xc3\xbcller.txt as an Ascii file."),
            QStringLiteral("Corvant could not read Müller.txt as an Ascii file."));
  // A lone byte that is not valid UTF-8 is read as Latin-1. ToProgramText writes back Latin-1.
  EXPECT_EQ(FromProgramText("Caf\xe9"), QStringLiteral("Café"));
  EXPECT_EQ(ToProgramText(QStringLiteral("Café")), "Caf\xe9");
  // The proposal keeps the list's folder and base name and adds a suffix that follows the title:
  // "Sort Report" adds "-report" and "Tray Labels" adds "-labels". An empty list name gives an
  // empty proposal.
  EXPECT_EQ(PdfProposal("/lists/M\xc3\xbcller.txt", "Corvant Sort Report"),
            "/lists/M\xc3\xbcller-report.pdf");
  EXPECT_EQ(PdfProposal("/lists/mylist.txt", "Corvant Tray Labels"), "/lists/mylist-labels.pdf");
  EXPECT_EQ(PdfProposal("", "Corvant Sort Report"), "");
}

}  // namespace
}  // namespace corvant
