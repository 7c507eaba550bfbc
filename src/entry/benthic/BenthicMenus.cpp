#include "entry/benthic/BenthicMenus.h"

#include "foundation/Settings.h"
#include "foundation/SharedState.h"

#include <QLabel>
#include <QPushButton>

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QRect tw(int left, int top, int width, int height) { return QRect(left, top, width, height); }

MenuArrow arrow(const QString& array, int index, const QString& tag, QRect r, int from = MenuArrow::kNearestGap)
{
    return {array, index, tag, r, from};
}
MenuArrow img3(int index, QRect r, const QString& tag = QString()) { return arrow(QStringLiteral("Image3"), index, tag, r); }
MenuArrow img2(int index, QRect r, const QString& tag = QString()) { return arrow(QStringLiteral("Image2"), index, tag, r); }

// An arrow of 255 twips square centred above a button of the given geometry.
QRect arrowAbove(const QRect& button) { return tw(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255); }

const int kW = 3000, kH = 735, kPitch = 990;
QRect column(int left, int top, int row) { return tw(left, top + row * kPitch, kW, kH); }

// A step without gating tag opening target from a button of the given place.
MenuStep plain(int index, const QString& caption, const QString& target, const QRect& place)
{
    return {index, caption, {}, {}, target, {}, true, true, place, {}, {}};
}

MenuStep exitStep(int index, const QString& tag = QString()) { return {index, QStringLiteral("終了"), {}, tag, {}, {}, true, true, {}, {}, {}}; }

// A side column of buttons that gate nothing.
void addSide(std::vector<MenuStep>& s, const std::vector<std::pair<int, std::pair<const char16_t*, const char16_t*>>>& side, int left,
             int top)
{
    int row = 0;
    for (const auto& [index, texts] : side)
        s.push_back(plain(index, QString::fromUtf16(texts.first), QString::fromUtf16(texts.second), column(left, top, row++)));
}

}  // namespace

// --------------------------------------------------------------------------
// Benthic animals

namespace {

std::vector<MenuStep> teiKeikakuSteps()
{
    auto at = [](int row) { return column(600, 675, row); };
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("調査対象河川"), QStringLiteral("関連する河川の設定"), QStringLiteral("TKasen"),
                 QStringLiteral("TTaisyoksn"), {}, true, true, at(0), {}, {}});
    s.push_back({2, QStringLiteral("河川環境縦断区分設定"), QStringLiteral("ダム湖環境エリア区分設定"), {}, QStringLiteral("GyomuKukan"),
                 QStringLiteral("GyomuKukan2"), true, false, at(1), {}, {img3(4, arrowAbove(at(1)))}});
    s.push_back({4, QStringLiteral("底生調査方法"), {}, {}, QStringLiteral("Tei_CyosaHohou"), {}, true, true, at(2), at(1),
                 {img3(0, arrowAbove(at(2)))}});
    s.push_back({1, QStringLiteral("調査者"), {}, {}, QStringLiteral("All_K_Chosa"), {}, true, true, at(3), at(2), {img3(1, arrowAbove(at(3)))}});
    s.push_back({3, QStringLiteral("前回調査データ設定"), {}, {}, QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_Catalog_Dam"), true, true,
                 at(4), at(3), {img3(2, arrowAbove(at(4)))}});
    s.push_back({5, QStringLiteral("アドバイザー情報"), {}, {}, QStringLiteral("All_K_Adviser"), {}, true, true, at(5), at(4),
                 {img3(3, arrowAbove(at(5)))}});
    s.push_back({8, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, tw(2400, 8535, 1200, 735),
                 tw(2400, 7545, 1200, 735), {}});
    return s;
}

}  // namespace

Tei_M_Keikaku::Tei_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Tei_M_Keikaku"), QStringLiteral("底生動物初期データ設定"), QStringLiteral("初期データ設定"),
                teiKeikakuSteps(), parent)
{
    // The dam edition closes the gap of the section button.
    SetFrameLayout(MenuFrameLayout{6765, 8445, 0, 9525}, MenuFrameLayout{5775, 7455, 0, 8535});
}

