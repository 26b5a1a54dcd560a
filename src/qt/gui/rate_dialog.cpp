/*
 * Builds one rate dialog from the form that RateDialog(number) returns: a bold heading, group and
 * column captions, entry-discount row captions, and one line edit for each rate cell. SetBoxes and
 * Boxes move texts in and out in the order the boxes were created, row by row. Index i of the text
 * vector, boxes_[i] and Box(i) therefore name the same cell. OK accepts, Cancel rejects, and Help
 * opens the rates help topic without closing the dialog.
 */
#include "qt/gui/rate_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/gui/help_window.h"
#include "qt/gui/qt_ui.h"

namespace corvant {

namespace {

// The label belongs to parent. Bold is set on a copy of the label's own font, so its family and
// size still follow the dialog.
QLabel* Caption(const QString& text, QWidget* parent, bool bold = false,
                Qt::Alignment align = Qt::AlignCenter) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(align);
  if (bold) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
  }
  return label;
}

}  // namespace

TrateDlog::TrateDlog(int number, QWidget* parent) : QDialog(parent), form_(RateDialog(number)) {
  setObjectName(QLatin1String(form_.form));
  setWindowTitle(QStringLiteral("Rates"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Caption(QLatin1String(form_.heading), this, true));

  // Grid columns 0 and 1 hold the row captions, so box column c sits on grid column 2 + c. Grid
  // row 0 carries the two group captions and row 1 the column headings.
  const int columns = RateDialogColumns(form_);
  const int firstBoxColumn = 2;
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  // Nonautomation covers the first two box columns and Automation the rest. With 5 columns,
  // Automation spans grid columns 4 to 6.
  grid->addWidget(Caption(QStringLiteral("Nonautomation"), this, true), 0, firstBoxColumn, 1, 2);
  grid->addWidget(Caption(QStringLiteral("Automation"), this, true), 0, firstBoxColumn + 2, 1,
                  columns - 2);
  grid->addWidget(
      Caption(QStringLiteral("Entry Disc."), this, true, Qt::AlignLeft | Qt::AlignVCenter), 1, 1);
  const auto headings = RateColumnHeadings(form_);
  for (int c = 0; c < columns; ++c) {
    grid->addWidget(Caption(QLatin1String(headings[static_cast<std::size_t>(c)].c_str()), this), 1,
                    firstBoxColumn + c);
  }
  // Rate row r stands on grid row 2 + r; the piece/pound dialogs start with their "Per Piece" row.
  int gridRow = 2;
  // With piece/pound, Per Piece sits on grid row 2, the entry captions on rows 3 to 5, and Per
  // Pound on row 4 beside the middle one. Otherwise the entry captions sit on rows 2 to 4.
  if (form_.piecePound) {
    grid->addWidget(
        Caption(QStringLiteral("Per Piece"), this, true, Qt::AlignLeft | Qt::AlignVCenter), gridRow,
        0, 1, 2);
    ++gridRow;
    grid->addWidget(
        Caption(QStringLiteral("Per Pound"), this, true, Qt::AlignLeft | Qt::AlignVCenter),
        gridRow + 1, 0);
  }
  const char* entries[] = {"None", "DBMC", "DSCF"};
  for (int e = 0; e < 3; ++e) {
    grid->addWidget(
        Caption(QLatin1String(entries[e]), this, false, Qt::AlignLeft | Qt::AlignVCenter),
        gridRow + e, 1);
  }
  for (int r = 0; r < RateDialogRows(form_); ++r) {
    const int row = 2 + r;
    for (int c = 0; c < columns; ++c) {
      auto* box = new QLineEdit(this);
      // The name comes from the box's running index before the push, which is its row-by-row
      // position.
      box->setObjectName(
          QString::fromStdString(RateBoxName(form_, static_cast<int>(boxes_.size()))));
      box->setMaxLength(255);
      box->setFixedWidth(64);
      grid->addWidget(box, row, firstBoxColumn + c);
      boxes_.push_back(box);
    }
  }
  outer->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("HelpBtn"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  outer->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kRatesHelpTopic); });
}

void TrateDlog::SetBoxes(const std::vector<std::string>& texts) {
  // Texts beyond the box count are ignored, and boxes beyond the texts are emptied.
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setText(i < texts.size() ? FromProgramText(texts[i]) : QString());
  }
}

std::vector<std::string> TrateDlog::Boxes() const {
  std::vector<std::string> texts;
  for (QLineEdit* box : boxes_) texts.push_back(ToProgramText(box->text()));
  return texts;
}

}  // namespace corvant
