// A stored value keeps every digit, its seconds and its text. Every window
// the stage menus of every group's sample project open is walked in both
// editions. Each number, date and time box (NumberEdit, DateEdit,
// TimeEdit) the table below lists for a window gets, on every row of its
// table, a stored value with more than the box shows: a number with more
// places (1.125 and 3.375 for a pair of distances, 2.625 elsewhere; a whole
// 417 in an INTEGER column), a time with seconds (10:05:30, as a text in a
// text column), a date written without leading zeros in a text column
// ("2016/4/1"; in a date column the day with a time of day the box does not
// show). The window is opened
// afresh, its first unit shown whose other field (the window's entry in
// kOtherCells or kOtherFields) a person can change, that field changed as a
// person does, 保存 pressed with no box coming up, and the box's table read
// back past the program's layer: the rows the save wrote (told from the
// others by their other columns) hold the stored value, every other row
// what it held; a row holds Null only where the table names the window's
// rule that closes and empties the box for its unit.
//
// Every box of a window is listed, those the edition hides or the unit's
// rule closes too: a hidden box still holds what the window read, and a
// save writes what it holds. A box the walk finds that the table does not
// list, a listed box the walk does not reach, a box a person can type into
// that shows nothing, a listed window without its other field, a window
// the stage menu's button does not open: each fails. A box that stores
// nothing is listed with the reason.
//
// The grids' stored numbers, dates and times are worked the same way, by the
// second table (kStoredCells): every column of decimal numbers, dates and
// times of every entry grid the walk opens (the third case holds the table
// to them; a whole-number cell's column is an integer one, with no places
// to lose), and the text columns that hold a measure or a date (the trap
// results' body sizes, the fishery amounts, the fish specimens' dates, the
// cooperatives' periods, the fish deaths' dates, the plankton sampling
// depths, the crossing structures' survey dates; the third case finds every
// text column whose cells show a measure with places, a date or a time).
// Every stored number of a listed column is moved by 100 1/16 (a Null becomes a number), so that it
// has more places than its cell shows and more than six significant
// digits; a time gets seconds (a text "9:05:30" in a text column) and a
// date is written without leading zeros (in a date column the day with a
// time of day the cell does not show).
// After the save of another field every row of the column holds what it
// held before the save.

