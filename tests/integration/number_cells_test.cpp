// A letter typed into a number cell never costs a stored number. Every
// window the stage menus of every group's sample project open (and the
// previous survey's species rows opened from their catalogue) is walked in
// both editions; in each of its entry grids every number column (a number
// cell, or a share cell that holds a number or "+") gets a stored value where
// the sample left it empty, then the letter "x" is typed over it and 保存
// pressed: the cell refuses the entry where it was typed with its message
// and keeps its value, 保存 brings no box up, and the window opened again
// shows the value as stored. The columns whose check
// comes at 保存 instead (they take a dash or a code beside numbers) show
// their message there and write nothing. The columns found are compared with
// the table below, so a walk that missed a window or a number column that
// became a text column fails.

#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace fendle::test {
namespace {

class NumberCellsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// Every number column of the entry grids the walk reaches, by edition:
// window, grid, and "column:heading" (header rows joined by "/", line
// breaks as "~"). The share grids (環境区分, 水際の状況, the land-use
// grids) are one fixed row; the others are the columns of the sample's rows.
struct ExpectedNumberColumns {
    int editions;
    const char16_t* window;
    const char16_t* grid;
    const char16_t* columns;
};
const ExpectedNumberColumns kExpectedNumberColumns[] = {
    {kBoth, u"Bun_BData", u"vaSpread1",
              u"2:確認距離"},
    {kBoth, u"Bun_Gaiyo", u"SS_Bunken",
              u"3:発行年"},
    {kBoth, u"Cho_G_Idou", u"vaSpread1",
              u"2:個体数"},
    {kRiver, u"Cho_G_Idou", u"vaSpread1",
              u"4:距離"},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0)",
              u"1:流水 | 2:湛水 | 3:ワンド・~たまり | 4:沈水・~浮葉 | 5:干潟 | 6:土泥地 | 7:砂地 | 8:礫地"
              u" | 9:低茎~草地 | 10:高茎~草地 | 11:低木林 | 12:広葉~樹林 | 13:針葉~樹林 | 14:竹林 | 15:笹原"
              u" | 16:果樹園 | 17:畑 | 18:水田 | 19:芝地 | 20:人工~構造物 | 21:その他"},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3",
              u"1:流水域 | 2:ワンド・~たまり | 3:沈水・~浮葉 | 4:干潟 | 5:裸地 | 6:低茎~草地 | 7:高茎~草地 | 8:低木"
              u" | 9:広葉樹 | 10:針葉樹 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工~構造物 | 18:その他"},
    {kBoth, u"Cho_G_Kekka", u"vaSpread1",
              u"2:個体数/"},
    {kRiver, u"Cho_G_Kekka", u"vaSpread1",
              u"17:巣の数/"},
    {kDam, u"Cho_G_Kekka", u"vaSpread1",
              u"14:観察時間/ | 15:重複個体/"},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0)",
              u"1:流水 | 2:湛水 | 3:ワンド・~たまり | 4:沈水・~浮葉 | 5:干潟 | 6:土泥地 | 7:砂地 | 8:礫地"
              u" | 9:低茎~草地 | 10:高茎~草地 | 11:低木林 | 12:広葉~樹林 | 13:針葉~樹林 | 14:竹林 | 15:笹原"
              u" | 16:果樹園 | 17:畑 | 18:水田 | 19:芝地 | 20:人工~構造物 | 21:その他"},
    {kDam, u"Cho_G_Tiku", u"vaSpread3",
              u"1:流水域 | 2:ワンド・~たまり | 3:沈水・~浮葉 | 4:干潟 | 5:裸地 | 6:低茎~草地 | 7:高茎~草地 | 8:低木"
              u" | 9:広葉樹 | 10:針葉樹 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工~構造物 | 18:その他"},
    {kRiver, u"Cho_Syuryo", u"SS1",
              u"4:距離1 | 5:距離2"},
    {kDam, u"Cho_Syuryo", u"SS1",
              u"4:ダムサイトから~の距離1(km) | 5:ダムサイトから~の距離2(km)"},
    {kRiver, u"CyosaTikugai", u"vaSpread1",
              u"3:個体数 | 4:距離 | 6:調査回"},
    {kBoth, u"Gyo_Fujyosi", u"vaSpread1",
              u"7:へい死魚数~(匹)"},
    {kRiver, u"Gyo_Fujyosi", u"vaSpread1",
              u"5:距離１(km) | 6:距離２(km)"},
    {kDam, u"Gyo_Fujyosi", u"vaSpread1",
              u"5:ダムサイトから~の距離１(km) | 6:ダムサイトから~の距離２(km)"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1",
              u"5:規格1の値 | 7:規格2の値 | 17:努力量1の値"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1",
              u"5:規格1の値 | 7:規格2の値 | 9:規格3の値 | 17:努力量1の値 | 19:努力量2の値"},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1",
              u"1:水深(m) | 2:水温(℃)"},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1",
              u"1:護岸等//コンクリート護岸 | 2://鋼矢板護岸 | 3://カゴ工 | 4://捨石工 | 5://木工 | 6://そだ工"
              u" | 7://その他の護岸等 | 8:根固め//コンクリートブロック | 9://木工沈床 | 10://そだ沈床"
              u" | 11://その他の根固め | 12:植生/草本/抽水植物 | 13://浮葉植物 | 14://沈水植物 | 15://浮遊植物"
              u" | 16://ヨシ類 | 17://その他の草本 | 18:/木本/ヤナギ低木林 | 19://ヤナギ高木林 | 20://低木林"
              u" | 21://広葉樹林 | 22://針葉樹林 | 23://竹林 | 24://根茎 | 25:裸地//岩盤 | 26://崖"
              u" | 27://石礫地 | 28://砂礫地 | 29://砂泥地"},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1",
              u"4:個体数 | 5:最大長(cm) | 6:最小長(cm)"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1",
              u"4:個体数 | 5:最大長(cm) | 6:最小長(cm)"},
    {kBoth, u"Gyo_Hyo_Kanri", u"SS1",
              u"11:個体数 | 12:雌 | 13:雄"},
    {kBoth, u"Gyo_JituNen", u"SS1",
              u"1:年度 | 6:卵放流 | 9:稚魚放流 | 12:成魚放流"},
    {kRiver, u"Gyo_JituNen", u"SS1",
              u"3:漁獲量"},
    {kDam, u"Gyo_JituNen", u"SS1",
              u"3:漁獲量・遊漁者数"},
    {kRiver, u"Gyo_Ryutei", u"SS_HyoKo",
              u"1:距離    (Km) | 2:標高     (m)"},
    {kRiver, u"Gyo_Ryutei", u"SS_Kousaku",
              u"1:距離      (Km)"},
    {kRiver, u"GyomuKukan", u"vaSpread1",
              u"2:距離１ | 3:距離２"},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1",
              u"2:箇所番号 | 8:回収~個数"},
    {kBoth, u"Kon_G_Kekka", u"vaSpread1",
              u"2:個体数"},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1",
              u"1:河川 | 2:ワンド・たまり | 3:沈水・浮葉 | 4:干潟 | 5:裸地 | 6:低茎草地 | 7:高茎草地 | 8:低木林"
              u" | 9:広葉樹林 | 10:針葉樹林 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工構造物 | 18:その他"},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2",
              u"1:河川 | 2:ワンド・たまり | 3:沈水・浮葉 | 4:干潟 | 5:裸地 | 6:低茎草地 | 7:高茎草地 | 8:低木林"
              u" | 9:広葉樹林 | 10:針葉樹林 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工構造物 | 18:その他"},
    {kDam, u"Kon_G_Tiku", u"vaSpread3",
              u"1:流水域 | 2:ワンド・たまり | 3:沈水・浮葉 | 4:干潟 | 5:裸地 | 6:低茎草地 | 7:高茎草地 | 8:低木"
              u" | 9:広葉樹 | 10:針葉樹 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工構造物 | 18:その他"},
    {kBoth, u"Kon_Hyo_Kanri", u"SS1",
              u"9:個体数 | 10:雌 | 11:雄"},
    {kDam, u"Ptn_G_Hohou", u"vaSpread1",
              u"7:試料採取料・~ろ水量(L)"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1",
              u"1:表層"},
    {kDam, u"Ptn_G_Kekka", u"vaSpread1",
              u"2:細胞数/L"},
    {kBoth, u"Ryo_G_Kekka_F", u"vaSpread1",
              u"2:個体数"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1",
              u"4:頭胴長    (mm) | 5:尾長    (mm) | 6:後趾長    (mm) | 7:耳長    (mm)"
              u" | 8:体重           ( g ) | 9:前趾長    (mm) | 10:前趾幅    (mm)"},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1",
              u"1:トラップ~箇所番号 | 6:設置数 | 7:回収数"},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1",
              u"1:河川 | 2:ワンド・たまり | 3:沈水・浮葉 | 4:干潟 | 5:裸地 | 6:低茎草地 | 7:高茎草地 | 8:低木林"
              u" | 9:広葉樹林 | 10:針葉樹林 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工構造物 | 18:その他"},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2",
              u"1:河川 | 2:ワンド・たまり | 3:沈水・浮葉 | 4:干潟 | 5:裸地 | 6:低茎草地 | 7:高茎草地 | 8:低木林"
              u" | 9:広葉樹林 | 10:針葉樹林 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:草地"
              u" | 17:人工構造物 | 18:その他"},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3",
              u"1:流水域 | 2:ワンド・たまり | 3:沈水・浮葉 | 4:干潟 | 5:裸地 | 6:低茎草地 | 7:高茎草地 | 8:低木"
              u" | 9:広葉樹 | 10:針葉樹 | 11:竹林 | 12:笹原 | 13:果樹園 | 14:畑 | 15:水田 | 16:芝地"
              u" | 17:人工構造物 | 18:その他"},
    {kBoth, u"Ryo_Kai_T", u"SS",
              u"6:気温"},
    {kBoth, u"Sho_Danmen", u"vaSpread1",
              u"5:距離1  （ｍ） | 6:距離2  （ｍ）"},
    {kRiver, u"Sonota_SKakuninHyo", u"vaSpread1",
              u"3:距離１ | 4:距離２"},
    {kBoth, u"Syo_G_Kekka_Sosei", u"vaSpread1",
              u"3:被度 | 4:群度"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1",
              u"3:高さ１  （ｍ） | 4:高さ２  （ｍ） | 5:植被率  （％） | 6:胸高直径１（ｃｍ） | 7:胸高直径２（ｃｍ）"},
    {kBoth, u"Syo_Kouzoubutu1", u"ssList",
              u"2:距離1/ | 3:距離2/"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList",
              u"4:距離1/ | 5:距離2/ | 7:完成年/ | 15:湛水~区域(m)/ | 17:落差~(m)/ | 18:幅~(m)/"
              u" | 27:/幅~(m)"},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList",
              u"2:距離 | 4:水位（m） | 5:流量(m3/s)"},
    {kRiver, u"Syo_Suikei1", u"ssList",
              u"5:距離1/ | 6:距離2/ | 7:幅~(m)/ | 8:長さ~(m)/"},
    {kBoth, u"Syo_Suikei2", u"ssList",
              u"2:距離1/ | 3:距離2/ | 9:規模 (m)/幅 | 10:/長さ"},
    {kBoth, u"Syo_Suikei3", u"ssList",
              u"2:距離1// | 3:距離2//"},
    {kDam, u"Syo_Suikei4", u"ssList",
              u"4:幅~(m)/ | 5:長さ~(m)/ | 6:水深~(m)/ | 7:河床材料の割合(10%単位)/R | 8:/M | 9:/S"
              u" | 10:/SG | 11:/MG | 12:/LG | 13:/SB | 14:/MB | 15:/LB | 16:/不明"
              u" | 19:撮影箇所の~水深(m)/ | 20:距離1/ | 21:距離2/"},
    {kDam, u"Syo_Suikei5", u"ssList",
              u"4:幅~(m)// | 5:長さ~(m)// | 6:水深~(m)// | 9://植生生育割合 | 10://樹冠の状況"
              u" | 14://植生生育割合 | 15://樹冠の状況"},
    {kRiver, u"Syok_Menseki", u"SS_Chiten",
              u"3:距離(Km)"},
    {kRiver, u"Syok_Menseki", u"SS_Menseki",
              u"4:整列番号 | 5:面積 (ha)"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Chiten",
              u"3:距離(Km)"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Menseki",
              u"4:整列番号 | 5:面積 (ha)"},
    {kBoth, u"Tei_G_Kai", u"vaSpread2",
              u"1:護岸等//コンクリート護岸 | 2://鋼矢板護岸 | 3://カゴ工 | 4://捨石工 | 5://木工 | 6://そだ工"
              u" | 7://その他の護岸等 | 8:根固め//コンクリートブロック | 9://木工沈床 | 10://そだ沈床"
              u" | 11://その他の根固め | 12:植生/草本/抽水植物 | 13://浮葉植物 | 14://沈水植物 | 15://浮遊植物"
              u" | 16://ヨシ類 | 17://その他の草本 | 18:/木本/ヤナギ低木林 | 19://ヤナギ高木林 | 20://低木林"
              u" | 21://広葉樹林 | 22://針葉樹林 | 23://竹林 | 24://根茎 | 25:裸地//岩盤 | 26://崖"
              u" | 27://石礫地 | 28://砂礫地 | 29://砂泥地"},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1",
              u"1:水深(m) | 2:水温(℃)"},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2",
              u"1:護岸等//コンクリート護岸 | 2://鋼矢板護岸 | 3://カゴ工 | 4://捨石工 | 5://木工 | 6://そだ工"
              u" | 7://その他の護岸等 | 8:根固め//コンクリートブロック | 9://木工沈床 | 10://そだ沈床"
              u" | 11://その他の根固め | 12:植生/草本/抽水植物 | 13://浮葉植物 | 14://沈水植物 | 15://浮遊植物"
              u" | 16://ヨシ類 | 17://その他の草本 | 18:/木本/ヤナギ低木林 | 19://ヤナギ高木林 | 20://低木林"
              u" | 21://広葉樹林 | 22://針葉樹林 | 23://竹林 | 24://根茎 | 25:裸地//岩盤 | 26://崖"
              u" | 27://石礫地 | 28://砂礫地 | 29://砂泥地"},
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei",
              u"8:採集面積(㎡) | 9:環境全体の面積(㎡)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1",
              u"1:コドラート番号 | 2:規格 （cm） | 3:規格 （cm） | 4:規格 （回） | 8:流速 （cm/s）"
              u" | 15:水深 （cm） | 16:湿重量（mg）"},
    {kDam, u"Tei_G_Kasyo_Dam", u"SS_Teisei",
              u"6:採集面積(㎡)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1",
              u"1:採集番号 | 4:規格 （cm） | 5:規格 （cm） | 6:規格 （回） | 7:湿重量(mg)"},
    {kBoth, u"Tei_G_Kekka", u"vaSpread1",
              u"2:個体数"},
    {kDam, u"Tei_G_Kekka_Dam", u"vaSpread1",
              u"2:個体数"},
    {kBoth, u"Tei_Hyo_Kanri", u"SS1",
              u"6:コドラート番号 | 13:個体数 | 14:雌 | 15:雄"},
    {kBoth, u"Tei_Hyo_Kanri2", u"SS1",
              u"6:コドラート番号"},
    {kDam, u"Tei_Hyo_Kanri2", u"SS1",
              u"11:個体数 | 12:雌 | 13:雄"},
    {kRiver, u"Toku_Ichiran", u"SS_Kasen",
              u"2:距離１ | 3:距離２"},
};

