// The disabled main window: nothing the player does reaches it, and it is
// drawn exactly as when it takes input.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/start_message.h"
#include "gmenu_fixture.h"
#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

QString argumentText(const QVariant& value) {
    // MenuItem arguments print as their menuItemName, for example "newgame". Anything else goes
    // through QVariant::toString, so int 5 becomes "5".
    if (value.metaType() == QMetaType::fromType<MenuItem>()) {
        const std::string_view name = menuItemName(value.value<MenuItem>());
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return value.toString();
}

// What one input led to: the window's signals with their arguments, a menu
// that opened (closed again here), or else a focus that moved.
QString outcomeOf(GMenu& window, void (*give)(GMenu&)) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = window.metaObject();
    // methodOffset skips the inherited signals, so only signals GMenu itself declares are spied
    // on. The spies exist before the input is given.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&window, meta->method(i)));
    // The focus before the input is kept so that a change can be reported afterwards.
    QWidget* focus = QApplication::focusWidget();
    QStringList seen;
    QString menu;
    // Runs also inside a context menu's own event loop, which it ends.
    const auto notePopup = [&menu] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menu = QStringLiteral("menu ") +
                   (popup->objectName().isEmpty() ? popup->metaObject()->className() : popup->objectName());
            // Closing the popup ends its event loop, so a give that opened a context menu returns.
            popup->close();
        }
    };
    QTimer::singleShot(0, notePopup);
    give(window);
    QCoreApplication::processEvents();
    // This runs again after the queued events are processed, for a popup that opened without
    // blocking give.
    notePopup();
    if (!menu.isEmpty()) seen << menu;
    for (const auto& spy : spies)
        for (const QList<QVariant>& call : *spy) {
            QStringList arguments;
            for (const QVariant& a : call) arguments << argumentText(a);
            // The signal signature is cut at '(' and rebuilt with the recorded values, for example
            // "letterKeyClicked(5)".
            seen << QString::fromLatin1(spy->signal()).section('(', 0, 0) + '(' + arguments.join(", ") + ')';
        }
    // An open menu holds the focus; where it goes back to is no matter here.
    if (menu.isEmpty() && QApplication::focusWidget() != focus)
        seen << QStringLiteral("focus ") +
                    (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"));
    // An input that led to nothing gives the empty string.
    return seen.join(", ");
}

// A case's name, letters and digits only, for the test's own name.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // gtest names allow only letters and digits, so "a letter key clicked" becomes
    // "aletterkeyclicked".
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// Clicks through the window, as the system delivers the mouse.
void clickAt(GMenu& window, QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    // The click goes to the window's handle, in window coordinates. It therefore passes through
    // the window's own input path and any filter on it, unlike a click sent straight to the
    // widget.
    QTest::mouseClick(window.windowHandle(), button, {}, control->mapTo(&window, control->rect().center()));
}

