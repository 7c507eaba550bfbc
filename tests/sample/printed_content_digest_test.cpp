// The digest by which the workbook spool takes two workbooks as one
// (test::PrintedContentDigest): a report written again from the same data is
// converted to PDF once, so the time of writing must not count, and
// everything else a workbook holds must.

#include "support/SpoolDigest.h"
#include "support/TestEnv.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/Zip.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace fendle::test {
namespace printed_content_digest_test {

// A one-sheet workbook with `text` in A1, saved at path.
void SaveBook(const QString& path, const QString& text)
{
    auto wb = xlsx::Workbook::create();
    wb->sheet(1)->cells(1, 1).setText(text);
    QString why;
    ASSERT_TRUE(wb->saveAs(path, &why)) << why.toStdString();
}

// The package at `from` written again at `to` with docProps/core.xml passed
// through `edit` (every member's zip time is the time of this writing).
void Rewrite(const QString& from, const QString& to, const std::function<QString(QString)>& edit)
{
    QMap<QString, QByteArray> members;
    QString why;
    ASSERT_TRUE(xlsx::readZip(from, &members, &why)) << why.toStdString();
    ASSERT_TRUE(members.contains(QStringLiteral("docProps/core.xml")));
    std::vector<std::pair<QString, QByteArray>> out;
    for (auto m = members.cbegin(); m != members.cend(); ++m)
        out.emplace_back(m.key(), m.key() == QLatin1String("docProps/core.xml") ? edit(QString::fromUtf8(m.value())).toUtf8() : m.value());
    ASSERT_TRUE(xlsx::writeZip(to, out, &why)) << why.toStdString();
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PrintedContentDigest, TheTimeOfWritingDoesNotCountAndEverythingElseDoes)
{
    TempFolder tmp;
    const QString first = tmp.file(QStringLiteral("first.xlsx"));
    SaveBook(first, QStringLiteral("対象データがありません"));
    const std::string digest = PrintedContentDigest(first).toStdString();
    ASSERT_FALSE(digest.empty());

    // Written at another time: other stamps in core.xml, other zip times.
    const QString later = tmp.file(QStringLiteral("later.xlsx"));
    Rewrite(first, later, [](QString core) {
        static const QRegularExpression stamp(QStringLiteral(">[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]+Z<"));
        return core.replace(stamp, QStringLiteral(">1999-01-02T03:04:05Z<"));
    });
    ASSERT_NE(Bytes(later), Bytes(first));
    {
        QMap<QString, QByteArray> members;
        QString why;
        ASSERT_TRUE(xlsx::readZip(later, &members, &why)) << why.toStdString();
        ASSERT_TRUE(members.value(QStringLiteral("docProps/core.xml")).contains("<dcterms:created xsi:type=\"dcterms:W3CDTF\">1999-01-02T03:04:05Z<"));
    }
    EXPECT_EQ(PrintedContentDigest(later).toStdString(), digest);

    // Another text in a cell, another title in core.xml: another workbook.
    const QString otherCell = tmp.file(QStringLiteral("other_cell.xlsx"));
    SaveBook(otherCell, QStringLiteral("対象データがあります"));
    EXPECT_NE(PrintedContentDigest(otherCell).toStdString(), digest);
    const QString otherTitle = tmp.file(QStringLiteral("other_title.xlsx"));
    Rewrite(first, otherTitle, [](QString core) {
        return core.replace(QStringLiteral("<dc:creator>"), QStringLiteral("<dc:title>別の表題</dc:title><dc:creator>"));
    });
    ASSERT_TRUE(Bytes(otherTitle).size() > 0);
    EXPECT_NE(PrintedContentDigest(otherTitle).toStdString(), digest);

    // A file that is no zip is taken byte for byte.
    const QString damaged = tmp.file(QStringLiteral("damaged.xlsx"));
    const QString damagedToo = tmp.file(QStringLiteral("damaged_too.xlsx"));
    const QString damagedOther = tmp.file(QStringLiteral("damaged_other.xlsx"));
    for (const auto& [path, bytes] : {std::pair{damaged, QByteArray("PK not a package")}, std::pair{damagedToo, QByteArray("PK not a package")},
                                      std::pair{damagedOther, QByteArray("PK not a package either")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    EXPECT_FALSE(PrintedContentDigest(damaged).isEmpty());
    EXPECT_EQ(PrintedContentDigest(damagedToo).toStdString(), PrintedContentDigest(damaged).toStdString());
    EXPECT_NE(PrintedContentDigest(damagedOther).toStdString(), PrintedContentDigest(damaged).toStdString());
    EXPECT_TRUE(PrintedContentDigest(tmp.file(QStringLiteral("missing.xlsx"))).isEmpty());
}

}  // namespace printed_content_digest_test
}  // namespace fendle::test
