#include "entry/birds/BirdRoundForm.h"

#include "entry/birds/BirdMarkGrid.h"
#include "entry/common/FormHeader.h"
#include "entry/common/SurveyStaff.h"

#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_鳥類調査回");
constexpr int kWeatherOther = 5;  // list position of the weather "その他"

Cho_G_Kai::AddRoundDialog& addDialog()
{
    static Cho_G_Kai::AddRoundDialog d;
    return d;
}

void selectByData(QComboBox* combo, int32_t code)
{
    const QSignalBlocker b(combo);
    combo->setCurrentIndex(code < 0 ? -1 : combo->findData(static_cast<int>(code)));
}

}  // namespace

void Cho_G_Kai::SetAddRoundDialog(AddRoundDialog dialog) { addDialog() = std::move(dialog); }

Cho_G_Kai::Cho_G_Kai(QWidget* parent) : Cho_G_Kai(false, parent) {}

Cho_G_Kai::Cho_G_Kai(bool dam, QWidget* parent)
    : EntryForm(dam ? QStringLiteral("Cho_G_Kai_Dam") : QStringLiteral("Cho_G_Kai"), QStringLiteral("鳥類回データ入力"), parent), dam_(dam)
{
    build();
}

Cho_G_Kai_Dam::Cho_G_Kai_Dam(QWidget* parent) : Cho_G_Kai(true, parent) {}

