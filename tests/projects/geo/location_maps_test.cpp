// The location-map picture windows: the file chosen through the picker is
// copied under the project's folder with the row saved in one unit; names
// are checked as single path components of at most 25 characters.

#include "projects/LocationMaps.h"

#include "GeoTestKit.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/os/FileSync.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace fendle;
using namespace fendle::test;
using namespace fendle::vb;

namespace {

// Drives the location-map windows through button clicks and checks three results together: the
// table row, the file in the project folder and the enabled state of the buttons. The fixture
// fills the shared globals AppConfig, CurrentGyomu and SurveyContext and replaces the file picker
// before a window is built. A test then sets nextPick, clicks Cmd_File to take the file, and
// clicks Command1[0] to save or Command1[2] to delete. The failure tests check that row and copy
// stand or fall together, except when the copy already has its final name. This number serves both
// as the survey's stored number and as its folder name.
const QString kNumber = QStringLiteral("R2024_3_45_4_A1001");

class MapPictureTest : public ::testing::Test {
protected:
    // Runs before a window is built, because the windows work from these globals. When the first
    // assertion fails, googletest skips the test body but still calls TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        savedDataPath = AppConfig.DataPath;
        AppConfig.DataPath = photos.path() + u'/';
        AppConfig.Systemflag = 0;
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 調査管理番号, 業務名, 調査年度, 分野コード, 種別コード) "
                                          "VALUES (7, ?, '荒川鳥類調査', 2024, 1, 1)"),
                           {kNumber});
        CurrentGyomu = GyomuInfo{};
        // Code 7 matches the row inserted above and is the key storedName() looks up.
        CurrentGyomu.業務コード = 7;
        CurrentGyomu.業務名 = QStringLiteral("荒川魚類調査");
        CurrentGyomu.調査年度 = 2024;
        CurrentGyomu.分野コード = 1;
        CurrentGyomu.種別コード = 1;
        CurrentGyomu.調査管理番号 = kNumber;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = 7;
        SurveyContext.分野コード = 1;
        // The picker reads nextPick at click time, so a test can change it while the window is
        // open; an empty string plays a cancelled dialog. The lambda holds this, so TearDown has
        // to unregister it before the fixture is destroyed.
        SetMapFilePickerForTest([this](QWidget*, const QString& title, const QString&, const QString& filter) {
            lastTitle = title;
            lastFilter = filter;
            return nextPick;
        });
    }
    void TearDown() override
    {
        SetMapFilePickerForTest({});
        AppConfig.DataPath = savedDataPath;
        AppConfig.Systemflag = 0;
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
    }
    // Writes a small one-coloured picture into the source folder and returns its path. Calling it
    // again with the same name overwrites the file, which changes the content behind a path the
    // window already holds.
    QString jpeg(const QString& name, QColor colour = Qt::darkGreen)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = source.file(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    // The table name is pasted into the text because SQL parameters can stand for values but not
    // for table names.
    Value storedName(const QString& table = QStringLiteral("T_調査地区位置図"))
    {
        return db.input().Scalar(QStringLiteral("SELECT ファイル名 FROM %1 WHERE 業務コード = 7").arg(table));
    }
    // Counts the whole table rather than survey 7 alone, so a row written under a wrong code would
    // show up too.
    long rows(const QString& table = QStringLiteral("T_調査地区位置図"))
    {
        return CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(table)));
    }
    // Builds the expected folder from kNumber, not from CurrentGyomu, so it stays put when a test
    // changes the current survey number.
    QString folder() const { return photos.path() + u'/' + kNumber + QStringLiteral("/Tiku/"); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    TestDatabases db;
    // Pictures are picked from source and expected under photos, so a file can appear in folder()
    // only if it was copied there.
    TempFolder photos, source;
    QString savedDataPath, nextPick, lastTitle, lastFilter;
};

