// What a surveyor sees on the screen, over every window of the tour
// (WindowTour.h) in both editions, one tour per edition checking its points
// at once, each point one table of what it found:
// every column heading of every grid is whole (each line of it, in the
// header's font, as wide as its column, or its span, and its lines as tall
// as its header row); every grid shows the headings its form sets (row
// headings too) and hides those its form hides; every window opens inside
// the screen's available area (an area of 1600 x 1000 below a panel); and
// where a window has 終了 in the row of its 保存, 削除 or 行削除 buttons,
// 終了 is the last of them.

#include "entry/common/DistrictListForm.h"
#include "support/TestEnv.h"
#include "entry/common/ResultForm.h"
#include "entry/common/ResultGrid.h"
#include "foundation/InputAssist.h"
#include "foundation/Settings.h"
#include "foundation/WindowPlacement.h"
#include "platform/assist/SpeciesPicker.h"
#include "support/GridHeadings.h"
#include "support/ReportLibraryWiring.h"
#include "support/WindowTour.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGridLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

namespace fendle::test {
namespace {

class WindowsTourTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // Runs the tour; visit sees each window with each of its tab pages shown.
    void tour(const std::function<void(const QString&, QWidget*)>& visit)
    {
        const ReportLibraryWiring reports(dam());
        WindowTour t(db->survey(), dam(), [&](const QString& name, QWidget* w) {
            const QList<QTabWidget*> tabs = w->findChildren<QTabWidget*>();
            visit(name, w);
            for (QTabWidget* tab : tabs) {
                const int shown = tab->currentIndex();
                for (int i = 0; i < tab->count(); ++i) {
                    if (i == shown || !tab->isTabEnabled(i)) continue;
                    tab->setCurrentIndex(i);
                    QApplication::processEvents();
                    visit(name + QStringLiteral(" tab ") + QString::number(i), w);
                }
                tab->setCurrentIndex(shown);
            }
        });
        t.Run();
        visited = t.Visited();
        missed = t.Missed();
    }

    // The tour with check run on every window (and each of its tab pages):
    // what it finds, each line named by its window.
    QStringList findings(const std::function<QStringList(const QString& name, QWidget* w)>& check)
    {
        ScriptedMessages boxes;
        QStringList found;
        tour([&](const QString& name, QWidget* w) {
            for (const QString& f : check(name, w)) found << name + QStringLiteral(": ") + f;
        });
        return found;
    }

    std::set<QString> visited;
    QStringList missed;
};

// The lines of a heading as the header draws them.
QStringList headingLines(QString text) { return text.remove(u'\r').split(u'\n'); }

// The width a heading needs, measured apart from the grid: the style's size of
// a header section showing it in the header's font (what a header view's own
// section size hint is made of, without the room that hint keeps for a bold,
// highlighted section, which the grid's header never draws).
int headerSectionNeed(QHeaderView* gridHeader, const QString& text)
{
    QStyleOptionHeader section;
    section.initFrom(gridHeader);
    section.fontMetrics = QFontMetrics(gridHeader->font());
    section.text = headingLines(text).join(u'\n');
    return gridHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &section, QSize(), gridHeader).width();
}

// Every heading of the grids in view that its column (or span) cuts, and
// every header row too low for its lines: "grid column: heading (needs, has)".
QStringList cutHeadings(QWidget* window)
{
    QStringList cut;
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
        QHeaderView* header = g->horizontalHeader();
        if (!g->isVisible() || !header->isVisible()) continue;
        const QFontMetrics fm(header->font());
        const int rows = std::max(1, g->ColHeaderRows());
        const int rowHeight = header->viewport()->height() / rows;
        const auto need = [&](const QString& text) { return headerSectionNeed(header, text); };
        const auto shown = [&](int col) { return !g->IsColHidden(col) && g->columnWidth(col - 1) > 0; };
        const auto report = [&](int col, const QString& text, int needs, int has) {
            cut << QStringLiteral("%1 %2: %3 (needs %4, has %5)")
                       .arg(g->objectName())
                       .arg(col)
                       .arg(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("~")).replace(u'\n', u'~'))
                       .arg(needs)
                       .arg(has);
        };
        for (int hr = 0; hr < rows; ++hr)
            for (int c = 1; c <= g->MaxCols(); ++c) {
                // The header cell drawn here: a span is drawn from its first cell.
                const QRect area = g->HeaderCellArea(hr, c);
                const QString text = g->HeaderText(hr, c);
                if (area.topLeft() != QPoint(c, hr) || text.isEmpty() || !shown(c)) continue;
                int width = 0;
                for (int k = area.left(); k <= area.right() && k <= g->MaxCols(); ++k)
                    if (shown(k)) width += g->columnWidth(k - 1);
                if (width < need(text)) report(c, text, need(text), width);
                const int lines = static_cast<int>(headingLines(text).size());
                const int height = rowHeight * area.height();
                if (height < lines * fm.height() + 2) report(c, text, lines * fm.height() + 2, height);
            }
    }
    return cut;
}

