/*
 * Lists the survey projects of the ticked groups in a grid and refills it whenever a box is
 * clicked. The first show places and ticks the boxes for the edition, lets a derived window add
 * its extras, and then fills the list. A fill joins the conditions of the ticked boxes with OR,
 * reads the projects through the virtual GetGyomuData and writes one coloured row for each.
 * Project lists are counted from 1 like the grid rows, with an empty element 0, so row r of the
 * grid is element r of the list. The constructor only builds the controls and reads no projects.
 */
#include "checktool/shell/ProjectListWindow.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/MainWindow.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <set>

namespace fendle::quandel {

namespace {

// One group box: the group and sub-item that give its colour, the SQL condition that picks its
// projects, and its caption.
struct BoxDef {
    int bunya;
    int syubetu;
    const char16_t* condition;
    const char16_t* caption;
};
// The index is the box number, which is also the character position in AppConfig.BCode, so the
// order must not change. Boxes 2 and 6 share 分野コード 3 and differ only in 種別コード; a group 3 project
// with any other 種別コード matches neither condition.
const BoxDef kBoxDefs[ProjectListWindow::kBoxes] = {
    {1, 1, u"分野コード=1", u"魚類"},
    {2, 1, u"分野コード=2", u"底生"},
    {3, 1, u"(分野コード=3 AND 種別コード=1)", u"植物"},
    {4, 1, u"分野コード=4", u"鳥類"},
    {5, 1, u"分野コード=5", u"両爬哺"},
    {6, 1, u"分野コード=6", u"昆虫"},
    {3, 2, u"(分野コード=3 AND 種別コード=2)", u"環境基図"},
    {7, 1, u"分野コード=7", u"プランクトン"},
};

// In twips, 1440 to the inch: at 96 dpi a box is 85 by 30 pixels.
constexpr int kBoxWidthTwips = 1275;
constexpr int kBoxHeightTwips = 450;

QString colorName(const QColor& c) { return c.name(QColor::HexRgb); }

}  // namespace

QString BunyaShortName(int bunya, int syubetu)
{
    // The base map has no group code of its own, and the look-up below goes by 分野コード alone, so it
    // would give this sub-item the name of group 3 as a whole.
    if (bunya == 3 && syubetu == 2) return QStringLiteral("環境基図");
    return GetMstData(QStringLiteral("分野マスタ"), QStringLiteral("分野名Ｓ"), QStringLiteral("分野コード"), Value(bunya),
                      QString(), Value(0), false);
}

// The values are in box order, not from left to right. In the dam edition box 7 stands at 2674,
// between box 1 at 1397 and box 2 at 3951. In the river edition its 0 is a filler, as the box is
// hidden there.
std::array<int, ProjectListWindow::kBoxes> ProjectListWindow::BoxPositions(bool dam)
{
    if (dam) return {120, 1397, 3951, 5228, 6505, 7782, 9060, 2674};
    return {660, 1975, 3290, 4605, 5920, 7235, 8550, 0};
}

// Here and in BoxSyubetu the box must be 0 to kBoxes - 1; the index goes straight into the table.
int ProjectListWindow::BoxBunya(int box) { return kBoxDefs[box].bunya; }
int ProjectListWindow::BoxSyubetu(int box) { return kBoxDefs[box].syubetu; }

ProjectListWindow::ProjectListWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    root_ = new QVBoxLayout(this);

