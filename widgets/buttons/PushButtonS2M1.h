#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// The image button of the Game page: a checkable button that draws nothing
// but one of four state pictures (normal, hover, pressed, checked), recoloured
// with a tint so that one set of grey pictures follows the theme colour. The
// composed picture is cached and rebuilt only when images, tint, state or
// size change; a state's picture is decoded only to compose it, so a button
// keeps no pictures for states it does not show (or at all while hidden).
class PushButtonS2M1 : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonS2M1(QWidget* parent = nullptr);

    // A path that cannot be loaded leaves that state without a picture.
    PushButtonS2M1& setImages(const QString& normal, const QString& checked, const QString& hover,
                              const QString& pressed);
    PushButtonS2M1& setChecked(bool checked);
    // An invalid colour draws nothing at all.
    PushButtonS2M1& setTintColor(const QColor& color);
    // Draws the checked picture in its own colours.
    PushButtonS2M1& setCheckedImageUntinted(bool untinted);
    // A copy with the same pictures, tint, state and size, for a guided-tour overlay.
    PushButtonS2M1* clone(QWidget* parent) const;

    enum PaintState
    {
        Normal,
        Hover,
        Pressed,
        Checked
    };
    int paintState() const { return mPaintState; }
    // The normal-state picture's size, by which owners size the button.
    QSize normalImageSize() const { return mNormalSize; }
    bool isCheckedImageUntinted() const { return mCheckedImageUntinted; }
    QColor tintColor() const { return mTint; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPaintState(int state);
    void drawContent(QPainter& painter, const QRect& rect, qreal ratio) const;

    bool mDirty = true;
    bool mCheckedImageUntinted = false;
    QPixmap mCache;
    QString mImages[4]; // picture paths by paint state
    QSize mNormalSize;
    QColor mTint = QColor(255, 241, 162);
    QRect mContentRect;
    int mPaintState = Normal;
};