#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QDateTime>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace fendle::test {
namespace {

// A number, date or time box of a window: window, box ("<objectName>",
// "[i]" added when several boxes share the name), its "table.column", what
// kind of box it is, and for a box that stores nothing the reason. A window whose checks tie the value to other
// stored values gets each row's own value moved (an SQL expression of the
// column) in place of one value for every row; every row then holds after
// the save what it held before.
enum class BoxKind { Number, Time, Date };
struct StoredBox {
    int editions;
    const char16_t* window;
    const char16_t* box;
    const char16_t* column;
    BoxKind kind = BoxKind::Number;
    const char16_t* notStored = nullptr;
    const char16_t* moved = nullptr;
    // The window's rule that closes and empties the box for some units: the
    // row it writes for such a unit holds Null, and only such a row.
    const char16_t* emptiedBy = nullptr;
};

const StoredBox kStoredBoxes[] = {
    {kBoth, u"All_Pic_Hyo", u"Num_Kyori_0", u"T_写真表.距離1"},
    {kBoth, u"All_Pic_Hyo", u"Num_Kyori_1", u"T_写真表.距離2"},
    {kBoth, u"All_Pic_Hyo", u"Num_Seiri", u"", BoxKind::Number, u"the photo number, a whole key"},
    {kBoth, u"Cho_Bunpu", u"[0]", u"T_鳥類集団分布地一覧表.距離1"},
    {kBoth, u"Cho_Bunpu", u"[1]", u"T_鳥類集団分布地一覧表.距離2"},
    {kRiver, u"Cho_G_Kai", u"ImNumber1(1)", u"T_鳥類調査回.風力"},
    {kDam, u"Cho_G_Kasyo", u"ImNumber2", u"T_鳥類調査箇所.気温"},
    {kBoth, u"Cho_G_Tiku", u"ImNumber1(0)", u"T_鳥類調査地区.距離1"},
    {kBoth, u"Cho_G_Tiku", u"ImNumber1(1)", u"T_鳥類調査地区.距離2"},
    {kDam, u"Gyo_G_Kai_Dam", u"ImNumber1", u"T_魚類調査回_ダム湖.水深"},
    {kDam, u"Gyo_G_Kai_Dam", u"ImNumber6", u"T_魚類調査回_ダム湖.気温"},
    {kDam, u"Gyo_G_Kai_Dam", u"imNumber3", u"T_魚類調査回_ダム湖.透明度"},
    {kDam, u"Gyo_G_Kai_Dam", u"imNumber4", u"T_魚類調査回_ダム湖.pH"},
    {kBoth, u"Gyo_G_Kasyo", u"ImNumber1", u"T_魚類調査箇所.気温"},
    {kBoth, u"Gyo_G_Kasyo", u"ImNumber5", u"T_魚類調査箇所.水深"},
    {kBoth, u"Gyo_G_Kasyo", u"ImNumber6", u"T_魚類調査箇所.水温"},
    {kBoth, u"Gyo_G_Kasyo", u"imRyusoku1", u"T_魚類調査箇所.流速1"},
    {kBoth, u"Gyo_G_Tiku", u"ImNumber2", u"T_魚類調査地区.河床勾配"},
    {kBoth, u"Gyo_G_Tiku", u"imNumber1(0)", u"T_魚類調査地区.距離1"},
    {kBoth, u"Gyo_G_Tiku", u"imNumber1(1)", u"T_魚類調査地区.距離2"},
    // the stretch widened by 1/16 at both ends: the profile's points stay inside it
    {kRiver, u"Gyo_Ryutei", u"imnKyori1", u"T_河川基本設定.距離1", BoxKind::Number, nullptr, u"[距離1] - 0.0625"},
    {kRiver, u"Gyo_Ryutei", u"imnKyori2", u"T_河川基本設定.距離2", BoxKind::Number, nullptr, u"[距離2] + 0.0625"},
    {kBoth, u"Kon_G_Kai", u"ImNumber2", u"T_昆虫調査回.気温"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber1(0)", u"T_昆虫調査地区.距離1"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber1(1)", u"T_昆虫調査地区.距離2"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber2", u"T_昆虫調査地区.河床勾配"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber5(0)", u"T_昆虫調査地区.堤外池の面積"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber5(1)", u"T_昆虫調査地区.堤外ワンドの面積"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber5(2)", u"T_昆虫調査地区.堤外湧水の面積"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber5(3)", u"T_昆虫調査地区.堤外池の面積2"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber5(4)", u"T_昆虫調査地区.堤外ワンドの面積2"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber5(5)", u"T_昆虫調査地区.堤外湧水の面積2"},
    {kDam, u"Ptn_G_Kai", u"ImNumber6", u"T_プランクトン調査回.気温"},
    {kDam, u"Ptn_G_Kai", u"imNumber2", u"T_プランクトン調査回.貯水位"},
    {kDam, u"Ptn_G_Tiku", u"imNumber1(0)", u"T_プランクトン調査地区.距離1"},
    {kDam, u"Ptn_G_Tiku", u"imNumber1(1)", u"T_プランクトン調査地区.距離2"},
    {kDam, u"Ptn_G_Tiku", u"ImNumber2", u"", BoxKind::Number, u"the benthic districts' gradient, hidden in the plankton districts, whose table has no such column"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber1(0)", u"T_両爬哺調査地区.距離1"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber1(1)", u"T_両爬哺調査地区.距離2"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber2", u"T_両爬哺調査地区.河床勾配"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber5(0)", u"T_両爬哺調査地区.堤外池の面積"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber5(1)", u"T_両爬哺調査地区.堤外ワンドの面積"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber5(2)", u"T_両爬哺調査地区.堤外湧水の面積"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber5(3)", u"T_両爬哺調査地区.堤外池の面積2"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber5(4)", u"T_両爬哺調査地区.堤外ワンドの面積2"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber5(5)", u"T_両爬哺調査地区.堤外湧水の面積2"},
    {kBoth, u"Ryo_Kai_F", u"ImNumber2", u"T_両爬哺調査回F.気温"},
    {kBoth, u"Syo_Danmen_Tiku", u"ImNumber1(0)", u"T_植生断面調査地区.距離1"},
    {kBoth, u"Syo_Danmen_Tiku", u"ImNumber1(1)", u"T_植生断面調査地区.距離2"},
    {kBoth, u"Syo_Danmen_Tiku", u"ImNumber2", u"T_植生断面調査地区.河床勾配"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber1(0)", u"T_植物組成調査地区.距離1"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber1(1)", u"T_植物組成調査地区.距離2"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber2(0)", u"T_植物組成調査地区.概略面積1"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber2(1)", u"T_植物組成調査地区.概略面積2"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"imNumber5", u"T_植物組成調査地区.傾斜"},
    {kBoth, u"Syo_G_Tiku_Sou", u"ImNumber1(0)", u"T_植物相調査地区.距離1"},
    {kBoth, u"Syo_G_Tiku_Sou", u"ImNumber1(1)", u"T_植物相調査地区.距離2"},
    {kBoth, u"Syo_G_Tiku_Sou", u"ImNumber2", u"T_植物相調査地区.河床勾配"},
    {kBoth, u"TTaisyoksn", u"ImN_EKukan", u"T_調査対象河川流域.調査対象河川区間2"},
    {kBoth, u"TTaisyoksn", u"ImN_REn", u"T_調査対象河川流域.流路延長"},
    {kBoth, u"TTaisyoksn", u"ImN_RMen", u"T_調査対象河川流域.流域面積"},
    {kBoth, u"TTaisyoksn", u"ImN_SKukan", u"T_調査対象河川流域.調査対象河川区間1"},
    {kBoth, u"Tei_G_Kai", u"ImNumber1", u"T_底生調査回.水温"},
    {kBoth, u"Tei_G_Kai", u"ImNumber2", u"T_底生調査回.電気伝導度"},
    {kBoth, u"Tei_G_Kai", u"ImNumber6", u"T_底生調査回.気温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber1", u"T_底生調査回_ダム湖.水温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber10", u"T_底生調査回_ダム湖.泥温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber3", u"T_底生調査回_ダム湖.貯水位"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber4", u"T_底生調査回_ダム湖.透明度"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber5", u"T_底生調査回_ダム湖.水深"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber6", u"T_底生調査回_ダム湖.気温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber7_0", u"T_底生調査回_ダム湖.底質の性状1"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber7_1", u"T_底生調査回_ダム湖.底質の性状2"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber9", u"T_底生調査回_ダム湖.酸化層厚"},
    {kBoth, u"Tei_G_Tiku", u"ImNumber2", u"T_底生調査地区.河床勾配", BoxKind::Number, nullptr, nullptr,
     u"a lake district (Flag 1) has no gradient: the box is closed and emptied"},
    {kBoth, u"Tei_G_Tiku", u"imNumber1(0)", u"T_底生調査地区.距離1"},
    {kBoth, u"Tei_G_Tiku", u"imNumber1(1)", u"T_底生調査地区.距離2"},    // the date and time boxes
    {kBoth, u"All_Pic_Hyo", u"imDate1", u"T_写真表.撮影年月日", BoxKind::Date},
    {kRiver, u"Cho_G_Kai", u"imD_Tyosa(0)", u"T_鳥類調査回.調査年月日1", BoxKind::Date},
    {kRiver, u"Cho_G_Kai", u"imD_Tyosa(1)", u"T_鳥類調査回.調査年月日2", BoxKind::Date},
    {kRiver, u"Cho_G_Kai", u"imT_Tyosa(0)", u"T_鳥類調査回.調査時刻1", BoxKind::Time},
    {kRiver, u"Cho_G_Kai", u"imT_Tyosa(1)", u"T_鳥類調査回.調査時刻2", BoxKind::Time},
    {kDam, u"Cho_G_Kasyo", u"imD_Tyosa(0)", u"T_鳥類調査箇所.調査年月日1", BoxKind::Date},
    {kDam, u"Cho_G_Kasyo", u"imD_Tyosa(1)", u"T_鳥類調査箇所.調査年月日2", BoxKind::Date},
    {kDam, u"Cho_G_Kasyo", u"imT_Tyosa(0)", u"T_鳥類調査箇所.調査時刻1", BoxKind::Time},
    {kDam, u"Cho_G_Kasyo", u"imT_Tyosa(1)", u"T_鳥類調査箇所.調査時刻2", BoxKind::Time},
    {kDam, u"Gyo_G_Kai_Dam", u"imDate1(0)", u"T_魚類調査回_ダム湖.調査年月日1", BoxKind::Date},
    {kDam, u"Gyo_G_Kai_Dam", u"imDate1(1)", u"T_魚類調査回_ダム湖.調査年月日2", BoxKind::Date},
    {kDam, u"Gyo_G_Kai_Dam", u"imTime1(0)", u"T_魚類調査回_ダム湖.調査時刻1", BoxKind::Time},
    {kDam, u"Gyo_G_Kai_Dam", u"imTime1(1)", u"T_魚類調査回_ダム湖.調査時刻2", BoxKind::Time},
    {kBoth, u"Gyo_G_Kasyo", u"imDate1(0)", u"T_魚類調査箇所.調査年月日1", BoxKind::Date},
    {kBoth, u"Gyo_G_Kasyo", u"imDate1(1)", u"T_魚類調査箇所.調査年月日2", BoxKind::Date},
    {kBoth, u"Gyo_G_Kasyo", u"imTime1(0)", u"T_魚類調査箇所.調査時刻1", BoxKind::Time},
    {kBoth, u"Gyo_G_Kasyo", u"imTime1(1)", u"T_魚類調査箇所.調査時刻2", BoxKind::Time},
    {kBoth, u"Jyo_Kikitori", u"imTime1(0)", u"T_指導助言聞き取り.時間1", BoxKind::Time},
    {kBoth, u"Jyo_Kikitori", u"imTime1(1)", u"T_指導助言聞き取り.時間2", BoxKind::Time},
    {kBoth, u"Kon_G_Kai", u"imD_Tyosa(0)", u"T_昆虫調査回.調査年月日1", BoxKind::Date},
    {kBoth, u"Kon_G_Kai", u"imD_Tyosa(1)", u"T_昆虫調査回.調査年月日2", BoxKind::Date},
    {kDam, u"Ptn_G_Kai", u"imD_Tyosa_0", u"T_プランクトン調査回.調査年月日1", BoxKind::Date},
    {kDam, u"Ptn_G_Kai", u"imD_Tyosa_1", u"T_プランクトン調査回.調査年月日2", BoxKind::Date},
    {kDam, u"Ptn_G_Kai", u"imTime1(0)", u"T_プランクトン調査回.調査時刻1", BoxKind::Time},
    {kDam, u"Ptn_G_Kai", u"imTime1(1)", u"T_プランクトン調査回.調査時刻2", BoxKind::Time},
    {kBoth, u"Ryo_Kai_F", u"imD_Tyosa(0)", u"T_両爬哺調査回F.調査年月日1", BoxKind::Date},
    {kBoth, u"Ryo_Kai_F", u"imD_Tyosa(1)", u"T_両爬哺調査回F.調査年月日2", BoxKind::Date},
    {kBoth, u"Ryo_Kai_F", u"imT_Tyosa(0)", u"T_両爬哺調査回F.調査時刻1", BoxKind::Time},
    {kBoth, u"Ryo_Kai_F", u"imT_Tyosa(1)", u"T_両爬哺調査回F.調査時刻2", BoxKind::Time},
    {kBoth, u"Ryo_Kai_T", u"imD_Tyosa(0)", u"T_両爬哺調査回T.調査年月日1", BoxKind::Date},
    {kBoth, u"Ryo_Kai_T", u"imD_Tyosa(1)", u"T_両爬哺調査回T.調査年月日2", BoxKind::Date},
    {kBoth, u"Syo_Danmen_Kai", u"imD_Tyosa(0)", u"T_植生断面調査回.調査年月日1", BoxKind::Date},
    {kBoth, u"Syo_Danmen_Kai", u"imD_Tyosa(1)", u"T_植生断面調査回.調査年月日2", BoxKind::Date},
    {kBoth, u"Syo_G_Kai_Sosei", u"imD_Tyosa(0)", u"T_植物組成調査回.調査年月日1", BoxKind::Date},
    {kBoth, u"Syo_G_Kai_Sosei", u"imD_Tyosa(1)", u"T_植物組成調査回.調査年月日2", BoxKind::Date},
    {kBoth, u"Syo_G_Kai_Sou", u"imD_Tyosa(0)", u"T_植物相調査回.調査年月日1", BoxKind::Date},
    {kBoth, u"Syo_G_Kai_Sou", u"imD_Tyosa(1)", u"T_植物相調査回.調査年月日2", BoxKind::Date},
    {kBoth, u"Syo_G_Kai_Sou", u"imTime1(0)", u"T_植物相調査回.調査時刻1", BoxKind::Time},
    {kBoth, u"Syo_G_Kai_Sou", u"imTime1(1)", u"T_植物相調査回.調査時刻2", BoxKind::Time},
    {kBoth, u"Syo_Kouzoubutu1", u"imD_Tyosa(0)", u"T_植物構造物調査_護岸等_回.調査開始年月日", BoxKind::Date},
    {kBoth, u"Syo_Kouzoubutu1", u"imD_Tyosa(1)", u"T_植物構造物調査_護岸等_回.調査終了年月日", BoxKind::Date},
    {kBoth, u"Syo_Kouzoubutu2", u"imD_Tyosa(0)", u"T_植物構造物調査_河川横断工作物_回.調査開始年月日", BoxKind::Date},
    {kBoth, u"Syo_Kouzoubutu2", u"imD_Tyosa(1)", u"T_植物構造物調査_河川横断工作物_回.調査終了年月日", BoxKind::Date},
    {kRiver, u"Syo_Suikei1", u"imD_Tyosa(0)", u"T_植物水域調査_早瀬淵干潟_回.調査開始年月日", BoxKind::Date},
    {kRiver, u"Syo_Suikei1", u"imD_Tyosa(1)", u"T_植物水域調査_早瀬淵干潟_回.調査終了年月日", BoxKind::Date},
    {kBoth, u"Syo_Suikei2", u"imD_Tyosa(0)", u"T_植物水域調査_止水域湧水_回.調査開始年月日", BoxKind::Date},
    {kBoth, u"Syo_Suikei2", u"imD_Tyosa(1)", u"T_植物水域調査_止水域湧水_回.調査終了年月日", BoxKind::Date},
    {kBoth, u"Syo_Suikei3", u"imD_Tyosa(0)", u"T_植物水域調査_流入支川等_回.調査開始年月日", BoxKind::Date},
    {kBoth, u"Syo_Suikei3", u"imD_Tyosa(1)", u"T_植物水域調査_流入支川等_回.調査終了年月日", BoxKind::Date},
    {kDam, u"Syo_Suikei4", u"imD_Tyosa(0)", u"T_植物水域調査_河床型_回.調査開始年月日", BoxKind::Date},
    {kDam, u"Syo_Suikei4", u"imD_Tyosa(1)", u"T_植物水域調査_河床型_回.調査終了年月日", BoxKind::Date},
    {kDam, u"Syo_Suikei5", u"imD_Tyosa(0)", u"T_植物水域調査_水辺環境_回.調査開始年月日", BoxKind::Date},
    {kDam, u"Syo_Suikei5", u"imD_Tyosa(1)", u"T_植物水域調査_水辺環境_回.調査終了年月日", BoxKind::Date},
    {kBoth, u"Tei_G_Kai", u"imDate1(0)", u"T_底生調査回.調査年月日1", BoxKind::Date},
    {kBoth, u"Tei_G_Kai", u"imDate1(1)", u"T_底生調査回.調査年月日2", BoxKind::Date},
    {kBoth, u"Tei_G_Kai", u"imTime1(0)", u"T_底生調査回.調査時刻1", BoxKind::Time},
    {kBoth, u"Tei_G_Kai", u"imTime1(1)", u"T_底生調査回.調査時刻2", BoxKind::Time},
    {kDam, u"Tei_G_Kai_Dam", u"imDate1(0)", u"T_底生調査回_ダム湖.調査年月日1", BoxKind::Date},
    {kDam, u"Tei_G_Kai_Dam", u"imDate1(1)", u"T_底生調査回_ダム湖.調査年月日2", BoxKind::Date},
    {kDam, u"Tei_G_Kai_Dam", u"imTime1(0)", u"T_底生調査回_ダム湖.調査時刻1", BoxKind::Time},
    {kDam, u"Tei_G_Kai_Dam", u"imTime1(1)", u"T_底生調査回_ダム湖.調査時刻2", BoxKind::Time},
};

// A stored value in a grid: window, grid (object name), column, row (0:
// every data row, one table row each; else the cell of that row), the
// table's column, and what is stored there. Where the window's rule gives
// the column a value only in some rows (a specification value beside its
// name, a benthic measure in the rows of its own kind), only the rows the
// condition picks are given one; the others keep what they hold. A column
// no cell of the sample shows a value of is listed with the reason.
enum class CellKind { Number, TimeWithSeconds, Date };
struct StoredCell {
    int editions;
    const char16_t* window;
    const char16_t* grid;
    int col;
    int row;
    const char16_t* column;
    CellKind kind = CellKind::Number;
    const char16_t* where = nullptr;     // an SQL condition on the rows given a value
    const char16_t* moved = nullptr;     // an SQL expression of the column: each row's own value moved
    const char16_t* prepare = nullptr;   // an SQL statement run first (the window's bounds widened)
    const char16_t* notShown = nullptr;  // why no cell of the sample shows a value of the column
};

const StoredCell kStoredCells[] = {
    {kDam, u"All_JyuyoIti", u"", 1, 0, u"T_重要な位置情報.調査年月日", CellKind::Date},
    {kRiver, u"Bun_BData", u"vaSpread1", 2, 0, u"T_前回調査データ.確認距離"},
    {kDam, u"Bun_BData", u"vaSpread1", 2, 0, u"T_前回調査データ_ダム湖.確認距離"},
    {kBoth, u"Cho_G_Idou", u"vaSpread1", 8, 0, u"T_鳥類移動.調査年月日1", CellKind::Date},
    {kRiver, u"Cho_G_Idou", u"vaSpread1", 4, 0, u"T_鳥類移動.距離1"},
    {kBoth, u"Cho_Syuryo", u"SS1", 4, 0, u"T_鳥類狩猟.距離1"},
    {kBoth, u"Cho_Syuryo", u"SS1", 5, 0, u"T_鳥類狩猟.距離2"},
    {kRiver, u"CyosaTikugai", u"vaSpread1", 4, 0, u"T_調査地区外確認状況.距離"},
    {kRiver, u"CyosaTikugai", u"vaSpread1", 8, 0, u"T_調査地区外確認状況.調査年月日", CellKind::Date},
    {kBoth, u"Gyo_Fujyosi", u"vaSpread1", 1, 0, u"T_魚類へい死一覧表.発生日", CellKind::Date},
    {kBoth, u"Gyo_Fujyosi", u"vaSpread1", 5, 0, u"T_魚類へい死一覧表.距離1"},
    {kBoth, u"Gyo_Fujyosi", u"vaSpread1", 6, 0, u"T_魚類へい死一覧表.距離2"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 5, 0, u"T_魚類調査方法.規格_数1", CellKind::Number, u"[規格1] <> ''"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 7, 0, u"T_魚類調査方法.規格_数2", CellKind::Number, u"[規格2] <> ''"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 9, 0, u"T_魚類調査方法.規格_数3", CellKind::Number, u"[規格3] <> ''"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 11, 0, u"T_魚類調査方法.規格_数4", CellKind::Number, nullptr, nullptr, nullptr,
     u"named only by gill nets and long lines, which the sample does not use (the same cells as the third's)"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 13, 0, u"T_魚類調査方法.規格_数5", CellKind::Number, nullptr, nullptr, nullptr,
     u"named by no method of the master: the window closes and empties a value without its name"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 15, 0, u"T_魚類調査方法.規格_数6", CellKind::Number, nullptr, nullptr, nullptr,
     u"named by no method of the master: the window closes and empties a value without its name"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 17, 0, u"T_魚類調査方法.努力量_数1", CellKind::Number, u"[努力量1] <> ''"},
    {kBoth, u"Gyo_G_Hohou", u"vaSpread1", 19, 0, u"T_魚類調査方法.努力量_数2", CellKind::Number, u"[努力量2] <> ''"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 5, 0, u"T_魚類調査方法_ダム湖.規格_数1", CellKind::Number, u"[規格1] <> ''"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 7, 0, u"T_魚類調査方法_ダム湖.規格_数2", CellKind::Number, u"[規格2] <> ''"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 9, 0, u"T_魚類調査方法_ダム湖.規格_数3", CellKind::Number, u"[規格3] <> ''"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 11, 0, u"T_魚類調査方法_ダム湖.規格_数4", CellKind::Number, nullptr, nullptr, nullptr,
     u"named only by gill nets and long lines, which the sample does not use (the same cells as the third's)"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 13, 0, u"T_魚類調査方法_ダム湖.規格_数5", CellKind::Number, nullptr, nullptr, nullptr,
     u"named by no method of the master: the window closes and empties a value without its name"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 15, 0, u"T_魚類調査方法_ダム湖.規格_数6", CellKind::Number, nullptr, nullptr, nullptr,
     u"named by no method of the master: the window closes and empties a value without its name"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 17, 0, u"T_魚類調査方法_ダム湖.努力量_数1", CellKind::Number, u"[努力量1] <> ''"},
    {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", 19, 0, u"T_魚類調査方法_ダム湖.努力量_数2", CellKind::Number, u"[努力量2] <> ''"},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1", 1, 0, u"T_魚類調査回状況.水深"},
    {kDam, u"Gyo_G_Kai_Dam", u"vaSpread1", 2, 0, u"T_魚類調査回状況.水温"},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1", 5, 0, u"T_魚類調査結果.最大長"},
    {kBoth, u"Gyo_G_Kekka", u"vaSpread1", 6, 0, u"T_魚類調査結果.最小長"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1", 5, 0, u"T_魚類調査結果_ダム湖.最大長"},
    {kDam, u"Gyo_G_Kekka_Dam", u"vaSpread1", 6, 0, u"T_魚類調査結果_ダム湖.最小長"},
    {kBoth, u"Gyo_Hyo_Kanri", u"SS1", 9, 0, u"T_魚類標本管理表.採集年月日1", CellKind::Date},
    {kBoth, u"Gyo_Hyo_Kanri", u"SS1", 18, 0, u"T_魚類標本管理表.同定年月日1", CellKind::Date},
    {kBoth, u"Gyo_JituNen", u"SS1", 3, 0, u"T_漁業実態調査整理2.漁獲量"},
    {kBoth, u"Gyo_JituSeiri", u"SS1", 5, 0, u"T_漁業実態調査整理1.漁業権設定期間1", CellKind::Date},
    {kBoth, u"Gyo_JituSeiri", u"SS1", 6, 0, u"T_漁業実態調査整理1.漁業権設定期間2", CellKind::Date},
    {kBoth, u"Gyo_JituNen", u"SS1", 6, 0, u"T_漁業実態調査整理2.卵放流"},
    {kBoth, u"Gyo_JituNen", u"SS1", 9, 0, u"T_漁業実態調査整理2.稚魚放流"},
    {kBoth, u"Gyo_JituNen", u"SS1", 12, 0, u"T_漁業実態調査整理2.成魚放流"},
    // the profile's points and structures moved by 1/16 inside a stretch widened by 1 at its upper end
    {kRiver, u"Gyo_Ryutei", u"SS_HyoKo", 1, 0, u"T_河川標高.距離", CellKind::Number, nullptr, u"[距離] + 0.0625", u"UPDATE [T_河川基本設定] SET [距離2] = [距離2] + 1"},
    {kRiver, u"Gyo_Ryutei", u"SS_HyoKo", 2, 0, u"T_河川標高.標高"},
    {kRiver, u"Gyo_Ryutei", u"SS_Kousaku", 1, 0, u"T_河川工作物.距離", CellKind::Number, nullptr, u"[距離] + 0.0625", u"UPDATE [T_河川基本設定] SET [距離2] = [距離2] + 1"},
    {kBoth, u"Gyo_Sanran", u"SS1", 3, 0, u"T_魚類放流産卵場所禁漁区間.距離"},
    {kRiver, u"GyomuKukan", u"vaSpread1", 2, 0, u"T_区間設定.距離1"},
    {kRiver, u"GyomuKukan", u"vaSpread1", 3, 0, u"T_区間設定.距離2"},
    {kBoth, u"Jyo_Kikitori", u"SS_Aite", 1, 0, u"T_指導助言聞き取り.年月日", CellKind::Date},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1", 3, 0, u"T_昆虫調査採集.調査年月日1", CellKind::Date},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1", 4, 0, u"T_昆虫調査採集.調査年月日2", CellKind::Date},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1", 5, 0, u"T_昆虫調査採集.調査時刻1", CellKind::TimeWithSeconds},
    {kBoth, u"Kon_G_Hohou", u"vaSpread1", 6, 0, u"T_昆虫調査採集.調査時刻2", CellKind::TimeWithSeconds},
    {kBoth, u"Kon_Hyo_Kanri", u"SS1", 12, 0, u"T_昆虫標本管理表.採集年月日1", CellKind::Date},
    {kBoth, u"Kon_Hyo_Kanri", u"SS1", 18, 0, u"T_昆虫標本管理表.同定年月日1", CellKind::Date},
    {kDam, u"Ptn_G_Hohou", u"vaSpread1", 6, 0, u"T_プランクトン調査方法.試料採取深1"},
    {kDam, u"Ptn_G_Hohou", u"vaSpread1", 7, 0, u"T_プランクトン調査方法.試料採取量1"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1", 1, 1, u"T_プランクトン調査回.pH"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1", 1, 2, u"T_プランクトン調査回.水温"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1", 1, 3, u"T_プランクトン調査回.DO"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1", 1, 4, u"T_プランクトン調査回.クロロフィルa"},
    {kDam, u"Ptn_G_Kai", u"vaSpread1", 1, 5, u"T_プランクトン調査回.透明度"},
    {kDam, u"Ptn_Hyo_Kanri", u"SS1", 8, 0, u"T_プランクトン標本管理表.採集年月日1", CellKind::Date},
    {kDam, u"Ptn_Hyo_Kanri", u"SS1", 14, 0, u"T_プランクトン標本管理表.同定年月日1", CellKind::Date},
    // the trap round's status rows: setting, then the three inspections
    {kBoth, u"Ryo_Kai_T", u"SS", 1, 1, u"T_両爬哺調査回T.設置年月日", CellKind::Date},
    {kBoth, u"Ryo_Kai_T", u"SS", 2, 1, u"T_両爬哺調査回T.設置時刻自", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 3, 1, u"T_両爬哺調査回T.設置時刻至", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 6, 1, u"T_両爬哺調査回T.設置気温"},
    {kBoth, u"Ryo_Kai_T", u"SS", 1, 2, u"T_両爬哺調査回T.見回り年月日1", CellKind::Date},
    {kBoth, u"Ryo_Kai_T", u"SS", 2, 2, u"T_両爬哺調査回T.見回り時刻自1", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 3, 2, u"T_両爬哺調査回T.見回り時刻至1", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 6, 2, u"T_両爬哺調査回T.見回り気温1"},
    {kBoth, u"Ryo_Kai_T", u"SS", 1, 3, u"T_両爬哺調査回T.見回り年月日2", CellKind::Date},
    {kBoth, u"Ryo_Kai_T", u"SS", 2, 3, u"T_両爬哺調査回T.見回り時刻自2", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 3, 3, u"T_両爬哺調査回T.見回り時刻至2", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 6, 3, u"T_両爬哺調査回T.見回り気温2"},
    {kBoth, u"Ryo_Kai_T", u"SS", 1, 4, u"T_両爬哺調査回T.見回り年月日3", CellKind::Date},
    {kBoth, u"Ryo_Kai_T", u"SS", 2, 4, u"T_両爬哺調査回T.見回り時刻自3", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 3, 4, u"T_両爬哺調査回T.見回り時刻至3", CellKind::TimeWithSeconds},
    {kBoth, u"Ryo_Kai_T", u"SS", 6, 4, u"T_両爬哺調査回T.見回り気温3"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 4, 0, u"T_両爬哺調査結果T.頭胴長"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 5, 0, u"T_両爬哺調査結果T.尾長"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 6, 0, u"T_両爬哺調査結果T.後趾長"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 7, 0, u"T_両爬哺調査結果T.耳長"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 8, 0, u"T_両爬哺調査結果T.体重"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 9, 0, u"T_両爬哺調査結果T.前趾長"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 10, 0, u"T_両爬哺調査結果T.前趾幅"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1", 17, 0, u"T_両爬哺調査結果T.捕獲日", CellKind::Date},
    {kBoth, u"Ryo_Hyo_Kanri", u"SS1", 9, 0, u"T_両爬哺標本管理表.採集年月日1", CellKind::Date, nullptr, nullptr, nullptr,
     u"the sample holds no amphibian specimen; the insect register, the same window, is worked"},
    {kBoth, u"Ryo_Hyo_Kanri", u"SS1", 18, 0, u"T_両爬哺標本管理表.同定年月日1", CellKind::Date, nullptr, nullptr, nullptr,
     u"the sample holds no amphibian specimen; the insect register, the same window, is worked"},
    {kBoth, u"Sho_Danmen", u"vaSpread1", 5, 0, u"T_植生断面調査結果.距離1"},
    {kBoth, u"Sho_Danmen", u"vaSpread1", 6, 0, u"T_植生断面調査結果.距離2"},
    {kRiver, u"Sonota_SKakuninHyo", u"vaSpread1", 3, 0, u"T_その他の生物確認状況.距離"},
    {kRiver, u"Sonota_SKakuninHyo", u"vaSpread1", 4, 0, u"T_その他の生物確認状況.距離2"},
    {kBoth, u"Sonota_SKakuninHyo", u"vaSpread1", 8, 0, u"T_その他の生物確認状況.確認日", CellKind::Date},
    // the composition quadrat's layers: heights of each, the trunk diameters of the first
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 3, 1, u"T_植物組成調査地区.高さ1a"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 4, 1, u"T_植物組成調査地区.高さ1b"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 3, 2, u"T_植物組成調査地区.高さ2a"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 4, 2, u"T_植物組成調査地区.高さ2b"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 3, 3, u"T_植物組成調査地区.高さ3a"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 4, 3, u"T_植物組成調査地区.高さ3b"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 3, 4, u"T_植物組成調査地区.高さ4a"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 4, 4, u"T_植物組成調査地区.高さ4b"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 6, 1, u"T_植物組成調査地区.胸高直径1a"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", 7, 1, u"T_植物組成調査地区.胸高直径1b"},
    {kBoth, u"Syo_Hyo_Kanri", u"SS1", 9, 0, u"T_植物標本管理表.採集年月日1", CellKind::Date},
    {kBoth, u"Syo_Hyo_Kanri", u"SS1", 15, 0, u"T_植物標本管理表.同定年月日1", CellKind::Date},
    {kBoth, u"Syo_Kouzoubutu1", u"ssList", 2, 0, u"T_植物構造物調査_護岸等.距離1"},
    {kBoth, u"Syo_Kouzoubutu1", u"ssList", 3, 0, u"T_植物構造物調査_護岸等.距離2"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList", 4, 0, u"T_植物構造物調査_河川横断工作物.距離1"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList", 5, 0, u"T_植物構造物調査_河川横断工作物.距離2"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList", 17, 0, u"T_植物構造物調査_河川横断工作物.落差"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList", 27, 0, u"T_植物構造物調査_河川横断工作物.魚道幅"},
    {kBoth, u"Syo_Kouzoubutu2", u"ssList", 31, 0, u"T_植物構造物調査_河川横断工作物.確認日", CellKind::Date},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList", 2, 0, u"T_植物構造物調査_観測所.距離"},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList", 4, 0, u"T_植物構造物調査_観測所.水位"},
    {kRiver, u"Syo_Kouzoubutu3", u"ssList", 5, 0, u"T_植物構造物調査_観測所.流量"},
    {kRiver, u"Syo_Suikei1", u"ssList", 5, 0, u"T_植物水域調査_早瀬淵干潟.距離1"},
    {kRiver, u"Syo_Suikei1", u"ssList", 6, 0, u"T_植物水域調査_早瀬淵干潟.距離2"},
    {kRiver, u"Syo_Suikei1", u"ssList", 7, 0, u"T_植物水域調査_早瀬淵干潟.幅"},
    {kRiver, u"Syo_Suikei1", u"ssList", 8, 0, u"T_植物水域調査_早瀬淵干潟.長さ"},
    {kBoth, u"Syo_Suikei2", u"ssList", 2, 0, u"T_植物水域調査_止水域湧水.距離1"},
    {kBoth, u"Syo_Suikei2", u"ssList", 3, 0, u"T_植物水域調査_止水域湧水.距離2"},
    {kBoth, u"Syo_Suikei2", u"ssList", 9, 0, u"T_植物水域調査_止水域湧水.幅"},
    {kBoth, u"Syo_Suikei2", u"ssList", 10, 0, u"T_植物水域調査_止水域湧水.長さ"},
    {kBoth, u"Syo_Suikei3", u"ssList", 2, 0, u"T_植物水域調査_流入支川等.距離1"},
    {kBoth, u"Syo_Suikei3", u"ssList", 3, 0, u"T_植物水域調査_流入支川等.距離2"},
    {kDam, u"Syo_Suikei4", u"ssList", 6, 0, u"T_植物水域調査_河床型.水深"},
    {kDam, u"Syo_Suikei4", u"ssList", 19, 0, u"T_植物水域調査_河床型.撮影箇所の水深"},
    {kDam, u"Syo_Suikei4", u"ssList", 20, 0, u"T_植物水域調査_河床型.距離1"},
    {kDam, u"Syo_Suikei4", u"ssList", 21, 0, u"T_植物水域調査_河床型.距離2"},
    {kDam, u"Syo_Suikei5", u"ssList", 6, 0, u"T_植物水域調査_水辺環境.水深"},
    {kRiver, u"Syok_Menseki", u"SS_Chiten", 3, 0, u"T_植生面積.距離"},
    {kRiver, u"Syok_Menseki", u"SS_Menseki", 5, 0, u"T_植生面積.面積"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Chiten", 3, 0, u"T_植生前回面積.距離"},
    {kRiver, u"Syok_Menseki_Zen", u"SS_Menseki", 5, 0, u"T_植生前回面積.面積"},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1", 1, 0, u"T_底生調査回状況.水深"},
    {kDam, u"Tei_G_Kai_Dam", u"vaSpread1", 2, 0, u"T_底生調査回状況.水温"},
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei", 8, 0, u"T_底生調査箇所.採集面積", CellKind::Number, u"[底生調査区分コード] = 1"},
    {kBoth, u"Tei_G_Kasyo", u"SS_Teisei", 9, 0, u"T_底生調査箇所.全体の面積", CellKind::Number, u"[底生調査区分コード] = 1"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1", 8, 0, u"T_底生調査箇所.流速", CellKind::Number, u"[底生調査区分コード] IN (2, 3)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1", 15, 0, u"T_底生調査箇所.水深", CellKind::Number, u"[底生調査区分コード] IN (2, 3)"},
    {kBoth, u"Tei_G_Kasyo", u"vaSpread1", 16, 0, u"T_底生調査箇所.湿重量", CellKind::Number, u"[底生調査区分コード] IN (2, 3)"},
    {kDam, u"Tei_G_Kasyo_Dam", u"SS_Teisei", 6, 0, u"T_底生調査箇所_ダム湖.採集面積", CellKind::Number, u"[底生調査区分コード] = 1"},
    {kDam, u"Tei_G_Kasyo_Dam", u"vaSpread1", 7, 0, u"T_底生調査箇所_ダム湖.湿重量", CellKind::Number, u"[底生調査区分コード] IN (2, 3)"},
    {kBoth, u"Tei_Hyo_Kanri", u"SS1", 11, 0, u"T_底生重要種標本管理表.採集年月日1", CellKind::Date},
    {kRiver, u"Tei_Hyo_Kanri", u"SS1", 20, 0, u"T_底生重要種標本管理表.同定年月日1", CellKind::Date},
    {kBoth, u"Tei_Hyo_Kanri2", u"SS1", 14, 0, u"T_底生標本管理表.採集年月日1", CellKind::Date},
    {kDam, u"Tei_Hyo_Kanri2", u"SS1", 20, 0, u"T_底生標本管理表.同定年月日1", CellKind::Date},
    {kRiver, u"Toku_Ichiran", u"SS_Kasen", 2, 0, u"T_重要種一覧表.距離1"},
    {kRiver, u"Toku_Ichiran", u"SS_Kasen", 3, 0, u"T_重要種一覧表.距離2"},
};

// The field a person changes in a grid window (or a box window without a
// text box) before 保存: a cell of the first row of one of its grids, typed
// over (or set to its next entry).
struct OtherCell {
    const char16_t* window;
    const char16_t* grid;
    int col;
};

const OtherCell kOtherCells[] = {
    {u"All_JyuyoIti", u"", 2},
    {u"Bun_BData", u"vaSpread1", 3},
    {u"Cho_G_Idou", u"vaSpread1", 9},
    {u"Cho_Syuryo", u"SS1", 7},
    {u"CyosaTikugai", u"vaSpread1", 10},
    {u"Gyo_Fujyosi", u"vaSpread1", 9},
    {u"Gyo_G_Hohou", u"vaSpread1", 20},
    {u"Gyo_G_Hohou_Dam", u"vaSpread1", 20},
    {u"Gyo_G_Kekka", u"vaSpread1", 15},
    {u"Gyo_G_Kekka_Dam", u"vaSpread1", 15},
    {u"Gyo_Hyo_Kanri", u"SS1", 20},
    {u"Gyo_JituNen", u"SS1", 16},
    {u"Gyo_JituSeiri", u"SS1", 2},
    {u"Gyo_Ryutei", u"SS_Kousaku", 3},
    {u"GyomuKukan", u"vaSpread1", 4},
    {u"Kon_G_Hohou", u"vaSpread1", 9},
    {u"Kon_Hyo_Kanri", u"SS1", 20},
    {u"Ptn_G_Hohou", u"vaSpread1", 3},
    {u"Ptn_Hyo_Kanri", u"SS1", 16},
    {u"Ryo_G_Kekka_T", u"vaSpread1", 16},
    {u"Ryo_Hyo_Kanri", u"SS1", 20},
    {u"Sho_Danmen", u"vaSpread1", 1},
    {u"Sonota_SKakuninHyo", u"vaSpread1", 9},
    {u"Syo_Hyo_Kanri", u"SS1", 17},
    {u"Syo_Kouzoubutu3", u"ssList", 3},
    {u"Syo_Suikei4", u"ssList", 3},
    {u"Syo_Suikei5", u"ssList", 3},
    {u"Syok_Menseki", u"SS_Menseki", 4},
    {u"Syok_Menseki_Zen", u"SS_Menseki", 4},
    {u"Tei_G_Kasyo", u"vaSpread1", 17},
    {u"Tei_G_Kasyo_Dam", u"vaSpread1", 8},
    {u"Tei_Hyo_Kanri", u"SS1", 22},
    {u"Tei_Hyo_Kanri2", u"SS1", 22},
    {u"Toku_Ichiran", u"SS_Kasen", 10},
};

// The field a person changes in each window before 保存: the object name of
// a text box (QLineEdit or a multi-line box) and the text typed over it, or
// of a drop-down, set to its next entry.
struct OtherField {
    const char16_t* window;
    const char16_t* box;
    const char16_t* text;
};

const OtherField kOtherFields[] = {
    {u"All_Pic_Hyo", u"Txt_TName", u"再保存"},
    {u"Cho_Bunpu", u"Txt_KJyokyo", u"再保存"},
    {u"Cho_G_Kai", u"Txt_Tokki", u"再保存"},
    {u"Cho_G_Kasyo", u"Txt_Tokki", u"再保存"},
    {u"Cho_G_Tiku", u"Txt_Iti", u"再保存"},
    {u"Gyo_G_Kai_Dam", u"Text1", u"再保存"},
    {u"Gyo_G_Kasyo", u"Text1", u"再保存"},
    {u"Gyo_G_Tiku", u"Text4", u"再保存"},
    {u"Kon_G_Kai", u"Text1", u"再保存"},
    {u"Kon_G_Tiku", u"Text4", u"再保存"},
    {u"Ptn_G_Kai", u"Text1", u"再保存"},
    {u"Ptn_G_Tiku", u"Text4", u"再保存"},
    {u"Ryo_G_Tiku", u"Text4", u"再保存"},
    {u"Ryo_Kai_F", u"Text1", u"再保存"},
    {u"Syo_Danmen_Tiku", u"Text4", u"再保存"},
    {u"Syo_G_Tiku_Sosei", u"Text4", u"再保存"},
    {u"Syo_G_Tiku_Sou", u"Text4", u"再保存"},
    {u"TTaisyoksn", u"Cmb_KKubun", u""},
    {u"Tei_G_Kai", u"Text1", u"再保存"},
    {u"Tei_G_Kai_Dam", u"Text1", u"再保存"},
    {u"Tei_G_Tiku", u"Text4", u"再保存"},
    {u"Gyo_Sanran", u"Text1(4)", u"再保存"},    {u"Jyo_Kikitori", u"Txt_Basyo", u"再保存"},
    {u"Ryo_Kai_T", u"Text1", u"再保存"},
    {u"Syo_Danmen_Kai", u"Text3", u"再保存.jpg"},
    {u"Syo_G_Kai_Sosei", u"Text1", u"再保存"},
    {u"Syo_G_Kai_Sou", u"Text1", u"再保存"},
    {u"Syo_Kouzoubutu1", u"Text1", u"再保存"},
    {u"Syo_Kouzoubutu2", u"Text1", u"再保存"},
    {u"Syo_Suikei1", u"Text1", u"再保存"},
    {u"Syo_Suikei2", u"Text1", u"再保存"},
    {u"Syo_Suikei3", u"Text1", u"再保存"},
};

QString boxKey(const QString& name, int index, int sameNamed)
{
    return name + (sameNamed > 1 ? QStringLiteral("[%1]").arg(index) : QString());
}

// Every number, date and time box of the window, by key, and whether a
// person can type into it now (a box hidden in the edition, or closed by
// the window's rule for the unit, still holds what the window loaded into
// it, and a save writes what it gives).
struct FoundBox {
    QLineEdit* box;
    bool typeable;
};
std::map<QString, FoundBox> boxesOf(QWidget* w)
{
    std::map<QString, FoundBox> out;
    QList<QLineEdit*> boxes;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (qobject_cast<NumberEdit*>(e) || qobject_cast<DateEdit*>(e) || qobject_cast<TimeEdit*>(e)) boxes << e;
    QHash<QString, int> named, seen;
    for (QLineEdit* n : boxes) ++named[n->objectName()];
    for (QLineEdit* n : boxes) {
        const int index = seen[n->objectName()]++;
        ShowTabPage(w, TabPageOf(w, n));
        out[boxKey(n->objectName(), index, named[n->objectName()])] = {n, n->isVisible() && n->isEnabled() && !n->isReadOnly()};
    }
    return out;
}

// The window's text boxes a person can type into now (for a message).
QStringList textBoxesOf(QWidget* w)
{
    QStringList out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->objectName().isEmpty()) continue;
        auto* le = qobject_cast<QLineEdit*>(c);
        const bool text = (le && !le->isReadOnly() && !qobject_cast<NumberEdit*>(c) && !qobject_cast<DateEdit*>(c) && !qobject_cast<TimeEdit*>(c) &&
                           !qobject_cast<QComboBox*>(c->parentWidget())) ||
                          qobject_cast<QPlainTextEdit*>(c);
        if (text) out << c->objectName();
    }
    return out;
}

// Reads the input file past the program's layer.
class InputFile {
public:
    explicit InputFile(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~InputFile() { sqlite3_close(db_); }
    bool ok() const { return db_ != nullptr; }
    // The column's declared type, upper case.
    QString typeOf(const QString& table, const QString& column) const
    {
        QString type;
        for (const QStringList& r : rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            if (r.value(1) == column) type = r.value(2).toUpper();
        return type;
    }
    // Every row's value of the column, as text (NULL for Null).
    QStringList values(const QString& table, const QString& column) const
    {
        QStringList out;
        for (const QStringList& r : rows(QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(column, table))) out << r.value(0);
        return out;
    }
    // Every row of the table: its other columns (the row as it stands but
    // the column) and its value of the column.
    std::vector<std::pair<QString, QString>> rowsWith(const QString& table, const QString& column) const
    {
        std::vector<std::pair<QString, QString>> out;
        const std::vector<QStringList> info = rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        int at = -1;
        for (size_t i = 0; i < info.size(); ++i)
            if (info[i].value(1) == column) at = int(i);
        for (QStringList r : rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            const QString value = at >= 0 ? r.takeAt(at) : QString();
            out.emplace_back(r.join(u'|'), value);
        }
        return out;
    }
    // Every row of the table with its value of the column, "rowid|value".
    QStringList keyedValues(const QString& table, const QString& column) const
    {
        QStringList out;
        for (const QStringList& r : rows(QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" ORDER BY rowid").arg(column, table))) out << r.join(u'|');
        return out;
    }

private:
    std::vector<QStringList> rows(const QString& sql) const
    {
        std::vector<QStringList> out;
        sqlite3_stmt* st = nullptr;
        if (db_ && sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList r;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    r << (sqlite3_column_type(st, c) == SQLITE_NULL ? QStringLiteral("NULL")
                                                                     : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
                out.push_back(r);
            }
        sqlite3_finalize(st);
        return out;
    }
    sqlite3* db_ = nullptr;
};

class StoredDigitsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // The stored value of a listed box's column: a number with more places
    // than the box shows, a time with seconds, a date without leading zeros
    // (a date column keeps the day itself).
    static Value storedFor(const StoredBox& b, const QString& column, const QString& type)
    {
        const bool dateColumn = type.contains(QStringLiteral("DATE")) || type.contains(QStringLiteral("TIME"));
        switch (b.kind) {
        case BoxKind::Time:
            return dateColumn ? Value(QDateTime(QDate(1899, 12, 30), QTime(10, 5, 30))) : Value(QStringLiteral("10:05:30"));
        case BoxKind::Date: return dateColumn ? Value(QDateTime(QDate(2016, 4, 1), QTime(10, 5, 30))) : Value(QStringLiteral("2016/4/1"));
        case BoxKind::Number: break;
        }
        if (type.contains(QStringLiteral("INT"))) return Value(417.0);
        if (column.endsWith(QStringLiteral("距離1")) || column.endsWith(QStringLiteral("区間1"))) return Value(1.125);
        if (column.endsWith(QStringLiteral("距離2")) || column.endsWith(QStringLiteral("区間2"))) return Value(3.375);
        return Value(2.625);
    }

    // Types the window's other field as a person does: a text box typed
    // over, a drop-down set to its next entry.
    static bool changeOther(QWidget* w, const OtherField& other)
    {
        QWidget* field = w->findChild<QWidget*>(QString::fromUtf16(other.box));
        if (!field) return false;
        ShowTabPage(w, TabPageOf(w, field));
        if (auto* c = qobject_cast<QComboBox*>(field)) {
            const int next = (c->currentIndex() + 1) % std::max(1, c->count());
            c->setCurrentIndex(next);
            Q_EMIT c->activated(next);
            QApplication::processEvents();
        } else {
            TypeBox(field, QString::fromUtf16(other.text));
        }
        return true;
    }

    // Each unit of the window's unit list in turn, shown (the window as it
    // opened when it has no list), up to the eighth.
    static void forEachUnit(QWidget* w, const std::function<void()>& work)
    {
        SpreadGrid* units = UnitList(w);
        const int unitCount = units ? std::min(units->MaxRows(), 8) : 0;
        for (int unit = units ? 1 : 0; unit <= unitCount && !HasFatalFailure(); ++unit) {
            SCOPED_TRACE(unit);
            ShowUnit(w, unit);
            work();
        }
    }

    // Whether the window's other field can be changed in the unit shown (a
    // unit whose rule closes it is passed by).
    static bool otherReady(QWidget* w, const QString& name)
    {
        for (const OtherCell& o : kOtherCells)
            if (QString::fromUtf16(o.window) == name) {
                SpreadGrid* g = gridOf(w, QString::fromUtf16(o.grid));
                return g && g->isEnabled() && g->IsEditable(o.col, 1);
            }
        for (const OtherField& o : kOtherFields)
            if (QString::fromUtf16(o.window) == name) {
                QWidget* field = w->findChild<QWidget*>(QString::fromUtf16(o.box));
                if (!field) return true;  // told by changeOtherAndSave
                ShowTabPage(w, TabPageOf(w, field));
                return field->isVisible() && field->isEnabled();
            }
        return true;
    }

    // Changes the window's other field as a person does (its cell of
    // kOtherCells, else its field of kOtherFields) and presses 保存: no box
    // comes up.
    static void changeOtherAndSave(QWidget* w, const QString& name, ScriptedMessages& messages)
    {
        const OtherCell* cell = nullptr;
        for (const OtherCell& o : kOtherCells)
            if (QString::fromUtf16(o.window) == name) cell = &o;
        const OtherField* box = nullptr;
        for (const OtherField& o : kOtherFields)
            if (QString::fromUtf16(o.window) == name) box = &o;
        const std::string texts = textBoxesOf(w).join(u' ').toStdString();
        if (cell) {
            ASSERT_TRUE(changeOtherCell(w, *cell)) << "no cell to change in " << QString::fromUtf16(cell->grid).toStdString();
        } else {
            ASSERT_NE(box, nullptr) << "no other field listed; its text boxes: " << texts;
            ASSERT_TRUE(changeOther(w, *box)) << "no field " << QString::fromUtf16(box->box).toStdString() << "; its text boxes: " << texts;
        }
        QPushButton* save = SaveButton(w);
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->isEnabled()) << "the change did not enable 保存; its text boxes: " << texts;
        messages.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(messages.count(), 0) << (messages.count() ? messages.calls().first().text.toStdString() : std::string());
    }

    // What a listed box's column is given before its window opens, or
    // nothing (the box is passed by and keeps what the sample stored): the
    // box, its place among its window's date boxes in the table (0 for the
    // first), its column and the column's declared type.
    using StoredValueOf = std::function<std::optional<Value>(const StoredBox&, int datePlace, const QString& column, const QString& type)>;

    void sweep(const StoredValueOf& valueOf = [](const StoredBox& b, int, const QString& column, const QString& type) -> std::optional<Value> {
        return storedFor(b, column, type);
    })
    {
        const int edition = dam() ? kDam : kRiver;
        std::map<QString, std::vector<const StoredBox*>> listed;  // window -> its boxes
        for (const StoredBox& b : kStoredBoxes)
            if (b.editions & edition) listed[QString::fromUtf16(b.window)].push_back(&b);
        std::set<QString> walked;
        ScriptedMessages boxes;
        WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (walked.count(name)) return;
            SCOPED_TRACE(name.toStdString());
            const auto l = listed.find(name);
            std::set<QString> listedKeys;
            std::map<QString, const StoredBox*> stored;  // box key -> its row
            std::map<const StoredBox*, QString> want;    // what its column holds
            std::map<const StoredBox*, QStringList> wantRows;  // a moved column's rows
            if (l != listed.end()) {
                int datePlace = 0;
                for (const StoredBox* b : l->second) {
                    listedKeys.insert(QString::fromUtf16(b->box));
                    const int place = b->kind == BoxKind::Date ? datePlace++ : -1;
                    if (b->notStored || worked_.count(b)) continue;
                    // every row of the column holds a value with more than the box shows
                    const QString table = QString::fromUtf16(b->column).section(u'.', 0, 0);
                    const QString column = QString::fromUtf16(b->column).section(u'.', 1);
                    const QString type = InputFile(AppConfig.InputDbPath).typeOf(table, column);
                    ASSERT_FALSE(type.isEmpty()) << "no column " << QString::fromUtf16(b->column).toStdString();
                    const std::optional<Value> value = valueOf(*b, place, column, type);
                    if (!value) continue;
                    if (b->moved)
                        db->input().Execute(QStringLiteral("UPDATE [%1] SET [%2] = %3").arg(table, column, QString::fromUtf16(b->moved)));
                    else
                        db->input().Execute(QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(table, column), {*value});
                    const QStringList now = InputFile(AppConfig.InputDbPath).values(table, column);
                    if (now.isEmpty()) continue;  // no row here: another project's copy of the window works it
                    want[b] = now.value(0);
                    if (b->moved) wantRows[b] = InputFile(AppConfig.InputDbPath).keyedValues(table, column);
                    stored[QString::fromUtf16(b->box)] = b;
                }
            }
            WalkedWindow o = open();
            // Absent by design only where the walk has nothing to open (the
            // previous survey's species rows of a catalogue without rows); a
            // listed box of a window that does not open fails at the end as
            // not worked, any other window that does not open at once.
            if (!o.window) {
                if (!AbsentByDesign(o)) ADD_FAILURE() << "the stage menu's button did not open the window";
                CloseWalked(o);
                return;
            }
            // each unit of its list in turn, until every box it shows was worked
            forEachUnit(o.window, [&] {
                const std::map<QString, FoundBox> found = boxesOf(o.window);
                if (found.empty() || !otherReady(o.window, name)) return;
                walked.insert(name);
                std::vector<const StoredBox*> here;
                for (const auto& [key, box] : found) {
                    EXPECT_TRUE(listedKeys.count(key)) << "the box " << key.toStdString() << " is not listed";
                    const auto it = stored.find(key);
                    if (it == stored.end() || worked_.count(it->second)) continue;
                    if (box.typeable) EXPECT_FALSE(box.box->text().isEmpty()) << key.toStdString() << " shows nothing";
                    here.push_back(it->second);
                }
                if (here.empty()) return;
                std::map<const StoredBox*, std::vector<std::pair<QString, QString>>> before;
                for (const StoredBox* b : here)
                    before[b] = InputFile(AppConfig.InputDbPath).rowsWith(QString::fromUtf16(b->column).section(u'.', 0, 0), QString::fromUtf16(b->column).section(u'.', 1));
                changeOtherAndSave(o.window, name, boxes);
                if (HasFatalFailure()) return;
                // The row the save wrote holds the stored value; every other
                // row what it held.
                for (const StoredBox* b : here) {
                    const QString table = QString::fromUtf16(b->column).section(u'.', 0, 0);
                    const QString column = QString::fromUtf16(b->column).section(u'.', 1);
                    if (b->moved) {
                        EXPECT_EQ(InputFile(AppConfig.InputDbPath).keyedValues(table, column), wantRows[b]) << QString::fromUtf16(b->column).toStdString() << " after 保存";
                        worked_.insert(b);
                        continue;
                    }
                    // The rows the save wrote (those whose other columns
                    // changed, or that it wrote afresh) are read back: each
                    // holds the stored value; every other row holds what it
                    // held before.
                    // (A row written again as it stood is matched by its
                    // other columns: it too holds what it held.)
                    std::vector<std::pair<QString, QString>> kept = before[b];
                    for (const auto& [rest, value] : InputFile(AppConfig.InputDbPath).rowsWith(table, column)) {
                        const auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == rest; });
                        if (same != kept.end()) {
                            EXPECT_EQ(value, same->second) << QString::fromUtf16(b->column).toStdString() << " of a row: " << rest.toStdString();
                            kept.erase(same);
                        } else if (!(b->emptiedBy && value == QStringLiteral("NULL"))) {
                            EXPECT_EQ(value, want[b]) << QString::fromUtf16(b->column).toStdString() << " of the row the save wrote: " << rest.toStdString();
                        }
                    }
                    worked_.insert(b);
                }
            });
            CloseWalked(o);
        });
    }