// Takes one window through its whole life: cancel, name limit, save, save again, clear and delete.
// The steps build on each other, so moving one changes the starting state of those after it.
TEST_F(MapPictureTest, ChooseSaveClearAndDelete)
{
    // Declared before the window and therefore destroyed after it, so a message raised while the
    // window goes away still meets the script.
    ScriptedMessages boxes;
    auto f = std::make_unique<All_TikuItizu>();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査地区位置図"));
    EXPECT_TRUE(f->Text3->text().isEmpty());
    EXPECT_FALSE(f->HasPicture());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());

    // Cancel changes nothing.
    nextPick.clear();
    // The replaced picker records title and filter before it returns, so both can be checked even
    // though nothing was chosen.
    click(f->Cmd_File);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(lastTitle, QStringLiteral("写真ファイル参照"));
    EXPECT_TRUE(lastFilter.contains(QStringLiteral("*.jpg")) && lastFilter.contains(QStringLiteral("*.JPEG")));

    // 26 characters refused, 25 accepted.
    const struct {
        // The limit counts the extension: 21 letters plus ".jpeg" make 26, and the same 21 letters
        // plus ".jpg" make 25.
        QString name;
        bool accepted;
    } names[] = {{QStringLiteral("abcdefghijklmnopqrstu.jpeg"), false}, {QStringLiteral("abcdefghijklmnopqrstu.jpg"), true}};
    for (const auto& n : names) {
        // Guards the table itself, so that an edited name cannot quietly stop testing the
        // boundary.
        ASSERT_EQ(n.name.size(), n.accepted ? 25 : 26);
        boxes.clear();
        nextPick = jpeg(n.name);
        click(f->Cmd_File);
        // One comparison covers both cases: an accepted name must appear in the box and a refused
        // one must not.
        EXPECT_EQ(f->Text3->text() == n.name, n.accepted) << n.name.toStdString();
        if (!n.accepted) { EXPECT_EQ(boxes.last().text, QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。")); }
    }

    nextPick = jpeg(QStringLiteral("area.jpg"));
    click(f->Cmd_File);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("area.jpg"));
    EXPECT_TRUE(f->HasPicture());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    boxes.clear();
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(CStr(storedName()), QStringLiteral("area.jpg"));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("area.jpg")));
    // no temporary copy beside it
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression(QStringLiteral("^\\."))),
              QStringList{});
    // After a save there is nothing new to store, but there is now a row that can be deleted.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    KeepScreenshot(f.get(), QStringLiteral("All_TikuItizu"));

    // Saving again copies the chosen file again over the earlier copy.
    jpeg(QStringLiteral("area.jpg"), Qt::red);
    // Emptying the box first makes the next setText a real change of text, which is what enables
    // saving again. The name alone is retyped, so the red picture can arrive only if the window
    // still copies from the path picked earlier.
    f->Text3->clear();
    f->Text3->setText(QStringLiteral("area.jpg"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    // The first picture was dark green, with no red in it, and the second is pure red at 255. The
    // limit of 200 leaves room for JPEG loss.
    EXPECT_GT(QImage(folder() + QStringLiteral("area.jpg")).pixelColor(5, 5).red(), 200);

    // A file chosen from the picture folder itself is kept as it is.
    nextPick = folder() + QStringLiteral("area.jpg");
    // Source and target are now the same file, so a plain replace could destroy the picture it is
    // meant to keep.
    click(f->Cmd_File);
    click(f->Command1[0]);
    // The script was last cleared before the first save, so this covers all three saves made so
    // far.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("area.jpg")));
    EXPECT_EQ(rows(), 1);

    // Clearing and saving removes the row; the copied file stays.
    click(f->cmdClear);
    EXPECT_FALSE(f->HasPicture());
    // Saving with no picture chosen acts as a deletion of the row.
    click(f->Command1[0]);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("area.jpg")));

    // Deleting after a confirmation; the file stays as well.
    nextPick = jpeg(QStringLiteral("map2.JPG"));
    click(f->Cmd_File);
    click(f->Command1[0]);
    ASSERT_EQ(rows(), 1);
    // The answer has to be queued before the click, because the question opens and is answered
    // while the click is being handled.
    boxes.answer(vbCancel);
    click(f->Command1[2]);
    EXPECT_EQ(rows(), 1);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("削除します。"));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(f->Text3->text().isEmpty());
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("map2.JPG")));
}

TEST_F(MapPictureTest, UnsafeNamesAndAMissingTableWriteNothing)
{
    ScriptedMessages boxes;
    // A typed name that is not one path component.
    auto f = std::make_unique<All_TikuItizu>();
    f->show();
    // The last name holds no separator but is still a folder reference, so looking for slashes
    // alone would let it through.
    for (const QString& bad : {QStringLiteral("../evil.jpg"), QStringLiteral("a/b.jpg"), QStringLiteral("..")}) {
        f->Text3->setText(bad);
        boxes.clear();
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 1) << bad.toStdString();
        EXPECT_EQ(rows(), 0);
        // The button stays enabled so that the name can be corrected and saved without picking
        // again.
        EXPECT_TRUE(f->Command1[0]->isEnabled());
    }
    // A survey management number that would leave the photo folder.
    CurrentGyomu.調査管理番号 = QStringLiteral("../../outside");
    nextPick = jpeg(QStringLiteral("area.jpg"));
    click(f->Cmd_File);
    boxes.clear();
    // The survey number becomes a folder name between the data path and the picture, so it needs
    // the same check as the file name. It changes here under an open window.
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(QDir(photos.path() + QStringLiteral("/../../outside")).exists());
    // With the valid number back and area.jpg still chosen, the failures below come from the table
    // and the file alone.
    CurrentGyomu.調査管理番号 = kNumber;

    // The table cannot be opened: no row, no copy, nothing reported as saved.
    db.input().Execute(QStringLiteral("ALTER TABLE T_調査地区位置図 RENAME TO T_退避"));
    // The answers are queued for the questions a failed open may ask; the check below asks for at
    // least one box, not an exact number.
    boxes.answer(vbNo).answer(vbNo);
    click(f->Command1[0]);
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("area.jpg")));
    // The table needs its name back before rows() can count it.
    db.input().Execute(QStringLiteral("ALTER TABLE T_退避 RENAME TO T_調査地区位置図"));
    EXPECT_EQ(rows(), 0);

    // The picked file vanished before the save: the row is rolled back with the failed copy.
    QFile::remove(nextPick);
    boxes.clear();
    // nextPick still names the source file just removed, so the copy has nothing to read and the
    // row must not survive it.
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows(), 0);
    boxes.answer(vbYes);
}

