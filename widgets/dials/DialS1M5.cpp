/*
 * A dial that keeps a float value clamped into [mMinimum, mMaximum] and draws itself through
 * ImageDialLook from a Face built out of its current state. In the list modes mListIndex follows
 * the value, either through followNearest after a free change or through stepIndex when moving
 * entry by entry. Drag, wheel and arrow keys all end in take, which emits valueChanged only when
 * the value really changes; setValue never emits. A right click puts a QLineEdit over the knob,
 * and a value typed there that parses is clamped and applied.
 */
#include "widgets/dials/DialS1M5.h"

#include "app/GlobalFont.h"
#include "widgets/SharedPatternValidator.h"
#include "widgets/Teardown.h"
#include "widgets/dials/DialInput.h"
#include "widgets/dials/ImageDialLook.h"
#include "widgets/dials/KnobModel.h"

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Each %N is filled by styleEditor: the first three with the text colour's red, green and blue.
const QString kEditorStyle = QStringLiteral("QLineEdit {   color: rgb(%1, %2, %3);   background-color: transparent;}");
// The text colour takes %1 to %3 and the editor background takes %4 to %6.
const QString kEditorColorsStyle =
    QStringLiteral("QLineEdit {   color: rgb(%1, %2, %3);   background-color: rgb(%4, %5, %6);}");
const QString kEditorPlainStyle =
    QStringLiteral("QLineEdit {   background-color: transparent;   border:none;   color: rgb(%1, %2, %3);}");

// Counts the characters of the whole part; callers pass a non-negative magnitude, so there is no
// minus sign: 150.7 gives "150", which is 3, and 0.5 gives "0", which is 1.
int decimalDigits(double magnitude)
{
    return int(QString::number(std::floor(magnitude), 'f', 0).size());
}

} // namespace

// The editor is a hidden child of the dial. The event filter lets the dial see it lose focus.
DialS1M5::DialS1M5(QWidget* parent) : QWidget(parent), mEditor(new QLineEdit(this))
{
    // Strong focus lets the dial take keyboard focus on tab or click, so keyPressEvent reaches it.
    setFocusPolicy(Qt::StrongFocus);
    mEditor->hide();
    mEditor->setAlignment(Qt::AlignCenter);
    mEditor->setContextMenuPolicy(Qt::NoContextMenu);
    // The sheet copies mTextColor at the moment of this call; a later setTextColor does not
    // restyle it.
    styleEditor(kEditorStyle);
    mEditor->installEventFilter(this);
    connect(mEditor, &QLineEdit::editingFinished, this, &DialS1M5::in_mEditor_editingFinished);
}

DialS1M5::~DialS1M5()
{
    beginTeardown(*this);
}

DialS1M5& DialS1M5::setValue(float value)
{
    // No valueChanged here, so owners can set the value from outside without an echo.
    mValue = clamped(value);
    followNearest();
    update();
    return *this;
}

DialS1M5& DialS1M5::setFont(const QFont& font)
{
    mFont = font;
    // An invalid size fails paintEvent's size check, so the point size is refitted for the new
    // font at the next paint.
    mFittedFor = QSize();
    update();
    return *this;
}

DialS1M5& DialS1M5::setSampleText(const QString& text)
{
    mSampleText = text;
    // The sample is only measured when fitting the font. The drawn text is always text(). The
    // change shows at the next paint.
    mFittedFor = QSize();
    return *this;
}

DialS1M5& DialS1M5::setStepMode(int mode)
{
    // Only modes 0, 1 and 2 are accepted.
    if (mode >= 0 && mode <= 2) {
        mStepMode = mode;
    }
    return *this;
}

DialS1M5& DialS1M5::setValueList(const QList<float>& values)
{
    // An empty list has no ends to take the range from.
    if (!values.isEmpty()) {
        // mValue and mDefaultValue are left as they are, so they may lie outside the new range
        // until they are set again.
        mValueList = values;
        mMinimum = values.first();
        mMaximum = values.last();
    }
    return *this;
}

