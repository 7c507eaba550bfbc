// The fish result forms (river-type and lake districts) as a person uses
// them: the unit list and its colours, the checks, typing, moving and saving
// rows that come back in order under their own 入力順1, the species picker,
// the dam edition's hidden columns, failed saves that keep the edits, and the
// row delete right after a first save.

#include "entry/fish/FishResultForm.h"
#include "FishFixture.h"
#include "foundation/InputAssist.h"
#include "foundation/MasterCache.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridColors.h"
#include "support/TestEnv.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <tuple>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {



// Drives the real result form against a test database and checks both what the widgets show and
// what the tables hold afterwards. Seeding helpers build a chain that has to exist in order,
// namely district, round with spot, setting and method, since the form lists a unit only when a
// method hangs on it. Input helpers then send key events to the grids, and ScriptedMessages
// supplies the answers to message boxes, so an answer is queued before the click that raises its
// box. SurveyContext, AppConfig and RiverList are globals shared with the form: open() and SetUp()
// fill them before the form is built, and some cases read them back. Forms and their openers are
// tracked through QPointer because closing or deleting one may already have destroyed another.
class FishResultTest : public fendle::test::FishFixture {
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // Entry 0 is a blank placeholder, so the real river sits at index 1. Its code 100 matches
        // the 河川コード that district() writes, which is how the header comes to show 多摩川.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        // The method tables as the method forms write them.
        for (const QString& t : {QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査方法_ダム湖")})
            for (const QString& c : {QStringLiteral("魚類調査方法コード SMALLINT"), QStringLiteral("規格_数1 TEXT(255)")}) {
                // Each entry of the inner list is a column definition, and the part before the
                // first space is its name: "規格_数1 TEXT(255)" is looked up as 規格_数1. The recordset
                // is released before the ALTER TABLE so that no reader is still open on the table
                // being changed. A column that is already there is left alone, since adding it
                // twice would fail.
                auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM ") + t, kRsReadOnly);
                const bool has = rs->HasField(c.section(QLatin1Char(' '), 0, 0));
                rs.reset();
                if (!has) exec(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD COLUMN ") + c);
            }
        // Keys above 16 bits, as a long-used database has them.
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (70000, 1, 1, 1, 1)"));
        exec(QStringLiteral("DELETE FROM T_魚類調査設定 WHERE 調査設定ID = 70000"));
        // The same for the method keys of both district kinds. They start from 90000 and not
        // 70000, so a method ID cannot be mistaken for a setting ID without a case noticing. The
        // setting 0 in these rows belongs to nothing, which does no harm as they are deleted at
        // once.
        for (const QString& t : {QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査方法_ダム湖")}) {
            exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (方法ID, 調査設定ID) VALUES (90000, 0)"));
            exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE 方法ID = 90000"));
        }
    }
    void TearDown() override
    {
        ReleaseInputAssist();
        // A form takes its grid's pop-up menu (a window of its own) with it.
        QList<QPointer<FormStackWindow>> forms;
        // The forms are collected first and deleted in a second loop. Deleting one can destroy
        // further top-level windows, so walking the raw widget list while deleting could touch a
        // dead pointer; a QPointer turns null instead and is skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w)) forms << f;
        for (const QPointer<FormStackWindow>& f : forms)
            if (f) {
                // The form is deleted directly here, so deletion on close is switched off first to
                // keep a close during destruction from asking for a second one.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f.data();
            }
        FishFixture::TearDown();
        // The openers go after the forms that were shown from them. An opener that a case has
        // already deleted leaves a null QPointer, and deleting null does nothing.
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Builds and shows a form of the given kind and waits until it is on screen. The edition flag,
    // dam name and menu stage are set before construction, because the form takes its captions and
    // hidden columns from them. Each call makes a new opener and keeps the former one for
    // TearDown, so two forms can be open in one case. A form still open at the end of a case is
    // deleted by TearDown, not by the caller.
    Gyo_G_Kekka* open(Gyo_G_Kekka::Kind kind, bool damEdition = false)
    {
        AppConfig.Systemflag = damEdition ? 1 : 0;
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        SurveyContext.MenuStage = kStageField;
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Gyo_G_Kekka(kind);
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Flag 0 makes a river-type district and 1 a lake district; the flag decides on which kind of
    // form its units appear. The district number is derived from d, so district 1 is shown as
    // "St.1".
    void district(int d, int flag = 0)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, 100, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(QStringLiteral("St.%1").arg(d))});
    }
    // A round with one spot carrying its map key; the lake kind stores spot 1.
    void spot(int d, int r, int s, bool lake = false)
    {
        const QString x = lake ? QStringLiteral("_ダム湖") : QString();
        // The round is inserted just once, so a second spot can join an existing round: spot(1, 1,
        // 1) followed by spot(1, 1, 2) gives one round with two spots. Season code 4 is the one
        // the unit list shows as 秋季.
        if (count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回") + x + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                  {Value(kProject), Value(d), Value(r)}) == 0)
            exec(QStringLiteral("INSERT INTO T_魚類調査回") + x + QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, 4)"),
                 {Value(kProject), Value(d), Value(r)});
        // The map key spells out the place, for example GK-2-1-1 for district 2, round 1, spot 1.
        // A saved result row can thus be checked for having taken the key of its own spot and not
        // that of another.
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所") + x + QStringLiteral(" (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(s), Value(QStringLiteral("GK-%1-%2-%3").arg(d).arg(r).arg(s))});
    }
    // Adds a setting and returns its number. River and lake units share this one table, unlike
    // rounds, spots, methods and results, which have a separate _ダム湖 table.
    int32_t setting(int d, int r, int s)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(s)});
        // The highest number is the row just inserted, because the automatic numbers rise and
        // nothing else writes to the table in between.
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定")));
    }
    // Adds a method to a setting and returns its 方法ID. An empty spec is stored as Null, and such a
    // method is listed without the 規格 part of its label.
    int32_t method(int32_t settingId, int code, const QString& spec = QString(), bool lake = false)
    {
        const QString t = lake ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法");
        exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (調査設定ID, 魚類調査方法コード, 規格_数1) VALUES (?, ?, ?)"),
             {Value(settingId), Value(code), spec.isEmpty() ? Value() : Value(spec)});
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(方法ID) FROM ") + t));
    }
    // One river-type unit: district 1, round 1, spot 1, 投網 with "12mm".
    int32_t riverUnit()
    {
        district(1);
        spot(1, 1, 1);
        // The setting number goes into the member settingId as a side effect, while the method
        // number is the return value. Cases that need the setting after building further units
        // have to copy it first or use the member before it changes.
        settingId = setting(1, 1, 1);
        return method(settingId, 0, QStringLiteral("12mm"));
    }
    // Types text into a cell key by key, so the grid's own filters, limits and change handling run
    // as they would for a person. The window has to be able to take the focus, since the keys go
    // to whatever widget holds it.
    void typeCell(SpreadGrid* g, int col, int row, const QString& text)
    {
        g->SetActiveCell(col, row);
        g->activateWindow();
        g->setFocus();
        for (QChar c : text) {
            // The target is looked up again for each character, because the first key may open an
            // editor that takes the focus from the grid. If nothing has the focus, the key goes to
            // the grid's viewport.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g->viewport();
            // ASCII letters and digits have key codes of their own and go through keyClick. Kana,
            // kanji and signs such as the point in "12.3" are sent as an event that carries the
            // text with an unknown key code.
            if (c.unicode() < 0x80 && c.isLetterOrNumber())
                QTest::keyClick(target, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Ending the edit commits the typed text to the cell; the pending events are then handled
        // so that the form's reactions, such as adding a blank row or enabling the save button,
        // are done before the caller checks them.
        g->SetEditMode(false);
        QApplication::processEvents();
    }
    // Replaces a text cell's content as a person does: Delete, then typing.
    void retypeCell(SpreadGrid* g, int col, int row, const QString& text)
    {
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Delete);
        typeCell(g, col, row, text);
    }
    void toggle(SpreadGrid* g, int col, int row)
    {
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Space);
    }
    // Sets the choice from code and then emits Change by hand, because that signal is how the form
    // learns of the new choice. The index counts from 0 while the master list counts from 1: index
    // 0 stands for 魚類生活型マスタ[1], and index 1 gives 回遊魚, stored as code 2.
    void chooseLife(Gyo_G_Kekka* f, int row, int index)
    {
        f->vaSpread1->SetRow(row);
        f->vaSpread1->SetCol(Gyo_G_Kekka::ColLife);
        f->vaSpread1->SetTypeComboBoxCurSel(index);
        Q_EMIT f->vaSpread1->Change(Gyo_G_Kekka::ColLife, row);
    }
    void typeRow(Gyo_G_Kekka* f, int row, const QString& name, const QString& count)
    {
        typeCell(f->vaSpread1, Gyo_G_Kekka::ColName, row, name);
        typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, row, count);
    }
    QStringList gridNames(Gyo_G_Kekka* f)
    {
        QStringList out;
        // The loop stops before the last row, which is the blank one kept for new input. A grid
        // without data has MaxRows 1 and so gives an empty list.
        for (int r = 1; r < f->vaSpread1->MaxRows(); ++r) out << f->vaSpread1->GetText(Gyo_G_Kekka::ColName, r);
        return out;
    }
    // "入力順2:種名:入力順1" of the stored rows in list order.
    QStringList stored(const QString& table = QStringLiteral("T_魚類調査結果"))
    {
        QStringList out;
        // Sorting by 入力順3, then 入力順2, then 入力順1 gives the list order, with the database's own
        // number deciding between equal positions. Null numbers come out as 0 and a Null name as
        // an empty text.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 入力順2, 種名, 入力順1 FROM ") + table + QStringLiteral(" ORDER BY 入力順3, 入力順2, 入力順1"),
                                           kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3").arg(rs->Fields(0).LngOr(0)).arg(rs->Fields(1).StrOr()).arg(rs->Fields(2).LngOr(0));
        return out;
    }
    // Looks a row up by name alone, over the units of the river table, so it is meaningful only
    // while the name occurs once in it.
    long idOf(const QString& name) { return count(QStringLiteral("SELECT 入力順1 FROM T_魚類調査結果 WHERE 種名 = ?"), {Value(name)}); }
    // Gives the text of the first box for failure messages. The count is tested first because the
    // message is also built when no box was shown, and first() on an empty list is not allowed.
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
    int32_t settingId = 0;
};

