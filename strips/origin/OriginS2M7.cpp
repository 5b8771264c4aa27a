/*
 * Builds a bordered Game box with five type buttons in one row, LOW to BYPASS. Choosing a type
 * checks its button, stores it under "Select" and commits it as "Type". LOW, MID, HIGH and BYPASS
 * are selected on their clicked signals. CUSTOM goes through eventFilter and a single-shot 200 ms
 * timer, so a single left click selects it only after the timer runs out. While CUSTOM is shown, a
 * second press, a double click or a right click asks for the custom panel instead. showType keeps
 * exactly one in-range button checked, tracked in mShownType.
 */
#include "OriginS2M7.h"

#include "GameImageButton.h"
#include "OriginS2M4.h"
#include "widgets/buttons/PushButtonS2M1.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString kSelect = QStringLiteral("Select");
const QString kTypeAttribute = QStringLiteral("Type");

// The buttons by type, with their pictures; their texts are the main
// output's boost names.
struct TypeButton
{
    const char* objectName;
    const char* image;
};
// The entries follow the Type enum order, so indexing by type gives each button its object name
// and picture.
constexpr std::array<TypeButton, OriginS2M7::TypeCount> kButtons{{
    {"btnLow", "GameBtnTypeLow"},
    {"btnMid", "GameBtnTypeMid"},
    {"btnHigh", "GameBtnTypeHigh"},
    {"btnCustom", "GameBtnTypeCustom"},
    {"btnBypass", "GameBtnTypeBypass"},
}};

} // namespace

OriginS2M7::OriginS2M7(QWidget* parent, const QString& name)
    : GameBorderUnit(parent, name, "OriginS2M7", GameBorder::Fit::Centred), mClickTimer(new QTimer(this))
{
    resize(366, 82);
    setMinimumSize(366, 82);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    for (int type = 0; type < TypeCount; ++type) {
        PushButtonS2M1* button = makeGameImageButton(this, QLatin1String(kButtons[size_t(type)].objectName),
                                                     QLatin1String(kButtons[size_t(type)].image));
        button->setMinimumSize(0, 0);
        // Lifts the maximum size to Qt's widget size limit; layOut later fixes each button's size.
        button->setMaximumSize(16777215, 16777215);
        QFont font = button->font();
        font.setPointSize(8);
        button->setFont(font);
        button->setText(OriginS2M4::audioBoostNames().at(type));
        button->setAccessibleName(button->text());
        horizontalLayout->addWidget(button, 0, Qt::AlignCenter);
        mButtons[size_t(type)] = button;
    }
    // CUSTOM has no clicked connection; it is handled only by the event filter below.
    connect(mButtons[Low], &QAbstractButton::clicked, this, &OriginS2M7::on_btnLow_clicked);
    connect(mButtons[Mid], &QAbstractButton::clicked, this, &OriginS2M7::on_btnMid_clicked);
    connect(mButtons[High], &QAbstractButton::clicked, this, &OriginS2M7::on_btnHigh_clicked);
    connect(mButtons[Bypass], &QAbstractButton::clicked, this, &OriginS2M7::on_btnBypass_clicked);
    // Starts with LOW shown and marked as sent, so a later commit sends nothing until the type
    // changes.
    setType(Low, false);
    mButtons[Custom]->installEventFilter(this);
    mClickTimer->setSingleShot(true);
    mClickTimer->setInterval(200);
    connect(mClickTimer, &QTimer::timeout, this, &OriginS2M7::in_mClickTimer_timeout);
}

void OriginS2M7::commitChanges()
{
    if (!canSend()) {
        return;
    }
    commitValue(mTypeLast, mType, kTypeAttribute);
}

void OriginS2M7::loadSettings()
{
    setCommitEnabled(false);
    writeDefaultsIfNew({{kSelect, int(Low)}});
    storeType(value(kSelect).toInt());
    showType(mType);
    setCommitEnabled(true);
    commitChanges();
}

