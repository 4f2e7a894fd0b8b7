// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fr_begin.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "app/example_card_files.h"
#include "app/start_frame_layout.h"
#include "app/start_picture.h"
#include "app/wnjoke.h"
#include "app/wnmain.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/qt_geometry.h"
#include "program/program.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"

namespace karteo {

namespace {

// Builds a navy scroll area whose content widget carries a picture panel, a title and a row of
// buttons, and places them anew when the view changes size. A resize runs LayoutFrame, which loads
// the picture if the program state asks for it, sizes panel and content, and then calls
// PlaceButtons, which reads the finished panel geometry. The loaded image is shared by these
// steps: while it is null, the title may show in its place. Button clicks go to the main window,
// and presses on the picture come in through an event filter.
constexpr int kButtonIconSize = 56;
constexpr int kButtonWidth = 116;
constexpr int kButtonHeight = 96;
// Room on either side of a caption, so that it does not touch the button's rounded edge.
constexpr int kCaptionPadding = 12;
constexpr int kButtonGap = 16;
const QColor kNavy(0, 0, 128);

QToolButton* StartButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint, Command command) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setIcon(CommandIconOnDark(command));
  button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  SetHint(button, hint);
  button->setAutoRaise(true);
  // The focus ring is white like the captions: a desktop's highlight colour may vanish on navy.
  button->setStyleSheet(
      "QToolButton { color: white; font-weight: bold; border-radius: 8px;"
      " border: 2px solid transparent; }"
      "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
      "QToolButton:focus { border-color: white; }");
  // The bold weight comes from the style sheet, so the caption is measured with a bold copy of the
  // font; the plain one could give too small a width.
  QFont bold = button->font();
  bold.setBold(true);
  const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption) + 2 * kCaptionPadding;
  // A caption 100 pixels wide needs 124 with its padding and widens the button; one of 80 needs
  // 104 and gets the minimum of 116.
  button->setFixedSize(std::max(kButtonWidth, captionWidth), kButtonHeight);
  return button;
}

}  // namespace

TFrameBegin::TFrameBegin(Program& program, TF_wnmain& main, QWidget* parent)
    : QScrollArea(parent), program_(program), main_(main) {
  setObjectName("FrameBegin1");
  // The frame only holds the picture and the card file buttons: the keyboard goes to the
  // buttons, and assistive tools hear what the frame is.
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName("Startseite");
  setFrameShape(QFrame::NoFrame);
  // LayoutFrame sizes the content itself, so that it can grow beyond the viewport and be scrolled.
  setWidgetResizable(false);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kNavy);
  setPalette(palette);
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);

  content_ = new QWidget;
  content_->setPalette(palette);
  content_->setAutoFillBackground(true);
  // From here on the scroll area owns content_, which was created without a parent.
  setWidget(content_);

  PanelBmp = new QWidget(content_);
  PanelBmp->setObjectName("PanelBmp");
  ImageAnz = new QLabel(PanelBmp);
  ImageAnz->setObjectName("ImageAnz");
  ImageAnz->setScaledContents(true);
  ImageAnz->installEventFilter(this);
  // The title and the buttons stand on the frame: a narrow picture must not cut them off.
  LabelTitle = new QLabel(content_);
  LabelTitle->setObjectName("LabelTitle");
  LabelTitle->setAlignment(Qt::AlignCenter);
  LabelTitle->setText(
      "<div style='color:white'><span style='font-size:28pt; font-weight:bold'>Karteo</span>"
      "<br><span style='font-size:13pt'>Lernen mit Karteikarten</span></div>");
  // Presses on the title reach the picture label beneath it, where eventFilter looks for the hot
  // spot.
  LabelTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

  BtQuick =
      StartButton(content_, "BtQuick", "Schnellauswahl",
                  "Zuletzt gewählte Karteien - direkt mit Returntaste", Command::QuickSelection);
  BtBeispiele =
      StartButton(content_, "BtBeispiele", "Beispiel",
                  "Beispielkartei: Hypertext mit Bildern und Klang", Command::ExampleHypertext);
  BtBedienung =
      StartButton(content_, "BtBedienung", "Bedienung",
                  "Kartei zum Kennenlernen: So lernen Sie mit Karteo", Command::ExampleManual);
  BtTippen = StartButton(content_, "BtTippen", "Tippen", "Abschreibtexte für das Tipptraining",
                         Command::ExampleTyping);

  connect(BtQuick, &QToolButton::clicked, this, [this] { main_.QuickSelectionFromStartFrame(); });
  // The index ties each button to a position in kExampleCardFiles: reordering that array changes
  // which card file a button opens.
  connect(BtBeispiele, &QToolButton::clicked, this,
          [this] { main_.OpenExample(kExampleCardFiles[0]); });
  connect(BtBedienung, &QToolButton::clicked, this,
          [this] { main_.OpenExample(kExampleCardFiles[1]); });
  connect(BtTippen, &QToolButton::clicked, this,
          [this] { main_.OpenExample(kExampleCardFiles[2]); });
}

