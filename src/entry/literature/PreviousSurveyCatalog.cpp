/*
 * Lists a project's previous surveys and lets the user add, edit and delete them, for rivers or
 * dams by the flag dam_, which selects tables, columns and input fields. Bun_Catalog reads the
 * rows into records_ and shows them in a grid. For input it places the catalogue code in
 * gBCFrmKatalogCode, with -1 for a new row, and runs the modal Bun_Input, which loads, checks and
 * stores that one row itself. The list then reads everything again from the database. A delete
 * removes the row and its dependent rows in one transaction.
 */
#include "entry/literature/PreviousSurveyCatalog.h"

#include "entry/literature/LiteratureCommon.h"
#include "entry/literature/PreviousSurveySpecies.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/FormPictures.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlacePickers.h"
#include "species/NameCheckWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kCaption = QStringLiteral("前回調査データ設定");
const QString kMarks = QStringLiteral("WT_文献更新テーブル");
const QString kColonies = QStringLiteral("T_鳥類集団分布地_現地調査情報");

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// One stored catalogue row (Null numbers as 0, Null texts as empty).
ZenCatalogRecord readCatalogRecord(Recordset& rs, bool dam)
{
    // The column names are UTF-8 literals, so they must pass through fromUtf8; a Latin-1
    // conversion would garble them.
    auto text = [&rs](const char* c) { return rs.Fields(QString::fromUtf8(c)).StrOr(); };
    ZenCatalogRecord r;
    r.カタログコード = rs.Fields(QStringLiteral("カタログコード")).LngOr();
    r.河川コード = rs.Fields(QStringLiteral("河川コード")).LngOr();
    r.業務コード = rs.Fields(QStringLiteral("業務コード")).LngOr();
    r.調査開始年度 = rs.Fields(QStringLiteral("調査開始年度")).IntOr();
    r.調査終了年度 = rs.Fields(QStringLiteral("調査終了年度")).IntOr();
    r.業務名 = text("業務名");
    r.分野コード = rs.Fields(QStringLiteral("分野コード")).IntOr();
    // For the river table the fields below keep their defaults; DispZenCatalog and DispZenInput
    // look the place up from 河川コード instead. 種別コード is not read for either table, so a caller that
    // needs it must supply it.
    if (!dam) return r;
    r.地整コード = rs.Fields(QStringLiteral("地整コード")).LngOr();
    r.水系コード = rs.Fields(QStringLiteral("水系コード")).IntOr();
    r.所在地コード = rs.Fields(QStringLiteral("所在地コード")).IntOr();
    r.管轄コード = rs.Fields(QStringLiteral("管轄コード")).IntOr();
    r.水系名 = text("水系名");
    r.河川名 = text("河川名");
    r.所在地名 = text("所在地名");
    r.管轄名 = text("管轄名");
    r.ダムコード = text("ダムコード");
    r.ダム名 = text("ダム名");
    r.ダム湖名 = text("ダム湖名");
    return r;
}

}  // namespace

