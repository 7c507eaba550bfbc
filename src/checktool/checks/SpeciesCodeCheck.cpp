/*
 * Turns the enabled rows of エラーチェック設定 into checked ErrChkTblData entries, builds a SELECT for each
 * and lists the records whose species code is unresolved or unregistered. ChkSCode_Check drives
 * the path: GetErrChkTblName checks the names, GetErrChkSql joins them into SQL without checking
 * them again, and LevelCodes tells whether a code is known. An entry must therefore come from
 * GetErrChkTblName before its SQL is built. Errors caught as VbError are shown by GetErrChkTblName
 * and ChkSCode_Check, which then return false.
 */
#include "checktool/checks/SpeciesCodeCheck.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/shell/ProgressForm.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "foundation/Settings.h"
#include "platform/db/DbError.h"
#include "species/CatalogRanks.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace fendle::quandel {

namespace {

// Puts a name into brackets as it stands, with nothing escaped, so callers pass checked names or
// the catalog names built from GetLevelName.
QString br(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Turns a missing input database into an error, so the helpers below can use the reference without
// a null test of their own.
Database& inputDb()
{
    if (!AppDb.InputDb) throw DbError(3024, QStringLiteral("入力DBが開かれていません。"));
    return *AppDb.InputDb;
}

// An empty table name gives false, which lets GetErrChkTblName ask about the optional 設定テーブル
// without testing for it first.
bool hasColumn(const QString& table, const QString& column)
{
    if (table.isEmpty()) return false;
    const auto def = inputDb().TableDefinition(table);
    return def && def->field(column) != nullptr;
}

// A column reference of a settings row ("table.column" or a column of the
// result or settings table), checked and written back bracketed.
QString checkedRef(const ErrChkTblData& s, const QString& text)
{
    Database& db = inputDb();
    const QString t = text.trimmed();
    const int dot = t.indexOf(u'.');
    // In "T.C" the part before the dot must be one of the row's two tables, compared by DbNameKey,
    // and the result is "[T].[C]". A leading dot (position 0) is no separator and falls through to
    // the lookup of a bare column.
    if (dot > 0) {
        const QString table = db.CheckedTableName(t.left(dot).trimmed());
        if (DbNameKey(table) != DbNameKey(s.結果テーブル) && DbNameKey(table) != DbNameKey(s.設定テーブル))
            throw DbError(3265, QStringLiteral("設定にないテーブルです: ") + t);
        return br(table) + u'.' + br(db.CheckedColumnName(table, t.mid(dot + 1).trimmed()));
    }
    // A bare column is looked for in the result table first, so a name that both tables hold means
    // the result table's column. The settings table comes next; without one, the last line hands
    // the unknown name to CheckedColumnName.
    if (hasColumn(s.結果テーブル, t)) return br(s.結果テーブル) + u'.' + br(db.CheckedColumnName(s.結果テーブル, t));
    if (!s.設定テーブル.isEmpty()) return br(s.設定テーブル) + u'.' + br(db.CheckedColumnName(s.設定テーブル, t));
    return br(db.CheckedColumnName(s.結果テーブル, t));
}

// An ORDER BY list of checked references (ASC / DESC kept).
QString checkedOrder(const ErrChkTblData& s, const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        QString item = part.trimmed();
        QString dir;
        // The direction is cut off before the check, because checkedRef takes a column alone: "C
        // desc" becomes the reference to C plus " DESC". The words begin with a space, so a column
        // whose name merely ends in these letters keeps them.
        for (const QString& word : {QStringLiteral(" DESC"), QStringLiteral(" ASC")})
            if (item.endsWith(word, Qt::CaseInsensitive)) {
                dir = word.toUpper();
                item.chop(word.size());
            }
        out << checkedRef(s, item) + dir;
    }
    return out.join(QStringLiteral(", "));
}

// Every name a row uses, checked; names come back canonical.
void speciesCodeCheckValidate(ErrChkTblData& s)
{
    Database& db = inputDb();
    if (s.結果テーブル.isEmpty()) throw DbError(3078, QStringLiteral("結果テーブルが設定されていません: ") + s.タイトル);
    // The table names are made canonical first, because the column checks and checkedRef below
    // look into these tables.
    s.結果テーブル = db.CheckedTableName(s.結果テーブル);
    if (!s.設定テーブル.isEmpty()) {
        s.設定テーブル = db.CheckedTableName(s.設定テーブル);
        // A settings table is joined through IDフィールド, so the column has to exist on both sides.
        // Here it is checked in the settings table; further down the result table's spelling is
        // the one kept.
        if (s.IDフィールド.isEmpty()) throw DbError(3265, QStringLiteral("IDフィールドがありません: ") + s.結果テーブル);
        db.CheckedColumnName(s.設定テーブル, s.IDフィールド);
    }
    s.種名フィールド = db.CheckedColumnName(s.結果テーブル, s.種名フィールド);
    db.CheckedColumnName(s.結果テーブル, QStringLiteral("種コード"));
    if (!s.IDフィールド.isEmpty()) s.IDフィールド = db.CheckedColumnName(s.結果テーブル, s.IDフィールド);
    // GetErrChkSql filters on 業務コード from one of the two tables, so at least one must have it. Both
    // flags have to be set before this function runs.
    if (!s.結果業務コード && !s.設定業務コード)
        throw DbError(3265, QStringLiteral("業務コードがありません: ") + s.結果テーブル);
    // Keys use indexes 1 to 3. From here on the key, order and ID name fields hold complete
    // bracketed references, while 種名フィールド and IDフィールド stay bare names that br() wraps later.
    for (int k = 1; k <= 3; ++k)
        if (!s.キーフィールド[size_t(k)].isEmpty()) s.キーフィールド[size_t(k)] = checkedRef(s, s.キーフィールド[size_t(k)]);
    if (!s.整列フィールド.isEmpty()) s.整列フィールド = checkedRef(s, s.整列フィールド);
    if (!s.ID名フィールド.isEmpty()) s.ID名フィールド = checkedRef(s, s.ID名フィールド);
    if (!s.ORDER句.isEmpty()) s.ORDER句 = checkedOrder(s, s.ORDER句);
}

// The codes of one catalog level, in its catalog table and in its _未掲載
// table, read once per check.
class LevelCodes {
public:
    // The finding text of a code of the level ("" when the code is known,
    // and when a table of the level could not be read: failed() then says so).
    QString finding(int level, int32_t code)
    {
        // level indexes nine slots and must be 0 to 8, which ChkSCode_Check makes sure of before
        // it calls.
        if (!codes_[level]) codes_[level] = read(GetLevelName(level), GetLevelName(level) + QStringLiteral("コード"));
        if (!codes_[level]->has_value()) return failing();
        if (codes_[level]->value().contains(code)) return QString();
        const QString name = GetLevelName(level);
        // The _未掲載 table is read only after a code was absent from the catalog table, so a level
        // whose codes are all listed costs one query.
        if (!unlisted_[level]) unlisted_[level] = read(name + QStringLiteral("_未掲載"), name + QStringLiteral("コード"));
        if (!unlisted_[level]->has_value()) return failing();
        if (unlisted_[level]->value().contains(code)) return QString();
        return name + QStringLiteral("コード:") + QString::number(code) + QStringLiteral(" 目録に登録されていません。");
    }
    // A catalog table could not be read (its box was shown): the codes were not all checked.
    bool failed() const { return failed_; }

private:
    // nullopt when the table cannot be read.
    static std::optional<QSet<int32_t>> read(const QString& table, const QString& column)
    {
        RecordsetPtr rs;
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT %1 FROM %2").arg(br(column), br(table)), true, kRsReadOnly))
            return std::nullopt;
        QSet<int32_t> out;
        // Null codes are skipped and duplicates collapse in the set.
        for (; !rs->Eof(); rs->MoveNext()) {
            if (!rs->Fields(0).IsNull()) out.insert(rs->Fields(0).Lng());
        }
        CloseRecordset(rs);
        return out;
    }

