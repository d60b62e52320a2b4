/*
 * Drives Program through start-up, hand-over, menus, shutdown and level pictures on a fresh game
 * folder, with a recording music player and message sink standing in for the screen and speakers.
 * ProgramTest installs ScreenLog as an application-wide event filter and routes every music call
 * into the same log, so a test can check the order in which tracks start and windows appear.
 * Derived fixtures remove required files, alter word tables, request shutdown both ways or jump to
 * a finished level. Windows that Program unloads are deleted only once DeferredDelete events are
 * flushed, so tests flush them before checking their QPointers.
 */
#include "app/program.h"
#include "app/failure_handler.h"
#include "windows/girls_window.h"

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "game/game_files.h"
#include "main_window/help_box.h"

#include "main_window/game_controller.h"
#include "main_window/widget_text.h"
#include "pelkora_version.h"
#include "store/program_files.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_critical_message.h"
#include "tests/support/recording_music_player.h"
#include "tests/support/test_database.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

// Compared character for character, line break included: a missing file gives the first text,
// altered word-table counts the second.
const QString kMissingComponent =
    QString::fromUtf8("Отсутствует необходимый компонент.\nПопробуйте переустановить программу.");
const QString kChangedDatabase = QString::fromUtf8(
    "Файл pelbase.mdb был подвержен недопустимым изменениям без ведома программы Pelkora.\n"
    "Корректная работы программы не гарантируется. Рекомендуется переустановить программу.");

// Refuses every end-game confirmation it is asked for.
class AnswerNo : public CancelQuestion {
public:
    bool ConfirmEndGame() override { return false; }
};

// One ordered list of what the user could notice: windows coming onto the
// screen and calls on the music player.
class ScreenLog : public QObject {
public:
    // Logs only Show events of top-level windows, and returns false so every event still reaches
    // its target.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && widget->isWindow()) entries.push_back("show " + windowName(widget));
        }
        return false;
    }
    // dynamic_cast also matches subclasses, so those are logged under the known name, and any
    // other window falls back to Qt's class name.
    static std::string windowName(QWidget* window) {
        if (dynamic_cast<OProg*>(window)) return "OProg";
        if (dynamic_cast<GMenu*>(window)) return "GMenu";
        if (dynamic_cast<GIrls*>(window)) return "GIrls";
        return window->metaObject()->className();
    }
    // Entries read like "show OProg" or "music play", in the order they happened.
    std::vector<std::string> entries;
};

std::vector<QWidget*> visibleWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.push_back(w);
    return shown;
}

// With no event loop running, closed windows would otherwise stay alive, and this flush is what
// turns their QPointers null.
void destroyUnloadedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ProgramTest : public ::testing::Test {
protected:
    // The filter is in place before Program starts, so the very first window shown is logged.
    ProgramTest() {
        qApp->installEventFilter(&screen);
        player.onCall = [this](const std::string& call) { screen.entries.push_back("music " + call); };
    }
    // The filter is removed first so that windows torn down with Program are not logged, and the
    // flush then deletes everything Program unloaded.
    ~ProgramTest() override {
        qApp->removeEventFilter(&screen);
        program.reset();
        destroyUnloadedWindows();
    }

    // An ASSERT failing here returns only from this helper, so the calling test goes on and
    // reports its own failures after it.
    void startAndHandOver() {
        ASSERT_TRUE(program->Start());
        ASSERT_NE(program->oprog(), nullptr);
        QTest::mouseClick(program->oprog()->okButton(), Qt::LeftButton);
        ASSERT_TRUE(program->gmenu()->isVisible());
    }

    // Triggers the action directly, without opening the menu on the screen.
    void choose(MenuItem command) { program->gmenu()->menuAction(command)->trigger(); }
    // The player's record of the track of that number in the game folder.
    std::string setFile(int track) const {
        // For track 2 this gives "setFile(<folder>/mus2.mid)", the form the recording player logs
        // for that call.
        return "setFile(" + folder.file("mus" + std::to_string(track) + ".mid").string() + ")";
    }

    GameFolder folder;
    ScreenLog screen;
    RecordingCriticalMessage message;
    RecordingMusicPlayer player;
    AnswerNo question;
    FailureHandler failure{message};
    // Holds references to the members above it, which declaration order constructs first, and the
    // destructor resets it before they are destroyed.
    std::unique_ptr<Program> program = std::make_unique<Program>(player, message, failure, &question);
};

