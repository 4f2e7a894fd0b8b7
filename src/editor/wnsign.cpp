// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wnsign.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// The window's placement keys in the card file settings: xS, yS, cxS, cyS.
constexpr char kPlacementLetter = 'S';
// Left, top, width and height. The size also serves the constructor, before any settings are read.
constexpr Placement kDefaultPlacement{821, 112, 115, 536};
constexpr int kRowHeight = 26;
constexpr int kCharacterSize = 12;

// Builds the string by length, so code 0 also gives one character instead of an empty string. Code
// 0xE4, for example, becomes "ä".
QString CharacterOf(unsigned char code) {
  return FromCp1252(std::string(1, static_cast<char>(code)));
}

}  // namespace

// Builds the table once with an item in every cell; Fill, Shown and InsertSelected use the items
// of column 1 without checking for null.
TF_wnsign::TF_wnsign(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), program_(program) {
  setObjectName("F_wnsign");
  setWindowTitle(QString::fromUtf8("Zeichen"));
  ZeichenTabelle = new QTableWidget(kCharacterRows, 2, this);
  ZeichenTabelle->setObjectName("ZeichenTabelle");
  SetHint(ZeichenTabelle, QString::fromUtf8("Sonderzeichen"));
  ZeichenTabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("Z")});
  ZeichenTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  ZeichenTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
  ZeichenTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ZeichenTabelle->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // The row handles the learner drags are the narrow yellow column before the characters.
  QHeaderView* handles = ZeichenTabelle->verticalHeader();
  // Dragging a row handle moves a header section, which reaches RowMoved through sectionMoved.
  handles->setSectionsMovable(true);
  handles->setFixedWidth(12);
  handles->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: yellow; border: none; }"));
  // Blank labels keep the row numbers out of the narrow handles.
  ZeichenTabelle->setVerticalHeaderLabels(QStringList(kCharacterRows, QString()));
  ZeichenTabelle->setColumnHidden(0, true);
  // The grid's corner selects nothing here.
  ZeichenTabelle->setCornerButtonEnabled(false);
  // Qt's corner button is a child of the table, and the search covers only the table's children,
  // so the window's own buttons can't be found by mistake.
  if (auto* corner = ZeichenTabelle->findChild<QAbstractButton*>()) {
    corner->setAccessibleName(QString::fromUtf8("Tabellenecke"));
  }
  ZeichenTabelle->horizontalHeader()->setDefaultSectionSize(40);
  for (int row = 0; row < kCharacterRows; ++row) {
    auto* fixed = new QTableWidgetItem;
    fixed->setBackground(Qt::yellow);
    // Enabled but neither selectable nor editable.
    fixed->setFlags(Qt::ItemIsEnabled);
    ZeichenTabelle->setItem(row, 0, fixed);
    auto* character = new QTableWidgetItem;
    character->setTextAlignment(Qt::AlignCenter);
    ZeichenTabelle->setItem(row, 1, character);
  }
  // The table has the focus while the learner picks a row, so its Return key is caught here before
  // the table handles it.
  ZeichenTabelle->installEventFilter(this);
  connect(ZeichenTabelle, &QTableWidget::cellDoubleClicked, this, &TF_wnsign::InsertSelected);
  connect(ZeichenTabelle->verticalHeader(), &QHeaderView::sectionMoved, this, &TF_wnsign::RowMoved);

  const auto button = [this](const char* name, const char* caption, const char* hint) {
    auto* made = new QPushButton(QString::fromUtf8(caption), this);
    made->setObjectName(name);
    SetHint(made, QString::fromUtf8(hint));
    return made;
  };
  BitBtnOK = button("BitBtnOK", "OK", "Markiertes Zeichen übernehmen");
  BitBtnOK->setDefault(true);
  BitBtnNeu = button("BitBtnNeu", "Neu", "Tabelle neu laden");
  BitBtnHelp = button("BitBtnHelp", "?", "Beschreibung");
  BitBtnVH = button("BitBtnVH", "VH", "Tabelle der Kartenseite laden");
  // Stays hidden and out of the layout below; its click runs LoadList like the opening of the
  // window.
  BitBtnVH->hide();
  connect(BitBtnOK, &QPushButton::clicked, this, &TF_wnsign::InsertSelected);
  connect(BitBtnNeu, &QPushButton::clicked, this, &TF_wnsign::Reset);
  connect(BitBtnHelp, &QPushButton::clicked, this,
          [this] { program_.ShowHelp(kHelpCharacterTable); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpCharacterTable); });
  connect(BitBtnVH, &QPushButton::clicked, this, &TF_wnsign::LoadList);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  // The stretch gives the table all extra height, and the buttons keep theirs.
  layout->addWidget(ZeichenTabelle, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  for (QPushButton* shown : {BitBtnOK, BitBtnNeu, BitBtnHelp}) buttons->addWidget(shown);
  layout->addLayout(buttons);
  resize(kDefaultPlacement.width, kDefaultPlacement.height);
}

