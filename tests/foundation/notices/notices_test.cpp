/*
 * Checks menu gating and update notices through whole scenarios: rows go into the project
 * database, a refresh or collect function runs, and the result is read back from widgets or from a
 * list of strings. Menus are built before the refresh that is to reach them, since the refresh
 * functions get no form as argument. stamp() writes T_データ更新日, which opens steps, while queue()
 * writes WT_業務更新テーブル, whose kinds and times decide the notices. The scenarios share globals such
 * as CurrentGyomu, SurveyContext.MenuStage and AppConfig.Systemflag, plus the fixture's clock, and
 * set what they depend on before the call.
 */
#include "../tracking/TrackingFixture.h"

#include "foundation/UpdateNotices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

namespace fendle::test {
namespace {

// A menu built like the real ones: step buttons and arrow images with tags.
struct Menu {
    // Sole owner of the widget tree: buttons and labels are children of the form and die with it,
    // so pointers from button() and image() are valid only while this Menu lives.
    std::unique_ptr<QWidget> form;
    // Returns the first button whose tag equals the argument, or null when none does. The tests
    // dereference the result at once, so a tag looked up here must be in the list given to
    // makeMenu(). A missing Tag property reads as an empty string, so button(QString()) finds the
    // untagged button either way.
    QPushButton* button(const QString& tag) const
    {
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->property("Tag").toString() == tag) return b;
        return nullptr;
    }
    QLabel* image(const QString& name) const { return form->findChild<QLabel*>(name); }
    // A property that was not set converts to false, so a closed arrow and one the refresh left
    // alone look the same here; where the difference matters, the test asks isValid() on the
    // property itself.
    bool arrowOpen(const QString& name) const { return image(name)->property("StepOpen").toBool(); }
};

// buttons: tags (empty tag = untagged button); images: (object name, tag).
Menu makeMenu(const QString& name, const QStringList& buttons, const std::vector<std::pair<QString, QString>>& images = {})
{
    Menu m;
    m.form = std::make_unique<QWidget>();
    m.form->setObjectName(name);
    for (const QString& tag : buttons) {
        auto* b = new QPushButton(tag, m.form.get());
        SetStepTag(b, tag);
    }
    for (const auto& [objectName, tag] : images) {
        auto* l = new QLabel(m.form.get());
        l->setObjectName(objectName);
        // The first six characters are the arrow's family without its index: "Image3(9)" is passed
        // as "Image3".
        SetArrowImage(l, objectName.left(6), tag);
    }
    m.form->show();
    return m;
}

class NoticesTest : public TrackingTest {
protected:
    // Records one table as saved for the current project. Two things outlast the call: the stamp
    // row and MenuStage, which a following RefreshMenuMarks() then works with. A failed ASSERT
    // leaves only this helper, not the calling test, which goes on without the stamp.
    void stamp(const QString& table, int stage = kStageField)
    {
        SurveyContext.MenuStage = static_cast<int16_t>(stage);
        // Stamps written straight, as the saving forms leave them.
        TableRegistryRow row;
        ASSERT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        exec(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード, 更新日) VALUES (?, ?, ?, ?)"),
             {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(row.テーブル番号)), Value(static_cast<int>(row.様式分類コード)),
              Value(clock.date())});
    }
    // Kinds used by these tests: 1 is a change, 2 a species check and 4 an aggregation. The row is
    // written directly with a chosen time, because the order of those times is what separates "not
    // done", "outdated" and no notice.
    void queue(int kind, int sheetClass, int32_t tableNo, int check, const QDateTime& at)
    {
        exec(QStringLiteral("INSERT INTO WT_業務更新テーブル (業務コード, 更新区分, 様式分類コード, テーブル番号, 種のチェックの有無, 更新日) VALUES (?, ?, ?, ?, ?, ?)"),
             {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(kind), Value(sheetClass), Value(static_cast<int>(tableNo)), Value(check), Value(at)});
    }
    QDateTime at(int h, int m = 0) const { return QDateTime(QDate(2026, 5, 1), QTime(h, m)); }
    QStringList notices()
    {
        QStringList n;
        EXPECT_TRUE(CollectUpdateNotices(n));
        return n;
    }
};

