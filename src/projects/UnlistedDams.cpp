#include "projects/UnlistedDams.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"
#include "projects/UnlistedNumbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace fendle {

using namespace vb;

namespace {

const char* const kLocations[] = {"北海道", "東北", "関東", "北陸", "中部", "近畿", "中国", "四国", "九州", "沖縄"};
const char* const kJurisdictions[] = {"直轄", "水資源機構", "補助"};
constexpr int kMaxSerial = 99;

}  // namespace

QString Add_Dam::JurisdictionLetter(int code)
{
    switch (code) {
    case 1: return QStringLiteral("A");
    case 2: return QStringLiteral("B");
    case 3: return QStringLiteral("C");
    default: return QString();
    }
}

Add_Dam::Add_Dam(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Dam"));
    setWindowTitle(QStringLiteral("未掲載ダム登録"));
    Cmb_Syozai = new QComboBox(this);
    Cmb_Kankatu = new QComboBox(this);
    SS_Dam = new SpreadGrid(this);
    SS_Dam->SetMaxCols(10);
    SS_Dam->SetMaxRows(0);
    SetGridHeaders(SS_Dam, {QStringLiteral("水系名"), QStringLiteral("河川名"), QStringLiteral("ダム名"), QStringLiteral("ダムコード"),
                            QStringLiteral("英字名"), QStringLiteral("ダム湖名"), QStringLiteral("所在地コード"),
                            QStringLiteral("管轄コード"), QStringLiteral("所在地名"), QStringLiteral("管轄")});
    SS_Dam->SetRow(-1);
    SS_Dam->SetCol(-1);
    SS_Dam->SetLock(true);
    for (int c = 7; c <= 10; ++c) {
        SS_Dam->SetCol(c);
        SS_Dam->SetColHidden(true);
    }
    Cmb_Tiken = new QComboBox(this);
    Cmb_Suikei = new QComboBox(this);
    List_Kasen = new QListWidget(this);
    Lbl_KCode = new QLabel(this);
    Txt_Meisyo = new QLineEdit(this);
    SetMaxLength(Txt_Meisyo, 50);
    SetTag(Txt_Meisyo, QStringLiteral("ダム名"));
    Txt_EMeisyo = new QLineEdit(this);
    SetMaxLength(Txt_EMeisyo, 100);
    SetTag(Txt_EMeisyo, QStringLiteral("英名称"));
    Txt_DKName = new QLineEdit(this);
    SetMaxLength(Txt_DKName, 50);
    SetTag(Txt_DKName, QStringLiteral("ダム湖名"));
    Txt_DCode = new QLineEdit(this);
    Lbl_DCodeA = new QLabel(this);
    Txt_DCode->hide();
    Lbl_DCodeA->hide();
    Cmd_Add = new QPushButton(QStringLiteral("追加"), this);
    Cmd_Edit = new QPushButton(QStringLiteral("修正"), this);
    Cmd_Delete = new QPushButton(QStringLiteral("削除"), this);
    Command1 = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("所在地"), this));
    head->addWidget(Cmb_Syozai);
    head->addWidget(new QLabel(QStringLiteral("管轄"), this));
    head->addWidget(Cmb_Kankatu);
    head->addStretch();
    auto* entry = new QGridLayout;
    int r = 0;
    auto addRow = [&](const QString& label, QWidget* w) {
        entry->addWidget(new QLabel(label, this), r, 0);
        entry->addWidget(w, r++, 1);
    };
    addRow(QStringLiteral("地整・都道府県名"), Cmb_Tiken);
    addRow(QStringLiteral("水系名"), Cmb_Suikei);
    addRow(QStringLiteral("河川名"), List_Kasen);
    addRow(QStringLiteral("河川コード"), Lbl_KCode);
    addRow(QStringLiteral("ダム名"), Txt_Meisyo);
    addRow(QStringLiteral("英名称"), Txt_EMeisyo);
    addRow(QStringLiteral("ダム湖名"), Txt_DKName);
    List_Kasen->setMaximumHeight(110);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Cmd_Add);
    buttons->addWidget(Cmd_Edit);
    buttons->addWidget(Cmd_Delete);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addWidget(SS_Dam, 1);
    top->addLayout(entry);
    top->addLayout(buttons);
    resize(900, 640);

    connect(Cmb_Syozai, &QComboBox::currentIndexChanged, this, [this] { ChooseListKey(); });
    connect(Cmb_Kankatu, &QComboBox::currentIndexChanged, this, [this] { ChooseListKey(); });
    connect(Cmb_Tiken, &QComboBox::activated, this, [this](int i) { ChooseRegion(i); });
    connect(Cmb_Suikei, &QComboBox::activated, this, [this](int i) { ChooseWaterSystem(i); });
    connect(List_Kasen, &QListWidget::currentRowChanged, this, [this](int row) { ChooseRiver(row); });
    connect(SS_Dam, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow >= 1 && newRow != row) ShowRow(newRow);
    });
    connect(Cmd_Add, &QPushButton::clicked, this, [this] { AddDam(); });
    connect(Cmd_Edit, &QPushButton::clicked, this, [this] { EditDam(); });
    connect(Cmd_Delete, &QPushButton::clicked, this, [this] { DeleteDam(); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
}

void Add_Dam::Form_Load()
{
    filling_ = true;
    Cmb_Syozai->clear();
    for (int i = 0; i < 10; ++i) Cmb_Syozai->addItem(QString::fromUtf8(kLocations[i]), i);
    Cmb_Kankatu->clear();
    for (int i = 0; i < 3; ++i) Cmb_Kankatu->addItem(QString::fromUtf8(kJurisdictions[i]), i + 1);
    Cmb_Tiken->clear();
    for (size_t i = 1; i < RegionList.size(); ++i)
        Cmb_Tiken->addItem(RegionList[i].地整都道府県名, static_cast<int>(RegionList[i].地整都道府県コード));
    filling_ = false;
    EmptyEntryArea();
    SS_Dam->SetMaxRows(0);
    Cmd_Add->setEnabled(false);
    Cmd_Edit->setEnabled(false);
    Cmd_Delete->setEnabled(false);
}

void Add_Dam::keyPressEvent(QKeyEvent* e)
{
    if (EnterMovesFocus(this, e)) return;
    FormStackWindow::keyPressEvent(e);
}

void Add_Dam::EmptyEntryArea()
{
    Txt_Meisyo->clear();
    Txt_DCode->clear();
    Lbl_DCodeA->clear();
    Txt_EMeisyo->clear();
    Txt_DKName->clear();
    Cmb_Kankatu->setCurrentIndex(-1);
    Cmb_Syozai->setCurrentIndex(-1);
    ChooseListKey();
    Cmb_Tiken->setCurrentIndex(-1);
    Cmb_Suikei->clear();
    systems_.clear();
    List_Kasen->clear();
    rivers_.clear();
    riverCodes_.clear();
    Lbl_KCode->clear();
}

bool Add_Dam::rowEditable(int row) const
{
    return row >= 1 && row <= SS_Dam->MaxRows() && SS_Dam->RowItemData(row) == 1;
}

void Add_Dam::fillGrid()
{
    dams_.clear();
    const int location = Cmb_Syozai->currentData().toInt();
    const int jurisdiction = Cmb_Kankatu->currentData().toInt();
    const bool any = LoadDamList(dams_, location, jurisdiction);
    const int n = any && dams_.size() > 1 ? static_cast<int>(dams_.size()) - 1 : 0;
    SS_Dam->SetMaxRows(std::max(n, 1));
    if (n == 0) {
        for (int c = 1; c <= 10; ++c) SS_Dam->SetText(c, 1, QString());
        SS_Dam->SetRowItemData(1, 0);
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const DamRow& d = dams_[i];
        const QString cells[] = {d.水系名,   d.河川名, d.ダム名, d.ダムコード, d.英字名, d.ダム湖名, QString::number(d.所在地コード),
                                 d.河川コード, d.所在地名, d.管轄};
        for (int c = 0; c < 10; ++c) SS_Dam->SetText(c + 1, i, cells[c]);
        SS_Dam->SetRowItemData(i, d.未掲載フラグ ? 1 : 0);
        PaintGridRow(SS_Dam, i, d.未掲載フラグ ? UnlistedRowColour() : WhiteRowColour());
    }
}

void Add_Dam::ChooseListKey()
{
    if (filling_) return;
    if (Cmb_Syozai->currentIndex() < 0 || Cmb_Kankatu->currentIndex() < 0) {
        dams_.clear();
        SS_Dam->SetMaxRows(1);
        for (int c = 1; c <= 10; ++c) SS_Dam->SetText(c, 1, QString());
        SS_Dam->SetRowItemData(1, 0);
        PaintGridRow(SS_Dam, 1, WhiteRowColour());
        Cmd_Edit->setEnabled(false);
        Cmd_Delete->setEnabled(false);
        return;
    }
    fillGrid();
    Cmd_Add->setEnabled(true);
    const int active = SS_Dam->ActiveRow();
    const int row = active >= 1 && active <= SS_Dam->MaxRows() ? active : 1;
    SS_Dam->SetActiveCell(1, row);
    ShowRow(row);
}

void Add_Dam::ShowRow(int row)
{
    if (row < 1 || row > SS_Dam->MaxRows()) {
        Txt_Meisyo->clear();
        Txt_DCode->clear();
        Lbl_DCodeA->clear();
        Txt_EMeisyo->clear();
        Txt_DKName->clear();
        Cmd_Edit->setEnabled(false);
        Cmd_Delete->setEnabled(false);
        return;
    }
    Txt_Meisyo->setText(SS_Dam->GetText(3, row));
    Txt_EMeisyo->setText(SS_Dam->GetText(5, row));
    Txt_DKName->setText(SS_Dam->GetText(6, row));
    const QString code = SS_Dam->GetText(4, row);
    if (code.startsWith(u'M')) {
        Lbl_DCodeA->setText(QStringLiteral("M"));
        Txt_DCode->setText(code.mid(1));
    } else {
        Lbl_DCodeA->clear();
        Txt_DCode->setText(code);
    }
    Cmd_Edit->setEnabled(rowEditable(row));
    Cmd_Delete->setEnabled(rowEditable(row));
}

QString Add_Dam::shownCode() const { return QStringLiteral("M") + Txt_DCode->text(); }

void Add_Dam::ChooseRegion(int index)
{
    if (index < 0) return;
    Cmb_Tiken->setCurrentIndex(index);
    List_Kasen->clear();
    rivers_.clear();
    riverCodes_.clear();
    Lbl_KCode->clear();
    List_Kasen->setEnabled(false);
    Cmb_Suikei->clear();
    const int region = Cmb_Tiken->itemData(index).toInt();
    LoadWaterSystemList(region);
    systems_.clear();
    if (!LoadWaterSystemTable(systems_, region)) systems_.clear();
    for (size_t i = 1; i < systems_.size(); ++i)
        if (systems_[i].地整都道府県コード == region) Cmb_Suikei->addItem(systems_[i].水系名, systems_[i].水系コード);
    Cmb_Suikei->setCurrentIndex(-1);
}

void Add_Dam::ChooseWaterSystem(int index)
{
    if (index < 0) return;
    Cmb_Suikei->setCurrentIndex(index);
    List_Kasen->clear();
    riverCodes_.clear();
    Lbl_KCode->clear();
    const int region = Cmb_Tiken->currentData().toInt();
    const int system = Cmb_Suikei->itemData(index).toInt();
    LoadProjectRiverList(region, system);
    rivers_.clear();
    if (!LoadRiverListBySystem(rivers_, system, region)) rivers_.clear();
    for (size_t i = 1; i < rivers_.size(); ++i) {
        if (rivers_[i].水系コード != system) continue;
        auto* item = new QListWidgetItem(rivers_[i].河川名, List_Kasen);
        item->setData(Qt::UserRole, rivers_[i].河川Index);
        riverCodes_ << rivers_[i].河川コード詳細;
    }
    List_Kasen->setEnabled(true);
}

void Add_Dam::ChooseRiver(int row)
{
    Lbl_KCode->setText(row >= 0 && row < riverCodes_.size() ? riverCodes_[row] : QString());
}

bool Add_Dam::checkEntry()
{
    if (!CheckTextLength(Txt_Meisyo, true)) return false;
    if (!RequireText(Cmb_Tiken)) return false;
    if (!RequireText(Cmb_Suikei)) return false;
    if (List_Kasen->currentRow() < 0) {
        MsgBox(QStringLiteral("データを入力して下さい。"), vbCritical);
        FocusField(List_Kasen);
        return false;
    }
    if (!CheckTextLength(Txt_EMeisyo, false) || !CheckTextLength(Txt_DKName, false)) return false;
    if (Cmb_Syozai->currentIndex() < 0 || Cmb_Kankatu->currentIndex() < 0) {
        ShowErrorMessage(QStringLiteral("所在地と管轄を選択して下さい。"), vbCritical);
        return false;
    }
    return true;
}

void Add_Dam::selectRowWithCode(const QString& code)
{
    for (int r = 1; r <= SS_Dam->MaxRows(); ++r) {
        if (!code.isEmpty() && SS_Dam->GetText(4, r) == code) {
            SS_Dam->SetActiveCell(1, r);
            ShowRow(r);
            return;
        }
    }
}

void Add_Dam::AddDam()
{
    if (!checkEntry()) return;
    const int location = Cmb_Syozai->currentData().toInt();
    const int jurisdiction = Cmb_Kankatu->currentData().toInt();
    const QString prefix = QStringLiteral("M") + QString::number(location) + JurisdictionLetter(jurisdiction);
    const QString before = SS_Dam->GetText(4, SS_Dam->ActiveRow());
    const int river = List_Kasen->currentRow();
    InTransaction([&] {
        Database& db = *AppDb.InputDb;
        // Every serial stored under the prefix counts, shown or not.
        int stored = 0;
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("ダムマスタ_未掲載"), rs, QStringLiteral("SELECT ダムコード FROM ダムマスタ_未掲載"), true,
                           kRsReadOnly))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString code = rs->Fields(0).StrOr();
            bool ok = false;
            const int serial = code.mid(prefix.size()).toInt(&ok);
            if (code.startsWith(prefix, Qt::CaseInsensitive) && code.size() == prefix.size() + 2 && ok) stored = std::max(stored, serial);
        }
        CloseRecordset(rs);
        const int32_t serial = TakeNextNumber(DamSerialSeries(prefix), 1, stored);
        if (serial > kMaxSerial) {
            ShowErrorMessage(QStringLiteral("この所在地と管轄の未掲載ダムは99件を超えて登録できません。"), vbCritical);
            return false;
        }
        const QString code = prefix + QStringLiteral("%1").arg(serial, 2, 10, QLatin1Char('0'));
        db.Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード, 英字名, 管轄, 管轄コード, 河川名, "
                                  "水系名, ダム湖名, 河川コード, 水系コード) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {location, Cmb_Syozai->currentText(), Txt_Meisyo->text(), code, TextOrNull(Txt_EMeisyo->text()),
                    Cmb_Kankatu->currentText(), jurisdiction, List_Kasen->item(river)->text(), Cmb_Suikei->currentText(),
                    TextOrNull(Txt_DKName->text()), riverCodes_.value(river), Cmb_Suikei->currentData().toInt()});
        return true;
    });
    fillGrid();
    selectRowWithCode(before);
}