    std::set<const StoredBox*> worked_;

    // What a listed cell's column is given before the window opens.
    static void storeCellValues(Database& in, const StoredCell& c)
    {
        const QString table = QString::fromUtf16(c.column).section(u'.', 0, 0);
        const QString column = QString::fromUtf16(c.column).section(u'.', 1);
        if (c.prepare) in.Execute(QString::fromUtf16(c.prepare));
        const QString where = c.where ? QStringLiteral(" WHERE ") + QString::fromUtf16(c.where) : QString();
        if (c.moved) {
            in.Execute(QStringLiteral("UPDATE [%1] SET [%2] = %3").arg(table, column, QString::fromUtf16(c.moved)) + where);
            return;
        }
        switch (c.kind) {
        case CellKind::Number:
            // 100 1/16 more, so that every value has places its cell does
            // not show and seven significant digits; a Null (or the -1 older
            // saves left for empty) becomes 102 1/16; a coded value of 9000
            // and more ("NG") stays.
            in.Execute(QStringLiteral("UPDATE [%1] SET [%2] = CASE WHEN [%2] Is Null OR [%2] < 0 THEN 102.0625 WHEN [%2] >= 9000 THEN [%2] "
                                      "ELSE [%2] + 100.0625 END")
                               .arg(table, column) +
                           where);
            break;
        case CellKind::TimeWithSeconds: {
            // a time value in a date column, a text in a text column
            const QString type = InputFile(AppConfig.InputDbPath).typeOf(table, column);
            const bool dateColumn = type.contains(QStringLiteral("DATE")) || type.contains(QStringLiteral("TIME"));
            in.Execute(QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(table, column) + where,
                       {dateColumn ? Value(QDateTime(QDate(1899, 12, 30), QTime(9, 5, 30))) : Value(QStringLiteral("9:05:30"))});
            break;
        }
        case CellKind::Date: {
            // a day with a time of day the cell does not show in a date column, a
            // text written without leading zeros in a text column
            const QString type = InputFile(AppConfig.InputDbPath).typeOf(table, column);
            const bool dateColumn = type.contains(QStringLiteral("DATE")) || type.contains(QStringLiteral("TIME"));
            in.Execute(QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(table, column) + where,
                       {dateColumn ? Value(QDateTime(QDate(2016, 4, 1), QTime(10, 5, 30))) : Value(QStringLiteral("2016/4/1"))});
            break;
        }
        }
    }

