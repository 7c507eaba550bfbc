#include "species/CatalogList.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogRanks.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace fendle {

namespace {

const std::array<QString, 7> kCatalogListGroups = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"),
                                        QStringLiteral("鳥類"), QStringLiteral("両爬哺"), QStringLiteral("昆虫"),
                                        QStringLiteral("プランクトン")};
const QColor kCatalogListUnlistedColor(255, 224, 192);  // 12640511
const QColor kEmptyRankColor(224, 224, 224);  // 14737632
const QColor kWhite(255, 255, 255);
constexpr int32_t kUnlistedAbove = 90000000;
constexpr int kSpeciesRank = 8;
// Byte limits (CP932) of the editable cells: 和名 cells and name cells.
constexpr int kWameiBytes = 160;
constexpr int kNameBytes = 80;
// Minimum window size: 8600 x 5000 twips at 15 twips a pixel.
constexpr int kMinWidth = 8600 / 15;
constexpr int kMinHeight = 5000 / 15;

// Columns of the species: 学名, 種和名, 種小名, 亜種小名, 変種小名, 品種小名.
const std::array<QString, 6> kSpeciesColumns = {QStringLiteral("学名"),     QStringLiteral("種和名"),
                                                QStringLiteral("種小名"),   QStringLiteral("亜種小名"),
                                                QStringLiteral("変種小名"), QStringLiteral("品種小名")};

QString QueryName(int rank) { return QStringLiteral("Q_") + CatalogRanks()[size_t(rank)].rank; }

struct Hourglass {
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

std::vector<int> CatalogListColumnsOf(int rankIndex)
{
    if (rankIndex < 0 || rankIndex >= kCatalogRankCount) return {};
    if (rankIndex == kSpeciesRank) return {17, 18, 19, 20, 21, 22};
    return {2 * rankIndex + 1, 2 * rankIndex + 2};
}

int CatalogListWameiColumn(int rankIndex)
{
    if (rankIndex < 0 || rankIndex >= kCatalogRankCount) return -1;
    return rankIndex == kSpeciesRank ? 18 : 2 * rankIndex + 1;
}

int CatalogListRankOfColumn(int col)
{
    if (col < 1 || col > kCatalogListColumns) return -1;
    return col >= 17 ? kSpeciesRank : (col - 1) / 2;
}

QString BuildCatalogListSql(const std::array<bool, 7>& groups)
{
    const auto& ranks = CatalogRanks();
    QStringList select;
    for (int k = 0; k < kSpeciesRank; ++k) {
        const QString q = QueryName(k);
        const CatalogRank& r = ranks[size_t(k)];
        select << q + QLatin1Char('.') + r.codeColumn << q + QLatin1Char('.') + r.wameiColumn
               << q + QLatin1Char('.') + r.nameColumn;
    }
    const QString qs = QueryName(kSpeciesRank);
    for (const char16_t* c : {u"種コード", u"種和名", u"種小名", u"学名", u"亜種小名", u"品種小名", u"変種小名", u"生物種細分類コード"})
        select << qs + QLatin1Char('.') + QString::fromUtf16(c);

    QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", "));
    sql += QStringLiteral(" FROM (((((((") + QueryName(0);
    for (int k = 1; k < kCatalogRankCount; ++k) {
        const QString upper = QueryName(k - 1), lower = QueryName(k);
        const QString parent = ranks[size_t(k)].parentColumn;
        sql += QStringLiteral(" LEFT JOIN ") + lower + QStringLiteral(" ON ") + upper + QLatin1Char('.') + parent +
               QStringLiteral(" = ") + lower + QLatin1Char('.') + parent;
        if (k < kSpeciesRank) sql += QLatin1Char(')');
    }

    bool all = true;
    for (bool g : groups) all = all && g;
    if (!all) {
        QStringList terms;
        for (int g = 0; g < 7; ++g) {
            if (!groups[size_t(g)]) continue;
            QStringList tests;
            tests << qs + QLatin1Char('.') + kCatalogListGroups[size_t(g)] + QStringLiteral("=true");
            for (int k = 0; k < kSpeciesRank; ++k)
                tests << QueryName(k) + QLatin1Char('.') + kCatalogListGroups[size_t(g)] + QStringLiteral("=true");
            terms << QLatin1Char('(') + tests.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        }
        sql += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" OR "));
    }

    // The order key of each rank, then its offset (taxa without an official
    // anchor share the Null key) and its code, so that the rows of one taxon
    // always stay together.
    QStringList order;
    for (int k = 0; k < kCatalogRankCount; ++k) {
        const QString q = QueryName(k);
        order << q + QStringLiteral(".整列順") << q + QStringLiteral(".相対追加位置")
              << q + QLatin1Char('.') + ranks[size_t(k)].codeColumn;
    }
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return sql;
}

