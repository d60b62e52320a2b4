/*
 * Turns note text into a Score. Parser reads the text line by line, cuts comments and hands each
 * line to statement. statement sets file values, declares a voice, opens or closes a part, records
 * a play order or reads a voice line into the open part. File tempo, meter and voices come before
 * the first part, title goes anywhere outside a part, and a play word names only parts already
 * closed. Each part holds per-voice sounds in ticks from its start, checked bar by bar and for
 * equal voice lengths. flatten lays the play items end to end into absolute-tick notes per voice,
 * with tempo and meter changes.
 */
#include "tools/music/score.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace pelkora::music {

// line() and message() keep the two parts apart for callers that print their own 'file:line:'
// prefix, while what() reads 'line N: message'.
ScoreError::ScoreError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line), message_(message) {}

namespace {

// Automatic channel choice skips this channel, and only a voice on it may omit 'program'.
constexpr int kDrumChannel = 9;

struct Meter {
    int numerator = 4;
    int denominator = 4;
    bool operator==(const Meter&) const = default;
    // Numerator beats of a 1/denominator note: 3/4 gives 3*4*kTicksPerQuarter/4, three quarters,
    // and 6/8 gives 6*4*kTicksPerQuarter/8, also three quarters.
    std::int64_t barTicks() const { return std::int64_t(numerator) * 4 * kTicksPerQuarter / denominator; }
};

// One written note or chord of a voice within a part, in ticks from the part's start.
struct Sound {
    std::int64_t start = 0;
    std::int64_t length = 0;
    // Sorted and never empty: rests advance the voice but store no Sound.
    std::vector<int> keys;
    int velocity = 0;
};

struct VoiceInPart {
    std::vector<Sound> sounds;
    // Ticks written so far, rests included, which is where the next note starts.
    std::int64_t length = 0;
    int tiedLine = 0;  // the line of a note tied to the next one, 0 if none
};

struct Part {
    std::string name;
    // Where 'part' stood, for the error when the file ends before its 'end'.
    int line = 0;
    std::optional<int> tempo;                   // its own, if it sets one
    Meter meter;                                // the file's, unless it sets its own
    std::map<std::size_t, VoiceInPart> voices;  // by voice index
    // The longest voice's length, set at 'end', where every written voice must match it.
    std::int64_t length = 0;
};

struct PlayItem {
    // Indices into parts_ of the parts played together; play checked that they share length and
    // meter, so the first stands for all.
    std::vector<std::size_t> parts;
    int line = 0;
};

// Only spaces and tabs separate words, and runs of them give no empty words.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The whole text must be one decimal number: '-3' passes, while '', '+3', '3 ' and '3x' do not.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int intInRange(int line, std::string_view what, std::string_view text, int low, int high) {
    std::optional<int> value = parseInt(text);
    if (!value || *value < low || *value > high)
        throw ScoreError(line, std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                                   std::to_string(high) + ", not '" + std::string(text) + "'");
    return *value;
}

Meter parseMeter(int line, std::string_view text) {
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        throw ScoreError(line, "meter must look like 3/4, not '" + std::string(text) + "'");
    Meter meter;
    meter.numerator = intInRange(line, "meter numerator", text.substr(0, slash), 1, 32);
    meter.denominator = intInRange(line, "meter denominator", text.substr(slash + 1), 1, 32);
    // Refuses 3/6 and keeps 3/4 or 6/8; parseDuration likewise allows only power-of-two divisions.
    if (std::has_single_bit(unsigned(meter.denominator)) == false)
        throw ScoreError(line, "meter denominator must be a power of two");
    return meter;
}

int parseTempo(int line, std::string_view text) { return intInRange(line, "tempo", text, 20, 400); }

// Semitones above C of the letters a..g.
constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};

