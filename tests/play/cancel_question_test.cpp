// The cancel question as the player meets it: a box in Russian that only Yes
// or No closes, whether or not Qt's Russian translation is installed.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include "main_window/game_controller.h"

namespace pelkora::test {
namespace {

// A button's caption as it reads on the screen, without its access-key mark.
QString shownCaption(const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); }

// Param: Qt's Russian translation is installed, as the program does at start-up.
class CancelQuestionTest : public ::testing::TestWithParam<bool> {
protected:
    CancelQuestionTest() {
        if (GetParam()) {
            EXPECT_TRUE(qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                << "Qt's Russian translation is not installed";
            QCoreApplication::installTranslator(&qtTexts);
        }
        parent.resize(200, 100);
        parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // Asks the question and, once the box is up, hands it to the player.
    bool ask(const std::function<void(QMessageBox&)>& player) {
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

    QTranslator qtTexts;  // leaves the application with the test
    QWidget parent;
};

TEST_P(CancelQuestionTest, TheBoxAsksInRussianWithYesAsTheDefault) {
    const bool answer = ask([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Вы уверены, что хотите завершить текущую игру ?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Pelkora"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(shownCaption(box.button(QMessageBox::Yes)), QStringLiteral("Да"));
        EXPECT_EQ(shownCaption(box.button(QMessageBox::No)), QStringLiteral("Нет"));
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_TRUE(answer);
}

TEST_P(CancelQuestionTest, EscapeAndTheCloseButtonDoNothingOnlyNoSaysNo) {
    const bool answer = ask([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Escape closed the box";
        box.close();
        EXPECT_TRUE(box.isVisible()) << "the close button closed the box";
        box.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(answer);
}

INSTANTIATE_TEST_SUITE_P(QtTranslation, CancelQuestionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Installed" : "Missing";
                         });

}  // namespace
}  // namespace pelkora::test
