// f_Export as a person uses it, over the sample survey of each edition with
// unlisted entries of every kind, literature, photos, map files and report
// workbooks: the set's layout, header, log and CSV files (reopened), an
// unlisted file of exactly the entries the project uses, the batch question,
// the existing-set question (Yes keeps a backup, No replaces, Cancel stops),
// a refused folder, and failures that leave no half-made set.

#include "checktool/ToolFixture.h"

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ExportWindow.h"
#include "checktool/shell/FolderPicker.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ProjectRecord.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "integration/DatabaseFiles.h"
#include "platform/gis/GisExchange.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/text/Vb.h"
#include "support/SampleSurvey.h"
#include "support/SetPlacementTable.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <sqlite3.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    QStringList lines = cp932::decode(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The table blocks of a CSV file: name -> rows (each row's pieces after the number).
struct CsvBlocks {
    QStringList order;
    QHash<QString, QStringList> columns;
    QHash<QString, QList<QStringList>> rows;
    QHash<QString, int> counts;
};

CsvBlocks readCsv(const QString& path)
{
    CsvBlocks b;
    QString table;
    for (const QString& line : readLines(path)) {
        const QStringList p = SplitCsvLine(line);
        if (p.value(0) == QStringLiteral("File") || p.value(0) == QStringLiteral("Ver")) continue;
        if (p.value(0) == QStringLiteral("0")) {
            table = StripQuotes(p.value(1));
            b.order << table;
            b.counts[table] = p.value(2).toInt();
        } else if (p.value(0) == QStringLiteral("-1")) {
            QStringList cols;
            for (int i = 1; i < p.size(); ++i) cols << StripQuotes(p.at(i));
            b.columns[table] = cols;
        } else {
            b.rows[table] << p.mid(1);
        }
    }
    return b;
}

class ExportWindowTest : public ToolFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void TearDown() override
    {
        SetExportFailureHookForTest({});
        os::SetFileFailureForTest({});
        SetFolderChooserForTest({});
        ToolFixture::TearDown();
    }

    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // Unlisted entries of every kind the fish project can use, each beside an unused twin.
    void addUnlistedEntries(const SampleProject& p)
    {
        Database& in = *AppDb.InputDb;
        const Value code(static_cast<int>(p.code));
        // taxa: an unlisted species under an unlisted genus under a listed subfamily
        const int32_t listedSubfamily = in.Scalar(QStringLiteral("SELECT Min(亜科コード) FROM 亜科")).isNullOrEmpty()
                                            ? 1
                                            : vb::CLng(in.Scalar(QStringLiteral("SELECT Min(亜科コード) FROM 亜科")));
        in.Execute(QStringLiteral("INSERT INTO 属_未掲載 (属コード, 属和名, 亜科コード, 文献コード) VALUES (90009002, 'テスト属', ?, 2)"),
                   {Value(static_cast<int>(listedSubfamily))});
        in.Execute(QStringLiteral("INSERT INTO 属_未掲載 (属コード, 属和名, 亜科コード) VALUES (90009012, '未使用属', ?)"),
                   {Value(static_cast<int>(listedSubfamily))});
        in.Execute(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 属コード) VALUES (90009001, 'テストウオ', 90009002)"));
        in.Execute(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 属コード) VALUES (90009011, '未使用ウオ', 90009012)"));
        in.Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90009001, 1, 'テストウオ')"));
        in.Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90009011, 1, '未使用ウオ')"));
        in.Execute(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名) VALUES (1, 90009001, 'テストウオ')"));
        in.Execute(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名) VALUES (1, 90009011, '未使用ウオ')"));
        in.Execute(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (15901, 1, '独自指定')"));
        in.Execute(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (15902, 1, '未使用指定')"));
        in.Execute(QStringLiteral("INSERT INTO 特定種_未掲載 (特定種根拠文献コード, 特定種地域指定コード, 種コード) VALUES (1, 15901, 90009001)"));
        in.Execute(QStringLiteral("INSERT INTO 特定種_未掲載 (特定種根拠文献コード, 特定種地域指定コード, 種コード) VALUES (1, 15902, 90009011)"));
        in.Execute(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, '独自', 15901)"), {code});
        // the species in a result row of the project
        const QString results = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
        in.Execute(QStringLiteral("UPDATE %1 SET 種コード = 90009001, 目録階層コード = 0, 種名 = 'テストウオ' WHERE 入力順1 = "
                                  "(SELECT Min(r.入力順1) FROM %1 r INNER JOIN T_魚類調査設定 s ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ?) "
                                  "AND 調査設定ID IN (SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ?)")
                       .arg(results),
                   {code, code});
        // geography: an own water system and an own river used by the project, and unused ones
        const Value region = in.Scalar(QStringLiteral("SELECT 地整コード FROM %1 WHERE 業務コード = ?").arg(ProjectTableName()), {code});
        in.Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (?, 901, '独自水系')"), {region});
        in.Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (?, 902, '未使用水系')"), {region});
        in.Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 河川コード詳細, 河川Index) "
                                  "VALUES (82, 901, '901', '独自川', '1-82-901-901-001-0', 5000001)"));
        in.Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 河川コード詳細, 河川Index) "
                                  "VALUES (82, 902, '902', '未使用川', '1-82-902-902-001-0', 5000002)"));
        in.Execute(QStringLiteral("UPDATE %1 SET 水系コード = 901, 河川コード = 5000001 WHERE 業務コード = ?").arg(ProjectTableName()), {code});
        if (dam()) {
            in.Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード) VALUES (3, '東北', '独自ダム', 'U001')"));
            in.Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード) VALUES (3, '東北', '未使用ダム', 'U002')"));
            in.Execute(QStringLiteral("UPDATE T_調査基本情報_ダム湖 SET ダムコード = 'U001' WHERE 業務コード = ?"), {code});
        }
        // map data and a report workbook in the project's data folder
        const QString base = AppConfig.DataPath + p.kanri + u'/';
        QDir().mkpath(base + QStringLiteral("GIS/layers"));
        QDir().mkpath(base + QStringLiteral("output"));
        writeFile(base + QStringLiteral("GIS/") + p.kanri + QStringLiteral(".mdb"), "map database");
        writeFile(base + QStringLiteral("GIS/layers/地区.shp"), "layer");
        writeFile(base + QStringLiteral("output/魚類_確認状況.xlsx"), "workbook");
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    f_Export* open(f_Main* w)
    {
        QTest::mouseClick(w->optMode[1], Qt::LeftButton);
        QTest::mouseClick(w->cmdExport[1], Qt::LeftButton);
        return qobject_cast<f_Export*>(FindToolWindow(QStringLiteral("f_Export")));
    }

    // Starts the tool exporting into out and opens the export window with the
    // project's row chosen; null when the tool or the window did not open.
    f_Export* openOnProject(const QString& out, const SampleProject& p)
    {
        QDir().mkpath(out);
        AppConfig.ChkPath = out;
        AppConfig.BCode = QStringLiteral("11111111");
        if (!SetIniDataIn(prog.path() + u'/')) return nullptr;
        setEdition(dam() ? 1 : 0);
        f_Main* w = start();
        f_Export* f = w ? open(w) : nullptr;
        if (f) clickRow(f, rowOf(f, p.kanri));
        return f;
    }

    static int rowOf(f_Export* f, const QString& kanri)
    {
        for (int r = 1; r <= f->ssList->MaxRows(); ++r)
            if (f->ssList->GetText(ProjectListWindow::kColKanriNo, r) == kanri) return r;
        return 0;
    }
    static void clickRow(f_Export* f, int row, Qt::KeyboardModifiers mods = {})
    {
        const QPoint at = f->ssList->visualRect(f->ssList->model()->index(row - 1, 3)).center();
        QTest::mouseClick(f->ssList->viewport(), Qt::LeftButton, mods, at);
    }
};

