// Input-data lists on printed forms, the check result form, the form files we
// ship, and the message-list text operations.

#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/ListPrint.h"
#include "foundation/MasterCache.h"
#include "platform/print/FedForm.h"
#include "platform/print/FormPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QImage>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;
using fendle::test::TestDatabases;

namespace {

// FENDLE_SOURCE_DIR is a macro from the build, so the forms are read from the source tree itself.
QString formsFolder() { return QStringLiteral(FENDLE_SOURCE_DIR) + QStringLiteral("/data/forms"); }

// Tables that have a printed form. Some share one: the 36 names here lead to 34 different files,
// the number checked below. Adding a table with a form of its own changes that number too.
const char16_t* const kTables[] = {
    u"T_区間設定", u"T_魚類調査地区", u"T_魚類調査回", u"T_魚類調査箇所", u"T_魚類調査結果", u"T_魚類調査方法",
    u"T_底生調査地区", u"T_底生調査回", u"T_底生調査箇所", u"T_底生調査結果", u"T_植生群落", u"T_植生前回群落",
    u"T_植生面積", u"T_植生前回面積", u"T_植生断面調査回", u"T_植生断面調査結果", u"T_植物組成調査地区",
    u"T_植物組成調査回", u"T_植物組成調査結果", u"T_植物相調査地区", u"T_植物相調査回", u"T_植物相調査結果",
    u"T_鳥類調査地区", u"T_鳥類調査回", u"T_鳥類調査結果", u"T_鳥類移動", u"T_両爬哺調査地区", u"T_両爬哺調査回F",
    u"T_魚類種名エラーチェック情報", u"T_底生種名エラーチェック情報", u"T_植物種名エラーチェック情報",
    u"T_鳥類種名エラーチェック情報", u"T_両爬哺種名エラーチェック情報", u"T_昆虫種名エラーチェック情報",
    u"Syumei_ERR", u"GyoBun_ERR"};

// ---------------------------------------------------------------- message list

TEST(MessageListTest, LinesGrowFromElementOne)
{
    QStringList list;
    AddLogLine(QStringLiteral("魚類調査結果"), QStringLiteral("S"), list);
    AddLogLine(QStringLiteral("魚類調査結果"), QStringLiteral("E"), list);
    // A mark that is neither S nor E adds an empty line. Element 0 is also empty: the first call
    // creates it, so the text starts at element 1.
    AddLogLine(QStringLiteral("x"), QStringLiteral("Q"), list);
    AddOpenFailedLine(QStringLiteral("T_調査基本情報"), list);
    AddErrorLogLine(QStringLiteral("a.csv"), 12, ErrInfo{13, QStringLiteral("型が一致しません。"), {}}, list);
    EXPECT_EQ(list, (QStringList{QString(), QStringLiteral("魚類調査結果 開始"), QStringLiteral("魚類調査結果 終了"),
                                 QString(), QStringLiteral("T_調査基本情報のオープンに失敗しました。"),
                                 QStringLiteral("a.csv 12行目: 型が一致しません。[13]")}));
}

TEST(MessageListTest, EscapedLineBreaksComeBackAndQuotesStrip)
{
    const QString text = QStringLiteral("一行目\r\n二行目\r\n\r\n末尾");
    const Value escaped = EscapeLineBreaks(text, 0);
    // Mode 0 turns each CR LF into two backslashes, written as four in the C++ literal, so the
    // empty line in the middle becomes four in a row. Mode 1 reverses this and mode 2 returns the
    // text as it came.
    EXPECT_EQ(escaped.rawString(), QStringLiteral("一行目\\\\二行目\\\\\\\\末尾"));
    EXPECT_EQ(EscapeLineBreaks(escaped.rawString(), 1).rawString(), text);
    EXPECT_EQ(EscapeLineBreaks(text, 2).rawString(), text);

    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    // At most one quote is removed at each end, and each end is treated on its own. A lone quote
    // therefore becomes empty, a quote inside the text stays, and a doubly quoted x keeps one
    // pair.
    for (const Case& c : {Case{u"\"", u""}, Case{u"\"\"", u""}, Case{u"\"abc\"", u"abc"}, Case{u"\"abc", u"abc"},
                          Case{u"abc\"", u"abc"}, Case{u"a\"b", u"a\"b"}, Case{u"", u""}, Case{u"\"\"x\"\"", u"\"x\""}}) {
        EXPECT_EQ(StripQuotes(QString::fromUtf16(c.in)).rawString(), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
    }
    ScriptedMessages boxes;
    EXPECT_FALSE(ShowAbortMessageList());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("処理を中断します！！"));
}

TEST(ListPrintNamesTest, FormTableDigitsAndShortenedCodeNames)
{
    QString file;
    // The return value is the number of records per page and the file name comes back through the
    // argument.
    EXPECT_EQ(FormForTable(QStringLiteral("T_魚類調査結果"), file), 8);
    EXPECT_EQ(file, QStringLiteral("魚_結果.fed"));
    // The table of the previous survey's areas has no file of its own name; it prints on 植_面積.fed.
    EXPECT_EQ(FormForTable(QStringLiteral("T_植生前回面積"), file), 10);
    EXPECT_EQ(file, QStringLiteral("植_面積.fed"));
    file = QStringLiteral("unchanged");
    // 0 means the table has no printed form. The last letter matters: 両爬哺調査回F is in kTables,
    // 両爬哺調査回T has none.
    for (const char* t : {"T_調査基本情報", "T_昆虫調査結果", "T_両爬哺調査回T", ""})
        EXPECT_EQ(FormForTable(QString::fromUtf8(t), file), 0) << t;
    // The conversion works in place and touches digits only, so the full-width ｘ at the end stays.
    QString s = QStringLiteral("採集法１２３４５６７８９０ｘ");
    FullWidthDigitsToHalf(s);
    EXPECT_EQ(s, QStringLiteral("採集法1234567890ｘ"));
    // The ending コード is dropped for these two names but not in general, as 河川コード shows.
    EXPECT_EQ(PrintFieldName(QStringLiteral("底生環境区分コード")), QStringLiteral("底生環境区分"));
    EXPECT_EQ(PrintFieldName(QStringLiteral("植生基本分類コード")), QStringLiteral("植生基本分類"));
    EXPECT_EQ(PrintFieldName(QStringLiteral("河川コード")), QStringLiteral("河川コード"));
}

// ---------------------------------------------------------------- the form files

TEST(FedFormTest, EveryShippedFormReadsAndCarriesItsFields)
{
    QStringList seen;
    for (const char16_t* t : kTables) {
        QString file;
        // Going through FormForTable instead of listing the folder also catches a table that is
        // mapped to a file which does not exist.
        const int perPage = FormForTable(QString::fromUtf16(t), file);
        ASSERT_GT(perPage, 0);
        print::FedForm form;
        QString why;
        ASSERT_TRUE(print::LoadFedForm(formsFolder() + u'/' + file, form, &why)) << why.toStdString();
        SCOPED_TRACE(file.toStdString());
        for (const char* h : {"地建名", "事務所", "水系", "河川名", "年度", "データ件数", "頁", "業務名"})
            EXPECT_TRUE(form.field(QString::fromUtf8(h))) << h;
        // Ties the records per page in the code to the rows drawn on the form. For 8 per page,
        // Cnt_8 must exist and Cnt_9 must not; a mismatch would lose records or leave rows that
        // are never filled.
        for (int i = 1; i <= perPage; ++i) EXPECT_TRUE(form.field(QStringLiteral("Cnt_%1").arg(i))) << i;
        EXPECT_FALSE(form.field(QStringLiteral("Cnt_%1").arg(perPage + 1)));
        EXPECT_FALSE(form.title.isEmpty());
        // every box lies on the paper
        const QSizeF page = form.pageSizeMm();
        for (const print::FedItem& it : form.items) {
            // normalized() turns a negative width or height round, so the edge comparisons hold
            // whichever corner the box starts from.
            const QRectF b = it.box.normalized();
            EXPECT_TRUE(b.left() >= 0 && b.top() >= 0 && b.right() <= page.width() && b.bottom() <= page.height())
                << it.text.toStdString();
        }
        seen << file;
    }
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 34);
    // The check result form belongs to no table, so it is loaded by name and its fields are listed
    // by hand.
    print::FedForm check;
    QString why;
    ASSERT_TRUE(print::LoadFedForm(formsFolder() + QStringLiteral("/Check.fed"), check, &why)) << why.toStdString();
    QStringList expected;
    for (int n = 1; n <= 5; ++n) expected << QStringLiteral("Data%1").arg(n) << QStringLiteral("DataChk%1").arg(n);
    for (int n = 1; n <= 3; ++n) expected << QStringLiteral("AData%1").arg(n) << QStringLiteral("SData%1").arg(n);
    for (const QString& f : expected) EXPECT_TRUE(check.field(f)) << f.toStdString();
    EXPECT_TRUE(check.field(QStringLiteral("JData1")));
}

