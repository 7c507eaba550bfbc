#include "checktool/exchange/ImportWindow.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ImportHeader.h"
#include "checktool/exchange/ImportRun.h"
#include "checktool/shell/FolderPicker.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/MainWindow.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace fendle::quandel {

namespace {

// The group box of a header's group: 6 for the base map, else by 分野コード.
int BoxOf(const GyomuData& g)
{
    if (g.BCode == 3 && g.SCode == 2) return 6;
    switch (g.BCode) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 7: return 7;
    default: return -1;
    }
}

}  // namespace

f_Inport::f_Inport(QWidget* parent) : ProjectListWindow(parent)
{
    setObjectName(QStringLiteral("f_Inport"));
    setWindowTitle(QStringLiteral("調査データファイル取込"));
    SetMultiSelect(true);
    SetFirstToolTipRow(1);

    Frame1 = new QGroupBox(QStringLiteral("取込参照フォルダ"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(Frame1);
    txtPath = new QLineEdit(Frame1);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    cmdPath = new QPushButton(QStringLiteral("参照"), Frame1);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    row->addWidget(txtPath, 1);
    row->addWidget(cmdPath);
    root_->insertWidget(0, Frame1);

    ssList->SetMaxCols(13);
    const char16_t* heads[6] = {u"河川名", u"ダム名", u"ダム湖名", u"発注機関", u"作成日", u"ファイルパス"};
    const double widths[6] = {24, 20, 20, 24, 11, 40};
    for (int c = kColKsn; c <= kColPath; ++c) {
        ssList->SetText(c, 0, QString::fromUtf16(heads[c - kColKsn]));
        ssList->SetColWidth(c, widths[c - kColKsn]);
    }
    ssList->SetCol(kColCode);
    ssList->SetColHidden(true);

    auto* info = new QGroupBox(this);
    info->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(info);
    // Caption and value box per index; 1 names the river or the dam (set at load).
    const struct {
        int index;
        const char16_t* caption;
    } rows[] = {{5, u"■調査管理番号"}, {4, u"■調査項目"},   {0, u"■調査名"},     {1, u"■対象河川"},
                {2, u"■発注機関"},     {3, u"■調査年度"},   {7, u"■一次チェック"}, {6, u"■ファイル作成日"}};
    int line = 0;
    for (const auto& r : rows) {
        auto* cap = new QLabel(QString::fromUtf16(r.caption), info);
        cap->setObjectName(QStringLiteral("Label3_%1").arg(r.index));
        auto* val = new QLabel(info);
        val->setObjectName(QStringLiteral("Label4_%1").arg(r.index));
        val->setFrameShape(QFrame::Panel);
        val->setFrameShadow(QFrame::Sunken);
        val->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(cap, line, 0);
        grid->addWidget(val, line, 1);
        ++line;
        Label3[static_cast<size_t>(r.index)] = cap;
        Label4[static_cast<size_t>(r.index)] = val;
    }
    grid->setColumnStretch(1, 1);
    root_->insertWidget(root_->count() - 1, info);

    cmdInport = new QPushButton(QStringLiteral("取込"), this);
    cmdInport->setObjectName(QStringLiteral("cmdInport"));
    cmdInport->setMinimumHeight(32);
    cmdExit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setMinimumHeight(32);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(cmdInport);
    buttonRow_->addWidget(cmdExit);

    connect(cmdPath, &QPushButton::clicked, this, [this] { cmdPath_Click(); });
    connect(cmdInport, &QPushButton::clicked, this, [this] { cmdInport_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    if (ssList->selectionModel())
        connect(ssList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& now, const QModelIndex&) {
                    if (now.isValid() && now.row() + 1 > 0) ShowFileInfo(now.row() + 1);
                });
}

void f_Inport::InitListExtras()
{
    Label3[1]->setText(IsDamEdition() ? QStringLiteral("■対象ダム") : QStringLiteral("■対象河川"));
    txtPath->setText(AppConfig.ChkPath);
}

void f_Inport::SetGyomuList() { SetFileList(txtPath->text().trimmed()); }

void f_Inport::SetFileList(const QString& folder)
{
    listedFolder_ = folder;
    ssList->SetReDraw(false);
    ssList->clearSelection();
    ssList->setCurrentIndex(QModelIndex());
    ssList->SetMaxRows(0);
    QStringList folders{QString()};
    if (!folder.isEmpty()) os::GetDataFolderList(os::WithSlash(folder), folders);
    std::vector<GyomuData> kept;
    for (int i = 1; i < folders.size(); ++i) {
        GyomuData g;
        VerData v;
        if (!GetTxtFileData(folders.at(i), g, v)) continue;
        const int box = BoxOf(g);
        if (box < 0 || !chkBunya[static_cast<size_t>(box)]->isChecked()) continue;
        kept.push_back(g);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const GyomuData& a, const GyomuData& b) {
        if (a.TDate != b.TDate) return a.TDate < b.TDate;
        if (a.BCode != b.BCode) return a.BCode < b.BCode;
        if (a.SCode != b.SCode) return a.SCode < b.SCode;
        return a.KanriNo < b.KanriNo;
    });
    const int n = static_cast<int>(kept.size());
    ssList->SetMaxRows(n);
    for (int r = 1; r <= n; ++r) {
        const GyomuData& g = kept[static_cast<size_t>(r - 1)];
        ssList->SetRow(r);
        ssList->SetCol(-1);
        ssList->SetBackColor(SurveyItemRowColor(g.BCode, g.SCode));
        ssList->SetText(kColItem, r, g.BName);
        ssList->SetText(kColYear, r, g.TDate);
        ssList->SetText(kColKanriNo, r, g.KanriNo);
        ssList->SetText(kColName, r, g.GName);
        ssList->SetText(kColCode, r, QString::number(g.GCode));
        ssList->SetText(kColBunya, r, QString::number(g.BCode));
        ssList->SetText(kColSyubetu, r, QString::number(g.SCode));
        ssList->SetText(kColKsn, r, g.KsnName);
        ssList->SetText(kColDam, r, g.DamName);
        ssList->SetText(kColDamko, r, g.DamkoName);
        ssList->SetText(kColJim, r, g.JimName);
        ssList->SetText(kColDate, r, g.FileDate);
        ssList->SetText(kColPath, r, g.FolderPath);
    }
    ShowFileInfo(1);
    ssList->SetReDraw(true);
}

void f_Inport::ShowFileInfo(int row)
{
    if (row < 1 || row > ssList->MaxRows()) {
        for (QLabel* l : Label4) l->clear();
        return;
    }
    const QString blank = QStringLiteral(" ");
    Label4[0]->setText(ssList->GetText(kColName, row) + blank);
    Label4[1]->setText(ssList->GetText(IsDamEdition() ? kColDam : kColKsn, row) + blank);
    Label4[2]->setText(ssList->GetText(kColJim, row) + blank);
    Label4[3]->setText(ssList->GetText(kColYear, row));
    Label4[4]->setText(ssList->GetText(kColItem, row));
    Label4[5]->setText(ssList->GetText(kColKanriNo, row) + blank);
    Label4[6]->setText(ssList->GetText(kColDate, row));
}

void f_Inport::cmdPath_Click()
{
    const QString folder = os::WithSlash(GetSHBFolderName(this, txtPath->text(), Frame1->title()).trimmed());
    if (folder.isEmpty()) return;
    txtPath->setText(folder);
    SetFileList(folder);
}

QStringList f_Inport::SelectedFolders() const
{
    QStringList paths{QString()};
    for (int row : SelectedRows())
        if (!ssList->GetText(kColKanriNo, row).isEmpty()) paths << ssList->GetText(kColPath, row);
    return paths;
}

void f_Inport::cmdInport_Click()
{
    if (RefuseWhileRunning(windowTitle())) return;
    if (SelectedRows().size() > 1 &&
        MsgBox(QStringLiteral("複数のファイルが選択されています。\r\n一括処理しますか？"), vbYesNo | vbExclamation,
               QStringLiteral("一括処理の確認")) != vbYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    InportSelected();
    QApplication::restoreOverrideCursor();
}

void f_Inport::InportSelected()
{
    const QStringList paths = SelectedFolders();
    if (paths.size() < 2) return;
    // The box names why a folder was refused, and what the committed ones left out of their sets.
    InportOutcome outcome;
    const bool ok = InportMain(paths, this, &outcome);
    QString text = ok ? QStringLiteral("終了しました。") : QStringLiteral("中断しました。");
    if (!ok && !outcome.cause.isEmpty()) text += QStringLiteral("\r\n\r\n") + outcome.cause;
    if (!outcome.notes.isEmpty())
        text += QStringLiteral("\r\n\r\n次の値は取り込みませんでした。\r\n") + outcome.notes.join(QStringLiteral("\r\n"));
    MsgBox(text, ok ? vbInformation : vbCritical, windowTitle());
}

void f_Inport::closeEvent(QCloseEvent* e)
{
    AppConfig.ChkPath = txtPath->text();
    ProjectListWindow::closeEvent(e);
}

void RegisterImportWindows()
{
    RegisterToolWindow(QStringLiteral("f_Inport"), [] { return new f_Inport; });
}

}  // namespace fendle::quandel
