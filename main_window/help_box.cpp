/*
 * Shows a Windows-1251 byte string as a read-only, wrapped, scrollable text box, painting only the
 * rows from the scroll bar's value down to the viewport's bottom. The scroll bar's value is the
 * index of the first visible row. Layout is lazy: invalidateRows clears rowsValid_, and
 * layOutIfNeeded, which every reader of rows_ calls first, lays the text out again when it is
 * stale or when the column count that fits the current width and font has changed. Caret and
 * anchor are byte offsets into text_, and shown() turns a row's bytes into a QString with tabs
 * spread to spaces, so pixel positions are measured on the string that is drawn.
 */
#include "main_window/help_box.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

#include "main_window/widget_text.h"
#include "platform/cp1251.h"

namespace pelkora {
namespace {

// Shared by toPlainText and textBetween, so the whole text and a selection of it are converted the
// same way.
QString plainText(std::string_view cp1251Text) {
    QString text = widgetText(cp1251Text);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));  // a lone CR breaks the line too
    return text;
}

}  // namespace

HelpBox::HelpBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::NoFrame);
    // The bar is kept on even for short text so textWidth can subtract its width before the box is
    // first shown, and the column count does not change when the text grows past one page.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // Scroll values are row indices, so one step of the bar is one row.
    verticalScrollBar()->setSingleStep(1);
    connect(&blinkTimer_, &QTimer::timeout, this, &HelpBox::blink);
    // Each tick moves the caret again to the last pointer position, which is beyond the edge, so
    // the view keeps scrolling while the pointer is held still.
    connect(&dragTimer_, &QTimer::timeout, this, [this] { dragTo(dragPoint_); });
    // A changed desktop flash time restarts the blink at the new rate.
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, &HelpBox::restartBlink);
}

void HelpBox::insertText(std::string_view cp1251) {
    // The selection is replaced; with no selection from equals to and the text is only inserted.
    const std::size_t from = std::min(anchor_, caret_);
    const std::size_t to = std::max(anchor_, caret_);
    // Built once at its final size: the old text and the new one are the
    // only copies held, however long the inserted text is.
    std::string joined;
    joined.reserve(text_.size() - (to - from) + cp1251.size());
    joined.append(text_, 0, from).append(cp1251).append(text_, to);
    text_.swap(joined);
    // A selection offered earlier to the primary selection compares this version and yields
    // nothing once it differs, since its offsets may no longer fit the new text.
    ++textVersion_;
    // The selection collapses behind the inserted text: for "abcdef" with anchor 1 and caret 4,
    // inserting "XY" gives "aXYef" with both at 3.
    caret_ = anchor_ = from + cp1251.size();
    // While visible the flag is cleared, so an earlier pending move to the view is dropped.
    caretToView_ = !isVisible();
    invalidateRows();
}

QString HelpBox::toPlainText() const { return plainText(text_); }

QString HelpBox::selectedText() const { return textBetween(std::min(anchor_, caret_), std::max(anchor_, caret_)); }

// Expects from <= to <= text_.size(); string_view::substr throws if from is past the end.
QString HelpBox::textBetween(std::size_t from, std::size_t to) const {
    return plainText(std::string_view(text_).substr(from, to - from));
}

void HelpBox::setSelection(std::size_t anchor, std::size_t caret) {
    // Both ends are clamped to the text, and the view is not scrolled to the caret.
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    caretToView_ = false;  // placed on purpose, it stays where it is put
    viewport()->update();
}

int HelpBox::columns() const {
    layOutIfNeeded();
    return rows_.columns();
}

int HelpBox::rowCount() const {
    layOutIfNeeded();
    return rows_.count();
}

QString HelpBox::rowText(int row) const {
    layOutIfNeeded();
    return shown(rows_.row(text_, row));
}

int HelpBox::firstVisibleRow() const { return verticalScrollBar()->value(); }

// Only whole rows below the top margin count, and never fewer than one: a 300 px viewport with 16
// px rows gives (300 - 4) / 16 = 18.
int HelpBox::visibleRowCount() const { return std::max(1, int((viewport()->height() - kMargin) / rowHeight())); }

