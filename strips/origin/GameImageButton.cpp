/*
 * Builds the Game image buttons from the icon resources; the hover picture is passed for both the
 * third and the fourth image of setImages.
 */
#include "GameImageButton.h"

#include "widgets/buttons/PushButtonS2M1.h"

namespace {

QString iconPath(const QString& image, const char* state)
{
    return QStringLiteral(":/Icon/") + image + QLatin1String(state) + QStringLiteral(".png");
}

} // namespace

PushButtonS2M1* makeGameImageButton(QWidget* parent, const QString& objectName, const QString& image)
{
    auto* button = new PushButtonS2M1(parent);
    button->setObjectName(objectName);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setImages(iconPath(image, "Normal"), iconPath(image, "Checked"), iconPath(image, "Hover"),
                      iconPath(image, "Hover"));
    button->setChecked(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
