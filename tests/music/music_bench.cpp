// The share of one core that the music takes while it plays: a track (mus1.mid
// unless named) through the game's player on the sound device, or, where there
// is none, rendered by FluidSynth in real time into memory as the player would.
// Usage: music_bench [SECONDS] [TRACK]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QTimer>

#include "game/game_files.h"
#include "platform/midi_player.h"
#include "tests/music/offline_synth.h"
#include "tests/support/game_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures how much CPU the process spends while music plays for a given number of seconds. If
// MidiPlayer has sound, the measurement runs through it on the sound device. Otherwise
// OfflineSynth renders blocks of the player's period size, paced to wall-clock time. cpuSeconds
// sums user and system time from getrusage, and reportCpuShare prints CPU time over wall time as a
// percentage.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void reportCpuShare(const std::string& track, const char* how, double cpu, double wall) {
    std::printf("music_bench: %s, %s: %.3f s of CPU in %.2f s = %.2f %% of one core\n",
                std::filesystem::path(track).filename().c_str(), how, cpu, wall, 100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Defaults: 10 seconds and the first of kMusicFiles in the game directory.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const std::string track =
        argc > 2 ? argv[2] : (pelkora::test::GameFolder::gameDirectory() / pelkora::kMusicFiles[0]).string();

    pelkora::MidiPlayer player;
    if (player.hasSound()) {
        player.setFile(track);
        const double cpu = cpuSeconds();
        const auto start = Clock::now();
        player.play();
        // The event loop runs until this precise single-shot timer quits it, while the player
        // works in the measured process.
        QTimer::singleShot(std::chrono::milliseconds(long(seconds * 1000)), Qt::PreciseTimer, &app,
                           &QCoreApplication::quit);
        app.exec();
        player.stop();
        // For example, 0.25 s of CPU in 10 s of wall time prints 2.50 %.
        reportCpuShare(track, "the game's player on the sound device", cpuSeconds() - cpu,
                       std::chrono::duration<double>(Clock::now() - start).count());
        return 0;
    }

    const std::string bytes = pelkora::test::GameFolder::bytesOf(track);
    constexpr int kRate = 44100;
    // Blocks of the player's own period size, so each render call does work of the same size the
    // player's would.
    constexpr int kBlock = pelkora::MidiPlayer::kPeriodFrames;
    pelkora::test::OfflineSynth synth(kRate);
    if (!synth.start(bytes)) {
        std::cerr << "music_bench: " << track << " does not play\n";
        return 1;
    }
    const double cpu = cpuSeconds();
    const auto start = Clock::now();
    long frames = 0;
    while (frames < long(seconds * kRate)) {
        synth.render(kBlock);
        frames += kBlock;
        // Sleeps to an absolute deadline counted from start, so time spent rendering does not add
        // up; after 44100 frames the deadline is start + 1000000 µs.
        std::this_thread::sleep_until(start + std::chrono::microseconds(frames * 1000000L / kRate));
    }
    reportCpuShare(track, "FluidSynth in real time without a device, as the player renders", cpuSeconds() - cpu,
                   std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}
