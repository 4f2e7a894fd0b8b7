// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_dialog_layout.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace karteo {

// Builds the forms and button rows of dialogs from the style's own measures, raised where needed.
// The form comes without a parent, so the caller has to install it on a widget or in a layout.
QFormLayout* MakeForm(const QWidget& window) {
  auto* form = new QFormLayout;
  const int styleGap =
      window.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &window);
  // A style may answer -1 for this metric, and the maximum covers that as well.
  form->setHorizontalSpacing(std::max(styleGap, kLeastLabelGap));
  return form;
}

void GiveEqualWidths(const QList<QAbstractButton*>& buttons) {
  int widest = 0;
  for (const QAbstractButton* button : buttons) {
    // Asks for hidden rather than not visible: before the dialog is shown none of its buttons is
    // visible yet.
    if (button->isHidden()) continue;
    // An existing minimum counts, so widths never shrink: hints of 80 and 95 with a minimum of 110
    // give 110 to all.
    widest = std::max({widest, button->sizeHint().width(), button->minimumWidth()});
  }
  for (QAbstractButton* button : buttons) {
    if (!button->isHidden()) button->setMinimumWidth(widest);
  }
}

QDialogButtonBox* MakeButtonBox(
    QWidget* parent,
    std::initializer_list<std::pair<QAbstractButton*, QDialogButtonBox::ButtonRole>> buttons) {
  auto* box = new QDialogButtonBox(parent);
  box->setObjectName("ButtonBox");
  for (const auto& [button, role] : buttons) box->addButton(button, role);
  GiveEqualWidths(box->buttons());
  return box;
}

}  // namespace karteo
