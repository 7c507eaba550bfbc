/*
 * Examines the map folder of one project and reports the findings as a CSV file. Check collects
 * the report in a CsvLines buffer, questions the map database through a MapDatabase, then goes
 * over the folder's entries, and writes the result file once at the end. Findings and failures
 * travel separately: an NG line only raises outcome, while false means that no report was put in
 * place. Group code and edition appear in the report's heading and don't change what is examined.
 */
#include "platform/gis/GisFormatCheck.h"

#include "platform/db/DbOpen.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace fendle::gis {

namespace {

// Doubling the inner quotes keeps a field whole whatever it holds: a"b becomes "a""b", and a comma
// or line break inside the quotes doesn't split it.
QString quoted(const QString& field)
{
    QString f = field;
    f.replace(u'"', QStringLiteral("\"\""));
    return u'"' + f + u'"';
}

class CsvLines {
public:
    void add(const QStringList& fields)
    {
        QStringList q;
        for (const QString& f : fields) q << quoted(f);
        text_ += q.join(u',') + QStringLiteral("\r\n");
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The map database opened read-only through the engine directly: the check
// must not touch the file, and the project's database layer opens files for
// writing.
class MapDatabase {
public:
    explicit MapDatabase(const QString& path)
    {
        const int rc = db::OpenConnection(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &db_);
        if (rc != SQLITE_OK) error_ = message(rc);
    }
    // A failed open can still leave a handle that has to be released; closing a null one does
    // nothing.
    ~MapDatabase() { sqlite3_close_v2(db_); }
    // A copy would close the same handle a second time.
    MapDatabase(const MapDatabase&) = delete;
    MapDatabase& operator=(const MapDatabase&) = delete;

    // An empty error_ stands for success. This works because message() puts the code in brackets
    // at the end, so its text is never empty. A failed column() sets error_ too, and no later
    // success clears it.
    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // The rows of the first column of a statement; false (error() set) on failure.
    bool column(const QString& sql, QStringList& out, int limit = -1)
    {
        out.clear();
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr);
        // A failed prepare skips the loop and leaves st null, which finalize accepts.
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(st);
            if (rc != SQLITE_ROW) break;
            // Rows beyond the limit are dropped but still stepped through, so an error further on
            // is noticed and a good statement ends in SQLITE_DONE.
            if (limit < 0 || out.size() < limit)
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            error_ = message(rc);
            return false;
        }
        return true;
    }

private:
    QString message(int rc) const
    {
        // Without a connection there is no message to ask it for, so the text comes from the code
        // alone.
        const char* text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return QString::fromUtf8(text ? text : "") + QStringLiteral(" [%1]").arg(rc);
    }