// The list and the dialog both take their table from here, so the two editions cannot drift apart
// within one window.
QString PreviousCatalogTable(bool dam) { return dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査"); }
QString PreviousSpeciesTable(bool dam) { return dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ"); }

// ==========================================================================
// Bun_Catalog

Bun_Catalog::Bun_Catalog(bool dam, QWidget* parent) : FormStackWindow(parent), dam_(dam)
{
    setObjectName(dam ? QStringLiteral("Bun_Catalog_Dam") : QStringLiteral("Bun_Catalog"));
    setWindowTitle(kCaption);
    // The window frees itself when closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

void Bun_Catalog::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    root->addLayout(head);
    const QString heads[3] = {QStringLiteral("業務名"), QStringLiteral("調査項目"), QStringLiteral("調査年度")};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setFrameShape(QFrame::Panel);
        Label1[i]->setFrameShadow(QFrame::Sunken);
    }
    head->addWidget(new QLabel(heads[0], this), 0, 0);
    head->addWidget(Label1[0], 0, 1);
    head->addWidget(Label1[1], 0, 2, 1, 3);
    head->addWidget(new QLabel(heads[1], this), 1, 0);
    head->addWidget(Label1[2], 1, 1);
    head->addWidget(Label1[3], 1, 2);
    head->addWidget(new QLabel(heads[2], this), 1, 3);
    head->addWidget(Label1[4], 1, 4);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetOperationMode(OperationSingle);
    struct C {
        QString head;
        double width;
        bool hidden;
    };
    // The dam list has two more columns after the code, which shifts the rest. 水系名 is column 2 for
    // rivers and 4 for dams, and 業務名 is 8 or 10. The Col...() functions must follow this order,
    // and DispZenCatalog writes columns 2 and 3 of the dam list by number.
    std::vector<C> cols = {{QStringLiteral("カタログコード"), 8, true}};
    if (dam_) {
        cols.push_back({QStringLiteral("ダム名"), 12.5, false});
        cols.push_back({QStringLiteral("ダムコード"), 8, true});
    }
    cols.push_back({QStringLiteral("水系名"), 13.62, false});
    cols.push_back({QStringLiteral("水系コード"), 8, true});
    cols.push_back({QStringLiteral("河川名"), 22.62, false});
    cols.push_back({QStringLiteral("河川コード"), 8, true});
    cols.push_back({QStringLiteral("調査開始年度"), 7.0, false});
    cols.push_back({QStringLiteral("調査終了年度"), 6.75, false});
    cols.push_back({QStringLiteral("業務名"), 29.87, false});
    SS1->SetMaxCols(static_cast<int>(cols.size()));
    SS1->SetMaxRows(0);
    // Grid columns count from 1, the vector from 0. Row -1 makes the hidden setting apply to the
    // whole column.
    for (size_t i = 0; i < cols.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        SS1->SetHeaderText(0, c, cols[i].head);
        SS1->SetColWidth(c, cols[i].width);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetColHidden(cols[i].hidden);
    }
    root->addWidget(SS1, 1);

    auto* row = new QHBoxLayout;
    root->addLayout(row);
    Command3[0] = button(this, QStringLiteral("Command3(0)"), QStringLiteral("新規"));
    Command3[1] = button(this, QStringLiteral("Command3(1)"), QStringLiteral("編集"));
    Command2[0] = button(this, QStringLiteral("Command2(0)"), QStringLiteral("前回調査データ入力"));
    Command2[1] = button(this, QStringLiteral("Command2(1)"), QStringLiteral("種名チェック"));
    Command1[2] = button(this, QStringLiteral("Command1(2)"), QStringLiteral("行削除"));
    Command1[1] = button(this, QStringLiteral("Command1(1)"), QStringLiteral("終了"));
    for (QPushButton* b : {Command3[0], Command3[1], Command2[0], Command2[1]}) row->addWidget(b);
    row->addStretch();
    row->addWidget(Command1[2]);
    row->addWidget(Command1[1]);
    AddTitlePictures(this);

    for (int i = 0; i < 2; ++i) {
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteZenCatalogRow(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(SS1, &SpreadGrid::DblClick, this, [this](int, int r) {
        // A double-click on the header (row 0) or below the data opens nothing; on a data row it
        // acts like 編集.
        if (r >= 1 && r <= SS1->DataRowCnt()) Command3_Click(1);
    });
    if (!dam_) {
        // The copy and paste menu of the river form.
        mnuEdit = new QMenu(QStringLiteral("編集"), this);
        mnuEdit->addAction(QStringLiteral("コピー"), this, [this] { CopyGridSelection(SS1); });
        mnuEdit->addAction(QStringLiteral("貼付け"), this, [this] { PasteToGrid(SS1, QStringLiteral("S")); });
        connect(SS1, &SpreadGrid::RightClick, this, [this](int, int, int, const QPoint& at) { mnuEdit->popup(at); });
    }
    resize(900, 480);
}

void Bun_Catalog::Form_Load()
{
    SetButtonPicture(Command1[2], PictureStore::RowDeleteButton);
    SetButtonPicture(Command1[1], PictureStore::ExitButton);
    InitZenCatalog();
}

void Bun_Catalog::Form_Unload() { records_.clear(); }

void Bun_Catalog::keyPressEvent(QKeyEvent* e)
{
    if (!EnterMovesFocus(this, e)) FormStackWindow::keyPressEvent(e);
}

void Bun_Catalog::InitZenCatalog()
{
    Label1[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label1[1]->setText(CurrentGyomu.業務名);
    Label1[2]->setText(QString::number(CurrentGyomu.分野コード));
    Label1[3]->setText(SurveyItemName(CurrentGyomu.分野コード, CurrentGyomu.種別コード));
    Label1[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    // Bun_Input copies these two codes into its record when it opens, so they must be set before a
    // row can be added.
    gBCFrmBunyaCode = CurrentGyomu.分野コード;
    gBCFrmSysSyubetuCode = CurrentGyomu.種別コード;
    // An empty table and a failed read both give false, and both leave an empty grid.
    if (LoadZenCatalog()) DispZenCatalog();
    else SS1->SetMaxRows(0);
    SetZenCatalogButtons();
}

bool Bun_Catalog::LoadZenCatalog()
{
    records_.clear();
    const QString table = PreviousCatalogTable(dam_);
    RecordsetPtr rs;
    try {
        // The order by カタログコード matters beyond display: Command3_Click selects the last row after
        // 新規, which is the row with the highest code.
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ? ORDER BY カタログコード"), true,
                           kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            records_.push_back(readCatalogRecord(*rs, dam_));
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        CloseRecordset(rs);
        // Drops the rows read before the error, so that a half-read list is not shown.
        records_.clear();
        return false;
    }
    return !records_.empty();
}

void Bun_Catalog::DispZenCatalog()
{
    SS1->SetReDraw(false);
    // Shrinking to zero first discards the old cells; resizing straight to the new count would
    // keep old text in rows that are not fully rewritten.
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(records_.size()));
    int row = 0;
    for (const ZenCatalogRecord& r : records_) {
        ++row;
        SS1->SetText(ColCode(), row, QString::number(r.カタログコード));
        QString systemName, riverName;
        QString systemCode;
        if (dam_) {
            SS1->SetText(2, row, r.ダム名);
            SS1->SetText(3, row, r.ダムコード);
            systemName = r.水系名;
            systemCode = QString::number(r.水系コード);
            riverName = r.河川名;
        } else {
            // A river row stores just the river code, so water system and names are looked up. If
            // no water system is found, the names stay blank and the hidden code is "-1"; the row
            // is listed all the same and can still be edited or deleted.
            int32_t ws = -1, region = -1;
            if (GetRiverWaterSystem(r.河川コード, ws, region) && ws != -1) {
                GetWaterSystemName(region, ws, systemName);
                GetRiverName(r.河川コード, riverName);
                systemCode = QString::number(ws);
            } else {
                systemCode = QStringLiteral("-1");
            }
        }
        SS1->SetText(ColSystemName(), row, systemName);
        SS1->SetText(ColSystemName() + 1, row, systemCode);
        SS1->SetText(ColRiverName(), row, riverName);
        SS1->SetText(ColRiverCode(), row, QString::number(r.河川コード));
        SS1->SetText(ColStart(), row, QString::number(r.調査開始年度));
        SS1->SetText(ColEnd(), row, QString::number(r.調査終了年度));
        SS1->SetText(ColName(), row, r.業務名);
        // After the loop this holds the name of the last row. Command2_Click replaces it with the
        // name of the chosen row before opening a window.
        gBCFrmZenGyoumuName = r.業務名;
    }
    SS1->SetReDraw(true);
}

void Bun_Catalog::SetZenCatalogButtons()
{
    // Four buttons act on the active row and need at least one; 新規 works on an empty list too.
    const bool any = SS1->DataRowCnt() > 0;
    for (QPushButton* b : {Command1[2], Command2[0], Command2[1], Command3[1]}) b->setEnabled(any);
    Command3[0]->setEnabled(true);
}

void Bun_Catalog::RunRowInput(Bun_Catalog* list)
{
    // exec() returns once the dialog is closed, which lets Command3_Click reload straight
    // afterwards. The dialog lives on the stack and takes the list both as its data source and as
    // its owner.
    Bun_Input dialog(list, list);
    dialog.exec();
}

void Bun_Catalog::Command3_Click(int index)
{
    int remembered = 0;
    if (index == 1) {
        remembered = SS1->ActiveRow();
        // Editing needs an active data row. Its code is handed over through gBCFrmKatalogCode,
        // where -1 tells the dialog to start a new record.
        if (remembered < 1 || remembered > SS1->DataRowCnt()) return;
        gBCFrmKatalogCode = SS1->GetText(ColCode(), remembered).toInt();
    } else {
        gBCFrmKatalogCode = -1;
    }
    // The column is noted before the reload rebuilds the grid, and is at least 1 so that
    // SetActiveCell gets a real column.
    const int col = std::max(1, SS1->ActiveCol());
    RunRowInput(this);
    // Reloads whether or not the dialog saved anything, since it stores rows by itself and reports
    // no result.
    if (LoadZenCatalog()) {
        DispZenCatalog();
        // After an edit the same row is selected again, limited to the rows now present: row 5
        // becomes 4 if the reloaded list has four. After 新規 the last row is selected, also when
        // nothing was saved.
        const int target = index == 1 ? std::min(remembered, SS1->MaxRows()) : SS1->MaxRows();
        SS1->SetActiveCell(col, target);
    } else {
        SS1->SetMaxRows(0);
    }
    SetZenCatalogButtons();
}

void Bun_Catalog::Command2_Click(int index)
{
    const int row = SS1->ActiveRow();
    if (row < 1 || row > SS1->DataRowCnt()) return;
    // Code and name of the chosen row must be in place before the window below is created, as it
    // receives this list.
    gBCFrmKatalogCode = SS1->GetText(ColCode(), row).toInt();
    gBCFrmZenGyoumuName = SS1->GetText(ColName(), row);
    if (index == 0) {
        auto* w = new Bun_BData(this);
        w->ShowFrom(this);
    } else {
        auto* w = new ErrCheckWindow;
        // Set before ShowFrom, so that the flag already holds when the window appears.
        w->SetBunkenFlag(true);
        w->ShowFrom(this);
    }
}

bool Bun_Catalog::deleteCatalogueRow(int32_t code, int16_t startYear)
{
    const QString catalogue = PreviousCatalogTable(dam_);
    const QString species = PreviousSpeciesTable(dam_);
    const Value c(static_cast<int>(code));
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The early returns leave the block without a commit, so the catalogue row, its species
        // rows and its update marks go together or not at all.
        if (!DeleteRecords(catalogue, QStringLiteral("SELECT * FROM ") + catalogue + QStringLiteral(" WHERE カタログコード = ?"), -1, true, -1, {c}))
            return false;
        if (!DeleteRecords(species, QStringLiteral("SELECT * FROM ") + species + QStringLiteral(" WHERE カタログコード = ?"), -1, true, -1, {c}))
            return false;
        if (!DeleteRecords(kMarks, QStringLiteral("SELECT * FROM WT_文献更新テーブル WHERE カタログコード = ?"), -1, true, -1, {c})) return false;
        // The bird colony sheet keeps its rows per previous-survey start year:
        // they go with the last catalogue row of the project starting that year.
        const Value project(static_cast<int>(SurveyContext.業務コード));
        // Counted after the catalogue row was deleted, so that row no longer counts. If two
        // surveys start in 2005, deleting the first gives 1 and the colony rows stay; deleting the
        // second gives 0 and they go as well.
        const long sharing = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + catalogue +
                                                                QStringLiteral(" WHERE 業務コード = ? AND 調査開始年度 = ?"),
                                                            {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(startYear))}));
        if (sharing == 0 &&
            !DeleteRecords(kColonies, QStringLiteral("SELECT * FROM T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ? AND 年度 = ?"), -1, true, -1,
                           {project, Value(static_cast<int>(startYear))}))
            return false;
        return tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

void Bun_Catalog::DeleteZenCatalogRow()
{
    const int n = SS1->ActiveRow();
    // Also covers the empty grid, where no row number passes the test.
    if (n < 1 || n > SS1->DataRowCnt()) return;
    if (MsgBox(QStringLiteral("前回調査データ") + QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical,
               QStringLiteral("行削除")) != vbOK)
        return;
    // Both values are read from the grid before the row is removed; the start year is needed for
    // the colony rows.
    const int32_t code = static_cast<int32_t>(vb::CLng(Value(vb::Val(SS1->GetText(ColCode(), n)))));
    const int16_t start = static_cast<int16_t>(SS1->GetText(ColStart(), n).toInt());
    if (!deleteCatalogueRow(code, start)) return;  // the row stays listed
    // The grid follows only after the commit. records_ keeps the deleted entry until the next
    // LoadZenCatalog rebuilds it, so rows must not be looked up there by grid position.
    RemoveGridRow(SS1, n, 0);
    SetZenCatalogButtons();
}

// ==========================================================================
// Bun_Input

Bun_Input::Bun_Input(Bun_Catalog* list, QWidget* owner) : QDialog(owner), list_(list), dam_(list->IsDam())
{
    setObjectName(dam_ ? QStringLiteral("Bun_Input_Dam") : QStringLiteral("Bun_Input"));
    setWindowTitle(QStringLiteral("前回調査データ入力"));
    setModal(true);
    build();
}

void Bun_Input::build()
{
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    root->addLayout(g);
    int r = 0;
    // Places a caption and its field on grid row r and moves r on, so the order of the calls is
    // the order on screen.
    auto add = [&](const QString& caption, QWidget* w, int span = 1) {
        g->addWidget(new QLabel(caption, this), r, 0);
        g->addWidget(w, r, 1, 1, span);
        ++r;
    };
    // The object names differ between the editions: "Label12" is the catalogue code for rivers but
    // the project code for dams. Code that finds widgets by object name must take the edition into
    // account; the members mean the same in both.
    Label12 = new QLabel(this);
    Label12->setObjectName(dam_ ? QStringLiteral("Label2") : QStringLiteral("Label12"));
    Label3 = new QLabel(this);
    Label3->setObjectName(dam_ ? QStringLiteral("Label12") : QStringLiteral("Label3"));
    Label13 = new QLabel(this);
    Label13->setObjectName(QStringLiteral("Label13"));
    add(QStringLiteral("カタログコード"), Label12);
    add(QStringLiteral("業務コード"), Label3);
    add(QStringLiteral("調査項目"), Label13);
    Cmb_Tiken = new QComboBox(this);
    Cmb_Tiken->setObjectName(QStringLiteral("Cmb_Tiken"));
    SetTag(Cmb_Tiken, QStringLiteral("地整・都道府県名"));
    add(QStringLiteral("地整・都道府県名"), Cmb_Tiken);
    auto textBox = [this](const char* name, int maxBytes, const QString& tag) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        if (maxBytes > 0) SetMaxLength(t, maxBytes);
        SetTag(t, tag);
        // textEdited fires for typing but not for setText, so filling a box from the record does
        // not mark it as changed. A maxBytes of 0 leaves the length unlimited here.
        connect(t, &QLineEdit::textEdited, this, [this] { dirty(); });
        return t;
    };
    Lbl_KCode = new QLabel(this);
    Lbl_KCode->setObjectName(QStringLiteral("Lbl_KCode"));
    if (!dam_) {
        List_Suikei = new QListWidget(this);
        List_Suikei->setObjectName(QStringLiteral("List_Suikei"));
        List_Suikei->setFixedHeight(110);
        add(QStringLiteral("水系名"), List_Suikei);
        List_Kasen = new QListWidget(this);
        List_Kasen->setObjectName(QStringLiteral("List_Kasen"));
        List_Kasen->setFixedHeight(110);
        SetTag(List_Kasen, QStringLiteral("河川名"));
        // Hidden partner of List_Kasen: row i holds the code text for river i. Both lists must be
        // cleared and filled together.
        List_KCode = new QListWidget(this);
        List_KCode->hide();
        add(QStringLiteral("河川名"), List_Kasen);
        add(QStringLiteral("河川コード"), Lbl_KCode);
        Txt_KName = textBox("Txt_KName", 0, QStringLiteral("河川名検索"));
        // Takes back the connection made in textBox. The search text is not part of the record,
        // and typing it must not enable 保存.
        disconnect(Txt_KName, &QLineEdit::textEdited, this, nullptr);
        Command2 = new QPushButton(QStringLiteral("検索"), this);
        Command2->setObjectName(QStringLiteral("Command2"));
        auto* search = new QHBoxLayout;
        search->addWidget(Txt_KName);
        search->addWidget(Command2);
        g->addWidget(new QLabel(QStringLiteral("河川名検索"), this), r, 0);
        g->addLayout(search, r, 1);
        ++r;
    } else {
        Cmb_Syozai = new QComboBox(this);
        Cmb_Syozai->setObjectName(QStringLiteral("Cmb_Syozai"));
        SetTag(Cmb_Syozai, QStringLiteral("所在地"));
        add(QStringLiteral("所在地"), Cmb_Syozai);
        Cmb_Kankatu = new QComboBox(this);
        Cmb_Kankatu->setObjectName(QStringLiteral("Cmb_Kankatu"));
        SetTag(Cmb_Kankatu, QStringLiteral("管轄"));
        add(QStringLiteral("管轄"), Cmb_Kankatu);
        Cmb_Dam = new QComboBox(this);
        Cmb_Dam->setObjectName(QStringLiteral("Cmb_Dam"));
        SetTag(Cmb_Dam, QStringLiteral("ダム名"));
        add(QStringLiteral("ダム名"), Cmb_Dam);
        Txt_Damko = textBox("Txt_Damko", 100, QStringLiteral("ダム湖名"));
        add(QStringLiteral("ダム湖名"), Txt_Damko);
        Txt_Suikei = textBox("Txt_Suikei", 50, QStringLiteral("水系名"));
        Lbl_SCode = new QLabel(this);
        Lbl_SCode->setObjectName(QStringLiteral("Lbl_SCode"));
        add(QStringLiteral("水系名"), Txt_Suikei);
        add(QStringLiteral("水系コード"), Lbl_SCode);
        Txt_Kasen = textBox("Txt_Kasen", 50, QStringLiteral("河川名"));
        add(QStringLiteral("河川名"), Txt_Kasen);
        add(QStringLiteral("河川コード"), Lbl_KCode);
    }
    for (int i = 0; i < 2; ++i) {
        ImNum_Nendo[i] = new NumberEdit(this);
        ImNum_Nendo[i]->setObjectName(QStringLiteral("ImNum_Nendo(%1)").arg(i));
        ImNum_Nendo[i]->SetFormat(QStringLiteral("###0"));
        // The range bounds accepted years, while a blank box stands for no year; CheckZenInput
        // refuses that on saving.
        ImNum_Nendo[i]->SetRange(1800, 2100);
        connect(ImNum_Nendo[i], &NumberEdit::ValueChanged, this, [this] { dirty(); });
        connect(ImNum_Nendo[i], &QLineEdit::textEdited, this, [this] { dirty(); });
    }
    add(QStringLiteral("調査開始年度"), ImNum_Nendo[0]);
    add(QStringLiteral("調査終了年度"), ImNum_Nendo[1]);
    if (dam_) {
        Txt_GName = textBox("Txt_GName", 200, QStringLiteral("業務名"));
        add(QStringLiteral("業務名"), Txt_GName);
    } else {
        // No limit while typing; an overlong name is caught by the length check at the end of
        // CheckZenInput.
        Txt_ZenGName = textBox("Txt_ZenGName", 0, QStringLiteral("業務名"));
        add(QStringLiteral("業務名"), Txt_ZenGName);
    }
    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    Command1[1] = new QPushButton(QStringLiteral("保存"), this);
    Command1[1]->setObjectName(QStringLiteral("Command1(1)"));
    Command1[0] = new QPushButton(QStringLiteral("終了"), this);
    Command1[0]->setObjectName(QStringLiteral("Command1(0)"));
    buttons->addWidget(Command1[1]);
    buttons->addWidget(Command1[0]);
    // Buttons in a QDialog are auto-default, so Enter in a field would press one of them. Here
    // Enter is used to move between fields and to search.
    for (QPushButton* b : Command1) b->setAutoDefault(false);

    connect(Command1[1], &QPushButton::clicked, this, [this] { Save(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });
    // activated comes only from a choice by the user. Code that sets the index has to call
    // Cmb_Tiken_Click itself, as InitZenInput and DispZenInput do.
    connect(Cmb_Tiken, &QComboBox::activated, this, [this] { Cmb_Tiken_Click(); });
    if (!dam_) {
        // currentRowChanged, unlike activated, also fires when code sets the row. Selecting a
        // water system in a loop therefore fills the river list as a side effect.
        connect(List_Suikei, &QListWidget::currentRowChanged, this, [this] { List_Suikei_Click(); });
        connect(List_Kasen, &QListWidget::currentRowChanged, this, [this] { List_Kasen_Click(); });
        connect(Command2, &QPushButton::clicked, this, [this] { SearchKasenName(); });
        connect(Txt_KName, &QLineEdit::returnPressed, this, [this] { SearchKasenName(); });
    } else {
        // Place and jurisdiction narrow the dam list, so a change of either rebuilds it and with
        // it drops the chosen dam's details.
        connect(Cmb_Syozai, &QComboBox::activated, this, [this] {
            FillDamCombo();
            dirty();
        });
        connect(Cmb_Kankatu, &QComboBox::activated, this, [this] {
            FillDamCombo();
            dirty();
        });
        connect(Cmb_Dam, &QComboBox::activated, this, [this] { SelectDamData(); });
    }
}

void Bun_Input::dirty()
{
    // The enabled state of 保存 is the form's only mark of unsaved changes; closeEvent reads it.
    // Changes made while filling_ is set do not count.
    if (!filling_) Command1[1]->setEnabled(true);
}

void Bun_Input::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event can come more than once, for example after the window was hidden. A second load
    // would overwrite what the user has typed.
    if (loaded_) return;
    loaded_ = true;
    SetButtonPicture(Command1[1], PictureStore::SaveButton);
    SetButtonPicture(Command1[0], PictureStore::ExitButton);
    InitZenInput();
}

void Bun_Input::keyPressEvent(QKeyEvent* e)
{
    // Handled before EnterMovesFocus sees the key, so Enter in the search box searches and the
    // focus stays there.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier && focusWidget() == Txt_KName) {
        SearchKasenName();
        return;
    }
    // Swallowed, because QDialog would take Escape as a request to close.
    if (e->key() == Qt::Key_Escape) return;
    if (!EnterMovesFocus(this, e)) QDialog::keyPressEvent(e);
}

