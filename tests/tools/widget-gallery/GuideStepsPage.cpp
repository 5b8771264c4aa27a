// Gallery page of the guided tours' step bubbles: the console look with its
// arrow on the left (first step, bulleted paragraphs) and on the right (last
// step, one paragraph), and the Game look in the first-start theme colour
// (a middle step), over a dimmed page, at scale 1.0 and 1.5.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "mainwindow/guide/GuideStepWidget1.h"
#include "mainwindow/guide/GuideStepWidget2.h"

namespace {

// Pixels between the bubbles and around them; it is also each bubble's top offset and part of the
// page width.
constexpr int kGap = 16;

// Builds one step in the given language. Any language other than exactly "English" gets the
// Chinese texts. `texts.mid(0, paragraphs)` keeps the first paragraphs of the four: 2 keeps the
// XLR and 48 V lines, and 1 keeps only the XLR line.
GuideStepInfo step(const QString& language, int arrowSide, int paragraphs)
{
    const bool english = language == QLatin1String("English");
    GuideStepInfo info;
    info.title = english ? QStringLiteral("Input Switching") : QStringLiteral("输入切换");
    const QStringList texts =
        english ? QStringList{QStringLiteral("XLR: dynamic/condenser; TRRS: CTIA headset; High-Z: instruments."),
                              QStringLiteral("48 V: phantom for condensers only."),
                              QStringLiteral("Headset: fixed 2.5 V bias; not 48 V."),
                              QStringLiteral("Cables: 48 V off; volume down.")}
                : QStringList{QStringLiteral("XLR：接动圈/电容麦；TRRS：CTIA 耳麦；INST：高阻乐器输入。"),
                              QStringLiteral("48 V 为电容麦提供 48 V 幻象电源。"),
                              QStringLiteral("耳麦固定提供 2.5 V 偏置电压，与 48 V 无关。"),
                              QStringLiteral("插拔前关闭 48 V 并降低音量。")};
    info.texts = texts.mid(0, paragraphs);
    info.arrowSide = arrowSide;
    // Every bubble puts its arrow at the same height, whichever side it is on.
    info.arrowY = 40;
    return info;
}

void bubbles(Gallery::Shooter& shooter, const QString& language, double scale)
{
    // The width fits three bubbles 250 wide at the scale, plus four gaps. At 1.5 that is int(1125
    // + 64) = 1189 by 360; at 1.0 it is 814 by 240.
    QWidget* host = Gallery::Shooter::page(int(3 * 250 * scale + 4 * kGap), int(240 * scale), QColor(40, 40, 40));
    // All three bubbles are children of the host, so the `delete host` at the end frees them as
    // well.
    GuideStepBaseWidget* looks[] = {new GuideStepWidget1(host), new GuideStepWidget1(host), new GuideStepWidget2(host)};
    GuideStepInfo steps[] = {step(language, 1, 2), step(language, 2, 1), step(language, 0, 4)};
    // Only the third, Game-look step gets the theme colours. Its border is the accent colour at
    // alpha 127, and its button keeps one colour when hovered.
    steps[2].borderColor = QColor(255, 241, 162, 127);
    steps[2].accentColor = QColor(255, 241, 162);
    steps[2].fillColor = QColor(14, 14, 12);
    steps[2].buttonColor = steps[2].buttonHoverColor = QColor(37, 35, 27);
    // The step numbers shown, each out of 8: the first (0), the last (7) and a middle one (3).
    // They match the arrow sides chosen above.
    const int indices[] = {0, 7, 3};
    int x = kGap;
    for (int i = 0; i < 3; ++i) {
        looks[i]->setFont(GlobalFont::font());
        looks[i]->setScaleFactor(scale);
        looks[i]->setLanguage(language);
        // The position is set before setStep, so each bubble is placed at the running x.
        steps[i].position = QPoint(x, kGap);
        looks[i]->setStep(steps[i], indices[i], 8);
        // x moves by the bubble's width as it stands after setStep at this scale, so the next
        // bubble starts one gap to the right.
        x += looks[i]->width() + kGap;
    }
    // Any scale other than 1.0 is named "1.5x".
    shooter.shoot(QStringLiteral("GuideSteps-%1-%2").arg(scale == 1.0 ? "1x" : "1.5x", language), host);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        bubbles(shooter, language, 1.0);
        bubbles(shooter, language, 1.5);
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("GuideSteps"), Gallery::shotNames({"GuideSteps-1x", "GuideSteps-1.5x"}), &render, {1, 2}});

} // namespace
