// Whole runs of the program, each with its own application object, ending in
// the exit status.
#include "app/run.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/failure_handler.h"
#include "app/program.h"
#include "game/game_files.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_critical_message.h"
#include "tests/support/recording_music_player.h"
#include "tests/support/test_database.h"

namespace pelkora::test {
namespace {

// Walks the top-level widgets in order and returns the first visible one whose dynamic type is
// Window, or null when none is on screen. Callers stop on null, for example when start-up failed
// before any window appeared.
template <typename Window>
Window* loadedWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(w); window != nullptr && window->isVisible()) return window;
    return nullptr;
}

class RunTest : public ::testing::Test {
protected:
    // Runs the program; once its event loop runs, play takes the user's part.
    int runProgram(std::function<void()> play = {}, bool realPlayer = false) {
        RunParts parts;
        parts.message = &message;
        // A null player leaves runPelkora to provide its own player, which the real-player test
        // relies on. Otherwise every music call goes to the recorder.
        parts.player = realPlayer ? nullptr : &player;
        // play is queued with a zero timer from beforeStart. It therefore runs only once the
        // program's event loop turns. Called directly it would find no window, and nothing would
        // end the loop.
        parts.beforeStart = [play](QApplication&) {
            if (play) QTimer::singleShot(0, play);
        };
        // argv must hold mutable char pointers, so the name is copied into a string that lives
        // until runPelkora returns. argc 1 counts only the name, and the terminating nullptr
        // follows the usual main convention.
        std::string name(kProgramName);
        char* argv[] = {name.data(), nullptr};
        return runPelkora(1, argv, parts);
    }

    // The splash's OK: the main window comes up.
    static GMenu* handOver() {
        // Null here means the splash never became visible. The caller then has no window to work
        // with and skips its steps.
        OProg* splash = loadedWindow<OProg>();
        if (splash == nullptr) return nullptr;
        // The main window is looked up only after the click, so a null result means OK did not
        // bring it up.
        QTest::mouseClick(splash->okButton(), Qt::LeftButton);
        return loadedWindow<GMenu>();
    }

    // Tests delete or damage files in this folder before or during a run to make the program fail
    // in a chosen way.
    GameFolder folder;
    RecordingCriticalMessage message;
    RecordingMusicPlayer player;
};

TEST_F(RunTest, ExitFromTheMenuEndsTheRunWithStatusZero) {
    bool handedOver = false;
    const int status = runProgram([&] {
        GMenu* menu = handOver();
        // This is recorded so the test fails when the main window never came up, even if the run
        // still ends with status 0.
        handedOver = menu != nullptr;
        if (menu != nullptr) menu->menuAction(MenuItem::exit)->trigger();
    });
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(message.texts.empty());
}

TEST_F(RunTest, TheRealPlayerRunsBesideTheProgramAndGoesWithIt) {
    // Silent where the machine has no sound device; either way the run ends cleanly.
    const int status = runProgram(
        [] {
            // The player's thread starts once the splash is on the screen.
            if (OProg* splash = loadedWindow<OProg>(); splash != nullptr && QTest::qWaitForWindowExposed(splash))
                QTest::qWait(300);
            // Exit is triggered even when the wait above failed, so the run still ends and its
            // status can be checked.
            if (GMenu* menu = handOver()) menu->menuAction(MenuItem::exit)->trigger();
        },
        true);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(message.texts.empty());
}

