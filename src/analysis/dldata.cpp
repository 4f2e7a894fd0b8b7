// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dldata.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cards/card_view.h"
#include "learning/learning_step.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Shows one card's answer history with its regression lines and predicted retention. FormShow
// prepares each opening and must succeed before the window appears; it picks a card record, which
// ShowCard parses and Fill writes into the grid and fields. Browsing starts from the scroll bar,
// while a learning session drives the same path through its companion calls. The flag open_ marks
// the time between a successful FormShow and FormClose, and most handlers that show a card do
// nothing outside it. While the learning window is open, scrolling and recomputing are switched
// off.
constexpr char kPlacementLetter = 'D';
constexpr Placement kDefaultPlacement{582, 230, 452, 508};
constexpr int kHelpTopic = 20050;

constexpr const char* kHeaders[kStatisticsColumns] = {"R (Reihenfolge)",
                                                      "W (Wissensfolge)",
                                                      "Zeit (Sys.sec) ->Click!",
                                                      "Diff.(sec)",
                                                      "x1 (explanatory variable 1)",
                                                      "y1 (dependend variable 1)",
                                                      "x2 (explanatory variable 2)",
                                                      "y2 (dependend variable 2)"};
// Least widths in pixels; BuildControls widens a column when the font needs more.
constexpr int kColumnWidths[kStatisticsColumns] = {32, 24, 77, 65, 25, 62, 24, 64};
// The widest text each column shows, so that no number loses digits.
constexpr const char* kWidestCells[kStatisticsColumns] = {
    "64", "w", "0000000000", "000:00:00:00", "64", "0000000000", "64", "0000000000"};
// Room beside a column's widest text, so that neighbouring columns do not run together.
constexpr int kCellPadding = 8;
constexpr const char* kCaption = "Statistik und Behaltenszeitprognose - Einzelkarte";

// A header's first word ("R", "Zeit", "x1") heads the column; the whole caption is its
// tooltip, so that the columns stay as narrow as their numbers.
QString HeaderLabel(const QString& caption) { return caption.section(QLatin1Char(' '), 0, 0); }

// The fields are read-only because their contents are results: typing into them could not change
// the card.
QLineEdit* MakeField(QWidget* parent, const char* name, const char* hint) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  SetHint(field, FromUtf8(hint));
  return field;
}

