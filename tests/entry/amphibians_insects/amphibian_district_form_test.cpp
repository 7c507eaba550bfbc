// The district forms of groups 5 and 6 as a person uses them: the land-use
// cells, the "その他" texts, the habitat areas, line breaks in labels, an
// empty district's stored values, the hidden fields of the dam edition, the
// river list of a section, the delete that keeps other sheets' persons and a
// failed save that leaves every row as it was.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/AmphibianDistrictForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"

#include <QApplication>

#include <QMenu>

#include <QClipboard>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Gives each test two rivers and three sections, and answers the district number dialog from
// nextNumber, so that "追加" runs without a person.
class AmphibianDistrictFormTest : public fendle::test::AmphibianFixture {
protected:
    void SetUp() override
    {
        AmphibianFixture::SetUp();
        // Entry 0 is an empty place, so the two rivers sit at indexes 1 and 2.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}},
                     RiverEntry{200, QStringLiteral("12"), QStringLiteral("浅川"), QStringLiteral("002"), {}}};
        // Section 1 lies on river 100, sections 2 and 3 on river 200, so picking another section
        // can change the river list. The quote in the third name would break any SQL that pasted
        // the name in unescaped.
        for (auto [code, name, river, order] : {std::tuple{1, u"上流区間", 100, 1}, std::tuple{2, u"下流区間", 200, 2},
                                                std::tuple{3, u"支川's区間", 200, 3}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 区分コード, 環境区分, 河川コード, 整列番号) VALUES (?, ?, ?, ?, ?)"),
                 {Value(kProject), Value(code), Value(QString::fromUtf16(name)), Value(river), Value(order)});
        // Stands in for the number dialog: it hands back nextNumber and returns true, as if the
        // entry had been confirmed.
        AmphibianDistrictForm::SetAddNumberDialog([this](QWidget*, const std::vector<int32_t>&, int32_t& n) {
            n = nextNumber;
            return true;
        });
    }
    void TearDown() override
    {
        // The replacement dialog captures this fixture, so it has to go before the fixture is
        // destroyed.
        AmphibianDistrictForm::SetAddNumberDialog({});
        AmphibianFixture::TearDown();
    }
    Value stored(const QString& table, const QString& column, int d)
    {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                      {Value(kProject), Value(d)});
    }
    // Qt emits activated for a choice made by the user but not for setCurrentIndex, so the signal
    // is sent by hand to run the handlers that wait for it.
    static void choose(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    // Adds district n through "追加" and fills the required fields.
    void addDistrict(AmphibianDistrictForm* f, int n)
    {
        // Must be set before the click, because the dialog replacement reads it while the click is
        // being handled.
        nextNumber = n;
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        ASSERT_EQ(SurveyContext.調査地区, n);
        choose(f->Cmb_Judan_Kubun, 0);
        // The form may already have selected the river that belongs to the section, and that
        // choice is then left alone.
        if (f->Combo2->currentIndex() < 0) choose(f->Combo2, 0);
        test::TypeBox(f->Text3, QStringLiteral("D-%1").arg(n));
        test::TypeBox(f->Text4, QStringLiteral("地区%1").arg(n));
    }
    int32_t nextNumber = 1;
};

