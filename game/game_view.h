// The operations through which the rules, the store and the picture window
// change what the main window shows. Texts are Windows-1251 bytes; places are
// twips within the control's container.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelkora {

// Windows-1251 codes of letters: "Й" has no key, the key "И" turns it up.
inline constexpr std::uint8_t kLetterA = 192;  // "А", the first key's
inline constexpr std::uint8_t kLetterI = 200;
inline constexpr std::uint8_t kLetterShortI = 201;
inline constexpr std::uint8_t kLetterYa = 223;  // "Я", the last key's

// The numbered controls the operations address; a portrait's index is also its level.
inline constexpr int kCellCount = 14;
inline constexpr int kKeyCount = kLetterYa - kLetterA;  // the capitals "А" to "Я" less "Й"
inline constexpr int kPortraitCount = 30;
// A mode has one portrait for each of its levels.
inline constexpr int kPortraitsPerMode = 10;

// The Windows-1251 capital on letter key i: the codes from "А" in order,
// skipping "Й".
constexpr std::uint8_t keyCode(int key) {
    const int code = kLetterA + key;
    return static_cast<std::uint8_t>(code < kLetterShortI ? code : code + 1);
}
static_assert(keyCode(kKeyCount - 1) == kLetterYa);
// The key that carries a letter code, or -1 when no key does.
constexpr int keyOfCode(std::uint8_t code) {
    if (code < kLetterA || code > kLetterYa || code == kLetterShortI) return -1;
    return code < kLetterShortI ? code - kLetterA : code - kLetterA - 1;
}

enum class Panel { Frame1, Frame2, Frame3, Frame4, Frame5 };
inline constexpr std::size_t kPanelCount = std::size_t(Panel::Frame5) + 1;

// Every command item of the main window's menus, in menu order.
enum class MenuItem {
    newgame,
    model,
    norma,
    strva,
    daun,
    medim,
    yaman,
    vundr,
    citys,
    imena,
    strana,
    finpl,
    rndpl,
    goods,
    exit,
    vyzspr,
    infprog
};
inline constexpr std::size_t kMenuItemCount = std::size_t(MenuItem::infprog) + 1;

// The controls' names, in the order of their enums.
namespace control_names {
inline constexpr auto panels = std::to_array<std::string_view>({"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"});
inline constexpr auto menuItems =
    std::to_array<std::string_view>({"newgame", "model", "norma", "strva", "daun", "medim", "yaman", "vundr", "citys",
                                     "imena", "strana", "finpl", "rndpl", "goods", "exit", "vyzspr", "infprog"});
static_assert(panels.size() == kPanelCount && menuItems.size() == kMenuItemCount, "a name for every control");
}  // namespace control_names
constexpr std::string_view panelName(Panel panel) { return control_names::panels[std::size_t(panel)]; }
constexpr std::string_view menuItemName(MenuItem item) { return control_names::menuItems[std::size_t(item)]; }

class GameView {
public:
    virtual ~GameView() = default;

    // Letter cells 0..13.
    virtual void SetCellText(int cell, std::string_view text) = 0;
    virtual std::string CellText(int cell) const = 0;
    virtual void SetCellFaceUp(int cell, bool faceUp) = 0;
    virtual void PlaceCell(int cell, int left, int top) = 0;
    virtual void SetCellVisible(int cell, bool visible) = 0;

    // Counters and settings captions of the play panel.
    virtual void ShowTriesLeft(int number) = 0;
    virtual void ShowWordsLeft(int number) = 0;
    virtual void ShowScore(int number) = 0;
    virtual void ShowSettings(std::string_view mode, std::string_view difficulty, std::string_view theme) = 0;

    // Panels, keys, buttons and portraits.
    virtual void SetPanelVisible(Panel panel, bool visible) = 0;
    virtual void SetKeysEnabled(bool enabled) = 0;
    virtual void SetCancelEnabled(bool enabled) = 0;
    virtual void SetContinueEnabled(bool enabled) = 0;
    virtual void SetPortraitsEnabled(bool enabled) = 0;
    virtual void SetPortraitVisible(int portrait, bool visible) = 0;
    virtual void SetPortraitRaised(int portrait, bool raised) = 0;

    // Messages, name entry and menus.
    virtual void SetMessage(std::string_view text, int fontSize) = 0;
    virtual void OpenNameEntry(int score) = 0;
    virtual void SetSettingsMenusEnabled(bool enabled) = 0;
    virtual void SetMenuChecked(MenuItem item, bool checked) = 0;
    virtual void SetMenuEnabled(MenuItem item, bool enabled) = 0;

    // The main window itself and the help box.
    virtual void SetWindowMinimised(bool minimised) = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void AppendHelpText(std::string_view text) = 0;
};

// The picture window as the rules and the main window's controller see it.
class GirlPictureView {
public:
    virtual ~GirlPictureView() = default;
    // Shows the full-size picture of a level.
    virtual void ShowGirlPicture(int level) = 0;
    // While a picture is shown, brings it back on the screen, out of any
    // minimised state, above the other windows and active; nothing otherwise.
    virtual void BringPictureForward() = 0;
};

}  // namespace pelkora
