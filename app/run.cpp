#include "app/run.h"

#include <memory>

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/critical_message.h"
#include "app/failure_handler.h"
#include "app/platform_choice.h"
#include "app/program.h"
#include "app/threaded_music_player.h"
#include "main_window/design_look.h"

namespace pelkora {

int runPelkora(int argc, char** argv, const RunParts& parts) {
    CriticalMessageBox messageBox;
    CriticalMessage& message = parts.message != nullptr ? *parts.message : messageBox;
    FailureHandler failure(message);
    chooseQtPlatform();
    PelkoraApplication app(argc, argv, failure);
    QApplication::setWindowIcon(QIcon(design::programIcon()));
    // Qt's own texts (the buttons of the cancel question, the context menus of
    // the text boxes) in Russian, as every other text of the game.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // The program ends when its main window is unloaded, not when a window closes.
    app.setQuitOnLastWindowClosed(false);
    // The menu bar belongs in the window, where its height is part of the
    // design; asking the desktop for a global menu also costs a bus round trip.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (parts.beforeStart) parts.beforeStart(app);
    try {
        std::unique_ptr<ThreadedMusicPlayer> midi;
        if (parts.player == nullptr) midi = std::make_unique<ThreadedMusicPlayer>();
        MusicPlayer& player = parts.player != nullptr ? *parts.player : *midi;
        Program program(player, message, failure);
        QObject::connect(&program, &Program::ended, &app,
                         [&failure] { QCoreApplication::exit(failure.failed() ? kExitFailure : 0); });
        const bool started = program.Start();
        // A failure reported from an event handler during the start asked the
        // event loop to end before it ran; it would never run out.
        if (failure.failed()) return kExitFailure;
        if (!started) return kExitStartupFailed;
        return app.exec();
    } catch (...) {
        failure.ReportCurrentException();
    }
    return kExitFailure;
}

}  // namespace pelkora