void TFrameBegin::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  LayoutFrame();
}

// The old image is dropped first, so every early return leaves a null image, which LayoutFrame
// takes as "no picture".
void TFrameBegin::ReloadBackground() {
  background_ = QImage();
  const IniFile settings(program_.state.programSettingsPath);
  const std::optional<std::string> name =
      BackgroundPictureName(settings.ReadString("Bckgr", "pic", "", 259));
  if (!name) return;
  // The two parts are joined without a separator, so programDirectory must end with one.
  const std::string path = program_.state.programDirectory + *name;
  const std::optional<std::uint64_t> size = FileSize(path);
  if (!size || *size == 0) return;
  QImageReader reader(QString::fromStdString(path));
  // A picture that cannot be read leaves the plain navy frame.
  background_ = reader.read();
}

void TFrameBegin::SetButtonsVisible(bool visible) {
  for (QToolButton* button : {BtQuick, BtBeispiele, BtBedienung, BtTippen}) {
    button->setVisible(visible);
  }
}

void TFrameBegin::LayoutFrame() {
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  ImageAnz->hide();
  if (program_.state.backgroundReload) {
    // Cleared before loading, so one request causes one attempt, even if it fails; later resizes
    // reuse background_ without touching the disk.
    program_.state.backgroundReload = false;
    ReloadBackground();
  }
  const QSize frame = viewport()->size();
  if (background_.isNull()) {
    // Without a picture the empty label still covers the whole view, so eventFilter keeps
    // receiving presses.
    ImageAnz->clear();
    PanelBmp->setGeometry(0, 0, frame.width(), frame.height());
    ImageAnz->setGeometry(0, 0, frame.width(), frame.height());
  } else {
    const Size shown = ShownPictureSize({background_.width(), background_.height()});
    // The label gets the image at full size and scales it to the geometry set next, because its
    // contents are scaled.
    ImageAnz->setPixmap(QPixmap::fromImage(background_));
    ImageAnz->setGeometry(0, 0, shown.width, shown.height);
    PanelBmp->setGeometry(CentredEdge(frame.width(), shown.width),
                          CentredEdge(frame.height(), shown.height), shown.width, shown.height);
  }
  // QRect::right() is the last pixel inside, hence the + 1: a panel at left 100 and 600 wide has
  // right() 699 and needs 700. A viewport 800 wide then keeps the content at 800, one 500 wide has
  // to scroll.
  content_->resize(std::max(frame.width(), PanelBmp->geometry().right() + 1),
                   std::max(frame.height(), PanelBmp->geometry().bottom() + 1));
  PlaceButtons();
  ImageAnz->show();
  ImageAnz->lower();
}

void TFrameBegin::PlaceButtons() {
  QToolButton* buttons[] = {BtQuick, BtBeispiele, BtBedienung, BtTippen};
  const int count = static_cast<int>(std::size(buttons));
  // Buttons can differ in width, so the row is summed up: four of the minimum width give 3 * 16 +
  // 4 * 116 = 512 pixels.
  int rowWidth = (count - 1) * kButtonGap;
  for (const QToolButton* button : buttons) rowWidth += button->width();
  const QRect panel = PanelBmp->geometry();
  const StartFrameLayout layout =
      LayOutStartFrame(ToRect(panel), {viewport()->width(), viewport()->height()},
                       {rowWidth, kButtonHeight}, LabelTitle->sizeHint().height());
  int left = layout.buttonsLeft;
  for (QToolButton* button : buttons) {
    button->move(left, layout.buttonsTop);
    left += button->width() + kButtonGap;
  }
  LabelTitle->setGeometry(panel.left(), layout.titleTop, panel.width(), layout.titleHeight);
  // The title stands in for a background picture, and only where it fits above the buttons.
  LabelTitle->setVisible(background_.isNull() && layout.titleHeight > 0);
}

bool TFrameBegin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ImageAnz && event->type() == QEvent::MouseButtonPress) {
    // The position is relative to the label, so the hot spot is tested in pixels of the picture as
    // shown, not of the image file.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // Without a slogan window or a random source the press is not consumed and goes on to the base
    // class.
    if (InSloganHotSpot(at.x(), at.y()) && main_.Dialogs().slogan != nullptr &&
        program_.services.random != nullptr) {
      main_.Dialogs().slogan->ShowSlogan(PickSlogan(*program_.services.random),
                                         main_.frameGeometry());
      return true;
    }
  }
  // QScrollArea uses this filter itself to follow its content widget, so other events must be
  // passed on.
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace karteo
