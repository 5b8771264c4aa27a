/*
 * Exercises the list of equalizer band rows: the row count, held between 0 and 32 and announced by
 * ItemCountChanged on every call, rows added and removed at the end, band values addressed by band
 * number text, whole bands loaded or reset through setItemDatas and sent back as attribute
 * triples, the order of reports on user edits, rows that are only made when the list is first
 * shown, and the layout and language of names and rows. Reports gathers both report signals into
 * one ordered list of text lines.
 */
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {

// What the list reports, in order: "item <index> <mask>" and "<object> <attribute> <value>".
struct Reports
{
    QStringList lines;

    explicit Reports(EqualizerControllerS1M1& list)
    {
        QObject::connect(&list, &EqualizerControllerS1M1::itemDataChanged, &list,
                         [this](const QString& index, const EqWidgetItemData& data) {
                             lines.append(QString("item %1 %2").arg(index).arg(data.changedMask));
                         });
        QObject::connect(&list, &EqualizerControllerS1M1::attributeChanged, &list,
                         [this](const QString& object, const QString& attribute, const QString& value) {
                             lines.append(object + " " + attribute + " " + value);
                         });
    }
};

void dropDeletedRows()
{
    // Rows taken out of the list are deleted by posted deferred deletions; sending these first
    // lets findChildren count only the rows still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a row holds and shows, one line per row.
QStringList rowStates(EqualizerControllerS1M1& list)
{
    QStringList states;
    for (EqWidgetIem* row : list.items()) {
        const EqWidgetItemData data = row->data();
        // Label text, data fields, mask, selector index, first entry text (which shows the
        // language), knob values, gain knob state, switch and font family, joined by spaces.
        states.append(QStringList{row->indexLabel()->text(), QString::number(data.index), data.type,
                                  QString::number(data.gain), QString::number(data.freq), QString::number(data.q),
                                  QString::number(data.switchOn), QString::number(data.changedMask),
                                  QString::number(row->typeSelector()->currentIndex()),
                                  row->typeSelector()->itemText(0), QString::number(row->gainDial()->value()),
                                  QString::number(row->freqDial()->value()), QString::number(row->qDial()->value()),
                                  QString::number(row->gainDial()->isEnabled()),
                                  QString::number(row->switchBox()->isChecked()), row->font().family()}
                          .join(' '));
    }
    return states;
}

QStringList bandTexts(const QList<EqWidgetItemData>& datas)
{
    QStringList texts;
    // Data fields only, without the mask or any widget state.
    for (const EqWidgetItemData& data : datas)
        texts.append(QString("%1 %2 %3 %4 %5 %6")
                         .arg(data.index)
                         .arg(data.type)
                         .arg(data.gain)
                         .arg(data.freq)
                         .arg(data.q)
                         .arg(data.switchOn));
    return texts;
}

} // namespace

class TestEqualizerControllerS1M1 : public QObject
{
    Q_OBJECT

private slots:
    void itemCount()
    {
        EqualizerControllerS1M1 list;
        QSignalSpy counts(&list, &EqualizerControllerS1M1::ItemCountChanged);
        // 40 is held at 32 and -3 at 0; a repeated count still sends ItemCountChanged, so the four
        // calls give 32, 32, 0, 0.
        list.setItemCount(40);
        QCOMPARE(list.items().size(), 32);
        list.setItemCount(32);
        list.setItemCount(-3);
        QCOMPARE(list.items().size(), 0);
        list.setItemCount(-3);
        QCOMPARE(counts.size(), 4);
        QCOMPARE(counts[0][0].toInt(), 32);
        QCOMPARE(counts[1][0].toInt(), 32);
        QCOMPARE(counts[2][0].toInt(), 0);
        QCOMPARE(counts[3][0].toInt(), 0);
        dropDeletedRows();
        QCOMPARE(list.itemContainer()->findChildren<EqWidgetIem*>().size(), 0);
    }

    // Rows go and come at the end; new rows start as a new band.
    void shrinkAndGrow()
    {
        EqualizerControllerS1M1 list;
        list.setItemCount(10);
        // All ten rows get type "3", so kept rows and rows made anew can be told apart.
        list.setItemDatas(QList<EqWidgetItemData>(10, EqWidgetItemData(0, "3", 4, 100, 2, false)));
        QList<EqWidgetIem*> kept = list.items().mid(0, 4);
        // Shrinking keeps the first four row objects themselves.
        list.setItemCount(4);
        QCOMPARE(list.items(), kept);
        list.setItemCount(10);
        dropDeletedRows();
        QCOMPARE(list.itemContainer()->findChildren<EqWidgetIem*>().size(), 10);
        for (int p = 4; p < 10; ++p) {
            // Rows added back start fresh, with index p + 1 and the new-row data, not the type "3"
            // the removed rows had.
            QCOMPARE(list.items()[p]->data().index, p + 1);
            QCOMPARE(list.items()[p]->data(), EqWidgetItemData(p + 1, "0", 0, 1000, 0.7f, true));
            QCOMPARE(list.items()[p]->indexLabel()->text(), QString::number(p + 1));
        }
        QCOMPARE(list.items()[0]->data().type, QString("3"));
    }

    void setItemValue()
    {
        EqualizerControllerS1M1 list;
        list.setItemCount(10);
        const QList<EqWidgetItemData> before = list.itemDatas();
        // Band text must name a row as a whole number from 1 to the count; none of these does, so
        // nothing changes.
        for (const char* band : {"0", "11", "x", "", "-1", "1.5"})
            list.setItemValue(band, "Gain", "6");
        for (int p = 0; p < 10; ++p)
            QCOMPARE(list.itemDatas()[p], before[p]);
        // Band "10" addresses the last row, at position 9.
        list.setItemValue("10", "Gain", "6");
        QCOMPARE(list.itemDatas()[9].gain, 6.0f);
        QCOMPARE(list.items()[9]->gainDial()->value(), 6.0f);
    }

    void resetAndSendAll()
    {
        EqualizerControllerS1M1 list;
        list.setName("EQ_HP");
        list.setItemCount(10);
        list.setItemDatas({EqWidgetItemData(1, "4", 2.25f, 1026, 0.707f, true)});
        // An empty list resets every row to index p + 1, an empty type, gain 0, freq 632, Q 0.7
        // and switched off, which differs from a new row's data.
        list.setItemDatas({});
        const QList<EqWidgetItemData> datas = list.itemDatas();
        QCOMPARE(datas.size(), 10);
        for (int p = 0; p < 10; ++p) {
            QCOMPARE(datas[p].index, p + 1);
            QCOMPARE(datas[p], EqWidgetItemData(p + 1, "", 0, 632, 0.7f, false));
            QCOMPARE(list.items()[p]->typeSelector()->currentIndex(), 0);
        }

        // Entries past the rows are left out; an entry keeps its own index.
        QList<EqWidgetItemData> twelve;
        for (int i = 1; i <= 12; ++i)
            twelve.append(EqWidgetItemData(i == 2 ? 7 : i, "3", -1.5f, 1000000, 0.125f, i % 2));
        // Only the first ten of twelve entries are used; the second keeps index 7 instead of 2.
        list.setItemDatas(twelve);
        QCOMPARE(list.itemDatas()[1].index, 7);

        Reports reports(list);
        // Ten rows by five attributes give 50 lines, each named "<name>@<data index>", in the
        // order Type, Gain, Freq, Q, Switch.
        list.sendAllItemDatas();
        QCOMPARE(reports.lines.size(), 50);
        QCOMPARE(reports.lines.mid(0, 5), (QStringList{"EQ_HP@1 Type 3", "EQ_HP@1 Gain -1.5", "EQ_HP@1 Freq 1e+06",
                                                       "EQ_HP@1 Q 0.125", "EQ_HP@1 Switch 1"}));
        QCOMPARE(reports.lines[5], QString("EQ_HP@7 Type 3"));
        // The second entry has i = 2, so its switch is 2 % 2 = 0.
        QCOMPARE(reports.lines[9], QString("EQ_HP@7 Switch 0"));

        list.setItemDatas({});
        reports.lines.clear();
        list.sendAllItemDatas();
        // After the reset the empty type is sent as nothing after the attribute name.
        QCOMPARE(reports.lines[0], QString("EQ_HP@1 Type "));
        QCOMPARE(reports.lines[2], QString("EQ_HP@1 Freq 632"));
        QCOMPARE(reports.lines[3], QString("EQ_HP@1 Q 0.7"));
    }

    // The band value first, then one triple per changed field, in field order.
    void userEdits()
    {
        EqualizerControllerS1M1 list;
        list.setName("EQ_HP");
        list.setItemCount(10);
        list.setItemValue("3", "Gain", "2");
        Reports reports(list);
        EqWidgetIem* row = list.items()[2];
        // Lowpass on a row with gain 2: the band report with mask 3 comes first, then Type and
        // Gain, in that order.
        row->typeSelector()->setCurrentIndex(1);
        emit row->typeSelector()->activated(1);
        QCOMPARE(reports.lines, (QStringList{"item 3 3", "EQ_HP@3 Type 1", "EQ_HP@3 Gain 0"}));

        reports.lines.clear();
        // The same type again sends the band report with an empty mask and no triples.
        emit row->typeSelector()->activated(1);
        QCOMPARE(reports.lines, QStringList{"item 3 0"});

        EqualizerControllerS1M1 input;
        input.setName("EQ_IN1");
        input.setItemCount(4);
        input.setItemValue("2", "Freq", "632");
        Reports inputReports(input);
        // One freq step from 632 to 678 sends mask 4 and the freq triple, named by the list's own
        // name.
        QTest::keyClick(input.items()[1]->freqDial(), Qt::Key_Up);
        QCOMPARE(inputReports.lines, (QStringList{"item 2 4", "EQ_IN1@2 Freq 678"}));
    }

    // Rows are made when the list is first shown. Whatever the list was given
    // before, its rows then hold and show what rows made at once would.
    void rowsMadeLaterMatchRowsMadeAtOnce()
    {
        using Steps = std::function<void(EqualizerControllerS1M1&)>;
        // Band values as reports give them: band, attribute, value.
        const auto values = [](EqualizerControllerS1M1& list, const QList<QStringList>& triples) {
            for (const QStringList& triple : triples)
                list.setItemValue(triple[0], triple[1], triple[2]);
        };
        const QList<std::pair<const char*, Steps>> cases{
            {"device reports",
             [&](EqualizerControllerS1M1& list) {
                 list.setItemCount(10);
                 // Mixed values: e form, NaN, an unknown type, an out-of-range gain and an unknown
                 // attribute, each of which a row made later must show the same way.
                 values(list, {{"3", "Gain", "4.5"},
                               {"3", "Freq", "1e6"},
                               {"3", "Q", "nan"},
                               {"5", "Type", "2"},
                               {"6", "Type", "7"},
                               {"6", "Switch", "0"},
                               {"3", "Gain", "-20"},
                               {"4", "Loudness", "3"}});
             }},
            {"whole bands, then reports",
             [&](EqualizerControllerS1M1& list) {
                 list.setItemCount(6);
                 list.setItemDatas(
                     {EqWidgetItemData(9, "3", 2.25f, 1026, 0.707f, false), EqWidgetItemData(2, "1", 5, 100, 2, true)});
                 values(list, {{"1", "Freq", "100"}, {"2", "Type", "0"}, {"4", "Q", "3.5"}});
             }},
            {"rows removed and added",
             [&](EqualizerControllerS1M1& list) {
                 list.setItemCount(8);
                 values(list, {{"2", "Gain", "3"}, {"3", "Freq", "200"}});
                 // Rows removed before any row exists, an index past the end among them, must
                 // leave the same rows as removing them from real rows.
                 list.removeItem(1);
                 list.removeItem(99);
                 list.setItemValue("2", "Q", "2");
                 list.setItemCount(9);
                 list.removeItem(0);
             }},
            {"a language and a font first",
             [](EqualizerControllerS1M1& list) {
                 // Font and language are set before there are rows; rows made later must still
                 // take both.
                 QFont font("Noto Sans");
                 list.setFont(font);
                 list.setLanguage("Chinese");
                 list.setItemCount(4);
                 list.setItemValue("4", "Type", "4");
             }},
        };
        for (const auto& [name, steps] : cases) {
            EqualizerControllerS1M1 atOnce;
            // Asking for the rows makes them now; the other list gets none until it is shown.
            atOnce.items();
            steps(atOnce);
            EqualizerControllerS1M1 later;
            steps(later);
            // The steps alone make no row, yet the band data already matches the list that has
            // rows.
            QVERIFY2(later.itemContainer()->findChildren<EqWidgetIem*>().isEmpty(), name);
            QCOMPARE(bandTexts(later.itemDatas()), bandTexts(atOnce.itemDatas()));
            later.show();
            // Rows are made on showing, so the comparison waits until the window is exposed.
            QVERIFY2(QTest::qWaitForWindowExposed(&later), name);
            QCOMPARE(rowStates(later), rowStates(atOnce));
        }
    }

    void layout()
    {
        EqualizerControllerS1M1 list;
        list.setFont(QFont());
        list.setItemCount(3);
        list.resize(1000, 400);
        list.setScaleFactor(1);
        const QList<QLabel*> labels = list.headerLabels();
        // At scale 1 the four name labels sit in a 110 wide column, and the scroll area fills the
        // remaining 890 of 1000.
        QCOMPARE(labels[0]->geometry(), QRect(0, 34, 110, 22));
        QCOMPARE(labels[1]->geometry(), QRect(0, 66, 110, 87));
        QCOMPARE(labels[2]->geometry(), QRect(0, 161, 110, 87));
        QCOMPARE(labels[3]->geometry(), QRect(0, 256, 110, 87));
        QCOMPARE(list.scrollArea()->geometry(), QRect(110, 0, 890, 400));
        QCOMPARE(list.itemContainer()->height(), 380);
        const QString style = list.scrollArea()->horizontalScrollBar()->styleSheet();
        for (const char* part : {"height: 30px;", "border-radius: 6.4px;", "margin-top: 13.2px;",
                                 "margin-left: 13.2px;", "margin-bottom: 1.1px;",
                                 "handle:horizontal {   background: #43CF7C;   "
                                 "min-width: 20px;   border-radius: 4px;}"})
            QVERIFY2(style.contains(part), part);
        // Rows sit 59 apart at scale 1: 54 wide plus a gap of 5.
        QCOMPARE(list.items()[2]->geometry(), QRect(2 * 59, 0, 54, 380));
        QVERIFY(labels[0]->font().pointSize() > 5);
        QCOMPARE(labels[3]->font(), labels[0]->font());

        list.setItemCount(10);
        list.setScaleFactor(1.5);
        // At scale 1.5 the rows are 81 wide and the gap stays 5: a stride of 86, so ten rows take
        // 860.
        for (int p = 0; p < 10; ++p)
            QCOMPARE(list.items()[p]->geometry(), QRect(p * 86, 0, 81, 380));
        QCOMPARE(list.itemContainer()->width(), 860);
        // The rows lay their controls out too.
        QCOMPARE(list.items()[9]->indexLabel()->height(), int(0.07 * 380));

        // Without rows the strip is empty; a resize keeps the scroll area beside the names.
        list.setItemCount(0);
        list.setScaleFactor(1.5);
        QCOMPARE(list.itemContainer()->width(), 0);
        list.show();
        // A resize after showing sets the scroll area to the new width less the 110 wide column.
        list.resize(1200, 400);
        QCOMPARE(list.scrollArea()->width(), 1200 - 110);
    }

    void languages()
    {
        EqualizerControllerS1M1 list;
        list.setItemCount(2);
        list.setLanguage("Chinese");
        QStringList texts;
        for (QLabel* label : list.headerLabels())
            texts.append(label->text());
        QCOMPARE(texts, (QStringList{"类型", "增益", "频率", "Q值"}));
        QCOMPARE(list.items()[1]->typeSelector()->itemText(0), QString("峰值"));
        list.setLanguage("Klingon");
        // An unknown language leaves the header names empty.
        QCOMPARE(list.headerLabels()[0]->text(), QString());
        list.setLanguage("English");
        QCOMPARE(list.headerLabels()[2]->text(), QString("Freq"));
    }
};

ZQ_TEST_MAIN(TestEqualizerControllerS1M1)
#include "tst_EqualizerControllerS1M1.moc"
