// The HiFi page as built: its widget tree with object names and fixed sizes,
// the graph area and the channel selector's place on the graph, the guided
// tour's rectangles and preview row, the preset list's rows, the state file
// and font it sets up, and its message boxes.
#include "HifiPageFixture.h"
#include "support/TestMain.h"

#include "hifi/HifiColorScheme.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "resources/artwork/HiFiArtTable.h"
#include "widgets/selectors/GrabMenu.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Gives a widget's rectangle in global coordinates, for comparison with the page's own
// global-rectangle accessors.
QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

class TestHifiPageStructure : public QObject
{
    Q_OBJECT

private slots:
    void fixedSizesByObjectName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size"); // -1: not fixed in that direction
        // Each pair gives an object name and the size it must be held to. For example, sidebar is
        // held at 250 wide with a free height, and topBar at 82 high with a free width.
        const QList<std::pair<const char*, QSize>> rows = {
            {"topbar.pre", {213, 30}},
            {"topbar.preset.field", {174, 30}},
            {"topbar.source.field", {197, 30}},
            {"topbar.target.field", {212, 30}},
            {"topbar.import", {75, 30}},
            {"topbar.export", {75, 30}},
            {"topbar.preset", {125, 30}},
            {"topbar.source", {125, 30}},
            {"topbar.target", {125, 30}},
            {"topbar.pre.slider", {140, -1}},
            {"topbar.pre.label", {68, -1}},
            {"topbar.channel.selector", {82, 42}},
            {"sidebar.logo", {212, 60}},
            {"sidebar.volumedial", {108, 108}},
            {"sidebar.device.usb", {62, 36}},
            {"sidebar.device.otg", {62, 36}},
            {"sidebar.mode.gain", {47, 36}},
            {"sidebar.mode.eq", {47, 36}},
            {"sidebar.mode.filter", {47, 36}},
            {"sidebar.output.jack35", {47, 36}},
            {"sidebar.output.jack635", {47, 36}},
            {"sidebar.output.speaker", {47, 36}},
            {"sidebar.output.mute", {26, 26}},
            {"sidebar.card.device", {-1, 280}},
            {"sidebar.card.mode", {-1, 105}},
            {"sidebar.card.output", {-1, 105}},
            {"sidebar.device.meter", {-1, 42}},
            {"sidebar", {250, -1}},
            {"topBar", {-1, 82}},
        };
        for (const auto& [name, size] : rows) {
            // The object name doubles as the row name, so a failure names the widget.
            QTest::newRow(name) << QString::fromLatin1(name) << size;
        }
    }
    // A fixed size means minimum, maximum and current size are all equal. A widget that only
    // starts at the size, or only has a minimum, fails here.
    void fixedSizesByObjectName()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        HifiPageFixture f;
        auto* widget = f.page->findChild<QWidget*>(name);
        // A renamed or missing object fails with its name instead of reaching the pointer use
        // below.
        QVERIFY2(widget != nullptr, qPrintable(name));
        // A negative entry skips that direction entirely.
        if (size.width() >= 0) {
            QCOMPARE(widget->minimumWidth(), size.width());
            QCOMPARE(widget->maximumWidth(), size.width());
            QCOMPARE(widget->width(), size.width());
        }
        if (size.height() >= 0) {
            QCOMPARE(widget->minimumHeight(), size.height());
            QCOMPARE(widget->maximumHeight(), size.height());
            QCOMPARE(widget->height(), size.height());
        }
    }

    // The logo fills its place with the one shared decoded copy of its
    // picture, as drawn by the artwork program.
    void sidebarLogoShowsItsPicture()
    {
        HifiPageFixture f;
        auto* logo = f.page->findChild<QWidget*>(QStringLiteral("sidebar.logo"));
        // Uses the same format as the decoded picture below, so the two images compare pixel by
        // pixel.
        QImage shown(logo->size(), QImage::Format_ARGB32_Premultiplied);
        // Pixels the logo does not paint stay transparent, as they are in the picture.
        shown.fill(Qt::transparent);
        // Without DrawWindowBackground, only what the widget and its children paint lands in the
        // image, not the window colour.
        logo->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // kLogo is loaded straight from its path and converted to the rendered image's format.
        const QImage picture =
            QImage(QString::fromLatin1(HiFiArtTable::kLogo)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Comparing sizes first makes a size mismatch fail with a readable message before the
        // pixel comparison.
        QCOMPARE(shown.size(), picture.size());
        QCOMPARE(shown, picture);
    }

    void graphAreaAtTheConsoleSize()
    {
        HifiPageFixture f;
        EQGraphWidget* graph = f.page->graph();
        QCOMPARE(graph->size(), QSize(1108, 696));
        QCOMPARE(graph->parentWidget()->objectName(), QStringLiteral("graphContainer"));
        // The plot rectangle starts 54 by 28 into the graph and is 989 by 626. That leaves 1108 -
        // 54 - 989 = 65 pixels on the right and 696 - 28 - 626 = 42 below.
        const QRect plot = f.page->eqPlotGlobalRect();
        QCOMPARE(plot.topLeft(), graph->mapToGlobal(QPoint(54, 28)));
        QCOMPARE(plot.size(), QSize(989, 626));
        QCOMPARE(f.page->objectName(), QStringLiteral("HIFI_Widget"));
        // The page font is exactly one family at 12 pixels.
        QCOMPARE(f.page->font().families(), QStringList{QStringLiteral("Noto Sans SC")});
        QCOMPARE(f.page->font().pixelSize(), 12);
    }

    void channelSelectorStaysOnTheGraphCorner()
    {
        HifiPageFixture f;
        auto* selector = f.child<TopbarChannelSelector>("topbar.channel.selector");
        EQGraphWidget* graph = f.page->graph();
        QCOMPARE(selector->parentWidget(), graph);
        QVERIFY(selector->isVisible());
        // 64 by 38 is the plot's top-left corner at 54 by 28, plus 10 pixels in each direction.
        QCOMPARE(selector->pos(), QPoint(64, 38));
        QCOMPARE(graph->children().last(), selector); // raised above the graph's other children

        // Moving the selector away by hand must be undone by the next relayout.
        selector->move(0, 0);
        f.page->resize(1600, 900);
        // At 1600 by 900 the graph is 292 narrower and 104 lower than the page. QTRY_COMPARE waits
        // while the event loop lets the layout apply the resize.
        QTRY_COMPARE(graph->size(), QSize(1308, 796));
        QCOMPARE(selector->pos(), QPoint(64, 38));
        selector->move(3, 3);
        // Resizing the graph directly, with no page relayout, also puts the selector back.
        graph->resize(500, 500);
        QCOMPARE(selector->pos(), QPoint(64, 38));
        // The tour's rectangle for the selector is its real place on screen.
        QCOMPARE(f.page->channelSelectorGlobalRect(), globalRect(selector));
    }

    void guidedTourRectangles()
    {
        HifiPageFixture f;
        // Looks a widget up by object name and returns its global rectangle.
        const auto rect = [&f](const char* name) { return globalRect(f.child(name)); };
        QCOMPARE(f.page->importButtonGlobalRect(), rect("topbar.import"));
        QCOMPARE(f.page->exportButtonGlobalRect(), rect("topbar.export"));
        QCOMPARE(f.page->presetButtonGlobalRect(), rect("topbar.preset"));
        QCOMPARE(f.page->volumeDialGlobalRect(), rect("sidebar.volumedial"));
        QCOMPARE(f.page->sampleRateLabelGlobalRect(), rect("sidebar.device.pcm"));
        QCOMPARE(f.page->muteButtonGlobalRect(), rect("sidebar.output.mute"));
        // Each group is the union of its first and last buttons. For example, the output group
        // runs from jack35 to speaker and leaves the mute button to its own rectangle.
        QCOMPARE(f.page->inputButtonsGlobalRect(), rect("sidebar.device.usb").united(rect("sidebar.device.otg")));
        QCOMPARE(f.page->outputButtonsGlobalRect(),
                 rect("sidebar.output.jack35").united(rect("sidebar.output.speaker")));
        QCOMPARE(f.page->modeButtonsGlobalRect(), rect("sidebar.mode.gain").united(rect("sidebar.mode.filter")));
        // The preamp control spans from the label's left edge to the slider's right edge; its top
        // and bottom are not checked.
        const QRect pre = f.page->preampControlGlobalRect();
        QCOMPARE(pre.left(), rect("topbar.pre.label").left());
        QCOMPARE(pre.right(), rect("topbar.pre.slider").right());
        // The tour gets the same button objects that it measures.
        QCOMPARE(f.page->importButton(), f.child("topbar.import"));
        QCOMPARE(f.page->exportButton(), f.child("topbar.export"));
        QCOMPARE(f.page->presetButton(), f.child("topbar.preset"));

        // The tour's picture of the graph comes from the graph itself.
        QVERIFY(!f.page->graph()->renderGuidePreview().demoPlot.isNull());

        // Every control lies inside the page, none over another.
        const QRect page = globalRect(f.page.get());
        // Eight controls take part in the overlap check; the sample-rate label and the mute
        // button, which have their own rectangles above, are left out.
        const QList<QRect> controls = {f.page->importButtonGlobalRect(), f.page->exportButtonGlobalRect(),
                                       f.page->presetButtonGlobalRect(), pre,
                                       f.page->volumeDialGlobalRect(),   f.page->inputButtonsGlobalRect(),
                                       f.page->modeButtonsGlobalRect(),  f.page->outputButtonsGlobalRect()};
        // Each pair is tested once with j above i, which makes 28 pairs for eight controls. The
        // failure message names the two indices that overlap.
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(page.contains(controls[i]));
            for (int j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i].intersects(controls[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
            }
        }
    }

    // The tour places its demonstration graph before it draws it: the place
    // must be the one the drawn picture has, and the picture follows the
    // graph's language and size.
    void guideGraphDemoDrawnWhereItsLayoutSays()
    {
        HifiPageFixture f;
        EQGraphWidget& graph = *f.page->graph();
        // Rendering the demo fills only demoPlot; currentPlot stays null.
        const GraphGuidePreview first = graph.renderGuideDemo();
        QVERIFY(!first.demoPlot.isNull());
        QVERIFY(first.currentPlot.isNull());
        // The logicalSize of the drawn picture must match the size the preview claims for it.
        QCOMPARE(logicalSize(first.demoPlot), first.demoSize);
        // The layout call computes the same placement without drawing. Its picture is null, while
        // its size and band anchor match the drawn one.
        const GraphGuidePreview layout = graph.guideDemoLayout();
        QVERIFY(layout.demoPlot.isNull());
        QCOMPARE(layout.demoSize, first.demoSize);
        QCOMPARE(layout.demoBandAnchor, first.demoBandAnchor);

        f.page->applyLanguage(QStringLiteral("Chinese"));
        const GraphGuidePreview chinese = graph.renderGuideDemo();
        // Switching to Chinese changes the drawn picture, so the demo follows the page language.
        QVERIFY(chinese.demoPlot.toImage() != first.demoPlot.toImage());

        f.page->resize(1200, 700);
        // Lets the resize reach the graph before its layout is asked for again.
        QCoreApplication::processEvents();
        const GraphGuidePreview smaller = graph.guideDemoLayout();
        // A smaller page gives a narrower demo than the one drawn at the fixture's size.
        QVERIFY(smaller.demoSize.width() < chinese.demoSize.width());
        QCOMPARE(smaller.demoSize, logicalSize(graph.renderGuideDemo().demoPlot));
        // The demo matches the graph's own plot rectangle, rounded out to whole pixels by
        // toAlignedRect.
        QCOMPARE(smaller.demoSize, graph.plotRect().toAlignedRect().size());
    }

    void examplePresetRowComesAndGoes()
    {
        HifiPageFixture f;
        auto* list = f.child<QListWidget>("topbar.preset.list");
        QCOMPARE(list->count(), 2);         // the local header and Default
        f.page->removeGuidePreviewPreset(); // none there: harmless
        QCOMPARE(list->count(), 2);

        f.page->insertGuidePreviewPreset();
        QCOMPARE(list->count(), 3);
        // The example row goes in at row 1, between the header and Default.
        QListWidgetItem* row = list->item(1);
        QCOMPARE(row, f.page->guidePreviewItem());
        QCOMPARE(row->text(), QStringLiteral("Example Preset"));
        // 0x10000 is 65536, the id every local preset row carries in the preset library tests.
        // UserRole + 1 holds the path, which here is a fixed label rather than a file, and
        // UserRole + 2 holds the row kind, 1 for a preset row.
        QCOMPARE(row->data(Qt::UserRole).toInt(), 0x10000);
        QCOMPARE(row->data(Qt::UserRole + 1).toString(), QStringLiteral("guide preview"));
        QCOMPARE(row->data(Qt::UserRole + 2).toInt(), 1);
        f.page->insertGuidePreviewPreset(); // never two
        QCOMPARE(list->count(), 3);
        f.page->removeGuidePreviewPreset();
        QCOMPARE(list->count(), 2);
        QVERIFY(f.page->guidePreviewItem() == nullptr);
        // Removing the example brings Default back to row 1.
        QCOMPARE(list->item(1)->text(), QStringLiteral("Default"));

        f.page->applyLanguage(QStringLiteral("Chinese"));
        f.page->insertGuidePreviewPreset();
        // The example row takes its name from the language in force when it is inserted.
        QCOMPARE(list->item(1)->text(), QStringLiteral("示例预设"));
    }

    void presetListRows()
    {
        HifiPageFixture f;
        auto* list = f.child<QListWidget>("topbar.preset.list");
        // The header row takes no flags, so it can be neither selected nor enabled.
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        // Default carries id 0x40000 and has no path value at all, not even an empty string.
        QCOMPARE(list->item(1)->data(Qt::UserRole).toInt(), 0x40000);
        QVERIFY(!list->item(1)->data(Qt::UserRole + 1).isValid());

        // A section row with an empty title becomes a separator.
        f.page->addPresetSectionRow(2, QString());
        QListWidgetItem* separator = list->item(2);
        // The separator is 1 pixel high with a zero width hint and cannot be selected.
        QCOMPARE(separator->sizeHint(), QSize(0, 1));
        QVERIFY(!(separator->flags() & Qt::ItemIsSelectable));
        QCOMPARE(separator->background().color(), QColor(0x20, 0x2e, 0x36));
        // Id 0x10003 is the local-preset range plus 3.
        f.page->addPresetItemRow(0x10003, QStringLiteral("Room"), QStringLiteral("/tmp/x/../Preset//Room.txt"));
        // The stored path is cleaned: /tmp/x/.. collapses to /tmp and the doubled slash to one,
        // giving /tmp/Preset/Room.txt.
        QCOMPARE(list->item(3)->data(Qt::UserRole + 1).toString(), QStringLiteral("/tmp/Preset/Room.txt"));
        QCOMPARE(list->property("workspaceList").toBool(), true);
        QCOMPARE(list->width(), 221);
    }

    void startStateFontAndStateFile()
    {
        HifiPageFixture f;
        // USB input and both the eq and filter mode buttons start checked, so the mode buttons do
        // not exclude one another.
        QVERIFY(f.child<QPushButton>("sidebar.device.usb")->isChecked());
        QVERIFY(f.child<QPushButton>("sidebar.mode.eq")->isChecked());
        QVERIFY(f.child<QPushButton>("sidebar.mode.filter")->isChecked());
        for (const char* name : {"sidebar.device.otg", "sidebar.mode.gain", "sidebar.output.jack35",
                                 "sidebar.output.jack635", "sidebar.output.speaker", "sidebar.output.mute"}) {
            QVERIFY2(!f.child<QPushButton>(name)->isChecked(), name);
        }
        // Input buttons are autoExclusive among themselves, unlike the output buttons.
        QVERIFY(f.child<QPushButton>("sidebar.device.usb")->autoExclusive());
        QVERIFY(!f.child<QPushButton>("sidebar.output.jack35")->autoExclusive());
        QCOMPARE(f.child<QLabel>("sidebar.device.pcm")->text(), QStringLiteral("PCM 44.1K"));
        auto* dial = f.child<SidebarVolumeDial>("sidebar.volumedial");
        // At value 0 the dial reads -99.0dB, while its default value is 138.
        QCOMPARE(dial->value(), 0.0);
        QCOMPARE(dial->text(), QStringLiteral("-99.0dB"));
        QCOMPARE(dial->defaultValue(), 138.0);
        QCOMPARE(f.child<QLabel>("topbar.pre.label")->text(), QStringLiteral("PRE"));
        QCOMPARE(f.child<QToolButton>("topbar.preset")->text(), QStringLiteral("Default"));
        // With no source curve loaded, the source button offers no menu.
        QCOMPARE(f.child<QToolButton>("topbar.source")->property("menuAvailable").toBool(), false);
        // Building the page sends nothing to the device.
        QVERIFY(f.sent.isEmpty());

        // The software-EQ state file exists once the page is built.
        QVERIFY(QFile::exists(HIFI_Widget::softwareEqIniPath()));
        // The page registers the Noto Sans SC family and ships its licence text in the resources.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Noto Sans SC")));
        QVERIFY(QFile::exists(QStringLiteral(":/Font/HIFI/NotoSansSC-OFL.txt")));

        // The import and export actions that go to the device are enabled.
        auto* importMenu = f.child<QToolButton>("topbar.import")->menu();
        auto* exportMenu = f.child<QToolButton>("topbar.export")->menu();
        // Import has four actions and export three, in the order of kTexts in the look test;
        // import index 3 and export index 2 are the "to Device" entries.
        QCOMPARE(importMenu->actions().size(), 4);
        QCOMPARE(exportMenu->actions().size(), 3);
        QVERIFY(importMenu->actions().at(3)->isEnabled());
        QVERIFY(exportMenu->actions().at(2)->isEnabled());
        // QMenu shows tool tips on its actions only when toolTipsVisible is set.
        QVERIFY(importMenu->toolTipsVisible());
    }

    void curveButtonKeepsItsLogicalText()
    {
        HifiPageFixture f;
        auto* source = f.child<QToolButton>("topbar.source");
        const QString name = QStringLiteral("A very long measurement of the left earcup.txt");
        // The full name is kept both as the logical property and as the shown text.
        HIFI_Widget::setCurveButtonText(source, name);
        QCOMPARE(source->property("curveCurrentText").toString(), name);
        QCOMPARE(source->text(), name);
        HIFI_Widget::setCurveButtonText(nullptr, name); // skipped
    }

    // A name that looks like markup is shown as written, in boxes and tips.
    void namesAreNeverMarkup()
    {
        const QString name = QStringLiteral("<b>x</b>.txt");
        const QString tip = HIFI_Widget::escapedToolTip(name);
        // The escaped tip still counts as rich text, so a tool tip renders it as HTML, yet its
        // plain text is the name with its angle brackets intact.
        QVERIFY(Qt::mightBeRichText(tip));
        QTextDocument document;
        document.setHtml(tip);
        QCOMPARE(document.toPlainText(), name);

        AnsweredBoxes answered;
        HifiPageFixture f;
        // The box must use PlainText format, so the name's tags are shown rather than interpreted.
        showPageMessageBox(f.page.get(), QMessageBox::Warning, QStringLiteral("Import"), name);
        QCOMPARE(answered.boxes.size(), 1);
        QCOMPARE(answered.boxes[0].format, Qt::PlainText);
        QCOMPARE(answered.boxes[0].text, name);
        QCOMPARE(answered.boxes[0].icon, QMessageBox::Warning);
    }

    void messageBoxFollowsTheColourScheme()
    {
        const QPalette original = QGuiApplication::palette();
        QPalette light = original;
        // Lightness 240 is well on the light side.
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(127, 127, 127)); // lightness 127: dark
        QApplication::setPalette(light);

        AnsweredBoxes answered;
        HifiPageFixture f;
        // Runs while the box is open: the box starts with the light sheet, then the palette turns
        // dark under it.
        answered.whileOpen = [&](QMessageBox& box) {
            QVERIFY(box.styleSheet() == HifiMessageBox::styleSheet(false));
            QApplication::setPalette(dark);
        };
        showPageMessageBox(f.page.get(), QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"));
        // The recorded sheet is the dark one, so the open box follows the palette change.
        QCOMPARE(answered.boxes[0].styleSheet, HifiMessageBox::styleSheet(true));
        // Restores the palette for later tests.
        QApplication::setPalette(original);
    }
};

ZQ_TEST_MAIN(TestHifiPageStructure)
#include "tst_HifiPageStructure.moc"
