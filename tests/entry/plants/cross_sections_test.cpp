// The vegetation cross-section forms of both editions as a person uses them:
// districts (Syo_Danmen_Tiku), cross-sections with their figure
// (Syo_Danmen_Kai) and the species along a section (Sho_Danmen), with the
// deletes that take everything below them and the failures that must leave
// the database as it was.

#include "PlantFixture.h"
#include "entry/plants/CrossSectionResultForm.h"
#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantPictureRoundForm.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "projects/PictureFile.h"
#include "support/GridColors.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::OnModal;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;
using fendle::test::TypeCell;

namespace {


// The seeding helpers write rows straight into the tables; a test then shows one of the forms,
// works its widgets and reads the outcome back with SQL. openBaseMap() opens the project and
// points the data path at a temporary folder, so it comes before the seeding, and the rows a form
// should list are in place before show().
class CrossSectionTest : public fendle::test::PlantFixture {
protected:
    // The data path is a global setting, so its value is kept here and put back in TearDown(). The
    // picker reads nextPick when it is called, so a test sets that before clicking the file
    // button. It also captures this fixture, which is why TearDown() clears it.
    void SetUp() override
    {
        PlantFixture::SetUp();
        savedDataPath = AppConfig.DataPath;
        SetPictureFilePicker([this](QWidget*, const QString&, const QString&, const QString&) { return nextPick; });
    }
    void TearDown() override
    {
        SetPictureFilePicker({});
        PlantFixture::TearDown();
        AppConfig.DataPath = savedDataPath;
    }
    // A base-map project with the photo folder in a temporary place.
    void openBaseMap(bool dam)
    {
        openProject(2, dam);
        AppConfig.DataPath = photos.path() + u'/';
        // This number is also a folder name: figures are expected under P2026_3/Danmen in the
        // photos folder, the path figureFolder() builds.
        CurrentGyomu.調査管理番号 = QStringLiteral("P2026_3");
        // The two river sections lie on different rivers, so choosing one in the district form can
        // be seen to change the river.
        for (const auto& [river, order, name] : std::vector<std::tuple<int, int, QString>>{{kIshikari, 1, QStringLiteral("上流")},
                                                                                           {kSorachi, 2, QStringLiteral("下流")}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(river), Value(order), Value(name)});
    }
    // The number text is "D-" plus the district, which addRound() looks for in its list. Every
    // district starts on kIshikari, so a stored kSorachi must come from the form.
    void district(int d, int project = kProject)
    {
        exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名) VALUES (?, ?, ?, ?, ?)"),
             {Value(project), Value(d), Value(kIshikari), Value(QStringLiteral("D-%1").arg(d)), Value(QStringLiteral("断面%1").arg(d))});
    }
    // A period; items says which surveys it includes (調査項目コード2 composition, 4 cross-section).
    void period(int no, bool composition, bool section)
    {
        // no is stored both as the round number and as the season code; the section flag decides
        // whether the cross-section form offers the period.
        exec(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期, 調査項目コード1, 調査項目コード2, 調査項目コード4) "
                            "VALUES (?, ?, ?, ?, '0', ?, ?)"),
             {Value(kProject), Value(no), Value(no), Value(QStringLiteral("第%1期").arg(no)), Value(composition ? "1" : "0"), Value(section ? "1" : "0")});
    }
    // The link key is RSS9, the project's last digit, the district and the round: district 1,
    // round 1 of project 40004 gets RSS9411. The 9 keeps these keys apart from the RSS0001 and
    // RSS0002 the form draws. The generated 調査断面ID is returned, because species rows refer to
    // their section by it.
    int32_t section(int d, int r, int project = kProject, const QString& file = QString())
    {
        exec(QStringLiteral("INSERT INTO T_植生断面調査回 (業務コード, 調査地区, 調査回, GISリンクキー, 調査年月日1, ファイル名) VALUES (?, ?, ?, ?, ?, ?)"),
             {Value(project), Value(d), Value(r), Value(QStringLiteral("RSS9%1%2%3").arg(project % 10).arg(d).arg(r)), Value(QDate(2026, 6, 1)),
              Value(file)});
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(project), Value(d), Value(r)}));
    }
    // Rows get layer 4, the stretch 0 to 5 and 入力順2 = 1 each time, so several rows of one section
    // have equal values there. id must come from section() for the same district and round.
    void species(int32_t id, int d, int r, const QString& name, int community = 1001)
    {
        exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID, 調査地区, 調査回, 種名, 植生群落コード, 植生階層コード, 距離1, 距離2, 入力順2) "
                            "VALUES (?, ?, ?, ?, ?, 4, 0, 5, 1)"),
             {Value(static_cast<int>(id)), Value(d), Value(r), Value(name), Value(community)});
    }
    // The handler is registered before the click, because the modal dialog holds the click up
    // until it closes. It finds the district by its D- text, so that district must have been
    // seeded, then sets the round and calls Add().
    void addRound(RoundForm* f, int district, int round)
    {
        OnModal<All_AddData>([district, round](All_AddData* d) {
            d->Combo1[1]->setCurrentIndex(d->Combo1[1]->findText(QStringLiteral("D-%1").arg(district)));
            d->imNumber1[1]->SetStoredValue(Value(round));
            d->Add();
        });
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    }
    // The colour changes the file's content, so two pictures can share a name and still differ.
    // Writing the same name again overwrites the earlier source file.
    QString jpeg(const QString& name, QColor colour = Qt::darkGreen)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = source.file(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    QString figureFolder() const { return photos.path() + QStringLiteral("/P2026_3/Danmen/"); }
    // Reads rows of kProject. Null comes back as "<null>" and so cannot pass for empty text;
    // column goes into the SQL as it stands.
    QString roundText(int d, int r, const QString& column)
    {
        const Value v = db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_植生断面調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(kProject), Value(d), Value(r)});
        return v.isNull() ? QStringLiteral("<null>") : vb::CStr(v);
    }
    static QStringList listed(const UnitGrid* g)
    {
        QStringList out;
        for (int r = 1; r <= g->MaxRows(); ++r) out << g->GetText(1, r) + QLatin1Char('-') + g->GetText(2, r);
        return out;
    }
    // Qt emits activated just for a choice by the user, so setCurrentIndex() alone would leave
    // handlers of that signal unrun. Emitting it by hand imitates the user's choice.
    static void choose(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Pictures are created in source and the form copies them into photos, so a file under photos
    // is the form's work unless the test put it there.
    fendle::test::TempFolder photos, source;
    QString savedDataPath, nextPick;
};

