/*
 * Builds the step tables of the four stage menus and passes them to the StageMenu base as plain
 * data. A step gives its button index, captions, gate tag, windows, the editions it belongs to,
 * its places and its arrows. Stages 1, 2 and 4 use one table for both editions, with a river flag
 * and a dam flag per step, while stage 3 picks one of two tables when the menu is constructed.
 * Button and arrow indexes are identities and not screen order, so a step keeps its number
 * wherever it stands.
 */
#include "entry/fish/FishMenus.h"

#include "foundation/Settings.h"
#include "foundation/SharedState.h"

#include <QLabel>
#include <QPushButton>

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Rectangles are given in twips as left, top, width and height, not as two corners.
QRect tw(int left, int top, int width, int height) { return QRect(left, top, width, height); }

// An arrow is known by its array name and index together, and ApplyEditionLayout looks up Image3
// number 4 that way, so the pair has to stay unique within one menu. The two short forms below
// take the rectangle before the tag and leave the tag empty by default.
MenuArrow arrow(const QString& array, int index, const QString& tag, QRect r) { return {array, index, tag, r}; }
MenuArrow img3(int index, QRect r, const QString& tag = QString()) { return arrow(QStringLiteral("Image3"), index, tag, r); }
MenuArrow img2(int index, QRect r, const QString& tag = QString()) { return arrow(QStringLiteral("Image2"), index, tag, r); }
// An arrow kept for its gating that links no two steps, and is not shown.
MenuArrow unshown(MenuArrow a)
{
    // Index, tag and rectangle stay as given; the origin alone marks the arrow as one that links
    // no steps.
    a.from = MenuArrow::kNoStep;
    return a;
}

// An arrow of 255 twips square centred above a button of the given geometry.
QRect arrowAbove(const QRect& button) { return tw(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255); }

}  // namespace

// --------------------------------------------------------------------------
// Stage 1

namespace {

// Steps stand 990 twips apart, 735 for the button and 255 for the gap. Where a step has two
// rectangles, the first is its river place and the second its dam place.
std::vector<MenuStep> keikakuSteps()
{
    const int w = 3000, h = 735, left = 600;
    auto at = [&](int top) { return tw(left, top, w, h); };
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("調査対象河川"), QStringLiteral("関連する河川の設定"), QStringLiteral("TKasen"),
                 QStringLiteral("TTaisyoksn"), {}, true, true, at(675), {}, {}});
    // River edition only (flags true, false). The dam edition leaves no hole at 1665: each later
    // step has a second rectangle one pitch higher, for example 調査方法 at 2655 and 1665, or 終了 at
    // 8535 and 7545. A step added to this column needs both sets of places shifted.
    s.push_back({3, QStringLiteral("河川環境縦断区分設定"), QStringLiteral("ダム湖環境エリア区分設定"), {}, QStringLiteral("GyomuKukan"),
                 QStringLiteral("GyomuKukan2"), true, false, at(1665), {}, {img3(4, arrowAbove(at(1665)))}});
    s.push_back({4, QStringLiteral("調査方法"), {}, {}, QStringLiteral("Gyo_Gyogu"), {}, true, true, at(2655), at(1665),
                 {img3(0, arrowAbove(at(2655)))}});
    s.push_back({1, QStringLiteral("調査者"), {}, {}, QStringLiteral("All_K_Chosa"), {}, true, true, at(3645), at(2655),
                 {img3(1, arrowAbove(at(3645)))}});
    // The second window name belongs to the dam edition; a step that leaves it empty names one
    // window for both.
    s.push_back({2, QStringLiteral("前回調査データ設定"), {}, {}, QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_Catalog_Dam"), true,
                 true, at(4635), at(3645), {img3(2, arrowAbove(at(4635)))}});
    s.push_back({5, QStringLiteral("アドバイザー情報"), {}, {}, QStringLiteral("All_K_Adviser"), {}, true, true, at(5625), at(4635),
                 {img3(3, arrowAbove(at(5625)))}});
    s.push_back({10, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, tw(2400, 8535, 1200, 735),
                 tw(2400, 7545, 1200, 735), {}});
    return s;
}

}  // namespace

