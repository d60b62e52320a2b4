#include "windows/oprog.h"

#include <algorithm>
#include <array>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "pelkora_version.h"
#include "platform/cp1251.h"
#include "store/program_files.h"
#include "windows/design_units.h"
#include "main_window/widget_text.h"

namespace pelkora {
namespace {

constexpr unsigned kDarkBlue = 0x00C00000;

// The three etched separators: a thin dark line with a wider light one just below.
struct Separator {
    int darkY;
    int lightY;
};
constexpr std::array<Separator, 3> kSeparators{{{945, 960}, {1905, 1920}, {2385, 2400}}};
constexpr int kLineLeft = 120;
constexpr int kLineRight = 4440;

QLabel* MakeLabel(QWidget* parent, const QRect& place, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// At the design's size the name is wider than its label and would lose its
// last letters; it is made just small enough to be read whole.
void FitToWidth(QLabel* label) {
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

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

OProg::OProg(OProgOwner& owner) : owner_(owner) {
    setWindowTitle(QString::fromUtf8("О программе"));
    // A title bar with neither system menu nor any button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsToPixels(4560), TwipsToPixels(2985));
    setFont(DesignFont(QStringLiteral("Courier New"), 8.25));

    label2_ = MakeLabel(this, TwipsRect(960, 0, 3435, 855), DesignFont(QStringLiteral("Courier New"), 45.75, true));
    label2_->setText(QStringLiteral("PELKORA"));
    FitToWidth(label2_);
    SetTextColour(label2_, DesignColour(kDarkBlue));

    image1_ = new QLabel(this);
    image1_->setGeometry(TwipsRect(240, 240, 525, 525));
    image1_->setFrameShape(QFrame::Box);
    image1_->setFrameShadow(QFrame::Plain);
    image1_->setLineWidth(1);
    image1_->setScaledContents(true);
    image1_->setPixmap(QPixmap(QStringLiteral(":/pelkora/icon.ico")));

    versionLine_ = MakeLabel(this, TwipsRect(120, 1080, 4305, 210), DesignFont(QStringLiteral("Arial"), 8.25));
    copyright_ = MakeLabel(this, TwipsRect(135, 2055, 4305, 210), DesignFont(QStringLiteral("Arial"), 6.75));

    note_ = MakeLabel(this, TwipsRect(120, 2490, 4305, 450), DesignFont(QStringLiteral("Arial"), 9.75));
    SetTextColour(note_, DesignColour(kDarkBlue));
    note_->hide();

    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setGeometry(TwipsRect(3480, 2520, 975, 375));
    command1_->setFont(DesignFont(QStringLiteral("Arial"), 8.25));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { OkClick(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    LoadHandler();
}

void OProg::LoadHandler() {
    versionLine_->setText(WidgetText(VersionLine()));
    copyright_->setText(QString::fromUtf8(PELKORA_COPYRIGHT));
}

void OProg::OkClick() {
    command1_->hide();
    note_->show();
    note_->setText(WidgetText("Пожалуйста, подождите...\r\nИдёт загрузка основных компонентов"_cp));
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
    const int left = TwipsToPixels(kLineLeft);
    const int right = TwipsToPixels(kLineRight);
    for (const Separator& line : kSeparators) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawLine(left, TwipsToPixels(line.darkY), right, TwipsToPixels(line.darkY));
        painter.setPen(QPen(palette().color(QPalette::Base), 1));
        const int y = TwipsToPixels(line.lightY);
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
