/*
 * Runs the photo sheet All_Pic_Hyo from opening to the stored result. A test seeds tables and
 * picture files, opens the sheet, edits the panel of the active row, saves, and then compares the
 * tables as "|"-joined text, the photo folder by names and bytes, and the messages shown. Rows are
 * seeded before openSheet(), because the sheet fills its list on opening. Answers for message
 * boxes and the file picker are queued before the action that asks for them. Leaving a row or
 * closing the window with unsaved edits raises a question, so such steps need an answer too.
 */
#include "PhotoFixture.h"

#include "foundation/ComboFillers.h"
#include "platform/os/FileSync.h"
#include "platform/ui/FieldEdits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fendle::test {
namespace {

class PhotoSheetTest : public PhotoTest {
protected:
    // May return null, which callers check with ASSERT_NE before they rely on the sheet. The
    // window is activated because Qt gives keyboard focus only to widgets of the active window,
    // and several tests depend on focus moving.
    All_Pic_Hyo* openSheet()
    {
        auto* f = open<All_Pic_Hyo>(QStringLiteral("All_Pic_Hyo"));
        if (f) f->activateWindow();
        return f;
    }
    // Each photo gets 対象位置 6, a value the position list does not hold, so it opens with no
    // position chosen. The date is fixed at 2026/05/20. The flag row takes the photo number as its
    // フォトCD番号 too, and its -1 reads back as "True"; with flag false no flag row is written.
    void addPhoto(int no, const QString& title, const QString& file = QString(), int kubun = 1, const QString& species = QString(),
                  const Value& sCode = Value::null(), const Value& mCode = Value::null(), bool flag = true)
    {
        exec(QStringLiteral("INSERT INTO T_写真表 (業務コード, 整列番号, 写真表題, ファイル名, 写真区分, 種名, 種コード, 目録階層コード, 撮影年月日, 対象位置) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 6)"),
             {Value(kPhotoProject), Value(no), Value(title), file.isEmpty() ? Value::null() : Value(file), Value(kubun),
              species.isEmpty() ? Value::null() : Value(species), sCode, mCode, Value(QDate(2026, 5, 20))});
        if (flag)
            exec(QStringLiteral("INSERT INTO T_写真出力フラグ (業務コード, 整列番号, フォトCD番号, 出力フラグ) VALUES (?, ?, ?, -1)"),
                 {Value(kPhotoProject), Value(no), Value(no)});
    }
    void typeNumber(NumberEdit* e, const QString& t)
    {
        setText(e, t);
        // Taking the focus away ends the edit as leaving the box would, and the events this raises
        // are handled before the caller goes on to the next field.
        e->clearFocus();
        QApplication::processEvents();
    }
    // A complete new photo in the panel: number, title, category.
    void fillNew(All_Pic_Hyo* f, const QString& no, const QString& title, int kubun = 0)
    {
        // kubun here is a combo index counted from 0, whereas addPhoto takes the stored value
        // counted from 1. Index 2 is stored as 写真区分 3.
        typeNumber(f->Num_Seiri, no);
        f->Cmb_SKubun->setCurrentIndex(kubun);
        setText(f->Text1, title);
    }
    QStringList photos()
    {
        // Gives one string per photo in number order, with Null written as NULL. value(1) is thus
        // the photo with the second lowest number, whatever its row in the grid.
        return rows(QStringLiteral("SELECT 整列番号, 写真表題, ファイル名, 写真区分, 種名, 種コード, 目録階層コード FROM T_写真表 WHERE 業務コード = ? "
                                   "ORDER BY 整列番号"),
                    {Value(kPhotoProject)});
    }
    QStringList flags()
    {
        // フォトCD番号 is read along with the number, so a renumbering that changed only one of the two
        // columns would show.
        return rows(QStringLiteral("SELECT 整列番号, フォトCD番号, 出力フラグ FROM T_写真出力フラグ WHERE 業務コード = ? ORDER BY 整列番号"),
                    {Value(kPhotoProject)});
    }
};

TEST_F(PhotoSheetTest, TheFirstPhotoIsStoredWithItsFlagRowAndFileAndBothTablesAreStamped)
{
    const QString source = makeJpeg(tmp.file(QStringLiteral("camera/DSC0001.JPG")));
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), GetBunyaDisplayName() + QStringLiteral("写真票"));
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("40001"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("2026年"));
    // With no photo stored the grid still has one row, the empty one where a new photo is entered.
    // Saving a photo there adds the next empty row, hence 2 further down.
    EXPECT_EQ(f->SS_Seiri->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->CmdOutFlag->isVisible());
    EXPECT_FALSE(f->Txt_SName->isEnabled());
    EXPECT_FALSE(f->Text4->isEnabled());
    // While the sheet is open it counts on the form stack and the menu is disabled. Closing it
    // must undo both, as the last two checks of this test verify.
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_FALSE(menu->isEnabled());

    fillNew(f, QStringLiteral("1"), QStringLiteral("調査地区全景"), 2);
    EXPECT_TRUE(f->Txt_SName->isEnabled());  // third category: the species photo
    setText(f->Txt_SName, QStringLiteral("アユ"));
    // Index 5 is the choice that opens the free text beside the list. It is stored as 99 and not
    // as index plus one, as the 99|堰の下流 check after the save shows.
    f->Cmb_Taisyo->setCurrentIndex(5);
    EXPECT_TRUE(f->Text4->isEnabled());
    setText(f->Text4, QStringLiteral("堰の下流"));
    // The picker's answer has to be in place before the click, because the click handler asks for
    // the file at once.
    pickerAnswers(source);
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(pickerTitle, QStringLiteral("写真ファイル参照"));
    EXPECT_EQ(pickerFolder, AppConfig.DataPath);
    EXPECT_TRUE(pickerFilter.contains(QStringLiteral("*.jpg")) && pickerFilter.contains(QStringLiteral("*.JPEG")));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("DSC0001.JPG"));
    EXPECT_TRUE(f->PreviewShown());
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(photos(), QStringList{QStringLiteral("1|調査地区全景|DSC0001.JPG|3|アユ|NULL|NULL")});
    EXPECT_EQ(rows(QStringLiteral("SELECT 対象位置, 対象位置その他 FROM T_写真表")), QStringList{QStringLiteral("99|堰の下流")});
    // A new photo gets its flag row in the same save, with the photo number as フォトCD番号 and the
    // flag off.
    EXPECT_EQ(flags(), QStringList{QStringLiteral("1|1|False")});
    EXPECT_EQ(bytes(photoFolder() + QStringLiteral("DSC0001.JPG")), bytes(source));
    // Hidden files are listed as well, so a working copy left behind under a hidden name would
    // also fail this check.
    EXPECT_EQ(QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("DSC0001.JPG")});
    EXPECT_TRUE(stamped(QStringLiteral("T_写真表")));
    EXPECT_TRUE(stamped(QStringLiteral("T_写真出力フラグ")));
    EXPECT_EQ(f->SS_Seiri->MaxRows(), 2);
    EXPECT_EQ(f->SS_Seiri->GetText(All_Pic_Hyo::cNo, 1), QStringLiteral("1"));
    EXPECT_EQ(f->SS_Seiri->GetText(All_Pic_Hyo::cKubun, 1), QStringLiteral("確認種"));
    // 写真区分 3 gives the row its own background colour, as well as the text 確認種.
    EXPECT_EQ(f->SS_Seiri->RowBackColor(1), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    screenshot(f, QStringLiteral("All_Pic_Hyo.png"));
    f->close();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
}

