// The yearly fishery data sheet: amounts -1 / -2 round trip, the "その他"
// cells following their unit, year and name checks, the cooperative change
// question, deletes by the stored 整列番号 (also after a failed save), rows
// and units stored as the lists do not offer them, the species picker, and
// the form without cooperatives.

#include "entry/fish/FishFisheryYearSheet.h"
#include "PresurveyFixture.h"
#include "foundation/ChangeTracking.h"
#include "foundation/InputAssist.h"
#include "foundation/MasterCache.h"
#include "platform/assist/SpeciesPicker.h"

#include <QComboBox>
#include <QFrame>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


class FisheryYearTest : public fendle::test::PresurveyFixture {
protected:
    void TearDown() override
    {
        ReleaseInputAssist();
        PresurveyFixture::TearDown();
    }
    Gyo_JituNen* openSheet() { return open<Gyo_JituNen>(QStringLiteral("Gyo_JituNen"), QStringLiteral("漁業実態調査データ")); }
    void storeCoop(int number, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO T_漁業実態調査整理1 (業務コード, 整理番号, 協同組合名) VALUES (?, ?, ?)"), {Value(kProject), Value(number), Value(name)});
    }
    void storeYear(int number, int order, int year, const QString& species)
    {
        exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名, 漁獲量) VALUES (?, ?, ?, ?, ?, 10)"),
             {Value(kProject), Value(number), Value(order), Value(year), Value(species)});
    }
    // "整理番号|整列番号|年度|魚介類名" in key order.
    QStringList stored()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(
            QStringLiteral("SELECT 整理番号, 整列番号, 年度, 魚介類名 FROM T_漁業実態調査整理2 WHERE 業務コード = ? ORDER BY 整理番号, 整列番号"), kRsReadOnly,
            {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 4; ++i) cells << rs->Fields(i).StrOr(QStringLiteral("NULL"));
            out << cells.join(u'|');
        }
        return out;
    }
    static int unitIndex(const QString& name)
    {
        const auto& list = MasterCacheLists.漁業実態調査単位マスタ;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].漁業単位 == name) return static_cast<int>(i);
        return -1;
    }
    static void chooseUnit(Gyo_JituNen* f, int col, int row, const QString& name)
    {
        f->SS1->SetRow(row);
        f->SS1->SetCol(col);
        f->SS1->SetTypeComboBoxCurSel(unitIndex(name));
        Q_EMIT f->SS1->Change(col, row);
    }
    static void put(Gyo_JituNen* f, int col, int row, const QString& text)
    {
        f->SS1->SetText(col, row, text);
        Q_EMIT f->SS1->Change(col, row);
    }
    static void choose(Gyo_JituNen* f, int index)
    {
        f->Cmb_SNo->setCurrentIndex(index);
        f->Cmb_SNo_Click();
    }
};