// A command button's caption as a person reads it: its text, or the tip of a
// picture button, without blanks and accelerators.
QString commandCaption(const QPushButton* b)
{
    QString t = b->text().isEmpty() ? b->toolTip() : b->text();
    t.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&').remove(u' ').remove(QChar(0x3000));
    return t;
}

// The rows of a window where 終了 stands before one of 保存, 削除 and 行削除:
// "captions left to right"; rows counts the rows that hold 終了 and another.
QStringList exitNotLast(QWidget* window, int& rows)
{
    static const QStringList kCommands = {QStringLiteral("保存"), QStringLiteral("削除"), QStringLiteral("行削除"), QStringLiteral("終了")};
    std::vector<std::pair<QRect, QString>> buttons;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !kCommands.contains(commandCaption(b))) continue;
        buttons.push_back({QRect(b->mapTo(window, QPoint(0, 0)), b->size()), commandCaption(b)});
    }
    QStringList wrong;
    for (const auto& [exitRect, caption] : buttons) {
        if (caption != QStringLiteral("終了")) continue;
        std::vector<std::pair<int, QString>> row;
        for (const auto& [r, c] : buttons)
            if (r.top() < exitRect.bottom() && exitRect.top() < r.bottom()) row.push_back({r.x(), c});
        if (row.size() < 2) continue;
        ++rows;
        std::sort(row.begin(), row.end());
        if (row.back().second == QStringLiteral("終了")) continue;
        QStringList order;
        for (const auto& [x, c] : row) order << c;
        wrong << order.join(u' ');
    }
    return wrong;
}

// The captions of a window's field grids (a label with a field in the next
// column of its row) that stand closer to their field than gap pixels:
// "caption (distance px)". A caption's text ends where its alignment puts it.
QStringList captionsNearTheirField(QWidget* window, int gap)
{
    const auto isField = [](QWidget* f) {
        return qobject_cast<QLineEdit*>(f) || qobject_cast<QComboBox*>(f) || qobject_cast<QAbstractSpinBox*>(f) ||
               qobject_cast<QPlainTextEdit*>(f) || qobject_cast<QTextEdit*>(f) || qobject_cast<QListWidget*>(f) ||
               qobject_cast<QCheckBox*>(f);
    };
    QStringList near;
    for (QGridLayout* grid : window->findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (!label || !label->isVisible() || label->text().isEmpty() || label->text().contains(u'\n')) continue;
            int row = 0, col = 0, rowSpan = 0, colSpan = 0;
            grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
            QLayoutItem* next = grid->itemAtPosition(row, col + colSpan);
            if (!next) continue;
            QWidget* field = next->widget();
            if (!field && next->layout())
                for (int k = 0; k < next->layout()->count() && !field; ++k) field = next->layout()->itemAt(k)->widget();
            if (!field || !field->isVisible() || !isField(field)) continue;
            const QRect text = label->contentsRect().translated(label->pos());
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            const int textEnd = (label->alignment() & Qt::AlignRight) ? text.right() + 1 : text.left() + advance;
            const int distance = next->geometry().left() - textEnd;
            if (distance < gap) near << QStringLiteral("%1 (%2 px)").arg(label->text()).arg(distance);
        }
    }
    return near;
}