// A number column found: where, its heading, the row tried and its value.
struct FoundColumn {
    GridPlace place;
    int col = 0;
    QString heading;
    bool checkedAtSave = false;
};

// The columns that take a dash, "NG" or a code beside numbers: a letter is
// refused by the check at 保存 (window, heading).
const std::set<std::pair<QString, QString>>& checkedAtSave()
{
    static const std::set<std::pair<QString, QString>> columns = {
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("漁獲量")},
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("漁獲量・遊漁者数")},
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("卵放流")},
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("稚魚放流")},
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("成魚放流")},
        {QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("頭胴長    (mm)")},
        {QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("尾長    (mm)")},
        {QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("後趾長    (mm)")},
        {QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("耳長    (mm)")},
        {QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("体重           ( g )")},
        {QStringLiteral("Syo_G_Kekka_Sosei"), QStringLiteral("被度")},
    };
    return columns;
}

// "window grid:column:heading", as the table names a column.
QString numberCellsKey(const QString& window, const QString& grid, int col, const QString& heading)
{
    return QStringLiteral("%1 %2:%3:%4").arg(window, grid).arg(col).arg(heading);
}

// The columns of the table for an edition.
std::set<QString> expectedNumberColumns(bool dam)
{
    std::set<QString> out;
    for (const ExpectedNumberColumns& e : kExpectedNumberColumns) {
        if (!(e.editions & (dam ? kDam : kRiver))) continue;
        for (const QString& column : QString::fromUtf16(e.columns).split(QStringLiteral(" | ")))
            out.insert(QString::fromUtf16(e.window) + u' ' + QString::fromUtf16(e.grid) + u':' + column);
    }
    return out;
}