    boxStrip_ = new QWidget(this);
    boxStrip_->setObjectName(QStringLiteral("picBunya"));
    const int boxW = MsgFrm::TwipsToPixels(kBoxWidthTwips);
    const int boxH = MsgFrm::TwipsToPixels(kBoxHeightTwips);
    boxStrip_->setFixedHeight(boxH + 4);
    // The boxes are placed by move and not by a layout, so the strip must reserve their room
    // itself. 9060 is the rightmost position of either edition.
    boxStrip_->setMinimumWidth(MsgFrm::TwipsToPixels(9060) + boxW + 8);
    for (int i = 0; i < kBoxes; ++i) {
        auto* b = new QToolButton(boxStrip_);
        b->setObjectName(QStringLiteral("chkBunya_%1").arg(i));
        b->setCheckable(true);
        b->setText(QString::fromUtf16(kBoxDefs[i].caption));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFixedSize(boxW, boxH);
        // A picture button in its group's colour (the insect box in the window's own colour).
        const QString back = i == 5 ? QStringLiteral("palette(button)") : colorName(SurveyItemRowColor(kBoxDefs[i].bunya, kBoxDefs[i].syubetu));
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 2px outset #a0a0a0; }"
                                        "QToolButton:checked { border: 2px inset #606060; font-weight: bold; }")
                             .arg(back));
        // clicked comes from the user's click and not from setChecked, so ticking the boxes at
        // load does not refill the list once for each box.
        connect(b, &QToolButton::clicked, this, [this, i] { chkBunya_Click(i); });
        chkBunya[static_cast<size_t>(i)] = b;
    }
    root_->addWidget(boxStrip_);

    ssList = new SpreadGrid(this);
    ssList->setObjectName(QStringLiteral("ssList"));
    ssList->SetMaxCols(7);
    ssList->SetMaxRows(0);
    const char16_t* heads[7] = {u"調査項目", u"調査年度", u"調査管理番号", u"業務名", u"業務コード", u"分野コード", u"種別コード"};
    // Row 0 of the grid is its heading row; project rows start at 1.
    for (int c = 1; c <= 7; ++c) ssList->SetText(c, 0, QString::fromUtf16(heads[c - 1]));
    const double widths[7] = {13, 8, 30, 42, 9, 8, 8};
    for (int c = 1; c <= 7; ++c) ssList->SetColWidth(c, widths[c - 1]);
    // The two code columns are hidden but still filled, so a row carries its group and sub-item.
    for (int c : {kColBunya, kColSyubetu}) {
        ssList->SetCol(c);
        ssList->SetColHidden(true);
    }
    ssList->SetDisplayRowHeaders(false);
    ssList->SetOperationMode(OperationSingle);
    // The list shows five whole rows at least, whatever a window adds above
    // and below it (the import window's folder box and header boxes), and
    // takes the window's room beyond them.
    ssList->setMinimumHeight(2 * ssList->frameWidth() + ssList->horizontalHeader()->sizeHint().height() +
                             kListShownRows * ssList->verticalHeader()->defaultSectionSize() +
                             ssList->horizontalScrollBar()->sizeHint().height());
    // Without tracking, Qt sends move events only while a mouse button is down, and the tool tip
    // text would not follow the pointer.
    ssList->viewport()->setMouseTracking(true);
    ssList->viewport()->installEventFilter(this);
    connect(ssList, &SpreadGrid::Click, this, [this](int, int) { ListClicked(); });
    root_->addWidget(ssList, 1);

    buttonRow_ = new QHBoxLayout;
    root_->addLayout(buttonRow_);
    resize(boxStrip_->minimumWidth() + 24, 420);
}

ProjectListWindow::~ProjectListWindow() = default;

bool ProjectListWindow::IsDamEdition() const { return AppConfig.Systemflag != 0; }

void ProjectListWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The load waits for the first show because it calls virtual methods: in the constructor the
    // base versions would run instead of those of a derived window. A later show keeps the ticks
    // and the list as they are.
    if (loaded_) return;
    loaded_ = true;
    loading_ = true;
    InitBunyaCheck();
    loading_ = false;
}

