// What a surveyor types is what is stored, or nothing, on the real display:
// every window the stage menus of the sample survey's projects open in each
// edition, framed and in front, on each of its tab pages. Every number cell
// of every entry grid (each column of whole or decimal number cells, in its
// first row holding data, else its first row) and every number box is
// clicked with the X server's pointer and typed at a typing rhythm with the
// X server's keys: 「12.75」 into a whole-number cell or box, a number of one
// place more than it takes into a decimal one (「1.25」 into one place,
// 「1.125」 into two), then Tab. Each keeps what it held, the cell's (box's)
// message 「データが正しくありません。」 came up, and a refused cell stays the
// current cell. Then 保存 where it is on, and the whole input file read
// past the program's layer: it holds no number built of a refused entry
// (the text without its point, cut or rounded to the places) that it did
// not hold before. The windows and fields worked are
// printed; a walk that works fewer windows than it did when this was
// written fails.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/TabStops.h"
#include "display/WindowChecks.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "support/RawSql.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QPushButton>

#include <cmath>
#include <iostream>
#include <set>

namespace fendle::test {
namespace {

// The values of every row of a database's tables that are numbers.
std::set<double> numbersIn(const std::multiset<QString>& rows)
{
    std::set<double> out;
    for (const QString& row : rows)
        for (const QString& v : row.split(u'\x1f').mid(1)) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok) out.insert(d);
        }
    return out;
}

// The numbers a field would have built of a text it cannot hold: the text
// without its point (12.75 as 1275), and cut or rounded to the places it
// takes (1.25 as 1.2 or 1.3 in a field of one place).
std::vector<double> numbersBuiltOf(const QString& typed, int places)
{
    std::vector<double> out{QString(typed).remove(u'.').toDouble()};
    const double v = typed.toDouble(), scale = std::pow(10.0, places);
    out.push_back(std::trunc(v * scale) / scale);
    out.push_back(std::round(v * scale) / scale);
    return out;
}

// The text typed: 12.75 where no places are taken, else one place more than taken.
QString beyondThePlaces(int places) { return places == 0 ? QStringLiteral("12.75") : QStringLiteral("1.") + QString(places, u'1') + u'5'; }

int placesOfFormat(const QString& format)
{
    const qsizetype dot = format.indexOf(u'.');
    return dot < 0 ? 0 : static_cast<int>(format.size() - dot - 1);
}

class NumberEntryStageTest : public StageTest {
protected:
    static QPoint cellCentre(SpreadGrid* g, int col, int row)
    {
        const QModelIndex i = g->model()->index(row - 1, col - 1);
        g->scrollTo(i);
        return g->visualRect(i).center();
    }

    // A field typed and left by Tab: what went amiss, empty when nothing did.
    QString typeAndLeave(QWidget* clicked, const QPoint& at, const QString& text)
    {
        boxes_.clear();
        if (!input_.click(clicked, at)) return QStringLiteral("the click never came");
        if (!input_.type(text)) return QStringLiteral("the keys never came back");
        if (!input_.press(xstage::Key::Tab)) return QStringLiteral("the keys never came back");
        QApplication::processEvents();
        if (boxes_.count() != 1 || boxes_.last().text != QStringLiteral("データが正しくありません。"))
            return QStringLiteral("said 「%1」").arg(boxes_.texts().join(u'|'));
        return QString();
    }

