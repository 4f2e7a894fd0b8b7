// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_page_colours.h"

#include <QPalette>
#include <QWidget>

#include "ui/qt_conversions.h"

namespace karteo {

// Changes a copy of the widget's palette, leaving its other roles alone, and sets the page colour
// as both Base and Window background.
void SetPageColours(QWidget* widget, Colour page, Colour text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, ToQColor(page));
  palette.setColor(QPalette::Window, ToQColor(page));
  palette.setColor(QPalette::Text, ToQColor(text));
  widget->setPalette(palette);
}

}  // namespace karteo
