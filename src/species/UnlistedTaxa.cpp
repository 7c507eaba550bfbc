/*
 * Lets the user register taxa that the catalogue does not list, keeping each at a chosen place
 * among the listed ones. Picking a registration rank fills up to four grids, one per rank from the
 * top list down to the registration list; entering a row in one grid loads its children into the
 * next, and the chain ends by filling the input fields. The state shared by the methods is rank_,
 * lists_ (the rank shown by each grid), rows_ (the loaded rows behind each grid) and busy_, which
 * mutes the grid events during changes made by code. The buttons validate the input, write inside
 * a transaction and then reload the affected list from the database. A search finds a name at one
 * rank, climbs to its ancestors and walks back down, selecting a row in each grid.
 */
#include "species/UnlistedTaxa.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogPosition.h"
#include "species/CatalogRanks.h"
#include "species/CodeAllocator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// The order is fixed by use: check box i stands for entry i - 1, and so does groups[i - 1] in a
// loaded row. The texts are also the names of the yes/no columns in the taxon tables, so changing
// a caption here changes the SQL as well.
const std::array<QString, 7> kGroups = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"),
                                        QStringLiteral("鳥類"), QStringLiteral("両爬哺"), QStringLiteral("昆虫"),
                                        QStringLiteral("プランクトン")};
const QColor kUnlistedColor(255, 224, 192);
const QString kCrLf = QStringLiteral("\r\n");

// Lists shown for each registration rank: the index of the top list's rank.
int TopListRank(int rank) { return rank <= 3 ? 0 : rank - 3; }

}  // namespace

// Builds the widgets and wires their signals, but reads no data; Form_Load fills the combo boxes
// and loads the first lists.
Mokuroku::Mokuroku(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Mokuroku"));
    setWindowTitle(QStringLiteral("目録未掲載種登録"));
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    root->addWidget(title);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("登録目録階層"), this));
    Cmb_TMoku = new QComboBox(this);
    Cmb_TMoku->setObjectName(QStringLiteral("Cmb_TMoku"));
    top->addWidget(Cmb_TMoku);
    auto* groupFrame = new QGroupBox(QStringLiteral("調査項目"), this);
    auto* groupRow = new QHBoxLayout(groupFrame);
    for (int i = 1; i <= 7; ++i) {
        Chk_BName[i] = new QCheckBox(kGroups[size_t(i - 1)], groupFrame);
        groupRow->addWidget(Chk_BName[i]);
        // clicked fires on user action only, so the setChecked calls in Form_Load and
        // GroupFilterClicked do not start a query.
        connect(Chk_BName[i], &QCheckBox::clicked, this, [this, i] { GroupFilterClicked(i); });
    }
    top->addWidget(groupFrame, 1);
    root->addLayout(top);

    auto* searchRow = new QHBoxLayout;
    auto* searchFrame = new QGroupBox(QStringLiteral("検索対象"), this);
    auto* optRow = new QHBoxLayout(searchFrame);
    auto* searchGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        OptKensaku[i] = new QRadioButton(searchFrame);
        searchGroup->addButton(OptKensaku[i], i);
        optRow->addWidget(OptKensaku[i]);
    }
    searchRow->addWidget(searchFrame);
    searchRow->addWidget(new QLabel(QStringLiteral("検索目録名"), this));
    Txt_Kensaku = new QLineEdit(this);
    Txt_Kensaku->setObjectName(QStringLiteral("Txt_Kensaku"));
    Txt_Kensaku->installEventFilter(this);
    searchRow->addWidget(Txt_Kensaku, 1);
    Command1[1] = new QPushButton(QStringLiteral("検  索"), this);
    Command1[1]->setAutoDefault(false);
    searchRow->addWidget(Command1[1]);
    root->addLayout(searchRow);

    auto* grids = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        vaSpread1[i] = new SpreadGrid(this);
        vaSpread1[i]->setObjectName(QStringLiteral("vaSpread1_%1").arg(i));
        vaSpread1[i]->SetMaxCols(6);
        vaSpread1[i]->SetOperationMode(OperationSingle);
        vaSpread1[i]->SetColWidth(1, 16);
        vaSpread1[i]->SetColWidth(2, 16);
        vaSpread1[i]->SetMaxRows(0);
        grids->addWidget(vaSpread1[i], 1);
        // A move within the same row changes nothing below it, so only a new row counts. Grids at
        // or beyond lists_.size() are unused at the current rank and have no entry in lists_ to
        // look up.
        connect(vaSpread1[i], &SpreadGrid::LeaveCell, this, [this, i](int, int row, int, int newRow, bool&) {
            if (busy_ || newRow <= 0 || newRow == row || i >= int(lists_.size())) return;
            RowEntered(i, newRow);
        });
    }
    root->addLayout(grids, 1);

    auto* input = new QGridLayout;
    const QStringList labels = {QStringLiteral("和名"), QString(), QStringLiteral("学名"), QStringLiteral("亜種小名"),
                                QStringLiteral("変種小名"), QStringLiteral("品種小名")};
    // Two label and field pairs per layout row: field 3 goes to row 1, with its label in column 2
    // and its edit box in column 3. Label 1 starts empty because ChooseRank sets it to the name
    // column of the chosen rank.
    for (int i = 0; i < 6; ++i) {
        Label1[i] = new QLabel(labels[i], this);
        Text2[i] = new QLineEdit(this);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        input->addWidget(Label1[i], i / 2, (i % 2) * 2);
        input->addWidget(Text2[i], i / 2, (i % 2) * 2 + 1);
    }
    auto* levels = new QHBoxLayout;
    const QStringList levelNames = {QStringLiteral("種"), QStringLiteral("亜種"), QStringLiteral("変種"), QStringLiteral("品種")};
    auto* levelGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(levelNames[i], this);
        // The button id is the level number that is stored with a species: 0 species, 1
        // subspecies, 2 variety, 3 form.
        levelGroup->addButton(Option1[i], i);
        levels->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this] { LowerNameInputs(); });
    }
    input->addLayout(levels, 3, 0, 1, 4);
    input->addWidget(new QLabel(QStringLiteral("同定文献"), this), 4, 0);
    Cmb_DBunken = new QComboBox(this);
    Cmb_DBunken->setObjectName(QStringLiteral("Cmb_DBunken"));
    input->addWidget(Cmb_DBunken, 4, 1, 1, 2);
    Command3 = new QPushButton(QStringLiteral("同定文献登録"), this);
    Command3->setAutoDefault(false);
    input->addWidget(Command3, 4, 3);
    auto* addFrame = new QGroupBox(QStringLiteral("追加調査項目"), this);
    auto* addRow = new QHBoxLayout(addFrame);
    for (int i = 1; i <= 7; ++i) {
        Chk_Add_BName[i] = new QCheckBox(kGroups[size_t(i - 1)], addFrame);
        addRow->addWidget(Chk_Add_BName[i]);
    }
    input->addWidget(addFrame, 5, 0, 1, 4);
    root->addLayout(input);

    auto* buttons = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("上に追加"), QStringLiteral("下に追加"), QStringLiteral("追加"),
                                  QStringLiteral("修正"), QStringLiteral("削除")};
    for (int i = 0; i < 5; ++i) {
        Command2[i] = new QPushButton(captions[i], this);
        Command2[i]->setAutoDefault(false);
        buttons->addWidget(Command2[i]);
        // The index is passed on to Button, Checks and InsertTaxon: 0 adds above, 1 adds below, 2
        // adds the first entry, 3 modifies and 4 deletes. Reordering the captions would change
        // what each button does.
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Button(i); });
    }
    buttons->addStretch(1);
    Command1[0] = new QPushButton(QStringLiteral("終了"), this);
    Command1[0]->setIcon(QIcon(PictureStore::instance().picture(PictureStore::ExitButton)));
    Command1[0]->setAutoDefault(false);
    buttons->addWidget(Command1[0]);
    root->addLayout(buttons);
    setMinimumSize(900, 640);

    // activated is emitted for a choice by the user, not for setCurrentIndex, which is why
    // Form_Load calls ChooseRank itself.
    connect(Cmb_TMoku, &QComboBox::activated, this, [this](int) { ChooseRank(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Search(); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { OpenModelessWindow(QStringLiteral("DBun_Catalog"), this, QStringLiteral("同定文献登録")); });
}

// Makes Enter in the search box run the search. The key press is consumed then; with Shift held it
// goes on to the base class like any other event.
bool Mokuroku::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Txt_Kensaku && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            Search();
            return true;
        }
    }
    return FormStackWindow::eventFilter(watched, event);
}

