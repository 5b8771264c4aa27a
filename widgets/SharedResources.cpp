#include "widgets/SharedResources.h"

#include <QHash>
#include <QIcon>
#include <QRegularExpression>

QIcon sharedIcon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.constFind(path);
    if (it == icons.constEnd()) {
        it = icons.insert(path, QIcon(path));
    }
    return *it;
}

QRegularExpression sharedRegExp(const QString& pattern)
{
    static QHash<QString, QRegularExpression> expressions;
    auto it = expressions.constFind(pattern);
    if (it == expressions.constEnd()) {
        QRegularExpression expression(pattern);
        expression.optimize();
        it = expressions.insert(pattern, expression);
    }
    return *it;
}
