// What a surveyor leaves empty stays empty. Every window the stage menus of
// a group's sample project open is walked, in both editions; in each, every
// number box (NumberEdit) and every number column of its entry grids that a
// person can type into is worked as a person does, each on the first unit of
// its unit list that shows it, all the targets of a window in one pass over
// three copies of it:
//
//   first copy, for each unit:
//     a number typed into every target and 保存 pressed - the column each
//                                             lands in is found (and must be
//                                             the one listed);
//     every target emptied and 保存 pressed   - the column holds Null, and the
//                                             other columns of the table keep
//                                             their values;
//   the window opened again                 - every box is empty;
//     touched (typed and deleted) and saved - the column still holds Null;
//     0 typed and saved                     - the column holds 0;
//   the window opened again                 - every box shows 0;
//     touched and saved again               - still 0;
//     the first values typed back and saved - each lands where it was.
//
// The columns are found in the input file past the program's layer: a
// listed target's in the tables its row names, an unlisted one's in the
// whole file. The table below (window, box or grid column, table and column)
// pins what each box writes: a box the walk finds that the table does not
// list, a listed box the walk does not find or does not work through, a
// listed window its walk does not reach, each fails. Boxes that are no
// measurement are listed with the reason: where the reason names what an
// emptied box leaves (0, 10000, the message of a required value), the box
// is emptied and saved and that is what must come of it; a key, a code or a
// year is not worked. Text cells that hold a measurement or a dash (the trap
// results' body sizes) are worked because the table names them. The project
// windows every group's menus open (photos, target rivers, …) are worked in
// the fish walk.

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