// A setting alone makes no unit: without a method the list stays empty and the form opens with
// nothing to edit. Being empty is a normal state, so it must not raise a message box either.
TEST_F(FishResultTest, WithoutUnitsTheSpeciesGridIsDisabledAndEmpty)
{
    // River form: a river-type spot without methods and a lake district with one.
    district(1);
    spot(1, 1, 1);
    setting(1, 1, 1);
    district(2, 1);
    spot(2, 1, 1, true);
    method(setting(2, 1, 1), 0, QString(), true);
    struct Case {
        Gyo_G_Kekka::Kind kind;
        bool dam;
    };
    for (const Case c : {Case{Gyo_G_Kekka::RiverDistricts, false}, Case{Gyo_G_Kekka::LakeDistricts, true}}) {
        // The river pass needs the lake method in place, to show that it does not leak into the
        // river list. The lake pass then needs it gone, leaving a lake district with a round and a
        // setting but no method.
        if (c.kind == Gyo_G_Kekka::LakeDistricts) exec(QStringLiteral("DELETE FROM T_魚類調査方法_ダム湖"));  // the lake round loses its method
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(c.kind, c.dam);
        EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0) << c.kind;
        EXPECT_FALSE(f->vaSpread1->isEnabled()) << c.kind;
        // The one row is the blank input row, which stays even while the grid is disabled;
        // DataRowCnt does not count it.
        EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
        EXPECT_EQ(f->vaSpread1->DataRowCnt(), 0);
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        EXPECT_FALSE(f->Command2[0]->isEnabled());
        EXPECT_FALSE(f->Command2[1]->isEnabled());
        EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        f->close();
    }
}

