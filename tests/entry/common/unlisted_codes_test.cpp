// Stored codes that a form's lists do not offer (a master entry removed, a
// code brought in by an import) stay as stored. Over the sample survey of
// each edition, every district, round, spot and period window of every
// group that writes such a code back is opened from its stage menu after the
// code was put into every row of the project's table, with the その他 text
// and the measured sizes that stand beside it: the combo shows no choice and
// the text and sizes are shown and open to edits; another field is typed and
// 保存 pressed, the typed field reads back as typed, and every row still
// holds the code, its text and its sizes; Delete in the combo empties and
// closes the text beside it, and 保存 empties the code of the unit shown (and
// the text and sizes beside it), and of that unit only, or, where the list
// is required, is refused and writes nothing. The period lists run over a
// survey copy of their own, since the round windows list their seasons.
// The round windows run over a copy whose periods all hold a season the
// master does not offer, so the rounds' season lists do not offer it: a
// stored round keeps it through a save of another field and Delete leaves
// a save refused, and a round not stored yet of such a period takes the
// period's season and saves it.
// The same for the combo cells of grids: the cell shows no choice and the
// その他 text (or the measured count) beside it is shown and open to edits;
// another cell is typed into and 保存 pressed, and every row still holds the
// code and its text and the typed cell reads back as typed; Delete in the
// cell (where Delete empties a choice there), then the cell typed again and
// 保存, empties the code of the unit shown (and the text beside it), and of
// it only, and the cell typed again reads back, or, where the cell is
// required, is refused and writes nothing (the cell typed again neither).

#include "entry/common/RoundForm.h"
#include "platform/ui/UnlistedCells.h"
#include "support/GridTyping.h"
#include "support/KeptSeasonCases.h"
#include "support/PlannedRounds.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

namespace fendle::test {
namespace {

enum class Editions { Both, River, Dam };

struct UnlistedCodeWindow;

class UnlistedCodesTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
    // The rows of where (" FROM … WHERE …", the project's code its one
    // parameter) that hold code in column.
    long rowsHolding(const QString& where, const char* column, int32_t code, const Value& project)
    {
        return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where + QStringLiteral(" AND ") + QString::fromUtf8(column) +
                                               QStringLiteral(" = ?"),
                                           {project, Value(code)}));
    }
    // The values of a query's first column, joined by "|".
    QString rowTexts(const QString& sql, const SqlParams& params)
    {
        QStringList out;
        const auto rs = db->input().OpenRecordset(sql, kRsReadOnly, params);
        for (; rs && !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).StrOr(QStringLiteral("NULL"));
        return out.join(u'|');
    }
    // Walks the stage windows of every project; work runs
    // for each window of the table in the edition, with the project, and
    // sets reached when the project held rows of the window's table. Every
    // window of the edition has to be reached with rows.
    template <class Window>
    void walkWindows(const std::vector<Window>& windows,
                     const std::function<void(const Window&, const SampleProject&, const std::function<WalkedWindow()>&, bool& reached)>& work)
    {
        const SampleProject* project = nullptr;
        std::set<const Window*> worked;
        const auto wanted = [&project](const SampleProject& p) {
            project = &p;
            return true;
        };
        const auto inEdition = [this](const Window& c) { return c.editions != (dam() ? Editions::River : Editions::Dam); };
        WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
            for (const Window& c : windows) {
                if (name != QString::fromUtf8(c.window) || !inEdition(c)) continue;
                SCOPED_TRACE(c.window);
                bool reached = false;
                work(c, *project, open, reached);
                if (reached) worked.insert(&c);
            }
        }, wanted);
        for (const Window& c : windows)
            if (inEdition(c)) EXPECT_TRUE(worked.count(&c)) << c.window << " not reached with rows of " << c.table;
    }
    // The combo table's check over windows.
    void checkCodeWindows(const std::vector<UnlistedCodeWindow>& windows);
    // Every period of every group holds a season the master does not offer.
    void holdUnlistedPeriodSeasons()
    {
        for (const QString& t : PeriodTables())
            ASSERT_GE(db->input().Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET 季節コード = ?"), {Value(kUnlistedSeason)}), 0) << t.toStdString();
    }
    // A period of the project after every period and round of the rounds
    // table, as its first period with the unlisted season (and every item
    // of the survey ticked); its round, or 0 when the project has no period.
    int32_t addUnlistedPeriod(const QString& periods, const QString& rounds, int32_t project)
    {
        return AddPlannedPeriod(db->input(), periods, rounds, project, Value(kUnlistedSeason));
    }
};

// A measured size beside a code: its column (given 3, 5, …) and its box.
struct UnlistedCodeSize {
    const char* column;
    const char* box;
};

struct UnlistedCodeColumn {
    const char* combo;   // the combo's object name
    const char* column;  // the column it writes
    int code;            // a code its list does not offer
    // What stands beside the code: the その他 text (its column and box) and
    // the measured sizes.
    const char* other = nullptr;
    const char* otherBox = nullptr;
    std::vector<UnlistedCodeSize> sizes = {};
};

struct UnlistedCodeWindow {
    const char* window;
    Editions editions;
    const char* table;
    const char* touch;        // a box typed into, so that 保存 saves the unit
    const char* touchColumn;  // the column it writes
    std::vector<UnlistedCodeColumn> columns;
    const char* also = "";  // further columns set, so that the combos are enabled
    // The first list is required: after Delete there, 保存 is refused and
    // nothing is written.
    bool firstRequired = false;
};

