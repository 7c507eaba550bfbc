#pragma once
// The checking tool started in an edition, with the verification windows'
// tables at hand: the sign-off row, the check history rows, a check sheet
// saved as a person closes it, the check result form in the program folder
// and the print output going to a PDF file in the test's folder.

#include "support/TestEnv.h"
#include "checktool/ToolFixture.h"

#include "checktool/shell/ProjectRecord.h"
#include "checktool/verify/CheckPrint.h"
#include "checktool/verify/CheckSheet.h"
#include "platform/db/Database.h"
#include "platform/print/FormPrinter.h"
#include "platform/text/Vb.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <sqlite3.h>

namespace fendle::test {

class VerifyFixture : public ToolFixture {
public:
    void SetUp() override
    {
        ToolFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearPrintSpool();
        quandel::SetPrintFilePickerForTest([this](QWidget*, const QString& suggested) {
            ++picks;
            suggestedPdf = suggested;
            return pdfAnswer;
        });
        pdfAnswer = prog.file(QStringLiteral("照査結果.pdf"));
    }
    void TearDown() override
    {
        quandel::SetPrintFilePickerForTest({});
        quandel::SetCheckSheetTicksForTest(std::nullopt);
        SetPrintToPrinter();
        ClearPrintSpool();
        ToolFixture::TearDown();
    }

    // Starts the tool in an edition (0 river, 1 dam); f_Main or null.
    quandel::f_Main* startIn(int edition)
    {
        setEdition(edition);
        quandel::f_Main* w = start();
        EXPECT_TRUE(w);
        return w;
    }
    // The check result form where the tool looks for it.
    void installCheckForm()
    {
        QFile::remove(prog.file(quandel::kCheckFormFile));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FENDLE_DATA_DIR "/forms/Check.fed"), prog.file(quandel::kCheckFormFile)));
    }

    // The project as the check sheet receives it (the import passes the values of the header).
    static quandel::GyomuData sheetData(int32_t code, bool data = true, bool gis = true, bool pic = true)
    {
        quandel::GyomuData g;
        EXPECT_TRUE(quandel::GetDBGyomuData(code, g)) << code;
        g.DataFlag = data;
        g.GisFlag = gis;
        g.PicFlag = pic;
        return g;
    }
    // Saves the check sheet of a project in the running edition as the import
    // does, closed with the given ticks.
    static bool saveSheet(int32_t code, std::array<bool, 5> ticks, bool data = true, bool gis = true, bool pic = true)
    {
        quandel::SetCheckSheetTicksForTest(ticks);
        const bool ok = quandel::ShowCheckSheet(sheetData(code, data, gis, pic), nullptr);
        quandel::SetCheckSheetTicksForTest(std::nullopt);
        return ok;
    }
    static constexpr std::array<bool, 5> kAllTicked{true, true, true, true, true};
    static constexpr std::array<bool, 5> kNoneTicked{false, false, false, false, false};

    // The history rows of a project (any edition, any kind).
    static int historyCount(int32_t code)
    {
        return vb::CLng(
            AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM 一次チェック履歴 WHERE 業務コード = ?"), {Value(code)}));
    }
    // One column of the project's history row of an edition (kind 1).
    static Value history(int32_t code, int edition, const QString& column)
    {
        return AppDb.InputDb->Scalar(QStringLiteral("SELECT [%1] FROM 一次チェック履歴 WHERE 業務コード = ? AND "
                                                    "システムモード = ? AND 履歴分類コード = 1")
                                         .arg(column),
                                     {Value(code), Value(edition)});
    }
    // The five confirmations of a history row, in the sheet's order.
    static std::array<bool, 5> manualFlags(int32_t code, int edition)
    {
        std::array<bool, 5> out{};
        const char16_t* columns[5] = {u"調査名フラグ", u"対象河川フラグ", u"発注機関フラグ", u"調査年度フラグ", u"調査種別フラグ"};
        for (size_t i = 0; i < 5; ++i) out[i] = vb::CBool(history(code, edition, QString::fromUtf16(columns[i])));
        return out;
    }
    static void setHistory(int32_t code, int edition, const QString& column, const Value& value)
    {
        AppDb.InputDb->Execute(QStringLiteral("UPDATE 一次チェック履歴 SET [%1] = ? WHERE 業務コード = ? AND システムモード = ?")
                                   .arg(column),
                               {value, Value(code), Value(edition)});
    }
    static Value projectValue(int32_t code, const QString& column)
    {
        return AppDb.InputDb->Scalar(QStringLiteral("SELECT [%1] FROM %2 WHERE 業務コード = ?").arg(column, quandel::ProjectTableName()),
                                     {Value(code)});
    }

    // Runs SQL on the input file through a connection of its own (another
    // program): what a test uses to make writes fail.
    void rawSql(const QString& sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(AppDb.InputDb->Name().toUtf8().constData(), &db), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const QString why = err ? QString::fromUtf8(err) : QString();
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
    }

    // Types text into a box key by key, as a person does (kana and kanji arrive as typed text).
    static void type(QWidget* box, const QString& text)
    {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The printed PDF reopened by an independent reader (pdftotext of
    // poppler-utils): the text of each page in page order, with every blank
    // (the full-width one too) taken out, as the reader's line breaks and
    // spacing follow the layout rather than the values.
    static QStringList pdfPages(const QString& path)
    {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        if (!reader.waitForFinished(fendle::test::kProgramGuardMs) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << path.toStdString() << ": "
                          << reader.errorString().toStdString() << " " << reader.readAllStandardError().toStdString();
            return {};
        }
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
        static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
        for (QString& page : pages) page.remove(blanks);
        while (!pages.isEmpty() && pages.last().isEmpty()) pages.removeLast();
        return pages;
    }

    int picks = 0;
    QString suggestedPdf;
    QString pdfAnswer;
};

}  // namespace fendle::test
