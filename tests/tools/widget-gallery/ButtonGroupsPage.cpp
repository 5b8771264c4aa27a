// Gallery page of the image button groups, the switch rows and the tinted
// image button: every group at its designer size in each of its states (so
// each key can be seen under its button), the selectors with each row chosen,
// the per-button groups off, on and disabled, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/buttons/groups/PushButtonGroupS1M1.h"
#include "widgets/buttons/groups/PushButtonGroupS1M10.h"
#include "widgets/buttons/groups/PushButtonGroupS1M11.h"
#include "widgets/buttons/groups/PushButtonGroupS1M12.h"
#include "widgets/buttons/groups/PushButtonGroupS1M13.h"
#include "widgets/buttons/groups/PushButtonGroupS1M14.h"
#include "widgets/buttons/groups/PushButtonGroupS1M15.h"
#include "widgets/buttons/groups/PushButtonGroupS1M16.h"
#include "widgets/buttons/groups/PushButtonGroupS1M17.h"
#include "widgets/buttons/groups/PushButtonGroupS1M18.h"
#include "widgets/buttons/groups/PushButtonGroupS1M19.h"
#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/buttons/groups/PushButtonGroupS1M20.h"
#include "widgets/buttons/groups/PushButtonGroupS1M3.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/buttons/groups/PushButtonGroupS1M5.h"
#include "widgets/buttons/groups/PushButtonGroupS1M6.h"
#include "widgets/buttons/groups/PushButtonGroupS1M7.h"
#include "widgets/buttons/groups/PushButtonGroupS1M8.h"
#include "widgets/buttons/groups/PushButtonGroupS1M9.h"
#include "widgets/buttons/rows/PushButtonS1M7.h"
#include "widgets/buttons/rows/PushButtonS1M8.h"
#include "widgets/buttons/rows/PushButtonS1M9.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Spacing between rows, between the groups in a row, and around the page.
constexpr int kGap = 12;
// Width of the name column; a group's first column starts at this x.
constexpr int kLabelWidth = 170;

using MaskFactory = std::function<PushButtonGroupMask*(QWidget*)>;

// The factory creates a fresh group of type Group as a child of the given parent on each call;
// maskRows calls it once per mask image.
template <typename Group> MaskFactory maskGroup()
{
    return [](QWidget* parent) { return new Group(parent); };
}

void nameLabel(QWidget* host, const QString& text, int y, int height)
{
    // The label spans x from kGap to kLabelWidth, so it is 158 pixels wide at the current
    // constants.
    Gallery::nameLabel(host, text, QRect(kGap, y, kLabelWidth - kGap, height));
}

// One row per group: its class name, then the group in every state of its
// mask, from all off to all on.
void maskRows(Gallery::Shooter& shooter, const QString& name,
              const QList<const PushButtonGroupTable::FrameGroup*>& tables, const QList<MaskFactory>& factories)
{
    int width = 0;
    int height = kGap;
    for (const auto* table : tables) {
        // The page is as wide as the widest row, e.g. four images of a 40-wide group give 170 + 4
        // * (40 + 12) = 378; the height adds each row's designer height and one gap.
        width = qMax(width, kLabelWidth + int(table->images.size()) * (table->form.designer.width() + kGap));
        height += table->form.designer.height() + kGap;
    }
    QWidget* host = Gallery::Shooter::page(width, height);
    int y = kGap;
    for (int row = 0; row < tables.size(); ++row) {
        const auto* table = tables[row];
        const QSize size = table->form.designer;
        // Cuts the "PushButtonGroup" prefix, so "PushButtonGroupS1M4" is labelled "S1M4".
        nameLabel(host, table->className.mid(int(strlen("PushButtonGroup"))), y, size.height());
        for (int mask = 0; mask < table->images.size(); ++mask) {
            // factories[row] must build the group that tables[row] describes; render passes both
            // lists in the same order.
            PushButtonGroupMask* group = factories[row](host);
            group->setGeometry(kLabelWidth + mask * (size.width() + kGap), y, size.width(), size.height());
            group->setFont(GlobalFont::font());
            for (int bit = 0; bit < table->keys.size(); ++bit) {
                // Bit i of the image index sets key i, so with two keys the images 0 to 3 give the
                // keys off-off, on-off, off-on and on-on.
                group->setState(table->keys[bit].name, (mask & (1 << bit)) ? "1" : "0", false);
            }
        }
        y += size.height() + kGap;
    }
    shooter.shoot(name, host);
    delete host;
}

