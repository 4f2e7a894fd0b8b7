// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks that a window's visible controls can be read: every text fits its control at the
// size the control has now, and every button that shows only a picture has a name for screen
// readers. Header only: the window tests alone include it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "support/accessibility_tree.h"

namespace karteo::testing {

// The widest line of a text as the control's font draws it.
inline int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

// The width a button needs to show its caption (and its picture beside it) inside its frame.
inline int NeededButtonWidth(const QAbstractButton* button) {
  const QFontMetrics metrics = button->fontMetrics();
  const int text = WidestLine(metrics, ShownCaption(button->text()));
  const QStyle* style = button->style();
  if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
    if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
      return std::max(text, tool->iconSize().width()) +
             2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    }
    return tool->sizeHint().width();
  }
  if (qobject_cast<const QCheckBox*>(button) != nullptr ||
      qobject_cast<const QRadioButton*>(button) != nullptr) {
    return button->sizeHint().width();
  }
  const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  return text + icon + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// Whether the control shows its text whole at its present size.
inline bool TextFits(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return true;
    if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    const int margins = 2 * label->margin() + std::max(label->indent(), 0);
    int needed = WidestLine(label->fontMetrics(), label->text());
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      document.setHtml(label->text());
      needed = static_cast<int>(document.idealWidth());
    }
    return needed + margins <= label->contentsRect().width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    const auto* tool = qobject_cast<const QToolButton*>(button);
    if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
      return true;
    }
    return NeededButtonWidth(button) <= button->width();
  }
  if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
    // Read-only fields display a text; an edit the user types into may scroll.
    if (!field->isReadOnly() || field->text().isEmpty()) return true;
    const QMargins inner = field->textMargins();
    const int frame =
        field->hasFrame() ? 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // QLineEdit keeps 2 pixels on either side of its text.
    return field->fontMetrics().horizontalAdvance(field->text()) + inner.left() + inner.right() +
               frame + 4 <=
           field->width();
  }
  if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
    if (!text->isReadOnly()) return true;
    const QSize document = text->document()->size().toSize();
    return document.height() <= text->viewport()->height() &&
           document.width() <= text->viewport()->width() + 1;
  }
  if (const auto* status = qobject_cast<const QStatusBar*>(control)) {
    const QString message = status->currentMessage();
    return message.isEmpty() ||
           status->fontMetrics().horizontalAdvance(message) + 8 <= status->width();
  }
  return true;
}

// The objectNames (with their texts) of the visible controls in `window` whose text is cut.
inline std::vector<std::string> CutTexts(const QWidget* window) {
  std::vector<std::string> cut;
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->window() != window) continue;
    if (!TextFits(control)) {
      QString text;
      if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
      }
      if (const auto* field = qobject_cast<const QLineEdit*>(control)) text = field->text();
      if (const auto* edit = qobject_cast<const QTextEdit*>(control)) text = edit->toPlainText();
      if (const auto* status = qobject_cast<const QStatusBar*>(control)) {
        text = status->currentMessage();
      }
      cut.push_back(std::string(control->metaObject()->className()) + " " +
                    control->objectName().toStdString() + " \"" + text.toStdString() + "\" (" +
                    std::to_string(control->width()) + " px)");
    }
  }
  return cut;
}

// The objectNames of the buttons that `window` shows (also those of a window not yet on
// screen) that have neither a visible caption nor an accessible name. The toolkit's own
// helper buttons ("qt_..." names, such as the menu bar's overflow button) are the toolkit's
// to name.
inline std::vector<std::string> UnnamedButtons(const QWidget* window) {
  std::vector<std::string> unnamed;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->window() != window || !button->isVisibleTo(window) ||
        button->objectName().startsWith("qt_")) {
      continue;
    }
    const auto* tool = qobject_cast<const QToolButton*>(button);
    const bool captionShown =
        !button->text().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
    if (!captionShown && AccessibleName(const_cast<QAbstractButton*>(button)).isEmpty()) {
      unnamed.push_back(button->objectName().toStdString());
    }
  }
  return unnamed;
}

// The objectNames (with their pixel sizes) of the visible controls of `window` whose text is
// drawn smaller than the menus'. Card text views are left out: their fonts are the card
// file's.
inline std::vector<std::string> TextsSmallerThanMenus(const QWidget* window) {
  const int menu = QFontInfo(QApplication::font("QMenuBar")).pixelSize();
  std::vector<std::string> small;
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->window() != window) continue;
    const bool showsText = qobject_cast<const QAbstractButton*>(control) != nullptr ||
                           qobject_cast<const QLineEdit*>(control) != nullptr ||
                           qobject_cast<const QLabel*>(control) != nullptr ||
                           qobject_cast<const QTabBar*>(control) != nullptr ||
                           qobject_cast<const QStatusBar*>(control) != nullptr;
    const int size = QFontInfo(control->font()).pixelSize();
    if (showsText && size < menu) {
      small.push_back(control->objectName().toStdString() + " " + std::to_string(size) + " px < " +
                      std::to_string(menu) + " px");
    }
  }
  return small;
}

}  // namespace karteo::testing
