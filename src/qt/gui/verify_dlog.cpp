/*
 * Shows a fixed-size form over VerifyDialogModel. It has identification labels, a two-column grid
 * of field names and data, prev/next record buttons, and OK, Cancel and Help. Every user action
 * calls the model and then Refresh: prev, next, a cell click and a cell double click. Refresh
 * rewrites every label, the buttons' enabled states, the grid's rows and the selected cell from
 * the model. An event filter on the grid's viewport records whether the latest mouse press was
 * part of a double click. From a double click until the next press, cell clicks are ignored.
 */
#include "qt/gui/verify_dlog.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "input/verify_dialog_model.h"
#include "qt/gui/help_window.h"
#include "qt/gui/qt_ui.h"

namespace corvant {

namespace {

QString Text(const char* text) { return QString::fromLatin1(text); }

// With no width, the label is sized to its text. Labels created empty are given an explicit size,
// because their text only arrives in Refresh.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w = -1,
                 int h = -1) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  if (w < 0) {
    label->adjustSize();
    label->move(x, y);
  } else {
    label->setGeometry(x, y, w, h);
  }
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* text, int x, int y, int w,
                       int h) {
  auto* button = new QPushButton(Text(text), parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(x, y, w, h);
  // No button is auto-default, so Enter presses OK, the default button, whichever button has
  // focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TVerifyDlog::TVerifyDlog(VerifyDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  using M = VerifyDialogModel;
  setObjectName(QStringLiteral("TVerifyDlog"));
  setWindowTitle(FromProgramText(model.Caption()));
  // The form uses fixed pixel geometry throughout, with no layouts, so every control is placed by
  // coordinates.
  setFixedSize(450, 269);
  setFont(FormFont());

  AddLabel(this, "Label1", Text(M::kIdentifiedText), 22, 3);
  fileTypeLabel_ = AddLabel(this, "fileTypeLabel", QString(), 22, 19, 187, 13);
  newRecordsLabel_ = AddLabel(this, "NewRecordsLabel", QString(), 200, 19, 93, 13);
  newRecordsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  AddLabel(this, "Label7", Text(M::kFieldNameHeading), 58, 40);
  AddLabel(this, "Label8", Text(M::kDataHeading), 120, 40);

  fieldsGrid_ = new QTableWidget(this);
  fieldsGrid_->setObjectName(QStringLiteral("fieldsGrid"));
  fieldsGrid_->setGeometry(56, 56, 225, 81);
  fieldsGrid_->setColumnCount(2);
  fieldsGrid_->horizontalHeader()->hide();
  fieldsGrid_->verticalHeader()->hide();
  fieldsGrid_->horizontalHeader()->setMinimumSectionSize(1);
  fieldsGrid_->verticalHeader()->setMinimumSectionSize(1);
  fieldsGrid_->verticalHeader()->setDefaultSectionSize(15);
  fieldsGrid_->setColumnWidth(0, 60);
  fieldsGrid_->setColumnWidth(1, 145);
  fieldsGrid_->setShowGrid(true);
  fieldsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  fieldsGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Cells are read-only, and only one cell can be selected at a time.
  fieldsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fieldsGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  fieldsGrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  fieldsGrid_->setWordWrap(false);
  QFont gridFont = FormFont();
  gridFont.setPixelSize(8);
  gridFont.setBold(false);
  fieldsGrid_->setFont(gridFont);
  // The filter is installed on the viewport because the grid's mouse events arrive there.
  fieldsGrid_->viewport()->installEventFilter(this);
  connect(fieldsGrid_, &QTableWidget::cellClicked, this, &TVerifyDlog::CellClicked);
  connect(fieldsGrid_, &QTableWidget::cellDoubleClicked, this, &TVerifyDlog::CellDoubleClicked);

  auto* label6 = AddLabel(this, "Label6", Text(M::kIdentifiedFieldsText), 22, 147, 299, 46);
  label6->setWordWrap(true);
  label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* label2 = AddLabel(this, "Label2", Text(M::kMoveHowText), 22, 187, 299, 70);
  label2->setWordWrap(true);
  label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  AddLabel(this, "Label3", Text(M::kRecordViewerText), 335, 22);
  prevbtn_ = AddButton(this, "prevbtn", "prev", 326, 51, 47, 22);
  nextbtn_ = AddButton(this, "nextbtn", "next", 382, 51, 47, 22);
  connect(prevbtn_, &QPushButton::clicked, this, [this] {
    model_.prevbtnClick();
    Refresh();
  });
  connect(nextbtn_, &QPushButton::clicked, this, [this] {
    model_.nextbtnClick();
    Refresh();
  });
  AddLabel(this, "Label4", Text(M::kRecordSelectedText), 327, 86);
  currentRecordLabel_ = AddLabel(this, "CurrentRecordLabel", QString(), 329, 107, 96, 14);
  currentRecordLabel_->setAlignment(Qt::AlignCenter);

  okBtn_ = AddButton(this, "OKBtn", "OK", 339, 148, 77, 27);
  okBtn_->setDefault(true);
  auto* cancelBtn = AddButton(this, "CancelBtn", "Cancel", 339, 188, 77, 27);
  auto* helpBtn = AddButton(this, "HelpBtn", "Help", 339, 228, 77, 27);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(M::kHelpContext); });

  Refresh();
  okBtn_->setFocus();
}

void TVerifyDlog::Refresh() {
  using M = VerifyDialogModel;
  fileTypeLabel_->setText(FromProgramText(model_.FileTypeText()));
  newRecordsLabel_->setText(FromProgramText(model_.RecordsText()));
  currentRecordLabel_->setText(FromProgramText(model_.CurrentRecordText()));
  prevbtn_->setEnabled(model_.PrevEnabled());
  nextbtn_->setEnabled(model_.NextEnabled());

  // Existing cell items are reused, and missing ones are created. The text of every cell is
  // rewritten on each refresh.
  fieldsGrid_->setRowCount(model_.RowCount());
  for (int row = 0; row < model_.RowCount(); ++row) {
    fieldsGrid_->setRowHeight(row, 15);
    for (int col : {M::kNameColumn, M::kDataColumn}) {
      QTableWidgetItem* item = fieldsGrid_->item(row, col);
      if (!item) {
        item = new QTableWidgetItem;
        fieldsGrid_->setItem(row, col, item);
      }
      // Cell takes the column first and the row second.
      item->setText(FromProgramText(model_.Cell(col, row)));
    }
  }
  // With no model selection, both the selection and the current cell are cleared.
  if (const auto sel = model_.Selection()) {
    fieldsGrid_->setCurrentCell(sel->row, sel->col);
  } else {
    fieldsGrid_->clearSelection();
    fieldsGrid_->setCurrentItem(nullptr);
  }
}

bool TVerifyDlog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fieldsGrid_->viewport()) {
    // A double click sets the flag and the next plain press clears it, so a cellClicked that comes
    // after the double click is dropped in CellClicked.
    if (event->type() == QEvent::MouseButtonDblClick) afterDoubleClick_ = true;
    if (event->type() == QEvent::MouseButtonPress) afterDoubleClick_ = false;
  }
  return QDialog::eventFilter(watched, event);
}

void TVerifyDlog::CellClicked(int row, int col) {
  if (afterDoubleClick_) return;
  // Select takes the column then the row, the reverse of the order of the grid signal's arguments.
  model_.Select(col, row);
  model_.fieldsGridClick();
  Refresh();
}

void TVerifyDlog::CellDoubleClicked(int row, int col) {
  model_.Select(col, row);
  model_.fieldsGridDblClick();
  Refresh();
}

}  // namespace corvant
