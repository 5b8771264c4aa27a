#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

// The application font service: the one application font from the resource
// bundle and the searches that fit a text into a box by font size.
//
// Every search exists in two forms with the same name. Passing a modifiable
// font selects the working form: the font is changed and left at the size
// where the search stopped (one above the largest fitting size). Passing a
// const font selects the class-level form, which works on a copy. Both return
// the same value. Sizes run from 5 to 60 (pixels or points).
class GlobalFont
{
public:
    static GlobalFont& instance();

    // Adds the files to the font database, in order; on success the
    // application font becomes the first family of the first file, weight
    // 700, pixel size 16.
    static bool load(const QStringList& files);
    // The program's start: load() and then the loaded font as the
    // application font, so widgets without a font of their own (the title
    // labels, progress bars and menus a style sheet leaves alone) take it
    // rather than the platform's.
    static bool install(const QStringList& files);

    static QFont font();
    static QFont font(int weight);
    static QFont font(const QString& family, int weight);
    static GlobalFont& setPixelSize(int size);
    static GlobalFont& setPointSize(int size);
    static int pixelSize();
    static int pointSize();
    static GlobalFont& showSupported();

    // Largest size that fits (pixel searches), or ceil(that × 1.2) for the
    // point searches; see the class comment for the two forms.
    static int fitPixelSize(QFont& font, const QString& text, const QRect& rect);
    static int fitPixelSize(const QFont& font, const QString& text, const QRect& rect);
    static int fitPixelSizeToWidth(QFont& font, const QString& text, int width);
    static int fitPixelSizeToWidth(const QFont& font, const QString& text, int width);
    static int fitPixelSizeToHeight(QFont& font, int height);
    static int fitPixelSizeToHeight(const QFont& font, int height);
    static int fitPointSize(QFont& font, const QString& text, const QRect& rect);
    static int fitPointSize(const QFont& font, const QString& text, const QRect& rect);
    static int fitPointSizeToWidth(QFont& font, const QString& text, int width);
    static int fitPointSizeToWidth(const QFont& font, const QString& text, int width);
    static int fitPointSizeToHeight(QFont& font, int height);
    static int fitPointSizeToHeight(const QFont& font, int height);
    // Advance of the text at the first point size whose line height exceeds height.
    static int textWidthAtHeight(QFont& font, const QString& text, int height);
    static int textWidthAtHeight(const QFont& font, const QString& text, int height);
    // fitPointSizeToWidth on a copy of the application font.
    static int pointSizeToWidth(const QString& text, int width);

    // Compare two texts measured at size 5 (points, or pixels for *Pixel).
    static QString widerText(QFont& font, const QString& first, const QString& second);
    static QString widerText(const QFont& font, const QString& first, const QString& second);
    static QString widerText(const QString& first, const QString& second);
    static QString widerTextPixel(QFont& font, const QString& first, const QString& second);
    static QString widerTextPixel(const QFont& font, const QString& first, const QString& second);
    static QString narrowerText(QFont& font, const QString& first, const QString& second);
    static QString narrowerText(const QFont& font, const QString& first, const QString& second);
    static QString narrowerTextPixel(QFont& font, const QString& first, const QString& second);
    static QString narrowerTextPixel(const QFont& font, const QString& first, const QString& second);

    // Fit tests in the font exactly as passed.
    static bool textFitsRect(const QFont& font, const QString& text, const QRect& rect);
    static bool textFitsWidth(const QFont& font, const QString& text, int width);
    static bool textFitsHeight(const QFont& font, int height);

    static constexpr int kMinSize = 5;
    static constexpr int kMaxSize = 60;

private:
    GlobalFont() = default;

    QFont mFont;
};
