// Builds the controls of the main window from the design's tables.
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "game/database_layout.h"
#include "game/settings_tables.h"
#include "game/start_message.h"
#include "main_window/command_button.h"
#include "main_window/design_geometry.h"
#include "main_window/design_look.h"
#include "main_window/gmenu.h"
#include "main_window/help_box.h"
#include "main_window/letter_cell.h"
#include "main_window/name_box.h"
#include "main_window/painted_shapes.h"
#include "main_window/portrait_image.h"
#include "main_window/widget_text.h"
#include "platform/cp1251.h"

namespace pelkora {

namespace {

// Builds a label from one design row: the row's place in design units becomes pixels, its font and
// colours go on the WindowText and Window roles, and its text is set last. Callers that need other
// text overwrite it afterwards, as the start panel does with the message.
QLabel* makeLabel(const design::LabelRow& row, QWidget* parent) {
    QLabel* label = design::makeLabel(parent, design::toPixels(row.place), design::toQFont(row.font));
    design::applyColours(*label, row.fore, row.back, QPalette::WindowText, QPalette::Window);
    label->setText(design::text(row.text));
    return label;
}

// The panel's shapes, then its fixed labels, so the labels lie over the shapes.
void addShapesAndHeadings(Panel panel, QFrame* frame) {
    // Each shape and heading row names its panel, so a panel with no rows gets neither. No pointer
    // to a shape or heading is kept, so GMenu's accessors cannot reach them later.
    for (const design::ShapeRow& row : design::kShapes)
        if (row.panel == panel) new PaintedShape(row, frame);
    for (const design::LabelRow& row : design::kHeadings)
        if (row.panel == panel) makeLabel(row, frame);
}

// The key code is in the Windows-1251 code page; it is turned into one UTF-16 unit and then into a
// one-character caption.
QString keyCaption(int i) { return QString(QChar(char16_t(cp1251::toUnicode(keyCode(i))))); }

}  // namespace

// Every hatched square is made before any portrait, so at equal stacking the portraits are drawn
// over the squares; stackControls later fixes the full order.
void GMenu::buildGallery(QWidget* client) {
    for (int k = 0; k < design::kGalleryPlaces; ++k)
        hatchedSquares_[std::size_t(k)] = new HatchedSquare(design::hatchedSquarePlace(k), client);
    for (int i = 0; i < design::kPortraitCount; ++i) {
        // The index is padded to two digits, so portrait 7 loads ":/pelkora/portraits/07.jpg" and
        // portrait 12 loads ".../12.jpg".
        const QString path = QStringLiteral(":/pelkora/portraits/%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        auto* portrait = new PortraitImage(path, client);
        portrait->setObjectName(QStringLiteral("Image1_%1").arg(i));
        portrait->setGeometry(design::toPixels(design::portraitPlace(i)));
        portrait->setVisible(visibleAtStart(i));
        // Each lambda captures its own i, so one signal serves all portraits and carries the index
        // of the one clicked.
        connect(portrait, &PortraitImage::clicked, this, [this, i] { emit portraitClicked(i); });
        connect(portrait, &PortraitImage::doubleClicked, this, [this, i] { emit portraitDoubleClicked(i); });
        portraits_[std::size_t(i)] = portrait;
    }
}

// The keys are created disabled, so none reacts before SetKeysEnabled(true) turns them on;
// DisableLetterKey then switches off one at a time.
void GMenu::buildKeyboard(QWidget* client) {
    // Captions carry no '&': the computer's keyboard presses no letter key
    // but the focused one.
    for (int i = 0; i < design::kKeyCount; ++i) {
        auto* key = new CommandButton(keyCaption(i), client);
        key->setObjectName(QStringLiteral("Command1_%1").arg(i));
        key->setFont(design::toQFont(design::font::key));
        key->setGeometry(design::toPixels(design::keyPlace(i)));
        key->setEnabled(false);
        connect(key, &QPushButton::clicked, this, [this, i] { emit letterKeyClicked(i); });
        keys_[std::size_t(i)] = key;
    }
}

// Index 0 is the cancel button and 1 the continue button. Both start disabled and carry only an
// icon and a tool tip, with no caption.
void GMenu::buildPictureButtons(QWidget* client) {
    for (std::size_t i = 0; i < design::kCommandButtons.size(); ++i) {
        const design::PictureButtonRow& row = design::kCommandButtons[i];
        auto* button = new CommandButton(client);
        button->setObjectName(QStringLiteral("Command2_%1").arg(i));
        button->setGeometry(design::toPixels(row.place));
        button->setIcon(QIcon(design::text(row.picture)));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(design::text(row.toolTip));
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, i] { emit commandButtonClicked(int(i)); });
        commandButtons_[i] = button;
    }
}

