// The vegetation-area tables of the base map: by section and at 1 km pitch.

#include "aggregation/basemap/VegetationAreaTables.h"

#include "aggregation/basemap/VegetationLookups.h"
#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace fendle {

namespace vegetation_area_tables {

// The target of one step and its shared messages.
class AreaTarget {
public:
    // The table name also labels the progress display, and the tag names the step in log lines and
    // error boxes. Nothing is opened here, so open() has to succeed before the first add().
    AreaTarget(int32_t code, QString table, QString tag) : code_(code), table_(std::move(table)), tag_(std::move(tag)) {}
    // Closes the target on each way out of a step, whether done, cancelled or failed, so the steps
    // have no closing call of their own for it.
    ~AreaTarget() { CloseRecordset(rs_); }
    // Not copyable, because the destructor of a copy would close the recordset its original is
    // still writing to.
    AreaTarget(const AreaTarget&) = delete;
    AreaTarget& operator=(const AreaTarget&) = delete;
    bool open() { return OpenHensyuTarget(code_, table_, rs_, tag_); }
    // The project's rows of a SyukeiDb source; false after the failure line.
    bool source(const QString& label, const QString& sql, SqlParams params, RecordsetPtr& rs)
    {
        // The project code goes in front of the caller's values, so the first ? of each statement
        // passed in must be the one for 業務コード. With {Value(2)} from a levee class the bound values
        // are the project code, then 2.
        params.insert(params.begin(), Value(code_));
        // A database that is not there takes the same path as a failed open: one failure line and
        // false, which the steps turn into -1.
        if (AppDb.SyukeiDb && OpenRecordsetDb(AppDb.SyukeiDb, label, rs, sql, true, kRsReadOnly, params)) return true;
        LogHensyuOpenFailure(label, tag_);
        return false;
    }
    // Writes one row. The project code is set before fill runs and Update follows it, so a fill
    // sets just its own columns and must not call AddNew or Update itself.
    void add(const std::function<void(Recordset&)>& fill)
    {
        rs_->AddNew();
        rs_->Fields(QStringLiteral("業務コード")) = Value(code_);
        fill(*rs_);
        rs_->Update();
    }
    // False means the user has cancelled; the line is already logged, and the caller has to leave
    // with 0 at once. Rows written before that are not taken back here.
    bool progress(long count)
    {
        if (ShowHensyuProgress(table_, count, 0)) return true;
        SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + tag_ + u'>');
        return false;
    }
    // Runs the body: a VbError shows the box under the step's name and gives -1.
    int run(const std::function<int()>& body)
    {
        // A VbError thrown anywhere in the body, also from a lookup or a number conversion, ends
        // the step here. Other exception types pass through. The target lives outside the body, so
        // it is still open at this point and closes when the step returns.
        try {
            return body();
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), u'<' + tag_ + u'>');
            return -1;
        }
    }

private:
    int32_t code_;
    QString table_, tag_;
    RecordsetPtr rs_;
};

// A bank code for ordering: Null first, as the database orders it.
int32_t bankOf(const Field& f) { return f.IsNull() ? INT_MIN : f.Lng(); }

// A table that cannot be opened raises a VbError, which run() turns into -1. A community that is
// merely not found there gives an empty name and the step goes on.
QString unlistedName(int32_t cls, int32_t community)
{
    const auto name = GetGunrakuName_MikeisaiData(cls, community);
    if (!name) RaiseVegetationLookupFailure(QStringLiteral("植生群落_未掲載"));
    return *name;
}

// Areas of this survey (1) and the previous one (2) on each bank.
struct BankAreas {
    // Slot 0 stays unused so that the index equals the column suffix: 1 for this survey, 2 for the
    // previous one.
    double left[3] = {0, 0, 0}, right[3] = {0, 0, 0}, all[3] = {0, 0, 0};
    // Fills the nine area columns of the current row. The total is a tally of its own and not left
    // plus right: with 30 left, 20 right and 5 on another bank in this survey, 合計1 is 55.
    void put(Recordset& t) const
    {
        for (int k = 1; k <= 2; ++k) {
            t.Fields(QStringLiteral("左岸%1").arg(k)) = Value(left[k]);
            t.Fields(QStringLiteral("右岸%1").arg(k)) = Value(right[k]);
            t.Fields(QStringLiteral("合計%1").arg(k)) = Value(all[k]);
        }
        // The change is this survey minus the previous one, so a loss is negative: 120 now and 150
        // before give -30.
        t.Fields(QStringLiteral("左岸3")) = Value(left[1] - left[2]);
        t.Fields(QStringLiteral("右岸3")) = Value(right[1] - right[2]);
        t.Fields(QStringLiteral("合計3")) = Value(all[1] - all[2]);
        t.Fields(QStringLiteral("特記事項")) = Value(QString());
    }
};

