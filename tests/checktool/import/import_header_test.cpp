// Reading the header of a data folder: what the export writes is read back
// in both editions, and a table of damaged or foreign headers is refused or
// read as a person would expect.

#include "checktool/exchange/HeaderFile.h"
#include "checktool/exchange/ImportHeader.h"
#include "checktool/shell/ToolState.h"
#include "foundation/Settings.h"
#include "projects/ProjectRecord.h"
#include "platform/text/Cp932.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// ASSERT_TRUE can only stand in a function returning void, and when it fails it leaves this helper
// alone: the calling test carries on, with the failure recorded.
void WriteCp932(const QString& path, const QStringList& lines)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

class ImportHeaderTest : public ::testing::Test {
public:
    // The edition flag and the tool state are global and outlive a test. Resetting them here works
    // even when an ASSERT has ended the test early, so the next test starts in the river edition.
    void TearDown() override
    {
        AppConfig.Systemflag = 0;
        ResetToolState();
    }
    // folder/<name>/ with the header lines and the named CSV files.
    QString MakeFolder(const QString& name, const QStringList& lines, const QStringList& csv = {})
    {
        // The path ends in a slash, and the header takes the folder's own name, because that is
        // the name under which the reader looks for it.
        const QString folder = tmp.path() + u'/' + name + u'/';
        QDir().mkpath(folder + QStringLiteral("Csv"));
        WriteCp932(folder + name + QStringLiteral(".txt"), lines);
        // One line is enough as content, since these tests only ask whether a CSV file is found,
        // not what it holds.
        for (const QString& f : csv) WriteCp932(folder + QStringLiteral("Csv/") + f, {QStringLiteral("File,x")});
        return folder;
    }
    TestDatabases db;
    TempFolder tmp;
    ScriptedMessages boxes;
};

TEST_F(ImportHeaderTest, ReadsWhatTheExportWroteInBothEditions)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    // Edition 0 is the river edition and 1 the dam edition; each run makes a number in its own
    // form.
    for (int edition : {0, 1}) {
        AppConfig.Systemflag = edition;
        const QString kanri = edition ? MakeKanriNumber(DamProjectEdition(), 2026, 82, QStringLiteral("1002"), 11, QStringLiteral("A1001"))
                                      : MakeKanriNumber(RiverProjectEdition(), 2026, 82, QStringLiteral("8201"), 11, QStringLiteral("A1001"));
        const QString folder = tmp.path() + u'/' + kanri + u'/';
        QDir().mkpath(folder + QStringLiteral("Csv"));
        // CreateTxtFile and AppendTxtFile get no folder as an argument, so the export folder has
        // to be set before they are called. The header then lands in the folder that is read
        // below.
        ToolState().ExportProjectFolder = folder;
        GyomuData out;
        out.GName = QStringLiteral("北上川水系魚類調査");
        out.JimName = QStringLiteral("岩手河川国道事務所");
        out.SuikeiName = QStringLiteral("北上川");
        out.KsnName = QStringLiteral("雫石川");
        out.DamName = QStringLiteral("御所ダム");
        out.DamkoName = QStringLiteral("御所湖");
        out.GyosyaName = QStringLiteral("東北環境調査株式会社");
        out.TDate = QStringLiteral("2026");
        out.BCode = 1;
        out.SCode = 1;
        out.KanriNo = kanri;
        VerData vOut;
        vOut.SystemVer = QStringLiteral("4.0.0");
        vOut.InputVer = QStringLiteral("4.00");
        vOut.MasterVer = QStringLiteral("4.03");
        ASSERT_TRUE(CreateTxtFile(out, vOut, kanri));
        ASSERT_TRUE(AppendTxtFile(kanri, QStringLiteral("文献ファイル: ×")));
        ASSERT_TRUE(AppendTxtFile(kanri, QStringLiteral("未掲載ファイル: ○")));
        // Only the first of the three CSV files is created. The third is announced with ○ above
        // but left out on purpose, to give the flag value 2 below.
        WriteCp932(folder + QStringLiteral("Csv/") + kanri + QStringLiteral(".csv"), {QStringLiteral("File,x")});

        GyomuData g;
        VerData v;
        ASSERT_TRUE(GetTxtFileData(folder, g, v)) << edition;
        EXPECT_EQ(g.GCode, 0);
        EXPECT_EQ(g.FolderPath, folder);
        EXPECT_EQ(g.GName, out.GName);
        EXPECT_EQ(g.JimName, out.JimName);
        // The export writes the river system and the river as one value with a space between, and
        // reading does not take them apart again: 北上川 and 雫石川 come back together in KsnName.
        EXPECT_EQ(g.KsnName, QStringLiteral("北上川 雫石川"));
        // Both dam names are filled in for either edition, but only the dam edition brings them
        // back. In the river edition they have to come back empty.
        EXPECT_EQ(g.DamName, edition ? out.DamName : QString());
        EXPECT_EQ(g.DamkoName, edition ? out.DamkoName : QString());
        EXPECT_EQ(g.GyosyaName, out.GyosyaName);
        EXPECT_EQ(g.TDate, QStringLiteral("2026"));
        EXPECT_EQ(g.BCode, 1);
        // The group name was never set in out, only the code 1, so the name has to come from the
        // code and not from the caller.
        EXPECT_EQ(g.BName, QStringLiteral("魚類"));
        EXPECT_EQ(g.SCode, 1);
        EXPECT_EQ(g.KanriNo, kanri);
        EXPECT_FALSE(g.FileDate.isEmpty());
        EXPECT_EQ(v.SystemVer, QStringLiteral("4.0.0"));
        EXPECT_EQ(v.InputVer, QStringLiteral("4.00"));
        EXPECT_EQ(v.MasterVer, QStringLiteral("4.03"));
        // The three kinds show the three flag values: 1 for announced and found, 0 for marked ×, 2
        // for announced but not there. A path is given only with flag 1.
        EXPECT_EQ(g.CsvFlag[1], 1);
        EXPECT_EQ(g.CsvPath[1], folder + QStringLiteral("Csv/") + kanri + QStringLiteral(".csv"));
        EXPECT_EQ(g.CsvFlag[2], 0);
        EXPECT_TRUE(g.CsvPath[2].isEmpty());
        EXPECT_EQ(g.CsvFlag[3], 2);  // announced, not there
        EXPECT_TRUE(g.CsvPath[3].isEmpty());

        // the other edition does not take it
        AppConfig.Systemflag = 1 - edition;
        GyomuData other;
        VerData otherV;
        EXPECT_FALSE(GetTxtFileData(folder, other, otherV));
    }
    // Covers both runs, including the refusals by the other edition, which have to happen without
    // a message box.
    EXPECT_EQ(boxes.count(), 0);
}

