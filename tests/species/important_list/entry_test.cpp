// Typing a list into a new project: species, river rows and designations,
// the column-7 rule, saves numbered 1..N over the whole project, and the
// window opened from the fish results menu.

#include "ImportantListFixture.h"

namespace fendle::test {

class EntryTest : public TokuIchiranTest {};

// Follows one window from an empty project to two saved species, each step building on the state
// the last one left. It opens the list from the results menu rather than with openWindow, to check
// that the menu is disabled and given back.
TEST_F(EntryTest, NewProjectTypedFromTheResultsMenuAndSaved)
{
    // The results menu is opened by its name below, so the fish windows are registered first.
    RegisterFishWindows();
    ScriptedMessages boxes;
    auto* seiri = qobject_cast<Gyo_M_Seiri*>(OpenModelessWindow(QStringLiteral("Gyo_M_Seiri"), menu.get(), QStringLiteral("結果とりまとめ")));
    ASSERT_NE(seiri, nullptr);
    QApplication::processEvents();
    click(seiri->Command1(1));
    W* w = nullptr;
    // The menu click returns no pointer to the window it opened, so it is looked up among the
    // top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<W*>(top)) w = t;
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("魚類重要種一覧表"));
    EXPECT_FALSE(seiri->isEnabled()) << "the menu waits while the list is open";
    EXPECT_EQ(w->Label2[0]->text(), QStringLiteral("40002"));
    EXPECT_EQ(w->Label2[1]->text(), QStringLiteral("重要種テスト業務"));

    // nothing stored yet
    EXPECT_EQ(w->SS_SyuName->MaxRows(), 1);
    EXPECT_EQ(w->SS_Kasen->MaxRows(), 1);
    // The buttons are told apart by index: 0 saves, 2 deletes the species and 3 deletes the
    // current river row. None has anything to work on yet.
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    EXPECT_FALSE(w->Command1[2]->isEnabled());
    EXPECT_FALSE(w->Command1[3]->isEnabled());
    // The designation grid keeps a minimum height, so there are empty rows below the three
    // designations; row 5 is clicked later for that reason.
    EXPECT_EQ(w->SS1->MaxRows(), W::kMinKubunRows);
    EXPECT_EQ(w->SS1->GetText(W::KbAbbrev, 3), QStringLiteral("滋賀RDB"));
    EXPECT_EQ(w->SS1->GetText(W::KbRegion, 3), QStringLiteral("滋賀県"));
    EXPECT_EQ(w->SS1->GetText(W::KbYear, 3), QStringLiteral("2021年"));
    EXPECT_TRUE(w->SS_Kasen->IsColHidden(W::KBank)) << "fish rows have no bank";
    EXPECT_FALSE(w->SS_Kasen->IsColHidden(W::KRiver));

    TypeCell(w->SS_SyuName, W::SyuName, 1, QStringLiteral("アカザ"));
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    EXPECT_TRUE(w->Command1[2]->isEnabled());
    // Text in the last species row adds a new empty row below it, so there is a place for the next
    // species.
    EXPECT_EQ(w->SS_SyuName->MaxRows(), 2);
    EXPECT_TRUE(w->SS_Kasen->isEnabled());

