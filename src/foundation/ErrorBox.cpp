#include "foundation/ErrorBox.h"

#include "foundation/LogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fendle {

namespace {
QString g_appPath;
int g_createDirFailures = 0;
}  // namespace

QString AppPath()
{
    if (!g_appPath.isEmpty()) return g_appPath;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetAppPath(const QString& folder)
{
    g_appPath = folder;
    while (g_appPath.size() > 1 && g_appPath.endsWith(u'/')) g_appPath.chop(1);
}

void SetCreateDirFailuresForTest(int count) { g_createDirFailures = count; }

int ShowErrorMessage(const ErrInfo* err, const QString& text, int style, bool logFlag, bool showFlag)
{
    QString message;
    if (err) {
        message = err->description + QStringLiteral(" [") + QString::number(err->number) + QStringLiteral("]") +
                  QStringLiteral("\r\n\r\n");
        if (!text.isEmpty()) message += text;
    } else {
        message = text;
    }

    if (c_Log_40* log = AppLog(); log && logFlag) {
        QString line = log->HtmlMode() ? QStringLiteral("<B><FONT Color='Red'><<< Error >>></FONT></B> ")
                                       : QStringLiteral("<<< Error >>> ");
        if (err)
            line += err->description + QStringLiteral(" [") + QString::number(err->number) + QStringLiteral("] ");
        line += text;
        log->SetLogMsg(line);
    }

    if (showFlag) return MessageService::show(message, style, QStringLiteral("エラーメッセージ"));
    return vbOK;
}

int ShowExceptionMessage(const std::exception& e, const QString& text)
{
    if (const auto* vb = dynamic_cast<const VbError*>(&e)) return ShowErrorMessage(vb->info(), text);
    ErrInfo err;
    err.number = 3000;
    err.description = QString::fromUtf8(e.what());
    return ShowErrorMessage(err, text);
}

bool FileDelete(const QString& path)
{
    QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return true;
    if (fi.isDir()) {
        ErrInfo e{75, QStringLiteral("パス/ファイル アクセス エラーです。"), QString()};
        ShowErrorMessage(&e, QStringLiteral("FileDelete"));
        return false;
    }
    QFile f(path);
    if (!f.remove()) {
        ErrInfo e{75, QStringLiteral("パス/ファイル アクセス エラーです。 (") + f.errorString() + u')', QString()};
        ShowErrorMessage(&e, QStringLiteral("FileDelete"));
        return false;
    }
    return true;
}

bool CreateDir(const QString& folder)
{
    int pos = 0;  // 0-based position after the last handled separator
    int errors = 0;
    bool first = true;
    while (true) {
        if (first && folder.startsWith(QLatin1String("//"))) {
            // network path: server and share are never created
            int server = folder.indexOf(u'/', 2);
            pos = server < 0 ? folder.size() : server + 1;
            if (server < 0) return true;
        }
        first = false;
        int sep = folder.indexOf(u'/', pos);
        QString step = sep < 0 ? folder : folder.left(sep + 1);
        bool ok = true;
        ErrInfo e;
        if (!step.isEmpty() && step != QLatin1String("/") && !QFileInfo::exists(step)) {
            if (g_createDirFailures > 0) {
                --g_createDirFailures;
                ok = false;
                e = {75, QStringLiteral("パス/ファイル アクセス エラーです。"), QString()};
            } else if (!QDir().mkdir(step)) {
                ok = false;
                e = {76, QStringLiteral("パスが見つかりません。 (") + step + u')', QString()};
            }
        }
        if (!ok) {
            ++errors;
            if (errors > 11) {
                ShowErrorMessage(&e, QStringLiteral("CreateDir"));
                return false;
            }
            continue;  // repeat this step
        }
        if (sep < 0 || sep + 1 >= folder.size()) return true;
        pos = sep + 1;
    }
}

bool EnsureFolder(const QString& folder, bool create, bool ask)
{
    if (folder.trimmed().isEmpty()) return false;
    if (!folder.endsWith(u'/')) return false;
    QFileInfo fi(folder);
    if (fi.exists() && fi.isDir()) return true;
    if (fi.exists()) return false;  // a file of that name: the folder cannot be made
    if (!create) return false;
    if (ask) {
        int answer = MessageService::show(folder + QStringLiteral("が存在しません。") + QStringLiteral("\r\n") +
                                              QStringLiteral("新規にフォルダを作成しますか？"),
                                          vbYesNo | vbQuestion, QStringLiteral("新規フォルダ作成"));
        if (answer != vbYes) return false;
    }
    return CreateDir(folder);
}

QString SplitPath(const QString& path, int part)
{
    int i = path.lastIndexOf(u'/');
    if (part == 0) return i < 0 ? path : path.mid(i + 1);
    if (part == 1) return i < 0 ? QString() : path.left(i + 1);
    return QString();
}

QString CheckFileName(const QString& path, const QString& expectedEnding)
{
    if (path.isEmpty()) return QStringLiteral("ファイル名が空白です。");
    QFileInfo fi(path);
    if (!fi.exists() || fi.isDir()) return QStringLiteral("ファイルが見つかりません。");
    if (!path.toUpper().endsWith(expectedEnding.toUpper())) return QStringLiteral("ファイルが不正です。");
    return QString();
}

bool IsSinglePathComponent(const QString& text)
{
    if (text.trimmed().isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")) return false;
    for (const QChar c : text)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

QString GetVersionText()
{
    return QString::number(FENDLE_VERSION_MAJOR) + u'.' + QString::number(FENDLE_VERSION_MINOR) +
           QString::number(FENDLE_VERSION_PATCH);
}

}  // namespace fendle
