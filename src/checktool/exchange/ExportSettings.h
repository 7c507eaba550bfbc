#pragma once
// The export settings as the survey data file export and import read them:
// the table list of one group (ExportTblList, built from エクスポート設定 of
// the master database for the running edition and the group's column), one
// entry per table (ExportTblData), and the lookup of an entry by name.
//
// The master database holds エクスポート設定, エクスポートフィールド設定,
// エクスポート出力フィールド, エクスポート画像フォルダ, インポート調査設定作成 and
// 機種依存チェック対象テーブル; the input database sees them through its link
// to the master file. The group and edition column names are checked against
// the table's columns before they reach SQL; every value is bound.

#include <QString>
#include <array>
#include <vector>

namespace fendle::quandel {

// One settings-listed table.
struct ExportTblData {
    QString テーブル名;
    QString 親テーブル名;
    QString 接続フィールド名;
    QString ORDER句;
    std::array<QString, 6> 追加フィールド;  // 追加フィールド1 .. 6
    bool SpeciesCheck = false;             // the table is a species-check result table
    QString 種名フィールド;
    QString OwnerTable;
};

// The table list of one group: Lists[1], [2], [3] hold 分類 1 (basic file),
// 2 (literature file) and 3 (unlisted file) in 整列番号 order from index 1;
// index 0 of every list is an empty entry. TableCount counts every row
// selected, whatever its 分類.
struct ExportTblList {
    long TableCount = 0;
    std::array<std::vector<ExportTblData>, 4> Lists;
    ExportTblList() { Clear(); }
    void Clear()
    {
        TableCount = 0;
        for (auto& l : Lists) l.assign(1, ExportTblData{});
    }
    std::vector<ExportTblData>& Basic() { return Lists[1]; }
    std::vector<ExportTblData>& Bunken() { return Lists[2]; }
    std::vector<ExportTblData>& Unreg() { return Lists[3]; }
};

// The edition column of the settings: "河川" (Systemflag 0) or "ダム湖".
QString ExportEditionColumn();

// The list of the group column bunya. False (no box) when the group has no
// table in the running edition; False after the box when a settings query or
// a column name fails.
bool GetExportTbl(const QString& bunya, ExportTblList& list);
// The same, restricted to the tables marked in 機種依存チェック対象テーブル.
bool GetExportTbl_4Check(const QString& bunya, ExportTblList& list);
// The index (from 1) of the first entry named table; 0 (the empty entry) when none.
long FindExportTbl(const std::vector<ExportTblData>& list, const QString& table);

}  // namespace fendle::quandel