const std::vector<UnlistedCodeWindow>& unlistedCodeWindows()
{
    static const std::vector<UnlistedCodeWindow> windows = {
        {"Gyo_G_Tiku", Editions::River, "T_魚類調査地区", "Text4", "地区名",
         {{"Combo1", "セグメント区分コード", 77, "セグメント区分その他", "Text2"},
          {"Combo4", "河川形態コード", 77, "河川形態その他", "Text1"},
          {"Combo3", "汽水域の有無", 7}}},
        // 水域環境区分 and 河床材料 are required: a kept code counts as given.
        {"Gyo_G_Kasyo", Editions::River, "T_魚類調査箇所", "Text1", "特記事項",
         {{"Combo8", "礫の状態コード", 77, "礫の状態その他", "Text2"},
          {"Combo1", "天候コード", 77, "天候その他", "Text4"},
          {"Combo7", "水域環境区分コード", 77, "水域環境区分その他", "Text3"},
          {"Combo6", "河床材料コード", 77}}},
        {"Gyo_G_Kasyo", Editions::Dam, "T_魚類調査箇所", "Text1", "特記事項",
         {{"Combo2", "風の状況コード", 77, "風の状況その他", "Text5"},
          {"Combo8", "礫の状態コード", 77, "礫の状態その他", "Text2"},
          {"Combo1", "天候コード", 77, "天候その他", "Text4"},
          {"Combo7", "水域環境区分コード", 77, "水域環境区分その他", "Text3"},
          {"Combo6", "河床材料コード", 77}}},
        {"Gyo_G_Kai_Dam", Editions::Dam, "T_魚類調査回_ダム湖", "Text1", "特記事項",
         {{"Combo1", "天候コード", 77, "天候その他", "Text4"}, {"Combo2", "風の状況コード", 77, "風の状況その他", "Text2"}, {"Combo6", "河床材料コード", 77}}},
        {"Tei_G_Tiku", Editions::River, "T_底生調査地区", "Text4", "地区名",
         {{"Combo1", "セグメント区分コード", 77, "セグメント区分その他", "Text2"},
          {"Combo3", "汽水域の有無", 7},
          {"Combo4", "河川形態コード", 77, "河川形態その他", "Text1"},
          {"Combo6", "干潟の河床材料コード", 77, "干潟の河床材料その他", "Text5"}},
         ", 干潟の有無 = -1"},
        {"Tei_G_Kai", Editions::Both, "T_底生調査回", "Text1", "特記事項", {{"Combo1", "天候コード", 77, "天候その他", "Text4"}}},
        {"Tei_G_Kai_Dam", Editions::Dam, "T_底生調査回_ダム湖", "Text1", "特記事項",
         {{"Combo6", "底質の性状コード", 77, "底質の性状その他", "Text6", {{"底質の性状1", "ImNumber7_0"}, {"底質の性状2", "ImNumber7_1"}}},
          {"Combo1", "天候コード", 77, "天候その他", "Text4"}}},
        {"Ptn_G_Kai", Editions::Dam, "T_プランクトン調査回", "Text1", "特記事項", {{"Combo1", "天候コード", 77, "天候その他", "Text4"}}},
        {"Cho_G_Tiku", Editions::Dam, "T_鳥類調査地区", "Text2", "地区名", {{"Combo1", "左右岸コード", 77, "位置その他", "Text1"}}},
        // The river edition's census method, disabled for a stored district, is required.
        {"Cho_G_Tiku", Editions::River, "T_鳥類調査地区", "Text2", "地区名",
         {{"Combo1", "左右岸コード", 77, "位置その他", "Text1"}, {"Cmb_Houho", "方法コード", 77}}},
        {"Cho_G_Kai", Editions::River, "T_鳥類調査回", "Txt_Tokki", "特記事項", {{"Combo1", "天候コード", 77, "天候その他", "Text1"}}},
        {"Cho_G_Kasyo", Editions::Dam, "T_鳥類調査箇所", "Txt_Tokki", "特記事項",
         {{"Combo1", "天候コード", 77, "天候その他", "Text1"}, {"Combo2", "風の状況コード", 77, "風の状況その他", "Text2"}}},
        {"Cho_Bunpu", Editions::Both, "T_鳥類集団分布地一覧表", "Txt_Taisyo", "調査対象",
         // The bank is required: Delete there leaves a row no save takes.
         {{"Cmb_SKubun", "植生区分コード", 77}, {"Cmb_Sayu", "左右岸コード", 77, "左右岸その他", "Text1"}}},
        {"Ryo_G_Tiku", Editions::Both, "T_両爬哺調査地区", "Text4", "地区名",
         {{"Combo1", "左右岸コード", 77, "位置その他", "Text2"},
          {"Combo3", "セグメント区分コード", 77, "セグメント区分その他", "Text7"},
          {"Combo4", "河川形態コード", 77, "河川形態その他", "Text8"}}},
        {"Kon_G_Tiku", Editions::Both, "T_昆虫調査地区", "Text4", "地区名",
         {{"Combo4", "河川形態コード", 77, "河川形態その他", "Text2"}, {"Combo3", "汽水域の有無", 7}}},
        {"Ryo_Kai_F", Editions::River, "T_両爬哺調査回F", "Text1", "特記事項", {{"Combo1", "天候コード", 77, "天候その他", "Text4"}}},
        {"Ryo_Kai_F", Editions::Dam, "T_両爬哺調査回F", "Text1", "特記事項",
         {{"Combo2", "風の状況コード", 77, "風の状況その他", "Text2"}, {"Combo1", "天候コード", 77, "天候その他", "Text4"}}},
        {"Kon_G_Kai", Editions::Both, "T_昆虫調査回", "Text1", "特記事項",
         {{"Combo1", "天候コード", 77, "天候その他", "Text4"}, {"Combo2", "風の状況コード", 77, "風の状況その他", "Text2"}}},
        {"Syo_G_Tiku_Sou", Editions::River, "T_植物相調査地区", "Text4", "地区名", {{"Combo3", "左右岸コード", 77, "位置その他", "Text1"}}},
        {"Syo_G_Kai_Sou", Editions::Both, "T_植物相調査回", "Text1", "特記事項", {{"Combo1", "天候コード", 77, "天候その他", "Text4"}}},
        {"Syo_G_Tiku_Sosei", Editions::Both, "T_植物組成調査地区", "Text4", "属性",
         {{"Combo4", "群落地形コード", 77, "群落地形その他", "Text7"},
          {"Combo5", "群落環境コード", 77, "群落環境その他", "Text8"},
          {"Combo6", "群落土湿コード", 77, "群落土湿その他", "Text9"},
          {"Combo1", "群落土性コード", 77, "群落土性その他", "Text10"},
          {"Combo7", "植生基本分類コード", 987654}}},
        {"Syo_G_Tiku_Sosei", Editions::River, "T_植物組成調査地区", "Text4", "属性", {{"Combo3", "左右岸コード", 77, "左右岸その他", "Text6"}}},
    };
    return windows;
}

