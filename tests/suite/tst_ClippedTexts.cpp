// The check behind the shots and the window tests finds cut texts: a label too
// narrow or too low for its line, a wrapped label too low for its lines, a
// button narrower than its text; texts that fit and hidden pages pass.
#include "support/ClippedTexts.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

class tst_ClippedTexts : public QObject
{
    Q_OBJECT

private slots:
    void findsCutTexts_data();
    void findsCutTexts();
    void onlyWhatShowsCounts();
};

void tst_ClippedTexts::findsCutTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("cut");
    QTest::newRow("label fits") << "label" << false << QSize(400, 40) << false;
    QTest::newRow("label too narrow") << "label" << false << QSize(60, 40) << true;
    QTest::newRow("label too low") << "label" << false << QSize(400, 4) << true;
    QTest::newRow("wrapped label fits") << "label" << true << QSize(120, 200) << false;
    QTest::newRow("wrapped label too low") << "label" << true << QSize(120, 20) << true;
    QTest::newRow("word longer than a line") << "label" << true << QSize(20, 400) << true;
    QTest::newRow("button fits") << "button" << false << QSize(400, 40) << false;
    QTest::newRow("button too narrow") << "button" << false << QSize(60, 40) << true;
}

void tst_ClippedTexts::findsCutTexts()
{
    QFETCH(QString, kind);
    QFETCH(bool, wrap);
    QFETCH(QSize, size);
    QWidget window;
    QWidget* widget = nullptr;
    const QString text = QStringLiteral("Multiple devices detected");
    if (kind == QLatin1String("label")) {
        auto* label = new QLabel(text, &window);
        label->setWordWrap(wrap);
        widget = label;
    } else {
        widget = new QPushButton(text, &window);
    }
    widget->setObjectName(QStringLiteral("Text"));
    widget->setGeometry(QRect(QPoint(0, 0), size));
    window.resize(500, 500);
    QFETCH(bool, cut);
    QCOMPARE(clippedTexts(window), cut ? QStringList{QStringLiteral("Text: ") + text} : QStringList{});
}

void tst_ClippedTexts::onlyWhatShowsCounts()
{
    // The window may be hidden (the shots grab it so); the other pages of a stack do not show.
    QWidget window;
    auto* stack = new QStackedWidget(&window);
    auto* shown = new QLabel(QStringLiteral("Shown page"));
    auto* other = new QLabel(QStringLiteral("A text far too long for the small label of another page"));
    other->setMaximumWidth(30);
    stack->addWidget(shown);
    stack->addWidget(other);
    (new QVBoxLayout(&window))->addWidget(stack);
    window.resize(300, 100);
    window.grab();
    QVERIFY(clippedTexts(window).isEmpty());
    stack->setCurrentIndex(1);
    window.grab();
    QCOMPARE(clippedTexts(window).size(), 1);
}

ZQ_TEST_MAIN(tst_ClippedTexts)
#include "tst_ClippedTexts.moc"
