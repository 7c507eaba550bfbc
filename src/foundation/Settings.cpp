/*
 * Carries the suite's settings between AppConfig and the two ini files and keeps those files in
 * step with each other. GetIniData first settles what a cut-off save left, then reads value by
 * value through ReadIniValue. SetIniDataIn goes the other way: it sorts AppConfig's values by file
 * and hands both lists to WriteSettingsFiles in one call. These two show their failures in an
 * error box, while the functions they call hand the reason back in said or why.
 */
#include "foundation/Settings.h"

#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/ini/IniFile.h"
#include "platform/os/FileOps.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

#include <QDate>

namespace fendle {

SystemConfig AppConfig;

namespace {
constexpr int kIniValueBytes = 254;       // what the reader takes of a value
constexpr int kWholeValueBytes = 1 << 20;  // enough for any value of the files
}  // namespace

QString ReadIniValue(const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    QString v = ini::GetPrivateProfileString(section, key, defaultValue, file, kIniValueBytes + 1);
    int nul = v.indexOf(QChar(0));
    if (nul >= 0) v = v.left(nul);
    // An entry that is there but empty counts as missing: for "BCode=" the caller gets its default
    // "000000". Trimming comes last, so if the reader returns only blanks the result is empty, not
    // the default.
    if (v.isEmpty()) v = defaultValue;
    return vb::Trim(v);
}

bool WriteIniValues(const QString& file, const std::vector<ini::ProfileEntry>& values, QString* said)
{
    return ini::WritePrivateProfileStrings(values, file, said);
}

bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value, QString* said)
{
    return WriteIniValues(file, {{section, key, value}}, said);
}

bool WriteSettingsFiles(const QString& folder, const std::vector<ini::ProfileEntry>& sysValues,
                        const std::vector<ini::ProfileEntry>& dbValues, QString* said)
{
    QString why;
    // SettleSettingsFiles later looks this set up by the path of TovSys.ini alone, so the pair
    // must stay named after that file.
    const ini::ProfileSetResult written = ini::WriteProfileFiles(
        {{folder + QString::fromLatin1(kSysIniName), sysValues}, {folder + QString::fromLatin1(kDbIniName), dbValues}}, &why);
    if (written == ini::ProfileSetResult::Written) {
        // Success can carry a warning too: an empty said means there is nothing to report, and
        // SetIniDataIn tests for that.
        if (said) *said = why;
        return true;
    }
    const QString pair = QStringLiteral("（%1、%2）").arg(QString::fromLatin1(kSysIniName), QString::fromLatin1(kDbIniName));
    QString stand;
    switch (written) {
    case ini::ProfileSetResult::Unchanged: stand = QStringLiteral("設定ファイル%1はどちらも保存前の内容のままです。").arg(pair); break;
    case ini::ProfileSetResult::NotYetPutBack:
        stand = QStringLiteral("設定ファイル%1を保存前の内容に戻せませんでした。次にプログラムを起動したときに戻します。").arg(pair);
        break;
    case ini::ProfileSetResult::EarlierNotSettled:
        // Its journal may be one no start will take: promise nothing of the next start.
        stand = QStringLiteral("設定ファイル%1は保存していません。前回中断した保存が残したままの状態です。").arg(pair);
        break;
    case ini::ProfileSetResult::Written: break;
    }
    if (said) *said = why + QStringLiteral("\r\n\r\n") + stand;
    return false;
}

bool SettleSettingsFiles(const QString& folder, QString* why)
{
    // Filled apart from the result, so it is logged whether or not the settling succeeded,
    // provided a log is open; Main sets one before it loads the settings.
    QString resolved;
    const bool ok = ini::RecoverProfileFiles(folder + QString::fromLatin1(kSysIniName), why, &resolved);
    // A save cut off that this settled is said in the program's log, as a start says every journal it resolves.
    if (!resolved.isEmpty())
        if (c_Log_40* log = AppLog()) log->SetLogMsg(resolved);
    return ok;
}

