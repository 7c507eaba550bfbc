/*
 * Edits the bird colony sites of one project: a list on the left, the fields and survey years of
 * the chosen site on the right. Rows are read from the database into colonies_, shown in the list,
 * and copied to the detail for the row in current_; a save goes the other way, from the detail
 * through colonies_ into the tables. The list has one row more than there are colonies, and that
 * last row is where a new one is entered. While the form fills its own controls, loading_ is set
 * so that the change handlers do not take this for user input. A save checks before it collects,
 * and callers put colonies_ and current_ back when the database refuses.
 */
#include "entry/birds/BirdColonyForm.h"

#include "entry/birds/BirdStorage.h"
#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/SectionLists.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

const QString kColonies = QStringLiteral("T_鳥類集団分布地一覧表");
const QString kYears = QStringLiteral("T_鳥類集団分布地_現地調査情報");

// The project code as a query parameter; every statement on the two colony tables is restricted by
// it.
Value project() { return Value(static_cast<int>(SurveyContext.業務コード)); }
// The number travels as a double, which holds whole numbers exactly up to 2^53. LoadColonies and
// SaveColonies read it back through DblOr and cast it to int64_t again.
Value id(int64_t v) { return Value(static_cast<double>(v)); }

// A distance as stored: Null stays Null.
std::optional<double> colonyDistanceOf(const Value& v)
{
    // An empty text counts as Null too, so vb::CDbl never gets an empty value.
    if (v.isNullOrEmpty()) return std::nullopt;
    return vb::CDbl(v);
}
Value colonyDistanceValue(const std::optional<double>& d) { return d ? Value(*d) : Value::null(); }
// The one text of a distance in the list and in its box: one decimal, a 0
// as "0.0", Null empty.
QString colonyDistanceText(const std::optional<double>& d) { return d ? vb::Format(Value(*d), QStringLiteral("0.0")) : QString(); }

// The code -1 stands for no choice and is not looked up. A code the list lacks ends the same way,
// because findData then returns -1, which clears the selection.
void chooseCode(QComboBox* combo, int32_t code) { combo->setCurrentIndex(code == -1 ? -1 : combo->findData(static_cast<int>(code))); }

// A year as typed: empty or "0" is no year; otherwise a year a date can carry.
bool validYear(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("0")) return true;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    // The pattern limits the text to four plain digits before toInt, so signs, decimals and long
    // numbers fail. QDate then rejects year zero: "2019" passes, "12345" fails on the pattern, and
    // "00" matches the pattern but fails as a date, although a single "0" was accepted above as no
    // year.
    return digits.match(t).hasMatch() && QDate(t.toInt(), 1, 1).isValid();
}

}  // namespace

Cho_Bunpu::Cho_Bunpu(QWidget* parent) : EntryForm(QStringLiteral("Cho_Bunpu"), QStringLiteral("鳥類集団分布地経年確認状況一覧表"), parent)
{
    build();
}

// The one switch between the dam and the river edition. The dam edition has no spot number, uses
// lake areas in place of river sections, and reads its previous surveys from another table.
bool Cho_Bunpu::damEdition() const { return AppConfig.Systemflag == 1; }

