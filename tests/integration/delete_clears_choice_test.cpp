// The Delete key on the drop-down lists of every data form the stage menus
// of the sample survey open, in both editions: it empties exactly the lists
// whose form clears them on Delete, and leaves every other list as it was.
// Every list of a form is given a choice and every box ticked first (so that
// the lists a choice or a box opens are open too), then, from the last list
// back, each list with a choice gets the Delete key; a list still closed is
// tried with the last entries chosen, then on the next unit of the form's
// unit list, each time in the window opened afresh. The lists that emptied are compared with the
// table, both ways, so a list that stopped emptying and a list that started
// to both fail, as does a listed list the walk could not try.

#include "SampleWindowWalk.h"
#include "support/ScriptedMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fendle::test {
namespace {

enum DeleteKeyEditions { kDeleteRiver = 1, kDeleteDam = 2, kDeleteBoth = 3 };

// The lists a form empties on Delete: "window list" per edition.
struct ClearedLists {
    int editions;
    const char16_t* window;
    const char16_t* lists;  // blank separated
};
const ClearedLists kClearedLists[] = {
    {kDeleteBoth, u"Gyo_G_Tiku", u"Combo1 Combo3 Combo4"},
    {kDeleteRiver, u"Gyo_G_Kasyo", u"Combo1 Combo8"},
    {kDeleteDam, u"Gyo_G_Kasyo", u"Combo1 Combo2 Combo8"},
    {kDeleteDam, u"Gyo_G_Kai_Dam", u"Combo1 Combo2 Combo6"},
    {kDeleteBoth, u"Tei_G_Tiku", u"Combo1 Combo3 Combo4 Combo6"},
    {kDeleteBoth, u"Tei_G_Kai", u"Combo1"},
    {kDeleteDam, u"Tei_G_Kai_Dam", u"Combo1 Combo6"},
    {kDeleteDam, u"Ptn_G_Kai", u"Combo1"},
    {kDeleteRiver, u"Syo_G_Tiku_Sou", u"Combo3"},  // the dam edition has no bank list
    {kDeleteBoth, u"Syo_G_Tiku_Sosei", u"Combo1 Combo3 Combo4 Combo5 Combo6 Combo7 Combo8"},
    {kDeleteRiver, u"Syo_Danmen_Tiku", u"Combo3"},
    {kDeleteRiver, u"Cho_G_Tiku", u"Combo1"},
    {kDeleteRiver, u"Cho_G_Kai", u"Combo1"},
    {kDeleteDam, u"Cho_G_Kasyo", u"Combo1 Combo2 Combo3"},
    {kDeleteBoth, u"Cho_Bunpu", u"Cmb_Judan_Kubun Cmb_SKubun Cmb_Sayu Combo4(0) Combo4(1)"},
    {kDeleteRiver, u"Ryo_G_Tiku", u"Combo1 Combo3 Combo4"},
    {kDeleteDam, u"Ryo_G_Tiku", u"Combo3 Combo4"},
    {kDeleteBoth, u"Kon_G_Tiku", u"Combo3 Combo4"},
    {kDeleteRiver, u"Ryo_Kai_F", u"Combo1"},
    {kDeleteDam, u"Ryo_Kai_F", u"Combo1 Combo2"},
    {kDeleteBoth, u"Kon_G_Kai", u"Combo1 Combo2"},
};

// The shared sheets of the project subsystem on the same menus (their lists
// follow their own design).
const std::set<QString>& deleteKeySharedSheets()
{
    static const std::set<QString> names = {
        QStringLiteral("TTaisyoksn"),    QStringLiteral("GyomuKukan"),             QStringLiteral("All_K_Chosa"),
        QStringLiteral("All_K_Adviser"), QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), QStringLiteral("Cho_Kon_JikiItiran"),
        QStringLiteral("All_Pic_Hyo"),   QStringLiteral("All_TikuItizu"),          QStringLiteral("SyudanBunpuZu"),
        QStringLiteral("CyosaGaiyo"),    QStringLiteral("CyosaTikugai"),           QStringLiteral("Sonota_SKakuninHyo"),
        QStringLiteral("Toku_Ichiran"),  QStringLiteral("All_JyuyoIti")};
    return names;
}

