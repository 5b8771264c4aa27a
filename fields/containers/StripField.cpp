/*
 * Lays out and paints a field of strips inside a scroll area. In the row shapes the strips stand
 * side by side under an optional title, scaled to the row's height, with the addition box after
 * them. In the Vertical shape they stack from the top, scaled to the column's width. Every setter
 * ends in relayout(), which replays a resize so resizeEvent recomputes all geometry from the
 * current size. Strips live in mWidgetListAll as visible/widget entries matched by default channel
 * name; hiding one offers its name in the addition box, and choosing it there shows the strip
 * again, reported as "Visible" "0" or "1".
 */
#include "StripField.h"

#include "app/GlobalFont.h"
#include "fields/record/FieldKeys.h"
#include "strips/base/StripBase.h"
#include "widgets/FitText.h"
#include "widgets/Restyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

const char* const kScrollAreaStyle = "QScrollArea {   background-color: transparent;}"
                                     "QScrollBar::sub-line:horizontal {   width: 0px;}"
                                     "QScrollBar::add-line:horizontal {   width: 0px;}"
                                     "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {   "
                                     "background: none;}";
const char* const kVerticalScrollAreaStyle = "QScrollArea {   background-color: transparent;}"
                                             "QScrollBar::sub-line:vertical {   height: 0px;}"
                                             "QScrollBar::add-line:vertical {   height: 0px;}"
                                             "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {   "
                                             "background: none;}";
const char* const kContentStyle = "QWidget {   background-color: transparent;}";
const char* const kTitleStyle = "QLabel {   text-align: left;   color: rgb(222, 222, 222);   "
                                "background-color: transparent;}";
const char* const kHandleHidden = "QScrollBar::handle:horizontal { background: transparent; }";
const char* const kHandleShown =
    "QScrollBar::handle:horizontal {   background: rgb(161, 161, 161);   min-width: 20px;   "
    "border-radius: %1px;}QScrollBar::handle:horizontal:hover {   background: rgb(224, "
    "224, 224);}QScrollBar::handle:horizontal:pressed {   background: rgb(224, 224, 224);}";
const char* const kGroove = "QScrollBar:horizontal {   background: %5;   height: %1px;   border-radius: %2px;   "
                            "margin-top: 0px;   margin-bottom: %3px;   margin-left: %4px;   margin-right: %4px;}";
const char* const kVerticalGroove = "QScrollBar:vertical {   background: rgb(22, 22, 22);   width: %1px;   "
                                    "border-radius: %2px;   margin-top: %3px;   margin-bottom: %3px;   margin-left: "
                                    "%4px;   margin-right: %4px;}";
const char* const kVerticalHandleShown = "QScrollBar::handle:vertical {   background: rgb(161, 161, 161);   "
                                         "min-height: 20px;   border-radius: %1px;}QScrollBar::handle:vertical:hover "
                                         "{   background: rgb(224, 224, 224);}QScrollBar::handle:vertical:pressed {   "
                                         "background: rgb(224, 224, 224);}";
const char* const kVerticalHandleHidden = "QScrollBar::handle:vertical { background: transparent; }";

// A unit of a length: the quotient in double precision, kept in single.
float unit(int length)
{
    // Divides in double and narrows to float, so 250 gives 2.5 and every proportion below is a
    // percent of the length.
    return float(length / 100.0);
}

// The extent along the row of a widget that keeps the aspect of its minimum
// size at the row's height; a zero minimum height keeps the minimum width.
int scaledExtent(int along, int across, int rowExtent)
{
    // A zero or negative minimum across the row gives no aspect ratio, so the minimum along the
    // row is kept as it is.
    if (across <= 0) {
        return along;
    }
    // max() keeps the factor at least 1, so a strip never shrinks below its minimum. A minimum of
    // 100 by 400 in a 600 row gives factor 1.5 and width 150; in a 300 row the width stays 100.
    const float factor = float(std::max(rowExtent, across)) / float(across);
    return int(float(along) * factor);
}

} // namespace

