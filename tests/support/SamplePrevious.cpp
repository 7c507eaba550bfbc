// Previous surveys of the flora, bird, fish and insect projects of the sample
// survey (fish and insects in the river edition only). Their literature windows do not exist yet, so the rows are
// written one by one, with the catalog's codes already resolved (as the
// species-name check leaves them), and stamped as the windows stamp them.
//
// Flora: one survey of 2021 on the project's first river: タコノアシ at
// 30.0 km (the start of 中流区間, the end of 下流区間), アレチウリ at 5.0 km.
// Birds: a survey of 2016 (オオヨシキリ at 100.0 km, the end of the only
// section 0-100 km, so in no section; ウグイス at 50.0 km) and one of 2021
// (オオヨシキリ at 12.0 km; カワウ without a distance).
// Fish (river): seven more earlier years besides the fish part's 2016 survey
// (1986-2011 every five years and 2021), so that with the fish part's 2024
// survey and the survey year the year slots fill three column blocks;
// アユ in every year, ギギ only in 1986, ニホンウナギ not in 1996 and 2001.
// Insects (river): four earlier years (2006-2021), five slots in two blocks;
// アキアカネ in every year, エンマコオロギ only in 2006.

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

bool writePrevious(SampleBuilder& b, const SampleProject& p, const std::vector<PreviousSurvey>& surveys, bool checked)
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
        // The earlier surveys of a project whose names the sample has checked
        // carry the check's stamp too, as the check leaves them.
        TableRegistryRow reg;
        if (checked && LookupTableRegistry(data, reg) > 0 && reg.種のチェックの有無 == 1 &&
            !SetLiteratureUpdate(QString::number(code), reg.種のチェックの有無, reg.テーブル番号, kUpdateChecked, true))
            return d.fail(d.currentStep(), QStringLiteral("the check stamp could not be written"));
    }
    if (!b.dam() && !MarkTableUpdated(catalog, -1)) return d.fail(d.currentStep(), QStringLiteral("the stamp could not be written"));
    return d.expectNoBoxes();
}

std::vector<PreviousSurvey> earlierFishSurveys()
{
    const QString ayu = QStringLiteral("アユ"), ugui = QStringLiteral("ウグイ"), akaza = QStringLiteral("アカザ"),
                  unagi = QStringLiteral("ニホンウナギ"), gigi = QStringLiteral("ギギ");
    return {{QStringLiteral("昭和61年度 石狩川魚類調査"), 1986, {{ayu, 10.0}, {gigi, 20.0}, {ugui, 30.0}, {unagi, 5.0}}},
            {QStringLiteral("平成3年度 石狩川魚類調査"), 1991, {{ayu, 10.0}, {ugui, 30.0}, {unagi, 5.0}}},
            {QStringLiteral("平成8年度 石狩川魚類調査"), 1996, {{ayu, 12.5}, {akaza, 40.0}}},
            {QStringLiteral("平成13年度 石狩川魚類調査"), 2001, {{ayu, 12.5}, {ugui, 35.0}}},
            {QStringLiteral("平成18年度 石狩川魚類調査"), 2006, {{ayu, 15.0}, {akaza, 42.0}, {unagi, -1}}},
            {QStringLiteral("平成23年度 石狩川魚類調査"), 2011, {{ayu, 15.0}, {ugui, 30.0}, {unagi, 6.0}}},
            {QStringLiteral("令和3年度 石狩川魚類調査"), 2021, {{ayu, 10.0}, {akaza, 45.0}, {unagi, 5.0}}}};
}

std::vector<PreviousSurvey> earlierInsectSurveys()
{
    const QString akiakane = QStringLiteral("アキアカネ"), koorogi = QStringLiteral("エンマコオロギ"), tento = QStringLiteral("ナナホシテントウ");
    return {{QStringLiteral("平成18年度 昆虫類調査"), 2006, {{akiakane, 10.0}, {koorogi, 12.0}}},
            {QStringLiteral("平成23年度 昆虫類調査"), 2011, {{akiakane, 10.0}, {tento, 20.0}}},
            {QStringLiteral("平成28年度 昆虫類調査"), 2016, {{akiakane, 11.0}}},
            {QStringLiteral("令和3年度 昆虫類調査"), 2021, {{akiakane, 10.5}, {tento, -1}}}};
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
        else if (p.group == kBunyaFish && !b.dam())
            surveys = earlierFishSurveys();
        else if (p.group == kBunyaInsect && !b.dam())
            surveys = earlierInsectSurveys();
        if (surveys.empty()) continue;
        d.step(QStringLiteral("previous surveys of group %1").arg(p.group));
        if (!b.OpenDataMenu(p)) return d.fail(d.currentStep(), QStringLiteral("the data menu did not open"));
        const bool ok = writePrevious(b, p, surveys, p.group == kBunyaFish || p.group == kBunyaInsect);
        b.CloseWindows();
        if (!ok) return false;
    }
    return d.ok();
}

}  // namespace fendle::test
