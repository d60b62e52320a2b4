// The delivered help text in the real help box.
#include <QFontMetrics>
#include <QScrollBar>

#include "game/game_files.h"
#include "gmenu_fixture.h"
#include "main_window/widget_text.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

using test::GameFolder;

TEST_F(GMenuTest, EveryDeliveredHelpLineFitsTheHelpBoxInItsOwnFont) {
    showActive();
    window.SetPanelVisible(Panel::Frame5, true);
    const std::string bytes = GameFolder::bytesOf(GameFolder::gameDirectory() / kHelpFileName);
    ASSERT_FALSE(bytes.empty());
    window.AppendHelpText(bytes);
    HelpBox* box = window.helpBox();

    // What a row may take: the viewport, which leaves out the scroll bar, less the text's margins.
    const int usable = box->viewport()->width() - 2 * HelpBox::kMargin;
    ASSERT_LE(box->viewport()->width(), box->width() - box->verticalScrollBar()->width());
    EXPECT_EQ(box->textWidth(), usable);
    const QFontMetrics metrics(box->font());
    const QStringList lines = WidgetText(bytes).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), usable) << "line " << i + 1 << ": " << lines[i].toStdString();
    // So the box wraps none of them.
    EXPECT_EQ(box->rowCount(), lines.size());
}

}  // namespace
}  // namespace pelkora::test