TEST_F(AmphibianDistrictFormTest, CellsKeepANumberOrPlusAndTheOtherTextsFollowTheirLists)
{
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Tiku>(false);
    // With no district stored there is nothing to edit or delete. In these tests Command1[0] is
    // the button that saves and Command1[2] the one that deletes.
    EXPECT_FALSE(f->DetailFrame->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_EQ(f->SSTab1->tabText(2), QStringLiteral("堤外地・堤内地"));
    EXPECT_EQ(f->LblLandUse->text(), QStringLiteral("堤外地／堤内地の状況"));
    // isHidden is asked instead of isVisible, because a widget on a tab page that is not in front
    // reports itself as not visible although nothing hid it.
    EXPECT_FALSE(f->LblLandUse->isHidden());
    // Column 16 is named differently in the two grids of this form. The insect form has 芝地 in its
    // inland grid, which the next test checks.
    EXPECT_EQ(f->InlandGrid->HeaderText(0, 16), QStringLiteral("草地"));
    EXPECT_EQ(f->OutsideGrid->HeaderText(0, 16), QStringLiteral("芝地"));
    addDistrict(f, 3);
    // White marks a district that is listed but not stored yet. The same row turns to the blue of
    // 192, 192, 255 after the save below.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(255, 255, 255));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));

    // Cells: a number and "+" stay, anything else is refused with the
    // cell's message when the cursor leaves (the cell keeps what it held).
    const std::tuple<QString, QString> cells[] = {{QStringLiteral("10"), QStringLiteral("10")}, {QStringLiteral("+"), QStringLiteral("+")},
                                                  {QStringLiteral("abc"), QString()}, {QString(), QString()}};
    // Grid column 1 is stored in 堤外地の状況101, column 2 in 102 and column 3 in 103, so the refused
    // "abc" of the third round must come out as NULL there.
    int col = 1;
    for (const auto& [typed, kept] : cells) {
        boxes.clear();
        test::TypeCell(f->OutsideGrid, col, 1, typed);
        // Leaving the cell is what runs the check, so the text is judged after this move and not
        // while it is typed.
        f->OutsideGrid->SetActiveCell(col + 1, 2);
        EXPECT_EQ(f->OutsideGrid->GetText(col, 1), kept) << typed.toStdString();
        EXPECT_EQ(boxes.count(), typed == QStringLiteral("abc") ? 1 : 0) << typed.toStdString();
        ++col;
    }
    boxes.clear();
    // 位置 entry 5 opens its text; entry 4 empties and closes it again.
    choose(f->Combo1, 5);
    EXPECT_TRUE(f->OtherBank->isEnabled());
    f->OtherBank->setText(QStringLiteral("中央"));
    choose(f->Combo1, 4);
    EXPECT_FALSE(f->OtherBank->isEnabled());
    EXPECT_TRUE(f->OtherBank->text().isEmpty());
    EXPECT_FALSE(f->LblBankOther->isEnabled());
    // Entry 6 here and entry 8 of the next list are the ones that open their free texts, just as
    // entry 5 does for 位置.
    choose(f->Combo3, 6);
    EXPECT_TRUE(f->OtherSegment->isEnabled());
    choose(f->Combo4, 8);
    EXPECT_TRUE(f->OtherForm->isEnabled());
    f->OtherForm->setText(QStringLiteral("落差工下流"));
    // Unticking 池 of the left bank sets its area to 0 and closes the box and its label.
    f->Check2[0]->setChecked(true);
    EXPECT_TRUE(f->ImNumber5[0]->isEnabled());
    // A value other than 0 is typed first, so that the 0 expected after unticking proves a reset.
    test::TypeBox(f->ImNumber5[0], QStringLiteral("250"));
    f->Check2[0]->setChecked(false);
    EXPECT_FALSE(f->ImNumber5[0]->isEnabled());
    EXPECT_FALSE(f->AreaLabel[0]->isEnabled());
    EXPECT_EQ(f->ImNumber5[0]->text().toInt(), 0);
    // Box 4 and area 4 belong to 堤外ワンドの有無2 and 堤外ワンドの面積2. This pair stays ticked and so contrasts
    // with pair 0, which was unticked.
    f->Check2[4]->setChecked(true);
    test::TypeBox(f->ImNumber5[4], QStringLiteral("30"));
    // "A" CR LF "B" pasted into 地区名 leaves "AB".
    f->Text4->setText(QStringLiteral("A\r\nB"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("AB"));
    // The controls count from 0 and the columns from 1: Check4[1] and VegComment[1] are stored as
    // 高水植生の有無2 and 高水植生2.
    f->Check4[1]->setChecked(true);
    f->VegComment[1]->setText(QStringLiteral("ヨシ"));
    // A successful save shows no message and disables its own button, since nothing is left to
    // store.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(192, 192, 255));

    const QString t = QStringLiteral("T_両爬哺調査地区");
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("堤外地の状況101"), 3)), QStringLiteral("10"));
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("堤外地の状況102"), 3)), QStringLiteral("+"));
    EXPECT_TRUE(stored(t, QStringLiteral("堤外地の状況103"), 3).isNull());
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("地区名"), 3)), QStringLiteral("AB"));
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("堤外池の有無"), 3)), 0);
    // The area box shows 0 after unticking, yet the column holds NULL: the stored area depends on
    // the tick as well as on the number in the box.
    EXPECT_TRUE(stored(t, QStringLiteral("堤外池の面積"), 3).isNull());  // no pond, no area
    // A ticked box is stored as -1, the Visual Basic value of True, and an unticked one as 0.
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("堤外ワンドの有無2"), 3)), -1);
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("堤外ワンドの面積2"), 3)), 30);
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("高水植生の有無2"), 3)), -1);
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("高水植生2"), 3)), QStringLiteral("ヨシ"));
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("河川形態その他"), 3)), QStringLiteral("落差工下流"));
    // The section's code is stored and not its place in the list: entry 0 is section 1.
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("河川環境縦断区分"), 3)), 1);
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("河川コード"), 3)), 100);
    screenshot(f, QStringLiteral("Ryo_G_Tiku_river.png"));
}

