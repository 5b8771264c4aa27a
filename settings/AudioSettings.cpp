/*
 * Backs the Audio page's rows with a fixed table of looks and drives the two host selections
 * through the audio device API. fill rebuilds a combo and records its selection as confirmed.
 * choose asks the host to apply the current entry and brings the confirmed entry back when the
 * host refuses.
 */
#include "settings/AudioSettings.h"

#include "connect/USBAudioAPI.h"

#include <QComboBox>
#include <QDebug>
#include <QSignalBlocker>

#include <array>

namespace {

// Indexed by Row, so the entries follow the enum's order.
const std::array<AudioSettings::RowLook, AudioSettings::RowCount> kRows = {{
    {":/Icon/sample.svg", "Sample Rate", "采样率", "SampleRate"},
    {":/Icon/bufferSize.svg", "Buffer Size", "缓冲区大小", "BufferSize"},
    {":/Icon/safe.svg", "Safe mode", "安全模式", "SafeMode"},
}};

// Why a selection is disabled, per row that has one.
struct Unsettable
{
    const char* english;
    const char* chinese;
};
// Index 0 is the sample rate and 1 the buffer size, as retranslate picks them.
const Unsettable kUnsettable[] = {
    {"The sample rate cannot be set on this system.", "此系统无法设置采样率"},
    {"The buffer size cannot be set on this system.", "此系统无法设置缓冲区大小"},
};

USBAudioAPI::HostSetting settingOf(AudioSettings::Row row)
{
    return row == AudioSettings::SampleRate ? USBAudioAPI::HostSetting::SampleRate
                                            : USBAudioAPI::HostSetting::BufferSize;
}

} // namespace

const AudioSettings::RowLook& AudioSettings::look(Row row)
{
    // std::array::at throws std::out_of_range for RowCount or any larger value.
    return kRows.at(size_t(row));
}

QString AudioSettings::caption(Row row, const QString& language)
{
    if (language == QLatin1String("Chinese")) {
        return QString::fromUtf8(look(row).chinese);
    }
    if (language == QLatin1String("English")) {
        return QString::fromUtf8(look(row).english);
    }
    return {};
}

void AudioSettings::HostChoice::fill(const QList<unsigned>& values, unsigned current, Fill fill,
                                     const QString& language)
{
    // A null blocker blocks nothing, so only a Silent fill hides the clearing and refilling from
    // listeners.
    const QSignalBlocker blocker(fill == Fill::Silent ? mCombo : nullptr);
    mCombo->clear();
    for (unsigned value : values) {
        const QString data = QString::number(value);
        // A value whose decimal text is already in the data is skipped, so {44100, 48000, 44100}
        // gives two entries.
        if (mCombo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
            continue;
        }
        mCombo->addItem(mRow == SampleRate ? data + QStringLiteral(" Hz") : data, data);
    }
    const int index =
        mCombo->findData(QString::number(current), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // For an unlisted current value the index is -1: Silent clears the selection, while FirstEntry
    // keeps the entry that was selected when the first item was added.
    if (index >= 0 || fill == Fill::Silent) {
        mCombo->setCurrentIndex(index);
    }
    // Whatever is selected now, -1 included, becomes the entry that a refused choice restores.
    mConfirmed = mCombo->currentIndex();
    mCombo->setEnabled(USBAudioAPI::instance().isSettableOnActiveDevice(settingOf(mRow)));
    retranslate(language);
}

void AudioSettings::HostChoice::retranslate(const QString& language)
{
    if (mCombo->isEnabled()) {
        mCombo->setToolTip(QString());
        return;
    }
    const Unsettable& why = kUnsettable[mRow == SampleRate ? 0 : 1];
    mCombo->setToolTip(QString::fromUtf8(language == QLatin1String("Chinese") ? why.chinese : why.english));
}

bool AudioSettings::HostChoice::setOnHost(unsigned value) const
{
    USBAudioAPI& api = USBAudioAPI::instance();
    return mRow == SampleRate ? api.setSampleRateOfActiveDevice(value) : api.setBufferSizeOfActiveDevice(int(value));
}

QString AudioSettings::HostChoice::choose()
{
    const QString data = mCombo->currentData().toString();
    // The host gets the entry's data rather than its shown text, so the " Hz" suffix never reaches
    // it.
    if (!setOnHost(data.toUInt())) {
        qWarning().noquote() << "AudioSettings::HostChoice::choose // the host refused" << look(mRow).attribute << data;
        const QSignalBlocker blocker(mCombo);
        mCombo->setCurrentIndex(mConfirmed);
        return {};
    }
    mConfirmed = mCombo->currentIndex();
    return data;
}

int AudioSettings::HostChoice::value() const
{
    return mCombo->currentData().toInt();
}