TEST_P(ExportWindowTest, ExportsTheSampleProjectAsAWholeSet)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    QDir().mkpath(out);
    AppConfig.ChkPath = out;
    AppConfig.BCode = QStringLiteral("11111111");
    ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
    setEdition(dam() ? 1 : 0);
    f_Main* w = start();
    ASSERT_TRUE(w);
    const SampleProject p = sample.survey().project(1);
    ASSERT_GT(p.code, 0);
    addUnlistedEntries(p);

    f_Export* f = open(w);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査データファイル出力"));
    EXPECT_EQ(f->txtPath->text(), out);
    EXPECT_FALSE(f->cmdExport->isEnabled());
    const int row = rowOf(f, p.kanri);
    ASSERT_GT(row, 0);
    clickRow(f, row);
    EXPECT_TRUE(f->cmdExport->isEnabled());
    boxes.clear();
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_EQ(boxes.last().icon(), vbInformation);

    const QString set = out + p.kanri + u'/';
    const QString K = p.kanri;
    for (const QString& item : {K + QStringLiteral(".txt"), K + QStringLiteral("_Exp.log"), QStringLiteral("Csv/") + K + QStringLiteral(".csv"),
                                QStringLiteral("Csv/") + K + QStringLiteral("_bun.csv"), QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv"),
                                QStringLiteral("Pic/Photo/アカザ.jpg"), QStringLiteral("Pic/Tiku/調査地区位置図.jpg"),
                                QStringLiteral("GIS/") + K + QStringLiteral("/GisManifest.txt"), QStringLiteral("GIS/") + K + u'/' + K + QStringLiteral(".mdb"),
                                QStringLiteral("Apri/GIS/") + K + QStringLiteral(".mdb"), QStringLiteral("Apri/GIS/layers/地区.shp"),
                                QStringLiteral("Apri/output/魚類_確認状況.xlsx")})
        EXPECT_TRUE(QFileInfo::exists(set + item)) << item.toStdString();
    // nothing else beside the set: no work folder, no stray log
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{K});

    // header
    const QStringList header = readLines(set + K + QStringLiteral(".txt"));
    ASSERT_EQ(header.size(), dam() ? 33 : 31);
    EXPECT_EQ(header.at(0), QStringLiteral("Fendleシステム - 調査データファイル"));
    EXPECT_EQ(header.at(dam() ? 13 : 11), QStringLiteral("管理番号: ") + K);
    EXPECT_EQ(header.at(header.size() - 3), QStringLiteral("基本ファイル: ○"));
    EXPECT_EQ(header.at(header.size() - 2), QStringLiteral("文献ファイル: ○"));
    EXPECT_EQ(header.at(header.size() - 1), QStringLiteral("未掲載ファイル: ○"));
    EXPECT_EQ(header.at(6), QStringLiteral("河川名  : 独自水系 独自川"));
    if (dam()) {
        EXPECT_EQ(header.at(7), QStringLiteral("ダム名  : ") + AppDb.InputDb->Scalar(QStringLiteral("SELECT ダム名 FROM T_調査基本情報_ダム湖 WHERE 業務コード = ?"),
                                                                                  {Value(static_cast<int>(p.code))})
                                                           .rawString());
    }

    // basic file: every block's rows split back into its columns
    const CsvBlocks basic = readCsv(set + QStringLiteral("Csv/") + K + QStringLiteral(".csv"));
    ASSERT_FALSE(basic.order.isEmpty());
    EXPECT_EQ(basic.order.first(), ProjectTableName());
    for (const QString& t : basic.order) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(basic.rows[t].size(), basic.counts[t]);
        for (const QStringList& r : basic.rows[t]) EXPECT_EQ(r.size(), basic.columns[t].size());
    }
    // every row of the project's survey chain travels, river-type districts of a dam project included
    int riverTypeRounds = 0;
    for (const QString& t : {QStringLiteral("T_魚類時期設定"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"),
                             QStringLiteral("T_魚類時期設定_ダム湖"), QStringLiteral("T_魚類調査回_ダム湖"), QStringLiteral("T_魚類調査箇所_ダム湖")}) {
        const int stored = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE 業務コード = ?").arg(t),
                                                          {Value(static_cast<int>(p.code))}));
        if (t == QStringLiteral("T_魚類調査回")) riverTypeRounds = stored;
        EXPECT_EQ(basic.counts.value(t), stored) << t.toStdString();
    }
    EXPECT_GT(riverTypeRounds, 0) << "the sample's fish project has river-type rounds in both editions";
    const QString results = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
    ASSERT_TRUE(basic.columns.contains(results));
    EXPECT_EQ(basic.columns[results].mid(0, 4),
              (QStringList{QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号")}));
    // the project's river: the official code of the own river, and its name
    const QStringList& project = basic.rows[ProjectTableName()].first();
    const QStringList& pcols = basic.columns[ProjectTableName()];
    EXPECT_EQ(project.at(static_cast<int>(pcols.indexOf(QStringLiteral("河川コード")))), QStringLiteral("\"1-82-901-901-001-0\""));
    EXPECT_EQ(project.at(static_cast<int>(pcols.indexOf(QStringLiteral("河川コード"))) + 1), QStringLiteral("\"独自川\""));

    // literature: the project's identification literature and the unlisted genus's
    const CsvBlocks bun = readCsv(set + QStringLiteral("Csv/") + K + QStringLiteral("_bun.csv"));
    ASSERT_EQ(bun.order, QStringList{QStringLiteral("T_同定文献カタログ")});
    QStringList codes;
    for (const QStringList& r : bun.rows[QStringLiteral("T_同定文献カタログ")]) codes << r.at(0);
    EXPECT_TRUE(codes.contains(QStringLiteral("2")));

    // unlisted file: exactly the used entries
    const CsvBlocks un = readCsv(set + QStringLiteral("Csv/") + K + QStringLiteral("_unreg.csv"));
    QHash<QString, QStringList> expected = {
        {QStringLiteral("水系_未掲載"), {QStringLiteral("\"独自水系\"")}},   {QStringLiteral("河川_未掲載"), {QStringLiteral("\"独自川\"")}},
        {QStringLiteral("属_未掲載"), {QStringLiteral("\"テスト属\"")}},     {QStringLiteral("種_未掲載"), {QStringLiteral("\"テストウオ\"")}},
        {QStringLiteral("異名_未掲載"), {QStringLiteral("\"テストウオ\"")}}, {QStringLiteral("外来種_未掲載"), {QStringLiteral("\"テストウオ\"")}},
        {QStringLiteral("特定種地域指定_未掲載"), {QStringLiteral("\"独自指定\"")}}, {QStringLiteral("特定種_未掲載"), {QStringLiteral("15901")}},
    };
    if (dam()) expected.insert(QStringLiteral("ダムマスタ_未掲載"), {QStringLiteral("\"独自ダム\"")});
    QStringList expectedTables = expected.keys();
    QStringList gotTables = un.order;
    expectedTables.sort();
    gotTables.sort();
    EXPECT_EQ(gotTables, expectedTables);
    // each block holds the used entry and never its unused twin (the sample's own used entries may stand beside it)
    const QStringList unused = {QStringLiteral("\"未使用水系\""), QStringLiteral("\"未使用川\""), QStringLiteral("\"未使用属\""),
                                QStringLiteral("\"未使用ウオ\""), QStringLiteral("\"未使用指定\""), QStringLiteral("15902"),
                                QStringLiteral("\"未使用ダム\"")};
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QList<QStringList>& rows = un.rows[it.key()];
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QStringList& r) { return r.contains(it.value().first()); }));
        for (const QStringList& r : rows)
            for (const QString& u : unused) EXPECT_FALSE(r.contains(u)) << u.toStdString();
    }
    for (const QString& t : {QStringLiteral("水系_未掲載"), QStringLiteral("河川_未掲載"), QStringLiteral("特定種地域指定_未掲載")})
        EXPECT_EQ(un.rows[t].size(), 1) << t.toStdString();
    // the river of the unlisted block keeps its own index, not an official code
    ASSERT_FALSE(un.rows[QStringLiteral("河川_未掲載")].isEmpty());
    const QStringList& river = un.rows[QStringLiteral("河川_未掲載")].first();
    EXPECT_EQ(river.at(static_cast<int>(un.columns[QStringLiteral("河川_未掲載")].indexOf(QStringLiteral("河川Index")))), QStringLiteral("5000001"));

    // the log: start with date and time, rules bare, table lines with the time
    const QStringList log = readLines(set + K + QStringLiteral("_Exp.log"));
    ASSERT_GT(log.size(), 40);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}\\] 【") + K + QStringLiteral("】出力開始$"))
                    .match(log.at(0))
                    .hasMatch());
    EXPECT_EQ(log.at(1), QString(100, u'-'));
    EXPECT_EQ(log.at(2), QStringLiteral("【業務内容】"));
    ASSERT_TRUE(header.at(dam() ? 27 : 25).startsWith(QStringLiteral("目録DB  : ")));
    EXPECT_TRUE(log.contains(header.at(dam() ? 27 : 25)));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) {
        return QRegularExpression(QStringLiteral("^\\[\\d{2}:\\d{2}:\\d{2}\\] 《") + results + QStringLiteral("》開始$")).match(l).hasMatch();
    }));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) { return l.endsWith(QStringLiteral("GIS Export OK!!")); }));
    EXPECT_TRUE(log.last().endsWith(QStringLiteral("】出力終了")));

    // the map data read back through the same format
    gis::GisExchange gx;
    TempFolder other;
    gx.SetDataPath(other.path());
    bool ok = false;
    gx.Import(K, set + QStringLiteral("GIS/") + K, 0, 1, dam() ? 1 : 0, ok);
    EXPECT_TRUE(ok) << gx.LastError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(other.path() + u'/' + K + QStringLiteral("/GIS/") + K + QStringLiteral(".mdb")));

    screenshot(f, QStringLiteral("f_Export_%1.png").arg(SampleEditionName(GetParam())));
    const QString keep = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (!keep.isEmpty()) CopyFolder(set, keep + QStringLiteral("/export-set-%1/%2").arg(SampleEditionName(GetParam()), K));

    // again: the existing set is kept as a backup on Yes, replaced on No, untouched on Cancel
    boxes.clear();
    boxes.answer(vbYes);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 3);
    EXPECT_EQ(boxes.calls().at(0).text, QStringLiteral("既に業務データが作成されています。\r\n既存データをバックアップ後、エクスポートを行いますか？"));
    EXPECT_EQ(boxes.calls().at(1).text, QStringLiteral("バックアップフォルダ[") + K + QStringLiteral("_BK001]を作成しました。"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_TRUE(QFileInfo::exists(out + K + QStringLiteral("_BK001/Csv/") + K + QStringLiteral(".csv")));
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_FALSE(QFileInfo::exists(out + K + QStringLiteral("_BK002")));
    const QDateTime before = QFileInfo(set + K + QStringLiteral(".txt")).lastModified();
    boxes.clear();
    boxes.answer(vbCancel);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(QFileInfo(set + K + QStringLiteral(".txt")).lastModified(), before);
    EXPECT_EQ(boxes.count(), 2);
}

// The unlisted ancestors of the used taxa are staged before the unlisted
// file is written: a staging row that cannot be written stops the export
// (the file would lack the genus the species hangs from). A picture the
// data folder lacks is the surveyor's to mend: its line in the log, and the
// set is made without it.
TEST_P(ExportWindowTest, AStagingRowThatCannotBeWrittenStopsTheExportAndAMissingPictureCostsItsLine)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    const SampleProject p = sample.survey().project(1);
    const auto onInput = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sample.path(DbRole::Input).toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    };
    // the staging row of the unlisted genus (addUnlistedEntries: 90009002, which
    // only the species above it brings) is refused (sqlite3 directly: a
    // trigger is no Jet statement)
    onInput("CREATE TRIGGER 属の段階拒否 BEFORE INSERT ON T_Exp目録情報 WHEN NEW.種コード = 90009002 BEGIN SELECT RAISE(ABORT, '書き込めません'); END");
    f_Export* f = openOnProject(out, p);
    ASSERT_TRUE(f);
    addUnlistedEntries(p);
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
    EXPECT_FALSE(QFileInfo::exists(out + p.kanri)) << "no set is made";

    onInput("DROP TRIGGER 属の段階拒否");
    const QString picture = AppConfig.DataPath + p.kanri + QStringLiteral("/Photo/アカザ.jpg");
    ASSERT_TRUE(QFile::remove(picture));
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    const QString set = out + p.kanri + u'/';
    EXPECT_TRUE(QFileInfo::exists(set + QStringLiteral("Csv/") + p.kanri + QStringLiteral("_unreg.csv")));
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral("Pic/Photo/アカザ.jpg")));
    const QStringList log = readLines(set + p.kanri + QStringLiteral("_Exp.log"));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) { return l.contains(QStringLiteral("アカザ.jpg]が見つかりません。")); }))
        << log.join(u'\n').toStdString();
}