void Tei_M_Keikaku::ApplyEditionLayout()
{
    if (IsDam()) {
        Command1(2)->setVisible(false);
        if (QLabel* a = Image(QStringLiteral("Image3"), 4)) a->setVisible(false);
    }
}

namespace {

std::vector<MenuStep> teiGentiRiverSteps()
{
    auto L = [](int row) { return column(600, 675, row); };
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("調査地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Tei_G_Tiku"), {}, true, true, L(0), {}, {}});
    s.push_back({12, QStringLiteral("調査時期入力"), {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {}, true, true,
                 L(1), {}, {img3(9, arrowAbove(L(1)), QStringLiteral("Jiki"))}});
    s.push_back({1, QStringLiteral("調査回入力"), {}, QStringLiteral("Kai"), QStringLiteral("Tei_G_Kai"), {}, true, true, L(2), {},
                 {img3(0, arrowAbove(L(2)), QStringLiteral("Kai"))}});
    s.push_back({2, QStringLiteral("調査対象環境区分入力"), {}, QStringLiteral("Kasyo"), QStringLiteral("Tei_G_Kasyo"), {}, true, true,
                 L(3), {}, {img3(1, arrowAbove(L(3)), QStringLiteral("Kasyo"))}});
    s.push_back({3, QStringLiteral("調査結果入力"), {}, QStringLiteral("Kekka"), QStringLiteral("Tei_G_Kekka"), {}, true, true, L(4), {},
                 {img3(2, arrowAbove(L(4)), QStringLiteral("Kekka"))}});
    addSide(s,
            {{4, {u"同定文献", u"Dou_Bunken"}},
             {5, {u"重要種標本管理", u"Tei_Hyo_Kanri"}},
             {8, {u"標本管理", u"Tei_Hyo_Kanri2"}},
             {6, {u"移動中などの確認", u"CyosaTikugai"}},
             {9, {u"その他の生物", u"Sonota_SKakuninHyo"}},
             {10, {u"現地調査結果の概要", u"CyosaGaiyo"}},
             {11, {u"写真の整理", u"All_Pic_Hyo"}},
             {13, {u"調査地区位置図", u"All_TikuItizu"}}},
            4200, 675);
    s.push_back(exitStep(7));
    return s;
}