// Creates the controls and connects them, without reading the project's data; Form_Load fills the
// lists afterwards. The object names set here matter, because Form_Load finds two of the labels by
// name.
void Cho_Bunpu::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);
    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    auto* frame2 = new QGroupBox(this);
    auto* listLayout = new QVBoxLayout(frame2);
    SS_Kasyo = new SpreadGrid(frame2);
    SS_Kasyo->setObjectName(QStringLiteral("SS_Kasyo"));
    SS_Kasyo->SetOperationMode(OperationReadOnly);
    SS_Kasyo->SetMaxCols(ListColumns);
    const QStringList heads = {QStringLiteral("箇所番号"),         QStringLiteral("主な種類と利用形態"), QStringLiteral("河川環境縦断区分"),
                               QStringLiteral("河川名"),           QStringLiteral("縦断距離１"),         QStringLiteral("縦断距離２"),
                               QStringLiteral("左右岸"),           QStringLiteral("左右岸\r\nその他"),   QStringLiteral("調査対象環境区分"),
                               QStringLiteral("聞き取り情報"),     QStringLiteral("聞き取り状況"),       QStringLiteral("文献情報"),
                               QStringLiteral("文献状況")};
    const double widths[ListColumns] = {8, 20, 14, 10, 7, 7, 6, 10, 16, 8, 16, 8, 16};
    // Grid columns count from 1 and the arrays from 0. A new list column needs an entry at the
    // same position in both heads and widths, and a matching ListColumns.
    for (int c = 1; c <= ListColumns; ++c) {
        SS_Kasyo->SetHeaderText(0, c, heads[c - 1]);
        SS_Kasyo->SetColWidth(c, widths[c - 1]);
    }
    listLayout->addWidget(SS_Kasyo, 1);
    auto* moves = new QHBoxLayout;
    const QString moveText[2] = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command3[i] = new QPushButton(moveText[i], frame2);
        Command3[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
        moves->addWidget(Command3[i]);
        // Button 0 moves the colony up and button 1 moves it down, hence the comparison with 1.
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { moveColony(i == 1); });
    }
    moves->addStretch();
    listLayout->addLayout(moves);
    mid->addWidget(frame2, 5);

    Frame3 = new QGroupBox(this);
    auto* fields = new QGridLayout(Frame3);
    int row = 0;
    // Places a caption and its control on the next grid row and counts row up by reference, so the
    // order of the calls is the order on screen. The label is handed back only where the caller
    // needs it later, to hide, rename or disable it.
    auto addRow = [&](const QString& caption, QWidget* w, const QString& name, QLabel** label = nullptr) {
        auto* l = new QLabel(caption, Frame3);
        fields->addWidget(l, row, 0);
        fields->addWidget(w, row, 1, 1, 3);
        w->setObjectName(name);
        if (label) *label = l;
        ++row;
    };
    Txt_Kasyo = new QLineEdit(Frame3);
    SetMaxLength(Txt_Kasyo, 50);
    addRow(QStringLiteral("箇所番号"), Txt_Kasyo, QStringLiteral("Txt_Kasyo"), &Label3_1);
    Cmb_Judan_Kubun = new QComboBox(Frame3);
    QLabel* sectionLabel = nullptr;
    addRow(QStringLiteral("河川環境縦断区分"), Cmb_Judan_Kubun, QStringLiteral("Cmb_Judan_Kubun"), &sectionLabel);
    sectionLabel->setObjectName(QStringLiteral("Label1(19)"));
    Combo2 = new QComboBox(Frame3);
    addRow(QStringLiteral("河川名"), Combo2, QStringLiteral("Combo2"), &Label3_6);
    Label3_6->setObjectName(QStringLiteral("Label3(6)"));
    Txt_Taisyo = new QLineEdit(Frame3);
    addRow(QStringLiteral("主な種類と利用形態"), Txt_Taisyo, QStringLiteral("Txt_Taisyo"));
    auto* distances = new QWidget(Frame3);
    auto* dl = new QHBoxLayout(distances);
    dl->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        ImNumber2[i] = new NumberEdit(distances);
        ImNumber2[i]->SetFormat(QStringLiteral("0.0"));
        ImNumber2[i]->SetRange(-9999.9, 9999.9);
        dl->addWidget(ImNumber2[i]);
        dl->addWidget(new QLabel(i == 0 ? QStringLiteral("Km ～") : QStringLiteral("Km"), distances));
    }
    addRow(QStringLiteral("縦断距離"), distances, QStringLiteral("Frame_Kyori"));
    Cmb_Sayu = new QComboBox(Frame3);
    addRow(QStringLiteral("左右岸"), Cmb_Sayu, QStringLiteral("Cmb_Sayu"));
    Text1 = new QLineEdit(Frame3);
    SetMaxLength(Text1, 50);
    addRow(QStringLiteral("左右岸その他"), Text1, QStringLiteral("Text1"), &Label10_1);
    Label10_1->setObjectName(QStringLiteral("Label10(1)"));
    Cmb_SKubun = new QComboBox(Frame3);
    QLabel* vegetationLabel = nullptr;
    addRow(QStringLiteral("調査対象環境区分"), Cmb_SKubun, QStringLiteral("Cmb_SKubun"), &vegetationLabel);
    vegetationLabel->setObjectName(QStringLiteral("Label8"));
    const QString infoCaptions[2] = {QStringLiteral("聞き取り情報"), QStringLiteral("文献情報")};
    // Pointers to the two member pointers, so that one loop can create both status boxes and still
    // leave them in Txt_KJyokyo and Txt_BJyokyo.
    QLineEdit** status[2] = {&Txt_KJyokyo, &Txt_BJyokyo};
    for (int i = 0; i < 2; ++i) {
        Combo4[i] = new QComboBox(Frame3);
        Combo4[i]->setObjectName(QStringLiteral("Combo4(%1)").arg(i));
        // The position in this list is the stored number: 0 blank, 1 有, 2 無. CollectColonies saves
        // the index itself, so reordering the entries would change the meaning of stored rows.
        Combo4[i]->addItems({QString(), QStringLiteral("有"), QStringLiteral("無")});
        *status[i] = new QLineEdit(Frame3);
        (*status[i])->setObjectName(i == 0 ? QStringLiteral("Txt_KJyokyo") : QStringLiteral("Txt_BJyokyo"));
        fields->addWidget(new QLabel(infoCaptions[i], Frame3), row, 0);
        fields->addWidget(Combo4[i], row, 1);
        fields->addWidget(*status[i], row, 2, 1, 2);
        ++row;
    }
    auto* frame1 = new QGroupBox(QStringLiteral("現地調査情報"), Frame3);
    auto* yl = new QVBoxLayout(frame1);
    vaSpread1 = new SpreadGrid(frame1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(ColOrder);
    vaSpread1->SetMaxRows(1);
    const QStringList yearHeads = {QStringLiteral("年度"), QStringLiteral("情報の有無"), QStringLiteral("状況"), QStringLiteral("整列番号")};
    const double yearWidths[ColOrder] = {8, 8, 30, 5};
    for (int c = 1; c <= ColOrder; ++c) {
        vaSpread1->SetHeaderText(0, c, yearHeads[c - 1]);
        vaSpread1->SetColWidth(c, yearWidths[c - 1]);
        // Row -1 addresses the whole column, so the cell type set below holds for rows added later
        // and not just for the first one.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        if (c == ColYear) vaSpread1->SetCellType(CellTypeComboEdit);
        if (c == ColInfo) {
            vaSpread1->SetCellType(CellTypeComboBox);
            // The leading tab makes the first entry blank, which gives the same numbering as the
            // two information boxes: 0 blank, 1 有, 2 無.
            vaSpread1->SetTypeComboBoxList(QStringLiteral("\t有\t無"));
        }
        if (c == ColStatus) vaSpread1->SetTypeMaxEditLen(400);
        if (c == ColOrder) {
            // The order number is hidden and not typed. It is refilled from the row position on
            // showing, and a save writes the position again.
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetColHidden(true);
        }
    }
    yl->addWidget(vaSpread1, 1);
    frame1->setObjectName(QStringLiteral("Frame1"));
    Command4 = new QPushButton(QStringLiteral("行削除"), frame1);
    Command4->setObjectName(QStringLiteral("Command4"));
    yl->addWidget(Command4, 0, Qt::AlignRight);
    fields->addWidget(frame1, row, 0, 1, 4);
    mid->addWidget(Frame3, 6);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();
    // The Delete key empties the section, bank, class and both information choices.
    SetClearOnDelete({Cmb_Judan_Kubun, Cmb_Sayu, Cmb_SKubun, Combo4[0], Combo4[1]});
    // Stored bank and vegetation codes the lists do not offer; watched after
    // the Delete handling above, so Delete in the combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { markChanged(); }, [this] { return loading_; });
    unlisted_->Watch({Cmb_Sayu}, [this] { applyBankRule(); });
    unlisted_->Watch({Cmb_SKubun});

    // Detail edits mark the form changed unless the form fills them itself.
    for (QLineEdit* e : {Txt_Kasyo, Txt_Taisyo, Text1, Txt_KJyokyo, Txt_BJyokyo, static_cast<QLineEdit*>(ImNumber2[0]), static_cast<QLineEdit*>(ImNumber2[1])})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex. Filling
    // these boxes from code therefore raises nothing here.
    for (QComboBox* c : {Combo2, Cmb_SKubun}) connect(c, &QComboBox::activated, this, [this] { markChanged(); });
    // This signal also comes when the index is set from code, so the bank rule follows during
    // ShowColony too, while markChanged returns early because loading_ is set.
    connect(Cmb_Sayu, &QComboBox::currentIndexChanged, this, [this] {
        applyBankRule();
        markChanged();
    });
    for (int i = 0; i < 2; ++i)
        connect(Combo4[i], &QComboBox::currentIndexChanged, this, [this, i](int pos) {
            (i == 0 ? Txt_KJyokyo : Txt_BJyokyo)->setEnabled(pos == 1 || pos == 2);
            markChanged();
        });
    // Two signals serve this box. A choice by the user refills the river list and marks the form
    // changed; any change of index, also one made from code, merely updates whether the river can
    // be chosen.
    connect(Cmb_Judan_Kubun, &QComboBox::activated, this, [this] {
        followRiverOfSection();
        markChanged();
    });
    connect(Cmb_Judan_Kubun, &QComboBox::currentIndexChanged, this, [this] { enableRiverCombo(); });
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int r) {
        if (loading_) return;
        Command1[0]->setEnabled(true);
        // An entry in the last row adds a blank one below it, so there is a row to continue in:
        // with 3 rows, a change in row 3 makes 4. loading_ is set meanwhile so that a Change
        // raised by the resize does not come back into this handler.
        if (r == vaSpread1->MaxRows()) {
            loading_ = true;
            vaSpread1->SetMaxRows(r + 1);
            loading_ = false;
        }
    });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        // Row delete is offered only when the row being entered holds something; the blank row at
        // the end turns it off.
        if (!loading_ && newRow >= 1) Command4->setEnabled(RowHasData(vaSpread1, newRow));
    });
    connect(SS_Kasyo, &SpreadGrid::LeaveCell, this, [this](int, int oldRow, int, int newRow, bool& cancel) {
        // A move within the same row changes the column only and must not start the save question.
        // Moves made by the form itself are kept out by loading_.
        if (loading_ || newRow < 1 || newRow == oldRow) return;
        onListLeave(newRow, cancel);
    });
    connect(Command4, &QPushButton::clicked, this, [this] { DeleteYearRow(); });
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(1200, 620);
}

