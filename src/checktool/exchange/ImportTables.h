#pragma once
// The table import of a survey data file set: the CSV files' table blocks
// into the input database, with new keys.
//
// - InportTable walks one file (kind 1 basic, 2 literature, 3 unlisted) and
//   hands each block to the importer of the kind: InportFldData,
//   InportFldDataBunken, InportFldDataMi. Only tables the file kind's
//   settings list names are imported; any other table fails the file.
// - GetGCode finds or adds the project row (running edition's project table)
//   before anything else is imported.
// - Every stored value passes CnvFldValue: the project key, the master index
//   of an exported office or river code, a look-up in a conversion table
//   (インポートフィールド設定: AutoNumber pairs of T_Inpオートナンバー, the new
//   codes of unlisted entries in the T_Inp work tables), a copied picture.
// - Unlisted entries known to the masters or to this database are mapped,
//   not added; new ones take codes from the program's allocators, which never
//   hand a number out twice.
//
// Values from the files reach SQL only as bound parameters; table and column
// names come from code or shipped settings and are checked against the
// catalog; picture names and 調査管理番号 must be one path component.
//
// Settings are read once per table and import; look-ups are remembered for
// the length of one data folder (InportContext).

#include "checktool/exchange/ExportSettings.h"
#include "checktool/exchange/ImportCsv.h"
#include "checktool/shell/ProjectRecord.h"
#include "platform/db/Db.h"
#include "platform/os/FileOps.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace fendle::quandel {

class f_Prog;
struct InportLookupPlan;

// The conversion setting of one field of a block.
struct InportFldSet {
    QString フィールド名;
    bool CnvFlag = false;
    std::array<QString, 7> キーフィールド名;
    QString 変換用テーブル;
    std::array<QString, 7> 変換フィールド;
    QString コードフィールド;
    bool ImageFlag = false;
    int 画像 = 0;
    QString AutoTableName;
    QString AutoFieldName;
    QString TypeWord;  // GetFldType of the field in the block's table ("" when the table lacks it)
    // A header met again in the block: the export writes a code column and
    // then its name column, and a name column may carry the code column's
    // own name (河川横断工作物's 分類). Only the first one is the table's.
    bool Repeated = false;
    // The conversion look-up prepared for the block the settings were read
    // for (GetInportFldList); without it CnvFldValue prepares one per value.
    std::shared_ptr<const InportLookupPlan> plan;
    // What CnvFldValue does with a value of this field in kindTable, decided
    // once per block by GetInportFldList (-1: not decided, CnvFldValue
    // decides per value; also when it is called for another table).
    int cnvKind = -1;
    QString cnvKindTable;
    bool cnvNumber = false;  // with cnvKind: TypeWord is "数値"
};

// The インポート未掲載設定 row of a table.
struct InportMikeisaiSet {
    QString テーブル名;
    QString フィールド名;
    QString インポート用テーブル名;
    QString 元フィールド名;
    QString 新フィールド名;
    std::array<QString, 5> CheckName;
    std::array<int, 5> CheckType{};
    QString マスタテーブル名;
};

// The state of one data folder's import: the project, the progress window,
// the file kind in hand and the remembered settings and look-ups.
struct InportContext {
    InportContext() = default;
    InportContext(const InportContext&) = delete;  // lastAutoPairs points into this one's autoPairs
    InportContext& operator=(const InportContext&) = delete;
    GyomuData* g = nullptr;
    f_Prog* prog = nullptr;
    int kind = 0;
    // The set being imported (its pictures are read through it).
    os::OutsideFolder set;
    // What the folder's import left out of the set, for the box it ends
    // with: columns the tables lack, pictures whose names cannot be files.
    QStringList notes;
    // The columns a set carries beside a table's own (ColumnsBesideTheTable), by table.
    QHash<QString, QSet<QString>> besideColumns;
    QHash<QString, std::vector<InportFldSet>> fieldSets;   // table -> settings rows
    QHash<QString, std::shared_ptr<const TableDef>> defs;  // table -> definition
    QHash<QString, QString> lookups;                       // remembered look-up results
    // The set's own project row, as GetGCode found it: its 業務名 and the
    // office code it gives (事務所コード: the master's code, not this
    // database's index), for the question before a stored project is replaced.
    QString setProjectName, setOfficeCode;
    // The unlisted rivers of this import: the detailed river code the file
    // gives a river (what the basic file's 河川コード holds) -> its 河川Index
    // here. Kept for the whole folder: the stored code may have changed with
    // its water system, and the file's code may name another river here.
    QHash<QString, QString> unlistedRiverIndex;
    QHash<QString, bool> misses;                           // remembered misses (basic file only)
    // The AutoNumber pairs this import gave: "table\x1ffield" -> value in the file -> new AutoNumber.
    std::map<QString, QHash<QString, qint64>> autoPairs;
    // The pairs of T_Inpオートナンバー not yet written (FlushAutoPairs).
    struct PendingAutoPair {
        long tableNo = 0;
        QString table, field, csv;
        qint64 number = 0;
        int fieldIndex = 0, recordIndex = 0;
    };
    std::vector<PendingAutoPair> pendingAutoPairs;
    // The pairs of table and field (made once per table and field; the last one is kept at hand).
    QHash<QString, qint64>& AutoPairsOf(const QString& table, const QString& field)
    {
        if (!lastAutoPairs || table != lastAutoTable || field != lastAutoField) {
            QString key;
            key.reserve(table.size() + field.size() + 1);
            key.append(table).append(QChar(u'\x1f')).append(field);
            lastAutoPairs = &autoPairs[key];
            lastAutoTable = table;
            lastAutoField = field;
        }
        return *lastAutoPairs;
    }
    QHash<QString, qint64>* lastAutoPairs = nullptr;
    QString lastAutoTable, lastAutoField;
    QHash<QString, long> tableNos;                         // TableNo of エクスポート設定 by table
    QHash<QString, QString> checkedNames;                  // "table" or "table\x1fcolumn" -> canonical name
    QHash<QString, int> planIds;                           // a look-up's statement and fixed values -> its number in memo keys
    QString gcodeText;                                     // the project code as text, made once (see GCodeText)
    int32_t gcodeTextOf = 0;                               // the code gcodeText was made from
    const QString& GCodeText(int32_t gcode)
    {
        if (gcodeText.isEmpty() || gcodeTextOf != gcode) {
            gcodeText = QString::number(gcode);
            gcodeTextOf = gcode;
        }
        return gcodeText;
    }
    qint64 lastProgress = -1;                              // ms of the run clock at the last progress text
    QElapsedTimer clock;
    // True at most once a second: whether a progress text is worth a repaint.
    bool ProgressDue()
    {
        if (!clock.isValid()) clock.start();
        const qint64 now = clock.elapsed();
        if (lastProgress >= 0 && now - lastProgress < 1000) return false;
        lastProgress = now;
        return true;
    }
    void ForgetLookups()
    {
        lookups.clear();
        misses.clear();
    }
};

