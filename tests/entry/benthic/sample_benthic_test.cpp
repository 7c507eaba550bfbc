// The benthic project of the sample survey in both editions: what its forms
// stored (districts of both kinds, rounds with staff and profile, the
// collections of every kind, results resolved by the name check, both
// registers), the conventions its rows keep, and a surveyor opening the
// finished project from the main window: the field chain open step by step,
// the result forms and the registers showing the rows entered.

#include "entry/benthic/BenthicMenus.h"
#include "entry/benthic/BenthicResultForm.h"
#include "entry/benthic/BenthicSpecimenRegister.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/DesignationSelection.h"
#include "species/ImportantSpeciesList.h"
#include "support/ImportantSpeciesAcquisition.h"
#include "support/ModalDriver.h"
#include "support/SampleChecks.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TestText.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>


namespace fendle::test {
namespace {

using Counts = std::map<QString, long>;

// The benthic project's rows, table by table (bookkeeping tables included).
Counts ExpectedBenthicCounts(bool dam)
{
    Counts c = {
        {QStringLiteral("T_調査対象河川流域"), 1}, {QStringLiteral("T_調査担当者"), 2},     {QStringLiteral("T_底生調査方法"), 2},
        {QStringLiteral("T_底生調査地区"), 2},     {QStringLiteral("T_底生標本管理表"), 2}, {QStringLiteral("T_調査担当者一覧"), 5},
    };
    const Counts edition = dam ? Counts{
        {QStringLiteral("T_調査基本情報_ダム湖"), 1}, {QStringLiteral("T_底生時期設定"), 1},    {QStringLiteral("T_底生時期設定_ダム湖"), 2},
        {QStringLiteral("T_底生調査回"), 1},          {QStringLiteral("T_底生調査回_ダム湖"), 2}, {QStringLiteral("T_底生調査回状況"), 6},
        {QStringLiteral("T_底生調査箇所"), 2},        {QStringLiteral("T_底生調査箇所_ダム湖"), 4},
        // One setting per unit: two river-type, four lake units.
        {QStringLiteral("T_底生調査設定"), 6},
        {QStringLiteral("T_底生調査結果"), 4},        {QStringLiteral("T_底生調査結果_ダム湖"), 8},
        // Fetched from the river-type results only: four names.
        {QStringLiteral("T_底生重要種標本管理表"), 4},
        // The important-species list (カワシンジュガイ) and its six designations.
        {QStringLiteral("T_重要種一覧表"), 1},        {QStringLiteral("T_重要種設定"), 6},
        {QStringLiteral("T_データ更新日"), 19},       {QStringLiteral("WT_業務更新テーブル"), 26},
    } : Counts{
        {QStringLiteral("T_調査基本情報"), 1},        {QStringLiteral("T_区間設定"), 2},       {QStringLiteral("T_底生時期設定"), 2},
        // Round 1-2: five quadrats and a qualitative line present but not collected.
        {QStringLiteral("T_底生調査回"), 3},          {QStringLiteral("T_底生調査箇所"), 13},  {QStringLiteral("T_底生調査設定"), 8},
        {QStringLiteral("T_底生調査結果"), 19},
        // Thirteen distinct names among the results.
        {QStringLiteral("T_底生重要種標本管理表"), 13},
        // The important-species list (カワシンジュガイ, マシジミ) and its six designations.
        {QStringLiteral("T_重要種一覧表"), 2},        {QStringLiteral("T_重要種設定"), 6},
        {QStringLiteral("T_データ更新日"), 15},       {QStringLiteral("WT_業務更新テーブル"), 21},
    };
    c.insert(edition.begin(), edition.end());
    if (!dam) {
        // Six staff, all six 調査担当者 of round 1-2.
        c[QStringLiteral("T_調査担当者")] = 6;
        c[QStringLiteral("T_調査担当者一覧")] = 10;
    }
    return c;
}

class SampleBenthicTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (HasFatalFailure()) return;
        benthic = db->survey().project(2);
        ASSERT_GT(benthic.code, 0);
    }
    Database& in() { return db->input(); }
    QStringList rows(const QString& sql) { return RowTexts(in(), sql, {Value(benthic.code)}); }
    long number(const QString& sql)
    {
        const Value v = in().Scalar(sql, {Value(benthic.code)});
        return v.isNull() ? -1 : static_cast<long>(vb::CLng(v));
    }
    // The benthic project opened from the main window's list: its group data menu.
    All_Main* openProject()
    {
        LoadProgram();
        return HasFatalFailure() ? nullptr : OpenGroupDataMenu(benthic.code, dam());
    }
    template <class W>
    W* open(StageMenu* menu, int step, const QString& name)
    {
        EXPECT_TRUE(menu->Command1(step)->isEnabled()) << name.toStdString();
        QTest::mouseClick(menu->Command1(step), Qt::LeftButton);
        QApplication::processEvents();
        return qobject_cast<W*>(FindOpenForm(name));
    }
    void keep(QWidget* w, const QString& name)
    {
        const QString file = name + QStringLiteral("-") + SampleEditionName(GetParam()) + QStringLiteral(".png");
        const QString path = prog.file(file);
        w->grab().save(path);
        KeepOutput(path, file);
    }
    // "地区-回-箇所|kind|key|names" of every unit a result form lists, with the names it shows.
    static QStringList units(Tei_G_Kekka* f)
    {
        QStringList out;
        for (int u = 1; u <= f->SS_Kasyo->MaxRows(); ++u) {
            f->SS_Kasyo->SetActiveCell(Tei_G_Kekka::UnitNumber, u);
            QApplication::processEvents();
            QStringList names;
            for (int r = 1; r <= f->vaSpread1->MaxRows(); ++r)
                if (!f->vaSpread1->GetText(Tei_G_Kekka::ColName, r).isEmpty()) names << f->vaSpread1->GetText(Tei_G_Kekka::ColName, r);
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(f->SS_Kasyo->GetText(Tei_G_Kekka::UnitNumber, u), f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKindName, u),
                            f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKeyText, u), names.join(u','));
        }
        return out;
    }

    SampleProject benthic;
};

