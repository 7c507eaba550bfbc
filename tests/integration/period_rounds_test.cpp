// The survey-period lists renumber their periods by their place in the list;
// the rounds stored under a period's number, and every row that names a
// round, go with it. Every period list of every group and edition is worked
// over the sample project through the window as a person works it:
//
// - Renumbering: an important-species row and a name-check finding are put
//   under the first period's round (and, where the group has a second list,
//   under a round of the other list's districts, and an important-species
//   row under round 1 without a district, which is the planning list's);
//   two periods are added, the last moved to the top (上へ移動) and saved
//   (every period takes the next number), the first period with rounds
//   moved below the next and saved, a delete of a period with rounds
//   refused, the added period at the top deleted and the list saved again.
//   After each save every row of every table of the input database with a
//   調査回 still names the period (season and dates) it named before; rows
//   of the other list's districts, rows without a round and the tables left
//   by the rule are as they were. The tables come from the database's
//   catalog, never from a list kept here, and which rows follow from the
//   tables' own columns (調査地区, テーブル番号).
// - A period stored with nothing but its number, in the middle (with a round
//   under it) and at the end: both are shown, a save of another period keeps
//   them in place (renumbered with the rest), the one without rounds is
//   deleted and the one with a round is refused.
// - The rule over the schema: every table with a 調査回 is carried or named
//   as left with its reason, and every period list's own table is left.

#include "PeriodWindows.h"
#include "entry/common/PeriodListForm.h"
#include "entry/fish/FishPeriodForm.h"
#include "entry/plants/PlantPeriodForm.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "projects/SurveyPeriods.h"
#include "support/GridTyping.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace fendle::test {
namespace {

// Whose rows follow a list: every district's, the river-type districts'
// (and the rows that name no district), or the lake districts' only.
enum class Follow { All, RiverType, Lake };

struct PeriodListCase {
    const char16_t* window;
    int group;
    int subItem;
    int editions;
    const char16_t* periods;    // the list's table
    const char16_t* rounds;     // rounds stored under the periods (some under period 1)
    Follow follow;
    const char16_t* districts;  // the district table whose Flag 1 marks a lake district
    const char16_t* nameCheck;  // the group's name-check findings
};

const PeriodListCase kLists[] = {
    {u"Gyo_Tei_Ryo_JikiItiran", 1, 1, kBoth, u"T_魚類時期設定", u"T_魚類調査回", Follow::RiverType, u"T_魚類調査地区", u"T_魚類種名エラーチェック情報"},
    {u"Gyo_Tei_Ryo_JikiItiran", 2, 1, kBoth, u"T_底生時期設定", u"T_底生調査回", Follow::RiverType, u"T_底生調査地区", u"T_底生種名エラーチェック情報"},
    {u"Cho_Kon_JikiItiran", 4, 1, kBoth, u"T_鳥類時期設定", u"T_鳥類調査回", Follow::All, nullptr, u"T_鳥類種名エラーチェック情報"},
    {u"Gyo_Tei_Ryo_JikiItiran", 5, 1, kBoth, u"T_両爬哺時期設定", u"T_両爬哺調査回F", Follow::All, nullptr, u"T_両爬哺種名エラーチェック情報"},
    {u"Cho_Kon_JikiItiran", 6, 1, kBoth, u"T_昆虫時期設定", u"T_昆虫調査回", Follow::All, nullptr, u"T_昆虫種名エラーチェック情報"},
    {u"Gyo_Tei_Ryo_JikiItiran", 7, 1, kDam, u"T_プランクトン時期設定", u"T_プランクトン調査回", Follow::All, nullptr, u"T_プランクトン種名エラーチェック情報"},
    {u"Gyo_JikiItiran_Dam", 1, 1, kDam, u"T_魚類時期設定_ダム湖", u"T_魚類調査回_ダム湖", Follow::Lake, u"T_魚類調査地区", u"T_魚類種名エラーチェック情報"},
    {u"Gyo_JikiItiran_Dam", 2, 1, kDam, u"T_底生時期設定_ダム湖", u"T_底生調査回_ダム湖", Follow::Lake, u"T_底生調査地区", u"T_底生種名エラーチェック情報"},
    {u"Syo_JikiItiran", 3, 1, kBoth, u"T_植物時期設定", u"T_植物相調査回", Follow::All, nullptr, u"T_植物種名エラーチェック情報"},
    {u"Syo_JikiItiran", 3, 2, kBoth, u"T_植物時期設定", u"T_植物組成調査回", Follow::All, nullptr, u"T_植物種名エラーチェック情報"},
};

// The tables with a 調査回 a renumbering leaves on purpose, the test's own
// list: the period tables (each list writes its own rows) and the headers
// of the base-map lists (調査回 always 1). Every other table with a 調査回
// moves with the periods.
const char16_t* const kLeftTables[] = {
    u"T_魚類時期設定", u"T_魚類時期設定_ダム湖", u"T_底生時期設定", u"T_底生時期設定_ダム湖", u"T_植物時期設定", u"T_鳥類時期設定",
    u"T_両爬哺時期設定", u"T_昆虫時期設定", u"T_プランクトン時期設定", u"T_植物水域調査_早瀬淵干潟_回", u"T_植物水域調査_止水域湧水_回",
    u"T_植物水域調査_流入支川等_回", u"T_植物水域調査_河床型_回", u"T_植物水域調査_水辺環境_回", u"T_植物構造物調査_護岸等_回",
    u"T_植物構造物調査_河川横断工作物_回",
};
bool IsLeftOnPurpose(const QString& table)
{
    for (const char16_t* t : kLeftTables)
        if (QString::fromUtf16(t) == table) return true;
    return false;
}

const QString kDeleteRefused = QStringLiteral("削除できません。");

class PeriodRoundsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    QString periodTable() const { return QString::fromUtf16(c_->periods); }

