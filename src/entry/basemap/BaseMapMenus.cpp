#include "entry/basemap/BaseMapMenus.h"

#include "entry/basemap/BaseMapListForm.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace fendle {

namespace {

constexpr int kLeft = 600, kWidth = 3000, kHeight = 735;

QRect at(int top) { return QRect(kLeft, top, kWidth, kHeight); }
// The mark of a step: an arrow in the gap above its button, from the step before.
MenuArrow mark(int index, const QRect& button)
{
    return {QStringLiteral("Image3"), index, QString(), QRect(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255)};
}

MenuStep step(int index, const QString& caption, const QString& target, const QRect& where, int markIndex = -1)
{
    MenuStep s;
    s.index = index;
    s.caption = caption;
    s.target = target;
    s.twips = where;
    if (markIndex >= 0) s.arrows = {mark(markIndex, where)};
    return s;
}

MenuStep exitStep(int index, int top)
{
    MenuStep s;
    s.index = index;
    s.caption = QStringLiteral("終了");
    s.twips = QRect(2400, top, 1200, kHeight);
    return s;
}

MenuBehaviour ownCaption()
{
    MenuBehaviour b = MenuBehaviour::ForStage(kStageField);
    b.keepCaption = true;
    return b;
}

// Label3 the project code, Label5 its name, Label4 the survey item.
StageMenu::HeaderNames riverWaterHeader()
{
    return {QStringLiteral("Label2"), QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("Label3"), QStringLiteral("Label4")};
}
// Label4 the project code, Label3 its name, Label5 the survey item.
StageMenu::HeaderNames otherHeader()
{
    return {QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label6"), QStringLiteral("Label4"), QStringLiteral("Label5")};
}

std::vector<MenuStep> riverWaterSteps()
{
    return {step(0, QStringLiteral("早瀬・淵、干潟調査"), QStringLiteral("Syo_Suikei1"), at(450)),
            step(1, QStringLiteral("止水域・湧水調査"), QStringLiteral("Syo_Suikei2"), at(1845), 0),
            step(2, QStringLiteral("流入支川等調査"), QStringLiteral("Syo_Suikei3"), at(3240), 1), exitStep(3, 4500)};
}

std::vector<MenuStep> damWaterSteps()
{
    return {step(0, QStringLiteral("河床型調査"), QStringLiteral("Syo_Suikei4"), at(450)),
            step(1, QStringLiteral("水辺環境調査"), QStringLiteral("Syo_Suikei5"), at(1845), 0),
            step(2, QStringLiteral("止水域・湧水調査"), QStringLiteral("Syo_Suikei2"), at(3240), 1),
            step(3, QStringLiteral("流入支川等調査"), QStringLiteral("Syo_Suikei3"), at(4635), 2), exitStep(4, 5895)};
}

std::vector<MenuStep> structureSteps()
{
    MenuStep revetments = step(0, QStringLiteral("護岸等調査"), QStringLiteral("Syo_Kouzoubutu1"), at(450));
    MenuStep stations = step(2, QStringLiteral("観測所データ入力"), QStringLiteral("Syo_Kouzoubutu3"), at(1845), 1);
    stations.dam = false;
    MenuStep crossing = step(1, QStringLiteral("河川横断工作物調査"), QStringLiteral("Syo_Kouzoubutu2"), at(3240), 0);
    crossing.damTwips = at(1845);
    return {revetments, stations, crossing, exitStep(3, 4500)};
}

}  // namespace

Syo_M_Genti2_1::Syo_M_Genti2_1(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Syo_M_Genti2_1"), QStringLiteral("水域調査メニュー"), QString(), riverWaterSteps(), parent)
{
    SetBehaviour(ownCaption());
    SetHeaderNames(riverWaterHeader());
}

Syo_M_Genti2_1_Dam::Syo_M_Genti2_1_Dam(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Syo_M_Genti2_1_Dam"), QStringLiteral("水域調査メニュー"), QString(), damWaterSteps(), parent)
{
    SetBehaviour(ownCaption());
    SetHeaderNames(otherHeader());
}

void Syo_M_Genti2_1_Dam::ApplyEditionLayout()
{
    if (IsDam()) setWindowTitle(QStringLiteral("水域(河川)調査メニュー"));
}

Syo_M_Genti2_2::Syo_M_Genti2_2(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Syo_M_Genti2_2"), QStringLiteral("構造物調査メニュー"), QString(), structureSteps(), parent)
{
    SetBehaviour(ownCaption());
    SetHeaderNames(otherHeader());
    // The dam edition closes the gap of the hidden station button.
    SetFrameLayout(std::nullopt, MenuFrameLayout{3480, 5025, 5040, 6030});
}

void Syo_M_Genti2_2::ApplyEditionLayout()
{
    if (IsDam()) setWindowTitle(QStringLiteral("水域(構造物)調査メニュー"));
}

void RegisterBaseMapWindows()
{
    RegisterModelessWindow(QStringLiteral("Syo_M_Genti2_1"), [] { return new Syo_M_Genti2_1; });
    RegisterModelessWindow(QStringLiteral("Syo_M_Genti2_1_Dam"), [] { return new Syo_M_Genti2_1_Dam; });
    RegisterModelessWindow(QStringLiteral("Syo_M_Genti2_2"), [] { return new Syo_M_Genti2_2; });
    RegisterModelessWindow(QStringLiteral("Syo_Suikei1"), [] { return new Syo_Suikei1; });
    RegisterModelessWindow(QStringLiteral("Syo_Suikei2"), [] { return new Syo_Suikei2; });
    RegisterModelessWindow(QStringLiteral("Syo_Suikei3"), [] { return new Syo_Suikei3; });
    RegisterModelessWindow(QStringLiteral("Syo_Suikei4"), [] { return new Syo_Suikei4; });
    RegisterModelessWindow(QStringLiteral("Syo_Suikei5"), [] { return new Syo_Suikei5; });
    RegisterModelessWindow(QStringLiteral("Syo_Kouzoubutu1"), [] { return new Syo_Kouzoubutu1; });
    RegisterModelessWindow(QStringLiteral("Syo_Kouzoubutu2"), [] { return new Syo_Kouzoubutu2; });
    RegisterModelessWindow(QStringLiteral("Syo_Kouzoubutu3"), [] { return new Syo_Kouzoubutu3; });
}

}  // namespace fendle
