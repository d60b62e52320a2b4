#include "main_window/game_controller.h"

#include <algorithm>
#include <string>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "game/game_files.h"
#include "game/settings_tables.h"
#include "main_window/design_look.h"
#include "main_window/name_box.h"
#include "main_window/widget_text.h"
#include "platform/cp1251.h"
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
void KeepCaptionRussian(QAbstractButton* button, const QString& caption) {
    const QString text = button->text();
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) button->setText(caption);
}

}  // namespace

bool MessageBoxCancelQuestion::ConfirmEndGame() {
    FirmQuestionBox box(QMessageBox::Question, design::text(kProgramName),
                        QStringLiteral("Вы уверены, что хотите завершить текущую игру ?"),
                        QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    KeepCaptionRussian(box.button(QMessageBox::Yes), QStringLiteral("&Да"));
    KeepCaptionRussian(box.button(QMessageBox::No), QStringLiteral("&Нет"));
    return box.exec() == QMessageBox::Yes;
}

void GameController::EntryWatch::OpenNameEntry(int score) {
    // The records check has set the row just before it opens the entry.
    pending_ = PendingNameEntry{g_.recordPosition, g_.scoreColumn, score};
    view_.OpenNameEntry(score);
}

GameController::GameController(GameState& g, GMenu& menu, GirlPictureView& pictures, CancelQuestion& question,
                               ProgramCommands& program, FailureReport& failure, QObject* parent)
    : QObject(parent),
      g_(g),
      menu_(menu),
      pictures_(pictures),
      question_(question),
      program_(program),
      failure_(failure),
      view_(g, menu, pending_) {
    connect(&menu, &GMenu::portraitClicked, this, Guarded(failure_, [this](int index) { PortraitClick(index); }));
    connect(&menu, &GMenu::portraitDoubleClicked, this, Guarded(failure_, [this](int) { PortraitDoubleClick(); }));
    connect(&menu, &GMenu::letterKeyClicked, this, Guarded(failure_, [this](int index) { LetterKeyClick(index); }));
    connect(&menu, &GMenu::commandButtonClicked, this,
            Guarded(failure_, [this](int index) { CommandButtonClick(index); }));
    connect(&menu, &GMenu::closeButtonClicked, this, Guarded(failure_, [this](int) { ClosePanels(); }));
    connect(&menu, &GMenu::menuCommand, this, Guarded(failure_, [this](MenuItem item) { MenuChoice(item); }));
    connect(&menu, &GMenu::nameKeyPressed, this, Guarded(failure_, [this](int code) { NameKeyPress(code); }));
}

void GameController::PortraitClick(int index) { SelectLevel(g_, view_, index); }

void GameController::PortraitDoubleClick() {
    // The click that comes first has already chosen the level.
    StartLevelAtOnce(g_, view_, pictures_);
}

void GameController::LetterKeyClick(int index) {
    menu_.letterKey(index)->setEnabled(false);
    PressLetterKey(g_, view_, index);
}

void GameController::CommandButtonClick(int index) {
    if (index == 0) {
        if (question_.ConfirmEndGame()) EndGameConfirmed(g_, view_);
    } else if (index == 1) {
        ContinueRound(g_, view_, pictures_);
    }
}

void GameController::MenuChoice(MenuItem item) {
    switch (item) {
        case MenuItem::newgame: NewGame(g_, view_); return;
        case MenuItem::goods: ShowBestPlayers(); return;
        case MenuItem::vyzspr: ShowHelp(); return;
        case MenuItem::finpl: program_.PlayMusic(); return;
        case MenuItem::rndpl: program_.StopMusic(); return;
        case MenuItem::infprog: program_.ShowAbout(); return;
        case MenuItem::exit: program_.Exit(); return;
        default: break;
    }
    if (const DifficultyRow* row = findByItem(kDifficulties, item)) ChooseDifficulty(g_, view_, *row);
    if (const ThemeRow* row = findByItem(kThemes, item)) ChooseTheme(g_, view_, *row);
    if (const ModeRow* row = findByItem(kModes, item)) ChooseMode(g_, view_, *row);
}

void GameController::ShowBestPlayers() {
    view_.SetPanelVisible(Panel::Frame4, true);
    view_.SetPanelVisible(Panel::Frame5, false);
    const BestPlayersLines lines = ReadBestPlayers(g_);
    view_.SetPortraitsEnabled(false);
    for (std::size_t i = 0; i < lines.size(); ++i)
        menu_.bestPlayersLine(static_cast<int>(i))->setText(WidgetText(lines[i]));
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
        // The box takes only characters the code page holds.
        const std::optional<std::string> name = cp1251::fromUtf16(box->text().toStdU16String());
        WriteBestPlayer(g_, *pending_, name.value_or(std::string()));
        pending_.reset();
        AskForPortrait(view_);
        box->clear();
        view_.SetPanelVisible(Panel::Frame3, false);
        box->setEnabled(false);
        g_.recordPosition = GameState::kNoRecordRow;
        ResetGame(g_, view_);
        ShowBestPlayers();
    }
    CloseGameDatabase(g_);
}

}  // namespace pelkora