// The season of a period list and its その他 text.
const UnlistedCodeColumn kSeason = {"Cmb_Kisetu", "季節コード", kUnlistedSeason, "季節その他", "Text1"};

// The period lists of every group; the season is required. The rounds list
// the seasons of the periods, so these run over a survey of their own.
const std::vector<UnlistedCodeWindow>& unlistedSeasonWindows()
{
    static const std::vector<UnlistedCodeWindow> windows = {
        {"Gyo_Tei_Ryo_JikiItiran", Editions::Both, "T_魚類時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Gyo_Tei_Ryo_JikiItiran", Editions::Both, "T_底生時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Gyo_Tei_Ryo_JikiItiran", Editions::Both, "T_両爬哺時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Gyo_Tei_Ryo_JikiItiran", Editions::Dam, "T_プランクトン時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Cho_Kon_JikiItiran", Editions::Both, "T_鳥類時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Cho_Kon_JikiItiran", Editions::Both, "T_昆虫時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Gyo_JikiItiran_Dam", Editions::Dam, "T_魚類時期設定_ダム湖", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Gyo_JikiItiran_Dam", Editions::Dam, "T_底生時期設定_ダム湖", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
        {"Syo_JikiItiran", Editions::Both, "T_植物時期設定", "Txt_Konkyo", "選定根拠", {kSeason}, "", true},
    };
    return windows;
}

void typeInto(QWidget* box, const QString& text)
{
    if (qobject_cast<QPlainTextEdit*>(box)) TypeNote(box, text);
    else TypeBox(box, text);
}

// The text stored beside a kept code.
const QString kOtherText = QStringLiteral("記録した様子");

// "column = ?" setting code, with ", other = ?" setting otherValue when the
// code has a text (or a count) beside it; the values go to values.
QString setCodeAndOther(const char* column, int code, const char* other, SqlParams& values, const QString& otherValue = kOtherText)
{
    QString set = QString::fromUtf8(column) + QStringLiteral(" = ?");
    values.push_back(Value(code));
    if (other) {
        set += QStringLiteral(", ") + QString::fromUtf8(other) + QStringLiteral(" = ?");
        values.push_back(Value(otherValue));
    }
    return set;
}

void UnlistedCodesTest::checkCodeWindows(const std::vector<UnlistedCodeWindow>& windows)
{
    walkWindows<UnlistedCodeWindow>(windows, [&](const UnlistedCodeWindow& c, const SampleProject& p, const std::function<WalkedWindow()>& open, bool& reached) {
        const SampleProject* project = &p;
        {
            const QString table = QString::fromUtf8(c.table);
            const QString where = QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE 業務コード = ?");
            const SqlParams key = {Value(project->code)};
            const long rows = vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where, key));
            if (rows == 0) return;  // another project of the group holds the rows
            reached = true;
            for (const UnlistedCodeColumn& col : c.columns) {
                SqlParams values;
                QString set = setCodeAndOther(col.column, col.code, col.other, values);
                for (size_t i = 0; i < col.sizes.size(); ++i) {
                    set += QStringLiteral(", ") + QString::fromUtf8(col.sizes[i].column) + QStringLiteral(" = ?");
                    values.push_back(Value(static_cast<int>(3 + 2 * i)));
                }
                values.push_back(Value(project->code));
                ASSERT_TRUE(db->input().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + QString::fromUtf8(c.also) +
                                                    QStringLiteral(" WHERE 業務コード = ?"),
                                                values));
            }
            // The rows of the project still holding each code, and what stands beside it.
            const auto holding = [&](const UnlistedCodeColumn& col) { return rowsHolding(where, col.column, col.code, Value(project->code)); };
            const auto holdingOther = [&](const UnlistedCodeColumn& col) {
                return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where + QStringLiteral(" AND ") + QString::fromUtf8(col.other) +
                                                       QStringLiteral(" = ?"),
                                                   {Value(project->code), Value(kOtherText)}));
            };
            const auto holdingSize = [&](const UnlistedCodeColumn& col, size_t i) {
                return rowsHolding(where, col.sizes[i].column, static_cast<int32_t>(3 + 2 * i), Value(project->code));
            };
            // Every row holds all of it, or all but the unit shown (less).
            const auto expectHeld = [&](const UnlistedCodeColumn& col, long less, const char* when) {
                EXPECT_EQ(holding(col), rows - less) << col.column << " " << when;
                if (col.other) EXPECT_EQ(holdingOther(col), rows - less) << col.other << " " << when;
                for (size_t i = 0; i < col.sizes.size(); ++i) EXPECT_EQ(holdingSize(col, i), rows - less) << col.sizes[i].column << " " << when;
            };
            ScriptedMessages boxes;
            WalkedWindow o = open();
            QWidget* w = o.window;
            ASSERT_NE(w, nullptr);
            for (const UnlistedCodeColumn& col : c.columns) {
                auto* combo = w->findChild<QComboBox*>(QString::fromUtf8(col.combo));
                ASSERT_NE(combo, nullptr) << col.combo;
                EXPECT_EQ(combo->currentIndex(), -1) << col.combo << " shows " << combo->currentText().toStdString();
                // The text and sizes beside a kept code are shown, and open to edits, as for その他.
                if (col.otherBox) {
                    auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(col.otherBox));
                    ASSERT_NE(box, nullptr) << col.otherBox;
                    EXPECT_EQ(box->text(), kOtherText) << col.otherBox;
                    EXPECT_TRUE(box->isEnabled()) << col.otherBox;
                }
                for (size_t i = 0; i < col.sizes.size(); ++i) {
                    auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(col.sizes[i].box));
                    ASSERT_NE(box, nullptr) << col.sizes[i].box;
                    EXPECT_EQ(box->text(), QString::number(3 + 2 * i)) << col.sizes[i].box;
                    EXPECT_TRUE(box->isVisible()) << col.sizes[i].box;
                    EXPECT_TRUE(box->isEnabled()) << col.sizes[i].box;
                }
            }
            auto* touch = w->findChild<QWidget*>(QString::fromUtf8(c.touch));
            ASSERT_NE(touch, nullptr) << c.touch;
            QPushButton* save = SaveButton(w);
            ASSERT_NE(save, nullptr);
            // The rows of the project whose touched column holds text.
            const auto holdingTouched = [&](const QString& text) {
                return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where + QStringLiteral(" AND ") + QString::fromUtf8(c.touchColumn) +
                                                       QStringLiteral(" = ?"),
                                                   {Value(project->code), Value(text)}));
            };
            typeInto(touch, QStringLiteral("再保存"));
            ASSERT_TRUE(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where, key)), rows) << "the unit shown was not a stored one";
            // The save wrote the unit: the box typed reads back from the table.
            EXPECT_EQ(holdingTouched(QStringLiteral("再保存")), 1)
                << c.touchColumn << " as typed; the rows hold "
                << rowTexts(QStringLiteral("SELECT ") + QString::fromUtf8(c.touchColumn) + where, key).toStdString();
            for (const UnlistedCodeColumn& col : c.columns) expectHeld(col, 0, "after a save of another field");

            // Delete drops the kept code, and the rule beside it applies again.
            const UnlistedCodeColumn& first = c.columns.front();
            auto* combo = w->findChild<QComboBox*>(QString::fromUtf8(first.combo));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Delete);
            if (first.otherBox) {
                auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(first.otherBox));
                EXPECT_EQ(box->text(), QString()) << first.otherBox << " after Delete";
                EXPECT_FALSE(box->isEnabled()) << first.otherBox << " after Delete";
            }
            typeInto(touch, QStringLiteral("再々保存"));
            QTest::mouseClick(save, Qt::LeftButton);
            QApplication::processEvents();
            if (c.firstRequired) {
                // The list shows nothing and keeps nothing: the save is refused and writes nothing.
                EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("データを入力して下さい。")});
                EXPECT_EQ(holdingTouched(QStringLiteral("再々保存")), 0) << c.touchColumn;
                for (const UnlistedCodeColumn& col : c.columns) expectHeld(col, 0, "after Delete and a refused save");
                CloseWalked(o);
                return;
            }
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(holdingTouched(QStringLiteral("再々保存")), 1) << c.touchColumn;
            expectHeld(first, 1, "after Delete");
            for (size_t i = 1; i < c.columns.size(); ++i) expectHeld(c.columns[i], 0, "after Delete in another list");
            CloseWalked(o);
        }
    });
}

