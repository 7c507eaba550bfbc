#include "entry/plants/PlantMenus.h"

#include "foundation/Settings.h"
#include "foundation/SharedState.h"

#include <QLabel>
#include <QPushButton>

namespace fendle {

namespace {

QRect tw(int left, int top, int width, int height) { return QRect(left, top, width, height); }

MenuArrow img(const QString& array, int index, QRect r, const QString& tag = QString(), int from = MenuArrow::kNearestGap)
{
    return {array, index, tag, r, from};
}
MenuArrow img3(int index, QRect r, const QString& tag = QString()) { return img(QStringLiteral("Image3"), index, r, tag); }

// An arrow of 255 twips square centred above a button.
QRect arrowAbove(const QRect& button) { return tw(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255); }
// An arrow of 255 twips square left of a button, at its middle.
QRect arrowLeft(const QRect& button) { return tw(button.left() - 330, button.top() + button.height() / 2 - 127, 255, 255); }

MenuStep step(int index, const char16_t* caption, const QString& tag, const char16_t* target, QRect at)
{
    MenuStep s;
    s.index = index;
    s.caption = QString::fromUtf16(caption);
    s.tag = tag;
    s.target = target ? QString::fromUtf16(target) : QString();
    s.twips = at;
    return s;
}

MenuStep exitStep(int index, QRect at, const QString& tag = QString())
{
    MenuStep s;
    s.index = index;
    s.caption = QStringLiteral("終了");
    s.tag = tag;
    s.twips = at;
    return s;
}

}  // namespace

// --------------------------------------------------------------------------
// Stage 1

namespace {

std::vector<MenuStep> keikakuSteps()
{
    auto at = [](int top) { return tw(600, top, 3000, 735); };
    std::vector<MenuStep> s;
    MenuStep rivers = step(0, u"調査対象河川", QStringLiteral("TKasen"), u"TTaisyoksn", at(945));
    rivers.damCaption = QStringLiteral("関連する河川の設定");
    s.push_back(rivers);
    MenuStep staff = step(1, u"調査者", {}, u"All_K_Chosa", at(1935));
    staff.arrows = {img3(0, arrowAbove(at(1935)))};
    s.push_back(staff);
    MenuStep sections = step(2, u"河川環境縦断区分設定", {}, u"GyomuKukan", at(2925));
    sections.damCaption = QStringLiteral("ダム湖環境エリア区分設定");
    sections.dam = false;
    sections.byEditionOnly = true;
    sections.arrows = {img3(2, arrowAbove(at(2925)))};
    s.push_back(sections);
    MenuStep previous = step(3, u"前回調査データ設定", {}, u"Bun_Catalog", at(3915));
    previous.damTarget = QStringLiteral("Bun_Catalog_Dam");
    previous.byEditionOnly = true;
    previous.damTwips = at(2925);
    previous.arrows = {img3(1, arrowAbove(at(3915)))};
    s.push_back(previous);
    MenuStep adviser = step(4, u"アドバイザー情報", {}, u"All_K_Adviser", at(4905));
    adviser.damTwips = at(3870);
    adviser.arrows = {img3(3, arrowAbove(at(4905)))};
    s.push_back(adviser);
    s.push_back(exitStep(8, tw(2400, 7710, 1200, 735), QStringLiteral("Exit")));
    return s;
}

}  // namespace

Syo_M_Keikaku::Syo_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Syo_M_Keikaku"), QStringLiteral("植物初期データ設定"), QStringLiteral("初期データ設定"),
                keikakuSteps(), parent)
{
    // The dam edition closes the gap of the section button.
    SetFrameLayout(MenuFrameLayout{6030, 7590, 7710, 8700}, MenuFrameLayout{5040, 6600, 6720, 7710});
}

void Syo_M_Keikaku::ApplyEditionLayout()
{
    // The section button and its arrow belong to the river edition only.
    if (IsDam()) {
        Command1(2)->setVisible(false);
        if (QLabel* a = Image(QStringLiteral("Image3"), 2)) a->setVisible(false);
    }
}

// --------------------------------------------------------------------------
// Stage 3, flora

