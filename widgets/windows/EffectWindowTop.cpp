#include "widgets/windows/EffectWindowTop.h"

#include "widgets/WidgetPicture.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSize>

namespace EffectWindowTop {

namespace {

// The pictures are drawn from the shared copies, not named in the sheets:
// a sheet's image is decoded again for every button at every polish.
void styleBare(QPushButton& button, const QString& url, const QString& checkedUrl = QString())
{
    button.setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    WidgetPicture::showOnButton(button, url, checkedUrl);
}

} // namespace

void styleSwitch(QPushButton& button)
{
    styleBare(button, QStringLiteral(":/Icon/autoStartUnchecked.svg"), QStringLiteral(":/Icon/autoStart.svg"));
}

void styleClose(QPushButton& button)
{
    styleBare(button, QStringLiteral(":/Icon/close.svg"));
}

void layout(const Row& row, const QSize& content, double rowShare, double sideMargin)
{
    const int e = int(content.height() * rowShare);
    const int left = int(0.4 * e);
    const int close = int(0.35 * e);
    row.left->setFixedSize(left, left);
    row.close->setFixedSize(close, close);
    const int side = int(content.width() * sideMargin);
    row.layout->setContentsMargins(side, int(content.width() * 0.009), side, 0);
    row.title->setFixedHeight(int(0.5 * e));
}

} // namespace EffectWindowTop