    // Whether a cell shows the stored look the column was given.
    static bool showsStoredLook(const StoredCell& c, const QString& text)
    {
        switch (c.kind) {
        case CellKind::Number: return text.contains(u'.') && text.section(u'.', 1).size() >= 3;  // more places than any cell shows
        case CellKind::TimeWithSeconds: return text.endsWith(QStringLiteral(":30"));
        case CellKind::Date: return text == QStringLiteral("2016/4/1") || text == QStringLiteral("2016/04/01");
        }
        return false;
    }

    static SpreadGrid* gridOf(QWidget* w, const QString& name)
    {
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
            if (g->objectName() != name) continue;
            ShowTabPage(w, TabPageOf(w, g));
            return g;
        }
        return nullptr;
    }

    // The listed cell's rows that show the stored look, and whether any does.
    static bool cellShowsStored(QWidget* w, const StoredCell& c)
    {
        SpreadGrid* g = gridOf(w, QString::fromUtf16(c.grid));
        if (!g) return false;
        if (c.row > 0) return showsStoredLook(c, g->GetText(c.col, c.row));
        for (int r = 1; r <= g->MaxRows(); ++r)
            if (showsStoredLook(c, g->GetText(c.col, r))) return true;
        return false;
    }

    // Changes the window's other field: a cell of a grid typed over or set
    // to its next entry, else its text box or drop-down.
    static bool changeOtherCell(QWidget* w, const OtherCell& other)
    {
        SpreadGrid* g = gridOf(w, QString::fromUtf16(other.grid));
        if (!g || !g->IsEditable(other.col, 1)) return false;
        if (g->CellTypeAt(other.col, 1) == CellTypeComboBox) {
            const int n = static_cast<int>(g->ComboListAt(other.col, 1).size());
            ChooseCell(g, other.col, 1, (g->ComboCurSelAt(other.col, 1) + 1) % std::max(1, n), true);
        } else {
            const int type = g->CellTypeAt(other.col, 1);
            TypeCell(g, other.col, 1, type == CellTypeInteger || type == CellTypeFloat ? QStringLiteral("9") : QStringLiteral("再保存"));
        }
        return true;
    }

    // The rows after the save as they are to be compared with those before:
    // keyed by row; a window that writes its rows afresh (every row of the
    // unit deleted and added again, as the lake rounds' status rows) gives
    // other row ids, and then the values are compared as a whole (each
    // list sorted by value).
    static QStringList sameRowsAs(QStringList& before, const QStringList& after)
    {
        auto ids = [](const QStringList& rows) {
            QStringList out;
            for (const QString& r : rows) out << r.section(u'|', 0, 0);
            return out;
        };
        if (ids(before) == ids(after)) return after;
        auto values = [](const QStringList& rows) {
            QStringList out;
            for (const QString& r : rows) out << r.section(u'|', 1);
            std::sort(out.begin(), out.end());
            return out;
        };
        before = values(before);
        return values(after);
    }

    void cellSweep()
    {
        const int edition = dam() ? kDam : kRiver;
        std::map<QString, std::vector<const StoredCell*>> listed;
        for (const StoredCell& c : kStoredCells)
            if (c.editions & edition) listed[QString::fromUtf16(c.window)].push_back(&c);
        ScriptedMessages messages;
        WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
            const auto l = listed.find(name);
            if (l == listed.end()) return;
            SCOPED_TRACE(name.toStdString());
            std::vector<const StoredCell*> todo;
            for (const StoredCell* c : l->second)
                if (!cellsWorked_.count(c) && !c->notShown) todo.push_back(c);
            if (todo.empty()) return;
            std::map<const StoredCell*, QStringList> before;
            for (const StoredCell* c : todo) {
                const QString column = QString::fromUtf16(c->column);
                ASSERT_FALSE(InputFile(AppConfig.InputDbPath).typeOf(column.section(u'.', 0, 0), column.section(u'.', 1)).isEmpty())
                    << "no column " << column.toStdString();
                storeCellValues(db->input(), *c);
                const QString table = QString::fromUtf16(c->column).section(u'.', 0, 0);
                before[c] = InputFile(AppConfig.InputDbPath).keyedValues(table, QString::fromUtf16(c->column).section(u'.', 1));
            }
            WalkedWindow o = open();
            if (!o.window) {
                // A catalogue of no previous survey has no species rows to
                // open (its columns are worked in a project that has one);
                // any other window that does not open fails.
                if (!AbsentByDesign(o)) ADD_FAILURE() << "the stage menu's button did not open the window";
                CloseWalked(o);
                return;
            }
            forEachUnit(o.window, [&] {
                if (!otherReady(o.window, name)) return;
                std::vector<const StoredCell*> here;
                for (const StoredCell* c : todo)
                    if (!cellsWorked_.count(c) && cellShowsStored(o.window, *c)) here.push_back(c);
                if (here.empty()) return;
                changeOtherAndSave(o.window, name, messages);
                if (HasFatalFailure()) return;
                for (const StoredCell* c : here) {
                    SCOPED_TRACE(QString::fromUtf16(c->column).toStdString());
                    const QString table = QString::fromUtf16(c->column).section(u'.', 0, 0);
                    EXPECT_EQ(sameRowsAs(before[c], InputFile(AppConfig.InputDbPath).keyedValues(table, QString::fromUtf16(c->column).section(u'.', 1))),
                              before[c])
                        << "after 保存";
                    cellsWorked_.insert(c);
                }
            });
            CloseWalked(o);
        });
    }

    std::set<const StoredCell*> cellsWorked_;
};