struct ImportHeaderCase {
    const char* name;
    int edition;
    QStringList lines;     // after the title line
    bool titled;           // the exact title line first
    bool accepted;
    // Number of message boxes this one read may show. A refusal without a box and one with a box
    // are different results.
    int boxes;
};

// Holds a 業者名 and a ダム湖名 line beside 業務名, but no ダム名 line, so a loose match on part of a label
// would put a value into the wrong field. Only the number and the group line vary.
QStringList Body(const QString& kanri, const QString& group = QStringLiteral("分野    : 魚類"))
{
    return {QStringLiteral("業務名  : 調査A"), QStringLiteral("業者名  : 業者B"), QStringLiteral("ダム湖名: 湖C"),
            group, QStringLiteral("種別    : 1"), QStringLiteral("管理番号: ") + kanri, QStringLiteral("基本ファイル: ○")};
}

// Survey management numbers of the shape the project forms make, over the
// shipped masters (region 82, office 8201, dam 1002).
QString RiverKanri() { return MakeKanriNumber(RiverProjectEdition(), 2026, 82, QStringLiteral("8201"), 11, QStringLiteral("A1001")); }
QString DamKanri() { return MakeKanriNumber(DamProjectEdition(), 2026, 82, QStringLiteral("1002"), 11, QStringLiteral("A1001")); }

