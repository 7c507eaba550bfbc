// The benthic field survey sheets through the report run: 現地調査票1-2
// (現地調査 202), the blank form of the template workbook saved under the
// report's name as the only sheet of its workbook (the qualitative
// collection's hand-filled form: its captions, its target classes as the
// input database lists them, one A4 page); 現地調査票1-2（河川域）
// (現地調査 206) of the dam edition over the sample aggregated by the run, its
// page boundaries (4th quadrat, 26th checklist line, 6th person), its value
// conversions, a short checklist's hidden rows renewed with the rows under
// it in place, and a tall line on the round's rows edited from the run's own.

#include "reports/benthic/BenthicReportFixture.h"

#include "platform/xlsx/XlConstants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace fendle::test {
namespace {

TEST_F(BenthicReportTest, TheQualitativeSheetIsTheTemplatesBlankForm)
{
    start(SampleEdition::River);
    const QString sheet = U("現地調査票1-2");
    label = U("blank_form");
    const QString path = run(1, 202, sheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, sheet);
    ASSERT_TRUE(wb);
    QString error;
    auto form = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/底生Frm.xlsx"), &error);
    ASSERT_TRUE(form) << error.toStdString();
    const xlsx::Worksheet* made = wb->sheet(1);
    const xlsx::Worksheet* blank = form->sheet(sheet);
    ASSERT_NE(blank, nullptr);
    // Cell for cell the template's form, nothing written into it.
    const xlsx::CellRect used = blank->usedRange();
    EXPECT_EQ(made->usedRange(), used);
    long texts = 0;
    for (int r = used.r1; r <= used.r2; ++r)
        for (int c = used.c1; c <= used.c2; ++c) {
            EXPECT_EQ(made->text(r, c), blank->text(r, c)) << r << ',' << c;
            texts += blank->text(r, c).isEmpty() ? 0 : 1;
        }
    EXPECT_GT(texts, 5);
    EXPECT_EQ(made->merges(), blank->merges());

    // A form to fill in by hand: the captions of the survey header, the
    // project, the district, the round and the persons in charge are printed,
    // their value cells left empty.
    QSet<QString> all;
    for (int r = used.r1; r <= used.r2; ++r)
        for (int c = used.c1; c <= used.c2; ++c) all.insert(made->text(r, c));
    for (const char16_t* caption : {u"地方整備局等", u"事務所", u"水系名", u"河川名", u"調査年度", u"業務名", u"調査地区", u"地区番号",
                                    u"地区名", u"調査回", u"調査年月日", u"開始時刻", u"終了時刻", u"天候", u"水温(℃)", u"水域環境区分",
                                    u"底生環境区分", u"環境の有無", u"採集", u"採集しなかった理由", u"特記事項", u"調査担当者", u"氏名"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(caption))) << QString::fromUtf16(caption).toStdString();
    EXPECT_EQ(made->text(2, 1), QString());  // the header values are the surveyor's
    EXPECT_EQ(made->text(4, 4), QString());  // the project's name too

    // One checklist line per target class of the river edition's qualitative
    // collection, as the input database lists them (water area, class code
    // and name), in the order of their codes: the water area stands merged
    // over its classes, every line's result cells are empty.
    const auto merged = [&](int r, int c) {
        for (const xlsx::CellRect& m : made->merges())
            if (m.contains(r, c)) return m;
        return xlsx::CellRect{r, c, r, c};
    };
    QStringList printed;
    int firstLine = 0;
    for (int r = 1; r <= used.r2; ++r) {
        bool isCode = false;
        made->text(r, 8).toInt(&isCode);
        if (!isCode) continue;
        if (!firstLine) firstLine = r;
        const xlsx::CellRect area = merged(r, 4);
        printed << made->text(area.r1, area.c1) + u'|' + made->text(r, 8) + u'|' + made->text(r, 10);
        for (int c = 15; c <= 32; ++c) EXPECT_EQ(made->text(r, c), QString()) << r << ',' << c;
    }
    DbWorkspace inputSpace;
    auto input = inputSpace.OpenDatabase(sample->path(DbRole::Input));
    ASSERT_TRUE(input);
    QStringList classes;
    auto rs = input->OpenRecordset(
        U("SELECT 水域環境区分, 底生環境区分コード, 底生環境区分 FROM Q_定性採集_調査対象環境区分 ORDER BY 水域環境区分コード, 底生環境区分コード"),
        kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext())
        classes << vb::CStr(rs->Fields(0).Value()) + u'|' + vb::CStr(rs->Fields(1).Value()) + u'|' + vb::CStr(rs->Fields(2).Value());
    rs.reset();
    EXPECT_GT(classes.size(), 15);
    EXPECT_EQ(printed, classes);
    EXPECT_EQ(firstLine, 13);

    // One A4 portrait page over the whole form.
    EXPECT_EQ(made->pageSetup().printArea, U("$A$1:$AF$41"));
    EXPECT_EQ(made->pageSetup().paperSize, 9);
    EXPECT_EQ(made->pageSetup().orientation, 1);
    EXPECT_TRUE(made->rowBreaks().empty());
    expectPrintedPages(path, 1);
}

const QString kRiverArea = U("現地調査票1-2（河川域）");

class RiverAreaSheetTest : public BenthicReportTest {
protected:
    // The first district and round of the river-area tables; the others removed.
    std::pair<int, int> keepFirstRound()
    {
        const QStringList d = rowsOf(U("SELECT 調査地区 FROM T_底生動物_現地調査票1_1 WHERE 業務コード=? ORDER BY 出力順"));
        EXPECT_FALSE(d.isEmpty());
        const int district = d.value(0).toInt();
        const QStringList r = rowsOf(U("SELECT 調査回 FROM T_底生動物_現地調査票1_2 WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順"),
                                     {Value(district)});
        EXPECT_FALSE(r.isEmpty());
        const int round = r.value(0).toInt();
        exec(U("DELETE FROM T_底生動物_現地調査票1_1 WHERE 業務コード=? AND 調査地区<>?"), {Value(district)});
        exec(U("DELETE FROM T_底生動物_現地調査票1_2 WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)"), {Value(district), Value(round)});
        return {district, round};
    }
    // n quadrats of the round, numbered 1 … n.
    void setQuadrats(std::pair<int, int> k, int n)
    {
        exec(U("DELETE FROM T_底生動物_現地調査票1_3 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        for (int i = 1; i <= n; ++i)
            exec(U("INSERT INTO T_底生動物_現地調査票1_3 (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生環境区分名, 規格1, 規格2, 規格3, "
                   "河床材料記号1, 河床材料記号2, 河床材料記号3, 礫の状態1, 礫の状態2, 礫の状態3) VALUES (?, ?, ?, ?, ?, ?, 25, 25, 4, 'A', '', 'C', 'A', '', 'C')"),
                 {Value(i), Value(k.first), Value(k.second), Value(i), Value(U("瀬"))});
    }
    // n checklist lines of the round: the run's own lines repeated in their order, reasons by line.
    void setEnvironments(std::pair<int, int> k, int n, const std::map<int, QString>& reasons = {})
    {
        const QStringList own = rowsOf(U("SELECT 水域環境区分コード, 水域環境区分, 底生環境区分コード, 底生環境区分 FROM T_底生動物_現地調査票1_4 "
                                         "WHERE 業務コード=? AND 調査地区=? AND 調査回=? ORDER BY 水域環境区分コード, 底生環境区分コード"),
                                       {Value(k.first), Value(k.second)});
        ASSERT_FALSE(own.isEmpty());
        exec(U("DELETE FROM T_底生動物_現地調査票1_4 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        for (int i = 0; i < n; ++i) {
            // One water area, the lines ordered by their number.
            const QStringList c = own[0].split(u'|');
            const auto reason = reasons.find(i + 1);
            exec(U("INSERT INTO T_底生動物_現地調査票1_4 (業務コード, 出力順, 調査地区, 調査回, 水域環境区分コード, 水域環境区分, 底生環境区分コード, "
                   "底生環境区分, 環境の有無, 採集の実施, 理由, 採集面積, 全体面積) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0.5, 2)"),
                 {Value(i + 1), Value(k.first), Value(k.second), Value(c[0].toInt()), Value(c[1]), Value(1000 + i),
                  Value(c[3] + QString::number(i + 1)), Value(reason != reasons.end() ? 1 : 1), Value(reason != reasons.end() ? 0 : 1),
                  Value(reason != reasons.end() ? reason->second : QString())});
        }
    }
    QStringList setStaff(std::pair<int, int> k, int role, int n)
    {
        exec(U("DELETE FROM T_調査担当者一覧 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        QStringList names;
        for (int i = 1; i <= n; ++i) {
            names << QStringLiteral("担当者%1").arg(i);
            exec(U("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                   "VALUES (?, ?, ?, 0, 3047, ?, ?, ?, ?)"),
                 {Value(k.first), Value(k.second), Value(role), Value(names.last()), Value(U("水生生物研究所")), Value(i)});
        }
        return names;
    }
    static long row(long page, long r) { return (page - 1) * 47 + r; }
    std::unique_ptr<xlsx::Workbook> make(const QString& name)
    {
        label = name;
        const QString path = run(1, 206, kRiverArea);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        lastPath = path;
        return reopen(path, kRiverArea);
    }
    QString lastPath;
};

TEST_F(RiverAreaSheetTest, EveryRoundOfTheSamplesRiverAreaDistrictsGetsItsPage)
{
    start(SampleEdition::Dam);
    const QStringList districts = rowsOf(U("SELECT 調査地区, 地区番号 FROM T_底生動物_現地調査票1_1 WHERE 業務コード=? ORDER BY 出力順"));
    ASSERT_FALSE(districts.isEmpty());
    QStringList expected;  // 地区番号|調査回 of every page
    for (const QString& d : districts)
        for (const QString& r : rowsOf(U("SELECT 調査回 FROM T_底生動物_現地調査票1_2 WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順"),
                                       {Value(d.section(u'|', 0, 0).toInt())}))
            expected << d.section(u'|', 1, 1) + u'|' + r;
    ASSERT_FALSE(expected.isEmpty());
    auto wb = make(U("sample"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    QStringList shown;
    for (long p = 1; p <= expected.size(); ++p) {
        shown << ws->text(int(row(p, 5)), 2) + u'|' + ws->text(int(row(p, 8)), 3);
        EXPECT_EQ(ws->text(int(row(p, 2)), 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(int(row(p, 2)), 20), ReportLib.KihonData.ダム名);
        EXPECT_FALSE(ws->text(int(row(p, 2)), 20).isEmpty());
        EXPECT_FALSE(ws->text(int(row(p, 15)), 4).isEmpty()) << "the checklist's first line";
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AE$%1").arg(47 * expected.size()));
    EXPECT_EQ(openpyxlSheet(lastPath, kRiverArea).value(U("printArea")).toString(), QStringLiteral("$A$1:$AE$%1").arg(47 * expected.size()));
    expectPrintedPages(lastPath, int(expected.size()));
}

// Where the fourth quadrat, the 26th line and the sixth person go.
TEST_F(RiverAreaSheetTest, PageBoundariesOfQuadratsLinesAndStaff)
{
    start(SampleEdition::Dam);
    const auto k = keepFirstRound();
    struct Case {
        const char* name;
        int quadrats, lines, staff;
        long pages;
    } cases[] = {{"3q_25l_5s", 3, 25, 5, 1}, {"4q_25l_5s", 4, 25, 5, 2}, {"3q_26l_5s", 3, 26, 5, 2}, {"3q_25l_6s", 3, 25, 6, 2},
                 {"4q_26l_11s", 4, 26, 11, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setQuadrats(k, c.quadrats);
        setEnvironments(k, c.lines);
        const QStringList names = setStaff(k, 1, c.staff);
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AE$%1").arg(47 * c.pages));
        // Continuation pages repeat rows 1-8 and the remark.
        for (long p = 2; p <= c.pages; ++p) {
            for (int r : {2, 5, 8}) EXPECT_EQ(ws->text(int(row(p, r)), r == 8 ? 3 : 2), ws->text(int(row(1, r)), r == 8 ? 3 : 2)) << p;
            EXPECT_EQ(ws->text(int(row(p, 41)), 3), ws->text(int(row(1, 41)), 3)) << p;
        }
        // Quadrats three a page.
        for (int i = 0; i < c.quadrats; ++i) EXPECT_EQ(ws->text(int(row(1 + i / 3, 11 + i % 3)), 3), QString::number(i + 1)) << i;
        // Lines 25 a page, the label repeated on a continuation page.
        for (int i = 0; i < c.lines; ++i) EXPECT_TRUE(ws->text(int(row(1 + i / 25, 15 + i % 25)), 7).endsWith(QString::number(i + 1))) << i;
        if (c.lines > 25) {
            EXPECT_FALSE(ws->text(int(row(2, 15)), 4).isEmpty());
        }
        // Staff five a page; the role label merged over a page's run.
        for (int i = 0; i < c.staff; ++i) EXPECT_EQ(ws->text(int(row(1 + i / 5, 42 + i % 5)), 23), names[i]) << i;
        EXPECT_EQ(ws->text(int(row(1, 42)), 19), U("調査責任者"));
        if (c.staff >= 5) {
            EXPECT_TRUE(ws->merges().end() != std::find(ws->merges().begin(), ws->merges().end(),
                                                         xlsx::CellRect{int(row(1, 42)), 19, int(row(1, 46)), 22}));
        }
        // Every page keeps the checklist's printed height.
        for (long p = 1; p <= c.pages; ++p) {
            double h = 0;
            for (long r = 15; r <= 40; ++r) h += ws->rowHeight(int(row(p, r)));
            EXPECT_NEAR(h, 25 * 15 + 6, 0.01) << p;
        }
        expectPrintedPages(lastPath, int(c.pages));
    }
}

// The conversions of the district, round, quadrat and checklist rows.
TEST_F(RiverAreaSheetTest, ValuesAsTheSheetShowsThem)
{
    start(SampleEdition::Dam);
    const auto k = keepFirstRound();
    setQuadrats(k, 1);
    setEnvironments(k, 2);
    exec(U("INSERT INTO T_底生動物_現地調査票1_4 (業務コード, 出力順, 調査地区, 調査回, 水域環境区分コード, 水域環境区分, 底生環境区分コード, 底生環境区分, "
           "底生環境区分その他, 環境の有無, 採集の実施, 理由, 採集面積, 全体面積) VALUES (?, 9, ?, ?, 4040, 'その他', 121, 'その他', '倒木の下', 1, 0, "
           "'流れが速い', 0, 0)"),
         {Value(k.first), Value(k.second)});
    struct Case {
        const char* name;
        std::optional<double> d1, d2, gradient;
        const char* time1;
        std::optional<double> temperature;
        const char* distance;
        const char* gradientText;
        const char* timeText;
        const char* temperatureText;
    } cases[] = {{"a", 0.0, 0.0, 500.0, "09:30:00", std::nullopt, "", "1/500", "09:30", ""},
                 {"b", 1.5, 3.0, 0.0, "9:30", 12.25, "1.5～3km", "", "9:30", "12.3"},
                 {"c", 3.0, 1.5, std::nullopt, "", 8.0, "3km", "", "", "8.0"},
                 {"d", 0.0, 0.0, 0.0, "9:30", 0.0, "", "", "9:30", "0.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = [](const std::optional<double>& q) { return q ? Value(*q) : Value::null(); };
        output->Execute(U("UPDATE T_底生動物_現地調査票1_1 SET 距離1=?, 距離2=?, 河床勾配=? WHERE 業務コード=?"),
                        {v(c.d1), v(c.d2), v(c.gradient), Value(project.code)});
        output->Execute(U("UPDATE T_底生動物_現地調査票1_2 SET 調査時刻1=?, 水温=? WHERE 業務コード=?"),
                        {Value(U(c.time1)), v(c.temperature), Value(project.code)});
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, 9), U(c.distance));
        EXPECT_EQ(ws->text(5, 18), U(c.gradientText));
        EXPECT_EQ(ws->text(8, 13), U(c.timeText));
        EXPECT_EQ(ws->text(8, 25), U(c.temperatureText));
        EXPECT_EQ(ws->text(11, 11), U("25cm×25cm×4回"));
        EXPECT_EQ(ws->text(11, 21), U("A/C"));
        EXPECT_EQ(ws->text(11, 23), U("A/C"));
        // The other environment: its label in G, its text in J, the reason and no collected area.
        EXPECT_EQ(ws->text(17, 7), U("上記以外の環境"));
        EXPECT_EQ(ws->text(17, 10), U("倒木の下"));
        EXPECT_EQ(ws->text(17, 4), U("9.その他"));
        EXPECT_EQ(ws->text(17, 17), U("○"));
        EXPECT_EQ(ws->text(17, 19), U("×"));
        EXPECT_EQ(ws->text(17, 21), U("流れが速い"));
        EXPECT_TRUE(ws->text(17, 27).isEmpty());
        EXPECT_TRUE(ws->text(17, 29).isEmpty());
        EXPECT_EQ(ws->text(15, 27), U("0.5㎡"));
        EXPECT_EQ(ws->text(15, 29), U("2㎡"));
        // Nothing left in the measuring columns.
        for (long r = 15; r <= 39; ++r)
            for (long col = 32; col <= 34; ++col) EXPECT_TRUE(ws->text(int(r), int(col)).isEmpty()) << r << ',' << col;
    }
    expectPrintedPages(lastPath, 1);
}

// A short checklist whose lines took more than 15 pt each hides its lowest
// empty rows, each deleted and a blank row inserted in its place first: the
// hidden rows keep no merged cell of their own, the merges reaching down over
// them (the caption A:C, the water area's label D:F) end on the closing line
// under the lowest row kept, row 40 takes what is left, and the rows under
// the checklist (remarks, staff) keep the template's merges where they were.
TEST_F(RiverAreaSheetTest, ATallLineHidesRenewedRowsAndTheRowsBelowStayInPlace)
{
    start(SampleEdition::Dam);
    const auto k = keepFirstRound();
    setQuadrats(k, 1);
    setEnvironments(k, 3, {{2, U("増水のため岸に近づけず、採集を見合わせた。").repeated(3)}});
    setStaff(k, 1, 1);
    auto wb = make(U("renewed_rows"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(ws->text(16, 21).startsWith(U("増水のため")));
    const auto [excess, hidden, kept] = hiddenBelow(ws, 16, 15, 39);
    ASSERT_GT(hidden, 0) << "the reason's line is taller than 15 pt";
    for (long r = kept + 1; r <= 39; ++r) {
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 0) << r;
        for (long c = 1; c <= 31; ++c) EXPECT_FALSE(ws->isMerged(int(r), int(c))) << r << "," << c;
    }
    EXPECT_DOUBLE_EQ(ws->rowHeight(40), 6 + hidden * 15 - excess) << "row 40 takes what is left";
    const auto& merges = ws->merges();
    const auto has = [&merges](xlsx::CellRect m) { return std::find(merges.begin(), merges.end(), m) != merges.end(); };
    EXPECT_TRUE(has({14, 1, int(kept), 3})) << "the checklist's caption";
    EXPECT_TRUE(has({15, 4, int(kept), 6})) << "the water area's label";
    for (long c = 1; c <= 31; ++c) EXPECT_EQ(ws->borderAt(int(kept), int(c), xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << c;
    double h = 0;
    for (long r = 15; r <= 40; ++r) h += ws->rowHeight(int(r));
    EXPECT_NEAR(h, 25 * 15 + 6, 0.01);
    QString error;
    auto form = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/ダム_底生Frm.xlsx"), &error);
    ASSERT_TRUE(form) << error.toStdString();
    const xlsx::Worksheet* blank = form->sheet(kRiverArea);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(pageMerges(ws, 40, 47), pageMerges(blank, 40, 47));
    EXPECT_EQ(ws->text(42, 23), U("担当者1"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AE$47"));
    const QJsonObject sheet = openpyxlSheet(lastPath, kRiverArea);
    EXPECT_TRUE(sheet.value(U("merges")).toArray().contains(QStringLiteral("D15:F%1").arg(kept)));
    expectPrintedPages(lastPath, 1);
}

// A long reason grows its line: the line that passes the page moves on, the
// page keeps its height; no districts, no rounds and a cancel.
TEST_F(RiverAreaSheetTest, TallLineNoDataAndCancel)
{
    start(SampleEdition::Dam);
    const auto k = keepFirstRound();
    setQuadrats(k, 1);
    setEnvironments(k, 24, {{24, U("増水のため岸に近づけず、採集を見合わせた。").repeated(2)}});
    auto wb = make(U("tall_line"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AE$94"));
    EXPECT_TRUE(ws->text(int(row(2, 15)), 7).endsWith(U("24")));
    EXPECT_GT(ws->rowHeight(int(row(2, 15))), 15.0);
    for (long col = 1; col <= 31; ++col) EXPECT_TRUE(ws->text(int(row(1, 38)), int(col)).isEmpty()) << col;
    for (long p : {1, 2}) {
        double h = 0;
        for (long r = 15; r <= 40; ++r) h += ws->rowHeight(int(row(p, r)));
        EXPECT_NEAR(h, 25 * 15 + 6, 0.01) << p;
    }
    expectPrintedPages(lastPath, 2);

    // No round: the template page with its header, print area over it.
    exec(U("DELETE FROM T_底生動物_現地調査票1_2 WHERE 業務コード=?"));
    wb = make(U("no_rounds"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AE$47"));
    EXPECT_EQ(wb->sheet(1)->text(2, 20), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(wb->sheet(1)->text(5, 2).isEmpty());
    // No district: the no-data text.
    exec(U("DELETE FROM T_底生動物_現地調査票1_1 WHERE 業務コード=?"));
    wb = make(U("no_districts"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

TEST_F(RiverAreaSheetTest, ACancelDuringTheLastDistrictSavesNothing)
{
    start(SampleEdition::Dam);
    keepFirstRound();
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 206, kRiverArea).isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace
}  // namespace fendle::test