// One tour of the edition, each window (and each of its tab pages) checked
// for five things at once:
// - every grid shows the headings its form sets, column and row, and hides
//   the heading row of a grid whose form hides it (GridHeadings.h);
// - every column heading of every grid is whole, and the tour reached every
//   window the program registers but those of the other edition, and every
//   window it claims beyond them (the report selection, the checking tool…);
// - every window opens inside the available screen area (1600 x 1000 below
//   a panel along the top of the screen);
// - where 終了 stands in the row of 保存, 削除 or 行削除, it is the last;
// - in the district forms, whose long captions (セグメント区分その他) read
//   as part of their box when only the layout's usual spacing parts them,
//   every caption stands a full-width character clear of its field.
TEST_P(WindowsTourTest, EveryWindowIsWholeInsideTheScreenWithExitLastAndCaptionsClear)
{
    const bool keep = !qEnvironmentVariableIsEmpty("FENDLE_TEST_OUTPUT");
    const QRect area(0, 40, 1600, 1000);
    const PlacementGuard placing(area);
    int windows = 0, rows = 0, forms = 0;
    QStringList cut, outside, wrong, near, headings;
    std::set<QString> hiddenSeen;
    findings([&](const QString& name, QWidget* w) {
        // Each window as the tour saw it, for a person to look over.
        if (keep) {
            const QString file = QStringLiteral("tour-%1-%2.png").arg(SampleEditionName(GetParam()), name);
            w->grab().save(prog.file(file));
            KeepOutput(prog.file(file), file);
        }
        const auto named = [&name](const QStringList& found) {
            QStringList out;
            for (const QString& f : found) out << name + QStringLiteral(": ") + f;
            return out;
        };
        cut << named(cutHeadings(w));
        const std::map<QString, bool> hidden = HiddenHeadingsIn(name, dam());
        std::set<QString> grids;
        headings << named(HeadingsAmiss(w, hidden, &grids));
        for (const auto& [grid, rowNumbers] : hidden)
            if (grids.count(grid)) hiddenSeen.insert(name.section(u' ', 0, 0) + u' ' + grid);
        ++windows;
        const QString out = FrameOutside(area, w);
        if (!out.isEmpty()) outside << named({out});
        wrong << named(exitNotLast(w, rows));
        if (qobject_cast<DistrictListForm*>(w)) {
            ++forms;
            near << named(captionsNearTheirField(w, w->fontMetrics().horizontalAdvance(QChar(0x3000))));
        }
        return QStringList();
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    // Every grid shows the headings its form sets and hides those it hides;
    // every grid of the table of hidden headings was looked at.
    EXPECT_TRUE(headings.isEmpty()) << "headings not shown as the forms set them:\n" << headings.join(u'\n').toStdString();
    EXPECT_EQ(hiddenSeen, HiddenHeadingsListed(dam()));
    // The tour reached every window the program registers but those of the
    // other edition, and every window it claims beyond them.
    EXPECT_EQ(missed, WindowTour::OtherEditionWindows(dam()));

    EXPECT_GT(windows, 100);
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();

    EXPECT_GT(rows, 50);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();

    EXPECT_GE(forms, dam() ? 6 : 7);
    EXPECT_TRUE(near.isEmpty()) << near.join(u'\n').toStdString();
}

// The species-name picker stands beside the data menu while input assist is
// switched on; switched off, Ctrl+E in a result form brings it up beside the
// form, and it leaves with that form (the menu keeps it for the next form).
TEST_P(WindowsTourTest, TheInputAssistantLeavesWithTheFormThatCalledIt)
{
    ScriptedMessages boxes;
    const int32_t code = db->survey().project(1).code;
    for (const int on : {0, 1}) {
        SCOPED_TRACE(on);
        AppConfig.InpAssist = on;
        All_Main* menu = OpenGroupDataMenu(code, dam());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(InputAssist);
        EXPECT_EQ(InputAssist->isVisible(), on == 1);
        QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
        QApplication::processEvents();
        StageMenu* field = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<StageMenu*>(w); s && s->isVisible() && s->Stage() == 3) field = s;
        ASSERT_NE(field, nullptr);
        QPushButton* results = nullptr;
        for (const MenuStep& s : field->Steps())
            if (s.target == QStringLiteral("Gyo_G_Kekka")) results = field->Command1(s.index);
        ASSERT_NE(results, nullptr);

        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            QTest::mouseClick(results, Qt::LeftButton);
            QApplication::processEvents();
            auto* form = qobject_cast<ResultForm*>(FindOpenForm(QStringLiteral("Gyo_G_Kekka")));
            ASSERT_NE(form, nullptr);
            ResultGrid* grid = form->vaSpread1;
            grid->SetActiveCell(grid->SpeciesColumn(), grid->MaxRows());
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
            QApplication::processEvents();
            ASSERT_TRUE(InputAssist);
            EXPECT_TRUE(InputAssist->isVisible()) << "Ctrl+E brings the picker up";
            // A name picked in the picker is taken with the next Ctrl+E.
            InputAssist->txtSearch->setText(QStringLiteral("カワヨシノボリ"));
            ASSERT_GE(InputAssist->lstNames->count(), 1);
            QListWidgetItem* item = InputAssist->lstNames->item(0);
            QTest::mouseClick(InputAssist->lstNames->viewport(), Qt::LeftButton, {},
                              InputAssist->lstNames->visualItemRect(item).center());
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
            EXPECT_EQ(grid->GetText(grid->SpeciesColumn(), grid->ActiveRow()), QStringLiteral("カワヨシノボリ"));
            // 終了, and the changes dropped.
            boxes.answer(vbYes);
            QTest::mouseClick(form->Command1[1], Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(FindOpenForm(QStringLiteral("Gyo_G_Kekka")));
            ASSERT_TRUE(InputAssist) << "the menu keeps the picker for the next form";
            EXPECT_EQ(InputAssist->isVisible(), on == 1);
        }
        WindowTour::Close(field);
        WindowTour::Close(menu);
        EXPECT_FALSE(InputAssist);
        DeleteProgramWindows(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, WindowsTourTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
