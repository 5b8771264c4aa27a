/*
 * Builds and styles one mode card from a static table indexed by mode, which holds each mode's
 * colours, icon files and texts in both languages. Form lays out the four labels once, in the
 * constructor. updateStyle then rewrites every style sheet from the table entry, the selected flag
 * and mScale; it runs on each toggle of the button, on setMode and on setScale. setLanguage also
 * reads the mode, so setMode has to come first for the texts to match the card.
 */
#include "panels/ZQ40_PrivateWidget8_1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace {

// One row of kModes: selected (accent) and unselected (dim) colours, their 0.1-alpha tints for the
// card background, icon file names under :/Icon, and the title and description in English and
// Chinese.
struct ModeLook
{
    const char* accent;
    const char* dim;
    const char* accentTint;
    const char* dimTint;
    const char* checkMark;
    const char* selectedPicture;
    const char* picture;
    const char* englishTitle;
    const char* englishText;
    const char* chineseTitle;
    const char* chineseText;
};

// By mode: 0 Hifi, 1 Game, 2 Pro Audio.
const std::array<ModeLook, 3> kModes{{
    {"rgba(34, 149, 255, 1)", "rgba(31, 66, 97, 1)", "rgba(34, 149, 255, 0.1)", "rgba(31, 66, 97, 0.1)",
     "HifiCheckStatus.png", "HifiCheck.png", "HifiNormal.png", "Hifi Mode",
     "Focus on pure sound quality and\n enjoy the beauty of audio.", "HIFI模式", "专注纯净音质，享受听觉之美"},
    {"rgba(255, 243, 176, 1)", "rgba(97, 94, 74, 1)", "rgba(255, 243, 176, 0.1)", "rgba(97, 94, 74, 0.1)",
     "GameCheckStatus.png", "GameCheck.png", "GameNormal.png", "Game Mode",
     " Pinpoint footsteps and dominate\n every match.", "电竞模式", "听声辨位，制胜每一局"},
    {"rgba(1, 150, 65, 1)", "rgba(21, 66, 40, 1)", "rgba(1, 150, 65, 0.1)", "rgba(21, 66, 40, 0.1)",
     "ProfCheckStatus.png", "ProfCheck.png", "ProfNormal.png", "Pro Audio Mode",
     "All\u2011round support for creation,\n recording, and live streaming.", "专业模式", "创作 | 录音 | 直播全能支持"},
}};

// nullptr for a mode outside 0..2, which makes updateStyle return without restyling and makes
// setLanguage empty the texts.
const ModeLook* lookOf(int mode)
{
    return mode >= 0 && mode < int(kModes.size()) ? &kModes[mode] : nullptr;
}

} // namespace

struct ZQ40_PrivateWidget8_1::Form
{
    explicit Form(QPushButton* card);

    QLabel* label;
    QLabel* label_2;
    QLabel* label_3;
    QLabel* label_4;
};

