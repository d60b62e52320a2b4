// Stand-ins that record instead of blocking or sounding: the critical message
// box, and the music player of tests/support.
#pragma once

#include <vector>

#include <QString>

#include "app/critical_message.h"
#include "tests/support/recording_music_player.h"

namespace pelkora::test {

class RecordingMessage : public CriticalMessage {
public:
    void Show(const QString& text) override { texts.push_back(text); }
    std::vector<QString> texts;
};

}  // namespace pelkora::test
