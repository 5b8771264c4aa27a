/*
 * Implements the Chart view around a single QChart. It records a range for each axis index so the
 * text labels can be placed, keeps draggable handles as groups of three series held by value, and
 * hands the scrolling and static curve calls to five family members. Each paint first moves the
 * text labels to match the current axis mapping. A mouse press grabs a handle near the cursor,
 * each move snaps and clamps that handle to the value axes and emits handleMovement, and the
 * release ends the drag. The destructor takes every series held by value off the chart and deletes
 * the axes before the chart clears what remains.
 */
#include "widgets/chart/Chart.h"

#include "widgets/chart/ChartAxes.h"
#include "widgets/chart/SeriesPen.h"

#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QValueAxis>

#include <cmath>

// One draggable handle: an image marker holding a single point, and one line through it in each
// direction that spans the axes. All three series live inside this entry, so they must leave the
// chart before the entry is freed.
struct Chart::HandleEntry
{
    QScatterSeries marker;
    QLineSeries horizontalGuide;
    QLineSeries verticalGuide;
};

// A free text item that placeAxisLabels() moves. An axisIndex of 1 places it by an x value and 2
// by a y value; labels with any other index are never moved. The alignment is compared by
// equality, so combined flags other than AlignCenter fall to the default placement.
struct Chart::AxisLabel
{
    int axisIndex;
    double value;
    int alignment;
    bool inside;
    std::unique_ptr<QGraphicsTextItem> item;
};

