/*
 * Sets up the period list window of a survey group and hands the work on its rows to a PeriodList.
 * The group code selects the period table, the form name, the tables of rounds and the duplicate
 * rule, which ProjectPeriodSpec gathers into one PeriodTableSpec. The JikiItiran constructor
 * builds the widgets and then passes them with that spec to the list. Form_Load sets the captions
 * that depend on the group and starts the list. Saving, deleting and moving rows go straight from
 * the buttons to the list, and the save button's enabled state tells the window whether edits are
 * pending on closing.
 */
#include "projects/SurveyPeriods.h"

#include "foundation/ComboFillers.h"
#include "foundation/FocusMove.h"
#include "foundation/FormPictures.h"
#include "foundation/GridOps.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

// Maps a group code to its table; code 3 and codes outside 1 to 7 give an empty string, so a
// caller has to check before using the name in a query.
QString PeriodTableName(int groupCode)
{
    switch (groupCode) {
    case 1: return QStringLiteral("T_魚類時期設定");
    case 2: return QStringLiteral("T_底生時期設定");
    case 4: return QStringLiteral("T_鳥類時期設定");
    case 5: return QStringLiteral("T_両爬哺時期設定");
    case 6: return QStringLiteral("T_昆虫時期設定");
    case 7: return QStringLiteral("T_プランクトン時期設定");
    default: return QString();
    }
}

QString PeriodFormName(int groupCode)
{
    // Groups 4 and 6 share one form name and the others the second. The same test stands in
    // ProjectPeriodSpec and in the JikiItiran constructor, and the three have to agree.
    return groupCode == 4 || groupCode == 6 ? QStringLiteral("Cho_Kon_JikiItiran") : QStringLiteral("Gyo_Tei_Ryo_JikiItiran");
}

namespace {

// The rounds a group's periods number. A renumbering carries them and every
// row that names a round (RowsNamingParent, foundation/DeleteCascade.h). The fish and
// benthic periods of these lists are those of the river-type districts: the
// lake districts' rounds and every row of a lake district follow the lake
// periods (Gyo_JikiItiran_Dam).
void roundsOfGroup(int groupCode, PeriodTableSpec& s)
{
    // Only cases 1 and 2 narrow the districts and name a district table; the other groups leave
    // those members at the defaults of the spec. An unknown code changes nothing.
    switch (groupCode) {
    case 1:
        s.roundTables = {QStringLiteral("T_魚類調査回")};
        s.districts = PeriodTableSpec::Districts::RiverType;
        s.districtTable = QStringLiteral("T_魚類調査地区");
        break;
    case 2:
        s.roundTables = {QStringLiteral("T_底生調査回")};
        s.districts = PeriodTableSpec::Districts::RiverType;
        s.districtTable = QStringLiteral("T_底生調査地区");
        break;
    case 4: s.roundTables = {QStringLiteral("T_鳥類調査回")}; break;
    // This group keeps its rounds in two tables. Both have to be listed, or a renumbering of the
    // periods would leave the rounds of one table on their old numbers.
    case 5: s.roundTables = {QStringLiteral("T_両爬哺調査回T"), QStringLiteral("T_両爬哺調査回F")}; break;
    case 6: s.roundTables = {QStringLiteral("T_昆虫調査回")}; break;
    case 7: s.roundTables = {QStringLiteral("T_プランクトン調査回")}; break;
    default: break;
    }
}

}  // namespace

// Builds the spec afresh from the group code. The caption also depends on the current group's
// display name, so it reflects the shared state at the time of the call.
PeriodTableSpec ProjectPeriodSpec(int groupCode)
{
    PeriodTableSpec s;
    const bool choKon = groupCode == 4 || groupCode == 6;
    s.formName = PeriodFormName(groupCode);
    s.caption = GetBunyaDisplayName() + QStringLiteral("調査時期設定");
    s.table = PeriodTableName(groupCode);
    s.shortOther = choKon;
    // For groups 4 and 6 two periods are compared by reason and dates, for the others by season
    // and dates. Example: for group 1, rows with the same season and dates but different reasons
    // still count as duplicates.
    s.duplicate = choKon ? PeriodTableSpec::Duplicate::ReasonAndDates : PeriodTableSpec::Duplicate::SeasonAndDates;
    roundsOfGroup(groupCode, s);
    s.inUseMessage = QStringLiteral("この調査時期は調査回で使われているため削除できません。") + QStringLiteral("\r\n") +
                     QStringLiteral("先に調査回を削除してください。");
    return s;
}

