// The number boxes of the plant district forms (flora districts, vegetation
// cross-section districts, community-composition quadrats) as a person empties
// them: a distance box of a stored district cleared and the district saved
// stores 0 in its column (a position), with no error box, and leaves the
// other numbers as they were; a measurement (gradient, quadrat sides, slope,
// the layer cells) left empty is Null through save, reopening and a second
// save, and a typed 0 stays 0.

#include "PlantFixture.h"
#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/CompositionQuadratForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/EmptyMeasures.h"
#include "support/NumberBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Drives the three district forms as a person would and compares what lands in the database with
// what was in each box. clearEachBox and measures both rebuild one stored district, open the form,
// choose its first section and leave the saving and checking to shared helpers that call back into
// this fixture. stored and value read a column back for 調査地区 = 1 of kProject, so the INSERT a test
// passes in must create that number. openProject has to run before any of this.
class DistrictNumberBoxTest : public fendle::test::PlantFixture {
protected:
    // Gives the project two sections with one river each. The tests insert their districts on
    // kIshikari, the river of 上流.
    void sections()
    {
        for (const auto& [river, order, name] : std::vector<std::tuple<int, int, QString>>{{kIshikari, 1, QStringLiteral("上流")},
                                                                                           {kSorachi, 2, QStringLiteral("下流")}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(river), Value(order), Value(name)});
    }
    // Reads one column of district 1 as a number. Null becomes -99999 so that a comparison with 0
    // or -1 cannot mistake it for a stored value. The column name is joined into the SQL because a
    // bound parameter can stand only for a value, not for an identifier.
    double stored(const QString& table, const char* column)
    {
        const Value v = db.input().Scalar(QStringLiteral("SELECT ") + QString::fromUtf8(column) + QStringLiteral(" FROM ") + table +
                                              QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = 1"),
                                          {Value(kProject)});
        return v.isNull() ? -99999 : vb::CDbl(v);  // -99999: Null
    }
    // Each box emptied on a fresh stored district (the section chosen, as a save needs).
    template <class Form>
    void clearEachBox(const QString& table, const QString& insert, const std::vector<test::NumberBoxCase<Form>>& boxes)
    {
        // The helper gets its cases and three callbacks: restore the row, open the form ready to
        // save, and read a column. The form type and the table stay here, so one helper serves all
        // three forms.
        test::ClearEachNumberBoxAndSave<Form>(
            boxes,
            [&] {
                // The table is emptied without a condition, so a row saved for an earlier box
                // cannot colour the next one. The insert must carry exactly two placeholders, the
                // project first and the river second.
                exec(QStringLiteral("DELETE FROM ") + table);
                exec(insert, {Value(kProject), Value(kIshikari)});
            },
            [&] {
                Form* f = show<Form>(kStageField);
                f->Cmb_Judan_Kubun->setCurrentIndex(0);
                // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so
                // the signal is sent by hand to run whatever the form does on a choice.
                Q_EMIT f->Cmb_Judan_Kubun->activated(0);
                return f;
            },
            [&](const char* column) { return stored(table, column); });
    }
    // The measurement boxes and cells of a stored district through the round trip.
    template <class Form>
    void measures(const QString& table, const QString& insert, const std::vector<std::tuple<QString, QString, std::function<QLineEdit*(Form*)>>>& boxes,
                  std::vector<test::MeasureCase> cases = {})
    {
        // One row serves all the cases here, unlike clearEachBox, which restores it through a
        // callback. The inserts passed in name no measurement column, so nothing is entered at the
        // start.
        exec(QStringLiteral("DELETE FROM ") + table);
        exec(insert, {Value(kProject), Value(kIshikari)});
        // The opener returns a plain QWidget, which lets box cases and grid cell cases of
        // different forms share one MeasureCase type.
        const test::MeasureForm form = test::FormMeasures<Form>(
            [this]() -> QWidget* {
                Form* f = show<Form>(kStageField);
                f->Cmb_Judan_Kubun->setCurrentIndex(0);
                Q_EMIT f->Cmb_Judan_Kubun->activated(0);
                return f;
            },
            [](Form*) {});  // choosing the section on opening is the edit
        for (const auto& [column, number, box] : boxes) {
            // The init-capture copies box because a C++17 lambda cannot capture a structured
            // binding by name. The cast back is valid since the opener above creates exactly a
            // Form.
            const auto b = [box = box](QWidget* w) { return box(static_cast<Form*>(w)); };
            // Inserting at the front puts the boxes before the layer cells passed in, and reverses
            // them: 概略面積1, 概略面積2, 傾斜 are checked as 傾斜, 概略面積2, 概略面積1, then the cells.
            cases.insert(cases.begin(), {column, number, test::BoxEntry(b), test::BoxText(b), value(table, column)});
        }
        test::CheckEmptyAndZeroMeasures(form, cases);
    }
    // The quadrat's layer cells (column name, a number, grid column and row).
    std::vector<test::MeasureCase> layerCells(const std::vector<std::tuple<QString, QString, int, int>>& cells)
    {
        std::vector<test::MeasureCase> cases;
        // The grid is looked up from the widget on each call instead of being kept as a pointer,
        // because the form is closed and opened again during the round trip and an old pointer
        // would dangle.
        const auto grid = [](QWidget* w) -> SpreadGrid* { return static_cast<Syo_G_Tiku_Sosei*>(w)->vaSpread1; };
        // The grid row is the layer number, and a or b in the column name picks the first or
        // second grid column of the pair: 高さ4b is ColHeight2 in row 4, 植被率3 is ColCover in row 3.
        for (const auto& [column, number, col, row] : cells)
            cases.push_back({column, number, test::CellEntry(grid, col, row), test::CellText(grid, col, row),
                             value(QStringLiteral("T_植物組成調査地区"), column)});
        return cases;
    }
    // Builds a reader that runs its query when called, so the same case can be checked after each
    // save. It hands back the raw Value, which keeps Null apart from 0 without a marker number.
    std::function<Value()> value(const QString& table, const QString& column)
    {
        // Both names are captured by value: callers pass temporaries, and references to them would
        // be dead by the time the reader runs.
        return [this, table, column] {
            return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = 1"),
                                     {Value(kProject)});
        };
    }
};

