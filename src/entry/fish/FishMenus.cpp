#include "entry/fish/FishMenus.h"

#include "foundation/ComboFillers.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kHeaderHeight = 84;  // pixels above the step panel
constexpr int kTwipsPerPixel = 15;

QRect tw(int left, int top, int width, int height) { return QRect(left, top, width, height); }

FishMenuArrow arrow(const QString& array, int index, const QString& tag, QRect r) { return {array, index, tag, r}; }
FishMenuArrow img3(int index, QRect r, const QString& tag = QString()) { return arrow(QStringLiteral("Image3"), index, tag, r); }
FishMenuArrow img2(int index, QRect r, const QString& tag = QString()) { return arrow(QStringLiteral("Image2"), index, tag, r); }

// An arrow of 255 twips square centred above a button of the given geometry.
QRect arrowAbove(const QRect& button) { return tw(button.left() + button.width() / 2 - 127, button.top() - 300, 255, 255); }

QString flat(QString caption)
{
    caption.replace(kCrLf, QString());
    return caption.trimmed();
}

}  // namespace

// --------------------------------------------------------------------------
// Shared base

FishStageMenu::FishStageMenu(int stage, const QString& formName, const QString& designCaption, const QString& title,
                             std::vector<FishMenuStep> steps, QWidget* parent)
    : FormStackWindow(parent), stage_(stage), dam_(AppConfig.Systemflag == 1), title_(title), steps_(std::move(steps))
{
    setObjectName(formName);
    setWindowTitle(designCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

QRect FishStageMenu::TwipsOf(const QWidget* w) { return w ? w->property("Twips").toRect() : QRect(); }

void FishStageMenu::place(QWidget* w, const QRect& twips)
{
    w->setProperty("Twips", twips);
    w->setGeometry(twips.left() / kTwipsPerPixel, kHeaderHeight + twips.top() / kTwipsPerPixel,
                   twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
}

QLabel* FishStageMenu::Label(int index) const
{
    return index >= 0 && index < static_cast<int>(values_.size()) ? values_.at(static_cast<size_t>(index)) : nullptr;
}

void FishStageMenu::build()
{
    // Header frame: the project the menu works on.
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("Frame1"));
    header->setFrameShape(QFrame::StyledPanel);
    header->setGeometry(4, 4, 600, kHeaderHeight - 8);
    auto fixed = [&](const QString& text, int x, int y) {
        auto* l = new QLabel(text, header);
        l->move(x, y);
    };
    fixed(QStringLiteral("業務名"), 8, 6);
    fixed(QStringLiteral("調査項目"), 8, 28);
    fixed(QStringLiteral("調査年度"), 8, 50);
    fixed(QStringLiteral("年"), 150, 50);
    const QList<QPoint> at = {{440, 6}, {150, 6}, {90, 50}, {80, 6}, {90, 28}};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(header);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setGeometry(at[i].x(), at[i].y(), i == 1 ? 280 : 140, 18);
        values_.push_back(l);
    }

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame2"));
    frame_->setFrameShape(QFrame::Box);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);

    int maxRight = 0, maxBottom = 0;
    for (const FishMenuStep& s : steps_) {
        auto* b = new QPushButton(s.caption, this);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(s.index));
        if (!s.tag.isEmpty()) SetStepTag(b, s.tag);
        const QRect g = dam_ && !s.damTwips.isNull() ? s.damTwips : s.twips;
        place(b, g);
        const bool shown = dam_ ? s.dam : s.river;
        b->setVisible(shown);
        b->setProperty("MenuShown", shown);
        buttons_.insert(s.index, b);
        if (shown) {
            maxRight = std::max(maxRight, g.right());
            maxBottom = std::max(maxBottom, g.bottom());
        }
        connect(b, &QPushButton::clicked, this, [this, index = s.index] {
            for (const FishMenuStep& step : steps_)
                if (step.index == index) runStep(step);
        });
        for (const FishMenuArrow& a : s.arrows) {
            auto* image = new QLabel(this);
            image->setObjectName(QStringLiteral("%1(%2)").arg(a.array).arg(a.index));
            image->setScaledContents(true);
            SetArrowImage(image, a.array, a.tag);
            QRect ag = a.twips;
            if (dam_ && !s.damTwips.isNull()) ag.translate(s.damTwips.left() - s.twips.left(), s.damTwips.top() - s.twips.top());
            place(image, ag);
            image->setVisible(shown);
            images_.insert(a.array + QString::number(a.index), image);
        }
    }
    // Default frame, title image and form size; a menu's edition layout may move them.
    const int frameBottom = maxBottom + 300;
    place(frame_, tw(300, 300, std::max(maxRight + 300, 4200), frameBottom - 300));
    frame_->lower();
    place(image1_, tw(300, frameBottom + 390, 1800, 900));
    for (const FishMenuStep& s : steps_)
        if (s.target.isEmpty() && s.twips.isNull()) place(buttons_.value(s.index), tw(2400, frameBottom + 480, 1200, 735));
    setProperty("TwipsHeight", frameBottom + 1770);
    resize(std::max(620, (maxRight + 600) / kTwipsPerPixel), kHeaderHeight + (frameBottom + 1770) / kTwipsPerPixel);
}