std::vector<MenuStep> teiGentiDamSteps()
{
    auto A = [](int row) { return column(600, 1665, row); };   // sheet 1-1: the lake chain
    auto B = [](int row) { return column(3900, 1665, row); };  // sheet 1-2: the river-type chain
    const QString sheet1 = QStringLiteral("(現地調査様式1-1)入力"), sheet2 = QStringLiteral("(現地調査様式1-2)入力");
    // The step words are centred over the second line by leading blanks.
    const QString jiki = QStringLiteral("　　     調査時期"), kai = QStringLiteral("          調査回"),
                  kasyo = QStringLiteral("   調査対象環境区分"), kekka = QStringLiteral("　　　   調査結果");
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("調査地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Tei_G_Tiku"), {}, true, true,
                 tw(2250, 375, kW, kH), {}, {}});
    s.push_back({13, jiki + kCrLf + sheet1, {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_JikiItiran_Dam"), {}, true, true, A(0), {},
                 {arrow(QStringLiteral("Image2"), 0, QStringLiteral("Jiki"), tw(300, 1365, 255, 255), MenuArrow::kNoStep)}});
    s.push_back({14, kai + kCrLf + sheet1, {}, QStringLiteral("Kai_Dam"), QStringLiteral("Tei_G_Kai_Dam"), {}, true, true, A(1), {},
                 {img3(0, arrowAbove(A(1)), QStringLiteral("Kai_Dam"))}});
    s.push_back({15, kasyo + kCrLf + sheet1, {}, QStringLiteral("Kasyo_Dam"), QStringLiteral("Tei_G_Kasyo_Dam"), {}, true, true, A(2), {},
                 {img3(1, arrowAbove(A(2)), QStringLiteral("Kasyo_Dam"))}});
    s.push_back({16, kekka + kCrLf + sheet1, {}, QStringLiteral("Kekka_Dam"), QStringLiteral("Tei_G_Kekka_Dam"), {}, true, true, A(3), {},
                 {img3(2, arrowAbove(A(3)), QStringLiteral("Kekka_Dam"))}});
    s.push_back({12, jiki + kCrLf + sheet2, {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {}, true, true, B(0), {},
                 {img2(1, tw(3600, 1365, 255, 255), QStringLiteral("Jiki"))}});
    s.push_back({1, kai + kCrLf + sheet2, {}, QStringLiteral("Kai"), QStringLiteral("Tei_G_Kai"), {}, true, true, B(1), {},
                 {img3(3, arrowAbove(B(1)), QStringLiteral("Kai"))}});
    s.push_back({2, kasyo + kCrLf + sheet2, {}, QStringLiteral("Kasyo"), QStringLiteral("Tei_G_Kasyo"), {}, true, true, B(2), {},
                 {img3(4, arrowAbove(B(2)), QStringLiteral("Kasyo"))}});
    s.push_back({3, kekka + kCrLf + sheet2, {}, QStringLiteral("Kekka"), QStringLiteral("Tei_G_Kekka"), {}, true, true, B(3), {},
                 {img3(5, arrowAbove(B(3)), QStringLiteral("Kekka"))}});
    addSide(s,
            {{4, {u"同定文献", u"Dou_Bunken"}},
             {5, {u"重要種標本管理", u"Tei_Hyo_Kanri"}},
             {8, {u"標本管理", u"Tei_Hyo_Kanri2"}},
             {9, {u"その他の生物", u"Sonota_SKakuninHyo"}},
             {10, {u"現地調査結果の概要", u"CyosaGaiyo"}},
             {11, {u"写真の整理", u"All_Pic_Hyo"}},
             {6, {u"調査地区位置図", u"All_TikuItizu"}},
             {17, {u"重要な位置情報", u"All_JyuyoIti"}}},
            7500, 675);
    s.push_back(exitStep(7));
    return s;
}

}  // namespace

