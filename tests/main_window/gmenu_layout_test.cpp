// Where everything stands, what lies over what, and how the window sizes.
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <functional>

#include "gmenu_fixture.h"
#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

// The control and container are looked up for each window, so one static table serves every test.
// Pixels is the expected geometry in the container's coordinates.
struct PlaceCase {
    const char* name;
    std::function<QWidget*(GMenu&)> control;
    std::function<QWidget*(GMenu&)> container;
    QRect pixels;
};

QWidget* onClient(GMenu& w) { return w.centralWidget(); }
// Returns a lookup of one panel by its Panel value, for use as a container in the table.
auto onPanel(Panel p) {
    return [p](GMenu& w) { return w.panel(p); };
}

// Pixel places worked out by hand from the design's twips (15 to a pixel, nearest).
const std::vector<PlaceCase>& placeCases() {
    // The table is built once, on first call. For example, Frame3's top left (168, 288)
    // corresponds to 2520 and 4320 twips divided by 15.
    static const std::vector<PlaceCase> cases = {
        {"Frame1", [](GMenu& w) { return w.panel(Panel::Frame1); }, onClient, {72, 0, 484, 289}},
        {"Frame2", [](GMenu& w) { return w.panel(Panel::Frame2); }, onClient, {72, 0, 485, 289}},
        {"Frame3", [](GMenu& w) { return w.panel(Panel::Frame3); }, onClient, {168, 288, 289, 81}},
        {"Frame4", [](GMenu& w) { return w.panel(Panel::Frame4); }, onClient, {72, 0, 485, 369}},
        {"Frame5", [](GMenu& w) { return w.panel(Panel::Frame5); }, onClient, {72, 0, 485, 369}},
        {"cancel", [](GMenu& w) { return w.commandButton(0); }, onClient, {96, 296, 49, 49}},
        {"continue", [](GMenu& w) { return w.commandButton(1); }, onClient, {482, 296, 49, 49}},
        {"close best players", [](GMenu& w) { return w.closeButton(0); }, onPanel(Panel::Frame4), {208, 344, 65, 25}},
        {"close help", [](GMenu& w) { return w.closeButton(1); }, onPanel(Panel::Frame5), {216, 344, 65, 25}},
        {"message", [](GMenu& w) { return w.message(); }, onPanel(Panel::Frame1), {16, 32, 449, 41}},
        {"tries left", [](GMenu& w) { return w.counter(0); }, onPanel(Panel::Frame2), {16, 48, 81, 25}},
        {"words left", [](GMenu& w) { return w.counter(1); }, onPanel(Panel::Frame2), {200, 48, 81, 25}},
        {"score", [](GMenu& w) { return w.counter(2); }, onPanel(Panel::Frame2), {384, 48, 81, 25}},
        {"mode", [](GMenu& w) { return w.settingsCaption(0); }, onPanel(Panel::Frame2), {16, 248, 101, 23}},
        {"difficulty", [](GMenu& w) { return w.settingsCaption(1); }, onPanel(Panel::Frame2), {128, 248, 221, 23}},
        {"theme", [](GMenu& w) { return w.settingsCaption(2); }, onPanel(Panel::Frame2), {360, 248, 105, 23}},
        {"name score", [](GMenu& w) { return w.nameScoreLine(); }, onPanel(Panel::Frame3), {96, 19, 105, 17}},
        {"name box", [](GMenu& w) { return w.nameBox(); }, onPanel(Panel::Frame3), {56, 51, 177, 17}},
        {"help box", [](GMenu& w) { return w.helpBox(); }, onPanel(Panel::Frame5), {24, 56, 444, 273}},
        {"line 0", [](GMenu& w) { return w.bestPlayersLine(0); }, onPanel(Panel::Frame4), {16, 80, 209, 17}},
        {"line 2", [](GMenu& w) { return w.bestPlayersLine(2); }, onPanel(Panel::Frame4), {16, 160, 209, 17}},
        {"line 3", [](GMenu& w) { return w.bestPlayersLine(3); }, onPanel(Panel::Frame4), {16, 224, 209, 17}},
        {"line 5", [](GMenu& w) { return w.bestPlayersLine(5); }, onPanel(Panel::Frame4), {16, 304, 209, 17}},
        {"line 6", [](GMenu& w) { return w.bestPlayersLine(6); }, onPanel(Panel::Frame4), {256, 80, 209, 17}},
        {"line 10", [](GMenu& w) { return w.bestPlayersLine(10); }, onPanel(Panel::Frame4), {256, 264, 209, 17}},
        {"line 11", [](GMenu& w) { return w.bestPlayersLine(11); }, onPanel(Panel::Frame4), {256, 304, 209, 17}},
    };
    return cases;
}

