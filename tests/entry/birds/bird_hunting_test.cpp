// The hunting and protection areas and their map as a person uses them: the
// checks (name length, class, duplicates), classes stored by code, the
// distances shown, a middle row deleted by its own id with other edits kept
// pending, a failed save that keeps the edits; the map's 25-character names,
// its copy into the project's "Syuryo" folder and クリア removing the row but
// not the file.

#include "BirdFixture.h"
#include "entry/birds/BirdHuntingSheet.h"
#include "projects/LocationMaps.h"
#include "support/GridTyping.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Plays a user working on the hunting area list and on its map form, and compares what the forms
// show with the tables and the picture folder. show() opens either form under a chosen edition,
// areaRow() fills a list row, and stored() reads the areas back in ID order. The map tests replace
// the file picker and the data path, which are shared by the whole program, so TearDown has to put
// both back.
class BirdHuntingTest : public fendle::test::BirdFixture {
protected:
    void TearDown() override
    {
        // The picker installed by a map test refers to a local variable of that test, so it must
        // not stay installed after the test ends.
        SetMapFilePickerForTest({});
        AppConfig.DataPath = savedDataPath;
        BirdFixture::TearDown();
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Shared by the area list and the map form. An opener still alive from an earlier call is kept
    // for TearDown, so a test can close a form and open another.
    template <class W>
    W* show(W* f, bool dam = false)
    {
        // The caller has already constructed the form at this point, so the edition takes effect
        // only through what the form reads from ShowFrom onward.
        AppConfig.Systemflag = dam ? 1 : 0;
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    Cho_Syuryo* open(bool dam = false) { return show(new Cho_Syuryo, dam); }
    // The class is a list position from 0 and is stored as that same number, so position 2 becomes
    // code 2. An empty remark leaves the cell untouched.
    void areaRow(Cho_Syuryo* f, int row, const QString& name, int cls, const QString& remark = QString())
    {
        TypeCell(f->SS1, Cho_Syuryo::ColName, row, name);
        ChooseCell(f->SS1, Cho_Syuryo::ColClass, row, cls);
        if (!remark.isEmpty()) TypeCell(f->SS1, Cho_Syuryo::ColRemark, row, remark);
    }
    QStringList stored()
    {
        QStringList out;
        // Ordering by ID gives the order in which the rows were added. There is no project filter,
        // so areas of other projects are listed too.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 名称, 鳥類保護区分コード FROM T_鳥類狩猟 ORDER BY 狩猟ID"), kRsReadOnly);
        // A missing class is shown as -1, because 0 is a real class code.
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2").arg(rs->Fields(0).StrOr()).arg(rs->Fields(1).LngOr(-1));
        return out;
    }
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
    // Initialised when the fixture object is built, before any test body can change the path.
    QString savedDataPath = AppConfig.DataPath;
};

TEST_F(BirdHuntingTest, ChecksRefuseMissingLongAndDuplicateRows)
{
    ScriptedMessages boxes;
    Cho_Syuryo* f = open();
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    // Nothing has been edited yet, so there is nothing to save.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    struct Case {
        const char* what;
        QString name;
        int cls;
        QString message;
    };
    // An empty name or a class of -1 means the cell is left alone. The last case is one character
    // over the limit of 15.
    const Case cases[] = {
        {"no name", QString(), 0, QStringLiteral("データを入力して下さい。")},
        {"no class", QStringLiteral("石狩川鳥獣保護区"), -1, QStringLiteral("データを入力して下さい。")},
        {"16 full-width characters", QString(16, QChar(0x30A2)), 0, QStringLiteral("全角(15)文字に制限")},
    };
    for (const Case& c : cases) {
        // Going through zero rows discards what the previous case left in the cells, so each case
        // starts from a blank row.
        f->SS1->SetMaxRows(0);
        f->SS1->SetMaxRows(1);
        // Filling another column makes this a row in use, so the missing name or class is what the
        // save has to report.
        TypeCell(f->SS1, Cho_Syuryo::ColPlace, 1, QStringLiteral("江別市"));
        // SetText places the name directly instead of typing it, so the overlong text reaches the
        // check made on saving.
        if (!c.name.isEmpty()) f->SS1->SetText(Cho_Syuryo::ColName, 1, c.name);
        if (c.cls >= 0) ChooseCell(f->SS1, Cho_Syuryo::ColClass, 1, c.cls);
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1) << c.what;
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << c.what << ": " << boxes.last().text.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟")), 0) << c.what;
    }
    // 15 full-width characters pass; two rows alike in every column do not, differing remarks do.
    f->SS1->SetMaxRows(0);
    f->SS1->SetMaxRows(1);
    areaRow(f, 1, QString(15, QChar(0x30A2)), 2);
    areaRow(f, 2, QString(15, QChar(0x30A2)), 2);
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    // The second of the two equal rows is selected.
    EXPECT_EQ(f->SS1->ActiveRow(), 2);
    // The remark counts in the comparison, so this one difference is enough for both rows to be
    // saved.
    TypeCell(f->SS1, Cho_Syuryo::ColRemark, 2, QStringLiteral("冬季のみ"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟 WHERE 業務コード = ? AND 鳥類保護区分コード = 2"), {Value(kProject)}), 2);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類狩猟"), kProject));
    screenshot(f, QStringLiteral("bird_hunting_river.png"));
}