// The dam frame values are one step pitch smaller than the river ones: 6765 - 5775, 8445 - 7455
// and 9525 - 8535 are each 990. They have to change together with the places in keikakuSteps.
Gyo_M_Keikaku::Gyo_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Gyo_M_Keikaku"), QStringLiteral("魚類初期データ設定"), QStringLiteral("初期データ設定"),
                    keikakuSteps(), parent)
{
    // The dam edition closes the gap of index 3.
    SetFrameLayout(MenuFrameLayout{6765, 8445, 0, 9525}, MenuFrameLayout{5775, 7455, 0, 8535});
}

void Gyo_M_Keikaku::ApplyEditionLayout()
{
    // Index 3 and its arrow are not part of the dam edition (already hidden by the step table).
    if (IsDam()) {
        // Both numbers must agree with keikakuSteps: button 3 and its arrow, Image3 number 4. The
        // image lookup can give null and is tested, while the button is used directly because the
        // table holds index 3.
        Command1(3)->setVisible(false);
        if (QLabel* a = Image(QStringLiteral("Image3"), 4)) a->setVisible(false);
    }
}

// --------------------------------------------------------------------------
// Stage 2

namespace {

// Two columns of four rows, L at 600 and R at 4200; row 3 lies at 675 + 3 * 990 = 3645. Steps 0 to
// 3 fill the left column and 4 to 7 the right.
std::vector<MenuStep> bkikitoriSteps()
{
    const int w = 3000, h = 735;
    auto L = [&](int row) { return tw(600, 675 + row * 990, w, h); };
    auto R = [&](int row) { return tw(4200, 675 + row * 990, w, h); };
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("文献概要記録票"), {}, {}, QStringLiteral("Bun_Gaiyo"), {}, true, true, L(0), {}, {}});
    s.push_back({1, QStringLiteral("助言・聞き取り等調査票"), QStringLiteral("助言・聞き取り  調査票"), {}, QStringLiteral("Jyo_Kikitori"), {},
                 true, true, L(1), {}, {}});
    s.push_back({2, QStringLiteral(" 回遊性魚類の") + kCrLf + QStringLiteral("遡上・降河状況"), {}, {}, QStringLiteral("Gyo_Sojyo"), {}, true,
                 true, L(2), {}, {}});
    s.push_back({3, QStringLiteral("魚類へい死事例"), {}, {}, QStringLiteral("Gyo_Fujyosi"), {}, true, true, L(3), {}, {}});
    s.push_back({4, QStringLiteral("漁業実態調査票"), {}, {}, QStringLiteral("Gyo_JituSeiri"), {}, true, true, R(0), {}, {}});
    // The step and its arrow carry the same tag, Jittai2, so a change of the tag has to be made in
    // both places. The other steps of this stage have none.
    s.push_back({5, QStringLiteral("漁業実態調査データ"), {}, QStringLiteral("Jittai2"), QStringLiteral("Gyo_JituNen"), {}, true, true, R(1),
                 {}, {img3(2, arrowAbove(R(1)), QStringLiteral("Jittai2"))}});
    s.push_back({6, QStringLiteral("     魚類放流場所・") + kCrLf + QStringLiteral("産卵場所・禁漁区間等"), {}, {},
                 QStringLiteral("Gyo_Sanran"), {}, true, true, R(2), {}, {img3(1, arrowAbove(R(2)))}});
    // Dam edition only (flags false, true). It takes the last place of the right column, so the
    // river edition can drop it without moving another step.
    s.push_back({7, QStringLiteral("漁業・遊漁実態及び") + kCrLf + QStringLiteral("主要魚種の総括図"), {}, {},
                 QStringLiteral("Gyo_Soukatuzu"), {}, false, true, R(3), {}, {img3(3, arrowAbove(R(3)))}});
    s.push_back({8, QStringLiteral("終了"), {}, {}, {}, {}, true, true, {}, {}, {unshown(img3(0, tw(600, 4635, 255, 255)))}});
    return s;
}

}  // namespace

