// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/wntab.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "browse/overview_commands.h"
#include "browse/overview_paging.h"
#include "browse/overview_rows.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_named_control.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Shows a run of consecutive cards in a grid that holds only the lines fitting its height, while a
// separate scroll bar holds the record of the first line. That bar's value is the one source of
// the position: a change of it refills the grid through FillTable(), which also moves the card
// table the program shares with the editor and the search. The scroll range has to be set before a
// position, because positions are clamped to it. Show, activation and close events drive the rest:
// placing the window, following the other windows' card, and switching main window commands off
// and on.
constexpr char kPlacementLetter = 'U';
constexpr int kColumnWidths[] = {61, 47, 320, 1014};
constexpr int kStatusPanelWidth = 100;

}  // namespace

TF_wntab::TF_wntab(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), program_(program) {
  setObjectName("F_wntab");
  setWindowTitle(QString::fromUtf8("Karteikarten Übersicht"));
  BuildControls();
}

void TF_wntab::BuildControls() {
  // One line to begin with, matching the initial visibleCards_; ResizeLines() sets the real number
  // once the window has its size.
  StringGridTab = new QTableWidget(1, 4, this);
  StringGridTab->setObjectName("StringGridTab");
  StringGridTab->setAccessibleName(QString::fromUtf8("Karteikarten Übersicht"));
  StringGridTab->setHorizontalHeaderLabels(
      {"ID", "Thema", "Vorderseite", QString::fromUtf8("Rückseite")});
  StringGridTab->verticalHeader()->hide();
  // Neither the user nor the contents can change a line's height, so the number of lines worked
  // out from the grid's height stays right.
  StringGridTab->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGridTab->verticalHeader()->setDefaultSectionSize(kOverviewRowHeight);
  StringGridTab->horizontalHeader()->setFixedHeight(kOverviewRowHeight);
  StringGridTab->horizontalHeader()->setHighlightSections(false);
  // The side columns are wide: a centred caption would stand far out of view.
  StringGridTab->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int column = 0; column < 4; ++column) {
    StringGridTab->setColumnWidth(column, kColumnWidths[column]);
  }
  // The grid never holds more lines than it counts as visible, so ScrollBarTab does the vertical
  // scrolling. The horizontal bar always shows, so the height ResizeLines() allows for it is
  // always taken.
  StringGridTab->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGridTab->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGridTab->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGridTab->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGridTab->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridTab->setWordWrap(false);
  // Lets eventFilter() see key presses before the grid acts on them.
  StringGridTab->installEventFilter(this);

  ScrollBarTab = new QScrollBar(Qt::Vertical, this);
  ScrollBarTab->setObjectName("ScrollBarTab");
  ScrollBarTab->setAccessibleName(QString::fromUtf8("Karteikarten blättern"));
  // Minimum and maximum stay equal until SetScrollRange() reads the record count. Both are set
  // before valueChanged is connected, so building the controls does not touch the card table.
  ScrollBarTab->setMinimum(kOverviewFirstPosition);
  ScrollBarTab->setMaximum(kOverviewFirstPosition);

  BitBtnStart = MakeNamedControl<QPushButton>(this, "BitBtnStart", "Suchen");
  BitBtnEditor = MakeNamedControl<QPushButton>(this, "BitBtnEditor", "&Editor aufrufen");
  SetHint(BitBtnEditor, QString::fromUtf8("Markierten Satz im Editor anzeigen"));
  BitBtnFontV = MakeNamedControl<QPushButton>(this, "BitBtnFontV", "Schrift vorne");
  BitBtnFontH = MakeNamedControl<QPushButton>(this, "BitBtnFontH", "Schrift hinten");
  BitBtnHellp = MakeNamedControl<QPushButton>(this, "BitBtnHellp", "&Hilfe");
  BitBtnClose = MakeNamedControl<QPushButton>(this, "BitBtnClose", "Schl&ießen");
  BitBtnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  StatusBarTab = MakeStatusLine(this, "StatusBarTab", "Statuszeile");
  StatusPos = new QLabel(StatusBarTab);
  StatusPos->setObjectName("StatusPos");
  StatusCount = new QLabel(StatusBarTab);
  StatusCount->setObjectName("StatusCount");
  for (QLabel* panel : {StatusPos, StatusCount}) {
    panel->setFixedWidth(kStatusPanelWidth);
    StatusBarTab->addWidget(panel);
  }

  auto* table = new QHBoxLayout;
  table->setSpacing(0);
  table->addWidget(StringGridTab, 1);
  table->addWidget(ScrollBarTab);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {BitBtnStart, BitBtnEditor, BitBtnFontV, BitBtnFontH}) {
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  buttons->addWidget(BitBtnHellp);
  buttons->addWidget(BitBtnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(table, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBarTab);

  // Fills the grid on a change of the value by mouse, key or SetPosition(), unless the bar's
  // signals are blocked.
  connect(ScrollBarTab, &QScrollBar::valueChanged, this, [this] { FillTable(); });
  connect(StringGridTab, &QTableWidget::currentCellChanged, this,
          [this] { ShowSelectedPosition(); });
  connect(StringGridTab, &QTableWidget::cellDoubleClicked, this,
          [this] { OpenSelectedInEditor(); });
  connect(BitBtnEditor, &QPushButton::clicked, this, [this] { OpenSelectedInEditor(); });
  // The port is read at the click, not here, so the search window need not exist yet when this one
  // is built.
  connect(BitBtnStart, &QPushButton::clicked, this,
          [this] { ShowWindow(program_.ports.cardSearch); });
  connect(BitBtnFontV, &QPushButton::clicked, this, [this] { UseSideFont(true); });
  connect(BitBtnFontH, &QPushButton::clicked, this, [this] { UseSideFont(false); });
  connect(BitBtnHellp, &QPushButton::clicked, this,
          [this] { program_.ShowHelp(kHelpOverviewTable); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpOverviewTable); });
  connect(BitBtnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TF_wntab::Show() {
  show();
  raise();
  activateWindow();
}

int TF_wntab::Position() const { return ScrollBarTab->value(); }

int TF_wntab::SelectedRow() const { return std::max(0, StringGridTab->currentRow()) + 1; }

int TF_wntab::SelectedRecord() const { return OverviewRecordOf(Position(), SelectedRow()); }

void TF_wntab::ShowRecordAtTop(int record) {
  // The range comes first, since SetPosition() would otherwise clamp the record to an outdated
  // one.
  SetScrollRange();
  SetPosition(record);
  // Keeps the current column, so the grid does not scroll sideways to another one; -1, no current
  // cell, becomes column 0.
  StringGridTab->setCurrentCell(
      0, StringGridTab->currentColumn() < 0 ? 0 : StringGridTab->currentColumn());
  ShowSelectedPosition();
}

void TF_wntab::setVisible(bool visible) {
  // Only the change from hidden to visible places the window; a further Show() leaves an open
  // window where the user moved it.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceFrame(*this, ReadPlacement(settings, kPlacementLetter, {5, 88, 840, 457}), FitMainWindow);
  }
  QWidget::setVisible(visible);
}

void TF_wntab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show event comes from the window system, for instance when a minimised window is
  // restored. Running FormShow() then would put the selection back on the first line.
  if (!event->spontaneous()) FormShow();
}

