/*
 * Helpers shared by the column records. They convert stored variants to lists and strings, collect
 * default channel names, add or remove a name in a visible list, choose the names a field shows,
 * and set a field's title by language.
 */
#include "FieldRecord.h"

#include "FieldKeys.h"
#include "app/WorkspaceObserver.h"
#include "fields/containers/StripField.h"
#include "strips/base/StripBase.h"

#include <QSettings>

// Base 10 only; text that does not parse, such as "abc" or "1.5", gives 0, which noteVisible reads
// as hidden.
int FieldRecord::toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The marker key has the group's own name, so this looks up "objectName/objectName". Without
// settings, the group counts as uninitialised.
bool FieldRecord::isInitialised(WorkspaceObserver& observer, const QString& objectName)
{
    QSettings* settings = observer.settings();
    if (!settings) {
        return false;
    }
    settings->beginGroup(objectName);
    const bool initialised = settings->contains(objectName);
    settings->endGroup();
    return initialised;
}

QList<QVariant> FieldRecord::list(const QVariant& stored)
{
    // A lone string becomes a one-element list; anything else goes through toList, which gives an
    // empty list for a value that is not a list.
    if (stored.typeId() == QMetaType::QString) {
        return {stored};
    }
    return stored.toList();
}

QStringList FieldRecord::texts(const QVariant& stored)
{
    QStringList names;
    for (const QVariant& element : list(stored)) {
        names << element.toString();
    }
    return names;
}

QStringList FieldRecord::channelNames(const QList<StripBase*>& strips)
{
    QStringList names;
    for (const StripBase* strip : strips) {
        names << strip->defaultChannelName();
    }
    return names;
}

QList<QVariant> FieldRecord::channelNameValues(const QList<StripBase*>& strips)
{
    QList<QVariant> names;
    for (const StripBase* strip : strips) {
        names << QVariant(strip->defaultChannelName());
    }
    return names;
}

void FieldRecord::noteVisible(WorkspaceObserver& observer, const QString& key, const QString& name,
                              const QString& value)
{
    // A nonzero value appends even when the name is already listed, and a zero removes only its
    // first occurrence.
    QList<QVariant> names = list(observer.value(key));
    if (toInt(value) != 0) {
        names.append(QVariant(name));
    } else {
        names.removeOne(QVariant(name));
    }
    observer.setValue(key, names);
}

QStringList FieldRecord::namesToShow(const StripField& field, const QVariant& stored, const QList<StripBase*>& strips)
{
    // Without a visible addition, the stored list is ignored and every strip's default name is
    // shown.
    return field.isAdditionVisible() ? texts(stored) : channelNames(strips);
}

void FieldRecord::applyLanguage(StripField& field, const QString& attribute, const QString& value,
                                const QString& english, const QString& chinese)
{
    // Only the "Language" attribute retitles. A value other than "English" or "Chinese" leaves the
    // title unchanged.
    if (attribute != FieldKeys::kLanguage) {
        return;
    }
    if (value == FieldKeys::kEnglish) {
        field.setTitle(english);
    } else if (value == FieldKeys::kChinese) {
        field.setTitle(chinese);
    }
}
