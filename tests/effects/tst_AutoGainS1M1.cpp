// The auto-gain wizard: the countdown (driven through its timer's slot), the
// level it derives, its pages and their layout, every way out of exec, and
// the factory that gives it to the input strips.
#include "app/AppSettingsSubject.h"
#include "effects/autogain/AutoGainS1M1.h"
#include "effects/autogain/AutoGainS1M1Adapter.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M1.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M2.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M3.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M4.h"
#include "support/TestMain.h"
#include "widgets/indicators/CircleS1M1.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Tests the AutoGainS1M1 wizard: Start or Retry begins a countdown of 15 one-second ticks, during
// which addLevel collects reports, and the tests call the timer's slot directly until the
// countdown stops. After a short delay the wizard moves to the completed or the failed page,
// decided by the mean of the 6th to 10th loudest reports. exec returns the result in tenths on
// Apply and kCancelled for every other way out, and the helpers queue the test's actions on the
// event loop because exec blocks. The slots also cover the texts by language and channel name, the
// page geometry, the badge states, the centring by scale factor and the adapter factory for the
// input strips; init clears QSettings so a written scale factor never carries over.
class tst_AutoGainS1M1 : public QObject
{
    Q_OBJECT

    static QPushButton* button(AutoGainS1M1& wizard, int page, const char* word)
    {
        return wizard.page(page)->findChild<QPushButton*>(word);
    }

    // Start, the levels, then the countdown to its end and the 50 ms page change.
    static void measure(AutoGainS1M1& wizard, const QList<float>& levels, bool retry = false)
    {
        // Retry is only on the failed page, so a retried measure expects the wizard to be there
        // already.
        if (retry) {
            button(wizard, AutoGainS1M1::FailedPage, "Retry")->click();
        } else {
            button(wizard, AutoGainS1M1::StartPage, "Start")->click();
        }
        // The levels are added right after the click, while the countdown runs; before or after it
        // they are ignored.
        for (float level : levels) {
            wizard.addLevel(level);
        }
        finishCountdown(wizard);
    }

    static void finishCountdown(AutoGainS1M1& wizard)
    {
        // Ticks until the timer stops rather than exactly 15 times, so the loop also ends early if
        // the countdown does.
        while (wizard.countdown()->isActive()) {
            wizard.in_mTimer_timeout();
        }
        // QTRY_VERIFY spins the event loop until the delayed page change arrives; the check treats
        // both result pages as numbered at or above CompletedPage.
        QTRY_VERIFY(wizard.currentPage() >= AutoGainS1M1::CompletedPage);
    }

    // Runs exec and, from the event loop, the action; returns exec's result.
    static int execWith(AutoGainS1M1& wizard, const std::function<void()>& action)
    {
        // The zero-delay timer fires only once exec's own loop runs; the action must end the
        // dialog, or exec never returns.
        QTimer::singleShot(0, &wizard, action);
        return wizard.exec();
    }

    // Counts down by one and includes both ends, so range(-1, -12) gives the twelve levels -1 to
    // -12.
    static QList<float> range(float from, float to)
    {
        QList<float> levels;
        for (float level = from; level >= to; level -= 1) {
            levels << level;
        }
        return levels;
    }

private slots:
    void init() { QSettings().clear(); }

    void thirtyEqualLevelsCompleteAndApplyReturnsTenths()
    {
        AutoGainS1M1 wizard;
        QSignalSpy messages(&wizard, &AutoGainS1M1::attributeChanged);
        const int result = execWith(wizard, [&] {
            measure(wizard, QList<float>(30, -20.0f));
            QCOMPARE(wizard.currentPage(), int(AutoGainS1M1::CompletedPage));
            QCOMPARE(wizard.result(), -20.0f);
            button(wizard, AutoGainS1M1::CompletedPage, "Apply")->click();
        });
        // Apply returns the result in tenths: -20 gives -200.
        QCOMPARE(result, -200);
        QCOMPARE(messages.count(), 1);
        // The single message is the one sent by the Start click.
        QCOMPARE(messages.at(0), QVariantList({"Start", "1"}));
    }

