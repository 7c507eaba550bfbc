/*
 * Builds the step tables of the amphibian and insect menus and registers the windows those menus
 * open. The builders in the unnamed namespace return a vector of steps, each with its button
 * index, caption, target window name, place in twips and the arrows that come with it. The six
 * menu constructors hand such a vector to StageMenu and then set the header label names, and in
 * some cases the frame layout or the behaviour. Steps and windows meet through name strings alone:
 * a step's target has to be spelled exactly as the name its window is registered under.
 */
#include "entry/amphibians_insects/AmphibianMenus.h"

#include "entry/amphibians_insects/AmphibianDistrictForm.h"
#include "entry/amphibians_insects/AmphibianPlacementForm.h"
#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "entry/amphibians_insects/AmphibianRoundForm.h"
#include "entry/amphibians_insects/EquipmentLists.h"
#include "entry/amphibians_insects/InsectCollectionForm.h"
#include "entry/amphibians_insects/InsectResultForm.h"
#include "entry/amphibians_insects/InsectSpecimenRegister.h"

#include "foundation/ComboFillers.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"

#include <QPushButton>

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Places are in twips, 1440 to the inch, so at 96 dpi 15 twips make one pixel and a button is 200
// by 49 pixels. The row pitch is the button height plus a gap of 210.
constexpr int kButtonWidth = 3000;
constexpr int kButtonHeight = 735;
constexpr int kRowPitch = 945;
constexpr int kFirstTop = 675;

QRect tw(int left, int top) { return QRect(left, top, kButtonWidth, kButtonHeight); }
// Row counts from 0: column(600, 2) has its top at 675 + 2 * 945 = 2565.
QRect column(int left, int row) { return tw(left, kFirstTop + row * kRowPitch); }
// Centres a 255-twip square on the button and puts its top 300 above the button's, so it ends 45
// short of it. For the button at (600, 1620) that gives left 600 + 1500 - 127 = 1973 and top 1320.
QRect arrowAbove(const QRect& button) { return QRect(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255); }
// The button passed in is the one the arrow leads to. `from` names the step the arrow starts at by
// its index, as with 10 and 12 in ryoGentiSteps; left out, it stays at kNearestGap. The tag
// repeats that of the step where the step has one.
MenuArrow arrow(const char* array, int index, const QRect& button, const QString& tag = QString(), int from = MenuArrow::kNearestGap)
{
    return {QString::fromLatin1(array), index, tag, arrowAbove(button), from};
}
// An arrow kept for its gating that links no two steps, and is not shown.
MenuArrow unshown(const char* array, int index, const QRect& twips, const QString& tag = QString())
{
    // Takes the arrow's own rectangle, not the button's as arrow() does, so callers wrap a button
    // place in arrowAbove themselves.
    return {QString::fromLatin1(array), index, tag, twips, MenuArrow::kNoStep};
}

// Fills in what both editions share. The dam fields and the river, dam and byEditionOnly flags
// keep their MenuStep defaults, so a step that differs by edition is held in a local variable and
// adjusted before it is pushed.
MenuStep step(int index, const QString& caption, const QString& target, const QRect& twips, std::vector<MenuArrow> arrows = {},
              const QString& tag = QString())
{
    MenuStep s;
    s.index = index;
    s.caption = caption;
    s.tag = tag;
    s.target = target;
    s.twips = twips;
    s.arrows = std::move(arrows);
    return s;
}

// Sets neither target nor place. The index differs from menu to menu (9, 7 or 2) and must not
// collide with another step's, since a button is looked up by index, as in Command1(7).
MenuStep exitStep(int index, const QString& tag = QString())
{
    MenuStep s;
    s.index = index;
    s.caption = QStringLiteral("終了");
    s.tag = tag;
    return s;
}