namespace {

std::vector<MenuStep> gentiSteps()
{
    auto L = [](int row) { return tw(600, 675 + row * 990, 3000, 735); };
    // The right column: buttons 600 twips high, so that the edition's own
    // places of 重要な位置情報, 調査地区位置図 and the summary (3150, 3960
    // and 4815) leave room for an arrow between them.
    auto R = [](int top) { return tw(4500, top, 3000, 600); };
    std::vector<MenuStep> s;
    MenuStep districts = step(0, u"植物相調査地区入力", QStringLiteral("Tiku_Sou"), u"Syo_G_Tiku_Sou", L(0));
    // Across to the right column, which stands lower: no arrow there.
    districts.arrows = {img3(0, arrowAbove(L(1))), img(QStringLiteral("Image4"), 0, arrowLeft(R(1440)), QString(), MenuArrow::kNoStep)};
    s.push_back(districts);
    MenuStep periods = step(16, u"調査時期入力", QStringLiteral("Jiki"), u"Syo_JikiItiran", L(1));
    periods.arrows = {img3(3, arrowAbove(L(2)), QStringLiteral("Jiki"))};
    s.push_back(periods);
    MenuStep rounds = step(1, u"植物相調査回入力", QStringLiteral("Kai_Sou"), u"Syo_G_Kai_Sou", L(2));
    rounds.arrows = {img3(4, arrowAbove(L(3)), QStringLiteral("Kai_Sou"))};
    s.push_back(rounds);
    MenuStep results = step(2, u"植物相調査結果入力", QStringLiteral("Kekka_Sou"), u"Syo_G_Kekka_Sou", L(3));
    // Below the last step of the line, linking none: kept for its gating, not shown.
    results.arrows = {img(QStringLiteral("Image3"), 5, tw(2000, L(3).bottom() + 60, 255, 255), QStringLiteral("Kekka_Sou"), MenuArrow::kNoStep)};
    s.push_back(results);

    // The shared sheets of the right column (never gated), one under the
    // other, each joined to the one above it by the arrow drawn between
    // them. The dam edition puts 重要な位置情報 in the place of 移動中などの確認
    // (3150), the location map below it (3960) and the summary below that
    // (4815); the river edition has the map and the summary a little lower,
    // under 移動中などの確認.
    MenuStep literature = step(9, u"同定文献", {}, u"Dou_Bunken", R(1440));
    s.push_back(literature);
    MenuStep specimens = step(10, u"標本管理", {}, u"Syo_Hyo_Kanri", R(2295));
    // From 同定文献, and on to the step under it (移動中などの確認, in the dam
    // edition 重要な位置情報 in its place).
    specimens.arrows = {img3(8, arrowAbove(R(2295))), img3(9, arrowAbove(R(3150)))};
    s.push_back(specimens);
    MenuStep moving = step(11, u"移動中などの確認", {}, u"CyosaTikugai", R(3150));
    moving.dam = false;
    s.push_back(moving);
    MenuStep important = step(4, u"重要な位置情報", {}, u"All_JyuyoIti", R(3150));
    important.river = false;
    s.push_back(important);
    MenuStep map = step(3, u"調査地区位置図", {}, u"All_TikuItizu", R(4005));
    map.damTwips = R(3960);
    map.arrows = {img3(10, arrowAbove(R(4005)))};
    s.push_back(map);
    MenuStep summary = step(14, u"現地調査結果の概要", {}, u"CyosaGaiyo", R(4860));
    summary.damTwips = R(4815);
    summary.arrows = {img3(12, arrowAbove(R(4860)))};
    s.push_back(summary);
    MenuStep others = step(13, u"その他の生物", {}, u"Sonota_SKakuninHyo", R(5670));
    others.arrows = {img3(13, arrowAbove(R(5670)))};
    s.push_back(others);
    MenuStep photos = step(15, u"写真の整理", {}, u"All_Pic_Hyo", R(6525));
    photos.arrows = {img3(11, arrowAbove(R(6525)))};
    s.push_back(photos);
    // Beside the title picture, below the frame.
    s.push_back(exitStep(12, QRect()));
    return s;
}

}  // namespace