DialS1M5& DialS1M5::setDefaultValue(float value)
{
    // A default outside the current range is rejected, and so is any default in mode 1 while no
    // list is set.
    if (value >= mMinimum && value <= mMaximum && !(mStepMode == 1 && mValueList.isEmpty())) {
        mDefaultValue = value;
    }
    return *this;
}

DialS1M5& DialS1M5::setRange(float minimum, float maximum)
{
    if (minimum <= maximum) {
        mMinimum = minimum;
        mMaximum = maximum;
        // The default falls back to the minimum. mValue itself is not re-clamped here.
        if (mDefaultValue < minimum || mDefaultValue > maximum) {
            mDefaultValue = minimum;
        }
        update();
    }
    return *this;
}

DialS1M5& DialS1M5::setStep(float step)
{
    // The check uses the current range, so the range must be set first. With 0..50, a step of 60
    // is ignored.
    if (step > 0 && step <= mMaximum - mMinimum) {
        mDragStep = step;
    }
    return *this;
}

DialS1M5& DialS1M5::setWheelStep(float step)
{
    if (step > 0 && step <= mMaximum - mMinimum) {
        mWheelStep = step;
    }
    return *this;
}

DialS1M5& DialS1M5::setKeyStep(float step)
{
    if (step > 0 && step <= mMaximum - mMinimum) {
        mKeyStep = step;
    }
    return *this;
}

DialS1M5& DialS1M5::setDecimals(int decimals)
{
    // Only 0 to 4 decimals are accepted.
    if (decimals >= 0 && decimals <= 4) {
        mDecimals = decimals;
        update();
    }
    return *this;
}

DialS1M5& DialS1M5::setPixelsPerStep(int pixels)
{
    // Only 1 to 100 pixels per step are accepted.
    if (pixels >= 1 && pixels <= 100) {
        mPixelsPerStep = pixels;
    }
    return *this;
}

DialS1M5& DialS1M5::setDragEnabled(bool enabled)
{
    mDragEnabled = enabled;
    return *this;
}

DialS1M5& DialS1M5::setBipolar(bool on)
{
    mBipolar = on;
    update();
    return *this;
}

DialS1M5& DialS1M5::setBackgroundColor(const QColor& color)
{
    mBackgroundColor = color;
    update();
    return *this;
}

DialS1M5& DialS1M5::setInactiveColor(const QColor& color)
{
    mInactiveColor = color;
    update();
    return *this;
}

DialS1M5& DialS1M5::setTextColor(const QColor& color)
{
    mTextColor = color;
    update();
    return *this;
}

DialS1M5& DialS1M5::setPointerVisible(bool on)
{
    mPointerVisible = on;
    update();
    return *this;
}

DialS1M5& DialS1M5::setArcVisible(bool on)
{
    mArcVisible = on;
    update();
    return *this;
}

DialS1M5& DialS1M5::setTextVisible(bool on)
{
    mTextVisible = on;
    update();
    return *this;
}

DialS1M5& DialS1M5::setPlusSignVisible(bool on)
{
    mPlusSign = on;
    update();
    return *this;
}

DialS1M5& DialS1M5::setInfinityAtMax(bool on)
{
    // No repaint here; the symbol appears at the next paint.
    mInfinityAtMax = on;
    return *this;
}

DialS1M5& DialS1M5::setInfinityAtMin(bool on)
{
    mInfinityAtMin = on;
    return *this;
}

DialS1M5& DialS1M5::setEditorColors(const QColor& background)
{
    styleEditor(kEditorColorsStyle, background);
    return *this;
}

DialS1M5& DialS1M5::setEditorEnabled(bool enabled)
{
    mEditorEnabled = enabled;
    // Each call replaces the validator; the old one goes with it.
    const QValidator* old = mEditor->validator();
    // The validator uses the range and editor decimals current at this call. setEditorDecimals
    // replaces it again, so whichever of the two runs last decides the validation. The plain sheet
    // is applied whether enabling or disabling.
    mEditor->setValidator(new QDoubleValidator(mMinimum, mMaximum, mEditorDecimals, this));
    delete old;
    styleEditor(kEditorPlainStyle);
    return *this;
}

