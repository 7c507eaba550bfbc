/*
 * Fills district form combos from the T_区間設定 rows of one project and turns a stored section code
 * back into its text. The section combo carries 区分コード as item data, while the river combo is
 * looked up by section text, so a form passes the chosen text on to get its rivers. Database
 * errors are shown in the two fill functions, but SectionTextOfCode lets them reach its caller.
 */
#include "entry/common/SectionLists.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace fendle {

using vb::CLng;
using vb::CStr;

bool FillProjectSectionCombo(QComboBox* combo, int32_t project)
{
    // Keeps the combo's change signals from reaching the form while the list is rebuilt; the block
    // ends on return.
    const QSignalBlocker b(combo);
    combo->clear();
    try {
        RecordsetPtr rs;
        if (OpenRecordset(QStringLiteral("T_区間設定"), rs, QStringLiteral("SELECT * FROM T_区間設定 WHERE 業務コード = ? ORDER BY 整列番号"), false,
                          kRsDefault, {Value(static_cast<int>(project))})) {
            for (; !rs->Eof(); rs->MoveNext())
                combo->addItem(rs->Fields(QStringLiteral("環境区分")).StrOr(), CLng(rs->Fields(QStringLiteral("区分コード")).Value()));
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    // Qt selects the first item added to an empty combo, so the choice has to be cleared after
    // filling.
    combo->setCurrentIndex(-1);
    return combo->count() > 0;
}

void FillSectionRiverCombo(QComboBox* rivers, int32_t project, const QString& section)
{
    const QSignalBlocker b(rivers);
    rivers->clear();
    try {
        RecordsetPtr rs;
        // The section text is a value: bound, never spliced.
        if (OpenRecordset(QStringLiteral("T_区間設定"), rs,
                          QStringLiteral("SELECT 河川コード FROM T_区間設定 WHERE 業務コード = ? AND 環境区分 = ?"), false, kRsDefault,
                          {Value(static_cast<int>(project)), Value(section)})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                // Stored river codes are the rivers' 河川Index.
                const int32_t code = CLng(rs->Fields(QStringLiteral("河川コード")).Value());
                // The search starts at entry 1, and the first match ends it, so one stored row
                // adds at most one item.
                for (size_t i = 1; i < RiverList.size(); ++i)
                    if (RiverList[i].河川Index == code) {
                        rivers->addItem(RiverList[i].河川名, static_cast<int>(code));
                        break;
                    }
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    rivers->setCurrentIndex(rivers->count() > 0 ? 0 : -1);
}

QString SectionTextOfCode(int32_t project, int32_t code)
{
    const Value name = AppDb.InputDb->Scalar(QStringLiteral("SELECT 環境区分 FROM T_区間設定 WHERE 業務コード = ? AND 区分コード = ?"),
                                             {Value(static_cast<int>(project)), Value(static_cast<int>(code))});
    return name.isNull() || name.isEmpty() ? QString() : CStr(name);
}

}  // namespace fendle
