// The help box's answers to the keyboard and the mouse: caret moves and
// selection, copy, the X primary selection, the caret's blink and the
// scrolling of a drag held beyond the box.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>

#include "main_window/help_box.h"
#include "main_window/help_box_moves.h"
#include "main_window/help_box_selection.h"

namespace pelkora {
namespace {

constexpr int kDragScrollInterval = 50;  // ms between the rows a held drag scrolls on

}  // namespace

// Returns the caret's new position for a movement key, or nothing for any other key; Ctrl switches
// Left and Right to word moves and Home and End to the ends of the text.
std::optional<std::size_t> HelpBox::keyTarget(const QKeyEvent& event) {
    const bool whole = event.modifiers() & Qt::ControlModifier;
    const int page = visibleRowCount();
    QScrollBar* bar = verticalScrollBar();
    // Walks the rows from a checkpoint, so it runs only when Home or End asks for it.
    const auto rowOfCaret = [this] { return rows_.row(text_, rows_.rowOf(text_, caret_)); };
    switch (event.key()) {
        case Qt::Key_Left:
            return whole ? help_moves::previousWordStart(text_, caret_) : help_moves::stepLeft(text_, caret_);
        case Qt::Key_Right:
            return whole ? help_moves::nextWordStart(text_, caret_) : help_moves::stepRight(text_, caret_);
        case Qt::Key_Up: return verticalMove(-1);
        case Qt::Key_Down: return verticalMove(1);
        // The view scrolls by a page first and the caret then moves by a page of rows, so the
        // caret keeps its place in the view.
        case Qt::Key_PageUp: bar->setValue(bar->value() - page); return verticalMove(-page);
        case Qt::Key_PageDown: bar->setValue(bar->value() + page); return verticalMove(page);
        case Qt::Key_Home: return whole ? 0 : rowOfCaret().start;
        // End stops at the row's shown end, before any blanks hanging at a soft break.
        case Qt::Key_End: return whole ? text_.size() : rowOfCaret().end;
        default: return std::nullopt;
    }
}

void HelpBox::keyPressEvent(QKeyEvent* event) {
    // Rows must match the current width before keyTarget reads them.
    layOutIfNeeded();
    if (event == QKeySequence::Copy) return copySelection();
    if (event == QKeySequence::SelectAll) return selectAll();
    const std::optional<std::size_t> target = keyTarget(*event);
    // An ignored key event is passed on to the parent widget.
    if (!target) return event->ignore();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    moveCaret(*target, extend);
    // Only a move with Shift held can make a selection, so only then is it offered.
    if (extend) offerSelection();
}

void HelpBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    // Shift+click keeps the anchor and extends the selection to the pointer.
    moveCaret(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void HelpBox::mouseMoveEvent(QMouseEvent* event) {
    // A move with the left button up ends any drag scroll left running.
    if (!(event->buttons() & Qt::LeftButton)) {
        stopDrag();
        return QAbstractScrollArea::mouseMoveEvent(event);
    }
    // Kept for the drag timer, which replays this point on each tick.
    dragPoint_ = event->position().toPoint();
    dragTo(dragPoint_);
    // Pointer positions beyond the left or right edge do not start the timer; the wrap leaves no
    // horizontal scrolling.
    const bool beyond = dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height();
    if (!beyond)
        dragTimer_.stop();
    else if (!dragTimer_.isActive())
        dragTimer_.start(kDragScrollInterval);
}

void HelpBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    stopDrag();
    offerSelection();
}

void HelpBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
    // The run of word characters, punctuation or blanks under the pointer; a click past a row's
    // end picks the row's last character.
    const help_moves::Span word = help_moves::wordAround(text_, characterAt(event->position().toPoint()));
    // The anchor is set by hand so moveCaret, told to keep it, leaves it at the run's start.
    anchor_ = word.from;
    moveCaret(word.to, true);
    offerSelection();
}

