// Gallery page of the strip columns with test strips: the Prof page's input
// column, the mixer column with its tabs (current and hovered, filled with
// the panel and outlined without it) and a Game column, each in English and
// Chinese as the language broadcast gives them their titles.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "support/TestStrips.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Three mixes, each given one colour for all three of its colour fields.
const QList<MixInfo> kMixes{{"MixA", "Mix A", QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")},
                            {"MixB", "Mix B", QColor("#00AAFF"), QColor("#00AAFF"), QColor("#00AAFF")},
                            {"MixC", "Mix C", QColor("#FFEB3B"), QColor("#FFEB3B"), QColor("#FFEB3B")}};

// Builds one 90x300 strip per name, with no parent, returned through the base type that the
// column's setWidgetList takes.
template <typename Strip, typename Base> QList<Base*> strips(const QStringList& names)
{
    QList<Base*> list;
    for (const QString& name : names) {
        list << new Strip(name, QSize(90, 300));
    }
    return list;
}

void inputColumn(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(460, 340);
    auto* column = new FieldInputS1M1(host, "FieldInput");
    column->setGeometry(10, 10, 440, 320);
    column->setFont(GlobalFont::font());
    // The box shown, one strip hidden and offered.
    const QList<InputBase*> list = strips<TestInputStrip, InputBase>({"IN 1", "IN 2", "OTG IN"});
    column->setWidgetList(list).setDefaultVisibleList(list);
    // All three strips are the default, and IN 2 is left out of the visible list.
    column->setVisibleList({"IN 1", "OTG IN"});
    AppSettingsSubject::instance().addObserver(column);
    shooter.setLanguage(language);
    shooter.shoot("Fields-Input-" + language, host);
    AppSettingsSubject::instance().removeObserver(column);
    delete host;
}

void mixerColumn(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(660, 700);
    // Two columns on one host: the filled one at y 10 and the outlined one at y 355, which is 10 +
    // 335 + 10.
    for (bool filled : {true, false}) {
        auto* column = new FieldMixerS1M1(host, "FieldMixer");
        column->setGeometry(10, filled ? 10 : 355, 640, 335);
        column->setMixList(kMixes);
        column->setFont(GlobalFont::font());
        column->setStripAreaVisible(filled).setAdditionVisible(true);
        const QList<MixerBase*> list = strips<TestMixerStrip, MixerBase>({"IN", "OTG IN", "FX", "Playback 1/2"});
        column->setWidgetList(list);
        column->setVisibleList({"IN", "OTG IN", "Playback 1/2"});
        column->setCurrentMix("MixA");
        // A synthetic Enter event sent straight to the MixC tab makes it hovered while MixA is
        // current. const_cast is needed because tab() returns a const label.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(const_cast<QLabel*>(column->tab("MixC")), &enter);
        AppSettingsSubject::instance().addObserver(column);
    }
    shooter.setLanguage(language);
    shooter.shoot("Fields-Mixer-" + language, host);
    // Both columns are found as children and removed from the subject before the host, and with it
    // the columns, is deleted.
    for (auto* column : host->findChildren<FieldMixerS1M1*>()) {
        AppSettingsSubject::instance().removeObserver(column);
    }
    delete host;
}

void gameColumn(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(420, 520);
    auto* column = new FieldOriginS1M2(host, "FieldInput");
    column->setGeometry(10, 10, 400, 500);
    // The keys are the same strings as Gallery::languages(), so each broadcast language finds its
    // title.
    column->setLanguageTexts({{"English", {{"FieldTitle", "INPUT"}}}, {"Chinese", {{"FieldTitle", "输入"}}}});
    column->setBackgroundColor(QColor(18, 19, 23)).setTitleHeight(8);
    column->setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(false);
    column->setFont(GlobalFont::font());
    column->setStripSpacing(2.7f).setBottomMargin(5).setScrollBarColor(Qt::transparent);
    const QList<OriginBase*> list = strips<TestOriginStrip, OriginBase>({"IN 1", "IN 2", "OTG IN"});
    column->setWidgetList(list).setDefaultVisibleList(list);
    column->setVisibleList({"IN 1", "IN 2", "OTG IN"});
    // The theme colour is given to this column directly, before it is registered, so no other
    // observer receives it.
    column->appSettingsChanged(QString(), "Theme", "#43cf7c");
    AppSettingsSubject::instance().addObserver(column);
    shooter.setLanguage(language);
    shooter.shoot("Fields-Game-" + language, host);
    AppSettingsSubject::instance().removeObserver(column);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        inputColumn(shooter, language);
        mixerColumn(shooter, language);
        gameColumn(shooter, language);
    }
}

// This page is rendered at ratios 1 and 2.
const bool kRegistered = Gallery::addPage(
    {QStringLiteral("Fields"), Gallery::shotNames({"Fields-Input", "Fields-Mixer", "Fields-Game"}), &render, {1, 2}});

} // namespace