void TF_wntab::closeEvent(QCloseEvent* event) {
  // Runs before the window is hidden, so its frame can still be stored as it stands.
  FormClose();
  QWidget::closeEvent(event);
}

void TF_wntab::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The first show sends its pending resize before the show event: filling then would move
  // the card table to the first card before the show reads the editor's or the search's card.
  if (isVisible()) ResizeLines();
}

void TF_wntab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // This event comes both when the window gains and when it loses activation; isActiveWindow()
  // tells the two apart.
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    FormActivate();
  } else {
    FormDeactivate();
  }
}

void TF_wntab::FormShow() {
  UseSideFont(true);
  // Does not fill the grid, so RecordNo() below still gives the card of the editor or the search.
  SetScrollRange();
  TTbo2& cards = program_.state.cardFile.cards;
  if (IsVisible(program_.ports.editor) || IsVisible(program_.ports.cardSearch)) {
    SetPosition(cards.RecordNo());
  } else {
    SetPosition(kOverviewFirstPosition);
    cards.GoTo(kOverviewFirstPosition);
  }
  // Counts the lines for the present height and fills again, as SetPosition() above worked with
  // the former line count.
  ResizeLines();
  StringGridTab->setCurrentCell(0, 0);
  ShowSelectedPosition();
  BitBtnEditor->setEnabled(program_.ports.editor != nullptr);
  BitBtnStart->setEnabled(program_.ports.cardSearch != nullptr);
  // FormClose() switches commands on again.
  for (const std::string_view name : kMainCommandsWhileOverviewOpen) {
    program_.SetMainCommandEnabled(name, false);
  }
}

