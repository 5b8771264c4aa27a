#pragma once

#include "PerTypePanel.h"

#include <memory>

class DialS1M5;
class LanguageTexts;
class PictureSelector;
class QLabel;
class QLineEdit;

// The noise-reduction panel of another device model: the type NC1, NC2 or
// Bypass chosen on two pictures (the NC1/NC2 pair and the bypass switch) and
// one level knob (1..70) whose value is kept per type. A type selection sends
// ("NoiseReductionType", type) alone, a knob move ("NoiseReduction", level)
// alone; bypassing keeps the last NC level under the bypass key. The J57
// acts on both under the object name "Effect_NC".
class EffectS1M3 : public PerTypePanel
{
    Q_OBJECT

public:
    explicit EffectS1M3(QWidget* parent = nullptr, const QString& name = QString());
    ~EffectS1M3() override;

    EffectS1M3& setName(const QString& name);
    // Applied at the next resize.
    EffectS1M3& setFont(const QFont& font);
    EffectS1M3& setSendOnLoad(bool on);
    EffectS1M3& setTitleText(const QString& text);
    // Stores the level (an int) under the current type and shows it; sends nothing.
    EffectS1M3& setNoiseReductionLevel(int level);
    // Applies a type without sending; with loadLevel an NC type's stored level goes to the knob.
    EffectS1M3& setNoiseReductionType(const QString& type, bool loadLevel);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    void showType(const QString& type) override;
    void showValues(const QString& type) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* mTitle;
    DialS1M5* mDial;
    QLabel* mCaption;
    std::unique_ptr<PictureSelector> mPair;
    std::unique_ptr<PictureSelector> mBypass;
    std::unique_ptr<LanguageTexts> mTexts;
};
