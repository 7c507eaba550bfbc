/*
 * Lists the region designations under each designating document, the master's and the user's own
 * together, and lets the user add, change or delete the latter. The colour a row gets while the
 * list loads is the state the window relies on: ShowDesignation reads it back to enable buttons
 * and boxes. The write methods take their keys from hidden columns of the active row, write at
 * once and rebuild the list through reloadAndShow. While filling_ is set, signals of the combo box
 * and grid caused by the code itself start neither a load nor a display.
 */
#include "species/RegionDesignations.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"
#include "species/DesignationCodes.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Flag columns of 特定種根拠文献マスタ in the order of 分野コード 1-7 and of the grid columns from ColFlag0 on.
// Another order would break both the filter and the ○/× columns.
const char* const kFlagColumns[7] = {"魚", "底", "植", "鳥", "両", "昆", "プ"};

QString ListLabel()
{
    return QStringLiteral("特定種地域指定マスタ＆特定種根拠文献マスタ＆特定種地域指定_未掲載");
}

}  // namespace

// The two colours are data as well as looks: ShowDesignation compares a row's background with
// them, so they must differ from each other and from the white of ordinary rows.
QColor Add_Kubun::UserColor() { return QColor(255, 224, 192); }
QColor Add_Kubun::NationwideColor() { return QColor(192, 255, 255); }

Add_Kubun::Add_Kubun(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Kubun"));
    setWindowTitle(QStringLiteral("未掲載重要種地域指定登録"));
    auto* top = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    top->addWidget(title);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(QStringLiteral("調査項目"), this));
    Cmb_Bunya = new QComboBox(this);
    Cmb_Bunya->setObjectName(QStringLiteral("Cmb_Bunya"));
    groupRow->addWidget(Cmb_Bunya);
    groupRow->addStretch();
    top->addLayout(groupRow);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(ColCount);
    // Heads and widths follow enum Column, whose numbers start at 1, hence the c - 1 below. A new
    // column needs an entry in both lists and a higher ColCount.
    const QStringList heads = {QStringLiteral("重要種根拠文献名"), QStringLiteral("指定区分名"), QStringLiteral("略名"),
                               QStringLiteral("地域指定"), QStringLiteral("都道府県"), QStringLiteral("市区町村"),
                               QStringLiteral("発行年"), QStringLiteral("重要種根拠文献コード"),
                               QStringLiteral("重要種地域指定コード"), QStringLiteral("魚類"), QStringLiteral("底生"),
                               QStringLiteral("植物"), QStringLiteral("鳥類"), QStringLiteral("両爬哺"),
                               QStringLiteral("昆虫"), QStringLiteral("プランクトン")};
    const double widths[ColCount] = {30, 14, 8, 16, 8, 8, 6, 8, 8, 4, 4, 4, 4, 5, 4, 8};
    for (int c = 1; c <= ColCount; ++c) {
        SS1->SetHeaderText(0, c, heads[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
        SS1->SetCol(c);
        // Row -1 addresses the whole column instead of one cell; values are edited in the boxes
        // below the grid, not in it.
        SS1->SetRow(-1);
        SS1->SetLock(true);
        // Columns 5 to 9 are hidden but still filled: three of them feed the entry boxes, and the
        // document and region codes are the key of UPDATE and DELETE.
        SS1->SetColHidden(c >= ColPref && c <= ColRegionCode);
    }
    top->addWidget(SS1, 1);

    auto* fields = new QGridLayout;
    const QStringList labels = {QStringLiteral("重要種根拠文献名"), QStringLiteral("指定区分名"), QStringLiteral("略名"),
                                QStringLiteral("地域指定"), QStringLiteral("都道府県"), QStringLiteral("市区町村")};
    for (int i = 0; i < 6; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The first three boxes describe the document, which this window does not change; the
        // other three are the designation's own texts.
        if (i < 3) {
            Text1[i]->setReadOnly(true);
            Text1[i]->setStyleSheet(QStringLiteral("background: rgb(224,224,224)"));
        } else {
            Text1[i]->setMaxLength(255);
        }
        fields->addWidget(new QLabel(labels[i], this), i, 0);
        fields->addWidget(Text1[i], i, 1);
    }
    ImNumber2 = new NumberEdit(this);
    ImNumber2->setObjectName(QStringLiteral("ImNumber2"));
    ImNumber2->SetRange(0, 9999);
    ImNumber2->SetFormat(QStringLiteral("###0"));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(ImNumber2);
    yearRow->addWidget(new QLabel(QStringLiteral("年"), this));
    yearRow->addStretch();
    fields->addWidget(new QLabel(QStringLiteral("発行年"), this), 6, 0);
    fields->addLayout(yearRow, 6, 1);
    top->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    const QString caps[3] = {QStringLiteral("追加"), QStringLiteral("修正"), QStringLiteral("削除")};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(caps[i], this);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        buttons->addWidget(Command2[i]);
    }
    buttons->addStretch();
    Command1[0] = new QPushButton(this);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    planning::DressButton(Command1[0], PictureStore::ExitButton, QStringLiteral("終了"));
    buttons->addWidget(Command1[0]);
    top->addLayout(buttons);

    connect(Command2[0], &QPushButton::clicked, this, [this] { AddDesignation(); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { ModifyDesignation(); });
    connect(Command2[2], &QPushButton::clicked, this, [this] { DeleteDesignation(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });
    connect(Cmb_Bunya, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!filling_) LoadDesignationList();
    });
    // The cell being entered comes with the signal, so the new row is shown and not the one being
    // left. Row 0 is the header and has nothing to show.
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int, int newCol, int newRow, bool&) {
        if (filling_ || newRow < 1) return;
        ShowDesignation(newCol, newRow);
    });
    resize(900, 560);
}