void keyAt(GMenu& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

struct InputCase {
    const char* name;
    void (*prepare)(GMenu&);
    void (*give)(GMenu&);
    // prepare sets the state while the window still takes input, and give sends the input. outcome
    // is what outcomeOf must return for the same input once the window is enabled again.
    const char* outcome;  // once the window takes input again
};

void showKeys(GMenu& w) {
    w.SetPanelVisible(Panel::Frame1, false);
    w.SetKeysEnabled(true);
}

void focusContinue(GMenu& w) {
    w.SetContinueEnabled(true);
    w.commandButton(1)->setFocus();
}

const InputCase kInputs[] = {
    {"a letter key clicked", showKeys, [](GMenu& w) { clickAt(w, w.letterKey(5)); },
     "letterKeyClicked(5), focus Command1_5"},
    // Focused first: Qt moves the focus for a click given straight to a widget
    // before any event filter sees it, which the system's clicks never are.
    {"a letter key clicked on itself",
     [](GMenu& w) {
         showKeys(w);
         w.letterKey(5)->setFocus();
     },
     [](GMenu& w) { QTest::mouseClick(w.letterKey(5), Qt::LeftButton); }, "letterKeyClicked(5)"},
    {"continue clicked", [](GMenu& w) { w.SetContinueEnabled(true); }, [](GMenu& w) { clickAt(w, w.commandButton(1)); },
     "commandButtonClicked(1), focus Command2_1"},
    {"a portrait clicked", [](GMenu&) {}, [](GMenu& w) { clickAt(w, w.portrait(4)); }, "portraitClicked(4)"},
    {"a portrait double clicked", [](GMenu&) {},
     [](GMenu& w) {
         // The point (20, 20) lies inside the portrait, measured from its top-left corner.
         QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, w.portrait(4)->mapTo(&w, QPoint(20, 20)));
     },
     "portraitClicked(4), portraitDoubleClicked(4)"},
    {"the help panel's close button clicked", [](GMenu& w) { w.SetPanelVisible(Panel::Frame5, true); },
     [](GMenu& w) { clickAt(w, w.closeButton(1)); }, "closeButtonClicked(1), focus Command3_1"},
    {"a menu title clicked", [](GMenu&) {},
     [](GMenu& w) {
         QMenuBar* bar = w.menuBar();
         // The bar's first action is the "game" menu that the expected outcome names.
         const QRect title = bar->actionGeometry(bar->actions().at(0));
         QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&w, title.center()));
     },
     "menu game"},
    {"F1", [](GMenu&) {}, [](GMenu& w) { keyAt(w, Qt::Key_F1); }, "menuCommand(vyzspr)"},
    {"F2", [](GMenu&) {}, [](GMenu& w) { keyAt(w, Qt::Key_F2); }, "menuCommand(newgame)"},
    {"F3", [](GMenu&) {}, [](GMenu& w) { keyAt(w, Qt::Key_F3); }, "menuCommand(goods)"},
    {"F2 to the window itself", [](GMenu&) {}, [](GMenu& w) { QTest::keyClick(&w, Qt::Key_F2); },
     "menuCommand(newgame)"},
    {"Alt, then down", [](GMenu&) {},
     [](GMenu& w) {
         keyAt(w, Qt::Key_Alt);
         keyAt(w, Qt::Key_Down);
     },
     "menu game"},
    {"Space on the focused continue", focusContinue, [](GMenu& w) { keyAt(w, Qt::Key_Space); },
     "commandButtonClicked(1)"},
    {"Enter on the focused continue", focusContinue, [](GMenu& w) { keyAt(w, Qt::Key_Return); },
     "commandButtonClicked(1)"},
    {"Tab",
     [](GMenu& w) {
         showKeys(w);
         w.letterKey(0)->setFocus();
     },
     [](GMenu& w) { keyAt(w, Qt::Key_Tab); }, "focus Command1_1"},
    {"a letter typed in the name box", [](GMenu& w) { w.OpenNameEntry(10); },
     [](GMenu& w) { QTest::sendKeyEvent(QTest::Click, w.windowHandle(), Qt::Key(0x42F), QStringLiteral("Я"), {}); },
     "nameKeyPressed(223)"},
    {"a right click on the help box", [](GMenu& w) { w.SetPanelVisible(Panel::Frame5, true); },
     [](GMenu& w) { clickAt(w, w.helpBox(), Qt::RightButton); }, "menu QMenu"},
};

