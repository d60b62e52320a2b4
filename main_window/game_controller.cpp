/*
 * Routes the main window's signals to the game rules. The constructor connects each GMenu signal
 * through guarded, so an exception in a handler goes to the FailureReport instead of into Qt. Most
 * handlers pass the shared GameState and the menu on to a rules function. The controller shows and
 * hides the best-players and help panels itself. Name entry goes through NameKeyPress, which opens
 * the players store, writes the record on Enter and then closes the database.
 * MessageBoxCancelQuestion asks, in Russian, before a game is ended.
 */
#include "main_window/game_controller.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include "game/game_files.h"
#include "game/settings_tables.h"
#include "main_window/design_look.h"
#include "main_window/name_box.h"
#include "rules/game_setup.h"
#include "rules/player_input.h"
#include "rules/settings_choice.h"
#include "store/game_database.h"

namespace pelkora {

namespace {

// The question box offers Yes and No alone: Escape and the title bar's close
// button do nothing.
class FirmQuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Accepting the Cancel key (Escape) without passing it on keeps the box open until Yes or
        // No is pressed.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Qt's Russian translation gives the standard buttons their captions; where it
// is not installed they would still read in English.
void keepCaptionRussian(QAbstractButton* button, const QString& caption) {
    const QString text = button->text();
    // A caption holding any non-ASCII character is kept as the translation gave it. An all-ASCII
    // caption, such as "&Yes", is replaced; so is an empty one.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) button->setText(caption);
}

}  // namespace

bool MessageBoxCancelQuestion::ConfirmEndGame() {
    FirmQuestionBox box(QMessageBox::Question, design::text(kProgramName),
                        QStringLiteral("Вы уверены, что хотите завершить текущую игру ?"),
                        QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    // Yes is the default, so Enter confirms ending the game.
    box.setDefaultButton(QMessageBox::Yes);
    keepCaptionRussian(box.button(QMessageBox::Yes), QStringLiteral("&Да"));
    keepCaptionRussian(box.button(QMessageBox::No), QStringLiteral("&Нет"));
    // Only Yes counts as a confirmation.
    return box.exec() == QMessageBox::Yes;
}

// The references are stored, not owned, so each object they refer to must outlive the controller.
GameController::GameController(GameState& g, GMenu& menu, GirlPictureView& pictures, CancelQuestion& question,
                               ProgramCommands& program, FailureReport& failure, QObject* parent)
    : QObject(parent),
      g_(g),
      menu_(menu),
      pictures_(pictures),
      question_(question),
      program_(program),
      failure_(failure) {
    // With this as the context object, every connection is dropped when the controller is
    // destroyed.
    connect(&menu, &GMenu::portraitClicked, this, guarded(failure_, [this](int index) { PortraitClick(index); }));
    connect(&menu, &GMenu::portraitDoubleClicked, this, guarded(failure_, [this](int) { PortraitDoubleClick(); }));
    connect(&menu, &GMenu::letterKeyClicked, this, guarded(failure_, [this](int index) { LetterKeyClick(index); }));
    connect(&menu, &GMenu::commandButtonClicked, this,
            guarded(failure_, [this](int index) { CommandButtonClick(index); }));
    connect(&menu, &GMenu::closeButtonClicked, this, guarded(failure_, [this](int) { ClosePanels(); }));
    connect(&menu, &GMenu::menuCommand, this, guarded(failure_, [this](MenuItem item) { MenuChoice(item); }));
    connect(&menu, &GMenu::nameKeyPressed, this, guarded(failure_, [this](int code) { NameKeyPress(code); }));
    // The picture is the way back to a main window that waits for it.
    connect(&menu, &GMenu::reachedWhileBlocked, this, guarded(failure_, [this] { pictures_.BringPictureForward(); }));
}

void GameController::PortraitClick(int index) { SelectLevel(g_, menu_, index); }

void GameController::PortraitDoubleClick() {
    // The click that comes first has already chosen the level.
    StartLevelAtOnce(g_, menu_, pictures_);
}

void GameController::LetterKeyClick(int index) {
    // The key is disabled before the rules see the press, so it is already off whatever they then
    // do.
    menu_.DisableLetterKey(index);
    PressLetterKey(g_, menu_, index);
}

void GameController::CommandButtonClick(int index) {
    // Index 0 is cancel and 1 is continue; any other index is ignored.
    if (index == 0) {
        if (question_.ConfirmEndGame()) EndGameConfirmed(g_, menu_);
    } else if (index == 1) {
        ContinueRound(g_, menu_, pictures_);
    }
}

void GameController::MenuChoice(MenuItem item) {
    // The fixed commands return here. Every other item is looked up in the settings tables below,
    // and an item found in none of them does nothing.
    switch (item) {
        case MenuItem::newgame: NewGame(g_, menu_); return;
        case MenuItem::goods: ShowBestPlayers(); return;
        case MenuItem::vyzspr: ShowHelp(); return;
        case MenuItem::finpl: program_.PlayMusic(); return;
        case MenuItem::rndpl: program_.StopMusic(); return;
        case MenuItem::infprog: program_.ShowAbout(); return;
        case MenuItem::exit: program_.Exit(); return;
        default: break;
    }
    if (const DifficultyRow* row = findByItem(kDifficulties, item)) ChooseDifficulty(g_, menu_, *row);
    if (const ThemeRow* row = findByItem(kThemes, item)) ChooseTheme(g_, menu_, *row);
    if (const ModeRow* row = findByItem(kModes, item)) ChooseMode(g_, menu_, *row);
}

void GameController::ShowBestPlayers() {
    // Hiding the help panel means only one of the two panels shows. The portraits are locked while
    // the panel is up.
    menu_.SetPanelVisible(Panel::Frame4, true);
    menu_.SetPanelVisible(Panel::Frame5, false);
    const BestPlayersLines lines = ReadBestPlayers(g_);
    menu_.SetPortraitsEnabled(false);
    for (std::size_t i = 0; i < lines.size(); ++i) menu_.SetBestPlayersLine(static_cast<int>(i), lines[i]);
    // The focus goes to the panel's close button, so Enter or Space closes the panel.
    menu_.FocusCloseButton(0);
}

void GameController::ShowHelp() {
    menu_.SetPanelVisible(Panel::Frame4, false);
    menu_.SetPanelVisible(Panel::Frame5, true);
    menu_.SetPortraitsEnabled(false);
    menu_.FocusCloseButton(1);
}

void GameController::ClosePanels() {
    menu_.SetPanelVisible(Panel::Frame4, false);
    menu_.SetPanelVisible(Panel::Frame5, false);
    // During a level the portraits stay locked under the play panel.
    if (menu_.isPanelVisible(Panel::Frame2)) return;
    menu_.SetPortraitsEnabled(true);
}

std::optional<PendingNameEntry> GameController::pendingNameEntry() const {
    // kNoRecordRow means no record is waiting for a name, so Enter writes nothing.
    if (g_.recordPosition == GameState::kNoRecordRow) return std::nullopt;
    // The score line has shown the entry's score since its records check.
    return PendingNameEntry{g_.recordPosition, g_.recordColumn, menu_.NameEntryScore()};
}

void GameController::NameKeyPress(int code) {
    // The players store is opened for every key, not only Enter, and is closed again at the end of
    // this method.
    OpenPlayersForNameKey(g_);
    if (code == kEnterCode) {
        if (const std::optional<PendingNameEntry> entry = pendingNameEntry()) {
            // The write uses the row and column found by the records check, together with the name
            // box's text as typed.
            WriteBestPlayer(g_, *entry, menu_.NameBoxText());
            AskForPortrait(menu_);
            menu_.CloseNameEntry();
            // Clearing the record position after the write means a second Enter writes nothing.
            // The reset then comes before the panel, so the panel reads the new line.
            g_.recordPosition = GameState::kNoRecordRow;
            ResetGame(g_, menu_);
            ShowBestPlayers();
        }
    }
    CloseGameDatabase(g_);
}

}  // namespace pelkora
