#pragma once

#include "app/AppSettingsObserver.h"
#include "widgets/windows/FramelessWindow2.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

class QPushButton;
class WidgetHsvPalette;

// The theme colour dialog: a colour wheel with brightness bar, red, green and
// blue sliders with number fields, seven swatches of recent colours and a
// preview. Apply reports the colour as ("", "ThemeChanged", "#rrggbb"); the
// window stores nothing itself. It follows the language and, on "Theme",
// re-tints its frame and shows the theme colour in the picker.
class PaletteWindow : public FramelessWindow2, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit PaletteWindow(const QString& name = QString(), QWidget* parent = nullptr);
    ~PaletteWindow() override;

    void setName(const QString& name);
    void setFont(const QFont& font) { mFont = font; }
    // Fixed size (480 + 2 shadows) x (286 + 2 shadows) times the factor, then
    // restyles; a factor that cannot size a window is ignored.
    void setScaleFactor(double factor);
    // The swatches, in order, take the strings that read as colours; others,
    // and swatches beyond the list, keep what they had.
    void setCommonColors(const QStringList& colors);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    WidgetHsvPalette* picker() const;
    const QList<QPushButton*>& commonColorButtons() const { return mCommonColorButtons; }
    float scaleFactor() const { return mScaleFactor; }

    // The style of a colour slider of height h whose groove runs from black to the colour.
    static QString sliderStyleSheet(int height, const QString& color);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Form;

    void connectForm();
    void updateScaledStyle();
    void showColor(const QColor& color);
    void setChannel(int channel, int value);

    std::unique_ptr<Form> ui;
    float mScaleFactor = 1.0f;
    QFont mFont;
    QHash<QObject*, QHash<QString, QString>> mLanguageTexts;
    QWidget* mContentWidget;
    QList<QPushButton*> mCommonColorButtons;
};