// A leading digit means a raw key number. Otherwise key is the letter's semitone, plus or minus
// one for # or b, plus (octave+1)*12. So 'c4' gives 60, 'a4' gives 69, 'bb3' gives 10+48 = 58 and
// 'cb0' gives 11, while 'g#9' gives 8+120 = 128 and is refused.
int parsePitch(int line, std::string_view text) {
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return intInRange(line, "key number", text, 0, 127);
    if (text.empty() || text[0] < 'a' || text[0] > 'g')
        throw ScoreError(line, "unknown pitch '" + std::string(text) + "'");
    int key = kLetterSemitones[std::size_t(text[0] - 'a')];
    std::size_t i = 1;
    if (i < text.size() && text[i] == '#') {
        ++key;
        ++i;
    } else if (i < text.size() && text[i] == 'b') {
        --key;
        ++i;
    }
    std::optional<int> octave = parseInt(text.substr(i));
    if (!octave || *octave < 0 || *octave > 9)
        throw ScoreError(line, "pitch '" + std::string(text) + "' needs an octave 0 to 9");
    key += (*octave + 1) * 12;
    if (key < 0 || key > 127) throw ScoreError(line, "pitch '" + std::string(text) + "' is outside the MIDI range");
    return key;
}

// text is what follows the '/'. Division d gives 4*kTicksPerQuarter/d ticks, and each dot adds
// half of what was last added: '/4.' gives a quarter and an eighth. A dot is refused when that
// half would not be whole ticks.
std::int64_t parseDuration(int line, std::string_view text) {
    std::size_t dots = text.find('.');
    std::string_view value = text.substr(0, dots);
    std::optional<int> division = parseInt(value);
    if (!division || *division < 1 || *division > 32 || !std::has_single_bit(unsigned(*division)))
        throw ScoreError(line, "duration must be /1 /2 /4 /8 /16 or /32, not '/" + std::string(text) + "'");
    std::int64_t part = 4 * kTicksPerQuarter / *division;
    std::int64_t ticks = part;
    for (std::size_t i = dots == std::string_view::npos ? text.size() : dots; i < text.size(); ++i) {
        if (text[i] != '.') throw ScoreError(line, "unexpected '" + std::string(text.substr(i)) + "' after a duration");
        if (part % 2 != 0) throw ScoreError(line, "too many dots in '/" + std::string(text) + "'");
        part /= 2;
        ticks += part;
    }
    return ticks;
}

// One Parser reads one text: parse fills the fields as statements arrive and flatten builds the
// Score from them; parseScore makes a fresh one for each text.
class Parser {
public:
    Score parse(std::string_view text);

private:
    void statement(std::string_view line);
    void voiceStatement(const std::vector<std::string_view>& words);
    void partStatement(const std::vector<std::string_view>& words);
    void endStatement();
    void playStatement(const std::vector<std::string_view>& words);
    void voiceLine(std::string_view name, std::string_view notes);
    void note(VoiceInPart& voice, std::string_view token);
    void closeBar(std::int64_t barStart, std::int64_t position) const;
    Score flatten() const;

    std::size_t voiceIndex(std::string_view name) const;

    // The current line, 1-based, named by the errors thrown while reading it.
    int line_ = 0;
    std::string title_;
    int tempo_ = 120;
    Meter meter_;
    // In declaration order; an index here keys Part::voices and Score::notes.
    std::vector<Voice> voices_;
    std::vector<Part> parts_;
    std::optional<Part> part_;  // the part being read
    std::vector<PlayItem> play_;

    // State of the voice line being read.
    std::int64_t duration_ = 0;
    // duration_ carries from note to note, so only the first note of a line needs a '/'. voiceLine
    // resets both fields, velocity_ to the voice's own, and 'vN' tokens change velocity_ for the
    // rest of the line.
    int velocity_ = 0;
};

// Returns voices_.size() when no voice has the name, which callers test as not found.
std::size_t Parser::voiceIndex(std::string_view name) const {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].name == name) return i;
    return voices_.size();
}

