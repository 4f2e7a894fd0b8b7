#include "exchange/qt_exchange_controls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/qt_separator_pair.h"

namespace karteo {

QPushButton* MakeExchangeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QHBoxLayout* SeparatorRow(const SeparatorPair& pair) {
  auto* row = new QHBoxLayout;
  row->addWidget(pair.character);
  row->addWidget(pair.decimal);
  return row;
}

}  // namespace karteo