TEST_F(PhotoSheetTest, PhotoNumberChecks)
{
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(2, QStringLiteral("下流"));
    struct Case {
        const char* what;
        int row;
        QString number;
        QString message;  // empty: saved
    };
    // Rows 1 and 2 are the stored photos and row 3 is the empty row for a new one. The duplicate
    // check has to catch number 2 from a new row and from stored row 1, yet accept it on row 2,
    // where it is that photo's own number.
    const QList<Case> cases = {
        {"zero", 3, QStringLiteral("0"), QStringLiteral("データを入力して下さい。")},
        {"empty", 3, QString(), QStringLiteral("データを入力して下さい。")},
        {"used by another row", 3, QStringLiteral("2"), QStringLiteral("写真番号が重複しています。")},
        {"another stored row's number on a stored row", 1, QStringLiteral("2"), QStringLiteral("写真番号が重複しています。")},
        {"unchanged number of a stored row", 2, QStringLiteral("2"), QString()},
    };
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.answer(vbNo);  // leaving an edited row drops its edits
        f->SS_Seiri->SetActiveCell(1, c.row);
        // Cleared after the row change, so that the counts below cover only the messages raised by
        // the save itself.
        boxes.clear();
        typeNumber(f->Num_Seiri, c.number);
        f->Cmb_SKubun->setCurrentIndex(0);
        setText(f->Text1, QStringLiteral("表題") + QString::number(c.row));
        const QStringList before = photos();
        const bool ok = f->SaveClicked();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(boxes.count(), 0);
        } else {
            EXPECT_FALSE(ok);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.message);
            // A refused number puts the focus back into the number box, ready for the correction,
            // and the stored photos stay as they were.
            EXPECT_EQ(QApplication::focusWidget(), f->Num_Seiri);
            EXPECT_EQ(photos(), before);
        }
    }
    // Only the last case saves. Photo 2 keeps its number and takes the title built from its row,
    // 表題2.
    EXPECT_EQ(photos().value(1), QStringLiteral("2|表題2|NULL|1|NULL|NULL|NULL"));
}

