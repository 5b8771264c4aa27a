#include "StripNameBar.h"

#include "StripBase.h"
#include "app/GlobalFont.h"
#include "widgets/FitText.h"
#include "widgets/Restyle.h"
#include "widgets/WidgetPicture.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

namespace {

const int kInitialRadius = 8;

} // namespace

StripNameBar::StripNameBar(StripBase& strip, SaveName save)
    : QObject(&strip), mStrip(strip), mSave(std::move(save)), mGrid(new QGridLayout(&strip)),
      mFrame(new QFrame(&strip)), mBackdrop(new QWidget(mFrame)), mEdit(new QLineEdit(mFrame)),
      mClose(new QPushButton(&strip)), mOverlay(new QWidget(mFrame))
{
    mGrid->setObjectName(QStringLiteral("gridLayout"));
    mGrid->setContentsMargins(0, 0, 0, 0);
    mGrid->setSpacing(0);
    mGrid->addWidget(mFrame, 0, 0);
    mFrame->setObjectName(QStringLiteral("frame"));
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    // The frame's sheet never changes: setting a sheet re-polishes every
    // control in the frame, which at the first layout of a console's strips
    // costs more than laying them out. Its controls keep the dark background
    // it gives them; the frame's own face, whose corners follow the strip's
    // width, is the backdrop's.
    mFrame->setStyleSheet(QStringLiteral("QFrame {   background-color: #161616;   border-radius: 8px;}"
                                         "QFrame#frame {   background-color: transparent;}"));
    mFrame->installEventFilter(this);
    mBackdrop->setObjectName(QStringLiteral("frameBackdrop"));
    mBackdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    mBackdrop->setStyleSheet(frameStyle(kInitialRadius));
    mBackdrop->lower();

    mEdit->setObjectName(QStringLiteral("lineEdit"));
    mEdit->setAlignment(Qt::AlignCenter);
    setInitialEditRadius(kInitialRadius);
    mEdit->setAttribute(Qt::WA_Hover);
    mEdit->installEventFilter(this);

    mOverlay->setObjectName(QStringLiteral("widgetOverlay"));
    mOverlay->setStyleSheet(
        QStringLiteral("QWidget {   background-color: rgba(31, 31, 31, 153);   border-radius: %1px;}")
            .arg(kInitialRadius));
    mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mOverlay->hide();

    mClose->setObjectName(QStringLiteral("pushButtonClose"));
    styleClose(*mClose);
    mClose->setFocusPolicy(Qt::NoFocus);
    mClose->setAttribute(Qt::WA_Hover);
    mClose->hide();
    mClose->installEventFilter(this);

    mStrip.installEventFilter(this);
    mTimer.setSingleShot(true);
    mTimer.setInterval(100);
    connect(&mTimer, &QTimer::timeout, this, &StripNameBar::in_mTimer_timeout, Qt::UniqueConnection);
    connect(mEdit, &QLineEdit::textChanged, this, &StripNameBar::in_lineEdit_textChanged, Qt::UniqueConnection);
    connect(mEdit, &QLineEdit::editingFinished, this, &StripNameBar::in_lineEdit_editingFinished, Qt::UniqueConnection);
    connect(mClose, &QPushButton::clicked, this, &StripNameBar::in_pushButtonClose_clicked, Qt::UniqueConnection);
}

QString StripNameBar::fittingName(const QFont& font, const QString& text, int width, int size)
{
    // The limit is a length in pixels at a small size given in the points of
    // the console's own screens, 72 to the inch, where a point is a pixel; a
    // point size would measure a third wider on a 96 dpi screen and cut
    // names that fit.
    QFont small = font;
    small.setPixelSize(size);
    if (GlobalFont::textFitsWidth(small, text, width)) {
        return text;
    }
    // Only whole characters are cut off (a surrogate pair or a letter with
    // its accents stays whole). The width grows with the length, so the
    // longest fitting start is found by halving.
    QList<qsizetype> ends;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = boundaries.toNextBoundary(); at > 0; at = boundaries.toNextBoundary()) {
        ends.append(at);
    }
    qsizetype fits = -1;
    qsizetype fails = ends.size() - 1;
    while (fails - fits > 1) {
        const qsizetype middle = fits + (fails - fits) / 2;
        if (GlobalFont::textFitsWidth(small, text.left(ends[middle]), width)) {
            fits = middle;
        } else {
            fails = middle;
        }
    }
    return fits < 0 ? QString() : text.left(ends[fits]);
}

int StripNameBar::nameFontSize(int fitted, FontRule rule)
{
    int size = fitted - 3;
    if (rule == FontRule::Plain) {
        return size;
    }
    if (size >= 8 && size <= 11) {
        size -= 1;
    } else if (size >= 12 && size <= 16) {
        size -= 2;
    } else if (size >= 17 && size <= 21) {
        size -= 3;
    }
    return size - 1;
}

QString StripNameBar::frameStyle(int radius)
{
    return QStringLiteral("QWidget {   background-color: #161616;   border-radius: %1px;}").arg(radius);
}

QString StripNameBar::overlayStyle(int radius)
{
    return QStringLiteral("QWidget {   background-color: rgba(31, 31, 31, 153);   border-top-left-radius: %1px; "
                          "border-top-right-radius: %1px;}")
        .arg(radius);
}

