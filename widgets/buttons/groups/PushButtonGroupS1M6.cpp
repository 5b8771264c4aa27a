/*
 * Builds the microphone selector by hand as three rows, each a pill label, a spacer and a
 * checkable caption button, nested in a frame inside zero-margin grids. Every selection goes
 * through setState, which restyles all three rows at once, so exactly one row looks chosen. The
 * third button is watched: at each of its resizes eventFilter fits one font to its caption, gives
 * that font to all buttons and sizes the pills from its height. setFont only stores the font used
 * by that fitting.
 */
#include "PushButtonGroupS1M6.h"

#include "app/GlobalFont.h"
#include "widgets/Restyle.h"
#include "widgets/buttons/rows/PushButtonRowStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>

namespace {

// name is the state text that setState and the report use, caption the button text, grid the
// object name of the row's layout.
struct ItemForm
{
    const char* name;
    const char* caption;
    const char* grid;
};

// The order fixes both the rows from top to bottom and the mItems index; index 2, MicHP, is the
// row whose button drives the font fitting.
const ItemForm kItems[3] = {
    {"Mic1", "Mic 1", "gridLayout"},
    {"Mic35", "Mic-35", "gridLayout_3"},
    {"MicHP", "Mic-HP", "gridLayout_4"},
};

// Without spacing or margins the stretch factors alone share out the space. With an owner the
// layout is installed on it; without one the caller must add it to another layout.
QGridLayout* tightGrid(const QString& name, QWidget* owner = nullptr)
{
    auto* layout = new QGridLayout(owner);
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

PushButtonGroupS1M6::PushButtonGroupS1M6(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("PushButtonGroupS1M6"));
    }
    resize(100, 60);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Keeps the height-for-width flag of the current policy while switching both directions to
    // Expanding.
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(1, 1);
    setStyleSheet(PushButtonRowStyle::flatButtons());

    QGridLayout* outer = tightGrid(QStringLiteral("gridLayout_2"), this);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    outer->addWidget(frame, 0, 0);
    QGridLayout* rows = tightGrid(QStringLiteral("gridLayout_5"));
    // The rows grid sits in the frame's own layout, which sits in the outer grid's single cell.
    tightGrid(QStringLiteral("gridLayout_6"), frame)->addLayout(rows, 0, 0);

    // Rows take grid rows 0, 2 and 4 with stretch 100, the gaps rows 1 and 3 with stretch 30, so
    // each row gets 100/360 of the height; across, label, spacer and button share 5:10:100.
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        Item& item = mItems[i];
        item.name = QLatin1String(kItems[i].name);
        item.label = new QLabel(frame);
        item.label->setObjectName(QStringLiteral("Item%1Label").arg(number));
        item.label->setLineWidth(0);
        item.label->setAlignment(Qt::AlignCenter);
        item.button = new QPushButton(frame);
        item.button->setObjectName(QStringLiteral("Item%1PushButton").arg(number));
        item.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        item.button->setMinimumSize(1, 1);
        item.button->setCheckable(true);
        item.button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        QGridLayout* row = tightGrid(QLatin1String(kItems[i].grid));
        row->addWidget(item.label, 0, 0);
        row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
        row->addWidget(item.button, 0, 2);
        row->setColumnStretch(0, 5);
        row->setColumnStretch(1, 10);
        row->setColumnStretch(2, 100);
        rows->addLayout(row, 2 * i, 0);
        rows->setRowStretch(2 * i, 100);
        if (i < 2) {
            rows->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), 2 * i + 1, 0);
            rows->setRowStretch(2 * i + 1, 30);
        }
        // Copied so the slot captures the name by value.
        const QString name = item.name;
        // A click always asks for selection with a report; setState re-checks the button, undoing
        // the uncheck a click on the checked button causes.
        connect(item.button, &QPushButton::clicked, this, [this, name] { setState(name, QStringLiteral("1"), true); });
    }
    setWindowTitle(QCoreApplication::translate("PushButtonGroupS1M6", "Form"));
    mItems[2].button->installEventFilter(this);
    // The captions stay empty until setLanguage below.
    setState(QStringLiteral("Mic1"), QStringLiteral("1"), false);
    setLanguage(QStringLiteral("English"));
}

PushButtonGroupS1M6& PushButtonGroupS1M6::setState(const QString& button, const QString& state, bool emitSignal)
{
    // Names are distinct, so at most one item matches.
    const Item* picked = nullptr;
    for (const Item& item : mItems) {
        if (item.name == button) {
            picked = &item;
        }
    }
    // An unknown name returns before any restyle, so the selection and the looks stay as they
    // were.
    if (!picked) {
        return *this;
    }
    for (const Item& item : mItems) {
        const bool selected = &item == picked;
        restyle(item.label, PushButtonRowStyle::pill(selected));
        item.button->setChecked(selected);
        restyle(item.button, PushButtonRowStyle::caption(selected));
    }
    const QString previous = mSelectedButton;
    mSelectedButton = button;
    // The state text is passed on unchanged; selecting the selected row again stores the same name
    // and reports nothing.
    if (previous != button && emitSignal) {
        emit stateChanged(button, state);
    }
    return *this;
}

PushButtonGroupS1M6& PushButtonGroupS1M6::setLanguage(const QString& language)
{
    // Any other language leaves the captions as they are.
    if (language == QLatin1String("English") || language == QLatin1String("Chinese")) {
        for (int i = 0; i < 3; ++i) {
            mItems[i].button->setText(QLatin1String(kItems[i].caption));
        }
    }
    return *this;
}

PushButtonGroupS1M6& PushButtonGroupS1M6::setFont(const QFont& font)
{
    mFont = font;
    // A resize event whose old and new sizes are equal, followed by a repaint.
    QResizeEvent event(size(), size());
    QCoreApplication::sendEvent(this, &event);
    update();
    return *this;
}

bool PushButtonGroupS1M6::eventFilter(QObject* watched, QEvent* event)
{
    const QPushButton* item3 = mItems[2].button;
    if (watched == item3 && event->type() == QEvent::Resize) {
        QFont scratch = mFont;
        // One point below the size GlobalFont::fitPointSize gives for the MicHP caption in the
        // full button rect; all three buttons get it, so their captions match.
        mFont.setPointSize(GlobalFont::fitPointSize(scratch, item3->text(), QRect(QPoint(0, 0), item3->size())) - 1);
        for (const Item& item : mItems) {
            item.button->setFont(mFont);
        }
        // A 40-pixel button gives pills 28 pixels high.
        const int labelHeight = int(item3->height() * 0.7);
        for (const Item& item : mItems) {
            item.label->setFixedHeight(labelHeight);
        }
    }
    // The event goes on to the base class and is never consumed here.
    return QWidget::eventFilter(watched, event);
}
