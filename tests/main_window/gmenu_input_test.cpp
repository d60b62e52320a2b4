// The player's input: what each control reports, and what it must not.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include <optional>
#include <string>
#include <utility>

#include "gmenu_fixture.h"
#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

// Clicks through the window, so the mouse reaches whatever lies on top there.
void clickAt(GMenu& window, QWidget* control, bool twice = false) {
    // The point is taken in the window's coordinates and sent to its QWindow, so Qt routes the
    // press to whatever widget lies on top there. That is how a hatched square or a covering panel
    // can take the click instead of the control.
    const QPoint point = control->mapTo(&window, control->rect().center());
    QWindow* handle = window.windowHandle();
    // A double click is the whole sequence: press, release, press, release.
    if (twice)
        QTest::mouseDClick(handle, Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(handle, Qt::LeftButton, {}, point);
}

// The window is shown and active, and both portrait signals are recorded as text in arrival order.
// A test can then check the whole sequence of clicks and double clicks with one expectation.
class PortraitTest : public GMenuTest {
protected:
    // Each entry reads "click N" or "double N", where N is the portrait index the signal carried.
    QStringList events;
    void SetUp() override {
        showActive();
        QObject::connect(&window, &GMenu::portraitClicked,
                         [this](int i) { events << QStringLiteral("click %1").arg(i); });
        QObject::connect(&window, &GMenu::portraitDoubleClicked,
                         [this](int i) { events << QStringLiteral("double %1").arg(i); });
    }
};

// Indices 10 and up share the places of 0 to 9, so showing portrait 14 over the hidden portrait 4
// means a click at that place must report 14.
TEST_F(PortraitTest, AClickReportsThePortraitsIndex) {
    window.SetPortraitVisible(4, false);
    window.SetPortraitVisible(14, true);
    for (int i : {0, 9, 14}) clickAt(window, window.portrait(i));
    EXPECT_EQ(events, QStringList({"click 0", "click 9", "click 14"}));
}

// The first press and release give the click, and the second press gives the double click. No
// second "click 7" may appear between them.
TEST_F(PortraitTest, ADoubleClickArrivesAsClickThenDoubleClick) {
    clickAt(window, window.portrait(7), true);
    EXPECT_EQ(events, QStringList({"click 7", "double 7"}));
}

TEST_F(PortraitTest, DisabledOrHiddenPortraitsTakeNoMouseInput) {
    // A full double click is sent here, so neither the click nor the double click may get through.
    window.SetPortraitsEnabled(false);
    clickAt(window, window.portrait(2), true);
    EXPECT_TRUE(events.isEmpty());

    window.SetPortraitsEnabled(true);
    window.SetPortraitVisible(3, false);
    clickAt(window, window.portrait(3), true);  // the hatched square is there instead
    EXPECT_TRUE(events.isEmpty());
}

// The press lands at (30, 30) inside the 63-pixel portrait, and the release lands 200 pixels to
// the right, outside it.
TEST_F(PortraitTest, APressThatLeavesThePortraitIsNoClick) {
    QWindow* handle = window.windowHandle();
    const QPoint inside = window.portrait(1)->mapTo(&window, QPoint(30, 30));
    QTest::mousePress(handle, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inside + QPoint(200, 0));
    // A right click at the same point must not count as a portrait click either.
    QTest::mouseClick(handle, Qt::RightButton, {}, inside);
    EXPECT_TRUE(events.isEmpty());
}

// A double click as the platform may deliver it to the portrait.
struct DoubleClickDelivery {
    // Shown by SCOPED_TRACE, so a failure names the delivery.
    const char* name;
    void (*doubleClick)(GMenu& window, QWidget* portrait);
};

// Each delivery is run against every aftermath in EveryClickAfterADoubleClickIsAClick.
const DoubleClickDelivery kDoubleClickDeliveries[] = {
    // Press, release, press, the double click, release.
    {"through the window", [](GMenu& window, QWidget* portrait) { clickAt(window, portrait, true); }},
    // A click, then the double click in place of the second press, with no release after it.
    {"the double click alone",
     [](GMenu&, QWidget* portrait) {
         // These are sent straight to the portrait widget instead of through the window, so no
         // routing by position takes place.
         QTest::mouseClick(portrait, Qt::LeftButton);
         QTest::mouseDClick(portrait, Qt::LeftButton);
     }},
};

// What a double click's handler does to the portrait before the double
// click's release could reach it, and what later gives the portrait back.
struct DoubleClickAftermath {
    const char* name;
    void (*during)(GMenu& window);
    void (*after)(GMenu& window);
};

// Each after step undoes its during step, in reverse order where there are two. Portrait 7 is
// therefore shown and enabled again before the next clicks.
const DoubleClickAftermath kDoubleClickAftermaths[] = {
    {"left alone", [](GMenu&) {}, [](GMenu&) {}},
    {"all disabled", [](GMenu& w) { w.SetPortraitsEnabled(false); }, [](GMenu& w) { w.SetPortraitsEnabled(true); }},
    {"hidden", [](GMenu& w) { w.SetPortraitVisible(7, false); }, [](GMenu& w) { w.SetPortraitVisible(7, true); }},
    {"disabled and hidden",
     [](GMenu& w) {
         w.SetPortraitsEnabled(false);
         w.SetPortraitVisible(7, false);
     },
     [](GMenu& w) {
         w.SetPortraitVisible(7, true);
         w.SetPortraitsEnabled(true);
     }},
};

// In each pair, the double click's handler changes portrait 7 before the release can reach it.
// Then the state is restored and three clicks and another double click follow. The expected list
// shows that no half-finished press is left behind to swallow or merge the later clicks.
TEST_F(PortraitTest, EveryClickAfterADoubleClickIsAClick) {
    for (const DoubleClickDelivery& delivery : kDoubleClickDeliveries) {
        for (const DoubleClickAftermath& aftermath : kDoubleClickAftermaths) {
            SCOPED_TRACE(std::string(delivery.name) + ", " + aftermath.name);
            events.clear();
            // The handler is disconnected right after the first double click. Otherwise the double
            // click at the end would disable or hide the portrait again, and that state would
            // carry into the next pair.
            const QMetaObject::Connection during =
                QObject::connect(&window, &GMenu::portraitDoubleClicked, [&] { aftermath.during(window); });
            delivery.doubleClick(window, window.portrait(7));
            QObject::disconnect(during);
            aftermath.after(window);
            clickAt(window, window.portrait(7));
            clickAt(window, window.portrait(6));
            delivery.doubleClick(window, window.portrait(7));
            EXPECT_EQ(events.join(", ").toStdString(), "click 7, double 7, click 7, click 6, click 7, double 7");
        }
    }
}

// Between press and release, portrait 1 is disabled or hidden and then restored at once. The
// release at the same point must not complete a click.
TEST_F(PortraitTest, APressCutOffByDisablingOrHidingIsNoClick) {
    const std::pair<const char*, void (*)(GMenu&)> cutOffs[] = {
        {"disabled", [](GMenu& w) { w.SetPortraitsEnabled(false), w.SetPortraitsEnabled(true); }},
        {"hidden", [](GMenu& w) { w.SetPortraitVisible(1, false), w.SetPortraitVisible(1, true); }},
    };
    QWindow* handle = window.windowHandle();
    const QPoint point = window.portrait(1)->mapTo(&window, window.portrait(1)->rect().center());
    for (const auto& [name, cutOff] : cutOffs) {
        SCOPED_TRACE(name);
        QTest::mousePress(handle, Qt::LeftButton, {}, point);
        cutOff(window);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, point);
        EXPECT_EQ(events.join(", ").toStdString(), "");
    }
    // A plain click afterwards must still count, which shows that neither cut-off left a press
    // pending.
    clickAt(window, window.portrait(1));
    EXPECT_EQ(events.join(", ").toStdString(), "click 1");
}