void FishStageMenu::Form_Load()
{
    const PictureStore& pics = PictureStore::instance();
    // 1. Pictures.
    image1_->setPixmap(pics.picture(PictureStore::Title));
    for (const FishMenuStep& s : steps_) {
        if (!s.target.isEmpty()) continue;
        QPushButton* exit = buttons_.value(s.index);
        exit->setText(QString());
        exit->setIcon(QIcon(pics.picture(PictureStore::ExitButton)));
        exit->setIconSize(exit->size() - QSize(6, 6));
    }
    for (auto it = images_.cbegin(); it != images_.cend(); ++it) {
        const QString array = it.value()->property("ControlArray").toString();
        const int i = array == QStringLiteral("Image2") ? 3 : array == QStringLiteral("Image4") ? 2 : 0;
        it.value()->setPixmap(pics.stepOpen(i));
        it.value()->setProperty("StepOpen", true);
    }
    // 2. Caption.
    setWindowTitle(GetBunyaDisplayName() + title_);
    // 3. Edition captions and layout.
    for (const FishMenuStep& s : steps_)
        if (dam_ && !s.damCaption.isEmpty()) buttons_.value(s.index)->setText(s.damCaption);
    ApplyEditionLayout();
    // 4. Header.
    values_[0]->setText(QString::number(SurveyContext.分野コード));
    values_[1]->setText(SurveyContext.業務名);
    values_[2]->setText(QString::number(SurveyContext.調査年度));
    values_[3]->setText(QString::number(SurveyContext.業務コード));
    values_[4]->setText(SurveyContext.調査項目名);
    // 5. Gating.
    if (stage_ >= kStageInitial && stage_ <= kStageField) RefreshMenuMarks();
    // 6. The stack push follows in the protocol.
}

void FishStageMenu::Form_Unload()
{
    if (stage_ == kStageInitial || stage_ == kStageField) RefreshKeikakuMark();
    ShowUpdateNotices();
}

void FishStageMenu::runStep(const FishMenuStep& step)
{
    if (step.target.isEmpty()) {
        close();
        return;
    }
    const QString target = dam_ && !step.damTarget.isEmpty() ? step.damTarget : step.target;
    OpenModelessWindow(target, this, flat(buttons_.value(step.index)->text()));
}

// --------------------------------------------------------------------------
// Stage 1

