/*
 * Builds the bar from two menu descriptions: the scene menu, with English and Chinese labels for
 * its two scenes, then the shared user-preset menu.
 */
#include "panels/J57_PrivateWidget2.h"

J57_PrivateWidget2::J57_PrivateWidget2(QWidget* parent, const QString& name)
    : J57MenuBarBase(
          parent, name,
          {{QStringLiteral("Scene"),
            QStringLiteral("场景"),
            {{QStringLiteral("Chat"), QStringLiteral("聊天")}, {QStringLiteral("Vocal"), QStringLiteral("唱歌")}},
            30,
            70,
            10,
            6,
            80,
            24.5},
           userPresetMenu(34.5)})
{
}