TEST_P(SampleBenthicTest, TheProjectHoldsTheRowsEnteredThroughItsForms)
{
    EXPECT_EQ(benthic.name, dam() ? QStringLiteral("豊平峡ダム底生動物調査") : QStringLiteral("石狩川底生動物調査"));
    const Counts actual = ProjectRowCounts(in(), benthic.code, dam());
    const Counts expected = ExpectedBenthicCounts(dam());
    for (const auto& [table, n] : expected) {
        const auto it = actual.find(table);
        EXPECT_EQ(it == actual.end() ? 0 : it->second, n) << table.toStdString();
    }
    for (const auto& [table, n] : actual) EXPECT_TRUE(expected.count(table)) << table.toStdString() << " holds " << n << " rows";

    if (dam()) {
        // Sheet 1-1 gives the lake district (Flag 1), sheet 1-2 the river-type one.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, Flag, 地区番号, 地区名 FROM T_底生調査地区 WHERE 業務コード = ? ORDER BY 調査地区")),
                  (QStringList{QStringLiteral("1|1|L-1|湖心"), QStringLiteral("2|0|R-1|流入河川")}));
        // Lake rounds: the particle-size sediment entry with its sizes, the profile of three depths in order.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード, 調査年月日1, 底質の性状2 FROM T_底生調査回_ダム湖 WHERE 業務コード = ? ORDER BY 調査回")),
                  (QStringList{QStringLiteral("1|1|3|2026/07/14|2"), QStringLiteral("1|2|4|2026/10/06|2")}));
        EXPECT_EQ(rows(QStringLiteral("SELECT 水深 FROM T_底生調査回状況 WHERE 業務コード = ? AND 調査回 = 1 ORDER BY 整列番号")),
                  (QStringList{QStringLiteral("0.5"), QStringLiteral("10"), QStringLiteral("30")}));
        // Fixed points by grab (method codes 1 and 2) and the qualitative 湖岸部（植生あり）.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査回, 底生調査区分コード, 水域環境区分コード, コドラート番号, 底生採集方法コード FROM T_底生調査箇所_ダム湖 "
                                      "WHERE 業務コード = ? ORDER BY 調査回, 整列番号")),
                  (QStringList{QStringLiteral("1|3|0|1|1"), QStringLiteral("1|3|0|2|2"), QStringLiteral("1|1|2|0|0"), QStringLiteral("2|3|0|1|1")}));
        // Lake round 1-2 took no transparency (Null) and found no oxidised layer (a typed 0).
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査回, 透明度, 酸化層厚 FROM T_底生調査回_ダム湖 WHERE 業務コード = ? ORDER BY 調査回")),
                  (QStringList{QStringLiteral("1|3.2|1.5"), QStringLiteral("2|NULL|0")}));
        // The dam edition stores 気温 and writes the hidden 電気伝導度 as loaded (none: Null).
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 気温, 電気伝導度, 水温 FROM T_底生調査回 WHERE 業務コード = ?")),
                  QStringList{QStringLiteral("2|1|15|NULL|8.5")});
        // The inflowing river's quadrat: flow typed 0, depth left empty.
        EXPECT_EQ(rows(QStringLiteral("SELECT 流速, 水深 FROM T_底生調査箇所 WHERE 業務コード = ? AND 底生調査区分コード = 2")),
                  QStringList{QStringLiteral("0|NULL")});
    } else {
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, Flag, 地区番号, 地区名, 感潮の有無 FROM T_底生調査地区 WHERE 業務コード = ? ORDER BY 調査地区")),
                  (QStringList{QStringLiteral("1|0|B-1|石狩大橋|0"), QStringLiteral("2|0|B-2|河口|1")}));
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード, 電気伝導度, 水際の状況101, 水際の状況109 FROM T_底生調査回 WHERE 業務コード = ? "
                                      "ORDER BY 調査地区, 調査回")),
                  (QStringList{QStringLiteral("1|1|1|120.5|70|+"), QStringLiteral("1|2|4|135|70|+"), QStringLiteral("2|1|1|NULL|70|+")}));
        // Round 2-1's conductivity was left empty (Null above); round 1-1's quadrat 2:
        // flow typed 0, depth left empty.
        EXPECT_EQ(rows(QStringLiteral("SELECT コドラート番号, 流速, 水深 FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 "
                                      "AND 底生調査区分コード = 2 ORDER BY 整列番号")),
                  (QStringList{QStringLiteral("1|45|25"), QStringLiteral("2|0|NULL")}));
        // Quadrats 1 and 2 and two qualitative categories (早瀬 with 平瀬, 淵 with 淵尻・淵頭) on spot 1-1-1.
        EXPECT_EQ(rows(QStringLiteral("SELECT 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, コドラート番号, 整列番号 FROM T_底生調査箇所 "
                                      "WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 ORDER BY 整列番号")),
                  (QStringList{QStringLiteral("2|0|102|1|1"), QStringLiteral("2|0|102|2|2"), QStringLiteral("1|1010|101|0|3"), QStringLiteral("1|2010|104|0|4")}));
        // Round 1-2: quadrats 1 to 5, and 淵 present but not collected for a reason of the form's full length.
        EXPECT_EQ(rows(QStringLiteral("SELECT コドラート番号 FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2 AND 底生調査区分コード = 2 "
                                      "ORDER BY 整列番号")),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
        EXPECT_EQ(rows(QStringLiteral("SELECT 底生環境区分コード, 理由 FROM T_底生調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2 AND 理由 <> ''")),
                  QStringList{QStringLiteral("103|増水で淵が深く流れも速いため、安全を考えて採集を見合わせた。")});
        // Round 1-2's six persons, all 調査担当者 (区分 3).
        EXPECT_EQ(rows(QStringLiteral("SELECT 区分, Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2 GROUP BY 区分")),
                  QStringList{QStringLiteral("3|6")});
    }
    // Every collection row has its own map key, drawn with the edition's prefix.
    const QString prefix = dam() ? QStringLiteral("D") : QStringLiteral("R");
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_底生調査箇所 WHERE 業務コード = ? AND (GISリンクキー IS NULL OR substr(GISリンクキー, 1, 1) <> '") +
                     prefix + QStringLiteral("')")),
              0);
    // Each round's staff come from the project's staff, with their affiliation.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 a WHERE a.業務コード = ? AND a.箇所番号 IS NULL AND EXISTS (SELECT 1 FROM T_調査担当者 s "
                                    "WHERE s.業務コード = a.業務コード AND s.氏名 = a.氏名 AND s.所属 = a.所属)")),
              dam() ? 5 : 10);
    const QStringList breaches = CheckSurveyTables(in(), benthic.code, 2, dam());
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join(u'\n').toStdString();
}