// Five arguments of one type, so a swap compiles without complaint. The order is group code,
// project name, year, project code, item; the menus give the same labels in differing orders, so a
// call can't be copied from one menu to another unchecked.
StageMenu::HeaderNames headerNames(const char* groupCode, const char* projectName, const char* year, const char* projectCode, const char* item)
{
    return {QString::fromLatin1(groupCode), QString::fromLatin1(projectName), QString::fromLatin1(year), QString::fromLatin1(projectCode),
            QString::fromLatin1(item)};
}

// --------------------------------------------------------------------------
// Stage 1. River edition top to bottom 0, 2, 7, 1, 3, 4; the dam edition
// hides 2 with its arrow and moves 7, 1, 3, 4 up to the given tops.

std::vector<MenuStep> keikakuSteps(bool amphibians)
{
    // Tops for the dam edition, in the order of the `rest` table below: 7, 1, 3, 4. The amphibian
    // values equal column rows 1 to 4; the insect ones are slightly uneven (1590 for 1620, 4545
    // for 4455) and so can't be computed from the pitch.
    const std::array<int, 4> damTops = amphibians ? std::array<int, 4>{1620, 2565, 3510, 4455} : std::array<int, 4>{1590, 2535, 3510, 4545};
    std::vector<MenuStep> s;
    // Has no dam place of its own: it heads the column in both editions and changes just its
    // caption.
    MenuStep rivers = step(0, QStringLiteral("調査対象河川"), QStringLiteral("TTaisyoksn"), column(600, 0), {}, QStringLiteral("TKasen"));
    rivers.damCaption = QStringLiteral("関連する河川の設定");
    s.push_back(rivers);
    MenuStep sections =
        step(2, QStringLiteral("河川環境縦断区分設定"), QStringLiteral("GyomuKukan"), column(600, 1), {arrow("Image3", 4, column(600, 1))});
    sections.damCaption = QStringLiteral("ダム湖環境エリア区分設定");
    sections.damTarget = QStringLiteral("GyomuKukan2");
    // Leaves the step out of the dam edition, which is what frees row 1 for the equipment button
    // to move up into.
    sections.dam = false;
    sections.byEditionOnly = true;
    s.push_back(sections);
    // The steps present in both editions but at different heights. The amphibian equipment caption
    // stays empty here because Ryo_M_Keikaku::ApplyEditionLayout writes it with the group's
    // display name. `arrow` is the index within Image3 and does not follow the button index.
    const struct {
        int index;
        QString caption;
        QString target;
        QString damTarget;
        int arrow;
    } rest[] = {{7, amphibians ? QString() : QStringLiteral("調査使用機材"),
                 amphibians ? QStringLiteral("Ryo_CyosaHohou") : QStringLiteral("Kon_CyosaHohou"), QString(), 0},
                {1, QStringLiteral("調査者"), QStringLiteral("All_K_Chosa"), QString(), 1},
                {3, QStringLiteral("前回調査データ設定"), QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_Catalog_Dam"), 2},
                {4, QStringLiteral("アドバイザー情報"), QStringLiteral("All_K_Adviser"), QString(), 3}};
    // Rows 0 and 1 are taken by the two steps above. `row` walks the river places and `i` the dam
    // tops in step, so step 7 gets 2565 in the river edition and 1620 (amphibians) in the dam
    // edition. A further entry in `rest` needs a further element in damTops, or the index runs
    // past the array.
    int row = 2;
    size_t i = 0;
    for (const auto& r : rest) {
        const QRect place = column(600, row++);
        MenuStep m = step(r.index, r.caption, r.target, place, {arrow("Image3", r.arrow, place)});
        m.damTarget = r.damTarget;
        m.damTwips = tw(600, damTops[i++]);
        // The previous-survey catalogue is the edition's own.
        m.byEditionOnly = !r.damTarget.isEmpty();
        s.push_back(m);
    }
    // The stage 1 menus are the ones whose exit step carries a tag; the other stages leave it
    // empty.
    s.push_back(exitStep(9, QStringLiteral("Exit")));
    return s;
}

// --------------------------------------------------------------------------
// Stage 3, group 5: left column districts, periods, the field-sign line;
// middle column the trap line, from beside the periods; right column the
// shared sheets.

std::vector<MenuStep> ryoGentiSteps()
{
    // Columns are 3600 apart: a button width of 3000 and a gap of 600.
    const int left = 600, middle = 4200, right = 7800;
    // The right column takes explicit tops instead of rows because it starts higher, at 450, and
    // its spacing is not even throughout.
    auto rightAt = [&](int top) { return tw(right, top); };
    std::vector<MenuStep> s;
    s.push_back(step(0, QStringLiteral("調査地区入力"), QStringLiteral("Ryo_G_Tiku"), column(left, 0), {}, QStringLiteral("Tiku")));
    // Pushed in the order of the screen, not of the indexes: the periods button is number 10 here
    // but 8 in konGentiSteps, so code that addresses a button by index can't be shared between the
    // two menus.
    s.push_back(step(10, QStringLiteral("調査時期入力"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), column(left, 1),
                     {arrow("Image3", 8, column(left, 1), QStringLiteral("Jiki"))}, QStringLiteral("Jiki")));
    // The leading blanks shift the short first line to the right so that it sits over the longer
    // second one; changing either text means counting them again.
    s.push_back(step(1, QString(8, QLatin1Char(' ')) + QStringLiteral("調査回入力") + kCrLf + QStringLiteral("（目撃法・ﾌｨｰﾙﾄﾞｻｲﾝ法）"),
                     QStringLiteral("Ryo_Kai_F"), column(left, 2), {arrow("Image3", 0, column(left, 2), QStringLiteral("Kai_F"))},
                     QStringLiteral("Kai_F")));
    s.push_back(step(3, QString(7, QLatin1Char(' ')) + QStringLiteral("調査結果入力") + kCrLf + QStringLiteral("（目撃法・ﾌｨｰﾙﾄﾞｻｲﾝ法）"),
                     QStringLiteral("Ryo_G_Kekka_F"), column(left, 3), {arrow("Image3", 1, column(left, 3), QStringLiteral("Kekka_F"))},
                     QStringLiteral("Kekka_F")));
    // The trap line follows the periods: one arrow across from 調査時期入力.
    const QRect trapRound = column(middle, 1);
    // Stands in row 1 of the middle column, level with the periods button, hence an arrow from
    // step 10 and not from a step above. All three arrows carry the tag Kai_T, so the two unshown
    // ones are gated together with the drawn one.
    s.push_back(step(2, QStringLiteral("調査回入力") + kCrLf + QStringLiteral(" （ﾄﾗｯﾌﾟ法）"), QStringLiteral("Ryo_Kai_T"), trapRound,
                     {arrow("Image2", 0, trapRound, QStringLiteral("Kai_T"), 10), unshown("Image2", 4, arrowAbove(trapRound), QStringLiteral("Kai_T")),
                      unshown("Image3", 2, arrowAbove(trapRound), QStringLiteral("Kai_T"))},
                     QStringLiteral("Kai_T")));
    // Index 5 comes before index 4 in the trap line: the trap kinds are entered in row 2 and the
    // results in row 3.
    s.push_back(step(5, QStringLiteral("ﾄﾗｯﾌﾟの種類入力"), QStringLiteral("Ryo_G_Syurui"), column(middle, 2),
                     {arrow("Image3", 3, column(middle, 2), QStringLiteral("Syurui"))}, QStringLiteral("Syurui")));
    s.push_back(step(4, QStringLiteral("調査結果入力") + kCrLf + QStringLiteral("  （ﾄﾗｯﾌﾟ法）"), QStringLiteral("Ryo_G_Kekka_T"), column(middle, 3),
                     {arrow("Image3", 4, column(middle, 3), QStringLiteral("Kekka_T"))}, QStringLiteral("Kekka_T")));
    // Untagged arrows of the shared sheets, one between each two of them;
    // the one above the first sheet and the Image2 marks beside the trap
    // line link none of them.
    s.push_back(step(6, QStringLiteral("同定文献"), QStringLiteral("Dou_Bunken"), rightAt(450), {unshown("Image3", 5, arrowAbove(rightAt(450)))}));
    s.push_back(step(7, QStringLiteral("標本管理"), QStringLiteral("Ryo_Hyo_Kanri"), rightAt(1395),
                     {arrow("Image3", 6, rightAt(1395)), unshown("Image2", 1, arrowAbove(tw(middle, 1395)))}));
    s.push_back(step(11, QStringLiteral("その他の生物"), QStringLiteral("Sonota_SKakuninHyo"), rightAt(2340),
                     {arrow("Image3", 7, rightAt(2340)), unshown("Image2", 2, arrowAbove(tw(middle, 450)))}));
    // The step under 写真の整理 (移動中などの確認, or in the dam edition
    // 重要な位置情報 in its place) is joined to it by the arrow below it.
    s.push_back(step(13, QStringLiteral("写真の整理"), QStringLiteral("All_Pic_Hyo"), rightAt(3285),
                     {arrow("Image3", 9, rightAt(3285)), arrow("Image3", 10, rightAt(4230)), unshown("Image2", 3, arrowAbove(tw(middle, 5400)))}));
    MenuStep moving = step(8, QStringLiteral("移動中などの確認"), QStringLiteral("CyosaTikugai"), rightAt(4230));
    moving.dam = false;
    s.push_back(moving);
    // In the river edition 5400 leaves 225 twips more than the pitch below the step at 4230. The
    // dam edition closes that gap: 4230, 5175 and 6120 are each 945 apart.
    MenuStep map = step(12, QStringLiteral("調査地区位置図"), QStringLiteral("All_TikuItizu"), rightAt(5400),
                        {arrow("Image3", 11, rightAt(5400)), unshown("Image2", 5, arrowAbove(tw(middle, 6345)))});
    map.damTwips = rightAt(5175);
    s.push_back(map);
    // This arrow stands to the left of the button, not above it: 330 left of its edge, and 240
    // below its top, which centres it on the height (6585 + 127 against 6345 + 367). It starts at
    // step 12, the location map.
    MenuStep overview = step(14, QStringLiteral("現地調査結果の概要"), QStringLiteral("CyosaGaiyo"), rightAt(6345),
                             {{QStringLiteral("Image4"), 0, QString(), QRect(right - 330, 6585, 255, 255), 12}});
    overview.damTwips = rightAt(6120);
    s.push_back(overview);
    // The river flag is off, so the place that counts is damTwips, the one step 8 has in the river
    // edition. The two steps can share it because no edition has both.
    MenuStep important = step(15, QStringLiteral("重要な位置情報"), QStringLiteral("All_JyuyoIti"), rightAt(7290));
    important.river = false;
    important.damTwips = rightAt(4230);
    s.push_back(important);
    s.push_back(exitStep(9));
    return s;
}

// --------------------------------------------------------------------------
// Stage 3, group 6: left column districts, periods, rounds, collections,
// results; right column the shared sheets, drawn inside the frame.

std::vector<MenuStep> konGentiSteps()
{
    // Two columns here, against three in the amphibian menu, so the right one takes the left edge
    // that is the middle column there.
    const int left = 600, right = 4200;
    // The right column stands inside the frame, its places counted from the frame's corner.
    const auto inFrame = [&](int top) { return StageMenu::InFrame(tw(right, top)); };
    std::vector<MenuStep> s;
    s.push_back(step(0, QStringLiteral("調査地区入力"), QStringLiteral("Kon_G_Tiku"), column(left, 0), {}, QStringLiteral("Tiku")));
    s.push_back(step(8, QStringLiteral("調査時期入力"), QStringLiteral("Cho_Kon_JikiItiran"), column(left, 1),
                     {arrow("Image3", 6, column(left, 1), QStringLiteral("Jiki"))}, QStringLiteral("Jiki")));
    s.push_back(step(1, QStringLiteral("調査回入力"), QStringLiteral("Kon_G_Kai"), column(left, 2), {arrow("Image3", 0, column(left, 2), QStringLiteral("Kai"))},
                     QStringLiteral("Kai")));
    s.push_back(step(2, QStringLiteral("調査方法入力"), QStringLiteral("Kon_G_Hohou"), column(left, 3),
                     {arrow("Image3", 1, column(left, 3), QStringLiteral("Hohou"))}, QStringLiteral("Hohou")));
    // The unshown Image4 mark lies beside this button by the same offsets as the drawn one in
    // ryoGentiSteps: 600 - 330 = 270 and 4455 + 240 = 4695.
    s.push_back(step(3, QStringLiteral("調査結果入力"), QStringLiteral("Kon_G_Kekka"), column(left, 4),
                     {arrow("Image3", 2, column(left, 4), QStringLiteral("Kekka")), unshown("Image4", 0, QRect(270, 4695, 255, 255))},
                     QStringLiteral("Kekka")));
    // The right column, one step under the other at the pitch of the places
    // the editions give 調査地区位置図 and the steps below it (the river
    // edition moves them up into the place of 重要な位置情報, which it
    // leaves out; the dam edition moves その他の生物 into the place of
    // 移動中などの確認), each step joined to the one above it: 重要な位置情報
    // (dam edition) to 写真の整理 by the arrow drawn above it, 移動中などの確認
    // (river edition) to the summary by an arrow of its own.
    s.push_back(step(4, QStringLiteral("同定文献"), QStringLiteral("Dou_Bunken"), inFrame(1170)));
    s.push_back(step(5, QStringLiteral("標本管理"), QStringLiteral("Kon_Hyo_Kanri"), inFrame(2115), {arrow("Image3", 4, inFrame(2115))}));
    s.push_back(step(11, QStringLiteral("写真の整理"), QStringLiteral("All_Pic_Hyo"), inFrame(3060), {arrow("Image3", 5, inFrame(3060))}));
    // Shares the top 4005 with the map step below, which is no clash because this one is left out
    // of the river edition and the map moves down to 4950 in the dam edition.
    MenuStep important = step(13, QStringLiteral("重要な位置情報"), QStringLiteral("All_JyuyoIti"), inFrame(4005), {arrow("Image3", 3, inFrame(4005))});
    important.river = false;
    s.push_back(important);
    MenuStep map = step(12, QStringLiteral("調査地区位置図"), QStringLiteral("All_TikuItizu"), inFrame(4005), {arrow("Image3", 8, inFrame(4005))});
    map.damTwips = inFrame(4950);
    s.push_back(map);
    // The column has no hole in either edition. River: map 4005, summary 4950, step 6 at 5895.
    // Dam: step 13 at 4005, map 4950, summary 5895. A change to one of these places has to be
    // carried through both sequences.
    MenuStep overview = step(10, QStringLiteral("現地調査結果の概要"), QStringLiteral("CyosaGaiyo"), inFrame(4950), {arrow("Image3", 9, inFrame(4950))});
    overview.damTwips = inFrame(5895);
    s.push_back(overview);
    MenuStep moving = step(6, QStringLiteral("移動中などの確認"), QStringLiteral("CyosaTikugai"), inFrame(5895), {arrow("Image3", 7, inFrame(5895))});
    moving.dam = false;
    s.push_back(moving);
    // Follows at 6840 in both editions, as the place at 5895 above it is filled either way, so it
    // needs no dam place.
    s.push_back(step(9, QStringLiteral("その他の生物"), QStringLiteral("Sonota_SKakuninHyo"), inFrame(6840), {arrow("Image3", 10, inFrame(6840))}));
    s.push_back(exitStep(7));
    return s;
}

// --------------------------------------------------------------------------
// Stage 4.

std::vector<MenuStep> seiriSteps()
{
    // Used unchanged by both groups. No step has a tag, in keeping with seiriBehaviour, which
    // turns off the gating on load.
    std::vector<MenuStep> s;
    s.push_back(step(1, QStringLiteral("重要種一覧表"), QStringLiteral("Toku_Ichiran"), column(600, 0)));
    s.push_back(step(3, QStringLiteral("種名変更状況一覧表"), QStringLiteral("Bun_HData"), column(600, 1), {arrow("Image3", 0, column(600, 1))}));
    s.push_back(exitStep(2));
    return s;
}

// Starts from the stage's own defaults and switches off three flags, so any other setting of
// ForStage still reaches these two menus.
MenuBehaviour seiriBehaviour()
{
    MenuBehaviour b = MenuBehaviour::ForStage(kStageResults);
    b.gateOnLoad = false;
    b.refreshMainOnClose = false;
    b.noticesOnClose = false;
    return b;
}

}  // namespace

