/*
 * Makes a short code from a clock reading, tests whether a management number is free, and makes
 * map link keys. A key request runs down a chain of table names that settles the kind letters, the
 * tables to search and the key column; one shared scan then finds the largest number in use, and
 * the new key takes the next. Nothing is reserved here: a new number counts as used only once the
 * caller's row is stored. A search that fails ends the request with false and leaves the caller's
 * key untouched.
 */
#include "foundation/RecordKeys.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QStringList>

namespace fendle {

namespace {

const char16_t kMinuteLetters[] = u"ABCDEFGHJKLMNPQRSTUVWXYZ";

QString benthicLetters(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("TF");
    case 2: return QStringLiteral("TQ");
    case 3: return QStringLiteral("TT");
    default: return QString();
    }
}

// Group 1 gives G and group 7 gives P; a group outside 1 to 7 gives an empty text, on which
// NewGisLinkKey refuses the request.
QString groupLetter(int group)
{
    static const QString letters = QStringLiteral("GTSCHKP");
    return group >= 1 && group <= 7 ? QString(letters.at(group - 1)) : QString();
}

QString recordKeysBracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// The existing key of a benthic collection; false when the search failed.
bool findCollectionKey(const QString& table, int kind, int32_t p, int d, int r, int s, int quadrat, int waterClass,
                       bool byWaterClass, bool& found, QString& key)
{
    found = false;
    QString where = QStringLiteral("業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ? AND 底生調査区分コード = ?");
    SqlParams params = {Value(static_cast<int>(p)), Value(d), Value(r), Value(s), Value(kind)};
    // What makes a collection one depends on the kind: kind 1 is told apart by water class in the
    // river table only, kinds 2 and 3 by quadrat. Each added condition appends its value at once,
    // because the values are bound to the question marks by position.
    if (kind == 1 && byWaterClass) {
        where += QStringLiteral(" AND 水域環境区分コード = ?");
        params.push_back(Value(waterClass));
    } else if (kind == 2 || kind == 3) {
        where += QStringLiteral(" AND コドラート番号 = ?");
        params.push_back(Value(quadrat));
    }
    RecordsetPtr rs;
    try {
        // The order makes the choice repeatable: when several rows match, the smallest key is
        // taken.
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT GISリンクキー FROM %1 WHERE %2 ORDER BY GISリンクキー").arg(recordKeysBracket(table), where),
                           true, kRsReadOnly, params))
            return false;
        if (!rs->Eof()) {
            found = true;
            key = rs->Fields(0).StrOr();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
}

// The largest sequence number after `prefix` in a key column of the tables;
// 0 when none; -1 when a search failed.
long long largestNumber(const QStringList& tables, const QString& column, const QString& prefix)
{
    long long largest = 0;
    for (const QString& name : tables) {
        RecordsetPtr rs;
        try {
            const QString table = CheckedInputTable(name);
            if (!OpenRecordset(table, rs, QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(column, recordKeysBracket(table)), true,
                               kRsReadOnly))
                return -1;
            while (!rs->Eof()) {
                const QString k = rs->Fields(0).StrOr();
                // A key that is the bare prefix carries no number and is passed over.
                if (k.startsWith(prefix) && k.size() > prefix.size()) {
                    const QString digits = k.mid(prefix.size());
                    bool ok = false;
                    const long long n = digits.toLongLong(&ok);
                    // The conversion alone would also take a sign or blanks around the number, so
                    // each character must be an ASCII digit. With prefix "RGN", "RGN0012" counts
                    // as 12, while "RGN+12" and "RGN12a" are ignored.
                    if (ok && n > largest && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
                        largest = n;
                }
                rs->MoveNext();
            }
            CloseRecordset(rs);
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            CloseRecordset(rs);
            return -1;
        }
    }
    return largest;
}

}  // namespace

// The minute of the day is split into a letter (remainder by 24) and a number from 1 to 60, which
// together give it back. 13:45:00 on 1 February is minute 825: remainder 9 gives K, 825 / 24 + 1
// gives 35 and the day is 032, so "K35032"; at 13:45:01 it is "K35398". Even seconds give days 001
// to 366 and odd ones 367 to 732, so the two never meet. The year is not part of the code.
QString TimeIdAt(const QDateTime& moment)
{
    const QTime t = moment.time();
    const int n = t.hour() * 60 + t.minute();
    QString id = QString(QChar(kMinuteLetters[n % 24])) + QString::number(n / 24 + 1);
    const int day = moment.date().dayOfYear();
    if (t.second() % 2 == 0) id += QStringLiteral("%1").arg(day, 3, 10, QLatin1Char('0'));
    else id += QString::number(day + 366);
    return id;
}

QString NewTimeId() { return TimeIdAt(QDateTime::currentDateTime()); }

// Any doubt counts as used: a search that fails gives false just as a match does.
bool IsKanriNumberUnused(const QString& kanriNumber)
{
    const QString n = kanriNumber.trimmed();
    if (!IsSinglePathComponent(n)) return false;
    for (const QString& table : {QStringLiteral("T_調査基本情報"), QStringLiteral("T_調査基本情報_ダム湖")}) {
        RecordsetPtr rs;
        try {
            // A table the database does not have cannot hold the number, so it is passed over
            // instead of failing the search.
            if (!AppDb.InputDb || !AppDb.InputDb->TableExists(table)) continue;
            if (!OpenRecordset(table, rs, QStringLiteral("SELECT 業務コード FROM %1 WHERE 調査管理番号 = ?").arg(table), true, kRsReadOnly,
                               {Value(n)}))
                return false;
            const bool used = !rs->Eof();
            CloseRecordset(rs);
            if (used) return false;
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            CloseRecordset(rs);
            return false;
        }
    }
    // With an empty data path the folder test is left out, since QDir would then look in the
    // current directory.
    if (!AppConfig.DataPath.isEmpty() && QFileInfo::exists(QDir(AppConfig.DataPath).filePath(n))) return false;
    return true;
}

QString BirdMethodLetters(int methodCode)
{
    static const QStringList letters = {QStringLiteral("CS"), QStringLiteral("CG"), QStringLiteral("CC"),
                                        QStringLiteral("CT"), QStringLiteral("CR"), QStringLiteral("CK")};
    return methodCode >= 1 && methodCode <= 6 ? letters.at(methodCode - 1) : QString();
}

bool NewGisLinkKey(const QString& tableName, QString& key, int kind, int32_t gyomuCode, int district, int round, int spot,
                   int quadrat, int waterClass, int /*reserved*/, const QString& roundKey)
{
    QString edition;
    if (AppConfig.Systemflag == 0) edition = QStringLiteral("R");
    else if (AppConfig.Systemflag == 1) edition = QStringLiteral("D");
    else return false;
    const bool dam = edition == QStringLiteral("D");
    const QString table = CanonicalTableText(tableName);

    QString letters;
    // The usual case is a search of the requested table alone; branches whose numbers run across
    // two tables replace this list.
    QStringList searched = {table};
    QString column = QStringLiteral("GISリンクキー");

    if (table == QStringLiteral("T_底生調査箇所") || table == QStringLiteral("T_底生調査箇所_ダム湖")) {
        letters = benthicLetters(kind);
        if (letters.isEmpty()) return false;
        const bool river = table == QStringLiteral("T_底生調査箇所");
        bool found = false;
        QString existing;
        if (!findCollectionKey(table, kind, gyomuCode, district, round, spot, quadrat, waterClass, river, found, existing))
            return false;
        // The dam table gives kind 1 a new key even when its collection has one.
        if (found && (river || kind != 1)) {
            // The stored key goes back as it is, without a scan for the largest number.
            key = existing;
            return true;
        }
    } else if (table == QStringLiteral("T_魚類調査箇所") || table == QStringLiteral("T_魚類調査箇所_ダム湖")) {
        letters = QStringLiteral("GN");
        // The dam edition counts the numbers of both fish tables, so a new key repeats none from
        // either.
        searched = dam ? QStringList{QStringLiteral("T_魚類調査箇所"), QStringLiteral("T_魚類調査箇所_ダム湖")}
                       : QStringList{QStringLiteral("T_魚類調査箇所")};
    } else if (table == QStringLiteral("T_植物相調査回")) {
        letters = QStringLiteral("SF");
    } else if (table == QStringLiteral("T_植物組成調査回")) {
        letters = QStringLiteral("SQ");
    } else if (table == QStringLiteral("T_植生断面調査回")) {
        letters = QStringLiteral("SS");
    } else if (table == QStringLiteral("T_植物相調査結果")) {
        letters = QStringLiteral("SO");
        column = QStringLiteral("結果用GISリンクキー");
    } else if (table == QStringLiteral("T_鳥類調査回")) {
        // Stays 0 when the district has no row or no method code; the letters are then empty and
        // the request is refused below.
        int method = 0;
        RecordsetPtr rs;
        try {
            if (!OpenRecordset(QStringLiteral("T_鳥類調査地区"), rs,
                               QStringLiteral("SELECT 方法コード FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"), true, kRsReadOnly,
                               {Value(static_cast<int>(gyomuCode)), Value(district)}))
                return false;
            if (!rs->Eof()) method = rs->Fields(0).LngOr(0);
            CloseRecordset(rs);
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            CloseRecordset(rs);
            return false;
        }
        letters = BirdMethodLetters(method);
    } else if (table == QStringLiteral("T_鳥類調査箇所")) {
        letters = BirdMethodLetters(kind);
    } else if (table == QStringLiteral("T_鳥類移動")) {
        if (!dam) return false;
        letters = QStringLiteral("CI");
    } else if (table == QStringLiteral("T_両爬哺調査回F")) {
        letters = QStringLiteral("HR");
    } else if (table == QStringLiteral("T_両爬哺調査結果F")) {
        letters = QStringLiteral("HF");
    } else if (table == QStringLiteral("T_両爬哺調査種類T")) {
        letters = QStringLiteral("HT");
    } else if (table == QStringLiteral("T_昆虫調査採集")) {
        letters = QStringLiteral("KN");
    } else if (table == QStringLiteral("T_植物構造物調査_河川横断工作物")) {
        letters = QStringLiteral("RK");
    } else if (table == QStringLiteral("T_植物構造物調査_護岸等")) {
        letters = QStringLiteral("RG");
    } else if (table == QStringLiteral("T_植物水域調査_早瀬淵干潟") || table == QStringLiteral("T_植物水域調査_止水域湧水")) {
        letters = QStringLiteral("RS");
        // Both tables use the letters RS and share one sequence, so both are searched whichever of
        // them was asked for.
        searched = {QStringLiteral("T_植物水域調査_早瀬淵干潟"), QStringLiteral("T_植物水域調査_止水域湧水")};
    } else if (table == QStringLiteral("T_植物水域調査_流入支川等")) {
        letters = QStringLiteral("RR");
    } else if (table == QStringLiteral("T_プランクトン調査地区")) {
        letters = QStringLiteral("PN");
    } else if (table == QStringLiteral("T_重要な位置情報")) {
        // The group comes from the current project, not from an argument, so that project must be
        // set before the call. Group 2 gives "TJ".
        const QString g = groupLetter(GroupDigit(CurrentGyomu.分野コード));
        if (g.isEmpty()) return false;
        letters = g + QStringLiteral("J");
    } else {
        return false;
    }
    if (letters.isEmpty()) return false;

    const QString prefix = edition + letters;
    // Keys in the result column are matched with the round key in front, so each round counts from
    // 1. With round key "RSF0003" in the river edition the search is for "RSF0003_RSO"; if the
    // largest number there is 12, the key handed back is "RSO0013", without the round part.
    const QString pattern = column == QStringLiteral("結果用GISリンクキー") ? roundKey + QLatin1Char('_') + prefix : prefix;
    const long long largest = largestNumber(searched, column, pattern);
    if (largest < 0) return false;  // reported; no empty key is handed out
    // The first key gets 0001. Gaps are not filled: with 1 and 3 in use the next is 0004.
    key = prefix + QStringLiteral("%1").arg(largest + 1, 4, 10, QLatin1Char('0'));
    return true;
}

}  // namespace fendle