// Three units come from two spots: two methods under the first setting and one under the second.
// The expected rows follow spot and then method, so row 1 is net, row 2 is dip and row 3 is
// diving.
TEST_F(FishResultTest, UnitsListMethodLabelsSeasonsAndColours)
{
    const int32_t net = riverUnit();
    const int32_t dip = method(settingId, 2);     // タモ網 without a spec
    spot(1, 1, 2);
    const int32_t other = setting(1, 1, 2);
    const int32_t diving = method(other, 1, QStringLiteral("2人"));
    district(3, 1);  // a lake district never shows on the river form
    spot(3, 1, 1, true);
    method(setting(3, 1, 1), 0, QString(), true);
    // The result goes to the second method of the first setting. Row 2 alone must then take the
    // stored colour, which shows that the colour follows the method and not the whole setting.
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数) VALUES (?, ?, 'アユ', 3)"), {Value(settingId), Value(dip)});
    // Both key tables must really be past their raised start, otherwise the case would say nothing
    // about large keys.
    ASSERT_GT(settingId, 70000);
    ASSERT_GT(net, 90000);

    ScriptedMessages boxes;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 3);
    // The bracketed number is the 方法ID. The brackets around the spec are compared exactly:
    // full-width for 投網 and half-width for 潜水観察, with a full-width space before them in both.
    EXPECT_EQ(f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitMethod, 1), QStringLiteral("[%1]投網　(規格：12mm)").arg(net));
    EXPECT_EQ(f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitMethod, 2), QStringLiteral("[%1]タモ網").arg(dip));
    EXPECT_EQ(f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitMethod, 3), QStringLiteral("[%1]潜水観察　(規格：2人)").arg(diving));
    EXPECT_EQ(f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitSeason, 1), QStringLiteral("秋季[1]"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitNumber, 3), QStringLiteral("St.1"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Gyo_G_Kekka::UnitSpotShown, 3), QStringLiteral("2"));
    for (int c : {1, 2, 3, 7}) EXPECT_TRUE(f->SS_Kasyo->IsColHidden(c)) << c;
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(2), kStored);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(3), kWhite);
    // Row 1 is chosen at opening: its unit, method and header.
    EXPECT_EQ(f->CurrentHouhouID(), net);
    EXPECT_EQ(SurveyContext.調査設定ID, settingId);
    EXPECT_EQ(f->Label1_3->text(), QStringLiteral("河川名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.1"));
    EXPECT_EQ(f->Label2[4]->text(), QStringLiteral("2026年"));
    EXPECT_EQ(f->FrameKasyo->title(), QStringLiteral("調査地区・調査回・調査箇所・調査方法選択"));
    EXPECT_EQ(gridNames(f), QStringList{});
    // The stored unit shows its row; a count of 3 and no lengths (none stored: empty cells).
    f->SS_Kasyo->SetActiveCell(4, 2);
    EXPECT_EQ(gridNames(f), QStringList{QStringLiteral("アユ")});
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColCount, 1), QStringLiteral("3"));
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColMaxLength, 1), QString());
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColMinLength, 1), QString());
    EXPECT_EQ(f->LifeTypeNames().first(), QStringLiteral("純淡水魚"));
    // Loading a unit's rows fills many cells but is no edit, so the save button must stay disabled
    // after the switch.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Spot 2 has a setting of its own.
    f->SS_Kasyo->SetActiveCell(4, 3);
    EXPECT_EQ(SurveyContext.調査設定ID, other);
    EXPECT_EQ(SurveyContext.箇所番号, 2);
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Returns to the unit with a stored row, so that the picture shows a filled grid.
    f->SS_Kasyo->SetActiveCell(4, 2);
    screenshot(f, QStringLiteral("Gyo_G_Kekka.png"));
}

