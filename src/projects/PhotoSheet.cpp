/*
 * Edits the photo records of one project: a read-only list above, and a panel below that holds the
 * fields of the active row. Form_Load fills the combos and the list from the database; a move to
 * another row goes through onLeaveCell, which settles pending edits and then fills the panel, or
 * empties it on the blank last row. A save runs validate, save and storePanel in that order,
 * because save still needs the old cells. The handlers share three members: loading_ mutes change
 * tracking while code fills the panel, moving_ mutes onLeaveCell while code moves the cursor, and
 * sourcePath_ holds the full path of a picked picture.
 */
#include "projects/PhotoSheet.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputAssist.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileOps.h"
#include "platform/text/MeasuredValues.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/UnlistedCodes.h"
#include "projects/PhotoOutputFlags.h"
#include "projects/PictureFile.h"
#include "projects/PlanningCommon.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Returns a reference to a function-local static, so the setter below can replace the stored
// function. While it is empty, FileClicked opens the real file dialog.
PhotoFilePicker& picker()
{
    static PhotoFilePicker p;
    return p;
}

// Same pattern as picker(): while the stored function is empty, SpeciesAssistText falls back to
// GetAssistText.
PhotoAssistProvider& assistProvider()
{
    static PhotoAssistProvider p;
    return p;
}

const QString kPhotoTable = QStringLiteral("T_写真表");
const QString kFlagTable = QStringLiteral("T_写真出力フラグ");
// Background of list rows that hold data; tintRows gives the others white.
const QColor kTinted(0xC0, 0xC0, 0xFF);

// The list's date column: "yyyymmdd", the stored value kept behind it.
const QString kGridDate = QStringLiteral("yyyyMMdd");


}  // namespace

// Passing an empty function brings the real file dialog back, since FileClicked tests picker()
// before each use.
void SetPhotoFilePickerForTest(PhotoFilePicker p) { picker() = std::move(p); }
void SetSpeciesAssistProvider(PhotoAssistProvider p) { assistProvider() = std::move(p); }

// An installed provider replaces GetAssistText completely: even an empty answer from it is
// returned as it is, with no second try.
QString SpeciesAssistText(bool sendEscape)
{
    if (assistProvider()) return assistProvider()(sendEscape);
    return GetAssistText(sendEscape);
}

// Builds the folder path as text without touching the disk; copyPhoto and onLeaveCell create the
// directory. With a DataPath of D:/data and the number A-01 the result is D:/data/A-01/Photo/. On
// false the folder is left empty, so callers must test the result before they append a file name.
bool ProjectPhotoFolder(QString& folder)
{
    folder.clear();
    const QString no = CurrentGyomu.調査管理番号;
    // The number becomes one directory level, so a value that is not a single path component is
    // refused instead of leading to a different directory.
    if (!IsSinglePathComponent(no)) return false;
    folder = os::WithSlash(AppConfig.DataPath) + no + QStringLiteral("/Photo/");
    return true;
}

namespace {

// The message of a 調査管理番号 that cannot name the photo folder.
void ReportBadPhotoFolder()
{
    ShowErrorMessage(QStringLiteral("調査管理番号「") + CurrentGyomu.調査管理番号 +
                         QStringLiteral("」は写真フォルダの名前に使えません。業務の調査管理番号を確認して下さい。"),
                     vbCritical);
}

// The code of a combo's choice as the row list holds it: empty for none.
QString chosenCode(const QComboBox* box) { return box->currentIndex() < 0 ? QString() : QString::number(box->currentData().toInt()); }

}  // namespace