TEST_F(FisheryYearTest, WithoutCooperativesTheGridIsDisabled)
{
    AppConfig.Systemflag = 1;
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("漁業実態調査データ"));
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Cmb_SNo->count(), 0);
    EXPECT_EQ(f->SS1->HeaderText(0, Gyo_JituNen::ColCatch), QStringLiteral("漁獲量・遊漁者数"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FisheryYearTest, AmountsAndUnitsRoundTrip)
{
    ASSERT_GE(unitIndex(QStringLiteral("その他")), 0);
    storeCoop(1, QStringLiteral("石狩漁協"));
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS1->HeaderText(0, Gyo_JituNen::ColCatch), QStringLiteral("漁獲量"));
    EXPECT_TRUE(f->Frame1->isEnabled());
    EXPECT_EQ(f->SelectedCooperative(), 1);
    put(f, Gyo_JituNen::ColYear, 1, QStringLiteral("2010"));
    put(f, Gyo_JituNen::ColName, 1, QStringLiteral("アユ"));
    put(f, 6, 1, QStringLiteral("-"));
    put(f, 9, 1, QStringLiteral("1500"));
    chooseUnit(f, 10, 1, QStringLiteral("尾"));
    chooseUnit(f, 13, 1, QStringLiteral("その他"));
    put(f, 14, 1, QStringLiteral("箱"));
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理2 WHERE 漁獲量 = -1 AND 卵放流 = -2 AND 稚魚放流 = 1500 AND 成魚放流 = -1 "
                                   "AND 単位3 = 3 AND 単位4 = 99 AND 単位1 = 0 AND その他4 = '箱' AND その他1 IS NULL AND 整列番号 = 1 AND 整理番号 = 1")),
              1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_漁業実態調査整理2"), kProject));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColOrder, 1), QStringLiteral("1"));
    screenshot(f, QStringLiteral("fishery_year_river.png"));
    f->close();
    QApplication::processEvents();

    Gyo_JituNen* g = openSheet();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->SS1->GetText(3, 1), QString());
    EXPECT_EQ(g->SS1->GetText(6, 1), QStringLiteral("-"));
    EXPECT_EQ(g->SS1->GetText(9, 1), QStringLiteral("1500"));
    EXPECT_EQ(g->SS1->ComboCurSelAt(10, 1), unitIndex(QStringLiteral("尾")));
    EXPECT_EQ(g->SS1->GetText(14, 1), QStringLiteral("箱"));
    EXPECT_FALSE(g->SS1->LockAt(14, 1));
    EXPECT_TRUE(g->SS1->LockAt(11, 1));
}

TEST_F(FisheryYearTest, AUnitTheListDoesNotOfferStaysAsStoredUntilTheCellIsChanged)
{
    // Rows brought in under 整列番号 5 and 7, the first with a unit the master does not carry.
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeYear(1, 5, 2010, QStringLiteral("アユ"));
    storeYear(1, 7, 2011, QStringLiteral("ウグイ"));
    exec(QStringLiteral("UPDATE T_漁業実態調査整理2 SET 単位1 = 42 WHERE 整列番号 = 5"));
    ASSERT_LT(unitIndex(QStringLiteral("尾")), 99);
    enum Touch { Untouched, DeleteKey, Choice };
    struct Case {
        Touch touch;
        int expected;          // 単位1 of the アユ row after each of two saves
        const char* otherText;  // its その他1 then: kept with the kept unit only
    };
    for (const Case& c : {Case{Untouched, 42, "定置網"}, Case{DeleteKey, 0, "NULL"}, Case{Choice, 3, "NULL"}}) {
        exec(QStringLiteral("UPDATE T_漁業実態調査整理2 SET 単位1 = 42, その他1 = '定置網', 整列番号 = 5 WHERE 魚介類名 = 'アユ'"));
        exec(QStringLiteral("UPDATE T_漁業実態調査整理2 SET 整列番号 = 7 WHERE 魚介類名 = 'ウグイ'"));
        ScriptedMessages boxes;
        Gyo_JituNen* f = openSheet();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 1), QStringLiteral("アユ"));
        EXPECT_EQ(f->SS1->ComboCurSelAt(4, 1), -1);
        if (c.touch == DeleteKey) {
            f->SS1->SetActiveCell(4, 1);
            f->SS1->setFocus();
            QTest::keyClick(f->SS1, Qt::Key_Delete);
        } else if (c.touch == Choice) {
            chooseUnit(f, 4, 1, QStringLiteral("尾"));
        }
        // Two saves after edits of the other row: the first renumbers the rows 1 and 2.
        for (const QString& remark : {QStringLiteral("一回目"), QStringLiteral("二回目")}) {
            put(f, 16, 2, remark);
            QTest::mouseClick(f->Command1[0], Qt::LeftButton);
            ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理2 WHERE 魚介類名 = 'ウグイ' AND 備考 = ? AND 整列番号 = 2"), {Value(remark)}), 1);
            EXPECT_EQ(count(QStringLiteral("SELECT 単位1 FROM T_漁業実態調査整理2 WHERE 魚介類名 = 'アユ' AND 整列番号 = 1")), c.expected)
                << c.touch << " " << remark.toStdString();
            const Value text = db.input().Scalar(QStringLiteral("SELECT その他1 FROM T_漁業実態調査整理2 WHERE 魚介類名 = 'アユ'"));
            EXPECT_EQ(text.isNull() ? QStringLiteral("NULL") : text.rawString(), QString::fromUtf8(c.otherText))
                << c.touch << " " << remark.toStdString();
        }
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(FisheryYearTest, OtherCellFollowsItsUnit)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    for (int c : {5, 8, 11, 14}) {
        EXPECT_TRUE(f->SS1->LockAt(c, 1)) << c;
        EXPECT_EQ(f->SS1->BackColorAt(c, 1), QColor(0, 255, 255)) << c;
    }
    chooseUnit(f, 4, 1, QStringLiteral("その他"));
    EXPECT_FALSE(f->SS1->LockAt(5, 1));
    EXPECT_EQ(f->SS1->BackColorAt(5, 1), QColor(Qt::white));
    put(f, 5, 1, QStringLiteral("籠"));
    // The row added below starts locked.
    EXPECT_TRUE(f->SS1->LockAt(5, 2));
    chooseUnit(f, 4, 1, QStringLiteral("kg"));
    EXPECT_TRUE(f->SS1->LockAt(5, 1));
    EXPECT_EQ(f->SS1->GetText(5, 1), QString());
    EXPECT_EQ(f->SS1->BackColorAt(5, 1), QColor(0, 255, 255));
}

