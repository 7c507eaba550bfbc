/*
 * Opens and closes the steps of the survey menus by update stamps, and builds the notices about
 * species checks and aggregations that are out of date. Gating works on live widgets: a form is
 * passed in or found by object name, and its buttons and labels are matched by their Tag or array
 * name. For the notices, four checks run in order, compare dates in the WT_ update tables and
 * append lines to one shared list, whose joined text ends up in All_Main. Project, group and
 * edition come from the globals CurrentGyomu, SurveyContext and AppConfig, so these must be set
 * first.
 */
#include "foundation/UpdateNotices.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QHash>
#include <optional>
#include <vector>

namespace fendle {

namespace {

const char* const kTagProperty = "Tag";
const char* const kArrayProperty = "ControlArray";
const QString kUpdateNoticesCrLf = QStringLiteral("\r\n");

QString tagOf(const QWidget* w) { return w->property(kTagProperty).toString(); }

// The ControlArray property wins; without it only a whole object name, or one followed by "(" or
// "_", counts. So "Image3_2" and "Image3(2)" give "Image3", while "Image30" gives an empty string.
QString arrayNameOf(const QWidget* w)
{
    const QString a = w->property(kArrayProperty).toString();
    if (!a.isEmpty()) return a;
    const QString name = w->objectName();
    for (const QString& known : {QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4")})
        if (name == known || name.startsWith(known + QLatin1Char('(')) || name.startsWith(known + QLatin1Char('_'))) return known;
    return QString();
}

// Step-open / step-closed picture index of an image array; -1 for others.
int pictureIndexOf(const QString& arrayName)
{
    if (arrayName == QStringLiteral("Image2")) return 3;
    if (arrayName == QStringLiteral("Image3")) return 0;
    if (arrayName == QStringLiteral("Image4")) return 2;
    return -1;
}

// Labels outside the three arrays have index -1 and keep their content, so a tagged text label is
// not overwritten by an arrow.
void showArrow(QLabel* image, bool open)
{
    const int i = pictureIndexOf(arrayNameOf(image));
    if (i < 0) return;
    const PictureStore& pics = PictureStore::instance();
    image->setPixmap(open ? pics.stepOpen(i) : pics.stepClosed(i));
    image->setProperty("StepOpen", open);
}

int projectGroup() { return GroupDigit(CurrentGyomu.分野コード); }

// Each entry reads tags, table, after. An empty after means earlier steps are not looked at: in
// group 1, Kai opens on T_魚類時期設定 alone. Tags absent from the form match nothing, so the _Dam
// entries need no edition test.
std::vector<MenuGateRule> gentiRules(int group)
{
    const bool dam = AppConfig.Systemflag == 1;
    switch (group) {
    case 1:
        return {{{QStringLiteral("Jiki")}, QStringLiteral("T_魚類調査地区"), {}},
                {{QStringLiteral("Kai")}, QStringLiteral("T_魚類時期設定"), {}},
                {{QStringLiteral("Kasyo")}, QStringLiteral("T_魚類調査回"), {}},
                {{QStringLiteral("Hohou")}, QStringLiteral("T_魚類調査箇所"), {}},
                {{QStringLiteral("Kekka")}, QStringLiteral("T_魚類調査方法"), {}},
                {{QStringLiteral("Kai_Dam")}, QStringLiteral("T_魚類時期設定_ダム湖"), {}},
                {{QStringLiteral("Hohou_Dam")}, QStringLiteral("T_魚類調査回_ダム湖"), {}},
                {{QStringLiteral("Kekka_Dam")}, QStringLiteral("T_魚類調査方法_ダム湖"), {}}};
    case 2:
        return {{{QStringLiteral("Jiki")}, QStringLiteral("T_底生調査地区"), {}},
                {{QStringLiteral("Kai")}, QStringLiteral("T_底生時期設定"), {}},
                {{QStringLiteral("Kasyo")}, QStringLiteral("T_底生調査回"), {}},
                {{QStringLiteral("Kekka")}, QStringLiteral("T_底生調査箇所"), {}},
                {{QStringLiteral("Kai_Dam")}, QStringLiteral("T_底生時期設定_ダム湖"), {}},
                {{QStringLiteral("Kasyo_Dam")}, QStringLiteral("T_底生調査回_ダム湖"), {}},
                {{QStringLiteral("Kekka_Dam")}, QStringLiteral("T_底生調査箇所_ダム湖"), {}}};
    case 3:
        // 種別コード picks between two rule sets, as it picks the menu in GentiMenuName; any other
        // value gives no rules, so no step is touched.
        if (CurrentGyomu.種別コード == 1)
            return {{{QStringLiteral("Jiki")}, QStringLiteral("T_植物相調査地区"), {}},
                    {{QStringLiteral("Kai_Sou")}, QStringLiteral("T_植物時期設定"), {QStringLiteral("T_植物相調査地区")}},
                    {{QStringLiteral("Kekka_Sou")}, QStringLiteral("T_植物相調査回"), {QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物時期設定")}}};
        if (CurrentGyomu.種別コード == 2)
            return {{{QStringLiteral("Jikis"), QStringLiteral("Tiku_Sos"), QStringLiteral("Tiku_Dan")}, QStringLiteral("T_植物時期設定"), {}},
                    {{QStringLiteral("Kai_Sos")}, QStringLiteral("T_植物組成調査地区"), {QStringLiteral("T_植物時期設定")}},
                    {{QStringLiteral("Kai_Dan")}, QStringLiteral("T_植生断面調査地区"), {QStringLiteral("T_植物時期設定")}},
                    {{QStringLiteral("Kekka_Sos")}, QStringLiteral("T_植物組成調査回"), {QStringLiteral("T_植物時期設定"), QStringLiteral("T_植物組成調査地区")}},
                    {{QStringLiteral("Kekka_Dan")}, QStringLiteral("T_植生断面調査回"), {QStringLiteral("T_植物時期設定"), QStringLiteral("T_植生断面調査地区")}}};
        return {};
    case 4: {
        std::vector<MenuGateRule> r = {{{QStringLiteral("Jiki")}, QStringLiteral("T_鳥類調査地区"), {}},
                                   {{QStringLiteral("Kai")}, QStringLiteral("T_鳥類時期設定"), {QStringLiteral("T_鳥類調査地区")}}};
        const QStringList before = {QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類時期設定")};
        // The edition changes what Kekka waits for: with Systemflag 1, Kasyo takes over T_鳥類調査回,
        // and Kekka moves on to T_鳥類調査箇所 with T_鳥類調査回 added to its prerequisites.
        if (!dam) {
            r.push_back({{QStringLiteral("Kekka")}, QStringLiteral("T_鳥類調査回"), before});
        } else {
            r.push_back({{QStringLiteral("Kasyo")}, QStringLiteral("T_鳥類調査回"), before});
            r.push_back({{QStringLiteral("Kekka")}, QStringLiteral("T_鳥類調査箇所"), before + QStringList{QStringLiteral("T_鳥類調査回")}});
        }
        return r;
    }
    case 5:
        return {{{QStringLiteral("Jiki")}, QStringLiteral("T_両爬哺調査地区"), {}},
                {{QStringLiteral("Kai_T"), QStringLiteral("Kai_F")}, QStringLiteral("T_両爬哺時期設定"), {QStringLiteral("T_両爬哺調査地区")}},
                {{QStringLiteral("Syurui")}, QStringLiteral("T_両爬哺調査回T"), {QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺時期設定")}},
                {{QStringLiteral("Kekka_F")}, QStringLiteral("T_両爬哺調査回F"), {QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺時期設定")}},
                {{QStringLiteral("Kekka_T")}, QStringLiteral("T_両爬哺調査種類T"),
                 {QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺時期設定"), QStringLiteral("T_両爬哺調査回T")}}};
    case 6:
        return {{{QStringLiteral("Jiki")}, QStringLiteral("T_昆虫調査地区"), {}},
                {{QStringLiteral("Kai")}, QStringLiteral("T_昆虫時期設定"), {}},
                {{QStringLiteral("Hohou")}, QStringLiteral("T_昆虫調査回"), {}},
                {{QStringLiteral("Kekka")}, QStringLiteral("T_昆虫調査採集"), {}}};
    case 7:
        return {{{QStringLiteral("Jiki")}, QStringLiteral("T_プランクトン調査地区"), {}},
                {{QStringLiteral("Kai")}, QStringLiteral("T_プランクトン時期設定"), {}},
                {{QStringLiteral("Hohou")}, QStringLiteral("T_プランクトン調査回"), {}},
                {{QStringLiteral("Kekka")}, QStringLiteral("T_プランクトン調査方法"), {}}};
    default: return {};
    }
}

// Group 1 maps to index 0 and group 7 to index 6. Any other group gives an empty name, which the
// checks test before building SQL from it.
QString errorTable(int group)
{
    static const QStringList tables = {QStringLiteral("T_魚類種名エラーチェック情報"), QStringLiteral("T_底生種名エラーチェック情報"),
                                       QStringLiteral("T_植物種名エラーチェック情報"), QStringLiteral("T_鳥類種名エラーチェック情報"),
                                       QStringLiteral("T_両爬哺種名エラーチェック情報"), QStringLiteral("T_昆虫種名エラーチェック情報"),
                                       QStringLiteral("T_プランクトン種名エラーチェック情報")};
    return group >= 1 && group <= 7 ? tables.at(group - 1) : QString();
}

QString catalogueTable() { return AppConfig.Systemflag == 1 ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査"); }

// Rows of a read-only query; a query that cannot be opened gives no rows
// (already reported). Values per row by column name.
struct Row {
    QList<Value> values;
    QStringList names;
    Value operator[](const QString& n) const
    {
        const int i = names.indexOf(n);
        return i < 0 ? Value::null() : values.at(i);
    }
};
// Rows are copied out and the recordset is closed before returning, so the checks can run further
// queries inside their loops. Values keep the column order of the SELECT, which is why callers may
// use values.at(0).
std::vector<Row> query(const QString& label, const QString& sql, const SqlParams& params)
{
    std::vector<Row> out;
    RecordsetPtr rs;
    if (!OpenRecordset(label, rs, sql, true, kRsReadOnly, params)) return out;
    QStringList names;
    for (int i = 0; i < rs->FieldCount(); ++i) names << rs->Fields(i).Name();
    while (!rs->Eof()) {
        Row r;
        r.names = names;
        for (int i = 0; i < rs->FieldCount(); ++i) r.values << rs->Fields(i).Value();
        out.push_back(r);
        rs->MoveNext();
    }
    CloseRecordset(rs);
    return out;
}

QDateTime dateOf(const Value& v) { return v.isDate() ? v.rawDate() : QDateTime(); }

Value pv(int32_t v) { return Value(static_cast<int>(v)); }

// Compares each species-table change (更新区分 1) with the check recorded for the same table number
// (更新区分 2). A change yields at most one notice, tested in this order: no check, check older than
// the change, unresolved errors. Changed at 10:00 and checked at 09:00 gives the second; equal
// times go on to the error query.
bool check1(int32_t p, QStringList& notices)
{
    const auto rows = query(QStringLiteral("WT_業務更新テーブル"),
                            QStringLiteral("SELECT * FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 1 AND 種のチェックの有無 = 1 "
                                           "ORDER BY テーブル番号, 様式分類コード"),
                            {pv(p)});
    for (const Row& row : rows) {
        const int32_t no = static_cast<int32_t>(row[QStringLiteral("テーブル番号")].rawNumber());
        const QString name = GetTableDisplayName(no);
        // Table 3068 takes part only if T_写真表 has rows for the project and each has a 種名: no rows,
        // or one blank among three, skips it.
        if (no == 3068) {
            const auto photos = query(QStringLiteral("T_写真表"), QStringLiteral("SELECT 種名 FROM T_写真表 WHERE 業務コード = ?"), {pv(p)});
            bool counts = !photos.empty();
            for (const Row& ph : photos)
                if (ph.values.at(0).isNullOrEmpty() || (ph.values.at(0).isString() && ph.values.at(0).rawString().isEmpty())) counts = false;
            if (!counts) continue;
        }
        const auto checked = query(QStringLiteral("WT_業務更新テーブル"),
                                   QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 2 AND テーブル番号 = ?"),
                                   {pv(p), pv(no)});
        if (checked.empty()) {
            notices << name + QStringLiteral("で種名チェックが行われていません。");
            continue;
        }
        if (dateOf(checked.front().values.at(0)) < dateOf(row[QStringLiteral("更新日")])) {
            notices << name + QStringLiteral("が更新されました。種名チェックが必要と思われます。");
            continue;
        }
        const QString errors = errorTable(projectGroup());
        if (errors.isEmpty()) continue;
        // The table name and the condition go in through arg because SQL cannot bind them; the two
        // ? values follow in statement order, project and then class.
        const auto open = query(errors,
                                QStringLiteral("SELECT 業務コード FROM %1 WHERE 業務コード = ? AND 調査分類 = ? AND %2 AND エラー種別 = 3 "
                                               "AND 対処済みフラグ = 0")
                                    .arg(errors, LiteratureClassCondition(false)),
                                {pv(p), Value(GetErrorCheckClass(no))});
        if (!open.empty()) notices << name + QStringLiteral("で種名のチェックでエラーが存在します。");
    }
    return true;
}

// Covers sheet class 1 only. Without an aggregation row (更新区分 4), a notice appears only if a
// change (更新区分 1) exists; a project with neither stays silent.
bool check2(int32_t p, QStringList& notices)
{
    const QString name = GetSheetClassName(1);
    const auto agg = query(QStringLiteral("WT_業務更新テーブル"),
                           QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 4 AND 様式分類コード = 1"), {pv(p)});
    if (agg.empty()) {
        const auto changed = query(QStringLiteral("WT_業務更新テーブル"),
                                   QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 1 AND 様式分類コード = 1"),
                                   {pv(p)});
        if (!changed.empty()) notices << name + QStringLiteral("でデータ集計が行われていません。");
        return true;
    }
    const auto others = query(QStringLiteral("WT_業務更新テーブル"),
                              QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル WHERE 業務コード = ? AND 様式分類コード = 1 AND 更新区分 <> 4"),
                              {pv(p)});
    // The aggregation is compared with the newest of the other rows, whatever their 更新区分.
    // Aggregated at 10:00 with rows at 09:00 and 11:00, newest is 11:00 and the notice is given;
    // equal times give none.
    QDateTime newest;
    for (const Row& r : others) newest = std::max(newest, dateOf(r.values.at(0)));
    if (newest.isValid() && dateOf(agg.front().values.at(0)) < newest)
        notices << name + QStringLiteral("が更新されました。データ集計が必要と思われます。");
    return true;
}

// The counterpart of check1 for previous surveys: the same three tests run for each catalogue
// entry of the project. WT_文献更新テーブル is read by カタログコード, not by project, so the catalogue query is
// what ties its rows to p.
bool check3(int32_t p, QStringList& notices)
{
    const QString catalog = catalogueTable();
    const auto entries = query(catalog, QStringLiteral("SELECT カタログコード FROM %1 WHERE 業務コード = ? ORDER BY カタログコード").arg(catalog), {pv(p)});
    for (const Row& entry : entries) {
        const Value code = entry.values.at(0);
        const auto changed = query(QStringLiteral("WT_文献更新テーブル"),
                                   QStringLiteral("SELECT テーブル番号, 更新日 FROM WT_文献更新テーブル WHERE カタログコード = ? AND 更新区分 = 1 "
                                                  "AND 種のチェックの有無 = 1 ORDER BY テーブル番号"),
                                   {code});
        for (const Row& row : changed) {
            const int32_t no = static_cast<int32_t>(row.values.at(0).rawNumber());
            const QString name = GetTableDisplayName(no);
            const auto checked = query(QStringLiteral("WT_文献更新テーブル"),
                                       QStringLiteral("SELECT 更新日 FROM WT_文献更新テーブル WHERE カタログコード = ? AND 更新区分 = 2 AND テーブル番号 = ?"),
                                       {code, pv(no)});
            if (checked.empty()) {
                notices << name + QStringLiteral("で種名チェックが行われていません。");
                continue;
            }
            if (dateOf(checked.front().values.at(0)) < dateOf(row.values.at(1))) {
                notices << name + QStringLiteral("が更新されました。種名チェックが必要と思われます。");
                continue;
            }
            // Here the group comes from SurveyContext, while check1 takes it from CurrentGyomu.
            // Findings are selected by binding the catalogue code to 調査地区, within the literature
            // classes.
            const QString errors = errorTable(GroupDigit(SurveyContext.分野コード));
            if (errors.isEmpty()) continue;
            const auto open = query(errors,
                                    QStringLiteral("SELECT 業務コード FROM %1 WHERE 調査地区 = ? AND %2 AND エラー種別 = 3 AND 対処済みフラグ = 0")
                                        .arg(errors, LiteratureClassCondition(true)),
                                    {code});
            if (!open.empty()) notices << name + QStringLiteral("で種名チェックでエラーが存在します。");
        }
    }
    return true;
}

// Asks whether literature changed after the oldest aggregation, so one stale aggregation is
// enough: with aggregations at 09:00 and 12:00 and literature at 10:00, the notice is given.
bool check4(int32_t p, QStringList& notices)
{
    // The aggregation runs as MarkAggregated records them (any sheet class).
    const auto agg = query(QStringLiteral("WT_業務更新テーブル"),
                           QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 4"), {pv(p)});
    QDateTime earliest;
    for (const Row& r : agg) {
        const QDateTime d = dateOf(r.values.at(0));
        // Invalid dates are skipped so that they cannot become the earliest; if none is valid
        // there is nothing to compare and the check ends without a notice.
        if (d.isValid() && (!earliest.isValid() || d < earliest)) earliest = d;
    }
    if (!earliest.isValid()) return true;
    QDateTime latest;
    const QString catalog = catalogueTable();
    const auto entries = query(catalog, QStringLiteral("SELECT カタログコード FROM %1 WHERE 業務コード = ?").arg(catalog), {pv(p)});
    for (const Row& entry : entries)
        for (const Row& r : query(QStringLiteral("WT_文献更新テーブル"),
                                  QStringLiteral("SELECT 更新日 FROM WT_文献更新テーブル WHERE カタログコード = ?"), {entry.values.at(0)}))
            latest = std::max(latest, dateOf(r.values.at(0)));
    for (const Row& r : query(QStringLiteral("WT_業務更新テーブル"),
                              QStringLiteral("SELECT 更新日 FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 3"), {pv(p)}))
        latest = std::max(latest, dateOf(r.values.at(0)));
    if (latest.isValid() && latest > earliest)
        notices << QStringLiteral("文献が更新されました。現地調査/整理様式で集計編集が必要と思われます。");
    return true;
}

QWidget* formOrFind(QWidget* given, const QString& name) { return given ? given : FindOpenForm(name); }

}  // namespace

void SetStepTag(QWidget* control, const QString& tag)
{
    if (control) control->setProperty(kTagProperty, tag);
}

void SetArrowImage(QLabel* image, const QString& arrayName, const QString& tag)
{
    if (!image) return;
    image->setProperty(kArrayProperty, arrayName);
    if (!tag.isEmpty()) image->setProperty(kTagProperty, tag);
}

QWidget* FindOpenForm(const QString& formName)
{
    // Unnamed widgets have an empty objectName, so an empty search would match an arbitrary one.
    if (formName.isEmpty()) return nullptr;
    QWidget* hidden = nullptr;
    // allWidgets includes child widgets, so a form embedded in another window is found as well. A
    // visible match wins at once; the first hidden one is returned only when no visible one turns
    // up.
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != formName) continue;
        if (w->isVisible()) return w;
        if (!hidden) hidden = w;
    }
    return hidden;
}

// Tags are compared exactly among all descendants, so buttons and arrows sharing a tag switch
// together. The tag must not be empty, or every untagged button would be switched as well.
void MarkMenuStep(QWidget* form, const QString& tag, bool open)
{
    if (!form) return;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (tagOf(b) == tag) b->setEnabled(open);
    for (QLabel* image : form->findChildren<QLabel*>())
        if (tagOf(image) == tag) showArrow(image, open);
}

// Index 0 is an empty filler so that class numbers equal list positions: 1 gives 初期設定. Numbers
// outside 0 to 6 give an empty string.
QString GetSheetClassName(int sheetClass)
{
    static const QStringList names = {QString(), QStringLiteral("初期設定"), QStringLiteral("事前調査"), QStringLiteral("現地調査"),
                                      QStringLiteral("結果とりまとめ"), QStringLiteral("写真票"), QStringLiteral("考察評価")};
    return sheetClass >= 0 && sheetClass < names.size() ? names.at(sheetClass) : QString();
}

int GetErrorCheckClass(int32_t tableNo)
{
    switch (tableNo) {
    case 3010: case 3018: case 3035: case 3042: case 3048: case 3056: return 1;
    case 2001: case 3031: case 3057: return 2;
    case 2003: case 3022: case 3027: case 3039: case 3051: return 3;
    case 2008: case 3061: return 4;
    case 3014: case 3038: return 5;
    // The class of table 4006 depends on the open project's group: group 4 gives 5, while group 7
    // falls to 0.
    case 4006:
        switch (projectGroup()) {
        case 1: case 3: return 6;
        case 2: case 6: return 4;
        case 4: case 5: return 5;
        default: return 0;
        }
    default: return 0;
    }
}

// Both forms must keep the same pair of numbers as IsLiteratureCheckClass. A row whose 調査分類 is
// null meets neither, since SQL evaluates In and Not In on null as unknown.
QString LiteratureClassCondition(bool literature)
{
    return literature ? QStringLiteral("[調査分類] In (99, 1099)") : QStringLiteral("[調査分類] Not In (99, 1099)");
}

QString GetTableDisplayName(int32_t tableNo)
{
    TableRegistryRow row;
    if (LookupTableNumber(tableNo, row) != 1) return QString();
    return row.対応データ名;
}

QString KeikakuMenuName(int group)
{
    static const QStringList names = {QStringLiteral("Gyo_M_Keikaku"), QStringLiteral("Tei_M_Keikaku"), QStringLiteral("Syo_M_Keikaku"),
                                      QStringLiteral("Cho_M_Keikaku"), QStringLiteral("Ryo_M_Keikaku"), QStringLiteral("Kon_M_Keikaku"),
                                      QStringLiteral("Ptn_M_Keikaku")};
    return group >= 1 && group <= 7 ? names.at(group - 1) : QString();
}

// Groups 1, 2 and 4 choose by Systemflag, group 3 by 種別コード, and groups 5 to 7 have one menu
// whatever the edition. An empty name makes GateGentiMenu stop before it searches for a form.
QString GentiMenuName(int group)
{
    const int flag = AppConfig.Systemflag;
    switch (group) {
    case 1: return flag == 0 ? QStringLiteral("Gyo_M_Genti") : flag == 1 ? QStringLiteral("Gyo_M_Genti2") : QString();
    case 2: return flag == 0 ? QStringLiteral("Tei_M_Genti") : flag == 1 ? QStringLiteral("Tei_M_Genti2") : QString();
    case 3:
        return CurrentGyomu.種別コード == 1   ? QStringLiteral("Syo_M_Genti")
               : CurrentGyomu.種別コード == 2 ? QStringLiteral("Syo_M_Genti2")
                                             : QString();
    case 4: return flag == 0 ? QStringLiteral("Cho_M_Genti") : flag == 1 ? QStringLiteral("Cho_M_Genti2") : QString();
    case 5: return QStringLiteral("Ryo_M_Genti");
    case 6: return QStringLiteral("Kon_M_Genti");
    case 7: return QStringLiteral("Ptn_M_Genti");
    default: return QString();
    }
}

bool RefreshKeikakuMark(QWidget* allMain)
{
    const bool open = HasTableStamp(QStringLiteral("T_調査対象河川流域"), CurrentGyomu.業務コード);
    QWidget* form = formOrFind(allMain, QStringLiteral("All_Main"));
    if (!form) return open;
    // Untagged buttons follow the stamp too, since an empty tag differs from both exceptions.
    // Keikaku, Exit and the Image2 arrows are left as they are.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const QString tag = tagOf(b);
        if (tag != QStringLiteral("Keikaku") && tag != QStringLiteral("Exit")) b->setEnabled(open);
    }
    for (QLabel* image : form->findChildren<QLabel*>()) {
        const QString a = arrayNameOf(image);
        if (a == QStringLiteral("Image3") || a == QStringLiteral("Image4")) showArrow(image, open);
    }
    return open;
}

// The caller decides open, so no stamp is looked up here and the project code has no effect. The
// rule mirrors RefreshKeikakuMark, with TKasen in place of Keikaku.
void GateKeikakuMenu(int32_t /*gyomuCode*/, int groupCode, bool open, QWidget* menu)
{
    QWidget* form = formOrFind(menu, KeikakuMenuName(GroupDigit(groupCode)));
    if (!form) return;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const QString tag = tagOf(b);
        if (tag != QStringLiteral("TKasen") && tag != QStringLiteral("Exit")) b->setEnabled(open);
    }
    for (QLabel* image : form->findChildren<QLabel*>()) {
        const QString a = arrayNameOf(image);
        if (a == QStringLiteral("Image3") || a == QStringLiteral("Image4")) showArrow(image, open);
    }
}

void GateBKikitoriMenu(int32_t gyomuCode, int groupCode, QWidget* menu)
{
    if (GroupDigit(groupCode) != 1) return;
    QWidget* form = formOrFind(menu, QStringLiteral("Gyo_M_BKikitori"));
    if (!form) return;
    MarkMenuStep(form, QStringLiteral("Jittai2"), HasTableStamp(QStringLiteral("T_漁業実態調査整理1"), gyomuCode));
}

// gyomuCode selects only the stamps; the menu name and the rules depend on CurrentGyomu and
// AppConfig. Pass the open project's code, or group 3 could combine one project's 種別コード with
// another's stamps.
void GateGentiMenu(int32_t gyomuCode, int groupCode, QWidget* menu)
{
    const int group = GroupDigit(groupCode);
    const QString name = GentiMenuName(group);
    if (name.isEmpty()) return;
    QWidget* form = formOrFind(menu, name);
    if (!form) return;
    GateMenuSteps(form, gyomuCode, gentiRules(group));
}

void GateMenuSteps(QWidget* form, int32_t gyomuCode, const std::vector<MenuGateRule>& rules)
{
    // The rules of one menu can repeat a table, so each stamp is looked up once per call. The
    // cache ends with the call, so the next refresh sees new stamps.
    QHash<QString, bool> stamped;
    auto has = [&](const QString& table) {
        auto it = stamped.find(table);
        if (it == stamped.end()) it = stamped.insert(table, HasTableStamp(table, gyomuCode));
        return it.value();
    };
    // Each rule is judged on its own, so a gap closes every step that names the missing table. In
    // group 4 with Systemflag 1, if only T_鳥類時期設定 is unstamped, Jiki stays open while Kai, Kasyo
    // and Kekka close, even though the tables of the last two are stamped.
    for (const MenuGateRule& rule : rules) {
        bool open = true;
        for (const QString& before : rule.after)
            if (!has(before)) {
                open = false;
                break;
            }
        if (open) open = has(rule.table);
        for (const QString& tag : rule.tags) MarkMenuStep(form, tag, open);
    }
}

// The group is already reduced here and each gate applies GroupDigit again, so this path relies on
// GroupDigit leaving 1 to 7 unchanged. No form is passed: if the stage's menu is not found,
// nothing changes.
void RefreshMenuMarks()
{
    const int32_t p = CurrentGyomu.業務コード;
    const int group = projectGroup();
    switch (SurveyContext.MenuStage) {
    case kStageInitial: GateKeikakuMenu(p, group, HasTableStamp(QStringLiteral("T_調査対象河川流域"), p)); break;
    case kStagePre: GateBKikitoriMenu(p, group); break;
    case kStageField: GateGentiMenu(p, group); break;
    default: break;
    }
}

bool CollectUpdateNotices(QStringList& notices)
{
    notices.clear();
    const int32_t p = CurrentGyomu.業務コード;
    using Check = bool (*)(int32_t, QStringList&);
    bool whole = true;
    // This order is also the order of the lines shown. A VbError is reported in a box and ends the
    // run, keeping the notices collected so far, including those the failing check added before it
    // threw.
    for (Check check : {check1, check2, check3, check4}) {
        try {
            if (!check(p, notices)) whole = false;
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            whole = false;
        }
        if (!whole) break;
    }
    // Two sheets of one name (the previous surveys of two catalogue entries,
    // each "前回調査データ") give the same line: it is shown once, where it
    // first came.
    notices.removeDuplicates();
    return whole;
}

QString UpdateNoticeText()
{
    QStringList notices;
    CollectUpdateNotices(notices);
    return notices.join(kUpdateNoticesCrLf);
}

void ShowUpdateNotices(QWidget* allMain)
{
    // The checks run before the form is looked up, so an error box can appear even when All_Main
    // is not open.
    const QString text = UpdateNoticeText();
    QWidget* form = formOrFind(allMain, QStringLiteral("All_Main"));
    if (!form) return;
    QWidget* box = form->findChild<QWidget*>(QStringLiteral("txtMessage"));
    if (!box) return;
    QString shown = text;
    // Qt text widgets break lines at \n, so the CR is dropped for display only; callers of
    // UpdateNoticeText still get CR LF.
    shown.replace(kUpdateNoticesCrLf, QStringLiteral("\n"));
    // An empty text clears earlier notices; a box of another widget type is left untouched.
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) e->setPlainText(shown);
    else if (auto* t = qobject_cast<QTextEdit*>(box)) t->setPlainText(shown);
    else if (auto* l = qobject_cast<QLineEdit*>(box)) l->setText(shown);
    else if (auto* lab = qobject_cast<QLabel*>(box)) lab->setText(shown);
}

}  // namespace fendle
