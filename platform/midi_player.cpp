#include "platform/midi_player.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/fluidsynth_library.h"

namespace pelkora {

// ---------------------------------------------------------------------------
// Timing of a standard MIDI file.

namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }
    bool has(std::size_t count) const { return bytes_.size() - position_ >= count; }

    std::string_view take(std::size_t count) {
        need(count);
        std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }
    std::uint8_t peek() const {
        need(1);
        return std::uint8_t(bytes_[position_]);
    }
    std::uint8_t byte() { return std::uint8_t(take(1)[0]); }
    std::uint32_t bigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | byte();
        return value;
    }
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0) return value;
        }
        throw MidiFileError("число переменной длины длиннее четырёх байт");
    }

private:
    void need(std::size_t count) const {
        if (!has(count)) throw MidiFileError("файл обрывается");
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

struct TempoMark {
    std::int64_t tick;
    std::uint32_t tempo;
};

// Reads one track's events; returns the tick of its end and collects its tempo changes.
std::int64_t ReadTrack(std::string_view chunk, std::vector<TempoMark>& tempos) {
    ByteReader reader(chunk);
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    while (!reader.atEnd()) {
        tick += reader.variableLength();
        std::uint8_t status = reader.peek();
        if (status & 0x80) {
            reader.byte();
        } else if (running != 0) {
            status = running;  // running status: the byte is the first data byte
        } else {
            throw MidiFileError("в дорожке данные без статуса события");
        }

        if (status < 0xF0) {
            running = status;
            const int kind = status & 0xF0;
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            for (int i = 0; i < dataBytes; ++i)
                if (reader.byte() & 0x80) throw MidiFileError("в дорожке неверное событие канала");
        } else if (status == 0xF0 || status == 0xF7) {
            running = 0;
            reader.take(reader.variableLength());
        } else if (status == 0xFF) {
            running = 0;
            const std::uint8_t type = reader.byte();
            const std::string_view data = reader.take(reader.variableLength());
            if (type == 0x2F) return tick;
            if (type == 0x51 && data.size() == 3)
                tempos.push_back({tick, std::uint32_t(std::uint8_t(data[0])) << 16 |
                                            std::uint32_t(std::uint8_t(data[1])) << 8 | std::uint8_t(data[2])});
        } else {
            throw MidiFileError("в дорожке неверный статус события");
        }
    }
    return tick;
}

}  // namespace

MidiTiming readMidiTiming(std::string_view bytes) {
    ByteReader reader(bytes);
    if (!reader.has(14) || reader.take(4) != "MThd") throw MidiFileError("это не стандартный MIDI-файл");
    const std::uint32_t headerLength = reader.bigEndian(4);
    if (headerLength < 6) throw MidiFileError("заголовок MIDI-файла слишком короток");
    const std::uint32_t format = reader.bigEndian(2);
    const std::uint32_t trackCount = reader.bigEndian(2);
    const std::uint32_t division = reader.bigEndian(2);
    reader.take(headerLength - 6);
    if (format > 1) throw MidiFileError("MIDI-файлы формата " + std::to_string(format) + " не поддерживаются");
    if (trackCount == 0 || (format == 0 && trackCount != 1)) throw MidiFileError("неверное число дорожек");
    if (division & 0x8000) throw MidiFileError("время в кадрах SMPTE не поддерживается");
    if (division == 0) throw MidiFileError("нулевое число тиков на четверть");

    std::vector<TempoMark> tempos;
    std::int64_t end = 0;
    std::uint32_t found = 0;
    while (found < trackCount) {
        const std::string_view id = reader.take(4);
        const std::string_view chunk = reader.take(reader.bigEndian(4));
        if (id != "MTrk") continue;  // unknown chunks are skipped
        ++found;
        end = std::max(end, ReadTrack(chunk, tempos));
    }

    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoMark& a, const TempoMark& b) { return a.tick < b.tick; });
    // Sum ticks times tempo exactly, divide once.
    std::int64_t tick = 0;
    std::uint32_t tempo = kDefaultTempo;
    std::int64_t tickMicroseconds = 0;
    for (const TempoMark& mark : tempos) {
        if (mark.tick >= end) break;
        tickMicroseconds += (mark.tick - tick) * tempo;
        tick = mark.tick;
        tempo = mark.tempo;
    }
    tickMicroseconds += (end - tick) * tempo;
    return {end, std::chrono::microseconds(tickMicroseconds / division)};
}

