/*
 * Exercises one equalizer band row: its starting data and knob positions, the dataChanged report
 * that the type selector, three knobs and switch send with a bit mask of the changed fields, text
 * values loaded through setValue and whole bands through setData without any report, and its
 * language, geometry and data equality. Reports records each report together with the mask the row
 * holds while that report is delivered, and chooseType stands in for a user's pick by setting the
 * entry and emitting activated. setValueFromText runs once per row of its data table.
 */
#include "effects/equalizer/EqWidgetIem.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

namespace {

// Every report of a row: the number, the data with its mask, and the mask the
// row itself holds while the receivers run.
struct Reports
{
    QList<int> indexes;
    QList<EqWidgetItemData> datas;
    QList<unsigned char> heldMasks;

    // The lambda captures this, so a Reports must not be destroyed while its row can still report;
    // the row is the context object, so each report lands here in emission order.
    explicit Reports(EqWidgetIem& row)
    {
        QObject::connect(&row, &EqWidgetIem::dataChanged, &row, [this, &row](int index, EqWidgetItemData data) {
            indexes.append(index);
            datas.append(data);
            // The row's own mask at the moment of the report, which the tests compare with the
            // mask in the reported data.
            heldMasks.append(row.data().changedMask);
        });
    }
};

// The user picks an entry of the type selector.
void chooseType(EqWidgetIem& row, int type)
{
    // The index is set first so the selector shows the entry, then activated is emitted as a
    // user's pick would emit it.
    row.typeSelector()->setCurrentIndex(type);
    emit row.typeSelector()->activated(type);
}

// Entry texts of the type selector in order, used to check the language.
QStringList entries(const EqWidgetIem& row)
{
    QStringList texts;
    for (int i = 0; i < row.typeSelector()->count(); ++i)
        texts.append(row.typeSelector()->itemText(i));
    return texts;
}

} // namespace

class TestEqWidgetIem : public QObject
{
    Q_OBJECT

private slots:
    void newRow()
    {
        EqWidgetIem row(3);
        // Data starts as type "0", gain 0, freq 1000, Q 0.7, switched on, with the given index and
        // no changed fields.
        QCOMPARE(row.data(), EqWidgetItemData(3, "0", 0, 1000, 0.7f, true));
        QCOMPARE(row.data().index, 3);
        QCOMPARE(row.data().changedMask, 0);
        // The knobs start at the band the device starts with, the data does not.
        QCOMPARE(row.freqDial()->value(), 632.0f);
        QCOMPARE(row.qDial()->value(), 0.707f);
        QCOMPARE(row.gainDial()->value(), 0.0f);
        QCOMPARE(row.indexLabel()->text(), QString("3"));
        QVERIFY(row.switchBox()->isChecked());
        QCOMPARE(entries(row), (QStringList{"peaking", "lowpass", "highpass", "lowshelf", "highshelf"}));
        // The band type is known to the meta-type system by name, which the expected column of
        // setValueFromText_data relies on.
        QVERIFY(QMetaType::fromName("EqWidgetItemData").isValid());
    }

    // Lowpass and highpass have no gain: choosing one zeroes the gain in the
    // same report. The mask is what this report changed and is gone after it.
    void choosingTypes()
    {
        EqWidgetIem row(1);
        row.setValue("Gain", "3");
        Reports reports(row);

        // Lowpass with gain 3: mask 3 is type (1) plus gain (2), and the row holds 3 while the
        // report runs but 0 after it.
        chooseType(row, 1);
        QCOMPARE(reports.datas.size(), 1);
        QCOMPARE(reports.datas[0].changedMask, 3);
        QCOMPARE(reports.heldMasks[0], 3);
        QCOMPARE(reports.datas[0].type, QString("1"));
        QCOMPARE(reports.datas[0].gain, 0.0f);
        QCOMPARE(row.gainDial()->value(), 0.0f);
        QVERIFY(!row.gainDial()->isEnabled());
        QCOMPARE(row.data().changedMask, 0);

        // Back to peaking: the gain is already 0, so only the type bit is set.
        chooseType(row, 0);
        QCOMPARE(reports.datas[1].changedMask, 1);
        QVERIFY(row.gainDial()->isEnabled());

        chooseType(row, 0); // the type that is already chosen
        QCOMPARE(reports.datas.size(), 3);
        // The same type still sends a report, with an empty mask.
        QCOMPARE(reports.datas[2].changedMask, 0);

        chooseType(row, 2); // gain already 0: only the type changed
        QCOMPARE(reports.datas[3].changedMask, 1);
        QVERIFY(!row.gainDial()->isEnabled());
    }

