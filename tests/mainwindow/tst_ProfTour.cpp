// The Prof page's tour over a console on its page: when it runs, its steps
// over the strips, its picture in the host's own folder, the width held
// while it runs and restored at its end, the FX strip it shows, replays.

#include "app/GlobalFont.h"
#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "mainwindow/TourConsole.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "settings/WidgetSytem2.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/routing/LoopbackS1M3.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtTest>

namespace {

bool pending()
{
    return AppSettingsSubject::readSetting("ZQ40/ProfTeachingTips").toBool();
}

// Sends the Hide attribute for FX to the Prof mixer field, so a test can start with the strip
// hidden and tell the tour's own showing of it apart.
void hideFx(MainWindow_ZQ40& window)
{
    window.ui->PageProfFieldMixer->in_mWidgetListAll_attributeChanged(QStringLiteral("FX"), QStringLiteral("Hide"),
                                                                      QString());
}

} // namespace

// Each slot builds its own TourConsole. The consoles are destroyed at scope end, so nested blocks
// give one test two consoles in turn.
class tst_ProfTour : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each console starts from a store
    // reset at scale factor one; the 1110 px rows depend on that.
    void init() { resetConsoleStoreAtScaleOne(); }

    // Page 2 is the Prof page here. With the key as init leaves it, showPageGuide opens the tour
    // at its first of eight steps.
    void startsOnItsPageWhileNotSeen()
    {
        TourConsole console(2);
        QVERIFY(console.exposed);
        console.window.showPageGuide();
        ZQ40_PrivateWidget9* guide = console.guide();
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        // The guide covers the whole window, so highlight rects are in window coordinates.
        QCOMPARE(guide->geometry(), QRect(QPoint(0, 0), console.window.size()));
        QCOMPARE(guide->mSteps.size(), 8);
        QCOMPARE(guide->mCurrentIndex, 0);
        QVERIFY(guide->mGuideStepWidget->isVisible());
        QCOMPARE(guide->mGuideStepWidget->font().family(), GlobalFont::font().family());

        // Step 1: an unoutlined ellipse over the IN 1 gain dial, the bubble 10 px right of it.
        const GuideStepInfo& first = console.step(0);
        QCOMPARE(first.title, QStringLiteral("Input Gain"));
        QCOMPARE(first.texts, QStringList{QStringLiteral("Adjust input gain.")});
        QCOMPARE(first.highlights.size(), 1);
        const GuideHighlight& dial = first.highlights.first();
        // The dial's global rect mapped into window coordinates, the frame the guide's highlights
        // use.
        const QRect r = console.map(console.window.mInputIN1->dialGlobalRect());
        QCOMPARE(dial.rect, r);
        QCOMPARE(dial.shape, 1);
        QVERIFY(!dial.outlined && !dial.dashed);
        QCOMPARE(first.position, QPoint(r.right() + 10, r.top()));
        QCOMPARE(first.arrowSide, 1);
        // The arrow points at the dial's middle: for a dial 40 px tall, arrowY is 20.
        QCOMPARE(first.arrowY, r.height() / 2);
        QCOMPARE(first.borderColor, QColor(1, 150, 65));
        QCOMPARE(first.accentColor, QColor(67, 207, 124));
        QCOMPARE(first.buttonColor, QColor(0, 160, 70));
        // Guards against a zero-sized or off-window dial, where the equalities above would hold
        // trivially.
        QVERIFY(r.width() > 10 && r.height() > 10);
        QVERIFY(QRect(QPoint(0, 0), console.window.size()).contains(r));
    }

    void stepsFollowTheirControls()
    {
        TourConsole console(2);
        console.window.showProfGuide();
        QVERIFY(console.guide());
        MainWindow_ZQ40& w = console.window;

        // Grown by one pixel on every side, or sideways only.
        QCOMPARE(console.step(1).highlights.first().rect,
                 console.map(w.mInputIN2->controlsGlobalRect()).adjusted(-1, -1, 1, 1));
        QCOMPARE(console.step(3).highlights.first().rect,
                 console.map(w.mInputIN2->soloMuteButtonsGlobalRect()).adjusted(-1, 0, 1, 0));
        // Covers every step after the first, whose highlight is an ellipse and is checked
        // separately above.
        for (int i = 1; i < 8; ++i) {
            for (const GuideHighlight& h : console.step(i).highlights) {
                QVERIFY(h.outlined && h.dashed);
                QCOMPARE(h.shape, 0);
                QCOMPARE(h.radius, 4);
            }
        }

        // Step 5 stands left of the mixer tabs: the given x is the bubble's right edge.
        const QRect mixer = console.map(w.ui->PageProfFieldMixer->titleGlobalRect()).adjusted(-1, -1, 1, 1);
        QCOMPARE(console.step(4).arrowSide, 2);
        // Worked example: mixer.left() 600 gives x = 600 - 10 - 250 = 340. A 250 px bubble then
        // ends at 590, 10 px short of the tabs, and stands 20 px above them.
        QCOMPARE(console.step(4).position, QPoint(mixer.left() - 10 - 250, mixer.top() - 20));

        // Step 6: the FX strip and the send area, the arrow a third down the strip.
        const QRect strip = console.step(5).highlights.at(0).rect;
        QCOMPARE(strip, QRect(console.map(QRect(w.mMixerFX->mapToGlobal(QPoint(0, 0)), w.mMixerFX->size())))
                            .adjusted(-1, -1, 1, 1));
        // The highlight is the strip grown by 2 px in height, so a 298 px strip gives a 300 px
        // rect and an arrow 100 px down.
        QCOMPARE(console.step(5).arrowY, (w.mMixerFX->height() + 2) / 3);
        const QRect send = console.step(5).highlights.at(1).rect;
        // The send area starts at the effect field's own top-left and is not grown, unlike the
        // strip.
        QCOMPARE(send.topLeft(), w.ui->PageProfFieldEffect->mapTo(&w, QPoint(0, 0)));
        QCOMPARE(send.bottomRight(), console.map(w.mEffect->sendControlsGlobalRect()).bottomRight());

        // Step 7: the opened source menu, in the host's own folder, under the source button.
        const GuideHighlight& menu = console.step(6).highlights.first();
        QVERIFY(menu.imagePath.endsWith(QLatin1String("/zq40_prof_guide_loopback.png")));
        // The picture must not sit in the system temp folder.
        QVERIFY(QFileInfo(menu.imagePath).absolutePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(QFile::exists(menu.imagePath));
        const QPixmap picture(menu.imagePath);
        QVERIFY(!picture.isNull());
        // The picture is drawn one source-button height below the highlight's top, at the
        // picture's own pixel size.
        QCOMPARE(menu.imageRect.topLeft(), menu.rect.topLeft() + QPoint(0, w.mLoopbackLB12->audioSourceButtonHeight()));
        QCOMPARE(menu.imageRect.size(), picture.size());

        // Step 8: the type selector grown, the output buttons as they are; the arrow at the selector's foot.
        const QRect type = console.map(w.mOutputHP->typeSelectorGlobalRect()).adjusted(-1, -1, 1, 1);
        QCOMPARE(console.step(7).highlights.at(0).rect, type);
        QCOMPARE(console.step(7).highlights.at(1).rect, console.map(w.mOutputHP->outputButtonsGlobalRect()));
        // The arrow sits at the grown selector's full height, its bottom edge.
        QCOMPARE(console.step(7).arrowY, type.height());
    }

    void notOnAnotherPageNorWhenSeen()
    {
        {
            TourConsole console(2);
            // The key is cleared after the console exists, so showPageGuide must refuse and leave
            // the width limits untouched.
            AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", false);
            const int minimum = console.window.minimumWidth();
            console.window.showPageGuide();
            QVERIFY(console.guide() == nullptr);
            QCOMPARE(console.window.minimumWidth(), minimum);
        }
        // On the Game page, a pending Prof key is not enough: neither call opens the Prof tour,
        // and page 0 opens none either.
        TourConsole game(1);
        AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", true);
        AppSettingsSubject::writeSetting("ZQ40/GameTeachingTips", false);
        game.window.showProfGuide();
        game.window.showPageGuide();
        QVERIFY(game.guide() == nullptr);
        game.window.switchMode(0);
        game.window.showPageGuide();
        QVERIFY(game.guide() == nullptr);
    }

    void endRestoresTheWidthLimits_data()
    {
        QTest::addColumn<QVariant>("scale");
        QTest::addColumn<bool>("finish");
        QTest::addColumn<int>("minimum");
        // The expected minimum is 1110 times the scale, truncated: 1.25 gives 1387.5, hence 1387.
        // Zero, negative and missing scales act as 1.
        QTest::newRow("skip at 1.0") << QVariant(1.0) << false << 1110;
        QTest::newRow("finish at 1.0") << QVariant(1.0) << true << 1110;
        QTest::newRow("skip at 1.25") << QVariant(1.25) << false << 1387;
        QTest::newRow("zero taken as 1") << QVariant(0.0) << false << 1110;
        QTest::newRow("negative taken as 1") << QVariant(-2.0) << false << 1110;
        QTest::newRow("absent taken as 1") << QVariant() << false << 1110;
    }

    void endRestoresTheWidthLimits()
    {
        QFETCH(QVariant, scale);
        QFETCH(bool, finish);
        TourConsole console(2);
        console.window.showProfGuide();
        ZQ40_PrivateWidget9* guide = console.guide();
        QVERIFY(guide);
        // While the tour runs the width is held.
        const int width = console.window.width();
        QCOMPARE(console.window.minimumWidth(), width);
        QCOMPARE(console.window.maximumWidth(), width);
        const QString picture = console.pictures().first();
        QVERIFY(QFile::exists(picture));

        // The scale is changed only after the tour started, so the width restored at the end
        // follows the setting at that moment.
        if (scale.isValid()) {
            AppSettingsSubject::writeSetting("ScaleFactor", scale);
        } else {
            QSettings().remove(QStringLiteral("ScaleFactor"));
        }
        if (finish) {
            // Eight next presses, one per step, run the tour to its end.
            for (int i = 0; i < 8; ++i) {
                emit guide->mGuideStepWidget->nextClicked();
            }
        } else {
            guide->onGuideNextClicked();
            guide->onGuideNextClicked();
            // After two next presses the index is 2, shown one-based as step 3 of 8.
            QCOMPARE(guide->mGuideStepWidget->skipText(), QStringLiteral("Skip（3/8）"));
            emit guide->mGuideStepWidget->skipClicked();
        }
        QVERIFY(!guide->isVisible());
        QVERIFY(!pending());
        // Ending writes the key as false rather than removing it.
        QVERIFY(AppSettingsSubject::readSetting("ZQ40/ProfTeachingTips").isValid());
        QVERIFY(!QFile::exists(picture));
        QTEST(console.window.minimumWidth(), "minimum");
        QCOMPARE(console.window.maximumWidth(), QWIDGETSIZE_MAX);
        // A seen tour does not come back by itself.
        console.window.showProfGuide();
        // The key is no longer pending, so no new guide is built and console.guide() still finds
        // the finished one.
        QCOMPARE(console.guide(), guide);
    }

    void fxStripShownForTheTourOnly()
    {
        {
            TourConsole console(2);
            hideFx(console.window);
            QVERIFY(console.window.mMixerFX->isHidden());
            console.window.showProfGuide();
            QVERIFY(!console.window.mMixerFX->isHidden());
            // mGuideFxShown records that the tour itself showed the strip, so skipping hides it
            // again.
            QVERIFY(console.window.mGuideFxShown);
            // The highlight is where the shown strip is.
            QVERIFY(console.step(5).highlights.first().rect.width() > 10);
            emit console.guide()->mGuideStepWidget->skipClicked();
            QVERIFY(console.window.mMixerFX->isHidden());
            QVERIFY(!console.window.mGuideFxShown);
        }
        TourConsole console(2);
        // The FX strip is added before the tour, so the tour has nothing to show and must leave it
        // visible afterwards.
        console.window.ui->PageProfFieldMixer->in_mWidgetAddition_attributeChanged(QStringLiteral("FX"), QString(),
                                                                                   QString());
        QVERIFY(!console.window.mMixerFX->isHidden());
        console.window.showProfGuide();
        QVERIFY(!console.window.mGuideFxShown);
        emit console.guide()->mGuideStepWidget->skipClicked();
        QVERIFY(!console.window.mMixerFX->isHidden());
    }

    void replayReplacesTheRunningTour()
    {
        TourConsole console(2);
        console.window.showProfGuide();
        QPointer<ZQ40_PrivateWidget9> first = console.guide();
        const QString firstPicture = console.pictures().first();
        console.guide()->onGuideNextClicked();
        QCOMPARE(console.guide()->mCurrentIndex, 1);

        // Builds the Prof system settings page, whose attributeChanged signal replays the tour.
        console.window.ensureProfSettings();
        emit console.window.mProfSystemPage->attributeChanged(QStringLiteral("SettingsSystem"),
                                                              QStringLiteral("TeachingTips"), QStringLiteral("1"));
        // The QPointer is null, so the running guide was deleted rather than hidden.
        QVERIFY(first.isNull());
        QVERIFY(console.guide());
        QCOMPARE(console.guide()->mCurrentIndex, 0);
        // The old tour's end never ran: the key stays pending; its picture went with its host.
        QVERIFY(pending());
        QVERIFY(!QFile::exists(firstPicture));
        QVERIFY(QFile::exists(console.pictures().first()));
        // The window is still held at its width for the new tour.
        QCOMPARE(console.window.maximumWidth(), console.window.width());
    }

    void textsInTheLanguageOfTheBuild()
    {
        TourConsole console(2);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        console.window.showProfGuide();
        QCOMPARE(console.step(0).title, QStringLiteral("输入增益"));
        // The Chinese build gives step 2 five texts.
        QCOMPARE(console.step(1).texts.size(), 5);
        QCOMPARE(console.step(1).texts.first(),
                 QStringLiteral("XLR：接动圈/电容麦；TRRS：CTIA 耳麦；INST：高阻乐器输入。"));
        QCOMPARE(console.guide()->mGuideStepWidget->nextText(), QStringLiteral("下一步"));
        // A language change while it runs leaves the shown tour as it was built.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        QCOMPARE(console.step(0).title, QStringLiteral("输入增益"));
        // Setting the key pending again lets showProfGuide build a new tour, now in English.
        AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", true);
        console.window.showProfGuide();
        QCOMPARE(console.step(7).title, QStringLiteral("Analog Output Switch"));
    }
};

ZQ_TEST_MAIN(tst_ProfTour)
#include "tst_ProfTour.moc"
