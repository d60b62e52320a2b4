// Clicks and double clicks on the gallery across level starts and new games:
// every click on a portrait chooses its level, however the double click before
// it reached the portrait.
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/play/play_fixture.h"

namespace pelkora::test {
namespace {

enum class Delivery {
    Window,  // through the window: press, release, press, the double click, release
    Widget,  // to the portrait: a click, then the double click alone in place of the second press
};

struct Step {
    enum Kind { Click, DoubleClick, NewGame } kind;
    int portrait = 0;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    int level;     // the level the last step chooses
    bool started;  // whether the last step started it
};

const Sequence kSequences[] = {
    {"ClickAfterADoubleClick", {{Step::DoubleClick, 0}, {Step::NewGame}, {Step::Click, 0}}, 0, false},
    {"DoubleClickAfterADoubleClick", {{Step::DoubleClick, 2}, {Step::NewGame}, {Step::DoubleClick, 2}}, 2, true},
    {"DoubleClickAfterAnotherPortraitsClick",
     {{Step::DoubleClick, 2}, {Step::NewGame}, {Step::Click, 5}, {Step::DoubleClick, 2}},
     2,
     true},
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }
void PrintTo(Delivery delivery, std::ostream* out) { *out << (delivery == Delivery::Window ? "window" : "portrait"); }

class GalleryClicksTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<Sequence, Delivery>> {
protected:
    void playStep(const Step& step, Delivery delivery) {
        if (step.kind == Step::NewGame) return pressShortcut(Qt::Key_F2);
        const bool twice = step.kind == Step::DoubleClick;
        if (delivery == Delivery::Widget)
            return twice ? doubleClickPortrait(step.portrait) : clickPortrait(step.portrait);
        QWidget* portrait = menu.portrait(step.portrait);
        const QPoint point = portrait->mapTo(&menu, portrait->rect().center());
        QTest::mouseEvent(twice ? QTest::MouseDClick : QTest::MouseClick, menu.windowHandle(), Qt::LeftButton, {},
                          point);
    }
};

TEST_P(GalleryClicksTest, TheLastPortraitPlayedChoosesTheLevel) {
    const auto& [sequence, delivery] = GetParam();
    for (const Step& step : sequence.steps) playStep(step, delivery);

    EXPECT_EQ(g.level, sequence.level);
    EXPECT_TRUE(submenusEnabled(false));
    EXPECT_TRUE(menu.commandButton(0)->isEnabled());
    if (!sequence.started) {
        EXPECT_EQ(g.stage, Choosing);
        EXPECT_EQ(messageText(), QStringLiteral("Уровень %1. Продолжить?").arg(sequence.level));
        EXPECT_TRUE(menu.commandButton(1)->isEnabled());
        clickContinue();
    }
    // The level under way is the chosen one: its number sets its words.
    EXPECT_EQ(g.stage, Playing);
    EXPECT_EQ(g.level, sequence.level);
    EXPECT_TRUE(panelShown(Panel::Frame2));
    EXPECT_EQ(counterValue(1), sequence.level % 10 + 1);
    EXPECT_EQ(counterValue(0), (sequence.level % 10 + 1) * 6);
    EXPECT_TRUE(allKeysEnabledOnScreen(true));
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(menu.commandButton(0)->isEnabled());
    EXPECT_TRUE(submenusEnabled(false));
}

std::string galleryCaseName(const ::testing::TestParamInfo<GalleryClicksTest::ParamType>& info) {
    const Sequence& sequence = std::get<0>(info.param);
    return std::string(sequence.name) +
           (std::get<1>(info.param) == Delivery::Window ? "ThroughTheWindow" : "ToThePortrait");
}

INSTANTIATE_TEST_SUITE_P(Sequences, GalleryClicksTest,
                         ::testing::Combine(::testing::ValuesIn(kSequences),
                                            ::testing::Values(Delivery::Window, Delivery::Widget)),
                         galleryCaseName);

}  // namespace
}  // namespace pelkora::test
