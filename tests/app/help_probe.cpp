// The game as the player starts it: OK on the splash, then F1 once the main
// window is on the screen. Prints the longest time the window's event loop
// went unanswered from F1 until a second later, in milliseconds, and ends.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unistd.h>

#include "app/run.h"
#include "game/game_files.h"

namespace {

// The shown window of that caption (UTF-8), if any.
QWidget* topLevel(std::string_view title) {
    const QString caption = QString::fromUtf8(title.data(), qsizetype(title.size()));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == caption) return w;
    return nullptr;
}

// Ticks every millisecond; a late tick is a pause of the event loop.
class Heartbeat : public QObject {
public:
    Heartbeat() {
        clock_.start();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(1);
    }

private:
    void tick() {
        const qint64 now = clock_.elapsed();
        switch (stage_) {
            case Stage::splash:
                if (QWidget* splash = topLevel("О программе")) {
                    for (QPushButton* button : splash->findChildren<QPushButton*>()) {
                        if (button->text() != QStringLiteral("OK")) continue;
                        button->click();
                        stage_ = Stage::window;
                    }
                }
                return;
            case Stage::window:
                if (topLevel(pelkora::kProgramName) != nullptr) {
                    stage_ = Stage::settle;
                    since_ = now;
                }
                return;
            case Stage::settle:
                if (now - since_ >= 300) pressF1(now);
                return;
            case Stage::help:
                longest_ = std::max(longest_, now - last_);
                last_ = now;
                if (now - since_ >= 1000) {
                    std::printf("%lld\n", static_cast<long long>(longest_));
                    std::fflush(stdout);
                    _exit(0);
                }
                return;
        }
    }

    void pressF1(qint64 now) {
        QWidget* window = topLevel(pelkora::kProgramName);
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->shortcut() != QKeySequence(Qt::Key_F1)) continue;
            stage_ = Stage::help;
            since_ = last_ = now;
            action->trigger();
            return;
        }
        std::fprintf(stderr, "no F1 item\n");
        _exit(3);
    }

    enum class Stage { splash, window, settle, help };
    Stage stage_ = Stage::splash;
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 since_ = 0;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    pelkora::RunParts parts;
    parts.beforeStart = [](QApplication&) { new Heartbeat(); };
    return pelkora::runPelkora(argc, argv, parts);
}