namespace {

std::vector<FishMenuStep> keikakuSteps()
{
    const int w = 3000, h = 735, left = 600;
    auto at = [&](int top) { return tw(left, top, w, h); };
    std::vector<FishMenuStep> s;
    s.push_back({0, QStringLiteral("調査対象河川"), QStringLiteral("関連する河川の設定"), QStringLiteral("TKasen"),
                 QStringLiteral("TTaisyoksn"), {}, true, true, at(675), {}, {}});
    s.push_back({3, QStringLiteral("河川環境縦断区分設定"), QStringLiteral("ダム湖環境エリア区分設定"), {}, QStringLiteral("GyomuKukan"),
                 QStringLiteral("GyomuKukan2"), true, false, at(1665), {}, {img3(4, arrowAbove(at(1665)))}});
    s.push_back({4, QStringLiteral("調査方法"), {}, {}, QStringLiteral("Gyo_Gyogu"), {}, true, true, at(2655), at(1665),
                 {img3(0, arrowAbove(at(2655)))}});
    s.push_back({1, QStringLiteral("調査者"), {}, {}, QStringLiteral("All_K_Chosa"), {}, true, true, at(3645), at(2655),
                 {img3(1, arrowAbove(at(3645)))}});
    s.push_back({2, QStringLiteral("前回調査データ設定"), {}, {}, QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_Catalog_Dam"), true,
                 true, at(4635), at(3645), {img3(2, arrowAbove(at(4635)))}});
    s.push_back({5, QStringLiteral("アドバイザー情報"), {}, {}, QStringLiteral("All_K_Adviser"), {}, true, true, at(5625), at(4635),
                 {img3(3, arrowAbove(at(5625)))}});
    s.push_back({10, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, tw(2400, 8535, 1200, 735),
                 tw(2400, 7545, 1200, 735), {}});
    return s;
}

}  // namespace

Gyo_M_Keikaku::Gyo_M_Keikaku(QWidget* parent)
    : FishStageMenu(kStageInitial, QStringLiteral("Gyo_M_Keikaku"), QStringLiteral("魚類初期データ設定"), QStringLiteral("初期データ設定"),
                    keikakuSteps(), parent)
{
    // River edition frame, title image and height; the dam edition closes the gap of index 3.
    const bool dam = IsDam();
    const int frameHeight = dam ? 5775 : 6765;
    ButtonFrame()->setProperty("Twips", tw(300, 300, 4200, frameHeight));
    ButtonFrame()->setGeometry(20, kHeaderHeight + 20, 280, frameHeight / kTwipsPerPixel);
    const QRect title = tw(300, dam ? 7455 : 8445, 1800, 900);
    TitleImage()->setProperty("Twips", title);
    TitleImage()->setGeometry(title.left() / kTwipsPerPixel, kHeaderHeight + title.top() / kTwipsPerPixel, 120, 60);
    const int height = dam ? 8535 : 9525;
    setProperty("TwipsHeight", height);
    resize(620, kHeaderHeight + height / kTwipsPerPixel);
}

void Gyo_M_Keikaku::ApplyEditionLayout()
{
    // Index 3 and its arrow are not part of the dam edition (already hidden by the step table).
    if (IsDam()) {
        Command1(3)->setVisible(false);
        if (QLabel* a = Image(QStringLiteral("Image3"), 4)) a->setVisible(false);
    }
}

// --------------------------------------------------------------------------
// Stage 2

