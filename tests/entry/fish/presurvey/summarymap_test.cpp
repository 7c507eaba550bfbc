// The fishery summary map: choosing a JPEG (25-character rule), saving the
// name with the copy into the project's Jizen folder, the overwrite
// question, refused management numbers, a failed copy storing nothing, and
// the delete that keeps the file.

#include "entry/fish/FishSummaryMap.h"
#include "PresurveyFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


// Picks a picture, saves, clears and deletes on the summary map form, then compares the form, the
// table row and the project folder. Pictures to pick are made by jpeg() in one temporary folder,
// while a second one serves as the data path into which the form copies them. The file dialog is
// replaced by a function that returns nextPick, so a test sets nextPick before it clicks the file
// button. Picking only fills the form; the copy and the row are both made by the save, and the
// failure tests check that neither is left behind without the other.
class SummaryMapTest : public fendle::test::PresurveyFixture {
protected:
    void SetUp() override
    {
        PresurveyFixture::SetUp();
        AppConfig.Systemflag = 1;
        AppConfig.DataPath = photos.path();
        // The management number becomes the folder name below the data path, so saved pictures are
        // expected in F2026_1/Jizen, the path that folder() builds.
        CurrentGyomu.調査管理番号 = QStringLiteral("F2026_1");
        // The function reads nextPick at the moment of the click, so one test can pick several
        // files in turn. It also keeps the dialog title for checking.
        SetSummaryMapFilePickerForTest([this](QWidget*, const QString& title, const QString&, const QString&) {
            lastTitle = title;
            return nextPick;
        });
    }
    void TearDown() override
    {
        // The picker holds a pointer to this fixture object, which is destroyed after the test.
        // Left in place, it would be called on a dead object by the next form that opens a file
        // dialog.
        SetSummaryMapFilePickerForTest({});
        PresurveyFixture::TearDown();
    }
    // Makes a small real JPEG and returns its full path. A name used twice overwrites the earlier
    // picture. The check inside is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString jpeg(const QString& name, QColor colour = Qt::darkGreen)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = source.file(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    Gyo_Soukatuzu* openMap() { return open<Gyo_Soukatuzu>(QStringLiteral("Gyo_Soukatuzu"), QStringLiteral("漁業・遊漁実態及び主要魚種の総括図")); }
    QString folder() const { return photos.path() + QStringLiteral("/F2026_1/Jizen/"); }
    // Gives the text NULL when the name column is empty. Tests that must know whether the row
    // itself exists ask rows() as well.
    QString storedName()
    {
        const Value v = db.input().Scalar(QStringLiteral("SELECT ファイル名 FROM T_漁業遊漁実態及び主要魚種総括図 WHERE 業務コード = ?"), {Value(kProject)});
        return v.isNull() ? QStringLiteral("NULL") : vb::CStr(v);
    }
    long rows() { return rowCount(QStringLiteral("T_漁業遊漁実態及び主要魚種総括図")); }

    fendle::test::TempFolder photos;
    fendle::test::TempFolder source;
    QString nextPick;
    QString lastTitle;
};

TEST_F(SummaryMapTest, ChosenFileIsSavedCopiedAndShownAgain)
{
    ScriptedMessages boxes;
    Gyo_Soukatuzu* f = openMap();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    nextPick = jpeg(QStringLiteral("総括図2026.jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(lastTitle, QStringLiteral("写真ファイル参照"));
    // The box shows the bare name without the folder it was picked from, and the same bare name is
    // what the table stores.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("総括図2026.jpg"));
    EXPECT_TRUE(f->HasPreview());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(storedName(), QStringLiteral("総括図2026.jpg"));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("総括図2026.jpg")));
    // Hidden files are counted too, so a leftover with a leading dot would raise the number above
    // one.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size() == 1);  // no temporary file left
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_漁業遊漁実態及び主要魚種総括図"), kProject));
    screenshot(f, QStringLiteral("summarymap_dam.png"));
    f->close();
    QApplication::processEvents();

    // The form is opened anew to show that name and preview come back from what was stored. 保存 is
    // off then, because loading is not an edit, while delete is on, because a row exists.
    Gyo_Soukatuzu* again = openMap();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text3->text(), QStringLiteral("総括図2026.jpg"));
    EXPECT_TRUE(again->HasPreview());
    EXPECT_TRUE(again->Command1[2]->isEnabled());
    EXPECT_FALSE(again->Command1[0]->isEnabled());
    // Deleting removes the row and keeps the file.
    boxes.answer(vbOK);
    QTest::mouseClick(again->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("削除します。"));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("総括図2026.jpg")));
    EXPECT_EQ(again->Text3->text(), QString());
    EXPECT_FALSE(again->Command1[2]->isEnabled());
}

