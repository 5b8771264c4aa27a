// The HiFi page's tour over a console on its page: nothing before the page
// exists, its steps over the top bar, the graph and the device card, its
// menu and graph pictures, the preset list left as it was, and its end.

#include "app/UiFontFamilies.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/TourConsole.h"
#include "peq/graphwidget/EQGraphTypes.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "settings/WidgetSytem2.h"
#include "support/TestMain.h"
#include "widgets/selectors/GrabMenu.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>

#include <cmath>

namespace {

QStringList presetRows(const HIFI_Widget& page)
{
    QStringList rows;
    const auto* list = page.findChild<QListWidget*>(QStringLiteral("topbar.preset.list"));
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

} // namespace

class tst_HiFiTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }

    void init()
    {
        resetConsoleStoreAtScaleOne();
        QDir(HIFI_Widget::hifiFolder()).removeRecursively();
    }

    void nothingWithoutThePage()
    {
        TourConsole console(2);
        AppSettingsSubject::writeSetting("ZQ40/HiFiTeachingTips", true);
        console.window.mCurrentPage = 3;
        QVERIFY(console.window.mHiFiPage == nullptr);
        console.window.showHiFiGuide();
        console.window.showPageGuide();
        QVERIFY(console.guide() == nullptr);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/HiFiTeachingTips").toBool(), true);
    }

    void stepsOverThePage()
    {
        TourConsole console(3);
        QVERIFY(console.exposed);
        HIFI_Widget& page = *console.window.mHiFiPage;
        const QStringList rows = presetRows(page);
        console.window.showPageGuide();
        ZQ40_PrivateWidget9* guide = console.guide();
        QVERIFY(guide);
        QCOMPARE(guide->mSteps.size(), 9);
        QCOMPARE(presetRows(page), rows);
        QVERIFY(page.guidePreviewItem() == nullptr);

        // The font of the HiFi side at 12 px; the bubble's text sizes come from it.
        const QFont font = guide->mGuideStepWidget->font();
        QCOMPARE(font.families(), uiFontFamilies());
        QCOMPARE(font.pixelSize(), 12);
        const QFontMetrics resolved(guide->mGuideStepWidget->titleFont());
        QCOMPARE(guide->mGuideStepWidget->titleRect().height(), resolved.height() + 5);

        const QColor blue = QColor::fromString("#337BFF");
        for (const GuideStepInfo& step : guide->mSteps) {
            QCOMPARE(step.borderColor, blue);
            QCOMPARE(step.accentColor, blue);
            QCOMPARE(step.buttonHoverColor, QColor::fromString("#5CA5FF"));
            for (const GuideHighlight& h : step.highlights) {
                QVERIFY(h.outlined && h.dashed);
                QCOMPARE(h.radius, 4);
            }
        }

        // Step 1: left of the Import button, its opened menu 6 px under it.
        const QRect import = console.map(page.importButtonGlobalRect());
        const GuideHighlight& importMenu = console.step(0).highlights.first();
        QCOMPARE(importMenu.rect, import);
        QCOMPARE(importMenu.imageRect.topLeft(), QPoint(import.left(), import.bottom() + 6));
        QCOMPARE(importMenu.imageRect.size(), QPixmap(importMenu.imagePath).size());
        QVERIFY(importMenu.imageRect.height() > import.height());
        QCOMPARE(console.step(0).arrowSide, 2);
        QCOMPARE(console.step(0).position.x() + console.bubbleWidth(), import.left() - 10);
        QCOMPARE(console.step(0).arrowY, import.height() / 2);

        // Step 2: the demonstration graph over the plot, the arrow at its band's node.
        const GraphGuidePreview preview = page.graph()->guideDemoLayout();
        const QRect plot = console.map(page.eqPlotGlobalRect());
        const GuideStepInfo& curve = console.step(1);
        QCOMPARE(curve.highlights.first().imageRect, QRect(plot.topLeft(), preview.demoSize));
        const QPoint node = plot.topLeft() + QPoint(int(std::lround(preview.demoBandAnchor.x())),
                                                    int(std::lround(preview.demoBandAnchor.y())));
        QCOMPARE(curve.position.y() + curve.arrowY, node.y());
        QCOMPARE(curve.position.x() + console.bubbleWidth(), node.x() - 10);
        QVERIFY(plot.contains(node));

        // Steps 7 and 8 stand by the union of their two highlights.
        const QRect inputs = console.step(6).highlights.at(0).rect | console.step(6).highlights.at(1).rect;
        QCOMPARE(console.step(6).position, QPoint(inputs.right() + 10, inputs.top()));
        const QRect outputs = console.step(7).highlights.at(0).rect | console.step(7).highlights.at(1).rect;
        QCOMPARE(console.step(7).position, QPoint(outputs.right() + 10, outputs.top() - 65));
        QCOMPARE(console.step(7).arrowY, outputs.height() / 2 + 55);
        // One paragraph, no bullet; the texts in English.
        QCOMPARE(console.step(5).title, QStringLiteral("Device Volume"));
        QCOMPARE(console.step(5).texts.size(), 1);
    }

    void presetPictureShowsTheExample()
    {
        TourConsole console(3);
        console.window.showHiFiGuide();
        const GuideHighlight& preset = console.step(4).highlights.first();
        const QImage picture(preset.imagePath);
        QVERIFY(!picture.isNull());
        // The list's menu with one row more than the page shows.
        QVERIFY(picture.height() > console.map(console.window.mHiFiPage->presetButtonGlobalRect()).height());
        QCOMPARE(QFileInfo(preset.imagePath).fileName(), QStringLiteral("zq40_hifi_guide_preset.png"));
    }

    // The demonstration graph is as large as the plot: it is drawn when its
    // step is first painted, once, and let go when the tour ends.
    void graphPictureOnlyWhileItsStepNeedsIt()
    {
        TourConsole console(3);
        console.window.showPageGuide();
        ZQ40_PrivateWidget9* guide = console.guide();
        QVERIFY(guide);
        GuideHighlight& plot = guide->mSteps[1].highlights.first();
        QVERIFY(plot.drawPicture);
        int draws = 0;
        QPixmap drawn;
        plot.drawPicture = [&draws, &drawn, draw = plot.drawPicture] {
            ++draws;
            drawn = draw();
            return drawn;
        };
        guide->grab();
        QCOMPARE(draws, 0);
        guide->onGuideNextClicked();
        guide->grab();
        guide->grab();
        QCOMPARE(draws, 1);
        QCOMPARE(logicalSize(drawn), plot.imageRect.size());
        QVERIFY(!drawn.isDetached());
        emit guide->mGuideStepWidget->skipClicked();
        QVERIFY(drawn.isDetached());
    }

    void skipEndsIt()
    {
        TourConsole console(3);
        console.window.showHiFiGuide();
        const QStringList pictures = console.pictures();
        QCOMPARE(pictures.size(), 3);
        for (const QString& picture : pictures) {
            QVERIFY2(QFile::exists(picture), qPrintable(picture));
        }
        console.guide()->onGuideNextClicked();
        emit console.guide()->mGuideStepWidget->skipClicked();
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/HiFiTeachingTips").toBool(), false);
        for (const QString& picture : pictures) {
            QVERIFY(!QFile::exists(picture));
        }
        // The page's replay request runs it again.
        console.window.ensureHiFiSettings();
        emit console.window.mHiFiSystemPage->attributeChanged(QStringLiteral("SettingsSystem"),
                                                              QStringLiteral("TeachingTips"), QStringLiteral("1"));
        QVERIFY(console.guide()->isVisible());
        QCOMPARE(console.guide()->mCurrentIndex, 0);
    }
};

ZQ_TEST_MAIN(tst_HiFiTour)
#include "tst_HiFiTour.moc"
