/*
 * Fills the species grid of one flora round from the result table and writes the edited rows back.
 * The shared base form runs the sequence: it hands stored records to AddStoredRow, shows the
 * collected rows through ShowRow, and on a save calls CheckResults, ReadResults and WriteRows in
 * that order, the last inside its transaction. rows_ is the working copy between grid and
 * database, while hidden grid columns carry a row's identity and codes. ReadResults must have run
 * before WriteRows, which sees only rows_.
 */
#include "entry/plants/PlantResultForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <set>

namespace fendle {

namespace {

const QString kResultTable = QStringLiteral("T_植物相調査結果");
const QString kSettingTable = QStringLiteral("T_植物相調査設定");

}  // namespace

Syo_G_Kekka_Sou::Syo_G_Kekka_Sou(QWidget* parent)
    : PlantRoundResultForm(QStringLiteral("Syo_G_Kekka_Sou"), QStringLiteral("植物相結果データ入力"),
                           {QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物相調査回"), kSettingTable, kResultTable}, parent)
{
    // Row deletion in the base form reads the stored identity from this hidden column, so it has
    // to be the one that holds 入力順1.
    identityColumn_ = ColOrder1;
    build();
}

void Syo_G_Kekka_Sou::build()
{
    auto* root = new QVBoxLayout(this);
    QHBoxLayout* mid = buildHeaderAndRounds(root, false);

    auto* right = new QVBoxLayout;
    mid->addLayout(right, 5);
    vaSpread1 = new ResultGrid(this);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColLayer);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("備考"),     QStringLiteral("入力順１"),
                                 QStringLiteral("入力順２"), QStringLiteral("入力順３"), QStringLiteral("結果用GISリンクキー"),
                                 QStringLiteral("種コード"), QStringLiteral("目録階層コード")};
    // Entry c - 1 of both lists belongs to column c, so headers, widths and the Column enum must
    // keep the same order and length.
    const double widths[8] = {24, 30, 6, 6, 6, 22, 8, 8};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        case ColKey: vaSpread1->SetLock(true); break;  // made by the save, never typed
        default: vaSpread1->SetColHidden(true); break;  // row order and catalog codes
        }
    }
    // The grid is given the address of loading_, not its present value, so that later changes of
    // the flag can reach it.
    vaSpread1->FollowLoadingFlag(&loading_);
    right->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    addMoveButtons(buttons, this);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();
    // connectFrame uses SS_Kai, vaSpread1 and both Command2 buttons, so it has to follow their
    // creation above.
    connectFrame();
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        // The last grid row is the blank one for a new species and offers nothing to delete. Right
        // after 3 rows are loaded MaxRows is 4, so rows 1 to 3 enable 行削除 and row 4 disables it.
        if (vaSpread1->DataRowCnt() > 0 && newRow >= 1) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    resize(1000, 520);
}

// Only a starting value: once a round is selected, SS_Kai_LeaveCell replaces it with that round's
// number.
void Syo_G_Kekka_Sou::PrepareGrid() { SurveyContext.調査回 = 1; }

// --------------------------------------------------------------------------
// The species rows

void Syo_G_Kekka_Sou::AddStoredRow(Recordset& rs)
{
    ResultRow k;
    // A row without a name still loads: nothing stored is hidden.
    k.種名 = rs.Fields(QStringLiteral("種名")).StrOr();
    k.備考 = rs.Fields(QStringLiteral("備考")).StrOr();
    // A Null code becomes a marker that WriteRows turns back into Null: 0 here, but -1 for the
    // catalog layer, where 0 stays a value of its own.
    k.種コード = rs.Fields(QStringLiteral("種コード")).LngOr(0);
    k.目録階層コード = rs.Fields(QStringLiteral("目録階層コード")).LngOr(-1);
    for (int i = 0; i < 3; ++i) k.入力順[i] = rs.Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
    k.結果用GISリンクキー = rs.Fields(QStringLiteral("結果用GISリンクキー")).StrOr();
    rows_.push_back(k);
}

void Syo_G_Kekka_Sou::ShowRow(int r, int index)
{
    const ResultRow& k = rows_[static_cast<size_t>(index)];
    vaSpread1->SetText(ColName, r, k.種名);
    vaSpread1->SetText(ColRemarks, r, k.備考);
    // Relies on the three order columns being consecutive: i = 2 goes to column 5, ColOrder3.
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    vaSpread1->SetText(ColKey, r, k.結果用GISリンクキー);
    vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
    vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
}

// Emptying rows_ first makes ShowResults find a count of 0, which leaves the grid with one blank
// row.
void Syo_G_Kekka_Sou::ClearResults()
{
    rows_.clear();
    ShowResults();
}

// The first cell that fails ends the check, and the base form then neither reads nor saves, so the
// grid stays as typed.
bool Syo_G_Kekka_Sou::CheckResults()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
    }
    return true;
}

