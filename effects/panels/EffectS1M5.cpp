/*
 * Hosts a CompressorSection and wraps it as an effect panel. The setters and setCompressCurve pass
 * straight to the section, each changed(attribute, value) from the section goes out at once
 * through send, and language changes go to the section. Resizing lays the section out with the
 * font from setFont and restyles the panel with a compressor sheet scaled by width * 0.04, which
 * is 12.44 at the initial width of 311.
 */
#include "EffectS1M5.h"

#include "CompressorSection.h"
#include "EffectPanelLook.h"
#include "widgets/Restyle.h"

#include <QResizeEvent>

EffectS1M5::EffectS1M5(QWidget* parent, const QString& name)
    : EffectBase(parent), AppSettingsObserver(name), mSection(new CompressorSection(this))
{
    // The name serves as both the object name and the settings-observer name; setName updates both
    // together.
    setObjectName(name);
    setWindowTitle(QStringLiteral("Form"));
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(100, 274);
    resize(311, 644);
    connect(mSection, &CompressorSection::changed, this,
            [this](const QString& attribute, const QString& value) { send(attribute, value); });
}

EffectS1M5::~EffectS1M5() = default;

EffectS1M5& EffectS1M5::setName(const QString& name)
{
    setObjectName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

EffectS1M5& EffectS1M5::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

EffectS1M5& EffectS1M5::setThreshold(float value, bool send)
{
    mSection->setThreshold(value, send);
    return *this;
}

EffectS1M5& EffectS1M5::setGain(float value, bool send)
{
    mSection->setGain(value, send);
    return *this;
}

EffectS1M5& EffectS1M5::setBypass(bool on, bool send)
{
    mSection->setBypass(on, send);
    return *this;
}

void EffectS1M5::setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                                  QPointF& handle, QString visibleHandle, QString hiddenHandle)
{
    mSection->setCompressCurve(CurveGreen, CurveRed, CurveGray, handle, visibleHandle, hiddenHandle);
}

void EffectS1M5::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Language")) {
        mSection->setLanguage(value);
    }
}

void EffectS1M5::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    mSection->layout(width(), height(), mFont);
    restyle(*this, EffectPanelLook::compressorSheet(width() * 0.04));
}