// Every row of a table the edition lists, but those it passes by, was
// worked (each one named that was not, and the count); what was worked is
// printed.
template <typename Row, size_t N>
void ExpectEveryRowWorked(bool dam, const Row (&table)[N], const std::set<const Row*>& worked, bool (*passedBy)(const Row&), const char* why,
                          const char* what)
{
    const int edition = dam ? kDam : kRiver;
    int listed = 0;
    for (const Row& row : table) {
        if (!(row.editions & edition) || passedBy(row)) continue;
        ++listed;
        EXPECT_TRUE(worked.count(&row)) << QString::fromUtf16(row.window).toStdString() << " " << QString::fromUtf16(row.column).toStdString()
                                        << " was not worked" << why;
    }
    EXPECT_EQ(static_cast<int>(worked.size()), listed) << "the sweep worked fewer " << what << " than its table lists";
    std::set<QString> windows;
    for (const Row* row : worked) windows.insert(QString::fromUtf16(row->window));
    std::cout << "stored digits (" << (dam ? "dam" : "river") << "): " << worked.size() << " of " << listed << " listed " << what << " worked in "
              << windows.size() << " windows\n";
}

// Every project of the sample walked; then every box the table lists for
// the edition, other than those that store nothing, must have been worked.
TEST_P(StoredDigitsTest, EveryNumberDateAndTimeBoxKeepsAStoredValueThroughASaveOfAnotherField)
{
    sweep();
    ExpectEveryRowWorked(
        dam(), kStoredBoxes, worked_, +[](const StoredBox& b) { return b.notStored != nullptr; }, "", "boxes");
}

