#include "store/startup_checks.h"

#include <algorithm>
#include <array>

#include "expected_word_counts.h"
#include "platform/cp1251.h"
#include "rules/settings_tables.h"
#include "store/game_database.h"
#include "store/program_files.h"

namespace pelkora {

namespace {

// Tested in this order, every one in every run.
constexpr std::array<std::string_view, 8> kRequiredFiles{
    "pelbase.mdb", "rushelp.txt", "Pelkora", "mus1.mid", "mus2.mid", "mus3.mid", "mus4.mid", "mus5.mid"};

constexpr std::string_view kLineBreak = "\r\n";

struct TwoLines {
    std::string_view first;
    std::string_view second;
    std::string text() const { return std::string(first) + std::string(kLineBreak) + std::string(second); }
};

constexpr TwoLines kMissingComponent{"Отсутствует необходимый компонент."_cp, "Попробуйте переустановить программу."_cp};
constexpr TwoLines kChangedDatabase{
    "Файл pelbase.mdb был подвержен недопустимым изменениям без ведома программы Pelkora."_cp,
    "Корректная работы программы не гарантируется. Рекомендуется переустановить программу."_cp};

constexpr bool countsFollowTheThemes() {
    if (kExpectedWordCounts.size() != kThemes.size()) return false;
    for (std::size_t i = 0; i < kThemes.size(); ++i)
        if (kExpectedWordCounts[i].wordTable != kThemes[i].wordTable) return false;
    return true;
}
static_assert(countsFollowTheThemes(), "the word tables are counted in the order of the themes");

}  // namespace

void CheckRequiredFiles(GameState& g, StartupMessages& messages) {
    for (const std::string_view name : kRequiredFiles) {
        if (!g.fileSystem) g.fileSystem = std::make_unique<FileSystem>();
        if (!g.fileSystem->FileExists(PathInCurrentFolder(name))) g.startupFailed = true;
    }
    if (g.startupFailed) {
        messages.ShowStartupFailure(kMissingComponent.text());
        return;
    }
    CheckWordTables(g, messages);
}

void CheckWordTables(GameState& g, StartupMessages& messages) {
    for (const ExpectedWordCount& expected : kExpectedWordCounts) {
        g.wordTable = std::string(expected.wordTable);
        OpenGameDatabase(g);
        if (g.wordRecordset->recordCount() != expected.records) g.startupFailed = true;
    }
    CloseGameDatabase(g);
    if (g.startupFailed) messages.ShowStartupFailure(kChangedDatabase.text());
}

}  // namespace pelkora
