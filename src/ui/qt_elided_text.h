// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QResizeEvent;
class QShowEvent;
class QWidget;

namespace karteo {

// The text shortened in the middle to the widget's width less the padding it draws beside
// its text. A hidden widget has no width of its own yet: it gets the whole text, to be
// shortened when it is shown and sized.
QString ShortenedToFit(const QWidget& widget, const QString& text, int padding);

// A widget for texts that may be longer than it is wide, such as file paths: shortened in
// the middle to its width (again whenever it is shown or resized), and whole in its hint.
template <typename Widget>
class ShortensInTheMiddle : public Widget {
 public:
  using Widget::Widget;

  void ShowText(const QString& text) {
    text_ = text;
    this->setToolTip(text);
    ShowShortened();
  }
  const QString& FullText() const { return text_; }

 protected:
  // How the widget shows the shortened text.
  virtual void Present(const QString& shortened) = 0;
  // The room the widget keeps beside its text.
  virtual int Padding() const = 0;

  void resizeEvent(QResizeEvent* event) override {
    Widget::resizeEvent(event);
    if (!text_.isEmpty()) ShowShortened();
  }
  void showEvent(QShowEvent* event) override {
    Widget::showEvent(event);
    if (!text_.isEmpty()) ShowShortened();
  }

 private:
  void ShowShortened() { Present(ShortenedToFit(*this, text_, Padding())); }

  QString text_;
};

}  // namespace karteo