TEST_F(GMenuTest, ControlsStandAtTheirDesignPlaces) {
    for (const PlaceCase& c : placeCases()) {
        SCOPED_TRACE(c.name);
        QWidget* control = c.control(window);
        ASSERT_NE(control, nullptr);
        // The parent is checked as well, because geometry is relative to it. The same rectangle
        // under another parent would stand somewhere else.
        EXPECT_EQ(control->parentWidget(), c.container(window));
        EXPECT_EQ(control->geometry(), c.pixels);
    }
}

TEST_F(GMenuTest, LetterCellsStartInARowOnThePlayPanel) {
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        // All 14 cells belong to Frame2.
        EXPECT_EQ(window.cell(i)->parentWidget(), window.panel(Panel::Frame2));
        // 240 + 480 i twips across, 1080 down, 495 square; neighbours overlap by a pixel.
        EXPECT_EQ(window.cell(i)->geometry(), QRect(16 + 32 * i, 72, 33, 33));
    }
}

TEST_F(GMenuTest, KeysCarryTheCapitalsWithoutShortIAndStandInThreeRows) {
    const std::u16string captions = u"АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    struct Row {
        int first, last, top, left;
    };
    // The rows hold keys 0–10, 11–21 and 22–30. The nine-key third row starts one step (24 pixels)
    // further right, which centres it under the eleven-key rows: both span a centre of 314.5.
    const Row rows[] = {{0, 10, 296, 182}, {11, 21, 320, 182}, {22, 30, 344, 206}};
    ASSERT_EQ(captions.size(), 31u);
    for (const Row& row : rows) {
        for (int i = row.first; i <= row.last; ++i) {
            SCOPED_TRACE(i);
            QPushButton* key = window.letterKey(i);
            EXPECT_EQ(key->parentWidget(), client());
            // For example, key 10 ends the first row at 182 + 24 × 10 = 422.
            EXPECT_EQ(key->geometry(), QRect(row.left + 24 * (i - row.first), row.top, 25, 25));
            EXPECT_EQ(key->text().toStdU16String(), captions.substr(std::size_t(i), 1));
            const auto code = cp1251::fromUtf16(key->text().toStdU16String());
            ASSERT_TRUE(code.has_value());
            // Codes run up from 192 for key 0, with one added from key 9 on to skip 201. So key 8
            // gives 200 and key 9 gives 202.
            EXPECT_EQ(static_cast<unsigned char>((*code)[0]), i <= 8 ? 192 + i : 193 + i);
            EXPECT_NE(static_cast<unsigned char>((*code)[0]), 201);
            EXPECT_EQ(key->font().pixelSize(), 21);
            EXPECT_TRUE(key->font().bold());
            // Every key starts disabled and is enabled only through SetKeysEnabled.
            EXPECT_FALSE(key->isEnabled());
        }
    }
}

TEST_F(GMenuTest, EachPortraitStandsOverTheHatchedSquareOfItsPlace) {
    // Place k: the left column from the bottom up, then the right column.
    const QPoint places[10] = {{5, 304},   {5, 232},   {5, 160},   {5, 88},   {5, 16},
                               {560, 304}, {560, 232}, {560, 160}, {560, 88}, {560, 16}};
    // Portraits 10 to 29 reuse the places of 0 to 9 through i % 10. Only the first ten are shown
    // at start, and all thirty are enabled.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        QWidget* portrait = window.portrait(i);
        EXPECT_EQ(portrait->parentWidget(), client());
        EXPECT_EQ(portrait->geometry(), QRect(places[i % 10], QSize(63, 63)));
        EXPECT_EQ(!portrait->isHidden(), i < 10);
        EXPECT_TRUE(portrait->isEnabled());
    }
    // The window is shown, so hit testing reflects only what is visible.
    window.show();
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        window.SetPortraitVisible(k, false);
        // The offset (31, 31) is the centre of the 63-pixel square. With the portrait hidden, the
        // hit there must be a square of the same place and size, lying directly in the client
        // area.
        QWidget* square = hitAt(places[k] + QPoint(31, 31));
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->parentWidget(), client());
        EXPECT_EQ(square->geometry(), QRect(places[k], QSize(63, 63)));
        window.SetPortraitVisible(k, true);
        // Showing the portrait again must put it back on top of its square.
        EXPECT_EQ(hitAt(places[k] + QPoint(31, 31)), window.portrait(k));
    }
}

