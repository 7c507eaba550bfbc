// The settings window: reads and writes every key of both settings files in
// their format, warns about missing files and folders, refuses numbers that
// the programs could not read, and creates a fresh data set the main
// program then accepts.

#include "foundation/CaddowCommandLine.h"
#include "foundation/CaddowForm.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "platform/os/FailureReasons.h"
#include "platform/os/FileSync.h"
#include "support/KilledChild.h"
#include "support/ReadOverride.h"
#include "support/ScriptedMessages.h"
#include "support/SetPlacementTable.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;

namespace {

class CaddowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig = SystemConfig{};
        SetPathPickerForTest([this](int kind, const QString&, const QString&) {
            picks << kind;
            return nextPick;
        });
    }
    void TearDown() override
    {
        SetPathPickerForTest({});
        AppConfig = SystemConfig{};
    }
    QString sys(const char* section, const char* key) const
    {
        return ReadIniValue(prog.file(QStringLiteral("TovSys.ini")), QString::fromLatin1(section), QString::fromLatin1(key),
                            QStringLiteral("<none>"));
    }
    QString dbIni(const char* key) const
    {
        return ReadIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QString::fromLatin1(key),
                            QStringLiteral("<none>"));
    }
    static void type(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }

    TempFolder prog;
    TempFolder data;
    QList<int> picks;
    QString nextPick;
};

TEST_F(CaddowTest, CreatesADataSetThatTheMainProgramThenAccepts)
{
    CaddowForm form(prog.path());
    form.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&form));
    ScriptedMessages boxes;
    nextPick = data.file(QStringLiteral("fendle"));
    QTest::mouseClick(form.CreateButton, Qt::LeftButton);
    ASSERT_EQ(picks, QList<int>({1}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    for (const char* f : {"Input.mdb", "Output.mdb", "Syukei.mdb", "Master.mdb", "Mokuroku.mdb"})
        EXPECT_TRUE(QFile::exists(nextPick + u'/' + QString::fromLatin1(f))) << f;
    EXPECT_EQ(form.DataPath->text(), nextPick + QStringLiteral("/Data/"));
    EXPECT_TRUE(QDir(nextPick + QStringLiteral("/Data")).exists());
    EXPECT_TRUE(form.IsDirty());

    form.Systemflag->setCurrentIndex(1);
    QTest::mouseClick(form.SaveButton, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("設定を保存しました。"));
    EXPECT_FALSE(form.IsDirty());
    const QString shot = prog.file(QStringLiteral("caddow.png"));
    form.grab().save(shot);
    test::KeepOutput(shot, QStringLiteral("caddow.png"));

    // the main program reads these settings and finds every file
    ASSERT_TRUE(GetIniData(prog.path() + u'/'));
    EXPECT_EQ(AppConfig.Systemflag, 1);
    EXPECT_EQ(AppConfig.InputDbPath, nextPick + QStringLiteral("/Input.mdb"));
    EXPECT_EQ(AppConfig.ChkPath, nextPick + QStringLiteral("/Chk/"));
    EXPECT_TRUE(CheckDataFiles());
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(CaddowTest, EveryKeyIsReadAndWrittenInTheSettingsFormat)
{
    QDir().mkpath(data.file(QStringLiteral("photo")));
    const QString sysIni = prog.file(QStringLiteral("TovSys.ini"));
    WriteIniValue(sysIni, QStringLiteral("Path"), QStringLiteral("DataPath"), data.file(QStringLiteral("photo")));
    WriteIniValue(sysIni, QStringLiteral("LastData"), QStringLiteral("BCode"), QStringLiteral("1010001"));
    WriteIniValue(sysIni, QStringLiteral("LastData"), QStringLiteral("GCode"), QStringLiteral("40001"));
    WriteIniValue(sysIni, QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("1"));
    WriteIniValue(sysIni, QStringLiteral("System"), QStringLiteral("InpAssist"), QStringLiteral("1"));
    CaddowForm form(prog.path());
    EXPECT_EQ(form.DataPath->text(), data.file(QStringLiteral("photo")));
    EXPECT_EQ(form.BCode->text(), QStringLiteral("1010001"));
    EXPECT_EQ(form.GCode->text(), QStringLiteral("40001"));
    EXPECT_EQ(form.Systemflag->currentIndex(), 1);
    EXPECT_TRUE(form.InpAssist->isChecked());
    EXPECT_EQ(form.ChkPath->text(), QString());  // missing keys show their defaults
    EXPECT_EQ(form.BCode->text().size(), 7);

    // a database picked with the file picker; a folder with the folder picker
    form.show();
    nextPick = data.file(QStringLiteral("x/Input.mdb"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("入力ＤＢ_参照")), Qt::LeftButton);
    EXPECT_EQ(form.Input->text(), nextPick);
    nextPick = data.path();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("データ交換フォルダ_参照")), Qt::LeftButton);
    EXPECT_EQ(form.ChkPath->text(), data.path() + u'/');
    EXPECT_EQ(picks, QList<int>({0, 1}));
    form.InpAssist->click();
    type(form.SDate, QStringLiteral("2017"));

    ScriptedMessages boxes;
    boxes.answer(vbYes);  // save although the databases are missing
    ASSERT_TRUE(form.SaveSettingsFiles());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("入力ＤＢ [") + data.file(QStringLiteral("x/Input.mdb")) + u']'));
    EXPECT_EQ(sys("Path", "DataPath"), data.file(QStringLiteral("photo")) + u'/');
    EXPECT_EQ(sys("Path", "ChkPath"), data.path() + u'/');
    EXPECT_EQ(sys("LastData", "SDate"), QStringLiteral("2017"));
    EXPECT_EQ(sys("LastData", "GCode"), QStringLiteral("40001"));
    EXPECT_EQ(sys("System", "InpAssist"), QStringLiteral("0"));
    EXPECT_EQ(sys("System", "Systemflag"), QStringLiteral("1"));
    EXPECT_EQ(dbIni("Input"), data.file(QStringLiteral("x/Input.mdb")));
    EXPECT_EQ(dbIni("Mokuroku"), QStringLiteral("<none>"));  // empty values read as missing
    // the file stays a profile file in the system's code page
    QFile f(sysIni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.contains("[LastData]"));
    EXPECT_TRUE(raw.contains("SDate=2017"));
}