QLabel* MakeLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(FromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The view starts closed and without a session. Until FollowSession is called, the current card
// comes from the card table's own record number.
TF_dldata::TF_dldata(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), program_(program) {
  setObjectName("F_dldata");
  setWindowTitle(FromUtf8(kCaption));
  setSizeGripEnabled(true);
  BuildControls();
}

// The session holds a reference to this view from Register on, so it has to be dropped before the
// view is gone. The session must therefore still exist at this point.
TF_dldata::~TF_dldata() {
  if (session_ != nullptr) session_->Unregister(*this);
}

// Both pointers are borrowed, not owned. The learning window serves only as the neighbour for
// placement in setVisible and may be null.
void TF_dldata::FollowSession(LearningSession& session, const QWidget* learningWindow) {
  session_ = &session;
  learningWindow_ = learningWindow;
  session.Register(*this);
}

// Creates the controls first and arranges them at the end. Every control has a Qt parent, which
// deletes it, so the public pointers are valid as long as the view is.
void TF_dldata::BuildControls() {
  TabelleData = new QTableWidget(kHistoryLength, kStatisticsColumns, this);
  TabelleData->setObjectName("TabelleData");
  SetHint(TabelleData,
          FromUtf8("Datenreihen; alle Angaben in Sekunden; nach Mausklick Anzeige als Datum bzw. "
                   "in Tagen:Stunden:Minuten:Sekunden"));
  QFont gridFont(QStringLiteral("Courier New"));
  gridFont.setStyleHint(QFont::Monospace);
  gridFont.setPixelSize(11);
  TabelleData->setFont(gridFont);
  TabelleData->verticalHeader()->hide();
  // Rows follow the font but never fall below 15 pixels: a font 12 pixels high needs 14 and gets
  // 15, one 14 pixels high gets 16.
  TabelleData->verticalHeader()->setDefaultSectionSize(
      std::max(15, QFontMetrics(gridFont).height() + 2));
  TabelleData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TabelleData->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  QFont headerFont = font();
  headerFont.setPixelSize(11);
  TabelleData->horizontalHeader()->setFont(headerFont);
  // The grid scrolls sideways within the view's width, beside the learning window.
  TabelleData->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (int column = 0; column < kStatisticsColumns; ++column) {
    const QString caption = FromUtf8(kHeaders[column]);
    auto* header = new QTableWidgetItem(HeaderLabel(caption));
    header->setToolTip(caption);
    header->setData(Qt::AccessibleTextRole, caption);
    TabelleData->setHorizontalHeaderItem(column, header);
    // The heading and the widest number use different fonts, so each is measured in its own. If
    // ten digits take 70 pixels, column 2 needs 78 with the padding, which beats its least width
    // of 77.
    const int widest = std::max(QFontMetrics(gridFont).horizontalAdvance(kWidestCells[column]),
                                QFontMetrics(headerFont).horizontalAdvance(HeaderLabel(caption)));
    TabelleData->setColumnWidth(column, std::max(kColumnWidths[column], widest + kCellPadding));
  }
  connect(TabelleData, &QTableWidget::cellClicked, this, &TF_dldata::TabelleDataClick);

  Edit_y1 = MakeField(this, "Edit_y1", "Vorhersagegleichung aus der gesamten Wissensabfolge");
  const char* predictHint =
      "Durch Einsetzen von x (das nächste Lernereignis) ergibt sich ein Wert von y "
      "(Mindestbehaltenszeit in Sekunden)";
  EditPredict1 = MakeField(this, "EditPredict1", predictHint);
  Edit_y2 = MakeField(this, "Edit_y2", "Vorhersagegleichung aus der letzten  Wissensabfolge");
  EditPredict2 = MakeField(this, "EditPredict2", predictHint);
  EditGewicht = MakeField(this, "EditGewicht",
                          "Aus den Vorhersagen 1 und 2 wird der Durchschnitt genommen. Anzeige: "
                          "Sekunden;  Tage:Stunden:Minuten:Sekunden");
  EditPosition = MakeField(this, "EditPosition",
                           "Position im Karteikasten und Lernrang (1= höchste Behaltenszeit)");

  auto* formula =
      new QLabel(FromUtf8("b = (Σxy − Σx·Σy / n) / (Σx² − (Σx)² / n)\na = (Σy − b·Σx) / n"), this);
  formula->setObjectName("ImageFormel");
  formula->setFrameShape(QFrame::Box);
  formula->setMargin(6);
  formula->setWordWrap(true);
  SetHint(formula, FromUtf8("Formel nach der aus den Datenreihen, die Funktionsgleichungen "
                            "errechnet werden. "));

  auto* right = new QVBoxLayout;
  right->addWidget(MakeLabel(this, "1. Regressionsgerade   y = a + bx"));
  right->addWidget(Edit_y1);
  right->addWidget(MakeLabel(this, "Vorhersagewert  1"));
  right->addWidget(EditPredict1);
  right->addWidget(MakeLabel(this, "2. Regressionsgerade   y = a + bx"));
  right->addWidget(Edit_y2);
  right->addWidget(MakeLabel(this, "Vorhersagewert 2"));
  right->addWidget(EditPredict2);
  right->addWidget(MakeLabel(this, "Voraussichtliche Mindestbehaltenszeit "));
  right->addWidget(EditGewicht);
  right->addSpacing(8);
  right->addWidget(formula);
  right->addWidget(MakeLabel(this, "Lineare Extrapolation für die Berechnung der Progrnose"));
  right->addStretch(1);

  ScrollBarCalc = new QScrollBar(Qt::Horizontal, this);
  ScrollBarCalc->setObjectName("ScrollBarCalc");
  // A placeholder until FormShow knows the number of cards. It is set before the signal is
  // connected, so the jump of the value from 0 to 2 calls no handler.
  ScrollBarCalc->setRange(2, 2);
  SetHint(ScrollBarCalc,
          FromUtf8("Nach rechts scrollen --> zu den Karten mit den höheren Behaltenswerten"));
  connect(ScrollBarCalc, &QScrollBar::valueChanged, this, &TF_dldata::ScrollBarCalcChange);

  BitBtnAll = new QPushButton(FromUtf8("Berechnen"), this);
  BitBtnAll->setObjectName("BitBtnAll");
  SetHint(BitBtnAll,
          FromUtf8("Alle Behaltenszeiten neu berechnen (normalerweise nicht notwendig)"));
  // In a QDialog a push button is otherwise an auto-default button, and pressing Enter could start
  // the recomputation of all cards.
  BitBtnAll->setAutoDefault(false);
  connect(BitBtnAll, &QPushButton::clicked, this, &TF_dldata::BitBtnAllClick);

  SpeedButtonLernen = new QToolButton(this);
  SpeedButtonLernen->setObjectName("SpeedButtonLernen");
  SpeedButtonLernen->setAutoRaise(true);
  SpeedButtonLernen->setIcon(CommandIcon(Command::Learn));
  SetHint(SpeedButtonLernen, FromUtf8("Zurück zum Lernen"));
  connect(SpeedButtonLernen, &QToolButton::clicked, this, &TF_dldata::SpeedButtonLernenClick);

  BitBtnHelp = new QPushButton(FromUtf8("&Hilfe"), this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  BitBtnHelp->setAutoDefault(false);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTopic); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTopic); });

  BitBtnClose = new QPushButton(FromUtf8("S&chließen"), this);
  BitBtnClose->setObjectName("BitBtnClose");
  BitBtnClose->setAutoDefault(false);
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::close);

  // Stays hidden and outside the layouts. It can only be triggered from code, and KnownConfirmed
  // calls the same handler directly.
  ButtonHidden = new QPushButton(QStringLiteral("Hidden"), this);
  ButtonHidden->setObjectName("ButtonHidden");
  ButtonHidden->hide();
  connect(ButtonHidden, &QPushButton::clicked, this, &TF_dldata::ButtonHiddenClick);

  auto* panel = new QWidget(this);
  panel->setObjectName("PanelRechts");
  // Installing the layout makes the panel the parent of the labels and fields that were created as
  // children of the dialog.
  panel->setLayout(right);
  right->setContentsMargins(0, 0, 0, 0);
  panel->setFixedWidth(230);
  auto* top = new QHBoxLayout;
  // Only the grid has a stretch factor and the panel's width is fixed, so additional width goes to
  // the grid.
  top->addWidget(TabelleData, 1);
  top->addWidget(panel);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(EditPosition, 1);
  bottom->addWidget(BitBtnAll);
  bottom->addWidget(SpeedButtonLernen);
  bottom->addWidget(BitBtnHelp);
  bottom->addWidget(BitBtnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(ScrollBarCalc);
  layout->addLayout(bottom);
}

