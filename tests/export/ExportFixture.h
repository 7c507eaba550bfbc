#pragma once
// The river edition's sample survey made ready for the project CSV export: its
// own copy with the masters loaded, an exchange folder, an unlisted water
// system and river entered through their windows, and the days the program
// stamps on unlisted entries (today's date) pinned, so that written files can
// be compared with the golden ones in tests/export/golden.
//
// Golden files are compared byte for byte; FENDLE_UPDATE_GOLDEN=1 rewrites
// them from the run (for a deliberate change of the sample or the export).

#include "export/ProjectCsvExport.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "platform/text/Cp932.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/UnlistedRivers.h"
#include "support/SampleSurvey.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

inline QString GoldenFolder() { return QStringLiteral(FENDLE_SOURCE_DIR "/tests/export/golden/"); }

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares a written file with its golden twin (or rewrites the twin when
// FENDLE_UPDATE_GOLDEN is set); on a difference names the first line that differs.
inline void ExpectGolden(const QByteArray& written, const QString& goldenName)
{
    const QString path = GoldenFolder() + goldenName;
    if (qEnvironmentVariableIsSet("FENDLE_UPDATE_GOLDEN")) {
        QDir().mkpath(GoldenFolder());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(written);
        return;
    }
    const QByteArray golden = ReadBytes(path);
    ASSERT_FALSE(golden.isEmpty()) << "no golden file " << path.toStdString() << " (FENDLE_UPDATE_GOLDEN=1 writes it)";
    if (written == golden) return;
    const QStringList a = cp932::decode(written).split(QStringLiteral("\r\n"));
    const QStringList b = cp932::decode(golden).split(QStringLiteral("\r\n"));
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        if (x != y) {
            ADD_FAILURE() << goldenName.toStdString() << " line " << i + 1 << "\n  written: " << x.toStdString() << "\n  golden:  " << y.toStdString();
            return;
        }
    }
    ADD_FAILURE() << goldenName.toStdString() << " differs in its bytes";
}

// The message list as the golden text (one line each, UTF-8).
inline QByteArray MessageText(const QStringList& messages) { return messages.join(u'\n').toUtf8() + '\n'; }

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ASSERT_TRUE(LoadMasters());
        AppConfig.ChkPath = exchange.path() + u'/';
        addUnlistedGeography();
        // The day the program stamps on an unlisted entry is the day it is made.
        for (const char* t : {"門", "亜門", "綱", "亜綱", "目", "科", "亜科", "属", "種", "異名", "水系", "河川"})
            db.input().Execute(QStringLiteral("UPDATE [%1_未掲載] SET 追加日 = ?").arg(QString::fromUtf8(t)), {Value(QDate(2026, 7, 1))});
    }
    void TearDown() override
    {
        ClearGeoLists();
        ClearMasterCache();
    }

    // 試験水系 (code 91) in 北海道開発局's region, and a river of it and one of
    // 石狩川 entered as unlisted; the second is then given a regular code, so
    // the export leaves it out.
    void addUnlistedGeography()
    {
        ScriptedMessages boxes;
        {
            Add_Suikei s;
            s.show();
            for (size_t i = 1; i < RegionList.size(); ++i)
                if (RegionList[i].地整都道府県コード == 81) s.SS_Tiken->SetActiveCell(1, static_cast<int>(i));
            s.Text1->setText(QStringLiteral("試験"));
            s.imNumber1->SetStoredValue(Value(91));
            QTest::mouseClick(s.Command1[0], Qt::LeftButton);
        }
        ASSERT_EQ(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM 水系_未掲載")), Value(1));
        {
            Add_Kasen k;
            k.show();
            k.ChooseRegion(k.Combo1->findData(81));
            for (int row = 1; row <= k.SS_Suikei->MaxRows(); ++row) {
                if (k.SS_Suikei->GetText(2, row) != u"1") continue;  // 石狩川
                k.SS_Suikei->SetActiveCell(1, row);
                k.MoveToSystem(row);
            }
            const auto enter = [&](int river, const QString& name) {
                k.imNumber[1]->SetStoredValue(Value(1));
                k.imNumber[4]->SetStoredValue(Value(river));
                k.imNumber[5]->SetStoredValue(Value(1));
                k.imNumber[6]->SetStoredValue(Value(0));
                k.Text7->setText(name);
                QTest::mouseClick(k.Command1[0], Qt::LeftButton);
            };
            enter(901, QStringLiteral("試験川"));
            enter(902, QStringLiteral("正規化済川"));
        }
        ASSERT_EQ(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM 河川_未掲載")), Value(2)) << boxes.count();
        db.input().Execute(QStringLiteral("UPDATE 河川_未掲載 SET 正規河川コード = '1-81-001-902-001-0' WHERE 河川名 = ?"),
                           {Value(QStringLiteral("正規化済川"))});
    }

    QString exchangeFile(const QString& name) const { return exchange.path() + u'/' + name; }

    SampleDatabases db{SampleEdition::River};
    TempFolder exchange;
};

}  // namespace fendle::test
