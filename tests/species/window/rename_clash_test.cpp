// The name check's 種名変更 over the river sample survey, where the new name
// already stands in the unit of the misspelt row: the fish unit St.1
// 春季[1] 1 holds アユ (12, 18.5 cm, 12.3 cm) and a row mistyped 「アユー」;
// the flora unit of round 3 holds ツルヨシ and a row 「ツルヨシー」. The
// rename asks once, naming the unit; はい puts the two rows together in the
// row that stands (the fish counts added, the longer maximum and the shorter
// minimum, both remarks, a mark of either row, the standing row's life
// type), いいえ leaves the mistyped row in that unit and
// renames the others, キャンセル changes nothing. The fish result form then
// saves the unit without 「種名が重複しています。」. A flora row is a place of
// its own on the map (its 結果用GISリンクキー), so two flora rows are never
// put together: the question offers OK (the row left, its key with it) and
// キャンセル.

#include "entry/common/ResultGrid.h"
#include "entry/fish/FishResultForm.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/SpreadGrid.h"
#include "species/NameCheckWindow.h"
#include "species/SpeciesRename.h"
#include "support/GridTyping.h"
#include "support/RawSql.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {
namespace {

class RenameClashTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
    QStringList raw(const QString& sql) { return RawFileRows(AppConfig.InputDbPath, sql); }
    // A row mistyped into a unit after the unit's rows (as the form numbers
    // them); a fish unit is a setting's method, that of the row reference.
    void mistype(const QString& table, int32_t setting, const QString& reference, const QString& name, const QString& columns,
                 const QString& values)
    {
        const bool fish = table.startsWith(QStringLiteral("T_魚類"));
        const QString unit = fish ? QStringLiteral(" AND 方法ID = (SELECT 方法ID FROM [%1] WHERE 調査設定ID = %2 AND 種名 = '%3')")
                                        .arg(table).arg(setting).arg(reference)
                                  : QString();
        RawInputSql(QStringLiteral("INSERT INTO [%1] (調査設定ID%2, 種名, 入力順2, %3) SELECT %4%5, '%6', Max(入力順2) + 1, %7 FROM [%1] "
                                   "WHERE 調査設定ID = %4%8")
                        .arg(table, fish ? QStringLiteral(", 方法ID") : QString(), columns)
                        .arg(setting)
                        .arg(fish ? QStringLiteral(", 方法ID") : QString(), name, values, unit));
    }
    // The check window of the project's data menu, run, the row of name
    // selected and the rename dialog typed with the new name.
    ErrCheckWindow* renameFrom(int32_t project, const QString& name, const QString& newName, ScriptedMessages& boxes)
    {
        All_Main* menu = OpenGroupDataMenu(project, false);
        if (!menu) return nullptr;
        QTest::mouseClick(menu->Command1[7], Qt::LeftButton);
        QApplication::processEvents();
        auto* w = qobject_cast<ErrCheckWindow*>(FindOpenForm(QStringLiteral("All_ErrList")));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        QTest::mouseClick(w->checkButton(), Qt::LeftButton);
        QApplication::processEvents();
        boxes.clear();
        int row = 0;
        for (int r = 1; r <= w->grid()->MaxRows(); ++r)
            if (w->grid()->GetText(kErrColName, r) == name) row = r;
        EXPECT_GT(row, 0) << "the check lists no " << name.toStdString();
        if (row == 0) return nullptr;
        w->grid()->SetActiveCell(kErrColName, row);
        w->SelectGridRow(row);
        SpeciesRenameDialog* d = w->renameDialog();
        EXPECT_TRUE(d->isVisible());
        d->nameBox()->setText(newName);
        return w;
    }
    // The fish result form: every unit shows each species once, and the unit
    // that holds アユ with 15 fish saves a remark typed on that row without a box.
    void fishFormSavesTheUnit(ScriptedMessages& boxes)
    {
        bool saved = false;
        WalkStageWindows(
            db->survey(), false,
            [&](const QString& name, const std::function<WalkedWindow()>& open) {
                if (name != QStringLiteral("Gyo_G_Kekka") || saved) return;
                WalkedWindow o = open();
                ASSERT_TRUE(o.window);
                SpreadGrid* units = UnitList(o.window);
                auto* grid = o.window->findChild<ResultGrid*>(QStringLiteral("vaSpread1"));
                ASSERT_TRUE(units && grid);
                const int col = grid->SpeciesColumn();
                for (int u = 1; u <= units->MaxRows() && !saved; ++u) {
                    ShowUnit(o.window, u);
                    int ayu = 0, row = 0;
                    for (int r = 1; r <= grid->MaxRows(); ++r)
                        if (grid->GetText(col, r) == QStringLiteral("アユ")) {
                            ++ayu;
                            row = r;
                        }
                    EXPECT_LE(ayu, 1) << "unit " << u << " shows アユ twice";
                    if (row == 0 || grid->GetText(Gyo_G_Kekka::ColCount, row) != QStringLiteral("15")) continue;
                    TypeCell(grid, Gyo_G_Kekka::ColRemarks, row, QStringLiteral("再保存"));
                    QPushButton* save = SaveButton(o.window);
                    ASSERT_TRUE(save && save->isEnabled());
                    boxes.clear();
                    QTest::mouseClick(save, Qt::LeftButton);
                    QApplication::processEvents();
                    EXPECT_EQ(boxes.texts(), QStringList()) << "the unit saves without a box";
                    EXPECT_FALSE(save->isEnabled());
                    saved = true;
                }
                CloseWalked(o);
            },
            [](const SampleProject& sp) { return sp.group == 1; });
        EXPECT_TRUE(saved) << "no unit of the fish result form holds the merged アユ";
        EXPECT_EQ(raw(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 種名 = 'アユ' AND 備考 = '稚魚再保存'")), QStringList{QStringLiteral("1")})
            << raw(QStringLiteral("SELECT 種名 || '|' || 個体数 || '|' || IfNull(備考, '-') FROM T_魚類調査結果 WHERE 種名 LIKE 'アユ%'")).join(u',').toStdString();
    }
};

TEST_P(RenameClashTest, ARenameToANameTheUnitHoldsAsksAndPutsTheRowsTogetherOrLeavesThem)
{
    struct Case {
        const char* what;
        int group;
        int answer;
        int buttons;        // the question's buttons
        QStringList unit;   // the clashing unit's rows of both names, 種名|個体数|最大長|最小長|備考|写真|標本|目視観察|生活型
                            // (flora 種名|備考|結果用GISリンクキー), in order
        QStringList other;  // the fish unit without the name: its misspelt row
    };
    const Case cases[] = {
        {"fish, はい", 1, vbYes, vbYesNoCancel, {QStringLiteral("アユ|15|20.0|10.0|稚魚|-1|-1|-1|2")}, {QStringLiteral("アユ|2|9.0|8.0||0|0|0|")}},
        {"fish, いいえ", 1, vbNo, vbYesNoCancel, {QStringLiteral("アユー|3|20.0|10.0|稚魚|0|0|-1|9"), QStringLiteral("アユ|12|18.5|12.3||-1|-1|0|2")},
         {QStringLiteral("アユ|2|9.0|8.0||0|0|0|")}},
        {"fish, キャンセル", 1, vbCancel, vbYesNoCancel, {QStringLiteral("アユー|3|20.0|10.0|稚魚|0|0|-1|9"), QStringLiteral("アユ|12|18.5|12.3||-1|-1|0|2")},
         {QStringLiteral("アユー|2|9.0|8.0||0|0|0|")}},
        {"flora, OK", 3, vbOK, vbOKCancel, {QStringLiteral("ツルヨシ||RSF0003_RSO0001"), QStringLiteral("ツルヨシー|河岸|RSF0003_RSO0099")}, {}},
        {"flora, キャンセル", 3, vbCancel, vbOKCancel, {QStringLiteral("ツルヨシ||RSF0003_RSO0001"), QStringLiteral("ツルヨシー|河岸|RSF0003_RSO0099")}, {}},
    };
    const QString fishUnit = QStringLiteral(
        "SELECT 種名 || '|' || 個体数 || '|' || 最大長 || '|' || 最小長 || '|' || IfNull(備考, '') || '|' || 写真 || '|' || 標本 || '|' || 目視観察 || '|' || "
        "IfNull(魚類生活型コード, '') FROM T_魚類調査結果 WHERE 調査設定ID = %1 AND "
        "方法ID = (SELECT 方法ID FROM T_魚類調査結果 WHERE 調査設定ID = %1 AND 種名 = '%2') AND 種名 LIKE 'アユ%' ORDER BY 入力順2");
    const QString floraUnit = QStringLiteral(
        "SELECT 種名 || '|' || IfNull(備考, '') || '|' || IfNull(結果用GISリンクキー, '') FROM T_植物相調査結果 WHERE 調査設定ID = 3 AND 種名 LIKE 'ツルヨシ%' "
        "ORDER BY 入力順2");
    int worked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (worked > 0) {  // a fresh copy of the sample for each case
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        const bool isFish = c.group == 1;
        const SampleProject* p = db->survey().find(c.group, 1);
        ASSERT_NE(p, nullptr);
        const QString oldName = isFish ? QStringLiteral("アユー") : QStringLiteral("ツルヨシー");
        const QString newName = isFish ? QStringLiteral("アユ") : QStringLiteral("ツルヨシ");
        if (isFish) {
            // St.1 春季[1] 1's first method holds アユ; setting 6's first method holds オイカワ and no アユ
            ASSERT_EQ(raw(fishUnit.arg(1).arg(QStringLiteral("アユ"))), QStringList{QStringLiteral("アユ|12|18.5|12.3||-1|-1|0|2")});
            ASSERT_EQ(raw(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 調査設定ID = 6 AND 種名 = 'アユ'")), QStringList{QStringLiteral("0")});
            // seen, not caught: a mark the standing row lacks, and a life type of its own
            mistype(QStringLiteral("T_魚類調査結果"), 1, QStringLiteral("アユ"), oldName, QStringLiteral("個体数, 最大長, 最小長, 備考, 目視観察, 魚類生活型コード"),
                    QStringLiteral("3, 20.0, 10.0, '稚魚', -1, 9"));
            // typed as the unit's first row: the rows after it close up when it goes
            RawInputSql(QStringLiteral("UPDATE T_魚類調査結果 SET 入力順2 = CASE WHEN 種名 = 'アユー' THEN 1 ELSE 入力順2 + 1 END "
                                       "WHERE 調査設定ID = 1 AND 方法ID = (SELECT 方法ID FROM T_魚類調査結果 WHERE 調査設定ID = 1 AND 種名 = 'アユ')"));
            mistype(QStringLiteral("T_魚類調査結果"), 6, QStringLiteral("オイカワ"), oldName, QStringLiteral("個体数, 最大長, 最小長"),
                    QStringLiteral("2, 9.0, 8.0"));
        } else {
            ASSERT_EQ(raw(floraUnit), QStringList{QStringLiteral("ツルヨシ||RSF0003_RSO0001")});
            // the mistyped row has its own place on the map
            mistype(QStringLiteral("T_植物相調査結果"), 3, QString(), oldName, QStringLiteral("備考, 結果用GISリンクキー"),
                    QStringLiteral("'河岸', 'RSF0003_RSO0099'"));
        }
        ScriptedMessages boxes;
        ErrCheckWindow* w = renameFrom(p->code, oldName, newName, boxes);
        ASSERT_NE(w, nullptr);
        boxes.answer(c.answer);
        if (c.answer != vbCancel) boxes.answer(vbOK);
        QTest::mouseClick(w->renameDialog()->changeButton(), Qt::LeftButton);
        QApplication::processEvents();
        // One question naming the unit where the name stands, then (unless
        // cancelled) the rename's own message.
        ASSERT_GE(boxes.count(), 1);
        const QString question = boxes.calls().first().text;
        EXPECT_EQ(boxes.calls().first().buttons(), c.buttons) << question.toStdString();
        EXPECT_TRUE(question.startsWith(QStringLiteral("「%1」は次の調査単位にすでに入力されています。").arg(newName))) << question.toStdString();
        EXPECT_TRUE(question.contains(isFish ? QStringLiteral("　魚類調査結果　St.1 春季[1] 1 ") : QStringLiteral("　植物相調査結果　")))
            << question.toStdString();
        EXPECT_EQ(question.count(QStringLiteral("調査結果　")), 1) << "one unit holds the name: " << question.toStdString();
        const QStringList after = boxes.texts().mid(1);
        // The flora unit holds the sample's only 「ツルヨシー」: left, nothing is
        // renamed, so nothing is said to be (the list keeps its finding).
        if (c.answer == vbCancel || !isFish) {
            EXPECT_EQ(after, QStringList());
            EXPECT_EQ(raw(QStringLiteral("SELECT Count(*) FROM T_エラーチェック履歴")), QStringList{QStringLiteral("0")});
        } else {
            EXPECT_EQ(after, QStringList{QStringLiteral("種名を変更しました。\nもう一度エラーチェックを実行して下さい。")});
        }
        if (isFish) {
            EXPECT_EQ(raw(fishUnit.arg(1).arg(QStringLiteral("アユ"))), c.unit);
            EXPECT_EQ(raw(fishUnit.arg(6).arg(QStringLiteral("オイカワ"))), c.other);
        } else {
            EXPECT_EQ(raw(floraUnit), c.unit);
            int listed = 0;
            for (int r = 1; r <= w->grid()->MaxRows(); ++r) listed += w->grid()->GetText(kErrColName, r) == oldName;
            EXPECT_EQ(listed, 1) << "the check list names the row as it stands";
        }
        // Every unit's rows are numbered 1..n still.
        const QString table = isFish ? QStringLiteral("T_魚類調査結果") : QStringLiteral("T_植物相調査結果");
        const QString unitKey = isFish ? QStringLiteral("調査設定ID, 方法ID") : QStringLiteral("調査設定ID");
        EXPECT_EQ(raw(QStringLiteral("SELECT Count(*) FROM (SELECT %2 FROM [%1] GROUP BY %2 HAVING Max(入力順2) <> Count(*) OR Min(入力順2) <> 1)")
                          .arg(table, unitKey)),
                  QStringList{QStringLiteral("0")});
        w->close();
        QApplication::processEvents();
        if (isFish && c.answer == vbYes) fishFormSavesTheUnit(boxes);
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(cases)));
}

// The other groups whose units hold a species once, over the sample: the
// benthic and insect counts added and both remarks kept by はい; a
// composition layer's cover cannot be put together, so the question offers
// OK (the row left: nothing renamed, nothing said) and キャンセル.
TEST_P(RenameClashTest, TheCountedGroupsAddTheirCountsAndACompositionLayerLeavesTheRow)
{
    struct Case {
        const char* what;
        int group, subItem;
        const char16_t* table;
        int setting;
        const char16_t* standing;  // the name the unit holds
        const char16_t* columns;   // of the mistyped row
        const char16_t* values;
        int answer, buttons;
        const char16_t* shown;  // the unit's rows of both names after the answer: 種名|個体数 or cover|備考 or sociability
    };
    const Case cases[] = {
        {"benthic, はい", 2, 1, u"T_底生調査結果", 1, u"ゲンジボタル", u"個体数, 備考", u"3, '成虫'", vbYes, vbYesNoCancel, u"ゲンジボタル|5|幼虫、成虫"},
        {"insects, はい", 6, 1, u"T_昆虫調査結果", 1, u"アキアカネ", u"個体数", u"4", vbYes, vbYesNoCancel, u"アキアカネ|5|灯火に飛来"},
        {"composition, OK", 3, 2, u"T_植物組成調査結果", 1, u"ヨシ", u"植生階層コード, 被度, 群度", u"4, '1', '1'", vbOK, vbOKCancel,
         u"ヨシ|5|5,ヨシー|1|1"},
    };
    int worked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (worked > 0) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        const SampleProject* p = db->survey().find(c.group, c.subItem);
        ASSERT_NE(p, nullptr);
        const QString table = QString::fromUtf16(c.table), standing = QString::fromUtf16(c.standing);
        const QString oldName = standing + QStringLiteral("ー");
        const bool composition = table == QStringLiteral("T_植物組成調査結果");
        const QString unit = QStringLiteral("SELECT 種名 || '|' || %1 FROM [%2] WHERE 調査設定ID = %3 AND 種名 LIKE '%4%' ORDER BY 入力順2")
                                 .arg(composition ? QStringLiteral("被度 || '|' || 群度") : QStringLiteral("個体数 || '|' || IfNull(備考, '')"), table)
                                 .arg(c.setting)
                                 .arg(standing);
        ASSERT_EQ(raw(unit).size(), 1) << "the unit holds " << standing.toStdString() << " once";
        mistype(table, c.setting, QString(), oldName, QString::fromUtf16(c.columns), QString::fromUtf16(c.values));
        ScriptedMessages boxes;
        ErrCheckWindow* w = renameFrom(p->code, oldName, standing, boxes);
        ASSERT_NE(w, nullptr);
        boxes.answer(c.answer);
        if (c.answer == vbYes) boxes.answer(vbOK);
        QTest::mouseClick(w->renameDialog()->changeButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.calls().first().buttons(), c.buttons) << boxes.calls().first().text.toStdString();
        EXPECT_TRUE(boxes.calls().first().text.startsWith(QStringLiteral("「%1」は次の調査単位にすでに入力されています。").arg(standing)))
            << boxes.calls().first().text.toStdString();
        EXPECT_EQ(boxes.texts().mid(1), c.answer == vbYes ? QStringList{QStringLiteral("種名を変更しました。\nもう一度エラーチェックを実行して下さい。")} : QStringList());
        EXPECT_EQ(raw(unit), QString::fromUtf16(c.shown).split(u','));
        EXPECT_EQ(raw(QStringLiteral("SELECT Count(*) FROM (SELECT 調査設定ID FROM [%1] GROUP BY 調査設定ID%2 HAVING Max(入力順2) <> Count(*) OR Min(入力順2) <> 1)")
                          .arg(table, composition ? QStringLiteral(", 植生階層コード") : QString())),
                  QStringList{QStringLiteral("0")})
            << "every unit's rows numbered 1..n";
        w->close();
        QApplication::processEvents();
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(cases)));
}

INSTANTIATE_TEST_SUITE_P(Editions, RenameClashTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
