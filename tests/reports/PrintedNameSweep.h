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
// run and read back from the written workbook (our engine, and the
// independent reader), and each cell compared with the master's text of the
// code, read from the shipped master. A sweep that works fewer cells than
// its table lists, or a choice no cell reads, fails.

#include "reports/SampleEntryWindows.h"
#include "reports/SampleReportFixture.h"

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

class PrintedNameTest : public SampleReportTest {
protected:
    PrintedNameTest() : SampleReportTest(QStringLiteral("printed_names")) {}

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
               const std::vector<PrintedCell>& cells)
    {
        openSample(edition, group, subItem);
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
            for (const PrintedCell& c : cells) {
                if (c.yosiki != first.yosiki || c.report != first.report) continue;
                const auto it = byId.find(U(c.choice));
                ASSERT_NE(it, byId.end()) << "no choice " << c.choice;
                const NameChoice& ch = *it->second;
                read.insert(U(c.choice));
                const QString expected = masterText(ch.master, c.nameField, ch.codeField, ch.code);
                ASSERT_FALSE(expected.isEmpty()) << ch.master << "." << c.nameField << " has no text for " << ch.code;
                const QString text = printedText(ws, c);
                const bool shown = c.kind == PrintedCell::Whole  ? text == expected
                                   : c.kind == PrintedCell::Lead ? text.startsWith(expected)
                                   : c.kind == PrintedCell::Tail ? text.endsWith(expected)
                                                                 : parts(text).contains(expected);
                EXPECT_TRUE(shown) << c.sheet << " " << c.column << " (" << c.choice << ", row " << c.row << " column " << c.col
                                   << "): printed \"" << text.toStdString() << "\", the master's " << c.nameField << " of code "
                                   << ch.code << " is \"" << expected.toStdString() << "\"";
                ++worked;
            }
            expectReaderSheet(path, U(first.sheet), true);
        }
        EXPECT_EQ(worked, cells.size()) << "the sweep worked fewer cells than its table lists";
        for (const NameChoice& c : choices) EXPECT_TRUE(read.count(U(c.id))) << c.id << ": a choice no printed cell reads";
    }
};

}  // namespace fendle::test
