// The water-system search: other regions only, unlisted rules, prefix match,
// order, repeated searches, and what "決定" and "キャンセル" hand back.

#include "ProjectFixture.h"

#include "platform/ui/SpreadGrid.h"
#include "projects/WaterSystemSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace fendle;
using namespace fendle::test;

namespace {

// The dialog is built for region 3, whose own water systems must stay out of the results. Tests
// type through search() and compare whole grid rows as text.
class SearchDialogTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // Comes first because the inserts below need the databases that the base prepares.
        ProjectFixture::SetUp();
        // One row for each rule: 901 and 904 belong to other regions and are found, 902 is dropped
        // because its 正規水系コード is 5 and not 0, and 903 is dropped as part of region 3. The master
        // row 7 below tests the region rule for listed systems.
        db.input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名, 正規水系コード) VALUES "
                                          "(83, 901, '利根新水系', 0), (83, 902, '利根旧水系', 5), (3, 903, '利根自県水系', 0), "
                                          "(82, 904, '利根北水系', 0)"));
        db.master().Execute(QStringLiteral("INSERT INTO 水系マスタ (地整都道府県コード, 水系コード, 水系名) VALUES (3, 7, '利根岩手水系')"));
        dialog = std::make_unique<Gyomu_S_Kensaku>(3);
        dialog->show();
    }
    // Joins name, code, region name and region code with slashes, so one comparison covers content
    // and order.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 1; r <= dialog->SS1->MaxRows(); ++r)
            out << dialog->SS1->GetText(1, r) + u'/' + dialog->SS1->GetText(2, r) + u'/' + dialog->SS1->GetText(3, r) + u'/' +
                       dialog->SS1->GetText(4, r);
        return out;
    }
    void search(const QString& text)
    {
        dialog->Txt_SName->setFocus();
        // With the old text selected, insert replaces it; otherwise a second search would append
        // to the first. The Return key then starts the search.
        dialog->Txt_SName->selectAll();
        dialog->Txt_SName->insert(text);
        QTest::keyClick(dialog->Txt_SName, Qt::Key_Return);
    }
    std::unique_ptr<Gyomu_S_Kensaku> dialog;
};

// The dialog shows the main window's two title pictures at its top, as the
// data forms do.
TEST_F(SearchDialogTest, BothTitlePicturesStandAboveTheSearchBox)
{
    const QLabel* first = dialog->findChild<QLabel*>(QStringLiteral("Image1"));
    const QLabel* second = dialog->findChild<QLabel*>(QStringLiteral("Image2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (const QLabel* l : {first, second}) {
        EXPECT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();
        EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
        // Compares the picture's lower edge with the top of the search box, both in dialog
        // coordinates. The added 1 lets them touch: an edge at 60 passes with the box at 60 and
        // fails with it at 59.
        EXPECT_LT(l->mapTo(dialog.get(), QPoint(0, l->height())).y(), dialog->Txt_SName->mapTo(dialog.get(), QPoint(0, 0)).y() + 1)
            << l->objectName().toStdString();
    }
}

TEST_F(SearchDialogTest, OtherRegionsOnlyInRegionAndCodeOrderWithTheUnlistedRules)
{
    EXPECT_EQ(dialog->SS1->MaxRows(), 0);
    ScriptedMessages boxes;
    search(QStringLiteral("利根"));
    EXPECT_EQ(boxes.count(), 0);
    // Region 82 precedes 83, and within 83 code 1 precedes 901, so listed and unlisted systems are
    // sorted together and not one table after the other.
    EXPECT_EQ(rows(), QStringList({QStringLiteral("利根北水系/904/東北地方整備局/82"), QStringLiteral("利根川/1/関東地方整備局/83"),
                                   QStringLiteral("利根新水系/901/関東地方整備局/83")}));
    const QString path = prog.file(QStringLiteral("Gyomu_S_Kensaku_list.png"));
    dialog->grab().save(path);
    KeepOutput(path, QStringLiteral("Gyomu_S_Kensaku_list.png"));
}

TEST_F(SearchDialogTest, PrefixOnlyCaseSensitiveAndASecondSearchReplacesTheRows)
{
    ScriptedMessages boxes;
    search(QStringLiteral("利根"));
    // Three rows must be there first, or the single row after the next search would not prove that
    // old rows are removed.
    ASSERT_EQ(dialog->SS1->MaxRows(), 3);
    search(QStringLiteral("利根新"));
    EXPECT_EQ(rows(), QStringList({QStringLiteral("利根新水系/901/関東地方整備局/83")}));
    search(QStringLiteral("水系"));  // inside names, never at their start
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("該当するデータがありません。"));
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    EXPECT_EQ(dialog->SS1->MaxRows(), 0);
    // Added while the dialog is open and still found, so each search reads the tables anew. The
    // names differ only in the case of one letter, and just the exact match may appear.
    db.master().Execute(QStringLiteral("INSERT INTO 水系マスタ (地整都道府県コード, 水系コード, 水系名) VALUES (84, 50, 'Abc川'), (84, 51, 'abc川')"));
    search(QStringLiteral("Abc"));
    EXPECT_EQ(rows(), QStringList({QStringLiteral("Abc川/50/北陸地方整備局/84")}));
    search(QString());
    EXPECT_EQ(boxes.last().text, QStringLiteral("検索文字を入力してください。"));
    // A request for search text leaves the earlier result in place, unlike a search without
    // matches, which empties the grid.
    EXPECT_EQ(dialog->SS1->MaxRows(), 1);
}

TEST_F(SearchDialogTest, TakeAndCancel)
{
    ScriptedMessages boxes;
    // "決定" on an empty grid takes nothing.
    CurrentGyomu.OutsideSuikei = true;
    QTest::mouseClick(dialog->Command1[1], Qt::LeftButton);
    // The flag was set to true beforehand, so false shows that the button cleared it.
    EXPECT_FALSE(CurrentGyomu.OutsideSuikei);
    EXPECT_FALSE(dialog->isVisible());

    dialog = std::make_unique<Gyomu_S_Kensaku>(3);
    dialog->show();
    search(QStringLiteral("利根"));
    // Row 3 is 利根新水系 in the order checked above; a row other than the first shows that the
    // selection is what counts.
    dialog->SS1->SetActiveCell(1, 3);
    QTest::mouseClick(dialog->Command1[1], Qt::LeftButton);
    EXPECT_TRUE(CurrentGyomu.OutsideSuikei);
    EXPECT_EQ(CurrentGyomu.SearchSuikeiName, QStringLiteral("利根新水系"));
    EXPECT_EQ(CurrentGyomu.SearchSuikeiCode, 901);
    EXPECT_EQ(CurrentGyomu.SearchTikenName, QStringLiteral("関東地方整備局"));
    EXPECT_EQ(CurrentGyomu.SearchTikenCode, 83);

    // "キャンセル" later keeps that result.
    dialog = std::make_unique<Gyomu_S_Kensaku>(3);
    dialog->show();
    search(QStringLiteral("利根北"));
    // The list now holds 904, so a cancel that wrongly took a row would replace the 901 kept from
    // the previous dialog.
    QTest::mouseClick(dialog->Command1[2], Qt::LeftButton);
    EXPECT_TRUE(CurrentGyomu.OutsideSuikei);
    EXPECT_EQ(CurrentGyomu.SearchSuikeiCode, 901);
}

}  // namespace
