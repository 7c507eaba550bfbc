// The project CSV export run over the sample survey: the header and CSV files
// of every project, the unlisted-entry and literature files, and the message
// lists, against their golden files; then the run's checks and failures.

#include "ExportFixture.h"

#include "export/ExportFiles.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileSync.h"
#include "platform/text/Vb.h"
#include "support/SetPlacementTable.h"

#include <QFileInfo>

using namespace fendle;
using namespace fendle::test;

namespace {

class ExportRunTest : public ExportFixture {
protected:
    QString name(const SampleProject& p) const { return QStringLiteral("river_%1_%2").arg(p.group).arg(p.subItem); }
    m_ExportSub exporter;
};

// Every project of the sample, as written, byte for byte.
TEST_F(ExportRunTest, EveryProjectsFilesAndMessagesAsGolden)
{
    ScriptedMessages boxes;
    for (const SampleProject& p : db.survey().projects) {
        SCOPED_TRACE(name(p).toStdString());
        QStringList messages;
        ASSERT_TRUE(exporter.ExportGyomuCsv(p.code, static_cast<int16_t>(p.group), name(p), messages));
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        const QString txt = exchangeFile(name(p) + QStringLiteral(".Txt"));
        const QString csv = exchangeFile(QStringLiteral("Csv/") + name(p) + QStringLiteral(".Csv"));
        ExpectGolden(ReadBytes(txt), name(p) + QStringLiteral(".Txt"));
        ExpectGolden(ReadBytes(csv), name(p) + QStringLiteral(".Csv"));
        ExpectGolden(MessageText(messages), name(p) + QStringLiteral("_messages.txt"));
        KeepOutput(txt);
        KeepOutput(csv);
    }
}

TEST_F(ExportRunTest, UnlistedAndLiteratureFilesAsGolden)
{
    ScriptedMessages boxes;
    const SampleProject fish = db.survey().project(1);
    for (int kind : {0, 1}) {
        QStringList messages;
        const QString file = QStringLiteral("river_kind%1").arg(kind);
        ASSERT_TRUE(exporter.ExportBunkenMikeisaiCsv(fish.code, 1, file, kind, messages));
        const QString csv = exchangeFile(QStringLiteral("Csv/") + file + QStringLiteral(".Csv"));
        ExpectGolden(ReadBytes(csv), file + QStringLiteral(".Csv"));
        ExpectGolden(MessageText(messages), file + QStringLiteral("_messages.txt"));
        KeepOutput(csv);
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A measurement nobody took and a measured 0 are written apart: the fish
// spots' 水温 emptied and 流速 set to 0 come out as Null (the file's word for
// a missing number) and 0, where the spots' own values stood before.
TEST_F(ExportRunTest, EmptyMeasurementsAndZerosAreWrittenApart)
{
    ScriptedMessages boxes;
    const SampleProject fish = db.survey().project(1);
    // The spots block: its record lines, split at commas (no value of it holds one).
    const auto spotLines = [&](const QString& file) {
        QStringList messages;
        EXPECT_TRUE(exporter.ExportGyomuCsv(fish.code, 1, file, messages));
        QString text;
        EXPECT_TRUE(cp932::readFile(exchangeFile(QStringLiteral("Csv/") + file + QStringLiteral(".Csv")), text));
        QList<QStringList> lines;
        bool inBlock = false;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QStringLiteral("0,"))) inBlock = line.startsWith(QStringLiteral("0,\"魚類調査箇所\","));
            else if (inBlock && !line.isEmpty()) lines << line.split(u',');
        }
        return lines;
    };
    // where 水温 and 流速 stand: the spots' stored values, as written
    const QStringList stored = QStringList{vb::CStr(db.input().Scalar(QStringLiteral("SELECT 水温 FROM T_魚類調査箇所 WHERE 業務コード = ? "
                                                                                     "ORDER BY 調査地区, 調査回, 箇所番号"),
                                                                      {Value(fish.code)})),
                                           vb::CStr(db.input().Scalar(QStringLiteral("SELECT 流速1 FROM T_魚類調査箇所 WHERE 業務コード = ? "
                                                                                     "ORDER BY 調査地区, 調査回, 箇所番号"),
                                                                      {Value(fish.code)}))};
    const QList<QStringList> before = spotLines(QStringLiteral("before"));
    ASSERT_FALSE(before.isEmpty());
    const int temperature = static_cast<int>(before.front().indexOf(stored[0]));
    ASSERT_GT(temperature, 0) << before.front().join(u',').toStdString();
    ASSERT_EQ(before.front().value(temperature + 1), stored[1]) << "流速 follows 水温 in the catalogue";

