#include "widgets/meters/VolumeMeterS2M1.h"

#include "app/GlobalFont.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

using namespace MeterKind;

namespace {

const Kind kKind{-60,
                 -60,
                 {{0}},
                 {{{{0, 255}}, 0, {0}}},
                 {10, 34, 10, 20},
                 {10, 2, 2, 1, 90, 2},
                 {},
                 {},
                 false,
                 {60, nullptr, 0.85, 0.7, Radius::Third, Radius::Quarter, {}, nullptr, 4}};

// The scale reads from the floor up, each label under its own level.
const std::pair<const char*, int> kMarks[] = {{"-60", -60}, {"-36", -36}, {"-24", -24},
                                              {"-12", -12}, {"-6", -6},   {"0", 0}};

const QColor kTrackColour(0x3c, 0x3c, 0x3c);
const QColor kLit(0xf6, 0x48, 0x47);
const QColor kScaleText(0xa1, 0xa1, 0xa1);
const int kLeastDigitHeight = 5;
// Below this size the glyphs' outlines claim more height than the rendered
// digits show (their strokes blur into two or three rows).
const int kLeastDigitPointSize = 5;

int nearest(double value)
{
    return int(std::lround(value));
}

} // namespace

VolumeMeterS2M1::VolumeMeterS2M1(QWidget* parent) : VolumeMeter(parent, kKind) {}

void VolumeMeterS2M1::setLevel(int level)
{
    refresh(levels().feed(0, level));
}

void VolumeMeterS2M1::reset()
{
    levels().reset({0});
    refresh(true);
}

void VolumeMeterS2M1::releaseLevel()
{
    levels().release({0});
    refresh(true);
}

void VolumeMeterS2M1::setHorizontalProportions(int marginBelow, int bar, int marginAbove, int scale)
{
    setProportions(Qt::Horizontal, {marginBelow, bar, marginAbove, scale});
}

void VolumeMeterS2M1::setVerticalProportions(int margin, int start, int lamp, int gap, int length, int spare)
{
    setProportions(Qt::Vertical, {margin, start, lamp, gap, length, spare});
}

void VolumeMeterS2M1::layOut()
{
    const QList<int>& across = proportions(Qt::Horizontal);
    const QList<int>& along = proportions(Qt::Vertical);
    const int w = width();
    const int h = height();
    const int below = share(across.value(0), h);
    const int thickness = share(across.value(1), h);
    const int strip = share(across.value(3), h);
    const int margin = share(along.value(0), h);
    const int left = h - (below + thickness + share(across.value(2), h) + strip + margin);
    const int start = share(along.value(1), w);
    const int length = share(along.value(4), w);
    const QRect bar(start, h - below - thickness - margin - left / 2, length, thickness);
    // The lamp's place counts from the widget's left edge, not from the bar's start.
    const QRect lamp(length + 3 * share(along.value(3), w), bar.top(), share(along.value(2), w), thickness);
    mRects[0] = {QRect(), lamp, bar};
    mScale = QRect(start, h - strip, w, strip);
}

void VolumeMeterS2M1::drawFace(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBackground);
    painter.drawRect(rect());
    const QRect& bar = mRects[0].bar;
    painter.setBrush(kTrackColour);
    painter.drawRoundedRect(bar, 0.25 * bar.height(), 0.25 * bar.height());
}

void VolumeMeterS2M1::drawLevels(QPainter& painter)
{
    const auto& [text, lamp, bar] = mRects[0];
    painter.setPen(Qt::NoPen);
    painter.setBrush(model().lampLit(0) ? kLit : kTrackColour);
    painter.drawRoundedRect(lamp, lamp.height() / 3.0, lamp.height() / 3.0);
    const int level = model().shown(0);
    if (level <= model().floor()) {
        return;
    }
    QLinearGradient gradient(bar.left(), bar.top(), bar.left() + bar.width() - 1, bar.top());
    gradient.setColorAt(0.0, QColor("#009641"));
    gradient.setColorAt(0.7, QColor("#0f9640"));
    gradient.setColorAt(0.85, QColor("#a77d43"));
    gradient.setColorAt(1.0, QColor("#f64847"));
    painter.setBrush(gradient);
    const float unit = float(bar.width()) / 60.0f;
    const int radius = bar.height() / 4;
    painter.drawRoundedRect(QRect(bar.left(), bar.top(), nearest((level + 60) * unit), bar.height()), radius, radius);
}

// The bar runs across: its lamp and the whole bar repaint.
VolumeMeter::Area VolumeMeterS2M1::changedArea(const Drawn&) const
{
    Area area;
    area.add(mRects[0].lamp | mRects[0].bar, false, false);
    return area;
}

void VolumeMeterS2M1::drawScale(QPainter& painter)
{
    const QRect& bar = mRects[0].bar;
    const float unit = float(bar.width()) / 60.0f;
    const int tick = nearest(bar.height() / 4.0);
    // The marks are digits, which fill only part of a text line: centred by
    // the line, they ran over the meter's bottom edge. They are fitted and
    // centred by their own height in the room under the ticks (the scale
    // strip, and on a low meter the margin above it too), with a blank row
    // under them.
    const QString widest = QStringLiteral("-60");
    const int roomTop = std::min(mScale.top(), bar.bottom() + 2 + tick);
    const int room = std::max(1, height() - 1 - roomTop);
    QFont font = mFont;
    const auto digitsAt = [&](int lineHeight) {
        font.setPointSize(
            std::max(1, GlobalFont::fitPointSize(std::as_const(mFont), widest, QRect(0, 0, width(), lineHeight))));
        return QFontMetrics(font).tightBoundingRect(widest).height();
    };
    const int first = std::max(1, digitsAt(room));
    int digits = digitsAt(room * QFontMetrics(font).height() / first);
    while (digits > room && font.pointSize() > 1) {
        font.setPointSize(font.pointSize() - 1);
        digits = QFontMetrics(font).tightBoundingRect(widest).height();
    }
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(kScaleText);
    painter.setBrush(Qt::NoBrush);
    const int baseline = nearest(roomTop + (room + digits) / 2.0);
    // Digits lower than this are specks: such a meter shows its ticks alone.
    const bool labelled = digits >= kLeastDigitHeight && font.pointSize() >= kLeastDigitPointSize;
    for (const auto& [text, level] : kMarks) {
        const int x = nearest(bar.left() + (level + 60) * unit);
        if (!mTicksHidden) {
            painter.drawLine(x, bar.bottom() + 1, x, bar.bottom() + 1 + tick);
        }
        if (!labelled) {
            continue;
        }
        const QString label = QString::fromLatin1(text);
        painter.drawText(QPoint(nearest(x - metrics.horizontalAdvance(label) / 2.0), baseline), label);
    }
}
