/*
 * Turns a tour's step table into the host's steps. For each step, each target's screen rectangle
 * is mapped into the host and grown, and the resulting highlights give a reference rectangle. The
 * bubble's position and arrow height are computed from that rectangle before the host's addStep
 * gets them with the scheme's colours. Texts go as a two-language map the host picks from. pending
 * reads whether a tour's setting still asks for it.
 */
#include "GuideTour.h"

#include "app/AppSettingsSubject.h"

QRect GuideTour::map(const QWidget& host, const QRect& global)
{
    // Only the top-left is mapped, and the whole rectangle is shifted by that offset. A global
    // corner at (500, 300) that maps to (120, 80) moves the rectangle by (-380, -220).
    return global.translated(host.mapFromGlobal(global.topLeft()) - global.topLeft());
}

QRect GuideTour::grown(const QRect& rect, GuideTarget::Grow grow)
{
    switch (grow) {
    case GuideTarget::Grow::All:
        return rect.adjusted(-1, -1, 1, 1);
    case GuideTarget::Grow::Sideways:
        return rect.adjusted(-1, 0, 1, 0);
    case GuideTarget::Grow::None:
        break;
    }
    return rect;
}

ZQ40_PrivateWidget9::Texts GuideTour::texts(const GuideText& text)
{
    return {{QStringLiteral("Chinese"), QString::fromUtf8(text.chinese)},
            {QStringLiteral("English"), QString::fromUtf8(text.english)}};
}

bool GuideTour::pending(const char* key)
{
    const QVariant stored = AppSettingsSubject::readSetting(key);
    // A missing setting counts as pending, so a tour shows the first time; once a value is stored,
    // its truth decides.
    return !stored.isValid() || stored.toBool();
}

void GuideTour::addSteps(ZQ40_PrivateWidget9& host, const QList<GuideTourStep>& steps, const GuideStepInfo& scheme)
{
    for (const GuideTourStep& step : steps) {
        if (step.prepare) {
            // It runs before any target's rectangle is read, so whatever it shows or moves is
            // measured where it now is.
            step.prepare();
        }
        QList<GuideHighlight> highlights;
        QRect reference;
        for (const GuideTarget& target : step.targets) {
            GuideHighlight highlight;
            highlight.rect = grown(map(host, target.globalRect()), target.grow);
            highlight.shape = target.shape;
            highlight.outlined = target.outlined;
            highlight.dashed = target.dashed;
            highlight.radius = target.radius;
            highlight.imagePath = target.imagePath;
            highlight.drawPicture = target.drawPicture;
            if (target.imageRect) {
                highlight.imageRect = target.imageRect(highlight.rect);
            }
            highlights << highlight;
            // The first highlight sets the reference; later ones widen it by union only when
            // byUnion is set, otherwise the first stays.
            reference = highlights.size() == 1 || !step.byUnion ? highlights.first().rect : reference | highlight.rect;
        }
        const int height = reference.height();
        // With R at (100, 40), 60 by 31, and the defaults rightEdge and dx 10, x = 159 + 10 = 169
        // and y = 40. A heightHalves of 1 would lift y by 1 * 31 / 2 = 15, in integer division.
        const QPoint position((step.rightEdge ? reference.right() : reference.left()) + step.dx,
                              reference.top() + step.dy - step.heightHalves * height / 2);
        // With the default 1/2 and R 31 high, the tip stands 15 below the bubble's top.
        const int arrowY = height * step.arrowNum / step.arrowDen + step.arrowAdd;
        QList<ZQ40_PrivateWidget9::Texts> paragraphs;
        for (const GuideText& text : step.texts) {
            paragraphs << texts(text);
        }
        host.addStep(texts(step.title), paragraphs, position + step.offset, step.arrowSide, arrowY, highlights,
                     scheme.borderColor, scheme.fillColor, scheme.accentColor, scheme.linkColor, scheme.linkHoverColor,
                     scheme.buttonColor, scheme.buttonHoverColor);
    }
}