DialS1M5& DialS1M5::setEditorDecimals(int decimals)
{
    mEditorDecimals = decimals;
    const QValidator* old = mEditor->validator();
    // The pattern uses the current plus-sign flag and range, so those must be set before this
    // call.
    mEditor->setValidator(new SharedPatternValidator(buildEditorRegExp(decimals, mPlusSign, mMinimum, mMaximum), this));
    delete old;
    return *this;
}

DialS1M5& DialS1M5::setSuffix(const QString& suffix)
{
    mSuffix = suffix;
    update();
    return *this;
}

DialS1M5& DialS1M5::setDimmed(bool dimmed)
{
    mDimmed = dimmed;
    update();
    return *this;
}

DialS1M5& DialS1M5::setEditorFontScale(double scale)
{
    mEditorFontScale = float(scale);
    update();
    return *this;
}

// Example with decimals 1, a sign allowed and range -60..12: the larger magnitude 60 has 2 digits,
// which gives ^[-+]?[0-9]{1,2}(\.[0-9]{0,1})?$.
QString DialS1M5::buildEditorRegExp(int decimals, bool signAllowed, float minimum, float maximum)
{
    const QString sign = signAllowed ? QStringLiteral("[-+]?") : QString();
    const QString integer = QStringLiteral("[0-9]{1,%1}")
                                .arg(decimalDigits(std::max(std::abs(double(minimum)), std::abs(double(maximum)))));
    if (decimals >= 1) {
        return QStringLiteral("^%1%2(\\.[0-9]{0,%3})?$").arg(sign, integer).arg(decimals);
    }
    return QStringLiteral("^%1%2$").arg(sign, integer);
}

QString DialS1M5::text() const
{
    // Formats with extra digits first. With decimals, the value is rounded again to mDecimals,
    // e.g. 3.14159 with 2 gives "3.14". Without decimals, everything from the point on is cut off,
    // so 2.9 reads "2".
    QString text = QString::number(mValue, 'f', mDecimals + 6);
    if (const int point = text.indexOf(QLatin1Char('.')); point >= 0) {
        if (mDecimals > 0) {
            text = QString::number(text.toFloat(), 'f', mDecimals);
        } else if (point > 0) {
            // Truncation toward zero: -0.5 reads "-0".
            text.truncate(point);
        }
    }
    // Only positive values get the plus; zero stays "0".
    if (mPlusSign && mValue > 0) {
        text.prepend(QLatin1Char('+'));
    }
    // The ends are compared with the value as written, not mValue. With decimals 1 and a minimum
    // of -60, the value -59.96 writes "-60.0" and so shows "-∞". The suffix is appended to the
    // symbols too.
    const float written = text.toFloat();
    if (written == mMinimum && mInfinityAtMin) {
        text = QStringLiteral("-∞");
    } else if (written == mMaximum && mInfinityAtMax) {
        text = QStringLiteral("+∞");
    }
    return text + mSuffix;
}

double DialS1M5::angle() const
{
    if (listMode()) {
        // List entries are spread evenly over 270 degrees whatever their values: with 5 entries,
        // index 2 gives 135.
        return mListIndex * 270.0 / (mValueList.size() - 1);
    }
    // A zero span would divide by zero, so the angle stays at 0.
    if (mMaximum == mMinimum) {
        return 0;
    }
    // Linear mapping: with range 0..50 and value 25, the angle is 135.
    return (double(mValue) - mMinimum) * 270.0 / (double(mMaximum) - mMinimum);
}

bool DialS1M5::listMode() const
{
    // Needing two entries keeps the divisor in angle() at least 1.
    return (mStepMode == 1 || mStepMode == 2) && mValueList.size() >= 2;
}

float DialS1M5::clamped(float value) const
{
    return std::clamp(value, mMinimum, mMaximum);
}

void DialS1M5::followNearest()
{
    if (listMode()) {
        mListIndex = KnobModel::nearestIndex(mValueList, mValue);
    }
}

