/*
 * Exercises EqualizerPanelS1M1 through its public surface: band count, curve toggle buttons, the
 * import and export menu, language, layout and chart redraws. Each check compares what the panel
 * draws against the EqualizerTool curves the panel exposes. Most tests build a TenBands host,
 * which names the panel, gives it ten rows and records every attributeChanged emission as an
 * "object attribute value" string. That record lets a test tell user actions, which emit, from
 * setter calls, which stay silent. Chart series are found by name and their points compared with
 * the tool curve of the same or a related name. File dialogs are answered through
 * FileDialogAnswers, with input files written into the test class's temporary directory.
 */
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/EqualizerTool.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXYSeries>
#include <QtTest>

namespace {

// Looks a series up by name in the chart's spline family; the helpers below and most tests read
// drawn curves only through this lookup.
QXYSeries* series(const EqualizerPanelS1M1& panel, const QString& name)
{
    return panel.chart()->splineSeries().series(name);
}

// The names of the series on the chart, bottom to top; every series carries
// one of the names tried.
QStringList stacking(const EqualizerPanelS1M1& panel, int bands)
{
    // Candidates are the four fixed curve names followed by "1" up to bands; with bands = 3 that
    // is seven names.
    QStringList names{"Target", "Source", "Combined", "Filtered"};
    for (int band = 1; band <= bands; ++band)
        names.append(QString::number(band));
    QStringList order;
    // Walks the drawn series in stacking order and appends each candidate whose lookup returns
    // that very pointer, so the result lists names bottom to top and skips any drawn series that
    // no candidate matches.
    for (QAbstractSeries* drawn : panel.chart()->chart()->series()) {
        for (const QString& name : names) {
            if (series(panel, name) == drawn)
                order.append(name);
        }
    }
    return order;
}

// Inclusive range of band names as decimal strings: bandNames(1, 3) gives "1", "2", "3", and a
// from above to gives an empty list.
QStringList bandNames(int from, int to)
{
    QStringList names;
    for (int band = from; band <= to; ++band)
        names.append(QString::number(band));
    return names;
}

// Copies the tool's curve by dereferencing the pointer curve() returns, so the name must be one
// the tool holds at the moment of the call.
QList<QPointF> toolCurve(const EqualizerPanelS1M1& panel, const QString& name)
{
    return *panel.tool().curve(name);
}

// A panel as a host sets it up: named, ten bands, laid out.
struct TenBands
{
    EqualizerPanelS1M1 panel;
    // Every attributeChanged emission as "object attribute value", for example "EQ_HP@3 Gain 1"
    // for a band row and "EQ_HP Expanded 0" for the panel itself; tests read it to tell user
    // actions from silent setters.
    QStringList triples;

    TenBands()
    {
        // The name becomes the object part of every recorded triple, with band rows reported as
        // the name, "@" and the band number.
        panel.setName("EQ_HP")->setFont(QFont())->setItemCount(10);
        panel.setLanguage("English");
        // 1246 by 738 are the sizes the layout test derives its expected widths and heights from.
        panel.resize(1246, 738);
        panel.setScaleFactor(1);
        // The panel is the connection's context, so the lambda lives no longer than the panel; it
        // captures the fixture, which owns both the panel and the list.
        QObject::connect(&panel, &EqualizerPanelS1M1::attributeChanged, &panel,
                         [this](const QString& object, const QString& attribute, const QString& value) {
                             triples.append(object + " " + attribute + " " + value);
                         });
    }
};

// Writes content under the test directory and returns the full path; a failed open or a short
// write aborts the whole run through qFatal, not just the current test.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

} // namespace