// One community's area of a bank in one survey.
struct CommunityArea {
    int32_t bank = 0;
    bool previous = false;
    double area = 0;
};

// Name and areas of one community within one class of one section. The name may be empty; it is
// then looked up when the row is written.
struct Community {
    QString name;
    std::vector<CommunityArea> areas;  // in bank, then survey order
};

}  // namespace vegetation_area_tables

namespace vat = vegetation_area_tables;

// The start is the code's own text and the end is a number, so "9" gives "9～10km", and a code with
// a leading zero keeps it at the start but not at the end.
QString PitchStretchLabel(const QString& distanceCode)
{
    return distanceCode + QStringLiteral("～") + QString::number(vb::CLng(Value(distanceCode)) + 1) + QStringLiteral("km");
}

// ---- by section ----

int Hensyu_Kizu_KukanMenseki_1(int32_t code, const QString& table, KukanList& sections)
{
    // Built outside run() so that it outlives the body, which captures it by reference.
    vat::AreaTarget target(code, table, QStringLiteral("Hensyu_Kizu_KukanMenseki_1"));
    return target.run([&] {
        // Emptied before anything can fail, so that after an error the later steps do not work on
        // sections of an earlier call.
        sections.clear();
        if (!target.open()) return -1;
        RecordsetPtr src;
        if (!target.source(QStringLiteral("T_区間設定"),
                           QStringLiteral("SELECT * FROM [T_区間設定] WHERE 業務コード = ? ORDER BY 整列番号"), {}, src))
            return -1;
        long i = 0;
        for (; !src->Eof(); src->MoveNext()) {
            KukanEntry s;
            s.河川コード = vb::CLng(src->Fields(QStringLiteral("河川コード")).Value());
            s.区分コード = vb::CLng(src->Fields(QStringLiteral("区分コード")).Value());
            s.距離1 = vb::CDbl(src->Fields(QStringLiteral("距離1")).Value());
            s.距離2 = vb::CDbl(src->Fields(QStringLiteral("距離2")).Value());
            // 出力順 is a running number and not the 整列番号 itself: source rows numbered 10, 20, 30
            // become 1, 2, 3. The section with number n stands at position n - 1 of the list.
            const auto n = static_cast<int32_t>(++i);
            target.add([&](Recordset& t) {
                t.Fields(QStringLiteral("出力順")) = Value(n);
                // The row takes the source values unconverted, while the list entry holds them as
                // numbers for the comparisons of the next two steps.
                t.Fields(QStringLiteral("河川コード")) = src->Fields(QStringLiteral("河川コード")).Value();
                t.Fields(QStringLiteral("河川名")) = src->Fields(QStringLiteral("河川名")).Value();
                t.Fields(QStringLiteral("距離1")) = src->Fields(QStringLiteral("距離1")).Value();
                t.Fields(QStringLiteral("距離2")) = src->Fields(QStringLiteral("距離2")).Value();
                t.Fields(QStringLiteral("河川環境横断区分コード")) = src->Fields(QStringLiteral("区分コード")).Value();
                t.Fields(QStringLiteral("河川環境横断区分")) = src->Fields(QStringLiteral("環境区分")).Value();
            });
            sections.push_back(s);
            if (!target.progress(i)) return 0;
        }
        CloseRecordset(src);
        return 1;
    });
}

