// What StyleSheetCache rests on, for each kind of widget a console holds,
// built under a parent whose style sheet reaches it (as the connection
// window's reaches the console), painted and measured, then destroyed in
// batches:
// - Qt drops the style-sheet entries of every widget it marks with
//   Qt::WA_StyleSheet when that widget goes, so a kind whose widgets are all
//   marked leaves nothing behind;
// - it keeps the entries of the parts it leaves unmarked (a selector's list
//   frame and view, the line edit inside a selector or spin box, a scroll
//   area's or list's viewport and scroll bars), which is why the program
//   hands those parts back;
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

#include <algorithm>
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

} // namespace

Q_DECLARE_METATYPE(Make)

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
        // Whether the style leaves parts of the kind unmarked.
        QTest::addColumn<bool>("unmarkedParts");
        QTest::newRow("label") << Make([](QWidget& p) { return new QLabel(QStringLiteral("Label"), &p); }) << false;
        QTest::newRow("button") << Make([](QWidget& p) { return new QPushButton(QStringLiteral("Button"), &p); })
                                << false;
        QTest::newRow("line edit") << Make([](QWidget& p) { return new QLineEdit(QStringLiteral("Text"), &p); })
                                   << false;
        QTest::newRow("slider") << Make([](QWidget& p) { return new QSlider(Qt::Horizontal, &p); }) << false;
        QTest::newRow("selector") << Make([](QWidget& p) { return selector(p, false); }) << true;
        QTest::newRow("editable selector") << Make([](QWidget& p) { return selector(p, true); }) << true;
        QTest::newRow("spin box") << Make([](QWidget& p) { return new QSpinBox(&p); }) << true;
        QTest::newRow("scroll area") << Make([](QWidget& p) {
            auto* area = new QScrollArea(&p);
            area->setWidget(new QLabel(QStringLiteral("Inside")));
            return area;
        }) << true;
        QTest::newRow("list") << Make([](QWidget& p) {
            auto* list = new QListWidget(&p);
            list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            return list;
        }) << true;
    }

    void entriesGoWithTheWidgets()
    {
        if (!HeapInUse::measurable()) {
            QSKIP("The heap is the sanitizer's: glibc does not count it.");
        }
        QFETCH(Make, make);
        QFETCH(bool, unmarkedParts);
        // The entries a kind's unmarked parts leave cost about a kilobyte a
        // widget (an editable selector's two); the heap of a kind that
        // leaves nothing wanders by a tenth of one.
        constexpr double kNothingKb = 0.25;
        constexpr double kKeptKb = 0.5;

        bool unmarked = false;
        const double kept = growthPerWidget(make, false, unmarked);
        const double handedBack = growthPerWidget(make, true, unmarked);
        qInfo("%.2f kB a widget handed back, %.2f kB without", handedBack, kept);
        QCOMPARE(unmarked, unmarkedParts);
        QVERIFY2(handedBack < kNothingKb, "entries of the widgets handed back stay");
        if (unmarkedParts) {
            QVERIFY2(kept - handedBack > kKeptKb,
                     "Qt now drops the entries of the parts it leaves unmarked: the hand-over is not needed");
        } else {
            QVERIFY2(kept - handedBack < kNothingKb, "Qt keeps entries of widgets it marks");
        }
    }

private:
    // The heap left per widget of the kind once a batch of them was built,
    // painted and destroyed (the least of a few batches), with their unmarked parts handed back or not;
    // whether any part was unmarked. The widgets of a batch live at the same
    // time, so none of them takes over the address of a part gone before it,
    // and with it the entries that part left.
    double growthPerWidget(const Make& make, bool handBack, bool& unmarked)
    {
        constexpr int kWidgets = 100;
        auto batch = [&](bool handBackNow) {
            QList<QWidget*> widgets;
            for (int i = 0; i < kWidgets; ++i) {
                QWidget* widget = make(mHost);
                widget->resize(200, 120);
                widget->show();
                (void)widget->sizeHint();
                widget->grab();
                for (QWidget* part : widget->findChildren<QWidget*>()) {
                    (void)part->sizeHint();
                    part->grab();
                    unmarked = unmarked || !part->testAttribute(Qt::WA_StyleSheet);
                }
                widgets << widget;
            }
            for (QWidget* widget : std::as_const(widgets)) {
                if (handBackNow) {
                    StyleSheetCache::forgetPartsWhenGone(*widget);
                }
                delete widget;
            }
        };
        // The caches grow to hold a batch, and keep their room. Their hash
        // tables still take a piece of room now and then, wherever the
        // addresses of a batch happen to fall (a tenth of a kilobyte a
        // widget or two): the least of a few batches is what the kind leaves.
        constexpr int kBatches = 3;
        batch(true);
        double least = 0;
        for (int round = 0; round < kBatches; ++round) {
            const double before = HeapInUse::kilobytes();
            batch(handBack);
            const double growth = (HeapInUse::kilobytes() - before) / kWidgets;
            least = round == 0 ? growth : std::min(least, growth);
        }
        return least;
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