TEST_F(ProgramTest, ANormalStartShowsTheSplashAloneAfterTheFirstTrackHasStarted) {
    ASSERT_TRUE(program->Start());

    // The first track is set and playing before the splash is shown.
    EXPECT_EQ(screen.entries, (std::vector<std::string>{"music " + setFile(1), "music play", "show OProg"}));
    EXPECT_EQ(visibleWindows(), (std::vector<QWidget*>{program->oprog()}));
    EXPECT_FALSE(program->gmenu()->isVisible());
    EXPECT_EQ(program->girls(), nullptr);
    EXPECT_TRUE(message.texts.empty());
    ASSERT_EQ(player.files.size(), 1u);
    EXPECT_EQ(player.files[0], folder.path() / "mus1.mid");
    EXPECT_FALSE(program->oprog()->isModal());
    // The splash's version line is the same text the help box opens with.
    EXPECT_EQ(program->oprog()->versionLine()->text(), widgetText(VersionLine()));
}

TEST_F(ProgramTest, ANormalStartLeavesTheFirstThemesTablesAndTheHelpText) {
    ASSERT_TRUE(program->Start());
    EXPECT_EQ(program->state().workTable, "WorkCity");
    EXPECT_EQ(program->state().wordTable, "WordCity");
    EXPECT_FALSE(program->state().startupFailed);
    const QString help = program->gmenu()->helpBox()->toPlainText();
    // The help text starts with the version line and a newline, and the next check requires more
    // text after them.
    EXPECT_TRUE(help.startsWith(widgetText(VersionLine()) + "\n")) << help.left(80).toStdString();
    EXPECT_GT(help.size(), widgetText(VersionLine()).size() + 1);
}

TEST_F(ProgramTest, TheSplashsOkHandsOverToTheMainWindowAndLoadsThePictureWindowHidden) {
    ASSERT_TRUE(program->Start());
    QPointer<OProg> splash = program->oprog();

    QTest::mouseClick(splash->okButton(), Qt::LeftButton);

    // OK unloads the splash, so Program drops its pointer at once, while the widget itself lives
    // until deferred deletes run.
    EXPECT_EQ(program->oprog(), nullptr);
    ASSERT_NE(program->girls(), nullptr);
    EXPECT_FALSE(program->girls()->isVisible());
    EXPECT_TRUE(program->gmenu()->isVisible());
    EXPECT_EQ(screen.entries.back(), "show GMenu");
    // Handing over to the main window does not restart the music: the calls are still only the
    // first track's.
    EXPECT_EQ(player.calls, (std::vector<std::string>{setFile(1), "play"}));
    destroyUnloadedWindows();
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(visibleWindows(), (std::vector<QWidget*>{program->gmenu()}));
    EXPECT_FALSE(program->hasEnded());
}

TEST_F(ProgramTest, TheSoundMenuAndTheEndOfATrackReachTheMusic) {
    startAndHandOver();
    player.calls.clear();

    // Ending track 1 gives setFile(2) and play, rndpl then adds stop and finpl adds play, matching
    // the expected list.
    player.finish();
    choose(MenuItem::rndpl);
    // The two sound items enable each other: after rndpl only finpl can be chosen.
    EXPECT_TRUE(program->gmenu()->menuAction(MenuItem::finpl)->isEnabled());
    EXPECT_FALSE(program->gmenu()->menuAction(MenuItem::rndpl)->isEnabled());
    choose(MenuItem::finpl);

    EXPECT_EQ(player.calls, (std::vector<std::string>{setFile(2), "play", "stop", "play"}));
    EXPECT_TRUE(program->state().musicOn);
    EXPECT_EQ(program->state().musicTrack, 2);
}

// Each case: the required files taken out of the folder.
class MissingFilesTest : public ProgramTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(MissingFilesTest, OneMessageThenTheProgramEndsWithoutSplashOrMusic) {
    // Each test gets a fresh GameFolder, so removals in one case never reach another.
    for (const std::string& name : GetParam()) std::filesystem::remove(folder.file(name));
    QSignalSpy ended(program.get(), &Program::ended);

    EXPECT_FALSE(program->Start());