    // The project's periods: 調査回 -> "季節コード|時期".
    std::map<int, QString> periods() const
    {
        std::map<int, QString> out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 調査回, 季節コード, %1 FROM [%2] WHERE 業務コード = ?")
                                                .arg(c_->group == 3 ? QStringLiteral("調査時期") : QStringLiteral("時期"), periodTable()),
                                            kRsReadOnly, {Value(project_)});
        for (; !rs->Eof(); rs->MoveNext())
            out[rs->Fields(0).Lng()] = rs->Fields(1).StrOr(QStringLiteral("NULL")) + u'|' + rs->Fields(2).StrOr(QStringLiteral("NULL"));
        return out;
    }
    static QString periodOf(const std::map<int, QString>& p, int round)
    {
        const auto it = p.find(round);
        return it == p.end() ? QStringLiteral("round %1").arg(round) : QStringLiteral("period ") + it->second;
    }

    // The lake districts of the project (the case's district table, Flag 1).
    std::set<int> lakeDistricts() const
    {
        std::set<int> out;
        if (!c_->districts) return out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 調査地区 FROM [%1] WHERE 業務コード = ? AND Flag = 1").arg(QString::fromUtf16(c_->districts)),
                                            kRsReadOnly, {Value(project_)});
        for (; !rs->Eof(); rs->MoveNext()) out.insert(rs->Fields(0).LngOr(0));
        return out;
    }

    // The tables of the input database with a 調査回, read from its catalog
    // with the test's own rule: every one is carried but the tables left on
    // purpose (kLeftTables, the test's own list) and those with no way to
    // their project's rows (none in the schema; the schema case says so).
    struct RoundTable {
        QString table;
        bool left = false;
        QString project;            // the project's rows, "?" the project
        bool district = false;      // a 調査地区 beside the round
        bool numberList = false;    // 調査回 is a text listing rounds
        bool districtTexts = false; // a 地区番号 beside (a method list)
    };
    std::vector<RoundTable> roundTables() const
    {
        std::vector<RoundTable> out;
        for (const QString& name : db->input().TableNames(false)) {
            const auto def = db->input().TableDefinition(name);
            const FieldInfo* round = def && !def->isView ? def->field(QStringLiteral("調査回")) : nullptr;
            if (!round) continue;
            RoundTable t;
            t.table = def->name;
            t.left = IsLeftOnPurpose(t.table);
            if (def->field(QStringLiteral("業務コード"))) t.project = QStringLiteral("業務コード = ?");
            else if (t.table == QStringLiteral("T_植生断面調査結果"))
                t.project = QStringLiteral("調査断面ID IN (SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ?)");
            t.district = def->field(QStringLiteral("調査地区")) != nullptr;
            t.numberList = round->type == dbText || round->type == dbMemo;
            t.districtTexts = def->field(QStringLiteral("地区番号")) != nullptr;
            out.push_back(t);
        }
        return out;
    }

    // The districts of the project's district table: 地区番号 -> whether a lake district.
    std::map<QString, bool> districtTexts() const
    {
        std::map<QString, bool> out;
        if (!c_->districts) return out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 地区番号, Nz(Flag, 0) FROM [%1] WHERE 業務コード = ?").arg(QString::fromUtf16(c_->districts)),
                                            kRsReadOnly, {Value(project_)});
        for (; !rs->Eof(); rs->MoveNext()) out[cp932::toNarrow(rs->Fields(0).StrOr().trimmed())] = rs->Fields(1).LngOr(0) == 1;
        return out;
    }
    // Which list a method row's 地区番号 names: 'L' lake districts only, 'R'
    // others only or none, 'B' both; its entries are the runs between "、",
    // "，", "," and blanks, compared half width.
    static QStringList entriesOf(const QString& list)
    {
        QStringList out;
        for (const QString& entry : list.split(QRegularExpression(QStringLiteral("[、，,\\s]+")), Qt::SkipEmptyParts)) out << cp932::toNarrow(entry);
        return out;
    }
    static QChar listOfTexts(const QString& texts, const std::map<QString, bool>& districts)
    {
        bool lake = false, other = false;
        for (const QString& entry : entriesOf(texts)) {
            const auto it = districts.find(entry);
            if (it != districts.end()) (it->second ? lake : other) = true;
        }
        return lake && other ? u'B' : lake ? u'L' : u'R';
    }

    // What every row that names a round says: a row the list carries by its
    // other columns and the periods its 調査回 names, every other row of the
    // project as stored. Sorted, so rows compare whatever their order.
    QStringList keyedRows() const
    {
        const std::map<int, QString> p = periods();
        const std::set<int> lakes = lakeDistricts();
        const std::map<QString, bool> texts = districtTexts();
        // a row that names no district is the planning list's, never a lake list's
        const auto follows = [&](const Value& district) {
            if (c_->follow == Follow::All) return true;
            if (district.isNull()) return c_->follow != Follow::Lake;
            return (c_->follow == Follow::Lake) == (lakes.count(static_cast<int>(vb::CLng(district))) > 0);
        };
        const std::vector<RoundTable> tables = roundTables();
        // a table the list carries: a lake list's rows are those of its districts (a method list's by its 地区番号)
        const auto carried = [&](const RoundTable& t) {
            return !t.left && !t.project.isEmpty() && (c_->follow != Follow::Lake || t.district || (t.numberList && t.districtTexts));
        };
        // the registry numbers of the tables whose rows follow, for the rows filed under them
        std::set<int> followingNumbers;
        for (const RoundTable& t : tables)
            if (carried(t))
                followingNumbers.insert(static_cast<int>(vb::CLng(db->master().Scalar(
                    QStringLiteral("SELECT Nz(Max(テーブル番号), 0) FROM テーブル名称マスタ WHERE テーブル名称 = ?"), {Value(t.table)}))));
        // a whole entry of a list of rounds ("1、2", "1，2", "全回")
        static const QRegularExpression entry(QStringLiteral("(?<![^、，,\\s])[0-9０-９]+(?![^、，,\\s])"));
        QStringList out;
        for (const RoundTable& t : tables) {
            // no way to the project's rows (the schema case fails on it); the list's own periods are compared by periods()
            if (t.project.isEmpty() || t.table == periodTable()) continue;
            auto rs = db->input().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(t.table, t.project), kRsReadOnly, {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext()) {
                bool follow = carried(t);
                QStringList cells;
                QString round;
                for (int i = 0; i < rs->FieldCount(); ++i) {
                    const QString name = rs->Fields(i).Name();
                    const QString value = rs->Fields(i).StrOr(QStringLiteral("NULL"));
                    if (name == QStringLiteral("調査回")) round = value;
                    else cells << name + u'=' + value;
                    if (name == QStringLiteral("調査地区")) follow = follow && follows(rs->Fields(i).Value());
                    if (name == QStringLiteral("テーブル番号")) follow = follow && followingNumbers.count(rs->Fields(i).LngOr(0)) > 0;
                    // a method row of a group with lake districts follows the list of the districts it names
                    if (name == QStringLiteral("地区番号") && t.numberList && !t.district && c_->follow != Follow::All)
                        follow = follow && listOfTexts(rs->Fields(i).StrOr(), texts) == (c_->follow == Follow::Lake ? u'L' : u'R');
                }
                if (follow && t.numberList) {
                    QString named = round;
                    QRegularExpressionMatchIterator it = entry.globalMatch(round);
                    qsizetype shift = 0;
                    while (it.hasNext()) {
                        const QRegularExpressionMatch m = it.next();
                        const QString period = u'<' + periodOf(p, cp932::toNarrow(m.captured()).toInt()) + u'>';
                        named.replace(m.capturedStart() + shift, m.capturedLength(), period);
                        shift += period.size() - m.capturedLength();
                    }
                    round = named;
                } else if (follow && round != QStringLiteral("NULL")) {
                    round = periodOf(p, round.toInt());
                }
                out << t.table + (follow ? QStringLiteral(" in ") : QStringLiteral(" (stays) ")) + round + u' ' + cells.join(u' ');
            }
        }
        out.sort();
        return out;
    }

    long roundsUnder(int round) const
    {
        return static_cast<long>(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ? AND 調査回 = ?").arg(QString::fromUtf16(c_->rounds)),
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
    void save(const PeriodWidgets& f, const QStringList* before, const char* step)
    {
        SCOPED_TRACE(step);
        boxes_->clear();
        click(f.save);
        EXPECT_EQ(boxes_->texts(), QStringList());
        EXPECT_FALSE(f.save->isEnabled()) << "a save that went through greys 保存 out";
        if (before) expectSame(*before, keyedRows());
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

    // A new period on the spare row, saved (TypeNewPeriod).
    void addPeriod(const PeriodWidgets& f, const QString& dates)
    {
        TypeNewPeriod(f, dates);
        save(f, nullptr, "a period added");
    }

    // A district holding a round under period 1; 0 when there is none.
    int districtOfRoundOne() const
    {
        auto rs = db->input().OpenRecordset(
            QStringLiteral("SELECT 調査地区 FROM [%1] WHERE 業務コード = ? AND 調査回 = 1 ORDER BY 調査地区").arg(QString::fromUtf16(c_->rounds)), kRsReadOnly,
            {Value(project_)});
        return rs->Eof() ? 0 : rs->Fields(0).LngOr(0);
    }
    // A district whose rows the other list of the group carries; 0 when there is none.
    int otherListsDistrict() const
    {
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 調査地区 FROM [%1] WHERE 業務コード = ? AND Nz(Flag, 0) %2 1 ORDER BY 調査地区")
                                                .arg(QString::fromUtf16(c_->districts), c_->follow == Follow::Lake ? QStringLiteral("<>") : QStringLiteral("=")),
                                            kRsReadOnly, {Value(project_)});
        return rs->Eof() ? 0 : rs->Fields(0).LngOr(0);
    }

    // An important-species row and a name-check finding marked as dealt with,
    // both of the species, under round 1 of the district.
    void plantRowsNamingRoundOne(int district, const QString& species)
    {
        const SqlParams key = {Value(project_), Value(species), Value(district)};
        db->input().Execute(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 調査地区, 調査回, 調査箇所) "
                                           "SELECT ?, Nz(Max(整列番号), 0) + 1, ?, ?, 1, 1 FROM T_重要種一覧表"),
                            key);
        db->input().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 調査分類, 種名, 調査地区, 調査回, 箇所番号, 整列番号, エラー種別, エラー名称, 対処済みフラグ) "
                                           "VALUES (?, 1, ?, ?, 1, 1, 1, 1, '目録にない種名', True)")
                                .arg(QString::fromUtf16(c_->nameCheck)),
                            key);
    }

    // An important-species row typed with a round and no district (the list
    // stores 調査地区 Null for an empty cell).
    void plantRowWithoutDistrict(const QString& species)
    {
        db->input().Execute(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 調査地区, 調査回, 調査箇所) "
                                           "SELECT ?, Nz(Max(整列番号), 0) + 1, ?, Null, 1, Null FROM T_重要種一覧表"),
                            {Value(project_), Value(species)});
    }
    long rowsWithoutDistrictAt(const QString& species, int round) const
    {
        return static_cast<long>(vb::CLng(db->input().Scalar(
            QStringLiteral("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード = ? AND 種名 = ? AND 調査地区 Is Null AND 調査回 = ?"),
            {Value(project_), Value(species), Value(round)})));
    }

    // A method row of districts of both lists cannot follow both lists (the
    // refusal has a case of its own): each list's districts get a row of
    // their own, as a surveyor splits it.
    void splitMethodRowsOfBothLists() { SplitMethodRowsOfBothLists(db->input(), project_, QString::fromUtf16(c_->districts)); }

    // The lake periods the project's lake method rows name (their 調査回
    // entries, each as the lake list's season and dates), row by row.
    QStringList lakeMethodRowPeriods() const
    {
        std::map<int, QString> lake;
        auto ps = db->input().OpenRecordset(QStringLiteral("SELECT 調査回, 季節コード, 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ?"), kRsReadOnly,
                                            {Value(project_)});
        for (; !ps->Eof(); ps->MoveNext()) lake[ps->Fields(0).Lng()] = ps->Fields(1).StrOr() + u'|' + ps->Fields(2).StrOr();
        const std::map<QString, bool> texts = districtTexts();
        QStringList out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 地区番号, 調査回 FROM T_魚類方法 WHERE 業務コード = ?"), kRsReadOnly, {Value(project_)});
        for (; !rs->Eof(); rs->MoveNext()) {
            if (listOfTexts(rs->Fields(0).StrOr(), texts) != u'L') continue;
            QStringList named;
            for (const QString& e : entriesOf(rs->Fields(1).StrOr()))
                named << periodOf(lake, e.toInt());
            out << rs->Fields(0).StrOr() + QStringLiteral(": ") + named.join(QStringLiteral(", "));
        }
        out.sort();
        return out;
    }

    void renumber(const PeriodWidgets& f)
    {
        if (c_->follow != Follow::All && dam()) splitMethodRowsOfBothLists();
        // the fish lists of the dam edition: the lake method rows name their lake periods throughout
        const bool lakeMethods = dam() && c_->group == 1;
        const QStringList lakeMethodsBefore = lakeMethods ? lakeMethodRowPeriods() : QStringList();
        if (lakeMethods) ASSERT_FALSE(lakeMethodsBefore.isEmpty()) << "the sample's fish methods name a lake district";
        const int stored = f.list->DataRowCnt();
        ASSERT_GE(stored, 1);
        ASSERT_GT(roundsUnder(1), 0) << "the sample has no rounds under period 1";
        const QString first = periods().at(1);
        const int district = districtOfRoundOne();
        ASSERT_GT(district, 0);
        const QString species = QStringLiteral("%1の確認種").arg(QString::fromUtf16(c_->window));
        plantRowsNamingRoundOne(district, species);
        if (c_->follow != Follow::All && dam()) {
            const int other = otherListsDistrict();
            ASSERT_GT(other, 0) << "the sample has no district of the other list";
            plantRowsNamingRoundOne(other, species + QStringLiteral("（他の一覧）"));
        }
        // In a project with lake districts a row without a district names a
        // planning period: it follows the planning list and stays with a lake list.
        const QString withoutDistrict = species + QStringLiteral("（地区なし）");
        const bool plantedWithoutDistrict = c_->follow != Follow::All && dam();
        if (plantedWithoutDistrict) plantRowWithoutDistrict(withoutDistrict);

        addPeriod(f, QStringLiteral("追加した時期A"));
        addPeriod(f, QStringLiteral("追加した時期B"));
        ASSERT_EQ(f.list->DataRowCnt(), stored + 2);

        // The last period moved to the top: every period takes the next number.
        QStringList before = keyedRows();
        ASSERT_TRUE(before.join(u'\n').contains(QStringLiteral("T_重要種一覧表 in period ") + first)) << before.join(u'\n').toStdString();
        f.list->SetActiveCell(1, stored + 2);
        for (int i = 0; i < stored + 1; ++i) click(f.up);
        ASSERT_EQ(f.list->ActiveRow(), 1);
        save(f, &before, "the last period moved to the top");
        EXPECT_EQ(periods().at(2), first);
        if (plantedWithoutDistrict)
            EXPECT_EQ(rowsWithoutDistrictAt(withoutDistrict, c_->follow == Follow::Lake ? 1 : 2), 1)
                << "the row without a district names its round's new number in the planning list, and stays in a lake list";
        EXPECT_EQ(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ? AND 種名 = ? AND 調査地区 = ? AND 調査回 = 2 "
                                                             "AND 対処済みフラグ = True")
                                                  .arg(QString::fromUtf16(c_->nameCheck)),
                                              {Value(project_), Value(species), Value(district)})),
                  1)
            << "the finding dealt with names its round's new number";

        // The first period of the sample (with rounds) moved below the next.
        before = keyedRows();
        f.list->SetActiveCell(1, 2);
        click(f.down);
        ASSERT_EQ(f.list->ActiveRow(), 3);
        save(f, &before, "a period with rounds moved below the next");
        EXPECT_EQ(periods().at(3), first);

        // A period with rounds is not deleted.
        before = keyedRows();
        const std::map<int, QString> listed = periods();
        f.list->SetActiveCell(1, 3);
        boxes_->clear();
        boxes_->answer(vbOK);
        click(f.deleteRow);
        ASSERT_EQ(boxes_->count(), 2);
        EXPECT_EQ(boxes_->texts().value(0), QStringLiteral("3行目を削除します。"));
        EXPECT_TRUE(boxes_->texts().value(1).contains(kDeleteRefused)) << boxes_->texts().value(1).toStdString();
        EXPECT_EQ(periods(), listed);
        expectSame(before, keyedRows());
        EXPECT_EQ(f.list->DataRowCnt(), stored + 2);

        // The added period at the top deleted: the rest take the number before theirs at the next save.
        f.list->SetActiveCell(1, 1);
        boxes_->clear();
        boxes_->answer(vbOK);
        click(f.deleteRow);
        EXPECT_EQ(boxes_->texts(), QStringList{QStringLiteral("1行目を削除します。")});
        EXPECT_EQ(f.list->DataRowCnt(), stored + 1);
        TypeBox(f.reason, QStringLiteral("削除の後に保存"));
        save(f, &before, "a period deleted above the others");
        EXPECT_EQ(periods().at(2), first);
        EXPECT_EQ(static_cast<int>(periods().size()), stored + 1);
        if (lakeMethods) EXPECT_EQ(lakeMethodRowPeriods(), lakeMethodsBefore) << "a lake method row names the lake periods it named";
    }

    // Periods stored with nothing but their number: one right after the
    // last period, with a round under it (one the sample has, or one copied
    // from a round of period 1), a period with data after it, and one more at
    // the end after a gap (so a save renumbers it).
    void plantNumberOnlyPeriods(int& middle, int& end)
    {
        const std::map<int, QString> p = periods();
        ASSERT_FALSE(p.empty());
        const int last = static_cast<int>(p.size());
        ASSERT_EQ(p.rbegin()->first, last) << "the sample's periods are numbered 1 … n";
        middle = last + 1;
        end = last + 4;
        ASSERT_EQ(roundsUnder(last + 3), 0) << "no round where the last one is renumbered to";
        const QString table = periodTable();
        for (int n : {middle, end})
            db->input().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 調査回) VALUES (?, ?)").arg(table), {Value(project_), Value(n)});
        db->input().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 調査回, 季節コード, %2, 選定根拠) VALUES (?, ?, 1, '番号だけの時期の間', '根拠')")
                                .arg(table, c_->group == 3 ? QStringLiteral("調査時期") : QStringLiteral("時期")),
                            {Value(project_), Value(last + 2)});
        if (roundsUnder(middle) > 0) return;
        const QString rounds = QString::fromUtf16(c_->rounds);
        const int district = districtOfRoundOne();
        ASSERT_GT(district, 0);
        QStringList columns;
        for (const std::optional<TableDef> def = db->input().TableDefinition(rounds); const FieldInfo& fi : def.value().fields)
            if (!(fi.attributes & dbAutoIncrField)) columns << u'[' + fi.name + u']';
        QString select = columns.join(u',');
        select.replace(QStringLiteral("[調査回]"), QString::number(middle));
        db->input().Execute(QStringLiteral("INSERT INTO [%1] (%2) SELECT %3 FROM [%1] WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = 1")
                                .arg(rounds, columns.join(u','), select),
                            {Value(project_), Value(district)});
        ASSERT_EQ(roundsUnder(middle), 1);
    }

    void numberOnly(const std::function<WalkedWindow()>& open)
    {
        int middle = 0, end = 0;
        plantNumberOnlyPeriods(middle, end);
        if (HasFatalFailure()) return;
        const int stored = static_cast<int>(periods().size());
        WalkedWindow o = open();
        const PeriodWidgets f = WidgetsOf(o.window.data());
        ASSERT_NE(f.list, nullptr);
        // Every stored period is a row, one empty row below.
        EXPECT_EQ(f.list->MaxRows(), stored + 1) << "every stored period shown";
        const int middleRow = stored - 2, endRow = stored;
        EXPECT_EQ(f.list->GetText(3, middleRow + 1), QStringLiteral("番号だけの時期の間"));
        for (int row : {middleRow, endRow}) {
            f.list->SetActiveCell(1, row);
            QApplication::processEvents();
            EXPECT_TRUE(f.deleteRow->isEnabled()) << "行削除 of the stored period of row " << row;
        }
        EXPECT_FALSE(f.down->isEnabled()) << "the last period goes no lower";
        EXPECT_TRUE(f.up->isEnabled());

        // Another period saved: the list is renumbered, the two keep their places.
        const QStringList before = keyedRows();
        f.list->SetActiveCell(1, middleRow + 1);
        QApplication::processEvents();
        TypeBox(f.dates, QStringLiteral("番号だけの時期の間に保存"));
        save(f, nullptr, "a period between the two saved");
        std::map<int, QString> p = periods();
        EXPECT_EQ(static_cast<int>(p.size()), stored);
        EXPECT_EQ(p[middleRow], QStringLiteral("NULL|NULL")) << "the middle one at its place";
        EXPECT_EQ(p[endRow], QStringLiteral("NULL|NULL")) << "the last one at its place";
        EXPECT_GE(roundsUnder(middleRow), 1) << "its round under it";
        QStringList expected = before;
        for (QString& r : expected) r.replace(QStringLiteral("|番号だけの時期の間"), QStringLiteral("|番号だけの時期の間に保存"));
        expectSame(expected, keyedRows());

        // The last one deleted; the middle one's round keeps it.
        f.list->SetActiveCell(1, endRow);
        QApplication::processEvents();
        boxes_->clear();
        boxes_->answer(vbOK);
        click(f.deleteRow);
        EXPECT_EQ(boxes_->texts(), QStringList{QStringLiteral("%1行目を削除します。").arg(endRow)});
        EXPECT_EQ(static_cast<int>(periods().size()), stored - 1);
        EXPECT_EQ(f.list->MaxRows(), stored);
        f.list->SetActiveCell(1, middleRow);
        QApplication::processEvents();
        boxes_->clear();
        boxes_->answer(vbOK);
        click(f.deleteRow);
        ASSERT_EQ(boxes_->count(), 2);
        EXPECT_TRUE(boxes_->texts().value(1).contains(kDeleteRefused)) << boxes_->texts().value(1).toStdString();
        EXPECT_EQ(periods().count(middleRow), 1u);
        CloseWalked(o);
    }

    // Each list of the edition through the walk; work(open) runs with the
    // case and the project set.
    void sweep(const std::function<void(const std::function<WalkedWindow()>&)>& work)
    {
        const int edition = dam() ? kDam : kRiver;
        int listed = 0, worked = 0;
        for (const PeriodListCase& c : kLists) {
            if (!(c.editions & edition)) continue;
            ++listed;
            SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.window).toStdString() << " of group " << c.group << "/" << c.subItem);
            const SampleProject* p = db->survey().find(c.group, c.subItem);
            ASSERT_NE(p, nullptr);
            c_ = &c;
            project_ = p->code;
            // A test of its own per list: what one list saved is not the next one's sample.
            WalkStageWindows(
                db->survey(), dam(),
                [&](const QString& name, const std::function<WalkedWindow()>& open) {
                    if (name != QString::fromUtf16(c.window)) return;
                    work(open);
                    ++worked;
                },
                [&](const SampleProject& s) { return s.code == project_; });
        }
        EXPECT_EQ(worked, listed) << "the sweep worked fewer period lists than its table lists";
    }

    ScriptedMessages* boxes_ = nullptr;  // the test's own, installed after the sample was built
    const PeriodListCase* c_ = nullptr;
    int32_t project_ = 0;
};

