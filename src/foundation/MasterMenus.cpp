/*
 * Builds the menus from static tables that pair a button index with a caption and the name of the
 * window to open. The constructors create the buttons and tie those from the tables to
 * Command1_Click with their index. That handler looks the index up again in the same table and
 * passes name and caption to OpenModelessWindow; a table's exit entry closes the menu instead.
 * Form_Load sets the pictures afterwards and relies on the widgets the constructor made.
 */
#include "foundation/MasterMenus.h"

#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

struct MenuButton {
    int index;
    const char16_t* caption;
    const char16_t* target;  // nullptr: the exit button
};

// index identifies a button and is not its position. The exit has index 3 but must stay the
// seventh entry, because the constructor fetches it as kRiverButtons[6].
const MenuButton kRiverButtons[] = {
    {0, u"事務所", u"Mas_Jimusyo"},       {1, u"水系", u"Mas_Suikei"},
    {2, u"河川", u"Mas_Kasen"},           {4, u"地整・都道府県", u"Mas_Tiken"},
    {7, u"未掲載河川登録", u"Add_Kasen"}, {8, u"未掲載水系登録", u"Add_Suikei"},
    {3, u"", nullptr},
};
const MenuButton kDamButtons[] = {
    {0, u"ダム", u"Mas_Dam"},       {1, u"未掲載ダム登録", u"Add_Dam"},       {2, u"水系", u"Mas_Suikei"},
    {3, u"河川", u"Mas_Kasen"},     {4, u"未掲載水系登録", u"Add_Suikei"},   {5, u"未掲載河川登録", u"Add_Kasen"},
};
const MenuButton kCatalogButtons[] = {
    {1, u"目録未掲載登録", u"Mokuroku"},
    {2, u"未掲載異名登録", u"Add_Imyou"},
    {3, u"追加重要種登録", u"Add_Tokutei"},
    {4, u"未掲載重要種\n地域指定登録", u"Add_Kubun"},
    {5, u"未掲載植物群落登録", u"Add_Gunraku"},
    {6, u"目録表示", u"Mas_Moku"},
    {7, u"未掲載外来種登録", u"Add_Gairai"},
    {8, u"異名", u"Mas_IMyou"},
    {9, u"植物群落", u"Mas_Gunraku"},
    {10, u"外来種", u"Mas_Gairai"},
    {0, u"", nullptr},
};

QString captionOf(const MenuButton* first, const MenuButton* last, int index)
{
    for (const MenuButton* b = first; b != last; ++b)
        if (b->index == index) return QString::fromUtf16(b->caption);
    return QString();
}

// An exit entry has a null target and so gives the same empty string as an unknown index; callers
// need one test for both.
QString targetOf(const MenuButton* first, const MenuButton* last, int index)
{
    for (const MenuButton* b = first; b != last; ++b)
        if (b->index == index && b->target) return QString::fromUtf16(b->target);
    return QString();
}

void masterMenusSetExitPicture(QPushButton* b)
{
    const QPixmap& pic = PictureStore::instance().picture(PictureStore::ExitButton);
    b->setText(QString());
    b->setIcon(QIcon(pic));
    b->setIconSize(pic.size());
}

}  // namespace

// ---------------------------------------------------------------- Master / Master_Dam