void Bun_Input::closeEvent(QCloseEvent* e)
{
    // Asks only when there are unsaved changes; refusing to discard them keeps the dialog open.
    // The event is settled here without QDialog::closeEvent, which would call reject() and so come
    // back to close().
    if (Command1[1]->isEnabled() && !ConfirmDiscardChanges()) {
        e->ignore();
        return;
    }
    e->accept();
}

// QDialog::reject would hide the dialog without a close event, and the question about unsaved
// changes would be skipped.
void Bun_Input::reject() { close(); }

void Bun_Input::InitZenInput()
{
    // Stays set until the fields are filled, because selecting list rows and setting years
    // triggers the same handlers as user input.
    filling_ = true;
    // Forgets the former selections, so that the handlers do not take the first real index for an
    // unchanged one.
    lastTiken_ = lastSuikei_ = -1;
    rec_ = ZenCatalogRecord{};
    rec_.分野コード = list_->gBCFrmBunyaCode;
    rec_.種別コード = list_->gBCFrmSysSyubetuCode;
    rec_.業務コード = CurrentGyomu.業務コード;
    Label13->setText(SurveyItemName(rec_.分野コード, rec_.種別コード));
    rec_.カタログコード = list_->gBCFrmKatalogCode;
    Label12->setText(rec_.カタログコード == -1 ? QStringLiteral("新規") : QString::number(rec_.カタログコード));
    Label3->setText(QString::number(CurrentGyomu.業務コード));
    FillRegionCombo(Cmb_Tiken);
    if (!dam_) {
        List_Kasen->clear();
        List_KCode->clear();
    } else {
        FillDamMasterGroups(Cmb_Syozai, QStringLiteral("所在地コード"), QStringLiteral("所在地名"));
        FillDamMasterGroups(Cmb_Kankatu, QStringLiteral("管轄コード"), QStringLiteral("管轄"));
        FillDamCombo();
    }
    if (rec_.カタログコード == -1) {
        const GyomuInfo& g = CurrentGyomu;
        // A new record starts with the place of the current project as a suggestion. Where the
        // project's code is not in a list, nothing is selected there and the user has to choose.
        Cmb_Tiken->setCurrentIndex(IndexOfItemData(Cmb_Tiken, g.地整コード));
        Cmb_Tiken_Click();
        if (!dam_) {
            // The order matters: the region fills the water systems, and selecting a water system
            // fills the rivers through List_Suikei_Click. The river loop would find an empty list
            // if it ran first.
            for (int i = 0; i < List_Suikei->count(); ++i)
                if (List_Suikei->item(i)->data(Qt::UserRole).toInt() == g.水系コード) List_Suikei->setCurrentRow(i);
            for (int i = 0; i < List_Kasen->count(); ++i)
                if (List_Kasen->item(i)->data(Qt::UserRole).toInt() == g.河川コード) List_Kasen->setCurrentRow(i);
        } else {
            Cmb_Syozai->setCurrentIndex(IndexOfItemData(Cmb_Syozai, g.所在地コード));
            Cmb_Kankatu->setCurrentIndex(IndexOfItemData(Cmb_Kankatu, g.管轄コード));
            // Runs again because the place and jurisdiction just set narrow the dams. The dam can
            // be looked up by name only in the rebuilt list.
            FillDamCombo();
            Cmb_Dam->setCurrentIndex(Cmb_Dam->findText(g.ダム名));
            SelectDamData();
        }
    } else if (LoadZenInput()) {
        DispZenInput();
    }
    filling_ = false;
    // Done after all filling, so the untouched dialog closes without a question. A suggested new
    // record therefore needs a change before it can be saved.
    Command1[1]->setEnabled(false);
}

