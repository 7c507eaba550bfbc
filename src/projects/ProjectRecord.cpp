/*
 * Reads and writes the header records of survey projects for the river and dam editions, with an
 * edition object choosing the table and the extra columns. A survey item code is split into two
 * digits that filter the project list, and the first digit also goes into the survey management
 * number. Loading fills a list whose entry 0 is a blank placeholder, then adds office names from
 * the master database. Saving runs in one workspace transaction: a new project first gets an
 * unused management number, with its last part redrawn from the clock if needed, while an existing
 * one is looked up by its code. Database errors caught here are shown to the user and returned as
 * false.
 */
#include "projects/ProjectRecord.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace fendle {

namespace {

// The two edition objects are handed out by reference and the form keeps such a reference, so they
// must live as long as the program.
const ProjectEdition kRiver{false, QStringLiteral("T_調査基本情報"), QStringLiteral("R"), QStringLiteral("GyomuSet"),
                            QStringLiteral("GyomuInput"), 15};
const ProjectEdition kDam{true, QStringLiteral("T_調査基本情報_ダム湖"), QStringLiteral("D"),
                          QStringLiteral("GyomuSet_Dam"), QStringLiteral("GyomuInput_Dam"), 16};

// Holds the replacement source of time identifiers. Returning a reference to the local static lets
// the setter and DrawTimeId share one object, created on first use; while it is empty, DrawTimeId
// uses NewTimeId.
std::function<QString()>& timeIdSource()
{
    static std::function<QString()> source;
    return source;
}

// Attempts at a free survey management number, and how long each waits for
// the clock to give another time identifier.
constexpr int kNumberAttempts = 4;
// The wait is per attempt, so with four attempts a save can block its thread for about 10 seconds
// before it is refused.
constexpr int kClockWaitMs = 2500;

void reportError(const VbError& e) { ShowErrorMessage(&e.info(), QString()); }

// Waits until the time identifier differs from previous; the new one, or ""
// when the clock gave nothing new within the wait.
QString nextTimeId(const QString& previous)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kClockWaitMs) {
        const QString id = DrawTimeId();
        if (id != previous) return id;
        // Sleeps the calling thread between draws instead of spinning; no events are processed
        // meanwhile.
        QThread::msleep(50);
    }
    return QString();
}

// A free number for a new project, starting with the one collected; "" after
// a reported refusal.
QString freeKanriNumber(const QString& collected)
{
    // Checked once, before the loop: later numbers change only in the part after the last
    // underscore.
    if (!IsKanriNumberComponent(collected)) {
        ShowErrorMessage(KanriNumberBadText());
        return QString();
    }
    QString number = collected;
    for (int attempt = 1; attempt <= kNumberAttempts; ++attempt) {
        if (IsKanriNumberUnused(number)) return number;
        // The part after the last underscore is the time identifier now in use. The next one must
        // differ from it, or the same taken number would be tested again.
        const QString previous = number.section(QLatin1Char('_'), -1);
        const QString id = nextTimeId(previous);
        // A clock that gives nothing new ends the search early, and the user gets the same busy
        // message as after the last attempt.
        if (id.isEmpty()) break;
        number = WithTimeId(number, id);
    }
    ShowErrorMessage(KanriNumberBusyText());
    return QString();
}

}  // namespace

const ProjectEdition& RiverProjectEdition() { return kRiver; }
const ProjectEdition& DamProjectEdition() { return kDam; }
// Only Systemflag 1 selects the dam edition; every other value means river.
const ProjectEdition& CurrentProjectEdition() { return AppConfig.Systemflag == 1 ? kDam : kRiver; }

// Joins the decimal digits instead of adding: 1 and 2 give "12", so 12. SurveyItemBunya and
// SurveyItemSyubetu take this apart again as long as both parts are single digits.
int16_t SurveyItemCode(int bunya, int syubetu)
{
    return static_cast<int16_t>(QString::number(bunya).append(QString::number(syubetu)).toInt());
}

int16_t SurveyItemBunya(int itemCode)
{
    // Takes the leading digit, so 12 gives 1 and a one-digit code gives itself.
    return static_cast<int16_t>(QString::number(itemCode).left(1).toInt());
}