TEST_F(RunTest, FailedStartUpChecksEndTheRunWithTheirOwnStatusAndOneMessage) {
    // With the help file gone a start-up check fails. The expectations are the check's own status,
    // exactly one message, and no music calls, because the run never got to the music.
    std::filesystem::remove(folder.file(kHelpFileName));
    EXPECT_EQ(runProgram(), kExitStartupFailed);
    EXPECT_EQ(message.texts.size(), 1u);
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(RunTest, ADatabaseThatCannotBeReadIsReportedAndEndsTheRunWithStatusOne) {
    // Opening with trunc drops the old content and writes plain text. The file still exists under
    // the database's name but cannot be read as a database.
    std::ofstream(folder.file(kDatabaseName), std::ios::binary | std::ios::trunc) << "not a database at all";
    EXPECT_EQ(runProgram(), 1);
    ASSERT_EQ(message.texts.size(), 1u);
    // The message must name the file. The streamed text prints the actual message when the check
    // fails.
    EXPECT_TRUE(message.texts[0].contains(QStringLiteral("pelbase.mdb"))) << message.texts[0].toStdString();
}

TEST_F(RunTest, AFailureInsideAnEventIsReportedOnceAndEndsTheRunWithStatusOne) {
    bool reachedLevel = false;
    const int status = runProgram([&] {
        GMenu* menu = handOver();
        if (menu == nullptr) return;
        // The database goes only after the main window is up, so start-up passes. The failure then
        // has to come from an event handled later.
        std::filesystem::remove(folder.file(kDatabaseName));
        // Clicking portrait 0 picks a level. reachedLevel below shows the callback got this far
        // before the failing click.
        QTest::mouseClick(menu->portrait(0), Qt::LeftButton);
        reachedLevel = true;
        // The level's first word needs the database, which has gone.
        QTest::mouseClick(menu->commandButton(1), Qt::LeftButton);
        // After the failure nothing more is handled.
        menu->menuAction(MenuItem::exit)->trigger();
    });
    EXPECT_TRUE(reachedLevel);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(message.texts.size(), 1u);
    EXPECT_TRUE(message.texts[0].contains(QStringLiteral("pelbase.mdb"))) << message.texts[0].toStdString();
}

TEST_F(RunTest, TheGameFolderDeletedWhileTheGameRunsIsNamedInTheOneMessage) {
    // canonical is taken before remove_all because it throws for a path that no longer exists. The
    // expected message quotes this exact path.
    const auto path = std::filesystem::canonical(folder.path());
    const int status = runProgram([&] {
        GMenu* menu = handOver();
        if (menu == nullptr) return;
        std::filesystem::remove_all(path);
        QTest::mouseClick(menu->portrait(0), Qt::LeftButton);
        QTest::mouseClick(menu->commandButton(1), Qt::LeftButton);
        menu->menuAction(MenuItem::exit)->trigger();
    });
    EXPECT_EQ(status, 1);
    ASSERT_EQ(message.texts.size(), 1u);
    EXPECT_EQ(message.texts[0], QString::fromStdString("Текущая папка «" + path.string() +
                                                       "», в которой лежат файлы игры, удалена: файл pelbase.mdb в "
                                                       "ней не найти."));
}

// Counts the windows shown while it is installed.
class ShownWindows : public QObject {
public:
    // Only Show events of widgets count. Returning false lets every event go on to its target
    // unchanged.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) ++count;
        return false;
    }
    int count = 0;
};

TEST_F(RunTest, ADamagedBestPlayersTableIsRefusedBeforeTheSplashAndLeftAsItWas) {
    // One default row added to Players gives it four rows where three are required, which is the
    // count the expected message quotes.
    runSqlUtf8(folder.database(), "INSERT INTO Players DEFAULT VALUES;");
    const auto file = folder.database();
    // The bytes are taken after the insert, so the final check proves the run left the damaged
    // file exactly as it found it.
    const std::string before = GameFolder::bytesOf(file);
    ShownWindows shown;
    RunParts parts;
    parts.message = &message;
    parts.player = &player;
    // The filter is installed before start so it would see the splash's Show, if there were one.
    parts.beforeStart = [&shown](QApplication& app) {
        app.installEventFilter(&shown);
        // Should the game start after all, it leaves again at once.
        QTimer::singleShot(0, [] {
            if (GMenu* menu = handOver()) menu->menuAction(MenuItem::exit)->trigger();
        });
    };
    std::string name(kProgramName);
    char* argv[] = {name.data(), nullptr};

    // Only a non-zero status is required here. The message text and the zero window count show
    // where the run stopped.
    EXPECT_NE(runPelkora(1, argv, parts), 0);

    ASSERT_EQ(message.texts.size(), 1u);
    EXPECT_EQ(message.texts[0],
              QString::fromStdString("База данных «" + (std::filesystem::current_path() / "pelbase.mdb").string() +
                                     "», таблица Players: в ней должно быть три строки, а их 4."));
    // No widget Show at all means the table was refused before the splash or any other window
    // appeared.
    EXPECT_EQ(shown.count, 0);
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
}

