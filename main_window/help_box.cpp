#include "main_window/help_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "main_window/widget_text.h"
#include "platform/cp1251.h"

namespace pelkora {
namespace {

QString plainText(std::string_view cp1251Text) {
    QString text = WidgetText(cp1251Text);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));  // a lone CR breaks the line too
    return text;
}

}  // namespace

HelpBox::HelpBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
}

void HelpBox::insertText(std::string_view cp1251) {
    const std::size_t from = std::min(anchor_, caret_);
    const std::size_t to = std::max(anchor_, caret_);
    // Built once at its final size: the old text and the new one are the
    // only copies held, however long the inserted text is.
    std::string joined;
    joined.reserve(text_.size() - (to - from) + cp1251.size());
    joined.append(text_, 0, from).append(cp1251).append(text_, to);
    text_.swap(joined);
    caret_ = anchor_ = from + cp1251.size();
    invalidateRows();
}

QString HelpBox::toPlainText() const { return plainText(text_); }

QString HelpBox::selectedText() const {
    const std::size_t from = std::min(anchor_, caret_);
    return plainText(std::string_view(text_).substr(from, std::max(anchor_, caret_) - from));
}

void HelpBox::setSelection(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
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

int HelpBox::visibleRowCount() const { return std::max(1, int((viewport()->height() - kMargin) / rowHeight())); }

int HelpBox::textWidth() const {
    // The viewport's width once laid out, known before the box is first
    // shown: the scroll bar is always there, at its hinted width.
    return contentsRect().width() - verticalScrollBar()->sizeHint().width() - 2 * kMargin;
}

void HelpBox::invalidateRows() {
    rowsValid_ = false;
    if (isVisible()) {
        layOutIfNeeded();
        viewport()->update();
    }
}

void HelpBox::layOutIfNeeded() const {
    const int fitting = fittingColumns();
    if (rowsValid_ && fitting == rows_.columns()) return;
    rows_.layOut(text_, fitting);
    rowsValid_ = true;
    updateScrollBar();
}

void HelpBox::updateScrollBar() const {
    QScrollBar* bar = verticalScrollBar();
    const int visible = visibleRowCount();
    bar->setRange(0, std::max(0, rows_.count() - visible));
    bar->setPageStep(visible);
}

int HelpBox::fittingColumns() const {
    // Every character of the font is as wide as 'M'; the whole row is
    // measured, so rounding of the advances cannot push a row past the edge.
    const QFontMetricsF metrics(font());
    const double width = textWidth();
    int n = std::max(1, int(width / metrics.horizontalAdvance(QLatin1Char('M'))));
    while (n > 1 && metrics.horizontalAdvance(QString(n, QLatin1Char('M'))) > width) --n;
    while (metrics.horizontalAdvance(QString(n + 1, QLatin1Char('M'))) <= width) ++n;
    return n;
}

double HelpBox::rowHeight() const { return QFontMetricsF(font()).lineSpacing(); }

QString HelpBox::shown(const HelpRow& row) const {
    QString line(qsizetype(row.end - row.start), Qt::Uninitialized);
    for (std::size_t i = row.start; i < row.end; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text_[i]);
        line[qsizetype(i - row.start)] = byte == '\t' ? QChar(u' ') : QChar(char16_t(cp1251::toUnicode(byte)));
    }
    return line;
}

double HelpBox::xOf(const HelpRow& row, std::size_t position) const {
    const std::size_t column = std::min(position, row.end) - std::min(row.start, position);
    return kMargin + QFontMetricsF(font()).horizontalAdvance(shown(row).left(qsizetype(column)));
}

std::size_t HelpBox::positionAt(QPoint point) const {
    layOutIfNeeded();
    const double offset = (point.y() - kMargin) / rowHeight();
    const int index = firstVisibleRow() + (offset < 0 ? -1 : int(offset));
    const HelpRow row = rows_.row(text_, std::clamp(index, 0, rows_.count() - 1));
    const QString line = shown(row);
    const QFontMetricsF metrics(font());
    double x = kMargin;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const double advance = metrics.horizontalAdvance(line[i]);
        if (point.x() < x + advance / 2) return row.start + std::size_t(i);
        x += advance;
    }
    return row.end;
}

void HelpBox::moveCaret(std::size_t position, bool keepAnchor) {
    caret_ = position;
    if (!keepAnchor) anchor_ = position;
    ensureCaretVisible();
    viewport()->update();
}

