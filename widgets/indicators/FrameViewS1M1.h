#pragma once

#include "widgets/LayeredPaintCache.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QWidget>

class LayeredDial;

// The decorative frame behind a Game-page unit: a caption tab at the top left
// (an optional tinted icon and the text), an outline with a slanted shoulder
// behind the tab, a cut bottom-left corner and a raised notch in the middle
// of the bottom edge, and a dark inner panel of the same shape. The picture
// is cached and rebuilt only after a change or at another device pixel ratio;
// setters gather their changes for 25 ms into one repaint. Setters return the
// view so they chain.
class FrameViewS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit FrameViewS1M1(QWidget* parent = nullptr);

    // The caption text and the icon drawn before it (none when empty).
    FrameViewS1M1& setCaption(const QString& text, const QString& iconPath = QString());
    // Family and style of the caption; its size follows the caption height.
    FrameViewS1M1& setFont(const QFont& font);
    // The caption band is part / whole of the frame height.
    FrameViewS1M1& setCaptionHeightRatio(int part, int whole);
    FrameViewS1M1& setMargins(int left, int right, int top, int bottom);
    // The caption text, and the tint of the icon.
    FrameViewS1M1& setTextColor(const QColor& color);
    FrameViewS1M1& setFrameColors(const QColor& outline, const QColor& panelOutline, const QColor& fill);

    QString caption() const { return mCaptionText; }
    // The widget less its margins.
    QRect frameArea() const;

    // The outlines of the frame in an area of the given size, relative to its
    // top-left corner: th is the caption height, textWidth the width of the
    // caption (with the icon and its gap) and notchHalf half the notch's width.
    struct Shape
    {
        double captionHeight = 0;
        QPolygonF tab;
        QPolygonF outline;
        QPolygonF panel;
        QPolygonF notch;
    };
    static Shape shapeOf(const QSizeF& area, double captionHeight, double textWidth, double notchHalf);
    // The shape at the current size, caption and font.
    Shape shape() const;
    // The caption font fitted to the current caption height, and smaller
    // where the caption would otherwise reach past the frame's width.
    QFont captionFont() const;

    // The inner panel's plain fill when the area (in the view's coordinates)
    // lies wholly on it, clear of the panel's outline; invalid elsewhere.
    QColor plainColorUnder(const QRect& area) const;
    // The dial, a child of the view under its other children, takes the
    // panel's fill as its background while it lies wholly on the panel (see
    // LayeredDial::setBackgroundColor), followed as the dial or the frame
    // moves, resizes or changes its shape.
    void lendPanel(LayeredDial* dial);

    // The cached picture at the ratio, rebuilt when something changed.
    const QPixmap& picture(qreal ratio);
    // How often the picture has been drawn.
    int pictureBuilds() const { return mCache.staticDraws(); }

public slots:
    void in_mTimerRepaint_timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FrameViewS1M1& changed();
    // A change of the panel's shape: the dial on the panel follows it.
    FrameViewS1M1& reshaped();
    void followPanel();
    double captionHeight() const;
    double iconSize() const { return 0.8 * captionHeight(); }
    double textWidth(const QFont& font) const;
    void drawFrame(QPainter& painter, qreal ratio);

    QString mCaptionText = QStringLiteral("IN1");
    QString mIconPath;
    QFont mFont;
    QColor mTextColor = QColor(0xff, 0xf3, 0xb0);
    QColor mOutlineColor = QColor(0x98, 0x92, 0x6d);
    QColor mPanelOutlineColor = QColor(0x6b, 0x68, 0x50);
    QColor mFillColor = QColor(0x5b, 0x59, 0x47);
    double mCaptionHeightWhole = 100;
    double mCaptionHeightPart = 10;
    int mMarginLeft = 0;
    int mMarginTop = 0;
    int mMarginRight = 0;
    int mMarginBottom = 0;
    LayeredPaintCache mCache;
    QPointer<LayeredDial> mPanelDial;
};
