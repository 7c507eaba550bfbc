/*
 * Carries a survey round's dates, link key and picture name between the screen, the round table
 * and the project's picture folder. LoadRound fills rec_ from the row and ShowRound puts it on
 * screen; on the way back CheckRoundInput tests the boxes and ReadRoundFields copies them into
 * rec_. SaveRound takes the shared columns from rec_, not from the boxes, so it must run after
 * ReadRoundFields. A picked picture is only remembered in chosenPath_ until SaveRound copies it.
 * Derived forms add columns and rows through the Own hooks.
 */
#include "entry/plants/PlantPictureRoundForm.h"

#include "projects/PictureFile.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fendle {

using vb::CLng;

namespace {

// The three placeholders take project, district and round in this order; the key list in SaveRound
// follows it too.
const QString kPlantPictureRoundKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");

Database& plantPictureRoundInputDb() { return *AppDb.InputDb; }

// The cross-section rounds: the periods of the cross-section survey; the
// round number column 4 characters wide.
RoundFormTables crossSectionRoundTables()
{
    RoundFormTables t{QStringLiteral("Syo_Danmen_Kai"), QStringLiteral("植生断面調査回入力"), QStringLiteral("T_植生断面調査回"),
                      QStringLiteral("T_植生断面調査地区"), QStringLiteral("T_植物時期設定"), 0, kBunyaPlant, QString(), true,
                      QStringLiteral("調査項目コード4")};
    t.roundWidth = 4;
    return t;
}

}  // namespace

PlantPictureRoundForm::PlantPictureRoundForm(const RoundFormTables& tables, const QString& folder, bool textDates, QWidget* parent)
    : RoundForm(tables, parent), folder_(folder), textDates_(textDates)
{
    // Needs the base form's Frame1 to exist and folder_ to be set, because the caption above the
    // picture is chosen from folder_.
    buildFields();
    ShowTitlePictures();
}

Syo_Danmen_Kai::Syo_Danmen_Kai(QWidget* parent)
    : PlantPictureRoundForm(crossSectionRoundTables(), QStringLiteral("Danmen"), false, parent)
{
    // A cross-section has no season.
    Combo3->hide();
    // The label is found by its exact text, so a different wording in the base form would leave it
    // standing beside the hidden combo box.
    for (QLabel* l : findChild<QGroupBox*>(QStringLiteral("Frame1"))->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("季節")) l->hide();
}

QString PlantPictureRoundForm::FigureFolder() const { return ProjectPictureFolder(folder_); }

