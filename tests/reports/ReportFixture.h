#pragma once
// Shared set-up of the report library tests: a database set of the test's
// own, a program folder with the settings files pointing at its output
// database and a data folder, a library folder of the test's own (its
// "Output.log", and the built template workbooks of bin/フォームExl), and
// survey header rows written as the edit phase of an aggregation run writes
// them, from a project on the shipped geography and masters.

#include "support/ReportLibraryWiring.h"
#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/ReportLibraryState.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace fendle::test {

// A project of the shipped geography: 関東地方整備局, 利根川上流河川事務所,
// 利根川水系 利根川 (the dam edition: 藤原ダム).
struct HeaderProject {
    int32_t code = 41001;
    QString name = QStringLiteral("令和6年度 利根川上流 河川水辺の調査業務");
    int bunya = 1;
    int shubetsu = 1;
    int year = 2024;
    QString kanri = QStringLiteral("R2024_83_8301_1_41001");
    bool nullKanri = false;
};

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // The program's settings files point at this test's output database and data folder.
        sysIni(QStringLiteral("Path"), QStringLiteral("DataPath"), data.path());
        WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Output"),
                      db.path(DbRole::Output));
        // The library's own folder: its log, and the template workbooks the build made.
        ReportLib.LibraryFolder = lib.path();
        ASSERT_TRUE(QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), lib.file(QStringLiteral("フォームExl"))));
        ReportLib.PrinterReadyForTest = [] { return true; };
    }
    void TearDown() override
    {
        report.reset();
        CloseReportWindows();
        // The modules a test set aside come back.
        for (auto& [name, entry] : setAside_) RegisterReportModule(name, entry);
        setAside_.clear();
        print::SetPdfConverterForTest(QString());
        print::SetDesktopOpenerForTest({});
        SetUrlOpenerForTest({});
    }

    void sysIni(const QString& section, const QString& key, const QString& value)
    {
        WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), section, key, value);
    }
    // Creates the library object as the main program does: create, then SetAppFolder.
    void createReport(int systemflag = 0)
    {
        sysIni(QStringLiteral("System"), QStringLiteral("Systemflag"), QString::number(systemflag));
        report = std::make_unique<c_Tabulon_40>();
        ScriptedMessages quiet;
        ASSERT_TRUE(report->SetAppFolder(prog.path() + u'/'));
        ASSERT_EQ(quiet.count(), 0);
    }
    Database& output() { return *ReportLib.ReportDb; }

    // The names of the shipped masters, as the project record carries them.
    QString masterText(const QString& sql)
    {
        const Value v = db.master().Scalar(sql);
        EXPECT_FALSE(v.isNull()) << sql.toStdString();
        return v.isNull() ? QString() : vb::CStr(v);
    }
    // Both header rows of a project, written as the edit phase writes them
    // (every column from the open project; both tables in either edition).
    void writeHeader(const HeaderProject& p)
    {
        const QString region = masterText(QStringLiteral("SELECT 地整都道府県名 FROM 地整都道府県マスタ WHERE 地整都道府県コード=83"));
        const QString office = masterText(QStringLiteral("SELECT 事務所名 FROM 事務所マスタ WHERE 事務所Index=8301"));
        const QString system = masterText(QStringLiteral("SELECT 水系名 FROM 水系マスタ WHERE 地整都道府県コード=83 AND 水系コード=1"));
        const QString river = masterText(QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index=830101"));
        const QString dam = masterText(QStringLiteral("SELECT ダム名 FROM ダムマスタ WHERE ダムコード='2003'"));
        const QString lake = masterText(QStringLiteral("SELECT ダム湖名 FROM ダムマスタ WHERE ダムコード='2003'"));
        const QString jurisdiction = masterText(QStringLiteral("SELECT 管轄 FROM ダムマスタ WHERE ダムコード='2003'"));
        const QString place = masterText(QStringLiteral("SELECT 所在地名 FROM ダムマスタ WHERE ダムコード='2003'"));
        const Value kanri = p.nullKanri ? Value::null() : Value(p.kanri);
        const QString bunyaName = BunyaNames()[size_t(p.bunya)];
        output().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 地整_都道府県名, 事務所_部局名, 水系名, 河川名, "
                                        "調査年度, 分野コード, 分野名, 業務名, 種別コード, 調査管理番号) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {p.code, region, office, system, river, p.year, p.bunya, bunyaName, p.name, p.shubetsu, kanri});
        output().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 地整_都道府県名, 事務所_部局名, 水系名, "
                                        "河川名, 調査年度, 分野コード, 分野名, 業務名, 種別コード, 管轄名, ダム名, ダム湖名, 所在地名, "
                                        "調査管理番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {p.code, region, office, system, river, p.year, p.bunya, bunyaName, p.name, p.shubetsu,
                          jurisdiction, dam, lake, place, kanri});
    }

    // The library created for the edition, with its log on, and the survey header of
    // a project of the group read as a run reads it.
    void startProject(int systemflag, int bunya, int shubetsu = 1)
    {
        createReport(systemflag);
        report->DebugMode(true);
        HeaderProject p;
        p.bunya = bunya;
        p.shubetsu = shubetsu;
        writeHeader(p);
        ScriptedMessages quiet;
        ASSERT_TRUE(systemflag == 1 ? GetKihonDataDam(p.code) : GetKihonData(p.code));
    }

    // The first `count` parts of 様式 `yosiki` the list offers the group and
    // edition that have a dispatch entry, as if their reports were not built
    // yet: an entry whose module is built is set aside for the test's time
    // (restored at its end), so the run answers them with its placeholder.
    QList<QPair<int32_t, QString>> partsNotBuilt(int16_t yosiki, int count, int systemflag = 0, int bunya = 1)
    {
        static const char* groupColumns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
        QList<QPair<int32_t, QString>> parts;
        auto rs = output().OpenRecordset(QStringLiteral("SELECT * FROM T_帳票一覧 WHERE 様式=? ORDER BY %1整列, 帳票ID")
                                             .arg(QString::fromUtf8(groupColumns[bunya])),
                                         kRsReadOnly, {Value(int32_t(yosiki))});
        for (; !rs->Eof() && parts.size() < count; rs->MoveNext()) {
            if (!rs->Fields(QString::fromUtf8(groupColumns[bunya])).BoolOr()) continue;
            if (!rs->Fields(systemflag == 1 ? QStringLiteral("ダム湖") : QStringLiteral("河川")).BoolOr()) continue;
            const int32_t id = rs->Fields(QStringLiteral("帳票ID")).LngOr();
            const DispatchChoice c = ChooseDispatchRow(yosiki, id, systemflag, bunya, 1);
            if (!c.row || c.row->entry.isEmpty()) continue;
            if (const ReportEntryFn built = FindReportModule(c.row->entry)) {
                setAside_.emplace_back(c.row->entry, built);
                UnregisterReportModule(c.row->entry);
            }
            parts.append({id, rs->Fields(QStringLiteral("帳票名")).StrOr()});
        }
        EXPECT_EQ(parts.size(), count) << "parts of 様式 " << yosiki;
        return parts;
    }

    QString readLog() const
    {
        QFile f(lib.file(QStringLiteral("Output.log")));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return cp932::decode(f.readAll());
    }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }

    TestDatabases db;
    TempFolder prog;
    TempFolder data;
    TempFolder lib;
    std::unique_ptr<c_Tabulon_40> report;

private:
    std::vector<std::pair<QString, ReportEntryFn>> setAside_;  // modules partsNotBuilt set aside
};

}  // namespace fendle::test