TEST_F(ImportHeaderTest, TableOfHeaders)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    const QString r = RiverKanri(), d = DamKanri();
    // Rows that stream one more line onto Body, such as kind_not_a_number, repeat a label, and the
    // damaged repeat still has to lead to a refusal. kanri_one_field_short keeps the first four
    // parts between underscores: R2026_82_8201_1_A1001 would become R2026_82_8201_1. The position
    // of a row matters, because a folder is opened by number after the loop.
    const ImportHeaderCase cases[] = {
        {"river_R", 0, Body(r), true, true, 0},
        {"dam_R_refused", 1, Body(r), true, false, 0},
        {"dam_D", 1, Body(d), true, true, 0},
        {"river_D_refused", 0, Body(d), true, false, 0},
        {"lowercase_r_refused", 0, Body(u'r' + r.mid(1)), true, false, 0},
        {"no_title", 0, Body(r), false, false, 0},
        {"river_basemap_word_in_dam", 1, Body(d, QStringLiteral("分野    : 河川環境基図調査")), true, true, 0},
        {"unknown_group", 0, Body(r, QStringLiteral("分野    : 謎の調査")), true, false, 0},
        {"kind_not_a_number", 0, Body(r) << QStringLiteral("種別    : x"), true, false, 1},
        {"kanri_with_separator", 0, Body(r + QStringLiteral("/../x")), true, false, 0},
        {"kanri_backslash", 0, Body(r + QStringLiteral("\\..\\x")), true, false, 0},
        {"kanri_dotdot", 0, Body(QStringLiteral("..")), true, false, 0},
        {"no_kanri_line", 0, QStringList{QStringLiteral("分野    : 魚類")}, true, false, 0},
        // A number of any other shape could name a folder that is no project's.
        {"kanri_named_as_a_backup", 0, Body(r + QStringLiteral("_BK")), true, false, 0},
        {"kanri_hidden", 0, Body(u'.' + r + QStringLiteral(".import-backup")), true, false, 0},
        {"kanri_of_no_shape", 0, Body(QStringLiteral("R1")), true, false, 0},
        {"kanri_one_field_short", 0, Body(r.section(u'_', 0, 3)), true, false, 0},
    };
    int n = 0;
    for (const ImportHeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppConfig.Systemflag = c.edition;
        QStringList lines;
        if (c.titled) lines << QStringLiteral("Fendleシステム - 調査データファイル");
        else lines << QStringLiteral("Fendleシステム - 調査データファイル ");
        lines << c.lines;
        // The box counter runs on over all cases, so each one is judged by the difference to this
        // value.
        const int before = boxes.count();
        ++n;
        // Every case gets its own folder, F1, F2 and so on, with a CSV file named to match.
        // Nothing from one case can affect the next.
        const QString folder = MakeFolder(QStringLiteral("F%1").arg(n), lines, {QStringLiteral("F%1.csv").arg(n)});
        GyomuData g;
        VerData v;
        EXPECT_EQ(GetTxtFileData(folder, g, v), c.accepted);
        EXPECT_EQ(boxes.count() - before, c.boxes);
        if (c.accepted) {
            EXPECT_EQ(g.GName, QStringLiteral("調査A"));      // not taken from 業者名
            EXPECT_EQ(g.GyosyaName, QStringLiteral("業者B"));
            EXPECT_TRUE(g.DamName.isEmpty());                // not taken from ダム湖名
            // The lake name is read in the river edition too when the line is there. It is empty
            // in the export test because the river export does not write it.
            EXPECT_EQ(g.DamkoName, QStringLiteral("湖C"));
            EXPECT_EQ(g.CsvFlag[1], 1);
            EXPECT_EQ(g.CsvFlag[3], 0);  // no 未掲載 line: nothing to import
        }
    }
    // the base-map word gives group 3 in either edition
    AppConfig.Systemflag = 1;
    GyomuData g;
    VerData v;
    // F7 belongs to the seventh row, river_basemap_word_in_dam. A row added before it moves that
    // header to F8, and this path has to follow.
    ASSERT_TRUE(GetTxtFileData(tmp.path() + QStringLiteral("/F7/"), g, v));
    EXPECT_EQ(g.BCode, 3);
    EXPECT_EQ(g.BName, QStringLiteral("環境基図"));
}

TEST_F(ImportHeaderTest, FilesAreNamedAfterTheFolderNotTheKanriLine)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    QStringList lines{QStringLiteral("Fendleシステム - 調査データファイル")};
    const QString kanri = RiverKanri();
    lines << Body(kanri) << QStringLiteral("文献ファイル: ○") << QStringLiteral("未掲載ファイル: ○");
    // The folder name and the number differ on purpose. Other.csv and Other_unreg.csv follow the
    // folder, while the 文献 file is named after the number and so must not be found.
    const QString folder = MakeFolder(QStringLiteral("Other"), lines, {QStringLiteral("Other.csv"), QStringLiteral("Other_unreg.csv"),
                                                                        kanri + QStringLiteral("_bun.csv")});
    GyomuData g;
    VerData v;
    ASSERT_TRUE(GetTxtFileData(folder, g, v));
    EXPECT_EQ(g.KanriNo, kanri);
    EXPECT_EQ(g.CsvFlag[1], 1);
    // Announced with ○, but Other_bun.csv does not exist, so the flag is 2 although a file
    // carrying the number lies in the same folder.
    EXPECT_EQ(g.CsvFlag[2], 2);
    EXPECT_EQ(g.CsvFlag[3], 1);
    EXPECT_EQ(g.CsvPath[3], folder + QStringLiteral("Csv/Other_unreg.csv"));
    // a header named after the 管理番号 only is no header of this folder
    QDir().mkpath(tmp.path() + QStringLiteral("/Lone"));
    WriteCp932(tmp.path() + QStringLiteral("/Lone/") + kanri + QStringLiteral(".txt"), lines);
    // The header text is the same one accepted above; only its file name, which is not Lone.txt,
    // makes the read fail.
    EXPECT_FALSE(GetTxtFileData(tmp.path() + QStringLiteral("/Lone/"), g, v));
    // Starts with a text so that the check below proves that the call empties the path, not that
    // it left it alone.
    QString path = QStringLiteral("x");
    // Kind 4 lies outside the kinds 1 to 3 used above. Even with ○ it gives 2, as for an announced
    // file that is not there.
    EXPECT_EQ(GetCsvFileFlag(folder, QStringLiteral("○"), 4, path), 2);
    EXPECT_TRUE(path.isEmpty());
}

}  // namespace
}  // namespace fendle::test