// ---------------------------------------------------------------------------
// The FluidSynth side.

namespace {

template <typename T>
using FluidHandle = std::unique_ptr<T, void (*)(T*)>;

// Tried in this order; PipeWire desktops serve the PulseAudio one too.
constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa"};

constexpr std::chrono::milliseconds kPollInterval{100};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void report(const std::string& line) { std::cerr << "Pelkora: " << line << "\n"; }

}  // namespace

// Synthesizer, player and sound device. The device's thread renders under
// `mutex`; the player's own thread takes it to replace or drop the player,
// which FluidSynth forbids while the synthesizer renders.
struct MidiPlayer::Sound {
    explicit Sound(std::unique_ptr<FluidSynthLibrary> loaded)
        : library(std::move(loaded)),
          settings(nullptr, library->delete_fluid_settings),
          synth(nullptr, library->delete_fluid_synth),
          player(nullptr, library->delete_fluid_player),
          driver(nullptr, library->delete_fluid_audio_driver) {}

    std::unique_ptr<FluidSynthLibrary> library;  // first: the last to go
    const FluidSynthLibrary& fluid = *library;
    FluidHandle<fluid_settings_t> settings;
    FluidHandle<fluid_synth_t> synth;
    std::mutex mutex;
    FluidHandle<fluid_player_t> player;
    FluidHandle<fluid_audio_driver_t> driver;  // last: the first to go, so nothing renders while the rest is freed

    // Null with the reason when there is no synthesizer, soundfont or sound device.
    static std::unique_ptr<Sound> open(const std::filesystem::path& soundFont, std::string& reason);

    static int render(void* data, int length, int, float*[], int outputs, float* out[]) {
        auto* sound = static_cast<Sound*>(data);
        if (outputs < 2) return FLUID_FAILED;
        std::lock_guard lock(sound->mutex);
        float* effects[2] = {out[0], out[1]};  // reverb mixed into the dry output
        return sound->fluid.fluid_synth_process(sound->synth.get(), length, 2, effects, 2, out);
    }

    bool start(const std::string& bytes) {
        std::lock_guard lock(mutex);
        player.reset();
        fluid.fluid_synth_system_reset(synth.get());
        player.reset(fluid.new_fluid_player(synth.get()));
        if (!player || fluid.fluid_player_add_mem(player.get(), bytes.data(), bytes.size()) != FLUID_OK ||
            fluid.fluid_player_play(player.get()) != FLUID_OK) {
            player.reset();
            return false;
        }
        return true;
    }

    void stop() {
        std::lock_guard lock(mutex);
        player.reset();
        fluid.fluid_synth_all_notes_off(synth.get(), -1);
    }

    // Only the player's own thread changes `player`, so reading it there needs no lock.
    bool done() const { return !player || fluid.fluid_player_get_status(player.get()) == FLUID_PLAYER_DONE; }
};

