/*
 * Draws a caption tab, slanted outline, inner panel and bottom notch into a cached picture and
 * paints it inside the margins. Setters store values, mark the cache dirty and schedule one
 * gathered repaint. Setters that change the shape, and resizes, also recompute the colour lent to
 * a dial on the panel; an event filter refreshes that colour as the dial moves or resizes.
 * drawFrame fits the caption font first, since the tab's width and the text placement depend on
 * it.
 */
#include "widgets/indicators/FrameViewS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/TintPixmap.h"
#include "widgets/dials/LayeredDial.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr int kGatherMs = 25;
// Fills the inner panel and is also the colour handed to a dial lying wholly on it, so the two
// match.
const QColor kPanelColor(0x15, 0x17, 0x19);
// The text's distance from the tab's left edge, and the gaps beside the icon.
constexpr double kTextInset = 6;
constexpr double kIconGap = 3;
constexpr double kIconTextGap = 5;

} // namespace

FrameViewS1M1::FrameViewS1M1(QWidget* parent) : QWidget(parent), mCache(this, false, kGatherMs)
{
    // The gathering timer repaints through the slot, which tests call too.
    mCache.repaintTimer()->disconnect(this);
    // The disconnect above drops any connection from the timer to this view, so this is its only
    // one and each timeout repaints once.
    connect(mCache.repaintTimer(), &QTimer::timeout, this, &FrameViewS1M1::in_mTimerRepaint_timeout);
}

FrameViewS1M1& FrameViewS1M1::changed()
{
    mCache.markAllDirty();
    mCache.scheduleRepaint();
    return *this;
}

FrameViewS1M1& FrameViewS1M1::reshaped()
{
    // The dial's colour is recomputed at once, while the frame's own repaint waits for the
    // gathering timer.
    followPanel();
    return changed();
}

FrameViewS1M1& FrameViewS1M1::setCaption(const QString& text, const QString& iconPath)
{
    // No followPanel here: the part of the panel a dial can be matched on does not depend on the
    // caption.
    mCaptionText = text;
    mIconPath = iconPath;
    return changed();
}

FrameViewS1M1& FrameViewS1M1::setFont(const QFont& font)
{
    mFont = font;
    return changed();
}

FrameViewS1M1& FrameViewS1M1::setCaptionHeightRatio(int part, int whole)
{
    mCaptionHeightPart = part;
    mCaptionHeightWhole = whole;
    return reshaped();
}

FrameViewS1M1& FrameViewS1M1::setMargins(int left, int right, int top, int bottom)
{
    mMarginLeft = left;
    mMarginRight = right;
    mMarginTop = top;
    mMarginBottom = bottom;
    return reshaped();
}

FrameViewS1M1& FrameViewS1M1::setTextColor(const QColor& color)
{
    mTextColor = color;
    return changed();
}

FrameViewS1M1& FrameViewS1M1::setFrameColors(const QColor& outline, const QColor& panelOutline, const QColor& fill)
{
    mOutlineColor = outline;
    mPanelOutlineColor = panelOutline;
    mFillColor = fill;
    return changed();
}

void FrameViewS1M1::in_mTimerRepaint_timeout()
{
    update();
}

QRect FrameViewS1M1::frameArea() const
{
    return QRect(mMarginLeft, mMarginTop, width() - mMarginLeft - mMarginRight, height() - mMarginTop - mMarginBottom);
}

void FrameViewS1M1::resizeEvent(QResizeEvent*)
{
    // The next paint rebuilds the picture at the new size, and the dial is tested again against
    // the resized panel.
    mCache.markAllDirty();
    followPanel();
}

