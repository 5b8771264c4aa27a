// What the EQ graph shows as text and pictures: band type names, codes and
// icons, the type actions of a band's context menu, the legend model, the
// readout text with its halo, the fading of covered labels, and the card's
// text and edit operations as the graph offers them.
#include "peq/graphwidget/EQGraphWidget.h"

#include "app/UiFontFamilies.h"
#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>

namespace {

// Number of band types. A type's enum value, 0 to 4, indexes every per-type table in this file.
constexpr int kTypeCount = 5;
// Edge of the square band type icon, in pixels.
constexpr int kTypeIconSize = 24;
const QRectF kLegendIconRect(0, 0, 22, 16);

} // namespace

// Builds each type's renderer on first use and keeps it for the program's life in a function-local
// static array. Out-of-range types get nullptr, and so does an SVG that fails to load. A failed
// renderer stays cached, so its file is not loaded again.
QSvgRenderer* EQGraphWidget::bandTypeRenderer(EQCurveCalculator::BandType type)
{
    static const char* const kPaths[kTypeCount] = {":/Icon/bell.svg", ":/Icon/lowshelf.svg", ":/Icon/highshelf.svg",
                                                   ":/Icon/highcut.svg", ":/Icon/lowcut.svg"};
    static std::unique_ptr<QSvgRenderer> renderers[kTypeCount];
    if (type < 0 || type >= kTypeCount) {
        return nullptr;
    }
    if (!renderers[type]) {
        renderers[type] = std::make_unique<QSvgRenderer>(QString::fromLatin1(kPaths[type]));
    }
    return renderers[type]->isValid() ? renderers[type].get() : nullptr;
}

// Out-of-range types get the generic band label in the current language instead of reading past
// the tables.
QString EQGraphWidget::bandTypeName(EQCurveCalculator::BandType type) const
{
    static const char* const kEnglish[kTypeCount] = {"Peak", "Low Shelf", "High Shelf", "High Cut", "Low Cut"};
    static const char* const kChinese[kTypeCount] = {"峰值", "低架", "高架", "高切", "低切"};
    if (type < 0 || type >= kTypeCount) {
        return chinese ? QStringLiteral("频段") : QStringLiteral("Band");
    }
    return chinese ? QString::fromUtf8(kChinese[type]) : QString::fromLatin1(kEnglish[type]);
}

// Out-of-range types fall back to the first code, so the result is never empty.
QString EQGraphWidget::bandTypeCode(EQCurveCalculator::BandType type)
{
    static const char* const kCodes[kTypeCount] = {"PK", "LSC", "HSC", "LP", "HP"};
    return QString::fromLatin1(type >= 0 && type < kTypeCount ? kCodes[type] : kCodes[0]);
}

// Draws the type's SVG into a 24x24 pixmap with a transparent background. Returns an empty QIcon
// when no renderer is available.
QIcon EQGraphWidget::bandTypeIcon(EQCurveCalculator::BandType type)
{
    QSvgRenderer* renderer = bandTypeRenderer(type);
    if (renderer == nullptr) {
        return QIcon();
    }
    QPixmap pixmap(kTypeIconSize, kTypeIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter);
    // The painter is ended before the pixmap is wrapped in the icon, so all painting has finished.
    painter.end();
    return QIcon(pixmap);
}

// Adds one checkable action per type and checks the band's current type. The actions and their
// exclusive group are parented to the menu, so they are destroyed with it. Nothing is added for a
// null menu or for a band that bandAt does not resolve.
void EQGraphWidget::addBandTypeActions(QWidget* menu, int band, QRegion* dirty)
{
    const Band* shown = bandAt(band);
    if (menu == nullptr || shown == nullptr) {
        return;
    }
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int code = 0; code < kTypeCount; ++code) {
        const auto type = EQCurveCalculator::BandType(code);
        auto* action = new QAction(bandTypeIcon(type), bandTypeName(type), menu);
        action->setCheckable(true);
        action->setChecked(type == shown->type);
        group->addAction(action);
        menu->addAction(action);
        // The menu runs modally: dirty outlives every trigger.
        connect(action, &QAction::triggered, this, [this, band, type, dirty] {
            // binary_search needs selectedBands to be sorted. A band outside the selection becomes
            // the only selected band. A band inside the selection keeps the multi-selection and is
            // focused. The type is then applied through the same card path as the card's own
            // dropdown.
            if (!std::binary_search(selectedBands.begin(), selectedBands.end(), band)) {
                setSelectedBand(band);
            } else {
                focusBandInSelection(band);
            }
            applyCardBandType(type, dirty);
        });
    }
}

// The SVG always fills the fixed 22x16 legend rectangle in logical units. The caller must pass a
// deviceSize that matches devicePixelRatio, or the icon is cropped or padded.
QPixmap EQGraphWidget::renderSvgPixmap(const QSize& deviceSize, double devicePixelRatio, const QString& path)
{
    QPixmap pixmap(deviceSize);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, kLegendIconRect);
    return pixmap;
}

