#pragma once

#include "effects/equalizer/EqualizerBand.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>

#include <array>
#include <complex>
#include <memory>
#include <unordered_map>
#include <vector>

// The response model of the console's list equalizer. It keeps a logarithmic
// grid of whole frequencies, the bands (each an analog second-order section),
// the pre-gain and eleven named curves for the equalizer panel's chart: the
// target and source responses read from files, the combined response of all
// bands, and the filtered response (source plus equalizer), raw and
// compensated by the target, each also aligned to 0 dB at the middle of the
// grid. It reads and writes frequency-response and filter-parameter files.
//
// The curves it hands out stay at their addresses while the tool lives, and a
// band's curve while the band does. The model evaluates whatever bands it is
// given; only bands read from filter files are held to the band row's limits.
class EqualizerTool : public QObject
{
    Q_OBJECT
public:
    // The band files are a few lines and response files a few thousand rows;
    // a file far larger than any of them is not read.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    explicit EqualizerTool(int minFreq = 20, int maxFreq = 22000, int sampleCount = 676, bool warn = false);
    ~EqualizerTool() override;

    // Two or more bands replace every band; one band is merged by name. The
    // sample rate is not used: the sections are analog.
    void setBands(const QList<EqualizerBand>& bands, double sampleRate);
    void setBand(const EqualizerBand& band);
    void setPreGain(double dB);
    double preGain() const { return mPreGain; }
    QHash<QString, EqualizerBand> bands() const { return mBands; }
    // "English" or "Chinese": the titles of the file dialogs.
    void setLanguage(const QString& language) { mLanguage = language; }

    const QList<int>& frequencies() const { return mFrequencies; }
    // One of the eleven curves by its exact name, else the curve of the band
    // of that name, else null.
    const QList<QPointF>* curve(const QString& name) const;

    // Each takes a path, or asks for one with a file dialog when it is empty,
    // and returns the path it used, or an empty text when it failed (with a
    // warning) or the user cancelled.
    QString importCurve(const QString& name, const QString& path);
    QString exportCurve(const QString& name, const QString& path);
    QString importBandData(const QString& path);
    QString exportBandData(const QString& path);

private:
    // H(s) = (b2 s² + b1 s + b0) / (a2 s² + a1 s + a0), each kept as (x2, x1, x0).
    struct TransferFunction
    {
        std::array<double, 3> numerator;
        std::array<double, 3> denominator;
    };
    struct BandResponse
    {
        TransferFunction coefficients;
        std::vector<std::complex<double>> response; // one value per grid frequency
        QList<QPointF> curve;                       // (f, 20 log10 |H|)
    };
    enum CurveIndex
    {
        Target,
        TargetRaw,
        TargetCompensated,
        Source,
        SourceRaw,
        SourceCompensated,
        Combined,
        FilteredRaw,
        FilteredRawAlignment,
        FilteredCompensated,
        FilteredCompensatedAlignment,
        CurveCount
    };

    TransferFunction bandTransferFunction(int type, double freq, double gain, double q) const;
    void storeBand(const EqualizerBand& band);
    void updateBandResponse(BandResponse& band) const;
    void updateCombined();
    void updateTargetCurves();
    void updateSourceCurves();
    void updateFiltered();
    // Rebuilds a curve on the grid with the level of each grid index.
    template <typename Level> void fill(QList<QPointF>& curve, Level level) const;

    double mPreGain = 0;
    QString mLanguage = "English";
    int mMinFreq;
    int mMaxFreq;
    QList<int> mFrequencies;
    EqualizerBand mDefaultBand;
    QHash<QString, EqualizerBand> mBands;
    QStringList mBandNames; // in the order the bands were first set
    std::unordered_map<QString, std::unique_ptr<BandResponse>> mBandResponses;
    std::array<QList<QPointF>, CurveCount> mCurves;
};