    // The mean of the 6th to 10th loudest, with the bounds of the range counting.
    void theLevelDecidesThePage_data()
    {
        QTest::addColumn<QList<float>>("levels");
        QTest::addColumn<int>("page");
        QTest::addColumn<float>("result");
        // Fewer than ten reports fail, with the result left at 0.
        QTest::newRow("nine reports") << QList<float>(9, -20.0f) << int(AutoGainS1M1::FailedPage) << 0.0f;
        // The 6th to 10th loudest are -6 to -10, so the mean is -8, inside the accepted range.
        QTest::newRow("-1 to -12") << range(-1, -12) << int(AutoGainS1M1::CompletedPage) << -8.0f;
        // The 6th to 10th loudest are -3 to -7, so the mean is -5, above -6, and the measure
        // fails.
        QTest::newRow("+2 to -9") << range(2, -9) << int(AutoGainS1M1::FailedPage) << -5.0f;
        QTest::newRow("exactly -6") << QList<float>(10, -6.0f) << int(AutoGainS1M1::CompletedPage) << -6.0f;
        QTest::newRow("exactly -70") << QList<float>(12, -70.0f) << int(AutoGainS1M1::CompletedPage) << -70.0f;
        // The result is still computed when the measure fails: -71, just below the -70 bound.
        QTest::newRow("below -70") << QList<float>(12, -71.0f) << int(AutoGainS1M1::FailedPage) << -71.0f;
    }

    void theLevelDecidesThePage()
    {
        QFETCH(QList<float>, levels);
        QFETCH(int, page);
        QFETCH(float, result);
        AutoGainS1M1 wizard;
        measure(wizard, levels);
        QCOMPARE(wizard.currentPage(), page);
        QCOMPARE(wizard.result(), result);
        QCOMPARE(wizard.remainingSeconds(), 0);
    }

    void theResultOfTwelveIsMinusEighty()
    {
        AutoGainS1M1 wizard;
        const int result = execWith(wizard, [&] {
            measure(wizard, range(-1, -12));
            button(wizard, AutoGainS1M1::CompletedPage, "Apply")->click();
        });
        QCOMPARE(result, -80);
    }

    void levelsOutsideTheCountdownAreIgnored()
    {
        AutoGainS1M1 wizard;
        // Before Start the level is dropped.
        wizard.addLevel(-20);
        QCOMPARE(wizard.levelCount(), 0);
        measure(wizard, QList<float>(10, -20.0f));
        QCOMPARE(wizard.levelCount(), 10);
        // After the countdown ends, further levels are dropped too, and the result stays -20.
        wizard.addLevel(-30);
        QCOMPARE(wizard.levelCount(), 10);
        QCOMPARE(wizard.result(), -20.0f);

        // Cancel stops the countdown; later levels change nothing.
        AutoGainS1M1 cancelled;
        const int code = execWith(cancelled, [&] {
            button(cancelled, AutoGainS1M1::StartPage, "Start")->click();
            cancelled.addLevel(-20);
            button(cancelled, AutoGainS1M1::DetectingPage, "Cancel")->click();
        });
        QCOMPARE(code, AutoGainS1M1::kCancelled);
        QVERIFY(!cancelled.countdown()->isActive());
        cancelled.addLevel(-20);
        // Only the level added before Cancel counts.
        QCOMPARE(cancelled.levelCount(), 1);
    }

    void retryMeasuresAgainWithoutResettingTheGain()
    {
        AutoGainS1M1 wizard;
        QSignalSpy messages(&wizard, &AutoGainS1M1::attributeChanged);
        measure(wizard, QList<float>(9, -20.0f));
        QCOMPARE(wizard.currentPage(), int(AutoGainS1M1::FailedPage));
        button(wizard, AutoGainS1M1::FailedPage, "Retry")->click();
        QCOMPARE(wizard.currentPage(), int(AutoGainS1M1::DetectingPage));
        QVERIFY(wizard.countdown()->isActive());
        // Retry restarts the countdown at 15, clears the collected levels and resets the badge.
        QCOMPARE(wizard.remainingSeconds(), 15);
        QCOMPARE(wizard.page(AutoGainS1M1::DetectingPage)->circle()->remainingSeconds(), 15.0f);
        QCOMPARE(wizard.levelCount(), 0);
        for (int level = 0; level < 10; ++level) {
            wizard.addLevel(-30);
        }
        finishCountdown(wizard);
        QCOMPARE(wizard.currentPage(), int(AutoGainS1M1::CompletedPage));
        QCOMPARE(wizard.result(), -30.0f);
        // Retry sent no second Start message.
        QCOMPARE(messages.count(), 1);
    }

