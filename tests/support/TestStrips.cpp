/*
 * Keeps the strips' call journal in one function-local static list, shared by all callers.
 */
#include "TestStrips.h"

QStringList& TestStrips::journal()
{
    static QStringList calls;
    return calls;
}