// The order matters: the section, bank and vegetation boxes are filled before ShowColonyList,
// which takes its texts from them, and the years are read before they are set as choices. loading_
// stays on until the list is complete, and the save button is turned off last, after the first row
// is shown.
void Cho_Bunpu::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    SetButtonPicture(Command4, PictureStore::RowDeleteButton);
    loading_ = true;
    ShowProjectHeader(Label2);
    const bool dam = damEdition();
    if (dam) {
        SS_Kasyo->SetHeaderText(0, ListSection, QStringLiteral("ダム湖環境エリア区分"));
        SS_Kasyo->SetHeaderText(0, ListVegetation, QStringLiteral("植生区分"));
        SS_Kasyo->SetRow(-1);
        // The column is hidden and keeps its number, so the other list columns need no second
        // numbering for the dam edition.
        SS_Kasyo->SetCol(ListSpot);
        SS_Kasyo->SetColHidden(true);
        Label3_1->hide();
        Txt_Kasyo->hide();
        if (auto* l = Frame3->findChild<QLabel*>(QStringLiteral("Label1(19)"))) l->setText(QStringLiteral("ダム湖環境エリア区分"));
        if (auto* l = Frame3->findChild<QLabel*>(QStringLiteral("Label8"))) l->setText(QStringLiteral("植生区分"));
        FillDamAreaCombo(Cmb_Judan_Kubun);
        // The dam edition offers the project's rivers from the start. In the river edition the
        // list is filled later by followRiverOfSection, once a section is known.
        FillProjectRiverCombo(Combo2);
    } else {
        FillProjectSectionCombo(Cmb_Judan_Kubun, CurrentGyomu.業務コード);
    }
    FillBankCombo(Cmb_Sayu);
    FillVegetationClassCombo(Cmb_SKubun);
    LoadSurveyYears();
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColYear);
    vaSpread1->SetTypeComboBoxList(yearChoices_.join(u'\t'));
    LoadColonies();
    ShowColonyList();
    loading_ = false;
    selectRow(1);
    Command1[0]->setEnabled(false);
}