namespace {

std::vector<FishMenuStep> bkikitoriSteps()
{
    const int w = 3000, h = 735;
    auto L = [&](int row) { return tw(600, 675 + row * 990, w, h); };
    auto R = [&](int row) { return tw(4200, 675 + row * 990, w, h); };
    std::vector<FishMenuStep> s;
    s.push_back({0, QStringLiteral("文献概要記録票"), {}, {}, QStringLiteral("Bun_Gaiyo"), {}, true, true, L(0), {}, {}});
    s.push_back({1, QStringLiteral("助言・聞き取り等調査票"), QStringLiteral("助言・聞き取り  調査票"), {}, QStringLiteral("Jyo_Kikitori"), {},
                 true, true, L(1), {}, {}});
    s.push_back({2, QStringLiteral(" 回遊性魚類の") + kCrLf + QStringLiteral("遡上・降河状況"), {}, {}, QStringLiteral("Gyo_Sojyo"), {}, true,
                 true, L(2), {}, {}});
    s.push_back({3, QStringLiteral("魚類へい死事例"), {}, {}, QStringLiteral("Gyo_Fujyosi"), {}, true, true, L(3), {}, {}});
    s.push_back({4, QStringLiteral("漁業実態調査票"), {}, {}, QStringLiteral("Gyo_JituSeiri"), {}, true, true, R(0), {}, {}});
    s.push_back({5, QStringLiteral("漁業実態調査データ"), {}, QStringLiteral("Jittai2"), QStringLiteral("Gyo_JituNen"), {}, true, true, R(1),
                 {}, {img3(2, arrowAbove(R(1)), QStringLiteral("Jittai2"))}});
    s.push_back({6, QStringLiteral("     魚類放流場所・") + kCrLf + QStringLiteral("産卵場所・禁漁区間等"), {}, {},
                 QStringLiteral("Gyo_Sanran"), {}, true, true, R(2), {}, {img3(1, arrowAbove(R(2)))}});
    s.push_back({7, QStringLiteral("漁業・遊漁実態及び") + kCrLf + QStringLiteral("主要魚種の総括図"), {}, {},
                 QStringLiteral("Gyo_Soukatuzu"), {}, false, true, R(3), {}, {img3(3, arrowAbove(R(3)))}});
    s.push_back({8, QStringLiteral("終了"), {}, {}, {}, {}, true, true, {}, {}, {img3(0, tw(600, 4635, 255, 255))}});
    return s;
}

}  // namespace

Gyo_M_BKikitori::Gyo_M_BKikitori(QWidget* parent)
    : FishStageMenu(kStagePre, QStringLiteral("Gyo_M_BKikitori"), QStringLiteral("魚類事前調査様式"), QStringLiteral(" 事前調査様式"),
                    bkikitoriSteps(), parent)
{
}

// --------------------------------------------------------------------------
// Stage 3

