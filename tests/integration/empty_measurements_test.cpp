// What a surveyor leaves empty stays empty. Every window the stage menus of
// a group's sample project open is walked, in both editions; in each, every
// number box (NumberEdit) and every number column of its entry grids that a
// person can type into on the unit that shows the most of them is worked as
// a person does:
//
//   a number typed and 保存 pressed         - the column it lands in is found
//                                             (and must be the one listed);
//   the box emptied and 保存 pressed        - the column holds Null;
//   the window opened again                 - the box is empty;
//   touched (typed and deleted) and saved   - the column still holds Null;
//   0 typed and saved                       - the column holds 0;
//   the window opened again                 - the box shows 0;
//
// and the box's first value is typed back. The columns are found in the
// input file past the program's layer, so the table below (window, box or
// grid column, table and column) pins what each box writes: a box the walk
// finds that the table does not list, or a listed box the walk no longer
// finds, fails. Boxes that are no measurement (a count kept never Null, a
// key, a code, a year) are listed with the reason and not worked.

#include "foundation/SharedState.h"
#include "integration/DatabaseFiles.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace fendle::test {
namespace {

// A box or grid column the walk works, listed by edition: window, target
// ("box <objectName>" with "[i]" when several boxes share the name, or
// "<grid>:<col>:<heading>"), the columns a typed number lands in ("table.column",
// several separated by blanks), and for a box that is no measurement the
// reason (it is then not worked and its columns not checked).
struct ListedTarget {
    int editions;
    const char16_t* window;
    const char16_t* target;
    const char16_t* columns;
    const char16_t* notMeasured;
};

const ListedTarget kListedTargets[] = {
    {0, u"", u"", u"", nullptr},
};

// A box or grid column of a window, found again in every fresh copy of it.
struct Target {
    QString key;
    int tab = -1;
    QString boxName;  // a NumberEdit: its object name and its index among boxes of that name
    int boxIndex = 0;
    GridPlace place;  // a grid column
    int col = 0;
    bool box() const { return col == 0; }
};

QString targetKey(const QString& boxName, int index, int sameNamed)
{
    return QStringLiteral("box ") + boxName + (sameNamed > 1 ? QStringLiteral("[%1]").arg(index) : QString());
}

// The window's number boxes and number grid columns a person can type into now.
std::vector<Target> targetsOf(QWidget* w)
{
    std::vector<Target> out;
    const QList<NumberEdit*> boxes = w->findChildren<NumberEdit*>();
    QHash<QString, int> named;
    for (NumberEdit* n : boxes) ++named[n->objectName()];
    QHash<QString, int> seen;
    for (NumberEdit* n : boxes) {
        const int index = seen[n->objectName()]++;
        const int tab = TabPageOf(w, n);
        ShowTabPage(w, tab);
        if (!n->isVisible() || !n->isEnabled() || n->isReadOnly()) continue;
        Target t;
        t.key = targetKey(n->objectName(), index, named[n->objectName()]);
        t.tab = tab;
        t.boxName = n->objectName();
        t.boxIndex = index;
        out.push_back(t);
    }
    for (const auto& [place, g] : EntryGrids(w)) {
        ShowTabPage(w, place.tab);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (!NumberCellAt(g, c, 1)) continue;
            const bool shareCell = g->CellTypeAt(c, 1) == CellTypeEdit;
            if (g->DataRowCnt() < 1 && !shareCell) continue;
            Target t;
            t.key = place.name + u':' + QString::number(c) + u':' + GridColumnHeading(g, c);
            t.tab = place.tab;
            t.place = place;
            t.col = c;
            out.push_back(t);
        }
    }
    return out;
}

