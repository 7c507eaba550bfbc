/*
 * Drives the species check window through its rename dialog and its change history, then reads the
 * tables, the result records and the list to see what changed. The usual order is to open the
 * window, run the check so that the list has rows, select a row so that the dialog appears, type a
 * name and change it. Message boxes are collected in boxes, which lets a test state how many came
 * and what the last one said. The final test does without the window and calls the rename function
 * directly on a project with cross-section data.
 */
#include "WindowFixture.h"
#include "foundation/ChangeTracking.h"

namespace fendle::test {
namespace {

class RenameTest : public CheckWindowTest {
protected:
    void SetUp() override
    {
        CheckWindowTest::SetUp();
        // Another project's row of the same name stays out of every rename.
        exec(QStringLiteral("INSERT INTO T_回遊性魚類の遡上降河 (業務コード, 整列番号, 種名) VALUES (40002, 1, 'ナゾノサカナ')"));
    }
    // The fish results are narrowed by the survey setting kWinSetting instead of a project code,
    // so the project argument has no effect for that table.
    long named(const QString& table, const QString& name, int32_t project = kWinProject)
    {
        if (table == QStringLiteral("T_魚類調査結果"))
            return count(table, QStringLiteral("種名 = ? AND 調査設定ID = ?"), {Value(name), L(kWinSetting)});
        return count(table, QStringLiteral("種名 = ? AND 業務コード = ?"), {Value(name), L(project)});
    }
    // Selects the row and types the new name into the floating dialog.
    void typeName(const QString& oldName, const QString& newName, int from = 1)
    {
        const int r = gridRow(oldName, from);
        // Rows count from 1, and anything lower is taken as not listed. A failed ASSERT leaves
        // only this helper; the calling test goes on after it.
        ASSERT_GT(r, 0);
        select(r);
        SpeciesRenameDialog* d = window->renameDialog();
        ASSERT_TRUE(d->isVisible());
        d->nameBox()->setText(newName);  // as typed (the test keyboard has no kana)
    }
};

// The button depends on whether the text differs from the row's name, not on whether a key was
// pressed: ダブリX switches it on, and Backspace restores ダブリ and switches it off.
TEST_F(RenameTest, ChangeButtonFollowsTheText)
{
    ASSERT_TRUE(open());
    runCheck();
    select(gridRow(QStringLiteral("ダブリ")));
    SpeciesRenameDialog* d = window->renameDialog();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("種名変更"));
    EXPECT_EQ(d->nameBox()->text(), QStringLiteral("ダブリ"));
    EXPECT_FALSE(d->changeButton()->isEnabled());
    QTest::keyClicks(d->nameBox(), QStringLiteral("X"));
    EXPECT_TRUE(d->changeButton()->isEnabled());
    QTest::keyClick(d->nameBox(), Qt::Key_Backspace);
    EXPECT_FALSE(d->changeButton()->isEnabled());
    shoot(d, QStringLiteral("All_SyuCng.png"));
}

TEST_F(RenameTest, SpeciesViewRenamesEveryTableOfTheProjectWithHistory)
{
    // (A name the unit holds already is asked about first: RenameClashTest.)
    ASSERT_TRUE(open());
    runCheck();
    // One record comes from the fish results (調査分類 1) and one from the migratory fish table (調査分類
    // 2); the rename has to clear both.
    ASSERT_EQ(resultRecords(QStringLiteral("種名 = 'ナゾノサカナ'")), 2);
    typeName(QStringLiteral("ナゾノサカナ"), QStringLiteral("ナゾノウオ"));
    QTest::mouseClick(window->renameDialog()->changeButton(), Qt::LeftButton);
    // Exactly one box also shows that no question came before the success message.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("種名を変更しました。\nもう一度エラーチェックを実行して下さい。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("確認メッセージ"));
    boxes.clear();
    EXPECT_EQ(named(QStringLiteral("T_魚類調査結果"), QStringLiteral("ナゾノサカナ")), 0);
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノサカナ")), 0);
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノウオ")), 1);
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノサカナ"), 40002), 1);
    // The renamed rows wait for the next check without codes.
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ナゾノウオ' AND 種コード Is Null")), 1);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ナゾノサカナ'")), 0);
    // One history row stands for the whole rename, although two tables changed.
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴"),
                    QStringLiteral("業務コード = ? AND 変更前種名 = 'ナゾノサカナ' AND 変更後種名 = 'ナゾノウオ' AND モード = 0"),
                    {L(kWinProject)}),
              1);
    // The list row now shows the new name and no finding.
    const int r = window->grid()->ActiveRow();
    EXPECT_EQ(window->grid()->GetText(kErrColName, r), QStringLiteral("ナゾノウオ"));
    EXPECT_TRUE(window->grid()->GetText(kErrColClass, r).isEmpty());
    EXPECT_TRUE(window->renameDialog()->isHidden());
}

