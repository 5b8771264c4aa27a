#pragma once

#include <QList>
#include <QString>

class QComboBox;

// What the two forms of the Audio page share: the rows with their icons and
// captions, and the two selections of the host's audio settings (sample rate
// and buffer size) with the device call behind each.
namespace AudioSettings {

enum Row
{
    SampleRate,
    BufferSize,
    SafeMode,
    RowCount
};

struct RowLook
{
    const char* icon;
    const char* english;
    const char* chinese;
    const char* attribute;
};

// In the order the pages show them.
const RowLook& look(Row row);
QString caption(Row row, const QString& language);

// One selection of a host audio setting: the entries the device offers and the
// entry last confirmed by the device or by the host, which a refused choice
// brings back.
class HostChoice
{
public:
    // How a fill treats the combo: the tree page blocks its signals and
    // selects nothing for a current value that is not listed; the form page
    // lets its signals through and leaves the first entry selected then.
    enum class Fill
    {
        Silent,
        FirstEntry,
    };

    HostChoice(Row row, QComboBox* combo) : mRow(row), mCombo(combo) {}

    // One entry per value, in list order, repeats skipped ("48000 Hz" with the
    // data "48000"; buffer sizes without the unit); the entry of current
    // selected. Then the selection is enabled only while the host can set
    // the value (with a tooltip in the language saying why not).
    void fill(const QList<unsigned>& values, unsigned current, Fill fill, const QString& language);
    // The tooltip of a disabled selection in the language.
    void retranslate(const QString& language);
    // The user chose the current entry: the host sets it. On success the value
    // to report; when the host refuses, the confirmed entry comes back with
    // the combo's signals blocked and the result is empty.
    QString choose();
    // The current entry's value, 0 when none.
    int value() const;

private:
    bool setOnHost(unsigned value) const;

    Row mRow;
    QComboBox* mCombo;
    int mConfirmed = -1;
};

} // namespace AudioSettings
