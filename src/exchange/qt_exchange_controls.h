#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace karteo {

class SeparatorPair;

// The controls the exchange dialogs share.

// A button that a dialog names and that Enter does not press unless it is the default.
QPushButton* MakeExchangeButton(QWidget* parent, const char* name, const QString& caption);
// The character edit and the decimal edit of a separator side by side, for one form row.
QHBoxLayout* SeparatorRow(const SeparatorPair& pair);

}  // namespace karteo