TEST_F(BirdHuntingTest, TheDurationTakesTwoHundredBytes)
{
    ScriptedMessages boxes;
    Cho_Syuryo* f = open();
    // The cell editor and the check on saving must agree on the same byte limit.
    EXPECT_EQ(f->SS1->MaxEditLenAt(Cho_Syuryo::ColDuration, 1), Cho_Syuryo::kDurationBytes);
    struct Case {
        const char* what;
        QString duration;
        bool saved;
    };
    // A full-width character counts as two bytes: 99 of them and "10" make 198 + 2 = 200, which
    // still fits, while 100 and "1" make 201. Counting characters would wrongly refuse the second
    // case, which has 101.
    const Case cases[] = {
        {"100 full-width characters (200 bytes)", QString(100, QChar(0x671F)), true},
        {"99 full-width and 2 half-width (200 bytes)", QString(99, QChar(0x671F)) + QStringLiteral("10"), true},
        {"100 full-width and 1 half-width (201 bytes)", QString(100, QChar(0x671F)) + QStringLiteral("1"), false},
    };
    for (const Case& c : cases) {
        // Removes the row of the previous case, so the value and the count read below belong to
        // this one.
        exec(QStringLiteral("DELETE FROM T_鳥類狩猟"));
        f->SS1->SetMaxRows(0);
        f->SS1->SetMaxRows(1);
        areaRow(f, 1, QStringLiteral("石狩川鳥獣保護区"), 1);
        f->SS1->SetText(Cho_Syuryo::ColDuration, 1, c.duration);
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        if (c.saved) {
            EXPECT_EQ(boxes.count(), 0) << c.what << ": " << firstBox(boxes).toStdString();
            // The whole text has to come back, which also rules out silent shortening at the
            // limit.
            EXPECT_EQ(db.input().Scalar(QStringLiteral("SELECT 存続期間 FROM T_鳥類狩猟")), Value(c.duration)) << c.what;
        } else {
            ASSERT_EQ(boxes.count(), 1) << c.what;
            // The message gives the limit in full-width characters, 100 for the 200 bytes.
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("全角(100)文字に制限"))) << boxes.last().text.toStdString();
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟")), 0) << c.what;
            // The refused text is still unsaved, so saving stays possible.
            EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        }
    }
}

