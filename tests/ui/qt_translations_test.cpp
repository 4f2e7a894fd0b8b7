// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace karteo {
namespace {

// Qt's German texts for one test; the other window tests keep Qt's own language.
class QtTranslationsTest : public ::testing::Test {
 protected:
  // The translator is still null if the test stopped before installing it. Otherwise it is taken
  // out of the application before it is deleted, and the next test gets English names again.
  ~QtTranslationsTest() override {
    if (translator != nullptr) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  QTranslator* translator = nullptr;
};

QString KeyName(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

TEST_F(QtTranslationsTest, KeyNamesAndStandardButtonsSpeakGerman) {
  // Without English names at the start, the German ones below would prove nothing about the
  // installation.
  ASSERT_EQ(KeyName(Qt::Key_Delete), "Del");
  translator = InstallQtGermanTranslations(*QCoreApplication::instance());
  ASSERT_NE(translator, nullptr);
  EXPECT_EQ(KeyName(Qt::Key_Delete), "Entf");
  EXPECT_EQ(KeyName(Qt::Key_Backspace), "Rücktaste");
  EXPECT_EQ(KeyName(Qt::Key_Home), "Pos1");
  EXPECT_EQ(KeyName(Qt::Key_End), "Ende");
  EXPECT_EQ(KeyName(Qt::CTRL | Qt::Key_S), "Strg+S");

  // The box is made after the translator is installed, because its standard buttons get their
  // texts when they are created.
  QMessageBox question(QMessageBox::Question, "Frage", "Speichern?",
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(question.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(question.button(QMessageBox::No)->text(), "&Nein");
  EXPECT_EQ(question.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

}  // namespace
}  // namespace karteo
