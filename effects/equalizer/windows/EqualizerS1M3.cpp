/*
 * Builds an input equalizer window with only the title row and the panel, and routes band values
 * into the panel, the workspace record and, on request, out as a triple. setBandValue is the one
 * path for a band field: loadItemDatas reaches it through applyBandField with send off, so stored
 * records are replayed into the rows and curves without being sent again. loadSettings reads a
 * record for each existing row, so the band count must be set first; it then applies the curve
 * states before the switch is shown and sent.
 */
#include "effects/equalizer/windows/EqualizerS1M3.h"

#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/windows/EqualizerBandRecord.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>

namespace {

const EqualizerWindow::Form kForm{"EqualizerS1M3", QSize(726, 545), true};

} // namespace

EqualizerS1M3::EqualizerS1M3(const QString& name, QWidget* parent) : EqualizerWindow(name, parent, kForm) {}

QSvgRenderer& EqualizerS1M3::background() const
{
    static QSvgRenderer* const renderer = new QSvgRenderer(QStringLiteral(":/Icon/EqBackgroundIn.svg"), qApp);
    return *renderer;
}

void EqualizerS1M3::setBandValue(const QString& band, const QString& attribute, const QString& value, bool send)
{
    mPanel->setItemValue(band, attribute, value);
    mPanel->refreshCurves();

    const QString key = QStringLiteral("Eq@") + band;
    QStringList fields = EqualizerWindow::value(key).toString().split(QLatin1Char('|'), Qt::KeepEmptyParts);
    const auto& attributes = EqualizerBandRecord::attributes();
    const auto field = std::find(attributes.cbegin(), attributes.cend(), attribute);
    // A record is rewritten only when it already has one field per attribute and the attribute is
    // known; an absent or malformed record splits into a different count and is left as it is.
    if (fields.size() == int(attributes.size()) && field != attributes.cend()) {
        fields[int(field - attributes.cbegin())] = value;
        setValue(key, fields.join(QLatin1Char('|')));
    }
    // loadItemDatas replays fields with send false, so loading a group does not send every field
    // again.
    if (send)
        emit attributeChanged(objectName() + QLatin1Char('@') + band, attribute, value);
}

void EqualizerS1M3::applyBandField(const QString& band, const QString& attribute, const QString& value)
{
    setBandValue(band, attribute, value, false);
}

void EqualizerS1M3::loadSettings()
{
    // A fresh group gets its defaults first, with an empty gain list because this window has no
    // gains.
    if (isNewGroup())
        writeNewGroup({});
    loadItemDatas();
    const bool on = value("Switch").toBool();
    // Curve states reach the panel before the switch button shows the stored state; the panel then
    // sends every band before the switch itself is sent.
    applyCurveStates();
    switchButton()->setChecked(on);
    mPanel->setExpanded(value("Expanded").toBool());
    mPanel->sendAllItemDatas();
    emitSwitch(on);
}

void EqualizerS1M3::setGainInputLeft(float) {}

void EqualizerS1M3::setGainInputRight(float) {}

void EqualizerS1M3::setGainOutputLeft(float) {}

void EqualizerS1M3::setGainOutputRight(float) {}

void EqualizerS1M3::setInputLevelLeft(int) {}

void EqualizerS1M3::setInputLevelRight(int) {}

void EqualizerS1M3::setOutputLevelLeft(int) {}

void EqualizerS1M3::setOutputLevelRight(int) {}
