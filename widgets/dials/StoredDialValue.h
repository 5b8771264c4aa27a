#pragma once

class DialS1M5;
class QString;
class QVariant;

// A dial's value read back from a workspace file, which may have been edited
// by hand: limited to the dial's range, and the dial's default for anything
// that is not a finite number. A value that had to change is logged as
// "<where> // <key> "<stored>" taken as <value>", with the dial's object name
// as the key.
float storedDialValue(const QVariant& stored, const DialS1M5& dial, const QString& where);

// The same for any range: a value that is not a finite number becomes the
// fallback, anything else is limited to [minimum, maximum]. A value that had
// to change is logged as "<what> "<stored>" taken as <value>".
float storedValueInRange(const QVariant& stored, float minimum, float maximum, float fallback, const QString& what);
