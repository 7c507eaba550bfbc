#pragma once
// Shared set-up of the common report sheet tests: a project's survey header
// on the shipped geography, output rows written as the edit phase of an
// aggregation run writes them (bound INSERTs into the shipped output
// tables), a report made through the report run (the dispatch, the module,
// the saved workbook in the project's output folder), and the finished
// workbook reopened by our engine, by openpyxl and, for its text boxes, by a
// reader of the drawing parts.

#include "support/TestEnv.h"
#include "reports/ReportFixture.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"
#include "support/TestText.h"

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <vector>


namespace fendle::test {

// The texts of a workbook's text boxes, sheet by sheet, read from the drawing parts.
inline QJsonObject drawingTexts(const QString& path)
{
    QProcess p;
    p.start(pythonProgram(), {QStringLiteral(FENDLE_SOURCE_DIR "/tests/reports/common_a/box_texts.py"), path});
    if (!p.waitForFinished(fendle::test::kProgramGuardMs) || p.exitCode() != 0) {
        QJsonObject e;
        e.insert(QStringLiteral("error"), QString::fromUtf8(p.readAllStandardError()) + p.errorString());
        return e;
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A made report reopened: our engine's workbook and openpyxl's view.
struct MadeReport {
    QString path;
    std::unique_ptr<xlsx::Workbook> wb;
    QJsonObject dump;  // openpyxl, the sheet's part
    QJsonObject cells;
    xlsx::Worksheet* ws = nullptr;

    QString cell(const QString& a1) const { return cells.value(a1).toObject().value(QStringLiteral("v")).toString(); }
    double height(long row) const
    {
        return dump.value(QStringLiteral("heights")).toObject().value(QString::number(row)).toDouble(-1);
    }
    QStringList merges() const
    {
        QStringList m;
        for (const auto& v : dump.value(QStringLiteral("merges")).toArray()) m << v.toString();
        return m;
    }
    QList<int> rowBreaks() const  // rows above which a page starts (1-based)
    {
        QList<int> out;
        for (const auto& v : dump.value(QStringLiteral("rowBreaks")).toArray()) out << v.toInt() + 1;
        return out;
    }
    QString printArea() const { return dump.value(QStringLiteral("printArea")).toString(); }
};

class CommonSheetsTest : public ReportFixture {
protected:
    // The project of a group in an edition, with its header rows, and the
    // header read as the selection window reads it.
    void start(int systemflag, int bunya, int shubetsu = 1)
    {
        report.reset();
        createReport(systemflag);
        project.bunya = bunya;
        project.shubetsu = shubetsu;
        // A test may start the project again in another group or edition.
        output().Execute(QStringLiteral("DELETE FROM T_調査基本情報 WHERE 業務コード=?"), {project.code});
        output().Execute(QStringLiteral("DELETE FROM T_調査基本情報_ダム湖 WHERE 業務コード=?"), {project.code});
        writeHeader(project);
        ScriptedMessages quiet;
        ASSERT_TRUE(systemflag == 1 ? GetKihonDataDam(project.code) : GetKihonData(project.code));
    }

    // One row of an output table, with the project's 業務コード first.
    void insertRow(const QString& table, const QStringList& columns, SqlParams values)
    {
        QString sql = QStringLiteral("INSERT INTO [") + table + QStringLiteral("] (業務コード");
        for (const QString& c : columns) sql += QStringLiteral(", [") + c + u']';
        sql += QStringLiteral(") VALUES (?");
        for (qsizetype i = 0; i < columns.size(); ++i) sql += QStringLiteral(", ?");
        sql += u')';
        values.insert(values.begin(), SqlParam(Value(project.code)));
        output().Execute(sql, values);
    }

    QString reportFile(const QString& name) const
    {
        return (dataRoot.isEmpty() ? data.path() : dataRoot) + u'/' + project.kanri + QStringLiteral("/output/") + QString::number(project.code) + u'_' +
               name + QStringLiteral(".xlsx");
    }

    // Makes one report through the report run; the last message box is kept in
    // lastMessage. True when the run made the workbook.
    bool runReport(int16_t yosiki, int32_t id, const QString& name)
    {
        QFile::remove(reportFile(name));  // no overwrite question when a test makes a report again
        ScriptedMessages boxes;
        boxes.answer(vbNo);  // do not open what was made
        const bool ran = CreateExcelMain(kChohyoCreate, yosiki, {id}, nullptr);
        messages = boxes.calls();
        lastMessage = boxes.count() ? boxes.last().text : QString();
        return ran && QFileInfo::exists(reportFile(name));
    }

    // Makes several reports of one 様式 in one run; true when the run went through.
    bool runReports(int16_t yosiki, const QList<int32_t>& ids, const QStringList& names)
    {
        for (const QString& n : names) QFile::remove(reportFile(n));
        ScriptedMessages boxes;
        boxes.answer(vbNo);
        const bool ran = CreateExcelMain(kChohyoCreate, yosiki, ids, nullptr);
        messages = boxes.calls();
        lastMessage = boxes.count() ? boxes.last().text : QString();
        return ran;
    }
    // The survey header values of the project as the sheets show them.
    QStringList headerValues(bool damName) const
    {
        const KihonRecord& k = ReportLib.KihonData;
        return {k.地整_都道府県名, k.事務所_部局名, k.水系名, damName ? k.ダム名 : k.河川名, k.調査年度};
    }

    // The workbook of a report: reopened with our engine and openpyxl, a copy
    // kept for a person under keepAs.
    MadeReport reopen(const QString& name, const QString& keepAs)
    {
        MadeReport m;
        m.path = reportFile(name);
        KeepOutput(m.path, keepAs + QStringLiteral(".xlsx"));
        QString why;
        m.wb = xlsx::Workbook::open(m.path, &why);
        EXPECT_TRUE(m.wb) << why.toStdString();
        if (m.wb) {
            EXPECT_EQ(m.wb->sheetNames(), QStringList{name});
            m.ws = m.wb->sheet(1);
        }
        const QJsonObject d = openpyxlDump(m.path);
        EXPECT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
        m.dump = d.value(QStringLiteral("ws")).toObject().value(name).toObject();
        m.cells = m.dump.value(QStringLiteral("cells")).toObject();
        return m;
    }

    // The texts of the report sheet's text boxes, in shape order, read from the file.
    QStringList boxTexts(const MadeReport& m, const QString& name)
    {
        const QJsonObject d = drawingTexts(m.path);
        EXPECT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
        QStringList out;
        for (const auto& v : d.value(name).toArray()) out << v.toObject().value(QStringLiteral("text")).toString();
        return out;
    }

    // Catalog names of the first species of a group (column 魚類, 鳥類 …), as
    // the edit phase looks them up: 目和名, 科和名, 科 (scientific), 種和名, 学名.
    struct CatalogSpecies {
        QString order, family, familyScientific, name, scientific;
    };
    std::vector<CatalogSpecies> catalogSpecies(const QString& groupColumn, int n)
    {
        std::vector<CatalogSpecies> out;
        auto rs = db.catalog().OpenRecordset(
            QStringLiteral("SELECT 目.目和名, 科.科和名, 科.科, 種.種和名, 種.学名 FROM ((((種 INNER JOIN 属 ON 種.属コード = 属.属コード) "
                           "INNER JOIN 亜科 ON 属.亜科コード = 亜科.亜科コード) INNER JOIN 科 ON 亜科.科コード = 科.科コード) "
                           "INNER JOIN 目 ON 科.目コード = 目.目コード) WHERE 種.[") +
                groupColumn + QStringLiteral("] = True AND 種.削除フラグ = False ORDER BY 種.整列番号"),
            kRsReadOnly);
        for (; !rs->Eof() && int(out.size()) < n; rs->MoveNext())
            out.push_back({rs->Fields(0).StrOr(), rs->Fields(1).StrOr(), rs->Fields(2).StrOr(), rs->Fields(3).StrOr(),
                           rs->Fields(4).StrOr()});
        EXPECT_EQ(int(out.size()), n) << groupColumn.toStdString();
        return out;
    }

    HeaderProject project;
    QString dataRoot;  // the data folder of the library's settings when not the fixture's
    QString lastMessage;
    QList<MessageBoxCall> messages;
};

}  // namespace fendle::test