OriginS2M7& OriginS2M7::setFont(const QFont& font)
{
    mFont = font;
    for (PushButtonS2M1* button : mButtons) {
        button->setFont(font);
    }
    return *this;
}

OriginS2M7& OriginS2M7::setType(int type, bool send)
{
    storeType(type);
    showType(type);
    if (send) {
        commitChanges();
    } else {
        mTypeLast.set(type);
    }
    return *this;
}

OriginS2M7& OriginS2M7::storeType(int type)
{
    mType = type;
    saveValue(kSelect, type);
    return *this;
}

OriginS2M7& OriginS2M7::showType(int type)
{
    // Types outside 0..4 leave the buttons untouched, so the last valid type stays checked even
    // though the other value is stored.
    if (!isShown(type)) {
        return *this;
    }
    // Unchecks the button checked before, so only one type appears selected. On the first call
    // mShownType is -1 and nothing is unchecked.
    if (isShown(mShownType)) {
        mButtons[size_t(mShownType)]->setChecked(false);
    }
    mButtons[size_t(type)]->setChecked(true);
    mShownType = type;
    return *this;
}

void OriginS2M7::select(int type)
{
    showType(type);
    storeType(type);
    commitChanges();
}

void OriginS2M7::on_btnLow_clicked()
{
    select(Low);
}

void OriginS2M7::on_btnMid_clicked()
{
    select(Mid);
}

void OriginS2M7::on_btnHigh_clicked()
{
    select(High);
}

void OriginS2M7::on_btnBypass_clicked()
{
    select(Bypass);
}

void OriginS2M7::in_mClickTimer_timeout()
{
    // Selects CUSTOM only when the press that started the timer was a left press on CUSTOM. A
    // double click or a second press stops the timer first.
    if (mClickPending == 1 && mClickButton == mButtons[Custom]) {
        select(Custom);
    }
}

void OriginS2M7::askForCustomPanel()
{
    send(QStringLiteral("CUSTOM"), QStringLiteral("Show"));
    // The press that asked may have left the button's own toggle behind.
    showType(Custom);
}

bool OriginS2M7::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mButtons[Custom]) {
        return GameBorderUnit::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // A right press cancels any pending single click. It is always consumed, so the button
        // never reacts to it, and it opens the panel only while CUSTOM is shown.
        if (button == Qt::RightButton) {
            mClickTimer->stop();
            if (mShownType == Custom) {
                askForCustomPanel();
            }
            return true;
        }
        if (button != Qt::LeftButton) {
            return false;
        }
        // A second left press within 200 ms on an already shown CUSTOM opens the panel instead of
        // selecting it again.
        if (mClickTimer->isActive() && mShownType == Custom) {
            mClickTimer->stop();
            askForCustomPanel();
            return true;
        }
        // The first left press arms the timer but is not consumed, so the button still gets its
        // press.
        mClickPending = 1;
        mClickButton = mButtons[Custom];
        mClickTimer->start();
        return false;
    }
    // A double click always cancels the delayed selection. It opens the panel only for the left
    // button while CUSTOM is shown.
    if (event->type() == QEvent::MouseButtonDblClick) {
        mClickTimer->stop();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && mShownType == Custom) {
            askForCustomPanel();
            return true;
        }
        return false;
    }
    return GameBorderUnit::eventFilter(watched, event);
}

void OriginS2M7::themeApplied(const QColor& color)
{
    for (PushButtonS2M1* button : mButtons) {
        button->setTintColor(color);
    }
}

void OriginS2M7::layOut(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // For a box of 366 by 82, the side margin is int(25.62) = 25 and the top margin is int(32.39)
    // = 32. Each of the five buttons is int(58.56) = 58 by int(17.22) = 17, with no spacing
    // between them.
    const int side = int((w - 0.86 * w) * 0.5);
    const int top = int((h - 0.21 * h) * 0.5);
    horizontalLayout->setContentsMargins(side, top, side, top);
    for (PushButtonS2M1* button : mButtons) {
        button->setFixedSize(int(0.16 * w), int(0.21 * h));
    }
}