TEST_P(UnlistedCodesTest, CodesTheListsDoNotOfferStayAsStoredUntilDeleted) { checkCodeWindows(unlistedCodeWindows()); }

TEST_P(UnlistedCodesTest, SeasonsThePeriodListsDoNotOfferStayAsStoredUntilDeleted) { checkCodeWindows(unlistedSeasonWindows()); }

// A round window: its round and period tables, a box typed so that 保存
// saves a stored round and its column (none where the round holds nothing
// but its season and what no box holds), and the boxes a new round needs
// typed before its save passes the window's other checks.
struct UnlistedSeasonRound {
    const char* window;
    Editions editions;
    const char* table;
    const char* periods;
    const char* touch;
    const char* touchColumn;
    std::vector<std::pair<const char*, const char*>> newRound;
};

const char* const kRoundDate = "2026/05/10";

// Every window with a round's season combo.
const std::vector<UnlistedSeasonRound>& unlistedSeasonRounds()
{
    static const std::vector<UnlistedSeasonRound> windows = {
        {"Gyo_G_Kai", Editions::Both, "T_魚類調査回", "T_魚類時期設定", nullptr, nullptr, {}},
        {"Gyo_G_Kai_Dam", Editions::Dam, "T_魚類調査回_ダム湖", "T_魚類時期設定_ダム湖", "Text1", "特記事項", {{"imDate1(0)", kRoundDate}}},
        // The river-type rounds need the end time.
        {"Tei_G_Kai", Editions::Both, "T_底生調査回", "T_底生時期設定", "Text1", "特記事項", {{"imDate1(0)", kRoundDate}, {"imTime1(1)", "10:30"}}},
        {"Tei_G_Kai_Dam", Editions::Dam, "T_底生調査回_ダム湖", "T_底生時期設定_ダム湖", "Text1", "特記事項", {{"imDate1(0)", kRoundDate}}},
        {"Ptn_G_Kai", Editions::Dam, "T_プランクトン調査回", "T_プランクトン時期設定", "Text1", "特記事項", {{"imD_Tyosa_0", kRoundDate}}},
        {"Cho_G_Kai", Editions::River, "T_鳥類調査回", "T_鳥類時期設定", "Txt_Tokki", "特記事項", {{"imD_Tyosa(0)", kRoundDate}}},
        {"Cho_G_Kai_Dam", Editions::Dam, "T_鳥類調査回", "T_鳥類時期設定", nullptr, nullptr, {}},
        {"Ryo_Kai_T", Editions::Both, "T_両爬哺調査回T", "T_両爬哺時期設定", "Text1", "特記事項", {{"imD_Tyosa(0)", kRoundDate}}},
        {"Ryo_Kai_F", Editions::Both, "T_両爬哺調査回F", "T_両爬哺時期設定", "Text1", "特記事項", {{"imD_Tyosa(0)", kRoundDate}}},
        {"Kon_G_Kai", Editions::Both, "T_昆虫調査回", "T_昆虫時期設定", "Text1", "特記事項", {{"imD_Tyosa(0)", kRoundDate}}},
        {"Syo_G_Kai_Sou", Editions::Both, "T_植物相調査回", "T_植物時期設定", "Text1", "特記事項", {{"imD_Tyosa(0)", kRoundDate}}},
        {"Syo_G_Kai_Sosei", Editions::Both, "T_植物組成調査回", "T_植物時期設定", "Text1", "特記事項", {{"imD_Tyosa(0)", kRoundDate}}},
    };
    return windows;
}

