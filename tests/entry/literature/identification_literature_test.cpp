// The identification-literature catalogue and a project's list of it: an
// entry saved again unchanged, the duplicate test, the delete of a used
// entry with its uses and the unlisted taxa's references, and the refresh
// of the form below when the catalogue closes.

#include "LiteratureFixture.h"

#include "entry/literature/IdentificationLiterature.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "species/UnlistedTaxa.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::OnModal;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;

namespace {

// Adds documents by SQL while the windows are driven by clicks and typing. A document stored this
// way is unknown to an open window until that window reads the catalogue again, which the refresh
// cases rely on.
class IdentificationTest : public fendle::test::LiteratureFixture {
protected:
    // Author and publisher are fixed, so documents differ only in title, year and 分類群. An empty
    // taxon is stored as Null. The code returned is the highest one, that of the row just
    // inserted.
    int32_t storeDocument(const QString& title, const QString& taxon, int year = 2001)
    {
        exec(QStringLiteral("INSERT INTO T_同定文献カタログ (文献名, 著者名, 発刊年1, 発行機関, 分類群) VALUES (?, '川村', ?, '水辺出版', ?)"),
             {Value(title), Value(year), taxon.isEmpty() ? Value() : Value(taxon)});
        return static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(文献コード) FROM T_同定文献カタログ"))));
    }
    // Typed keys and focus changes need an active window, so the dialog is activated before
    // anything is typed in it.
    static void activate(QWidget* w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    long documents() { return count(QStringLiteral("SELECT Count(*) FROM T_同定文献カタログ")); }
};

TEST_F(IdentificationTest, AnEntrySavesAgainUnchangedButNotAsAnothersTwin)
{
    makeProject(1);
    // The shipped masters may bring entries of their own, so the counts are measured from this
    // figure and not from zero.
    const long shipped = documents();
    const int32_t code = storeDocument(QStringLiteral("日本の淡水魚"), QStringLiteral("魚類"));
    ScriptedMessages boxes;
    auto* list = open<DBun_Catalog>(QStringLiteral("DBun_Catalog"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SS1->MaxRows(), shipped + 1);
    screenshot(list, QStringLiteral("dbun_catalog.png"));
    // The document stored last stands on the last row, which is the one to open.
    list->SS1->SetActiveCell(2, list->SS1->MaxRows());
    // Set up before the click further down, because that click does not return until the input
    // dialog closes.
    OnModal<DBun_Input>([&](DBun_Input* in) {
        activate(in);
        EXPECT_EQ(in->Label12->text(), QString::number(code));
        // Typed and typed back: the same five values as stored.
        TypeBox(in->Txt_Hakkou, QStringLiteral("別の出版社"));
        // Typing back leaves an edit to save, though the values are the stored ones. The duplicate
        // test must then not take the entry for its own twin.
        TypeBox(in->Txt_Hakkou, QStringLiteral("水辺出版"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_FALSE(in->Command1[1]->isEnabled());
        in->close();
    });
    // Command3[1] opens the current row for editing; Command3[0], used below, opens a blank entry.
    QTest::mouseClick(list->Command3[1], Qt::LeftButton);
    // A new entry equal to it is refused; one differing in 分類群 only is taken.
    OnModal<DBun_Input>([&](DBun_Input* in) {
        activate(in);
        // The label shows 新規 until the first save gives the entry a code, which is how the case
        // later tells that the save went through.
        EXPECT_EQ(in->Label12->text(), QStringLiteral("新規"));
        TypeBox(in->Txt_BName, QStringLiteral("日本の淡水魚"));
        TypeBox(in->Txt_Hokoku, QStringLiteral("川村"));
        TypeBox(in->ImNum_Nendo, QStringLiteral("2001"));
        TypeBox(in->Txt_Hakkou, QStringLiteral("水辺出版"));
        TypeBox(in->Txt_Bunrui, QStringLiteral("魚類"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, QStringLiteral("この文献はすでに登録されています。"));
        // Emptying 分類群 leaves the other four values equal to the stored document, so this one
        // field decides between twin and new entry.
        in->Txt_Bunrui->setFocus();
        in->Txt_Bunrui->selectAll();
        QTest::keyClick(in->Txt_Bunrui, Qt::Key_Delete);
        // The refusal has already raised a box, so the second save is judged by the count not
        // growing.
        const int before = boxes.count();
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), before) << boxes.last().text.toStdString();
        EXPECT_NE(in->Label12->text(), QStringLiteral("新規"));
        screenshot(in, QStringLiteral("dbun_input.png"));
        in->close();
    });
    QTest::mouseClick(list->Command3[0], Qt::LeftButton);
    // One document stored by SQL and one saved in the dialog; the refused attempt added none.
    EXPECT_EQ(documents(), shipped + 2);
    const int32_t added = static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(文献コード) FROM T_同定文献カタログ"))));
    // A new entry takes its own code as 文献番号 and 整列番号, and the emptied box is stored as Null: code
    // 57 would read "57|57|NULL".
    EXPECT_EQ(rows(QStringLiteral("SELECT 文献番号, 整列番号, 分類群 FROM T_同定文献カタログ WHERE 文献コード = ?"), {Value(added)}),
              QStringList{QString::number(added) + QStringLiteral("|") + QString::number(added) + QStringLiteral("|NULL")});
    // Once the dialog closes, the list has been read again and stands on the new entry.
    EXPECT_EQ(list->SS1->ActiveRow(), list->SS1->MaxRows());
    EXPECT_EQ(list->SS1->GetText(1, list->SS1->MaxRows()), QString::number(added));
}

// A year stored before what the box takes typed (1800 on) is shown and saved
// as stored when only the publisher changes.
TEST_F(IdentificationTest, AStoredYearBeforeTheTypedRangeComesBackAsStored)
{
    makeProject(1);
    const int32_t code = storeDocument(QStringLiteral("本草図譜"), QStringLiteral("植物"), 1750);
    ScriptedMessages boxes;
    auto* list = open<DBun_Catalog>(QStringLiteral("DBun_Catalog"));
    ASSERT_NE(list, nullptr);
    list->SS1->SetActiveCell(2, list->SS1->MaxRows());
    OnModal<DBun_Input>([&](DBun_Input* in) {
        activate(in);
        EXPECT_EQ(in->Label12->text(), QString::number(code));
        EXPECT_EQ(in->ImNum_Nendo->text(), QStringLiteral("1750"));
        // The year box is not touched, so 1750 has to pass through the save unchanged and without
        // a message about its range.
        TypeBox(in->Txt_Hakkou, QStringLiteral("別の出版社"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        in->close();
    });
    QTest::mouseClick(list->Command3[1], Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("SELECT 発行機関, 発刊年1 FROM T_同定文献カタログ WHERE 文献コード = ?"), {Value(code)}),
              QStringList{QStringLiteral("別の出版社|1750")});
}

TEST_F(IdentificationTest, AUsedEntryGoesWithItsUsesAfterTheQuestion)
{
    makeProject(1);
    const int32_t code = storeDocument(QStringLiteral("日本の水生昆虫"), QStringLiteral("昆虫"));
    // Two projects use the document, so the delete is shown to reach beyond the project that is
    // open.
    for (int32_t p : {kProject, kProject + 1})
        exec(QStringLiteral("INSERT INTO T_同定文献調査 (業務コード, 整列番号, 文献コード) VALUES (?, 1, ?)"), {Value(p), Value(code)});
    exec(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 文献コード) VALUES (99000001, 'ミケイサイムシ', ?)"), {Value(code)});
    ScriptedMessages boxes;
    auto* list = open<DBun_Catalog>(QStringLiteral("DBun_Catalog"));
    ASSERT_NE(list, nullptr);
    const int row = list->SS1->MaxRows();
    list->SS1->SetActiveCell(2, row);
    // A used entry raises two boxes: OK answers the first, and No to the second must still stop
    // the whole delete.
    boxes.answer(vbOK);
    boxes.answer(vbNo);
    QTest::mouseClick(list->Command1[2], Qt::LeftButton);
    // The last box is the second question, which names the title and counts the unlisted taxa that
    // refer to the document.
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("【日本の水生昆虫】")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("未掲載種 1 件")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_同定文献カタログ WHERE 文献コード = ?"), {Value(code)}), 1);
    EXPECT_EQ(list->SS1->MaxRows(), row);

    boxes.answer(vbOK);
    boxes.answer(vbYes);
    QTest::mouseClick(list->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_同定文献カタログ WHERE 文献コード = ?"), {Value(code)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_同定文献調査")), 0);
    // The taxon itself stays; only its reference is replaced by -1.
    EXPECT_EQ(rows(QStringLiteral("SELECT 文献コード FROM 種_未掲載 WHERE 種コード = 99000001")), QStringList{QStringLiteral("-1")});
    EXPECT_EQ(list->SS1->MaxRows(), row - 1);
}

TEST_F(IdentificationTest, TheProjectListRefusesTwinsAndOpensTheCatalogueOnlyWhenSaved)
{
    makeProject(1);
    const int32_t a = storeDocument(QStringLiteral("文献A"), QStringLiteral("魚類"));
    ScriptedMessages boxes;
    auto* f = open<Dou_Bunken>(QStringLiteral("Dou_Bunken"));
    ASSERT_NE(f, nullptr);
    // An empty list still shows one blank row for input, and that row cannot be deleted.
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    const QStringList titles = f->SS1->ComboListAt(Dou_Bunken::ColTitle, 1);
    const int pos = static_cast<int>(titles.indexOf(QStringLiteral("文献A")));
    ASSERT_GE(pos, 0);
    // Choosing a title fills in the code and year of the document, and a further blank row
    // follows, which the next choice uses.
    ChooseCell(f->SS1, Dou_Bunken::ColTitle, 1, pos, true);
    EXPECT_EQ(f->SS1->GetText(Dou_Bunken::ColCode, 1), QString::number(a));
    EXPECT_EQ(f->SS1->GetText(Dou_Bunken::ColYear, 1), QStringLiteral("2001"));
    // The same document on row 2 makes the twin. It is accepted in the grid and refused only on
    // saving.
    ChooseCell(f->SS1, Dou_Bunken::ColTitle, 2, pos, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    // The refusal covers the whole list: row 1, valid by itself, is not written either.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_同定文献調査")), 0);
    // The catalogue waits for a save.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("保存されていないデータがあります。\r\n一度保存をしてから再度おこなってください"));
    // Removing the second row leaves a list without twins, so the same save button now succeeds.
    f->SS1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 文献コード FROM T_同定文献調査 WHERE 業務コード = ?"), {Value(kProject)}),
              QStringList{QStringLiteral("1|") + QString::number(a)});
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_同定文献調査"), kProject));
    screenshot(f, QStringLiteral("dou_bunken.png"));

    // A document added in the catalogue is offered as soon as it closes.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // The catalogue opens without blocking and the click returns no pointer, so it is looked up
    // among the top-level windows.
    DBun_Catalog* cat = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<DBun_Catalog*>(w)) cat = c;
    ASSERT_NE(cat, nullptr);
    EXPECT_FALSE(f->isEnabled());
    // Written while the catalogue is open and the list below is disabled, so only the refresh on
    // closing can bring it into the choices.
    storeDocument(QStringLiteral("文献B"), QStringLiteral("魚類"));
    cat->close();
    QApplication::processEvents();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->SS1->ComboListAt(Dou_Bunken::ColTitle, 1).contains(QStringLiteral("文献B")));
    // Refilling the choices must not disturb the row already chosen.
    EXPECT_EQ(f->SS1->GetText(Dou_Bunken::ColCode, 1), QString::number(a));
}

// A project list written elsewhere (an imported data set) may number two
// rows alike, or leave one without a number: 行削除 removes the row shown and
// no other, and closing without a save keeps the rest.
TEST_F(IdentificationTest, TheProjectListDeletesTheRowShownAloneWhateverItsNumber)
{
    makeProject(1);
    const int32_t a = storeDocument(QStringLiteral("文献A"), QStringLiteral("魚類"));
    const int32_t b = storeDocument(QStringLiteral("文献B"), QStringLiteral("魚類"));
    const int32_t c = storeDocument(QStringLiteral("文献C"), QStringLiteral("魚類"));
    // The first two cases delete either row of a pair that shares number 1, so neither the first
    // nor the last match by number would pass both. The third has a row whose number is Null,
    // which a comparison by = would not find.
    const struct {
        std::vector<std::pair<Value, int32_t>> stored;  // 整列番号, 文献コード in insertion order
        QString deleted;                                // the title of the row deleted
        QStringList kept;                               // 文献コード stored after the delete
    } cases[] = {
        {{{Value(1), a}, {Value(1), b}, {Value(2), c}}, QStringLiteral("文献B"), {QString::number(a), QString::number(c)}},
        {{{Value(1), a}, {Value(1), b}, {Value(2), c}}, QStringLiteral("文献A"), {QString::number(b), QString::number(c)}},
        {{{Value(), a}, {Value(1), b}}, QStringLiteral("文献A"), {QString::number(b)}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.deleted.toStdString() + " of " + std::to_string(t.stored.size()));
        // The cases share one database, so the rows kept by the case before are cleared.
        exec(QStringLiteral("DELETE FROM T_同定文献調査"));
        for (const auto& [order, code] : t.stored)
            exec(QStringLiteral("INSERT INTO T_同定文献調査 (業務コード, 整列番号, 文献コード) VALUES (?, ?, ?)"), {Value(kProject), order, Value(code)});
        ScriptedMessages boxes;
        auto* f = open<Dou_Bunken>(QStringLiteral("Dou_Bunken"));
        ASSERT_NE(f, nullptr);
        int row = 0;
        // Stops short of the last row, which is the blank one for input.
        for (int r = 1; r < f->SS1->MaxRows(); ++r)
            if (f->SS1->GetText(Dou_Bunken::ColTitle, r) == t.deleted) row = r;
        ASSERT_GT(row, 0);
        f->SS1->SetActiveCell(Dou_Bunken::ColTitle, row);
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        // The question gives the position in the grid, not the stored 整列番号, which may be shared or
        // Null.
        EXPECT_EQ(boxes.last().text, QString::number(row) + QStringLiteral("行目を削除します。"));
        // Three stored rows show as four with the blank one, and the delete brings them back to
        // three, the number stored at the start.
        EXPECT_EQ(f->SS1->MaxRows(), static_cast<int>(t.stored.size()));
        // Closed without pressing save, so what the table holds now is the work of the delete
        // alone.
        f->close();
        // Sorted by code, because the numbers may be equal or Null; the codes rise in the order a,
        // b, c in which kept is written.
        EXPECT_EQ(rows(QStringLiteral("SELECT 文献コード FROM T_同定文献調査 WHERE 業務コード = ? ORDER BY 文献コード"), {Value(kProject)}), t.kept);
    }
}

TEST_F(IdentificationTest, ClosingOverTheUnlistedTaxonFormRefreshesItsDocuments)
{
    makeProject(1);
    ScriptedMessages boxes;
    // Shown directly and not through open(), because this form has to be the opener of the
    // catalogue.
    auto* taxa = new Mokuroku;
    taxa->ShowFrom(opener);
    QApplication::processEvents();
    auto* cat = qobject_cast<DBun_Catalog*>(OpenModelessWindow(QStringLiteral("DBun_Catalog"), taxa, QStringLiteral("同定文献登録")));
    ASSERT_NE(cat, nullptr);
    QApplication::processEvents();
    // Measured before the insert; the combo may already hold shipped documents.
    const int before = taxa->Cmb_DBunken->count();
    storeDocument(QStringLiteral("新しい文献"), QStringLiteral("魚類"));
    cat->close();
    QApplication::processEvents();
    // Closing the catalogue is the only step that can have refilled the combo.
    EXPECT_EQ(taxa->Cmb_DBunken->count(), before + 1);
}

}  // namespace
