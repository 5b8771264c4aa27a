#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/AudioSettings.h"

#include <QFont>
#include <QWidget>

#include <memory>

class QColor;

// The earlier, form-based Audio page: the rows of WidgetAudio2 (sample rate;
// buffer size and safe mode hidden) as a column of row widgets placed by
// hand. No window builds it. Its fills leave the combo's signals on and keep
// the first entry when the current value is not listed; its labels keep the
// form's texts until the first language notification.
class WidgetAudio1 : public QWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit WidgetAudio1(QWidget* parent = nullptr, const QString& observerName = QString());
    ~WidgetAudio1() override;

    void setSampleRates(const QList<unsigned>& rates, unsigned current);
    void setBufferSizes(const QList<unsigned>& sizes, unsigned current);
    void setSafeMode(bool on);
    // "English" or "Chinese" captions; any other value changes nothing.
    void setLanguage(const QString& language);
    void setThemeColor(const QColor& colour);

    int sampleRate() const;
    int bufferSize() const;
    bool safeMode() const;

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form;

    void choose(AudioSettings::HostChoice& choice, AudioSettings::Row row);

    std::unique_ptr<Form> mForm;
    QFont mFont;
    // The language of the tooltips of disabled selections.
    QString mTooltipLanguage = QStringLiteral("English");
    AudioSettings::HostChoice mSampleRate{AudioSettings::SampleRate, nullptr};
    AudioSettings::HostChoice mBufferSize{AudioSettings::BufferSize, nullptr};
};
