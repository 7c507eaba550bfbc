// A stored number keeps every digit. Every window the stage menus of every
// group's sample project open is walked in both editions. Each number box
// (NumberEdit) the table below lists for a window gets, on every row of its
// table, a stored value with more places than the box shows (1.125 and
// 3.375 for a pair of distances, 2.625 elsewhere; a whole 417 in an INTEGER
// column); the window is opened afresh, its first unit shown, another field
// changed as a person does (the window's entry in kOtherFields), 保存 pressed
// with no box coming up, and the column read back past the program's layer:
// every row still holds the stored value.
//
// A box the walk finds that the table does not list, a listed box the walk
// does not reach or that shows nothing, a listed window without its other
// field: each fails. A box that stores nothing is listed with the reason.

#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

namespace fendle::test {
namespace {

// A number box of a window: window, box ("<objectName>", "[i]" added when
// several boxes share the name), its "table.column", and for a box that
// stores nothing the reason.
struct StoredBox {
    int editions;
    const char16_t* window;
    const char16_t* box;
    const char16_t* column;
    const char16_t* notStored = nullptr;
};

const StoredBox kStoredBoxes[] = {
    {kBoth, u"All_Pic_Hyo", u"Num_Kyori_0", u"T_写真表.距離1"},
    {kBoth, u"All_Pic_Hyo", u"Num_Kyori_1", u"T_写真表.距離2"},
    {kBoth, u"All_Pic_Hyo", u"Num_Seiri", u"", u"the photo number, a whole key"},
    {kBoth, u"Cho_Bunpu", u"[0]", u"T_鳥類集団分布地一覧表.距離1"},
    {kBoth, u"Cho_Bunpu", u"[1]", u"T_鳥類集団分布地一覧表.距離2"},
    {kRiver, u"Cho_G_Kai", u"ImNumber1(1)", u"T_鳥類調査回.風力"},
    {kDam, u"Cho_G_Kasyo", u"ImNumber2", u"T_鳥類調査箇所.気温"},
    {kBoth, u"Cho_G_Tiku", u"ImNumber1(0)", u"T_鳥類調査地区.距離1"},
    {kBoth, u"Cho_G_Tiku", u"ImNumber1(1)", u"T_鳥類調査地区.距離2"},
    {kDam, u"Gyo_G_Kai_Dam", u"ImNumber1", u"T_魚類調査回_ダム湖.水深"},
    {kDam, u"Gyo_G_Kai_Dam", u"ImNumber6", u"T_魚類調査回_ダム湖.気温"},
    {kDam, u"Gyo_G_Kai_Dam", u"imNumber3", u"T_魚類調査回_ダム湖.透明度"},
    {kDam, u"Gyo_G_Kai_Dam", u"imNumber4", u"T_魚類調査回_ダム湖.pH"},
    {kDam, u"Gyo_G_Kasyo", u"ImNumber1", u"T_魚類調査箇所.気温"},
    {kBoth, u"Gyo_G_Kasyo", u"ImNumber5", u"T_魚類調査箇所.水深"},
    {kBoth, u"Gyo_G_Kasyo", u"ImNumber6", u"T_魚類調査箇所.水温"},
    {kBoth, u"Gyo_G_Kasyo", u"imRyusoku1", u"T_魚類調査箇所.流速1"},
    {kBoth, u"Gyo_G_Tiku", u"ImNumber2", u"T_魚類調査地区.河床勾配"},
    {kBoth, u"Gyo_G_Tiku", u"imNumber1(0)", u"T_魚類調査地区.距離1"},
    {kBoth, u"Gyo_G_Tiku", u"imNumber1(1)", u"T_魚類調査地区.距離2"},
    {kRiver, u"Gyo_Ryutei", u"imnKyori1", u"", u"the range of distances the window shows, not stored"},
    {kRiver, u"Gyo_Ryutei", u"imnKyori2", u"", u"the range of distances the window shows, not stored"},
    {kBoth, u"Kon_G_Kai", u"ImNumber2", u"T_昆虫調査回.気温"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber1(0)", u"T_昆虫調査地区.距離1"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber1(1)", u"T_昆虫調査地区.距離2"},
    {kBoth, u"Kon_G_Tiku", u"ImNumber2", u"T_昆虫調査地区.河床勾配"},
    {kRiver, u"Kon_G_Tiku", u"ImNumber5(0)", u"T_昆虫調査地区.堤外池の面積"},
    {kRiver, u"Kon_G_Tiku", u"ImNumber5(2)", u"T_昆虫調査地区.堤外湧水の面積"},
    {kDam, u"Ptn_G_Kai", u"ImNumber6", u"T_プランクトン調査回.気温"},
    {kDam, u"Ptn_G_Kai", u"imNumber2", u"T_プランクトン調査回.貯水位"},
    {kDam, u"Ptn_G_Tiku", u"imNumber1(0)", u"T_プランクトン調査地区.距離1"},
    {kDam, u"Ptn_G_Tiku", u"imNumber1(1)", u"T_プランクトン調査地区.距離2"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber1(0)", u"T_両爬哺調査地区.距離1"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber1(1)", u"T_両爬哺調査地区.距離2"},
    {kBoth, u"Ryo_G_Tiku", u"ImNumber2", u"T_両爬哺調査地区.河床勾配"},
    {kRiver, u"Ryo_G_Tiku", u"ImNumber5(0)", u"T_両爬哺調査地区.堤外池の面積"},
    {kRiver, u"Ryo_G_Tiku", u"ImNumber5(2)", u"T_両爬哺調査地区.堤外湧水の面積"},
    {kDam, u"Ryo_Kai_F", u"ImNumber2", u"T_両爬哺調査回F.気温"},
    {kBoth, u"Syo_Danmen_Tiku", u"ImNumber1(0)", u"T_植生断面調査地区.距離1"},
    {kBoth, u"Syo_Danmen_Tiku", u"ImNumber1(1)", u"T_植生断面調査地区.距離2"},
    {kBoth, u"Syo_Danmen_Tiku", u"ImNumber2", u"T_植生断面調査地区.河床勾配"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber1(0)", u"T_植物組成調査地区.距離1"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber1(1)", u"T_植物組成調査地区.距離2"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber2(0)", u"T_植物組成調査地区.概略面積1"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"ImNumber2(1)", u"T_植物組成調査地区.概略面積2"},
    {kBoth, u"Syo_G_Tiku_Sosei", u"imNumber5", u"T_植物組成調査地区.傾斜"},
    {kRiver, u"Syo_G_Tiku_Sou", u"ImNumber1(0)", u"T_植物相調査地区.距離1"},
    {kRiver, u"Syo_G_Tiku_Sou", u"ImNumber1(1)", u"T_植物相調査地区.距離2"},
    {kRiver, u"Syo_G_Tiku_Sou", u"ImNumber2", u"T_植物相調査地区.河床勾配"},
    {kRiver, u"TTaisyoksn", u"ImN_EKukan", u"T_調査対象河川流域.調査対象河川区間2"},
    {kRiver, u"TTaisyoksn", u"ImN_REn", u"T_調査対象河川流域.流路延長"},
    {kRiver, u"TTaisyoksn", u"ImN_RMen", u"T_調査対象河川流域.流域面積"},
    {kRiver, u"TTaisyoksn", u"ImN_SKukan", u"T_調査対象河川流域.調査対象河川区間1"},
    {kBoth, u"Tei_G_Kai", u"ImNumber1", u"T_底生調査回.水温"},
    {kRiver, u"Tei_G_Kai", u"ImNumber2", u"T_底生調査回.電気伝導度"},
    {kDam, u"Tei_G_Kai", u"ImNumber6", u"T_底生調査回.気温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber1", u"T_底生調査回_ダム湖.水温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber10", u"T_底生調査回_ダム湖.泥温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber3", u"T_底生調査回_ダム湖.貯水位"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber4", u"T_底生調査回_ダム湖.透明度"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber5", u"T_底生調査回_ダム湖.水深"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber6", u"T_底生調査回_ダム湖.気温"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber7_0", u"T_底生調査回_ダム湖.底質の性状1"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber7_1", u"T_底生調査回_ダム湖.底質の性状2"},
    {kDam, u"Tei_G_Kai_Dam", u"ImNumber9", u"T_底生調査回_ダム湖.酸化層厚"},
    {kBoth, u"Tei_G_Tiku", u"ImNumber2", u"T_底生調査地区.河床勾配"},
    {kBoth, u"Tei_G_Tiku", u"imNumber1(0)", u"T_底生調査地区.距離1"},
    {kBoth, u"Tei_G_Tiku", u"imNumber1(1)", u"T_底生調査地区.距離2"},
};

// The field a person changes in each window before 保存: the object name of
// a text box (QLineEdit or a multi-line box) and the text typed over it, or
// of a drop-down, set to its next entry.
struct OtherField {
    const char16_t* window;
    const char16_t* box;
    const char16_t* text;
};

const OtherField kOtherFields[] = {
    {u"All_Pic_Hyo", u"Txt_TName", u"再保存"},
    {u"Cho_Bunpu", u"Txt_KJyokyo", u"再保存"},
    {u"Cho_G_Kai", u"Txt_Tokki", u"再保存"},
    {u"Cho_G_Kasyo", u"Txt_Tokki", u"再保存"},
    {u"Cho_G_Tiku", u"Txt_Iti", u"再保存"},
    {u"Gyo_G_Kai_Dam", u"Text1", u"再保存"},
    {u"Gyo_G_Kasyo", u"Text1", u"再保存"},
    {u"Gyo_G_Tiku", u"Text4", u"再保存"},
    {u"Kon_G_Kai", u"Text1", u"再保存"},
    {u"Kon_G_Tiku", u"Text4", u"再保存"},
    {u"Ptn_G_Kai", u"Text1", u"再保存"},
    {u"Ptn_G_Tiku", u"Text4", u"再保存"},
    {u"Ryo_G_Tiku", u"Text4", u"再保存"},
    {u"Ryo_Kai_F", u"Text1", u"再保存"},
    {u"Syo_Danmen_Tiku", u"Text4", u"再保存"},
    {u"Syo_G_Tiku_Sosei", u"Text4", u"再保存"},
    {u"Syo_G_Tiku_Sou", u"Text4", u"再保存"},
    {u"TTaisyoksn", u"Cmb_KKubun", u""},
    {u"Tei_G_Kai", u"Text1", u"再保存"},
    {u"Tei_G_Kai_Dam", u"Text1", u"再保存"},
    {u"Tei_G_Tiku", u"Text4", u"再保存"},
};

QString boxKey(const QString& name, int index, int sameNamed)
{
    return name + (sameNamed > 1 ? QStringLiteral("[%1]").arg(index) : QString());
}

// The window's number boxes a person can type into now, by key.
std::map<QString, NumberEdit*> boxesOf(QWidget* w)
{
    std::map<QString, NumberEdit*> out;
    const QList<NumberEdit*> boxes = w->findChildren<NumberEdit*>();
    QHash<QString, int> named, seen;
    for (NumberEdit* n : boxes) ++named[n->objectName()];
    for (NumberEdit* n : boxes) {
        const int index = seen[n->objectName()]++;
        ShowTabPage(w, TabPageOf(w, n));
        if (!n->isVisible() || !n->isEnabled() || n->isReadOnly()) continue;
        out[boxKey(n->objectName(), index, named[n->objectName()])] = n;
    }
    return out;
}

// The window's text boxes a person can type into now (for a message).
QStringList textBoxesOf(QWidget* w)
{
    QStringList out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->objectName().isEmpty()) continue;
        auto* le = qobject_cast<QLineEdit*>(c);
        const bool text = (le && !le->isReadOnly() && !qobject_cast<NumberEdit*>(c) && !qobject_cast<DateEdit*>(c) && !qobject_cast<TimeEdit*>(c) &&
                           !qobject_cast<QComboBox*>(c->parentWidget())) ||
                          qobject_cast<QPlainTextEdit*>(c);
        if (text) out << c->objectName();
    }
    return out;
}

// Reads the input file past the program's layer.
class InputFile {
public:
    explicit InputFile(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~InputFile() { sqlite3_close(db_); }
    bool ok() const { return db_ != nullptr; }
    // The column's declared type, upper case.
    QString typeOf(const QString& table, const QString& column) const
    {
        QString type;
        for (const QStringList& r : rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            if (r.value(1) == column) type = r.value(2).toUpper();
        return type;
    }
    // Every row's value of the column, as text (NULL for Null).
    QStringList values(const QString& table, const QString& column) const
    {
        QStringList out;
        for (const QStringList& r : rows(QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(column, table))) out << r.value(0);
        return out;
    }

private:
    std::vector<QStringList> rows(const QString& sql) const
    {
        std::vector<QStringList> out;
        sqlite3_stmt* st = nullptr;
        if (db_ && sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList r;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    r << (sqlite3_column_type(st, c) == SQLITE_NULL ? QStringLiteral("NULL")
                                                                     : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
                out.push_back(r);
            }
        sqlite3_finalize(st);
        return out;
    }
    sqlite3* db_ = nullptr;
};

class StoredDigitsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // The stored value of a listed box's column, as the file gives it back.
    static double storedFor(const QString& column, const QString& type)
    {
        if (type.contains(QStringLiteral("INT"))) return 417;
        if (column.endsWith(QStringLiteral("距離1")) || column.endsWith(QStringLiteral("区間1"))) return 1.125;
        if (column.endsWith(QStringLiteral("距離2")) || column.endsWith(QStringLiteral("区間2"))) return 3.375;
        return 2.625;
    }

    // Types the window's other field as a person does: a text box typed
    // over, a drop-down set to its next entry.
    static bool changeOther(QWidget* w, const OtherField& other)
    {
        QWidget* field = w->findChild<QWidget*>(QString::fromUtf16(other.box));
        if (!field) return false;
        ShowTabPage(w, TabPageOf(w, field));
        if (auto* c = qobject_cast<QComboBox*>(field)) {
            const int next = (c->currentIndex() + 1) % std::max(1, c->count());
            c->setCurrentIndex(next);
            Q_EMIT c->activated(next);
            QApplication::processEvents();
        } else {
            TypeBox(field, QString::fromUtf16(other.text));
        }
        return true;
    }

    void sweep()
    {
        const int edition = dam() ? kDam : kRiver;
        std::map<QString, std::vector<const StoredBox*>> listed;  // window -> its boxes
        for (const StoredBox& b : kStoredBoxes)
            if (b.editions & edition) listed[QString::fromUtf16(b.window)].push_back(&b);
        std::map<QString, const OtherField*> others;
        for (const OtherField& o : kOtherFields) others[QString::fromUtf16(o.window)] = &o;
        std::set<QString> walked;
        ScriptedMessages boxes;
        WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (walked.count(name)) return;
            SCOPED_TRACE(name.toStdString());
            const auto l = listed.find(name);
            std::set<QString> listedKeys;
            std::map<QString, const StoredBox*> stored;  // box key -> its row
            std::map<const StoredBox*, QString> want;    // what its column holds
            if (l != listed.end())
                for (const StoredBox* b : l->second) {
                    listedKeys.insert(QString::fromUtf16(b->box));
                    if (b->notStored || worked_.count(b)) continue;
                    // every row of the column holds a value with more places than the box shows
                    const QString table = QString::fromUtf16(b->column).section(u'.', 0, 0);
                    const QString column = QString::fromUtf16(b->column).section(u'.', 1);
                    const QString type = InputFile(AppConfig.InputDbPath).typeOf(table, column);
                    ASSERT_FALSE(type.isEmpty()) << "no column " << QString::fromUtf16(b->column).toStdString();
                    db->input().Execute(QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(table, column), {Value(storedFor(column, type))});
                    const QStringList now = InputFile(AppConfig.InputDbPath).values(table, column);
                    if (now.isEmpty()) continue;  // no row here: another project's copy of the window works it
                    want[b] = now.value(0);
                    stored[QString::fromUtf16(b->box)] = b;
                }
            WalkedWindow o = open();
            if (!o.window) return;
            // each unit of its list in turn, until every box it shows was worked
            SpreadGrid* units = UnitList(o.window);
            const int unitCount = units ? std::min(units->MaxRows(), 8) : 0;
            for (int unit = units ? 1 : 0; unit <= unitCount && o.window; ++unit) {
                SCOPED_TRACE(unit);
                ShowUnit(o.window, unit);
                const std::map<QString, NumberEdit*> found = boxesOf(o.window);
                if (found.empty()) continue;
                walked.insert(name);
                std::vector<const StoredBox*> here;
                for (const auto& [key, box] : found) {
                    EXPECT_TRUE(listedKeys.count(key)) << "the number box " << key.toStdString() << " is not listed";
                    const auto it = stored.find(key);
                    if (it == stored.end() || worked_.count(it->second)) continue;
                    EXPECT_FALSE(box->text().isEmpty()) << key.toStdString() << " shows nothing";
                    here.push_back(it->second);
                }
                if (here.empty()) continue;
                const auto other = others.find(name);
                ASSERT_NE(other, others.end()) << "no other field listed; its text boxes: " << textBoxesOf(o.window).join(u' ').toStdString();
                ASSERT_TRUE(changeOther(o.window, *other->second))
                    << "no field " << QString::fromUtf16(other->second->box).toStdString() << "; its text boxes: " << textBoxesOf(o.window).join(u' ').toStdString();
                QPushButton* save = SaveButton(o.window);
                ASSERT_NE(save, nullptr);
                ASSERT_TRUE(save->isEnabled()) << "changing " << QString::fromUtf16(other->second->box).toStdString()
                                               << " did not enable 保存; its text boxes: " << textBoxesOf(o.window).join(u' ').toStdString();
                boxes.clear();
                QTest::mouseClick(save, Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.calls().first().text.toStdString() : std::string());
                // Every row holds the stored value, the unit's own among them;
                // a row is Null only where the window's rule for the unit
                // closes and empties the box (a dam lake district's gradient).
                for (const StoredBox* b : here) {
                    const QString table = QString::fromUtf16(b->column).section(u'.', 0, 0);
                    const QString column = QString::fromUtf16(b->column).section(u'.', 1);
                    const QStringList after = InputFile(AppConfig.InputDbPath).values(table, column);
                    EXPECT_TRUE(after.contains(want[b])) << QString::fromUtf16(b->column).toStdString() << " after 保存";
                    for (const QString& v : after)
                        if (v != QStringLiteral("NULL")) EXPECT_EQ(v, want[b]) << QString::fromUtf16(b->column).toStdString() << " after 保存";
                    worked_.insert(b);
                }
            }
            CloseWalked(o);
        });
    }

    std::set<const StoredBox*> worked_;
};

// Every project of the sample walked; then every box the table lists for
// the edition, other than those that store nothing, must have been worked.
TEST_P(StoredDigitsTest, EveryNumberBoxKeepsAStoredValueThroughASaveOfAnotherField)
{
    sweep();
    const int edition = dam() ? kDam : kRiver;
    int listed = 0;
    for (const StoredBox& b : kStoredBoxes) {
        if (!(b.editions & edition) || b.notStored) continue;
        ++listed;
        EXPECT_TRUE(worked_.count(&b)) << QString::fromUtf16(b.window).toStdString() << " " << QString::fromUtf16(b.box).toStdString()
                                       << " was not worked";
    }
    EXPECT_EQ(static_cast<int>(worked_.size()), listed) << "the sweep worked fewer boxes than its table lists";
}

INSTANTIATE_TEST_SUITE_P(Editions, StoredDigitsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
