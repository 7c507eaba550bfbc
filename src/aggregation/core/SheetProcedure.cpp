/*
 * Fills report tables of OutputDb for one project and reports progress and failures along the way.
 * RunSheetProcedure is the centre: it gets its statements from the two statement functions, opens
 * source and target, and walks them side by side, editing, appending or deleting target rows.
 * RunHensyuTableFamily instead clears numbered tables one after another and leaves their rows to a
 * writer callback. Table and column names go into the SQL text after a check against their
 * database, while the project code is bound. Results are 1, 0 or -1, so a caller has to test for 1
 * and not for non-zero.
 */
#include "aggregation/core/SheetProcedure.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CollectPhase.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "platform/ui/MessageService.h"

namespace fendle {

namespace {

QString bracket(const QString& name) { return u'[' + name + u']'; }

// "業務コード,出力順" with each column checked against the table.
QString checkedOrder(Database& db, const QString& table, const QString& order)
{
    // Each part is looked up as a bare column name, so a sort direction cannot be given here.
    // "業務コード,整列番号" becomes "[業務コード],[整列番号]".
    QStringList cols;
    for (const QString& c : order.split(u',', Qt::SkipEmptyParts)) cols << bracket(db.CheckedColumnName(table, c.trimmed()));
    return cols.join(u',');
}

}  // namespace

void LogHensyuOpenFailure(const QString& table, const QString& tag)
{
    SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
}

QString HensyuProgressLabel(const QString& table)
{
    // The last character is taken as the table's number, so a name of one character or none has no
    // head to compare and comes back as it is.
    if (table.size() < 2) return table;
    const QString head = table.chopped(1);
    static const QStringList birdHeads = {
        QStringLiteral("T_鳥類_流程分布_本川の個体数_全期間_"), QStringLiteral("T_鳥類_流程分布_支川の個体数_全期間_"),
        QStringLiteral("T_鳥類_流程分布_本川の個体数_時期別_"), QStringLiteral("T_鳥類_流程分布_支川の個体数_時期別_")};
    // These tables return here without their last character: the ones ending in 本川の個体数_全期間_1 and
    // 本川の個体数_全期間_2 share the label "鳥類流程分布 - 本川・全期間 ".
    if (birdHeads.contains(head))
        return QStringLiteral("鳥類流程分布 - ") +
               (table.contains(QStringLiteral("本川")) ? QStringLiteral("本川") : QStringLiteral("支川")) + u'・' +
               (table.contains(QStringLiteral("全期間")) ? QStringLiteral("全期間") : QStringLiteral("時期別")) + u' ';
    // The general case drops "T_" and the last two characters, which in a numbered table are "_"
    // and the digit. The std::min keeps chopped() within the length of a short name: "T_票" has one
    // character left after "T_" and gives " - 票".
    QString prefix;
    if (head == QStringLiteral("T_魚類_魚類流程分布図_"))
        prefix = QStringLiteral("魚類流程分布 - ");
    else if (head == QStringLiteral("T_植物_区間別植生面積変動状況一覧表_"))
        prefix = QStringLiteral("区間別植生面積変動状況一覧表 - ");
    else if (head == QStringLiteral("T_植物_1kmピッチ植生面積集計一覧表_"))
        prefix = QStringLiteral("1kmピッチ植生面積集計一覧表 - ");
    else
        prefix = table.mid(2).chopped(std::min<qsizetype>(2, table.mid(2).size())) + QStringLiteral(" - ");
    return prefix + table.right(1);
}

QString HensyuProgressText(const QString& table, long count, long period)
{
    // the steps report once a row, each time with the same table: its label
    // is worked out once and kept until another table comes
    static QString lastTable, lastLabel;
    // A null and an empty QString compare equal, so the isNull test makes the first call work out
    // the label even for an empty table name.
    if (table != lastTable || lastTable.isNull()) {
        lastLabel = HensyuProgressLabel(table);
        lastTable = table;
    }
    const QString& label = lastLabel;
    if (count == -1) return label + QStringLiteral(" 集計処理中･･･");
    // Period 2 with count 12 ends in "時期（2）-（12）件目"; period 0 with the same count ends in
    // "（12）件目".
    if (period != 0)
        return label + QStringLiteral(" 集計処理中 時期（") + QString::number(period) + QStringLiteral("）-（") +
               QString::number(count) + QStringLiteral("）件目");
    return label + QStringLiteral(" 集計処理中（") + QString::number(count) + QStringLiteral("）件目");
}

bool ShowHensyuProgress(const QString& table, long count, long period)
{
    SetProgressMessage(HensyuProgressText(table, count, period));
    return !ProgressCancelled;
}

bool OpenHensyuTarget(int32_t code, const QString& table, RecordsetPtr& rs, const QString& tag)
{
    QString sql;
    // The try covers the building of the statement, so a closed database or an unknown table name
    // ends in the same log line as a failed open.
    try {
        if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        sql = QStringLiteral("SELECT * FROM ") + bracket(AppDb.OutputDb->CheckedTableName(table)) + QStringLiteral(" WHERE 業務コード = ?");
    } catch (const VbError&) {
        LogHensyuOpenFailure(table, tag);
        return false;
    }
    if (!OpenRecordsetDb(AppDb.OutputDb, table, rs, sql, true, kRsDefault, {Value(code)})) {
        LogHensyuOpenFailure(table, tag);
        return false;
    }
    return true;
}

int Hensyu_DeleteTable(int32_t code, const QString& table)
{
    // Finding no rows to delete still gives 1, so the first run for a project passes.
    try {
        if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        const QString t = AppDb.OutputDb->CheckedTableName(table);
        AppDb.OutputDb->Execute(QStringLiteral("DELETE FROM ") + bracket(t) + QStringLiteral(" WHERE 業務コード = ?"), {Value(code)});
        return 1;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_DeleteTable>"));
        return -1;
    }
}

int RunHensyuTableFamily(int32_t code, const QString& tablePrefix, int parts,
                         const std::function<int(int, const QString&)>& writer, const QString& tag)
{
    // The loop sits in a lambda so that both ways out below run the same steps: called bare, a
    // VbError passes through; called inside the try, it ends here.
    const auto body = [&] {
        for (int n = 1; n <= parts; ++n) {
            const QString table = tablePrefix + QString::number(n);
            // The cancel result is not used here. Stopping is up to the writer, whose 0 ends the
            // loop below.
            ShowHensyuProgress(table, -1, 0);
            SyuLog(bracket(table));
            // Old rows go first, so the writer can simply append. If table 3 of 5 fails, tables 1
            // and 2 stay written and 4 and 5 are untouched.
            int r = Hensyu_DeleteTable(code, table);
            if (r == 1) r = writer(n, table);
            if (r != 1) return r;
            AddProgressLine(QStringLiteral("《") + table + QStringLiteral("》 出力完了"));
        }
        return 1;
    };
    if (tag.isEmpty()) return body();
    try {
        return body();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
}

SheetSourceSql SheetSourceStatement(Database& db, const QString& source, bool damUnion, const QString& order, int32_t code)
{
    SheetSourceSql out;
    const QString s = db.CheckedTableName(source);
    out.sql = QStringLiteral("SELECT * FROM ") + bracket(s) + QStringLiteral(" WHERE 業務コード = ? ");
    // Values are bound by position: one for each ? and in the order of the text.
    out.params.emplace_back(Value(code));
    // UNION, unlike UNION ALL, drops duplicates, so a row identical in both tables comes out once.
    // Both sides select *, so the two tables need the same number of columns.
    if (damUnion && AppConfig.Systemflag != 0) {
        const QString twin = db.CheckedTableName(source + QStringLiteral("_ダム湖"));
        out.sql += QStringLiteral("UNION SELECT * FROM ") + bracket(twin) + QStringLiteral(" WHERE 業務コード = ? ");
        out.params.emplace_back(Value(code));
    }
    // Standing after the last SELECT, the order applies to the union as a whole; its columns are
    // checked against the main table alone.
    if (!order.trimmed().isEmpty()) out.sql += QStringLiteral("ORDER BY ") + checkedOrder(db, s, order);
    return out;
}

SheetSourceSql WholeTableStatement(Database& db, const QString& table, const QString& order)
{
    SheetSourceSql out;
    const QString t = db.CheckedTableName(table);
    out.sql = QStringLiteral("SELECT * FROM ") + bracket(t);
    if (!order.trimmed().isEmpty()) out.sql += QStringLiteral(" ORDER BY ") + checkedOrder(db, t, order);
    return out;
}

int RunSheetProcedure(int32_t code, const SheetProcedure& p, const SheetRowHook& before, const SheetRowHook& after)
{
    if (p.progress) ShowHensyuProgress(p.target, -1, 0);
    SyuLog(bracket(p.target));
    const QString sourceLabel = p.sourceLabel.isEmpty() ? p.source : p.sourceLabel;
    const QString targetLabel = p.targetLabel.isEmpty() ? p.target : p.targetLabel;
    // (SQLite has no per-file lock limit to raise before a large copy.)
    const DatabasePtr& sourceDb = p.sourceDb == SheetSourceDb::Master ? AppDb.MasterDb : AppDb.SyukeiDb;
    // Tested before anything is deleted. When both databases are missing, the source is the one
    // logged.
    if (!sourceDb || !AppDb.OutputDb) {
        LogHensyuOpenFailure(sourceDb ? targetLabel : sourceLabel, p.tag);
        return -1;
    }
    RecordsetPtr source;
    RecordsetPtr target;
    const auto closeBoth = [&] {
        CloseRecordset(target);
        CloseRecordset(source);
    };
    try {
        // The deletion is limited to the project even with wholeTable. A target limited to the
        // project is empty afterwards, so the loop below only appends.
        if (p.clearFirst && Hensyu_DeleteTable(code, p.target) != 1) return -1;
        SheetSourceSql src;
        QString dstSql;
        SqlParams dstParams;
        // The inner try turns a wrong table or column name into the log line of a failed open; the
        // outer catch would show an error box instead.
        try {
            if (p.wholeTable)
                src = WholeTableStatement(*sourceDb, p.source, p.sourceOrder);
            else
                src = SheetSourceStatement(*sourceDb, p.source, p.damUnion, p.sourceOrder, code);
        } catch (const VbError&) {
            LogHensyuOpenFailure(sourceLabel, p.tag);
            return -1;
        }
        if (!OpenRecordsetDb(sourceDb, p.source, source, src.sql, true, kRsReadOnly, src.params)) {
            LogHensyuOpenFailure(sourceLabel, p.tag);
            return -1;
        }
        try {
            if (p.wholeTable) {
                dstSql = WholeTableStatement(*AppDb.OutputDb, p.target, p.targetOrder).sql;
            } else {
                const QString t = AppDb.OutputDb->CheckedTableName(p.target);
                dstSql = QStringLiteral("SELECT * FROM ") + bracket(t) + QStringLiteral(" WHERE 業務コード = ? ORDER BY ") +
                         checkedOrder(*AppDb.OutputDb, t, p.targetOrder);
                dstParams.emplace_back(Value(code));
            }
        } catch (const VbError&) {
            LogHensyuOpenFailure(targetLabel, p.tag);
            closeBoth();
            return -1;
        }
        if (!OpenRecordsetDb(AppDb.OutputDb, p.target, target, dstSql, true, kRsDenyReadWrite, dstParams)) {
            LogHensyuOpenFailure(targetLabel, p.tag);
            closeBoth();
            return -1;
        }
        // The map is read by target column, so i below is both the map index and the column
        // written.
        FieldMap map;
        MatchTableFields(*source, *target, map, QStringLiteral("出力DB"), false);
        const int numberIndex = p.numberColumn.isEmpty() ? -1 : target->FieldIndex(p.numberColumn);

        long n = 0;
        for (; !source->Eof(); source->MoveNext()) {
            // With 5 old rows, 3 source rows edit the first 3 and the other 2 are deleted after
            // the loop; 7 source rows edit 5 and append 2.
            if (target->Eof())
                target->AddNew();
            else
                target->Edit();
            ++n;
            if (numberIndex >= 0) target->Fields(numberIndex) = Value(static_cast<int32_t>(n));
            if (before) before(*source, *target, n);
            // The copy comes after the numbering and the first hook, so a mapped column replaces
            // what either put there. A computed value for a shared column therefore belongs in the
            // after hook.
            for (int i = 0; i < static_cast<int>(map.size()); ++i) {
                const FieldMapEntry& e = map[static_cast<size_t>(i)];
                if (e.inSource) target->Fields(i) = source->Fields(e.sourceIndex).Value();
            }
            if (after) after(*source, *target, n);
            target->Update();
            // Asked after Update, so row n is complete. On a cancel the rows written so far stay,
            // and the surplus rows have not been deleted yet.
            if (p.progress && !ShowHensyuProgress(p.target, n, 0)) {
                SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + p.tag + u'>');
                closeBoth();
                return 0;
            }
            // At the end the target is left where it is, so that the next source row takes AddNew.
            if (!target->Eof()) target->MoveNext();
        }
        // What remains lies beyond the last source row; an empty source therefore clears the
        // target rows altogether.
        while (!target->Eof()) {
            target->Delete();
            target->MoveNext();
        }
        CloseRecordset(target);
        if (p.progress) AddProgressLine(QStringLiteral("《") + p.target + QStringLiteral("》 出力完了"));
        CloseRecordset(source);
        return 1;
    } catch (const VbError& e) {
        // Closing first releases the target, which was opened with kRsDenyReadWrite, before the
        // box appears.
        closeBoth();
        ShowErrorMessage(e.info(), QStringLiteral("<") + p.tag + u'>');
        return -1;
    }
}

}  // namespace fendle
