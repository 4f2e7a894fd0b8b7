// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlquick.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/wnmain.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "storage/card_file_open.h"
#include "ui/help_topics.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Lists the card files used last in a grid with a handle column and a path column, and opens,
// deletes or moves them. The entries live in rows_, and the grid only displays them; each showing
// of the window loads them afresh from the program settings. Deleting and moving change rows_
// first, then refill the grid and write the settings. Opening goes through the main window after
// this dialog has closed. Keys and handle drags on the grid reach the same methods through the
// event filter.
constexpr int kHandleColumn = 0;
constexpr int kPathColumn = 1;
constexpr int kHandleWidth = 20;
constexpr int kPathWidth = 580;
constexpr int kRowHeight = 28;

}  // namespace

// The main window is also the Qt parent, so it owns this dialog. Both cells of each row are
// created here once, and FillGrid relies on that: it sets the text of existing items without a
// null check.
TF_dlquick::TF_dlquick(Program& program, TF_wnmain& main)
    : QDialog(&main), program_(program), main_(main) {
  setObjectName("F_dlquick");
  setWindowTitle("Schnellauswahl Lernkartei");
  setModal(true);

  StringGridQuick = new QTableWidget(QuickSelectionRows::kRows, 2, this);
  StringGridQuick->setObjectName("StringGridQuick");
  StringGridQuick->setAccessibleName("Zuletzt verwendete Karteien");
  StringGridQuick->horizontalHeader()->hide();
  StringGridQuick->verticalHeader()->hide();
  StringGridQuick->setColumnWidth(kHandleColumn, kHandleWidth);
  StringGridQuick->setColumnWidth(kPathColumn, kPathWidth);
  StringGridQuick->horizontalHeader()->setStretchLastSection(true);
  StringGridQuick->verticalHeader()->setDefaultSectionSize(kRowHeight);
  StringGridQuick->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGridQuick->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGridQuick->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the list for the buttons; the arrow keys move between its rows.
  StringGridQuick->setTabKeyNavigation(false);
  StringGridQuick->setToolTip("Mit der gelben Leiste können Einträge verschoben werden");
  for (int row = 0; row < QuickSelectionRows::kRows; ++row) {
    auto* handle = new QTableWidgetItem;
    handle->setBackground(Qt::yellow);
    // Enabled alone makes the handle neither selectable nor editable; a press on it is handled in
    // eventFilter.
    handle->setFlags(Qt::ItemIsEnabled);
    StringGridQuick->setItem(row, kHandleColumn, handle);
    StringGridQuick->setItem(row, kPathColumn, new QTableWidgetItem);
  }
  // A table receives mouse events at its viewport but key events at the table itself, so the
  // filter is needed on both.
  StringGridQuick->viewport()->installEventFilter(this);
  StringGridQuick->installEventFilter(this);

  BitBtnOK = new QPushButton("Lernkartei Auswählen", this);
  BitBtnOK->setObjectName("BitBtnOK");
  BitBtnOK->setDefault(true);
  BitBtnDelete = new QPushButton("Eintrag löschen", this);
  BitBtnDelete->setObjectName("BitBtnDelete");
  BitBtnHelp = new QPushButton("&Hilfe", this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  // Without auto-default this button does not become the default when it has the focus, so OK
  // keeps that role.
  BitBtnHelp->setAutoDefault(false);
  BitBtnClose = new QPushButton("S&chließen", this);
  BitBtnClose->setObjectName("BitBtnClose");
  BitBtnClose->setAutoDefault(false);
  // Connected to WriteBack below, so a click made by code stores the rows although the button
  // stays hidden.
  BitBtnUpdate = new QPushButton("Update", this);
  BitBtnUpdate->setObjectName("BitBtnUpdate");
  // Outside the button row, which would show it.
  BitBtnUpdate->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGridQuick, 1);
  layout->addWidget(MakeButtonBox(this, {{BitBtnOK, QDialogButtonBox::AcceptRole},
                                         {BitBtnDelete, QDialogButtonBox::ActionRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnClose, QDialogButtonBox::RejectRole}}));
  // With ten rows this is 20 + 580 + 30 = 630 wide and 10 * 28 + 70 = 350 high.
  resize(kHandleWidth + kPathWidth + 30, QuickSelectionRows::kRows * kRowHeight + 70);
  KeepWhollyOnScreen(*this);

  connect(BitBtnOK, &QPushButton::clicked, this, &TF_dlquick::SelectEntry);
  connect(BitBtnDelete, &QPushButton::clicked, this, &TF_dlquick::DeleteEntry);
  connect(BitBtnUpdate, &QPushButton::clicked, this, &TF_dlquick::WriteBack);
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtnHelp, &QPushButton::clicked, this,
          [this] { program_.ShowHelp(kHelpQuickSelection); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpQuickSelection); });
  // A double click on the handle column opens nothing, since that column is for dragging.
  connect(StringGridQuick, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    if (column == kPathColumn) SelectEntry();
  });
}