TEST(FedFormTest, DamagedFormsAreRefusedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c : {Case{"PAGE A4 PORTRAIT\nFIELD a 1 2 3\n", "line 2"},
                          Case{"TEXT 1 2 3 4 L 9 \"open\n", "line 1"},
                          Case{"FIELD a 1 2 3 4 X 9\n", "alignment"},
                          Case{"FIELD a 1 2 3 4 L 9\nFIELD a 5 6 7 8 L 9\n", "twice"},
                          Case{"PAGE B5 PORTRAIT\n", "paper"},
                          Case{"BOX 1 2 3 4\n", "unknown"},
                          Case{"LINE 1 2 -3 4 0.2\n", "line 1"}}) {
        print::FedForm f;
        QString why;
        EXPECT_FALSE(print::ParseFedForm(QString::fromUtf8(c.text), f, &why)) << c.text;
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << why.toStdString();
    }
    print::FedForm f;
    QString why;
    // A valid form with the less common parts: a # line is skipped, a doubled quote inside the
    // title reads as one, and LANDSCAPE swaps the sides of A3 to 420 by 297 mm.
    ASSERT_TRUE(print::ParseFedForm(QStringLiteral("# note\nFORM \"a \"\"b\"\"\"\nPAGE A3 LANDSCAPE\nFIELD x 1 2 3 4 R 0\n"), f, &why));
    EXPECT_EQ(f.title, QStringLiteral("a \"b\""));
    EXPECT_EQ(f.pageSizeMm().toSize(), QSize(420, 297));
    ASSERT_TRUE(f.field(QStringLiteral("x")));
    EXPECT_EQ(f.field(QStringLiteral("x"))->align, int(Qt::AlignRight));
}