TEST_P(PeriodRoundsTest, EveryRowNamingARoundKeepsItsPeriodWhenAPeriodListIsRenumbered)
{
    ScriptedMessages boxes;
    boxes_ = &boxes;
    sweep([&](const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        const PeriodWidgets f = WidgetsOf(o.window.data());
        EXPECT_NE(f.list, nullptr);
        if (f.list) renumber(f);
        CloseWalked(o);
    });
}

TEST_P(PeriodRoundsTest, APeriodStoredWithNothingButItsNumberIsShownMovedWithTheListAndDeleted)
{
    ScriptedMessages boxes;
    boxes_ = &boxes;
    sweep([&](const std::function<WalkedWindow()>& open) { numberOnly(open); });
}

// A fish method row of the dam edition that names a lake district and a
// river-type one ("St.1、St.2" for rounds "1、2"): its numbers belong to two
// lists, so neither list's renumbering can rewrite them. The save is
// refused in the row's own words and nothing moves.
// The dam edition only: the river edition has no lake districts, so no
// method row can name districts of two lists there.
class LakePeriodRoundsTest : public PeriodRoundsTest {};

TEST_P(LakePeriodRoundsTest, AMethodRowOfBothListsStopsARenumberingInItsOwnWords)
{
    ASSERT_TRUE(dam());
    ScriptedMessages boxes;
    boxes_ = &boxes;
    int worked = 0;
    sweep([&](const std::function<WalkedWindow()>& open) {
        if (c_->group != 1) return;
        ++worked;
        const std::map<int, QString> listed = periods();
        ASSERT_GE(listed.size(), 2u);
        const QStringList before = keyedRows();
        ASSERT_TRUE(before.join(u'\n').contains(QStringLiteral("地区番号=St.1、St.2"))) << "the sample's method row of both lists";
        WalkedWindow o = open();
        const PeriodWidgets f = WidgetsOf(o.window.data());
        ASSERT_NE(f.list, nullptr);
        f.list->SetActiveCell(1, f.list->DataRowCnt());
        click(f.up);
        boxes.clear();
        click(f.save);
        ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'\n').toStdString();
        EXPECT_TRUE(boxes.texts().value(0).startsWith(QStringLiteral("魚類方法の行（地区番号「St.1、St.2」、調査回「1、2」）は"))) << boxes.texts().value(0).toStdString();
        EXPECT_EQ(periods(), listed);
        expectSame(before, keyedRows());
        CloseWalked(o);
    });
    EXPECT_EQ(worked, 2) << "the fish planning list and the lake list";
}

