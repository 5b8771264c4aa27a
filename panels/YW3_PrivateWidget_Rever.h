#pragma once

#include "panels/FloatingDialog.h"

#include <array>
#include <memory>

class DialS1M1;
class DialS1M5;
class QPushButton;

// The YW3's reverb dialog: the type (Studio, Live, Hall; no button pressed
// is Bypass) and, per type, four values: the dry/wet mix, the width, the
// room size and the decay. Each type's set lives in the workspace under keys
// that end in the type's name ("MixLive", "SpaceHall"); switching the type
// sends it and then the set of the new type. Every change takes one path,
// in_attributeChanged: stored first, then sent with the dialog's name.
class YW3_PrivateWidget_Rever : public FloatingDialog
{
    Q_OBJECT

public:
    enum Type
    {
        Bypass,
        Studio,
        Live,
        Hall,
        TypeCount
    };
    enum Value
    {
        Mix,
        Width,
        Space,
        DecayRate,
        ValueCount
    };

    explicit YW3_PrivateWidget_Rever(QWidget* parent = nullptr, const QString& name = QString());
    ~YW3_PrivateWidget_Rever() override;

    // The dial shows the value (Mix limited to its range, the others only
    // within theirs); the value as given is stored under the current type's
    // key and, with send, sent.
    void setValue(Value which, float value, bool send);
    void setMix(float value, bool send) { setValue(Mix, value, send); }
    void setWidth(float value, bool send) { setValue(Width, value, send); }
    void setSpace(float value, bool send) { setValue(Space, value, send); }
    void setDecayRate(float value, bool send) { setValue(DecayRate, value, send); }
    // Shows the type, stores and sends it (whatever send says), then applies
    // the type's stored set, each value with send. A code outside 0..3 is
    // taken as Bypass.
    void setReverbType(int type, bool send);
    int reverbType() const { return mReverbType; }
    // "Bypass", "Studio", "Live", "Hall"; empty for any other code.
    static QString reverbTypeName(int type);
    // The workspace key of a value in a type ("MixStudio").
    static QString valueKey(Value which, int type);

    DialS1M5* mixDial() const;
    DialS1M1* dial(Value which) const;
    QPushButton* typeButton(Type type) const;
    QPushButton* closeButton() const;

public slots:
    void in_attributeChanged(QString objectName, QString attribute, QString value, bool isSendSig);
    void in_attributeChanged(QString objectName, QString attribute, QString value);
    void loadSettings() override;

protected:
    void relayout() override;

private:
    struct Form;

    // A value of the type's set as the workspace holds it, brought into the
    // dial's range (for Bypass 0 as well; an absent Bypass value reads 0).
    float storedValue(Value which, int type);

    std::unique_ptr<Form> ui;
    std::array<float, ValueCount> mValues{};
    int mReverbType = Bypass;
};