TEST(FedFormTest, FieldsAreDrawnInTheirBoxes)
{
    print::FedForm f;
    QString why;
    ASSERT_TRUE(print::ParseFedForm(QStringLiteral("PAGE A4 PORTRAIT\nFIELD a 10 10 100 20 L 40\nFIELD b 10 200 100 20 L 40\n"), f, &why));
    // A4 portrait is 210 by 297 mm, so one pixel stands for one millimetre and the boxes of the
    // form can be used directly as pixel rectangles.
    QImage img(210, 297, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    print::RenderFedPage(p, f, {{QStringLiteral("a"), QStringLiteral("ＸＸＸＸ")}});
    p.end();
    // True when at least one pixel in the rectangle is darker than mid-grey; faint smoothing at
    // the edges of glyphs does not count. QRect's bottom() and right() lie inside the rectangle,
    // hence <= in both loops.
    const auto inked = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(inked(QRect(10, 10, 100, 20)));
    EXPECT_FALSE(inked(QRect(10, 200, 100, 20)));  // b got no text
    // Field a ends at x = 110, so ink in this strip would mean that text runs out of its box.
    EXPECT_FALSE(inked(QRect(120, 0, 90, 297)));
}

// ---------------------------------------------------------------- printing

class ListPrintTest : public ::testing::Test {
protected:
    // Builds a small program folder with the shipped forms in fed and sends print output to a PDF
    // in the same folder, so the tests need no printer. The masters are loaded because the header
    // names are looked up in them.
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Catches message boxes raised while the masters load, so that none waits for a user.
        ScriptedMessages quiet;
        ASSERT_TRUE(LoadMasters());
        SetAppPath(prog.path());
        QDir().mkpath(prog.file(QStringLiteral("fed")));
        // The tests work on copies, so a test can replace or add a form without touching the
        // source tree.
        for (const QString& f : QDir(formsFolder()).entryList({QStringLiteral("*.fed")}))
            ASSERT_TRUE(QFile::copy(formsFolder() + u'/' + f, prog.file(QStringLiteral("fed/")) + f));
        pdf = prog.file(QStringLiteral("lists.pdf"));
        SetPrintToPdf(pdf);
        ClearPrintSpool();
        gyomu.業務コード = 5;
        gyomu.地整コード = 81;
        gyomu.事務所コード = QStringLiteral("8101");
        gyomu.水系コード = 1;
        gyomu.河川コード = QStringLiteral("810101");
        // The year and the project name carry their CSV quotes; the header and page checks expect
        // them without.
        gyomu.調査年度 = QStringLiteral("\"2016\"");
        gyomu.業務名 = QStringLiteral("\"石狩川魚類調査\"");
    }
    // The application path and the PDF target point into prog, which is destroyed after TearDown,
    // so both are reset here along with the spool and the master cache. Left as they are, they
    // would lead the next user of these globals to a deleted folder.
    void TearDown() override
    {
        SetPrintToPrinter();
        ClearPrintSpool();
        ClearMasterCache();
        SetAppPath(QString());
    }
    // A table of n records: 種名 and a full-width-digit column.
    static CsvTableData records(int n)
    {
        CsvTableData d;
        // Names count from 1, so a record can be recognised on its page: 魚9 must be the first one
        // on page 2.
        for (int i = 1; i <= n; ++i)
            d.push_back({CsvCell{QStringLiteral("\"魚%1\"").arg(i), {}}, CsvCell{QStringLiteral("%1").arg(i % 2), {}}});
        return d;
    }
    // Writes a small fixture form into the fed folder.
    void fixtureForm(const QString& file, const QStringList& fieldNames)
    {
        // WriteOnly truncates an existing file, so giving the name of a shipped form replaces its
        // copy in the fed folder.
        QFile f(prog.file(QStringLiteral("fed/")) + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString text = QStringLiteral("FORM \"fixture\"\nPAGE A4 PORTRAIT\n");
        int y = 10;
        // y grows before it is used: the first field sits at 17 mm, the next at 24. Boxes 6 mm
        // high at steps of 7 do not overlap.
        for (const QString& n : fieldNames) text += QStringLiteral("FIELD %1 10 %2 100 6 L 9\n").arg(n).arg(y += 7);
        f.write(text.toUtf8());
    }
    TestDatabases db;
    TempFolder prog;
    QString pdf;
    CsvGyomuRecord gyomu;
};

TEST_F(ListPrintTest, HeaderNamesComeFromTheGeography)
{
    PrintHeaderRecord h;
    QStringList messages;
    ScriptedMessages boxes;
    ASSERT_TRUE(BuildPrintHeader(gyomu, h, messages));
    EXPECT_EQ(h.地建名, QStringLiteral("北海道開発局"));
    EXPECT_EQ(h.事務所, QStringLiteral("札幌開発建設部"));
    EXPECT_EQ(h.水系, QStringLiteral("石狩川"));
    EXPECT_EQ(h.河川名, QStringLiteral("石狩川"));
    EXPECT_EQ(h.年度, QStringLiteral("2016"));
    // A header built without trouble adds nothing to the message list, not even the start and end
    // lines that appear when a name is missing.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ListPrintTest, AMissingHeaderNameIsShownAndListedOnce)
{
    struct Case {
        int region;
        const char* office;
        int system;
        const char* river;
        const char* text;
    };
    // Each case spoils one code and leaves the rest valid. The last one spoils only the river
    // code, yet the text expected for it names the water system.
    for (const Case& c : {Case{99, "8101", 1, "810101", "地建名を取得できませんでした。"},
                          Case{81, "9999", 1, "810101", "事務所名を取得できませんでした。"},
                          Case{81, "8101", 999, "810101", "水系名を取得できませんでした。"},
                          Case{81, "8101", 1, "1", "水系名を取得できませんでした。"}}) {
        SCOPED_TRACE(c.text);
        CsvGyomuRecord g = gyomu;
        g.地整コード = c.region;
        g.事務所コード = QString::fromLatin1(c.office);
        g.水系コード = c.system;
        g.河川コード = QString::fromLatin1(c.river);
        PrintHeaderRecord h;
        h.地建名 = QStringLiteral("old");
        QStringList messages;
        ScriptedMessages boxes;
        EXPECT_FALSE(BuildPrintHeader(g, h, messages));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.text));
        // The end line is written on failure as well, so the start line is always paired in these
        // cases. Element 0 is the empty placeholder.
        EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("ヘッダ部データ取得 開始"), QString::fromUtf8(c.text),
                                         QStringLiteral("ヘッダ部データ取得 終了")}));
    }
}