    void work(QWidget* w, const QString& name, const QString& where)
    {
        for (NumberEdit* box : w->findChildren<NumberEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            const QString held = box->text();
            const QString text = beyondThePlaces(placesOfFormat(box->Format()));
            for (double d : numbersBuiltOf(text, placesOfFormat(box->Format()))) built_.push_back(d);
            QString amiss = typeAndLeave(box, box->rect().center(), text);
            if (amiss.isEmpty() && box->text() != held) amiss = QStringLiteral("shows 「%1」").arg(box->text());
            if (!amiss.isEmpty()) findings_ << QStringLiteral("%1 %2%3 typed 「%4」 over 「%5」: %6").arg(name, where, box->objectName(), text, held, amiss);
            ++fields_;
            windows_.insert(name);
        }
        for (const auto& [place, g] : EntryGrids(w)) {
            if (!g->isVisible() || !g->isEnabled()) continue;
            for (int c = 1; c <= g->MaxCols(); ++c) {
                int row = 0;
                for (int r = 1; r <= g->MaxRows() && row == 0; ++r)
                    if (g->RowHasData(r) && NumberCellAt(g, c, r) && g->CellTypeAt(c, r) != CellTypeEdit) row = r;
                if (row == 0 && g->MaxRows() >= 1 && NumberCellAt(g, c, 1) && g->CellTypeAt(c, 1) != CellTypeEdit) row = 1;
                if (row == 0 || g->columnWidth(c - 1) <= 0) continue;
                const QString held = g->GetText(c, row);
                const QString text = beyondThePlaces(g->PlacesAt(c, row));
                for (double d : numbersBuiltOf(text, g->PlacesAt(c, row))) built_.push_back(d);
                QString amiss = typeAndLeave(g->viewport(), cellCentre(g, c, row), text);
                if (amiss.isEmpty() && g->GetText(c, row) != held) amiss = QStringLiteral("holds 「%1」").arg(g->GetText(c, row));
                if (amiss.isEmpty() && (g->ActiveCol() != c || g->ActiveRow() != row))
                    amiss = QStringLiteral("the Tab moved on to column %1 row %2").arg(g->ActiveCol()).arg(g->ActiveRow());
                if (!amiss.isEmpty())
                    findings_ << QStringLiteral("%1 %2%3 column %4 (%5) row %6 typed 「%7」 over 「%8」: %9")
                                     .arg(name, where, g->objectName())
                                     .arg(c)
                                     .arg(GridColumnHeading(g, c))
                                     .arg(row)
                                     .arg(text, held, amiss);
                ++fields_;
                windows_.insert(name);
            }
        }
    }

    ScriptedMessages boxes_;
    RealInput input_;
    std::vector<double> built_;  // the numbers the fields of the window in hand could have built
    QStringList findings_;
    std::set<QString> windows_;
    int fields_ = 0;
};

TEST_P(NumberEntryStageTest, ANumberTypedThatAFieldCannotHoldIsRefusedWithItsMessageAndNothingIsStored)
{
    ForEachStageWindowInFront(db->survey(), dam(), [&](const QString& name, QWidget* w) {
        const auto before = EveryRowOfFile(AppConfig.InputDbPath);
        built_.clear();
        LookAtEveryTabPage(w, [&](const QString& where) { work(w, name, where); });
        if (QPushButton* save = SaveButton(w); save && save->isEnabled()) {
            boxes_.clear();
            input_.click(save, save->rect().center());
            QApplication::processEvents();
        }
        // No number built of a refused entry was stored (a save of the
        // window as it shows may write its rows again, as they were).
        const std::set<double> held = numbersIn(before), now = numbersIn(EveryRowOfFile(AppConfig.InputDbPath));
        for (double d : built_)
            if (now.count(d) && !held.count(d)) findings_ << name + QStringLiteral(": 保存 stored %1, a number nobody typed").arg(vb::NumberText(d));
    });
    EXPECT_TRUE(findings_.isEmpty()) << findings_.join(u'\n').toStdString();
    // When this was written: river 148 fields in 52 windows, dam 175 in 53.
    EXPECT_GE(windows_.size(), 50u);
    QStringList names(windows_.begin(), windows_.end());
    std::cout << "number entries refused (" << (dam() ? "dam" : "river") << "): " << fields_ << " fields in " << windows_.size()
              << " windows: " << names.join(u' ').toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, NumberEntryStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