TEST_F(GMenuTest, StartsHiddenWithTheDesignsStartState) {
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pelkora"));
    const bool shown[] = {true, false, false, false, false};
    // Only the panel with value 0 starts shown.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(window.isPanelVisible(Panel(p)), shown[p]) << p;
    EXPECT_EQ(window.message()->text(), QStringLiteral("Выберете девушку"));
    EXPECT_EQ(window.message()->font().pixelSize(), 32);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.counter(i)->text(), QStringLiteral("0"));
        EXPECT_TRUE(window.settingsCaption(i)->text().isEmpty());
    }
    for (int i = 0; i < design::kBestPlayersLineCount; ++i) EXPECT_TRUE(window.bestPlayersLine(i)->text().isEmpty());
    EXPECT_TRUE(window.nameScoreLine()->text().isEmpty());
    EXPECT_TRUE(window.nameBox()->text().isEmpty());
    EXPECT_FALSE(window.nameBox()->isEnabled());
    // This 20-character cap is what the input test relies on when it types 22 letters.
    EXPECT_EQ(window.nameBox()->maxLength(), 20);
    EXPECT_TRUE(window.helpBox()->text().empty());
    // Only cell 0 of the 14 starts shown.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(!window.cell(i)->isHidden(), i == 0) << i;
    EXPECT_FALSE(window.commandButton(0)->isEnabled());
    EXPECT_FALSE(window.commandButton(1)->isEnabled());
    EXPECT_EQ(window.commandButton(0)->toolTip(), QStringLiteral("Отмена"));
    EXPECT_EQ(window.commandButton(1)->toolTip(), QStringLiteral("Продолжить"));
    EXPECT_TRUE(window.commandButton(0)->text().isEmpty());
    EXPECT_TRUE(window.commandButton(1)->text().isEmpty());
    EXPECT_EQ(window.closeButton(0)->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(window.closeButton(1)->text(), QStringLiteral("Закрыть"));
}

TEST_F(GMenuTest, FontsAreMonospacedAtTheirPixelSizes) {
    struct FontCase {
        const char* name;
        QWidget* control;
        int pixels;
        bool bold, italic;
    };
    const FontCase cases[] = {
        {"message", window.message(), 32, true, false},
        {"counter", window.counter(1), 19, true, false},
        {"settings caption", window.settingsCaption(2), 19, false, false},
        {"cell", window.cell(0), 27, true, false},
        {"name score", window.nameScoreLine(), 16, true, false},
        {"name box", window.nameBox(), 13, false, false},
        {"best-players line", window.bestPlayersLine(7), 13, false, false},
        {"help box", window.helpBox(), 11, false, false},
        {"close button", window.closeButton(0), 11, false, false},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->font().pixelSize(), c.pixels);
        EXPECT_EQ(c.control->font().bold(), c.bold);
        EXPECT_EQ(c.control->font().italic(), c.italic);
        // QFontInfo describes the font actually resolved, so this checks that a fixed-pitch face
        // was found, not merely asked for.
        EXPECT_TRUE(QFontInfo(c.control->font()).fixedPitch());
    }
}

TEST_F(GMenuTest, ClientAreaIsTheDesignsSizeUnderTheMenuBarAndCentred) {
    window.show();
    // Pending events are processed so the show and layout settle before any sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(client()->size(), QSize(629, 378));
    // The client area starts no higher than the menu bar's bottom edge, so the menu does not cover
    // the design area.
    EXPECT_GE(client()->y(), window.menuBar()->geometry().bottom());
    // The available geometry leaves out areas such as taskbars.
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 2);  // halving rounds
}

TEST_F(GMenuTest, CannotBeMaximised) {
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // Both showMaximized and a direct WindowMaximized state must leave the window unmaximised. The
    // missing button alone is not enough.
    window.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(window.isMaximized());
}