TEST_F(ListPrintTest, NineFishResultsAtEightPerPageMakeTwoPages)
{
    PrintHeaderRecord h;
    QStringList messages;
    ASSERT_TRUE(BuildPrintHeader(gyomu, h, messages));
    std::vector<CsvFieldDef> fields = {{QStringLiteral("種名"), {}}, {QStringLiteral("個体数1"), {}}};
    PrintTableList(0, gyomu, QStringLiteral("T_魚類調査結果"), fields, records(9), h, messages);
    // This refers to the spool itself, so it is used only up to the ClearPrintSpool() below; after
    // that the spool is fetched afresh.
    const auto& pages = PrintSpool();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].formFile, QStringLiteral("魚_結果.fed"));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(pages[0].placed.value(QStringLiteral("Cnt_%1").arg(i)), QString::number(i));
        EXPECT_EQ(pages[0].placed.value(QStringLiteral("種名_%1").arg(i)), QStringLiteral("魚%1").arg(i));
    }
    // The count runs on across pages while the slot number starts again: record 9 lands in slot 1
    // of page 2.
    EXPECT_EQ(pages[1].placed.value(QStringLiteral("Cnt_1")), QStringLiteral("9"));
    EXPECT_EQ(pages[1].placed.value(QStringLiteral("種名_1")), QStringLiteral("魚9"));
    // Slots without a record get no entry at all.
    EXPECT_FALSE(pages[1].placed.contains(QStringLiteral("Cnt_2")));
    for (int p = 0; p < 2; ++p) {
        // Every page shows the total of 9 records, not the number on that page.
        EXPECT_EQ(pages[p].placed.value(QStringLiteral("データ件数")), QStringLiteral("9件"));
        EXPECT_EQ(pages[p].placed.value(QStringLiteral("頁")), QString::number(p + 1));
        EXPECT_EQ(pages[p].placed.value(QStringLiteral("業務名")), QStringLiteral("石狩川魚類調査"));
        EXPECT_EQ(pages[p].placed.value(QStringLiteral("河川名")), QStringLiteral("石狩川"));
        EXPECT_EQ(pages[p].placed.value(QStringLiteral("年度")), QStringLiteral("2016"));
        EXPECT_TRUE(pages[p].unknown.isEmpty()) << pages[p].unknown.join(u',').toStdString();
    }
    // the PDF holds both pages
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after /Page is part of the search, so the /Type /Pages node of the PDF's page
    // tree is not counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
    test::KeepOutput(pdf, QStringLiteral("魚_結果_9件.pdf"));
    // the first page as a picture, for a person to look at
    print::FedForm form;
    ASSERT_TRUE(print::LoadFedForm(prog.file(QStringLiteral("fed/魚_結果.fed")), form, nullptr));
    // 840 by 1188 is A4 portrait at four pixels per millimetre: 210 x 4 and 297 x 4.
    QImage img(840, 1188, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    print::RenderFedPage(painter, form, pages[0].placed);
    painter.end();
    const QString png = prog.file(QStringLiteral("page1.png"));
    ASSERT_TRUE(img.save(png));
    test::KeepOutput(png, QStringLiteral("魚_結果_1頁.png"));

    ClearPrintSpool();
    // The boundary cases: 8 records fill one page without starting an empty second one, and no
    // records print no page.
    PrintTableList(0, gyomu, QStringLiteral("T_魚類調査結果"), fields, records(8), h, messages);
    EXPECT_EQ(PrintSpool().size(), 1u);
    ClearPrintSpool();
    PrintTableList(0, gyomu, QStringLiteral("T_魚類調査結果"), fields, records(0), h, messages);
    EXPECT_EQ(PrintSpool().size(), 0u);
    // This table has no form, so its three records print nothing.
    PrintTableList(0, gyomu, QStringLiteral("T_調査基本情報"), fields, records(3), h, messages);
    EXPECT_EQ(PrintSpool().size(), 0u);
}

