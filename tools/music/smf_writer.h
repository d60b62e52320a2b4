// Writes a score as a standard MIDI file (format 1): a tempo track, then one
// track per voice with its program, volume, pan and reverb set at the start.
#pragma once

#include <string>

#include "tools/music/score.h"

namespace pelkora::music {

// The bytes of the file.
std::string writeStandardMidi(const Score& score);

}  // namespace pelkora::music
