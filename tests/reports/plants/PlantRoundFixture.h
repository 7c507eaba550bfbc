#pragma once
// The plant sheets of one page per district and survey round, over the
// flora project of the sample survey: the sheet's three tables (districts,
// rounds, species) and the staff list, reshaped over the sample's districts
// and the species names the aggregation run wrote.

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"

#include "platform/xlsx/Worksheet.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include <QTest>
#include <set>

namespace fendle::test {

class PlantRoundFixture : public OutputRowsTest {
protected:
    PlantRoundFixture(QString tableTitle, QString sheet, int reportId, long pageRows)
        : OutputRowsTest(U("plants")), title(std::move(tableTitle)), sheetName(std::move(sheet)), id(reportId),
          pageRows(pageRows)
    {
    }

    QString table(int part) const { return QStringLiteral("T_植物_%1_%2").arg(title).arg(part); }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr, bool quietly = true)
    {
        label = caseLabel;
        const QString path = run(1, id, sheetName);
        if (pathOut) *pathOut = path;
        if (quietly) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        }
        if (path.isEmpty()) return nullptr;
        return reopen(path, sheetName);
    }

    // The districts of the sheet (調査地区 keys in 出力順).
    QStringList districts()
    {
        return column(QStringLiteral("SELECT 調査地区 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
    }
    // Species names of the river field sheet the run wrote.
    QStringList speciesNames()
    {
        const QString f = dam ? U("T_植物_現地調査票1（ダム湖）_3") : U("T_植物_現地調査票_3");
        return column(
            QStringLiteral("SELECT DISTINCT 種名 FROM [%1] WHERE 業務コード=? AND 種名 IS NOT NULL ORDER BY 種名").arg(f));
    }
    // Rounds and species replaced: rounds[d] rounds for the d-th district,
    // each with `species` rows (names of the run, cycled; the remark of
    // species s from remarkOf, when given), numbered within the round.
    void shape(const std::vector<int>& rounds, int species,
               const std::function<QString(int)>& remarkOf = {})
    {
        const QStringList ds = districts(), names = speciesNames();
        ASSERT_GE(ds.size(), int(rounds.size()));
        ASSERT_FALSE(names.isEmpty());
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(2)));
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(3)));
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=?"));
        int order = 0;
        for (size_t d = 0; d < rounds.size(); ++d)
            for (int r = 1; r <= rounds[d]; ++r) {
                insert(table(2), {{U("出力順"), Value(++order)},
                                  {U("調査地区"), Value(ds[int(d)].toInt())},
                                  {U("調査回"), Value(r)},
                                  {U("季節"), Value(r == 1 ? U("春季") : U("秋季"))},
                                  {U("調査年月日1"), Value(U("2015/05/10"))},
                                  {U("調査年月日2"), Value(U("2015/05/12"))},
                                  {U("調査時刻1"), Value(U("09:30"))},
                                  {U("調査時刻2"), Value(U("11:00"))},
                                  {U("天候"), Value(U("晴れ"))},
                                  {U("特記事項"), Value(QStringLiteral("地区%1の第%2回").arg(d + 1).arg(r))}});
                for (int s = 1; s <= species; ++s) {
                    const QString remark = remarkOf ? remarkOf(s) : QString();
                    insert(table(3), {{U("出力順"), Value(s)},
                                      {U("調査地区"), Value(ds[int(d)].toInt())},
                                      {U("調査回"), Value(r)},
                                      {U("種名"), Value(names[(s - 1) % names.size()])},
                                      {U("備考"), remark.isEmpty() ? Value() : Value(remark)}});
                }
            }
    }
    void addStaff(const QString& district, int round, const std::vector<std::pair<int, QString>>& staff)
    {
        for (size_t i = 0; i < staff.size(); ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(district.toInt())},
                                           {U("調査回"), Value(round)},
                                           {U("区分"), Value(staff[i].first)},
                                           {U("氏名"), Value(staff[i].second)},
                                           {U("所属"), Value(U("北海道植物調査"))},
                                           {U("整列番号"), Value(int32_t(i + 1))}});
    }
    // A district ahead of the others that has no rounds.
    void addDistrictWithoutRounds()
    {
        exec(QStringLiteral("UPDATE [%1] SET 出力順=出力順+1 WHERE 業務コード=?").arg(table(1)));
        insert(table(1), {{U("出力順"), Value(0)}, {U("調査地区"), Value(99001)}, {U("地区名"), Value(U("回のない地区"))}});
    }
    std::set<int> breaks(long pages) const
    {
        std::set<int> b;
        for (long p = 2; p <= pages; ++p) b.insert(int((p - 1) * pageRows + 1));
        return b;
    }
    // The sheet's tables taken from the flora field sheet the run wrote: its
    // districts and rounds, and the species `species` selects (a condition
    // on the field sheet's species rows), numbered within their round.
    void fillFromFieldSheet(const QString& species)
    {
        const QString f = dam ? U("T_植物_現地調査票1（ダム湖）_") : U("T_植物_現地調査票_");
        for (int part = 1; part <= 3; ++part) exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(part)));
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 地区番号, 地区名) "
                            "SELECT 業務コード, 出力順, 調査地区, 地区番号, 地区名 FROM [%2] WHERE 業務コード=?")
                 .arg(table(1), f + u'1'));
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 調査回, 季節, 調査年月日1, 調査年月日2, 調査時刻1, "
                            "調査時刻2, 天候, 特記事項) SELECT 業務コード, 出力順, 調査地区, 調査回, 季節, 調査年月日1, "
                            "調査年月日2, 調査時刻1, 調査時刻2, 天候, 特記事項 FROM [%2] WHERE 業務コード=?")
                 .arg(table(2), f + u'2'));
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 調査回, 種名, 備考) SELECT 業務コード, "
                            "ROW_NUMBER() OVER (PARTITION BY 調査地区, 調査回 ORDER BY 出力順), 調査地区, 調査回, 種名, 備考 "
                            "FROM [%2] AS s WHERE 業務コード=? AND (%3)")
                 .arg(table(3), f + u'3', species));
    }
    // The printed height of the species rows 12 … lastRow of page p.
    double speciesAreaHeight(xlsx::Worksheet* ws, long page, long lastRow = 42) const
    {
        double h = 0;
        for (long r = 12; r <= lastRow; ++r) h += ws->rowHidden(at(page, r)) ? 0 : ws->rowHeight(at(page, r));
        return h;
    }
    // Rows r of page p (from 1) of the finished sheet.
    int at(long page, long r) const { return int((page - 1) * pageRows + r); }

    const QString title, sheetName;
    const int id;
    const long pageRows;
};

}  // namespace fendle::test