StripField::StripField(Shape shape, QWidget* parent)
    : OpaqueFillWidget(parent), mShape(shape),
      mColorBackground(shape == Shape::Vertical ? QColor(0, 0, 0) : QColor(31, 31, 31))
{
    setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3);")
                      .arg(mColorBackground.red())
                      .arg(mColorBackground.green())
                      .arg(mColorBackground.blue()));
    const bool vertical = shape == Shape::Vertical;
    mScrollArea.setParent(this);
    mScrollArea.setWidget(&mWidgetContent);
    mScrollArea.setWidgetResizable(true);
    // Only the scrolling axis has a scroll bar: horizontal for the row shapes, vertical for the
    // column. Its value feeds mScrollOffset so the painted panel scrolls with the strips.
    mScrollArea.setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    mScrollArea.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    mScrollArea.horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    mScrollArea.verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    mScrollArea.setFrameShape(QFrame::NoFrame);
    mScrollArea.setFrameShadow(QFrame::Plain);
    mScrollArea.setLineWidth(0);
    connect(vertical ? mScrollArea.verticalScrollBar() : mScrollArea.horizontalScrollBar(), &QScrollBar::valueChanged,
            this, &StripField::in_mScrollArea_valueChanged, Qt::UniqueConnection);
    mScrollArea.setStyleSheet(QLatin1String(vertical ? kVerticalScrollAreaStyle : kScrollAreaStyle));
    mWidgetContent.setStyleSheet(QLatin1String(kContentStyle));
    // Only Titled and Game fields parent the title label; in the other shapes it is not a child of
    // the field, so it does not appear there.
    if (shape == Shape::Titled || shape == Shape::Game) {
        mLabelTitle.setParent(this);
        mLabelTitle.setStyleSheet(QLatin1String(kTitleStyle));
    }
    mWidgetAddition.setParent(&mWidgetContent);
    // The Vertical column keeps the addition box hidden, and layoutColumn never places it.
    if (vertical) {
        mWidgetAddition.hide();
    }
    // A choice in the addition box comes back to in_mWidgetAddition_attributeChanged, which shows
    // the chosen strip.
    connect(&mWidgetAddition, &ButtonBoxS1M1::attributeChanged, this, &StripField::in_mWidgetAddition_attributeChanged,
            Qt::UniqueConnection);
    setFillColor(mColorBackground);
}

StripField::~StripField() = default;

// In titled row shapes each layout pass refits the point size to the title height, so only the
// font's other properties last there.
StripField& StripField::setFont(const QFont& font)
{
    mFont = font;
    mWidgetAddition.setFont(font);
    relayout();
    return *this;
}

// The title's width moves the tabs, the panel's end and the minimum width, hence the relayout.
StripField& StripField::setTitle(const QString& title)
{
    mLabelTitle.setText(title);
    relayout();
    return *this;
}

// Percent of the field's height: 8 on a 500 high field gives a 40 pixel title row.
StripField& StripField::setTitleHeight(float percent)
{
    mTitleHeight = percent;
    relayout();
    return *this;
}

StripField& StripField::setBackgroundColor(const QColor& color)
{
    mColorBackground = color;
    setFillColor(color);
    relayout();
    return *this;
}

StripField& StripField::setStripAreaColor(const QColor& color)
{
    mColorStripArea = color;
    relayout();
    return *this;
}

// Switches the painted panel and the mixer tabs between filled and outlined highlights; relayout
// also schedules the repaint.
StripField& StripField::setStripAreaVisible(bool visible)
{
    mStripAreaVisible = visible;
    relayout();
    return *this;
}

StripField& StripField::setAdditionVisible(bool visible)
{
    mAdditionVisible = visible;
    mWidgetAddition.setHidden(!visible);
    relayout();
    return *this;
}

// Passed to the box only, without a relayout, so the new size is used from the next layout pass
// on.
StripField& StripField::setAdditionButtonSize(int widthPercent, int heightPercent)
{
    mWidgetAddition.setAdditionButtonSize(widthPercent, heightPercent);
    return *this;
}

// Replaces the whole list. Each strip is moved into the content widget, hidden and entered as not
// visible, so nothing shows until setVisibleList is called. Every default channel name becomes an
// item of the addition box. The unique connection keeps a strip that is set twice from reporting
// twice.
void StripField::setStrips(const QList<StripBase*>& strips)
{
    mWidgetListAll.clear();
    QStringList names;
    for (StripBase* strip : strips) {
        names << strip->defaultChannelName();
        if (strip->parentWidget() != &mWidgetContent) {
            strip->setParent(&mWidgetContent);
        }
        strip->hide();
        connect(strip, &StripBase::attributeChanged, this, &StripField::in_mWidgetListAll_attributeChanged,
                Qt::UniqueConnection);
        mWidgetListAll.append({false, strip});
    }
    mWidgetAddition.setItems(names);
}