// The widgets are created first and the PeriodList last, because it receives pointers to them. The
// object name follows the group, so one class appears under either form name.
JikiItiran::JikiItiran(int groupCode, QWidget* parent)
    : FormStackWindow(parent), group_(groupCode), choKon_(groupCode == 4 || groupCode == 6)
{
    setObjectName(PeriodFormName(groupCode));
    auto* top = new QVBoxLayout(this);
    Label_Header = new QLabel(this);
    top->addWidget(Label_Header);
    auto* mid = new QHBoxLayout;
    SS_List = new SpreadGrid(this);
    SS_List->setObjectName(QStringLiteral("SS_List"));
    SS_List->SetMaxCols(4);
    SS_List->SetOperationMode(OperationReadOnly);
    const double widths[4] = {10, 14, 24, 30};
    // Grid columns count from 1 and the array from 0: column 3 takes widths[2], which is 24.
    for (int c = 1; c <= 4; ++c) SS_List->SetColWidth(c, widths[c - 1]);
    mid->addWidget(SS_List, 1);
    auto* moves = new QVBoxLayout;
    Cmd_UpDown[0] = new QPushButton(QStringLiteral("上へ\r\n移動"), this);
    Cmd_UpDown[1] = new QPushButton(QStringLiteral("下へ\r\n移動"), this);
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown_%1").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
        connect(Cmd_UpDown[i], &QPushButton::clicked, this, [this, i] { MoveClicked(i); });
    }
    moves->addStretch();
    mid->addLayout(moves);
    top->addLayout(mid, 1);

    auto* fields = new QGridLayout;
    Label_Kisetu = new QLabel(QStringLiteral("季節"), this);
    Cmb_Kisetu = new QComboBox(this);
    Cmb_Kisetu->setObjectName(QStringLiteral("Cmb_Kisetu"));
    Label_Text1 = new QLabel(QStringLiteral("季節その他"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 40);
    SetTag(Text1, QStringLiteral("季節その他"));
    Label_Jiki = new QLabel(QStringLiteral("調査年月日"), this);
    Txt_Jiki = new QLineEdit(this);
    Txt_Jiki->setObjectName(QStringLiteral("Txt_Jiki"));
    SetMaxLength(Txt_Jiki, 100);
    SetTag(Txt_Jiki, QStringLiteral("調査年月日"));
    auto* lKonkyo = new QLabel(QStringLiteral("選定根拠"), this);
    Txt_Konkyo = new QLineEdit(this);
    Txt_Konkyo->setObjectName(QStringLiteral("Txt_Konkyo"));
    SetMaxLength(Txt_Konkyo, 200);
    SetTag(Txt_Konkyo, QStringLiteral("選定根拠"));
    fields->addWidget(Label_Kisetu, 0, 0);
    fields->addWidget(Cmb_Kisetu, 0, 1);
    fields->addWidget(Label_Text1, 0, 2);
    fields->addWidget(Text1, 0, 3);
    fields->addWidget(Label_Jiki, 1, 0);
    fields->addWidget(Txt_Jiki, 1, 1, 1, 3);
    fields->addWidget(lKonkyo, 2, 0);
    fields->addWidget(Txt_Konkyo, 2, 1, 1, 3);
    top->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    // The order of this loop is the order on screen: save, delete row, close. The array indexes
    // keep their fixed meaning, which the connections below and the list rely on.
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    AddTitlePictures(this);

    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    // The list gets the save, delete and move buttons but not the close button, which the window
    // handles itself. The empty braces leave one member of the struct at its default.
    const PeriodListWidgets w{SS_List, Cmb_Kisetu, Text1, Label_Text1, Txt_Jiki, Txt_Konkyo, {}, Command1[0], Command1[2], {Cmd_UpDown[0], Cmd_UpDown[1]}};
    list_ = new PeriodList(this, ProjectPeriodSpec(groupCode), w);
    // The filter is set on the four entry fields and not on the grid, so Enter in the grid keeps
    // the grid's own handling.
    for (QWidget* e : QList<QWidget*>{Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo}) e->installEventFilter(this);
    SetFormTabOrder(this, {SS_List, Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo});
    resize(720, 480);
}

bool JikiItiran::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true consumes
        // the press, so the field does not act on it as well after the focus has moved.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            MoveFocusNext(this);
            return true;
        }
    }
    return FormStackWindow::eventFilter(o, e);
}

// Runs after the constructor, so list_ and its spec exist. The captions are set before Init starts
// the list. Group 4 calls its first column 時期 where the others say 季節.
void JikiItiran::Form_Load()
{
    const bool birds = group_ == 4;
    Label_Kisetu->setText(birds ? QStringLiteral("時期") : QStringLiteral("季節"));
    SS_List->SetHeaderText(0, 1, birds ? QStringLiteral("時期") : QStringLiteral("季節"));
    SS_List->SetHeaderText(0, 2, QStringLiteral("季節その他"));
    // Column 3 holds what 調査年月日 holds; the birds' column 1 is their 時期
    // already, so their column 3 takes the field's caption, as benthos' does.
    SS_List->SetHeaderText(0, 3, group_ == 2 || birds ? QStringLiteral("調査年月日") : QStringLiteral("時期"));
    SS_List->SetHeaderText(0, 4, QStringLiteral("選定根拠"));
    setWindowTitle(list_->Spec().caption);
    Label_Header->setText(planning::ProjectHeaderText(CurrentGyomu.業務コード));
    list_->Init(0);
}

void JikiItiran::Form_QueryUnload(bool& cancel)
{
    // The enabled save button stands for unsaved edits here; code that switches it on or off also
    // changes whether closing asks first. Setting cancel keeps the window open.
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void JikiItiran::Form_Unload() { RefreshMenuMarks(); }

}  // namespace fendle
