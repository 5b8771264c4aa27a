/*
 * Lists the bundled fonts, by resource path, for registration at start-up.
 */
#include "resources/ResourceBundle.h"

QStringList ResourceBundle::applicationFonts()
{
    return {QStringLiteral(":/Font/SourceHanSansCN-Bold.ttf")};
}