// The season of a round: required, with no その他 text.
const UnlistedCodeColumn kRoundSeason = {"Combo3", "季節コード", kUnlistedSeason};

TEST_P(UnlistedCodesTest, SeasonsTheRoundListsDoNotOfferStayAsStoredUntilDeleted)
{
    holdUnlistedPeriodSeasons();
    std::vector<UnlistedCodeWindow> windows;
    for (const UnlistedSeasonRound& r : unlistedSeasonRounds())
        if (r.touch) windows.push_back({r.window, r.editions, r.table, r.touch, r.touchColumn, {kRoundSeason}, "", true});
    checkCodeWindows(windows);
}

// A round not stored yet of a period whose season the list does not offer
// takes the period's season: 保存 is open for the round as shown (where the
// window does not wait for a change), and the save (with what else the
// window needs) writes the season.
TEST_P(UnlistedCodesTest, ANewRoundTakesItsPeriodsSeasonTheListDoesNotOffer)
{
    holdUnlistedPeriodSeasons();
    walkWindows<UnlistedSeasonRound>(unlistedSeasonRounds(), [&](const UnlistedSeasonRound& c, const SampleProject& p, const std::function<WalkedWindow()>& open,
                                                               bool& reached) {
        const int32_t round = addUnlistedPeriod(QString::fromUtf8(c.periods), QString::fromUtf8(c.table), p.code);
        if (round == 0) return;  // another project of the group holds the periods
        reached = true;
        ScriptedMessages boxes;
        WalkedWindow o = open();
        auto* f = qobject_cast<RoundForm*>(o.window.data());
        ASSERT_NE(f, nullptr);
        int row = 0;
        for (int r = 1; r <= f->SS_Kai->MaxRows() && row == 0; ++r)
            if (f->SS_Kai->Number(2, r) == round) row = r;
        ASSERT_GT(row, 0) << "the new period's round " << round << " is not listed";
        const int32_t district = f->SS_Kai->Number(1, row);
        f->SS_Kai->SetActiveCell(3, row);
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(f->Combo3->currentIndex(), -1) << f->Combo3->currentText().toStdString();
        QPushButton* save = SaveButton(f);
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->isEnabled(), !f->PreselectsPeriodSeason()) << "the round can be stored as shown";
        for (const auto& [name, text] : c.newRound) {
            auto* box = f->findChild<QWidget*>(QString::fromUtf8(name));
            ASSERT_NE(box, nullptr) << name;
            TypeBox(box, QString::fromUtf8(text));
        }
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM ") + QString::fromUtf8(c.table) +
                                                  QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 季節コード = ?"),
                                              {Value(p.code), Value(district), Value(round), Value(kUnlistedSeason)})),
                  1)
            << "district " << district << " round " << round;
        EXPECT_FALSE(save->isEnabled()) << "after the save";
        CloseWalked(o);
    });
}

struct UnlistedGridCell {
    int col, row;        // the combo cell
    const char* column;  // the column it writes
    int code;            // a code its list does not offer
    // The その他 text (or a count) beside the code: its column and grid
    // column, and the value stored there (kOtherText when none is given).
    const char* other = nullptr;
    int otherCol = 0;
    const char* otherValue = nullptr;
    QString value() const { return otherValue ? QString::fromUtf8(otherValue) : kOtherText; }
};

struct UnlistedGridWindow {
    const char* window;
    Editions editions;
    const char* table;
    const char* grid;  // the grid's object name
    int touchCol, touchRow;
    const char* touchText;    // typed into that cell (after its text), so that 保存 saves the unit
    const char* touchColumn;  // the column it writes
    std::vector<UnlistedGridCell> cells;
    const char* rows = "";     // the rows of the table the grid shows
    bool deleteEmpties = true;  // Delete in the first cell empties it
    // The project's rows, for a table without 業務コード.
    const char* project = "業務コード = ?";
    const char* also = "";  // further columns set, so that the cell typed is open
    // The first cell is required: after Delete there, 保存 is refused and
    // nothing is written.
    bool firstRequired = false;
    // Typed into the cell after Delete, so that 保存 saves the unit again.
    const char* retouchText = "再々保存";
};

