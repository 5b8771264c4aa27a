#include "settings/TreeEdgeStyle.h"

#include "settings/CustomTreeWidget.h"

#include <QApplication>
#include <QPointer>

TreeEdgeStyle* TreeEdgeStyle::instance()
{
    static QPointer<TreeEdgeStyle> style;
    if (!style) {
        // A fresh instance of the application's style kind: the proxy owns its base.
        style = new TreeEdgeStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

QRect TreeEdgeStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    // What a frame asks for; the base may answer it from SE_FrameContents, also asked here.
    if (element == SE_ShapedFrameContents) {
        const auto* tree = dynamic_cast<const CustomTreeWidget*>(widget);
        const int edge = tree ? tree->contentsEdge() : 0;
        if (edge > 0) {
            rect.adjust(0, edge, 0, -edge);
        }
    }
    return rect;
}