TEST_F(AmphibianDistrictFormTest, AnEmptyDistrictStoresNullZeroAndMinusOne)
{
    // Both groups run on the same project code but on their own district table, so the number 1
    // can be used twice.
    for (int group : {5, 6}) {
        openProject(group);
        ScriptedMessages boxes;
        // The two forms are different classes, and the conditional needs one common pointer type,
        // hence the casts to the base.
        AmphibianDistrictForm* f = group == 5 ? static_cast<AmphibianDistrictForm*>(open<Ryo_G_Tiku>(false))
                                              : static_cast<AmphibianDistrictForm*>(open<Kon_G_Tiku>(false));
        addDistrict(f, 1);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const QString t = group == 5 ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区");
        // Texts, land-use cells and measurements that were left empty are stored as NULL, so they
        // can be told apart from an entered 0.
        const QStringList nulls = {QStringLiteral("河川形態その他"), QStringLiteral("高水植生1"), QStringLiteral("堤外横断施設1"), QStringLiteral("選定根拠"),
                                   QStringLiteral("堤内地の状況218"), QStringLiteral("調査環境18"), QStringLiteral("調査環境その他"),
                                   QStringLiteral("河床勾配"), QStringLiteral("堤外湧水の面積2")};
        for (const QString& c : nulls) EXPECT_TRUE(stored(t, c, 1).isNull()) << group << c.toStdString();
        const QStringList zeros = {QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("総合調査地区"), QStringLiteral("高水護岸の有無1"), QStringLiteral("堤外池の有無")};
        for (const QString& c : zeros) EXPECT_EQ(vb::CDbl(stored(t, c, 1)), 0.0) << group << c.toStdString();
        // These columns hold -1 when nothing was chosen. The groups do not share all of them, so
        // the list is completed per group.
        QStringList minusOne = {QStringLiteral("河川形態コード")};
        if (group == 5) minusOne << QStringLiteral("セグメント区分コード") << QStringLiteral("左右岸コード");
        else minusOne << QStringLiteral("汽水域の有無");
        for (const QString& c : minusOne) EXPECT_EQ(vb::CLng(stored(t, c, 1)), -1) << group << c.toStdString();
        // Reopened, it shows no choice where −1 is stored.
        f->close();
        auto* again = group == 5 ? static_cast<AmphibianDistrictForm*>(open<Ryo_G_Tiku>(false))
                                 : static_cast<AmphibianDistrictForm*>(open<Kon_G_Tiku>(false));
        // The stored -1 must come back as index -1, an empty list box, and not as the first entry.
        EXPECT_EQ(again->Combo4->currentIndex(), -1);
        EXPECT_EQ(again->Text3->text(), QStringLiteral("D-1"));
        // A form just opened on a stored district has nothing to save, but the district can be
        // deleted.
        EXPECT_FALSE(again->Command1[0]->isEnabled());
        EXPECT_TRUE(again->Command1[2]->isEnabled());
        if (group == 6) {
            EXPECT_EQ(again->SSTab1->tabText(2), QStringLiteral("堤内地・堤外地"));
            EXPECT_EQ(again->InlandGrid->HeaderText(0, 16), QStringLiteral("芝地"));
            EXPECT_EQ(again->InlandGrid->objectName(), QStringLiteral("vaSpread1"));
            screenshot(again, QStringLiteral("Kon_G_Tiku_river.png"));
        }
        again->close();
    }
}