const std::vector<UnlistedGridWindow>& unlistedGridWindows()
{
    static const std::vector<UnlistedGridWindow> windows = {
        {"Ryo_Kai_T", Editions::Both, "T_両爬哺調査回T", "SS", 6, 1, "21.5", "設置気温",
         {{4, 2, "見回り天候コード1", 77}, {5, 3, "見回り風の状況コード2", 77}, {4, 1, "設置天候コード", 77}}, "", true, "業務コード = ?", "", false, "22.5"},
        {"Tei_G_Kasyo", Editions::Both, "T_底生調査箇所", "vaSpread1", 17, 1, "再保存", "備考",
         {{9, 1, "河床材料コード1", 77}, {6, 1, "水域環境河床型コード", 77}, {12, 1, "礫の状況コード1", 77}}, " AND 底生調査区分コード = 2"},
        // The qualitative rows: 上記以外の環境 beside a kept detail, which is
        // required; the reason typed is open for an environment found and not
        // collected.
        {"Tei_G_Kasyo", Editions::Both, "T_底生調査箇所", "SS_Teisei", 7, 1, "再保存", "理由", {{3, 1, "底生環境区分コード", 77, "底生環境区分その他", 4}},
         " AND 底生調査区分コード = 1", true, "業務コード = ?", ", 環境の有無 = -1, 採集の実施 = 0", true},
        {"Tei_G_Kasyo_Dam", Editions::Dam, "T_底生調査箇所_ダム湖", "vaSpread1", 8, 1, "再保存", "備考",
         {{2, 1, "底生採集方法コード", 77, "底生採集方法その他", 3}}, " AND 底生調査区分コード = 3", false},
        {"Tei_G_Kasyo_Dam", Editions::Dam, "T_底生調査箇所_ダム湖", "SS_Teisei", 7, 1, "再保存", "備考_定性",
         {{1, 1, "水域環境区分コード", 77, "水域環境区分その他", 2}}, " AND 底生調査区分コード = 1", false},
        {"Ptn_G_Hohou", Editions::Dam, "T_プランクトン調査方法", "vaSpread1", 3, 1, "再保存", "使用機材",
         {{2, 1, "調査方法コード", 77}, {1, 1, "区分", 77}}, "", false},
        {"Cho_Syuryo", Editions::Both, "T_鳥類狩猟", "SS1", 7, 1, "再保存", "備考", {{3, 1, "鳥類保護区分コード", 77}}, "", false},
        {"Ryo_G_Syurui", Editions::Both, "T_両爬哺調査種類T", "vaSpread1", 4, 1, "再保存", "餌の種類", {{5, 1, "設置環境", 77}, {2, 1, "トラップ種類コード", 77, "トラップ種類その他", 3}}, "",
         true, "調査設定ID IN (SELECT 調査設定ID FROM T_両爬哺調査設定 WHERE 業務コード = ?)"},
        // 回収個数 beside a kept method stays as for the pitfall method.
        {"Kon_G_Hohou", Editions::Both, "T_昆虫調査採集", "vaSpread1", 9, 1, "再保存", "備考", {{1, 1, "採集方法コード", 77, "回収個数", 8, "3"}}, "", false},
        // The first cooperative's yearly figures: the unit その他 beside a kept unit.
        {"Gyo_JituNen", Editions::Both, "T_漁業実態調査整理2", "SS1", 16, 1, "再保存", "備考",
         {{4, 1, "単位1", 77, "その他1", 5}, {10, 1, "単位3", 77, "その他3", 11}},
         " AND 整理番号 = (SELECT Min(c.整理番号) FROM T_漁業実態調査整理1 AS c WHERE c.業務コード = T_漁業実態調査整理2.業務コード)"},
        {"Syok_Gunraku", Editions::Both, "T_植生群落", "vaSpread1", 7, 1, "再保存", "属性", {{1, 1, "植生基本分類コード", 77}}, "", false},
        {"Syo_Kouzoubutu1", Editions::Both, "T_植物構造物調査_護岸等", "ssList", 9, 1, "再保存", "工法材料など", {{8, 1, "護岸区分", 77}, {7, 1, "種別コード", 77}}, "", false},
        {"Syo_Kouzoubutu2", Editions::Both, "T_植物構造物調査_河川横断工作物", "ssList", 2, 1, "再保存", "名称", {{1, 1, "分類", 77}}, "", false},
        {"Syo_Suikei5", Editions::Dam, "T_植物水域調査_水辺環境", "ssList", 17, 1, "再保存", "備考",
         {{12, 1, "基質コード2", 77}, {8, 1, "植生コード1", 77}, {11, 1, "水際の勾配1", 77}}, "", false},
        {"Syo_Suikei4", Editions::Dam, "T_植物水域調査_河床型", "ssList", 3, 1, "再保存", "河川名",
         {{1, 1, "水域環境区分コード", 77}, {2, 1, "水域環境河床型コード", 77}, {17, 1, "礫の状態コード", 77}}, "", false},
    };
    return windows;
}