// A name or record the export looks up that cannot be read (a table of the
// database gone from under it): the box names the step, and the export stops
// rather than write a set with "" in its place (the office and its code, the
// verifier's sign-off, a season's name in a table's block); no set is made.
// The season's name is looked up by the block itself, after the project
// record has been read whole: there only the run's abort stops the export.
// Each table comes back for the next case.
TEST_P(ExportWindowTest, ALookupThatCannotBeReadStopsTheExportAndMakesNoSet)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    const SampleProject p = sample.survey().project(1);
    const struct {
        const char* name;
        DbRole role;
        const char* table;
        const char* told;  // what the box names
    } cases[] = {
        {"the office's name and code", DbRole::Master, "事務所マスタ", "<GetMstData>"},
        {"the verifier's sign-off", DbRole::Input, "一次チェック照査者", "テーブル名：一次チェック照査者"},
        {"a season's name in a table's block", DbRole::Master, "季節マスタ", "<GetMstData>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QString::fromUtf8(c.table);
        // The tool started on the databases as they are now (it reads their catalogs once).
        ASSERT_EQ(ExecOnFile(sample.path(c.role), QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%1_退避\"").arg(table)), QString());
        f_Export* f = openOnProject(out, p);
        ASSERT_TRUE(f);
        boxes.clear();
        boxes.answer(vbNo);
        QTest::mouseClick(f->cmdExport, Qt::LeftButton);
        stopTool();
        ASSERT_EQ(ExecOnFile(sample.path(c.role), QStringLiteral("ALTER TABLE \"%1_退避\" RENAME TO \"%1\"").arg(table)), QString());
        ASSERT_GE(boxes.count(), 2);
        EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
        EXPECT_TRUE(boxes.texts().join(u'|').contains(QString::fromUtf8(c.told))) << boxes.texts().join(u'|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(out + p.kanri)) << "no set is made";
        EXPECT_EQ(HiddenNamesIn({out}), QStringList{}) << "no work folder stays";
    }
    // With the tables back, the export completes.
    f_Export* f = openOnProject(out, p);
    ASSERT_TRUE(f);
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_TRUE(QFileInfo::exists(out + p.kanri + u'/' + p.kanri + QStringLiteral(".txt")));
}

