// A letter cell: holds its Windows-1251 character as given, shows it in its
// text colour (which may match its back colour: face down) inside a flat border.
#pragma once

#include <QLabel>

#include <string>
#include <string_view>

namespace pelkora {

class LetterCell : public QLabel {
public:
    explicit LetterCell(QWidget* parent);

    void setGameText(std::string_view text);
    const std::string& gameText() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text_;
};

}  // namespace pelkora