int16_t SurveyItemSyubetu(int itemCode) { return static_cast<int16_t>(itemCode % 10); }

// With letter R, year 2020, region 3, place P, item code 12 and time identifier T the result is
// R2020_3_P_1_T. The time identifier must stay last, because WithTimeId and the search for a free
// number replace whatever follows the last underscore.
QString MakeKanriNumber(const ProjectEdition& e, int startYear, int region, const QString& place, int itemCode,
                        const QString& timeId)
{
    return e.letter + QString::number(startYear) + u'_' + QString::number(region) + u'_' + place + u'_' +
           QString::number(itemCode).left(1) + u'_' + timeId;
}

QString WithTimeId(const QString& kanriNumber, const QString& timeId)
{
    const int cut = kanriNumber.lastIndexOf(QLatin1Char('_'));
    // R2020_3_P_1_T with U becomes R2020_3_P_1_U. A number without an underscore gets one
    // appended, so X becomes X_U.
    return (cut < 0 ? kanriNumber + u'_' : kanriNumber.left(cut + 1)) + timeId;
}

// The number has to work as a folder name, so beyond the single-component check it may not begin
// or end with white space or contain two dots in a row.
bool IsKanriNumberComponent(const QString& n)
{
    return IsSinglePathComponent(n) && n == n.trimmed() && !n.contains(QStringLiteral(".."));
}

// Passing an empty function brings back the normal source.
void SetTimeIdSourceForTest(std::function<QString()> source) { timeIdSource() = std::move(source); }

QString DrawTimeId() { return timeIdSource() ? timeIdSource()() : NewTimeId(); }

QString ProjectGoneText()
{
    return QStringLiteral("この業務は既に削除されています。保存できません。");
}

QString KanriNumberBusyText()
{
    return QStringLiteral("調査管理番号が他の業務と重複するため保存できません。しばらく待ってから再度保存してください。");
}

QString KanriNumberBadText()
{
    return QStringLiteral("調査管理番号がフォルダ名として使用できないため保存できません。");
}

// Projects start at index 1; entry 0 is always a blank record, so a list of size 1 means no
// projects. Item code 12 selects rows with 分野コード 1 and 種別コード 2.
bool LoadProjectList(const ProjectEdition& e, GyomuList& list, int itemCode)
{
    list.assign(1, GyomuInfo{});
    const int16_t bunya = SurveyItemBunya(itemCode);
    const int16_t syubetu = SurveyItemSyubetu(itemCode);
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(e.table, rs,
                           QStringLiteral("SELECT * FROM %1 WHERE 分野コード = ? AND 種別コード = ?").arg(e.table), true,
                           kRsReadOnly, {Value(static_cast<int>(bunya)), Value(static_cast<int>(syubetu))}))
            return true;
        while (!rs->Eof()) {
            GyomuInfo g;
            auto f = [&](const char16_t* name) { return rs->Fields(QString::fromUtf16(name)); };
            g.業務コード = f(u"業務コード").Lng();
            g.業務名 = f(u"業務名").StrOr();
            g.地整コード = f(u"地整コード").Int();
            // The region name is looked up from the code, not read from the project row.
            FindRegionName(g.地整コード, g.地整名);
            g.事務所コード = f(u"事務所コード").Int();
            if (e.dam) {
                g.水系コード = f(u"水系コード").IntOr();
                g.河川コード = f(u"河川コード").LngOr();
            } else {
                g.水系コード = f(u"水系コード").Int();
                g.河川コード = f(u"河川コード").Lng();
            }
            g.分野コード = f(u"分野コード").Int();
            g.調査開始年度 = f(u"調査開始年度").IntOr();
            g.調査終了年度 = f(u"調査終了年度").IntOr();
            g.入力業者名 = f(u"入力業者名").StrOr();
            g.入力者所属 = f(u"入力者所属").StrOr();
            g.入力者氏名 = f(u"入力者氏名").StrOr();
            g.住所 = f(u"住所").StrOr();
            g.電話番号 = f(u"電話番号").StrOr();
            g.FAX = f(u"FAX").StrOr();
            g.メールアドレス = f(u"メールアドレス").StrOr();
            g.システム使用種別コード = f(u"システム使用種別コード").LngOr();
            g.システム使用目的概要 = f(u"システム使用目的概要").StrOr();
            g.調査管理番号 = f(u"調査管理番号").StrOr();
            g.種別コード = f(u"種別コード").IntOr();
            if (e.dam) {
                g.水系名 = f(u"水系名").StrOr();
                g.河川名 = f(u"河川名").StrOr();
                g.所在地コード = f(u"所在地コード").IntOr();
                g.所在地名 = f(u"所在地名").StrOr();
                g.ダム名 = f(u"ダム名").StrOr();
                g.ダムコード = f(u"ダムコード").StrOr();
                g.ダム湖名 = f(u"ダム湖名").StrOr();
                g.管轄コード = f(u"管轄コード").IntOr();
                g.管轄名 = f(u"管轄名").StrOr();
            }
            list.push_back(g);
            rs->MoveNext();
        }
        CloseRecordset(rs);
    } catch (const VbError& err) {
        reportError(err);
        CloseRecordset(rs);
        // Drops the rows read before the error, so the caller never sees a partial list.
        list.assign(1, GyomuInfo{});
        return false;
    }
    // Runs after the project recordset is closed, and only when there is a project to name. A
    // failure there is reported but the load still counts as successful.
    if (list.size() > 1) FillOfficeNames(list);
    return true;
}