// Beside the learning window the view is modeless, so that learning can go on. Otherwise exec
// keeps it modal and returns only when the view is closed.
void TF_dldata::Show() {
  if (IsVisible(program_.ports.learning)) {
    ShowWindow();
    return;
  }
  if (!FormShow()) return;
  exec();
}

// An already visible view is only raised. Running FormShow again would clear the values on display
// and reset the scroll bar.
void TF_dldata::ShowWindow() {
  if (isVisible()) {
    raise();
    return;
  }
  if (!FormShow()) return;
  show();
  raise();
}

// Both show and exec pass through here. The place is set before the base class shows the window,
// so it does not jump, and a repeated call on a visible view leaves it where the user moved it.
void TF_dldata::setVisible(bool visible) {
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    // Beside the learning window while it is open; over the main window otherwise.
    PlaceCompanion(*this, settings, kPlacementLetter, kDefaultPlacement, FitMainWindow,
                   program_.state.learningWindowOpen ? learningWindow_ : nullptr);
  }
  QDialog::setVisible(visible);
}

// Resets the view and loads its first card. It runs before the window is shown, so with too few
// cards the message is all that appears and open_ stays false.
bool TF_dldata::FormShow() {
  CardFile& file = program_.state.cardFile;
  SpeedButtonLernen->setEnabled(IsVisible(program_.ports.learning));
  if (!EnoughCardsForAnalysis(file.cards.RecordCount())) {
    program_.services.dialogs->InfoBox(kTooFewCardsForAnalysis);
    return false;
  }
  open_ = true;
  // An unworked card shows no history and names none: the view keeps its own caption then.
  setWindowTitle(FromUtf8(kCaption));
  Clear();
  EditPosition->clear();
  int record = 0;
  if (!program_.state.learningWindowOpen) {
    SetBrowsingEnabled(true);
    const int last = file.cards.RecordCount() - 1;
    // open_ is already true, so without the blocker the new range or value could run
    // ScrollBarCalcChange, which fills in the position text and evaluates the card even if it is
    // unworked.
    const QSignalBlocker blocker(ScrollBarCalc);
    // The first and the last index position belong to no card. With 12 records the range is 2 to
    // 11, ten cards.
    ScrollBarCalc->setRange(2, last);
    ScrollBarCalc->setValue(2);
    // A page is about a twentieth of the cards: 10 for last = 200, and at least 1 in a small file.
    ScrollBarCalc->setPageStep(std::max(1, last / 20));
    record = CardRecordAtPosition(file.positionIndex, 2);
  } else {
    SetBrowsingEnabled(false);
    record = session_ != nullptr ? session_->CurrentRecord() : file.cards.RecordNo();
  }
  const CardView card(file.cards, record);
  // A newest time of 0 means an unworked card; it is not evaluated, and the cleared view stays
  // empty.
  ShowCard(record, StatisticsForm::kBrowsing, NewestTime(card.TimeRow()) != 0);
  return true;
}

