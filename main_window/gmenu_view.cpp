// The view operations, each on the controls it names and nothing else.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "main_window/design_look.h"
#include "main_window/gmenu.h"
#include "main_window/help_box.h"
#include "main_window/input_blocker.h"
#include "main_window/letter_cell.h"
#include "main_window/name_box.h"
#include "main_window/portrait_image.h"
#include "main_window/widget_text.h"
#include "platform/cp1251.h"

namespace pelkora {

// std::array::at throws std::out_of_range for a cell index outside 0..kCellCount-1, rather than
// writing past the array.
void GMenu::SetCellText(int cell, std::string_view text) { cells_.at(std::size_t(cell))->setGameText(text); }

std::string GMenu::CellText(int cell) const { return cells_.at(std::size_t(cell))->gameText(); }

void GMenu::SetCellFaceUp(int cell, bool faceUp) {
    // Face down the letter is drawn in the cell's own back colour.
    design::setForeColour(*cells_.at(std::size_t(cell)),
                          faceUp ? design::colour::windowText : design::colour::lightCyan);
}

// Left and top are in design units, converted like every other place; the cell keeps its size.
void GMenu::PlaceCell(int cell, int left, int top) {
    cells_.at(std::size_t(cell))->move(design::toPixels(left), design::toPixels(top));
}

void GMenu::SetCellVisible(int cell, bool visible) { cells_.at(std::size_t(cell))->setVisible(visible); }

// These use the fixed counter slots 0, 1 and 2 with no range check.
void GMenu::ShowTriesLeft(int number) { counters_[0]->setText(QString::number(number)); }
void GMenu::ShowWordsLeft(int number) { counters_[1]->setText(QString::number(number)); }
void GMenu::ShowScore(int number) { counters_[2]->setText(QString::number(number)); }

void GMenu::ShowSettings(std::string_view mode, std::string_view difficulty, std::string_view theme) {
    settingsCaptions_[0]->setText(widgetText(mode));
    settingsCaptions_[1]->setText(widgetText(difficulty));
    settingsCaptions_[2]->setText(widgetText(theme));
}

void GMenu::SetPanelVisible(Panel panel, bool visible) { frame(panel)->setVisible(visible); }

void GMenu::SetKeysEnabled(bool enabled) {
    for (QPushButton* key : keys_) key->setEnabled(enabled);
}

void GMenu::SetCancelEnabled(bool enabled) { commandButtons_[0]->setEnabled(enabled); }
void GMenu::SetContinueEnabled(bool enabled) { commandButtons_[1]->setEnabled(enabled); }

void GMenu::SetPortraitsEnabled(bool enabled) {
    for (PortraitImage* portrait : portraits_) portrait->setEnabled(enabled);
}

void GMenu::SetPortraitVisible(int portrait, bool visible) {
    portraits_.at(std::size_t(portrait))->setVisible(visible);
}

void GMenu::SetPortraitRaised(int portrait, bool raised) { portraits_.at(std::size_t(portrait))->setRaised(raised); }

// The current font is copied, so its family and weight stay and only its size changes; the size is
// given in points and stored as pixels.
void GMenu::SetMessage(std::string_view text, int fontSize) {
    QFont font = message_->font();
    font.setPixelSize(design::pointsToPixels(fontSize));
    message_->setFont(font);
    message_->setText(widgetText(text));
}

void GMenu::OpenNameEntry(int score) {
    // The box must be shown and enabled before it can take the focus.
    frame(Panel::Frame3)->show();
    nameBox_->setEnabled(true);
    nameBox_->setFocus(Qt::OtherFocusReason);
    // The score is written as decimal text, which NameEntryScore later reads back with toInt.
    nameScore_->setText(QString::number(score));
}

// Restoring clears both the minimised and maximised flags; minimising adds its flag and leaves the
// others as they are.
void GMenu::SetWindowMinimised(bool minimised) {
    setWindowState(minimised ? (windowState() | Qt::WindowMinimized)
                             : (windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)));
}

// Repeated calls with false keep the one blocker already held, and true destroys it; takesInput
// reports only whether a blocker is held.
void GMenu::SetWindowEnabled(bool enabled) {
    if (enabled)
        inputBlocker_.reset();
    else if (!inputBlocker_)
        inputBlocker_ = std::make_unique<InputBlocker>(*this, [this] { emit reachedWhileBlocked(); });
}

void GMenu::AppendHelpText(std::string_view text) { helpBox_->insertText(text); }

// The window's own operations, outside GameView.

void GMenu::DisableLetterKey(int key) { keys_.at(std::size_t(key))->setEnabled(false); }

void GMenu::SetBestPlayersLine(int line, std::string_view text) {
    bestPlayersLines_.at(std::size_t(line))->setText(widgetText(text));
}

void GMenu::FocusCloseButton(int i) { closeButtons_.at(std::size_t(i))->setFocus(); }

// If the text cannot be converted, value_or returns an empty string.
std::string GMenu::NameBoxText() const {
    // The box takes only characters the code page holds.
    return cp1251::fromUtf16(nameBox_->text().toStdU16String()).value_or(std::string());
}

// QString::toInt gives 0 when the label holds no number.
int GMenu::NameEntryScore() const { return nameScore_->text().toInt(); }

void GMenu::CloseNameEntry() {
    nameBox_->clear();
    SetPanelVisible(Panel::Frame3, false);
    nameBox_->setEnabled(false);
}

}  // namespace pelkora