TEST_F(DistrictNumberBoxTest, FloraDistrict)
{
    openProject(1, false);
    sections();
    // The stored distances are not zero, so a 0 read back can only come from the cleared box. The
    // slope of 500 is in the row but not among the cases, because an emptied slope becomes Null
    // and not 0; measures covers it below.
    clearEachBox<Syo_G_Tiku_Sou>(
        QStringLiteral("T_植物相調査地区"),
        QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名, 距離1, 距離2, 河床勾配) "
                       "VALUES (?, 1, ?, 'P-1', '当別', 1.5, 2.5, 500)"),
        {{"距離1", [](Syo_G_Tiku_Sou* f) { return f->ImNumber1[0]; }},
         {"距離2", [](Syo_G_Tiku_Sou* f) { return f->ImNumber1[1]; }}});
    measures<Syo_G_Tiku_Sou>(QStringLiteral("T_植物相調査地区"),
                             QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名) VALUES (?, 1, ?, 'P-1', '当別')"),
                             {{QStringLiteral("河床勾配"), QStringLiteral("500"), [](Syo_G_Tiku_Sou* f) -> QLineEdit* { return f->ImNumber2; }}});
}

TEST_F(DistrictNumberBoxTest, CrossSectionDistrict)
{
    openProject(2, false);
    sections();
    // The same split as for the flora form: the two distances are positions and go to 0, while the
    // slope is left to measures.
    clearEachBox<Syo_Danmen_Tiku>(
        QStringLiteral("T_植生断面調査地区"),
        QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名, 距離1, 距離2, 河床勾配) "
                       "VALUES (?, 1, ?, 'D-1', '滝川', 3.5, 4.0, 650)"),
        {{"距離1", [](Syo_Danmen_Tiku* f) { return f->ImNumber1[0]; }},
         {"距離2", [](Syo_Danmen_Tiku* f) { return f->ImNumber1[1]; }}});
    measures<Syo_Danmen_Tiku>(QStringLiteral("T_植生断面調査地区"),
                              QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名) VALUES (?, 1, ?, 'D-1', '滝川')"),
                              {{QStringLiteral("河床勾配"), QStringLiteral("650"), [](Syo_Danmen_Tiku* f) -> QLineEdit* { return f->ImNumber2; }}});
}