    sqlite3* db_ = nullptr;
    QString error_;
};

// A table name can't be bound as a parameter, so it goes into the statement as a quoted
// identifier, with inner quotes doubled.
QString identifier(const QString& name)
{
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

}  // namespace

bool GisFormatCheck::Check(const QString& kanriNo, int16_t groupCode, int32_t edition, const QString& resultFile,
                           long& outcome)
{
    outcome = 0;
    lastError_.clear();
    // The number becomes part of the folder path and of the database's file name. A refused one
    // leaves outcome at 0 and writes no report, so the return value has to be looked at first.
    if (!IsSinglePathComponent(kanriNo)) {
        lastError_ = QStringLiteral("調査管理番号[%1]はフォルダ名に使えません。").arg(kanriNo);
        return false;
    }
    const QString folder = os::WithSlash(dataPath_) + kanriNo + QStringLiteral("/GIS/");
    CsvLines csv;
    csv.add({QStringLiteral("GIS整合性チェック")});
    csv.add({QStringLiteral("調査管理番号"), kanriNo});
    csv.add({QStringLiteral("分野コード"), QString::number(groupCode)});
    csv.add({QStringLiteral("システム"), edition == 0 ? QStringLiteral("河川版") : QStringLiteral("ダム湖版")});
    csv.add({QStringLiteral("地図フォルダ"), folder});

    // Hidden and System bring in dot files, pipes, sockets and broken links, which the loop below
    // can then report. A missing folder gives an empty list, just as an empty one does.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty()) {
        csv.add({QStringLiteral("地図データがありません。")});
    } else {
        const QString ok = QStringLiteral("OK");
        const QString ng = QStringLiteral("NG");
        csv.add({QStringLiteral("区分"), QStringLiteral("名称"), QStringLiteral("内容"), QStringLiteral("結果"),
                 QStringLiteral("備考")});
        const QString dbName = kanriNo + QStringLiteral(".mdb");
        const QString dbLabel = QStringLiteral("地図データベース");
        const QFileInfo dbFile(folder + dbName);
        // isFile() follows a link to its target, so links need their own test. A linked database
        // counts twice in outcome: here and in the loop over the entries.
        if (!dbFile.isFile() || dbFile.isSymLink()) {
            csv.add({dbLabel, dbName, QStringLiteral("ファイル"), ng, QStringLiteral("地図データベースがありません。")});
            ++outcome;
        } else {
            MapDatabase db(dbFile.absoluteFilePath());
            QStringList rows;
            // SQLite may notice that a file is no database only at the first statement, so this
            // query counts as part of opening. The underscore is escaped because LIKE takes a bare
            // one for any character.
            if (!db.ok() || !db.column(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                                      "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"),
                                       rows)) {
                csv.add({dbLabel, dbName, QStringLiteral("開く"), ng, QStringLiteral("開けません。") + db.error()});
                ++outcome;
            } else {
                csv.add({dbLabel, dbName, QStringLiteral("開く"), ok, QString()});
                const QStringList layers = rows;
                QStringList messages;
                const bool checked = db.column(QStringLiteral("PRAGMA integrity_check(10)"), messages);
                // An intact database answers with the single row "ok"; otherwise the rows are up
                // to ten messages, joined into the remark.
                const bool sound = checked && messages == QStringList{QStringLiteral("ok")};
                csv.add({dbLabel, dbName, QStringLiteral("整合性検査"), sound ? ok : ng,
                         sound ? QString() : (checked ? messages.join(QStringLiteral(" / ")) : db.error())});
                if (!sound) ++outcome;
                if (layers.isEmpty()) {
                    csv.add({QStringLiteral("レイヤ"), QString(), QString(), ng, QStringLiteral("レイヤがありません。")});
                    ++outcome;
                }
                for (const QString& layer : layers) {
                    QStringList count;
                    // A table that can't be read gets its own NG line, and the remaining tables
                    // are still counted.
                    if (db.column(QStringLiteral("SELECT count(*) FROM ") + identifier(layer), count) && !count.isEmpty()) {
                        csv.add({QStringLiteral("レイヤ"), layer, count.first() + QStringLiteral(" 件"), ok, QString()});
                    } else {
                        csv.add({QStringLiteral("レイヤ"), layer, QString(), ng, QStringLiteral("読めません。") + db.error()});
                        ++outcome;
                    }
                }
            }
        }
        for (const QFileInfo& f : entries) {
            const QString label = QStringLiteral("ファイル");
            // The link test comes first because isDir() and isFile() would judge the target
            // instead.
            if (f.isSymLink()) {
                csv.add({label, f.fileName(), QStringLiteral("リンク"), ng, QStringLiteral("リンクは受け渡されません。")});
                ++outcome;
            } else if (f.isDir()) {
                csv.add({label, f.fileName(), QStringLiteral("フォルダ"), ng, QStringLiteral("フォルダは受け渡されません。")});
                ++outcome;
            } else if (!f.isFile()) {
                csv.add({label, f.fileName(), QString(), ng, QStringLiteral("通常のファイルではありません。")});
                ++outcome;
            } else if (f.size() == 0) {
                csv.add({label, f.fileName(), QStringLiteral("0 バイト"), ng, QStringLiteral("空のファイルです。")});
                ++outcome;
            } else {
                csv.add({label, f.fileName(), QString::number(f.size()) + QStringLiteral(" バイト"), ok, QString()});
            }
        }
        // Written last, when outcome is final: a sub-folder and an empty file in an otherwise good
        // folder make 2, hence 不合格.
        csv.add({QStringLiteral("判定"), outcome == 0 ? QStringLiteral("合格") : QStringLiteral("不合格")});
    }

    QString why;
    switch (os::WriteFileReplacing(resultFile, cp932::encode(csv.text()), &why)) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced: lastError_ = why; return true;  // the result is in place: the warning as the step words it
    case os::ReplaceResult::Unchanged: break;
    }
    lastError_ = QStringLiteral("[%1]を書き込めませんでした。%2").arg(resultFile, why);
    return false;
}

}  // namespace fendle::gis
