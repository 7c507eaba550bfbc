// The species-name change list: the whole list rewritten in grid order, the
// name check's codes kept, and the delete of a row saved in the open form.

#include "LiteratureFixture.h"

#include "entry/common/ResultGrid.h"
#include "entry/literature/NameChangeList.h"
#include "foundation/InputAssist.h"
#include "foundation/Settings.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/text/Vb.h"

#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


class NameChangeTest : public fendle::test::LiteratureFixture {
protected:
    void store(const QString& oldName, const QString& newName, int order, const Value& code = Value())
    {
        exec(QStringLiteral("INSERT INTO T_種名変更 (業務コード, 原記載種名_和名, 変更種名_和名, 変更種名_学名, 整列番号, 種コード, 目録階層コード) "
                            "VALUES (?, ?, ?, 'Sci name', ?, ?, ?)"),
             {Value(kProject), Value(oldName), Value(newName), Value(order), code, code.isNull() ? Value() : Value(9)});
    }
    QStringList stored()
    {
        return rows(QStringLiteral("SELECT 整列番号, 原記載種名_和名, 変更種名_和名, 種コード FROM T_種名変更 WHERE 業務コード = ? ORDER BY 整列番号"),
                    {Value(kProject)});
    }
    void typeRow(Bun_HData* f, int row, const QString& oldName, const QString& newName)
    {
        TypeCell(f->vaSpread1, Bun_HData::ColOldName, row, oldName);
        TypeCell(f->vaSpread1, Bun_HData::ColNewName, row, newName);
        TypeCell(f->vaSpread1, Bun_HData::ColNewScientific, row, QStringLiteral("Nova species"));
    }
};

