#pragma once

#include "widgets/OpaqueFillWidget.h"
#include "widgets/buttons/ButtonBoxS1M1.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

class StripBase;

// A strip field: the column a console page fills with channel strips. From
// top to bottom a title band (its font fitted to the band) and a scrolling
// strip area in which the strips stand side by side at one height, each
// keeping the aspect of its minimum size, followed by the "+" box that
// offers the strips the user hid. The field hides a strip that asks for it,
// brings it back when picked in the box, enables or disables it, and reports
// each change as (channel name, "Visible", "0" or "1"). It stores nothing:
// the columns over it persist the visible list.
//
// A strip is known by its default channel name. Every field class is one of
// the shapes below; the mixer field adds its tabs through the title-row
// hooks. Sizes are units of a hundredth of the height, computed in double,
// kept in single precision and truncated.
class StripField : public OpaqueFillWidget
{
    Q_OBJECT

public:
    ~StripField() override;

    StripField& setFont(const QFont& font);
    StripField& setTitle(const QString& title);
    // Percent of the field height.
    StripField& setTitleHeight(float percent);
    StripField& setBackgroundColor(const QColor& color);
    StripField& setStripAreaColor(const QColor& color);
    StripField& setStripAreaVisible(bool visible);
    StripField& setAdditionVisible(bool visible);
    // Passed to the box; the field keeps its layout.
    StripField& setAdditionButtonSize(int widthPercent, int heightPercent);
    // Shows and silently enables exactly the listed strips, in the order of
    // the strip list; the box offers the others.
    StripField& setVisibleList(const QStringList& names);

    // The widget the field's strips live on. Strips built on it are taken
    // without a re-parenting, which would re-polish each strip entirely.
    QWidget& contentWidget() { return mWidgetContent; }

    bool isAdditionVisible() const { return mAdditionVisible; }
    bool isStripAreaVisible() const { return mStripAreaVisible; }
    QString title() const { return mLabelTitle.text(); }
    // The strips in list order and whether each is shown.
    QList<StripBase*> strips() const;
    bool isShown(const StripBase* strip) const;

    // What the last layout pass computed, in field coordinates.
    QRect titleRect() const { return mRectTitle; }
    QRect stripAreaRect() const { return mRectStripArea; }
    QRect panelRect() const { return mRectPanel; }
    int contentWidth() const { return mContentExtent; }
    const QLabel& titleLabel() const { return mLabelTitle; }
    ButtonBoxS1M1& additionBox() { return mWidgetAddition; }
    QScrollArea& scrollArea() { return mScrollArea; }
    const QScrollArea& scrollArea() const { return mScrollArea; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mScrollArea_valueChanged(int value);
    // "Hide" from a strip hides and disables it; "Resize" lays out again.
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value);
    // A pick in the box shows and enables the strip.
    void in_mWidgetAddition_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    enum class Shape
    {
        Titled,   // the reference: title band over the strip row
        Untitled, // the strip row over the whole field
        Vertical, // strips stacked in a vertically scrolling column
        Game,     // titled, with settable margins and a deferred scroll-bar style
    };
    StripField(Shape shape, QWidget* parent);

    // Takes the strips into the field, all hidden, none offered yet.
    void setStrips(const QList<StripBase*>& strips);
    // Takes strips the field made itself: shown, not listened to, not offered.
    void adoptStrips(const QList<StripBase*>& strips);
    // Runs the layout for the current size, then repaints.
    void relayout();

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The title row after the title label: lays out what follows the label
    // (the mixer's tabs) and gives its right end, which the panel reaches.
    virtual int layoutTitleRow(int titleHeight);
    // The field's minimum width from its title row.
    virtual int titleRowMinimumWidth() const;
    // Whether the content overflows the viewport, for the scroll-bar handle.
    virtual bool contentOverflows(int contentWidth) const;
    // Painted over the panel (the mixer's tab highlights).
    virtual void paintTitleRow(QPainter& painter);

    const QFont& fieldFont() const { return mFont; }
    QFont& fieldFont() { return mFont; }
    QColor stripAreaColor() const { return mColorStripArea; }
    QLabel& label() { return mLabelTitle; }

    // The Game field's proportions, in percent.
    struct Margins
    {
        float top = 0.6f;
        float bottom = 3.0f;
        float left = 2.0f;
        float right = 2.0f;
        float spacing = 1.2f;
    };
    Margins mMargins;
    QColor mColorScrollBar = QColor(22, 22, 22);

private:
    struct StripEntry
    {
        bool visible;
        StripBase* widget;
    };
    // The entry of the first strip with this channel name, or null.
    StripEntry* entryOf(const QString& name);
    void layoutRow();
    void layoutColumn();
    // Strips and box left to right from x; the content width.
    int placeStrips(int x, int top, int height, int spacing, int rightMargin);
    void styleScrollBar(double band, int sideMargin, bool handle, const QString& groove);
    void styleVerticalScrollBar(int band);

    const Shape mShape;
    QFont mFont;
    float mTitleHeight = 5.3f;
    QColor mColorBackground;
    QColor mColorStripArea = QColor(128, 128, 128);
    QRect mRectTitle;
    QRect mRectStripArea;
    QRect mRectPanel;
    QLabel mLabelTitle;
    QScrollArea mScrollArea;
    int mScrollOffset = 0;
    QWidget mWidgetContent;
    QList<StripEntry> mWidgetListAll;
    ButtonBoxS1M1 mWidgetAddition;
    bool mStripAreaVisible = true;
    bool mAdditionVisible = true;
    int mContentExtent = 0;
};
