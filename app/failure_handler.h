// The one place an untrapped failure ends up: it says what failed and ends
// the program with status 1.
#pragma once

#include <QApplication>

#include "app/critical_message.h"
#include "main_window/failure_report.h"

namespace pelkora {

inline constexpr int kExitFailure = 1;

class FailureHandler : public FailureReport {
public:
    explicit FailureHandler(CriticalMessage& message) : message_(message) {}

    // Shows the failure (UTF-8) and has the event loop end with status 1.
    // Only the first failure of a run is shown.
    void report(const std::string& what);
    // The same for the exception being handled, whatever its type: the
    // program's own StoreError says what is wrong itself; any other is shown
    // in Russian, a library's English detail after it.
    void ReportCurrentException() override;

    bool failed() const { return failed_; }

private:
    CriticalMessage& message_;
    bool reporting_ = false;
    bool failed_ = false;
};

// Catches whatever an event handler throws, before it can leave the event loop.
class PelkoraApplication : public QApplication {
public:
    PelkoraApplication(int& argc, char** argv, FailureHandler& failure);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    FailureHandler& failure_;
};

}  // namespace pelkora