ZQ40_PrivateWidget8_1::Form::Form(QPushButton* card)
{
    if (card->objectName().isEmpty()) {
        card->setObjectName("zq40_privatewidget8_1");
    }
    card->resize(482, 285);
    card->setMinimumSize(370, 270);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* checkRow = new QHBoxLayout;
    checkRow->setObjectName("horizontalLayout_2");
    checkRow->setSpacing(0);
    // Keeps the layout's default left and bottom margins and sets only the top to 8 and the right
    // to 3.
    const QMargins standard = checkRow->contentsMargins();
    checkRow->setContentsMargins(standard.left(), 8, 3, standard.bottom());
    checkRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label = new QLabel(card);
    label->setObjectName("label");
    label->setAlignment(Qt::AlignCenter);
    checkRow->addWidget(label);
    checkRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Items 0 and 2 are the spacers and item 1 is the check mark, so the shares 140:14:6 push the
    // mark near the row's right edge.
    checkRow->setStretch(0, 140);
    checkRow->setStretch(1, 14);
    checkRow->setStretch(2, 6);
    column->addLayout(checkRow, 20);

    label_2 = new QLabel(card);
    label_2->setObjectName("label_2");
    label_2->setAlignment(Qt::AlignCenter);
    // The Ignored policy lets the picture take only its stretch share, instead of its size hint
    // pushing on the card's size.
    label_2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(label_2, 84);
    column->addItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The column's items run: 0 check row, 1 picture, 2 spacer, 3 title, 4 spacer, 5 description,
    // 6 spacer. Their heights therefore share 20:84:18:17:5:13:23 of 180.
    column->setStretch(2, 18);
    label_3 = new QLabel(card);
    label_3->setObjectName("label_3");
    label_3->setAlignment(Qt::AlignCenter);
    column->addWidget(label_3, 17);
    column->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->setStretch(4, 5);
    label_4 = new QLabel(card);
    label_4->setObjectName("label_4");
    label_4->setAlignment(Qt::AlignCenter);
    column->addWidget(label_4, 13);
    column->addItem(new QSpacerItem(20, 33, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->setStretch(6, 23);
}

ZQ40_PrivateWidget8_1::ZQ40_PrivateWidget8_1(QWidget* parent) : QPushButton(parent)
{
    // Form is built before the toggled connection, since updateStyle and every accessor go through
    // ui.
    ui = std::make_unique<Form>(this);
    setObjectName("ZQ40_PrivateWidget8_1");
    connect(this, &QAbstractButton::toggled, this, &ZQ40_PrivateWidget8_1::updateStyle);
    // The same 14 px side that setScale(1.0) gives, matching the default mScale.
    ui->label->setFixedSize(14, 14);
}

ZQ40_PrivateWidget8_1::~ZQ40_PrivateWidget8_1() = default;

QLabel* ZQ40_PrivateWidget8_1::checkMark() const
{
    return ui->label;
}

QLabel* ZQ40_PrivateWidget8_1::picture() const
{
    return ui->label_2;
}

QLabel* ZQ40_PrivateWidget8_1::title() const
{
    return ui->label_3;
}

QLabel* ZQ40_PrivateWidget8_1::description() const
{
    return ui->label_4;
}

void ZQ40_PrivateWidget8_1::setMode(int mode)
{
    // Restyles as not selected even when the card is checked; the card's look catches up on its
    // next toggle or on setScale.
    mMode = mode;
    updateStyle(false);
}

void ZQ40_PrivateWidget8_1::setScale(double scale)
{
    mScale = scale;
    // Rounds the scaled side, so a scale of 1.5 gives 21 px; passing isChecked() keeps the current
    // look.
    const int side = qRound(14 * scale);
    ui->label->setFixedSize(side, side);
    updateStyle(isChecked());
}

void ZQ40_PrivateWidget8_1::setLanguage(const QString& language)
{
    const ModeLook* look = lookOf(mMode);
    const bool english = language == QLatin1String("English");
    // An unknown mode, or a language other than these two, clears title and description instead of
    // leaving the old texts.
    if (!look || (!english && language != QLatin1String("Chinese"))) {
        ui->label_3->clear();
        ui->label_4->clear();
        return;
    }
    ui->label_3->setText(QString::fromUtf8(english ? look->englishTitle : look->chineseTitle));
    ui->label_4->setText(QString::fromUtf8(english ? look->englishText : look->chineseText));
}

void ZQ40_PrivateWidget8_1::updateStyle(bool selected)
{
    const ModeLook* look = lookOf(mMode);
    if (!look) {
        return;
    }
    // While not selected the url gets an empty file name, so only a selected card names a
    // check-mark image.
    ui->label->setStyleSheet(
        QString("image:url(:/Icon/%1)").arg(selected ? QString::fromLatin1(look->checkMark) : QString()));
    ui->label_2->setStyleSheet(
        QString("image:url(:/Icon/%1)").arg(QLatin1String(selected ? look->selectedPicture : look->picture)));
    // Font sizes round with mScale: at 1.5 the title gets 18 px and the description qRound(13.5) =
    // 14 px.
    ui->label_3->setStyleSheet(QString("color:%1;font-size:%2px")
                                   .arg(QLatin1String(selected ? look->accent : look->dim))
                                   .arg(qRound(12 * mScale)));
    ui->label_4->setStyleSheet(QString("color:%1;font-size:%2px")
                                   .arg(QLatin1String(selected ? "rgba(210, 210, 210, 1)" : "rgba(84, 87, 89, 1)"))
                                   .arg(qRound(9 * mScale)));
    // The QWidget rule gives the card its tinted background and 1 px border. The QLabel rule then
    // removes both from the labels, which the QWidget rule also reaches.
    setStyleSheet(QString("QWidget{background:%1;border:1px solid %2}QLabel{background:transparent;border:none}")
                      .arg(QLatin1String(selected ? look->accentTint : look->dimTint),
                           QLatin1String(selected ? look->accent : look->dim)));
}