TEST_F(FishResultTest, ChecksRefuseMissingNamesCountsAndDuplicates)
{
    const int32_t net = riverUnit();
    struct Case {
        const char* what;
        QStringList names;
        QStringList counts;
        QString message;
        int col, row;
    };
    // The two texts for missing data differ only in ください against 下さい: the first is for a count,
    // the second for a name. A count of 0 is refused just like an empty one. For a duplicate the
    // later row is named, here row 3, although its count of 5 differs from the 1 in row 1.
    const Case cases[] = {
        {"empty count", {QStringLiteral("アユ"), QStringLiteral("オイカワ")}, {QStringLiteral("2"), QString()}, QStringLiteral("データを入力してください。"), 4, 2},
        {"zero count", {QStringLiteral("アユ")}, {QStringLiteral("0")}, QStringLiteral("データを入力してください。"), 4, 1},
        {"no name", {QString(), QStringLiteral("アユ")}, {QStringLiteral("1"), QStringLiteral("1")}, QStringLiteral("データを入力して下さい。"), 2, 1},
        {"same name, other counts",
         {QStringLiteral("アユ"), QStringLiteral("ウグイ"), QStringLiteral("アユ")},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")},
         QStringLiteral("種名が重複しています。"),
         2,
         3},
    };
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
        // Empty entries are skipped and not typed, so their cells stay untouched. Rows are filled
        // from the top because the next blank row appears only once the last one has been changed.
        for (int i = 0; i < c.names.size(); ++i) {
            if (!c.names[i].isEmpty()) typeCell(f->vaSpread1, Gyo_G_Kekka::ColName, i + 1, c.names[i]);
            if (!c.counts[i].isEmpty()) typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, i + 1, c.counts[i]);
        }
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // Exactly one box: the check stops at the first fault. The cursor then has to be in the
        // faulty cell, and the save button stays enabled so that the user can correct it and save
        // again.
        ASSERT_EQ(boxes.count(), 1) << c.what;
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << c.what << ": " << boxes.last().text.toStdString();
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.col) << c.what;
        EXPECT_EQ(f->vaSpread1->ActiveRow(), c.row) << c.what;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 0) << c.what;
        // The edits are still unsaved, so closing asks first. The answer is queued before close(),
        // and the title afterwards proves that this question was the last box shown.
        boxes.answer(vbYes);  // leave without saving
        f->close();
        EXPECT_EQ(boxes.last().title, QStringLiteral("終了処理")) << c.what;
    }
    {
        // Typing stops at 160 bytes; a longer name stored by other means is refused.
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数) VALUES (?, ?, ?, 1)"),
             {Value(settingId), Value(net), Value(QString(81, QChar(0x30A2)))});
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
        // 90 characters are typed and 80 remain, the most that fit in 160 bytes. This valid second
        // row also gives the save something to do, since loading the long name alone does not
        // enable the button.
        typeCell(f->vaSpread1, Gyo_G_Kekka::ColName, 2, QString(90, QChar(0x30A4)));
        EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColName, 2), QString(80, QChar(0x30A4)));
        typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 2, QStringLiteral("1"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("(81)文字のデータが入力されました。"))) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("全角(80)文字に制限されています。")));
        // The refusal points at the stored row 1 and not at the row just typed. The count of 1
        // below shows that the valid row 2 was not saved on its own: one bad row holds back the
        // whole unit.
        EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 1);
        boxes.answer(vbYes);
        f->close();
        exec(QStringLiteral("DELETE FROM T_魚類調査結果"));
    }
    // The same name under another method of the unit is fine.
    const int32_t dip = method(settingId, 2);
    // The duplicate check covers the rows of the chosen method. アユ is stored under dip here and
    // typed under the first unit, net, so two rows of that name must exist after the save.
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数) VALUES (?, ?, 'アユ', 3)"), {Value(settingId), Value(dip)});
    ScriptedMessages boxes;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    typeRow(f, 1, QStringLiteral("アユ"), QStringLiteral("4"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 種名 = 'アユ'")), 2);
}

// A length cell that holds no number (a person cannot type or paste one; the
// window itself could put one there) is refused by the save's check with a
// message and never stored as 0 or Null; a typed 0 is kept.
TEST_F(FishResultTest, ALengthCellHoldingNoNumberIsRefusedNotStoredAsZero)
{
    riverUnit();
    const struct {
        int col;
        const char* message;
    } cells[] = {{Gyo_G_Kekka::ColMaxLength, "1行目の最大長には数値を入力して下さい。"},
                 {Gyo_G_Kekka::ColMinLength, "1行目の最小長には数値を入力して下さい。"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.message);
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
        typeRow(f, 1, QStringLiteral("アユ"), QStringLiteral("2"));
        // The typed 0 serves both passes. In the first it is overwritten by the bad text in the
        // same cell; in the second it stays while the minimum length holds the bad text, and must
        // later be stored as 0 and not as Null.
        typeCell(f->vaSpread1, Gyo_G_Kekka::ColMaxLength, 1, QStringLiteral("0"));
        EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColMaxLength, 1), QStringLiteral("0"));
        // SetText goes past the filter for typed keys, which is the way to get a text that is no
        // number into the cell.
        f->vaSpread1->SetText(c.col, 1, QStringLiteral("約12"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.col);
        EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 0);
        // With a number in its place the row saves, the typed 0 as 0.
        retypeCell(f->vaSpread1, c.col, 1, QStringLiteral("12.5"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // The count is still 1 from the refusal before, so the second save showed no box.
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        const Value maxLength = db.input().Scalar(QStringLiteral("SELECT 最大長 FROM T_魚類調査結果"));
        const Value minLength = db.input().Scalar(QStringLiteral("SELECT 最小長 FROM T_魚類調査結果"));
        ASSERT_FALSE(maxLength.isNull());
        // In the first pass the maximum is 12.5 and the minimum was never filled, so it is Null.
        // In the second pass the maximum is the typed 0 and the minimum 12.5. An empty length and
        // a length of 0 therefore stay distinct in the table.
        EXPECT_EQ(vb::CDbl(maxLength), c.col == Gyo_G_Kekka::ColMaxLength ? 12.5 : 0.0);
        if (c.col == Gyo_G_Kekka::ColMinLength) EXPECT_EQ(vb::CDbl(minLength), 12.5);
        else EXPECT_TRUE(minLength.isNull());
        f->close();
        exec(QStringLiteral("DELETE FROM T_魚類調査結果"));
    }
}

// Follows rows through a first save, a reopening, moves, a rename and further saves. 入力順1 is the
// row's identity and stays with it, while 入力順2 is its position and is written anew from the grid
// order.
TEST_F(FishResultTest, MovedRowsSaveInOrderEachUnderItsOwnNumber)
{
    const int32_t net = riverUnit();
    ScriptedMessages boxes;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    typeRow(f, 1, QStringLiteral("アユ"), QStringLiteral("3"));
    chooseLife(f, 1, 1);  // 回遊魚
    typeCell(f->vaSpread1, Gyo_G_Kekka::ColMaxLength, 1, QStringLiteral("12.3"));
    typeRow(f, 2, QStringLiteral("オイカワ"), QStringLiteral("15"));
    toggle(f->vaSpread1, Gyo_G_Kekka::ColSpecimen, 2);
    typeRow(f, 3, QStringLiteral("カワムツ"), QStringLiteral("2"));
    typeCell(f->vaSpread1, Gyo_G_Kekka::ColRemarks, 3, QStringLiteral("稚魚"));
    // Three typed rows and the blank one after them: each change in the last row adds the next.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 4);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    const long ayu = idOf(QStringLiteral("アユ")), oikawa = idOf(QStringLiteral("オイカワ")), kawamutsu = idOf(QStringLiteral("カワムツ"));
    EXPECT_TRUE(ayu > 0 && oikawa > 0 && kawamutsu > 0 && ayu != oikawa && oikawa != kawamutsu && ayu != kawamutsu);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:アユ:%1").arg(ayu), QStringLiteral("2:オイカワ:%1").arg(oikawa),
                                     QStringLiteral("3:カワムツ:%1").arg(kawamutsu)}));
    // The grid shows the numbers the database gave.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColOrder1, 2), QString::number(oikawa));
    {
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_魚類調査結果 WHERE 種名 = 'アユ'"), kRsReadOnly);
        EXPECT_EQ(rs->Fields(QStringLiteral("調査設定ID")).Lng(), settingId);
        EXPECT_EQ(rs->Fields(QStringLiteral("方法ID")).Lng(), net);
        EXPECT_EQ(rs->Fields(QStringLiteral("魚類生活型コード")).Lng(), 2);
        EXPECT_EQ(rs->Fields(QStringLiteral("個体数")).Lng(), 3);
        EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("最大長")).Dbl(), 12.3);
        EXPECT_TRUE(rs->Fields(QStringLiteral("最小長")).IsNull());  // left empty: not measured
        EXPECT_EQ(rs->Fields(QStringLiteral("GISリンクキー")).Str(), QStringLiteral("GK-1-1-1"));
        // A newly typed name has no species codes yet. They stay Null at saving, and the update
        // further down puts some in to see whether later saves keep them.
        EXPECT_TRUE(rs->Fields(QStringLiteral("種コード")).IsNull());
        EXPECT_TRUE(rs->Fields(QStringLiteral("目録階層コード")).IsNull());
        EXPECT_FALSE(rs->Fields(QStringLiteral("標本")).Bool());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 種名 = 'オイカワ' AND 標本 = True")), 1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査結果"), kProject));

    // The name check resolved アユ meanwhile; a row added behind the form's back stays untouched.
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種コード = 19000123, 目録階層コード = 0 WHERE 種名 = 'アユ'"));
    // Position 9 puts the row behind the three saved ones, so it is loaded as row 4 when the form
    // is opened again.
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数, 入力順2) VALUES (?, ?, 'ヨソモノ', 1, 9)"), {Value(settingId), Value(net)});
    f->close();
    f = open(Gyo_G_Kekka::RiverDistricts);
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("アユ"), QStringLiteral("オイカワ"), QStringLiteral("カワムツ"), QStringLiteral("ヨソモノ")}));
    // From here on the grid and the table disagree on purpose: the grid still holds ヨソモノ, whose
    // stored row is gone, and knows nothing of ヨソモノ2. The save must cope with both without
    // touching the unknown row.
    exec(QStringLiteral("DELETE FROM T_魚類調査結果 WHERE 種名 = 'ヨソモノ'"));
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数, 入力順2) VALUES (?, ?, 'ヨソモノ2', 1, 9)"), {Value(settingId), Value(net)});
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColLife, 1), QStringLiteral("回遊魚"));
    // カワムツ up twice, then アユ (now row 2) down once: カワムツ, オイカワ, アユ.
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 3);
    EXPECT_TRUE(f->Command2[0]->isEnabled());
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    // The cursor moves along with the row, so a second click carries on with the same one. At row
    // 1 the up button is disabled, as there is nowhere left to go.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 2);
    QTest::mouseClick(f->Command2[1], Qt::LeftButton);
    // After a move every row keeps its cell kinds.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(f->vaSpread1->CellTypeAt(Gyo_G_Kekka::ColCount, r), CellTypeInteger) << r;
        EXPECT_EQ(f->vaSpread1->CellTypeAt(Gyo_G_Kekka::ColLife, r), CellTypeComboBox) << r;
        EXPECT_EQ(f->vaSpread1->CellTypeAt(Gyo_G_Kekka::ColMaxLength, r), CellTypeFloat) << r;
    }
    // The last data row cannot go down.
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 4);
    EXPECT_FALSE(f->Command2[1]->isEnabled());
    retypeCell(f->vaSpread1, Gyo_G_Kekka::ColName, 3, QStringLiteral("アユ（改）"));  // renamed: the codes stay until the next check
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Five names appear although the grid held four: after the save the rows are read again from
    // the table, which brings in ヨソモノ2.
    EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("カワムツ"), QStringLiteral("オイカワ"), QStringLiteral("アユ（改）"), QStringLiteral("ヨソモノ"),
                                         QStringLiteral("ヨソモノ2")}));
    const long yosomono2 = idOf(QStringLiteral("ヨソモノ2"));
    const long readded = idOf(QStringLiteral("ヨソモノ"));  // deleted behind the form: added again under a new number
    EXPECT_GT(readded, yosomono2);
    // The saved rows are renumbered 1 to 4 by position, yet カワムツ, オイカワ and アユ keep their 入力順1.
    // ヨソモノ2 was not in the grid when it was saved, so it keeps its 9.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:カワムツ:%1").arg(kawamutsu), QStringLiteral("2:オイカワ:%1").arg(oikawa),
                                     QStringLiteral("3:アユ（改）:%1").arg(ayu), QStringLiteral("4:ヨソモノ:%1").arg(readded),
                                     QStringLiteral("9:ヨソモノ2:%1").arg(yosomono2)}));
    // The row is found by its number because its name has changed. A save that deleted and
    // inserted the rows again would have lost the 種コード, which the grid rows here never edited.
    EXPECT_EQ(count(QStringLiteral("SELECT 種コード FROM T_魚類調査結果 WHERE 入力順1 = ?"), {Value(static_cast<int>(ayu))}), 19000123);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 種名 = 'カワムツ' AND 備考 = '稚魚'")), 1);
    // Delete in the life-form column clears the choice; saved as Null.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColLife, 3), QStringLiteral("回遊魚"));
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColLife, 3);
    f->vaSpread1->activateWindow();
    f->vaSpread1->setFocus();
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Gyo_G_Kekka::ColLife, 3), -1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 入力順1 = ? AND 魚類生活型コード Is Null"), {Value(static_cast<int>(ayu))}), 1);
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
}

