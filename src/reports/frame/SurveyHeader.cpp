/*
 * Loads one project's survey header from the report database into the shared ReportLib.KihonData
 * and prints it on report sheets. The river and dam loaders differ only in table, error tag and
 * four extra fields. The sheet writer takes its values from that shared record and never opens the
 * database, so a loader has to succeed first or the sheet shows whatever the record held before.
 */
#include "reports/frame/SurveyHeader.h"

#include "foundation/ErrorBox.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

namespace fendle {

namespace {

// A value that is not a number makes CLng throw; the handlers in readHeader turn that into the
// error box.
int32_t numberOr0(Recordset& rs, const char16_t* field)
{
    const Value v = rs.Fields(QString::fromUtf16(field)).Value();
    return v.isNull() ? 0 : vb::CLng(v);
}

QString textOrEmpty(Recordset& rs, const char16_t* field)
{
    const Value v = rs.Fields(QString::fromUtf16(field)).Value();
    return v.isNull() ? QString() : vb::CStr(v);
}

// 調査年度 and 調査管理番号: Null is the number 0, held as "0".
QString textOrZero(Recordset& rs, const char16_t* field)
{
    const Value v = rs.Fields(QString::fromUtf16(field)).Value();
    return v.isNull() ? QStringLiteral("0") : vb::CStr(v);
}

// Shared body of both loaders. Fields are copied straight into the shared record, one at a time.
bool readHeader(int32_t gyomuCode, bool dam)
{
    const QString table = dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
    const QString tag = dam ? QStringLiteral("[GetKihonDataDam]") : QStringLiteral("[GetKihonData]");
    ReportLogScope logScope;
    RecordsetPtr rs;
    if (!OpenRecordsetDb(ReportLib.ReportDb, table, rs,
                         QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード=?"), true,
                         kRsReadOnly, {gyomuCode}))
        return false;
    try {
        // Tested before KihonData is touched, so a project without a row leaves the previous
        // header whole.
        if (rs->Eof()) {
            MessageService::show(QStringLiteral("出力用データがありません。\r\n集計・編集を行ってください。"), vbExclamation,
                                 QString::fromUtf16(kReportLibraryTitle));
            CloseRecordset(rs);
            return false;
        }
        KihonRecord& k = ReportLib.KihonData;
        k.業務コード = numberOr0(*rs, u"業務コード");
        k.業務名 = textOrEmpty(*rs, u"業務名");
        k.分野コード = numberOr0(*rs, u"分野コード");
        k.分野名 = textOrEmpty(*rs, u"分野名");
        k.調査年度 = textOrZero(*rs, u"調査年度");
        k.地整_都道府県名 = textOrEmpty(*rs, u"地整_都道府県名");
        k.事務所_部局名 = textOrEmpty(*rs, u"事務所_部局名");
        k.水系名 = textOrEmpty(*rs, u"水系名");
        k.河川名 = textOrEmpty(*rs, u"河川名");
        // Only the dam table is asked for these columns; after a river load the four fields keep
        // what they held.
        if (dam) {
            k.管轄名 = textOrEmpty(*rs, u"管轄名");
            k.ダム名 = textOrEmpty(*rs, u"ダム名");
            k.ダム湖名 = textOrEmpty(*rs, u"ダム湖名");
            k.所在地名 = textOrEmpty(*rs, u"所在地名");
        }
        k.種別コード = numberOr0(*rs, u"種別コード");
        k.調査管理番号 = textOrZero(*rs, u"調査管理番号");
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), tag, vbCritical, true, true);
    } catch (const std::exception& e) {
        ShowErrorMessage(ErrInfo{5, QString::fromUtf8(e.what()), {}}, tag, vbCritical, true, true);
    }
    // Reached only from the two handlers; the other paths close the recordset themselves before
    // they return.
    CloseRecordset(rs);
    return false;
}

}  // namespace

bool GetKihonData(int32_t gyomuCode) { return readHeader(gyomuCode, false); }

bool GetKihonDataDam(int32_t gyomuCode) { return readHeader(gyomuCode, true); }

namespace {

void writeHeaderValue(xlsx::Worksheet* ws, long row, long column, const QString& text)
{
    // Column numbers start at 1, so the layout default 0 drops the item.
    if (column > 0) SetCellText(ws, row, column, text);
}

}  // namespace

void WriteSurveyHeader(xlsx::Worksheet* ws, const SurveyHeaderLayout& layout)
{
    const KihonRecord& k = ReportLib.KihonData;
    writeHeaderValue(ws, layout.row, layout.regionColumn, k.地整_都道府県名);
    writeHeaderValue(ws, layout.row, layout.officeColumn, k.事務所_部局名);
    writeHeaderValue(ws, layout.row, layout.waterSystemColumn, k.水系名);
    switch (layout.rule) {
    case SurveyHeaderLayout::RiverOrDam::River:
        writeHeaderValue(ws, layout.row, layout.riverOrDamColumn, k.河川名);
        break;
    case SurveyHeaderLayout::RiverOrDam::Dam:
        writeHeaderValue(ws, layout.row, layout.riverOrDamColumn, k.ダム名);
        break;
    case SurveyHeaderLayout::RiverOrDam::ByEdition:
        if (ReportLib.AppConfig.Systemflag == 0)
            writeHeaderValue(ws, layout.row, layout.riverOrDamColumn, k.河川名);
        else if (ReportLib.AppConfig.Systemflag == 1)
            writeHeaderValue(ws, layout.row, layout.riverOrDamColumn, k.ダム名);
        break;
    case SurveyHeaderLayout::RiverOrDam::Both:
        // The order matters: SetCellText ignores an empty value, so with no ダム名 the river name
        // written first stays in the cell, and otherwise the dam name replaces it.
        writeHeaderValue(ws, layout.row, layout.riverOrDamColumn, k.河川名);
        writeHeaderValue(ws, layout.row, layout.riverOrDamColumn, k.ダム名);
        break;
    }
    writeHeaderValue(ws, layout.row, layout.yearColumn, k.調査年度);
}

void SetKihonHeaderD(xlsx::Worksheet* ws) { WriteSurveyHeader(ws, KihonHeader::D); }

}  // namespace fendle