    db.input().Execute(QStringLiteral("UPDATE T_魚類調査箇所 SET 水温 = NULL, 流速1 = 0 WHERE 業務コード = ?"), {Value(fish.code)});
    const QList<QStringList> after = spotLines(QStringLiteral("after"));
    ASSERT_EQ(after.size(), before.size());
    for (const QStringList& fields : after) {
        EXPECT_EQ(fields.value(temperature), QStringLiteral("Null")) << fields.join(u',').toStdString();
        EXPECT_EQ(fields.value(temperature + 1), QStringLiteral("0")) << fields.join(u',').toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);
}

// ---------------------------------------------------------------- checks and failures

class ExportRunCaseTest : public ExportRunTest {
protected:
    void SetUp() override
    {
        ExportRunTest::SetUp();
        fish = db.survey().project(1);
        txt = exchangeFile(QStringLiteral("fish.Txt"));
        csv = exchangeFile(QStringLiteral("Csv/fish.Csv"));
    }
    void TearDown() override
    {
        SetOpenRecordsetHookForTest({});
        os::SetFileFailureForTest({});
        ExportRunTest::TearDown();
    }
    // An earlier export's files.
    void earlierFiles()
    {
        QDir().mkpath(exchangeFile(QStringLiteral("Csv")));
        for (const QString& path : {txt, csv}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("earlier\r\n");
        }
    }
    bool run(int16_t bunya = 1, const QString& file = QStringLiteral("fish"), int32_t code = 0)
    {
        return exporter.ExportGyomuCsv(code ? code : fish.code, bunya, file, messages);
    }
    // Both files as the earlier export left them, and nothing half-written beside them.
    void expectEarlierFilesKept()
    {
        EXPECT_EQ(ReadBytes(txt), QByteArray("earlier\r\n"));
        EXPECT_EQ(ReadBytes(csv), QByteArray("earlier\r\n"));
        EXPECT_EQ(QDir(exchange.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fish.Txt")});
        EXPECT_EQ(QDir(exchangeFile(QStringLiteral("Csv"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fish.Csv")});
    }
    QStringList csvLines() const { return cp932::decode(ReadBytes(csv)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    SampleProject fish;
    QString txt, csv;
    QStringList messages;
};

TEST_F(ExportRunCaseTest, AnExistingHeaderAndTheAnswerNoTouchNothing)
{
    earlierFiles();
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    int opens = 0;
    SetOpenRecordsetHookForTest([&](int) { ++opens; });
    EXPECT_FALSE(run());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("既にfish.Txtは存在します。\r\n上書きしますか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("確認メッセージ"));
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(messages.isEmpty());
    expectEarlierFilesKept();
}

TEST_F(ExportRunCaseTest, TheAnswerYesReplacesBothFiles)
{
    earlierFiles();
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    ASSERT_TRUE(run());
    EXPECT_TRUE(cp932::decode(ReadBytes(txt)).startsWith(QStringLiteral("GName:石狩川魚類調査\r\nKName:石狩川水系石狩川\r\n")));
    EXPECT_EQ(csvLines().value(0), QStringLiteral("Ver,\"4.00\",\"4.00\",\"4.00\",\"4.00\",\"4.00\""));
    EXPECT_TRUE(cp932::decode(ReadBytes(txt)).endsWith(QStringLiteral("File:fish.csv\r\n")));
    // The aggregation and output files were read for the run only.
    EXPECT_FALSE(AppDb.SyukeiDb);
    EXPECT_FALSE(AppDb.OutputDb);
}

// The checks come before anything is written: a project without a row, or
// without target rivers, leaves the earlier files as they were.
TEST_F(ExportRunCaseTest, AFailedCheckLeavesTheEarlierFiles)
{
    earlierFiles();
    {
        ScriptedMessages boxes;
        boxes.answer(vbYes);
        EXPECT_FALSE(run(1, QStringLiteral("fish"), 99999));
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.last().text, QStringLiteral("T_調査対象河川流域にデータがありません。"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラー"));
        EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("T_調査対象河川流域にデータがありません。")}));
        expectEarlierFilesKept();
    }
    db.input().Execute(QStringLiteral("DELETE FROM T_調査対象河川流域 WHERE 業務コード = ?"), {Value(fish.code)});
    messages.clear();
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    EXPECT_FALSE(run());
    EXPECT_EQ(boxes.last().text, QStringLiteral("T_調査対象河川流域にデータがありません。"));
    expectEarlierFilesKept();
}

TEST_F(ExportRunCaseTest, AMissingVersionLeavesTheEarlierFiles)
{
    earlierFiles();
    {
        DbWorkspace ws;
        ws.OpenDatabase(AppConfig.OutputDbPath)->Execute(QStringLiteral("DELETE FROM バージョン情報"));
    }
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    EXPECT_FALSE(run());
    EXPECT_EQ(boxes.last().text, QStringLiteral("バージョン情報の取得に失敗しました。"));
    EXPECT_EQ(messages.last(), QStringLiteral("バージョン情報の取得に失敗しました。"));
    expectEarlierFilesKept();
}

// When the second file cannot be put in place, the first gets its earlier self back.
TEST_F(ExportRunCaseTest, AFailedPlacingLeavesTheEarlierFiles)
{
    earlierFiles();
    const QString second = QFileInfo(csv).absoluteFilePath();
    os::SetFileFailureForTest([second](os::FileStep step, const QString& from, const QString& to) {
        return step == os::FileStep::Rename && to == second && QFileInfo(from).fileName().startsWith(QStringLiteral(".fish.Csv.saving-"));
    });
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    EXPECT_FALSE(run());
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("置き換えられませんでした")));
    expectEarlierFilesKept();
}

// The header and CSV files put in place together (os::PlaceSet) through the
// table of support/SetPlacementTable.h: a failure at each step and a run cut
// off between each two steps (a child process killed there, then the next
// export of the same files) leave both files of one export, the earlier or
// the new ones, and nothing beside them.
TEST_F(ExportRunCaseTest, EveryStepOfPuttingBothFilesInPlaceLeavesOneExportsFiles)
{
    ScriptedMessages boxes;
    SetPlacementUser user;
    user.name = "the export CSV files";
    user.prepare = [&] {
        QFile::remove(txt);
        QDir(exchangeFile(QStringLiteral("Csv"))).removeRecursively();
        earlierFiles();
        messages.clear();
    };
    user.place = [&] {
        boxes.answer(vbYes);  // "既にfish.Txtは存在します。上書きしますか？"
        return run();
    };
    // The next export of the same files, answered No at its first question:
    // it puts the files in order first.
    user.nextStart = [&] {
        boxes.answer(vbNo);
        EXPECT_FALSE(run());
        EXPECT_EQ(boxes.last().text, QStringLiteral("既にfish.Txtは存在します。\r\n上書きしますか？"));
    };
    user.standing = [&] {
        const QByteArray a = ReadBytes(txt), b = ReadBytes(csv);
        if (a == "earlier\r\n" && b == "earlier\r\n") return QStringLiteral("earlier");
        if (a.startsWith("GName:") && b.startsWith("Ver,") && b.contains("\r\n0,")) return QStringLiteral("new");
        return QStringLiteral("fish.Txt %1 bytes, fish.Csv %2 bytes").arg(a.size()).arg(b.size());
    };
    user.beside = [&] { return HiddenNamesIn({exchange.path(), exchangeFile(QStringLiteral("Csv"))}); };
    // The set's journal beside the header, the journal of its part beside the CSV file in Csv/.
    user.steps = {QStringLiteral("lock journal"), QStringLiteral("journal"), QStringLiteral("lock journal Csv"), QStringLiteral("journal Csv"),
                  QStringLiteral("sync"), QStringLiteral("aside fish.Txt"), QStringLiteral("aside fish.Csv"), QStringLiteral("in fish.Txt"),
                  QStringLiteral("in fish.Csv"), QStringLiteral("folders"), QStringLiteral("lock mark"), QStringLiteral("mark"),
                  QStringLiteral("remove fish.Txt"), QStringLiteral("remove fish.Csv"), QStringLiteral("remove journal Csv"),
                  QStringLiteral("remove journal")};
    RunSetPlacementTable(user);
}

TEST_F(ExportRunCaseTest, FolderAndFileNameAreCheckedFirst)
{
    ScriptedMessages boxes;
    const QString folder = AppConfig.ChkPath;
    AppConfig.ChkPath.clear();
    EXPECT_FALSE(run());
    EXPECT_EQ(boxes.last().text, QStringLiteral("データ交換フォルダが設定されていません。"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("fish.Txt")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Csv/fish.Csv")));
    AppConfig.ChkPath = folder;
    for (const char* bad : {"../fish", "sub/fish", "", ".."}) {
        EXPECT_FALSE(run(1, QString::fromUtf8(bad))) << bad;
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("ファイル名として使えません"))) << bad;
    }
    EXPECT_TRUE(QDir(exchange.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(exchange.path() + QStringLiteral("/../fish.Txt")));
    // The folder "Csv" is made when it is missing.
    EXPECT_TRUE(run());
    EXPECT_TRUE(QFileInfo(csv).isFile());
}

// 分野 7 takes the common tables only; the GData line carries the caller's group.
TEST_F(ExportRunCaseTest, GroupSevenTakesTheCommonTablesOnly)
{
    ScriptedMessages boxes;
    ASSERT_TRUE(run(7));
    QStringList heads;
    for (const QString& l : csvLines())
        if (l.startsWith(QStringLiteral("0,"))) heads << l.section(u',', 1, 1);
    EXPECT_EQ(heads, (QStringList{QStringLiteral("\"調査基本情報\""), QStringLiteral("\"区間設定\""), QStringLiteral("\"調査対象河川流域\""),
                                  QStringLiteral("\"種名変更\""), QStringLiteral("\"指導助言聞き取り\""), QStringLiteral("\"同定文献調査\""),
                                  QStringLiteral("\"現地調査結果の概要\""), QStringLiteral("\"写真表\""), QStringLiteral("\"調査担当者\""),
                                  QStringLiteral("\"重要種一覧表\"")}));
    EXPECT_EQ(csvLines().value(1).section(u',', 6, 6), QStringLiteral("7"));
}

// An office the master does not know: its code field is empty, the run goes on.
TEST_F(ExportRunCaseTest, AnUntranslatedOfficeIsListedAndTheRunGoesOn)
{
    db.input().Execute(QStringLiteral("UPDATE T_調査基本情報 SET 事務所コード = 4242 WHERE 業務コード = ?"), {Value(fish.code)});
    ScriptedMessages boxes;
    ASSERT_TRUE(run());
    EXPECT_EQ(csvLines().value(1), QStringLiteral("GData,81,\"\",1,\"1-81-001-001-001-0\",2026,1,\"石狩川魚類調査\""));
    EXPECT_EQ(messages.value(1), QStringLiteral("業務データ取得: 事務所コードの取得に失敗しました。"));
    EXPECT_TRUE(csvLines().value(3).startsWith(QStringLiteral("1,81,\"\",1,")));
}

// What a run cannot do without and cannot read stops it with a box titled
// "エラー" and a message line naming the table, and no file is written:
// neither an earlier header and CSV file are touched, nor anything is left
// beside them. A table of the project that cannot be opened (the retry
// question declined) or whose reading fails half-way (a value that cannot
// be read, a text the file cannot carry), and a name or code the run looks
// up whose master is gone from under it; the project CSV export, the
// unlisted-entry file and the literature file alike. What each case damaged
// is put back for the next.
TEST_F(ExportRunCaseTest, WhatARunCannotReadStopsItAndWritesNoFile)
{
    const QString failure = QStringLiteral("処理を中断します。");
    const auto renamed = [](Database& file, const char* table) {
        const QString t = QString::fromUtf8(table);
        return std::pair<std::function<void()>, std::function<void()>>{
            [&file, t] { file.Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [%1_退避]").arg(t)); },
            [&file, t] { file.Execute(QStringLiteral("ALTER TABLE [%1_退避] RENAME TO [%1]").arg(t)); }};
    };
    const auto input = [this](const QString& sql, const SqlParams& params = {}) {
        return [this, sql, params] { db.input().Execute(sql, params); };
    };
    // The second district (調査地区 2, the second record of its block), the
    // second previous survey of the literature file, the second synonym.
    const QString summary = vb::CStr(db.input().Scalar(QStringLiteral("SELECT 概要 FROM T_現地調査結果の概要 WHERE 業務コード = ?"), {Value(fish.code)}));
    const QString river = vb::CStr(db.input().Scalar(QStringLiteral("SELECT 河川コード FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 2"),
                                                     {Value(fish.code)}));
    const QString secondSurvey = QStringLiteral("(SELECT カタログコード FROM T_前回調査 WHERE 業務名 = '令和6年度 石狩川補足調査')");
    const QString previousRiver = vb::CStr(db.input().Scalar(QStringLiteral("SELECT 河川コード FROM T_前回調査データ WHERE カタログコード = ") + secondSurvey));
    ASSERT_FALSE(river.isEmpty());
    ASSERT_FALSE(previousRiver.isEmpty());
    struct Case {
        const char* name;
        int kind;  // -1 the project CSV export, 0 the unlisted-entry file, 1 the literature file
        std::pair<std::function<void()>, std::function<void()>> damage;  // and its undo
        QString told;                                                    // before "処理を中断します。"
        bool retried;  // the retry question came first, declined
    };
    const Case cases[] = {
        // a table of the project
        {"the project's table that cannot be opened", -1, renamed(db.input(), "T_調査基本情報"), QStringLiteral("T_調査基本情報のオープンに失敗しました。"),
         true},
        {"the project's table of the literature file that cannot be opened", 1, renamed(db.input(), "T_調査基本情報"),
         QStringLiteral("T_調査基本情報のオープンに失敗しました。"), true},
        {"a table that cannot be opened", -1, renamed(db.input(), "T_魚類調査回"), QStringLiteral("T_魚類調査回のオープンに失敗しました。"), true},
        {"a table whose second record cannot be read", -1,
         {input(QStringLiteral("UPDATE T_魚類調査地区 SET 河川コード = 'x' WHERE 業務コード = ? AND 調査地区 = 2"), {Value(fish.code)}),
          input(QStringLiteral("UPDATE T_魚類調査地区 SET 河川コード = ? WHERE 業務コード = ? AND 調査地区 = 2"), {Value(river), Value(fish.code)})},
         QStringLiteral("T_魚類調査地区を読めませんでした（2行目 河川コード: 型が一致しません。）。"), false},
        {"a text the file cannot carry", -1,
         {input(QStringLiteral("UPDATE T_現地調査結果の概要 SET 概要 = ? WHERE 業務コード = ?"), {Value(QStringLiteral("春,\"秋\"")), Value(fish.code)}),
          input(QStringLiteral("UPDATE T_現地調査結果の概要 SET 概要 = ? WHERE 業務コード = ?"), {Value(summary), Value(fish.code)})},
         QStringLiteral("T_現地調査結果の概要 1行目 概要: 「\",」または「,\"」を含む値は出力できません。"), false},
        {"an unlisted table that cannot be opened", 0, renamed(db.input(), "水系_未掲載"), QStringLiteral("水系_未掲載のオープンに失敗しました。"), true},
        {"an unlisted entry the file cannot carry", 0,
         {input(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90000001, 1, '旧名'), (90000001, 2, '旧名\",二')")),
          input(QStringLiteral("DELETE FROM 異名_未掲載 WHERE 種コード = 90000001"))},
         QStringLiteral("異名_未掲載 2行目 異名和名: 「\",」または「,\"」を含む値は出力できません。"), false},
        {"a literature table that cannot be opened", 1, renamed(db.input(), "T_前回調査データ"), QStringLiteral("T_前回調査データのオープンに失敗しました。"),
         true},
        {"a literature table whose second record cannot be read", 1,
         {input(QStringLiteral("UPDATE T_前回調査データ SET 河川コード = 'x' WHERE カタログコード = ") + secondSurvey),
          input(QStringLiteral("UPDATE T_前回調査データ SET 河川コード = ? WHERE カタログコード = ") + secondSurvey, {Value(previousRiver)})},
         QStringLiteral("T_前回調査データを読めませんでした（2行目 河川コード: 型が一致しません。）。"), false},
        // a lookup: a master of the master file (one the set lacks fails without the retry question)
        {"a season's name in a table block", -1, renamed(db.master(), "季節マスタ"), QStringLiteral("季節マスタのオープンに失敗しました。"), false},
        {"the office's code of the project record", -1, renamed(db.master(), "事務所マスタ"), QStringLiteral("事務所マスタのオープンに失敗しました。"), true},
        {"the water system's name of the header", -1, renamed(db.master(), "水系マスタ"), QStringLiteral("水系マスタを読めませんでした。"), true},
        {"the office's code of the literature file", 1, renamed(db.master(), "事務所マスタ"), QStringLiteral("事務所マスタのオープンに失敗しました。"), true},
    };
    const QString literature = exchangeFile(QStringLiteral("Csv/fish_lit.Csv"));
    int worked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        earlierFiles();
        QFile::remove(literature);
        ASSERT_TRUE(QFile::copy(csv, literature));
        c.damage.first();
        messages.clear();
        ScriptedMessages boxes;
        if (c.kind < 0) boxes.answer(vbYes);  // "既にfish.Txtは存在します。上書きしますか？"
        if (c.retried) boxes.answer(vbNo);    // "処理を再実行しますか？" when the table is asked for again
        const bool written = c.kind < 0 ? run() : exporter.ExportBunkenMikeisaiCsv(fish.code, 1, QStringLiteral("fish_lit"), c.kind, messages);
        c.damage.second();
        EXPECT_FALSE(written);
        const QString told = c.told + failure;
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, told) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラー"));
        EXPECT_EQ(boxes.texts().count(told), 1);
        EXPECT_EQ(boxes.unusedAnswers(), 0) << "the retry question was not asked";
        EXPECT_EQ(boxes.texts().filter(QStringLiteral("処理を再実行しますか？")).size(), c.retried ? 1 : 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.count(told), 1) << messages.join(u'|').toStdString();
        EXPECT_EQ(messages.value(messages.size() - 1), told);  // the last (none: a failure, not a crash)
        EXPECT_EQ(ReadBytes(txt), QByteArray("earlier\r\n"));
        EXPECT_EQ(ReadBytes(csv), QByteArray("earlier\r\n"));
        EXPECT_EQ(ReadBytes(literature), QByteArray("earlier\r\n"));
        EXPECT_EQ(HiddenNamesIn({exchange.path(), exchangeFile(QStringLiteral("Csv"))}), QStringList{});
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));
    // With everything back the next runs write their files.
    messages.clear();
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    ASSERT_TRUE(run());
    EXPECT_TRUE(ReadBytes(csv).startsWith("Ver,"));
    for (int kind : {0, 1}) {
        EXPECT_TRUE(exporter.ExportBunkenMikeisaiCsv(fish.code, 1, QStringLiteral("fish_lit"), kind, messages)) << kind;
        EXPECT_TRUE(ReadBytes(literature).startsWith("File,")) << kind;
    }
    EXPECT_EQ(boxes.count(), 1);
}

// Kind 0 takes the unlisted tables whole whatever the project; without
// entries, and kind 1 without previous surveys, the file holds its two lines.
TEST_F(ExportRunCaseTest, UnlistedFileIsTheSameForEveryProjectAndEmptyWithoutEntries)
{
    ScriptedMessages boxes;
    db.input().Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名, 削除フラグ) VALUES (90000001, 1, 'ビワヨシノボリ旧名', True)"));
    QStringList m1, m2;
    ASSERT_TRUE(exporter.ExportBunkenMikeisaiCsv(fish.code, 1, QStringLiteral("a"), 0, m1));
    ASSERT_TRUE(exporter.ExportBunkenMikeisaiCsv(db.survey().project(4).code, 4, QStringLiteral("b"), 0, m2));
    const QByteArray a = ReadBytes(exchangeFile(QStringLiteral("Csv/a.Csv")));
    EXPECT_EQ(a, ReadBytes(exchangeFile(QStringLiteral("Csv/b.Csv"))));
    EXPECT_EQ(m1, m2);
    // Withdrawn synonyms travel too; the entry was made after the fixture pinned the days, so it has none.
    EXPECT_TRUE(cp932::decode(a).contains(QStringLiteral("0,\"異名_未掲載\",1\r\n1,90000001,1,\"ビワヨシノボリ旧名\",\"\",\"True\",\"\"\r\n")))
        << cp932::decode(a).toStdString();

    for (const char* t : {"門", "亜門", "綱", "亜綱", "目", "科", "亜科", "属", "種", "異名", "水系", "河川"})
        db.input().Execute(QStringLiteral("DELETE FROM [%1_未掲載]").arg(QString::fromUtf8(t)));
    QStringList m3;
    ASSERT_TRUE(exporter.ExportBunkenMikeisaiCsv(fish.code, 1, QStringLiteral("a"), 0, m3));
    EXPECT_EQ(cp932::decode(ReadBytes(exchangeFile(QStringLiteral("Csv/a.Csv")))).toStdString(),
              QStringLiteral("File,\"未掲載\"\r\nVer,\"4.00\",\"4.00\",\"4.00\",\"4.00\",\"4.00\"\r\n").toStdString());
    EXPECT_TRUE(m3.isEmpty());
    QStringList m4;
    ASSERT_TRUE(exporter.ExportBunkenMikeisaiCsv(db.survey().project(5).code, 5, QStringLiteral("c"), 1, m4));
    EXPECT_EQ(cp932::decode(ReadBytes(exchangeFile(QStringLiteral("Csv/c.Csv")))).toStdString(),
              QStringLiteral("File,\"文献\"\r\nVer,\"4.00\",\"4.00\",\"4.00\",\"4.00\",\"4.00\"\r\n").toStdString());
    // Kind 1 of a project without its row stops before any file is written.
    QStringList m5;
    EXPECT_FALSE(exporter.ExportBunkenMikeisaiCsv(99999, 1, QStringLiteral("d"), 1, m5));
    EXPECT_EQ(m5, (QStringList{QString(), QStringLiteral("業務データの取得に失敗しました。")}));
    EXPECT_FALSE(QFileInfo::exists(exchangeFile(QStringLiteral("Csv/d.Csv"))));
    EXPECT_EQ(boxes.count(), 0);
}

// The table lists of the runs and the unlisted tables' columns.
TEST(ExportListsTest, TableListsAndUnlistedColumns)
{
    const QStringList fish = m_ExportSub::GetCsvTableList(1);
    EXPECT_EQ(fish.size(), 40);
    EXPECT_EQ(fish[1], QStringLiteral("T_調査基本情報"));
    EXPECT_TRUE(fish[4].isEmpty());
    EXPECT_EQ(fish[38], QStringLiteral("T_漁業実態調査整理１"));
    EXPECT_EQ(m_ExportSub::GetCsvTableList(4)[23], QStringLiteral("T_鳥類調査箇所"));
    EXPECT_EQ(m_ExportSub::GetCsvTableList(5)[30], QStringLiteral("T_両爬哺標本管理表"));
    EXPECT_EQ(m_ExportSub::GetCsvTableList(3)[30], QStringLiteral("T_植生断面調査結果"));
    for (int16_t other : {7, 0, 8}) {
        const QStringList list = m_ExportSub::GetCsvTableList(other);
        EXPECT_EQ(list.size(), 20) << other;
        EXPECT_EQ(list.filter(QStringLiteral("T_")).size(), 10) << other;
    }
    EXPECT_EQ(m_ExportSub::GetCsvMikeisaiTableList(1), (QStringList{QString(), QString(), QStringLiteral("T_前回調査"), QString(), QStringLiteral("T_前回調査データ")}));
    const QStringList unlisted = m_ExportSub::GetCsvMikeisaiTableList(0);
    ASSERT_EQ(unlisted.size(), 13);
    EXPECT_EQ(unlisted[1], QStringLiteral("門_未掲載"));
    EXPECT_EQ(unlisted[12], QStringLiteral("河川_未掲載"));

    CsvColumnList cols;
    QString condition;
    m_ExportSub::GetCsvMikeisaiFields(QStringLiteral("属_未掲載"), cols, condition);
    QStringList names;
    for (const CsvFieldDef& c : cols) names << c.name + u':' + c.kind;
    EXPECT_EQ(names.join(u' '), QStringLiteral("亜科コード:数値 属コード:数値 整列番号:数値 属和名:文字 属:文字 追加位置属コード:数値 相対追加位置:数値 "
                                               "正規属コード:数値 目録マスタ登録日:文字 追加日:文字"));
    EXPECT_EQ(condition, QStringLiteral("正規属コード = 0 Or 正規属コード Is Null"));
    m_ExportSub::GetCsvMikeisaiFields(QStringLiteral("亜門_未掲載"), cols, condition);
    EXPECT_EQ(cols[0].name, QStringLiteral("門コード"));
    m_ExportSub::GetCsvMikeisaiFields(QStringLiteral("河川_未掲載"), cols, condition);
    EXPECT_EQ(cols.size(), 10u);
    EXPECT_EQ(condition, QStringLiteral("正規河川コード = '0' Or 正規河川コード Is Null"));
    m_ExportSub::GetCsvMikeisaiFields(QStringLiteral("異名_未掲載"), cols, condition);
    EXPECT_EQ(cols.size(), 6u);
    EXPECT_TRUE(condition.isEmpty());
    m_ExportSub::GetCsvMikeisaiFields(QStringLiteral("種_未掲載"), cols, condition);
    EXPECT_EQ(cols.size(), 15u);
    m_ExportSub::GetCsvMikeisaiFields(QStringLiteral("T_写真表"), cols, condition);
    EXPECT_TRUE(cols.empty());
    EXPECT_TRUE(condition.isEmpty());
}

// In the dam edition a dam project's record is its own project table's row.
TEST(ExportDamTest, ADamProjectExports)
{
    SampleDatabases db(SampleEdition::Dam);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    ASSERT_TRUE(LoadMasters());
    TempFolder exchange;
    AppConfig.ChkPath = exchange.path() + u'/';
    ScriptedMessages boxes;
    m_ExportSub exporter;
    const SampleProject fish = db.survey().project(1);
    CsvGyomuRecord g;
    g.業務コード = fish.code;
    QStringList messages;
    ASSERT_TRUE(exporter.GetCsvGyomuData(g, messages, false));
    EXPECT_EQ(g.業務名, u'"' + fish.name + u'"');
    EXPECT_EQ(g.事務所コード, QStringLiteral("8101"));
    ASSERT_TRUE(exporter.ExportGyomuCsv(fish.code, 1, QStringLiteral("dam"), messages)) << messages.join(u'|').toStdString();
    EXPECT_TRUE(cp932::decode(ReadBytes(exchange.path() + QStringLiteral("/dam.Txt"))).startsWith(QStringLiteral("GName:") + fish.name));
    const QStringList lines = cp932::decode(ReadBytes(exchange.path() + QStringLiteral("/Csv/dam.Csv"))).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("GData,81,\"8101\",1,")));
    EXPECT_TRUE(lines.value(1).endsWith(QStringLiteral(",1,\"") + fish.name + u'"'));
    EXPECT_EQ(boxes.count(), 0);
    ClearGeoLists();
    ClearMasterCache();
}

}  // namespace