TEST_P(UnlistedCodesTest, CodesTheGridCellsDoNotOfferStayAsStoredUntilDeleted)
{
    walkWindows<UnlistedGridWindow>(unlistedGridWindows(), [&](const UnlistedGridWindow& c, const SampleProject& p, const std::function<WalkedWindow()>& open, bool& reached) {
        const SampleProject* project = &p;
        {
            const QString table = QString::fromUtf8(c.table);
            const QString shown = QString::fromUtf8(c.project) + QString::fromUtf8(c.rows);
            const QString where = QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + shown;
            const SqlParams key = {Value(project->code)};
            const long rows = vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where, key));
            if (rows == 0) return;  // another project of the group holds the rows
            reached = true;
            for (const UnlistedGridCell& cell : c.cells) {
                SqlParams values;
                const QString set = setCodeAndOther(cell.column, cell.code, cell.other, values, cell.value());
                values.push_back(Value(project->code));
                ASSERT_TRUE(db->input().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + QString::fromUtf8(c.also) +
                                                    QStringLiteral(" WHERE ") + shown,
                                                values));
            }
            // The rows still holding the cell's code, and its その他 text.
            const auto holding = [&](const UnlistedGridCell& cell) { return rowsHolding(where, cell.column, cell.code, Value(project->code)); };
            const auto expectHeld = [&](const UnlistedGridCell& cell, long less, const char* when) {
                EXPECT_EQ(holding(cell), rows - less) << cell.column << " " << when;
                if (cell.other)
                    EXPECT_EQ(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where + QStringLiteral(" AND ") + QString::fromUtf8(cell.other) +
                                                              QStringLiteral(" = ?"),
                                                          {Value(project->code), Value(cell.value())})),
                              rows - less)
                        << cell.other << " " << when;
            };
            ScriptedMessages boxes;
            WalkedWindow o = open();
            QWidget* w = o.window;
            ASSERT_NE(w, nullptr);
            auto* grid = w->findChild<SpreadGrid*>(QString::fromUtf8(c.grid));
            ASSERT_NE(grid, nullptr) << c.grid;
            for (const UnlistedGridCell& cell : c.cells) {
                EXPECT_EQ(grid->ComboCurSelAt(cell.col, cell.row), -1) << cell.column;
                EXPECT_EQ(grid->GetText(cell.col, cell.row), QString()) << cell.column;
                // The text beside a kept code is shown, and open to edits, as for その他.
                // A cell without an その他 column beside it has nothing more to show.
                if (!cell.other) continue;
                EXPECT_EQ(grid->GetText(cell.otherCol, cell.row), cell.value()) << cell.other;
                EXPECT_TRUE(grid->IsEditable(cell.otherCol, cell.row)) << cell.other;
            }
            QPushButton* save = SaveButton(w);
            ASSERT_NE(save, nullptr);
            TypeCell(grid, c.touchCol, c.touchRow, QString::fromUtf8(c.touchText));
            const QString typed = grid->GetText(c.touchCol, c.touchRow);  // the typing joins the cell's text
            EXPECT_TRUE(typed.contains(QString::fromUtf8(c.touchText))) << typed.toStdString();
            // The rows of the project whose touched column holds text.
            const auto holdingTouched = [&](const QString& text) {
                return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where + QStringLiteral(" AND ") + QString::fromUtf8(c.touchColumn) +
                                                       QStringLiteral(" = ?"),
                                                   {Value(project->code), Value(text)}));
            };
            const auto touchedRows = [&] { return rowTexts(QStringLiteral("SELECT ") + QString::fromUtf8(c.touchColumn) + where, key).toStdString(); };
            EXPECT_TRUE(PressSaveButton(save));
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where, key)), rows) << "the unit shown was not a stored one";
            // The save wrote the row: the cell typed reads back from the table.
            EXPECT_EQ(holdingTouched(typed), 1) << c.touchColumn << " as typed: " << typed.toStdString() << "; the rows hold " << touchedRows();
            for (const UnlistedGridCell& cell : c.cells) expectHeld(cell, 0, "after a save of another cell");

            const UnlistedGridCell& first = c.cells.front();
            ClearCell(grid, first.col, first.row);
            EXPECT_EQ(save->isEnabled(), c.deleteEmpties) << "Delete in the cell and an edit";
            // Delete drops the kept code, and the rule beside it applies again.
            if (first.other && c.deleteEmpties) {
                EXPECT_EQ(grid->GetText(first.otherCol, first.row), QString()) << first.other << " after Delete";
                EXPECT_FALSE(grid->IsEditable(first.otherCol, first.row)) << first.other << " after Delete";
            }
            TypeCell(grid, c.touchCol, c.touchRow, QString::fromUtf8(c.retouchText));
            const QString retyped = grid->GetText(c.touchCol, c.touchRow);
            EXPECT_TRUE(retyped.contains(QString::fromUtf8(c.retouchText))) << retyped.toStdString();
            if (c.firstRequired) {
                // The cell shows nothing and keeps nothing: the save is refused and writes nothing.
                EXPECT_FALSE(PressSaveButton(save));
                EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("データを入力して下さい。")});
                EXPECT_EQ(holdingTouched(retyped), 0) << c.touchColumn << " written by a refused save; the rows hold " << touchedRows();
                EXPECT_EQ(holdingTouched(typed), 1) << c.touchColumn << " as saved before; the rows hold " << touchedRows();
                for (const UnlistedGridCell& cell : c.cells) expectHeld(cell, 0, "after Delete and a refused save");
                CloseWalked(o);
                return;
            }
            EXPECT_TRUE(PressSaveButton(save));
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            // The second save wrote the row too: the cell typed again reads back.
            EXPECT_EQ(holdingTouched(retyped), 1) << c.touchColumn << " as typed again: " << retyped.toStdString() << "; the rows hold " << touchedRows();
            expectHeld(first, c.deleteEmpties ? 1 : 0, "after Delete");
            for (size_t i = 1; i < c.cells.size(); ++i) expectHeld(c.cells[i], 0, "after Delete in another cell");
            CloseWalked(o);
        }
    });
}

