// The main window: the gallery, the five panels, the keyboard, the two picture
// buttons and the menus. It carries out the view operations on its controls
// and reports the player's input through its signals; it runs no game logic.
#pragma once

#include <QAnyStringView>
#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_view.h"
#include "main_window/design_geometry.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace pelkora {

class HelpBox;
class InputBlocker;
class LetterCell;
class NameBox;
class PortraitImage;

class GMenu : public QMainWindow, public GameView {
    Q_OBJECT

public:
    explicit GMenu(QWidget* parent = nullptr);
    ~GMenu() override;

    // GameView
    void SetCellText(int cell, std::string_view text) override;
    std::string CellText(int cell) const override;
    void SetCellFaceUp(int cell, bool faceUp) override;
    void PlaceCell(int cell, int left, int top) override;
    void SetCellVisible(int cell, bool visible) override;
    void ShowTriesLeft(int number) override;
    void ShowWordsLeft(int number) override;
    void ShowScore(int number) override;
    void ShowSettings(std::string_view mode, std::string_view difficulty, std::string_view theme) override;
    void SetPanelVisible(Panel panel, bool visible) override;
    void SetKeysEnabled(bool enabled) override;
    void SetCancelEnabled(bool enabled) override;
    void SetContinueEnabled(bool enabled) override;
    void SetPortraitsEnabled(bool enabled) override;
    void SetPortraitVisible(int portrait, bool visible) override;
    void SetPortraitRaised(int portrait, bool raised) override;
    void SetMessage(std::string_view text, int fontSize) override;
    void OpenNameEntry(int score) override;
    void SetSettingsMenusEnabled(bool enabled) override;
    void SetMenuChecked(MenuItem item, bool checked) override;
    void SetMenuEnabled(MenuItem item, bool enabled) override;
    void SetWindowMinimised(bool minimised) override;
    void SetWindowEnabled(bool enabled) override;
    void AppendHelpText(std::string_view text) override;

    // The window's own operations, for its handlers alone and so outside GameView.
    void DisableLetterKey(int key);                            // Command1
    void SetBestPlayersLine(int line, std::string_view text);  // Label9(0..11)
    void FocusCloseButton(int i);                              // Command3
    std::string NameBoxText() const;                           // Text2
    int NameEntryScore() const;                                // Label6, as OpenNameEntry wrote it
    // In this order: Text2 emptied, Frame3 hidden, Text2 disabled; Label6 stays.
    void CloseNameEntry();

    // The controls, for the window's handlers and for tests.
    QPushButton* letterKey(int i);      // Command1(0..30)
    QPushButton* commandButton(int i);  // Command2: 0 cancel, 1 continue
    QPushButton* closeButton(int i);    // Command3: 0 best players, 1 help
    QWidget* portrait(int i);           // Image1(0..29)
    QLabel* cell(int i);                // Label4(0..13)
    QLabel* counter(int i);             // Label3(0..2)
    QLabel* settingsCaption(int i);     // Label5(3 + i)
    QLabel* message();                  // Label1(0)
    QLabel* bestPlayersLine(int i);     // Label9(0..11)
    QLabel* nameScoreLine();            // Label6
    QLineEdit* nameBox();               // Text2
    HelpBox* helpBox();                 // Text1
    QWidget* panel(Panel p);            // Frame1..Frame5
    QAction* menuAction(MenuItem item);
    QMenu* subMenu(QAnyStringView name);  // "rezim", "skill", "temas", "audio"
    bool isPanelVisible(Panel p) const;   // the panel's own visibility, also while the window is hidden
    bool takesInput() const;              // false from SetWindowEnabled(false) until SetWindowEnabled(true)

signals:
    // Only the player's input on enabled controls.
    void portraitClicked(int index);
    void portraitDoubleClicked(int index);  // after portraitClicked(index)
    void letterKeyClicked(int index);
    void commandButtonClicked(int index);
    void closeButtonClicked(int index);
    void menuCommand(pelkora::MenuItem item);
    void nameKeyPressed(int code);  // before the name box takes the key
    void closeRequested();          // the window then closes; never cancelled
    // While the window takes no input, the player brought it forward, restored
    // it or pressed a button or a key on it.
    void reachedWhileBlocked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildGallery(QWidget* client);
    void buildKeyboard(QWidget* client);
    void buildPanels(QWidget* client);
    void buildStartPanel(QFrame* frame);
    void buildPlayPanel(QFrame* frame);
    void buildNameEntryPanel(QFrame* frame);
    void buildBestPlayersPanel(QFrame* frame);
    void buildHelpPanel(QFrame* frame);
    void buildPictureButtons(QWidget* client);
    void stackControls();
    void setTabOrder();
    QFrame* frame(Panel p) const;

    std::array<QFrame*, design::kPanels.size()> panels_{};
    std::array<LetterCell*, design::kCellCount> cells_{};
    std::array<QLabel*, design::kCounters.size()> counters_{};
    std::array<QLabel*, design::kSettingsCaptions.size()> settingsCaptions_{};
    std::array<QLabel*, design::kBestPlayersLineCount> bestPlayersLines_{};
    std::array<QPushButton*, design::kKeyCount> keys_{};
    std::array<QPushButton*, design::kCommandButtons.size()> commandButtons_{};
    std::array<QPushButton*, design::kCloseButtons.size()> closeButtons_{};
    std::array<PortraitImage*, design::kPortraitCount> portraits_{};
    std::array<QWidget*, design::kGalleryPlaces> hatchedSquares_{};
    std::array<QAction*, kMenuItemCount> actions_{};
    std::vector<QMenu*> subMenus_;
    QLabel* message_ = nullptr;
    QLabel* startPicture_ = nullptr;
    QLabel* nameScore_ = nullptr;
    NameBox* nameBox_ = nullptr;
    HelpBox* helpBox_ = nullptr;
    // Held while the window is disabled: disabling the widgets themselves
    // would draw the whole window greyed.
    std::unique_ptr<InputBlocker> inputBlocker_;
};

}  // namespace pelkora