bool Bun_Input::LoadZenInput()
{
    const QString table = PreviousCatalogTable(dam_);
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND カタログコード = ?"), true,
                           kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(rec_.カタログコード))}))
            return false;
        // If the row is no longer there, rec_ keeps the codes InitZenInput gave it and the result
        // is still true; a later save that finds no row adds one.
        if (!rs->Eof()) {
            const ZenCatalogRecord opened = rec_;
            rec_ = readCatalogRecord(*rs, dam_);
            // readCatalogRecord replaces the whole record but does not read 種別コード, so the opened
            // value is put back. A Null 分野コード would otherwise arrive as 0 and be stored as 0 on
            // the next save.
            rec_.種別コード = opened.種別コード;
            if (rs->Fields(QStringLiteral("分野コード")).IsNull()) rec_.分野コード = opened.分野コード;
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
}

void Bun_Input::DispZenInput()
{
    if (!dam_) {
        int32_t ws = 0, region = 0;
        // The river row stores no region or water system, so both are derived from the river code
        // and then selected from the top down: region, water system, river.
        GetRiverWaterSystem(rec_.河川コード, ws, region);
        Cmb_Tiken->setCurrentIndex(IndexOfItemData(Cmb_Tiken, region));
        Cmb_Tiken_Click();
        for (int i = 0; i < List_Suikei->count(); ++i)
            if (List_Suikei->item(i)->data(Qt::UserRole).toInt() == ws) List_Suikei->setCurrentRow(i);
        for (int i = 0; i < List_Kasen->count(); ++i)
            if (List_Kasen->item(i)->data(Qt::UserRole).toInt() == rec_.河川コード) List_Kasen->setCurrentRow(i);
        Txt_ZenGName->setText(rec_.業務名);
    } else {
        Cmb_Tiken->setCurrentIndex(IndexOfItemData(Cmb_Tiken, rec_.地整コード));
        Cmb_Tiken_Click();
        // An empty stored name means no selection. It is tested separately, so that an empty text
        // is not searched for in the list.
        Cmb_Syozai->setCurrentIndex(rec_.所在地名.isEmpty() ? -1 : Cmb_Syozai->findText(rec_.所在地名));
        Cmb_Kankatu->setCurrentIndex(rec_.管轄名.isEmpty() ? -1 : Cmb_Kankatu->findText(rec_.管轄名));
        FillDamCombo();
        Cmb_Dam->setCurrentIndex(rec_.ダム名.isEmpty() ? -1 : Cmb_Dam->findText(rec_.ダム名));
        SelectDamData();
        // These stored texts must follow SelectDamData, which fills the same boxes from the dam
        // list. In the other order the list values would replace what the user once saved.
        Txt_Damko->setText(rec_.ダム湖名);
        Txt_Suikei->setText(rec_.水系名);
        Lbl_SCode->setText(QString::number(rec_.水系コード));
        Txt_Kasen->setText(rec_.河川名);
        Lbl_KCode->setText(GetRiverCodeDetail(rec_.水系コード, rec_.河川コード));
        Txt_GName->setText(rec_.業務名);
    }
    // A stored 0 stands for no year and is shown as a blank box, since 0 lies outside the range of
    // 1800 to 2100.
    ImNum_Nendo[0]->SetStoredValue(rec_.調査開始年度 == 0 ? Value() : Value(static_cast<int>(rec_.調査開始年度)));
    ImNum_Nendo[1]->SetStoredValue(rec_.調査終了年度 == 0 ? Value() : Value(static_cast<int>(rec_.調査終了年度)));
    Label3->setText(QString::number(rec_.業務コード));
}

