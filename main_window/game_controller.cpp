#include "main_window/game_controller.h"

#include <array>
#include <stdexcept>
#include <string>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "main_window/widget_text.h"
#include "platform/cp1251.h"
#include "rules/game_end.h"
#include "rules/game_setup.h"
#include "rules/level_stages.h"
#include "rules/settings_choice.h"
#include "rules/settings_tables.h"
#include "rules/word_play.h"
#include "store/game_database.h"

namespace pelkora {

namespace {

constexpr int kBestPlayersLines = 12;
constexpr int kEnterCode = 13;
constexpr int kNoRecordRow = 4;

// The settings items of the menu and the rows of the settings tables they stand for.
struct SettingsCommand {
    MenuCommand command;
    MenuItem item;
};
constexpr std::array<SettingsCommand, 10> kSettingsCommands{{
    {MenuCommand::daun, MenuItem::daun},
    {MenuCommand::medim, MenuItem::medim},
    {MenuCommand::yaman, MenuItem::yaman},
    {MenuCommand::vundr, MenuItem::vundr},
    {MenuCommand::citys, MenuItem::citys},
    {MenuCommand::imena, MenuItem::imena},
    {MenuCommand::strana, MenuItem::strana},
    {MenuCommand::model, MenuItem::model},
    {MenuCommand::norma, MenuItem::norma},
    {MenuCommand::strva, MenuItem::strva},
}};

// The box takes only characters Windows-1251 can hold; anything else is left out
// rather than stored as something the player did not type.
std::string ToWindows1251(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const int byte = cp1251::fromUnicode(c.unicode());
        if (byte >= 0 && !c.isSurrogate()) out.push_back(static_cast<char>(byte));
    }
    return out;
}

std::uint8_t CaptionCode(const QPushButton& key) {
    const std::string caption = ToWindows1251(key.text());
    if (caption.size() != 1) throw std::logic_error("a letter key's caption is not one letter");
    return static_cast<std::uint8_t>(caption.front());
}

// The question box offers Yes and No alone: Escape and the title bar's close
// button do nothing.
class FirmQuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

bool MessageBoxCancelQuestion::ConfirmEndGame() {
    FirmQuestionBox box(QMessageBox::Question, QStringLiteral("Pelkora"),
                        QStringLiteral("Вы уверены, что хотите завершить текущую игру ?"),
                        QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void GameController::EntryWatch::OpenNameEntry(int score) {
    // The records check has set the row just before it opens the entry.
    pending_ = PendingNameEntry{g_.recordPosition, g_.scoreColumn, score};
    view_.OpenNameEntry(score);
}

GameController::GameController(GameState& g, GMenu& menu, GirlPictureView& pictures, CancelQuestion& question,
                               QObject* parent)
    : QObject(parent), g_(g), menu_(menu), pictures_(pictures), question_(question), view_(g, menu, pending_) {
    connect(&menu, &GMenu::portraitClicked, this, [this](int index) { PortraitClick(index); });
    connect(&menu, &GMenu::portraitDoubleClicked, this, [this](int) { PortraitDoubleClick(); });
    connect(&menu, &GMenu::letterKeyClicked, this, [this](int index) { LetterKeyClick(index); });
    connect(&menu, &GMenu::commandButtonClicked, this, [this](int index) { CommandButtonClick(index); });
    connect(&menu, &GMenu::closeButtonClicked, this, [this](int) { ClosePanels(); });
    connect(&menu, &GMenu::menuCommand, this, [this](MenuCommand command) { MenuChoice(command); });
    connect(&menu, &GMenu::nameKeyPressed, this, [this](int code) { NameKeyPress(code); });
}

void GameController::PortraitClick(int index) {
    view_.SetSettingsMenusEnabled(false);
    g_.level = index;
    for (int portrait = 0; portrait < kPortraitCount; ++portrait) view_.SetPortraitRaised(portrait, false);
    view_.SetPortraitRaised(g_.level, true);
    view_.SetCancelEnabled(true);
    view_.SetContinueEnabled(true);
    view_.SetMessage(std::string("Уровень "_cp) + std::to_string(g_.level) + std::string(". Продолжить?"_cp), 24);
}

void GameController::PortraitDoubleClick() {
    // The click that comes first has already chosen the level.
    g_.stage = Playing;
    RunRoundStage(g_, view_, pictures_);
    view_.SetKeysEnabled(true);
}

void GameController::LetterKeyClick(int index) {
    QPushButton* key = menu_.letterKey(index);
    g_.letterCode = CaptionCode(*key);
    key->setEnabled(false);
    GuessLetter(g_, view_);
}

void GameController::CommandButtonClick(int index) {
    if (index == 0) {
        if (!question_.ConfirmEndGame()) return;
        view_.SetPortraitsEnabled(false);
        view_.SetContinueEnabled(false);
        EndGame(g_, view_);
    } else if (index == 1) {
        view_.SetKeysEnabled(true);
        g_.stage += 1;
        RunRoundStage(g_, view_, pictures_);
    }
}

void GameController::MenuChoice(MenuCommand command) {
    switch (command) {
        case MenuCommand::newgame: NewGame(g_, view_); return;
        case MenuCommand::goods: ShowBestPlayers(); return;
        case MenuCommand::vyzspr: ShowHelp(); return;
        default: break;
    }
    // The music, the about box and the exit are handled by their own owners.
    for (const SettingsCommand& settings : kSettingsCommands) {
        if (settings.command != command) continue;
        if (const DifficultyRow* row = findByItem(kDifficulties, settings.item)) ChooseDifficulty(g_, view_, *row);
        if (const ThemeRow* row = findByItem(kThemes, settings.item)) ChooseTheme(g_, view_, *row);
        if (const ModeRow* row = findByItem(kModes, settings.item)) ChooseMode(g_, view_, *row);
        return;
    }
}

void GameController::ShowBestPlayers() {
    view_.SetPanelVisible(Panel::Frame4, true);
    view_.SetPanelVisible(Panel::Frame5, false);
    const BestPlayersLines lines = ReadBestPlayers(g_);
    view_.SetPortraitsEnabled(false);
    for (int i = 0; i < kBestPlayersLines; ++i)
        menu_.bestPlayersLine(i)->setText(WidgetText(lines[static_cast<std::size_t>(i)]));
    menu_.closeButton(0)->setFocus();
}

void GameController::ShowHelp() {
    view_.SetPanelVisible(Panel::Frame4, false);
    view_.SetPanelVisible(Panel::Frame5, true);
    view_.SetPortraitsEnabled(false);
    menu_.closeButton(1)->setFocus();
}

void GameController::ClosePanels() {
    view_.SetPanelVisible(Panel::Frame4, false);
    view_.SetPanelVisible(Panel::Frame5, false);
    // During a level the portraits stay locked under the play panel.
    if (menu_.isPanelVisible(Panel::Frame2)) return;
    view_.SetPortraitsEnabled(true);
}

void GameController::NameKeyPress(int code) {
    OpenPlayersForNameKey(g_);
    if (code == kEnterCode && pending_) {
        QLineEdit* box = menu_.nameBox();
        WriteBestPlayer(g_, *pending_, ToWindows1251(box->text()));
        pending_.reset();
        view_.SetMessage("Выберете девушку"_cp, 24);
        box->clear();
        view_.SetPanelVisible(Panel::Frame3, false);
        box->setEnabled(false);
        g_.recordPosition = kNoRecordRow;
        ResetGame(g_, view_);
        ShowBestPlayers();
    }
    CloseGameDatabase(g_);
}

}  // namespace pelkora