TEST_P(SampleBenthicTest, ResultsAndRegistersAreResolvedByTheNameCheck)
{
    const QString results = QStringLiteral("SELECT r.種名, r.目録階層コード, r.種コード, r.個体数, r.入力順2, r.GISリンクキー, s.調査地区, s.調査回, s.箇所番号 "
                                           "FROM T_底生調査結果%1 r INNER JOIN T_底生調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?");
    const QString all = results.arg(QString()) + QStringLiteral(" UNION ALL ") + results.arg(QStringLiteral("_ダム湖"));
    const SqlParams twice{Value(benthic.code), Value(benthic.code)};
    EXPECT_EQ(RowTexts(in(), QStringLiteral("SELECT Count(*) FROM (") + all + QStringLiteral(")"), twice), QStringList{dam() ? QStringLiteral("12") : QStringLiteral("19")});
    // The check resolved every name to its catalog species.
    EXPECT_EQ(RowTexts(in(), QStringLiteral("SELECT Count(*) FROM (") + all + QStringLiteral(") x WHERE x.種コード IS NULL OR x.目録階層コード <> 0"), twice),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(RowTexts(in(), QStringLiteral("SELECT DISTINCT 種コード FROM (") + all + QStringLiteral(") x WHERE x.種名 = 'カワシンジュガイ'"), twice),
              QStringList{QStringLiteral("19000093")});
    // Important species (designated in the shipped masters) and specified aliens are among the results.
    EXPECT_GE(vb::CLng(in().Scalar(QStringLiteral("SELECT Count(DISTINCT 種コード) FROM (") + all +
                                       QStringLiteral(") x WHERE x.種コード IN (SELECT 種コード FROM 特定種生物名マスタ)"),
                                   twice)),
              1);
    EXPECT_GE(vb::CLng(in().Scalar(QStringLiteral("SELECT Count(DISTINCT 種コード) FROM (") + all +
                                       QStringLiteral(") x WHERE x.種コード IN (SELECT 種コード FROM 外来種生物名マスタ)"),
                                   twice)),
              2);
    // Each result row carries its unit's map key and its place in the unit's grid.
    EXPECT_EQ(RowTexts(in(), QStringLiteral("SELECT Count(*) FROM (") + all + QStringLiteral(") x WHERE x.GISリンクキー IS NULL OR x.入力順2 < 1"), twice),
              QStringList{QStringLiteral("0")});
    // The important-species register: the distinct names of the river-type results, codes resolved.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 業務コード = ?")),
              number(QStringLiteral("SELECT Count(DISTINCT r.種名) FROM T_底生調査結果 r INNER JOIN T_底生調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?")));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 業務コード = ? AND (種コード IS NULL OR 調査地区 IS NULL OR 同定者所属 IS NULL)")), 0);
    // The taxon register: two taxa with their districts' keys and environments.
    EXPECT_EQ(rows(QStringLiteral("SELECT 分類群, 地区番号, 調査地区 FROM T_底生標本管理表 WHERE 業務コード = ? ORDER BY 整列番号")),
              dam() ? (QStringList{QStringLiteral("ユスリカ科|L-1|1"), QStringLiteral("カゲロウ目|R-1|2")})
                    : (QStringList{QStringLiteral("カゲロウ目|B-1|1"), QStringLiteral("トビケラ目|B-2|2")}));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_底生標本管理表 WHERE 業務コード = ? AND 調査対象環境区分コード > 0")), 2);
}

