/*
 * Draws a frosted-glass menu: on each show the screen area under it is grabbed, blurred and
 * covered with the tint, then a faint outline and four corner brackets in the frame colour are
 * drawn over it. The result is kept in one picture that each paint stretches to the menu's size
 * before the base menu draws its items on top. The item style sheet keeps menu and item
 * backgrounds transparent so that picture shows through; updateStyle must be called again after
 * the text or selection colour changes.
 */
#include "widgets/selectors/MenuTransparent.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

QString rgba(const QColor& color)
{
    return QString("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

} // namespace

MenuTransparent::MenuTransparent(QWidget* parent) : QMenu(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

void MenuTransparent::updateStyle()
{
    setStyleSheet(QString("QMenu {   background: transparent;   color: %1;}"
                          "QMenu::item {   color: %1;   background: transparent;   padding: 0px 0px 0px 16px;"
                          "   min-height: 25px;}"
                          "QMenu::item:selected {   color: white;   background: %2;}")
                      .arg(rgba(mTextColor), rgba(mSelectionColor)));
}

void MenuTransparent::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(0, 0, width(), height()), mBackground);
    }
    QMenu::paintEvent(event);
}

void MenuTransparent::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    // Rebuilt on every show, so a menu opened somewhere new frosts what lies beneath it there.
    refreshBackground();
}

QPixmap MenuTransparent::grabScreen(const QRect& area) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()) : QPixmap();
}

void MenuTransparent::refreshBackground()
{
    const int w = width();
    const int h = height();
    const qreal dpr = devicePixelRatioF();
    // Picture size in device pixels: a 200 x 100 menu at ratio 1.5 gives 300 x 150.
    const QSize pixels(int(w * dpr), int(h * dpr));

    mBackground = QPixmap(pixels);
    mBackground.setDevicePixelRatio(dpr);
    mBackground.fill(Qt::transparent);

    QPixmap frosted(pixels);
    frosted.setDevicePixelRatio(dpr);
    frosted.fill(Qt::transparent);
    {
        QPainter painter(&frosted);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QPixmap grab = grabScreen(QRect(pos(), pixels));
        QColor tint = mTintColor;
        // A null grab, from the primary-screen lookup or the platform, falls to the opaque tint
        // below.
        if (!grab.isNull()) {
            QGraphicsScene scene;
            auto* item = scene.addPixmap(grab);
            auto* blur = new QGraphicsBlurEffect;
            blur->setBlurRadius(8);
            item->setGraphicsEffect(blur);
            // The blurred snapshot is scaled into the menu's logical rectangle, keeping its aspect
            // ratio.
            scene.render(&painter, QRectF(0, 0, w, h), scene.sceneRect(), Qt::KeepAspectRatio);
        } else {
            // Without a snapshot the windows behind would show through unblurred.
            tint.setAlpha(255);
        }
        painter.setBrush(tint);
        painter.drawRect(QRectF(0, 0, w, h));
    }

    QPainter painter(&mBackground);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, frosted);

    QColor faint = mFrameColor;
    // An outline at 10 % opacity around the whole rectangle.
    faint.setAlphaF(0.1f);
    painter.setPen(faint);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, w, h));

    painter.setPen(mFrameColor);
    // Each bracket arm is 6 % of the width along both edges of a corner: 12 pixels on a
    // 200-pixel-wide menu.
    const qreal arm = 0.06 * w;
    const QPointF corners[4][3] = {
        {{0, arm}, {0, 0}, {arm, 0}},
        {{w - arm, 0}, {qreal(w), 0}, {qreal(w), arm}},
        {{0, h - arm}, {0, qreal(h)}, {arm, qreal(h)}},
        {{qreal(w), h - arm}, {qreal(w), qreal(h)}, {w - arm, qreal(h)}},
    };
    for (const auto& bracket : corners) {
        painter.drawPolyline(bracket, 3);
    }
}