bool GetIniData(const QString& folder)
{
    const QString sys = folder + QString::fromLatin1(kSysIniName);
    const QString db = folder + QString::fromLatin1(kDbIniName);
    QString why;
    // Returning here leaves AppConfig as it was, since nothing has been read yet.
    if (!SettleSettingsFiles(folder, &why)) {
        ShowErrorMessage(QStringLiteral("前回中断した設定ファイルの保存の後始末ができませんでした。次の起動でもう一度行います。\r\n") + why +
                         QStringLiteral("\r\n\r\n[GetIniData]"));
        return false;
    }
    // The fields are filled one by one, not as a set. If the conversion of GCode throws, DataPath,
    // ChkPath and BCode already hold the new values while SDate and those after it keep their old
    // ones, so a caller that gets false must not rely on AppConfig.
    try {
        AppConfig.DataPath = os::WithSlash(ReadIniValue(sys, QStringLiteral("Path"), QStringLiteral("DataPath"), QString()));
        AppConfig.ChkPath = os::WithSlash(ReadIniValue(sys, QStringLiteral("Path"), QStringLiteral("ChkPath"), QString()));
        AppConfig.BCode = ReadIniValue(sys, QStringLiteral("LastData"), QStringLiteral("BCode"), QStringLiteral("000000"));
        AppConfig.GCode = vb::CLng(Value(ReadIniValue(sys, QStringLiteral("LastData"), QStringLiteral("GCode"), QStringLiteral("0"))));
        // With no SDate in the file the current year stands in: in 2031 the default text is
        // "2031", which becomes the number 2031.
        AppConfig.SDate = vb::CLng(Value(ReadIniValue(sys, QStringLiteral("LastData"), QStringLiteral("SDate"),
                                                      vb::Format(Value(QDate::currentDate()), QStringLiteral("yyyy")))));
        AppConfig.Systemflag =
            vb::CLng(Value(ReadIniValue(sys, QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("0"))));
        AppConfig.InpAssist =
            vb::CLng(Value(ReadIniValue(sys, QStringLiteral("System"), QStringLiteral("InpAssist"), QStringLiteral("0"))));
        AppConfig.InputDbPath = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Input"), QString());
        AppConfig.SyukeiDbPath = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Syukei"), QString());
        AppConfig.OutputDbPath = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Output"), QString());
        AppConfig.MasterDbPath = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Master"), QString());
        AppConfig.MokurokuDbPath = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Mokuroku"), QString());
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QStringLiteral("[GetIniData]"));
        return false;
    }
    return true;
}

bool LoadSettings() { return GetIniData(AppPath() + u'/'); }

bool SetIniDataIn(const QString& folder)
{
    const QString sys = folder + QString::fromLatin1(kSysIniName);
    const QString db = folder + QString::fromLatin1(kDbIniName);
    // file points at sys or db above, and that address, not the path's text, decides below which
    // list the value joins.
    struct Entry {
        const QString* file;
        const char* section;
        const char* key;
        QString value;
    };
    // Section and key must match those GetIniData reads, or a saved value would not come back at
    // the next start.
    const Entry entries[] = {
        {&sys, "Path", "DataPath", AppConfig.DataPath},
        {&sys, "Path", "ChkPath", AppConfig.ChkPath},
        {&sys, "LastData", "BCode", AppConfig.BCode},
        {&sys, "LastData", "GCode", QString::number(AppConfig.GCode)},
        {&sys, "LastData", "SDate", QString::number(AppConfig.SDate)},
        {&sys, "System", "InpAssist", QString::number(AppConfig.InpAssist)},
        {&db, "DataBase", "Input", AppConfig.InputDbPath},
        {&db, "DataBase", "Syukei", AppConfig.SyukeiDbPath},
        {&db, "DataBase", "Output", AppConfig.OutputDbPath},
        {&db, "DataBase", "Master", AppConfig.MasterDbPath},
        {&db, "DataBase", "Mokuroku", AppConfig.MokurokuDbPath},
    };
    std::vector<ini::ProfileEntry> sysValues, dbValues;
    for (const Entry& e : entries) {
        // A value longer than the reader takes was read cut: while the run has
        // not changed it, the file keeps its whole value.
        const QString section = QString::fromLatin1(e.section), key = QString::fromLatin1(e.key);
        const QString whole = ini::GetPrivateProfileString(section, key, QString(), *e.file, kWholeValueBytes);
        // The limit counts CP932 bytes, not characters: a path of 130 kanji takes 260 bytes, so
        // AppConfig holds only its first 127. Writing that back unchanged would lose the last
        // three for good.
        if (cp932::byteLength(whole) > kIniValueBytes) {
            QString asRead = ReadIniValue(*e.file, section, key, QString());
            // GetIniData adds the slash after the cut, so it is added here as well. Otherwise an
            // unchanged long path could look changed, and its cut form would overwrite the whole
            // one.
            if (section == QStringLiteral("Path")) asRead = os::WithSlash(asRead);
            if (e.value == asRead) continue;
        }
        (e.file == &sys ? sysValues : dbValues).push_back({section, key, e.value});
    }
    // Both files' values go in together: both files hold them, or (not
    // written) both are as they were.
    QString said;
    if (!WriteSettingsFiles(folder, sysValues, dbValues, &said)) {
        ErrInfo err{75, QStringLiteral("パス/ファイル アクセス エラーです。 (") + folder + u')', QString()};
        ShowErrorMessage(&err, said + QStringLiteral("\r\n\r\nSetIniData"));
        return false;
    }
    // Written, but the disk did not confirm it: a line in the log.
    if (!said.isEmpty() && AppLog()) AppLog()->SetLogMsg(QStringLiteral("SetIniData: ") + said);
    return true;
}

bool SetIniData() { return SetIniDataIn(AppPath() + u'/'); }

QString GetPhotoFolder() { return AppConfig.DataPath; }

QString GetVersionText()
{
    // No dot goes before the patch number: 4, 1 and 2 give "4.12".
    return QString::number(FENDLE_VERSION_MAJOR) + u'.' + QString::number(FENDLE_VERSION_MINOR) +
           QString::number(FENDLE_VERSION_PATCH);
}

}  // namespace fendle