// Splits at '\n' itself; a final line end starts no extra line, because the loop ends when begin
// reaches the size.
Score Parser::parse(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        ++line_;
        std::string_view line = text.substr(begin, end - begin);
        // 'c4+c#5/4 # held' keeps the sharp and cuts at the second '#', while a '#' after a blank
        // or at the start of the line begins a comment at once.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            // '#' right after a note letter is a sharp, not a comment.
            std::size_t at = hash;
            while (at != std::string_view::npos && at > 0 && line[at - 1] >= 'a' && line[at - 1] <= 'g')
                at = line.find('#', at + 1);
            if (at != std::string_view::npos) line = line.substr(0, at);
        }
        // The CR is stripped here only when no comment was cut, because a cut drops it with the
        // rest.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        statement(line);
        begin = end + 1;
    }
    // These checks run after the last line, so their errors name the open part's line or the
    // file's last line.
    if (part_) throw ScoreError(part_->line, "part '" + part_->name + "' has no 'end'");
    if (voices_.empty()) throw ScoreError(line_, "no voice is declared");
    if (play_.empty()) throw ScoreError(line_, "no 'play' line gives the order of the parts");
    return flatten();
}

void Parser::statement(std::string_view line) {
    std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) return;
    std::string_view keyword = words[0];
    // A voice line is 'name: notes' or 'name : notes'; the name is whatever stands before the
    // first ':'.
    if (keyword.ends_with(':') || (words.size() > 1 && words[1].starts_with(':'))) {
        std::size_t colon = line.find(':');
        std::vector<std::string_view> name = splitWords(line.substr(0, colon));
        if (name.size() != 1) throw ScoreError(line_, "a voice line starts with one voice name and ':'");
        voiceLine(name[0], line.substr(colon + 1));
    } else if (keyword == "title") {
        if (part_) throw ScoreError(line_, "'title' belongs outside the parts");
        // Takes the text after the keyword and trims blanks at both ends, keeping inner ones. When
        // only blanks remain the prefix removal empties it, and find_last_not_of then gives npos,
        // which wraps to 0 after + 1, so nothing more is removed.
        std::string_view rest = line.substr(line.find("title") + 5);
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        rest.remove_suffix(rest.size() - std::min(rest.find_last_not_of(" \t") + 1, rest.size()));
        if (rest.empty()) throw ScoreError(line_, "'title' needs a text");
        title_ = std::string(rest);
    } else if (keyword == "tempo" || keyword == "meter") {
        if (words.size() != 2) throw ScoreError(line_, "'" + std::string(keyword) + "' takes one value");
        // Inside a part these are allowed only before its first voice line, since bars already
        // read were measured with the meter then in force.
        if (part_ && !part_->voices.empty())
            throw ScoreError(line_, "'" + std::string(keyword) + "' must come before the notes of a part");
        // The parts already read were checked against the file's values.
        if (!part_ && !parts_.empty())
            throw ScoreError(line_, "'" + std::string(keyword) + "' for the whole file comes before the first part");
        if (keyword == "tempo") {
            int tempo = parseTempo(line_, words[1]);
            // A part's own value is stored on that part and leaves the file value unchanged.
            if (part_)
                part_->tempo = tempo;
            else
                tempo_ = tempo;
        } else {
            Meter meter = parseMeter(line_, words[1]);
            if (part_)
                part_->meter = meter;
            else
                meter_ = meter;
        }
    } else if (keyword == "voice") {
        voiceStatement(words);
    } else if (keyword == "part") {
        partStatement(words);
    } else if (keyword == "end") {
        if (words.size() != 1) throw ScoreError(line_, "'end' takes nothing after it");
        endStatement();
    } else if (keyword == "play") {
        playStatement(words);
    } else {
        throw ScoreError(line_, "unknown statement '" + std::string(keyword) + "'");
    }
}

