#pragma once

#include <QImage>

#include <vector>

// A square picture shown over a sector around its centre, its edges
// antialiased by each pixel's distance along the arc. Sector angles run
// clockwise from a seam that the sector never crosses, in degrees 0..360.
// The picture's visible pixels are kept sorted by angle, so moving an edge
// rewrites only the pixels it passes; transparent pixels are never touched.
class SectorCutter
{
public:
    // `seam`: where angle 0 lies, in the painter's convention (degrees
    // counter-clockwise from 3 o'clock). Any cut afterwards starts afresh.
    // `key` names the picture for the owner's later check.
    void setPicture(const QImage& picture, double seam, qint64 key = 0);
    qint64 key() const { return mKey; }
    bool isNull() const { return mCut.isNull(); }

    // The picture from `from` to `to` degrees clockwise from the seam
    // (0 <= from <= to <= 360), with the picture's pixel ratio.
    const QImage& cut(double from, double to);

    // How many pixels the last cut rewrote (for tests).
    int rewritten() const { return mRewritten; }

private:
    struct Pixel
    {
        float angle;
        // Pixels of arc per degree at the pixel's distance from the centre.
        float perDegree;
        quint32 offset;
        QRgb colour;
    };

    void recut(const Pixel& pixel, QRgb* bits);
    void recutWindow(double low, double high, QRgb* bits);

    // Pixels far enough from the centre that an edge covers them partly
    // within kReach degrees, sorted by angle; the few near the centre are
    // recut every time.
    std::vector<Pixel> mPixels;
    std::vector<Pixel> mNear;
    QImage mCut;
    qint64 mKey = 0;
    double mFrom = -1;
    double mTo = -1;
    int mRewritten = 0;
};
