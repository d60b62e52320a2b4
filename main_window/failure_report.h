// Where a failure inside one of the window's handlers goes: the program's
// top-level handler, which says what failed and ends the program.
#pragma once

#include <utility>

namespace pelkora {

class FailureReport {
public:
    virtual ~FailureReport() = default;
    // Reports the exception being handled; called from inside a catch block.
    virtual void ReportCurrentException() = 0;
};

// A slot that hands its failure to the report: an exception must not travel
// up through Qt's signal and event code, which does not expect one.
template <typename Slot>
auto guarded(FailureReport& failure, Slot slot) {
    return [&failure, slot = std::move(slot)](auto&&... args) {
        try {
            slot(std::forward<decltype(args)>(args)...);
        } catch (...) {
            failure.ReportCurrentException();
        }
    };
}

}  // namespace pelkora
