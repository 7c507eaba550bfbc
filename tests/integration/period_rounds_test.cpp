// The survey-period list of the planning sheets (Gyo_Tei_Ryo_JikiItiran,
// Cho_Kon_JikiItiran) renumbers its periods by their place in the list; the
// rounds stored under a period's number, and every row keyed by them, go
// with it. Over each group's sample project of both editions, through the
// window as a person works it: two periods added, the last moved to the top
// and saved (every period takes the next number), the first period with
// rounds moved below the next and saved, a delete of a period with rounds
// refused, the added period at the top deleted and the list saved again.
// After each save every row of the tables below still names the period
// (season and dates) it named before, and the rows of other periods' chains
// (the lake districts') are as they were.

#include "projects/SurveyPeriods.h"
#include "platform/text/Vb.h"
#include "support/GridTyping.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fendle::test {
namespace {

// A table whose rows a period's number names: the rows that follow the
// planning periods (a condition after 業務コード; %1 is the project, %2 the
// registry numbers of the sheets whose staff rows follow), the others must
// stay as they are.
struct KeyedRows {
    const char16_t* table;
    const char16_t* followers = u"";
};

struct GroupRounds {
    int group;
    int editions;
    const char16_t* rounds;  // rounds stored under the periods
    std::vector<KeyedRows> keyed;
    std::vector<const char16_t*> staffOwners;
    const char16_t* series = nullptr;  // the collection table whose round series follow
};

const char16_t* const kStaff = u"T_調査担当者一覧";
const char16_t* const kStaffOfRounds = u"テーブル番号 IN (%2)";
const char16_t* const kOutside = u"T_調査地区外確認状況";

const GroupRounds kGroups[] = {
    {1,
     kBoth,
     u"T_魚類調査回",
     {{u"T_魚類調査回"},
      {u"T_魚類調査箇所"},
      {u"T_魚類調査設定", u"調査地区 NOT IN (SELECT 調査地区 FROM T_魚類調査地区 WHERE 業務コード = %1 AND Flag = 1)"},
      {kStaff, kStaffOfRounds},
      {kOutside}},
     {u"T_魚類調査箇所"}},
    {2,
     kBoth,
     u"T_底生調査回",
     {{u"T_底生調査回"},
      {u"T_底生調査箇所"},
      {u"T_底生調査設定", u"調査地区 NOT IN (SELECT 調査地区 FROM T_底生調査地区 WHERE 業務コード = %1 AND Flag = 1)"},
      {kStaff, kStaffOfRounds},
      {kOutside}},
     {u"T_底生調査回"}},
    {4,
     kBoth,
     u"T_鳥類調査回",
     {{u"T_鳥類調査回"}, {u"T_鳥類調査箇所"}, {u"T_鳥類調査設定"}, {u"T_鳥類移動"}, {kStaff, kStaffOfRounds}},
     {u"T_鳥類調査回", u"T_鳥類調査箇所"}},
    {5,
     kBoth,
     u"T_両爬哺調査回F",
     {{u"T_両爬哺調査回T"}, {u"T_両爬哺調査回F"}, {u"T_両爬哺調査設定"}, {kStaff, kStaffOfRounds}, {kOutside}},
     {u"T_両爬哺調査回T", u"T_両爬哺調査回F"}},
    {6,
     kBoth,
     u"T_昆虫調査回",
     {{u"T_昆虫調査回"}, {u"T_昆虫調査採集"}, {u"T_昆虫調査設定"}, {kStaff, kStaffOfRounds}, {kOutside}},
     {u"T_昆虫調査回"},
     u"T_昆虫調査採集"},
    {7,
     kDam,
     u"T_プランクトン調査回",
     {{u"T_プランクトン調査回"}, {u"T_プランクトン調査方法"}, {u"T_プランクトン調査設定"}, {kStaff, kStaffOfRounds}},
     {u"T_プランクトン調査回"},
     u"T_プランクトン調査方法"},
};

const QString kInUse = QStringLiteral("この調査時期は調査回で使われているため削除できません。\r\n先に調査回を削除してください。");

class PeriodRoundsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // The project's periods: 調査回 -> "季節コード|時期".
    std::map<int, QString> periods() const
    {
        std::map<int, QString> out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 調査回, 季節コード, 時期 FROM [%1] WHERE 業務コード = ?").arg(periodTable_), kRsReadOnly,
                                            {Value(project_)});
        for (; !rs->Eof(); rs->MoveNext())
            out[rs->Fields(0).Lng()] = rs->Fields(1).StrOr(QStringLiteral("NULL")) + u'|' + rs->Fields(2).StrOr(QStringLiteral("NULL"));
        return out;
    }
    QString periodOf(const std::map<int, QString>& p, int round) const
    {
        const auto it = p.find(round);
        return it == p.end() ? QStringLiteral("no period %1").arg(round) : it->second;
    }

    // What the keyed rows say: every row that follows the periods by its
    // other columns and the period its 調査回 names; every other row of the
    // project as stored. Sorted, so rows compare whatever their order.
    QStringList keyedRows(const GroupRounds& g) const
    {
        const std::map<int, QString> p = periods();
        QStringList out;
        for (const KeyedRows& k : g.keyed) {
            const QString table = QString::fromUtf16(k.table);
            const QString cond =
                QString::fromUtf16(k.followers).replace(QStringLiteral("%1"), QString::number(project_)).replace(QStringLiteral("%2"), staffNumbers_);
            for (const bool follows : {true, false}) {
                if (cond.isEmpty() && !follows) continue;
                QString sql = QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table);
                if (!cond.isEmpty()) sql += (follows ? QStringLiteral(" AND (") : QStringLiteral(" AND NOT (")) + cond + u')';
                auto rs = db->input().OpenRecordset(sql, kRsReadOnly, {Value(project_)});
                for (; !rs->Eof(); rs->MoveNext()) {
                    QStringList cells;
                    int round = 0;
                    for (int i = 0; i < rs->FieldCount(); ++i) {
                        if (rs->Fields(i).Name() == QStringLiteral("調査回") && follows) round = rs->Fields(i).LngOr(0);
                        else cells << rs->Fields(i).Name() + u'=' + rs->Fields(i).StrOr(QStringLiteral("NULL"));
                    }
                    out << table + (follows ? QStringLiteral(" in ") + periodOf(p, round) : QStringLiteral(" (stays)")) + u' ' + cells.join(u' ');
                }
            }
        }
        if (g.series) {
            // "<table>.<project>.<district>.<round>" and the series' last number
            const QString prefix = QStringLiteral("%1.%2.").arg(QString::fromUtf16(g.series)).arg(project_);
            auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 採番区分, 最終番号 FROM 未掲載採番"), kRsReadOnly);
            for (; !rs->Eof(); rs->MoveNext()) {
                const QString name = rs->Fields(0).StrOr();
                if (!name.startsWith(prefix)) continue;
                const QStringList unit = name.mid(prefix.size()).split(u'.');
                out << QStringLiteral("series of district %1 in %2: %3").arg(unit.value(0), periodOf(p, unit.value(1).toInt()), rs->Fields(1).StrOr());
            }
        }
        out.sort();
        return out;
    }

    long roundsUnder(const GroupRounds& g, int round) const
    {
        return static_cast<long>(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ? AND 調査回 = ?").arg(QString::fromUtf16(g.rounds)),
                                                             {Value(project_), Value(round)})));
    }

    static void click(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }

    // 保存 as a person presses it: no box, and (when before is given) every
    // row still in its period.
    void save(JikiItiran* f, const GroupRounds& g, const QStringList* before, const char* step)
    {
        SCOPED_TRACE(step);
        boxes_->clear();
        click(f->Command1[0]);
        EXPECT_EQ(boxes_->texts(), QStringList());
        EXPECT_FALSE(f->Command1[0]->isEnabled()) << "a save that went through greys 保存 out";
        if (before) expectSame(*before, keyedRows(g));
    }

    // The rows that differ, when any do.
    static void expectSame(const QStringList& before, const QStringList& after)
    {
        QStringList lost, gained;
        for (const QString& r : before)
            if (!after.contains(r)) lost << r;
        for (const QString& r : after)
            if (!before.contains(r)) gained << r;
        EXPECT_TRUE(lost.isEmpty() && gained.isEmpty() && before.size() == after.size())
            << "before only:\n  " << lost.join(QStringLiteral("\n  ")).toStdString() << "\nafter only:\n  " << gained.join(QStringLiteral("\n  ")).toStdString();
    }

    // A new period on the spare row: the first season of the list and its
    // own dates. It takes the number of its row (a round added under that
    // number without a period, as the plankton sample's 1-3, is its round
    // from now on).
    void addPeriod(JikiItiran* f, const GroupRounds& g, const QString& dates)
    {
        f->SS_List->SetActiveCell(1, f->SS_List->MaxRows());
        QApplication::processEvents();
        f->Cmb_Kisetu->setCurrentIndex(0);
        Q_EMIT f->Cmb_Kisetu->activated(0);
        TypeBox(f->Txt_Jiki, dates);
        TypeBox(f->Txt_Konkyo, dates + QStringLiteral("の根拠"));
        save(f, g, nullptr, "a period added");
    }

    void work(JikiItiran* f, const GroupRounds& g)
    {
        const int stored = f->SS_List->DataRowCnt();
        ASSERT_GE(stored, 1);
        ASSERT_GT(roundsUnder(g, 1), 0) << "the sample has no rounds under period 1";
        const QString first = periods().at(1);

        addPeriod(f, g, QStringLiteral("追加した時期A"));
        addPeriod(f, g, QStringLiteral("追加した時期B"));
        ASSERT_EQ(f->SS_List->DataRowCnt(), stored + 2);

        // The last period moved to the top: every period takes the next number.
        QStringList before = keyedRows(g);
        f->SS_List->SetActiveCell(1, stored + 2);
        for (int i = 0; i < stored + 1; ++i) click(f->Cmd_UpDown[0]);
        ASSERT_EQ(f->SS_List->ActiveRow(), 1);
        save(f, g, &before, "the last period moved to the top");
        EXPECT_EQ(periods().at(2), first);

        // The first period of the sample (with rounds) moved below the next.
        before = keyedRows(g);
        f->SS_List->SetActiveCell(1, 2);
        click(f->Cmd_UpDown[1]);
        ASSERT_EQ(f->SS_List->ActiveRow(), 3);
        save(f, g, &before, "a period with rounds moved below the next");
        EXPECT_EQ(periods().at(3), first);

        // A period with rounds is not deleted.
        before = keyedRows(g);
        const std::map<int, QString> listed = periods();
        f->SS_List->SetActiveCell(1, 3);
        boxes_->clear();
        boxes_->answer(vbOK);
        click(f->Command1[2]);
        EXPECT_EQ(boxes_->texts(), (QStringList{QStringLiteral("3行目を削除します。"), kInUse}));
        EXPECT_EQ(periods(), listed);
        expectSame(before, keyedRows(g));
        EXPECT_EQ(f->SS_List->DataRowCnt(), stored + 2);

        // The added period at the top deleted: the rest take the number before theirs at the next save.
        f->SS_List->SetActiveCell(1, 1);
        boxes_->clear();
        boxes_->answer(vbOK);
        click(f->Command1[2]);
        EXPECT_EQ(boxes_->texts(), QStringList{QStringLiteral("1行目を削除します。")});
        EXPECT_EQ(f->SS_List->DataRowCnt(), stored + 1);
        TypeBox(f->Txt_Konkyo, QStringLiteral("削除の後に保存"));
        save(f, g, &before, "a period deleted above the others");
        EXPECT_EQ(periods().at(2), first);
        EXPECT_EQ(static_cast<int>(periods().size()), stored + 1);
    }

    void sweep()
    {
        const int edition = dam() ? kDam : kRiver;
        int listed = 0, worked = 0;
        for (const GroupRounds& g : kGroups) {
            if (!(g.editions & edition)) continue;
            ++listed;
            SCOPED_TRACE(testing::Message() << "group " << g.group);
            const SampleProject* p = db->survey().find(g.group);
            ASSERT_NE(p, nullptr);
            project_ = p->code;
            periodTable_ = PeriodTableName(g.group);
            QStringList numbers;
            for (const char16_t* owner : g.staffOwners)
                numbers << QString::number(vb::CLng(db->master().Scalar(QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = ?"),
                                                                        {Value(QString::fromUtf16(owner))})));
            staffNumbers_ = numbers.join(QStringLiteral(", "));
            WalkStageWindows(
                db->survey(), dam(),
                [&](const QString& name, const std::function<WalkedWindow()>& open) {
                    if (name != PeriodFormName(g.group)) return;
                    WalkedWindow o = open();
                    auto* f = qobject_cast<JikiItiran*>(o.window.data());
                    EXPECT_NE(f, nullptr) << name.toStdString();
                    if (f) {
                        work(f, g);
                        ++worked;
                    }
                    CloseWalked(o);
                },
                [&](const SampleProject& s) { return s.code == project_; });
        }
        EXPECT_EQ(worked, listed) << "the sweep worked fewer groups than its table lists";
    }

    ScriptedMessages* boxes_ = nullptr;  // the test's own, installed after the sample was built
    int32_t project_ = 0;
    QString periodTable_;
    QString staffNumbers_;
};

TEST_P(PeriodRoundsTest, EveryRoundKeepsItsPeriodWhenThePlanningListIsRenumbered)
{
    ScriptedMessages boxes;
    boxes_ = &boxes;
    sweep();
}

INSTANTIATE_TEST_SUITE_P(Editions, PeriodRoundsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