// Needs the sections of step 1 and fills their class lists, which step 3 walks through. An empty
// section list writes no rows and still gives 1.
int Hensyu_Kizu_KukanMenseki_2(int32_t code, const QString& table, KukanList& sections)
{
    vat::AreaTarget target(code, table, QStringLiteral("Hensyu_Kizu_KukanMenseki_2"));
    return target.run([&] {
        if (!target.open()) return -1;
        // every class at every distance of every river, read once
        RecordsetPtr src;
        // The GROUP BY has no aggregate; it serves to drop repeats, so a class recorded many times
        // at one distance comes back once per pair of names.
        if (!target.source(QStringLiteral("Q_基図_区間別植生面積_2"),
                           QStringLiteral("SELECT 河川コード, 距離, 植生基本分類コード, 植生基本分類名, 植生基本細分類名 "
                                          "FROM [Q_基図_区間別植生面積_2] WHERE 業務コード = ? "
                                          "GROUP BY 河川コード, 距離, 植生基本分類コード, 植生基本分類名, 植生基本細分類名"),
                           {}, src))
            return -1;
        struct Place {
            int32_t river;
            // Kept as a Value so that a missing distance can be told from 0 and left out below.
            Value distance;
            int32_t cls;
            QString label;
        };
        std::vector<Place> places;
        for (; !src->Eof(); src->MoveNext()) {
            QString label = src->Fields(QStringLiteral("植生基本分類名")).StrOr();
            const QString sub = src->Fields(QStringLiteral("植生基本細分類名")).StrOr();
            // With a subdivision the label is "name-subdivision"; without one it is the name
            // alone, with no trailing hyphen.
            if (!sub.isEmpty()) label += u'-' + sub;
            places.push_back({src->Fields(QStringLiteral("河川コード")).LngOr(), src->Fields(QStringLiteral("距離")).Value(),
                              src->Fields(QStringLiteral("植生基本分類コード")).LngOr(), label});
        }
        CloseRecordset(src);
        long j = 0;
        for (KukanEntry& s : sections) {
            // Cleared first, so that running the step again on the same list does not append the
            // classes a second time.
            s.classes.clear();
            std::map<int32_t, QString> found;  // in ascending code order
            for (const Place& p : places) {
                if (p.river != s.河川コード || p.distance.isNullOrEmpty()) continue;
                const double d = vb::CDbl(p.distance);
                // The lower end belongs to the section and the upper end does not, so a distance
                // of 5 falls in 5 to 10 and not in 0 to 5, and adjoining sections never share a
                // record. emplace keeps the first label met for a class and ignores later ones.
                if (d >= s.距離1 && d < s.距離2) found.emplace(p.cls, p.label);
            }
            // k numbers the classes within a section and starts again for the next one; j runs on
            // over all sections and serves the progress display.
            int32_t k = 0;
            for (const auto& [cls, label] : found) {
                ++k;
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("出力順")) = Value(k);
                    t.Fields(QStringLiteral("河川コード")) = Value(s.河川コード);
                    t.Fields(QStringLiteral("河川環境横断区分コード")) = Value(s.区分コード);
                    t.Fields(QStringLiteral("植生基本分類コード")) = Value(cls);
                    t.Fields(QStringLiteral("植生基本分類")) = Value(label);
                });
                // Appended in the order of the written rows, so position k - 1 holds the class
                // with 出力順 k.
                s.classes.push_back(cls);
                if (!target.progress(++j)) return 0;
            }
        }
        return 1;
    });
}

