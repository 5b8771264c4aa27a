#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/AudioSettings.h"
#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/SettingsTreeTexts.h"

#include <QFont>

class ComboBoxS1M3;
class QPushButton;

// The "Audio" tab of the Prof and Game settings windows: the host's sample
// rate of the active device (buffer size and safe mode exist as hidden rows).
// Choosing an entry sets it on the host at once through USBAudioAPI; the
// values shown come from the host-audio poll through the setters, which send
// nothing. The page keeps no settings. Sizes follow the page's own size
// (440 x 244 design size).
class WidgetAudio2 : public CustomTreeWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit WidgetAudio2(QWidget* parent = nullptr, const QString& observerName = QString());
    ~WidgetAudio2() override;

    void setName(const QString& name);
    void setFont(const QFont& font);

    // The entries of the listed values (repeats once) with current selected;
    // nothing selected when current is not listed. No signal.
    void setSampleRates(const QList<unsigned>& rates, unsigned current);
    void setBufferSizes(const QList<unsigned>& sizes, unsigned current);
    void setSafeMode(bool on);
    // Captions in the language; empty for a language the page has no texts in.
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
    void choose(AudioSettings::HostChoice& choice, AudioSettings::Row row);

    QFont mFont;
    QString mLanguage = QStringLiteral("English");
    SettingsTreeTexts mTexts;
    SettingsTreeParts mSizingParts;

    QTreeWidgetItem* mItemSampleRate = nullptr;
    QTreeWidgetItem* mItemBufferSize = nullptr;
    QTreeWidgetItem* mItemSafeMode = nullptr;
    ComboBoxS1M3* mComboBoxSampleRate = nullptr;
    ComboBoxS1M3* mComboBoxBufferSize = nullptr;
    QPushButton* mPushButtonSafeMode = nullptr;
    AudioSettings::HostChoice mSampleRate{AudioSettings::SampleRate, nullptr};
    AudioSettings::HostChoice mBufferSize{AudioSettings::BufferSize, nullptr};
};
