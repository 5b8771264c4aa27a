// Gallery page of the HiFi page: the whole page at the console's size in
// both languages, under a dark and a light system palette (each with one of
// the page's message boxes, whose look follows the palette), with the PEQ
// button's warning border lit, and with the filter pop-up open; then each
// sidebar and top-bar control alone at its size.

#include "Gallery.h"

#include "hifi/HIFI_Widget.h"
#include "hifi/HifiMessageBox.h"
#include "hifi/sidebar/SidebarChoicePopup.h"
#include "hifi/sidebar/SidebarMeterWidget.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "support/InjectedMeterClock.h"

#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 800;

// A copy of the application palette with only the Window colour changed.
QPalette paletteWithWindow(const QColor& window)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

// A page fed as the main window feeds it: volume, levels, a PCM rate, the
// filter and EQ set names, two outputs.
HIFI_Widget* makePage(QWidget* host)
{
    // Set before each page is built.
    qputenv("QRCC_EQ_FORCE_CPU", "1");
    auto* page = new HIFI_Widget(host);
    page->setGeometry(0, 0, kWidth, kHeight);
    page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
    page->setPcmFilterNames({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")});
    page->setPcmFilterIndex(1);
    page->setDeviceVolume(150);
    page->setSampleRate(QStringLiteral("PCM 96K"), true);
    page->setOutputSelection(5);
    page->setMeterLevelLeft(180);
    page->setMeterLevelRight(260);
    auto* meter = page->findChild<SidebarMeterWidget*>(QStringLiteral("sidebar.device.meter"));
    // The meter's animation is stepped 40 times by hand, so the levels set above are drawn before
    // the first shot.
    for (int i = 0; i < 40; ++i) {
        meter->tick();
    }
    return page;
}

// The page with a message box over it, shot while the box is open.
void pageWithBox(Gallery::Shooter& shooter, const QString& name, bool dark, const QString& language)
{
    // The palette is saved here and restored after the host is deleted, so later shots keep the
    // original palette.
    const QPalette original = QGuiApplication::palette();
    QApplication::setPalette(paletteWithWindow(dark ? QColor(40, 40, 40) : QColor(236, 236, 236)));
    QWidget* host = Gallery::Shooter::page(kWidth, kHeight);
    HIFI_Widget* page = makePage(host);
    // The plain page is shot first, before the box.
    shooter.shoot(name, host);
    // The runner stands in for the box's modal run. It shows the box, settles, moves it to (560,
    // 320) of the host in global coordinates, shoots page and box, and returns Ok at once. It
    // captures locals by reference, so it is cleared below before they go.
    HifiMessageBox::setRunner([&](QMessageBox& box) {
        box.show();
        Gallery::Shooter::settle();
        box.move(host->mapToGlobal(QPoint(560, 320)));
        shooter.shoot(name + QStringLiteral("-Box"), host, {&box});
        return int(QMessageBox::Ok);
    });
    // Any language other than exactly "Chinese" gets the English title and text.
    showPageMessageBox(page, QMessageBox::Information,
                       language == QLatin1String("Chinese") ? QStringLiteral("导出 EQ 到设备")
                                                            : QStringLiteral("Export EQ to Device"),
                       language == QLatin1String("Chinese") ? QStringLiteral("已将<b>Room</b>导出到 EQ2。")
                                                            : QStringLiteral("Exported <b>Room</b> to EQ2."));
    // The runner is cleared before the host is deleted.
    HifiMessageBox::setRunner({});
    delete host;
    QApplication::setPalette(original);
}

void wholePage(Gallery::Shooter& shooter, const QString& language)
{
    shooter.setLanguage(language);
    pageWithBox(shooter, QStringLiteral("Page-%1-Dark").arg(language), true, language);
    pageWithBox(shooter, QStringLiteral("Page-%1-Light").arg(language), false, language);

    QWidget* host = Gallery::Shooter::page(kWidth, kHeight);
    HIFI_Widget* page = makePage(host);
    // USB with a DSD stream and PEQ on: the PEQ button warns.
    page->setSampleRate(QStringLiteral("DSD128"), false);
    shooter.shoot(QStringLiteral("Page-%1-Blinking").arg(language), host);

    page->setSampleRate(QStringLiteral("PCM 96K"), true);
    auto* filter = page->findChild<SidebarSplitDropdownButton*>(QStringLiteral("sidebar.mode.filter"));
    // A press and a release sent 5 px inside the button's right edge, at its vertical middle. The
    // release carries NoButton because no button is still held after it.
    const QPointF at(filter->width() - 5, filter->height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, filter->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(filter, &event);
    }
    // Held by QPointer, so if the popup is gone it is null and the shot is taken without an extra
    // window.
    QPointer<QWidget> popup = filter->popup();
    shooter.shoot(QStringLiteral("Page-%1-Popup").arg(language), host,
                  popup ? QList<QWidget*>{popup} : QList<QWidget*>{});
    if (popup) {
        popup->close();
    }

    // The Import menu open under its button.
    auto* import = page->findChild<TopbarDropdownButton*>(QStringLiteral("topbar.import"));
    import->openMenu();
    Gallery::Shooter::settle();
    shooter.shoot(QStringLiteral("Page-%1-ImportMenu").arg(language), host, {import->menu()});
    import->menu()->close();
    delete host;
}

// Each control alone, at its size, on the sidebar's or top bar's colour.
void controls(Gallery::Shooter& shooter)
{
    {
        QWidget* host = Gallery::Shooter::page(160, 130, QColor(0x17, 0x18, 0x18));
        auto* dial = new SidebarVolumeDial(host);
        dial->setRange(0, 198);
        // The range runs from 0 to 198. The text shows (v − 198) × 0.5 dB with one decimal: 138
        // gives "-30.0dB", 0 gives "-99.0dB" and 198 gives "0.0dB".
        dial->setTextZones({{0, 198, [](double v) { return QStringLiteral("%1dB").arg((v - 198) * 0.5, 0, 'f', 1); }}});
        dial->setValueQuietly(138);
        dial->move(26, 11);
        shooter.shoot(QStringLiteral("VolumeDial"), host);
        delete host;
    }
    {
        QWidget* host = Gallery::Shooter::page(220, 60, QColor(0x17, 0x18, 0x18));
        // A clipped left side falling for 60 ms, the right one steady.
        InjectedMeterClock clock;
        auto* meter = new SidebarMeterWidget(host);
        meter->setGeometry(8, 9, 200, 42);
        meter->setLevelLeft(0);
        meter->setLevelRight(300);
        // The left level starts at 0, one step passes, then it jumps to 1400 and six more steps
        // pass. The right level stays at 300 all along.
        clock.pass(SidebarMeterWidget::kStepMs);
        meter->setLevelLeft(1400);
        clock.pass(6 * SidebarMeterWidget::kStepMs);
        shooter.shoot(QStringLiteral("Meter"), host);
        delete host;
    }
    {
        QWidget* host = Gallery::Shooter::page(230, 70, QColor(0x17, 0x18, 0x18));
        qputenv("QRCC_EQ_FORCE_CPU", "1");
        // Built on the stack only for its style sheet, and destroyed at the end of the block after
        // the host.
        HIFI_Widget sheet;                // lends its style sheet to the buttons
        auto* sidebar = new QFrame(host); // the style sheet's rules hold in the sidebar
        sidebar->setObjectName(QStringLiteral("sidebar"));
        sidebar->setGeometry(host->rect());
        sidebar->setStyleSheet(sheet.styleSheet());
        int x = 8;
        // Four buttons, 55 px apart from x = 8: peq checked ("EQ2"), peq unchecked ("F1"), filter
        // checked, filter unchecked.
        for (const char* role : {"peq", "filter"}) {
            for (bool checked : {true, false}) {
                auto* button = static_cast<SidebarSplitDropdownButton*>(HIFI_Widget::makeSidebarSplitButton(
                    sidebar, QStringLiteral("split"), QString::fromLatin1(checked ? "EQ2" : "F1"),
                    QLatin1String(role)));
                button->setChecked(checked);
                button->move(x, 17);
                x += 55;
            }
        }
        shooter.shoot(QStringLiteral("SplitButtons"), host);
        delete host;
    }
    {
        QWidget* host = Gallery::Shooter::page(120, 140, QColor(0x14, 0x14, 0x14));
        auto* anchor = new QWidget(host);
        anchor->setGeometry(8, 4, 47, 1);
        // The host shows first: a pop-up closes when another window activates.
        host->show();
        Gallery::Shooter::settle();
        // Held by QPointer; if the popup closes itself before the shot, the shot has no extra
        // window.
        QPointer<SidebarChoicePopup> popup = new SidebarChoicePopup(host, {"F1", "F2", "F3", "F4", "F5"}, {});
        popup->showBelow(anchor);
        shooter.shoot(QStringLiteral("ChoicePopup"), host, popup ? QList<QWidget*>{popup} : QList<QWidget*>{});
        if (popup) {
            popup->close();
        }
        delete host;
    }
    {
        QWidget* host = Gallery::Shooter::page(300, 60);
        // Modes 0, 1 and 2, side by side at x = 8, 103 and 198.
        for (int mode = 0; mode < 3; ++mode) {
            auto* selector = new TopbarChannelSelector(host);
            selector->setMode(mode);
            selector->move(8 + mode * 95, 9);
        }
        shooter.shoot(QStringLiteral("ChannelSelector"), host);
        delete host;
    }
    {
        QWidget* host = Gallery::Shooter::page(380, 50);
        auto* menu = new QMenu(host);
        auto* import = new TopbarDropdownButton(host, QStringLiteral("Import"), menu, 75);
        import->move(8, 10);
        // Both dropdown buttons share one menu, which they never open here.
        auto* source = new TopbarDropdownButton(host, QStringLiteral("A long measurement name.txt"), menu, 125);
        source->move(95, 10);
        auto* fader = new PreFaderSlider(host);
        // -35 on a range from -120 to 120.
        fader->setRange(-120, 120);
        fader->setValue(-35);
        fader->setGeometry(232, 10, 140, 30);
        shooter.shoot(QStringLiteral("TopBarControls"), host);
        delete host;
    }
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        wholePage(shooter, language);
    }
    // The single controls are shot once, in English, after every language's whole page.
    shooter.setLanguage(QStringLiteral("English"));
    controls(shooter);
}

// The names must match what render shoots: seven page shots for each language, languages
// outermost, then six control shots.
QStringList shots()
{
    QStringList names;
    for (const QString& language : Gallery::languages()) {
        for (const char* kind : {"Dark", "Dark-Box", "Light", "Light-Box", "Blinking", "Popup", "ImportMenu"}) {
            names << QStringLiteral("Page-%1-%2").arg(language, QLatin1String(kind));
        }
    }
    return names +
           QStringList{"VolumeDial", "Meter", "SplitButtons", "ChoicePopup", "ChannelSelector", "TopBarControls"};
}

const bool kRegistered = Gallery::addPage({QStringLiteral("HiFi"), shots(), &render, {1, 2}});

} // namespace