Ryo_M_Keikaku::Ryo_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Ryo_M_Keikaku"), QStringLiteral("両爬哺初期データ設定"), QStringLiteral("初期データ設定"),
                keikakuSteps(true), parent)
{
    SetHeaderNames(headerNames("Label2", "Label3", "Label6", "Label4", "Label5"));
    // The first layout is for the river edition, the second for the dam edition. Each river
    // measure is one row pitch larger, for the extra step in row 1: 5775 + 945 = 6720. Adding or
    // dropping a row means changing all four values.
    SetFrameLayout(MenuFrameLayout{5775 + kRowPitch, 7395 + kRowPitch, 7470 + kRowPitch, 8430 + kRowPitch}, MenuFrameLayout{5775, 7395, 7470, 8430});
}

// Supplies the caption that keikakuSteps(true) leaves empty for index 7. The blanks indent the
// second line under the group name, and the null test covers a menu without that button.
void Ryo_M_Keikaku::ApplyEditionLayout()
{
    // The equipment button names the group, in both editions.
    if (QPushButton* b = Command1(7)) b->setText(GetBunyaDisplayName() + kCrLf + QString(10, QLatin1Char(' ')) + QStringLiteral("使用機材"));
}

Kon_M_Keikaku::Kon_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Kon_M_Keikaku"), QStringLiteral("陸上昆虫初期データ設定"), QStringLiteral("初期データ設定"),
                keikakuSteps(false), parent)
{
    // Year, project code and item are on other labels than in Ryo_M_Keikaku, although the two
    // menus share their step builder.
    SetHeaderNames(headerNames("Label2", "Label3", "Label4", "Label5", "Label6"));
    SetFrameLayout(MenuFrameLayout{5595 + kRowPitch, 7155 + kRowPitch, 7275 + kRowPitch, 8280 + kRowPitch}, MenuFrameLayout{5595, 7155, 7275, 8280});
}