// --------------------------------------------------------------------------
// Districts

TEST_F(CrossSectionTest, DistrictSavesEveryColumnInTheRiverEdition)
{
    openBaseMap(false);
    district(1);
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Tiku>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植生断面調査地区入力"));
    EXPECT_EQ(f->Text1->maxLength(), 20);
    choose(f->Cmb_Judan_Kubun, f->Cmb_Judan_Kubun->findText(QStringLiteral("下流")));
    // The district was seeded on kIshikari, while the 下流 section belongs to kSorachi: the river
    // follows the choice without being set itself.
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("空知川"));
    f->Text3->setText(QStringLiteral("D-1"));
    f->Text4->setText(QStringLiteral("滝川\r\n橋下"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("滝川橋下"));
    f->Check1->setChecked(true);
    TypeBox(f->ImNumber1[0], QStringLiteral("3.5"));
    TypeBox(f->ImNumber1[1], QStringLiteral("4.0"));
    f->Combo3->setCurrentIndex(5);
    f->Text1->setText(QStringLiteral("中州"));
    TypeBox(f->ImNumber2, QStringLiteral("650"));
    f->Txt_Konkyo->setText(QStringLiteral("前回と同じ断面"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_植生断面調査地区 WHERE 業務コード = ? AND 調査地区 = 1"), kRsReadOnly, {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(QStringLiteral("河川コード")).Lng(), kSorachi);
    EXPECT_EQ(rs->Fields(QStringLiteral("地区名")).Str(), QStringLiteral("滝川橋下"));
    EXPECT_EQ(rs->Fields(QStringLiteral("総合調査地区")).Lng(), 1);
    EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("距離1")).Dbl(), 3.5);
    // Position 5 is compared through its item data, as the column keeps the code and not the
    // position.
    EXPECT_EQ(rs->Fields(QStringLiteral("左右岸コード")).Lng(), f->Combo3->itemData(5).toInt());
    EXPECT_EQ(rs->Fields(QStringLiteral("位置その他")).Str(), QStringLiteral("中州"));
    EXPECT_EQ(rs->Fields(QStringLiteral("河床勾配")).Lng(), 650);
    EXPECT_EQ(rs->Fields(QStringLiteral("選定根拠")).Str(), QStringLiteral("前回と同じ断面"));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kStored);
    screenshot(f, QStringLiteral("Syo_Danmen_Tiku_river.png"));
}

