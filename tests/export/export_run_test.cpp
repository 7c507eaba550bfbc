// The project CSV export run over the sample survey: the header and CSV files
// of every project, the unlisted-entry and literature files, and the message
// lists, against their golden files; then the run's checks and failures.

#include "ExportFixture.h"

#include "export/ExportFiles.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"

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

}  // namespace