TEST_F(FisheryYearTest, YearAndNameChecks)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_JituNen::ColName, 1, QStringLiteral("アユ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目の年度を入力して下さい。"));

    put(f, Gyo_JituNen::ColYear, 1, QStringLiteral("2010"));
    put(f, Gyo_JituNen::ColYear, 2, QStringLiteral("2011"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目の魚介類名を入力して下さい。"));

    put(f, Gyo_JituNen::ColName, 2, QStringLiteral("アユ"));
    put(f, Gyo_JituNen::ColYear, 3, QStringLiteral("2010"));
    put(f, Gyo_JituNen::ColName, 3, QStringLiteral("アユ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("年度・魚介類名が重複しています。"));
    EXPECT_EQ(f->SS1->ActiveRow(), 3);
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理2")), 0);

    put(f, Gyo_JituNen::ColName, 3, QStringLiteral("ウグイ"));
    put(f, 3, 3, QStringLiteral("多い"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 4);
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理2")), 0);

    put(f, 3, 3, QStringLiteral("12.5"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 4) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|1|2010|アユ"), QStringLiteral("1|2|2011|アユ"), QStringLiteral("1|3|2010|ウグイ")}));
}

TEST_F(FisheryYearTest, CooperativeChangeAsksToSave)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeCoop(2, QStringLiteral("空知漁協"));
    storeYear(2, 1, 2012, QStringLiteral("ヤマメ"));
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Cmb_SNo->count(), 2);

    // No: the typed row is dropped and the other cooperative shown.
    put(f, Gyo_JituNen::ColYear, 1, QStringLiteral("2010"));
    put(f, Gyo_JituNen::ColName, 1, QStringLiteral("アユ"));
    boxes.answer(vbNo);
    choose(f, 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査データが変更されています。\r保存しますか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("保存確認"));
    EXPECT_EQ(f->SelectedCooperative(), 2);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 1), QStringLiteral("ヤマメ"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("2|1|2012|ヤマメ")});

    // Yes with a failing check: the shown cooperative stays chosen.
    put(f, Gyo_JituNen::ColYear, 2, QStringLiteral("2013"));
    boxes.answer(vbYes);
    choose(f, 0);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目の魚介類名を入力して下さい。"));
    EXPECT_EQ(f->Cmb_SNo->currentIndex(), 1);
    EXPECT_EQ(f->SelectedCooperative(), 2);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColYear, 2), QStringLiteral("2013"));

    // Yes with a sound sheet saves it first.
    put(f, Gyo_JituNen::ColName, 2, QStringLiteral("イワナ"));
    boxes.answer(vbYes);
    choose(f, 0);
    ASSERT_EQ(boxes.count(), 4);
    EXPECT_EQ(f->SelectedCooperative(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("2|1|2012|ヤマメ"), QStringLiteral("2|2|2013|イワナ")}));
}

