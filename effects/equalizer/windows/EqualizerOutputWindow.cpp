/*
 * Builds an output equalizer window: an input column, then the panel, then an output column. Each
 * column holds a meter and a fader. loadSettings reads the stored gains and the curve states,
 * imports the curve copies kept beside the workspace, and then reports every value. Fader moves
 * and panel changes are stored through setValue and reported as attribute triples. Values from the
 * device only move the faders.
 */
#include "effects/equalizer/windows/EqualizerOutputWindow.h"

#include "app/WorkspaceSubject.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/EqualizerTool.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Suffixes appended to curveFileBase() to name the curve copies.
const QString kTargetCopy = QStringLiteral("_EQTargetFile.csv");
const QString kSourceCopy = QStringLiteral("_EQSourceFile.csv");

// The panel's curve buttons and the keys that keep them.
const std::pair<const char*, const char*> kCurveKeys[] = {
    {"StateTarget", "EQStateTarget"},
    {"StateSource", "EQStateSource"},
    {"StateEachFilter", "EQStateEachFilter"},
    {"StateCombined", "EQStateCombined"},
    {"StateFiltered", "EQStateFiltered"},
    {"FilteredType", "EQFilteredType"},
    {"Expanded", "Expanded"},
};

// A stored gain as the fader can take it, and its text as sent: a text that
// is no finite number gives the fader's default, a number outside the
// fader's range its nearest end; a number inside goes out as stored.
struct StoredGain
{
    float value;
    QString text;
};

StoredGain storedGain(const QString& text, const VSliderS1M2& fader, float defaultValue)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return {defaultValue, QString::number(defaultValue, 'g', 6)};
    const ZonedRange& zones = fader.rules().zones();
    const double held = std::clamp(number, zones.minimum, zones.maximum);
    // The original text is kept when no clamping happened. For example, "-70" on a fader ending at
    // -60 gives the value -60 and the text "-60".
    return {float(held), held == number ? text : QString::number(held, 'g', 6)};
}

} // namespace

EqualizerOutputWindow::EqualizerOutputWindow(const QString& name, QWidget* parent, const Form& form,
                                             const Faders& faders)
    : EqualizerWindow(name, parent, form)
{
    // The fields follow ColumnNames order: column, label, English and Chinese captions, grid,
    // meter, fader.
    mInput =
        buildColumn({"widgetLeft", "label", "INPUT", "输入", "gridLayout_6", "widgetMeter", "slider"}, faders.input);
    mOutput = buildColumn({"widgetRight", "label_2", "OUTPUT", "输出", "gridLayout_7", "widgetMeter2", "slider_2"},
                          faders.output);
    // Inserting at 0 puts the input column before the panel; adding puts the output column after
    // it.
    mBodyLayout->insertWidget(0, mInput.widget);
    mBodyLayout->addWidget(mOutput.widget);

    connect(mInput.fader, &VSliderS1M2::valueChanged, this, &EqualizerOutputWindow::in_slider_valueChanged);
    connect(mOutput.fader, &VSliderS1M2::valueChanged, this, &EqualizerOutputWindow::in_slider_2_valueChanged);
}