TEST_F(RenameTest, PlaceViewRenamesOnlyThatRow)
{
    ASSERT_TRUE(open());
    runCheck();
    // Option 0 switches the list to the place view. typeName then takes the first match from row
    // 1, which is the fish result here.
    QTest::mouseClick(window->viewOption(0), Qt::LeftButton);
    typeName(QStringLiteral("ナゾノサカナ"), QStringLiteral("ナゾノウオ"));
    QTest::mouseClick(window->renameDialog()->changeButton(), Qt::LeftButton);
    boxes.clear();
    EXPECT_EQ(named(QStringLiteral("T_魚類調査結果"), QStringLiteral("ナゾノウオ")), 1);
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノサカナ")), 1);
    // Only the fish table's record of that row went.
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ナゾノサカナ' AND 調査分類 = 1")), 0);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ナゾノサカナ' AND 調査分類 = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 1);
}

TEST_F(RenameTest, FailureMidRenameRollsEverythingBack)
{
    ASSERT_TRUE(open());
    runCheck();
    // Taken before the rename, since a failure must leave the number of result records as it was.
    const long records = resultRecords();
    typeName(QStringLiteral("ナゾノサカナ"), QStringLiteral("ナゾノウオ"));
    // The first table is renamed, the second fails.
    SetRenameHookForTest([](const ErrCheckSetting& s) { return s.TableNo < 2; });
    // Called directly, because a button click would not hand back the result.
    EXPECT_FALSE(window->renameDialog()->ChangeName());
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("種名の変更に失敗しました。\n[ナゾノサカナ] -> [ナゾノウオ]"));
    boxes.clear();
    EXPECT_EQ(named(QStringLiteral("T_魚類調査結果"), QStringLiteral("ナゾノサカナ")), 1);
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノサカナ")), 1);
    EXPECT_EQ(resultRecords(), records);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);
    EXPECT_EQ(window->grid()->GetText(kErrColName, window->grid()->ActiveRow()), QStringLiteral("ナゾノサカナ"));
}

TEST_F(RenameTest, EmptyNameIsRefusedWithoutTouchingData)
{
    ASSERT_TRUE(open());
    runCheck();
    typeName(QStringLiteral("ダブリ"), QString());
    window->renameDialog()->nameBox()->clear();
    EXPECT_FALSE(window->renameDialog()->ChangeName());
    EXPECT_GE(boxes.count(), 1);
    boxes.clear();
    EXPECT_EQ(named(QStringLiteral("T_魚類調査結果"), QStringLiteral("ダブリ")), 1);
    // A refused name must not show up in the history as a change.
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);
}