// A date box holding a stored text that is no date (「不明」, 「5月中旬」) holds
// data: the window's check of its required start date passes it, 保存 of
// another field stores that field and the text stays as stored, whether the
// text stands in the required first box of the window's pair, in the second
// (not required), or in both. Every date box of the table is worked in each
// case; a box not given the text gets a date (as the sweep above).
TEST_P(StoredDigitsTest, EveryDateBoxKeepsAStoredTextThroughASaveOfAnotherField)
{
    struct Case {
        const char16_t* text;
        const char* boxes;  // which date boxes of a window get the text
        bool first, second;
    };
    const Case cases[] = {
        {u"不明", "the required first box", true, false},
        {u"不明", "the second box, not required", false, true},
        {u"5月中旬", "both boxes", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + " in " + c.boxes);
        worked_.clear();
        sweep([&](const StoredBox& b, int place, const QString& column, const QString& type) -> std::optional<Value> {
            if (b.kind != BoxKind::Date) return std::nullopt;
            if ((place == 0 && c.first) || (place > 0 && c.second)) return Value(QString::fromUtf16(c.text));
            return storedFor(b, column, type);
        });
        ExpectEveryRowWorked(
            dam(), kStoredBoxes, worked_, +[](const StoredBox& b) { return b.notStored != nullptr || b.kind != BoxKind::Date; }, "",
            "date boxes");
    }
}