TEST_F(PhotoSheetTest, RenumberingRewritesTheSamePhotoAndFlagRows)
{
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(2, QStringLiteral("下流"), QStringLiteral("b.jpg"));
    auto* f = openSheet();
    // Row 2 shows photo 2, whose flag row holds 2 in both number columns and a set flag. After the
    // save both columns hold 40000 and the flag is still set. A flag row created anew would read
    // False, as it does for a new photo.
    f->SS_Seiri->SetActiveCell(1, 2);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("下流"));
    typeNumber(f->Num_Seiri, QStringLiteral("40000"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(photos(), (QStringList{QStringLiteral("1|上流|NULL|1|NULL|NULL|NULL"), QStringLiteral("40000|下流|b.jpg|1|NULL|NULL|NULL")}));
    // the flag row found by the old number keeps its flag
    EXPECT_EQ(flags(), (QStringList{QStringLiteral("1|1|True"), QStringLiteral("40000|40000|True")}));
    EXPECT_EQ(f->SS_Seiri->GetText(All_Pic_Hyo::cNo, 2), QStringLiteral("40000"));
}

TEST_F(PhotoSheetTest, PickedFileNamesOfAtMost25Characters)
{
    struct Case {
        QString name;
        bool taken;
    };
    // The limit counts characters with the extension: 21 + 4 = 25 is taken and 22 + 4 = 26 is
    // refused. The Japanese name has 18 + 7 = 25 characters but 61 bytes in UTF-8, so a limit
    // counted in bytes would refuse it.
    const QList<Case> cases = {{QStringLiteral("a").repeated(21) + QStringLiteral(".jpg"), true},
                               {QStringLiteral("a").repeated(22) + QStringLiteral(".jpg"), false},
                               {QStringLiteral("写真").repeated(9) + QStringLiteral("12.JPEG"), true}};
    auto* f = openSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The name is emptied before each pick, so a refused file must leave an empty box and not
        // the name from the case before.
        f->cmdClear->click();
        EXPECT_TRUE(f->Text3->text().isEmpty());
        const QString sourceBefore = f->SourcePath();
        boxes.clear();
        pickerAnswers(makeJpeg(tmp.file(c.name)));
        f->FileClicked();
        if (c.taken) {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(f->Text3->text(), c.name);
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。"));
            EXPECT_TRUE(boxes.last().style & vbExclamation);
            EXPECT_TRUE(f->Text3->text().isEmpty());
            // A refused file must not become the source of the next copy either, so the path held
            // before the pick stays.
            EXPECT_EQ(f->SourcePath(), sourceBefore);
        }
    }
    // cancel changes nothing
    pickerAnswers(QString());
    const QString before = f->Text3->text();
    f->FileClicked();
    EXPECT_EQ(f->Text3->text(), before);
}

TEST_F(PhotoSheetTest, FilesAlreadyInTheFolderAndFilesWithAnExistingName)
{
    const QString inFolder = makeJpeg(photoFolder() + QStringLiteral("river.jpg"), Qt::blue);
    addPhoto(1, QStringLiteral("上流"), QStringLiteral("river.jpg"));
    // The link gives the photo folder a second path, so alias/river.jpg and river.jpg in the
    // folder are one file under two names. Comparing the path strings alone would take them for
    // different files.
    QFile::link(photoFolder(), tmp.file(QStringLiteral("alias")));
    auto* f = openSheet();
    EXPECT_TRUE(f->PreviewShown());
    const QByteArray original = bytes(inFolder);
    // the same file picked through another path: nothing is copied, nothing lost
    for (const QString& path : {inFolder, tmp.file(QStringLiteral("alias/river.jpg"))}) {
        SCOPED_TRACE(path.toStdString());
        pickerAnswers(path);
        f->FileClicked();
        ASSERT_TRUE(f->SaveClicked());
        // A copy that first removed or emptied its target would destroy the picture here, since
        // source and target are the same file.
        EXPECT_EQ(bytes(inFolder), original);
        EXPECT_EQ(QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("river.jpg")});
    }
    // another file of the same name replaces it at the save
    const QString other = makeJpeg(tmp.file(QStringLiteral("new/river.jpg")), Qt::red);
    pickerAnswers(other);
    f->FileClicked();
    // Picking only notes the source. The stored picture must stay until the save, because the user
    // can still drop the edit.
    EXPECT_EQ(bytes(inFolder), original);  // not before the save
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(bytes(inFolder), bytes(other));
    EXPECT_EQ(QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("river.jpg")});
}

