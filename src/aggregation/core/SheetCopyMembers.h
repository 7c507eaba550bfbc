#pragma once
// The sheet copies of the report tables of every group: one row per copy
// (its name, the source of each edition, the orders, the dam edition's union
// with the "_ダム湖" twin, whether rows are numbered, the name its failure
// line gives the source and its variant), run by RunSheetProcedure. The
// sheets that compute columns of their own (field survey sheet 2, the
// survey-status lists, the important locations, the specimen lists) are
// rows of the same table run with their row hooks.

#include "aggregation/core/SheetProcedure.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// How a copy departs from the plain one.
enum class CopyVariant {
    Plain,
    // The source is a table of the master database, copied whole into a
    // target that holds it for every project; rows are not numbered.
    MasterTable,
    // 調査方法No of each row is set, before the shared columns are copied,
    // to the methods used in the row's district (Get_All_Tiku_HouhoNo of
    // its 地区番号); a source column of that name would replace it.
    DistrictMethods,
};

struct SheetCopyMember {
    QString name;         // the procedure's name (tag of its log lines)
    int group = 0;        // 分野コード
    QString target;       // report table of OutputDb
    QString riverSource;  // table or saved query of SyukeiDb, river edition
    QString damSource;    // dam edition; empty: riverSource
    QString sourceOrder;  // ORDER BY columns of the source; empty: none
    QString damSourceOrder;  // of the dam edition's source; empty: sourceOrder
    QString targetOrder = QStringLiteral("業務コード,出力順");
    bool damUnion = false;
    bool numbering = true;
    QString failName;     // the source's name in its failure line; empty: the source read
    CopyVariant variant = CopyVariant::Plain;
};

// Every member: fish, benthic animals, plankton, then the base map, plants,
// amphibians, reptiles and mammals, birds and insects in the order their
// dispatchers call them.
const std::vector<SheetCopyMember>& SheetCopyMembers();
// The member of that name; null when there is none.
const SheetCopyMember* FindSheetCopyMember(const QString& name);
// The parameters of a member for the edition of AppConfig.
SheetProcedure SheetProcedureOf(const SheetCopyMember& m);
// Runs the member of that name for the project: 1 done, 0 cancelled, -1
// error (an unknown name is logged and gives -1). The variant's own column
// comes before the caller's hook.
int RunSheetCopyMember(const QString& name, int32_t code, const SheetRowHook& before = {},
                       const SheetRowHook& after = {});

}  // namespace fendle
