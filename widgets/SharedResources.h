#pragma once

class QIcon;
class QRegularExpression;
class QString;

// Process-wide stores of what many widgets of the console build from the
// same text: each is made once and handed out as an implicitly shared copy,
// so a window of many strips and rows decodes a picture and compiles a
// validator pattern once instead of once per instance. GUI thread only.

// The icon of a resource or file path (a null icon for an empty path).
QIcon sharedIcon(const QString& path);

// The compiled regular expression of a pattern; copies share the compiled
// code, so validators built from it never compile the pattern again.
QRegularExpression sharedRegExp(const QString& pattern);
