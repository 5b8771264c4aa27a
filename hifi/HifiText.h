#pragma once

#include <QString>

// One text of the HiFi page in its two languages.
struct HifiText
{
    const char* english;
    const char* chinese;

    QString in(bool chinese) const { return QString::fromUtf8(chinese ? this->chinese : english); }
};