TEST_F(PhotoSheetTest, AFailedCopyWritesNothingAndKeepsTheStoredFile)
{
    const QString kept = makeJpeg(photoFolder() + QStringLiteral("p.jpg"), Qt::blue);
    const QByteArray original = bytes(kept);
    const QString source = makeJpeg(tmp.file(QStringLiteral("cam/p.jpg")), Qt::red);
    auto* f = openSheet();
    fillNew(f, QStringLiteral("7"), QStringLiteral("堰"));
    pickerAnswers(source);
    f->FileClicked();
    // The file goes away between the pick and the save, so the pick succeeds and the failure first
    // appears when the save tries to copy.
    QFile::remove(source);  // the card was taken out
    boxes.clear();
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_GE(boxes.count(), 1);
    // The copy has to succeed before anything is kept in the database: no photo row, no flag row
    // and no stamp may remain after the failure.
    EXPECT_TRUE(photos().isEmpty());
    EXPECT_TRUE(flags().isEmpty());
    EXPECT_FALSE(stamped(QStringLiteral("T_写真表")));
    EXPECT_EQ(bytes(kept), original);
    // Only the earlier picture is left, with its old bytes and no partial copy beside it. The save
    // button stays enabled, so the edit is still pending and can be saved again.
    EXPECT_EQ(QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.jpg")});
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(PhotoSheetTest, ThePhotoRowIsSavedExactlyWhenItsPictureTookItsName)
{
    // A stored photo whose picture is replaced by another of the same name,
    // with a new title, while the disk fails one step of the replace.
    const struct {
        const char* name;
        bool folderSync;  // the photo folder's sync after the rename fails (else the copy's own sync)
        bool saved;       // the new title and picture are in place together, or neither
        // Part of a text that at least one message must contain. Other messages may be shown as
        // well.
        const char* box;
    } cases[] = {
        {"the folder after the rename", true, true, "river.jpg]は保存しましたが、ディスクへの書き込みを確認できませんでした（"},
        {"the copy before the rename", false, false, "写真ファイルをコピーできません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied for each case, because addPhoto inserts photo 1 again. The
        // picture is written anew for the same reason, since the first case replaces it.
        exec(QStringLiteral("DELETE FROM T_写真表"));
        exec(QStringLiteral("DELETE FROM T_写真出力フラグ"));
        const QString stored = makeJpeg(photoFolder() + QStringLiteral("river.jpg"), Qt::blue);
        const QByteArray earlier = bytes(stored);
        addPhoto(1, QStringLiteral("上流"), QStringLiteral("river.jpg"));
        const QString other = makeJpeg(tmp.file(QStringLiteral("new/river.jpg")), Qt::red);
        // Guards the later comparisons: if the two pictures had equal bytes, a replaced file could
        // not be told from a kept one.
        ASSERT_NE(bytes(other), earlier);
        auto* f = openSheet();
        ASSERT_NE(f, nullptr);
        setText(f->Text1, QStringLiteral("下流"));
        pickerAnswers(other);
        f->FileClicked();
        const QString folder = QDir(photoFolder()).absolutePath();
        // The hook returns true for a path whose sync is to fail. In the first case that is the
        // folder itself, synced once the new picture already has its name. In the second it is a
        // file directly in the folder, which is the copy before its rename.
        os::SetSyncFailureForTest([&](const QString& path) {
            const QFileInfo fi(path);
            return c.folderSync ? fi.absoluteFilePath() == folder : fi.isFile() && fi.absolutePath() == folder;
        });
        boxes.clear();
        const bool saved = f->SaveClicked();
        // The hook is taken out right after the save, because it refers to c and folder, which end
        // with this pass of the loop.
        os::SetSyncFailureForTest({});
        EXPECT_EQ(saved, c.saved);
        EXPECT_TRUE(std::any_of(boxes.calls().begin(), boxes.calls().end(), [&](const auto& b) { return b.text.contains(QString::fromUtf8(c.box)); }))
            << boxes.last().text.toStdString();
        // Row and picture must agree. Once the rename is done the new title is stored even though
        // the folder's sync failed, and the message reports it. If the copy fails before the
        // rename, both the old title and the old bytes stay.
        EXPECT_EQ(photos(), QStringList{QStringLiteral("1|%1|river.jpg|1|NULL|NULL|NULL").arg(c.saved ? QStringLiteral("下流") : QStringLiteral("上流"))});
        EXPECT_EQ(bytes(stored), c.saved ? bytes(other) : earlier);
        EXPECT_EQ(QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("river.jpg")});
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(PhotoSheetTest, AProjectNumberThatIsNoSingleFolderNameIsRefused)
{
    const QString source = makeJpeg(tmp.file(QStringLiteral("x.jpg")));
    // Each value fails as the name of one folder directly below its parent. For example,
    // "../other" would lead out of the parent folder, and "a/b" would mean two nested levels.
    for (const QString& no : {QStringLiteral("../other"), QStringLiteral("a/b"), QStringLiteral(".."), QString()}) {
        SCOPED_TRACE(no.toStdString());
        CurrentGyomu.調査管理番号 = no;
        auto* f = openSheet();
        ASSERT_NE(f, nullptr);
        fillNew(f, QStringLiteral("1"), QStringLiteral("全景"));
        pickerAnswers(source);
        f->FileClicked();
        boxes.clear();
        EXPECT_FALSE(f->SaveClicked());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("調査管理番号")));
        EXPECT_TRUE(photos().isEmpty());
        // The two places where a folder called other could turn up, in the data folder and in the
        // test's own folder. Neither may have been created by the refused save.
        EXPECT_FALSE(QFileInfo::exists(AppConfig.DataPath + QStringLiteral("other")));
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("other"))));
        // The refused photo is still pending, so closing asks. Yes lets the window go, and the
        // next pass opens a new sheet with the next number.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(PhotoSheetTest, AFlagTableThatCannotBeOpenedRollsThePhotoBack)
{
    auto* f = openSheet();
    fillNew(f, QStringLiteral("3"), QStringLiteral("全景"));
    pickerAnswers(makeJpeg(tmp.file(QStringLiteral("q.jpg"))));
    f->FileClicked();
    // Renaming the table makes the flag step fail while T_写真表 can still be written. The save then
    // has to take back a photo row it was able to store.
    exec(QStringLiteral("ALTER TABLE T_写真出力フラグ RENAME TO T_写真出力フラグ_away"));
    // More answers are queued than one message needs, because the test does not fix how many
    // questions the failing save asks.
    for (int i = 0; i < 5; ++i) boxes.answer(vbNo);
    EXPECT_FALSE(f->SaveClicked());
    exec(QStringLiteral("ALTER TABLE T_写真出力フラグ_away RENAME TO T_写真出力フラグ"));
    EXPECT_TRUE(photos().isEmpty());
    EXPECT_FALSE(stamped(QStringLiteral("T_写真表")));
    // The picture is part of what is undone: neither the copy nor a hidden working file may stay
    // when the rows are rolled back.
    EXPECT_FALSE(QFileInfo::exists(photoFolder() + QStringLiteral("q.jpg")));
    EXPECT_EQ(QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The grid must not grow either. It still has just the empty row, so the list agrees with the
    // table.
    EXPECT_EQ(f->SS_Seiri->MaxRows(), 1);
}

TEST_F(PhotoSheetTest, DeletionRemovesPhotoAndFlagRowsAndLeavesTheFile)
{
    const QString file = makeJpeg(photoFolder() + QStringLiteral("b.jpg"));
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(2, QStringLiteral("下流"), QStringLiteral("b.jpg"));
    auto* f = openSheet();
    f->SS_Seiri->SetActiveCell(1, 2);
    // Cancel comes first and must leave both photos in place. The second round then goes through
    // the button with OK.
    boxes.answer(vbCancel);
    f->DeleteClicked();
    EXPECT_EQ(count(QStringLiteral("T_写真表")), 2);
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("行削除"));
    EXPECT_EQ(photos(), QStringList{QStringLiteral("1|上流|NULL|1|NULL|NULL|NULL")});
    EXPECT_EQ(flags(), QStringList{QStringLiteral("1|1|True")});
    // Deleting a photo removes its two table rows only. The picture stays in the folder.
    EXPECT_TRUE(QFileInfo::exists(file));
    // The photo that is left plus the empty row. The empty row is now the active one, which is why
    // the delete button is off and the title is blank.
    EXPECT_EQ(f->SS_Seiri->MaxRows(), 2);
    EXPECT_FALSE(f->Command1[2]->isEnabled());  // the empty row is shown now
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(stamped(QStringLiteral("T_写真出力フラグ")));
}

TEST_F(PhotoSheetTest, DistrictLookupByGroupAndDeleteInTheCombo)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号, 距離1, 距離2, 地区名) VALUES (?, 1, '石狩1', 12.5, 13, '石狩大橋')"),
         {Value(kPhotoProject)});
    auto* f = openSheet();
    ASSERT_EQ(f->Cmb_tiku->count(), 1);
    // The choice copies the distances and the name of the district row into the panel. That counts
    // as an edit and enables the save button.
    f->Cmb_tiku->setCurrentIndex(0);
    EXPECT_EQ(f->Num_Kyori[0]->GetValue().rawNumber(), 12.5);
    EXPECT_EQ(f->Num_Kyori[1]->GetValue().rawNumber(), 13);
    EXPECT_EQ(f->Txt_TName->text(), QStringLiteral("石狩大橋"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    f->Cmb_tiku->setFocus();
    QTest::keyClick(f->Cmb_tiku, Qt::Key_Delete);
    // Delete removes the choice together with the values it filled in, so no distance or name of
    // the former district is left in the panel.
    EXPECT_EQ(f->Cmb_tiku->currentIndex(), -1);
    EXPECT_TRUE(f->Num_Kyori[0]->GetValue().isNull());
    EXPECT_TRUE(f->Num_Kyori[1]->GetValue().isNull());
    EXPECT_TRUE(f->Txt_TName->text().isEmpty());
}

TEST_F(PhotoSheetTest, BirdLabelsInBothEditionsAndTheirLookup)
{
    exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 距離1, 距離2, 地区名) VALUES (?, 4, 'L1', 2, 3.5, NULL)"),
         {Value(kPhotoProject)});
    // The same district row serves both passes and only the dam setting differs, so the differing
    // labels come from the edition alone.
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam ? "dam" : "river");
        boxes.clear();
        openProject(4, 1, dam);
        auto* f = openSheet();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Lbl_Tiku->text(), dam ? QStringLiteral("地区番号") : QStringLiteral("箇所番号"));
        EXPECT_EQ(f->Lbl_TName->text(), dam ? QStringLiteral("地区名") : QStringLiteral("箇所名"));
        EXPECT_EQ(f->SS_Seiri->HeaderText(0, All_Pic_Hyo::cTiku), dam ? QStringLiteral("地区番号") : QStringLiteral("調査箇所"));
        EXPECT_EQ(f->Lbl_Kyori->text(), dam ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
        // A name is put in first because this district's 地区名 is Null. The lookup has to empty the
        // box, and without the old text a lookup that skipped the Null would pass unnoticed.
        setText(f->Txt_TName, QStringLiteral("前の名前"));
        f->Cmb_tiku->setCurrentIndex(0);
        EXPECT_EQ(f->Num_Kyori[1]->GetValue().rawNumber(), 3.5);
        EXPECT_TRUE(f->Txt_TName->text().isEmpty());
        EXPECT_EQ(boxes.count(), 0);
        screenshot(f, dam ? QStringLiteral("All_Pic_Hyo_birds_dam.png") : QStringLiteral("All_Pic_Hyo_birds_river.png"));
        // Choosing the district left an unsaved edit, so the close asks and needs the Yes.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(PhotoSheetTest, BaseMapListsBothDistrictTablesAndStartsWithEmptyDistances)
{
    openProject(3, 2);
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 地区番号, 距離1, 距離2) VALUES (?, 1, 'Q1', 1, 1.2)"), {Value(kPhotoProject)});
    exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 地区番号, 距離1, 距離2, 地区名) VALUES (?, 2, 'S1', 4, 4.5, '断面A')"),
         {Value(kPhotoProject)});
    auto* f = openSheet();
    // The combo is filled from both tables in this order, so index 0 is Q1 from the first and
    // index 1 is S1 from the second. The lookup must go to the table the entry came from.
    EXPECT_EQ(f->DistrictTables(), (QStringList{QStringLiteral("T_植物組成調査地区"), QStringLiteral("T_植生断面調査地区")}));
    EXPECT_TRUE(f->Num_Kyori[0]->GetValue().isNull());
    EXPECT_TRUE(f->Num_Kyori[1]->GetValue().isNull());
    ASSERT_EQ(f->Cmb_tiku->count(), 2);
    EXPECT_EQ(f->Cmb_tiku->itemText(1), QStringLiteral("S1"));
    f->Cmb_tiku->setCurrentIndex(1);
    EXPECT_EQ(f->Num_Kyori[0]->GetValue().rawNumber(), 4);
    EXPECT_EQ(f->Txt_TName->text(), QStringLiteral("断面A"));
    // S1 was chosen before, so its name 断面A is still in the box. Q1 has no name and must empty it.
    f->Cmb_tiku->setCurrentIndex(0);
    EXPECT_EQ(f->Num_Kyori[1]->GetValue().rawNumber(), 1.2);
    EXPECT_TRUE(f->Txt_TName->text().isEmpty());
}

