// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>

class QLineEdit;
class QWidget;

namespace karteo {

// A separator shown twice: a one-character edit and a decimal edit of at most three
// characters beside it, each following the other. The character edit's first character is
// shown as its signed 8-bit code (164 as -92); a code typed into the decimal edit shows its
// character. Every change tells `changed` (the dialogs clear their status line then).
class SeparatorPair : public QObject {
  Q_OBJECT

 public:
  // The decimal edit first shows initialCode, or the initial byte's signed code without it.
  SeparatorPair(QWidget* parent, const char* characterName, const char* decimalName,
                const QString& label, char initial, const QString& initialCode = {});

  // The first character of the character edit as a Windows-1252 byte; with stripped, after
  // surrounding spaces are removed. Nothing when that leaves it empty.
  std::optional<char> Value(bool stripped = false) const;

  QLineEdit* character;
  QLineEdit* decimal;

 signals:
  void changed();

 private:
  void CharacterEdited();
  void DecimalEdited();
};

}  // namespace karteo