TEST_F(NoticesTest, WithoutTargetRiversOnlyTheFirstStepsWork)
{
    Menu allMain = makeMenu(QStringLiteral("All_Main"), {QStringLiteral("Keikaku"), QStringLiteral("Exit"), QString(), QStringLiteral("Bunken")},
                            {{QStringLiteral("Image3(0)"), QString()}, {QStringLiteral("Image4(1)"), QString()}, {QStringLiteral("Image2(0)"), QString()}});
    Menu plan = makeMenu(QStringLiteral("Gyo_M_Keikaku"), {QStringLiteral("TKasen"), QStringLiteral("Exit"), QString()},
                         {{QStringLiteral("Image3(0)"), QString()}});
    // No stamp for T_調査対象河川流域 exists yet, so the result is false: Keikaku and Exit stay usable
    // while the untagged button and Bunken are disabled.
    EXPECT_FALSE(RefreshKeikakuMark());
    EXPECT_TRUE(allMain.button(QStringLiteral("Keikaku"))->isEnabled());
    EXPECT_TRUE(allMain.button(QStringLiteral("Exit"))->isEnabled());
    EXPECT_FALSE(allMain.button(QString())->isEnabled());
    EXPECT_FALSE(allMain.button(QStringLiteral("Bunken"))->isEnabled());
    EXPECT_FALSE(allMain.arrowOpen(QStringLiteral("Image3(0)")));
    EXPECT_FALSE(allMain.arrowOpen(QStringLiteral("Image4(1)")));
    // isValid() is the stricter question: the property must not exist at all, which shows that the
    // refresh skipped this arrow instead of closing it.
    EXPECT_FALSE(allMain.image(QStringLiteral("Image2(0)"))->property("StepOpen").isValid()) << "Image2 arrows are not All_Main's";
    SurveyContext.MenuStage = kStageInitial;
    RefreshMenuMarks();
    EXPECT_TRUE(plan.button(QStringLiteral("TKasen"))->isEnabled());
    EXPECT_FALSE(plan.button(QString())->isEnabled());

    stamp(QStringLiteral("T_調査対象河川流域"), kStageInitial);
    EXPECT_TRUE(RefreshKeikakuMark());
    EXPECT_TRUE(allMain.button(QStringLiteral("Bunken"))->isEnabled());
    EXPECT_TRUE(allMain.arrowOpen(QStringLiteral("Image4(1)")));
    RefreshMenuMarks();
    EXPECT_TRUE(plan.button(QString())->isEnabled());
    EXPECT_TRUE(plan.arrowOpen(QStringLiteral("Image3(0)")));
}

TEST_F(NoticesTest, FishFieldMenuOpensStepByItsOwnTable)
{
    // The arrow follows the step in its tag, not its index: Image3(9) carries Jiki and opens with
    // it, while Image3(0) carries Kai and stays closed.
    Menu genti = makeMenu(QStringLiteral("Gyo_M_Genti"),
                          {QStringLiteral("Tiku"), QStringLiteral("Jiki"), QStringLiteral("Kai"), QStringLiteral("Kasyo"), QStringLiteral("Hohou"),
                           QStringLiteral("Kekka"), QStringLiteral("Exit")},
                          {{QStringLiteral("Image3(9)"), QStringLiteral("Jiki")}, {QStringLiteral("Image3(0)"), QStringLiteral("Kai")}});
    stamp(QStringLiteral("T_魚類調査地区"));
    RefreshMenuMarks();
    EXPECT_TRUE(genti.button(QStringLiteral("Tiku"))->isEnabled());
    EXPECT_TRUE(genti.button(QStringLiteral("Jiki"))->isEnabled());
    EXPECT_TRUE(genti.arrowOpen(QStringLiteral("Image3(9)")));
    EXPECT_FALSE(genti.button(QStringLiteral("Kai"))->isEnabled());
    EXPECT_FALSE(genti.arrowOpen(QStringLiteral("Image3(0)")));
    EXPECT_FALSE(genti.button(QStringLiteral("Kekka"))->isEnabled());
    // Without "after" rules a later table opens its step on its own.
    stamp(QStringLiteral("T_魚類調査方法"));
    RefreshMenuMarks();
    EXPECT_TRUE(genti.button(QStringLiteral("Kekka"))->isEnabled());
    EXPECT_FALSE(genti.button(QStringLiteral("Hohou"))->isEnabled());
}