void PlantPictureRoundForm::buildFields()
{
    // Relies on the base form having given Frame1 a QGridLayout: the cast below is unchecked.
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* fields = static_cast<QGridLayout*>(frame->layout());
    fields_ = fields;
    // Row 1 now holds the dates, so it must not take up spare height.
    fields->setRowStretch(1, 0);
    int row = 1;
    fields->addWidget(new QLabel(QStringLiteral("調査年月日"), frame), row, 0);
    auto* dates = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i] = new DateEdit(frame);
        imD_Tyosa[i]->setObjectName(QStringLiteral("imD_Tyosa(%1)").arg(i));
        imD_Tyosa[i]->SetRange(QDate(1950, 1, 1), QDate(2100, 12, 31));
        dates->addWidget(imD_Tyosa[i]);
        if (i == 0) dates->addWidget(new QLabel(QStringLiteral("～"), frame));
    }
    fields->addLayout(dates, row++, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("ファイル名"), frame), row, 0);
    Text3 = new QLineEdit(frame);
    Text3->setObjectName(QStringLiteral("Text3"));
    // QLineEdit cuts typed text and text set by code at this length.
    Text3->setMaxLength(kMaxFileName);
    SetTag(Text3, QStringLiteral("ファイル名"));
    fields->addWidget(Text3, row, 1);
    Cmd_File = new QPushButton(QStringLiteral("ファイル参照"), frame);
    Cmd_File->setObjectName(QStringLiteral("Cmd_File"));
    fields->addWidget(Cmd_File, row, 2);
    cmdClear = new QPushButton(QStringLiteral("クリア"), frame);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    fields->addWidget(cmdClear, row++, 3);
    fields->addWidget(new QLabel(folder_ == QStringLiteral("Danmen") ? QStringLiteral("植生横断面図") : QStringLiteral("断面模式図"), frame), row++, 0, 1, 4);
    Img_Photo = new QLabel(frame);
    Img_Photo->setObjectName(QStringLiteral("Img_Photo"));
    Img_Photo->setMinimumSize(320, 200);
    Img_Photo->setFrameShape(QFrame::Box);
    fields->addWidget(Img_Photo, row++, 0, 1, 4);
    fields->addWidget(new QLabel(QStringLiteral("GISリンクキー"), frame), row, 0);
    Txt_GISLinkKey = new QLineEdit(frame);
    Txt_GISLinkKey->setObjectName(QStringLiteral("Txt_GISLinkKey"));
    // The user cannot edit the key: SaveRound draws it for a new round and shows it here after the
    // commit.
    Txt_GISLinkKey->setReadOnly(true);
    Txt_GISLinkKey->setFocusPolicy(Qt::NoFocus);
    fields->addWidget(Txt_GISLinkKey, row++, 1);
    // With rows counted from 1, the dates take row 1, the file name 2, the caption 3, the picture
    // 4 and the link key 5, so a derived form may add its own fields from row 6.
    nextRow_ = row;

    for (DateEdit* d : imD_Tyosa) {
        connect(d, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
        connect(d, &DateEdit::ValueChanged, this, [this] { MarkEdited(); });
    }
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        MarkEdited();
        // While a round is being loaded ShowRound draws the figure itself; without this test the
        // picture would be read twice.
        if (!loading_) showFigure(Text3->text(), false);
    });
    connect(Cmd_File, &QPushButton::clicked, this, [this] { ChooseFigure(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { ClearFigure(); });
    SetFormTabOrder(this, {imD_Tyosa[0], imD_Tyosa[1], Text3, Cmd_File, cmdClear});
    resize(900, 560);
}

void PlantPictureRoundForm::EnableEntryArea(bool on)
{
    if (auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"))) frame->setEnabled(on);
    // Switching the area on leaves the two buttons as they are; only switching it off touches
    // them.
    if (!on) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
}

// --------------------------------------------------------------------------
// The figure

void PlantPictureRoundForm::showFigure(const QString& name, bool fromChosen)
{
    // Clearing first means that an empty name, an unusable folder or a rejected name leaves the
    // box blank instead of showing the previous round's picture.
    Img_Photo->clear();
    if (name.isEmpty()) return;
    // A picture just chosen is not in the project folder before the save, so it is shown from
    // where it was picked.
    if (fromChosen) {
        ShowPictureIn(Img_Photo, chosenPath_);
        return;
    }
    const QString folder = FigureFolder();
    // The name may come straight from typing, so one with a folder part, such as "a/b.jpg", is not
    // looked up.
    if (!folder.isEmpty() && IsSinglePathComponent(name)) ShowPictureIn(Img_Photo, folder + name);
}

void PlantPictureRoundForm::ChooseFigure()
{
    const QString path = ChoosePictureFile(this, kMaxFileName);
    // An empty path means that nothing was chosen: name, picture and edit state stay as they were.
    if (path.isEmpty()) return;
    chosenPath_ = path;
    {
        // Without the blocker the textChanged handler would look for the new name in the project
        // folder, where the file may not be yet. As the signal is held back, MarkEdited is called
        // by hand below.
        const QSignalBlocker b(Text3);
        Text3->setText(QFileInfo(path).fileName());
    }
    MarkEdited();
    showFigure(Text3->text(), true);
}

void PlantPictureRoundForm::ClearFigure()
{
    // Forgetting the path keeps a later save from copying the picture. Emptying a filled Text3
    // also marks the round edited through textChanged. The file in the project folder is not
    // touched.
    chosenPath_.clear();
    Text3->clear();
    Img_Photo->clear();
}

// --------------------------------------------------------------------------
// One round

bool PlantPictureRoundForm::LoadRound()
{
    // The state is reset before the query, so every early return leaves an empty record and
    // stored_ false, which also makes RoundDeletable refuse.
    rec_ = PictureRoundRecord{};
    stored_ = false;
    chosenPath_.clear();  // a figure chosen for another round is forgotten
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kPlantPictureRoundKeyWhere, false, kRsReadOnly,
                           {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))}))
            return false;
        // An offered round that was never saved has no row; this returns false without a message.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        rec_.調査年月日1 = rs->Fields(QStringLiteral("調査年月日1")).Value();
        rec_.調査年月日2 = rs->Fields(QStringLiteral("調査年月日2")).Value();
        rec_.GISリンクキー = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
        rec_.ファイル名 = rs->Fields(QStringLiteral("ファイル名")).StrOr();
        // The column is read for the cross-section table only; for other tables the ID keeps its
        // 0.
        if (roundTable_ == QStringLiteral("T_植生断面調査回")) rec_.調査断面ID = rs->Fields(QStringLiteral("調査断面ID")).LngOr(0);
        // Must come before the recordset is closed, since the derived form reads its columns from
        // the same row.
        LoadOwnColumns(*rs);
        CloseRecordset(rs);
        stored_ = true;
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        // An exception may come after some fields were filled, so the half-read record is thrown
        // away.
        rec_ = PictureRoundRecord{};
        return false;
    }
}