    // Returns the same empty text as a known code, so a caller has to ask failed() before it takes
    // an empty finding as good.
    QString failing()
    {
        failed_ = true;
        return QString();
    }

    // The outer optional is empty until the level is first needed; the inner one is empty when the
    // read failed. A failure is thus remembered and the table is not opened again.
    std::optional<std::optional<QSet<int32_t>>> codes_[9];
    std::optional<std::optional<QSet<int32_t>>> unlisted_[9];
    bool failed_ = false;
};

}  // namespace

// Loads the rows in TableNo order. One bad row discards the whole list, so the result is either
// complete or empty with false; an empty list with true means no row applies.
bool GetErrChkTblName(int checkIndex, const GyomuData& g, std::vector<ErrChkTblData>& list)
{
    list.clear();
    QString sql = QStringLiteral("SELECT * FROM [エラーチェック設定] WHERE [Check] = True AND [分野コード] = ? AND [モード] = ? ");
    // The values follow the order of the question marks: the group, then the mode, where each
    // nonzero Systemflag counts as 1.
    SqlParams params{Value(int(g.BCode)), Value(AppConfig.Systemflag != 0 ? 1 : 0)};
    if (g.BCode == 3) sql += g.SCode == 2 ? QStringLiteral("AND [TableNo] > 1000 ") : QStringLiteral("AND [TableNo] < 1000 ");
    if (checkIndex == 1) sql += QStringLiteral("AND [現地確認種数チェック] = True ");
    else if (checkIndex == 2) sql += QStringLiteral("AND [未掲載種チェック] = True ");
    else if (checkIndex == 10) sql += QStringLiteral("AND [種コードチェック] = True ");
    sql += QStringLiteral("ORDER BY [TableNo]");
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("エラーチェック設定"), rs, sql, true, kRsReadOnly, params)) return false;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            auto text = [&](const QString& f) { return rs->Fields(f).StrOr().trimmed(); };
            ErrChkTblData s;
            s.タイトル = rs->Fields(QStringLiteral("タイトル")).Str();
            s.TableNo = rs->Fields(QStringLiteral("TableNo")).Lng();
            s.結果テーブル = text(QStringLiteral("結果テーブル"));
            s.設定テーブル = text(QStringLiteral("設定テーブル"));
            s.種名フィールド = text(QStringLiteral("種名フィールド"));
            s.IDフィールド = text(QStringLiteral("IDフィールド"));
            s.ID名フィールド = text(QStringLiteral("ID名フィールド"));
            for (int k = 1; k <= 3; ++k) s.キーフィールド[size_t(k)] = text(QStringLiteral("キーフィールド") + QString::number(k));
            s.整列フィールド = text(QStringLiteral("整列フィールド"));
            s.ORDER句 = text(QStringLiteral("ORDER句"));
            // These flags are taken before the validation, which needs the two 業務コード flags to
            // decide whether the row can be filtered by project.
            s.結果目録階層コード = hasColumn(s.結果テーブル, QStringLiteral("目録階層コード"));
            s.結果業務コード = hasColumn(s.結果テーブル, QStringLiteral("業務コード"));
            s.設定業務コード = hasColumn(s.設定テーブル, QStringLiteral("業務コード"));
            speciesCodeCheckValidate(s);
            list.push_back(std::move(s));
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetErrChkTblName>"));
        CloseRecordset(rs);
        list.clear();
        return false;
    }
    CloseRecordset(rs);
    return true;
}

