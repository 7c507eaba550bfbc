#pragma once
// The sweep of what the sheets print for the codes a surveyor chooses in the
// entry windows: a master's name or symbol, never the code nor the place of
// the entry in the window's list. A group's test gives two tables. Its
// choices: each a code of a master (one the sample survey does not hold
// there, so the sheet cannot show the name from the sample's own rows),
// chosen in an entry window over a copy of the sample survey by the text the
// window lists for it, and the stored code read back from the input file
// before (not yet that code) and after (that code). Its printed cells: each a
// column of a sheet that prints the choice, the master's column it prints
// and the cell that shows it for the entry changed. The project is
// aggregated once for the edition, each sheet made once through the report
// run and read back from the written workbook, and each cell compared with
// the master's text of the code, read from the shipped master: through our
// engine and through the independent reader (its cell values; a text box's
// lines among the texts of the sheet's drawings, which it reads as text
// only). A sweep that works fewer cells than its table lists, or a choice no
// cell reads, fails.
//
// A sweep may run over a data folder built before the printed-name mends
// (EarlierFolder): the sample's files taken back to that shape (the name
// columns of the aggregation's copies, the views that read them, the
// 集計マスタ設定 rows that fill them, the sighting view's 観察状況, the
// version mark), then started with this program (UpgradeDatabasesAtStart),
// which is to bring them up without a word and without touching a row of
// the input file.

#include "reports/SampleEntryWindows.h"
#include "reports/SampleReportFixture.h"

#include "foundation/DatabaseSet.h"
#include "support/RawSql.h"

#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"

#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace fendle::test {

// The windows a choice is made in: the sample's windows, one stage menu of
// the data menu open at a time.
class NameEntry {
public:
    NameEntry(SampleEntryWindows& w, std::map<QString, QString> listed) : w_(w), listed_(std::move(listed)) {}
    SampleDriver& d() { return w_.d; }
    // The text the window lists for the code of a choice.
    QString listed(const char* choice) const
    {
        const auto it = listed_.find(QString::fromUtf8(choice));
        return it == listed_.end() ? QString() : it->second;
    }
    // The stage menu of the data menu's button `stage`, registered as `name`;
    // the one open before is closed first (the data menu opens one at a time).
    StageMenu* stage(int stage, const char* name)
    {
        const QString key = QString::fromUtf8(name);
        if (open_ && key == openName_) return open_;
        if (open_) d().closeWindow(open_);
        open_ = w_.stage(stage, key);
        openName_ = key;
        return open_;
    }
    // Opens the window a button of a stage menu opens; null (the driver's
    // error set) when it did not open.
    template <class W>
    W* open(int stageNo, const char* stageName, int button, const char* window)
    {
        StageMenu* m = stage(stageNo, stageName);
        if (!m) return nullptr;
        return d().clickOpen<W>(m->Command1(button), QString::fromUtf8(window));
    }

    // Selects the row of a list whose column `col` reads `text`; false (a
    // failure of the step) when no row does.
    bool selectRowWhere(SpreadGrid* g, int col, const QString& text)
    {
        for (int r = 1; r <= g->MaxRows(); ++r)
            if (g->GetText(col, r) == text) {
                d().selectRow(g, col, r);
                return d().ok();
            }
        return d().fail(d().currentStep(), QStringLiteral("%1 lists no \"%2\"").arg(g->objectName(), text));
    }
    // The entry `listed` chosen in a drop-down, or in a grid cell, and saved.
    bool chooseAndSave(QComboBox* box, const QString& listed, QPushButton* save)
    {
        return d().choose(box, listed) && d().save(save);
    }
    bool chooseCellAndSave(SpreadGrid* g, int col, int row, const QString& listed, QPushButton* save)
    {
        return d().chooseCellText(g, col, row, listed) && d().save(save);
    }