    // river row 1: 石狩川 12.4-13.0, 今回 有, 前回 有 2016, surveyor 2, habitat, CR + VU
    choose(w->SS_Kasen, W::KRiver, 1, 0);
    TypeCell(w->SS_Kasen, W::KDist1, 1, QStringLiteral("12.4"));
    TypeCell(w->SS_Kasen, W::KDist2, 1, QStringLiteral("13"));
    // In the 今回 and 前回 lists, entry 1 is 有 and entry 2 is 無; a cell left alone is stored as 0.
    choose(w->SS_Kasen, W::KKonkai, 1, 1);
    EXPECT_TRUE(w->SS_Kasen->LockAt(W::KZenkaiYear, 1)) << "column 7 waits for 前回 有";
    EXPECT_EQ(w->SS_Kasen->BackColorAt(W::KZenkaiYear, 1), W::LockedColor());
    choose(w->SS_Kasen, W::KZenkai, 1, 1);
    EXPECT_FALSE(w->SS_Kasen->LockAt(W::KZenkaiYear, 1));
    EXPECT_EQ(w->SS_Kasen->BackColorAt(W::KZenkaiYear, 1), QColor(Qt::white));
    TypeCell(w->SS_Kasen, W::KZenkaiYear, 1, QStringLiteral("2016"));
    // Entry 2 is the second surveyor, so this list counts its people from 1, unlike the river
    // list, where entry 0 is already the first river. The affiliation is filled in from the chosen
    // person.
    choose(w->SS_Kasen, W::KStaff, 1, 2);
    EXPECT_EQ(w->SS_Kasen->GetText(W::KAffiliation, 1), QStringLiteral("石狩環境調査"));
    TypeCell(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("瀬の石の下"));
    // Designation clicks go to the current river row, so row 1 is made current before CR and VU
    // are clicked.
    w->SS_Kasen->SetActiveCell(W::KRiver, 1);
    clickRow(w->SS1, 1);
    clickRow(w->SS1, 2);
    EXPECT_TRUE(w->IsKubunSelected(1));
    EXPECT_TRUE(w->IsKubunSelected(2));
    EXPECT_EQ(w->SS1->BackColorAt(1, 1), W::SelectedColor());
    EXPECT_EQ(w->SS_Kasen->GetText(W::KKubun, 1), QStringLiteral("40001\r\n60001"));
    clickRow(w->SS1, 5);  // an empty row takes no selection
    EXPECT_FALSE(w->IsKubunSelected(5));
    // The asterisk marks a river row with unsaved changes; it is gone again after the save below.
    EXPECT_EQ(w->SS_Kasen->GetText(W::KMark, 1), QStringLiteral("*"));

    // river row 2: 空知川, 前回 有 then 無: column 7 cleared and locked again
    choose(w->SS_Kasen, W::KRiver, 2, 1);
    EXPECT_FALSE(w->IsKubunSelected(1)) << "row 2 shows its own designations";
    choose(w->SS_Kasen, W::KZenkai, 2, 1);
    TypeCell(w->SS_Kasen, W::KZenkaiYear, 2, QStringLiteral("2010"));
    choose(w->SS_Kasen, W::KZenkai, 2, 2);
    // Going back to 無 discards the typed 2010 as well as locking the cell, so no year can stay
    // behind without a previous record. The save then stores the year as 0.
    EXPECT_EQ(w->SS_Kasen->GetText(W::KZenkaiYear, 2), QString());
    EXPECT_TRUE(w->SS_Kasen->LockAt(W::KZenkaiYear, 2));
    w->SS_Kasen->SetActiveCell(W::KRiver, 2);
    clickRow(w->SS1, 3);
    // The grid keeps one empty river row after the two filled ones.
    EXPECT_EQ(w->SS_Kasen->MaxRows(), 3);
    // back on row 1 its designations are selected again
    w->SS_Kasen->SetActiveCell(W::KRiver, 1);
    EXPECT_TRUE(w->IsKubunSelected(1));
    EXPECT_FALSE(w->IsKubunSelected(3));

    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    // distances left empty are none (Null), not 0 km
    EXPECT_EQ(stored(QStringLiteral("整列番号, 種名, 種コード, 河川コード, 距離1, 距離2, 左右岸コード, 今回情報, 前回情報, 前回年度, 調査者氏名, "
                                    "調査者所属, 生息状況, 特定種区分, 調査地区")),
              QStringList({QStringLiteral("1|アカザ|NULL|810101|12.4|13|-1|1|1|2016|佐藤花子|石狩環境調査|瀬の石の下|40001+60001|NULL"),
                           QStringLiteral("2|アカザ|NULL|810102|NULL|NULL|-1|0|2|0|NULL|NULL|NULL|100001|NULL")}));
    EXPECT_EQ(w->SS_Kasen->GetText(W::KOrder, 2), QStringLiteral("2")) << "the grid shows the stored numbers";
    EXPECT_EQ(w->SS_Kasen->GetText(W::KMark, 1), QString());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_重要種一覧表"), kImportantProject));

