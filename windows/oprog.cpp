#include "windows/oprog.h"

#include <algorithm>
#include <array>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "main_window/design_look.h"
#include "main_window/widget_text.h"
#include "pelkora_version.h"
#include "platform/cp1251.h"
#include "store/program_files.h"

namespace pelkora {
namespace {

using design::toPixels;

// The splash's own fonts: the name in the main window's Courier New, the lines in Arial.
constexpr design::FontSpec kNameFont{45.75, true, false};
constexpr design::FontSpec kLineFont{8.25, false, false};
constexpr design::FontSpec kCopyrightFont{6.75, false, false};
constexpr design::FontSpec kNoteFont{9.75, false, false};

QFont arial(const design::FontSpec& spec) { return design::toQFont(spec, QStringLiteral("Arial")); }

// The three etched separators: a thin dark line with a wider light one just below.
struct Separator {
    int darkY;
    int lightY;
};
constexpr std::array<Separator, 3> kSeparators{{{945, 960}, {1905, 1920}, {2385, 2400}}};
constexpr int kLineLeft = 120;
constexpr int kLineRight = 4440;

// At the design's size the name is wider than its label and would lose its
// last letters; it is made just small enough to be read whole.
void fitToWidth(QLabel* label) {
    QFont font = label->font();
    const int advance = QFontMetrics(font).horizontalAdvance(label->text());
    if (advance <= label->width()) return;
    // Widths grow about in step with the size: start from the proportional
    // size and step down past any rounding.
    font.setPixelSize(std::max(1, font.pixelSize() * label->width() / advance));
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

}  // namespace

OProg::OProg(OProgOwner& owner) : owner_(owner) {
    setWindowTitle(QString::fromUtf8("О программе"));
    // A title bar with neither system menu nor any button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(toPixels(4560), toPixels(2985));
    setFont(design::toQFont(design::font::window));

    label2_ = design::makeLabel(this, toPixels({960, 0, 3435, 855}), design::toQFont(kNameFont));
    label2_->setText(QStringLiteral("PELKORA"));
    fitToWidth(label2_);
    design::setForeColour(*label2_, design::colour::darkBlue);

    image1_ = new QLabel(this);
    image1_->setGeometry(toPixels({240, 240, 525, 525}));
    image1_->setFrameShape(QFrame::Box);
    image1_->setFrameShadow(QFrame::Plain);
    image1_->setLineWidth(1);
    image1_->setScaledContents(true);
    image1_->setPixmap(QPixmap(design::programIcon()));

    versionLine_ = design::makeLabel(this, toPixels({120, 1080, 4305, 210}), arial(kLineFont));
    copyright_ = design::makeLabel(this, toPixels({135, 2055, 4305, 210}), arial(kCopyrightFont));

    note_ = design::makeLabel(this, toPixels({120, 2490, 4305, 450}), arial(kNoteFont));
    design::setForeColour(*note_, design::colour::darkBlue);
    note_->hide();

    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setGeometry(toPixels({3480, 2520, 975, 375}));
    command1_->setFont(arial(kLineFont));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { OkClick(); });

    design::centreOnScreen(*this);

    LoadHandler();
}

void OProg::LoadHandler() {
    versionLine_->setText(widgetText(VersionLine()));
    copyright_->setText(QString::fromUtf8(PELKORA_COPYRIGHT));
}

void OProg::OkClick() {
    command1_->hide();
    note_->show();
    note_->setText(widgetText("Пожалуйста, подождите...\r\nИдёт загрузка основных компонентов"_cp));
    // The note must be on the screen before the hand-over, which can take a while.
    repaint();
    owner_.UnloadOProg();
}

void OProg::UnloadHandler() {
    owner_.LoadGIrls();
    owner_.ShowGMenu();
}

void OProg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int left = toPixels(kLineLeft);
    const int right = toPixels(kLineRight);
    for (const Separator& line : kSeparators) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawLine(left, toPixels(line.darkY), right, toPixels(line.darkY));
        painter.setPen(QPen(palette().color(QPalette::Base), 1));
        const int y = toPixels(line.lightY);
        painter.drawLine(left, y, right, y);
        painter.drawLine(left, y + 1, right, y + 1);
    }
}

void OProg::closeEvent(QCloseEvent* event) {
    // The owner hides and destroys the window itself.
    event->ignore();
    owner_.UnloadOProg();
}

}  // namespace pelkora