// Walks menus of several project items in both editions and checks that each listed tag opens by
// its own table only. For Gyo_M_Genti2 with T_魚類調査回_ダム湖 stamped, Hohou_Dam must open while
// Kai_Dam, Kekka_Dam and Kasyo stay closed; then the same is repeated with the next tag's table.
TEST_F(NoticesTest, GatingPerGroupAndEdition)
{
    struct Case {
        int item;
        int flag;
        QString menu;
        std::map<QString, QString> tagTable;  // tag -> table whose stamp opens it
    };
    const std::vector<Case> cases = {
        {11, 1, QStringLiteral("Gyo_M_Genti2"),
         {{QStringLiteral("Kai_Dam"), QStringLiteral("T_魚類時期設定_ダム湖")}, {QStringLiteral("Hohou_Dam"), QStringLiteral("T_魚類調査回_ダム湖")},
          {QStringLiteral("Kekka_Dam"), QStringLiteral("T_魚類調査方法_ダム湖")}, {QStringLiteral("Kasyo"), QStringLiteral("T_魚類調査回")}}},
        {21, 0, QStringLiteral("Tei_M_Genti"),
         {{QStringLiteral("Jiki"), QStringLiteral("T_底生調査地区")}, {QStringLiteral("Kai"), QStringLiteral("T_底生時期設定")},
          {QStringLiteral("Kasyo"), QStringLiteral("T_底生調査回")}, {QStringLiteral("Kekka"), QStringLiteral("T_底生調査箇所")}}},
        {21, 1, QStringLiteral("Tei_M_Genti2"),
         {{QStringLiteral("Kai_Dam"), QStringLiteral("T_底生時期設定_ダム湖")}, {QStringLiteral("Kasyo_Dam"), QStringLiteral("T_底生調査回_ダム湖")},
          {QStringLiteral("Kekka_Dam"), QStringLiteral("T_底生調査箇所_ダム湖")}}},
        {61, 0, QStringLiteral("Kon_M_Genti"),
         {{QStringLiteral("Jiki"), QStringLiteral("T_昆虫調査地区")}, {QStringLiteral("Kai"), QStringLiteral("T_昆虫時期設定")},
          {QStringLiteral("Hohou"), QStringLiteral("T_昆虫調査回")}, {QStringLiteral("Kekka"), QStringLiteral("T_昆虫調査採集")}}},
        {71, 1, QStringLiteral("Ptn_M_Genti"),
         {{QStringLiteral("Jiki"), QStringLiteral("T_プランクトン調査地区")}, {QStringLiteral("Kai"), QStringLiteral("T_プランクトン時期設定")},
          {QStringLiteral("Hohou"), QStringLiteral("T_プランクトン調査回")}, {QStringLiteral("Kekka"), QStringLiteral("T_プランクトン調査方法")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.toStdString());
        // Each tag alone: stamping its table opens it and nothing else of the case.
        for (const auto& [tag, table] : c.tagTable) {
            // Stamps of the previous tag would keep its step open and break the "nothing else"
            // half of the check, so the table is emptied before each round.
            exec(QStringLiteral("DELETE FROM T_データ更新日"));
            AppConfig.Systemflag = c.flag;
            OpenProject(101, c.item);
            QStringList tags;
            for (const auto& kv : c.tagTable) tags << kv.first;
            tags << QStringLiteral("Tiku");
            Menu m = makeMenu(c.menu, tags);
            stamp(table);
            RefreshMenuMarks();
            for (const auto& kv : c.tagTable) EXPECT_EQ(m.button(kv.first)->isEnabled(), kv.first == tag) << kv.first.toStdString();
            EXPECT_TRUE(m.button(QStringLiteral("Tiku"))->isEnabled()) << "Tiku has no rule";
        }
    }
}

// A step here needs its own table and the steps before it. In Syo_M_Genti the stamps of T_植物時期設定
// and T_植物相調査回 open nothing while T_植物相調査地区 is missing; with that third stamp Jiki, Kai_Sou and
// Kekka_Sou all open.
TEST_F(NoticesTest, ChainedStepsOpenOnlyAfterTheirLine)
{
    struct Case {
        int item;
        int flag;
        QString menu;
        QStringList stamped;
        QStringList open;
        QStringList closed;
    };
    const std::vector<Case> cases = {
        {32, 0, QStringLiteral("Syo_M_Genti2"), {QStringLiteral("T_植物時期設定"), QStringLiteral("T_植生断面調査地区")},
         {QStringLiteral("Jikis"), QStringLiteral("Tiku_Sos"), QStringLiteral("Tiku_Dan"), QStringLiteral("Kai_Dan")},
         {QStringLiteral("Kai_Sos"), QStringLiteral("Kekka_Sos"), QStringLiteral("Kekka_Dan")}},
        {32, 0, QStringLiteral("Syo_M_Genti2"), {QStringLiteral("T_植生断面調査地区"), QStringLiteral("T_植生断面調査回")},
         {}, {QStringLiteral("Kai_Dan"), QStringLiteral("Kekka_Dan"), QStringLiteral("Jikis")}},
        {31, 0, QStringLiteral("Syo_M_Genti"), {QStringLiteral("T_植物時期設定"), QStringLiteral("T_植物相調査回")},
         {}, {QStringLiteral("Jiki"), QStringLiteral("Kai_Sou"), QStringLiteral("Kekka_Sou")}},
        {31, 0, QStringLiteral("Syo_M_Genti"), {QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物時期設定"), QStringLiteral("T_植物相調査回")},
         {QStringLiteral("Jiki"), QStringLiteral("Kai_Sou"), QStringLiteral("Kekka_Sou")}, {}},
        {41, 0, QStringLiteral("Cho_M_Genti"), {QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類調査回")},
         {QStringLiteral("Jiki")}, {QStringLiteral("Kai"), QStringLiteral("Kekka")}},
        {41, 1, QStringLiteral("Cho_M_Genti2"), {QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類時期設定"), QStringLiteral("T_鳥類調査回")},
         {QStringLiteral("Jiki"), QStringLiteral("Kai"), QStringLiteral("Kasyo")}, {QStringLiteral("Kekka")}},
        {51, 0, QStringLiteral("Ryo_M_Genti"),
         {QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺時期設定"), QStringLiteral("T_両爬哺調査回F"), QStringLiteral("T_両爬哺調査種類T")},
         {QStringLiteral("Jiki"), QStringLiteral("Kai_T"), QStringLiteral("Kai_F"), QStringLiteral("Kekka_F")},
         {QStringLiteral("Syurui"), QStringLiteral("Kekka_T")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.toStdString() + " " + c.stamped.join(u',').toStdString());
        exec(QStringLiteral("DELETE FROM T_データ更新日"));
        AppConfig.Systemflag = c.flag;
        OpenProject(101, c.item);
        Menu m = makeMenu(c.menu, c.open + c.closed + QStringList{QStringLiteral("Kekka_Ido")});
        // Disabled by hand first, because a new button is enabled by default; the final check then
        // shows that the refresh leaves this one as it found it.
        m.button(QStringLiteral("Kekka_Ido"))->setEnabled(false);
        for (const QString& t : c.stamped) stamp(t);
        RefreshMenuMarks();
        for (const QString& t : c.open) EXPECT_TRUE(m.button(t)->isEnabled()) << t.toStdString();
        for (const QString& t : c.closed) EXPECT_FALSE(m.button(t)->isEnabled()) << t.toStdString();
        EXPECT_FALSE(m.button(QStringLiteral("Kekka_Ido"))->isEnabled()) << "untouched by the gating";
    }
}

TEST_F(NoticesTest, FisheryStepOfThePreSurveyMenu)
{
    Menu pre = makeMenu(QStringLiteral("Gyo_M_BKikitori"), {QStringLiteral("Jittai2"), QString()}, {{QStringLiteral("Image3(2)"), QStringLiteral("Jittai2")}});
    SurveyContext.MenuStage = kStagePre;
    RefreshMenuMarks();
    EXPECT_FALSE(pre.button(QStringLiteral("Jittai2"))->isEnabled());
    EXPECT_FALSE(pre.arrowOpen(QStringLiteral("Image3(2)")));
    // The stage is passed explicitly because stamp() would otherwise switch MenuStage to the field
    // stage, while this menu is refreshed at the pre-survey one.
    stamp(QStringLiteral("T_漁業実態調査整理1"), kStagePre);
    SurveyContext.MenuStage = kStagePre;
    RefreshMenuMarks();
    EXPECT_TRUE(pre.button(QStringLiteral("Jittai2"))->isEnabled());
    EXPECT_TRUE(pre.arrowOpen(QStringLiteral("Image3(2)")));
}

TEST_F(NoticesTest, SpeciesCheckNoticesOfTheProjectsTables)
{
    queue(1, 3, 3010, 1, at(10));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("魚類調査結果で種名チェックが行われていません。")});
    // The check at 9:00 is older than the change at 10:00, so the text turns from "not done" to
    // "updated since"; moving the check to 11:00 silences the notice.
    queue(2, 3, 3010, 2, at(9));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("魚類調査結果が更新されました。種名チェックが必要と思われます。")});
    exec(QStringLiteral("UPDATE WT_業務更新テーブル SET 更新日 = ? WHERE 更新区分 = 2"), {Value(at(11))});
    EXPECT_TRUE(notices().isEmpty());
    // 調査分類 1 is the class under which findings of 3010 are looked up here. An unhandled finding
    // brings a notice even though the check is newer than the change.
    exec(QStringLiteral("INSERT INTO T_魚類種名エラーチェック情報 (業務コード, 調査分類, エラー種別, 対処済みフラグ) VALUES (101, 1, 3, 0)"));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("魚類調査結果で種名のチェックでエラーが存在します。")});
    // An error of another class, or one dealt with, does not count.
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True"));
    // Class 5 is the one GetErrorCheckClass() gives for 3014, so this open finding belongs to
    // another table; together with the handled class 1 row it must leave the list empty.
    exec(QStringLiteral("INSERT INTO T_魚類種名エラーチェック情報 (業務コード, 調査分類, エラー種別, 対処済みフラグ) VALUES (101, 5, 3, 0)"));
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(NoticesTest, PhotoSheetCountsOnlyWhenEveryPhotoHasASpecies)
{
    queue(1, 3, 3068, 1, at(10));
    // One photo without a species is enough to hold back the notice for the whole sheet, even
    // though the other row is complete and the change is queued.
    exec(QStringLiteral("INSERT INTO T_写真表 (業務コード, 整列番号, 種名) VALUES (101, 1, 'アユ'), (101, 2, NULL)"));
    EXPECT_TRUE(notices().isEmpty());
    exec(QStringLiteral("UPDATE T_写真表 SET 種名 = 'ウグイ' WHERE 種名 IS NULL"));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("写真票で種名チェックが行われていません。")});
}

