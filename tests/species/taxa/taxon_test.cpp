/*
 * Drives the Mokuroku registration window through its own widgets and checks the result in the
 * input database, in the window's lists and in the recorded message boxes. The fixture builds new
 * databases, loads the masters and registers the catalog windows before each test, because the
 * window is opened by its registered name. A typical test searches for an anchor row, fills the
 * edit boxes and presses a Command2 button. Buttons 0 and 1 insert above and below the anchor, 2
 * inserts under an empty parent, 3 modifies and 4 deletes.
 */
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogWindows.h"
#include "species/UnlistedTaxa.h"
#include "species/NameCheckTypes.h"
#include "species/NameResolution.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {
namespace {

constexpr int32_t kNihonUnagi = 19000184;      // ニホンウナギ
constexpr int32_t kUnagiGenus = 18000158; // ウナギ属
constexpr int32_t kUnagiFamily = 16000104;
// These level numbers double as indexes into Cmb_TMoku, which is why chooseRank() can pass them on
// unchanged.
constexpr int kSpeciesLevel = 8, kGenusLevel = 7, kSubfamilyLevel = 6;

class TaxonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs on databases or masters that did not load.
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        ASSERT_TRUE(LoadMasters());
        FormStack().reset();
        RegisterCatalogWindows();
        // 0 is the river edition and 1 the dam edition. It is set again for each test because one
        // test below changes it.
        AppConfig.Systemflag = 0;
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.分野コード = 1;
        menu = std::make_unique<QWidget>();
        menu->setObjectName(QStringLiteral("Add_Main"));
        menu->show();
    }
    // Order matters: windows go first, then the menu that opened them, and the databases last,
    // after everything that was opened on top of them.
    void TearDown() override
    {
        // Carries out deletions already requested with deleteLater(), so that the scan below finds
        // just the windows nobody has released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QPointer guards against one deletion taking another listed window with it: the entry
        // turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo();
        dbs.reset();
    }

    // Returns null when no window came back or when it is of another type, since qobject_cast
    // passes null through; tests assert on the result before using it.
    Mokuroku* open()
    {
        FormStackWindow* w = OpenModelessWindow(QStringLiteral("Mokuroku"), menu.get(), QStringLiteral("目録未掲載種登録"));
        QApplication::processEvents();
        return qobject_cast<Mokuroku*>(w);
    }
    void chooseRank(Mokuroku* w, int rank)
    {
        w->Cmb_TMoku->setCurrentIndex(rank);
        // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the signal is
        // sent by hand to act as the user would.
        Q_EMIT w->Cmb_TMoku->activated(rank);
    }
    // list is the position of one of the four lists, not a rank. With ranks {5, 6, 7, 8} list 3
    // holds species; with {4, 5, 6, 7} list 2 holds subfamilies.
    void search(Mokuroku* w, int list, const QString& text)
    {
        w->OptKensaku[size_t(list)]->setChecked(true);
        w->Txt_Kensaku->setText(text);
        QTest::mouseClick(w->Command1[1], Qt::LeftButton);
    }
    // Names, a document and the fish group, as a surveyor fills them in.
    void fill(Mokuroku* w, const QString& wamei, const QString& name)
    {
        w->Text2[0]->setText(wamei);
        w->Text2[1]->setText(name);
        w->Cmb_DBunken->setCurrentIndex(0);
        w->Chk_Add_BName[1]->setChecked(true);
    }
    // A mouse click has no effect on a disabled button, so a test that expects an effect also
    // shows that the button was enabled.
    void click(Mokuroku* w, int button) { QTest::mouseClick(w->Command2[size_t(button)], Qt::LeftButton); }
    // Gives the active row of the last list, the one for the rank being registered. Grid rows
    // count from 1 and Rows() from 0, so grid row n is Rows(3)[n - 1].
    int current(Mokuroku* w) { return w->vaSpread1[size_t(w->ListRanks().size() - 1)]->ActiveRow(); }
    // Reads the first column of the first row as a number, so it serves for single values such as
    // a code as well as for Count(*).
    long count(const QString& sql, const SqlParams& p = {})
    {
        return static_cast<long>(dbs->input().Scalar(sql, p).rawNumber());
    }

    // Declared first and so destroyed last, should the members ever be released by the destructor
    // instead of by TearDown().
    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
    ScriptedMessages boxes;
};