void TF_wntab::FormActivate() {
  SetScrollRange();
  // The editor and the search move the card table; the table follows them. Otherwise the
  // learner's place stays, rather than jumping back to the first card on every activation.
  if (IsVisible(program_.ports.editor) || IsVisible(program_.ports.cardSearch)) {
    SetPosition(program_.state.cardFile.cards.RecordNo());
  }
  ShowSelectedPosition();
  if (program_.ports.cardSearch != nullptr) program_.ports.cardSearch->ForgetLastFound();
}

void TF_wntab::FormDeactivate() {
  // Keys go on to the learning window while learning runs, not to whatever window is under.
  if (IsVisible(program_.ports.learning)) program_.ports.learning->Show();
}

void TF_wntab::FormClose() {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
  program_.SaveSettings(settings);
  CloseIfVisible(program_.ports.cardSearch);
  // Which commands come back depends on whether the learning window and the editor are still open.
  for (const std::string_view name : MainCommandsAfterOverview(IsVisible(program_.ports.learning),
                                                               IsVisible(program_.ports.editor))) {
    program_.SetMainCommandEnabled(name, true);
  }
}

void TF_wntab::SetScrollRange() {
  // A narrower range can change the bar's value, and the signal would run FillTable() and move the
  // card table before the callers read its record number. The grid therefore keeps its old
  // contents until the next filling.
  const QSignalBlocker quiet(ScrollBarTab);
  ScrollBarTab->setRange(kOverviewFirstPosition,
                         OverviewLastPosition(program_.state.cardFile.cards.RecordCount()));
}

void TF_wntab::SetPosition(int record) {
  // With a range of 1 to 50, record 80 becomes 50 and record 0 becomes 1.
  const int position = std::clamp(record, ScrollBarTab->minimum(), ScrollBarTab->maximum());
  // setValue() emits nothing for an unchanged value, yet the cards or the range may have changed,
  // so the grid is filled directly.
  if (position == ScrollBarTab->value()) {
    FillTable();
  } else {
    ScrollBarTab->setValue(position);  // fills through valueChanged
  }
}

void TF_wntab::FillTable() {
  TTbo2& cards = program_.state.cardFile.cards;
  const int position = ScrollBarTab->value();
  cards.GoTo(position);
  const std::vector<OverviewRow> rows = OverviewRows(cards, position, visibleCards_);
  // Silences only the grid's own signals; its model still tells the view of new texts, so they are
  // drawn.
  const QSignalBlocker quiet(StringGridTab);
  for (int line = 0; line < visibleCards_; ++line) {
    const OverviewRow* row = line < static_cast<int>(rows.size()) ? &rows[line] : nullptr;
    const std::string* texts[] = {row ? &row->id : nullptr, row ? &row->topic : nullptr,
                                  row ? &row->front : nullptr, row ? &row->back : nullptr};
    for (int column = 0; column < 4; ++column) {
      QTableWidgetItem* item = StringGridTab->item(line, column);
      // Each cell's item is made once and reused. The grid owns it after setItem() and deletes it
      // when its line is removed.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        StringGridTab->setItem(line, column, item);
      }
      item->setText(texts[column] ? FromCp1252(*texts[column]) : QString());
    }
  }
  StatusCount->setText(QString::fromStdString(OverviewCountText(cards.RecordCount())));
  // Scrolling changes the record while the selected line stays, so currentCellChanged would not
  // refresh the status line.
  ShowSelectedPosition();
}