void ProjectListWindow::SetMultiSelect(bool on)
{
    // Read-only whole rows either way; with several rows Ctrl and Shift add to the selection.
    ssList->SetOperationMode(OperationSingle);
    // Set after the operation mode, so that the extended selection has the last word.
    if (on) ssList->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QString ProjectListWindow::BunyaCondition(int box) const { return QString::fromUtf16(kBoxDefs[box].condition); }

void ProjectListWindow::InitBunyaCheck()
{
    // 1. the boxes of the edition where the edition puts them
    const bool dam = IsDamEdition();
    const auto pos = BoxPositions(dam);
    // Both editions go through the same loop; only the positions and the visibility of box 7
    // differ.
    for (int i = 0; i < kBoxes; ++i) chkBunya[static_cast<size_t>(i)]->move(MsgFrm::TwipsToPixels(pos[static_cast<size_t>(i)]), 2);
    chkBunya[7]->setVisible(dam);
    // 2. ticked as the last-used groups say
    const QString& b = AppConfig.BCode;
    for (int i = 0; i < kBoxes; ++i) {
        // A text shorter than the row of boxes leaves the rest unticked: "101" ticks boxes 0 and 2
        // only.
        bool on = b.isEmpty() ? true : (i < b.size() && b.at(i) == u'1');
        // SetGyomuList asks whether a box is ticked, not whether it is visible, so a hidden box
        // left ticked would still bring its projects into the list.
        if (i == 7 && !dam) on = false;
        chkBunya[static_cast<size_t>(i)]->setChecked(on);
    }
    InitListExtras();
    // 3. the list
    SetGyomuList();
}

void ProjectListWindow::chkBunya_Click(int)
{
    // During the load InitBunyaCheck fills the list itself, once, after all boxes are set.
    if (loading_) return;
    SetGyomuList();
}

bool ProjectListWindow::GetGyomuData(GyomuDataList& list, const QString& filter)
{
    const QString table = ProjectTableName();
    // The parentheses around the filter are needed because AND binds tighter than OR. Without them
    // the test for a 調査管理番号 would cover only the first ticked group.
    const QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ") + QStringLiteral("WHERE 調査管理番号 Is Not Null ") +
                        QStringLiteral("AND (") + filter + QStringLiteral(") ") +
                        QStringLiteral("ORDER BY 調査年度 DESC,分野コード,種別コード,業務コード DESC");
    return ReadGyomuList(list, table, sql);
}

bool ProjectListWindow::ReadGyomuList(GyomuDataList& list, const QString& table, const QString& sql, const SqlParams& params)
{
    // Element 0 is a placeholder. A list of size 1 therefore means no projects, which is also what
    // the caller finds when the open fails.
    list.assign(1, GyomuData{});
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) return false;
    try {
        while (!rs->Eof()) {
            GyomuData g;
            g.GCode = rs->Fields(QStringLiteral("業務コード")).Lng();
            g.GName = rs->Fields(QStringLiteral("業務名")).StrOr();
            g.BCode = rs->Fields(QStringLiteral("分野コード")).LngOr(0);
            g.TDate = GetFieldText(rs->Fields(QStringLiteral("調査年度")));
            g.KanriNo = GetFieldText(rs->Fields(QStringLiteral("調査管理番号")));
            g.SCode = rs->Fields(QStringLiteral("種別コード")).IntOr(0);
            list.push_back(g);
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        // Rows read before the error are dropped, so a caller never gets half a list.
        list.assign(1, GyomuData{});
        ShowErrorMessage(&e.info(), QStringLiteral("<GetGyomuData>"));
        return false;
    }
}

void ProjectListWindow::SetGyomuList()
{
    QStringList terms;
    for (int i = 0; i < kBoxes; ++i)
        if (chkBunya[static_cast<size_t>(i)]->isChecked()) terms << BunyaCondition(i);
    // The old list, the selection and the rows go before the read, so a failed read or no ticked
    // box leaves an empty grid and not the projects of the previous ticks.
    listed_.assign(1, GyomuData{});
    ssList->clearSelection();
    ssList->setCurrentIndex(QModelIndex());
    ssList->SetMaxRows(0);
    GyomuDataList list;
    // With no box ticked the query is skipped, as its filter would be an empty pair of
    // parentheses.
    if (!terms.isEmpty() && GetGyomuData(list, terms.join(QStringLiteral(" OR ")))) {
        listed_ = list;
        // An override of GetGyomuData has to keep the placeholder too: a list of 4 elements gives
        // 3 rows.
        const int n = static_cast<int>(list.size()) - 1;
        ssList->SetMaxRows(n);
        QHash<int, QString> names;  // one look-up per group of the list
        try {
            for (int r = 1; r <= n; ++r) {
                const GyomuData& g = list[static_cast<size_t>(r)];
                ssList->SetRow(r);
                // Column -1 stands for the whole row, so the colour covers all its cells.
                ssList->SetCol(-1);
                ssList->SetBackColor(SurveyItemRowColor(g.BCode, g.SCode));
                // The key tells apart just what BunyaShortName tells apart: fish give 11, the base
                // map 32, and group 3 with any other sub-item 31.
                const int key = g.BCode * 10 + (g.BCode == 3 && g.SCode == 2 ? 2 : 1);
                if (!names.contains(key)) names.insert(key, BunyaShortName(g.BCode, g.SCode));
                ssList->SetText(kColItem, r, names.value(key));
                ssList->SetText(kColYear, r, g.TDate);
                ssList->SetText(kColKanriNo, r, g.KanriNo);
                ssList->SetText(kColName, r, g.GName);
                ssList->SetText(kColCode, r, QString::number(g.GCode));
                ssList->SetText(kColBunya, r, QString::number(g.BCode));
                ssList->SetText(kColSyubetu, r, QString::number(g.SCode));
            }
        } catch (const VbError& e) {
            // An error ends the filling but keeps the rows written so far, and the code below
            // still runs.
            ShowErrorMessage(&e.info(), QString());
        }
    }
    // No row is chosen after a fill; the user has to pick one.
    ssList->clearSelection();
    ssList->setCurrentIndex(QModelIndex());
    // Called after an empty or failed fill as well, so a derived window can bring its button in
    // line with the list.
    ListFilled();
}

QList<int> ProjectListWindow::SelectedRows() const
{
    std::set<int> rows;
    // The selection holds one index for each cell, so a selected row turns up several times. The
    // set keeps it once and in ascending order, and the + 1 turns the model's row 0 into grid row
    // 1.
    if (ssList->selectionModel())
        for (const QModelIndex& i : ssList->selectionModel()->selectedIndexes()) rows.insert(i.row() + 1);
    return QList<int>(rows.begin(), rows.end());
}

bool ProjectListWindow::RowCode(int row, int32_t& code) const
{
    const QString text = ssList->GetText(kColCode, row).trimmed();
    // On false, code keeps the value the caller gave it.
    if (!vb::IsNumeric(Value(text))) return false;
    code = vb::CLng(Value(text));
    return true;
}

void ProjectListWindow::updateToolTip(const QPoint& viewportPos)
{
    const QModelIndex index = ssList->indexAt(viewportPos);
    // Away from the cells row and column are 0, which matches neither text column and so clears
    // the tip.
    const int row = index.isValid() ? index.row() + 1 : 0;
    const int col = index.isValid() ? index.column() + 1 : 0;
    toolTip_ = row >= firstToolTipRow_ && (col == kColKanriNo || col == kColName) ? ssList->GetText(col, row) : QString();
}

bool ProjectListWindow::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == ssList->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            updateToolTip(static_cast<QMouseEvent*>(e)->position().toPoint());
        } else if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            // Worked out again here, since the rows may have scrolled under a pointer that did not
            // move.
            updateToolTip(he->pos());
            if (toolTip_.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(he->globalPos(), toolTip_, ssList->viewport());
            // The event ends here, so the grid shows no tip of its own. Mouse moves are passed on,
            // because the grid needs them itself.
            return true;
        }
    }
    return QWidget::eventFilter(obj, e);
}

}  // namespace fendle::quandel
