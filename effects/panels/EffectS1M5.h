#pragma once

#include "app/AppSettingsObserver.h"
#include "strips/base/EffectBase.h"

#include <QFont>
#include <QList>
#include <QPointF>

class CompressorSection;

// The compressor panel of another device model: threshold and gain knobs, the
// bypass switch, a small picture of the transfer curve and "MORE" for the
// further settings (CompressorSection). It keeps nothing in the workspace and
// compares nothing: every user change goes out at once as (objectName,
// attribute, value); the setters mirror the device and send only when told.
class EffectS1M5 : public EffectBase, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit EffectS1M5(QWidget* parent = nullptr, const QString& name = QString());
    ~EffectS1M5() override;

    EffectS1M5& setName(const QString& name);
    // Applied at the next resize.
    EffectS1M5& setFont(const QFont& font);
    EffectS1M5& setThreshold(float value, bool send);
    EffectS1M5& setGain(float value, bool send);
    EffectS1M5& setBypass(bool on, bool send);

    CompressorSection& section() const { return *mSection; }

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    // Nothing is kept, so nothing is committed.
    void commitChanges() override {}
    // The compressor dialog's curve (its updateChart signal carries exactly these).
    void setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                          QPointF& handle, QString visibleHandle, QString hiddenHandle);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CompressorSection* mSection;
    QFont mFont;
};
