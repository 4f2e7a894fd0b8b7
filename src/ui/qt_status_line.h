#pragma once

#include <QStatusBar>
#include <QString>

namespace karteo {

// A status line for texts that may be longer than the line, such as file paths: shortened
// in the middle to the line's width (again whenever the line is resized), and whole in its
// hint.
class ElidingStatusBar : public QStatusBar {
 public:
  explicit ElidingStatusBar(QWidget* parent = nullptr);

  void ShowText(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowShortened();

  QString text_;
};

}  // namespace karteo