TEST_P(ExportWindowTest, AFailingStepLeavesTheEarlierSetAndNoHalfSet)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    const SampleProject p = sample.survey().project(1);
    f_Export* f = openOnProject(out, p);
    ASSERT_TRUE(f);
    const QString set = out + p.kanri + u'/';

    // a first, complete set
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    const QByteArray csv = [&] {
        QFile c(set + QStringLiteral("Csv/") + p.kanri + QStringLiteral(".csv"));
        return c.open(QIODevice::ReadOnly) ? c.readAll() : QByteArray();
    }();
    ASSERT_FALSE(csv.isEmpty());

    for (const QString& step : {QStringLiteral("header"), QStringLiteral("basic"), QStringLiteral("unlisted"), QStringLiteral("gis"),
                                QStringLiteral("excel"), QStringLiteral("place")}) {
        SCOPED_TRACE(step.toStdString());
        SetExportFailureHookForTest([step](const QString& s) { return s == step; });
        boxes.clear();
        boxes.answer(vbNo);
        QTest::mouseClick(f->cmdExport, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
        // the earlier set is still whole, nothing half-made beside it, the log kept beside it
        QFile c(set + QStringLiteral("Csv/") + p.kanri + QStringLiteral(".csv"));
        ASSERT_TRUE(c.open(QIODevice::ReadOnly));
        EXPECT_EQ(c.readAll(), csv);
        QStringList entries = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.sort();
        EXPECT_EQ(entries, (QStringList{p.kanri, p.kanri + QStringLiteral("_Exp.log")}));
        const QStringList log = readLines(out + p.kanri + QStringLiteral("_Exp.log"));
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(log.first().endsWith(QStringLiteral("】出力開始")));
    }
    // 中断 on the progress window, answered Yes, while the basic file is written
    SetExportFailureHookForTest([](const QString& s) {
        if (s != QStringLiteral("basic")) return false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* prog = qobject_cast<f_Prog*>(w); prog && prog->isVisible()) QTest::mouseClick(prog->cmdCancel, Qt::LeftButton);
        return false;
    });
    boxes.clear();
    boxes.answer(vbNo).answer(vbYes);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.calls().at(1).text, QStringLiteral("処理を中断しますか？"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
    {
        QFile c(set + QStringLiteral("Csv/") + p.kanri + QStringLiteral(".csv"));
        ASSERT_TRUE(c.open(QIODevice::ReadOnly));
        EXPECT_EQ(c.readAll(), csv);
    }
    EXPECT_EQ(HiddenNamesIn({out}), QStringList{}) << "no work folder stays";

    // a character without a CP932 code is written as "?" and counted in the final message
    SetExportFailureHookForTest({});
    AppDb.InputDb->Execute(QStringLiteral("UPDATE %1 SET 入力者氏名 = ? WHERE 業務コード = ?").arg(ProjectTableName()),
                           {Value(QStringLiteral("𠮷田")), Value(static_cast<int>(p.code))});
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。\r\n\r\nShift-JISで表せない文字が1文字あり、「?」で出力しました。\r\n詳しくは出力ログをご覧ください。"));
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    EXPECT_FALSE(QFileInfo::exists(out + p.kanri + QStringLiteral("_Exp.log"))) << "a complete set takes the stray log away";
    const QStringList log = readLines(set + p.kanri + QStringLiteral("_Exp.log"));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) { return l.endsWith(QStringLiteral("1件目: 入力者氏名にShift-JISで表せない文字（U+20BB7）があるため「?」で出力しました。")); }));
}