MasterMenu::MasterMenu(bool dam, QWidget* parent) : FormStackWindow(parent), dam_(dam)
{
    setObjectName(dam ? QStringLiteral("Master_Dam") : QStringLiteral("Master"));
    setWindowTitle(QStringLiteral("マスタ"));
    auto* root = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    root->addWidget(Image1);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto add = [&](const MenuButton& mb) {
        auto* b = new QPushButton(QString::fromUtf16(mb.caption), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(mb.index));
        b->setMinimumSize(150, 34);
        Command1[mb.index] = b;
        // The click handler outlives this lambda call, so it keeps its own copy of the index.
        const int i = mb.index;
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        // row counts buttons, not grid rows: with row at 5 the button goes to grid row 2, column
        // 1.
        grid->addWidget(b, row / 2, row % 2);
        ++row;
    };
    if (dam) {
        for (const MenuButton& mb : kDamButtons) add(mb);
        Command2 = new QPushButton(this);
        Command2->setObjectName(QStringLiteral("Command2"));
        connect(Command2, &QPushButton::clicked, this, [this] { close(); });
        // Six buttons leave row at 6, so the exit lands in grid row 7 / 2 + 1 = 4, and grid row 3
        // stays empty above it.
        grid->addWidget(Command2, (row + 1) / 2 + 1, 1);
    } else {
        for (const MenuButton& mb : kRiverButtons)
            if (mb.target) add(mb);
        // Rounds up to a full grid row, then picks its right cell: after 6 buttons row becomes 7,
        // which add places in grid row 3, column 1.
        row = (row + 1) / 2 * 2 + 1;
        add(kRiverButtons[6]);  // exit, on its own row at the right
    }
    root->addLayout(grid);
}

QString MasterMenu::TargetOf(int index) const
{
    return dam_ ? targetOf(std::begin(kDamButtons), std::end(kDamButtons), index)
                : targetOf(std::begin(kRiverButtons), std::end(kRiverButtons), index);
}

void MasterMenu::Form_Load()
{
    Image1->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    masterMenusSetExitPicture(dam_ ? Command2 : Command1[3]);
}

void MasterMenu::Command1_Click(int index)
{
    // Index 3 is the exit in the river menu only; in the dam menu it opens Mas_Kasen, so dam_ must
    // be tested as well.
    if (!dam_ && index == 3) {
        close();
        return;
    }
    const QString target = TargetOf(index);
    if (target.isEmpty()) return;
    const QString caption = dam_ ? captionOf(std::begin(kDamButtons), std::end(kDamButtons), index)
                                 : captionOf(std::begin(kRiverButtons), std::end(kRiverButtons), index);
    // Qt stacks override cursors, so the restore below must run under the same condition as this
    // call, with no return between them.
    if (!dam_) QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenModelessWindow(target, this, caption);
    if (!dam_) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- Add_Main

Add_Main::Add_Main(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Main"));
    setWindowTitle(QStringLiteral("目録"));
    auto* root = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    root->addWidget(Image1);
    auto* grid = new QGridLayout;
    int row = 0;
    // Indexes 1-5 fill rows 0-4 on the left and 7 follows in row 5. On the right, 6 is at the top,
    // 8-10 take rows 1-3 (8 - 7 = 1) and the exit 0 takes row 6.
    for (const MenuButton& mb : kCatalogButtons) {
        auto* b = new QPushButton(QString::fromUtf16(mb.caption), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(mb.index));
        // Caption 4 holds a line break, so its button needs the height for two lines.
        b->setMinimumSize(170, mb.index == 4 ? 48 : 34);
        Command1[mb.index] = b;
        const int i = mb.index;
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        // registrations on the left, browsers on the right
        if (mb.index >= 1 && mb.index <= 5) grid->addWidget(b, mb.index - 1, 0);
        else if (mb.index == 7) grid->addWidget(b, 5, 0);
        else if (mb.index >= 6) grid->addWidget(b, mb.index == 6 ? 0 : mb.index - 7, 1);
        else grid->addWidget(b, 6, 1);
        ++row;
    }
    root->addLayout(grid);
}

QString Add_Main::TargetOf(int index)
{
    return targetOf(std::begin(kCatalogButtons), std::end(kCatalogButtons), index);
}

void Add_Main::Form_Load()
{
    Image1->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    masterMenusSetExitPicture(Command1[0]);
}

void Add_Main::Command1_Click(int index)
{
    if (index == 0) {
        close();
        return;
    }
    const QString target = TargetOf(index);
    if (target.isEmpty()) return;
    // The line break in caption 4 serves the button only; it is removed before the caption is
    // passed on for the window.
    OpenModelessWindow(target, this, captionOf(std::begin(kCatalogButtons), std::end(kCatalogButtons), index).replace(u'\n', QString()));
}

}  // namespace fendle
