// Gallery page of the push-button rows, the add box, the tap button and the
// shadowed button: every row untouched, with a choice and with its toggles
// on, at the sizes its tests pin; the box closed and open; the tap button in
// the middle of its sweep; the button without and with its shadow.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/buttons/ButtonBoxS1M1.h"
#include "widgets/buttons/FlowBorderButton.h"
#include "widgets/buttons/PushButtonS1M15.h"
#include "widgets/buttons/rows/PushButtonS1M1.h"
#include "widgets/buttons/rows/PushButtonS1M10.h"
#include "widgets/buttons/rows/PushButtonS1M11.h"
#include "widgets/buttons/rows/PushButtonS1M12.h"
#include "widgets/buttons/rows/PushButtonS1M13.h"
#include "widgets/buttons/rows/PushButtonS1M14.h"
#include "widgets/buttons/rows/PushButtonS1M2.h"
#include "widgets/buttons/rows/PushButtonS1M3.h"
#include "widgets/buttons/rows/PushButtonS1M4.h"
#include "widgets/buttons/rows/PushButtonS1M5.h"
#include "widgets/buttons/rows/PushButtonS1M6.h"

#include <QPushButton>

#include <functional>

namespace {

// kGap spaces the labels, the columns and the lines; kLabelWidth is the name column, and the label
// itself takes kLabelWidth minus kGap.
constexpr int kGap = 16;
constexpr int kLabelWidth = 80;

// The three looks of a row: untouched, with its groups' choices, with its toggles on as well.
enum Look
{
    // The enum values 0, 1, 2 double as column indexes in rows(), so reordering them moves the
    // columns.
    Untouched,
    Chosen,
    TogglesOn
};

// A row class to show: the label, the one size at which all three looks are drawn, and a factory
// that builds the row in a given look.
struct RowCase
{
    QString name;
    QSize size;
    std::function<PushButtonRow*(QWidget*, Look)> make;
};

// Wraps a typed dress function into a factory returning the base PushButtonRow pointer; Row must
// be constructible from a QWidget pointer and convert to PushButtonRow.
template <typename Row> RowCase rowCase(const QString& name, QSize size, std::function<void(Row&, Look)> dress)
{
    return {name, size, [dress](QWidget* host, Look look) {
                auto* row = new Row(host);
                row->setFont(GlobalFont::font());
                dress(*row, look);
                return row;
            }};
}

// One line per row class, its three looks side by side.
void rows(Gallery::Shooter& shooter, const QString& name, const QList<RowCase>& cases)
{
    // The page is as wide as the widest line and as tall as all lines with gaps; for the six-row
    // set that is 80 + 3 × 136 = 488 by 16 + 116 + 256 + 3 × 116 = 736.
    int width = 0;
    int height = kGap;
    for (const RowCase& rowCase : cases) {
        width = qMax(width, kLabelWidth + 3 * (rowCase.size.width() + kGap));
        height += rowCase.size.height() + kGap;
    }
    QWidget* host = Gallery::Shooter::page(width, height);
    int y = kGap;
    for (const RowCase& rowCase : cases) {
        // The label height is capped at 40 so tall rows such as the 120 x 240 one keep a short
        // label at their top.
        Gallery::nameLabel(host, rowCase.name, QRect(kGap, y, kLabelWidth - kGap, qMin(rowCase.size.height(), 40)));
        for (Look look : {Untouched, Chosen, TogglesOn}) {
            PushButtonRow* row = rowCase.make(host, look);
            // Column x is kLabelWidth + look × (width + kGap); for 100-wide rows that gives 80,
            // 196 and 312.
            row->setGeometry(QRect(QPoint(kLabelWidth + look * (rowCase.size.width() + kGap), y), rowCase.size));
        }
        y += rowCase.size.height() + kGap;
    }
    shooter.shoot(name, host);
    delete host;
}

QList<RowCase> sixRowCases()
{
    // Shared by both S1M1 sizes: Chosen selects Mic35, and TogglesOn also turns on 48V, AUTO and
    // Ducking.
    const auto full = [](PushButtonS1M1& row, Look look) {
        if (look != Untouched) {
            row.selectMic35();
        }
        if (look == TogglesOn) {
            row.setState48V(true).setStateAUTO(true).setStateDucking(true);
        }
    };
    return {rowCase<PushButtonS1M1>("S1M1", QSize(100, 100), full),
            rowCase<PushButtonS1M1>("S1M1", QSize(120, 240), full),
            rowCase<PushButtonS1M10>("S1M10", QSize(100, 100),
                                     [](PushButtonS1M10& row, Look look) {
                                         if (look != Untouched) {
                                             row.selectMicHP();
                                         }
                                         if (look == TogglesOn) {
                                             row.setState48V(true).setStateAUTO(true);
                                         }
                                     }),
            rowCase<PushButtonS1M3>("S1M3", QSize(100, 100),
                                    [](PushButtonS1M3& row, Look look) {
                                        // S1M3 and S1M12 are given no choice here, so their Chosen
                                        // column matches Untouched.
                                        if (look == TogglesOn) {
                                            row.setState48V(true).setStateAUTO(true).setStateDucking(true);
                                        }
                                    }),
            rowCase<PushButtonS1M12>("S1M12", QSize(100, 100), [](PushButtonS1M12& row, Look look) {
                if (look == TogglesOn) {
                    row.setState48V(true).setStateAUTO(true);
                }
            })};
}

QList<RowCase> twoGroupCases()
{
    return {rowCase<PushButtonS1M4>("S1M4", QSize(100, 100),
                                    [](PushButtonS1M4& row, Look look) {
                                        // The two-group rows show a different option pair for
                                        // Chosen and TogglesOn instead of turning on toggles.
                                        if (look == Chosen) {
                                            row.selectIN2().selectNC1();
                                        } else if (look == TogglesOn) {
                                            row.selectIN12().selectOFF();
                                        }
                                    }),
            rowCase<PushButtonS1M5>("S1M5", QSize(80, 300), [](PushButtonS1M5& row, Look look) {
                if (look == Chosen) {
                    row.selectNC().selectSTU();
                } else if (look == TogglesOn) {
                    row.selectIN12().selectHALL();
                }
            })};
}

// The stacks at 100 x 100, and at 200 x 100, where their captions find room.
QList<RowCase> stackCases()
{
    QList<RowCase> cases;
    // Each of the five classes appears once per size, so the stacks page has ten lines, the
    // 200-wide ones last.
    for (const QSize size : {QSize(100, 100), QSize(200, 100)}) {
        cases << rowCase<PushButtonS1M2>("S1M2", size, [](PushButtonS1M2& row, Look look) {
            // The first state is on for Chosen and TogglesOn, and the second only for TogglesOn.
            row.setStateSOLO(look != Untouched).setStateMUTE(look == TogglesOn);
        }) << rowCase<PushButtonS1M11>("S1M11", size, [](PushButtonS1M11& row, Look look) {
            row.setStateANTI(look != Untouched).setStateSOLO(look == TogglesOn).setStateMUTE(look == TogglesOn);
        }) << rowCase<PushButtonS1M6>("S1M6", size, [](PushButtonS1M6& row, Look look) {
            row.setStateSOLOLeft(look != Untouched)
                .setStateMUTERight(look != Untouched)
                .setStateSOLORight(look == TogglesOn)
                .setStateMUTELeft(look == TogglesOn);
        }) << rowCase<PushButtonS1M13>("S1M13", size, [](PushButtonS1M13& row, Look look) {
            row.setStateANTILeft(look != Untouched)
                .setStateMUTERight(look != Untouched)
                .setStateSOLOLeft(look == TogglesOn)
                .setStateSOLORight(look == TogglesOn);
        }) << rowCase<PushButtonS1M14>("S1M14", size, [](PushButtonS1M14& row, Look look) {
            row.setStateMUTELeft(look != Untouched).setStateMUTERight(look == TogglesOn);
        });
    }
    return cases;
}

void addBox(Gallery::Shooter& shooter, const QString& language)
{
    // On a lighter column than the box's own dark panel.
    QWidget* host = Gallery::Shooter::page(100 + 2 * kGap, 220 + 2 * kGap, QColor(40, 40, 40));
    auto* box = new ButtonBoxS1M1(host);
    box->setGeometry(kGap, kGap, 100, 220);
    box->setFont(GlobalFont::font());
    // Four items but only three available; "IN 1" is listed yet not available.
    box->setItems({"IN 1", "IN 2", "OTG", "HP"});
    box->setAvailableItems({"IN 2", "OTG", "HP"});
    shooter.shoot("ButtonBoxS1M1-closed-" + language, host);
    // Calls the addition slot directly so that the second shot shows the box open.
    box->in_mButtonAddition_clicked();
    shooter.shoot("ButtonBoxS1M1-open-" + language, host);
    delete host;
}

void tapAndShadow(Gallery::Shooter& shooter, const QString& language)
{
    // The width fits four 100-wide buttons with gaps: 4 × 116 + 16 = 480.
    QWidget* host = Gallery::Shooter::page(4 * (100 + kGap) + kGap, 40 + 2 * kGap, QColor(110, 110, 110));
    const QString buttonStyle = QStringLiteral("QPushButton { color: rgb(222, 222, 222); background-color: rgb(30, "
                                               "30, 30); border-radius: 12px; }");
    auto* tap = new FlowBorderButton(host);
    tap->setText("TAP");
    tap->setFont(GlobalFont::font());
    tap->setStyleSheet(buttonStyle);
    tap->setGeometry(kGap, kGap, 100, 40);
    tap->setProgress(0.6);
    // Three shadowed buttons: shadow off, shadow on at zero offset, and shadow on at offset (3,
    // -2); the first offset goes unused because its shadow is disabled.
    const QList<QPoint> offsets{QPoint(), QPoint(0, 0), QPoint(3, -2)};
    for (int i = 0; i < offsets.size(); ++i) {
        auto* shadowed = new PushButtonS1M15(host);
        shadowed->setText("PushButtonS1M15");
        QFont font = GlobalFont::font();
        font.setPixelSize(11);
        shadowed->setFont(font);
        shadowed->setStyleSheet(buttonStyle);
        // The shadowed buttons sit right of the tap button at x 132, 248 and 364.
        shadowed->setGeometry(kGap + (i + 1) * (100 + kGap), kGap, 100, 40);
        shadowed->setShadowEnabled(i > 0);
        shadowed->setShadowOffset(offsets[i]);
    }
    shooter.shoot("FlowBorderButton-PushButtonS1M15-" + language, host);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        // The language is set once per pass, before all five groups of shots for that language.
        shooter.setLanguage(language);
        rows(shooter, "PushButtonRows-SixRows-" + language, sixRowCases());
        rows(shooter, "PushButtonRows-TwoGroups-" + language, twoGroupCases());
        rows(shooter, "PushButtonRows-Stacks-" + language, stackCases());
        addBox(shooter, language);
        tapAndShadow(shooter, language);
    }
}

// The six prefixes match the names each helper shoots under before it appends the language.
const bool kRegistered = Gallery::addPage(
    {QStringLiteral("PushButtonRows"),
     Gallery::shotNames({"PushButtonRows-SixRows", "PushButtonRows-TwoGroups", "PushButtonRows-Stacks",
                         "ButtonBoxS1M1-closed", "ButtonBoxS1M1-open", "FlowBorderButton-PushButtonS1M15"}),
     &render,
     {1, 2}});

} // namespace