int HelpBox::textWidth() const {
    // The viewport's width once laid out, known before the box is first
    // shown: the scroll bar is always there, at its hinted width.
    return contentsRect().width() - verticalScrollBar()->sizeHint().width() - 2 * kMargin;
}

// The caret is one pixel wide and one row high, at the x of its column in the shown row.
QRectF HelpBox::caretRect() const {
    layOutIfNeeded();
    const int index = rows_.rowOf(text_, caret_);
    const double top = kMargin + (index - firstVisibleRow()) * rowHeight();
    // An empty rect tells paintEvent and blink that the caret's row is out of view.
    if (top < 0 || top >= viewport()->height()) return {};
    const HelpRow row = rows_.row(text_, index);
    const double x = xAt(shown(row), HelpRows::columnOf(text_, row, caret_));
    // The x is clamped so a caret at the end of a full row is still drawn inside the viewport.
    return {std::min(x, double(viewport()->width() - 1)), top, 1, rowHeight()};
}

// While hidden the layout waits for the next reader, so repeated inserts into a hidden box are not
// laid out each time.
void HelpBox::invalidateRows() {
    rowsValid_ = false;
    if (isVisible()) {
        layOutIfNeeded();
        viewport()->update();
    }
}

// Const because readers need rows; rows_ and rowsValid_ are mutable, and the scroll bar is
// adjusted as a side effect.
void HelpBox::layOutIfNeeded() const {
    const int fitting = fittingColumns();
    // A changed fitting width, from a resize or a font change, forces a new layout even when the
    // text is unchanged.
    if (rowsValid_ && fitting == rows_.columns()) return;
    rows_.layOut(text_, fitting);
    rowsValid_ = true;
    updateScrollBar();
}

void HelpBox::updateScrollBar() const {
    QScrollBar* bar = verticalScrollBar();
    const int visible = visibleRowCount();
    // The top row can go no further than the one that puts the last row at the bottom: 100 rows
    // with 18 visible give 0 to 82; setRange pulls the value back in range.
    bar->setRange(0, std::max(0, rows_.count() - visible));
    bar->setPageStep(visible);
}

int HelpBox::fittingColumns() const {
    // Every character of the font is as wide as 'M'; the whole row is
    // measured, so rounding of the advances cannot push a row past the edge.
    const QFontMetricsF metrics(font());
    const double width = textWidth();
    // A first guess from one character's advance, then corrected both ways: with a 500 px width
    // and 7.8 px advance the guess is 64, and if 64 Ms measure 500.2 px it drops to 63.
    int n = std::max(1, int(width / metrics.horizontalAdvance(QLatin1Char('M'))));
    while (n > 1 && metrics.horizontalAdvance(QString(n, QLatin1Char('M'))) > width) --n;
    while (metrics.horizontalAdvance(QString(n + 1, QLatin1Char('M'))) <= width) ++n;
    return n;
}

// Every row takes the font's line spacing, including the space between lines.
double HelpBox::rowHeight() const { return QFontMetricsF(font()).lineSpacing(); }

QString HelpBox::shown(const HelpRow& row) const {
    QString line;
    line.reserve(qsizetype(row.end - row.start));
    for (std::size_t i = row.start; i < row.end; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text_[i]);
        // Every byte before this point made exactly one QChar, so line.size() is the tab's column
        // and the spaces reach the same stop HelpRows counts with widthAt.
        if (byte == '\t')
            line.append(QString(HelpRows::widthAt('\t', int(line.size())), QLatin1Char(' ')));
        else
            line.append(QChar(char16_t(cp1251::toUnicode(byte))));
    }
    return line;
}

// Measured on the shown string, so a tab counts as the spaces it was spread to.
double HelpBox::xAt(const QString& line, int column) const {
    return kMargin + QFontMetricsF(font()).horizontalAdvance(line.left(column));
}

// Returns a fractional column: with 8 px advances, x = 24 lies 20 px past the margin, inside the
// third character, giving 2.5. Left of the margin gives a negative column, and past the end it
// goes on in steps of the width of 'M'.
double HelpBox::columnAt(const QString& line, double x) const {
    const QFontMetricsF metrics(font());
    double left = kMargin;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const double advance = metrics.horizontalAdvance(line[i]);
        if (x < left + advance) return double(i) + (x - left) / advance;
        left += advance;
    }
    return double(line.size()) + (x - left) / metrics.horizontalAdvance(QLatin1Char('M'));
}

