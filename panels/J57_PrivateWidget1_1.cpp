/*
 * Builds the header's widgets in code, lays them out on every resize in fractions of the header's
 * own size, and shows or hides the close button from hover and press events on the name box. The
 * name box starts read-only and disabled. Each text change passes through the width cut; a
 * finished edit is announced, with an empty name first replaced by the default channel name. The
 * close button is shown only by the timer's timeout and hidden by a press, by leaving both the box
 * and the button, or by its own click.
 */
#include "panels/J57_PrivateWidget1_1.h"

#include "app/GlobalFont.h"
#include "strips/base/StripNameBar.h"
#include "widgets/meters/VolumeMeterS1M8.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// The width rule of a typed name: what fits the header's minimum width less
// this margin at this point size.
constexpr int kNameMargin = 10;
constexpr int kNamePointSize = 9;

} // namespace

J57_PrivateWidget1_1::J57_PrivateWidget1_1(QWidget* parent, const QString& name)
    : InputBase(parent), WorkspaceObserver(name), AppSettingsObserver(name), mGridLayout(new QGridLayout(this)),
      mFrame(new QFrame(this)), mPushButtonClose(new QPushButton(mFrame)),
      mWidgetVolumeMeter(new VolumeMeterS1M8(mFrame)), mLineEdit(new QLineEdit(mFrame))
{
    // Falls back to the class name only when the object name is still empty at this point; the
    // name argument goes to the two observers, not to the object name.
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("J57_PrivateWidget1_1"));
    }
    resize(140, 280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(80, 220);
    mGridLayout->setObjectName(QStringLiteral("gridLayout"));
    mGridLayout->setSpacing(0);
    mGridLayout->setContentsMargins(0, 0, 0, 0);
    mGridLayout->addWidget(mFrame, 0, 0);
    mFrame->setObjectName(QStringLiteral("frame"));
    mFrame->setFrameShape(QFrame::NoFrame);
    mFrame->setFrameShadow(QFrame::Plain);
    mFrame->setLineWidth(0);
    mPushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    mWidgetVolumeMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mWidgetVolumeMeter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mLineEdit->setObjectName(QStringLiteral("lineEdit"));
    mLineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mLineEdit->setAlignment(Qt::AlignCenter);
    // Shrinks the header to its 80x220 minimum, replacing the 140x280 set above.
    resize(minimumSize());

    mFrame->setStyleSheet(
        QStringLiteral("QFrame {   background-color: #161616;   border-radius: 10px;   border:none;}"));
    mLineEdit->setStyleSheet(QStringLiteral(
        "QLineEdit {   color: rgb(255, 255, 255);   background-color: rgb(22,22,22);   selection-color: rgb(0, 121, "
        "107);   selection-background-color: rgb(224, 247, 250);   border-top-left-radius: 10px;   "
        "border-top-right-radius: 10px;   border-bottom-left-radius: 0px;   border-bottom-right-radius: 0px;   "
        "border-bottom: 1px solid rgb(31,31,31);}"));
    mLineEdit->setAttribute(Qt::WA_Hover);
    // Routes the box's events through eventFilter below, which drives the close button's delayed
    // show and its hiding.
    mLineEdit->installEventFilter(this);
    mLineEdit->setReadOnly(true);
    mLineEdit->setEnabled(false);

    mWidgetVolumeMeter->setScaleTicksHidden(true);
    mWidgetVolumeMeter->setHorizontalProportions(23, 8, 18);
    mWidgetVolumeMeter->setVerticalProportions(3, 1, 79, 3);

    // The close button lies above the frame.
    StripNameBar::styleClose(*mPushButtonClose);
    // After styling, the header becomes the button's parent, so its geometry in resizeEvent is in
    // header coordinates; the frame fills the zero-margin grid, so both coordinate systems match.
    mPushButtonClose->setParent(this);
    mPushButtonClose->setFocusPolicy(Qt::NoFocus);
    mPushButtonClose->hide();

    // The 100 ms single-shot timer is the hover delay: eventFilter starts it on HoverEnter, and
    // its timeout shows the close button.
    mTimer.setSingleShot(true);
    mTimer.setInterval(100);
    connect(&mTimer, &QTimer::timeout, this, &J57_PrivateWidget1_1::in_mTimer_timeout, Qt::UniqueConnection);
    connect(mLineEdit, &QLineEdit::textChanged, this, &J57_PrivateWidget1_1::on_lineEdit_textChanged);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &J57_PrivateWidget1_1::on_lineEdit_editingFinished);
    connect(mPushButtonClose, &QPushButton::clicked, this, &J57_PrivateWidget1_1::on_pushButtonClose_clicked);
}

J57_PrivateWidget1_1::~J57_PrivateWidget1_1() = default;

J57_PrivateWidget1_1* J57_PrivateWidget1_1::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return this;
}