// Every keeper of stored codes of the application's grids (an UnlistedCells
// of a grid, found in the windows the stage menus open, not listed here),
// each of every window once: on the first unit of its window that holds a
// stored row with a list cell the keeper keeps codes for showing an entry,
// the keeper is made to keep another code for that cell (a stored value the
// cell shows as one of its entries), and the text the cell shows is pasted
// over it. The paste is the surveyor's entry: the keeper keeps the code no
// more, 保存 is on and stores what was pasted, so that the window opened
// again on that unit shows that entry and keeps no code there. Where no
// stored row shows an entry there, a cell showing none is made to keep a
// code the list does not offer, and its empty text is pasted over it: the
// window opened again shows none and keeps no code. A keeper of a list
// that refuses typing is not pasted into (such a list refuses every
// paste), nor one of a grid without list cells or of a window the sample
// holds no row of. The keepers found are printed.
TEST_P(UnlistedCodesTest, APasteOverTheCodeOfEveryGridKeeperStoresWhatWasPasted)
{
    constexpr int32_t kKeptCode = 987654;
    constexpr int kMaxUnits = 8;
    QStringList found, worked, refusing, listless, rowless;
    QStringList findings;
    std::set<QString> walked;
    // The keepers of a window: "window grid [index]", the grid and the keeper.
    struct Keeper {
        QString name;
        SpreadGrid* grid;
        UnlistedCells* cells;
    };
    const auto keepersOf = [](QWidget* w, const QString& name) {
        std::vector<Keeper> out;
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
            const std::vector<UnlistedCells*> keepers = g->Keepers();
            for (size_t k = 0; k < keepers.size(); ++k)
                out.push_back({QStringLiteral("%1 %2").arg(name, g->objectName()) + (keepers.size() > 1 ? QStringLiteral(" [%1]").arg(k) : QString()), g, keepers[k]});
        }
        return out;
    };
    // A list cell of the keeper's columns in a stored row: one showing an
    // entry, kept as a stored value the cell shows (the last such column of
    // the row: an earlier list's entry may reset the lists after it, as a
    // class resets its communities); else one showing none, kept as a code
    // the list does not offer.
    struct Cell {
        int col = 0, row = 0;
    };
    const auto cellOf = [](const Keeper& k, bool* anyList, bool* anyRow) {
        SpreadGrid* g = k.grid;
        for (const bool showing : {true, false})
            for (int r = 1; r <= g->MaxRows(); ++r)
                for (int c = g->MaxCols(); c >= 1; --c) {
                    if (!k.cells->KeepsCodesOf(c) || g->CellTypeAt(c, r) != CellTypeComboBox || g->IsColHidden(c) || g->columnWidth(c - 1) <= 0) continue;
                    *anyList = true;
                    if (!g->RowHasData(r)) continue;
                    *anyRow = true;
                    const bool shows = g->ComboCurSelAt(c, r) >= 0 && !g->GetText(c, r).isEmpty();
                    if (!g->IsEditable(c, r) || shows != showing || (!showing && !g->GetText(c, r).isEmpty())) continue;
                    if (showing) k.cells->KeepShown(r, c, kKeptCode);
                    else k.cells->Keep(r, c, kKeptCode);
                    if (k.cells->Holds(r, c)) return Cell{c, r};
                }
        return Cell{};
    };
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (walked.count(name)) return;
        ScriptedMessages boxes;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        walked.insert(name);
        std::vector<Keeper> keepers = keepersOf(o.window, name);
        SpreadGrid* units = UnitList(o.window);
        const int unitCount = units ? std::min(units->MaxRows(), kMaxUnits) : 0;
        for (size_t i = 0; i < keepers.size(); ++i) {
            const Keeper& k = keepers[i];
            found << k.name;
            if (k.grid->RefusesTyping()) {
                refusing << k.name;
                continue;
            }
            // A unit list that lists no unit: the sample holds no row the keeper could keep a code for.
            if (units && unitCount == 0) {
                rowless << k.name + QStringLiteral(" (no unit listed)");
                continue;
            }
            bool anyList = false, anyRow = false;
            Cell cell;
            int unit = units ? 1 : 0;
            for (; unit <= unitCount && cell.row == 0; ++unit) {
                ShowUnit(o.window, unit);
                ShowTabPage(o.window, TabPageOf(o.window, k.grid));
                cell = cellOf(k, &anyList, &anyRow);
            }
            --unit;
            if (cell.row == 0) {
                if (!anyList) listless << k.name;
                else if (!anyRow) rowless << k.name;
                else findings << k.name + QStringLiteral(": no stored row with an open list cell it keeps codes for");
                continue;
            }
            // The text the cell shows, pasted (an empty one as a row of one empty cell).
            const QString shown = k.grid->GetText(cell.col, cell.row);
            QApplication::clipboard()->setText(shown.isEmpty() ? QStringLiteral("\r\n") : shown);
            k.grid->SetActiveCell(cell.col, cell.row);
            k.grid->SetAction(ActionClipboardPaste);
            QApplication::processEvents();
            if (k.cells->Holds(cell.row, cell.col)) findings << k.name + QStringLiteral(": the paste of 「%1」 left the kept code").arg(shown);
            worked << k.name;
            QPushButton* save = SaveButton(o.window);
            if (!save || !save->isEnabled()) {
                findings << k.name + QStringLiteral(": the paste left 保存 greyed out");
            } else {
                boxes.clear();
                QTest::mouseClick(save, Qt::LeftButton);
                QApplication::processEvents();
                if (boxes.count()) findings << k.name + QStringLiteral(": 保存 said 「%1」").arg(boxes.texts().join(u'|'));
            }
            // Opened again on the unit: the cell shows the entry pasted and keeps no code.
            CloseWalked(o);
            o = open();
            if (!WalkedWindowOpened(name, o)) return;
            ShowUnit(o.window, unit);
            keepers = keepersOf(o.window, name);
            SpreadGrid* g = i < keepers.size() ? keepers[i].grid : nullptr;
            if (!g) {
                findings << k.name + QStringLiteral(": opened again, the window has no such keeper");
                continue;
            }
            ShowTabPage(o.window, TabPageOf(o.window, g));
            if (g->GetText(cell.col, cell.row) != shown || g->CellKeepsCode(cell.col, cell.row))
                findings << QStringLiteral("%1 column %2 row %3: pasted 「%4」, opened again it shows 「%5」%6")
                                .arg(k.name)
                                .arg(cell.col)
                                .arg(cell.row)
                                .arg(shown, g->GetText(cell.col, cell.row), g->CellKeepsCode(cell.col, cell.row) ? QStringLiteral(" and keeps a code") : QString());
        }
        CloseWalked(o);
    });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_EQ(worked.size() + refusing.size() + listless.size() + rowless.size(), found.size());
    EXPECT_GT(worked.size(), 10) << "the walk found too few keepers";
    std::cout << "grid keepers (" << (dam() ? "dam" : "river") << "): " << found.size() << " found, " << worked.size() << " pasted over: "
              << worked.join(QStringLiteral(", ")).toStdString() << "; in lists that refuse typing: " << refusing.join(QStringLiteral(", ")).toStdString()
              << "; of grids without list cells: " << listless.join(QStringLiteral(", ")).toStdString()
              << "; of grids the sample holds no row of: " << rowless.join(QStringLiteral(", ")).toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, UnlistedCodesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
