// The environment base-map project of the sample survey (plants, 種別コード
// 2): its water-area and structure lists, entered through the list windows
// opened from the field-survey menu's 水域調査 and 構造物調査 menus, each with
// its survey period, notes where the list has them, and persons in charge.
//
// River edition: "石狩川河川環境基図作成調査" (石狩川 and its tributary 豊平川,
// 2026); staff 川瀬守
// and 水野岸 (and seven more persons, all nine on the riffle list);
//   早瀬・淵、干潟: an 早瀬 on 砂礫 and 石, a 淵, a 干潟 of 泥 and 砂;
//   止水域・湧水: a ワンド on the left bank, a 湧水箇所 on the right;
//   流入支川等: 幌向川 (流入支川, drop 有, 人為的, 樋門 有) and a 用排水路;
//   護岸等: a concrete-block revetment (護岸), a stone groyne (水制) and a
//   revetment on neither bank;
//   河川横断工作物: 石狩頭首工 (堰, 許可工作物, 固定, 上水 and 農水, a drop
//   of 0, fishway on the right bank with little flow);
//   観測所: 石狩大橋 and 月形 with water level and discharge (月形's
//   discharge not measured).
// Dam edition: "豊平峡ダム環境基図作成調査"; 河床型 (瀬 早瀬, 淵 M型淵 with
// material shares and a photograph), 水辺環境 (both banks; a depth of 0 and
// one not measured), 止水域・湧水, 流入支川等, 護岸等 and 河川横断工作物 (a
// 砂防堰堤).

#include "support/SampleBuilder.h"

#include "entry/basemap/BaseMapListForm.h"
#include "entry/common/StageMenu.h"
#include "foundation/GroupDataMenu.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/StaffLists.h"
#include "projects/TargetRivers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

namespace {

// The river edition's riffle list names nine persons: 川瀬守 and 水野岸 and
// these seven.
QStringList RiffleExtraStaff()
{
    return {QStringLiteral("瀬川一郎"), QStringLiteral("淵上二郎"), QStringLiteral("浅井三郎"), QStringLiteral("深山四郎"),
            QStringLiteral("岸本五郎"), QStringLiteral("砂田六郎"), QStringLiteral("礫川七郎")};
}

class BaseMapPart {
public:
    explicit BaseMapPart(SampleBuilder& builder) : b(builder), d(builder.d), dam(builder.dam()) {}
    bool build();

private:
    bool plan();
    template <class W>
    W* openList(StageMenu* menu, int button, const QString& name);
    // Dates, notes and both persons (and the extra persons, as 調査担当者
    // after them), then 保存 and close.
    bool finish(BaseMapListForm* f, const QString& from, const QString& to, const QString& notes,
                const QStringList& extraStaff = {});
    void tick(SpreadGrid* g, int col, int row);
    void choose(SpreadGrid* g, int col, int row, int index) { d.chooseComboCell(g, col, row, index); }
    int codeAt(BaseMapListForm* f, const QString& list, int32_t code) { return f->ChoiceList(list).PositionOfCode(code); }

    bool riffles(StageMenu* m);
    bool stillWater(StageMenu* m, int button);
    bool inflows(StageMenu* m, int button);
    bool bedTypes(StageMenu* m);
    bool waterside(StageMenu* m);
    bool revetments(StageMenu* m);
    bool crossing(StageMenu* m);
    bool stations(StageMenu* m);