    void theCountdownShowsOnTheBadge()
    {
        AutoGainS1M1 wizard;
        button(wizard, AutoGainS1M1::StartPage, "Start")->click();
        wizard.in_mTimer_timeout();
        wizard.in_mTimer_timeout();
        // Two ticks take 15 down to 13, and the badge follows.
        QCOMPARE(wizard.remainingSeconds(), 13);
        QCOMPARE(wizard.page(AutoGainS1M1::DetectingPage)->circle()->remainingSeconds(), 13.0f);
        QCOMPARE(wizard.page(AutoGainS1M1::DetectingPage)->circle()->state(), int(CircleS1M1::Running));
        QCOMPARE(wizard.countdown()->interval(), 1000);
    }

    // Every way out but Apply gives the cancel code and stops the countdown,
    // so no page change follows a closed wizard.
    void everyWayOutButApplyCancels_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close button") << "close";
        QTest::newRow("Back") << "Back";
    }

    void everyWayOutButApplyCancels()
    {
        QFETCH(QString, way);
        AutoGainS1M1 wizard;
        const int result = execWith(wizard, [&] {
            if (way == "Back") {
                measure(wizard, QList<float>(10, -20.0f));
                // Back is the completed page's Abandon button, pressed after a full measure.
                button(wizard, AutoGainS1M1::CompletedPage, "Abandon")->click();
                return;
            }
            button(wizard, AutoGainS1M1::StartPage, "Start")->click();
            if (way == "Escape") {
                QTest::keyClick(&wizard, Qt::Key_Escape);
            } else {
                // Ends the dialog with the result used when the window is closed.
                wizard.done(wizard.closeResult());
            }
        });
        QCOMPARE(result, AutoGainS1M1::kCancelled);
        // A stopped countdown cannot start a page change after the wizard has closed.
        QVERIFY(!wizard.countdown()->isActive());
        // The next exec starts on the start page.
        const int again = execWith(wizard, [&] {
            QCOMPARE(wizard.currentPage(), int(AutoGainS1M1::StartPage));
            QTest::keyClick(&wizard, Qt::Key_Escape);
        });
        QCOMPARE(again, AutoGainS1M1::kCancelled);
    }

    void theTextsFollowTheLanguageAndTheChannel()
    {
        AutoGainS1M1 wizard;
        auto* detecting = static_cast<AutoGainS1M1_WidgetS1M2*>(wizard.page(AutoGainS1M1::DetectingPage));
        auto* start = static_cast<AutoGainS1M1_WidgetS1M1*>(wizard.page(AutoGainS1M1::StartPage));
        wizard.setLanguage("Chinese");
        QCOMPARE(detecting->text()->text(), QString("检测电平中......\n请对麦克风演奏"));
        QCOMPARE(start->hint()->text(), QString("点击\"开始\"进行自动增益匹配"));
        // The channel names are keyed by language and show in the detecting text once setLanguage
        // runs next.
        wizard.setChannelNames({{"English", "IN1"}, {"Chinese", "输入1"}});
        wizard.setLanguage("English");
        QCOMPARE(detecting->text()->text(),
                 QString("Detecting IN1 level......\nPlease perform into \nthe microphone."));
        QCOMPARE(detecting->button()->text(), QString("Cancel"));
        // An unknown language leaves the last texts, here the English ones.
        wizard.setLanguage("Klingon");
        QCOMPARE(detecting->button()->text(), QString("Cancel"));
        wizard.setLanguage("Chinese");
        QCOMPARE(detecting->text()->text(), QString("检测输入1电平中......\n请对麦克风演奏"));
        QCOMPARE(static_cast<AutoGainS1M1_WidgetS1M4*>(wizard.page(AutoGainS1M1::FailedPage))->button()->text(),
                 QString("重试"));
    }

    // With "ScaleFactor" 1.5 the wizard is 399 x 390, centred on the main
    // window (right and bottom edges inclusive), or on the screen without one.
    void execSizesAndCentresTheWizard()
    {
        AppSettingsSubject::writeSetting("ScaleFactor", 1.5);
        QWidget mainWindow;
        mainWindow.setGeometry(100, 50, 800, 600);
        AppSettingsSubject::instance().setMainWindow(&mainWindow);
        AutoGainS1M1 wizard;
        QRect seen;
        execWith(wizard, [&] {
            seen = wizard.geometry();
            wizard.reject();
        });
        QCOMPARE(seen.size(), QSize(399, 390));
        // Worked example: the window's edges are 100 to 899 and 50 to 649, so the centre is
        // 499,349 and the top left is 499-199, 349-195, that is 300,154.
        QCOMPARE(seen.topLeft(), QPoint((100 + 899) / 2 - 399 / 2, (50 + 649) / 2 - 390 / 2));

        AppSettingsSubject::instance().setMainWindow(nullptr);
        // An unreadable scale factor gives the unscaled size of 266 x 260, since 266 x 1.5 = 399;
        // with no main window, the wizard is centred on the primary screen.
        AppSettingsSubject::writeSetting("ScaleFactor", "nonsense");
        execWith(wizard, [&] {
            seen = wizard.geometry();
            wizard.reject();
        });
        QCOMPARE(seen.size(), QSize(266, 260));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(seen.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(seen.center().y() - screen.center().y()) <= 1);
    }

    void thePagesLayOutByShares()
    {
        AutoGainS1M1_WidgetS1M1 start;
        start.resize(226, 190);
        start.show();
        // The 76-pixel badge is centred on the 226-pixel page: (226 - 76) / 2 = 75.
        QCOMPARE(start.circle()->geometry(), QRect(75, 0, 76, 76));
        QCOMPARE(start.hint()->geometry(), QRect(23, 83, 180, 38));
        QCOMPARE(start.note()->geometry(), QRect(23, 125, 180, 15));
        QCOMPARE(start.button()->geometry(), QRect(73, 152, 79, 22));
        QVERIFY(start.button()->styleSheet().contains("rgba(1, 150, 65, 1)"));
        QVERIFY(start.button()->styleSheet().contains("border-radius:4.4px"));

        AutoGainS1M1_WidgetS1M3 completed;
        completed.resize(226, 190);
        completed.show();
        QCOMPARE(completed.back()->x(), 29);
        QCOMPARE(completed.apply()->x(), 117);
        QVERIFY(completed.back()->styleSheet().contains("rgba(48, 48, 48, 1)"));
        // A wide page: the badge is 0.4 of the height.
        completed.resize(400, 100);
        // 0.4 of 100 gives a 40-pixel badge, centred at (400 - 40) / 2 = 180.
        QCOMPARE(completed.circle()->geometry(), QRect(180, 0, 40, 40));
    }

    void thePagesCarryTheirBadgeStates()
    {
        AutoGainS1M1 wizard;
        const int states[] = {CircleS1M1::Idle, CircleS1M1::Running, CircleS1M1::Done, CircleS1M1::Failed};
        for (int page = 0; page < 4; ++page) {
            // The pages in order carry the badge states idle, running, done and failed.
            QCOMPARE(wizard.page(page)->circle()->state(), states[page]);
        }
        // Seconds that are not a number give 0.
        wizard.page(0)->setSeconds("x");
        QCOMPARE(wizard.page(0)->circle()->remainingSeconds(), 0.0f);
        // A page number out of range leaves the start page current.
        wizard.setPage(7);
        QCOMPARE(wizard.currentPage(), int(AutoGainS1M1::StartPage));
    }

    // The input strips' factory builds this wizard, and its Start reaches the strip.
    void theFactoryGivesTheStripsThisWizard()
    {
        // Installs this wizard as the factory that AutoGainAdapter::create uses.
        AutoGainS1M1Adapter::install();
        std::unique_ptr<AutoGainAdapter> made = AutoGainAdapter::create();
        auto* adapter = dynamic_cast<AutoGainS1M1Adapter*>(made.get());
        QVERIFY(adapter);
        QVERIFY(adapter->wizard().isModal());
        QStringList messages;
        adapter->setMessageHandler(
            [&](const QString& attribute, const QString& value) { messages << attribute + "=" + value; });
        const int result = [&] {
            QTimer::singleShot(0, &adapter->wizard(), [&] {
                // The measure runs with no levels, and the adapter's level then arrives after the
                // countdown has ended.
                measure(adapter->wizard(), {});
                adapter->addLevel(-20);
                QTest::keyClick(&adapter->wizard(), Qt::Key_Escape);
            });
            return adapter->exec();
        }();
        QCOMPARE(result, AutoGainS1M1::kCancelled);
        // Only the Start message reached the handler, written as attribute=value.
        QCOMPARE(messages, QStringList({"Start=1"}));
        // Clears the factory so later tests do not get this adapter.
        AutoGainAdapter::setFactory({});
    }
};

ZQ_TEST_MAIN(tst_AutoGainS1M1)
#include "tst_AutoGainS1M1.moc"
