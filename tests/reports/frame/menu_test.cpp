// 様式出力 of the group data menu opens the report selection of the open
// project, through the report object the program creates at start-up.

#include "reports/ReportFixture.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MasterCache.h"
#include "foundation/MenuWindows.h"
#include "foundation/Startup.h"
#include "foundation/WindowRegistry.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {

class ReportMenuTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        test::ReportFixture::SetUp();
        SetAppPath(prog.path());
        FormStack().reset();
        ScriptedMessages quiet;
        ASSERT_TRUE(LoadMasters());
        // As the main program wires it: the report object from its factory, 様式出力 through it.
        RegisterMenuWindows({});
        ASSERT_TRUE(test::WireReportLibrary());
        main = new QWidget;
        main->setObjectName(QStringLiteral("TovMain"));
        main->show();
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormStackWindow*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        delete main.data();
        UnregisterMenuWindows();
        test::UnwireReportLibrary();
        FormStack().reset();
        ClearMasterCache();
        SetAppPath(QString());
        CurrentGyomu = GyomuInfo{};
        test::ReportFixture::TearDown();
    }
    QPointer<QWidget> main;
};

TEST_F(ReportMenuTest, YoshikiOutputOpensTheProjectsReportSelection)
{
    HeaderProject p;
    p.bunya = 2;
    p.name = QStringLiteral("底生動物の業務");
    writeHeader(p);
    // The project as the main program holds it, past its first step (target rivers saved).
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 地整コード, 事務所コード, 水系コード, "
                                      "河川コード, 調査年度, 分野コード, 種別コード, 調査管理番号) "
                                      "VALUES (?, ?, 83, 8301, 1, 830101, 2024, 2, 1, ?)"),
                       {p.code, p.name, p.kanri});
    TableRegistryRow row;
    ASSERT_EQ(LookupTableRegistry(QStringLiteral("T_調査対象河川流域"), row), 1);
    db.input().Execute(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード, 更新日) VALUES (?, ?, ?, ?)"),
                       {p.code, static_cast<int>(row.テーブル番号), static_cast<int>(row.様式分類コード),
                        QDateTime(QDate(2024, 6, 1), QTime(9, 0))});
    CurrentGyomu.業務コード = p.code;
    CurrentGyomu.業務名 = p.name;
    CurrentGyomu.分野コード = 2;
    CurrentGyomu.種別コード = 1;
    FormStackWindow* w = OpenModelessWindow(QStringLiteral("All_Main"), main, QStringLiteral("All_Main"));
    auto* menu = dynamic_cast<All_Main*>(w);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(menu));
    ScriptedMessages boxes;
    QTest::mouseClick(menu->Command1[10], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    f_XlsSelect* select = ReportLib.XlsSelectForm.data();
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isVisible());
    EXPECT_EQ(select->lblGName->text(), p.name);
    EXPECT_EQ(select->lstFormat->count(), 3);  // the benthic 事前調査 reports
    // The selection holds the menu, as a window opened over another does:
    // disabled until the selection closes.
    EXPECT_FALSE(menu->isEnabled());
    select->close();
    QApplication::processEvents();
    EXPECT_TRUE(menu->isEnabled());
}

}  // namespace
