/*
 * Shows one project's photos in a grid with a check box per photo that sets its output flag, and
 * writes the changed flags back to T_写真出力フラグ. The constructor builds the grid and buttons, then
 * fills the rows once from the database. From then on the grid holds the working state, and a save
 * reads number and flag back out of its cells. The enabled state of Command1[0] doubles as the
 * unsaved-changes mark: an edit turns it on, a completed save turns it off, and closing asks only
 * while it is on.
 */
#include "projects/PhotoOutputFlags.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

All_Pic_Hyo_Flag::All_Pic_Hyo_Flag(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("All_Pic_Hyo_Flag"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    SS_Seiri = new SpreadGrid(this);
    SS_Seiri->setObjectName(QStringLiteral("SS_Seiri"));
    SS_Seiri->SetMaxCols(kCols);
    // One heading per grid column, in column order. The loop below reads entry c - 1 for column c,
    // so the list needs kCols entries and must move in step with the column constants.
    const QStringList headers = {QStringLiteral("書込番号"), QStringLiteral("整理番号"), QStringLiteral("撮影年月日"),
                                 QStringLiteral("調査地区"), QStringLiteral("距離１"), QStringLiteral("距離２"),
                                 QStringLiteral("対象位置"), QStringLiteral("写真表題"), QStringLiteral("説明"),
                                 QStringLiteral("ファイル名"), QStringLiteral("整列番号"), QStringLiteral("地区Code"),
                                 QStringLiteral("位置Code"), QStringLiteral("地区名"), QStringLiteral("フォトCD番号"),
                                 QStringLiteral("フォトCD名"), QStringLiteral("シリアル番号"), QStringLiteral("出力フラグ")};
    for (int c = 1; c <= kCols; ++c) {
        SS_Seiri->SetHeaderText(0, c, headers.at(c - 1));
        SS_Seiri->SetCol(c);
        // Row -1 addresses the whole column, so rows added later by fill take the type too. Only
        // the flag column can be edited; the number that a save uses as its key stays static text.
        SS_Seiri->SetRow(-1);
        SS_Seiri->SetCellType(c == cFlag ? CellTypeCheckBox : CellTypeStaticText);
    }
    for (int c : {cWrite, cSeiri2, cTikuCode, cTaisyoCode, cTName, cSerial}) {
        SS_Seiri->SetCol(c);
        SS_Seiri->SetColHidden(true);
    }
    top->addWidget(SS_Seiri, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[2] = {PictureStore::SaveButton, PictureStore::ExitButton};
    const QString tips[2] = {QStringLiteral("保存"), QStringLiteral("終了")};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Without this, QDialog lets Enter press an auto-default button, so a key press in the
        // dialog could save or close it.
        Command1[i]->setAutoDefault(false);
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    // QDialog turns the close of a visible dialog into reject(), so this button, the window's own
    // close box and Esc all meet the same question about unsaved changes.
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(SS_Seiri, &SpreadGrid::ButtonClicked, this, [this](int, int, int) { Command1[0]->setEnabled(true); });
    connect(SS_Seiri, &SpreadGrid::Change, this, [this](int col, int) {
        if (col == cFlag) Command1[0]->setEnabled(true);
    });

    gyomu_ = CurrentGyomu.業務コード;
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("写真票出力設定"));
    fill();
    // Must come after fill: the grid's signals are already connected, and loading must not count
    // as an edit.
    Command1[0]->setEnabled(false);
    resize(900, 480);
}

void All_Pic_Hyo_Flag::fill()
{
    SS_Seiri->SetReDraw(false);
    SS_Seiri->SetMaxRows(0);
    listed_ = 0;
    const auto& banks = MasterCacheLists.左右岸マスタ;
    RecordsetPtr rs;
    try {
        // The inner join lists only photos that have a flag row, so a save has a row to update for
        // each and never needs to insert one.
        if (OpenRecordset(QStringLiteral("T_写真表"), rs,
                          QStringLiteral("SELECT P.*, F.出力フラグ AS 出力フラグ FROM T_写真表 AS P INNER JOIN T_写真出力フラグ AS F "
                                         "ON P.業務コード = F.業務コード AND P.フォトCD番号 = F.フォトCD番号 AND P.整列番号 = F.整列番号 "
                                         "WHERE P.業務コード = ? ORDER BY F.整列番号"),
                          true, kRsReadOnly, {Value(static_cast<int>(gyomu_))})) {
            while (!rs->Eof()) {
                const int n = ++listed_;
                SS_Seiri->SetMaxRows(n);
                auto s = [&](const char16_t* name) { return rs->Fields(QString::fromUtf16(name)).StrOr(); };
                // This cell is the row's key: SaveClicked reads it back to find the flag record.
                SS_Seiri->SetText(cSeiri, n, QString::number(rs->Fields(QStringLiteral("整列番号")).LngOr(0)));
                const Value d = rs->Fields(QStringLiteral("撮影年月日")).Value();
                SS_Seiri->SetText(cDate, n, d.isNull() ? QString() : d.rawDate().date().toString(QStringLiteral("yyyyMMdd")));
                SS_Seiri->SetText(cTiku, n, s(u"地区番号"));
                SS_Seiri->SetText(cKyori1, n, vb::CStr(Value(rs->Fields(QStringLiteral("距離1")).DblOr(0))));
                SS_Seiri->SetText(cKyori2, n, vb::CStr(Value(rs->Fields(QStringLiteral("距離2")).DblOr(0))));
                const Value pos = rs->Fields(QStringLiteral("対象位置")).Value();
                QString posName;
                // The bank list is searched from index 1. A code it does not hold leaves the name
                // empty, while the hidden code column below still receives the number.
                if (!pos.isNull())
                    for (int i = 1; i <= UBound(banks); ++i)
                        if (banks[i].Code == static_cast<int>(pos.rawNumber())) {
                            posName = banks[i].Name;
                            break;
                        }
                SS_Seiri->SetText(cTaisyo, n, posName);
                SS_Seiri->SetText(cTitle, n, s(u"写真表題"));
                SS_Seiri->SetText(cSetumei, n, s(u"説明"));
                SS_Seiri->SetText(cFile, n, s(u"ファイル名"));
                SS_Seiri->SetText(cTaisyoCode, n, pos.isNull() ? QString() : QString::number(static_cast<int>(pos.rawNumber())));
                SS_Seiri->SetText(cPhotoCd, n, s(u"フォトCD番号"));
                SS_Seiri->SetText(cPhotoCdName, n, s(u"フォトCD番号"));
                const Value flag = rs->Fields(QStringLiteral("出力フラグ")).Value();
                // Any non-zero value counts as checked and null as unchecked. A stored 1 or -1
                // both give "1" here, and a save writes either back as -1.
                SS_Seiri->SetText(cFlag, n, !flag.isNull() && flag.rawNumber() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
                rs->MoveNext();
            }
            CloseRecordset(rs);
        }
        photos_ = static_cast<int>(AppDb.InputDb
                                       ->Scalar(QStringLiteral("SELECT Count(*) FROM T_写真表 WHERE 業務コード = ? GROUP BY 業務コード"),
                                                {Value(static_cast<int>(gyomu_))})
                                       .rawNumber());
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    // Reached after an error as well, so the grid does not stay frozen; rows read before the
    // failure remain listed.
    SS_Seiri->SetReDraw(true);
}

// Writes the flag of every row, changed or not, in one transaction. With an empty list it touches
// no table and still succeeds. On a false return the save button stays enabled, so closing still
// asks.
bool All_Pic_Hyo_Flag::SaveClicked()
{
    RecordsetPtr rs;
    planning::WorkspaceTransaction tx;
    try {
        if (listed_ > 0) {
            // every listed photo through its own number, never by position
            for (int r = 1; r <= SS_Seiri->MaxRows(); ++r) {
                const int k = SS_Seiri->GetText(cSeiri, r).toInt();
                if (!OpenRecordset(QStringLiteral("T_写真出力フラグ"), rs,
                                   QStringLiteral("SELECT * FROM T_写真出力フラグ WHERE 業務コード = ? AND 整列番号 = ?"), true, kRsDefault,
                                   {Value(static_cast<int>(gyomu_)), Value(k)}))
                    continue;
                if (!rs->Eof()) {
                    const bool on = SS_Seiri->GetText(cFlag, r) == QStringLiteral("1");
                    rs->Edit();
                    rs->Fields(QStringLiteral("出力フラグ")) = Value(on ? -1 : 0);
                    rs->Update();
                }
                CloseRecordset(rs);
            }
            // The table is marked inside the same transaction, and a refusal returns before the
            // commit, so flags are not committed without their mark.
            if (!MarkTableUpdated(QStringLiteral("T_写真出力フラグ"), -1)) return false;
        }
        tx.commit();
        Command1[0]->setEnabled(false);
        return true;
    } catch (const VbError& e) {
        // An error can arrive with the row's recordset still open; tx is left uncommitted on this
        // path.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

void All_Pic_Hyo_Flag::reject()
{
    // A refused question returns without calling the base class, which keeps the dialog open with
    // its edits.
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) return;
    QDialog::reject();
}

void RunPhotoFlagDialog(QWidget* owner)
{
    All_Pic_Hyo_Flag dialog(owner);
    // Blocks until the dialog is closed. The result is not passed on, since saving happens inside
    // the dialog and does not close it.
    dialog.exec();
}

}  // namespace fendle