TEST_F(RenameTest, HistoryListsTheModesChangesNewestFirst)
{
    const auto add = [&](const char* when, const char* from, const char* to, int mode, int32_t project) {
        exec(QStringLiteral("INSERT INTO T_エラーチェック履歴 (業務コード, 変更前種名, 変更後種名, モード, 更新日) VALUES (?, ?, ?, ?, ?)"),
             {L(project), Value(QString::fromUtf8(from)), Value(QString::fromUtf8(to)), Value(mode),
              Value(QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate))});
    };
    // Two rows of mode 0 belong to this project, one is of mode 1 and one belongs to project
    // 40002. The window opened normally may list only the first two, the one opened with true only
    // the third. June is added after May, so insertion order would put it second; newest first
    // puts it in row 1.
    add("2026-05-01T10:00:00", "アカ", "アオ", 0, kWinProject);
    add("2026-06-01T10:00:00", "キイロ", "ミドリ", 0, kWinProject);
    add("2026-07-01T10:00:00", "ブンケン", "ブンケン2", 1, kWinProject);
    add("2026-08-01T10:00:00", "ヨソ", "ヨソ2", 0, 40002);
    ASSERT_TRUE(open());
    {
        // The dialog has its own block because window is its parent: it must be gone before the
        // window closes, or the parent could delete an object that lives on the stack.
        ErrHistoryDialog d(window->session(), window);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("修正履歴"));
        ASSERT_EQ(d.grid()->MaxRows(), 2);
        // GetText takes the column first, then the row: columns 1 to 3 hold the time, the old name
        // and the new name.
        EXPECT_EQ(d.grid()->GetText(1, 1), QStringLiteral("2026/06/01 10:00:00"));
        EXPECT_EQ(d.grid()->GetText(2, 1), QStringLiteral("キイロ"));
        EXPECT_EQ(d.grid()->GetText(3, 1), QStringLiteral("ミドリ"));
        EXPECT_EQ(d.grid()->GetText(2, 2), QStringLiteral("アカ"));
        d.show();
        shoot(&d, QStringLiteral("All_ErrHistory.png"));
    }
    window->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(open(true));
    ErrHistoryDialog d(window->session(), window);
    ASSERT_EQ(d.grid()->MaxRows(), 1);
    EXPECT_EQ(d.grid()->GetText(2, 1), QStringLiteral("ブンケン"));
}

TEST_F(RenameTest, HistoryOfTheProjectGoesWithTheProject)
{
    // The registry row makes the project's history part of its data.
    EXPECT_GT(dbs->master()
                  .Scalar(QStringLiteral("SELECT Count(*) FROM テーブル名称マスタ WHERE テーブル名称 = 'T_エラーチェック履歴' AND 様式分類コード <> 0"))
                  .rawNumber(),
              0);
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

TEST_F(RenameTest, AFailedReadOfTheProjectsSettingsFailsTheRename)
{
    ASSERT_TRUE(open());
    runCheck();
    typeName(QStringLiteral("ナゾノサカナ"), QStringLiteral("ナゾノウオ"));
    // Without its project column the settings table cannot give the
    // project's setting ids; the rename must not reach other projects' rows.
    exec(QStringLiteral("ALTER TABLE T_魚類調査設定 RENAME COLUMN 業務コード TO 旧業務コード"));
    // Set before the call, because the question comes up while ChangeName is running.
    boxes.answer(vbNo);  // no retry of the failed read
    EXPECT_FALSE(window->renameDialog()->ChangeName());
    EXPECT_GE(boxes.count(), 1);
    boxes.clear();
    // Counted over the whole table instead of through named(), so a renamed fish row under any
    // other setting would show up too.
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ナゾノウオ'")), 0);
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノサカナ")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

// A full-width character counts as two bytes: 81 make 162, over the limit of 160, while 80 fit
// exactly. The box keeps the longer text until ChangeName refuses it, so the message can name the
// 81 entered.
TEST_F(RenameTest, ANameLongerThanTheBoxAllowsGetsTheLengthMessage)
{
    ASSERT_TRUE(open());
    runCheck();
    typeName(QStringLiteral("ナゾノサカナ"), QString(81, QChar(u'ア')));  // 162 bytes
    EXPECT_FALSE(window->renameDialog()->ChangeName());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("(81)文字のデータが入力されました。\r\n全角(80)文字に制限されています。"));
    boxes.clear();
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("ナゾノサカナ")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);
    // Eighty full-width characters are accepted.
    typeName(QStringLiteral("ナゾノサカナ"), QString(80, QChar(u'ア')));
    EXPECT_TRUE(window->renameDialog()->ChangeName());
    EXPECT_EQ(named(QStringLiteral("T_回遊性魚類の遡上降河"), QString(80, QChar(u'ア'))), 1);
}

