#pragma once

#include <QSize>

#include <optional>

// The size of a scalable window at scale factor 1: its design size plus the
// shadow on every side, fixed from the shadow size of the first window that
// asks, and then shared by every window of that class for the process's life.
class DesignSize
{
public:
    constexpr DesignSize(int width, int height) : mWidth(width), mHeight(height) {}

    // The base size (fixed on the first call) times the factor, truncated.
    QSize scaled(int shadowSize, double factor);
    // Whether the factor can size a window: a positive number up to kMaxFactor
    // (a corrupt setting may hold zero, a negative number, infinity or NaN).
    static bool usable(double factor);

    static constexpr double kMaxFactor = 16.0;

private:
    int mWidth;
    int mHeight;
    std::optional<QSize> mBase;
};