// Each frame is stored by its row's Panel value rather than by its place in the table, so frame(p)
// finds the right one whatever the table order. All frames must exist before the build functions
// below run, because they reach their frames through frame().
void GMenu::buildPanels(QWidget* client) {
    for (const design::PanelRow& row : design::kPanels) {
        auto* panel = new QFrame(client);
        const std::string_view name = panelName(row.panel);
        panel->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
        panel->setGeometry(design::toPixels(row.place));
        panel->setAutoFillBackground(true);  // a panel hides what lies under it
        if (row.etchedBorder) panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        // A panel hidden here keeps its hidden flag, and isPanelVisible reads that flag even while
        // the window itself is hidden.
        if (!row.visibleAtLoad) panel->hide();
        panels_[std::size_t(row.panel)] = panel;
        addShapesAndHeadings(row.panel, panel);
    }
    buildStartPanel(frame(Panel::Frame1));
    buildPlayPanel(frame(Panel::Frame2));
    buildNameEntryPanel(frame(Panel::Frame3));
    buildBestPlayersPanel(frame(Panel::Frame4));
    buildHelpPanel(frame(Panel::Frame5));
    // The close buttons come last on their panels, over everything else there.
    for (std::size_t i = 0; i < design::kCloseButtons.size(); ++i) {
        const design::CloseButtonRow& row = design::kCloseButtons[i];
        // Each close button is parented to the panel its row names and shares one caption; index 0
        // closes the best-players panel and 1 the help panel.
        auto* button = new CommandButton(design::text(design::kCloseCaption), frame(row.panel));
        button->setObjectName(QStringLiteral("Command3_%1").arg(i));
        button->setGeometry(design::toPixels(row.place));
        connect(button, &QPushButton::clicked, this, [this, i] { emit closeButtonClicked(int(i)); });
        closeButtons_[i] = button;
    }
}

void GMenu::buildStartPanel(QFrame* panel) {
    // The message label takes its place, font and colours from kMessage, but its text is replaced
    // at once by the start message; SetMessage changes both later.
    message_ = makeLabel(design::kMessage, panel);
    message_->setText(widgetText(kStartMessage));
    startPicture_ = new QLabel(panel);
    startPicture_->setObjectName(QStringLiteral("Picture1"));
    startPicture_->setTextFormat(Qt::PlainText);
    startPicture_->setGeometry(design::toPixels(design::kStartPicture));
    startPicture_->setPixmap(QPixmap(QStringLiteral(":/pelkora/start.bmp")));
    startPicture_->setAlignment(Qt::AlignCenter);
    startPicture_->setFrameStyle(QFrame::Box | QFrame::Plain);
    design::applyColours(*startPicture_, design::colour::windowFrame, design::colour::window, QPalette::WindowText,
                         QPalette::Window);
    // A strong focus policy lets the start picture take the focus by Tab or click, so it can sit
    // in the tab chain between the keys and the command buttons.
    startPicture_->setFocusPolicy(Qt::StrongFocus);
}

void GMenu::buildPlayPanel(QFrame* panel) {
    // Counter 0 shows the tries left, 1 the words left and 2 the score, as the Show functions
    // write them.
    for (std::size_t i = 0; i < counters_.size(); ++i) counters_[i] = makeLabel(design::kCounters[i], panel);
    for (std::size_t i = 0; i < settingsCaptions_.size(); ++i)
        settingsCaptions_[i] = makeLabel(design::kSettingsCaptions[i], panel);
    for (int i = 0; i < design::kCellCount; ++i) {
        auto* cell = new LetterCell(panel);
        cell->setObjectName(QStringLiteral("Label4_%1").arg(i));
        cell->setGeometry(design::toPixels(design::cellPlaceAtLoad(i)));
        cell->setFont(design::toQFont(design::font::cell));
        // The back colour is lightCyan, which SetCellFaceUp also uses as the fore colour to hide a
        // face-down letter.
        design::applyColours(*cell, design::colour::window, design::colour::lightCyan, QPalette::WindowText,
                             QPalette::Window);
        // Only cell 0 shows at load; the others stay hidden until SetCellVisible shows them.
        cell->setVisible(i == 0);
        cells_[std::size_t(i)] = cell;
    }
}

void GMenu::buildNameEntryPanel(QFrame* panel) {
    nameScore_ = makeLabel(design::kNameScore, panel);
    nameBox_ = new NameBox(panel);
    nameBox_->setObjectName(QStringLiteral("Text2"));
    nameBox_->setGeometry(design::toPixels(design::kNameBox));
    nameBox_->setFrame(false);
    nameBox_->setAlignment(Qt::AlignCenter);
    nameBox_->setFont(design::toQFont(design::font::line));
    // The box holds no longer name than the best-players table keeps.
    nameBox_->setMaxLength(int(kPlayersNameLength));
    design::applyColours(*nameBox_, design::colour::windowText, design::colour::lightOrange, QPalette::Text,
                         QPalette::Base);
    // The box stays disabled until OpenNameEntry enables it and gives it the focus.
    nameBox_->setEnabled(false);
    // A signal-to-signal connection: each typed character is passed on unchanged as
    // nameKeyPressed.
    connect(nameBox_, &NameBox::characterTyped, this, &GMenu::nameKeyPressed);
}

void GMenu::buildBestPlayersPanel(QFrame* panel) {
    for (int i = 0; i < design::kBestPlayersLineCount; ++i)
        bestPlayersLines_[std::size_t(i)] = makeLabel(design::bestPlayersLine(i), panel);
}

void GMenu::buildHelpPanel(QFrame* panel) {
    // The help box starts empty; AppendHelpText fills it.
    helpBox_ = new HelpBox(panel);
    helpBox_->setObjectName(QStringLiteral("Text1"));
    helpBox_->setGeometry(design::toPixels(design::kHelpBox));
    design::applyColours(*helpBox_, design::colour::windowFrame, design::colour::lightGrey, QPalette::Text,
                         QPalette::Base);
}

}  // namespace pelkora
