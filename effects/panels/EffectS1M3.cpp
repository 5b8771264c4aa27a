/*
 * Builds the noise-reduction panel on PerTypePanel with the noise-reduction table: a disabled
 * title, a level knob, a caption, a two-button type selector and a bypass switch. Clicks go to
 * mModel: the pair selects table types 0 and 1, the switch selects bypass, and the knob changes
 * value 0 of the current type. showType and showValues redraw the buttons and the knob from a
 * type's pictures and stored value. Texts switch between English and Chinese when a Language
 * setting arrives.
 */
#include "EffectS1M3.h"

#include "EffectPanelLook.h"
#include "app/GlobalFont.h"
#include "widgets/LanguageTexts.h"
#include "widgets/buttons/pictures/PictureSelector.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

EffectS1M3::EffectS1M3(QWidget* parent, const QString& name)
    : PerTypePanel(parent, name, PerType::noiseReduction()), mTitle(new QLineEdit(this)), mDial(new DialS1M5(this)),
      mCaption(new QLabel(this)), mTexts(std::make_unique<LanguageTexts>())
{
    mTitle->setObjectName(QStringLiteral("lineEditNoiseReduction"));
    mTitle->setAlignment(Qt::AlignCenter);
    // The title is for display only; setTitleText changes its text.
    mTitle->setEnabled(false);
    mDial->setObjectName(QStringLiteral("dialNoiseReduction"));
    // The level runs 1..70.
    mDial->setRange(1, 70);
    mCaption->setObjectName(QStringLiteral("labelNoiseClass"));
    mCaption->setAlignment(Qt::AlignCenter);

    auto* pair = new QWidget(this);
    pair->setObjectName(QStringLiteral("ncWidget"));
    mPair = std::make_unique<PictureSelector>(
        pair, PushButtonGroupTable::kNoiseReductionPair, QStringLiteral("gridLayout"),
        QStringList{QStringLiteral("pushButtonNC1"), QStringLiteral("pushButtonNC2")});
    auto* bypass = new QWidget(this);
    bypass->setObjectName(QStringLiteral("ncBypassWidget"));
    mBypass =
        std::make_unique<PictureSelector>(bypass, PushButtonGroupTable::kBypassSwitch, QStringLiteral("gridLayout_2"),
                                          QStringList{QStringLiteral("pushButtonBypassNoise")});
    // The switch is checkable so it holds its on/off state between clicks.
    mBypass->button(0)->setCheckable(true);

    mTexts->add(mTitle, "Noise Reduction", "降噪");
    mTexts->add(mCaption, "Level", "降噪量");
    // Each text is paired in English and Chinese, and English is shown until a Language setting
    // arrives.
    mTexts->apply(QStringLiteral("English"));
    resize(206, 474);

    for (int key = 0; key < 2; ++key) {
        // Pair button key selects the table's type at the same index.
        connect(mPair->button(key), &QPushButton::clicked, this,
                [this, key] { mModel.select(mModel.table().types[key]); });
    }
    connect(mBypass->button(0), &QPushButton::clicked, this, [this](bool checked) {
        mModel.selectBypass(checked);
        // The check mark follows the clicked state after the model has handled it.
        mBypass->button(0)->setChecked(checked);
    });
    connect(mDial, &DialS1M5::valueChanged, this, [this](float value) { mModel.change(0, value); });
}

EffectS1M3::~EffectS1M3() = default;

EffectS1M3& EffectS1M3::setName(const QString& name)
{
    rename(name);
    return *this;
}

EffectS1M3& EffectS1M3::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

EffectS1M3& EffectS1M3::setSendOnLoad(bool on)
{
    mModel.setSendOnLoad(on);
    return *this;
}

EffectS1M3& EffectS1M3::setTitleText(const QString& text)
{
    mTitle->setText(text);
    return *this;
}

EffectS1M3& EffectS1M3::setNoiseReductionLevel(int level)
{
    // Stores the level under value 0's key for the current type and shows it with signals blocked,
    // so mModel.change is not called.
    setValue(mModel.key(0, mModel.type()), level);
    const QSignalBlocker quiet(mDial);
    mDial->setValue(float(level));
    return *this;
}

EffectS1M3& EffectS1M3::setNoiseReductionType(const QString& type, bool loadLevel)
{
    mModel.apply(type, loadLevel);
    return *this;
}

void EffectS1M3::showType(const QString& type)
{
    const QList<int>& pictures = PerType::pictures(mModel.table(), type);
    // pictures[0] is the pair's picture and pictures[1] the switch's; the bypass type checks the
    // switch and disables the knob.
    const bool bypass = type == mModel.table().bypassType;
    mPair->showPicture(pictures[0]);
    mBypass->showPicture(pictures[1]);
    mBypass->button(0)->setChecked(bypass);
    mDial->setEnabled(!bypass);
}

void EffectS1M3::showValues(const QString& type)
{
    const QSignalBlocker quiet(mDial);
    // Signals are blocked so that showing the stored level does not call mModel.change.
    mDial->setValue(mModel.stored(0, type));
}

void EffectS1M3::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // Unknown language names are ignored.
    if (attribute == QLatin1String("Language") && EffectPanelLook::isLanguage(value)) {
        mTexts->apply(value);
    }
}

void EffectS1M3::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    const int W = width();
    const double H = height();
    // At the default size of 206×474: d = 90 and the knob sits at (57, 56). The selector is 108×90
    // at (49, 213), and the switch is 108×63 at y 417.
    const int d = int(0.19 * H);
    mDial->setGeometry(int((W - 0.19 * H) * 0.5), int(0.12 * H), d, d);
    // The knob keeps the font the title had before this resize's fitting.
    mDial->setFont(mFont);
    mCaption->setGeometry(int(0.25 * W), int(0.3 * H), int(0.5 * W), int(0.04 * H));
    const int b = int(1.2 * d);
    const int x = (W - b) / 2;
    mPair->widget()->setGeometry(x, int(0.45 * H), b, d);
    mBypass->widget()->setGeometry(x, int(0.88 * H), b, b * 35 / 60);
    layoutTitle(*mTitle);

    // The caption's font is fitted to its text and its box.
    QFont caption = mFont;
    caption.setPointSize(
        std::max(1, GlobalFont::fitPixelSize(std::as_const(caption), mCaption->text(), mCaption->geometry())));
    mCaption->setFont(caption);
    // The switch's button takes 14 of the picture's 35 rows.
    QFont buttons = mFont;
    const int buttonHeight = mBypass->widget()->height() * 14 / 35;
    // With the switch 63 px tall, its button is 25 px and the fonts fit 20 px; the pair buttons
    // share this size.
    buttons.setPointSize(
        std::max(1, GlobalFont::fitPointSizeToHeight(std::as_const(buttons), int(0.8 * buttonHeight))));
    for (QPushButton* button : {mPair->button(0), mPair->button(1), mBypass->button(0)}) {
        button->setFont(buttons);
    }
}
