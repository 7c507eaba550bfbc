#pragma once
// Pins written workbooks cell for cell: the independent reader's view of a
// workbook (every cell's value and type, font, fill, borders, alignment and
// number format, the merges, row heights and hidden rows, column widths,
// page setup, print area, page breaks, pictures and drawing objects) is
// reduced to a SHA-256 digest and compared with the digest a file beside the
// test keeps for the same key.
//
// A change that is meant to alter a sheet updates the file: run the test
// program with FENDLE_UPDATE_SHEET_DIGESTS=1 (one program at a time) and
// commit the file with the change. On a mismatch the reader's view is left
// in FENDLE_TEST_OUTPUT as <key>.json, to be compared with the view a run of
// the code before the change leaves there.

#include "platform/xlsx/OpenpyxlDump.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QTextStream>
#include <gtest/gtest.h>

namespace fendle::test {

class SheetDigests {
public:
    // file: the digest file, "key digest" a line, keys sorted.
    explicit SheetDigests(QString file) : file_(std::move(file))
    {
        QFile f(file_);
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                const qsizetype blank = line.lastIndexOf(u' ');
                if (blank > 0) digests_.insert(line.left(blank), line.mid(blank + 1));
            }
        }
    }
    ~SheetDigests()
    {
        if (!changed_) return;
        QFile f(file_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            ADD_FAILURE() << "cannot write " << file_.toStdString();
            return;
        }
        QTextStream out(&f);
        for (auto it = digests_.cbegin(); it != digests_.cend(); ++it) out << it.key() << u' ' << it.value() << u'\n';
    }

    static bool updating() { return qEnvironmentVariableIntValue("FENDLE_UPDATE_SHEET_DIGESTS") == 1; }

    // The workbook at path is to read as the digest of key says (a key holds
    // no blank). In update mode the digest is recorded instead.
    void expect(const QString& key, const QString& path)
    {
        QJsonObject dump = openpyxlDump(path);
        ASSERT_FALSE(dump.contains(QStringLiteral("error"))) << dump.value(QStringLiteral("error")).toString().toStdString();
        dump.remove(QStringLiteral("packageErrors"));
        const QByteArray canonical = QJsonDocument(dump).toJson(QJsonDocument::Indented);
        const QString digest = QString::fromLatin1(QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex());
        if (updating()) {
            changed_ = changed_ || digests_.value(key) != digest;
            digests_.insert(key, digest);
            return;
        }
        const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            QFile f(out + u'/' + key + QStringLiteral(".json"));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(canonical);
        }
        ASSERT_TRUE(digests_.contains(key)) << key.toStdString() << ": no digest in " << file_.toStdString()
                                            << " (run with FENDLE_UPDATE_SHEET_DIGESTS=1 to record it)";
        EXPECT_EQ(digests_.value(key), digest)
            << key.toStdString() << " is no longer the sheet it was; if that is meant, run with "
            << "FENDLE_UPDATE_SHEET_DIGESTS=1 and commit " << file_.toStdString();
    }

private:
    QString file_;
    QMap<QString, QString> digests_;
    bool changed_ = false;
};

}  // namespace fendle::test
