/*
 * Fills the header's sample-rate and buffer-size selectors with decimal texts. It also turns an
 * "ItemChanged" report from either selector into a setting on the USB audio API's active device;
 * fill and forward share only the two object-name constants.
 */
#include "fields/headers/HeadAudio.h"

#include "connect/USBAudioAPI.h"
#include "widgets/selectors/ComboBoxS1M2.h"

#include <QStringList>

#include <climits>

namespace HeadAudio {

const QString kSampleRate = QStringLiteral("SampleRate");
const QString kBufferSize = QStringLiteral("BufferSize");

void fill(ComboBoxS1M2& selector, const QList<quint32>& values, quint32 current)
{
    QStringList texts;
    texts.reserve(values.size());
    for (quint32 value : values) {
        texts.append(QString::number(value));
    }
    selector.setItemsWithCurrent(texts, QString::number(current));
}

bool forward(const QString& objectName, const QString& attribute, const QString& value)
{
    const bool rate = objectName == kSampleRate;
    if (!rate && objectName != kBufferSize) {
        return false;
    }
    // Both object names are claimed even for other attributes, so the caller stops looking; only
    // "ItemChanged" reaches the device.
    if (attribute != QLatin1String("ItemChanged")) {
        return true;
    }
    // toUInt gives 0 for any text that is not an unsigned decimal, e.g. "44.1k" becomes 0.
    const quint32 number = value.toUInt();
    if (rate) {
        USBAudioAPI::instance().setSampleRateOfActiveDevice(number);
    } else {
        // A size beyond the int range is refused there as a size of 0 would be.
        USBAudioAPI::instance().setBufferSizeOfActiveDevice(number > quint32(INT_MAX) ? 0 : int(number));
    }
    return true;
}

} // namespace HeadAudio