TEST_F(CrossSectionTest, DamEditionKeepsDistancesAndGradientAndStoresNoPosition)
{
    openBaseMap(true);
    district(1);
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Tiku>(kStageField);
    EXPECT_TRUE(f->ImNumber1[0]->isVisible());
    EXPECT_TRUE(f->ImNumber2->isVisible());
    // The position list and the check box are hidden in this edition. Their columns still get
    // settled values on saving, checked below: -1 and 0, with Null for the position text.
    EXPECT_FALSE(f->Combo3->isVisible());
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_EQ(f->LblDistance->text(), QStringLiteral("ダムサイトからの距離"));
    EXPECT_EQ(f->LblSection->text(), QStringLiteral("ダム湖環境エリア区分"));
    choose(f->Cmb_Judan_Kubun, 0);
    TypeBox(f->ImNumber1[0], QStringLiteral("1.2"));
    TypeBox(f->ImNumber2, QStringLiteral("300"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_植生断面調査地区 WHERE 業務コード = ? AND 調査地区 = 1"), kRsReadOnly, {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("距離1")).Dbl(), 1.2);
    EXPECT_EQ(rs->Fields(QStringLiteral("河床勾配")).Lng(), 300);
    EXPECT_EQ(rs->Fields(QStringLiteral("左右岸コード")).Lng(), -1);
    EXPECT_EQ(rs->Fields(QStringLiteral("総合調査地区")).Lng(), 0);
    EXPECT_TRUE(rs->Fields(QStringLiteral("位置その他")).IsNull());
    screenshot(f, QStringLiteral("Syo_Danmen_Tiku_dam.png"));
}

TEST_F(CrossSectionTest, DistrictDeleteTakesItsSectionsAndSpeciesOnlyAndStampsEachTable)
{
    openBaseMap(false);
    district(1);
    district(2);
    district(1, 40004);  // the same number in another project
    // Three sections mark the bounds of the delete: one below the deleted district, one in the
    // sibling district, and one with the same district and round numbers in another project.
    // Species rows hang on 調査断面ID, so the counts below can tell them apart.
    const int32_t mine = section(1, 1);
    const int32_t sibling = section(2, 1);
    const int32_t other = section(1, 1, 40004);
    species(mine, 1, 1, QStringLiteral("ヨシ"));
    species(sibling, 2, 1, QStringLiteral("オギ"));
    species(other, 1, 1, QStringLiteral("ツルヨシ"));
    // Cleared after the seeding and before the form opens, so the stamps counted at the end come
    // from the delete.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Tiku>(kStageField);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[1]を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査地区 WHERE 業務コード = ?"), {Value(kProject)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査回 WHERE 業務コード = ?"), {Value(kProject)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 WHERE 調査断面ID = ?"), {Value(mine)}), 0);
    // The sibling's and the other project's species both survive. A delete by district and round
    // numbers, without regard to the project, would have taken the latter.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 WHERE 調査断面ID IN (?, ?)"), {Value(sibling), Value(other)}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査地区 WHERE 業務コード = 40004")), 1);
    // Each table under its own name (the species stamp goes with the section's last row).
    for (const char* table : {"T_植生断面調査地区", "T_植生断面調査回"})
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 d JOIN テーブル名称マスタ t ON d.テーブル番号 = t.テーブル番号 "
                                       "WHERE t.テーブル名称 = ?"),
                        {Value(QString::fromUtf8(table))}),
                  1)
            << table;
    // The deleted number stays listed, white.
    EXPECT_EQ(f->SS_Tiku->GetText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kWhite);
}

// --------------------------------------------------------------------------
// Cross-sections

