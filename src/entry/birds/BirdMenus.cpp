/*
 * Describes the stage menus of the bird survey as tables of steps and registers the bird windows
 * by name. Each table function lists its buttons with index, caption, target window, position and
 * arrows, and the constructors hand these lists to StageMenu. Three menus serve both editions from
 * one table, with flags and dam values for the differences, while the field stage has a menu of
 * its own for each. A step refers to its window only by the target string, which has to equal a
 * registered name.
 */
#include "entry/birds/BirdMenus.h"

#include "entry/birds/BirdColonyForm.h"
#include "entry/birds/BirdDistrictForm.h"
#include "entry/birds/BirdEquipmentSheet.h"
#include "entry/birds/BirdHuntingSheet.h"
#include "entry/birds/BirdResultForm.h"
#include "entry/birds/BirdRoundForm.h"
#include "entry/birds/BirdSpotForm.h"

#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Twips, 1/1440 inch. With a height of 735 and a pitch of 945, 210 twips stay free between two
// buttons for the arrow.
constexpr int kButtonWidth = 3000;
constexpr int kButtonHeight = 735;
constexpr int kRowPitch = 945;  // twips between two buttons of a column
constexpr int kFirstTop = 675;

// The rectangle holds twips and not pixels, so it cannot be used as a widget geometry without
// conversion.
QRect tw(int left, int top, int width, int height) { return QRect(left, top, width, height); }
// Rows count from 0: row 2 has its top at 675 + 2 * 945 = 2565.
QRect column(int left, int row) { return tw(left, kFirstTop + row * kRowPitch, kButtonWidth, kButtonHeight); }
QRect left(int row) { return column(600, row); }
// The left column ends at 600 + 3000 = 3600, so the two columns stand 600 twips apart.
QRect right(int row) { return column(4200, row); }

// An arrow of 255 twips square centred above a button of the given geometry.
QRect arrowAbove(const QRect& button) { return tw(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255); }
// The button passed in is the one the arrow points to. For left(1), with its top at 1620, the
// arrow lies at 1973, 1320.
MenuArrow img3(int index, const QRect& button, const QString& tag = QString())
{
    return {QStringLiteral("Image3"), index, tag, arrowAbove(button)};
}

// The index identifies the step and says nothing about its place, which comes from the rectangle
// alone. Fields not set here keep the defaults of MenuStep; callers change the edition-specific
// ones on the returned step.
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

// The exit entry has neither target nor rectangle nor arrows, only its index, caption and optional
// tag.
MenuStep exitStep(int index, const QString& tag = QString())
{
    MenuStep s;
    s.index = index;
    s.caption = QStringLiteral("終了");
    s.tag = tag;
    return s;
}

// Header value labels in StageMenu::HeaderValue order (group code, project
// name, survey year, project code, survey-item name).
StageMenu::HeaderNames headerNames(const char* groupCode, const char* projectName, const char* year, const char* projectCode,
                                   const char* item)
{
    // The order of the five names carries the meaning, as the same value sits in a differently
    // numbered label from menu to menu: the survey year is Label6 in Cho_M_Keikaku but Label4 in
    // Cho_M_BKikitori.
    return {QString::fromLatin1(groupCode), QString::fromLatin1(projectName), QString::fromLatin1(year), QString::fromLatin1(projectCode),
            QString::fromLatin1(item)};
}

// --------------------------------------------------------------------------
// Stage 1: top to bottom 0, 3, 5, 1, 4, 2; the dam edition hides 3 and moves
// the rest up one row.

std::vector<MenuStep> keikakuSteps()
{
    std::vector<MenuStep> s;
    MenuStep rivers = step(0, QStringLiteral("調査対象河川"), QStringLiteral("TTaisyoksn"), left(0), {}, QStringLiteral("TKasen"));
    // One step serves both editions here; only the caption changes for the dam.
    rivers.damCaption = QStringLiteral("関連する河川の設定");
    s.push_back(rivers);
    MenuStep sections = step(3, QStringLiteral("河川環境縦断区分設定"), QStringLiteral("GyomuKukan"), left(1), {img3(4, left(1))});
    // Left out of the dam menu, which is why the steps after it carry a second position.
    sections.dam = false;
    s.push_back(sections);
    const struct {
        int index;
        const char16_t* caption;
        const char16_t* target;
        int arrow;
        int row;
        // Written out because the dam buttons do not keep the regular pitch: 1620 equals the top
        // of row 1, but 2520 lies 45 twips above the 2565 of row 2.
        int damTop;
    } rest[] = {{5, u"使用調査機器", u"Cho_Kiki", 0, 2, 1620},
                {1, u"調査者", u"All_K_Chosa", 1, 3, 2520},
                {4, u"前回調査データ設定", u"Bun_Catalog", 2, 4, 3465},
                {2, u"アドバイザー情報", u"All_K_Adviser", 3, 5, 4410}};
    for (const auto& r : rest) {
        // The row gives the river position of both the button and its arrow; the next line adds
        // the dam position of the button.
        MenuStep m = step(r.index, QString::fromUtf16(r.caption), QString::fromUtf16(r.target), left(r.row), {img3(r.arrow, left(r.row))});
        m.damTwips = tw(600, r.damTop, kButtonWidth, kButtonHeight);
        // Index 4, the settings of earlier survey data, is the one step of this table that opens a
        // different window in the dam edition.
        if (r.index == 4) m.damTarget = QStringLiteral("Bun_Catalog_Dam");
        s.push_back(m);
    }
    s.push_back(exitStep(9, QStringLiteral("Exit")));
    return s;
}