QColor FrameViewS1M1::plainColorUnder(const QRect& area) const
{
    // The outline's pen and its antialiasing reach a pixel into the panel.
    const QRectF reach = QRectF(area).adjusted(-1, -1, 1, 1).translated(-frameArea().topLeft());
    // Only the slant behind the caption, above the panel's lower top edge,
    // follows the caption's width: below it the caption's font (fitted only
    // when the frame is first drawn) plays no part.
    const double th = captionHeight();
    // Worked example: a 200-high frame with the default 10 / 100 ratio has th = 20, so an area
    // whose widened top lies above y 32.5 in frame coordinates gets no colour.
    if (reach.top() < 1.625 * th) {
        return {};
    }
    QPainterPath panel;
    // Built with a zero caption width, which is enough because below that line the panel's edges
    // do not depend on it; contains requires the whole widened rectangle to be inside.
    panel.addPolygon(shapeOf(QSizeF(frameArea().size()), th, 0, width() / 8.0).panel);
    panel.closeSubpath();
    return panel.contains(reach) ? kPanelColor : QColor();
}

void FrameViewS1M1::lendPanel(LayeredDial* dial)
{
    // The old dial stops being watched; the QPointer reads null if that dial was destroyed.
    if (mPanelDial) {
        mPanelDial->removeEventFilter(this);
    }
    mPanelDial = dial;
    if (dial) {
        dial->installEventFilter(this);
    }
    followPanel();
}

void FrameViewS1M1::followPanel()
{
    if (mPanelDial) {
        mPanelDial->setBackgroundColor(plainColorUnder(mPanelDial->geometry()));
    }
}

bool FrameViewS1M1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mPanelDial && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        followPanel();
    }
    return QWidget::eventFilter(watched, event);
}

double FrameViewS1M1::captionHeight() const
{
    // Both fields are doubles, so 10 / 100 of a 200-high frame gives 20; a whole of 0 gives 0.
    return mCaptionHeightWhole != 0 ? mCaptionHeightPart / mCaptionHeightWhole * frameArea().height() : 0;
}

QFont FrameViewS1M1::captionFont() const
{
    QFont font = mFont;
    const double th = captionHeight();
    int size = GlobalFont::fitPixelSizeToHeight(std::as_const(font), int(0.9 * th));
    if (!mCaptionText.isEmpty()) {
        // The tab's slanted end and the outline's shoulder behind it (half a
        // caption height further) stay inside the frame: a caption too long
        // for the frame's width is set smaller rather than cut at the edge.
        const double icon = mIconPath.isEmpty() ? 0 : kIconGap + iconSize();
        // 1.5 th covers the tab's slant (one th) and the outline's shoulder half a th beyond it.
        // For example, width 150, th 20 and an icon (16 plus 3) leave 150 - 6 - 30 - 19 = 95 px.
        const int room = int(frameArea().width() - kTextInset - 1.5 * th - icon);
        size = std::min(size, GlobalFont::fitPixelSizeToWidth(std::as_const(font), mCaptionText, room));
    }
    font.setPixelSize(std::max(1, size));
    return font;
}

double FrameViewS1M1::textWidth(const QFont& font) const
{
    const double text = QFontMetricsF(font).horizontalAdvance(mCaptionText);
    return mIconPath.isEmpty() ? text : text + kIconGap + iconSize();
}