TEST_F(GMenuTest, ButtonsReportTheirIndexOnlyWhileEnabled) {
    showActive();
    QSignalSpy keys(&window, &GMenu::letterKeyClicked);
    QSignalSpy commands(&window, &GMenu::commandButtonClicked);
    QSignalSpy closes(&window, &GMenu::closeButtonClicked);
    window.SetPanelVisible(Panel::Frame1, false);

    // Keys and command buttons start disabled, so these two clicks must report nothing.
    clickAt(window, window.letterKey(3));
    clickAt(window, window.commandButton(1));
    EXPECT_EQ(keys.count() + commands.count(), 0);

    window.SetKeysEnabled(true);
    window.SetCancelEnabled(true);
    window.SetContinueEnabled(true);
    // Index 0 is the first key, 8 and 9 stand either side of the skipped letter code, and 21 and
    // 30 end the second and third rows.
    for (int i : {0, 8, 9, 21, 30}) clickAt(window, window.letterKey(i));
    clickAt(window, window.commandButton(1));
    clickAt(window, window.commandButton(0));
    ASSERT_EQ(keys.count(), 5);
    const int expectedKeys[] = {0, 8, 9, 21, 30};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(keys.at(n).at(0).toInt(), expectedKeys[n]);
    ASSERT_EQ(commands.count(), 2);
    EXPECT_EQ(commands.at(0).at(0).toInt(), 1);
    EXPECT_EQ(commands.at(1).at(0).toInt(), 0);

    // The close buttons sit inside Frame4 and Frame5, which start hidden, so each panel is shown
    // before its button is clicked.
    window.SetPanelVisible(Panel::Frame4, true);
    clickAt(window, window.closeButton(0));
    window.SetPanelVisible(Panel::Frame5, true);
    clickAt(window, window.closeButton(1));
    ASSERT_EQ(closes.count(), 2);
    EXPECT_EQ(closes.at(0).at(0).toInt(), 0);
    EXPECT_EQ(closes.at(1).at(0).toInt(), 1);
}

