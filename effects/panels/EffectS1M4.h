#pragma once

#include "PerTypePanel.h"

#include <memory>

class DialS1M1;
class DialS1M5;
class LanguageTexts;
class PictureSelector;
class QLabel;
class QLineEdit;

// The reverb panel of another device model with values per type: the type
// STUDIO, LIVE, HALL or Bypass chosen on one picture column, and dry/wet,
// room size, decay and stereo width kept per type. A type selection sends
// ("ReverbType", type) alone; a knob move stores its value under the current
// type and sends that type's values that changed ("DryWet", "Decay", "Room",
// "Width"). The J57 acts on them under the object name "Effect_Reverb".
class EffectS1M4 : public PerTypePanel
{
    Q_OBJECT

public:
    explicit EffectS1M4(QWidget* parent = nullptr, const QString& name = QString());
    ~EffectS1M4() override;

    EffectS1M4& setName(const QString& name);
    // Applied at the next resize.
    EffectS1M4& setFont(const QFont& font);
    EffectS1M4& setSendOnLoad(bool on);
    EffectS1M4& setTitleText(const QString& text);
    // Each stores the value (a float) under the current type and shows it; sends nothing.
    EffectS1M4& setDryWet(float value);
    EffectS1M4& setRoom(float value);
    EffectS1M4& setDecay(float value);
    EffectS1M4& setWidth(float value);
    // Applies a type without sending; with loadValues a non-bypass type's stored values go to the knobs.
    EffectS1M4& setReverbType(const QString& type, bool loadValues);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    void showType(const QString& type) override;
    void showValues(const QString& type) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The table's quantities: dry/wet, decay, room, width.
    enum Quantity
    {
        DryWet,
        Decay,
        Room,
        Width
    };
    void setQuantity(Quantity quantity, float value);
    void showQuantity(Quantity quantity, float value);

    QLineEdit* mTitle;
    DialS1M5* mDryWet;
    QLabel* mDry;
    QLabel* mWet;
    QLabel* mRoomCaption;
    DialS1M1* mRoom;
    QLabel* mDecayCaption;
    DialS1M1* mDecay;
    QLabel* mWidthCaption;
    DialS1M1* mWidth;
    std::unique_ptr<PictureSelector> mTypes;
    std::unique_ptr<LanguageTexts> mTexts;
};