// Prepares the form for the last rank, species. The group boxes must be set before ChooseRank
// runs, because the list queries read their state.
void Mokuroku::Form_Load()
{
    DBunkenDataLoad();
    for (int i = 1; i <= 6; ++i) Chk_BName[i]->setChecked(true);
    // The seventh group is offered only when Systemflag is 1. Otherwise its filter box stays
    // hidden and unchecked, so QueryList never sees all seven boxes checked and always adds a
    // group condition.
    const bool dam = AppConfig.Systemflag == 1;
    Chk_BName[7]->setVisible(dam);
    Chk_Add_BName[7]->setVisible(dam);
    Chk_BName[7]->setChecked(dam);
    Chk_Add_BName[7]->setChecked(false);
    for (const CatalogRank& r : CatalogRanks()) Cmb_TMoku->addItem(r.rank);
    Cmb_TMoku->setCurrentIndex(kCatalogRankCount - 1);
    ChooseRank();
}

// Fills the reference combo with the title as text and the code as item data. ShowRegistrationRow
// finds an entry by that code and WriteNameFields stores both. A read error is reported and leaves
// the entries added so far.
void Mokuroku::DBunkenDataLoad()
{
    Cmb_DBunken->clear();
    RecordsetPtr rs;
    if (OpenRecordset(QStringLiteral("T_同定文献カタログ"), rs, QStringLiteral("SELECT * FROM T_同定文献カタログ"), true,
                      kRsReadOnly)) {
        try {
            while (!rs->Eof()) {
                Cmb_DBunken->addItem(rs->Fields(QStringLiteral("文献名")).StrOr(),
                                     int(rs->Fields(QStringLiteral("文献コード")).LngOr(-1)));
                rs->MoveNext();
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
        }
    }
    // addItem makes the first entry current in an empty combo, so the selection is cleared to
    // force a deliberate choice; Checks refuses an index below 0.
    Cmb_DBunken->setCurrentIndex(-1);
}

// Switches the form to another registration rank: resets the grids and inputs, rebuilds lists_,
// sets the headers and loads the top list. Choosing the current rank again returns at once and
// does not reload anything.
void Mokuroku::ChooseRank()
{
    const int chosen = Cmb_TMoku->currentIndex();
    if (chosen == rank_ || chosen < 0) return;
    busy_ = true;
    Txt_Kensaku->setEnabled(true);
    for (int i = 0; i < 4; ++i) {
        rows_[size_t(i)].clear();
        vaSpread1[i]->SetMaxRows(0);
        vaSpread1[i]->setEnabled(false);
        for (int c = 1; c <= 6; ++c) vaSpread1[i]->SetHeaderText(0, c, QString());
    }
    for (QPushButton* b : Command2) b->setEnabled(false);
    for (QLineEdit* t : Text2) t->clear();
    Cmb_DBunken->setCurrentIndex(-1);
    Option1[0]->setChecked(true);

    // rank_ has to be set before the code below, since the labels, lists_ and the load at the end
    // are all derived from it.
    rank_ = chosen;
    const CatalogRank& r = CatalogRanks()[size_t(rank_)];
    Label1[0]->setText(QStringLiteral("和名"));
    Label1[1]->setText(r.nameColumn);
    const bool species = rank_ == kCatalogRankCount - 1;
    Label1[2]->setVisible(species);
    Text2[2]->setVisible(species);
    for (QRadioButton* o : Option1) o->setVisible(species);
    Txt_Kensaku->setEnabled(rank_ != 0);

    lists_.clear();
    // Gives one to four consecutive ranks, ending at the registration rank, so they fit the four
    // grids. Rank 2 shows ranks 0, 1, 2; rank 3 shows 0 to 3; rank 6 shows 3 to 6.
    for (int k = TopListRank(rank_); k <= rank_; ++k) lists_.push_back(k);
    for (int i = 0; i < 4; ++i) {
        const bool used = i < int(lists_.size());
        OptKensaku[i]->setVisible(used);
        if (!used) continue;
        const CatalogRank& lr = CatalogRanks()[size_t(lists_[size_t(i)])];
        OptKensaku[i]->setText(lr.rank);
        vaSpread1[i]->SetHeaderText(0, 1, i == 3 ? QStringLiteral("和名") : lr.wameiColumn);
        vaSpread1[i]->SetHeaderText(0, 2, lr.nameColumn);
        vaSpread1[i]->setEnabled(true);
        // Only the registration list of the species rank carries the lower names and the
        // scientific name. Columns 3 to 6 stay hidden in the other lists, where QueryList returns
        // Null for them.
        const bool lower = species && i == RegistrationList();
        if (lower) {
            vaSpread1[i]->SetHeaderText(0, 3, QStringLiteral("亜種小名"));
            vaSpread1[i]->SetHeaderText(0, 4, QStringLiteral("変種小名"));
            vaSpread1[i]->SetHeaderText(0, 5, QStringLiteral("品種小名"));
            vaSpread1[i]->SetHeaderText(0, 6, QStringLiteral("学名"));
        }
        for (int c = 3; c <= 6; ++c) {
            vaSpread1[i]->SetCol(c);
            vaSpread1[i]->SetColHidden(!lower);
        }
    }
    OptKensaku[0]->setChecked(true);
    lastSearch_.clear();
    hits_ = 0;
    busy_ = false;
    LowerNameInputs();
    // Selecting the first row sets off the chain through RowEntered that fills the lists below.
    // With an empty top list nothing is selected and the buttons stay disabled as set above.
    if (LoadList(0, {}) && !rows_[0].empty()) SelectRow(0, 1);
}

// Shows the three lower name fields for species only and enables them as far as the chosen level
// reaches.
void Mokuroku::LowerNameInputs()
{
    const bool species = rank_ == kCatalogRankCount - 1;
    int level = 0;
    for (int i = 0; i < 4; ++i)
        if (Option1[i]->isChecked()) level = i;
    for (int i = 3; i <= 5; ++i) {
        Label1[i]->setVisible(species);
        Text2[i]->setVisible(species);
        // Field 3 needs level 1, field 4 level 2 and field 5 level 3. For a variety (level 2) the
        // subspecies and variety fields are open and the form field is locked.
        Text2[i]->setEnabled(species && level >= i - 2);
    }
}

// Reads listed and unlisted taxa of one list as a single ordered set, without touching the grids,
// so Search can also use it for lookups. On failure it returns false with out empty; the error is
// shown only when report is set.
bool Mokuroku::QueryList(int list, const TaxonListFilter& filter, std::vector<TaxonListRow>& out, bool report)
{
    out.clear();
    const int rank = lists_[size_t(list)];
    const CatalogRank& r = CatalogRanks()[size_t(rank)];
    const bool lower = rank == kCatalogRankCount - 1 && list == RegistrationList();
    const QString T = QStringLiteral("[%1]").arg(r.rank), U = QStringLiteral("[%1]").arg(r.unlistedTable);
    const QString C = r.codeColumn, W = r.wameiColumn, N = r.nameColumn;
    // The parent code comes from the column named after the code of the list above. The first list
    // has no list above it, so its rows get parent code 0.
    const QString Q = list > 0 ? CatalogRanks()[size_t(lists_[size_t(list - 1)])].codeColumn : QString();
    bool allGroups = true;
    // With all seven boxes checked no group condition is added, so taxa that belong to no group
    // are listed too. Any narrower choice drops them.
    for (int i = 1; i <= 7; ++i) allGroups = allGroups && Chk_BName[i]->isChecked();

    SqlParams params;
    // Builds one half of the UNION and appends its bound values to params. UNION pairs columns by
    // position, so both halves must name the same columns in the same order; an added column needs
    // a counterpart in the other half.
    auto part = [&](bool unlisted) {
        const QString X = unlisted ? U : T;
        QString s = QStringLiteral("SELECT ");
        s += Q.isEmpty() ? QStringLiteral("0 AS 親コード, ") : QStringLiteral("%1.[%2] AS 親コード, ").arg(X, Q);
        s += QStringLiteral("%1.[%2] AS コード, %1.[%3] AS 和名, %1.[%4] AS 名称, ").arg(X, C, W, N);
        if (lower)
            s += QStringLiteral("%1.学名 AS 学名, %1.亜種小名 AS 亜種小名, %1.品種小名 AS 品種小名, %1.変種小名 AS 変種小名, "
                                "%1.生物種細分類コード AS 生物種細分類コード, ")
                     .arg(X);
        else
            s += QStringLiteral("Null AS 学名, Null AS 亜種小名, Null AS 品種小名, Null AS 変種小名, '0' AS 生物種細分類コード, ");
        // Listed taxa sort at ten times their order number, and an unlisted one at its anchor's
        // value plus its relative position. With an anchor of order number 12, the anchor sorts at
        // 120 and positions -1 and 2 at 119 and 122. If no listed taxon matches the position code,
        // the LEFT JOIN still keeps the row, but its sort value is Null and the relative position
        // decides.
        if (!unlisted)
            s += QStringLiteral("%1.[%2] AS 追加位置コード, 0 AS 相対追加位置, Null AS 同定文献, -1 AS 文献コード, "
                                "%1.[整列番号] * 10 AS 整列順, False AS 未掲載フラグ")
                     .arg(T, C);
        else
            s += QStringLiteral("%1.[%2] AS 追加位置コード, %1.相対追加位置 AS 相対追加位置, %1.同定文献 AS 同定文献, "
                                "%1.文献コード AS 文献コード, (%3.[整列番号] * 10) + %1.相対追加位置 AS 整列順, True AS 未掲載フラグ")
                     .arg(U, r.positionColumn, T);
        for (const QString& g : kGroups) s += QStringLiteral(", %1.[%2] AS [%2]").arg(X, g);
        if (unlisted)
            s += QStringLiteral(" FROM %1 LEFT JOIN %2 ON %2.[%3] = %1.[%4] WHERE (%1.[%5] = 0 OR %1.[%5] Is Null)")
                     .arg(U, T, C, r.positionColumn, r.canonicalColumn);
        else
            s += QStringLiteral(" FROM ") + T;
        // The unlisted half already has a WHERE with its OR in parentheses, so further conditions
        // are joined with AND there, while the listed half starts its own WHERE.
        QString cond;
        switch (filter.kind) {
        case TaxonListFilter::Parent:
            cond = QStringLiteral("%1.[%2] = ?").arg(X, r.parentColumn);
            params.push_back(filter.value);
            break;
        case TaxonListFilter::Code:
            cond = QStringLiteral("%1.[%2] = ?").arg(X, C);
            params.push_back(filter.value);
            break;
        case TaxonListFilter::Search:
            cond = QStringLiteral("(%1.[%2] Like ? OR %1.[%3] Like ?)").arg(X, W, N);
            // The pattern is bound twice because the condition has two placeholders, one for the
            // Japanese name and one for the name column.
            params.push_back(filter.value);
            params.push_back(filter.value);
            break;
        case TaxonListFilter::None:
            break;
        }
        QStringList groups;
        if (!allGroups)
            for (int i = 1; i <= 7; ++i)
                if (Chk_BName[i]->isChecked()) groups << QStringLiteral("(%1.[%2] = True)").arg(X, kGroups[size_t(i - 1)]);
        QStringList where;
        if (!cond.isEmpty()) where << cond;
        if (!groups.isEmpty()) where << QStringLiteral("(") + groups.join(QStringLiteral(" OR ")) + QStringLiteral(")");
        if (!where.isEmpty()) s += (unlisted ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + where.join(QStringLiteral(" AND "));
        return s;
    };
    // The halves are built in separate statements because each call appends to params. The values
    // must follow the order of the placeholders in the text, and within one expression the order
    // of the two calls would not be guaranteed.
    QString sql = part(false);
    sql += QStringLiteral(" UNION ") + part(true) + QStringLiteral(" ORDER BY 整列順, 相対追加位置");

    RecordsetPtr rs;
    if (report) {
        if (!OpenRecordset(r.rank, rs, sql, true, kRsReadOnly, params)) return false;
    } else {
        try {
            rs = AppDb.InputDb->OpenRecordset(sql, kRsReadOnly, params);
        } catch (const VbError&) {
            return false;
        }
    }
    try {
        while (!rs->Eof()) {
            TaxonListRow row;
            row.parent = rs->Fields(QStringLiteral("親コード")).LngOr(0);
            row.code = rs->Fields(QStringLiteral("コード")).LngOr(0);
            row.wamei = rs->Fields(QStringLiteral("和名")).StrOr();
            row.name = rs->Fields(QStringLiteral("名称")).StrOr();
            row.gakumei = rs->Fields(QStringLiteral("学名")).StrOr();
            row.subspecies = rs->Fields(QStringLiteral("亜種小名")).StrOr();
            row.variety = rs->Fields(QStringLiteral("変種小名")).StrOr();
            row.form = rs->Fields(QStringLiteral("品種小名")).StrOr();
            row.level = rs->Fields(QStringLiteral("生物種細分類コード")).StrOr(QStringLiteral("0"));
            row.unlisted = rs->Fields(QStringLiteral("未掲載フラグ")).BoolOr();
            row.anchor = rs->Fields(QStringLiteral("追加位置コード")).LngOr(0);
            row.position = rs->Fields(QStringLiteral("相対追加位置")).LngOr(0);
            row.document = rs->Fields(QStringLiteral("同定文献")).StrOr();
            row.documentCode = rs->Fields(QStringLiteral("文献コード")).LngOr(-1);
            for (int g = 0; g < 7; ++g) row.groups[size_t(g)] = rs->Fields(kGroups[size_t(g)]).BoolOr();
            out.push_back(row);
            rs->MoveNext();
        }
    } catch (const VbError& e) {
        if (report) ShowErrorMessage(e.info(), QString());
        // Rows read before the error are dropped, so a caller never works with a partial list.
        out.clear();
        return false;
    }
    return true;
}

// Loads one list and paints it, unlisted taxa in their own colour. Lists below are not reloaded
// here; RowEntered does that. On failure this list and those below are emptied, so no old rows
// remain under a failed query.
bool Mokuroku::LoadList(int list, const TaxonListFilter& filter)
{
    std::vector<TaxonListRow> rows;
    const bool ok = QueryList(list, filter, rows);
    if (!ok) {
        ClearListsFrom(list);
        return false;
    }
    // Resizing the grid may move its active cell, and the LeaveCell handler must not react while
    // grid and rows_ disagree. busy_ is a plain flag, not a counter: it is false on return even if
    // the caller had set it.
    busy_ = true;
    SpreadGrid* g = vaSpread1[list];
    g->SetReDraw(false);
    g->SetMaxRows(0);
    g->SetMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const TaxonListRow& r = rows[size_t(i)];
        const QStringList cells = {r.wamei, r.name, r.subspecies, r.variety, r.form, r.gakumei};
        for (int c = 1; c <= 6; ++c) {
            g->SetText(c, i + 1, cells[c - 1]);
            g->SetCol(c);
            g->SetRow(i + 1);
            g->SetCellType(CellTypeStaticText);
            g->SetBackColor(r.unlisted ? kUnlistedColor : QColor(Qt::white));
        }
    }
    g->SetReDraw(true);
    // Grid row i shows element i - 1 of this vector. Methods that read the current row depend on
    // the two staying in step.
    rows_[size_t(list)] = std::move(rows);
    busy_ = false;
    return true;
}

// Empties the given list and those below it, in the grid and in rows_ together.
void Mokuroku::ClearListsFrom(int list)
{
    busy_ = true;
    for (int i = list; i < int(lists_.size()); ++i) {
        rows_[size_t(i)].clear();
        vaSpread1[i]->SetMaxRows(0);
    }
    busy_ = false;
}

// Returns the active row counted from 1, or 0 when the list does not exist or the grid points at
// no loaded row. Callers must test for 0 before they index rows_ with the result minus 1.
int Mokuroku::CurrentRow(int list) const
{
    if (list < 0 || list >= int(lists_.size())) return 0;
    const int r = vaSpread1[list]->ActiveRow();
    return r >= 1 && r <= int(rows_[size_t(list)].size()) ? r : 0;
}

// Moves the grid's active cell with events muted and then calls RowEntered directly, so the
// follow-up work runs once whether or not the grid raises an event for the move.
void Mokuroku::SelectRow(int list, int row)
{
    busy_ = true;
    vaSpread1[list]->SetActiveCell(std::max(1, vaSpread1[list]->ActiveCol()), row);
    busy_ = false;
    RowEntered(list, row);
}

// Reacts to a newly current row: loads its children into the next list, sets the inputs and
// buttons, and selects the first child. That selection comes back here for the next list, so one
// call runs down to the registration list or to the first empty one.
void Mokuroku::RowEntered(int list, int row)
{
    if (row < 1 || row > int(rows_[size_t(list)].size())) return;
    const int32_t code = rows_[size_t(list)][size_t(row - 1)].code;
    const int last = RegistrationList();
    if (list < last) {
        // Without children the deeper lists must be emptied too, since they would still show
        // descendants of the row selected before.
        if (!LoadList(list + 1, {TaxonListFilter::Parent, code}) || rows_[size_t(list + 1)].empty()) ClearListsFrom(list + 1);
    }
    auto setInput = [this](bool on) {
        for (QLineEdit* t : Text2) t->setEnabled(on);
        Cmb_DBunken->setEnabled(on);
        for (int i = 1; i <= 7; ++i) Chk_Add_BName[i]->setEnabled(on);
        // Enabling every text field would also open the lower name fields, so the level rule is
        // applied again afterwards.
        if (on) LowerNameInputs();
    };
    if (list == last) {
        setInput(true);
        const bool has = !rows_[size_t(list)].empty();
        Command2[0]->setEnabled(has);
        Command2[1]->setEnabled(has);
        Command2[2]->setEnabled(!has);
        ShowRegistrationRow();
        return;
    }
    setInput(true);
    if (rows_[size_t(list + 1)].empty()) {
        for (QLineEdit* t : Text2) t->clear();
        Cmb_DBunken->setCurrentIndex(-1);
        for (int i : {0, 1, 3, 4}) Command2[i]->setEnabled(false);
        // An empty registration list directly below a selected parent can take its first entry, so
        // the inputs and the plain add button are open. If the gap is higher up there is no parent
        // for a new entry, and the inputs are locked.
        const bool below = list + 1 == last;
        Command2[2]->setEnabled(below);
        if (!below) setInput(false);
        if (below) {
            for (int i = 1; i <= 7; ++i) Chk_Add_BName[i]->setChecked(false);
        }
        return;
    }
    Command2[0]->setEnabled(true);
    Command2[1]->setEnabled(true);
    Command2[2]->setEnabled(false);
    SelectRow(list + 1, 1);
}

// Copies the current registration row into the inputs and sets the buttons to match. An empty list
// allows only the plain add, an unlisted row can be modified or deleted, and a listed row leaves
// the inputs blank with both of those disabled.
void Mokuroku::ShowRegistrationRow()
{
    const int last = RegistrationList();
    const int r = CurrentRow(last);
    auto clearInputs = [this] {
        for (QLineEdit* t : Text2) t->clear();
        Cmb_DBunken->setCurrentIndex(-1);
        for (int i = 1; i <= 7; ++i) Chk_Add_BName[i]->setChecked(false);
        Option1[0]->setChecked(true);
    };
    if (rows_[size_t(last)].empty()) {
        clearInputs();
        for (QPushButton* b : Command2) b->setEnabled(false);
        Command2[2]->setEnabled(true);
    } else if (r >= 1 && rows_[size_t(last)][size_t(r - 1)].unlisted) {
        const TaxonListRow& row = rows_[size_t(last)][size_t(r - 1)];
        Text2[0]->setText(row.wamei);
        Text2[1]->setText(row.name);
        Text2[2]->setText(row.gakumei);
        Text2[3]->setText(row.subspecies);
        Text2[4]->setText(row.variety);
        Text2[5]->setText(row.form);
        // The level is stored as text. Text that is not a number converts to 0 and larger values
        // are cut to 3, so the index stays within the four radio buttons.
        const int level = std::clamp(row.level.toInt(), 0, 3);
        Option1[level]->setChecked(true);
        for (int i = 1; i <= 7; ++i) Chk_Add_BName[i]->setChecked(row.groups[size_t(i - 1)]);
        // findData returns -1 for a code that is not in the combo, which leaves it without a
        // selection. Checks then asks for a reference before the row can be saved.
        Cmb_DBunken->setCurrentIndex(row.document.isEmpty() ? -1 : Cmb_DBunken->findData(int(row.documentCode)));
        Command2[3]->setEnabled(true);
        Command2[4]->setEnabled(true);
    } else {
        clearInputs();
        Command2[3]->setEnabled(false);
        Command2[4]->setEnabled(false);
    }
    // setChecked does not emit clicked, so the lower name fields have to be adjusted here
    // explicitly.
    LowerNameInputs();
}

// Validates the inputs before a button acts and reports the first problem found. The name and
// duplicate checks apply to adding and modifying only; the reference and the survey group are
// required for every button.
bool Mokuroku::Checks(int index)
{
    const QString label = Label1[1]->text();
    // At ranks 1, 3 and 6 both names may be left blank at this point; DuplicateCheck still looks
    // at blank entries afterwards.
    const bool named = rank_ != 1 && rank_ != 3 && rank_ != 6;
    if (index <= 3 && named && Text2[0]->text().isEmpty() && Text2[1]->text().isEmpty()) {
        ShowErrorMessage(QStringLiteral("和名") + QStringLiteral("又は") + label + QStringLiteral("を入力して下さい。"));
        return false;
    }
    if (Cmb_DBunken->currentIndex() < 0) {
        MsgBox(QStringLiteral("同定文献を登録してださい。"), vbExclamation);
        return false;
    }
    bool any = false;
    for (int i = 1; i <= 7; ++i) any = any || Chk_Add_BName[i]->isChecked();
    if (!any) {
        MsgBox(QStringLiteral("調査項目を選択して下さい。"), vbExclamation);
        return false;
    }
    if (index <= 3 && !DuplicateCheck(index == 3)) return false;
    return true;
}

// Compares the entered names with the rows loaded in the registration list, which are the siblings
// under the selected parent that pass the group filter. Empty names never count as equal to each
// other in the two name comparisons.
bool Mokuroku::DuplicateCheck(bool modify)
{
    const int last = RegistrationList();
    const auto& rows = rows_[size_t(last)];
    const int current = CurrentRow(last);
    const QString label = Label1[1]->text();
    const QString w = Text2[0]->text(), n = Text2[1]->text();
    const bool species = rank_ == kCatalogRankCount - 1;
    for (int i = 0; i < int(rows.size()); ++i) {
        // When modifying, the row being edited is skipped; otherwise saving it with an unchanged
        // name would be refused as its own duplicate.
        if (modify && i + 1 == current) continue;
        const TaxonListRow& r = rows[size_t(i)];
        if (!w.isEmpty() && w == r.wamei) {
            ShowErrorMessage(QStringLiteral("和名") + QStringLiteral("が重複しています。"));
            return false;
        }
        if (!n.isEmpty() && n == r.name) {
            if (!species) {
                ShowErrorMessage(label + QStringLiteral("が重複しています。"));
                return false;
            }
            // Species entries may share the species name as long as one lower name differs. Two
            // subspecies of one species pass, while the same four parts again are refused.
            if (Text2[3]->text() == r.subspecies && Text2[4]->text() == r.variety && Text2[5]->text() == r.form) {
                ShowErrorMessage(QStringLiteral("種小名") + QStringLiteral("が重複しています。"));
                return false;
            }
        }
        if (w.isEmpty() && n.isEmpty() && rows.size() > 1 && r.wamei.isEmpty() && r.name.isEmpty()) {
            ShowErrorMessage(QStringLiteral("和名") + QStringLiteral("又は") + label + QStringLiteral("を入力して下さい。"));
            return false;
        }
    }
    return true;
}

// Appends the column names and values that insert and update have in common. Both lists must grow
// in step, because the callers pair them by position and bind the values in that order.
void Mokuroku::WriteNameFields(QStringList& columns, SqlParams& values) const
{
    const CatalogRank& r = CatalogRanks()[size_t(rank_)];
    columns << r.wameiColumn;
    values.push_back(TextOrNull(Text2[0]->text()));
    if (rank_ != kCatalogRankCount - 1) {
        columns << r.nameColumn;
        values.push_back(TextOrNull(Text2[1]->text()));
    } else {
        int level = 0;
        for (int i = 0; i < 4; ++i)
            if (Option1[i]->isChecked()) level = i;
        columns << QStringLiteral("学名") << QStringLiteral("生物種細分類コード");
        values.push_back(TextOrNull(Text2[2]->text()));
        values.push_back(Value(QString::number(level)));
        const QStringList parts = {QStringLiteral("種小名"), QStringLiteral("亜種小名"), QStringLiteral("変種小名"),
                                   QStringLiteral("品種小名")};
        const std::array<QLineEdit*, 4> boxes = {Text2[1], Text2[3], Text2[4], Text2[5]};
        for (int i = 0; i < 4; ++i) {
            columns << parts[i];
            // Parts below the chosen level are stored as Null even if their locked fields still
            // hold text. At level 1 the species and subspecies names are written, and the variety
            // and form names become Null.
            values.push_back(i <= level ? TextOrNull(boxes[size_t(i)]->text()) : Value::null());
        }
    }
    columns << QStringLiteral("同定文献") << QStringLiteral("文献コード");
    values.push_back(TextOrNull(Cmb_DBunken->currentText()));
    values.push_back(Value(Cmb_DBunken->currentData().toInt()));
    for (int i = 1; i <= 7; ++i) {
        columns << kGroups[size_t(i - 1)];
        values.push_back(Value(Chk_Add_BName[i]->isChecked()));
    }
}

// Adds the entered taxon above (0) or below (1) the current row, or as the first entry of an empty
// list (2). Making room, allocating the code and inserting share one transaction; an error throws
// before commit, is shown and gives false.
bool Mokuroku::InsertTaxon(int how)
{
    const int last = RegistrationList();
    const CatalogRank& r = CatalogRanks()[size_t(rank_)];
    const PositionTable pt = TaxonPositionTable(rank_);
    int32_t anchor = 0;
    int n = 0;
    if (how < 2) {
        const int cur = CurrentRow(last);
        if (cur < 1) return false;
        const TaxonListRow& row = rows_[size_t(last)][size_t(cur - 1)];
        // A listed row serves as the anchor itself, at position 0. An unlisted row passes on its
        // own anchor and position, so the new entry joins the same series around one listed taxon.
        anchor = row.unlisted ? row.anchor : row.code;
        n = NewPosition(row.unlisted ? row.position : 0, how == 0);
    }
    int32_t parent = 0;
    // Below the top rank the new entry belongs to the row selected in the list above, and without
    // one there is nothing to attach it to. The top rank has no parent column to write.
    if (rank_ != 0) {
        const int p = CurrentRow(last - 1);
        if (p < 1) return false;
        parent = rows_[size_t(last - 1)][size_t(p - 1)].code;
    }
    Database& db = *AppDb.InputDb;
    try {
        WorkspaceTransaction tx;
        tx.require();
        ErrInfo err;
        // The slot is freed before the insert, so the new row can take position n. Mode 2 has no
        // neighbours and needs no shift.
        if (how < 2 && !MakeRoom(db, pt, anchor, n, &err)) throw VbError(err);
        int32_t code = 0;
        if (AllocateCode(db, UnlistedTaxonCodeRange(rank_), &code, &err) != AllocateResult::Allocated) {
            // A refusal without error details gets a message of its own, so the user does not see
            // an empty error.
            if (!err.isSet()) err = ErrInfo{kErrOverflow, QStringLiteral("コードを発行できません。"), {}};
            throw VbError(err);
        }
        // With no neighbour to refer to, the first entry is anchored to its own code at position
        // 0. This can only be done once the code has been allocated.
        if (how == 2) anchor = code;
        QStringList columns;
        SqlParams values;
        if (rank_ != 0) {
            columns << r.parentColumn;
            values.push_back(parent);
        }
        columns << r.codeColumn;
        values.push_back(code);
        WriteNameFields(columns, values);
        // The plankton group is not offered in the river edition.
        if (AppConfig.Systemflag != 1) values[size_t(columns.indexOf(QStringLiteral("プランクトン")))] = Value(false);
        columns << r.positionColumn << QStringLiteral("相対追加位置") << QStringLiteral("追加日");
        values.push_back(anchor);
        values.push_back(n);
        values.push_back(Value(QDate::currentDate()));
        QStringList marks;
        // The brackets are added last because the lookup of the plankton column above searches for
        // the plain name and would not find a bracketed one.
        for (QString& c : columns) {
            c = QStringLiteral("[%1]").arg(c);
            marks << QStringLiteral("?");
        }
        if (db.Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                           .arg(r.unlistedTable, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values) != 1)
            throw VbError(ErrInfo{3021, QStringLiteral("登録できませんでした。"), {}});
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Overwrites the names, reference and groups of the current row. Code, parent and position are not
// among the updated columns, so the entry keeps its place in the list.
bool Mokuroku::ModifyTaxon()
{
    const int last = RegistrationList();
    const int cur = CurrentRow(last);
    if (cur < 1) return false;
    const TaxonListRow& row = rows_[size_t(last)][size_t(cur - 1)];
    const CatalogRank& r = CatalogRanks()[size_t(rank_)];
    Database& db = *AppDb.InputDb;
    try {
        WorkspaceTransaction tx;
        tx.require();
        QStringList columns;
        SqlParams values;
        WriteNameFields(columns, values);
        QStringList sets;
        for (const QString& c : columns) sets << QStringLiteral("[%1] = ?").arg(c);
        // The code is bound last because its placeholder stands in the WHERE clause, after those
        // of the SET list.
        values.push_back(row.code);
        const long changed = db.Execute(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?")
                                            .arg(r.unlistedTable, sets.join(QStringLiteral(", ")), r.codeColumn),
                                        values);
        // A row that is gone (deleted elsewhere) is a failure, not a done edit.
        if (changed != 1) throw VbError(ErrInfo{3021, QStringLiteral("修正するデータが見つかりません。"), {}});
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

QString Mokuroku::NameLines(const TaxonListRow& row) const
{
    const CatalogRank& r = CatalogRanks()[size_t(rank_)];
    return r.wameiColumn + QStringLiteral("：") + row.wamei + kCrLf + r.nameColumn + QStringLiteral("：") + row.name + kCrLf;
}

// Deletes the current registration row unless other data still refers to it. The reference check
// comes first and stops the deletion with a message naming what must be removed beforehand.
bool Mokuroku::DeleteTaxon()
{
    const int last = RegistrationList();
    const int cur = CurrentRow(last);
    if (cur < 1) return false;
    const TaxonListRow row = rows_[size_t(last)][size_t(cur - 1)];
    const bool species = rank_ == kCatalogRankCount - 1;
    if (!species && MsgBox(kCrLf + NameLines(row) + kCrLf + QStringLiteral("上記のデータを削除します。よろしいですか？"),
                           vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK)
        return false;
    // What still refers to the taxon: the next lower rank's registrations,
    // or for a species its added synonyms.
    QString table, column, what;
    if (!species) {
        // The index rank_ + 1 is valid here because species, the last rank, takes the other
        // branch.
        const CatalogRank& lower = CatalogRanks()[size_t(rank_ + 1)];
        table = lower.unlistedTable;
        column = lower.parentColumn;
        what = lower.rank;
    } else {
        table = QStringLiteral("異名_未掲載");
        column = QStringLiteral("種コード");
        what = QStringLiteral("異名");
    }
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(table, column), true, kRsReadOnly,
                       {row.code}))
        return false;
    if (!rs->Eof()) {
        ShowErrorMessage(QStringLiteral("削除できません！！") + kCrLf + kCrLf + NameLines(row) + kCrLf +
                         QStringLiteral("上記に関連する") + what + QStringLiteral("データを削除後、再度実行して下さい。"));
        return false;
    }
    // The recordset of the check is released before the write transaction begins.
    rs.reset();
    try {
        WorkspaceTransaction tx;
        tx.require();
        ErrInfo err;
        // Anchor and position are the values read when the list was loaded; they tell the helper
        // which series of entries the row belongs to.
        if (!DeleteAndCloseUp(*AppDb.InputDb, TaxonPositionTable(rank_), row.code, row.anchor, row.position, &err)) {
            if (!err.isSet()) err = ErrInfo{3021, QStringLiteral("削除するデータが見つかりません。"), {}};
            throw VbError(err);
        }
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Runs one of the five edit buttons: check, write, reload, then restore a sensible selection. When
// the check or the write fails nothing is reloaded, so the typed input stays for correction.
void Mokuroku::Button(int index)
{
    if (rank_ < 0 || lists_.empty() || !Checks(index)) return;
    const int last = RegistrationList();
    const int before = CurrentRow(last);
    const int col = std::max(1, vaSpread1[last]->ActiveCol());
    bool ok = false;
    switch (index) {
    case 0:
    case 1:
        ok = InsertTaxon(index);
        break;
    case 2:
        ok = InsertTaxon(2);
        break;
    case 3:
        ok = ModifyTaxon();
        break;
    case 4:
        ok = DeleteTaxon();
        break;
    default:
        break;
    }
    if (!ok) return;
    if (last == 0) {
        LoadList(0, {});
    } else {
        const int p = CurrentRow(last - 1);
        if (p >= 1) {
            busy_ = true;
            // Entering the parent row again reloads the registration list from the database. It
            // also selects the first row, so the wanted row is set afterwards.
            RowEntered(last - 1, p);
            busy_ = false;
        }
    }
    // The row that was current stays current after an insert when the new entry is listed too.
    // Adding above row 4 pushes that row to 5, so the target is 5; adding below leaves it at 4.
    // After deleting the last of 6 rows the target is 5, and 0 when the list is now empty.
    int target = 0;
    switch (index) {
    case 0: target = before + 1; break;
    case 1:
    case 3: target = before; break;
    case 2: target = 1; break;
    case 4: target = std::min(before, int(rows_[size_t(last)].size())); break;
    default: break;
    }
    if (target >= 1 && target <= int(rows_[size_t(last)].size())) {
        busy_ = true;
        vaSpread1[last]->SetActiveCell(col, target);
        busy_ = false;
        RowEntered(last, target);
    } else {
        ShowRegistrationRow();
    }
}

// Applies a change of the group filter and reloads the top list. At least one group has to stay
// checked, so clearing the last box checks it again.
void Mokuroku::GroupFilterClicked(int box)
{
    bool any = false;
    for (int i = 1; i <= 7; ++i) any = any || Chk_BName[i]->isChecked();
    if (!any) Chk_BName[box]->setChecked(true);
    if (!lists_.empty()) LoadList(0, {});
}

// Finds the typed text at the chosen rank and shows the match in its place in all lists. Repeating
// the same search moves on to the next match. Empty text only resets this state.
void Mokuroku::Search()
{
    const QString text = Txt_Kensaku->text();
    if (text.isEmpty()) {
        lastSearch_.clear();
        hits_ = 0;
        return;
    }
    if (lists_.empty()) return;
    int target = 0;
    for (int i = 0; i < int(lists_.size()); ++i)
        if (OptKensaku[i]->isChecked()) target = i;
    // The typed text is a bound pattern: quotes and brackets in it are plain text.
    const QString pattern = QStringLiteral("*") + text + QStringLiteral("*");
    // The groups are part of the key, one digit per box, so changing the filter, rank, target or
    // text starts again at the first match. Groups 1 and 3 alone give 1010000.
    QString groups;
    for (int i = 1; i <= 7; ++i) groups += Chk_BName[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(rank_).arg(target).arg(groups, pattern);
    if (key == lastSearch_) {
        ++hits_;
    } else {
        lastSearch_ = key;
        hits_ = 0;
    }
    std::vector<TaxonListRow> found;
    if (!QueryList(target, {TaxonListFilter::Search, pattern}, found)) return;
    if (found.empty()) {
        MsgBox(QStringLiteral("検索条件 [") + text + QStringLiteral("]") + kCrLf + QStringLiteral("に一致するものが見つかりませんでした。"),
               vbInformation);
        return;
    }
    // Wraps round after the last match: with three matches, repeated searches show 0, 1, 2 and
    // then 0 again. It also covers a result that has become shorter since the previous search.
    if (hits_ >= int(found.size())) hits_ = 0;
    std::array<int32_t, 4> codes{};
    std::array<bool, 4> known{};
    codes[size_t(target)] = found[size_t(hits_)].code;
    known[size_t(target)] = true;
    // A found row already carries its parent's code, so the climb below needs a query only from
    // the parent upwards. With target 2, list 1 is known here and a single lookup gives the code
    // for list 0.
    if (target > 0) {
        codes[size_t(target - 1)] = found[size_t(hits_)].parent;
        known[size_t(target - 1)] = true;
    }
    // Climb: each ancestor's own parent, as long as the lookups find it.
    for (int j = target - 1; j >= 1; --j) {
        std::vector<TaxonListRow> up;
        if (!QueryList(j, {TaxonListFilter::Code, codes[size_t(j)]}, up) || up.empty()) break;
        codes[size_t(j - 1)] = up.front().parent;
        known[size_t(j - 1)] = true;
    }
    // The walk has to start in the top list. If the climb broke off before reaching it, the lists
    // are left as they were.
    if (!known[0]) return;
    // Walk down: reload each list under the remembered code and select it.
    LoadList(0, {});
    for (int j = 0; j < int(lists_.size()); ++j) {
        const auto& rows = rows_[size_t(j)];
        int at = 0;
        if (known[size_t(j)])
            for (int i = 0; i < int(rows.size()); ++i)
                if (rows[size_t(i)].code == codes[size_t(j)]) {
                    at = i + 1;
                    break;
                }
        if (at == 0) {
            // The remembered taxon is not among the loaded rows, so the walk stops here on the
            // first row, whose selection fills the lists below.
            if (!rows.empty()) SelectRow(j, 1);
            break;
        }
        const bool nextKnown = j + 1 < int(lists_.size()) && known[size_t(j + 1)];
        // The last known code is the match itself. SelectRow is used for it so that its children
        // are loaded and the buttons are set as for a normal selection.
        if (!nextKnown) {
            SelectRow(j, at);
            break;
        }
        // For an ancestor only the cell is moved, with events muted. Going through RowEntered
        // would select the first child of each list on the way, instead of the remembered one.
        busy_ = true;
        vaSpread1[j]->SetActiveCell(1, at);
        busy_ = false;
        if (!LoadList(j + 1, {TaxonListFilter::Parent, codes[size_t(j)]})) break;
    }
    // Brings the inputs and buttons in line with the registration list, including when the walk
    // ended early.
    ShowRegistrationRow();
}

}  // namespace fendle