TEST_P(SampleBenthicTest, TheFieldChainOpensFromTheMainWindowAndTheFormsShowTheRows)
{
    ScriptedMessages boxes;
    All_Main* menu = openProject();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    auto* genti = qobject_cast<StageMenu*>(FindOpenForm(dam() ? QStringLiteral("Tei_M_Genti2") : QStringLiteral("Tei_M_Genti")));
    ASSERT_NE(genti, nullptr);
    // Every step of the chain is open now (the dam edition's two sheets too).
    const std::vector<int> steps = dam() ? std::vector<int>{0, 13, 14, 15, 16, 12, 1, 2, 3} : std::vector<int>{0, 12, 1, 2, 3};
    for (int step : steps) EXPECT_TRUE(genti->Command1(step)->isEnabled()) << "step " << step;
    keep(genti, QStringLiteral("sample-benthic-field-menu"));

    auto* river = open<Tei_G_Kekka>(genti, 3, QStringLiteral("Tei_G_Kekka"));
    ASSERT_NE(river, nullptr);
    const QStringList riverUnits =
        dam() ? QStringList{QStringLiteral("R-1|定性採集|早瀬|シロハラコカゲロウ,カワシンジュガイ"),
                            QStringLiteral("R-1|定量採集|コドラート番号.1|ヒゲナガカワトビケラ,モンカゲロウ")}
              : QStringList{QStringLiteral("B-1|定性採集|早瀬|シロハラコカゲロウ,ヒゲナガカワトビケラ,ゲンジボタル"),
                            QStringLiteral("B-1|定性採集|淵|カワニナ,マシジミ,アメリカザリガニ"),
                            QStringLiteral("B-1|定量採集|コドラート番号.1|シロハラコカゲロウ,ウルマーシマトビケラ,オオユスリカ"),
                            QStringLiteral("B-1|定量採集|コドラート番号.2|モンカゲロウ,ウルマーシマトビケラ"),
                            QStringLiteral("B-1|定性採集|早瀬|ヒゲナガカワトビケラ,カワシンジュガイ"),
                            QStringLiteral("B-1|定性採集|淵|"),
                            QStringLiteral("B-1|定量採集|コドラート番号.1|シロハラコカゲロウ,サカマキガイ"),
                            QStringLiteral("B-1|定量採集|コドラート番号.2|"),
                            QStringLiteral("B-1|定量採集|コドラート番号.3|"),
                            QStringLiteral("B-1|定量採集|コドラート番号.4|"),
                            QStringLiteral("B-1|定量採集|コドラート番号.5|"),
                            QStringLiteral("B-2|定性採集|淵|タイワンシジミ,セスジユスリカ"),
                            QStringLiteral("B-2|定量採集|コドラート番号.1|オオユスリカ,カワニナ")};
    EXPECT_EQ(units(river), riverUnits);
    // Units with results are coloured as stored; those without (round 1-2's
    // empty quadrats and its line not collected) are not; nothing to save.
    for (int u = 1; u <= river->SS_Kasyo->MaxRows(); ++u)
        EXPECT_EQ(river->SS_Kasyo->RowBackColor(u), riverUnits.value(u - 1).endsWith(u'|') ? QColor(Qt::white) : QColor(192, 192, 255)) << u;
    EXPECT_FALSE(river->Command1[0]->isEnabled());
    keep(river, QStringLiteral("sample-benthic-results"));
    river->close();

    if (dam()) {
        auto* lake = open<Tei_G_Kekka>(genti, 16, QStringLiteral("Tei_G_Kekka_Dam"));
        ASSERT_NE(lake, nullptr);
        EXPECT_EQ(units(lake), (QStringList{QStringLiteral("L-1|定性採集|湖岸部（植生あり）|サカマキガイ,カワニナ,タイワンシジミ"),
                                            QStringLiteral("L-1|定点採集|採集番号.1|オオユスリカ,セスジユスリカ"),
                                            QStringLiteral("L-1|定点採集|採集番号.2|オオユスリカ,サカマキガイ"),
                                            QStringLiteral("L-1|定点採集|採集番号.1|オオユスリカ")}));
        keep(lake, QStringLiteral("sample-benthic-lake-results"));
        lake->close();
    }

    using R = Tei_Hyo_Kanri;
    auto* important = open<R>(genti, 5, QStringLiteral("Tei_Hyo_Kanri"));
    ASSERT_NE(important, nullptr);
    const long fetched = dam() ? 4 : 13;
    EXPECT_EQ(important->SS1->MaxRows(), fetched + 1);  // and the spare line
    EXPECT_EQ(important->SS1->GetText(important->Col(R::FSpecimen), 1), QStringLiteral("T-001"));
    EXPECT_EQ(important->SS1->GetText(important->Col(R::FCollectorOrg), 1), QStringLiteral("北海道水生生物研究所"));
    EXPECT_EQ(important->SS1->GetText(important->Col(R::FRiver), 1), QStringLiteral("石狩川"));
    EXPECT_FALSE(important->Command1[0]->isEnabled());
    keep(important, QStringLiteral("sample-benthic-important-register"));
    important->close();

    auto* taxa = open<R>(genti, 8, QStringLiteral("Tei_Hyo_Kanri2"));
    ASSERT_NE(taxa, nullptr);
    EXPECT_EQ(taxa->SS1->GetText(taxa->Col(R::FName), 1), dam() ? QStringLiteral("ユスリカ科") : QStringLiteral("カゲロウ目"));
    EXPECT_FALSE(taxa->SS1->GetText(taxa->Col(R::FEnvironment), 1).isEmpty());
    EXPECT_EQ(taxa->SS1->GetText(taxa->Col(R::FDistrict), 2), dam() ? QStringLiteral("R-1") : QStringLiteral("B-2"));
    keep(taxa, QStringLiteral("sample-benthic-register"));
    taxa->close();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

// The results menu's important-species list acquires the important benthos
// of the results under the designations chosen, and nothing else.
TEST_P(SampleBenthicTest, TheImportantSpeciesListAcquiresTheImportantBenthos)
{
    ScriptedMessages boxes;
    All_Main* menu = openProject();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[3], Qt::LeftButton);
    QApplication::processEvents();
    auto* seiri = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Tei_M_Seiri")));
    ASSERT_NE(seiri, nullptr);
    // カワシンジュガイ is designated under 20001, マシジミ under 60001.
    const QStringList names = AcquireImportantSpecies(seiri, {QStringLiteral("20001"), QStringLiteral("60001")}, boxes);
    EXPECT_TRUE(names.contains(QStringLiteral("カワシンジュガイ"))) << names.join(u',').toStdString();
    EXPECT_EQ(names.contains(QStringLiteral("マシジミ")), !dam()) << names.join(u',').toStdString();  // the dam project has none
    EXPECT_FALSE(names.contains(QStringLiteral("シロハラコカゲロウ")));
    EXPECT_FALSE(names.contains(QStringLiteral("アメリカザリガニ")));
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleBenthicTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
