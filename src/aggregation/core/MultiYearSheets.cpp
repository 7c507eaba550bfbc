#include "aggregation/core/MultiYearSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/SummarySheetCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace {

const QString kMultiYearSheetsTag1 = QStringLiteral("Hensyu_All_KeinenKakunin_1");
const QString kMultiYearSheetsTag2 = QStringLiteral("Hensyu_All_KeinenKakunin2");

bool multiYearSheetsDam() { return AppConfig.Systemflag != 0; }

QString multiYearSheetsTaxonKey(int level, int32_t code, const QString& name)
{
    return QString::number(level) + u'|' + QString::number(code) + u'|' + name.toCaseFolded();
}

// Every catalogue record with a name, in catalogue order (one empty record when none).
GyomuMokList namedRecords(const GyomuMokList& catalogue)
{
    GyomuMokList list;
    for (const GyomuMokRecord& r : catalogue)
        if (!r.種名.isEmpty()) list.push_back(r);
    return list;
}

}  // namespace

int RyoBunruiOf(const QString& className)
{
    if (className == QStringLiteral("両生綱")) return 1;
    if (className == QStringLiteral("爬虫綱")) return 2;
    if (className == QStringLiteral("哺乳綱")) return 3;
    return 0;
}

int MarkKeinenZenkai(int32_t code, const KeinenYears& years, GyomuMokList& list, KeinenTexts& texts)
{
    texts.assign(list.size(), {});
    // The records of a taxon (level, code, name).
    QHash<QString, std::vector<size_t>> byTaxon;
    for (size_t i = 0; i < list.size(); ++i)
        byTaxon[multiYearSheetsTaxonKey(list[i].目録階層コード, list[i].levelCode, list[i].種名)].push_back(i);
    RecordsetPtr rs;
    if (!OpenPreviousRecords(code, QStringLiteral("D.目録階層コード, D.種コード, D.種名, P.調査開始年度, P.分野コード, D.観察内容確認, D.観察内容状態"),
                             rs, QStringLiteral("MarkKeinenZenkai")))
        return -1;
    try {
        const auto part = [](const Field& f) {
            const QString s = f.StrOr();
            return s.isEmpty() ? QStringLiteral("不明") : s;
        };
        for (; !rs->Eof(); rs->MoveNext()) {
            const Field level = rs->Fields(0);
            const Field species = rs->Fields(1);
            if (level.IsNull() || species.IsNull()) continue;  // a name the check has not resolved
            const auto it = byTaxon.constFind(multiYearSheetsTaxonKey(level.Lng(), species.Lng(), rs->Fields(2).StrOr()));
            if (it == byTaxon.constEnd()) continue;
            const Field start = rs->Fields(3);
            if (start.IsNull()) continue;
            const int32_t year = start.Lng();
            const bool observed = rs->Fields(4).LngOr() == kBunyaRyohaho;
            const QString text = observed ? part(rs->Fields(5)) + u'-' + part(rs->Fields(6)) : QString();
            for (int y = 1; y <= 12; ++y) {
                if (years[static_cast<size_t>(y)] != year) continue;
                for (size_t i : it.value()) {
                    list[i].countRef(y) = 1;
                    if (observed) texts[i][static_cast<size_t>(y)] = text;
                }
            }
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    CloseRecordset(rs);
    return 1;
}

int Hensyu_All_KeinenKakunin_1(int32_t code, const QString& word, const KeinenYears& years, GyomuMokList& list, bool overwrite)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_経年確認状況一覧表_1");
    ShowHensyuProgress(table, -1, 0);
    SyuLog(u'[' + table + u']');
    OutputRowWriter w;
    if (!w.open(code, table, QStringLiteral("業務コード,出力順"), kMultiYearSheetsTag1)) return -1;
    const int c = CurrentYearSlot(years);
    KeinenTexts texts;
    if (MarkKeinenZenkai(code, years, list, texts) != 1) return -1;
    const int group = CurrentGyomu.分野コード;
    const bool ryo = group == kBunyaRyohaho;
    const bool orderName = group == kBunyaInsect || (multiYearSheetsDam() && group == kBunyaBenthos);
    const bool familyName = orderName || (multiYearSheetsDam() && group == kBunyaBird);
    const bool benthicDam = multiYearSheetsDam() && group == kBunyaBenthos;
    try {
        for (size_t k = 0; k < list.size(); ++k) {
            GyomuMokRecord& r = list[k];
            if (r.今回確認種) r.countRef(c) = 1;
            Recordset& rs = w.next(overwrite);
            const Value row(static_cast<int32_t>(k + 1));
            rs.Fields(QStringLiteral("出力順")) = row;
            rs.Fields(QStringLiteral("No")) = TextOrNull(r.numberText);
            rs.Fields(QStringLiteral("種名")) = TextOrNull(r.種名);
            rs.Fields(QStringLiteral("種コード")) = row;
            for (int y = 1; y <= 12; ++y) {
                Value cell = Value::null();
                if (r.count(y) > 0) {
                    if (!ryo) {
                        cell = Value(QStringLiteral("1"));
                    } else if (y == c && r.今回確認種) {
                        const QString seen = GetRyoKansatuNaiyo(code, r.目録階層コード, r.levelCode, r.種名);
                        cell = Value(seen.isEmpty() ? QStringLiteral("捕獲-不明") : seen);
                    } else {
                        cell = TextOrNull(texts[k][static_cast<size_t>(y)]);
                    }
                }
                rs.Fields(QStringLiteral("年度") + QString::number(y)) = cell;
            }
            if (ryo) rs.Fields(QStringLiteral("両爬哺分類")) = Value(r.RyoBunruiCode);
            if (orderName) rs.Fields(QStringLiteral("目名")) = TextOrNull(r.目名);
            if (familyName) rs.Fields(QStringLiteral("科名")) = TextOrNull(r.科名);
            if (benthicDam) {
                rs.Fields(QStringLiteral("網名")) = TextOrNull(r.綱名);
                rs.Fields(QStringLiteral("学名")) = TextOrNull(r.学名);
            }
            rs.Fields(QStringLiteral("重要種区分")) = r.重要種 ? Value(1) : Value::null();
            rs.Fields(QStringLiteral("重要種区分名")) =
                r.重要種 ? TextOrNull(GetTokuteiSyuKubunName(code, r.目録階層コード, r.levelCode)) : Value::null();
            rs.Fields(QStringLiteral("外来種区分コード")) = r.特定外来生物 ? Value(1) : Value::null();
            rs.Fields(QStringLiteral("外来種区分")) = TextOrNull(GetGairaiSyuKubunName(code, r.目録階層コード, r.種コード));
            w.store();
            if (!ShowHensyuProgress(table, static_cast<long>(k), 0)) {
                SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + kMultiYearSheetsTag1 + u'>');
                return 0;
            }
        }
        if (overwrite) w.deleteRest();
        w.close();
    } catch (const VbError& e) {
        w.close();
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    AddProgressLine(QStringLiteral("《") + table + QStringLiteral("》 出力完了"));
    return 1;
}

int Hensyu_All_KeinenKakunin2(int32_t code, const QString& word, const KeinenYears& years, const GyomuMokList& list, bool overwrite)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_経年確認状況一覧表_2");
    ShowHensyuProgress(table, -1, 0);
    SyuLog(u'[' + table + u']');
    const bool ryo = CurrentGyomu.分野コード == kBunyaRyohaho;
    const int done = RewriteOutputRows(code, table, QStringLiteral("業務コード,出力順"), kMultiYearSheetsTag2, overwrite, [&](OutputRowWriter& w) {
        long important = 0, alien = 0;
        for (const GyomuMokRecord& r : list) {
            if (r.重要種) ++important;
            if (!GetGairaiSyuKubunName(code, r.目録階層コード, r.種コード).isEmpty()) ++alien;
        }
        Recordset& rs = w.next(overwrite);
        rs.Fields(QStringLiteral("出力順")) = Value(1);
        if (!ryo) rs.Fields(QStringLiteral("整列番号")) = Value(1);
        for (int y = 1; y <= 12; ++y) {
            const int32_t year = years[static_cast<size_t>(y)];
            const QString n = QString::number(y);
            rs.Fields(QStringLiteral("年度") + n) = year != 0 ? Value(year) : Value::null();
            rs.Fields(QStringLiteral("年度") + n + QStringLiteral("種数")) =
                year != 0 ? Value(static_cast<int32_t>(GetKakuninSyusu(code, list, y, 0, 0))) : Value::null();
        }
        if (ryo) rs.Fields(QStringLiteral("両爬哺分類")) = Value(list.empty() ? 0 : list.front().RyoBunruiCode);
        rs.Fields(QStringLiteral("重要種種数")) = Value(static_cast<int32_t>(important));
        rs.Fields(QStringLiteral("外来種種数")) = Value(static_cast<int32_t>(alien));
        w.store();
    });
    if (done != 1) return done;
    AddProgressLine(QStringLiteral("《") + table + QStringLiteral("》 出力完了"));
    return 1;
}

