// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QSvgRenderer>
#include <array>

namespace karteo {

namespace {

// Finds the picture for a command and wraps it as an icon that is redrawn at each size. The
// command's number indexes a table that gives a theme name, if there is one, and a bundled
// picture. Bundled reads that picture from the resources, swaps its line colour for the wanted ink
// and hands the bytes to an icon engine, which renders them on demand. CommandIcon prefers the
// theme and falls back on the bundled picture, while the other two functions use bundled pictures
// alone.
struct CommandPicture {
  Command command;
  // A freedesktop icon name, or nothing where the naming has no icon for the command: then a
  // theme icon meant for something else must not stand in.
  const char* themeName;
  // File name under :/icons/ without its ending. Commands with a theme name need it too, as the
  // fallback.
  const char* bundled;
};

// Looked up by position, so a new command needs its row at the same place as in the enumeration.
constexpr std::array<CommandPicture, kCommandCount> kPictures = {{
    {Command::QuickSelection, "document-open", "quick-selection"},
    {Command::Save, "document-save", "save"},
    {Command::EditCards, nullptr, "edit-cards"},
    {Command::Learn, nullptr, "learn"},
    {Command::ProgressStatistics, nullptr, "progress-statistics"},
    {Command::Settings, "preferences-system", "settings"},
    {Command::HelpContents, "help-contents", "help-contents"},
    {Command::Exit, "application-exit", "exit"},
    {Command::ExampleHypertext, nullptr, "example-hypertext"},
    {Command::ExampleManual, nullptr, "example-manual"},
    {Command::ExampleTyping, nullptr, "example-typing"},
    {Command::TurnCard, nullptr, "turn-card"},
    {Command::Known, nullptr, "known"},
    {Command::NotKnown, nullptr, "not-known"},
    {Command::Back, "go-previous", "back"},
    {Command::Forward, "go-next", "forward"},
    {Command::Home, "go-home", "home"},
    {Command::Overview, nullptr, "overview"},
    {Command::InputLine, nullptr, "input-line"},
    {Command::SelectionBar, nullptr, "selection-bar"},
    {Command::UndoJudgement, "edit-undo", "undo-judgement"},
    {Command::SwapSides, nullptr, "swap-sides"},
    {Command::TimeLock, nullptr, "time-lock"},
    {Command::CardStatistics, nullptr, "card-statistics"},
    {Command::Play, "media-playback-start", "play"},
    {Command::Pause, "media-playback-pause", "pause"},
    {Command::Stop, "media-playback-stop", "stop"},
    {Command::ToEnd, "media-skip-forward", "to-end"},
    {Command::ToStart, "media-skip-backward", "to-start"},
    {Command::StepForward, "media-seek-forward", "step-forward"},
    {Command::StepBack, "media-seek-backward", "step-back"},
    {Command::CardFirst, nullptr, "card-first"},
    {Command::CardLast, nullptr, "card-last"},
    {Command::NewCard, nullptr, "new-card"},
    {Command::CopyCard, nullptr, "copy-card"},
    {Command::CutCard, nullptr, "cut-card"},
    {Command::PasteCard, nullptr, "paste-card"},
    {Command::DeleteCard, nullptr, "delete-card"},
    {Command::StoreCard, nullptr, "store-card"},
    {Command::DeleteCardStatistics, nullptr, "delete-card-statistics"},
    {Command::SearchCard, nullptr, "search-card"},
    {Command::OverviewTable, nullptr, "overview-table"},
    {Command::SpecialCharacter, nullptr, "character-table"},
    {Command::ClearSide, nullptr, "clear-side"},
    {Command::CutText, nullptr, "cut-text"},
    {Command::CopyText, nullptr, "copy-text"},
    {Command::PasteText, nullptr, "paste-text"},
    {Command::UndoText, nullptr, "undo-text"},
    {Command::RevertSide, nullptr, "revert-side"},
    {Command::GoToMark, nullptr, "go-to-mark"},
    {Command::CloseWindow, nullptr, "close-window"},
}};

// Catches swapped rows and also a missing one: the array's unfilled last element would hold
// command 0, which does not match its index.
constexpr bool InCommandOrder() {
  for (int i = 0; i < kCommandCount; ++i) {
    if (static_cast<int>(kPictures[i].command) != i) return false;
  }
  return true;
}
static_assert(InCommandOrder(), "one picture per command, in the order of the enumeration");

// The colour the bundled pictures draw their lines in; their accent colours stay as they are.
constexpr char kInk[] = "#34404c";
constexpr char kLightInk[] = "#ffffff";

// A bundled picture drawn afresh from its vector form at every size and screen scale.
class BundledIconEngine : public QIconEngine {
 public:
  explicit BundledIconEngine(QByteArray svg) : svg_(std::move(svg)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Renders in device pixels and then marks the ratio: a 16 by 16 rectangle at scale 2 gets a 32
    // by 32 picture, drawn into the same 16 by 16 area without blurring.
    const qreal scale = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(rect.size() * scale, mode, state);
    picture.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, picture);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, which would show wherever the picture draws nothing.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg_);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before Fade replaces it and before it is converted.
    // Modes other than disabled get the plain picture.
    painter.end();
    if (mode == QIcon::Disabled) Fade(image);
    return QPixmap::fromImage(image);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
    return pixmap(size, mode, state);
  }

  QIconEngine* clone() const override { return new BundledIconEngine(svg_); }
  // Parses the picture anew, so that a file that opens but is no valid SVG counts as an empty
  // icon.
  bool isNull() override { return !QSvgRenderer(svg_).isValid(); }

 private:
  // A disabled command must look disabled at a glance: grey and faded, whatever its colours.
  static void Fade(QImage& image) {
    // Without premultiplied alpha, grey and opacity can be set independently of each other.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // Squeezes brightness into 140 to 225: the dark ink has a grey value of 61 and becomes
        // 160, white becomes 225. Opacity is halved, so 255 becomes 127 and transparent pixels
        // stay transparent.
        const int grey = 140 + qGray(line[x]) / 3;
        line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
      }
    }
  }

  QByteArray svg_;
};

QIcon Bundled(const char* name, const char* ink) {
  QFile file(QString(":/icons/%1.svg").arg(name));
  // A missing picture yields an empty icon rather than an error.
  if (!file.open(QIODevice::ReadOnly)) return QIcon();
  // The replacement compares bytes, so a picture has to spell its line colour exactly as kInk
  // does, in lower case. The icon takes ownership of the engine.
  return QIcon(new BundledIconEngine(file.readAll().replace(kInk, ink)));
}

}  // namespace

QIcon CommandIcon(Command command) {
  const CommandPicture& picture = kPictures[static_cast<int>(command)];
  // Dark lines would vanish on a dark desktop.
  const bool darkDesktop = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
  // The ink is chosen when the icon is made, so an icon already handed out keeps its lines if the
  // desktop's colours change later.
  const QIcon bundled = Bundled(picture.bundled, darkDesktop ? kLightInk : kInk);
  if (picture.themeName == nullptr) return bundled;
  return QIcon::fromTheme(picture.themeName, bundled);
}

QIcon CommandIconOnDark(Command command) {
  return Bundled(kPictures[static_cast<int>(command)].bundled, kLightInk);
}

// Stands outside the command table and keeps the dark ink on any desktop.
QIcon ApplicationIcon() { return Bundled("karteo", kInk); }

}  // namespace karteo