// Builds the choices of the year column. For a survey in 2020 with earlier ones begun in 2010 and
// 2015 the list reads 2020, 2010, 2015. If the table cannot be read, the survey year alone remains
// as a choice. The result tells whether an earlier year was found; Form_Load goes on either way.
bool Cho_Bunpu::LoadSurveyYears()
{
    // The survey year first, then the start years of the previous surveys.
    yearChoices_ = {QString::number(CurrentGyomu.調査年度)};
    const QString table = damEdition() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs,
                           QStringLiteral("SELECT DISTINCT 調査開始年度 FROM ") + table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査開始年度"), false,
                           kRsReadOnly, {project()}))
            return false;
        bool any = false;
        for (; !rs->Eof(); rs->MoveNext())
            if (!rs->Fields(0).IsNull()) {
                yearChoices_ << QString::number(rs->Fields(0).LngOr(0));
                any = true;
            }
        CloseRecordset(rs);
        return any;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Reads the project's colonies, each with its survey years, into colonies_. Equal order numbers
// are settled by 分布ID, so the order is the same at each reading. False means an error or simply no
// colonies; in both cases colonies_ is empty and the form shows just the blank row.
bool Cho_Bunpu::LoadColonies()
{
    colonies_.clear();
    RecordsetPtr rs, years;
    try {
        if (!OpenRecordset(kColonies, rs, QStringLiteral("SELECT * FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? ORDER BY 整列番号, 分布ID"), true,
                           kRsReadOnly, {project()}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ColonyRow c;
            c.分布ID = static_cast<int64_t>(rs->Fields(QStringLiteral("分布ID")).DblOr(0));
            c.箇所番号 = rs->Fields(QStringLiteral("箇所番号")).StrOr();
            c.調査対象 = rs->Fields(QStringLiteral("調査対象")).StrOr();
            c.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            c.距離1 = colonyDistanceOf(rs->Fields(QStringLiteral("距離1")).Value());
            c.距離2 = colonyDistanceOf(rs->Fields(QStringLiteral("距離2")).Value());
            // A Null bank, vegetation or section code becomes -1, the value chooseCode takes as no
            // choice. A Null river becomes 0 instead, which is also what CollectColonies stores
            // when no river is chosen.
            c.左右岸コード = rs->Fields(QStringLiteral("左右岸コード")).LngOr(-1);
            c.左右岸その他 = rs->Fields(QStringLiteral("左右岸その他")).StrOr();
            c.植生区分コード = rs->Fields(QStringLiteral("植生区分コード")).LngOr(-1);
            // This column holds text, so the number goes through Val: "1" gives 1, and Null, read
            // as an empty text, gives 0. SaveColonies writes it back as text.
            c.聞き取り情報 = static_cast<int>(vb::Val(rs->Fields(QStringLiteral("聞き取り情報")).StrOr()));
            c.文献情報 = static_cast<int>(vb::Val(rs->Fields(QStringLiteral("文献情報")).StrOr()));
            c.聞き取り状況 = rs->Fields(QStringLiteral("聞き取り状況")).StrOr();
            c.文献状況 = rs->Fields(QStringLiteral("文献状況")).StrOr();
            c.区分コード = rs->Fields(QStringLiteral("河川環境縦断区分")).LngOr(-1);
            if (OpenRecordset(kYears, years, QStringLiteral("SELECT * FROM T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ? AND 整理番号 = ? ORDER BY 整列番号"),
                              true, kRsReadOnly, {project(), id(c.分布ID)})) {
                for (; !years->Eof(); years->MoveNext())
                    c.years.push_back({years->Fields(QStringLiteral("年度")).LngOr(0),
                                       static_cast<int>(vb::Val(years->Fields(QStringLiteral("情報の有無")).StrOr())), years->Fields(QStringLiteral("状況")).StrOr()});
                CloseRecordset(years);
            }
            colonies_.push_back(std::move(c));
        }
        CloseRecordset(rs);
        return !colonies_.empty();
    } catch (const VbError& e) {
        CloseRecordset(years);
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        // Drops what was read before the error, so that a partial list is not shown as if it were
        // the whole project.
        colonies_.clear();
        return false;
    }
}

// Rewrites the whole list from colonies_, with codes turned into the texts of the detail's combo
// boxes. A code that its box does not offer shows as an empty cell. The earlier value of loading_
// is restored at the end, not set to false, because callers such as Form_Load have it on already.
void Cho_Bunpu::ShowColonyList()
{
    const bool was = loading_;
    loading_ = true;
    const int n = static_cast<int>(colonies_.size());
    // One row more than there are colonies: with 3 stored, row 4 is the blank one for a new entry.
    // Choosing it gives a current_ above colonies_.size(), which is how the other methods
    // recognise a new colony.
    SS_Kasyo->SetMaxRows(n + 1);
    const bool dam = damEdition();
    for (int r = 1; r <= n + 1; ++r) {
        const ColonyRow* c = r <= n ? &colonies_[static_cast<size_t>(r - 1)] : nullptr;
        auto text = [&](int col, const QString& t) { SS_Kasyo->SetText(col, r, c ? t : QString()); };
        if (!c) {
            for (int col = 1; col <= ListColumns; ++col) SS_Kasyo->SetText(col, r, QString());
            continue;
        }
        text(ListSpot, c->箇所番号);
        text(ListSpecies, c->調査対象);
        QString section;
        if (dam) {
            const int i = Cmb_Judan_Kubun->findData(static_cast<int>(c->区分コード));
            if (i >= 0) section = Cmb_Judan_Kubun->itemText(i);
        } else {
            section = SectionTextOfCode(CurrentGyomu.業務コード, c->区分コード);
        }
        text(ListSection, section);
        const int river = FindProjectRiverIndex(c->河川コード);
        QString riverName;
        if (river >= 0) {
            // The names come from a temporary box with all the project's rivers, because in the
            // river edition Combo2 holds only those of the section shown in the detail. The index
            // found above is used as a position in this box, so both have to follow the same
            // order.
            QComboBox names;
            FillProjectRiverCombo(&names);
            if (river < names.count()) riverName = names.itemText(river);
        }
        text(ListRiver, riverName);
        text(ListDist1, colonyDistanceText(c->距離1));
        text(ListDist2, colonyDistanceText(c->距離2));
        const int bank = Cmb_Sayu->findData(static_cast<int>(c->左右岸コード));
        text(ListBank, bank >= 0 ? Cmb_Sayu->itemText(bank) : QString());
        text(ListBankOther, c->左右岸その他);
        const int vegetation = Cmb_SKubun->findData(static_cast<int>(c->植生区分コード));
        text(ListVegetation, vegetation >= 0 ? Cmb_SKubun->itemText(vegetation) : QString());
        // The interview and literature choices show as stored: 0 blank, 1 有, 2 無.
        text(ListInterview, QString::number(c->聞き取り情報));
        text(ListInterviewStatus, c->聞き取り状況);
        text(ListLiterature, QString::number(c->文献情報));
        text(ListLiteratureStatus, c->文献状況);
    }
    if (!dam) enableRiverCombo();
    loading_ = was;
}

// A section chosen (or emptied) offers its river, the first one chosen; a
// lake area chosen in the dam edition chooses the first river of the project.
void Cho_Bunpu::followRiverOfSection()
{
    if (damEdition()) {
        if (Combo2->count() > 0) Combo2->setCurrentIndex(0);
        return;
    }
    enableRiverCombo();
    // Refilling replaces the river chosen before. ShowColony therefore calls this method first and
    // sets the stored river afterwards.
    FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, Cmb_Judan_Kubun->currentText());
}

