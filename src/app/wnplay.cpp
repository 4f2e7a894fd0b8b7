// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnplay.h"

#include <QApplication>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <utility>

#include "platform/qt_geometry.h"
#include "program/program.h"
#include "ui/placement_settings.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// How far "step" and "back" move: about one frame of a video.
constexpr qint64 kStepMilliseconds = 40;
// Room for the names of the missing plugins in the message window.
constexpr int kUnavailableMessageExtraHeight = 60;

// Builds one flat icon button for a MediaPlayerControl row. The caller connects it later in
// MakePlayer and owns it through `parent`.
QToolButton* PlayerButton(QWidget* parent, const QString& name, Command command,
                          const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(CommandIcon(command));
  SetHint(button, hint);
  button->setAutoRaise(true);
  // A click must not move the keyboard focus away from the window the learner types in.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

MediaPlayerControl::MediaPlayerControl(const QString& name, const QString& label, MediaKind kind,
                                       bool playable, QWidget* parent)
    : QWidget(parent), kind_(kind) {
  setObjectName(name);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(label, this);
  caption->setMinimumWidth(40);
  layout->addWidget(caption);
  auto* play = PlayerButton(this, "Play", Command::Play, "Abspielen");
  auto* pause = PlayerButton(this, "Pause", Command::Pause, "Pause");
  auto* stop = PlayerButton(this, "Stop", Command::Stop, "Stopp");
  auto* next = PlayerButton(this, "Next", Command::ToEnd, "Zum Ende");
  auto* previous = PlayerButton(this, "Prev", Command::ToStart, "Zum Anfang");
  auto* step = PlayerButton(this, "Step", Command::StepForward, "Schritt vor");
  auto* back = PlayerButton(this, "Back", Command::StepBack, "Schritt zurück");
  // The order counts: MakePlayer picks the buttons out by index, 0 for play up to 6 for back. A
  // button added or moved here needs the same change there.
  buttons_ = {play, pause, stop, next, previous, step, back};
  for (QToolButton* button : buttons_) {
    layout->addWidget(button);
    // The buttons stay disabled until MakePlayer connects them, since there is no player to act on
    // before that.
    button->setEnabled(false);
  }
  layout->addStretch();
  if (playable) MakePlayer();
}

void MediaPlayerControl::MakePlayer() {
  // A second call would make another player and connect every button twice, so one click would
  // then act on two players.
  if (player_ != nullptr) return;
  QToolButton* const play = buttons_[0];
  QToolButton* const pause = buttons_[1];
  QToolButton* const stop = buttons_[2];
  QToolButton* const next = buttons_[3];
  QToolButton* const previous = buttons_[4];
  QToolButton* const step = buttons_[5];
  QToolButton* const back = buttons_[6];
  for (QToolButton* button : buttons_) button->setEnabled(true);
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  player_->setAudioOutput(audio_);
  connect(play, &QToolButton::clicked, player_, &QMediaPlayer::play);
  connect(pause, &QToolButton::clicked, player_, &QMediaPlayer::pause);
  connect(stop, &QToolButton::clicked, player_, &QMediaPlayer::stop);
  // Jumps to the end of the same file; there is no list of files to go on to.
  connect(next, &QToolButton::clicked, this, [this] { player_->setPosition(player_->duration()); });
  connect(previous, &QToolButton::clicked, this, [this] { player_->setPosition(0); });
  // From 1000 ms a click goes to 1040 ms.
  connect(step, &QToolButton::clicked, this,
          [this] { player_->setPosition(player_->position() + kStepMilliseconds); });
  // Stops at the start of the file: from 25 ms the difference is -15, so the position becomes 0.
  connect(back, &QToolButton::clicked, this, [this] {
    player_->setPosition(std::max<qint64>(0, player_->position() - kStepMilliseconds));
  });
  // A file the media layer cannot play stays silent: no message, nothing shown.
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] { player_->stop(); });
}

// Does nothing for a control without a player, so callers need not ask first. The empty source
// makes the player let go of the file, which stopping alone would not do.
void MediaPlayerControl::CloseFile() {
  if (player_ == nullptr) return;
  player_->stop();
  player_->setSource(QUrl());
}

// Callers run CloseFile first. A file refused here therefore leaves the control empty and silent
// instead of going on with the file before it.
void MediaPlayerControl::OpenAndPlay(const QString& file) {
  if (player_ == nullptr) return;
  // The media layer would wait on a FIFO, read a device without end, or follow the URLs of a
  // playlist it recognises by content; only a regular file of the kind the card names
  // reaches it.
  if (!IsPlayableMediaFile(file.toStdString(), kind_)) return;
  KeepMediaLocal();
  player_->setSource(QUrl::fromLocalFile(file));
  if (player_->playbackState() != QMediaPlayer::PlayingState) player_->play();
}