Mas_Moku::Mas_Moku(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Mas_Moku"));
    setWindowTitle(QStringLiteral("目録一覧表"));
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* groupFrame = new QGroupBox(QStringLiteral("調査項目"), this);
    auto* groupRow = new QHBoxLayout(groupFrame);
    for (int i = 1; i <= 7; ++i) {
        Chk_BName[size_t(i)] = new QCheckBox(kCatalogListGroups[size_t(i - 1)], groupFrame);
        Chk_BName[size_t(i)]->setObjectName(QStringLiteral("Chk_BName_%1").arg(i));
        groupRow->addWidget(Chk_BName[size_t(i)]);
        connect(Chk_BName[size_t(i)], &QCheckBox::clicked, this, [this, i] { GroupClicked(i); });
    }
    top->addWidget(groupFrame);

    Frame1 = new QGroupBox(QStringLiteral("検索"), this);
    auto* findRow = new QHBoxLayout(Frame1);
    Txt_Find = new QLineEdit(Frame1);
    Txt_Find->setObjectName(QStringLiteral("Txt_Find"));
    Txt_Find->installEventFilter(this);
    findRow->addWidget(Txt_Find, 1);
    Chk_Find = new QCheckBox(QStringLiteral("完全一致検索"), Frame1);
    findRow->addWidget(Chk_Find);
    Cmd_Find = new QPushButton(QStringLiteral("検索"), Frame1);
    Cmd_Find->setAutoDefault(false);
    findRow->addWidget(Cmd_Find);
    top->addWidget(Frame1, 1);
    root->addLayout(top);

    auto* rankRow = new QHBoxLayout;
    for (int k = 0; k < kCatalogRankCount; ++k) {
        Check1[size_t(k)] = new QCheckBox(CatalogRanks()[size_t(k)].rank + QStringLiteral("表示"), this);
        Check1[size_t(k)]->setChecked(true);
        rankRow->addWidget(Check1[size_t(k)]);
        connect(Check1[size_t(k)], &QCheckBox::toggled, this, [this, k](bool) { ShowRankColumns(k); });
    }
    rankRow->addStretch(1);
    root->addLayout(rankRow);

    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(kCatalogListColumns);
    vaSpread1->SetMaxRows(0);
    for (int k = 0; k < kSpeciesRank; ++k) {
        const CatalogRank& r = CatalogRanks()[size_t(k)];
        vaSpread1->SetHeaderText(0, 2 * k + 1, r.wameiColumn);
        vaSpread1->SetHeaderText(0, 2 * k + 2, r.nameColumn);
        vaSpread1->SetColWidth(2 * k + 1, 14);
        vaSpread1->SetColWidth(2 * k + 2, 14);
    }
    for (int i = 0; i < 6; ++i) {
        vaSpread1->SetHeaderText(0, 17 + i, kSpeciesColumns[size_t(i)]);
        vaSpread1->SetColWidth(17 + i, i == 0 ? 24 : 14);
    }
    // Every cell is a read-only white text cell until the rows say otherwise.
    vaSpread1->SetCol(-1);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCellType(CellTypeEdit);
    vaSpread1->SetLock(true);
    for (int c = 1; c <= kCatalogListColumns; ++c) {
        vaSpread1->SetCol(c);
        vaSpread1->SetRow(-1);
        vaSpread1->SetBackColor(kWhite);
    }
    AttachGridEditMenu(vaSpread1);
    for (QAction* a : vaSpread1->EditMenu()->actions())
        if (a->objectName() == QStringLiteral("mnuPaste")) a->setVisible(false);
    root->addWidget(vaSpread1, 1);

    auto* bottom = new QHBoxLayout;
    Image1 = new QLabel(this);
    bottom->addWidget(Image1);
    bottom->addStretch(1);
    Cmd_Save = new QPushButton(QStringLiteral("保存"), this);
    Cmd_Save->setObjectName(QStringLiteral("Cmd_Save"));
    Cmd_Save->setAutoDefault(false);
    bottom->addWidget(Cmd_Save);
    Cmd_Pro = new QPushButton(QStringLiteral("終了"), this);
    Cmd_Pro->setObjectName(QStringLiteral("Cmd_Pro"));
    Cmd_Pro->setAutoDefault(false);
    bottom->addWidget(Cmd_Pro);
    root->addLayout(bottom);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(1000, 640);

    loadTimer_ = new QTimer(this);
    loadTimer_->setInterval(0);
    connect(loadTimer_, &QTimer::timeout, this, [this] { LoadNextBlock(); });

    connect(Txt_Find, &QLineEdit::textChanged, this, [this](const QString& t) { Cmd_Find->setEnabled(!t.isEmpty()); });
    connect(Cmd_Find, &QPushButton::clicked, this, [this] { Find(); });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    f3->setContext(Qt::WindowShortcut);
    connect(f3, &QShortcut::activated, this, [this] {
        if (!Txt_Find->text().isEmpty()) Find();
    });
    connect(Cmd_Save, &QPushButton::clicked, this, [this] { Save(); });
    connect(Cmd_Pro, &QPushButton::clicked, this, [this] { close(); });
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int col, int row) { CellChanged(col, row); });
}

