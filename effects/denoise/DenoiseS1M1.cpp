/*
 * Builds and runs the denoise dialog: a frameless, fixed-size window whose content holds a top row
 * (switch, title, close) and a centred column of NC label, knob and NC Level label. The switch and
 * the knob feed setSwitch and setNoiseReduction, which store into the workspace group and emit.
 * loadSettings seeds defaults the first time and replays the stored values with send on.
 * setScaleFactor sets the size, and relayout fits fonts and the corner radius when the window is
 * shown or rescaled while visible.
 */
#include "effects/denoise/DenoiseS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/StoredDialValue.h"
#include "widgets/windows/DesignSize.h"
#include "widgets/windows/EffectWindowTop.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kShadowSize = 5;
// The content's design size; the header's 151 x 147 adds the 5-pixel shadow on each side.
DesignSize gDesignSize(141, 137);

const QString kSwitch = QStringLiteral("Switch");
const QString kNoiseReduction = QStringLiteral("NoiseReduction");

QLabel* centredLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QSpacerItem* spacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString switchText(bool on)
{
    // The bool is printed as a number, so the switch is stored and sent as "0" or "1".
    return QString::number(on);
}

} // namespace

DenoiseS1M1::DenoiseS1M1(const QString& name, QWidget* parent)
    : FramelessWindow(parent), AppSettingsObserver(name), WorkspaceObserver(name), mWidget(new QWidget(contentParent()))
{
    // No title bar, before the content: dropping the frame's sheet re-polishes all it holds.
    setTitleBarMode(1);
    mWidget->setObjectName(QStringLiteral("mWidget"));
    mWidget->resize(174, 168);
    buildForm();
    setContentWidget(mWidget);
    setShadowSize(kShadowSize);
    setResizable(false);

    // Each pair is the English and the Chinese text; appSettingsChanged picks one by language.
    mLanguageTexts.add(mLabelNC, "NC", "降噪");
    // The form's own text: the whole words, not a cut one.
    mLanguageTexts.add(mLabelNCLevel, "NC Level", "降噪量");
    EffectWindowTop::styleClose(*mButtonClose);
    EffectWindowTop::styleSwitch(*mButtonSwitch);

    mDial->setObjectName(kNoiseReduction);
    // The knob's limits and default; the default also seeds a first workspace load.
    mDial->setRange(1, 70).setDefaultValue(25);
    // loadSettings walks this list to write each knob's default.
    mDials = {mDial};

    connect(mButtonClose, &QPushButton::clicked, this, &QWidget::close);
    // A click sends; checked is the button's new state, so that is what gets stored.
    connect(mButtonSwitch, &QPushButton::clicked, this, [this](bool checked) { setSwitch(checked, true); });
    for (DialS1M5* dial : std::as_const(mDials)) {
        connect(dial, &DialS1M5::valueChanged, this, [this, dial](float value) {
            if (dial == mDial) {
                // A knob turn stores and sends the value, then sets the knob to the same value.
                setNoiseReduction(true, value);
            }
        });
    }
}

DenoiseS1M1::~DenoiseS1M1() = default;

