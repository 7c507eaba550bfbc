#pragma once
// Measurement boxes and grid cells of an entry form through the round trip a
// surveyor makes: a number typed and saved; the box emptied and saved (Null
// in the database); the form reopened (the box empty) and saved again (still
// Null); 0 typed and saved (0 in the database, not Null); reopened (the box
// shows 0, or the text the case pins) and saved again (still 0). Emptying
// one case leaves every other case of the form that held a value holding
// one. Every step types and clicks as a person does and fails on any
// message box.

#include "platform/text/Value.h"
#include "support/TestEnv.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace fendle::test {

// How one box or cell is typed into, read and stored. enter("") empties it.
struct MeasureCase {
    QString name;       // the column, for the failure trace
    QString number;     // a number to type first (not 0)
    std::function<void(QWidget* form, const QString& text)> enter;
    std::function<QString(QWidget* form)> shown;
    std::function<Value()> stored;
    QString zeroText = {};  // what a stored 0 shows ("0.0"); empty: any text reading 0
};

// The form the cases live on. open() shows it on the unit whose values the
// cases store (it may type what a save requires); save() presses 保存;
// touch() makes another edit so that 保存 is enabled again after a reopening;
// close() closes and deletes the window.
struct MeasureForm {
    std::function<QWidget*()> open;
    std::function<void(QWidget*)> save;
    std::function<void(QWidget*)> touch;
    std::function<void(QWidget*)> close;
};

// The usual form: its 保存 is Command1[0] and closing deletes the window.
template <class Form>
MeasureForm FormMeasures(std::function<QWidget*()> open, std::function<void(Form*)> touch)
{
    return {std::move(open), [](QWidget* w) { QTest::mouseClick(static_cast<Form*>(w)->Command1[0], Qt::LeftButton); },
            [touch = std::move(touch)](QWidget* w) { touch(static_cast<Form*>(w)); },
            [](QWidget* w) {
                w->close();
                delete w;
            }};
}

// Types into a line edit (a NumberEdit) as a person does; "" deletes its text.
inline std::function<void(QWidget*, const QString&)> BoxEntry(std::function<QLineEdit*(QWidget*)> box)
{
    return [box](QWidget* form, const QString& text) {
        QLineEdit* e = box(form);
        if (text.isEmpty()) ClearBox(e);
        else TypeBox(e, text);
    };
}
inline std::function<QString(QWidget*)> BoxText(std::function<QLineEdit*(QWidget*)> box)
{
    return [box](QWidget* form) { return box(form)->text(); };
}

// Types into a grid cell as a person does; "" empties it with the Delete key.
inline std::function<void(QWidget*, const QString&)> CellEntry(std::function<SpreadGrid*(QWidget*)> grid, int col, int row)
{
    return [grid, col, row](QWidget* form, const QString& text) {
        SpreadGrid* g = grid(form);
        if (text.isEmpty()) {
            ClearCell(g, col, row);
        } else {
            // The window takes the focus first, and whatever it does on
            // opening has happened, so that every key reaches the cell.
            g->window()->activateWindow();
            EXPECT_TRUE(fendle::test::WaitActive(g->window()));
            QApplication::processEvents();
            g->setFocus();
            QApplication::processEvents();
            TypeCell(g, col, row, text);
            EXPECT_EQ(vb::Val(g->GetText(col, row)), vb::Val(text)) << "typed " << text.toStdString() << ", the cell shows " << g->GetText(col, row).toStdString();
        }
    };
}
// What a cell shows (a number cell its number with the cell's places).
inline std::function<QString(QWidget*)> CellText(std::function<SpreadGrid*(QWidget*)> grid, int col, int row)
{
    return [grid, col, row](QWidget* form) {
        SpreadGrid* g = grid(form);
        return g->model()->index(row - 1, col - 1).data(Qt::DisplayRole).toString();
    };
}

inline void CheckEmptyAndZeroMeasures(const MeasureForm& form, const std::vector<MeasureCase>& cases)
{
    auto saved = [&](QWidget* f, const char* step) {
        ScriptedMessages boxes;
        form.save(f);
        EXPECT_EQ(boxes.count(), 0) << step << ": " << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        std::vector<bool> held;  // the other cases that hold a value
        for (const MeasureCase& o : cases) held.push_back(!o.stored().isNull());
        QWidget* f = form.open();
        ASSERT_NE(f, nullptr);
        c.enter(f, c.number);
        saved(f, "number");
        ASSERT_FALSE(c.stored().isNull()) << "the typed number was not stored";
        EXPECT_DOUBLE_EQ(vb::CDbl(c.stored()), vb::CDbl(Value(c.number)));

        c.enter(f, QString());
        EXPECT_TRUE(c.shown(f).isEmpty());
        saved(f, "emptied");
        EXPECT_TRUE(c.stored().isNull()) << "an emptied box stored " << vb::CStr(c.stored()).toStdString();
        for (size_t i = 0; i < cases.size(); ++i)
            if (&cases[i] != &c && held[i]) EXPECT_FALSE(cases[i].stored().isNull()) << "emptying it lost " << cases[i].name.toStdString();
        form.close(f);

        f = form.open();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(c.shown(f).isEmpty()) << "a stored Null shows " << c.shown(f).toStdString();
        form.touch(f);
        saved(f, "saved again");
        EXPECT_TRUE(c.stored().isNull()) << "a stored Null was saved back as " << vb::CStr(c.stored()).toStdString();

        c.enter(f, QStringLiteral("0"));
        saved(f, "zero");
        ASSERT_FALSE(c.stored().isNull()) << "a typed 0 was stored as Null";
        EXPECT_EQ(vb::CDbl(c.stored()), 0.0);
        form.close(f);

        f = form.open();
        ASSERT_NE(f, nullptr);
        const QString zero = c.shown(f);
        EXPECT_FALSE(zero.isEmpty()) << "a stored 0 shows an empty box";
        EXPECT_EQ(vb::Val(zero), 0.0) << zero.toStdString();
        if (!c.zeroText.isEmpty()) EXPECT_EQ(zero, c.zeroText);
        form.touch(f);
        saved(f, "zero saved again");
        ASSERT_FALSE(c.stored().isNull());
        EXPECT_EQ(vb::CDbl(c.stored()), 0.0);
        form.close(f);
    }
}

}  // namespace fendle::test
