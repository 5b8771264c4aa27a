#pragma once

#include "panels/J57MenuBarBase.h"

// The J57's user-preset bar: the user-preset menu of J57_PrivateWidget2
// alone, in the lower part of the body.
class J57_PrivateWidget5 : public J57MenuBarBase
{
    Q_OBJECT

public:
    explicit J57_PrivateWidget5(QWidget* parent = nullptr, const QString& name = QString());

    MenuS1M1* presetMenu() const { return menus().at(0); }
};
