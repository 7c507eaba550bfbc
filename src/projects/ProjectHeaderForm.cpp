/*
 * Shows the header of one project for entry, in a river or a dam layout, and stores it.
 * CurrentGyomu is the working record: the opener fills it and sets mAddUpFlag, the first show
 * loads it into the widgets, and Save collects the widgets back into it. Choices cascade, from
 * region to offices, water systems and rivers, or from location to jurisdiction to dam, and a new
 * choice higher up empties what lies below. The enabled state of the save button doubles as the
 * mark for unsaved changes.
 */
#include "projects/ProjectHeaderForm.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FixedCodeLists.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "projects/PlacePickers.h"
#include "projects/WaterSystemSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace fendle {

namespace {

const QString kRequiredText = QStringLiteral("データを入力して下さい。");

// A bytes value of 0 sets no length limit, as for the river search box and the dam's water system
// and river names.
QLineEdit* textBox(QWidget* parent, const char* name, const QString& tag, int bytes, int ime)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    SetTag(box, tag);
    if (bytes > 0) SetMaxLength(box, bytes);
    SetImeMode(box, ime);
    return box;
}

// A word-wrapped note never laid out narrower than the width it would like,
// nor lower than its lines need at that width: a window's layout takes a
// wrapped label's height from its minimum size, not from the width it gives
// it, and a narrower column left the note a line short. A wider column
// needs no more lines.
class NoteLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        const int w = sizeHint().width();
        return QSize(w, heightForWidth(w));
    }
};

QLabel* red(QWidget* parent, const QString& text)
{
    auto* l = new NoteLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: red;"));
    l->setWordWrap(true);
    return l;
}

int indexOfData(QComboBox* box, int32_t data) { return IndexOfItemData(box, data); }
int32_t itemInt(QComboBox* box) { return ChosenItemData(box); }

}  // namespace

GyomuInput::GyomuInput(const ProjectEdition& edition, QWidget* owner) : QDialog(owner), edition_(edition)
{
    setObjectName(edition.formName);
    setWindowTitle(QStringLiteral("業務設定入力"));
    setModal(true);
    buildForm();
}