    SampleBuilder& b;
    SampleDriver& d;
    const bool dam;
    SampleProject p;
    All_Main* menu = nullptr;
};

bool BaseMapPart::build()
{
    SampleProjectSpec spec;
    spec.group = 3;
    spec.subItem = 2;
    spec.name = dam ? QStringLiteral("豊平峡ダム環境基図作成調査") : QStringLiteral("石狩川河川環境基図作成調査");
    if (!b.CreateProject(spec, p)) return false;
    menu = b.OpenDataMenu(p);
    if (!menu || !plan()) return false;
    StageMenu* genti = b.OpenStage(menu, 3, QStringLiteral("Syo_M_Genti2"));
    if (!genti) return false;

    d.step(QStringLiteral("base-map water-area menu"));
    auto* water = d.clickOpen<StageMenu>(genti->Command1(0), dam ? QStringLiteral("Syo_M_Genti2_1_Dam") : QStringLiteral("Syo_M_Genti2_1"));
    if (!water) return false;
    if (dam) {
        if (!bedTypes(water) || !waterside(water) || !stillWater(water, 2) || !inflows(water, 3)) return false;
    } else if (!riffles(water) || !stillWater(water, 1) || !inflows(water, 2)) {
        return false;
    }
    d.closeWindow(water);

    d.step(QStringLiteral("base-map structure menu"));
    auto* structures = d.clickOpen<StageMenu>(genti->Command1(1), QStringLiteral("Syo_M_Genti2_2"));
    if (!structures) return false;
    if (!revetments(structures) || !crossing(structures)) return false;
    if (!dam && !stations(structures)) return false;
    d.closeWindow(structures);
    d.closeWindow(genti);
    return d.ok();
}

bool BaseMapPart::plan()
{
    StageMenu* keikaku = b.OpenStage(menu, 1, QStringLiteral("Syo_M_Keikaku"));
    if (!keikaku) return false;
    d.step(QStringLiteral("base-map target rivers"));
    auto* rivers = d.clickOpen<TTaisyoksn>(keikaku->Command1(0), QStringLiteral("TTaisyoksn"));
    if (!rivers) return false;
    d.selectRow(rivers->SS1, 1, 1);
    const auto found = rivers->Lst_Kasen->findItems(QStringLiteral("石狩川"), Qt::MatchExactly);
    if (found.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 石狩川"));
    rivers->Lst_Kasen->setCurrentItem(found.first());
    rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(1));
    if (!dam) {
        d.typeBox(rivers->ImN_RMen, QStringLiteral("14330"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("268"));
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("100"));
    }
    if (!d.save(rivers->Command1[0])) return false;
    if (!dam) {
        // The vegetation map has a point on a second river, the tributary 豊平川.
        d.selectRow(rivers->SS1, 1, 2);
        const auto second = rivers->Lst_Kasen->findItems(QStringLiteral("豊平川"), Qt::MatchExactly);
        if (second.isEmpty()) return d.fail(d.currentStep(), QStringLiteral("no river 豊平川"));
        rivers->Lst_Kasen->setCurrentItem(second.first());
        rivers->Cmb_KKubun->setCurrentIndex(rivers->Cmb_KKubun->findData(2));
        d.typeBox(rivers->ImN_RMen, QStringLiteral("902"));
        d.typeBox(rivers->ImN_REn, QStringLiteral("72"));
        d.typeBox(rivers->ImN_SKukan, QStringLiteral("0"));
        d.typeBox(rivers->ImN_EKukan, QStringLiteral("20"));
        if (!d.save(rivers->Command1[0])) return false;
    }
    d.closeWindow(rivers);

    d.step(QStringLiteral("base-map staff"));
    auto* staff = d.clickOpen<All_K_Chosa>(keikaku->Command1(1), QStringLiteral("All_K_Chosa"));
    if (!staff) return false;
    d.typeCell(staff->SS_Chosa, 1, 1, QStringLiteral("川瀬守"));
    d.typeCell(staff->SS_Chosa, 2, 1, QStringLiteral("河川環境コンサルタント"));
    d.typeCell(staff->SS_Chosa, 1, 2, QStringLiteral("水野岸"));
    d.typeCell(staff->SS_Chosa, 2, 2, QStringLiteral("北海道水辺研究会"));
    if (!dam) {
        int row = 2;
        for (const QString& name : RiffleExtraStaff()) {
            ++row;
            d.typeCell(staff->SS_Chosa, 1, row, name);
            d.typeCell(staff->SS_Chosa, 2, row, QStringLiteral("河川環境コンサルタント"));
        }
    }
    if (!d.save(staff->Command1[0])) return false;
    d.closeWindow(staff);
    d.closeWindow(keikaku);
    return d.ok();
}

template <class W>
W* BaseMapPart::openList(StageMenu* m, int button, const QString& name)
{
    d.step(QStringLiteral("base-map list ") + name);
    return d.clickOpen<W>(m->Command1(button), name);
}

void BaseMapPart::tick(SpreadGrid* g, int col, int row)
{
    g->SetActiveCell(col, row);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Space);
    QApplication::processEvents();
}