class BlockedInputTest : public GMenuTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(BlockedInputTest, ReachesNothingWhileTheWindowTakesNoInputAndItsControlAfterwards) {
    showActive();
    GetParam().prepare(window);
    // The window is disabled only after prepare, so the case's controls are already in place.
    window.SetWindowEnabled(false);
    // The window only tells that the player reached for it, at each press.
    QStringList blocked = outcomeOf(window, GetParam().give).split(QStringLiteral(", "));
    // removeAll returns how many entries it dropped, and at least one must be reachedWhileBlocked.
    // Whatever remains must join to an empty string.
    EXPECT_GE(blocked.removeAll(QStringLiteral("reachedWhileBlocked()")), 1);
    EXPECT_EQ(blocked.join(", ").toStdString(), "");
    window.SetWindowEnabled(true);
    // The same input must now reach its control, which shows that blocking left no lasting state.
    EXPECT_EQ(outcomeOf(window, GetParam().give).toStdString(), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BlockedInputTest, ::testing::ValuesIn(kInputs), caseName<InputCase>);

// The window's states while a level's picture is up, and those it may be
// disabled in as far as the window can tell.
struct LookCase {
    const char* name;
    void (*set)(GMenu&);
};

const LookCase kLooks[] = {
    {"as loaded", [](GMenu&) {}},
    {"a level's picture up",
     [](GMenu& w) {
         w.SetPortraitsEnabled(false);
         w.SetSettingsMenusEnabled(false);
         w.SetCancelEnabled(true);
         w.SetContinueEnabled(true);
         w.SetMessage("Поздравляю! Вы угадали все слова уровня 3\r\nХотите продолжить игру ?"_cp, kMessageFontSmall);
     }},
    {"playing",
     [](GMenu& w) {
         w.SetPanelVisible(Panel::Frame1, false);
         w.SetPanelVisible(Panel::Frame2, true);
         w.SetKeysEnabled(true);
         w.SetCancelEnabled(true);
         w.SetCellText(0, "К"_cp);
         w.SetCellFaceUp(0, true);
         w.ShowSettings("Модель"_cp, "Студент"_cp, "Города"_cp);
         w.SetMenuEnabled(MenuItem::rndpl, false);
     }},
    {"the name entry open", [](GMenu& w) { w.OpenNameEntry(120); }},
};

// The window, each of its controls and each of its menus, as drawn now.
std::vector<std::pair<std::string, QImage>> drawings(GMenu& window) {
    // The window comes first, then each visible child and every QMenu, even a hidden one. The
    // index in each label keeps the two lists in the same findChildren order for comparison.
    std::vector<std::pair<std::string, QImage>> images{{"window", window.grab().toImage()}};
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (int i = 0; i < controls.size(); ++i)
        if (controls[i]->isVisible() || qobject_cast<QMenu*>(controls[i]))
            images.emplace_back(std::to_string(i) + " " + controls[i]->metaObject()->className() + " " +
                                    controls[i]->objectName().toStdString(),
                                controls[i]->grab().toImage());
    return images;
}

double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1;
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    // The result is a share from 0 to 1, and a size mismatch counts as 1. Two null images give 0
    // rather than dividing by zero.
    return a.isNull() ? 0 : double(differing) / double(a.width() * a.height());
}

class DisabledLookTest : public GMenuTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(DisabledLookTest, EveryControlAndMenuIsDrawnAsWhenTheWindowTakesInput) {
    showActive();
    GetParam().set(window);
    const auto enabled = drawings(window);
    window.SetWindowEnabled(false);
    const auto disabled = drawings(window);
    // With differing counts the pairs compared below would not line up.
    ASSERT_EQ(disabled.size(), enabled.size());
    for (std::size_t i = 0; i < enabled.size(); ++i)
        EXPECT_EQ(differingShare(enabled[i].second, disabled[i].second), 0) << enabled[i].first;
    window.SetWindowEnabled(true);
    // After re-enabling, the whole window must again be drawn as it was before.
    EXPECT_EQ(differingShare(enabled[0].second, window.grab().toImage()), 0);
}

INSTANTIATE_TEST_SUITE_P(States, DisabledLookTest, ::testing::ValuesIn(kLooks), caseName<LookCase>);

TEST_F(GMenuTest, TheMouseOverADisabledWindowLightsNoButton) {
    showActive();
    window.SetContinueEnabled(true);
    QWidget* button = window.commandButton(1);
    const QPoint over = button->mapTo(&window, button->rect().center());
    const auto moveOver = [&] {
        // The mouse starts away from the button, moves to one pixel right of its centre and then
        // onto the centre, so it enters the button and also moves over it.
        for (QPoint point : {QPoint(5, 40), over + QPoint(1, 0), over}) QTest::mouseMove(window.windowHandle(), point);
    };
    const QImage away = window.grab().toImage();

    window.SetWindowEnabled(false);
    moveOver();
    EXPECT_FALSE(button->underMouse());
    // A disabled window shows no highlight, so its drawing still matches the one taken with the
    // mouse away.
    EXPECT_EQ(differingShare(away, window.grab().toImage()), 0);

    window.SetWindowEnabled(true);
    moveOver();
    EXPECT_TRUE(button->underMouse());
    EXPECT_GT(differingShare(away, window.grab().toImage()), 0);  // the style lights a button under the mouse
}