// Relies on step 1 for the sections and on step 2 for their classes; a section without classes
// gets no rows. The list itself is not changed here.
int Hensyu_Kizu_KukanMenseki_3(int32_t code, const QString& table, KukanList& sections)
{
    vat::AreaTarget target(code, table, QStringLiteral("Hensyu_Kizu_KukanMenseki_3"));
    return target.run([&] {
        if (!target.open()) return -1;
        RecordsetPtr src;
        // Summed per distance by the query, because which section a distance belongs to is known
        // from the list and not from the query. The loops below add the distances up.
        if (!target.source(QStringLiteral("Q_基図_区間別植生面積_3"),
                           QStringLiteral("SELECT 河川コード, 距離, 植生基本分類コード, 植生群落コード, 植生群落名, 左右岸コード, 前回フラグ, "
                                          "SUM(面積) AS 面積合計 FROM [Q_基図_区間別植生面積_3] WHERE 業務コード = ? "
                                          "GROUP BY 河川コード, 距離, 植生基本分類コード, 植生群落コード, 植生群落名, 左右岸コード, 前回フラグ"),
                           {}, src))
            return -1;
        struct Place {
            int32_t river;
            Value distance;
            int32_t cls, community;
            QString name;
            int32_t bank;
            bool previous;
            double area;
        };
        std::vector<Place> places;
        // A missing bank is kept apart from the numbered ones by bankOf, and a flag other than 0
        // marks the previous survey.
        for (; !src->Eof(); src->MoveNext())
            places.push_back({src->Fields(QStringLiteral("河川コード")).LngOr(), src->Fields(QStringLiteral("距離")).Value(),
                              src->Fields(QStringLiteral("植生基本分類コード")).LngOr(), src->Fields(QStringLiteral("植生群落コード")).LngOr(),
                              src->Fields(QStringLiteral("植生群落名")).StrOr(), vat::bankOf(src->Fields(QStringLiteral("左右岸コード"))),
                              src->Fields(QStringLiteral("前回フラグ")).LngOr() != 0, src->Fields(QStringLiteral("面積合計")).DblOr()});
        CloseRecordset(src);
        long c = 0;
        for (const KukanEntry& s : sections) {
            // Three tallies run side by side: this one for the section, one per class and one per
            // community. Each area is added to all three in the same pass, so the subtotals and
            // the total agree with the community rows.
            vat::BankAreas section;
            // Numbers the rows of one section across all its classes, subtotals and the final
            // total included.
            int32_t r = 0;
            // Writes one row of the section. The kind tells the levels apart: 1 a community, 2 the
            // subtotal of a class, 3 the total of the section. The rows above community level
            // carry 0 for the codes that do not apply.
            const auto row = [&](int kind, int32_t cls, int32_t community, const QString& name, const vat::BankAreas& areas) {
                ++r;
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("出力順")) = Value(r);
                    t.Fields(QStringLiteral("河川コード")) = Value(s.河川コード);
                    t.Fields(QStringLiteral("河川環境横断区分コード")) = Value(s.区分コード);
                    t.Fields(QStringLiteral("分類")) = Value(kind);
                    t.Fields(QStringLiteral("植生基本分類コード")) = Value(cls);
                    t.Fields(QStringLiteral("植生群落コード")) = Value(community);
                    t.Fields(QStringLiteral("植生群落")) = Value(name);
                    areas.put(t);
                });
            };
            for (int32_t cls : s.classes) {
                vat::BankAreas subtotal;
                // the class's communities in the section: per bank and survey summed over the distances
                std::map<int32_t, vat::Community> communities;
                std::map<std::tuple<int32_t, int32_t, bool>, double> sums;
                for (const Place& p : places) {
                    if (p.cls != cls || p.river != s.河川コード || p.distance.isNullOrEmpty()) continue;
                    const double d = vb::CDbl(p.distance);
                    // The same half-open range as in step 2, so a record counts in the section in
                    // which its class was listed.
                    if (d < s.距離1 || d >= s.距離2) continue;
                    communities[p.community].name = p.name;
                    // Distances fall together here: 3.5 at one distance and 4 at another, for the
                    // same community, bank and survey, become 7.5.
                    sums[{p.community, p.bank, p.previous}] += p.area;
                }
                // The key order of the map settles the order of the areas: by community, then bank
                // with a missing one first, then this survey before the previous one, as false
                // sorts before true.
                for (const auto& [key, area] : sums)
                    communities[std::get<0>(key)].areas.push_back({std::get<1>(key), std::get<2>(key), area});
                for (auto& [community, entry] : communities) {
                    vat::BankAreas areas;
                    for (const vat::CommunityArea& a : entry.areas) {
                        const int k = a.previous ? 2 : 1;
                        // this survey: bank 1 left, 2 right, any other in the total only;
                        // the previous one: bank 1 left, any other right
                        for (vat::BankAreas* sum : {&areas, &subtotal, &section}) {
                            if (a.bank == 1) {
                                // Example: in this survey 10 on bank 1, 4 on bank 2 and 1 without
                                // a bank give left 10, right 4, total 15. The same figures in the
                                // previous survey give left 10, right 5, total 15.
                                sum->left[k] += a.area;
                            } else if (a.previous || a.bank == 2) {
                                sum->right[k] += a.area;
                            }
                            sum->all[k] += a.area;
                        }
                        // Counts tallied areas and not written rows. A cancel here leaves before
                        // the row of the current community is written.
                        if (!target.progress(++c)) return 0;
                    }
                    // The lookup is made just for communities the query has no name for.
                    const QString name = entry.name.isEmpty() ? vat::unlistedName(cls, community) : entry.name;
                    row(1, cls, community, name, areas);
                }
                // Outside the community loop, so a class of step 2 for which this query has no
                // rows still gets its subtotal, with zeros.
                row(2, cls, 0, QStringLiteral("小計"), subtotal);
            }
            if (!s.classes.empty()) row(3, 0, 0, QStringLiteral("合計"), section);
        }
        return 1;
    });
}