bool BaseMapPart::finish(BaseMapListForm* f, const QString& from, const QString& to, const QString& notes,
                         const QStringList& extraStaff)
{
    d.typeBox(f->imD_Tyosa[0], from);
    d.typeBox(f->imD_Tyosa[1], to);
    if (f->Text1 && !notes.isEmpty()) d.typeBox(f->Text1, notes);
    d.chooseComboCell(f->SS_Tanto_, 1, 1, 0);  // 調査責任者
    if (!d.chooseCellText(f->SS_Tanto_, 2, 1, QStringLiteral("川瀬守"))) return false;
    d.chooseComboCell(f->SS_Tanto_, 1, 2, 2);  // 同定者
    if (!d.chooseCellText(f->SS_Tanto_, 2, 2, QStringLiteral("水野岸"))) return false;
    int row = 2;
    for (const QString& name : extraStaff) {
        ++row;
        d.chooseComboCell(f->SS_Tanto_, 1, row, 1);  // 調査担当者
        if (!d.chooseCellText(f->SS_Tanto_, 2, row, name)) return false;
    }
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool BaseMapPart::riffles(StageMenu* m)
{
    auto* f = openList<Syo_Suikei1>(m, 0, QStringLiteral("Syo_Suikei1"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    const QStringList rivers = {QStringLiteral("石狩川"), QStringLiteral("石狩川"), QStringLiteral("石狩川")};
    const QStringList from = {QStringLiteral("30.2"), QStringLiteral("31.0"), QStringLiteral("1.2")};
    const QStringList to = {QStringLiteral("30.4"), QStringLiteral("31.1"), QStringLiteral("1.8")};
    for (int row = 1; row <= 3; ++row) {
        tick(g, row, row);  // 早瀬, 淵, 干潟
        d.typeCell(g, 4, row, rivers[row - 1]);
        d.typeCell(g, 5, row, from[row - 1]);
        d.typeCell(g, 6, row, to[row - 1]);
        d.typeCell(g, 7, row, QStringLiteral("%1").arg(20 * row));
        d.typeCell(g, 8, row, QStringLiteral("%1").arg(150 + 50 * row));
    }
    tick(g, 10, 1);  // 砂礫
    tick(g, 11, 1);  // 石
    d.typeCell(g, 18, 1, QStringLiteral("1/800"));
    tick(g, 14, 3);  // 泥
    tick(g, 15, 3);  // 砂
    d.typeCell(g, 19, 2, QStringLiteral("護岸際の深掘れ"));
    return finish(f, QStringLiteral("2026/07/06"), QStringLiteral("2026/07/08"), QStringLiteral("平水時に調査"),
                  dam ? QStringList{} : RiffleExtraStaff());
}

bool BaseMapPart::stillWater(StageMenu* m, int button)
{
    auto* f = openList<Syo_Suikei2>(m, button, QStringLiteral("Syo_Suikei2"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    d.typeCell(g, 1, 1, QStringLiteral("石狩川"));
    d.typeCell(g, 2, 1, QStringLiteral("28.0"));
    d.typeCell(g, 3, 1, QStringLiteral("28.2"));
    tick(g, 4, 1);  // 左岸
    tick(g, 7, 1);  // ワンド・たまり
    d.typeCell(g, 9, 1, QStringLiteral("15"));
    d.typeCell(g, 10, 1, QStringLiteral("60"));
    if (!dam) {
        d.typeCell(g, 1, 2, QStringLiteral("石狩川"));
        d.typeCell(g, 2, 2, QStringLiteral("33.5"));
        tick(g, 5, 2);  // 右岸
        tick(g, 8, 2);  // 湧水箇所
        d.typeCell(g, 11, 2, QStringLiteral("冬季も凍結しない"));
    }
    return finish(f, QStringLiteral("2026/07/09"), QStringLiteral("2026/07/09"), QStringLiteral("ワンドは増水時に本川と連続"));
}

bool BaseMapPart::inflows(StageMenu* m, int button)
{
    auto* f = openList<Syo_Suikei3>(m, button, QStringLiteral("Syo_Suikei3"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    d.typeCell(g, 1, 1, QStringLiteral("幌向川"));
    d.typeCell(g, 2, 1, QStringLiteral("40.5"));
    tick(g, 4, 1);
    choose(g, 6, 1, 0);   // 流入支川
    choose(g, 7, 1, 1);   // 落差 有
    tick(g, 9, 1);        // 人為的
    choose(g, 10, 1, 1);  // 樋門 有
    choose(g, 11, 1, 2);  // 樋管 無
    d.typeCell(g, 13, 1, QStringLiteral("やや濁り"));
    d.typeCell(g, 1, 2, QStringLiteral("北島排水路"));
    tick(g, 5, 2);
    choose(g, 6, 2, 1);   // 用排水路
    choose(g, 12, 2, 2);  // 河川横断工作物 無
    d.typeCell(g, 14, 2, QStringLiteral("農業用排水"));
    return finish(f, QStringLiteral("2026/07/10"), QStringLiteral("2026/07/10"), QStringLiteral("合流部を踏査"));
}

bool BaseMapPart::bedTypes(StageMenu* m)
{
    auto* f = openList<Syo_Suikei4>(m, 0, QStringLiteral("Syo_Suikei4"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    choose(g, 1, 1, codeAt(f, QStringLiteral("env"), 1000));  // 瀬
    choose(g, 2, 1, codeAt(f, QStringLiteral("bed"), 1));     // 早瀬
    d.typeCell(g, 3, 1, QStringLiteral("豊平川"));
    d.typeCell(g, 4, 1, QStringLiteral("12"));
    d.typeCell(g, 5, 1, QStringLiteral("80"));
    d.typeCell(g, 6, 1, QStringLiteral("0.3"));
    d.typeCell(g, 10, 1, QStringLiteral("4"));  // SG
    d.typeCell(g, 11, 1, QStringLiteral("6"));  // MG
    choose(g, 17, 1, codeAt(f, QStringLiteral("gravel"), 1));  // 浮き石
    tick(g, 18, 1);
    d.typeCell(g, 19, 1, QStringLiteral("0.2"));
    d.typeCell(g, 20, 1, QStringLiteral("2.5"));
    d.typeCell(g, 21, 1, QStringLiteral("2.6"));
    d.typeCell(g, 23, 1, QStringLiteral("Bb型"));
    choose(g, 1, 2, codeAt(f, QStringLiteral("env"), 2010));  // 淵
    choose(g, 2, 2, codeAt(f, QStringLiteral("bed"), 3));     // M型淵
    d.typeCell(g, 3, 2, QStringLiteral("豊平川"));
    d.typeCell(g, 6, 2, QStringLiteral("1.5"));
    d.typeCell(g, 9, 2, QStringLiteral("10"));  // S
    return finish(f, QStringLiteral("2026/08/03"), QStringLiteral("2026/08/04"), QString());
}

bool BaseMapPart::waterside(StageMenu* m)
{
    auto* f = openList<Syo_Suikei5>(m, 1, QStringLiteral("Syo_Suikei5"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    for (int row = 1; row <= 2; ++row) {
        choose(g, 1, row, codeAt(f, QStringLiteral("env"), row == 1 ? 1000 : 3030));
        choose(g, 2, row, codeAt(f, QStringLiteral("bed"), row == 1 ? 2 : 99));
        d.typeCell(g, 3, row, QStringLiteral("豊平川"));
        d.typeCell(g, 4, row, QStringLiteral("%1").arg(10 * row));
        d.typeCell(g, 5, row, QStringLiteral("%1").arg(100 * row));
    }
    d.typeCell(g, 6, 1, QStringLiteral("0"));  // row 1 dry at the survey; row 2's depth not measured
    choose(g, 7, 1, codeAt(f, QStringLiteral("substrate"), 2));   // right bank 礫
    choose(g, 8, 1, codeAt(f, QStringLiteral("vegetation"), 1));  // 木本
    d.typeCell(g, 9, 1, QStringLiteral("60"));
    d.typeCell(g, 10, 1, QStringLiteral("30"));
    choose(g, 11, 1, codeAt(f, QStringLiteral("slope"), 1));
    choose(g, 12, 2, codeAt(f, QStringLiteral("substrate"), 5));  // left bank コンクリート等
    choose(g, 13, 2, codeAt(f, QStringLiteral("vegetation"), 4));
    choose(g, 16, 2, codeAt(f, QStringLiteral("slope"), 4));
    d.typeCell(g, 17, 2, QStringLiteral("湛水域の護岸沿い"));
    return finish(f, QStringLiteral("2026/08/05"), QStringLiteral("2026/08/05"), QString());
}

bool BaseMapPart::revetments(StageMenu* m)
{
    auto* f = openList<Syo_Kouzoubutu1>(m, 0, QStringLiteral("Syo_Kouzoubutu1"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    d.typeCell(g, 1, 1, dam ? QStringLiteral("豊平川") : QStringLiteral("石狩川"));
    d.typeCell(g, 2, 1, QStringLiteral("29.0"));
    d.typeCell(g, 3, 1, QStringLiteral("29.6"));
    tick(g, 4, 1);
    choose(g, 6, 1, 0);  // 護岸
    choose(g, 7, 1, 1);  // コンクリートブロック護岸
    choose(g, 8, 1, 1);  // 低水護岸
    d.typeCell(g, 9, 1, QStringLiteral("連節ブロック"));
    if (!dam) {
        d.typeCell(g, 1, 2, QStringLiteral("石狩川"));
        d.typeCell(g, 2, 2, QStringLiteral("32.0"));
        tick(g, 5, 2);
        choose(g, 6, 2, 1);  // 水制
        choose(g, 7, 2, 2);  // 石積み水制
        choose(g, 8, 2, 4);  // 根固め
        // A revetment on neither bank (a bridge pier's protection in the channel).
        d.typeCell(g, 1, 3, QStringLiteral("石狩川"));
        d.typeCell(g, 2, 3, QStringLiteral("34.5"));
        choose(g, 6, 3, 0);  // 護岸
        choose(g, 7, 3, 1);  // コンクリートブロック護岸
        choose(g, 8, 3, 1);  // 低水護岸
        d.typeCell(g, 9, 3, QStringLiteral("橋脚周りの根固めブロック"));
    }
    return finish(f, QStringLiteral("2026/07/13"), QStringLiteral("2026/07/14"), QStringLiteral("左岸は改修済み"));
}

bool BaseMapPart::crossing(StageMenu* m)
{
    auto* f = openList<Syo_Kouzoubutu2>(m, 1, QStringLiteral("Syo_Kouzoubutu2"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    choose(g, 1, 1, codeAt(f, QStringLiteral("crossing"), dam ? 5 : 1));  // 砂防堰堤 / 堰
    d.typeCell(g, 2, 1, dam ? QStringLiteral("豊平川第一砂防堰堤") : QStringLiteral("石狩頭首工"));
    d.typeCell(g, 3, 1, dam ? QStringLiteral("豊平川") : QStringLiteral("石狩川"));
    d.typeCell(g, 4, 1, QStringLiteral("35.2"));
    if (!dam) choose(g, 6, 1, 2);  // 感潮 無
    d.typeCell(g, 7, 1, QStringLiteral("1964"));
    tick(g, dam ? 8 : 10, 1);
    tick(g, 12, 1);                // 固定
    choose(g, 13, 1, 2);           // 可動水位調節 無
    d.typeCell(g, 15, 1, QStringLiteral("1200"));
    d.typeCell(g, 16, 1, QStringLiteral("通年"));
    d.typeCell(g, 17, 1, dam ? QStringLiteral("2.5") : QStringLiteral("0"));  // the river weir has no drop
    d.typeCell(g, 18, 1, QStringLiteral("120"));
    tick(g, 21, 1);                // 上水
    if (!dam) tick(g, 23, 1);      // 農水
    choose(g, 25, 1, 2);           // 右岸
    d.typeCell(g, 26, 1, QStringLiteral("階段式"));
    d.typeCell(g, 27, 1, QStringLiteral("3.5"));
    choose(g, 28, 1, 1);           // きわめて少ない
    d.typeCell(g, 29, 1, QStringLiteral("4月～10月"));
    d.typeCell(g, 30, 1, QStringLiteral("冬季は取水停止"));
    d.typeCell(g, 31, 1, QStringLiteral("2026/07/15"));
    return finish(f, QStringLiteral("2026/07/15"), QStringLiteral("2026/07/15"), QStringLiteral("魚道は左岸側も確認"));
}

bool BaseMapPart::stations(StageMenu* m)
{
    auto* f = openList<Syo_Kouzoubutu3>(m, 2, QStringLiteral("Syo_Kouzoubutu3"));
    if (!f) return false;
    SpreadGrid* g = f->ssList;
    const std::vector<QStringList> rows = {{QStringLiteral("石狩川"), QStringLiteral("26.6"), QStringLiteral("石狩大橋"), QStringLiteral("3.12"), QStringLiteral("420.5")},
                                           {QStringLiteral("石狩川"), QStringLiteral("58.0"), QStringLiteral("月形"), QStringLiteral("5.80"), QString()}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 5; ++col)
            if (!rows[static_cast<size_t>(row - 1)][col - 1].isEmpty()) d.typeCell(g, col, row, rows[static_cast<size_t>(row - 1)][col - 1]);
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

bool BuildBaseMapSample(SampleBuilder& b) { return BaseMapPart(b).build(); }

}  // namespace fendle::test