// Russian, and nothing else: a Cyrillic letter and no Latin one.
bool isRussian(const QString& text) {
    // This returns false at the first Latin letter and true only if at least one Cyrillic letter
    // was seen. Characters of other scripts, such as '&' or a space, are ignored. So "&Копировать"
    // passes, while "Copy" and "&" fail.
    bool cyrillic = false;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Latin) return false;
        cyrillic = cyrillic || c.script() == QChar::Script_Cyrillic;
    }
    return cyrillic;
}

TEST_F(RunTest, QtsOwnTextsAreRussianAsTheNameBoxsContextMenu) {
    QStringList items;
    const int status = runProgram([&] {
        GMenu* menu = handOver();
        if (menu == nullptr) return;
        // createStandardContextMenu hands the menu to the caller, and the unique_ptr deletes it
        // when the callback ends.
        const std::unique_ptr<QMenu> context(menu->nameBox()->createStandardContextMenu());
        for (const QAction* action : context->actions())
            if (!action->isSeparator()) items << action->text();
        menu->menuAction(MenuItem::exit)->trigger();
    });
    EXPECT_EQ(status, 0);
    // Separators are already left out, so this counts only the actions with text.
    ASSERT_GE(items.size(), 6) << "undo, redo, cut, copy, paste, delete, select all";
    // The shortcut after the tab ("Ctrl+Z") is a key's name, the same in every language.
    for (const QString& item : items)
        EXPECT_TRUE(isRussian(item.section(QLatin1Char('\t'), 0, 0))) << item.toStdString();
}

// The pixels of an icon at a task bar's size, to compare two icons by.
QImage iconPixels(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

TEST_F(RunTest, EveryWindowOfTheProgramWearsItsIcon) {
    QImage programIcon, application, splash, box;
    const int status = runProgram([&] {
        // The icon file's own pixels at 32×32 are the reference for the application's icon, the
        // splash's icon and a fresh message box's icon.
        programIcon = iconPixels(QIcon(QStringLiteral(":/pelkora/icon.ico")));
        application = iconPixels(QApplication::windowIcon());
        if (OProg* oprog = loadedWindow<OProg>()) splash = iconPixels(oprog->windowIcon());
        // A message box has no icon of its own: it wears the application's.
        QMessageBox question;
        box = iconPixels(question.windowIcon());
        GMenu* menu = handOver();
        if (menu != nullptr) menu->menuAction(MenuItem::exit)->trigger();
    });
    EXPECT_EQ(status, 0);
    // Two null images compare equal, so without this check a missing resource would let every
    // equality below pass.
    ASSERT_FALSE(programIcon.isNull());
    EXPECT_EQ(application, programIcon);
    EXPECT_EQ(splash, programIcon);
    EXPECT_EQ(box, programIcon);
}

// Throws from the first window shown: the splash, while the program starts.
class ThrowOnFirstShow : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        // thrown_ is set before throwing, so only the first widget Show throws and later ones pass
        // through untouched.
        if (event->type() == QEvent::Show && object->isWidgetType() && !thrown_) {
            thrown_ = true;
            throw std::runtime_error("сбой при показе окна");
        }
        return false;
    }

private:
    bool thrown_ = false;
};

TEST_F(RunTest, AFailureWhileTheProgramStartsIsReportedAndEndsTheRunWithStatusOne) {
    ThrowOnFirstShow thrower;
    RunParts parts;
    parts.message = &message;
    parts.player = &player;
    parts.beforeStart = [&thrower](QApplication& app) { app.installEventFilter(&thrower); };
    std::string name(kProgramName);
    char* argv[] = {name.data(), nullptr};
    // The status must be kExitFailure. The one message is a fixed lead text followed by the
    // exception's what() text.
    EXPECT_EQ(runPelkora(1, argv, parts), kExitFailure);
    ASSERT_EQ(message.texts.size(), 1u);
    EXPECT_EQ(message.texts[0],
              QString::fromUtf8("Непредвиденный сбой программы.\n\nПодробности: сбой при показе окна"));
}

}  // namespace
}  // namespace pelkora::test