TEST_F(AmphibianDistrictFormTest, AClearedDistanceIsStoredAsZeroAndAClearedGradientOrAreaAsNull)
{
    for (int group : {5, 6}) {
        SCOPED_TRACE(group);
        openProject(group);
        ScriptedMessages boxes;
        AmphibianDistrictForm* f = group == 5 ? static_cast<AmphibianDistrictForm*>(open<Ryo_G_Tiku>(false))
                                              : static_cast<AmphibianDistrictForm*>(open<Kon_G_Tiku>(false));
        const QString t = group == 5 ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区");
        addDistrict(f, 1);
        // The area box can be filled while its pond is ticked, and an unticked pond stores NULL
        // anyway. With the tick set, a NULL area below can come from the cleared box alone.
        f->Check2[0]->setChecked(true);
        const std::vector<std::pair<NumberEdit*, QString>> cases = {{f->ImNumber1[0], QStringLiteral("距離1")},
                                                                    {f->ImNumber1[1], QStringLiteral("距離2")},
                                                                    {f->ImNumber2, QStringLiteral("河床勾配")},
                                                                    {f->ImNumber5[0], QStringLiteral("堤外池の面積")}};
        for (const auto& [box, column] : cases) {
            SCOPED_TRACE(column.toStdString());
            // All four boxes return to 12 before one is cleared, so each round shows the effect of
            // a single box. Clearing 距離2, for example, must store 12, 0, 12 and 12.
            for (const auto& [other, unused] : cases) other->SetStoredValue(Value(12));
            test::ClearBox(box);
            QTest::mouseClick(f->Command1[0], Qt::LeftButton);
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            for (const auto& [other, otherColumn] : cases) {
                const Value v = stored(t, otherColumn, 1);
                // The three other columns must keep 12, which shows that an empty box does not
                // disturb its neighbours.
                if (otherColumn != column) EXPECT_EQ(vb::CDbl(v), 12.0) << otherColumn.toStdString();
                else if (otherColumn.startsWith(QStringLiteral("距離"))) EXPECT_EQ(vb::CDbl(v), 0.0) << otherColumn.toStdString();  // a position
                else EXPECT_TRUE(v.isNull()) << otherColumn.toStdString();  // a measurement not taken
            }
        }
        f->close();
    }
}

TEST_F(AmphibianDistrictFormTest, TheDamEditionWritesTheHiddenRiverFields)
{
    // The row is written before the form opens, because the form loads it then. It carries river
    // values whose controls the dam edition hides: bank 2, cell "20", the 総合調査地区 flag and a pond
    // of 40. A save that left hidden controls out would lose them.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査地区 (業務コード, 調査地区, 地区番号, 地区名, 左右岸コード, 堤外地の状況101, 総合調査地区, 堤外池の有無, 堤外池の面積) "
                        "VALUES (?, 1, 'D-1', '湖岸', 2, '20', 1, -1, 40)"),
         {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Tiku>(true);
    EXPECT_EQ(f->SSTab1->tabText(2), QStringLiteral("調査環境"));
    EXPECT_FALSE(f->Combo1->isVisible());
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_FALSE(f->FraHigh->isVisible());
    EXPECT_TRUE(f->LblLandUse->isHidden());
    EXPECT_EQ(f->LblSection->text(), QStringLiteral("ダム湖環境エリア区分"));
    EXPECT_EQ(f->LblDistance->text(), QStringLiteral("ダムサイトからの距離"));
    choose(f->Cmb_Judan_Kubun, 0);
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    // Page 2 is 調査環境 in this edition. It is brought to the front before its grid and text are
    // typed into.
    f->SSTab1->setCurrentIndex(2);
    test::TypeCell(f->EnvGrid, 3, 1, QStringLiteral("+"));
    // Moves off the cell, so that its entry is checked and taken over before the save.
    f->EnvGrid->SetActiveCell(4, 1);
    test::TypeBox(f->EnvOther, QStringLiteral("岩場"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString t = QStringLiteral("T_両爬哺調査地区");
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("調査環境3"), 1)), QStringLiteral("+"));
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("調査環境その他"), 1)), QStringLiteral("岩場"));
    // Hidden in this edition, written back from their controls as loaded.
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("左右岸コード"), 1)), 2);
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("堤外地の状況101"), 1)), QStringLiteral("20"));
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("総合調査地区"), 1)), 1);
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("堤外池の面積"), 1)), 40);
    // This checks that some section code was stored, not which one.
    EXPECT_GT(vb::CLng(stored(t, QStringLiteral("河川環境縦断区分"), 1)), 0);
    screenshot(f, QStringLiteral("Ryo_G_Tiku_dam.png"));
}

