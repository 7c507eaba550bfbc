#include "foundation/DefaultSetup.h"

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace fendle {

bool CreateDefaultSetup(const QString& dataDirIn, const QString& programDir, QString* error)
{
    QDir().mkpath(dataDirIn);
    const QString dataDir = QFileInfo(dataDirIn).absoluteFilePath();
    for (const char* sub : {"Data", "Chk"}) {
        if (!QDir().mkpath(dataDir + u'/' + QString::fromLatin1(sub))) {
            if (error) *error = QStringLiteral("フォルダを作成できません: ") + dataDir;
            return false;
        }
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
    // *error keeps the warning for the caller.
    if (!BuildDatabaseSet(dataDir, FindDataFolder(), false, error)) return false;
    QString folder = programDir.endsWith(u'/') ? programDir : programDir + u'/';
    if (!SetIniDataIn(folder)) {
        if (error) *error = QStringLiteral("設定ファイルを書き込めません: ") + folder;
        return false;
    }
    return true;
}

}  // namespace fendle
