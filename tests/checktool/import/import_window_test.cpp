// f_Inport as a person uses it, over sets the export wrote from the sample
// survey of each edition: the list of accepted data folders (a set of the
// other edition, a folder without header and a renamed folder beside it),
// the header boxes, the group boxes, the batch question, the overwrite
// question of the run, and every table block of the written CSV files read
// back by the import's reader.

#include "checktool/ToolFixture.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ImportCsv.h"
#include "checktool/exchange/ImportWindow.h"
#include "checktool/shell/ToolWindows.h"
#include "platform/os/FileOps.h"
#include "platform/ui/SpreadGrid.h"
#include "support/SampleSurvey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

class ImportWindowTest : public ToolFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    static void clickRow(f_Inport* f, int row, Qt::KeyboardModifiers mods = {})
    {
        const QPoint at = f->ssList->visualRect(f->ssList->model()->index(row - 1, 2)).center();
        QTest::mouseClick(f->ssList->viewport(), Qt::LeftButton, mods, at);
    }
    static void copyTree(const QString& from, const QString& to)
    {
        ASSERT_TRUE(os::CopyFolderTree(from, to));
    }
    static void rewriteHeader(const QString& path, const QString& from, const QString& to)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = cp932::decode(f.readAll());
        f.close();
        text.replace(from, to);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cp932::encode(text));
    }
};

TEST_P(ImportWindowTest, ListsTheExportedSetsAndReadsEveryBlock)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    QDir().mkpath(out);
    AppConfig.ChkPath = out;
    AppConfig.BCode = QStringLiteral("11111111");
    ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
    setEdition(dam() ? 1 : 0);
    f_Main* w = start();
    ASSERT_TRUE(w);
    const SampleProject p = sample.survey().project(1);
    ASSERT_GT(p.code, 0);
    ASSERT_TRUE(ExportMain(ExportCodeList{0, p.code}, out, nullptr, true));
    const QString set = out + p.kanri + u'/';
    ASSERT_TRUE(QFileInfo(set + p.kanri + QStringLiteral(".txt")).isFile());

    // every block of every CSV file of the set reads back whole
    int files = 0;
    for (const QString& suffix : {QStringLiteral(".csv"), QStringLiteral("_bun.csv"), QStringLiteral("_unreg.csv")}) {
        const QString path = set + QStringLiteral("Csv/") + p.kanri + suffix;
        if (!QFileInfo(path).isFile()) continue;
        ++files;
        QStringList lines;
        ASSERT_TRUE(ReadImportCsv(path, lines)) << path.toStdString();
        int declared = 0;
        for (int i = 1; i < lines.size(); ++i)
            if (lines.at(i).startsWith(QStringLiteral("0,"))) ++declared;
        int index = 1, blocks = 0;
        while (index < lines.size()) {
            ImportBlock b;
            QString why;
            ASSERT_TRUE(GetTableData(lines, b, index, &why)) << path.toStdString() << " line " << index << ": " << why.toStdString();
            ++blocks;
            for (const QStringList& r : b.records) ASSERT_EQ(r.size(), b.fields.size()) << b.table.toStdString();
        }
        EXPECT_EQ(blocks, declared) << path.toStdString();
        EXPECT_GT(blocks, 0);
    }
    EXPECT_GE(files, 1);

    // beside it: the same set under another folder name, one of the other edition, one without header
    copyTree(set, out + QStringLiteral("Renamed"));
    QFile::rename(out + QStringLiteral("Renamed/") + p.kanri + QStringLiteral(".txt"), out + QStringLiteral("Renamed/Renamed.txt"));
    const QString other = (dam() ? QStringLiteral("R") : QStringLiteral("D")) + p.kanri.mid(1);
    copyTree(set, out + other);
    QFile::rename(out + other + u'/' + p.kanri + QStringLiteral(".txt"), out + other + u'/' + other + QStringLiteral(".txt"));
    rewriteHeader(out + other + u'/' + other + QStringLiteral(".txt"), QStringLiteral("管理番号: ") + p.kanri, QStringLiteral("管理番号: ") + other);
    QDir().mkpath(out + QStringLiteral("Empty"));

    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdInport[0], Qt::LeftButton);
    auto* f = qobject_cast<f_Inport*>(FindToolWindow(QStringLiteral("f_Inport")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査データファイル取込"));
    EXPECT_EQ(f->txtPath->text(), out);
    EXPECT_EQ(f->Label3[1]->text(), dam() ? QStringLiteral("■対象ダム") : QStringLiteral("■対象河川"));
    ASSERT_EQ(f->ssList->MaxRows(), 2);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(f->ssList->GetText(ProjectListWindow::kColKanriNo, r), p.kanri);
        EXPECT_EQ(f->ssList->GetText(ProjectListWindow::kColCode, r), QStringLiteral("0"));
        EXPECT_FALSE(f->ssList->GetText(f_Inport::kColDate, r).isEmpty());
    }
    QStringList paths{f->ssList->GetText(f_Inport::kColPath, 1), f->ssList->GetText(f_Inport::kColPath, 2)};
    paths.sort();
    EXPECT_EQ(paths, (QStringList{set, out + QStringLiteral("Renamed/")}));
    EXPECT_EQ(f->Label4[5]->text(), p.kanri + u' ');
    EXPECT_FALSE(f->Label4[0]->text().trimmed().isEmpty());
    EXPECT_TRUE(f->Label4[7]->text().isEmpty());

    // unticking the fish box hides the rows, ticking it again brings them back
    QTest::mouseClick(f->chkBunya[0], Qt::LeftButton);
    EXPECT_EQ(f->ssList->MaxRows(), 0);
    EXPECT_TRUE(f->Label4[5]->text().isEmpty());
    QTest::mouseClick(f->chkBunya[0], Qt::LeftButton);
    ASSERT_EQ(f->ssList->MaxRows(), 2);

    // two rows: the batch question once; No does nothing
    clickRow(f, 1);
    clickRow(f, 2, Qt::ControlModifier);
    EXPECT_EQ(f->SelectedFolders().size(), 3);
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdInport, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("一括処理の確認"));
    // one row: no batch question; the project is already in this database, so the
    // run asks before it overwrites it, and No stops the run
    const int original = f->ssList->GetText(f_Inport::kColPath, 1) == set ? 1 : 2;
    clickRow(f, original);
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdInport, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("上書き確認"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));

    // typing a folder does not refresh; closing stores it
    f->txtPath->setText(data.file(QStringLiteral("Chk")));
    EXPECT_EQ(f->ssList->MaxRows(), 2);
    QTest::mouseClick(f->cmdExit, Qt::LeftButton);
    EXPECT_EQ(AppConfig.ChkPath, data.file(QStringLiteral("Chk")));
}

INSTANTIATE_TEST_SUITE_P(Editions, ImportWindowTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

}  // namespace
}  // namespace fendle::test
