/*
 * Passes the base one user-preset menu, which presetMenu() reads back.
 */
#include "panels/J57_PrivateWidget5.h"

J57_PrivateWidget5::J57_PrivateWidget5(QWidget* parent, const QString& name)
    : J57MenuBarBase(parent, name, {userPresetMenu(54)})
{
}