EqualizerOutputWindow::Column EqualizerOutputWindow::buildColumn(const ColumnNames& names, const Fader& settings)
{
    Column column;
    column.widget = makeColumn(names.column);
    auto* layout = new QVBoxLayout(column.widget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    column.label = makeCaption(column.widget, names.label, names.english, names.chinese);
    layout->addWidget(column.label);
    column.grid = new QGridLayout();
    column.grid->setObjectName(names.grid);
    column.meter = new VolumeMeterS1M5(column.widget);
    column.meter->setObjectName(names.meter);
    column.meter->setScaleTicksHidden(true);
    column.meter->setVerticalProportions(2, 1, 95, 2);
    column.meter->setHorizontalProportions(37, 15, 15, 10, 15);
    column.fader = new VSliderS1M2(column.widget);
    column.fader->setObjectName(names.fader);
    // Unpacks in the order that Fader::zones documents.
    const auto& [maximum, threshold1, threshold2, minimum] = settings.zones;
    column.fader->setZonedRange(maximum, threshold1, threshold2, minimum);
    column.fader->setDefaultValue(settings.defaultValue);
    // Kept in the column too, so loadSettings can use it for a new group and for unreadable stored
    // text.
    column.defaultValue = settings.defaultValue;
    column.fader->setSectionPercents(5, 4, 89);
    column.fader->setInfinityAtMin(settings.infinityAtMin);
    column.grid->addWidget(column.meter, 0, 0);
    column.grid->addWidget(column.fader, 0, 1);
    layout->addLayout(column.grid);
    return column;
}

// Sets the output range and always turns on the infinity-at-minimum display. Like the other
// setters, it returns this for chaining.
EqualizerOutputWindow* EqualizerOutputWindow::setGainOutputRange(int maximum, int threshold1, int threshold2,
                                                                 int minimum)
{
    mOutput.fader->setZonedRange(maximum, threshold1, threshold2, minimum);
    mOutput.fader->setInfinityAtMin(true);
    return this;
}

// Unlike setGainOutputRange, this also moves the default and leaves the infinity setting alone.
EqualizerOutputWindow* EqualizerOutputWindow::setGainOutputZones(int maximum, int threshold1, int threshold2,
                                                                 int minimum, int defaultValue)
{
    mOutput.fader->setZonedRange(maximum, threshold1, threshold2, minimum);
    mOutput.fader->setDefaultValue(float(defaultValue));
    mOutput.defaultValue = float(defaultValue);
    return this;
}

EqualizerOutputWindow* EqualizerOutputWindow::setGainOutputInfinityAtMin(bool on)
{
    mOutput.fader->setInfinityAtMin(on);
    return this;
}

void EqualizerOutputWindow::setBandValue(const QString& band, const QString& attribute, const QString& value)
{
    mPanel->setItemValue(band, attribute, value);
}

void EqualizerOutputWindow::saveGainInput()
{
    setValue("GainInput", mInput.fader->value());
    mPanel->setPreGain(mInput.fader->value());
}

QString EqualizerOutputWindow::curveFileBase() const
{
    // Without settings there is no workspace file, so no curve copies are read or written.
    if (!settings())
        return QString();
    const QString workspace = WorkspaceSubject::instance().currentFile();
    // The copies sit in the workspace file's folder, named after this window's objectName().
    return QFileInfo(workspace).absolutePath() + QLatin1Char('/') + objectName();
}

void EqualizerOutputWindow::loadSettings()
{
    // Defaults are written first so the value() reads below find them in a new group.
    if (isNewGroup()) {
        writeNewGroup(
            {{QStringLiteral("GainInput"), mInput.defaultValue}, {QStringLiteral("GainOutput"), mOutput.defaultValue}});
    }
    loadItemDatas();
    applyCurveStates();

    // Both gains pass through storedGain, so bad or out-of-range stored values never reach the
    // faders.
    const StoredGain input = storedGain(value("GainInput").toString(), *mInput.fader, mInput.defaultValue);
    const StoredGain output = storedGain(value("GainOutput").toString(), *mOutput.fader, mOutput.defaultValue);
    const bool on = value("Switch").toBool();
    mInput.fader->setValue(input.value);
    mOutput.fader->setValue(output.value);
    // The panel draws with the same input value the fader shows.
    mPanel->setPreGain(input.value);
    switchButton()->setChecked(on);
    mPanel->setExpanded(value("Expanded").toBool());
    importCurveCopies();

    // Reports go out only after the faders, the switch, the panel and the curves are set. Left and
    // right get the same text.
    mPanel->sendAllItemDatas();
    emitSwitch(on);
    emit attributeChanged(objectName(), QStringLiteral("GainInputLeft"), input.text);
    emit attributeChanged(objectName(), QStringLiteral("GainInputRight"), input.text);
    emit attributeChanged(objectName(), QStringLiteral("GainOutputLeft"), output.text);
    emit attributeChanged(objectName(), QStringLiteral("GainOutputRight"), output.text);
}

// Copies that are missing are created empty; a copy that holds a curve is
// imported.
void EqualizerOutputWindow::importCurveCopies()
{
    const QString base = curveFileBase();
    if (base.isEmpty())
        return;
    for (const QString& suffix : {kTargetCopy, kSourceCopy}) {
        const QString copy = base + suffix;
        SafeFile::Error error;
        // A missing copy is created empty, so later copies have a file to replace. A failure is
        // logged and loading goes on.
        if (!QFileInfo::exists(copy) && !SafeFile::write(copy, QByteArray(), &error)) {
            FileLog::failed("EqualizerOutputWindow::loadSettings", QStringLiteral("cannot create"), copy, error);
        }
    }
    // Only a copy that holds data is imported; an empty one means no curve was chosen.
    if (QFileInfo(base + kTargetCopy).size() > 0)
        importTargetCurve(base + kTargetCopy);
    if (QFileInfo(base + kSourceCopy).size() > 0)
        importSourceCurve(base + kSourceCopy);
}

void EqualizerOutputWindow::copyCurveFile(const QString& suffix, const QString& path)
{
    const QString base = curveFileBase();
    if (base.isEmpty())
        return;
    const QString copyPath = base + suffix;
    // canonicalFilePath() is empty for a missing file. When the chosen file is the copy itself,
    // copying is skipped so the copy is not written onto itself.
    const QString canonical = QFileInfo(copyPath).canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(path).canonicalFilePath())
        return;
    SafeFile::Error error;
    // The source must fit within EqualizerTool::kMaxFileSize. On failure the old copy stays.
    if (!SafeFile::copy(path, copyPath, EqualizerTool::kMaxFileSize, &error))
        FileLog::failed("EqualizerOutputWindow::copyCurveFile", QStringLiteral("copy kept as it was"), copyPath, error);
}