void DenoiseS1M1::buildForm()
{
    auto* form = new QVBoxLayout(mWidget);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    mWidgetTop = new QWidget(mWidget);
    mWidgetTop->setObjectName(QStringLiteral("widgetTop"));
    mTopLayout = new QHBoxLayout(mWidgetTop);
    mTopLayout->setSpacing(0);
    mButtonSwitch = new QPushButton(mWidgetTop);
    mButtonSwitch->setObjectName(QStringLiteral("buttonSwitch"));
    mButtonSwitch->setCheckable(true);
    mButtonSwitch->setFocusPolicy(Qt::NoFocus);
    mLabelTitle = centredLabel(QStringLiteral("labelTitle"), QString(), mWidgetTop);
    mButtonClose = new QPushButton(mWidgetTop);
    mButtonClose->setObjectName(QStringLiteral("buttonClose"));
    mButtonClose->setFocusPolicy(Qt::NoFocus);
    mTopLayout->addWidget(mButtonSwitch);
    mTopLayout->addItem(spacer());
    mTopLayout->addWidget(mLabelTitle);
    mTopLayout->addItem(spacer());
    mTopLayout->addWidget(mButtonClose);
    mTopLayout->setAlignment(Qt::AlignTop);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* widget1 = new QWidget(mWidget);
    widget1->setObjectName(QStringLiteral("widget1"));
    auto* column = new QVBoxLayout(widget1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    mLabelNC = centredLabel(QStringLiteral("labelNC"), QStringLiteral("NC"), widget1);
    mDial = new DialS1M5(widget1);
    mLabelNCLevel = centredLabel(QStringLiteral("labelNCLevel"), QStringLiteral("NC Level"), widget1);
    // Vertical stretches 11, 9, 63, 1, 11: the knob gets 63 of 95 shares of the column's height.
    column->addWidget(mLabelNC, 11);
    column->addItem(spacer());
    column->setStretch(1, 9);
    column->addWidget(mDial, 63);
    column->addItem(spacer());
    column->setStretch(3, 1);
    column->addWidget(mLabelNCLevel, 11);
    grid->addItem(spacer(), 0, 0);
    grid->addWidget(widget1, 0, 1);
    grid->addItem(spacer(), 0, 2);
    grid->addItem(spacer(), 1, 1);
    // Rows 115 and 22 and columns 38, 63, 38 keep the column centred and lifted above a bottom
    // gap.
    grid->setRowStretch(0, 115);
    grid->setRowStretch(1, 22);
    grid->setColumnStretch(0, 38);
    grid->setColumnStretch(1, 63);
    grid->setColumnStretch(2, 38);

    // The top row takes 21 and the grid 114 shares of the content's height.
    form->addWidget(mWidgetTop, 21);
    form->addLayout(grid, 114);
}

DenoiseS1M1* DenoiseS1M1::setName(const QString& name)
{
    setObjectName(name);
    AppSettingsObserver::setObserverName(name);
    WorkspaceObserver::setObserverName(name);
    return this;
}

DenoiseS1M1* DenoiseS1M1::setFont(const QFont& font)
{
    mFont = font;
    mLabelTitle->setFont(font);
    mDial->setFont(font);
    return this;
}

void DenoiseS1M1::setScaleFactor(double factor)
{
    // An unusable factor is logged and the size stays as it was.
    if (!DesignSize::usable(factor)) {
        qWarning() << "DenoiseS1M1::setScaleFactor // ignoring the unusable factor" << factor;
        return;
    }
    setFixedSize(gDesignSize.scaled(shadowSize(), factor));
    // A hidden dialog relays out in showEvent instead.
    if (isVisible()) {
        relayout();
    }
}

void DenoiseS1M1::setNoiseReduction(bool send, double value)
{
    WorkspaceObserver::setValue(kNoiseReduction, value);
    if (send) {
        // 'g' with 6 significant digits: 25 goes out as "25", 12.3456789 as "12.3457".
        emit attributeChanged(objectName(), kNoiseReduction, QString::number(value, 'g', 6));
    }
    mDial->setValue(float(value));
}

void DenoiseS1M1::setSwitch(bool on, bool send)
{
    if (send) {
        emit attributeChanged(objectName(), kSwitch, switchText(on));
    }
    WorkspaceObserver::setValue(kSwitch, switchText(on));
    showSwitch(on);
}

void DenoiseS1M1::showSwitch(bool on)
{
    // blockSignals returns the earlier state, which is put back, so a caller's own block is kept.
    const bool blocked = mButtonSwitch->blockSignals(true);
    mButtonSwitch->setChecked(on);
    mButtonSwitch->blockSignals(blocked);
}

void DenoiseS1M1::loadSettings()
{
    if (!settings()) {
        return;
    }
    // The object name doubles as a marker key; without it the group is seeded with the switch off
    // and each knob's default.
    if (!containsKey(objectName())) {
        WorkspaceObserver::setValue(objectName(), true);
        WorkspaceObserver::setValue(kSwitch, 0);
        for (DialS1M5* dial : std::as_const(mDials)) {
            WorkspaceObserver::setValue(dial->objectName(), dial->defaultValue());
        }
    }
    // The switch is sent as stored; storing it again would change nothing.
    const bool on = WorkspaceObserver::value(kSwitch).toBool();
    showSwitch(on);
    emit attributeChanged(objectName(), kSwitch, switchText(on));

    // An edited file may hold anything: the device gets a level of the
    // knob's range.
    const float value =
        storedDialValue(WorkspaceObserver::value(kNoiseReduction), *mDial, QStringLiteral("DenoiseS1M1::loadSettings"));
    setNoiseReduction(true, value);
}

void DenoiseS1M1::appSettingsChanged(QString, QString attribute, QString value)
{
    // Only the language attribute changes anything here.
    if (attribute == QLatin1String("Language")) {
        mLanguageTexts.apply(value);
    }
}

// Does not call the base window's paintEvent.
void DenoiseS1M1::paintEvent(QPaintEvent*)
{
    // The look is the content's style sheet.
}

void DenoiseS1M1::showEvent(QShowEvent* event)
{
    FramelessWindow::showEvent(event);
    relayout();
}

void DenoiseS1M1::relayout()
{
    // The outer layout is activated first so mWidget has its final size before it is measured.
    if (QLayout* outer = layout()) {
        outer->activate();
    }
    const QSize content = mWidget->size();
    EffectWindowTop::layout({mTopLayout, mButtonSwitch, mLabelTitle, mButtonClose}, content, 0.3, 0.035);

    QFont font = mFont;
    // Both label fonts follow the title label's height: a 20-pixel title gives NC a font fitted to
    // 14 pixels and NC Level one fitted to 12.
    const int title = mLabelTitle->height();
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(title * 0.7)));
    mLabelNC->setFont(font);
    // The second search starts from the first fitted size, which font still carries.
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(title * 0.6)));
    mLabelNCLevel->setFont(font);

    mLabelNC->setStyleSheet(QStringLiteral("color:rgba(222, 222, 222, 1)"));
    mLabelNCLevel->setStyleSheet(QStringLiteral("color:rgba(161, 161, 161, 1)"));
    // The corner radius is 5% of the content height: 168 gives 8.4px.
    mWidget->setStyleSheet(QStringLiteral("QWidget#mWidget{background:rgba(31, 31, 31, 1);border:1px solid rgba(70, "
                                          "70, 70, 1);border-radius:%1px}")
                               .arg(content.height() * 0.05));
}