void FillOfficeNames(GyomuList& list)
{
    RecordsetPtr rs;
    try {
        if (!OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("事務所マスタ"), rs,
                             QStringLiteral("SELECT * FROM 事務所マスタ"), true, kRsReadOnly))
            return;
        // Starts at 1 to skip the placeholder. An office code without a match leaves the name as
        // it was, and after an error the names already found stay.
        for (size_t i = 1; i < list.size(); ++i) {
            rs->FindFirst(QStringLiteral("事務所Index = ?"), {Value(static_cast<int>(list[i].事務所コード))});
            if (!rs->NoMatch()) list[i].事務所名 = rs->Fields(QStringLiteral("事務所名")).StrOr();
        }
        CloseRecordset(rs);
    } catch (const VbError& err) {
        reportError(err);
        CloseRecordset(rs);
    }
}

bool AddDamProjectRiver(const GyomuInfo& g)
{
    // River code 0 means no river was chosen; there is nothing to add and that counts as success.
    if (g.河川コード == 0) return true;
    const QString table = QStringLiteral("T_調査対象河川流域");
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM T_調査対象河川流域 WHERE 業務コード = ?"), true,
                           kRsDefault, {Value(static_cast<int>(g.業務コード))}))
            return false;
        rs->AddNew();
        rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(g.業務コード));
        rs->Fields(QStringLiteral("分野コード")) = Value(static_cast<int>(SurveyItemBunya(g.分野コード)));
        rs->Fields(QStringLiteral("整列番号")) = Value(1);
        rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(g.河川コード));
        rs->Fields(QStringLiteral("河川区分コード")) = Value(1);
        rs->Update();
        CloseRecordset(rs);
    } catch (const VbError& err) {
        reportError(err);
        CloseRecordset(rs);
        return false;
    }
    // The stamp belongs to the project being saved.
    const int32_t kept = CurrentGyomu.業務コード;
    // MarkTableUpdated gets no project code as an argument, so CurrentGyomu carries the saved
    // project's code during the call and gets its own back afterwards. This also holds when g is
    // CurrentGyomu itself.
    CurrentGyomu.業務コード = g.業務コード;
    const bool stamped = MarkTableUpdated(table, -1);  // rows by 業務コード
    CurrentGyomu.業務コード = kept;
    return stamped;
}