// The picker hands over a name in two ways: on Ctrl+E in the name column, whatever the setting,
// and on entering that column while InpAssist is 1. A taken name has to count as an edit, enabling
// the save and adding the next blank row.
TEST_F(FishResultTest, SpeciesPickerByCtrlEAlwaysAndOnEnteringOnlyWhenOn)
{
    riverUnit();
    ASSERT_TRUE(CreateInputAssist(1));
    ScriptedMessages boxes;
    AppConfig.InpAssist = 0;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    // Set again after opening, so that the assist is off in the following steps whatever value the
    // opening left behind.
    AppConfig.InpAssist = 0;
    // Nothing picked yet: Ctrl+E leaves the cell and the save state alone.
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 1);
    // The key is passed as a variable because the handler can change it: 0 afterwards means that
    // the form has consumed the key, while an unchanged value means that it was left to the grid.
    // The second argument, 2, is the mask for Ctrl.
    int key = Qt::Key_E;
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColName, 1), QString());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Entering column 2 with the assist off takes nothing.
    InputAssist->Pick(QStringLiteral("カワヨシノボリ"));
    // The cursor leaves the name column first, since only a real change of cell counts as entering
    // it.
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColCount, 1);
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 1);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColName, 1), QString());
    // Ctrl+E takes the picked name and counts as a change of the last row.
    key = Qt::Key_E;
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColName, 1), QStringLiteral("カワヨシノボリ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    // With the assist on, entering column 2 of the next row takes the name too.
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("ドンコ"));
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColCount, 2);
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColName, 2), QStringLiteral("ドンコ"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    // Outside column 2 Ctrl+E is no fetch.
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColRemarks, 3);
    key = Qt::Key_E;
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColRemarks, 3), QString());
    EXPECT_EQ(key, Qt::Key_E);
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
}