// Reads the card anew from its record and passes its parsed rows on. A corrected time row is
// reported even when evaluate is false. That note replaces the position text, so callers have to
// set the position before calling this.
void TF_dldata::ShowCard(int record, StatisticsForm form, bool evaluate) {
  const CardView card(program_.state.cardFile.cards, record);
  const ParsedTimeRow parsed = ParseTimeRow(card.TimeRow());
  if (parsed.corrected) EditPosition->setText(FromUtf8("Korrektur Zeitreihe"));
  if (!evaluate) return;
  Fill(ViewCardStatistics(card, parsed.times, ReadAnswerRow(card.YesNoRow()), form));
}

// Writes every cell and field, empty ones included, so nothing of the previous card remains even
// when the caller has not called Clear.
void TF_dldata::Fill(const CardStatisticsView& view) {
  setWindowTitle(FromCp1252(view.caption));
  for (int row = 0; row < kHistoryLength; ++row) {
    for (int column = 0; column < kStatisticsColumns; ++column) {
      // The table takes ownership of the new item and deletes the one it replaces, including a
      // cell that a click had converted.
      TabelleData->setItem(row, column, new QTableWidgetItem(FromUtf8(view.cells[row][column])));
    }
  }
  Edit_y1->setText(FromUtf8(view.line1));
  EditPredict1->setText(FromUtf8(view.predicted1));
  Edit_y2->setText(FromUtf8(view.line2));
  EditPredict2->setText(FromUtf8(view.predicted2));
  EditGewicht->setText(FromUtf8(view.retention));
}

// Removes the cell items but keeps the headers. Cells are null afterwards until the next Fill,
// which TabelleDataClick has to allow for. EditPosition is left to the callers.
void TF_dldata::Clear() {
  for (QLineEdit* field : {Edit_y1, Edit_y2, EditPredict1, EditPredict2, EditGewicht})
    field->clear();
  TabelleData->clearContents();
}