    EXPECT_EQ(message.texts, (std::vector<QString>{kMissingComponent}));
    EXPECT_TRUE(player.calls.empty());
    // front() is only evaluated when the check fails, which happens only when the log is
    // non-empty.
    EXPECT_TRUE(screen.entries.empty()) << screen.entries.front();
    EXPECT_TRUE(program->hasEnded());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(program->gmenu(), nullptr);
    EXPECT_EQ(program->oprog(), nullptr);
    EXPECT_EQ(program->girls(), nullptr);
    destroyUnloadedWindows();
    // Once deferred deletes have run, no top-level widget remains, so the failed start left no
    // window behind.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// The cases are the database alone, the program file alone, one music track, and four files at
// once: the help file, two tracks and the program file.
INSTANTIATE_TEST_SUITE_P(Cases, MissingFilesTest,
                         ::testing::Values(std::vector<std::string>{std::string(kDatabaseName)},
                                           std::vector<std::string>{std::string(kProgramName)},
                                           std::vector<std::string>{std::string(kMusicFiles[4])},
                                           std::vector<std::string>{
                                               std::string(kHelpFileName), std::string(kMusicFiles[0]),
                                               std::string(kMusicFiles[2]), std::string(kProgramName)}));

// Each case: the changes made to the word tables.
class ChangedTablesTest : public ProgramTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ChangedTablesTest, TheChangedDatabaseMessageAloneThenTheProgramEnds) {
    // The first case removes one WordName row; the second grows WordCity by one and shrinks
    // WordStran by one, so two tables are off at once.
    for (const std::string& sql : GetParam()) runSqlUtf8(folder.database(), sql);

    EXPECT_FALSE(program->Start());

    // Only the changed-database text appears, because every file is still present.
    EXPECT_EQ(message.texts, (std::vector<QString>{kChangedDatabase}));
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(screen.entries.empty()) << screen.entries.front();
    EXPECT_TRUE(program->hasEnded());
    EXPECT_EQ(program->gmenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedTablesTest,
    ::testing::Values(std::vector<std::string>{"DELETE FROM WordName WHERE rowid = (SELECT MIN(rowid) FROM WordName)"},
                      std::vector<std::string>{
                          "INSERT INTO WordCity (Name) VALUES ('X')",
                          "DELETE FROM WordStran WHERE rowid = (SELECT MAX(rowid) FROM WordStran)"}));

TEST_F(ProgramTest, TheAboutBoxIsLoadedAnewWithFreshLinesEachTimeItIsOpened) {
    startAndHandOver();
    GIrls* pictures = program->girls();

    choose(MenuItem::infprog);
    OProg* first = program->oprog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->copyrightLine()->text(), QString::fromUtf8(PELKORA_COPYRIGHT));
    // Both lines are overwritten so that the second open can show it builds a new box whose load
    // fills them again.
    first->versionLine()->setText(QStringLiteral("stale"));
    first->copyrightLine()->setText(QStringLiteral("stale"));
    QTest::mouseClick(first->okButton(), Qt::LeftButton);
    EXPECT_EQ(program->oprog(), nullptr);
    EXPECT_EQ(program->girls(), pictures);  // no second picture window

    choose(MenuItem::infprog);

    ASSERT_NE(program->oprog(), nullptr);
    EXPECT_EQ(program->oprog()->versionLine()->text(), widgetText(VersionLine()));
    EXPECT_EQ(program->oprog()->copyrightLine()->text(), QString::fromUtf8(PELKORA_COPYRIGHT));
    // The reopened box's OK button is shown within it.
    EXPECT_TRUE(program->oprog()->okButton()->isVisibleTo(program->oprog()));
    EXPECT_TRUE(program->gmenu()->isVisible());
}

TEST_F(ProgramTest, TheAboutBoxOpenAlreadyIsOnlyRaisedAndTheMainWindowStaysUsable) {
    startAndHandOver();
    choose(MenuItem::infprog);
    OProg* box = program->oprog();
    box->versionLine()->setText(QStringLiteral("kept"));

    choose(MenuItem::infprog);

    EXPECT_EQ(program->oprog(), box);
    EXPECT_EQ(box->versionLine()->text(), QStringLiteral("kept"));  // its load did not run again
    // The box is not modal, so the main window still takes input and its help panel opens while
    // the box is up.
    EXPECT_TRUE(program->gmenu()->takesInput());
    choose(MenuItem::vyzspr);  // the help panel opens meanwhile
    EXPECT_TRUE(program->gmenu()->isPanelVisible(Panel::Frame5));
}

// Each case: a way of asking the main window to go.
class ShutdownTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    void requestShutdown() {
        // true chooses the Exit menu item; false closes the window directly.
        if (GetParam())
            choose(MenuItem::exit);
        else
            program->gmenu()->close();  // the title bar's close button
    }
};

