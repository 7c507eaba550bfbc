/*
 * Shows one geographic master in a read-only grid, with the window's caption, columns and size
 * taken from a table of descriptors. Loading first copies the source into rows_, and the grid is
 * then filled from that copy. Rivers stop after a first batch, and zero-delay timers add the rest
 * one row at a time; filled_ marks how far this has come and goOn_ lets unloading stop it. Cells
 * meet their headers by position alone, so a column change has to be made both in the descriptor
 * and in the matching branch of readRows.
 */
#include "projects/MasterBrowse.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Has to stand above kDescriptors: both are built in the order they appear here, and the table
// joins its two-line headers with it.
const QString kNl = QStringLiteral("\n");

// The two sizes are the minimum height and then the minimum width, in twips. The number of headers
// also sets the number of grid columns.
const MasterBrowseDescriptor kDescriptors[] = {
    {MasterBrowseKind::Tiken, "Mas_Tiken", "地整・都道府県表示",
     {QStringLiteral("管轄区分") + kNl + QStringLiteral("コード"), QStringLiteral("地整・都道府県") + kNl + QStringLiteral("コード"),
      QStringLiteral("地整・都道府県名")},
     4320, 6075, false},
    {MasterBrowseKind::Jimusyo, "Mas_Jimusyo", "事務所表示",
     {QStringLiteral("地整・都道府県") + kNl + QStringLiteral("コード"), QStringLiteral("部局コード"), QStringLiteral("事務所コード"),
      QStringLiteral("事務所名")},
     4245, 8790, false},
    {MasterBrowseKind::Suikei, "Mas_Suikei", "水系表示",
     {QStringLiteral("地整・都道府県") + kNl + QStringLiteral("コード"), QStringLiteral("水系コード"), QStringLiteral("水系名")}, 4155,
     6360, false},
    {MasterBrowseKind::Kasen, "Mas_Kasen", "河川表示",
     {QStringLiteral("地整・都道府県") + kNl + QStringLiteral("コード"), QStringLiteral("水系") + kNl + QStringLiteral("コード"),
      QStringLiteral("次数"), QStringLiteral("河川名"), QStringLiteral("河川コード")},
     4455, 9975, false},
    {MasterBrowseKind::Dam, "Mas_Dam", "ダム表示",
     {QStringLiteral("所在地名"), QStringLiteral("管轄"), QStringLiteral("水系名"), QStringLiteral("河川名"), QStringLiteral("ダムコード"),
      QStringLiteral("ダム名"), QStringLiteral("英文字"), QStringLiteral("ダム湖名")},
     5955, 11490, true},
};

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
constexpr int kTwipsPerPixel = 15;

// A Null code is shown as 0 instead of an empty cell.
QString NumberOrZero(Field f) { return f.IsNull() ? QStringLiteral("0") : f.Str(); }

}  // namespace

// The result refers into the static table, which is why a window can hold it in desc_ for its
// whole life. A kind without an entry gets the first one.
const MasterBrowseDescriptor& MasterBrowseDescriptorOf(MasterBrowseKind kind)
{
    for (const auto& d : kDescriptors)
        if (d.kind == kind) return d;
    return kDescriptors[0];
}

MasterBrowse::MasterBrowse(MasterBrowseKind kind, QWidget* parent)
    : FormStackWindow(parent), desc_(MasterBrowseDescriptorOf(kind))
{
    setObjectName(QString::fromUtf8(desc_.name));
    setWindowTitle(QString::fromUtf8(desc_.caption));
    auto* frame = new QGroupBox(this);
    vaSpread1 = new SpreadGrid(frame);
    vaSpread1->SetMaxCols(static_cast<int>(desc_.headers.size()));
    // The grid starts without rows; Form_Load and addNextRow raise the row count before they write
    // into a row.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(-1);
    vaSpread1->SetLock(true);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(vaSpread1);
    Image2 = new QLabel(this);
    Image2->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    ExitButton = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Image2);
    bottom->addStretch();
    bottom->addWidget(ExitButton);
    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addLayout(bottom);
    // Width goes first here although the descriptor stores height first: the 4320 and 6075 twips
    // of Mas_Tiken become 405 pixels wide and 288 high.
    setMinimumSize(desc_.minWidthTwips / kTwipsPerPixel, desc_.minHeightTwips / kTwipsPerPixel);
    // Opens at its minimum, widened where the title picture and 終了 beside it
    // need more, so that the picture shows whole.
    resize(minimumSize().expandedTo(top->minimumSize()));
    connect(ExitButton, &QPushButton::clicked, this, [this] { close(); });
}

