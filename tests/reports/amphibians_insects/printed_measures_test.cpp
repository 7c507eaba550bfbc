// What the trap sheet (トラップ法調査票, 現地調査 503) prints for the coded
// measurements a surveyor types into the trap results window, in both
// editions: a bracketed value, "NG", "-" and plain numbers typed over the
// sample's second catch of placement 1-1/1 (ハタネズミ), saved, the project
// aggregated and the sheet made through the report run; the printed cells
// read back from the written workbook are the texts the window shows for the
// row again ("(17.5)", "NG", never the stored -17.5 or 99999.9), and "―"
// where the window shows "-". Then the widest of every kind the window takes
// (a bracketed four-digit value, the largest number, "NG", "-" and nothing,
// each in every body-size column, and the largest fore-foot sizes), typed
// over the sample's catches of that placement and into rows added under
// them: the sheet, as LibreOffice prints it, shows each whole in its cell at
// the cell's font size (never shrunk below it), on the pages the sheet's
// setup makes.

#include "reports/ReportCells.h"
#include "reports/SampleEntryWindows.h"
#include "reports/SampleReportFixture.h"

#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/xlsx/Worksheet.h"
#include "support/GridTyping.h"
#include "support/PrintedCells.h"
#include "support/PrintedPages.h"

#include <QJsonObject>
#include <QTest>
#include <array>
#include <functional>
#include <algorithm>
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

// Where the sheet prints the second capture of round 1-1: its row, its
// name's column and the columns of 頭胴長 … 体重 and of 前趾長×幅.
struct CaptureCells {
    int row;
    int name;
    int columns[5];
    int fore;
};
const CaptureCells kRiver{34, 3, {12, 15, 18, 21, 24}, 27};
const CaptureCells kDam{29, 6, {24, 27, 29, 31, 35}, 38};

// The widest text of each kind a body-size cell of the window takes (at most
// six characters), as typed and as the sheet prints it: a bracketed value
// (tidied to one decimal), the largest number, "NG", "-" and nothing.
struct WidestKind {
    const char* typed;
    const char* printed;
};
const WidestKind kWidest[5] = {{"(9999)", "(9999.0)"}, {"9999.9", "9999.9"}, {"ng", "NG"}, {"-", "―"}, {"", "―"}};
// Five catches of placement 1-1/1: catch i has kind (i + c) % 5 in body-size
// column c, so that every column prints every kind; the fore-foot sizes
// of catch i: the largest numbers for the first, none for the second,
// small ones for the rest.
const std::pair<const char*, const char*> kFore[5] = {{"9999.9", "9999.9"}, {"", ""}, {"12.5", "8.0"}, {"3.5", "2.5"}, {"10.0", "7.5"}};
const char* const kForePrinted[5] = {"9999.9×9999.9", "―", "12.5×8.0", "3.5×2.5", "10.0×7.5"};

// The steps both cases share: the trap results window over placement 1-1/1
// of the sample (アカネズミ and ハタネズミ), and the sheet made from what it saved.
class TrapMeasureSheetTest : public SampleReportTest {
protected:
    using SampleReportTest::SampleReportTest;

    // Opens the trap results window on placement 1-1/1, lets `enter` type
    // into its catch grid, saves, lets `saved` read the window, closes it.
    using WindowStep = std::function<void(SampleDriver&, Ryo_G_Kekka_T*)>;
    void inPlacementOne(const WindowStep& enter, const WindowStep& saved = {})
    {
        SampleEntryWindows w(project, dam);
        w.d.step(U("trap results"));
        StageMenu* menu = w.stage(3, U("Ryo_M_Genti"));
        ASSERT_NE(menu, nullptr) << w.d.error().toStdString();
        auto* f = w.d.clickOpen<Ryo_G_Kekka_T>(menu->Command1(4), U("Ryo_G_Kekka_T"));
        ASSERT_NE(f, nullptr) << w.d.error().toStdString();
        w.d.selectRow(f->SS_Kasyo, ResultForm::UnitNumber, 1);  // placement 1-1/1
        ASSERT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColName, 1), U("アカネズミ"));
        ASSERT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColName, 2), U("ハタネズミ"));
        enter(w.d, f);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w.d.save(f->Command1[0])) << w.d.error().toStdString();
        if (saved) saved(w.d, f);
        w.d.closeWindow(f);
        ASSERT_TRUE(w.d.ok()) << w.d.error().toStdString();
    }

    // The project aggregated and the sheet made through the report run; the
    // written workbook's path (empty on a failure, which the case reports).
    QString makeSheet(const QString& name)
    {
        openOutput();
        if (HasFatalFailure()) return QString();
        runAggregation(kBunyaRyohaho, 1);
        if (HasFatalFailure()) return QString();
        startLibrary();
        if (HasFatalFailure()) return QString();
        label = name;
        const QString path = run(1, 503, U(kSheet));
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path;
    }
};

class TrapPrintedMeasuresTest : public TrapMeasureSheetTest {
protected:
    TrapPrintedMeasuresTest() : TrapMeasureSheetTest(QStringLiteral("trap_measures")) {}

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
        std::array<QString, 5> shown;
        inPlacementOne(
            [](SampleDriver& d, Ryo_G_Kekka_T* f) {
                for (int i = 0; i < 5; ++i) d.typeCell(f->vaSpread1, Ryo_G_Kekka_T::ColHeadBody + i, 2, U(kEntries[i].typed));
            },
            // The window as the save leaves it: the texts it tidied.
            [&](SampleDriver&, Ryo_G_Kekka_T* f) {
                for (int i = 0; i < 5; ++i) shown[size_t(i)] = f->vaSpread1->GetText(Ryo_G_Kekka_T::ColHeadBody + i, 2);
            });
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[size_t(i)], U(kEntries[i].shown)) << kFields[i] << ": the window after the save";
        // What the window stored: the codes, not the texts.
        for (int i = 0; i < 5; ++i) {
            const Value v = storedMeasure(kFields[i]);
            ASSERT_TRUE(v.isNumber()) << kFields[i];
            EXPECT_NEAR(vb::CDbl(v), kEntries[i].stored, 1e-9) << kFields[i];
        }

        const QString path = makeSheet(U("typed"));
        ASSERT_FALSE(path.isEmpty());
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