// River edition: the river is chosen only under a chosen section.
void Cho_Bunpu::enableRiverCombo()
{
    if (damEdition()) return;
    const bool on = !Cmb_Judan_Kubun->currentText().isEmpty();
    Combo2->setEnabled(on);
    Label3_6->setEnabled(on);
}

// The free bank text belongs to the sixth bank entry ("その他") only; a kept
// code the list does not offer leaves it as stored.
void Cho_Bunpu::applyBankRule()
{
    const bool other = Cmb_Sayu->currentIndex() == 5 || (unlisted_ && unlisted_->Keeps(Cmb_Sayu));
    Text1->setEnabled(other);
    Label10_1->setEnabled(other);
    // Choosing another bank empties the text as well as disabling it, so a text that no longer
    // applies is not collected by the next save.
    if (!other) Text1->clear();
}

// Fills the detail from one list row; a row outside colonies_ shows the blank record for a new
// entry. Whatever was typed in the detail is overwritten, so callers save, collect or drop it
// beforehand.
void Cho_Bunpu::ShowColony(int listRow)
{
    const bool was = loading_;
    loading_ = true;
    const bool stored = listRow >= 1 && listRow <= static_cast<int>(colonies_.size());
    const ColonyRow blank;
    const ColonyRow& c = stored ? colonies_[static_cast<size_t>(listRow - 1)] : blank;
    Txt_Kasyo->setText(c.箇所番号);
    chooseCode(Cmb_Judan_Kubun, c.区分コード);
    // Has to come after the section and before the river: it refills the river list from the
    // section text and selects a river of its own. The stored code then replaces that selection,
    // and a new colony starts with none.
    followRiverOfSection();
    if (!stored) Combo2->setCurrentIndex(-1);
    else chooseCode(Combo2, c.河川コード);
    Txt_Taisyo->setText(c.調査対象);
    // the boxes show a distance as the list does: a stored 0 as 0.0, Null empty
    ImNumber2[0]->SetStoredValue(stored ? colonyDistanceValue(c.距離1) : Value::null());
    ImNumber2[1]->SetStoredValue(stored ? colonyDistanceValue(c.距離2) : Value::null());
    chooseCode(Cmb_Sayu, c.左右岸コード);
    chooseCode(Cmb_SKubun, c.植生区分コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Cmb_Sayu, c.左右岸コード);
    unlisted_->Keep(Cmb_SKubun, c.植生区分コード);
    // The text is set after the bank, whose change may have run the bank rule and emptied this
    // box. The rule then runs once more, now that Keep has registered an unlisted code and the
    // text is in place.
    Text1->setText(c.左右岸その他);
    applyBankRule();
    // The stored number is the list position. Clamping holds an odd value within the list: 5 shows
    // as 無 and -1 as blank.
    Combo4[0]->setCurrentIndex(std::clamp(c.聞き取り情報, 0, 2));
    Combo4[1]->setCurrentIndex(std::clamp(c.文献情報, 0, 2));
    Txt_KJyokyo->setText(c.聞き取り状況);
    Txt_BJyokyo->setText(c.文献状況);
    Txt_KJyokyo->setEnabled(Combo4[0]->currentIndex() > 0);
    Txt_BJyokyo->setEnabled(Combo4[1]->currentIndex() > 0);
    // Going through 0 rows drops the cells of the colony shown before. The grid then gets one row
    // more than there are years, so 2 years make 3 rows, the last one for typing.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(static_cast<int>(c.years.size()) + 1);
    for (size_t i = 0; i < c.years.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        // Year 0 means no year and shows as an empty cell; CollectColonies turns the empty cell
        // back into 0.
        vaSpread1->SetText(ColYear, r, c.years[i].年度 == 0 ? QString() : QString::number(c.years[i].年度));
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(ColInfo);
        vaSpread1->SetTypeComboBoxCurSel(std::clamp(c.years[i].情報の有無, 0, 2));
        vaSpread1->SetText(ColStatus, r, c.years[i].状況);
        vaSpread1->SetText(ColOrder, r, QString::number(r));
    }
    Command1[2]->setEnabled(stored);
    Command4->setEnabled(!c.years.empty());
    SetMoveButtons(stored ? listRow : -1, SS_Kasyo, MoveButtons{Command3[0], Command3[1]});
    if (!stored) {
        Command3[0]->setEnabled(false);
        Command3[1]->setEnabled(false);
    }
    enableRiverCombo();
    loading_ = was;
}