// Builds the widgets, connects them and sets the tab order, but reads no data; Form_Load does
// that. The handlers for user edits all pass through markChanged, so a new input field needs its
// change signal connected here, or edits to it will neither enable the save button nor trigger the
// question on leaving the row.
All_Pic_Hyo::All_Pic_Hyo(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("All_Pic_Hyo"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("業務名"), this));
    for (int i = 0; i < 3; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        if (i == 2) head->addWidget(new QLabel(QStringLiteral("調査年度"), this));
        head->addWidget(Label2[i]);
    }
    head->addStretch();
    top->addLayout(head);

    SS_Seiri = new SpreadGrid(this);
    SS_Seiri->setObjectName(QStringLiteral("SS_Seiri"));
    SS_Seiri->SetMaxCols(kCols);
    // The list is never typed into. Its cells change through fillGrid, storePanel and
    // DeleteClicked, so they mirror what is stored and save can use them as the old values.
    SS_Seiri->SetOperationMode(OperationReadOnly);
    const QStringList headers = {QStringLiteral("写真番号"), QStringLiteral("撮影年月日"), QStringLiteral("地区番号"),
                                 QStringLiteral("距離１"), QStringLiteral("距離２"), QStringLiteral("対象位置"),
                                 QStringLiteral("位置その他"), QStringLiteral("写真区分"), QStringLiteral("写真表題"),
                                 QStringLiteral("説明"), QStringLiteral("ファイル名"), QStringLiteral("整列番号"),
                                 QStringLiteral("地区Code"), QStringLiteral("位置Code"), QStringLiteral("写真区分Code"),
                                 QStringLiteral("地区名"), QStringLiteral("種名"), QStringLiteral("種コード"),
                                 QStringLiteral("目録階層コード")};
    const double widths[kCols] = {7, 10, 8, 7, 7, 8, 10, 8, 18, 20, 16, 6, 6, 6, 6, 12, 14, 8, 8};
    // Columns count from 1 while both arrays count from 0, hence c - 1. A new column needs its
    // header and its width at the same position as its place in the column enum.
    for (int c = 1; c <= kCols; ++c) {
        SS_Seiri->SetHeaderText(0, c, headers.at(c - 1));
        SS_Seiri->SetColWidth(c, widths[c - 1]);
    }
    // These columns are hidden but several are still working data: showRow takes the stored
    // position code from one, and save takes the species and catalog codes from two others.
    for (int c : {cSeiri, cTikuCode, cTaisyoCode, cKubunCode, cSCode, cMokuroku}) {
        SS_Seiri->SetCol(c);
        SS_Seiri->SetColHidden(true);
    }
    top->addWidget(SS_Seiri, 1);

    Frame3 = new QGroupBox(QStringLiteral("写真整理表"), this);
    auto* g = new QGridLayout(Frame3);
    auto label = [this](const QString& t) { return new QLabel(t, this); };
    Num_Seiri = new NumberEdit(this);
    Num_Seiri->setObjectName(QStringLiteral("Num_Seiri"));
    Num_Seiri->SetFormat(QStringLiteral("####0"));
    Num_Seiri->SetRange(0, 99999);
    Num_Seiri->SetAllowNull(true);
    SetTag(Num_Seiri, QStringLiteral("写真番号"));
    imDate1 = new DateEdit(this);
    imDate1->setObjectName(QStringLiteral("imDate1"));
    SetTag(imDate1, QStringLiteral("撮影年月日"));
    Cmb_tiku = new QComboBox(this);
    Cmb_tiku->setObjectName(QStringLiteral("Cmb_tiku"));
    SetTag(Cmb_tiku, QStringLiteral("地区番号"));
    Txt_TName = new QLineEdit(this);
    Txt_TName->setObjectName(QStringLiteral("Txt_TName"));
    SetMaxLength(Txt_TName, 100);
    SetTag(Txt_TName, QStringLiteral("地区名"));
    for (int i = 0; i < 2; ++i) {
        Num_Kyori[i] = new NumberEdit(this);
        Num_Kyori[i]->setObjectName(QStringLiteral("Num_Kyori_%1").arg(i));
        Num_Kyori[i]->SetFormat(QStringLiteral("###0.0##"));
        Num_Kyori[i]->SetRange(-9999.999, 9999.999);
        Num_Kyori[i]->SetAllowNull(true);
        SetTag(Num_Kyori[i], QStringLiteral("距離"));
    }
    Cmb_Taisyo = new QComboBox(this);
    Cmb_Taisyo->setObjectName(QStringLiteral("Cmb_Taisyo"));
    SetTag(Cmb_Taisyo, QStringLiteral("対象位置"));
    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    SetMaxLength(Text4, 100);
    SetTag(Text4, QStringLiteral("対象位置その他"));
    Cmb_SKubun = new QComboBox(this);
    Cmb_SKubun->setObjectName(QStringLiteral("Cmb_SKubun"));
    SetTag(Cmb_SKubun, QStringLiteral("写真区分"));
    Txt_SName = new QLineEdit(this);
    Txt_SName->setObjectName(QStringLiteral("Txt_SName"));
    SetMaxLength(Txt_SName, 100);
    SetTag(Txt_SName, QStringLiteral("種名"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 100);
    SetTag(Text1, QStringLiteral("写真表題"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    SetMaxLength(Text2, 255);
    SetTag(Text2, QStringLiteral("写真の説明"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    // FileClicked tests against the same constant. The two must stay equal, because a QLineEdit
    // silently cuts a text that is set longer than its maximum.
    Text3->setMaxLength(kMaxPhotoFileName);
    SetTag(Text3, QStringLiteral("ファイル名"));
    Cmd_File = new QPushButton(QStringLiteral("ファイル参照"), this);
    Cmd_File->setObjectName(QStringLiteral("Cmd_File"));
    cmdClear = new QPushButton(QStringLiteral("クリア"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    Img_Photo = new QLabel(this);
    Img_Photo->setObjectName(QStringLiteral("Img_Photo"));
    Img_Photo->setFixedSize(200, 150);
    Img_Photo->setFrameShape(QFrame::Box);
    Img_Photo->setAlignment(Qt::AlignCenter);

    Lbl_Tiku = label(QStringLiteral("地区番号"));
    Lbl_TName = label(QStringLiteral("地区名"));
    Lbl_Kyori = label(QStringLiteral("距離"));
    Lbl_Text4 = label(QStringLiteral("対象位置その他"));
    Lbl_SName = label(QStringLiteral("種名"));
    g->addWidget(label(QStringLiteral("写真番号")), 0, 0);
    g->addWidget(Num_Seiri, 0, 1);
    g->addWidget(label(QStringLiteral("撮影年月日")), 0, 2);
    g->addWidget(imDate1, 0, 3);
    g->addWidget(Lbl_Tiku, 1, 0);
    g->addWidget(Cmb_tiku, 1, 1);
    g->addWidget(Lbl_TName, 1, 2);
    g->addWidget(Txt_TName, 1, 3);
    auto* kyori = new QHBoxLayout;
    kyori->addWidget(Lbl_Kyori);
    kyori->addWidget(Num_Kyori[0]);
    kyori->addWidget(label(QStringLiteral("km")));
    kyori->addWidget(label(QStringLiteral("～")));
    kyori->addWidget(Num_Kyori[1]);
    kyori->addWidget(label(QStringLiteral("km")));
    g->addLayout(kyori, 2, 0, 1, 4);
    g->addWidget(label(QStringLiteral("対象位置")), 3, 0);
    g->addWidget(Cmb_Taisyo, 3, 1);
    g->addWidget(Lbl_Text4, 3, 2);
    g->addWidget(Text4, 3, 3);
    g->addWidget(label(QStringLiteral("写真区分")), 4, 0);
    g->addWidget(Cmb_SKubun, 4, 1);
    g->addWidget(Lbl_SName, 4, 2);
    g->addWidget(Txt_SName, 4, 3);
    g->addWidget(label(QStringLiteral("写真表題")), 5, 0);
    g->addWidget(Text1, 5, 1, 1, 3);
    g->addWidget(label(QStringLiteral("写真の説明")), 6, 0);
    g->addWidget(Text2, 6, 1, 1, 3);
    g->addWidget(label(QStringLiteral("ファイル名")), 7, 0);
    g->addWidget(Text3, 7, 1);
    g->addWidget(Cmd_File, 7, 2);
    g->addWidget(cmdClear, 7, 3);
    g->addWidget(Img_Photo, 0, 4, 8, 1);
    top->addWidget(Frame3);

    auto* buttons = new QHBoxLayout;
    CmdOutFlag = new QPushButton(QStringLiteral("写真票出力設定"), this);
    CmdOutFlag->setObjectName(QStringLiteral("CmdOutFlag"));
    buttons->addWidget(CmdOutFlag);
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    // The index fixes the role of a button (0 save, 1 exit, 2 delete row) and the other methods
    // rely on it. This list changes just the order on screen: save, delete row, exit.
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);

    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(CmdOutFlag, &QPushButton::clicked, this, [this] { OutFlagClicked(); });
    connect(Cmd_File, &QPushButton::clicked, this, [this] { FileClicked(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        Text3->clear();
        Img_Photo->clear();
        previewPath_.clear();
    });
    for (QLineEdit* e : {Text1, Text2, Text4, Txt_SName, Txt_TName})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
    // While loading_ is set the preview is skipped, because Text3 may change before the rest of
    // the panel is ready; showRow calls preview itself at the end.
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        markChanged();
        if (!loading_) preview();
    });
    connect(Num_Seiri, &NumberEdit::ValueChanged, this, [this] { markChanged(); });
    for (NumberEdit* n : Num_Kyori) connect(n, &NumberEdit::ValueChanged, this, [this] { markChanged(); });
    connect(imDate1, &DateEdit::ValueChanged, this, [this] { markChanged(); });
    // The lookup overwrites the distances and the district name, so it must run for a user's
    // choice alone. Without the loading_ test, showing a row would replace the photo's own stored
    // distances with those of its district.
    connect(Cmb_tiku, &QComboBox::currentIndexChanged, this, [this] {
        markChanged();
        if (!loading_) districtLookup();
    });
    // The rule runs even while loading_ is set, since it governs whether Text4 is enabled and not
    // just whether there is something to save.
    connect(Cmb_Taisyo, &QComboBox::currentIndexChanged, this, [this] {
        markChanged();
        applyTaisyoRule();
    });
    connect(Cmb_SKubun, &QComboBox::currentIndexChanged, this, [this] {
        markChanged();
        applyKubunRule();
    });
    connect(SS_Seiri, &SpreadGrid::LeaveCell, this, &All_Pic_Hyo::onLeaveCell);
    Cmb_tiku->installEventFilter(this);
    Cmb_Taisyo->installEventFilter(this);
    Txt_SName->installEventFilter(this);
    // A district number, target position or shooting date of the row shown
    // that its box cannot show stays as stored until the box is changed;
    // watched after the Delete handling above, so Delete in such a combo
    // empties the stored value too.
    unlisted_ = new UnlistedCodes(this, [this] { markChanged(); }, [this] { return loading_; });
    unlisted_->Watch({Cmb_tiku});
    // The box can stand at index -1 both before and after a kept position is given up. That emits
    // no index change, so the rule is handed over as a callback of its own.
    unlisted_->Watch({Cmb_Taisyo}, [this] { applyTaisyoRule(); });
    unlisted_->Watch(imDate1);
    SetFormTabOrder(this, {SS_Seiri, Num_Seiri, imDate1, Cmb_tiku, Txt_TName, Num_Kyori[0], Num_Kyori[1], Cmb_Taisyo,
                           Text4, Cmb_SKubun, Txt_SName, Text1, Text2, Text3, Cmd_File, cmdClear});
    resize(980, 640);
}

// The one case with two district tables. districtLookup uses it to choose the combined query and
// to accept a missing district name.
bool All_Pic_Hyo::isBaseMap() const { return group_ == kBunyaPlant && kind_ == 2; }

bool All_Pic_Hyo::PreviewShown() const
{
    return !Img_Photo->pixmap().isNull();
}

// The enabled state of Command1[0] doubles as the "unsaved changes" flag: onLeaveCell,
// OutFlagClicked and Form_QueryUnload read it to decide whether to ask. Enabling or disabling that
// button for another purpose would change when the user is asked.
void All_Pic_Hyo::markChanged()
{
    if (!loading_) Command1[0]->setEnabled(true);
}

// A kept target position the list does not offer leaves the text beside it as stored.
void All_Pic_Hyo::applyTaisyoRule()
{
    // The test is on the list position, not on the code. Form_Load adds the entries from banks[1]
    // on, so index 5 is banks[6]; reordering the master list moves the rule to another entry.
    // unlisted_ is tested for null because the combo is connected before the constructor creates
    // it.
    const bool on = Cmb_Taisyo->currentIndex() == 5 || (unlisted_ && unlisted_->Keeps(Cmb_Taisyo));
    if (!on) Text4->clear();
    Text4->setEnabled(on);
    Lbl_Text4->setEnabled(on);
}

// Works like applyTaisyoRule but for one fixed position: index 2, which is kinds[3] of the master
// list. Any other choice empties the species name at once, so returning to the third entry does
// not bring the old name back.
void All_Pic_Hyo::applyKubunRule()
{
    const bool on = Cmb_SKubun->currentIndex() == 2;
    if (!on) Txt_SName->clear();
    Txt_SName->setEnabled(on);
    Lbl_SName->setEnabled(on);
}

bool All_Pic_Hyo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Delete empties the choice by moving to index -1, which fires the index handlers and so
        // marks the change. Returning true keeps the key from reaching the combo itself.
        if ((o == Cmb_tiku || o == Cmb_Taisyo) && k->key() == Qt::Key_Delete) {
            static_cast<QComboBox*>(o)->setCurrentIndex(-1);
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && o == Txt_SName) {
        // The assist text is fetched at the moment the field gets the focus. An empty answer
        // leaves the present name alone, and the event still goes on to the base class so that
        // normal focus handling takes place.
        if (AppConfig.InpAssist == 1) {
            const QString name = SpeciesAssistText(false);
            if (!name.isEmpty()) Txt_SName->setText(name);
        }
    }
    return FormStackWindow::eventFilter(o, e);
}

// Enter moves to the next field. Shift+Enter does nothing, but it is swallowed too, so neither
// form reaches the base class.
void All_Pic_Hyo::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (!(e->modifiers() & Qt::ShiftModifier)) MoveFocusNext(this);
        return;
    }
    FormStackWindow::keyPressEvent(e);
}

// The order matters. The project codes choose the district tables, the combos are filled before a
// row is shown because showRow searches them by text, and the list is filled before its first row
// is activated. loading_ stays set throughout, since adding the first item to an empty QComboBox
// already changes its index and would otherwise count as an edit.
void All_Pic_Hyo::Form_Load()
{
    Command1[0]->setEnabled(false);
    loading_ = true;
    gyomu_ = CurrentGyomu.業務コード;
    group_ = CurrentGyomu.分野コード;
    kind_ = CurrentGyomu.種別コード;
    // Chooses the tables that hold the districts of this kind of survey. A group or kind not
    // listed below leaves the list empty, and then fillDistricts and districtLookup return without
    // a query. Group 3 with kind 2 is the one case that yields two tables.
    districtTables_.clear();
    switch (group_) {
    case 1: districtTables_ << QStringLiteral("T_魚類調査地区"); break;
    case 2: districtTables_ << QStringLiteral("T_底生調査地区"); break;
    case 3:
        if (kind_ == 1)
            districtTables_ << QStringLiteral("T_植物相調査地区");
        else if (kind_ == 2)
            districtTables_ << QStringLiteral("T_植物組成調査地区") << QStringLiteral("T_植生断面調査地区");
        break;
    case 4: districtTables_ << QStringLiteral("T_鳥類調査地区"); break;
    case 5: districtTables_ << QStringLiteral("T_両爬哺調査地区"); break;
    case 6: districtTables_ << QStringLiteral("T_昆虫調査地区"); break;
    case 7: districtTables_ << QStringLiteral("T_プランクトン調査地区"); break;
    default: break;
    }
    Label2[0]->setText(QString::number(gyomu_));
    Label2[1]->setText(planning::ProjectName(gyomu_));
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("写真票"));
    const bool dam = AppConfig.Systemflag == 1;
    if (dam) Lbl_Kyori->setText(QStringLiteral("ダムサイトからの距離"));
    // Both branches set all three texts, so a later load for another project does not keep the
    // wording of the one before.
    if (group_ == kBunyaBird && !dam) {
        Lbl_Tiku->setText(QStringLiteral("箇所番号"));
        Lbl_TName->setText(QStringLiteral("箇所名"));
        SS_Seiri->SetHeaderText(0, cTiku, QStringLiteral("調査箇所"));
    } else {
        Lbl_Tiku->setText(QStringLiteral("地区番号"));
        Lbl_TName->setText(QStringLiteral("地区名"));
        SS_Seiri->SetHeaderText(0, cTiku, QStringLiteral("地区番号"));
    }
    fillDistricts();
    Cmb_Taisyo->clear();
    const auto& banks = MasterCacheLists.左右岸マスタ;
    // Entries are read from index 1 to UBound, so the combo index is one less than the list index.
    // The code travels as item data, which is what save writes.
    for (int i = 1; i <= UBound(banks); ++i) Cmb_Taisyo->addItem(banks[i].Name, static_cast<int>(banks[i].Code));
    Cmb_SKubun->clear();
    const auto& kinds = MasterCacheLists.写真区分マスタ;
    for (int i = 1; i <= UBound(kinds); ++i) Cmb_SKubun->addItem(kinds[i].Name, static_cast<int>(kinds[i].Code));
    CmdOutFlag->hide();
    clearPanel();
    fillGrid();
    SS_Seiri->SetActiveCell(1, 1);
    if (SS_Seiri->DataRowCnt() > 0) showRow(1);  // an empty sheet keeps the emptied panel
    Command1[2]->setEnabled(SS_Seiri->DataRowCnt() > 0);
    loading_ = false;
    // Filling the panel may have touched widgets that react to changes, so the save button is put
    // back to "nothing to save" as the last step.
    Command1[0]->setEnabled(false);
}