Syo_M_Genti::Syo_M_Genti(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Syo_M_Genti"), QStringLiteral("植物現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                gentiSteps(), parent)
{
}

// --------------------------------------------------------------------------
// Stage 3, environment base map

namespace {

std::vector<MenuStep> genti2Steps()
{
    auto A = [](int row) { return tw(600, 1665 + row * 990, 3000, 735); };    // composition chain
    auto B = [](int row) { return tw(3900, 1665 + row * 990, 3000, 735); };   // cross-section chain
    std::vector<MenuStep> s;
    MenuStep periods = step(16, u"調査時期入力", QStringLiteral("Jiki"), u"Syo_JikiItiran", tw(2250, 375, 3000, 735));
    // The connectors of Image2 are drawn where the arrows of Image3 above the
    // two chains' first steps and above 水域調査 and 構造物調査 already stand:
    // kept for their gating, not shown, so that each gap holds one arrow.
    const auto connector = [](int index, QRect r, const QString& tag = QString()) { return img(QStringLiteral("Image2"), index, r, tag, MenuArrow::kNoStep); };
    periods.arrows = {connector(0, tw(1950, 1200, 255, 255), QStringLiteral("Jikis")), connector(1, tw(5250, 1200, 255, 255), QStringLiteral("Jikis")),
                      connector(2, tw(300, 4000, 255, 255)), connector(3, tw(3600, 4000, 255, 255)), connector(4, tw(300, 5500, 255, 255)),
                      connector(5, tw(3600, 5500, 255, 255))};
    s.push_back(periods);
    MenuStep sosTiku = step(3, u"群落組成調査地区入力", QStringLiteral("Tiku_Sos"), u"Syo_G_Tiku_Sosei", A(0));
    sosTiku.arrows = {img3(0, arrowAbove(A(0)), QStringLiteral("Jikis"))};
    s.push_back(sosTiku);
    MenuStep sosKai = step(4, u"群落組成調査回入力", QStringLiteral("Kai_Sos"), u"Syo_G_Kai_Sosei", A(1));
    sosKai.arrows = {img3(1, arrowAbove(A(1)), QStringLiteral("Kai_Sos"))};
    s.push_back(sosKai);
    MenuStep sosKekka = step(5, u"群落組成結果入力", QStringLiteral("Kekka_Sos"), u"Syo_G_Kekka_Sosei", A(2));
    sosKekka.arrows = {img3(2, arrowAbove(A(2)), QStringLiteral("Kekka_Sos"))};
    s.push_back(sosKekka);
    MenuStep danTiku = step(11, u"植生断面調査地区入力", QStringLiteral("Tiku_Dan"), u"Syo_Danmen_Tiku", B(0));
    danTiku.arrows = {img3(8, arrowAbove(B(0)), QStringLiteral("Jikis"))};
    s.push_back(danTiku);
    MenuStep danKai = step(6, u"植生断面調査回入力", QStringLiteral("Kai_Dan"), u"Syo_Danmen_Kai", B(1));
    danKai.arrows = {img3(6, arrowAbove(B(1)), QStringLiteral("Kai_Dan"))};
    s.push_back(danKai);
    MenuStep danKekka = step(7, u"植生断面調査結果入力", QStringLiteral("Kekka_Dan"), u"Sho_Danmen", B(2));
    danKekka.arrows = {img3(7, arrowAbove(B(2)), QStringLiteral("Kekka_Dan"))};
    s.push_back(danKekka);
    // The water-area and structure surveys right under the two chains' last
    // steps, joined to them, so that no arrow stands in an empty row.
    MenuStep water = step(0, u"水域調査", {}, u"Syo_M_Genti2_1", A(3));
    water.damCaption = QStringLiteral("水域(河川)調査");
    water.damTarget = QStringLiteral("Syo_M_Genti2_1_Dam");
    water.byEditionOnly = true;
    water.arrows = {img3(3, arrowAbove(A(3)))};
    s.push_back(water);
    MenuStep structures = step(1, u"構造物調査", {}, u"Syo_M_Genti2_2", B(3));
    structures.damCaption = QStringLiteral("水域(構造物)調査");
    structures.arrows = {img3(4, arrowAbove(B(3)))};
    s.push_back(structures);
    MenuStep vegMap = step(8, u"植生図作成調査", {}, u"Syok_Main", tw(2250, A(4).top(), 3000, 735));
    // From 水域調査 above it (the gap beside, between the two survey steps, is no link).
    // Image4 was drawn beside 調査時期入力, where no step stands across from it
    // (the shared sheets begin lower): kept, not shown.
    vegMap.arrows = {img(QStringLiteral("Image3"), 5, arrowAbove(tw(2250, A(4).top(), 3000, 735)), QString(), 0),
                     img(QStringLiteral("Image4"), 0, tw(7200, 375, 255, 255), QString(), MenuArrow::kNoStep)};
    s.push_back(vegMap);

    // The shared sheets of the right column (never gated), one under the
    // other at 855 twips, each joined to the one above it by the arrow drawn
    // between them. The dam edition puts 重要な位置情報 in the summary's place
    // (left 7020, top 6390) and the summary in the place of 移動中などの確認,
    // which it leaves out (top 7245): the arrows of those two places belong
    // to the step above them, 写真の整理, and join whichever steps stand there.
    auto S = [](int row) { return tw(7020, 2115 + row * 855, 3000, 645); };
    const std::vector<std::pair<int, std::pair<const char16_t*, const char16_t*>>> side = {
        {9, {u"同定文献", u"Dou_Bunken"}},          {10, {u"標本管理", u"Syo_Hyo_Kanri"}},
        {17, {u"調査地区位置図", u"All_TikuItizu"}}, {13, {u"その他の生物", u"Sonota_SKakuninHyo"}},
        {15, {u"写真の整理", u"All_Pic_Hyo"}},       {14, {u"現地調査結果の概要", u"CyosaGaiyo"}},
        {2, {u"移動中などの確認", u"CyosaTikugai"}}};
    int row = 0;
    for (const auto& [index, texts] : side) {
        MenuStep st = step(index, texts.first, {}, texts.second, S(row));
        if (index == 17) st.damCaption = QStringLiteral("調査位置図");
        if (index == 2) st.dam = false;
        if (index == 14) st.damTwips = S(6);
        if (row >= 1 && row <= 4) st.arrows.push_back(img3(8 + row, arrowAbove(S(row))));
        if (index == 15) st.arrows.insert(st.arrows.end(), {img3(13, arrowAbove(S(5))), img3(14, arrowAbove(S(6)))});
        s.push_back(st);
        ++row;
    }
    MenuStep important = step(18, u"重要な位置情報", {}, u"All_JyuyoIti", S(5));
    important.river = false;
    s.push_back(important);
    // Beside the title picture, below the frame.
    s.push_back(exitStep(12, QRect()));
    return s;
}

}  // namespace