Gyo_M_BKikitori::Gyo_M_BKikitori(QWidget* parent)
    : StageMenu(kStagePre, QStringLiteral("Gyo_M_BKikitori"), QStringLiteral("魚類事前調査様式"), QStringLiteral(" 事前調査様式"),
                    bkikitoriSteps(), parent)
{
}

// --------------------------------------------------------------------------
// Stage 3

namespace {

// The left column is the chain of entry steps from district to result. Its button indexes run 0,
// 12, 1, 2, 4, 3 and so do not show the order of work. From the second step on, each step carries
// the same tag as the arrow above it.
std::vector<MenuStep> gentiRiverSteps()
{
    const int w = 3000, h = 735;
    auto L = [&](int row) { return tw(600, 675 + row * 990, w, h); };
    auto R = [&](int row) { return tw(4200, 675 + row * 990, w, h); };
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("調査地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Gyo_G_Tiku"), {}, true, true, L(0), {}, {}});
    s.push_back({12, QStringLiteral("調査時期入力"), {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {}, true, true,
                 L(1), {}, {img3(9, arrowAbove(L(1)), QStringLiteral("Jiki"))}});
    s.push_back({1, QStringLiteral("調査回入力"), {}, QStringLiteral("Kai"), QStringLiteral("Gyo_G_Kai"), {}, true, true, L(2), {},
                 {img3(0, arrowAbove(L(2)), QStringLiteral("Kai"))}});
    s.push_back({2, QStringLiteral("調査対象環境区分入力"), {}, QStringLiteral("Kasyo"), QStringLiteral("Gyo_G_Kasyo"), {}, true, true,
                 L(3), {}, {img3(1, arrowAbove(L(3)), QStringLiteral("Kasyo"))}});
    s.push_back({4, QStringLiteral("調査方法入力"), {}, QStringLiteral("Hohou"), QStringLiteral("Gyo_G_Hohou"), {}, true, true, L(4), {},
                 {img3(2, arrowAbove(L(4)), QStringLiteral("Hohou"))}});
    s.push_back({3, QStringLiteral("調査結果入力"), {}, QStringLiteral("Kekka"), QStringLiteral("Gyo_G_Kekka"), {}, true, true, L(5), {},
                 {img3(3, arrowAbove(L(5)), QStringLiteral("Kekka"))}});
    // Side windows without tag or arrow. QString::fromUtf16 is called without a length and so
    // needs the zero end that a u-literal has. The place comes from the position in this list:
    // index 11 is second and lands on R(1), at 675 + 990 = 1665.
    const std::vector<std::pair<int, std::pair<const char16_t*, const char16_t*>>> side = {
        {5, {u"同定文献", u"Dou_Bunken"}},         {11, {u"写真の整理", u"All_Pic_Hyo"}},
        {6, {u"標本管理", u"Gyo_Hyo_Kanri"}},      {13, {u"調査地区位置図", u"All_TikuItizu"}},
        {10, {u"現地調査結果の概要", u"CyosaGaiyo"}}, {7, {u"移動中などの確認", u"CyosaTikugai"}},
        {9, {u"その他の生物", u"Sonota_SKakuninHyo"}}};
    int row = 0;
    for (const auto& [index, texts] : side)
        s.push_back({index, QString::fromUtf16(texts.first), {}, {}, QString::fromUtf16(texts.second), {}, true, true, R(row++), {}, {}});
    s.push_back({8, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, {}, {}, {}});
    return s;
}