Mas_Moku::~Mas_Moku()
{
    open_ = false;
    StopLoad();
}

bool Mas_Moku::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Txt_Find && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            if (!Txt_Find->text().isEmpty()) Find();
            return true;
        }
    }
    return FormStackWindow::eventFilter(watched, event);
}

void Mas_Moku::Form_Load()
{
    open_ = true;
    const PictureStore& pics = PictureStore::instance();
    Image1->setPixmap(pics.picture(PictureStore::Title));
    Cmd_Pro->setIcon(QIcon(pics.picture(PictureStore::ExitButton)));
    Cmd_Pro->setIconSize(pics.picture(PictureStore::ExitButton).size());
    Cmd_Pro->setText(QString());
    Cmd_Pro->setToolTip(QStringLiteral("終了"));
    Cmd_Save->setIcon(QIcon(pics.picture(PictureStore::SaveButton)));
    Cmd_Save->setIconSize(pics.picture(PictureStore::SaveButton).size());
    Cmd_Save->setText(QString());
    Cmd_Save->setToolTip(QStringLiteral("保存"));
    Cmd_Find->setEnabled(!Txt_Find->text().isEmpty());
    Cmd_Save->setEnabled(false);
    edits_.clear();
    for (int i = 1; i <= 6; ++i) Chk_BName[size_t(i)]->setChecked(true);
    // The plankton survey belongs to the dam edition only.
    const bool dam = AppConfig.Systemflag == 1;
    Chk_BName[7]->setVisible(dam);
    Chk_BName[7]->setChecked(dam);
    StartLoad();
}

void Mas_Moku::Form_Unload()
{
    open_ = false;
    StopLoad();
}

std::array<bool, 7> Mas_Moku::TickedGroups() const
{
    std::array<bool, 7> g{};
    for (int i = 1; i <= 7; ++i) g[size_t(i - 1)] = Chk_BName[size_t(i)]->isChecked();
    return g;
}

bool Mas_Moku::IsLoading() const { return loadTimer_->isActive(); }

void Mas_Moku::StopLoad()
{
    if (loadTimer_) loadTimer_->stop();
    rs_.reset();
}

void Mas_Moku::StartLoad()
{
    StopLoad();
    Hourglass wait;
    // A cell still being typed in is an edit like any other.
    if (vaSpread1->EditMode()) vaSpread1->SetEditMode(false);
    filling_ = true;
    rows_.clear();
    vaSpread1->SetMaxRows(0);
    filling_ = false;
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("目録クエリー"), rs, BuildCatalogListSql(TickedGroups()), false, kRsReadOnly)) {
        FinishLoad();
        return;
    }
    rs_ = std::move(rs);
    const int n = ReadRows(kCatalogListBlock);
    if (n > 0) WriteRows(0, n - 1);
    Q_EMIT BlockLoaded(vaSpread1->MaxRows());
    if (!rs_ || rs_->Eof()) {
        FinishLoad();
        return;
    }
    for (int i = 1; i <= 7; ++i) Chk_BName[size_t(i)]->setEnabled(false);
    loadTimer_->start();
    UpdateSaveButton();
}

