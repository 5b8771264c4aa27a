/*
 * Adds the HP, PHONE and LIVE routing row to a Game unit frame. The constructor builds the three
 * tinted buttons centred between two stretches and wires their clicks. Each switch has a setter
 * that follows the frame's send convention, a store that only saves, and a show that only checks
 * its button. A subclass calls loadRouting, commitRouting and layOutRouting from its own load,
 * commit and layout steps; each goes through the frame's switch helpers with one key and one copy
 * per switch.
 */
#include "GameRoutedUnit.h"

#include "widgets/buttons/PushButtonS2M1.h"

#include <QBoxLayout>

#include <algorithm>

const QString GameRoutedUnit::kHP = QStringLiteral("HP");
const QString GameRoutedUnit::kPhone = QStringLiteral("PHONE");
const QString GameRoutedUnit::kLive = QStringLiteral("LIVE");

GameRoutedUnit::GameRoutedUnit(QWidget* parent, const QString& name, const Form& form)
    : GameUnitFrame(parent, name, form)
{
    auto* layout = new QHBoxLayout;
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    // The row must exist before the buttons, which take it as their parent.
    widget_btnGroup1 = makeRow(QStringLiteral("widget_btnGroup1"), layout);
    btnInputHP = makeButton(widget_btnGroup1, QStringLiteral("btnInputHP"), QStringLiteral("GameBtnHP"));
    btnInputPhone = makeButton(widget_btnGroup1, QStringLiteral("btnInputPhone"), QStringLiteral("GameBtnPhone"));
    btnInputLive = makeButton(widget_btnGroup1, QStringLiteral("btnInputLive"), QStringLiteral("GameBtnLive"));
    // Stretches on both ends keep the three buttons centred whatever the row's width.
    layout->addStretch();
    for (PushButtonS2M1* button : {btnInputHP, btnInputPhone, btnInputLive}) {
        layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    layout->addStretch();
    connect(btnInputHP, &QAbstractButton::clicked, this, &GameRoutedUnit::on_btnInputHP_clicked);
    connect(btnInputPhone, &QAbstractButton::clicked, this, &GameRoutedUnit::on_btnInputPhone_clicked);
    connect(btnInputLive, &QAbstractButton::clicked, this, &GameRoutedUnit::on_btnInputLive_clicked);
}

GameRoutedUnit& GameRoutedUnit::setHP(bool on, bool send)
{
    adoptSwitch(mHP, mHPLast, kHP, on, send, btnInputHP);
    return *this;
}

// The button and the last-sent copy stay as they are, so a later commitRouting sends the value if
// it differs from the copy.
GameRoutedUnit& GameRoutedUnit::storeHP(bool on)
{
    mHP = on;
    saveValue(kHP, on);
    return *this;
}

// Only the button changes; mHP and the workspace keep their value.
GameRoutedUnit& GameRoutedUnit::showHP(bool on)
{
    btnInputHP->setChecked(on);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::setPhone(bool on, bool send)
{
    adoptSwitch(mPhone, mPhoneLast, kPhone, on, send, btnInputPhone);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::storePhone(bool on)
{
    mPhone = on;
    saveValue(kPhone, on);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::showPhone(bool on)
{
    btnInputPhone->setChecked(on);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::setLive(bool on, bool send)
{
    adoptSwitch(mLive, mLiveLast, kLive, on, send, btnInputLive);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::storeLive(bool on)
{
    mLive = on;
    saveValue(kLive, on);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::showLive(bool on)
{
    btnInputLive->setChecked(on);
    return *this;
}

GameRoutedUnit& GameRoutedUnit::setPhoneButtonVisible(bool visible)
{
    btnInputPhone->setVisible(visible);
    return *this;
}

QRect GameRoutedUnit::routingButtonsGlobalRect() const
{
    return globalSpan(btnInputHP, btnInputLive);
}

void GameRoutedUnit::on_btnInputHP_clicked()
{
    toggleSwitch(mHP, mHPLast, kHP, btnInputHP);
}

void GameRoutedUnit::on_btnInputPhone_clicked()
{
    toggleSwitch(mPhone, mPhoneLast, kPhone, btnInputPhone);
}

void GameRoutedUnit::on_btnInputLive_clicked()
{
    toggleSwitch(mLive, mLiveLast, kLive, btnInputLive);
}

void GameRoutedUnit::commitRouting()
{
    commitSwitch(mHPLast, mHP, kHP);
    commitSwitch(mPhoneLast, mPhone, kPhone);
    commitSwitch(mLiveLast, mLive, kLive);
}

void GameRoutedUnit::loadRouting()
{
    loadSwitch(mHP, mHPLast, kHP, btnInputHP);
    loadSwitch(mPhone, mPhoneLast, kPhone, btnInputPhone);
    loadSwitch(mLive, mLiveLast, kLive, btnInputLive);
}

void GameRoutedUnit::layOutRouting(Rows& rows, double topUnits, double rowUnits)
{
    const QRect row = rows.band(topUnits, rowUnits);
    widget_btnGroup1->setGeometry(row);
    // Each button fits a third of the row; a 300 × 40 row gives a 100 × 40 box.
    const QSize box(row.width() / 3, row.height());
    for (PushButtonS2M1* button : {btnInputHP, btnInputPhone, btnInputLive}) {
        button->setFixedSize(aspectFit(button->normalImageSize(), box));
    }
    const int hpWidth = aspectFit(btnInputHP->normalImageSize(), box).width();
    // The spacing asks for at most a sixth of the row and half the HP button's width: a 300-wide
    // row with a 40-wide HP button asks for min(50, 20) = 20. setRowSpacing lowers this further if
    // the visible buttons leave less room.
    setRowSpacing(widget_btnGroup1, std::min(row.width() / 6, hpWidth / 2), row.width());
}