void EQGraphWidget::drawReadoutText(QPainter* painter, double opacity, const QRectF& rect, const QString& text,
                                    bool frequencyBox)
{
    // Every alpha is scaled by opacity. Example: at 0.5 the halo alpha 42 becomes 21 and the ink
    // alpha 244 becomes 122.
    const auto alpha = [opacity](int full) { return int(full * opacity); };
    QColor halo = frequencyBox ? QColor(214, 230, 242) : QColor(168, 216, 190);
    halo.setAlpha(alpha(frequencyBox ? 42 : 40));
    painter->setPen(QPen(halo, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The text is first drawn in the faint halo colour 0.45 px lower, then in the ink colour at
    // the exact rect over it.
    painter->drawText(rect.translated(0, 0.45), Qt::AlignCenter, text);
    QColor ink = frequencyBox ? QColor(244, 248, 252) : QColor(208, 234, 218);
    ink.setAlpha(alpha(frequencyBox ? 244 : 238));
    painter->setPen(ink);
    painter->drawText(rect, Qt::AlignCenter, text);
}

// Gives the opacity of a label partly hidden by cover. Non-positive strength, empty rectangles or
// no overlap return 1.0. The negated comparisons also treat NaN sizes as empty.
double EQGraphWidget::coveredLabelOpacity(const QRectF& label, const QRectF& cover, double strength)
{
    if (!(strength > 0.0) || !(label.width() > 0.0) || !(label.height() > 0.0) || !(cover.width() > 0.0) ||
        !(cover.height() > 0.0)) {
        return 1.0;
    }
    const QRectF both = label & cover;
    if (!(both.width() > 0.0) || !(both.height() > 0.0)) {
        return 1.0;
    }
    // a is the covered fraction of the label's area, and a*a*(3-2a) eases it. Example: half
    // covered at strength 1 gives 1 - 0.88*0.5 = 0.56. Full cover gives the floor of 0.12.
    const double a = clampValue(both.width() * both.height() / std::max(label.width() * label.height(), 1.0), 0.0, 1.0);
    return clampValue(1.0 - strength * 0.88 * a * a * (3.0 - 2.0 * a), 0.12, 1.0);
}

// The size is set in pixels rather than points, and the families come from uiFontFamilies.
QFont EQGraphWidget::uiFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// Does nothing unless a band is selected. With a band selected, it toggles the card's type
// dropdown rather than only opening it.
void EQGraphWidget::openCardTypePopup(QRegion* dirty)
{
    if (selectedBand >= 0) {
        EQFloatingBandCardController(this).toggleTypeDropdown(dirty);
    }
}

// Each card operation builds a temporary EQFloatingBandCardController around this widget and casts
// the int control to CardControl.
bool EQGraphWidget::applyCardInlineEdit(int control, const QString& text, QRegion* dirty)
{
    return EQFloatingBandCardController(this).applyInlineEditValue(CardControl(control), text, dirty);
}

QString EQGraphWidget::cardEditText(int control, const Band& band) const
{
    // const_cast because the controller is constructed from a non-const widget pointer.
    return EQFloatingBandCardController(const_cast<EQGraphWidget*>(this))
        .editTextForControl(CardControl(control), band);
}

QString EQGraphWidget::cardValueText(int control, const Band& band) const
{
    return EQFloatingBandCardController(const_cast<EQGraphWidget*>(this))
        .displayTextForControl(CardControl(control), band);
}

void EQGraphWidget::applyCardBandType(EQCurveCalculator::BandType type, QRegion* dirty)
{
    EQFloatingBandCardController(this).setBandType(type, dirty);
}

// Texts follow the language flag. Each entry carries the view flag that shows its curve. The
// exception is the id 5 entry, which has no text, shares the target colour and is always flagged
// true.
QList<LegendEntry> EQGraphWidget::legendEntries() const
{
    const auto text = [this](const char* english, const char* chineseText) {
        return chinese ? QString::fromUtf8(chineseText) : QString::fromLatin1(english);
    };
    const QColor target(105, 255, 178);
    return {{0, text("Source FR", "源频响"), false, QStringLiteral("graph.legend.source_fr"), sourceCurveColor(),
             Qt::SolidLine, sourceVisible},
            {5, QString(), true, QStringLiteral("graph.legend.raw_compensated"), target, Qt::SolidLine, true},
            {1, text("Target Curve", "目标曲线"), false, QStringLiteral("graph.legend.target"), target, Qt::DashLine,
             targetVisible},
            {4, text("Filtered FR", "滤波后频响"), false, QStringLiteral("graph.legend.filtered_fr"), channelColor(),
             Qt::SolidLine, filteredFrVisible},
            {2, text("Each Filter", "单滤波器"), false, QStringLiteral("graph.legend.each_filter"), channelFillColor(),
             Qt::SolidLine, eachFilterVisible},
            {3, text("Combined Filter", "合并的滤波"), false, QStringLiteral("graph.legend.combined_filter"),
             combinedCurveColor(), Qt::SolidLine, combinedFilterVisible}};
}
