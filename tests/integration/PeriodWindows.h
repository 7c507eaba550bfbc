#pragma once
// The widgets of a survey-period window (the planning sheets' JikiItiran,
// the entry forms' PeriodListForm), whichever window it is: the list, the
// season, dates and reason boxes, 保存, 行削除, 上へ移動 and 下へ移動.

#include "entry/common/PeriodListForm.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "projects/SurveyPeriods.h"
#include "support/GridTyping.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <utility>
#include <vector>

namespace fendle::test {

struct PeriodWidgets {
    SpreadGrid* list = nullptr;
    QComboBox* season = nullptr;
    QLineEdit* dates = nullptr;
    QLineEdit* reason = nullptr;
    QPushButton* save = nullptr;
    QPushButton* deleteRow = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
};

// The widgets of w; all null when w is no period window.
inline PeriodWidgets WidgetsOf(QWidget* w)
{
    if (auto* f = qobject_cast<JikiItiran*>(w))
        return {f->SS_List, f->Cmb_Kisetu, f->Txt_Jiki, f->Txt_Konkyo, f->Command1[0], f->Command1[2], f->Cmd_UpDown[0], f->Cmd_UpDown[1]};
    if (auto* f = qobject_cast<PeriodListForm*>(w))
        return {f->SS_List, f->Cmb_Kisetu, f->Txt_Jiki, f->Txt_Konkyo, f->Command1[0], f->Command1[2], f->Cmd_UpDown[0], f->Cmd_UpDown[1]};
    return {};
}

// A new period typed on the spare row, not yet saved: the first season of
// the list and its own dates, the reason beside them. It takes the number
// of its row (a round added under that number without a period, as the
// plankton sample's 1-3, is its round from then on).
inline void TypeNewPeriod(const PeriodWidgets& f, const QString& dates)
{
    f.list->SetActiveCell(1, f.list->MaxRows());
    QApplication::processEvents();
    f.season->setCurrentIndex(0);
    Q_EMIT f.season->activated(0);
    TypeBox(f.dates, dates);
    TypeBox(f.reason, dates + QStringLiteral("の根拠"));
}

// A method row (a text 調査回 beside a 地区番号 and 業務コード, no 調査地区:
// the method windows' lists) whose 地区番号 names districts of both lists of
// a dam project (Flag 1 of districtTable the lake ones) stops a
// renumbering of either list: each list's districts get a row of their own,
// as a surveyor splits it when the renumbering asks. The entries of a
// 地区番号 are the runs between "、", "，", "," and blanks, compared half width.
inline void SplitMethodRowsOfBothLists(Database& input, int32_t project, const QString& districtTable)
{
    const auto entriesOf = [](const QString& list) {
        QStringList out;
        for (const QString& entry : list.split(QRegularExpression(QStringLiteral("[、，,\\s]+")), Qt::SkipEmptyParts)) out << cp932::toNarrow(entry);
        return out;
    };
    std::map<QString, bool> lake;  // 地区番号 -> a lake district
    auto ds = input.OpenRecordset(QStringLiteral("SELECT 地区番号, Nz(Flag, 0) FROM [%1] WHERE 業務コード = ?").arg(districtTable), kRsReadOnly,
                                  {Value(static_cast<int>(project))});
    for (; !ds->Eof(); ds->MoveNext()) lake[cp932::toNarrow(ds->Fields(0).StrOr().trimmed())] = ds->Fields(1).LngOr(0) == 1;
    ds.reset();
    for (const QString& name : input.TableNames(false)) {
        const auto def = input.TableDefinition(name);
        const FieldInfo* round = def && !def->isView ? def->field(QStringLiteral("調査回")) : nullptr;
        if (!round || (round->type != dbText && round->type != dbMemo) || !def->field(QStringLiteral("地区番号")) || !def->field(QStringLiteral("業務コード")) ||
            def->field(QStringLiteral("調査地区")))
            continue;
        std::vector<std::pair<qlonglong, QString>> both;
        auto rs = input.OpenRecordset(QStringLiteral("SELECT rowid AS 行ID, 地区番号 FROM [%1] WHERE 業務コード = ?").arg(def->name), kRsReadOnly,
                                      {Value(static_cast<int>(project))});
        for (; !rs->Eof(); rs->MoveNext()) {
            bool inLake = false, other = false;
            for (const QString& e : entriesOf(rs->Fields(1).StrOr()))
                if (const auto it = lake.find(e); it != lake.end()) (it->second ? inLake : other) = true;
            if (inLake && other) both.emplace_back(static_cast<qlonglong>(rs->Fields(0).Value().rawNumber()), rs->Fields(1).StrOr());
        }
        rs.reset();
        QStringList columns;
        for (const FieldInfo& fi : def->fields)
            if (!(fi.attributes & dbAutoIncrField)) columns << u'[' + fi.name + u']';
        QString select = columns.join(u',');
        select.replace(QStringLiteral("[地区番号]"), QStringLiteral("?"));
        for (const auto& [id, list] : both) {
            QStringList lakeEntries, others;
            for (const QString& e : entriesOf(list)) (lake.count(e) && lake.at(e) ? lakeEntries : others) << e;
            input.Execute(QStringLiteral("UPDATE [%1] SET 地区番号 = ? WHERE rowid = ?").arg(def->name), {Value(others.join(u'、')), Value(id)});
            input.Execute(QStringLiteral("INSERT INTO [%1] (%2) SELECT %3 FROM [%1] WHERE rowid = ?").arg(def->name, columns.join(u','), select),
                          {Value(lakeEntries.join(u'、')), Value(id)});
        }
    }
}

}  // namespace fendle::test
