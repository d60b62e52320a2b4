#include "app/failure_handler.h"

#include <exception>

namespace pelkora {

void FailureHandler::report(const char* what) {
    if (reporting_ || failed_) return;
    reporting_ = true;
    message_.Show(QString::fromUtf8(what));
    reporting_ = false;
    failed_ = true;
    QCoreApplication::exit(kExitFailure);
}

void FailureHandler::ReportCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("Непредвиденный сбой программы.");
    }
}

PelkoraApplication::PelkoraApplication(int& argc, char** argv, FailureHandler& failure)
    : QApplication(argc, argv), failure_(failure) {}

bool PelkoraApplication::notify(QObject* receiver, QEvent* event) {
    // Once a failure is reported no further handler runs; windows already
    // unloaded may still be destroyed.
    if (failure_.failed() && event->type() != QEvent::DeferredDelete) return false;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        failure_.ReportCurrentException();
    }
    return false;
}

}  // namespace pelkora