FrameViewS1M1::Shape FrameViewS1M1::shapeOf(const QSizeF& area, double th, double tw, double n)
{
    const double a = area.width();
    const double h = area.height();
    const double cx = a / 2;
    const double r = kTextInset + tw + th;
    Shape shape;
    shape.captionHeight = th;
    // The tab's right end slants at 45 degrees over one caption height; tw 40 and th 20 put its
    // bottom corner at x 46 and its top at 66.
    shape.tab = QPolygonF{{0, 0}, {0, th}, {kTextInset + tw, th}, {r, 0}};
    // The top edge stops half a th past the tab and slants back at 45 degrees to y 1.375 th; the
    // closing edge to the first point runs below the tab.
    shape.outline = QPolygonF{{0, 1.375 * th},
                              {0, h - 0.4 * th},
                              {0.4 * th, h},
                              {cx - n - 0.25 * th, h},
                              {cx - n + 0.05 * th, h - 0.35 * th},
                              {cx + n - 0.05 * th, h - 0.35 * th},
                              {cx + n + 0.25 * th, h},
                              {a, h},
                              {a, 0},
                              {r + 0.5 * th, 0},
                              {r - 0.875 * th, 1.375 * th}};
    // The panel runs a quarter th inside the outline, with the same 45-degree shoulder, cut corner
    // and notch rise.
    shape.panel = QPolygonF{{0.25 * th, 1.625 * th},
                            {0.25 * th, h - 0.65 * th},
                            {0.65 * th, h - 0.25 * th},
                            {cx - n - 0.5 * th, h - 0.25 * th},
                            {cx - n - 0.2 * th, h - 0.6 * th},
                            {cx + n + 0.2 * th, h - 0.6 * th},
                            {cx + n + 0.5 * th, h - 0.25 * th},
                            {a - 0.25 * th, h - 0.25 * th},
                            {a - 0.25 * th, 0.25 * th},
                            {r + 0.625 * th, 0.25 * th},
                            {r - 0.75 * th, 1.625 * th}};
    // A trapezoid rising 0.2 th from the bottom edge, 0.1 th narrower on each side at its top.
    shape.notch =
        QPolygonF{{cx - n, h}, {cx + n, h}, {cx + n - 0.1 * th, h - 0.2 * th}, {cx - n + 0.1 * th, h - 0.2 * th}};
    return shape;
}

FrameViewS1M1::Shape FrameViewS1M1::shape() const
{
    // The notch is a quarter of the widget's width wide.
    return shapeOf(QSizeF(frameArea().size()), captionHeight(), textWidth(captionFont()), width() / 8.0);
}

void FrameViewS1M1::drawFrame(QPainter& painter, qreal ratio)
{
    // The fitted font replaces mFont, so shape(), textWidth and the drawn text all use the same
    // size.
    mFont = captionFont();
    const Shape s = shape();
    const double th = s.captionHeight;
    const double tw = textWidth(mFont);

    painter.setPen(QPen(mOutlineColor, 1));
    painter.setBrush(mFillColor);
    painter.drawPolygon(s.tab);

    double textLeft = kTextInset;
    // The icon needs a valid text colour for its tint and is skipped when it fails to load, but
    // the text still moves right by the icon's width and gap.
    if (!mIconPath.isEmpty() && mTextColor.isValid()) {
        const double side = iconSize();
        const int pixels = int(ratio * side);
        // Scaled in device pixels and drawn into a square of logical size side, so it stays sharp
        // at ratios above 1.
        QPixmap icon = QPixmap(mIconPath).scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        tintPixmap(icon, mTextColor.red(), mTextColor.green(), mTextColor.blue());
        if (!icon.isNull()) {
            painter.drawPixmap(QRectF(kTextInset, (th - side) / 2, side, side), icon, QRectF(icon.rect()));
        }
    }
    if (!mIconPath.isEmpty()) {
        textLeft += iconSize() + kIconTextGap;
    }
    painter.setPen(QPen(mTextColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(mFont);
    painter.drawText(QRectF(textLeft, 0, tw, th), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, mCaptionText);

    painter.setPen(QPen(mOutlineColor, 1));
    // The brush is still the fill colour from the tab, so the outline is filled with it before the
    // panel is drawn over it.
    painter.drawPolygon(s.outline);

    painter.setPen(QPen(mPanelOutlineColor, 1));
    painter.setBrush(kPanelColor);
    painter.drawPolygon(s.panel);

    painter.setPen(Qt::NoPen);
    painter.setBrush(mFillColor);
    painter.drawPolygon(s.notch);
}

const QPixmap& FrameViewS1M1::picture(qreal ratio)
{
    return mCache.frame(
        frameArea().size(), ratio, [this, ratio](QPainter& painter) { drawFrame(painter, ratio); }, [](QPainter&) {});
}

void FrameViewS1M1::paintEvent(QPaintEvent* event)
{
    const QRect area = frameArea();
    if (area.isEmpty()) {
        return;
    }
    const QPixmap& canvas = picture(devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area.topLeft(), canvas);
    painter.end();
    QWidget::paintEvent(event);
}
