/*
 * Implements the base of a guided-tour step bubble: its sizing, texts, hover state and clicks. The
 * look is left to paintBubble and opaqueArea. setStep stores the step with its index and count,
 * fixes the width from the scale factor, fits the height to the wrapped texts, and shows the
 * bubble at the step's position. The bubble is drawn once into a cached pixmap that refresh
 * invalidates. Both the translucent widget and its opaque child mBody draw from that pixmap.
 * Frame, content, title, text and button rectangles are all derived from the current size, so
 * painting and mouse handling use the same rectangles.
 */
#include "GuideStepBaseWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString kBullet = QStringLiteral("•");

// Word-wrapped, left and top aligned, as the paragraphs are measured and drawn.
constexpr int kParagraphFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

int wrappedHeight(const QFontMetrics& metrics, int width, const QString& text)
{
    // The very tall rectangle leaves the height unbounded, so only the width forces wrapping.
    return metrics.boundingRect(QRect(0, 0, width, 99999), kParagraphFlags, text).height();
}

} // namespace

GuideStepBaseWidget::GuideStepBaseWidget(QWidget* parent) : QWidget(parent), mBody(new QWidget(this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // mBody paints every pixel of its area and lets mouse events pass through to the bubble.
    mBody->setAttribute(Qt::WA_OpaquePaintEvent);
    mBody->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until refresh gives it a non-empty area.
    mBody->hide();
    // Its paint events are served from the bubble's cached picture in eventFilter.
    mBody->installEventFilter(this);
}

void GuideStepBaseWidget::setStep(const GuideStepInfo& step, int index, int count)
{
    mStep = step;
    mIndex = index;
    mCount = count;
    // The width is set first because fitHeight wraps the texts at that width.
    setFixedWidth(scaledSize(kBaseWidth));
    fitHeight();
    updateGeometry();
    move(mStep.position);
    show();
    raise();
    refresh();
}

void GuideStepBaseWidget::setScaleFactor(double scale)
{
    // A zero or negative scale falls back to 1.0, so scaledSize never multiplies by zero.
    mScaleFactor = scale > 0 ? scale : 1.0;
    setFixedWidth(scaledSize(kBaseWidth));
    fitHeight();
    refresh();
}

void GuideStepBaseWidget::setLanguage(const QString& language)
{
    mLanguage = language;
    // The link and button texts depend on the language, so the cached picture must be redrawn.
    refresh();
}

void GuideStepBaseWidget::fitHeight()
{
    // Before the first resize the width may be 0; the scaled base width is used instead.
    const int current = width() > 0 ? width() : scaledSize(kBaseWidth);
    const int wanted = layoutHeight(current);
    if (height() != wanted) {
        setFixedHeight(wanted);
    }
}

// --- Picture

void GuideStepBaseWidget::refresh()
{
    // Makes picture() redraw the bubble the next time it is used.
    mPictureValid = false;
    // The base opaqueArea is empty, which keeps mBody hidden. A look that overrides it gets an
    // opaque child clipped to the bubble.
    const QRect body = opaqueArea() & rect();
    mBody->setGeometry(body);
    mBody->setVisible(!body.isEmpty());
    update();
    // The bubble's repaint leaves its opaque child out.
    mBody->update();
}

QRect GuideStepBaseWidget::opaqueArea() const
{
    return {};
}

void GuideStepBaseWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refresh();
    }
}

// Redrawn when invalidated or when the size in device pixels changes: a 300x120 widget at ratio
// 1.5 needs a 450x180 pixmap.
const QPixmap& GuideStepBaseWidget::picture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (!mPictureValid || mPicture.size() != pixels) {
        mPicture = QPixmap(pixels);
        mPicture.setDevicePixelRatio(ratio);
        // Cleared to transparent so that pixels outside the bubble's shape stay see-through.
        mPicture.fill(Qt::transparent);
        QPainter painter(&mPicture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintBubble(painter);
        mPictureValid = true;
    }
    return mPicture;
}

void GuideStepBaseWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter(this).drawPixmap(0, 0, picture());
}

bool GuideStepBaseWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mBody && event->type() == QEvent::Paint) {
        // Offset by minus mBody's position, so the child shows exactly the bubble's pixels at its
        // place.
        QPainter(mBody).drawPixmap(-mBody->pos(), picture());
        // Consumed here, so mBody's own paint handler never runs.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Sizes and texts

int GuideStepBaseWidget::layoutSize(double n) const
{
    // Uses the fixed layout factor, not the scale factor, for margins, gaps and the arrow.
    return int(std::lround(n * kLayoutFactor));
}

int GuideStepBaseWidget::scaledSize(double n) const
{
    // At least 1 pixel, so a tiny scale never yields a zero font or button size.
    return std::max(1, int(std::lround(n * mScaleFactor)));
}

QFont GuideStepBaseWidget::titleFont() const
{
    QFont result = font();
    result.setStyleStrategy(QFont::PreferAntialias);
    result.setHintingPreference(QFont::PreferNoHinting);
    // Title 13, body 9 and buttons 8, each times the scale factor: at scale 2 the title is 26 px.
    result.setPixelSize(scaledSize(13));
    result.setWeight(QFont::Bold);
    return result;
}

QFont GuideStepBaseWidget::bodyFont() const
{
    QFont result = titleFont();
    result.setPixelSize(scaledSize(9));
    result.setWeight(QFont::Normal);
    return result;
}

QFont GuideStepBaseWidget::buttonFont() const
{
    QFont result = bodyFont();
    result.setPixelSize(scaledSize(8));
    return result;
}

bool GuideStepBaseWidget::isEnglish() const
{
    return mLanguage == QLatin1String("English");
}

QString GuideStepBaseWidget::counter() const
{
    // One-based: index 0 of 5 reads (1/5), in full-width parentheses.
    return QStringLiteral("（%1/%2）").arg(mIndex + 1).arg(mCount);
}

QString GuideStepBaseWidget::skipText() const
{
    return (isEnglish() ? QStringLiteral("Skip") : QStringLiteral("跳过")) + counter();
}

QString GuideStepBaseWidget::previousText() const
{
    return (isEnglish() ? QStringLiteral("Previous") : QStringLiteral("上一步")) + counter();
}

QString GuideStepBaseWidget::nextText() const
{
    // On the last step the next button finishes the tour and shows no counter.
    if (mIndex + 1 == mCount) {
        return isEnglish() ? QStringLiteral("Finish") : QStringLiteral("完成");
    }
    return isEnglish() ? QStringLiteral("Next") : QStringLiteral("下一步");
}

int GuideStepBaseWidget::bulletWidth() const
{
    // A single paragraph has no bullet and uses the full text width.
    if (mStep.texts.size() < 2) {
        return 0;
    }
    return QFontMetrics(bodyFont()).horizontalAdvance(kBullet + QStringLiteral("  "));
}

// --- Geometry

int GuideStepBaseWidget::frameLeft() const
{
    // arrowSide 1 moves the left frame edge in by the arrow length; arrowSide 2 does the same for
    // the right edge.
    return kInset + (mStep.arrowSide == 1 ? layoutSize(kArrowLength) : 0);
}

int GuideStepBaseWidget::frameRight() const
{
    return width() - kInset - (mStep.arrowSide == 2 ? layoutSize(kArrowLength) : 0);
}

int GuideStepBaseWidget::frameTop() const
{
    return kInset;
}

int GuideStepBaseWidget::frameBottom() const
{
    return height() - kInset;
}

int GuideStepBaseWidget::contentLeft() const
{
    return frameLeft() + layoutSize(kMarginLeft);
}

int GuideStepBaseWidget::contentRight() const
{
    return frameRight() - layoutSize(kMarginRight);
}

GuideStepBaseWidget::ButtonRects GuideStepBaseWidget::buttonRects() const
{
    const QFontMetrics metrics(buttonFont());
    const int skipW = metrics.horizontalAdvance(skipText());
    const int prevW = metrics.horizontalAdvance(previousText());
    const int nextW = metrics.horizontalAdvance(nextText());
    const int left = contentLeft();
    const int right = contentRight();
    const int avail = std::max(1, right - left);
    // The space left after the three texts and the next button's extra 30 pixels, halved. The
    // previous link starts that far after the skip link.
    const int gap = std::max(0, (avail - skipW - prevW - nextW - 30) / 2);
    const int buttonH = scaledSize(kButtonHeight);
    // The button row sits kMarginBottom above the bottom edge.
    const int rowTop = height() - layoutSize(kMarginBottom) - buttonH;
    // Links are at least layoutSize(32) tall and centred vertically on the button row.
    const int linkH = std::max(layoutSize(32), metrics.height() + layoutSize(8));
    const int linkTop = rowTop + (buttonH - linkH) / 2;

    ButtonRects rects;
    // Right-aligned and 30 px wider than its text: a 40 px text with right at 300 spans x 230 to
    // 299.
    rects.next = QRect(QPoint(right - (nextW + 30), rowTop), QPoint(right - 1, rowTop + buttonH - 1));
    rects.skip = QRect(left, linkTop, skipW, linkH);
    // On the first step previous stays a null rectangle, which contains no point, so it is neither
    // drawn nor clickable.
    if (mIndex > 0) {
        rects.previous = QRect(left + skipW + gap, linkTop, prevW, linkH);
    }
    return rects;
}

QRect GuideStepBaseWidget::titleRect() const
{
    const int top = kInset + layoutSize(kTitleTop);
    const int lineHeight = QFontMetrics(titleFont()).height();
    return QRect(QPoint(contentLeft(), top), QPoint(contentRight() - 1, top + lineHeight + layoutSize(4) - 1));
}

QRect GuideStepBaseWidget::textRect() const
{
    // Text runs from below the title to kButtonsGap above the next button. The height clamps at 0
    // when these overlap.
    const int top = titleRect().bottom() + layoutSize(kTitleGap) + 1;
    const int bottom = buttonRects().next.top() - layoutSize(kButtonsGap) - 1;
    return QRect(contentLeft(), top, contentRight() - contentLeft(), std::max(0, bottom - top + 1));
}

int GuideStepBaseWidget::textBlockHeight(int width) const
{
    if (mStep.texts.isEmpty()) {
        return 0;
    }
    if (width <= 0) {
        width = scaledSize(kBaseWidth);
    }
    // An arrow on side 1 or 2 takes width from the wrap. The wrap width never drops below
    // layoutSize(10).
    const int arrow = (mStep.arrowSide == 1 || mStep.arrowSide == 2) ? layoutSize(kArrowLength) : 0;
    const int wrapWidth = std::max(layoutSize(10), width - 2 * kInset - arrow - 2 * layoutSize(kMarginLeft) -
                                                       layoutSize(8) - bulletWidth());
    const QFontMetrics metrics(bodyFont());
    int height = 0;
    for (const QString& text : mStep.texts) {
        // Each paragraph counts at least one line, even when its text is empty.
        height += std::max(metrics.height(), wrappedHeight(metrics, wrapWidth, text));
    }
    // Gaps come only between paragraphs: three texts add two gaps.
    return height + layoutSize(kParagraphGap) * int(mStep.texts.size() - 1);
}

int GuideStepBaseWidget::layoutHeight(int width) const
{
    if (width <= 0) {
        width = scaledSize(kBaseWidth);
    }
    int height = QFontMetrics(titleFont()).height() + textBlockHeight(width) + 2 * kInset + scaledSize(kButtonHeight) +
                 layoutSize(kMarginBottom) + layoutSize(kTitleGap) + layoutSize(kButtonsGap) + layoutSize(kTitleTop);
    // A negative arrowY means the step places no arrow. Otherwise the bubble grows until it
    // reaches below the arrow's lower half and the corner radius.
    if (mStep.arrowY >= 0) {
        height = std::max(height,
                          mStep.arrowY + kInset + layoutSize(4) + layoutSize(kArrowHalfHeight) + layoutSize(kRadius));
    }
    // The bubble is never shorter than layoutSize(103).
    return std::max(height, layoutSize(103));
}

// --- Painting shared by the looks

void GuideStepBaseWidget::drawTitle(QPainter& painter) const
{
    painter.setFont(titleFont());
    painter.setPen(QColor(245, 245, 245));
    painter.drawText(titleRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mStep.title);
}

void GuideStepBaseWidget::drawTexts(QPainter& painter) const
{
    const QFont font = bodyFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(QColor(220, 220, 220));
    const QRect area = textRect();
    const int bulletW = bulletWidth();
    const bool bullets = mStep.texts.size() >= 2;
    // Paragraphs wrap at the text area's width less the bullet column.
    const int textWidth = area.right() - (area.left() + bulletW) + 1;
    int y = area.top();
    for (int i = 0; i < mStep.texts.size(); ++i) {
        const QString& text = mStep.texts.at(i);
        painter.drawText(QRect(area.left() + bulletW, y, textWidth, 99999), kParagraphFlags, text);
        if (bullets) {
            painter.drawText(QRect(area.left(), y, bulletW, metrics.height()), Qt::AlignLeft | Qt::AlignTop, kBullet);
        }
        // Each paragraph advances at least one line, matching how textBlockHeight counts it.
        y += std::max(metrics.height(), wrappedHeight(metrics, textWidth, text));
        if (i + 1 < mStep.texts.size()) {
            y += layoutSize(kParagraphGap);
        }
    }
}

void GuideStepBaseWidget::drawPrevious(QPainter& painter) const
{
    if (mIndex <= 0) {
        return;
    }
    painter.setFont(buttonFont());
    // Uses the hover colour while mouseMoveEvent has marked the pointer over this link.
    painter.setPen(mHoverPrevious ? mStep.linkHoverColor : mStep.linkColor);
    painter.drawText(buttonRects().previous, Qt::AlignCenter, previousText());
}

void GuideStepBaseWidget::drawSkip(QPainter& painter) const
{
    painter.setFont(buttonFont());
    painter.setPen(mHoverSkip ? mStep.linkHoverColor : mStep.linkColor);
    painter.drawText(buttonRects().skip, Qt::AlignCenter, skipText());
}

// --- Mouse

void GuideStepBaseWidget::mousePressEvent(QMouseEvent* event)
{
    // Only left clicks act. The previous rect is tested first; on step 0 it is empty.
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const ButtonRects rects = buttonRects();
    if (rects.previous.contains(at)) {
        emit previousClicked();
    } else if (rects.next.contains(at)) {
        emit nextClicked();
    } else if (rects.skip.contains(at)) {
        emit skipClicked();
    }
}

void GuideStepBaseWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const ButtonRects rects = buttonRects();
    const bool next = rects.next.contains(at);
    const bool previous = rects.previous.contains(at);
    const bool skip = rects.skip.contains(at);
    // Redraws only when the hover state changes, so moving within one link keeps the cached
    // picture.
    const bool changed = next != mHoverNext || previous != mHoverPrevious || skip != mHoverSkip;
    mHoverNext = next;
    mHoverPrevious = previous;
    mHoverSkip = skip;
    if (next || previous || skip) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    if (changed) {
        refresh();
    }
}

void GuideStepBaseWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    mHoverNext = false;
    mHoverPrevious = false;
    mHoverSkip = false;
    unsetCursor();
    // Clears all hover highlights once the pointer leaves.
    refresh();
}

void GuideStepBaseWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refresh();
    // Only a width change refits the height. A height-only resize, such as the one setFixedHeight
    // below causes, returns here, which ends the cycle.
    if (event->oldSize().width() == width()) {
        return;
    }
    const int wanted = layoutHeight(width());
    if (wanted != height()) {
        setFixedHeight(wanted);
    }
    // Tells the layout that the size hint has changed.
    updateGeometry();
}