TEST_F(AmphibianDistrictFormTest, ASectionNameWithAQuoteListsItsRivers)
{
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Tiku>(false);
    addDistrict(f, 1);
    // Fails if the river list is open while no section is chosen, since the rivers depend on the
    // section.
    EXPECT_FALSE(f->Combo2->isEnabled() && f->Cmb_Judan_Kubun->currentText().isEmpty());
    // Entry 2 is the third section, on river 200. addDistrict had chosen the first one, on river
    // 100, so the list must have been filled again with 浅川 alone, and that river selected without
    // a further choice.
    choose(f->Cmb_Judan_Kubun, 2);
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentText(), QStringLiteral("支川's区間"));
    ASSERT_EQ(f->Combo2->count(), 1);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("浅川"));
    EXPECT_EQ(boxes.count(), 0);
    // Any distance pair passes; the insect form saves an empty "from".
    f->ImNumber1[0]->clear();
    test::TypeBox(f->ImNumber1[1], QStringLiteral("3.5"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("T_昆虫調査地区"), QStringLiteral("河川コード"), 1)), 200);
    EXPECT_EQ(vb::CDbl(stored(QStringLiteral("T_昆虫調査地区"), QStringLiteral("距離2"), 1)), 3.5);
}

TEST_F(AmphibianDistrictFormTest, DeletingADistrictKeepsTheInterviewPersons)
{
    district(QStringLiteral("T_両爬哺調査地区"), 2);
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 2, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 2, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 2, 1)"), {Value(kProject)});
    // The result row below is tied to its district through this ID alone, so the ID generated for
    // the setting just inserted is read back.
    const Value setting = scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_両爬哺調査設定"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名) VALUES (?, 'ニホンアマガエル')"), {setting});
    // The three persons share project, district 2 and round 1 and differ in テーブル番号. A delete by
    // district alone would remove all three, while the interview person must survive.
    for (const auto& [table, name] : {std::pair{u"T_両爬哺調査回T", u"山田太郎"}, std::pair{u"T_両爬哺調査回F", u"佐藤花子"},
                                      std::pair{u"T_指導助言聞き取り", u"聞取相手"}})
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 2, 1, ?, ?, 1)"),
             {Value(kProject), Value(static_cast<int>(tableNo(QString::fromUtf16(table)))), Value(QString::fromUtf16(name))});
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Tiku>(false);
    ASSERT_TRUE(f->Command1[2]->isEnabled());
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().front().text, QStringLiteral("調査地区[2]を削除します。"));
    for (const QString& t : {QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺調査回T"), QStringLiteral("T_両爬哺調査回F"),
                             QStringLiteral("T_両爬哺調査設定")})
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + t + QStringLiteral(" WHERE 業務コード = ?"), {Value(kProject)}), 0) << t.toStdString();
    // No project filter is needed: the database is fresh, and this test inserted a single result
    // row. That row is reached through its setting, so it has to be deleted along with the
    // setting.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ?"), {Value(kProject)}), 1);
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT 氏名 FROM T_調査担当者一覧 WHERE 業務コード = ?"), {Value(kProject)})), QStringLiteral("聞取相手"));
    // The number stays listed, white, with empty fields.
    ASSERT_EQ(f->SS_Tiku->MaxRows(), 1);
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(255, 255, 255));
    EXPECT_TRUE(f->Text3->text().isEmpty());
}

