#pragma once
// The benthic and plankton entry tests' common ground: a fresh database set
// with the master cache loaded, one project of the group open (業務コード
// above 16 bits), two target rivers of the project, the window registry
// holding the windows of both groups, and helpers to stamp tables, count
// rows and keep screenshots.

#include "entry/benthic/BenthicMenus.h"
#include "entry/common/RoundForm.h"
#include "entry/fish/FishMenus.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/WindowRegistry.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "platform/text/Vb.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

// The stamps' clock fixed for a while, let go at the end of its scope.
struct FixedStampClock {
    explicit FixedStampClock(const QDate& day)
    {
        SetTrackingClockForTest([day] { return QDateTime(day, QTime(9, 0)); });
    }
    ~FixedStampClock() { SetTrackingClockForTest({}); }
    FixedStampClock(const FixedStampClock&) = delete;
    FixedStampClock& operator=(const FixedStampClock&) = delete;
};

class BenthicFixture : public ::testing::Test {
protected:
    static constexpr int32_t kProject = 40002;  // above 16 bits on purpose
    static constexpr int32_t kOther = 40003;    // another project of the same group

    // group 2 benthic animals, 7 plankton
    void open(int group, bool dam)
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = dam ? 1 : 0;
        const QString name = group == 2 ? QStringLiteral("底生動物調査テスト業務") : QStringLiteral("プランクトン調査テスト業務");
        for (int32_t p : {kProject, kOther})
            db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号) "
                                              "VALUES (?, ?, 2026, ?, 0, ?)"),
                               {Value(p), Value(name), Value(group), Value(QStringLiteral("B2026_%1").arg(p))});
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = name;
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = kProject;
        SurveyContext.業務名 = name;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.調査年度 = 2026;
        SurveyContext.調査項目名 = group == 2 ? QStringLiteral("底生動物") : QStringLiteral("動植物プランクトン");
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}},
                     RiverEntry{200, QStringLiteral("12"), QStringLiteral("浅川"), QStringLiteral("002"), {}}};
        for (int river : {100, 200})
            exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 河川コード, 整列番号) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(group), Value(river), Value(river / 100)});
        RegisterFishWindows();
        RegisterBenthicPlanktonWindows();
    }
    void TearDown() override
    {
        // Deleting a window deletes the windows it owns: hold them by QPointer.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
        for (const QPointer<QWidget>& w : windows)
            if (auto* f = qobject_cast<FormStackWindow*>(w.data())) {
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f;
            }
        delete opener.data();
        FormStack().reset();
        ClearMasterCache();
        RiverList.clear();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }
    // Clicks 追加 of a round form with the save question answered with
    // answer and the number dialog giving (district, round); the count of the
    // boxes shown when the dialog opened, -1 when it never opened.
    static int clickAddAnswering(RoundForm* f, ScriptedMessages& boxes, int answer, int32_t district, int32_t round)
    {
        int asked = -1;
        RoundForm::SetAddRoundDialog([&](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
            asked = boxes.count();
            d = district;
            r = round;
            return true;
        });
        boxes.answer(answer);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        RoundForm::SetAddRoundDialog({});
        return asked;
    }
    // Shows a protocol window from a plain opener window, as a menu does.
    template <class Form>
    Form* show(int stage)
    {
        SurveyContext.MenuStage = static_cast<int16_t>(stage);
        if (!opener) {
            opener = new QWidget;
            opener->setObjectName(QStringLiteral("All_Main"));
            opener->show();
        }
        auto* f = new Form;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // The open window of that name; null when none is shown.
    static QWidget* shown(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    void exec(const QString& sql, const SqlParams& params = {}) { db.input().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(db.input().Scalar(sql, params)); }
    long rows(const QString& table, int32_t project)
    {
        return count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), {Value(project)});
    }
    void stamp(const QString& table) { ASSERT_TRUE(MarkTableUpdated(table, -1)) << table.toStdString(); }
    // A row of the project in table (key column keyColumn = 1) and the table's stamp, as a save leaves them.
    void saved(const QString& table, const QString& keyColumn)
    {
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, ") + keyColumn + QStringLiteral(") VALUES (?, 1)"), {Value(kProject)});
        stamp(table);
    }
    bool stamped(const QString& table) { return HasTableStamp(table, kProject); }
    // The day the project's stamp of table records (null when none).
    QDate stampDay(const QString& table)
    {
        TableRegistryRow reg;
        if (LookupTableRegistry(table, reg) <= 0) return QDate();
        const Value v = db.input().Scalar(QStringLiteral("SELECT 更新日 FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = ?"),
                                          {Value(kProject), Value(static_cast<int>(reg.テーブル番号))});
        return v.isNull() ? QDate() : vb::CDate(v).date();
    }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }
    static void choose(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    static QStringList items(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }

    TestDatabases db;
    TempFolder prog;
    QPointer<QWidget> opener;
};

}  // namespace fendle::test
