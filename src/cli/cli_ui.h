#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "common/ui.h"
#include "input/list_reader.h"

namespace corvant::cli {

// A progress view that draws nowhere: corvant-cli needs no display.
class NullProgressView;

// The Ui of corvant-cli: messages go to standard error as "corvant-cli: TEXT" (errors),
// "corvant-cli: warning: TEXT", "corvant-cli: information: TEXT" or "corvant-cli: question:
// TEXT"; the open-file dialog is answered with the next list of the command
// line; the field dialog with the proposal and the field options; "Load Another File?" with
// Load Another while lists remain, then the start button; a question with OK only when
// --yes was given; everything else shows nothing.
class CliUi : public Ui {
 public:
  // Field numbers given on the command line (-1 means none); unset ones keep the proposal.
  struct FieldOptions {
    std::optional<int> zip, city, state, cityState;
  };

  CliUi(std::deque<std::string> lists, FieldOptions fields, bool yes);
  ~CliUi() override;

  MsgResult Message(MsgKind kind, const std::string& text, MsgButtons buttons) override;
  std::optional<std::string> OpenFileName(const FileDialogOptions& options) override;
  std::optional<std::string> SaveFileName(const FileDialogOptions& options) override;
  void SetBusyCursor(bool) override {}
  void ProcessEvents() override {}
  ProgressView& Progress() override;
  // Any dialog is answered without a person; the field dialog takes the field options first.
  bool RunDialog(DialogModel& model) override;
  // The PDF printer of the command (labels --output); none for a command that prints nothing.
  void SetPrinter(Printer* printer) { printer_ = printer; }
  Printer& GetPrinter() override;

  // A message of error or warning kind was shown.
  bool Failed() const { return failed_; }
  bool ListsLeft() const { return !lists_.empty(); }
  // How many lists of the command line have been handed to the reader so far.
  int ListsGiven() const { return given_; }
  // "Load Another File?" was cancelled because a list of the command line was not loaded.
  bool ListRefused() const { return refused_; }

 private:
  std::deque<std::string> lists_;
  FieldOptions fields_;
  bool yes_;
  bool failed_ = false;
  int given_ = 0;
  bool refused_ = false;
  std::unique_ptr<NullProgressView> progress_;
  Printer* printer_ = nullptr;
};

}  // namespace corvant::cli
