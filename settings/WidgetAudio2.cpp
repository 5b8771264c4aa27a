/*
 * Builds the current Audio page as tree rows. SettingsTreeRows creates the sample-rate and
 * buffer-size combo rows and the safe-mode switch row, and records their captions in mTexts. The
 * constructor wraps the combos in HostChoice objects, wires them and hides the last two rows. A
 * chosen entry reaches attributeChanged through choose, and the safe-mode switch first sets the
 * device through USBAudioAPI. setFont and setLanguage both end in resizeEvent, which applies
 * SettingsTreeSizing with mFont and mSizingParts and lays the items out again.
 */
#include "settings/WidgetAudio2.h"

#include "connect/USBAudioAPI.h"
#include "settings/SettingsTreeRows.h"
#include "settings/SwitchTint.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Each helper reads one field of the row's AudioSettings::look entry: icons and attributes as
// Latin-1, captions as UTF-8 so the Chinese text decodes.
QString iconOf(AudioSettings::Row row)
{
    return QString::fromLatin1(AudioSettings::look(row).icon);
}

QString englishOf(AudioSettings::Row row)
{
    return QString::fromUtf8(AudioSettings::look(row).english);
}

QString chineseOf(AudioSettings::Row row)
{
    return QString::fromUtf8(AudioSettings::look(row).chinese);
}

QString attributeOf(AudioSettings::Row row)
{
    return QString::fromLatin1(AudioSettings::look(row).attribute);
}

} // namespace

WidgetAudio2::WidgetAudio2(QWidget* parent, const QString& observerName)
    : CustomTreeWidget(parent), AppSettingsObserver(observerName)
{
    using AudioSettings::Row;
    setHeaderHidden(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    SettingsTreeRows rows(*this, mTexts);
    const auto combo = [&rows](Row row) {
        return rows.combo(nullptr, iconOf(row), englishOf(row), chineseOf(row), attributeOf(row), {}, {});
    };
    const auto sampleRate = combo(Row::SampleRate);
    mItemSampleRate = sampleRate.item;
    mComboBoxSampleRate = sampleRate.control;
    const auto bufferSize = combo(Row::BufferSize);
    mItemBufferSize = bufferSize.item;
    mComboBoxBufferSize = bufferSize.control;
    const auto safeMode = rows.onOff(nullptr, iconOf(Row::SafeMode), englishOf(Row::SafeMode), chineseOf(Row::SafeMode),
                                     attributeOf(Row::SafeMode));
    mItemSafeMode = safeMode.item;
    mPushButtonSafeMode = safeMode.control;
    // The choices need the combos built above, so the members start with none and are set here.
    mSampleRate = AudioSettings::HostChoice(Row::SampleRate, mComboBoxSampleRate);
    mBufferSize = AudioSettings::HostChoice(Row::BufferSize, mComboBoxBufferSize);

    connect(mComboBoxSampleRate, &QComboBox::activated, this, [this] { choose(mSampleRate, Row::SampleRate); });
    connect(mComboBoxBufferSize, &QComboBox::activated, this, [this] { choose(mBufferSize, Row::BufferSize); });
    connect(mPushButtonSafeMode, &QPushButton::clicked, this, [this](bool checked) {
        USBAudioAPI::instance().setSafeModeOfActiveDevice(checked);
        emit attributeChanged(objectName(), attributeOf(Row::SafeMode),
                              checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    mItemBufferSize->setHidden(true);
    mItemSafeMode->setHidden(true);

    // The sizing parts take their captions from mTexts; the safe-mode button is their only switch,
    // which is the list setThemeColor tints.
    mSizingParts = SettingsTreeParts::of(mTexts, 40);
    mSizingParts.switches = {mPushButtonSafeMode};
    // Applies the starting language, which also runs the first sizing pass.
    setLanguage(mLanguage);
}

WidgetAudio2::~WidgetAudio2() = default;

void WidgetAudio2::choose(AudioSettings::HostChoice& choice, AudioSettings::Row row)
{
    const QString value = choice.choose();
    // Nothing is emitted when the choice yields no value.
    if (!value.isEmpty()) {
        emit attributeChanged(objectName(), attributeOf(row), value);
    }
}

void WidgetAudio2::setName(const QString& name)
{
    // The object name is the first argument of every attributeChanged, and the observer name is
    // kept equal to it.
    setObjectName(name);
    setObserverName(name);
}

void WidgetAudio2::setFont(const QFont& font)
{
    mFont = font;
    // Called with no event, so the sizing pass is requested at once with the new font and passes
    // through the same sizingDue test as a real resize.
    resizeEvent(nullptr);
}

void WidgetAudio2::setSampleRates(const QList<unsigned>& rates, unsigned current)
{
    mSampleRate.fill(rates, current, AudioSettings::HostChoice::Fill::Silent, mLanguage);
}

void WidgetAudio2::setBufferSizes(const QList<unsigned>& sizes, unsigned current)
{
    mBufferSize.fill(sizes, current, AudioSettings::HostChoice::Fill::Silent, mLanguage);
}

void WidgetAudio2::setSafeMode(bool on)
{
    // The blocker keeps the button's signals from leaving while the switch follows the host's
    // state.
    const QSignalBlocker blocker(mPushButtonSafeMode);
    mPushButtonSafeMode->setChecked(on);
}

void WidgetAudio2::setLanguage(const QString& language)
{
    mLanguage = language;
    // Missing::Clear is what leaves captions empty for a language without texts.
    mTexts.apply(language, SettingsTreeTexts::Missing::Clear);
    mSampleRate.retranslate(language);
    mBufferSize.retranslate(language);
    // New captions change widths, so the sizing runs again.
    resizeEvent(nullptr);
}

void WidgetAudio2::setThemeColor(const QColor& colour)
{
    SwitchTint::apply(colour, mSizingParts.switches);
}

int WidgetAudio2::sampleRate() const
{
    return mSampleRate.value();
}

int WidgetAudio2::bufferSize() const
{
    return mBufferSize.value();
}

bool WidgetAudio2::safeMode() const
{
    return mPushButtonSafeMode->isChecked();
}

void WidgetAudio2::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    } else if (attribute == QLatin1String("Theme")) {
        setThemeColor(QColor::fromString(value));
    }
}

void WidgetAudio2::resizeEvent(QResizeEvent* event)
{
    if (!sizingDue(event)) {
        return;
    }
    SettingsTreeSizing::apply(*this, mFont, mSizingParts);
    // The items are laid out again so the rows take the new sizes.
    doItemsLayout();
}