TEST_F(DistrictNumberBoxTest, CompositionQuadrat)
{
    openProject(2, false);
    sections();
    // The sides and the inclination are filled in but not listed as cases to clear, since they are
    // measurements. They are here as numbers that a save with a cleared distance has to keep.
    clearEachBox<Syo_G_Tiku_Sosei>(
        QStringLiteral("T_植物組成調査地区"),
        QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 市区町村名, 距離1, 距離2, 概略面積1, "
                       "概略面積2, 傾斜) VALUES (?, 1, ?, 'Q-1', '滝川市', 1.5, 2.5, 10, 5.5, 15)"),
        {{"距離1", [](Syo_G_Tiku_Sosei* f) { return f->ImNumber1[0]; }},
         {"距離2", [](Syo_G_Tiku_Sosei* f) { return f->ImNumber1[1]; }}});
    measures<Syo_G_Tiku_Sosei>(
        QStringLiteral("T_植物組成調査地区"),
        QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 市区町村名) VALUES (?, 1, ?, 'Q-1', '滝川市')"),
        {{QStringLiteral("概略面積1"), QStringLiteral("10"), [](Syo_G_Tiku_Sosei* f) -> QLineEdit* { return f->ImNumber2[0]; }},
         {QStringLiteral("概略面積2"), QStringLiteral("5.5"), [](Syo_G_Tiku_Sosei* f) -> QLineEdit* { return f->ImNumber2[1]; }},
         {QStringLiteral("傾斜"), QStringLiteral("15"), [](Syo_G_Tiku_Sosei* f) -> QLineEdit* { return f->imNumber5; }}},
        layerCells({{QStringLiteral("高さ1a"), QStringLiteral("12.5"), Syo_G_Tiku_Sosei::ColHeight1, 1},
                    {QStringLiteral("高さ4b"), QStringLiteral("0.8"), Syo_G_Tiku_Sosei::ColHeight2, 4},
                    {QStringLiteral("植被率3"), QStringLiteral("40"), Syo_G_Tiku_Sosei::ColCover, 3},
                    {QStringLiteral("胸高直径1a"), QStringLiteral("25.5"), Syo_G_Tiku_Sosei::ColTrunk1, 1},
                    {QStringLiteral("胸高直径1b"), QStringLiteral("30"), Syo_G_Tiku_Sosei::ColTrunk2, 1}}));
}

TEST_F(DistrictNumberBoxTest, CompositionQuadratOfTheDamEdition)
{
    openProject(2, true);
    // Only the measurements are run for this edition, without sections() and without the distance
    // cases. The layer cells use rows and columns that the river test leaves out, such as 高さ2a.
    measures<Syo_G_Tiku_Sosei>(
        QStringLiteral("T_植物組成調査地区"),
        QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 市区町村名) VALUES (?, 1, ?, 'Q-1', '札幌市')"),
        {{QStringLiteral("概略面積1"), QStringLiteral("4"), [](Syo_G_Tiku_Sosei* f) -> QLineEdit* { return f->ImNumber2[0]; }},
         {QStringLiteral("傾斜"), QStringLiteral("30"), [](Syo_G_Tiku_Sosei* f) -> QLineEdit* { return f->imNumber5; }}},
        layerCells({{QStringLiteral("高さ2a"), QStringLiteral("6"), Syo_G_Tiku_Sosei::ColHeight1, 2},
                    {QStringLiteral("植被率4"), QStringLiteral("70"), Syo_G_Tiku_Sosei::ColCover, 4}}));
}

