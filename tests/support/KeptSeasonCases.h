#pragma once
// The cases of a period list whose row shown keeps a stored season the
// season list does not offer (77, 78 and 0 are no season of the shipped
// master): the rows stored, each with 季節その他 kKeptSeasonText (a row
// without dates holds nothing but its season: no 季節その他, dates or
// reason); a season chosen for the row shown (the first), if any; 保存 after
// its 時期 was changed to "5月中旬"; the refusal of 保存, if any; and the rows
// after, as "調査回|季節コード|季節その他|時期". The kept season counts as
// given and is written back, also over a renumbering; a season chosen
// replaces it (the kept code of the list row does not win over the choice);
// rows compare by their codes, so two different kept seasons are no
// duplicate. A period that holds only a kept season is a period: the list
// shows it as a row of its own (ExpectListedAsStored), with its stored
// number, and a renumbering writes it at its place.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace fendle::test {

inline const QString kKeptSeasonText = QStringLiteral("記録した様子");

// A season no shipped 季節マスタ offers, as a test stores it in a period or a
// round (a code brought in from elsewhere).
inline constexpr int kUnlistedSeason = 77;

// The period tables of every group and edition, whose seasons the round
// windows list.
inline const QStringList& PeriodTables()
{
    static const QStringList tables = {
        QStringLiteral("T_魚類時期設定"),   QStringLiteral("T_魚類時期設定_ダム湖"), QStringLiteral("T_底生時期設定"),
        QStringLiteral("T_底生時期設定_ダム湖"), QStringLiteral("T_プランクトン時期設定"), QStringLiteral("T_植物時期設定"),
        QStringLiteral("T_鳥類時期設定"),   QStringLiteral("T_両爬哺時期設定"),     QStringLiteral("T_昆虫時期設定")};
    return tables;
}

struct KeptSeasonCase {
    struct Stored {
        int round, season;
        const char* dates;  // nullptr: the period holds only its season
    };
    const char* what;
    std::vector<Stored> stored;
    QString choose;
    QString message;
    QStringList after;
    // The case holds for every duplicate rule, also that of the lists that
    // compare 選定根拠 and 時期 (Cho_Kon_JikiItiran).
    bool everyRule = false;
};

inline const std::vector<KeptSeasonCase>& KeptSeasonCases()
{
    static const std::vector<KeptSeasonCase> cases = {
        {"kept over a renumbering", {{1, 77, "5月"}, {3, 1, "8月"}}, QString(), QString(),
         {QStringLiteral("1|77|記録した様子|5月中旬"), QStringLiteral("2|1|記録した様子|8月")}},
        {"a choice replaces it", {{1, 77, "5月"}, {3, 1, "8月"}}, QStringLiteral("夏季"), QString(),
         {QStringLiteral("1|3|NULL|5月中旬"), QStringLiteral("2|1|記録した様子|8月")}},
        {"another kept season is no duplicate", {{1, 77, "5月"}, {2, 78, "5月中旬"}}, QString(), QString(),
         {QStringLiteral("1|77|記録した様子|5月中旬"), QStringLiteral("2|78|記録した様子|5月中旬")}},
        {"the same kept season is", {{1, 77, "5月"}, {2, 77, "5月中旬"}}, QString(), QStringLiteral("その調査時期はすでに登録されています。"),
         {QStringLiteral("1|77|記録した様子|5月"), QStringLiteral("2|77|記録した様子|5月中旬")}},
        {"a period of only a kept season, over a renumbering", {{1, 78, "5月"}, {3, 77, nullptr}, {4, 1, "8月"}}, QString(), QString(),
         {QStringLiteral("1|78|記録した様子|5月中旬"), QStringLiteral("2|77|NULL|NULL"), QStringLiteral("3|1|記録した様子|8月")}, true},
        {"a period of only a kept season as the last row", {{1, 78, "5月"}, {2, 77, nullptr}}, QString(), QString(),
         {QStringLiteral("1|78|記録した様子|5月中旬"), QStringLiteral("2|77|NULL|NULL")}, true},
        {"a period of only a kept season as the last row, over a renumbering", {{1, 78, "5月"}, {3, 77, nullptr}}, QString(), QString(),
         {QStringLiteral("1|78|記録した様子|5月中旬"), QStringLiteral("2|77|NULL|NULL")}, true},
        // 0 is no season of the master: a bird period stored with 0 is kept as
        // stored, as any code the list does not offer (the round windows read
        // it as no season); 11 is listed in the bird lists only.
        {"a period stored with 0, over a renumbering", {{1, 0, "5月"}, {3, 11, "6月"}}, QString(), QString(),
         {QStringLiteral("1|0|記録した様子|5月中旬"), QStringLiteral("2|11|記録した様子|6月")}, true},
    };
    return cases;
}