TEST_F(ListPrintTest, FieldNamesValuesAndMasterNamesAsPrinted)
{
    // Replaces the copied 底_結果.fed with a form that holds just the fields checked here, so the
    // result does not depend on the shipped layout.
    fixtureForm(QStringLiteral("底_結果.fed"),
                {QStringLiteral("Cnt_1"), QStringLiteral("採集法1_1"), QStringLiteral("底生環境区分_1"),
                 QStringLiteral("底生環境区分M_1"), QStringLiteral("種名_1"), QStringLiteral("備考_1"), QStringLiteral("業務名"),
                 QStringLiteral("頁"), QStringLiteral("データ件数")});
    // The second member is set only for the column whose code comes with a master name; that name
    // is printed in a field of its own.
    std::vector<CsvFieldDef> fields = {{QStringLiteral("採集法１"), {}},
                                       {QStringLiteral("底生環境区分コード"), QStringLiteral("コード")},
                                       {QStringLiteral("種名"), {}},
                                       {QStringLiteral("備考"), {}}};
    // One record with four kinds of cell: a plain value, a code with its quoted name, the word
    // Null, and an empty quoted text.
    CsvTableData data = {{CsvCell{QStringLiteral("1"), {}}, CsvCell{QStringLiteral("3"), QStringLiteral("\"礫\"")},
                          CsvCell{QStringLiteral("Null"), {}}, CsvCell{QStringLiteral("\"\""), {}}}};
    PrintHeaderRecord h;
    QStringList messages;
    PrintTableList(0, gyomu, QStringLiteral("T_底生調査結果"), fields, data, h, messages);
    ASSERT_EQ(PrintSpool().size(), 1u);
    const PrintedPage& p = PrintSpool()[0];
    EXPECT_EQ(p.placed.value(QStringLiteral("採集法1_1")), QStringLiteral("1"));
    EXPECT_EQ(p.placed.value(QStringLiteral("底生環境区分_1")), QStringLiteral("3"));
    // The field name is built in steps: 底生環境区分コード loses コード, gains M for the master name, then _1
    // for the slot. The quotes around 礫 are gone.
    EXPECT_EQ(p.placed.value(QStringLiteral("底生環境区分M_1")), QStringLiteral("礫"));
    EXPECT_FALSE(p.placed.contains(QStringLiteral("種名_1")));  // "Null" prints nothing
    // Nothing is left once the quotes are stripped, and an empty value is not placed.
    EXPECT_FALSE(p.placed.contains(QStringLiteral("備考_1")));
    EXPECT_TRUE(p.unknown.isEmpty()) << p.unknown.join(u',').toStdString();
    EXPECT_EQ(fields[0].name, QStringLiteral("採集法1"));  // the list itself is made half-width
}

