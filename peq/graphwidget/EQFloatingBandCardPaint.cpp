// The floating band card's picture: body, title, the three buttons, the knob
// columns and the type bar, rendered into a pixmap that is kept until
// something it shows changes.
#include "peq/graphwidget/EQFloatingBandCardController.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "resources/artwork/DialArtTable.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Logarithm of 1100, the ratio of the frequency knob's span. Dividing log(freq / 20) by it maps 20
// Hz to 0 and 20 × 1100 = 22000 Hz to 1.
constexpr double kLn1100 = 7.003065458786462;

// Pixel size of a font given in points at 96 dpi, at least 1.
int pixelSizeOf(double points)
{
    // Converts with the 96/72 ratio and rounds. For example, 8 points gives 10.67, which rounds to
    // 11 px. The floor of 1 keeps very small scales from producing a zero or negative pixel size.
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

QFont sizedFont(const QFont& base, int pixelSize, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// Lightens first and then overrides the alpha, so the alpha the colour started with is discarded.
QColor lightened(const QColor& color, int percent, int alpha)
{
    QColor result = color.lighter(percent);
    result.setAlpha(alpha);
    return result;
}

// Text drawn twice: a shadow offset below, then the text.
void shadowedText(QPainter* painter, const QRectF& rect, int flags, const QString& text, const QPointF& offset,
                  const QColor& shadow, const QColor& color)
{
    painter->setPen(shadow);
    painter->drawText(rect.translated(offset), flags, text);
    painter->setPen(color);
    painter->drawText(rect, flags, text);
}

// Loads each artwork path once and keeps it in a function-local hash for the life of the process.
// A path that fails to load is cached as a null pixmap, and callers check isNull and skip drawing.
const QPixmap& dialImage(const char* path)
{
    static QHash<QString, QPixmap> images;
    const QString key = QString::fromLatin1(path);
    auto found = images.find(key);
    if (found == images.end()) {
        found = images.insert(key, QPixmap(key));
    }
    return *found;
}

// Pen and fill colours for one card button. The pen changes only on hover; the fill has separate
// normal, hovered and held states.
struct ButtonLook
{
    QColor pen;
    QColor hoveredPen;
    QColor fill;
    QColor hoveredFill;
    QColor heldFill;
};

const ButtonLook kCloseLook{QColor(70, 92, 110, 190), QColor(70, 92, 110, 218), QColor(18, 27, 37, 188),
                            QColor(26, 37, 50, 210), QColor(14, 21, 29, 220)};
const ButtonLook kBypassLook{QColor(70, 92, 110, 184), QColor(70, 92, 110, 218), QColor(14, 20, 28, 178),
                             QColor(20, 30, 42, 206), QColor(13, 18, 25, 226)};
const ButtonLook kRemoveLook{QColor(70, 92, 110, 184), QColor(226, 74, 74, 236), QColor(18, 27, 37, 188),
                             QColor(196, 39, 39, 228), QColor(148, 26, 26, 238)};

} // namespace

// Lists every input that changes the card's picture. paintCard redraws the pixmap only when this
// string differs from the stored key. Anything newly drawn from other state must be added here, or
// the stale pixmap will keep showing.
QString EQFloatingBandCardController::cacheKey() const
{
    const EQCurveCalculator::Band& shown = *band();
    const QRectF card = cardRect();
    const double ratio = mGraph->devicePixelRatioF();
    const int hovered = mGraph->hoveredControl;
    // A button counts as held only while cardInteraction is 5; paintButtons uses the same test, so
    // the key and the drawing agree.
    const bool held = mGraph->cardInteraction == 5;
    const int pressed = mGraph->pressedControl;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15|%16|%17|%18|%19|%20|%21|%22|%23")
        .arg(mGraph->selectedBand)
        .arg(int(mGraph->channelMode))
        .arg(int(shown.type))
        .arg(shown.freq, 0, 'f', 3)
        .arg(shown.gain, 0, 'f', 3)
        .arg(shown.q, 0, 'f', 3)
        .arg(flag(shown.bypass))
        .arg(int(mGraph->editControl))
        .arg(mGraph->editText)
        .arg(mGraph->editCursor)
        .arg(flag(mGraph->editSelectAll))
        .arg(card.width())
        .arg(card.height())
        .arg(ratio * 100.0)
        .arg(1)
        .arg(mGraph->bandTypeName(shown.type))
        .arg(EQGraphWidget::bandColor(mGraph->selectedBand).rgba())
        .arg(flag(hovered == CloseButton))
        .arg(flag(hovered == BypassButton))
        .arg(flag(hovered == RemoveButton))
        .arg(flag(held && pressed == CloseButton))
        .arg(flag(held && pressed == BypassButton))
        .arg(flag(held && pressed == RemoveButton));
}

// Draws the card from its cached pixmap and rebuilds the pixmap first if the key, the pixel size
// or the device ratio has changed. Does nothing when no band is shown.
void EQFloatingBandCardController::paintCard(QPainter* painter)
{
    if (!hasBand()) {
        return;
    }
    const QRectF card = cardRect();
    const double ratio = mGraph->devicePixelRatioF();
    // The backing size is in device pixels, rounded up and at least 1. For example, a 202.5-wide
    // card at ratio 1.5 gives ceil(303.75) = 304.
    const QSize pixels(std::max(1, int(std::ceil(card.width() * ratio))),
                       std::max(1, int(std::ceil(card.height() * ratio))));
    const QString key = cacheKey();
    QPixmap& cache = mGraph->cardPixmapCache;
    // Compares the ratios with a small relative tolerance instead of exact equality.
    const bool sameRatio = std::abs(cache.devicePixelRatio() - ratio) <= 1e-12 * std::max(1.0, std::abs(ratio));
    if (cache.isNull() || cache.size() != pixels || !sameRatio || mGraph->cardPixmapKey != key) {
        cache = QPixmap(pixels);
        cache.setDevicePixelRatio(ratio);
        cache.fill(Qt::transparent);
        QPainter cachePainter(&cache);
        cachePainter.setRenderHint(QPainter::Antialiasing);
        cachePainter.setRenderHint(QPainter::TextAntialiasing);
        cachePainter.setFont(painter->font());
        // The contents are laid out in widget coordinates. Shifting by the card's top-left makes
        // them land at the pixmap's origin.
        cachePainter.translate(-card.topLeft());
        paintCardContents(&cachePainter);
        // The key is stored only after a successful redraw, so the next call with identical state
        // reuses the pixmap.
        mGraph->cardPixmapKey = key;
    }
    painter->drawPixmap(card.topLeft(), cache);
}

void EQFloatingBandCardController::paintCardContents(QPainter* painter)
{
    const EQCurveCalculator::Band& shown = *band();
    const QRectF card = cardRect();
    // Every size below is given for a card 202 units wide and multiplied by s. For example, a
    // 303-wide card gives s = 1.5 and a 21-unit corner radius.
    const double s = card.width() / 202.0;
    const QColor colour = EQGraphWidget::bandColor(mGraph->selectedBand);

    // Body and outline.
    QLinearGradient body(card.topLeft(), card.bottomLeft());
    body.setColorAt(0, QColor(16, 24, 33, 202));
    body.setColorAt(1, QColor(7, 11, 17, 194));
    painter->setPen(Qt::NoPen);
    painter->setBrush(body);
    painter->drawRoundedRect(card, 14 * s, 14 * s);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0, 0, 0, 60), s));
    // A dark outline inset by one scaled unit, with the radius reduced to match so it follows the
    // body's curve.
    painter->drawRoundedRect(card.adjusted(s, s, -s, -s), 13 * s, 13 * s);

    // Title.
    const QFont base = painter->font();
    painter->setFont(sizedFont(base, pixelSizeOf(8 * s), QFont::Bold));
    const QString title =
        (mGraph->chinese ? QStringLiteral("频段 %1") : QStringLiteral("BAND %1")).arg(mGraph->selectedBand + 1);
    shadowedText(painter, QRectF(card.x() + 16 * s, card.y() + 14 * s, 96 * s, 22 * s),
                 Qt::AlignLeft | Qt::AlignVCenter, title, QPointF(0.8 * s, 1.1 * s), QColor(0, 0, 0, 172),
                 lightened(colour, 116, 246));

    // Buttons are painted after the title and before the knobs. paintKnob and paintButtons get
    // their scale from scale(), not from this local s.
    paintButtons(painter);

    // Knob columns.
    painter->setFont(base);
    const auto caption = [this](const char* english, const char* chinese) {
        return mGraph->chinese ? QString::fromUtf8(chinese) : QString::fromLatin1(english);
    };
    // The frequency maps logarithmically to 0..1; paintKnob clamps the resulting angle.
    paintKnob(painter, FrequencyKnob, caption("Frequency", "频率"), std::log(shown.freq / 20.0) / kLn1100);
    if (isControlAvailable(GainKnob)) {
        // Gain maps -12 dB to 0 and +12 dB to 1, so 0 dB sits at mid-sweep. This knob is skipped
        // when the control is unavailable for the band.
        paintKnob(painter, GainKnob, caption("Gain", "增益"), (shown.gain + 12.0) / 24.0);
    }
    // Q maps 0.1 to 0 and 15 to 1. For example, Q 7.55 gives 0.5.
    paintKnob(painter, QKnob, caption("Q", "Q值"), (shown.q - 0.1) / 14.9);

    // Separator and type bar.
    const QRectF bar = controlRect(TypeSelector);
    painter->setPen(QPen(QColor(58, 77, 92, 96), s));
    painter->drawLine(QPointF(card.x() + 6 * s, bar.y() - 4 * s), QPointF(card.right() - 6 * s, bar.y() - 4 * s));
    const double h = bar.height();
    painter->setPen(QPen(QColor(76, 76, 76, 170), 1));
    painter->setBrush(QColor(21, 21, 21, 232));
    painter->drawRoundedRect(bar, 0.147 * h, 0.147 * h);
    // The drop-down arrow's centre sits near the bar's right end. The arrow's points are fractions
    // of the bar height, so it scales with the bar.
    const QPointF centre(bar.right() - 0.368 * h, bar.center().y() + 0.029 * h);
    const QPointF arrow[] = {centre + QPointF(-0.118 * h, -0.059 * h), centre + QPointF(0.118 * h, -0.059 * h),
                             centre + QPointF(0, 0.088 * h)};
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(205, 205, 205, 220));
    painter->drawPolygon(arrow, 3);
    painter->setBrush(Qt::NoBrush);
    paintTypeIconAndLabel(painter, bar, shown.type, mGraph->bandTypeName(shown.type));
}