void Bun_Input::Cmb_Tiken_Click()
{
    const int idx = Cmb_Tiken->currentIndex();
    // Choosing the same region again keeps the water system and river already selected.
    if (idx == lastTiken_) return;
    lastTiken_ = idx;
    dirty();
    if (dam_) return;  // the region does not narrow the dams
    // Reset together with the list. If row 2 was selected before and the user picks row 2 of the
    // new region, List_Suikei_Click would otherwise see no change and leave the rivers empty.
    lastSuikei_ = -1;
    // Clearing and refilling emit currentRowChanged, which would run List_Suikei_Click on a
    // half-built list. The former blocking state is restored at the end.
    const bool quiet = List_Suikei->blockSignals(true);
    List_Suikei->clear();
    List_Kasen->blockSignals(true);
    List_Kasen->clear();
    List_KCode->clear();
    List_Kasen->blockSignals(false);
    if (idx >= 0) {
        const int32_t region = Cmb_Tiken->currentData().toInt();
        LoadWaterSystemList(region);
        // Entry 0 is skipped, as the entries in use start at 1. Those of another region are passed
        // over.
        for (size_t i = 1; i < WaterSystemList.size(); ++i) {
            if (WaterSystemList[i].地整都道府県コード != region) continue;
            auto* item = new QListWidgetItem(WaterSystemList[i].水系名, List_Suikei);
            // The code travels with the item, so selecting, loading and saving rely on it and not
            // on the row position.
            item->setData(Qt::UserRole, static_cast<int>(WaterSystemList[i].水系コード));
        }
    }
    List_Suikei->setCurrentRow(-1);
    List_Suikei->blockSignals(quiet);
    List_Suikei->setEnabled(idx >= 0);
    Lbl_KCode->clear();
}