int Hensyu_All_KeinenKakunin(int32_t code, GyomuMokList& catalogue)
{
    const int group = CurrentGyomu.分野コード;
    const bool serves = group == kBunyaFish || group == kBunyaBenthos || group == kBunyaBird || group == kBunyaInsect ||
                        (group == kBunyaPlant && CurrentGyomu.種別コード != kSyubetuKihonzu);
    if (!serves) return 1;
    const QString word = SummaryTableWord(group);
    GyomuMokList list = namedRecords(catalogue);
    if (list.empty()) list.assign(1, GyomuMokRecord{});
    KeinenYears years{};
    const long y = GetKeinenNendoList(code, years);
    if (y != 1) return static_cast<int>(y);
    const int r = Hensyu_All_KeinenKakunin_1(code, word, years, list, true);
    if (r != 1) return r;
    return Hensyu_All_KeinenKakunin2(code, word, years, list, true);
}

int Hensyu_Ryo_KeinenKakunin(int32_t code, GyomuMokList& catalogue)
{
    if (CurrentGyomu.分野コード != kBunyaRyohaho) return 1;
    const QString word = SummaryTableWord(kBunyaRyohaho);
    GyomuMokList all = namedRecords(catalogue);
    for (GyomuMokRecord& r : all) r.RyoBunruiCode = RyoBunruiOf(r.綱名);
    NumberGyomuMokData(all, true);
    std::array<GyomuMokList, 3> classes;
    for (int kind = 1; kind <= 3; ++kind) {
        GyomuMokList& l = classes[static_cast<size_t>(kind - 1)];
        for (const GyomuMokRecord& r : all)
            if (r.RyoBunruiCode == kind) l.push_back(r);
        if (l.empty())
            l.assign(1, GyomuMokRecord{});
        else
            NumberGyomuMokData(l, true);
    }
    KeinenYears years{};
    const long y = GetKeinenNendoList(code, years);
    if (y != 1) return static_cast<int>(y);
    for (size_t i = 0; i < classes.size(); ++i) {
        const int r = Hensyu_All_KeinenKakunin_1(code, word, years, classes[i], i == 0);
        if (r != 1) return r;
    }
    for (size_t i = 0; i < classes.size(); ++i) {
        const int r = Hensyu_All_KeinenKakunin2(code, word, years, classes[i], i == 0);
        if (r != 1) return r;
    }
    return 1;
}

}  // namespace fendle
