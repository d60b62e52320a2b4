#include "windows/oprog.h"

#include <string>
#include <vector>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "game/game_files.h"
#include "pelkora_version.h"
#include "store/program_files.h"

namespace pelkora::test {
namespace {

// Stands in for the program: unloading runs the window's unload handler, as
// the program's own unload does, and notes what the window looked like then.
class RecordingOwner : public OProgOwner {
public:
    // Notes the window's state before UnloadHandler runs, since the handler may change it; without
    // a window it only logs the call.
    void UnloadOProg() override {
        calls.push_back("UnloadOProg");
        if (window == nullptr) return;
        noteShownAtUnload = window->loadingNote()->isVisible();
        // The count at this moment; paints after the unload are not counted.
        notePaintedAtUnload = notePaints;
        window->UnloadHandler();
    }
    void LoadGIrls() override { calls.push_back("LoadGIrls"); }
    void ShowGMenu() override { calls.push_back("ShowGMenu"); }

    OProg* window = nullptr;
    std::vector<std::string> calls;
    int notePaints = 0;
    bool noteShownAtUnload = false;
    // Stays -1 when UnloadOProg never ran with a window.
    int notePaintedAtUnload = -1;
};

// Counts the paint events of the loading note.
class PaintCounter : public QObject {
public:
    // Holds a reference, so the counted int must outlive the filter.
    explicit PaintCounter(int& count) : count_(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        // false lets the paint go on to the label; the filter only counts.
        return false;
    }

private:
    int& count_;
};

TEST(OProg, LoadingFillsTheVersionAndCopyrightLinesAndStaysHidden) {
    RecordingOwner owner;
    OProg window(owner);
    EXPECT_FALSE(window.isVisible());
    const QString version = window.versionLine()->text();
    EXPECT_TRUE(version.endsWith(QStringLiteral(" 2.0.78"))) << version.toStdString();
    // The label must be both the expected version and exactly VersionLine()'s text.
    EXPECT_EQ(version.toStdString(), VersionLine());
    EXPECT_EQ(window.copyrightLine()->text(), QString::fromUtf8(PELKORA_COPYRIGHT));
    EXPECT_FALSE(window.copyrightLine()->text().isEmpty());
    // Russian, as every text the player reads; only the product's name is Latin.
    QString copyright = window.copyrightLine()->text();
    copyright.remove(QString::fromUtf8(kProgramName.data(), qsizetype(kProgramName.size())));
    EXPECT_FALSE(copyright.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << copyright.toStdString();
    EXPECT_EQ(window.title()->text(), QStringLiteral("PELKORA"));
    // Against the unshown window, isVisibleTo tells the note's own hidden state, not whether it is
    // on the screen.
    EXPECT_FALSE(window.loadingNote()->isVisibleTo(&window));
    EXPECT_TRUE(window.okButton()->isVisibleTo(&window));
    EXPECT_EQ(window.okButton()->text(), QStringLiteral("OK"));
    EXPECT_FALSE(window.icon()->pixmap().isNull());
    // Loading alone makes no call on the owner.
    EXPECT_TRUE(owner.calls.empty());
}

TEST(OProg, WindowIsAFixedCaptionedWindowWithoutTitleBarButtons) {
    RecordingOwner owner;
    OProg window(owner);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("О программе"));
    EXPECT_EQ(window.size(), QSize(304, 199));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::Tool));  // listed in the task bar
}

TEST(OProg, ControlsStandWhereTheDesignPutsThem) {
    RecordingOwner owner;
    OProg window(owner);
    struct Case {
        const char* name;
        QWidget* control;
        QRect place;
        int pixelSize;
    };
    // The strings name each control only in failure messages; a pixelSize of -1 leaves the font
    // unchecked.
    const Case cases[] = {
        {"Label2", window.title(), {64, 0, 229, 57}, -1},
        {"Image1(0)", window.icon(), {16, 16, 35, 35}, -1},
        {"Label1(1)", window.versionLine(), {8, 72, 287, 14}, 11},
        {"Label1(0)", window.copyrightLine(), {9, 137, 287, 14}, 9},
        {"Label1(4)", window.loadingNote(), {8, 166, 287, 30}, 13},
        {"Command1", window.okButton(), {232, 168, 65, 25}, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.name;
        if (c.pixelSize > 0) {
            EXPECT_EQ(c.control->font().pixelSize(), c.pixelSize) << c.name;
        }
    }
    EXPECT_TRUE(window.title()->font().bold());
    // The name is read whole: as large as it can be up to the design's size.
    const QLabel* title = window.title();
    EXPECT_LE(title->font().pixelSize(), 61);
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());
    QFont larger = title->font();
    larger.setPixelSize(larger.pixelSize() + 1);
    if (larger.pixelSize() <= 61) {
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance(title->text()), title->width());
    }
    EXPECT_EQ(window.title()->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    // Title and note share one colour.
    EXPECT_EQ(window.loadingNote()->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
}

TEST(OProg, OkShowsTheLoadingNoteOnScreenThenUnloadsAndHandsOver) {
    RecordingOwner owner;
    OProg window(owner);
    owner.window = &window;
    // Installed before show, so no paint of the note is missed.
    PaintCounter counter(owner.notePaints);
    window.loadingNote()->installEventFilter(&counter);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Reset after exposure, so only paints the click causes are counted.
    owner.notePaints = 0;

    QTest::mouseClick(window.okButton(), Qt::LeftButton);

    EXPECT_FALSE(window.okButton()->isVisible());
    EXPECT_TRUE(owner.noteShownAtUnload);
    // Showing the note is not enough: it must have been painted before the owner's unload runs.
    EXPECT_GT(owner.notePaintedAtUnload, 0) << "the note was not painted before the unload";
    EXPECT_EQ(window.loadingNote()->text(),
              QString::fromUtf8("Пожалуйста, подождите...\nИдёт загрузка основных компонентов"));
    // The owner's steps, and in this order: unload, then load the picture window, then show the
    // main window.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"UnloadOProg", "LoadGIrls", "ShowGMenu"}));
}

TEST(OProg, ClosingByTheWindowSystemIsAnUnloadTheOwnerCarriesOut) {
    RecordingOwner owner;
    OProg window(owner);
    owner.window = &window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // close() returns false because the window ignores the close event and leaves the unload to
    // the owner.
    EXPECT_FALSE(window.close());  // the owner, not Qt, takes the window away

    EXPECT_EQ(owner.calls, (std::vector<std::string>{"UnloadOProg", "LoadGIrls", "ShowGMenu"}));
    // After the close has gone through, the note is hidden.
    EXPECT_TRUE(window.loadingNote()->isHidden());
}

}  // namespace
}  // namespace pelkora::test
