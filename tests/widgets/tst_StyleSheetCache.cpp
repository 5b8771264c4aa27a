// What StyleSheetCache rests on, for each kind of widget a console holds,
// built under a parent whose style sheet reaches it (as the connection
// window's reaches the console), painted and measured, then destroyed many
// times over:
// - Qt drops the style-sheet entries of every widget it marks with
//   Qt::WA_StyleSheet when that widget goes, so a kind whose widgets are all
//   marked leaves nothing behind;
// - it keeps the entries of the parts it leaves unmarked (a selector's list
//   frame and view, the line edit inside a selector), which is why the
//   program hands those parts back;
// - handed back, nothing of any kind stays.
// The heap in use is counted without glibc's per-thread caches. A Qt that
// changes which widgets it watches, or how its caches forget a widget,
// fails here.

#include "support/HeapInUse.h"
#include "support/TestMain.h"
#include "widgets/StyleSheetCache.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {

using Make = std::function<QWidget*(QWidget&)>;

QComboBox* selector(QWidget& parent, bool editable)
{
    auto* combo = new QComboBox(&parent);
    combo->setEditable(editable);
    combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    // The list frame and view the selector opens, made as its menu makes them.
    combo->view();
    return combo;
}

// How the style leaves a kind's widgets.
enum class Parts
{
    AllMarked,    // every widget marked: Qt watches each
    UnmarkedKept, // parts left unmarked, whose entries Qt keeps
    Unmarked      // parts left unmarked, whose kept entries do not show here
};

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Parts)

class tst_StyleSheetCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The pictures Qt caches for what it paints are not the style
        // sheets' caches.
        QPixmapCache::setCacheLimit(0);
        mHost.setStyleSheet(QStringLiteral("QWidget { background: transparent; color: rgb(216, 216, 216); }"));
        mHost.resize(400, 300);
        mHost.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mHost));
    }

    void entriesGoWithTheWidgets_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<Parts>("parts");
        QTest::newRow("label") << Make([](QWidget& p) { return new QLabel(QStringLiteral("Label"), &p); })
                               << Parts::AllMarked;
        QTest::newRow("button") << Make([](QWidget& p) { return new QPushButton(QStringLiteral("Button"), &p); })
                                << Parts::AllMarked;
        QTest::newRow("line edit") << Make([](QWidget& p) { return new QLineEdit(QStringLiteral("Text"), &p); })
                                   << Parts::AllMarked;
        QTest::newRow("slider") << Make([](QWidget& p) { return new QSlider(Qt::Horizontal, &p); }) << Parts::AllMarked;
        QTest::newRow("selector") << Make([](QWidget& p) { return selector(p, false); }) << Parts::Unmarked;
        QTest::newRow("editable selector") << Make([](QWidget& p) { return selector(p, true); }) << Parts::UnmarkedKept;
        QTest::newRow("spin box") << Make([](QWidget& p) { return new QSpinBox(&p); }) << Parts::Unmarked;
        QTest::newRow("scroll area") << Make([](QWidget& p) {
            auto* area = new QScrollArea(&p);
            area->setWidget(new QLabel(QStringLiteral("Inside")));
            return area;
        }) << Parts::Unmarked;
        QTest::newRow("list") << Make([](QWidget& p) {
            auto* list = new QListWidget(&p);
            list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            return list;
        }) << Parts::Unmarked;
    }

    void entriesGoWithTheWidgets()
    {
        if (!HeapInUse::measurable()) {
            QSKIP("The heap is the sanitizer's: glibc does not count it.");
        }
        QFETCH(Make, make);
        QFETCH(Parts, parts);
        // An editable selector's kept entries cost most of a kilobyte; the
        // heap of a kind that keeps nothing wanders by a tenth of one. (Parts
        // whose entries Qt keeps show only where a new part does not land on
        // the address of one gone, whose entries it then takes over.)
        constexpr double kNothingKb = 0.25;
        constexpr double kKeptKb = 0.4;

        bool unmarked = false;
        const double kept = growthPerWidget(make, false, unmarked);
        const double handedBack = growthPerWidget(make, true, unmarked);
        qInfo("%.2f kB a widget handed back, %.2f kB without", handedBack, kept);
        QCOMPARE(unmarked, parts != Parts::AllMarked);
        QVERIFY2(handedBack < kNothingKb, "entries of the widgets handed back stay");
        if (parts == Parts::AllMarked) {
            QVERIFY2(kept - handedBack < kNothingKb, "Qt keeps entries of widgets it marks");
        } else if (parts == Parts::UnmarkedKept) {
            QVERIFY2(kept - handedBack > kKeptKb,
                     "Qt now drops the entries of the parts it leaves unmarked: the hand-over is not needed");
        }
    }

private:
    // The heap left per widget of the kind built, painted and destroyed,
    // with its unmarked parts handed back or not; whether any was unmarked.
    double growthPerWidget(const Make& make, bool handBack, bool& unmarked)
    {
        constexpr int kWarmUp = 60;
        constexpr int kWidgets = 100;
        auto cycle = [&] {
            QWidget* widget = make(mHost);
            widget->resize(200, 120);
            widget->show();
            (void)widget->sizeHint();
            const QList<QWidget*> parts = widget->findChildren<QWidget*>();
            widget->grab();
            for (QWidget* part : parts) {
                (void)part->sizeHint();
                part->grab();
                unmarked = unmarked || !part->testAttribute(Qt::WA_StyleSheet);
            }
            if (handBack) {
                StyleSheetCache::forgetPartsWhenGone(*widget);
            }
            delete widget;
        };
        for (int i = 0; i < kWarmUp; ++i) {
            cycle();
        }
        const double before = HeapInUse::kilobytes();
        for (int i = 0; i < kWidgets; ++i) {
            cycle();
        }
        return (HeapInUse::kilobytes() - before) / kWidgets;
    }

    QWidget mHost;
};

int main(int argc, char** argv)
{
    if (!HeapInUse::withoutThreadCaches(argv)) {
        return 1;
    }
    ZQ_TEST_SETUP()
    tst_StyleSheetCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StyleSheetCache.moc"
