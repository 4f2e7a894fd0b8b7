// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/qt_separator_pair.h"

#include <QLineEdit>

#include "exchange/separator_codes.h"
#include "platform/qt_cp1252.h"

namespace karteo {

// Keeps a character edit and a decimal edit showing the same separator. Typing in one runs a slot
// that converts the text, writes it into the other and then emits `changed`. The character edit is
// the one that `Value` reads, so the decimal edit counts only through the character it produced.
SeparatorPair::SeparatorPair(QWidget* parent, const char* characterName, const char* decimalName,
                             const QString& label, char initial, const QString& initialCode)
    : QObject(parent) {
  character = new QLineEdit(FromCp1252(std::string(1, initial)), parent);
  character->setObjectName(characterName);
  character->setMaxLength(1);
  character->setAccessibleName(label);
  decimal = new QLineEdit(
      initialCode.isEmpty() ? QString::number(SignedCodeOf(initial)) : initialCode, parent);
  decimal->setObjectName(decimalName);
  decimal->setMaxLength(3);
  decimal->setAccessibleName(label + " (Code)");
  // `textEdited` fires for the user's typing but not for `setText`, so the slots can write into
  // each other's edit without calling each other in a loop.
  connect(character, &QLineEdit::textEdited, this, &SeparatorPair::CharacterEdited);
  connect(decimal, &QLineEdit::textEdited, this, &SeparatorPair::DecimalEdited);
}

std::optional<char> SeparatorPair::Value(bool stripped) const {
  QString text = character->text();
  // Only spaces: a tab or a line feed is a separator like any other.
  if (stripped) {
    while (text.startsWith(' ')) text.remove(0, 1);
    while (text.endsWith(' ')) text.chop(1);
  }
  if (text.isEmpty()) return std::nullopt;
  return ToCp1252(text.left(1)).front();
}

void SeparatorPair::CharacterEdited() {
  // An emptied character edit gives an empty text and so clears the decimal edit as well.
  decimal->setText(QString::fromStdString(DecimalTextOf(ToCp1252(character->text()))));
  emit changed();
}

void SeparatorPair::DecimalEdited() {
  // Any number is taken to 8 bits, as the edit shows: 164 and -92 both give byte 164.
  bool number = false;
  const long code = decimal->text().toLong(&number);
  // While the text is no number, such as "" or a lone "-", the character stays as it was. 300
  // wraps to 44, a comma.
  if (number) character->setText(FromCp1252(std::string(1, ByteOfCode(code))));
  emit changed();
}

}  // namespace karteo
