/*
 * Writes the header text of an exported set in two stages. CreateTxtFile first gathers the body
 * lines in memory, then writes title, date, body and the basic-file line; AppendTxtFile later
 * reopens the same file for one more line at a time. Both depend on
 * ToolState().ExportProjectFolder, which must be set beforehand and stay unchanged between the
 * calls.
 */
#include "checktool/exchange/HeaderFile.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/shell/ToolState.h"
#include "checktool/verify/VerifierSignOff.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"

#include <QDate>
#include <QFileInfo>

namespace fendle::quandel {

// Joined without a separator, so ExportProjectFolder must already end in a slash: "X/" and "R1"
// give "X/R1.txt".
QString HeaderFilePath(const QString& kanriNo) { return ToolState().ExportProjectFolder + kanriNo + QStringLiteral(".txt"); }

QString HeaderBunyaName(const GyomuData& g)
{
    // GetBunyaCode on the import side compares with these same two words, so a change here must be
    // made there too.
    if (g.BCode == 3 && g.SCode == 2)
        return AppConfig.Systemflag == 0 ? QStringLiteral("河川環境基図調査") : QStringLiteral("ダム環境基図調査");
    return GetMstData(QStringLiteral("分野マスタ"), QStringLiteral("分野名Ｌ"), QStringLiteral("分野コード"),
                      Value(static_cast<int>(g.BCode)), QString(), Value(0), false);
}

bool HeaderBodyLines(const GyomuData& g, const VerData& v, QStringList& l)
{
    // Cleared before the sign-off is read, so a false return leaves the caller an empty list.
    l.clear();
    // A header without the sign-off it could not read would say the set was never verified.
    ShousaData sign;
    if (!GetShousaData(sign)) return false;
    l << QStringLiteral("【業務内容】");
    l << QStringLiteral("業務名  : ") + g.GName;
    l << QStringLiteral("発注機関: ") + g.JimName;
    // The import puts everything after this label into KsnName, so both names come back as one
    // text.
    l << QStringLiteral("河川名  : ") + g.SuikeiName + u' ' + g.KsnName;
    if (AppConfig.Systemflag != 0) {
        l << QStringLiteral("ダム名  : ") + g.DamName;
        l << QStringLiteral("ダム湖名: ") + g.DamkoName;
    }
    l << QStringLiteral("業者名  : ") + g.GyosyaName;
    l << QStringLiteral("調査年度: ") + g.TDate;
    l << QStringLiteral("分野    : ") + HeaderBunyaName(g);
    l << QStringLiteral("種別    : ") + QString::number(g.SCode);
    l << QStringLiteral("管理番号: ") + g.KanriNo;
    l << QString();
    l << QStringLiteral("【照査者情報】");
    // The import's key table has none of these four labels, so GetTxtFileData passes over them.
    l << QStringLiteral("照査日　　　: ") + StripQuotes(sign.HSDate);
    l << QStringLiteral("照査者　　　: ") + StripQuotes(sign.HSName);
    l << QStringLiteral("担当者　　　: ") + StripQuotes(sign.HTName);
    l << QStringLiteral("DB管理責任者: ") + StripQuotes(sign.HKName);
    l << QString();
    l << QStringLiteral("【Ver情報】");
    l << QStringLiteral("システム: ") + StripQuotes(v.SystemVer);
    l << QStringLiteral("入力DB  : ") + StripQuotes(v.InputVer);
    l << QStringLiteral("集計DB  : ") + StripQuotes(v.SyukeiVer);
    l << QStringLiteral("出力DB  : ") + StripQuotes(v.OutputVer);
    l << QStringLiteral("マスタDB: ") + StripQuotes(v.MasterVer);
    l << QStringLiteral("目録DB  : ") + StripQuotes(v.MokurokuVer);
    l << QString();
    return true;
}

bool CreateTxtFile(const GyomuData& g, const VerData& v, const QString& kanriNo)
{
    QStringList body;
    // Built before the file is opened, so an unreadable sign-off leaves the disk untouched.
    if (!HeaderBodyLines(g, v, body)) return false;
    ExchangeTextFile file;
    QString why;
    // From here each step runs only while ok holds. Only Open fills why, so a failed WriteLine
    // shows the path without a reason.
    bool ok = file.Open(HeaderFilePath(kanriNo), false, &why);
    ok = ok && file.WriteLine(QString::fromUtf16(kHeaderTitle));
    ok = ok && file.WriteLine(QStringLiteral("ファイル作成日: ") + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    ok = ok && file.WriteLine(QString());
    for (const QString& line : body) {
        if (!ok) break;
        ok = file.WriteLine(line);
        // Blank lines go to the file but not to the log.
        if (c_Log_40* log = AppLog(); log && !line.isEmpty()) log->SetLogMsg(line);
    }
    ok = ok && file.WriteLine(QStringLiteral("【CSVファイル】"));
    ok = ok && file.WriteLine(QStringLiteral("基本ファイル: ○"));
    file.Close();
    if (!ok)
        ShowErrorMessage(QStringLiteral("[%1]を書き込めませんでした。\r\n%2\r\n<CreateTxtFile>").arg(HeaderFilePath(kanriNo), why.isEmpty() ? QString() : why + QStringLiteral("\r\n")),
                         vbCritical, true, ToolState().RunShowErrorFlag);
    return ok;
}

bool AppendTxtFile(const QString& kanriNo, const QString& line)
{
    const QString path = HeaderFilePath(kanriNo);
    // No header: false without a word. Anything standing under its name is
    // looked at itself, never followed: a link planted there since the header
    // was made (one to nothing too) refuses the line, named in the box.
    const QFileInfo header(path);
    // exists() follows links and is false for one that leads nowhere; isSymLink() carries that
    // case on to Open, which supplies the reason.
    if (!header.exists() && !header.isSymLink()) return false;
    ExchangeTextFile file;
    QString why;
    const bool ok = file.Open(path, true, &why) && file.WriteLine(line);
    file.Close();
    if (!ok)
        ShowErrorMessage(QStringLiteral("[%1]を書き込めませんでした。\r\n%2\r\n<AppendTxtFile>").arg(path, why.isEmpty() ? QString() : why + QStringLiteral("\r\n")),
                         vbCritical, true, ToolState().RunShowErrorFlag);
    return ok;
}

}  // namespace fendle::quandel