// The caret follows the pointer; beyond the top or bottom edge it lands on a
// row out of view, which scrolls the view on by as many rows as the pointer is away.
void HelpBox::dragTo(QPoint point) { moveCaret(positionAt(point), true); }

void HelpBox::stopDrag() { dragTimer_.stop(); }

// Copy is offered only with a selection and Select All only with text; exec blocks until the menu
// closes.
void HelpBox::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own captions, so its Russian translation names them.
    QMenu menu(this);
    QAction* copy =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), [this] { copySelection(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(anchor_ != caret_);
    QAction* all =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), [this] { selectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text_.empty());
    menu.exec(event->globalPos());
}

void HelpBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
}

void HelpBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blinkTimer_.stop();
    stopDrag();
    // Repaints so the caret, drawn only while the box has the focus, disappears.
    viewport()->update();
}

void HelpBox::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    // A hidden box must not go on scrolling a drag.
    stopDrag();
}

void HelpBox::moveCaret(std::size_t position, bool keepAnchor) {
    // Positions are not clamped; every caller passes one within [0, text_.size()].
    caret_ = position;
    if (!keepAnchor) anchor_ = position;
    ensureCaretVisible();
    // Restarting the blink makes the caret show at once at its new place.
    restartBlink();
}

std::size_t HelpBox::verticalMove(int rows) const {
    const int current = rows_.rowOf(text_, caret_);
    // The target row is kept inside the rows the text has.
    const int target = std::clamp(current + rows, 0, rows_.count() - 1);
    // At the first or last row a move further goes to the start or end of the text; a zero move
    // keeps the caret.
    if (target == current) return rows < 0 ? 0 : (rows > 0 ? text_.size() : caret_);
    const int column = HelpRows::columnOf(text_, rows_.row(text_, current), caret_);
    // The column is kept across rows: a caret at column 10 moving down to a row four columns long
    // lands at that row's end.
    return HelpRows::positionNear(text_, rows_.row(text_, target), column);
}

void HelpBox::ensureCaretVisible() {
    layOutIfNeeded();
    const int row = rows_.rowOf(text_, caret_);
    QScrollBar* bar = verticalScrollBar();
    const int visible = visibleRowCount();
    // Scrolls as little as it can: a caret above the view becomes its top row, and one below
    // becomes its bottom row; with 18 rows visible from row 10, row 30 scrolls the view to 13.
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visible)
        bar->setValue(row - visible + 1);
}

void HelpBox::selectAll() {
    anchor_ = 0;
    // The view is not scrolled; the caret stands at the end of the text.
    caret_ = text_.size();
    viewport()->update();
    offerSelection();
}

void HelpBox::copySelection() const {
    // With no selection the clipboard is left as it was.
    if (anchor_ != caret_) QGuiApplication::clipboard()->setText(selectedText());
}

void HelpBox::offerSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Platforms without a primary selection get nothing.
    if (anchor_ == caret_ || !clipboard->supportsSelection()) return;
    const std::size_t from = std::min(anchor_, caret_);
    const std::size_t to = std::max(anchor_, caret_);
    // The text is built only when another program asks for it; QPointer becomes null if the box is
    // destroyed, and an insert since the offer changes the version, so the request yields an empty
    // string instead.
    auto text = [box = QPointer<const HelpBox>(this), from, to, version = textVersion_] {
        return box && box->textVersion_ == version ? box->textBetween(from, to) : QString();
    };
    clipboard->setMimeData(new HelpSelectionData(std::move(text)), QClipboard::Selection);
}

// The caret shows at once wherever it goes, and blinks at the desktop's rate
// while the box has the focus; a flash time of 0 keeps it steady.
void HelpBox::restartBlink() {
    caretOn_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        blinkTimer_.start(flashTime / 2);
    else
        blinkTimer_.stop();
    viewport()->update();
}

void HelpBox::blink() {
    caretOn_ = !caretOn_;
    // Only the caret's rect, widened by a pixel on each side, is repainted.
    viewport()->update(caretRect().toAlignedRect().adjusted(-1, 0, 1, 0));
}

}  // namespace pelkora