void EQFloatingBandCardController::paintButtons(QPainter* painter)
{
    const EQCurveCalculator::Band& shown = *band();
    const double s = scale();
    const QColor colour = EQGraphWidget::bandColor(mGraph->selectedBand);
    // Pairs each button with its look; the loop below draws its frame and then the glyph that
    // matches the control.
    const struct
    {
        CardControl control;
        const ButtonLook& look;
    } buttons[] = {{CloseButton, kCloseLook}, {BypassButton, kBypassLook}, {RemoveButton, kRemoveLook}};
    for (const auto& button : buttons) {
        const QRectF rect = controlRect(button.control);
        const bool hovered = mGraph->hoveredControl == button.control;
        const bool held = mGraph->cardInteraction == 5 && mGraph->pressedControl == button.control;
        painter->setPen(QPen(hovered ? button.look.hoveredPen : button.look.pen, s));
        // Held takes priority over hovered for the fill.
        painter->setBrush(held ? button.look.heldFill : hovered ? button.look.hoveredFill : button.look.fill);
        painter->drawRoundedRect(rect, 6 * s, 6 * s);
        painter->setBrush(Qt::NoBrush);
        const QPointF c = rect.center();
        if (button.control == CloseButton) {
            painter->setPen(QPen(QColor(182, 202, 218, 216), 1.35 * s, Qt::SolidLine, Qt::RoundCap));
            // The close button shows a single horizontal stroke.
            painter->drawLine(QPointF(c.x() - 5.5 * s, c.y() + 0.5 * s), QPointF(c.x() + 5.5 * s, c.y() + 0.5 * s));
        } else if (button.control == RemoveButton) {
            // The remove button's cross is inset 6.2 scaled units from each side of the button.
            const QRectF cross = rect.adjusted(6.2 * s, 6.2 * s, -6.2 * s, -6.2 * s);
            painter->setPen(QPen(QColor(245, 248, 250, 242), 1.7 * s));
            painter->drawLine(cross.topLeft(), cross.bottomRight());
            painter->drawLine(cross.topRight(), cross.bottomLeft());
        } else {
            // The power symbol: a halo, a rim shadow, then ring and stem over
            // their shadow, in the band's colour while the band is active.
            const bool active = !shown.bypass;
            const QColor glyph = active ? lightened(colour, 132, 255) : QColor(214, 220, 224, 208);
            QRadialGradient halo(c - QPointF(0.8 * s, 1.4 * s), 10.56 * s);
            halo.setColorAt(0, active ? QColor(31, 31, 22, 96) : QColor(210, 216, 220, 72));
            halo.setColorAt(0.62, active ? QColor(8, 11, 12, 132) : QColor(110, 118, 124, 96));
            halo.setColorAt(1, QColor(0, 1, 2, 0));
            painter->setPen(Qt::NoPen);
            painter->setBrush(halo);
            painter->drawEllipse(c, 10.6 * s, 10.6 * s);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(QColor(0, 0, 0, 96), 1.2 * s));
            // Qt arc angles are in 1/16 degree and run counter-clockwise from three o'clock. The
            // span 205°–335° puts this shadow along the lower rim.
            painter->drawArc(QRectF(c.x() - 9.4 * s, c.y() - 9.0 * s, 18.8 * s, 18.0 * s), 205 * 16, 130 * 16);
            const double r = 6.336 * s;
            const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
            const auto symbol = [&](const QPointF& ringShift, double stemShift, const QColor& color, double width) {
                painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
                // The arc from 130° through 280° leaves an 80° gap centred on twelve o'clock,
                // which the stem passes through.
                painter->drawArc(ring.translated(ringShift), 130 * 16, 280 * 16);
                painter->drawLine(QPointF(c.x() + stemShift, c.y() - r - s),
                                  QPointF(c.x() + stemShift, c.y() - 0.12 * r));
            };
            // The first pass is offset, wider and black, so it reads as a shadow under the glyph
            // drawn next.
            symbol(QPointF(0.7 * s, 0.9 * s), 0.7 * s, QColor(0, 0, 0, 154), 4 * s);
            symbol(QPointF(), 0, glyph, active ? 2.95 * s : 2.65 * s);
        }
    }
}