// mDir lives as long as the test object, so the files of every test sit side by side; each test
// writes under its own file names.
class TestEqualizerPanelS1M1 : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void seriesFollowTheCount()
    {
        // Any warning matching the pattern fails this test, so building, growing and shrinking the
        // series must print none.
        QTest::failOnWarning(QRegularExpression(".*"));
        EqualizerPanelS1M1 panel;
        // A panel with no count yet has a chart with no series at all.
        QVERIFY(panel.chart()->chart()->series().isEmpty());
        // A count of zero still adds the four fixed curves.
        panel.setItemCount(0);
        QCOMPARE(stacking(panel, 0), (QStringList{"Target", "Source", "Combined", "Filtered"}));

        // Forty band series are drawn, while the controller stops at 32 rows.
        panel.setItemCount(40);
        QCOMPARE(panel.controller()->items().size(), 32);
        // The fixed curves were added at count zero, so every band series stacks above them here.
        const QStringList forty = QStringList{"Target", "Source", "Combined", "Filtered"} + bandNames(1, 40);
        QCOMPARE(stacking(panel, 40), forty);
        // Shrinking drops rows but no series: the 4 fixed and 40 band series remain.
        panel.setItemCount(4);
        QCOMPARE(stacking(panel, 40).size(), 44); // the series of dropped bands stay
        QCOMPARE(panel.controller()->items().size(), 4);

        // Fresh panel: the order is target, source, bands, combined, filtered.
        EqualizerPanelS1M1 fresh;
        fresh.setItemCount(3);
        QCOMPARE(stacking(fresh, 3), (QStringList{"Target", "Source", "1", "2", "3", "Combined", "Filtered"}));
        // Band series are dashed and coloured by band, band 1 at hue 0 with half saturation and
        // lightness, while Source is solid in its own red.
        QCOMPARE(series(fresh, "1")->pen().style(), Qt::DashLine);
        QCOMPARE(series(fresh, "1")->pen().color(), QColor::fromHslF(0, 0.5, 0.5));
        QCOMPARE(series(fresh, "Source")->pen().color(), QColor(255, 70, 70));
        QCOMPARE(series(fresh, "Source")->pen().style(), Qt::SolidLine);
        // Hues repeat after twelve bands instead of running out of range.
        fresh.setItemCount(13);
        QCOMPARE(series(fresh, "13")->pen().color(), series(fresh, "1")->pen().color());
    }

    void initialState()
    {
        EqualizerPanelS1M1 panel;
        QCOMPARE(panel.objectName(), QString("EqualizerPanelS1M1"));
        QStringList texts;
        // Five of the six toggles start checked and only Compensated starts off; the captions
        // differ from the lookup keys for Source, Combined and Filtered.
        for (const char* name : {"Target", "Source", "Each Filter", "Combined", "Filtered", "Compensated"}) {
            QPushButton* button = panel.curveButton(name);
            QVERIFY2(button, name);
            QCOMPARE(button->isChecked(), QString(name) != "Compensated");
            texts.append(button->text());
        }
        QCOMPARE(texts,
                 (QStringList{"Target", "Source FR", "Each Filter", "Combined Filter", "Filtered FR", "Compensated"}));
        // Source's caption uses its curve colour at 0.4 alpha when unchecked and at full strength
        // when checked; Compensated gets a plain white style with no curve colour.
        QVERIFY(panel.curveButton("Source")->styleSheet().contains("color:rgba(255, 70, 70, 0.4)"));
        QVERIFY(panel.curveButton("Source")->styleSheet().contains("QPushButton:checked{color: rgb(255, 70, 70);}"));
        QCOMPARE(panel.curveButton("Compensated")->styleSheet(),
                 QString("QPushButton{color:rgb(255, 255, 255);border:none;}"));
        // The menu opens on press and holds two top entries; the five import and export actions
        // the other tests trigger come from menuActions(), not from these two.
        QCOMPARE(panel.menuButton()->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(panel.menu()->actions().size(), 2);
        QVERIFY(!panel.curveButtonRow()->isHidden());
    }

    // A band edit redraws the band, Combined and Filtered before the host hears of it.
    void bandEdit()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // Refreshing first puts every row's band in the tool, so the edit below changes one band
        // among ten.
        panel.refreshCurves();
        QList<QPointF> combinedAtReport;
        QStringList reported;
        connect(&panel, &EqualizerPanelS1M1::itemDataChanged, this,
                [&](const QString& index, const EqWidgetItemData& data) {
                    reported.append(index + " " + QString::number(data.changedMask));
                    combinedAtReport = series(panel, "Combined")->points();
                });
        // Row 2 of the list is band "3".
        EqWidgetIem* row = panel.controller()->items()[2];
        // One Up step on the gain dial raises band 3 from 0 to 1 dB.
        QTest::keyClick(row->gainDial(), Qt::Key_Up);
        // The host hears the band index as a string with a changed mask of 2 for this gain edit.
        QCOMPARE(reported, QStringList{"3 2"});
        QCOMPARE(host.triples, QStringList{"EQ_HP@3 Gain 1"});
        QCOMPARE(combinedAtReport, toolCurve(panel, "Combined"));
        QCOMPARE(series(panel, "3")->points(), toolCurve(panel, "3"));
        // Filtered is drawn from the tool's raw filtered curve while Compensated is off.
        QCOMPARE(series(panel, "Filtered")->points(), toolCurve(panel, "FilteredRaw"));
        QCOMPARE(panel.tool().bands().value("3").gain, 1.0);
        // At the lowest grid point Combined stays within 0.01 dB of flat after the one-dB edit.
        QVERIFY(std::abs(combinedAtReport[0].y()) < 0.01);
    }

    void eachFilter()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // Switching band 2 off through the host setter and refreshing hides only that band's
        // series.
        panel.setItemValue("2", "Switch", "0");
        panel.refreshCurves();
        QVERIFY(series(panel, "1")->isVisible());
        QVERIFY(!series(panel, "2")->isVisible());

        // The Each Filter toggle hides every band series, on or off, and reports the new state
        // once.
        panel.curveButton("Each Filter")->click();
        for (int band = 1; band <= 10; ++band)
            QVERIFY(!series(panel, QString::number(band))->isVisible());
        QCOMPARE(host.triples, QStringList{"EQ_HP StateEachFilter 0"});

        // The setter shows the bands again but leaves switched-off band 2 hidden.
        panel.setStateEachFilter(true);
        for (int band = 1; band <= 10; ++band)
            QCOMPARE(series(panel, QString::number(band))->isVisible(), band != 2);
        QCOMPARE(host.triples.size(), 1); // setters are silent

        // Combined and Target follow their toggles by click and by setter alike; only the click
        // adds a triple.
        panel.curveButton("Combined")->click();
        QVERIFY(!series(panel, "Combined")->isVisible());
        panel.setStateTarget(false);
        QVERIFY(!series(panel, "Target")->isVisible());
        QCOMPARE(host.triples.last(), QString("EQ_HP StateCombined 0"));
    }

    void rawAndCompensated()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // A 6 dB band 1 keeps Combined and Filtered off the flat line, so the raw and compensated
        // curves differ.
        panel.setItemValue("1", "Gain", "6");
        panel.refreshCurves();
        // The import returns a non-empty string on success, after which the Target series shows
        // the raw target.
        QVERIFY(!panel.importTargetCurve(writeFile(mDir, "target.csv", "fre(Hz),raw(dB)\n20,3\n20000,-3\n")).isEmpty());
        QCOMPARE(series(panel, "Target")->points(), toolCurve(panel, "TargetRaw"));

        // Checking Compensated swaps Target, Source and Filtered to the tool's compensated curves
        // and reports FilteredType 1.
        panel.curveButton("Compensated")->click();
        QCOMPARE(panel.curveButton("Compensated")->text(), QString("Compensated"));
        QCOMPARE(series(panel, "Target")->points(), toolCurve(panel, "TargetCompensated"));
        QCOMPARE(series(panel, "Source")->points(), toolCurve(panel, "SourceCompensated"));
        QCOMPARE(series(panel, "Filtered")->points(), toolCurve(panel, "FilteredCompensated"));
        QCOMPARE(host.triples, QStringList{"EQ_HP FilteredType 1"});

        // The caption follows both the language and the filtered type, naming the kind of curve
        // being shown.
        panel.setLanguage("Chinese");
        QCOMPARE(panel.curveButton("Compensated")->text(), QString("补偿"));
        // The setter switches back to the raw curves and caption without adding a triple.
        panel.setFilteredType(false);
        QCOMPARE(panel.curveButton("Compensated")->text(), QString("原始"));
        QCOMPARE(series(panel, "Filtered")->points(), toolCurve(panel, "FilteredRaw"));
        QCOMPARE(series(panel, "Source")->points(), toolCurve(panel, "SourceRaw"));
        QCOMPARE(host.triples.size(), 1);

        // Before any import the curves are the tool's flat ones.
        EqualizerPanelS1M1 fresh;
        fresh.setItemCount(1);
        fresh.setLanguage("English");
        fresh.setFilteredType(true);
        QCOMPARE(fresh.curveButton("Compensated")->text(), QString("Compensated"));
        // 600 points, the size of the tool's default grid, even before any import.
        QCOMPARE(series(fresh, "Target")->points().size(), 600);
        fresh.setFilteredType(false);
        QCOMPARE(fresh.curveButton("Compensated")->text(), QString("Raw"));
    }

    void header()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // Each click of the head toggle flips the curve button row and the toggle's arrow icon,
        // and reports Expanded.
        panel.headToggle()->click();
        QVERIFY(panel.curveButtonRow()->isHidden());
        QVERIFY(panel.headToggle()->styleSheet().contains(":/Icon/pullDown.png"));
        panel.headToggle()->click();
        QVERIFY(!panel.curveButtonRow()->isHidden());
        QVERIFY(panel.headToggle()->styleSheet().contains(":/Icon/pullUp.png"));
        QCOMPARE(host.triples, (QStringList{"EQ_HP Expanded 0", "EQ_HP Expanded 1"}));
        // setExpanded changes the row without a triple.
        panel.setExpanded(false);
        QVERIFY(panel.curveButtonRow()->isHidden());
        QCOMPARE(host.triples.size(), 2);
    }

    void curveImports()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // With no answer queued, the next file dialog is cancelled.
        FileDialogAnswers answers;
        // Counts importPreGain emissions; none of the curve imports or exports below may send one.
        QSignalSpy preGains(&panel, &EqualizerPanelS1M1::importPreGain);
        // Cancelling still records the dialog request, but no attribute.
        panel.menuActions()[0]->trigger(); // Target, cancelled
        QVERIFY(host.triples.isEmpty());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests()[0].title, QString("Select FR File"));

        // Source rows run from -4 dB at 20 Hz to 4 dB at 20000 Hz, so the first grid point, 20 Hz,
        // lands below -3.
        const QString source = writeFile(mDir, "source.csv", "fre(Hz),raw(dB)\n20,-4\n20000,4\n");
        answers.answer(source);
        panel.menuActions()[1]->trigger(); // Source FR
        // A source import reports the chosen path and redraws both Source and Filtered.
        QCOMPARE(host.triples, QStringList{"EQ_HP SourceFile " + source});
        QCOMPARE(series(panel, "Source")->points(), toolCurve(panel, "SourceRaw"));
        QCOMPARE(series(panel, "Filtered")->points(), toolCurve(panel, "FilteredRaw"));
        QVERIFY(toolCurve(panel, "SourceRaw")[0].y() < -3);

        // The exports write the tool's bands and combined curve.
        const QString filters = mDir.filePath("out.txt");
        const QString curve = mDir.filePath("out.csv");
        // Answers are taken in order: action 3 writes the filters to out.txt and action 4 the
        // filter curve to out.csv.
        answers.answer(filters);
        answers.answer(curve);
        panel.menuActions()[3]->trigger();
        panel.menuActions()[4]->trigger();
        QVERIFY(QFile::exists(filters) && QFile::exists(curve));
        // Exports send neither an attribute nor a pre-gain.
        QCOMPARE(host.triples.size(), 1);
        QCOMPARE(preGains.size(), 0);

        // The dialog title follows the panel's language.
        panel.setLanguage("Chinese");
        panel.menuActions()[0]->trigger();
        QCOMPARE(answers.requests().last().title, QString("选择频响文件"));
    }

    // The file applies to the rows shown: band-number order, the whole list,
    // then the pre-gain for the host.
    void importFilters()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // An empty list leaves the ten rows as they were, as the later count of ten shows.
        panel.setItemDatas(QList<EqWidgetItemData>{});
        panel.refreshCurves();
        // Filters are listed out of order and include band 11, which has no row; the Preamp line
        // carries the pre-gain.
        const QString path = writeFile(mDir, "filters.txt",
                                       "Preamp: -4.5 dB\n"
                                       "Filter 10: ON HSC Fc 8000 Hz Gain 3 dB Q 0.7\n"
                                       "Filter 2: ON LSC Fc 80 Hz Gain -2 dB Q 0.707\n"
                                       "Filter 11: ON PK Fc 100 Hz Gain 1 dB Q 1\n");
        FileDialogAnswers answers;
        answers.answer(path);
        QStringList order;
        // Both signals log into one list so that their order can be checked.
        connect(&panel, &EqualizerPanelS1M1::allItemDatasChanged, this, [&] { order.append("all"); });
        connect(&panel, &EqualizerPanelS1M1::importPreGain, this,
                [&](double preGain) { order.append("pre-gain " + QString::number(preGain)); });
        panel.menuActions()[2]->trigger();
        QCOMPARE(order, (QStringList{"all", "pre-gain -4.5"}));
        const QList<EqWidgetItemData> datas = panel.itemDatas();
        // Band 11 is dropped, and the rows stay in band-number order 1 to 10.
        QCOMPARE(datas.size(), 10);
        for (int p = 0; p < 10; ++p)
            QCOMPARE(datas[p].index, p + 1);
        // LSC lands as type "3" and HSC as "4", with gain, frequency and Q taken from the line and
        // the band switched on.
        QCOMPARE(datas[1], EqWidgetItemData(2, "3", -2, 80, 0.707f, true));
        QCOMPARE(datas[9], EqWidgetItemData(10, "4", 3, 8000, 0.7f, true));
        // A row the file does not name is reset to type "0", 0 dB, 632 Hz, Q 0.707, switched off.
        QCOMPARE(datas[0], EqWidgetItemData(1, "0", 0, 632, 0.707f, false));
        QCOMPARE(series(panel, "10")->points(), toolCurve(panel, "10"));
        QCOMPARE(series(panel, "Combined")->points(), toolCurve(panel, "Combined"));
        // Band 1, reset and off, is hidden on the chart.
        QVERIFY(!series(panel, "1")->isVisible());
        QVERIFY(host.triples.isEmpty()); // the host sends what it stores

        // A cancelled import changes and emits nothing.
        panel.menuActions()[2]->trigger();
        QCOMPARE(order.size(), 2);
    }

    // Before any refresh the tool holds no band (or only the one last
    // edited); the import still applies to the rows shown.
    void importFiltersBeforeAnyRefresh()
    {
        // One filter for band 3 and a -1 dB preamp.
        const QString path = writeFile(mDir, "one.txt", "Preamp: -1 dB\nFilter 3: ON PK Fc 1000 Hz Gain 2 dB Q 1\n");
        // The same import must give the same rows whether or not band 7 was edited first.
        for (bool edited : {false, true}) {
            TenBands host;
            EqualizerPanelS1M1& panel = host.panel;
            QList<EqWidgetItemData> shown;
            // Every shown row starts on, with non-default values, so a reset is visible.
            for (int i = 1; i <= 10; ++i)
                shown.append(EqWidgetItemData(i, "4", 1, 4000, 2, true));
            panel.setItemDatas(shown);
            if (edited)
                QTest::keyClick(panel.controller()->items()[6]->gainDial(), Qt::Key_Up); // band 7 only
            FileDialogAnswers answers;
            answers.answer(path);
            panel.menuActions()[2]->trigger();
            const QList<EqWidgetItemData> datas = panel.itemDatas();
            QCOMPARE(datas[2], EqWidgetItemData(3, "0", 2, 1000, 1, true));
            // Sampled rows the file does not name, edited band 7 among them, come back at the
            // reset values.
            for (int p : {0, 1, 3, 6, 9}) {
                QCOMPARE(datas[p].index, p + 1);
                QCOMPARE(datas[p], EqWidgetItemData(p + 1, "0", 0, 632, 0.707f, false));
            }
            // After the import the tool holds all ten bands, not just the one in the file.
            QCOMPARE(panel.tool().bands().size(), 10);
        }
    }

    void hideCurveControls()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // Besides the button row and the toggle's container, this hides the Target, Source FR and
        // filter-curve export actions, leaving filter import and export.
        panel.hideCurveControls();
        QVERIFY(panel.curveButtonRow()->isHidden());
        QVERIFY(panel.headToggle()->parentWidget()->isHidden());
        QStringList visible;
        for (QAction* action : panel.menuActions()) {
            if (action->isVisible())
                visible.append(action->text());
        }
        QCOMPARE(visible, (QStringList{"Import Filters", "Export Filters"}));
    }

    void languageAndFonts()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // The menu font size is the reference the other fonts are checked against.
        const int menuSize = panel.menuActions()[0]->font().pointSize();
        const int buttonSize = panel.curveButton("Target")->font().pointSize();
        QVERIFY(menuSize > 6);
        // The curve captions take nine tenths of the menu's size, smaller
        // where the row would not hold them (zq-simulated --shots checks
        // them whole in the console's EQ windows).
        QVERIFY(buttonSize <= int(menuSize * 0.9));
        // The chart's axis labels use a font smaller than the menu's.
        QVERIFY(panel.chart()->chart()->axes().first()->labelsFont().pointSize() < menuSize);

        panel.setLanguage("Chinese");
        panel.setScaleFactor(1);
        // In Chinese the captions still stay within the menu's size.
        QVERIFY(panel.curveButton("Target")->font().pointSize() <= panel.menuActions()[0]->font().pointSize());
        QStringList texts;
        for (const char* name : {"Target", "Source", "Each Filter", "Combined", "Filtered", "Compensated"})
            texts.append(panel.curveButton(name)->text());
        QCOMPARE(texts, (QStringList{"目标", "源频响", "每个滤波", "合并滤波", "滤波后频响", "原始"}));
        // The menu's two top entries come first, then the five actions in index order.
        QStringList entries{panel.menu()->actions()[0]->text(), panel.menu()->actions()[1]->text()};
        for (QAction* action : panel.menuActions())
            entries.append(action->text());
        QCOMPARE(entries,
                 (QStringList{"导入", "导出", "目标", "源频响", "导入滤波器", "导出滤波器", "导出滤波器曲线"}));
        // The band rows' type selectors follow the language too.
        QCOMPARE(panel.controller()->items()[0]->typeSelector()->itemText(1), QString("低通"));

        // An unknown language leaves captions and actions empty.
        panel.setLanguage("Klingon");
        QCOMPARE(panel.curveButton("Target")->text(), QString());
        QCOMPARE(panel.menuActions()[2]->text(), QString());
    }

    void layout()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        panel.show();
        panel.setScaleFactor(1);
        // The panel height is the base for every vertical share below.
        const int leftHeight = 738;
        // int(738 * 0.0235) = 17, so the head toggle is int(17 * 3.6) = 61 by 17.
        const int headHeight = int(leftHeight * 0.0235);
        QCOMPARE(panel.headToggle()->size(), QSize(int(headHeight * 3.6), headHeight));
        // Side columns are int(1246 * 0.0521) = 64 on the left and int(1246 * 0.0721) = 89 on the
        // right; the band list takes the rest, 1093 wide and int(738 * 0.6) = 442 high.
        QCOMPARE(panel.findChild<QWidget*>("widget")->width(), int(1246 * 0.0521));
        QCOMPARE(panel.findChild<QWidget*>("widgetRight")->width(), int(1246 * 0.0721));
        QCOMPARE(panel.controller()->size(),
                 QSize(1246 - int(1246 * 0.0521) - int(1246 * 0.0721), int(leftHeight * 0.6)));
        // int(738 * 0.0535) = 39.
        QCOMPARE(panel.curveButtonRow()->height(), int(leftHeight * 0.0535));
        // The menu button is a square of int(89 * 0.8) = 71.
        QCOMPARE(panel.menuButton()->size(), QSize(int(int(1246 * 0.0721) * 0.8), int(int(1246 * 0.0721) * 0.8)));
        // The rows take the list's height.
        QCOMPARE(panel.controller()->items()[0]->height(),
                 int(leftHeight * 0.6) - int(5 * (float(int(leftHeight * 0.6)) / 100)));
        // Widening to 1400 keeps the side columns at their 1246-based widths, so the list grows to
        // 1247.
        panel.resize(1400, 738);
        QCOMPARE(panel.controller()->width(), 1400 - int(1246 * 0.0521) - int(1246 * 0.0721));
    }

    void preGain()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        panel.refreshCurves();
        // With the default rows, Combined at the lowest point is exactly the -6 dB pre-gain.
        panel.setPreGain(-6);
        QCOMPARE(series(panel, "Combined")->points()[0].y(), -6.0);
        // The drawn Filtered matches the tool's raw filtered curve at the top grid point.
        QCOMPARE(series(panel, "Filtered")->points()[599].y(), toolCurve(panel, "FilteredRaw")[599].y());
    }

    // The console builds every equaliser and loads its bands long before one
    // is opened: a panel never shown has no chart, and the one it builds at
    // its first show draws what the model holds by then.
    void chartBuiltAtFirstShowFromTheModel()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // Band 1 on, band 2 at 6 dB but off, band 3 at -4 dB, then pre-gain, compensated view and
        // Target hidden, all before any show.
        QList<EqWidgetItemData> datas = panel.itemDatas();
        datas[0].switchOn = true;
        datas[1].gain = 6;
        datas[1].switchOn = false;
        datas[2].gain = -4;
        panel.setItemDatas(datas);
        panel.refreshCurves();
        panel.setPreGain(-2);
        panel.setFilteredType(true);
        panel.setStateTarget(false);
        // Looked up with findChild, which builds nothing, unlike the chart() accessor that other
        // tests call on panels never shown.
        QVERIFY(panel.findChild<Chart*>() == nullptr);

        panel.show();
        Chart* chart = panel.findChild<Chart*>();
        QVERIFY(chart);
        // The chart goes in at position 2 of its parent's layout.
        QCOMPARE(chart->parentWidget()->layout()->indexOf(chart), 2);
        QVERIFY(chart->isVisible());
        const ChartStaticFamily& family = chart->splineSeries();
        QCOMPARE(family.series("Combined")->points(), toolCurve(panel, "Combined"));
        // Compensated is on, so Filtered shows the compensated filtered curve.
        QCOMPARE(family.series("Filtered")->points(), toolCurve(panel, "FilteredCompensated"));
        QCOMPARE(family.series("3")->points(), toolCurve(panel, "3"));
        // Visibility follows the toggles and switches set beforehand: Target off, Source on, band
        // 2 hidden because it is switched off.
        QVERIFY(!family.series("Target")->isVisible());
        QVERIFY(family.series("Source")->isVisible());
        QVERIFY(family.series("1")->isVisible());
        QVERIFY(!family.series("2")->isVisible());
    }

    // A hidden panel keeps its chart as it was and draws each series' last
    // points when it is shown; the chart handed out is always up to date.
    void hiddenPanelDrawsAtShow()
    {
        TenBands host;
        EqualizerPanelS1M1& panel = host.panel;
        // Series pointers are taken before the edits, so the checks below see updates made in
        // place on the same objects.
        Chart* chart = panel.chart();
        QXYSeries* combined = chart->splineSeries().series("Combined");
        QXYSeries* band = chart->splineSeries().series("3");
        const QList<QPointF> before = combined->points();

        panel.refreshCurves();
        panel.setPreGain(-6);
        // Hidden, the edits leave the drawn points as they were.
        QCOMPARE(combined->points(), before);
        // Showing draws each series' latest points, pre-gain included.
        panel.show();
        QCOMPARE(combined->points(), toolCurve(panel, "Combined"));
        QCOMPARE(combined->points()[0].y(), -6.0);
        QCOMPARE(band->points(), toolCurve(panel, "3"));

        // Shown, an edit draws at once; hidden again, the accessor draws.
        panel.setPreGain(-3);
        QCOMPARE(combined->points()[0].y(), -3.0);
        panel.hide();
        // Hidden again, the held series keeps -3, while reading through the accessor gives -9.
        panel.setPreGain(-9);
        QCOMPARE(combined->points()[0].y(), -3.0);
        QCOMPARE(series(panel, "Combined")->points()[0].y(), -9.0);
    }
};

ZQ_TEST_MAIN(TestEqualizerPanelS1M1)
#include "tst_EqualizerPanelS1M1.moc"
