// Every tour over a console on its page, walked from its first step to its
// last: once the window painted, what it shows on screen is what a fresh
// paint of the step gives, with nothing left of the step before (a knob
// still lit by the step before, or the Game tour's AudioBoost menu of step 6
// over the MAIN OUT knob in step 7).

#include "mainwindow/TourConsole.h"
#include "support/TestMain.h"

#include <QImage>
#include <QScreen>
#include <QtTest>

namespace {

// What the window shows on screen (its backing store) is what a fresh paint
// of all of it gives.
bool showsItsOwnPaint(QWidget& window)
{
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
    return onScreen.convertToFormat(QImage::Format_RGB32) ==
           window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_TourStepChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }
    void init() { resetConsoleStoreAtScaleOne(); }

    void eachStepShowsNothingOfTheOneBefore_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Prof") << 2;
        QTest::newRow("Game") << 1;
        QTest::newRow("HiFi") << 3;
    }

    void eachStepShowsNothingOfTheOneBefore()
    {
        QFETCH(int, page);
        TourConsole console(page);
        QVERIFY(console.exposed);
        console.window.showPageGuide();
        ZQ40_PrivateWidget9* guide = console.guide();
        QVERIFY(guide);
        const auto shown = [&console] {
            return QTest::qWaitFor([&console] { return showsItsOwnPaint(console.window); }, 2000);
        };
        // Each step on the way to the last, then the one before it again.
        while (guide->mCurrentIndex < guide->mSteps.size() - 1) {
            QVERIFY2(shown(), qPrintable(QStringLiteral("step %1").arg(guide->mCurrentIndex + 1)));
            guide->onGuideNextClicked();
        }
        QVERIFY2(shown(), "the last step");
        guide->onGuidePreviousClicked();
        QVERIFY2(shown(), "back from the last step");
    }
};

ZQ_TEST_MAIN(tst_TourStepChanges)
#include "tst_TourStepChanges.moc"
