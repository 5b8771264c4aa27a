#include "widgets/windows/EffectWindowTop.h"

#include <QLabel>
#include <QLayout>
#include <QSize>

namespace EffectWindowTop {

QString switchStyle()
{
    return QStringLiteral(
        "QPushButton { border: none; background: transparent; image: "
        "url(:/Icon/autoStartUnchecked.svg); }QPushButton:checked { image: url(:/Icon/autoStart.svg); }");
}

QString closeStyle()
{
    return QStringLiteral("QPushButton { border: none; background: transparent; image: url(:/Icon/close.svg); }");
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