// An addUpFlag of -1 adds a project, any other value edits the one named by g.業務コード. On success a
// new project's code and final management number are left in g; the number may differ from the one
// passed in.
bool SaveProjectHeader(const ProjectEdition& e, int addUpFlag, GyomuInfo& g)
{
    WorkspacePtr ws;
    OpenWorkspace(ws);
    if (!ws) return false;
    RecordsetPtr rs;
    // Kept so that a failed save can put back the code and number that a new project received on
    // the way.
    const GyomuInfo before = g;
    try {
        WorkspaceTransaction tx(ws);
        tx.require();
        const bool isNew = addUpFlag == -1;
        // A new project has no code yet, so the query runs with -1 and the recordset serves for
        // AddNew.
        const int32_t key = isNew ? -1 : g.業務コード;
        if (!OpenRecordset(e.table, rs, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(e.table), true,
                           kRsDefault, {Value(static_cast<int>(key))})) {
            tx.rollback();
            return false;
        }
        if (isNew) {
            // Settled before AddNew, so a refusal leaves no begun record and g unchanged.
            const QString number = freeKanriNumber(g.調査管理番号);
            if (number.isEmpty()) {
                CloseRecordset(rs);
                tx.rollback();
                return false;
            }
            rs->AddNew();
            // The code is read between AddNew and Update because the river row added below needs
            // it as its key.
            g.業務コード = rs->Fields(QStringLiteral("業務コード")).Lng();
            g.調査管理番号 = number;
            rs->Fields(QStringLiteral("調査管理番号")) = Value(number);
            if (e.dam) AddDamProjectRiver(g);  // its failure is reported and does not stop the save
        } else if (rs->Eof()) {
            // The project was deleted after the form read it; the edit is refused rather than
            // turned into a new record.
            CloseRecordset(rs);
            tx.rollback();
            ShowErrorMessage(ProjectGoneText());
            return false;
        } else {
            rs->Edit();
        }
        auto set = [&](const char16_t* name, const Value& v) { rs->Fields(QString::fromUtf16(name)) = v; };
        auto i16 = [](int16_t v) { return Value(static_cast<int>(v)); };
        set(u"業務名", TextOrNull(g.業務名));
        set(u"地整コード", i16(g.地整コード));
        set(u"事務所コード", i16(g.事務所コード));
        // These place columns are written for the dam edition only, matching what LoadProjectList
        // reads for it.
        if (e.dam) {
            set(u"所在地コード", i16(g.所在地コード));
            set(u"所在地名", Value(g.所在地名));
            set(u"水系名", Value(g.水系名));
            set(u"河川名", Value(g.河川名));
            set(u"管轄名", Value(g.管轄名));
            set(u"管轄コード", i16(g.管轄コード));
            set(u"ダム名", Value(g.ダム名));
            set(u"ダムコード", Value(g.ダムコード));
            set(u"ダム湖名", Value(g.ダム湖名));
        }
        set(u"水系コード", i16(g.水系コード));
        set(u"河川コード", Value(static_cast<int>(g.河川コード)));
        set(u"調査年度", i16(g.調査開始年度));
        set(u"調査開始年度", i16(g.調査開始年度));
        set(u"調査終了年度", i16(g.調査終了年度));
        set(u"分野コード", i16(g.分野コード));
        set(u"入力業者名", TextOrNull(g.入力業者名));
        set(u"入力者所属", TextOrNull(g.入力者所属));
        set(u"入力者氏名", TextOrNull(g.入力者氏名));
        set(u"住所", TextOrNull(g.住所));
        set(u"電話番号", TextOrNull(g.電話番号));
        set(u"FAX", TextOrNull(g.FAX));
        set(u"メールアドレス", TextOrNull(g.メールアドレス));
        set(u"システム使用種別コード", Value(static_cast<int>(g.システム使用種別コード)));
        set(u"システム使用目的概要", TextOrNull(g.システム使用目的概要));
        set(u"種別コード", i16(g.種別コード));
        // The recordset is updated and closed before the commit. An existing project's management
        // number is not among the fields written, so an edit leaves it as stored.
        rs->Update();
        CloseRecordset(rs);
        tx.commit();
        // Mirrors the stored 調査年度, which is written from the start year; g gets it only once the
        // commit has gone through.
        g.調査年度 = g.調査開始年度;
        return true;
    } catch (const VbError& err) {
        reportError(err);
        CloseRecordset(rs);
        // Without this, a retry would start from the code and number of a project that was not
        // saved.
        g.業務コード = before.業務コード;
        g.調査管理番号 = before.調査管理番号;
        return false;
    }
}

}  // namespace fendle