// Draws one knob column: the caption, the value text or its inline editor, the dial face, a ring
// coloured up to the value, and the pointer. The value is expected in 0..1, and anything outside
// that range is clamped to the ends of the sweep.
void EQFloatingBandCardController::paintKnob(QPainter* painter, CardControl control, const QString& caption,
                                             double value)
{
    const QRectF column = knobColumn(control);
    const double s = scale();
    const QColor colour = EQGraphWidget::bandColor(mGraph->selectedBand);
    const QFont base = painter->font();

    // Caption.
    painter->setFont(sizedFont(base, pixelSizeOf(7 * s), QFont::Bold));
    shadowedText(painter, QRectF(column.x(), column.y() + 54 * s, 62 * s, 12 * s), Qt::AlignCenter, caption,
                 QPointF(0, s), QColor(8, 11, 15, 210), QColor(128, 145, 158, 222));

    // Value, or the inline editor over it.
    const QFont valueFont = sizedFont(base, pixelSizeOf(8.2 * s), QFont::Bold);
    painter->setFont(valueFont);
    const QRectF valueRect = valueTextRect(control);
    const bool editing = mGraph->editControl == control;
    if (editing) {
        painter->setPen(QPen(QColor(148, 206, 230, 230), s));
        painter->setBrush(QColor(13, 25, 36, 214));
        painter->drawRoundedRect(valueRect.adjusted(-3 * s, 0, 3 * s, 0), 4 * s, 4 * s);
        painter->setBrush(Qt::NoBrush);
    }
    // While editing, the editor text is shown in place of the formatted value.
    const QString text = editing ? mGraph->editText : displayTextForControl(control, *band());
    const QColor textColour = lightened(colour, 138, 246);
    shadowedText(painter, valueRect, Qt::AlignCenter, text, QPointF(0, 1.2 * s), QColor(4, 6, 9, 220), textColour);
    if (editing) {
        if (mGraph->editSelectAll) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(72, 128, 170, 86));
            painter->drawRoundedRect(valueRect.adjusted(-2 * s, s, 2 * s, -s), 3 * s, 3 * s);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(textColour);
            // The selection tint is drawn over the text, so the text is drawn again on top to keep
            // it fully opaque.
            painter->drawText(valueRect, Qt::AlignCenter, text);
        }
        const QFontMetricsF metrics(valueFont);
        // The cursor index is clamped to the text length, so a stale editCursor still gives a
        // valid prefix.
        const int cursor = std::clamp(mGraph->editCursor, 0, int(text.size()));
        // The text is centred, so the cursor x is the left edge of the centred text plus the width
        // of the text before the cursor. The result is clamped to the value box.
        const double x = std::clamp(valueRect.center().x() - metrics.horizontalAdvance(text) / 2.0 +
                                        metrics.horizontalAdvance(text.left(cursor)) + s,
                                    valueRect.left(), valueRect.right());
        painter->setPen(QPen(QColor(224, 244, 255, 230), s));
        painter->drawLine(QPointF(x, valueRect.top() + 3 * s), QPointF(x, valueRect.bottom() - 3 * s));
    }
    painter->setFont(base);

    // Face, value ring and pointer.
    const QPointF centre(column.x() + 31 * s, column.y() + 30 * s);
    // The dial is 64% of a 61-unit column, about 39 units.
    const double diameter = 0.64 * 61 * s;
    const double angle = std::clamp(value * 270.0, 0.0, 270.0);
    const QRectF square(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    const double ratio = painter->device()->devicePixelRatioF();
    // The artwork is scaled to device pixels and drawn with its full source rect, so it stays
    // sharp on high-density screens.
    const int side = std::max(1, int(std::lround(diameter * ratio)));
    const QColor knob = lightened(colour, 122, 255);
    const QPixmap& face = dialImage(DialArtTable::kFace);
    if (!face.isNull()) {
        painter->drawPixmap(square, face.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                            QRectF(0, 0, side, side));
    }
    const QPixmap& ringImage = dialImage(DialArtTable::kRing);
    if (!ringImage.isNull()) {
        QImage ring = ringImage.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .toImage()
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter mask(&ring);
        mask.setRenderHint(QPainter::Antialiasing);
        QPainterPath pie;
        pie.moveTo(side / 2.0, side / 2.0);
        // The pie covers the part of the ring swept so far. It starts at 225° (lower left) and
        // runs clockwise by the knob angle. Its square is three sides wide and centred on the
        // image, so the pie reaches past the corners.
        pie.arcTo(QRectF(-side, -side, 3.0 * side, 3.0 * side), 225.0, -angle);
        pie.closeSubpath();
        QImage keep(ring.size(), QImage::Format_ARGB32_Premultiplied);
        keep.fill(Qt::transparent);
        {
            QPainter shape(&keep);
            shape.setRenderHint(QPainter::Antialiasing);
            shape.fillPath(pie, Qt::black);
        }
        // DestinationIn keeps ring pixels only where the pie is opaque. SourceIn then repaints
        // those pixels in the band colour while keeping their alpha.
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mask.drawImage(0, 0, keep);
        mask.setCompositionMode(QPainter::CompositionMode_SourceIn);
        mask.fillRect(ring.rect(), knob);
        mask.end();
        painter->drawImage(square, ring, QRectF(0, 0, side, side));
    }
    const double radius = diameter / 2.0;
    const double length = radius - 0.16 * diameter;
    painter->save();
    painter->translate(centre);
    // The pointer is drawn pointing up, and rotating by angle − 135 aligns it with the ring. Angle
    // 0 points lower left, 135 points straight up, and 270 points lower right.
    painter->rotate(angle - 135.0);
    const QColor tick = knob.lighter(112);
    painter->setPen(QPen(tick, 0.032 * diameter));
    painter->setBrush(tick);
    painter->drawRoundedRect(QRectF(-0.015 * length, -0.62 * radius, 0.03 * length, 0.23 * length), 0.0075 * length,
                             0.0075 * length);
    painter->restore();
}

