// The check behind the shots and the window tests finds cut texts: a label too
// narrow or too low for its line, a wrapped label too low for its lines, a
// button narrower than its text, a line of a label broken by hand; texts that
// fit, hidden pages and the texts of picture-only buttons pass.
#include "support/ClippedTexts.h"
#include "support/TestMain.h"

#include "widgets/buttons/PushButtonS2M1.h"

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
    void linesBrokenByHand_data();
    void linesBrokenByHand();
    void picturesAndNames();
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

void tst_ClippedTexts::linesBrokenByHand_data()
{
    // "FX" over "OUTPUT": the label needs the longer line's width and two lines' height.
    QTest::addColumn<int>("widthLess");
    QTest::addColumn<int>("heightLess");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits exactly") << 0 << 0 << false;
    QTest::newRow("longer line too wide") << 2 << 0 << true;
    QTest::newRow("second line too low") << 0 << 4 << true;
}

void tst_ClippedTexts::linesBrokenByHand()
{
    QFETCH(int, widthLess);
    QFETCH(int, heightLess);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("FX\nOUTPUT"), &window);
    label->setObjectName(QStringLiteral("Caption"));
    label->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics = label->fontMetrics();
    // The whole text measured as one line would be wider than the longer line.
    QVERIFY(metrics.horizontalAdvance(label->text()) > metrics.horizontalAdvance(QStringLiteral("OUTPUT")));
    label->setGeometry(0, 0, metrics.horizontalAdvance(QStringLiteral("OUTPUT")) - widthLess,
                       metrics.height() + metrics.lineSpacing() - heightLess);
    window.resize(300, 300);
    QFETCH(bool, cut);
    QCOMPARE(clippedTexts(window), cut ? QStringList{QStringLiteral("Caption: FX\nOUTPUT")} : QStringList{});
}

void tst_ClippedTexts::picturesAndNames()
{
    // An image button's text is never drawn; a label without a name is named by its class.
    QWidget window;
    auto* image = new PushButtonS2M1(&window);
    image->setText(QStringLiteral("MUTE"));
    image->setGeometry(0, 0, 8, 8);
    auto* label = new QLabel(QStringLiteral("Multiple devices detected"), &window);
    label->setGeometry(0, 20, 20, 40);
    window.resize(300, 300);
    QCOMPARE(clippedTexts(window), QStringList{QStringLiteral("QLabel: Multiple devices detected")});
}

ZQ_TEST_MAIN(tst_ClippedTexts)
#include "tst_ClippedTexts.moc"
