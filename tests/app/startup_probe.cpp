// The game as the player starts it, ended the moment its splash is on the
// screen: the game's half of the start-up measurement.
#include <QApplication>

#include "app/run.h"
#include "tests/app/exit_when_shown.h"

int main(int argc, char** argv) {
    pelkora::RunParts parts;
    parts.beforeStart = [](QApplication& app) {
        app.installEventFilter(new pelkora::test::ExitWhenShown(QString::fromUtf8("О программе")));
    };
    return pelkora::runPelkora(argc, argv, parts);
}