TEST_F(BirdHuntingTest, AMiddleRowIsDeletedByItsIdAndOtherEditsStayPending)
{
    ScriptedMessages boxes;
    Cho_Syuryo* f = open(true);
    EXPECT_EQ(f->SS1->HeaderText(0, Cho_Syuryo::ColDist1), QStringLiteral("ダムサイトから\r\nの距離1(km)"));
    areaRow(f, 1, QStringLiteral("定山渓鳥獣保護区"), 0);
    areaRow(f, 2, QStringLiteral("豊平峡休猟区"), 2);
    TypeCell(f->SS1, Cho_Syuryo::ColDist1, 2, QStringLiteral("1.5"));
    TypeCell(f->SS1, Cho_Syuryo::ColDist2, 2, QStringLiteral("3.25"));
    areaRow(f, 3, QStringLiteral("銃猟禁止区域"), 4);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("定山渓鳥獣保護区:0"), QStringLiteral("豊平峡休猟区:2"), QStringLiteral("銃猟禁止区域:4")}));
    // Another project's area sits between them in the table.
    exec(QStringLiteral("INSERT INTO T_鳥類狩猟 (業務コード, 名称) VALUES (1, '他業務')"));
    f->close();

    // Reopening fills the grid from the table, so the checks below see loaded values and not typed
    // ones.
    f = open(true);
    // a start of 0 shows, as the cell shows two decimals
    EXPECT_EQ(f->SS1->GetText(Cho_Syuryo::ColDist1, 1), QStringLiteral("0"));
    // The model counts rows and columns from 0 and the grid from 1, hence index 0 for row 1 and
    // the column less one.
    EXPECT_EQ(f->SS1->model()->index(0, Cho_Syuryo::ColDist1 - 1).data(Qt::DisplayRole).toString(), QStringLiteral("0.00"));
    EXPECT_EQ(f->SS1->GetText(Cho_Syuryo::ColDist2, 1), QString());               // an end of 0 does not
    EXPECT_EQ(f->SS1->GetText(Cho_Syuryo::ColDist2, 2), QStringLiteral("3.25"));
    // Left unsaved on purpose, in the row below the one about to be deleted.
    TypeCell(f->SS1, Cho_Syuryo::ColRemark, 3, QStringLiteral("未保存"));
    f->SS1->SetActiveCell(Cho_Syuryo::ColName, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    // Only the selected area has gone. The other project's row is untouched, and it ends in -1
    // because it was inserted without a class.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("定山渓鳥獣保護区:0"), QStringLiteral("銃猟禁止区域:4"), QStringLiteral("他業務:-1")}));
    // The old row 3 has moved up, and its unsaved remark has to move with it.
    EXPECT_EQ(f->SS1->GetText(Cho_Syuryo::ColName, 2), QStringLiteral("銃猟禁止区域"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Closing still asks about the pending edit; No keeps the form.
    boxes.clear();
    boxes.answer(vbNo);
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(boxes.count(), 1);

    // A failed save keeps the edits; the next one writes them onto their own rows.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.clear();
    // Queued for the box that the failing save puts up.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The table must be back under its own name before the next save, which is expected to
    // succeed.
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The remark must not be left in the table when the save as a whole failed.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟 WHERE 備考 Is Not Null")), 0);
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Looked up by name, to prove the remark reached its own area and not the one that used to be
    // in that position.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟 WHERE 名称 = '銃猟禁止区域' AND 備考 = '未保存'")), 1);
    // Two areas of this project and one of the other.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟")), 3);
    screenshot(f, QStringLiteral("bird_hunting_dam.png"));
}

TEST_F(BirdHuntingTest, MapNamesCopyAndClear)
{
    fendle::test::TempFolder photos, source;
    AppConfig.DataPath = photos.path() + u'/';
    CurrentGyomu.調査管理番号 = QStringLiteral("B2026_1");
    QString pick;
    // The picker returns whatever pick holds at the moment of the click, so assigning pick before
    // a click chooses the file.
    SetMapFilePickerForTest([&pick](QWidget*, const QString&, const QString&, const QString&) { return pick; });
    // Writes a real picture into the source folder, apart from the data path, so that a copy made
    // by the form can be recognised.
    auto jpeg = [&](const QString& name) {
        QImage img(32, 24, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        const QString path = source.file(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    };
    ScriptedMessages boxes;
    auto* f = show(new All_TikuItizu(All_TikuItizu::Kind::Hunting), true);
    EXPECT_EQ(f->objectName(), QStringLiteral("Cho_SyuryoItizu"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("鳥類の狩猟及び保護等に関する位置図"));
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // 26 characters refused, 25 accepted.
    pick = jpeg(QStringLiteral("abcdefghijklmnopqrstu.jpeg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。"));
    // A refused file leaves the name box as it was.
    EXPECT_TRUE(f->Text3->text().isEmpty());
    // The extension counts towards the limit: 21 letters and ".jpg" make 25, while ".jpeg" made
    // 26.
    pick = jpeg(QStringLiteral("abcdefghijklmnopqrstu.jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("abcdefghijklmnopqrstu.jpg"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The copy goes under the data path, then the project's control number, then the "Syuryo"
    // folder, and keeps its file name.
    const QString copied = photos.path() + QStringLiteral("/B2026_1/Syuryo/abcdefghijklmnopqrstu.jpg");
    EXPECT_TRUE(QFile::exists(copied));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT ファイル名 FROM T_鳥類狩猟位置図 WHERE 業務コード = ?"), {Value(kProject)})),
              QStringLiteral("abcdefghijklmnopqrstu.jpg"));
    EXPECT_TRUE(f->HasPicture());
    screenshot(f, QStringLiteral("bird_hunting_map.png"));
    // クリア then save: the row goes, the file stays.
    QTest::mouseClick(f->cmdClear, Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟位置図")), 0);
    EXPECT_TRUE(QFile::exists(copied));
    // 削除 of a stored map leaves nothing to save: both buttons off, closing asks nothing.
    pick = jpeg(QStringLiteral("map.jpg"));
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The deletion below needs a stored map, so the test stops here if there is none.
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟位置図")), 1);
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("削除します。"));
    // The row is gone as soon as the box is confirmed, without a click on 保存.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類狩猟位置図")), 0);
    EXPECT_TRUE(f->Text3->text().isEmpty());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    boxes.clear();
    f->close();
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_FALSE(f->isVisible());
}

// A file chosen and then replaced by a name typed into the box (a map already
// in the folder) saves that name without copying the chosen file over it.
TEST_F(BirdHuntingTest, MapNameTypedAfterChoosingKeepsTheFolderPicture)
{
    fendle::test::TempFolder photos, source;
    AppConfig.DataPath = photos.path() + u'/';
    CurrentGyomu.調査管理番号 = QStringLiteral("B2026_1");
    QString pick;
    SetMapFilePickerForTest([&pick](QWidget*, const QString&, const QString&, const QString&) { return pick; });
    // The colour tells the two pictures apart later, whatever name they are stored under.
    auto jpeg = [&](const QString& name, Qt::GlobalColor colour) {
        QImage img(32, 24, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = source.file(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    };
    const QString folder = photos.path() + QStringLiteral("/B2026_1/Syuryo/");
    // Reads the centre of the 32 by 24 picture. JPEG does not keep colours exactly, so red is
    // accepted within a margin. A missing file gives an invalid colour and counts as not red.
    auto isRed = [&](const QString& name) {
        const QColor c = QImage(folder + name).pixelColor(16, 12);
        return c.red() > 200 && c.blue() < 60;
    };
    ScriptedMessages boxes;
    auto* f = show(new All_TikuItizu(All_TikuItizu::Kind::Hunting), true);
    pick = jpeg(QStringLiteral("river.jpg"), Qt::red);
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Confirms the starting point, since the final check means something only if the stored
    // picture was red.
    ASSERT_TRUE(isRed(QStringLiteral("river.jpg")));
    // Another file is chosen, then the stored map's name is typed back.
    pick = jpeg(QStringLiteral("lake.jpg"), Qt::blue);
    QTest::mouseClick(f->Cmd_File, Qt::LeftButton);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("lake.jpg"));
    f->Text3->setFocus();
    // With the old text selected, the typed name replaces "lake.jpg" instead of being added to it.
    f->Text3->selectAll();
    QTest::keyClicks(f->Text3, QStringLiteral("river.jpg"));
    EXPECT_TRUE(f->HasPicture());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT ファイル名 FROM T_鳥類狩猟位置図 WHERE 業務コード = ?"), {Value(kProject)})),
              QStringLiteral("river.jpg"));
    // The chosen lake picture is blue, so copying it under the typed name would make this fail.
    EXPECT_TRUE(isRed(QStringLiteral("river.jpg"))) << "the chosen lake picture was copied over the stored river map";
    // The abandoned choice must not reach the folder under its own name either.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("lake.jpg")));
}

}  // namespace