// The widest measurements of every kind, typed into five catches of
// placement 1-1/1, print whole at the font size of their cells.
class TrapMeasureWidthTest : public TrapMeasureSheetTest {
protected:
    TrapMeasureWidthTest() : TrapMeasureSheetTest(QStringLiteral("trap_widths")) {}

    // A text typed into a cell; nothing: the cell emptied with Delete (the
    // sample's catches hold values).
    static void enter(SpreadGrid* g, int col, int row, const char* text)
    {
        if (*text) {
            TypeCell(g, col, row, U(text));
            return;
        }
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g->viewport(), Qt::Key_Delete);
        QApplication::processEvents();
    }

    void widestPrintWhole(SampleEdition edition, const CaptureCells& cells)
    {
        openSample(edition, kBunyaRyohaho, 1);
        ASSERT_FALSE(HasFatalFailure());
        inPlacementOne([](SampleDriver& d, Ryo_G_Kekka_T* f) {
            SpreadGrid* g = f->vaSpread1;
            ASSERT_EQ(g->MaxRows(), 3) << "two catches and the empty row";
            for (int i = 0; i < 5; ++i) {
                const int row = i + 1;
                if (row > 2) {
                    d.typeCell(g, Ryo_G_Kekka_T::ColName, row, U("ハタネズミ"));
                    d.chooseComboCell(g, Ryo_G_Kekka_T::ColClass, row, 2);  // 哺乳類
                }
                for (int c = 0; c < 5; ++c) enter(g, Ryo_G_Kekka_T::ColHeadBody + c, row, kWidest[(i + c) % 5].typed);
                enter(g, Ryo_G_Kekka_T::ColForeLength, row, kFore[i].first);
                enter(g, Ryo_G_Kekka_T::ColForeWidth, row, kFore[i].second);
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        const QString path = makeSheet(U("widest"));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, U(kSheet));
        ASSERT_TRUE(wb);
        const xlsx::Worksheet* ws = wb->sheet(1);

        // The five catches on page 1, from the first capture row, each
        // measurement as the window took it.
        struct Cell {
            int row, col;
            QString text;
        };
        std::vector<Cell> measured;
        const int first = cells.row - 1;
        for (int i = 0; i < 5; ++i) {
            const int row = first + i;
            EXPECT_EQ(ws->text(row, cells.name), i == 0 ? U("アカネズミ") : U("ハタネズミ")) << "row " << row;
            for (int c = 0; c < 5; ++c) measured.push_back({row, cells.columns[c], U(kWidest[(i + c) % 5].printed)});
            measured.push_back({row, cells.fore, U(kForePrinted[i])});
        }
        for (const Cell& m : measured)
            EXPECT_EQ(ws->text(m.row, m.col), m.text) << "row " << m.row << " column " << m.col;

        // As LibreOffice prints them: whole, inside the cell, at the cell's font size.
        const std::vector<ExpectedPage> pages = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
        ASSERT_FALSE(pages.empty());
        TempFolder pdfFolder;
        QString pdf, why;
        ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
        KeepOutput(pdf, QStringLiteral("trap_widths_%1.pdf").arg(dam ? "dam" : "river"));
        const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
        ASSERT_EQ(words.size(), pages.size()) << why.toStdString();
        const std::vector<SheetText> texts = SheetTexts(*ws);
        const std::vector<PrintedText> read = ReadPrintedTexts(pages[0], texts, words[0]);
        int checked = 0;
        for (const Cell& m : measured) {
            const xlsx::CellRect area = ws->mergeArea(m.row, m.col);
            const auto t = std::find_if(read.begin(), read.end(), [&](const PrintedText& p) { return p.text->area == area; });
            if (t == read.end()) {
                ADD_FAILURE() << "\"" << m.text.toStdString() << "\" (row " << m.row << " column " << m.col << ") does not print";
                continue;
            }
            ++checked;
            const double fontSize = ws->style(area.r1, area.c1).font.size * pages[0].scale;
            EXPECT_TRUE(t->whole()) << t->describe().toStdString();
            EXPECT_GE(t->size, fontSize * 0.95) << "\"" << m.text.toStdString() << "\" (" << t->text->address().toStdString() << ") prints at "
                                                << t->size << " pt, its cell's font at " << fontSize << " pt";
        }
        EXPECT_EQ(checked, int(measured.size())) << "cells read from the print";
        expectPrintedPages(path, 2);
    }
};

TEST_F(TrapMeasureWidthTest, RiverSheetPrintsTheWidestMeasurementsWhole) { widestPrintWhole(SampleEdition::River, kRiver); }

TEST_F(TrapMeasureWidthTest, DamSheetPrintsTheWidestMeasurementsWhole) { widestPrintWhole(SampleEdition::Dam, kDam); }

TEST_F(TrapPrintedMeasuresTest, RiverSheetPrintsTheMeasurementsAsTyped) { typedToPrinted(SampleEdition::River, kRiver); }

TEST_F(TrapPrintedMeasuresTest, DamSheetPrintsTheMeasurementsAsTyped) { typedToPrinted(SampleEdition::Dam, kDam); }

}  // namespace amphibians_insects_printed_measures
}  // namespace fendle::test