void selectors(Gallery::Shooter& shooter, const QString& language)
{
    // Three rows of heights 70, 60 and 60 with a gap above each and one below, and three 100-wide
    // columns.
    QWidget* host = Gallery::Shooter::page(kLabelWidth + 3 * (100 + kGap), 70 + 60 + 60 + 4 * kGap);
    const QStringList mics{"Mic1", "Mic35", "MicHP"};
    nameLabel(host, "S1M9", kGap, 70);
    nameLabel(host, "S1M6", 70 + 2 * kGap, 60);
    nameLabel(host, "S1M14", 130 + 3 * kGap, 60);
    for (int i = 0; i < 3; ++i) {
        auto* pictures = new PushButtonGroupS1M9(host);
        // The 60-wide picture group sits at the left of its 100-wide column.
        pictures->setGeometry(kLabelWidth + i * (100 + kGap), kGap, 60, 70);
        pictures->setState(mics[i], "1", false);
        auto* text = new PushButtonGroupS1M6(host);
        text->setFont(GlobalFont::font());
        text->setLanguage(language);
        text->setGeometry(kLabelWidth + i * (100 + kGap), 70 + 2 * kGap, 100, 60);
        text->setState(mics[i], "1", false);
        // S1M14 is shown in the first two columns only, choosing "XLR" in the first and "MicHP" in
        // the second.
        if (i < 2) {
            auto* pair = new PushButtonGroupS1M14(host);
            pair->setGeometry(kLabelWidth + i * (100 + kGap), 130 + 3 * kGap, 100, 60);
            pair->setState(i == 0 ? "XLR" : "MicHP", "1", false);
        }
    }
    shooter.shoot("PushButtonGroups-Selectors-" + language, host);
    delete host;
}

// The per-button groups all off, all on, and with the effect buttons disabled.
void keyGroups(Gallery::Shooter& shooter, const QString& language)
{
    // Two rows, 200 and 88 high, in three columns, one for each look.
    QWidget* host = Gallery::Shooter::page(kLabelWidth + 3 * (100 + kGap), 200 + 88 + 3 * kGap);
    nameLabel(host, "S1M13", kGap, 200);
    nameLabel(host, "S1M15", 200 + 2 * kGap, 88);
    const QStringList effects{"INST", "48V", "NC", "EQ", "COMP", "EXP", "DUCKING"};
    const QStringList switches{"ANTI", "AUTO", "SOLO", "MUTE"};
    // Look 0 has every key off, look 1 every key on, and look 2 every key off, with the effect
    // buttons disabled and SOLO on.
    for (int look = 0; look < 3; ++look) {
        auto* effectGroup = new PushButtonGroupS1M13(host);
        // The extra 10 centres the 80-wide effect group in its 100-wide column.
        effectGroup->setGeometry(kLabelWidth + look * (100 + kGap) + 10, kGap, 80, 200);
        auto* switchGroup = new PushButtonGroupS1M15(host);
        switchGroup->setGeometry(kLabelWidth + look * (100 + kGap), 200 + 2 * kGap, 100, 88);
        for (const QString& name : effects) {
            effectGroup->setState(name, look == 1 ? "1" : "0", false);
        }
        for (const QString& name : switches) {
            switchGroup->setState(name, look == 1 ? "1" : "0", false);
        }
        if (look == 2) {
            for (const QString& name : effects) {
                effectGroup->setButtonEnabled(name, false);
            }
            switchGroup->setState("SOLO", "1", false);
        }
    }
    shooter.shoot("PushButtonGroups-Keys-" + language, host);
    delete host;
}

// The switch rows at sizes their strips give them: untouched, and with a
// choice and the toggles on.
void switchRows(Gallery::Shooter& shooter, const QString& language)
{
    const QSize muteSize(200, 30);
    const QSize blockSize(200, 200);
    const QSize pairSize(200, 100);
    QWidget* host = Gallery::Shooter::page(kLabelWidth + 2 * (200 + kGap), 30 + 200 + 100 + 4 * kGap);
    // The label rows are 32, 200 and 100 high, so the blocks start at y 12, 56 and 268; the
    // 30-high mute row sits in the first.
    nameLabel(host, "PushButtonS1M7", kGap, 32);
    nameLabel(host, "PushButtonS1M8", 32 + 2 * kGap, 200);
    nameLabel(host, "PushButtonS1M9", 232 + 3 * kGap, 100);
    // Column 0 shows each row as constructed; column 1 makes a choice and turns the toggles on.
    for (int lit = 0; lit < 2; ++lit) {
        const int x = kLabelWidth + lit * (200 + kGap);
        auto* mute = new PushButtonS1M7(host);
        mute->setFont(GlobalFont::font());
        mute->setGeometry(QRect(QPoint(x, kGap), muteSize));
        auto* block = new PushButtonS1M8(host);
        block->setFont(GlobalFont::font());
        block->setGeometry(QRect(QPoint(x, 32 + 2 * kGap), blockSize));
        auto* pair = new PushButtonS1M9(host);
        pair->setFont(GlobalFont::font());
        pair->setGeometry(QRect(QPoint(x, 232 + 3 * kGap), pairSize));
        if (lit) {
            mute->setStateMUTE(true);
            // Each setter returns the row, so the choice and both toggles go in one chain.
            block->selectMic35().setState48V(true).setStateMUTE(true);
            pair->setState48V(true).setStateMUTE(true);
        }
    }
    shooter.shoot("SwitchRows-" + language, host);
    delete host;
}

