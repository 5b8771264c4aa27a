// The chart view: its axis presets and axes by side, the text labels along
// the axes, and the handles with their hit test, drag, locks and guides.
#include "support/TestMain.h"
#include "widgets/chart/Chart.h"

#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPointer>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>

#include <memory>

namespace {

// Resource path of the handle picture; one test passes a path with no picture behind it to see a
// handle refused.
constexpr char kHandleImage[] = ":/Icon/CompressHandle.png";

// A shown 400 x 300 chart with the dB preset.
std::unique_ptr<Chart> dbChart()
{
    auto chart = std::make_unique<Chart>();
    chart->setupDbAxes();
    chart->resize(400, 300);
    chart->show();
    // Events are processed after show so that the layout, and with it the plot area that pixelOf
    // maps into, is in place before a test reads pixels.
    QCoreApplication::processEvents();
    return chart;
}

// Maps a chart value to the viewport pixel the mouse events use, rounding each coordinate to the
// nearest whole pixel, so 201.6 becomes 202.
QPoint pixelOf(Chart& chart, const QPointF& value, QAbstractSeries* series)
{
    const QPointF at = chart.chart()->mapToPosition(value, series);
    return QPoint(int(std::round(at.x())), int(std::round(at.y())));
}

QStringList texts(const Chart& chart)
{
    // Collects the plain text of each axis label item, in the order axisLabelItems returns them.
    QStringList list;
    for (QGraphicsTextItem* item : chart.axisLabelItems()) {
        list << item->toPlainText();
    }
    return list;
}

// A drag from the handle's centre to the pixel of the target value.
void drag(Chart& chart, const QString& name, const QPointF& target)
{
    QScatterSeries* marker = chart.handleMarker(name);
    // The press lands on the marker's first point, its current position, so the hit test finds the
    // handle before the move.
    QTest::mousePress(chart.viewport(), Qt::LeftButton, {}, pixelOf(chart, marker->at(0), marker));
    // One move and then a release at the same target pixel, so a drag under test makes exactly one
    // move.
    QTest::mouseMove(chart.viewport(), pixelOf(chart, target, marker));
    QTest::mouseRelease(chart.viewport(), Qt::LeftButton, {}, pixelOf(chart, target, marker));
}

} // namespace

class tst_Chart : public QObject
{
    Q_OBJECT

private slots:
    // The dB preset gives both value axes the range -48 to 0, five ticks, hidden labels and axis
    // lines and a 2-pixel dark grid; the chart's own text labels carry the numbers instead, nine
    // of them checked in order.
    void dbPreset()
    {
        Chart chart;
        chart.setupDbAxes();
        for (int index : {1, 2}) {
            auto* axis = qobject_cast<QValueAxis*>(chart.axis(index));
            QVERIFY(axis);
            QCOMPARE(axis->min(), -48.0);
            QCOMPARE(axis->max(), 0.0);
            QCOMPARE(axis->tickCount(), 5);
            QVERIFY(!axis->labelsVisible());
            QVERIFY(!axis->isLineVisible());
            QCOMPARE(axis->gridLinePen().color(), QColor(45, 45, 45));
            QCOMPARE(axis->gridLinePen().widthF(), 2.0);
        }
        QCOMPARE(chart.axis(1)->alignment(), Qt::AlignBottom);
        QCOMPARE(chart.axis(2)->alignment(), Qt::AlignLeft);
        // Only indexes 1 and 2 hold an axis after the preset; 0 and 3 return null.
        QVERIFY(!chart.axis(0));
        QVERIFY(!chart.axis(3));
        QCOMPARE(chart.chart()->margins(), QMargins(2, 3, 3, 3));
        QCOMPARE(chart.chart()->backgroundBrush().color(), QColor(0x16, 0x16, 0x16));
        QCOMPARE(chart.chart()->plotAreaBackgroundBrush().color(), QColor(0x16, 0x16, 0x16));
        QCOMPARE(texts(chart), (QStringList{"-12", "-24", "-36", "-0", "-6", "-12", "-18", "-24", "-36"}));
        QCOMPARE(chart.axisLabelItems().first()->defaultTextColor(), QColor(222, 222, 222));
    }

