#pragma once

#include "app/AppSettingsObserver.h"

#include <QFont>
#include <QString>

class QWidget;

// What every header controller adds to its bar: the observer name, the font
// and language that its questions and file dialogs use, and the commands
// object that acts on the bar's triples. The controller class itself (a
// Q_OBJECT) declares its own attributeChanged signal, builds the commands'
// host from it and connects the bar's signal to its command slot.
template <typename Bar, typename Commands> class FieldHeadController : public Bar, public AppSettingsObserver
{
public:
    FieldHeadController& setName(const QString& name)
    {
        Bar::setObjectName(name);
        setObserverName(name);
        return *this;
    }

    FieldHeadController& setFont(const QFont& font)
    {
        mCommands.setFont(font);
        Bar::setFont(font);
        return *this;
    }

    // The language goes to the questions first, then to the bar.
    void appSettingsChanged(QString, QString attribute, QString value) override
    {
        if (attribute == QLatin1String("Language")) {
            mCommands.setLanguage(value);
            Bar::setLanguage(value);
        }
    }

protected:
    FieldHeadController(QWidget* parent, const QString& name, typename Commands::Host host)
        : Bar(parent), AppSettingsObserver(name), mCommands(std::move(host))
    {
    }

    Commands mCommands;
};