QString StripNameBar::editStyle(int radius)
{
    return QStringLiteral("QLineEdit {   color: rgb(161, 161, 161);   background-color: rgb(46, 46, 46);   "
                          "border-top-left-radius: %1px; border-top-right-radius: %1px;   selection-color: rgb(0, "
                          "121, 107);   selection-background-color: rgb(224, 247, 250);}")
        .arg(radius);
}

void StripNameBar::styleClose(QPushButton& button)
{
    // Every strip has one: the cross comes from the shared picture, which a
    // sheet's image would decode again for each of them.
    button.setStyleSheet(QStringLiteral("QPushButton {   background-color: transparent;}QPushButton:hover {   "
                                        "border: 2px solid rgb(46, 46, 46);   border-radius: 3px;}"));
    WidgetPicture::showOnButton(button, QStringLiteral(":/Icon/WidgetCloseBlack.png"));
}

void StripNameBar::layout(int width, int nameHeight, const QRect& closeRect, QFont& font, FontRule rule, int radius)
{
    mEdit->setGeometry(0, 0, width, nameHeight);
    mOverlay->setGeometry(0, 0, width, nameHeight);
    mClose->setGeometry(closeRect);
    font.setPointSize(
        std::max(1, nameFontSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), nameHeight), rule)));
    restyle(*mBackdrop, frameStyle(radius));
    restyle(*mOverlay, overlayStyle(radius));
    restyle(*mEdit, editStyle(radius));
    mNameFont = font;
    mLaidOut = true;
    fitDisplay();
    mOverlay->raise();
}

int StripNameBar::textRoom() const
{
    QStyleOptionFrame option;
    option.initFrom(mEdit);
    option.rect = mEdit->rect();
    option.lineWidth =
        mEdit->hasFrame() ? mEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, mEdit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = mEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, mEdit);
    const QMargins margins = mEdit->textMargins();
    // The field keeps two pixels clear on either side of its text, and one
    // for the cursor after the last character.
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

void StripNameBar::fitDisplay()
{
    if (mLaidOut) {
        // The cut lets through only names that fit the narrowest field at 5
        // pixels, so the name always finds a size.
        mEdit->setFont(FitText::shrinkPixelsToFit(mNameFont, mEdit->text(), QSize(textRoom(), QWIDGETSIZE_MAX)));
    }
}

void StripNameBar::setInitialEditRadius(int radius)
{
    mEdit->setStyleSheet(QStringLiteral("QLineEdit {   color: rgb(161, 161, 161);   background-color: rgb(46, 46, 46);"
                                        "   border-radius: %1px;   selection-color: rgb(0, 121, 107);"
                                        "   selection-background-color: rgb(224, 247, 250);}")
                             .arg(radius));
}

void StripNameBar::setClosable(bool closable)
{
    mClosable = closable;
    if (!closable) {
        mTimer.stop();
        mClose->hide();
    }
}

void StripNameBar::placeEdit(const QRect& rect, const QFont& font)
{
    mEdit->setGeometry(rect);
    mNameFont = font;
    mLaidOut = true;
    fitDisplay();
}

void StripNameBar::showName(const QString& name)
{
    mEdit->setText(name);
}

void StripNameBar::in_lineEdit_textChanged(const QString& text)
{
    const QString fitting = fittingName(mEdit->font(), text, mStrip.minimumWidth() - mFitMargin);
    if (fitting != text) {
        mEdit->setText(fitting);
        return;
    }
    fitDisplay();
}

void StripNameBar::in_lineEdit_editingFinished()
{
    if (mEdit->text().isEmpty()) {
        mEdit->setText(mStrip.defaultChannelName());
    }
    mEdit->clearFocus();
    if (mSave) {
        mSave(mEdit->text());
    }
}

void StripNameBar::in_pushButtonClose_clicked()
{
    emit mStrip.attributeChanged(mStrip.defaultChannelName(), QStringLiteral("Hide"), QStringLiteral("1"));
    mClose->hide();
}

void StripNameBar::in_mTimer_timeout()
{
    mClose->show();
}

void StripNameBar::hideUnlessHovered()
{
    if (!mEdit->underMouse() && !mClose->underMouse()) {
        mTimer.stop();
        mClose->hide();
    }
}

bool StripNameBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mFrame) {
        if (event->type() == QEvent::Resize) {
            mBackdrop->setGeometry(mFrame->rect());
        }
        return QObject::eventFilter(watched, event);
    }
    if (!mClosable || !mStrip.isEnable() || !mStrip.isHideable()) {
        return QObject::eventFilter(watched, event);
    }
    if (watched == mEdit || watched == mClose) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            if (mClose->isHidden()) {
                mTimer.start();
            }
            return true;
        case QEvent::HoverLeave:
            QTimer::singleShot(0, this, &StripNameBar::hideUnlessHovered);
            break;
        case QEvent::MouseButtonPress:
            if (watched == mEdit && mEdit->isEnabled()) {
                mTimer.stop();
                mClose->hide();
            }
            break;
        default:
            break;
        }
    } else if (watched == &mStrip && event->type() == QEvent::Move) {
        QTimer::singleShot(0, this, [this] {
            if (mEdit->geometry().contains(mFrame->mapFromGlobal(QCursor::pos()))) {
                mTimer.start();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}