namespace {

std::vector<FishMenuStep> gentiRiverSteps()
{
    const int w = 3000, h = 735;
    auto L = [&](int row) { return tw(600, 675 + row * 990, w, h); };
    auto R = [&](int row) { return tw(4200, 675 + row * 990, w, h); };
    std::vector<FishMenuStep> s;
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

std::vector<FishMenuStep> gentiDamSteps()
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
    std::vector<FishMenuStep> s;
    s.push_back({0, QStringLiteral("調査地区入力"), {}, QStringLiteral("Tiku"), QStringLiteral("Gyo_G_Tiku"), {}, true, true,
                 tw(2250, 375, w, h), {}, {img2(1, tw(1950, 1200, 255, 255)), img2(2, tw(3750, 1200, 255, 255)), img2(3, tw(5250, 1200, 255, 255))}});
    s.push_back({12, jiki + kCrLf + sheet1, {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {}, true, true, A(0), {},
                 {img3(9, arrowAbove(A(0)), QStringLiteral("Jiki")), img2(0, tw(300, 1365, 255, 255), QStringLiteral("Jiki"))}});
    s.push_back({1, kai + kCrLf + sheet1b, {}, QStringLiteral("Kai"), QStringLiteral("Gyo_G_Kai"), {}, true, true, A(1), {},
                 {img3(0, arrowAbove(A(1)), QStringLiteral("Kai"))}});
    s.push_back({2, kasyo + kCrLf + sheet1b, {}, QStringLiteral("Kasyo"), QStringLiteral("Gyo_G_Kasyo"), {}, true, true, A(2), {},
                 {img3(1, arrowAbove(A(2)), QStringLiteral("Kasyo"))}});
    s.push_back({4, hohou + kCrLf + sheet1b, {}, QStringLiteral("Hohou"), QStringLiteral("Gyo_G_Hohou"), {}, true, true, A(3), {},
                 {img3(2, arrowAbove(A(3)), QStringLiteral("Hohou"))}});
    s.push_back({3, kekka + kCrLf + sheet1b, {}, QStringLiteral("Kekka"), QStringLiteral("Gyo_G_Kekka"), {}, true, true, A(4), {},
                 {img3(3, arrowAbove(A(4)), QStringLiteral("Kekka")),
                  arrow(QStringLiteral("Image4"), 0, {}, tw(1950, 1665 + 5 * 990 - 300, 255, 255))}});
    s.push_back({14, jiki + kCrLf + sheet2, {}, QStringLiteral("Jiki"), QStringLiteral("Gyo_JikiItiran_Dam"), {}, true, true, B(0), {},
                 {img3(10, arrowAbove(B(0)), QStringLiteral("Jiki")), img2(4, tw(3600, 1365, 255, 255), QStringLiteral("Jiki"))}});
    s.push_back({15, kai + kCrLf + sheet2b, {}, QStringLiteral("Kai_Dam"), QStringLiteral("Gyo_G_Kai_Dam"), {}, true, true, B(1), {},
                 {img3(11, arrowAbove(B(1)), QStringLiteral("Kai_Dam"))}});
    s.push_back({17, hohou + kCrLf + sheet2b, {}, QStringLiteral("Hohou_Dam"), QStringLiteral("Gyo_G_Hohou_Dam"), {}, true, true, B(3), {},
                 {img3(12, tw(5250, B(2).top(), 255, 255)), img3(13, arrowAbove(B(3)), QStringLiteral("Hohou_Dam"))}});
    s.push_back({18, kekka + kCrLf + sheet2b, {}, QStringLiteral("Kekka_Dam"), QStringLiteral("Gyo_G_Kekka_Dam"), {}, true, true, B(4), {},
                 {img3(14, arrowAbove(B(4)), QStringLiteral("Kekka_Dam"))}});
    const std::vector<std::pair<int, std::pair<const char16_t*, const char16_t*>>> side = {
        {5, {u"同定文献", u"Dou_Bunken"}},          {11, {u"写真の整理", u"All_Pic_Hyo"}},
        {6, {u"標本管理", u"Gyo_Hyo_Kanri"}},       {13, {u"重要な位置情報", u"All_JyuyoIti"}},
        {7, {u"調査地区位置図", u"All_TikuItizu"}}, {10, {u"現地調査結果の概要", u"CyosaGaiyo"}},
        {9, {u"その他の生物", u"Sonota_SKakuninHyo"}}};
    int row = 0;
    for (const auto& [index, texts] : side) {
        FishMenuStep step{index, QString::fromUtf16(texts.first), {}, {}, QString::fromUtf16(texts.second), {}, true, true, S(row), {}, {}};
        // Connectors of the side column (never gated).
        if (row >= 1 && row <= 5) step.arrows.push_back(img3(3 + row, arrowAbove(S(row))));
        s.push_back(step);
        ++row;
    }
    s.push_back({8, QStringLiteral("終了"), {}, QStringLiteral("Exit"), {}, {}, true, true, {}, {}, {}});
    return s;
}

}  // namespace

Gyo_M_Genti::Gyo_M_Genti(QWidget* parent)
    : FishStageMenu(kStageField, AppConfig.Systemflag == 1 ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti"),
                    QStringLiteral("魚類現地調査結果入力"), QStringLiteral("現地調査結果入力"),
                    AppConfig.Systemflag == 1 ? gentiDamSteps() : gentiRiverSteps(), parent)
{
}

// --------------------------------------------------------------------------
// Stage 4

namespace {

std::vector<FishMenuStep> seiriSteps()
{
    std::vector<FishMenuStep> s;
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
    : FishStageMenu(kStageResults, QStringLiteral("Gyo_M_Seiri"), QStringLiteral("魚類結果とりまとめ"), QStringLiteral("結果とりまとめ"),
                    seiriSteps(), parent)
{
    if (IsDam()) {
        // The arrow under 重要種一覧表 sits closer to it in the dam edition.
        if (QLabel* a = Image(QStringLiteral("Image3"), 0)) {
            a->setProperty("Twips", tw(2475, 1785, 255, 255));
            a->move(2475 / kTwipsPerPixel, kHeaderHeight + 1785 / kTwipsPerPixel);
        }
    }
}

// --------------------------------------------------------------------------
// Windows still to come

FishPendingWindow::FishPendingWindow(const QString& formName, const QString& caption, QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    message_ = QStringLiteral("「") + caption + QStringLiteral("」の入力画面はまだ利用できません。この版では開くことだけができます。");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(message_, this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* exit = new QPushButton(QStringLiteral("終了"), this);
    exit->setObjectName(QStringLiteral("Command1(1)"));
    layout->addWidget(exit);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 140);
}

const QStringList& FishPendingWindowNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const auto& [name, caption] : FishPendingWindowCaptions()) n << name;
        return n;
    }();
    return names;
}