TEST_F(NameChangeTest, MovesAndSavesRenumberTheListAndKeepTheCodes)
{
    makeProject(2);
    store(QStringLiteral("サワガニ旧"), QStringLiteral("サワガニ"), 1, Value(19000500));
    store(QStringLiteral("ヌマエビ旧"), QStringLiteral("ヌマエビ"), 2);
    ScriptedMessages boxes;
    Bun_HData* f = open<Bun_HData>(QStringLiteral("Bun_HData"));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    screenshot(f, QStringLiteral("bun_hdata.png"));
    f->vaSpread1->SetActiveCell(Bun_HData::ColOldName, 1);
    QTest::mouseClick(f->Command2[1], Qt::LeftButton);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    typeRow(f, 3, QStringLiteral("カワニナ旧"), QStringLiteral("カワニナ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|ヌマエビ旧|ヌマエビ|NULL"), QStringLiteral("2|サワガニ旧|サワガニ|19000500"),
                                     QStringLiteral("3|カワニナ旧|カワニナ|NULL")}));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_種名変更"), kProject));
    // A row just saved, with its 元和名 changed and saved again, is deleted at once.
    TypeCell(f->vaSpread1, Bun_HData::ColOldName, 3, QStringLiteral("カワニナ（旧名）"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    f->vaSpread1->SetActiveCell(Bun_HData::ColOldName, 3);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("3行目を削除します。"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|ヌマエビ旧|ヌマエビ|NULL"), QStringLiteral("2|サワガニ旧|サワガニ|19000500")}));
}

TEST_F(NameChangeTest, RequiredNamesAndTheLastDeleteEmptyTheList)
{
    makeProject(2);
    store(QStringLiteral("サワガニ旧"), QStringLiteral("サワガニ"), 1);
    ScriptedMessages boxes;
    Bun_HData* f = open<Bun_HData>(QStringLiteral("Bun_HData"));
    ASSERT_NE(f, nullptr);
    TypeCell(f->vaSpread1, Bun_HData::ColOldName, 2, QStringLiteral("カワニナ旧"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(f->vaSpread1->ActiveCol(), static_cast<int>(Bun_HData::ColNewName));
    EXPECT_EQ(stored().size(), 1);
    for (int r : {2, 1}) {
        f->vaSpread1->SetActiveCell(Bun_HData::ColOldName, r);
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    }
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

// A list written elsewhere (an imported data set) may hold two rows of one
// 元和名 and number, or a row without either: 行削除 removes the row shown,
// and its twin stays stored and listed.
TEST_F(NameChangeTest, ADeleteTakesTheRowShownAndNotItsTwin)
{
    makeProject(2);
    store(QStringLiteral("サワガニ旧"), QStringLiteral("サワガニ"), 1);
    store(QStringLiteral("サワガニ旧"), QStringLiteral("サワガニ属"), 1);
    exec(QStringLiteral("INSERT INTO T_種名変更 (業務コード, 変更種名_和名, 変更種名_学名) VALUES (?, 'ヌマエビ', 'Sci name')"), {Value(kProject)});
    ScriptedMessages boxes;
    Bun_HData* f = open<Bun_HData>(QStringLiteral("Bun_HData"));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 4);
    for (const QString& gone : {QStringLiteral("サワガニ属"), QStringLiteral("ヌマエビ")}) {
        int row = 0;
        for (int r = 1; r < f->vaSpread1->MaxRows(); ++r)
            if (f->vaSpread1->GetText(Bun_HData::ColNewName, r) == gone) row = r;
        ASSERT_GT(row, 0) << gone.toStdString();
        f->vaSpread1->SetActiveCell(Bun_HData::ColOldName, row);
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_種名変更 WHERE 変更種名_和名 = ?"), {Value(gone)}), 0) << gone.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT 変更種名_和名 FROM T_種名変更 WHERE 業務コード = ?"), {Value(kProject)}), QStringList{QStringLiteral("サワガニ")});
    EXPECT_EQ(f->vaSpread1->GetText(Bun_HData::ColNewName, 1), QStringLiteral("サワガニ"));
}

// With input assist on, 変更学名 takes the assistant's pick as the species'
// scientific name from the catalog: entering the cell, and Ctrl+E in it
// (whatever the switch). A picked synonym gives its species' 学名; a pick the
// catalog names no species of leaves the cell as it was. 変更和名 takes the
// name itself. The cell took nothing on entering, and Ctrl+E wrote the
// Japanese name into the scientific column.
TEST_F(NameChangeTest, TheScientificNameTakesThePickedSpeciesScientificName)
{
    makeProject(2);
    ASSERT_TRUE(CreateInputAssist(2));
    ScriptedMessages boxes;
    Bun_HData* f = open<Bun_HData>(QStringLiteral("Bun_HData"));
    ASSERT_NE(f, nullptr);
    const auto catalogScientific = [this](const char* japanese) {
        return vb::CStr(db.catalog().Scalar(QStringLiteral("SELECT 学名 FROM 種 WHERE 種和名 = ?"), {Value(QString::fromUtf8(japanese))}));
    };
    ASSERT_EQ(catalogScientific("カワニナ"), QStringLiteral("Semisulcospira libertina"));
    SpreadGrid* g = f->vaSpread1;
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("カワニナ"));
    g->SetActiveCell(Bun_HData::ColOldName, 1);
    g->SetActiveCell(Bun_HData::ColNewName, 1);
    EXPECT_EQ(g->GetText(Bun_HData::ColNewName, 1), QStringLiteral("カワニナ"));
    g->SetActiveCell(Bun_HData::ColNewScientific, 1);
    EXPECT_EQ(g->GetText(Bun_HData::ColNewScientific, 1), catalogScientific("カワニナ"));
    // A synonym picked: its species' 学名.
    InputAssist->Pick(QStringLiteral("ジャンボタニシ"));
    g->SetActiveCell(Bun_HData::ColOldName, 2);
    g->SetActiveCell(Bun_HData::ColNewScientific, 2);
    EXPECT_EQ(g->GetText(Bun_HData::ColNewScientific, 2), catalogScientific("スクミリンゴガイ"));
    // Ctrl+E with the switch off: the same; a name the catalog has no species of: nothing.
    AppConfig.InpAssist = 0;
    InputAssist->Pick(QStringLiteral("サワガニ"));
    g->SetActiveCell(Bun_HData::ColNewScientific, 2);
    int key = Qt::Key_E;
    Q_EMIT g->KeyDown(key, 2);
    EXPECT_EQ(g->GetText(Bun_HData::ColNewScientific, 2), catalogScientific("サワガニ"));
    InputAssist->Pick(QStringLiteral("目録にない名"));
    key = Qt::Key_E;
    Q_EMIT g->KeyDown(key, 2);
    EXPECT_EQ(g->GetText(Bun_HData::ColNewScientific, 2), catalogScientific("サワガニ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
