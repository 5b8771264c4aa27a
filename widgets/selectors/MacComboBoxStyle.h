#pragma once

#include <QProxyStyle>

// Proxy style of the plain list selector: where the platform draws the selector's
// list as a menu, its rows are drawn here as centred text on a dark selection,
// without check marks, icons or shortcuts.
class MacComboBoxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
