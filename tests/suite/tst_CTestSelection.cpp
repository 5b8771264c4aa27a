// Which tests a run of CTest in this build takes: a plain run takes the tests
// and leaves the benchmarks and fuzzers out; asking for them by configuration
// adds them and nothing else.
#include "TestPaths.h"
#include "support/TestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class tst_CTestSelection : public QObject
{
    Q_OBJECT

private slots:
    void plainRunLeavesTheExtrasOut();

private:
    // Test name to labels, as CTest lists them for the extra arguments.
    static QMap<QString, QStringList> listed(const QStringList& arguments);
};

// Runs ctest against ZQ_BINARY_DIR with --show-only=json-v1 plus the given arguments, so it only
// lists tests, then maps each entry's name to the values of its LABELS property; it returns an
// empty map when ctest is not on the path, fails, or takes longer than 60 seconds.
QMap<QString, QStringList> tst_CTestSelection::listed(const QStringList& arguments)
{
    QMap<QString, QStringList> tests;
    const QString ctest = QStandardPaths::findExecutable(QStringLiteral("ctest"));
    if (ctest.isEmpty()) {
        qWarning("tst_CTestSelection::listed // no ctest on the path");
        return tests;
    }
    QProcess process;
    process.start(ctest, QStringList{QStringLiteral("--test-dir"), QStringLiteral(ZQ_BINARY_DIR),
                                     QStringLiteral("--show-only=json-v1")} +
                             arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "tst_CTestSelection::listed // ctest failed:" << process.readAllStandardError();
        return tests;
    }
    const QJsonArray entries = QJsonDocument::fromJson(process.readAllStandardOutput())["tests"].toArray();
    for (const QJsonValue& entry : entries) {
        QStringList labels;
        for (const QJsonValue& property : entry["properties"].toArray()) {
            if (property["name"].toString() == QLatin1String("LABELS")) {
                for (const QJsonValue& label : property["value"].toArray()) {
                    labels << label.toString();
                }
            }
        }
        // An entry without LABELS maps to an empty list; a repeated name keeps the labels of its
        // last entry.
        tests.insert(entry["name"].toString(), labels);
    }
    return tests;
}

void tst_CTestSelection::plainRunLeavesTheExtrasOut()
{
    const QMap<QString, QStringList> plain = listed({});
    // This test must list itself, so a listing that came back empty fails here instead of passing
    // every later check.
    QVERIFY(plain.contains(QStringLiteral("tst_CTestSelection")));
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
        // The plain run must hold no test labelled bench or fuzz.
        QVERIFY2(!it.value().contains(QLatin1String("bench")) && !it.value().contains(QLatin1String("fuzz")),
                 qPrintable(it.key()));
    }

    struct Extra
    {
        const char* label;
        const char* program; // one that is built whenever its kind is
    };
    for (const Extra& extra : {Extra{"bench", "tests/bench_device"}, Extra{"fuzz", "tests/fuzz/fuzz_device"}}) {
        const QString label = QLatin1String(extra.label);
        // Asking with -C and the label must keep every plain test; removing each one should remove
        // exactly one entry, so only the added extras are left.
        QMap<QString, QStringList> asked = listed({QStringLiteral("-C"), label});
        for (const QString& name : plain.keys()) {
            QVERIFY2(asked.remove(name) == 1, qPrintable(label + ": " + name));
        }
        for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
            // Each extra must carry exactly that one label, so a test labelled both bench and fuzz
            // fails.
            QVERIFY2(it.value() == QStringList{label}, qPrintable(label + ": " + it.key()));
        }
        // A kind whose program was not built may add nothing, so only a built program requires at
        // least one extra.
        if (QFile::exists(QStringLiteral(ZQ_BINARY_DIR "/") + QLatin1String(extra.program))) {
            QVERIFY2(!asked.isEmpty(), qPrintable(label));
        }
    }
}

ZQ_TEST_MAIN(tst_CTestSelection)
#include "tst_CTestSelection.moc"