std::size_t HelpBox::verticalMove(int rows) const {
    const int current = rows_.rowOf(text_, caret_);
    const HelpRow from = rows_.row(text_, current);
    const int target = std::clamp(current + rows, 0, rows_.count() - 1);
    if (target == current) return rows < 0 ? 0 : (rows > 0 ? text_.size() : caret_);
    const HelpRow to = rows_.row(text_, target);
    const std::size_t column = std::min(caret_, from.end) - from.start;
    return to.start + std::min(column, to.end - to.start);
}

std::size_t HelpBox::stepRight(std::size_t position) const {
    if (position >= text_.size()) return text_.size();
    const bool crLf = text_[position] == '\r' && position + 1 < text_.size() && text_[position + 1] == '\n';
    return position + (crLf ? 2 : 1);
}

std::size_t HelpBox::stepLeft(std::size_t position) const {
    if (position == 0) return 0;
    const bool crLf = position >= 2 && text_[position - 1] == '\n' && text_[position - 2] == '\r';
    return position - (crLf ? 2 : 1);
}

void HelpBox::ensureCaretVisible() {
    layOutIfNeeded();
    const int row = rows_.rowOf(text_, caret_);
    QScrollBar* bar = verticalScrollBar();
    const int visible = visibleRowCount();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visible)
        bar->setValue(row - visible + 1);
}

void HelpBox::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    viewport()->update();
}

void HelpBox::copySelection() const {
    if (anchor_ != caret_) QGuiApplication::clipboard()->setText(selectedText());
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
    const int first = firstVisibleRow();
    HelpRow row = rows_.row(text_, first);
    for (int i = 0;; ++i) {
        const double top = kMargin + i * height;
        if (top >= viewport()->height()) break;
        const double baseline = top + metrics.ascent();
        const QString line = shown(row);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QPointF(kMargin, baseline), line);
        const std::size_t from = std::max(selectionFrom, row.start);
        const std::size_t to = std::min(selectionTo, row.end);
        if (from < to) {
            const double left = xOf(row, from);
            const QString part = line.mid(qsizetype(from - row.start), qsizetype(to - from));
            painter.fillRect(QRectF(left, top, metrics.horizontalAdvance(part), height),
                             colours.color(QPalette::Highlight));
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(QPointF(left, baseline), part);
        }
        const bool caretHere = caret_ >= row.start && (caret_ < row.next || row.last);
        if (hasFocus() && caretHere) {
            const double x = std::min(xOf(row, caret_), double(viewport()->width() - 1));
            painter.setPen(colours.color(QPalette::Text));
            painter.drawLine(QPointF(x, top), QPointF(x, top + height - 1));
        }
        if (row.last) break;
        row = HelpRows::rowAt(text_, row.next, rows_.columns());
    }
}

void HelpBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layOutIfNeeded();
    updateScrollBar();
}

void HelpBox::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    layOutIfNeeded();
    updateScrollBar();
}

void HelpBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) invalidateRows();
    QAbstractScrollArea::changeEvent(event);
}

void HelpBox::keyPressEvent(QKeyEvent* event) {
    layOutIfNeeded();
    if (event == QKeySequence::Copy) return copySelection();
    if (event == QKeySequence::SelectAll) return selectAll();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool whole = event->modifiers() & Qt::ControlModifier;
    const int page = visibleRowCount();
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Left: return moveCaret(stepLeft(caret_), extend);
        case Qt::Key_Right: return moveCaret(stepRight(caret_), extend);
        case Qt::Key_Up: return moveCaret(verticalMove(-1), extend);
        case Qt::Key_Down: return moveCaret(verticalMove(1), extend);
        case Qt::Key_PageUp: bar->setValue(bar->value() - page); return moveCaret(verticalMove(-page), extend);
        case Qt::Key_PageDown: bar->setValue(bar->value() + page); return moveCaret(verticalMove(page), extend);
        case Qt::Key_Home: return moveCaret(whole ? 0 : rows_.row(text_, rows_.rowOf(text_, caret_)).start, extend);
        case Qt::Key_End:
            return moveCaret(whole ? text_.size() : rows_.row(text_, rows_.rowOf(text_, caret_)).end, extend);
        default: event->ignore();
    }
}

void HelpBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    moveCaret(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void HelpBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(event);
    moveCaret(positionAt(event->position().toPoint()), true);
}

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
    viewport()->update();
}

void HelpBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace pelkora