// A distance nobody gave stays empty: a district whose distances are empty
// fills empty boxes without a box, a photo's Null distance shows empty (and
// a stored 0 shows 0) in the list and the panel, and saving the photo again
// keeps Null and 0 apart.
TEST_F(PhotoSheetTest, DistancesLeftEmptyStayEmpty)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号, 距離1, 距離2, 地区名) VALUES (?, 1, '石狩2', NULL, NULL, '中流')"),
         {Value(kPhotoProject)});
    addPhoto(1, QStringLiteral("上流"));
    // Null and 0 are put side by side in one photo, so the two distances show that the sheet tells
    // a missing value from a zero.
    exec(QStringLiteral("UPDATE T_写真表 SET 距離1 = NULL, 距離2 = 0 WHERE 業務コード = ?"), {Value(kPhotoProject)});
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_Seiri->GetText(All_Pic_Hyo::cKyori1, 1), QString());
    EXPECT_EQ(f->SS_Seiri->GetText(All_Pic_Hyo::cKyori2, 1), QStringLiteral("0"));
    EXPECT_EQ(f->Num_Kyori[0]->text(), QString());
    // The panel shows a stored zero with three decimals, while the grid shows it as plain 0. A
    // missing distance is an empty text in both.
    EXPECT_EQ(f->Num_Kyori[1]->text(), QStringLiteral("0.000"));
    setText(f->Text1, QStringLiteral("上流の淵"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT 写真表題, 距離1, 距離2 FROM T_写真表 WHERE 業務コード = ?"), {Value(kPhotoProject)}),
              QStringList{QStringLiteral("上流の淵|NULL|0")});
    EXPECT_EQ(f->SS_Seiri->GetText(All_Pic_Hyo::cKyori1, 1), QString());
    // the district without distances
    ASSERT_EQ(f->Cmb_tiku->count(), 1);
    // The panel still shows 0.000 for the second distance from the photo. The Null of the district
    // has to replace it with an empty box, not be skipped or turned into zero.
    f->Cmb_tiku->setCurrentIndex(0);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(f->Num_Kyori[0]->text(), QString());
    EXPECT_EQ(f->Num_Kyori[1]->text(), QString());
    EXPECT_EQ(f->Txt_TName->text(), QStringLiteral("中流"));
}