void Cho_G_Kai::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査回選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), pick);
    auto round = [](const UnitRow& u) { return QString::number(u.round->調査回); };
    auto district = [](const UnitRow& u) { return QString::number(u.district->調査地区); };
    SS_Kai->SetColumns({{QStringLiteral("地区"), 8, true, district},
                        {QStringLiteral("回"), 8, true, round},
                        {QStringLiteral("地区番号"), 12, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        {QStringLiteral("調査回"), 8, false, round},
                        {QStringLiteral("方法ID"), 8, true, [this](const UnitRow& u) {
                             const auto it = method_.find(u.district->調査地区);
                             return it == method_.end() || it->second < 0 ? QString() : QString::number(it->second);
                         }}});
    pickLayout->addWidget(SS_Kai, 1);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    mid->addWidget(pick, 1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(Frame1);
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("時期"), Frame1), row, 0);
    Combo3 = new QComboBox(Frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    fields->addWidget(Combo3, row++, 1);
    if (!dam_) {
        AddDateTimeRows(Frame1, fields, row, imD_Tyosa, imT_Tyosa);
        imD_Tyosa[0]->setObjectName(QStringLiteral("imD_Tyosa(0)"));
        imD_Tyosa[1]->setObjectName(QStringLiteral("imD_Tyosa(1)"));
        imT_Tyosa[0]->setObjectName(QStringLiteral("imT_Tyosa(0)"));
        imT_Tyosa[1]->setObjectName(QStringLiteral("imT_Tyosa(1)"));
        fields->addWidget(new QLabel(QStringLiteral("天候"), Frame1), row, 0);
        Combo1 = new QComboBox(Frame1);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        fields->addWidget(Combo1, row, 1);
        Label10_1 = new QLabel(QStringLiteral("天候その他"), Frame1);
        fields->addWidget(Label10_1, row, 2);
        Text1 = new QLineEdit(Frame1);
        Text1->setObjectName(QStringLiteral("Text1"));
        SetMaxLength(Text1, 50);
        fields->addWidget(Text1, row++, 3);
        fields->addWidget(new QLabel(QStringLiteral("風力"), Frame1), row, 0);
        ImNumber1_1 = new NumberEdit(Frame1);
        ImNumber1_1->setObjectName(QStringLiteral("ImNumber1(1)"));
        ImNumber1_1->SetFormat(QStringLiteral("#0"));
        ImNumber1_1->SetRange(0, 12);
        fields->addWidget(ImNumber1_1, row, 1);
        fields->addWidget(new QLabel(QStringLiteral("干潟の広さ"), Frame1), row, 2);
        Txt_Higata = new QLineEdit(Frame1);
        Txt_Higata->setObjectName(QStringLiteral("Txt_Higata"));
        SetMaxLength(Txt_Higata, 50);
        fields->addWidget(Txt_Higata, row++, 3);
        LblRiyu = new QLabel(QStringLiteral("変更理由"), Frame1);
        fields->addWidget(LblRiyu, row, 0);
        Txt_Riyu = new QLineEdit(Frame1);
        Txt_Riyu->setObjectName(QStringLiteral("Txt_Riyu"));
        SetMaxLength(Txt_Riyu, 255);
        fields->addWidget(Txt_Riyu, row++, 1, 1, 3);
        fields->addWidget(new QLabel(QStringLiteral("特記事項"), Frame1), row, 0);
        Txt_Tokki = new QLineEdit(Frame1);
        Txt_Tokki->setObjectName(QStringLiteral("Txt_Tokki"));
        SetMaxLength(Txt_Tokki, 1000);
        fields->addWidget(Txt_Tokki, row++, 1, 1, 3);
        fields->addWidget(new QLabel(QStringLiteral("GISリンクキー"), Frame1), row, 0);
        Txt_GISLinkKey = new QLineEdit(Frame1);
        Txt_GISLinkKey->setObjectName(QStringLiteral("Txt_GISLinkKey"));
        Txt_GISLinkKey->setReadOnly(true);
        fields->addWidget(Txt_GISLinkKey, row++, 1);
    }
    Frame2 = new QGroupBox(QStringLiteral("環境区分"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* env = new QVBoxLayout(Frame2);
    Marks = dam_ ? new BirdMarkGrid(BirdMarkGrid::Kind::Dam, QStringLiteral("vaSpread3"), Frame2)
                 : new BirdMarkGrid(BirdMarkGrid::Kind::River, QStringLiteral("vaSpread1(0)"), Frame2);
    env->addWidget(Marks);
    fields->addWidget(Frame2, row++, 0, 1, 4);
    if (!dam_) {
        const StaffFrame staff = MakeStaffFrame(Frame1, kTable, Qt::Horizontal);
        SS_Tanto = staff.grid;
        Command3 = staff.rowDelete;
        SS_Tanto->SetColWidth(1, 14);
        SS_Tanto->SetColWidth(2, 18);
        SS_Tanto->SetColWidth(3, 24);
        SS_Tanto->setMinimumHeight(110);
        fields->addWidget(staff.box, row++, 0, 1, 4);
    }
    fields->setRowStretch(row, 1);
    mid->addWidget(Frame1, 2);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Cho_G_Kai::SS_Kai_LeaveCell);
    connect(Combo3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkChanged(); });
    connect(Marks, &SpreadGrid::Change, this, [this] { MarkChanged(); });
    if (!dam_) {
        SetClearOnDelete({Combo1});
        connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            MarkChanged();
            applyWeatherRule();
        });
        for (QLineEdit* e : {Text1, Txt_Higata, Txt_Riyu, Txt_Tokki}) connect(e, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
        for (QLineEdit* e : {static_cast<QLineEdit*>(imD_Tyosa[0]), static_cast<QLineEdit*>(imD_Tyosa[1]),
                             static_cast<QLineEdit*>(imT_Tyosa[0]), static_cast<QLineEdit*>(imT_Tyosa[1]),
                             static_cast<QLineEdit*>(ImNumber1_1)})
            connect(e, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
        for (int i = 0; i < 2; ++i) {
            connect(imD_Tyosa[i], &DateEdit::ValueChanged, this, [this] { MarkChanged(); });
            connect(imT_Tyosa[i], &TimeEdit::ValueChanged, this, [this] { MarkChanged(); });
        }
        connect(ImNumber1_1, &NumberEdit::ValueChanged, this, [this] { MarkChanged(); });
        connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkChanged(); });
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
        SetFormTabOrder(this, {Combo3, imD_Tyosa[0], imD_Tyosa[1], imT_Tyosa[0], imT_Tyosa[1], Combo1, Text1, ImNumber1_1, Txt_Higata,
                               Txt_Riyu, Txt_Tokki, Marks, SS_Tanto});
    } else {
        SetFormTabOrder(this, {Combo3, Marks});
    }
    resize(dam_ ? 1100 : 1180, dam_ ? 460 : 720);
}

