#pragma once
// The base-map list tests' ground: a base-map project (group 3, 種別 2) of
// the plant fixture with two persons on its staff, and helpers to open a
// list form, tick, type, choose and save as a surveyor does.

#include "entry/basemap/BaseMapListForm.h"
#include "entry/basemap/BaseMapMenus.h"
#include "entry/plants/PlantFixture.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QPushButton>
#include <map>
#include <sqlite3.h>

namespace fendle::test {

class BaseMapFixture : public PlantFixture {
protected:
    void openBaseMap(bool dam)
    {
        openProject(2, dam);
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, '川瀬守', '河川環境コンサルタント', 1)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, '水野岸', '北海道水辺研究会', 2)"), {Value(kProject)});
    }
    template <class W>
    W* open()
    {
        return show<W>(kStageField);
    }
    static void tick(SpreadGrid* g, int col, int row)
    {
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Space);
        QApplication::processEvents();
    }
    static void type(SpreadGrid* g, int col, int row, const QString& text) { TypeCell(g, col, row, text); }
    static void choose(SpreadGrid* g, int col, int row, int index) { ChooseCell(g, col, row, index, true); }
    // Clicks 保存; true when it went through (保存 disabled again).
    static bool save(BaseMapListForm* f)
    {
        f->Command1[0]->setEnabled(true);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        return !f->Command1[0]->isEnabled();
    }
    QString text(const QString& sql, const SqlParams& params = {})
    {
        const Value v = db.input().Scalar(sql, params);
        return v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v);
    }
    // The stamps of the project: テーブル番号 → 更新日 text.
    std::map<int, QString> stamps()
    {
        std::map<int, QString> out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT テーブル番号, 更新日 FROM T_データ更新日 WHERE 業務コード = ?"), kRsReadOnly,
                                           {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out[rs->Fields(0).LngOr(0)] = rs->Fields(1).StrOr();
        return out;
    }
    // A statement the program's SQL adapter does not take (a trigger that
    // makes a write fail), on its own connection to the input file.
    void rawSql(const QString& sql)
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(AppDb.InputDb->Name().toUtf8().constData(), &raw), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const QString why = err ? QString::fromUtf8(err) : QString();
        sqlite3_free(err);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
    }
    static int tableNo(const QString& table)
    {
        int32_t n = -1;
        LookupStaffTableNumber(table, n);
        return n;
    }
};

}  // namespace fendle::test
