// The cancel question as the player meets it: a box that only Yes or No closes.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "main_window/game_controller.h"

namespace pelkora::test {
namespace {

class CancelQuestionTest : public ::testing::Test {
protected:
    CancelQuestionTest() {
        parent.resize(200, 100);
        parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // Asks the question and, once the box is up, hands it to the player.
    bool Ask(const std::function<void(QMessageBox&)>& player) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no question box";
                return;
            }
            player(*box);
        });
        MessageBoxCancelQuestion question(&parent);
        return question.ConfirmEndGame();
    }

    QWidget parent;
};

TEST_F(CancelQuestionTest, TheBoxAsksWithYesAsTheDefault) {
    const bool answer = Ask([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Вы уверены, что хотите завершить текущую игру ?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Pelkora"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_TRUE(answer);
}

TEST_F(CancelQuestionTest, EscapeAndTheCloseButtonDoNothingOnlyNoSaysNo) {
    const bool answer = Ask([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Escape closed the box";
        box.close();
        EXPECT_TRUE(box.isVisible()) << "the close button closed the box";
        box.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace pelkora::test