// Fills the combo box with the survey groups that fit the system (dam or river), selects the
// current project's group and loads the list once at the end.
void Add_Kubun::Form_Load()
{
    // Adding the first item to an empty combo box already changes its index; without the flag the
    // list would be loaded for that item and again for the selected one.
    filling_ = true;
    const bool dam = AppConfig.Systemflag == 1;
    int select = -1;
    for (const BunyaMasterRecord& r : MasterCacheLists.分野マスタ) {
        if (r.分野コード == 0 && r.分野名L.isEmpty()) continue;
        if (dam ? !r.ダムFlag : !r.河川Flag) continue;
        Cmb_Bunya->addItem(r.分野名L, static_cast<int>(r.分野コード));
        // The position in the combo box is noted, not the code, because skipped groups make the
        // two differ.
        if (r.分野コード == CurrentGyomu.分野コード) select = Cmb_Bunya->count() - 1;
    }
    // A project whose group is not offered falls back to the first item; an empty combo box keeps
    // -1, which currentGroup turns into 0.
    if (select < 0 && Cmb_Bunya->count() > 0) select = 0;
    Cmb_Bunya->setCurrentIndex(select);
    filling_ = false;
    LoadDesignationList();
}

// 分野コード of the selected item, or 0 when none is selected, which LoadDesignationList takes as no
// filter.
int Add_Kubun::currentGroup() const
{
    return Cmb_Bunya->currentIndex() < 0 ? 0 : Cmb_Bunya->currentData().toInt();
}