TEST_F(ListPrintTest, AMissingFormIsOnlyListedAndPrinterFailuresAreShown)
{
    QStringList messages;
    ScriptedMessages boxes;
    EXPECT_FALSE(OpenPrintForm(QStringLiteral("無い.fed"), 0, messages));
    // A form that is not there only adds a line to the list; the unreadable one below also raises
    // a box.
    EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("ファイル[無い.fed]が見つかりません。")}));
    EXPECT_EQ(boxes.count(), 0);

    // a form file that cannot be read fails the initialisation
    QFile bad(prog.file(QStringLiteral("fed/壊れ.fed")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // PAGE without a paper size cannot be read, so the file exists but loading it fails.
    bad.write("PAGE\n");
    bad.close();
    messages.clear();
    EXPECT_FALSE(OpenPrintForm(QStringLiteral("壊れ.fed"), 0, messages));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("プリンタの初期化ができません。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラー"));
    EXPECT_EQ(messages.last(), QStringLiteral("プリンタの初期化ができません。"));

    // with no printer, printer output cannot start; PDF output needs none
    if (!PrinterAvailable()) {
        // Runs only on a machine without a printer. The box count rises from 1 to 2, and the PDF
        // target is set again because the call after this block must succeed either way.
        SetPrintToPrinter();
        EXPECT_FALSE(OpenPrintForm(QStringLiteral("魚_結果.fed"), 0, messages));
        EXPECT_EQ(boxes.count(), 2);
        SetPrintToPdf(pdf);
    }
    EXPECT_TRUE(OpenPrintForm(QStringLiteral("魚_結果.fed"), 0, messages));
    // Ends the job that the successful OpenPrintForm() started, so it does not stay open after the
    // test.
    CoTerm(PrintJobHandle);
}

