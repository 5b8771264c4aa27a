// The console window's pictures: the factory page's notice and update
// buttons per language, and the Game page's chevrons.

#include "Artwork.h"
#include "ConsoleArtTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace ConsoleArtTable;

const QColor kAccent(0, 211, 127);
const QColor kText(229, 229, 229);
const QColor kDimText(161, 161, 161);

// One language's texts; suffix ends each resource name, so "EN" gives "Image/FactoryNoticeEN.png".
struct FactoryTexts
{
    const char* suffix;
    QString title;
    QString lines[2];
    QString online;
    QString manual;
};

// drawConsole draws three pictures per entry: the notice and the two buttons.
const FactoryTexts kTexts[] = {
    {"EN",
     QStringLiteral("Firmware update mode"),
     {QStringLiteral("The device is waiting for its firmware."),
      QStringLiteral("Update it online, or choose a firmware file.")},
     QStringLiteral("Update Online"),
     QStringLiteral("Update from File")},
    {"CN",
     QStringLiteral("固件升级模式"),
     {QStringLiteral("设备正在等待写入固件。"), QStringLiteral("请在线更新，或选择固件文件进行更新。")},
     QStringLiteral("在线更新"),
     QStringLiteral("本地文件更新")},
};

// The largest pixel size up to maxSize at which text fits the width.
QFont fittedFont(const QString& text, double width, int maxSize, bool bold)
{
    // Uses the font family set by Artwork::setFontFamily, so the program must set it before the
    // families draw.
    QFont font(Artwork::fontFamily());
    font.setBold(bold);
    int size = maxSize;
    // Steps down one pixel at a time from maxSize and stops at the first size that fits; if
    // nothing fits above 6, the 6 px font is returned even though the text overflows.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
            break;
        }
    }
    font.setPixelSize(size);
    return font;
}