TEST_F(GMenuTest, OnlyAFocusedKeyIsPressedFromTheKeyboard) {
    showActive();
    QSignalSpy keys(&window, &GMenu::letterKeyClicked);
    window.SetPanelVisible(Panel::Frame1, false);
    window.SetKeysEnabled(true);
    // Focus is given to key 5 so that the checks below can show which inputs press a focused key.
    window.letterKey(5)->setFocus();
    // Typing letters presses no key, not even the focused one.
    typeText(window.letterKey(5), QStringLiteral("АЕЯ"));
    // Typing at the window rather than at a key must press nothing either.
    typeText(&window, QStringLiteral("БВГ"));
    // A letter with Alt held must not press the focused key.
    QTest::keyClick(window.letterKey(5), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(keys.count(), 0);
    // Space is the only press here that activates the focused key, and it reports the key's index,
    // 5.
    QTest::keyClick(window.letterKey(5), Qt::Key_Space);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 5);
}

TEST_F(GMenuTest, EnterAndSpacePressTheFocusedButtonAlone) {
    showActive();
    QSignalSpy keys(&window, &GMenu::letterKeyClicked);
    QSignalSpy commands(&window, &GMenu::commandButtonClicked);
    QSignalSpy closes(&window, &GMenu::closeButtonClicked);
    window.SetKeysEnabled(true);
    window.SetCancelEnabled(true);
    window.SetContinueEnabled(true);

    struct Target {
        const char* name;
        QPushButton* button;
        QSignalSpy& spy;
        int index;
        // The close buttons live in hidden panels, so their panel is shown for as long as they are
        // being tested.
        std::optional<Panel> panel;  // shown while the button is pressed
    };
    const Target targets[] = {
        {"key А", window.letterKey(0), keys, 0, {}},
        {"key Т", window.letterKey(17), keys, 17, {}},
        {"key Я", window.letterKey(30), keys, 30, {}},
        {"cancel", window.commandButton(0), commands, 0, {}},
        {"continue", window.commandButton(1), commands, 1, {}},
        {"close best players", window.closeButton(0), closes, 0, Panel::Frame4},
        {"close help", window.closeButton(1), closes, 1, Panel::Frame5},
    };
    // The three presses are Return, keypad Enter (which carries the keypad modifier) and Space.
    // Each one must click the focused button exactly once.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (const Target& target : targets) {
        if (target.panel) window.SetPanelVisible(*target.panel, true);
        for (const auto& [key, modifiers] : presses) {
            SCOPED_TRACE(std::string(target.name) + ", key " + std::to_string(key));
            // All spies are cleared each round, so the total checked below counts only this press.
            for (QSignalSpy* spy : {&keys, &commands, &closes}) spy->clear();
            target.button->setFocus();
            ASSERT_TRUE(target.button->hasFocus());
            QTest::keyClick(target.button, key, modifiers);
            // A total of exactly one across all three spies shows that no other button was pressed
            // along with the focused one.
            EXPECT_EQ(keys.count() + commands.count() + closes.count(), 1);
            ASSERT_EQ(target.spy.count(), 1);
            EXPECT_EQ(target.spy.at(0).at(0).toInt(), target.index);
        }
        // The panel is hidden again so it cannot cover the next target's button.
        if (target.panel) window.SetPanelVisible(*target.panel, false);
    }
}

