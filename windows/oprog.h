// The splash at start-up, which is also the about box.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace pelkora {

// What the window's handlers reach beyond the window itself.
class OProgOwner {
public:
    virtual ~OProgOwner() = default;
    // Unloads the window: runs its UnloadHandler, then destroys it once the
    // event in hand is over.
    virtual void UnloadOProg() = 0;
    // Loads the picture window without showing it; nothing if it is loaded.
    virtual void LoadGIrls() = 0;
    // Makes the main window visible.
    virtual void ShowGMenu() = 0;
};

class OProg : public QWidget {
public:
    // Loading the window: it is built hidden and its load handler fills the
    // version and copyright lines.
    explicit OProg(OProgOwner& owner);

    // Runs whenever the window is unloaded, however that comes about.
    void UnloadHandler();

    QLabel* title() const { return label2_; }             // Label2
    QLabel* icon() const { return image1_; }              // Image1(0)
    QLabel* versionLine() const { return versionLine_; }  // Label1(1)
    QLabel* copyrightLine() const { return copyright_; }  // Label1(0)
    QLabel* loadingNote() const { return note_; }         // Label1(4)
    QPushButton* okButton() const { return command1_; }   // Command1

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window offers no close command; should the window system close it
    // all the same, that is an unload like any other.
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadHandler();
    void OkClick();

    OProgOwner& owner_;
    QLabel* label2_;
    QLabel* image1_;
    QLabel* versionLine_;
    QLabel* copyright_;
    QLabel* note_;
    QPushButton* command1_;
};

}  // namespace pelkora
