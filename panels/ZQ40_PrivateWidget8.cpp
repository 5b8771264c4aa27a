/*
 * Runs the one-time mode chooser, a fixed-size frameless dialog. It shows three checkable,
 * auto-exclusive mode cards, a title, a subtitle and a Continue button. Continue ends the dialog
 * through done() with the mode of the checked card, and reject ends it with kDismissed.
 * modeOfResult turns that dismissal into mode 2, the mode of the middle card, which starts out
 * checked. Texts follow the Language setting read at construction, and the cards get the same
 * language.
 */
#include "panels/ZQ40_PrivateWidget8.h"

#include "app/AppSettingsSubject.h"
#include "panels/ZQ40_PrivateWidget8_1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace {

struct DialogText
{
    const char* english;
    const char* chinese;
};

const DialogText kTitle{"Choose Default Mode", "选择您的默认模式"};
const DialogText kSubtitle{
    "Modes optimized for different scenarios.\nMode can be changed in Settings → Device Settings at any time.",
    "不同模式已针对使用场景进行优化，模式选择可以在设置页-设备设置中随时更改"};
const DialogText kContinue{"Continue", "确认并继续"};

// Cards left to right: object name and mode.
constexpr std::array<std::pair<const char*, int>, 3> kCards{
    {{"pushButton", 0}, {"pushButton_2", 2}, {"pushButton_3", 1}}};