// Loads the district numbers as item texts with the 調査地区 key as item data. With two tables the
// statement becomes two SELECTs joined by UNION, which drops rows that are equal in both columns;
// the ORDER BY at the end sorts the joined result.
void All_Pic_Hyo::fillDistricts()
{
    if (districtTables_.isEmpty()) return;
    QString sql;
    for (const QString& t : districtTables_) {
        if (!sql.isEmpty()) sql += QStringLiteral(" UNION ");
        // A table name cannot be bound as a parameter, so it is put into the text; the names come
        // from the literals in Form_Load.
        sql += QStringLiteral("SELECT 調査地区, 地区番号 FROM [%1] WHERE 業務コード = ?").arg(t);
    }
    sql += QStringLiteral(" ORDER BY 調査地区, 地区番号");
    SqlParams params;
    // One parameter for each SELECT: with two tables the project code is bound twice, in step with
    // the two question marks.
    for (int i = 0; i < districtTables_.size(); ++i) params.push_back(Value(static_cast<int>(gyomu_)));
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(districtTables_.first(), rs, sql, true, kRsReadOnly, params)) return;
        Cmb_tiku->clear();
        while (!rs->Eof()) {
            Cmb_tiku->addItem(rs->Fields(QStringLiteral("地区番号")).StrOr(), static_cast<int>(rs->Fields(QStringLiteral("調査地区")).LngOr(0)));
            rs->MoveNext();
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
}