    // The knobs and the switch report their own field only.
    void userEdits()
    {
        EqWidgetIem row(2);
        row.resize(81, 500);
        row.setScaleFactor(1);
        row.setData(EqWidgetItemData(2, "0", 1.5f, 632, 0.707f, true));
        Reports reports(row);

        // One step each: gain 1.5 up to 2.5, freq 632 up to the next entry 678, Q 0.707 down to
        // 0.68, then the switch turns off.
        QTest::keyClick(row.gainDial(), Qt::Key_Up);
        QTest::keyClick(row.freqDial(), Qt::Key_Up);
        QTest::keyClick(row.qDial(), Qt::Key_Down);
        row.switchBox()->click();
        QCOMPARE(reports.datas.size(), 4);
        const QList<unsigned char> masks{reports.datas[0].changedMask, reports.datas[1].changedMask,
                                         reports.datas[2].changedMask, reports.datas[3].changedMask};
        // Field bits are gain 2, freq 4, Q 8 and switch 16, beside type 1 from choosingTypes.
        QCOMPARE(masks, (QList<unsigned char>{2, 4, 8, 16}));
        QCOMPARE(reports.heldMasks, masks);
        QCOMPARE(row.data(), EqWidgetItemData(2, "0", 2.5f, 678, 0.68f, false));
        // Every report carries the row number 2, here the same as the data index.
        QCOMPARE(reports.indexes, (QList<int>{2, 2, 2, 2}));
    }

