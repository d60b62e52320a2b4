// Keeps the text of every failure that a handler reports.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "main_window/failure_report.h"

namespace pelkora::test {

class RecordingFailure : public FailureReport {
public:
    void ReportCurrentException() override {
        try {
            throw;
        } catch (const std::exception& e) {
            texts.emplace_back(e.what());
        }
    }
    std::vector<std::string> texts;
};

}  // namespace pelkora::test
