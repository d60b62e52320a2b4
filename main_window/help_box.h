// The help box Text1: a read-only text box without a border that holds its
// Windows-1251 text as bytes, wraps it by arithmetic on a monospaced font and
// draws only the rows in view, so a help file of any size and shape is shown
// whole without holding up the window.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <cstddef>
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
    // left behind it. Nothing in the text is interpreted.
    void insertText(std::string_view cp1251);

    const std::string& text() const { return text_; }  // Windows-1251, as inserted
    QString toPlainText() const;                       // line breaks as '\n'
    QString selectedText() const;
    std::size_t caretPosition() const { return caret_; }  // byte offsets into text()
    std::size_t anchorPosition() const { return anchor_; }
    void setSelection(std::size_t anchor, std::size_t caret);

    // The wrapped rows as they are drawn now.
    int columns() const;
    int rowCount() const;
    QString rowText(int row) const;
    int firstVisibleRow() const;
    int visibleRowCount() const;
    // Pixels a row of text may take: the viewport less the margins.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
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
    double xOf(const HelpRow& row, std::size_t position) const;
    std::size_t positionAt(QPoint point) const;
    void moveCaret(std::size_t position, bool keepAnchor);
    std::size_t verticalMove(int rows) const;
    std::size_t stepRight(std::size_t position) const;
    std::size_t stepLeft(std::size_t position) const;
    void ensureCaretVisible();
    void selectAll();
    void copySelection() const;

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    mutable HelpRows rows_;
    mutable bool rowsValid_ = false;
};

}  // namespace pelkora