// Grey pictures of the project's own for the tinted button: a headphone-like
// arc, and a filled variant for the checked state.
QString drawGameImage(const QString& folder, const QString& name, bool filled, const QColor& colour)
{
    // A transparent 96 by 96 canvas, so only the drawn strokes carry colour.
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    // Qt angles are in sixteenths of a degree: 180 * 16 draws the upper half of the circle.
    painter.drawArc(QRectF(16, 14, 64, 64), 0, 180 * 16);
    // The two rounded rectangles sit at either end of the arc, and the brush fills them only in
    // the filled variant.
    painter.drawRoundedRect(QRectF(12, 46, 18, 32), 6, 6);
    painter.drawRoundedRect(QRectF(66, 46, 18, 32), 6, 6);
    painter.end();
    const QString path = QDir(folder).filePath(name);
    // The picture is written into the caller's temporary folder, and its path is what the button
    // loads.
    image.save(path);
    return path;
}

void tintedButtons(Gallery::Shooter& shooter, const QString& language)
{
    // The folder, and the pictures in it, last until tintedButtons returns, after the shot.
    QTemporaryDir folder;
    // The normal picture is half transparent, so the tint shows it dimmer than hover.
    const QString normal = drawGameImage(folder.path(), "normal.png", false, QColor(150, 150, 150, 120));
    const QString hover = drawGameImage(folder.path(), "hover.png", false, QColor(230, 230, 230));
    const QString checked = drawGameImage(folder.path(), "checked.png", true, QColor(40, 140, 220));
    // Six slots of 64 plus gaps: five buttons and the clone.
    QWidget* host = Gallery::Shooter::page(6 * (64 + kGap) + kGap, 64 + 2 * kGap);
    QList<PushButtonS2M1*> buttons;
    for (int i = 0; i < 5; ++i) {
        auto* button = new PushButtonS2M1(host);
        button->setImages(normal, checked, hover, hover);
        button->setGeometry(kGap + i * (64 + kGap), kGap, 64, 64);
        buttons << button;
    }
    host->show();
    // The host is shown and settled before the events below reach the buttons.
    Gallery::Shooter::settle();
    // normal; hovered; pressed; checked and tinted; checked in its own colours
    QEvent enter(QEvent::Enter);
    // An Enter event puts the second button in its hover look without moving the pointer.
    QApplication::sendEvent(buttons[1], &enter);
    // The press stays held through the shot and is released only after it.
    QTest::mousePress(buttons[2], Qt::LeftButton);
    buttons[3]->setChecked(true);
    buttons[4]->setCheckedImageUntinted(true);
    buttons[4]->setChecked(true);
    // The clone is taken after the fourth button is checked, and needs its own show() because the
    // host is already visible.
    PushButtonS2M1* copy = buttons[3]->clone(host);
    copy->move(kGap + 5 * (64 + kGap), kGap);
    copy->show();
    shooter.shoot("PushButtonS2M1-" + language, host);
    // The release pairs with the press above before the host and its buttons are deleted.
    QTest::mouseRelease(buttons[2], Qt::LeftButton);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    using namespace PushButtonGroupTable;
    for (const QString& language : Gallery::languages()) {
        // One setLanguage call per language covers every shot that follows for it.
        shooter.setLanguage(language);
        // Each table pointer and factory are given in matching order, one row per group.
        maskRows(shooter, "PushButtonGroups-Mute-" + language, {&kS1M4, &kS1M18, &kS1M8, &kS1M19},
                 {maskGroup<PushButtonGroupS1M4>(), maskGroup<PushButtonGroupS1M18>(), maskGroup<PushButtonGroupS1M8>(),
                  maskGroup<PushButtonGroupS1M19>()});
        maskRows(
            shooter, "PushButtonGroups-Pairs-" + language, {&kS1M2, &kS1M20, &kS1M5},
            {maskGroup<PushButtonGroupS1M2>(), maskGroup<PushButtonGroupS1M20>(), maskGroup<PushButtonGroupS1M5>()});
        maskRows(shooter, "PushButtonGroups-AntiSoloMute-" + language, {&kS1M3, &kS1M16, &kS1M7, &kS1M17},
                 {maskGroup<PushButtonGroupS1M3>(), maskGroup<PushButtonGroupS1M16>(), maskGroup<PushButtonGroupS1M7>(),
                  maskGroup<PushButtonGroupS1M17>()});
        maskRows(
            shooter, "PushButtonGroups-Effects-" + language, {&kS1M1, &kS1M10, &kS1M12},
            {maskGroup<PushButtonGroupS1M1>(), maskGroup<PushButtonGroupS1M10>(), maskGroup<PushButtonGroupS1M12>()});
        maskRows(shooter, "PushButtonGroups-S1M11-" + language, {&kS1M11}, {maskGroup<PushButtonGroupS1M11>()});
        selectors(shooter, language);
        keyGroups(shooter, language);
        switchRows(shooter, language);
        tintedButtons(shooter, language);
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("ButtonGroups"),
     Gallery::shotNames({"PushButtonGroups-Mute", "PushButtonGroups-Pairs", "PushButtonGroups-AntiSoloMute",
                         "PushButtonGroups-Effects", "PushButtonGroups-S1M11", "PushButtonGroups-Selectors",
                         "PushButtonGroups-Keys", "SwitchRows", "PushButtonS2M1"}),
     &render,
     {1, 2}});

} // namespace