    // Fields from text, as device reports and workspace records bring them:
    // no report, the data keeps the value, the knob shows it in its range.
    void setValueFromText_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<EqWidgetItemData>("expected");
        QTest::addColumn<int>("selectorIndex");
        QTest::addColumn<float>("knob"); // the knob of the field, or the gain knob
        QTest::addColumn<bool>("gainEnabled");
        const auto data = [](const QString& type, float gain, float freq, float q, bool on) {
            return EqWidgetItemData(1, type, gain, freq, q, on);
        };
        // Highpass keeps the stored gain 5 but disables its knob; a type that is no number is kept
        // as text while the selector stays on the first entry.
        QTest::newRow("highpass keeps the gain") << "Type"
                                                 << "2" << data("2", 5, 1000, 0.7f, true) << 2 << 5.0f << false;
        QTest::newRow("type no number") << "Type"
                                        << "x" << data("x", 5, 1000, 0.7f, true) << 0 << 5.0f << true;
        // A gain of 20 stays in the data while the knob stops at 12; text that is no number, NaN
        // or infinity sets the gain to 0.
        QTest::newRow("gain past the knob") << "Gain"
                                            << "20" << data("0", 20, 1000, 0.7f, true) << 0 << 12.0f << true;
        QTest::newRow("gain no number") << "Gain"
                                        << "abc" << data("0", 0, 1000, 0.7f, true) << 0 << 0.0f << true;
        QTest::newRow("gain nan") << "Gain"
                                  << "nan" << data("0", 0, 1000, 0.7f, true) << 0 << 0.0f << true;
        QTest::newRow("gain inf") << "Gain"
                                  << "-inf" << data("0", 0, 1000, 0.7f, true) << 0 << 0.0f << true;
        QTest::newRow("freq between entries") // the knob stays on the value, its pointer on the nearest entry
            << "Freq"
            << "1000" << data("0", 5, 1000, 0.7f, true) << 0 << 1000.0f << true;
        // 1e+06 is read as a number: the data holds 1000000 and the knob shows its top, 22000.
        QTest::newRow("freq in e form") << "Freq"
                                        << "1e+06" << data("0", 5, 1e6f, 0.7f, true) << 0 << 22000.0f << true;
        QTest::newRow("q") << "Q"
                           << "0.707" << data("0", 5, 1000, 0.707f, true) << 0 << 0.707f << true;
        // 2 turns the switch on, while 0 and text that is no number turn it off; an unknown
        // attribute changes nothing.
        QTest::newRow("switch 2 is on") << "Switch"
                                        << "2" << data("0", 5, 1000, 0.7f, true) << 0 << 5.0f << true;
        QTest::newRow("switch 0 is off") << "Switch"
                                         << "0" << data("0", 5, 1000, 0.7f, false) << 0 << 5.0f << true;
        QTest::newRow("switch no number is off") << "Switch"
                                                 << "abc" << data("0", 5, 1000, 0.7f, false) << 0 << 5.0f << true;
        QTest::newRow("unknown attribute") << "Bypass"
                                           << "1" << data("0", 5, 1000, 0.7f, true) << 0 << 5.0f << true;
    }

    void setValueFromText()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(EqWidgetItemData, expected);
        QFETCH(int, selectorIndex);
        QFETCH(float, knob);
        QFETCH(bool, gainEnabled);
        EqWidgetIem row(1);
        // Gain 5 first, so the rows can tell a kept gain from a cleared one.
        row.setValue("Gain", "5");
        Reports reports(row);
        row.setValue(attribute, value);
        QVERIFY(reports.datas.isEmpty());
        QCOMPARE(row.data(), expected);
        QCOMPARE(row.data().type, expected.type);
        QCOMPARE(row.typeSelector()->currentIndex(), selectorIndex);
        // The knob of the given attribute, or the gain knob for the others.
        const DialS1M5* dial = attribute == "Freq" ? row.freqDial() : attribute == "Q" ? row.qDial() : row.gainDial();
        QCOMPARE(dial->value(), knob);
        QCOMPARE(row.gainDial()->isEnabled(), gainEnabled);
        QCOMPARE(row.switchBox()->isChecked(), expected.switchOn);
    }

    void setDataIsSilent()
    {
        EqWidgetIem row(1);
        Reports reports(row);
        EqWidgetItemData band(7, "4", -3.5f, 8148, 2.412f, false);
        // setData takes the mask and the index from the band as well, while the label keeps the
        // number the row was built with.
        band.changedMask = 8;
        row.setData(band);
        QVERIFY(reports.datas.isEmpty());
        QCOMPARE(row.data().index, 7);
        QCOMPARE(row.data().changedMask, 8); // taken whole
        QCOMPARE(row.indexLabel()->text(), QString("1"));
        QCOMPARE(row.typeSelector()->currentIndex(), 4);
        QCOMPARE(row.gainDial()->value(), -3.5f);
        QCOMPARE(row.freqDial()->value(), 8148.0f);
        QCOMPARE(row.qDial()->value(), 2.412f);
        QVERIFY(!row.switchBox()->isChecked());

        // Lowpass loaded by setData disables the gain knob just as choosing it does.
        row.setData(EqWidgetItemData(7, "1", 0, 100, 1, true));
        QVERIFY(!row.gainDial()->isEnabled());
    }

    void numberAndData()
    {
        EqWidgetIem row(1);
        // setIndex renames only the label; the data index stays 1.
        row.setIndex(5);
        QCOMPARE(row.indexLabel()->text(), QString("5"));
        QCOMPARE(row.data().index, 1);
        Reports reports(row);
        row.switchBox()->click();
        // Reports carry the label's number 5, while the data keeps index 1.
        QCOMPARE(reports.indexes, QList<int>{5});
        QCOMPARE(reports.datas[0].index, 1);
    }

    void languages()
    {
        EqWidgetIem row(1);
        row.setLanguage("Chinese");
        QCOMPARE(entries(row), (QStringList{"峰值", "低通", "高通", "低架", "高架"}));
        // An unknown language leaves the Chinese entries in place.
        row.setLanguage("Klingon");
        QCOMPARE(entries(row), (QStringList{"峰值", "低通", "高通", "低架", "高架"}));
        row.setLanguage("English");
        QCOMPARE(entries(row), (QStringList{"peaking", "lowpass", "highpass", "lowshelf", "highshelf"}));
    }

    void layout()
    {
        EqWidgetIem row(1);
        row.setFont(QFont());
        row.resize(81, 500);
        row.setScaleFactor(1.5);
        // At scale 1.5 in an 81 by 500 row, the controls stack top to bottom, and the 35 wide
        // switch is centered: (81 - 35) / 2 = 23.
        QCOMPARE(row.indexLabel()->geometry(), QRect(0, 0, 81, 35));
        QCOMPARE(row.typeSelector()->geometry(), QRect(0, 45, 81, 30));
        QCOMPARE(row.gainDial()->geometry(), QRect(0, 92, 81, 117));
        QCOMPARE(row.freqDial()->geometry(), QRect(0, 218, 81, 117));
        QCOMPARE(row.qDial()->geometry(), QRect(0, 344, 81, 117));
        QCOMPARE(row.switchBox()->geometry(), QRect(23, 461, 35, 35));
        QVERIFY(row.switchBox()->styleSheet().contains("width: 31px;height: 31px;border-radius: 3.1px;"));
        QVERIFY(row.switchBox()->styleSheet().contains("image:url(:/Icon/CheckBox_Checked.png)"));
        QVERIFY(row.indexLabel()->font().pointSize() > 5);
        QVERIFY(row.typeSelector()->font().pointSize() > 5);
    }

    void equality()
    {
        // Equality ignores the index and the mask, compares the type as text, so "03" differs from
        // "3", and compares every other field.
        EqWidgetItemData a(1, "3", 2, 100, 0.7f, true);
        EqWidgetItemData b(9, "3", 2, 100, 0.7f, true);
        b.changedMask = 31;
        QVERIFY(a == b);
        for (EqWidgetItemData c :
             {EqWidgetItemData(1, "03", 2, 100, 0.7f, true), EqWidgetItemData(1, "3", 2.5f, 100, 0.7f, true),
              EqWidgetItemData(1, "3", 2, 101, 0.7f, true), EqWidgetItemData(1, "3", 2, 100, 0.71f, true),
              EqWidgetItemData(1, "3", 2, 100, 0.7f, false)})
            QVERIFY(a != c);
    }
};

ZQ_TEST_MAIN(TestEqWidgetIem)
#include "tst_EqWidgetIem.moc"