int MasterBrowse::PendingRows() const { return static_cast<int>(rows_.size()) - filled_; }

// Refills rows_ from the source of this window's kind. On false rows_ is empty, and an empty
// source still counts as success.
bool MasterBrowse::readRows()
{
    rows_.clear();
    switch (desc_.kind) {
    case MasterBrowseKind::Tiken:
        // Element 0 of the list is not an entry, so reading starts at 1; the water system and dam
        // lists below follow the same convention.
        for (size_t i = 1; i < RegionList.size(); ++i) {
            const RegionEntry& r = RegionList[i];
            rows_.push_back({{QString::number(r.管轄区分コード), QString::number(r.地整都道府県コード), r.地整都道府県名}, false});
        }
        return true;
    case MasterBrowseKind::Jimusyo: {
        RecordsetPtr rs;
        if (!OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("事務所マスタ"), rs, QStringLiteral("SELECT * FROM 事務所マスタ"), false,
                             kRsReadOnly))
            return false;
        try {
            for (; !rs->Eof(); rs->MoveNext()) {
                rows_.push_back({{NumberOrZero(rs->Fields(QStringLiteral("地整都道府県コード"))),
                                  NumberOrZero(rs->Fields(QStringLiteral("部局コード"))),
                                  rs->Fields(QStringLiteral("事務所コード")).StrOr(),
                                  rs->Fields(QStringLiteral("事務所名")).StrOr()},
                                 false});
            }
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            // Rows read before the error are dropped, so that part of the list is not taken for
            // the whole.
            rows_.clear();
            CloseRecordset(rs);
            return false;
        }
        CloseRecordset(rs);
        return true;
    }
    case MasterBrowseKind::Suikei: {
        std::vector<WaterSystemRow> list;
        if (!LoadWaterSystemTable(list, -1)) return false;
        for (size_t i = 1; i < list.size(); ++i)
            rows_.push_back({{QString::number(list[i].地整都道府県コード), QString::number(list[i].水系コード), list[i].水系名},
                             list[i].未掲載フラグ});
        return true;
    }
    case MasterBrowseKind::Kasen: {
        // One SELECT serves both river tables: %1 is the table and %2 the literal that becomes the
        // unlisted flag. The inner join leaves out a river whose region code is not in the region
        // master.
        const QString select = QStringLiteral(
            "SELECT %1.水系コード AS 水系コード, %1.河川コード AS 河川コード, %1.河川名 AS 河川名, %1.次数 AS 次数, "
            "%1.河川コード詳細 AS 河川コード詳細, %1.地整都道府県コード AS 地整都道府県コード, %1.河川Index AS 河川Index, "
            "地整都道府県マスタ.管轄区分コード AS 管轄区分コード, %2 As 未掲載フラグ FROM %1 INNER JOIN 地整都道府県マスタ ON %1.地整都道府県コード = "
            "地整都道府県マスタ.地整都道府県コード");
        // The flag differs between the halves, so UNION keeps an official and an unlisted river
        // even when their other columns agree. Unlisted rivers that already have an official code
        // are left out. The ORDER BY sorts the joined result, which is why the SELECT carries
        // columns that the grid does not show.
        const QString sql = select.arg(QStringLiteral("河川マスタ"), QStringLiteral("False")) + QStringLiteral(" UNION ") +
                            select.arg(QStringLiteral("河川_未掲載"), QStringLiteral("True")) +
                            QStringLiteral(" WHERE 河川_未掲載.正規河川コード Is Null OR 河川_未掲載.正規河川コード = ''") +
                            QStringLiteral(" ORDER BY 管轄区分コード,地整都道府県コード,水系コード,河川コード,次数, 河川Index");
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("河川_未掲載＆河川マスタ＆地整都道府県マスタ"), rs, sql, true, kRsReadOnly)) return false;
        try {
            for (; !rs->Eof(); rs->MoveNext()) {
                rows_.push_back({{rs->Fields(QStringLiteral("地整都道府県コード")).StrOr(), rs->Fields(QStringLiteral("水系コード")).StrOr(),
                                  rs->Fields(QStringLiteral("次数")).StrOr(), rs->Fields(QStringLiteral("河川名")).StrOr(),
                                  rs->Fields(QStringLiteral("河川コード詳細")).StrOr()},
                                 rs->Fields(QStringLiteral("未掲載フラグ")).BoolOr()});
            }
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            rows_.clear();
            CloseRecordset(rs);
            return false;
        }
        CloseRecordset(rs);
        return true;
    }
    case MasterBrowseKind::Dam: {
        std::vector<DamRow> list;
        if (!LoadDamList(list, -1, -1)) return false;
        for (size_t i = 1; i < list.size(); ++i) {
            const DamRow& d = list[i];
            rows_.push_back({{d.所在地名, d.管轄, d.水系名, d.河川名, d.ダムコード, d.ダム名, d.英字名, d.ダム湖名}, d.未掲載フラグ});
        }
        return true;
    }
    }
    return false;
}

