#pragma once
// The distance and gradient boxes of every district window, with the
// columns they are saved to, and SweepDistrictNumberBoxes, which works each
// window of the table over the sample survey as a person does: every
// district of the window's table holds distances of 12.5 and 13.5 km and a
// gradient of 1/450; for each box, on the first district that shows it
// open, the focus is elsewhere, a click into the box selects its whole
// text, and one digit pressed is then the box's value ("1", never "12.51"
// or "112.5"); then 保存, no box comes up, and the district's row holds
// the digits. How a box is clicked and a digit pressed is the caller's:
// QTest offscreen, the X server's own pointer and keys on the window stage.

#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "support/SampleSurvey.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <set>
#include <vector>

namespace fendle::test {

struct DistrictNumberBox {
    const char16_t* box;     // object name
    const char16_t* column;  // of the window's district table
    char16_t digit;          // the digit pressed ('1' to '3')
};

struct DistrictNumberWindow {
    int editions;
    const char16_t* window;
    const char16_t* table;
    std::vector<DistrictNumberBox> boxes;
};

// The district windows built on the district field grid, and those that lay
// their boxes out themselves (birds, amphibians and insects, composition
// quadrats): the one focus rule is the number box's own.
inline const std::vector<DistrictNumberWindow>& DistrictNumberWindows()
{
    static const std::vector<DistrictNumberWindow> windows = {
        {kBoth, u"Gyo_G_Tiku", u"T_魚類調査地区", {{u"imNumber1(0)", u"距離1", u'1'}, {u"imNumber1(1)", u"距離2", u'3'}, {u"ImNumber2", u"河床勾配", u'2'}}},
        {kBoth, u"Tei_G_Tiku", u"T_底生調査地区", {{u"imNumber1(0)", u"距離1", u'1'}, {u"imNumber1(1)", u"距離2", u'3'}, {u"ImNumber2", u"河床勾配", u'2'}}},
        {kDam, u"Ptn_G_Tiku", u"T_プランクトン調査地区", {{u"imNumber1(0)", u"距離1", u'1'}, {u"imNumber1(1)", u"距離2", u'3'}}},
        {kBoth, u"Cho_G_Tiku", u"T_鳥類調査地区", {{u"ImNumber1(0)", u"距離1", u'1'}, {u"ImNumber1(1)", u"距離2", u'3'}}},
        {kBoth, u"Ryo_G_Tiku", u"T_両爬哺調査地区", {{u"ImNumber1(0)", u"距離1", u'1'}, {u"ImNumber1(1)", u"距離2", u'3'}, {u"ImNumber2", u"河床勾配", u'2'}}},
        {kBoth, u"Kon_G_Tiku", u"T_昆虫調査地区", {{u"ImNumber1(0)", u"距離1", u'1'}, {u"ImNumber1(1)", u"距離2", u'3'}, {u"ImNumber2", u"河床勾配", u'2'}}},
        {kRiver, u"Syo_G_Tiku_Sou", u"T_植物相調査地区", {{u"ImNumber1(0)", u"距離1", u'1'}, {u"ImNumber1(1)", u"距離2", u'3'}, {u"ImNumber2", u"河床勾配", u'2'}}},
        {kBoth, u"Syo_G_Tiku_Sosei", u"T_植物組成調査地区", {{u"ImNumber1(0)", u"距離1", u'1'}, {u"ImNumber1(1)", u"距離2", u'3'}}},
        {kBoth, u"Syo_Danmen_Tiku", u"T_植生断面調査地区", {{u"ImNumber1(0)", u"距離1", u'1'}, {u"ImNumber1(1)", u"距離2", u'3'}, {u"ImNumber2", u"河床勾配", u'2'}}},
    };
    return windows;
}

// What the sweep did: the windows and boxes worked, and what went wrong
// ("window box: finding").
struct DistrictNumberBoxesSwept {
    std::set<QString> windows;
    int boxes = 0;
    QStringList findings;
};

// The windows of the table in an edition.
inline std::set<QString> DistrictNumberWindowNames(bool dam) { return WindowsOfTable(DistrictNumberWindows(), dam); }

// click: puts the pointer into the box and clicks (false when the click
// never came); press: one digit on the keyboard, to the widget with the
// focus (false when the key never came); ready: the window opened, in front
// and taking keys (false when it never was).
using BoxClick = std::function<bool(QLineEdit* box)>;
using DigitPress = std::function<bool(QChar digit)>;
using WindowReady = std::function<bool(QWidget* window)>;

inline void SweepDistrictNumberBoxes(SampleDatabases& db, const QString& name, const std::function<WalkedWindow()>& open, bool dam, const WindowReady& ready,
                                     const BoxClick& click, const DigitPress& press, DistrictNumberBoxesSwept& swept)
{
    const DistrictNumberWindow* listed = nullptr;
    for (const DistrictNumberWindow& w : DistrictNumberWindows())
        if (name == QString::fromUtf16(w.window) && (w.editions & (dam ? kDam : kRiver))) listed = &w;
    if (!listed || swept.windows.count(name)) return;
    const QString table = QString::fromUtf16(listed->table);
    QStringList sets;
    for (const DistrictNumberBox& b : listed->boxes) {
        const QString column = QString::fromUtf16(b.column);
        sets << QStringLiteral("[%1] = %2").arg(column, column == QStringLiteral("河床勾配") ? QStringLiteral("450")
                                                        : column == QStringLiteral("距離1")    ? QStringLiteral("12.5")
                                                                                                : QStringLiteral("13.5"));
    }
    db.input().Execute(QStringLiteral("UPDATE [%1] SET %2").arg(table, sets.join(QStringLiteral(", "))));
    ScriptedMessages boxes;
    WalkedWindow o = open();
    QWidget* w = o.window;
    if (!w) {
        CloseWalked(o);
        return;  // told at the end as a window of the table not worked
    }
    if (!ready(w)) {
        swept.findings << name + QStringLiteral(": the window never came to the front");
        CloseWalked(o);
        return;
    }
    std::set<const DistrictNumberBox*> worked;
    SpreadGrid* units = UnitList(w);
    const int unitCount = units ? units->MaxRows() : 0;
    for (int unit = 1; unit <= unitCount && worked.size() < listed->boxes.size(); ++unit) {
        ShowUnit(w, unit);
        std::vector<const DistrictNumberBox*> here;
        for (const DistrictNumberBox& b : listed->boxes) {
            if (worked.count(&b)) continue;
            auto* box = w->findChild<QLineEdit*>(QString::fromUtf16(b.box));
            if (!box) {
                swept.findings << name + QStringLiteral(" ") + QString::fromUtf16(b.box) + QStringLiteral(": no such box");
                worked.insert(&b);
                continue;
            }
            ShowTabPage(w, TabPageOf(w, box));
            if (!box->isVisible() || !box->isEnabled() || box->text().isEmpty()) continue;
            const QString where = name + QStringLiteral(" ") + box->objectName() + QStringLiteral(": ");
            const QString stored = box->text();
            // The focus elsewhere, so that the click is what gives it.
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            if (!click(box)) {
                swept.findings << where + QStringLiteral("the click never came back");
                continue;
            }
            if (!box->hasFocus()) swept.findings << where + QStringLiteral("the click gave the box no focus");
            if (box->selectedText() != stored)
                swept.findings << where + QStringLiteral("a click selected \"%1\" of \"%2\"").arg(box->selectedText(), stored);
            if (!press(QChar(b.digit))) {
                swept.findings << where + QStringLiteral("the key never came back");
                continue;
            }
            if (box->text() != QString(QChar(b.digit)))
                swept.findings << where + QStringLiteral("\"%1\" and the digit %2 pressed show \"%3\"").arg(stored, QString(QChar(b.digit)), box->text());
            here.push_back(&b);
            worked.insert(&b);
        }
        if (here.empty()) continue;
        QPushButton* save = SaveButton(w);
        if (!save) {
            swept.findings << name + QStringLiteral(": no 保存");
            break;
        }
        boxes.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        if (boxes.count()) swept.findings << name + QStringLiteral(": 保存 showed 「%1」").arg(boxes.calls().first().text);
        for (const DistrictNumberBox* b : here) {
            const Value v = db.input().Scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ? AND 調査地区 = ?").arg(QString::fromUtf16(b->column), table),
                                              {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(SurveyContext.調査地区))});
            if (v.isNull() || v.rawNumber() != QString(QChar(b->digit)).toDouble())
                swept.findings << name + QStringLiteral(" ") + QString::fromUtf16(b->box) +
                                      QStringLiteral(": %1 stored %2 after the digit %3").arg(QString::fromUtf16(b->column), v.isNull() ? QStringLiteral("Null") : vb::CStr(v), QString(QChar(b->digit)));
        }
        swept.boxes += static_cast<int>(here.size());
    }
    for (const DistrictNumberBox& b : listed->boxes)
        if (!worked.count(&b)) swept.findings << name + QStringLiteral(" ") + QString::fromUtf16(b.box) + QStringLiteral(": no district showed it open");
    swept.windows.insert(name);
    CloseWalked(o);
}

}  // namespace fendle::test