TEST_F(FisheryYearTest, DeletesHitTheStoredRowAlsoAfterAFailedSave)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeCoop(2, QStringLiteral("空知漁協"));
    storeYear(1, 1, 2010, QStringLiteral("アユ"));
    storeYear(1, 2, 2010, QStringLiteral("ウグイ"));
    storeYear(1, 3, 2010, QStringLiteral("ヤマメ"));
    storeYear(2, 2, 2010, QStringLiteral("ウグイ"));
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    // Row 1 renamed, then a save that fails at its stamp.
    put(f, Gyo_JituNen::ColName, 1, QStringLiteral("サケ"));
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColOrder, 3), QStringLiteral("3"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|1|2010|アユ"), QStringLiteral("1|2|2010|ウグイ"), QStringLiteral("1|3|2010|ヤマメ"),
                                     QStringLiteral("2|2|2010|ウグイ")}));

    // Grid row 2 (ウグイ of 石狩) goes alone.
    f->SS1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|1|2010|アユ"), QStringLiteral("1|3|2010|ヤマメ"), QStringLiteral("2|2|2010|ウグイ")}));
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 2), QStringLiteral("ヤマメ"));

    // A row typed in and deleted touches no table.
    put(f, Gyo_JituNen::ColYear, 3, QStringLiteral("2020"));
    put(f, Gyo_JituNen::ColName, 3, QStringLiteral("サケ"));
    f->SS1->SetActiveCell(1, 3);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 3), QString());
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理2")), 3);

    // Saved once the database is sound: ヤマメ takes number 2.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|1|2010|サケ"), QStringLiteral("1|2|2010|ヤマメ"), QStringLiteral("2|2|2010|ウグイ")}));
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColOrder, 2), QStringLiteral("2"));
}

// Yearly rows brought in without a 整列番号 (Null, or 0) are the rows the
// grid shows: a save writes each onto its own stored row, numbered by its
// position, instead of adding a copy at every save, and the row delete
// removes it from the table.
TEST_F(FisheryYearTest, RowsStoredWithoutANumberAreSavedOnceAndDeletable)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeYear(1, 1, 2010, QStringLiteral("アユ"));
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名, 漁獲量) VALUES (?, 1, NULL, 2011, 'ウグイ', 10)"),
         {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名, 漁獲量) VALUES (?, 1, 0, 2012, 'ヤマメ', 10)"),
         {Value(kProject)});
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS1->MaxRows(), 4);
    const int ugui = f->SS1->GetText(Gyo_JituNen::ColName, 1) == QStringLiteral("ウグイ") ? 1 : 2;
    ASSERT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, ugui), QStringLiteral("ウグイ"));
    put(f, Gyo_JituNen::ColRemarks, ugui, QStringLiteral("聞き取り"));
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        put(f, Gyo_JituNen::ColRemarks, 3, QStringLiteral("再保存"));
    }
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理2")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理2 WHERE 魚介類名 = 'ウグイ' AND 備考 = '聞き取り' AND 整列番号 = ")
                    + QString::number(ugui)),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理2 WHERE 整列番号 IS NULL OR 整列番号 <= 0")), 0);

    // Opened again: no row of the grid is a copy, and the delete reaches the table.
    f->close();
    QApplication::processEvents();
    exec(QStringLiteral("UPDATE T_漁業実態調査整理2 SET 整列番号 = NULL WHERE 魚介類名 = 'ヤマメ'"));
    Gyo_JituNen* g = openSheet();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->SS1->MaxRows(), 4);
    ASSERT_EQ(g->SS1->GetText(Gyo_JituNen::ColName, 1), QStringLiteral("ヤマメ"));
    g->SS1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(g->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理2 WHERE 魚介類名 = 'ヤマメ'")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理2")), 2);
}