    // The steps most windows share: a drop-down of district `no` of a
    // district window (its list SS_Tiku), of round district-round of a round
    // window (SS_Kai, FindRow), of a spot or the season of a period list's
    // row (SS_List, Cmb_Kisetu) chosen and saved; every window opened by its
    // stage menu of 現地調査 (stage 3, `stageName`) and closed again.
    template <class Form>
    void inDistrict(const char* stageName, int button, const char* window, int32_t no, QComboBox* Form::*combo, const QString& listed)
    {
        if (auto* f = open<Form>(3, stageName, button, window)) {
            if (selectRowWhere(f->SS_Tiku, 1, QString::number(no))) chooseAndSave(f->*combo, listed, f->Command1[0]);
            d().closeWindow(f);
        }
    }
    template <class Form>
    void inRound(const char* stageName, int button, const char* window, int32_t district, int32_t round, QComboBox* Form::*combo,
                 const QString& listed)
    {
        auto* f = open<Form>(3, stageName, button, window);
        if (!f) return;
        const int row = f->FindRow(district, round);
        if (row < 1) {
            d().fail(d().currentStep(), QStringLiteral("round %1-%2 is not listed").arg(district).arg(round));
        } else {
            d().selectRow(f->SS_Kai, 3, row);
            chooseAndSave(f->*combo, listed, f->Command1[0]);
        }
        d().closeWindow(f);
    }
    // A drop-down of spot district-round-spot of a spot window (SS_Kasyo, FindRow).
    template <class Form>
    void inSpot(const char* stageName, int button, const char* window, int32_t district, int32_t round, int32_t spot,
                QComboBox* Form::*combo, const QString& listed)
    {
        auto* f = open<Form>(3, stageName, button, window);
        if (!f) return;
        const int row = f->FindRow(district, round, spot);
        if (row < 1) {
            d().fail(d().currentStep(), QStringLiteral("spot %1-%2-%3 is not listed").arg(district).arg(round).arg(spot));
        } else {
            d().selectRow(f->SS_Kasyo, 4, row);
            chooseAndSave(f->*combo, listed, f->Command1[0]);
        }
        d().closeWindow(f);
    }
    template <class Form>
    void inPeriod(const char* stageName, int button, const char* window, int row, const QString& listed)
    {
        if (auto* f = open<Form>(3, stageName, button, window)) {
            d().selectRow(f->SS_List, 1, row);
            chooseAndSave(f->Cmb_Kisetu, listed, f->Command1[0]);
            d().closeWindow(f);
        }
    }

private:
    SampleEntryWindows& w_;
    std::map<QString, QString> listed_;
    QPointer<StageMenu> open_;
    QString openName_;
};

// A code chosen in an entry window.
struct NameChoice {
    const char* id;         // names the choice in the printed cells
    const char* master;     // the master table
    const char* codeField;  // its code column
    // Its column whose text the window lists (or an expression of its
    // columns joined by "&", as "植生基本分類名 & '-' & 植生基本細分類名").
    const char* listField;
    int32_t code;           // the code chosen
    // The stored code: a SELECT over the input file, the project's code
    // bound to its first parameter.
    const char* stored;
    // Chooses the entry the window lists as `listed` and saves. Empty for a
    // choice another one's step makes with it, in one save (a detail its
    // category's choice clears): that step reads its text by NameEntry::listed.
    std::function<void(NameEntry&, const QString& listed)> enter;
};

// A cell of a sheet that prints a choice.
struct PrintedCell {
    const char* choice;     // NameChoice::id
    int16_t yosiki;         // the report's 様式 and 帳票ID, and its sheet's name
    int32_t report;
    const char* sheet;
    const char* column;     // the sheet's heading of what it prints
    const char* nameField;  // the master's column the sheet prints
    int row, col;           // the cell; with `box`, the anchor of a text box
    // Whole: the cell's text; Part: one of the texts the cell joins ("/", ",",
    // "、", "：", ":", lines); Lead: the start of the cell's text (a heading "秋季調査");
    // Tail: the end of it (a class numbered "3.湧水"); Box: one of the lines
    // of the text boxes anchored at the cell.
    enum Kind { Whole, Part, Lead, Tail, Box } kind = Whole;
};

// The rows of a table of a sweep whose ids (choice or cell) are named.
template <class Row>
std::vector<Row> RowsOf(const std::vector<Row>& rows, const std::set<QString>& ids)
{
    std::vector<Row> out;
    for (const Row& r : rows) {
        const char* id = nullptr;
        if constexpr (std::is_same_v<Row, NameChoice>) id = r.id;
        else id = r.choice;
        if (ids.count(QString::fromUtf8(id))) out.push_back(r);
    }
    return out;
}

enum class SweepFolder { AsBuilt, EarlierFolder };

class PrintedNameTest : public SampleReportTest {
protected:
    PrintedNameTest() : SampleReportTest(QStringLiteral("printed_names")) {}

