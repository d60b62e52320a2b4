// Build-time tool: turns one file of note data into a standard MIDI file.
// Usage: midi_generator NOTES OUTPUT.mid
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/music/score.h"
#include "tools/music/smf_writer.h"

// Exit status is 2 for a wrong argument count and 1 for an unreadable input, a refused score or a
// failed write. It is 0 once the output is in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: midi_generator NOTES OUTPUT.mid\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    // Read in binary so CR LF reach the parser unchanged; the parser drops a trailing CR itself.
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input.string() << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    std::string bytes;
    try {
        bytes = pelkora::music::writeStandardMidi(pelkora::music::parseScore(text.str()));
    } catch (const pelkora::music::ScoreError& error) {
        std::cerr << input.string() << ":" << error.line() << ": " << error.message() << "\n";
        return 1;
    }

    // Written beside the target and renamed, so a failed write leaves no half file.
    std::filesystem::path temporary = output;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing before the check lets a failed flush show in the stream state as well.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            std::cerr << output.string() << ": cannot be written\n";
            return 1;
        }
    }
    std::error_code error;
    // If the rename fails, the part file is removed, with error reused for that call.
    std::filesystem::rename(temporary, output, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        std::cerr << output.string() << ": cannot be written\n";
        return 1;
    }
    return 0;
}
