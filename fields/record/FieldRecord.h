#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class StripBase;
class StripField;
class WorkspaceObserver;

// The workspace record of a strip column, shared by every column: the marker
// key that says the group was initialised, the list of visible strips and the
// titles from the language setting.
namespace FieldRecord {

// Text as a base-10 integer; not a number, or out of the int range, gives 0.
int toInt(const QString& text);

// True when the observer's group holds the marker key (named like the group).
bool isInitialised(WorkspaceObserver& observer, const QString& objectName);

// A stored list. The INI file gives a list of one element back as that
// element alone, which is read as a list of one.
QList<QVariant> list(const QVariant& stored);
// The elements of a stored list as texts.
QStringList texts(const QVariant& stored);

// The channel names of the strips, in order.
QStringList channelNames(const QList<StripBase*>& strips);
QList<QVariant> channelNameValues(const QList<StripBase*>& strips);

// A ("name", "Visible", value) report into the stored list under key: a
// non-zero value appends the name, any other removes its first entry; the
// list is written back either way.
void noteVisible(WorkspaceObserver& observer, const QString& key, const QString& name, const QString& value);

// The names the field shows after a load: the stored ones, or every strip
// when the field offers no way to add a strip back.
QStringList namesToShow(const StripField& field, const QVariant& stored, const QList<StripBase*>& strips);

// "English" and "Chinese" give the titles; other languages change nothing.
void applyLanguage(StripField& field, const QString& attribute, const QString& value, const QString& english,
                   const QString& chinese);

} // namespace FieldRecord
