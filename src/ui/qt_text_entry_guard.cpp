// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_text_entry_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace karteo {

namespace {

// Filters the events of the whole application before their receivers see them. Key presses are
// checked on the text input itself, middle clicks on its viewport. Returning true from eventFilter
// swallows an event; the others go on to the base class.
bool IsTextInput(const QObject* object) {
  return qobject_cast<const QPlainTextEdit*>(object) != nullptr ||
         qobject_cast<const QTextEdit*>(object) != nullptr ||
         qobject_cast<const QLineEdit*>(object) != nullptr;
}

// The text edits take the mouse on their viewport, a child of the edit.
bool IsTextViewport(const QObject* object) {
  const auto* area =
      object != nullptr ? qobject_cast<const QAbstractScrollArea*>(object->parent()) : nullptr;
  // Other children of the edit, such as its scroll bars, fail the comparison with the viewport.
  return area != nullptr && IsTextInput(area) && area->viewport() == object;
}

bool NothingToPaste(QClipboard::Mode mode) {
  const QMimeData* data = QApplication::clipboard()->mimeData(mode);
  return data == nullptr || data->formats().isEmpty();
}

bool IsAltLetter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  // Keys without printable text, such as Alt with an arrow key, do not count and pass through.
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !key.text().isEmpty() && key.text().at(0).isPrint();
}

}  // namespace

TextEntryGuard::TextEntryGuard() { QCoreApplication::instance()->installEventFilter(this); }

TextEntryGuard::~TextEntryGuard() {
  // The application may already be gone when the guard is destroyed.
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

bool TextEntryGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsTextInput(watched)) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste) && NothingToPaste(QClipboard::Clipboard)) return true;
    if (IsAltLetter(*key)) return true;
  }
  // Qt's text edits paste the primary selection when the middle button is released, not when it is
  // pressed, so the release is what has to be stopped.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      QApplication::clipboard()->supportsSelection() && IsTextViewport(watched) &&
      NothingToPaste(QClipboard::Selection)) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace karteo