Syo_M_Genti2::Syo_M_Genti2(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Syo_M_Genti2"), QStringLiteral("河川環境基図現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                genti2Steps(), parent)
{
}

// --------------------------------------------------------------------------
// Stage 4

namespace {

std::vector<MenuStep> seiriSteps()
{
    std::vector<MenuStep> s;
    MenuStep important = step(1, u"重要種一覧表", {}, u"Toku_Ichiran", tw(2250, 450, 2400, 645));
    important.arrows = {img3(0, tw(2475, 1140, 255, 255))};
    s.push_back(important);
    s.push_back(step(4, u"種名変更状況一覧表", {}, u"Bun_HData", tw(2250, 1440, 2400, 645)));
    s.push_back(exitStep(2, tw(3450, 2430, 1200, 735)));
    return s;
}

}  // namespace

Syo_M_Seiri::Syo_M_Seiri(Kind kind, QWidget* parent)
    : StageMenu(kStageResults, kind == Flora ? QStringLiteral("Syo_M_Seiri") : QStringLiteral("Syo_M_Seiri2"),
                kind == Flora ? QStringLiteral("植物結果とりまとめ") : QStringLiteral("河川環境基図調査結果とりまとめ"),
                QStringLiteral("結果とりまとめ"), seiriSteps(), parent)
{
}

}  // namespace fendle
