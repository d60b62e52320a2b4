// The program's files in the game folder, by name, and the program's name.
#pragma once

#include <array>
#include <string_view>

namespace pelkora {

// The program's name: the caption of its windows and message boxes, and the
// file name of its executable, which the game folder must hold.
inline constexpr std::string_view kProgramName = "Pelkora";

inline constexpr std::string_view kDatabaseName = "pelbase.mdb";
inline constexpr std::string_view kHelpFileName = "rushelp.txt";

// The music tracks in the order they play, track n at index n - 1; the last
// is followed by the first.
inline constexpr std::array<std::string_view, 5> kMusicFiles{"mus1.mid", "mus2.mid", "mus3.mid", "mus4.mid",
                                                             "mus5.mid"};

}  // namespace pelkora