TEST_F(CaddowTest, MissingFilesAreNamedAndNothingIsWrittenWhenTheUserGoesBack)
{
    CaddowForm form(prog.path());
    type(form.Master, QStringLiteral("/nowhere/Master.mdb"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(form.SaveSettingsFiles());
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("マスタＤＢ [/nowhere/Master.mdb]")));
    EXPECT_TRUE(text.contains(QStringLiteral("写真用フォルダ []")));
    EXPECT_EQ(boxes.last().buttons(), vbYesNo);
    EXPECT_FALSE(QFile::exists(prog.file(QStringLiteral("TovDB.ini"))));
    EXPECT_FALSE(QFile::exists(prog.file(QStringLiteral("TovSys.ini"))));
}

TEST_F(CaddowTest, NumbersTheProgramsCannotReadAreRefused)
{
    struct Case {
        QLineEdit* CaddowForm::*field;
        const char* value;
    };
    for (const Case& c : {Case{&CaddowForm::GCode, "abc"}, Case{&CaddowForm::SDate, "20x6"},
                          Case{&CaddowForm::BCode, "1012"}}) {
        SCOPED_TRACE(c.value);
        CaddowForm form(prog.path());
        form.show();
        ASSERT_TRUE(fendle::test::WaitActive(&form));
        type(form.*c.field, QString::fromLatin1(c.value));
        ScriptedMessages boxes;
        EXPECT_FALSE(form.SaveSettingsFiles());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().icon(), vbCritical);
        EXPECT_TRUE((form.*c.field)->hasFocus());
        EXPECT_FALSE(QFile::exists(prog.file(QStringLiteral("TovSys.ini"))));
        boxes.answer(vbNo);  // closing with changes: do not save
        form.close();
    }
}

