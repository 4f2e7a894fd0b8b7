// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/qt_html_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>

#include "hypertext/fr_html.h"
#include "platform/qt_cp1252.h"

namespace karteo {

namespace {

using Kind = ShownPiece::Kind;

// Decides which pieces make up the reading text. Every character offset in the text interface
// counts only these, so OffsetOf, PieceAt, offsetAtPoint and ReadingTextOf must keep using this
// one test.
bool IsReadText(Kind kind) {
  return kind == Kind::kText || kind == Kind::kLineBreak || kind == Kind::kLink;
}

// A picture link is a link by role and description but adds nothing to the reading text, while a
// text link does both.
bool IsLink(Kind kind) { return kind == Kind::kLink || kind == Kind::kPictureLink; }

// The pieces that are children of the page: links and pictures, in reading order.
std::vector<int> ChildPieces(const std::vector<ShownPiece>& shown) {
  std::vector<int> children;
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    // A text link is read text and a child at once. For the pieces text, link, picture, line break
    // the result is {1, 2}: indexes into the shown list, not child numbers.
    if (!IsReadText(shown[i].kind) || shown[i].kind == Kind::kLink) children.push_back(i);
  }
  return children;
}

// Piece areas are in paint box coordinates; only the corner is mapped, the size is carried over.
QRect ToScreen(const QWidget& box, const Rect& area) {
  return QRect(box.mapToGlobal(QPoint(area.left, area.top)), QSize(area.Width(), area.Height()));
}

// The piece refers to its page and the page creates pieces, so the piece methods that need the
// page are defined after both classes.
class HtmlPageAccessible;

// A link or picture of the page. Lives as long as the page shows the same pieces.
class HtmlPieceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  HtmlPieceAccessible(HtmlPageAccessible& page, int shownIndex)
      : page_(page), shownIndex_(shownIndex) {}

  bool isValid() const override;
  // No QObject stands behind a piece, so Qt can find it only by the id that the page registers in
  // child().
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Links that cannot be followed offer no action interface at all. The cast matters: the caller
    // gets a void pointer, which has to point at the action base and not at the start of the
    // object.
    if (type == QAccessible::ActionInterface && Followable()) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
  }

  QStringList actionNames() const override {
    return Followable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
  }

  int ShownIndex() const { return shownIndex_; }

 private:
  // Looked up again on each call and null when the index is past the end of the current list, so
  // callers check it.
  const ShownPiece* Piece() const;
  bool Followable() const;

  HtmlPageAccessible& page_;
  int shownIndex_;
};

