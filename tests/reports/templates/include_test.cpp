// Shared layouts of the template folders: a sheet file includes a layout of
// the shared folder with values for its ${NAME} variables, ${river-or-dam}
// follows the workbook's edition, and a wrong include names its file and line.

#include "reports/frame/TemplateFolder.h"

#include "platform/xlsx/Workbook.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::TempFolder;

namespace {

// Fixture for building template folders from source files written into a temporary root, which
// holds the workbook folders, the shared `_common` folder and the `bin` output side by side.
class TemplateIncludeTest : public ::testing::Test {
protected:
    // Creates the parent folder first, because opening a QFile does not create missing
    // directories. A failed ASSERT here leaves only this helper; the calling test runs on.
    void write(const QString& rel, const QString& text)
    {
        const QString path = root.file(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // Returns the built workbook's path, or an empty string with the reason in error.
    QString build(const QString& book, QString* error)
    {
        return reports::BuildTemplateFolder(root.file(book), root.file(QStringLiteral("_common")), root.file(QStringLiteral("bin")),
                                            error);
    }
    TempFolder root;
};

TEST_F(TemplateIncludeTest, ASharedLayoutServesSheetsOfBothEditionsWithItsOwnValues)
{
    // A layout with a variable of its own and the edition's caption, included through another layout.
    write(QStringLiteral("_common/見出し.txt"), QStringLiteral("# ${not-a-variable} in a comment is left alone\n"
                                                           "cell A1 \"${river-or-dam}\"\nmerge A3:${last}3\n"
                                                           "cell A3 \"${title}\" bold\n"));
    // Values pass down one include at a time: title=地区 from the sheet becomes 地区の一覧 here, and 見出し
    // puts that in A3. last=F goes through unchanged, giving merge A3:F3 and print area A1:F10.
    write(QStringLiteral("_common/一覧.txt"), QStringLiteral("include 見出し title=\"${title}の一覧\" last=${last}\n"
                                                          "print-area A1:${last}10\n"));
    // The edition line alone decides ${river-or-dam}; neither sheet passes a value for it.
    write(QStringLiteral("河川Frm/workbook.txt"), QStringLiteral("edition river\nsheet 表\n"));
    write(QStringLiteral("河川Frm/表.txt"), QStringLiteral("include 一覧 title=地区 last=F\n"));
    write(QStringLiteral("ダムFrm/workbook.txt"), QStringLiteral("edition dam\nsheet 別名の表\n"));
    write(QStringLiteral("ダムFrm/別名の表.txt"), QStringLiteral("include 一覧 title=ダム湖の地区 last=H\n"));
    for (const QString& book : {QStringLiteral("河川Frm"), QStringLiteral("ダムFrm")}) {
        QString error;
        const QString path = build(book, &error);
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        auto wb = xlsx::Workbook::open(path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const bool dam = book == QStringLiteral("ダムFrm");
        EXPECT_EQ(ws->text(1, 1), dam ? QStringLiteral("ダム名") : QStringLiteral("河川名"));
        EXPECT_EQ(ws->text(3, 1), dam ? QStringLiteral("ダム湖の地区の一覧") : QStringLiteral("地区の一覧"));
        // The rectangle is first row, first column, last row, last column, so last=H ends at
        // column 8 and last=F at column 6.
        EXPECT_EQ(ws->mergeArea(3, 1), (xlsx::CellRect{3, 1, 3, dam ? 8 : 6}));
        EXPECT_EQ(ws->pageSetup().printArea, dam ? QStringLiteral("$A$1:$H$10") : QStringLiteral("$A$1:$F$10"));
    }
}

struct IncludeError {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    const char16_t* sheetFile;
    const char16_t* where;  // file:line of the reason
    const char16_t* reason;
};

class TemplateIncludeErrors : public TemplateIncludeTest, public ::testing::WithParamInterface<IncludeError> {};

TEST_P(TemplateIncludeErrors, NameTheFileAndLine)
{
    const IncludeError& c = GetParam();
    write(QStringLiteral("_common/共有.txt"), QStringLiteral("cell A1 \"${title}\"\n"));
    // Every case gets both shared files, but only IncludesItself reaches this one.
    write(QStringLiteral("_common/自分.txt"), QStringLiteral("include 自分\n"));
    write(QStringLiteral("試験Frm/workbook.txt"), QStringLiteral("edition river\nsheet 表\n"));
    write(QStringLiteral("試験Frm/表.txt"), QString::fromUtf16(c.sheetFile));
    QString error;
    // The build must fail as well as explain itself: an empty path, with error filled for the
    // checks below.
    EXPECT_TRUE(build(QStringLiteral("試験Frm"), &error).isEmpty());
    EXPECT_TRUE(error.startsWith(root.file(QString::fromUtf16(c.where)))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf16(c.reason))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateIncludeErrors,
    ::testing::Values(IncludeError{"MissingLayout", u"cell A2 \"x\"\ninclude 無い\n", u"試験Frm/表.txt:2:", u"include するファイルがありません"},
                      IncludeError{"VariableWithoutValue", u"include 共有\n", u"_common/共有.txt:1:", u"値のない変数です: ${title}"},
                      IncludeError{"PathInsteadOfAName", u"include ../試験Frm/表\n", u"試験Frm/表.txt:1:", u"共有フォルダのファイル名"},
                      IncludeError{"IncludesItself", u"include 自分\n", u"_common/自分.txt:1:", u"include が深すぎます"},
                      IncludeError{"ArgumentsNotNameValue", u"include 共有 title\n", u"試験Frm/表.txt:1:", u"名前=\"値\""}),
    [](const ::testing::TestParamInfo<IncludeError>& info) { return std::string(info.param.name); });

}  // namespace
