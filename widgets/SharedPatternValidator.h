#pragma once

#include <QRegularExpression>
#include <QRegularExpressionValidator>

// A regular-expression validator whose whole-text expression comes from the
// shared store: the many faders and dials of a window that accept the same
// range compile their pattern once, not once per editor. It reads and
// reports exactly as QRegularExpressionValidator with the same pattern.
class SharedPatternValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    SharedPatternValidator(const QString& pattern, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    QRegularExpression mWhole;
};
