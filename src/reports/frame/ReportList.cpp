/*
 * Turns the project in ReportLib.KihonData into its list of report parts. The group word picks
 * both a flag column and a sort column of T_帳票一覧, the edition narrows the rows, and the rows read
 * are then passed on whole or picked by the caller's IDs. A failure leaves the entries empty.
 */
#include "reports/frame/ReportList.h"

#include "foundation/ErrorBox.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageService.h"

namespace fendle {

QString ReportGroupWord(int32_t bunyaCode, int32_t shubetsuCode)
{
    // Tested first, so 種別コード 2 gives the base map's word whatever the 分野コード is.
    if (shubetsuCode == 2) return QStringLiteral("環境基図");
    static const char16_t* const words[] = {u"魚類", u"底生", u"植物", u"鳥類", u"両爬哺", u"昆虫", u"プランクトン"};
    return bunyaCode >= 1 && bunyaCode <= 7 ? QString::fromUtf16(words[bunyaCode - 1]) : QString();
}

bool GetChohyoList(int16_t yosiki, const QList<int32_t>& ids, QList<ChohyoEntry>& entries,
                   const QString& extraCondition)
{
    entries.clear();
    ReportLogScope logScope;
    const KihonRecord& k = ReportLib.KihonData;
    // The group's two column names come from the fixed word table, never from data.
    const QString word = ReportGroupWord(k.分野コード, k.種別コード);
    if (word.isEmpty()) {
        MessageService::show(QStringLiteral("この業務の分野（分野コード = %1）には出力できる帳票がありません。").arg(k.分野コード),
                             vbExclamation, QString::fromUtf16(kReportLibraryTitle));
        return false;
    }
    // A column name cannot be bound as a parameter, so the word is put into the text and only 様式
    // is bound.
    QString sql = QStringLiteral("SELECT * FROM T_帳票一覧 WHERE 様式=? AND [%1]=True ").arg(word);
    if (ReportLib.AppConfig.Systemflag == 0)
        sql += QStringLiteral(" AND 河川 = True ");
    else if (ReportLib.AppConfig.Systemflag == 1)
        sql += QStringLiteral(" AND ダム湖 = True ");
    if (!extraCondition.isEmpty()) sql += QStringLiteral(" AND (") + extraCondition + QStringLiteral(") ");
    sql += QStringLiteral("ORDER BY [%1整列],帳票ID,分類").arg(word);

    RecordsetPtr rs;
    if (!OpenRecordsetDb(ReportLib.ReportDb, QStringLiteral("T_帳票一覧"), rs, sql, true, kRsReadOnly, {yosiki})) return false;
    try {
        QList<ChohyoEntry> rows;
        for (; !rs->Eof(); rs->MoveNext())
            rows.push_back({rs->Fields(QStringLiteral("帳票ID")).Lng(), rs->Fields(QStringLiteral("分類")).Lng(),
                            rs->Fields(QStringLiteral("帳票名")).StrOr()});
        if (ids.isEmpty()) {
            entries = rows;
        } else {
            // The IDs lead the outer loop: with {5, 2} the parts of 5 come first, then those of 2,
            // each ID's parts staying in query order; an ID without rows adds nothing.
            for (int32_t id : ids)
                for (const ChohyoEntry& e : rows)
                    if (e.帳票ID == id) entries.push_back(e);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString(), vbCritical, true, true);
    }
    entries.clear();
    CloseRecordset(rs);
    return false;
}

}  // namespace fendle