void Cho_G_Kai::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    if (Command3) {
        const PictureStore& pics = PictureStore::instance();
        Command3->setIcon(QIcon(pics.picture(PictureStore::RowDeleteButton)));
        Command3->setToolTip(Command3->text());
        Command3->setText(QString());
    }
    InitForm();
}

void Cho_G_Kai::ReleaseLists()
{
    units_.districts.clear();
    method_.clear();
    area_.clear();
}

// --------------------------------------------------------------------------
// Set-up and lists

void Cho_G_Kai::InitForm()
{
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    SurveyContext.調査回 = 1;
    {
        const QSignalBlocker b(Combo3);
        FillProjectSeasonCombo(Combo3);
        Combo3->setCurrentIndex(-1);
    }
    if (!dam_) {
        SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
        LblRiyu->setEnabled(false);
        Txt_Riyu->setEnabled(false);
        const QSignalBlocker b(Combo1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
        applyWeatherRule();
    }
    LoadDistricts();
    LoadRounds();
    if (SS_Kai->MaxRows() > 0) {
        SS_Kai->Select(1, 3);
    } else {
        ClearRound();
        showHeader(0);
    }
    loading_ = false;
    Command1[0]->setEnabled(false);
}

void Cho_G_Kai::LoadDistricts()
{
    units_.LoadDistricts(QStringLiteral("T_鳥類調査地区"), CurrentGyomu.業務コード, std::nullopt);
    method_.clear();
    area_.clear();
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("T_鳥類調査地区"), rs,
                           QStringLiteral("SELECT 調査地区, 方法コード, 区分 FROM T_鳥類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), false, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t d = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            method_[d] = rs->Fields(QStringLiteral("方法コード")).LngOr(-1);
            area_[d] = rs->Fields(QStringLiteral("区分")).LngOr(-1);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

void Cho_G_Kai::LoadRounds()
{
    units_.LoadPlannedRounds(QStringLiteral("T_鳥類時期設定"), kTable);
    ShowRoundList();
    ColourRoundList();
}

void Cho_G_Kai::ShowRoundList()
{
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    const bool any = SS_Kai->MaxRows() > 0;
    Frame1->setEnabled(any);
    Command1[2]->setEnabled(any);
}

void Cho_G_Kai::ColourRoundList()
{
    ColourUnitRowsByTable(SS_Kai, kTable, CurrentGyomu.業務コード, {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}});
}

int Cho_G_Kai::FindRow(int32_t district, int32_t round) const { return SS_Kai->FindRow({{1, district}, {2, round}}); }

// --------------------------------------------------------------------------
// One round

StaffKey Cho_G_Kai::staffKey() const
{
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, SS_Tanto ? SS_Tanto->LastTableNumber() : -1);
}

bool Cho_G_Kai::LoadRound()
{
    if (dam_) {
        const bool found = LoadBirdDamRound(SurveyContext.業務コード, district_, round_, damRecord_);
        EnableEnvironmentGrid();
        return found;
    }
    return LoadBirdRound(SurveyContext.業務コード, district_, round_, record_);
}

void Cho_G_Kai::EnableEnvironmentGrid()
{
    const auto it = area_.find(district_);
    const bool on = it != area_.end() && (it->second == 2 || it->second == 3);
    Frame2->setEnabled(on);
    Marks->setEnabled(on);
}

void Cho_G_Kai::ShowRound()
{
    if (dam_) {
        selectByData(Combo3, damRecord_.季節コード);
        Marks->ShowMarks(damRecord_.調査環境);
        return;
    }
    const BirdRoundRecord& r = record_;
    selectByData(Combo3, r.季節コード);
    selectByData(Combo1, r.天候コード);
    Text1->setText(r.天候その他);
    imD_Tyosa[0]->setText(r.調査年月日1);
    imD_Tyosa[1]->setText(r.調査年月日2);
    imT_Tyosa[0]->setText(r.調査時刻1);
    imT_Tyosa[1]->setText(r.調査時刻2);
    Txt_Tokki->setText(r.特記事項);
    Txt_Riyu->setText(r.変更理由);
    ImNumber1_1->SetValue(Value(static_cast<int>(r.風力)));
    Txt_Higata->setText(r.干潟の広さ);
    Txt_GISLinkKey->setText(r.GISリンクキー);
    Marks->ShowMarks(r.調査箇所);
    SS_Tanto->ShowEntries(r.staff);
    applyWeatherRule();
}

void Cho_G_Kai::ClearRound()
{
    {
        const QSignalBlocker b(Combo3);
        Combo3->setCurrentIndex(-1);
    }
    Marks->ClearMarks();
    if (dam_) return;
    {
        const QSignalBlocker b(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    for (QLineEdit* e : {Text1, Txt_Tokki, Txt_Riyu, Txt_Higata, Txt_GISLinkKey}) e->clear();
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i]->SetValue(Value());
        imT_Tyosa[i]->clear();
    }
    ImNumber1_1->clear();
    SS_Tanto->ClearEntries();
    applyWeatherRule();
}

void Cho_G_Kai::applyWeatherRule()
{
    if (!Combo1) return;
    const bool other = Combo1->currentIndex() == kWeatherOther;
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    Label10_1->setEnabled(other);
}

void Cho_G_Kai::applyReasonRule(int row)
{
    if (dam_ || row < 1) return;
    const auto it = method_.find(SS_Kai->Number(1, row));
    const int32_t m = it == method_.end() ? -1 : it->second;
    // Spot censuses may record a reason; colony surveys may not; others keep the state.
    if (m == 1 || m == 2) {
        LblRiyu->setEnabled(m == 1);
        Txt_Riyu->setEnabled(m == 1);
    }
}

bool Cho_G_Kai::CheckInput()
{
    if (!RequireText(Combo3)) return false;
    if (dam_) return true;
    if (!CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    return SS_Tanto->CheckEntries();
}

bool Cho_G_Kai::CollectInput()
{
    const int32_t season = Combo3->currentIndex() >= 0 ? Combo3->currentData().toInt() : -1;
    if (dam_) {
        damRecord_.季節コード = season;
        Marks->CopyMarks(damRecord_.調査環境);
        return true;
    }
    try {
        BirdRoundRecord r;
        r.GISリンクキー = record_.GISリンクキー;
        r.季節コード = season;
        r.天候コード = ComboCode(Combo1);
        r.天候その他 = Text1->text();
        r.調査年月日1 = HalfWidthDigits(imD_Tyosa[0]->text());
        r.調査年月日2 = HalfWidthDigits(imD_Tyosa[1]->text());
        r.調査時刻1 = HalfWidthDigits(imT_Tyosa[0]->text());
        r.調査時刻2 = HalfWidthDigits(imT_Tyosa[1]->text());
        r.特記事項 = Txt_Tokki->text();
        r.変更理由 = Txt_Riyu->text();
        r.風力 = ImNumber1_1->text().trimmed().isEmpty() ? 0 : static_cast<int32_t>(vb::CLng(Value(ImNumber1_1->text())));
        r.干潟の広さ = Txt_Higata->text();
        Marks->CopyMarks(r.調査箇所);
        r.staff = SS_Tanto->CollectEntries();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Cho_G_Kai::SaveRound()
{
    if (dam_) return SaveBirdDamRound(SurveyContext.業務コード, district_, round_, damRecord_);
    if (!SaveBirdRound(SurveyContext.業務コード, district_, round_, record_)) return false;
    Txt_GISLinkKey->setText(record_.GISリンクキー);
    SS_Tanto->MarkStored(record_.staff);
    return true;
}

void Cho_G_Kai::DropDeletedRound(int32_t district, int32_t round)
{
    try {
        const bool period = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_鳥類時期設定 WHERE 業務コード = ? AND 調査回 = ?"),
                                                           {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(round))})) > 0;
        if (period) return;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return;  // keep the row listed when the periods cannot be read
    }
    units_.RemoveRound(district, round);
    ShowRoundList();
}

void Cho_G_Kai::MarkChanged()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    if (SS_Tanto) SS_Tanto->UpdateRowDeleteButton();
}

