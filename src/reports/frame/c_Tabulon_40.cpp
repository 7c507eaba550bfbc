#include "reports/frame/c_Tabulon_40.h"

#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/LogFile.h"
#include "platform/db/Db.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace fendle {

QString TabulonFolder()
{
    // The folder of the shared object this code lives in; the program folder
    // when the class is linked statically (tests).
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&TabulonFolder), &info) && info.dli_fname) {
        const QFileInfo fi(QString::fromLocal8Bit(info.dli_fname));
        if (fi.fileName().startsWith(QLatin1String("libtabulon40"))) return fi.absolutePath();
    }
    return AppPath();
}

namespace {
// The library writes its messages to its own log while it runs.
class UseLog {
public:
    explicit UseLog(c_Log_40* log) : saved_(AppLog()) { SetAppLog(log); }
    ~UseLog() { SetAppLog(saved_); }

private:
    c_Log_40* saved_;
};
}  // namespace

c_Tabulon_40::c_Tabulon_40() : log_(std::make_unique<c_Log_40>())
{
    log_->setLogFile(LogFile());
    log_->setLogFlag(true);
    log_->LogFileDelete();
}

c_Tabulon_40::~c_Tabulon_40()
{
    try {
        closeOutput();
        log_->SetLogMsg(QStringLiteral("Terminate TabulonObject"));
    } catch (...) {
        // release ignores errors
    }
}

QString c_Tabulon_40::LogFile() const { return TabulonFolder() + QStringLiteral("/Output.log"); }

bool c_Tabulon_40::OutputDbOpen() const { return outputDb_ && outputDb_->IsOpen(); }

void c_Tabulon_40::closeOutput()
{
    if (outputDb_) outputDb_->Close();
    outputDb_.reset();
    if (workspace_) workspace_->Close();
    workspace_.reset();
}

int c_Tabulon_40::showError(const QString& text)
{
    UseLog use(log_.get());
    return ShowErrorMessage(nullptr, text, vbCritical, true, true);
}

bool c_Tabulon_40::SetAppFolder(const QString& folderIn)
{
    appFolder_ = folderIn.endsWith(u'/') ? folderIn : folderIn + u'/';
    closeOutput();
    const QString sys = appFolder_ + QString::fromLatin1(kSysIniName);
    const QString db = appFolder_ + QString::fromLatin1(kDbIniName);

    // The library's own reading of the settings: a number that does not convert fails it.
    QString dataPath;
    bool iniOk = true;
    try {
        dataPath = ReadIniValue(sys, QStringLiteral("Path"), QStringLiteral("DataPath"), QString());
        if (!dataPath.isEmpty() && !dataPath.endsWith(u'/')) dataPath += u'/';
        systemflag_ =
            vb::CLng(Value(ReadIniValue(sys, QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("0"))));
        outputDbPath_ = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Output"), QString());
    } catch (const VbError&) {
        iniOk = false;
    }

    bool opened = false;
    if (!iniOk) {
        showError(QStringLiteral("イニシャライズ情報の取得に失敗しました。"));
    } else if (!CheckFileName(outputDbPath_, QStringLiteral("mdb")).isEmpty()) {
        showError(QStringLiteral("出力DBの設定が不正です。") + QStringLiteral("\r\n") + outputDbPath_);
    } else {
        try {
            workspace_ = std::make_shared<DbWorkspace>();
            outputDb_ = workspace_->OpenDatabase(outputDbPath_);
            opened = outputDb_ && outputDb_->IsOpen();
        } catch (const std::exception&) {
            opened = false;
        }
        if (!opened) {
            closeOutput();
            showError(QStringLiteral("出力DBのオープンに失敗しました。") + QStringLiteral("\r\n") + outputDbPath_);
        }
    }
    ExcelOutputPath = dataPath;
    return opened;
}

bool c_Tabulon_40::ShowXlsSelect(int32_t gyomuCode)
{
    log_->SetLogMsg(QStringLiteral("ShowXlsSelect 業務コード=") + QString::number(gyomuCode));
    if (systemflag_ != 0 && systemflag_ != 1) return false;
    MessageService::show(QStringLiteral("帳票出力はまだ利用できません。（この版には帳票出力画面が含まれていません）"),
                         vbInformation, QStringLiteral("帳票出力"));
    return false;
}

}  // namespace fendle
