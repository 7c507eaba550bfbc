// The shipped masters and registry rows the bird entry relies on: the census
// methods in the order the district and spot forms depend on, the bird
// seasons, the "その他" entries at the positions the forms test for, and a
// registry number for every table the bird forms stamp or file staff under,
// and the input-data list forms of the bird district and round tables.

#include "BirdFixture.h"
#include "platform/print/FedForm.h"

using namespace fendle;

namespace {

using BirdMasterTest = fendle::test::BirdFixture;

TEST_F(BirdMasterTest, CensusMethodsAreInTheOrderTheFormsRelyOn)
{
    const auto& methods = MasterCacheLists.鳥類調査方法マスタ;
    ASSERT_EQ(UBound(methods), 6);
    const QStringList names = {QStringLiteral("スポットセンサス法"), QStringLiteral("集団分布地調査"), QStringLiteral("船上センサス法"),
                               QStringLiteral("定点センサス法"),     QStringLiteral("ラインセンサス法"), QStringLiteral("任意観察")};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(methods[static_cast<size_t>(i)].Code, i);
        EXPECT_EQ(methods[static_cast<size_t>(i)].Name, names.at(i - 1)) << i;
    }
    // Every method is offered in both editions.
    EXPECT_EQ(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM 鳥類調査方法マスタ WHERE 河川フラグ <> 0 AND ダムフラグ <> 0"))), 6);
}

TEST_F(BirdMasterTest, SeasonsWeatherWindAndBankListsHoldWhatTheFormsExpect)
{
    long birdSeasons = vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM 季節マスタ WHERE 季節コード > 10 AND 季節コード < 20")));
    EXPECT_EQ(birdSeasons, 4);
    // "その他" is the 6th weather and bank entry and the 5th wind entry (1-based cache positions).
    EXPECT_EQ(MasterCacheLists.天候マスタ.at(6).Name, QStringLiteral("その他"));
    EXPECT_EQ(MasterCacheLists.左右岸マスタ.at(6).Name, QStringLiteral("その他"));
    EXPECT_EQ(MasterCacheLists.風の状況マスタ.at(5).Name, QStringLiteral("その他"));
    EXPECT_GE(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM ダム湖面位置マスタ"))), 1);
}

TEST_F(BirdMasterTest, EveryBirdTableStampedOrFilingStaffHasARegistryNumber)
{
    for (const QString& table : {QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類調査回"), QStringLiteral("T_鳥類調査箇所"),
                                 QStringLiteral("T_鳥類時期設定"), QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_鳥類調査結果")}) {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        EXPECT_GT(row.テーブル番号, 0) << table.toStdString();
    }
}

}  // namespace

namespace {

// The input-data list forms of the district and round tables carry a field
// for every column a row keeps (and a name field beside each named code), in
// each of the ten records of a page.
TEST_F(BirdMasterTest, TheListFormsHaveAFieldForEveryStoredColumn)
{
    const QStringList coded = {QStringLiteral("方法コード"), QStringLiteral("河川コード"), QStringLiteral("左右岸コード"), QStringLiteral("季節コード"),
                               QStringLiteral("天候コード")};
    for (const auto& [file, table] : std::vector<std::pair<QString, QString>>{{QStringLiteral("鳥_地区.fed"), QStringLiteral("T_鳥類調査地区")},
                                                                              {QStringLiteral("鳥_回.fed"), QStringLiteral("T_鳥類調査回")}}) {
        print::FedForm form;
        QString why;
        ASSERT_TRUE(print::LoadFedForm(QStringLiteral(FENDLE_SOURCE_DIR "/data/forms/") + file, form, &why)) << why.toStdString();
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 0 = 1"), kRsReadOnly);
        for (const FieldInfo& f : rs->FieldInfos()) {
            if (f.name == QStringLiteral("ID") || f.name == QStringLiteral("業務コード")) continue;
            for (int record : {1, 10}) {
                EXPECT_NE(form.field(f.name + QStringLiteral("_%1").arg(record)), nullptr) << file.toStdString() << " " << f.name.toStdString();
                if (coded.contains(f.name)) {
                    EXPECT_NE(form.field(f.name + QStringLiteral("M_%1").arg(record)), nullptr) << file.toStdString() << " " << f.name.toStdString();
                }
            }
        }
        // Every field lies on the page.
        const QSizeF page = form.pageSizeMm();
        for (const print::FedItem& item : form.items) EXPECT_LE(item.box.bottom(), page.height()) << item.text.toStdString();
    }
}

}  // namespace