TEST_F(GMenuTest, AHeldEnterPressesTheFocusedButtonOnce) {
    showActive();
    QSignalSpy commands(&window, &GMenu::commandButtonClicked);
    window.SetContinueEnabled(true);
    QPushButton* button = window.commandButton(1);
    button->setFocus();
    // Only the first of the three Return presses is fresh. The other two are flagged as autorepeat
    // and must add no click.
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(button, &press);
    }
    EXPECT_EQ(commands.count(), 1);
    // Return with Control, and keypad Enter with Alt, must not press the button.
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(commands.count(), 1);
}

TEST_F(GMenuTest, NameBoxReportsEachCharacterCodeBeforeTakingIt) {
    showActive();
    window.OpenNameEntry(90);
    QLineEdit* box = window.nameBox();
    // Each entry keeps the box's text at the moment of the signal. This shows that the code is
    // reported before the character is taken.
    std::vector<std::pair<int, QString>> seen;  // code, and the box's text when it was reported
    QObject::connect(&window, &GMenu::nameKeyPressed, [&](int code) { seen.emplace_back(code, box->text()); });

    typeText(box, QStringLiteral("Яa 1ё"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_F5);

    // Я is reported as 223 while the box is still empty. Backspace reports 8 while "ё" is still
    // present, and both Return and keypad Enter report 13. Left, Delete and F5 report nothing.
    const std::vector<std::pair<int, QString>> expected = {
        {223, ""}, {'a', "Я"}, {' ', "Яa"}, {'1', "Яa "}, {184, "Яa 1"}, {8, "Яa 1ё"}, {13, "Яa 1"}, {13, "Яa 1"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(box->text(), QStringLiteral("Яa "));  // Left then Delete removed the "1"
}

TEST_F(GMenuTest, NameBoxTakesTwentyCharactersThatTheCodePageHolds) {
    showActive();
    window.OpenNameEntry(90);
    QLineEdit* box = window.nameBox();
    QSignalSpy codes(&window, &GMenu::nameKeyPressed);

    // Only € enters the box and raises a signal, carrying 0x88. The other two characters are
    // neither taken nor reported.
    typeText(box, QStringLiteral("日é€"));  // only the euro sign is in the code page
    EXPECT_EQ(box->text(), QStringLiteral("€"));
    ASSERT_EQ(codes.count(), 1);
    EXPECT_EQ(codes.at(0).at(0).toInt(), 0x88);

    // The insert is refused whole because of one character outside the code page, so even "Анна"
    // is not added.
    box->insert(QStringLiteral("Анна日"));  // as a paste would
    EXPECT_EQ(box->text(), QStringLiteral("€"));

    box->clear();
    codes.clear();
    typeText(box, QStringLiteral("Абвгдежзийклмнопрстуфх"));  // 22 letters
    EXPECT_EQ(codes.count(), 22);                             // every key is reported, also those the box refuses
    // The box keeps the first 20 of the 22 letters, which is the maxLength the layout test checks.
    // The last two letters are reported but refused.
    EXPECT_EQ(box->text(), QStringLiteral("Абвгдежзийклмнопрсту"));
    // The kept text must convert to the code page as a whole.
    EXPECT_TRUE(cp1251::fromUtf16(box->text().toStdU16String()).has_value());
}

TEST_F(GMenuTest, NameBoxHoldsNoControlCharacter) {
    showActive();
    window.OpenNameEntry(90);
    QLineEdit* box = window.nameBox();
    QSignalSpy codes(&window, &GMenu::nameKeyPressed);

    // Keys that type a control character are reported but not taken.
    typeText(box, QStringLiteral("А\tБ\x01\x7f"));
    EXPECT_EQ(box->text(), QStringLiteral("АБ"));
    // All five keys are reported. Tab reports 9, \x01 reports 1 and \x7f reports 0x7F, while only
    // А and Б are kept.
    ASSERT_EQ(codes.count(), 5);
    EXPECT_EQ(codes.at(1).at(0).toInt(), 9);
    EXPECT_EQ(codes.at(3).at(0).toInt(), 1);
    EXPECT_EQ(codes.at(4).at(0).toInt(), 0x7F);

    const QString texts[] = {
        QStringLiteral("А\tБ\nВ\rГ"),
        QStringLiteral("Д") + QChar(0) + QStringLiteral("Е"),
        QStringLiteral("Ж\x7fЗ"),
        QStringLiteral("\x1b\x07\x1f"),
        QStringLiteral("И") + QChar(0x0085) + QChar(0x0098),  // C1 controls, which Windows-1251 lacks
    };
    // These are four ways text can reach the box without typing single keys. Each must refuse a
    // text that holds a control character.
    const std::pair<const char*, void (*)(QLineEdit*, const QString&)> edits[] = {
        {"insert", [](QLineEdit* b, const QString& t) { b->insert(t); }},
        {"paste",
         [](QLineEdit* b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             b->paste();
         }},
        {"paste key",
         [](QLineEdit* b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }},
        {"input method",
         [](QLineEdit* b, const QString& t) {
             // A committed input-method string arrives as one event rather than as key presses.
             QInputMethodEvent event;
             event.setCommitString(t);
             QApplication::sendEvent(b, &event);
         }},
    };
    for (const QString& text : texts) {
        for (const auto& [name, edit] : edits) {
            SCOPED_TRACE(name + (": " + text.toStdString()));
            edit(box, text);
            EXPECT_EQ(box->text(), QStringLiteral("АБ"));  // refused whole, as a character outside the code page
        }
        SCOPED_TRACE("set: " + text.toStdString());
        // setText behaves differently: it strips the control characters and keeps the rest.
        box->setText(text);
        QString kept = text;
        // Category Other_Control covers the C0 controls, DEL and the C1 controls, so this rebuilds
        // the text that setText should leave.
        kept.removeIf([](QChar ch) { return ch.category() == QChar::Other_Control; });
        EXPECT_EQ(box->text(), kept);  // text set as a whole keeps what the box may hold
        // The box is reset to "АБ", so the edits on the next text start from the same state.
        box->setText(QStringLiteral("АБ"));
    }
    // A space is not a control character, so an insert holding one goes in whole.
    box->insert(QStringLiteral("В Г"));
    EXPECT_EQ(box->text(), QStringLiteral("АБВ Г"));
}

TEST_F(GMenuTest, ADisabledNameBoxReportsNothing) {
    showActive();
    QSignalSpy codes(&window, &GMenu::nameKeyPressed);
    // Frame3 is shown without OpenNameEntry, so the box stays disabled as at start, and typed keys
    // are neither reported nor taken.
    window.SetPanelVisible(Panel::Frame3, true);
    typeText(window.nameBox(), QStringLiteral("abc"));
    EXPECT_EQ(codes.count(), 0);
    EXPECT_TRUE(window.nameBox()->text().isEmpty());
}

TEST_F(GMenuTest, EveryCloseRequestIsReportedAndCloses) {
    window.show();
    QSignalSpy spy(&window, &GMenu::closeRequested);
    // close() returns true, meaning the close was accepted, and closeRequested fires exactly once.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace pelkora::test
