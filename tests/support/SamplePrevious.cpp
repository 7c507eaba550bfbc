// Previous surveys of the flora and bird projects of the sample survey, in
// either edition. Their literature windows do not exist yet, so the rows are
// written one by one, with the catalog's codes already resolved (as the
// species-name check leaves them), and stamped as the windows stamp them.
//
// Flora: one survey of 2021 on the project's first river: タコノアシ at
// 30.0 km (the start of 中流区間, the end of 下流区間), アレチウリ at 5.0 km.
// Birds: a survey of 2016 (オオヨシキリ at 100.0 km, the end of the only
// section 0-100 km, so in no section; ウグイス at 50.0 km) and one of 2021
// (オオヨシキリ at 12.0 km; カワウ without a distance).

#include "support/SampleBuilder.h"

#include "foundation/ChangeTracking.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

namespace fendle::test {

namespace {

struct PreviousRecord {
    QString name;
    double distance = -1;  // below 0: none
};
struct PreviousSurvey {
    QString title;
    int16_t year = 0;
    std::vector<PreviousRecord> records;
};

bool writePrevious(SampleBuilder& b, const SampleProject& p, const std::vector<PreviousSurvey>& surveys)
{
    SampleDriver& d = b.d;
    const QString catalog = b.dam() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = b.dam() ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    const Value river = b.in().Scalar(QStringLiteral("SELECT 河川コード FROM T_調査対象河川流域 WHERE 業務コード = ? ORDER BY 整列番号"),
                                      {Value(p.code)});
    for (const PreviousSurvey& s : surveys) {
        SampleRow head = {{QStringLiteral("業務コード"), Value(p.code)}, {QStringLiteral("業務名"), Value(s.title)},
                          {QStringLiteral("調査開始年度"), Value(s.year)}, {QStringLiteral("調査終了年度"), Value(s.year)},
                          {QStringLiteral("分野コード"), Value(p.group)}, {QStringLiteral("河川コード"), river}};
        if (!b.WriteRows(catalog, {head})) return false;
        const int32_t code = static_cast<int32_t>(vb::CLng(b.in().Scalar(QStringLiteral("SELECT Max(カタログコード) FROM [%1]").arg(catalog))));
        std::vector<SampleRow> rows;
        int n = 0;
        for (const PreviousRecord& r : s.records) {
            const Value species = b.in().Scalar(QStringLiteral("SELECT 種コード FROM 種 WHERE 種和名 = ?"), {Value(r.name)});
            if (species.isNull()) return d.fail(d.currentStep(), QStringLiteral("%1 is not in the catalog").arg(r.name));
            ++n;
            rows.push_back({{QStringLiteral("カタログコード"), Value(code)}, {QStringLiteral("目録階層コード"), Value(0)},
                            {QStringLiteral("種コード"), species}, {QStringLiteral("種名"), Value(r.name)},
                            {QStringLiteral("入力順2"), Value(n)},
                            {QStringLiteral("河川コード"), river},
                            {QStringLiteral("確認距離"), r.distance < 0 ? Value::null() : Value(r.distance)},
                            {QStringLiteral("確認状況1"), Value(1)}});
        }
        if (!b.WriteRows(data, rows)) return false;
        if (!MarkLiteratureUpdated(catalog, code, 0) || !MarkLiteratureUpdated(data, code, 0))
            return d.fail(d.currentStep(), QStringLiteral("the literature stamps could not be written"));
    }
    if (!b.dam() && !MarkTableUpdated(catalog, -1)) return d.fail(d.currentStep(), QStringLiteral("the stamp could not be written"));
    return d.expectNoBoxes();
}

}  // namespace

bool BuildPreviousSample(SampleBuilder& b)
{
    SampleDriver& d = b.d;
    const std::vector<SampleProject> projects = b.projects;
    for (const SampleProject& p : projects) {
        std::vector<PreviousSurvey> surveys;
        if (p.group == kBunyaPlant && p.subItem == 1)
            surveys = {{QStringLiteral("令和3年度 植物相調査"), 2021,
                        {{QStringLiteral("タコノアシ"), 30.0}, {QStringLiteral("アレチウリ"), 5.0}}}};
        else if (p.group == kBunyaBird)
            surveys = {{QStringLiteral("平成28年度 鳥類調査"), 2016,
                        {{QStringLiteral("オオヨシキリ"), 100.0}, {QStringLiteral("ウグイス"), 50.0}}},
                       {QStringLiteral("令和3年度 鳥類調査"), 2021,
                        {{QStringLiteral("オオヨシキリ"), 12.0}, {QStringLiteral("カワウ"), -1}}}};
        if (surveys.empty()) continue;
        d.step(QStringLiteral("previous surveys of group %1").arg(p.group));
        if (!b.OpenDataMenu(p)) return d.fail(d.currentStep(), QStringLiteral("the data menu did not open"));
        const bool ok = writePrevious(b, p, surveys);
        b.CloseWindows();
        if (!ok) return false;
    }
    return d.ok();
}

}  // namespace fendle::test
