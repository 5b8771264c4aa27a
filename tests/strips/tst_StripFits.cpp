#include "app/GlobalFont.h"
#include "strips/StripTypes.h"
#include "strips/input/InputS1M7.h"
#include "strips/mixer/MixerS1M1.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/routing/LoopbackS1M2.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M2.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// What the strips show fits where they show it: the name whole inside its
// field, at the size the field's height gives when it fits there.
namespace {

// A strip of a class, named, at a size, its fonts fitted.
std::unique_ptr<QWidget> strip(const QString& className, const QSize& size, const QString& name)
{
    using Make = std::function<QWidget*()>;
    static const QHash<QString, Make> makers{
        {"MixerS1M5", [] { return &(new MixerS1M5)->setFont(GlobalFont::font()); }},
        {"MixerS1M1", [] { return &(new MixerS1M1)->setFont(GlobalFont::font()); }},
        {"LoopbackS1M3", [] { return &(new LoopbackS1M3)->setFont(GlobalFont::font()); }},
        {"LoopbackS1M2", [] { return &(new LoopbackS1M2)->setFont(GlobalFont::font()); }},
        {"OutputS1M2", [] { return &(new OutputS1M2)->setFont(GlobalFont::font()); }},
        {"InputS1M7", [] { return &(new InputS1M7)->setFont(GlobalFont::font()); }},
    };
    std::unique_ptr<QWidget> made(makers.value(className)());
    made->resize(size);
    made->show(); // lays the strip out at that size
    made->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(name);
    return made;
}

} // namespace

class tst_StripFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StripTypes::registerAll(); }

    // A name the cut lets through is shown whole: its width at the field's
    // font fits inside the field, less the field's two-pixel margins and a
    // frame pixel on either side, at the smallest and the largest sizes.
    void nameFitsItsField_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        const QStringList names{"Playback 3/4", "Vocal microphone pair", QString::fromUtf8("人声麦克风组合"),
                                QString::fromUtf8("回放 3/4 直播混音")};
        const QList<QPair<QString, QSize>> strips{
            {"MixerS1M5", {100, 400}},   {"MixerS1M5", {80, 220}},     {"MixerS1M1", {80, 220}},
            {"LoopbackS1M3", {80, 220}}, {"LoopbackS1M3", {210, 280}}, {"LoopbackS1M3", {100, 400}},
            {"LoopbackS1M2", {80, 220}}, {"OutputS1M2", {80, 220}},    {"InputS1M7", {80, 220}}};
        for (const auto& [className, size] : strips) {
            for (const QString& name : names) {
                QTest::addRow("%s %dx%d %s", qPrintable(className), size.width(), size.height(), qPrintable(name))
                    << className << size << name;
            }
        }
    }
    void nameFitsItsField()
    {
        QFETCH(QString, className);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        const auto shown = strip(className, size, name);
        auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        QVERIFY(!edit->text().isEmpty());
        QVERIFY(name.startsWith(edit->text()));
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <= edit->width() - 6,
                 qPrintable(QStringLiteral("%1 px in a field of %2")
                                .arg(edit->fontMetrics().horizontalAdvance(edit->text()))
                                .arg(edit->width())));
    }

    // A short name keeps the size the field's height gives; a longer one is
    // shown smaller, and a shorter one afterwards is shown at that size again.
    void shortNamesKeepTheFittedSize()
    {
        const auto shown = strip("MixerS1M5", {100, 400}, "IN");
        auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        const int fitted = QFontInfo(edit->font()).pixelSize();
        edit->setText("Vocal microphone pair");
        QVERIFY(QFontInfo(edit->font()).pixelSize() < fitted);
        edit->setText("FX");
        QCOMPARE(QFontInfo(edit->font()).pixelSize(), fitted);
        // A wider strip gives the long name its room back at the next layout.
        edit->setText("Vocal microphone pair");
        const int narrow = QFontInfo(edit->font()).pixelSize();
        shown->resize(300, 400);
        QVERIFY(QFontInfo(edit->font()).pixelSize() > narrow);
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) <= edit->width() - 6);
    }

    // The Link caption lies whole inside its button, and the button inside
    // the strip, clear of the name, the source selector and the dials.
    void linkCaptionLiesInsideItsButton_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(80, 220), QSize(210, 280), QSize(100, 400)}) {
            for (const char* className : {"LoopbackS1M3", "LoopbackS1M2", "OutputS1M2", "MixerS1M5", "MixerS1M1"}) {
                QTest::addRow("%s %dx%d", className, size.width(), size.height()) << QString(className) << size;
            }
        }
    }
    void linkCaptionLiesInsideItsButton()
    {
        QFETCH(QString, className);
        QFETCH(QSize, size);
        const auto shown = strip(className, size, "Playback 3/4");
        auto* link = shown->findChild<QPushButton*>(QStringLiteral("pushButtonLink"));
        const QRect button = link->geometry();
        const QFontMetrics metrics(link->font());
        QVERIFY2(metrics.horizontalAdvance(link->text()) <= button.width() && metrics.height() <= button.height(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(metrics.horizontalAdvance(link->text()))
                                .arg(metrics.height())
                                .arg(button.width())
                                .arg(button.height())));
        QVERIFY(QRect(QPoint(0, 0), size).contains(link->mapTo(shown.get(), QPoint(0, 0))));
        for (const char* neighbour : {"lineEdit", "widgetToolButton"}) {
            if (auto* other = link->parentWidget()->findChild<QWidget*>(neighbour)) {
                QVERIFY2(!other->geometry().intersects(button), neighbour);
            }
        }
        // Where the dials start inside the button, the caption's ink ends a free row above them.
        if (auto* dial = link->parentWidget()->findChild<QWidget*>(QStringLiteral("widgetDialLeft"))) {
            const QImage shot = link->parentWidget()->grab().toImage();
            int lowestInk = -1;
            for (int y = button.top(); y < dial->geometry().top(); ++y) {
                for (int x = button.left() + 1; x < button.right(); ++x) {
                    if (shot.pixel(x, y) != shot.pixel(button.left(), y)) {
                        lowestInk = y;
                    }
                }
            }
            QVERIFY(lowestInk >= 0);
            QVERIFY2(
                lowestInk + 1 < dial->geometry().top(),
                qPrintable(QStringLiteral("ink to row %1, dial at %2").arg(lowestInk).arg(dial->geometry().top())));
        }
    }
};

ZQ_TEST_MAIN(tst_StripFits)
#include "tst_StripFits.moc"