void TF_wntab::ResizeLines() {
  const int cards = OverviewVisibleCards(StringGridTab->height(),
                                         StringGridTab->horizontalScrollBar()->sizeHint().height(),
                                         StringGridTab->showGrid() ? 1 : 0);
  if (cards != visibleCards_ || StringGridTab->rowCount() != cards) {
    visibleCards_ = cards;
    // Removing the current line changes the current cell; the signal would update the status line
    // before the grid is refilled.
    const QSignalBlocker quiet(StringGridTab);
    StringGridTab->setRowCount(cards);
  }
  // A page on the scroll bar is one full grid of cards.
  ScrollBarTab->setPageStep(visibleCards_);
  ScrollBarTab->setSingleStep(1);
  FillTable();
}

void TF_wntab::ShowSelectedPosition() {
  StatusPos->setText(
      QString::fromStdString(OverviewPositionText(ScrollBarTab->value(), SelectedRow())));
}

void TF_wntab::UseSideFont(bool front) {
  const DisplayDefaults& display = program_.state.cardFile.display;
  QFont font = ToQFont(front ? display.frontFont : display.backFont);
  // The card font's own size gives way to the window's, as the line height is fixed.
  font.setPointSize(this->font().pointSize());
  StringGridTab->setFont(font);
  // The card texts are black, also in the selected line, which is therefore marked light.
  QPalette palette = StringGridTab->palette();
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::HighlightedText, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0xCC, 0xE4, 0xF7));
  StringGridTab->setPalette(palette);
}

void TF_wntab::OpenSelectedInEditor() {
  EditorPort* editor = program_.ports.editor;
  if (editor == nullptr) return;
  // Taken before close() and Show() below, whose events can move the table or the selection.
  const int record = SelectedRecord();
  TTbo2& cards = program_.state.cardFile.cards;
  // Ends here before a window is opened or closed, also when the table cannot go to the record.
  if (record >= cards.RecordCount() || !cards.GoTo(record)) return;
  // An editor working on the learning window's card takes its cards without the table.
  if (program_.state.editorCalledFromLearning) close();
  editor->Show();
  if (program_.ports.editorCursor != nullptr) program_.ports.editorCursor->ShowRecord(record);
}

bool TF_wntab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGridTab && event->type() == QEvent::KeyPress) {
    // Only keys HandleKey() has used up are withheld from the grid; the others take their normal
    // course.
    if (HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TF_wntab::HandleKey(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    OpenSelectedInEditor();
    return true;
  }
  OverviewKey move;
  switch (key) {
    case Qt::Key_Down:
      move = OverviewKey::kDown;
      break;
    case Qt::Key_Up:
      move = OverviewKey::kUp;
      break;
    case Qt::Key_PageUp:
      move = OverviewKey::kPageUp;
      break;
    case Qt::Key_PageDown:
      move = OverviewKey::kPageDown;
      break;
    default:
      return false;
  }
  const int row = SelectedRow();
  const bool atEdge = (move == OverviewKey::kDown && row == visibleCards_) ||
                      (move == OverviewKey::kUp && row == 1);
  if (!atEdge && (move == OverviewKey::kDown || move == OverviewKey::kUp)) return false;
  // The selected line stays where it is and the cards move beneath it.
  SetPosition(OverviewPositionAfterKey(move, ScrollBarTab->value(), row, visibleCards_,
                                       ScrollBarTab->maximum()));
  ShowSelectedPosition();
  return true;
}

}  // namespace karteo
