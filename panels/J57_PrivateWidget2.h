#pragma once

#include "panels/J57MenuBarBase.h"

// The J57's scene and user-preset bar: the scene menu ("Chat", "Vocal")
// above the user-preset menu (load or save preset 1 or 2).
class J57_PrivateWidget2 : public J57MenuBarBase
{
    Q_OBJECT

public:
    explicit J57_PrivateWidget2(QWidget* parent = nullptr, const QString& name = QString());

    MenuS1M1* sceneMenu() const { return menus().at(0); }
    MenuS1M1* presetMenu() const { return menus().at(1); }
};
