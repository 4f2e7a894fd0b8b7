// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/qt_media_availability.h"
#include "cards/media_headers.h"
#include "platform/geometry.h"
#include "platform/media.h"
#include "program/ports.h"
#include "ui/qt_status_line.h"

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QToolButton;
class QVideoWidget;

namespace karteo {

struct Program;

// One player with its row of buttons (play, pause, stop, next, previous, step, back).
class MediaPlayerControl : public QWidget {
  Q_OBJECT

 public:
  // Without `playable` the control makes no player (making one would crash the media layer)
  // and its buttons stay disabled. It plays files of one kind only.
  MediaPlayerControl(const QString& name, const QString& label, MediaKind kind, bool playable,
                     QWidget* parent);

  // Makes the player and enables the buttons, for a control made before the media layer was
  // known to play.
  void MakePlayer();

  // Null when the media layer cannot play.
  QMediaPlayer* player() const { return player_; }
  // Stops and forgets the file, as a new file or the end of the program requires.
  void CloseFile();
  // Opens the file and starts it unless it is playing already; a file that is not of the
  // control's kind stays silent, as a missing one.
  void OpenAndPlay(const QString& file);

 private:
  const MediaKind kind_;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  std::vector<QToolButton*> buttons_;
};

// The media player window "Mediaplayer": plays the videos and sounds that cards name, the
// video into a display area of the calling window. A small tool window that stays with its
// owner (the learning window) and never takes the keyboard focus from the window the learner
// works in. Where the media layer cannot play, it tells so once per run and plays nothing.
class TF_wnplay : public QWidget, public MediaPlayerPort {
  Q_OBJECT

 public:
  // Without an availability (std::nullopt) the media layer is looked at and the players are
  // made only when first needed (SetUpMedia): starting the media layer costs the program's
  // start tens of milliseconds that the first card does not need.
  explicit TF_wnplay(Program& program, QWidget* owner = nullptr,
                     std::optional<MediaAvailability> availability = ProbeMediaAvailability());

  // Looks at the media layer and makes the players, once.
  void SetUpMedia();
  bool CanPlay();

  // Plays a video inside `display`. With right + bottom > 0 the display covers the area's
  // pixels (right and bottom one past them, as in every Rect); otherwise it moves to (8, 8)
  // and takes the video's own size once that is known. Errors are swallowed.
  void PlayVideo(const std::string& file, QWidget* display, const Rect& area);
  // Plays a sound file; errors are swallowed.
  void PlaySound(const std::string& file);
  // Closes both players (the main window does it when the program ends).
  void CloseBoth() override;
  // --- MediaPlayerPort: hides the window.
  void Close() override { close(); }

  MediaPlayerControl* MPlayer;
  MediaPlayerControl* MPlayerSound;
  ElidingStatusBar* StatusBarPlay;
  // The player's own video area, for callers that have no display of their own.
  QWidget* VideoArea;
  QWidget* VideoPanel;

 public:
  // Placed before it is shown, so that the window manager puts the frame, not the client
  // area, at the stored corner.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The video surface inside a display area, made on first use.
  QVideoWidget* VideoWidgetIn(QWidget* display);
  void ShowVideoSize();
  void ShowIfHidden();
  // Tells the learner once that there is no sound and video, and why.
  void ReportUnavailable();
  // Makes the player's own video area large enough for its panel.
  void FitVideoArea();
  void SetUpMedia(MediaAvailability availability);

  Program& program_;
  std::optional<MediaAvailability> availability_;  // none until SetUpMedia
  bool unavailableReported_ = false;
  QMap<QWidget*, QPointer<QVideoWidget>> videoWidgets_;
  QPointer<QWidget> currentDisplay_;
  QString currentVideo_;
  bool ownSize_ = false;
};

// Media bound to one display area of a window, played through the media player window.
class QtMedia final : public Media {
 public:
  QtMedia(TF_wnplay& player, QWidget* display) : player_(player), display_(display) {}
  void PlayVideo(const std::string& file, const Rect& area) override;
  void PlaySound(const std::string& file) override;
  void Stop() override;

 private:
  TF_wnplay& player_;
  QWidget* display_;
};

}  // namespace karteo
