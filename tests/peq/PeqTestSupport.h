#pragma once

// Helpers of the PEQ engine tests: bands in one call, readable band values in
// failure messages, and small files written into a scratch folder.
#include "peq/engine/EQCurveCalculator.h"

#include <QFile>
#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(EQCurveCalculator::Band)
Q_DECLARE_METATYPE(EQCurveCalculator::BandList)
Q_DECLARE_METATYPE(EQCurveCalculator::EqSet)

inline EQCurveCalculator::Band makeBand(EQCurveCalculator::BandType type, double freq, double gain, double q,
                                        bool bypass = false)
{
    return EQCurveCalculator::Band{type, freq, gain, q, bypass};
}

namespace QTest {
template <> inline char* toString(const EQCurveCalculator::Band& band)
{
    return qstrdup(QStringLiteral("{type %1, %2 Hz, %3 dB, Q %4%5}")
                       .arg(int(band.type))
                       .arg(band.freq, 0, 'g', 17)
                       .arg(band.gain, 0, 'g', 17)
                       .arg(band.q, 0, 'g', 17)
                       .arg(band.bypass ? QStringLiteral(", off") : QString())
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Writes bytes to dir/name and returns the path ("" when it cannot).
inline QString writeScratchFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}
