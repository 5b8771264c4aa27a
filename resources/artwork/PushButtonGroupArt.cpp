// The pictures of the image button groups (":/Image/PushButtonGroup/PBG<n>_<k>.png"):
// for a group shown by one picture per state, every state of the group at
// twice its designer size, each key drawn where the group's form puts its
// button; for the groups whose buttons carry pictures of their own, one
// picture per button and state. Off keys are grey on grey; lit keys get a
// coloured outline, a darker fill of that colour and a white caption, and in
// some sets a glow around them.

#include "Artwork.h"
#include "PushButtonGroupTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace PushButtonGroupTable;

const QColor kCaptionOff(161, 161, 161);
const QColor kCaptionLit(255, 255, 255);
const QColor kCaptionDisabled(84, 84, 84);
const QColor kSelectedMark(0, 211, 127);

// The largest pixel size, up to a share of the box height, at which the text
// fits the box's width.
QFont captionFont(const QString& text, const QSizeF& box, qreal heightShare)
{
    QFont font(Artwork::fontFamily());
    font.setWeight(QFont::Bold);
    int size = qMax(6, int(box.height() * heightShare));
    font.setPixelSize(size);
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font.setPixelSize(--size);
    }
    return font;
}

// The phase-invert symbol: a circle crossed by a slash.
void drawPhaseSymbol(QPainter& painter, const QRectF& key, const QColor& colour)
{
    const qreal radius = key.height() * 0.24;
    const QPointF centre = key.center();
    painter.setPen(QPen(colour, qMax(2.0, key.height() * 0.07), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    const QPointF reach(radius * 1.3, radius * 1.3);
    painter.drawLine(centre + QPointF(reach.x(), -reach.y()), centre + QPointF(-reach.x(), reach.y()));
}

// A low-cut curve: rising from the bottom left, flat to the right.
void drawLowCutSymbol(QPainter& painter, const QRectF& key, const QColor& colour)
{
    const qreal h = key.height() * 0.44;
    const qreal w = h * 2.2;
    const QRectF box(key.center().x() - w / 2, key.center().y() - h / 2, w, h);
    QPainterPath curve(QPointF(box.left(), box.bottom()));
    curve.cubicTo(QPointF(box.left() + w * 0.22, box.top()), QPointF(box.left() + w * 0.3, box.top()),
                  QPointF(box.left() + w * 0.45, box.top()));
    curve.lineTo(box.right(), box.top());
    painter.setPen(QPen(colour, qMax(2.0, key.height() * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

void drawCaption(QPainter& painter, const QRectF& key, const Key& what, const QColor& colour)
{
    switch (what.symbol) {
    case Symbol::Phase:
        drawPhaseSymbol(painter, key, colour);
        return;
    case Symbol::LowCut:
        drawLowCutSymbol(painter, key, colour);
        return;
    case Symbol::Caption:
        break;
    }
    const QRectF room = key.adjusted(key.height() * 0.25, 0, -key.height() * 0.25, 0);
    painter.setFont(captionFont(what.caption, room.size(), 0.46));
    painter.setPen(colour);
    painter.drawText(room, Qt::AlignCenter, what.caption);
}

// A soft halo of the lit colour around a key, fading outwards.
void drawGlow(QPainter& painter, const QRectF& body, qreal radius, const QColor& lit)
{
    constexpr int kRings = 7;
    painter.setBrush(Qt::NoBrush);
    for (int ring = kRings; ring >= 1; --ring) {
        QColor halo = lit;
        halo.setAlphaF(0.36 * (1.0 - qreal(ring - 1) / kRings) * (1.0 - qreal(ring - 1) / kRings));
        painter.setPen(QPen(halo, 2.0));
        painter.drawRoundedRect(body.adjusted(-ring, -ring, ring, ring), radius + ring, radius + ring);
    }
}

void drawKey(QPainter& painter, const QRectF& rect, const Key& key, Look look, bool glow)
{
    // A held key sinks a little into its place.
    const qreal sink = look == Look::Pressed ? 4 : 2;
    const QRectF body = rect.adjusted(sink, sink, -sink, -sink);
    const qreal radius = qMin(body.height() * 0.2, 10.0);
    const QColor lit = QColor::fromRgb(key.lit);
    if (look == Look::Lit && glow) {
        drawGlow(painter, body, radius, lit);
    }
    QColor fill(52, 52, 52);
    QColor edge(72, 72, 72);
    QColor caption = kCaptionOff;
    qreal edgeWidth = 1.5;
    if (look == Look::Lit || look == Look::Pressed) {
        const qreal share = look == Look::Lit ? 0.38 : 0.24;
        fill = QColor::fromRgbF(lit.redF() * share, lit.greenF() * share, lit.blueF() * share);
        edge = lit;
        caption = kCaptionLit;
        edgeWidth = 3.0;
    } else if (look == Look::Disabled) {
        fill = QColor(30, 30, 30);
        edge = QColor(42, 42, 42);
        caption = kCaptionDisabled;
    }
    painter.setPen(QPen(edge, edgeWidth));
    painter.setBrush(fill);
    const qreal inset = edgeWidth / 2;
    painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), radius, radius);
    drawCaption(painter, body, key, caption);
}

// A microphone row of the selector: a bar at its left (green when selected)
// and a left-aligned caption, white when selected.
void drawSelectorRow(QPainter& painter, const QRectF& row, const Key& key, bool selected)
{
    const QRectF bar(row.left() + 8, row.top() + row.height() * 0.15, 8, row.height() * 0.7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected ? kSelectedMark : QColor(40, 40, 40));
    painter.drawRoundedRect(bar, 4, 4);
    const QRectF room(bar.right() + 10, row.top(), row.right() - bar.right() - 14, row.height());
    painter.setFont(captionFont(key.caption, room.size(), 0.6));
    painter.setPen(selected ? kCaptionLit : kCaptionOff);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, key.caption);
}

// A transparent picture of the given size, painted by draw with antialiasing.
template <typename Draw> QImage picture(const QSize& size, Draw draw)
{
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    painter.end();
    return image;
}

QImage drawFrameState(const FrameGroup& group, int k)
{
    return picture(group.form.designer * 2, [&group, k](QPainter& painter) {
        const QList<QRectF> rects = keyRects(group);
        const int mask = group.images.indexOf(k);
        for (int i = 0; i < group.keys.size(); ++i) {
            const QRectF rect(rects[i].topLeft() * 2, rects[i].size() * 2);
            if (group.exclusive) {
                drawSelectorRow(painter, rect, group.keys[i], k == i + 1);
            } else {
                drawKey(painter, rect, group.keys[i], (mask & (1 << i)) != 0 ? Look::Lit : Look::Off, group.glow);
            }
        }
    });
}

// A selector key of its own picture: lit with a green mark at its left edge
// when selected, dark otherwise.
QImage drawSelectorKey(const KeyImages& key, bool selected)
{
    return picture(key.size, [&key, selected](QPainter& painter) {
        const QRectF body = QRectF(QPointF(0, 0), QSizeF(key.size)).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(selected ? QColor(92, 92, 92) : QColor(58, 58, 58), 1.5));
        painter.setBrush(selected ? QColor(66, 66, 66) : QColor(38, 38, 38));
        painter.drawRoundedRect(body, 6, 6);
        if (selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kSelectedMark);
            painter.drawRoundedRect(QRectF(body.left() + 4, body.top() + 4, 5, body.height() - 8), 2.5, 2.5);
        }
        const QRectF room = body.adjusted(16, 0, -16, 0);
        painter.setFont(captionFont(key.key.caption, room.size(), 0.58));
        painter.setPen(selected ? kCaptionLit : kCaptionOff);
        painter.drawText(room, Qt::AlignCenter, key.key.caption);
    });
}

QImage drawOwnKey(const KeyImages& key, Look look)
{
    return picture(key.size, [&key, look](QPainter& painter) {
        drawKey(painter, QRectF(QPointF(0, 0), QSizeF(key.size)), key.key, look, false);
    });
}

// One state of a selector picture: every key dark except the lit one.
QImage drawSelectorState(const SelectorPicture& selector, int lit)
{
    return picture(selector.size, [&selector, lit](QPainter& painter) {
        for (int i = 0; i < selector.keys.size(); ++i) {
            drawKey(painter, selectorKeyRect(selector, i), selector.keys[i].key, i == lit ? Look::Lit : Look::Off,
                    false);
        }
    });
}

void drawPushButtonGroups(Artwork::Sink& sink)
{
    for (const FrameGroup* group : frameGroups()) {
        for (int k : group->images) {
            sink.add(pictureName(group->set, k), drawFrameState(*group, k));
        }
    }
    for (const KeyGroup* group : keyGroups()) {
        for (const KeyImages& key : group->keys) {
            if (group->selector) {
                sink.add(pictureName(group->set, key.off), drawSelectorKey(key, false));
                sink.add(pictureName(group->set, key.on), drawSelectorKey(key, true));
                continue;
            }
            sink.add(pictureName(group->set, key.off), drawOwnKey(key, Look::Off));
            sink.add(pictureName(group->set, key.on), drawOwnKey(key, Look::Lit));
            if (key.disabled >= 0) {
                sink.add(pictureName(group->set, key.disabled), drawOwnKey(key, Look::Disabled));
            }
        }
    }
    for (const LooseKey& loose : looseKeys()) {
        sink.add(pictureName(loose.set, loose.k), drawOwnKey({loose.key, loose.size, -1, -1, -1}, loose.look));
    }
    for (const NamedKey& named : namedKeys()) {
        sink.add(named.name, drawOwnKey({named.key, kPanelKey, -1, -1, -1}, named.look));
    }
    for (const QList<const SelectorPicture*>* selectors : {&selectorPictures(), &j57PanelSelectors()}) {
        for (const SelectorPicture* selector : *selectors) {
            for (const auto& [k, lit] : selector->states) {
                sink.add(pictureName(selector->set, k), drawSelectorState(*selector, lit));
            }
        }
    }
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("PushButtonGroups"), &drawPushButtonGroups});

} // namespace
