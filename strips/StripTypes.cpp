#include "StripTypes.h"

#include "strips/input/InputS1M11.h"
#include "strips/input/InputS1M3.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"

#include <QMetaType>

namespace StripTypes {

void registerAll()
{
    qRegisterMetaType<InputS1M3>("InputS1M3");
    qRegisterMetaType<InputS1M7>("InputS1M7");
    qRegisterMetaType<InputS1M8>("InputS1M8");
    qRegisterMetaType<InputS1M9>("InputS1M9");
    qRegisterMetaType<InputS1M11>("InputS1M11");
}

} // namespace StripTypes
