/*
 * Runs a modal search for water systems outside one region whose names begin with the typed text,
 * and hands the chosen row back through CurrentGyomu. A search reloads the table from the
 * database, filters it in memory and writes the matches to the grid. The choice is later read from
 * the grid's cells, not from the table, so the column order is shared between searching and
 * taking. Cancelling leaves CurrentGyomu as it was.
 */
#include "projects/WaterSystemSearch.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormPictures.h"
#include "foundation/GeoLists.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

Gyomu_S_Kensaku::Gyomu_S_Kensaku(int32_t region, QWidget* owner) : QDialog(owner), region_(region)
{
    setObjectName(QStringLiteral("Gyomu_S_Kensaku"));
    setWindowTitle(QStringLiteral("水系検索"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* layout = new QGridLayout;
    root->addLayout(layout, 1);
    layout->addWidget(new QLabel(QStringLiteral("検索文字"), this), 1, 0);
    Txt_SName = new QLineEdit(this);
    Txt_SName->setObjectName(QStringLiteral("Txt_SName"));
    layout->addWidget(Txt_SName, 1, 1, 1, 2);
    const QStringList captions = {QStringLiteral("検索"), QStringLiteral("決定"), QStringLiteral("キャンセル")};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        // Buttons in a QDialog are auto-default unless told otherwise; this keeps Enter from
        // clicking a focused one.
        Command1[i]->setAutoDefault(false);
    }
    layout->addWidget(Command1[0], 1, 3);
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(4);
    const QStringList headers = {QStringLiteral("水系名"), QStringLiteral("水系コード"), QStringLiteral("地整・都道府県名"),
                                 QStringLiteral("地建・都道府県コード")};
    // Grid columns count from 1 and row 0 holds the headers, while the caption list counts from 0.
    for (int c = 1; c <= 4; ++c) SS1->SetHeaderText(0, c, headers[c - 1]);
    SS1->SetColWidth(1, 18);
    SS1->SetColWidth(2, 9);
    SS1->SetColWidth(3, 18);
    SS1->SetColWidth(4, 17);
    SS1->SetOperationMode(OperationSingle);
    SS1->SetMaxRows(0);
    layout->addWidget(SS1, 2, 0, 1, 4);
    layout->addWidget(Command1[1], 3, 2);
    layout->addWidget(Command1[2], 3, 3);
    AddTitlePictures(this);
    resize(620, 420);

    connect(Command1[0], &QPushButton::clicked, this, [this] { SearchWaterSystems(); });
    connect(Txt_SName, &QLineEdit::returnPressed, this, [this] {
        if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier)) SearchWaterSystems();
    });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Take(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { reject(); });
    connect(SS1, &SpreadGrid::DblClick, this, [this](int, int) { Take(); });
}

bool Gyomu_S_Kensaku::LoadOutsideWaterSystems()
{
    // Drops the previous search's entries and puts a placeholder at index 0, so records start at
    // index 1.
    table_.assign(1, Entry{});
    // The flag column differs between the two halves, so UNION keeps an official and an unlisted
    // system apart even when their codes and name agree.
    const QString sql = QStringLiteral(
        "SELECT 地整都道府県コード, 水系コード, 水系名, False As 未掲載フラグ FROM 水系マスタ WHERE 地整都道府県コード <> ? "
        "UNION SELECT 水系_未掲載.地整都道府県コード, 水系_未掲載.水系コード, 水系_未掲載.水系名, True As 未掲載フラグ FROM "
        "水系_未掲載 WHERE 水系_未掲載.地整都道府県コード <> ? AND 正規水系コード = 0 ORDER BY 地整都道府県コード, 水系コード");
    RecordsetPtr rs;
    try {
        // The region is bound twice because each half of the UNION has its own placeholder.
        if (!OpenRecordset(QStringLiteral("水系マスタ＆水系_未掲載"), rs, sql, true, kRsReadOnly,
                           {Value(static_cast<int>(region_)), Value(static_cast<int>(region_))}))
            return true;
        while (!rs->Eof()) {
            Entry e;
            e.地整都道府県コード = rs->Fields(QStringLiteral("地整都道府県コード")).Int();
            e.水系コード = rs->Fields(QStringLiteral("水系コード")).Lng();
            e.水系名 = rs->Fields(QStringLiteral("水系名")).StrOr();
            e.未掲載フラグ = rs->Fields(QStringLiteral("未掲載フラグ")).BoolOr();
            table_.push_back(e);
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& err) {
        ShowErrorMessage(&err.info(), QString());
        CloseRecordset(rs);
        return false;
    }
}

// Matches are case-sensitive and only at the start of the name: "AB" finds "ABC" but neither "XAB"
// nor "abc". Empty text is turned away first, since every name starts with it. If loading fails,
// the rows of the previous search stay in the grid.
void Gyomu_S_Kensaku::SearchWaterSystems()
{
    const QString text = Txt_SName->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("検索文字を入力してください。"), vbCritical);
        return;
    }
    // Override cursors stack, so each way out below must restore this one once and turn redrawing
    // on again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SS1->SetReDraw(false);
    if (LoadOutsideWaterSystems()) {
        int row = 0;
        SS1->SetMaxRows(0);
        for (size_t i = 1; i < table_.size(); ++i) {
            const Entry& e = table_[i];
            if (!e.水系名.startsWith(text, Qt::CaseSensitive)) continue;
            ++row;
            SS1->SetMaxRows(row);
            SS1->SetText(1, row, e.水系名);
            SS1->SetText(2, row, QString::number(e.水系コード));
            SS1->SetText(4, row, QString::number(e.地整都道府県コード));
        }
        if (row > 0) {
            // Region names are looked up for the matches only, using the code just written to
            // column 4.
            for (int r = 1; r <= row; ++r) {
                QString name;
                FindRegionName(SS1->GetText(4, r).toInt(), name);
                SS1->SetText(3, r, name);
            }
            SS1->SetActiveCell(1, 1);
        } else {
            // Cursor and redrawing are restored before the message box, which would otherwise wait
            // for the user under a busy cursor.
            SS1->SetReDraw(true);
            QApplication::restoreOverrideCursor();
            MsgBox(QStringLiteral("該当するデータがありません。"), vbExclamation);
            SS1->SetMaxRows(0);
            return;
        }
    }
    SS1->SetReDraw(true);
    QApplication::restoreOverrideCursor();
}

// Closes the dialog as accepted even without a valid row; OutsideSuikei then tells whether a
// choice was made, and the other search members keep their former values.
void Gyomu_S_Kensaku::Take()
{
    const int row = SS1->ActiveRow();
    if (SS1->MaxRows() > 0 && row >= 1 && row <= SS1->MaxRows()) {
        CurrentGyomu.SearchSuikeiName = SS1->GetText(1, row);
        CurrentGyomu.SearchSuikeiCode = static_cast<int16_t>(SS1->GetText(2, row).toInt());
        CurrentGyomu.SearchTikenName = SS1->GetText(3, row);
        CurrentGyomu.SearchTikenCode = SS1->GetText(4, row).toInt();
        CurrentGyomu.OutsideSuikei = true;
    } else {
        CurrentGyomu.OutsideSuikei = false;
    }
    accept();
}

// Enter stops here so that QDialog does not act on it; other keys, such as Escape to cancel, keep
// their usual effect.
void Gyomu_S_Kensaku::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();  // the search box searches on its own; the character is dropped
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace fendle