// A chip with an arrow into it: the device taking a new image.
void drawUpdateSymbol(QPainter& painter, const QRectF& box)
{
    // Every measure is in tenths of the box width: a 160 px box gives a 16 px unit, a 9.6 px
    // stroke, and an 80 px chip starting 64 px from the top.
    const double unit = box.width() / 10;
    painter.setPen(QPen(kAccent, unit * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF chip(box.left() + unit * 2.5, box.top() + unit * 4, unit * 5, unit * 5);
    painter.drawRoundedRect(chip, unit * 0.8, unit * 0.8);
    for (int pin = 0; pin < 3; ++pin) {
        // The pins sit 1.25, 2.5 and 3.75 units below the chip's top, evenly spaced in its 5-unit
        // side, each reaching one unit outwards on both sides.
        const double y = chip.top() + unit * (1.25 + pin * 1.25);
        painter.drawLine(QPointF(chip.left() - unit, y), QPointF(chip.left(), y));
        painter.drawLine(QPointF(chip.right(), y), QPointF(chip.right() + unit, y));
    }
    const double x = box.center().x();
    // The shaft runs from the box's top to 2.6 units into the chip, where the arrowhead's tip
    // meets it.
    painter.drawLine(QPointF(x, box.top()), QPointF(x, chip.top() + unit * 2.6));
    QPainterPath head;
    head.moveTo(x - unit * 1.3, chip.top() + unit * 1.3);
    head.lineTo(x, chip.top() + unit * 2.6);
    head.lineTo(x + unit * 1.3, chip.top() + unit * 1.3);
    painter.drawPath(head);
}

QImage notice(const FactoryTexts& texts)
{
    QImage image = Artwork::canvas(kNoticeSize.width(), kNoticeSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double width = kNoticeSize.width();
    // A 160 px symbol centred 10 px below the top; on the 1200 px notice it spans x 520 to 680.
    drawUpdateSymbol(painter, QRectF(width / 2 - 80, 10, 160, 160));
    // 92 % of the width, 1104 px for the 1200 px notice, leaving 48 px on each side.
    const double textWidth = width * 0.92;
    const QRectF titleBox((width - textWidth) / 2, 190, textWidth, 110);
    painter.setFont(fittedFont(texts.title, textWidth, 84, true));
    painter.setPen(kText);
    painter.drawText(titleBox, Qt::AlignCenter, texts.title);
    // Both lines at one size, the one that fits the longer.
    const QString& longer = texts.lines[0].size() > texts.lines[1].size() ? texts.lines[0] : texts.lines[1];
    // Character count only approximates pixel width, so the loop below checks both lines in
    // pixels.
    QFont lineFont = fittedFont(longer, textWidth, 52, false);
    for (const QString& line : texts.lines) {
        // A line that overflows replaces the font with one fitted to it; it overflowed at the
        // current size, so the new size is smaller and the line that already fitted still fits.
        lineFont = QFontMetricsF(lineFont).horizontalAdvance(line) > textWidth ? fittedFont(line, textWidth, 52, false)
                                                                               : lineFont;
    }
    painter.setFont(lineFont);
    painter.setPen(kDimText);
    // The two lines sit in 80 px boxes at 310 and 390, below the title box that ends at 300.
    painter.drawText(QRectF((width - textWidth) / 2, 310, textWidth, 80), Qt::AlignCenter, texts.lines[0]);
    painter.drawText(QRectF((width - textWidth) / 2, 390, textWidth, 80), Qt::AlignCenter, texts.lines[1]);
    return image;
}

// A rounded button: filled in the accent for the first choice, outlined for
// the other; both buttons of a language share the size of the longer text.
QImage button(const QString& text, const QString& longer, bool filled)
{
    QImage image = Artwork::canvas(kButtonSize.width(), kButtonSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double stroke = 5;
    // Inset by the stroke so the centred pen stays inside the image: 300 x 120 gives a 290 x 110
    // frame.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(kButtonSize)).adjusted(stroke, stroke, -stroke, -stroke);
    painter.setPen(QPen(kAccent, stroke));
    painter.setBrush(filled ? QBrush(kAccent) : QBrush(Qt::NoBrush));
    // A radius of half the height makes both ends full semicircles.
    painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    // The text width leaves 0.3 of the height for each round end: 290 - 66 = 224 px, fitted to the
    // longer label so both buttons of a language get one size.
    painter.setFont(fittedFont(longer, frame.width() - frame.height() * 0.6, 44, true));
    // Dark text on the filled button, accent text on the outlined one.
    painter.setPen(filled ? QColor(20, 20, 20) : kAccent);
    painter.drawText(frame, Qt::AlignCenter, text);
    return image;
}

// A white chevron pointing up (collapse) or down (expand).
QImage chevron(bool up)
{
    QImage image = Artwork::canvas(kChevronSide, kChevronSide);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is an eighth of the side: 6 px for 48.
    painter.setPen(QPen(Qt::white, kChevronSide / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double s = kChevronSide;
    // Up runs from the arms at 64 % of the height to a tip at 34 %, down mirrors it (36 % to 66
    // %); at 48 px, up draws (9.6, 30.72), (24, 16.32), (38.4, 30.72).
    const double top = up ? s * 0.64 : s * 0.36;
    const double tip = up ? s * 0.34 : s * 0.66;
    QPainterPath path;
    path.moveTo(s * 0.2, top);
    path.lineTo(s * 0.5, tip);
    path.lineTo(s * 0.8, top);
    painter.drawPath(path);
    return image;
}

QString resourceName(const char* path)
{
    // Drops the leading ":/" that Sink::add refuses: ":/Icon/GameCollapse.png" becomes
    // "Icon/GameCollapse.png".
    return QString::fromLatin1(path).mid(2);
}

void drawConsole(Artwork::Sink& sink)
{
    for (const FactoryTexts& texts : kTexts) {
        const QString suffix = QString::fromLatin1(texts.suffix);
        sink.add(QStringLiteral("Image/FactoryNotice%1.png").arg(suffix), notice(texts));
        // The label with more characters sets the font size of both buttons.
        const QString& longer = texts.online.size() > texts.manual.size() ? texts.online : texts.manual;
        sink.add(QStringLiteral("Image/FactoryUpdateOnline%1.png").arg(suffix), button(texts.online, longer, true));
        sink.add(QStringLiteral("Image/FactoryUpdateManual%1.png").arg(suffix), button(texts.manual, longer, false));
    }
    // The chevrons have no text, so they are drawn once rather than per language.
    sink.add(resourceName(kCollapse), chevron(true));
    sink.add(resourceName(kExpand), chevron(false));
}

// The value only serves to run addFamily during static initialisation.
const bool kRegistered = Artwork::addFamily({QStringLiteral("Console"), &drawConsole});

} // namespace