// --------------------------------------------------------------------------
// Handlers

void Cho_G_Kai::takeRowKeys(int row)
{
    if (row < 1 || row > SS_Kai->MaxRows()) return;
    district_ = SS_Kai->Number(1, row);
    round_ = SS_Kai->Number(2, row);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
}

void Cho_G_Kai::showHeader(int row)
{
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], dam_, units_.districts, SS_Kai->DistrictOfRow(row));
}

void Cho_G_Kai::SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    const auto save = [&] {
        if (oldRow > 0) takeRowKeys(oldRow);
        return CheckInput() && CollectInput() && SaveRound();
    };
    if (!LeaveUnit(save, [this] { ColourRoundList(); }, cancel)) return;
    if (SS_Kai->MaxRows() > 0) takeRowKeys(newRow);
    const bool wasLoading = loading_;
    loading_ = true;
    if (SS_Tanto) {
        int32_t tableNo = -1;
        SS_Tanto->TableNumber(tableNo);
        SS_Tanto->SetLoading(true);
    }
    const bool stored = LoadRound();
    if (stored) ShowRound();
    else ClearRound();
    if (SS_Tanto) SS_Tanto->SetLoading(false);
    Command1[2]->setEnabled(stored);
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
    showHeader(SS_Kai->MaxRows() > 0 ? newRow : 0);
    applyReasonRule(newRow);
    if (Command3) Command3->setEnabled(SS_Tanto->LastStaffRow() > 0);
}

