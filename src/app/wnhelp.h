#pragma once

#include <QWidget>
#include <string>

class QTextBrowser;
class QToolButton;

namespace karteo {

class App;

// The help window: a browser over the help topics with contents, back and forward.
class TF_wnhelp : public QWidget {
  Q_OBJECT

 public:
  explicit TF_wnhelp(App& app, QWidget* parent = nullptr);

  // Shows the page of a topic number (0: the contents) and brings the window to the front.
  void ShowTopic(int topic);

  QTextBrowser* TextBrowserHelp;
  QToolButton* BtContents;
  QToolButton* BtBack;
  QToolButton* BtForward;

 private:
  App& app_;
};

}  // namespace karteo