bool Syo_G_Kekka_Sou::ReadResults()
{
    try {
        // Collected apart from rows_ and moved in only when complete, so a conversion that throws
        // leaves the earlier rows_ intact.
        std::vector<ResultRow> rows;
        for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
            ResultRow k;
            k.種名 = vaSpread1->GetText(ColName, r);
            k.備考 = vaSpread1->GetText(ColRemarks, r);
            for (int i = 0; i < 3; ++i) k.入力順[i] = cellNumber(vaSpread1->GetText(ColOrder1 + i, r));
            k.結果用GISリンクキー = vaSpread1->GetText(ColKey, r).trimmed();
            k.種コード = static_cast<int32_t>(cellNumber(vaSpread1->GetText(ColCode, r)));
            const QString layer = vaSpread1->GetText(ColLayer, r).trimmed();
            // An empty cell must become -1 here, because cellNumber would return 0 and WriteRows
            // would store that as a code.
            k.目録階層コード = layer.isEmpty() ? -1 : static_cast<int32_t>(cellNumber(layer));
            rows.push_back(k);
        }
        rows_ = std::move(rows);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Reports failure by throwing, which keeps SaveResults from reaching its commit. The recordset
// belongs to the caller, whose catch block closes it if a row fails midway.
void Syo_G_Kekka_Sou::WriteRows(RecordsetPtr& rs, int32_t setting)
{
    const Value s(static_cast<int>(setting));
    const QString roundKey = roundMapKey();
    if (roundKey.isEmpty()) throw VbError(3021, QStringLiteral("調査回のGISリンクキーがありません。"));
    // A key or identity a row higher up already took is never written
    // twice: such a row is added as a row of its own.
    std::set<QString> takenKeys;
    std::set<int64_t> takenIds;
    for (size_t i = 0; i < rows_.size(); ++i) {
        ResultRow& k = rows_[i];
        // If two grid rows carry identity 7, the first updates that record and enters 7 in
        // takenIds; the second then loses its key and identity here and ends in AddNew.
        if (takenKeys.count(k.結果用GISリンクキー) || takenIds.count(k.入力順[0])) {
            k.結果用GISリンクキー.clear();
            k.入力順[0] = 0;
        }
        // The stored row of the grid row: by its map key, else (a stored
        // row without one) by its identity; any other row is added.
        bool found = false;
        if (!k.結果用GISリンクキー.isEmpty()) {
            if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ? AND 結果用GISリンクキー = ?"), true,
                               kRsDefault, {s, Value(k.結果用GISリンクキー)}))
                throw VbError(3078, kResultTable + QStringLiteral("を開けませんでした。"));
            // On a hit the recordset stays open on the found record for Edit and Update below; on
            // a miss it is closed before the next query.
            found = !rs->Eof();
            if (!found) CloseRecordset(rs);
        }
        if (!found && k.入力順[0] > 0) {
            if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ? AND 入力順1 = ?"), true, kRsDefault,
                               {s, Value(static_cast<double>(k.入力順[0]))}))
                throw VbError(3078, kResultTable + QStringLiteral("を開けませんでした。"));
            found = !rs->Eof();
            // The stored key wins over the grid's. A record found by identity keeps the key it
            // has, and one without a key gets a new one below.
            if (found && !rs->Fields(QStringLiteral("結果用GISリンクキー")).StrOr().isEmpty())
                k.結果用GISリンクキー = rs->Fields(QStringLiteral("結果用GISリンクキー")).StrOr();
            else if (found) k.結果用GISリンクキー.clear();
            if (!found) CloseRecordset(rs);
        }
        if (found) {
            takenIds.insert(rs->Fields(QStringLiteral("入力順1")).LngOr(0));
            rs->Edit();
        } else {
            // No existing row is looked at here; the query only supplies an updatable recordset
            // for AddNew.
            if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ?"), true, kRsDefault, {s}))
                throw VbError(3078, kResultTable + QStringLiteral("を開けませんでした。"));
            rs->AddNew();
            rs->Fields(QStringLiteral("調査設定ID")) = s;
            k.結果用GISリンクキー.clear();
        }
        if (k.結果用GISリンクキー.isEmpty()) {
            QString next;
            if (!NewGisLinkKey(kResultTable, next, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, roundKey) || next.isEmpty())
                throw VbError(3021, QStringLiteral("結果用GISリンクキーを作成できませんでした。"));
            // A round key K1 and a drawn part N7 give K1_N7. Rows that already have a key skip
            // this block, so their key does not change.
            k.結果用GISリンクキー = roundKey + QLatin1Char('_') + next;
            rs->Fields(QStringLiteral("結果用GISリンクキー")) = Value(k.結果用GISリンクキー);
        }
        takenKeys.insert(k.結果用GISリンクキー);
        rs->Fields(QStringLiteral("種名")) = Value(k.種名);
        rs->Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
        rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
        rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
        rs->Fields(QStringLiteral("GISリンクキー")) = Value(roundKey);
        // Stores the grid order counted from 1. LoadResults sorts by 入力順3 before 入力順2, so rows
        // with equal 入力順3 come back in the order of this save.
        rs->Fields(QStringLiteral("入力順2")) = Value(static_cast<int>(i + 1));
        rs->Update();
        CloseRecordset(rs);
    }
}

}  // namespace fendle