// For a result table R with both code columns, name field N and no settings table, the short form
// is: SELECT [R].[目録階層コード], [R].[種コード], [R].[N] FROM [R] WHERE [R].[業務コード] = ? AND [R].[N] Is Not
// Null.
QString GetErrChkSql(const ErrChkTblData& s, bool full)
{
    const QString result = br(s.結果テーブル);
    QString sql = QStringLiteral("SELECT ");
    if (full) {
        for (int k = 1; k <= 3; ++k) {
            // An unset key still gives a column, the constant -1, so FldKey1 to FldKey3 exist in
            // each full result.
            const QString& key = s.キーフィールド[size_t(k)];
            sql += (key.isEmpty() ? QStringLiteral("-1") : key) + QStringLiteral(" AS FldKey%1, ").arg(k);
        }
        if (!s.整列フィールド.isEmpty()) sql += s.整列フィールド + QStringLiteral(", ");
        if (!s.IDフィールド.isEmpty()) sql += result + u'.' + br(s.IDフィールド) + QStringLiteral(", ");
        if (!s.ID名フィールド.isEmpty()) sql += s.ID名フィールド + QStringLiteral(", ");
    }
    // A result table without 目録階層コード reads as level 0, so its codes are compared with the level 0
    // catalog.
    sql += s.結果目録階層コード ? result + QStringLiteral(".[目録階層コード], ") : QStringLiteral("0 AS 目録階層コード, ");
    sql += result + QStringLiteral(".[種コード], ") + result + u'.' + br(s.種名フィールド) + u' ';
    if (!s.設定テーブル.isEmpty()) {
        const QString setting = br(s.設定テーブル);
        // %3 is the ID column on both sides of the join. Where both tables carry 業務コード it joins
        // too, so that equal IDs of different projects do not pair up.
        sql += QStringLiteral("FROM %1 INNER JOIN %2 ON %1.%3 = %2.%3 ").arg(result, setting, br(s.IDフィールド));
        if (s.結果業務コード && s.設定業務コード) sql += QStringLiteral("AND %1.[業務コード] = %2.[業務コード] ").arg(result, setting);
    } else {
        sql += QStringLiteral("FROM ") + result + u' ';
    }
    // The project filter prefers the result table's own 業務コード and falls back on the settings
    // table's. Records with a Null name are left out and so are neither checked nor counted.
    sql += QStringLiteral("WHERE %1.[業務コード] = ? AND %2.%3 Is Not Null ")
               .arg(s.結果業務コード ? result : br(s.設定テーブル), result, br(s.種名フィールド));
    if (full && !s.ORDER句.isEmpty()) sql += QStringLiteral("ORDER BY ") + s.ORDER句;
    return sql.trimmed();
}

