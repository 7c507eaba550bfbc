// What the benthic field survey sheets print for the codes a surveyor
// chooses: a quadrat's bed materials by their symbols (河床材料マスタ's
// 河床材料記号, 細礫 as fG), its gravel states by their names (礫の状態マスタ)
// and, in the river edition, a district's tidal-flat material by its name
// (干潟の河床材料マスタ). The choices are made in the spot window
// (調査箇所) and the district window over a copy of the sample survey, the
// project aggregated by the run, the sheet made by the report run and read
// back from the written workbook, and printed by LibreOffice: the river
// edition's 現地調査票1-1 (現地調査 201; materials joined by "/" in T, the
// three gravel states by "," in W) and the dam edition's river-area sheet
// 現地調査票1-2（河川域） (206; U and W, both joined by "/").

#include "reports/SampleEntryWindows.h"
#include "reports/benthic/BenthicReportFixture.h"

#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/DistrictForm.h"
#include "platform/ui/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace fendle::test {
namespace {

// One edition's sheet and the quadrats it prints, in its order (district,
// round, quadrat): each quadrat's 河床材料 and 礫の状態 cells.
struct QuadratSheet {
    SampleEdition edition;
    int32_t id;
    const char* sheet;
    const char* stageMenu;
    long pageRows, firstQuadratRow, quadratsPerPage;
    int materialColumn, gravelColumn;
    // The river-type district and round whose first spot's first two
    // quadrats are edited.
    int32_t district, round;
    std::vector<std::pair<const char*, const char*>> printed;  // every quadrat: materials, gravels
};

const QuadratSheet kSheets[] = {
    // River: round 1-1 with quadrats 1 and 2, round 1-2 with 1-5, round 2-1 with 1; 細礫 chosen for every one.
    {SampleEdition::River, 201, "現地調査票1-1", "Tei_M_Genti", 39, 11, 4, 20, 23, 1, 1,
     {{"fG/S/R", "浮き石,,沈み石"}, {"fG", ",はまり石"}, {"fG", ""}, {"fG", ""}, {"fG", ""}, {"fG", ""}, {"fG", ""}, {"fG", ""}}},
    // Dam: the inflowing river's district 2, round 2-1, its one quadrat.
    {SampleEdition::Dam, 206, "現地調査票1-2（河川域）", "Tei_M_Genti2", 47, 11, 3, 21, 23, 2, 1, {{"fG/S/R", "浮き石/沈み石"}}},
};

class BenthicMasterNamesTest : public BenthicReportTest {
protected:
    // In the spot window, the first spot of the district's round: quadrat 1
    // gets 砂 and 岩盤 as its second and third bed materials and 浮き石 and
    // 沈み石 as its first and third gravel states, quadrat 2 (when there is
    // one) はまり石 as its second; saved.
    void enterQuadrats(SampleDriver& d, StageMenu* genti, const QuadratSheet& c)
    {
        d.step(QStringLiteral("spot window"));
        auto* f = d.clickOpen<Tei_G_Kasyo>(genti->Command1(2), QStringLiteral("Tei_G_Kasyo"));
        ASSERT_NE(f, nullptr) << d.error().toStdString();
        const int unit = f->FindRow(c.district, c.round, 1);
        ASSERT_GT(unit, 0) << "spot " << c.district << "-" << c.round << "-1 is not listed";
        d.selectRow(f->SS_Kasyo, 4, unit);
        f->SSTab1->setCurrentIndex(0);
        const auto& cc = f->CC();
        SpreadGrid* g = f->vaSpread1;
        ASSERT_EQ(g->GetText(cc.no, 1), U("1"));
        EXPECT_TRUE(d.chooseCellText(g, cc.material + 1, 1, U("砂")));
        EXPECT_TRUE(d.chooseCellText(g, cc.material + 2, 1, U("岩盤")));
        EXPECT_TRUE(d.chooseCellText(g, cc.gravel, 1, U("浮き石")));
        EXPECT_TRUE(d.chooseCellText(g, cc.gravel + 2, 1, U("沈み石")));
        if (g->GetText(cc.no, 2) == U("2")) EXPECT_TRUE(d.chooseCellText(g, cc.gravel + 1, 2, U("はまり石")));
        EXPECT_TRUE(d.save(f->Command1[0])) << d.error().toStdString();
        d.closeWindow(f);
    }
    // In the district window, district 2 (the river mouth, tidal): 干潟の有無
    // ticked and 砂泥 chosen as its tidal-flat material; saved.
    void enterTidalFlat(SampleDriver& d, StageMenu* genti)
    {
        d.step(QStringLiteral("district window"));
        auto* f = d.clickOpen<Tei_G_Tiku>(genti->Command1(0), QStringLiteral("Tei_G_Tiku"));
        ASSERT_NE(f, nullptr) << d.error().toStdString();
        int row = 0;
        for (int r = 1; r <= f->SS_Tiku->MaxRows(); ++r)
            if (f->SS_Tiku->GetText(1, r) == U("2")) row = r;
        ASSERT_GT(row, 0) << "district 2 is not listed";
        d.selectRow(f->SS_Tiku, 1, row);
        ASSERT_EQ(f->Text3->text(), U("B-2"));
        ASSERT_TRUE(f->Check3->isEnabled());
        f->Check3->click();
        ASSERT_TRUE(f->Check3->isChecked());
        EXPECT_TRUE(d.choose(f->Combo6, U("砂泥")));
        EXPECT_TRUE(d.save(f->Command1[0])) << d.error().toStdString();
        d.closeWindow(f);
    }
    // The stored codes, as the windows wrote them into the input file.
    QString storedQuadrat(const QuadratSheet& c)
    {
        return vb::CStr(vb::Nz(sample->input().Scalar(
            U("SELECT 河床材料コード1 & '/' & 河床材料コード2 & '/' & 河床材料コード3 & '|' & 礫の状況コード1 & '/' & 礫の状況コード2 "
              "& '/' & 礫の状況コード3 FROM T_底生調査箇所 WHERE 業務コード=? AND 調査地区=? AND 調査回=? AND 箇所番号=1 "
              "AND 底生調査区分コード=2 AND コドラート番号=1"),
            {Value(project.code), Value(c.district), Value(c.round)})));
    }
};

TEST_F(BenthicMasterNamesTest, QuadratsPrintTheBedMaterialsSymbolsAndTheGravelStatesNames)
{
    for (const QuadratSheet& c : kSheets) {
        SCOPED_TRACE(c.sheet);
        openSample(c.edition, kBunyaBenthos);
        ASSERT_FALSE(HasFatalFailure());
        {
            SampleEntryWindows w(project, dam);
            StageMenu* genti = w.stage(3, U(c.stageMenu));
            ASSERT_NE(genti, nullptr) << w.d.error().toStdString();
            enterQuadrats(w.d, genti, c);
            ASSERT_FALSE(HasFatalFailure());
            if (!dam) enterTidalFlat(w.d, genti);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(w.d.ok()) << w.d.error().toStdString();
        }
        // 細礫 3, 砂 2, 岩盤 9; 浮き石 1, none (Null), 沈み石 3.
        ASSERT_EQ(storedQuadrat(c), U("3/2/9|1//3"));
        openOutput();
        ASSERT_FALSE(HasFatalFailure());
        runAggregation(kBunyaBenthos);
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());

        label = dam ? U("master_names_dam") : U("master_names_river");
        const QString path = run(1, c.id, U(c.sheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U(c.sheet));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        std::vector<std::pair<QString, QString>> printed;
        for (int r = 1; r <= ws->lastRow(); ++r) {
            const long pageRow = (r - 1) % c.pageRows + 1;
            if (pageRow < c.firstQuadratRow || pageRow >= c.firstQuadratRow + c.quadratsPerPage) continue;
            bool number = false;
            ws->text(r, 3).toInt(&number);
            if (number) printed.emplace_back(ws->text(r, c.materialColumn), ws->text(r, c.gravelColumn));
        }
        std::vector<std::pair<QString, QString>> expected;
        for (const auto& [materials, gravels] : c.printed) expected.emplace_back(U(materials), U(gravels));
        EXPECT_EQ(printed, expected);

        if (!dam) {
            // The district rows (page row 5, 地区番号 in D): B-1 without a
            // tidal flat "-", B-2 its material's name.
            for (const auto& [number, flat] : {std::pair{"B-1", "-"}, std::pair{"B-2", "砂泥"}}) {
                QStringList texts;
                for (int r = 5; r <= ws->lastRow(); r += int(c.pageRows))
                    if (ws->text(r, 4) == U(number)) texts << ws->text(r, 29);
                ASSERT_FALSE(texts.isEmpty()) << "no district row of " << number;
                for (const QString& t : texts) EXPECT_EQ(t, U(flat)) << number;
            }
        }
        expectReaderSheet(path, U(c.sheet), true);
        expectPrintedPages(path, int(ws->rowBreaks().size()) + 1);
        closeProject();
    }
}

}  // namespace
}  // namespace fendle::test
