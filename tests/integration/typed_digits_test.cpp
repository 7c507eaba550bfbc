// A number typed with a digit beyond the places a box or cell takes is
// refused whole with the field's message, never kept as another number, so
// that what a surveyor sees on leaving a measure is what is stored.
// Every window the stage menus of every group's sample project open is
// walked in both editions, each once, on the unit it opens with (its first
// unit where it has a unit list). In it, every number box with places
// (NumberEdit) a person can type into, and in every entry grid the first
// row holding data of each column of decimal number cells, is typed with
// one digit more than it takes: the number it holds with its whole part
// kept (an empty one 1, 2, … in the order of the fields), then the places
// it takes and one more ("12.34" into a box of one place). On leaving, each
// shows and holds what it held, and said 「データが正しくありません。」. The
// edit cells that hold only numbers (the trap results' measures, the
// fishery amounts) keep the tidying their windows' designs give them: typed
// the same way, they must hold on leaving what they show. Then 保存, with
// no box coming up, and the input file read past the program's layer: each
// number an edit cell shows is among the values the save wrote, and no
// value written is the number typed or the number cut to the places of a
// box or cell that refused it. The windows worked are printed.

#include "SampleWindowWalk.h"
#include "support/GridTyping.h"
#include "support/RawSql.h"
#include "support/ScriptedMessages.h"

#include "platform/ui/FieldEdits.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace fendle::test {
namespace {

// The values of the rows a save wrote (rows there after it and not before).
std::vector<double> writtenNumbers(const std::multiset<QString>& before, const std::multiset<QString>& after)
{
    std::multiset<QString> gone = before;
    std::vector<double> out;
    for (const QString& row : after) {
        const auto it = gone.find(row);
        if (it != gone.end()) {
            gone.erase(it);
            continue;
        }
        for (const QString& v : row.split(u'\x1f').mid(1)) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok) out.push_back(d);
        }
    }
    return out;
}

// A value among those written, as a column of single precision keeps it too.
bool among(const std::vector<double>& values, double v)
{
    for (double x : values)
        if (std::fabs(x - v) < 1e-6 * std::max(1.0, std::fabs(v))) return true;
    return false;
}

int placesOfFormat(const QString& format)
{
    const qsizetype dot = format.indexOf(u'.');
    return dot < 0 ? 0 : static_cast<int>(format.size() - dot - 1);
}

// A field typed: where, what it held, what was typed, what it shows on leaving.
struct TypedField {
    QString where;
    QString held, typed, shown;
    bool number;  // a number box or cell, of places of its own (else an edit cell holding numbers)
};

// The text typed into a field of the places: the whole part of the number
// it holds (else fallback), kept inside the range, then places + 1 digits,
// so that neither the number typed nor the one it keeps is the number it
// holds or one another field of the window was given (taken). digits: the
// digits tried (an edit cell's differ from a number field's).
QString typedFor(const QString& held, int fallback, double low, double high, int places, std::set<double>& taken,
                 const QString& digits = QStringLiteral("234567891"))
{
    const std::optional<double> n = vb::ParseNumber(held.trimmed());
    double whole = n ? std::trunc(*n) : fallback;
    whole = std::min(std::max(whole, std::ceil(low)), std::floor(high) - (high > 0 ? 1 : 0));
    const QString start = QString::number(static_cast<qint64>(whole)) + u'.';
    QString typed;
    for (int from = 0; from < digits.size(); ++from) {
        typed = start + (digits.mid(from) + digits).left(places + 1);
        const double kept = vb::Val(typed.chopped(1)), all = vb::Val(typed);
        if ((n && kept == *n) || taken.count(kept) || taken.count(all)) continue;
        break;
    }
    taken.insert(vb::Val(typed.chopped(1)));
    taken.insert(vb::Val(typed));
    return typed;
}

