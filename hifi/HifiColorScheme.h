#pragma once

#include <QObject>

// Dark or light for the HiFi page's tool tips and message boxes. Qt 6.4 has
// no colour-scheme hint, so the application palette decides: a Window colour
// with a lightness below 128 is dark. changed() follows every application
// palette change.
class HifiColorScheme : public QObject
{
    Q_OBJECT
public:
    static HifiColorScheme& instance();
    static bool isDark();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HifiColorScheme();
};
