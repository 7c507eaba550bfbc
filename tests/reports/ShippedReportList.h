#pragma once
// The shipped report list (T_帳票一覧, read from an output database built
// from data/) and the kinds of project it offers reports to: each group,
// the base map's sub-item and edition, and which rows a kind is offered.

#include "foundation/DatabaseSet.h"
#include "platform/db/Db.h"
#include "reports/frame/ReportList.h"
#include "support/TestEnv.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace fendle::test {

struct ListRow {
    int yosiki = 0;
    int32_t id = 0;
    int32_t part = 0;
    QString name;
    QSet<QString> groups;
    bool river = false, dam = false;
};

// The shipped list, read from an output database built from data/.
inline const std::vector<ListRow>& shippedList()
{
    static std::vector<ListRow> rows = [] {
        std::vector<ListRow> out;
        TempFolder tmp;
        QString error;
        const QString path = tmp.file(QStringLiteral("Output.mdb"));
        if (!BuildDatabaseFile(path, DbRole::Output, QStringLiteral(FENDLE_DATA_DIR), &error)) {
            ADD_FAILURE() << error.toStdString();
            return out;
        }
        DbWorkspace ws;
        auto db = ws.OpenDatabase(path);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM T_帳票一覧 ORDER BY 様式, 帳票ID, 分類"), kRsReadOnly);
        const QStringList words = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"),
                                   QStringLiteral("両爬哺"), QStringLiteral("昆虫"), QStringLiteral("プランクトン"), QStringLiteral("環境基図")};
        for (; !rs->Eof(); rs->MoveNext()) {
            ListRow r;
            r.yosiki = rs->Fields(QStringLiteral("様式")).Int();
            r.id = rs->Fields(QStringLiteral("帳票ID")).Lng();
            r.part = rs->Fields(QStringLiteral("分類")).Lng();
            r.name = rs->Fields(QStringLiteral("帳票名")).Str();
            for (const QString& w : words) {
                if (rs->Fields(w).Bool()) r.groups.insert(w);
                // A group's sort key orders it by report ID.
                if (rs->Fields(w).Bool()) {
                    EXPECT_EQ(rs->Fields(w + QStringLiteral("整列")).Lng(), r.id) << r.name.toStdString();
                }
            }
            r.river = rs->Fields(QStringLiteral("河川")).Bool();
            r.dam = rs->Fields(QStringLiteral("ダム湖")).Bool();
            out.push_back(r);
        }
        db->Close();
        return out;
    }();
    return rows;
}

// A kind of project: group (分野コード), sub-item (種別コード), edition.
struct ProjectKind {
    int bunya, shubetsu, systemflag;
    QString word() const { return ReportGroupWord(bunya, shubetsu); }
    bool offered(const ListRow& r) const
    {
        return r.groups.contains(word()) && (systemflag == 0 ? r.river : r.dam);
    }
};

inline std::vector<ProjectKind> projectKinds()
{
    std::vector<ProjectKind> kinds;
    for (int flag : {0, 1}) {
        for (int bunya = 1; bunya <= 6; ++bunya) kinds.push_back({bunya, 1, flag});
        kinds.push_back({3, 2, flag});
    }
    kinds.push_back({7, 1, 1});  // plankton exists in the dam edition only
    return kinds;
}

}  // namespace fendle::test