TEST_F(CrossSectionTest, OnlyCrossSectionPeriodsAreRoundsAndTheFirstSaveDrawsTheKey)
{
    openBaseMap(false);
    district(1);
    district(2);
    period(1, true, false);  // composition only
    period(2, false, true);
    period(3, true, true);
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Kai>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植生断面調査回入力"));
    // Two districts times periods 2 and 3 give four rows. Period 1 includes the composition survey
    // alone and gives none.
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-2", "1-3", "2-2", "2-3"}));
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(f->SS_Kai->RowBackColor(r), kWhite);
    // Nothing is stored for this round yet, so there is nothing to delete; the first save enables
    // the button.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // The start date is required; an end before the start is refused.
    TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/7/1"));
    // Just the end date is filled in, so the save stops at the empty start date.
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/7/2"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("期間の入力に不正があります。"));
    // A survey of a single day is valid: start and end may both be 2026/07/02, and no further box
    // appears.
    TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/7/2"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_EQ(roundText(1, 2, QStringLiteral("GISリンクキー")), QStringLiteral("RSS0001"));
    EXPECT_EQ(f->Txt_GISLinkKey->text(), QStringLiteral("RSS0001"));
    EXPECT_EQ(roundText(1, 2, QStringLiteral("ファイル名")), QString());  // empty text, not Null
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // A second save keeps the key; the next cross-section draws the next one.
    TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/7/3"));
    click(f->Command1[0]);
    EXPECT_EQ(roundText(1, 2, QStringLiteral("GISリンクキー")), QStringLiteral("RSS0001"));
    // Just the start of the text is compared, so a time part after the date would not matter.
    EXPECT_TRUE(roundText(1, 2, QStringLiteral("調査年月日2")).startsWith(QStringLiteral("2026/07/03"))) << roundText(1, 2, QStringLiteral("調査年月日2")).toStdString();
    f->SS_Kai->SetActiveCell(3, 3);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/7/4"));
    click(f->Command1[0]);
    EXPECT_EQ(roundText(2, 2, QStringLiteral("GISリンクキー")), QStringLiteral("RSS0002"));
    EXPECT_EQ(boxes.count(), 2);
    screenshot(f, QStringLiteral("Syo_Danmen_Kai.png"));
}

TEST_F(CrossSectionTest, DamEditionKeysReadDss)
{
    openBaseMap(true);
    district(1);
    period(1, false, true);
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Kai>(kStageField);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/8/1"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(roundText(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("DSS0001"));
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
}

TEST_F(CrossSectionTest, FigureNamesOfTwentyFiveCharactersAreTakenAndTwentySixRefused)
{
    openBaseMap(false);
    district(1);
    period(1, false, true);
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Kai>(kStageField);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/8/1"));
    // 22 letters plus the four characters of ".jpg" make 26, one more than is taken; the 21
    // letters used further down make 25.
    nextPick = jpeg(QString(22, QLatin1Char('b')) + QStringLiteral(".jpg"));  // 26 characters
    click(f->Cmd_File);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("ファイル名が長すぎます。")));
    EXPECT_TRUE(f->Text3->text().isEmpty());
    const QString name = QString(21, QLatin1Char('a')) + QStringLiteral(".jpg");  // 25 characters
    nextPick = jpeg(name);
    click(f->Cmd_File);
    EXPECT_EQ(f->Text3->text(), name);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(roundText(1, 1, QStringLiteral("ファイル名")), name);
    EXPECT_TRUE(QFileInfo::exists(figureFolder() + name));
    // no temporary copy beside it
    EXPECT_EQ(QDir(figureFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QRegularExpression(QStringLiteral("^\\."))),
              QStringList{});
    // クリア and save keep the copied file and store an empty name.
    click(f->cmdClear);
    click(f->Command1[0]);
    EXPECT_EQ(roundText(1, 1, QStringLiteral("ファイル名")), QString());
    EXPECT_TRUE(QFileInfo::exists(figureFolder() + name));
}

