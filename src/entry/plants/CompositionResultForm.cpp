/*
 * Enters the species list of one vegetation survey round in a grid: a name, a layer, a cover class
 * and a 群度 per row. Stored records go through AddStoredRow into rows_, and ShowRow copies them
 * from there to the grid. On the way back ReadResults rebuilds rows_ from the cells and WriteRows
 * stores that list, so WriteRows needs ReadResults before it, and CheckResults is the test of the
 * cells. The layer column works by list position, so PrepareGrid has to fill its choices from the
 * layer master before ShowRow selects one. Hidden columns carry each row's key and catalog codes
 * through the grid.
 */
#include "entry/plants/CompositionResultForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

const QString kCompositionResultResultTable = QStringLiteral("T_植物組成調査結果");
const QString kCompositionResultSettingTable = QStringLiteral("T_植物組成調査設定");

// 被度: 1 to 5, "+" or "r" (exactly), or nothing.
bool isCoverClass(const QString& t)
{
    // An empty cover passes and is stored as Null by WriteRows. The two marks are compared
    // exactly, so "R" falls through to the number test and is refused, as are "0" and "6".
    if (t.isEmpty() || t == QStringLiteral("+") || t == QStringLiteral("r")) return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v >= 1 && v <= 5;
}

}  // namespace

Syo_G_Kekka_Sosei::Syo_G_Kekka_Sosei(QWidget* parent)
    : PlantRoundResultForm(QStringLiteral("Syo_G_Kekka_Sosei"), QStringLiteral("群落組成結果データ入力"),
                           {QStringLiteral("T_植物組成調査地区"), QStringLiteral("T_植物組成調査回"), kCompositionResultSettingTable, kCompositionResultResultTable}, parent)
{
    // ColOrder1 holds 入力順1, the number by which WriteRows finds a row's stored record again.
    identityColumn_ = ColOrder1;
    build();
}

void Syo_G_Kekka_Sosei::build()
{
    auto* root = new QVBoxLayout(this);
    QHBoxLayout* mid = buildHeaderAndRounds(root, true);
    // The labels exist only once buildHeaderAndRounds has run, so the renaming has to follow it.
    // They are found by their text.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QStringLiteral("地区番号")) l->setText(QStringLiteral("コドラート番号"));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    entryArea_ = Frame2;
    auto* right = new QVBoxLayout(Frame2);
    vaSpread1 = new ResultGrid(Frame2);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColCode);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("階層"),     QStringLiteral("被度"),
                                 QStringLiteral("群度"),     QStringLiteral("入力順１"), QStringLiteral("入力順２"),
                                 QStringLiteral("入力順３"), QStringLiteral("目録階層コード"), QStringLiteral("種コード")};
    const double widths[9] = {21.5, 5, 6, 6, 6, 6, 6, 6, 6};
    for (int c = 1; c <= ColCode; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so the cell type set below holds for every row and
        // not just the first.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColLayer: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColCover: vaSpread1->SetTypeMaxEditLen(1); break;
        case ColSocial:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(1);
            vaSpread1->SetTypeNumberMax(5);
            break;
        // The order numbers and the two catalog codes are hidden but must stay in the grid,
        // because ReadResults rebuilds each row from its cells alone.
        default: vaSpread1->SetColHidden(true); break;
        }
    }
    vaSpread1->FollowLoadingFlag(&loading_);
    right->addWidget(vaSpread1, 1);
    auto* moves = new QHBoxLayout;
    right->addLayout(moves);
    addMoveButtons(moves, Frame2);
    moves->addStretch();
    mid->addWidget(Frame2, 4);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connectFrame();
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this] { followActiveRow(); });
    // Typing into a cover class replaces it, as in a list or code cell.
    connect(vaSpread1, &SpreadGrid::EditModeChanged, this, [this](int col, int, int, bool) {
        if (col == ColCover) vaSpread1->SetEditModeReplace(true);
    });
    resize(960, 540);
}

void Syo_G_Kekka_Sosei::PrepareGrid()
{
    QStringList marks;
    const auto& layers = MasterCacheLists.植生階層マスタ;
    // The master is read from index 1 while the combo list counts from 0, so layer i becomes entry
    // i - 1. Every layer must add exactly one entry, in master order, or ShowRow and ReadResults
    // would pair the wrong codes. The remark is shown where there is one, otherwise the name.
    for (int i = 1; i <= UBound(layers); ++i) marks << (layers[i].Remark.isEmpty() ? layers[i].Name : layers[i].Remark);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColLayer);
    vaSpread1->SetTypeComboBoxList(marks.join(QLatin1Char('\t')));
}

void Syo_G_Kekka_Sosei::AddStoredRow(Recordset& rs)
{
    ResultRow k;
    k.種名 = rs.Fields(QStringLiteral("種名")).StrOr();
    const Value layer = rs.Fields(QStringLiteral("植生階層コード")).Value();
    // A Null layer becomes an empty string, which matches no master code in ShowRow and goes back
    // to Null in WriteRows.
    k.植生階層コード = layer.isNull() ? QString() : vb::CStr(layer);
    k.被度 = rs.Fields(QStringLiteral("被度")).StrOr();
    k.群度 = rs.Fields(QStringLiteral("群度")).StrOr();
    for (int i = 0; i < 3; ++i) k.入力順[i] = rs.Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
    // -1 stands for a Null catalog layer and 0 for a Null species code; WriteRows turns both back
    // into Null when it adds a record.
    k.目録階層コード = rs.Fields(QStringLiteral("目録階層コード")).LngOr(-1);
    k.種コード = rs.Fields(QStringLiteral("種コード")).LngOr(0);
    rows_.push_back(k);
}