namespace {

// Dynamic property names set on every marker series; mouseMoveEvent reads them to freeze one
// coordinate of a drag.
constexpr char kLockX[] = "LockX";
constexpr char kLockY[] = "LockY";
// The presets use this colour for both the chart background and the plot area.
const QColor kPlotColor(22, 22, 22);

// Index 1 and any unlisted index, for example -1 or 7, fall to the bottom, so setAxis with such an
// index replaces the bottom axis.
Qt::Alignment sideOf(int index)
{
    switch (index) {
    case 0:
        return Qt::AlignTop;
    case 2:
        return Qt::AlignLeft;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignBottom;
    }
}

// Qt's fuzzy comparison, per coordinate; near zero by absolute difference.
bool samePoint(const QPointF& a, const QPointF& b)
{
    // qFuzzyCompare cannot handle a zero argument, so a zero on either side switches to an
    // absolute check: 0 and 1e-13 compare equal, while 0 and 0.5 do not.
    auto same = [](double x, double y) { return x == 0 || y == 0 ? qFuzzyIsNull(x - y) : qFuzzyCompare(x, y); };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

// Halves away from zero.
QPointF rounded(const QPointF& point)
{
    // Applied to mouse positions, so hit tests and value mapping start from whole pixels.
    return QPointF(std::round(point.x()), std::round(point.y()));
}

// Gives the preset axes white labels, a solid light gray axis line and solid grid lines. Other pen
// fields keep the axis's current values. It is a template because both QValueAxis and
// QLogValueAxis pass through it.
template <typename Axis> void setPens(Axis* axis, double lineWidth, const QColor& gridColor, double gridWidth)
{
    axis->setLabelsColor(Qt::white);
    QPen line = axis->linePen();
    line.setColor(Qt::lightGray);
    line.setStyle(Qt::SolidLine);
    line.setWidthF(lineWidth);
    axis->setLinePen(line);
    QPen grid = axis->gridLinePen();
    grid.setColor(gridColor);
    grid.setStyle(Qt::SolidLine);
    grid.setWidthF(gridWidth);
    axis->setGridLinePen(grid);
}

} // namespace

// The view gets its chart at construction: a view built without one makes a
// chart of its own, which setChart() would only let go of, never delete.
Chart::Chart(QWidget* parent)
    : QChartView(new QChart, parent), mChart(chart()),
      mScrollLineSeries(ChartScrollFamily::Type::Line, mChart,
                        [this](QTimer& timer) {
                            // The family hands each of its timers to this lambda. All of them
                            // reach one slot, which tells them apart by the timer's Binding
                            // property (see tickFromTimer).
                            connect(&timer, &QTimer::timeout, this, &Chart::in_ScrollLineSeriesTimers_timeout);
                        }),
      mScrollSplineSeries(ChartScrollFamily::Type::Spline, mChart,
                          [this](QTimer& timer) {
                              connect(&timer, &QTimer::timeout, this, &Chart::in_ScrollSplineSeriesTimers_timeout);
                          }),
      mScrollAreaSeries(ChartScrollFamily::Type::Area, mChart,
                        [this](QTimer& timer) {
                            connect(&timer, &QTimer::timeout, this, &Chart::in_ScrollAreaSeriesTimers_timeout);
                        }),
      mSplineSeries(mChart, [] { return new QSplineSeries; }), mLineSeries(mChart, [] { return new QLineSeries; })
{
    setRenderHint(QPainter::Antialiasing);
    // QChart hides the plot area background by default; it must be shown for setPlotAreaColor and
    // the presets to have any effect.
    mChart->setPlotAreaBackgroundVisible(true);
    mChart->legend()->hide();
}

Chart::~Chart()
{
    // Series held by value leave the chart before they are freed; the chart
    // deletes only the static curves.
    for (auto& [name, entry] : mHandles) {
        mChart->removeSeries(&entry->marker);
        mChart->removeSeries(&entry->horizontalGuide);
        mChart->removeSeries(&entry->verticalGuide);
    }
    mHandles.clear();
    mScrollLineSeries.removeAll();
    mScrollSplineSeries.removeAll();
    mScrollAreaSeries.removeAll();
    // Each axis came in through setAxis, which took ownership, so each is detached and deleted
    // here.
    for (QAbstractAxis* axis : mChart->axes()) {
        mChart->removeAxis(axis);
        delete axis;
    }
    // Freeing a label item also takes it out of the scene.
    mAxisLabels.clear();
    mChart->removeAllSeries();
}

Chart& Chart::setChartMargins(int left, int top, int right, int bottom)
{
    // These are the margins of the chart's layout, separate from the QChart::setMargins values
    // that the presets set.
    mChart->layout()->setContentsMargins(left, top, right, bottom);
    return *this;
}

Chart& Chart::setBackgroundColor(const QColor& color)
{
    mChart->setBackgroundBrush(color);
    return *this;
}

Chart& Chart::setPlotAreaColor(const QColor& color)
{
    mChart->setPlotAreaBackgroundBrush(color);
    return *this;
}

Chart& Chart::setFont(const QFont& font)
{
    // The font is kept so that later setAxis and addAxisLabel calls use it too, and so
    // placeAxisLabels measures text with it.
    mFont = font;
    for (QAbstractAxis* axis : mChart->axes()) {
        axis->setLabelsFont(font);
    }
    for (const auto& label : mAxisLabels) {
        label->item->setFont(font);
    }
    return *this;
}

QList<QAbstractAxis*> Chart::axesAt(int index) const
{
    QList<QAbstractAxis*> found;
    for (QAbstractAxis* axis : mChart->axes()) {
        // Matches by the side the axis was added to; several axes on one side are all returned, in
        // the chart's order.
        if (axis->alignment() == sideOf(index)) {
            found.append(axis);
        }
    }
    return found;
}

Chart& Chart::setAxis(int index, QAbstractAxis* axis, double min, double max)
{
    // Only .first of indexes 1 and 2 is read later, as the crossing point for the other axis's
    // labels. A later range change on the axis itself does not update this record.
    mAxisRanges.insert(index, {min, max});
    // Every axis already on that side is deleted, so a pointer kept from axis() for this index
    // dangles afterwards. The axis passed in must not be null.
    for (QAbstractAxis* old : axesAt(index)) {
        mChart->removeAxis(old);
        delete old;
    }
    axis->setLabelsFont(mFont);
    mChart->addAxis(axis, sideOf(index));
    return *this;
}

QAbstractAxis* Chart::axis(int index) const
{
    const QList<QAbstractAxis*> axes = axesAt(index);
    // The first of several axes sharing the side; null if the side has none.
    return axes.isEmpty() ? nullptr : axes.first();
}

Chart& Chart::setAxesVisible(bool visible)
{
    for (QAbstractAxis* axis : mChart->axes()) {
        axis->setVisible(visible);
    }
    return *this;
}

Chart& Chart::setAxisVisible(int index, bool visible)
{
    for (QAbstractAxis* axis : axesAt(index)) {
        axis->setVisible(visible);
    }
    return *this;
}

Chart& Chart::setGridLinesVisible(bool visible)
{
    for (QAbstractAxis* axis : mChart->axes()) {
        axis->setGridLineVisible(visible);
    }
    return *this;
}

Chart& Chart::setAxisGridLinesVisible(int index, bool visible)
{
    for (QAbstractAxis* axis : axesAt(index)) {
        axis->setGridLineVisible(visible);
    }
    return *this;
}

Chart& Chart::setupDbAxes()
{
    // Bottom (1) and left (2) get identical -48..0 axes. Five ticks put grid lines every 12 dB at
    // -48, -36, -24, -12 and 0. The built-in labels are hidden, and the text labels below stand in
    // for them.
    for (int index : {1, 2}) {
        auto* axis = new QValueAxis;
        axis->setRange(-48, 0);
        axis->setTickCount(5);
        setPens(axis, 1.0, QColor(45, 45, 45), 2.0);
        axis->setLabelsVisible(false);
        axis->setLineVisible(false);
        // Passing the axis's own limits records -48 and 0 for label placement.
        setAxis(index, axis, axis->min(), axis->max());
    }
    const QColor text(222, 222, 222);
    for (int db : {-12, -24, -36}) {
        // AlignRight matches no branch in placeAxisLabels, so each text starts at its tick.
        // Because inside is true, it is lifted above the bottom line of the plot, at the recorded
        // -48.
        addAxisLabel(1, QString::number(db), text, Qt::AlignRight, db, true);
    }
    for (int db : {0, -6, -12, -18, -24, -36}) {
        // The text is "-" followed by the negated value, so 0 reads "-0" and -6 reads "-6". Each
        // label sits at the left edge (inside) with its top h/5 above the tick's line. No label is
        // made for -48.
        addAxisLabel(2, QStringLiteral("-%1").arg(-db), text, Qt::AlignBottom, db, true);
    }
    mChart->setMargins(QMargins(2, 3, 3, 3));
    mChart->setBackgroundBrush(kPlotColor);
    mChart->setPlotAreaBackgroundBrush(kPlotColor);
    return *this;
}

Chart& Chart::setupFrequencyAxes()
{
    auto* frequency = new QLogValueAxis;
    frequency->setRange(20, 22000);
    // Eight minor lines between neighbouring major ticks, drawn dashed and thinner (0.3) than the
    // 0.5 major grid.
    frequency->setMinorTickCount(8);
    // Whole hertz and whole decibels, without a decimal ("100", not "100.0").
    frequency->setLabelFormat(QStringLiteral("%g"));
    setPens(frequency, 1.0, Qt::lightGray, 0.5);
    QPen minor = frequency->minorGridLinePen();
    minor.setColor(Qt::lightGray);
    minor.setStyle(Qt::DashLine);
    minor.setWidthF(0.3);
    frequency->setMinorGridLinePen(minor);
    // With these records, text labels on the bottom axis sit at -20 dB and labels on the left axis
    // sit at 20 Hz.
    setAxis(1, frequency, 20, 22000);

    auto* gain = new QValueAxis;
    gain->setRange(-20, 20);
    gain->setTickCount(5);
    gain->setLabelFormat(QStringLiteral("%g"));
    setPens(gain, 1.0, Qt::lightGray, 0.5);
    setAxis(2, gain, -20, 20);

    mChart->setMargins(QMargins(0, 0, 0, 0));
    mChart->setBackgroundBrush(kPlotColor);
    mChart->setPlotAreaBackgroundBrush(kPlotColor);
    return *this;
}

Chart& Chart::addAxisLabel(int axisIndex, const QString& text, const QColor& color, int alignment, double value,
                           bool inside)
{
    // Labels are never deduplicated: adding the same axis and value twice draws two items.
    auto label = std::make_unique<AxisLabel>(
        AxisLabel{axisIndex, value, alignment, inside, std::make_unique<QGraphicsTextItem>()});
    label->item->setFont(mFont);
    label->item->setPlainText(text);
    label->item->setDefaultTextColor(color);
    // The scene shows the item, but the unique_ptr in mAxisLabels owns it.
    mChart->scene()->addItem(label->item.get());
    mAxisLabels.push_back(std::move(label));
    // Fits the chart to the view again.
    QResizeEvent event(size(), size());
    // The base handler runs with the old and new sizes equal, which refits the chart without a
    // real resize.
    QChartView::resizeEvent(&event);
    return *this;
}

Chart& Chart::clearAxisLabels()
{
    // Destroys every label item, so any pointer taken from axisLabelItems() dangles afterwards.
    mAxisLabels.clear();
    viewport()->update();
    return *this;
}

QList<QGraphicsTextItem*> Chart::axisLabelItems() const
{
    // The chart still owns the returned items; they stay valid until the labels are cleared or the
    // chart is destroyed.
    QList<QGraphicsTextItem*> items;
    for (const auto& label : mAxisLabels) {
        items.append(label->item.get());
    }
    return items;
}

void Chart::placeAxisLabels()
{
    const QFontMetrics metrics(mFont);
    // Offsets are fractions of the line height in integer division. With h = 15: h/3 = 5, h/4 = 3,
    // h/5 = 3, h/2 = 7.
    const int h = metrics.height();
    for (const auto& label : mAxisLabels) {
        const int w = metrics.horizontalAdvance(label->item->toPlainText());
        if (label->axisIndex == 1) {
            // A bottom-axis label sits at its x value on the line of the left axis's recorded
            // minimum. If index 2 was never set, value() yields (0, 0) and the label sits at y =
            // 0.
            const QPointF at = mChart->mapToPosition(QPointF(label->value, mAxisRanges.value(2).first));
            double x = at.x();
            // AlignLeft ends the text h/3 left of the tick. Centre shifts it left by half its
            // width plus h/4. Any other alignment, AlignRight included, starts the text at the
            // tick. With w = 20, h = 15 and the tick at x = 100, left gives 75 and centre 87.
            if (label->alignment == Qt::AlignLeft) {
                x = at.x() - w - h / 3;
            } else if (label->alignment == Qt::AlignHCenter || label->alignment == Qt::AlignCenter) {
                x = at.x() - w / 2 - h / 4;
            }
            // Inside raises the text a full line plus h/5 so it sits within the plot. Outside
            // raises it only h/5, so it hangs below the axis line.
            const double y = label->inside ? at.y() - h - h / 5 : at.y() - h / 5;
            label->item->setPos(x, y);
        } else if (label->axisIndex == 2) {
            // A left-axis label sits at its y value on the column of the bottom axis's recorded
            // minimum.
            const QPointF at = mChart->mapToPosition(QPointF(mAxisRanges.value(1).first, label->value));
            double y = at.y();
            // Top puts the text above the tick's line, bottom just below it, and centre half a
            // line plus a quarter above. Other alignments start at the tick's y. With h = 15 and
            // the tick at y = 200: top 182, bottom 197, centre 190.
            if (label->alignment == Qt::AlignTop) {
                y = at.y() - h - h / 5;
            } else if (label->alignment == Qt::AlignBottom) {
                y = at.y() - h / 5;
            } else if (label->alignment == Qt::AlignVCenter || label->alignment == Qt::AlignCenter) {
                y = at.y() - h / 2 - h / 4;
            }
            // Inside starts the text at the axis line, within the plot. Outside ends it h/3 to the
            // left of that line.
            const double x = label->inside ? at.x() : at.x() - w - h / 3;
            label->item->setPos(x, y);
        }
    }
}

Chart::HandleEntry* Chart::handle(const QString& name) const
{
    const auto found = mHandles.find(name);
    // Null for an unknown name. The pointer stays valid until removeHandle or destruction.
    return found == mHandles.end() ? nullptr : found->second.get();
}

QScatterSeries* Chart::handleMarker(const QString& name) const
{
    HandleEntry* entry = handle(name);
    return entry ? &entry->marker : nullptr;
}

QLineSeries* Chart::handleGuide(const QString& name, Qt::Orientation orientation) const
{
    HandleEntry* entry = handle(name);
    if (!entry) {
        return nullptr;
    }
    return orientation == Qt::Horizontal ? &entry->horizontalGuide : &entry->verticalGuide;
}

Chart& Chart::addHandle(const QString& name, const QString& imagePath, const QPointF& position)
{
    // Empty names and names already in use are ignored, so a second add never moves or replaces a
    // handle.
    if (name.isEmpty() || handle(name)) {
        return *this;
    }
    const QImage file(imagePath);
    // A missing or unreadable image is reported, and nothing is added.
    if (file.isNull()) {
        qWarning() << "Chart::addHandle // no image for the handle" << name << "at" << imagePath;
        return *this;
    }
    QValueAxis* horizontal = ChartAxes::firstValue(mChart, Qt::Horizontal);
    QValueAxis* vertical = ChartAxes::firstValue(mChart, Qt::Vertical);
    // Both orientations need a QValueAxis; if either is missing, no series is created at all.
    if (!horizontal || !vertical) {
        qWarning() << "Chart::addHandle // the chart has no value axes to drag on; handle not added:" << name;
        return *this;
    }
    auto entry = std::make_unique<HandleEntry>();
    // The series join the chart before attachAxis, which only works for a series already on the
    // chart.
    mChart->addSeries(&entry->horizontalGuide);
    mChart->addSeries(&entry->verticalGuide);
    mChart->addSeries(&entry->marker);

    // Redrawing the file onto a transparent ARGB32 canvas gives the brush an alpha channel
    // whatever the source format.
    QImage image(file.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, file);
    painter.end();
    QScatterSeries& marker = entry->marker;
    marker.setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    // The marker is square and as wide as the image's longer side; a 24x16 image gives a 24-pixel
    // marker, which is also its grab radius. The pen is transparent, so no outline shows.
    marker.setMarkerSize(std::max(image.width(), image.height()));
    marker.setBrush(QBrush(image));
    marker.setPen(QPen(Qt::transparent));
    marker.attachAxis(horizontal);
    marker.attachAxis(vertical);
    // Both locks start off. Every marker carries these properties, so mouseMoveEvent reads them
    // without a check.
    marker.setProperty(kLockX, false);
    marker.setProperty(kLockY, false);
    marker.append(position);

    const QPen guide(QBrush(Qt::gray), 1, Qt::DashLine);
    for (QLineSeries* line : {&entry->horizontalGuide, &entry->verticalGuide}) {
        line->setPen(guide);
        line->attachAxis(horizontal);
        line->attachAxis(vertical);
    }
    // Each guide spans the whole axis range as it is now: the horizontal one at the handle's y,
    // the vertical one at its x.
    entry->horizontalGuide.append({{horizontal->min(), position.y()}, {horizontal->max(), position.y()}});
    entry->verticalGuide.append({{position.x(), vertical->min()}, {position.x(), vertical->max()}});
    mHandles.emplace(name, std::move(entry));
    return *this;
}

Chart& Chart::removeHandle(const QString& name)
{
    const auto found = mHandles.find(name);
    if (found != mHandles.end()) {
        mChart->removeSeries(&found->second->marker);
        mChart->removeSeries(&found->second->horizontalGuide);
        mChart->removeSeries(&found->second->verticalGuide);
        // Erasing the entry frees its series, so pointers from handleMarker or handleGuide dangle
        // afterwards. A drag on this handle stops, because mouseMoveEvent finds no entry for
        // mDragHandle.
        mHandles.erase(found);
    }
    return *this;
}

Chart& Chart::setHandlePosition(const QString& name, const QPointF& position)
{
    HandleEntry* entry = handle(name);
    if (!entry) {
        return *this;
    }
    // addHandle left the marker with one point, index 0, which is replaced here.
    entry->marker.replace(0, position);
    // The guides span the axes as they are now, if the chart still has them.
    if (const QValueAxis* horizontal = ChartAxes::firstValue(mChart, Qt::Horizontal)) {
        entry->horizontalGuide.replace({{horizontal->min(), position.y()}, {horizontal->max(), position.y()}});
    }
    if (const QValueAxis* vertical = ChartAxes::firstValue(mChart, Qt::Vertical)) {
        entry->verticalGuide.replace({{position.x(), vertical->min()}, {position.x(), vertical->max()}});
    }
    return *this;
}

Chart& Chart::setHandleLocked(const QString& name, bool locked)
{
    // Runs both setters in turn on the same name.
    return setHandleLockX(name, locked).setHandleLockY(name, locked);
}

Chart& Chart::setHandleLockX(const QString& name, bool locked)
{
    if (HandleEntry* entry = handle(name)) {
        entry->marker.setProperty(kLockX, locked);
    }
    return *this;
}

Chart& Chart::setHandleLockY(const QString& name, bool locked)
{
    if (HandleEntry* entry = handle(name)) {
        entry->marker.setProperty(kLockY, locked);
    }
    return *this;
}

Chart& Chart::setHandleVisible(const QString& name, bool visible)
{
    if (HandleEntry* entry = handle(name)) {
        entry->marker.setVisible(visible);
    }
    return *this;
}

void Chart::setGuides(const QString& name, Guides guides, const std::function<void(QLineSeries&)>& change)
{
    HandleEntry* entry = handle(name);
    if (!entry) {
        return;
    }
    // Horizontal passes only the first test and Vertical only the second. Both passes the two
    // tests, changing the horizontal guide first.
    if (guides != Guides::Vertical) {
        change(entry->horizontalGuide);
    }
    if (guides != Guides::Horizontal) {
        change(entry->verticalGuide);
    }
}

void Chart::setGuidePens(const QString& name, Guides guides, const std::function<void(QPen&)>& change)
{
    setGuides(name, guides, [&change](QLineSeries& line) { changeSeriesPen(&line, change); });
}

Chart& Chart::setHandleGuidesVisible(const QString& name, bool visible)
{
    setGuides(name, Guides::Both, [visible](QLineSeries& line) { line.setVisible(visible); });
    return *this;
}

Chart& Chart::setHandleHorizontalGuideVisible(const QString& name, bool visible)
{
    setGuides(name, Guides::Horizontal, [visible](QLineSeries& line) { line.setVisible(visible); });
    return *this;
}

Chart& Chart::setHandleVerticalGuideVisible(const QString& name, bool visible)
{
    setGuides(name, Guides::Vertical, [visible](QLineSeries& line) { line.setVisible(visible); });
    return *this;
}

Chart& Chart::setHandleGuidesStyle(const QString& name, Qt::PenStyle style)
{
    setGuidePens(name, Guides::Both, [style](QPen& pen) { pen.setStyle(style); });
    return *this;
}

Chart& Chart::setHandleHorizontalGuideStyle(const QString& name, Qt::PenStyle style)
{
    setGuidePens(name, Guides::Horizontal, [style](QPen& pen) { pen.setStyle(style); });
    return *this;
}

Chart& Chart::setHandleVerticalGuideStyle(const QString& name, Qt::PenStyle style)
{
    setGuidePens(name, Guides::Vertical, [style](QPen& pen) { pen.setStyle(style); });
    return *this;
}

Chart& Chart::setHandleGuidesWidth(const QString& name, int width)
{
    setGuidePens(name, Guides::Both, [width](QPen& pen) { pen.setWidth(width); });
    return *this;
}

Chart& Chart::setHandleHorizontalGuideWidth(const QString& name, int width)
{
    setGuidePens(name, Guides::Horizontal, [width](QPen& pen) { pen.setWidth(width); });
    return *this;
}

Chart& Chart::setHandleVerticalGuideWidth(const QString& name, int width)
{
    setGuidePens(name, Guides::Vertical, [width](QPen& pen) { pen.setWidth(width); });
    return *this;
}

Chart& Chart::setHandleGuidesColor(const QString& name, const QColor& color)
{
    setGuidePens(name, Guides::Both, [&color](QPen& pen) { pen.setColor(color); });
    return *this;
}

Chart& Chart::setHandleHorizontalGuideColor(const QString& name, const QColor& color)
{
    setGuidePens(name, Guides::Horizontal, [&color](QPen& pen) { pen.setColor(color); });
    return *this;
}

Chart& Chart::setHandleVerticalGuideColor(const QString& name, const QColor& color)
{
    setGuidePens(name, Guides::Vertical, [&color](QPen& pen) { pen.setColor(color); });
    return *this;
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    const QPointF press = rounded(event->position());
    // mHandles is ordered by name, so where markers overlap, the name that sorts first wins.
    for (auto& [name, entry] : mHandles) {
        QScatterSeries& marker = entry->marker;
        // Hidden markers, and markers with no point, cannot be grabbed.
        if (!marker.isVisible() || marker.count() == 0) {
            continue;
        }
        const QPointF centre = mChart->mapToPosition(marker.at(0), &marker);
        // The whole marker size is the hit radius.
        if (marker.markerSize() > QLineF(press, centre).length()) {
            mDragging = true;
            mDragHandle = name;
            break;
        }
    }
    // The press reaches QChartView whether or not a handle was grabbed.
    QChartView::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    HandleEntry* entry = mDragging ? handle(mDragHandle) : nullptr;
    const QValueAxis* horizontal = ChartAxes::firstValue(mChart, Qt::Horizontal);
    const QValueAxis* vertical = ChartAxes::firstValue(mChart, Qt::Vertical);
    // Without an active drag, with the dragged handle removed, or with the chart lacking a value
    // axis, the move only goes to the base class.
    if (!entry || !horizontal || !vertical) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    QScatterSeries& marker = entry->marker;
    const QPointF current = marker.at(0);
    QPointF point = current;
    // The cursor is mapped to values through the marker's own attached axes.
    const QPointF value = mChart->mapToValue(rounded(event->position()), &marker);
    auto snap = [this](double v, const QValueAxis* axis) {
        // Rounds to the nearest multiple of mSnapStep (1 by default) in float, then clamps into
        // the axis range. With step 1 on a -20..20 axis, 3.6 becomes 4 and 25.2 becomes 20.
        const double snapped = double(float(std::round(v / mSnapStep)) * mSnapStep);
        return std::min(std::max(snapped, axis->min()), axis->max());
    };
    // The crossed names: "LockX" holds the y coordinate, "LockY" the x.
    if (!marker.property(kLockX).toBool()) {
        point.setY(snap(value.y(), vertical));
        // Each guide moves only with the coordinate that changed, and spans the axis range as it
        // is now.
        entry->horizontalGuide.replace({{horizontal->min(), point.y()}, {horizontal->max(), point.y()}});
    }
    if (!marker.property(kLockY).toBool()) {
        point.setX(snap(value.x(), horizontal));
        entry->verticalGuide.replace({{point.x(), vertical->min()}, {point.x(), vertical->max()}});
    }
    // Only a real change, judged by samePoint, updates the marker and emits. A move within the
    // same snapped step, or along locked coordinates only, emits nothing.
    if (!samePoint(point, current)) {
        marker.replace(0, point);
        emit handleMovement(mDragHandle, point);
    }
    QChartView::mouseMoveEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    // Clearing the drag makes later moves do nothing until the next press on a marker.
    if (mDragging && !mDragHandle.isEmpty()) {
        mDragging = false;
        mDragHandle.clear();
    }
    QChartView::mouseReleaseEvent(event);
}

void Chart::paintEvent(QPaintEvent* event)
{
    // Repositioning on every paint keeps the labels on their ticks after resizes or axis changes,
    // without a separate resize hook.
    placeAxisLabels();
    QChartView::paintEvent(event);
}

void Chart::tickFromTimer(ChartScrollFamily& family)
{
    // A direct call, where sender() is not a QTimer, does nothing. The timer's Binding property
    // names the series to advance.
    if (auto* timer = qobject_cast<QTimer*>(sender())) {
        family.tick(timer->property("Binding").toString());
    }
}

void Chart::in_ScrollLineSeriesTimers_timeout()
{
    tickFromTimer(mScrollLineSeries);
}

void Chart::in_ScrollSplineSeriesTimers_timeout()
{
    tickFromTimer(mScrollSplineSeries);
}

void Chart::in_ScrollAreaSeriesTimers_timeout()
{
    tickFromTimer(mScrollAreaSeries);
}

ChartScrollFamily& Chart::scrollFamily(ChartScrollFamily::Type type)
{
    switch (type) {
    case ChartScrollFamily::Type::Spline:
        return mScrollSplineSeries;
    case ChartScrollFamily::Type::Area:
        return mScrollAreaSeries;
    case ChartScrollFamily::Type::Line:
        // Line, and any value outside the enum, fall through to the line family.
        break;
    }
    return mScrollLineSeries;
}

// Scrolling series: each family by its own names.

Chart& Chart::addScrollLineSeries(const QString& name, double defaultData)
{
    mScrollLineSeries.add(name, defaultData);
    return *this;
}

Chart& Chart::addScrollSplineSeries(const QString& name, double defaultData)
{
    mScrollSplineSeries.add(name, defaultData);
    return *this;
}

Chart& Chart::addScrollAreaSeries(const QString& name, double defaultData)
{
    mScrollAreaSeries.add(name, defaultData);
    return *this;
}

Chart& Chart::removeScrollLineSeries(const QString& name)
{
    mScrollLineSeries.remove(name);
    return *this;
}

Chart& Chart::removeScrollSplineSeries(const QString& name)
{
    mScrollSplineSeries.remove(name);
    return *this;
}

Chart& Chart::removeScrollAreaSeries(const QString& name)
{
    mScrollAreaSeries.remove(name);
    return *this;
}

Chart& Chart::setScrollLineSeriesData(const QString& name, double value)
{
    mScrollLineSeries.setData(name, value);
    return *this;
}

Chart& Chart::setScrollSplineSeriesData(const QString& name, double value)
{
    mScrollSplineSeries.setData(name, value);
    return *this;
}

Chart& Chart::setScrollAreaSeriesData(const QString& name, double value)
{
    mScrollAreaSeries.setData(name, value);
    return *this;
}

Chart& Chart::clearScrollLineSeries(const QString& name)
{
    mScrollLineSeries.clear(name);
    return *this;
}

Chart& Chart::clearScrollSplineSeries(const QString& name)
{
    mScrollSplineSeries.clear(name);
    return *this;
}

Chart& Chart::clearScrollAreaSeries(const QString& name)
{
    mScrollAreaSeries.clear(name);
    return *this;
}

Chart& Chart::startScrollLineSeries(const QString& name)
{
    mScrollLineSeries.start(name);
    return *this;
}

Chart& Chart::startScrollSplineSeries(const QString& name)
{
    mScrollSplineSeries.start(name);
    return *this;
}

Chart& Chart::startScrollAreaSeries(const QString& name)
{
    mScrollAreaSeries.start(name);
    return *this;
}

Chart& Chart::stopScrollLineSeries(const QString& name)
{
    mScrollLineSeries.stop(name);
    return *this;
}

Chart& Chart::stopScrollSplineSeries(const QString& name)
{
    mScrollSplineSeries.stop(name);
    return *this;
}

Chart& Chart::stopScrollAreaSeries(const QString& name)
{
    mScrollAreaSeries.stop(name);
    return *this;
}

Chart& Chart::setScrollLineSeriesWidth(const QString& name, int width)
{
    mScrollLineSeries.setWidth(name, width);
    return *this;
}

Chart& Chart::setScrollSplineSeriesWidth(const QString& name, int width)
{
    mScrollSplineSeries.setWidth(name, width);
    return *this;
}

Chart& Chart::setScrollAreaSeriesWidth(const QString& name, int width)
{
    mScrollAreaSeries.setWidth(name, width);
    return *this;
}

Chart& Chart::setScrollLineSeriesColor(const QString& name, const QColor& color)
{
    mScrollLineSeries.setColor(name, color);
    return *this;
}

Chart& Chart::setScrollSplineSeriesColor(const QString& name, const QColor& color)
{
    mScrollSplineSeries.setColor(name, color);
    return *this;
}

Chart& Chart::setScrollAreaSeriesColor(const QString& name, const QColor& color)
{
    mScrollAreaSeries.setColor(name, color);
    return *this;
}

Chart& Chart::setScrollLineSeriesRate(const QString& name, double step, int pointsPerSecond)
{
    mScrollLineSeries.setRate(name, step, pointsPerSecond);
    return *this;
}

Chart& Chart::setScrollSplineSeriesRate(const QString& name, double step, int pointsPerSecond)
{
    mScrollSplineSeries.setRate(name, step, pointsPerSecond);
    return *this;
}

Chart& Chart::setScrollAreaSeriesRate(const QString& name, double step, int pointsPerSecond)
{
    mScrollAreaSeries.setRate(name, step, pointsPerSecond);
    return *this;
}

double Chart::scrollLineSeriesData(const QString& name) const
{
    return mScrollLineSeries.data(name);
}

double Chart::scrollSplineSeriesData(const QString& name) const
{
    return mScrollSplineSeries.data(name);
}

double Chart::scrollAreaSeriesData(const QString& name) const
{
    return mScrollAreaSeries.data(name);
}

// Static curves.

Chart& Chart::setSplineSeriesData(const QString& name, const QList<QPointF>& points)
{
    // A true result from setData triggers a repaint; on false the view is left as it is.
    if (mSplineSeries.setData(name, points)) {
        viewport()->update();
    }
    return *this;
}

Chart& Chart::setLineSeriesData(const QString& name, const QList<QPointF>& points)
{
    if (mLineSeries.setData(name, points)) {
        viewport()->update();
    }
    return *this;
}

Chart& Chart::addSplineSeries(const QString& name, const QColor& color, double width, Qt::PenStyle style)
{
    // A curve gets a fractional width when it is added, while the later width setters take whole
    // pixels.
    mSplineSeries.add(name, color, width, style);
    return *this;
}

Chart& Chart::addLineSeries(const QString& name, const QColor& color, double width, Qt::PenStyle style)
{
    mLineSeries.add(name, color, width, style);
    return *this;
}

Chart& Chart::removeSplineSeries(const QString& name)
{
    mSplineSeries.remove(name);
    return *this;
}

Chart& Chart::removeLineSeries(const QString& name)
{
    mLineSeries.remove(name);
    return *this;
}

Chart& Chart::clearSplineSeries(const QString& name)
{
    mSplineSeries.clear(name);
    return *this;
}

Chart& Chart::clearLineSeries(const QString& name)
{
    mLineSeries.clear(name);
    return *this;
}

Chart& Chart::setSplineSeriesWidth(const QString& name, int width)
{
    mSplineSeries.setWidth(name, width);
    return *this;
}

Chart& Chart::setLineSeriesWidth(const QString& name, int width)
{
    mLineSeries.setWidth(name, width);
    return *this;
}

Chart& Chart::setSplineSeriesColor(const QString& name, const QColor& color)
{
    mSplineSeries.setColor(name, color);
    return *this;
}

Chart& Chart::setLineSeriesColor(const QString& name, const QColor& color)
{
    mLineSeries.setColor(name, color);
    return *this;
}

Chart& Chart::setSplineSeriesPenStyle(const QString& name, Qt::PenStyle style)
{
    mSplineSeries.setPenStyle(name, style);
    return *this;
}

Chart& Chart::setLineSeriesPenStyle(const QString& name, Qt::PenStyle style)
{
    mLineSeries.setPenStyle(name, style);
    return *this;
}

Chart& Chart::setSplineSeriesVisible(const QString& name, bool visible)
{
    mSplineSeries.setVisible(name, visible);
    return *this;
}

Chart& Chart::setLineSeriesVisible(const QString& name, bool visible)
{
    mLineSeries.setVisible(name, visible);
    return *this;
}
