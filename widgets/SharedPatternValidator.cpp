/*
 * Checks input against a whole-text anchored copy of the pattern taken from sharedRegExp, while
 * the base class keeps the plain pattern. An empty pattern accepts any input.
 */
#include "widgets/SharedPatternValidator.h"

#include "widgets/SharedResources.h"

SharedPatternValidator::SharedPatternValidator(const QString& pattern, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(pattern), parent),
      mWhole(sharedRegExp(QRegularExpression::anchoredPattern(pattern)))
{
}

QValidator::State SharedPatternValidator::validate(QString& input, int& position) const
{
    if (regularExpression().pattern().isEmpty()) {
        return Acceptable;
    }
    // PartialPreferCompleteMatch reports a full match when there is one, and otherwise whether the
    // input could still grow into a match.
    const QRegularExpressionMatch match = mWhole.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (match.hasMatch()) {
        return Acceptable;
    }
    if (input.isEmpty() || match.hasPartialMatch()) {
        return Intermediate;
    }
    // Invalid input moves the cursor position to the end of the text.
    position = int(input.size());
    return Invalid;
}