INSTANTIATE_TEST_SUITE_P(Editions, PeriodRoundsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, LakePeriodRoundsTest, ::testing::Values(SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

// The rule over the schema: every table of the input database with a 調査回
// is one the period reading finds; the tables it leaves are exactly the
// test's own list of tables left on purpose, each with a reason (never for
// a lack of a way to its project), so every other table moves; each period
// list's own table is left, and no list's round table is.
TEST(RoundKeyedTablesTest, EveryTableWithARoundIsCarriedOrLeftWithItsReason)
{
    SampleDatabases db(SampleEdition::Dam);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    std::set<QString> withRound;
    for (const QString& name : db.input().TableNames(false)) {
        const auto def = db.input().TableDefinition(name);
        if (def && !def->isView && def->field(QStringLiteral("調査回"))) withRound.insert(def->name);
    }
    ASSERT_GT(withRound.size(), 40u);
    std::map<QString, ParentKeyedTable> rule;
    for (const ParentKeyedTable& t : ParentKeyedTables(db.input(), ParentKind::Period)) rule[t.table] = t;
    std::set<QString> named, left;
    for (const auto& [name, t] : rule) {
        named.insert(name);
        if (t.rule == ParentRowsRule::Left) left.insert(name);
    }
    EXPECT_EQ(named, withRound);
    std::set<QString> leftOnPurpose;
    for (const char16_t* t : kLeftTables) leftOnPurpose.insert(QString::fromUtf16(t));
    EXPECT_EQ(left, leftOnPurpose) << "the tables a renumbering leaves are the period tables and the base-map headers";
    for (const auto& [name, t] : rule) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(t.named) << t.reason.toStdString();
        EXPECT_FALSE(t.reason.isEmpty());
        if (t.rule != ParentRowsRule::Left) EXPECT_FALSE(t.project.isEmpty());
    }
    std::vector<PeriodTableSpec> specs = {LakePeriodSpec(1), LakePeriodSpec(2), PlantPeriodSpec()};
    for (int g : {1, 2, 4, 5, 6, 7}) specs.push_back(ProjectPeriodSpec(g));
    for (const PeriodTableSpec& s : specs) {
        SCOPED_TRACE(s.table.toStdString());
        ASSERT_EQ(rule.count(s.table), 1u);
        EXPECT_EQ(rule[s.table].rule, ParentRowsRule::Left) << "a period table is its own list's";
        for (const QString& r : s.roundTables) {
            ASSERT_EQ(rule.count(r), 1u) << r.toStdString();
            EXPECT_NE(rule[r].rule, ParentRowsRule::Left) << r.toStdString() << " is a list's rounds";
        }
    }
    // The tables the review found a renumbering missing are carried.
    for (const char* t : {"T_重要種一覧表", "T_魚類種名エラーチェック情報", "T_植物種名エラーチェック情報", "T_魚類方法", "T_昆虫調査方法規格"}) {
        ASSERT_EQ(rule.count(QString::fromUtf8(t)), 1u) << t;
        EXPECT_NE(rule[QString::fromUtf8(t)].rule, ParentRowsRule::Left) << t;
    }
    EXPECT_TRUE(rule[QStringLiteral("T_魚類方法")].numberList);
}

}  // namespace
}  // namespace fendle::test
