// The literature part of the sample survey, entered into the fish project of
// each edition through the literature windows: the species-name changes, an
// advice and interview record with its person in charge, a literature
// summary, and a second identification document in the project's list.
// (The previous surveys with their species rows are another part's.)

#include "support/SampleBuilder.h"

#include "entry/common/ResultGrid.h"
#include "entry/common/SurveyStaff.h"
#include "entry/literature/IdentificationLiterature.h"
#include "entry/literature/InterviewRecords.h"
#include "entry/literature/LiteratureSummary.h"
#include "entry/literature/NameChangeList.h"
#include "foundation/GroupDataMenu.h"
#include "platform/ui/SpreadGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace fendle::test {

namespace {

// Opens Bun_HData by its window name with the menu passed along, fills the grid, saves and closes.
// The typing calls are not checked one by one, so the closing d.ok() reports how the whole step
// went.
bool nameChanges(SampleBuilder& b, QWidget* menu)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("species-name changes"));
    auto* f = qobject_cast<Bun_HData*>(d.openWindow(QStringLiteral("Bun_HData"), menu));
    if (!f) return d.fail(d.currentStep(), QStringLiteral("Bun_HData did not open"));
    // The strings of each row stand in grid column order, from column 1 on. An empty string marks
    // a cell the surveyor leaves alone, such as columns 2 and 6 of the second row.
    const QStringList rows[2] = {
        {QStringLiteral("ブラックバス"), QStringLiteral("Micropterus salmoides"), QStringLiteral("オオクチバス"), QStringLiteral("Micropterus salmoides"),
         QStringLiteral("2016"), QStringLiteral("前回調査の記載名")},
        {QStringLiteral("ヨシノボリ"), QString(), QStringLiteral("ビワヨシノボリ"), QStringLiteral("Rhinogobius biwaensis"), QStringLiteral("2026"),
         QString()}};
    // Both indices count from 0 while the grid counts from 1, hence the + 1 on each: r = 1, c = 2
    // puts ビワヨシノボリ into column 3 of row 2.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty()) d.typeCell(f->vaSpread1, c + 1, r + 1, rows[r][c]);
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// Fills the first row of the SS_Aite grid and the free texts around it before a single save stores
// the whole record.
bool interview(SampleBuilder& b, QWidget* menu)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("advice and interview records"));
    auto* f = qobject_cast<Jyo_Kikitori*>(d.openWindow(QStringLiteral("Jyo_Kikitori"), menu));
    if (!f) return d.fail(d.currentStep(), QStringLiteral("Jyo_Kikitori did not open"));
    d.typeCell(f->SS_Aite, Jyo_Kikitori::ColDate, 1, QStringLiteral("2026/04/20"));
    d.typeCell(f->SS_Aite, Jyo_Kikitori::ColName, 1, QStringLiteral("石田漁協組合長"));
    d.typeCell(f->SS_Aite, Jyo_Kikitori::ColOrganisation, 1, QStringLiteral("石狩川漁業協同組合"));
    d.typeBox(f->Txt_Basyo, QStringLiteral("漁協事務所"));
    f->Txt_Sidou->setPlainText(QStringLiteral("アユの遡上は5月中旬から。夜間の投網は避けること。"));
    f->Txt_Jyokyou->setPlainText(QStringLiteral("ニホンウナギが下流で確認されている。"));
    f->Txt_Tokuteisyu->setPlainText(QStringLiteral("ブラックバスの放流の噂あり。"));
    // The person in charge is chosen by list position, 0 being the first entry, so the list must
    // already offer at least one.
    d.chooseComboCell(f->SS_Tanto_, SS_Tanto::ColName, 1, 0);
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

// Enters one document in row 1 of the SS_Bunken grid and its three long texts. Only the title
// depends on the edition; the other values are the same in both.
bool summary(SampleBuilder& b, QWidget* menu)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("literature summary"));
    auto* f = qobject_cast<Bun_Gaiyo*>(d.openWindow(QStringLiteral("Bun_Gaiyo"), menu));
    if (!f) return d.fail(d.currentStep(), QStringLiteral("Bun_Gaiyo did not open"));
    d.typeCell(f->SS_Bunken, Bun_Gaiyo::ColTitle, 1, b.dam() ? QStringLiteral("豊平峡ダム魚類調査報告書") : QStringLiteral("石狩川魚類調査報告書"));
    d.typeCell(f->SS_Bunken, Bun_Gaiyo::ColAuthor, 1, QStringLiteral("北海道開発局"));
    d.typeCell(f->SS_Bunken, Bun_Gaiyo::ColYear, 1, QStringLiteral("2016"));
    d.typeCell(f->SS_Bunken, Bun_Gaiyo::ColPublisher, 1, QStringLiteral("札幌開発建設部"));
    d.typeCell(f->SS_Bunken, Bun_Gaiyo::ColSource, 1, QStringLiteral("事務所資料室"));
    f->Txt_Gaiyo->setPlainText(QStringLiteral("平成28年度の魚類調査の結果。"));
    f->Txt_Tokuhitu->setPlainText(QStringLiteral("ギギ（国内外来種）を確認。"));
    f->Txt_Tokutei->setPlainText(QStringLiteral("特になし。"));
    // Saving goes through Command1[1] in this window, where the other windows of this part use
    // Command1[0].
    if (!d.save(f->Command1[1])) return false;
    d.closeWindow(f);
    return d.ok();
}

bool identification(SampleBuilder& b, QWidget* menu)
{
    SampleDriver& d = b.d;
    d.step(QStringLiteral("identification literature list"));
    auto* f = qobject_cast<Dou_Bunken*>(d.openWindow(QStringLiteral("Dou_Bunken"), menu));
    if (!f) return d.fail(d.currentStep(), QStringLiteral("Dou_Bunken did not open"));
    // The project keeps its first document and adds the shipped catalogue's second.
    const int row = f->SS1->MaxRows();
    // The row is the grid's last one, read before the choice is made, so the rows above it stay as
    // they are. Position 1 is the second entry of the title list.
    d.chooseComboCell(f->SS1, Dou_Bunken::ColTitle, row, 1);
    if (!d.save(f->Command1[0])) return false;
    d.closeWindow(f);
    return d.ok();
}

}  // namespace

// Finds the fish project, opens its data menu and runs the four windows from there.
bool BuildLiteratureSample(SampleBuilder& b)
{
    // Keeps its default code when no project matches, which the test for a code of 0 or less
    // relies on. The loop does not stop at a match, so the last project of group 1 would win.
    SampleProject fish;
    for (const SampleProject& p : b.projects)
        if (p.group == 1) fish = p;
    if (fish.code <= 0) return b.d.fail(QStringLiteral("literature"), QStringLiteral("no fish project"));
    All_Main* menu = b.OpenDataMenu(fish);
    if (!menu) return false;
    QWidget* w = menu;
    // The && chain stops at the first step that fails, so no later window is opened after a
    // failure.
    return nameChanges(b, w) && interview(b, w) && summary(b, w) && identification(b, w);
}

}  // namespace fendle::test