Tei_M_Genti::Tei_M_Genti(QWidget* parent)
    : StageMenu(kStageField, AppConfig.Systemflag == 1 ? QStringLiteral("Tei_M_Genti2") : QStringLiteral("Tei_M_Genti"),
                QStringLiteral("底生動物現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                AppConfig.Systemflag == 1 ? teiGentiDamSteps() : teiGentiRiverSteps(), parent)
{
}

Tei_M_Seiri::Tei_M_Seiri(QWidget* parent)
    : StageMenu(kStageResults, QStringLiteral("Tei_M_Seiri"), QStringLiteral("底生動物結果とりまとめ"), QStringLiteral("結果とりまとめ"),
                {plain(1, QStringLiteral("重要種一覧表"), QStringLiteral("Toku_Ichiran"), tw(2250, 450, 2400, 645)),
                 plain(3, QStringLiteral("種名変更状況一覧表"), QStringLiteral("Bun_HData"), tw(2250, 1440, 2400, 645)), exitStep(2)},
                parent)
{
}

// --------------------------------------------------------------------------
// Plankton

namespace {

std::vector<MenuStep> ptnKeikakuSteps()
{
    auto at = [](int row) { return column(600, 675, row); };
    std::vector<MenuStep> s;
    s.push_back({1, QStringLiteral("関連する河川の設定"), {}, QStringLiteral("TKasen"), QStringLiteral("TTaisyoksn"), {}, true, true, at(0), {},
                 {}});
    s.push_back({3, QStringLiteral("調査方法"), {}, {}, QStringLiteral("Ptn_CyosaHohou"), {}, true, true, at(1), {}, {img3(0, arrowAbove(at(1)))}});
    s.push_back({4, QStringLiteral("調査者"), {}, {}, QStringLiteral("All_K_Chosa"), {}, true, true, at(2), {}, {img3(1, arrowAbove(at(2)))}});
    s.push_back({5, QStringLiteral("前回調査データ設定"), {}, {}, QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_Catalog_Dam"), true, true,
                 at(3), {}, {img3(2, arrowAbove(at(3)))}});
    s.push_back({2, QStringLiteral("アドバイザー情報"), {}, {}, QStringLiteral("All_K_Adviser"), {}, true, true, at(4), {},
                 {img3(3, arrowAbove(at(4)))}});
    s.push_back({0, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, tw(2400, 7545, 1200, 735), {}, {}});
    return s;
}

std::vector<MenuStep> ptnGentiSteps()
{
    auto L = [](int row) { return column(600, 675, row); };
    std::vector<MenuStep> s;
    s.push_back({1, QStringLiteral("調査地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Ptn_G_Tiku"), {}, true, true, L(0), {}, {}});
    s.push_back({2, QStringLiteral("調査時期入力"), {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {}, true, true,
                 L(1), {}, {img3(0, arrowAbove(L(1)), QStringLiteral("Jiki"))}});
    s.push_back({3, QStringLiteral("調査回入力"), {}, QStringLiteral("Kai"), QStringLiteral("Ptn_G_Kai"), {}, true, true, L(2), {},
                 {img3(1, arrowAbove(L(2)), QStringLiteral("Kai"))}});
    s.push_back({4, QStringLiteral("調査方法入力"), {}, QStringLiteral("Hohou"), QStringLiteral("Ptn_G_Hohou"), {}, true, true, L(3), {},
                 {img3(2, arrowAbove(L(3)), QStringLiteral("Hohou"))}});
    s.push_back({5, QStringLiteral("調査結果入力"), {}, QStringLiteral("Kekka"), QStringLiteral("Ptn_G_Kekka"), {}, true, true, L(4), {},
                 {img3(3, arrowAbove(L(4)), QStringLiteral("Kekka"))}});
    addSide(s,
            {{6, {u"同定文献", u"Dou_Bunken"}},
             {7, {u"写真の整理", u"All_Pic_Hyo"}},
             {8, {u"標本管理", u"Ptn_Hyo_Kanri"}},
             {9, {u"現地調査結果の概要", u"CyosaGaiyo"}},
             {10, {u"その他の生物", u"Sonota_SKakuninHyo"}},
             {11, {u"調査地区位置図", u"All_TikuItizu"}},
             {12, {u"重要な位置情報", u"All_JyuyoIti"}}},
            4200, 675);
    s.push_back(exitStep(0, QStringLiteral("Exit")));
    return s;
}

}  // namespace

Ptn_M_Keikaku::Ptn_M_Keikaku(QWidget* parent)
    : StageMenu(kStageInitial, QStringLiteral("Ptn_M_Keikaku"), QStringLiteral("動植物プランクトン初期データ設定"),
                QStringLiteral("初期データ設定"), ptnKeikakuSteps(), parent)
{
}

Ptn_M_Genti::Ptn_M_Genti(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Ptn_M_Genti"), QStringLiteral("動植物プランクトン現地調査結果入力"),
                QStringLiteral("現地調査結果入力"), ptnGentiSteps(), parent)
{
}

Ptn_M_Seiri::Ptn_M_Seiri(QWidget* parent)
    : StageMenu(kStageResults, QStringLiteral("Ptn_M_Seiri"), QStringLiteral("動植物プランクトン結果とりまとめ"),
                QStringLiteral("結果とりまとめ"),
                {plain(1, QStringLiteral("種名変更状況一覧表"), QStringLiteral("Bun_HData"), tw(2250, 450, 2400, 645)), exitStep(0)}, parent)
{
    // Closing this menu leaves the group data menu as it is.
    MenuBehaviour b = MenuBehaviour::ForStage(kStageResults);
    b.noticesOnClose = false;
    b.refreshMainOnClose = false;
    SetBehaviour(b);
}

}  // namespace fendle
