// A damaged package reads as damaged: a workbook whose member cannot be read
// whole (a broken local header, data that does not inflate, data that does
// not match its CRC) is refused with the member named, never read as if the
// member were not there; and the writer refuses what only the zip64 form
// could hold, the 65,535th member as a size of 4 GiB (reached at a limit
// lowered for the test).

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/Zip.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using namespace fendle;
using namespace fendle::xlsx;

namespace {

quint16 le16At(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// Where a member's local header starts in the package, and where its data
// starts; -1 when the package has no such member.
struct MemberPlace {
    qsizetype header = -1;
    qsizetype data = -1;
};
MemberPlace placeOfMember(const QByteArray& zip, const QByteArray& name)
{
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 1)) {
        const quint16 nameLength = le16At(zip, at + 26);
        if (nameLength == name.size() && zip.mid(at + 30, nameLength) == name)
            return {at, at + 30 + nameLength + le16At(zip, at + 28)};
    }
    return {};
}

// A small picture as PNG bytes (a workbook stores them as they are, not deflated).
QByteArray smallPng()
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 40));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return png;
}

// A small workbook with a text in A1 and a picture.
QString savedWorkbookWithPicture(const test::TempFolder& tmp)
{
    auto wb = Workbook::create();
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("アユ"));
    QString why;
    if (!wb->sheet(1)->addPictureData(smallPng(), 10, 10, 0, 0, &why)) return QString();
    const QString path = tmp.file(QStringLiteral("whole.xlsx"));
    return wb->saveAs(path, &why) ? path : QString();
}

// The damages done to a member of a package.
using Damage = std::function<void(QByteArray&, const MemberPlace&)>;
void breakHeaderSignature(QByteArray& b, const MemberPlace& p) { b[p.header + 2] = 'X'; }
void overwriteDeflatedData(QByteArray& b, const MemberPlace& p)
{
    for (int i = 0; i < 16; ++i) b[p.data + 8 + i] = char(0xFF);
}
// Stored data inflates to the right size whatever it holds: only the CRC tells.
void changeStoredByte(QByteArray& b, const MemberPlace& p) { b[p.data + 40] = char(b[p.data + 40] ^ 0x01); }

// The package `good` with `member` damaged, written as damaged.xlsx in tmp;
// empty when the package has no such member.
QString writeDamaged(const test::TempFolder& tmp, const QByteArray& good, const QByteArray& member, const Damage& damage)
{
    QByteArray bytes = good;
    const MemberPlace place = placeOfMember(bytes, member);
    if (place.data < 0) return QString();
    damage(bytes, place);
    const QString bad = tmp.file(QStringLiteral("damaged.xlsx"));
    return bytes != good && test::WriteFileBytes(bad, bytes) ? bad : QString();
}

}  // namespace