// A photo saved from any group's photo sheet is stamped and queued under the
// photo sheet's own class, and the notice names it by its sheet.
TEST_F(NoticesTest, PhotoSheetIsStampedUnderThePhotoClass)
{
    exec(QStringLiteral("INSERT INTO T_写真表 (業務コード, 整列番号, 種名) VALUES (101, 1, 'アユ')"));
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_写真表"), -1));
    auto rs = in().OpenRecordset(QStringLiteral("SELECT テーブル番号, 様式分類コード FROM WT_業務更新テーブル WHERE 更新区分 = 1"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Lng(), 3068);
    EXPECT_EQ(GetSheetClassName(rs->Fields(1).Lng()), QStringLiteral("写真票"));
    // The stamp keeps number 3068 but is filed under class 5, so the class of a stamp can't be
    // worked out as number / 1000, which would be 3.
    EXPECT_EQ(count(QStringLiteral("T_データ更新日"), QStringLiteral("テーブル番号 = 3068 AND 様式分類コード = 5")), 1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_写真表"), 101));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("写真票で種名チェックが行われていません。")});
    // Nothing of it is recorded under 現地調査.
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル"), QStringLiteral("様式分類コード = 3")), 0);
}

// Literature findings are 調査分類 99, and 1099 for the base map: they count
// for the catalogue entry, never for a table of the survey, and the survey's
// findings never count for a catalogue entry.
TEST_F(NoticesTest, LiteratureAndSurveyFindingsAreCountedApart)
{
    OpenProject(101, 32);  // a base-map project
    // Entry 40 is tied to project 101, and its data row has a species. The same 40 returns as 調査地区
    // in the findings below, so a lookup by that column alone would mix up survey and literature.
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード) VALUES (40, 101)"));
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名) VALUES (40, 'ヨシ')"));
    // The mark functions take no time, so the fixture's clock has to be moved before each call:
    // change at 10:00, check at 11:00.
    clock = at(10);
    ASSERT_TRUE(MarkLiteratureUpdated(QStringLiteral("T_前回調査データ"), 40, 0));
    clock = at(11);
    ASSERT_TRUE(MarkPreviousSurveyChecked(101, QStringLiteral("T_前回調査データ")));
    // The survey table 3035 gets the same pair of times. With both sides changed and then checked,
    // nothing is pending, and a notice in the loop can only come from the finding inserted there.
    queue(1, 3, 3035, 1, at(10));
    queue(2, 3, 3035, 2, at(11));
    EXPECT_TRUE(notices().isEmpty());

    const QString literature = QStringLiteral("前回調査データで種名チェックでエラーが存在します。");
    const QString survey = QStringLiteral("植物相調査結果で種名のチェックでエラーが存在します。");
    struct Case {
        int checkClass;
        QStringList notices;
    } cases[] = {
        {1099, {literature}},
        {99, {literature}},
        {1, {survey}},  // a survey finding in a district numbered like the entry
        {1001, {}},     // a base-map survey finding of another table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkClass);
        exec(QStringLiteral("DELETE FROM T_植物種名エラーチェック情報"));
        exec(QStringLiteral("INSERT INTO T_植物種名エラーチェック情報 (業務コード, 調査分類, 調査地区, エラー種別, 対処済みフラグ) VALUES (101, ?, 40, 3, 0)"),
             {Value(c.checkClass)});
        EXPECT_EQ(notices(), c.notices);
    }
    EXPECT_TRUE(IsLiteratureCheckClass(99) && IsLiteratureCheckClass(1099));
    EXPECT_FALSE(IsLiteratureCheckClass(9) || IsLiteratureCheckClass(1009));
}