#include <cstdlib>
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
// several separated by blanks), for a box that is no measurement the
// reason (one that names what an emptied box leaves - 0, 10000, or the
// message of a required value in parentheses - is worked to that outcome;
// any other, a key or a year, leaves the box unworked), and what a stored 0
// shows where the row pins it (a dash code, a box's "0.0", a number cell's
// zero with its places; elsewhere the text is read as a number). A cell's
// text is read as it shows.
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
    {kBoth, u"Cho_G_Idou", u"vaSpread1:2:個体数", u"T_鳥類移動.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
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
    {kBoth, u"Cho_G_Kekka", u"vaSpread1:2:個体数/", u"T_鳥類調査結果.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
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
    {kBoth, u"Gyo_Fujyosi", u"vaSpread1:7:へい死魚数~(匹)", u"T_魚類へい死一覧表.へい死魚数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1:17:努力量1の値", u"T_魚類調査方法.努力量_数1", nullptr},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1:5:規格1の値", u"T_魚類調査方法.規格_数1", u"required where its name reads 目合い(mm), as in the first method of the sample: the window asks for a number (規格1の値には数値を入力して下さい。)"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1:7:規格2の値", u"T_魚類調査方法.規格_数2", u"required where its name reads 網裾(m), as in the first method of the sample: the window asks for a number (規格2の値には数値を入力して下さい。)"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:17:努力量1の値", u"T_魚類調査方法_ダム湖.努力量_数1", nullptr},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:19:努力量2の値", u"T_魚類調査方法_ダム湖.努力量_数2", nullptr},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:5:規格1の値", u"T_魚類調査方法_ダム湖.規格_数1", u"required where its name reads 目合い(mm), as in the first method of the sample: the window asks for a number (規格1の値には数値を入力して下さい。)"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:7:規格2の値", u"T_魚類調査方法_ダム湖.規格_数2", nullptr},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1:9:規格3の値", u"T_魚類調査方法_ダム湖.規格_数3", nullptr},
    {kDam, u"Gyo_G_Kai_Dam", u"box ImNumber1", u"T_魚類調査回_ダム湖.水深", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kai_Dam", u"box ImNumber6", u"T_魚類調査回_ダム湖.気温", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kai_Dam", u"box imNumber3", u"T_魚類調査回_ダム湖.透明度", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kai_Dam", u"box imNumber4", u"T_魚類調査回_ダム湖.pH", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1:1:水深(m)", u"T_魚類調査回状況.水深", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1:2:水温(℃)", u"T_魚類調査回状況.水温", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kasyo", u"box ImNumber1", u"T_魚類調査箇所.気温", nullptr, u"0.0"},
    {kBoth, u"Gyo_G_Kasyo", u"box ImNumber5", u"T_魚類調査箇所.水深", nullptr, u"0.0"},
    {kBoth, u"Gyo_G_Kasyo", u"box ImNumber6", u"T_魚類調査箇所.水温", nullptr, u"0.0"},
    {kBoth, u"Gyo_G_Kasyo", u"box imRyusoku1", u"T_魚類調査箇所.流速1", nullptr, u"0.0"},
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
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1:4:個体数", u"T_魚類調査結果.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力してください。)"},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1:5:最大長(cm)", u"T_魚類調査結果.最大長", nullptr, u"0.0"},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1:6:最小長(cm)", u"T_魚類調査結果.最小長", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1:4:個体数", u"T_魚類調査結果_ダム湖.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力してください。)"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1:5:最大長(cm)", u"T_魚類調査結果_ダム湖.最大長", nullptr, u"0.0"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1:6:最小長(cm)", u"T_魚類調査結果_ダム湖.最小長", nullptr, u"0.0"},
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
    {kBoth, u"Kon_G_Kekka", u"vaSpread1:2:個体数", u"T_昆虫調査結果.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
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
    {kDam, u"Ptn_G_Hohou", u"vaSpread1:7:試料採取料・~ろ水量(L)", u"T_プランクトン調査方法.試料採取量1", nullptr, u"0.0"},
    {kDam, u"Ptn_G_Kai", u"box ImNumber6", u"T_プランクトン調査回.気温", nullptr, u"0.0"},
    {kDam, u"Ptn_G_Kai", u"box imNumber2", u"T_プランクトン調査回.貯水位", nullptr, u"0.00"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1:1:表層", u"T_プランクトン調査回.pH", nullptr, u"0.0"},
    {kDam, u"Ptn_G_Kekka", u"vaSpread1:2:個体数/m3", u"T_プランクトン調査結果.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
    {kDam, u"Ptn_G_Kekka", u"vaSpread1:2:細胞数/L", u"T_プランクトン調査結果.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
    {kDam, u"Ptn_G_Tiku", u"box imNumber1(0)", u"T_プランクトン調査地区.距離1", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kDam, u"Ptn_G_Tiku", u"box imNumber1(1)", u"T_プランクトン調査地区.距離2", u"a distance along the river that places the row and orders the rows: 0 when left empty"},
    {kBoth, u"Ryo_G_Kekka_F", u"vaSpread1:2:個体数", u"T_両爬哺調査結果F.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:10:前趾幅    (mm)", u"T_両爬哺調査結果T.前趾幅", nullptr},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:9:前趾長    (mm)", u"T_両爬哺調査結果T.前趾長", nullptr},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1:1:トラップ~箇所番号", u"T_両爬哺調査種類T.トラップ箇所番号", u"a key or number of the row, not a measurement"},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1:6:設置数", u"T_両爬哺調査種類T.設置数", u"required: a count the table keeps never Null, which the window asks for (データを入力してください。)"},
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
    {kBoth, u"Tei_G_Kai", u"box ImNumber1", u"T_底生調査回.水温", nullptr, u"0.0"},
    {kRiver, u"Tei_G_Kai", u"box ImNumber2", u"T_底生調査回.電気伝導度", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai", u"box ImNumber6", u"T_底生調査回.気温", nullptr, u"0.0"},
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
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber1", u"T_底生調査回_ダム湖.水温", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber10", u"T_底生調査回_ダム湖.泥温", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber3", u"T_底生調査回_ダム湖.貯水位", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber4", u"T_底生調査回_ダム湖.透明度", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber5", u"T_底生調査回_ダム湖.水深", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber6", u"T_底生調査回_ダム湖.気温", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber7_0", u"T_底生調査回_ダム湖.底質の性状1", nullptr, u"0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber7_1", u"T_底生調査回_ダム湖.底質の性状2", nullptr, u"0"},
    {kDam, u"Tei_G_Kai_Dam", u"box ImNumber9", u"T_底生調査回_ダム湖.酸化層厚", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1:1:水深(m)", u"T_底生調査回状況.水深", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1:2:水温(℃)", u"T_底生調査回状況.水温", nullptr, u"0.0"},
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
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei:8:採集面積(㎡)", u"T_底生調査箇所.採集面積", nullptr, u"0.00"},
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei:9:環境全体の面積(㎡)", u"T_底生調査箇所.全体の面積", nullptr},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:15:水深 （cm）", u"T_底生調査箇所.水深", nullptr, u"0.0"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:16:湿重量（mg）", u"T_底生調査箇所.湿重量", nullptr, u"0.00"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:1:コドラート番号", u"T_底生調査箇所.コドラート番号 T_底生調査設定.コドラート番号", u"a key or number of the row, not a measurement"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:2:規格 （cm）", u"T_底生調査箇所.規格1", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:3:規格 （cm）", u"T_底生調査箇所.規格2", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:4:規格 （回）", u"T_底生調査箇所.規格3", u"required: the window asks for a value (データを入力して下さい。)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1:8:流速 （cm/s）", u"T_底生調査箇所.流速", nullptr, u"0.0"},
    {kDam, u"Tei_G_Kasyo_Dam", u"SS_Teisei:6:採集面積(㎡)", u"T_底生調査箇所_ダム湖.採集面積", nullptr, u"0.00"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:1:採集番号", u"T_底生調査箇所_ダム湖.コドラート番号 T_底生調査設定.コドラート番号", u"a key or number of the row, not a measurement"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:4:規格 （cm）", u"T_底生調査箇所_ダム湖.規格1", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:5:規格 （cm）", u"T_底生調査箇所_ダム湖.規格2", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:6:規格 （回）", u"T_底生調査箇所_ダム湖.規格3", u"required: the window asks for a value (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1:7:湿重量(mg)", u"T_底生調査箇所_ダム湖.湿重量", nullptr, u"0.00"},
    {kBoth, u"Tei_G_Kekka", u"vaSpread1:2:個体数", u"T_底生調査結果.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
    {kDam, u"Tei_G_Kekka_Dam", u"vaSpread1:2:個体数", u"T_底生調査結果_ダム湖.個体数", u"required: a count the table keeps never Null, which the window asks for (データを入力して下さい。)"},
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
    // The list's distances keep none for an emptied cell, as the acquisition gives none.
    {kRiver, u"Toku_Ichiran", u"SS_Kasen:2:距離１", u"T_重要種一覧表.距離1", nullptr},
    {kRiver, u"Toku_Ichiran", u"SS_Kasen:3:距離２", u"T_重要種一覧表.距離2", nullptr},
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
    // a number cell shows its text with the cell's places
    return g->model()->index(0, t.col - 1).data(Qt::DisplayRole).toString();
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
// --- the input file, read past the program's layer --------------------------

struct ColumnRef {
    QString table;
    QString column;
    QString text() const { return table + u'.' + column; }
    bool operator<(const ColumnRef& o) const { return std::tie(table, column) < std::tie(o.table, o.column); }
};

// Every column of the tables given (every table of the file when none are
// given): how many rows hold the number n.
std::map<ColumnRef, long> countsOf(const QString& path, long long n, const std::set<QString>& tables = {})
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
    QStringList names;
    if (tables.empty())
        names = texts(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    else
        for (const QString& t : tables) names << t;
    for (const QString& table : names) {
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

// How many rows of each column of the tables hold Null.
std::map<ColumnRef, long> nullsOf(const QString& path, const std::set<QString>& tables)
{
    std::map<ColumnRef, long> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    for (const QString& table : tables) {
        QStringList columns;
        sqlite3_stmt* st = nullptr;
        const QString info = QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(QString(table).replace(u'\'', QStringLiteral("''")));
        if (sqlite3_prepare_v2(db, info.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (columns.isEmpty()) continue;
        QStringList sums;
        for (const QString& c : columns) sums << QStringLiteral("total(\"%1\" Is Null)").arg(c);
        const QString sql = QStringLiteral("SELECT ") + sums.join(u',') + QStringLiteral(" FROM \"%1\"").arg(table);
        st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < columns.size(); ++i) out[{table, columns[i]}] = static_cast<long>(sqlite3_column_double(st, i));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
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

// What an emptied box leaves, by the reason its table row gives: Null (a
// measurement), 0, 10000, the save refused with a message, or nothing
// tried (a key, a year, a class, a place: not worked).
enum class Emptied { Null, Zero, Kept10000, Refused, NotWorked };

Emptied emptiedOf(const ListedTarget* l)
{
    if (!l || !l->notMeasured) return Emptied::Null;
    const QString reason = QString::fromUtf16(l->notMeasured);
    if (reason.startsWith(QStringLiteral("required:"))) return Emptied::Refused;
    if (reason.contains(QStringLiteral("0 when left empty")) || reason.contains(QStringLiteral("(0 when none)")) ||
        reason.contains(QStringLiteral("empty is none (0)")))
        return Emptied::Zero;
    if (reason.contains(QStringLiteral("empty is kept as 10000"))) return Emptied::Kept10000;
    return Emptied::NotWorked;
}

// The message a required box's reason names: its text in parentheses.
QString refusalOf(const ListedTarget* l)
{
    const QString reason = QString::fromUtf16(l->notMeasured);
    const qsizetype open = reason.lastIndexOf(u'(');
    const qsizetype close = reason.lastIndexOf(u')');
    return open >= 0 && close > open ? reason.mid(open + 1, close - open - 1) : QString();
}

// The window whose walk works each listed window: the walk of its group's
// project (the shared project windows in the fish walk). A walk that does
// not reach one of its windows, or reaches it and works fewer boxes than
// the table lists, fails.
const std::map<QString, QString>& kWalkOfWindow()
{
    static const std::map<QString, QString> walks = {
        {QStringLiteral("All_Pic_Hyo"), QStringLiteral("Fish")},
        {QStringLiteral("Bun_BData"), QStringLiteral("Fish")},
        {QStringLiteral("Bun_Gaiyo"), QStringLiteral("Fish")},
        {QStringLiteral("Cho_Bunpu"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_G_Idou"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_G_Kai"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_G_Kai_Dam"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_G_Kasyo"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_G_Kekka"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_G_Tiku"), QStringLiteral("Birds")},
        {QStringLiteral("Cho_Syuryo"), QStringLiteral("Birds")},
        {QStringLiteral("CyosaTikugai"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_Fujyosi"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Hohou"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Hohou_Dam"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Kai_Dam"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Kasyo"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Kekka"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Kekka_Dam"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_G_Tiku"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_Hyo_Kanri"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("Fish")},
        {QStringLiteral("Gyo_Ryutei"), QStringLiteral("Fish")},
        {QStringLiteral("GyomuKukan"), QStringLiteral("Fish")},
        {QStringLiteral("Kon_G_Hohou"), QStringLiteral("Insects")},
        {QStringLiteral("Kon_G_Kai"), QStringLiteral("Insects")},
        {QStringLiteral("Kon_G_Kekka"), QStringLiteral("Insects")},
        {QStringLiteral("Kon_G_Tiku"), QStringLiteral("Insects")},
        {QStringLiteral("Kon_Hyo_Kanri"), QStringLiteral("Insects")},
        {QStringLiteral("Ptn_G_Hohou"), QStringLiteral("Plankton")},
        {QStringLiteral("Ptn_G_Kai"), QStringLiteral("Plankton")},
        {QStringLiteral("Ptn_G_Kekka"), QStringLiteral("Plankton")},
        {QStringLiteral("Ptn_G_Tiku"), QStringLiteral("Plankton")},
        {QStringLiteral("Ryo_G_Kekka_F"), QStringLiteral("Amphibians")},
        {QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("Amphibians")},
        {QStringLiteral("Ryo_G_Syurui"), QStringLiteral("Amphibians")},
        {QStringLiteral("Ryo_G_Tiku"), QStringLiteral("Amphibians")},
        {QStringLiteral("Ryo_Kai_F"), QStringLiteral("Amphibians")},
        {QStringLiteral("Ryo_Kai_T"), QStringLiteral("Amphibians")},
        {QStringLiteral("Sho_Danmen"), QStringLiteral("BaseMap")},
        {QStringLiteral("Sonota_SKakuninHyo"), QStringLiteral("Fish")},
        {QStringLiteral("Syo_Danmen_Tiku"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_G_Kekka_Sosei"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_G_Tiku_Sosei"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_G_Tiku_Sou"), QStringLiteral("Plants")},
        {QStringLiteral("Syo_Kouzoubutu1"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Kouzoubutu2"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Kouzoubutu3"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Suikei1"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Suikei2"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Suikei3"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Suikei4"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syo_Suikei5"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syok_Menseki"), QStringLiteral("BaseMap")},
        {QStringLiteral("Syok_Menseki_Zen"), QStringLiteral("BaseMap")},
        {QStringLiteral("TTaisyoksn"), QStringLiteral("Fish")},
        {QStringLiteral("Tei_G_Kai"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_G_Kai_Dam"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_G_Kasyo"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_G_Kasyo_Dam"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_G_Kekka"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_G_Kekka_Dam"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_G_Tiku"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_Hyo_Kanri"), QStringLiteral("Benthos")},
        {QStringLiteral("Tei_Hyo_Kanri2"), QStringLiteral("Benthos")},
        {QStringLiteral("Toku_Ichiran"), QStringLiteral("Fish")},
    };
    return walks;
}

// --- the test ------------------------------------------------------------------

class EmptyMeasurementsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // Presses 保存; the boxes that came up, as problems.
    QStringList save(QWidget* w, const QString& step)
    {
        if (!w) return {step + QStringLiteral(": the window closed")};
        QPushButton* b = SaveButton(w);
        if (!b) return {step + QStringLiteral(": no 保存 button")};
        if (!b->isEnabled()) return {step + QStringLiteral(": 保存 not enabled")};
        boxes->clear();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        QStringList problems;
        for (const MessageBoxCall& c : boxes->calls()) problems << step + QStringLiteral(": box \"") + c.text + u'"';
        return problems;
    }

    // One box or grid column of a window as the pass works it.
    struct Work {
        Target t;
        int unit = 0;
        const ListedTarget* listed = nullptr;
        Emptied kind = Emptied::Null;
        QString first;     // what it showed
        QString sentinel;  // the number typed first
        long long n = 0;
        std::set<ColumnRef> columns;
        std::map<ColumnRef, long> rows;  // how many rows of the column took the number
        std::map<ColumnRef, ColumnState> typed, emptied, zeroed;
        std::map<ColumnRef, long> kept;  // rows holding 10000 once the number was typed
        QStringList wrong;
        bool failed = false;  // stopped: the later steps have nothing to check
        bool done = false;    // every step of its kind was taken
        bool restored = false;  // its first value is back (the later copies leave it)
        // an emptied box that keeps 0 but shows empty (a share, an area)
        bool showsEmpty() const { return listed && listed->notMeasured && QString::fromUtf16(listed->notMeasured).contains(QStringLiteral("shows empty")); }
        bool measured() const { return kind == Emptied::Null; }
    };

    // The tables a listed target's columns are in (empty: unlisted, the whole file).
    static std::set<QString> tablesOf(const Work& k)
    {
        std::set<QString> tables;
        if (!k.listed) return tables;
        for (const QString& c : QString::fromUtf16(k.listed->columns).split(u' ', Qt::SkipEmptyParts)) tables.insert(c.section(u'.', 0, 0));
        return tables;
    }

    // The number a target takes, unlike what it shows and unlike the numbers of the batch.
    static QString sentinelOf(QWidget* w, const Target& t, const std::set<QString>& taken)
    {
        const std::optional<QString> now = shownText(w, t);
        for (int c : {37, 23, 17, 13, 11, 7, 5, 3, 2, 1, 29, 31, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 19}) {
            const QString text = QString::number(c);
            if (taken.count(text) || text == now) continue;
            if (t.box()) {
                NumberEdit* n = boxOf(w, t);
                if (!n || c < n->MinValue() || c > n->MaxValue() || n->FormattedText(c) == now) continue;
                return text;
            }
            SpreadGrid* g = gridOf(w, t);
            if (!g || !g->AcceptsText(t.col, 1, text)) continue;
            return text;
        }
        return QString();
    }

    // First copy, for each unit in turn: the targets it shows that no
    // earlier unit showed; a number typed into each (in batches of distinct
    // numbers) and saved: the columns each lands in; then every target but
    // a required one emptied and saved: Null, 0 or 10000 as its kind says.
    void typeAndEmpty(QWidget* w, const QString& name, int unit, std::vector<Work>& works, std::set<QString>& keys, const std::set<QString>& listedKeys,
                      const std::map<QString, const ListedTarget*>& listed)
    {
        const QString input = AppConfig.InputDbPath;
        std::vector<size_t> here;
        for (const Target& t : targetsOf(w, name, listedKeys)) {
            if (!keys.insert(t.key).second) continue;
            Work k;
            k.t = t;
            k.unit = unit;
            const auto l = listed.find(name + u' ' + t.key);
            if (l != listed.end()) k.listed = l->second;
            k.kind = emptiedOf(k.listed);
            works.push_back(k);
            if (k.kind != Emptied::NotWorked) here.push_back(works.size() - 1);
        }
        for (size_t i : here) works[i].first = shownText(w, works[i].t).value_or(QString());

        std::vector<size_t> pending = here;
        while (!pending.empty()) {
            std::vector<size_t> batch, later;
            std::set<QString> taken;
            for (size_t i : pending) {
                Work& k = works[i];
                const QString s = sentinelOf(w, k.t, taken);
                if (s.isEmpty() && taken.empty()) {
                    k.wrong << QStringLiteral("takes none of the numbers tried");
                    k.failed = true;
                } else if (s.isEmpty()) {
                    later.push_back(i);
                } else {
                    k.sentinel = s;
                    k.n = s.toLongLong();
                    taken.insert(s);
                    batch.push_back(i);
                }
            }
            std::map<size_t, std::map<ColumnRef, long>> before;
            for (size_t i : batch) before[i] = countsOf(input, works[i].n, tablesOf(works[i]));
            for (size_t i : batch) typeInto(w, works[i].t, works[i].sentinel);
            const QStringList problems = save(w, QStringLiteral("typed"));
            for (size_t i : batch) {
                Work& k = works[i];
                k.wrong << problems;
                for (const auto& [c, n] : countsOf(input, k.n, tablesOf(k))) {
                    const auto b = before[i].find(c);
                    const long was = b == before[i].end() ? 0 : b->second;
                    if (n > was) {
                        k.columns.insert(c);
                        k.rows[c] = n - was;
                        k.typed[c] = stateOf(input, c, k.n);
                        if (k.kind == Emptied::Kept10000) k.kept[c] = stateOf(input, c, 10000).sentinels;
                    }
                }
                if (k.columns.empty()) {
                    k.wrong << QStringLiteral("no column took the typed ") + k.sentinel;
                    k.failed = true;
                }
            }
            pending = later;
        }

        // a required box gets its first value back at once (a distance
        // orders the units and the rows)
        std::vector<size_t> required;
        for (size_t i : here)
            if (!works[i].failed && works[i].kind == Emptied::Refused) required.push_back(i);
        if (!required.empty()) {
            for (size_t i : required) typeInto(w, works[i].t, works[i].first);
            const QStringList problems = save(w, QStringLiteral("typed back"));
            for (size_t i : required) {
                works[i].wrong << problems;
                for (const ColumnRef& c : works[i].columns)
                    if (stateOf(input, c, works[i].n).sentinels > works[i].typed[c].sentinels - works[i].rows[c])
                        works[i].wrong << c.text() + QStringLiteral(": the first value typed back was not saved");
            }
        }
        // the measurements emptied together and saved: Null
        std::vector<size_t> emptied;
        for (size_t i : here)
            if (!works[i].failed && works[i].measured()) emptied.push_back(i);
        if (!emptied.empty()) emptyAndCheck(w, emptied, works);
        // a box that keeps 0 or 10000 emptied alone and saved: what its reason names
        for (size_t i : here)
            if (!works[i].failed && (works[i].kind == Emptied::Zero || works[i].kind == Emptied::Kept10000)) emptyAndCheck(w, {i}, works);
    }

    // Empties the targets and saves: each column holds what its kind leaves
    // of an emptied box, and the other columns of its table kept their values.
    void emptyAndCheck(QWidget* w, const std::vector<size_t>& emptied, std::vector<Work>& works)
    {
        const QString input = AppConfig.InputDbPath;
        // the other columns of the listed tables keep their values
        std::set<QString> tables, targetColumns;
        for (size_t i : emptied) {
            for (const QString& t : tablesOf(works[i])) tables.insert(t);
            for (const ColumnRef& c : works[i].columns) targetColumns.insert(c.text());
        }
        const std::map<ColumnRef, long> nullsBefore = nullsOf(input, tables);
        for (size_t i : emptied) typeInto(w, works[i].t, QString());
        const QStringList problems = save(w, QStringLiteral("emptied"));
        QStringList lost;
        for (const auto& [c, n] : nullsOf(input, tables)) {
            const auto b = nullsBefore.find(c);
            if (!targetColumns.count(c.text()) && b != nullsBefore.end() && n > b->second) lost << c.text();
        }
        for (size_t i : emptied)
            for (const QString& c : lost)
                if (tablesOf(works[i]).count(c.section(u'.', 0, 0))) works[i].wrong << c + QStringLiteral(": lost its value when the boxes were emptied");
        if (!problems.isEmpty() && emptied.size() == 1 && !works[emptied[0]].measured()) {
            Work& k = works[emptied[0]];
            k.wrong << problems;
            k.failed = true;
            typeInto(w, k.t, k.sentinel);
            k.wrong << save(w, QStringLiteral("typed again"));
            return;
        }
        for (size_t i : emptied) {
            Work& k = works[i];
            k.wrong << problems;
            for (const ColumnRef& c : k.columns) {
                const ColumnState s = stateOf(input, c, k.n);
                const ColumnState& t = k.typed[c];
                const long rows = k.rows[c];
                k.emptied[c] = s;
                if (k.kind == Emptied::Zero) {
                    if (s.zeros < t.zeros + rows) k.wrong << c.text() + QStringLiteral(": an emptied box that keeps 0 was not saved as 0");
                    continue;
                }
                if (k.kind == Emptied::Kept10000) {
                    if (stateOf(input, c, 10000).sentinels < k.kept[c] + rows)
                        k.wrong << c.text() + QStringLiteral(": an emptied box that keeps 10000 was not saved as 10000");
                    continue;
                }
                if (s.nulls >= t.nulls + rows) continue;
                if (s.sentinels >= t.sentinels)
                    k.wrong << c.text() + QStringLiteral(": the emptied box was not saved");
                else if (s.zeros >= t.zeros + rows)
                    k.wrong << c.text() + QStringLiteral(": an empty box saved as 0");
                else if (s.empties >= t.empties + rows)
                    k.wrong << c.text() + QStringLiteral(": an empty box saved as an empty text");
                else
                    k.wrong << c.text() + QStringLiteral(": an empty box saved as neither Null nor 0");
            }
        }
        // a box that keeps 0 or 10000 gets its first value back at once (a
        // distance orders the units and the rows), unless it is to be seen
        // empty in the next copy
        if (emptied.size() == 1 && !works[emptied[0]].measured() && !works[emptied[0]].showsEmpty()) {
            Work& k = works[emptied[0]];
            if (shownText(w, k.t) != k.first) {
                typeInto(w, k.t, k.first);
                k.wrong << save(w, QStringLiteral("typed back"));
            }
            k.restored = true;
            k.done = true;
        }
    }


    // Second copy, for each unit: an emptied measurement opens empty (a
    // share or an area that keeps 0 too); touched and saved again it stays
    // Null; 0 typed and saved: 0.
    void reopenedEmpty(QWidget* w, int unit, std::vector<Work>& works)
    {
        const QString input = AppConfig.InputDbPath;
        std::vector<size_t> here;
        for (size_t i = 0; i < works.size(); ++i)
            if (works[i].unit == unit && !works[i].failed && !works[i].restored && works[i].kind != Emptied::NotWorked && works[i].kind != Emptied::Refused)
                here.push_back(i);
        if (here.empty()) return;
        for (size_t i : here) {
            Work& k = works[i];
            const std::optional<QString> shown = shownText(w, k.t);
            const bool showsEmpty = k.measured() || k.showsEmpty();
            if (!shown) {
                k.wrong << QStringLiteral("gone from the window opened again");
                k.failed = true;
            } else if (showsEmpty && !shown->isEmpty()) {
                k.wrong << QStringLiteral("the saved empty box opened as \"%1\"").arg(*shown);
            }
        }
        std::vector<size_t> measured;
        for (size_t i : here)
            if (!works[i].failed && works[i].measured()) measured.push_back(i);
        if (measured.empty()) return;
        for (size_t i : measured) {
            typeInto(w, works[i].t, works[i].sentinel);
            typeInto(w, works[i].t, QString());
        }
        QStringList problems = save(w, QStringLiteral("saved again"));
        for (size_t i : measured) {
            Work& k = works[i];
            k.wrong << problems;
            for (const ColumnRef& c : k.columns)
                if (problems.isEmpty() && stateOf(input, c, k.n).nulls < k.emptied[c].nulls)
                    k.wrong << c.text() + QStringLiteral(": an empty box saved again lost its Null");
        }
        for (size_t i : measured) {
            typeInto(w, works[i].t, works[i].sentinel);
            typeInto(w, works[i].t, QStringLiteral("0"));
        }
        problems = save(w, QStringLiteral("typed 0"));
        for (size_t i : measured) {
            Work& k = works[i];
            k.wrong << problems;
            for (const ColumnRef& c : k.columns) {
                const ColumnState s = stateOf(input, c, k.n);
                k.zeroed[c] = s;
                if (s.zeros < k.typed[c].zeros + k.rows[c]) k.wrong << c.text() + QStringLiteral(": a typed 0 was not stored as 0");
            }
        }
    }

    // Third copy, for each unit: a saved 0 opens as 0 (or the dash its row
    // names); the first values typed back and saved, where they land; then
    // each required box emptied alone: the save refused with its message and
    // nothing stored, and its first value typed back and saved.
    void reopenedZero(QWidget* w, int unit, std::vector<Work>& works)
    {
        const QString input = AppConfig.InputDbPath;
        std::vector<size_t> back, required;
        for (size_t i = 0; i < works.size(); ++i) {
            Work& k = works[i];
            if (k.unit != unit || k.failed || k.restored || k.kind == Emptied::NotWorked) continue;
            (k.kind == Emptied::Refused ? required : back).push_back(i);
            if (!k.measured()) continue;
            const std::optional<QString> zero = shownText(w, k.t);
            if (k.listed && k.listed->zeroShows) {
                const QString dash = QString::fromUtf16(k.listed->zeroShows);
                if (zero != dash) k.wrong << QStringLiteral("a saved 0 opened as \"%1\", not \"%2\"").arg(zero.value_or(QStringLiteral("(gone)")), dash);
            } else if (!zero || !isZeroText(*zero)) {
                k.wrong << QStringLiteral("a saved 0 opened as \"%1\"").arg(zero.value_or(QStringLiteral("(gone)")));
            }
        }
        // the 0 touched and saved again: still 0
        std::vector<size_t> zeros;
        for (size_t i : back)
            if (works[i].measured()) zeros.push_back(i);
        if (!zeros.empty()) {
            for (size_t i : zeros) {
                typeInto(w, works[i].t, works[i].sentinel);
                typeInto(w, works[i].t, QStringLiteral("0"));
            }
            const QStringList problems = save(w, QStringLiteral("0 saved again"));
            for (size_t i : zeros) {
                Work& k = works[i];
                k.wrong << problems;
                for (const ColumnRef& c : k.columns)
                    if (stateOf(input, c, k.n).zeros < k.zeroed[c].zeros) k.wrong << c.text() + QStringLiteral(": a 0 saved again was lost");
            }
        }
        // (a box that shows its first value already, a 0 or the dash of a 0, is done)
        std::vector<size_t> changed;
        for (size_t i : back) {
            if (shownText(w, works[i].t) == works[i].first) works[i].done = true;
            else changed.push_back(i);
        }
        if (!changed.empty()) {
            for (size_t i : changed) typeInto(w, works[i].t, works[i].first);
            const QStringList problems = save(w, QStringLiteral("typed back"));
            for (size_t i : changed) {
                Work& k = works[i];
                k.wrong << problems;
                // the first value replaced the 0 (or the 0 or 10000 an emptied box keeps)
                for (const ColumnRef& c : k.columns) {
                    const ColumnState s = stateOf(input, c, k.n);
                    if (k.measured() && k.first.isEmpty() && s.nulls < k.zeroed[c].nulls + k.rows[c])
                        k.wrong << c.text() + QStringLiteral(": the first, empty value typed back was not saved as Null");
                    else if (k.measured() && !k.first.isEmpty() && !isZeroText(k.first) &&
                             !(k.listed && k.listed->zeroShows && k.first == QString::fromUtf16(k.listed->zeroShows)) &&
                             s.zeros > k.zeroed[c].zeros - k.rows[c])
                        k.wrong << c.text() + QStringLiteral(": the first value typed back did not replace the 0");
                }
                k.done = true;
            }
        }
        for (size_t i : required) {
            Work& k = works[i];
            const QString message = refusalOf(k.listed);
            std::map<ColumnRef, ColumnState> before;
            for (const ColumnRef& c : k.columns) before[c] = stateOf(input, c, k.n);
            typeInto(w, k.t, QString());
            const QStringList refused = save(w, QStringLiteral("emptied"));
            if (refused != QStringList{QStringLiteral("emptied: box \"") + message + u'"'})
                k.wrong << QStringLiteral("emptied and saved, not refused with \"%1\" but: %2").arg(message, refused.join(QStringLiteral("; ")));
            for (const ColumnRef& c : k.columns) {
                const ColumnState s = stateOf(input, c, k.n);
                if (s.nulls != before[c].nulls || s.zeros != before[c].zeros || s.empties != before[c].empties)
                    k.wrong << c.text() + QStringLiteral(": the refused save stored the empty box");
            }
            typeInto(w, k.t, k.first);
            if (SaveButton(w) && SaveButton(w)->isEnabled()) k.wrong << save(w, QStringLiteral("typed back"));
            k.done = true;
        }
    }

    // Works every target of every window of the walk of a group: each
    // window in three copies (typed and emptied; opened again, saved again,
    // 0 typed; opened again, 0 seen, typed back).
    void sweep(const QString& walkName, int group, int subItem = 1)
    {
        const SampleProject* project = db->survey().find(group, subItem);
        // Absent by design: the river edition has no plankton survey (its case shows as skipped).
        if (!project && group == kBunyaPlankton && !dam()) GTEST_SKIP() << "the river edition has no plankton survey";
        ASSERT_NE(project, nullptr) << "the sample of this edition has no project of the group";
        boxes = std::make_unique<ScriptedMessages>();
        std::map<QString, const ListedTarget*> listed;  // "window target"
        for (const ListedTarget& l : kListedTargets)
            if (l.editions & (dam() ? kDam : kRiver)) listed[QString::fromUtf16(l.window) + u' ' + QString::fromUtf16(l.target)] = &l;
        std::set<QString> listedKeys;
        for (const auto& [key, l] : listed) listedKeys.insert(key);
        std::set<QString> walked;  // the windows worked
        int worked = 0;
        QStringList wrongList;
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& openFirst) {
                SCOPED_TRACE(name.toStdString());
                // the windows every group's menus open are worked in the fish walk
                if (group != kBunyaFish && kSharedWindows().count(name)) return;
                if (std::getenv("FENDLE_SWEEP_WALKS")) std::cout << "[ walks ] {u\"" << name.toStdString() << "\", u\"" << walkName.toStdString() << "\"}," << std::endl;
                walked.insert(name);
                std::vector<Work> works;
                std::set<QString> keys;
                std::vector<int> units;
                WalkedWindow w = openFirst();
                if (!w.window) {
                    ADD_FAILURE() << "the window did not open";
                    for (const auto& [key, l] : listed)
                        if (key.section(u' ', 0, 0) == name) ADD_FAILURE() << "not worked: " << key.toStdString();
                    return;
                }
                // every target any unit of its unit list (if it has one)
                // shows, each with the first unit that shows it
                units.push_back(0);
                if (SpreadGrid* list = UnitList(w.window))
                    for (int r = 1; r <= std::min(list->MaxRows(), 20); ++r) units.push_back(r);
                for (int unit : units) {
                    ShowUnit(w.window, unit);
                    typeAndEmpty(w.window, name, unit, works, keys, listedKeys, listed);
                }
                CloseWalked(w);
                std::set<int> workedUnits;
                for (const Work& k : works)
                    if (!k.failed && k.kind != Emptied::NotWorked) workedUnits.insert(k.unit);
                if (!workedUnits.empty()) {
                    const auto again = [&](const std::function<void(QWidget*, int)>& step, const char* what) {
                        WalkedWindow o = openFirst();
                        if (!o.window) {
                            for (Work& k : works) k.wrong << QStringLiteral("the window did not open ") + QString::fromLatin1(what);
                            return;
                        }
                        for (int unit : workedUnits) {
                            ShowUnit(o.window, unit);
                            step(o.window, unit);
                        }
                        CloseWalked(o);
                    };
                    again([&](QWidget* o, int unit) { reopenedEmpty(o, unit, works); }, "again");
                    again([&](QWidget* o, int unit) { reopenedZero(o, unit, works); }, "a third time");
                }
                for (Work& k : works) {
                    const QString key = name + u' ' + k.t.key;
                    k.wrong.removeAll(QString());
                    if (!k.listed) {
                        // named by its box only: the columns it writes are for a person to look up
                        ADD_FAILURE() << "not in the table: " << (dam() ? "kDam " : "kRiver ") << key.toStdString();
                    } else if (k.kind != Emptied::NotWorked) {
                        QStringList columns;
                        for (const ColumnRef& c : k.columns) columns << c.text();
                        EXPECT_EQ(columns.join(u' ').toStdString(), QString::fromUtf16(k.listed->columns).toStdString()) << key.toStdString();
                        if (!k.done) k.wrong << QStringLiteral("not worked through");
                    }
                    if (k.done) ++worked;
                    if (!k.wrong.isEmpty()) {
                        wrongList << key + QStringLiteral(" -> ") + k.wrong.join(QStringLiteral("; "));
                        ADD_FAILURE() << key.toStdString() << ": " << k.wrong.join(QStringLiteral("; ")).toStdString();
                    }
                }
                // every listed target of the window was found
                for (const auto& [key, l] : listed)
                    if (key.section(u' ', 0, 0) == name && !keys.count(key.section(u' ', 1))) ADD_FAILURE() << "not found: " << key.toStdString();
            },
            [group, subItem](const SampleProject& p) { return p.group == group && p.subItem == subItem; });
        // the walk reached every listed window that is its own, and worked
        // as many targets as the table lists for the windows it reached
        int listedWork = 0;
        for (const auto& [key, l] : listed) {
            const QString window = key.section(u' ', 0, 0);
            const auto owner = kWalkOfWindow().find(window);
            if (owner == kWalkOfWindow().end()) ADD_FAILURE() << "no walk named for " << window.toStdString();
            else if (owner->second == walkName && !walked.count(window)) ADD_FAILURE() << "not reached: " << key.toStdString();
            if (walked.count(window) && emptiedOf(l) != Emptied::NotWorked) ++listedWork;
        }
        EXPECT_GE(worked, listedWork) << "targets worked through";
        int owned = 0;  // the rows of the walk's own windows
        for (const auto& [key, l] : listed) {
            const auto owner = kWalkOfWindow().find(key.section(u' ', 0, 0));
            if (owner != kWalkOfWindow().end() && owner->second == walkName && emptiedOf(l) != Emptied::NotWorked) ++owned;
        }
        EXPECT_GE(worked, owned) << "targets worked through in the walk's own windows";
        if (!wrongList.isEmpty()) std::cout << "[ wrong ] " << wrongList.join(QStringLiteral("\n[ wrong ] ")).toStdString() << std::endl;
    }

    std::unique_ptr<ScriptedMessages> boxes;
};

TEST_P(EmptyMeasurementsTest, Fish) { sweep(QStringLiteral("Fish"), kBunyaFish); }
TEST_P(EmptyMeasurementsTest, Benthos) { sweep(QStringLiteral("Benthos"), kBunyaBenthos); }
TEST_P(EmptyMeasurementsTest, Plants) { sweep(QStringLiteral("Plants"), kBunyaPlant); }
TEST_P(EmptyMeasurementsTest, BaseMap) { sweep(QStringLiteral("BaseMap"), kBunyaPlant, 2); }
TEST_P(EmptyMeasurementsTest, Birds) { sweep(QStringLiteral("Birds"), kBunyaBird); }
TEST_P(EmptyMeasurementsTest, Amphibians) { sweep(QStringLiteral("Amphibians"), kBunyaRyohaho); }
TEST_P(EmptyMeasurementsTest, Insects) { sweep(QStringLiteral("Insects"), kBunyaInsect); }
TEST_P(EmptyMeasurementsTest, Plankton) { sweep(QStringLiteral("Plankton"), kBunyaPlankton); }

INSTANTIATE_TEST_SUITE_P(Editions, EmptyMeasurementsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