TEST_F(CrossSectionTest, AnotherCrossSectionsFigureIsNeverReplaced)
{
    openBaseMap(false);
    district(1);
    period(1, false, true);
    period(2, false, true);
    // The folder is created here because round 1's figure has to exist before the form has saved
    // anything.
    ASSERT_TRUE(QDir().mkpath(figureFolder()));
    ASSERT_TRUE(QFile::copy(jpeg(QStringLiteral("old.jpg"), Qt::red), figureFolder() + QStringLiteral("section.jpg")));
    section(1, 1, kProject, QStringLiteral("section.jpg"));
    // The bytes are read before the form opens, so that the comparison at the end covers the
    // content and not just the name.
    const QByteArray before = [&] {
        QFile f(figureFolder() + QStringLiteral("section.jpg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Kai>(kStageField);
    // A figure chosen for round 1, then round 2 chosen without saving: round 2's save copies nothing.
    nextPick = jpeg(QStringLiteral("section.jpg"), Qt::blue);
    click(f->Cmd_File);
    // Leaving round 1 with its unsaved pick raises a question. vbNo gives the edits up, and the
    // pick must not follow to round 2.
    boxes.answer(vbNo);
    f->SS_Kai->SetActiveCell(3, 2);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/9/1"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // Round 2 picks a different picture of the same name: refused, nothing written.
    click(f->Cmd_File);
    // nextPick still names the blue picture, while section.jpg in the folder is the red one that
    // round 1 refers to.
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("他の調査回")));
    // The empty name comes from round 2's earlier save; the refused one has not altered the row.
    EXPECT_EQ(roundText(1, 2, QStringLiteral("ファイル名")), QString());
    QFile kept(figureFolder() + QStringLiteral("section.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(CrossSectionTest, DeletingACrossSectionTakesItsSpeciesAndShowsTheSamePosition)
{
    openBaseMap(false);
    district(1);
    period(1, false, true);
    const int32_t periodRound = section(1, 1);
    // There is no period 5 or 6, so these rounds are listed just because they are stored.
    const int32_t added = section(1, 5);
    section(1, 6);
    const int32_t other = section(1, 5, 40004);
    species(periodRound, 1, 1, QStringLiteral("ヨシ"));
    species(added, 1, 5, QStringLiteral("オギ"));
    species(other, 1, 5, QStringLiteral("ツルヨシ"));
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Kai>(kStageField);
    ASSERT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "1-5", "1-6"}));
    // An added round leaves the list; the same position shows the next one.
    f->SS_Kai->SetActiveCell(3, 2);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[1]の調査回[5]を削除します。"));
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "1-6"}));
    // The position is kept, not the round: once 1-5 is gone, row 2 holds 1-6, and the shared
    // context moves to round 6 with it.
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
    EXPECT_EQ(SurveyContext.調査回, 6);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 WHERE 調査断面ID = ?"), {Value(added)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 WHERE 調査断面ID IN (?, ?)"), {Value(periodRound), Value(other)}), 2);
    // A period round stays listed, white.
    f->SS_Kai->SetActiveCell(3, 1);
    boxes.answer(vbOK);
    // Round 1 comes from period 1, so its row is listed from the period even with no stored
    // section behind it.
    click(f->Command1[2]);
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "1-6"}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // A round added with 追加 is white until saved.
    addRound(f, 1, 8);
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "1-6", "1-8"}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(3), kWhite);
}

TEST_F(CrossSectionTest, SaveOnATableThatCannotBeOpenedFailsAndKeepsTheEdits)
{
    openBaseMap(false);
    district(1);
    period(1, false, true);
    ScriptedMessages boxes;
    auto* f = show<Syo_Danmen_Kai>(kStageField);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/8/1"));
    nextPick = jpeg(QStringLiteral("fig.jpg"));
    click(f->Cmd_File);
    // Stamps left by the setup would hide one written by the failing save.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    // The rename comes after the form has loaded and taken its edits, so the failure falls in the
    // save itself.
    exec(QStringLiteral("ALTER TABLE T_植生断面調査回 RENAME TO 退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    click(f->Command1[0]);
    exec(QStringLiteral("ALTER TABLE 退避 RENAME TO T_植生断面調査回"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査回")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_データ更新日")), 0);
    // The figure was picked but is not in the folder: a failed save leaves no copied file behind.
    // Its name stays in the box and the button stays enabled, so the save can be tried again.
    EXPECT_FALSE(QFileInfo::exists(figureFolder() + QStringLiteral("fig.jpg")));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Text3->text(), QStringLiteral("fig.jpg"));
}