// The export's work folder stands in the exchange folder, which others may
// write: a link planted under each name the export writes there (each file
// of the set, its log, a folder on the way), at the step before it is
// written, is never written through. The export stops, a box names the
// link, nothing outside changes (files there under the names the export
// writes or takes away neither written nor removed) and no set is put in place. A link beside
// the sets under the name of the log kept there is taken away, not written
// through.
TEST_P(ExportWindowTest, ALinkPlantedUnderANameTheExportWritesIsNeverWrittenThrough)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    const SampleProject p = sample.survey().project(1);
    f_Export* f = openOnProject(out, p);
    ASSERT_TRUE(f);
    const QString K = p.kanri;
    // the map database and a report workbook beside the project's photos
    const QString dataK = AppConfig.DataPath + K + u'/';
    ASSERT_TRUE(QDir().mkpath(dataK + QStringLiteral("GIS")) && QDir().mkpath(dataK + QStringLiteral("output")));
    writeFile(dataK + QStringLiteral("GIS/") + K + QStringLiteral(".mdb"), "map database");
    writeFile(dataK + QStringLiteral("output/魚類_確認状況.xlsx"), "workbook");
    ASSERT_TRUE(QFileInfo(dataK + QStringLiteral("Photo/アカザ.jpg")).isFile());
    // what the links point at
    const QString outside = data.file(QStringLiteral("Outside")) + u'/';
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("folder")));
    writeFile(outside + QStringLiteral("victim.txt"), "OUTSIDE");
    writeFile(outside + QStringLiteral("folder/kept.txt"), "OUTSIDE kept");
    // and under the names the export writes or takes away in a folder a link replaces
    for (const QString& name : {K + QStringLiteral(".csv"), K + QStringLiteral("_bun.csv"), K + QStringLiteral("_unreg.csv"), K + QStringLiteral(".mdb")})
        writeFile(outside + QStringLiteral("folder/") + name, "OUTSIDE " + name.toUtf8());
    const QMap<QString, QString> outsideBefore = TreeAsItIs(outside);

    const struct {
        const char* step;      // the export's step before which the link is planted
        const char* relative;  // below the work folder ("K" for the project's code)
        bool toFolder;         // a link to the folder outside, else to the file
        bool toNothing = false;  // a link to nothing at all
    } cases[] = {
        {"header", "K.txt", false},
        {"header", "K_Exp.log", false},
        {"basic", "Csv/K.csv", false},
        {"basic", "Csv", true},
        {"basic", "Pic/Photo/アカザ.jpg", false},
        {"bunken", "Csv/K_bun.csv", false},
        {"unlisted", "Csv/K_unreg.csv", false},
        {"gis", "Apri/GIS/K.mdb", false},
        {"gis", "Apri/GIS", true},
        {"gis", "GIS/K/K.mdb", false},
        {"gis", "GIS/K/GisManifest.txt", false},
        {"excel", "Apri/output/魚類_確認状況.xlsx", false},
        // the header made, then a link to nothing in its place before a line is appended to it
        {"bunken", "K.txt", false, true},
    };
    int worked = 0;
    for (const auto& c : cases) {
        const QString relative = QString::fromUtf8(c.relative).replace(QStringLiteral("K"), K);
        SCOPED_TRACE(std::string(c.step) + ": " + c.relative);
        QString planted;
        SetExportFailureHookForTest([&](const QString& step) {
            if (step != QString::fromLatin1(c.step) || !planted.isEmpty()) return false;
            planted = ToolState().ExportProjectFolder + relative;
            EXPECT_TRUE(QDir().mkpath(os::SplitPath(planted, 1)));
            if (QFileInfo(planted).isDir() && !QFileInfo(planted).isSymLink()) QDir(planted).removeRecursively();
            else QFile::remove(planted);
            const QString to = c.toNothing ? outside + QStringLiteral("nowhere.txt") : c.toFolder ? outside + QStringLiteral("folder") : outside + QStringLiteral("victim.txt");
            EXPECT_TRUE(QFile::link(to, planted)) << planted.toStdString();
            return false;
        });
        boxes.clear();
        QTest::mouseClick(f->cmdExport, Qt::LeftButton);
        SetExportFailureHookForTest({});
        ASSERT_FALSE(planted.isEmpty()) << "the step was not reached";
        EXPECT_EQ(boxes.last().text, QStringLiteral("中断しました。"));
        const QString said = QStringLiteral("[%1]はリンクのため書き込めません。").arg(planted);
        EXPECT_TRUE(std::any_of(boxes.calls().begin(), boxes.calls().end(), [&](const auto& b) { return b.text.contains(said); }))
            << boxes.texts().join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_EQ(TreeAsItIs(outside), outsideBefore) << "nothing outside changed";
        EXPECT_FALSE(QFileInfo::exists(out + K)) << "no set is put in place";
        EXPECT_EQ(HiddenNamesIn({out}), QStringList{}) << "no work folder stays";
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));

    // beside the sets, the log's name a link: the export is made and the link taken away
    const QString besideLog = out + K + QStringLiteral("_Exp.log");
    QFile::remove(besideLog);
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("victim.txt"), besideLog));
    boxes.clear();
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_TRUE(QFileInfo(out + K + u'/' + K + QStringLiteral(".txt")).isFile());
    EXPECT_FALSE(QFileInfo::exists(besideLog) || QFileInfo(besideLog).isSymLink());
    EXPECT_EQ(TreeAsItIs(outside), outsideBefore) << "nothing outside changed";
}

