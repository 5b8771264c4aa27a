#pragma once

#include "strips/base/AutoGainAdapter.h"

class AutoGainS1M1;

// The input strips' wizard: AutoGainS1M1, modal, fixed in place and size
// while it runs (it centres itself on the main window at every exec).
class AutoGainS1M1Adapter : public AutoGainAdapter
{
public:
    AutoGainS1M1Adapter();
    ~AutoGainS1M1Adapter() override;

    // Makes this the wizard of every input strip built from now on.
    static void install();

    int exec() override;
    void setGeometry(const QRect& rect) override;
    void addLevel(float level) override;
    void setLanguage(const QString& language) override;
    void setChannelNames(const QHash<QString, QString>& names) override;
    void setFont(const QFont& font) override;
    void setMessageHandler(MessageHandler handler) override;

    AutoGainS1M1& wizard() const { return *mWizard; }

private:
    std::unique_ptr<AutoGainS1M1> mWizard;
    MessageHandler mHandler;
};
