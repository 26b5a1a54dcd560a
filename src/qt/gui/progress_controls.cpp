/*
 * Builds the five progress labels on the parent widget and ties the two picture labels to the
 * off-screen image canvases that a run draws on. Every label starts hidden and centred. A run
 * shows parts through SetVisible, and the drawings reach the screen only when Update copies both
 * canvases into the picture labels.
 */
#include "qt/gui/progress_controls.h"

#include <QPixmap>

#include "qt/gui/qt_ui.h"

namespace corvant {

namespace {

// The label is parented to parent, which deletes it; ProgressControls keeps only the pointer.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  label->hide();
  return label;
}

}  // namespace

// The canvas sizes, 100 and 200 pixels square, match the Image1 and Image2 label geometries, so
// each snapshot fills its label exactly.
ProgressControls::ProgressControls(QWidget* parent)
    : image1Canvas_(100, 100),
      image2Canvas_(200, 200),
      image1_(MakeLabel(parent, "Image1", QRect(261, 74, 100, 100))),
      // Created after Image1 so that it stands over the picture.
      stckr_(MakeLabel(parent, "Stckr", QRect(271, 106, 80, 30))),
      topLabel_(MakeLabel(parent, "TopLabel", QRect(213, 40, 196, 16))),
      bottomLabel_(MakeLabel(parent, "BottomLabel", QRect(213, 192, 196, 16))),
      image2_(MakeLabel(parent, "Image2", QRect(6, 43, 200, 200))) {
  QFont sticker(QStringLiteral("Sans Serif"));
  sticker.setStyleHint(QFont::SansSerif);
  sticker.setPixelSize(32);
  sticker.setBold(true);
  stckr_->setFont(sticker);
  // The translucent background lets the Image1 picture beneath show around the black sticker text.
  stckr_->setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = stckr_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  stckr_->setPalette(palette);
  // With scaling off, the snapshots are shown at their own pixel size.
  for (QLabel* picture : {image1_, image2_}) picture->setScaledContents(false);
  // The canvases' initial contents go into the pictures before any run draws.
  Update();
}

void ProgressControls::SetTopLabel(const std::string& text) {
  topLabel_->setText(FromProgramText(text));
}

void ProgressControls::SetBottomLabel(const std::string& text) {
  bottomLabel_->setText(FromProgramText(text));
}

void ProgressControls::SetSticker(const std::string& text) {
  stckr_->setText(FromProgramText(text));
}

QLabel* ProgressControls::Control(ProgressPart part) const {
  switch (part) {
    case ProgressPart::Image1:
      return image1_;
    case ProgressPart::Stckr:
      return stckr_;
    case ProgressPart::TopLabel:
      return topLabel_;
    case ProgressPart::BottomLabel:
      return bottomLabel_;
    case ProgressPart::Image2:
      return image2_;
  }
  // Reached only for a value outside the listed parts.
  return nullptr;
}

void ProgressControls::SetVisible(ProgressPart part, bool visible) {
  Control(part)->setVisible(visible);
}

// Each call copies both canvases in full into new pixmaps, whether or not anything was drawn since
// the last one.
void ProgressControls::Update() {
  image1_->setPixmap(QPixmap::fromImage(image1Canvas_.Snapshot()));
  image2_->setPixmap(QPixmap::fromImage(image2Canvas_.Snapshot()));
}

}  // namespace corvant