// The page: the paint box of a hypertext frame.
class HtmlPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit HtmlPageAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Document) {}
  // The pieces hold a reference to this page and must not outlive it.
  ~HtmlPageAccessible() override { DropChildren(); }

  // Null when the paint box belongs to no frame; the methods here test for that before they use
  // it.
  TFrameHtml* Frame() const { return TFrameHtml::OfPaintBox(object()); }
  QWidget* Box() const { return widget(); }

  const std::vector<ShownPiece>& Shown() const {
    // Static, so that a reference to it stays valid after the return when there is no frame.
    static const std::vector<ShownPiece> kNothing;
    const TFrameHtml* frame = Frame();
    return frame != nullptr ? frame->Shown() : kNothing;
  }

  // Drops the children when the page shows other pieces: their indexes meant the old ones.
  void Refresh() const {
    // Compares the contents, so a repaint that shows equal pieces keeps the children and the ids
    // already handed out.
    if (Shown() == childrenOf_) return;
    DropChildren();
    childrenOf_ = Shown();
    childPieces_ = ChildPieces(childrenOf_);
  }

  // Takes an index into the shown list and turns it into a child number: with childPieces_ {1, 2},
  // index 2 is child 1. Plain text has no child and gives null.
  QAccessibleInterface* ChildFor(int shownIndex) const {
    Refresh();
    const auto found = std::find(childPieces_.begin(), childPieces_.end(), shownIndex);
    return found == childPieces_.end() ? nullptr
                                       : child(static_cast<int>(found - childPieces_.begin()));
  }

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty() && Frame() != nullptr) {
      // The host names the frame ("Vorderseite"); the paint box is what it shows.
      text = Frame()->accessibleName();
    }
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  int childCount() const override {
    Refresh();
    return static_cast<int>(childPieces_.size());
  }

  QAccessibleInterface* child(int index) const override {
    Refresh();
    if (index < 0 || index >= static_cast<int>(childPieces_.size())) return nullptr;
    // The lookup adds an entry of 0 for a child not made yet; 0 is not an id Qt gives out.
    // Registering hands the new piece to Qt, which is why it is later deleted by id.
    auto& id = childIds_[index];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new HtmlPieceAccessible(const_cast<HtmlPageAccessible&>(*this), childPieces_[index]));
    }
    return QAccessible::accessibleInterface(id);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    Refresh();
    // Only children already made have an entry, and a caller can hold no others.
    for (const auto& [index, id] : childIds_) {
      if (QAccessible::accessibleInterface(id) == child) return index;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint point = Box()->mapFromGlobal(QPoint(x, y));
    // childCount() refreshes the children first, so the indexes in childPieces_ fit the list that
    // Shown() returns. Where areas overlap, the first in reading order wins.
    for (int i = 0; i < childCount(); ++i) {
      const Rect& area = Shown()[childPieces_[i]].area;
      if (QRect(area.left, area.top, area.Width(), area.Height()).contains(point)) return child(i);
    }
    return nullptr;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text interface: the page has no selection of its own; the caret stands at the link
  // in the focus ring.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override {
    const TFrameHtml* frame = Frame();
    const int focused = frame != nullptr ? frame->FocusedLink() : -1;
    // A focused picture link has no text of its own, so the caret then stands where the next read
    // piece begins.
    return focused < 0 ? 0 : OffsetOf(focused);
  }
  void setCursorPosition(int position) override {
    const int piece = PieceAt(position);
    // An offset at or beyond the end of the text lies in no piece and leaves the focus alone.
    if (piece >= 0 && Frame() != nullptr) Frame()->FocusLink(piece);
  }
  QString text(int start, int end) const override {
    const QString all = ReadingTextOf(Shown());
    // The start is limited first because it is the lower bound for the end. In a text of 10
    // characters, (8, 3) becomes (8, 8) and gives an empty string, and (-2, 50) gives the whole
    // text.
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(ReadingTextOf(Shown()).size()); }
  QRect characterRect(int offset) const override {
    const int piece = PieceAt(offset);
    if (piece < 0) return {};
    const ShownPiece& shown = Shown()[piece];
    const int length = std::max<int>(1, static_cast<int>(FromCp1252(shown.text).size()));
    // An estimate that gives each character of the piece an equal share. A piece from 10 to 60
    // with 5 characters has shares of 10, so its third character spans 30 to 40.
    const int width = shown.area.Width() / length;
    Rect area = shown.area;
    area.left += width * (offset - OffsetOf(piece));
    area.right = area.left + width;
    return ToScreen(*Box(), area);
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = Box()->mapFromGlobal(point);
    const auto& shown = Shown();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
      const Rect& area = shown[i].area;
      // The right and bottom edges are outside, so a point on the border of two adjoining pieces
      // belongs to one only.
      if (!IsReadText(shown[i].kind) || inside.x() < area.left || inside.x() >= area.right ||
          inside.y() < area.top || inside.y() >= area.bottom) {
        continue;
      }
      const int length = static_cast<int>(FromCp1252(shown[i].text).size());
      // The reverse of characterRect, with the same equal shares: in a piece from 10 to 60 with 5
      // characters, x = 35 gives 25 * 5 / 50 = 2. Multiplying first keeps the integer division
      // from losing the fraction.
      return OffsetOf(i) + (inside.x() - area.left) * length / std::max(1, area.Width());
    }
    return -1;
  }
  void scrollToSubstring(int start, int) override {
    // Only the start counts: the frame is asked to show the top left corner of the piece that
    // holds it.
    const int piece = PieceAt(start);
    auto* frame = Frame();
    if (piece < 0 || frame == nullptr) return;
    const Rect& area = Shown()[piece].area;
    frame->ensureVisible(area.left, area.top);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = offset;
    *end = offset;
    return {};
  }

 private:
  // Where the piece's text starts in the reading text.
  int OffsetOf(int shownIndex) const {
    const auto& shown = Shown();
    int offset = 0;
    // For "See ", the link "here", a picture and " now", piece 3 starts at 4 + 4 = 8; the picture
    // adds nothing, so piece 2 gives 8 as well.
    for (int i = 0; i < shownIndex && i < static_cast<int>(shown.size()); ++i) {
      if (IsReadText(shown[i].kind)) offset += static_cast<int>(FromCp1252(shown[i].text).size());
    }
    return offset;
  }
  // The read piece that holds the offset, -1 for none.
  int PieceAt(int offset) const {
    const auto& shown = Shown();
    int start = 0;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
      if (!IsReadText(shown[i].kind)) continue;
      const int length = static_cast<int>(FromCp1252(shown[i].text).size());
      // The end is exclusive: after "See " offset 4 already belongs to the next piece. Pieces with
      // empty text never match.
      if (offset >= start && offset < start + length) return i;
      start += length;
    }
    return -1;
  }

  // Const because Refresh calls it from const queries. The ids must be cleared along with the
  // interfaces, or child() would look up deleted ones.
  void DropChildren() const {
    for (const auto& [index, id] : childIds_) QAccessible::deleteAccessibleInterface(id);
    childIds_.clear();
  }

  // A copy of the list the children were made for, which Refresh compares with the current one.
  // These three members are a cache and change together.
  mutable std::vector<ShownPiece> childrenOf_;
  // Child number to index in the shown list.
  mutable std::vector<int> childPieces_;
  // Child number to Qt's id, filled only for children that were asked for.
  mutable std::map<int, QAccessible::Id> childIds_;
};