J57_PrivateWidget1_1* J57_PrivateWidget1_1::setFont(const QFont& font)
{
    mFont = font;
    mWidgetVolumeMeter->setFont(font);
    // A synthetic resize event at the current size reruns the layout, so the new font is fitted to
    // the name box's height at once.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
    return this;
}

void J57_PrivateWidget1_1::setChannelName(const QString& name, bool send)
{
    // blockSignals returns the previous state, and restoring that state keeps any outer block in
    // place. With send true the state is only read, so textChanged fires and the width cut may
    // shorten the name.
    const bool blocked = send ? mLineEdit->signalsBlocked() : mLineEdit->blockSignals(true);
    mLineEdit->setText(name);
    mLineEdit->blockSignals(blocked);
}

J57_PrivateWidget1_1* J57_PrivateWidget1_1::setVolumeMeterLeft(int level)
{
    mWidgetVolumeMeter->setLevelLeft(level);
    return this;
}

J57_PrivateWidget1_1* J57_PrivateWidget1_1::setVolumeMeterRight(int level)
{
    mWidgetVolumeMeter->setLevelRight(level);
    return this;
}

void J57_PrivateWidget1_1::resizeEvent(QResizeEvent* event)
{
    InputBase::resizeEvent(event);
    const int width = event->size().width();
    // w and h are one hundredth of the width and height. At 80x220: name box 80x22, close side
    // int(15.4)=15 at x int(80-19.5)=60, y 3; meter at (12, 22), 56x198.
    const float w = float(width) / 100;
    const float h = float(event->size().height()) / 100;
    const int nameHeight = int(10 * h);
    mLineEdit->setGeometry(0, 0, width, nameHeight);
    const int side = int(float(nameHeight) / 100 * 70);
    mPushButtonClose->setGeometry(int(float(width) - 1.3f * float(side)), (nameHeight - side) / 2, side, side);
    mWidgetVolumeMeter->setGeometry(int(15 * w), nameHeight, int(70 * w), int(90 * h));
    // The pixel size is fitted to 45% of the name height and never drops below 1; a 22 px box
    // gives a target of int(9.9)=9.
    mFont.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(mFont), int(0.45 * nameHeight))));
    mLineEdit->setFont(mFont);
}

void J57_PrivateWidget1_1::on_lineEdit_textChanged(const QString& text)
{
    // One cut to the longest fitting start; the change re-enters with a text that fits.
    const QString fitting =
        StripNameBar::fittingName(mLineEdit->font(), text, minimumWidth() - kNameMargin, kNamePointSize);
    // The allowed width comes from the minimum width, not the current one: 80-10=70 px, at point
    // size 9, however wide the header is.
    if (fitting != text) {
        mLineEdit->setText(fitting);
    }
}

void J57_PrivateWidget1_1::on_lineEdit_editingFinished()
{
    // An emptied name is restored to the default before the change is sent, so "ChannelName" never
    // carries an empty value.
    if (mLineEdit->text().isEmpty()) {
        mLineEdit->setText(defaultChannelName());
    }
    mLineEdit->clearFocus();
    emit attributeChanged(QString(), QStringLiteral("ChannelName"), mLineEdit->text());
}

void J57_PrivateWidget1_1::on_pushButtonClose_clicked()
{
    // Unlike the name change, this signal names the default channel as its object; the button then
    // stays hidden until a later hover delay shows it again.
    emit attributeChanged(defaultChannelName(), QStringLiteral("Hide"), QStringLiteral("1"));
    mPushButtonClose->hide();
}

void J57_PrivateWidget1_1::in_mTimer_timeout()
{
    mPushButtonClose->show();
}

// Runs from a zero-delay single shot after HoverLeave, so underMouse reflects where the pointer
// went; moving from the box onto the close button keeps the button shown.
void J57_PrivateWidget1_1::hideUnlessHovered()
{
    if (!mLineEdit->underMouse() && !mPushButtonClose->underMouse()) {
        mTimer.stop();
        mPushButtonClose->hide();
    }
}

bool J57_PrivateWidget1_1::eventFilter(QObject* watched, QEvent* event)
{
    // Only the name box is handled, and only while isEnable() and isHideable() both hold; every
    // other event goes straight to InputBase.
    if (watched == mLineEdit && isEnable() && isHideable()) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            // The timer is started only while the button is hidden, so re-entering while it shows
            // does not restart the delay; returning true consumes the HoverEnter.
            if (mPushButtonClose->isHidden()) {
                mTimer.start();
            }
            return true;
        case QEvent::HoverLeave:
            QTimer::singleShot(0, this, &J57_PrivateWidget1_1::hideUnlessHovered);
            break;
        case QEvent::MouseButtonPress:
            // A press in the box cancels any pending show and hides the button.
            mTimer.stop();
            mPushButtonClose->hide();
            break;
        default:
            break;
        }
    }
    return InputBase::eventFilter(watched, event);
}