TEST_F(RenameTest, TheSuccessMessageComesWhenTheListShowsTheNewName)
{
    ASSERT_TRUE(open());
    runCheck();
    typeName(QStringLiteral("ナゾノサカナ"), QStringLiteral("ナゾノウオ"));
    const int row = window->grid()->ActiveRow();
    QStringList shownAtMessage;
    // Notes the text of each message and the name the list shows at that moment. The handler
    // refers to local variables, so it is taken out again right after the click.
    MessageService::setHandler([&](const MessageBoxCall& c) {
        shownAtMessage << c.text << window->grid()->GetText(kErrColName, row);
        return vbOK;
    });
    QTest::mouseClick(window->renameDialog()->changeButton(), Qt::LeftButton);
    MessageService::setHandler({});
    // Each message adds two entries, so a size of 2 means exactly one message.
    ASSERT_EQ(shownAtMessage.size(), 2);
    EXPECT_EQ(shownAtMessage[0], QStringLiteral("種名を変更しました。\nもう一度エラーチェックを実行して下さい。"));
    // A list refreshed only after the message would give ナゾノサカナ here.
    EXPECT_EQ(shownAtMessage[1], QStringLiteral("ナゾノウオ"));
}

// The cross-section results carry no 業務コード: a rename over the whole
// project must stamp them with a cross-section of the project, so the stamp
// and the change notice stay while the rows remain.
class BaseMapRenameTest : public NameCheckTest {};

TEST_F(BaseMapRenameTest, SpeciesViewRenameKeepsTheStampsOfTheCrossSectionResults)
{
    constexpr int32_t kProject = 40001;
    OpenProject(kProject, 3, 2);
    ASSERT_TRUE(LoadMasters());
    exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 5, '断面5')"), {L(kProject)});
    // Only 60002 gets results below. Code that simply took the project's first cross-section would
    // land on 60001, which has none.
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回, 季節コード) VALUES (60001, ?, 5, 1, 1), "
                        "(60002, ?, 5, 2, 2)"),
         {L(kProject), L(kProject)});
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID, 調査地区, 調査回, 種名) VALUES (60002, 5, 2, 'ナゾノクサ'), (60002, 5, 2, 'ヨシ')"));
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_植生断面調査結果"), 60002));
    const QString stamp = QStringLiteral("業務コード = ? AND テーブル番号 = 3043");
    // Shows that the stamp is there beforehand, so the same check after the rename can prove that
    // it stayed.
    ASSERT_EQ(count(QStringLiteral("T_データ更新日"), stamp, {L(kProject)}), 1);

    NameCheckSession session;
    ASSERT_TRUE(InitErrCheck(session, false));
    ErrCheckRow row;
    row.name = QStringLiteral("ナゾノクサ");  // species view: no order number
    ASSERT_TRUE(ChangeSpeciesName(session, row, QStringLiteral("ナゾノクサモドキ")));
    EXPECT_EQ(count(QStringLiteral("T_植生断面調査結果"), QStringLiteral("種名 = 'ナゾノクサモドキ'")), 1);
    EXPECT_EQ(count(QStringLiteral("T_データ更新日"), stamp, {L(kProject)}), 1);
    // The same condition text serves both tables, which share the two column names.
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル"), stamp + QStringLiteral(" AND 更新区分 = 1"), {L(kProject)}), 1);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // All three answers are filled optionals: an empty one would fail each comparison, so it must
    // not be confused with 0 or -1.
    EXPECT_EQ(ProjectStampKey(QStringLiteral("T_植生断面調査結果")), std::optional<int32_t>(60002));
    EXPECT_EQ(ProjectStampKey(QStringLiteral("T_植物組成調査結果")), std::optional<int32_t>(0));
    EXPECT_EQ(ProjectStampKey(QStringLiteral("T_重要種一覧表")), std::optional<int32_t>(-1));
}

}  // namespace
}  // namespace fendle::test