void Bun_Input::List_Suikei_Click()
{
    const int idx = List_Suikei->currentRow();
    if (idx == lastSuikei_) return;
    lastSuikei_ = idx;
    if (idx >= 0) {
        const int32_t ws = List_Suikei->item(idx)->data(Qt::UserRole).toInt();
        // The region is passed along with the water system code, so the handler relies on
        // Cmb_Tiken still showing the region the list was filled for.
        LoadRiverListBySystem(rivers_, ws, ChosenItemData(Cmb_Tiken));
        FillRiverPicker(List_Kasen, List_KCode, rivers_, ws);
        dirty();
    }
    // No river of the new water system is chosen yet, so the code of the previous one must not
    // remain on display.
    Lbl_KCode->clear();
}

void Bun_Input::List_Kasen_Click()
{
    const int idx = List_Kasen->currentRow();
    // Clearing the list reports row -1, which is not a choice by the user.
    if (idx < 0) return;
    List_KCode->setCurrentRow(idx);
    // The hidden list runs in step with the visible one; if it has no entry at this row, the label
    // is emptied instead of keeping an older code.
    Lbl_KCode->setText(List_KCode->item(idx) ? List_KCode->item(idx)->text() : QString());
    dirty();
}

void Bun_Input::SearchKasenName()
{
    const int i = FindRiverByPrefix(List_Kasen, Txt_KName->text());
    // Searches the rivers now listed, that is, those of the selected water system. A hit goes
    // through List_Kasen_Click, which shows the code and enables 保存; without a hit the selection
    // stays.
    if (i >= 0) List_Kasen->setCurrentRow(i);
}

