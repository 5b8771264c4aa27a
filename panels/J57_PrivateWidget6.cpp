/*
 * Paints the unit's picture and, on each timer tick, a red run of indicator dots over it. The dot
 * rectangles are read once from the layout at construction and rescaled to the widget on each
 * resize, and each is drawn centred on its stored point. A tick picks the run's bounds and asks
 * for a paint. The paint renders the picture again only when the size or pixel ratio has changed,
 * then draws the run and moves the start past it.
 */
#include "panels/J57_PrivateWidget6.h"

#include "resources/artwork/J57YW3ArtTable.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTimerEvent>

namespace {

constexpr int kTickMs = 50;

} // namespace

J57_PrivateWidget6::J57_PrivateWidget6(QWidget* parent)
    : QWidget(parent), mDesignSize(J57YW3ArtTable::kDeviceWidth, J57YW3ArtTable::kDeviceHeight),
      mLayoutJson(J57YW3ArtTable::kDotLayout), mRandom(QRandomGenerator::global()->generate())
{
    mDots = parseDotLayout();
    resize(mDesignSize.toSize());
    startTimer(kTickMs, Qt::CoarseTimer);
}

void J57_PrivateWidget6::seedRandom(quint32 seed)
{
    mRandom.seed(seed);
}

QList<QRectF> J57_PrivateWidget6::parseDotLayout() const
{
    return J57YW3ArtTable::dotLayout(mLayoutJson);
}

QList<QRectF> J57_PrivateWidget6::scaleDots(const QList<QRectF>& dots) const
{
    // Design coordinates map linearly: at twice the design width, every x and every width doubles.
    const double sx = width() / mDesignSize.width();
    const double sy = height() / mDesignSize.height();
    QList<QRectF> scaled;
    scaled.reserve(dots.size());
    for (const QRectF& dot : dots) {
        scaled.append(QRectF(dot.x() * sx, dot.y() * sy, dot.width() * sx, dot.height() * sy));
    }
    return scaled;
}

QRectF J57_PrivateWidget6::dotRect(int index) const
{
    if (index < 0 || index >= mScaledDots.size()) {
        return {};
    }
    const QRectF& dot = mScaledDots.at(index);
    // The stored point is the dot's centre, so a 10×10 dot at (50, 40) covers 45 to 55 across and
    // 35 to 45 down.
    return QRectF(dot.x() - dot.width() / 2, dot.y() - dot.height() / 2, dot.width(), dot.height());
}

void J57_PrivateWidget6::tick()
{
    const qint64 n = mScaledDots.size();
    // The start folds into the first (n - 1) / 2 lights, which needs three
    // at the least; before the first resize there are none to light.
    if (n < 3) {
        mIndex = 0;
        mEnd = 0;
        return;
    }
    // With 7 dots the start wraps modulo 3, so a run that ended at 5 starts again at 2.
    mIndex = int(qint64(mIndex) % ((n - 1) / 2));
    // When the drawn end is at or below the start, the next paint lights nothing.
    mEnd = int(mRandom.generate() % quint32(n));
    update();
}

void J57_PrivateWidget6::timerEvent(QTimerEvent* event)
{
    QWidget::timerEvent(event);
    tick();
}

void J57_PrivateWidget6::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mScaledDots = scaleDots(mDots);
    update();
}

void J57_PrivateWidget6::renderPicture()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap canvas(size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(J57YW3ArtTable::kDevicePicture));
    if (renderer.isValid()) {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    } else {
        qWarning("J57_PrivateWidget6::renderPicture // %s is no valid picture", J57YW3ArtTable::kDevicePicture);
    }
    mPixmap = canvas;
}

void J57_PrivateWidget6::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The pixmap is kept across paints and rebuilt only when the size or the screen ratio changes.
    if (mPixmap.deviceIndependentSize().toSize() != size() || mPixmap.devicePixelRatio() != devicePixelRatioF()) {
        renderPicture();
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPointF(0, 0), mPixmap);
    painter.setBrush(Qt::red);
    // The run is used up by the paint: the next paint without a tick shows
    // the bare picture.
    while (mIndex < mEnd && mIndex < mScaledDots.size()) {
        painter.drawEllipse(dotRect(mIndex));
        ++mIndex;
    }
}