// Two chains start from one district button: column A holds the sheet 1-1 steps, column B the
// sheet 1-2 steps with the _Dam windows. The district button is centred between them, at 2250 +
// 1500 = 3750, midway between the column centres 2100 and 5400.
std::vector<MenuStep> gentiDamSteps()
{
    const int w = 3000, h = 735;
    auto A = [&](int row) { return tw(600, 1665 + row * 990, w, h); };
    auto B = [&](int row) { return tw(3900, 1665 + row * 990, w, h); };
    auto S = [&](int row) { return tw(7500, 675 + row * 990, w, h); };
    const QString sheet1 = QStringLiteral("(現地調査様式1-1)入力"), sheet1b = QStringLiteral(" (現地調査様式1-1)入力");
    const QString sheet2 = QStringLiteral("(現地調査様式1-2)入力"), sheet2b = QStringLiteral(" (現地調査様式1-2)入力");
    const QString jiki = QStringLiteral("　　     調査時期"), kai = QStringLiteral("          調査回"),
                  kasyo = QStringLiteral("   調査対象環境区分"), hohou = QStringLiteral("　　　   調査方法"),
                  kekka = QStringLiteral("　　　   調査結果");
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("調査地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Gyo_G_Tiku"), {}, true, true,
                 tw(2250, 375, w, h), {}, {unshown(img2(1, tw(1950, 1200, 255, 255))), unshown(img2(2, tw(3750, 1200, 255, 255))),
                  unshown(img2(3, tw(5250, 1200, 255, 255)))}});
    // The season steps of both columns, 12 here and 14 in column B, share the tag Jiki. From the
    // round on the columns have separate tags, Kai and Kai_Dam for instance, so a step added to
    // column B needs the suffixed form.
    s.push_back({12, jiki + kCrLf + sheet1, {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {}, true, true, A(0), {},
                 {img3(9, arrowAbove(A(0)), QStringLiteral("Jiki")), unshown(img2(0, tw(300, 1365, 255, 255), QStringLiteral("Jiki")))}});
    s.push_back({1, kai + kCrLf + sheet1b, {}, QStringLiteral("Kai"), QStringLiteral("Gyo_G_Kai"), {}, true, true, A(1), {},
                 {img3(0, arrowAbove(A(1)), QStringLiteral("Kai"))}});
    s.push_back({2, kasyo + kCrLf + sheet1b, {}, QStringLiteral("Kasyo"), QStringLiteral("Gyo_G_Kasyo"), {}, true, true, A(2), {},
                 {img3(1, arrowAbove(A(2)), QStringLiteral("Kasyo"))}});
    s.push_back({4, hohou + kCrLf + sheet1b, {}, QStringLiteral("Hohou"), QStringLiteral("Gyo_G_Hohou"), {}, true, true, A(3), {},
                 {img3(2, arrowAbove(A(3)), QStringLiteral("Hohou"))}});
    s.push_back({3, kekka + kCrLf + sheet1b, {}, QStringLiteral("Kekka"), QStringLiteral("Gyo_G_Kekka"), {}, true, true, A(4), {},
                 {img3(3, arrowAbove(A(4)), QStringLiteral("Kekka")),
                  unshown(arrow(QStringLiteral("Image4"), 0, {}, tw(1950, 1665 + 5 * 990 - 300, 255, 255)))}});
    s.push_back({14, jiki + kCrLf + sheet2, {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_JikiItiran_Dam"), {}, true, true, B(0), {},
                 {img3(10, arrowAbove(B(0)), QStringLiteral("Jiki")), unshown(img2(4, tw(3600, 1365, 255, 255), QStringLiteral("Jiki")))}});
    s.push_back({15, kai + kCrLf + sheet2b, {}, QStringLiteral("Kai_Dam"), QStringLiteral("Gyo_G_Kai_Dam"), {}, true, true, B(1), {},
                 {img3(11, arrowAbove(B(1)), QStringLiteral("Kai_Dam"))}});
    s.push_back({17, hohou + kCrLf + sheet2b, {}, QStringLiteral("Hohou_Dam"), QStringLiteral("Gyo_G_Hohou_Dam"), {}, true, true, B(3), {},
                 // The 1-2 column has no third step: the gated arrow stands
                 // alone in the long gap from 調査回 down to 調査方法, the one
                 // drawn at the empty row is not shown.
                 {unshown(img3(12, tw(5250, B(2).top(), 255, 255))), img3(13, arrowAbove(B(3)), QStringLiteral("Hohou_Dam"))}});
    s.push_back({18, kekka + kCrLf + sheet2b, {}, QStringLiteral("Kekka_Dam"), QStringLiteral("Gyo_G_Kekka_Dam"), {}, true, true, B(4), {},
                 {img3(14, arrowAbove(B(4)), QStringLiteral("Kekka_Dam"))}});
    // An index can stand for another window than in the river table: 13 is All_JyuyoIti here and
    // All_TikuItizu there, and 7 is All_TikuItizu here and CyosaTikugai there. Code that acts on a
    // button index has to know the edition.
    const std::vector<std::pair<int, std::pair<const char16_t*, const char16_t*>>> side = {
        {5, {u"同定文献", u"Dou_Bunken"}},          {11, {u"写真の整理", u"All_Pic_Hyo"}},
        {6, {u"標本管理", u"Gyo_Hyo_Kanri"}},       {13, {u"重要な位置情報", u"All_JyuyoIti"}},
        {7, {u"調査地区位置図", u"All_TikuItizu"}}, {10, {u"現地調査結果の概要", u"CyosaGaiyo"}},
        {9, {u"その他の生物", u"Sonota_SKakuninHyo"}}};
    int row = 0;
    for (const auto& [index, texts] : side) {
        MenuStep step{index, QString::fromUtf16(texts.first), {}, {}, QString::fromUtf16(texts.second), {}, true, true, S(row), {}, {}};
        // Connectors of the side column (never gated), each step joined to
        // the one above it; その他の生物 by an arrow the design left out.
        if (row >= 1 && row <= 5) step.arrows.push_back(img3(3 + row, arrowAbove(S(row))));
        // 3 + row would give 9 here, which is already the season arrow of column A, so this one
        // has the number 15. Rows 1 to 5 give 4 to 8, numbers the two main columns leave free.
        if (row == 6) step.arrows.push_back(img3(15, arrowAbove(S(row))));
        s.push_back(step);
        // Raised at the end of the pass because the button and its arrow are placed from the same
        // row.
        ++row;
    }
    s.push_back({8, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, {}, {}, {}});
    return s;
}

}  // namespace

