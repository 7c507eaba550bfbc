// The fields of a window that scroll, on the real display with the
// program's placement on and the screen of an ordinary laptop (1366 x 768):
// every window the stage menus open that holds a part whose fields scroll
// (ScrolledFrame), framed and in front. From the part's first field (the
// part scrolled to its top), real Tabs, and again real Returns (Enter's
// move to the next field), walk the part's fields; every field the focus
// comes to stands whole inside the part's view (its head, where it is
// higher than the view; in a grid the current cell), so the surveyor sees
// where the next key goes. Enter's move once left the fields below the
// view out of sight, and a Tab left a box cut at the view's foot. A window
// with such a part that the walk does not work fails; the windows whose
// fields scroll are printed, and the sweep fails when fewer windows hold
// such a part, or scroll it, than when it was written.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/TabStops.h"
#include "display/WindowChecks.h"
#include "foundation/ScrolledFrame.h"
#include "foundation/WindowPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QScrollBar>

#include <iostream>
#include <set>

namespace fendle::test {
namespace {

class ScrolledFieldsStageTest : public LaptopStageTest {
protected:
    // Where the focus shows in the part's view: the field that holds it, or
    // a grid's current cell; empty when it stands in view.
    static QString outOfView(ScrolledFrame* part, QWidget* stop)
    {
        QRect r(stop->mapTo(part->viewport(), QPoint(0, 0)), stop->size());
        if (auto* g = qobject_cast<SpreadGrid*>(stop)) {
            const QRect cell = g->visualRect(g->currentIndex());
            if (cell.isValid()) r = QRect(g->viewport()->mapTo(part->viewport(), cell.topLeft()), cell.size());
        }
        const QRect view = part->viewport()->rect();
        const QRect needed = r.height() > view.height() ? QRect(r.topLeft(), QSize(r.width(), view.height())) : r;
        if (view.contains(needed)) return QString();
        return QStringLiteral("%1 at %2..%3 of a view 0..%4").arg(WidgetName(stop)).arg(needed.top()).arg(needed.bottom()).arg(view.bottom());
    }

    // Walks the part's fields with key from its first one: what stood out of view.
    QStringList walk(QWidget* w, ScrolledFrame* part, xstage::Key key)
    {
        QStringList out;
        const QList<QWidget*> stops = ReadingStops(w);
        QWidget* first = nullptr;
        for (QWidget* s : stops)
            if (!first && part->widget()->isAncestorOf(s)) first = s;
        if (!first) return {QStringLiteral("no field of the part takes the focus by Tab")};
        part->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        if (!FocusInto(first)) return {WidgetName(first) + QStringLiteral(": the focus could not be given to it")};
        QWidget* was = QApplication::focusWidget();
        int cell = -1;
        for (int step = 0; step < 200; ++step) {
            if (!keys_.press(key)) return out << QStringLiteral("the key never came back");
            QApplication::processEvents();
            ++presses_;
            QWidget* f = QApplication::focusWidget();
            if (!f || !part->widget()->isAncestorOf(f)) break;  // past the part's last field
            QWidget* s = StopOf(f, stops);
            auto* g = qobject_cast<SpreadGrid*>(s);
            const int at = g ? g->ActiveRow() * 1000 + g->ActiveCol() : -1;
            if (f == was && at == cell) break;  // a box that keeps the key (a line break)
            was = f;
            cell = at;
            if (!s) {
                out << WidgetName(f) + QStringLiteral(": the focus came to what is no stop of the window's reading");
                continue;
            }
            ++fields_;
            if (const QString amiss = outOfView(part, s); !amiss.isEmpty()) out << amiss;
        }
        return out;
    }

    RealInput keys_;
    int presses_ = 0, fields_ = 0;
};

TEST_P(ScrolledFieldsStageTest, EveryFieldTheFocusComesToStandsInTheView)
{
    ScriptedMessages boxes;
    std::set<QString> holding, worked, scrolling;
    QStringList findings;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (worked.count(name)) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        QWidget* w = o.window;
        const QList<ScrolledFrame*> parts = w->findChildren<ScrolledFrame*>();
        if (!parts.isEmpty()) holding.insert(name);
        if (!parts.isEmpty() && FramedInFront(w)) {
            for (ScrolledFrame* part : parts) {
                if (!part->isVisible()) continue;
                if (part->verticalScrollBar()->maximum() > 0) scrolling.insert(name);
                for (xstage::Key key : {xstage::Key::Tab, xstage::Key::Return})
                    for (const QString& amiss : walk(w, part, key))
                        findings << QStringLiteral("%1 %2 (%3): %4").arg(name, part->objectName(), xstage::KeyName(key), amiss);
            }
            worked.insert(name);
        }
        if (QPushButton* save = SaveButton(w)) save->setEnabled(false);
        CloseWalked(o);
    });
    EXPECT_TRUE(findings.isEmpty()) << "out of view on a screen of 1366 x 768:\n  " << findings.join(QStringLiteral("\n  ")).toStdString();
    for (const QString& name : holding) EXPECT_TRUE(worked.count(name)) << name.toStdString() << " was not worked";
    // When this was written: river 16 windows hold such a part, 2 of them scroll
    // (Gyo_G_Kasyo, Syo_G_Kai_Sosei); dam 20, 5 scroll (those and Cho_G_Tiku,
    // Tei_G_Kai_Dam, Tei_G_Tiku).
    EXPECT_GE(holding.size(), dam() ? 20u : 16u);
    EXPECT_GE(scrolling.size(), dam() ? 5u : 2u);
    QStringList names(scrolling.begin(), scrolling.end());
    std::cout << "scrolled fields (" << (dam() ? "dam" : "river") << "): " << presses_ << " keys, " << fields_ << " fields in " << worked.size()
              << " windows; fields scroll in " << names.join(u' ').toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, ScrolledFieldsStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