const ShownPiece* HtmlPieceAccessible::Piece() const {
  const auto& shown = page_.Shown();
  // Only the upper bound is tested; the index came from ChildPieces and is not negative.
  return shownIndex_ < static_cast<int>(shown.size()) ? &shown[shownIndex_] : nullptr;
}

bool HtmlPieceAccessible::isValid() const { return page_.isValid() && Piece() != nullptr; }

QWindow* HtmlPieceAccessible::window() const { return page_.window(); }

QAccessibleInterface* HtmlPieceAccessible::parent() const {
  return const_cast<HtmlPageAccessible*>(&page_);
}

bool HtmlPieceAccessible::Followable() const {
  const TFrameHtml* frame = page_.Frame();
  if (frame == nullptr) return false;
  const auto& links = frame->FollowableLinks();
  return std::find(links.begin(), links.end(), shownIndex_) != links.end();
}

QString HtmlPieceAccessible::text(QAccessible::Text kind) const {
  const ShownPiece* piece = Piece();
  if (piece == nullptr) return {};
  if (kind == QAccessible::Name) return FromCp1252(piece->text);
  // The frame words the description from the link's target; pictures and videos have none.
  if (kind == QAccessible::Description && IsLink(piece->kind) && page_.Frame() != nullptr) {
    return page_.Frame()->LinkDescription(piece->target);
  }
  return {};
}

QRect HtmlPieceAccessible::rect() const {
  const ShownPiece* piece = Piece();
  return piece != nullptr ? ToScreen(*page_.Box(), piece->area) : QRect();
}

QAccessible::Role HtmlPieceAccessible::role() const {
  const ShownPiece* piece = Piece();
  // Links are tested first, so a picture link is reported as a link and not as a graphic.
  if (piece != nullptr && IsLink(piece->kind)) return QAccessible::Link;
  return piece != nullptr && piece->kind == Kind::kVideo ? QAccessible::Animation
                                                         : QAccessible::Graphic;
}

QAccessible::State HtmlPieceAccessible::state() const {
  QAccessible::State state;
  const ShownPiece* piece = Piece();
  if (piece == nullptr) {
    state.invalid = true;
    return state;
  }
  state.readOnly = true;
  if (IsLink(piece->kind)) {
    state.linked = true;
    if (Followable()) {
      state.focusable = true;
      // Followable() is true only with a frame, so Frame() needs no test here. FocusedLink()
      // counts in the shown list, as shownIndex_ does.
      state.focused = page_.Frame()->FocusedLink() == shownIndex_;
    } else {
      state.disabled = true;
    }
  }
  return state;
}

void HtmlPieceAccessible::doAction(const QString& action) {
  if (action != pressAction()) return;
  if (TFrameHtml* frame = page_.Frame()) frame->FollowLink(shownIndex_);
}

QAccessibleInterface* PageInterface(const QString& className, QObject* object) {
  // Qt asks with class names, and a paint box is a plain QWidget. Null for anything else lets Qt
  // go on to its other factories.
  if (className != QLatin1String("QWidget") || TFrameHtml::OfPaintBox(object) == nullptr) {
    return nullptr;
  }
  return new HtmlPageAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void InstallHtmlPageAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // To be done before the paint box is first queried, since Qt keeps the interface it has once
  // made for an object.
  QAccessible::installFactory(PageInterface);
}

QString ReadingTextOf(const std::vector<ShownPiece>& shown) {
  QString text;
  for (const ShownPiece& piece : shown) {
    // Pieces are joined with nothing between them, so the lengths OffsetOf and PieceAt add up
    // match positions in this string.
    if (IsReadText(piece.kind)) text += FromCp1252(piece.text);
  }
  return text;
}

void AnnouncePageChanged(QWidget& paintBox, const std::vector<ShownPiece>& before,
                         const std::vector<ShownPiece>& after) {
  // Without an assistive client the two texts are not even built.
  if (!QAccessible::isActive()) return;
  // Reported as one replacement of the whole text from position 0, so the caller has to keep the
  // old pieces until this call.
  QAccessibleTextUpdateEvent event(&paintBox, 0, ReadingTextOf(before), ReadingTextOf(after));
  QAccessible::updateAccessibility(&event);
}

void AnnounceLinkFocus(QWidget& paintBox, int shownIndex) {
  if (!QAccessible::isActive()) return;
  // The cast gives null when Qt holds some other interface for the widget, and then nothing is
  // announced.
  auto* page = dynamic_cast<HtmlPageAccessible*>(QAccessible::queryAccessibleInterface(&paintBox));
  if (page == nullptr) return;
  // ChildFor makes the child if nobody asked for it yet. The event is built from the interface, as
  // a piece has no object to name.
  if (QAccessibleInterface* link = page->ChildFor(shownIndex)) {
    QAccessibleEvent event(link, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace karteo
