#pragma once
// Set-up of the base-map report tests: the river edition's sample survey with
// its base-map project (植物, 環境基図) aggregated once per test program (the
// output database kept and copied back for every test), the report tables
// as that run wrote them; a case replaces a sheet's items with rows over the
// sample's river names, and adds the staff rows of a sheet's テーブル番号
// (replacing those the aggregation wrote). Every workbook and PDF is
// left in FENDLE_TEST_OUTPUT under "basemap_".

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"

#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace fendle::test {

// One member of the water-area and structure sheets, as a test addresses it.
struct WaterAreaMember {
    int32_t id;
    const char* sheet;     // 帳票名, also the title in the report tables
    long P, H, N, F;       // page rows, header rows, item rows, footer row
    long balanceRow;       // page row taking the last page's spare height
    const char* lastColumn;
    std::array<long, 4> header;  // region, office, water system, river
    long roleColumn, nameColumn, affiliationColumn;
    int32_t staffTable;
};

inline const WaterAreaMember kRiffle{360, "早瀬_淵_干潟調査票", 40, 6, 14, 23, 21, "T", {1, 5, 11, 18}, 8, 12, 17, 3070};
inline const WaterAreaMember kStillWater{361, "止水域_湧水調査票", 37, 5, 20, 28, 26, "Y", {1, 5, 11, 18}, 9, 13, 18, 3071};
inline const WaterAreaMember kInflow{362, "流入支川等調査票", 41, 6, 17, 26, 24, "R", {1, 7, 13, 17}, 12, 15, 18, 3072};
inline const WaterAreaMember kBankProtection{363, "護岸等調査票", 41, 5, 12, 32, 24, "U", {1, 7, 13, 17}, 12, 15, 18, 3073};
inline const WaterAreaMember kCrossStructure{364, "河川横断工作物調査票", 27, 7, 10, 20, 18, "AH", {1, 6, 16, 27}, 11, 17, 24, 3074};

class BaseMapReportTest : public OutputRowsTest {
protected:
    BaseMapReportTest() : OutputRowsTest(U("basemap")) {}

    // The sample's base-map project aggregated (once per test program).
    void startAggregated() { startAggregatedCopy(SampleEdition::River, kBunyaPlant, kSyubetuKihonzu); }

    static QString table(const WaterAreaMember& m, int part)
    {
        return U("T_植物_") + U(m.sheet) + u'_' + QString::number(part);
    }
    // The member's items replaced by `rows` (出力順 and 整列番号 1, 2, … added).
    void replaceItems(const WaterAreaMember& m, const std::vector<OutputValues>& rows)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(m, 2)));
        for (size_t i = 0; i < rows.size(); ++i) {
            OutputValues row = rows[i];
            row.insert(row.begin(), {U("出力順"), Value(int32_t(i + 1))});
            if (m.id != kBankProtection.id) row.insert(row.begin(), {U("整列番号"), Value(int32_t(i + 1))});
            insert(table(m, 2), row);
        }
    }
    // n items of the member that each fit one 21-pt row (a river name
    // without its distances would take a second line).
    void plainItems(const WaterAreaMember& m, int n)
    {
        std::vector<OutputValues> rows;
        for (int i = 0; i < n; ++i) {
            OutputValues r{{U("距離1"), Value(10.0 + i)}, {U("距離2"), Value(10.4 + i)}};
            if (m.id == kBankProtection.id) r.push_back({U("左岸"), Value(1)});
            if (m.id == kCrossStructure.id) r.push_back({U("河川名等"), Value(U("石狩川"))});
            rows.push_back(r);
        }
        replaceItems(m, rows);
    }
    // Staff lines of the member's list: (区分, 氏名) in 整列番号 order.
    void addStaff(const WaterAreaMember& m, const std::vector<std::pair<int, QString>>& staff)
    {
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND テーブル番号=?"), {Value(m.staffTable)});
        for (size_t i = 0; i < staff.size(); ++i)
            insert(U("T_調査担当者一覧"), {{U("テーブル番号"), Value(m.staffTable)},
                                           {U("区分"), Value(staff[i].first)},
                                           {U("氏名"), Value(staff[i].second)},
                                           {U("所属"), Value(U("北海道環境調査"))},
                                           {U("整列番号"), Value(int32_t(i + 1))}});
    }

    // Makes the member's sheet through the report run, named caseLabel in
    // the kept copies; the workbook reopened (null when none was saved). The
    // run is to show no box unless quietly is false.
    std::unique_ptr<xlsx::Workbook> make(const WaterAreaMember& m, const QString& caseLabel, QString* pathOut = nullptr,
                                         bool quietly = true)
    {
        label = caseLabel;
        const QString path = run(1, m.id, U(m.sheet));
        if (pathOut) *pathOut = path;
        if (quietly) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        }
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(m.sheet));
    }
};

}  // namespace fendle::test