// A row stored without a number whose cells were emptied keeps its stored
// row; when a row delete leaves it as the spare row, a row typed there is a
// new row and never written over it.
TEST_F(FisheryYearTest, TheSpareRowLeftByADeleteNamesNoStoredRow)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    for (const QString& name : {QStringLiteral("ウグイ"), QStringLiteral("ヤマメ")})
        exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名, 漁獲量) VALUES (?, 1, NULL, 2011, ?, 10)"),
             {Value(kProject), Value(name)});
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 2), QStringLiteral("ヤマメ"));
    for (int c : {int(Gyo_JituNen::ColYear), int(Gyo_JituNen::ColName), 3, 6, 9, 12}) put(f, c, 2, QString());
    f->SS1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    ASSERT_EQ(f->SS1->MaxRows(), 1);
    put(f, Gyo_JituNen::ColYear, 1, QStringLiteral("2020"));
    put(f, Gyo_JituNen::ColName, 1, QStringLiteral("サケ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|NULL|2011|ヤマメ"), QStringLiteral("1|1|2020|サケ")}));
}

// A stored unit the unit list does not offer (a master entry gone, an
// imported set), or a Null unit, shows no choice and is saved back as stored
// when the row is saved for another edit, also after the save renumbered the
// rows; Delete in the unit cell empties it (0, as for no unit chosen).
TEST_F(FisheryYearTest, UnitsTheListDoesNotOfferStayAsStoredUntilDeleted)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名, 漁獲量, 単位1, 単位2) VALUES (?, 1, 5, 2010, 'アユ', 10, 55, NULL)"),
         {Value(kProject)});
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 1), QStringLiteral("アユ"));
    EXPECT_EQ(f->SS1->ComboCurSelAt(4, 1), -1);
    auto units = [&] {
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 単位1, 単位2, 整列番号 FROM T_漁業実態調査整理2"), kRsReadOnly);
        QStringList cells;
        for (int i = 0; i < 3; ++i) cells << rs->Fields(i).StrOr(QStringLiteral("NULL"));
        return cells.join(u'|');
    };
    for (const QString& remark : {QStringLiteral("一回目"), QStringLiteral("二回目")}) {
        put(f, Gyo_JituNen::ColRemarks, 1, remark);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(units(), QStringLiteral("55|NULL|1")) << remark.toStdString();
    }
    f->SS1->SetActiveCell(4, 1);
    f->SS1->setFocus();
    QTest::keyClick(f->SS1, Qt::Key_Delete);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(units(), QStringLiteral("0|NULL|1"));
}

// A stored row that holds nothing but a unit the list does not offer (a
// set brought in) is a row of the sheet all the same: a delete above it
// leaves it listed under its stored number, and its own delete removes it
// from the table. A row of stored Nulls only (units and amounts) is none.
TEST_F(FisheryYearTest, ARowHoldingOnlyAUnitTheListDoesNotOfferIsARow)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeYear(1, 1, 2010, QStringLiteral("アユ"));
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 単位1) VALUES (?, 1, 2, 55)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号) VALUES (?, 1, 3)"), {Value(kProject)});
    ScriptedMessages boxes;
    Gyo_JituNen* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS1->MaxRows(), 4);
    EXPECT_EQ(f->SS1->ComboCurSelAt(4, 2), -1);
    f->SS1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|2|NULL|NULL"), QStringLiteral("1|3|NULL|NULL")}));
    // The unit's row stays listed with its number; the row of Nulls below it is the spare row.
    ASSERT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColOrder, 1), QStringLiteral("2"));
    f->SS1->SetActiveCell(1, 1);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|3|NULL|NULL")});
    EXPECT_EQ(f->SS1->MaxRows(), 1);
}