// The block's fields with their settings (field j of the block at index j-1).
using InportFldList = std::vector<InportFldSet>;

// ---- reading
bool InportTable(InportContext& ctx, const std::vector<ExportTblData>& list, const QStringList& lines, int kind);
// Sets g.GCode to the project's key, over the basic file's lines already
// read through the set's OutsideFolder (readOk false: the read failed and
// has said why): existing (True) or added (False); -1 when the folder must
// not be imported (the reason logged).
bool GetGCode(InportContext& ctx, const QStringList& basicLines, bool readOk);
// The question asked before the stored project g.GCode (GetGCode found it)
// is replaced by the set's: "同一業務のデータが存在しています。", both
// projects' 調査管理番号, 業務名 and 事務所, a word when the offices differ
// (the stored one's 事務所コード and the set's, as its master names them;
// a set's office the master does not know is named by the header's
// 発注機関 and compared by name), and "取り込みを継続しますか？".
QString ReplaceProjectQuestion(const InportContext& ctx);

// ---- field settings and conversion
void GetInportFldSet(InportContext& ctx, const QString& table, InportFldSet& set);
InportFldList GetInportFldList(InportContext& ctx, const ImportBlock& block);
QString CnvFldValue(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block, int i, int r,
                    bool writeBack);
QString GetInportMstIndex(InportContext& ctx, const QString& code, const QString& field, int r);
QString GetCsvValue(const QString& field, const ImportBlock& block, int r);
QString GetCsvNewValue(InportContext& ctx, const QString& table, const QString& field, const InportFldList& sets,
                       ImportBlock& block, int r);

// ---- basic tables
bool InportFldData(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                   const ExportTblData& entry);
// The selection of the table's target rows; empty sql when the entry's
// parent has no row of the project (the block then fails).
struct InportSelection {
    QString sql;
    SqlParams params;
};
InportSelection GetInportSql(InportContext& ctx, const ExportTblData& entry, int32_t gcode);
void CreateParentTblData(InportContext& ctx, int32_t gcode, const ExportTblData& entry);
// columns, when given, holds the recordset's column of each setting (InportColumns), found once per block.
bool InportDataAddNew(InportContext& ctx, Recordset& rs, const QString& table, const InportFldList& sets,
                      ImportBlock& block, int r, const QString& keyField = QString(), QString* keyValue = nullptr,
                      const std::vector<int>* columns = nullptr);
// The recordset's column of each setting (-1: repeated header, or no such column).
std::vector<int> InportColumns(const Recordset& rs, const InportFldList& sets);
bool SetAutoNum(int32_t gcode, const QString& table, const QString& field, const QString& csvValue, int64_t newValue,
                int fieldIndex, int recordIndex);
// Writes the AutoNumber pairs an import gathered into T_Inpオートナンバー, in
// the order they were met; before anything reads that table and at the end
// of every block. False (the error shown) when they cannot be written.
bool FlushAutoPairs(InportContext& ctx);
long GetTableNo(const QString& table);

// ---- unlisted entries and literature
bool GetInportMikeisai(const QString& table, InportMikeisaiSet& set);
bool InportFldDataMi(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                     const ExportTblData& entry);
bool CnvNewCode(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                const InportMikeisaiSet& set, std::vector<bool>& addFlags);
// The new code of record r (empty when none can be given).
QString GetNewMiCode(InportContext& ctx, int32_t gcode, const InportFldList& sets, ImportBlock& block, int r,
                     const InportMikeisaiSet& set);
bool InportFldDataBunken(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                         const ExportTblData& entry);

// ---- update stamps
// The stamps of an imported table (T_データ更新日, the update queues); true
// when they are written or the table keeps none, false (after the box or the
// log line) when they cannot be: the import then stops.
bool SetUpDateTbl(int32_t gcode, const QString& table);

// Tests: the failure hook of the import run (see SetInportFailureHookForTest).
bool InportStepFails(const QString& step);

}  // namespace fendle::quandel
