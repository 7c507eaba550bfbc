// What a surveyor leaves empty stays empty. Every window the stage menus of
// a group's sample project open is walked, in both editions; in each, every
// number box (NumberEdit) and every number column of its entry grids that a
// person can type into is worked as a person does, each on the first unit of
// its unit list that shows it:
//
//   a number typed and 保存 pressed         - the column it lands in is found
//                                             (and must be the one listed);
//   the box emptied and 保存 pressed        - the column holds Null;
//   the window opened again                 - the box is empty;
//   touched (typed and deleted) and saved   - the column still holds Null;
//   0 typed and saved                       - the column holds 0;
//   the window opened again                 - the box shows 0;
//
// and the box's first value is typed back. The columns are found in the
// input file past the program's layer, so the table below (window, box or
// grid column, table and column) pins what each box writes: a box the walk
// finds that the table does not list, or a listed box the walk no longer
// finds, fails. Boxes that are no measurement (a count kept never Null, a
// key, a code, a year) are listed with the reason and not worked. Text
// cells that hold a measurement or a dash (the trap results' body sizes) are
// worked because the table names them. The project windows every group's
// menus open (photos, target rivers, …) are worked in the fish walk.

#include "foundation/SharedState.h"
#include "integration/DatabaseFiles.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace fendle::test {
namespace {

// A box or grid column the walk works, listed by edition: window, target
// ("box <objectName>" with "[i]" when several boxes share the name, or
// "<grid>:<col>:<heading>"), the columns a typed number lands in ("table.column",
// several separated by blanks), and for a box that is no measurement the
// reason (it is then not worked and its columns not checked), and what a
// stored 0 shows where that is not "0" (a dash code).
struct ListedTarget {
    int editions;
    const char16_t* window;
    const char16_t* target;
    const char16_t* columns;
    const char16_t* notMeasured;
    const char16_t* zeroShows = nullptr;
};

const ListedTarget kListedTargets[] = {
    {kBoth, u"All_Pic_Hyo", u"box Num_Kyori_0", u"T_写真表.距離1", nullptr},
    {kBoth, u"All_Pic_Hyo", u"box Num_Kyori_1", u"T_写真表.距離2", nullptr},
    {kBoth, u"All_Pic_Hyo", u"box Num_Seiri", u"", u"the photo number, the key of the photo"},
    {kDam, u"Bun_BData", u"vaSpread1:2:確認距離", u"T_前回調査データ_ダム湖.確認距離", u"the place of a previous-survey record, read as a number by the section marks and the row deletion"},
    {kRiver, u"Bun_BData", u"vaSpread1:2:確認距離", u"T_前回調査データ.確認距離", u"the place of a previous-survey record, read as a number by the section marks and the row deletion"},
    {kBoth, u"Bun_Gaiyo", u"SS_Bunken:3:発行年", u"T_文献概要記録票.発行年1", u"a year, not a measurement"},
    {kBoth, u"Cho_Bunpu", u"box [0]", u"T_鳥類集団分布地一覧表.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Cho_Bunpu", u"box [1]", u"T_鳥類集団分布地一覧表.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Cho_G_Idou", u"vaSpread1:2:個体数", u"T_鳥類移動.個体数", u"a count the table keeps never Null (0 when none)"},
    {kRiver, u"Cho_G_Idou", u"vaSpread1:4:距離", u"T_鳥類移動.距離1", nullptr},
    {kRiver, u"Cho_G_Kai", u"box ImNumber1(1)", u"T_鳥類調査回.風力", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):10:高茎~草地", u"T_鳥類調査回.調査箇所110", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):11:低木林", u"T_鳥類調査回.調査箇所111", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):12:広葉~樹林", u"T_鳥類調査回.調査箇所112", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):13:針葉~樹林", u"T_鳥類調査回.調査箇所113", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):14:竹林", u"T_鳥類調査回.調査箇所114", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):15:笹原", u"T_鳥類調査回.調査箇所115", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):16:果樹園", u"T_鳥類調査回.調査箇所116", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):17:畑", u"T_鳥類調査回.調査箇所117", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):18:水田", u"T_鳥類調査回.調査箇所118", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):19:芝地", u"T_鳥類調査回.調査箇所119", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):1:流水", u"T_鳥類調査回.調査箇所101", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):20:人工~構造物", u"T_鳥類調査回.調査箇所120", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):21:その他", u"T_鳥類調査回.調査箇所121", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):2:湛水", u"T_鳥類調査回.調査箇所102", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):3:ワンド・~たまり", u"T_鳥類調査回.調査箇所103", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):4:沈水・~浮葉", u"T_鳥類調査回.調査箇所104", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):5:干潟", u"T_鳥類調査回.調査箇所105", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):6:土泥地", u"T_鳥類調査回.調査箇所106", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):7:砂地", u"T_鳥類調査回.調査箇所107", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):8:礫地", u"T_鳥類調査回.調査箇所108", nullptr},
    {kRiver, u"Cho_G_Kai", u"vaSpread1(0):9:低茎~草地", u"T_鳥類調査回.調査箇所109", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:10:針葉樹", u"T_鳥類調査回.調査環境10", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:11:竹林", u"T_鳥類調査回.調査環境11", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:12:笹原", u"T_鳥類調査回.調査環境12", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:13:果樹園", u"T_鳥類調査回.調査環境13", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:14:畑", u"T_鳥類調査回.調査環境14", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:15:水田", u"T_鳥類調査回.調査環境15", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:16:芝地", u"T_鳥類調査回.調査環境16", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:17:人工~構造物", u"T_鳥類調査回.調査環境17", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:18:その他", u"T_鳥類調査回.調査環境18", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:1:流水域", u"T_鳥類調査回.調査環境1", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:2:ワンド・~たまり", u"T_鳥類調査回.調査環境2", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:3:沈水・~浮葉", u"T_鳥類調査回.調査環境3", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:4:干潟", u"T_鳥類調査回.調査環境4", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:5:裸地", u"T_鳥類調査回.調査環境5", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:6:低茎~草地", u"T_鳥類調査回.調査環境6", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:7:高茎~草地", u"T_鳥類調査回.調査環境7", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:8:低木", u"T_鳥類調査回.調査環境8", nullptr},
    {kDam, u"Cho_G_Kai_Dam", u"vaSpread3:9:広葉樹", u"T_鳥類調査回.調査環境9", nullptr},
    {kDam, u"Cho_G_Kasyo", u"box ImNumber2", u"T_鳥類調査箇所.気温", nullptr},
    {kDam, u"Cho_G_Kekka", u"vaSpread1:14:観察時間/", u"T_鳥類調査結果.観察時間", nullptr},
    {kDam, u"Cho_G_Kekka", u"vaSpread1:15:重複個体/", u"T_鳥類調査結果.重複個体", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Cho_G_Kekka", u"vaSpread1:17:巣の数/", u"T_鳥類調査結果.巣の数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Cho_G_Kekka", u"vaSpread1:2:個体数/", u"T_鳥類調査結果.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Cho_G_Tiku", u"box ImNumber1(0)", u"T_鳥類調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Cho_G_Tiku", u"box ImNumber1(1)", u"T_鳥類調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):10:高茎~草地", u"T_鳥類調査地区.調査箇所110", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):11:低木林", u"T_鳥類調査地区.調査箇所111", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):12:広葉~樹林", u"T_鳥類調査地区.調査箇所112", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):13:針葉~樹林", u"T_鳥類調査地区.調査箇所113", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):14:竹林", u"T_鳥類調査地区.調査箇所114", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):15:笹原", u"T_鳥類調査地区.調査箇所115", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):16:果樹園", u"T_鳥類調査地区.調査箇所116", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):17:畑", u"T_鳥類調査地区.調査箇所117", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):18:水田", u"T_鳥類調査地区.調査箇所118", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):19:芝地", u"T_鳥類調査地区.調査箇所119", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):1:流水", u"T_鳥類調査地区.調査箇所101", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):20:人工~構造物", u"T_鳥類調査地区.調査箇所120", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):21:その他", u"T_鳥類調査地区.調査箇所121", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):2:湛水", u"T_鳥類調査地区.調査箇所102", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):3:ワンド・~たまり", u"T_鳥類調査地区.調査箇所103", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):4:沈水・~浮葉", u"T_鳥類調査地区.調査箇所104", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):5:干潟", u"T_鳥類調査地区.調査箇所105", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):6:土泥地", u"T_鳥類調査地区.調査箇所106", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):7:砂地", u"T_鳥類調査地区.調査箇所107", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):8:礫地", u"T_鳥類調査地区.調査箇所108", nullptr},
    {kRiver, u"Cho_G_Tiku", u"vaSpread1(0):9:低茎~草地", u"T_鳥類調査地区.調査箇所109", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:10:針葉樹", u"T_鳥類調査地区.調査環境10", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:11:竹林", u"T_鳥類調査地区.調査環境11", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:12:笹原", u"T_鳥類調査地区.調査環境12", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:13:果樹園", u"T_鳥類調査地区.調査環境13", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:14:畑", u"T_鳥類調査地区.調査環境14", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:15:水田", u"T_鳥類調査地区.調査環境15", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:16:芝地", u"T_鳥類調査地区.調査環境16", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:17:人工~構造物", u"T_鳥類調査地区.調査環境17", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:18:その他", u"T_鳥類調査地区.調査環境18", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:1:流水域", u"T_鳥類調査地区.調査環境1", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:2:ワンド・~たまり", u"T_鳥類調査地区.調査環境2", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:3:沈水・~浮葉", u"T_鳥類調査地区.調査環境3", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:4:干潟", u"T_鳥類調査地区.調査環境4", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:5:裸地", u"T_鳥類調査地区.調査環境5", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:6:低茎~草地", u"T_鳥類調査地区.調査環境6", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:7:高茎~草地", u"T_鳥類調査地区.調査環境7", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:8:低木", u"T_鳥類調査地区.調査環境8", nullptr},
    {kDam, u"Cho_G_Tiku", u"vaSpread3:9:広葉樹", u"T_鳥類調査地区.調査環境9", nullptr},
    {kDam, u"Cho_Syuryo", u"SS1:4:ダムサイトから~の距離1(km)", u"T_鳥類狩猟.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Cho_Syuryo", u"SS1:4:距離1", u"T_鳥類狩猟.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Cho_Syuryo", u"SS1:5:ダムサイトから~の距離2(km)", u"T_鳥類狩猟.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Cho_Syuryo", u"SS1:5:距離2", u"T_鳥類狩猟.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"CyosaTikugai", u"vaSpread1:3:個体数", u"T_調査地区外確認状況.個体数", u"a count the table keeps never Null (0 when none)"},
    {kRiver, u"CyosaTikugai", u"vaSpread1:4:距離", u"T_調査地区外確認状況.距離", nullptr},
    {kRiver, u"CyosaTikugai", u"vaSpread1:6:調査回", u"T_調査地区外確認状況.調査回", u"a key or number of the row, not a measurement"},
    {kDam, u"Gyo_Fujyosi", u"vaSpread1:5:ダムサイトから~の距離１(km)", u"T_魚類へい死一覧表.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Gyo_Fujyosi", u"vaSpread1:5:距離１(km)", u"T_魚類へい死一覧表.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Gyo_Fujyosi", u"vaSpread1:6:ダムサイトから~の距離２(km)", u"T_魚類へい死一覧表.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Gyo_Fujyosi", u"vaSpread1:6:距離２(km)", u"T_魚類へい死一覧表.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Gyo_Fujyosi", u"vaSpread1:7:へい死魚数~(匹)", u"T_魚類へい死一覧表.へい死魚数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1:17:努力量1の値", u"T_魚類調査方法.努力量_数1", nullptr},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1:5:規格1の値", u"T_魚類調査方法.規格_数1", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1:7:規格2の値", u"T_魚類調査方法.規格_数2", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:17:努力量1の値", u"T_魚類調査方法_ダム湖.努力量_数1", nullptr},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:19:努力量2の値", u"T_魚類調査方法_ダム湖.努力量_数2", nullptr},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:5:規格1の値", u"T_魚類調査方法_ダム湖.規格_数1", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:7:規格2の値", u"T_魚類調査方法_ダム湖.規格_数2", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:9:規格3の値", u"T_魚類調査方法_ダム湖.規格_数3", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"box ImNumber1", u"T_魚類調査回_ダム湖.水深", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"box ImNumber6", u"T_魚類調査回_ダム湖.気温", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"box imNumber3", u"T_魚類調査回_ダム湖.透明度", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"box imNumber4", u"T_魚類調査回_ダム湖.pH", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1:1:水深(m)", u"T_魚類調査回状況.水深", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1:2:水温(℃)", u"T_魚類調査回状況.水温", nullptr},
    {kDam, u"Gyo_G_Kasyo", u"box ImNumber1", u"T_魚類調査箇所.気温", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"box ImNumber5", u"T_魚類調査箇所.水深", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"box ImNumber6", u"T_魚類調査箇所.水温", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"box imRyusoku1", u"T_魚類調査箇所.流速1", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:10://そだ沈床", u"T_魚類調査箇所.水際の状況110", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:11://その他の根固め", u"T_魚類調査箇所.水際の状況111", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:12:植生/草本/抽水植物", u"T_魚類調査箇所.水際の状況112", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:13://浮葉植物", u"T_魚類調査箇所.水際の状況113", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:14://沈水植物", u"T_魚類調査箇所.水際の状況114", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:15://浮遊植物", u"T_魚類調査箇所.水際の状況115", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:16://ヨシ類", u"T_魚類調査箇所.水際の状況116", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:17://その他の草本", u"T_魚類調査箇所.水際の状況117", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:18:/木本/ヤナギ低木林", u"T_魚類調査箇所.水際の状況118", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:19://ヤナギ高木林", u"T_魚類調査箇所.水際の状況119", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:1:護岸等//コンクリート護岸", u"T_魚類調査箇所.水際の状況101", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:20://低木林", u"T_魚類調査箇所.水際の状況120", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:21://広葉樹林", u"T_魚類調査箇所.水際の状況121", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:22://針葉樹林", u"T_魚類調査箇所.水際の状況122", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:23://竹林", u"T_魚類調査箇所.水際の状況123", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:24://根茎", u"T_魚類調査箇所.水際の状況124", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:25:裸地//岩盤", u"T_魚類調査箇所.水際の状況125", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:26://崖", u"T_魚類調査箇所.水際の状況126", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:27://石礫地", u"T_魚類調査箇所.水際の状況127", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:28://砂礫地", u"T_魚類調査箇所.水際の状況128", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:29://砂泥地", u"T_魚類調査箇所.水際の状況129", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:2://鋼矢板護岸", u"T_魚類調査箇所.水際の状況102", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:3://カゴ工", u"T_魚類調査箇所.水際の状況103", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:4://捨石工", u"T_魚類調査箇所.水際の状況104", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:5://木工", u"T_魚類調査箇所.水際の状況105", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:6://そだ工", u"T_魚類調査箇所.水際の状況106", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:7://その他の護岸等", u"T_魚類調査箇所.水際の状況107", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:8:根固め//コンクリートブロック", u"T_魚類調査箇所.水際の状況108", nullptr},
    {kBoth, u"Gyo_G_Kasyo", u"vaSpread1:9://木工沈床", u"T_魚類調査箇所.水際の状況109", nullptr},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1:4:個体数", u"T_魚類調査結果.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1:5:最大長(cm)", u"T_魚類調査結果.最大長", nullptr},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1:6:最小長(cm)", u"T_魚類調査結果.最小長", nullptr},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1:4:個体数", u"T_魚類調査結果_ダム湖.個体数", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1:5:最大長(cm)", u"T_魚類調査結果_ダム湖.最大長", nullptr},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1:6:最小長(cm)", u"T_魚類調査結果_ダム湖.最小長", nullptr},
    {kBoth, u"Gyo_G_Tiku", u"box ImNumber2", u"T_魚類調査地区.河床勾配", nullptr},
    {kBoth, u"Gyo_G_Tiku", u"box imNumber1(0)", u"T_魚類調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Gyo_G_Tiku", u"box imNumber1(1)", u"T_魚類調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Gyo_Hyo_Kanri", u"SS1:11:個体数", u"T_魚類標本管理表.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Gyo_Hyo_Kanri", u"SS1:12:雌", u"T_魚類標本管理表.雌", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Gyo_Hyo_Kanri", u"SS1:13:雄", u"T_魚類標本管理表.雄", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Gyo_JituNen", u"SS1:1:年度", u"", u"a year, not a measurement"},
    {kRiver, u"Gyo_Ryutei", u"SS_HyoKo:1:距離    (Km)", u"T_河川標高.距離", u"required: the window asks for a value (データを入力して下さい。)"},
    {kRiver, u"Gyo_Ryutei", u"SS_HyoKo:2:標高     (m)", u"T_河川標高.標高", u"required: a point of the profile is its distance and its elevation (データを入力して下さい。)"},
    {kRiver, u"Gyo_Ryutei", u"SS_Kousaku:1:距離      (Km)", u"T_河川工作物.距離", u"required: the window asks for a value (データを入力して下さい。)"},
    {kRiver, u"Gyo_Ryutei", u"box imnKyori1", u"", u"the range of distances the window shows, not stored"},
    {kRiver, u"Gyo_Ryutei", u"box imnKyori2", u"", u"the range of distances the window shows, not stored"},
    {kRiver, u"GyomuKukan", u"vaSpread1:2:距離１", u"T_区間設定.距離1", u"a section bound: empty is kept as 10000 (not given), which every section reader knows"},
    {kRiver, u"GyomuKukan", u"vaSpread1:3:距離２", u"T_区間設定.距離2", u"a section bound: empty is kept as 10000 (not given), which every section reader knows"},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1:2:箇所番号", u"T_昆虫調査採集.箇所番号", u"a key or number of the row, not a measurement"},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1:8:回収~個数", u"T_昆虫調査採集.回収個数", nullptr},
    {kBoth, u"Kon_G_Kai", u"box ImNumber2", u"T_昆虫調査回.気温", nullptr},
    {kBoth, u"Kon_G_Kekka", u"vaSpread1:2:個体数", u"T_昆虫調査結果.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Kon_G_Tiku", u"box ImNumber1(0)", u"T_昆虫調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Kon_G_Tiku", u"box ImNumber1(1)", u"T_昆虫調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Kon_G_Tiku", u"box ImNumber2", u"T_昆虫調査地区.河床勾配", nullptr},
    {kRiver, u"Kon_G_Tiku", u"box ImNumber5(0)", u"T_昆虫調査地区.堤外池の面積", nullptr},
    {kRiver, u"Kon_G_Tiku", u"box ImNumber5(2)", u"T_昆虫調査地区.堤外湧水の面積", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:10:針葉樹林", u"T_昆虫調査地区.堤内地の状況110", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:11:竹林", u"T_昆虫調査地区.堤内地の状況111", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:12:笹原", u"T_昆虫調査地区.堤内地の状況112", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:13:果樹園", u"T_昆虫調査地区.堤内地の状況113", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:14:畑", u"T_昆虫調査地区.堤内地の状況114", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:15:水田", u"T_昆虫調査地区.堤内地の状況115", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:16:芝地", u"T_昆虫調査地区.堤内地の状況116", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:17:人工構造物", u"T_昆虫調査地区.堤内地の状況117", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:18:その他", u"T_昆虫調査地区.堤内地の状況118", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:1:河川", u"T_昆虫調査地区.堤内地の状況101", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:2:ワンド・たまり", u"T_昆虫調査地区.堤内地の状況102", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:3:沈水・浮葉", u"T_昆虫調査地区.堤内地の状況103", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:4:干潟", u"T_昆虫調査地区.堤内地の状況104", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:5:裸地", u"T_昆虫調査地区.堤内地の状況105", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:6:低茎草地", u"T_昆虫調査地区.堤内地の状況106", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:7:高茎草地", u"T_昆虫調査地区.堤内地の状況107", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:8:低木林", u"T_昆虫調査地区.堤内地の状況108", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread1:9:広葉樹林", u"T_昆虫調査地区.堤内地の状況109", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:10:針葉樹林", u"T_昆虫調査地区.堤外地の状況110", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:11:竹林", u"T_昆虫調査地区.堤外地の状況111", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:12:笹原", u"T_昆虫調査地区.堤外地の状況112", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:13:果樹園", u"T_昆虫調査地区.堤外地の状況113", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:14:畑", u"T_昆虫調査地区.堤外地の状況114", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:15:水田", u"T_昆虫調査地区.堤外地の状況115", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:16:芝地", u"T_昆虫調査地区.堤外地の状況116", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:17:人工構造物", u"T_昆虫調査地区.堤外地の状況117", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:18:その他", u"T_昆虫調査地区.堤外地の状況118", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:1:河川", u"T_昆虫調査地区.堤外地の状況101", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:2:ワンド・たまり", u"T_昆虫調査地区.堤外地の状況102", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:3:沈水・浮葉", u"T_昆虫調査地区.堤外地の状況103", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:4:干潟", u"T_昆虫調査地区.堤外地の状況104", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:5:裸地", u"T_昆虫調査地区.堤外地の状況105", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:6:低茎草地", u"T_昆虫調査地区.堤外地の状況106", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:7:高茎草地", u"T_昆虫調査地区.堤外地の状況107", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:8:低木林", u"T_昆虫調査地区.堤外地の状況108", nullptr},
    {kRiver, u"Kon_G_Tiku", u"vaSpread2:9:広葉樹林", u"T_昆虫調査地区.堤外地の状況109", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:10:針葉樹", u"T_昆虫調査地区.調査環境10", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:11:竹林", u"T_昆虫調査地区.調査環境11", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:12:笹原", u"T_昆虫調査地区.調査環境12", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:13:果樹園", u"T_昆虫調査地区.調査環境13", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:14:畑", u"T_昆虫調査地区.調査環境14", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:15:水田", u"T_昆虫調査地区.調査環境15", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:16:芝地", u"T_昆虫調査地区.調査環境16", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:17:人工構造物", u"T_昆虫調査地区.調査環境17", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:18:その他", u"T_昆虫調査地区.調査環境18", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:1:流水域", u"T_昆虫調査地区.調査環境1", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:2:ワンド・たまり", u"T_昆虫調査地区.調査環境2", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:3:沈水・浮葉", u"T_昆虫調査地区.調査環境3", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:4:干潟", u"T_昆虫調査地区.調査環境4", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:5:裸地", u"T_昆虫調査地区.調査環境5", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:6:低茎草地", u"T_昆虫調査地区.調査環境6", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:7:高茎草地", u"T_昆虫調査地区.調査環境7", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:8:低木", u"T_昆虫調査地区.調査環境8", nullptr},
    {kDam, u"Kon_G_Tiku", u"vaSpread3:9:広葉樹", u"T_昆虫調査地区.調査環境9", nullptr},
    {kBoth, u"Kon_Hyo_Kanri", u"SS1:10:雌", u"T_昆虫標本管理表.雌", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Kon_Hyo_Kanri", u"SS1:11:雄", u"T_昆虫標本管理表.雄", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Kon_Hyo_Kanri", u"SS1:9:個体数", u"T_昆虫標本管理表.個体数", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Ptn_G_Hohou", u"vaSpread1:7:試料採取料・~ろ水量(L)", u"T_プランクトン調査方法.試料採取量1", nullptr},
    {kDam, u"Ptn_G_Kai", u"box ImNumber6", u"T_プランクトン調査回.気温", nullptr},
    {kDam, u"Ptn_G_Kai", u"box imNumber2", u"T_プランクトン調査回.貯水位", nullptr},
    {kDam, u"Ptn_G_Kai", u"vaSpread1:1:表層", u"T_プランクトン調査回.pH", nullptr},
    {kDam, u"Ptn_G_Kekka", u"vaSpread1:2:個体数/m3", u"T_プランクトン調査結果.個体数", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Ptn_G_Kekka", u"vaSpread1:2:細胞数/L", u"T_プランクトン調査結果.個体数", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Ptn_G_Tiku", u"box imNumber1(0)", u"T_プランクトン調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Ptn_G_Tiku", u"box imNumber1(1)", u"T_プランクトン調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Ryo_G_Kekka_F", u"vaSpread1:2:個体数", u"T_両爬哺調査結果F.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:10:前趾幅    (mm)", u"T_両爬哺調査結果T.前趾幅", nullptr},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:9:前趾長    (mm)", u"T_両爬哺調査結果T.前趾長", nullptr},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1:1:トラップ~箇所番号", u"T_両爬哺調査種類T.トラップ箇所番号", u"a key or number of the row, not a measurement"},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1:6:設置数", u"T_両爬哺調査種類T.設置数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1:7:回収数", u"T_両爬哺調査種類T.回収数", nullptr},
    {kBoth, u"Ryo_G_Tiku", u"box ImNumber1(0)", u"T_両爬哺調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Ryo_G_Tiku", u"box ImNumber1(1)", u"T_両爬哺調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Ryo_G_Tiku", u"box ImNumber2", u"T_両爬哺調査地区.河床勾配", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"box ImNumber5(0)", u"T_両爬哺調査地区.堤外池の面積", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"box ImNumber5(2)", u"T_両爬哺調査地区.堤外湧水の面積", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:10:針葉樹林", u"T_両爬哺調査地区.堤外地の状況110", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:11:竹林", u"T_両爬哺調査地区.堤外地の状況111", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:12:笹原", u"T_両爬哺調査地区.堤外地の状況112", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:13:果樹園", u"T_両爬哺調査地区.堤外地の状況113", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:14:畑", u"T_両爬哺調査地区.堤外地の状況114", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:15:水田", u"T_両爬哺調査地区.堤外地の状況115", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:16:芝地", u"T_両爬哺調査地区.堤外地の状況116", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:17:人工構造物", u"T_両爬哺調査地区.堤外地の状況117", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:18:その他", u"T_両爬哺調査地区.堤外地の状況118", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:1:河川", u"T_両爬哺調査地区.堤外地の状況101", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:2:ワンド・たまり", u"T_両爬哺調査地区.堤外地の状況102", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:3:沈水・浮葉", u"T_両爬哺調査地区.堤外地の状況103", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:4:干潟", u"T_両爬哺調査地区.堤外地の状況104", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:5:裸地", u"T_両爬哺調査地区.堤外地の状況105", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:6:低茎草地", u"T_両爬哺調査地区.堤外地の状況106", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:7:高茎草地", u"T_両爬哺調査地区.堤外地の状況107", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:8:低木林", u"T_両爬哺調査地区.堤外地の状況108", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread1:9:広葉樹林", u"T_両爬哺調査地区.堤外地の状況109", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:10:針葉樹林", u"T_両爬哺調査地区.堤内地の状況110", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:11:竹林", u"T_両爬哺調査地区.堤内地の状況111", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:12:笹原", u"T_両爬哺調査地区.堤内地の状況112", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:13:果樹園", u"T_両爬哺調査地区.堤内地の状況113", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:14:畑", u"T_両爬哺調査地区.堤内地の状況114", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:15:水田", u"T_両爬哺調査地区.堤内地の状況115", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:16:草地", u"T_両爬哺調査地区.堤内地の状況116", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:17:人工構造物", u"T_両爬哺調査地区.堤内地の状況117", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:18:その他", u"T_両爬哺調査地区.堤内地の状況118", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:1:河川", u"T_両爬哺調査地区.堤内地の状況101", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:2:ワンド・たまり", u"T_両爬哺調査地区.堤内地の状況102", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:3:沈水・浮葉", u"T_両爬哺調査地区.堤内地の状況103", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:4:干潟", u"T_両爬哺調査地区.堤内地の状況104", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:5:裸地", u"T_両爬哺調査地区.堤内地の状況105", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:6:低茎草地", u"T_両爬哺調査地区.堤内地の状況106", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:7:高茎草地", u"T_両爬哺調査地区.堤内地の状況107", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:8:低木林", u"T_両爬哺調査地区.堤内地の状況108", nullptr},
    {kRiver, u"Ryo_G_Tiku", u"vaSpread2:9:広葉樹林", u"T_両爬哺調査地区.堤内地の状況109", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:10:針葉樹", u"T_両爬哺調査地区.調査環境10", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:11:竹林", u"T_両爬哺調査地区.調査環境11", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:12:笹原", u"T_両爬哺調査地区.調査環境12", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:13:果樹園", u"T_両爬哺調査地区.調査環境13", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:14:畑", u"T_両爬哺調査地区.調査環境14", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:15:水田", u"T_両爬哺調査地区.調査環境15", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:16:芝地", u"T_両爬哺調査地区.調査環境16", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:17:人工構造物", u"T_両爬哺調査地区.調査環境17", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:18:その他", u"T_両爬哺調査地区.調査環境18", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:1:流水域", u"T_両爬哺調査地区.調査環境1", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:2:ワンド・たまり", u"T_両爬哺調査地区.調査環境2", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:3:沈水・浮葉", u"T_両爬哺調査地区.調査環境3", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:4:干潟", u"T_両爬哺調査地区.調査環境4", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:5:裸地", u"T_両爬哺調査地区.調査環境5", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:6:低茎草地", u"T_両爬哺調査地区.調査環境6", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:7:高茎草地", u"T_両爬哺調査地区.調査環境7", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:8:低木", u"T_両爬哺調査地区.調査環境8", nullptr},
    {kDam, u"Ryo_G_Tiku", u"vaSpread3:9:広葉樹", u"T_両爬哺調査地区.調査環境9", nullptr},
    {kDam, u"Ryo_Kai_F", u"box ImNumber2", u"T_両爬哺調査回F.気温", nullptr},
    {kBoth, u"Ryo_Kai_T", u"SS:6:気温", u"T_両爬哺調査回T.設置気温", nullptr},
    {kBoth, u"Sho_Danmen", u"vaSpread1:5:距離1  （ｍ）", u"T_植生断面調査結果.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Sho_Danmen", u"vaSpread1:6:距離2  （ｍ）", u"T_植生断面調査結果.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Sonota_SKakuninHyo", u"vaSpread1:3:距離１", u"T_その他の生物確認状況.距離", nullptr},
    {kRiver, u"Sonota_SKakuninHyo", u"vaSpread1:4:距離２", u"T_その他の生物確認状況.距離2", nullptr},
    {kBoth, u"Syo_Danmen_Tiku", u"box ImNumber1(0)", u"T_植生断面調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Danmen_Tiku", u"box ImNumber1(1)", u"T_植生断面調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Danmen_Tiku", u"box ImNumber2", u"T_植生断面調査地区.河床勾配", nullptr},
    {kBoth, u"Syo_G_Kekka_Sosei", u"vaSpread1:4:群度", u"T_植物組成調査結果.群度", u"a class of 1 to 5: 0 is no value of it"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"box ImNumber1(0)", u"T_植物組成調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"box ImNumber1(1)", u"T_植物組成調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"box ImNumber2(0)", u"T_植物組成調査地区.概略面積1", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"box ImNumber2(1)", u"T_植物組成調査地区.概略面積2", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"box imNumber5", u"T_植物組成調査地区.傾斜", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1:3:高さ１  （ｍ）", u"T_植物組成調査地区.高さ1a", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1:4:高さ２  （ｍ）", u"T_植物組成調査地区.高さ1b", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1:5:植被率  （％）", u"T_植物組成調査地区.植被率1", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1:6:胸高直径１（ｃｍ）", u"T_植物組成調査地区.胸高直径1a", nullptr},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1:7:胸高直径２（ｃｍ）", u"T_植物組成調査地区.胸高直径1b", nullptr},
    {kRiver, u"Syo_G_Tiku_Sou", u"box ImNumber1(0)", u"T_植物相調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Syo_G_Tiku_Sou", u"box ImNumber1(1)", u"T_植物相調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Syo_G_Tiku_Sou", u"box ImNumber2", u"T_植物相調査地区.河床勾配", nullptr},
    {kBoth, u"Syo_Kouzoubutu1", u"ssList:2:距離1/", u"T_植物構造物調査_護岸等.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Kouzoubutu1", u"ssList:3:距離2/", u"T_植物構造物調査_護岸等.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:15:湛水~区域(m)/", u"T_植物構造物調査_河川横断工作物.湛水区域", nullptr},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:17:落差~(m)/", u"T_植物構造物調査_河川横断工作物.落差", nullptr},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:18:幅~(m)/", u"T_植物構造物調査_河川横断工作物.幅", nullptr},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:27:/幅~(m)", u"T_植物構造物調査_河川横断工作物.魚道幅", nullptr},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:4:距離1/", u"T_植物構造物調査_河川横断工作物.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:5:距離2/", u"T_植物構造物調査_河川横断工作物.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList:7:完成年/", u"T_植物構造物調査_河川横断工作物.完成年", u"a year, not a measurement"},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList:2:距離", u"T_植物構造物調査_観測所.距離", u"required: the window asks for a value (データを入力して下さい。)"},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList:4:水位（m）", u"T_植物構造物調査_観測所.水位", nullptr},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList:5:流量(m3/s)", u"T_植物構造物調査_観測所.流量", nullptr},
    {kRiver, u"Syo_Suikei1", u"ssList:5:距離1/", u"T_植物水域調査_早瀬淵干潟.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Syo_Suikei1", u"ssList:6:距離2/", u"T_植物水域調査_早瀬淵干潟.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Syo_Suikei1", u"ssList:7:幅~(m)/", u"T_植物水域調査_早瀬淵干潟.幅", nullptr},
    {kRiver, u"Syo_Suikei1", u"ssList:8:長さ~(m)/", u"T_植物水域調査_早瀬淵干潟.長さ", nullptr},
    {kBoth, u"Syo_Suikei2", u"ssList:10:/長さ", u"T_植物水域調査_止水域湧水.長さ", nullptr},
    {kBoth, u"Syo_Suikei2", u"ssList:2:距離1/", u"T_植物水域調査_止水域湧水.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Suikei2", u"ssList:3:距離2/", u"T_植物水域調査_止水域湧水.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Suikei2", u"ssList:9:規模 (m)/幅", u"T_植物水域調査_止水域湧水.幅", nullptr},
    {kBoth, u"Syo_Suikei3", u"ssList:2:距離1//", u"T_植物水域調査_流入支川等.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Syo_Suikei3", u"ssList:3:距離2//", u"T_植物水域調査_流入支川等.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Syo_Suikei4", u"ssList:10:/SG", u"T_植物水域調査_河床型.河床材料4", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:11:/MG", u"T_植物水域調査_河床型.河床材料5", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:12:/LG", u"T_植物水域調査_河床型.河床材料6", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:13:/SB", u"T_植物水域調査_河床型.河床材料7", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:14:/MB", u"T_植物水域調査_河床型.河床材料8", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:15:/LB", u"T_植物水域調査_河床型.河床材料9", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:16:/不明", u"T_植物水域調査_河床型.河床材料10", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:19:撮影箇所の~水深(m)/", u"T_植物水域調査_河床型.撮影箇所の水深", nullptr},
    {kDam, u"Syo_Suikei4", u"ssList:20:距離1/", u"T_植物水域調査_河床型.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Syo_Suikei4", u"ssList:21:距離2/", u"T_植物水域調査_河床型.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Syo_Suikei4", u"ssList:4:幅~(m)/", u"T_植物水域調査_河床型.幅", nullptr},
    {kDam, u"Syo_Suikei4", u"ssList:5:長さ~(m)/", u"T_植物水域調査_河床型.長さ", nullptr},
    {kDam, u"Syo_Suikei4", u"ssList:6:水深~(m)/", u"T_植物水域調査_河床型.水深", nullptr},
    {kDam, u"Syo_Suikei4", u"ssList:7:河床材料の割合(10%単位)/R", u"T_植物水域調査_河床型.河床材料1", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:8:/M", u"T_植物水域調査_河床型.河床材料2", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei4", u"ssList:9:/S", u"T_植物水域調査_河床型.河床材料3", u"a share of the bed material in tenths of the row: empty is none (0) and shows empty"},
    {kDam, u"Syo_Suikei5", u"ssList:10://樹冠の状況", u"T_植物水域調査_水辺環境.樹幹の状況1", nullptr},
    {kDam, u"Syo_Suikei5", u"ssList:14://植生生育割合", u"T_植物水域調査_水辺環境.植生生育割合2", nullptr},
    {kDam, u"Syo_Suikei5", u"ssList:15://樹冠の状況", u"T_植物水域調査_水辺環境.樹幹の状況2", nullptr},
    {kDam, u"Syo_Suikei5", u"ssList:4:幅~(m)//", u"T_植物水域調査_水辺環境.幅", nullptr},
    {kDam, u"Syo_Suikei5", u"ssList:5:長さ~(m)//", u"T_植物水域調査_水辺環境.長さ", nullptr},
    {kDam, u"Syo_Suikei5", u"ssList:6:水深~(m)//", u"T_植物水域調査_水辺環境.水深", nullptr},
    {kDam, u"Syo_Suikei5", u"ssList:9://植生生育割合", u"T_植物水域調査_水辺環境.植生生育割合1", nullptr},
    {kRiver, u"Syok_Menseki", u"SS_Chiten:3:距離(Km)", u"T_植生面積.距離", u"required: the window asks for a value (データを入力して下さい。)"},
    {kRiver, u"Syok_Menseki", u"SS_Menseki:4:整列番号", u"T_植生面積.整列番号", u"a key or number of the row, not a measurement"},
    {kRiver, u"Syok_Menseki", u"SS_Menseki:5:面積 (ha)", u"T_植生面積.面積", u"the area of a vegetation-map unit, summed by the area lists: empty is none (0) and shows empty"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Chiten:3:距離(Km)", u"T_植生前回面積.距離", u"required: the window asks for a value (データを入力して下さい。)"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Menseki:4:整列番号", u"T_植生前回面積.整列番号", u"a key or number of the row, not a measurement"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Menseki:5:面積 (ha)", u"T_植生前回面積.面積", u"the area of a vegetation-map unit, summed by the area lists: empty is none (0) and shows empty"},
    {kRiver, u"TTaisyoksn", u"box ImN_EKukan", u"T_調査対象河川流域.調査対象河川区間2", nullptr},
    {kRiver, u"TTaisyoksn", u"box ImN_REn", u"T_調査対象河川流域.流路延長", nullptr},
    {kRiver, u"TTaisyoksn", u"box ImN_RMen", u"T_調査対象河川流域.流域面積", nullptr},
    {kRiver, u"TTaisyoksn", u"box ImN_SKukan", u"T_調査対象河川流域.調査対象河川区間1", nullptr},
    {kBoth, u"Tei_G_Kai", u"box ImNumber1", u"T_底生調査回.水温", nullptr},
    {kRiver, u"Tei_G_Kai", u"box ImNumber2", u"T_底生調査回.電気伝導度", nullptr},
    {kDam, u"Tei_G_Kai", u"box ImNumber6", u"T_底生調査回.気温", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:10://そだ沈床", u"T_底生調査回.水際の状況110", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:11://その他の根固め", u"T_底生調査回.水際の状況111", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:12:植生/草本/抽水植物", u"T_底生調査回.水際の状況112", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:13://浮葉植物", u"T_底生調査回.水際の状況113", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:14://沈水植物", u"T_底生調査回.水際の状況114", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:15://浮遊植物", u"T_底生調査回.水際の状況115", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:16://ヨシ類", u"T_底生調査回.水際の状況116", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:17://その他の草本", u"T_底生調査回.水際の状況117", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:18:/木本/ヤナギ低木林", u"T_底生調査回.水際の状況118", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:19://ヤナギ高木林", u"T_底生調査回.水際の状況119", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:1:護岸等//コンクリート護岸", u"T_底生調査回.水際の状況101", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:20://低木林", u"T_底生調査回.水際の状況120", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:21://広葉樹林", u"T_底生調査回.水際の状況121", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:22://針葉樹林", u"T_底生調査回.水際の状況122", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:23://竹林", u"T_底生調査回.水際の状況123", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:24://根茎", u"T_底生調査回.水際の状況124", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:25:裸地//岩盤", u"T_底生調査回.水際の状況125", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:26://崖", u"T_底生調査回.水際の状況126", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:27://石礫地", u"T_底生調査回.水際の状況127", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:28://砂礫地", u"T_底生調査回.水際の状況128", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:29://砂泥地", u"T_底生調査回.水際の状況129", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:2://鋼矢板護岸", u"T_底生調査回.水際の状況102", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:3://カゴ工", u"T_底生調査回.水際の状況103", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:4://捨石工", u"T_底生調査回.水際の状況104", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:5://木工", u"T_底生調査回.水際の状況105", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:6://そだ工", u"T_底生調査回.水際の状況106", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:7://その他の護岸等", u"T_底生調査回.水際の状況107", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:8:根固め//コンクリートブロック", u"T_底生調査回.水際の状況108", nullptr},
    {kBoth, u"Tei_G_Kai", u"vaSpread2:9://木工沈床", u"T_底生調査回.水際の状況109", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber1", u"T_底生調査回_ダム湖.水温", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber10", u"T_底生調査回_ダム湖.泥温", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber3", u"T_底生調査回_ダム湖.貯水位", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber4", u"T_底生調査回_ダム湖.透明度", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber5", u"T_底生調査回_ダム湖.水深", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber6", u"T_底生調査回_ダム湖.気温", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber7_0", u"T_底生調査回_ダム湖.底質の性状1", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber7_1", u"T_底生調査回_ダム湖.底質の性状2", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber9", u"T_底生調査回_ダム湖.酸化層厚", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1:1:水深(m)", u"T_底生調査回状況.水深", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1:2:水温(℃)", u"T_底生調査回状況.水温", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:10://そだ沈床", u"T_底生調査回_ダム湖.水際の状況110", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:11://その他の根固め", u"T_底生調査回_ダム湖.水際の状況111", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:12:植生/草本/抽水植物", u"T_底生調査回_ダム湖.水際の状況112", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:13://浮葉植物", u"T_底生調査回_ダム湖.水際の状況113", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:14://沈水植物", u"T_底生調査回_ダム湖.水際の状況114", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:15://浮遊植物", u"T_底生調査回_ダム湖.水際の状況115", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:16://ヨシ類", u"T_底生調査回_ダム湖.水際の状況116", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:17://その他の草本", u"T_底生調査回_ダム湖.水際の状況117", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:18:/木本/ヤナギ低木林", u"T_底生調査回_ダム湖.水際の状況118", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:19://ヤナギ高木林", u"T_底生調査回_ダム湖.水際の状況119", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:1:護岸等//コンクリート護岸", u"T_底生調査回_ダム湖.水際の状況101", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:20://低木林", u"T_底生調査回_ダム湖.水際の状況120", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:21://広葉樹林", u"T_底生調査回_ダム湖.水際の状況121", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:22://針葉樹林", u"T_底生調査回_ダム湖.水際の状況122", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:23://竹林", u"T_底生調査回_ダム湖.水際の状況123", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:24://根茎", u"T_底生調査回_ダム湖.水際の状況124", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:25:裸地//岩盤", u"T_底生調査回_ダム湖.水際の状況125", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:26://崖", u"T_底生調査回_ダム湖.水際の状況126", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:27://石礫地", u"T_底生調査回_ダム湖.水際の状況127", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:28://砂礫地", u"T_底生調査回_ダム湖.水際の状況128", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:29://砂泥地", u"T_底生調査回_ダム湖.水際の状況129", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:2://鋼矢板護岸", u"T_底生調査回_ダム湖.水際の状況102", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:3://カゴ工", u"T_底生調査回_ダム湖.水際の状況103", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:4://捨石工", u"T_底生調査回_ダム湖.水際の状況104", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:5://木工", u"T_底生調査回_ダム湖.水際の状況105", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:6://そだ工", u"T_底生調査回_ダム湖.水際の状況106", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:7://その他の護岸等", u"T_底生調査回_ダム湖.水際の状況107", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:8:根固め//コンクリートブロック", u"T_底生調査回_ダム湖.水際の状況108", nullptr},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread2:9://木工沈床", u"T_底生調査回_ダム湖.水際の状況109", nullptr},
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei:8:採集面積(㎡)", u"T_底生調査箇所.採集面積", nullptr},
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei:9:環境全体の面積(㎡)", u"T_底生調査箇所.全体の面積", nullptr},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:15:水深 （cm）", u"T_底生調査箇所.水深", nullptr},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:16:湿重量（mg）", u"T_底生調査箇所.湿重量", nullptr},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:1:コドラート番号", u"T_底生調査箇所.コドラート番号 T_底生調査設定.コドラート番号", u"a key or number of the row, not a measurement"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:2:規格 （cm）", u"T_底生調査箇所.規格1", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:3:規格 （cm）", u"T_底生調査箇所.規格2", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:4:規格 （回）", u"T_底生調査箇所.規格3", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:8:流速 （cm/s）", u"T_底生調査箇所.流速", nullptr},
    {kDam, u"Tei_G_Kasyo_Dam", u"SS_Teisei:6:採集面積(㎡)", u"T_底生調査箇所_ダム湖.採集面積", nullptr},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:1:採集番号", u"T_底生調査箇所_ダム湖.コドラート番号 T_底生調査設定.コドラート番号", u"a key or number of the row, not a measurement"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:4:規格 （cm）", u"T_底生調査箇所_ダム湖.規格1", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:5:規格 （cm）", u"T_底生調査箇所_ダム湖.規格2", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:6:規格 （回）", u"T_底生調査箇所_ダム湖.規格3", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:7:湿重量(mg)", u"T_底生調査箇所_ダム湖.湿重量", nullptr},
    {kBoth, u"Tei_G_Kekka", u"vaSpread1:2:個体数", u"T_底生調査結果.個体数", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Tei_G_Kekka_Dam", u"vaSpread1:2:個体数", u"T_底生調査結果_ダム湖.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Tei_G_Tiku", u"box ImNumber2", u"T_底生調査地区.河床勾配", nullptr},
    {kBoth, u"Tei_G_Tiku", u"box imNumber1(0)", u"T_底生調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Tei_G_Tiku", u"box imNumber1(1)", u"T_底生調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Tei_Hyo_Kanri", u"SS1:13:個体数", u"T_底生重要種標本管理表.個体数", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Tei_Hyo_Kanri", u"SS1:14:雌", u"T_底生重要種標本管理表.雌", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Tei_Hyo_Kanri", u"SS1:15:雄", u"T_底生重要種標本管理表.雄", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Tei_Hyo_Kanri", u"SS1:6:コドラート番号", u"T_底生重要種標本管理表.コドラート番号", u"a key or number of the row, not a measurement"},
    {kDam, u"Tei_Hyo_Kanri2", u"SS1:11:個体数", u"T_底生標本管理表.個体数", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Tei_Hyo_Kanri2", u"SS1:12:雌", u"T_底生標本管理表.雌", u"a count the table keeps never Null (0 when none)"},
    {kDam, u"Tei_Hyo_Kanri2", u"SS1:13:雄", u"T_底生標本管理表.雄", u"a count the table keeps never Null (0 when none)"},
    {kBoth, u"Tei_Hyo_Kanri2", u"SS1:6:コドラート番号", u"T_底生標本管理表.コドラート番号", u"a key or number of the row, not a measurement"},
    {kRiver, u"Toku_Ichiran", u"SS_Kasen:2:距離１", u"T_重要種一覧表.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kRiver, u"Toku_Ichiran", u"SS_Kasen:3:距離２", u"T_重要種一覧表.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:4:頭胴長    (mm)", u"T_両爬哺調査結果T.頭胴長", nullptr, u"-"},  // 0 is the dash: not measurable
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:5:尾長    (mm)", u"T_両爬哺調査結果T.尾長", nullptr, u"-"},  // 0 is the dash: not measurable
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:6:後趾長    (mm)", u"T_両爬哺調査結果T.後趾長", nullptr, u"-"},  // 0 is the dash: not measurable
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:7:耳長    (mm)", u"T_両爬哺調査結果T.耳長", nullptr, u"-"},  // 0 is the dash: not measurable
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:8:体重           ( g )", u"T_両爬哺調査結果T.体重", nullptr, u"-"},  // 0 is the dash: not measurable
};

// A box or grid column of a window, found again in every fresh copy of it.
struct Target {
    QString key;
    int tab = -1;
    QString boxName;  // a NumberEdit: its object name and its index among boxes of that name
    int boxIndex = 0;
    GridPlace place;  // a grid column
    int col = 0;
    bool box() const { return col == 0; }
};

QString targetKey(const QString& boxName, int index, int sameNamed)
{
    return QStringLiteral("box ") + boxName + (sameNamed > 1 ? QStringLiteral("[%1]").arg(index) : QString());
}

// The window's number boxes and number grid columns a person can type into
// now; listed ("window key") adds the grid columns of text cells the table
// names (measurements that also take a dash or a code).
std::vector<Target> targetsOf(QWidget* w, const QString& window, const std::set<QString>& listed)
{
    std::vector<Target> out;
    const QList<NumberEdit*> boxes = w->findChildren<NumberEdit*>();
    QHash<QString, int> named;
    for (NumberEdit* n : boxes) ++named[n->objectName()];
    QHash<QString, int> seen;
    for (NumberEdit* n : boxes) {
        const int index = seen[n->objectName()]++;
        const int tab = TabPageOf(w, n);
        ShowTabPage(w, tab);
        if (!n->isVisible() || !n->isEnabled() || n->isReadOnly()) continue;
        Target t;
        t.key = targetKey(n->objectName(), index, named[n->objectName()]);
        t.tab = tab;
        t.boxName = n->objectName();
        t.boxIndex = index;
        out.push_back(t);
    }
    for (const auto& [place, g] : EntryGrids(w)) {
        ShowTabPage(w, place.tab);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            const QString key = place.name + u':' + QString::number(c) + u':' + GridColumnHeading(g, c);
            const bool named = listed.count(window + u' ' + key) && g->isVisible() && g->isEnabled() && !g->IsColHidden(c) &&
                               g->IsEditable(c, 1) && g->CellTypeAt(c, 1) == CellTypeEdit;
            if (!named && !NumberCellAt(g, c, 1)) continue;
            // a share cell (one fixed row that takes a number or "+") always has its row
            const bool shareCell = g->CellTypeAt(c, 1) == CellTypeEdit && !g->AcceptsText(c, 1, QStringLiteral("x"));
            if (g->DataRowCnt() < 1 && !shareCell) continue;
            Target t;
            t.key = key;
            t.tab = place.tab;
            t.place = place;
            t.col = c;
            out.push_back(t);
        }
    }
    return out;
}

// The target in a fresh copy of its window (its tab page shown); null when gone.
NumberEdit* boxOf(QWidget* w, const Target& t)
{
    if (!w) return nullptr;
    ShowTabPage(w, t.tab);
    int index = 0;
    for (NumberEdit* n : w->findChildren<NumberEdit*>())
        if (n->objectName() == t.boxName && index++ == t.boxIndex) return n;
    return nullptr;
}
SpreadGrid* gridOf(QWidget* w, const Target& t)
{
    if (!w) return nullptr;
    const auto grids = EntryGrids(w);
    const auto it = grids.find(t.place);
    if (it == grids.end()) return nullptr;
    ShowTabPage(w, t.tab);
    return it->second;
}
// The text a person sees in the target; nullopt when it is gone.
std::optional<QString> shownText(QWidget* w, const Target& t)
{
    if (t.box()) {
        NumberEdit* n = boxOf(w, t);
        if (!n) return std::nullopt;
        return n->text();
    }
    SpreadGrid* g = gridOf(w, t);
    if (!g) return std::nullopt;
    return g->GetText(t.col, 1);
}
// Types text over the target as a person does (an empty text: the Delete key).
bool typeInto(QWidget* w, const Target& t, const QString& text)
{
    if (t.box()) {
        NumberEdit* n = boxOf(w, t);
        if (!n) return false;
        if (text.isEmpty())
            ClearBox(n);
        else
            TypeBox(n, text);
        return true;
    }
    SpreadGrid* g = gridOf(w, t);
    if (!g) return false;
    // A text cell takes typing after what it holds: it is emptied first, as
    // a person does before typing a new value.
    if (text.isEmpty() || g->CellTypeAt(t.col, 1) == CellTypeEdit) ClearCell(g, t.col, 1);
    if (!text.isEmpty()) TypeCell(g, t.col, 1, text);
    return true;
}
// A number the target takes that differs from what it shows (empty when none).
QString sentinelFor(QWidget* w, const Target& t)
{
    const std::optional<QString> now = shownText(w, t);
    for (int c : {37, 23, 17, 7, 3, 2, 1}) {
        const QString text = QString::number(c);
        if (t.box()) {
            NumberEdit* n = boxOf(w, t);
            if (!n || c < n->MinValue() || c > n->MaxValue() || n->FormattedText(c) == now) continue;
            return text;
        }
        SpreadGrid* g = gridOf(w, t);
        if (!g || text == now || !g->AcceptsText(t.col, 1, text)) continue;
        return text;
    }
    return QString();
}

// --- the input file, read past the program's layer --------------------------

struct ColumnRef {
    QString table;
    QString column;
    QString text() const { return table + u'.' + column; }
    bool operator<(const ColumnRef& o) const { return std::tie(table, column) < std::tie(o.table, o.column); }
};

// Every column of every table of the file: how many rows hold the number n.
std::map<ColumnRef, long> countsOf(const QString& path, long long n)
{
    std::map<ColumnRef, long> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    const auto texts = [db](const QString& sql) {
        QStringList rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return rows;
    };
    const auto quoted = [](QString s) { return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    for (const QString& table : texts(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))) {
        const QStringList columns = texts(QStringLiteral("SELECT name FROM pragma_table_info(%1)").arg(quoted(QString(table)).replace(u'"', u'\'')));
        if (columns.isEmpty()) continue;
        QStringList sums;
        for (const QString& c : columns) sums << QStringLiteral("total(%1 = ?1)").arg(quoted(c));
        sqlite3_stmt* st = nullptr;
        const QString sql = QStringLiteral("SELECT ") + sums.join(u',') + QStringLiteral(" FROM ") + quoted(table);
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) continue;
        sqlite3_bind_int64(st, 1, n);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < columns.size(); ++i) {
                const long k = static_cast<long>(sqlite3_column_double(st, i));
                if (k > 0) out[{table, columns[i]}] = k;
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Null, 0 and n in one column.
struct ColumnState {
    long nulls = 0;
    long zeros = 0;
    long sentinels = 0;
    long empties = 0;  // empty texts
};
ColumnState stateOf(const QString& path, const ColumnRef& c, long long n)
{
    ColumnState s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return s;
    }
    const QString sql =
        QStringLiteral("SELECT total(\"%2\" Is Null), total(\"%2\" = 0), total(\"%2\" = ?1), total(\"%2\" = '') FROM \"%1\"").arg(c.table, c.column);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(st, 1, n);
        if (sqlite3_step(st) == SQLITE_ROW) {
            s.nulls = static_cast<long>(sqlite3_column_double(st, 0));
            s.zeros = static_cast<long>(sqlite3_column_double(st, 1));
            s.sentinels = static_cast<long>(sqlite3_column_double(st, 2));
            s.empties = static_cast<long>(sqlite3_column_double(st, 3));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

bool isZeroText(const QString& t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v == 0.0;
}

// The project windows every group's stage menus open (the fish project's
// menus reach them all): worked once, in the fish walk.
const std::set<QString>& kSharedWindows()
{
    static const std::set<QString> windows = {
        QStringLiteral("All_Pic_Hyo"),        QStringLiteral("Bun_BData"),  QStringLiteral("Bun_Gaiyo"),
        QStringLiteral("CyosaTikugai"),       QStringLiteral("GyomuKukan"), QStringLiteral("Sonota_SKakuninHyo"),
        QStringLiteral("TTaisyoksn"),         QStringLiteral("Toku_Ichiran"),
    };
    return windows;
}

// --- the test ------------------------------------------------------------------

class EmptyMeasurementsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // What one target did wrong (empty when it kept the rule), and the columns found.
    struct Outcome {
        QStringList wrong;
        std::set<ColumnRef> columns;
    };

    // Presses 保存; the boxes that came up, as problems.
    QStringList save(QWidget* w, const QString& step)
    {
        QStringList problems;
        if (!w) return {step + QStringLiteral(": the window closed")};
        QPushButton* b = SaveButton(w);
        if (!b) return {step + QStringLiteral(": no 保存 button")};
        if (!b->isEnabled()) return {step + QStringLiteral(": 保存 not enabled")};
        boxes->clear();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        for (const MessageBoxCall& c : boxes->calls()) problems << step + QStringLiteral(": box \"") + c.text + u'"';
        return problems;
    }

    Outcome work(const std::function<WalkedWindow()>& open, const Target& t, const std::optional<QString>& zeroShows)
    {
        Outcome o;
        const QString input = AppConfig.InputDbPath;
        WalkedWindow win = open();
        if (!win.window) return {{QStringLiteral("the window did not open")}, {}};
        const std::optional<QString> first = shownText(win.window, t);
        if (!first) return {{QStringLiteral("not found in the window")}, {}};
        const QString sentinel = sentinelFor(win.window, t);
        if (sentinel.isEmpty()) return {{QStringLiteral("takes none of the numbers tried")}, {}};
        const long long n = sentinel.toLongLong();

        // a number typed: the columns it lands in
        const std::map<ColumnRef, long> before = countsOf(input, n);
        typeInto(win.window, t, sentinel);
        o.wrong << save(win.window, QStringLiteral("typed ") + sentinel);
        const std::map<ColumnRef, long> after = countsOf(input, n);
        std::map<ColumnRef, ColumnState> typed;
        std::map<ColumnRef, long> rows;  // how many rows of the column took the number
        for (const auto& [c, k] : after) {
            const auto b = before.find(c);
            if (k > (b == before.end() ? 0 : b->second)) {
                o.columns.insert(c);
                typed[c] = stateOf(input, c, n);
                rows[c] = k - (b == before.end() ? 0 : b->second);
            }
        }
        if (o.columns.empty()) {
            o.wrong << QStringLiteral("no column took the typed ") + sentinel;
            CloseWalked(win);
            return o;
        }

        // emptied and saved: Null
        typeInto(win.window, t, QString());
        o.wrong << save(win.window, QStringLiteral("emptied"));
        std::map<ColumnRef, ColumnState> emptied;
        for (const ColumnRef& c : o.columns) {
            const ColumnState s = stateOf(input, c, n);
            emptied[c] = s;
            if (s.nulls >= typed[c].nulls + rows[c]) continue;
            if (s.sentinels >= typed[c].sentinels)
                o.wrong << c.text() + QStringLiteral(": the emptied box was not saved");
            else if (s.zeros >= typed[c].zeros + rows[c])
                o.wrong << c.text() + QStringLiteral(": an empty box saved as 0");
            else if (s.empties >= typed[c].empties + rows[c])
                o.wrong << c.text() + QStringLiteral(": an empty box saved as an empty text");
            else
                o.wrong << c.text() + QStringLiteral(": an empty box saved as neither Null nor 0");
        }
        CloseWalked(win);

        // opened again: empty; touched and saved again: still Null
        win = open();
        if (!win.window) return {o.wrong << QStringLiteral("the window did not open again"), o.columns};
        const std::optional<QString> again = shownText(win.window, t);
        if (!again || !again->isEmpty()) o.wrong << QStringLiteral("the saved empty box opened as \"%1\"").arg(again.value_or(QStringLiteral("(gone)")));
        typeInto(win.window, t, sentinel);
        typeInto(win.window, t, QString());
        const QStringList resaved = save(win.window, QStringLiteral("saved again"));
        o.wrong << resaved;
        for (const ColumnRef& c : o.columns) {
            const ColumnState s = stateOf(input, c, n);
            if (resaved.isEmpty() && s.nulls < emptied[c].nulls) o.wrong << c.text() + QStringLiteral(": an empty box saved again lost its Null");
        }

        // 0 typed: 0
        typeInto(win.window, t, sentinel);
        typeInto(win.window, t, QStringLiteral("0"));
        o.wrong << save(win.window, QStringLiteral("typed 0"));
        for (const ColumnRef& c : o.columns) {
            const ColumnState s = stateOf(input, c, n);
            if (s.zeros < typed[c].zeros + rows[c]) o.wrong << c.text() + QStringLiteral(": a typed 0 was not stored as 0");
        }
        CloseWalked(win);
        win = open();
        if (!win.window) return {o.wrong << QStringLiteral("the window did not open again"), o.columns};
        const std::optional<QString> zero = shownText(win.window, t);
        if (zeroShows) {
            if (zero != *zeroShows) o.wrong << QStringLiteral("a saved 0 opened as \"%1\", not \"%2\"").arg(zero.value_or(QStringLiteral("(gone)")), *zeroShows);
        } else if (!zero || !isZeroText(*zero)) o.wrong << QStringLiteral("a saved 0 opened as \"%1\"").arg(zero.value_or(QStringLiteral("(gone)")));

        // the first value back
        typeInto(win.window, t, *first);
        save(win.window, QStringLiteral("typed back"));
        CloseWalked(win);
        o.wrong.removeAll(QString());
        return o;
    }

    // Works every target of every window of the project of a group.
    void sweep(int group, int subItem = 1)
    {
        const SampleProject* project = db->survey().find(group, subItem);
        if (!project) GTEST_SKIP() << "the sample of this edition has no such project";
        boxes = std::make_unique<ScriptedMessages>();
        std::map<QString, const ListedTarget*> listed;  // "window target"
        for (const ListedTarget& l : kListedTargets)
            if (l.editions & (dam() ? kDam : kRiver)) listed[QString::fromUtf16(l.window) + u' ' + QString::fromUtf16(l.target)] = &l;
        std::set<QString> listedKeys;
        for (const auto& [key, l] : listed) listedKeys.insert(key);
        std::set<QString> found;
        QStringList wrongList;
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& openFirst) {
                SCOPED_TRACE(name.toStdString());
                // the windows every group's menus open are worked in the fish walk
                if (group != kBunyaFish && kSharedWindows().count(name)) return;
                WalkedWindow w = openFirst();
                if (!w.window) return;
                // every target any unit of its unit list (if it has one)
                // shows, each with the first unit that shows it
                std::vector<std::pair<Target, int>> targets;
                std::set<QString> keys;
                const auto take = [&](int unit) {
                    for (const Target& t : targetsOf(w.window, name, listedKeys))
                        if (keys.insert(t.key).second) targets.push_back({t, unit});
                };
                take(0);
                if (SpreadGrid* units = UnitList(w.window)) {
                    for (int r = 1; r <= std::min(units->MaxRows(), 20); ++r) {
                        ShowUnit(w.window, r);
                        take(r);
                    }
                }
                CloseWalked(w);
                for (const auto& [t, unit] : targets) {
                    const QString key = name + u' ' + t.key;
                    if (!found.insert(key).second) continue;
                    const auto l = listed.find(key);
                    if (l != listed.end() && l->second->notMeasured) continue;
                    const auto open = [&openFirst, unit = unit]() {
                        WalkedWindow o = openFirst();
                        if (o.window) ShowUnit(o.window, unit);
                        return o;
                    };
                    std::optional<QString> zeroShows;
                    if (l != listed.end() && l->second->zeroShows) zeroShows = QString::fromUtf16(l->second->zeroShows);
                    const Outcome o = work(open, t, zeroShows);
                    QStringList columns;
                    for (const ColumnRef& c : o.columns) columns << c.text();
                    const QString line = QStringLiteral("{%1, u\"%2\", u\"%3\", u\"%4\", nullptr},")
                                             .arg(dam() ? QStringLiteral("kDam") : QStringLiteral("kRiver"), name, t.key, columns.join(u' '));
                    if (l == listed.end()) {
                        ADD_FAILURE() << "not in the table: " << line.toStdString() << (o.wrong.isEmpty() ? "" : "  // ") << o.wrong.join(QStringLiteral("; ")).toStdString();
                    } else {
                        EXPECT_EQ(columns.join(u' ').toStdString(), QString::fromUtf16(l->second->columns).toStdString()) << key.toStdString();
                    }
                    if (!o.wrong.isEmpty()) {
                        wrongList << key + QStringLiteral(" -> ") + o.wrong.join(QStringLiteral("; "));
                        ADD_FAILURE() << key.toStdString() << ": " << o.wrong.join(QStringLiteral("; ")).toStdString();
                    }
                }
            },
            [group, subItem](const SampleProject& p) { return p.group == group && p.subItem == subItem; });
        // every listed target of the group's windows was found
        std::set<QString> windows;
        for (const QString& k : found) windows.insert(k.section(u' ', 0, 0));
        for (const auto& [key, l] : listed)
            if (windows.count(key.section(u' ', 0, 0)) && !found.count(key)) ADD_FAILURE() << "not found: " << key.toStdString();
        if (!wrongList.isEmpty()) std::cout << "[ wrong ] " << wrongList.join(QStringLiteral("\n[ wrong ] ")).toStdString() << std::endl;
    }

    std::unique_ptr<ScriptedMessages> boxes;
};

TEST_P(EmptyMeasurementsTest, Fish) { sweep(kBunyaFish); }
TEST_P(EmptyMeasurementsTest, Benthos) { sweep(kBunyaBenthos); }
TEST_P(EmptyMeasurementsTest, Plants) { sweep(kBunyaPlant); }
TEST_P(EmptyMeasurementsTest, BaseMap) { sweep(kBunyaPlant, 2); }
TEST_P(EmptyMeasurementsTest, Birds) { sweep(kBunyaBird); }
TEST_P(EmptyMeasurementsTest, Amphibians) { sweep(kBunyaRyohaho); }
TEST_P(EmptyMeasurementsTest, Insects) { sweep(kBunyaInsect); }
TEST_P(EmptyMeasurementsTest, Plankton) { sweep(kBunyaPlankton); }

INSTANTIATE_TEST_SUITE_P(Editions, EmptyMeasurementsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