void GyomuInput::buildForm()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto title = new QLabel(this);
    title->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    grid->addWidget(title, row++, 0, 1, 4);
    // Puts a caption in column 0 and its widget beside it, then moves on to the next row. The
    // caption is returned so that setCaptionsEnabled can grey it later.
    auto add = [&](const QString& caption, QWidget* w, int span = 3) {
        auto* cap = new QLabel(caption, this);
        grid->addWidget(cap, row, 0);
        grid->addWidget(w, row, 1, 1, span);
        ++row;
        return cap;
    };
    Label12 = new QLabel(this);
    Label12->setObjectName(QStringLiteral("Label12"));
    add(QStringLiteral("業務コード"), Label12);
    Label13 = new QLabel(this);
    add(QStringLiteral("調査項目"), Label13);
    Cmb_Tiken = new QComboBox(this);
    Cmb_Tiken->setObjectName(QStringLiteral("Cmb_Tiken"));
    add(QStringLiteral("地整・都道府県名"), Cmb_Tiken);
    List_Jimusyo = new QComboBox(this);
    List_Jimusyo->setObjectName(QStringLiteral("List_Jimusyo"));
    capOffice_ = add(QStringLiteral("事務所名"), List_Jimusyo);
    // Both editions have this label but place it at different points, so it is created before the
    // split.
    Lbl_KCode = new QLabel(this);
    Lbl_KCode->setObjectName(QStringLiteral("Lbl_KCode"));
    // Only the widgets of the form's own edition are created below. Code that touches Cmb_Suikei,
    // List_Kasen or Cmb_Dam, for example, must check edition_.dam first.
    if (!edition_.dam) {
        Cmb_Suikei = new QComboBox(this);
        Cmb_Suikei->setObjectName(QStringLiteral("Cmb_Suikei"));
        Command3 = new QPushButton(QStringLiteral("その他"), this);
        Command3->setAutoDefault(false);
        capSuikei_ = add(QStringLiteral("水系名"), Cmb_Suikei, 2);
        // add has already moved on, so row - 1 is the line of the combo, whose span of 2 leaves
        // column 3 free for the button.
        grid->addWidget(Command3, row - 1, 3);
        List_Kasen = new QListWidget(this);
        List_Kasen->setObjectName(QStringLiteral("List_Kasen"));
        List_Kasen->setFixedHeight(110);
        // A hidden twin of List_Kasen: the same row number holds the river's code, so the two
        // lists must be filled and cleared together.
        List_KCode = new QListWidget(this);
        List_KCode->hide();
        capKasen_ = add(QStringLiteral("河川名"), List_Kasen);
        Txt_KName = textBox(this, "Txt_KName", QString(), 0, ImeOn);
        Command2 = new QPushButton(QStringLiteral("検索"), this);
        Command2->setAutoDefault(false);
        auto* searchBox = new QWidget(this);
        auto* sl = new QHBoxLayout(searchBox);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(Txt_KName, 1);
        sl->addWidget(Command2);
        grid->addWidget(searchBox, row++, 1, 1, 3);
        capKCode_ = add(QStringLiteral("河川コード"), Lbl_KCode);
    } else {
        Cmb_Syozai = new QComboBox(this);
        Cmb_Syozai->setObjectName(QStringLiteral("Cmb_Syozai"));
        add(QStringLiteral("所在地"), Cmb_Syozai);
        Cmb_Kankatu = new QComboBox(this);
        Cmb_Kankatu->setObjectName(QStringLiteral("Cmb_Kankatu"));
        add(QStringLiteral("管轄"), Cmb_Kankatu);
        Cmb_Dam = new QComboBox(this);
        Cmb_Dam->setObjectName(QStringLiteral("Cmb_Dam"));
        add(QStringLiteral("ダム名"), Cmb_Dam);
        Txt_Damko = textBox(this, "Txt_Damko", QStringLiteral("ダム湖名"), 100, ImeOn);
        add(QStringLiteral("ダム湖名"), Txt_Damko);
        Txt_Suikei = textBox(this, "Txt_Suikei", QStringLiteral("水系名"), 0, ImeOn);
        add(QStringLiteral("水系名"), Txt_Suikei);
        Txt_Kasen = textBox(this, "Txt_Kasen", QStringLiteral("河川名"), 0, ImeOn);
        add(QStringLiteral("河川名"), Txt_Kasen);
        capKCode_ = add(QStringLiteral("河川コード"), Lbl_KCode);
        // A hidden carrier: it takes the water system code of the chosen dam to BuildCurrentGyomu,
        // which stores an empty text as 0.
        Lbl_SCode = new QLabel(this);
        Lbl_SCode->hide();
    }
    Txt_GName = textBox(this, "Txt_GName", QStringLiteral("業務名"), 200, ImeHiragana);
    add(QStringLiteral("業務名"), Txt_GName);
    for (int i = 0; i < 2; ++i) {
        ImNum_Nendo[i] = new NumberEdit(this);
        ImNum_Nendo[i]->setObjectName(QStringLiteral("ImNum_Nendo%1").arg(i));
        ImNum_Nendo[i]->SetFormat(QStringLiteral("###0"));
        // The box accepts 0, but CheckHeaderInput treats 0 as not entered.
        ImNum_Nendo[i]->SetRange(0, 9999);
        auto* box = new QWidget(this);
        auto* bl = new QHBoxLayout(box);
        bl->setContentsMargins(0, 0, 0, 0);
        bl->addWidget(ImNum_Nendo[i]);
        bl->addWidget(new QLabel(QStringLiteral("年"), box));
        bl->addStretch();
        add(i == 0 ? QStringLiteral("調査開始年度") : QStringLiteral("調査終了年度"), box);
    }
    Txt_Gyosya = textBox(this, "Txt_Gyosya", QStringLiteral("調査会社名"), 50, ImeHiragana);
    add(QStringLiteral("調査会社名"), Txt_Gyosya);
    Txt_Tantou = textBox(this, "Txt_Tantou", QStringLiteral("入力者氏名"), 50, ImeHiragana);
    add(QStringLiteral("入力者氏名"), Txt_Tantou);
    Txt_Syozoku = textBox(this, "Txt_Syozoku", QStringLiteral("所属部署"), 50, ImeHiragana);
    add(QStringLiteral("所属部署"), Txt_Syozoku);
    Txt_Renraku = textBox(this, "Txt_Renraku", QStringLiteral("住所"), 200, ImeHiragana);
    add(QStringLiteral("住所"), Txt_Renraku);
    Txt_Tel = textBox(this, "Txt_Tel", QStringLiteral("電話番号"), 20, ImeDisable);
    add(QStringLiteral("電話番号"), Txt_Tel);
    Txt_FAX = textBox(this, "Txt_FAX", QStringLiteral("ＦＡＸ"), 20, ImeDisable);
    add(QStringLiteral("ＦＡＸ"), Txt_FAX);
    Txt_Mail = textBox(this, "Txt_Mail", QStringLiteral("メールアドレス"), 100, ImeDisable);
    add(QStringLiteral("メールアドレス"), Txt_Mail);
    Cmb_SysSyubetsu = new QComboBox(this);
    Cmb_SysSyubetsu->setObjectName(QStringLiteral("Cmb_SysSyubetsu"));
    add(QStringLiteral("システム使用種別"), Cmb_SysSyubetsu);
    TxT_SysGaiyou = textBox(this, "TxT_SysGaiyou", QStringLiteral("システム使用目的概要"), 200, ImeHiragana);
    add(QStringLiteral("システム使用\n目的概要"), TxT_SysGaiyou);
    Lbl_CyosaNum = new QLabel(this);
    Lbl_CyosaNum->setObjectName(QStringLiteral("Lbl_CyosaNum"));
    Lbl_CyosaNum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    add(QStringLiteral("調査管理番号"), Lbl_CyosaNum);
    // A hidden carrier for 種別コード: LoadHeaderForm fills it and BuildCurrentGyomu turns it back into
    // a number.
    Txt_SysCode = new QLineEdit(this);
    Txt_SysCode->hide();

    Label3 = red(this, edition_.dam ? QStringLiteral("※地整・都道府県名、事務所名、所在地、　　管轄、ダム名、ダム湖名、水系名、河川　　は後から変更することが出来ません。")
                                    : QStringLiteral("※地整・都道府県名、事務所名は後から　変更することが出来ません。"));
    Label4 = red(this, QStringLiteral("※調査開始年度は後から変更することが出来ません。"));
    warnningLabel1 = red(this, QStringLiteral("　誤りがないか再度ご確認ください。　"));
    warnningLabel2 = red(this, QStringLiteral("　誤りがないか再度ご確認ください。　"));
    // The two warnings appear for a new project, when LoadHeaderForm shows them again.
    warnningLabel1->hide();
    warnningLabel2->hide();
    grid->addWidget(Label3, row, 0, 1, 2);
    grid->addWidget(warnningLabel1, row++, 2, 1, 2);
    grid->addWidget(Label4, row, 0, 1, 2);
    grid->addWidget(warnningLabel2, row++, 2, 1, 2);

    Command1[1] = new QPushButton(this);
    Command1[0] = new QPushButton(this);
    Command1[1]->setIcon(QIcon(PictureStore::instance().picture(PictureStore::SaveButton)));
    Command1[0]->setIcon(QIcon(PictureStore::instance().picture(PictureStore::ExitButton)));
    Command1[1]->setToolTip(QStringLiteral("保存"));
    Command1[0]->setToolTip(QStringLiteral("終了"));
    for (auto* b : Command1) {
        b->setIconSize(PictureStore::instance().picture(PictureStore::SaveButton).size());
        b->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1[1]);
    buttons->addWidget(Command1[0]);
    grid->addLayout(buttons, row, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    QList<QWidget*> order{Cmb_Tiken, List_Jimusyo};
    if (!edition_.dam) order << Cmb_Suikei << List_Kasen << Txt_KName;
    else order << Cmb_Syozai << Cmb_Kankatu << Cmb_Dam << Txt_Damko << Txt_Suikei << Txt_Kasen;
    order << Txt_GName << ImNum_Nendo[0] << ImNum_Nendo[1] << Txt_Gyosya << Txt_Tantou << Txt_Syozoku << Txt_Renraku
          << Txt_Tel << Txt_FAX << Txt_Mail << Cmb_SysSyubetsu << TxT_SysGaiyou;
    SetFormTabOrder(this, order);

    // Change tracking: every edit enables 保存.
    for (QLineEdit* box : {Txt_GName, Txt_Gyosya, Txt_Tantou, Txt_Syozoku, Txt_Renraku, Txt_Tel, Txt_FAX, Txt_Mail,
                           TxT_SysGaiyou, static_cast<QLineEdit*>(ImNum_Nendo[0]), static_cast<QLineEdit*>(ImNum_Nendo[1])})
        connect(box, &QLineEdit::textChanged, this, [this] { setSaveDirty(); });
    for (int i = 0; i < 2; ++i) connect(ImNum_Nendo[i], &NumberEdit::ValueChanged, this, [this] { setSaveDirty(); });
    // activated fires for user picks and not for setCurrentIndex, so loading code can set an index
    // without side effects and then call the handler where it wants them.
    connect(Cmb_Tiken, &QComboBox::activated, this, [this] { Cmb_Tiken_Click(); });
    connect(List_Jimusyo, &QComboBox::activated, this, [this] { List_Jimusyo_Click(); });
    connect(Cmb_SysSyubetsu, &QComboBox::activated, this, [this] { Cmb_SysSyubetsu_Click(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Save(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { reject(); });
    if (!edition_.dam) {
        connect(Cmb_Suikei, &QComboBox::activated, this, [this] { Cmb_Suikei_Click(); });
        // Unlike activated, currentRowChanged also fires for rows set in code. LoadHeaderForm and
        // FindRiverByName depend on this: setting the row is enough to show the river's code.
        connect(List_Kasen, &QListWidget::currentRowChanged, this, [this] { List_Kasen_Click(); });
        connect(Command2, &QPushButton::clicked, this, [this] { FindRiverByName(); });
        connect(Txt_KName, &QLineEdit::returnPressed, this, [this] {
            if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier)) FindRiverByName();
        });
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    } else {
        connect(Cmb_Syozai, &QComboBox::activated, this, [this] { Cmb_Syozai_Click(); });
        connect(Cmb_Kankatu, &QComboBox::activated, this, [this] { Cmb_Kankatu_Click(); });
        connect(Cmb_Dam, &QComboBox::activated, this, [this] { Cmb_Dam_Click(); });
        for (QLineEdit* box : {Txt_Damko, Txt_Suikei, Txt_Kasen})
            connect(box, &QLineEdit::textChanged, this, [this] { setSaveDirty(); });
    }
}

void GyomuInput::showEvent(QShowEvent* e)
{
    // Loading waits for the first show because GyomuSet sets mAddUpFlag after construction, and
    // LoadHeaderForm needs it to tell a new project from an existing one.
    if (!loaded_) {
        loaded_ = true;
        LoadHeaderForm();
    }
    QDialog::showEvent(e);
}

int GyomuInput::itemCode() const { return CurrentGyomu.分野コード; }

void GyomuInput::setSaveDirty(bool on)
{
    // While the form loads, calls that would mark it as changed are ignored, but switching the
    // button off still works.
    if (!loading_ || !on) Command1[1]->setEnabled(on);
}

// The first flag covers the offices and the water system, the second the river list and its code.
// The null checks are for the dam edition, which keeps no water system or river caption; its code
// caption is left alone.
void GyomuInput::setCaptionsEnabled(bool offices, bool rivers)
{
    if (capOffice_) capOffice_->setEnabled(offices);
    if (capSuikei_) capSuikei_->setEnabled(offices);
    if (capKasen_) capKasen_->setEnabled(rivers);
    if (capKCode_ && !edition_.dam) capKCode_->setEnabled(rivers);
}

void GyomuInput::updateRiverSearch()
{
    if (edition_.dam) return;
    // The name search looks through List_Kasen, which is filled from a chosen water system, so
    // without one the box and the button stay off.
    const bool on = Cmb_Suikei->currentIndex() >= 0;
    Txt_KName->setEnabled(on);
    Command2->setEnabled(on);
}

// Leaves the combo with no office chosen and the last index forgotten. A caller that wants an
// office must select it afterwards, as LoadHeaderForm does.
void GyomuInput::refillOffices(int32_t region)
{
    List_Jimusyo->clear();
    lastJimusyo_ = -1;
    LoadOfficeList(region);
    for (size_t i = 1; i < OfficeList.size(); ++i)
        if (OfficeList[i].地整都道府県コード == region)
            List_Jimusyo->addItem(OfficeList[i].事務所名, static_cast<int>(OfficeList[i].事務所Index));
    List_Jimusyo->setCurrentIndex(-1);
}

// Fills the choice lists, then for an existing project replays the stored choices from the top
// down, because a handler loads the list in which the next choice is looked up. loading_ is set
// meanwhile and the save button is switched off at the end, so a freshly loaded form counts as
// unchanged.
void GyomuInput::LoadHeaderForm()
{
    loading_ = true;
    lastTiken_ = lastJimusyo_ = lastSuikei_ = lastKasen_ = lastSys_ = -1;
    List_Jimusyo->setEnabled(false);
    if (!edition_.dam) {
        Cmb_Suikei->setEnabled(false);
        Cmb_Suikei->setCurrentIndex(-1);
        List_Kasen->setEnabled(false);
        Command2->setEnabled(false);
        Command3->setEnabled(false);
    }
    setCaptionsEnabled(false, false);

    GyomuInfo& g = CurrentGyomu;
    int32_t ws = 0;
    int32_t region = 0;
    // The region is taken from the river, which may lie in another region than the project's
    // office. If the river has a code but is not found, SearchTikenCode keeps the value it came
    // with.
    if (g.河川コード != 0 && GetRiverWaterSystem(g.河川コード, ws, region)) g.SearchTikenCode = region;
    else if (g.河川コード == 0) g.SearchTikenCode = 0;

    FillRegionCombo(Cmb_Tiken);
    BuildSystemUseList();
    Cmb_SysSyubetsu->clear();
    for (const CodeNameItem& item : SystemUseList)
        if (!item.name.isEmpty()) Cmb_SysSyubetsu->addItem(item.name, static_cast<int>(item.code));
    Cmb_SysSyubetsu->setCurrentIndex(-1);
    // These lists must be filled before the stored location, jurisdiction and dam are chosen
    // further down.
    if (edition_.dam) FillDamChoiceLists();

    const bool isNew = mAddUpFlag == -1;
    if (!isNew) {
        // The river's region is chosen first, as its handler loads the water systems among which
        // the stored one is found. The project's own region is put in afterwards.
        const int t = indexOfData(Cmb_Tiken, g.SearchTikenCode);
        if (t >= 0) {
            Cmb_Tiken->setCurrentIndex(t);
            Cmb_Tiken_Click();
            if (List_Jimusyo->count() > 0) {
                List_Jimusyo->setCurrentIndex(indexOfData(List_Jimusyo, g.事務所コード));
                List_Jimusyo_Click();
            }
        }
        if (!edition_.dam) {
            const int s = indexOfData(Cmb_Suikei, g.水系コード);
            if (s >= 0) {
                Cmb_Suikei->setCurrentIndex(s);
                Cmb_Suikei_Click();
                if (List_Kasen->count() > 0) {
                    // Rivers are matched by the index kept under Qt::UserRole, not by name.
                    for (int i = 0; i < List_Kasen->count(); ++i)
                        if (List_Kasen->item(i)->data(Qt::UserRole).toInt() == g.河川コード) List_Kasen->setCurrentRow(i);
                }
            }
        }
        Cmb_SysSyubetsu->setCurrentIndex(indexOfData(Cmb_SysSyubetsu, g.システム使用種別コード));
        Cmb_SysSyubetsu_Click();
        // When the two regions differ, the combo is switched to the project's own region and its
        // offices are loaded. Running Cmb_Tiken_Click here would clear the water system and river
        // just restored, so puttingBack_ keeps the handlers out. With the river in region 3 and
        // 地整コード 5, the form ends up showing region 5 and its offices beside the rivers of region
        // 3.
        if (g.SearchTikenCode != g.地整コード) {
            puttingBack_ = true;
            Cmb_Tiken->setCurrentIndex(indexOfData(Cmb_Tiken, g.地整コード));
            refillOffices(g.地整コード);
            List_Jimusyo->setCurrentIndex(indexOfData(List_Jimusyo, g.事務所コード));
            puttingBack_ = false;
        }
    }
    Label13->clear();
    for (size_t i = 1; i < SurveyItemCache().size(); ++i) {
        const SurveyItemRecord& r = SurveyItemCache()[i];
        // 分野コード holds the full item code at this point, as set by GyomuSet::OpenHeaderForm, so it
        // is compared with the combined code.
        if (SurveyItemCode(r.分野コード, r.システム使用種別コード) == g.分野コード) {
            Label13->setText(r.分野名);
            break;
        }
    }
    if (isNew) {
        Label12->setText(QStringLiteral("新規"));
        ImNum_Nendo[0]->SetStoredValue(Value(QDate::currentDate().year()));
        // The last digit of the item code gives 種別コード: 21 gives 1 and 32 gives 2. Another digit
        // leaves the text empty, and BuildCurrentGyomu then refuses the record.
        const int last = g.分野コード % 10;
        Txt_SysCode->setText(last == 1 ? QStringLiteral("1") : last == 2 ? QStringLiteral("2") : QString());
        warnningLabel1->show();
        warnningLabel2->show();
    } else {
        // In the river edition the water system and river stay open for change; the dam edition
        // locks its place fields as well, through lockChoices below.
        Cmb_Tiken->setEnabled(false);
        List_Jimusyo->setEnabled(false);
        ImNum_Nendo[0]->setEnabled(false);
        Label12->setText(QString::number(g.業務コード));
        Txt_GName->setText(g.業務名);
        // A stored year of 0 is shown as an empty box rather than as 0.
        ImNum_Nendo[0]->SetStoredValue(g.調査開始年度 ? Value(static_cast<int>(g.調査開始年度)) : Value::null());
        ImNum_Nendo[1]->SetStoredValue(g.調査終了年度 ? Value(static_cast<int>(g.調査終了年度)) : Value::null());
        Txt_Gyosya->setText(g.入力業者名);
        Txt_Syozoku->setText(g.入力者所属);
        Txt_Tantou->setText(g.入力者氏名);
        Txt_Renraku->setText(g.住所);
        Txt_Tel->setText(g.電話番号);
        Txt_FAX->setText(g.FAX);
        Txt_Mail->setText(g.メールアドレス);
        TxT_SysGaiyou->setText(g.システム使用目的概要);
        Lbl_CyosaNum->setText(g.調査管理番号);
        Txt_SysCode->setText(QString::number(g.種別コード));
        if (edition_.dam) {
            // The order matters. Cmb_Syozai_Click resets the jurisdiction, Cmb_Kankatu_Click
            // refills the dam list, and Cmb_Dam_Click rewrites the text fields, so the stored
            // values must go in after the handler that would wipe them.
            chooseStoredPlace(Cmb_Syozai, g.所在地コード, g.所在地名);
            Cmb_Syozai_Click();
            chooseStoredPlace(Cmb_Kankatu, g.管轄コード, g.管轄名);
            Cmb_Kankatu_Click();
            chooseStoredDam(g);
            Cmb_Dam_Click();
            // The names stored with the project replace those of the dam list that Cmb_Dam_Click
            // has just shown.
            Txt_Damko->setText(g.ダム湖名);
            Txt_Suikei->setText(g.水系名);
            Txt_Kasen->setText(g.河川名);
            Lbl_KCode->setText(GetRiverCodeDetail(g.水系コード, g.河川コード));
            lockChoices();
        }
    }
    updateRiverSearch();
    loading_ = false;
    // Comes last, so that nothing above can leave the form marked as changed.
    Command1[1]->setEnabled(false);
}

void GyomuInput::lockChoices()
{
    // BuildCurrentGyomu reads the enabled state of these fields back: once they are locked, the
    // 調査管理番号 is kept.
    for (QWidget* w : {static_cast<QWidget*>(Cmb_Tiken), static_cast<QWidget*>(List_Jimusyo),
                       static_cast<QWidget*>(ImNum_Nendo[0])})
        w->setEnabled(false);
    if (edition_.dam)
        for (QWidget* w : {static_cast<QWidget*>(Cmb_Syozai), static_cast<QWidget*>(Cmb_Kankatu),
                           static_cast<QWidget*>(Cmb_Dam), static_cast<QWidget*>(Txt_Damko),
                           static_cast<QWidget*>(Txt_Suikei), static_cast<QWidget*>(Txt_Kasen),
                           static_cast<QWidget*>(Lbl_KCode)})
            w->setEnabled(false);
}

void GyomuInput::Cmb_Tiken_Click()
{
    const int idx = Cmb_Tiken->currentIndex();
    // Picking the same region again does nothing. ApplyWaterSystemSearch sets lastTiken_ to -1 to
    // get past this check and reload.
    if (puttingBack_ || idx < 0 || idx == lastTiken_) return;
    // A newly chosen region ends the use of a water system found outside it.
    CurrentGyomu.OutsideSuikei = false;
    lastTiken_ = idx;
    const int32_t region = Cmb_Tiken->currentData().toInt();
    // For a dam the region decides just the offices; location, jurisdiction and dam are not
    // touched.
    if (edition_.dam) {
        refillOffices(region);
        List_Jimusyo->setEnabled(true);
        setCaptionsEnabled(true, false);
        setSaveDirty();
        return;
    }
    List_Kasen->clear();
    List_KCode->clear();
    lastKasen_ = -1;
    List_Kasen->setEnabled(false);
    refillOffices(region);
    LoadWaterSystemList(region);
    // The combo's own code is the fallback if the shown name is not found in RegionList.
    regionCode_ = region;
    for (size_t i = 1; i < RegionList.size(); ++i)
        if (RegionList[i].地整都道府県名 == Cmb_Tiken->currentText()) {
            regionCode_ = RegionList[i].地整都道府県コード;
            break;
        }
    LoadWaterSystemTable(wsTable_, regionCode_);
    Cmb_Suikei->clear();
    // Rows of other regions are left out here, unlike after an outside search, where the table is
    // offered whole.
    for (size_t i = 1; i < wsTable_.size(); ++i)
        if (wsTable_[i].地整都道府県コード == region)
            Cmb_Suikei->addItem(wsTable_[i].水系名, static_cast<int>(wsTable_[i].水系コード));
    Cmb_Suikei->setCurrentIndex(-1);
    lastSuikei_ = -1;
    List_Jimusyo->setEnabled(true);
    Cmb_Suikei->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    setCaptionsEnabled(true, false);
    setSaveDirty();
    // Nothing is chosen in Cmb_Suikei at this point, so this turns the river search off again
    // until a water system is picked.
    updateRiverSearch();
    Lbl_KCode->clear();
}

void GyomuInput::List_Jimusyo_Click()
{
    if (puttingBack_) return;
    const int idx = List_Jimusyo->currentIndex();
    if (idx == lastJimusyo_) return;
    lastJimusyo_ = idx;
    setSaveDirty();
}

void GyomuInput::Cmb_Suikei_Click()
{
    const int idx = Cmb_Suikei->currentIndex();
    if (idx < 0 || idx == lastSuikei_ || fillingSuikei_) return;
    lastSuikei_ = idx;
    // Clearing the list changes its current row; with signals blocked, List_Kasen_Click does not
    // run in the middle of the rebuild.
    List_Kasen->blockSignals(true);
    List_Kasen->clear();
    List_KCode->clear();
    List_Kasen->blockSignals(false);
    lastKasen_ = -1;
    const int32_t chosen = Cmb_Suikei->currentData().toInt();
    LoadProjectRiverList(regionCode_, chosen);
    suikeiCode_ = chosen;
    // The first table row with the shown name sets the code; without a match the combo's code
    // stays.
    for (size_t i = 1; i < wsTable_.size(); ++i)
        if (wsTable_[i].水系名 == Cmb_Suikei->currentText()) {
            suikeiCode_ = wsTable_[i].水系コード;
            break;
        }
    // After an outside search regionCode_ still belongs to the region combo, so the rivers must
    // come from the searched region instead.
    const int32_t region = CurrentGyomu.OutsideSuikei ? CurrentGyomu.SearchTikenCode : regionCode_;
    LoadRiverListBySystem(riverRows_, suikeiCode_, region);
    FillRiverPicker(List_Kasen, List_KCode, riverRows_, chosen);
    List_Kasen->setEnabled(true);
    Txt_KName->setEnabled(true);
    Command2->setEnabled(true);
    setCaptionsEnabled(true, true);
    setSaveDirty();
    Lbl_KCode->clear();
}

void GyomuInput::List_Kasen_Click()
{
    const int idx = List_Kasen->currentRow();
    // Clearing the list reports row -1, which names no river.
    if (idx < 0 || idx == lastKasen_) return;
    lastKasen_ = idx;
    List_KCode->setCurrentRow(idx);
    Lbl_KCode->setText(List_KCode->item(idx) ? List_KCode->item(idx)->text() : QString());
    setSaveDirty();
}

void GyomuInput::Cmb_SysSyubetsu_Click()
{
    const int idx = Cmb_SysSyubetsu->currentIndex();
    if (idx == lastSys_) return;
    lastSys_ = idx;
    setSaveDirty();
}

void GyomuInput::FindRiverByName()
{
    const QString text = Txt_KName->text();
    // An empty text is contained in every name, so it is turned away before the search. A hit sets
    // the current row, and the row change shows the river's code.
    if (text.isEmpty() || List_Kasen->count() == 0) return;
    for (int i = 0; i < List_Kasen->count(); ++i)
        if (List_Kasen->item(i)->text().contains(text, Qt::CaseSensitive)) List_Kasen->setCurrentRow(i);
}

void GyomuInput::RunWaterSystemSearch(QWidget* owner, int32_t region)
{
    Gyomu_S_Kensaku dialog(region, owner);
    // The result of exec is not used; ApplyWaterSystemSearch reads the outcome from OutsideSuikei,
    // SearchTikenCode and SearchSuikeiCode of CurrentGyomu.
    dialog.exec();
}

void GyomuInput::Command3_Click()
{
    if (MsgBox(QStringLiteral("管轄外の水系を検索します。"), vbOKCancel | vbInformation, QStringLiteral("管轄外水系検索")) !=
        vbOK)
        return;
    List_Kasen->setEnabled(true);
    RunWaterSystemSearch(this, itemInt(Cmb_Tiken));
    ApplyWaterSystemSearch();
}

void GyomuInput::ApplyWaterSystemSearch()
{
    GyomuInfo& g = CurrentGyomu;
    // Without an outside water system the lists go back to those of the selected region. The
    // reload also clears the office, water system and river choices.
    if (!g.OutsideSuikei) {
        lastTiken_ = -1;
        Cmb_Tiken_Click();
        return;
    }
    // Cmb_Suikei_Click returns at once while this is set, so rebuilding the combo cannot start a
    // river load of its own.
    fillingSuikei_ = true;
    Cmb_Suikei->clear();
    lastSuikei_ = -1;
    List_Kasen->blockSignals(true);
    List_Kasen->clear();
    List_KCode->clear();
    List_Kasen->blockSignals(false);
    lastKasen_ = -1;
    Lbl_KCode->clear();
    // The region combo and the offices stay as they are; the water systems and rivers now come
    // from the searched region.
    LoadWaterSystemTable(wsTable_, g.SearchTikenCode);
    for (size_t i = 1; i < wsTable_.size(); ++i)
        Cmb_Suikei->addItem(wsTable_[i].水系名, static_cast<int>(wsTable_[i].水系コード));
    const int s = indexOfData(Cmb_Suikei, g.SearchSuikeiCode);
    Cmb_Suikei->setCurrentIndex(s);
    // The rivers of this water system are loaded right below, so picking the same row again need
    // not load them a second time.
    lastSuikei_ = s;
    suikeiCode_ = g.SearchSuikeiCode;
    LoadRiverListBySystem(riverRows_, g.SearchSuikeiCode, g.SearchTikenCode);
    FillRiverPicker(List_Kasen, List_KCode, riverRows_, -1);
    Txt_KName->setEnabled(true);
    Command2->setEnabled(true);
    setCaptionsEnabled(true, true);
    fillingSuikei_ = false;
    setSaveDirty();
}

// ---- dam edition

void GyomuInput::FillDamChoiceLists()
{
    LoadSyozaiList();
    LoadKankatuList();
    FillDamCombo();
}


bool GyomuInput::LoadSyozaiList() { return FillDamMasterGroups(Cmb_Syozai, QStringLiteral("所在地コード"), QStringLiteral("所在地名")); }

bool GyomuInput::LoadKankatuList() { return FillDamMasterGroups(Cmb_Kankatu, QStringLiteral("管轄コード"), QStringLiteral("管轄")); }

void GyomuInput::FillDamCombo()
{
    // These fields describe the chosen dam, and refilling the combo drops that choice.
    Txt_Damko->clear();
    Txt_Suikei->clear();
    Txt_Kasen->clear();
    Lbl_KCode->clear();
    Lbl_SCode->clear();
    // -1 stands for a combo with nothing chosen. The combo, DamCodes and damList_ must stay in
    // step: combo index 0 goes with DamCodes[0] and damList_[1].
    FillDamPicker(Cmb_Dam, DamCodes, damList_, Cmb_Syozai->currentIndex() < 0 ? -1 : itemInt(Cmb_Syozai),
                  Cmb_Kankatu->currentIndex() < 0 ? -1 : itemInt(Cmb_Kankatu));
}

void GyomuInput::Cmb_Syozai_Click()
{
    // A jurisdiction chosen under the old location is dropped. There is no check for an unchanged
    // index, so picking the same location again resets it too.
    Cmb_Kankatu->setCurrentIndex(-1);
    Cmb_Kankatu_Click();
    FillDamCombo();
    setSaveDirty();
}

void GyomuInput::Cmb_Kankatu_Click()
{
    Txt_Kasen->clear();
    Txt_Suikei->clear();
    Txt_Damko->clear();
    Lbl_KCode->clear();
    Lbl_SCode->clear();
    FillDamCombo();
    setSaveDirty();
}

void GyomuInput::Cmb_Dam_Click()
{
    // Cleared first, because ShowDamRiverFields returns without writing when no dam is chosen.
    Txt_Kasen->clear();
    Txt_Suikei->clear();
    Txt_Damko->clear();
    Lbl_KCode->clear();
    Lbl_SCode->clear();
    setSaveDirty();
    ShowDamRiverFields();
}

// The stored location or jurisdiction of a project: its code and name, else
// its name; one the master no longer holds is added, so the locked choice
// stays as stored and the project can still be saved.
void GyomuInput::chooseStoredPlace(QComboBox* combo, int32_t code, const QString& name)
{
    int found = -1;
    for (int i = 0; i < combo->count() && found < 0; ++i)
        if (combo->itemText(i) == name && combo->itemData(i).toInt() == code) found = i;
    // A match by name alone can bring another code: if the project stores code 5 and the list has
    // that name under 7, the row with 7 is chosen, and the next save stores 7.
    if (found < 0) found = combo->findText(name);
    if (found < 0 && !name.isEmpty()) {
        combo->addItem(name, static_cast<int>(code));
        found = combo->count() - 1;
    }
    combo->setCurrentIndex(found);
}

// The stored dam of a project, by its ダムコード (two dams of one location and
// jurisdiction may share a name); a dam the list no longer offers is added
// with its stored names, water system and river.
void GyomuInput::chooseStoredDam(const GyomuInfo& g)
{
    // DamCodes runs parallel to the combo, so a position in it is also the combo index.
    int found = g.ダムコード.isEmpty() ? Cmb_Dam->findText(g.ダム名) : static_cast<int>(DamCodes.indexOf(g.ダムコード));
    if (found < 0 && !g.ダム名.isEmpty()) {
        // Slot 0 of damList_ is a placeholder. With an empty list the resize makes that slot, the
        // new dam becomes damList_[1] and its combo index is 0, which fits the idx + 1 in
        // ShowDamRiverFields.
        if (damList_.empty()) damList_.resize(1);
        DamRow d;
        d.所在地名 = g.所在地名;
        d.所在地コード = g.所在地コード;
        d.管轄 = g.管轄名;
        d.管轄コード = g.管轄コード;
        d.ダム名 = g.ダム名;
        d.ダムコード = g.ダムコード;
        d.ダム湖名 = g.ダム湖名;
        d.水系名 = g.水系名;
        d.水系コード = g.水系コード;
        d.河川名 = g.河川名;
        // The dam row holds the river as a code text, while the project record holds its index, so
        // it is converted.
        d.河川コード = GetRiverCodeDetail(g.水系コード, g.河川コード);
        damList_.push_back(d);
        DamCodes << g.ダムコード;
        Cmb_Dam->addItem(g.ダム名);
        found = Cmb_Dam->count() - 1;
    }
    Cmb_Dam->setCurrentIndex(found);
}

void GyomuInput::ShowDamRiverFields()
{
    const int idx = Cmb_Dam->currentIndex();
    if (idx < 0 || static_cast<size_t>(idx + 1) >= damList_.size()) return;
    ShowDamPlace(damList_[static_cast<size_t>(idx + 1)], Txt_Kasen, Lbl_KCode, Txt_Suikei, Lbl_SCode, Txt_Damko);
}

QString GyomuInput::GetRiverCodeDetail(int32_t waterSystem, int32_t riverIndex)
{
    // The namespace must be named: a plain call would find this member first and recurse without
    // end.
    return fendle::GetRiverCodeDetail(waterSystem, riverIndex);
}

int32_t GyomuInput::GetRiverIndexByCodeDetail(int32_t waterSystem, const QString& codeDetail)
{
    return fendle::GetRiverIndexByCodeDetail(waterSystem, codeDetail);
}

// ---- save

bool GyomuInput::HasUpdateStamps()
{
    bool ok = false;
    // For a new project the label reads 新規, which is no number, so 0 is looked up.
    const int32_t code = Label12->text().toInt(&ok);
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_データ更新日"), rs,
                           QStringLiteral("SELECT * FROM T_データ更新日 WHERE 業務コード = ?"), true, kRsReadOnly,
                           {Value(static_cast<int>(ok ? code : 0))}))
            return false;
        const bool any = !rs->Eof();
        CloseRecordset(rs);
        return any;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        // After a database exception the answer is yes, so Save still asks before it goes on.
        return true;
    }
}