// Every project of the sample walked; every grid column the table lists for
// the edition must have been shown with its stored look and saved around.
TEST_P(StoredDigitsTest, EveryListedGridColumnKeepsItsStoredValuesThroughASaveOfAnotherField)
{
    cellSweep();
    ExpectEveryRowWorked(
        dam(), kStoredCells, cellsWorked_, +[](const StoredCell& c) { return c.notShown != nullptr; },
        ": no unit showed a cell holding the stored value as stored", "grid columns");
}

// The text of a text cell that holds a measure with places ("12.5",
// "(80.0)" bracketed), a date ("2016/4/1") or a time ("9:05").
const QRegularExpression kMeasureText(QStringLiteral("^(\\(?[-+]?\\d+\\.\\d+\\)?|\\d{4}[/-]\\d{1,2}[/-]\\d{1,2}|\\d{1,2}:\\d{2}(:\\d{2})?)$"));

// Every number, date and time column of every entry grid the walk opens
// (a cell a person can type a number with places, a date or a time into,
// in any unit of the window's list), and every text column whose cells hold
// a measure with places, a date or a time in the sample, is in the table of
// stored cells: a column added to a window is worked by the sweep above, or
// this fails.
TEST_P(StoredDigitsTest, EveryNumberDateAndTimeColumnOfTheEntryGridsIsListed)
{
    const int edition = dam() ? kDam : kRiver;
    auto listed = [&](const QString& window, const QString& grid, int col, int row) {
        for (const StoredCell& c : kStoredCells)
            if ((c.editions & edition) && QString::fromUtf16(c.window) == window && QString::fromUtf16(c.grid) == grid && c.col == col &&
                (c.row == 0 || c.row == row))
                return true;
        return false;
    };
    std::map<QString, std::set<int>> unlisted;  // "window grid column (heading)" -> its rows
    std::set<QString> windows;
    ScriptedMessages boxes;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (o.window) {
            windows.insert(name);
            forEachUnit(o.window, [&] {
                for (const auto& [place, g] : EntryGrids(o.window)) {
                    ShowTabPage(o.window, place.tab);
                    for (int c = 1; c <= g->MaxCols(); ++c) {
                        if (g->IsColHidden(c)) continue;
                        for (int r = 1; r <= g->MaxRows(); ++r) {
                            const int type = g->CellTypeAt(c, r);
                            // a text cell a person types into that holds a measure with places, a date or a time
                            const bool measureText = type == CellTypeEdit && g->IsEditable(c, r) && kMeasureText.match(g->GetText(c, r).trimmed()).hasMatch();
                            if (type != CellTypeFloat && type != CellTypeDate && type != CellTypeTime && !measureText) continue;
                            if (!listed(name, g->objectName(), c, r))
                                unlisted[QStringLiteral("%1 %2 column %3 (%4)").arg(name, g->objectName()).arg(c).arg(GridColumnHeading(g, c))].insert(r);
                        }
                    }
                }
            });
        }
        CloseWalked(o);
    });
    QStringList told;
    for (const auto& [column, rows] : unlisted) {
        QStringList r;
        for (int row : rows) r << QString::number(row);
        told << column + QStringLiteral(", rows ") + r.join(u',');
    }
    EXPECT_TRUE(unlisted.empty()) << "not in the table of stored cells:\n" << told.join(u'\n').toStdString();
    EXPECT_GT(windows.size(), 40u) << "the walk opened too few windows";
    std::cout << "stored digits (" << (dam() ? "dam" : "river") << "): the entry grids of " << windows.size() << " windows looked at\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, StoredDigitsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