// The number columns of a window's entry grids on their first row: the cells
// that take numbers only, those checked at 保存, and those the table names
// (so that a column which stopped refusing letters is still tried).
std::vector<FoundColumn> numberColumns(const QString& window, QWidget* w, const std::set<QString>& listed)
{
    std::vector<FoundColumn> columns;
    for (const auto& [place, g] : EntryGrids(w)) {
        ShowTabPage(w, place.tab);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            const QString heading = GridColumnHeading(g, c);
            const bool usable = g->isVisible() && g->isEnabled() && g->IsEditable(c, 1);
            const bool checked = checkedAtSave().count({window, heading}) > 0 && usable && g->DataRowCnt() >= 1;
            const bool named = listed.count(numberCellsKey(window, place.name, c, heading)) > 0 && usable;
            if (!checked && !named && !NumberCellAt(g, c, 1)) continue;
            // A list without rows has nothing stored to lose; a grid of share
            // cells (one fixed row) always has its row.
            const bool shareCell = g->CellTypeAt(c, 1) == CellTypeEdit && !g->AcceptsText(c, 1, QStringLiteral("x"));
            if (g->DataRowCnt() < 1 && !shareCell) continue;
            columns.push_back({place, c, heading, checked});
        }
    }
    return columns;
}

TEST_P(NumberCellsTest, ALetterTypedIntoANumberCellNeverCostsTheStoredNumber)
{
    ScriptedMessages boxes;
    const std::set<QString> expected = expectedNumberColumns(dam());
    std::set<QString> tried;  // "window grid:col:heading"
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& openFirst) {
        SCOPED_TRACE(name.toStdString());
        WalkedWindow o = openFirst();
        if (!WalkedWindowOpened(name, o)) return;
        // The unit (of its unit list, if it has one) that shows the most number columns.
        int unit = 0;
        std::vector<FoundColumn> columns = numberColumns(name, o.window, expected);
        if (SpreadGrid* units = UnitList(o.window)) {
            for (int r = 1; r <= std::min(units->MaxRows(), 20); ++r) {
                ShowUnit(o.window, r);
                std::vector<FoundColumn> here = numberColumns(name, o.window, expected);
                if (here.size() > columns.size() || unit == 0) {
                    if (here.size() >= columns.size()) {
                        columns = here;
                        unit = r;
                    }
                }
            }
            ShowUnit(o.window, unit);
        }
        const auto open = [&openFirst, unit]() {
            WalkedWindow opened = openFirst();
            if (opened.window) ShowUnit(opened.window, unit);
            return opened;
        };
        for (const FoundColumn& f : columns) tried.insert(numberCellsKey(name, f.place.name, f.col, f.heading));
        if (columns.empty()) {
            CloseWalked(o);
            return;
        }
        const auto cellOf = [](QWidget* w, const FoundColumn& f) -> SpreadGrid* {
            const auto grids = EntryGrids(w);
            const auto it = grids.find(f.place);
            if (it == grids.end()) return nullptr;
            ShowTabPage(w, f.place.tab);
            return it->second;
        };
        const auto values = [&](QWidget* w) {
            std::vector<QString> v;
            for (const FoundColumn& f : columns) {
                SpreadGrid* g = cellOf(w, f);
                v.push_back(g ? g->GetText(f.col, 1) : QStringLiteral("(grid gone)"));
            }
            return v;
        };

        // Where the sample left a number column empty, a value is stored first.
        bool typed = false;
        for (const FoundColumn& f : columns) {
            SpreadGrid* g = cellOf(o.window, f);
            if (!g->GetText(f.col, 1).isEmpty()) continue;
            TypeCell(g, f.col, 1, QStringLiteral("1"));
            EXPECT_EQ(g->GetText(f.col, 1), QStringLiteral("1")) << f.heading.toStdString();
            typed = true;
        }
        if (typed) {
            boxes.clear();
            QPushButton* save = SaveButton(o.window);
            ASSERT_NE(save, nullptr);
            QTest::mouseClick(save, Qt::LeftButton);
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
            CloseWalked(o);
            o = open();
            ASSERT_TRUE(o.window);
        }
        const std::vector<QString> stored = values(o.window);
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_FALSE(stored[i].isEmpty()) << columns[i].heading.toStdString() << ": no value stored to type over";

        // A letter over every cell that takes numbers only: refused where it
        // is typed, with the cell's message, one for each.
        boxes.clear();
        int refused = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].checkedAtSave) continue;
            SpreadGrid* g = cellOf(o.window, columns[i]);
            TypeCell(g, columns[i].col, 1, QStringLiteral("x"));
            EXPECT_EQ(g->GetText(columns[i].col, 1), stored[i]) << columns[i].heading.toStdString() << ": the typed letter was not refused";
            ++refused;
        }
        EXPECT_EQ(boxes.count(), refused) << boxes.texts().join(u'|').toStdString();
        for (const QString& said : boxes.texts()) EXPECT_EQ(said, QStringLiteral("データが正しくありません。"));
        boxes.clear();
        if (QPushButton* save = SaveButton(o.window); save && save->isEnabled()) QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        CloseWalked(o);
        o = open();
        ASSERT_TRUE(o.window);
        EXPECT_EQ(values(o.window), stored);

        // A letter in a column checked at 保存: a box, nothing written.
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].checkedAtSave) continue;
            SCOPED_TRACE(columns[i].heading.toStdString());
            SpreadGrid* g = cellOf(o.window, columns[i]);
            TypeCell(g, columns[i].col, 1, QStringLiteral("x"));
            boxes.clear();
            QPushButton* save = SaveButton(o.window);
            ASSERT_NE(save, nullptr);
            QTest::mouseClick(save, Qt::LeftButton);
            EXPECT_GE(boxes.count(), 1);
            EXPECT_TRUE(save->isEnabled()) << "nothing was saved";
            CloseWalked(o);
            o = open();
            ASSERT_TRUE(o.window);
            EXPECT_EQ(values(o.window)[i], stored[i]);
        }
        CloseWalked(o);
    });
    // Every number column of the table was found and tried, and nothing else.
    for (const QString& e : expected) EXPECT_TRUE(tried.count(e)) << "not found: " << e.toStdString();
    for (const QString& t : tried) EXPECT_TRUE(expected.count(t)) << "not in the table: " << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, NumberCellsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