// ---- at 1 km pitch ----

int Hensyu_Kizu_1kmPitch_1(int32_t code, const QString& table, LeveeClassList& levees)
{
    // The entries must come in with their 堤防区分コード set, as it selects the rows; an empty list
    // writes nothing and gives 1.
    vat::AreaTarget target(code, table, QStringLiteral("Hensyu_Kizu_1kmPitch_1"));
    return target.run([&] {
        if (!target.open()) return -1;
        long w = 0;
        for (LeveeClassEntry& levee : levees) {
            // Just the communities are reset; the class code and the rivers of the entry stay as
            // they are.
            levee.communities.clear();
            RecordsetPtr src;
            if (!target.source(QStringLiteral("Q_基図_1kmピッチ植生面積_1"),
                               QStringLiteral("SELECT 植生基本分類コード, 植生群落コード, 植生群落名 FROM [Q_基図_1kmピッチ植生面積_1] "
                                              "WHERE 業務コード = ? AND 堤防区分コード = ? ORDER BY 植生基本分類コード, 植生群落コード"),
                               {Value(levee.堤防区分コード)}, src))
                return -1;
            int32_t v = 0;
            for (; !src->Eof(); src->MoveNext()) {
                const int32_t cls = src->Fields(0).LngOr(), community = src->Fields(1).LngOr();
                // Declared inside the loop on purpose: the lookups leave these untouched when the
                // master has no row, so they must start empty or the texts of the community before
                // would carry over.
                QString name, sub, number;
                // False from either lookup means that its master could not be opened, and that
                // ends the step. A code missing from the master does not; its texts stay empty.
                if (!Hensyu_GetKBunruiName(cls, name, sub) || !Hensyu_GetGunrakuCode(community, number)) return -1;
                QString communityName = src->Fields(2).StrOr();
                if (communityName.isEmpty()) communityName = vat::unlistedName(cls, community);
                // v starts again for each levee class, while w counts on through the classes for
                // the progress display.
                const int32_t n = ++v;
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("堤防区分コード")) = Value(levee.堤防区分コード);
                    t.Fields(QStringLiteral("出力順")) = Value(n);
                    t.Fields(QStringLiteral("植生基本分類コード")) = Value(cls);
                    t.Fields(QStringLiteral("植生基本分類")) = Value(sub.isEmpty() ? name : name + u'-' + sub);
                    t.Fields(QStringLiteral("植生群落コード")) = Value(community);
                    t.Fields(QStringLiteral("植生群落")) = Value(communityName);
                    t.Fields(QStringLiteral("区分番号")) = Value(number);
                });
                // Pushed in step with v, so position n - 1 holds the community with 出力順 n. Step 3
                // works the number out again from the position.
                levee.communities.push_back(community);
                if (!target.progress(++w)) return 0;
            }
            CloseRecordset(src);
        }
        return 1;
    });
}