void Bun_Input::FillDamCombo()
{
    // -1 stands for a place or jurisdiction that has not been chosen. Cmb_Dam, DamCodes and dams_
    // are filled by the same call and belong together by position.
    FillDamPicker(Cmb_Dam, DamCodes, dams_, Cmb_Syozai->currentIndex() < 0 ? -1 : ChosenItemData(Cmb_Syozai),
                  Cmb_Kankatu->currentIndex() < 0 ? -1 : ChosenItemData(Cmb_Kankatu));
    // These values describe the dam selected before the refill and would be saved with a different
    // dam if they stayed.
    for (QLineEdit* t : {Txt_Damko, Txt_Kasen, Txt_Suikei}) t->clear();
    Lbl_KCode->clear();
    Lbl_SCode->clear();
}

void Bun_Input::SelectDamData()
{
    dirty();
    // Cleared before the index test, so that a selection of -1 leaves empty fields and not those
    // of the dam before.
    for (QLineEdit* t : {Txt_Damko, Txt_Kasen, Txt_Suikei}) t->clear();
    Lbl_KCode->clear();
    Lbl_SCode->clear();
    const int idx = Cmb_Dam->currentIndex();
    // dams_ is used from entry 1 on, the combo from 0: the first dam shown is dams_[1]. With four
    // entries in dams_, combo indexes 0 to 2 are valid and 3 is refused.
    if (idx < 0 || static_cast<size_t>(idx + 1) >= dams_.size()) return;
    ShowDamPlace(dams_[static_cast<size_t>(idx + 1)], Txt_Kasen, Lbl_KCode, Txt_Suikei, Lbl_SCode, Txt_Damko);
}

bool Bun_Input::CheckZenInput()
{
    if (!dam_) {
        // The river is the one place value a river record stores, so region and water system need
        // no check of their own.
        if (List_Kasen->currentRow() < 0) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            FocusField(List_Kasen);
            return false;
        }
    } else {
        for (QWidget* w : {static_cast<QWidget*>(Cmb_Tiken), static_cast<QWidget*>(Cmb_Syozai), static_cast<QWidget*>(Cmb_Kankatu),
                           static_cast<QWidget*>(Cmb_Dam)})
            if (!RequireText(w)) return false;
    }
    // toInt gives 0 for a blank box, so 0 is treated as a missing year below.
    const int start = ImNum_Nendo[0]->text().toInt();
    const int end = ImNum_Nendo[1]->text().toInt();
    if (start == 0) {
        ShowErrorMessage(QStringLiteral("調査開始年度を入力して下さい。"));
        FocusField(ImNum_Nendo[0]);
        return false;
    }
    if (end == 0) {
        ShowErrorMessage(QStringLiteral("調査終了年度を入力して下さい。"));
        FocusField(ImNum_Nendo[1]);
        return false;
    }
    // Equal years pass, as for a survey within one year: 2005 to 2005 is accepted, 2006 to 2005 is
    // refused with the focus on the end year.
    if (start > end) {
        ShowErrorMessage(QStringLiteral("年度入力に不正があります。"));
        FocusField(ImNum_Nendo[1]);
        return false;
    }
    return CheckTextLength(nameBox(), true);
}