bool DialS1M5::stepIndex(float delta)
{
    // The delta is truncated toward zero before clamping into the list: index 3 with delta -1.5
    // moves to 2. The value becomes that entry, and no range clamp is applied.
    mListIndex = std::clamp(int(float(mListIndex) + delta), 0, int(mValueList.size()) - 1);
    return take(mValueList[mListIndex]);
}

bool DialS1M5::take(float value)
{
    // Equal values emit nothing, so events at a limit stay silent. The result is unused by
    // callers.
    if (value == mValue) {
        return false;
    }
    mValue = value;
    emit valueChanged(value);
    return true;
}

void DialS1M5::undim()
{
    // Only clears the flag; each caller repaints afterwards.
    mDimmed = false;
}

void DialS1M5::mousePressEvent(QMouseEvent* event)
{
    // Presses outside the knob square are ignored for every button.
    const QPointF position = DialInput::rounded(event->position());
    if (!mKnobRect.contains(position.toPoint())) {
        return;
    }
    // A drag keeps the starting value, index and position, so each move computes an absolute
    // result from them instead of adding to the previous move.
    if (mDragEnabled && event->button() == Qt::LeftButton) {
        mDragging = true;
        mDragStartValue = mValue;
        mDragStartIndex = mListIndex;
        mDragStartPos = position;
    } else if (mEditorEnabled && event->button() == Qt::RightButton && !mDimmed) {
        // Only a right click reaches here, and only when the editor is enabled and the dial is not
        // dimmed.
        openEditor();
    }
}

void DialS1M5::mouseReleaseEvent(QMouseEvent*)
{
    // Any button release ends the drag.
    mDragging = false;
}

void DialS1M5::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double click restores the default, except when the dial is dimmed, the click misses the
    // knob, or the value is already the default. This path does not undim.
    if (mDimmed || !mKnobRect.contains(DialInput::rounded(event->position()).toPoint()) || mValue == mDefaultValue) {
        return;
    }
    // The default is set directly and emitted without take; it is clamped in case the range
    // changed after it was set.
    mValue = clamped(mDefaultValue);
    followNearest();
    update();
    emit valueChanged(mValue);
}

void DialS1M5::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging) {
        return;
    }
    undim();
    // Upward motion is positive.
    const int travel = int(mDragStartPos.y() - DialInput::rounded(event->position()).y());
    // Integer division truncates toward zero: 12 px at 5 px per step is 2 steps, and -7 px is -1
    // step.
    const int steps = travel / mPixelsPerStep;
    // Drag steps through entries in both list modes, unlike the wheel and keys, which step entries
    // only in mode 1.
    if (listMode()) {
        mListIndex = mDragStartIndex;
        stepIndex(float(steps) * mDragStep);
    } else {
        take(clamped(mDragStartValue + float(steps) * mDragStep));
    }
    update();
}

void DialS1M5::wheelEvent(QWheelEvent* event)
{
    // Accepted even when ignored, so the wheel never scrolls a parent.
    event->accept();
    if (mEditor->isVisible()) {
        return;
    }
    undim();
    // Deltas below 120, as from high-resolution wheels or touchpads, give 0 notches and leave the
    // value unchanged.
    const int notches = event->angleDelta().y() / 120;
    // In mode 2 the value moves freely by the wheel step, and the pointer then snaps to the
    // nearest entry.
    if (listMode() && mStepMode == 1) {
        stepIndex(float(notches) * mWheelStep);
    } else {
        take(clamped(mValue + float(notches) * mWheelStep));
        followNearest();
    }
    update();
}

void DialS1M5::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (mEditor->isVisible()) {
        return;
    }
    undim();
    // A direction of 0 means a key that does not step the value. It still repaints, since undim
    // may have changed the look.
    const int direction = DialInput::arrowDirection(event->key());
    if (direction == 0) {
        update();
        return;
    }
    if (listMode() && mStepMode == 1) {
        stepIndex(float(direction) * mKeyStep);
    } else {
        take(clamped(mValue + float(direction) * mKeyStep));
        followNearest();
    }
    update();
}