// --------------------------------------------------------------------------
// Stage 2: top to bottom 0, 1, 2, 4; 4 (the hunting-area map) is dam only.

std::vector<MenuStep> bkikitoriSteps()
{
    std::vector<MenuStep> s;
    s.push_back(step(0, QStringLiteral("文献概要記録票"), QStringLiteral("Bun_Gaiyo"), left(0)));
    MenuStep interviews = step(1, QStringLiteral("助言・聞き取り等  調査票"), QStringLiteral("Jyo_Kikitori"), left(1), {img3(0, left(1))});
    interviews.damCaption = QStringLiteral("助言・聞き取り  調査票");
    s.push_back(interviews);
    s.push_back(step(2, QStringLiteral("鳥類の狩猟及び保護等に関する 一覧表"), QStringLiteral("Cho_Syuryo"), left(2), {img3(1, left(2))}));
    // Takes index 4 because 3 belongs to the exit step of this menu.
    MenuStep map = step(4, QStringLiteral("鳥類の狩猟及び保護等に関する 位置図"), QStringLiteral("Cho_SyuryoItizu"), left(3), {img3(2, left(3))});
    // As the last row it can be hidden in the river edition without leaving a gap, so no other
    // step needs a second position.
    map.river = false;
    s.push_back(map);
    s.push_back(exitStep(3));
    return s;
}

// --------------------------------------------------------------------------
// Stage 3. River: left column 0, 5, 1, 3, 6, right column 4, 9, 7, 2, 10.
// Dam: left 0, 5, 1, 7, 3, 6, right 4, 9, 11, 2, 10. Index 7 is the location
// map (untagged) in the river edition and the spot form (tag "Kasyo") in the
// dam edition, so each edition has its own table.

// The mark beside the results, which links no two steps: kept for its gating, not shown.
MenuArrow image4Beside(const QRect& button)
{
    // Centred on the height of the button, (735 - 255) / 2 = 240, and 75 twips clear of its left
    // edge. The step value kNoStep ties it to no step.
    return {QStringLiteral("Image4"), 0, QString(), tw(button.left() - 330, button.top() + 240, 255, 255), MenuArrow::kNoStep};
}

// Steps with a tag give the same tag to their Image3 arrow, so a change to one needs the same
// change to the other. Steps 0 and 4 head their columns and have no arrow.
std::vector<MenuStep> gentiRiverSteps()
{
    std::vector<MenuStep> s;
    s.push_back(step(0, QStringLiteral("調査箇所入力"), QStringLiteral("Cho_G_Tiku"), left(0), {}, QStringLiteral("Tiku")));
    s.push_back(step(5, QStringLiteral("調査時期入力"), QStringLiteral("Cho_Kon_JikiItiran"), left(1), {img3(7, left(1), QStringLiteral("Jiki"))},
                     QStringLiteral("Jiki")));
    s.push_back(step(1, QStringLiteral("調査回入力"), QStringLiteral("Cho_G_Kai"), left(2), {img3(0, left(2), QStringLiteral("Kai"))},
                     QStringLiteral("Kai")));
    s.push_back(step(3, QStringLiteral("調査結果入力"), QStringLiteral("Cho_G_Kekka"), left(3),
                     {img3(2, left(3), QStringLiteral("Kekka")), image4Beside(left(3))}, QStringLiteral("Kekka")));
    s.push_back(step(6, QStringLiteral("同定文献"), QStringLiteral("Dou_Bunken"), left(4), {img3(4, left(4))}));
    s.push_back(step(4, QStringLiteral("写真の整理"), QStringLiteral("All_Pic_Hyo"), right(0)));
    s.push_back(step(9, QStringLiteral("移動中などの確認"), QStringLiteral("Cho_G_Idou"), right(1),
                     {img3(3, right(1), QStringLiteral("Kekka_Ido"))}, QStringLiteral("Kekka_Ido")));
    // The location map is index 7 only in this table; the dam table has it as 11.
    s.push_back(step(7, QStringLiteral("調査箇所位置図"), QStringLiteral("All_TikuItizu"), right(2), {img3(5, right(2))}));
    s.push_back(step(2, QStringLiteral("現地調査結果の概要"), QStringLiteral("CyosaGaiyo"), right(3), {img3(6, right(3))}));
    s.push_back(step(10, QStringLiteral("その他の生物"), QStringLiteral("Sonota_SKakuninHyo"), right(4), {img3(8, right(4))}));
    // Step and arrow indexes are separate number ranges: the exit step is 8, and so is the Image3
    // arrow above step 10.
    s.push_back(exitStep(8));
    return s;
}

