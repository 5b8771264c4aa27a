#pragma once

// The values of "QRCC_EQ_FORCE_CPU" the EQ graph tests try. The variable is
// read as an integer: absent or not a number reads as 0 and lets the graph
// try the GPU; any non-zero value forces CPU painting.
#include <QByteArray>
#include <QTest>

// Adds the columns "value" (a null array: unset) and triesGlColumn, and one
// row per value.
inline void addForceCpuRows(const char* triesGlColumn)
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>(triesGlColumn);
    QTest::newRow("unset") << QByteArray() << true;
    QTest::newRow("0") << QByteArray("0") << true;
    QTest::newRow("x") << QByteArray("x") << true;
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("2") << QByteArray("2") << false;
    QTest::newRow("-1") << QByteArray("-1") << false;
}

inline void setForceCpuVariable(const QByteArray& value)
{
    if (value.isNull()) {
        qunsetenv("QRCC_EQ_FORCE_CPU");
    } else {
        qputenv("QRCC_EQ_FORCE_CPU", value);
    }
}
