#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class ComboBoxS1M2;

// The host-audio part of every page header bar: its sample-rate and
// buffer-size selectors are filled from the values the host offers, and a
// choice the user makes goes to the active audio device.
namespace HeadAudio {

extern const QString kSampleRate; // "SampleRate", the selector's object name
extern const QString kBufferSize; // "BufferSize"

// The values as decimal texts in the given order, current selected when it is
// among them; the selector reports nothing for it.
void fill(ComboBoxS1M2& selector, const QList<quint32>& values, quint32 current);

// A ("SampleRate" | "BufferSize", "ItemChanged", value) triple sets the rate
// or the buffer size of the active device (a value that is no decimal
// unsigned 32-bit number gives 0, which the host refuses). Returns whether
// the object name was one of the two, handled or not.
bool forward(const QString& objectName, const QString& attribute, const QString& value);

} // namespace HeadAudio
