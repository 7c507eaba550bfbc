#pragma once
// The two registration windows of added species, driven as a person uses
// them: choose a category, type into the species grid, press the buttons,
// answer the boxes; then the stored rows are read back.

#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"
#include "species/CategorySpeciesForm.h"
#include "species/important/ImportantFixture.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

using Form = CategorySpeciesForm;

class AddSpeciesTest : public ImportantTest {
protected:
    void SetUp() override
    {
        ImportantTest::SetUp();
        AppConfig.InpAssist = 0;
        startDay_ = QDate::currentDate();
    }
    void TearDown() override
    {
        ReleaseInputAssist();
        AppConfig.InpAssist = 0;
        ImportantTest::TearDown();
    }

    template <class W> W* openWindow(const QString& name)
    {
        auto* w = open<W>(name);
        EXPECT_NE(w, nullptr);
        if (w) {
            w->activateWindow();
            QApplication::processEvents();
        }
        return w;
    }

    // The category row whose hidden column col holds value.
    static int kubunRow(Form* w, int col, const QString& value)
    {
        for (int r = 1; r <= w->SS_Kubun->MaxRows(); ++r)
            if (w->SS_Kubun->GetText(col, r) == value) return r;
        return 0;
    }
    // Moves the category cursor as a click would (the save question may come).
    static void chooseKubun(Form* w, int row)
    {
        w->SS_Kubun->SetActiveCell(1, row);
        QApplication::processEvents();
    }
    static int speciesRow(Form* w, const QString& name)
    {
        for (int r = 1; r <= w->SS_Syu->MaxRows(); ++r)
            if (w->SS_Syu->GetText(Form::ColName, r) == name) return r;
        return 0;
    }
    static QStringList names(Form* w)
    {
        QStringList out;
        for (int r = 1; r <= w->SS_Syu->MaxRows(); ++r) out << w->SS_Syu->GetText(Form::ColName, r);
        return out;
    }
    // Typing into a name cell: Delete empties it, then the characters go in.
    static void typeName(Form* w, int row, const QString& text)
    {
        SpreadGrid* g = w->SS_Syu;
        g->SetActiveCell(Form::ColName, row);
        g->activateWindow();
        g->setFocus();
        if (!g->GetText(Form::ColName, row).isEmpty())
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Delete);
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g->viewport();
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        g->SetEditMode(false);
        QApplication::processEvents();
    }
    // Types into the empty row at the end.
    static void appendName(Form* w, const QString& text) { typeName(w, w->SS_Syu->MaxRows(), text); }
    static void press(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    static void ctrlE(Form* w)
    {
        w->SS_Syu->activateWindow();
        w->SS_Syu->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w->SS_Syu, Qt::Key_E,
                        Qt::ControlModifier);
        QApplication::processEvents();
    }
    // Rows of a query, cells joined by "|": Null as NULL, dates as yyyy-MM-dd
    // (a date from the test's start to now as today(): a run across midnight
    // stores the later day).
    QStringList stored(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = in().OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                if (v.isNull())
                    cells << QStringLiteral("NULL");
                else if (v.isDate()) {
                    const QDate d = v.rawDate().date();
                    cells << (d > startDay_ && d <= QDate::currentDate() ? today() : d.toString(QStringLiteral("yyyy-MM-dd")));
                }
                else
                    cells << rs->Fields(i).Str();
            }
            out << cells.join(u'|');
        }
        return out;
    }
    // The day the test started.
    QString today() const { return startDay_.toString(QStringLiteral("yyyy-MM-dd")); }
    static void screenshot(QWidget* w, const QString& name)
    {
        const QString path = QDir::temp().filePath(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }

private:
    QDate startDay_;
};

}  // namespace fendle::test
