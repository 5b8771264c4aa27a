/*
 * Installs the resource bundle's application fonts through GlobalFont, passing on its result.
 */
#include "support/TestMain.h"

#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"

bool TestStart::installProgramFont()
{
    return GlobalFont::install(ResourceBundle::applicationFonts());
}