void Mas_Moku::LoadNextBlock()
{
    if (!open_ || !rs_) {
        StopLoad();
        return;
    }
    const int first = int(rows_.size());
    const int n = ReadRows(kCatalogListBlock);
    if (!open_) return;
    if (n > 0) WriteRows(first, first + n - 1);
    Q_EMIT BlockLoaded(vaSpread1->MaxRows());
    if (!rs_ || rs_->Eof()) FinishLoad();
}

void Mas_Moku::FinishLoad()
{
    StopLoad();
    for (int i = 1; i <= 7; ++i) Chk_BName[size_t(i)]->setEnabled(true);
    UpdateSaveButton();
    Q_EMIT LoadFinished();
}

int Mas_Moku::ReadRows(int count)
{
    int n = 0;
    try {
        while (n < count && rs_ && !rs_->Eof()) {
            CatalogListRow row;
            for (int k = 0; k < kSpeciesRank; ++k) {
                row.codes[size_t(k)] = rs_->Fields(3 * k).LngOr(0);
                row.texts[size_t(2 * k)] = rs_->Fields(3 * k + 1).StrOr();
                row.texts[size_t(2 * k + 1)] = rs_->Fields(3 * k + 2).StrOr();
            }
            // 種コード, 種和名, 種小名, 学名, 亜種小名, 品種小名, 変種小名, 生物種細分類コード
            row.codes[kSpeciesRank] = rs_->Fields(24).LngOr(0);
            row.texts[17] = rs_->Fields(25).StrOr();
            row.texts[18] = rs_->Fields(26).StrOr();
            row.texts[16] = rs_->Fields(27).StrOr();
            row.texts[19] = rs_->Fields(28).StrOr();
            row.texts[21] = rs_->Fields(29).StrOr();
            row.texts[20] = rs_->Fields(30).StrOr();
            const Value level = rs_->Fields(31).Value();
            row.level = level.isNull() ? 0 : int(vb::Val(vb::CStr(level)));
            ApplyPendingEdits(row);
            for (int k = 0; k < kCatalogRankCount; ++k) {
                bool empty = true;
                for (int c : CatalogListColumnsOf(k)) empty = empty && row.texts[size_t(c - 1)].isEmpty();
                row.blank[size_t(k)] = empty;
            }
            rows_.push_back(std::move(row));
            ++n;
            rs_->MoveNext();
        }
    } catch (const VbError& e) {
        // Stop first: the box runs an event loop of its own.
        StopLoad();
        ShowErrorMessage(e.info(), QString());
    }
    return n;
}

void Mas_Moku::ApplyPendingEdits(CatalogListRow& row) const
{
    // A reload shows the corrections that are still waiting to be saved.
    for (const CatalogEdit& e : edits_) {
        const int rank = RankIndexOfLevel(e.level);
        if (rank < 0 || row.codes[size_t(rank)] != e.code) continue;
        const std::vector<int> cols = CatalogListColumnsOf(rank);
        for (size_t i = 0; i < cols.size() && i < e.texts.size(); ++i) row.texts[size_t(cols[i] - 1)] = e.texts[i];
    }
}

void Mas_Moku::MarkRepeats(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        CatalogListRow& r = rows_[size_t(i)];
        for (int k = 0; k < kCatalogRankCount; ++k)
            r.repeat[size_t(k)] = i > 0 && rows_[size_t(i - 1)].codes[size_t(k)] == r.codes[size_t(k)];
    }
}

void Mas_Moku::WriteRows(int first, int last)
{
    filling_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(int(rows_.size()));
    MarkRepeats(first, last);
    for (int i = first; i <= last; ++i) {
        const CatalogListRow& r = rows_[size_t(i)];
        for (int c = 1; c <= kCatalogListColumns; ++c) {
            const int k = CatalogListRankOfColumn(c);
            vaSpread1->SetText(c, i + 1, r.repeat[size_t(k)] ? QString() : r.texts[size_t(c - 1)]);
        }
    }
    ApplyCellKinds(first, last);
    vaSpread1->SetReDraw(true);
    filling_ = false;
}