TEST_F(PhotoSheetTest, LeavingAChangedRow)
{
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(2, QStringLiteral("下流"));
    auto* f = openSheet();
    // Yes with a failing validation keeps the user on the row, panel unchanged
    setText(f->Text1, QString());
    // Yes answers the question about saving the row being left. The save then fails on the empty
    // title and raises its own message, which is why that text is expected at index 1 of the
    // calls.
    boxes.answer(vbYes);
    f->SS_Seiri->SetActiveCell(1, 2);
    // The grid has to return to row 1. If it stayed on row 2, the panel's edits of photo 1 would
    // stand beside another photo's row.
    EXPECT_EQ(f->SS_Seiri->ActiveRow(), 1);
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(boxes.calls().value(1).text, QStringLiteral("データを入力して下さい。"));
    // Cancel stays too
    boxes.answer(vbCancel);
    // The title is still empty and unsaved from the step before, so the same question comes up
    // again and Cancel answers it.
    f->SS_Seiri->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_Seiri->ActiveRow(), 1);
    // Yes saves the row left, then shows the next
    setText(f->Text1, QStringLiteral("上流の淵"));
    boxes.answer(vbYes);
    f->SS_Seiri->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_Seiri->ActiveRow(), 2);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("下流"));
    EXPECT_EQ(photos().value(0), QStringLiteral("1|上流の淵|NULL|1|NULL|NULL|NULL"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // No drops the edits
    setText(f->Text1, QStringLiteral("捨てる"));
    boxes.answer(vbNo);
    f->SS_Seiri->SetActiveCell(1, 1);
    // The dropped title never reached the table, and the panel now shows row 1 without a pending
    // edit.
    EXPECT_EQ(photos().value(1), QStringLiteral("2|下流|NULL|1|NULL|NULL|NULL"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // closing with pending edits asks; No keeps the window
    setText(f->Text1, QStringLiteral("未保存"));
    boxes.answer(vbNo);
    f->close();
    EXPECT_TRUE(f->isVisible());
}

TEST_F(PhotoSheetTest, SpeciesCodesStayWithTheirNameOnly)
{
    // The last two values are 種コード 120 and 目録階層コード 5, which belong to the stored name アユ. An edit
    // of the title alone leaves the name as it is, so both codes must be written back.
    addPhoto(1, QStringLiteral("アユ"), QString(), 3, QStringLiteral("アユ"), Value(120), Value(5));
    addPhoto(2, QStringLiteral("ウグイ"), QString(), 3, QStringLiteral("ウグイ"), Value(130), Value(5));
    auto* f = openSheet();
    setText(f->Text1, QStringLiteral("アユの産卵場"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(photos().value(0), QStringLiteral("1|アユの産卵場|NULL|3|アユ|120|5"));
    boxes.answer(vbNo);
    f->SS_Seiri->SetActiveCell(1, 2);
    // The name changes from ウグイ to マルタ, so codes 130 and 5 no longer describe it and both become
    // Null in the save.
    setText(f->Txt_SName, QStringLiteral("マルタ"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(photos().value(1), QStringLiteral("2|ウグイ|NULL|3|マルタ|NULL|NULL"));
    // a later save with the new name does not bring the old codes back
    setText(f->Text1, QStringLiteral("マルタ成魚"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(photos().value(1), QStringLiteral("2|マルタ成魚|NULL|3|マルタ|NULL|NULL"));
}

// A stored target position the 左右岸マスタ list does not hold (6) and a
// district number the project no longer has show no choice; saving the
// photo for another edit keeps both, also at the next save of the row.
// Delete in the combo or a choice the user makes is written.
TEST_F(PhotoSheetTest, APositionAndDistrictTheListsDoNotHoldStayAsStored)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号, 距離1, 距離2, 地区名) VALUES (?, 1, '石狩1', 12.5, 13, '石狩大橋')"),
         {Value(kPhotoProject)});
    addPhoto(1, QStringLiteral("上流"));
    exec(QStringLiteral("UPDATE T_写真表 SET 地区番号 = '石狩9'"));
    const QString stored = QStringLiteral("SELECT 写真表題, 地区番号, 対象位置 FROM T_写真表");
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    // Both combos show no choice although the row has values. An empty combo alone therefore does
    // not mean Null, and the save must know whether the user emptied it or it never had a matching
    // entry.
    EXPECT_EQ(f->Cmb_tiku->currentIndex(), -1);
    EXPECT_EQ(f->Cmb_Taisyo->currentIndex(), -1);
    setText(f->Text1, QStringLiteral("上流の瀬"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("上流の瀬|石狩9|6")});
    // The second save of the same row checks that the kept values outlive the refresh after the
    // first one.
    setText(f->Text1, QStringLiteral("上流の淵"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("上流の淵|石狩9|6")});
    // Delete in the district combo clears the stored number too
    f->Cmb_tiku->setFocus();
    QTest::keyClick(f->Cmb_tiku, Qt::Key_Delete);
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("上流の淵|NULL|6")});
    // Index 1 of the position list is stored as 2, and index 0 of the district combo as its number
    // 石狩1. Both replace the values kept until now.
    f->Cmb_Taisyo->setCurrentIndex(1);
    f->Cmb_tiku->setCurrentIndex(0);
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("上流の淵|石狩1|2")});
}

// The text stored beside a target position the list does not hold is shown,
// open to edits as for その他, and saved with the position for another edit;
// Delete in the position list empties both (the rule beside it applies again).
TEST_F(PhotoSheetTest, TheTextBesideAKeptPositionStaysUntilThePositionIsChanged)
{
    addPhoto(1, QStringLiteral("上流"));
    // The text is stored beside position 6 and not beside 99, the value of その他, so the sheet
    // cannot decide by 99 alone whether to show it.
    exec(QStringLiteral("UPDATE T_写真表 SET 対象位置その他 = '堰の下流'"));
    const QString stored = QStringLiteral("SELECT 写真表題, 対象位置, 対象位置その他 FROM T_写真表");
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Cmb_Taisyo->currentIndex(), -1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("堰の下流"));
    EXPECT_TRUE(f->Text4->isEnabled());
    setText(f->Text1, QStringLiteral("上流の瀬"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("上流の瀬|6|堰の下流")});
    f->Cmb_Taisyo->setFocus();
    QTest::keyClick(f->Cmb_Taisyo, Qt::Key_Delete);
    // With the position gone its text has no owner, so the box is emptied and closed at once,
    // before the save writes Null to both columns.
    EXPECT_FALSE(f->Text4->isEnabled());
    EXPECT_TRUE(f->Text4->text().isEmpty());
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("上流の瀬|NULL|NULL")});
}