// Both controls are made without a player. With an availability given, the last line makes the
// players at once; with std::nullopt that waits until CanPlay is first asked.
TF_wnplay::TF_wnplay(Program& program, QWidget* owner,
                     std::optional<MediaAvailability> availability)
    : QWidget(owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus), program_(program) {
  setObjectName("F_wnplay");
  setWindowTitle("Mediaplayer");
  setAccessibleName("Mediaplayer");
  // A sound starts while the learner answers: the learning window must keep the keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  MPlayer = new MediaPlayerControl("MPlayer", "Video", MediaKind::kVideo, false, this);
  MPlayerSound = new MediaPlayerControl("MPlayerSound", "Sound", MediaKind::kSound, false, this);
  StatusBarPlay = new ElidingStatusBar(this);
  StatusBarPlay->setObjectName("StatusBarPlay");
  VideoArea = new QWidget(this);
  VideoArea->setObjectName("VideoArea");
  VideoArea->hide();
  // The panel lies in VideoArea without a layout, so PlayVideo and ShowVideoSize can set its
  // geometry freely; FitVideoArea then makes the area follow.
  VideoPanel = new QWidget(VideoArea);
  VideoPanel->setObjectName("VideoPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->addWidget(MPlayer);
  layout->addWidget(MPlayerSound);
  layout->addWidget(VideoArea, 1);
  layout->addWidget(StatusBarPlay);
  if (availability) SetUpMedia(*std::move(availability));
}

// A stored availability marks the work as done, so the probe runs at most once here, even when its
// answer was no.
void TF_wnplay::SetUpMedia() {
  if (!availability_) SetUpMedia(ProbeMediaAvailability());
}

void TF_wnplay::SetUpMedia(MediaAvailability availability) {
  // Stored before it is tested, so that a negative answer is remembered too and CanPlay can read
  // it.
  availability_ = std::move(availability);
  if (!availability_->available) {
    StatusBarPlay->ShowText("Ton und Video sind nicht verfügbar.");
    return;
  }
  MPlayer->MakePlayer();
  MPlayerSound->MakePlayer();
  // The resolution may become known with either signal. ShowVideoSize returns early until it is
  // there and may run several times for one video.
  connect(MPlayer->player(), &QMediaPlayer::metaDataChanged, this, &TF_wnplay::ShowVideoSize);
  connect(MPlayer->player(), &QMediaPlayer::mediaStatusChanged, this, &TF_wnplay::ShowVideoSize);
}

// SetUpMedia leaves availability_ filled in on every path, which is what allows reading it without
// a test.
bool TF_wnplay::CanPlay() {
  SetUpMedia();
  return availability_->available;
}

void TF_wnplay::ReportUnavailable() {
  if (unavailableReported_) return;
  // Set before the timer fires: several sounds asked for in one drawing still queue a single
  // message.
  unavailableReported_ = true;
  // Sounds start while a card side is drawn: the message waits until the drawing is done,
  // and afterwards the learner goes on in the window that was working.
  QTimer::singleShot(0, this, [this] {
    // A QPointer, because the remembered window may be destroyed before it is activated again; it
    // then reads as null.
    const QPointer<QWidget> working = QApplication::activeWindow();
    if (program_.services.dialogs != nullptr) {
      program_.services.dialogs->Message(
          "\nTon und Video sind nicht verfügbar:\n" + availability_->reason,
          kUnavailableMessageExtraHeight);
    }
    if (!working.isNull() && working->isVisible()) working->activateWindow();
  });
}

// show() reaches setVisible, which places the window first. A window already on screen is left
// where the learner has put it.
void TF_wnplay::ShowIfHidden() {
  if (!isVisible()) show();
}

// Keeps one surface per display and uses it again for later videos. The surface is a child of the
// display and dies with it; the QPointer then turns null, so a new display at the same address
// gets a surface of its own.
QVideoWidget* TF_wnplay::VideoWidgetIn(QWidget* display) {
  QPointer<QVideoWidget>& widget = videoWidgets_[display];
  if (widget.isNull()) {
    widget = new QVideoWidget(display);
    widget->setObjectName("VideoWidget");
    // Three cases: a box layout is used as it is, a display without a layout gets a vertical one,
    // and with a layout of another type the surface is just a child of the display.
    auto* layout = qobject_cast<QBoxLayout*>(display->layout());
    if (layout == nullptr && display->layout() == nullptr) layout = new QVBoxLayout(display);
    if (layout != nullptr) {
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(widget);
    }
  }
  return widget;
}

// Closes the old video, stores the new name, display and size rule, connects the surface and opens
// the file last. ShowVideoSize reads these fields when the player's signals arrive, so they must
// be set before OpenAndPlay.
void TF_wnplay::PlayVideo(const std::string& file, QWidget* display, const Rect& area) {
  if (display == nullptr) return;
  if (!CanPlay()) {
    ReportUnavailable();
    return;
  }
  ShowIfHidden();
  MPlayer->CloseFile();
  currentVideo_ = QString::fromStdString(file);
  currentDisplay_ = display;
  // An area ending at right 320 and bottom 240 gives 560, so the rectangle is used. With both 0
  // the video's own size applies, and ShowVideoSize sets it later.
  ownSize_ = area.right + area.bottom <= 0;
  if (!ownSize_) {
    display->setGeometry(ToQRect(area));
  } else {
    display->move(8, 8);
  }
  QVideoWidget* surface = VideoWidgetIn(display);
  MPlayer->player()->setVideoOutput(surface);
  if (!display->isVisible()) display->show();
  surface->show();
  FitVideoArea();
  MPlayer->OpenAndPlay(currentVideo_);
}

// Runs on the video player's signals. After CloseBoth the name is empty, so a late signal changes
// nothing.
void TF_wnplay::ShowVideoSize() {
  if (currentVideo_.isEmpty()) return;
  const QSize size = MPlayer->player()->metaData().value(QMediaMetaData::Resolution).toSize();
  if (!size.isValid()) return;
  // The file name goes in last: a "%1" inside it would otherwise be taken for a place to fill by a
  // later arg().
  StatusBarPlay->ShowText(QString("Video-Originalgröße: %1 x %2 %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(currentVideo_));
  // Without a rectangle the display takes the video's own size, which the media layer knows
  // only once it has opened the file.
  if (ownSize_ && !currentDisplay_.isNull() && size.width() > 0 && size.height() > 0) {
    // The corner (8, 8) is the one PlayVideo moved the display to. If the display has been
    // destroyed since, the QPointer is null and this step is skipped.
    currentDisplay_->setGeometry(8, 8, size.width(), size.height());
    FitVideoArea();
  }
}

void TF_wnplay::FitVideoArea() {
  // Displays that belong to other windows are sized by PlayVideo and ShowVideoSize alone;
  // VideoArea then stays as it is.
  if (currentDisplay_ != VideoPanel) return;
  // QRect's right() is x + width - 1. A panel of 320 x 240 at (8, 8) has right 327 and bottom 247,
  // so the area becomes at least 335 x 255.
  VideoArea->setMinimumSize(VideoPanel->geometry().right() + 8,
                            VideoPanel->geometry().bottom() + 8);
  VideoArea->show();
}

// Uses the sound player alone, so a video that is running goes on beside the sound.
void TF_wnplay::PlaySound(const std::string& file) {
  if (!CanPlay()) {
    ReportUnavailable();
    return;
  }
  ShowIfHidden();
  // Closing first ends the sound before it, and the same file asked for again starts from its
  // beginning.
  MPlayerSound->CloseFile();
  const QString name = QString::fromStdString(file);
  StatusBarPlay->ShowText(name);
  MPlayerSound->OpenAndPlay(name);
}

void TF_wnplay::CloseBoth() {
  MPlayer->CloseFile();
  MPlayerSound->CloseFile();
  // The cleared name tells ShowVideoSize that no video is current.
  currentVideo_.clear();
  VideoArea->hide();
}

void TF_wnplay::setVisible(bool visible) {
  // Places the window only as it goes from hidden to shown; showing it again while visible must
  // not throw it back to the stored place.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceFrame(*this, ReadMediaPlayerPlacement(settings), FitMediaPlayer);
  }
  QWidget::setVisible(visible);
}

// Stores the placement while the window is still on screen, before the base class handles the
// event. The players are not stopped here; CloseBoth does that.
void TF_wnplay::closeEvent(QCloseEvent* event) {
  // A window that is not on screen has no place of its own to keep.
  if (isVisible() && !program_.state.cardFile.settingsPath.empty()) {
    IniFile settings(program_.state.cardFile.settingsPath);
    settings.HoldWrites();
    WriteMediaPlayerPlacement(settings, StoredPlacement(*this));
    program_.SaveSettings(settings);
  }
  QWidget::closeEvent(event);
}

void QtMedia::PlayVideo(const std::string& file, const Rect& area) {
  player_.PlayVideo(file, display_, area);
}

void QtMedia::PlaySound(const std::string& file) { player_.PlaySound(file); }

// Closes both players of the shared window, including what another QtMedia on the same window has
// started.
void QtMedia::Stop() { player_.CloseBoth(); }

}  // namespace karteo