QSpacerItem* vertical(int height)
{
    return new QSpacerItem(13, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* horizontal()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

struct ZQ40_PrivateWidget8::Form
{
    explicit Form(QWidget* body);

    QLabel* label;
    QLabel* label_2;
    QWidget* widget;
    std::array<ZQ40_PrivateWidget8_1*, 3> cards;
    QPushButton* pushButton_4;
};

ZQ40_PrivateWidget8::Form::Form(QWidget* body)
{
    if (body->objectName().isEmpty()) {
        body->setObjectName("ZQ40_PrivateWidget8");
    }
    body->resize(646, 386);
    body->setMinimumSize(370, 270);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addItem(vertical(46));
    label = new QLabel("TextLabel", body);
    label->setObjectName("label");
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    column->addItem(vertical(12));
    label_2 = new QLabel("TextLabel", body);
    label_2->setObjectName("label_2");
    label_2->setAlignment(Qt::AlignCenter);
    column->addWidget(label_2);
    column->addItem(vertical(44));

    widget = new QWidget(body);
    widget->setObjectName("widget");
    auto* row = new QHBoxLayout(widget);
    row->setObjectName("horizontalLayout");
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addItem(horizontal());
    // Each card is followed by a spacer, so the row's items run spacer, card, spacer, card,
    // spacer, card, spacer, which is the index order the stretches below assume.
    for (int i = 0; i < 3; ++i) {
        cards[i] = new ZQ40_PrivateWidget8_1(widget);
        cards[i]->setObjectName(kCards[i].first);
        cards[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        cards[i]->setMinimumSize(0, 0);
        cards[i]->setMaximumSize(16777215, 16777215);
        cards[i]->setCheckable(true);
        cards[i]->setAutoExclusive(true);
        row->addWidget(cards[i]);
        row->addItem(horizontal());
    }
    // The outer spacers get 75 each, the cards 160 each and the two gaps 8 each.
    for (auto [index, stretch] : {std::pair{0, 75}, {1, 160}, {2, 8}, {3, 160}, {4, 8}, {5, 160}, {6, 75}}) {
        row->setStretch(index, stretch);
    }
    column->addWidget(widget);
    column->addItem(vertical(36));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName("horizontalLayout_2");
    buttonRow->setSpacing(0);
    buttonRow->addItem(horizontal());
    pushButton_4 = new QPushButton("PushButton", body);
    pushButton_4->setObjectName("pushButton_4");
    pushButton_4->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    buttonRow->addWidget(pushButton_4);
    buttonRow->addItem(horizontal());
    column->addLayout(buttonRow);
    column->addItem(vertical(36));
    // Indices follow the order items were added: 0 spacer, 1 title, 2 spacer, 3 subtitle, 4
    // spacer, 5 card row, 6 spacer, 7 button row, 8 spacer. The card row takes 180 of the 354
    // total.
    for (auto [index, stretch] :
         {std::pair{0, 1}, {1, 26}, {2, 10}, {3, 17}, {4, 32}, {5, 180}, {6, 26}, {7, 36}, {8, 26}}) {
        column->setStretch(index, stretch);
    }
}

ZQ40_PrivateWidget8::ZQ40_PrivateWidget8(QWidget* parent) : FramelessWindow(parent), mBody(new QWidget)
{
    ui = std::make_unique<Form>(mBody);
    setResizable(false);
    setTitleBarMode(0);
    setContentWidget(mBody);
    setStretch(32, 350);
    setShadowSize(30);
    setFixedSize(1029, 639);
    setBorderColor("#019641");
    setCloseResult(kDismissed);

    ui->label->setStyleSheet(QString("color:rgba(1, 150, 65, 1);font-size:%1px").arg(27));
    ui->label_2->setStyleSheet(QString("color:rgba(147, 147, 147, 1);font-size:%1px").arg(18));
    ui->pushButton_4->setStyleSheet(QString("background:rgba(1, 150, 65, 1);color:white;font-size:%1px;"
                                            "padding:%2px %3px %2px %3px;border-radius:%4px")
                                        .arg(21)
                                        .arg(12)
                                        .arg(20)
                                        .arg(6));
    for (int i = 0; i < 3; ++i) {
        ui->cards[i]->setMode(kCards[i].second);
        ui->cards[i]->setScale(1.5);
    }
    // Set before the first show, so the texts start in the saved language.
    setLanguage(AppSettingsSubject::readSetting("Language").toString());
    connect(ui->pushButton_4, &QPushButton::clicked, this, &ZQ40_PrivateWidget8::choose);
    // Checked after the cards are set up, so Continue pressed at once yields mode 2.
    ui->cards[1]->setChecked(true);
}

ZQ40_PrivateWidget8::~ZQ40_PrivateWidget8() = default;

ZQ40_PrivateWidget8_1* ZQ40_PrivateWidget8::card(int index) const
{
    // at() throws for an index outside 0..2 rather than reading past the array.
    return ui->cards.at(index);
}

QPushButton* ZQ40_PrivateWidget8::continueButton() const
{
    return ui->pushButton_4;
}

QLabel* ZQ40_PrivateWidget8::titleLabel() const
{
    return ui->label;
}

QLabel* ZQ40_PrivateWidget8::subtitleLabel() const
{
    return ui->label_2;
}

int ZQ40_PrivateWidget8::modeOfResult(int result)
{
    // Any other result is taken to be a card's mode as passed to done().
    return result == kDismissed ? 2 : result;
}

void ZQ40_PrivateWidget8::setLanguage(const QString& language)
{
    const bool english = language == QLatin1String("English");
    // An unknown language leaves the dialog's own texts as they are, but it is still passed to
    // every card.
    if (english || language == QLatin1String("Chinese")) {
        const auto text = [english](const DialogText& t) { return QString::fromUtf8(english ? t.english : t.chinese); };
        ui->label->setText(text(kTitle));
        ui->label_2->setText(text(kSubtitle));
        ui->pushButton_4->setText(text(kContinue));
    }
    for (ZQ40_PrivateWidget8_1* card : ui->cards) {
        card->setLanguage(language);
    }
}

// If no card is checked, the loop finds nothing and the dialog stays open.
void ZQ40_PrivateWidget8::choose()
{
    for (ZQ40_PrivateWidget8_1* card : ui->cards) {
        if (card->isChecked()) {
            done(card->mode());
            return;
        }
    }
}

void ZQ40_PrivateWidget8::reject()
{
    done(kDismissed);
}