// A kept target position dropped by Delete and saved stays dropped when the
// photo is shown again after another one: the panel's row list holds the
// saved position, not the one the row was loaded with.
TEST_F(PhotoSheetTest, APositionDroppedByDeleteStaysDroppedAfterAnotherPhotoWasShown)
{
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(2, QStringLiteral("下流"));
    // Only photo 1 gets a text. Photo 2 keeps position 6 with no text, and its text box must be
    // open all the same.
    exec(QStringLiteral("UPDATE T_写真表 SET 対象位置その他 = '堰の下流' WHERE 整列番号 = 1"));
    const QString stored = QStringLiteral("SELECT 整列番号, 対象位置, 対象位置その他 FROM T_写真表 ORDER BY 整列番号");
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Text4->isEnabled());  // position 6 kept, その他 open
    f->Cmb_Taisyo->setFocus();
    QTest::keyClick(f->Cmb_Taisyo, Qt::Key_Delete);
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(stored), (QStringList{QStringLiteral("1|NULL|NULL"), QStringLiteral("2|6|NULL")}));
    // Going to photo 2 and back makes the panel fill itself again from the row list. That is where
    // a position left over from loading would reappear.
    f->SS_Seiri->SetActiveCell(1, 2);
    ASSERT_EQ(f->SS_Seiri->ActiveRow(), 2);
    EXPECT_TRUE(f->Text4->isEnabled());  // photo 2 keeps its own position 6
    f->SS_Seiri->SetActiveCell(1, 1);
    ASSERT_EQ(f->SS_Seiri->ActiveRow(), 1);
    EXPECT_EQ(f->Cmb_Taisyo->currentIndex(), -1);
    EXPECT_FALSE(f->Text4->isEnabled());
    EXPECT_TRUE(f->Text4->text().isEmpty());
    // A choice saved and shown again comes back as chosen.
    f->Cmb_Taisyo->setCurrentIndex(1);
    ASSERT_TRUE(f->SaveClicked());
    f->SS_Seiri->SetActiveCell(1, 2);
    f->SS_Seiri->SetActiveCell(1, 1);
    EXPECT_EQ(f->Cmb_Taisyo->currentIndex(), 1);
    EXPECT_FALSE(f->Text4->isEnabled());
    EXPECT_EQ(rows(stored), (QStringList{QStringLiteral("1|2|NULL"), QStringLiteral("2|6|NULL")}));
    // Each row change here follows a save. A message would mean that showing a row had itself
    // marked the panel as edited.
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A shooting date before what the box takes typed (1900 on) is shown, never
// the date of the row shown before, and a save for another edit keeps it.
TEST_F(PhotoSheetTest, ADateBeforeTheTypedRangeIsShownAndStaysAsStored)
{
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(2, QStringLiteral("下流"));
    exec(QStringLiteral("UPDATE T_写真表 SET 撮影年月日 = ? WHERE 整列番号 = 2"), {Value(QDate(1899, 12, 30))});
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->imDate1->HasDate());  // row 1: 2026/05/20
    // Row 1 left 2026/05/20 in the box, so a date that was rejected when row 2 is shown would
    // leave that one visible.
    f->SS_Seiri->SetActiveCell(1, 2);
    EXPECT_EQ(f->imDate1->text(), QStringLiteral("1899/12/30"));
    EXPECT_EQ(f->imDate1->DateValue(), QDate(1899, 12, 30));
    setText(f->Text1, QStringLiteral("下流の淵"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 撮影年月日 FROM T_写真表 ORDER BY 整列番号")),
              (QStringList{QStringLiteral("1|2026/05/20"), QStringLiteral("2|1899/12/30")}));
}