// Putting the finished set in place (os::PlaceSet) through the table of
// support/SetPlacementTable.h: a failure at each step and a run cut off
// between each two steps (a child process killed there, then the next export
// of the project) leave one whole set under the project's name, the earlier
// or the new one, and nothing beside it.
TEST_P(ExportWindowTest, EveryStepOfPuttingTheNewSetInPlaceLeavesOneWholeSetUnderItsName)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    const SampleProject p = sample.survey().project(1);
    ASSERT_TRUE(openOnProject(out, p));
    const QString K = p.kanri;
    const QString set = out + K + u'/';
    const auto basicFile = [&] { return readLines(set + QStringLiteral("Csv/") + K + QStringLiteral(".csv")).join(u'\n'); };
    const auto names = [&] {
        QStringList entries = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.sort();
        return entries;
    };
    const auto exportProject = [&] {
        boxes.clear();
        boxes.answer(vbNo);  // replace the existing set
        return ExportMain(ExportCodeList{0, p.code}, out, nullptr, true);
    };
    // the earlier set, kept aside to be put back before each case
    ASSERT_TRUE(exportProject());
    const QString earlier = basicFile();
    ASSERT_FALSE(earlier.isEmpty());
    const QString kept = data.file(QStringLiteral("earlier set")) + u'/';
    ASSERT_TRUE(os::CopyFolderTree(set, kept));
    // the new set differs from it
    AppDb.InputDb->Execute(QStringLiteral("UPDATE %1 SET 入力者氏名 = ? WHERE 業務コード = ?").arg(ProjectTableName()),
                           {Value(QStringLiteral("新井次郎")), Value(static_cast<int>(p.code))});

    SetPlacementUser user;
    user.name = "the survey data file set export";
    user.prepare = [&] {
        ASSERT_TRUE(QDir(out).removeRecursively());
        ASSERT_TRUE(os::CopyFolderTree(kept, set));
    };
    user.place = exportProject;
    // The next export of the project, stopped at its first step: it puts the set in order first.
    user.nextStart = [&] {
        SetExportFailureHookForTest([](const QString& s) { return s == QStringLiteral("folder"); });
        EXPECT_FALSE(exportProject());
        SetExportFailureHookForTest({});
    };
    user.standing = [&] {
        if (!QFileInfo(set + K + QStringLiteral(".txt")).isFile()) return QStringLiteral("no whole set");
        const QString basic = basicFile();
        if (basic == earlier) return QStringLiteral("earlier");
        if (basic.contains(QStringLiteral("新井次郎"))) return QStringLiteral("new");
        return QStringLiteral("another set");
    };
    // besides the set only the log of a project that was not placed
    user.beside = [&] {
        QStringList other = names();
        other.removeAll(K);
        other.removeAll(K + QStringLiteral("_Exp.log"));
        return other;
    };
    user.steps = {QStringLiteral("lock journal"), QStringLiteral("journal"), QStringLiteral("sync"), QStringLiteral("aside ") + K,
                  QStringLiteral("in ") + K, QStringLiteral("folders"), QStringLiteral("lock mark"), QStringLiteral("mark"),
                  QStringLiteral("remove ") + K, QStringLiteral("remove journal")};
    RunSetPlacementTable(user);

    // An earlier version moved the earlier set aside without a journal, and
    // was cut off before the new set took the name: the next export puts it
    // back first.
    user.prepare();
    ASSERT_TRUE(QDir().rename(out + K, out + u'.' + K + QStringLiteral(".replaced")));
    user.nextStart();
    EXPECT_EQ(user.standing(), QStringLiteral("earlier"));
    EXPECT_EQ(user.beside(), QStringList{});

    // Without an earlier set, a folder that cannot be synced leaves no set at all.
    ASSERT_TRUE(QDir(out).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(out));
    const QString holder = QFileInfo(out + K).absolutePath();
    os::SetFileFailureForTest([&](os::FileStep s, const QString& path, const QString&) {
        return s == os::FileStep::Sync && QFileInfo(path).absoluteFilePath() == holder && QFileInfo::exists(set);
    });
    EXPECT_FALSE(exportProject());
    os::SetFileFailureForTest({});
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("[%1]に調査データファイルを置けませんでした。").arg(set))) << boxes.last().text.toStdString();
    EXPECT_EQ(names(), QStringList{K + QStringLiteral("_Exp.log")});
}

