/*
 * Keeps one application font, loaded from font files and optionally installed as the application
 * default, and answers sizing questions about text. The fit functions share one search that walks
 * sizes between kMinSize and kMaxSize in pixels or points, judging each size by a fill ratio of
 * text against its room. Pixel answers are the stop size minus one; point answers go through
 * pointResult. Overloads taking a const font work on a copy, while those taking a font by
 * reference leave it at whatever size the search or comparison set last.
 */
#include "app/GlobalFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Referring to the instance here constructs it during static initialisation, before main() runs.
[[maybe_unused]] GlobalFont& gGlobalFont = GlobalFont::instance();

enum class Unit
{
    Pixel,
    Point
};

void setSize(QFont& font, Unit unit, int size)
{
    if (unit == Unit::Pixel) {
        font.setPixelSize(size);
    } else {
        font.setPointSize(size);
    }
}

// How much of its room a measure takes: at most 1 when it fits.
double fill(int measured, int room)
{
    // A positive room gives the plain ratio: 30 pixels of text in 40 gives 0.75.
    if (room > 0) {
        return double(measured) / room;
    }
    // With no room, only a measure of zero or less fits (fill 0); anything larger is infinite
    // fill, so no size fits.
    return measured <= room ? 0.0 : std::numeric_limits<double>::infinity();
}

int currentSize(const QFont& font, Unit unit)
{
    return unit == Unit::Pixel ? font.pixelSize() : font.pointSize();
}

// The font's size in the other unit, as a size in `unit`: the screen's
// logical resolution relates points and pixels. 0 when the font has none.
double equivalentSize(const QFont& font, Unit unit)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen 96 dots per inch are assumed; there 12 points give 12 × 96 / 72 =
    // 16 pixels.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    if (unit == Unit::Pixel) {
        return font.pointSizeF() > 0 ? font.pointSizeF() * dpi / 72.0 : 0.0;
    }
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / dpi : 0.0;
}

// Finds the stop size: the first size from the minimum that does not fit, or
// kMaxSize + 1 when every size fits; leaves the font at it. Each size measured
// is a font engine of its own, so the search measures few: text grows in
// proportion to the size, so one measurement at the font's own size (in
// either unit; its engine is usually loaded already) predicts the stop size,
// and steps from the prediction confirm it, usually two. A larger size never
// fits where a smaller one does not.
template <typename Fill> int searchStopSize(QFont& font, Unit unit, Fill measure)
{
    constexpr int kFirst = GlobalFont::kMinSize;
    constexpr int kLast = GlobalFont::kMaxSize;
    // Fill per size, indexed by the size itself and -1 while unmeasured, so each size is set on
    // the font and measured at most once per search.
    std::array<double, kLast + 1> known;
    known.fill(-1);
    const auto fillAt = [&](int size) {
        if (known[size] < 0) {
            setSize(font, unit, size);
            known[size] = measure(QFontMetrics(font));
        }
        return known[size];
    };

    // The probe is the font's size in the requested unit when it lies in range; otherwise its size
    // in the other unit, converted and measured as the font stands without caching since it is no
    // whole size; otherwise the middle of the range.
    double probe = currentSize(font, unit);
    double probeFill = 0;
    if (probe >= kFirst && probe <= kLast) {
        probeFill = fillAt(int(probe));
    } else if (const double other = equivalentSize(font, unit); other > 0) {
        probe = other;
        probeFill = measure(QFontMetrics(font));
    } else {
        probe = (kFirst + kLast) / 2;
        probeFill = fillAt(int(probe));
    }
    int stop = kLast + 1;
    if (probeFill > 0) {
        // Fill grows in proportion to size, so the last fitting size is about probe / fill: probe
        // 20 at fill 0.8 gives floor(25) + 1 = 26, clamped into kMinSize..kMaxSize + 1. A fill of
        // 0 keeps kMaxSize + 1.
        stop = int(std::clamp(std::floor(probe / probeFill) + 1, double(kFirst), double(kLast + 1)));
    }
    if (stop <= kLast && fillAt(stop) <= 1) {
        // The predicted stop size fits: the real one lies above.
        do {
            ++stop;
        } while (stop <= kLast && fillAt(stop) <= 1);
    } else {
        // Otherwise walk down while the size below still overflows, so stop ends just above the
        // largest fitting size, or at kMinSize when none fits.
        while (stop > kFirst && fillAt(stop - 1) > 1) {
            --stop;
        }
    }
    // The font is left at the stop size, the first that does not fit, which is not the size
    // callers are given back.
    setSize(font, unit, stop);
    return stop;
}

int pointResult(int stopSize)
{
    // Turns a point stop size into the answer: stop 11 gives ceil(10 × 1.2) = 12, stop 13 gives
    // ceil(14.4) = 15.
    return static_cast<int>(std::ceil((stopSize - 1) * 1.2));
}

