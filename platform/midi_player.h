// The background music player: plays standard MIDI files through FluidSynth
// and tells the window thread when a track has played to its end.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QObject>
#include <QTimer>

namespace pelkora {

// What the music control needs of a player.
class MusicPlayer {
public:
    using TrackEndHandler = std::function<void()>;

    virtual ~MusicPlayer() = default;

    // Hands the player a track; the next play starts it from its beginning.
    virtual void setFile(const std::filesystem::path& path) = 0;
    // Plays the track that is set from its beginning (also after stop).
    virtual void play() = 0;
    // Nothing plays until the next play.
    virtual void stop() = 0;

    // Called once for each track that has played to its end, on the thread the
    // player delivers its notices on: for the game, the window thread.
    void setTrackEndHandler(TrackEndHandler handler) { trackEndHandler_ = std::move(handler); }

protected:
    void notifyTrackEnd() {
        if (trackEndHandler_) trackEndHandler_();
    }

private:
    TrackEndHandler trackEndHandler_;
};

// A MIDI file that cannot be played: the text says why (UTF-8, Russian).
class MidiFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long a standard MIDI file plays: the latest end of its tracks in ticks,
// and that tick in time through the file's tempo map.
struct MidiTiming {
    std::int64_t ticks = 0;
    std::chrono::microseconds length{0};
};

// Reads the timing of a standard MIDI file (format 0 or 1, ticks per quarter
// note); throws MidiFileError when the bytes are not such a file.
MidiTiming readMidiTiming(std::string_view bytes);

// The player on FluidSynth. Its notices come on the thread it lives in (the
// window thread, made there). Without the soundfont or a sound device it stays
// silent, says why in one line on standard error, and still ends each track
// after the track's own length; with sound a track ends once its last notes
// have faded. A track that cannot be read is reported in one line and skipped
// after a short pause, as if it had played to its end.
class MidiPlayer : public QObject, public MusicPlayer {
    Q_OBJECT

public:
    static constexpr std::string_view kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
    // A FluidSynth setting of the synthesizer, whether it plays to the device or not.
    struct SynthSetting {
        const char* name;
        double value;
        bool integer;  // set as an integer, not a number
    };
    static constexpr std::array<SynthSetting, 3> kSynthSettings{{
        {"synth.gain", 0.6, false},  // background level, well clear of clipping
        {"synth.chorus.active", 0, true},
        {"synth.polyphony", 64, true},
    }};
    // Frames the sound device takes at a time. Each wake-up of the sound thread
    // costs more than the synthesis itself, and background music needs no quick
    // response: a stop is heard within two periods, under 0.4 s.
    static constexpr int kPeriodFrames = 8192;
    // How long a track that cannot be played holds before it counts as ended.
    static constexpr std::chrono::milliseconds kSkipPause{1000};

    explicit MidiPlayer(const std::filesystem::path& soundFont = kDefaultSoundFont, QObject* parent = nullptr);
    ~MidiPlayer() override;

    void setFile(const std::filesystem::path& path) override;
    void play() override;
    void stop() override;

    // Whether the music is heard (false in the silent mode).
    bool hasSound() const { return sound_ != nullptr; }

signals:
    // Once for each track that has played to its end.
    void trackEnd();

private:
    struct Sound;

    void onTimer();
    void finishTrack();
    void skipTrack(const std::string& reason);

    std::unique_ptr<Sound> sound_;  // null in the silent mode
    std::filesystem::path file_;
    bool polling_ = false;  // the timer polls the synthesizer; otherwise it ends the track
    QTimer timer_;          // a child, so it follows the player to another thread
    std::set<std::filesystem::path> reportedFailures_;
};

}  // namespace pelkora
