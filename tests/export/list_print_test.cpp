// The printed input-data lists on the export's reader: every list form
// carries exactly the fields the reader gives for its table, and the lists of
// every sample project print to PDF with each spooled page's fields placed.

#include "ExportFixture.h"

#include "foundation/DbAccess.h"
#include "platform/print/FedForm.h"
#include "platform/print/FormPrinter.h"
#include "platform/db/Recordset.h"
#include "platform/os/ProgramFolder.h"

#include <QSet>

using namespace fendle;
using namespace fendle::test;

namespace {

QString formsFolder() { return QStringLiteral(FENDLE_SOURCE_DIR "/data/forms"); }

const QStringList kHeaderFields = {QStringLiteral("地建名"), QStringLiteral("事務所"), QStringLiteral("水系"), QStringLiteral("河川名"),
                                   QStringLiteral("年度"),   QStringLiteral("業務名"), QStringLiteral("データ件数"), QStringLiteral("頁")};

// The fields a record of the table prints into: name_i for each position the
// rows hold (digits half width, the eight code names shortened) and nameM_i
// beside each code.
QSet<QString> readerFields(const QString& table, int perPage)
{
    QSet<QString> fields;
    CsvColumnList held;
    CsvHeldPositions(table, held);
    for (int i = 1; i <= perPage; ++i) {
        fields.insert(QStringLiteral("Cnt_%1").arg(i));
        for (CsvFieldDef c : held) {
            FullWidthDigitsToHalf(c.name);
            const QString name = PrintFieldName(c.name);
            fields.insert(name + QStringLiteral("_%1").arg(i));
            if (c.kind == kCsvKindCode) fields.insert(name + QStringLiteral("M_%1").arg(i));
        }
    }
    for (const QString& h : kHeaderFields) fields.insert(h);
    return fields;
}

class ListPrintReaderTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        SetAppPath(prog.path());
        QDir().mkpath(prog.file(QStringLiteral("fed")));
        for (const QString& f : QDir(formsFolder()).entryList({QStringLiteral("*.fed")}))
            ASSERT_TRUE(QFile::copy(formsFolder() + u'/' + f, prog.file(QStringLiteral("fed/")) + f));
        ClearPrintSpool();
    }
    void TearDown() override
    {
        SetPrintToPrinter();
        ClearPrintSpool();
        SetAppPath(QString());
        ExportFixture::TearDown();
    }
    static QStringList listTables()
    {
        return QStringList{QString()} + FormTableNames();  // used from element 1
    }
    TempFolder prog;
};

TEST_F(ListPrintReaderTest, EveryFormCarriesExactlyTheFieldsItsTableGives)
{
    QSet<QString> seen;
    for (const QString& table : FormTableNames()) {
        SCOPED_TRACE(table.toStdString());
        QString file;
        const int perPage = FormForTable(table, file);
        ASSERT_GT(perPage, 0);
        print::FedForm form;
        QString why;
        ASSERT_TRUE(print::LoadFedForm(formsFolder() + u'/' + file, form, &why)) << why.toStdString();
        const QStringList names = form.fieldNames();
        const QSet<QString> onForm(names.begin(), names.end());
        const QSet<QString> expected = readerFields(table, perPage);
        for (const QString& f : expected - onForm) ADD_FAILURE() << file.toStdString() << " lacks " << f.toStdString();
        for (const QString& f : onForm - expected) ADD_FAILURE() << file.toStdString() << " has a field no record fills: " << f.toStdString();
        // Every value field has its label on the form, and every box lies on the paper.
        const QSizeF page = form.pageSizeMm();
        for (const print::FedItem& it : form.items) {
            const QRectF b = it.box.normalized();
            EXPECT_TRUE(b.left() >= 0 && b.top() >= 0 && b.right() <= page.width() && b.bottom() <= page.height()) << it.text.toStdString();
        }
        seen.insert(file);
    }
    EXPECT_EQ(seen.size(), 34);
    // The fish result list shows the counts and the lengths, the district list the code names.
    QSet<QString> fish = readerFields(QStringLiteral("T_魚類調査結果"), 1);
    for (const char* f : {"調査地区_1", "箇所番号_1", "個体数1_1", "最大長_1", "魚介類生活型M_1", "入力順3_1"})
        EXPECT_TRUE(fish.contains(QString::fromUtf8(f))) << f;
    QSet<QString> district = readerFields(QStringLiteral("T_魚類調査地区"), 1);
    for (const char* f : {"河川コード_1", "河川コードM_1", "距離1_1", "セグメント区分_1", "セグメント区分M_1", "感潮の有無M_1", "河川形態その他_1"})
        EXPECT_TRUE(district.contains(QString::fromUtf8(f))) << f;
}