void PlantPictureRoundForm::ShowRound()
{
    // The earlier value is put back at the end instead of false, so a call made during a larger
    // load does not end that load's protection.
    const bool wasLoading = loading_;
    loading_ = true;
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i]->SetStoredValue(i == 0 ? rec_.調査年月日1 : rec_.調査年月日2);
    }
    Txt_GISLinkKey->setText(rec_.GISリンクキー);
    Text3->setText(rec_.ファイル名);
    showFigure(rec_.ファイル名, false);
    ShowOwnFields();
    loading_ = wasLoading;
}

void PlantPictureRoundForm::ClearRoundFields()
{
    const bool wasLoading = loading_;
    loading_ = true;
    rec_ = PictureRoundRecord{};
    stored_ = false;
    chosenPath_.clear();
    for (DateEdit* d : imD_Tyosa) {
        d->SetStoredValue(Value::null());
        d->clear();
    }
    Txt_GISLinkKey->clear();
    Text3->clear();
    Img_Photo->clear();
    ClearOwnFields();
    loading_ = wasLoading;
    // These come after the fields are emptied, so that no change signal from the clearing can
    // leave the buttons enabled.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

bool PlantPictureRoundForm::CheckRoundInput()
{
    if (!CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    const QString name = Text3->text();
    // An empty name passes: a round may be saved without a figure.
    if (!name.isEmpty() && !IsStorablePictureName(name, kMaxFileName)) {
        ShowErrorMessage(QStringLiteral("ファイル名が正しくありません。フォルダを含まない25文字以内の名前にして下さい。"), vbCritical);
        FocusField(Text3);
        return false;
    }
    // The folder matters only when there is a name to store, so a round without a figure can be
    // saved even if the project has no usable folder.
    if (!name.isEmpty() && FigureFolder().isEmpty()) {
        ShowErrorMessage(QStringLiteral("調査管理番号がフォルダ名として使えないため、図面・写真を保存できません。"), vbCritical);
        return false;
    }
    return true;
}

bool PlantPictureRoundForm::ReadRoundFields()
{
    // Starting from the loaded record keeps what has no input box here, such as 調査断面ID.
    PictureRoundRecord r = rec_;
    // a text column takes the box's text, a date column its value: a stored
    // date as it was read either way, a typed one as the box took it
    for (int i = 0; i < 2; ++i) {
        const Value v = textDates_ ? TextOrNull(imD_Tyosa[i]->text()) : imD_Tyosa[i]->GetValue();
        (i == 0 ? r.調査年月日1 : r.調査年月日2) = v;
    }
    r.ファイル名 = Text3->text();
    rec_ = r;
    return true;
}

bool PlantPictureRoundForm::SaveRound()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const SqlParams key = {Value(p), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    const QString folder = FigureFolder();
    try {
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save: nothing is copied or stamped.
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kPlantPictureRoundKeyWhere, false, kRsReadOnly, key))
            throw VbError(3021, roundTable_ + QStringLiteral("を開けませんでした。"));
        // The table decides between update and insert, inside the transaction, rather than
        // stored_, which only tells what the last load or save found.
        const bool exists = !rs->Eof();
        QString gis = exists ? rs->Fields(QStringLiteral("GISリンクキー")).StrOr() : QString();
        CloseRecordset(rs);
        // Values and columns are matched by position. OwnColumns and OwnValues must therefore
        // return equally many entries in the same order.
        SqlParams values = {rec_.調査年月日1, rec_.調査年月日2, Value(rec_.ファイル名)};
        QStringList columns = {QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("ファイル名")};
        columns << OwnColumns();
        const SqlParams own = OwnValues();
        values.insert(values.end(), own.begin(), own.end());
        long written = 0;
        if (exists) {
            SqlParams all = values;
            all.insert(all.end(), key.begin(), key.end());
            // The join puts " = ?" after each column but the last, which gets its own. Without own
            // columns this gives three assignments, and the three key values follow them, six
            // parameters in all.
            written = plantPictureRoundInputDb().Execute(QStringLiteral("UPDATE ") + roundTable_ + QStringLiteral(" SET ") + columns.join(QStringLiteral(" = ?, ")) +
                                            QStringLiteral(" = ?") + kPlantPictureRoundKeyWhere,
                                        all);
        } else {
            // The map link key is drawn once, with the round's first save.
            if (!NewGisLinkKey(roundTable_, gis, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, QString()) || gis.isEmpty())
                throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
            // The order follows the column list: three key values, the link key, then the rest.
            // Without own columns that is seven values for seven placeholders.
            SqlParams all = key;
            all.push_back(Value(gis));
            all.insert(all.end(), values.begin(), values.end());
            written = plantPictureRoundInputDb().Execute(QStringLiteral("INSERT INTO ") + roundTable_ + QStringLiteral(" (業務コード, 調査地区, 調査回, GISリンクキー, ") +
                                            columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?, ?, ?") +
                                            QStringLiteral(", ?").repeated(columns.size()) + QStringLiteral(")"),
                                        all);
        }
        // The key must address exactly one row; any other count stops the save before own rows or
        // the picture are written.
        if (written != 1) throw VbError(3021, QStringLiteral("調査回の行を書き込めませんでした。"));
        // Runs once the round's row is in place and before the commit, so an exception here fails
        // the whole save.
        WriteOwnRows();
        const QString& name = rec_.ファイル名;
        // Nothing is copied when the picked file already is the stored one. For a target that does
        // not exist yet canonicalFilePath is empty, so it differs from the path of an existing
        // source.
        if (!name.isEmpty() && !chosenPath_.isEmpty() && QFileInfo(chosenPath_).canonicalFilePath() != QFileInfo(folder + name).canonicalFilePath()) {
            // Another cross-section's figure of that name is never replaced by a different picture.
            if (QFileInfo::exists(folder + name) && !SamePictureContent(chosenPath_, folder + name)) {
                // This round is left out of the count. If it alone uses the name, others is 0 and
                // its picture may be replaced; with one more round using it, others is 1 and the
                // save stops. Identical content skips the question.
                const long others = CLng(plantPictureRoundInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + roundTable_ +
                                                              QStringLiteral(" WHERE 業務コード = ? AND ファイル名 = ? AND NOT (調査地区 = ? AND 調査回 = ?)"),
                                                          {Value(p), Value(name), key[1], key[2]}));
                if (others > 0)
                    throw VbError(3021, QStringLiteral("ファイル名 [") + name +
                                            QStringLiteral("] は他の調査回で使われています。別の名前のファイルを選択して下さい。"));
            }
            // A failed copy returns before the commit, so the row is not kept without its picture.
            if (!CopyPictureInto(chosenPath_, folder, name)) return false;
        }
        if (!MarkTableUpdated(roundTable_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // The form's state changes only after the commit. A failed save therefore keeps
        // chosenPath_, and the user can try again without picking the picture anew.
        rec_.GISリンクキー = gis;
        chosenPath_.clear();
        stored_ = true;
        Txt_GISLinkKey->setText(gis);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Syo_Danmen_Kai::DeleteRound(int32_t district, int32_t round)
{
    // The round's row and its species rows (by its 調査断面ID), in one transaction.
    try {
        WorkspaceTransaction tx;
        tx.require();
        // A false result is turned into an exception so that it takes the same way out as a
        // database error: no commit, a message, and false to the caller.
        if (!DeleteSurveyUnitCascade(kBunyaPlant, SurveyContext.業務コード, kLevelCrossSection, district, round, -1, 0))
            throw VbError(3021, QStringLiteral("調査回を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace fendle