// The name and the step table must be chosen by the same test, or a menu would carry the name of
// one edition and the steps of the other. Both are arguments of the base constructor, so the table
// is fixed when the menu is created and a later change of Systemflag does not exchange it.
Gyo_M_Genti::Gyo_M_Genti(QWidget* parent)
    : StageMenu(kStageField, AppConfig.Systemflag == 1 ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti"),
                    QStringLiteral("魚類現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                    AppConfig.Systemflag == 1 ? gentiDamSteps() : gentiRiverSteps(), parent)
{
}

// --------------------------------------------------------------------------
// Stage 4

namespace {

// Here an arrow stands below the step that holds it: 流程分布図 ends at 450 + 645 = 1095 and its arrow
// starts at 1140. That step is river only, so its arrow is listed with it and not with the step
// that follows. In the dam edition 重要種一覧表 keeps its place and 種名変更状況一覧表 moves up by 45.
std::vector<MenuStep> seiriSteps()
{
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("流程分布図"), {}, {}, QStringLiteral("Gyo_Ryutei"), {}, true, false, tw(2250, 450, 2400, 645), {},
                 {img3(1, tw(2475, 1140, 255, 255))}});
    s.push_back({1, QStringLiteral("重要種一覧表"), {}, {}, QStringLiteral("Toku_Ichiran"), {}, true, true, tw(2250, 1440, 2400, 645),
                 tw(2250, 1440, 2400, 645), {img3(0, tw(2475, 2130, 255, 255))}});
    s.push_back({4, QStringLiteral("種名変更状況一覧表"), {}, {}, QStringLiteral("Bun_HData"), {}, true, true, tw(2250, 2430, 2400, 645),
                 tw(2250, 2385, 2400, 645), {}});
    s.push_back({3, QStringLiteral("終了"), {}, {}, {}, {}, true, true, {}, {}, {}});
    return s;
}

}  // namespace

Gyo_M_Seiri::Gyo_M_Seiri(QWidget* parent)
    : StageMenu(kStageResults, QStringLiteral("Gyo_M_Seiri"), QStringLiteral("魚類結果とりまとめ"), QStringLiteral("結果とりまとめ"),
                    seiriSteps(), parent)
{
}

}  // namespace fendle
