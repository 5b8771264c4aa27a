/*
 * Checks DelayTime's static helpers directly, with no instance or shared state. They map a note
 * index to its text and beats, a note and a tempo to milliseconds, and milliseconds to a note at
 * tempo 120. They also turn a note over an interval into a tempo and limit a tempo typed as text.
 * The data-driven slots feed each row to its check through QFETCH.
 */
#include "panels/effectsunit/DelayTime.h"

#include <QtTest>

// The delay's note values and the conversions between a time, a note and a tempo.
class tst_DelayTime : public QObject
{
    Q_OBJECT

private slots:
    void noteTexts()
    {
        QCOMPARE(DelayTime::noteText(0), QString("1/64T"));
        QCOMPARE(DelayTime::noteText(13), QString("1/4"));
        QCOMPARE(DelayTime::noteText(18), QString("1"));
        // A negative, past-the-end, fractional or NaN index all give an empty text; the index is
        // printed if the check fails.
        for (double index : {-1.0, 19.0, 13.5, qQNaN()}) {
            QVERIFY2(DelayTime::noteText(index).isEmpty(), qPrintable(QString::number(index)));
        }
        // Index 19 is one past the whole note, so it has no beats.
        QCOMPARE(DelayTime::beats(19), 0.0);
    }

    void timeOfNote_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("milliseconds");
        // At 120 a beat lasts 500 ms, so 1/4 is 500 and 1/2D, three beats, is 1500.
        QTest::newRow("1/4 at 120") << 13 << 120 << 500;
        // 1/64T is a 24th of a beat, 500 / 24 = 20.8 ms, and the fraction is dropped rather than
        // rounded; at 2500 the beat is 24 ms, giving 1.
        QTest::newRow("1/64T at 120") << 0 << 120 << 20;
        QTest::newRow("1/2D at 120") << 17 << 120 << 1500;
        QTest::newRow("1/64T at 2500") << 0 << 2500 << 1;
        QTest::newRow("whole note at 120") << 18 << 120 << 2000;
        // An unknown note and a zero tempo both give 0 instead of failing.
        QTest::newRow("no note") << 25 << 120 << 0;
        QTest::newRow("no tempo") << 13 << 0 << 0;
    }
    void timeOfNote()
    {
        QFETCH(int, note);
        QFETCH(int, tempo);
        QFETCH(int, milliseconds);
        QCOMPARE(DelayTime::timeOfNote(note, tempo), milliseconds);
    }

    // A time becomes the first note longer than it at tempo 120.
    void noteOfTime_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("note");
        QTest::newRow("500 ms: 1/2T, not 1/4") << 500 << 15;
        // 1500 ms equals 1/2D exactly, so the strictly longer whole note is chosen; 2000 equals
        // the whole note and still gives it, as nothing is longer.
        QTest::newRow("1500 ms: the whole note") << 1500 << 18;
        QTest::newRow("2000 ms") << 2000 << 18;
        QTest::newRow("0 ms") << 0 << 0;
        // 260 / 500 gives the 0.52 beats.
        QTest::newRow("260 ms, 0.52 beats: 1/4T") << 260 << 12;
    }
    void noteOfTime()
    {
        QFETCH(int, milliseconds);
        QFETCH(int, note);
        QCOMPARE(DelayTime::noteOfTime(milliseconds), note);
    }

    void tempo()
    {
        // One beat in 400 ms is 60000 / 400 = 150.
        QCOMPARE(DelayTime::tempoOfInterval(13, 400), 150);
        QCOMPARE(DelayTime::tempoOfInterval(13, 1000), 60); // before the limits
        // A zero or negative interval gives 0 rather than dividing by it.
        QCOMPARE(DelayTime::tempoOfInterval(13, 0), 0);
        QCOMPARE(DelayTime::tempoOfInterval(13, -5), 0);
        // Above 2500 the tempo is cut to 2500. A low value, zero, words or a decimal fall back to
        // 120 instead of being raised. Spaces around a number are accepted.
        QCOMPARE(DelayTime::limitedTempo(QString("3000")), 2500);
        QCOMPARE(DelayTime::limitedTempo(QString("50")), 120);
        QCOMPARE(DelayTime::limitedTempo(QString("0")), 120);
        QCOMPARE(DelayTime::limitedTempo(QString("fast")), 120);
        QCOMPARE(DelayTime::limitedTempo(QString("12.5")), 120);
        QCOMPARE(DelayTime::limitedTempo(QString(" 300 ")), 300);
    }
};

QTEST_GUILESS_MAIN(tst_DelayTime)
#include "tst_DelayTime.moc"
