// SPDX-License-Identifier: GPL-3.0-or-later
// F1 in every window and dialog shows that window's help topic, as its help button does.
#include <filesystem>

#include "analysis/dldata.h"
#include "analysis/dlvert2.h"
#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "answer/wnwahl.h"
#include "app/dlneu.h"
#include "app/dlok.h"
#include "app/dloption.h"
#include "app/dlquick.h"
#include "app/dlyesno.h"
#include "browse/wnsuch.h"
#include "browse/wntab.h"
#include "editor/wned.h"
#include "editor/wnlink.h"
#include "editor/wnsign.h"
#include "exchange/dlexp.h"
#include "exchange/dlimp.h"
#include "exchange/dlnumm.h"
#include "exchange/dltrans.h"
#include "learning/dlparam.h"
#include "learning/wnlern.h"
#include "shell_fixture.h"
#include "ui/help_topics.h"

namespace karteo::testing {
namespace {

// The program asks for help through a port. These tests point it at a member that notes the
// requested topic numbers, so a key press can be checked by what it asked for.
class HelpKeyTest : public ShellTest {
 protected:
  HelpKeyTest() {
    CreateWindows();
    // Must follow CreateWindows, which sets this port to the program's own help window and would
    // overwrite the recorder.
    program.ports.help = &help;
    ShowMain();
  }
  // The topics F1 shows in the window.
  std::vector<int> TopicsOfF1(QWidget& window) {
    // Each call returns only the topics of its own key press, not those of the window before.
    help.topics.clear();
    window.show();
    QApplication::setActiveWindow(&window);
    // Delivers the pending show and focus events, so that the focus read next is that of this
    // window.
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the focused control, as from a keyboard, so F1 has to work from inside the
    // window too. With no focus, or focus in another window, the window itself gets the key.
    QTest::keyClick(focus != nullptr && focus->window() == &window ? focus : &window, Qt::Key_F1);
    window.hide();
    QApplication::processEvents();
    return help.topics;
  }
  RecordingHelp help;
};

TEST_F(HelpKeyTest, EveryWindowAndDialogShowsItsTopicOnF1) {
  const std::pair<QWidget*, int> windowsAndTopics[] = {
      {main, kHelpContents},
      {&windows->Editor(), kHelpEditor},
      {&windows->Editor().LinkDialog(), kHelpLinkDialog},
      {&windows->Editor().CharacterTable(), kHelpCharacterTable},
      {&windows->Overview(), kHelpOverviewTable},
      {&windows->Search(), kHelpCardSearch},
      {&windows->Options(), kHelpGeneralOptions},
      {&windows->Comparison(), kHelpComparisonInput},
      {&windows->Choice(), kHelpMultipleChoice},
      {&windows->Typing(), kHelpTypingTraining},
      {&windows->LearningSettings(), 20006},
      {&windows->CardStatistics(), 20050},
      {&windows->ProgressChart(), 20045},
      {&windows->Export(), kHelpExport},
      {&windows->Import(), kHelpImport},
      {&windows->Transfer(), kHelpTransfer},
      {&windows->Renumbering(), kHelpRenumbering},
      {&windows->NewCardFile(), kHelpNewCardFile},
      {&windows->QuickSelection(), kHelpQuickSelection},
      {&windows->MessageWindow(), kHelpMessageWindow},
      {&windows->QuestionWindow(), kHelpQuestionWindow},
  };
  for (const auto& [window, topic] : windowsAndTopics) {
    // The whole list is compared: no topic, a wrong one or the same topic asked for twice all
    // fail.
    EXPECT_EQ(TopicsOfF1(*window), std::vector<int>{topic}) << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace karteo::testing