TEST_F(GMenuTest, MenusOpenWhenTheWindowIsDisabledClose) {
    showActive();
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(&window, bar->actionGeometry(bar->actions().at(0)).center()));
    QMenu* game = window.findChild<QMenu*>(QStringLiteral("game"));
    ASSERT_EQ(QApplication::activePopupWidget(), game);
    QMenu* audio = window.subMenu("audio");
    // The submenu is made the active action and Right opens it, so two popups are open when the
    // window is disabled.
    game->setActiveAction(audio->menuAction());
    QTest::keyClick(game, Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), audio);

    window.SetWindowEnabled(false);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(audio->isVisible());
    EXPECT_FALSE(game->isVisible());
}

TEST_F(GMenuTest, TheWindowManagersCloseReachesADisabledWindow) {
    showActive();
    QSignalSpy closes(&window, &GMenu::closeRequested);
    window.SetWindowEnabled(false);
    // The close goes through the QWindow rather than the widget, and it must still emit
    // closeRequested once and hide the window.
    window.windowHandle()->close();  // as the window system asks
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(GMenuTest, ComingBackToTheWindowWhileItTakesNoInputIsReported) {
    QWidget other;
    const auto activate = [](QWidget& w) {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    };
    showActive();
    QSignalSpy reached(&window, &GMenu::reachedWhileBlocked);
    // While the window takes input, none of it counts.
    window.SetWindowMinimised(true);
    window.SetWindowMinimised(false);
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(window));
    EXPECT_EQ(reached.count(), 0);

    // Minimised and blocked, as a level's picture leaves it.
    window.SetWindowMinimised(true);
    window.SetWindowEnabled(false);
    ASSERT_TRUE(activate(other));
    EXPECT_EQ(reached.count(), 0);
    // Restoring the blocked window counts once, and activating it counts a second time, giving 2.
    window.setWindowState(Qt::WindowNoState);  // restored
    EXPECT_EQ(reached.count(), 1);
    ASSERT_TRUE(activate(window));  // activated
    EXPECT_EQ(reached.count(), 2);

    window.SetWindowEnabled(true);
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(window));
    // A click after re-enabling adds nothing, so only returns to the window while blocked are
    // counted.
    clickAt(window, window.portrait(3));
    EXPECT_EQ(reached.count(), 2);
}

TEST_F(GMenuTest, ControlsKeepTheEnabledStatesSetWhileTheWindowIsDisabled) {
    showActive();
    window.SetContinueEnabled(true);
    window.SetWindowEnabled(false);
    EXPECT_FALSE(window.takesInput());
    window.SetKeysEnabled(true);
    window.SetContinueEnabled(false);
    window.SetCancelEnabled(true);
    window.SetPortraitsEnabled(false);
    window.SetSettingsMenusEnabled(false);
    window.SetMenuEnabled(MenuItem::finpl, true);
    // A second disable in a row must change nothing.
    window.SetWindowEnabled(false);  // twice in a row, as once
    for (const bool disabled : {true, false}) {
        SCOPED_TRACE(disabled ? "disabled" : "enabled again");
        // There are 31 letter keys and 30 portraits.
        for (int i = 0; i < 31; ++i) EXPECT_TRUE(window.letterKey(i)->isEnabled()) << i;
        EXPECT_FALSE(window.commandButton(1)->isEnabled());
        EXPECT_TRUE(window.commandButton(0)->isEnabled());
        for (int i = 0; i < 30; ++i) EXPECT_FALSE(window.portrait(i)->isEnabled()) << i;
        EXPECT_FALSE(window.subMenu("skill")->menuAction()->isEnabled());
        EXPECT_TRUE(window.menuAction(MenuItem::finpl)->isEnabled());
        EXPECT_TRUE(window.menuBar()->isEnabled());
        EXPECT_TRUE(window.isEnabled());
        // The first pass ends by re-enabling the window, so the second pass checks the same states
        // with the window taking input.
        window.SetWindowEnabled(true);
    }
    EXPECT_TRUE(window.takesInput());
}

}  // namespace
}  // namespace pelkora::test