void Cho_Bunpu::selectRow(int row)
{
    // The range ends one above the number of colonies, to allow the blank row. With no colonies,
    // row 1 is that blank row.
    current_ = std::clamp(row, 1, static_cast<int>(colonies_.size()) + 1);
    const bool was = loading_;
    // Moving the active cell may raise LeaveCell. With loading_ set, the handler ignores it and
    // does not ask to save or read the list again.
    loading_ = true;
    SS_Kasyo->SetActiveCell(ListSpecies, current_);
    loading_ = was;
    ShowColony(current_);
}

// Enables the save button after an edit by the user. Row delete follows only for a colony that is
// in colonies_, since the blank row has nothing to remove.
void Cho_Bunpu::markChanged()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    if (current_ <= static_cast<int>(colonies_.size())) Command1[2]->setEnabled(true);
}

void Cho_Bunpu::onListLeave(int newRow, bool& cancel)
{
    // If LeaveUnit returns false, nothing is touched here and the detail keeps its contents. The
    // cancel flag is passed on by reference so that LeaveUnit can hold the grid on its old row.
    if (!LeaveUnit([this] { return saveAll(); }, {}, cancel)) return;
    // Every accepted move reads the list again: dropped edits go.
    LoadColonies();
    ShowColonyList();
    // The list may have changed length by now. If reading failed and colonies_ is empty, a target
    // row of 4 becomes 1, the blank row.
    current_ = std::clamp(newRow, 1, static_cast<int>(colonies_.size()) + 1);
    ShowColony(current_);
    Command1[0]->setEnabled(false);
}

// Checking, collecting and deleting all go by this count, so they agree on which grid rows are
// survey years.
int Cho_Bunpu::yearDataRows() const { return vaSpread1->DataRowCnt(); }

// Tests the detail as it stands in the controls and changes no data. The first failure ends it,
// after the field concerned has been reported.
bool Cho_Bunpu::CheckColony()
{
    const bool dam = damEdition();
    if (!dam && !CheckTextLength(Txt_Kasyo, true)) return false;
    // A river is required where there is one to choose (a dam project may have no target river).
    if (!RequireText(Cmb_Judan_Kubun) || (Combo2->count() > 0 && !RequireText(Combo2)) || !RequireText(Txt_Taisyo) ||
        // a stored bank the list does not offer counts as given
        !(unlisted_->Keeps(Cmb_Sayu) || RequireText(Cmb_Sayu)))
        return false;
    if (!dam)
        for (size_t i = 0; i < colonies_.size(); ++i)
            if (static_cast<int>(i) + 1 != current_ && colonies_[i].箇所番号 == Txt_Kasyo->text()) {
                ShowErrorMessage(QStringLiteral("箇所番号が重複しています。"));
                FocusField(Txt_Kasyo);
                return false;
            }
    for (int r = 1; r <= yearDataRows(); ++r)
        if (!validYear(vaSpread1->GetText(ColYear, r))) {
            ShowErrorMessage(QStringLiteral("年度が正しくありません。"));
            FocusGridCell(vaSpread1, ColYear, r);
            return false;
        }
    return true;
}