// --------------------------------------------------------------------------
// Species along a cross-section

class CrossSectionSpeciesTest : public CrossSectionTest {
protected:
    // The section is created before the form is shown, and its ID is kept in id for stored(). The
    // species form thus opens on district 1, round 1, whose link key is RSS9311.
    Sho_Danmen* open()
    {
        openBaseMap(false);
        district(1);
        id = section(1, 1);
        // An unlisted community named like one of class 1, entered under class 2.
        exec(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, 相対追加位置, 備考) "
                            "VALUES (2, 2901, 'エビモ群落', 2001, 1, '')"));
        return show<Sho_Danmen>(kStageField);
    }
    // Species, class position, community position, layer position and the stretch.
    static void fillRow(Sho_Danmen* f, int row, const QString& name, int cls, int community, int layer, const QString& d1, const QString& d2)
    {
        TypeCell(f->vaSpread1, Sho_Danmen::ColName, row, name);
        // Class, community and layer are positions counted from 0 in their lists; layer position 3
        // is stored as code 4. The class goes in before the community, because changing the class
        // empties the community and exchanges its list.
        ChooseCell(f->vaSpread1, Sho_Danmen::ColClass, row, cls);
        ChooseCell(f->vaSpread1, Sho_Danmen::ColCommunity, row, community);
        ChooseCell(f->vaSpread1, Sho_Danmen::ColLayer, row, layer);
        TypeCell(f->vaSpread1, Sho_Danmen::ColDist1, row, d1);
        TypeCell(f->vaSpread1, Sho_Danmen::ColDist2, row, d2);
    }
    // Gives one string per row in 入力順2 order. Community 1001, layer 4, from 0 to 12.5 reads
    // "エビモ:1001:4:0-12.5:1:RSS9311", so a single comparison covers values, order and key.
    QStringList stored()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 種名, 植生群落コード, 植生階層コード, 距離1, 距離2, 入力順2, GISリンクキー FROM T_植生断面調査結果 "
                                                          "WHERE 調査断面ID = ? ORDER BY 入力順2"),
                                           kRsReadOnly, {Value(static_cast<int>(id))});
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4-%5:%6:%7")
                       .arg(rs->Fields(0).Str())
                       .arg(rs->Fields(1).Lng())
                       .arg(rs->Fields(2).Lng())
                       .arg(rs->Fields(3).Dbl())
                       .arg(rs->Fields(4).Dbl())
                       .arg(rs->Fields(5).Lng())
                       .arg(rs->Fields(6).StrOr());
        return out;
    }
    // Set by open(), or by a test that seeds its own section; until then stored() would look for
    // ID 0.
    int32_t id = 0;
};