// Checks that the window title depends on four inputs: map kind, edition, group and survey type.
// For example, a district map of group 4 is 調査箇所位置図 in edition 0 but 調査地区位置図 in edition 1.
TEST_F(MapPictureTest, Captions)
{
    ScriptedMessages boxes;
    const struct {
        All_TikuItizu::Kind kind;
        int edition, group, syubetu;
        const char* caption;
    } cases[] = {
        {All_TikuItizu::Kind::District, 0, 1, 1, "調査地区位置図"},  {All_TikuItizu::Kind::District, 0, 4, 1, "調査箇所位置図"},
        {All_TikuItizu::Kind::District, 1, 4, 1, "調査地区位置図"},  {All_TikuItizu::Kind::District, 1, 3, 2, "調査位置図"},
        {All_TikuItizu::Kind::District, 0, 3, 2, "調査地区位置図"},  {All_TikuItizu::Kind::Colony, 0, 4, 1, "重要種及び集団分布地位置図"},
        {All_TikuItizu::Kind::Colony, 1, 4, 1, "集団分布地位置図"},
    };
    for (const auto& c : cases) {
        // The globals are set before the window is built, since the title is compared right after
        // it is shown.
        AppConfig.Systemflag = c.edition;
        CurrentGyomu.分野コード = static_cast<int16_t>(c.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(c.syubetu);
        auto f = std::make_unique<All_TikuItizu>(c.kind);
        f->show();
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption)) << c.edition << c.group << c.syubetu;
    }
    // The colony map keeps its own table and folder.
    AppConfig.Systemflag = 0;
    // The loop leaves its last case in the globals. Edition and group are set again here, while
    // the survey type stays at 1.
    CurrentGyomu.分野コード = 4;
    auto f = std::make_unique<All_TikuItizu>(All_TikuItizu::Kind::Colony);
    f->show();
    nextPick = jpeg(QStringLiteral("colony.jpeg"));
    click(f->Cmd_File);
    click(f->Command1[0]);
    EXPECT_EQ(CStr(storedName(QStringLiteral("T_集団分布地位置図"))), QStringLiteral("colony.jpeg"));
    EXPECT_TRUE(QFile::exists(photos.path() + u'/' + kNumber + QStringLiteral("/SyudanBunpu/colony.jpeg")));
    // rows() counts the district table by default, so zero shows that the colony map did not write
    // there.
    EXPECT_EQ(rows(), 0);
    KeepScreenshot(f.get(), QStringLiteral("SyudanBunpuZu"));
}

}  // namespace

// Covers the one failure that comes too late to undo: the file already has its final name when
// syncing its folder fails. Dropping the row then would leave a picture that no row names, so the
// row is kept and a message tells of the doubt.
TEST_F(MapPictureTest, AMapWhoseFolderCannotBeSyncedAfterTheRenameIsSavedWithItsRowAndSaidSo)
{
    ScriptedMessages boxes;
    auto f = std::make_unique<All_TikuItizu>();
    f->show();
    nextPick = jpeg(QStringLiteral("area.jpg"));
    click(f->Cmd_File);
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    // absolutePath() drops the slash folder() ends with; the comparison in the hook works on
    // absolute paths without it.
    const QString target = QDir(folder()).absolutePath();
    // The hook fails the sync of this one folder and lets other paths through. It refers to the
    // local target, so it is removed right after the click and before an assertion could leave the
    // test.
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == target; });
    boxes.clear();
    click(f->Command1[0]);
    os::SetSyncFailureForTest({});
    // The picture took its name: the row naming it is written too, and the
    // surveyor is told the folder may not be on the disk.
    ASSERT_EQ(boxes.count(), 1);
    // Comparing the beginning leaves room for further detail after the fixed text.
    EXPECT_TRUE(boxes.last().text.startsWith(os::PlacedNotSyncedText(folder() + QStringLiteral("area.jpg"), QString())))
        << boxes.last().text.toStdString();
    EXPECT_EQ(CStr(storedName()), QStringLiteral("area.jpg"));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("area.jpg")));
    // Hidden files are listed too, so an exact match also rules out a leftover working copy.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("area.jpg")});
}