bool GyomuInput::CheckHeaderInput()
{
    // The first failing check ends the method, so the user deals with one field at a time.
    if (!RequireText(Cmb_Tiken) || !RequireText(List_Jimusyo)) return false;
    if (!edition_.dam) {
        if (!RequireText(Cmb_Suikei)) return false;
        // The river is chosen in a list, so it is tested by its current item, with the message and
        // focus handled here.
        if (!List_Kasen->currentItem()) {
            ShowErrorMessage(kRequiredText);
            FocusField(List_Kasen);
            return false;
        }
    } else if (!RequireText(Cmb_Syozai) || !RequireText(Cmb_Kankatu) || !RequireText(Cmb_Dam)) {
        return false;
    }
    if (!CheckTextLength(Txt_GName, true)) return false;
    const Value start = ImNum_Nendo[0]->GetValue();
    const Value end = ImNum_Nendo[1]->GetValue();
    // A cleared box and a typed 0 both count as missing, so the year must be 1 or more.
    if (start.isNull() || ImNum_Nendo[0]->text().toInt() == 0) {
        ShowErrorMessage(QStringLiteral("調査開始年度を入力して下さい。"));
        FocusField(ImNum_Nendo[0]);
        return false;
    }
    if (end.isNull() || ImNum_Nendo[1]->text().toInt() == 0) {
        ShowErrorMessage(QStringLiteral("調査終了年度を入力して下さい。"));
        FocusField(ImNum_Nendo[1]);
        return false;
    }
    if (ImNum_Nendo[0]->text() > ImNum_Nendo[1]->text()) {
        ShowErrorMessage(QStringLiteral("年度入力に不正があります。"));
        FocusField(ImNum_Nendo[1]);
        return false;
    }
    for (QLineEdit* box : {Txt_Gyosya, Txt_Tantou, Txt_Syozoku, Txt_Renraku, Txt_Tel, Txt_FAX, Txt_Mail})
        if (!CheckTextLength(box, true)) return false;
    return RequireText(Cmb_SysSyubetsu);
}