// The drop-down lists of a window, outside its grids, in the order built.
QList<QComboBox*> dropDownLists(QWidget* w)
{
    QList<QComboBox*> lists;
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
        bool inGrid = false;
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<SpreadGrid*>(p)) inGrid = true;
        if (!inGrid) lists << c;
    }
    return lists;
}

bool usable(const QComboBox* c) { return c->isVisible() && c->isEnabled() && c->count() > 0; }

// The units of a unit list tried at most, after the unit a window opens on.
constexpr int kMaxUnitsTried = 12;

class DeleteKeyTest : public SampleWindowWalk {};

TEST_P(DeleteKeyTest, TheDeleteKeyEmptiesTheListsItShouldAndNoOthers)
{
    ScriptedMessages boxes;
    std::set<QString> expected;
    for (const ClearedLists& e : kClearedLists) {
        if (!(e.editions & (dam() ? kDeleteDam : kDeleteRiver))) continue;
        for (const QString& list : QString::fromUtf16(e.lists).split(u' ')) expected.insert(QString::fromUtf16(e.window) + u' ' + list);
    }
    std::set<QString> emptied, kept;
    walk([&](const QString& name, const std::function<Opened()>& open) {
        if (deleteKeySharedSheets().count(name)) return;
        SCOPED_TRACE(name.toStdString());
        // The window opened afresh on each unit of its unit list in turn, as
        // long as some of its lists are still closed (a list a unit's kind
        // opens: the lake position of a lake spot).
        std::set<QString> names, tried;
        for (int attempt = 0; attempt <= 2 * kMaxUnitsTried + 1; ++attempt) {
            const int unit = attempt / 2;
            const bool lastEntries = attempt % 2 == 1;  // the last entry of each list, else the second
            Opened o = open();
            if (!o.window) {
                closeOpened(o);
                return;
            }
            SpreadGrid* units = UnitListOf(o.window);
            if (unit > 0 && (!units || unit > units->DataRowCnt())) {
                closeOpened(o);
                break;
            }
            ShowUnit(o.window, unit);
            o.window->activateWindow();
            const QList<QComboBox*> lists = dropDownLists(o.window);
            for (QComboBox* c : lists) names.insert(c->objectName());
            // A choice in every list and every box ticked, as a surveyor fills
            // the form; then a choice in the lists a box opened.
            const auto choose = [&](bool onlyEmpty) {
                for (QComboBox* c : lists) {
                    if (!usable(c) || (onlyEmpty && c->currentIndex() >= 0)) continue;
                    c->setFocus();
                    const int pick = lastEntries ? c->count() - 1 : std::min(1, c->count() - 1);
                    c->setCurrentIndex(pick);
                    Q_EMIT c->activated(pick);
                    QApplication::processEvents();
                }
            };
            choose(false);
            for (QCheckBox* b : o.window->findChildren<QCheckBox*>())
                if (b->isVisible() && b->isEnabled() && !b->isChecked()) b->click();
            choose(true);
            // Delete in each list not tried yet that has a choice, from the last back.
            for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
                QComboBox* c = *it;
                if (tried.count(c->objectName()) || !usable(c) || c->currentIndex() < 0) continue;
                EXPECT_FALSE(c->objectName().isEmpty()) << "a list without a name";
                tried.insert(c->objectName());
                c->setFocus();
                QTest::keyClick(c, Qt::Key_Delete);
                QApplication::processEvents();
                (c->currentIndex() == -1 ? emptied : kept).insert(name + u' ' + c->objectName());
            }
            closeOpened(o);
            if (tried.size() == names.size()) break;
        }
    });
    for (const QString& e : expected) {
        EXPECT_TRUE(emptied.count(e)) << (kept.count(e) ? "not emptied: " : "not tried: ") << e.toStdString();
    }
    for (const QString& e : emptied) EXPECT_TRUE(expected.count(e)) << "emptied, not in the table: " << e.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, DeleteKeyTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