// Settings follow the name as key-value pairs, and a repeated key keeps its last value. An
// explicit channel must be free. Otherwise the lowest free channel other than kDrumChannel is
// taken, so with voices on 0 and 1 the next one gets 2. Only a voice given kDrumChannel explicitly
// may omit a program.
void Parser::voiceStatement(const std::vector<std::string_view>& words) {
    if (part_) throw ScoreError(line_, "voices are declared outside the parts");
    if (!parts_.empty()) throw ScoreError(line_, "voices are declared before the first part");
    if (words.size() < 2) throw ScoreError(line_, "'voice' needs a name");
    Voice voice;
    voice.name = std::string(words[1]);
    if (voiceIndex(voice.name) != voices_.size())
        throw ScoreError(line_, "voice '" + voice.name + "' is declared twice");
    std::optional<int> channel;
    bool hasProgram = false;
    for (std::size_t i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) throw ScoreError(line_, "'" + std::string(words[i]) + "' needs a value");
        std::string_view key = words[i];
        std::string_view value = words[i + 1];
        if (key == "program") {
            voice.program = intInRange(line_, "program", value, 0, 127);
            hasProgram = true;
        } else if (key == "channel")
            channel = intInRange(line_, "channel", value, 0, 15);
        else if (key == "volume")
            voice.volume = intInRange(line_, "volume", value, 0, 127);
        else if (key == "pan")
            voice.pan = intInRange(line_, "pan", value, 0, 127);
        else if (key == "velocity")
            voice.velocity = intInRange(line_, "velocity", value, 1, 127);
        else if (key == "gate")
            voice.gate = intInRange(line_, "gate", value, 1, 100);
        else if (key == "reverb")
            voice.reverb = intInRange(line_, "reverb", value, 0, 127);
        else
            throw ScoreError(line_, "unknown voice setting '" + std::string(key) + "'");
    }
    std::set<int> used;
    for (const Voice& other : voices_) used.insert(other.channel);
    if (channel) {
        if (used.contains(*channel))
            throw ScoreError(line_, "channel " + std::to_string(*channel) + " is taken by another voice");
        voice.channel = *channel;
    } else {
        int free = 0;
        while (free < 16 && (free == kDrumChannel || used.contains(free))) ++free;
        if (free == 16) throw ScoreError(line_, "no MIDI channel is left for voice '" + voice.name + "'");
        voice.channel = free;
    }
    if (!hasProgram && voice.channel != kDrumChannel)
        throw ScoreError(line_, "voice '" + voice.name + "' needs a program");
    voices_.push_back(voice);
}

// '+' is refused because play joins parts with it. A new part starts with the file's meter and no
// tempo of its own.
void Parser::partStatement(const std::vector<std::string_view>& words) {
    if (part_) throw ScoreError(line_, "part '" + part_->name + "' is not closed with 'end'");
    if (words.size() != 2) throw ScoreError(line_, "'part' takes one name");
    std::string name(words[1]);
    if (name.find('+') != std::string::npos) throw ScoreError(line_, "a part name cannot hold '+'");
    for (const Part& part : parts_)
        if (part.name == name) throw ScoreError(line_, "part '" + name + "' is defined twice");
    part_ = Part{};
    part_->name = name;
    part_->line = line_;
    part_->meter = meter_;
}

// A tied last note is refused because nothing follows in the part to continue it. Voices without a
// line in the part are absent from the map, stay silent and are not compared. The message counts
// whole bars: with a bar of four quarters, voices of 8 and 12 quarters report 2 and 3 bars.
void Parser::endStatement() {
    if (!part_) throw ScoreError(line_, "'end' without a part");
    if (part_->voices.empty()) throw ScoreError(line_, "part '" + part_->name + "' has no notes");
    for (const auto& [index, voice] : part_->voices) {
        if (voice.tiedLine != 0) throw ScoreError(voice.tiedLine, "the last note of a part cannot be tied");
        part_->length = std::max(part_->length, voice.length);
    }
    const std::int64_t bar = part_->meter.barTicks();
    for (const auto& [index, voice] : part_->voices)
        if (voice.length != part_->length)
            throw ScoreError(line_, "voice '" + voices_[index].name + "' has " + std::to_string(voice.length / bar) +
                                        " bars in part '" + part_->name + "', the longest voice has " +
                                        std::to_string(part_->length / bar));
    parts_.push_back(std::move(*part_));
    part_.reset();
}