// Copies the detail into colonies_ without touching the database. An existing colony is replaced
// in place; a new one is appended and current_ then points at it, so code running afterwards can
// index colonies_ with current_ - 1.
bool Cho_Bunpu::CollectColonies()
{
    ColonyRow c;
    // The identity is not on screen, so it is carried over from the old record. Without it
    // SaveColonies could not find the stored row to edit.
    if (current_ >= 1 && current_ <= static_cast<int>(colonies_.size())) c.分布ID = colonies_[static_cast<size_t>(current_ - 1)].分布ID;
    c.箇所番号 = damEdition() ? QString() : Txt_Kasyo->text();
    c.調査対象 = Txt_Taisyo->text();
    c.区分コード = ComboCode(Cmb_Judan_Kubun);
    // Without a choice ComboCode may give a negative code; the river column holds 0 for that case.
    c.河川コード = std::max(0, ComboCode(Combo2));
    c.距離1 = ImNumber2[0]->GetValue().isNull() ? 0 : vb::CDbl(ImNumber2[0]->GetValue());
    c.距離2 = ImNumber2[1]->GetValue().isNull() ? 0 : vb::CDbl(ImNumber2[1]->GetValue());
    // The code is asked from unlisted_ and not from the box, so that a stored code the list does
    // not offer survives a save.
    c.左右岸コード = unlisted_->Code(Cmb_Sayu);
    c.左右岸その他 = Text1->text();
    c.植生区分コード = unlisted_->Code(Cmb_SKubun);
    c.聞き取り情報 = std::max(0, Combo4[0]->currentIndex());
    c.文献情報 = std::max(0, Combo4[1]->currentIndex());
    c.聞き取り状況 = Txt_KJyokyo->text();
    c.文献状況 = Txt_BJyokyo->text();
    for (int r = 1; r <= yearDataRows(); ++r) {
        const QString y = vaSpread1->GetText(ColYear, r).trimmed();
        c.years.push_back({y.isEmpty() ? 0 : y.toInt(), std::max(0, vaSpread1->ComboCurSelAt(ColInfo, r)), vaSpread1->GetText(ColStatus, r)});
    }
    if (current_ >= 1 && current_ <= static_cast<int>(colonies_.size()))
        colonies_[static_cast<size_t>(current_ - 1)] = std::move(c);
    else {
        colonies_.push_back(std::move(c));
        current_ = static_cast<int>(colonies_.size());
    }
    return true;
}