bool GyomuInput::BuildCurrentGyomu()
{
    GyomuInfo& g = CurrentGyomu;
    const bool isNew = mAddUpFlag == -1;
    bool ok = false;
    const int syubetu = Txt_SysCode->text().toInt(&ok);
    // Tested before anything is written to g. The dam index is also held against DamCodes, because
    // at() below needs a valid position.
    if (!ok || Cmb_Tiken->currentIndex() < 0 || List_Jimusyo->currentIndex() < 0 ||
        (edition_.dam && (Cmb_Dam->currentIndex() < 0 || Cmb_Dam->currentIndex() >= DamCodes.size()))) {
        ShowErrorMessage(QStringLiteral("入力内容を取得できませんでした。"));
        return false;
    }
    g.業務コード = isNew ? -1 : Label12->text().toInt();
    const int startYear = ImNum_Nendo[0]->text().toInt();
    const bool choicesOpen = Cmb_Tiken->isEnabled() && List_Jimusyo->isEnabled() && ImNum_Nendo[0]->isEnabled() &&
                             (!edition_.dam || Cmb_Dam->isEnabled());
    // A number is drawn for a new project, or while the fields it is made of are still open. A
    // loaded project has region, office and start year disabled, so changing its name, for
    // example, keeps its number.
    if (isNew || choicesOpen) {
        const QString place = edition_.dam ? DamCodes.at(Cmb_Dam->currentIndex())
                                           : QString::number(List_Jimusyo->currentData().toInt());
        // Must run before 分野コード is reduced near the end, since the number is made from the full
        // item code.
        g.調査管理番号 = MakeKanriNumber(edition_, startYear, Cmb_Tiken->currentData().toInt(), place, g.分野コード,
                                   DrawTimeId());
    }
    g.業務名 = Txt_GName->text();
    g.地整コード = static_cast<int16_t>(Cmb_Tiken->currentData().toInt());
    g.事務所コード = static_cast<int16_t>(List_Jimusyo->currentData().toInt());
    if (!edition_.dam) {
        g.水系コード = static_cast<int16_t>(itemInt(Cmb_Suikei));
        g.河川コード = List_Kasen->currentItem() ? List_Kasen->currentItem()->data(Qt::UserRole).toInt() : 0;
    } else {
        g.所在地コード = static_cast<int16_t>(itemInt(Cmb_Syozai));
        g.所在地名 = Cmb_Syozai->currentText();
        g.水系名 = Txt_Suikei->text();
        g.河川名 = Txt_Kasen->text();
        g.水系コード = static_cast<int16_t>(Lbl_SCode->text().isEmpty() ? 0 : Lbl_SCode->text().toInt());
        // Needs the water system code set just above, so the two must keep this order.
        g.河川コード = GetRiverIndexByCodeDetail(g.水系コード, Lbl_KCode->text());
        g.管轄名 = Cmb_Kankatu->currentText();
        g.管轄コード = static_cast<int16_t>(itemInt(Cmb_Kankatu));
        g.ダム名 = Cmb_Dam->currentText();
        g.ダムコード = DamCodes.at(Cmb_Dam->currentIndex());
        g.ダム湖名 = Txt_Damko->text();
    }
    g.調査開始年度 = static_cast<int16_t>(startYear);
    g.調査終了年度 = static_cast<int16_t>(ImNum_Nendo[1]->text().toInt());
    g.入力業者名 = Txt_Gyosya->text();
    g.入力者所属 = Txt_Syozoku->text();
    g.入力者氏名 = Txt_Tantou->text();
    g.住所 = Txt_Renraku->text();
    g.電話番号 = Txt_Tel->text();
    g.FAX = Txt_FAX->text();
    g.メールアドレス = Txt_Mail->text();
    g.システム使用種別コード = itemInt(Cmb_SysSyubetsu);
    g.システム使用目的概要 = TxT_SysGaiyou->text();
    // Turns the full item code into the plain field code. Save puts the earlier record back after
    // a refusal or failure, so the item code is there for the next try.
    g.分野コード = SurveyItemBunya(g.分野コード);
    g.種別コード = static_cast<int16_t>(syubetu);
    return true;
}