TEST_F(NoticesTest, AggregationOfTheInitialSettings)
{
    // A class 1 change with no aggregation row at all gives the "not done" text; once a kind 4 row
    // exists, the times decide. Changed at 10:00 and aggregated at 11:00 is quiet, changed at
    // 12:00 is outdated.
    queue(1, 1, 1001, 0, at(10));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("初期設定でデータ集計が行われていません。")});
    queue(4, 1, 0, 0, at(11));
    EXPECT_TRUE(notices().isEmpty());
    exec(QStringLiteral("UPDATE WT_業務更新テーブル SET 更新日 = ? WHERE 更新区分 = 1"), {Value(at(12))});
    EXPECT_EQ(notices(), QStringList{QStringLiteral("初期設定が更新されました。データ集計が必要と思われます。")});
}

TEST_F(NoticesTest, LiteratureNoticesInBothEditions)
{
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // The second pass starts again at 10:00, so rows the first one left with times up to 13:00
        // would distort it.
        exec(QStringLiteral("DELETE FROM WT_業務更新テーブル"));
        exec(QStringLiteral("DELETE FROM WT_文献更新テーブル"));
        AppConfig.Systemflag = flag;
        const QString cat = flag ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
        const QString data = flag ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
        exec(QStringLiteral("INSERT INTO %1 (カタログコード, 業務コード) VALUES (?, 101)").arg(cat), {Value(40 + flag)});
        exec(QStringLiteral("INSERT INTO %1 (カタログコード, 種名) VALUES (?, 'アユ')").arg(data), {Value(40 + flag)});
        clock = at(10);
        ASSERT_TRUE(MarkLiteratureUpdated(data, 40 + flag, 0));
        EXPECT_EQ(notices(), QStringList{QStringLiteral("前回調査データで種名チェックが行われていません。")});
        clock = at(11);
        ASSERT_TRUE(MarkPreviousSurveyChecked(101, data));
        EXPECT_TRUE(notices().isEmpty());
        // Project code 999 is not the open project, yet the finding counts: for literature the
        // match is made by class 99 and by the catalogue code in 調査地区.
        exec(QStringLiteral("INSERT INTO T_魚類種名エラーチェック情報 (業務コード, 調査分類, 調査地区, エラー種別, 対処済みフラグ) VALUES (999, 99, ?, 3, 0)"),
             {Value(40 + flag)});
        EXPECT_EQ(notices(), QStringList{QStringLiteral("前回調査データで種名チェックでエラーが存在します。")});
        exec(QStringLiteral("DELETE FROM T_魚類種名エラーチェック情報"));

        // Aggregated at 12:00 (as the aggregation form records it), literature changed at 13:00.
        clock = at(12);
        ASSERT_TRUE(MarkAggregated(101, 1));
        EXPECT_TRUE(notices().isEmpty());
        clock = at(13);
        ASSERT_TRUE(MarkLiteratureUpdated(data, 40 + flag, 0));
        // Only membership is asked, as the 13:00 change is also later than the 11:00 species check
        // and may bring other notices beside this one.
        const QStringList n = notices();
        EXPECT_TRUE(n.contains(QStringLiteral("文献が更新されました。現地調査/整理様式で集計編集が必要と思われます。"))) << n.join(u'|').toStdString();
    }
}

