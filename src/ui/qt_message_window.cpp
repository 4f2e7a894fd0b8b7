// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_message_window.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "ui/qt_conversions.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_screen.h"

namespace karteo {

namespace {

// Provides the pieces from which message windows with a yellow text are put together.
// MakeMessageOutput and SetMessageText fill and centre the text, and LayOutMessageWindow places it
// above the buttons. FitMessageWindow depends on both steps: it activates the window's layout and
// then measures the text now in the output.
constexpr int kOutputPixelSize = 19;

}  // namespace

QTextEdit* MakeYellowText(QWidget* parent, const QString& objectName) {
  auto* text = new QTextEdit(parent);
  text->setObjectName(objectName);
  text->setReadOnly(true);
  text->setFocusPolicy(Qt::NoFocus);
  QPalette palette = text->palette();
  palette.setColor(QPalette::Base, Qt::yellow);
  palette.setColor(QPalette::Text, Qt::black);
  text->setPalette(palette);
  return text;
}

QToolButton* MakeHelpButton(QWidget* parent, std::function<void()> showHelp) {
  auto* help = new QToolButton(parent);
  help->setObjectName("SpeedButtonHelp");
  help->setText("?");
  help->setAutoRaise(true);
  SetHint(help, "Hilfe");
  // The click connection below moves showHelp away, so the key has to be set up first; in the
  // other order it would get a moved-from function.
  AddHelpKey(*parent->window(), showHelp);
  QObject::connect(help, &QToolButton::clicked, parent, std::move(showHelp));
  return help;
}

void LayOutMessageWindow(
    QDialog* window, QWidget* text,
    std::initializer_list<std::pair<QAbstractButton*, QDialogButtonBox::ButtonRole>> buttons,
    QToolButton* help) {
  QDialogButtonBox* box = MakeButtonBox(window, buttons);
  box->setCenterButtons(true);
  auto* row = new QHBoxLayout;
  row->addWidget(box, 1);
  row->addWidget(help);
  // Given the window as parent, the layout becomes the window's own, which FitMessageWindow later
  // activates.
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text, 1);
  layout->addLayout(row);
}

QTextEdit* MakeMessageOutput(QWidget* parent, const QString& initialText) {
  QTextEdit* output = MakeYellowText(parent, "Output");
  output->setFrameShape(QFrame::NoFrame);
  output->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A long path has no blank to break at; it is broken anywhere rather than cut off.
  output->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QFont font = output->font();
  font.setPixelSize(kOutputPixelSize);
  output->setFont(font);
  output->setPlainText(initialText);
  output->selectAll();
  output->setAlignment(Qt::AlignHCenter);
  // Also drops the selection made for the centring, which would otherwise stay highlighted.
  output->moveCursor(QTextCursor::Start);
  return output;
}

void SetMessageText(QTextEdit* output, std::string_view text) {
  output->setPlainText(FromUtf8(text));
  // Centring applies per paragraph, so it has to be set on every line of the new text.
  output->selectAll();
  output->setAlignment(Qt::AlignHCenter);
  output->moveCursor(QTextCursor::Start);
}

void FitMessageWindow(QDialog* window, QTextEdit* output, int height) {
  window->resize(window->width(), height);
  // Applies the new size to the children now; without it the output could still report its old
  // width and height below.
  window->layout()->activate();
  const int frame = 2 * output->frameWidth();
  // Measures on a copy, so that the text width set here does not disturb the document on display.
  std::unique_ptr<QTextDocument> measure(output->document()->clone());
  measure->setDefaultTextOption(output->document()->defaultTextOption());
  measure->setDefaultFont(output->font());
  measure->setTextWidth(output->width() - frame);
  // Rounded up so that no part of a line is lost: a text 210.3 high in an output with 180 inside
  // its frame lacks 31, and a height of 240 becomes 271 if the screen allows.
  const int missing =
      static_cast<int>(std::ceil(measure->size().height())) - (output->height() - frame);
  if (missing > 0) {
    window->resize(window->width(),
                   std::min(height + missing, AvailableScreenArea(*window).Height()));
  }
}

}  // namespace karteo