void Mas_Moku::ApplyCellKinds(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        const CatalogListRow& r = rows_[size_t(i)];
        vaSpread1->SetRow(i + 1);
        for (int k = 0; k < kCatalogRankCount; ++k) {
            const std::vector<int> cols = CatalogListColumnsOf(k);
            if (r.codes[size_t(k)] > kUnlistedAbove) {
                const int wamei = CatalogListWameiColumn(k);
                for (int c : cols) {
                    vaSpread1->SetCol(c);
                    vaSpread1->SetBackColor(kCatalogListUnlistedColor);
                    if (r.repeat[size_t(k)]) continue;
                    vaSpread1->SetCellType(CellTypeEdit);
                    vaSpread1->SetLock(false);
                    vaSpread1->SetTypeMaxEditLen(c == wamei ? kWameiBytes : kNameBytes);
                }
            } else if (r.blank[size_t(k)]) {
                for (int c : cols) {
                    vaSpread1->SetCol(c);
                    vaSpread1->SetBackColor(kEmptyRankColor);
                }
            }
        }
    }
}

void Mas_Moku::ShowRankColumns(int rank)
{
    const bool show = Check1[size_t(rank)]->isChecked();
    for (int c : CatalogListColumnsOf(rank)) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(!show);
    }
}

void Mas_Moku::GroupClicked(int box)
{
    bool any = false;
    for (int i = 1; i <= 7; ++i) any = any || Chk_BName[size_t(i)]->isChecked();
    if (!any) Chk_BName[size_t(box)]->setChecked(true);
    StartLoad();
}

void Mas_Moku::UpdateSaveButton() { Cmd_Save->setEnabled(!edits_.empty() && !IsLoading()); }

void Mas_Moku::CellChanged(int col, int row)
{
    if (filling_ || row < 1 || row > int(rows_.size())) return;
    const int rank = CatalogListRankOfColumn(col);
    if (rank < 0) return;
    const CatalogListRow& edited = rows_[size_t(row - 1)];
    const int32_t code = edited.codes[size_t(rank)];
    if (code <= kUnlistedAbove || edited.repeat[size_t(rank)]) return;
    CatalogEdit e;
    e.level = LevelOfRankIndex(rank);
    e.parent = rank == 0 ? 1 : edited.codes[size_t(rank - 1)];
    e.code = code;
    const std::vector<int> cols = CatalogListColumnsOf(rank);
    for (int c : cols) e.texts.push_back(vaSpread1->GetText(c, row));
    // Every row of the taxon carries its new names (the repeats show them empty).
    for (CatalogListRow& r : rows_) {
        if (r.codes[size_t(rank)] != code) continue;
        for (size_t i = 0; i < cols.size(); ++i) r.texts[size_t(cols[i] - 1)] = e.texts[i];
    }
    // One pending edit per taxon: a taxon is its rank and its code.
    auto it = std::find_if(edits_.begin(), edits_.end(),
                           [&](const CatalogEdit& x) { return x.level == e.level && x.code == e.code; });
    if (it != edits_.end()) *it = std::move(e);
    else edits_.push_back(std::move(e));
    UpdateSaveButton();
}

bool Mas_Moku::DuplicateCheck()
{
    for (const CatalogEdit& e : edits_) {
        const int rank = RankIndexOfLevel(e.level);
        if (rank < 0) continue;
        const int wameiCol = CatalogListWameiColumn(rank);
        const size_t wameiIndex = size_t(wameiCol - CatalogListColumnsOf(rank).front());
        const QString wamei = wameiIndex < e.texts.size() ? e.texts[wameiIndex] : QString();
        // An empty 和名 is no name and so no duplicate.
        if (wamei.isEmpty()) continue;
        for (const CatalogListRow& r : rows_) {
            const int32_t other = r.codes[size_t(rank)];
            if (other == 0 || other == e.code) continue;
            const int32_t parent = rank == 0 ? 1 : r.codes[size_t(rank - 1)];
            if (parent != e.parent || r.texts[size_t(wameiCol - 1)] != wamei) continue;
            const QString column = CatalogRanks()[size_t(rank)].wameiColumn;
            ShowErrorMessage(column + QStringLiteral("[") + wamei + QStringLiteral("]が重複しています。") +
                             QStringLiteral("\r\n") + column + QStringLiteral("を変更してください。"));
            for (int i = 0; i < int(rows_.size()); ++i) {
                if (rows_[size_t(i)].codes[size_t(rank)] == e.code && !rows_[size_t(i)].repeat[size_t(rank)]) {
                    vaSpread1->SetActiveCell(wameiCol, i + 1);
                    break;
                }
            }
            vaSpread1->setFocus();
            return false;
        }
    }
    return true;
}

