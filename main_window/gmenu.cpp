#include "main_window/gmenu.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "game/game_files.h"
#include "main_window/design_geometry.h"
#include "main_window/design_look.h"
#include "main_window/help_box.h"
#include "main_window/input_blocker.h"
#include "main_window/letter_cell.h"
#include "main_window/name_box.h"
#include "main_window/portrait_image.h"

namespace pelkora {

namespace {

// A title bar with the system menu, minimise and close, and no maximise.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

GMenu::GMenu(QWidget* parent) : QMainWindow(parent, kWindowFlags) {
    setWindowTitle(design::text(kProgramName));
    setWindowIcon(QIcon(design::programIcon()));

    // The client area: every control stands at a fixed place on it, so a
    // resize only shows more or less of its background.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(design::toQFont(design::font::window));
    design::setBackColour(*client, design::colour::buttonFace);
    setCentralWidget(client);

    buildMenus();
    buildGallery(client);
    buildKeyboard(client);
    buildPictureButtons(client);
    buildPanels(client);
    stackControls();
    setTabOrder();

    // The menu bar's height counts only once the style has set its font.
    ensurePolished();
    const QSize clientSize(design::toPixels(design::kClientWidth), design::toPixels(design::kClientHeight));
    int menuHeight = menuBar()->heightForWidth(clientSize.width());
    if (menuHeight < 0) menuHeight = menuBar()->sizeHint().height();
    resize(clientSize.width(), clientSize.height() + menuHeight);
    design::centreOnScreen(*this);
}

GMenu::~GMenu() = default;

void GMenu::stackControls() {
    // Bottom to top: each place's hatched square under its portraits, then
    // the keys (the higher index on top), the panels and the picture buttons.
    std::vector<QWidget*> order(hatchedSquares_.begin(), hatchedSquares_.end());
    order.insert(order.end(), portraits_.begin(), portraits_.end());
    order.insert(order.end(), keys_.begin(), keys_.end());
    order.insert(order.end(), {frame(Panel::Frame1), frame(Panel::Frame2), commandButtons_[0], commandButtons_[1],
                               frame(Panel::Frame4), frame(Panel::Frame5), frame(Panel::Frame3)});
    for (QWidget* w : order) w->raise();
}

void GMenu::setTabOrder() {
    std::vector<QWidget*> chain(keys_.begin(), keys_.end());
    chain.insert(chain.end(), {startPicture_, commandButtons_[0], commandButtons_[1], closeButtons_[0],
                               closeButtons_[1], helpBox_, nameBox_});
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

QFrame* GMenu::frame(Panel p) const { return panels_[static_cast<std::size_t>(p)]; }

void GMenu::closeEvent(QCloseEvent* event) {
    emit closeRequested();
    event->accept();
}

void GMenu::changeEvent(QEvent* event) {
    // Window managers may maximise or fill the screen regardless of the
    // missing button; a minimised state is the game's own and stays.
    constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & kRefused))
        setWindowState(windowState() & ~kRefused);
    QMainWindow::changeEvent(event);
    // The player came back to the window by the task bar, Alt+Tab or the
    // desktop while it waits for another window: that one is to be shown.
    const bool restored = event->type() == QEvent::WindowStateChange &&
                          (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) &&
                          !(windowState() & Qt::WindowMinimized);
    const bool cameBack = restored || (event->type() == QEvent::ActivationChange && isActiveWindow());
    if (cameBack && !takesInput()) emit reachedWhileBlocked();
}

QPushButton* GMenu::letterKey(int i) { return keys_.at(std::size_t(i)); }
QPushButton* GMenu::commandButton(int i) { return commandButtons_.at(std::size_t(i)); }
QPushButton* GMenu::closeButton(int i) { return closeButtons_.at(std::size_t(i)); }
QWidget* GMenu::portrait(int i) { return portraits_.at(std::size_t(i)); }
QLabel* GMenu::cell(int i) { return cells_.at(std::size_t(i)); }
QLabel* GMenu::counter(int i) { return counters_.at(std::size_t(i)); }
QLabel* GMenu::settingsCaption(int i) { return settingsCaptions_.at(std::size_t(i)); }
QLabel* GMenu::message() { return message_; }
QLabel* GMenu::bestPlayersLine(int i) { return bestPlayersLines_.at(std::size_t(i)); }
QLabel* GMenu::nameScoreLine() { return nameScore_; }
QLineEdit* GMenu::nameBox() { return nameBox_; }
HelpBox* GMenu::helpBox() { return helpBox_; }
QWidget* GMenu::panel(Panel p) { return frame(p); }
QAction* GMenu::menuAction(MenuItem item) { return actions_.at(std::size_t(item)); }

QMenu* GMenu::subMenu(QAnyStringView name) {
    for (QMenu* menu : subMenus_)
        if (menu->objectName() == name) return menu;
    return nullptr;
}

bool GMenu::isPanelVisible(Panel p) const { return !frame(p)->isHidden(); }

bool GMenu::takesInput() const { return !inputBlocker_; }

}  // namespace pelkora