auto fillOfRect(const QString& text, const QRect& rect)
{
    // The measure keeps references to text and rect, so it must be used only while the caller's
    // arguments live, within the same call.
    return [&text, &rect](const QFontMetrics& metrics) {
        return std::max(fill(metrics.horizontalAdvance(text), rect.width()), fill(metrics.height(), rect.height()));
    };
}

auto fillOfWidth(const QString& text, int width)
{
    return [&text, width](const QFontMetrics& metrics) { return fill(metrics.horizontalAdvance(text), width); };
}

auto fillOfHeight(int height)
{
    return [height](const QFontMetrics& metrics) { return fill(metrics.height(), height); };
}

int advanceAtMinSize(QFont& font, Unit unit, const QString& text)
{
    setSize(font, unit, GlobalFont::kMinSize);
    return QFontMetrics(font).horizontalAdvance(text);
}

QString wider(QFont& font, Unit unit, const QString& first, const QString& second)
{
    const int firstWidth = advanceAtMinSize(font, unit, first);
    // Both texts are measured at kMinSize on the given font, which stays at that size; on equal
    // widths the second text is returned.
    return firstWidth > advanceAtMinSize(font, unit, second) ? first : second;
}

QString narrower(QFont& font, Unit unit, const QString& first, const QString& second)
{
    const int firstWidth = advanceAtMinSize(font, unit, first);
    // On equal widths the first text is returned, the mirror of wider.
    return advanceAtMinSize(font, unit, second) < firstWidth ? second : first;
}

} // namespace

GlobalFont& GlobalFont::instance()
{
    static GlobalFont globalFont;
    return globalFont;
}

bool GlobalFont::load(const QStringList& files)
{
    int firstId = -1;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        // The first file that fails ends the load with false; files added before it stay in the
        // font database and the shared font keeps its old family.
        if (id < 0) {
            qWarning().noquote() << "GlobalFont::load // failed to add file[" + file + "]";
            return false;
        }
        if (firstId < 0) {
            firstId = id;
        }
    }
    // The family comes from the first file only; an empty file list leaves firstId at -1 and fails
    // here.
    const QStringList families = firstId < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(firstId);
    if (families.isEmpty()) {
        qWarning().noquote() << "GlobalFont::load // failed to load font";
        return false;
    }
    QFont& font = instance().mFont;
    font.setFamily(families.first());
    font.setWeight(QFont::Bold);
    // A successful load resets the shared font to bold at 16 pixels, whatever size was set before.
    font.setPixelSize(16);
    return true;
}

bool GlobalFont::install(const QStringList& files)
{
    if (!load(files)) {
        return false;
    }
    // The application default changes only after a successful load, so a failure leaves it as it
    // was.
    QGuiApplication::setFont(instance().mFont);
    return true;
}

QFont GlobalFont::font()
{
    return instance().mFont;
}

QFont GlobalFont::font(int weight)
{
    QFont copy = instance().mFont;
    // Only the copy changes; the shared font keeps its weight.
    copy.setWeight(static_cast<QFont::Weight>(weight));
    return copy;
}

QFont GlobalFont::font(const QString& family, int weight)
{
    QFont copy = font(weight);
    copy.setFamily(family);
    return copy;
}

GlobalFont& GlobalFont::setPixelSize(int size)
{
    instance().mFont.setPixelSize(size);
    return instance();
}

GlobalFont& GlobalFont::setPointSize(int size)
{
    instance().mFont.setPointSize(size);
    return instance();
}

int GlobalFont::pixelSize()
{
    return instance().mFont.pixelSize();
}

int GlobalFont::pointSize()
{
    return instance().mFont.pointSize();
}

GlobalFont& GlobalFont::showSupported()
{
    qInfo().noquote() << "";
    qInfo().noquote() << "";
    qInfo().noquote() << "GlobalFont::showSupported // supported list below";
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        qInfo().noquote() << family;
        const QStringList styles = QFontDatabase::styles(family);
        for (const QString& style : styles) {
            QString sizes;
            const QList<int> smoothSizes = QFontDatabase::smoothSizes(family, style);
            for (int size : smoothSizes) {
                sizes += QString::number(size) + QLatin1Char(' ');
            }
            qInfo().noquote() << QStringLiteral("\t%1\t%2").arg(style, sizes);
        }
    }
    qInfo().noquote() << "";
    qInfo().noquote() << "";
    return instance();
}

int GlobalFont::fitPixelSize(QFont& font, const QString& text, const QRect& rect)
{
    // The largest fitting pixel size is one below the stop: kMaxSize when every size fits,
    // kMinSize - 1 when even the smallest overflows.
    return searchStopSize(font, Unit::Pixel, fillOfRect(text, rect)) - 1;
}