    // a second species typed on the empty row; the project is numbered 1..3
    goSpecies(w, 2);
    // The first species was just saved, so moving away from it raises no question.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(w->SS_Kasen->MaxRows(), 1) << "a new species starts with an empty river grid";
    TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("アユモドキ"));
    // Entry 1 is 空知川, the river アカザ already uses in its second row. One river may appear under
    // several species.
    choose(w->SS_Kasen, W::KRiver, 1, 1);
    clickRow(w->SS1, 1);
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|NULL|瀬の石の下"), QStringLiteral("2|アカザ|810102|NULL|NULL"),
                                     QStringLiteral("3|アユモドキ|810102|NULL|NULL")}));
    EXPECT_EQ(w->SS_SyuName->ActiveRow(), 2) << "the saved species stays current";
    // This column holds the name as it is in the database, apart from the name being typed, and
    // catches up once the save succeeds.
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuStoredName, 2), QStringLiteral("アユモドキ"));

    screenshot(w, QStringLiteral("Toku_Ichiran.png"));

    // closing gives the menu back
    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(seiri->isEnabled());
}

TEST_F(EntryTest, RowsOfOneSpeciesGroupByFullWidthNameAndOtherProjectsStay)
{
    // The two spellings of アカザ are stored with ウグイ between them, so the window has to bring
    // together rows that are neither equal in text nor next to each other.
    storeRow(1, QStringLiteral("ｱｶｻﾞ"), 810101, 1, QStringLiteral("半角"), QStringLiteral("60001"));
    storeRow(2, QStringLiteral("ウグイ"), 810101, 2, QString(), QStringLiteral("40001"));
    storeRow(3, QStringLiteral("アカザ"), 810102, 3, QStringLiteral("全角"), QStringLiteral("60001"));
    // Another project uses list number 1 too, so a save that renumbered without regard to the
    // project would touch this row.
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名) VALUES (70000, 1, '他業務')"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SpeciesDataRows(), 2);
    // The species shows the spelling of its first stored row, here the half-width one.
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 1), QStringLiteral("ｱｶｻﾞ"));
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 2), QStringLiteral("ウグイ"));
    EXPECT_EQ(w->KasenDataRows(), 2) << "both widths are rows of one species";
    EXPECT_EQ(w->SS_Kasen->GetText(W::KHabitat, 2), QStringLiteral("全角"));
    EXPECT_TRUE(w->IsKubunSelected(2)) << "row 1 shows VU";

    // saving the species keeps its rows together in front of ウグイ
    retype(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("淵"));
    // The save gives both rows the spelling shown and renumbers the project: the old row 3 becomes
    // 2 and ウグイ moves from 2 to 3. District 3 beside the new number 2 shows that the record was
    // moved, not written afresh.
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|ｱｶｻﾞ|810101|1|淵"), QStringLiteral("2|ｱｶｻﾞ|810102|3|全角"),
                                     QStringLiteral("3|ウグイ|810101|2|NULL")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード = 70000 AND 整列番号 = 1")), 1);
}