// The two files are saved as one set: a refusal at any step of putting them
// in place (either file's rename, the folders' sync after them, the mark
// that the set is placed) stops the save with both files as they were, and
// the box says so; when putting them back fails too, the box says they go
// back at the next start, and the window's next opening puts them back. A
// pair in place whose mark the disk did not confirm is saved, and the box
// says so in the one wording.
TEST_F(CaddowTest, BothSettingsFilesAreSavedTogetherOrNeitherIs)
{
    const QString folder = QFileInfo(prog.path()).absoluteFilePath();
    const QString sysFile = folder + QStringLiteral("/TovSys.ini");
    const QString dbFile = folder + QStringLiteral("/TovDB.ini");
    const QString journal = folder + QStringLiteral("/.TovSys.ini.placing");
    const QByteArray earlierSys = "[Path]\r\nDataPath=/old/Data/\r\n[System]\r\nSystemflag=1\r\n";
    const QByteArray earlierDb = "[DataBase]\r\nInput=/old/Input.mdb\r\n";
    const auto at = [](const QString& path) { return QFileInfo(path).absoluteFilePath(); };
    const auto temporary = [](const QString& path) { return QFileInfo(path).fileName().contains(QStringLiteral(".saving-")); };
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    const QString stayed = QStringLiteral("設定ファイル（TovSys.ini、TovDB.ini）はどちらも保存前の内容のままです。");
    const QString backLater = QStringLiteral("設定ファイル（TovSys.ini、TovDB.ini）を保存前の内容に戻せませんでした。次にプログラムを起動したときに戻します。");
    const QString unconfirmed = os::PlacedNotSyncedText(sysFile, QStringLiteral("フォルダ[%1]をディスクに書き込めませんでした（%2）。")
                                                                    .arg(folder, QStringLiteral("ディスクの読み書きでエラーが起きました")));
    struct Seen {
        bool dbRenamed = false;
        int journalRenames = 0;
    } seen;
    using Hook = std::function<bool(os::FileStep, const QString&, const QString&)>;
    enum class Stands { AsTheyWere, BackAtTheNextStart, Saved };
    const struct {
        const char* name;
        Hook refuse;
        Stands stands;
    } cases[] = {
        {"TovSys.ini's rename into place",
         [&](os::FileStep s, const QString& p, const QString& t) { return s == os::FileStep::Rename && at(t) == sysFile && temporary(p); },
         Stands::AsTheyWere},
        {"TovDB.ini's rename into place",
         [&](os::FileStep s, const QString& p, const QString& t) { return s == os::FileStep::Rename && at(t) == dbFile && temporary(p); },
         Stands::AsTheyWere},
        {"the folder's sync after both renames",
         [&](os::FileStep s, const QString& p, const QString& t) {
             if (s == os::FileStep::Rename && at(t) == dbFile && temporary(p)) seen.dbRenamed = true;
             if (s != os::FileStep::Sync || !seen.dbRenamed || at(p) != folder) return false;
             seen.dbRenamed = false;  // the first only
             return true;
         },
         Stands::AsTheyWere},
        {"the journal's mark",
         [&](os::FileStep s, const QString&, const QString& t) { return s == os::FileStep::Rename && at(t) == journal && ++seen.journalRenames == 2; },
         Stands::AsTheyWere},
        {"TovDB.ini's rename, and putting TovSys.ini back",
         [&](os::FileStep s, const QString& p, const QString& t) {
             if (s == os::FileStep::Rename && at(t) == dbFile && temporary(p)) return true;
             return (s == os::FileStep::Rename && at(p) == sysFile && temporary(t)) || (s == os::FileStep::Remove && at(p) == sysFile);
         },
         Stands::BackAtTheNextStart},
        {"the folder's sync after the mark",
         [&](os::FileStep s, const QString& p, const QString& t) {
             if (s == os::FileStep::Rename && at(t) == journal) ++seen.journalRenames;
             if (s != os::FileStep::Sync || seen.journalRenames != 2 || at(p) != folder) return false;
             ++seen.journalRenames;  // the first only
             return true;
         },
         Stands::Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(os::WriteFileReplacing(sysFile, earlierSys), os::ReplaceResult::Done);
        ASSERT_EQ(os::WriteFileReplacing(dbFile, earlierDb), os::ReplaceResult::Done);
        ScriptedMessages boxes;
        {
            CaddowForm form(prog.path());
            type(form.DataPath, QStringLiteral("/new/Data"));
            type(form.Input, QStringLiteral("/new/Input.mdb"));
            boxes.answer(vbYes);  // save although the files and folders are missing
            seen = Seen{};
            os::SetFileFailureForTest(c.refuse);
            const bool saved = form.SaveSettingsFiles();
            os::SetFileFailureForTest({});
            EXPECT_EQ(saved, c.stands == Stands::Saved);
            EXPECT_EQ(form.IsDirty(), !saved);
            ASSERT_EQ(boxes.count(), 2);
            const QString text = boxes.last().text;
            switch (c.stands) {
            case Stands::AsTheyWere:
            case Stands::BackAtTheNextStart:
                EXPECT_TRUE(text.startsWith(QStringLiteral("設定ファイルを書き込めませんでした。\r\n"))) << text.toStdString();
                EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n") + (c.stands == Stands::AsTheyWere ? stayed : backLater))) << text.toStdString();
                EXPECT_EQ(boxes.last().icon(), vbCritical);
                break;
            case Stands::Saved:
                EXPECT_EQ(text, QStringLiteral("設定を保存しました。\r\n\r\n") + unconfirmed) << text.toStdString();
                EXPECT_EQ(boxes.last().icon(), vbExclamation);
                break;
            }
            if (c.stands == Stands::AsTheyWere) {
                EXPECT_EQ(read(sysFile), earlierSys);
                EXPECT_EQ(read(dbFile), earlierDb);
                EXPECT_EQ(test::HiddenNamesIn({folder}), QStringList{});
            }
            boxes.answer(vbNo);  // closing with changes: do not save
        }
        // The window's next opening settles what the save left: both files
        // as they were, or both new, and nothing beside them.
        CaddowForm again(prog.path());
        EXPECT_EQ(test::HiddenNamesIn({folder}), QStringList{});
        if (c.stands == Stands::Saved) {
            EXPECT_EQ(sys("Path", "DataPath"), QStringLiteral("/new/Data/"));
            EXPECT_EQ(dbIni("Input"), QStringLiteral("/new/Input.mdb"));
            EXPECT_EQ(sys("System", "Systemflag"), QStringLiteral("1"));
        } else {
            EXPECT_EQ(read(sysFile), earlierSys);
            EXPECT_EQ(read(dbFile), earlierDb);
            EXPECT_EQ(again.DataPath->text(), QStringLiteral("/old/Data/"));
        }
    }
}

// The window opened over a settings file that stands but cannot be read (of
// mode 000, or a folder under its name) says at opening which file and why:
// its fields hold no value of it. Saving asks about what the readable file
// names and what the person entered, never about the fields the file could
// not fill, and writes none of those: while the file still cannot be read
// the save is refused and the box says why, both files as they were; once
// it can be read, the save keeps its values and writes what the person
// entered into it.
TEST_F(CaddowTest, ASettingsFileThatCannotBeReadIsNamedAtOpeningAndItsValuesAreNeitherAskedAboutNorWritten)
{
    for (const char* sub : {"Data", "Chk"}) ASSERT_TRUE(QDir().mkpath(data.file(QString::fromLatin1(sub))));
    QStringList dbLines;
    for (const char* f : {"Input", "Syukei", "Output", "Master", "Mokuroku"}) {
        const QString file = data.file(QString::fromLatin1(f) + QStringLiteral(".mdb"));
        ASSERT_TRUE(test::WriteFileBytes(file, "x"));
        dbLines << QString::fromLatin1(f) + u'=' + file;
    }
    const QByteArray earlierSys = (QStringLiteral("[Path]\r\nDataPath=%1/\r\nChkPath=%2/\r\n[LastData]\r\nGCode=40001\r\n[System]\r\nSystemflag=1\r\nInpAssist=1\r\n")
                                       .arg(data.file(QStringLiteral("Data")), data.file(QStringLiteral("Chk"))))
                                      .toUtf8();
    const QByteArray earlierDb = (QStringLiteral("[DataBase]\r\n") + dbLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    const QString sysFile = prog.file(QStringLiteral("TovSys.ini")), dbFile = prog.file(QStringLiteral("TovDB.ini"));
    enum class Unread { Mode000, Folder };
    const struct {
        const char* name;
        bool db;  // TovDB.ini, else TovSys.ini
        Unread how;
        int reason;
    } cases[] = {
        {"TovDB.ini of mode 000", true, Unread::Mode000, EACCES},
        {"a folder under TovDB.ini's name", true, Unread::Folder, EISDIR},
        {"TovSys.ini of mode 000", false, Unread::Mode000, EACCES},
    };
    const QString nowhere = QStringLiteral("/nowhere/Master.mdb");
    const QString stayed = QStringLiteral("設定ファイル（TovSys.ini、TovDB.ini）はどちらも保存前の内容のままです。");
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString unread = c.db ? dbFile : sysFile;
        const QByteArray earlierUnread = c.db ? earlierDb : earlierSys;
        QDir(unread).removeRecursively();
        QFile::remove(unread);
        ASSERT_TRUE(test::WriteFileBytes(sysFile, earlierSys));
        ASSERT_TRUE(test::WriteFileBytes(dbFile, earlierDb));
        if (c.how == Unread::Mode000) {
            ASSERT_EQ(::chmod(QFile::encodeName(unread).constData(), 0), 0);
        } else {
            ASSERT_TRUE(QFile::remove(unread));
            ASSERT_TRUE(QDir().mkpath(unread));
        }
        const test::NoReadOverride asAnyUser;
        ScriptedMessages boxes;
        {
            CaddowForm form(prog.path());
            form.show();
            ASSERT_TRUE(fendle::test::WaitExposed(&form));
            // At opening: the file, its reason, and which fields it did not fill.
            ASSERT_EQ(boxes.count(), 1);
            const QString opening = boxes.last().text;
            EXPECT_TRUE(opening.startsWith(QStringLiteral("設定ファイル[%1]を読めませんでした（%2）。").arg(unread, os::ErrnoText(c.reason))))
                << opening.toStdString();
            EXPECT_TRUE(opening.contains(c.db ? QStringLiteral("入力ＤＢ、集計ＤＢ、出力ＤＢ、マスタＤＢ、目録ＤＢ") : QStringLiteral("写真用フォルダ")))
                << opening.toStdString();
            EXPECT_FALSE(opening.contains(c.db ? sysFile : dbFile)) << opening.toStdString();
            EXPECT_EQ(boxes.last().icon(), vbExclamation);
            // The readable file's values are shown, the other's are not.
            EXPECT_EQ(form.Input->text(), c.db ? QString() : data.file(QStringLiteral("Input.mdb")));
            EXPECT_EQ(form.DataPath->text(), c.db ? data.file(QStringLiteral("Data/")) : QString());
            EXPECT_EQ(form.Systemflag->currentIndex(), c.db ? 1 : 0);

            // Saved while it still cannot be read: in the TovDB.ini cases the
            // person has typed a master database that is not there; asked
            // about that alone, the save is refused with the file's reason.
            if (c.db) type(form.Master, nowhere);
            boxes.answer(vbYes);
            QTest::mouseClick(form.SaveButton, Qt::LeftButton);
            ASSERT_EQ(boxes.count(), c.db ? 3 : 2);
            if (c.db) {
                const QString question = boxes.calls()[1].text;
                EXPECT_EQ(question, QStringLiteral("次のファイル・フォルダが見つかりません。\r\n\r\nマスタＤＢ [%1]\r\n\r\nこのまま保存しますか？").arg(nowhere))
                    << question.toStdString();
            }
            const QString refused = boxes.last().text;
            EXPECT_TRUE(refused.startsWith(QStringLiteral("設定ファイルを書き込めませんでした。\r\n"))) << refused.toStdString();
            EXPECT_TRUE(refused.contains(QStringLiteral("ファイル[%1]を読めませんでした（%2）。").arg(unread, os::ErrnoText(c.reason)))) << refused.toStdString();
            EXPECT_TRUE(refused.endsWith(stayed)) << refused.toStdString();
            EXPECT_EQ(test::FileBytes(c.db ? sysFile : dbFile), c.db ? earlierSys : earlierDb);
            EXPECT_EQ(test::HiddenNamesIn({prog.path()}), QStringList{});

            // The file made readable again, the window still open: the save
            // keeps its values and writes only what the person entered.
            if (c.how == Unread::Mode000) {
                ASSERT_EQ(::chmod(QFile::encodeName(unread).constData(), 0644), 0);
            } else {
                ASSERT_TRUE(QDir(unread).removeRecursively());
                ASSERT_TRUE(test::WriteFileBytes(unread, earlierUnread));
            }
            boxes.clear();
            boxes.answer(vbYes);
            QTest::mouseClick(form.SaveButton, Qt::LeftButton);
            ASSERT_EQ(boxes.count(), c.db ? 2 : 1);
            EXPECT_EQ(boxes.last().text, QStringLiteral("設定を保存しました。"));
            EXPECT_FALSE(form.IsDirty());
        }
        EXPECT_EQ(dbIni("Input"), data.file(QStringLiteral("Input.mdb")));
        EXPECT_EQ(dbIni("Master"), c.db ? nowhere : data.file(QStringLiteral("Master.mdb")));
        EXPECT_EQ(sys("Path", "DataPath"), data.file(QStringLiteral("Data/")));
        EXPECT_EQ(sys("LastData", "GCode"), QStringLiteral("40001"));
        EXPECT_EQ(sys("System", "Systemflag"), QStringLiteral("1"));
        EXPECT_EQ(sys("System", "InpAssist"), QStringLiteral("1"));
        if (!c.db) EXPECT_EQ(test::FileBytes(sysFile), earlierSys);
        ++run;
    }
    EXPECT_EQ(run, 3);
}

TEST_F(CaddowTest, CreatingOverExistingFilesKeepsThemWhenConfirmed)
{
    CaddowForm form(prog.path());
    ScriptedMessages boxes;
    ASSERT_TRUE(form.CreateDataSet(data.path()));
    QFile marker(data.file(QStringLiteral("Input.mdb")));
    const qint64 size = marker.size();
    boxes.answer(vbNo);
    EXPECT_FALSE(form.CreateDataSet(data.path()));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Input.mdb")));
    boxes.answer(vbYes);
    EXPECT_TRUE(form.CreateDataSet(data.path()));
    EXPECT_EQ(QFile(data.file(QStringLiteral("Input.mdb"))).size(), size);
}

// Run from a script, the program takes "--create-default DIR" alone; for the
// window, the toolkit's own options. A missing or empty folder, an unknown
// option or a further argument gives a line naming it, the usage and exit
// code 2, and never a window waiting for a person.
TEST(CaddowCommandLine, AnIncompleteOrUnknownArgumentGivesTheUsage)
{
    const QString program = QStringLiteral(FENDLE_BIN_DIR "/caddow");
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    struct Case {
        QStringList args;
        QString named;  // what the message names
    };
    const Case cases[] = {
        {{QStringLiteral("--create-default")}, QStringLiteral("--create-default にはデータを作るフォルダを指定してください。")},
        {{QStringLiteral("--create-default"), QString()}, QStringLiteral("--create-default にはデータを作るフォルダを指定してください。")},
        {{QStringLiteral("--create"), QStringLiteral("/tmp")}, QStringLiteral("引数 [--create] は使えません。")},
        {{QStringLiteral("--create-default"), QStringLiteral("/tmp/a"), QStringLiteral("/tmp/b")},
         QStringLiteral("引数 [/tmp/b] は使えません。")},
        {{QStringLiteral("--foo")}, QStringLiteral("引数 [--foo] は使えません。")},
        // The toolkit takes its own options (platform, style, a session
        // manager's restart); only the program's unknown one is refused.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"), QStringLiteral("fusion"),
          QStringLiteral("-session"), QStringLiteral("1a2b3c"), QStringLiteral("--foo")},
         QStringLiteral("引数 [--foo] は使えません。")},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-display"), QStringLiteral(":0"),
          QStringLiteral("--create-default")},
         QStringLiteral("引数 [-platform] は使えません。")},
        {{QStringLiteral("-display"), QStringLiteral(":0"), QStringLiteral("-reverse"), QStringLiteral("--foo")},
         QStringLiteral("引数 [--foo] は使えません。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(program, c.args);
        ASSERT_TRUE(p.waitForFinished(fendle::test::kHangGuardMs)) << "the program waits (a window?)";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("--create-default DIR"))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.named)) << said.toStdString();
    }
}

