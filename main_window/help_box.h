// The help box Text1: a read-only text box without a border that holds its
// Windows-1251 text as bytes, wraps it by arithmetic on a monospaced font and
// draws only the rows in view, so a help file of any size and shape is shown
// whole without holding up the window. It answers keys and the mouse as the
// desktop's text boxes do.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "main_window/help_box_rows.h"

namespace pelkora {

class HelpBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit HelpBox(QWidget* parent = nullptr);

    // The inner margin around the text, as a plain text box leaves it.
    static constexpr int kMargin = 4;

    // The text inserted at the caret in place of the selection; the caret is
    // left behind it. Nothing in the text is interpreted. Text inserted while
    // the box is hidden is shown from the top, and when the box is next shown
    // the caret stands at the start of the first row in view, so the caret
    // keys go on from what the player sees.
    void insertText(std::string_view cp1251);

    const std::string& text() const { return text_; }  // Windows-1251, as inserted
    QString toPlainText() const;                       // line breaks as '\n'
    QString selectedText() const;
    std::size_t caretPosition() const { return caret_; }  // byte offsets into text()
    std::size_t anchorPosition() const { return anchor_; }
    void setSelection(std::size_t anchor, std::size_t caret);

    // The wrapped rows as they are drawn now, tabs spread to their stops.
    int columns() const;
    int rowCount() const;
    QString rowText(int row) const;
    int firstVisibleRow() const;
    int visibleRowCount() const;
    // Pixels a row of text may take: the viewport less the margins.
    int textWidth() const;

    // The caret's line in the viewport; empty while its row is out of view.
    QRectF caretRect() const;
    // True while the caret is drawn: the box has the focus and the blink is on.
    bool isCaretShown() const { return hasFocus() && caretOn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void invalidateRows();
    void layOutIfNeeded() const;
    void updateScrollBar() const;
    int fittingColumns() const;
    double rowHeight() const;
    QString shown(const HelpRow& row) const;
    QString textBetween(std::size_t from, std::size_t to) const;
    double xAt(const QString& line, int column) const;
    double columnAt(const QString& line, double x) const;
    HelpRow rowAtY(double y) const;
    std::size_t positionAt(QPoint point) const;
    std::size_t characterAt(QPoint point) const;

    std::optional<std::size_t> keyTarget(const QKeyEvent& event);
    void moveCaret(std::size_t position, bool keepAnchor);
    std::size_t verticalMove(int rows) const;
    void ensureCaretVisible();
    void selectAll();
    void copySelection() const;
    void offerSelection() const;
    void restartBlink();
    void blink();
    void dragTo(QPoint point);
    void stopDrag();

    std::string text_;
    unsigned textVersion_ = 0;  // counts the inserts, so an offered selection knows it is stale
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool caretToView_ = false;  // text came in while hidden: the caret joins the view at the next show
    bool caretOn_ = true;       // the blink's phase
    QTimer blinkTimer_;
    QTimer dragTimer_;  // scrolls on while a drag is held beyond the top or bottom edge
    QPoint dragPoint_;
    mutable HelpRows rows_;
    mutable bool rowsValid_ = false;
};

}  // namespace pelkora