void TF_wnsign::setVisible(bool visible) {
  // Each opening reads the position and the list again, since the card file, the side in use or
  // the stored order may have changed while the window was hidden. A call while it is open changes
  // neither.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceFrame(*this, ReadPlacement(settings, kPlacementLetter, kDefaultPlacement), FitMainWindow);
    LoadList();
  }
  QWidget::setVisible(visible);
}

// Unlike the link dialog, this window can be resized, so its size is stored along with its corner.
void TF_wnsign::closeEvent(QCloseEvent* event) {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
  program_.SaveSettings(settings);
  QWidget::closeEvent(event);
}

bool TF_wnsign::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ZeichenTabelle && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the main key, Enter the one on the number pad. Returning true keeps the key from
    // the table.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      InsertSelected();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TF_wnsign::SetSideFont(const FontSetting& font) {
  QFont shown = ToQFont(font);
  // Only the typeface settings of the side are wanted: a larger size from the card file wouldn't
  // fit the fixed row height.
  shown.setPointSize(kCharacterSize);
  ZeichenTabelle->setFont(shown);
}

// Row and position in the order are the same number. That holds because RowMoved puts the header
// sections back after each drag.
void TF_wnsign::Fill(const CharacterOrder& order) {
  for (int row = 0; row < kCharacterRows; ++row) {
    ZeichenTabelle->item(row, 1)->setText(CharacterOf(order[static_cast<std::size_t>(row)]));
    ZeichenTabelle->item(row, 1)->setForeground(Qt::black);
  }
}

// The inverse of Fill. The cells themselves hold the current order, as the class keeps no copy of
// it; a cell whose text is empty reads as code 0.
CharacterOrder TF_wnsign::Shown() const {
  CharacterOrder order{};
  for (int row = 0; row < kCharacterRows; ++row) {
    const std::string code = ToCp1252(ZeichenTabelle->item(row, 1)->text());
    order[static_cast<std::size_t>(row)] =
        code.empty() ? 0 : static_cast<unsigned char>(code.front());
  }
  return order;
}

void TF_wnsign::LoadList() {
  const std::optional<CharacterList> list = sideInUse_ ? sideInUse_() : std::nullopt;
  // Without a side in use the rows and the font stay as they are.
  if (!list) return;
  const DisplayDefaults& display = program_.state.cardFile.display;
  // Front and back have their own font and their own order, so both are taken from the same side.
  SetSideFont(*list == CharacterList::kFront ? display.frontFont : display.backFont);
  Fill(ReadCharacterOrder(IniFile(program_.state.cardFile.settingsPath), *list));
}

void TF_wnsign::Show() {
  // Goes through setVisible, which places and fills a hidden window. raise() then serves a window
  // that is already open but covered.
  show();
  raise();
}

// Reached by OK, by a double click and by the Return key. The character goes both to the insert
// callback, if one is set, and as Cp1252 to the listeners of characterChosen.
void TF_wnsign::InsertSelected() {
  const int row = ZeichenTabelle->currentRow();
  // No row is current until the learner has picked one.
  if (row < 0) return;
  const QString character = ZeichenTabelle->item(row, 1)->text();
  if (insert_) insert_(character);
  program_.characterChosen.Notify(ToCp1252(character));
}

// Dragging row 5 to place 2 arrives as oldVisual 5 and newVisual 2. The header is moved back from
// 2 to 5, and the same move is then made in the order of the characters, which Fill writes into
// the unmoved rows.
void TF_wnsign::RowMoved(int, int oldVisual, int newVisual) {
  // The rows keep their places in the table; the order moves, is stored and shown again.
  QHeaderView* header = ZeichenTabelle->verticalHeader();
  // Moving the section back would emit sectionMoved again and call this method once more.
  const QSignalBlocker blocker(header);
  header->moveSection(newVisual, oldVisual);
  const CharacterOrder order = WithRowMoved(Shown(), oldVisual, newVisual);
  Fill(order);
  // The selection follows the dragged character to its new row.
  ZeichenTabelle->selectRow(newVisual);
  const std::optional<CharacterList> list = sideInUse_ ? sideInUse_() : std::nullopt;
  // Without a side in use the new order is only shown, not stored.
  if (!list) return;
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WriteCharacterOrder(settings, *list, order);
  program_.SaveSettings(settings);
}

// Shows the default order even without a side in use, but stores it only for the side in use; the
// other side's list keeps its order.
void TF_wnsign::Reset() {
  const CharacterOrder order = DefaultCharacterOrder();
  Fill(order);
  const std::optional<CharacterList> list = sideInUse_ ? sideInUse_() : std::nullopt;
  if (!list) return;
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WriteCharacterOrder(settings, *list, order);
  program_.SaveSettings(settings);
}

}  // namespace karteo
