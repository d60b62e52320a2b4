// A freshly loaded main window for each test.
#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "main_window/gmenu.h"
#include "main_window/help_box.h"
#include "tests/support/qt_input.h"

namespace pelkora::test {

class GMenuTest : public ::testing::Test {
protected:
    GMenu window;

    QWidget* client() { return window.centralWidget(); }

    // Shown and active, so shortcuts and focus behave as for the player.
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The centre of a control in the client area's coordinates.
    QPoint centreInClient(QWidget* control) { return control->mapTo(client(), control->rect().center()); }

    // Whatever the player's mouse would hit at a point of the client area.
    QWidget* hitAt(QPoint point) { return client()->childAt(point); }
};

// True when the hit widget is the control or lies inside it.
inline bool isWithin(QWidget* hit, QWidget* control) { return hit && (hit == control || control->isAncestorOf(hit)); }

}  // namespace pelkora::test
