/*
 * Free functions shared by the faders with an entry field. createParts makes the line edit and the
 * slider and routes the slider's events to the host. layOut places both by height percentages and
 * fits the entry font, and the style builders return sheets the caller applies. Fitting has two
 * stages: GlobalFont sizes the font to the entry rectangle, then shrinkToEntry lowers it until the
 * sample shows whole in the line edit. filterWholeSteps is for the host's eventFilter, which sees
 * slider events only because createParts installed it.
 */
#include "widgets/sliders/FaderLayout.h"

#include "app/GlobalFont.h"
#include "widgets/Restyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace FaderLayout {

namespace {

// Style sizes that must not vanish: below 2 pixels they are 1.
int atLeastOne(int pixels)
{
    return pixels < 2 ? 1 : pixels;
}

// The margins a line edit keeps beside and above its text.
constexpr int kEntryTextMargin = 2;
constexpr int kEntryLineMargin = 1;

QString number(double value)
{
    // Six significant digits in 'g' form: 3.5 stays "3.5" and 9.0 becomes "9".
    return QString::number(value, 'g', 6);
}

} // namespace

Vertical vertical(const QSize& size, const Sections& sections)
{
    const int width = size.width();
    // One unit is a per cent of the height. Example, 41 × 200 with the default sections: unit 2,
    // entry 41 × 16, slider at x int(20 - 16.4) = 3 and y 16 + 4 = 20, 32 wide and 180 - 2 = 178
    // high.
    const float unit = float(size.height()) / 100;
    const int entryHeight = int(sections.edit * unit);
    Vertical layout;
    layout.entry = QRect(0, 0, width, entryHeight);
    layout.slider = QRect(int(float(width / 2) - 0.4f * width), entryHeight + int(sections.spacing * unit),
                          int(0.8f * width), int(float(int(sections.slider * unit)) - unit));
    return layout;
}

QString entryStyle(int widgetWidth)
{
    return QStringLiteral("QLineEdit {   color: rgb(161, 161, 161);   background-color: transparent;   border-radius: "
                          "%1px;   selection-color: rgb(0, 121, 107);   selection-background-color: rgb(224, 247, "
                          "250);}")
        .arg(widgetWidth / 5);
}

QString sliderStyle(int sliderWidth)
{
    // For a 40-pixel slider: corner radius 4, groove 10, cap 28 high, and side margins of -9 that
    // widen the cap past the groove.
    return QStringLiteral(
               "QSlider {   background-color: transparent;}QSlider::groove:vertical {   background: #333333; "
               "  border-radius: %1px;   width: %2px;}QSlider::add-page:vertical {   background: #CCCCCC;   "
               "border-radius: %1px;   width: %2px;}QSlider::handle:vertical {   border-image: "
               "url(:/Icon/SliderHandle.png);   height: %3px;   margin: -0px  -%4px -1px -%4px;}")
        .arg(number(0.1 * sliderWidth), number(0.25 * sliderWidth), number(0.7 * sliderWidth),
             number(0.225 * sliderWidth));
}

QString imageHandleSliderStyle(int sliderWidth, const QString& imagePath, double heightRatio)
{
    const QSize image = QImageReader(imagePath).size();
    // An unreadable image has no positive height, so the aspect falls back to 1, giving a square
    // cap.
    const double aspect = image.height() > 0 ? double(image.width()) / image.height() : 1.0;
    const int radius = atLeastOne(int(0.1 * sliderWidth));
    const int groove = atLeastOne(int(0.25 * sliderWidth));
    const int handleHeight = atLeastOne(int(sliderWidth * heightRatio));
    const int handleWidth = atLeastOne(int(handleHeight * aspect));
    // Negative side margins widen the handle past the groove. Example: width 40, ratio 0.5 and a
    // 60 × 30 image give groove 10, a cap 20 high and 40 wide, and margins of 15 each side.
    const int sideMargin = std::max(0, (handleWidth - groove) / 2);
    return QStringLiteral(
               "QSlider {   background-color: transparent;}QSlider::groove:vertical {   background: #333333; "
               "  border-radius: %1px;   width: %2px;}QSlider::add-page:vertical {   background: #CCCCCC;   "
               "border-radius: %1px;   width: %2px;}QSlider::handle:vertical {   border-image: url(%3);   "
               "width: %4px;   height: %5px;   margin: 0 -%6px 0 -%6px;}")
        .arg(QString::number(radius), QString::number(groove), imagePath, QString::number(handleWidth),
             QString::number(handleHeight), QString::number(sideMargin));
}

void createParts(QWidget* host, QLineEdit*& entry, QSlider*& slider, Qt::Orientation orientation)
{
    entry = new QLineEdit(host);
    entry->setAlignment(Qt::AlignCenter);
    slider = new QSlider(orientation, host);
    // The host now sees the slider's events in its eventFilter before the slider does.
    slider->installEventFilter(host);
}

void layOut(QWidget* host, QLineEdit* entry, QSlider* slider, const Sections& sections, QFont& entryFont,
            const QString& sample)
{
    const Vertical layout = vertical(host->size(), sections);
    entry->setGeometry(layout.entry);
    slider->setGeometry(layout.slider);
    entryFont.setPointSize(
        GlobalFont::fitPointSize(QFont(entryFont), sample, QRect(QPoint(0, 0), layout.entry.size())));
    shrinkToEntry(entryFont, sample, entry, layout.entry.size());
    entry->setFont(entryFont);
    restyle(entry, entryStyle(host->width()));
}

void shrinkToEntry(QFont& font, const QString& sample, const QLineEdit* entry, const QSize& size)
{
    // The style's frame width counts only when the entry draws a frame.
    const int frame = entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry) : 0;
    const int width = size.width() - 2 * (frame + kEntryTextMargin);
    const int height = size.height() - 2 * (frame + kEntryLineMargin);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        // The line edit centres the line box; the glyphs must stay inside.
        const int baseline = (height - metrics.height() + 1) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(sample);
        // Example: a 40 × 16 entry without a frame leaves 36 pixels across and 14 down for the
        // sample.
        return metrics.horizontalAdvance(sample) <= width && baseline + ink.top() >= 0 &&
               baseline + ink.bottom() < height;
    };
    // Stops at GlobalFont::kMinSize even if the sample still does not fit.
    while (font.pointSize() > GlobalFont::kMinSize && !fits()) {
        font.setPointSize(font.pointSize() - 1);
    }
}

bool filterWholeSteps(QSlider* slider, QEvent* event, int defaultValue)
{
    // A disabled slider's events pass through untouched.
    if (!slider->isEnabled()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        // Whole notches only: a delta of 60 moves 0, 240 moves 2 and -120 moves -1; consuming the
        // event keeps the slider's own wheel step from running.
        slider->setValue(slider->value() + static_cast<QWheelEvent*>(event)->angleDelta().y() / 120);
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Consumed, so these keys leave the value where it is; the arrows and all other keys
            // reach the slider.
            return true;
        default:
            return false;
        }
    case QEvent::MouseButtonDblClick:
        slider->setValue(defaultValue);
        return true;
    default:
        return false;
    }
}

} // namespace FaderLayout
