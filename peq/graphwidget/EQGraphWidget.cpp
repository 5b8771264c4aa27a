#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/EQGraphOpenGLSurface.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QToolTip>

namespace {

bool forceCpuFromEnvironment()
{
    return qEnvironmentVariableIntValue("QRCC_EQ_FORCE_CPU") != 0;
}

} // namespace

EQGraphWidget::EQGraphWidget(QWidget* parent) : EQGraphWidget(parent, forceCpuFromEnvironment()) {}

EQGraphWidget::EQGraphWidget(QWidget* parent, bool forceCpu) : QWidget(parent), EQGraphGlHost(this, forceCpu)
{
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    clock.start();
    animationTimer = new QTimer(this);
    animationTimer->setTimerType(Qt::PreciseTimer);
    animationTimer->setInterval(16);
    connect(animationTimer, &QTimer::timeout, this, &EQGraphWidget::animationStep);
    EQCurveCalculator::buildFrequencyGrid(gridPointCount, gridPositions, gridFrequencies);
}

EQGraphWidget::~EQGraphWidget()
{
    // Type lists (the open one, and closed ones not yet deleted) go while the
    // graph they report to is whole, without calling back into it.
    for (QFrame* popup : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        popup->disconnect(this);
        delete popup;
    }
    // The surface goes before the members its frames read, and its context's
    // end no longer calls back into the graph that is being destroyed.
    releaseGlResources();
    deleteSurface();
}

qint64 EQGraphWidget::elapsedMs() const
{
    return clock.elapsed();
}

void EQGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (glSurface != nullptr) {
        glSurface->setGeometry(rect());
    }
    invalidateLayoutCaches();
    if (cardMoved) {
        cardPosition = EQFloatingBandCardController(this).cardPositionAfterResize(event->oldSize());
    }
    update();
}

bool EQGraphWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const HitRecord hit = legendItemAt(help->pos());
        if (hit.kind == 2 && hit.index >= 0) {
            const QRect area = legendLayout(plotRect()).items[hit.index].itemRect.toAlignedRect();
            QToolTip::showText(help->globalPos(), legendToolTip(hit.type), this, area, -1);
            return true;
        }
        QToolTip::showText(QPoint(), QString(), nullptr, QRect());
    }
    const bool result = QWidget::event(event);
    // Qt 6.4 announces a new screen (and with it maybe another pixel ratio)
    // only this way; every cache keys on the ratio as well.
    if (event->type() == QEvent::ScreenChangeInternal) {
        invalidateLayoutCaches();
        updateGeometry();
        update();
    }
    return result;
}

void EQGraphWidget::invalidateLayoutCaches()
{
    backgroundDirty = true;
    backgroundUploaded = false;
    backgroundPixmap = QPixmap();
    glOverlayImage = QImage();
    invalidateBandVisuals();
    clearActiveCurveRegions();
    updateClippingState();
}

void EQGraphWidget::refreshLayout()
{
    invalidateLayoutCaches();
    updateGeometry();
    update();
}

void EQGraphWidget::resetGlUploads()
{
    backgroundDirty = true;
    backgroundUploaded = false;
}

void EQGraphWidget::invalidateRenderCaches()
{
    invalidateLayoutCaches();
    startAnimationIfNeeded();
}