void TF_dlquick::showEvent(QShowEvent* event) {
  // Loading at each showing picks up history entries that changed while the window was hidden.
  rows_.Load(IniFile(program_.state.programSettingsPath));
  FillGrid();
  // Row 0 is chosen only when there is neither a selection nor a current row; otherwise the row of
  // the last showing stays selected.
  if (SelectedRow() < 0) StringGridQuick->selectRow(0);
  // With the focus on the grid, the arrow keys, Enter and Del work at once.
  StringGridQuick->setFocus();
  QDialog::showEvent(event);
}

void TF_dlquick::FillGrid() {
  for (int row = 0; row < QuickSelectionRows::kRows; ++row) {
    StringGridQuick->item(row, kPathColumn)->setText(QString::fromStdString(rows_.Row(row)));
  }
}

// Single selection leaves at most one selected row, so the first range is enough. The current row
// is the fallback; it is -1 when there is none.
int TF_dlquick::SelectedRow() const {
  const QList<QTableWidgetSelectionRange> ranges = StringGridQuick->selectedRanges();
  if (!ranges.isEmpty()) return ranges.first().topRow();
  return StringGridQuick->currentRow();
}

void TF_dlquick::SelectEntry() {
  if (!program_.TakeJudgementLock()) return;
  // Saving runs the main window's own save command. The repaint before it redraws this window at
  // once, because the save then keeps the handler busy.
  OfferToSaveFirst(program_.state.cardFile, *program_.services.dialogs, [this] {
    repaint();
    main_.FileSaveExecute();
  });
  const std::optional<std::string> cardTable = rows_.CardTableOf(SelectedRow());
  // Without a card table in the row the dialog stays open for another choice.
  if (!cardTable) return;
  // The path is held in a local copy by now. Closing first uncovers the main window, which is
  // repainted below before the load begins.
  accept();
  // Changes the learner chose not to save are dropped with the card file they belong to.
  main_.DropUnsavedChanges();
  main_.repaint();
  main_.OpenCardFileDirectly(*cardTable);
}

// Refilling changes only texts, so the selection stays at the same row number: after deleting row
// 3 the former row 4 stands there, and a second Del deletes that one.
void TF_dlquick::DeleteEntry() {
  const int row = SelectedRow();
  if (row < 0) return;
  rows_.DeleteRow(row);
  FillGrid();
  WriteBack();
}

// A move onto the same row, or one with a row of -1, changes nothing and writes nothing. After a
// real move the selection follows the entry to its new row.
void TF_dlquick::MoveEntry(int from, int to) {
  if (from < 0 || to < 0 || from == to) return;
  rows_.MoveRow(from, to);
  FillGrid();
  StringGridQuick->selectRow(to);
  WriteBack();
}

void TF_dlquick::WriteBack() {
  IniFile settings(program_.state.programSettingsPath);
  // Writes are put on hold before rows_ stores its entries; SaveSettings then receives the changed
  // settings as a whole.
  settings.HoldWrites();
  rows_.WriteBack(settings);
  program_.SaveSettings(settings);
}

bool TF_dlquick::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGridQuick && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      SelectEntry();
      // Swallowing the key keeps Enter from reaching the dialog, whose default button would run
      // SelectEntry a second time.
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      DeleteEntry();
      return true;
    }
  }
  if (watched == StringGridQuick->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QModelIndex index = StringGridQuick->indexAt(mouse->position().toPoint());
      // A press on the path column or below the rows gives -1 and goes on to the table's normal
      // handling.
      dragRow_ = index.isValid() && index.column() == kHandleColumn ? index.row() : -1;
      if (dragRow_ >= 0) {
        StringGridQuick->selectRow(dragRow_);
        StringGridQuick->viewport()->setCursor(Qt::SizeVerCursor);
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease && dragRow_ >= 0) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Only the height counts, so the drop may be over either column. In an unscrolled grid y =
      // 150 lies in row 5, as 150 / 28 is 5 and a rest. Below the last row the result is -1 and
      // the drag ends without a move.
      const int target = StringGridQuick->rowAt(mouse->position().toPoint().y());
      const int from = dragRow_;
      // The drag is over before MoveEntry runs, hence the copy in from.
      dragRow_ = -1;
      StringGridQuick->viewport()->unsetCursor();
      if (target >= 0) MoveEntry(from, target);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace karteo