TEST(DamagedPackage, AMemberThatCannotBeReadWholeFailsTheWholeWorkbook)
{
    test::TempFolder tmp;
    const QString whole = savedWorkbookWithPicture(tmp);
    ASSERT_FALSE(whole.isEmpty());
    const QByteArray good = test::FileBytes(whole);
    {
        QMap<QString, QByteArray> members;
        QString err;
        ASSERT_TRUE(readZip(whole, &members, &err)) << err.toStdString();
        ASSERT_TRUE(members.contains(QStringLiteral("xl/media/image1.png")));
        ASSERT_TRUE(Workbook::open(whole, &err)) << err.toStdString();
    }
    const QByteArray sheet = "xl/worksheets/sheet1.xml";
    const QByteArray picture = "xl/media/image1.png";
    // A broken header is found as the package opens, before any member is
    // read (no member named); damaged data as its member is read.
    const struct {
        const char* what;
        QByteArray member;
        Damage damage;
        bool named;
    } cases[] = {
        {"the sheet's local header signature broken", sheet, breakHeaderSignature, false},
        {"the sheet's local header giving an extra field that runs into its data", sheet,
         [](QByteArray& b, const MemberPlace& p) { b[p.header + 28] = char(0x05); }, false},
        {"the picture's local header giving another size", picture,
         [](QByteArray& b, const MemberPlace& p) { b[p.header + 22] = char(b[p.header + 22] ^ 0x10); }, false},
        {"the sheet's deflated data overwritten in the middle", sheet, overwriteDeflatedData, true},
        {"one byte of the stored picture changed", picture, changeStoredByte, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString bad = writeDamaged(tmp, good, c.member, c.damage);
        ASSERT_FALSE(bad.isEmpty());
        QMap<QString, QByteArray> members;
        QString err;
        EXPECT_FALSE(readZip(bad, &members, &err));
        EXPECT_TRUE(err.contains(QStringLiteral("ブックが壊れています"))) << err.toStdString();
        if (c.named) EXPECT_TRUE(err.contains(QString::fromLatin1(c.member))) << err.toStdString();
        err.clear();
        EXPECT_FALSE(Workbook::open(bad, &err));
        EXPECT_TRUE(err.contains(QStringLiteral("ブックが壊れています"))) << err.toStdString();
        if (c.named) EXPECT_TRUE(err.contains(QString::fromLatin1(c.member))) << err.toStdString();
    }
}

// Read on demand, a member is inflated and checked when a sheet being read
// needs it: damaged data of one sheet's member (its XML, or the picture its
// drawing embeds) fails that sheet alone, naming the member, and the other
// sheet reads and copies as before; a broken local header still fails the
// open, as the directory is checked whole when the package opens.
TEST(DamagedPackage, ReadOnDemandADamagedMemberFailsTheSheetThatNeedsIt)
{
    test::TempFolder tmp;
    const QString whole = tmp.file(QStringLiteral("two.xlsx"));
    {
        auto wb = Workbook::create();
        wb->sheet(1)->cells(1, 1).setText(QStringLiteral("アユ"));
        wb->sheet(1)->setNumber(2, 1, 12.5);
        Worksheet* second = wb->addSheet(QStringLiteral("写真"));
        ASSERT_TRUE(second);
        second->setText(1, 1, QStringLiteral("ウグイ"));
        QString why;
        ASSERT_TRUE(second->addPictureData(smallPng(), 10, 10, 0, 0, &why)) << why.toStdString();
        ASSERT_TRUE(wb->saveAs(whole, &why)) << why.toStdString();
    }
    const QByteArray good = test::FileBytes(whole);
    const QByteArray sheet = "xl/worksheets/sheet2.xml";
    const QByteArray picture = "xl/media/image1.png";
    const struct {
        const char* what;
        QByteArray member;
        Damage damage;
        bool opens;
    } cases[] = {
        {"the second sheet's deflated data overwritten in the middle", sheet, overwriteDeflatedData, true},
        {"one byte of the second sheet's stored picture changed", picture, changeStoredByte, true},
        {"the second sheet's local header signature broken", sheet, breakHeaderSignature, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString bad = writeDamaged(tmp, good, c.member, c.damage);
        ASSERT_FALSE(bad.isEmpty());
        QString err;
        auto lazy = Workbook::openOnDemand(bad, &err);
        if (!c.opens) {
            EXPECT_FALSE(lazy);
            EXPECT_TRUE(err.contains(QStringLiteral("ブックが壊れています"))) << err.toStdString();
            continue;
        }
        ASSERT_TRUE(lazy) << err.toStdString();
        EXPECT_EQ(lazy->sheetNames(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("写真")}));
        EXPECT_TRUE(lazy->sheetError(QStringLiteral("写真")).isEmpty());  // not asked for yet
        // The whole sheet reads and copies into another workbook.
        const Worksheet* first = lazy->sheet(QStringLiteral("Sheet1"));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->text(1, 1), QStringLiteral("アユ"));
        auto copy = Workbook::create();
        ASSERT_TRUE(copy->copySheet(first, 1, QStringLiteral("写し"), &err)) << err.toStdString();
        EXPECT_EQ(copy->sheet(QStringLiteral("写し"))->text(1, 1), QStringLiteral("アユ"));
        EXPECT_EQ(copy->sheet(QStringLiteral("写し"))->findCell(2, 1)->num, 12.5);
        // The damaged one is never handed out, and says which member could not be read.
        EXPECT_EQ(lazy->sheet(QStringLiteral("写真")), nullptr);
        const QString why = lazy->sheetError(QStringLiteral("写真"));
        EXPECT_TRUE(why.contains(QStringLiteral("ブックが壊れています"))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromLatin1(c.member))) << why.toStdString();
        // Saved, it would lose that sheet: the save fails.
        err.clear();
        EXPECT_FALSE(lazy->saveAs(tmp.file(QStringLiteral("again.xlsx")), &err));
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("again.xlsx"))));
    }
}

