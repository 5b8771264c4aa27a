#pragma once

#include "widgets/dials/ImageDialLook.h"
#include "widgets/dials/SectorCutter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QWidget>

class QLineEdit;

// The image dial behind most continuous controls of the console: the face
// and ring pictures, the ring shown from the minimum (or from 12 o'clock) to
// the value, a rounded pointer bar and the formatted value in the centre. Step
// mode 0 moves freely; mode 1 moves through a list of values; mode 2 moves
// freely while the pointer stands on the nearest list entry (a non-linear
// scale). A right click opens an inline editor for typing a value. The dimmed
// look marks a value that is set automatically; the first drag, wheel turn,
// key or typed value ends it.
class DialS1M5 : public QWidget
{
    Q_OBJECT

public:
    explicit DialS1M5(QWidget* parent = nullptr);
    ~DialS1M5() override;

    // Clamped into the range; in the list modes the pointer takes the nearest entry.
    DialS1M5& setValue(float value);
    DialS1M5& setFont(const QFont& font);
    DialS1M5& setSampleText(const QString& text);
    DialS1M5& setStepMode(int mode);
    // Callers pass ascending lists; the range becomes the first to the last
    // entry. An empty list is ignored.
    DialS1M5& setValueList(const QList<float>& values);
    DialS1M5& setDefaultValue(float value);
    // Ignored when minimum > maximum.
    DialS1M5& setRange(float minimum, float maximum);
    DialS1M5& setStep(float step);
    DialS1M5& setWheelStep(float step);
    DialS1M5& setKeyStep(float step);
    DialS1M5& setDecimals(int decimals);
    DialS1M5& setPixelsPerStep(int pixels);
    DialS1M5& setDragEnabled(bool enabled);
    DialS1M5& setBipolar(bool on);
    DialS1M5& setBackgroundColor(const QColor& color);
    DialS1M5& setInactiveColor(const QColor& color);
    DialS1M5& setTextColor(const QColor& color);
    DialS1M5& setPointerVisible(bool on);
    // Stored only: the ring is drawn regardless.
    DialS1M5& setArcVisible(bool on);
    DialS1M5& setTextVisible(bool on);
    DialS1M5& setPlusSignVisible(bool on);
    DialS1M5& setInfinityAtMax(bool on);
    DialS1M5& setInfinityAtMin(bool on);
    DialS1M5& setEditorColors(const QColor& background);
    DialS1M5& setEditorEnabled(bool enabled);
    DialS1M5& setEditorDecimals(int decimals);
    DialS1M5& setSuffix(const QString& suffix);
    DialS1M5& setDimmed(bool dimmed);
    DialS1M5& setEditorFontScale(double scale);

    // The editor's pattern: an optional sign, as many integer digits as the
    // larger end of the range has, and up to `decimals` decimals.
    static QString buildEditorRegExp(int decimals, bool signAllowed, float minimum, float maximum);

    float value() const { return mValue; }
    float defaultValue() const { return mDefaultValue; }
    float minimum() const { return mMinimum; }
    float maximum() const { return mMaximum; }
    // What the dial draws now.
    QString text() const;
    double angle() const;
    QRect knobRect() const { return mKnobRect; }
    int listIndex() const { return mListIndex; }
    bool isDimmed() const { return mDimmed; }
    QLineEdit* editor() const { return mEditor; }

signals:
    void valueChanged(float value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The look the dial paints now.
    ImageDialLook::Face face() const;
    // The list modes need two entries; with fewer the dial works as in mode 0.
    bool listMode() const;
    float clamped(float value) const;
    void followNearest();
    bool stepIndex(float delta);
    bool take(float value);
    void undim();
    void openEditor();
    void in_mEditor_editingFinished();
    void styleEditor(const QString& style, const QColor& background = QColor());

    int mStepMode = 0;
    QList<float> mValueList;
    int mListIndex = 0;
    bool mDragEnabled = true;
    bool mDragging = false;
    float mDragStartValue = 0;
    int mDragStartIndex = 0;
    QPointF mDragStartPos;
    bool mBipolar = false;
    bool mPointerVisible = true;
    bool mArcVisible = true;
    bool mTextVisible = true;
    bool mPlusSign = false;
    bool mInfinityAtMax = false;
    bool mInfinityAtMin = false;
    float mValue = 25;
    float mDefaultValue = 25;
    float mMinimum = 0;
    float mMaximum = 50;
    float mDragStep = 1;
    float mKeyStep = 1;
    float mWheelStep = 1;
    int mDecimals = 0;
    int mPixelsPerStep = 5;
    QRect mKnobRect;
    QFont mFont;
    QColor mBackgroundColor{"#161616"};
    QColor mPointerColor{"#43cf7c"};
    QColor mInactiveColor{"#1c1c1c"};
    bool mDimmed = false;
    float mEditorFontScale = 1.0f;
    QColor mTextColor{"#43cf7c"};
    QString mSampleText = QStringLiteral("+88");
    QString mSuffix;
    int mEditorDecimals = 0;
    bool mEditorEnabled = false;
    QLineEdit* mEditor;
    // The text font's point size for the knob's text box, refitted when the
    // box, the sample or the font changes.
    int mFittedPointSize = 0;
    QSize mFittedFor;
    // The ring picture cut at the value.
    SectorCutter mRing;
};
