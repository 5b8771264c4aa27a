#pragma once

#include <QPointF>
#include <QVector>
#include <QtGlobal>

// The maths of the PEQ graph and the value model it works on.
//
// Model: a band is one filter; an EQ set holds the bands of the left and the
// right channel and a preamp per channel; the channel mode says which channel
// a single-channel reader takes (mode Right the right one, every other mode
// the left one). All are plain values.
//
// Maths: the magnitude response of a band and of a channel at a fixed 48 kHz,
// the level of measured and preset curves at any frequency, smoothing, and the
// type a newly added band gets. Every function is static; none allocates
// except smoothCurve and buildFrequencyGrid, so the graph can sample curves
// point by point while it paints.
class EQCurveCalculator
{
public:
    // Codes outside the table are carried through unchanged: they respond
    // with 0 dB and are written as peaks.
    enum BandType : qint32
    {
        Peak = 0,
        LowShelf = 1,
        HighShelf = 2,
        HighCut = 3, // low-pass
        LowCut = 4   // high-pass
    };

    enum ChannelMode : qint32
    {
        Linked = 0,
        Left = 1,
        Right = 2
    };

    // One filter. A default-constructed band is the default band that
    // lengthens band lists: a 1 kHz peak of 0 dB, Q 1, switched on.
    struct Band
    {
        BandType type = Peak;
        double freq = 1000.0; // Hz: centre of a peak, corner of the others
        double gain = 0.0;    // dB; the cut types ignore it
        double q = 1.0;
        bool bypass = false;

        bool operator==(const Band& other) const;
        bool operator!=(const Band& other) const { return !(*this == other); }
    };

    using BandList = QVector<Band>;
    // Frequency (Hz) and level (dB), by strictly ascending frequency.
    using CurvePoints = QVector<QPointF>;

    // One complete PEQ; a new set has no bands and 0 dB preamps.
    struct EqSet
    {
        BandList left;
        BandList right;
        double preampLeft = 0.0;
        double preampRight = 0.0;

        bool operator==(const EqSet& other) const;
        bool operator!=(const EqSet& other) const { return !(*this == other); }
    };

    // Preset curves: kNoPreset is flat; 0, 1 and 2 are the built-in shapes
    // (larger kinds take shape 0).
    static constexpr int kNoPreset = -1;
    static constexpr double kSampleRate = 48000.0;
    static constexpr double kTwoPi = 6.283185307179586;

    // The channel a single-channel reader takes in a mode.
    static const BandList& channelBands(const EqSet& set, ChannelMode mode);
    static double channelPreamp(const EqSet& set, ChannelMode mode);

    // Response of the band at f Hz in dB, its bypass flag ignored.
    static double bandResponseDb(const Band& band, double f);
    // 0 for a bypassed band, else bandResponseDb.
    static double effectiveBandResponseDb(const Band& band, double f);
    // bandIndex < 0: baseDb plus the sum of the active bands of the mode's
    // channel. bandIndex >= 0: that band's own response (bypassed or not, no
    // base), or 0 when the channel has no such band. Not clamped.
    static double channelResponseDb(const BandList& left, const BandList& right, ChannelMode mode, int bandIndex,
                                    double baseDb, double f);
    // channelResponseDb limited to -12..+12 dB.
    static double clampedChannelResponseDb(const BandList& left, const BandList& right, ChannelMode mode, int bandIndex,
                                           double baseDb, double f);

    // Level of a measured (source) or wanted (target) curve at f: the points
    // when there are any, else the preset of the kind.
    static double sourceCurveDb(const CurvePoints& points, int presetKind, double f);
    static double targetCurveDb(const CurvePoints& points, int presetKind, double f);
    // Level of a point list at f, linear in log frequency between points and
    // limited to -12..+12 dB there; beyond either end the end's level as it
    // is; 0 for an empty list.
    static double interpolateCurveDb(const CurvePoints& points, double f);
    // Smooths the levels in place over a sixth of an octave on each side;
    // lists of fewer than 5 points and both end points stay as they are.
    static void smoothCurve(CurvePoints& points);

    // The type of a band added at f: low shelf below 200 Hz, high shelf above
    // 10 kHz, else peak.
    static BandType defaultTypeForFrequency(double f);

    // The graph's sample frequencies: n (at least 1) positions t from 0 to 1
    // and frequencies 20 x 1100^t Hz, equally spaced in log frequency from
    // 20 Hz to 22 kHz. Both arrays are resized to n.
    static void buildFrequencyGrid(int n, QVector<double>& positions, QVector<double>& frequencies);
};