class FakeReader : public InputDataReader {
public:
    bool gyomuOk = true;
    QStringList asked;
    bool GetCsvGyomuData(CsvGyomuRecord& g, QStringList& messages, bool translate) override
    {
        EXPECT_FALSE(translate);
        if (!gyomuOk) {
            AppendMessageLine(messages, QStringLiteral("業務データの取得に失敗しました。"));
            return false;
        }
        // Assigning the whole record would overwrite the code the caller asked for, so it is saved
        // first and put back.
        const int32_t code = g.業務コード;
        g = gyomu;
        g.業務コード = code;
        return true;
    }
    bool GetCsvTableData(const CsvGyomuRecord&, const QString& table, std::vector<CsvFieldDef>& fields,
                         CsvTableData& data, QString& shortName, QStringList& messages, const QString& mode,
                         int flag) override
    {
        EXPECT_EQ(mode, QStringLiteral("Re"));
        EXPECT_EQ(flag, 0);
        asked << table;
        shortName = table.mid(2);
        if (table != QStringLiteral("T_魚類調査地区")) return false;  // no rows
        AddLogLine(shortName, QStringLiteral("S"), messages);
        fields = {{QStringLiteral("調査地区"), {}}};
        // The rows are appended, so data has to arrive empty for the page count in the test to
        // hold.
        for (int i = 1; i <= 7; ++i) data.push_back({CsvCell{QString::number(i), {}}});
        return true;
    }
    // Staying False here lets the False returned for the other tables stand for a table without
    // rows.
    bool ReadFailed() const override { return false; }
    void ResetLookups() override {}
    CsvGyomuRecord gyomu;
};

TEST_F(ListPrintTest, InputDataListsPrintEveryTableFromElementOne)
{
    FakeReader reader;
    reader.gyomu = gyomu;
    QStringList messages;
    // Element 0 holds a real table name, yet the reader must not be asked for it: the list is used
    // from element 1, like the message lists.
    const QStringList tables = {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回")};
    PrintInputDataLists(0, 5, 0, tables, messages, reader);
    EXPECT_EQ(reader.asked, (QStringList{QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回")}));
    ASSERT_EQ(PrintSpool().size(), 2u);  // 7 districts at 6 per page
    // The table without rows prints no page and does not stop the run. The seventh district opens
    // page 2 in slot 1.
    EXPECT_EQ(PrintSpool()[1].placed.value(QStringLiteral("調査地区_1")), QStringLiteral("7"));

    ClearPrintSpool();
    reader.gyomuOk = false;
    reader.asked.clear();
    // When the project record cannot be read, the run ends before the first table: nothing is
    // asked for and nothing is printed.
    PrintInputDataLists(0, 5, 0, tables, messages, reader);
    EXPECT_TRUE(reader.asked.isEmpty());
    EXPECT_EQ(PrintSpool().size(), 0u);
}

}  // namespace