// The target in a fresh copy of its window (its tab page shown); null when gone.
NumberEdit* boxOf(QWidget* w, const Target& t)
{
    if (!w) return nullptr;
    ShowTabPage(w, t.tab);
    int index = 0;
    for (NumberEdit* n : w->findChildren<NumberEdit*>())
        if (n->objectName() == t.boxName && index++ == t.boxIndex) return n;
    return nullptr;
}
SpreadGrid* gridOf(QWidget* w, const Target& t)
{
    if (!w) return nullptr;
    const auto grids = EntryGrids(w);
    const auto it = grids.find(t.place);
    if (it == grids.end()) return nullptr;
    ShowTabPage(w, t.tab);
    return it->second;
}
// The text a person sees in the target; nullopt when it is gone.
std::optional<QString> shownText(QWidget* w, const Target& t)
{
    if (t.box()) {
        NumberEdit* n = boxOf(w, t);
        if (!n) return std::nullopt;
        return n->text();
    }
    SpreadGrid* g = gridOf(w, t);
    if (!g) return std::nullopt;
    return g->GetText(t.col, 1);
}
// Types text over the target as a person does (an empty text: the Delete key).
bool typeInto(QWidget* w, const Target& t, const QString& text)
{
    if (t.box()) {
        NumberEdit* n = boxOf(w, t);
        if (!n) return false;
        if (text.isEmpty())
            ClearBox(n);
        else
            TypeBox(n, text);
        return true;
    }
    SpreadGrid* g = gridOf(w, t);
    if (!g) return false;
    if (text.isEmpty()) {
        g->SetActiveCell(t.col, 1);
        g->activateWindow();
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Delete);
        QApplication::processEvents();
    } else {
        TypeCell(g, t.col, 1, text);
    }
    return true;
}
// A number the target takes that differs from what it shows (empty when none).
QString sentinelFor(QWidget* w, const Target& t)
{
    const std::optional<QString> now = shownText(w, t);
    for (int c : {37, 23, 17, 7, 3, 2, 1}) {
        const QString text = QString::number(c);
        if (t.box()) {
            NumberEdit* n = boxOf(w, t);
            if (!n || c < n->MinValue() || c > n->MaxValue() || n->FormattedText(c) == now) continue;
            return text;
        }
        SpreadGrid* g = gridOf(w, t);
        if (!g || text == now || !g->AcceptsText(t.col, 1, text)) continue;
        return text;
    }
    return QString();
}

// --- the input file, read past the program's layer --------------------------

struct ColumnRef {
    QString table;
    QString column;
    QString text() const { return table + u'.' + column; }
    bool operator<(const ColumnRef& o) const { return std::tie(table, column) < std::tie(o.table, o.column); }
};

