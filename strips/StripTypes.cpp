/*
 * Makes every strip class known to Qt's meta-type system under the text of its own class name, so
 * that code holding only that name can create the strip. qRegisterMetaType needs the complete
 * class, which is why every header is included here. The classes come in five groups that follow
 * the strip folders: input, mixer, origin (which also holds the two InputS2 classes), and the
 * loopback and output classes from routing.
 */
#include "StripTypes.h"

#include "strips/input/InputS1M1.h"
#include "strips/input/InputS1M10.h"
#include "strips/input/InputS1M11.h"
#include "strips/input/InputS1M2.h"
#include "strips/input/InputS1M3.h"
#include "strips/input/InputS1M4.h"
#include "strips/input/InputS1M5.h"
#include "strips/input/InputS1M6.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"
#include "strips/mixer/MixerS1M1.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "strips/mixer/MixerS1M4.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/mixer/MixerS1M6.h"
#include "strips/origin/InputS2M1.h"
#include "strips/origin/InputS2M2.h"
#include "strips/origin/OriginS1M1.h"
#include "strips/origin/OriginS1M10.h"
#include "strips/origin/OriginS1M11.h"
#include "strips/origin/OriginS1M12.h"
#include "strips/origin/OriginS1M13.h"
#include "strips/origin/OriginS1M2.h"
#include "strips/origin/OriginS1M6.h"
#include "strips/origin/OriginS1M7.h"
#include "strips/origin/OriginS1M8.h"
#include "strips/origin/OriginS1M9.h"
#include "strips/routing/LoopbackS1M1.h"
#include "strips/routing/LoopbackS1M2.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/LoopbackS1M4.h"
#include "strips/routing/OutputS1M1.h"
#include "strips/routing/OutputS1M2.h"
#include "strips/routing/OutputS1M3.h"
#include "strips/routing/OutputS1M4.h"
#include "strips/routing/OutputS1M5.h"
#include "strips/routing/OutputS1M6.h"

#include <QMetaType>

namespace StripTypes {

// Each class is registered under a name given as text, and lookups by name use that text, not the
// C++ type. A typo in one of these strings still compiles, but that strip can then no longer be
// created under its real name. A new strip class needs both its include above and its own line
// here.
void registerAll()
{
    qRegisterMetaType<InputS1M1>("InputS1M1");
    qRegisterMetaType<InputS1M2>("InputS1M2");
    qRegisterMetaType<InputS1M3>("InputS1M3");
    qRegisterMetaType<InputS1M4>("InputS1M4");
    qRegisterMetaType<InputS1M5>("InputS1M5");
    qRegisterMetaType<InputS1M6>("InputS1M6");
    qRegisterMetaType<InputS1M7>("InputS1M7");
    qRegisterMetaType<InputS1M8>("InputS1M8");
    qRegisterMetaType<InputS1M9>("InputS1M9");
    qRegisterMetaType<InputS1M10>("InputS1M10");
    qRegisterMetaType<InputS1M11>("InputS1M11");
    qRegisterMetaType<MixerS1M1>("MixerS1M1");
    qRegisterMetaType<MixerS1M2>("MixerS1M2");
    qRegisterMetaType<MixerS1M3>("MixerS1M3");
    qRegisterMetaType<MixerS1M4>("MixerS1M4");
    qRegisterMetaType<MixerS1M5>("MixerS1M5");
    qRegisterMetaType<MixerS1M6>("MixerS1M6");
    qRegisterMetaType<InputS2M1>("InputS2M1");
    qRegisterMetaType<InputS2M2>("InputS2M2");
    // The origin classes are listed in the text order of their names, so M10 to M13 come before
    // M2. The order does not affect finding a class by name.
    qRegisterMetaType<OriginS1M1>("OriginS1M1");
    qRegisterMetaType<OriginS1M10>("OriginS1M10");
    qRegisterMetaType<OriginS1M11>("OriginS1M11");
    qRegisterMetaType<OriginS1M12>("OriginS1M12");
    qRegisterMetaType<OriginS1M13>("OriginS1M13");
    qRegisterMetaType<OriginS1M2>("OriginS1M2");
    qRegisterMetaType<OriginS1M6>("OriginS1M6");
    qRegisterMetaType<OriginS1M7>("OriginS1M7");
    qRegisterMetaType<OriginS1M8>("OriginS1M8");
    qRegisterMetaType<OriginS1M9>("OriginS1M9");
    // A registration covers only its exact class, not its siblings or its base, so every loopback
    // and output variant needs its own line.
    qRegisterMetaType<LoopbackS1M1>("LoopbackS1M1");
    qRegisterMetaType<LoopbackS1M2>("LoopbackS1M2");
    qRegisterMetaType<LoopbackS1M3>("LoopbackS1M3");
    qRegisterMetaType<LoopbackS1M4>("LoopbackS1M4");
    qRegisterMetaType<OutputS1M1>("OutputS1M1");
    qRegisterMetaType<OutputS1M2>("OutputS1M2");
    qRegisterMetaType<OutputS1M3>("OutputS1M3");
    qRegisterMetaType<OutputS1M4>("OutputS1M4");
    qRegisterMetaType<OutputS1M5>("OutputS1M5");
    qRegisterMetaType<OutputS1M6>("OutputS1M6");
}

} // namespace StripTypes