void Cho_G_Kai::Command2_Click()
{
    int32_t district = 0;
    int32_t round = 0;
    bool ok = false;
    if (AddRoundDialog& dialog = addDialog()) ok = dialog(this, units_.RoundDialogList(), district, round);
    else ok = units_.AskNewRound(this, district, round);
    if (!ok || round <= 0 || !units_.AddRound(district, round)) return;
    const int remembered = SS_Kai->ActiveRow();
    const int32_t oldDistrict = remembered >= 1 ? SS_Kai->Number(1, remembered) : 0;
    const int32_t oldRound = remembered >= 1 ? SS_Kai->Number(2, remembered) : 0;
    ShowRoundList();
    ColourRoundList();
    const int oldRow = remembered >= 1 ? FindRow(oldDistrict, oldRound) : -1;
    const int newRow = FindRow(district, round);
    // The round shown offers its changes for saving before the new one is
    // selected; Cancel or a failed save keeps it selected and shown.
    bool cancel = false;
    SS_Kai_LeaveCell(oldRow > 0 ? oldRow : -1, newRow, cancel);
    SS_Kai->SetActiveQuietly(3, cancel && oldRow > 0 ? oldRow : newRow);
    if (cancel && oldRow > 0) takeRowKeys(oldRow);
}

void Cho_G_Kai::Command3_Click()
{
    if (!SS_Tanto) return;
    int32_t tableNo = -1;
    SS_Tanto->TableNumber(tableNo);
    if (SS_Tanto->DeleteActiveRow(staffKey())) Command1[0]->setEnabled(true);
}

void Cho_G_Kai::Command1_Click(int index)
{
    Hourglass wait;
    if (SS_Kai->MaxRows() > 0) takeRowKeys(SS_Kai->ActiveRow());
    switch (index) {
    case 0:
        if (!CheckInput() || !CollectInput()) return;
        // A failed save keeps 保存 enabled with the edits on screen.
        if (SaveRound()) {
            ColourRoundList();
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(true);
        }
        break;
    case 1: close(); break;
    case 2: {
        if (SS_Kai->MaxRows() == 0) return;
        const int32_t d = district_;
        const int32_t r = round_;
        if (MsgBox(QStringLiteral("調査地区[") + QString::number(d) + QStringLiteral("]の調査回[") + QString::number(r) +
                       QStringLiteral("]を削除します。"),
                   vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK)
            return;
        if (!DeleteBirdRound(SurveyContext.業務コード, d, r, dam_)) return;
        DropDeletedRound(d, r);
        ColourRoundList();
        Command1[0]->setEnabled(false);
        if (SS_Kai->MaxRows() > 0) {
            SS_Kai->Select(1, 3);
        } else {
            ClearRound();
            Command1[2]->setEnabled(false);
        }
        break;
    }
    default: break;
    }
}

}  // namespace fendle