// Keeps the rule the other methods depend on: the list has one blank row after the data, for
// entering a new photo. With 3 photos MaxRows is 4 and row 4 is blank; with none MaxRows is 1. A
// row number at or above MaxRows therefore means "new photo".
void All_Pic_Hyo::fillGrid()
{
    SS_Seiri->SetReDraw(false);
    SS_Seiri->SetMaxRows(1);
    SS_Seiri->SetText(cNo, 1, QString());
    RecordsetPtr rs;
    const auto& banks = MasterCacheLists.左右岸マスタ;
    const auto& kinds = MasterCacheLists.写真区分マスタ;
    // Turns a stored code into its name. Null and a code missing from the master list both give an
    // empty text, so the name alone cannot tell them apart; the code cells filled further down
    // can.
    auto nameOf = [](const auto& list, const Value& v) {
        if (v.isNull()) return QString();
        const int code = static_cast<int>(v.rawNumber());
        for (int i = 1; i <= UBound(list); ++i)
            if (list[i].Code == code) return list[i].Name;
        return QString();
    };
    try {
        if (OpenRecordset(kPhotoTable, rs, QStringLiteral("SELECT * FROM T_写真表 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsReadOnly,
                          {Value(static_cast<int>(gyomu_))})) {
            int n = 0;
            while (!rs->Eof()) {
                ++n;
                // Grows the list before the row is written, so row n exists and the blank row
                // after it is already there when the loop ends.
                SS_Seiri->SetMaxRows(n + 1);
                auto f = [&](const char16_t* name) { return rs->Fields(QString::fromUtf16(name)).Value(); };
                SS_Seiri->SetText(cNo, n, QString::number(rs->Fields(QStringLiteral("整列番号")).LngOr(0)));
                SS_Seiri->SetDateValue(cDate, n, f(u"撮影年月日"), kGridDate);
                SS_Seiri->SetText(cTiku, n, rs->Fields(QStringLiteral("地区番号")).StrOr());
                // A distance: empty for Null (no distance given), a stored 0 as 0.
                SS_Seiri->SetText(cKyori1, n, MeasuredCellText(rs->Fields(QStringLiteral("距離1")).Value()));
                SS_Seiri->SetText(cKyori2, n, MeasuredCellText(rs->Fields(QStringLiteral("距離2")).Value()));
                SS_Seiri->SetText(cTaisyo, n, nameOf(banks, f(u"対象位置")));
                SS_Seiri->SetText(cTaisyoEtc, n, rs->Fields(QStringLiteral("対象位置その他")).StrOr());
                SS_Seiri->SetText(cKubun, n, nameOf(kinds, f(u"写真区分")));
                SS_Seiri->SetText(cTitle, n, rs->Fields(QStringLiteral("写真表題")).StrOr());
                SS_Seiri->SetText(cSetumei, n, rs->Fields(QStringLiteral("説明")).StrOr());
                SS_Seiri->SetText(cFile, n, rs->Fields(QStringLiteral("ファイル名")).StrOr());
                const Value pos = f(u"対象位置"), kubun = f(u"写真区分");
                // The code is kept even when the name lookup found nothing. A stored code 9
                // without a master entry gives an empty name cell but "9" here, and showRow passes
                // that on so a save does not lose it.
                SS_Seiri->SetText(cTaisyoCode, n, pos.isNull() ? QString() : QString::number(static_cast<int>(pos.rawNumber())));
                SS_Seiri->SetText(cKubunCode, n, kubun.isNull() ? QString() : QString::number(static_cast<int>(kubun.rawNumber())));
                SS_Seiri->SetText(cTName, n, rs->Fields(QStringLiteral("地区名")).StrOr());
                SS_Seiri->SetText(cSName, n, rs->Fields(QStringLiteral("種名")).StrOr());
                // Null is held as 0 for the species code and as -1 for the catalog code. save
                // turns the same two numbers back into Null, so the defaults in both places must
                // agree.
                SS_Seiri->SetText(cSCode, n, QString::number(rs->Fields(QStringLiteral("種コード")).LngOr(0)));
                SS_Seiri->SetText(cMokuroku, n, QString::number(rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1)));
                rs->MoveNext();
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        SS_Seiri->SetMaxRows(1);
        ShowErrorMessage(e.info(), QString());
    }
    SS_Seiri->SetReDraw(true);
    tintRows();
}

// Copies one list row into the panel without marking a change. The earlier value of loading_ is
// put back at the end rather than false, because Form_Load, onLeaveCell and DeleteClicked call
// this while they hold the flag themselves.
void All_Pic_Hyo::showRow(int r)
{
    const bool was = loading_;
    loading_ = true;
    SS_Seiri->SetReDraw(false);
    const QString no = SS_Seiri->GetText(cNo, r);
    Num_Seiri->SetStoredValue(Value(no.isEmpty() ? 0 : no.toInt()));
    const QString d = SS_Seiri->GetText(cDate, r);
    // the stored date whole (its time of day too), whatever the range typing
    // takes (never the date of the row shown before); a stored text that is
    // no date (「不明」) as it was stored
    const Value kept = SS_Seiri->DateValue(cDate, r);
    const QDate date = QDate::fromString(d, kGridDate);
    // Three cases in order: the cell's full date if it has one, else the cell text if it reads as
    // yyyyMMdd, else the raw text. "20240510" becomes 10 May 2024, 「不明」 stays that text, and an
    // empty cell becomes Null.
    imDate1->SetStoredValue(kept.isDate() ? kept : date.isValid() ? Value(date) : d.isEmpty() ? Value::null() : Value(d));
    // A text that is not in the list gives -1 and an empty box. The Keep calls below then hand
    // over the stored value, so the row can be saved without losing it.
    Cmb_tiku->setCurrentIndex(Cmb_tiku->findText(SS_Seiri->GetText(cTiku, r), Qt::MatchExactly));
    Cmb_Taisyo->setCurrentIndex(Cmb_Taisyo->findText(SS_Seiri->GetText(cTaisyo, r), Qt::MatchExactly));
    Cmb_SKubun->setCurrentIndex(Cmb_SKubun->findText(SS_Seiri->GetText(cKubun, r), Qt::MatchExactly));
    unlisted_->Keep(imDate1, QVariant(d));
    unlisted_->Keep(Cmb_tiku, QVariant(SS_Seiri->GetText(cTiku, r)));
    unlisted_->Keep(Cmb_Taisyo, QVariant(SS_Seiri->GetText(cTaisyoCode, r)));
    // Both rules are called outright because setCurrentIndex emits nothing when the index stays
    // the same, and because the kept position is known only after Keep. They must come before the
    // texts are set: a rule that is off clears its field and would wipe the text just loaded.
    applyTaisyoRule();
    applyKubunRule();
    for (int i = 0; i < 2; ++i) {
        Num_Kyori[i]->SetStoredValue(MeasuredCellValue(SS_Seiri->GetText(i == 0 ? cKyori1 : cKyori2, r)));
    }
    Text4->setText(SS_Seiri->GetText(cTaisyoEtc, r));
    Text1->setText(SS_Seiri->GetText(cTitle, r));
    Text2->setText(SS_Seiri->GetText(cSetumei, r));
    Text3->setText(SS_Seiri->GetText(cFile, r));
    Txt_TName->setText(SS_Seiri->GetText(cTName, r));
    Txt_SName->setText(SS_Seiri->GetText(cSName, r));
    SS_Seiri->SetReDraw(true);
    // Called here because the handler of Text3 skips the preview while loading_ is set.
    preview();
    tintRows();
    loading_ = was;
}

// Puts the panel into the state for a new photo. It leaves sourcePath_ alone; onLeaveCell and
// DeleteClicked empty that themselves.
void All_Pic_Hyo::clearPanel()
{
    const bool was = loading_;
    loading_ = true;
    Num_Seiri->SetStoredValue(Value(0));
    imDate1->SetStoredValue(Value::null());
    Cmb_tiku->setCurrentIndex(-1);
    // Must come before applyTaisyoRule below, which would still find a kept position and leave
    // Text4 enabled.
    unlisted_->Clear();
    Txt_TName->clear();
    // The start value of the distances depends on the survey: group 3 with a kind other than 1
    // starts with Null, every other one with 0. The difference reaches the database, since save
    // writes the values as they stand.
    const bool emptyDistances = group_ == kBunyaPlant && kind_ != 1;
    for (NumberEdit* n : Num_Kyori) n->SetStoredValue(emptyDistances ? Value::null() : Value(0));
    Cmb_Taisyo->setCurrentIndex(-1);
    Text4->clear();
    Cmb_SKubun->setCurrentIndex(-1);
    applyTaisyoRule();
    applyKubunRule();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Txt_SName->clear();
    Img_Photo->clear();
    previewPath_.clear();
    loading_ = was;
}

// Fetches the distances and the name of the chosen district and overwrites the panel's own. It
// runs when the user changes the combo, not while a row is being shown.
void All_Pic_Hyo::districtLookup()
{
    if (districtTables_.isEmpty()) return;
    const QString text = Cmb_tiku->currentText();
    // With nothing chosen the key is -1. Unless a district is stored under -1, the query finds no
    // row and the fields are emptied below. For birds an empty choice returns early instead and
    // leaves the fields as they are.
    const int key = text.isEmpty() || Cmb_tiku->currentIndex() < 0 ? -1 : Cmb_tiku->currentData().toInt();
    const bool birds = group_ == kBunyaBird;
    if (birds && text.isEmpty()) return;
    QString sql;
    SqlParams params;
    const Value code(static_cast<int>(gyomu_));
    // The combo mixes districts from two tables here, so each half is filtered by both the key and
    // the number. Six values are bound in the order of the question marks, three for each SELECT.
    // The first table supplies no name, so NULL stands in to give both halves the same columns. If
    // both halves match, the first row returned is used.
    if (isBaseMap()) {
        sql = QStringLiteral("SELECT 距離1, 距離2, NULL AS 地区名 FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = ? AND 地区番号 = ? "
                             "UNION ALL SELECT 距離1, 距離2, 地区名 FROM T_植生断面調査地区 WHERE 業務コード = ? AND 調査地区 = ? AND 地区番号 = ?");
        params = {code, Value(key), Value(text), code, Value(key), Value(text)};
    } else {
        sql = QStringLiteral("SELECT 距離1, 距離2, 地区名 FROM [%1] WHERE 業務コード = ? AND 調査地区 = ?").arg(districtTables_.first());
        params = {code, Value(key)};
    }
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(districtTables_.first(), rs, sql, true, kRsReadOnly, params)) return;
        const bool wasLoading = loading_;
        if (rs->Eof()) {
            // Muting the field signals and calling markChanged once afterwards makes the clearing
            // count as a single edit. The flag is restored before that call, because markChanged
            // does nothing while it is set.
            loading_ = true;
            Num_Kyori[0]->SetStoredValue(Value::null());
            Num_Kyori[1]->SetStoredValue(Value::null());
            Txt_TName->clear();
            loading_ = wasLoading;
            markChanged();
            CloseRecordset(rs);
            return;
        }
        const Value k1 = rs->Fields(QStringLiteral("距離1")).Value();
        const Value k2 = rs->Fields(QStringLiteral("距離2")).Value();
        const Value name = rs->Fields(QStringLiteral("地区名")).Value();
        CloseRecordset(rs);
        const bool nameMayBeNull = birds || isBaseMap();
        // A district's distances left empty come over empty.
        if (!nameMayBeNull && name.isNull()) {
            // Reached before a field is touched, so the distances and the name keep their previous
            // values when a required district name is Null.
            ErrInfo err;
            err.number = kErrInvalidNull;
            err.description = QStringLiteral("Null の使い方が不正です。");
            ShowErrorMessage(err, QString());
            return;
        }
        Num_Kyori[0]->SetStoredValue(k1);
        Num_Kyori[1]->SetStoredValue(k2);
        // For birds the name is left blank whatever the table holds; elsewhere a Null name becomes
        // an empty text.
        Txt_TName->setText(birds || name.isNull() ? QString() : vb::CStr(name));
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
}

// Shows the picture of the current file name. previewPath_ is emptied first and set again after a
// successful load, so it never names a picture that is not on screen.
void All_Pic_Hyo::preview()
{
    const QString name = Text3->text();
    previewPath_.clear();
    if (name.isEmpty()) {
        Img_Photo->clear();
        return;
    }
    // A picked file takes priority, since it is not in the project folder until save has copied
    // it. Otherwise the name in Text3 is looked up in that folder, after a check that it is a
    // plain file name.
    QString path = sourcePath_;
    if (path.isEmpty()) {
        QString folder;
        if (!ProjectPhotoFolder(folder) || !IsSinglePathComponent(name)) {
            Img_Photo->clear();
            return;
        }
        path = folder + name;
    }
    QPixmap pic;
    if (!QFileInfo::exists(path) || !pic.load(path)) {
        Img_Photo->clear();
        return;
    }
    previewPath_ = path;
    // Scaled to fit the fixed 200 x 150 label with its proportions kept: a 4000 x 2000 picture is
    // shown as 200 x 100.
    Img_Photo->setPixmap(pic.scaled(Img_Photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Records the user's pick but copies nothing; the copy is made in save. A cancelled dialog or a
// name that is too long returns before any state changes, so an earlier pick stays in force.
void All_Pic_Hyo::FileClicked()
{
    const QString title = QStringLiteral("写真ファイル参照");
    const QString filter = QStringLiteral("写真ファイル (*.JPG *.JPEG *.jpg *.jpeg *.Jpg *.Jpeg)");
    QString chosen;
    if (picker()) {
        chosen = picker()(this, title, AppConfig.DataPath, filter);
    } else {
        QFileDialog dialog(this, title, AppConfig.DataPath, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, true);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) chosen = dialog.selectedFiles().first();
    }
    if (chosen.isEmpty()) return;
    const QString name = QFileInfo(chosen).fileName();
    // Tested here because Text3 would cut a longer name to its maximum, which could take the file
    // extension with it.
    if (name.size() > kMaxPhotoFileName) {
        MsgBox(QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。"), vbExclamation);
        return;
    }
    // Set before the name, because setText triggers preview at once and that must already see the
    // new path. The explicit preview call afterwards covers a pick with the same file name as
    // before, for which setText emits no change.
    sourcePath_ = QFileInfo(chosen).absoluteFilePath();
    Text3->setText(name);
    preview();
}

// Runs the checks in sequence and stops at the first that fails, so one message appears at a time.
// The row is needed to know which number the photo already has. It must pass before save is
// called, as save reads the number without testing it for Null.
bool All_Pic_Hyo::validate(int row)
{
    const Value no = Num_Seiri->GetValue();
    if (no.isNull() || static_cast<long>(no.rawNumber()) == 0) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
        FocusField(Num_Seiri);
        return false;
    }
    // The duplicate check is skipped while the number is unchanged, since the query would find the
    // photo itself. A row shown as 12 is saved as 12 without a query, but a change to 15 counts
    // the stored photos with 15. A blank row has no number yet and is always checked.
    const int32_t number = static_cast<int32_t>(no.rawNumber());
    const QString current = SS_Seiri->GetText(cNo, row);
    if (current.isEmpty() || current.toLong() != number) {
        bool used = false;
        try {
            used = AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_写真表 WHERE 業務コード = ? AND 整列番号 = ?"),
                                         {Value(static_cast<int>(gyomu_)), Value(static_cast<int>(number))})
                       .rawNumber() > 0;
        } catch (const VbError&) {
            used = false;  // the rows cannot be read: the number is taken
        }
        if (used) {
            ShowErrorMessage(QStringLiteral("写真番号が重複しています。"));
            FocusField(Num_Seiri);
            return false;
        }
    }
    if (!CheckTextLength(Text1, true)) return false;
    if (!CheckTextLength(Text2, false)) return false;
    if (!RequireText(Cmb_SKubun)) return false;
    if (!CheckTextLength(Txt_SName, false)) return false;
    if (!CheckDistanceRange(Num_Kyori[0], false, Num_Kyori[1], false, true, false)) return false;
    return true;
}

// Stages the picked file into the photo folder (a temporary copy beside its
// name, PictureCopy); nothing is staged when no file was picked or the
// picked file is the target itself.
bool All_Pic_Hyo::copyPhoto(PictureCopy& copy)
{
    QString folder;
    // The folder and the name are checked even when no new file was picked, so a typed name is
    // held to the same rule as a chosen one.
    if (!ProjectPhotoFolder(folder)) {
        ReportBadPhotoFolder();
        return false;
    }
    const QString name = Text3->text();
    if (!IsSinglePathComponent(name)) {
        ShowErrorMessage(QStringLiteral("ファイル名「") + name + QStringLiteral("」は使えません。"));
        return false;
    }
    QString why;
    if (!QFileInfo::exists(folder) && !os::CreateDir(folder, &why)) return ShowFileError(why, QStringLiteral("CreateDir"));
    if (sourcePath_.isEmpty()) return true;
    // The name in Text3 is the target name and sourcePath_ the source: a picked a.jpg whose name
    // is changed to b.jpg in the panel is stored as b.jpg.
    return copy.Stage(sourcePath_, folder, name, false) != PictureCopy::Result::Failed;
}

// Writes the panel to the photo row and its output flag row in one transaction and puts the
// picture file in place last. Every failing path returns before tx.commit(). The list is not
// changed here, so the caller must call storePanel after success.
bool All_Pic_Hyo::save(int row)
{
    const int32_t number = static_cast<int32_t>(Num_Seiri->GetValue().rawNumber());
    // k is the number the photo is stored under, number the one it is to have. If the list shows
    // 12 and the panel 15, both queries look for 12 and both rows are rewritten to 15. A blank row
    // looks for 0, which validate does not accept as a number, so it normally ends in AddNew.
    const QString kText = SS_Seiri->GetText(cNo, row);
    const int32_t k = kText.isEmpty() ? 0 : kText.toInt();
    const Value code(static_cast<int>(gyomu_));
    // catalog codes stay with the name they were found for
    const bool sameName = Txt_SName->text() == SS_Seiri->GetText(cSName, row);
    // An edited species name drops both codes to their "none" values, 0 and -1, which are written
    // as Null further down.
    const int32_t sCode = sameName ? SS_Seiri->GetText(cSCode, row).toInt() : 0;
    const QString mText = SS_Seiri->GetText(cMokuroku, row);
    const int32_t mCode = sameName && !mText.isEmpty() ? mText.toInt() : -1;

    // A staged copy not committed goes with it.
    PictureCopy copy;
    // The copy is staged before the transaction starts, so a picture that cannot be copied stops
    // the save before a record is touched. An empty file name skips this step.
    if (!Text3->text().isEmpty() && !copyPhoto(copy)) return false;

    RecordsetPtr rs;
    planning::WorkspaceTransaction tx;
    try {
        if (!OpenRecordset(kPhotoTable, rs, QStringLiteral("SELECT * FROM T_写真表 WHERE 業務コード = ? AND 整列番号 = ?"), true, kRsDenyReadWrite,
                           {code, Value(static_cast<int>(k))})) {
            return false;
        }
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = code;
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(number));
        // On an edited record a field that is not assigned keeps its stored value. That is how a
        // date such as 「不明」, which the box cannot hold, survives a save of the other fields; the
        // district number and the target position below work the same way.
        if (!unlisted_->Keeps(imDate1)) rs->Fields(QStringLiteral("撮影年月日")) = imDate1->GetValue();
        if (!unlisted_->Keeps(Cmb_tiku)) rs->Fields(QStringLiteral("地区番号")) = TextOrNull(Cmb_tiku->currentText());
        rs->Fields(QStringLiteral("地区名")) = TextOrNull(Txt_TName->text());
        rs->Fields(QStringLiteral("距離1")) = Num_Kyori[0]->GetValue();
        rs->Fields(QStringLiteral("距離2")) = Num_Kyori[1]->GetValue();
        if (!unlisted_->Keeps(Cmb_Taisyo))
            rs->Fields(QStringLiteral("対象位置")) = Cmb_Taisyo->currentIndex() < 0 ? Value::null() : Value(Cmb_Taisyo->currentData().toInt());
        rs->Fields(QStringLiteral("対象位置その他")) = TextOrNull(Text4->text());
        rs->Fields(QStringLiteral("写真区分")) = Cmb_SKubun->currentIndex() < 0 ? Value::null() : Value(Cmb_SKubun->currentData().toInt());
        rs->Fields(QStringLiteral("写真表題")) = TextOrNull(Text1->text());
        rs->Fields(QStringLiteral("説明")) = TextOrNull(Text2->text());
        rs->Fields(QStringLiteral("ファイル名")) = TextOrNull(Text3->text());
        rs->Fields(QStringLiteral("種名")) = TextOrNull(Txt_SName->text());
        rs->Fields(QStringLiteral("種コード")) = sCode == 0 ? Value::null() : Value(static_cast<int>(sCode));
        rs->Fields(QStringLiteral("目録階層コード")) = mCode == -1 ? Value::null() : Value(static_cast<int>(mCode));
        rs->Update();
        CloseRecordset(rs);
        if (!MarkTableUpdated(kPhotoTable, -1)) {
            return false;
        }
        // The flag row is looked up by the old number too and renumbered together with the photo,
        // so the pair stays joined. A photo without a flag row gets one here.
        if (!OpenRecordset(kFlagTable, rs, QStringLiteral("SELECT * FROM T_写真出力フラグ WHERE 業務コード = ? AND 整列番号 = ?"), true,
                           kRsDenyReadWrite, {code, Value(static_cast<int>(k))})) {
            return false;
        }
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = code;
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(number));
        rs->Fields(QStringLiteral("フォトCD番号")) = Value(static_cast<int>(number));
        rs->Update();
        CloseRecordset(rs);
        if (!MarkTableUpdated(kFlagTable, -1) || number <= 0) {
            return false;
        }
        // The copy is on the disk before it takes the photo's name; once it
        // has the name, the row that names it is committed with it.
        if (!copy.Commit()) return false;
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Copies the saved panel into the list row. It must run after save: save finds the stored record
// by the number in the cell and compares the old species name, and both are overwritten here.
void All_Pic_Hyo::storePanel(int row)
{
    // Taken before the cells are written, because the species name cell is replaced further down
    // and the comparison would then always find them equal.
    const bool nameChanged = Txt_SName->text() != SS_Seiri->GetText(cSName, row);
    const Value no = Num_Seiri->GetValue();
    SS_Seiri->SetText(cNo, row, QString::number(no.isNull() ? 0 : static_cast<long>(no.rawNumber())));
    if (!unlisted_->Keeps(imDate1))
        SS_Seiri->SetDateValue(cDate, row, imDate1->HasDate() ? imDate1->GetValue() : Value::null(), kGridDate);
    if (!unlisted_->Keeps(Cmb_tiku)) SS_Seiri->SetText(cTiku, row, Cmb_tiku->currentText());
    for (int i = 0; i < 2; ++i) SS_Seiri->SetText(i == 0 ? cKyori1 : cKyori2, row, MeasuredCellText(Num_Kyori[i]->GetValue()));
    // For a kept position the box is empty, so the name cell is empty as well, while the code cell
    // below is left alone and still holds the stored code.
    SS_Seiri->SetText(cTaisyo, row, Cmb_Taisyo->currentText());
    // the code the row shows again: the saved choice, or none once the box keeps nothing
    if (!unlisted_->Keeps(Cmb_Taisyo)) SS_Seiri->SetText(cTaisyoCode, row, chosenCode(Cmb_Taisyo));
    SS_Seiri->SetText(cTaisyoEtc, row, Text4->text());
    SS_Seiri->SetText(cKubun, row, Cmb_SKubun->currentText());
    SS_Seiri->SetText(cKubunCode, row, chosenCode(Cmb_SKubun));
    SS_Seiri->SetText(cTitle, row, Text1->text());
    SS_Seiri->SetText(cSetumei, row, Text2->text());
    SS_Seiri->SetText(cFile, row, Text3->text());
    SS_Seiri->SetText(cTName, row, Txt_TName->text());
    SS_Seiri->SetText(cSName, row, Txt_SName->text());
    if (nameChanged) {  // the stored codes were cleared with the new name
        SS_Seiri->SetText(cSCode, row, QStringLiteral("0"));
        SS_Seiri->SetText(cMokuroku, row, QStringLiteral("-1"));
    }
    // Saving into the blank last row turns it into data, so a new blank row is added: with 3
    // photos and a save in row 4, MaxRows goes from 4 to 5.
    if (row >= SS_Seiri->MaxRows()) SS_Seiri->SetMaxRows(SS_Seiri->MaxRows() + 1);
}

// Colours the rows that hold data and leaves out the blank last row. A row counts as data if its
// number is neither empty nor 0, or if it has a title or a district number: number "0" with
// district "3" is tinted, number "0" alone is white.
void All_Pic_Hyo::tintRows()
{
    for (int r = 1; r < SS_Seiri->MaxRows(); ++r) {
        const QString no = SS_Seiri->GetText(cNo, r);
        const bool data = (!no.isEmpty() && no != QStringLiteral("0")) || !SS_Seiri->GetText(cTitle, r).isEmpty() ||
                          !SS_Seiri->GetText(cTiku, r).isEmpty();
        SS_Seiri->SetRow(r);
        // Column -1 addresses the whole row, so one call colours all its cells.
        SS_Seiri->SetCol(-1);
        SS_Seiri->SetBackColor(data ? kTinted : QColor(Qt::white));
    }
}

// Saves the active row from the panel. The list cells and the buttons change after success only;
// on failure the save button stays enabled, so the edits still count as pending.
bool All_Pic_Hyo::SaveClicked()
{
    const int row = SS_Seiri->ActiveRow();
    if (row < 1) return false;
    bool ok = validate(row) && save(row);
    if (ok) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(true);
        storePanel(row);
        tintRows();
    }
    // The cursor is put back on the saved row whatever the outcome. moving_ keeps onLeaveCell from
    // treating this as the user leaving the row.
    moving_ = true;
    SS_Seiri->SetActiveCell(std::max(1, SS_Seiri->ActiveCol()), row);
    moving_ = false;
    return ok;
}

// Decides what happens when the user goes from row a to row b. Moves within one row and moves made
// by code are ignored. Setting cancel keeps the cursor on row a with the edits still in the panel,
// which happens when the user cancels the question or when the save fails.
void All_Pic_Hyo::onLeaveCell(int, int a, int, int b, bool& cancel)
{
    if (moving_ || b < 1 || a == b) return;
    if (Command1[0]->isEnabled()) {
        const int answer = AskSaveChanges();
        if (answer == vbYes) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool ok = validate(a) && save(a);
            QApplication::restoreOverrideCursor();
            if (!ok) {
                cancel = true;
                return;
            }
            storePanel(a);
            Command1[0]->setEnabled(false);
        } else if (answer == vbNo) {
            // Answering no discards the edits: nothing is written back, and the panel is refilled
            // from row b below.
            Command1[0]->setEnabled(false);
        } else {
            cancel = true;
            return;
        }
    }
    // Must come before showRow. preview prefers a picked file, so the new row would show the
    // picture chosen for the old one, and a later save would copy that file under the new row's
    // name.
    sourcePath_.clear();
    loading_ = true;
    // Row b is the blank entry row, or there is no data at all: the panel is emptied for a new
    // photo and there is nothing to delete.
    if (b >= SS_Seiri->MaxRows() || SS_Seiri->DataRowCnt() == 0) {
        clearPanel();
        Command1[2]->setEnabled(false);
    } else {
        QString folder;
        QString why;
        // A folder that cannot be created is reported, but the row is shown all the same.
        if (ProjectPhotoFolder(folder) && !os::CreateDir(folder, &why)) ShowFileError(why, QStringLiteral("CreateDir"));
        showRow(b);
        Command1[2]->setEnabled(true);
    }
    tintRows();
    loading_ = false;
}