TEST(DamagedPackage, TheWriterRefusesThe65535thMemberAndWritesTheOneBefore)
{
    test::TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("many.zip"));
    constexpr int kLastWritable = 65534;
    {
        ZipWriter zip(path, kLastWritable + 1);
        for (int i = 1; i <= kLastWritable; ++i)
            ASSERT_TRUE(zip.add(QStringLiteral("m/%1").arg(i), QByteArray::number(i), false)) << i << zip.error().toStdString();
        EXPECT_FALSE(zip.add(QStringLiteral("m/%1").arg(kLastWritable + 1), QByteArray("x"), false));
        EXPECT_TRUE(zip.error().contains(QStringLiteral("大きすぎて"))) << zip.error().toStdString();
        EXPECT_FALSE(zip.finish());
    }
    // The same members but the last make a package that reads back whole.
    {
        ZipWriter zip(path, kLastWritable);
        for (int i = 1; i <= kLastWritable; ++i) ASSERT_TRUE(zip.add(QStringLiteral("m/%1").arg(i), QByteArray::number(i), false)) << i;
        ASSERT_TRUE(zip.finish()) << zip.error().toStdString();
    }
    QMap<QString, QByteArray> members;
    QString err;
    ASSERT_TRUE(readZip(path, &members, &err)) << err.toStdString();
    EXPECT_EQ(members.size(), kLastWritable);
    EXPECT_EQ(members.value(QStringLiteral("m/%1").arg(kLastWritable)), QByteArray::number(kLastWritable));
}

TEST(DamagedPackage, AWriterOntoAFullDeviceReportsTheFailure)
{
    // /dev/full takes no byte: the writer must not call the package written.
    ZipWriter zip(QStringLiteral("/dev/full"), 1);
    ASSERT_TRUE(zip.ok()) << zip.error().toStdString();
    const bool added = zip.add(QStringLiteral("xl/big.xml"), QByteArray(1 << 20, 'a'), false);
    const bool finished = added && zip.finish();
    EXPECT_FALSE(finished);
    EXPECT_FALSE(zip.error().isEmpty());
}

// The size refusals, each alone, at a limit lowered for the test (the writer
// refuses at kZipSizeLimit, 4 GiB, what a lowered limit of 1000 bytes shows
// without writing 4 GiB): a member whose own bytes reach it (deflated to a few
// bytes, so that neither its stored size nor the package does), a package
// that reaches it with a member of its own size well below it, and a
// directory that takes the package to it. Just below the limit the same
// writer's package reads back whole, and with the limit put back every one is
// written.
TEST(DamagedPackage, TheWriterRefusesAMemberAPackageAndADirectoryAtItsSizeLimit)
{
    struct Member {
        int size;
        bool deflate;
    };
    struct Case {
        const char* name;
        std::vector<Member> members;  // each "m<i>" of `size` zero bytes
        int refusedMember;            // the member whose end is refused (1-based); 0: none
        bool directoryRefused;
    };
    // A stored member takes 30 + 2 bytes of local header before its data, 46 + 2 in the directory.
    const Case cases[] = {
        {"a member of 2000 bytes deflated to a few", {{2000, true}}, 1, false},
        {"the third member of 310 takes the package past 1000", {{310, false}, {310, false}, {310, false}}, 3, false},
        {"two members of 310 and their directory fit", {{310, false}, {310, false}}, 0, false},
        {"the directory takes two members of 430 past 1000", {{430, false}, {430, false}}, 0, true},
    };
    const QString tooLarge = QStringLiteral("ブックが大きすぎて保存できません");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool limited : {true, false}) {
            SCOPED_TRACE(limited ? "limited to 1000 bytes" : "the limit put back");
            test::TempFolder tmp;
            const QString path = tmp.file(QStringLiteral("sized.zip"));
            SetZipSizeLimitForTest(limited ? 1000 : 0);
            ZipWriter zip(path, static_cast<int>(c.members.size()));
            SetZipSizeLimitForTest(0);
            int refused = 0;
            for (size_t i = 0; i < c.members.size() && !refused; ++i)
                if (!zip.add(QStringLiteral("m%1").arg(i + 1), QByteArray(c.members[i].size, '\0'), c.members[i].deflate)) refused = int(i) + 1;
            const bool finished = !refused && zip.finish();
            if (!limited || (!c.refusedMember && !c.directoryRefused)) {
                EXPECT_EQ(refused, 0) << zip.error().toStdString();
                ASSERT_TRUE(finished) << zip.error().toStdString();
                QMap<QString, QByteArray> members;
                QString err;
                ASSERT_TRUE(readZip(path, &members, &err)) << err.toStdString();
                EXPECT_EQ(members.size(), static_cast<qsizetype>(c.members.size()));
                EXPECT_EQ(members.value(QStringLiteral("m1")), QByteArray(c.members[0].size, '\0'));
                continue;
            }
            EXPECT_EQ(refused, c.refusedMember);
            EXPECT_FALSE(finished);
            EXPECT_TRUE(zip.error().startsWith(tooLarge)) << zip.error().toStdString();
        }
    }
}
