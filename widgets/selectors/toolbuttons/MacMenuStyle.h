#pragma once

#include <QProxyStyle>

class QMenu;

// The proxy style of the selector buttons' drop-down menus. A proxy owns the
// style it wraps, so it wraps a fresh instance of the creating widget's style
// kind (never the shared application style, which it would take over and
// delete with itself); it draws exactly as that style, with the menu's style
// sheet on top. Each menu gets its own instance. The menus' style sheets style
// only their items and are written for the dark menus of the console (light
// text, a grey selection), so installing the style also gives the menu that
// dark palette: without it a light desktop theme shows light text on white.
class MacMenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MacMenuStyle(const QWidget* creator);

    // Puts a new instance on the menu, which owns it, and the dark palette.
    static MacMenuStyle* install(QMenu* menu, const QWidget* creator);
    static QPalette menuPalette();

    // The arrows (a submenu's mark, a long menu's scrollers) are drawn with a
    // palette of the process of the same colours as the one given: the style
    // caches arrow pictures under the palette's serial number, and a menu's
    // sheet hands each item a palette of its own, so every menu drawn would
    // otherwise add arrows to the picture cache that nothing asks for again.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // The palette of the process with the colours of the one given.
    static QPalette sharedPalette(const QPalette& palette);
};
