// Gallery page of the list equalizer's panel at its design size: ten bands
// with every curve shown, then collapsed with only the combined curve, and a
// panel of sixteen bands scrolled to its last row, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

// The design size shared by the page and the panel placed on it at (0, 0).
constexpr int kWidth = 1246;
constexpr int kHeight = 738;

// A set of bands a listener might dial in: a low cut, shelves and peaks.
QList<EqWidgetItemData> bands(int count)
{
    const QList<EqWidgetItemData> ten{{1, "2", 0, 30, 0.707f, true},       {2, "3", 4, 80, 0.707f, true},
                                      {3, "0", -3.5f, 240, 1.4552f, true}, {4, "0", 2, 632, 0.903f, true},
                                      {5, "0", -6, 1552, 2.412f, true},    {6, "0", 3, 3098, 1.1642f, false},
                                      {7, "0", 5, 5024, 3.1452f, true},    {8, "4", -4, 8148, 0.707f, true},
                                      {9, "0", 0, 12332, 0.707f, true},    {10, "1", 0, 18665, 0.707f, true}};
    // Counts up to ten take the first bands of the list. Beyond ten, bands are generated: for 16,
    // bands 11 to 16 get gains band % 5 - 2 (-1, 0, 1, 2, -2, -1), frequencies 1100 to 1600 Hz and
    // Q 1.
    QList<EqWidgetItemData> list = ten.mid(0, std::min<int>(count, int(ten.size())));
    for (int band = int(list.size()) + 1; band <= count; ++band)
        list.append(EqWidgetItemData(band, "0", float(band % 5 - 2), 100.0f * band, 1, true));
    return list;
}

// Measured response and target written where the panel imports them.
void importCurves(EqualizerPanelS1M1& panel, const QTemporaryDir& folder)
{
    // Writes 121 rows spaced evenly on a log scale from 20 Hz (row 0) through about 632 Hz (row
    // 60) to 20 kHz (row 120). Each value is a slope in dB per octave from 1 kHz plus a sine
    // wobble, so every curve passes 0 dB at 1 kHz. It returns the file's path for import.
    const auto write = [&folder](const QString& name, double tilt, double wobble) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("fre(Hz),raw(dB)\n");
        for (int row = 0; row <= 120; ++row) {
            const double frequency = 20 * std::pow(1000.0, row / 120.0);
            const double octaves = std::log2(frequency / 1000);
            file.write(QByteArray::number(frequency, 'g', 6) + ',' +
                       QByteArray::number(tilt * octaves + wobble * std::sin(octaves * 2.2), 'g', 6) + '\n');
        }
        return file.fileName();
    };
    // The source rises 0.6 dB per octave with a 3 dB wobble; the target falls 0.8 dB per octave
    // with none.
    panel.importSourceCurve(write("source.csv", 0.6, 3));
    panel.importTargetCurve(write("target.csv", -0.8, 0));
}

EqualizerPanelS1M1* panelOn(QWidget* page, const QString& language, int count, double scale)
{
    auto* panel = new EqualizerPanelS1M1(page);
    // The setters are chained, each returning the panel.
    panel->setName("EQ_HP")->setFont(GlobalFont::font())->setItemCount(count);
    panel->setGeometry(0, 0, kWidth, kHeight);
    panel->setLanguage(language);
    panel->setItemDatas(bands(count));
    panel->refreshCurves();
    panel->setPreGain(-2);
    page->show();
    // The page is shown and settled before the scale is set, so the scale is applied to a panel
    // that already has its layout.
    Gallery::Shooter::settle();
    panel->setScaleFactor(scale);
    Gallery::Shooter::settle(); // the fixed sizes take effect in the next layout pass
    return panel;
}

void renderEqualizer(Gallery::Shooter& shooter)
{
    // One temporary folder serves every shot; each import rewrites the same two files, and the
    // folder is removed when render returns.
    QTemporaryDir folder;
    for (const QString& language : Gallery::languages()) {
        {
            QWidget* page = Gallery::Shooter::page(kWidth, kHeight);
            EqualizerPanelS1M1* panel = panelOn(page, language, 10, 1);
            importCurves(*panel, folder);
            Gallery::Shooter::settle();
            shooter.shoot("Equalizer-all-" + language, page);
            // Deleting the page also deletes the panel, its child.
            delete page;
        }
        {
            QWidget* page = Gallery::Shooter::page(kWidth, kHeight);
            EqualizerPanelS1M1* panel = panelOn(page, language, 10, 1);
            importCurves(*panel, folder);
            // Turns off the target, source, each-filter and filtered curves one by one through
            // member-function pointers, then collapses the panel.
            for (auto setter : {&EqualizerPanelS1M1::setStateTarget, &EqualizerPanelS1M1::setStateSource,
                                &EqualizerPanelS1M1::setStateEachFilter, &EqualizerPanelS1M1::setStateFiltered})
                (panel->*setter)(false);
            panel->setExpanded(false);
            Gallery::Shooter::settle();
            shooter.shoot("Equalizer-collapsed-" + language, page);
            delete page;
        }
        {
            QWidget* page = Gallery::Shooter::page(kWidth, kHeight);
            // Sixteen bands at scale 1.5 give a list that overflows. ensureWidgetVisible on the
            // last item scrolls the list to its end before settling.
            EqualizerPanelS1M1* panel = panelOn(page, language, 16, 1.5);
            panel->setFilteredType(true);
            importCurves(*panel, folder);
            EqualizerControllerS1M1* list = panel->controller();
            list->scrollArea()->ensureWidgetVisible(list->items().last());
            Gallery::Shooter::settle();
            shooter.shoot("Equalizer-scrolled-" + language, page);
            delete page;
        }
    }
}

const bool kRegistered =
    Gallery::addPage({"Equalizer",
                      Gallery::shotNames({"Equalizer-all", "Equalizer-collapsed", "Equalizer-scrolled"}),
                      &renderEqualizer,
                      {1}});

} // namespace
