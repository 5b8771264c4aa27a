#include "support/TestMain.h"
#include "widgets/Restyle.h"

#include <QEvent>
#include <QLabel>
#include <QtTest>

// The style sheet is set only when its text changes: an unchanged sheet sends
// the widget and its children no style change and polishes nothing.
namespace {

class StyleEvents : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class tst_Restyle : public QObject
{
    Q_OBJECT

private slots:
    void onlyAChangedTextRestyles()
    {
        QWidget widget;
        auto* child = new QLabel(QStringLiteral("x"), &widget);
        widget.show();
        const QString red = QStringLiteral("QLabel{color:red;}");
        widget.setStyleSheet(red);
        StyleEvents events;
        widget.installEventFilter(&events);
        child->installEventFilter(&events);

        QVERIFY(!restyle(widget, red));
        QVERIFY(!restyle(&widget, QStringLiteral("QLabel{color:red;}")));
        QCOMPARE(events.count, 0);

        QVERIFY(restyle(&widget, QStringLiteral("QLabel{color:blue;}")));
        QVERIFY(events.count > 0);
        QCOMPARE(widget.styleSheet(), QStringLiteral("QLabel{color:blue;}"));
        QCOMPARE(child->palette().color(QPalette::WindowText), QColor(Qt::blue));

        // Clearing is a change like any other, and a cleared sheet stays cleared.
        QVERIFY(restyle(widget, QString()));
        QVERIFY(!restyle(widget, QString()));
        QVERIFY(widget.styleSheet().isEmpty());
    }
};

ZQ_TEST_MAIN(tst_Restyle)
#include "tst_Restyle.moc"
