/*
 * Spins a still image as a busy indicator: in mode 0, start arms a timer whose ticks turn the
 * image and repaint the label, and show and hide events start and stop that timer so it runs only
 * while the widget is visible. Each tick draws the first listed image, scaled once and cached per
 * path, size and pixel ratio, and rotated about the label's centre on a transparent canvas.
 */
#include "widgets/indicators/GIFViewer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int kTurnMs = 20;
// At 10 degrees per 20 ms tick a full turn takes 36 ticks, 720 ms.
constexpr int kTurnDegrees = 10;

} // namespace

GIFViewer::GIFViewer(QWidget* parent, int mode, const QStringList& images)
    : QWidget(parent), mMode(mode), mImages(images)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("GIFViewer"));
    }
    resize(300, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(QCoreApplication::translate("GIFViewer", "Form"));
    mGridLayout = new QGridLayout(this);
    mGridLayout->setObjectName(QStringLiteral("gridLayout"));
    mGridLayout->setContentsMargins(0, 0, 0, 0);
    mGridLayout->setSpacing(0);
    mLabelMovie = new QLabel(this);
    mLabelMovie->setObjectName(QStringLiteral("labelMovie"));
    mLabelMovie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mLabelMovie->setLineWidth(0);
    mLabelMovie->setAlignment(Qt::AlignCenter);
    mGridLayout->addWidget(mLabelMovie, 0, 0, 1, 1);
    connect(&mTimer, &QTimer::timeout, this, &GIFViewer::in_mTimer_timeout);
}

GIFViewer::~GIFViewer() = default;

void GIFViewer::setImages(const QStringList& images)
{
    mImages = images;
}

void GIFViewer::start()
{
    if (mMode != 0) {
        return;
    }
    mRunning = true;
    mTimer.setInterval(kTurnMs);
    // While hidden only the running flag is set; showEvent starts the timer later.
    if (isVisible()) {
        mTimer.start();
    }
}

void GIFViewer::stop()
{
    if (mMode == 0) {
        mRunning = false;
        mTimer.stop();
    }
}

void GIFViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mRunning) {
        mTimer.start();
    }
}

void GIFViewer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Stops without clearing mRunning, so showing the widget again resumes from the kept angle.
    mTimer.stop();
}

void GIFViewer::resizeEvent(QResizeEvent* event)
{
    // Pins the label to the widget's new size, which each tick reads to size its canvas.
    mLabelMovie->setFixedSize(event->size());
}

const QPixmap& GIFViewer::scaledImage(const QSize& target, qreal ratio)
{
    // An empty list gives an empty path, which loads a null pixmap without a warning.
    const QString path = mImages.value(0);
    // A failed load is cached too, so a missing file warns once per change of path, size or ratio,
    // not on every tick.
    if (path != mScaledPath || target != mScaledTarget || ratio != mScaledRatio) {
        mScaledPath = path;
        mScaledTarget = target;
        mScaledRatio = ratio;
        const QPixmap image(path);
        if (image.isNull()) {
            if (!path.isEmpty()) {
                qWarning().noquote() << QStringLiteral("GIFViewer::scaledImage // cannot load %1").arg(path);
            }
            mScaled = QPixmap();
        } else {
            // Scaled in device pixels keeping the aspect ratio: a 400 x 200 image in a 100 x 100
            // target becomes 100 x 50.
            mScaled = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            mScaled.setDevicePixelRatio(ratio);
        }
    }
    return mScaled;
}

void GIFViewer::in_mTimer_timeout()
{
    if (mMode != 0) {
        return;
    }
    mAngle = (mAngle + kTurnDegrees) % 360;
    const qreal ratio = mLabelMovie->devicePixelRatioF();
    const double w = mLabelMovie->width();
    const double h = mLabelMovie->height();
    // Canvas in device pixels: a 150 x 100 label at ratio 2 gives 300 x 200.
    const QSize target = (QSizeF(w, h) * ratio).toSize();
    QPixmap canvas(target);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(ratio);
    // An empty list or an image that cannot be loaded shows an empty picture.
    const QPixmap& image = scaledImage(target, ratio);
    if (!image.isNull() && !canvas.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        // Rotates about the label's centre in logical coordinates, which the canvas ratio maps to
        // device pixels.
        painter.translate(w / 2, h / 2);
        painter.rotate(mAngle);
        painter.translate(-w / 2, -h / 2);
        // Logical size of the scaled image; a 75-wide image in a 150-wide label starts at x 37.
        const QSizeF size = image.deviceIndependentSize();
        painter.drawPixmap(
            QRect(int((w - size.width()) / 2), int((h - size.height()) / 2), int(size.width()), int(size.height())),
            image);
    }
    mLabelMovie->setPixmap(canvas);
}