// Each word is one play item, and later play lines append to the same order; 'a+b' plays parts a
// and b together. Parts played together must match in length and meter, agree in tempo where both
// set one, and share no voice.
void Parser::playStatement(const std::vector<std::string_view>& words) {
    if (part_) throw ScoreError(line_, "'play' belongs outside the parts");
    if (words.size() < 2) throw ScoreError(line_, "'play' needs at least one part");
    for (std::size_t w = 1; w < words.size(); ++w) {
        PlayItem item;
        item.line = line_;
        std::string_view rest = words[w];
        std::set<std::size_t> voicesUsed;
        while (true) {
            std::size_t plus = rest.find('+');
            std::string_view name = rest.substr(0, plus);
            auto found = std::find_if(parts_.begin(), parts_.end(), [&](const Part& p) { return p.name == name; });
            if (found == parts_.end()) throw ScoreError(line_, "unknown part '" + std::string(name) + "'");
            const Part& part = *found;
            if (!item.parts.empty()) {
                const Part& first = parts_[item.parts.front()];
                if (part.length != first.length)
                    throw ScoreError(
                        line_, "parts '" + first.name + "' and '" + part.name + "' played together differ in length");
                if (first.meter != part.meter)
                    throw ScoreError(
                        line_, "parts '" + first.name + "' and '" + part.name + "' played together differ in meter");
                if (first.tempo && part.tempo && *first.tempo != *part.tempo)
                    throw ScoreError(
                        line_, "parts '" + first.name + "' and '" + part.name + "' played together differ in tempo");
            }
            for (const auto& [index, voice] : part.voices)
                if (!voicesUsed.insert(index).second)
                    throw ScoreError(line_, "voice '" + voices_[index].name + "' plays in two parts at once");
            item.parts.push_back(std::size_t(found - parts_.begin()));
            if (plus == std::string_view::npos) break;
            rest = rest.substr(plus + 1);
        }
        play_.push_back(std::move(item));
    }
}

// A voice may have several lines in one part: each line continues from the voice's length, and
// bars are counted from there. '|' is padded with blanks so 'c4/4|d4/4' splits. A leading '|' is
// skipped, while two in a row make an empty bar. The unfinished bar at the line end is checked
// too, so no bar spans two lines.
void Parser::voiceLine(std::string_view name, std::string_view notes) {
    if (!part_) throw ScoreError(line_, "notes belong inside a part");
    std::size_t index = voiceIndex(name);
    if (index == voices_.size()) throw ScoreError(line_, "unknown voice '" + std::string(name) + "'");
    VoiceInPart& voice = part_->voices[index];
    duration_ = 0;
    velocity_ = voices_[index].velocity;

    std::string spaced;
    for (char c : notes) {
        if (c == '|')
            spaced += " | ";
        else
            spaced += c;
    }
    std::vector<std::string_view> tokens = splitWords(spaced);
    if (tokens.empty()) throw ScoreError(line_, "voice line without notes");
    std::int64_t barStart = voice.length;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string_view token = tokens[i];
        if (token == "|") {
            if (voice.length == barStart) {
                if (i == 0) continue;
                throw ScoreError(line_, "empty bar");
            }
            closeBar(barStart, voice.length);
            barStart = voice.length;
        } else if (token[0] == 'v' && token.size() > 1 && token[1] >= '0' && token[1] <= '9') {
            velocity_ = intInRange(line_, "velocity", token.substr(1), 1, 127);
        } else {
            note(voice, token);
        }
    }
    if (voice.length != barStart) closeBar(barStart, voice.length);
}

// Each bar must hold exactly one bar of ticks: under 3/4, 'c4/4 d4/2' makes a quarter plus a half
// and passes.
void Parser::closeBar(std::int64_t barStart, std::int64_t position) const {
    const Meter& meter = part_->meter;
    const std::int64_t bar = meter.barTicks();
    if (position - barStart != bar) {
        throw ScoreError(line_, "a bar holds " + std::to_string(position - barStart) + " ticks, the meter " +
                                    std::to_string(meter.numerator) + "/" + std::to_string(meter.denominator) +
                                    " needs " + std::to_string(bar) + " (" + std::to_string(kTicksPerQuarter) +
                                    " to a quarter)");
    }
}