std::unique_ptr<MidiPlayer::Sound> MidiPlayer::Sound::open(const std::filesystem::path& soundFont,
                                                           std::string& reason) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont, error)) {
        reason = "нет звукового шрифта " + soundFont.string();
        return nullptr;
    }
    std::unique_ptr<FluidSynthLibrary> library = FluidSynthLibrary::open(FluidSynthLibrary::kFileName, reason);
    if (!library) return nullptr;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        library->fluid_set_log_function(level, nullptr, nullptr);
    auto sound = std::make_unique<Sound>(std::move(library));
    const FluidSynthLibrary& fluid = sound->fluid;
    sound->settings.reset(fluid.new_fluid_settings());
    if (!sound->settings) {
        reason = "синтезатор не создаётся";
        return nullptr;
    }
    fluid_settings_t* settings = sound->settings.get();
    for (const SynthSetting& setting : kSynthSettings) {
        if (setting.integer)
            fluid.fluid_settings_setint(settings, setting.name, int(setting.value));
        else
            fluid.fluid_settings_setnum(settings, setting.name, setting.value);
    }
    fluid.fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
    fluid.fluid_settings_setint(settings, "audio.periods", 2);
    sound->synth.reset(fluid.new_fluid_synth(settings));
    if (!sound->synth) {
        reason = "синтезатор не создаётся";
        return nullptr;
    }
    // The sound libraries print their own failures; we report ours in one line.
    if (fluid.snd_lib_error_set_handler != nullptr) fluid.snd_lib_error_set_handler(ignoreAlsaError);
    for (const char* name : kAudioDrivers) {
        fluid.fluid_settings_setstr(settings, "audio.driver", name);
        sound->driver.reset(fluid.new_fluid_audio_driver2(settings, &Sound::render, sound.get()));
        if (sound->driver) break;
    }
    if (fluid.snd_lib_error_set_handler != nullptr) fluid.snd_lib_error_set_handler(nullptr);
    if (!sound->driver) {
        reason = "нет звукового устройства";
        return nullptr;
    }
    // Only now, so a machine without a sound device never reads the soundfont;
    // the device renders silence until it is in.
    if (fluid.fluid_synth_sfload(sound->synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        reason = "звуковой шрифт " + soundFont.string() + " не читается";
        return nullptr;
    }
    return sound;
}

MidiPlayer::MidiPlayer(const std::filesystem::path& soundFont, QObject* parent) : QObject(parent), timer_(this) {
    std::string reason;
    sound_ = Sound::open(soundFont, reason);
    if (!sound_) report("музыка не будет слышна: " + reason);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MidiPlayer::onTimer);
    connect(this, &MidiPlayer::trackEnd, this, [this] { notifyTrackEnd(); });
}

MidiPlayer::~MidiPlayer() = default;

void MidiPlayer::setFile(const std::filesystem::path& path) { file_ = path; }

void MidiPlayer::play() {
    timer_.stop();
    polling_ = false;
    if (file_.empty()) return;
    std::string bytes;
    MidiTiming timing;
    try {
        bytes = TextStream(file_).ReadAll();
        timing = readMidiTiming(bytes);
    } catch (const std::runtime_error& error) {  // the file unreadable, or not a MIDI file
        skipTrack(error.what());
        return;
    }
    if (sound_) {
        if (!sound_->start(bytes)) {
            skipTrack("синтезатор не принял файл");
            return;
        }
        polling_ = true;
        timer_.setSingleShot(false);
        timer_.start(kPollInterval);
    } else {
        // Never at once: a folder of empty tracks must not turn into a busy loop.
        timer_.setSingleShot(true);
        timer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(timing.length), kPollInterval));
    }
    reportedFailures_.erase(file_);
}

void MidiPlayer::stop() {
    timer_.stop();
    polling_ = false;
    if (sound_) sound_->stop();
}

void MidiPlayer::onTimer() {
    if (!polling_ || sound_->done()) finishTrack();
}

void MidiPlayer::finishTrack() {
    timer_.stop();
    polling_ = false;
    emit trackEnd();
}

// A track that cannot be played is reported once (until it plays again) and
// counts as ended after a pause, so the music moves on and a folder of broken
// tracks never turns into a busy loop.
void MidiPlayer::skipTrack(const std::string& reason) {
    if (reportedFailures_.insert(file_).second) report("дорожка " + file_.string() + " пропущена: " + reason);
    timer_.setSingleShot(true);
    timer_.start(kSkipPause);
}

}  // namespace pelkora