TEST_F(GMenuTest, NeitherMaximisedNorFullScreenKeepsTheWindowsSize) {
    window.show();
    QCoreApplication::processEvents();
    const QSize size = window.size();
    struct Request {
        const char* name;
        Qt::WindowStates asked;
        Qt::WindowStates kept;
    };
    const Request requests[] = {
        {"full screen", Qt::WindowFullScreen, Qt::WindowNoState},
        {"maximised", Qt::WindowMaximized, Qt::WindowNoState},
        {"maximised full screen", Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowNoState},
        {"minimised full screen", Qt::WindowMinimized | Qt::WindowFullScreen, Qt::WindowMinimized},
        {"minimised", Qt::WindowMinimized, Qt::WindowMinimized},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        // By the program, and by the window manager through the platform window.
        window.setWindowState(request.asked);
        // Maximised and full screen are dropped from the state while minimised is kept, so
        // "minimised full screen" ends up just minimised.
        EXPECT_EQ(window.windowState(), request.kept);
        window.setWindowState(Qt::WindowNoState);
        // A request through the QWindow, as a window manager would make it, arrives later, so
        // events are processed before the state is read.
        window.windowHandle()->setWindowStates(request.asked);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowState(), request.kept);
        EXPECT_EQ(window.size(), size);
        // The state is reset so the next request starts from a normal window.
        window.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
    }
    // showFullScreen must be refused too, with the size left unchanged.
    window.showFullScreen();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.size(), size);
}

TEST_F(GMenuTest, ResizingMovesNothing) {
    window.show();
    QCoreApplication::processEvents();
    // This collects every descendant of the client area, not only its direct children, and keeps
    // their geometries for comparison.
    const QList<QWidget*> controls = client()->findChildren<QWidget*>();
    std::vector<QRect> before;
    for (QWidget* w : controls) before.push_back(w->geometry());
    // The sizes are larger than the design, smaller than it, and close to it. The window takes
    // each size, yet no control moves.
    for (QSize size : {QSize(900, 700), QSize(300, 200), QSize(640, 420)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), size);  // the border can be dragged both ways
        for (int i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), before[std::size_t(i)]) << controls[i]->objectName().toStdString();
    }
}

// What the mouse hits at a point when some panels are shown.
struct StackCase {
    const char* name;
    std::vector<Panel> shown;
    // Top is checked with isWithin, so a hit on any widget inside top still counts.
    std::function<QWidget*(GMenu&)> at;  // the point is this control's centre
    std::function<QWidget*(GMenu&)> top;
};

TEST_F(GMenuTest, PanelsAndButtonsLieInTheDesignsStackingOrder) {
    auto panel = [](Panel p) { return [p](GMenu& w) { return w.panel(p); }; };
    const StackCase cases[] = {
        {"name entry over the keys", {Panel::Frame3}, [](GMenu& w) { return w.letterKey(15); }, panel(Panel::Frame3)},
        {"name entry over the last key",
         {Panel::Frame3},
         [](GMenu& w) { return w.letterKey(30); },
         panel(Panel::Frame3)},
        {"cancel stays uncovered",
         {Panel::Frame3},
         [](GMenu& w) { return w.commandButton(0); },
         [](GMenu& w) { return w.commandButton(0); }},
        {"continue stays uncovered",
         {Panel::Frame3, Panel::Frame2},
         [](GMenu& w) { return w.commandButton(1); },
         [](GMenu& w) { return w.commandButton(1); }},
        {"name entry over every panel",
         {Panel::Frame1, Panel::Frame2, Panel::Frame3, Panel::Frame4, Panel::Frame5},
         panel(Panel::Frame3),
         panel(Panel::Frame3)},
        {"name entry hides the best-players close button",
         {Panel::Frame4, Panel::Frame3},
         [](GMenu& w) { return w.closeButton(0); },
         panel(Panel::Frame3)},
        {"name entry hides the help close button",
         {Panel::Frame5, Panel::Frame3},
         [](GMenu& w) { return w.closeButton(1); },
         panel(Panel::Frame3)},
        {"help over best players",
         {Panel::Frame4, Panel::Frame5},
         [](GMenu& w) { return w.bestPlayersLine(0); },
         panel(Panel::Frame5)},
        {"play over start", {Panel::Frame1, Panel::Frame2}, [](GMenu& w) { return w.message(); }, panel(Panel::Frame2)},
        {"help over play", {Panel::Frame2, Panel::Frame5}, [](GMenu& w) { return w.counter(0); }, panel(Panel::Frame5)},
        {"best players over the keys", {Panel::Frame4}, [](GMenu& w) { return w.letterKey(0); }, panel(Panel::Frame4)},
        {"best players over cancel",
         {Panel::Frame4},
         [](GMenu& w) { return w.commandButton(0); },
         panel(Panel::Frame4)},
        {"help over continue", {Panel::Frame5}, [](GMenu& w) { return w.commandButton(1); }, panel(Panel::Frame5)},
        {"buttons over the play panel",
         {Panel::Frame2},
         [](GMenu& w) { return w.commandButton(1); },
         [](GMenu& w) { return w.commandButton(1); }},
        {"gallery beside best players",
         {Panel::Frame4},
         [](GMenu& w) { return w.portrait(4); },
         [](GMenu& w) { return w.portrait(4); }},
        {"gallery beside help",
         {Panel::Frame5},
         [](GMenu& w) { return w.portrait(9); },
         [](GMenu& w) { return w.portrait(9); }},
        {"name box over its shape",
         {Panel::Frame3},
         [](GMenu& w) { return w.nameBox(); },
         [](GMenu& w) { return w.nameBox(); }},
        {"score over its shape",
         {Panel::Frame3},
         [](GMenu& w) { return w.nameScoreLine(); },
         [](GMenu& w) { return w.nameScoreLine(); }},
        {"counter over its shape",
         {Panel::Frame2},
         [](GMenu& w) { return w.counter(2); },
         [](GMenu& w) { return w.counter(2); }},
        {"line over its shape",
         {Panel::Frame4},
         [](GMenu& w) { return w.bestPlayersLine(9); },
         [](GMenu& w) { return w.bestPlayersLine(9); }},
        {"help text over its frame",
         {Panel::Frame5},
         [](GMenu& w) { return w.helpBox(); },
         [](GMenu& w) { return w.helpBox(); }},
    };
    window.show();
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All five panels are hidden before each case, so only the listed ones are shown and
        // earlier cases leave nothing behind.
        for (int p = 0; p < 5; ++p) window.SetPanelVisible(Panel(p), false);
        for (Panel p : c.shown) window.SetPanelVisible(p, true);
        // If the hit is a label inside a panel, that panel still counts as lying on top.
        EXPECT_TRUE(isWithin(hitAt(centreInClient(c.at(window))), c.top(window)));
    }
}

