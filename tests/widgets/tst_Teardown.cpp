#include "support/TestMain.h"
#include "widgets/Teardown.h"
#include "widgets/dials/DialEvents.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/sliders/HSliderS1M1.h"
#include "widgets/sliders/HSliderS2M1.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"
#include "widgets/sliders/VSliderS1M3.h"

#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Ending a widget's callbacks at the start of its destruction: what Qt sends
// while ~QWidget takes the widget apart reaches none of its filters and slots,
// and what watches it from outside still hears of its end. The faders and the
// dial whose entry has the keyboard focus when they go are the case in point.
namespace {

// The widget whose destructor has begun, and the calls that reached it or its
// helper after that.
const QObject* gDestroying = nullptr;
QStringList gLateCalls;

void record(const QObject* owner, const char* call)
{
    if (owner == gDestroying) {
        gLateCalls.append(QString::fromLatin1(call));
    }
}

// Watches its owner and the owner's entry, as a strip's name bar does.
class Helper : public QObject
{
public:
    explicit Helper(QObject* owner) : QObject(owner), mOwner(owner) {}

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        record(mOwner, "helper filter");
        return false;
    }

private:
    QObject* mOwner;
};

// A widget shaped like the bases that use the mechanism: a laid-out entry
// whose editingFinished reaches a slot of the widget, filters of its own and
// of a helper on itself and on the entry.
class Owner : public QWidget
{
public:
    explicit Owner(QWidget* parent = nullptr) : QWidget(parent), mEntry(new QLineEdit(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(mEntry);
        auto* helper = new Helper(this);
        installEventFilter(helper);
        mEntry->installEventFilter(helper);
        mEntry->installEventFilter(this);
        connect(mEntry, &QLineEdit::editingFinished, this, &Owner::finished);
        connect(mEntry, &QLineEdit::textChanged, helper, [this] { record(this, "helper slot"); });
    }
    ~Owner() override
    {
        gDestroying = this;
        beginTeardown(*this);
    }

    QLineEdit* entry() const { return mEntry; }

private:
    void finished() { record(this, "editingFinished"); }

    QLineEdit* mEntry;
};

// A fader or the dial, with its entry shown.
QWidget* makeEntryWidget(const QString& kind, QWidget* parent)
{
    if (kind == "VSliderS1M1") {
        return new VSliderS1M1(parent);
    }
    if (kind == "HSliderS2M1") {
        return new HSliderS2M1(parent);
    }
    if (kind == "VSliderS1M3") {
        return new VSliderS1M3(parent);
    }
    if (kind == "VSliderS1M2") {
        return new VSliderS1M2(parent);
    }
    if (kind == "HSliderS1M1") {
        return new HSliderS1M1(parent);
    }
    auto* dial = new DialS1M5(parent);
    dial->setRange(0, 50).setEditorEnabled(true).setEditorDecimals(0);
    return dial;
}

QSignalSpy valueSpy(QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "valueChanged") {
            return QSignalSpy(widget, meta->method(i));
        }
    }
    return QSignalSpy(widget, QMetaMethod());
}

} // namespace

class tst_Teardown : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        gDestroying = nullptr;
        gLateCalls.clear();
    }

    void nothingOfTheWidgetRunsWhileItIsTornDown_data()
    {
        QTest::addColumn<bool>("alone");
        QTest::newRow("window of its own") << true;
        QTest::newRow("inside a parent") << false;
    }
    void nothingOfTheWidgetRunsWhileItIsTornDown()
    {
        QFETCH(bool, alone);
        QWidget window;
        auto* owner = new Owner(alone ? nullptr : &window);
        QWidget* shown = alone ? static_cast<QWidget*>(owner) : &window;
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        owner->entry()->setFocus();
        QVERIFY(owner->entry()->hasFocus());
        // An edit not yet finished: losing the focus would finish it.
        owner->entry()->setText(QStringLiteral("12"));
        QTest::keyClick(owner->entry(), Qt::Key_3);

        bool heard = false;
        QObject watcher;
        connect(owner, &QObject::destroyed, &watcher, [&heard] { heard = true; });
        QPointer<QLineEdit> entry = owner->entry();
        delete owner;
        QCOMPARE(gLateCalls, QStringList());
        QVERIFY(heard);
        QVERIFY(entry.isNull());
    }

    // The entry's editingFinished comes while ~QWidget hides the fader's
    // window: a typed value is neither committed nor reported then.
    void entryWidgetGoesWithAFocusedEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("alone");
        const QList<QPair<QString, QString>> kinds = {{"VSliderS1M1", "5"},   {"HSliderS2M1", "5"},
                                                      {"VSliderS1M3", "80"},  {"VSliderS1M2", "-5"},
                                                      {"HSliderS1M1", "R20"}, {"DialS1M5", "7"}};
        for (const auto& [kind, typed] : kinds) {
            QTest::addRow("%s alone", qPrintable(kind)) << kind << typed << true;
            QTest::addRow("%s inside a parent", qPrintable(kind)) << kind << typed << false;
        }
    }
    void entryWidgetGoesWithAFocusedEntry()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, alone);
        QWidget window;
        QWidget* widget = makeEntryWidget(kind, alone ? nullptr : &window);
        widget->resize(60, 220);
        QWidget* shown = alone ? widget : &window;
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QLineEdit* entry = widget->findChild<QLineEdit*>();
        if (auto* dial = qobject_cast<DialS1M5*>(widget)) {
            DialEvents::press(dial, QRectF(dial->rect()).center(), Qt::RightButton);
        } else {
            entry->setFocus();
        }
        QVERIFY(entry->hasFocus());
        entry->selectAll();
        QTest::keyClicks(entry, typed);
        QSignalSpy values = valueSpy(widget);
        QVERIFY(values.isValid());
        delete widget;
        QCOMPARE(values.size(), 0);
    }
};

ZQ_TEST_MAIN(tst_Teardown)
#include "tst_Teardown.moc"