// Writes all colonies and the shown colony's years in one transaction. It works on a copy, which
// replaces colonies_ only after the commit: numbers given to new rows in a failed attempt
// therefore do not stay in memory, where they would point at rows that do not exist.
bool Cho_Bunpu::SaveColonies()
{
    std::vector<ColonyRow> saved = colonies_;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        for (size_t i = 0; i < saved.size(); ++i) {
            ColonyRow& c = saved[i];
            // A false result is the case of an added row, which still needs its project code. An
            // edited row was found by that code and has it already.
            if (!EditOrAddByIdentity(rs, kColonies, QStringLiteral(" WHERE 業務コード = ?"), {project()}, QStringLiteral("分布ID"), c.分布ID))
                rs->Fields(QStringLiteral("業務コード")) = project();
            rs->Fields(QStringLiteral("箇所番号")) = BirdTextOrNull(c.箇所番号);
            rs->Fields(QStringLiteral("調査対象")) = BirdTextOrNull(c.調査対象);
            rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(c.河川コード));
            rs->Fields(QStringLiteral("距離1")) = colonyDistanceValue(c.距離1);
            rs->Fields(QStringLiteral("距離2")) = colonyDistanceValue(c.距離2);
            rs->Fields(QStringLiteral("左右岸コード")) = Value(static_cast<int>(c.左右岸コード));
            rs->Fields(QStringLiteral("左右岸その他")) = BirdTextOrNull(c.左右岸その他);
            rs->Fields(QStringLiteral("植生区分コード")) = Value(static_cast<int>(c.植生区分コード));
            rs->Fields(QStringLiteral("聞き取り情報")) = Value(QString::number(c.聞き取り情報));
            rs->Fields(QStringLiteral("文献情報")) = Value(QString::number(c.文献情報));
            rs->Fields(QStringLiteral("聞き取り状況")) = Value(c.聞き取り状況);
            rs->Fields(QStringLiteral("文献状況")) = Value(c.文献状況);
            // The order number is the position in the list, which is how moves made with the
            // buttons reach the table. Gaps left by deleted rows close here: three colonies get 1,
            // 2 and 3, whatever they had before.
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(i) + 1);
            rs->Fields(QStringLiteral("河川環境縦断区分")) = Value(static_cast<int>(c.区分コード));
            // A new colony takes its number now, so a second save edits it.
            c.分布ID = static_cast<int64_t>(rs->Fields(QStringLiteral("分布ID")).DblOr(0));
            rs->Update();
            CloseRecordset(rs);
            // The number links the years to their colony. Without a usable one the whole save is
            // given up, before any year is written under a wrong key.
            if (c.分布ID <= 0) throw VbError(3021, QStringLiteral("分布ID を読めませんでした。"));
            // The shown colony's years are written again as the grid holds them.
            if (static_cast<int>(i) + 1 != current_) continue;
            // Deleting and inserting again spares matching grid rows to stored rows, and renumbers
            // the years from 1. Both steps lie in the same transaction, so a failed insert does
            // not cost the old years.
            AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ? AND 整理番号 = ?"), {project(), id(c.分布ID)});
            for (size_t y = 0; y < c.years.size(); ++y)
                AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_鳥類集団分布地_現地調査情報 (業務コード, 箇所番号, 整理番号, 情報の有無, 年度, 状況, 整列番号) "
                                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                       {project(), BirdTextOrNull(c.箇所番号), id(c.分布ID), Value(QString::number(c.years[y].情報の有無)),
                                        Value(static_cast<int>(c.years[y].年度)), BirdTextOrNull(c.years[y].状況), Value(static_cast<int>(y) + 1)});
        }
        // The update stamps belong to the transaction too; if one cannot be written, the data are
        // not committed either.
        if (!MarkTableUpdated(kColonies, -1) || !MarkTableUpdated(kYears, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    colonies_ = std::move(saved);
    return true;
}

// Check, collect and save; the list and the detail show what was stored.
bool Cho_Bunpu::saveAll()
{
    // Collecting already changes colonies_ and may append to it. With 3 colonies and a new one in
    // row 4, a failed save would otherwise leave 4 in memory; putting both values back makes row 4
    // a new entry again, with the typed fields still on screen.
    const std::vector<ColonyRow> before = colonies_;
    const int was = current_;
    if (!CheckColony() || !CollectColonies()) return false;
    if (!SaveColonies()) {
        colonies_ = before;
        current_ = was;
        return false;
    }
    ShowColonyList();
    return true;
}

// Deletes the shown colony after a confirmation. The record leaves colonies_ only once the
// database has committed, so after an error the list still shows it.
bool Cho_Bunpu::DeleteColony()
{
    const int r = current_;
    if (r < 1 || r > static_cast<int>(colonies_.size())) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目のデータを削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int64_t key = colonies_[static_cast<size_t>(r - 1)].分布ID;
    if (key > 0) {
        // The colony and its years go together, or neither does.
        try {
            WorkspaceTransaction tx;
            tx.require();
            AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ? AND 整理番号 = ?"), {project(), id(key)});
            // Exactly one row must go. If the colony is no longer there, the exception ends the
            // transaction without a commit, and the years stay as well.
            if (AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? AND 分布ID = ?"), {project(), id(key)}) != 1)
                throw VbError(3021, QStringLiteral("集団分布地の行を削除できませんでした。"));
            if (!MarkTableUpdated(kColonies, -1) || !MarkTableUpdated(kYears, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
            tx.commit();
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
            return false;
        }
    }
    colonies_.erase(colonies_.begin() + (r - 1));
    ShowColonyList();
    // The row number stays, so the next colony moves up into view. Deleting row 3 of 3 leaves 2
    // colonies and selects row 3, now the blank one.
    selectRow(std::min(r, static_cast<int>(colonies_.size()) + 1));
    Command1[0]->setEnabled(false);
    return true;
}

// Deletes one survey year and saves the form in the same step. The years are stored as a whole by
// SaveColonies, so the row is taken out of the collected record and no separate delete statement
// is needed.
bool Cho_Bunpu::DeleteYearRow()
{
    const int y = vaSpread1->ActiveRow();
    if (y < 1 || y > yearDataRows()) return false;
    if (MsgBox(QStringLiteral("現地調査情報の[ ") + QString::number(y) + QStringLiteral(" ] 行目を削除します。"), vbOKCancel | vbCritical,
               QStringLiteral("削除")) != vbOK)
        return false;
    // The rest of the form is saved with the delete: checked first.
    if (!CheckColony()) return false;
    const std::vector<ColonyRow> before = colonies_;
    const int was = current_;
    CollectColonies();
    // After collecting, current_ points into colonies_ even for a colony just entered. The years
    // were collected from row 1 without gaps, so grid row 3 is years[2].
    auto& years = colonies_[static_cast<size_t>(current_ - 1)].years;
    years.erase(years.begin() + (y - 1));
    if (!SaveColonies()) {
        colonies_ = before;
        current_ = was;
        return false;
    }
    ShowColonyList();
    loading_ = true;
    SS_Kasyo->SetActiveCell(ListSpecies, current_);
    loading_ = false;
    // Shows the record again so that the deleted row disappears from the grid and the remaining
    // years are numbered anew.
    ShowColony(current_);
    Command1[0]->setEnabled(false);
    return true;
}

// Swaps the shown colony with its neighbour in memory only; the new order reaches the table with
// the next save. The first colony cannot go up, the last cannot go down, and the blank row does
// not take part.
void Cho_Bunpu::moveColony(bool down)
{
    const int r = current_;
    const int target = down ? r + 1 : r - 1;
    const int n = static_cast<int>(colonies_.size());
    if (r < 1 || r > n || target < 1 || target > n) return;
    // The shown detail goes with its colony.
    CollectColonies();
    std::swap(colonies_[static_cast<size_t>(r - 1)], colonies_[static_cast<size_t>(target - 1)]);
    ShowColonyList();
    current_ = target;
    // Without loading_ the cell move could reach onListLeave, which reads the list from the
    // database again and would undo a swap that is not saved yet.
    loading_ = true;
    SS_Kasyo->SetActiveCell(ListSpecies, target);
    loading_ = false;
    ShowColony(target);
    Command1[0]->setEnabled(true);
}

void Cho_Bunpu::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0:
        // Ends an open cell edit first, since saveAll takes the years from the cells.
        vaSpread1->SetEditMode(false);
        if (!saveAll()) {
            // The save button is left alone so the user can correct the field and try again. Row
            // delete depends on whether the shown row is a colony in colonies_ or the blank one.
            Command1[2]->setEnabled(current_ <= static_cast<int>(colonies_.size()));
            return;
        }
        loading_ = true;
        // A new colony has become a list row of its own by now, so the cell is set on it, and
        // showing it again enables the buttons that need a stored colony.
        SS_Kasyo->SetActiveCell(ListSpecies, current_);
        loading_ = false;
        ShowColony(current_);
        Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2: DeleteColony(); break;
    default: break;
    }
}

}  // namespace fendle