// Rebuilds the grid from both designation tables and colours each row by who owns it. It ends by
// showing row 1, so a caller that wants another row must show it afterwards, as reloadAndShow
// does.
void Add_Kubun::LoadDesignationList()
{
    filling_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    const int group = currentGroup();
    QString cond;
    // Codes 1-7 filter on their flag column, so 3 gives " WHERE B.植 <> 0". Other codes leave the
    // condition empty and list every document.
    if (group >= 1 && group <= 7) cond = QStringLiteral(" WHERE B.%1 <> 0").arg(QString::fromUtf8(kFlagColumns[group - 1]));
    const QString cols = QStringLiteral(
        "B.特定種根拠文献コード AS 文献コード, R.特定種地域指定コード AS 地域コード, B.魚, B.底, B.植, B.鳥, B.両, B.昆, B.プ, "
        "B.特定種根拠文献名, B.指定区分名, B.指定区略字, R.地域指定名称, R.都道府県, R.市区町村, R.発行年");
    // The LEFT JOIN keeps documents without a master designation as a row with an empty region, so
    // that the user has a row to add under. The second half is an INNER JOIN, since a document's
    // empty row is needed once at most. Both halves take the same column list, which UNION ALL
    // requires, and the order goes by the aliases because it applies to the joined result.
    const QString sql = QStringLiteral("SELECT %1 FROM 特定種根拠文献マスタ AS B LEFT JOIN 特定種地域指定マスタ AS R ON "
                                       "B.特定種根拠文献コード = R.特定種根拠文献コード%2 UNION ALL SELECT %1 FROM "
                                       "特定種根拠文献マスタ AS B INNER JOIN 特定種地域指定_未掲載 AS R ON "
                                       "B.特定種根拠文献コード = R.特定種根拠文献コード%2 ORDER BY 文献コード, 地域コード")
                            .arg(cols, cond);
    RecordsetPtr rs;
    if (OpenRecordset(ListLabel(), rs, sql, true, kRsReadOnly)) {
        try {
            int row = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                ++row;
                SS1->SetMaxRows(row);
                const int32_t doc = rs->Fields(QStringLiteral("文献コード")).LngOr(0);
                const Value regionValue = rs->Fields(QStringLiteral("地域コード")).Value();
                // Null means a document without a master designation; it counts as 0 for the
                // colour test, but its code column stays empty below.
                const int64_t region = regionValue.isNull() ? 0 : static_cast<int64_t>(vb::CDbl(regionValue));
                SS1->SetText(ColDocument, row, rs->Fields(QStringLiteral("特定種根拠文献名")).StrOr());
                SS1->SetText(ColCategory, row, rs->Fields(QStringLiteral("指定区分名")).StrOr());
                SS1->SetText(ColAbbrev, row, rs->Fields(QStringLiteral("指定区略字")).StrOr());
                SS1->SetText(ColRegion, row, rs->Fields(QStringLiteral("地域指定名称")).StrOr());
                SS1->SetText(ColPref, row, rs->Fields(QStringLiteral("都道府県")).StrOr());
                SS1->SetText(ColCity, row, rs->Fields(QStringLiteral("市区町村")).StrOr());
                const int32_t year = rs->Fields(QStringLiteral("発行年")).LngOr(0);
                // Year 0 stands for no year and is shown as blank; the write methods store a blank
                // year as 0 again.
                SS1->SetText(ColYear, row, year == 0 ? QString() : QString::number(year));
                SS1->SetText(ColDocCode, row, QString::number(doc));
                SS1->SetText(ColRegionCode, row, regionValue.isNull() ? QString() : QString::number(region));
                for (int f = 0; f < 7; ++f)
                    SS1->SetText(ColFlag0 + f, row,
                                 rs->Fields(QString::fromUtf8(kFlagColumns[f])).BoolOr(false) ? QStringLiteral("○")
                                                                                              : QStringLiteral("×"));
                QColor colour = Qt::white;
                // The code is tested before the name, so a user's row that is itself called 全国共通
                // keeps the user colour and stays editable.
                if (IsUserDesignationCode(doc, region))
                    colour = UserColor();
                else if (SS1->GetText(ColRegion, row) == QStringLiteral("全国共通"))
                    colour = NationwideColor();
                SS1->SetRow(row);
                // Column -1 colours the whole row, so ShowDesignation can read the colour from
                // whichever column is active.
                SS1->SetCol(-1);
                SS1->SetBackColor(colour);
            }
        } catch (const VbError& e) {
            // Rows read before the failure stay in the grid; the recordset is closed below in
            // either case.
            ShowErrorMessage(e.info(), QStringLiteral("[Add_Kubun.LoadDesignationList]"));
        }
        CloseRecordset(rs);
    }
    filling_ = false;
    // With an empty grid, also after a failed open, row 1 does not exist and this clears the boxes
    // and disables the buttons.
    ShowDesignation(1, 1);
    SS1->SetReDraw(true);
}

// Copies a row into the boxes and sets what may be done with it. A user row allows all three
// buttons; a white row allows only 追加, which uses it for its document; a nationwide row allows
// none; a row outside the grid also empties the boxes.
void Add_Kubun::ShowDesignation(int col, int row)
{
    const bool any = row >= 1 && row <= SS1->MaxRows();
    QColor colour = any ? SS1->BackColorAt(col < 1 ? 1 : col, row) : QColor(Qt::white);
    const bool user = any && colour == UserColor();
    const bool nationwide = any && colour == NationwideColor();
    Command2[0]->setEnabled(any && !nationwide);
    Command2[1]->setEnabled(user);
    Command2[2]->setEnabled(user);
    const bool entry = any && !nationwide;
    for (int i = 3; i < 6; ++i) Text1[i]->setEnabled(entry);
    ImNumber2->setEnabled(entry);
    // Boxes 0-5 match grid columns 1-6, ColDocument to ColCity.
    for (int i = 0; i < 6; ++i) Text1[i]->setText(any ? SS1->GetText(i + 1, row) : QString());
    const QString year = any ? SS1->GetText(ColYear, row) : QString();
    // An empty year is set as a null value instead of 0, so the box stays blank.
    ImNumber2->SetStoredValue(year.isEmpty() ? Value() : Value(year.toDouble()));
}

// The region name is the one text a designation must have. When it is empty, this shows the
// message, puts the focus in the box and returns false, and the callers stop before a transaction
// is opened.
bool Add_Kubun::RequireRegionName()
{
    if (!Text1[3]->text().isEmpty()) return true;
    ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
    Text1[3]->setFocus();
    return false;
}

// Reloads after a write and returns to the same row number, not the same record. After the last of
// 12 rows is deleted, row 12 becomes 11; an empty grid is left as LoadDesignationList showed it.
void Add_Kubun::reloadAndShow(int col, int row)
{
    LoadDesignationList();
    if (row > SS1->MaxRows()) row = SS1->MaxRows();
    if (row < 1) return;
    // Setting the active cell can raise LeaveCell; the flag keeps that quiet, and the row is shown
    // once by the call below.
    filling_ = true;
    SS1->SetActiveCell(col < 1 ? 1 : col, row);
    filling_ = false;
    ShowDesignation(col, row);
}

