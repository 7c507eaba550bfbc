#include "foundation/DefaultSetup.h"

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace fendle {

DefaultSetupResult CreateDefaultSetup(const QString& dataDirIn, const QString& programDir, QString* said)
{
    const auto fail = [&](const QString& why) {
        if (said) *said = why;
        return DefaultSetupResult::Failed;
    };
    const QString folder = programDir.endsWith(u'/') ? programDir : programDir + u'/';
    // A save of the pair cut off between its renames leaves neither file
    // under its name: settled first, so that the surveyor's pair stands
    // again before anything looks at the names.
    QString why;
    if (!SettleSettingsFiles(folder, &why))
        return fail(QStringLiteral("前回中断した設定ファイルの保存の後始末ができませんでした。何も作っていません。\n") + why);
    QStringList standing;
    for (const char* name : {kSysIniName, kDbIniName}) {
        const QFileInfo at(folder + QString::fromLatin1(name));
        if (at.exists() || at.isSymLink()) standing << QDir::toNativeSeparators(at.absoluteFilePath());
    }
    if (!standing.isEmpty()) {
        if (said)
            *said = QStringLiteral("設定ファイル[%1]が既にあるため、何も作っていません。設定ファイルとデータはそのままです。\n"
                                   "別のデータフォルダを使うには、設定プログラム（caddow）でそのファイルを選ぶか、"
                                   "設定ファイルを取り除いてからもう一度実行してください。")
                         .arg(standing.join(QStringLiteral("]、[")));
        return DefaultSetupResult::SettingsStand;
    }
    QDir().mkpath(dataDirIn);
    const QString dataDir = QFileInfo(dataDirIn).absoluteFilePath();
    for (const char* sub : {"Data", "Chk"}) {
        if (!QDir().mkpath(dataDir + u'/' + QString::fromLatin1(sub))) return fail(QStringLiteral("フォルダを作成できません: ") + dataDir);
    }
    AppConfig = SystemConfig{};
    AppConfig.DataPath = dataDir + QStringLiteral("/Data/");
    AppConfig.ChkPath = dataDir + QStringLiteral("/Chk/");
    AppConfig.InputDbPath = dataDir + QStringLiteral("/Input.mdb");
    AppConfig.SyukeiDbPath = dataDir + QStringLiteral("/Syukei.mdb");
    AppConfig.OutputDbPath = dataDir + QStringLiteral("/Output.mdb");
    AppConfig.MasterDbPath = dataDir + QStringLiteral("/Master.mdb");
    AppConfig.MokurokuDbPath = dataDir + QStringLiteral("/Mokuroku.mdb");
    AppConfig.SDate = QDate::currentDate().year();
    // The database set: schema and shipped rows from data/ (FindDataFolder);
    // files already there are kept.
    // In place though the disk did not confirm it: the set is there, and
    // *said keeps the warning for the caller.
    QString warning;
    if (!BuildDatabaseSet(dataDir, FindDataFolder(), false, &warning)) return fail(warning);
    if (!SetIniDataIn(folder)) return fail(QStringLiteral("設定ファイルを書き込めません: ") + folder);
    if (said) *said = warning;
    return DefaultSetupResult::Created;
}

}  // namespace fendle
