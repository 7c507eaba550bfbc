/*
 * Fills the lists from which a form chooses a region, river or dam, and translates between a
 * chosen entry and its stored codes. Master rows come from vectors whose index 0 is skipped, or
 * straight from the database. Codes travel as item data or in a parallel list that must keep the
 * same order as the visible one. The fill functions leave nothing chosen, so a form has to select
 * an entry itself, for example with IndexOfItemData.
 */
#include "projects/PlacePickers.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace fendle {

int IndexOfItemData(const QComboBox* box, int32_t data)
{
    // An entry without item data reads as 0, so searching for 0 can match it.
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toInt() == data) return i;
    return -1;
}

// An entry whose data is 0 gives the same result as no choice; callers that must tell them apart
// need currentIndex.
int32_t ChosenItemData(const QComboBox* box) { return box->currentIndex() < 0 ? 0 : box->currentData().toInt(); }

void FillRegionCombo(QComboBox* combo)
{
    combo->clear();
    for (size_t i = 1; i < RegionList.size(); ++i)
        combo->addItem(RegionList[i].地整都道府県名, static_cast<int>(RegionList[i].地整都道府県コード));
    // Qt selects the first entry added to an empty combo box, so the choice is taken back after
    // filling.
    combo->setCurrentIndex(-1);
}

void FillRiverPicker(QListWidget* rivers, QListWidget* codes, const std::vector<RiverRow>& rows, int32_t onlySystem)
{
    // The earlier blocking state is kept and restored, so a caller that had already blocked the
    // signals still has them blocked afterwards.
    const bool quiet = rivers->blockSignals(true);
    rivers->clear();
    codes->clear();
    for (size_t i = 1; i < rows.size(); ++i) {
        // Skips the row for both lists together, so row n of codes always belongs to row n of
        // rivers. Adding to one list alone would pair rivers with wrong codes.
        if (onlySystem != -1 && rows[i].水系コード != onlySystem) continue;
        auto* item = new QListWidgetItem(rows[i].河川名, rivers);
        item->setData(Qt::UserRole, static_cast<int>(rows[i].河川Index));
        codes->addItem(rows[i].河川コード詳細);
    }
    rivers->setCurrentRow(-1);
    rivers->blockSignals(quiet);
}

int FindRiverByPrefix(const QListWidget* rivers, const QString& text)
{
    // Every name begins with the empty string, so without this test an empty text would find row
    // 0.
    if (text.isEmpty()) return -1;
    for (int i = 0; i < rivers->count(); ++i)
        if (rivers->item(i)->text().startsWith(text)) return i;
    return -1;
}

bool FillDamMasterGroups(QComboBox* combo, const QString& codeColumn, const QString& nameColumn)
{
    combo->clear();
    RecordsetPtr rs;
    try {
        // Column names cannot be bound as parameters and are joined into the SQL. Grouping by both
        // columns means a code stored with two names gives two entries.
        const QString cols = codeColumn + QStringLiteral(",") + nameColumn;
        if (!OpenRecordset(QStringLiteral("ダムマスタ"), rs,
                           QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM ダムマスタ GROUP BY ") + cols + QStringLiteral(" ORDER BY ") + cols +
                               QStringLiteral(" ASC"),
                           true, kRsReadOnly))
            return false;
        bool any = false;
        while (!rs->Eof()) {
            combo->addItem(rs->Fields(nameColumn).StrOr(), static_cast<int>(rs->Fields(codeColumn).IntOr()));
            any = true;
            rs->MoveNext();
        }
        CloseRecordset(rs);
        combo->setCurrentIndex(-1);
        return any;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        // An error midway through the rows would otherwise leave a partial list that looks
        // complete.
        combo->clear();
        return false;
    }
}


void FillDamPicker(QComboBox* combo, QStringList& codes, std::vector<DamRow>& rows, int32_t location, int32_t jurisdiction)
{
    combo->clear();
    codes.clear();
    rows.clear();
    if (location < 0 || jurisdiction < 0) return;
    LoadDamList(rows, location, jurisdiction);
    // Combo entry k pairs with codes[k] but with rows[k + 1]: the first dam shown is entry 0,
    // codes[0] and rows[1].
    for (size_t i = 1; i < rows.size(); ++i) {
        codes << rows[i].ダムコード;
        combo->addItem(rows[i].ダム名);
    }
    combo->setCurrentIndex(-1);
}

// A name and its code are written together or not at all, so a box left alone keeps both its
// earlier text and the code that goes with it.
void ShowDamPlace(const DamRow& d, QLineEdit* river, QLabel* riverCode, QLineEdit* system, QLabel* systemCode, QLineEdit* lake)
{
    if (!d.河川名.isEmpty()) {
        river->setText(d.河川名);
        riverCode->setText(d.河川コード);
    }
    if (!d.水系名.isEmpty()) {
        system->setText(d.水系名);
        systemCode->setText(QString::number(d.水系コード));
    }
    if (!d.ダム湖名.isEmpty()) lake->setText(d.ダム湖名);
}

// Looks in the master and the unlisted rivers in one query; UNION merges equal results from the
// two tables. If different values remain, the last one read is returned. A database error is shown
// and gives the same empty string as no match.
QString GetRiverCodeDetail(int32_t waterSystem, int32_t riverIndex)
{
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("河川マスタ"), rs,
                           QStringLiteral("SELECT 河川コード詳細 FROM 河川マスタ WHERE 水系コード = ? AND 河川Index = ? UNION "
                                          "SELECT 河川コード詳細 FROM 河川_未掲載 WHERE 水系コード = ? AND 河川Index = ?"),
                           true, kRsReadOnly,
                           {Value(static_cast<int>(waterSystem)), Value(static_cast<int>(riverIndex)),
                            Value(static_cast<int>(waterSystem)), Value(static_cast<int>(riverIndex))}))
            return QString();
        QString out;
        while (!rs->Eof()) {
            out = rs->Fields(0).StrOr();
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return out;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        return QString();
    }
}

// The reverse of GetRiverCodeDetail, with the same two tables and the same last-row rule. The 0
// returned for no match is also returned after an error, so it must not be taken as proof that the
// river is absent.
int32_t GetRiverIndexByCodeDetail(int32_t waterSystem, const QString& codeDetail)
{
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("河川マスタ"), rs,
                           QStringLiteral("SELECT 河川Index FROM 河川マスタ WHERE 水系コード = ? AND 河川コード詳細 = ? UNION "
                                          "SELECT 河川Index FROM 河川_未掲載 WHERE 水系コード = ? AND 河川コード詳細 = ?"),
                           true, kRsReadOnly,
                           {Value(static_cast<int>(waterSystem)), Value(codeDetail), Value(static_cast<int>(waterSystem)),
                            Value(codeDetail)}))
            return 0;
        int32_t out = 0;
        while (!rs->Eof()) {
            out = rs->Fields(0).LngOr();
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return out;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        return 0;
    }
}

}  // namespace fendle
