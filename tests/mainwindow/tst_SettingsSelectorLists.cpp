// The drop-down lists of the console's three settings windows (UI Scale,
// Language, Mode Select) open at their selectors: below them, or above them
// near the screen's foot, wherever the window stands, after it was moved and
// after it was rescaled. Each window is made, and shown, where it opens.

#include "app/AppSettingsSubject.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "support/NativePlaces.h"
#include "support/TestMain.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {

struct Selector
{
    int tab;
    const char* name;
};

// The System tab's Language and UI Scale, the Device tab's Mode Select.
constexpr Selector kSelectors[] = {{0, "Language"}, {0, "Scale"}, {1, "ModeSelect"}};

// Runs the layouts, moves and zero-time steps a click or a move posted; the
// offscreen windows take their places at once.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Opens the selector's list and says where it is against the selector, or
// what is wrong: "below" or "above" when it touches the selector there with
// left edges aligned.
QString listPlace(QComboBox& selector)
{
    QWidget* list = selector.view()->window();
    const auto close = qScopeGuard([&selector] { selector.hidePopup(); });
    selector.showPopup();
    if (!QTest::qWaitFor([list] { return list->isVisible(); })) {
        return QStringLiteral("not shown");
    }
    const QRect box(selector.mapToGlobal(QPoint(0, 0)), selector.size());
    const QRect at = list->geometry();
    const QString where = QStringLiteral("list %1,%2 %3x%4 at selector %5,%6 %7x%8")
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height())
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height());
    if (at.x() != box.x()) {
        return where;
    }
    if (at.top() == box.bottom() + 1) {
        return QStringLiteral("below");
    }
    if (at.bottom() == box.top() - 1) {
        return QStringLiteral("above");
    }
    return where;
}

} // namespace

class tst_SettingsSelectorLists : public QObject
{
    Q_OBJECT

private slots:
    void listsOpenAtTheirSelectors_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"Prof", "Game", "HiFi"}) {
            QTest::newRow(window) << window;
        }
    }

    void listsOpenAtTheirSelectors()
    {
        QFETCH(QString, window);
        AppSettingsSubject::writeSetting("ScaleFactor", "1");
        MainWindow_ZQ40 console;
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        QWidget* settings = nullptr;
        TabWindowCommon* tabWindow = nullptr;
        if (window == QLatin1String("Prof")) {
            console.ensureProfSettings();
            settings = console.mProfSettingsWindow.get();
            tabWindow = console.mProfSettingsWindow.get();
        } else if (window == QLatin1String("Game")) {
            console.ensureGameSettings();
            settings = console.mGameSettingsWindow.get();
            tabWindow = console.mGameSettingsWindow.get();
        } else {
            console.ensureHiFiPage();
            console.ensureHiFiSettings();
            settings = console.mHiFiSettingsWindow.get();
            tabWindow = console.mHiFiSettingsWindow.get();
        }
        NativePlaces places(*settings);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        settle();
        QCOMPARE(places.made.size(), 1);
        QCOMPARE(places.made.first().topLeft(), settings->pos());

        const QList<QPushButton*> tabs = settings->findChild<CustomTabBar*>()->findChildren<QPushButton*>();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Each list where expected; with a foot, the window is first moved
        // so that the selector ends that far above the screen's foot.
        const auto check = [&](const QString& when, const QString& expected, int foot) {
            for (const Selector& entry : kSelectors) {
                tabs[entry.tab]->click();
                settle();
                auto* selector = settings->findChild<QComboBox*>(QLatin1String(entry.name));
                QVERIFY(selector);
                if (foot > 0) {
                    const int bottom = selector->mapTo(settings, QPoint(0, selector->height())).y();
                    settings->move(60, screen.bottom() + 1 - foot - bottom);
                    settle();
                }
                const QString place = listPlace(*selector);
                QVERIFY2(place == expected, qPrintable(QStringLiteral("%1, %2: %3").arg(when, entry.name, place)));
            }
            tabs.first()->click();
            settle();
        };
        check(QStringLiteral("over the console"), QStringLiteral("below"), 0);
        settings->move(60, 80);
        settle();
        check(QStringLiteral("moved"), QStringLiteral("below"), 0);
        // Rescaled, the window keeps its place.
        const QPoint place = settings->pos();
        tabWindow->setScaleFactor(1.5);
        settle();
        QCOMPARE(settings->pos(), place);
        check(QStringLiteral("rescaled"), QStringLiteral("below"), 0);
        check(QStringLiteral("at the screen's foot"), QStringLiteral("above"), 10);
        settings->hide();
    }
};

ZQ_TEST_MAIN(tst_SettingsSelectorLists)
#include "tst_SettingsSelectorLists.moc"