// Appends strips as visible without reparenting them, connecting them or naming them in the
// addition box. It expects them to be children of the content widget already, as FieldOriginBase2
// makes them.
void StripField::adoptStrips(const QList<StripBase*>& strips)
{
    for (StripBase* strip : strips) {
        mWidgetListAll.append({true, strip});
    }
}

// Matches by default channel name, so strips sharing a name change together and a listed name with
// no strip is ignored. Every strip not listed is hidden and becomes available in the addition box;
// an empty list hides them all.
StripField& StripField::setVisibleList(const QStringList& names)
{
    QStringList hidden;
    for (StripEntry& entry : mWidgetListAll) {
        const bool shown = names.contains(entry.widget->defaultChannelName());
        entry.visible = shown;
        entry.widget->setHidden(!shown);
        entry.widget->setEnableSilent(shown);
        if (!shown) {
            hidden << entry.widget->defaultChannelName();
        }
    }
    mWidgetAddition.setAvailableItems(hidden);
    relayout();
    return *this;
}

QList<StripBase*> StripField::strips() const
{
    QList<StripBase*> list;
    for (const StripEntry& entry : mWidgetListAll) {
        list << entry.widget;
    }
    return list;
}

// A strip that is not in this field counts as not shown.
bool StripField::isShown(const StripBase* strip) const
{
    for (const StripEntry& entry : mWidgetListAll) {
        if (entry.widget == strip) {
            return entry.visible;
        }
    }
    return false;
}

// Returns the first entry whose default channel name matches, or null for an unknown name.
StripField::StripEntry* StripField::entryOf(const QString& name)
{
    for (StripEntry& entry : mWidgetListAll) {
        if (entry.widget->defaultChannelName() == name) {
            return &entry;
        }
    }
    return nullptr;
}

// The offset is only used in paintEvent, to shift the panel with the content.
void StripField::in_mScrollArea_valueChanged(int value)
{
    mScrollOffset = value;
    update();
}

// Strips report "Hide" with their default channel name as objectName; an unknown name changes
// nothing and sends nothing. "Resize" only relays out, and any other attribute is ignored.
void StripField::in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(value);
    if (attribute == FieldKeys::kHide) {
        StripEntry* entry = entryOf(objectName);
        if (!entry) {
            return;
        }
        entry->visible = false;
        entry->widget->hide();
        entry->widget->setEnable(false);
        mWidgetAddition.addAvailableItem(objectName);
        relayout();
        emit attributeChanged(objectName, FieldKeys::kVisible, QStringLiteral("0"));
    } else if (attribute == FieldKeys::kResize) {
        relayout();
    }
}

// Whatever the box reports, its objectName names the strip to show; the attribute and value are
// never read.
void StripField::in_mWidgetAddition_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(attribute);
    Q_UNUSED(value);
    StripEntry* entry = entryOf(objectName);
    if (!entry) {
        return;
    }
    entry->visible = true;
    entry->widget->show();
    entry->widget->setEnable(true);
    relayout();
    emit attributeChanged(objectName, FieldKeys::kVisible, QStringLiteral("1"));
}

// Replays a resize at the current size so the layout is recomputed without a real resize, then
// schedules a repaint of the panel and the title row.
void StripField::relayout()
{
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void StripField::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    if (mShape == Shape::Vertical) {
        layoutColumn();
    } else {
        layoutRow();
    }
}

// Default title row without tabs: it ends at the title's right edge.
int StripField::layoutTitleRow(int titleHeight)
{
    Q_UNUSED(titleHeight);
    return mLabelTitle.x() + mLabelTitle.width();
}

// The title's left offset plus twice its width, which leaves room as wide as the title again on
// its right.
int StripField::titleRowMinimumWidth() const
{
    return mLabelTitle.x() + 2 * mLabelTitle.width();
}