// Hidden columns must not cost data. The stored life form and sighting of an existing row have to
// survive an edit of its count, and a new row, where the user cannot reach these cells, gets Null
// and False.
TEST_F(FishResultTest, DamEditionHidesLifeFormAndSightingAndKeepsTheirStoredValues)
{
    struct Case {
        Gyo_G_Kekka::Kind kind;
        QString table;
        QString mapKey;
        QString frame;
    };
    // A river-type unit and a lake unit of one dam project.
    const int32_t riverMethod = riverUnit();
    const int32_t riverSetting = settingId;
    district(2, 1);
    spot(2, 1, 1, true);
    const int32_t lakeSetting = setting(2, 1, 1);
    const int32_t lakeMethod = method(lakeSetting, 0, QStringLiteral("18節"), true);
    // Both tables get a row of the same name with life form 2 and sighting True. The map key is
    // left out on purpose: it is Null now, so finding it later proves that the save has filled it
    // in.
    for (const auto& [table, s, m] : {std::tuple{QStringLiteral("T_魚類調査結果"), riverSetting, riverMethod},
                                      std::tuple{QStringLiteral("T_魚類調査結果_ダム湖"), lakeSetting, lakeMethod}})
        exec(QStringLiteral("INSERT INTO ") + table +
                 QStringLiteral(" (調査設定ID, 方法ID, 種名, 魚類生活型コード, 個体数, 目視観察, 入力順2) VALUES (?, ?, 'ワカサギ', 2, 5, True, 1)"),
             {Value(s), Value(m)});
    const Case cases[] = {{Gyo_G_Kekka::RiverDistricts, QStringLiteral("T_魚類調査結果"), QStringLiteral("GK-1-1-1"), QStringLiteral("調査地区・調査回・調査箇所・調査方法選択")},
                          {Gyo_G_Kekka::LakeDistricts, QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("GK-2-1-1"), QStringLiteral("調査地区・調査回・調査方法選択")}};
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(c.kind, true);
        // The project has a river and a lake unit, yet each form lists one: its own kind.
        ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1) << c.kind;
        EXPECT_EQ(f->FrameKasyo->title(), c.frame);
        EXPECT_TRUE(f->vaSpread1->IsColHidden(Gyo_G_Kekka::ColLife));
        EXPECT_TRUE(f->vaSpread1->IsColHidden(Gyo_G_Kekka::ColSight));
        EXPECT_EQ(f->Label1_3->text(), QStringLiteral("ダム名"));
        EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
        EXPECT_EQ(f->ResultTable(), c.table);
        ASSERT_EQ(gridNames(f), QStringList{QStringLiteral("ワカサギ")}) << c.kind;
        EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
        typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 1, QStringLiteral("7"));
        typeRow(f, 2, QStringLiteral("オオクチバス"), QStringLiteral("1"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        // A single query asks for the new count, the untouched hidden values and the map key
        // together, so a row that has just some of them right gives 0.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + c.table +
                        QStringLiteral(" WHERE 種名 = 'ワカサギ' AND 個体数 = 7 AND 魚類生活型コード = 2 AND 目視観察 = True AND GISリンクキー = ?"),
                        {Value(c.mapKey)}),
                  1)
            << c.kind;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + c.table +
                        QStringLiteral(" WHERE 種名 = 'オオクチバス' AND 魚類生活型コード Is Null AND 目視観察 = False")),
                  1);
        EXPECT_TRUE(HasTableStamp(c.table, kProject)) << c.kind;
        if (c.kind == Gyo_G_Kekka::LakeDistricts) {
            EXPECT_EQ(SurveyContext.箇所番号, 1);
            EXPECT_EQ(SurveyContext.調査設定ID, lakeSetting);
            screenshot(f, QStringLiteral("Gyo_G_Kekka_Dam.png"));
        }
        f->close();
    }
}

// Takes one stored code, 77, through three passes: left alone it stays 77, after Delete it becomes
// Null, and after a choice it takes the code of the first list entry.
TEST_F(FishResultTest, ALifeFormTheListDoesNotOfferStaysAsStoredUntilTheCellIsChanged)
{
    // A row brought in with a life-form code the master does not carry.
    const int32_t net = riverUnit();
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 魚類生活型コード, 個体数, 入力順2) VALUES (?, ?, 'アユ', 77, 3, 1)"),
         {Value(settingId), Value(net)});
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 魚類生活型コード, 個体数, 入力順2) VALUES (?, ?, 'オイカワ', 2, 4, 2)"),
         {Value(settingId), Value(net)});
    const int32_t firstCode = MasterCacheLists.魚類生活型マスタ[1].Code;
    // If the master did offer 77, the combo box would show it as a choice and the case would prove
    // nothing.
    ASSERT_NE(firstCode, 77);
    enum Touch { Untouched, DeleteKey, Choice };
    struct Case {
        Touch touch;
        Value expected;
    };
    for (const Case& c : {Case{Untouched, Value(77)}, Case{DeleteKey, Value::null()}, Case{Choice, Value(firstCode)}}) {
        // Earlier passes overwrite the code, so it is put back to 77 before the form loads the
        // row.
        exec(QStringLiteral("UPDATE T_魚類調査結果 SET 魚類生活型コード = 77 WHERE 種名 = 'アユ'"));
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
        ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("アユ"), QStringLiteral("オイカワ")}));
        // No choice is shown, exactly as for an empty life form. The selection alone thus cannot
        // tell the two apart, and the form has to remember the stored code beside it.
        EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Gyo_G_Kekka::ColLife, 1), -1) << c.touch;
        if (c.touch == DeleteKey) {
            f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColLife, 1);
            f->vaSpread1->setFocus();
            QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
        } else if (c.touch == Choice) {
            chooseLife(f, 1, 0);
        }
        // Another row's edit, then the save writes the unit's rows.
        retypeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 2, QStringLiteral("6"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_EQ(count(QStringLiteral("SELECT 個体数 FROM T_魚類調査結果 WHERE 種名 = 'オイカワ'")), 6) << c.touch;
        const Value life = db.input().Scalar(QStringLiteral("SELECT 魚類生活型コード FROM T_魚類調査結果 WHERE 種名 = 'アユ'"));
        // Null is compared first and the numbers only when both sides have one, so that a Null is
        // never converted to a number.
        EXPECT_EQ(life.isNull(), c.expected.isNull()) << c.touch;
        if (!c.expected.isNull() && !life.isNull()) EXPECT_EQ(vb::CLng(life), vb::CLng(c.expected)) << c.touch;
        f->close();
    }
}