TEST_F(CrossSectionSpeciesTest, RowsStoreTheChosenClassesOwnCommunity)
{
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植生断面調査結果入力"));
    EXPECT_EQ(f->ClassTexts().size(), UBound(MasterCacheLists.植生基本分類マスタ));
    // エビモ群落 is the first of class 1 and, as an unlisted entry, one of class 2.
    EXPECT_EQ(f->CommunitiesOf(1).front()->植生群落名, QStringLiteral("エビモ群落"));
    // The unlisted entry's place in class 2's list is looked up rather than assumed, and its
    // distance from begin() is the position to choose. The ASSERT keeps end() from being used as
    // one.
    const auto second = f->CommunitiesOf(2);
    const auto it = std::find_if(second.begin(), second.end(), [](const PlantCommunityRow* c) { return c->植生群落名 == QStringLiteral("エビモ群落"); });
    ASSERT_NE(it, second.end());
    fillRow(f, 1, QStringLiteral("エビモ"), 0, 0, 3, QStringLiteral("0"), QStringLiteral("12.5"));
    fillRow(f, 2, QStringLiteral("エビモ"), 1, static_cast<int>(it - second.begin()), 3, QStringLiteral("12.5"), QStringLiteral("20"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Both rows show the same community name, but their codes are 1001 and 2901. A lookup by name
    // alone would have given one code twice. The key RSS9311 is the section's own.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("エビモ:1001:4:0-12.5:1:RSS9311"), QStringLiteral("エビモ:2901:4:12.5-20:2:RSS9311")}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    // Shown again as stored, the second row with class 2's list.
    f->vaSpread1->SetRow(2);
    // SetRow() and SetCol() name the cell that the TypeComboBox call reads; position 1 is class 2.
    f->vaSpread1->SetCol(Sho_Danmen::ColClass);
    EXPECT_EQ(f->vaSpread1->TypeComboBoxCurSel(), 1);
    EXPECT_EQ(f->vaSpread1->GetText(Sho_Danmen::ColCommunity, 2), QStringLiteral("エビモ群落"));
    screenshot(f, QStringLiteral("Sho_Danmen.png"));
}

TEST_F(CrossSectionSpeciesTest, ClassChangeAndDeleteKeyEmptyTheCommunity)
{
    ScriptedMessages boxes;
    auto* f = open();
    fillRow(f, 1, QStringLiteral("ヨシ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    EXPECT_FALSE(f->vaSpread1->GetText(Sho_Danmen::ColCommunity, 1).isEmpty());
    // Position 2 is class 3, whose list replaces the one the community was chosen from.
    ChooseCell(f->vaSpread1, Sho_Danmen::ColClass, 1, 2);
    EXPECT_TRUE(f->vaSpread1->GetText(Sho_Danmen::ColCommunity, 1).isEmpty());
    // The code column has to be emptied along with the name; a code left behind would still belong
    // to the old class.
    EXPECT_TRUE(f->vaSpread1->GetText(Sho_Danmen::ColCommunityCode, 1).isEmpty());
    f->vaSpread1->SetRow(1);
    f->vaSpread1->SetCol(Sho_Danmen::ColCommunity);
    EXPECT_EQ(f->vaSpread1->TypeComboBoxCount(), static_cast<int>(f->CommunitiesOf(3).size()));
    ChooseCell(f->vaSpread1, Sho_Danmen::ColCommunity, 1, 0);
    EXPECT_EQ(f->vaSpread1->GetText(Sho_Danmen::ColCommunityCode, 1), QString::number(f->CommunitiesOf(3).front()->植生群落コード));
    f->vaSpread1->SetActiveCell(Sho_Danmen::ColLayer, 1);
    f->vaSpread1->setFocus();
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    EXPECT_TRUE(f->vaSpread1->GetText(Sho_Danmen::ColLayer, 1).isEmpty());
    // Without a community the row is refused.
    f->vaSpread1->SetActiveCell(Sho_Danmen::ColCommunity, 1);
    // The layer is empty by now as well, yet the cursor is sent to the community: an empty layer
    // is no reason to refuse a row.
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(f->vaSpread1->ActiveCol(), Sho_Danmen::ColCommunity);
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査結果")), 0);
}

TEST_F(CrossSectionSpeciesTest, EmptyGridAndDuplicateRowsAreRefused)
{
    ScriptedMessages boxes;
    auto* f = open();
    f->Command1[0]->setEnabled(true);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
    fillRow(f, 1, QStringLiteral("ヨシ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    // Row 2 differs from row 1 in the species alone, which is enough. Row 3 repeats row 1 in every
    // value and is the one the cursor is sent to.
    fillRow(f, 2, QStringLiteral("オギ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    fillRow(f, 3, QStringLiteral("ヨシ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("既にこのデータは入力されています。\r\n違うデータを入力してください。"));
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 3);
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査結果")), 0);
    // Another stretch makes the row a different one.
    TypeCell(f->vaSpread1, Sho_Danmen::ColDist2, 3, QStringLiteral("4"));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査結果")), 3);
}

TEST_F(CrossSectionSpeciesTest, RowDeleteTakesTheRowsOwnStoredRowAndNumbersAreNotReused)
{
    ScriptedMessages boxes;
    auto* f = open();
    fillRow(f, 1, QStringLiteral("ヨシ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    fillRow(f, 2, QStringLiteral("ヨシ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("4"));
    fillRow(f, 3, QStringLiteral("オギ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Taken before any row goes. If the three rows had 1, 2 and 3, deleting the last two would
    // leave 1 as the maximum, and the next row must still get more than 3.
    const long highest = count(QStringLiteral("SELECT MAX(入力順1) FROM T_植生断面調査結果"));
    // Row 2 edited to look like row 1 on screen, then deleted: row 2's own row goes.
    TypeCell(f->vaSpread1, Sho_Danmen::ColDist2, 2, QStringLiteral("3"));
    // Read from the grid before the delete, as this number is what still tells row 2 from row 1
    // once their other values agree.
    const QString identity = f->vaSpread1->GetText(Sho_Danmen::ColOrder1, 2);
    f->vaSpread1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    click(f->Command1[3]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 WHERE 入力順1 = ?"), {Value(identity.toInt())}), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査結果")), 2);
    // The last row's delete and a new row: its number is a new one.
    f->vaSpread1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    // Row 2 is now the former row 3, so this takes away the row entered last.
    click(f->Command1[3]);
    fillRow(f, 2, QStringLiteral("ツルヨシ"), 0, 1, 3, QStringLiteral("1"), QStringLiteral("2"));
    click(f->Command1[0]);
    EXPECT_GT(count(QStringLiteral("SELECT MAX(入力順1) FROM T_植生断面調査結果")), highest);
}

TEST_F(CrossSectionSpeciesTest, AVanishedCrossSectionIsReportedAndNothingIsWritten)
{
    ScriptedMessages boxes;
    auto* f = open();
    fillRow(f, 1, QStringLiteral("ヨシ"), 0, 1, 3, QStringLiteral("0"), QStringLiteral("3"));
    // The section disappears after the form has loaded it, so the save must notice this by itself.
    exec(QStringLiteral("DELETE FROM T_植生断面調査回"));
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("見つかりません"))) << boxes.last().text.toStdString();
    // The save does not bring the section back to give the species a parent; it reports the loss
    // and writes neither rows nor a stamp.
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査回")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植生断面調査結果")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_データ更新日")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(1, 1), QStringLiteral("ヨシ"));
}

}  // namespace

namespace {

TEST_F(CrossSectionSpeciesTest, ALayerTheListDoesNotOfferStaysAsStoredUntilTheCellIsChanged)
{
    openBaseMap(false);
    district(1);
    // The rows are seeded here instead of through open(), because they must be stored before the
    // form is shown.
    id = section(1, 1);
    for (const char* name : {"ヨシ", "ツルヨシ", "オギ"}) species(id, 1, 1, QString::fromUtf8(name));
    // A layer code brought in that the list does not offer.
    exec(QStringLiteral("UPDATE T_植生断面調査結果 SET 植生階層コード = 99 WHERE 種名 IN ('ヨシ', 'ツルヨシ')"));
    ScriptedMessages boxes;
    auto* f = show<Sho_Danmen>(kStageField);
    // The steps below go by row number, so the test stops here if the rows are not in the order
    // they were inserted.
    ASSERT_EQ(f->vaSpread1->GetText(Sho_Danmen::ColName, 2), QStringLiteral("ツルヨシ"));
    for (int r : {1, 2}) {
        f->vaSpread1->SetRow(r);
        f->vaSpread1->SetCol(Sho_Danmen::ColLayer);
        EXPECT_EQ(f->vaSpread1->TypeComboBoxCurSel(), -1) << r;
    }
    // Delete empties the second row's layer; the third row's stretch is edited.
    f->vaSpread1->SetActiveCell(Sho_Danmen::ColLayer, 2);
    f->vaSpread1->setFocus();
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    TypeCell(f->vaSpread1, Sho_Danmen::ColDist2, 3, QStringLiteral("8"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto layerOf = [this](const char* name) {
        return count(QStringLiteral("SELECT 植生階層コード FROM T_植生断面調査結果 WHERE 種名 = ?"), {Value(QString::fromUtf8(name))});
    };
    EXPECT_EQ(count(QStringLiteral("SELECT 距離2 FROM T_植生断面調査結果 WHERE 種名 = 'オギ'")), 8);
    // The save was brought on by other cells, and the untouched layer keeps its 99. Emptying the
    // cell counts as a change and stores 0. The third row, edited just in its distance, keeps its
    // 4.
    EXPECT_EQ(layerOf("ヨシ"), 99);
    EXPECT_EQ(layerOf("ツルヨシ"), 0);
    EXPECT_EQ(layerOf("オギ"), 4);
}

}  // namespace
