#include "widgets/windows/FramelessWindow.h"

#include "app/GlobalFont.h"
#include "widgets/Restyle.h"
#include "widgets/WidgetPicture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

FramelessWindow::FramelessWindow(QWidget* parent) : FramelessWindowBase(20, 30, parent)
{
    applyStyle();
}

void FramelessWindow::setTitleBarColor(const QColor& color)
{
    mTitleBarColor = color;
    applyStyle();
}

void FramelessWindow::setBorderColor(const QString& color)
{
    mContentFrame->setStyleSheet(QString("QFrame#contentWidget{border:1px solid %1;}").arg(color));
}

void FramelessWindow::setBackgroundColor(const QColor& color)
{
    mBackgroundColor = color;
    layoutTitleBar();
}

void FramelessWindow::applyStyle()
{
    // Called again for each new colour: a sheet set again, even the same,
    // re-polishes all the window holds.
    restyle(this, QStringLiteral("QWidget{background:transparent;}"));
    restyle(mContentFrame, QStringLiteral("QFrame#contentWidget{border:1px solid rgb(70,70,70);}"));
    const QString bare = QStringLiteral("QPushButton { border: none; background: transparent; }");
    restyle(mPushButtonMinimize, bare);
    restyle(mPushButtonClose, bare);
    // From the shared pictures: a sheet's image is decoded again for each window's buttons.
    WidgetPicture::showOnButton(*mPushButtonMinimize, QStringLiteral(":/Icon/min.svg"));
    WidgetPicture::showOnButton(*mPushButtonClose, QStringLiteral(":/Icon/close.svg"));
    restyle(mTitleBar, QString("background: %1; color: %2;").arg(mTitleBarColor.name(), mTitleColor.name()));
    mTitleLabel->setFont(mTitleFont);
    restyle(mTitleLabel, QString("background:transparent; color: %1;").arg(mTitleColor.name()));
    applyShadow();
}

void FramelessWindow::layoutTitleBar()
{
    if (!mTitleBar || !mTitleLabel)
        return;
    placeTitleBarItems();
    // Each size tried is a font engine of its own: fit the title once the
    // window shows at its real size, not at every size it passes through
    // while it is being set up.
    if (isVisible() && mTitleLabel->height() > 0) {
        QFont font = mTitleLabel->font();
        const int fitted = GlobalFont::fitPixelSizeToHeight(std::as_const(font), mTitleLabel->height());
        font.setPixelSize(std::max(1, fitted * 90 / 100));
        mTitleLabel->setFont(font);
    }
    mTitleBarRadius = static_cast<int>(0.2 * mTitleBar->height());
    if (mTitleBarMode == 0) {
        restyle(
            this,
            QString("QWidget{background:%1;border-radius:%2px;}").arg(mBackgroundColor.name()).arg(mTitleBarRadius));
    }
}
