#pragma once
// The species-name picker: a small modeless window beside the entry forms
// that searches the species catalog (species and synonyms) of the current
// survey group and keeps the last name the user picked. Entry forms fetch
// that name (Ctrl+E in a species-name column, or on entering the column when
// the input-assist switch is on). The picker never takes the focus from an
// entry form when it appears or changes.
//
// Where the picker stands: open for as long as input assist is switched on
// (StandOpen); otherwise beside the forms that asked it for a name
// (ShowFor), going back into hiding when the last of them closes. It keeps
// its picked name while it is hidden. In view, it follows the window it
// serves (Follow): beside the cell that asks, clear of that window where
// the screen has room, else of the grid the cell is in and the window's
// buttons, else of the grid (PlaceBeside), so that the names it offers
// never cover the rows they go into.
//
// The four members the program uses: the database (which must see the
// catalog tables "種" and "異名"), the picked name, the edition (0 river,
// 1 dam) and the group flags (index 0-6 = group code - 1).

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace fendle {

class Database;

// Where a picker shown for a cell comes up: the cell and the grid (or box)
// it is in, in screen coordinates, the screen area it is kept in, and the
// frame the window system puts round a window; and the window it serves
// (its frame) with the buttons and other grids of that window, which it
// stands clear of where the area has room.
struct AssistPlace {
    QRect cell;
    QRect clearOf;
    QRect area;
    QMargins frame;
    QRect window;
    std::vector<QRect> keepClear;
};

class SpeciesPicker : public QWidget {
    Q_OBJECT
public:
    explicit SpeciesPicker(QWidget* parent = nullptr);
    ~SpeciesPicker() override;

    // Binds the catalog; throws VbError (3078) when the database does not see
    // the catalog tables or their group columns.
    void SetDatabase(const std::shared_ptr<Database>& db);
    // The picked name; empty when nothing was picked.
    QString PickedName() const { return picked_; }
    void SetEdition(int edition);
    int Edition() const { return edition_; }
    void SetGroupFlag(int index, bool on);
    bool GroupFlag(int index) const;

    // Lists the names that contain text (all names of the group for an empty
    // text), species first in catalog order, then synonyms; at most kMaxRows.
    QStringList Search(const QString& text);
    // Picks a listed name (what a click in the list does).
    void Pick(const QString& name);
    // The scientific name (学名) of the species a listed name names: the
    // species of that 種和名, else the species that 異名和名 belongs to; ""
    // when the catalog names none (the list offers Japanese names only).
    QString ScientificNameOf(const QString& name) const;

    // Shown whatever the forms do, for as long as it exists.
    void StandOpen();
    bool StandsOpen() const { return standing_; }
    // Shown for window, a form that asked for a name; hidden again when the
    // last such form closes (unless it stands open). With a place, the
    // picker comes up beside its cell (Follow).
    void ShowFor(QWidget* window, const AssistPlace& place = {});
    // A picker in view follows window, the form it serves now (the form
    // worked in, or whose field asks for a name), without being shown for
    // it: it is placed beside the place's cell when it was hidden, when it
    // served another window, or when it now covers what its place keeps
    // clear (PlaceBeside); otherwise it stays where it stands (where the
    // user may have dragged it).
    void Follow(QWidget* window, const AssistPlace& place);
    // The window it last followed; null before it followed one.
    QWidget* Served() const { return served_; }

    // The frame of a picker of outer size beside a cell, inside area (kGap
    // in from its edges), clear of the most it can be clear of: the window
    // it serves, else the grid and the window's buttons and other grids,
    // else the grid.
    // Round what it stays clear of (the window, or the grid): to the right,
    // else to the left, at the cell's height (else at a height clear of
    // what is in the way); else below, else above, at the cell's column
    // (else clear of what is in the way); else narrower (never below
    // kLeastWidth) on the wider side. When none of these is clear, beside
    // the cell itself, over the grid but clear of the cell.
    static QRect PlaceBeside(const QSize& outer, const AssistPlace& place);
    // The same beside a grid alone (no window or buttons to keep clear of).
    static QRect PlaceBeside(const QSize& outer, const QRect& cell, const QRect& clearOf, const QRect& area);
    static constexpr int kGap = 4;          // pixels between the grid and the picker's frame
    static constexpr int kLeastWidth = 180;  // the narrowest the picker is made beside a wide grid

    static constexpr int kMaxRows = 300;

    QLineEdit* txtSearch = nullptr;
    QListWidget* lstNames = nullptr;
    QLabel* lblPicked = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refresh();
    void formGone(QObject* form);
    // Placed for window, the form it serves now (Follow's rule).
    void placeFor(QWidget* window, const AssistPlace& place);
    QStringList groupColumns() const;

    std::shared_ptr<Database> db_;
    QString picked_;
    int edition_ = 0;
    std::array<bool, 7> groups_{};
    bool standing_ = false;
    std::vector<QPointer<QWidget>> forms_;  // the forms it is shown for
    QPointer<QWidget> served_;              // the window it last followed
    QSize preferred_;                       // the size it comes up at beside a cell
};

}  // namespace fendle
