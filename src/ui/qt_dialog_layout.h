// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QFormLayout;
class QWidget;

namespace karteo {

// The spacing every dialog shares, so that they all look alike on any desktop. The margins
// around a dialog's content are the style's own (the outermost layout of a window takes them
// from the style's layout margins), and so are the gaps, which only grow where they are too
// small to read.

// The least gap between a label and its field: below it a label reads as part of the field.
constexpr int kLeastLabelGap = 12;

// A form of labels beside their fields, aligned as the style aligns them, each label at least
// kLeastLabelGap apart from its field.
QFormLayout* MakeForm(const QWidget& window);

// Gives the visible buttons of one row the width of the widest, so that the row reads as one.
void GiveEqualWidths(const QList<QAbstractButton*>& buttons);

// The standard button row of a dialog: the buttons keep their names, captions and
// connections; the box orders them by their roles as the desktop does and gives them equal
// widths.
QDialogButtonBox* MakeButtonBox(
    QWidget* parent,
    std::initializer_list<std::pair<QAbstractButton*, QDialogButtonBox::ButtonRole>> buttons);

}  // namespace karteo
