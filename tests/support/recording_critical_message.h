// A critical message box that records its texts instead of waiting for a user.
#pragma once

#include <vector>

#include <QString>

#include "app/critical_message.h"

namespace pelkora::test {

class RecordingCriticalMessage : public CriticalMessage {
public:
    void Show(const QString& text) override { texts.push_back(text); }
    std::vector<QString> texts;
};

}  // namespace pelkora::test