void EqualizerOutputWindow::in_widgetEqPanel_attributeChanged(const QString&, const QString& attribute,
                                                              const QString& value)
{
    // A curve-state attribute is stored under its own key and handling ends there. Other
    // attributes fall through to the file checks; the rest are ignored.
    for (const auto& [panelAttribute, key] : kCurveKeys) {
        if (attribute == QLatin1String(panelAttribute))
            return setValue(key, value);
    }
    if (attribute == QLatin1String("TargetFile"))
        copyCurveFile(kTargetCopy, value);
    else if (attribute == QLatin1String("SourceFile"))
        copyCurveFile(kSourceCopy, value);
}

void EqualizerOutputWindow::in_widgetEqPanel_importPreGain(double preGain)
{
    // A non-finite pre-gain is ignored and the fader stays where it is.
    if (!std::isfinite(preGain))
        return;
    const ZonedRange& zones = mInput.fader->rules().zones();
    // Clamped to the fader's range, then truncated toward zero. For example, -12.6 becomes -12,
    // and 3.7 on a 0 to -60 fader becomes 0.
    const float dB = float(std::trunc(std::clamp(preGain, zones.minimum, zones.maximum)));
    mInput.fader->setValue(dB);
    // Called directly so the file's value is stored, drawn and reported the same way a fader move
    // is.
    in_slider_valueChanged(dB);
}

void EqualizerOutputWindow::in_slider_valueChanged(float dB)
{
    // The input gain works in whole dB, truncated toward zero. For example, -12.9 is stored, drawn
    // and sent as -12.
    const int gain = int(std::trunc(dB));
    setValue("GainInput", gain);
    mPanel->setPreGain(gain);
    emit attributeChanged(objectName(), QStringLiteral("GainInputLeft"), QString::number(gain));
    emit attributeChanged(objectName(), QStringLiteral("GainInputRight"), QString::number(gain));
}

void EqualizerOutputWindow::in_slider_2_valueChanged(float dB)
{
    // The output gain keeps its fraction and goes out with six significant digits.
    setValue("GainOutput", dB);
    const QString text = QString::number(dB, 'g', 6);
    emit attributeChanged(objectName(), QStringLiteral("GainOutputLeft"), text);
    emit attributeChanged(objectName(), QStringLiteral("GainOutputRight"), text);
}

void EqualizerOutputWindow::setInputGain(float dB)
{
    mInput.fader->setValue(dB);
    // The pre-gain is read back from the fader after setValue, so the curves use whatever value
    // the fader settled on. Nothing is stored or sent.
    mPanel->setPreGain(mInput.fader->value());
}

void EqualizerOutputWindow::setGainInputLeft(float dB)
{
    setInputGain(dB);
}

void EqualizerOutputWindow::setGainInputRight(float dB)
{
    setInputGain(dB);
}

void EqualizerOutputWindow::setGainOutputLeft(float dB)
{
    // A device output gain is stored but not reported back.
    mOutput.fader->setValue(dB);
    setValue("GainOutput", dB);
}

void EqualizerOutputWindow::setGainOutputRight(float dB)
{
    setGainOutputLeft(dB);
}

void EqualizerOutputWindow::setInputLevelLeft(int tenths)
{
    // The left level feeds the meter's gained level and the right level its origin level; the
    // output meter does the same below.
    mInput.meter->setGainedLevel(tenths);
}

void EqualizerOutputWindow::setInputLevelRight(int tenths)
{
    mInput.meter->setOriginLevel(tenths);
}

void EqualizerOutputWindow::setOutputLevelLeft(int tenths)
{
    mOutput.meter->setGainedLevel(tenths);
}

void EqualizerOutputWindow::setOutputLevelRight(int tenths)
{
    mOutput.meter->setOriginLevel(tenths);
}

void EqualizerOutputWindow::sizeColumns(int width)
{
    // Each column takes 16.1% of the given width.
    mInput.widget->setFixedWidth(int(width * 0.161));
    mOutput.widget->setFixedWidth(int(width * 0.161));
}

void EqualizerOutputWindow::layoutColumns()
{
    // Iterates over copies of the columns, which still hold the same widget and layout pointers.
    for (const Column& column : {mInput, mOutput}) {
        const int w = column.widget->width();
        const int h = column.widget->height();
        // Margins and spacing scale with each column's current size, so this must run after the
        // columns have been resized.
        column.grid->setContentsMargins(int(w * 0.08), int(h * 0.026), 0, int(h * 0.05));
        column.grid->setSpacing(int(w * 0.05));
        column.label->setFixedHeight(int(h * 0.0863));
        column.meter->setFixedWidth(int(w * 0.4));
        column.meter->setFont(mFont);
        column.fader->setFixedWidth(int(w * 0.25));
    }
}

void EqualizerOutputWindow::fitColumnFonts()
{
    for (const Column& column : {mInput, mOutput}) {
        // mFont ends the loop at the output label's size, and both faders use that size.
        // layoutColumns also gives mFont to the meters.
        mFont.setPointSize(fitPointSize(int(column.label->height() * 0.5)));
        column.label->setFont(mFont);
    }
    mInput.fader->setFont(mFont);
    mOutput.fader->setFont(mFont);
}
