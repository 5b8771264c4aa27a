// The Game page's tour over a console on its page: its steps over the IN 1,
// PLAYBACK 1/2 and MAIN OUT units in the theme colour, its pictures of the
// muted buttons and of the AudioBoost menu, and its end.

#include "fields/columns/FieldOriginS1M2.h"
#include "mainwindow/TourConsole.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "settings/WidgetSytem2.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"

#include <QFile>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// A picture of a copy of a mute button in a checked state, made as the tour makes its own.
QImage copyPicture(QWidget* copy)
{
    const std::unique_ptr<QWidget> owned(copy);
    owned->setAttribute(Qt::WA_DontShowOnScreen);
    owned->show();
    QCoreApplication::processEvents();
    return owned->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage filePicture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_GameTour : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetConsoleStoreAtScaleOne();
        AppSettingsSubject::writeSetting("ZQ40/Theme", QColor(255, 241, 162).name());
    }

    void stepsInTheThemeColour()
    {
        TourConsole console(1);
        QVERIFY(console.exposed);
        console.window.showPageGuide();
        ZQ40_PrivateWidget9* guide = console.guide();
        QVERIFY(guide);
        QCOMPARE(guide->mSteps.size(), 7);
        QVERIFY(qobject_cast<GuideStepBaseWidget*>(guide->mGuideStepWidget));
        QCOMPARE(guide->mGuideStepWidget->metaObject()->className(), "GuideStepWidget2");
        QCOMPARE(console.step(0).title, QStringLiteral("Microphone Input Gain"));

        const QColor theme(255, 241, 162);
        for (const GuideStepInfo& step : guide->mSteps) {
            QCOMPARE(step.accentColor, theme);
            QCOMPARE(step.borderColor, QColor(255, 241, 162, 127));
            QCOMPARE(step.fillColor, QColor(14, 14, 12));
            QCOMPARE(step.buttonColor, QColor(37, 35, 27));
            QCOMPARE(step.buttonHoverColor, QColor(37, 35, 27));
            QCOMPARE(step.arrowSide, 0);
            QCOMPARE(step.arrowY, 0);
            for (const GuideHighlight& h : step.highlights) {
                QVERIFY(h.outlined && !h.dashed);
                QCOMPARE(h.radius, h.shape == 1 ? 0 : 2);
            }
        }

        MainWindow_ZQ40& w = console.window;
        // Step 1: an outlined ellipse round the gain knob, the bubble beside it, raised by half its height.
        const QRect knob = console.map(w.mGameInputIN1->gainKnobGlobalRect());
        QCOMPARE(console.step(0).highlights.first().rect, knob);
        QCOMPARE(console.step(0).highlights.first().shape, 1);
        QCOMPARE(console.step(0).position, QPoint(knob.right() + 10, knob.top() - knob.height() / 2));
        QCOMPARE(console.step(1).highlights.first().rect, console.map(w.mGameInputIN1->routingButtonsGlobalRect()));

        // Step 6: from the OUTPUT title to the end of the MAIN OUT unit, the menu under the type button.
        const GuideHighlight& output = console.step(5).highlights.first();
        QCOMPARE(output.rect.topLeft(), console.map(w.ui->PageGameFieldOutput->titleGlobalRect()).topLeft());
        QCOMPARE(output.rect.bottomRight(),
                 w.mGameOutputHP->mapTo(&w, QPoint(w.mGameOutputHP->width() - 1, w.mGameOutputHP->height() - 1)));
        QCOMPARE(output.imageRect.topLeft(), w.mapFromGlobal(w.mGameOutputHP->typeButtonMenuAnchor()) - QPoint(1, 1));
        QCOMPARE(output.imageRect.size(), QPixmap(output.imagePath).size());
        QCOMPARE(console.step(5).position, QPoint(output.rect.right() + 10, output.rect.top()));

        // Step 7: the bubble eight button heights above the output buttons.
        const QRect buttons = console.map(w.mGameOutputHP->outputButtonsGlobalRect());
        QCOMPARE(console.step(6).highlights.first().rect, buttons);
        QCOMPARE(console.step(6).position, QPoint(buttons.right() + 10, buttons.top() - 8 * buttons.height()));
    }

    void mutePicturesInTheMutedLook()
    {
        TourConsole console(1);
        MainWindow_ZQ40& w = console.window;
        w.showGameGuide();
        const GuideStepInfo& mutes = console.step(4);
        QCOMPARE(mutes.highlights.size(), 2);
        const QList<QPair<QWidget*, QWidget*>> copies = {
            {w.mGameInputIN1->cloneMuteTopRightButton(true), w.mGameInputIN1->cloneMuteTopRightButton(false)},
            {w.mGamePlaybackPB12->cloneMuteButton(true), w.mGamePlaybackPB12->cloneMuteButton(false)}};
        const QList<QRect> targets = {console.map(w.mGameInputIN1->muteTopRightGlobalRect()),
                                      console.map(w.mGamePlaybackPB12->muteButtonGlobalRect())};
        for (int i = 0; i < 2; ++i) {
            const GuideHighlight& h = mutes.highlights.at(i);
            QCOMPARE(h.rect, targets.at(i));
            QCOMPARE(h.imageRect, h.rect);
            const QImage saved = filePicture(h.imagePath);
            QVERIFY(!saved.isNull());
            QCOMPARE(saved, copyPicture(copies.at(i).first));
            QVERIFY(saved != copyPicture(copies.at(i).second));
        }
        // The bubble stands by the first mute button.
        const QRect first = mutes.highlights.first().rect;
        QCOMPARE(mutes.position, QPoint(first.right() + 10, first.top() - first.height() / 2));
    }

    void endWritesTheKeyAndRemovesThePictures()
    {
        TourConsole console(1);
        console.window.showGameGuide();
        const QStringList pictures = console.pictures();
        QCOMPARE(pictures.size(), 3);
        for (const QString& picture : pictures) {
            QVERIFY2(QFile::exists(picture), qPrintable(picture));
        }
        emit console.guide()->mGuideStepWidget->skipClicked();
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/GameTeachingTips").toBool(), false);
        for (const QString& picture : pictures) {
            QVERIFY(!QFile::exists(picture));
        }
        QPointer<ZQ40_PrivateWidget9> ended = console.guide();
        console.window.showGameGuide();
        QCOMPARE(console.guide(), ended.data());

        // The replay runs it again from step 1, in the language of the moment.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        console.window.ensureGameSettings();
        emit console.window.mGameSystemPage->attributeChanged(QStringLiteral("SettingsSystem"),
                                                              QStringLiteral("TeachingTips"), QStringLiteral("1"));
        QVERIFY(ended.isNull());
        QVERIFY(console.guide());
        QCOMPARE(console.guide()->mCurrentIndex, 0);
        QCOMPARE(console.step(0).title, QStringLiteral("话筒输入音量"));
        QCOMPARE(console.step(2).texts.first(), QStringLiteral("XLR：动圈/电容麦；TRRS：CTIA 耳麦；高阻：乐器。"));
    }
};

ZQ_TEST_MAIN(tst_GameTour)
#include "tst_GameTour.moc"