// The case's rows as the project's only rows of a period table whose 時期
// is dateColumn; a row with dates also stores the further columns (a
// comma-led list, ", 選定根拠") with their SQL literals (", '定期調査'").
inline void StoreKeptSeasonRows(Database& db, const QString& table, const QString& dateColumn, int32_t project, const KeptSeasonCase& c,
                                const QString& moreColumns = QString(), const QString& moreValues = QString())
{
    db.Execute(QStringLiteral("DELETE FROM [") + table + QStringLiteral("]"));
    for (const auto& r : c.stored) {
        if (r.dates)
            EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO [") + table + QStringLiteral("] (業務コード, 調査回, 季節コード, 季節その他, ") + dateColumn + moreColumns +
                                     QStringLiteral(") VALUES (?, ?, ?, ?, ?") + moreValues + QStringLiteral(")"),
                                 {Value(project), Value(r.round), Value(r.season), Value(kKeptSeasonText), Value(QString::fromUtf8(r.dates))}),
                      1);
        else
            EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO [") + table + QStringLiteral("] (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"),
                                 {Value(project), Value(r.round), Value(r.season)}),
                      1);
    }
}

// The project's rows of the table as "調査回|季節コード|季節その他|時期".
inline QStringList KeptSeasonRows(Database& db, const QString& table, const QString& dateColumn, int32_t project)
{
    QStringList rows;
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT 調査回, 季節コード, 季節その他, ") + dateColumn + QStringLiteral(" FROM [") + table +
                                         QStringLiteral("] WHERE 業務コード = ? ORDER BY 調査回"),
                                     kRsReadOnly, {Value(project)});
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 4; ++i) cells << rs->Fields(i).StrOr(QStringLiteral("NULL"));
        rows << cells.join(u'|');
    }
    return rows;
}

// The widgets of a period window a case works.
struct KeptSeasonWindow {
    SpreadGrid* list;
    QComboBox* season;
    QLineEdit* other;  // 季節その他
    QLineEdit* dates;
    QAbstractButton* save;
    QAbstractButton* deleteRow;
};

// The list opened over the case's rows shows one row per stored period, each
// with its stored 調査回 as item data, and one empty row below them; 行削除
// is open on each stored period and not on the empty row.
inline void ExpectListedAsStored(const KeptSeasonWindow& w, const KeptSeasonCase& c)
{
    SpreadGrid* list = w.list;
    const int n = static_cast<int>(c.stored.size());
    EXPECT_EQ(list->MaxRows(), n + 1);
    for (int r = 1; r <= n && r <= list->MaxRows(); ++r) EXPECT_EQ(list->RowItemData(r), c.stored[static_cast<size_t>(r - 1)].round) << "row " << r;
    EXPECT_EQ(list->RowItemData(list->MaxRows()), 0);
    for (int r = 1; r <= list->MaxRows(); ++r) {
        list->SetActiveCell(1, r);
        EXPECT_EQ(w.deleteRow->isEnabled(), r <= n) << "行削除 on row " << r;
    }
    list->SetActiveCell(1, 1);
}

// Works the case on a period window opened over its rows: the list as
// stored; the row shown keeps its season (no choice, 季節その他 shown and
// open); the season chosen, if any; 時期 typed over with "5月中旬" and 保存
// pressed: the refusal, if any, and the rows after (storedRows reads them as
// "調査回|季節コード|季節その他|時期").
inline void WorkKeptSeasonCase(const KeptSeasonWindow& w, const KeptSeasonCase& c, ScriptedMessages& boxes,
                               const std::function<QStringList()>& storedRows)
{
    ExpectListedAsStored(w, c);
    EXPECT_EQ(w.season->currentIndex(), -1);
    EXPECT_EQ(w.other->text(), kKeptSeasonText);
    EXPECT_TRUE(w.other->isEnabled());
    if (!c.choose.isEmpty()) {
        const int i = w.season->findText(c.choose);
        ASSERT_GE(i, 0) << c.choose.toStdString();
        w.season->setCurrentIndex(i);
        Q_EMIT w.season->activated(i);
        EXPECT_FALSE(w.other->isEnabled());
    }
    TypeBox(w.dates, QStringLiteral("5月中旬"));
    EXPECT_EQ(w.dates->text(), QStringLiteral("5月中旬"));
    boxes.clear();
    ASSERT_TRUE(w.save->isEnabled());
    QTest::mouseClick(w.save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(w.save->isEnabled(), !c.message.isEmpty()) << "a save that went through greys 保存 out";
    EXPECT_EQ(storedRows(), c.after);
}

}  // namespace fendle::test