const std::vector<std::pair<QString, QString>>& FishPendingWindowCaptions()
{
    static const std::vector<std::pair<QString, QString>> list = {
        {QStringLiteral("Gyo_G_Kai"), QStringLiteral("調査回入力")},
        {QStringLiteral("Gyo_G_Kai_Dam"), QStringLiteral("調査回入力(現地調査様式1-2)")},
        {QStringLiteral("Gyo_G_Kasyo"), QStringLiteral("調査対象環境区分入力")},
        {QStringLiteral("Gyo_G_Hohou"), QStringLiteral("調査方法入力")},
        {QStringLiteral("Gyo_G_Hohou_Dam"), QStringLiteral("調査方法入力(現地調査様式1-2)")},
        {QStringLiteral("Gyo_G_Kekka"), QStringLiteral("調査結果入力")},
        {QStringLiteral("Gyo_G_Kekka_Dam"), QStringLiteral("調査結果入力(現地調査様式1-2)")},
        {QStringLiteral("Gyo_Hyo_Kanri"), QStringLiteral("標本管理")},
        {QStringLiteral("Gyo_Gyogu"), QStringLiteral("調査方法")},
        {QStringLiteral("Gyo_Ryutei"), QStringLiteral("流程分布図")},
        {QStringLiteral("Gyo_JituSeiri"), QStringLiteral("漁業実態調査票")},
        {QStringLiteral("Gyo_JituNen"), QStringLiteral("漁業実態調査データ")},
        {QStringLiteral("Gyo_Fujyosi"), QStringLiteral("魚類へい死事例")},
        {QStringLiteral("Gyo_Sojyo"), QStringLiteral("回遊性魚類の遡上・降河状況")},
        {QStringLiteral("Gyo_Sanran"), QStringLiteral("魚類放流場所・産卵場所・禁漁区間等")},
        {QStringLiteral("Gyo_Soukatuzu"), QStringLiteral("漁業・遊漁実態及び主要魚種の総括図")},
        {QStringLiteral("Bun_Catalog"), QStringLiteral("前回調査データ設定")},
        {QStringLiteral("Bun_Catalog_Dam"), QStringLiteral("前回調査データ設定")},
        {QStringLiteral("Bun_Gaiyo"), QStringLiteral("文献概要記録票")},
        {QStringLiteral("Jyo_Kikitori"), QStringLiteral("助言・聞き取り等調査票")},
        {QStringLiteral("Dou_Bunken"), QStringLiteral("同定文献")},
        {QStringLiteral("Bun_HData"), QStringLiteral("種名変更状況一覧表")}};
    return list;
}


}  // namespace fendle
