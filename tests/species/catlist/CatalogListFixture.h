#pragma once
// Shared set-up of the catalog list tests: a fresh database set, the catalog
// menu as opener, and helpers that register taxa the way the registration
// window stores them.

#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogList.h"
#include "species/CatalogWindows.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {

// Official taxa of the sample catalog used here.
constexpr int32_t kUnagi = 19000184;        // ニホンウナギ
constexpr int32_t kUnagiGenus = 18000158;   // ウナギ属
constexpr int32_t kFunaGenus = 18000159;    // フナ: ギンブナ, ニゴロブナ, ゲンゴロウブナ
constexpr int32_t kGinbuna = 19000185;
constexpr int32_t kNigorobuna = 19000186;
constexpr int32_t kGengorobuna = 19000187;
constexpr int32_t kFunaSubfamily = 17000116;
constexpr int kRankGenus = 7, kRankSpecies = 8;

class CatalogListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        ASSERT_TRUE(LoadMasters());
        FormStack().reset();
        RegisterCatalogWindows();
        AppConfig.Systemflag = 0;
        menu = std::make_unique<QWidget>();
        menu->setObjectName(QStringLiteral("Add_Main"));
        menu->show();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        ClearMasterCache();
        AppConfig.Systemflag = 0;
        dbs.reset();
    }

    // Opens the window from the menu; the first block is loaded at once.
    Mas_Moku* open()
    {
        FormStackWindow* w = OpenModelessWindow(QStringLiteral("Mas_Moku"), menu.get(), QStringLiteral("目録表示"));
        return qobject_cast<Mas_Moku*>(w);
    }
    // Lets the window read the rest of its query.
    static void finish(Mas_Moku* w)
    {
        for (int i = 0; i < 1000 && w->IsLoading(); ++i) QApplication::processEvents();
        ASSERT_FALSE(w->IsLoading());
    }
    Mas_Moku* openLoaded()
    {
        Mas_Moku* w = open();
        if (w) finish(w);
        return w;
    }

    struct Taxon {
        int32_t code = 0;
        int32_t parent = 0;
        QString wamei, name;
        int32_t anchor = 0;  // 0: its own anchor
        int position = 0;
        bool fish = true;
        bool plankton = false;
    };
    // Adds a registered taxon of rank 属 (7) or 種 (8) with the fish flag.
    void add(int rank, const Taxon& t)
    {
        const bool species = rank == kRankSpecies;
        const QString table = species ? QStringLiteral("種_未掲載") : QStringLiteral("属_未掲載");
        const QString sql =
            species ? QStringLiteral("INSERT INTO 種_未掲載 (種コード, 属コード, 種和名, 種小名, 学名, 生物種細分類コード, "
                                     "追加位置種コード, 相対追加位置, 魚類, プランクトン, 文献コード) "
                                     "VALUES (?, ?, ?, ?, ?, '0', ?, ?, ?, ?, 1)")
                    : QStringLiteral("INSERT INTO 属_未掲載 (属コード, 亜科コード, 属和名, 属, 追加位置属コード, 相対追加位置, "
                                     "魚類, プランクトン, 文献コード) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)");
        SqlParams p{t.code, t.parent, t.wamei.isEmpty() ? Value::null() : Value(t.wamei),
                    t.name.isEmpty() ? Value::null() : Value(t.name)};
        if (species) p.push_back(t.name.isEmpty() ? Value::null() : Value(QStringLiteral("Testus ") + t.name));
        p.push_back(t.anchor == 0 ? t.code : t.anchor);
        p.push_back(t.position);
        p.push_back(Value(t.fish));
        p.push_back(Value(t.plankton));
        ASSERT_EQ(dbs->input().Execute(sql, p), 1) << table.toStdString();
    }

    // The sheet rows whose taxon at rank is code, as sheet row numbers.
    static std::vector<int> rowsOf(const Mas_Moku* w, int rank, int32_t code)
    {
        std::vector<int> out;
        for (size_t i = 0; i < w->Rows().size(); ++i)
            if (w->Rows()[i].codes[size_t(rank)] == code) out.push_back(int(i) + 1);
        return out;
    }

    // Types into a cell as a person does (the first key replaces the text)
    // and leaves the cell; an empty text clears the cell with Delete.
    static void typeCell(SpreadGrid* grid, int col, int row, const QString& text)
    {
        grid->SetActiveCell(col, row);
        grid->window()->activateWindow();
        QApplication::processEvents();
        grid->setFocus();
        if (text.isEmpty()) QTest::keyClick(grid, Qt::Key_Delete);
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid->viewport();
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        grid->SetEditMode(false);
        QApplication::processEvents();
    }

    Value scalar(const QString& sql, const SqlParams& p = {}) { return dbs->input().Scalar(sql, p); }

    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
    ScriptedMessages boxes;
};

}  // namespace fendle::test