HelpRow HelpBox::rowAtY(double y) const {
    layOutIfNeeded();
    // Above or below the view, as many rows on as the pointer is away.
    const int index = firstVisibleRow() + int(std::floor((y - kMargin) / rowHeight()));
    // A pointer beyond the first or last row still picks that row.
    return rows_.row(text_, std::clamp(index, 0, rows_.count() - 1));
}

// The caret boundary nearest the pointer; positionNear rounds a half-way column to the right, so
// 2.5 gives position 3.
std::size_t HelpBox::positionAt(QPoint point) const {
    const HelpRow row = rowAtY(point.y());
    return HelpRows::positionNear(text_, row, columnAt(shown(row), point.x()));
}

// The character under the pointer rather than the boundary nearest it, so a double click on the
// right half of a character still picks that character's run.
std::size_t HelpBox::characterAt(QPoint point) const {
    const HelpRow row = rowAtY(point.y());
    const std::size_t at = HelpRows::characterAt(text_, row, columnAt(shown(row), point.x()));
    return at == row.end && at > row.start ? at - 1 : at;  // past the row's end: its last character
}

void HelpBox::paintEvent(QPaintEvent*) {
    layOutIfNeeded();
    QPainter painter(viewport());
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const QPalette& colours = palette();
    const double height = rowHeight();
    const std::size_t selectionFrom = std::min(anchor_, caret_);
    const std::size_t selectionTo = std::max(anchor_, caret_);
    // The first row is found from its checkpoint once; the rows below it are chained with rowAt
    // from each row's next.
    HelpRow row = rows_.row(text_, firstVisibleRow());
    for (int i = 0;; ++i) {
        const double top = kMargin + i * height;
        if (top >= viewport()->height()) break;
        const double baseline = top + metrics.ascent();
        const QString line = shown(row);
        painter.setPen(colours.color(QPalette::Text));
        // The whole row is drawn in the text colour, then its selected part is filled and drawn
        // again over it in the highlight colours.
        painter.drawText(QPointF(kMargin, baseline), line);
        // The selection is clipped to the row's shown bytes, so hanging blanks and line breaks are
        // not highlighted.
        const std::size_t from = std::max(selectionFrom, row.start);
        const std::size_t to = std::min(selectionTo, row.end);
        if (from < to) {
            const int first = HelpRows::columnOf(text_, row, from);
            const double left = xAt(line, first);
            // Columns index the shown line directly because shown() spreads each tab to one space
            // per column.
            const QString part = line.mid(first, HelpRows::columnOf(text_, row, to) - first);
            painter.fillRect(QRectF(left, top, metrics.horizontalAdvance(part), height),
                             colours.color(QPalette::Highlight));
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(QPointF(left, baseline), part);
        }
        // A text shorter than the view stops at its last row and leaves the rest of the viewport
        // blank.
        if (row.last) break;
        row = HelpRows::rowAt(text_, row.next, rows_.columns());
    }
    const QRectF caret = caretRect();
    if (isCaretShown() && !caret.isEmpty()) {
        painter.setPen(colours.color(QPalette::Text));
        // One pixel is taken off the bottom so the line stays inside its own row.
        painter.drawLine(caret.topLeft(), caret.bottomLeft() - QPointF(0, 1));
    }
}

void HelpBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layOutIfNeeded();
    // Called again because a height-only resize changes the visible row count but not the columns,
    // and layOutIfNeeded would then return without touching the scroll bar.
    updateScrollBar();
}

void HelpBox::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    layOutIfNeeded();
    updateScrollBar();
    if (caretToView_) {
        caretToView_ = false;
        // Text inserted while hidden leaves the caret where the view starts, with no selection.
        caret_ = anchor_ = rows_.row(text_, firstVisibleRow()).start;
    }
}

void HelpBox::changeEvent(QEvent* event) {
    // A new font changes both the column count and the row height.
    if (event->type() == QEvent::FontChange) invalidateRows();
    QAbstractScrollArea::changeEvent(event);
}

}  // namespace pelkora