// Cells count from 0 and grid columns from 1. The row's item data records whether it is unlisted,
// and the unlisted colour takes precedence over the white of official rows.
void MasterBrowse::fillRow(int gridRow, const Row& row)
{
    for (int c = 0; c < row.cells.size(); ++c) vaSpread1->SetText(c + 1, gridRow, row.cells[c]);
    vaSpread1->SetRowItemData(gridRow, row.unlisted ? 1 : 0);
    if (row.unlisted)
        PaintGridRow(vaSpread1, gridRow, UnlistedRowColour());
    else if (desc_.whiteOfficialRows)
        PaintGridRow(vaSpread1, gridRow, WhiteRowColour());
}

void MasterBrowse::Form_Load()
{
    SetGridHeaders(vaSpread1, desc_.headers);
    goOn_ = true;
    firstActivation_ = true;
    filled_ = 0;
    if (!readRows()) rows_.clear();
    const int total = static_cast<int>(rows_.size());
    // With 1000 rivers 250 are written now and 750 stay pending; the other kinds are written in
    // full.
    const int now = desc_.kind == MasterBrowseKind::Kasen ? std::min(total, kRowsAtLoad) : total;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(now);
    for (int i = 0; i < now; ++i) fillRow(i + 1, rows_[static_cast<size_t>(i)]);
    vaSpread1->SetReDraw(true);
    filled_ = now;
    if (desc_.kind == MasterBrowseKind::Kasen) {
        // The first activation adds the rest; a window that never becomes
        // active (another window keeps the focus) starts once it is shown.
        QTimer::singleShot(0, this, [this] { firstActivation(); });
    }
}

bool MasterBrowse::event(QEvent* e)
{
    // Activation counts once the form is loaded, because rows_ is filled by Form_Load.
    if (e->type() == QEvent::WindowActivate && IsLoaded()) firstActivation();
    return FormStackWindow::event(e);
}

void MasterBrowse::firstActivation()
{
    // Both the activation event and the timer set in Form_Load come here. The flag lets the first
    // one through, so a single chain of addNextRow calls runs.
    if (!firstActivation_ || desc_.kind != MasterBrowseKind::Kasen) return;
    firstActivation_ = false;
    update();
    addNextRow();
}

void MasterBrowse::addNextRow()
{
    // The chain ends when the rows run out or when Form_Unload has cleared goOn_.
    if (!goOn_ || filled_ >= static_cast<int>(rows_.size())) return;
    const int row = filled_ + 1;
    vaSpread1->SetMaxRows(row);
    fillRow(row, rows_[static_cast<size_t>(filled_)]);
    ++filled_;
    // Going back through the event loop lets input and painting in between rows. With this window
    // as the timer's context, a pending call is dropped if the window is destroyed.
    QTimer::singleShot(0, this, [this] { addNextRow(); });
}

void MasterBrowse::Form_Unload() { goOn_ = false; }

void RegisterMasterBrowseWindows()
{
    for (const auto& d : kDescriptors) {
        // The factory runs after this loop has ended, so it captures its own copy of the kind.
        const MasterBrowseKind kind = d.kind;
        RegisterModelessWindow(QString::fromUtf8(d.name), [kind] { return new MasterBrowse(kind); });
    }
}

}  // namespace fendle
