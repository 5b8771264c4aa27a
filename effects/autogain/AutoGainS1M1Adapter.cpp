/*
 * Puts the AutoGainS1M1 wizard behind the AutoGainAdapter interface. Exec and each setter forward
 * straight to the owned wizard, and the wizard's attributeChanged reaches whatever handler was set
 * last. install registers a factory, so each adapter asked for gets its own new wizard.
 */
#include "effects/autogain/AutoGainS1M1Adapter.h"

#include "effects/autogain/AutoGainS1M1.h"

AutoGainS1M1Adapter::AutoGainS1M1Adapter() : mWizard(std::make_unique<AutoGainS1M1>(nullptr))
{
    mWizard->setModal(true);
    mWizard->setMovable(false);
    mWizard->setResizable(false);
    // The wizard is also the context object, so the connection ends with it. mHandler is read at
    // each emit, so a handler set after construction still gets messages, and with none set they
    // are dropped.
    QObject::connect(mWizard.get(), &AutoGainS1M1::attributeChanged, mWizard.get(),
                     [this](const QString& attribute, const QString& value) {
                         if (mHandler) {
                             mHandler(attribute, value);
                         }
                     });
}

AutoGainS1M1Adapter::~AutoGainS1M1Adapter() = default;

void AutoGainS1M1Adapter::install()
{
    AutoGainAdapter::setFactory([] { return std::make_unique<AutoGainS1M1Adapter>(); });
}

int AutoGainS1M1Adapter::exec()
{
    return mWizard->exec();
}

void AutoGainS1M1Adapter::setGeometry(const QRect& rect)
{
    mWizard->setGeometry(rect);
}

void AutoGainS1M1Adapter::addLevel(float level)
{
    mWizard->addLevel(level);
}

void AutoGainS1M1Adapter::setLanguage(const QString& language)
{
    mWizard->setLanguage(language);
}

void AutoGainS1M1Adapter::setChannelNames(const QHash<QString, QString>& names)
{
    mWizard->setChannelNames(names);
}

void AutoGainS1M1Adapter::setFont(const QFont& font)
{
    mWizard->setFont(font);
}

void AutoGainS1M1Adapter::setMessageHandler(MessageHandler handler)
{
    mHandler = std::move(handler);
}
