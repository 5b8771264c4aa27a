/*
 * Hands out one static list, built on first call.
 */
#include "app/UiFontFamilies.h"

const QStringList& uiFontFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans SC")};
    return families;
}
