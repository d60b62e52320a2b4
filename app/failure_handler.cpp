#include "app/failure_handler.h"

#include <exception>
#include <new>
#include <string>

#include "platform/store_error.h"

namespace pelkora {

namespace {

constexpr const char* kUnexpected = "Непредвиденный сбой программы.";

}  // namespace

void FailureHandler::report(const std::string& what) {
    if (reporting_ || failed_) return;
    reporting_ = true;
    message_.Show(QString::fromStdString(what));
    reporting_ = false;
    failed_ = true;
    QCoreApplication::exit(kExitFailure);
}

void FailureHandler::ReportCurrentException() {
    try {
        throw;
    } catch (const StoreError& e) {
        report(e.what());  // the program's own: what is wrong, in Russian
    } catch (const std::bad_alloc&) {
        report("Программе не хватило памяти, и она не может продолжать работу.");
    } catch (const std::exception& e) {
        // A library's text, in English: for whoever the player shows it to.
        report(std::string(kUnexpected) + "\n\nПодробности: " + e.what());
    } catch (...) {
        report(kUnexpected);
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
