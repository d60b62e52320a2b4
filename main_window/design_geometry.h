// The main window's controls as data: places and sizes in twips within the
// control's container, fonts by their point sizes, colours as &H00BBGGRR&.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/database_layout.h"
#include "game/game_view.h"
#include "game/letter_cells.h"
#include "game/settings_tables.h"
#include "game/start_message.h"

namespace pelkora::design {

// Twips to whole pixels (15 to a pixel), to the nearest pixel.
constexpr int toPixels(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((7 - twips) / 15); }

struct TwipRect {
    int left, top, width, height;
};

// &H00BBGGRR&, or 0x800000nn for the desktop's system colour nn.
using Colour = std::uint32_t;
namespace colour {
inline constexpr Colour lightCyan = 0x00FFFFC0;
inline constexpr Colour lightBlue = 0x00FFC0C0;
inline constexpr Colour lightOrange = 0x00C0E0FF;
inline constexpr Colour lightGrey = 0x00E0E0E0;
inline constexpr Colour darkBlue = 0x00C00000;
inline constexpr Colour purple = 0x00C000C0;
inline constexpr Colour black = 0x00000000;
inline constexpr Colour window = 0x80000005;
inline constexpr Colour windowFrame = 0x80000006;
inline constexpr Colour windowText = 0x80000008;
inline constexpr Colour buttonFace = 0x8000000F;
inline constexpr Colour buttonText = 0x80000012;
inline constexpr Colour transparent = 0xFFFFFFFF;  // what lies under shows through
}  // namespace colour

// Every font of the window is Courier New at one of these sizes.
struct FontSpec {
    double points;
    bool bold;
    bool italic;
};
namespace font {
inline constexpr FontSpec window{8.25, false, false};
inline constexpr FontSpec message{kMessageFontLarge, true, false};
inline constexpr FontSpec heading{15.75, true, true};
inline constexpr FontSpec counter{14.25, true, false};
inline constexpr FontSpec caption{14.25, false, false};
inline constexpr FontSpec cell{20.25, true, false};
inline constexpr FontSpec key{15.75, true, false};
inline constexpr FontSpec title{18, true, true};
inline constexpr FontSpec group{12, true, false};
inline constexpr FontSpec nameScore{12, true, false};
inline constexpr FontSpec line{9.75, false, false};
}  // namespace font

inline constexpr int kClientWidth = 9435;
inline constexpr int kClientHeight = 5670;

struct PanelRow {
    Panel panel;
    TwipRect place;
    bool etchedBorder;
    bool visibleAtLoad;
};
// In the order of Panel, one row each.
inline constexpr auto kPanels = std::to_array<PanelRow>({
    {Panel::Frame1, {1080, 0, 7265, 4335}, false, true},
    {Panel::Frame2, {1080, 0, 7275, 4335}, false, false},
    {Panel::Frame3, {2520, 4320, 4335, 1215}, true, false},
    {Panel::Frame4, {1080, 0, 7275, 5535}, false, false},
    {Panel::Frame5, {1080, 0, 7275, 5535}, false, false},
});
static_assert(kPanels.size() == kPanelCount && [] {
    for (std::size_t i = 0; i < kPanels.size(); ++i)
        if (kPanels[i].panel != Panel(i)) return false;
    return true;
}());

enum class ShapeKind { rounded, rectangle };
struct ShapeRow {
    Panel panel;
    TwipRect place;
    Colour fill;
    ShapeKind kind = ShapeKind::rounded;
    int borderPixels = 1;
};
inline constexpr std::array<ShapeRow, 22> kShapes{{
    {Panel::Frame1, {120, 240, 7020, 1095}, colour::window},  // under the message
    // Play panel: headings, counters, settings headings, settings captions.
    {Panel::Frame2, {240, 240, 1215, 375}, colour::lightBlue},
    {Panel::Frame2, {2040, 240, 3135, 375}, colour::lightBlue},
    {Panel::Frame2, {5760, 240, 1215, 375}, colour::lightBlue},
    {Panel::Frame2, {240, 675, 1215, 375}, colour::lightOrange},
    {Panel::Frame2, {3000, 680, 1215, 375}, colour::lightOrange},
    {Panel::Frame2, {5760, 675, 1215, 375}, colour::lightOrange},
    {Panel::Frame2, {240, 3240, 1575, 375}, colour::lightBlue},
    {Panel::Frame2, {1920, 3240, 3375, 375}, colour::lightBlue},
    {Panel::Frame2, {5400, 3240, 1575, 375}, colour::lightBlue},
    {Panel::Frame2, {240, 3700, 1575, 375}, colour::lightOrange},
    {Panel::Frame2, {1920, 3705, 3375, 375}, colour::lightOrange},
    {Panel::Frame2, {5400, 3705, 1575, 375}, colour::lightOrange},
    // Name entry: behind the score, behind the name box.
    {Panel::Frame3, {720, 240, 2895, 375}, colour::lightBlue},
    {Panel::Frame3, {720, 720, 2895, 375}, colour::lightOrange},
    // Best players: title, then the four groups of lines.
    {Panel::Frame4, {120, 240, 6975, 375}, colour::lightBlue},
    {Panel::Frame4, {120, 1080, 3375, 1695}, colour::lightGrey},
    {Panel::Frame4, {120, 3240, 3375, 1695}, colour::lightGrey},
    {Panel::Frame4, {3720, 1080, 3375, 1695}, colour::lightGrey},
    {Panel::Frame4, {3720, 3240, 3375, 1695}, colour::lightGrey},
    // Help: title, and the frame around the text box.
    {Panel::Frame5, {240, 240, 6855, 375}, colour::lightBlue},
    {Panel::Frame5, {240, 720, 6855, 4335}, colour::lightGrey, ShapeKind::rectangle, 2},
}};

// A label: its text at load (UTF-8), place, font and colours.
struct LabelRow {
    Panel panel;
    std::string_view text;
    TwipRect place;
    FontSpec font;
    Colour fore;
    Colour back = colour::transparent;
};

// Labels whose text never changes.
inline constexpr std::array<LabelRow, 12> kHeadings{{
    {Panel::Frame2, "ФОРА", {480, 240, 795, 345}, font::heading, colour::darkBlue},
    {Panel::Frame2, "КОЛИЧЕСТВО СЛОВ", {2040, 240, 3075, 345}, font::heading, colour::darkBlue},
    {Panel::Frame2, "ОЧКИ", {6000, 240, 795, 345}, font::heading, colour::darkBlue},
    {Panel::Frame2, "РЕЖИМ", {360, 3240, 1365, 345}, font::heading, colour::darkBlue},
    {Panel::Frame2, "СЛОЖНОСТЬ", {1980, 3240, 3225, 345}, font::heading, colour::darkBlue},
    {Panel::Frame2, "ТЕМА", {5400, 3240, 1515, 345}, font::heading, colour::darkBlue},
    {Panel::Frame4, "Список лучших игроков", {120, 240, 6930, 420}, font::title, colour::darkBlue},
    {Panel::Frame4, "Интеллектуалы", {90, 840, 3435, 240}, font::group, colour::purple},
    {Panel::Frame4, "Крутые", {120, 3000, 3360, 240}, font::group, colour::purple},
    {Panel::Frame4, "Студенты", {3720, 840, 3360, 240}, font::group, colour::purple},
    {Panel::Frame4, "Дауны", {3720, 3000, 3360, 240}, font::group, colour::purple},
    {Panel::Frame5, "Справка по программе Pelkora", {240, 240, 6855, 420}, font::title, colour::darkBlue},
}};

// Tries left, words left, score.
inline constexpr std::array<LabelRow, 3> kCounters{{
    {Panel::Frame2, "0", {240, 720, 1215, 375}, font::counter, colour::buttonText},
    {Panel::Frame2, "0", {3000, 720, 1215, 375}, font::counter, colour::buttonText},
    {Panel::Frame2, "0", {5760, 720, 1215, 375}, font::counter, colour::buttonText},
}};

// Mode, difficulty, theme.
inline constexpr std::array<LabelRow, 3> kSettingsCaptions{{
    {Panel::Frame2, "", {240, 3720, 1515, 345}, font::caption, colour::black},
    {Panel::Frame2, "", {1920, 3720, 3315, 345}, font::caption, colour::black},
    {Panel::Frame2, "", {5400, 3720, 1575, 345}, font::caption, colour::black},
}};

// Its text at load is kStartMessage, a game text like those the rules show in it.
inline constexpr LabelRow kMessage{Panel::Frame1, "", {240, 480, 6735, 615}, font::message, colour::darkBlue};
inline constexpr LabelRow kNameScore{Panel::Frame3,    "", {1440, 290, 1575, 255}, font::nameScore, colour::darkBlue,
                                     colour::lightBlue};

// The best-players lines, a group of kPlayersRows for each difficulty in the
// order of the Players name fields: the place of each group's first line, the
// others one under the other: Intelektual and Krutoy left, Student and daun right.
struct LineGroupPlace {
    int left, top;
};
inline constexpr auto kBestPlayersGroups =
    std::to_array<LineGroupPlace>({{240, 1200}, {240, 3360}, {3840, 1200}, {3840, 3360}});
static_assert(kBestPlayersGroups.size() == kDifficulties.size(), "a place for each difficulty's lines");
inline constexpr int kBestPlayersLineStep = 600;
inline constexpr int kBestPlayersLineCount = pelkora::kBestPlayersLineCount;
constexpr LabelRow bestPlayersLine(int i) {
    const LineGroupPlace& group = kBestPlayersGroups[std::size_t(i / kPlayersRows)];
    return {Panel::Frame4,
            "",
            {group.left, group.top + kBestPlayersLineStep * (i % kPlayersRows), 3135, 255},
            font::line,
            colour::buttonText,
            colour::lightGrey};
}

// Letter cells: where they stand at load, and their fixed size.
inline constexpr int kCellCount = pelkora::kCellCount;
inline constexpr int kCellSize = 495;
constexpr TwipRect cellPlaceAtLoad(int i) {
    return {kFirstCellLeft + kCellStep * i, kCellTopAtLoad, kCellSize, kCellSize};
}

// Letter keys: three rows, 375 wide at a step of 360.
inline constexpr int kKeyCount = pelkora::kKeyCount;
struct KeyRow {
    int first, last, top, left;
};
inline constexpr std::array<KeyRow, 3> kKeyRows{{{0, 10, 4440, 2730}, {11, 21, 4800, 2730}, {22, 30, 5160, 3090}}};
// The rows hold every key once, in order.
static_assert([] {
    int next = 0;
    for (const KeyRow& row : kKeyRows) {
        if (row.first != next || row.last < row.first) return false;
        next = row.last + 1;
    }
    return next == kKeyCount;
}());
constexpr TwipRect keyPlace(int i) {
    for (const KeyRow& row : kKeyRows)
        if (i >= row.first && i <= row.last) return {row.left + 360 * (i - row.first), row.top, 375, 375};
    return {};
}

// Cancel (0) and continue (1).
struct PictureButtonRow {
    TwipRect place;
    std::string_view toolTip;
    std::string_view picture;
};
inline constexpr std::array<PictureButtonRow, 2> kCommandButtons{{
    {{1440, 4440, 735, 735}, "Отмена", ":/pelkora/cancel.ico"},
    {{7230, 4440, 735, 735}, "Продолжить", ":/pelkora/continue.ico"},
}};

// "Закрыть" on the best-players (0) and help (1) panels.
struct CloseButtonRow {
    Panel panel;
    TwipRect place;
};
inline constexpr std::array<CloseButtonRow, 2> kCloseButtons{{
    {Panel::Frame4, {3120, 5160, 975, 375}},
    {Panel::Frame5, {3240, 5160, 975, 375}},
}};
inline constexpr std::string_view kCloseCaption = "Закрыть";

inline constexpr TwipRect kStartPicture{1920, 1560, 3435, 2655};  // on Frame1
inline constexpr TwipRect kNameBox{840, 765, 2655, 255};          // on Frame3
inline constexpr TwipRect kHelpBox{360, 840, 6660, 4095};         // on Frame5

// Gallery: a place for each portrait of a mode, portrait i at place i mod
// kGalleryPlaces; the hatched square of a place lies under it, 5 twips
// further left in the left column.
inline constexpr int kPortraitCount = pelkora::kPortraitCount;
inline constexpr int kGalleryPlaces = kPortraitsPerMode;
inline constexpr int kPortraitSize = 945;
struct GalleryPlace {
    int left, top, squareLeft;
};
inline constexpr auto kGallery = std::to_array<GalleryPlace>({
    {80, 4560, 75},
    {80, 3480, 75},
    {80, 2400, 75},
    {80, 1320, 75},
    {80, 240, 75},
    {8400, 4560, 8400},
    {8400, 3480, 8400},
    {8400, 2400, 8400},
    {8400, 1320, 8400},
    {8400, 240, 8400},
});
static_assert(kGallery.size() == kGalleryPlaces, "a place for each portrait of a mode");
constexpr TwipRect portraitPlace(int i) {
    const GalleryPlace& g = kGallery[i % kGalleryPlaces];
    return {g.left, g.top, kPortraitSize, kPortraitSize};
}
constexpr TwipRect hatchedSquarePlace(int k) {
    return {kGallery[k].squareLeft, kGallery[k].top, kPortraitSize, kPortraitSize};
}

}  // namespace pelkora::design