TEST_F(GMenuTest, AKeyLiesOverTheKeyBeforeIt) {
    window.show();
    window.SetPanelVisible(Panel::Frame1, false);
    // Keys 25 pixels wide stand 24 apart: the shared column belongs to the later key.
    for (int i : {0, 9, 11, 22, 29}) {
        // The point is in the later key's leftmost column, 12 pixels down, which is halfway down
        // the 25-pixel key.
        const QPoint shared = window.letterKey(i + 1)->geometry().topLeft() + QPoint(0, 12);
        // Only neighbours within a row are tested: 0 and 1, 9 and 10, 11 and 12, 22 and 23, 29 and
        // 30.
        EXPECT_TRUE(window.letterKey(i)->geometry().contains(shared)) << i;
        EXPECT_EQ(hitAt(shared), window.letterKey(i + 1)) << i;
    }
}

TEST_F(GMenuTest, TabVisitsTheControlsInTheDesignsOrder) {
    showActive();
    window.SetKeysEnabled(true);
    window.SetCancelEnabled(true);
    window.SetContinueEnabled(true);
    for (Panel p : {Panel::Frame3, Panel::Frame4, Panel::Frame5}) window.SetPanelVisible(p, true);
    // The name box is enabled directly rather than through OpenNameEntry, so it can take part in
    // the focus chain.
    window.nameBox()->setEnabled(true);

    std::vector<QWidget*> expected;
    for (int i = 0; i < 31; ++i) expected.push_back(window.letterKey(i));
    // After the 31 keys, the order runs through Picture1 on Frame1, cancel, continue, both close
    // buttons, the help box and the name box, then wraps round to the first key.
    expected.insert(expected.end(), {window.panel(Panel::Frame1)->findChild<QWidget*>(QStringLiteral("Picture1")),
                                     window.commandButton(0), window.commandButton(1), window.closeButton(0),
                                     window.closeButton(1), window.helpBox(), window.nameBox(), window.letterKey(0)});
    window.letterKey(0)->setFocus();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << i;
    }

    // Hidden or disabled controls are passed over.
    window.SetKeysEnabled(false);
    // With the keys disabled, and Frame1 and Frame4 hidden, Picture1 and the best-players close
    // button drop out of the chain. Focus now wraps from the name box back to cancel.
    window.SetPanelVisible(Panel::Frame1, false);
    window.SetPanelVisible(Panel::Frame4, false);
    window.commandButton(0)->setFocus();
    const std::vector<QWidget*> rest = {window.commandButton(1), window.closeButton(1), window.helpBox(),
                                        window.nameBox(), window.commandButton(0)};
    for (QWidget* next : rest) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

}  // namespace
}  // namespace pelkora::test