// A token is pitches, an optional '/duration' and an optional '~', as in 'c4/8', 'c4+e4+g4/2~',
// 'r/4', or 'd4' reusing the last duration. Chord keys are sorted, so 'e4+c4' matches 'c4+e4' when
// a tie is checked. A note after a tie adds its length to the stored Sound instead of making a new
// one, so a tie may cross bar lines and line ends.
void Parser::note(VoiceInPart& voice, std::string_view token) {
    bool tied = token.ends_with('~');
    if (tied) token.remove_suffix(1);
    std::size_t slash = token.find('/');
    std::string_view pitches = token.substr(0, slash);
    if (slash != std::string_view::npos) duration_ = parseDuration(line_, token.substr(slash + 1));
    if (duration_ == 0) throw ScoreError(line_, "the first note of a line needs a duration, as in 'c4/4'");
    if (pitches.empty()) throw ScoreError(line_, "a duration without a pitch");

    Sound sound;
    sound.start = voice.length;
    sound.length = duration_;
    sound.velocity = velocity_;
    if (pitches == "r") {
        if (tied) throw ScoreError(line_, "a rest cannot be tied");
    } else {
        std::size_t begin = 0;
        while (true) {
            std::size_t plus = pitches.find('+', begin);
            std::string_view pitch = pitches.substr(begin, plus - begin);
            if (pitch == "r") throw ScoreError(line_, "a rest cannot be part of a chord");
            int key = parsePitch(line_, pitch);
            if (std::find(sound.keys.begin(), sound.keys.end(), key) != sound.keys.end())
                throw ScoreError(line_, "chord '" + std::string(pitches) + "' holds a pitch twice");
            sound.keys.push_back(key);
            if (plus == std::string_view::npos) break;
            begin = plus + 1;
        }
        std::sort(sound.keys.begin(), sound.keys.end());
    }

    // Refuses a rest, or other pitches, after a tie.
    if (voice.tiedLine != 0) {
        if (sound.keys.empty() || voice.sounds.empty() || voice.sounds.back().keys != sound.keys)
            throw ScoreError(line_, "a tie must lead to the same pitches, not to '" + std::string(pitches) + "'");
        voice.sounds.back().length += sound.length;
    } else if (!sound.keys.empty()) {
        voice.sounds.push_back(sound);
    }
    // Keeps the tied note's line, so a tie still open at 'end' is reported there.
    voice.tiedLine = tied ? line_ : 0;
    voice.length += sound.length;
}

// score.length is the running start of each play item, advanced by its first part's length. An
// item takes the tempo of the last of its parts that sets one, else the tempo of the item before
// it; only the first item falls back to the file tempo. Tempo and meter events are written only on
// change, and the first item always writes both.
Score Parser::flatten() const {
    Score score;
    score.title = title_;
    score.voices = voices_;
    score.notes.resize(voices_.size());
    int tempo = -1;
    std::optional<Meter> meter;
    for (const PlayItem& item : play_) {
        int itemTempo = tempo < 0 ? tempo_ : tempo;
        for (std::size_t index : item.parts)
            if (parts_[index].tempo) itemTempo = *parts_[index].tempo;
        const Meter& itemMeter = parts_[item.parts.front()].meter;  // the same for all, as play checked
        if (itemTempo != tempo) {
            // Microseconds per quarter: a tempo of 120 gives 60,000,000/120 = 500,000.
            score.tempos.push_back({score.length, 60'000'000 / itemTempo});
            tempo = itemTempo;
        }
        if (!meter || !(*meter == itemMeter)) {
            score.meters.push_back({score.length, itemMeter.numerator, itemMeter.denominator});
            meter = itemMeter;
        }
        for (std::size_t index : item.parts) {
            for (const auto& [voiceNumber, voice] : parts_[index].voices) {
                const int gate = voices_[voiceNumber].gate;
                for (const Sound& sound : voice.sounds) {
                    // gate is a percentage of the written length, rounded down but at least 1
                    // tick, and every chord key becomes its own note with that length.
                    std::int64_t sounding = std::max<std::int64_t>(1, sound.length * gate / 100);
                    for (int key : sound.keys)
                        score.notes[voiceNumber].push_back({score.length + sound.start, sounding, key, sound.velocity});
                }
            }
        }
        score.length += parts_[item.parts.front()].length;
    }
    return score;
}

}  // namespace

// A fresh Parser for each call, so no state carries between texts.
Score parseScore(std::string_view text) { return Parser().parse(text); }

}  // namespace pelkora::music