void EQFloatingBandCardController::paintTypeIconAndLabel(QPainter* painter, const QRectF& rect, int type,
                                                         const QString& label)
{
    const double h = rect.height();
    // The icon box is 1.5h by 0.66h, centred vertically and 0.29h in from the left.
    const QRectF icon(rect.x() + 0.29 * h, rect.y() + (rect.height() - 0.66 * h) / 2.0, 1.5 * h, 0.66 * h);
    if (QSvgRenderer* renderer = EQGraphWidget::bandTypeRenderer(EQCurveCalculator::BandType(type))) {
        const QRectF box = renderer->viewBoxF();
        QRectF target = icon;
        // The SVG is fitted inside the icon box with its aspect ratio kept. An empty view box
        // leaves the target as the whole box.
        if (box.width() > 0 && box.height() > 0) {
            const double fit = std::min(icon.width() / box.width(), icon.height() / box.height());
            target.setSize(box.size() * fit);
            target.moveCenter(icon.center());
        }
        renderer->render(painter, target);
    }
    const QFont base = painter->font();
    const double size = 0.26 * h;
    // The text size is 0.26h, treated as points. At or below 7.5 it falls back to 10 px; for
    // example, h = 20 gives 5.2 and so 10 px.
    QFont font = sizedFont(base, size > 7.5 ? pixelSizeOf(size) : 10, QFont::Normal);
    painter->setFont(font);
    const double advance = QFontMetricsF(font).horizontalAdvance(label);
    // The space left after the margins and the icon is the width minus 2.52h, never below zero.
    // The text rect is the smaller of that space and the label's advance, plus 0.06h.
    const double free = std::max(rect.width() - 0.45 * h - 0.29 * h - 1.5 * h - 0.28 * h, 0.0);
    const QRectF text(icon.right() + 0.28 * h, rect.y(), 0.06 * h + std::min(free, advance), rect.height());
    painter->setPen(QColor(226, 236, 240, 255));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    painter->setFont(base);
}
