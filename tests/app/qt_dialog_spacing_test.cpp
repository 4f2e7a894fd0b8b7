// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog keeps the style's margins around its content, its labels apart from their
// fields, and the buttons of a row alike in width.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QToolButton>
#include <string>

#include "dialog_gallery.h"
#include "ui/qt_dialog_layout.h"

namespace karteo::testing {
namespace {

// The window is passed along with each metric because a style may answer differently for different
// widgets.
QMargins StyleMargins(const QWidget& window) {
  const QStyle* style = window.style();
  return {style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &window),
          style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &window),
          style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &window),
          style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &window)};
}

// The widths of the buttons one row shows, in the row's order.
std::vector<int> ShownWidths(const QList<QAbstractButton*>& buttons) {
  std::vector<int> widths;
  for (const QAbstractButton* button : buttons) {
    // Hidden buttons take no place in the row, and their width says nothing about it. A button
    // counts as visible only while its window is shown, so callers show the dialog first.
    if (button->isVisible()) widths.push_back(button->width());
  }
  return widths;
}

class DialogSpacingTest : public ::testing::Test {
 protected:
  DialogGallery gallery;
};

TEST_F(DialogSpacingTest, EveryDialogHasTheStyleMarginsAroundItsContent) {
  for (QWidget* dialog : gallery.Dialogs()) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    dialog->show();
    // Lets the layout place the controls; before that their geometry is not the one a user sees.
    QApplication::processEvents();
    // Ends the test here, since the next lines use the layout.
    ASSERT_NE(dialog->layout(), nullptr);
    EXPECT_EQ(dialog->layout()->contentsMargins(), StyleMargins(*dialog));
    // The program's style keeps every window's content at least 12 px from its edges.
    for (int margin : {StyleMargins(*dialog).left(), StyleMargins(*dialog).top(),
                       StyleMargins(*dialog).right(), StyleMargins(*dialog).bottom()}) {
      EXPECT_GE(margin, 12);
    }
    // Nothing inside sits closer to the window's edge than the margins.
    const QRect content = dialog->rect().marginsRemoved(StyleMargins(*dialog));
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
      // findChildren also returns nested controls, whose geometry is relative to their own parent.
      // Only direct children share the dialog's coordinates and can be compared with content.
      if (!control->isVisible() || control->parentWidget() != dialog) continue;
      // A menu bar set on the layout runs along the window's edge, outside the margins.
      if (control == dialog->layout()->menuBar()) continue;
      EXPECT_TRUE(content.contains(control->geometry()))
          << control->objectName().toStdString() << " at " << control->x() << "," << control->y();
    }
    dialog->hide();
  }
}

TEST_F(DialogSpacingTest, LabelsStandApartFromTheirFields) {
  int forms = 0;
  for (QWidget* dialog : gallery.Dialogs()) {
    for (const QFormLayout* form : dialog->findChildren<QFormLayout*>()) {
      ++forms;
      EXPECT_GE(form->horizontalSpacing(), kLeastLabelGap) << dialog->objectName().toStdString();
    }
  }
  // The new card file dialog and the shortcut dialog.
  EXPECT_EQ(forms, 2);

  gallery.shortcuts.show();
  QApplication::processEvents();
  const auto* form = gallery.shortcuts.findChild<QFormLayout*>();
  const QWidget* field = gallery.shortcuts.findChild<QWidget*>("HotKeyDrehen");
  // labelForField takes a non-const pointer but only looks the field up, so the cast changes
  // nothing.
  const QWidget* label = form->labelForField(const_cast<QWidget*>(field));
  ASSERT_NE(label, nullptr);
  // right() is the last column inside the label, hence the -1: a label ending at column 109 and a
  // field starting at 120 leave 10 free pixels.
  EXPECT_GE(field->x() - label->geometry().right() - 1, kLeastLabelGap);
}

TEST_F(DialogSpacingTest, TheButtonsOfARowAreAlikeInWidth) {
  int rows = 0;
  for (QWidget* dialog : gallery.Dialogs()) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    dialog->show();
    QApplication::processEvents();
    for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
      ++rows;
      const std::vector<int> widths = ShownWidths(box->buttons());
      // Must come before front() below, which is undefined on an empty vector.
      ASSERT_FALSE(widths.empty());
      // Compares the row with its first width repeated, so a failure prints all the widths: 90,
      // 90, 84 against 90, 90, 90.
      EXPECT_EQ(widths, std::vector<int>(widths.size(), widths.front()));
    }
    dialog->hide();
  }
  // All but the progress window, the query window, the help window, the overview table and the
  // search window have a standard row.
  EXPECT_EQ(rows, 9);

  gallery.query.show();
  QApplication::processEvents();
  QList<QAbstractButton*> answers;
  // These three answers stand outside any standard button row, so the loop above does not reach
  // them and they are fetched by name.
  for (const char* name : {"BtWeissIch", "BtLerneIch", "BtHand"}) {
    answers.push_back(gallery.query.findChild<QToolButton*>(name));
  }
  const std::vector<int> widths = ShownWidths(answers);
  // Hidden buttons are left out of the widths, so three entries mean that all three answers are
  // shown.
  ASSERT_EQ(widths.size(), 3U);
  EXPECT_EQ(widths, std::vector<int>(3, widths.front()));
}

TEST_F(DialogSpacingTest, TheButtonsKeepTheirNamesAndCaptionsInTheRow) {
  const auto* box = gallery.quick.findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  std::vector<std::string> shown;
  for (const char* name : {"BitBtnOK", "BitBtnDelete", "BitBtnHelp", "BitBtnClose"}) {
    const auto* button = gallery.quick.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    // The cast is needed because the list holds non-const pointers; the button is only looked up.
    EXPECT_TRUE(box->buttons().contains(const_cast<QAbstractButton*>(button))) << name;
    shown.push_back(button->text().toStdString());
  }
  // The captions follow the order of the names listed above, not the order on screen. An ampersand
  // marks the shortcut letter and is part of the text.
  EXPECT_EQ(shown, (std::vector<std::string>{"Lernkartei Auswählen", "Eintrag löschen", "&Hilfe",
                                             "S&chließen"}));
  gallery.quick.show();
  QApplication::processEvents();
  // Checked after the window is shown, because before that every button would count as invisible.
  EXPECT_FALSE(gallery.quick.findChild<QAbstractButton*>("BitBtnUpdate")->isVisible());
}

TEST_F(DialogSpacingTest, TheAboutTextsWrapAtTheWindowsWidth) {
  for (const char* name : {"LabelText", "LabelMedia"}) {
    const auto* paragraph = gallery.about.findChild<QLabel*>(name);
    ASSERT_NE(paragraph, nullptr) << name;
    EXPECT_TRUE(paragraph->wordWrap()) << name;
    // A line break in the text would fix where lines end, whatever the width of the window.
    EXPECT_FALSE(paragraph->text().contains('\n')) << name;
  }
  // Narrower, the window shows the same paragraphs on more lines.
  gallery.about.show();
  QApplication::processEvents();
  const auto* paragraph = gallery.about.findChild<QLabel*>("LabelText");
  const int wide = paragraph->height();
  // Two thirds of the width force more lines, and the doubled height gives the label room to grow.
  gallery.about.resize(gallery.about.width() * 2 / 3, gallery.about.height() * 2);
  QApplication::processEvents();
  EXPECT_GT(paragraph->height(), wide);
}

}  // namespace
}  // namespace karteo::testing
