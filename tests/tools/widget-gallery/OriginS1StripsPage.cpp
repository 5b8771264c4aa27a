// Gallery page of the S1 origin strips and the origin input strips: each at
// its minimum size and at its design size, with levels on the meters, lit
// switches and names in the page's language, in English and Chinese.

#include "Gallery.h"

#include "app/GlobalFont.h"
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

#include <QLineEdit>

namespace {

// Design size for the second row of upright strips; row() grows it to a strip's minimum size
// wherever that is larger, so no strip is drawn below its minimum.
const QSize kDesign(140, 280);

// The upright strips with their states, named for the language.
QList<QWidget*> uprightStrips(QWidget* host, bool chinese)
{
    // Returns the Chinese text decoded from UTF-8 or the English text from Latin-1; the caller's
    // flag picks one side for the whole page.
    const auto name = [chinese](const char* english, const char* local) {
        return chinese ? QString::fromUtf8(local) : QString::fromLatin1(english);
    };
    auto* s1m1 = new OriginS1M1(host);
    s1m1->setFont(GlobalFont::font()).setGain(30).setMIC("Mic35").set48V(1).setMeterLevel(-120);
    auto* s1m2 = new OriginS1M2(host);
    s1m2->setFont(GlobalFont::font()).setGain(12).setMute(1).setMeterLevel(-300);
    auto* s1m10 = new OriginS1M10(host);
    s1m10->setFont(GlobalFont::font()).setGain(20).setMIC("MicHP").setEqState(1).setMeterLevel(-90);
    auto* s1m11 = new OriginS1M11(host);
    s1m11->setFont(GlobalFont::font()).setGain(5).set48V(1).setDuckingState(1).setMeterLevel(-420);
    auto* s1m12 = new OriginS1M12(host);
    // The two-channel strips take a level for each side instead of the single level the mono
    // strips take.
    s1m12->setFont(GlobalFont::font()).setGain(-6).setMeterLevelLeft(-150).setMeterLevelRight(-180);
    auto* s1m13 = new OriginS1M13(host);
    s1m13->setFont(GlobalFont::font());
    s1m13->setGain(-10).setMeterLevelLeft(-200).setMeterLevelRight(-240);
    // This default channel name is fixed, but the loop below still writes the language's name into
    // this strip's lineEdit.
    s1m13->setDefaultChannelName(QStringLiteral("HP OUT"));
    auto* s1m6 = new OriginS1M6(host);
    s1m6->setFont(GlobalFont::font());
    s1m6->setGain(-4).setMeterLevelLeft(-100).setMeterLevelRight(-160);
    auto* s1m7 = new OriginS1M7(host);
    s1m7->setFont(GlobalFont::font()).setSliderValue(-20).setMeterLevelLeft(-300).setMeterLevelRight(-1);
    auto* s1m9 = new OriginS1M9(host);
    s1m9->setFont(GlobalFont::font());
    s1m9->setMute(1).setMeterLevelLeft(-90).setMeterLevelRight(-130);
    auto* s1m8 = new OriginS1M8(host);
    s1m8->setFont(GlobalFont::font()).setSliderValue(6).setMeterLevelLeft(-60).setMeterLevelRight(-80);
    // The order must match names: the loop pairs all[i] with names[i], so, for example, index 5 is
    // s1m13 and gets "HP OUT" or "耳机输出".
    const QList<QWidget*> all{s1m1, s1m2, s1m10, s1m11, s1m12, s1m13, s1m6, s1m7, s1m9, s1m8};
    const QStringList names{name("IN 1", "输入1"),  name("Mic 2", "麦克风2"), name("Vocal", "人声"),
                            name("Guitar", "吉他"), name("AUX", "辅助"),      name("HP OUT", "耳机输出"),
                            name("Music", "音乐"),  name("Game", "游戏"),     name("Chat", "聊天"),
                            name("Mix", "混音")};
    // The findChild result is dereferenced unchecked, so every strip must hold a QLineEdit named
    // "lineEdit".
    for (int i = 0; i < all.size(); ++i) {
        all[i]->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(names[i]);
    }
    // Each call builds a fresh set of ten strips, which is why render calls it once for each of
    // the two upright rows.
    return all;
}

// Builds two InputS2M1 strips and one InputS2M2; the second InputS2M1 hides its mic buttons first,
// and the InputS2M2 takes separate top and bottom meter levels.
QList<QWidget*> inputStrips(QWidget* host, bool chinese)
{
    auto* in1 = new InputS2M1(host);
    in1->setFont(GlobalFont::font());
    in1->setGain(18);
    in1->set48V(true);
    in1->setMeterLevel(-150);
    auto* in2 = new InputS2M1(host);
    in2->hideMicButtons().setFont(GlobalFont::font());
    in2->setMute(true);
    in2->setMeterLevel(-400);
    auto* aux = new InputS2M2(host);
    aux->setFont(GlobalFont::font());
    aux->setGain(-12);
    aux->setMeterLevelTop(-200);
    aux->setMeterLevelBottom(-260);
    // The three names are in the same order as all below, so each strip gets its own name by
    // index.
    const QStringList names =
        chinese ? QStringList{QStringLiteral("输入1"), QStringLiteral("输入2"), QStringLiteral("辅助")}
                : QStringList{QStringLiteral("IN 1"), QStringLiteral("IN 2"), QStringLiteral("AUX")};
    const QList<QWidget*> all{in1, in2, aux};
    for (int i = 0; i < all.size(); ++i) {
        all[i]->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(names[i]);
    }
    return all;
}

// Places the strips in a row from the left, each at its minimum size or at
// the given size; the bottom of the row.
int row(int top, const QList<QWidget*>& all, const QSize& size)
{
    // The row starts 10 px from the left edge, with 10 px between strips.
    int x = 10;
    int bottom = top;
    for (QWidget* strip : all) {
        // The default, invalid QSize means the minimum size; otherwise expandedTo takes the larger
        // width and height separately, e.g. 140 x 280 against a 160 x 200 minimum gives 160 x 280.
        const QSize place = size.isValid() ? size.expandedTo(strip->minimumSize()) : strip->minimumSize();
        strip->setGeometry(x, top, place.width(), place.height());
        x += place.width() + 10;
        // bottom follows the tallest strip so the next row clears all of them; with an empty list
        // it stays at top.
        bottom = std::max(bottom, top + place.height());
    }
    return bottom;
}

void render(Gallery::Shooter& shooter)
{
    // One page per language; the four rows stack with 16 px gaps, and each row's returned bottom
    // sets the next row's top.
    for (const QString& language : Gallery::languages()) {
        const bool chinese = language == QLatin1String("Chinese");
        QWidget* host = Gallery::Shooter::page(1520, 1040);
        int bottom = row(10, uprightStrips(host, chinese), QSize());
        bottom = row(bottom + 16, uprightStrips(host, chinese), kDesign);
        bottom = row(bottom + 16, inputStrips(host, chinese), QSize());
        // The last row shows the input strips at 340 x 90, grown to their minimum where that is
        // larger.
        row(bottom + 16, inputStrips(host, chinese), QSize(340, 90));
        shooter.setLanguage(language);
        shooter.shoot("OriginS1Strips-" + language, host);
        // The page is deleted after its shot, so the next language starts on a new page.
        delete host;
    }
}

// The namespace-scope initialiser calls addPage at program start; "OriginS1Strips" is the same
// prefix render uses in its shot names.
const bool kRegistered =
    Gallery::addPage({QStringLiteral("OriginS1Strips"), Gallery::shotNames({"OriginS1Strips"}), &render, {1, 2}});

} // namespace
