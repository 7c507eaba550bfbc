#pragma once
// Fixture pieces of the geographic window tests: a small master set, window
// screenshots kept in FENDLE_TEST_OUTPUT, and the row colours.

#include "foundation/GeoLists.h"
#include "foundation/SharedState.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace fendle::test {

// Regions 3 (関東) and 5 (北陸, one official system 12 with two rivers), 13 東京都
// without water systems; a dam master with one official dam of 北陸/直轄.
inline void LoadSmallGeography(TestDatabases& db)
{
    Database& m = db.master();
    for (const char* t : {"事務所マスタ", "水系マスタ", "河川マスタ", "ダムマスタ", "地整都道府県マスタ"})
        m.Execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
    m.Execute(QStringLiteral("INSERT INTO 地整都道府県マスタ (管轄区分コード, 地整都道府県コード, 地整都道府県名) VALUES "
                             "(1, 3, '関東地方整備局'), (1, 5, '北陸地方整備局'), (2, 13, '東京都')"));
    m.Execute(QStringLiteral("INSERT INTO 水系マスタ (地整都道府県コード, 水系コード, 水系名) VALUES (5, 12, '信濃川'), (3, 11, '利根川')"));
    m.Execute(QStringLiteral("INSERT INTO 河川マスタ (水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 地整都道府県コード, 河川Index) "
                             "VALUES (12, '001', '信濃川', '001', '0-05-012-001-001-0', 5, 100), "
                             "(12, '002', '魚野川', '002', '0-05-012-002-002-0', 5, 101)"));
    ClearGeoLists();
    LoadRegionList();
}

// Keeps a picture of a window for a person to look at.
inline void KeepScreenshot(QWidget* w, const QString& name)
{
    QApplication::processEvents();
    TempFolder tmp;
    const QString path = tmp.file(name + QStringLiteral(".png"));
    w->grab().save(path);
    KeepOutput(path, name + QStringLiteral(".png"));
}

// Types text into the widget with the focus (a grid opens its editor on the first character).
inline void TypeIntoFocus(QWidget* fallback, const QString& text)
{
    for (QChar ch : text) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

inline void KeyToFocus(QWidget* fallback, Qt::Key key)
{
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QTest::keyClick(w, key);
}

}  // namespace fendle::test
