#pragma once

#include "widgets/windows/EffectWindowTop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

// Small pieces for the panels' forms, which are built in code: named
// widgets, layouts without margins and spacing, expanding spacers.
namespace FormParts {

template <typename T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

template <typename Layout> Layout* tight(QWidget* parent = nullptr)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

inline QSpacerItem* expanding()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

inline QLabel* label(const char* name, const QString& text, QWidget* parent, Qt::Alignment alignment)
{
    QLabel* label = named(new QLabel(text, parent), name);
    label->setAlignment(alignment);
    return label;
}

// Stretch factors by index, for rows, columns or a box layout's items.
template <typename Set> void stretches(Set set, std::initializer_list<int> factors)
{
    int index = 0;
    for (int factor : factors) {
        set(index++, factor);
    }
}

// The title row of a floating dialog, "widgetTop": a square at the left (an
// empty widget, or the dialog's switch), the title centred between two
// spacers, the close button at the right.
struct TitleRow
{
    QWidget* widget;
    QHBoxLayout* layout;
    QLabel* title;
    QPushButton* close;
};

inline TitleRow titleRow(QWidget* parent, QWidget* left, const char* leftName, const QString& title)
{
    TitleRow row{named(new QWidget(parent), "widgetTop"), nullptr, nullptr, nullptr};
    row.layout = tight<QHBoxLayout>(row.widget);
    row.layout->setAlignment(Qt::AlignTop);
    left->setObjectName(QString::fromLatin1(leftName));
    row.title = label("labelTitle", title, row.widget, Qt::AlignCenter);
    row.title->setStyleSheet(QStringLiteral("color:rgb(222, 222, 222);"));
    row.close = named(new QPushButton(row.widget), "buttonClose");
    row.close->setFocusPolicy(Qt::NoFocus);
    EffectWindowTop::styleClose(*row.close);
    row.layout->addWidget(left);
    row.layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row.layout->addWidget(row.title);
    row.layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row.layout->addWidget(row.close);
    return row;
}

} // namespace FormParts