// Checks which river-grid columns each survey group and edition shows. Two of the cases also save,
// because the visible columns decide what a row must contain and what is stored for a value nobody
// could choose.
TEST_F(EntryTest, BankColumnByGroupAndDamEditionColumns)
{
    struct Case {
        int flag, group, sub;
        bool riverHidden, bankHidden;
        QString caption;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1, 0, false, true, QStringLiteral("魚類重要種一覧表")},
             {0, 2, 0, false, true, QStringLiteral("底生動物重要種一覧表")},
             {0, 3, 1, false, false, QStringLiteral("植物重要種一覧表")},
             {0, 3, 2, false, false, QStringLiteral("河川環境基図作成調査重要種一覧表")},
             {0, 4, 0, false, true, QStringLiteral("鳥類重要種一覧表")},
             {0, 5, 0, false, false, QStringLiteral("両生類・爬虫類・哺乳類重要種一覧表")},
             {0, 6, 0, false, false, QStringLiteral("陸上昆虫類重要種一覧表")},
             {1, 1, 0, true, true, QStringLiteral("魚類重要種一覧表")},
             {1, 3, 2, true, true, QStringLiteral("ダム湖環境基図作成調査重要種一覧表")},
             {1, 5, 0, true, true, QStringLiteral("両生類・爬虫類・哺乳類重要種一覧表")},
         }) {
        SCOPED_TRACE(c.caption.toStdString() + " edition " + std::to_string(c.flag));
        // The edition and the group are set before the window opens, since its caption and columns
        // depend on both.
        AppConfig.Systemflag = c.flag;
        CurrentGyomu.分野コード = static_cast<int16_t>(c.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(c.sub);
        ScriptedMessages boxes;
        W* w = openWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        // The loop relies on the river and distance columns having consecutive numbers from KRiver
        // to KDist2.
        for (int col = W::KRiver; col <= W::KDist2; ++col) EXPECT_EQ(w->SS_Kasen->IsColHidden(col), c.riverHidden) << col;
        EXPECT_EQ(w->SS_Kasen->IsColHidden(W::KBank), c.bankHidden);
        if (c.flag == 1) {
            EXPECT_DOUBLE_EQ(w->SS_Kasen->ColWidth(W::KStaff), 15.5);
            EXPECT_DOUBLE_EQ(w->SS_Kasen->ColWidth(W::KAffiliation), 20.0);
            EXPECT_NEAR(w->SS_Kasen->ColWidth(W::KHabitat), 45.01, 0.01);
        }
        if (c.flag == 0 && c.group == 5) {
            // the bank is stored as its master code; none chosen is −1
            TypeCell(w->SS_SyuName, W::SyuName, 1, QStringLiteral("カジカガエル"));
            choose(w->SS_Kasen, W::KRiver, 1, 0);
            // The position in the list is not the stored code: entry 1 is saved as bank code 2.
            // The second river row gets no bank and is saved as -1.
            choose(w->SS_Kasen, W::KBank, 1, 1);
            clickRow(w->SS1, 2);
            choose(w->SS_Kasen, W::KRiver, 2, 1);
            // Each river row needs a designation of its own, so the same one is clicked again for
            // row 2.
            clickRow(w->SS1, 2);
            click(w->Command1[0]);
            ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            EXPECT_EQ(stored(QStringLiteral("整列番号, 左右岸コード")), QStringList({QStringLiteral("1|2"), QStringLiteral("2|-1")}));
        }
        if (c.flag == 1 && c.group == 1) {
            // the dam edition needs no river: a designation is enough
            TypeCell(w->SS_SyuName, W::SyuName, 1, QStringLiteral("イトヨ"));
            choose(w->SS_Kasen, W::KKonkai, 1, 1);
            clickRow(w->SS1, 1);
            click(w->Command1[0]);
            ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            // With the river column hidden the river code is saved as 0, not Null.
            EXPECT_EQ(stored(QStringLiteral("整列番号, 種名, 河川コード, 今回情報")), QStringList({QStringLiteral("1|イトヨ|0|1")}));
            screenshot(w, QStringLiteral("Toku_Ichiran_dam.png"));
        }
        w->close();
        QApplication::processEvents();
        // The two saving cases leave rows behind, and the next case types into species row 1,
        // which has to be empty.
        exec(QStringLiteral("DELETE FROM T_重要種一覧表"));
    }
}

TEST_F(EntryTest, DamEditionKeepsRiverCodesItCannotShow)
{
    AppConfig.Systemflag = 1;
    // the acquisition may store a river that is not one of the project's
    storeRow(1, QStringLiteral("アカザ"), 810103, 1, QString(), QStringLiteral("60001"));
    // 810103 is outside the project and the river column is hidden in this edition, so the user
    // can neither see nor correct the code. A save for another edit has to write it back unchanged
    // instead of the 0 that a row without a river gets.
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    TypeCell(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("湖岸"));
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810103|1|湖岸")}));
}

