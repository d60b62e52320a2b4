// An empty window of the same toolkit, ended the moment it is on the screen:
// the yardstick of the start-up measurement.
#include <QApplication>
#include <QWidget>

#include "tests/app/exit_when_shown.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new pelkora::test::ExitWhenShown(QString()));
    QWidget window;
    window.resize(304, 199);
    window.show();
    return app.exec();
}