bool Bun_Input::ReadZenInput()
{
    if (!dam_) {
        rec_.河川コード = List_Kasen->currentRow() < 0 ? -1 : List_Kasen->currentItem()->data(Qt::UserRole).toInt();
    } else {
        bool ok = false;
        const int ws = Lbl_SCode->text().toInt(&ok);
        // The label is empty until a dam with a place has been shown, and toInt then fails. The
        // test comes before the first assignment, so rec_ is unchanged when the save is refused.
        if (!ok) {
            ShowErrorMessage(QStringLiteral("水系コードが不正です。"));
            return false;
        }
        rec_.地整コード = ChosenItemData(Cmb_Tiken);
        rec_.所在地コード = static_cast<int16_t>(ChosenItemData(Cmb_Syozai));
        rec_.所在地名 = Cmb_Syozai->currentText();
        rec_.水系名 = Txt_Suikei->text();
        rec_.河川名 = Txt_Kasen->text();
        rec_.水系コード = static_cast<int16_t>(ws);
        // Turns the displayed code text back into the river code, the reverse of
        // GetRiverCodeDetail in DispZenInput. It needs the water system as well as the text.
        rec_.河川コード = GetRiverIndexByCodeDetail(ws, Lbl_KCode->text());
        rec_.管轄名 = Cmb_Kankatu->currentText();
        rec_.管轄コード = static_cast<int16_t>(ChosenItemData(Cmb_Kankatu));
        rec_.ダム名 = Cmb_Dam->currentText();
        const int d = Cmb_Dam->currentIndex();
        // DamCodes is indexed directly by the combo position, without the offset of one that dams_
        // has. With nothing selected the code is empty.
        rec_.ダムコード = d >= 0 && d < DamCodes.size() ? DamCodes[d] : QString();
        rec_.ダム湖名 = Txt_Damko->text();
    }
    rec_.調査開始年度 = static_cast<int16_t>(ImNum_Nendo[0]->text().toInt());
    rec_.調査終了年度 = static_cast<int16_t>(ImNum_Nendo[1]->text().toInt());
    rec_.業務名 = nameBox()->text();
    rec_.業務コード = Label3->text().toInt();
    return true;
}

bool Bun_Input::SaveZenInput()
{
    const QString table = PreviousCatalogTable(dam_);
    RecordsetPtr rs;
    // Kept apart from rec_ until the commit, so that after a failed insert the record still counts
    // as new.
    int32_t code = rec_.カタログコード;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // A new record searches with its code of -1, finds nothing and takes the insert branch; an
        // existing one is found and edited.
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND カタログコード = ?"), true,
                           kRsDefault, {Value(static_cast<int>(rec_.業務コード)), Value(static_cast<int>(code))}))
            return false;
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(rec_.業務コード));
            // The code is not assigned here but read from the added row, then repeated in 文献番号 and
            // used for the update mark below.
            code = rs->Fields(QStringLiteral("カタログコード")).LngOr();
            rs->Fields(QStringLiteral("文献番号")) = Value(static_cast<int>(code));
        } else {
            rs->Edit();
        }
        // Used for the columns common to inserting and editing. Project code and 文献番号 are written
        // for a new row only and stay as stored on an edit.
        auto set = [&](const char* column, const Value& v) { rs->Fields(QString::fromUtf8(column)) = v; };
        set("河川コード", Value(static_cast<int>(rec_.河川コード)));
        set("調査開始年度", Value(static_cast<int>(rec_.調査開始年度)));
        set("調査終了年度", Value(static_cast<int>(rec_.調査終了年度)));
        set("業務名", TextOrNull(rec_.業務名));
        if (dam_) {
            set("地整コード", Value(static_cast<int>(rec_.地整コード)));
            set("所在地コード", Value(static_cast<int>(rec_.所在地コード)));
            set("所在地名", TextOrNull(rec_.所在地名));
            set("水系名", TextOrNull(rec_.水系名));
            set("河川名", TextOrNull(rec_.河川名));
            set("水系コード", Value(static_cast<int>(rec_.水系コード)));
            set("管轄名", TextOrNull(rec_.管轄名));
            set("管轄コード", Value(static_cast<int>(rec_.管轄コード)));
            set("ダム名", TextOrNull(rec_.ダム名));
            set("ダムコード", TextOrNull(rec_.ダムコード));
            set("ダム湖名", TextOrNull(rec_.ダム湖名));
        }
        set("分野コード", Value(static_cast<int>(rec_.分野コード)));
        rs->Update();
        CloseRecordset(rs);
        // The mark is part of the same transaction. If it cannot be written, the throw skips the
        // commit and the error is shown.
        if (!MarkLiteratureUpdated(table, code, 0)) throw VbError(3021, QStringLiteral("文献の更新を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // From now on the dialog holds an existing record: a second 保存 finds the row under this code
    // and edits it instead of adding another.
    rec_.カタログコード = code;
    return true;
}

void Bun_Input::Save()
{
    // Each step runs only if the one before succeeded, and on a failure 保存 stays enabled. After a
    // success the dialog stays open with the new code on display, and can be closed without a
    // question until something changes.
    if (!CheckZenInput() || !ReadZenInput() || !SaveZenInput()) return;
    Label12->setText(QString::number(rec_.カタログコード));
    Label3->setText(QString::number(rec_.業務コード));
    Command1[1]->setEnabled(false);
}

}  // namespace fendle
