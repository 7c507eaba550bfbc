// What the trap sheet (トラップ法調査票, 現地調査 503) prints for the coded
// measurements a surveyor types into the trap results window, in both
// editions: a bracketed value, "NG", "-" and plain numbers typed over the
// sample's second catch of placement 1-1/1 (ハタネズミ), saved, the project
// aggregated and the sheet made through the report run; the printed cells
// read back from the written workbook are the texts the window shows for the
// row again ("(17.5)", "NG", never the stored -17.5 or 99999.9), and "―"
// where the window shows "-".

#include "reports/ReportCells.h"
#include "reports/SampleEntryWindows.h"
#include "reports/SampleReportFixture.h"

#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/xlsx/Worksheet.h"

#include <QJsonObject>
#include <cmath>

namespace fendle::test {
// Named, not anonymous: the folder's tests are built together in one unit.
namespace amphibians_insects_printed_measures {

const char* const kSheet = "トラップ法調査票";
const char* const kFields[5] = {"頭胴長", "尾長", "後趾長", "耳長", "体重"};

// One measurement of the catch: typed, stored, shown by the window after the
// save, printed on the sheet.
struct MeasureEntry {
    const char* typed;
    double stored;
    const char* shown;
    const char* printed;
};
// 頭胴長 … 体重 in the window's column order.
const MeasureEntry kEntries[5] = {
    {"81.2", 81.2, "81.2", "81.2"},
    {"-", 0, "-", "―"},
    {"(17.5)", -17.5, "(17.5)", "(17.5)"},
    {"ng", 99999.9, "NG", "NG"},
    {"(14)", -14, "(14.0)", "(14.0)"},
};

// Where the sheet prints the second capture of round 1-1 and its measurements.
struct CaptureCells {
    int row;
    int name;
    int columns[5];
};
const CaptureCells kRiver{34, 3, {14, 16, 17, 21, 24}};
const CaptureCells kDam{29, 6, {24, 27, 29, 31, 35}};

class TrapPrintedMeasuresTest : public SampleReportTest {
protected:
    TrapPrintedMeasuresTest() : SampleReportTest(QStringLiteral("trap_measures")) {}

    Value storedMeasure(const char* field)
    {
        return sample->input().Scalar(
            QStringLiteral("SELECT r.[%1] FROM T_両爬哺調査結果T AS r INNER JOIN T_両爬哺調査設定 AS s ON s.調査設定ID = r.調査設定ID "
                           "WHERE s.業務コード = ? AND s.調査地区 = 1 AND s.調査回 = 1 AND r.種名 = 'ハタネズミ'")
                .arg(U(field)),
            {Value(project.code)});
    }

    void typedToPrinted(SampleEdition edition, const CaptureCells& cells)
    {
        openSample(edition, kBunyaRyohaho, 1);
        ASSERT_FALSE(HasFatalFailure());
        // The sample's catch holds other values, so the sheet cannot print these from its own rows.
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(kFields[i]);
            const Value before = storedMeasure(kFields[i]);
            EXPECT_TRUE(before.isNull() || std::fabs(vb::CDbl(before) - kEntries[i].stored) > 1e-6) << vb::CStr(before).toStdString();
        }
        {
            SampleEntryWindows w(project, dam);
            w.d.step(U("trap results"));
            StageMenu* menu = w.stage(3, U("Ryo_M_Genti"));
            ASSERT_NE(menu, nullptr) << w.d.error().toStdString();
            auto* f = w.d.clickOpen<Ryo_G_Kekka_T>(menu->Command1(4), U("Ryo_G_Kekka_T"));
            ASSERT_NE(f, nullptr) << w.d.error().toStdString();
            w.d.selectRow(f->SS_Kasyo, ResultForm::UnitNumber, 1);  // placement 1-1/1
            ASSERT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColName, 2), U("ハタネズミ"));
            for (int i = 0; i < 5; ++i) w.d.typeCell(f->vaSpread1, Ryo_G_Kekka_T::ColHeadBody + i, 2, U(kEntries[i].typed));
            ASSERT_TRUE(w.d.save(f->Command1[0])) << w.d.error().toStdString();
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColHeadBody + i, 2), U(kEntries[i].shown)) << kFields[i] << ": the window after the save";
            w.d.closeWindow(f);
            ASSERT_TRUE(w.d.ok()) << w.d.error().toStdString();
        }
        // What the window stored: the codes, not the texts.
        for (int i = 0; i < 5; ++i) {
            const Value v = storedMeasure(kFields[i]);
            ASSERT_TRUE(v.isNumber()) << kFields[i];
            EXPECT_NEAR(vb::CDbl(v), kEntries[i].stored, 1e-9) << kFields[i];
        }

        openOutput();
        ASSERT_FALSE(HasFatalFailure());
        runAggregation(kBunyaRyohaho, 1);
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());
        label = U("typed");
        const QString path = run(1, 503, U(kSheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U(kSheet));
        ASSERT_TRUE(wb);
        const xlsx::Worksheet* ws = wb->sheet(1);
        ASSERT_EQ(ws->text(cells.row, cells.name), U("ハタネズミ"));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ws->text(cells.row, cells.columns[i]), U(kEntries[i].printed))
                << kFields[i] << " typed \"" << kEntries[i].typed << "\" (row " << cells.row << " column " << cells.columns[i] << ")";
        // The independent reader sees the same texts.
        const QJsonObject sheet = openpyxlSheet(path, U(kSheet));
        const QJsonObject written = sheet.value(U("cells")).toObject();
        for (int i = 0; i < 5; ++i) {
            const QString ref = A1(cells.row, cells.columns[i]);
            EXPECT_EQ(written.value(ref).toObject().value(U("v")).toVariant().toString(), U(kEntries[i].printed)) << ref.toStdString();
        }
        expectPrintedPages(path, 2);
    }
};

TEST_F(TrapPrintedMeasuresTest, RiverSheetPrintsTheMeasurementsAsTyped) { typedToPrinted(SampleEdition::River, kRiver); }

TEST_F(TrapPrintedMeasuresTest, DamSheetPrintsTheMeasurementsAsTyped) { typedToPrinted(SampleEdition::Dam, kDam); }

}  // namespace amphibians_insects_printed_measures
}  // namespace fendle::test