// Adds a designation under the document of the active row. Only the document code comes from the
// grid; the texts and the year come from the boxes, so an existing row can serve as a template.
bool Add_Kubun::AddDesignation()
{
    const int row = SS1->ActiveRow();
    const int col = SS1->ActiveCol();
    if (row < 1 || row > SS1->MaxRows()) return false;
    if (!RequireRegionName()) return false;
    const int32_t doc = SS1->GetText(ColDocCode, row).toInt();
    planning::WorkspaceTransaction tx;
    if (!tx.started()) return false;
    try {
        Database& db = *AppDb.InputDb;
        int32_t code = 0;
        QString message;
        // The code is taken inside the transaction that also inserts the row, so both are
        // committed or rolled back together. The rollback comes before the message, so the
        // transaction is not held open while the box waits.
        if (!TakeUserDesignationCode(db, doc, code, message)) {
            tx.rollback();
            MsgBox(message, vbExclamation, windowTitle());
            return false;
        }
        const Value year = ImNumber2->GetValue();
        db.Execute(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称, "
                                  "都道府県, 市区町村, 発行年, 追加日) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {Value(code), Value(doc), Value(Text1[3]->text()), TextOrNull(Text1[4]->text()),
                    TextOrNull(Text1[5]->text()), Value(year.isNull() ? 0 : vb::CLng(year)),
                    Value(QDateTime(QDate::currentDate(), QTime(0, 0)))});
        tx.commit();
    } catch (const VbError& e) {
        tx.rollback();
        ShowErrorMessage(e.info(), QStringLiteral("[Add_Kubun.AddDesignation]"));
        return false;
    }
    reloadAndShow(col, row);
    return true;
}

// Writes the boxes over the user designation in the active row. The method does not check the
// colour itself; it relies on the button being disabled for other rows and on the UPDATE
// addressing only 特定種地域指定_未掲載.
bool Add_Kubun::ModifyDesignation()
{
    const int row = SS1->ActiveRow();
    const int col = SS1->ActiveCol();
    if (row < 1 || row > SS1->MaxRows()) return false;
    if (!RequireRegionName()) return false;
    planning::WorkspaceTransaction tx;
    if (!tx.started()) return false;
    try {
        const Value year = ImNumber2->GetValue();
        // Both codes are needed to name the row, and they come from the hidden columns, so the
        // grid must not be reloaded before this statement.
        AppDb.InputDb->Execute(
            QStringLiteral("UPDATE 特定種地域指定_未掲載 SET 地域指定名称 = ?, 都道府県 = ?, 市区町村 = ?, 発行年 = ? "
                           "WHERE 特定種地域指定コード = ? AND 特定種根拠文献コード = ?"),
            {Value(Text1[3]->text()), TextOrNull(Text1[4]->text()), TextOrNull(Text1[5]->text()),
             Value(year.isNull() ? 0 : vb::CLng(year)), Value(SS1->GetText(ColRegionCode, row).toInt()),
             Value(SS1->GetText(ColDocCode, row).toInt())});
        tx.commit();
    } catch (const VbError& e) {
        tx.rollback();
        ShowErrorMessage(e.info(), QStringLiteral("[Add_Kubun.ModifyDesignation]"));
        return false;
    }
    reloadAndShow(col, row);
    return true;
}

// Deletes the active row's designation after a confirmation. The list is reloaded even when the
// deletion fails, so the grid shows what the database holds; the result still tells the caller.
bool Add_Kubun::DeleteDesignation()
{
    const int row = SS1->ActiveRow();
    const int col = SS1->ActiveCol();
    if (row < 1 || row > SS1->MaxRows()) return false;
    if (MsgBox(QStringLiteral("%1行目を削除します。").arg(row), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK)
        return false;
    const bool ok = DeleteRecords(
        QStringLiteral("特定種地域指定_未掲載"),
        QStringLiteral("SELECT * FROM 特定種地域指定_未掲載 WHERE 特定種地域指定コード = ? AND 特定種根拠文献コード = ?"), -1,
        true, -1,
        {Value(SS1->GetText(ColRegionCode, row).toInt()), Value(SS1->GetText(ColDocCode, row).toInt())});
    reloadAndShow(col, row);
    return ok;
}

// Enter moves the focus on like Tab. With Shift it does nothing, but it is consumed as well, so
// neither form reaches the base class.
void Add_Kubun::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!(e->modifiers() & Qt::ShiftModifier)) MoveFocusNext(this);
        return;
    }
    FormStackWindow::keyPressEvent(e);
}

}  // namespace fendle