TEST_F(SummaryMapTest, NamesOf25CharactersAreTakenAnd26Refused)
{
    ScriptedMessages boxes;
    Gyo_Soukatuzu* f = openMap();
    ASSERT_NE(f, nullptr);

    // The limit counts the extension as well: 21 characters and the four of .jpg make exactly 25,
    // the longest name taken. With 22 the name has 26 and is refused.
    ASSERT_EQ(QString(21, u'図').append(QStringLiteral(".jpg")).size(), 25);
    nextPick = jpeg(QString(21, u'図') + QStringLiteral(".jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(f->Text3->text(), QString(21, u'図') + QStringLiteral(".jpg"));
    nextPick = jpeg(QString(22, u'図') + QStringLiteral(".jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。"));
    // The refused pick leaves the earlier choice in place.
    EXPECT_EQ(f->Text3->text(), QString(21, u'図') + QStringLiteral(".jpg"));

    // Cancelling the dialog changes nothing.
    nextPick.clear();
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(f->Text3->text(), QString(21, u'図') + QStringLiteral(".jpg"));
}

TEST_F(SummaryMapTest, OverwriteAnsweredNoKeepsTheOldFileAndStoresTheName)
{
    QDir().mkpath(folder());
    // The old picture is 10 by 10 and red, the new one 64 by 48 and blue, so a replaced file is
    // expected to show up as a changed byte count.
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(old.save(folder() + QStringLiteral("map.jpg"), "JPG"));
    const qint64 oldSize = QFileInfo(folder() + QStringLiteral("map.jpg")).size();
    ScriptedMessages boxes;
    Gyo_Soukatuzu* f = openMap();
    ASSERT_NE(f, nullptr);
    nextPick = jpeg(QStringLiteral("map.jpg"), Qt::blue);
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("同一ファイル名 [map.jpg] が既に存在します。\r\n上書きしますか？"));
    EXPECT_EQ(boxes.last().buttons(), vbYesNo);
    EXPECT_EQ(QFileInfo(folder() + QStringLiteral("map.jpg")).size(), oldSize);
    // Answering No skips the copy but not the save: the row now names map.jpg, and the file under
    // that name is still the old one.
    EXPECT_EQ(storedName(), QStringLiteral("map.jpg"));
}

TEST_F(SummaryMapTest, ManagementNumbersThatAreNoSingleFolderAreRefused)
{
    // The first number climbs out of the data path, the second is the parent folder itself, and
    // the third would make two nested folders. None of them names one folder directly below the
    // data path.
    for (const QString& number : {QStringLiteral("../F2026"), QStringLiteral(".."), QStringLiteral("F/2026")}) {
        SCOPED_TRACE(number.toStdString());
        CurrentGyomu.調査管理番号 = number;
        // The message recorder lives for one pass of the loop, so its count starts at zero for
        // each number.
        ScriptedMessages boxes;
        Gyo_Soukatuzu* f = openMap();
        ASSERT_NE(f, nullptr);
        nextPick = jpeg(QStringLiteral("map.jpg"));
        QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(rows(), 0);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(QDir(photos.path() + QStringLiteral("/F2026")).exists());
        // The refused save leaves the picked file unsaved, so an answer is queued before the form
        // is closed.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(SummaryMapTest, AFailedCopyStoresNothing)
{
    ScriptedMessages boxes;
    Gyo_Soukatuzu* f = openMap();
    ASSERT_NE(f, nullptr);
    nextPick = jpeg(QStringLiteral("map.jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    // The Jizen folder cannot be made: a file stands where it should be.
    QDir().mkpath(photos.path() + QStringLiteral("/F2026_1"));
    QFile blocker(photos.path() + QStringLiteral("/F2026_1/Jizen"));
    // Opening for writing creates the empty file. From then on no folder of the same name can be
    // made, and the copy has nowhere to go.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_漁業遊漁実態及び主要魚種総括図"), kProject));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(SummaryMapTest, AFailedRowWriteLeavesNoFile)
{
    ScriptedMessages boxes;
    Gyo_Soukatuzu* f = openMap();
    ASSERT_NE(f, nullptr);
    nextPick = jpeg(QStringLiteral("map.jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    // Here the copy can succeed and the database part fails, the reverse of the test before. The
    // form then has to take the copied picture away again.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(rows(), 0);
    // The list is empty both when the folder was made and when it was not, so either outcome
    // passes as long as no picture remains.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SummaryMapTest, ClearingOnlyStoresNullAndCopiesNothing)
{
    exec(QStringLiteral("INSERT INTO T_漁業遊漁実態及び主要魚種総括図 (業務コード, ファイル名) VALUES (?, 'gone.jpg')"), {Value(kProject)});
    ScriptedMessages boxes;
    Gyo_Soukatuzu* f = openMap();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("gone.jpg"));
    EXPECT_FALSE(f->HasPreview());  // the file is missing: empty preview, no message
    QTest::mouseClick(f->cmdClear, Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(storedName(), QStringLiteral("NULL"));
    // Clearing and saving keeps the row and empties its name, unlike the delete, which removes the
    // row.
    EXPECT_EQ(rows(), 1);
    // The folder was not there at the start, and a save without a picture has no reason to make
    // it.
    EXPECT_FALSE(QDir(folder()).exists());
}

}  // namespace