// A stored 魚類生活型コード the life-type list does not offer (brought in by an
// import, or a master entry gone) shows no choice and is saved back as stored
// when the row is saved for another edit, also after a row move; choosing an
// entry replaces it, Delete in the cell empties it.
TEST_F(FishResultTest, ALifeTypeTheListDoesNotOfferStaysAsStoredUntilChosenOrDeleted)
{
    const int32_t m = riverUnit();
    // Both rows carry 77, so whichever of them is moved or edited, a lost code shows up as a count
    // below 2.
    for (const auto& [name, order] : {std::pair{QStringLiteral("ワカサギ"), 1}, std::pair{QStringLiteral("アユ"), 2}})
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 魚類生活型コード, 個体数, 入力順2) VALUES (?, ?, ?, 77, 5, ?)"),
             {Value(settingId), Value(m), Value(name), Value(order)});
    ASSERT_GE(UBound(MasterCacheLists.魚類生活型マスタ), 1);
    const int32_t firstLife = MasterCacheLists.魚類生活型マスタ[1].Code;
    ScriptedMessages boxes;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("ワカサギ"), QStringLiteral("アユ")}));
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Gyo_G_Kekka::ColLife, 1), -1);
    auto lifeOf = [&](const QString& name) {
        return db.input().Scalar(QStringLiteral("SELECT 魚類生活型コード FROM T_魚類調査結果 WHERE 種名 = ?"), {Value(name)});
    };

    // Another cell edited, the rows moved: both keep 77.
    typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 1, QStringLiteral("7"));
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 1);
    // ワカサギ goes from row 1 to row 2 and アユ up to row 1. The remembered code has to travel with its
    // row, since the combo box shows nothing that could be carried over.
    QTest::mouseClick(f->Command2[1], Qt::LeftButton);
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("アユ"), QStringLiteral("ワカサギ")}));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 魚類生活型コード = 77")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT 個体数 FROM T_魚類調査結果 WHERE 種名 = 'ワカサギ'")), 7);

    // An entry chosen for アユ replaces its code; Delete empties ワカサギ's.
    chooseLife(f, 1, 0);
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColLife, 2);
    f->vaSpread1->setFocus();
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(vb::CLng(lifeOf(QStringLiteral("アユ"))), firstLife);
    EXPECT_TRUE(lifeOf(QStringLiteral("ワカサギ")).isNull());
}

// Makes a save fail at different points by renaming a table it needs. The save has to be all or
// nothing: no row stored, the unit still white, the typed rows still in the grid and the save
// button enabled for another try.
TEST_F(FishResultTest, FailedSaveKeepsTheGridAndSaveAndWritesNothing)
{
    riverUnit();
    struct Case {
        const char* what;
        QString table;  // moved away after opening
        int answers;    // "処理を再実行しますか？" answered No
        int boxes;      // boxes shown at the least
    };
    // The spot table gives the rows their map link key: a save that cannot
    // read it fails rather than storing rows without their key.
    const Case cases[] = {{"result table missing", QStringLiteral("T_魚類調査結果"), 1, 2},
                          {"stamp table missing", QStringLiteral("T_データ更新日"), 1, 2},
                          {"spot table missing", QStringLiteral("T_魚類調査箇所"), 0, 1}};
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
        typeRow(f, 1, QStringLiteral("ウグイ"), QStringLiteral("8"));
        typeRow(f, 2, QStringLiteral("モツゴ"), QStringLiteral("1"));
        // The table is renamed after the form has opened and the rows are typed, so it is the save
        // that fails and not the loading.
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral(" RENAME TO ") + c.table + QStringLiteral("_退避"));
        for (int i = 0; i < c.answers; ++i) boxes.answer(vbNo);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // Renamed back before the checks, because they count rows in T_魚類調査結果, which in the first
        // pass would not exist under that name.
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral("_退避 RENAME TO ") + c.table);
        EXPECT_EQ(boxes.unusedAnswers(), 0) << c.what;
        EXPECT_GE(boxes.count(), c.boxes) << c.what;
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ")) << c.what;
        EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("ウグイ"), QStringLiteral("モツゴ")})) << c.what;
        EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Kekka::ColCount, 1), QStringLiteral("8"));
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        // With the stamp table missing the result table itself could be written, so a count of 0
        // shows that the rows are not kept when a later step of the save fails.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 0) << c.what;
        EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
        // The edits are still there to save once the table is back.
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 2) << c.what;
        exec(QStringLiteral("DELETE FROM T_魚類調査結果"));
        f->close();
    }
}

