/*
 * Builds the look shared by the unframed panels: a title rule with only its top corners rounded, a
 * push-button rule, and the title font fit. panelSheet and compressorSheet differ only in their
 * base QWidget and QLabel rules; both append the same title and button rules.
 */
#include "EffectPanelLook.h"

#include "app/GlobalFont.h"
#include "strips/base/StripNameBar.h"

#include <QFont>
#include <QLineEdit>

#include <algorithm>

namespace EffectPanelLook {

namespace {

QString titleRule(double radius)
{
    return QStringLiteral("QLineEdit { color: rgb(161, 161, 161); background-color: rgb(46, 46, 46); "
                          "border-top-left-radius: %1px; border-top-right-radius: %1px; "
                          "border-bottom-left-radius: 0px; border-bottom-right-radius: 0px; "
                          "selection-color: rgb(0, 121, 107); selection-background-color: rgb(224, 247, 250); }")
        .arg(radius, 0, 'g');
}

const QString kButtonRule = QStringLiteral("QPushButton { color: rgb(161, 161, 161); background-color: transparent; }"
                                           "QPushButton:checked { color: rgb(229, 229, 229); }");

} // namespace

void fitTitle(QLineEdit& title, QFont& font)
{
    // Fitted to the title's current height, so the title must be sized before this call.
    const int fitted = GlobalFont::fitPointSizeToHeight(std::as_const(font), title.height());
    // The name bar's ladder without the point it takes off last.
    font.setPointSize(std::max(1, StripNameBar::nameFontSize(fitted, StripNameBar::FontRule::Stepped) + 1));
    title.setFont(font);
}

QString panelSheet(double radius)
{
    return QStringLiteral("QWidget { color: rgb(222, 222, 222); background-color: #161616; border-radius: 8px; }"
                          "QLabel { background: transparent; }") +
           titleRule(radius) + kButtonRule;
}

QString compressorSheet(double radius)
{
    return QStringLiteral("QWidget {   background-color: #161616;   border-radius: 8px;}"
                          "QLabel{background:transparent;color: rgb(161, 161, 161);}") +
           titleRule(radius) + kButtonRule;
}

bool isLanguage(const QString& value)
{
    // Exact, case-sensitive comparison.
    return value == QLatin1String("English") || value == QLatin1String("Chinese");
}

} // namespace EffectPanelLook