// A photo number stored beyond what the box takes typed (up to 99999) is
// shown, never the number of the row shown before, and a save of the title
// keeps the photo under its number.
TEST_F(PhotoSheetTest, AStoredNumberBeyondTheTypedRangeStaysThePhotosNumber)
{
    addPhoto(1, QStringLiteral("上流"));
    addPhoto(123456, QStringLiteral("下流"));
    // Hides the fixture's member of the same name within this test, so the checks below read this
    // object.
    ScriptedMessages boxes;
    auto* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Num_Seiri->text(), QStringLiteral("1"));
    f->SS_Seiri->SetActiveCell(1, 2);
    // The box held 1 before, so a rejected value would leave 1 here and the save would then go
    // wrong on the number of photo 1.
    EXPECT_EQ(f->Num_Seiri->text(), QStringLiteral("123456"));
    setText(f->Text1, QStringLiteral("下流の淵"));
    EXPECT_TRUE(f->SaveClicked());
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 写真表題 FROM T_写真表 ORDER BY 整列番号")),
              (QStringList{QStringLiteral("1|上流"), QStringLiteral("123456|下流の淵")}));
}

TEST_F(PhotoSheetTest, TheAssistantFillsTheSpeciesNameOnFocusWhenSwitchedOn)
{
    int asked = 0;
    // The provider stands in for the assistant: it counts how often it is asked and returns a
    // fixed name.
    SetSpeciesAssistProvider([&asked](bool escape) {
        ++asked;
        EXPECT_FALSE(escape);
        return QStringLiteral("ヤマメ");
    });
    for (int on : {0, 1}) {
        SCOPED_TRACE(on);
        AppConfig.InpAssist = on;
        auto* f = openSheet();
        // Txt_SName takes input only for the third category, so index 2 has to be chosen before it
        // can get the focus.
        f->Cmb_SKubun->setCurrentIndex(2);
        // The focus is put on the title first, so that moving on to the species name is a real
        // change of focus in both passes.
        f->Text1->setFocus();
        f->Txt_SName->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->Txt_SName->text(), on ? QStringLiteral("ヤマメ") : QString());
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
    // One request over two passes: with InpAssist 0 the provider is not asked at all, and with 1
    // it is asked once for the one focus change.
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace fendle::test