void Add_Dam::EditDam()
{
    const int row = SS_Dam->ActiveRow();
    if (!rowEditable(row)) return;
    if (!checkEntry()) return;
    const QString code = shownCode();
    const int river = List_Kasen->currentRow();
    InTransaction([&] {
        const long n = AppDb.InputDb->Execute(
            QStringLiteral("UPDATE ダムマスタ_未掲載 SET 所在地コード = ?, 所在地名 = ?, ダム名 = ?, 英字名 = ?, 管轄 = ?, 管轄コード = ?, "
                           "河川名 = ?, 水系名 = ?, ダム湖名 = ?, 河川コード = ?, 水系コード = ? WHERE ダムコード = ?"),
            {Cmb_Syozai->currentData().toInt(), Cmb_Syozai->currentText(), Txt_Meisyo->text(), TextOrNull(Txt_EMeisyo->text()),
             Cmb_Kankatu->currentText(), Cmb_Kankatu->currentData().toInt(), List_Kasen->item(river)->text(),
             Cmb_Suikei->currentText(), TextOrNull(Txt_DKName->text()), riverCodes_.value(river),
             Cmb_Suikei->currentData().toInt(), code});
        if (n == 0) {
            ShowErrorMessage(QStringLiteral("修正するダム（") + code + QStringLiteral("）が見つかりません。"), vbCritical);
            return false;
        }
        return true;
    });
    fillGrid();
    selectRowWithCode(code);
}

void Add_Dam::DeleteDam()
{
    const int row = SS_Dam->ActiveRow();
    if (!rowEditable(row)) return;
    const QString code = SS_Dam->GetText(4, row);
    InTransaction([&] {
        return DeleteRecords(QStringLiteral("ダムマスタ_未掲載"), QStringLiteral("SELECT * FROM ダムマスタ_未掲載 WHERE ダムコード = ?"), -1,
                             true, -1, {code});
    });
    EmptyEntryArea();
    ShowRow(SS_Dam->ActiveRow());
}

void RegisterMikeisaiDamWindows()
{
    RegisterModelessWindow(QStringLiteral("Add_Dam"), [] { return new Add_Dam(); });
}

}  // namespace fendle