ImageDialLook::Face DialS1M5::face() const
{
    ImageDialLook::Face face;
    face.square = mKnobRect;
    face.angle = angle();
    face.bipolar = mBipolar;
    // A dimmed dial hides the ring. Otherwise the ring follows the widget's enabled state.
    face.ring = mDimmed ? ImageDialLook::Ring::None
                        : (isEnabled() ? ImageDialLook::Ring::Enabled : ImageDialLook::Ring::Disabled);
    face.pointerVisible = mPointerVisible;
    // The pointer takes the inactive colour when dimmed or disabled.
    face.pointerColor = !mDimmed && isEnabled() ? mPointerColor : mInactiveColor;
    return face;
}

void DialS1M5::resizeEvent(QResizeEvent*)
{
    // The knob square is recomputed from the new widget size.
    mKnobRect = ImageDialLook::square(width(), height());
    // The pictures at the new size are made with the layout's other dials.
    ImageDialLook::prepare(face(), devicePixelRatioF());
}

void DialS1M5::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool active = !mDimmed && isEnabled();
    ImageDialLook::paint(painter, face(), devicePixelRatioF(), mRing);

    // The text is hidden while the editor covers the knob.
    if (mTextVisible && !mEditor->isVisible()) {
        const QRect box = ImageDialLook::textBox(mKnobRect, 0.6);
        // The refit happens only when the box size differs from the size last fitted. The font is
        // fitted to the sample text rather than text(), so its size stays steady as the value
        // changes.
        if (mFittedFor != box.size()) {
            mFittedPointSize = GlobalFont::fitPointSize(std::as_const(mFont), mSampleText, box);
            mFittedFor = box.size();
        }
        // This writes the fitted size into mFont itself; openEditor overwrites it with its own
        // size.
        mFont.setPointSize(mFittedPointSize);
        painter.setFont(mFont);
        painter.setPen(active ? mTextColor : mInactiveColor);
        painter.drawText(box, Qt::AlignCenter, text());
    }
}

bool DialS1M5::eventFilter(QObject* watched, QEvent* event)
{
    // Losing focus hides the editor and repaints so the value text returns. The event still goes
    // on to the base handler.
    if (watched == mEditor && event->type() == QEvent::FocusOut) {
        mEditor->hide();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void DialS1M5::openEditor()
{
    // The editor box, at 0.9 of the knob, is larger than the 0.6 text box used for drawing.
    mEditor->setGeometry(ImageDialLook::textBox(mKnobRect, 0.9));
    const QString text = QString::number(mValue, 'f', mEditorDecimals);
    // This font is fitted to the actual value text, not the sample.
    const int fitted = GlobalFont::fitPointSize(std::as_const(mFont), text, mEditor->rect());
    // The scale is applied after fitting, and the point size never drops below 1.
    mFont.setPointSize(std::max(1, int(float(fitted) * mEditorFontScale)));
    mEditor->setFont(mFont);
    mEditor->setText(text);
    mEditor->show();
    // The focus sends typing to the editor, and its later loss of focus closes it.
    mEditor->setFocus();
}

void DialS1M5::in_mEditor_editingFinished()
{
    undim();
    bool ok = false;
    // Empty or unparsable text leaves the value untouched, but the editor still closes.
    const float typed = mEditor->text().toFloat(&ok);
    // A typed value emits even when it equals the current one, since it does not go through take.
    if (ok) {
        mValue = clamped(typed);
        followNearest();
        update();
        emit valueChanged(mValue);
    }
    mEditor->hide();
    update();
}

void DialS1M5::styleEditor(const QString& style, const QColor& background)
{
    // Fills the first three placeholders with the text colour.
    QString sheet = style.arg(mTextColor.red()).arg(mTextColor.green()).arg(mTextColor.blue());
    // An invalid background, the default argument, leaves the sheet with only the colour filled
    // in.
    if (background.isValid()) {
        sheet = sheet.arg(background.red()).arg(background.green()).arg(background.blue());
    }
    mEditor->setStyleSheet(sheet);
}
