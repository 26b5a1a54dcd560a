#include "cli/cli_ui.h"

#include <cstdio>
#include <stdexcept>

#include "app/load_another_dialog.h"
#include "cli/cli.h"
#include "input/field_identification.h"
#include "input/verify_dialog_model.h"

namespace corvant::cli {

namespace {

class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Resolution() const override { return 96; }
  void SetFont(const FontDesc& font) override { font_ = font; }
  const FontDesc& Font() const override { return font_; }
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }
  void TextOut(int, int, const std::string&) override {}
  void MoveTo(int x, int y) override { pen_ = {x, y}; }
  void LineTo(int x, int y) override { pen_ = {x, y}; }
  Point PenPos() const override { return pen_; }
  void SetPenWidth(int) override {}
  void SetPenColor(Rgb) override {}
  void SetBrushColor(Rgb) override {}
  void SetBrushStyle(BrushStyle) override {}
  void Rectangle(int, int, int, int) override {}
  void FillRect(int, int, int, int) override {}
  void RoundRect(int, int, int, int, int, int) override {}
  void Polygon(const std::vector<Point>&) override {}
  void StretchDraw(int, int, int, int, const std::string&) override {}

 private:
  int width_, height_;
  FontDesc font_;
  Point pen_;
};

}  // namespace

class NullProgressView : public ProgressView {
 public:
  Canvas& JobImage() override { return image1_; }
  Canvas& StepImage() override { return image2_; }
  void SetTopLabel(const std::string&) override {}
  void SetBottomLabel(const std::string&) override {}
  void SetSticker(const std::string&) override {}
  void SetVisible(ProgressPart, bool) override {}
  void Update() override {}

 private:
  NullCanvas image1_{100, 100}, image2_{200, 200};
};

CliUi::CliUi(std::deque<std::string> lists, FieldOptions fields, bool yes)
    : lists_(std::move(lists)),
      fields_(fields),
      yes_(yes),
      progress_(std::make_unique<NullProgressView>()) {}

CliUi::~CliUi() = default;

ProgressView& CliUi::Progress() { return *progress_; }

MsgResult CliUi::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
  const char* kindWord = "";
  if (kind == MsgKind::Warning) kindWord = "warning: ";
  if (kind == MsgKind::Information) kindWord = "information: ";
  if (kind == MsgKind::Confirmation) kindWord = "question: ";
  PrintError(kindWord + text);
  if (kind == MsgKind::Error || kind == MsgKind::Warning) failed_ = true;
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgResult::Ok;
    case MsgButtons::Cancel:
      return MsgResult::Cancel;
    case MsgButtons::OkCancel:
      break;
  }
  return yes_ ? MsgResult::Ok : MsgResult::Cancel;
}

std::optional<std::string> CliUi::OpenFileName(const FileDialogOptions&) {
  if (lists_.empty()) return std::nullopt;
  std::string next = std::move(lists_.front());
  lists_.pop_front();
  ++given_;
  return next;
}

// Sort key files always take their standard names.
std::optional<std::string> CliUi::SaveFileName(const FileDialogOptions&) { return std::nullopt; }

// The field options go into the field dialog before it is activated, so it asks no help for a
// zip field the command line has named.
bool CliUi::RunDialog(DialogModel& model) {
  return RunDialogWithoutPerson(model, [this](DialogModel& m) {
    if (auto* more = dynamic_cast<LoadAnotherDialogModel*>(&m)) {
      // Every list of the command line is loaded, then the run starts. A list the reader
      // refused leaves the count behind the lists given: the command was not done as asked, and
      // no choice cancels it.
      if (failed_ || more->Loaded() < given_) {
        refused_ = true;
      } else if (!lists_.empty()) {
        more->ChooseLoadAnother();
      } else {
        more->ChooseStart();
      }
      return;
    }
    auto* fieldsDialog = dynamic_cast<VerifyDialogModel*>(&m);
    if (fieldsDialog == nullptr) return;
    ListFields fields = fieldsDialog->Fields();
    if (fields_.zip) fields.zipField = *fields_.zip;
    if (fields_.city) fields.cityField = *fields_.city;
    if (fields_.state) fields.stateField = *fields_.state;
    if (fields_.cityState) fields.cityStateField = *fields_.cityState;
    // As the dialog's OK does: a field beyond the list's last one is no field.
    for (int* f :
         {&fields.zipField, &fields.cityField, &fields.stateField, &fields.cityStateField}) {
      if (*f > fieldsDialog->FieldCount() - 1 || *f < -1) *f = -1;
    }
    fieldsDialog->SetFields(fields);
  });
}

Printer& CliUi::GetPrinter() {
  if (printer_ == nullptr) throw std::logic_error("this command has no printer");
  return *printer_;
}

}  // namespace corvant::cli
