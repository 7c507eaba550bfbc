// The report list, the template workbooks, the dispatch table and the module
// registry agree, over the shipped T_帳票一覧 and the built template
// workbooks: every report part a project of a group (1-7, and the base map)
// and edition is offered has its sheet in the project's template workbook and
// a dispatch row with an entry; every dispatched 帳票ID is offered somewhere;
// every entry is a registered module, and every registered module is an
// entry of the table.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"

#include "platform/xlsx/Workbook.h"

#include <iostream>
#include <map>
#include <set>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


class ConsistencyTest : public test::ReportFixture {};

TEST_F(ConsistencyTest, ListTemplatesDispatchAndModulesAgree)
{
    createReport(0);
    struct Kind {
        int32_t bunya, shubetsu;
    };
    const Kind kinds[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {3, 2}};
    std::map<QString, QStringList> sheetsOf;  // template workbook → its sheets
    std::set<std::pair<int16_t, int32_t>> offered;
    std::set<QString> entries;
    int rowsChecked = 0;

    ScriptedMessages boxes;
    for (int32_t edition : {0, 1}) {
        ReportLib.AppConfig.Systemflag = edition;
        for (const Kind& kind : kinds) {
            ReportLib.KihonData.分野コード = kind.bunya;
            ReportLib.KihonData.種別コード = kind.shubetsu;
            const QString book = TemplateFileName(edition, kind.bunya, kind.shubetsu);
            ASSERT_FALSE(book.isEmpty());
            if (!sheetsOf.count(book)) {
                auto wb = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + book);
                ASSERT_TRUE(wb) << book.toStdString();
                sheetsOf[book] = wb->sheetNames();
            }
            for (int16_t yosiki = 0; yosiki <= 3; ++yosiki) {
                QList<ChohyoEntry> list;
                ASSERT_TRUE(GetChohyoList(yosiki, {}, list, QString()));
                for (const ChohyoEntry& e : list) {
                    const std::string where = QStringLiteral("edition %1 分野 %2 種別 %3 様式 %4 帳票ID %5 %6")
                                                  .arg(edition).arg(kind.bunya).arg(kind.shubetsu).arg(yosiki)
                                                  .arg(e.帳票ID).arg(e.帳票名).toStdString();
                    EXPECT_TRUE(sheetsOf[book].contains(e.帳票名)) << where << ": no sheet in " << book.toStdString();
                    const DispatchChoice choice =
                        ChooseDispatchRow(yosiki, e.帳票ID, edition, kind.bunya, kind.shubetsu);
                    EXPECT_TRUE(choice.listed) << where << ": not in the dispatch table";
                    EXPECT_TRUE(choice.row && !choice.row->entry.isEmpty()) << where << ": no entry serves it";
                    offered.insert({yosiki, e.帳票ID});
                    ++rowsChecked;
                }
            }
        }
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_GT(rowsChecked, 300);

    for (const DispatchRow& row : ChohyoDispatchTable()) {
        if (row.entry.isEmpty()) continue;
        entries.insert(row.entry);
        for (int32_t id : row.ids)
            EXPECT_TRUE(offered.count({row.yosiki, id}))
                << "様式 " << row.yosiki << " 帳票ID " << id << " (" << row.entry.toStdString() << ") is never offered";
    }

    // Every entry is a registered module.
    QStringList missing;
    for (const QString& name : entries)
        if (!FindReportModule(name)) missing << name;
    EXPECT_TRUE(missing.isEmpty()) << "entries no module serves: " << missing.join(QStringLiteral(", ")).toStdString();
    for (const QString& name : RegisteredReportModules())
        EXPECT_TRUE(entries.count(name)) << name.toStdString() << " is registered but the dispatch table never calls it";
}

}  // namespace