TEST_F(NoticesTest, ClassZeroChangeAfterAggregationIsALiteratureChange)
{
    clock = at(9);
    ASSERT_TRUE(MarkAggregated(101, 1));
    clock = at(10);
    exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード) VALUES (101)"));
    // Goes through the general MarkTableUpdated() instead of MarkLiteratureUpdated(). T_前回調査 has
    // class 0, and a change of that class at 10:00, after the 9:00 aggregation, must still be
    // reported as literature.
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_前回調査"), -1));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("文献が更新されました。現地調査/整理様式で集計編集が必要と思われます。")});
}

TEST_F(NoticesTest, TextBoxShowsTheNoticesAndIsEmptiedWithoutThem)
{
    Menu allMain = makeMenu(QStringLiteral("All_Main"), {QStringLiteral("Keikaku")});
    auto* box = new QPlainTextEdit(allMain.form.get());
    box->setObjectName(QStringLiteral("txtMessage"));
    box->setPlainText(QStringLiteral("古いメッセージ"));
    queue(1, 3, 3010, 1, at(10));
    queue(1, 3, 3018, 1, at(10));
    ShowUpdateNotices();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("魚類調査結果で種名チェックが行われていません。\n底生動物調査結果で種名チェックが行われていません。"));
    // Same notices, different line ends: UpdateNoticeText() joins with CR LF, while the text box
    // hands its lines back with a plain LF.
    EXPECT_EQ(UpdateNoticeText(), QStringLiteral("魚類調査結果で種名チェックが行われていません。\r\n底生動物調査結果で種名チェックが行われていません。"));
    exec(QStringLiteral("DELETE FROM WT_業務更新テーブル"));
    // An empty list has to clear the box; otherwise the two lines from before would go on showing.
    ShowUpdateNotices();
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

TEST(NoticeNames, SheetClassesAndErrorClasses)
{
    EXPECT_EQ(GetSheetClassName(0), QString());
    EXPECT_EQ(GetSheetClassName(4), QStringLiteral("結果とりまとめ"));
    EXPECT_EQ(GetSheetClassName(6), QStringLiteral("考察評価"));
    EXPECT_EQ(GetErrorCheckClass(3051), 3);
    EXPECT_EQ(GetErrorCheckClass(3014), 5);
    EXPECT_EQ(GetErrorCheckClass(3001), 0);
    // 4006 is shared by the groups, so its class depends on 分野コード: group 1 gives 6, group 2 gives
    // 4, and group 7 has none.
    const std::pair<int, int> important[] = {{1, 6}, {2, 4}, {3, 6}, {4, 5}, {5, 5}, {6, 4}, {7, 0}};
    for (const auto& [group, cls] : important) {
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        EXPECT_EQ(GetErrorCheckClass(4006), cls) << group;
    }
    // The global would otherwise stay at group 7 for tests that run later in the same process.
    CurrentGyomu = GyomuInfo();
}

}  // namespace
}  // namespace fendle::test