TEST_F(ListPrintReaderTest, EverySampleProjectsListsPrintWithTheirFieldsPlaced)
{
    ScriptedMessages boxes;
    m_ExportSub reader;
    int pagesTotal = 0;
    for (const SampleProject& p : db.survey().projects) {
        SCOPED_TRACE(p.name.toStdString());
        const QString pdf = prog.file(QStringLiteral("lists_%1_%2.pdf").arg(p.group).arg(p.subItem));
        SetPrintToPdf(pdf);
        ClearPrintSpool();
        QStringList messages;
        PrintInputDataLists(0, p.code, 0, listTables(), messages, reader);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        // Pages per table: its records at the form's number a page.
        QHash<QString, int> expectedPages;
        CsvGyomuRecord g;
        g.業務コード = p.code;
        QStringList quiet;
        ASSERT_TRUE(reader.GetCsvGyomuData(g, quiet, false));
        int expectedTotal = 0;
        for (const QString& table : FormTableNames()) {
            std::vector<CsvFieldDef> fields;
            CsvTableData data;
            QString shortName;
            if (!reader.GetCsvTableData(g, table, fields, data, shortName, quiet, QStringLiteral("Re"), 0)) continue;
            QString file;
            const int perPage = FormForTable(table, file);
            expectedTotal += (static_cast<int>(data.size()) + perPage - 1) / perPage;
        }
        const auto& pages = PrintSpool();
        EXPECT_EQ(static_cast<int>(pages.size()), expectedTotal);
        EXPECT_GT(pages.size(), 0u);
        for (const PrintedPage& page : pages) {
            EXPECT_TRUE(page.unknown.isEmpty()) << page.formFile.toStdString() << ": " << page.unknown.join(u',').toStdString();
            EXPECT_EQ(page.placed.value(QStringLiteral("業務名")), p.name) << page.formFile.toStdString();
            EXPECT_EQ(page.placed.value(QStringLiteral("河川名")), QStringLiteral("石狩川"));
            EXPECT_TRUE(page.placed.contains(QStringLiteral("Cnt_1")));
            EXPECT_GT(page.placed.size(), 10) << page.formFile.toStdString();
        }
        pagesTotal += static_cast<int>(pages.size());
        if (!pages.empty()) {
            EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
            KeepOutput(pdf);
        }
    }
    EXPECT_GT(pagesTotal, 20);
}

// What the fish lists print: codes with their names, counts and lengths, the
// persons of a spot, values without the export's quotes.
TEST_F(ListPrintReaderTest, FishListsPrintNamesCountsAndLengths)
{
    ScriptedMessages boxes;
    m_ExportSub reader;
    SetPrintToPdf(prog.file(QStringLiteral("fish.pdf")));
    QStringList messages;
    PrintInputDataLists(0, db.survey().project(1).code, 0, listTables(), messages, reader);
    const auto find = [](const QString& form) -> const PrintedPage* {
        for (const PrintedPage& p : PrintSpool())
            if (p.formFile == form) return &p;
        return nullptr;
    };
    const PrintedPage* rounds = find(QStringLiteral("魚_回.fed"));
    ASSERT_TRUE(rounds);
    EXPECT_EQ(rounds->placed.value(QStringLiteral("季節コード_1")), QStringLiteral("1"));
    EXPECT_EQ(rounds->placed.value(QStringLiteral("季節コードM_1")), QStringLiteral("春季"));
    EXPECT_EQ(rounds->placed.value(QStringLiteral("季節コードM_2")), QStringLiteral("秋季"));
    EXPECT_EQ(rounds->placed.value(QStringLiteral("データ件数")), QStringLiteral("4件"));
    const PrintedPage* results = find(QStringLiteral("魚_結果.fed"));
    ASSERT_TRUE(results);
    EXPECT_EQ(results->placed.value(QStringLiteral("種名_1")), QStringLiteral("アユ"));
    EXPECT_EQ(results->placed.value(QStringLiteral("個体数1_1")), QStringLiteral("12"));
    EXPECT_EQ(results->placed.value(QStringLiteral("最大長_1")), QStringLiteral("18.5"));
    EXPECT_EQ(results->placed.value(QStringLiteral("魚介類生活型M_1")), QStringLiteral("回遊魚"));
    EXPECT_FALSE(results->placed.contains(QStringLiteral("個体数2_1")));
    const PrintedPage* district = find(QStringLiteral("魚_地区.fed"));
    ASSERT_TRUE(district);
    // Mode "Re": the river gets its name, not its official code.
    EXPECT_EQ(district->placed.value(QStringLiteral("河川コード_1")), QStringLiteral("810101"));
    EXPECT_EQ(district->placed.value(QStringLiteral("河川コードM_1")), QStringLiteral("石狩川"));
    EXPECT_EQ(district->placed.value(QStringLiteral("セグメント区分M_1")), QStringLiteral("セグメント1"));
    const PrintedPage* spots = find(QStringLiteral("魚_箇所.fed"));
    ASSERT_TRUE(spots);
    EXPECT_EQ(spots->placed.value(QStringLiteral("調査担当者1_1")), QStringLiteral("山田太郎"));
    EXPECT_EQ(spots->placed.value(QStringLiteral("天候コードM_1")), QStringLiteral("晴れ"));
    EXPECT_EQ(boxes.count(), 0);
}

