#pragma once

#include "GuideStepInfo.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;

// The bubble of one guided-tour step: heading, paragraphs, an arrow towards
// the highlighted control, and a row with a Skip link, a Previous link (from
// the second step on) and a Next/Finish button. It lays itself out for its
// step and scale and reports the three controls as signals; the looks
// (GuideStepWidget1, GuideStepWidget2) paint it.
//
// Sizes: L(n) is n times the layout factor 1.3, S(n) n times the scale
// factor, both rounded half away from zero; S is never below 1. L sizes the
// margins, gaps and the arrow, S the fonts, the width (S(250)) and the
// button height (S(18)).
class GuideStepBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GuideStepBaseWidget(QWidget* parent = nullptr);

    // Shows the step as step index of count, at step.position.
    void setStep(const GuideStepInfo& step, int index, int count);
    // A value of 0 or less is taken as 1.
    void setScaleFactor(double scale);
    // "English" gives the English texts, any other value the Chinese ones.
    void setLanguage(const QString& language);

    const GuideStepInfo& step() const { return mStep; }
    int index() const { return mIndex; }
    int count() const { return mCount; }
    double scaleFactor() const { return mScaleFactor; }
    QString language() const { return mLanguage; }

    // The height the bubble needs at a width (0 or less: S(250)).
    int layoutHeight(int width) const;
    int textBlockHeight(int width) const;

    struct ButtonRects
    {
        QRect skip;
        QRect previous;
        QRect next;
    };
    ButtonRects buttonRects() const;
    QRect titleRect() const;
    QRect textRect() const;
    // The frame inside the arrow: left and right edges, top and bottom.
    int frameLeft() const;
    int frameRight() const;
    int frameTop() const;
    int frameBottom() const;
    int contentLeft() const;
    int contentRight() const;

    QString skipText() const;
    QString previousText() const;
    QString nextText() const;

    QFont titleFont() const;
    QFont bodyFont() const;
    QFont buttonFont() const;

    int layoutSize(double n) const;
    int scaledSize(double n) const;

signals:
    void nextClicked();
    void previousClicked();
    void skipClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Shows the picture of the bubble, drawn again by paintBubble only after
    // the step, scale, language, hover, size or font changed.
    void paintEvent(QPaintEvent* event) override;
    // The look's drawing of the whole bubble, with the render hints set.
    virtual void paintBubble(QPainter& painter) = 0;
    // The rectangle inside the bubble that the look fills with no pixel
    // left see-through; empty when there is none.
    virtual QRect opaqueArea() const;
    // Marks the picture out of date and schedules a repaint.
    void refresh();

    // The parts both looks paint the same: title, paragraphs and the two links.
    void drawTitle(QPainter& painter) const;
    void drawTexts(QPainter& painter) const;
    void drawPrevious(QPainter& painter) const;
    void drawSkip(QPainter& painter) const;
    bool nextHovered() const { return mHoverNext; }

    GuideStepInfo mStep;
    int mIndex = 0;
    int mCount = 1;

    static constexpr int kBaseWidth = 250;
    static constexpr int kInset = 1;
    static constexpr int kRadius = 10;
    static constexpr int kArrowLength = 20;
    static constexpr int kArrowHalfHeight = 11;
    static constexpr int kTitleTop = 12;
    static constexpr int kMarginLeft = 16;
    static constexpr int kMarginRight = 16;
    static constexpr int kMarginBottom = 12;
    static constexpr int kTitleGap = 10;
    static constexpr int kButtonsGap = 14;
    static constexpr int kParagraphGap = 5;
    static constexpr int kButtonHeight = 18;
    static constexpr double kLayoutFactor = 1.3;

private:
    bool isEnglish() const;
    QString counter() const;
    int bulletWidth() const;
    // Fixes the height for the current width when it differs.
    void fitHeight();
    // The picture of the bubble, drawn again when out of date.
    const QPixmap& picture();

    double mScaleFactor = 1.3;
    bool mHoverNext = false;
    bool mHoverPrevious = false;
    bool mHoverSkip = false;
    QString mLanguage = QStringLiteral("English");
    QPixmap mPicture;
    bool mPictureValid = false;
    // An opaque child over opaqueArea() that shows that part of the
    // picture: what changes in the window under it is then known to be
    // hidden, and repaints nothing.
    QWidget* mBody;
};