void TF_dldata::SetBrowsingEnabled(bool enabled) {
  BitBtnAll->setEnabled(enabled);
  ScrollBarCalc->setEnabled(enabled);
}

// Only the position is cleared, as it belongs to the previous step. The grid and the predictions
// stay until the next card is shown.
void TF_dldata::StepStarted() {
  if (isVisible()) EditPosition->clear();
}

// The result itself is not needed, because the card's rows are read again from the table. The test
// uses open_ rather than visibility, since a hide by the window system does not end the view's
// use.
void TF_dldata::Judged(const JudgementResult& /*result*/) {
  if (!open_ || session_ == nullptr) return;
  ShowCard(session_->CurrentRecord(), StatisticsForm::kLearning, true);
}

// Shows the current card again in the browsing form, in contrast to Judged, which uses the
// learning form.
void TF_dldata::ButtonHiddenClick() {
  if (!open_) return;
  const int record =
      session_ != nullptr ? session_->CurrentRecord() : program_.state.cardFile.cards.RecordNo();
  ShowCard(record, StatisticsForm::kBrowsing, true);
}

// The position counts entries of the index, not records of the card table, so it is translated
// first. The position text is written before ShowCard so that a correction note can replace it.
void TF_dldata::ScrollBarCalcChange(int position) {
  if (program_.state.learningWindowOpen || !open_) return;
  CardFile& file = program_.state.cardFile;
  const int record = CardRecordAtPosition(file.positionIndex, position);
  const CardView card(file.cards, record);
  EditPosition->setText(
      FromUtf8(PositionText(position, file.cards.RecordCount(), NewestTime(card.TimeRow()) != 0)));
  Clear();
  ShowCard(record, StatisticsForm::kBrowsing, true);
}

// Rewrites the retention of all worked cards. The button is disabled beside the learning window,
// and the test here also covers calls from code.
void TF_dldata::BitBtnAllClick() {
  if (program_.state.learningWindowOpen) return;
  CardFile& file = program_.state.cardFile;
  RecomputeAllRetentions(file.cards, [this](int passed) {
    Edit_y1->setText(QString::number(passed) + FromUtf8(" Karten berechnet"));
    // The loop does not return to the event loop, so without an immediate repaint the count would
    // not be seen until the work is over.
    Edit_y1->repaint();
  });
  // Card order in the position index depends on the retention just rewritten, so it has to be
  // rebuilt before the next scroll looks up a record.
  RebuildIndexes(file, *program_.services.dialogs);
  program_.MarkChanged();
}

// Converts a cell in place. In column 3, 90061 becomes one day, one hour, one minute and one
// second. A second click changes nothing, because ReadableCell returns no value for converted
// text, and the raw number comes back with the next Fill.
void TF_dldata::TabelleDataClick(int row, int column) {
  QTableWidgetItem* item = TabelleData->item(row, column);
  if (item == nullptr) return;
  const std::optional<std::string> readable = ReadableCell(column, item->text().toStdString());
  if (readable) item->setText(FromUtf8(*readable));
}

// The button's state was set when the view opened, and the learning window may have closed since,
// so its visibility is tested again.
void TF_dldata::SpeedButtonLernenClick() {
  if (!IsVisible(program_.ports.learning)) return;
  program_.ports.learning->Show();
}

void TF_dldata::hideEvent(QHideEvent* event) {
  // Closing, Escape and the learning window's close all end in a hide; a minimized main
  // window hides the view only for a while.
  if (!event->spontaneous()) FormClose();
  QDialog::hideEvent(event);
}

// Runs once for each opening: open_ is cleared here, so a further hide saves nothing. The
// placement goes into the settings before the program saves its own values through the same
// object.
void TF_dldata::FormClose() {
  if (!open_) return;
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
  program_.SaveSettings(settings);
  open_ = false;
  SetBrowsingEnabled(true);
}

}  // namespace karteo