TEST_F(DistrictNumberBoxTest, OlderQuadratRowsShowTheirMinusOneAndNullLayerCellsEmpty)
{
    openProject(2, false);
    sections();
    // Three ways of storing a cell side by side: -1 and NULL both mean not entered, while the
    // trunk's 0 is a real value that must survive.
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 市区町村名, 高さ1a, 高さ1b, 植被率1, 胸高直径1a) "
                        "VALUES (?, 1, ?, 'Q-1', '滝川市', -1, NULL, -1, 0)"),
         {Value(kProject), Value(kIshikari)});
    ScriptedMessages messages;
    auto* f = show<Syo_G_Tiku_Sosei>(kStageField);
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Tiku_Sosei::ColHeight1, 1), QString());
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Tiku_Sosei::ColHeight2, 1), QString());  // not "0.00"
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Tiku_Sosei::ColCover, 1), QString());
    // Val gives 0 for an empty text as well, so this check alone would pass on a blank cell; the
    // next one rules that out.
    EXPECT_EQ(vb::Val(f->vaSpread1->GetText(Syo_G_Tiku_Sosei::ColTrunk1, 1)), 0.0);
    EXPECT_FALSE(f->vaSpread1->GetText(Syo_G_Tiku_Sosei::ColTrunk1, 1).isEmpty());
    // The row was inserted without a section, which a save needs.
    f->Cmb_Judan_Kubun->setCurrentIndex(0);
    Q_EMIT f->Cmb_Judan_Kubun->activated(0);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The streamed text is evaluated only when the assertion fails, so last() is not reached while
    // the list is empty.
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    // Saved again, "not entered" is Null; the trunk's 0 stays 0.
    for (const char* column : {"高さ1a", "高さ1b", "植被率1"}) EXPECT_EQ(stored(QStringLiteral("T_植物組成調査地区"), column), -99999) << column;
    // A trunk value turned into Null would read as -99999 here, not 0.
    EXPECT_EQ(stored(QStringLiteral("T_植物組成調査地区"), "胸高直径1a"), 0.0);
}

TEST_F(DistrictNumberBoxTest, QuadratNumberBoxesSelectTheirTextAndTheReasonTakesSeveralLines)
{
    openProject(2, false);
    sections();
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 市区町村名, 距離1, 概略面積1, 傾斜) "
                        "VALUES (?, 1, ?, 'Q-1', '滝川市', 12.5, 10, 15)"),
         {Value(kProject), Value(kIshikari)});
    ScriptedMessages messages;
    auto* f = show<Syo_G_Tiku_Sosei>(kStageField);
    f->activateWindow();
    // Keyboard focus goes only to widgets of an active window, and the selection below depends on
    // the box gaining focus.
    ASSERT_TRUE(fendle::test::WaitActive(f));
    for (NumberEdit* n : {f->ImNumber1[0], f->ImNumber2[0], f->imNumber5}) {
        SCOPED_TRACE(n->objectName().toStdString());
        // Focus is moved away first, so each click makes the box gain focus afresh.
        f->Text2->setFocus();
        // A plain click in a QLineEdit only places the cursor, so a full selection afterwards has
        // to come from the form or its number box.
        QTest::mouseClick(n, Qt::LeftButton, {}, QPoint(n->width() / 2, n->height() / 2));
        EXPECT_EQ(n->selectedText(), n->text());
        // Two empty strings would also be equal, so the box must be shown to hold text for the
        // check above to mean anything.
        EXPECT_FALSE(n->text().isEmpty());
    }
    // 設置理由 keeps its lines, and at most 200 characters.
    f->Cmb_Judan_Kubun->setCurrentIndex(0);
    Q_EMIT f->Cmb_Judan_Kubun->activated(0);
    f->Txt_Riyu->setPlainText(QStringLiteral("ヨシ群落の代表地点\n前回と同じ位置"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    // The project is enough to find the row, as this test stores a single quadrat. The comparison
    // includes the line break, which must come back as a bare \n.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 設置理由 FROM T_植物組成調査地区 WHERE 業務コード = ?"), {Value(kProject)})),
              QStringLiteral("ヨシ群落の代表地点\n前回と同じ位置"));
    // 250 characters set in one go are cut to the first 200 at once, before any save.
    f->Txt_Riyu->setPlainText(QString(250, QChar(0x30A2)));
    EXPECT_EQ(f->Txt_Riyu->toPlainText().size(), 200);
}

}  // namespace
