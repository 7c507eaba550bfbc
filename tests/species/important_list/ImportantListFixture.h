/*
 * Builds a small fish project in the test database and in the session globals, then drives the
 * real list window through its widgets. SetUp has to finish before openWindow, since the window
 * takes its rivers, staff and designations from what SetUp stored. Rows that should already be on
 * screen go in through storeRow before the window opens. The input helpers act on the grids of the
 * open window, and stored reads the table back as text for comparison. TearDown puts back the
 * globals that would otherwise reach the next test.
 */
#pragma once
// The important-species list window over a fish project above 16 bits: two
// project rivers, two staff members, three designations chosen (CR, VU and
// the Shiga prefectural list), and helpers that type, choose and click as a
// person does.

#include "support/GridTyping.h"
#include "species/important/ImportantFixture.h"

#include "entry/fish/FishMenus.h"
#include "foundation/ChangeTracking.h"
#include "foundation/GeoLists.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/text/Vb.h"
#include "species/ImportantSpeciesList.h"
#include "species/DesignationSelection.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

class TokuIchiranTest : public ImportantTest {
public:
    using W = Toku_Ichiran;

    void SetUp() override
    {
        ImportantTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // inserts below would run on a half-built environment.
        if (HasFatalFailure()) return;
        CurrentGyomu.業務名 = QStringLiteral("重要種テスト業務");
        CurrentGyomu.調査年度 = 2026;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.調査年度 = 2026;
        // Slot 0 is a blank entry, so the real rivers start at index 1. 夕張川 (810103) is known here
        // but not added to the project below, which gives tests a river outside the project.
        RiverList.assign(1, RiverEntry());
        for (const auto& [index, name] : std::vector<std::pair<int, QString>>{
                 {810101, QStringLiteral("石狩川")}, {810102, QStringLiteral("空知川")}, {810103, QStringLiteral("夕張川")}}) {
            RiverEntry e;
            e.河川Index = index;
            e.水系コード = QStringLiteral("1");
            e.河川名 = name;
            RiverList.push_back(e);
        }
        int order = 0;
        for (int code : {810101, 810102})
            exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, 1, ?, ?)"),
                 {Value(kImportantProject), Value(++order), Value(code)});
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, 1, '山田太郎', '北海道魚類研究会')"),
             {Value(kImportantProject)});
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, 2, '佐藤花子', '石狩環境調査')"),
             {Value(kImportantProject)});
        // Insertion order matters to the tests: CR, VU and 滋賀RDB appear as designation rows 1, 2
        // and 3, and clickRow(w->SS1, 2) therefore means 60001.
        for (const auto& [abbrev, code] : std::vector<std::pair<QString, int>>{
                 {QStringLiteral("CR"), 40001}, {QStringLiteral("VU"), 60001}, {QStringLiteral("滋賀RDB"), 100001}})
            exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, ?, ?)"),
                 {Value(kImportantProject), Value(abbrev), Value(code)});
    }
    void TearDown() override
    {
        ReleaseInputAssist();
        AppConfig.InpAssist = 0;
        RiverList.clear();
        ImportantTest::TearDown();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A null result
    // reaches the caller, which has to ASSERT on it before using the window.
    W* openWindow()
    {
        auto* w = qobject_cast<W*>(OpenModelessWindow(QStringLiteral("Toku_Ichiran"), menu.get(), QStringLiteral("重要種一覧表")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(fendle::test::WaitExposed(w));
        }
        QApplication::processEvents();
        return w;
    }

    // A stored list row: name, river, district (a marker of the row), habitat, designations.
    void storeRow(int order, const QString& name, int river, int district, const QString& habitat, const QString& kubun,
                  const Value& code = Value::null(), const Value& rank = Value::null())
    {
        // The columns no test varies are fixed: 1.5 and 2 for the distances, -1 for no bank, seen
        // this time, no previous record. An empty habitat is stored as Null and so reads back as
        // NULL in stored().
        exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 種コード, 目録階層コード, 河川コード, 距離1, 距離2, "
                            "左右岸コード, 今回情報, 前回情報, 前回年度, 生息状況, 特定種区分, 調査地区) VALUES (?, ?, ?, ?, ?, ?, 1.5, 2, -1, 1, 0, '0', ?, ?, ?)"),
             {Value(kImportantProject), Value(order), Value(name), code, rank, Value(river), habitat.isEmpty() ? Value::null() : Value(habitat),
              Value(kubun), Value(district)});
    }

    QStringList stored(const QString& cols = QStringLiteral("整列番号, 種名, 河川コード, 調査地区, 生息状況"))
    {
        QStringList out = rows(QStringLiteral("SELECT %1 FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 整列番号").arg(cols),
                               {Value(kImportantProject)});
        // Designation codes are separated by CR LF in the table; 40001 and 60001 in one row read
        // back as 40001+60001.
        for (QString& r : out) r.replace(QStringLiteral("\r\n"), QStringLiteral("+"));
        return out;
    }

    // Clears a text cell with Delete, then types the new text.
    static void retype(SpreadGrid* g, int col, int row, const QString& text)
    {
        pressKey(g, col, row, Qt::Key_Delete);
        TypeCell(g, col, row, text);
    }
    // Opens the cell's drop-down and picks entry index.
    static void choose(SpreadGrid* g, int col, int row, int index)
    {
        // An editor waiting for deferred deletion is still a child of the viewport, and findChild
        // could return that old combo box instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // earlier editors
        g->SetActiveCell(col, row);
        g->setFocus();
        g->SetEditMode(true);
        auto* cb = g->viewport()->findChild<QComboBox*>();
        ASSERT_NE(cb, nullptr) << "column " << col;
        cb->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is raised by
        // hand. The index counts from 0.
        Q_EMIT cb->activated(index);
        QApplication::processEvents();
    }
    static void pressKey(SpreadGrid* g, int col, int row, Qt::Key key)
    {
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g, key);
        QApplication::processEvents();
    }
    static void clickRow(SpreadGrid* g, int row, int col = 1)
    {
        // Grid rows and columns count from 1, model indexes from 0.
        const QModelIndex i = g->model()->index(row - 1, col - 1);
        // A row outside the viewport has no clickable point, so it is scrolled into view before
        // its rectangle is taken.
        g->scrollTo(i);
        QApplication::processEvents();
        const QRect r = g->visualRect(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
    static void click(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Makes a species row current as a click on it does.
    static void goSpecies(W* w, int row)
    {
        // The window may refuse the move after its question about unsaved changes, so a test that
        // expects one has to check ActiveRow afterwards.
        w->SS_SyuName->SetActiveCell(W::SyuName, row);
        QApplication::processEvents();
    }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = dbs->folder() + u'/' + name;
        w->grab().save(path);
        KeepOutput(path, name);
    }
};

}  // namespace fendle::test
