/*
 * Implements the helpers that drive the main window as a player would and read back what it shows.
 * Clicks, key presses and typing go through QTest events on the window's widgets. Reads come from
 * widget text, visibility, enabled state and the cells' WindowText colour, with g consulted only
 * for the stage and the points per letter. wordLetters lists the distinct key codes of the word on
 * screen; solveWord and loseByMisses press keys from that list and check the tries, score and
 * cells after each press.
 */
#include "tests/play/play_fixture.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "platform/cp1251.h"
#include "rules/game_setup.h"
#include "tests/support/qt_input.h"

namespace pelkora::test {

namespace {

// cellFaceDown matches this colour exactly; cellFaceUp rules it out.
constexpr QRgb kFaceDown = qRgb(0xC0, 0xFF, 0xFF);  // the cells' own back colour

bool isKeyLetter(std::uint8_t code) { return code >= 192 && code <= 223; }

}  // namespace

PlayTest::PlayTest() {
    SetStartValues(g);
    menu.show();
    menu.activateWindow();
    // The shortcut and typing helpers need the window active. EXPECT is used because gtest's fatal
    // ASSERT needs a function returning void, which a constructor is not.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&menu));
}

PlayTest::~PlayTest() = default;

void PlayTest::clickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void PlayTest::doubleClickPortrait(int portrait) {
    QWidget* widget = menu.portrait(portrait);
    // As the platform delivers it: a click, then the double click.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void PlayTest::choose(MenuItem command) { menu.menuAction(command)->trigger(); }

void PlayTest::pressShortcut(int key) { QTest::keyClick(&menu, Qt::Key(key)); }

void PlayTest::typeName(const QString& text) { typeText(menu.nameBox(), text); }

void PlayTest::pressEnterInName() { QTest::keyClick(menu.nameBox(), Qt::Key_Return); }

// Counters are read from their label text, and text that is not a number reads as 0. The tests use
// 0 for tries, 1 for words left and 2 for score.
int PlayTest::counterValue(int i) { return menu.counter(i)->text().toInt(); }

// The helpers below treat cells 0 up to this count minus one as the word on screen.
int PlayTest::visibleCells() {
    int n = 0;
    for (int i = 0; i < 14; ++i)
        if (!menu.cell(i)->isHidden()) ++n;
    return n;
}

std::string PlayTest::cellLetter(int cell) { return cp1251::toUtf8(menu.CellText(cell)); }

// Face up needs the application's active text colour; should that colour equal the back colour,
// the cell still counts as down.
bool PlayTest::cellFaceUp(int cell) {
    const QColor colour = menu.cell(cell)->palette().color(QPalette::WindowText);
    return colour.rgb() == QApplication::palette().color(QPalette::Active, QPalette::WindowText).rgb() &&
           colour.rgb() != kFaceDown;
}

bool PlayTest::cellFaceDown(int cell) {
    return menu.cell(cell)->palette().color(QPalette::WindowText).rgb() == kFaceDown;
}

bool PlayTest::isPortraitEnabled(int portrait) { return menu.portrait(portrait)->isEnabled(); }

bool PlayTest::isPortraitShown(int portrait) { return !menu.portrait(portrait)->isHidden(); }

bool PlayTest::allKeysEnabledOnScreen(bool enabled) {
    for (int i = 0; i < 31; ++i)
        if (menu.letterKey(i)->isEnabled() != enabled) return false;
    return true;
}

// For each of the three, both the submenu and the action that opens it must match.
bool PlayTest::submenusEnabled(bool enabled) {
    for (const char* name : {"skill", "temas", "rezim"}) {
        QMenu* submenu = menu.subMenu(name);
        if (submenu->isEnabled() != enabled || submenu->menuAction()->isEnabled() != enabled) return false;
    }
    return true;
}

QString PlayTest::messageText() { return menu.message()->text(); }

std::vector<std::uint8_t> PlayTest::wordLetters() {
    std::vector<std::uint8_t> letters;
    for (int cell = 0; cell < visibleCells(); ++cell) {
        const std::string text = menu.CellText(cell);
        if (text == "-") continue;
        EXPECT_EQ(text.size(), 1u);
        auto code = static_cast<std::uint8_t>(text.front());
        if (code == kLetterShortI) code = kLetterI;  // "Й" is turned up by "И"
        EXPECT_TRUE(isKeyLetter(code)) << "cell " << cell << " holds no key's letter";
        // Each code appears once, in the order of its first appearance.
        if (std::find(letters.begin(), letters.end(), code) == letters.end()) letters.push_back(code);
    }
    return letters;
}

void PlayTest::solveWord() {
    const int cells = visibleCells();
    for (std::uint8_t code : wordLetters()) {
        // Counted before the click, while the matching cells are still face down.
        int matches = 0;
        for (int cell = 0; cell < cells; ++cell) {
            auto held = static_cast<std::uint8_t>(menu.CellText(cell).front());
            if (held == code || (code == kLetterI && held == kLetterShortI)) {
                EXPECT_TRUE(cellFaceDown(cell)) << cell;
                ++matches;
            }
        }
        const int tries = counterValue(0);
        const int score = counterValue(2);
        clickKey(code);
        EXPECT_FALSE(menu.letterKey(keyOfCode(code))->isEnabled());
        // After the level's last word the tries are paid out; the caller checks that.
        if (g.stage != WordSolved) {
            EXPECT_EQ(counterValue(2), score + matches * g.pointsPerLetter);
            // A click costs a try and each turned cell gives one back, so a letter found twice
            // leaves one try more.
            EXPECT_EQ(counterValue(0), tries + matches - 1);
        }
        for (int cell = 0; cell < cells; ++cell) {
            const auto held = static_cast<std::uint8_t>(menu.CellText(cell).front());
            if (held == code || (code == kLetterI && held == kLetterShortI)) {
                EXPECT_TRUE(cellFaceUp(cell)) << cell;
            }
        }
    }
    // At the end every cell is face up, the hyphen included.
    for (int cell = 0; cell < cells; ++cell) EXPECT_TRUE(cellFaceUp(cell)) << cell;
}

void PlayTest::loseByMisses() {
    const std::vector<std::uint8_t> letters = wordLetters();
    // Counts down from 223 and ends below 192, or as soon as the play panel goes away, which is
    // how the loss shows.
    for (std::uint8_t code = 223; code >= 192 && panelShown(Panel::Frame2); --code) {
        // kLetterShortI is skipped because wordLetters folds it into kLetterI.
        if (code == kLetterShortI || std::find(letters.begin(), letters.end(), code) != letters.end()) continue;
        // Keys already pressed are passed over.
        if (!menu.letterKey(keyOfCode(code))->isEnabled()) continue;
        clickKey(code);
    }
    ASSERT_FALSE(panelShown(Panel::Frame2)) << "the tries did not run out";
}

}  // namespace pelkora::test
