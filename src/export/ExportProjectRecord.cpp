// The project record every record line of the CSV export begins with, and
// the translations of the stored office and river index numbers into the
// official codes the export writes.

#include "export/ProjectCsvExport.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "projects/ProjectRecord.h"

namespace fendle {

namespace {

QString quoted(const QString& text) { return u'"' + text + u'"'; }

const QString kNotFoundCode = QStringLiteral("\"\"");

}  // namespace

bool m_ExportSub::GetCsvGyomuData(CsvGyomuRecord& gyomu, QStringList& messages, bool translate)
{
    // The project row lies in the running edition's project table.
    const QString table = CurrentProjectEdition().table;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(table), true, kRsReadOnly,
                           {Value(gyomu.業務コード)})) {
            stopRun(cannotOpen(table), messages);
            return false;
        }
        if (rs->Eof()) {
            AppendMessageLine(messages, QStringLiteral("業務データの取得に失敗しました。"));
            CloseRecordset(rs);
            return false;
        }
        gyomu.地整コード = rs->Fields(QStringLiteral("地整コード")).Lng();
        gyomu.事務所コード = rs->Fields(QStringLiteral("事務所コード")).Str();
        gyomu.水系コード = rs->Fields(QStringLiteral("水系コード")).Lng();
        gyomu.河川コード = rs->Fields(QStringLiteral("河川コード")).Str();
        gyomu.調査年度 = rs->Fields(QStringLiteral("調査年度")).Str();
        gyomu.業務名 = quoted(rs->Fields(QStringLiteral("業務名")).StrOr());
        CloseRecordset(rs);
        if (translate) {
            gyomu.事務所コード = GetCsvJimusyoCode(vb::CLng(Value(gyomu.事務所コード)), messages, QStringLiteral("業務データ取得"));
            gyomu.河川コード = GetCsvKasenCode(vb::CLng(Value(gyomu.河川コード)), messages, QStringLiteral("業務データ取得"));
        }
        // An office or river code that could not be read stops the run (said).
        return !ReadFailed();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

QString m_ExportSub::GetCsvJimusyoCode(int32_t officeIndex, QStringList& messages, const QString& context)
{
    auto it = officeCodes_.find(officeIndex);
    if (it == officeCodes_.end()) {
        const auto open = [&](RecordsetPtr& rs) {
            return OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("事務所マスタ"), rs, QStringLiteral("SELECT 事務所コード FROM 事務所マスタ WHERE 事務所Index = ?"),
                                   true, kRsReadOnly, {Value(officeIndex)});
        };
        it = officeCodes_.insert(officeIndex, lookUp(QStringLiteral("事務所マスタ"), open, [](Recordset& rs) { return quoted(rs.Fields(0).StrOr()); }));
    }
    return answer(*it, context + QStringLiteral(": 事務所コードの取得に失敗しました。"), kNotFoundCode, messages);
}

QString m_ExportSub::GetCsvKasenCode(int32_t riverIndex, QStringList& messages, const QString& context)
{
    auto it = riverCodes_.find(riverIndex);
    if (it == riverCodes_.end()) {
        // Both parts name the same columns; an unlisted river counts only
        // while it has not been given a regular code.
        const auto open = [&](RecordsetPtr& rs) {
            const QString columns = QStringLiteral("地整都道府県コード, 水系コード, 河川コード, 次数, 河川名, 河川コード詳細, 河川Index");
            return OpenRecordset(QStringLiteral("河川マスタ"), rs,
                                 QStringLiteral("SELECT %1 FROM 河川マスタ WHERE 河川Index = ? UNION SELECT %1 FROM 河川_未掲載 WHERE 河川Index = ? "
                                                "AND (正規河川コード = '0' OR 正規河川コード Is Null)")
                                     .arg(columns),
                                 true, kRsReadOnly, {Value(riverIndex), Value(riverIndex)});
        };
        it = riverCodes_.insert(riverIndex, lookUp(QStringLiteral("河川マスタ"), open,
                                                   [](Recordset& rs) { return quoted(rs.Fields(QStringLiteral("河川コード詳細")).StrOr()); }));
    }
    return answer(*it, context + QStringLiteral(": 河川コードの取得に失敗しました。"), kNotFoundCode, messages);
}

}  // namespace fendle