// An amount stored as Null (a set brought in) shows empty, not 0, and is
// saved back as Null through saves of another row, also after the first
// renumbered the rows; typed over it is the number typed, and a typed
// amount emptied again is the sheet's empty (-1).
TEST_F(FisheryYearTest, AnAmountStoredAsNullStaysNullUntilItsCellIsTyped)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeYear(1, 5, 2010, QStringLiteral("アユ"));
    storeYear(1, 7, 2011, QStringLiteral("ウグイ"));
    struct Case {
        const char* typed;  // into 卵放流 of the アユ row; nullptr: untouched
        const char* after;  // 漁獲量|卵放流 of that row after each save
    };
    for (const Case& c : {Case{nullptr, "NULL|NULL"}, Case{"12", "NULL|12"}, Case{"0", "NULL|0"}, Case{"", "NULL|-1"}}) {
        SCOPED_TRACE(c.typed ? c.typed : "untouched");
        exec(QStringLiteral("UPDATE T_漁業実態調査整理2 SET 漁獲量 = NULL, 卵放流 = NULL, 整列番号 = 5 WHERE 魚介類名 = 'アユ'"));
        exec(QStringLiteral("UPDATE T_漁業実態調査整理2 SET 整列番号 = 7 WHERE 魚介類名 = 'ウグイ'"));
        ScriptedMessages boxes;
        Gyo_JituNen* f = openSheet();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 1), QStringLiteral("アユ"));
        for (int col : Gyo_JituNen::kAmountCols) EXPECT_EQ(f->SS1->GetText(col, 1), QString()) << col;
        if (c.typed) {
            fendle::test::TypeCell(f->SS1, 6, 1, *c.typed ? QString::fromUtf8(c.typed) : QStringLiteral("7"));
            if (!*c.typed) fendle::test::ClearCell(f->SS1, 6, 1);
            EXPECT_EQ(f->SS1->GetText(6, 1), QString::fromUtf8(c.typed));
        }
        for (const QString& remark : {QStringLiteral("一回目"), QStringLiteral("二回目")}) {
            put(f, Gyo_JituNen::ColRemarks, 2, remark);
            QTest::mouseClick(f->Command1[0], Qt::LeftButton);
            ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 漁獲量, 卵放流, 整列番号 FROM T_漁業実態調査整理2 WHERE 魚介類名 = 'アユ'"), kRsReadOnly);
            ASSERT_FALSE(rs->Eof());
            EXPECT_EQ(rs->Fields(0).StrOr(QStringLiteral("NULL")) + u'|' + rs->Fields(1).StrOr(QStringLiteral("NULL")), QString::fromUtf8(c.after))
                << remark.toStdString();
            EXPECT_EQ(rs->Fields(2).Lng(), 1);
        }
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(FisheryYearTest, SpeciesPickerOnColumnTwo)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    ASSERT_TRUE(CreateInputAssist(1));
    for (int assist : {1, 0}) {
        AppConfig.InpAssist = assist;
        ScriptedMessages boxes;
        Gyo_JituNen* f = openSheet();
        ASSERT_NE(f, nullptr);
        InputAssist->Pick(QStringLiteral("カワヤツメ"));
        f->SS1->SetActiveCell(1, 1);
        f->SS1->SetActiveCell(Gyo_JituNen::ColName, 1);
        QApplication::processEvents();  // the offer after the move is posted to the event loop
        EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, 1), assist ? QStringLiteral("カワヤツメ") : QString()) << assist;
        // Ctrl+E takes the picked name in either case (into the first free row).
        const int row = assist ? 2 : 1;
        InputAssist->Pick(QStringLiteral("ウナギ"));
        f->SS1->SetActiveCell(Gyo_JituNen::ColName, row);
        QApplication::processEvents();
        InputAssist->Pick(QStringLiteral("ウナギ"));
        int key = Qt::Key_E;
        Q_EMIT f->SS1->KeyDown(key, 2);
        EXPECT_EQ(f->SS1->GetText(Gyo_JituNen::ColName, row), QStringLiteral("ウナギ")) << assist;
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

}  // namespace