TEST_P(ShutdownTest, WithTheAboutBoxOpenEveryWindowIsUnloadedAndTheProgramEnds) {
    startAndHandOver();
    choose(MenuItem::infprog);
    QPointer<QWidget> box = program->oprog();
    QPointer<QWidget> pictures = program->girls();
    QPointer<QWidget> main = program->gmenu();
    QSignalSpy ended(program.get(), &Program::ended);

    requestShutdown();

    // ended is emitted exactly once, even with three windows loaded.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(program->hasEnded());
    EXPECT_EQ(program->oprog(), nullptr);
    EXPECT_EQ(program->girls(), nullptr);
    EXPECT_EQ(program->gmenu(), nullptr);
    // Every window is hidden at once, but deletion waits for the flush below.
    EXPECT_TRUE(visibleWindows().empty());
    destroyUnloadedWindows();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(pictures.isNull());
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(message.texts.empty());
    // Even a start that only shows the main window leaves stop as the last music call.
    EXPECT_EQ(player.calls.back(), "stop");  // the music goes with the main window
}

TEST_P(ShutdownTest, InTheMiddleOfALevelTheProgramEndsAtOnceWithNoQuestion) {
    startAndHandOver();
    // Picking the first portrait and pressing the second command button starts a level, reaching
    // the Playing stage.
    QTest::mouseClick(program->gmenu()->portrait(0), Qt::LeftButton);
    QTest::mouseClick(program->gmenu()->commandButton(1), Qt::LeftButton);
    ASSERT_EQ(program->state().stage, Playing);

    requestShutdown();

    EXPECT_TRUE(program->hasEnded());
    EXPECT_TRUE(message.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(ExitOrTitleBar, ShutdownTest, ::testing::Bool());

class LevelPictureTest : public ProgramTest {
protected:
    // The level's last word solved: the next continue shows its picture.
    void completeLevel(int level) {
        startAndHandOver();
        // The level and the WordSolved stage are set directly and continue is enabled by hand, so
        // the click goes straight to the level's picture without playing.
        program->state().level = level;
        program->state().stage = WordSolved;
        program->gmenu()->SetContinueEnabled(true);
        QTest::mouseClick(program->gmenu()->commandButton(1), Qt::LeftButton);
    }

    // The picture's pixel size as QImageReader reports it for the file, with no window involved.
    static QSize pictureSize(int level) { return QImageReader(girlPictureFile(level)).size(); }
};

TEST_F(LevelPictureTest, TheLevelsPictureIsShownAtTheCornerWithTheMainWindowMinimisedAndDisabled) {
    int narrow = 0;
    for (int level = 0; level < kPortraitCount; ++level)
        if (pictureSize(level).width() == 357) narrow = level;
    completeLevel(narrow);

    GIrls* pictures = program->girls();
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->isVisible());
    // frameGeometry includes any window frame, so this holds only when the picture window sits at
    // the primary screen's corner with nothing added around the image.
    EXPECT_EQ(pictures->frameGeometry(),
              QRect(QGuiApplication::primaryScreen()->geometry().topLeft(), pictureSize(narrow)));
    EXPECT_EQ(program->state().stage, LevelDone);
    EXPECT_TRUE(program->gmenu()->isMinimized());
    EXPECT_FALSE(program->gmenu()->takesInput());
}

TEST_F(LevelPictureTest, AClickOnThePictureGivesTheMainWindowBackAndKeepsThePictureWindowLoaded) {
    // Level 9 is finished, so picture(9) is the one on show.
    completeLevel(9);
    GIrls* pictures = program->girls();

    QTest::mouseClick(pictures->picture(9), Qt::LeftButton, {}, QPoint(50, 50));

    EXPECT_FALSE(pictures->isVisible());
    EXPECT_EQ(program->girls(), pictures);
    EXPECT_FALSE(program->gmenu()->isMinimized());
    EXPECT_TRUE(program->gmenu()->takesInput());
    EXPECT_TRUE(program->gmenu()->isVisible());
    EXPECT_TRUE(program->gmenu()->commandButton(1)->isEnabled());  // continue leads back to the gallery
}

TEST_F(LevelPictureTest, ThePictureWindowClosedByTheWindowSystemGivesTheMainWindowBack) {
    completeLevel(2);

    // The window system's close request hides the picture window without unloading it, which is
    // why girls() can still be dereferenced after it.
    program->girls()->close();

    EXPECT_FALSE(program->girls()->isVisible());
    EXPECT_FALSE(program->gmenu()->isMinimized());
    EXPECT_TRUE(program->gmenu()->takesInput());
}

}  // namespace
}  // namespace pelkora::test