// Overflow is read from the horizontal scroll bar's range; contentWidth is not used here.
bool StripField::contentOverflows(int contentWidth) const
{
    Q_UNUSED(contentWidth);
    return mScrollArea.horizontalScrollBar()->maximum() > 0;
}

void StripField::paintTitleRow(QPainter& painter)
{
    Q_UNUSED(painter);
}

// Places each visible strip from left to right at the row's height, with widths scaled from their
// minimum sizes, then the addition box. The box shows only when it is enabled and some hidden
// strip is left to offer. Returns the content width. Example: left 9, two strips 150 wide, spacing
// 5, box not shown, right 9 gives an x of 319 and a result of 323.
int StripField::placeStrips(int x, int top, int height, int spacing, int rightMargin)
{
    for (const StripEntry& entry : mWidgetListAll) {
        if (!entry.visible) {
            continue;
        }
        const QSize minimum = entry.widget->minimumSize();
        const int width = scaledExtent(minimum.width(), minimum.height(), height);
        entry.widget->setGeometry(x, top, width, height);
        x += width + spacing;
    }
    const QSize minimum = mWidgetAddition.minimumSize();
    const int width = scaledExtent(minimum.width(), minimum.height(), height);
    if (mAdditionVisible && mWidgetAddition.availableCount() != 0) {
        mWidgetAddition.setGeometry(x, top, width, height);
        x += width + spacing;
    } else {
        // Behind the right end of the content, out of sight.
        mWidgetAddition.setGeometry(x + rightMargin, top, width, height);
    }
    return x - spacing + rightMargin;
}

void StripField::layoutRow()
{
    const int W = width();
    const int H = height();
    const bool titled = mShape != Shape::Untitled;
    const bool game = mShape == Shape::Game;
    int T = 0;
    int titleRight = H / 2;
    // Example: a height of 500 and a title height of 8 give uT 5 and T 40.
    if (titled) {
        const float uT = unit(H);
        T = int(mTitleHeight * uT);
        mRectTitle = QRect(0, 0, W, T);
        mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), T));
        mLabelTitle.setFont(mFont);
        // The fitted size is measured one step below the size the label is
        // given, so the label is also made as wide as its text in its own font.
        const int measured = GlobalFont::textWidthAtHeight(std::as_const(mFont), mLabelTitle.text(), T);
        const int drawn = QFontMetrics(mFont).horizontalAdvance(mLabelTitle.text());
        FitText::placeLine(mLabelTitle,
                           QRect(int(uT * (game ? mMargins.left : 2.0f)), 0, std::max(measured, drawn), T));
        // titleRight is where the title row ends, tabs included; the panel is stretched to reach
        // at least that far.
        titleRight = layoutTitleRow(T);
    }
    // The strip area and the scroll area take everything below the title row.
    mRectStripArea = QRect(0, T, W, H - T);
    mScrollArea.setGeometry(mRectStripArea);
    const int A = H - T;
    const float u = unit(A);
    // The reference field takes its top gap and spacing in double precision,
    // the Game field every proportion in single precision.
    const int t = game ? int(mMargins.top * u) : int(0.6 * double(u));
    const int B = game ? int(mMargins.bottom * u) : int(3 * u);
    const int left = game ? int(mMargins.left * u) : int(2 * u);
    const int right = game ? int(mMargins.right * u) : left;
    const int s = game ? int(mMargins.spacing * u) : int(1.2 * double(u));
    // With A 460 the reference field gets u 4.6, t 2, B 13, left and right 9, s 5 and a strip
    // height S of 445. B is the band under the strips that the scroll bar is styled to.
    const int S = A - (B + t);
    mContentExtent = placeStrips(left, t, S, s, right);
    // Fixing the content width makes the scroll range the overflow beyond the viewport.
    mWidgetContent.setFixedWidth(mContentExtent);

    const int P = std::max(mContentExtent, titleRight);
    // The panel starts u in from the left and u above the strips. With T 40, t 2 and u 4.6 its top
    // is 37 and its height 455.
    mRectPanel =
        QRect(int(u), int(float(t + T) - u), int(double(P) - 1.6 * double(u)), int(double(S) + 2.2 * double(u)));
    // Untitled fields need at least their own height in width; titled ones take the title row
    // hook's minimum.
    setMinimumWidth(titled ? titleRowMinimumWidth() : H);

    if (!game) {
        // The reference field styles its scroll bar at once, with B as the band and the overflow
        // hook deciding whether the handle shows.
        styleScrollBar(B, left, contentOverflows(mContentExtent), QStringLiteral("rgb(22, 22, 22)"));
        return;
    }
    // The Game field styles its scroll bar a turn later, once the scroll
    // area has taken the new content width.
    const double band = double(3 * u);
    // The band, margin and colour are copied into the lambda, so the deferred styling uses this
    // pass's values. With this as the context object, the call is dropped if the field is
    // destroyed first.
    const QColor groove = mColorScrollBar;
    QTimer::singleShot(0, this, [this, band, left, groove] {
        styleScrollBar(band, left, mScrollArea.horizontalScrollBar()->maximum() >= 1,
                       QStringLiteral("rgba(%1, %2, %3, %4)")
                           .arg(groove.red())
                           .arg(groove.green())
                           .arg(groove.blue())
                           .arg(groove.alpha()));
    });
}