// What is left of the arguments once the toolkit has taken its own: none
// opens the settings window, exactly "--create-default DIR" the run without
// a window, anything else the usage naming what was refused.
TEST(CaddowCommandLine, TheArgumentsLeftDecideTheRun)
{
    struct Case {
        QStringList args;
        CaddowCommand::Kind kind;
        QString folder;
        QString refused;
    };
    const Case cases[] = {
        {{}, CaddowCommand::ShowWindow, {}, {}},
        {{QStringLiteral("--create-default"), QStringLiteral("/srv/fendle")}, CaddowCommand::CreateDefault,
         QStringLiteral("/srv/fendle"), {}},
        {{QStringLiteral("--create-default")}, CaddowCommand::Usage, {}, QStringLiteral("--create-default")},
        {{QStringLiteral("--create-default"), QStringLiteral("  ")}, CaddowCommand::Usage, {}, QStringLiteral("--create-default")},
        {{QStringLiteral("--create-default"), QStringLiteral("/a"), QStringLiteral("/b")}, CaddowCommand::Usage, {},
         QStringLiteral("/b")},
        {{QStringLiteral("--foo")}, CaddowCommand::Usage, {}, QStringLiteral("--foo")},
        {{QStringLiteral("settings.ini")}, CaddowCommand::Usage, {}, QStringLiteral("settings.ini")},
        {{QStringLiteral("/srv/fendle"), QStringLiteral("--create-default")}, CaddowCommand::Usage, {}, QStringLiteral("/srv/fendle")},
        // The X11 display option an offscreen or Wayland toolkit leaves.
        {{QStringLiteral("-display"), QStringLiteral(":0")}, CaddowCommand::ShowWindow, {}, {}},
        {{QStringLiteral("-display")}, CaddowCommand::Usage, {}, QStringLiteral("-display")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CaddowCommand got = ReadCaddowArguments(c.args);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.folder, c.folder);
        EXPECT_EQ(got.refused, c.refused);
    }
    // Only the run without a window is decided before the toolkit starts (it needs no display).
    EXPECT_TRUE(AsksForRunWithoutWindow({QStringLiteral("--create-default")}));
    EXPECT_FALSE(AsksForRunWithoutWindow({QStringLiteral("-platform"), QStringLiteral("offscreen")}));
}

}  // namespace

