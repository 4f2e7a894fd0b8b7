// SPDX-License-Identifier: GPL-3.0-or-later
// The program as assistive tools see it on a real X server: every window the learner meets
// reports a window role and a name, names every control as it is shown, disables for them
// what is disabled on screen, and reads the example's hypertext home card out with its links.
#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "analysis/dldata.h"
#include "analysis/dlvert2.h"
#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "answer/wnwahl.h"
#include "app/dloption.h"
#include "app/wnhelp.h"
#include "app/wnplay.h"
#include "browse/wnsuch.h"
#include "browse/wntab.h"
#include "dialog_gallery.h"
#include "editor/wnautobild.h"
#include "editor/wnautolink.h"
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
#include "support/accessibility_tree.h"

namespace karteo::testing {
namespace {

using Names = std::vector<std::string>;

// The examples in the source tree serve only as a template: the fixture copies them, so that a
// test changes its own copy.
const std::filesystem::path kExamples = std::filesystem::path(KARTEO_SOURCE_DIR) / "examples";

// A failed ASSERT in here leaves only this helper, and the calling test goes on with its checks.
// The short wait after exposure lets events still pending be handled before the tree is read.
void ShowAndWait(QWidget& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
  QTest::qWait(30);
}

class AccessibilityTreeTest : public ShellTest {
 protected:
  // The example is copied into the test's home directory before the windows are created, so it is
  // in place for whatever they do at start.
  AccessibilityTreeTest() {
    std::filesystem::copy(kExamples / "beispiel", home.path() / "beispiel",
                          std::filesystem::copy_options::recursive);
    CreateWindows();
    ShowMain();
  }

  // As in any helper, a failed ASSERT does not stop the calling test.
  void OpenExample() {
    main->OpenCardFileDirectly((home.path() / "beispiel" / "beispiel.tbo").string());
    ASSERT_FALSE(program.state.cardFile.cardTablePath.empty());
  }

  // The menu item interface of the main window's command with that caption (mnemonic left
  // out), found as a screen reader finds it: by walking the menus.
  QAccessibleInterface* MenuItem(const QString& caption) {
    for (QAccessibleInterface* item :
         WithRole(QAccessible::queryAccessibleInterface(main), QAccessible::MenuItem)) {
      if (item->text(QAccessible::Name) == caption) return item;
    }
    return nullptr;
  }
};

TEST_F(AccessibilityTreeTest, TheMainWindowWithoutACardFileOffersOnlyWhatItCanDo) {
  EXPECT_EQ(AccessibilityFaults(main), Names{});
  // "Editor" sits in the disabled menu "Karten": assistive tools see it disabled, and their
  // press does nothing.
  QAccessibleInterface* editor = MenuItem("Editor");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->state().disabled);
  // An item may offer no action interface at all, which is fine here. If it has one, each action
  // it names is tried.
  if (QAccessibleActionInterface* actions = editor->actionInterface()) {
    for (const QString& action : actions->actionNames()) actions->doAction(action);
  }
  // An action may take effect only through a queued event, so the queue is emptied before the
  // editor is checked for staying hidden.
  QApplication::processEvents();
  EXPECT_FALSE(windows->Editor().isVisible());
  // No dialog may have answered the press either.
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(AccessibilityTreeTest, TheLearningWindowReadsTheHypertextHomeCardWithItsLinks) {
  OpenExample();
  main->LernAuswahlExecute();
  TF_wnlern& learning = windows->Learning();
  ASSERT_TRUE(learning.isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&learning));
  QTest::qWait(50);
  EXPECT_EQ(AccessibilityFaults(&learning), Names{});

  const auto pages =
      WithRole(QAccessible::queryAccessibleInterface(&learning), QAccessible::Document);
  ASSERT_EQ(pages.size(), 1u);
  QAccessibleTextInterface* text = pages[0]->textInterface();
  ASSERT_NE(text, nullptr);
  // The text is taken through the accessible interface over its full character count, so it is
  // what a screen reader would get and not the card's source.
  const QString read = text->text(0, text->characterCount());
  EXPECT_TRUE(read.contains("Willkommen bei Karteo!")) << read.toStdString();
  const auto links = WithRole(pages[0], QAccessible::Link);
  ASSERT_FALSE(links.empty());
  for (QAccessibleInterface* link : links) {
    const QString name = link->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty());
    // A link's name must occur in the text read out, or else contain a dot, which lets links named
    // like a file pass.
    EXPECT_TRUE(read.contains(name) || name.contains('.')) << name.toStdString();
    // The description tells where the link leads, and for this card each one starts with a card
    // number that has a leading zero.
    EXPECT_TRUE(link->text(QAccessible::Description).startsWith("Karte 0"))
        << link->text(QAccessible::Description).toStdString();
  }
  // The pointer is used in the next statement, so a missing interface has to end the test here.
  ASSERT_NE(links.front()->actionInterface(), nullptr);
  EXPECT_EQ(links.front()->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
}

TEST_F(AccessibilityTreeTest, EveryWindowOfAnOpenCardFileIsNamedAsShown) {
  OpenExample();
  // Learning is started first, so the windows below are examined while a session is running and a
  // card is presented.
  main->LernAuswahlExecute();
  // The windows are shown directly and not through their menu commands, so a window whose command
  // is disabled at the moment is examined as well. A new window of the program has to be added to
  // this list to be covered.
  QWidget* shown[] = {&windows->Editor(),
                      &windows->Editor().LinkDialog(),
                      &windows->Editor().CharacterTable(),
                      &windows->Overview(),
                      &windows->Search(),
                      &windows->Options(),
                      &windows->Comparison(),
                      &windows->Choice(),
                      &windows->Typing(),
                      &windows->LearningSettings(),
                      &windows->CardStatistics(),
                      &windows->ProgressChart(),
                      &windows->Export(),
                      &windows->Import(),
                      &windows->Transfer(),
                      &windows->Renumbering(),
                      &windows->OverviewMaps(),
                      &windows->PictureCards(),
                      &windows->MediaPlayer(),
                      &windows->Help()};
  for (QWidget* window : shown) {
    // Names the window in each failure of this pass, including those raised inside the helper.
    SCOPED_TRACE(window->objectName().toStdString());
    ShowAndWait(*window);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the faults themselves.
    EXPECT_EQ(AccessibilityFaults(window), Names{});
    // Hidden again so that just one of the listed windows is open at a time.
    window->hide();
  }
}

// Uses no shell fixture: the gallery supplies the dialogs itself, so neither the main window nor
// an open card file is needed.
TEST(AccessibilityDialogsTest, EveryDialogIsAWindowWithANameAndNamedControls) {
  DialogGallery gallery;
  for (QWidget* dialog : gallery.Dialogs()) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    ShowAndWait(*dialog);
    EXPECT_EQ(AccessibilityFaults(dialog), Names{});
    dialog->hide();
  }
}

}  // namespace
}  // namespace karteo::testing