// Fills the rivers and stretches of each levee class, which step 3 needs, and writes the rows from
// them. Reading comes first because a river's total row stands before its stretches, and the
// totals are known only after the last of them.
int Hensyu_Kizu_1kmPitch_2(int32_t code, const QString& table, LeveeClassList& levees)
{
    vat::AreaTarget target(code, table, QStringLiteral("Hensyu_Kizu_1kmPitch_2"));
    return target.run([&] {
        if (!target.open()) return -1;
        long c = 0;
        for (LeveeClassEntry& levee : levees) {
            levee.rivers.clear();
            RecordsetPtr src;
            // the stretches in kilometre order (the code is text: "9" before "10")
            if (!target.source(QStringLiteral("Q_基図_1kmピッチ植生面積_2"),
                               QStringLiteral("SELECT 河川コード, 河川名, 距離コード, 左右岸コード, 面積の合計 FROM [Q_基図_1kmピッチ植生面積_2] "
                                              "WHERE 業務コード = ? AND 堤防区分コード = ? "
                                              "ORDER BY 河川コード, CAST(距離コード AS INTEGER), 左右岸コード"),
                               {Value(levee.堤防区分コード)}, src))
                return -1;
            // Turns true at the first stretch of the class, so that no progress is reported before
            // a stretch exists or for a class without any.
            bool any = false;
            for (; !src->Eof(); src->MoveNext()) {
                const int32_t river = vb::CLng(src->Fields(0).Value());
                // Comparing with the last river is enough, as the query sorts by 河川コード and the
                // rows of a river come together. The name is taken from the first of them.
                const bool newRiver = levee.rivers.empty() || levee.rivers.back().河川コード != river;
                if (newRiver) {
                    PitchRiverEntry entry;
                    entry.河川コード = river;
                    entry.河川名 = vb::CStr(src->Fields(1).Value());
                    levee.rivers.push_back(entry);
                }
                PitchRiverEntry& r = levee.rivers.back();
                const QString distance = src->Fields(2).StrOr();
                // newRiver is tested first because a new river has no stretches yet and back() on
                // the empty list would be undefined.
                if (newRiver || r.stretches.back().距離コード != distance) {
                    // the stretch before is complete
                    if (any && !target.progress(c)) return 0;
                    any = true;
                    ++c;
                    r.stretches.push_back({distance, 0, 0});
                }
                const double a = src->Fields(4).DblOr();
                // Any bank code but 1 counts as right. Rows "9" bank 1 with 10, "9" bank 2 with 4
                // and "10" bank 1 with 6 give the stretches 10/4 and 6/0 and the river totals
                // 16/4.
                if (src->Fields(3).LngOr() == 1) {
                    r.stretches.back().left = a;
                    r.left += a;
                } else {
                    r.stretches.back().right = a;
                    r.right += a;
                }
            }
            CloseRecordset(src);
            // The last stretch has no successor to report it in the loop, so it is reported here.
            if (any && !target.progress(c)) return 0;
            // the class's rows, after all its rivers are read
            int32_t h = 0;
            // Writes one row of the levee class. 横出力順 runs through all its rivers: a river with
            // two stretches takes 1 to 3 and the next river starts at 4.
            const auto row = [&](const PitchRiverEntry& r, int kind, const QString& distanceCode, const QString& label, double left,
                                 double right) {
                ++h;
                target.add([&](Recordset& t) {
                    t.Fields(QStringLiteral("堤防区分コード")) = Value(levee.堤防区分コード);
                    t.Fields(QStringLiteral("横出力順")) = Value(h);
                    t.Fields(QStringLiteral("分類")) = Value(kind);
                    t.Fields(QStringLiteral("河川コード")) = Value(r.河川コード);
                    t.Fields(QStringLiteral("河川名")) = Value(r.河川名);
                    t.Fields(QStringLiteral("距離コード")) = Value(distanceCode);
                    t.Fields(QStringLiteral("距離")) = Value(label);
                    t.Fields(QStringLiteral("合計面積左岸")) = Value(left);
                    t.Fields(QStringLiteral("合計面積右岸")) = Value(right);
                });
            };
            for (const PitchRiverEntry& r : levee.rivers) {
                // The total comes before the stretches and carries "0" as its 距離コード; 分類 1 marks it
                // as a total, 2 marks a stretch.
                row(r, 1, QStringLiteral("0"), QStringLiteral("合計"), r.left, r.right);
                for (const PitchDistanceEntry& d : r.stretches) row(r, 2, d.距離コード, PitchStretchLabel(d.距離コード), d.left, d.right);
            }
        }
        return 1;
    });
}