TEST_P(ExportWindowTest, BatchQuestionBadFolderAndThePicker)
{
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    AppConfig.BCode = QStringLiteral("11111111");
    AppConfig.ChkPath = QString();
    ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
    setEdition(dam() ? 1 : 0);
    f_Main* w = start();
    ASSERT_TRUE(w);
    const SampleProject p = sample.survey().project(1);
    // a second project, so that two rows can be chosen
    ASSERT_GT(makeProject(dam(), 2, 1, 2026, QStringLiteral("底生動物調査")), 0);
    f_Export* f = open(w);
    ASSERT_TRUE(f);
    ASSERT_GE(f->ssList->MaxRows(), 2);

    // a folder typed without "/" or missing is refused
    const QString out = data.file(QStringLiteral("Exchange"));
    QDir().mkpath(out);
    clickRow(f, rowOf(f, p.kanri));
    for (const QString& bad : {out, out + QStringLiteral("/missing/"), QString()}) {
        f->txtPath->setText(bad);
        boxes.clear();
        QTest::mouseClick(f->cmdExport, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("出力先フォルダが不正です。"));
        EXPECT_EQ(boxes.last().title, f->windowTitle());
        EXPECT_EQ(boxes.last().icon(), vbExclamation);
    }
    // the picker's answer gets its "/"
    SetFolderChooserForTest([out](QWidget*, const QString&, const QString& title) {
        EXPECT_EQ(title, QStringLiteral("出力先フォルダ"));
        return out;
    });
    QTest::mouseClick(f->cmdPath, Qt::LeftButton);
    EXPECT_EQ(f->txtPath->text(), out + u'/');

    // two rows: the batch question, and No exports nothing
    clickRow(f, 1);
    clickRow(f, 2, Qt::ControlModifier);
    ASSERT_EQ(f->SelectedRows().size(), 2);
    boxes.clear();
    boxes.answer(vbNo);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("複数のファイルが選択されています。\r\n一括処理しますか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("一括処理の確認"));
    EXPECT_TRUE(QDir(out).isEmpty());
    // Yes exports both
    boxes.clear();
    boxes.answer(vbYes);
    QTest::mouseClick(f->cmdExport, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    EXPECT_EQ(QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);

    // closing stores the folder
    f->close();
    EXPECT_EQ(AppConfig.ChkPath, out + u'/');
}

INSTANTIATE_TEST_SUITE_P(Editions, ExportWindowTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

}  // namespace
}  // namespace fendle::test