Ryo_M_Genti::Ryo_M_Genti(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Ryo_M_Genti"), QStringLiteral("両爬哺現地調査結果入力"), QStringLiteral("現地調査結果入力"), ryoGentiSteps(),
                parent)
{
    // The field menus set header names alone; with no SetFrameLayout or SetBehaviour call they
    // keep what StageMenu gives them.
    SetHeaderNames(headerNames("Label2", "Label5", "Label6", "Label3", "Label4"));
}

Kon_M_Genti::Kon_M_Genti(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Kon_M_Genti"), QStringLiteral("昆虫現地調査結果入力"), QStringLiteral("現地調査結果入力"), konGentiSteps(),
                parent)
{
    SetHeaderNames(headerNames("Label2", "Label5", "Label6", "Label3", "Label4"));
}

Ryo_M_Seiri::Ryo_M_Seiri(QWidget* parent)
    : StageMenu(kStageResults, QStringLiteral("Ryo_M_Seiri"), QStringLiteral("結果とりまとめ"), QStringLiteral("結果とりまとめ"), seiriSteps(), parent)
{
    SetHeaderNames(headerNames("Label2", "Label3", "Label6", "Label4", "Label5"));
    // Without this call the menu would keep the behaviour StageMenu starts with, and the three
    // flags cleared in seiriBehaviour would not take effect here.
    SetBehaviour(seiriBehaviour());
}