// The spot form adds a row to the left column, so the results move from left(3) to left(4) and the
// literature from left(4) to left(5). Arrow numbers move too: Image3 number 2 stands above the
// results in the river table but above the spot form here.
std::vector<MenuStep> gentiDamSteps()
{
    std::vector<MenuStep> s;
    s.push_back(step(0, QStringLiteral("調査地区等入力"), QStringLiteral("Cho_G_Tiku"), left(0), {}, QStringLiteral("Tiku")));
    s.push_back(step(5, QStringLiteral("調査時期入力"), QStringLiteral("Cho_Kon_JikiItiran"), left(1), {img3(7, left(1), QStringLiteral("Jiki"))},
                     QStringLiteral("Jiki")));
    // Survey rounds have a separate dam window, so the target differs although index and tag are
    // those of the river table.
    s.push_back(step(1, QStringLiteral("調査回入力"), QStringLiteral("Cho_G_Kai_Dam"), left(2), {img3(0, left(2), QStringLiteral("Kai"))},
                     QStringLiteral("Kai")));
    s.push_back(step(7, QStringLiteral("調査箇所入力"), QStringLiteral("Cho_G_Kasyo"), left(3), {img3(2, left(3), QStringLiteral("Kasyo"))},
                     QStringLiteral("Kasyo")));
    s.push_back(step(3, QStringLiteral("調査結果入力"), QStringLiteral("Cho_G_Kekka"), left(4),
                     {img3(6, left(4), QStringLiteral("Kekka")), image4Beside(left(4))}, QStringLiteral("Kekka")));
    s.push_back(step(6, QStringLiteral("同定文献"), QStringLiteral("Dou_Bunken"), left(5), {img3(4, left(5))}));
    s.push_back(step(4, QStringLiteral("写真の整理"), QStringLiteral("All_Pic_Hyo"), right(0)));
    s.push_back(step(9, QStringLiteral("移動中の確認"), QStringLiteral("Cho_G_Idou"), right(1), {img3(3, right(1), QStringLiteral("Kekka_Ido"))},
                     QStringLiteral("Kekka_Ido")));
    s.push_back(step(11, QStringLiteral("調査地区位置図"), QStringLiteral("All_TikuItizu"), right(2), {img3(5, right(2))}));
    s.push_back(step(2, QStringLiteral("現地調査結果の概要"), QStringLiteral("CyosaGaiyo"), right(3), {img3(8, right(3))}));
    s.push_back(step(10, QStringLiteral("その他の生物"), QStringLiteral("Sonota_SKakuninHyo"), right(4), {img3(9, right(4))}));
    s.push_back(exitStep(8));
    return s;
}

// --------------------------------------------------------------------------
// Stage 4: top to bottom 1, 3, 4, 0; 0 (the colony map) is river only.

std::vector<MenuStep> seiriSteps()
{
    std::vector<MenuStep> s;
    s.push_back(step(1, QStringLiteral("重要種一覧表"), QStringLiteral("Toku_Ichiran"), left(0)));
    s.push_back(step(3, QStringLiteral("種名変更状況一覧表"), QStringLiteral("Bun_HData"), left(1), {img3(0, left(1))}));
    // The line break and the leading spaces are part of the caption: they set the shorter first
    // line roughly over the middle of the second.
    s.push_back(step(4, QStringLiteral("      集団分布地") + kCrLf + QStringLiteral("経年確認状況一覧表"), QStringLiteral("Cho_Bunpu"), left(2),
                     {img3(1, left(2))}));
    MenuStep map = step(0, QStringLiteral("     重要種及び") + kCrLf + QStringLiteral("集団分布地位置図"), QStringLiteral("SyudanBunpuZu"), left(3),
                        {img3(2, left(3))});
    // The last row again, so the dam edition loses it without any other step having to move.
    map.dam = false;
    s.push_back(map);
    s.push_back(exitStep(2));
    return s;
}

}  // namespace

