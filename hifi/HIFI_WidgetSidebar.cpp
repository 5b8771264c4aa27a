// The sidebar of the HiFi page: the logo and the device, mode and output
// cards with their controls.

#include "hifi/HIFI_Widget.h"

#include "hifi/sidebar/SidebarMeterWidget.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "resources/artwork/HiFiArtTable.h"
#include "widgets/WidgetPicture.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr int kVolumeMaximum = 198;
constexpr int kVolumeReset = 138;
const QColor kSpeakerOn(84, 136, 197);

QString volumeText(double value)
{
    return QStringLiteral("%1dB").arg((value - kVolumeMaximum) * 0.5, 0, 'f', 1);
}

QWidget* buttonRow(QWidget* parent, const char* name, int left, int right, int spacing)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(left, 0, right, 0);
    layout->setSpacing(spacing);
    return row;
}

QLabel* cardTitle(QWidget* parent, const QString& name)
{
    auto* title = new QLabel(parent);
    title->setObjectName(name);
    title->setProperty("sidebarTitle", true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setContentsMargins(12, 6, 0, 0);
    return title;
}

// What every sidebar button shares: its name, the style sheet's properties,
// checkable, a pointing hand, no focus and a fixed size.
void setUpSidebarButton(QAbstractButton* button, const QString& name, const QString& role, const QSize& size)
{
    button->setObjectName(name);
    button->setProperty("sidebarButton", true);
    button->setProperty("buttonRole", role);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(size);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QVBoxLayout* cardLayout(QFrame* card)
{
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(5, 5, 18, 14);
    layout->setSpacing(8);
    return layout;
}

} // namespace

QFrame* HIFI_Widget::buildSidebar(QWidget* parent)
{
    auto* sidebar = new QFrame(parent);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(22, 30, 18, 0);
    layout->setSpacing(17);
    layout->addWidget(buildSidebarLogo(sidebar), 4);
    layout->addWidget(createDeviceVolumeWidget(sidebar), 0);
    layout->addWidget(buildModeCard(sidebar), 0);
    layout->addWidget(buildOutputCard(sidebar), 0);
    layout->addStretch(0);
    return sidebar;
}

QWidget* HIFI_Widget::buildSidebarLogo(QWidget* parent)
{
    auto* logo = new QWidget(parent);
    logo->setObjectName(QStringLiteral("sidebar.logo"));
    logo->setFixedSize(HiFiArtTable::kLogoWidth, HiFiArtTable::kLogoHeight);
    WidgetPicture::show(*logo, QLatin1String(HiFiArtTable::kLogo));
    return logo;
}

QFrame* HIFI_Widget::buildSidebarCard(QWidget* parent, const QString& name, const QString& title,
                                      QHBoxLayout** headerLayout)
{
    auto* card = new QFrame(parent);
    card->setObjectName(name);
    card->setProperty("sidebarCard", true);
    QVBoxLayout* layout = cardLayout(card);
    auto* header = new QWidget(card);
    header->setObjectName(name + QStringLiteral(".header"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* label = cardTitle(header, name + QStringLiteral(".title"));
    label->setText(title);
    row->addWidget(label);
    row->addStretch(1);
    layout->addWidget(header);
    if (headerLayout != nullptr) {
        *headerLayout = row;
    }
    return card;
}

QPushButton* HIFI_Widget::makeSidebarButton(QWidget* parent, const QString& name, const QString& text,
                                            const QString& role)
{
    auto* button = new QPushButton(text, parent);
    setUpSidebarButton(button, name, role, QSize(42, 30));
    return button;
}

QAbstractButton* HIFI_Widget::makeSidebarSplitButton(QWidget* parent, const QString& name, const QString& text,
                                                     const QString& colorRole)
{
    auto* button = new SidebarSplitDropdownButton(text, parent);
    setUpSidebarButton(button, name, QStringLiteral("matrix"), QSize(47, 36));
    button->setProperty("colorRole", colorRole);
    return button;
}

QWidget* HIFI_Widget::createDeviceVolumeWidget(QWidget* parent)
{
    QFrame* card = buildSidebarCard(parent, QStringLiteral("sidebar.card.device"), QString(), nullptr);
    card->setFixedHeight(280);
    auto* layout = static_cast<QVBoxLayout*>(card->layout());

    mDialVolume = new SidebarVolumeDial(card);
    mDialVolume->setRange(0, kVolumeMaximum);
    mDialVolume->setDefaultValue(kVolumeReset);
    mDialVolume->setStepZones({{0, kVolumeMaximum, 1}});
    mDialVolume->setTextZones({{0, 178, &volumeText}, {178, kVolumeMaximum, &volumeText}});
    mDialVolume->setMinusInfinityAtMinimum(false);
    layout->addWidget(mDialVolume, 0, Qt::AlignHCenter);

    mLabelSampleRate = new QLabel(QStringLiteral("PCM 44.1K"), card);
    mLabelSampleRate->setObjectName(QStringLiteral("sidebar.device.pcm"));
    mLabelSampleRate->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(mLabelSampleRate);
    layout->addSpacing(4);

    mMeterLevel = new SidebarMeterWidget(card);
    layout->addWidget(mMeterLevel);

    QWidget* buttons = buttonRow(card, "sidebar.device.buttons", 18, 18, 10);
    mPushButtonUsb = makeSidebarButton(buttons, QStringLiteral("sidebar.device.usb"), QStringLiteral("USB"),
                                       QStringLiteral("matrix"));
    mPushButtonOtg = makeSidebarButton(buttons, QStringLiteral("sidebar.device.otg"), QStringLiteral("OTG"),
                                       QStringLiteral("matrix"));
    for (QPushButton* button : {mPushButtonUsb, mPushButtonOtg}) {
        button->setProperty("colorRole", QStringLiteral("yellow"));
        button->setFixedSize(62, 36);
        button->setAutoExclusive(true);
        buttons->layout()->addWidget(button);
    }
    mPushButtonUsb->setChecked(true);
    layout->addWidget(buttons);
    return card;
}

QWidget* HIFI_Widget::buildModeCard(QWidget* parent)
{
    QFrame* card = buildSidebarCard(parent, QStringLiteral("sidebar.card.mode"), QString(), nullptr);
    card->setFixedHeight(105);
    auto* layout = static_cast<QVBoxLayout*>(card->layout());
    layout->addStretch(1);
    QWidget* row = buttonRow(card, "sidebar.mode.buttons", 4, 4, 8);
    mPushButtonGain =
        makeSidebarButton(row, QStringLiteral("sidebar.mode.gain"), QStringLiteral("GAIN"), QStringLiteral("matrix"));
    mPushButtonGain->setProperty("colorRole", QStringLiteral("green"));
    mPushButtonGain->setFixedSize(47, 36);
    mSplitButtonPeq = static_cast<SidebarSplitDropdownButton*>(
        makeSidebarSplitButton(row, QStringLiteral("sidebar.mode.eq"), QString(), QStringLiteral("peq")));
    mSplitButtonFilter = static_cast<SidebarSplitDropdownButton*>(
        makeSidebarSplitButton(row, QStringLiteral("sidebar.mode.filter"), QString(), QStringLiteral("filter")));
    mSplitButtonPeq->setChecked(true);
    mSplitButtonFilter->setChecked(true);
    for (QWidget* button : {static_cast<QWidget*>(mPushButtonGain), static_cast<QWidget*>(mSplitButtonPeq),
                            static_cast<QWidget*>(mSplitButtonFilter)}) {
        row->layout()->addWidget(button);
    }
    layout->addWidget(row);
    layout->addStretch(1);
    return card;
}

QFrame* HIFI_Widget::buildOutputCard(QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("sidebar.card.output"));
    card->setProperty("sidebarCard", true);
    card->setFixedHeight(105);
    QVBoxLayout* layout = cardLayout(card);

    // The header shows its two pages at once: the title on the left and, in
    // the grid of the output buttons, the mute button above the speaker.
    auto* header = new QWidget(card);
    header->setObjectName(QStringLiteral("sidebar.card.output.header"));
    header->setFixedHeight(36);
    auto* stack = new QStackedLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setStackingMode(QStackedLayout::StackAll);

    auto* titlePage = new QWidget(header);
    auto* titleRow = new QHBoxLayout(titlePage);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    titleRow->addWidget(cardTitle(titlePage, QStringLiteral("sidebar.card.output.title")));
    titleRow->addStretch(1);

    QWidget* muteRow = buttonRow(header, "sidebar.output.muteRow", 4, 4, 8);
    QWidget* muteCell = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* cell = new QWidget(muteRow);
        cell->setFixedSize(47, 36);
        muteRow->layout()->addWidget(cell);
        muteCell = cell;
    }
    auto* muteLayout = new QHBoxLayout(muteCell);
    muteLayout->setContentsMargins(0, 10, 0, 0);
    muteLayout->setSpacing(0);
    mPushButtonMute = makeSidebarButton(muteCell, QStringLiteral("sidebar.output.mute"), QStringLiteral("M"),
                                        QStringLiteral("matrix"));
    mPushButtonMute->setProperty("colorRole", QStringLiteral("red"));
    mPushButtonMute->setFixedSize(26, 26);
    muteLayout->addWidget(mPushButtonMute, 0, Qt::AlignRight | Qt::AlignTop);

    stack->addWidget(titlePage);
    stack->addWidget(muteRow);
    stack->setCurrentWidget(muteRow);
    layout->addWidget(header);
    layout->addSpacing(4);

    QWidget* buttons = buttonRow(card, "sidebar.output.buttons", 4, 4, 8);
    mPushButtonJack35 = makeSidebarButton(buttons, QStringLiteral("sidebar.output.jack35"), QStringLiteral("3.5"),
                                          QStringLiteral("matrix"));
    mPushButtonJack35->setProperty("colorRole", QStringLiteral("cyan"));
    mPushButtonJack635 = makeSidebarButton(buttons, QStringLiteral("sidebar.output.jack635"), QStringLiteral("6.35"),
                                           QStringLiteral("matrix"));
    mPushButtonJack635->setProperty("colorRole", QStringLiteral("yellow"));
    mPushButtonSpeaker =
        makeSidebarButton(buttons, QStringLiteral("sidebar.output.speaker"), QString(), QStringLiteral("matrix"));
    mPushButtonSpeaker->setProperty("colorRole", QStringLiteral("blue"));
    mPushButtonSpeaker->setIcon(makeSpeakerIcon(kSpeakerOn));
    mPushButtonSpeaker->setIconSize(QSize(24, 24));
    for (QPushButton* button : {mPushButtonJack35, mPushButtonJack635, mPushButtonSpeaker}) {
        button->setFixedSize(47, 36);
        buttons->layout()->addWidget(button);
    }
    layout->addWidget(buttons);
    layout->addStretch(1);
    return card;
}

QIcon HIFI_Widget::makeSpeakerIcon(const QColor& color)
{
    // One icon per colour for the process: the pictures a button's icon
    // leaves in the picture cache are keyed by the icon's picture, so every
    // console shares them instead of adding its own.
    static QHash<QRgb, QIcon> icons;
    auto it = icons.constFind(color.rgba());
    if (it != icons.constEnd()) {
        return *it;
    }
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(7, 4, 18, 24), 2.4, 2.4, Qt::AbsoluteSize);
    painter.drawEllipse(QRectF(12.5, 8, 7, 7));
    painter.drawEllipse(QRectF(12.5, 17, 7, 7));
    painter.end();
    return *icons.insert(color.rgba(), QIcon(pixmap));
}

void HIFI_Widget::setDeviceVolumeStep(int step)
{
    mDialVolume->setStepZones({{0, kVolumeMaximum, step == 1 ? 2.0 : 1.0}});
}