TEST_F(TaxonTest, SpeciesRegisteredBelowAnOfficialSpeciesIsFoundByTheNameCheck)
{
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RegistrationRank(), kSpeciesLevel);
    // The four lists end at the registration rank: 8 gives 5 to 8, and 7 gives 4 to 7 in the genus
    // test.
    EXPECT_EQ(w->ListRanks(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_FALSE(w->Chk_Add_BName[7]->isVisibleTo(w)) << "river edition hides the plankton box";
    search(w, 3, QStringLiteral("ニホンウナギ"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const int row = current(w);
    ASSERT_GE(row, 1);
    EXPECT_EQ(w->Rows(3)[size_t(row - 1)].code, kNihonUnagi);
    EXPECT_TRUE(w->Command2[1]->isEnabled());
    EXPECT_FALSE(w->Command2[3]->isEnabled()) << "an official row cannot be modified";

    fill(w, QStringLiteral("テストウナギ"), QStringLiteral("testa"));
    w->Chk_Add_BName[7]->setChecked(true);  // hidden in this edition: never stored
    // Taken before the click so that a run across midnight still passes: the stored date may be
    // this day or the day after.
    const QDate dayBefore = QDate::currentDate();
    click(w, 1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto rs = dbs->input().OpenRecordset(QStringLiteral("SELECT * FROM 種_未掲載"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    // Unlisted codes start at 90000001. The genus comes from the anchor's place in the lists, not
    // from any box filled in here.
    EXPECT_EQ(rs->Fields(QStringLiteral("種コード")).Lng(), 90000001);
    EXPECT_EQ(rs->Fields(QStringLiteral("属コード")).Lng(), kUnagiGenus);
    EXPECT_EQ(rs->Fields(QStringLiteral("追加位置種コード")).Lng(), kNihonUnagi);
    // The position is stored as an anchor code plus an offset: 1 is below the anchor, -1 above it,
    // and 0 is used when there was no neighbour.
    EXPECT_EQ(rs->Fields(QStringLiteral("相対追加位置")).Lng(), 1);
    EXPECT_EQ(rs->Fields(QStringLiteral("文献コード")).Lng(), 1);
    EXPECT_EQ(rs->Fields(QStringLiteral("生物種細分類コード")).StrOr(), QStringLiteral("0"));
    EXPECT_TRUE(rs->Fields(QStringLiteral("魚類")).BoolOr());
    EXPECT_FALSE(rs->Fields(QStringLiteral("プランクトン")).BoolOr());
    const QDate added = vb::CDate(rs->Fields(QStringLiteral("追加日")).Value()).date();
    EXPECT_TRUE(added == dayBefore || added == QDate::currentDate()) << added.toString(Qt::ISODate).toStdString();
    rs.reset();
    // The new row lies right below its anchor, which stays current; choosing
    // the new row offers 修正 and 削除.
    EXPECT_EQ(current(w), row);
    // The index is row, not row - 1: with the anchor on grid row 5 the new species is on grid row
    // 6, which is Rows(3)[5]. The size check keeps that access in range.
    ASSERT_GT(w->Rows(3).size(), size_t(row));
    EXPECT_TRUE(w->Rows(3)[size_t(row)].unlisted);
    EXPECT_FALSE(w->Command2[3]->isEnabled());
    // Making a row current loads its values into the edit boxes and decides which buttons are
    // enabled; the deletions below act on this row.
    w->vaSpread1[3]->SetActiveCell(1, row + 1);
    EXPECT_EQ(w->Text2[0]->text(), QStringLiteral("テストウナギ"));
    EXPECT_EQ(w->Cmb_DBunken->currentIndex(), 0);
    EXPECT_TRUE(w->Command2[3]->isEnabled());

    // A synonym of the new species; the check resolves both names.
    dbs->input().Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90000001, 1, 'テストベツメイ')"));
    std::vector<ErrCheckRow> rows(2);
    rows[0].name = QStringLiteral("テストウナギ");
    rows[1].name = QStringLiteral("テストベツメイ");
    NameResolver resolver(CurrentNameCheckContext(false));
    ASSERT_TRUE(resolver.RunNameCheck(rows, nullptr, true));
    // The result tells how the name was found: 0 for the species' own name, 2 for the synonym.
    // Both rows receive the same species code.
    EXPECT_EQ(resolver.ClassifyRow(rows[0], true), 0);
    EXPECT_EQ(rows[0].code, 90000001);
    EXPECT_EQ(rows[0].level, 0);
    EXPECT_EQ(resolver.ClassifyRow(rows[1], true), 2);
    EXPECT_EQ(rows[1].code, 90000001);

    // While the synonym exists the species cannot be deleted.
    boxes.clear();
    click(w, 4);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("削除できません！！")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("上記に関連する異名データを削除後")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載")), 1);
    // Without it the species goes at once, without a question.
    dbs->input().Execute(QStringLiteral("DELETE FROM 異名_未掲載"));
    boxes.clear();
    click(w, 4);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載")), 0);
    EXPECT_EQ(current(w), row) << "the list became shorter: one row up";
    // The next registration never takes the deleted code again.
    search(w, 3, QStringLiteral("ニホンウナギ"));
    fill(w, QStringLiteral("テストウナギ2"), QString());
    // Button 0 inserts above the anchor, hence the offset -1 below. The scientific name is left
    // empty, as one of the two names is enough.
    click(w, 0);
    // The table was empty before this click, so a number derived from the remaining rows would
    // have been 90000001 again.
    EXPECT_EQ(count(QStringLiteral("SELECT 種コード FROM 種_未掲載")), 90000002);
    EXPECT_EQ(count(QStringLiteral("SELECT 相対追加位置 FROM 種_未掲載")), -1);
    const QString path = dbs->folder() + QStringLiteral("/Mokuroku.png");
    w->grab().save(path);
    KeepOutput(path, QStringLiteral("Mokuroku.png"));
}

TEST_F(TaxonTest, DamEditionStoresThePlanktonGroup)
{
    // Set before open() so that the window is built for the dam edition, with the plankton box
    // visible.
    AppConfig.Systemflag = 1;
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Chk_BName[7]->isChecked());
    EXPECT_TRUE(w->Chk_Add_BName[7]->isVisibleTo(w));
    search(w, 3, QStringLiteral("ニホンウナギ"));
    fill(w, QStringLiteral("ダムウナギ"), QString());
    w->Chk_Add_BName[7]->setChecked(true);
    click(w, 0);
    // Put back ahead of the ASSERT, which leaves the test body when it fails and would skip a
    // later reset.
    AppConfig.Systemflag = 0;
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載 WHERE プランクトン = True AND 魚類 = True AND 相対追加位置 = -1")), 1);
}

TEST_F(TaxonTest, ChecksRefuseBeforeAnythingIsWritten)
{
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    search(w, 3, QStringLiteral("ニホンウナギ"));
    // Each case breaks one rule and meets the others, so the message identifies the check that
    // refused. Document -1 means nothing is chosen. The last two cases repeat the name and the
    // epithet of the anchor species.
    struct Case {
        const char* wamei;
        const char* name;
        int document;
        bool group;
        const char* message;
    } cases[] = {
        {"", "", 0, true, "和名又は種小名を入力して下さい。"},
        {"アタラシ", "", -1, true, "同定文献を登録してださい。"},
        {"アタラシ", "", 0, false, "調査項目を選択して下さい。"},
        {"ニホンウナギ", "", 0, true, "和名が重複しています。"},
        {"", "japonica", 0, true, "種小名が重複しています。"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        w->Text2[0]->setText(QString::fromUtf8(c.wamei));
        w->Text2[1]->setText(QString::fromUtf8(c.name));
        w->Cmb_DBunken->setCurrentIndex(c.document);
        w->Chk_Add_BName[1]->setChecked(c.group);
        click(w, 1);
        ASSERT_EQ(boxes.count(), 1) << c.message;
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(c.message))) << boxes.last().text.toStdString();
        // The table must be empty after every case; a row written by one case would also disturb
        // the duplicate checks of the next.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載")), 0) << c.message;
    }
    // A subspecies with the same epithet is no duplicate.
    boxes.clear();
    w->Text2[0]->setText(QString());
    w->Text2[1]->setText(QStringLiteral("japonica"));
    // Option1 picks the level below species, and its index is what 生物種細分類コード stores. Text2[3]
    // holds the subspecies epithet, Text2[4] the variety's and Text2[5] the form's.
    w->Option1[1]->setChecked(true);
    w->Text2[3]->setText(QStringLiteral("minor"));
    click(w, 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載 WHERE 亜種小名 = 'minor'")), 1);
}

TEST_F(TaxonTest, ModifyToALowerLevelStoresNullsAndAMissingRowIsAFailure)
{
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    search(w, 3, QStringLiteral("ニホンウナギ"));
    fill(w, QStringLiteral("ヒンシュウナギ"), QStringLiteral("japonica"));
    // Level 3 is the form, the lowest one, so all three epithets below are kept with the record.
    w->Option1[3]->setChecked(true);
    w->Text2[3]->setText(QStringLiteral("ssp"));
    w->Text2[4]->setText(QStringLiteral("var"));
    w->Text2[5]->setText(QStringLiteral("fo"));
    click(w, 1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載 WHERE 品種小名 = 'fo' AND 生物種細分類コード = '3'")), 1);
    const int anchorRow = current(w);
    // Moves from the anchor to the new row just below it, since 修正 applies to the current row and
    // an official row cannot be modified.
    w->vaSpread1[3]->SetActiveCell(1, anchorRow + 1);
    EXPECT_TRUE(w->Option1[3]->isChecked());
    w->Option1[1]->setChecked(true);  // the boxes still hold their text
    w->Text2[0]->setText(QStringLiteral("アシュウナギ"));
    click(w, 3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto rs = dbs->input().OpenRecordset(QStringLiteral("SELECT * FROM 種_未掲載"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(QStringLiteral("種和名")).StrOr(), QStringLiteral("アシュウナギ"));
    EXPECT_EQ(rs->Fields(QStringLiteral("亜種小名")).StrOr(), QStringLiteral("ssp"));
    // Level 1 uses only the subspecies epithet. The texts "var" and "fo" are still in their boxes,
    // yet the columns must become null, not keep the old text or turn into empty strings.
    EXPECT_TRUE(rs->Fields(QStringLiteral("変種小名")).Value().isNull());
    EXPECT_TRUE(rs->Fields(QStringLiteral("品種小名")).Value().isNull());
    EXPECT_EQ(rs->Fields(QStringLiteral("生物種細分類コード")).StrOr(), QStringLiteral("1"));
    // Modifying changes names and level but leaves the row at its place in the list.
    EXPECT_EQ(rs->Fields(QStringLiteral("追加位置種コード")).Lng(), kNihonUnagi);
    rs.reset();
    // The row vanished behind the window: 修正 reports it instead of passing.
    dbs->input().Execute(QStringLiteral("DELETE FROM 種_未掲載"));
    w->Text2[0]->setText(QStringLiteral("キエタウナギ"));
    click(w, 3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("見つかりません")));
    // A failed 修正 must not bring the deleted row back as a new one.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 種_未掲載")), 0);
}

TEST_F(TaxonTest, GenusUnderAnEmptySubfamilyAndDeleteRefusedWhileItHasGenera)
{
    // The subfamily is written by SQL before the window opens, so it can be found there like any
    // other. It hangs under kUnagiFamily and has no genera yet.
    dbs->input().Execute(QStringLiteral(
                             "INSERT INTO 亜科_未掲載 (亜科コード, 亜科和名, 亜科, 科コード, 追加位置亜科コード, 相対追加位置, 魚類, 文献コード, 同定文献) "
                             "VALUES (90000001, 'テスト亜科', 'Testinae', ?, 17000115, 1, True, 1, 'x')"),
                         {kUnagiFamily});
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    chooseRank(w, kGenusLevel);
    EXPECT_EQ(w->ListRanks(), (std::vector<int>{4, 5, 6, 7}));
    search(w, 2, QStringLiteral("テスト亜科"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Without a genus there is no row to insert beside, modify or delete, which leaves button 2 as
    // the only one enabled.
    EXPECT_TRUE(w->Rows(3).empty());
    EXPECT_TRUE(w->Command2[2]->isEnabled());
    for (int b : {0, 1, 3, 4}) EXPECT_FALSE(w->Command2[size_t(b)]->isEnabled()) << b;
    fill(w, QStringLiteral("テスト属"), QStringLiteral("Testus"));
    click(w, 2);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // With no neighbour to refer to, the genus is its own anchor: 追加位置属コード equals its own code and
    // the offset is 0. Codes are numbered per table, so genus and subfamily may both be 90000001.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 属_未掲載 WHERE 属コード = 90000001 AND 亜科コード = 90000001 AND "
                                   "追加位置属コード = 90000001 AND 相対追加位置 = 0")),
              1);
    ASSERT_EQ(w->Rows(3).size(), 1u);
    EXPECT_EQ(current(w), 1);

    chooseRank(w, kSubfamilyLevel);
    // The rank is now subfamily, so subfamilies have moved from list 2 to list 3.
    search(w, 3, QStringLiteral("テスト亜科"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    w->Cmb_DBunken->setCurrentIndex(0);
    // The answer is queued before the click because the question appears, and must be answered,
    // while the click is being handled.
    boxes.answer(vbOK);
    click(w, 4);
    // The question comes first and the refusal second. A species, in contrast, is deleted or
    // refused without a question.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls().at(0).text.endsWith(QStringLiteral("上記のデータを削除します。よろしいですか？")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("上記に関連する属データを削除後")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 亜科_未掲載")), 1);
}

TEST_F(TaxonTest, SearchCyclesThroughHitsAndQuotesAreText)
{
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    const QString term = QStringLiteral("ドジョウ");
    // Counts the hits independently of the window, over both name columns and with * as the
    // wildcard. At least two are needed, or cycling could not be told from standing still.
    const long hits = count(QStringLiteral("SELECT Count(*) FROM 種 WHERE 種和名 Like '*ドジョウ*' OR 種小名 Like '*ドジョウ*'"));
    ASSERT_GE(hits, 2);
    search(w, 3, term);
    ASSERT_EQ(boxes.count(), 0);
    const int32_t first = w->Rows(3)[size_t(current(w) - 1)].code;
    QSet<int32_t> seen{first};
    // Repeating the same search moves on to the next hit. With 3 hits, the first search and two
    // more fill the set with 3 codes, and a fourth returns to the first.
    for (long i = 1; i < hits; ++i) {
        search(w, 3, term);
        const TaxonListRow& hit = w->Rows(3)[size_t(current(w) - 1)];
        EXPECT_TRUE(hit.wamei.contains(term)) << i;
        seen.insert(hit.code);
    }
    EXPECT_EQ(seen.size(), hits) << "every hit visited once";
    search(w, 3, term);
    EXPECT_EQ(w->Rows(3)[size_t(current(w) - 1)].code, first) << "after the last hit the first comes again";

    // An apostrophe passed into the SQL text as it stands would end the string literal early. The
    // ordinary "not found" box shows that it was searched for as a character.
    search(w, 3, QStringLiteral("O'Brien"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("検索条件 [O'Brien]\r\nに一致するものが見つかりませんでした。"));
}

TEST_F(TaxonTest, LastGroupBoxStaysTickedAndFiltersTheTopList)
{
    Mokuroku* w = open();
    ASSERT_NE(w, nullptr);
    const size_t everything = w->Rows(0).size();
    // Each click clears one ticked box, which leaves only box 1, the fish group. Box 7 is left out
    // because the river edition does not show it.
    for (int i = 2; i <= 6; ++i) QTest::mouseClick(w->Chk_BName[size_t(i)], Qt::LeftButton);
    EXPECT_TRUE(w->Chk_BName[1]->isChecked());
    const size_t fish = w->Rows(0).size();
    EXPECT_LT(fish, everything);
    // The click clears the box and the window ticks it again, so at least one group stays
    // selected; the list stays the same and no message appears.
    QTest::mouseClick(w->Chk_BName[1], Qt::LeftButton);
    EXPECT_TRUE(w->Chk_BName[1]->isChecked()) << "the last ticked box is ticked again";
    EXPECT_EQ(w->Rows(0).size(), fish);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace fendle::test