// Deletes the photo row and its flag row together, then shows whatever row takes the place. The
// panel is emptied first; if the deletion fails the list row is still there, and showRow at the
// end fills the panel again from it.
void All_Pic_Hyo::DeleteClicked()
{
    const int row = SS_Seiri->ActiveRow();
    if (row < 1) return;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    loading_ = true;
    clearPanel();
    const QString kText = SS_Seiri->GetText(cNo, row);
    const SqlParams params = {Value(static_cast<int>(gyomu_)), Value(kText.isEmpty() ? 0 : kText.toInt())};
    {
        planning::WorkspaceTransaction tx;
        // The flag rows are tried only after the photo rows were deleted, and the list is changed
        // only after both succeeded, so the list and the tables stay in step.
        const bool ok =
            DeleteRecords(kPhotoTable, QStringLiteral("SELECT * FROM T_写真表 WHERE 業務コード = ? AND 整列番号 = ?"), -1, true, -1, params) &&
            DeleteRecords(kFlagTable, QStringLiteral("SELECT * FROM T_写真出力フラグ WHERE 業務コード = ? AND 整列番号 = ?"), -1, true, -1,
                          params);
        if (ok) {
            moving_ = true;
            SS_Seiri->SetRow(row);
            SS_Seiri->SetRow2(row);
            SS_Seiri->SetAction(ActionDeleteRow);
            // Sets the list back to its data rows plus one blank row after the deletion.
            SS_Seiri->SetMaxRows(SS_Seiri->DataRowCnt() + 1);
            moving_ = false;
            tx.commit();
        }
    }
    const int data = SS_Seiri->DataRowCnt();
    if (data == 0 || data < row) Command1[2]->setEnabled(false);
    // The same row number now shows the next photo. With 4 photos, deleting row 2 shows the former
    // row 3; deleting row 4 leaves 3 photos and MaxRows 4, so row 4 is the blank one, the panel is
    // emptied and the delete button is off.
    const int show = std::min(row, SS_Seiri->MaxRows());
    moving_ = true;
    SS_Seiri->SetActiveCell(1, show);
    moving_ = false;
    sourcePath_.clear();
    if (show >= SS_Seiri->MaxRows())
        clearPanel();
    else
        showRow(show);
    tintRows();
    loading_ = false;
    Command1[0]->setEnabled(false);
}

// Settles pending edits before the dialog opens, because the dialog works on the stored photos and
// not on the panel. Declining the question, or failing validation, returns without opening it.
void All_Pic_Hyo::OutFlagClicked()
{
    if (Command1[0]->isEnabled()) {
        if (MsgBox(QStringLiteral("編集中のデータを保存します。よろしいですか？"), vbOKCancel | vbQuestion, QStringLiteral("保存")) != vbOK) return;
        const int row = SS_Seiri->ActiveRow();
        if (!validate(row)) return;
        if (save(row)) {
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(true);
            storePanel(row);
            tintRows();
            moving_ = true;
            SS_Seiri->SetActiveCell(std::max(1, SS_Seiri->ActiveCol()), row);
            moving_ = false;
        }
    }
    RunPhotoFlagDialog(this);
}

// Asks only if the save button is enabled, the sign of unsaved edits; setting cancel keeps the
// window open.
void All_Pic_Hyo::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void All_Pic_Hyo::Form_Unload() { ShowUpdateNotices(); }

}  // namespace fendle