TEST_F(EntryTest, DesignationDialogOffersTheSaveAndReloads)
{
    storeRow(1, QStringLiteral("アカザ"), 810101, 1, QString(), QStringLiteral("60001"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    TypeCell(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("淵"));
    // Cancel: nothing happens
    boxes.answer(vbCancel);
    // The habitat is still unsaved, so the button asks before it opens the designation dialog.
    // Cancel keeps the edit and Save enabled.
    click(w->Command2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが変更されています。\r\n保存しますか？"));
    EXPECT_TRUE(w->Command1[0]->isEnabled());

    // Yes saves, then the dialog opens; a designation chosen there shows after it closes
    bool dialogSeen = false;
    // The modal dialog holds up the click further down until it closes, so its steps are queued
    // beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Toku_K_Sentaku*>(QApplication::activeModalWidget());
        // If another window or none is modal, the callback gives up and dialogSeen stays false,
        // which fails the check after the click.
        if (!d) return;
        dialogSeen = true;
        for (int r = 1; r <= d->SS1->MaxRows(); ++r)
            if (d->SS1->GetText(Toku_K_Sentaku::ColCode, r) == QStringLiteral("50001")) d->SS1->SetActiveCell(1, r);
        QTest::mouseClick(d->Command2, Qt::LeftButton);
        QTest::mouseClick(d->Command1[0], Qt::LeftButton);
        // Without this close the dialog would go on waiting and the click that opened it would not
        // return.
        d->close();
    });
    boxes.clear();
    boxes.answer(vbYes);
    click(w->Command2);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|1|淵")}));
    // The new designation comes fourth, after 100001: the rows follow the order in which they were
    // chosen, not their codes.
    EXPECT_EQ(w->SS1->GetText(W::KbCode, 4), QStringLiteral("50001"));
    EXPECT_EQ(w->SS1->GetText(W::KbAbbrev, 4), QStringLiteral("EN"));
    EXPECT_FALSE(w->Command1[0]->isEnabled());
}

TEST_F(EntryTest, AutomaticAcquisitionReplacesTheListAfterItsQuestion)
{
    // The acquisition finds アカザ in this record of fish seen outside the survey districts. The
    // record names a river and a species but no designation.
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 河川コード, 目録階層コード, 種コード, 種名) VALUES (?, 810102, 0, 19000214, 'アカザ')"),
         {Value(kImportantProject)});
    storeRow(1, QStringLiteral("手入力"), 810101, 1, QStringLiteral("メモ"), QStringLiteral("40001"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    boxes.answer(vbCancel);
    click(w->Command3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("取得したデータは現在のデータに上書きされます。\r\nよろしいですか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("自動取得"));
    EXPECT_EQ(stored().size(), 1);

    boxes.answer(vbOK);
    click(w->Command3);
    // One question for each click, and no further message when the run completes.
    EXPECT_EQ(boxes.count(), 2);
    // The hand-typed row and its note are gone and numbering starts again at 1. The designation
    // 60001 was worked out by the acquisition, as the source record has none.
    EXPECT_EQ(stored(QStringLiteral("整列番号, 種名, 河川コード, 今回情報, 特定種区分")), QStringList({QStringLiteral("1|アカザ|810102|1|60001")}));
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 1), QStringLiteral("アカザ"));
    EXPECT_EQ(w->SS_Kasen->GetText(W::KRiver, 1), QStringLiteral("空知川"));
    EXPECT_TRUE(w->IsKubunSelected(2));

    // without designations the run is refused
    exec(QStringLiteral("DELETE FROM T_重要種設定"));
    // The designations were removed directly in the database, so the window must reload to notice.
    w->ReloadAll();
    boxes.clear();
    click(w->Command3);
    // The single box is the refusal itself; the question about overwriting is not asked first.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("指定区分選択を行ってください。"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
}

// Covers every answer to the question on leaving a changed species, then both answers to the one
// on closing. The single box count for the first part runs through to 3, one for each attempted
// move.
TEST_F(EntryTest, LeavingAChangedSpeciesAsksAndClosingAsks)
{
    storeRow(1, QStringLiteral("アカザ"), 810101, 1, QString(), QStringLiteral("60001"));
    storeRow(2, QStringLiteral("ウグイ"), 810102, 2, QString(), QStringLiteral("40001"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    TypeCell(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("淵"));
    // Cancel stays; No drops the edit; the other species' rows show
    boxes.answer(vbCancel);
    // The move is undone by Cancel, so species row 1 is current again and the edit is still in the
    // river grid.
    goSpecies(w, 2);
    EXPECT_EQ(w->SS_SyuName->ActiveRow(), 1);
    EXPECT_EQ(w->SS_Kasen->GetText(W::KHabitat, 1), QStringLiteral("淵"));
    boxes.answer(vbNo);
    goSpecies(w, 2);
    EXPECT_EQ(w->SS_SyuName->ActiveRow(), 2);
    EXPECT_EQ(w->SS_Kasen->GetText(W::KRiver, 1), QStringLiteral("空知川"));
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    // No lets the move go ahead without saving: the habitat 淵 was never written.
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|1|NULL"), QStringLiteral("2|ウグイ|810102|2|NULL")}));
    // Yes saves before moving
    TypeCell(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("平瀬"));
    boxes.answer(vbYes);
    goSpecies(w, 1);
    EXPECT_EQ(w->SS_SyuName->ActiveRow(), 1);
    // The habitat lands on ウグイ, the species being left, although アカザ is current by the time the
    // table is read.
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|1|NULL"), QStringLiteral("2|ウグイ|810102|2|平瀬")}));
    EXPECT_EQ(boxes.count(), 3);

    // closing a changed window asks; No keeps it open
    TypeCell(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("淵"));
    // Closing may delete the window, so it is watched through a QPointer, which turns null then
    // instead of dangling.
    QPointer<W> guard(w);
    // The answers mean something different here: No keeps the window open, whereas on leaving a
    // species No goes ahead and drops the edit.
    boxes.answer(vbNo);
    w->close();
    QApplication::processEvents();
    ASSERT_TRUE(guard);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(boxes.last().title, QStringLiteral("終了処理"));
    boxes.answer(vbYes);
    w->close();
    QApplication::processEvents();
    // Passes whether the closed window was deleted or only hidden.
    EXPECT_FALSE(guard && guard->isVisible());
}

TEST_F(EntryTest, CtrlEAndDoubleClickTakeThePickedName)
{
    ScriptedMessages boxes;
    // The assistant must exist before a name can be picked in it. TearDown releases it.
    ASSERT_TRUE(CreateInputAssist(1));
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    InputAssist->Pick(QStringLiteral("カワヤツメ"));
    w->SS_SyuName->SetActiveCell(W::SyuName, 1);
    w->SS_SyuName->setFocus();
    QTest::keyClick(w->SS_SyuName, Qt::Key_E, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 1), QStringLiteral("カワヤツメ"));
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    // A picked name counts as typed text: it enables Save and adds the empty row that the double
    // click below uses.
    EXPECT_EQ(w->SS_SyuName->MaxRows(), 2);
    // a double click takes it only while the assistant is switched on
    InputAssist->Pick(QStringLiteral("ウナギ"));
    // The assistant exists and holds a name, but its setting is still off, so the cell stays
    // empty. The pick is not used up, and the same double click takes it once the setting is on.
    Q_EMIT w->SS_SyuName->DblClick(W::SyuName, 2);
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 2), QString());
    AppConfig.InpAssist = 1;
    Q_EMIT w->SS_SyuName->DblClick(W::SyuName, 2);
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 2), QStringLiteral("ウナギ"));
}

}  // namespace fendle::test