TEST_F(AmphibianDistrictFormTest, AFailedSaveLeavesEveryRowAndKeepsTheEdits)
{
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    // Counted before the attempt, so that an update stamp left behind by the failed save would
    // show as a difference.
    const long stampsBefore = count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ?"), {Value(kProject)});
    // The trigger refuses updates but not inserts, so it strikes when the form saves the existing
    // district. RAISE(ABORT) undoes the failing statement and leaves an open transaction standing,
    // so other changes of the same save are taken back only if the save rolls back.
    rawSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON T_両爬哺調査地区 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Tiku>(false);
    // The inserted district has no section, and the check for required input would stop the save
    // before it reached the database and the trigger.
    choose(f->Cmb_Judan_Kubun, 1);
    test::TypeBox(f->Text4, QStringLiteral("新しい名前"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    // The button stays enabled and the typed name stays in its box, so the person can try the save
    // again.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Text4->text(), QStringLiteral("新しい名前"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("T_両爬哺調査地区"), QStringLiteral("地区番号"), 1)), QStringLiteral("St.1"));
    EXPECT_TRUE(stored(QStringLiteral("T_両爬哺調査地区"), QStringLiteral("地区名"), 1).isNull());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ?"), {Value(kProject)}), stampsBefore);
}

}  // namespace

namespace {

// Adds nothing to the fixture and just gives the test its own suite name, with the same rivers,
// sections and dialog replacement.
class AmphibianDistrictMoveTest : public AmphibianDistrictFormTest {};

TEST_F(AmphibianDistrictMoveTest, LeavingAChangedDistrictAsksAndAFailedCheckKeepsItSelected)
{
    // Only the project code ties these rows to the project, so they can be inserted before it is
    // switched to group 6.
    for (int d : {1, 2}) district(QStringLiteral("T_昆虫調査地区"), d);
    openProject(6);
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Tiku>(false);
    ASSERT_EQ(f->SS_Tiku->MaxRows(), 2);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.1"));
    // No section chosen: Yes at the question fails the check and keeps district 1.
    test::TypeBox(f->Text4, QStringLiteral("河畔林"));
    boxes.answer(vbYes);
    f->SS_Tiku->SetActiveCell(1, 2);
    // Two messages are expected: the question whether to save, answered with Yes, and then the
    // refusal from the check for required input.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls().at(1).text, QStringLiteral("データを入力して下さい。"));
    // The move to row 2 is taken back. Otherwise the list would point to district 2 while the
    // fields still held the edits of district 1.
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("河畔林"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // No drops the edit and shows district 2.
    boxes.answer(vbNo);
    // Repeats the same move with the edit still pending, so the question comes up again and this
    // time gets No.
    f->SS_Tiku->SetActiveCell(1, 2);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.2"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The dropped name must not have reached the table, neither through the failed Yes nor through
    // the No.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 地区名 FROM T_昆虫調査地区 WHERE 調査地区 = 1")).isNull());
}

TEST_F(AmphibianDistrictFormTest, ARightClickOnAnInsectLandUseGridCopiesAndPastesItsCells)
{
    openProject(6);
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Tiku>(false);
    addDistrict(f, 1);
    // Both grids are run through the same steps by way of their common base class.
    for (SpreadGrid* grid : {static_cast<SpreadGrid*>(f->OutsideGrid), static_cast<SpreadGrid*>(f->InlandGrid)}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        test::TypeCell(grid, 1, 1, QStringLiteral("10"));
        grid->SetActiveCell(1, 1);
        // Emptied first, so that the "10" found afterwards can come from the copy alone.
        QApplication::clipboard()->clear();
        QMenu* m = test::RightClickCell(grid, 1, 1);
        ASSERT_NE(m, nullptr) << "a right click on the grid opens no menu";
        EXPECT_EQ(m->title(), QStringLiteral("編集"));
        ASSERT_NE(test::MenuAction(m, QStringLiteral("コピー")), nullptr);
        test::MenuAction(m, QStringLiteral("コピー"))->trigger();
        m->hide();
        // Trimmed because copied cells may carry a line end or other white space around the text.
        EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("10"));
        // 貼付け puts the clipboard into the cell clicked, in this grid.
        QApplication::clipboard()->setText(QStringLiteral("+"));
        grid->SetActiveCell(2, 1);
        m = test::RightClickCell(grid, 2, 1);
        ASSERT_NE(m, nullptr);
        ASSERT_NE(test::MenuAction(m, QStringLiteral("貼付け")), nullptr);
        test::MenuAction(m, QStringLiteral("貼付け"))->trigger();
        m->hide();
        // Cell 2 of this grid was empty until now. In the second round the outside grid already
        // holds "+" there, so a paste that went to the wrong grid would leave this cell empty and
        // fail.
        EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("+"));
    }
}

}  // namespace
