#include "species/AlienList.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

Mas_Gairai::Mas_Gairai(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Mas_Gairai"));
    setWindowTitle(QStringLiteral("外来種表示"));
    setMinimumSize(608, 452);  // 9120 x 6780 twips
    auto* top = new QVBoxLayout(this);
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(7);
    const QStringList heads = {QStringLiteral("外来種区分"), QStringLiteral("種コード"), QStringLiteral("種名"),
                               QStringLiteral("整列番号1"), QStringLiteral("整列番号2"), QStringLiteral("区分Code"),
                               QStringLiteral("未掲載フラグ")};
    for (int c = 1; c <= 7; ++c) {
        SS1->SetHeaderText(0, c, heads[c - 1]);
        SS1->SetCol(c);
        SS1->SetRow(-1);
        SS1->SetLock(true);
        SS1->SetColHidden(c >= 4);
    }
    SS1->SetColWidth(1, 20);
    SS1->SetColWidth(2, 10);
    SS1->SetColWidth(3, 24);
    top->addWidget(SS1, 1);
    auto* bottom = new QHBoxLayout;
    auto* title = new QLabel(this);
    title->setPixmap(PictureStore::instance().picture(PictureStore::Title2));
    bottom->addWidget(title);
    bottom->addStretch();
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    planning::DressButton(Command1, PictureStore::ExitButton, QStringLiteral("終了"));
    bottom->addWidget(Command1);
    top->addLayout(bottom);
    mnuChange = new QMenu(QStringLiteral("編集"), this);
    mnuCopy = mnuChange->addAction(QStringLiteral("コピー"));
    connect(mnuCopy, &QAction::triggered, this, [this] { CopyGridSelection(SS1); });
    // The grid reports the right button's press; that is the right click that opens the menu.
    connect(SS1, &SpreadGrid::RightClick, this, [this](int, int, int, const QPoint& pos) { mnuChange->popup(pos); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    resize(640, 520);
}

void Mas_Gairai::Form_Load()
{
    LoadList();
}

bool Mas_Gairai::LoadList()
{
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    RecordsetPtr rs;
    bool ok = false;
    if (OpenRecordset(QStringLiteral("外来種生物名マスタ"), rs, QStringLiteral("SELECT * FROM 外来種生物名マスタ ORDER BY 外来種区分コード"),
                      true, kRsReadOnly)) {
        try {
            int row = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                SS1->SetMaxRows(++row);
                const int32_t kind = rs->Fields(QStringLiteral("外来種区分コード")).LngOr(0);
                QString name;
                for (const AlienClassRecord& k : MasterCacheLists.外来種区分マスタ)
                    if (k.外来種区分コード == kind && !k.外来種区分.isEmpty()) name = k.外来種区分;
                SS1->SetText(1, row, name);
                SS1->SetText(2, row, rs->Fields(QStringLiteral("種コード")).StrOr());
                SS1->SetText(3, row, rs->Fields(QStringLiteral("種名")).StrOr());
                SS1->SetText(6, row, QString::number(kind));
            }
            ok = true;
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("[Mas_Gairai.LoadList]"));
            SS1->SetMaxRows(0);
        }
        CloseRecordset(rs);
    }
    SS1->SetReDraw(true);
    return ok;
}

}  // namespace fendle
