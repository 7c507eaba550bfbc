/*
 * Works the program's windows with real mouse clicks and direct edits, and turns whatever goes
 * wrong into one stored error text. Actions on a control do nothing once an error is kept, so a
 * script may run on after a failure and ask ok() at its end. Message boxes reach a handler
 * installed by the constructor, which takes the next queued answer and records the box until
 * expectNoBoxes or clearBoxes empties the list. Pending events are processed after clicks, choices
 * and pasted cells, so windows have reacted before the next action. The free functions register
 * the program's windows and remove those left open.
 */
#include "support/SampleDriver.h"

#include "entry/benthic/BenthicMenus.h"

#include "entry/amphibians_insects/AmphibianMenus.h"
#include "entry/birds/BirdMenus.h"
#include "entry/fish/FishMenus.h"
#include "entry/literature/LiteratureWindows.h"
#include "entry/plants/PlantMenus.h"
#include "foundation/MainWindow.h"
#include "foundation/MenuWindows.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoWindows.h"
#include "projects/PhotoWindows.h"
#include "projects/PlanningWindows.h"
#include "projects/ProjectDialog.h"
#include "species/CatalogWindows.h"
#include "species/ImportantWindows.h"
#include "species/NameCheckWindow.h"
#include "support/GridTyping.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

SampleDriver::SampleDriver()
{
    // The handler holds this driver's address, so the destructor has to take it out again before
    // the driver is gone.
    MessageService::setHandler([this](const MessageBoxCall& call) {
        MessageBoxCall c = call;
        if (!answers_.empty()) {
            c.answer = answers_.front();
            answers_.pop_front();
        } else {
            // Nobody expected this box: answer it as Escape does (so a
            // question asked in a loop ends) and let the step fail.
            const int cancel = MessageService::cancelAnswer(call.style);
            c.answer = cancel ? cancel : MessageService::defaultAnswer(call.style);
        }
        boxes_.append(c);
        return c.answer;
    });
}

SampleDriver::~SampleDriver() { MessageService::setHandler({}); }

bool SampleDriver::fail(const QString& step, const QString& why)
{
    if (error_.isEmpty()) error_ = step + QStringLiteral(": ") + why;
    return false;
}

bool SampleDriver::expectNoBoxes()
{
    // Returns ok() and not true, so a failure kept from an earlier action still stops the caller
    // when no box came up.
    if (boxes_.isEmpty()) return ok();
    const MessageBoxCall first = boxes_.first();
    // Emptied before failing, so the next check sees only boxes raised after this one.
    boxes_.clear();
    return fail(step_, QStringLiteral("message box \"%1\" (%2)").arg(first.text, first.title));
}

FormStackWindow* SampleDriver::openWindow(const QString& name, QWidget* opener)
{
    if (!ok()) return nullptr;
    FormStackWindow* w = OpenModelessWindow(name, opener, name);
    QApplication::processEvents();
    if (!w) fail(step_, QStringLiteral("window %1 did not open").arg(name));
    return w;
}

bool SampleDriver::click(QPushButton* button)
{
    if (!ok()) return false;
    if (!button) return fail(step_, QStringLiteral("no such button"));
    if (!button->isEnabled()) return fail(step_, QStringLiteral("button %1 is disabled").arg(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return ok();
}

bool SampleDriver::save(QPushButton* button)
{
    if (!click(button)) return false;
    if (!expectNoBoxes()) return false;
    // A save button that is still enabled is read as edits not yet stored; the click by itself
    // cannot show that.
    if (button->isEnabled()) return fail(step_, QStringLiteral("the save left 保存 enabled"));
    return true;
}

void SampleDriver::closeWindow(QWidget* w)
{
    if (!w) return;
    w->close();
    QApplication::processEvents();
}

bool SampleDriver::choose(QComboBox* box, const QString& text)
{
    if (!ok()) return false;
    const int i = box->findText(text);
    if (i < 0) return fail(step_, QStringLiteral("%1 offers no \"%2\"").arg(box->objectName(), text));
    return chooseIndex(box, i);
}

bool SampleDriver::chooseIndex(QComboBox* box, int index)
{
    if (!ok()) return false;
    if (index < 0 || index >= box->count())
        return fail(step_, QStringLiteral("%1 has no entry %2").arg(box->objectName()).arg(index));
    box->setCurrentIndex(index);
    // Qt emits activated only for a user's pick, not for setCurrentIndex, so handlers listening
    // for a pick need it sent by hand. It is sent even when the index was already the current one.
    Q_EMIT box->activated(index);
    QApplication::processEvents();
    return true;
}

void SampleDriver::typeBox(QWidget* box, const QString& text)
{
    if (ok()) TypeBox(box, text);
}

void SampleDriver::typeCell(SpreadGrid* grid, int col, int row, const QString& text)
{
    if (!ok()) return;
    TypeCell(grid, col, row, text);
}

void SampleDriver::chooseCell(SpreadGrid* g, int col, int row, int index)
{
    if (ok()) ChooseCell(g, col, row, index);
}

void SampleDriver::chooseComboCell(SpreadGrid* g, int col, int row, int index)
{
    if (ok()) ChooseCell(g, col, row, index, true);
}

bool SampleDriver::chooseCellText(SpreadGrid* g, int col, int row, const QString& text)
{
    if (!ok()) return false;
    const int i = static_cast<int>(g->ComboListAt(col, row).indexOf(text));
    if (i < 0) return fail(step_, QStringLiteral("grid cell (%1, %2) offers no \"%3\"").arg(col).arg(row).arg(text));
    chooseComboCell(g, col, row, i);
    return ok();
}

void SampleDriver::putCell(SpreadGrid* g, int col, int row, const QString& text)
{
    if (!ok()) return;
    // The cell becomes active first, then the whole text is set at once and one Change is raised,
    // where typed keys would each pass through the grid's editing.
    g->SetActiveCell(col, row);
    g->SetText(col, row, text);
    Q_EMIT g->Change(col, row);
    QApplication::processEvents();
}

void SampleDriver::selectRow(SpreadGrid* g, int col, int row)
{
    if (!ok()) return;
    g->SetActiveCell(col, row);
    QApplication::processEvents();
}

void DeleteProgramWindows(bool mainWindows)
{
    // Deleting one window can destroy another that it owns. A QPointer turns null in that case, so
    // the loop below skips the window instead of deleting it twice.
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FormStackWindow*>(w) || (mainWindows && qobject_cast<MainWindow*>(w))) left << w;
    for (const QPointer<QWidget>& w : left)
        if (w) {
            // Switched off so that the window is deleted by the next line alone.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
    // Runs the deletions still queued by deleteLater() before the form stack is emptied.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormStack().reset();
}

void RegisterProgramWindows()
{
    // No report handler: "様式出力" says, as the program does, that the report
    // library is not loaded. A test that opens the report selection wires the
    // library (ReportLibraryWiring.h), whose handler opens the real one.
    RegisterMenuWindows({});
    RegisterPlanningWindows();
    RegisterProjectWindows();
    RegisterGeoWindows();
    RegisterFishWindows();
    RegisterPlantWindows();
    RegisterBenthicPlanktonWindows();
    RegisterBirdWindows();
    RegisterAmphibianInsectWindows();
    RegisterPhotoWindows();
    RegisterSpeciesCheckWindows();
    RegisterCatalogWindows();
    RegisterImportantSpeciesWindows();
    RegisterLiteratureWindows();
}

QStringList RegisteredWindowNames()
{
    QStringList names = RegisteredWindows().keys();
    names.sort();
    return names;
}

}  // namespace fendle::test
