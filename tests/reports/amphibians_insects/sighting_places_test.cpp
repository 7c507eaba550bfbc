// What the sighting and field-sign sheet (目撃法フィールドサイン法等調査票,
// 現地調査 501) prints in 観察環境: the name of the 観察状況 the surveyor chose
// in the field-sign results window (堤外地, 堤内地, 堤防), never the place of
// the entry in the window's list, which is what the window keeps. The
// sample's records are entered with 堤外地 and 堤内地; the test chooses 堤防
// for the record that had none, in the window over a copy of the sample
// survey, has the project aggregated by the run and the sheet made by the
// report run, reads the workbook back and has LibreOffice print it; the
// river and the dam edition's sheet (観察環境 in U and Y, 種名 in L and N).

#include "reports/SampleEntryWindows.h"
#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "platform/ui/SpreadGrid.h"

namespace fendle::test {
namespace {

const char* const kSheet = "目撃法フィールドサイン法等調査票";

struct SightingSheet {
    SampleEdition edition;
    int nameColumn, placeColumn;
};
const SightingSheet kSheets[] = {{SampleEdition::River, 12, 21}, {SampleEdition::Dam, 14, 25}};

// The records of the sample by species, with the place the sheet prints.
const std::pair<const char*, const char*> kPlaces[] = {
    {"ホンドタヌキ", "堤外地"},     {"シマヘビ", "堤内地"},       {"ホンドギツネ", "堤防"},
    {"ニホンアカガエル", "堤外地"}, {"アカハライモリ", "堤外地"},
};

class SightingPlacesTest : public AmphibianInsectReportTest {
protected:
    // In the field-sign results window, round 1-2's record (ホンドギツネ,
    // entered without a place) gets 堤防; saved.
    void choosePlace(SampleDriver& d, StageMenu* genti)
    {
        d.step(QStringLiteral("field-sign results window"));
        auto* f = d.clickOpen<Ryo_G_Kekka_F>(genti->Command1(3), QStringLiteral("Ryo_G_Kekka_F"));
        ASSERT_NE(f, nullptr) << d.error().toStdString();
        const int unit = f->FindUnit(1, 2);
        ASSERT_GT(unit, 0) << "round 1-2 is not listed";
        d.selectRow(f->SS_Kasyo, ResultForm::UnitNumber, unit);
        ASSERT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_F::ColName, 1), U("ホンドギツネ"));
        ASSERT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_F::ColPlace, 1), -1) << "entered without a place";
        EXPECT_TRUE(d.chooseCellText(f->vaSpread1, Ryo_G_Kekka_F::ColPlace, 1, U("堤防")));
        EXPECT_TRUE(d.save(f->Command1[0])) << d.error().toStdString();
        d.closeWindow(f);
    }
    // What the window stored for each species: the places in its list.
    QStringList stored()
    {
        QStringList out;
        for (const auto& [name, place] : kPlaces)
            out << vb::CStr(vb::Nz(sample->input().Scalar(
                       U("SELECT R.観察環境 FROM T_両爬哺調査結果F AS R INNER JOIN T_両爬哺調査設定 AS S ON S.調査設定ID = R.調査設定ID "
                         "WHERE S.業務コード = ? AND R.種名 = ?"),
                       {Value(project.code), Value(U(name))})));
        return out;
    }
};

TEST_F(SightingPlacesTest, TheSheetPrintsThePlaceChosenByItsName)
{
    for (const SightingSheet& c : kSheets) {
        SCOPED_TRACE(c.edition == SampleEdition::Dam ? "dam" : "river");
        openSample(c.edition, kBunyaRyohaho);
        ASSERT_FALSE(HasFatalFailure());
        {
            SampleEntryWindows w(project, dam);
            StageMenu* genti = w.stage(3, U("Ryo_M_Genti"));
            ASSERT_NE(genti, nullptr) << w.d.error().toStdString();
            choosePlace(w.d, genti);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(w.d.ok()) << w.d.error().toStdString();
        }
        // The window keeps the place of the entry in its list (堤外地 0, 堤内地 1, 堤防 2).
        ASSERT_EQ(stored(), (QStringList{U("0"), U("1"), U("2"), U("0"), U("0")}));
        openOutput();
        ASSERT_FALSE(HasFatalFailure());
        runAggregation(kBunyaRyohaho);
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());

        QString path;
        auto wb = make(1, 501, U(kSheet), dam ? U("places_dam") : U("places_river"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        std::map<QString, QStringList> printed;
        for (int r = 1; r <= ws->lastRow(); ++r) printed[ws->text(r, c.nameColumn)] << ws->text(r, c.placeColumn);
        for (const auto& [name, place] : kPlaces) EXPECT_EQ(printed[U(name)], QStringList{U(place)}) << name;
        expectReaderSheet(path, U(kSheet), true);
        expectPrintedPages(path, int(ws->rowBreaks().size()) + 1);
        closeProject();
    }
}

}  // namespace
}  // namespace fendle::test