bool Mas_Moku::Save()
{
    if (edits_.empty() || IsLoading()) return false;
    if (vaSpread1->EditMode()) vaSpread1->SetEditMode(false);
    if (!DuplicateCheck()) return false;
    Database& db = *AppDb.InputDb;
    try {
        WorkspaceTransaction tx;
        tx.require();
        for (int level = 0; level < kCatalogRankCount; ++level) {
            const int rank = RankIndexOfLevel(level);
            const CatalogRank& r = CatalogRanks()[size_t(rank)];
            QStringList columns;
            if (rank == kSpeciesRank)
                for (const QString& c : kSpeciesColumns) columns << c;
            else
                columns << r.wameiColumn << r.nameColumn;
            QStringList sets;
            for (const QString& c : columns) sets << QStringLiteral("[%1] = ?").arg(c);
            const QString sql = QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?")
                                    .arg(r.unlistedTable, sets.join(QStringLiteral(", ")), r.codeColumn);
            for (const CatalogEdit& e : edits_) {
                if (e.level != level) continue;
                SqlParams values;
                for (int i = 0; i < columns.size(); ++i)
                    values.push_back(TextOrNull(size_t(i) < e.texts.size() ? e.texts[size_t(i)] : QString()));
                values.push_back(e.code);
                // A taxon that is no longer registered has nothing to correct.
                db.Execute(sql, values);
            }
        }
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    edits_.clear();
    UpdateSaveButton();
    return true;
}

bool Mas_Moku::Matches(int col, int row, const QString& text, bool exact) const
{
    if (vaSpread1->IsColHidden(col)) return false;
    const QString cell = vaSpread1->GetText(col, row);
    return exact ? cell == text : cell.contains(text, Qt::CaseSensitive);
}

bool Mas_Moku::Find()
{
    const QString text = Txt_Find->text();
    if (text.isEmpty()) return false;
    Hourglass wait;
    const bool exact = Chk_Find->isChecked();
    const int rows = vaSpread1->MaxRows();
    const int cols = kCatalogListColumns;
    const int cr = std::clamp(vaSpread1->ActiveRow(), 1, std::max(rows, 1));
    const int cc = std::clamp(vaSpread1->ActiveCol(), 1, cols);
    int hitCol = 0, hitRow = 0;
    auto visit = [&](int c, int r) {
        if (hitRow == 0 && Matches(c, r, text, exact)) {
            hitCol = c;
            hitRow = r;
        }
        return hitRow != 0;
    };
    [&] {
        if (rows < 1) return;
        // The rest of the current row, the rows below, the rows above, the
        // start of the current row, and last the current cell itself.
        for (int c = cc + 1; c <= cols; ++c)
            if (visit(c, cr)) return;
        for (int c = 1; c <= cols; ++c)
            for (int r = cr + 1; r <= rows; ++r)
                if (visit(c, r)) return;
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r < cr; ++r)
                if (visit(c, r)) return;
        for (int c = 1; c < cc; ++c)
            if (visit(c, cr)) return;
        visit(cc, cr);
    }();
    if (hitRow == 0) {
        ShowErrorMessage(QStringLiteral("文字列 ") + text + QStringLiteral(" は見つかりません。"), vbExclamation);
        return false;
    }
    vaSpread1->SetCol(hitCol);
    vaSpread1->SetRow(hitRow);
    vaSpread1->SetAction(ActionGotoCell);
    vaSpread1->setFocus();
    return true;
}

}  // namespace fendle