class TypedDigitsTest : public SampleWindowWalk {
public:
    // Types the window's measures on the unit shown, saves, and tells what went amiss.
    void work(QWidget* w, const QString& name)
    {
        std::vector<TypedField> typed;
        std::set<double> taken;
        int k = 0;
        for (NumberEdit* box : w->findChildren<NumberEdit*>()) {
            ShowTabPage(w, TabPageOf(w, box));
            const int places = placesOfFormat(box->Format());
            if (places == 0 || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            const QString held = box->text();
            const Value heldValue = box->GetValue();
            const QString text = typedFor(held, ++k, box->MinValue(), box->MaxValue(), places, taken);
            boxes_.clear();
            TypeBox(box, text);
            typed.push_back({name + u' ' + box->objectName(), held, text, held, true});
            const Value value = box->GetValue();
            const bool same = value.isNull() ? heldValue.isNull() : !heldValue.isNull() && value.rawNumber() == heldValue.rawNumber();
            if (box->text() != held || !same)
                findings_ << QStringLiteral("%1 typed 「%2」 over 「%3」 shows 「%4」 and holds %5")
                                 .arg(typed.back().where, text, held, box->text(), value.isNull() ? QStringLiteral("Null") : vb::NumberText(value.rawNumber()));
            if (boxes_.texts() != QStringList{QStringLiteral("データが正しくありません。")})
                findings_ << QStringLiteral("%1 typed 「%2」 said 「%3」").arg(typed.back().where, text, boxes_.texts().join(u'|'));
        }
        for (const auto& [place, g] : EntryGrids(w)) {
            ShowTabPage(w, place.tab);
            if (!g->isVisible() || !g->isEnabled()) continue;
            for (int c = 1; c <= g->MaxCols(); ++c) {
                int row = 0;
                for (int r = 1; r <= g->MaxRows() && row == 0; ++r)
                    if (NumberCellAt(g, c, r) && g->CellTypeAt(c, r) != CellTypeInteger && g->columnWidth(c - 1) > 0 && g->RowHasData(r)) row = r;
                if (row == 0) continue;
                const bool number = g->CellTypeAt(c, row) == CellTypeFloat;
                g->SetCol(c);
                g->SetRow(row);
                const int places = number ? g->PlacesAt(c, row) : 1;
                const QString held = g->GetText(c, row);
                const QString text = number ? typedFor(held, ++k, g->TypeNumberMin(), g->TypeNumberMax(), places, taken)
                                            : typedFor(held, ++k, 0, 9999.9, places, taken, QStringLiteral("98765"));
                boxes_.clear();
                TypeCell(g, c, row, text);
                const QString where = QStringLiteral("%1 %2 column %3 (%4)").arg(name, g->objectName()).arg(c).arg(GridColumnHeading(g, c));
                const QString shows = g->model()->index(row - 1, c - 1).data().toString();
                typed.push_back({where, held, text, number ? held : shows, number});
                if (number && g->GetText(c, row) != held) findings_ << QStringLiteral("%1 typed 「%2」 over 「%3」 holds 「%4」").arg(where, text, held, g->GetText(c, row));
                if (number && boxes_.texts() != QStringList{QStringLiteral("データが正しくありません。")})
                    findings_ << QStringLiteral("%1 typed 「%2」 said 「%3」").arg(where, text, boxes_.texts().join(u'|'));
                if (vb::Val(shows) != vb::Val(g->GetText(c, row)))
                    findings_ << QStringLiteral("%1 typed 「%2」 shows 「%3」 and holds 「%4」").arg(where, text, shows, g->GetText(c, row));
            }
        }
        if (typed.empty()) return;
        worked_.insert(name);
        fields_ += static_cast<int>(typed.size());
        // A field whose number changed (an edit cell that takes no places
        // stays as it was).
        const auto changed = [](const TypedField& f) {
            return f.held.trimmed().isEmpty() ? !f.shown.trimmed().isEmpty() : vb::Val(f.shown) != vb::Val(f.held);
        };
        if (std::none_of(typed.begin(), typed.end(), changed)) return;
        QPushButton* save = SaveButton(w);
        if (!save || !save->isEnabled()) {
            findings_ << name + QStringLiteral(": 保存 is not there to press after the typing");
            return;
        }
        const auto before = EveryRowOfFile(AppConfig.InputDbPath);
        boxes_.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        if (boxes_.count()) {
            findings_ << name + QStringLiteral(": 保存 said 「%1」").arg(boxes_.texts().join(u'|'));
            return;
        }
        const std::vector<double> written = writtenNumbers(before, EveryRowOfFile(AppConfig.InputDbPath));
        for (const TypedField& f : typed) {
            if (changed(f) && !among(written, vb::Val(f.shown))) findings_ << QStringLiteral("%1 shows 「%2」, which the save did not write").arg(f.where, f.shown);
            if (f.number && among(written, vb::Val(f.typed))) findings_ << QStringLiteral("%1 typed 「%2」: the save wrote the digit beyond its places").arg(f.where, f.typed);
            if (f.number && among(written, vb::Val(f.typed.chopped(1))))
                findings_ << QStringLiteral("%1 typed 「%2」: the save wrote %3, a number nobody typed").arg(f.where, f.typed, f.typed.chopped(1));
        }
    }

    ScriptedMessages boxes_;
    QStringList findings_;
    std::set<QString> worked_;
    int fields_ = 0;
};

TEST_P(TypedDigitsTest, EveryMeasureTypedWithADigitMoreIsRefusedWithItsMessageAndNoNumberNobodyTypedIsStored)
{
    std::set<QString> walked;
    walk([&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (walked.count(name)) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        walked.insert(name);
        if (SpreadGrid* units = UnitList(o.window)) {
            (void)units;
            ShowUnit(o.window, 1);
        }
        work(o.window, name);
        CloseWalked(o);
    });
    EXPECT_TRUE(findings_.isEmpty()) << findings_.join(u'\n').toStdString();
    EXPECT_GT(worked_.size(), 30u) << "the walk typed into too few windows";
    QStringList names(worked_.begin(), worked_.end());
    std::cout << "typed digits (" << (dam() ? "dam" : "river") << "): " << fields_ << " measures in " << worked_.size() << " windows: " << names.join(u' ').toStdString()
              << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, TypedDigitsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
