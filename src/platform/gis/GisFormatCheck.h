#pragma once
// The format check of a project's map data (the checking tool's GIS整合性チェック).
//
// Check(K, group, edition, resultFile, outcome) examines DataPath/K/GIS/ and
// writes what it finds to resultFile as CSV (CP932, CR LF, every field in
// double quotes):
//   "GIS整合性チェック"
//   "調査管理番号",K / "分野コード",group (32: environment base map) /
//   "システム","河川版" or "ダム湖版" / "地図フォルダ",the folder
// then either the one line "地図データがありません。" (no folder, or nothing
// in it), or the table
//   "区分","名称","内容","結果","備考"
//   "地図データベース",K.mdb: whether it opens read-only and passes the
//       database engine's integrity check (its first messages when not)
//   "レイヤ",one line per table of the map database with its row count
//   "ファイル",one line per regular file with its size in bytes (an empty
//       file is NG); sub-folders and links are NG: the exchange does not
//       carry them
//   "判定","合格" or "不合格"
// outcome is the number of NG lines (0 when there are no map data).
//
// The map files are only read. The result file is written through a
// temporary file and committed whole. Errors (a 管理番号 that is not one path
// component, a result file that cannot be written) are reported by result;
// LastError() says why in Japanese. A result file in place whose folder the
// disk did not confirm counts as written (true), and LastError() then holds
// that warning (os::PlacedNotSyncedText).

#include <QString>
#include <cstdint>

namespace fendle::gis {

class GisFormatCheck {
public:
    // The program folder (kept; the check needs nothing from it).
    void SetAppPath(const QString& folder) { appPath_ = folder; }
    QString AppPath() const { return appPath_; }
    // The photo and data folder of the settings (DataPath).
    void SetDataPath(const QString& folder) { dataPath_ = folder; }

    bool Check(const QString& kanriNo, int16_t groupCode, int32_t edition, const QString& resultFile, long& outcome);

    // Why the last Check failed; after one that succeeded, its warning or "".
    QString LastError() const { return lastError_; }

private:
    QString appPath_;
    QString dataPath_;
    QString lastError_;
};

}  // namespace fendle::gis