// Needs the communities of step 1 and the rivers of step 2, and changes neither. Cells whose levee
// class, river or community is not in those lists are read but not written.
int Hensyu_Kizu_1kmPitch_3(int32_t code, const QString& table, LeveeClassList& levees)
{
    vat::AreaTarget target(code, table, QStringLiteral("Hensyu_Kizu_1kmPitch_3"));
    return target.run([&] {
        if (!target.open()) return -1;
        RecordsetPtr src;
        if (!target.source(QStringLiteral("Q_基図_1kmピッチ植生面積_3"),
                           QStringLiteral("SELECT 堤防区分コード, 河川コード, 植生群落コード, 距離コード, 左右岸コード, 面積の合計 "
                                          "FROM [Q_基図_1kmピッチ植生面積_3] WHERE 業務コード = ? "
                                          "ORDER BY 堤防区分コード, 河川コード, 植生群落コード, CAST(距離コード AS INTEGER), 左右岸コード"),
                           {}, src))
            return -1;
        struct Cell {
            QString distance;
            int32_t bank;
            // Held as a Value and not as a number, so that a Null area can be written as it came.
            Value area;
        };
        // levee class, river, community -> cells in stretch and bank order
        std::map<std::tuple<int32_t, int32_t, int32_t>, std::vector<Cell>> cells;
        // Filing the rows under their key keeps the query order within each key, so the cells of
        // one stretch stay next to each other, as the grouping below requires.
        for (; !src->Eof(); src->MoveNext())
            cells[{src->Fields(0).LngOr(), src->Fields(1).LngOr(), src->Fields(2).LngOr()}].push_back(
                {src->Fields(3).StrOr(), src->Fields(4).LngOr(), src->Fields(5).Value()});
        CloseRecordset(src);
        long p = 0;
        for (const LeveeClassEntry& levee : levees)
            for (const PitchRiverEntry& river : levee.rivers)
                for (size_t g = 0; g < levee.communities.size(); ++g) {
                    const int32_t community = levee.communities[g];
                    const auto found = cells.find({levee.堤防区分コード, river.河川コード, community});
                    // A community that does not occur on this river gets neither stretch rows nor
                    // a total.
                    if (found == cells.end()) continue;
                    // The columns shared by both kinds of row. 出力順 is g + 1, the number the
                    // community was given in step 1 for this levee class, so the tables can be
                    // matched by it.
                    const auto base = [&](Recordset& t, int kind, const QString& distance) {
                        t.Fields(QStringLiteral("堤防区分コード")) = Value(levee.堤防区分コード);
                        t.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(g + 1));
                        t.Fields(QStringLiteral("植生群落コード")) = Value(community);
                        t.Fields(QStringLiteral("分類")) = Value(kind);
                        t.Fields(QStringLiteral("河川コード")) = Value(river.河川コード);
                        t.Fields(QStringLiteral("距離コード")) = Value(distance);
                    };
                    double left = 0, right = 0;
                    const std::vector<Cell>& list = found->second;
                    // No increment here: the inner loop moves i past all cells of the stretch. It
                    // takes at least one, as the first cell has the distance just read, so the
                    // outer loop always advances.
                    for (size_t i = 0; i < list.size();) {
                        // one row per stretch, its bank cells as the query gives them
                        const QString distance = list[i].distance;
                        // An empty optional means that the query had no cell for the bank, and the
                        // column is then not set. A cell with a Null area is different: its Null
                        // is written.
                        std::optional<Value> l, r;
                        for (; i < list.size() && list[i].distance == distance; ++i) {
                            // A missing area counts as 0 in the community total while the cell
                            // itself keeps its value.
                            const double a = list[i].area.isNullOrEmpty() ? 0.0 : vb::CDbl(list[i].area);
                            if (list[i].bank == 1) {
                                l = list[i].area;
                                left += a;
                            } else {
                                r = list[i].area;
                                right += a;
                            }
                        }
                        target.add([&](Recordset& t) {
                            base(t, 2, distance);
                            if (l) t.Fields(QStringLiteral("左岸")) = *l;
                            if (r) t.Fields(QStringLiteral("右岸")) = *r;
                        });
                        if (!target.progress(++p)) return 0;
                    }
                    // Written last, when both sums are complete. Example: "9" with 2.5 left and a
                    // Null right, then "10" with 1 left, give two stretch rows and a total of 3.5
                    // left and 0 right.
                    target.add([&](Recordset& t) {
                        base(t, 1, QStringLiteral("0"));
                        t.Fields(QStringLiteral("左岸")) = Value(left);
                        t.Fields(QStringLiteral("右岸")) = Value(right);
                    });
                }
        return 1;
    });
}

}  // namespace fendle