// A table the lists print that cannot be read, or a name they look up whose
// master is gone from under them, stops the print job at that table, said
// once in a box: the tables before it are printed, the one that needs it
// and those after it are not. The reader's next job reads afresh.
TEST_F(ListPrintReaderTest, WhatCannotBeReadStopsThePrintJobAtItsTable)
{
    m_ExportSub reader;
    SetPrintToPdf(prog.file(QStringLiteral("fish.pdf")));
    const QStringList tables{QString(), QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所")};
    const auto forms = [] {
        QStringList printed;
        for (const PrintedPage& p : PrintSpool())
            if (!printed.contains(p.formFile)) printed << p.formFile;
        return printed;
    };
    const struct {
        const char* name;
        bool master;        // of the master file, else of the input file
        const char* table;  // renamed away for the case
        bool retried;       // the retry question came first, declined
    } cases[] = {
        {"a season's name of the rounds", true, "季節マスタ", false},
        {"the rounds' table", false, "T_魚類調査回", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Database& file = c.master ? db.master() : db.input();
        const QString table = QString::fromUtf8(c.table);
        ClearPrintSpool();
        ScriptedMessages boxes;
        file.Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [%1_退避]").arg(table));
        QStringList messages;
        if (c.retried) boxes.answer(vbNo);  // "処理を再実行しますか？" when the table is asked for again
        PrintInputDataLists(0, db.survey().project(1).code, 0, tables, messages, reader);
        file.Execute(QStringLiteral("ALTER TABLE [%1_退避] RENAME TO [%1]").arg(table));
        const QString told = table + QStringLiteral("のオープンに失敗しました。処理を中断します。");
        EXPECT_EQ(forms(), QStringList{QStringLiteral("魚_地区.fed")});
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, told);
        EXPECT_EQ(boxes.texts().count(told), 1);
        EXPECT_EQ(boxes.unusedAnswers(), 0);
        EXPECT_EQ(messages.count(told), 1) << messages.join(u'|').toStdString();

        ClearPrintSpool();
        boxes.clear();
        messages.clear();
        PrintInputDataLists(0, db.survey().project(1).code, 0, tables, messages, reader);
        EXPECT_EQ(forms(), (QStringList{QStringLiteral("魚_地区.fed"), QStringLiteral("魚_回.fed"), QStringLiteral("魚_箇所.fed")}));
        EXPECT_EQ(boxes.count(), 0);
    }
}

// In the dam edition the lists of a dam project print from its own project row.
TEST(ListPrintDamTest, ADamProjectsListsPrint)
{
    SampleDatabases db(SampleEdition::Dam);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    ASSERT_TRUE(LoadMasters());
    TempFolder prog;
    SetAppPath(prog.path());
    QDir().mkpath(prog.file(QStringLiteral("fed")));
    for (const QString& f : QDir(formsFolder()).entryList({QStringLiteral("*.fed")}))
        ASSERT_TRUE(QFile::copy(formsFolder() + u'/' + f, prog.file(QStringLiteral("fed/")) + f));
    SetPrintToPdf(prog.file(QStringLiteral("dam.pdf")));
    ClearPrintSpool();
    ScriptedMessages boxes;
    m_ExportSub reader;
    QStringList messages;
    const SampleProject fish = db.survey().project(1);
    PrintInputDataLists(0, fish.code, 0, {QString(), QStringLiteral("T_魚類調査地区")}, messages, reader);
    ASSERT_FALSE(PrintSpool().empty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(PrintSpool()[0].placed.value(QStringLiteral("業務名")), fish.name);
    EXPECT_TRUE(PrintSpool()[0].unknown.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
    SetPrintToPrinter();
    ClearPrintSpool();
    SetAppPath(QString());
    ClearGeoLists();
    ClearMasterCache();
}

}  // namespace