Cho_M_Keikaku::Cho_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Cho_M_Keikaku"), QStringLiteral("鳥類初期データ設定"), QStringLiteral("初期データ設定"),
                keikakuSteps(), parent)
{
    SetHeaderNames(headerNames("Label2", "Label5", "Label6", "Label3", "Label4"));
    // River layout first, dam layout second. Each dam value is 945 lower, exactly one kRowPitch,
    // for the row the dam edition hides.
    SetFrameLayout(MenuFrameLayout{6540, 8145, 8265, 9210}, MenuFrameLayout{5595, 7200, 7320, 8265});
}

Cho_M_BKikitori::Cho_M_BKikitori(QWidget* parent)
    : StageMenu(kStagePre, QStringLiteral("Cho_M_BKikitori"), QStringLiteral("鳥類事前調査様式"), QStringLiteral(" 事前調査様式"),
                bkikitoriSteps(), parent)
{
    SetHeaderNames(headerNames("Label2", "Label6", "Label4", "Label5", "Label3"));
    // Here the dam layout is the taller one by 945, since the map in the fourth row exists only
    // there.
    SetFrameLayout(MenuFrameLayout{3450, 5160, 5250, 6225}, MenuFrameLayout{4395, 6105, 6195, 7170});
}

// The river menu of the field stage. It shares stage, titles and header labels with Cho_M_Genti2
// and differs in window name and step table, so a change to the shared values belongs in both.
Cho_M_Genti::Cho_M_Genti(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Cho_M_Genti"), QStringLiteral("鳥類現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                gentiRiverSteps(), parent)
{
    SetHeaderNames(headerNames("Label2", "Label4", "Label6", "Label3", "Label5"));
}

// The dam menu of the field stage; a table of its own is needed because index 7 opens a different
// window than in the river menu.
Cho_M_Genti2::Cho_M_Genti2(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Cho_M_Genti2"), QStringLiteral("鳥類現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                gentiDamSteps(), parent)
{
    SetHeaderNames(headerNames("Label2", "Label4", "Label6", "Label3", "Label5"));
}

Cho_M_Seiri::Cho_M_Seiri(QWidget* parent)
    : StageMenu(kStageResults, QStringLiteral("Cho_M_Seiri"), QStringLiteral("鳥類結果とりまとめ"), QStringLiteral("結果とりまとめ"),
                seiriSteps(), parent)
{
    SetHeaderNames(headerNames("Label2", "Label5", "Label6", "Label4", "Label3"));
    // The river layout is the dam layout plus one row, for the colony map that only the river
    // edition shows.
    SetFrameLayout(MenuFrameLayout{4725 + kRowPitch, 6255 + kRowPitch, 6315 + kRowPitch, 7320 + kRowPitch},
                   MenuFrameLayout{4725, 6255, 6315, 7320});
}

// Ties each window name to a function that makes a new window without a parent when called;
// nothing is built here. The names must match the target strings of the steps letter for letter.
// Targets such as Bun_Gaiyo or All_Pic_Hyo are not bird windows and are not registered by this
// function.
void RegisterBirdWindows()
{
    RegisterModelessWindow(QStringLiteral("Cho_M_Keikaku"), [] { return new Cho_M_Keikaku; });
    RegisterModelessWindow(QStringLiteral("Cho_M_BKikitori"), [] { return new Cho_M_BKikitori; });
    RegisterModelessWindow(QStringLiteral("Cho_M_Genti"), [] { return new Cho_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Cho_M_Genti2"), [] { return new Cho_M_Genti2; });
    RegisterModelessWindow(QStringLiteral("Cho_M_Seiri"), [] { return new Cho_M_Seiri; });
    RegisterModelessWindow(QStringLiteral("Cho_G_Tiku"), [] { return new Cho_G_Tiku; });
    // The two round forms are registered side by side; the step table of the edition decides which
    // one is opened.
    RegisterModelessWindow(QStringLiteral("Cho_G_Kai"), [] { return new Cho_G_Kai; });
    RegisterModelessWindow(QStringLiteral("Cho_G_Kai_Dam"), [] { return new Cho_G_Kai_Dam; });
    RegisterModelessWindow(QStringLiteral("Cho_G_Kasyo"), [] { return new Cho_G_Kasyo; });
    RegisterModelessWindow(QStringLiteral("Cho_G_Kekka"), [] { return new Cho_G_Kekka; });
    RegisterModelessWindow(QStringLiteral("Cho_Kiki"), [] { return new Cho_Kiki; });
    RegisterModelessWindow(QStringLiteral("Cho_Syuryo"), [] { return new Cho_Syuryo; });
    RegisterModelessWindow(QStringLiteral("Cho_Bunpu"), [] { return new Cho_Bunpu; });
}

}  // namespace fendle
