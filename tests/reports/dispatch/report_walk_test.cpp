// Every report the selection window offers is made: for each edition and
// each kind of project (groups 1-7, and the base map), the sample survey's
// project is aggregated once, then every part T_帳票一覧 lists for it under
// 事前調査, 現地調査, 整理 and 考察 is run through the report run, one part at a
// time, as the selection window asks for it. Each ends with its workbook
// saved and the run's plain closing question: no part answers with a note
// (not built, cannot serve, not saved) and no error box appears. A part whose
// module finds nothing for the sample writes its "対象データがありません"
// sheet and counts as made; those parts are listed in the output. Then the
// project's report rows are deleted and every part is made once more, most
// of them with the no-data text alone. Wherever a module writes that text,
// it must print whole (reports/NoDataText.h: room enough in the cells it
// runs over). No workbook is kept or printed
// through the office suite here: the report tests of each group do that.

#include "reports/NoDataText.h"
#include "reports/SampleReportFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportList.h"

#include "platform/xlsx/Zip.h"

#include <iostream>

namespace fendle::test {
namespace report_walk {

struct Kind {
    SampleEdition edition;
    int group;
    int subItem;
};

std::string KindName(const Kind& k)
{
    const char* names[] = {"", "Fish", "Benthic", "Plants", "Birds", "Amphibians", "Insects", "Plankton"};
    std::string name = (k.edition == SampleEdition::Dam ? "Dam" : "River") + std::string(names[k.group]);
    if (k.group == kBunyaPlant && k.subItem == kSyubetuKihonzu) name = (k.edition == SampleEdition::Dam ? "Dam" : "River") + std::string("BaseMap");
    return name;
}

// True when a member of the workbook package holds the no-data text.
bool SaysNoData(const QString& path)
{
    QMap<QString, QByteArray> members;
    QString error;
    if (!xlsx::readZip(path, &members, &error)) return false;
    const QByteArray text = QStringLiteral("対象データがありません").toUtf8();
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        if (it.key().endsWith(QStringLiteral(".xml")) && it.value().contains(text)) return true;
    return false;
}

class ReportWalkTest : public SampleReportTest, public ::testing::WithParamInterface<Kind> {
protected:
    ReportWalkTest() : SampleReportTest(QStringLiteral("walk")) {}
};

TEST_P(ReportWalkTest, EveryListedReportIsMade)
{
    const Kind kind = GetParam();
    startSample(kind.edition, kind.group, kind.subItem);
    ASSERT_FALSE(HasFatalFailure());
    runAggregation(kind.group, kind.subItem);
    ASSERT_FALSE(HasFatalFailure());
    startLibrary();
    ASSERT_FALSE(HasFatalFailure());
    label = QString::fromStdString(KindName(kind));

    const char* yosikiNames[] = {"事前調査", "現地調査", "整理", "考察"};
    const QString done = QStringLiteral("終了しました。\r\n出力した帳票を開きますか？");
    // Every listed part, made; the parts that write the no-data text listed.
    auto walk = [&](const char* pass, int* made, QStringList* noData) {
        for (int16_t yosiki = 0; yosiki <= 3; ++yosiki) {
            QList<ChohyoEntry> list;
            {
                ScriptedMessages quiet;
                ASSERT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
                ASSERT_EQ(ReportLib.KihonData.分野コード, kind.group);
                ASSERT_EQ(ReportLib.KihonData.種別コード, kind.subItem);
                ASSERT_TRUE(GetChohyoList(yosiki, {}, list, QString()));
            }
            for (const ChohyoEntry& e : list) {
                const std::string where = QStringLiteral("%1: %2 帳票ID %3 「%4」")
                                              .arg(QString::fromUtf8(pass), QString::fromUtf8(yosikiNames[yosiki]))
                                              .arg(e.帳票ID)
                                              .arg(e.帳票名)
                                              .toStdString();
                const QString path = run(yosiki, e.帳票ID, e.帳票名, false);
                ASSERT_TRUE(boxes);
                QStringList shown;
                for (const MessageBoxCall& c : boxes->calls()) shown << c.text;
                EXPECT_EQ(shown, QStringList{done}) << where;
                EXPECT_FALSE(path.isEmpty()) << where << ": no workbook";
                if (path.isEmpty()) continue;
                ++*made;
                if (!SaysNoData(path)) continue;
                *noData << QStringLiteral("%1 %2").arg(QString::fromUtf8(yosikiNames[yosiki]), e.帳票名);
                QString error;
                auto wb = xlsx::Workbook::open(path, &error);
                EXPECT_TRUE(wb) << where << ": " << error.toStdString();
                if (!wb) continue;
                const QStringList cut = NoDataTextFaults(*wb);
                EXPECT_TRUE(cut.isEmpty()) << where << ": the no-data text does not print whole: "
                                           << cut.join(QStringLiteral("; ")).toStdString();
            }
        }
    };
    int made = 0;
    QStringList noData;
    walk("sample", &made, &noData);
    ASSERT_FALSE(HasFatalFailure());

    // The project without a row in any report table but the survey header's:
    // every part is made again, most with the no-data text alone, which
    // prints whole wherever its module writes it.
    for (const QString& table : output->TableNames(false)) {
        if (table == QStringLiteral("T_調査基本情報") || table == QStringLiteral("T_調査基本情報_ダム湖")) continue;
        const auto def = output->TableDefinition(table);
        if (def && def->field(QStringLiteral("業務コード")))
            output->Execute(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table), {Value(project.code)});
    }
    int madeEmpty = 0;
    QStringList noDataEmpty;
    walk("no rows", &madeEmpty, &noDataEmpty);
    EXPECT_EQ(madeEmpty, made);
    EXPECT_GT(noDataEmpty.size(), noData.size());
    EXPECT_GT(made, 0);
    std::cout << KindName(kind) << ": " << made << " reports made; with no data for the sample (" << noData.size()
              << "): " << noData.join(QStringLiteral(", ")).toStdString() << std::endl;
    RecordProperty("made", made);
    RecordProperty("no_data", noData.join(QStringLiteral(", ")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportWalkTest,
    ::testing::Values(Kind{SampleEdition::River, kBunyaFish, 1}, Kind{SampleEdition::River, kBunyaBenthos, 1},
                      Kind{SampleEdition::River, kBunyaPlant, 1}, Kind{SampleEdition::River, kBunyaPlant, kSyubetuKihonzu},
                      Kind{SampleEdition::River, kBunyaBird, 1}, Kind{SampleEdition::River, kBunyaRyohaho, 1},
                      Kind{SampleEdition::River, kBunyaInsect, 1}, Kind{SampleEdition::Dam, kBunyaFish, 1},
                      Kind{SampleEdition::Dam, kBunyaBenthos, 1}, Kind{SampleEdition::Dam, kBunyaPlant, 1},
                      Kind{SampleEdition::Dam, kBunyaPlant, kSyubetuKihonzu}, Kind{SampleEdition::Dam, kBunyaBird, 1},
                      Kind{SampleEdition::Dam, kBunyaRyohaho, 1}, Kind{SampleEdition::Dam, kBunyaInsect, 1},
                      Kind{SampleEdition::Dam, kBunyaPlankton, 1}),
    [](const auto& info) { return KindName(info.param); });

}  // namespace report_walk
}  // namespace fendle::test