namespace {

struct Ran {
    int exitCode = -1;
    QString said;  // what it wrote to its error output
};
Ran runProgram(const QString& program, const QStringList& args, const QMap<QString, QString>& env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("FENDLE_DATA_DIR"), QStringLiteral(FENDLE_DATA_DIR));
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.remove(QStringLiteral("FENDLE_DATA"));
    for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.start(program, args);
    if (!p.waitForFinished(fendle::test::kProgramGuardMs) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// scripts/run as it is, in root/scripts beside a setup that defines the real
// setup's functions but installs and builds nothing, over the programs
// folder root/build/bin: caddow as built, and a main program that only says
// it was started.
bool MakeScriptsRunCopy(const QString& root)
{
    const QString bin = root + QStringLiteral("/build/bin"), scripts = root + QStringLiteral("/scripts");
    if (!QDir().mkpath(bin) || !QDir().mkpath(scripts)) return false;
    if (!test::CopyBuiltProgram(QStringLiteral("caddow"), bin)) return false;
    if (!QFile::copy(QStringLiteral(FENDLE_SOURCE_DIR "/scripts/run"), scripts + QStringLiteral("/run"))) return false;
    const QByteArray setup = "#!/usr/bin/env bash\n. \"" FENDLE_SOURCE_DIR "/scripts/setup\"\n"
                             "fendle_install_packages() { :; }\nfendle_build() { :; }\n";
    if (!test::WriteFileBytes(scripts + QStringLiteral("/setup"), setup)) return false;
    const QString varnel = bin + QStringLiteral("/varnel");
    return test::WriteFileBytes(varnel, "#!/bin/sh\necho \"varnel started\" >&2\n") &&
           QFile::setPermissions(varnel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs that copy of scripts/run, with FENDLE_DATA when data is not empty
// (HOME is root, so that the default data folder is under it too).
Ran RunScriptsRunCopy(const QString& root, const QString& data)
{
    QMap<QString, QString> env{{QStringLiteral("FENDLE_BUILD"), root + QStringLiteral("/build")}, {QStringLiteral("HOME"), root}};
    if (!data.isEmpty()) env.insert(QStringLiteral("FENDLE_DATA"), data);
    return runProgram(QStringLiteral("bash"), {root + QStringLiteral("/scripts/run")}, env);
}

}  // namespace

// The settings pair is saved by putting both new files in place after
// setting both earlier ones aside: a save cut off there leaves neither or
// one of the names standing until a program settles it. "caddow
// --create-default" settles the pair first: the surveyor's pair stands again,
// and it makes nothing, saying why (exit code 3); so does scripts/run,
// which asks the settings program instead of looking at the names itself,
// then goes on to the main program on the surveyor's pair (and says a
// FENDLE_DATA naming another folder is not used). No new data folder is
// made, and nothing stands beside the pair.
TEST(CaddowCreateDefault, ASettingsSaveCutOffBetweenItsRenamesIsSettledAndKept)
{
    TempFolder tmp;
    ASSERT_TRUE(MakeScriptsRunCopy(tmp.path()));
    const QString prog = tmp.file(QStringLiteral("build/bin"));
    const QString caddow = prog + QStringLiteral("/caddow");
    const QString surveyors = tmp.file(QStringLiteral("A")), other = tmp.file(QStringLiteral("B"));
    const Ran made = runProgram(caddow, {QStringLiteral("--create-default"), surveyors});
    ASSERT_EQ(made.exitCode, 0) << made.said.toStdString();
    const QString sysFile = prog + QStringLiteral("/TovSys.ini"), dbFile = prog + QStringLiteral("/TovDB.ini");
    const QByteArray earlierSys = test::FileBytes(sysFile), earlierDb = test::FileBytes(dbFile);
    ASSERT_TRUE(earlierDb.contains(QStringLiteral("Input=%1/Input.mdb").arg(surveyors).toUtf8())) << earlierDb.toStdString();
    const QString stand = QStringLiteral("caddow: 設定ファイル[%1]、[%2]が既にあるため、何も作っていません。").arg(sysFile, dbFile);

    const struct {
        const char* cutBefore;  // the step of the placement the save is cut off before
        bool sysStands;         // what stands under the names then
        const char* next;       // the run after it
    } cases[] = {
        {"in TovSys.ini", false, "caddow --create-default"},
        {"in TovDB.ini", true, "caddow --create-default"},
        {"in TovSys.ini", false, "scripts/run"},
        {"in TovDB.ini", true, "scripts/run"},
    };
    int run = 0;
    for (const auto& c : cases) {
        const QString point = QString::fromLatin1(c.cutBefore) + QStringLiteral(", then ") + QString::fromLatin1(c.next);
        if (test::PassedOverInKilledChild(point)) continue;
        SCOPED_TRACE(point.toStdString());
        ASSERT_EQ(test::FileBytes(sysFile), earlierSys);
        ASSERT_EQ(test::FileBytes(dbFile), earlierDb);
        // A save naming another folder, cut off before the step.
        const test::KilledChildOutcome child = test::RunAndKillAtPause(point, [&] {
            test::PlacementSteps steps;
            os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString& t) {
                if (steps.classify(s, p, t) == QString::fromLatin1(c.cutBefore)) test::PauseForKill(QString::fromLatin1(c.cutBefore));
                return false;
            });
            QString said;
            WriteSettingsFiles(prog + u'/', {{QStringLiteral("Path"), QStringLiteral("DataPath"), QStringLiteral("/elsewhere/Data/")}},
                               {{QStringLiteral("DataBase"), QStringLiteral("Input"), QStringLiteral("/elsewhere/Input.mdb")}}, &said);
        });
        ASSERT_TRUE(child.paused) << child.note.toStdString();
        EXPECT_TRUE(child.killed);
        EXPECT_EQ(QFileInfo::exists(sysFile), c.sysStands);
        EXPECT_FALSE(QFileInfo::exists(dbFile));

        if (QString::fromLatin1(c.next).startsWith(QStringLiteral("caddow"))) {
            const Ran next = runProgram(caddow, {QStringLiteral("--create-default"), other});
            EXPECT_EQ(next.exitCode, 3);
            EXPECT_TRUE(next.said.startsWith(stand)) << next.said.toStdString();
        } else {
            const Ran next = RunScriptsRunCopy(tmp.path(), other);
            EXPECT_EQ(next.exitCode, 0) << next.said.toStdString();
            EXPECT_TRUE(next.said.endsWith(QStringLiteral("varnel started\n"))) << next.said.toStdString();
            EXPECT_TRUE(next.said.contains(QStringLiteral("already name the data folder\n  %1\nso FENDLE_DATA=%2 is not used").arg(surveyors, other)))
                << next.said.toStdString();
            EXPECT_FALSE(next.said.contains(QStringLiteral("created"))) << next.said.toStdString();
        }
        EXPECT_EQ(test::FileBytes(sysFile), earlierSys);
        EXPECT_EQ(test::FileBytes(dbFile), earlierDb);
        EXPECT_FALSE(QFileInfo::exists(other)) << "a data folder was made";
        EXPECT_EQ(test::HiddenNamesIn({prog}), QStringList{});
        ++run;
    }
    if (!test::InKilledChild()) EXPECT_EQ(run, 4);
}

// scripts/run as a surveyor meets it, start after start: the first makes the
// data folder and the settings files and says so; the next ones say nothing
// and start the main program on the settings that stand, saying when a
// FENDLE_DATA naming another folder is not used; settings that stand but name
// no input database (TovDB.ini gone, or a folder under its name) are said
// as such, never as naming a folder they do not name; and a data folder the
// settings program cannot make stops the script before the main program,
// with the program's words. Nothing but the first start makes a data folder.
TEST(ScriptsRun, EachStartSaysWhatItDidAndStartsTheMainProgramOnTheSettingsThatStand)
{
    TempFolder tmp;
    ASSERT_TRUE(MakeScriptsRunCopy(tmp.path()));
    const QString bin = tmp.file(QStringLiteral("build/bin"));
    const QString sysFile = bin + QStringLiteral("/TovSys.ini"), dbFile = bin + QStringLiteral("/TovDB.ini");
    const QString surveyors = tmp.file(QStringLiteral("A")), other = tmp.file(QStringLiteral("B"));
    const QString started = QStringLiteral("varnel started\n");
    const QString namesNone = QStringLiteral("scripts/run: the settings files in %1 name no input database").arg(bin);
    const QString namesFolder = QStringLiteral("already name the data folder");
    QByteArray madeDb;
    enum class Then { Nothing, RemoveDb, FolderUnderDb, RemoveBoth };
    const struct {
        const char* name;
        const char* data;  // FENDLE_DATA: "A", "B", a file "F", or none ""
        Then before;       // done to the settings files before the start
        int exitCode;
        QStringList said;     // what the start says, in this order
        QStringList notSaid;  // and never
        bool mainProgram;     // started
    } cases[] = {
        {"the first start", "A", Then::Nothing, 0, {QStringLiteral("scripts/run: created the data folder %1 and the settings files in %2").arg(surveyors, bin)}, {}, true},
        {"a second start", "", Then::Nothing, 0, {}, {}, true},
        {"a second start naming the same folder", "A", Then::Nothing, 0, {}, {}, true},
        {"a start naming another folder", "B", Then::Nothing, 0,
         {QStringLiteral("scripts/run: the settings files in %1 already name the data folder\n  %2\nso FENDLE_DATA=%3 is not used").arg(bin, surveyors, other)},
         {},
         true},
        {"TovDB.ini gone, a start naming the same folder", "A", Then::RemoveDb, 0,
         {QStringLiteral("caddow: 設定ファイル[%1]が既にあるため、何も作っていません。").arg(sysFile), namesNone, QStringLiteral("FENDLE_DATA=%1 is not used").arg(surveyors)},
         {namesFolder},
         true},
        {"TovDB.ini gone, a start without FENDLE_DATA", "", Then::Nothing, 0, {namesNone}, {namesFolder, QStringLiteral("FENDLE_DATA")}, true},
        {"a folder under TovDB.ini's name", "B", Then::FolderUnderDb, 0,
         {QStringLiteral("caddow: 設定ファイル[%1]、[%2]が既にあるため、何も作っていません。").arg(sysFile, dbFile), namesNone,
          QStringLiteral("FENDLE_DATA=%1 is not used").arg(other)},
         {namesFolder},
         true},
        {"no settings, a data folder that cannot be made", "F", Then::RemoveBoth, 1,
         {QStringLiteral("caddow: フォルダを作成できません: %1").arg(tmp.file(QStringLiteral("F"))),
          QStringLiteral("scripts/run: the settings program could not make the data folder %1 (exit code 1)").arg(tmp.file(QStringLiteral("F")))},
         {QStringLiteral("created")},
         false},
    };
    ASSERT_TRUE(test::WriteFileBytes(tmp.file(QStringLiteral("F")), "a file"));
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.before) {
        case Then::Nothing: break;
        case Then::RemoveDb: ASSERT_TRUE(QFile::remove(dbFile)); break;
        case Then::FolderUnderDb: ASSERT_TRUE(QDir().mkpath(dbFile)); break;
        case Then::RemoveBoth:
            ASSERT_TRUE(QDir(dbFile).removeRecursively());
            ASSERT_TRUE(QFile::remove(sysFile));
            break;
        }
        const QByteArray sysBefore = test::FileBytes(sysFile);
        const QString data = *c.data ? tmp.file(QString::fromLatin1(c.data)) : QString();
        const Ran ran = RunScriptsRunCopy(tmp.path(), data);
        EXPECT_EQ(ran.exitCode, c.exitCode) << ran.said.toStdString();
        qsizetype at = 0;
        for (const QString& words : c.said) {
            const qsizetype found = ran.said.indexOf(words, at);
            EXPECT_GE(found, 0) << "not said, or not in order: " << words.toStdString() << "\n" << ran.said.toStdString();
            if (found >= 0) at = found + words.size();
        }
        for (const QString& words : c.notSaid) EXPECT_FALSE(ran.said.contains(words)) << ran.said.toStdString();
        if (c.said.isEmpty()) EXPECT_EQ(ran.said, c.mainProgram ? started : QString());
        EXPECT_EQ(ran.said.endsWith(started), c.mainProgram) << ran.said.toStdString();
        if (worked == 0) {
            madeDb = test::FileBytes(dbFile);
            EXPECT_TRUE(madeDb.contains(QStringLiteral("Input=%1/Input.mdb").arg(surveyors).toUtf8())) << madeDb.toStdString();
            EXPECT_TRUE(QFileInfo(surveyors + QStringLiteral("/Input.mdb")).isFile());
        } else {
            // Settings that stand are never written by a later start.
            EXPECT_EQ(test::FileBytes(sysFile), sysBefore);
            if (c.before == Then::Nothing && worked < 4) EXPECT_EQ(test::FileBytes(dbFile), madeDb);
        }
        EXPECT_FALSE(QFileInfo::exists(other)) << "a data folder was made";
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral(".local")))) << "the default data folder was made";
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));
}