void StripField::styleScrollBar(double band, int sideMargin, bool handle, const QString& groove)
{
    const QString handleSheet =
        handle ? QString::fromLatin1(kHandleShown).arg(0.2 * band) : QLatin1String(kHandleHidden);
    const QString grooveSheet = QString::fromLatin1(kGroove)
                                    .replace(QLatin1String("%5"), groove)
                                    .arg(0.7 * band)
                                    .arg(0.2 * band)
                                    .arg(0.25 * band)
                                    .arg(sideMargin);
    restyle(mScrollArea.horizontalScrollBar(), handleSheet + grooveSheet);
}

// The row layout turned on its side. With W 300, u is 3, giving a margin m of 6, a scroll band V
// of 12, a spacing s of 3 and strips 282 wide with heights scaled from their minimum sizes. The
// content height is the last strip's bottom plus m.
void StripField::layoutColumn()
{
    const int W = width();
    const int H = height();
    mRectStripArea = QRect(0, 0, W, H);
    mScrollArea.setGeometry(mRectStripArea);
    const float u = unit(W);
    const int m = int(2 * u);
    const int V = int(4 * u);
    const int s = int(1.2 * double(u));
    const int SW = W - (V + m);
    int y = m;
    for (const StripEntry& entry : mWidgetListAll) {
        if (!entry.visible) {
            continue;
        }
        const QSize minimum = entry.widget->minimumSize();
        const int height = scaledExtent(minimum.height(), minimum.width(), SW);
        entry.widget->setGeometry(m, y, SW, height);
        y += height + s;
    }
    mContentExtent = y - s + m;
    mWidgetContent.setFixedHeight(mContentExtent);
    mRectPanel = QRect(0, 0, W, H);
    styleVerticalScrollBar(V);
}

// The groove width is the band, its radius a tenth of it and its margins three tenths. The handle
// gets a colour only if the vertical range is above zero when this runs.
void StripField::styleVerticalScrollBar(int band)
{
    const QString groove =
        QString::fromLatin1(kVerticalGroove).arg(band).arg(0.1 * band).arg(0.3 * band).arg(0.3 * band);
    const QString handle = mScrollArea.verticalScrollBar()->maximum() > 0
                               ? QString::fromLatin1(kVerticalHandleShown).arg(0.1 * band)
                               : QString::fromLatin1(kVerticalHandleHidden);
    restyle(mScrollArea.verticalScrollBar(), groove + handle);
}

void StripField::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(mColorBackground);
    painter.drawRect(rect());
    painter.restore();
    // The Vertical column paints only its background: no panel and no title row.
    if (mShape == Shape::Vertical) {
        return;
    }
    if (mStripAreaVisible) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(mColorStripArea);
        // Integer division before the conversion: a 455 high panel gets a radius of 9.
        const qreal radius = mRectPanel.height() / 50;
        // Shifting by the scroll offset makes the panel move with the strips instead of staying
        // fixed under them.
        painter.drawRoundedRect(
            QRectF(mRectPanel.x() - mScrollOffset, mRectPanel.y(), mRectPanel.width(), mRectPanel.height()), radius,
            radius, Qt::AbsoluteSize);
        painter.restore();
    }
    // The title row's highlights are painted last, over the panel.
    paintTitleRow(painter);
}