int GlobalFont::fitPixelSize(const QFont& font, const QString& text, const QRect& rect)
{
    // Searching a copy leaves the caller's font at its own size.
    QFont copy = font;
    return fitPixelSize(copy, text, rect);
}

int GlobalFont::fitPixelSizeToWidth(QFont& font, const QString& text, int width)
{
    return searchStopSize(font, Unit::Pixel, fillOfWidth(text, width)) - 1;
}

int GlobalFont::fitPixelSizeToWidth(const QFont& font, const QString& text, int width)
{
    QFont copy = font;
    return fitPixelSizeToWidth(copy, text, width);
}

int GlobalFont::fitPixelSizeToHeight(QFont& font, int height)
{
    return searchStopSize(font, Unit::Pixel, fillOfHeight(height)) - 1;
}

int GlobalFont::fitPixelSizeToHeight(const QFont& font, int height)
{
    QFont copy = font;
    return fitPixelSizeToHeight(copy, height);
}

int GlobalFont::fitPointSize(QFont& font, const QString& text, const QRect& rect)
{
    return pointResult(searchStopSize(font, Unit::Point, fillOfRect(text, rect)));
}

int GlobalFont::fitPointSize(const QFont& font, const QString& text, const QRect& rect)
{
    QFont copy = font;
    return fitPointSize(copy, text, rect);
}

int GlobalFont::fitPointSizeToWidth(QFont& font, const QString& text, int width)
{
    return pointResult(searchStopSize(font, Unit::Point, fillOfWidth(text, width)));
}

int GlobalFont::fitPointSizeToWidth(const QFont& font, const QString& text, int width)
{
    QFont copy = font;
    return fitPointSizeToWidth(copy, text, width);
}

int GlobalFont::fitPointSizeToHeight(QFont& font, int height)
{
    return pointResult(searchStopSize(font, Unit::Point, fillOfHeight(height)));
}

int GlobalFont::fitPointSizeToHeight(const QFont& font, int height)
{
    QFont copy = font;
    return fitPointSizeToHeight(copy, height);
}

int GlobalFont::textWidthAtHeight(QFont& font, const QString& text, int height)
{
    // The width is measured at the size the point search stops on for this height, the first one
    // that overflows it.
    searchStopSize(font, Unit::Point, fillOfHeight(height));
    return QFontMetrics(font).horizontalAdvance(text);
}

int GlobalFont::textWidthAtHeight(const QFont& font, const QString& text, int height)
{
    QFont copy = font;
    return textWidthAtHeight(copy, text, height);
}

int GlobalFont::pointSizeToWidth(const QString& text, int width)
{
    // std::as_const picks the copying overload, so the search never resizes the shared font.
    return fitPointSizeToWidth(std::as_const(instance().mFont), text, width);
}

QString GlobalFont::widerText(QFont& font, const QString& first, const QString& second)
{
    return wider(font, Unit::Point, first, second);
}

QString GlobalFont::widerText(const QFont& font, const QString& first, const QString& second)
{
    QFont copy = font;
    return wider(copy, Unit::Point, first, second);
}

QString GlobalFont::widerText(const QString& first, const QString& second)
{
    // The const overload again works on a copy, so the comparison leaves the shared font's size
    // alone.
    return widerText(std::as_const(instance().mFont), first, second);
}

QString GlobalFont::widerTextPixel(QFont& font, const QString& first, const QString& second)
{
    return wider(font, Unit::Pixel, first, second);
}

QString GlobalFont::widerTextPixel(const QFont& font, const QString& first, const QString& second)
{
    QFont copy = font;
    return wider(copy, Unit::Pixel, first, second);
}

QString GlobalFont::narrowerText(QFont& font, const QString& first, const QString& second)
{
    return narrower(font, Unit::Point, first, second);
}

QString GlobalFont::narrowerText(const QFont& font, const QString& first, const QString& second)
{
    QFont copy = font;
    return narrower(copy, Unit::Point, first, second);
}

QString GlobalFont::narrowerTextPixel(QFont& font, const QString& first, const QString& second)
{
    return narrower(font, Unit::Pixel, first, second);
}

QString GlobalFont::narrowerTextPixel(const QFont& font, const QString& first, const QString& second)
{
    QFont copy = font;
    return narrower(copy, Unit::Pixel, first, second);
}

bool GlobalFont::textFitsRect(const QFont& font, const QString& text, const QRect& rect)
{
    // Checks the font only at its current size, with the same rule as the search: fill at most 1
    // fits.
    return fillOfRect(text, rect)(QFontMetrics(font)) <= 1;
}

bool GlobalFont::textFitsWidth(const QFont& font, const QString& text, int width)
{
    return fillOfWidth(text, width)(QFontMetrics(font)) <= 1;
}

bool GlobalFont::textFitsHeight(const QFont& font, int height)
{
    return fillOfHeight(height)(QFontMetrics(font)) <= 1;
}