Kon_M_Seiri::Kon_M_Seiri(QWidget* parent)
    : StageMenu(kStageResults, QStringLiteral("Kon_M_Seiri"), QStringLiteral("陸上昆虫類結果とりまとめ"), QStringLiteral("結果とりまとめ"), seiriSteps(),
                parent)
{
    SetHeaderNames(headerNames("Label2", "Label3", "Label6", "Label4", "Label5"));
    SetBehaviour(seiriBehaviour());
}

// Has to run before a menu step opens one of these windows by name. The names are plain strings,
// so the compiler can't catch one that differs from a step's target. Each lambda makes a new
// window without a parent, so no parent widget will delete it. Targets common to both field menus,
// such as Dou_Bunken and All_Pic_Hyo, are not registered here.
void RegisterAmphibianInsectWindows()
{
    RegisterModelessWindow(QStringLiteral("Ryo_M_Keikaku"), [] { return new Ryo_M_Keikaku; });
    RegisterModelessWindow(QStringLiteral("Kon_M_Keikaku"), [] { return new Kon_M_Keikaku; });
    RegisterModelessWindow(QStringLiteral("Ryo_M_Genti"), [] { return new Ryo_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Kon_M_Genti"), [] { return new Kon_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Ryo_M_Seiri"), [] { return new Ryo_M_Seiri; });
    RegisterModelessWindow(QStringLiteral("Kon_M_Seiri"), [] { return new Kon_M_Seiri; });
    RegisterModelessWindow(QStringLiteral("Ryo_G_Tiku"), [] { return new Ryo_G_Tiku; });
    RegisterModelessWindow(QStringLiteral("Kon_G_Tiku"), [] { return new Kon_G_Tiku; });
    RegisterModelessWindow(QStringLiteral("Ryo_Kai_T"), [] { return new Ryo_Kai_T; });
    RegisterModelessWindow(QStringLiteral("Ryo_Kai_F"), [] { return new Ryo_Kai_F; });
    RegisterModelessWindow(QStringLiteral("Kon_G_Kai"), [] { return new Kon_G_Kai; });
    RegisterModelessWindow(QStringLiteral("Ryo_CyosaHohou"), [] { return new Ryo_CyosaHohou; });
    RegisterModelessWindow(QStringLiteral("Kon_CyosaHohou"), [] { return new Kon_CyosaHohou; });
    RegisterModelessWindow(QStringLiteral("Ryo_G_Syurui"), [] { return new Ryo_G_Syurui; });
    RegisterModelessWindow(QStringLiteral("Ryo_G_Kekka_T"), [] { return new Ryo_G_Kekka_T; });
    RegisterModelessWindow(QStringLiteral("Ryo_G_Kekka_F"), [] { return new Ryo_G_Kekka_F; });
    RegisterModelessWindow(QStringLiteral("Kon_G_Hohou"), [] { return new Kon_G_Hohou; });
    RegisterModelessWindow(QStringLiteral("Kon_G_Kekka"), [] { return new Kon_G_Kekka; });
    RegisterModelessWindow(QStringLiteral("Kon_Hyo_Kanri"), [] { return new Kon_Hyo_Kanri; });
    RegisterModelessWindow(QStringLiteral("Ryo_Hyo_Kanri"), [] { return new Ryo_Hyo_Kanri; });
}

}  // namespace fendle