void Syo_G_Kekka_Sosei::ShowRow(int r, int index)
{
    const ResultRow& k = rows_[static_cast<size_t>(index)];
    const auto& layers = MasterCacheLists.植生階層マスタ;
    vaSpread1->SetText(ColName, r, k.種名);
    for (int i = 1; i <= UBound(layers); ++i)
        if (QString::number(layers[i].Code) == k.植生階層コード) {
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColLayer);
            // The third master layer, for example, selects entry 2, and ReadResults adds the 1
            // back to reach its code.
            vaSpread1->SetTypeComboBoxCurSel(i - 1);
            break;
        }
    vaSpread1->SetText(ColCover, r, k.被度);
    vaSpread1->SetText(ColSocial, r, k.群度);
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    vaSpread1->SetText(ColCatalogLayer, r, QString::number(k.目録階層コード));
    vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
}

void Syo_G_Kekka_Sosei::RowsShown(int count)
{
    if (count > 0) vaSpread1->SetHeaderText(0, ColName, QStringLiteral("種名"));
}

bool Syo_G_Kekka_Sosei::CheckResults()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        // The checks stop at the first row that fails, so one message is shown at a time.
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColLayer, r, true)) return false;
        if (!isCoverClass(vaSpread1->GetText(ColCover, r))) {
            ShowErrorMessage(QStringLiteral("「1～5,+,r」以外は入力できません。"), vbCritical);
            vaSpread1->SetActiveCell(ColCover, r);
            vaSpread1->setFocus();
            return false;
        }
    }
    return true;
}

bool Syo_G_Kekka_Sosei::ReadResults()
{
    std::vector<ResultRow> rows;
    const auto& layers = MasterCacheLists.植生階層マスタ;
    for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
        ResultRow k;
        k.種名 = vaSpread1->GetText(ColName, r);
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(ColLayer);
        const int layer = vaSpread1->TypeComboBoxCurSel();
        // With nothing selected the index is negative and the code stays empty; the upper bound
        // keeps the lookup inside the master.
        k.植生階層コード = layer >= 0 && layer + 1 <= UBound(layers) ? QString::number(layers[layer + 1].Code) : QString();
        k.被度 = vaSpread1->GetText(ColCover, r);
        k.群度 = vaSpread1->GetText(ColSocial, r);
        for (int i = 0; i < 3; ++i) k.入力順[i] = cellNumber(vaSpread1->GetText(ColOrder1 + i, r));
        const QString cat = vaSpread1->GetText(ColCatalogLayer, r).trimmed();
        // A blank cell has to become -1, since 0 would be written as a real catalog layer code.
        k.目録階層コード = cat.isEmpty() ? -1 : static_cast<int32_t>(cellNumber(cat));
        k.種コード = static_cast<int32_t>(cellNumber(vaSpread1->GetText(ColCode, r)));
        rows.push_back(k);
    }
    // rows_ is replaced only after the whole grid has been read.
    rows_ = std::move(rows);
    return true;
}

void Syo_G_Kekka_Sosei::WriteRows(RecordsetPtr& rs, int32_t setting)
{
    const Value s(static_cast<int>(setting));
    const QString gis = roundMapKey();
    std::vector<int64_t> taken;
    for (size_t i = 0; i < rows_.size(); ++i) {
        ResultRow& k = rows_[i];
        // Two rows must not share a key, or the later one would open the earlier one's record and
        // overwrite it. With keys 5, 5 the first row keeps 5 and the second is reset to 0, the
        // value of a row without a stored number.
        if (std::find(taken.begin(), taken.end(), k.入力順[0]) != taken.end()) k.入力順[0] = 0;
        if (!EditOrAddByIdentity(rs, kCompositionResultResultTable, QStringLiteral(" WHERE 調査設定ID = ?"), {s}, QStringLiteral("入力順1"), k.入力順[0])) {
            // Catalog codes are written when the row is added; later the name check keeps them.
            rs->Fields(QStringLiteral("調査設定ID")) = s;
            rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
            rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
        }
        // Noted after the lookup, so the list holds the key as it stands once the record is open.
        taken.push_back(k.入力順[0]);
        rs->Fields(QStringLiteral("種名")) = Value(k.種名);
        rs->Fields(QStringLiteral("植生階層コード")) = TextOrNull(k.植生階層コード);
        rs->Fields(QStringLiteral("被度")) = TextOrNull(k.被度);
        rs->Fields(QStringLiteral("群度")) = TextOrNull(k.群度);
        rs->Fields(QStringLiteral("GISリンクキー")) = Value(gis);
        // The position is renumbered from 1 on each save, whatever 入力順2 was read: the row in third
        // place gets 3. The key 入力順1 is separate from it, so a changed order does not change which
        // record a row belongs to.
        rs->Fields(QStringLiteral("入力順2")) = Value(static_cast<int>(i + 1));
        rs->Update();
        // rs is opened anew for each row, so it is closed before the next pass.
        CloseRecordset(rs);
    }
}

}  // namespace fendle
