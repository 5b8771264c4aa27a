#pragma once

#include <QProxyStyle>

// The style under a settings tree's style sheet: the application's own,
// except that a CustomTreeWidget's contents edge is added to its frame's
// width at the top and the bottom: its rows and scroll bar sit that much
// further inside, the frame itself still drawn at the tree's bounds. The
// edge follows the page's size; kept out of the tree's style sheet, it
// changes without re-polishing every row. One instance serves every tree,
// living as long as the application.
class TreeEdgeStyle : public QProxyStyle
{
public:
    static TreeEdgeStyle* instance();

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};