    // The frequency preset puts a log axis from 20 to 22000 with eight dashed minor ticks under
    // index 1 and a linear axis from -20 to 20 under index 2, with no margins and no text labels
    // of the chart's own.
    void frequencyPreset()
    {
        Chart chart;
        chart.setupFrequencyAxes();
        auto* frequency = qobject_cast<QLogValueAxis*>(chart.axis(1));
        QVERIFY(frequency);
        QCOMPARE(frequency->min(), 20.0);
        QCOMPARE(frequency->max(), 22000.0);
        QCOMPARE(frequency->minorTickCount(), 8);
        QCOMPARE(frequency->minorGridLinePen().style(), Qt::DashLine);
        auto* gain = qobject_cast<QValueAxis*>(chart.axis(2));
        QVERIFY(gain);
        QCOMPARE(gain->min(), -20.0);
        QCOMPARE(gain->max(), 20.0);
        QCOMPARE(chart.chart()->margins(), QMargins(0, 0, 0, 0));
        QVERIFY(chart.axisLabelItems().isEmpty());
        QVERIFY(!chart.axis(0));
        QVERIFY(!chart.axis(3));

        // The axes label whole hertz and whole decibels, as drawn.
        chart.resize(400, 300);
        // grab renders the view, so the axes' text items exist in the scene and can be read back.
        chart.grab();
        QStringList drawn;
        for (QGraphicsItem* item : chart.scene()->items()) {
            // Only visible text items count; each listed label must appear and no drawn label may
            // hold a decimal point.
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                drawn << text->toPlainText();
            }
        }
        for (const char* label : {"100", "1000", "10000", "-20", "-10", "0", "10", "20"}) {
            QVERIFY2(drawn.contains(QLatin1String(label)), qPrintable(drawn.join(' ')));
        }
        for (const QString& label : std::as_const(drawn)) {
            QVERIFY2(!label.contains(QLatin1Char('.')), qPrintable(label));
        }
    }

    // Each side keeps one axis: setting a new one deletes the old, as the QPointers turning null
    // show, and the chart still holds two axes in all.
    void anAxisReplacesTheOneOnItsSide()
    {
        Chart chart;
        chart.setupDbAxes();
        QPointer<QAbstractAxis> bottom = chart.axis(1);
        auto* wide = new QValueAxis;
        wide->setRange(-10, 10);
        // Index 7 lands on the bottom side here: afterwards axis(1) returns the new axis.
        chart.setAxis(7, wide, -10, 10);
        QVERIFY(bottom.isNull());
        QCOMPARE(chart.axis(1), wide);
        QCOMPARE(chart.chart()->axes().size(), 2);

        QPointer<QAbstractAxis> left = chart.axis(2);
        chart.setAxis(2, new QValueAxis, -1, 1);
        QVERIFY(left.isNull());

        // setAxesVisible hides both axes; the chained setters then act on one axis each and leave
        // the other's state alone.
        chart.setAxesVisible(false);
        QVERIFY(!chart.axis(1)->isVisible() && !chart.axis(2)->isVisible());
        chart.setAxisVisible(2, true).setAxisGridLinesVisible(1, false);
        QVERIFY(chart.axis(2)->isVisible());
        QVERIFY(!chart.axis(1)->isGridLineVisible());
        QVERIFY(chart.axis(2)->isGridLineVisible());
    }

    // Rows cross both axes with five alignment values each, inside and outside; 0x84 is horizontal
    // and vertical centring together, and the last value of each list matches none of the other
    // branches in labelPlacement, so it expects the anchor coordinate itself.
    void labelPlacement_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("inside");
        for (bool inside : {true, false}) {
            const QString where = inside ? " inside" : " outside";
            for (auto [name, alignment] :
                 {std::pair{"left", 0x1}, {"right", 0x2}, {"hcenter", 0x4}, {"center", 0x84}, {"top", 0x20}}) {
                QTest::newRow(qPrintable(QString("bottom ") + name + where)) << 1 << alignment << inside;
            }
            for (auto [name, alignment] :
                 {std::pair{"top", 0x20}, {"bottom", 0x40}, {"vcenter", 0x80}, {"center", 0x84}, {"left", 0x1}}) {
                QTest::newRow(qPrintable(QString("left ") + name + where)) << 2 << alignment << inside;
            }
        }
    }

    // The expected top-left corner comes from the anchor pixel, the 13-pixel font's height h and
    // the text width w, with integer division: on the bottom axis left alignment puts the text w +
    // h/3 left of the anchor, centring w/2 + h/4 left, and inside lifts it h + h/5 above the
    // anchor instead of h/5.
    void labelPlacement()
    {
        QFETCH(int, axis);
        QFETCH(int, alignment);
        QFETCH(bool, inside);
        auto chart = dbChart();
        chart->addLineSeries("Gray", Qt::gray, 2, Qt::SolidLine);
        QFont font;
        font.setPixelSize(13);
        chart->setFont(font);
        // clearAxisLabels removes the nine preset labels, so the single label added becomes the
        // first item.
        chart->clearAxisLabels().addAxisLabel(axis, "-24", Qt::white, alignment, -24, inside);
        chart->placeAxisLabels();
        const QFontMetrics metrics(font);
        const int h = metrics.height();
        const int w = metrics.horizontalAdvance("-24");
        QPointF expected;
        if (axis == 1) {
            // Bottom-axis labels anchor at their value on x and at the vertical minimum -48 on y.
            const QPointF at = chart->chart()->mapToPosition(QPointF(-24, -48));
            const double x = alignment == 0x1                        ? at.x() - w - h / 3
                             : alignment == 0x2                      ? at.x()
                             : alignment == 0x4 || alignment == 0x84 ? at.x() - w / 2 - h / 4
                                                                     : at.x();
            expected = QPointF(x, inside ? at.y() - h - h / 5 : at.y() - h / 5);
        } else {
            // Left-axis labels anchor at the horizontal minimum -48 on x and at their value on y;
            // outside shifts the text w + h/3 to the left of the anchor.
            const QPointF at = chart->chart()->mapToPosition(QPointF(-48, -24));
            const double y = alignment == 0x20                        ? at.y() - h - h / 5
                             : alignment == 0x40                      ? at.y() - h / 5
                             : alignment == 0x80 || alignment == 0x84 ? at.y() - h / 2 - h / 4
                                                                      : at.y();
            expected = QPointF(inside ? at.x() : at.x() - w - h / 3, y);
        }
        QCOMPARE(chart->axisLabelItems().first()->pos(), expected);
    }

    // Anchors read the ranges kept under indexes 1 and 2: a label on the left
    // axis with no range under 1 anchors at 0 on the horizontal axis.
    void labelsAnchorOnTheStoredRanges()
    {
        Chart chart;
        chart.addAxisLabel(2, "early", Qt::white, Qt::AlignBottom, 5, true);
        auto* bottom = new QValueAxis;
        bottom->setRange(-10, 10);
        chart.setAxis(7, bottom, -10, 10);
        auto* left = new QValueAxis;
        left->setRange(-10, 10);
        chart.setAxis(2, left, -10, 10);
        chart.addLineSeries("Gray", Qt::gray, 2, Qt::SolidLine);
        chart.resize(400, 300);
        chart.show();
        QCoreApplication::processEvents();
        chart.placeAxisLabels();
        // Bottom alignment inside, on the left axis, keeps x at the anchor and lifts y by h/5, as
        // in the left-axis branch of labelPlacement.
        const QPointF at = chart.chart()->mapToPosition(QPointF(0, 5));
        const int h = QFontMetrics(QFont()).height();
        QCOMPARE(chart.axisLabelItems().first()->pos(), QPointF(at.x(), at.y() - h / 5));
    }

    void labelsOfOtherAxesStayPut()
    {
        auto chart = dbChart();
        // Labels under indexes 0 and 3 are kept and counted, 9 preset plus these 2 making 11, but
        // placement leaves both at the origin.
        chart->addAxisLabel(0, "top", Qt::white, Qt::AlignLeft, -12, true);
        chart->addAxisLabel(3, "right", Qt::white, Qt::AlignLeft, -12, false);
        chart->placeAxisLabels();
        const QList<QGraphicsTextItem*> items = chart->axisLabelItems();
        QCOMPARE(items.size(), 11);
        QCOMPARE(items[9]->pos(), QPointF());
        QCOMPARE(items[10]->pos(), QPointF());
        QFont font;
        font.setPixelSize(21);
        // setFont reaches the existing label items and the axes' label font alike.
        chart->setFont(font);
        QCOMPARE(items[10]->font(), font);
        QCOMPARE(chart->axis(1)->labelsFont(), font);
        chart->clearAxisLabels();
        QVERIFY(chart->axisLabelItems().isEmpty());
    }

    // The hit radius is the marker size, measured from the marker's centre.
    void pressHitsWithinTheMarkerSize()
    {
        auto chart = dbChart();
        // Fixing the plot area to 384 x 240 at (10, 10) puts -24 in its middle: x = 10 + 384 / 2 =
        // 202 and y = 10 + 240 / 2 = 130.
        chart->chart()->setPlotArea(QRectF(10, 10, 384, 240));
        chart->addHandle("A", kHandleImage, {-24, -24});
        QCOMPARE(chart->handleMarker("A")->markerSize(), 11.0);
        const QPoint centre = pixelOf(*chart, {-24, -24}, chart->handleMarker("A"));
        QCOMPARE(centre, QPoint(202, 130));
        // A press 11 pixels right of the centre misses and one 10 pixels right hits, so only
        // points closer than the marker size of 11 count; the right button starts a drag just as
        // the left one does.
        QTest::mousePress(chart->viewport(), Qt::RightButton, {}, centre + QPoint(11, 0));
        QVERIFY(chart->dragHandle().isEmpty());
        QTest::mouseRelease(chart->viewport(), Qt::RightButton, {}, centre + QPoint(11, 0));
        QTest::mousePress(chart->viewport(), Qt::RightButton, {}, centre + QPoint(10, 0));
        QCOMPARE(chart->dragHandle(), QString("A"));
        // A release ends the drag and clears dragHandle wherever it happens.
        QTest::mouseRelease(chart->viewport(), Qt::RightButton, {}, centre);
        QVERIFY(chart->dragHandle().isEmpty());
    }

    void firstNameWinsAndHiddenMarkersAreNotHit()
    {
        auto chart = dbChart();
        // Two handles on one point: A is picked although B was added first, so the hit does not go
        // by the order of adding; once A's marker is hidden B is hit, and hiding B's guides does
        // not stop that.
        chart->addHandle("B", kHandleImage, {-24, -24}).addHandle("A", kHandleImage, {-24, -24});
        const QPoint centre = pixelOf(*chart, {-24, -24}, chart->handleMarker("A"));
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(chart->dragHandle(), QString("A"));
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, centre);
        chart->setHandleVisible("A", false).setHandleGuidesVisible("B", false);
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(chart->dragHandle(), QString("B"));
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, centre);
    }

    void dragSnapsClampsAndHonoursTheLocks_data()
    {
        // Values snap to the nearest whole number, -11.6 to -12 and -30.4 to -30, and are clamped
        // to the range -48 to 0; LockX keeps y at its start of -24 while x moves, and LockY keeps
        // x.
        QTest::addColumn<bool>("lockX");
        QTest::addColumn<bool>("lockY");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("emitted");
        QTest::newRow("free") << false << false << QPointF(-11.6, -30.4) << QPointF(-12, -30);
        QTest::newRow("LockX holds y") << true << false << QPointF(-11.6, -30.4) << QPointF(-12, -24);
        QTest::newRow("LockY holds x") << false << true << QPointF(-11.6, -30.4) << QPointF(-24, -30);
        QTest::newRow("beyond the top left") << false << false << QPointF(-60, 10) << QPointF(-48, 0);
        QTest::newRow("beyond the bottom right") << false << false << QPointF(5, -55) << QPointF(0, -48);
    }

    void dragSnapsClampsAndHonoursTheLocks()
    {
        QFETCH(bool, lockX);
        QFETCH(bool, lockY);
        QFETCH(QPointF, target);
        QFETCH(QPointF, emitted);
        auto chart = dbChart();
        chart->addHandle("A", kHandleImage, {-24, -24});
        chart->setHandleLockX("A", lockX).setHandleLockY("A", lockY);
        // handleMovement carries the handle's name and its new value; one drag emits it once.
        QSignalSpy moved(chart.get(), &Chart::handleMovement);
        drag(*chart, "A", target);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved[0][0].toString(), QString("A"));
        QCOMPARE(moved[0][1].toPointF(), emitted);
        QCOMPARE(chart->handleMarker("A")->at(0), emitted);
        // Both guides are redrawn across the full axis range, through the snapped point.
        QCOMPARE(chart->handleGuide("A", Qt::Horizontal)->points(),
                 (QList<QPointF>{{-48, emitted.y()}, {0, emitted.y()}}));
        QCOMPARE(chart->handleGuide("A", Qt::Vertical)->points(),
                 (QList<QPointF>{{emitted.x(), -48}, {emitted.x(), 0}}));
    }

    void aLockedHandleStartsADragThatMovesNothing()
    {
        auto chart = dbChart();
        // setHandleLocked sets both LockX and LockY on the marker, so the drag below emits nothing
        // and leaves the marker where it was.
        chart->addHandle("A", kHandleImage, {-24, -24}).setHandleLocked("A", true);
        QCOMPARE(chart->handleMarker("A")->property("LockX").toBool(), true);
        QCOMPARE(chart->handleMarker("A")->property("LockY").toBool(), true);
        QSignalSpy moved(chart.get(), &Chart::handleMovement);
        drag(*chart, "A", {-11.6, -30.4});
        QCOMPARE(moved.size(), 0);
        QCOMPARE(chart->handleMarker("A")->at(0), QPointF(-24, -24));
    }

    void positionIsSilentAndUnclamped()
    {
        auto chart = dbChart();
        chart->addHandle("A", kHandleImage, {-24, -24});
        QSignalSpy moved(chart.get(), &Chart::handleMovement);
        // setHandlePosition takes the value as given, neither snapped nor clamped, moves both
        // guides with it and emits no handleMovement.
        chart->setHandlePosition("A", {10.5, -60});
        QCOMPARE(chart->handleMarker("A")->at(0), QPointF(10.5, -60));
        QCOMPARE(chart->handleGuide("A", Qt::Horizontal)->points(), (QList<QPointF>{{-48, -60}, {0, -60}}));
        QCOMPARE(chart->handleGuide("A", Qt::Vertical)->points(), (QList<QPointF>{{10.5, -48}, {10.5, 0}}));
        QCOMPARE(moved.size(), 0);
        // An unknown name is ignored; removeHandle takes the marker and both of its guides off the
        // chart, leaving no series at all.
        chart->setHandlePosition("missing", {0, 0}).removeHandle("A");
        QVERIFY(!chart->handleMarker("A"));
        QVERIFY(chart->chart()->series().isEmpty());
    }

    void guideSettersChangeOneAttribute()
    {
        auto chart = dbChart();
        chart->addHandle("A", kHandleImage, {-24, -24});
        QLineSeries* horizontal = chart->handleGuide("A", Qt::Horizontal);
        QLineSeries* vertical = chart->handleGuide("A", Qt::Vertical);
        // Guides start dashed, gray and 1 wide; each setter changes one pen attribute of one or
        // both guides and keeps the rest, and a setter given an unknown name changes nothing.
        QCOMPARE(horizontal->pen().style(), Qt::DashLine);
        QCOMPARE(horizontal->pen().color(), QColor(Qt::gray));
        chart->setHandleHorizontalGuideWidth("A", 3);
        QCOMPARE(horizontal->pen().width(), 3);
        QCOMPARE(horizontal->pen().style(), Qt::DashLine);
        QCOMPARE(vertical->pen().width(), 1);
        chart->setHandleGuidesColor("A", Qt::red);
        QCOMPARE(horizontal->pen().color(), QColor(Qt::red));
        QCOMPARE(vertical->pen().color(), QColor(Qt::red));
        QCOMPARE(horizontal->pen().width(), 3);
        chart->setHandleVerticalGuideStyle("A", Qt::DotLine).setHandleGuidesStyle("missing", Qt::SolidLine);
        QCOMPARE(vertical->pen().style(), Qt::DotLine);
        QCOMPARE(vertical->pen().color(), QColor(Qt::red));
        QCOMPARE(horizontal->pen().style(), Qt::DashLine);
        chart->setHandleVerticalGuideVisible("A", false);
        QVERIFY(!vertical->isVisible());
        QVERIFY(horizontal->isVisible());
        QVERIFY(chart->handleMarker("A")->isVisible());
    }

    void handlesNeedValueAxesOfBothOrientations()
    {
        Chart bare;
        // With no axes, or with the log horizontal axis of the frequency preset, no marker is
        // made.
        bare.addHandle("A", kHandleImage, {0, 0});
        QVERIFY(!bare.handleMarker("A"));

        Chart frequency;
        frequency.setupFrequencyAxes();
        frequency.addHandle("A", kHandleImage, {100, 0});
        QVERIFY(!frequency.handleMarker("A"));

        auto chart = dbChart();
        // An empty name or a picture path that loads nothing adds no series either.
        chart->addHandle("", kHandleImage, {0, 0}).addHandle("B", ":/Icon/NoSuchPicture.png", {0, 0});
        QVERIFY(chart->chart()->series().isEmpty());

        // A handle whose axis was replaced by a logarithmic one is not dragged.
        chart->addHandle("A", kHandleImage, {-24, -24});
        // The centre is read before the bottom axis is swapped for a logarithmic one.
        const QPoint centre = pixelOf(*chart, {-24, -24}, chart->handleMarker("A"));
        auto* log = new QLogValueAxis;
        log->setRange(20, 20000);
        chart->setAxis(1, log, 20, 20000);
        QSignalSpy moved(chart.get(), &Chart::handleMovement);
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(chart->viewport(), centre + QPoint(30, 30));
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, centre + QPoint(30, 30));
        // With a log axis the drag emits nothing, while setHandlePosition still moves the marker.
        QCOMPARE(moved.size(), 0);
        chart->setHandlePosition("A", {-12, -12});
        QCOMPARE(chart->handleMarker("A")->at(0), QPointF(-12, -12));
    }

    // Everything the view holds goes with it, series held by value included.
    void destructionReleasesEverything()
    {
        auto chart = dbChart();
        // The chain adds a handle, one series of each scroll family and two plain series, and
        // starts one scroll timer, so the teardown covers a running timer too.
        chart->addHandle("A", kHandleImage, {-24, -24})
            .addScrollLineSeries("L", -30)
            .addScrollSplineSeries("S", -30)
            .addScrollAreaSeries("R", -30)
            .addLineSeries("Green", Qt::green, 2, Qt::SolidLine)
            .addSplineSeries("1", Qt::white, 2, Qt::DashLine)
            .startScrollAreaSeries("R");
        QPointer<QAbstractAxis> axis = chart->axis(1);
        QPointer<QAbstractSeries> line = chart->lineSeries().series("Green");
        // Resetting deletes the view; the QPointers turning null show that the axis and a plain
        // series went with it.
        chart.reset();
        QVERIFY(axis.isNull());
        QVERIFY(line.isNull());
    }
};

ZQ_TEST_MAIN(tst_Chart)
#include "tst_Chart.moc"