void GyomuInput::Save()
{
    // Dam projects skip this question, as their river fields are locked once stored.
    if (!edition_.dam && HasUpdateStamps()) {
        if (MsgBox(QStringLiteral("河川を変更すると業務内の河川データがすべて変更されます。\r\nよろしいですか？"),
                   vbYesNo | vbCritical, QStringLiteral("河川データ変更")) != vbYes)
            return;
    }
    if (!CheckHeaderInput()) return;
    // Copied before BuildCurrentGyomu writes to the shared record, and put back on each way out
    // that does not store it.
    const GyomuInfo kept = CurrentGyomu;
    if (!BuildCurrentGyomu()) {
        CurrentGyomu = kept;
        return;
    }
    // The last chance to correct the fields that lockChoices freezes; an existing project has them
    // fixed already and is saved without this question.
    if (mAddUpFlag == -1) {
        const QString text =
            edition_.dam
                ? QStringLiteral("「地整・都道府県名、事務所名、所在地、管轄、ダム名、\r\n　ダム湖名、水系名、河川名」および「調査開始年度」に\r\n"
                                 "　誤りがないか再度確認をお願いします。\r\n\r\n「OK」を押すと情報が確定します。")
                : QStringLiteral("「地整・都道府県名、事務所名」および「調査開始年度」に\r\n　誤りがないか再度確認をお願いします。\r\n\r\n"
                                 "「OK」を押すと情報が確定します。");
        if (MsgBox(text, vbOKCancel | vbCritical, QStringLiteral("【最終確認】※確定後の修正は出来ません。")) != vbOK) {
            CurrentGyomu = kept;
            return;
        }
    }
    if (!SaveProjectHeader(edition_, mAddUpFlag, CurrentGyomu)) {
        // The form stays in its mode: the collected record keeps the item code.
        CurrentGyomu = kept;
        return;
    }
    // HasUpdateStamps and BuildCurrentGyomu read the project's code back from this label, so it
    // must show the stored code before the next save.
    Label12->setText(QString::number(CurrentGyomu.業務コード));
    Lbl_CyosaNum->setText(CurrentGyomu.調査管理番号);
    // From now on a save treats the project as an existing one and keeps its code and number.
    mAddUpFlag = 0;
    lockChoices();  // the number is made of them: fixed once stored
    Command1[1]->setEnabled(false);
}

void GyomuInput::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (!(e->modifiers() & Qt::ShiftModifier)) {
            // In the river search box Enter has already started the search, so the focus stays
            // there. The pointer is tested because the dam edition does not create that box.
            if (!(Txt_KName && Txt_KName->hasFocus())) MoveFocusNext(this);
        }
        // Accepted even when the focus stays, so QDialog does not act on Enter itself.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}


void GyomuInput::reject()
{
    // The exit button, Escape and the window's close button all come through here. An enabled save
    // button means unsaved changes, and declining to discard them keeps the form open.
    if (Command1[1]->isEnabled() && !ConfirmDiscardChanges()) return;
    QDialog::reject();
}

}  // namespace fendle