// Choosing another unit with unsaved rows asks first. Cancel keeps the old unit, Yes saves and
// then moves on, and Yes with rows the check refuses keeps the old unit as well. In both refusals
// the list's cursor has to return to row 1, or it would point at a unit other than the one being
// edited.
TEST_F(FishResultTest, SavingWhileChangingUnitsAsksAndStaysOnFailureOrCancel)
{
    const int32_t net = riverUnit();
    const int32_t dip = method(settingId, 2);
    ScriptedMessages boxes;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    // The count of 0 is there to be refused by the check later on, while still making the unit
    // count as edited.
    typeRow(f, 1, QStringLiteral("ナマズ"), QStringLiteral("0"));
    boxes.answer(vbCancel);
    f->SS_Kasyo->SetActiveCell(4, 2);
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    EXPECT_EQ(f->CurrentHouhouID(), net);
    // Yes with a count of 0: refused, the list stays.
    boxes.answer(vbYes);
    f->SS_Kasyo->SetActiveCell(4, 2);
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力してください。")));
    typeCell(f->vaSpread1, Gyo_G_Kekka::ColCount, 1, QStringLiteral("2"));
    boxes.answer(vbYes);
    f->SS_Kasyo->SetActiveCell(4, 2);
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 2);
    EXPECT_EQ(f->CurrentHouhouID(), dip);
    // The row is stored under net, the unit being left, and not under dip, which is already
    // current by the time of this check.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 方法ID = ? AND 種名 = 'ナマズ'"), {Value(net)}), 1);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_EQ(gridNames(f), QStringList{});
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(FishResultTest, RowDeletedRightAfterItsFirstSaveLeavesTheTableAndItsNumberIsNotReused)
{
    riverUnit();
    ScriptedMessages boxes;
    Gyo_G_Kekka* f = open(Gyo_G_Kekka::RiverDistricts);
    typeRow(f, 1, QStringLiteral("アユ"), QStringLiteral("1"));
    typeRow(f, 2, QStringLiteral("ウナギ"), QStringLiteral("2"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    const long unagi = idOf(QStringLiteral("ウナギ"));
    // Delete row 2 (ウナギ) at once; Cancel first keeps it.
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 2);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 2);
    // The same click as before, now answered with OK: the row goes from the table at once, without
    // a save. That needs the number which the first save gave the row, so the grid must have taken
    // it over.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 1);
    EXPECT_EQ(gridNames(f), QStringList{QStringLiteral("アユ")});
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    // The method keeps the setting alive.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 調査設定ID = ?"), {Value(settingId)}), 1);
    // A new row never gets the deleted number back.
    typeRow(f, 2, QStringLiteral("ドジョウ"), QStringLiteral("4"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_GT(idOf(QStringLiteral("ドジョウ")), unagi);
    // An unsaved row goes from the grid only; the last stored row turns the unit white.
    typeRow(f, 3, QStringLiteral("メダカ"), QStringLiteral("9"));
    f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 3);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 2);
    // A row that was never saved is dropped without touching the table. The save button stays
    // enabled from the typing before.
    EXPECT_TRUE(f->Command1[0]->isEnabled());  // the other rows' state is kept
    // Row 1 is deleted twice, because after the first deletion the remaining row moves up into its
    // place.
    for (int i = 0; i < 2; ++i) {
        f->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 1);
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 0);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

}  // namespace

namespace {

// SurveyContext is one global for both forms and holds the unit chosen last. Each form must
// therefore save and delete by the unit it remembers itself, or the river form's rows would end up
// under the lake setting.
TEST_F(FishResultTest, TwoResultFormsOpenEachSavesAndDeletesUnderItsOwnUnit)
{
    const int32_t riverMethod = riverUnit();
    const int32_t riverSetting = settingId;
    district(2, 1);
    spot(2, 1, 1, true);
    const int32_t lakeSetting = setting(2, 1, 1);
    method(lakeSetting, 0, QStringLiteral("18節"), true);
    ScriptedMessages boxes;
    Gyo_G_Kekka* river = open(Gyo_G_Kekka::RiverDistricts, true);
    // The next open() replaces opener, so the river form's opener is held separately. The case
    // deletes it at the end, and TearDown then finds a null QPointer in its list and does not
    // delete it twice.
    QPointer<QWidget> riverOpener = opener;
    typeRow(river, 1, QStringLiteral("アユ"), QStringLiteral("3"));
    QTest::mouseClick(river->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The lake form is opened beside it and its unit is chosen last.
    Gyo_G_Kekka* lake = open(Gyo_G_Kekka::LakeDistricts, true);
    typeRow(lake, 1, QStringLiteral("ワカサギ"), QStringLiteral("40"));
    QTest::mouseClick(lake->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Makes sure that the global really points at the lake unit before the river form saves;
    // without this the following checks would pass trivially.
    ASSERT_EQ(SurveyContext.調査設定ID, lakeSetting);
    // A row typed and saved in the river form goes under the river unit.
    river->activateWindow();
    // Typed keys go to the widget with the focus, so the river window has to be active first,
    // otherwise the text could land in the lake form.
    ASSERT_TRUE(test::WaitActive(river));
    typeRow(river, 2, QStringLiteral("ウナギ"), QStringLiteral("2"));
    QTest::mouseClick(river->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 調査設定ID = ? AND 方法ID = ?"), {Value(riverSetting), Value(riverMethod)}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 調査設定ID = ?"), {Value(lakeSetting)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果_ダム湖 WHERE 調査設定ID = ?"), {Value(lakeSetting)}), 1);
    // The lake form saves again; the river form's row delete takes its own row.
    lake->activateWindow();
    ASSERT_TRUE(test::WaitActive(lake));
    typeCell(lake->vaSpread1, Gyo_G_Kekka::ColCount, 1, QStringLiteral("41"));
    QTest::mouseClick(lake->Command1[0], Qt::LeftButton);
    ASSERT_EQ(SurveyContext.調査設定ID, lakeSetting);
    // The lake form has just saved and the global still names its unit, while the river form now
    // deletes. The row that goes has to be アユ of the river unit.
    river->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(river->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(gridNames(river), QStringList{QStringLiteral("ウナギ")});
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 種名 = 'アユ'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 種名 = 'ウナギ' AND 調査設定ID = ?"), {Value(riverSetting)}), 1);
    // The lake unit keeps its setting and its row.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 調査設定ID = ?"), {Value(lakeSetting)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果_ダム湖 WHERE 種名 = 'ワカサギ' AND 個体数 = 41 AND 調査設定ID = ?"),
                    {Value(lakeSetting)}),
              1);
    // And the lake form deletes its own row afterwards.
    lake->vaSpread1->SetActiveCell(Gyo_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(lake->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果_ダム湖")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 1);
    river->close();
    lake->close();
    delete riverOpener.data();
}

}  // namespace