// Every column of every table of the file: how many rows hold the number n.
std::map<ColumnRef, long> countsOf(const QString& path, long long n)
{
    std::map<ColumnRef, long> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    const auto texts = [db](const QString& sql) {
        QStringList rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return rows;
    };
    const auto quoted = [](QString s) { return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    for (const QString& table : texts(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))) {
        const QStringList columns = texts(QStringLiteral("SELECT name FROM pragma_table_info(%1)").arg(quoted(QString(table)).replace(u'"', u'\'')));
        if (columns.isEmpty()) continue;
        QStringList sums;
        for (const QString& c : columns) sums << QStringLiteral("total(%1 = ?1)").arg(quoted(c));
        sqlite3_stmt* st = nullptr;
        const QString sql = QStringLiteral("SELECT ") + sums.join(u',') + QStringLiteral(" FROM ") + quoted(table);
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) continue;
        sqlite3_bind_int64(st, 1, n);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < columns.size(); ++i) {
                const long k = static_cast<long>(sqlite3_column_double(st, i));
                if (k > 0) out[{table, columns[i]}] = k;
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Null, 0 and n in one column.
struct ColumnState {
    long nulls = 0;
    long zeros = 0;
    long sentinels = 0;
};
ColumnState stateOf(const QString& path, const ColumnRef& c, long long n)
{
    ColumnState s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return s;
    }
    const QString sql = QStringLiteral("SELECT total(\"%2\" Is Null), total(\"%2\" = 0), total(\"%2\" = ?1) FROM \"%1\"").arg(c.table, c.column);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(st, 1, n);
        if (sqlite3_step(st) == SQLITE_ROW) {
            s.nulls = static_cast<long>(sqlite3_column_double(st, 0));
            s.zeros = static_cast<long>(sqlite3_column_double(st, 1));
            s.sentinels = static_cast<long>(sqlite3_column_double(st, 2));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

bool isZeroText(const QString& t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v == 0.0;
}

// --- the test ------------------------------------------------------------------

class EmptyMeasurementsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // What one target did wrong (empty when it kept the rule), and the columns found.
    struct Outcome {
        QStringList wrong;
        std::set<ColumnRef> columns;
    };

    // Presses 保存; the boxes that came up, as problems.
    QStringList save(QWidget* w, const QString& step)
    {
        QStringList problems;
        if (!w) return {step + QStringLiteral(": the window closed")};
        QPushButton* b = SaveButton(w);
        if (!b) return {step + QStringLiteral(": no 保存 button")};
        if (!b->isEnabled()) return {step + QStringLiteral(": 保存 not enabled")};
        boxes->clear();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        for (const MessageBoxCall& c : boxes->calls()) problems << step + QStringLiteral(": box \"") + c.text + u'"';
        return problems;
    }

    Outcome work(const std::function<WalkedWindow()>& open, const Target& t)
    {
        Outcome o;
        const QString input = AppConfig.InputDbPath;
        WalkedWindow win = open();
        if (!win.window) return {{QStringLiteral("the window did not open")}, {}};
        const std::optional<QString> first = shownText(win.window, t);
        if (!first) return {{QStringLiteral("not found in the window")}, {}};
        const QString sentinel = sentinelFor(win.window, t);
        if (sentinel.isEmpty()) return {{QStringLiteral("takes none of the numbers tried")}, {}};
        const long long n = sentinel.toLongLong();

        // a number typed: the columns it lands in
        const std::map<ColumnRef, long> before = countsOf(input, n);
        typeInto(win.window, t, sentinel);
        o.wrong << save(win.window, QStringLiteral("typed ") + sentinel);
        const std::map<ColumnRef, long> after = countsOf(input, n);
        std::map<ColumnRef, ColumnState> typed;
        std::map<ColumnRef, long> rows;  // how many rows of the column took the number
        for (const auto& [c, k] : after) {
            const auto b = before.find(c);
            if (k > (b == before.end() ? 0 : b->second)) {
                o.columns.insert(c);
                typed[c] = stateOf(input, c, n);
                rows[c] = k - (b == before.end() ? 0 : b->second);
            }
        }
        if (o.columns.empty()) {
            o.wrong << QStringLiteral("no column took the typed ") + sentinel;
            CloseWalked(win);
            return o;
        }

        // emptied and saved: Null
        typeInto(win.window, t, QString());
        o.wrong << save(win.window, QStringLiteral("emptied"));
        std::map<ColumnRef, ColumnState> emptied;
        for (const ColumnRef& c : o.columns) {
            const ColumnState s = stateOf(input, c, n);
            emptied[c] = s;
            if (s.nulls >= typed[c].nulls + rows[c]) continue;
            if (s.sentinels >= typed[c].sentinels)
                o.wrong << c.text() + QStringLiteral(": the emptied box was not saved");
            else if (s.zeros >= typed[c].zeros + rows[c])
                o.wrong << c.text() + QStringLiteral(": an empty box saved as 0");
            else
                o.wrong << c.text() + QStringLiteral(": an empty box saved as neither Null nor 0");
        }
        CloseWalked(win);

        // opened again: empty; touched and saved again: still Null
        win = open();
        if (!win.window) return {o.wrong << QStringLiteral("the window did not open again"), o.columns};
        const std::optional<QString> again = shownText(win.window, t);
        if (!again || !again->isEmpty()) o.wrong << QStringLiteral("the saved empty box opened as \"%1\"").arg(again.value_or(QStringLiteral("(gone)")));
        typeInto(win.window, t, sentinel);
        typeInto(win.window, t, QString());
        const QStringList resaved = save(win.window, QStringLiteral("saved again"));
        o.wrong << resaved;
        for (const ColumnRef& c : o.columns) {
            const ColumnState s = stateOf(input, c, n);
            if (resaved.isEmpty() && s.nulls < emptied[c].nulls) o.wrong << c.text() + QStringLiteral(": an empty box saved again lost its Null");
        }

        // 0 typed: 0
        typeInto(win.window, t, sentinel);
        typeInto(win.window, t, QStringLiteral("0"));
        o.wrong << save(win.window, QStringLiteral("typed 0"));
        for (const ColumnRef& c : o.columns) {
            const ColumnState s = stateOf(input, c, n);
            if (s.zeros < typed[c].zeros + rows[c]) o.wrong << c.text() + QStringLiteral(": a typed 0 was not stored as 0");
        }
        CloseWalked(win);
        win = open();
        if (!win.window) return {o.wrong << QStringLiteral("the window did not open again"), o.columns};
        const std::optional<QString> zero = shownText(win.window, t);
        if (!zero || !isZeroText(*zero)) o.wrong << QStringLiteral("a saved 0 opened as \"%1\"").arg(zero.value_or(QStringLiteral("(gone)")));

        // the first value back
        typeInto(win.window, t, *first);
        save(win.window, QStringLiteral("typed back"));
        CloseWalked(win);
        o.wrong.removeAll(QString());
        return o;
    }

    // Works every target of every window of the project of a group.
    void sweep(int group, int subItem = 1)
    {
        const SampleProject* project = db->survey().find(group, subItem);
        if (!project) GTEST_SKIP() << "the sample of this edition has no such project";
        boxes = std::make_unique<ScriptedMessages>();
        std::map<QString, const ListedTarget*> listed;  // "window target"
        for (const ListedTarget& l : kListedTargets)
            if (l.editions & (dam() ? kDam : kRiver)) listed[QString::fromUtf16(l.window) + u' ' + QString::fromUtf16(l.target)] = &l;
        std::set<QString> found;
        QStringList wrongList;
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& openFirst) {
                SCOPED_TRACE(name.toStdString());
                WalkedWindow w = openFirst();
                if (!w.window) return;
                // the unit (of its unit list, if it has one) that shows the most targets
                int unit = 0;
                std::vector<Target> targets = targetsOf(w.window);
                if (SpreadGrid* units = UnitList(w.window)) {
                    for (int r = 1; r <= std::min(units->MaxRows(), 20); ++r) {
                        ShowUnit(w.window, r);
                        std::vector<Target> here = targetsOf(w.window);
                        if (unit == 0 || here.size() > targets.size()) {
                            targets = here;
                            unit = r;
                        }
                    }
                }
                CloseWalked(w);
                const auto open = [&openFirst, unit]() {
                    WalkedWindow o = openFirst();
                    if (o.window) ShowUnit(o.window, unit);
                    return o;
                };
                for (const Target& t : targets) {
                    const QString key = name + u' ' + t.key;
                    if (!found.insert(key).second) continue;
                    const auto l = listed.find(key);
                    if (l != listed.end() && l->second->notMeasured) continue;
                    const Outcome o = work(open, t);
                    QStringList columns;
                    for (const ColumnRef& c : o.columns) columns << c.text();
                    const QString line = QStringLiteral("{%1, u\"%2\", u\"%3\", u\"%4\", nullptr},")
                                             .arg(dam() ? QStringLiteral("kDam") : QStringLiteral("kRiver"), name, t.key, columns.join(u' '));
                    if (l == listed.end()) {
                        ADD_FAILURE() << "not in the table: " << line.toStdString() << (o.wrong.isEmpty() ? "" : "  // ") << o.wrong.join(QStringLiteral("; ")).toStdString();
                    } else {
                        EXPECT_EQ(columns.join(u' ').toStdString(), QString::fromUtf16(l->second->columns).toStdString()) << key.toStdString();
                    }
                    if (!o.wrong.isEmpty()) {
                        wrongList << key + QStringLiteral(" -> ") + o.wrong.join(QStringLiteral("; "));
                        ADD_FAILURE() << key.toStdString() << ": " << o.wrong.join(QStringLiteral("; ")).toStdString();
                    }
                }
            },
            [group, subItem](const SampleProject& p) { return p.group == group && p.subItem == subItem; });
        // every listed target of the group's windows was found
        std::set<QString> windows;
        for (const QString& k : found) windows.insert(k.section(u' ', 0, 0));
        for (const auto& [key, l] : listed)
            if (windows.count(key.section(u' ', 0, 0)) && !found.count(key)) ADD_FAILURE() << "not found: " << key.toStdString();
        if (!wrongList.isEmpty()) std::cout << "[ wrong ] " << wrongList.join(QStringLiteral("\n[ wrong ] ")).toStdString() << std::endl;
    }

    std::unique_ptr<ScriptedMessages> boxes;
};

TEST_P(EmptyMeasurementsTest, Fish) { sweep(kBunyaFish); }
TEST_P(EmptyMeasurementsTest, Benthos) { sweep(kBunyaBenthos); }
TEST_P(EmptyMeasurementsTest, Plants) { sweep(kBunyaPlant); }
TEST_P(EmptyMeasurementsTest, BaseMap) { sweep(kBunyaPlant, 2); }
TEST_P(EmptyMeasurementsTest, Birds) { sweep(kBunyaBird); }
TEST_P(EmptyMeasurementsTest, Amphibians) { sweep(kBunyaRyohaho); }
TEST_P(EmptyMeasurementsTest, Insects) { sweep(kBunyaInsect); }
TEST_P(EmptyMeasurementsTest, Plankton) { sweep(kBunyaPlankton); }

INSTANTIATE_TEST_SUITE_P(Editions, EmptyMeasurementsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