bool ChkSCode_Check(const GyomuData& g, xlsx::Worksheet* ws)
{
    WriteResultHead(ws, g);
    std::vector<ErrChkTblData> list;
    if (!GetErrChkTblName(10, g, list)) return false;
    f_Prog* prog = CheckProgress();
    if (prog) prog->SetTblMax(long(list.size()));
    LevelCodes levels;
    // row is the heading's row and current the next free row for a finding. With the heading in
    // row 4 and findings in 5 and 6, current ends at 7 and the next heading goes to 8, leaving one
    // row blank.
    int row = 4;
    try {
        for (const ErrChkTblData& s : list) {
            if (CheckStopped()) return false;
            if (prog) prog->SetTblName(s.結果テーブル);
            ws->setText(row, 2, QStringLiteral("【") + s.結果テーブル + QStringLiteral("】"));
            const int first = row + 1;
            int current = first;
            RecordsetPtr rs;
            // The records in the order of the full form, reading only the columns the sheet needs.
            const QString sql = GetErrChkSql(s, false) + (s.ORDER句.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + s.ORDER句);
            // A table that cannot be read stops the check: its sheet would say its codes are all known.
            if (!OpenRecordset(s.結果テーブル, rs, sql, true, kRsReadOnly, {Value(int(g.GCode))})) return false;
            {
                const int levelColumn = rs->FieldIndex(QStringLiteral("目録階層コード"));
                const int codeColumn = rs->FieldIndex(QStringLiteral("種コード"));
                const int nameColumn = rs->FieldIndex(s.種名フィールド);
                long number = 0;
                for (; !rs->Eof(); rs->MoveNext()) {
                    // Counts the records read, not the findings, so "3 件目" is the third record in
                    // the ORDER句 order.
                    ++number;
                    if (number % 1000 == 0 && CheckStopped()) {
                        CloseRecordset(rs);
                        return false;
                    }
                    // A Null level becomes -1 and a Null code 0; both are reported as a name check
                    // not yet done. Other levels outside 0 to 8 are refused, since the level
                    // indexes the arrays of LevelCodes.
                    const int level = rs->Fields(levelColumn).LngOr(-1);
                    const int32_t code = rs->Fields(codeColumn).LngOr(0);
                    if (level < -1 || level > 8) throw DbError(9, QStringLiteral("目録階層コードが不正です: ") + QString::number(level));
                    QString text;
                    if (level == -1 || code == 0) text = QStringLiteral("種名チェックが行われていません。");
                    else text = levels.finding(level, code);
                    // Has to come before the test for an empty text: a failed catalog read returns
                    // an empty text too, and the record would pass as known.
                    if (levels.failed()) {
                        CloseRecordset(rs);
                        return false;
                    }
                    if (text.isEmpty()) continue;
                    ws->setText(current, 3, QString::number(number) + QStringLiteral(" 件目"));
                    ws->setText(current, 4, rs->Fields(nameColumn).StrOr());
                    ws->setText(current, 5, text);
                    ++current;
                }
                CloseRecordset(rs);
            }
            // Without a finding the range would end above its first row, so no borders are drawn.
            if (current > first) SetResultBorders(ws, first, 3, current - 1, 5);
            if (prog) prog->TableValCntUp();
            row = current + 1;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ChkSCode_Check>"));
        return false;
    }
    FitResultColumns(ws, 3, 5);
    return true;
}

}  // namespace fendle::quandel