    // Every row of the input file, table by table, for the check that an
    // upgrade touches none.
    QStringList inputRows()
    {
        QStringList out;
        for (const QString& t : RawFileRows(sample->path(DbRole::Input),
                                            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND substr(name, 1, 7) <> '_fendle' ORDER BY name")))
            for (const QString& r : RawFileRows(sample->path(DbRole::Input), QStringLiteral("SELECT * FROM \"%1\"").arg(t))) out << t + u':' + r;
        return out;
    }

    // The sample's files as the schema before the printed-name mends built
    // them, then started with this program: brought up silently, the input
    // rows as they were, every file at the version.
    void startEarlierFolder()
    {
        CloseInputDatabaseHandles();
        const QString syukei = sample->path(DbRole::Aggregation);
        const auto viewSql = [&](const QString& view) {
            const QStringList rows = RawFileRows(syukei, QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = '%1'").arg(view));
            return rows.value(0);
        };
        // The field sheets' copies printed codes: the views cast them, no name columns.
        QString quadrats = viewSql(U("Q_底生動物_現地調査票1_3"));
        for (int i = 1; i <= 3; ++i) {
            quadrats.replace(QStringLiteral("S.\"河床材料記号%1\"").arg(i), QStringLiteral("CAST(S.\"河床材料コード%1\" AS TEXT) AS \"河床材料記号%1\"").arg(i));
            quadrats.replace(QStringLiteral("S.\"礫の状態%1\"").arg(i), QStringLiteral("CAST(S.\"礫の状況コード%1\" AS TEXT) AS \"礫の状態%1\"").arg(i));
        }
        QString districts = viewSql(U("Q_底生動物_現地調査票1_1"));
        districts.replace(U("D.\"干潟の河床材料\","), U("CAST(NULLIF(D.\"干潟の河床材料コード\", -1) AS TEXT) AS \"干潟の河床材料\","));
        ASSERT_TRUE(quadrats.contains(U("CAST(S.\"礫の状況コード3\"")) && districts.contains(U("CAST(NULLIF"))) << "the views are no longer as the mends left them";
        QString sql = U("DROP VIEW \"Q_底生動物_現地調査票1_3\"; DROP VIEW \"Q_底生動物_現地調査票1_1\";") + quadrats + u';' + districts + u';';
        for (int i = 1; i <= 3; ++i)
            sql += QStringLiteral("ALTER TABLE \"T_底生箇所\" DROP COLUMN \"河床材料記号%1\"; ALTER TABLE \"T_底生箇所\" DROP COLUMN \"礫の状態%1\";").arg(i);
        sql += U("ALTER TABLE \"T_底生地区\" DROP COLUMN \"干潟の河床材料\";");
        // The sighting view printed the place of the entry in the window's list.
        sql += U("UPDATE _fendle_linked_views SET definition = replace(definition, substr(definition, instr(definition, 'IIf(Nz(R.観察環境'), "
                 "instr(definition, 'AS 観察環境,') - instr(definition, 'IIf(Nz(R.観察環境')), 'R.観察環境 ') "
                 "WHERE name = 'Q_両爬輔_目撃法フィールドサイン法調査票1_3';");
        RawFileSql(syukei, sql);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(RawFileRows(syukei, U("SELECT Count(*) FROM _fendle_linked_views WHERE definition LIKE '%R.観察環境 AS 観察環境,%'")), QStringList{U("1")});
        RawFileSql(sample->path(DbRole::Master),
                   U("DELETE FROM 集計マスタ設定 WHERE 名称フィールド名 IN ('河床材料記号1', '河床材料記号2', '河床材料記号3', '礫の状態1', '礫の状態2', "
                     "'礫の状態3', '干潟の河床材料');"));
        // No version mark: the files were built before there was one.
        for (DbRole role : DatabaseRoles()) RawFileSql(sample->path(role), U("DROP TABLE IF EXISTS _fendle_shipped;"));
        ASSERT_FALSE(HasFatalFailure());

        const QStringList before = inputRows();
        {
            ScriptedMessages start;
            UpgradeDatabasesAtStart();
            EXPECT_EQ(start.texts(), QStringList()) << "the start brings the folder up without a word";
        }
        const QStringList after = inputRows();
        QStringList changed;
        for (const QString& r : before)
            if (!after.contains(r)) changed << U("before: ") + r;
        for (const QString& r : after)
            if (!before.contains(r)) changed << U("after: ") + r;
        EXPECT_TRUE(changed.isEmpty() && after.size() == before.size()) << "the upgrade wrote into the input file's rows:\n"
                                                                         << changed.join(u'\n').toStdString();
        for (DbRole role : DatabaseRoles()) {
            QString version, error;
            ASSERT_TRUE(ShippedVersion(role, FindDataFolder(), &version, &error)) << error.toStdString();
            EXPECT_EQ(RawFileRows(sample->path(role), U("SELECT 値 FROM _fendle_shipped")), QStringList{version}) << DbRoleName(role).toStdString();
        }
        ASSERT_TRUE(OpenInputDatabases());
    }

    // The text of a master's column (or expression) for a code, from the shipped master.
    QString masterText(const char* master, const char* field, const char* codeField, int32_t code)
    {
        const QString f = U(field);
        const QString column = f.contains(u'&') ? f : u'[' + f + u']';
        const Value v = sample->master().Scalar(
            QStringLiteral("SELECT %1 FROM [%2] WHERE [%3] = ?").arg(column, U(master), U(codeField)), {Value(code)});
        return v.isNullOrEmpty() ? QString() : vb::CStr(v).trimmed();
    }
    QString stored(const NameChoice& c)
    {
        return vb::CStr(vb::Nz(sample->input().Scalar(U(c.stored), {Value(project.code)}), Value(QString())));
    }
    // The texts a cell or a text box shows, for a Part or Box match.
    static QStringList parts(const QString& text)
    {
        QStringList out;
        for (const QString& p : text.split(QRegularExpression(QStringLiteral("[/,、：:\\n]")))) out << p.trimmed();
        return out;
    }
    static QString boxText(const xlsx::Shape& s, int row, int col)
    {
        QStringList found;
        std::function<void(const xlsx::Shape&, bool)> walk = [&](const xlsx::Shape& x, bool inside) {
            const bool here = inside || (x.anchorRow == row && x.anchorCol == col);
            if (here && !x.text.isEmpty()) found << x.text;
            for (const auto& c : x.children) walk(*c, here);
        };
        walk(s, false);
        return found.join(u'\n');
    }
    // Whether the text a cell shows (a Box: the lines of the texts) shows the name.
    static bool shows(const PrintedCell& c, const QString& text, const QString& expected)
    {
        return c.kind == PrintedCell::Whole  ? text == expected
               : c.kind == PrintedCell::Lead ? text.startsWith(expected)
               : c.kind == PrintedCell::Tail ? text.endsWith(expected)
                                             : parts(text).contains(expected);
    }
    static QString CellAddress(int row, int col)
    {
        QString letters;
        for (int c = col; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
        return letters + QString::number(row);
    }
    static QString printedText(const xlsx::Worksheet* ws, const PrintedCell& c)
    {
        if (c.kind != PrintedCell::Box) return ws->text(c.row, c.col).trimmed();
        QStringList out;
        for (const auto& s : ws->shapes()) {
            const QString t = boxText(*s, c.row, c.col);
            if (!t.isEmpty()) out << t;
        }
        return out.join(u'\n');
    }

    // The sweep over one edition's sample project of a group.
    void sweep(SampleEdition edition, int group, int subItem, const std::vector<NameChoice>& choices,
               const std::vector<PrintedCell>& cells, SweepFolder folder = SweepFolder::AsBuilt)
    {
        openSample(edition, group, subItem);
        ASSERT_FALSE(HasFatalFailure());
        if (folder == SweepFolder::EarlierFolder) startEarlierFolder();
        ASSERT_FALSE(HasFatalFailure());
        std::map<QString, const NameChoice*> byId;
        std::map<QString, QString> listed;
        for (const NameChoice& c : choices) {
            SCOPED_TRACE(c.id);
            ASSERT_TRUE(byId.emplace(U(c.id), &c).second) << "a choice listed twice";
            const QString text = masterText(c.master, c.listField, c.codeField, c.code);
            ASSERT_FALSE(text.isEmpty()) << "the master has no entry " << c.code;
            listed[U(c.id)] = text;
            ASSERT_NE(stored(c), QString::number(c.code)) << "the sample holds the code chosen already";
        }
        {
            SampleEntryWindows w(project, dam);
            NameEntry entry(w, listed);
            for (const NameChoice& c : choices) {
                if (!c.enter) continue;
                SCOPED_TRACE(c.id);
                w.d.step(U(c.id));
                c.enter(entry, listed[U(c.id)]);
                ASSERT_FALSE(HasFatalFailure());
                ASSERT_TRUE(w.d.ok()) << w.d.error().toStdString();
            }
        }
        for (const NameChoice& c : choices) EXPECT_EQ(stored(c), QString::number(c.code)) << c.id << ": the code the window stored";

        openOutput();
        ASSERT_FALSE(HasFatalFailure());
        runAggregation(group, subItem);
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());

        std::set<QString> read;
        size_t worked = 0;
        std::set<std::pair<int16_t, int32_t>> made;
        // What the independent reader is to find, read together at the end.
        struct ReaderCell {
            const PrintedCell* cell;
            QString expected;
        };
        std::vector<std::pair<QString, std::vector<ReaderCell>>> readerBooks;
        TempFolder readerCopies;
        for (const PrintedCell& first : cells) {
            if (!made.insert({first.yosiki, first.report}).second) continue;
            SCOPED_TRACE(first.sheet);
            label = QStringLiteral("%1_%2_%3").arg(group).arg(subItem).arg(first.report);
            const QString path = run(first.yosiki, first.report, U(first.sheet));
            ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
            auto wb = reopen(path, U(first.sheet));
            ASSERT_TRUE(wb);
            const xlsx::Worksheet* ws = wb->sheet(1);
            const QString copy = readerCopies.file(QStringLiteral("%1.xlsx").arg(readerBooks.size()));
            ASSERT_TRUE(QFile::copy(path, copy));
            readerBooks.emplace_back(copy, std::vector<ReaderCell>{});
            for (const PrintedCell& c : cells) {
                if (c.yosiki != first.yosiki || c.report != first.report) continue;
                const auto it = byId.find(U(c.choice));
                ASSERT_NE(it, byId.end()) << "no choice " << c.choice;
                const NameChoice& ch = *it->second;
                read.insert(U(c.choice));
                const QString expected = masterText(ch.master, c.nameField, ch.codeField, ch.code);
                ASSERT_FALSE(expected.isEmpty()) << ch.master << "." << c.nameField << " has no text for " << ch.code;
                const QString text = printedText(ws, c);
                EXPECT_TRUE(shows(c, text, expected)) << c.sheet << " " << c.column << " (" << c.choice << ", row " << c.row << " column " << c.col
                                                      << "): printed \"" << text.toStdString() << "\", the master's " << c.nameField << " of code "
                                                      << ch.code << " is \"" << expected.toStdString() << "\"";
                readerBooks.back().second.push_back({&c, expected});
                ++worked;
            }
        }
        // The same cells through the independent reader, every workbook in one run of it.
        QStringList copies;
        for (const auto& [copy, expected] : readerBooks) copies << copy;
        const std::vector<QJsonObject> views = openpyxlDumps(copies);
        for (size_t b = 0; b < readerBooks.size(); ++b) {
            ASSERT_FALSE(readerBooks[b].second.empty());
            SCOPED_TRACE(QStringLiteral("the independent reader's view of %1").arg(U(readerBooks[b].second[0].cell->sheet)).toStdString());
            ASSERT_FALSE(views[b].contains(U("error"))) << views[b].value(U("error")).toString().toStdString();
            const QJsonObject sheet = views[b].value(U("ws")).toObject().value(U(readerBooks[b].second.at(0).cell->sheet)).toObject();
            QStringList drawn;  // the texts of the sheet's drawings
            const QJsonObject drawings = views[b].value(U("drawings")).toObject();
            for (auto d = drawings.begin(); d != drawings.end(); ++d)
                for (const auto& t : d.value().toObject().value(U("texts")).toArray()) drawn << t.toString();
            for (const ReaderCell& r : readerBooks[b].second) {
                const PrintedCell& c = *r.cell;
                const QString text = c.kind == PrintedCell::Box ? drawn.join(u'\n')
                                                                : sheet.value(U("cells")).toObject().value(CellAddress(c.row, c.col)).toObject().value(U("v")).toVariant().toString().trimmed();
                EXPECT_TRUE(shows(c, text, r.expected)) << c.sheet << " " << c.column << " (" << c.choice << ", " << CellAddress(c.row, c.col).toStdString()
                                                        << ") as the independent reader reads it: \"" << text.toStdString() << "\", expected \""
                                                        << r.expected.toStdString() << "\"";
            }
        }
        EXPECT_EQ(worked, cells.size()) << "the sweep worked fewer cells than its table lists";
        for (const NameChoice& c : choices) EXPECT_TRUE(read.count(U(c.id))) << c.id << ": a choice no printed cell reads";
    }
};

}  // namespace fendle::test
