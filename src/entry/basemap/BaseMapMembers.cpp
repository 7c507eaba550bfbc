// The eight list windows of the base map as members of the list-form frame:
// their columns, headers, exclusive boxes, lists, hooks and row checks.

#include "entry/basemap/BaseMapListForm.h"

#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The limit of most 距離 columns, also used for 水位 and 流量 of the observation stations. number()
// applies it to both signs, so a distance may run from -9999999.99 to 9999999.99.
constexpr double kDistance = 9999999.99;

BmColumn flag(const QString& field, double width)
{
    BmColumn c;
    c.field = field;
    c.codec = BmCodec::Flag;
    c.width = width;
    return c;
}

// The limit is one-sided input for a range around zero: 999 gives -999 to 999. The codec follows
// from whole and not from decimals, so a whole-number column passes 0 decimals and whole = true
// together. Because measured stays false, an empty cell is held as 0; zeroShownEmpty then decides
// whether that 0 shows as an empty cell.
BmColumn number(const QString& field, double width, double limit, int decimals, bool whole = false, bool zeroShownEmpty = false)
{
    BmColumn c;
    c.field = field;
    c.codec = whole ? BmCodec::Long : BmCodec::Double;
    c.width = width;
    c.min = -limit;
    c.max = limit;
    c.decimals = decimals;
    c.zeroShownEmpty = zeroShownEmpty;
    return c;
}

// A measured number: empty is Null (not measured), a typed or stored 0 is
// kept and shows 0.
BmColumn measure(const QString& field, double width, double limit, int decimals, bool whole = false)
{
    // Leaves zeroShownEmpty at its default false. A measured 0 is a real reading and has to look
    // different from an empty cell, which stands for Null.
    BmColumn c = number(field, width, limit, decimals, whole);
    c.measured = true;
    return c;
}

// editLength counts CP932 bytes, not characters. A kanji takes two, so a column of 100 holds 50
// kanji or 100 ASCII letters. Keep it in step with the size of the table's column.
BmColumn text(const QString& field, double width, int editLength)
{
    BmColumn c;
    c.field = field;
    c.codec = BmCodec::Text;
    c.width = width;
    c.editLength = editLength;
    return c;
}

// With PositionPlusOne the order of items is part of the stored data: the first item is stored as
// 1, the second as 2, and none stands for no choice. Inserting or reordering items would change
// the meaning of rows already stored. The Presence columns leave none at 0.
BmColumn fixedList(const QString& field, double width, BmCodec codec, const QStringList& items, int32_t none = 0)
{
    BmColumn c;
    c.field = field;
    c.codec = codec;
    c.width = width;
    c.items = items;
    c.none = none;
    return c;
}

// The key must be one that the member's buildLists fills, since the column itself holds no
// entries. Without a choice the cell is held as -1; noneAsNull makes the save write Null instead
// of that -1.
BmColumn masterList(const QString& field, double width, const QString& key, bool noneAsNull = false)
{
    BmColumn c;
    c.field = field;
    c.codec = BmCodec::MasterCode;
    c.width = width;
    c.master = key;
    c.none = -1;
    c.noneAsNull = noneAsNull;
    return c;
}

// The empty entry comes first on purpose: it puts 有 at position 1 and 無 at position 2, the same
// numbers the Presence codec stores as text. Dropping it would shift both.
const QStringList kPresence = {QString(), QStringLiteral("有"), QStringLiteral("無")};

// A header cell over both (or all) header rows of one column.
BmHeaderCell whole(int col, const QString& t, int rows) { return {0, col, rows, 1, t}; }

bool anyTicked(BaseMapListForm& f, int row, std::initializer_list<int> cols)
{
    for (int c : cols)
        if (f.IsChecked(c, row)) return true;
    return false;
}

// "区分を選択して下さい。" on (col, row).
bool refuseNoClass(BaseMapListForm& f, int col, int row)
{
    ShowErrorMessage(QStringLiteral("区分を選択して下さい。"), vbCritical);
    FocusGridCell(f.ssList, col, row);
    // The result is false in every case, so a row check can return this call directly and stop the
    // save with the cursor on the cell to correct.
    return false;
}

// from and to are grid columns counted from 1, as in the member's column list. The windows that
// check a pair of distances share this call, so they apply the same options to
// CheckGridDistanceRange.
bool distances(BaseMapListForm& f, int row, int from, int to) { return CheckGridDistanceRange(f.ssList, row, from, false, to, false, true, false); }

void addList(std::map<QString, CodeChoiceList>& lists, const QString& key, const std::vector<MasterCodeRecord>& master)
{
    // Indexing the map creates the list even when the master has no entries, so a later lookup of
    // the key finds an empty list. The master's entries are read from index 1 up to UBound; index
    // 0 is skipped.
    CodeChoiceList& l = lists[key];
    for (int i = 1; i <= UBound(master); ++i) l.Add(master[static_cast<size_t>(i)].Name, master[static_cast<size_t>(i)].Code);
}

// The environment class and the riverbed type of the base map (the entries flagged 利用_基図).
void baseMapClassLists(std::map<QString, CodeChoiceList>& lists)
{
    // Only flagged entries are offered for new choices. A stored row may still hold the code of an
    // entry without the flag, which is why the row checks ask KeepsUnlisted before they refuse an
    // empty cell.
    const auto& env = MasterCacheLists.調査対象環境区分マスタ;
    for (int i = 1; i <= UBound(env); ++i)
        if (env[static_cast<size_t>(i)].利用_基図) lists[QStringLiteral("env")].Add(env[static_cast<size_t>(i)].水域環境区分, env[static_cast<size_t>(i)].水域環境区分コード);
    const auto& bed = MasterCacheLists.水域環境区分河床型マスタ;
    for (int i = 1; i <= UBound(bed); ++i)
        if (bed[static_cast<size_t>(i)].利用_基図) lists[QStringLiteral("bed")].Add(bed[static_cast<size_t>(i)].水域環境河床型, bed[static_cast<size_t>(i)].水域環境河床型コード);
    // These two lines look idle but create the keys. The loops above reach lists[...] only for a
    // flagged entry, so without them a master with no flagged entry would leave its key missing.
    lists[QStringLiteral("env")];
    lists[QStringLiteral("bed")];
}

// The dam edition's stretch lists (riverbed types, waterside): 区分, 区分詳細,
// 河川名, 幅, 長さ and 水深 in columns 1-6, their headers over headerRows
// rows, and the class lists; the row check needs 区分 and 区分詳細.
void stretchColumns(BaseMapMember& m, const QString& table, double typeWidth, double riverWidth, double sizeWidth, double depthWidth)
{
    // Call this before adding the window's own columns, because m.columns is assigned and not
    // appended to, and after setting m.headerRows, which the heading loop reads. gisTable is left
    // empty, so rows added in these windows are given no GISリンクキー.
    m.table = table;
    m.headerTable = table + QStringLiteral("_回");
    m.notes = false;
    m.columns = {masterList(QStringLiteral("水域環境区分コード"), 9, QStringLiteral("env")),
                 masterList(QStringLiteral("水域環境河床型コード"), typeWidth, QStringLiteral("bed")),
                 text(QStringLiteral("河川名"), riverWidth, 100),
                 measure(QStringLiteral("幅"), sizeWidth, 9999, 0, true),
                 measure(QStringLiteral("長さ"), sizeWidth, 9999, 0, true),
                 measure(QStringLiteral("水深"), depthWidth, 9999.9, 1)};
    const QString heads[6] = {QStringLiteral("区分"), QStringLiteral("区分詳細"), QStringLiteral("河川名"), QStringLiteral("幅") + kCrLf + QStringLiteral("(m)"),
                              QStringLiteral("長さ") + kCrLf + QStringLiteral("(m)"), QStringLiteral("水深") + kCrLf + QStringLiteral("(m)")};
    // Grid columns count from 1 and heads from 0, hence col - 1. Each heading spans the full
    // header height, two rows for 河床型 and three for 水辺環境, so the member adds second-level headings
    // only from column 7 on.
    for (int col = 1; col <= 6; ++col) m.header.push_back(whole(col, heads[col - 1], m.headerRows));
    // A cell whose stored code is not in its list has no entry to show, yet the row holds a valid
    // class. KeepsUnlisted is therefore asked first and lets the cell pass; otherwise an old row
    // could not be saved without choosing another class. A member that assigns its own checkRow
    // afterwards replaces this one.
    m.checkRow = [](BaseMapListForm& f, int row) {
        return (f.KeepsUnlisted(1, row) || CheckGridTextLength(f.ssList, 1, row, true)) && (f.KeepsUnlisted(2, row) || CheckGridTextLength(f.ssList, 2, row, true));
    };
}

}  // namespace

// --------------------------------------------------------------------------
// 早瀬・淵、干潟調査

void LockBedMaterial(BaseMapListForm& f)
{
    SpreadGrid* g = f.ssList;
    // One row past the data is included so that the empty row where the next entry is typed gets
    // its locks too. With no data LastDataRow is 0 and row 1 alone is handled. The second loop
    // condition covers a full grid, where last is one more than the number of rows.
    const int last = f.LastDataRow() + 1;
    for (int row = 1; row <= last && row <= g->MaxRows(); ++row) {
        const bool riffle = f.IsChecked(1, row);
        // 早瀬 wins if both boxes are ticked, so the two column blocks are never open together. With
        // column 1 ticked, 9-13 open and 14-17 lock; with column 3 ticked it is the reverse. With
        // 淵 or nothing ticked, all nine columns lock.
        const bool flat = !riffle && f.IsChecked(3, row);
        for (int col = 9; col <= 17; ++col) {
            // SetLock has no cell arguments and works on the cell named by Col and Row, so both
            // are set first. The grid's Col and Row stay on the last cell handled; callers must
            // set their own again before reading or writing.
            g->SetCol(col);
            g->SetRow(row);
            g->SetLock(col <= 13 ? !riffle : !flat);
        }
    }
}

// The fendle:: prefix is needed: inside the class the plain name finds this member, which hides
// the free function and takes no argument.
void Syo_Suikei1::LockBedMaterial() { fendle::LockBedMaterial(*this); }

BaseMapMember Suikei1Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Suikei1");
    m.caption = m.kindWord = QStringLiteral("早瀬・淵、干潟調査");
    m.table = m.gisTable = QStringLiteral("T_植物水域調査_早瀬淵干潟");
    m.headerTable = QStringLiteral("T_植物水域調査_早瀬淵干潟_回");
    m.headerRows = 2;
    // The position in this list is the grid column, counted from 1, and the other parts refer to
    // it by plain number: the header cells, the exclusive groups, the row check and
    // LockBedMaterial. Inserting or moving a column means renumbering all of them.
    m.columns = {flag(QStringLiteral("区分1"), 5.75), flag(QStringLiteral("区分2"), 6.37), flag(QStringLiteral("区分3"), 7.5),
                 text(QStringLiteral("河川名"), 17.62, 100), number(QStringLiteral("距離1"), 6.12, kDistance, 2),
                 number(QStringLiteral("距離2"), 6.25, kDistance, 2), measure(QStringLiteral("幅"), 4.62, 9999.9, 1),
                 measure(QStringLiteral("長さ"), 4.62, 9999.9, 1)};
    // The five material boxes become columns 9-13 and the four bottom boxes of the next loop
    // 14-17. LockBedMaterial relies on this split after column 13.
    for (int i = 1; i <= 5; ++i) m.columns.push_back(flag(QStringLiteral("河床材料%1").arg(i), 4));
    for (int i = 1; i <= 4; ++i) m.columns.push_back(flag(QStringLiteral("干潟の底質%1").arg(i), i == 3 ? 7.62 : 4));
    m.columns.push_back(text(QStringLiteral("河床勾配"), 12, 50));
    m.columns.push_back(text(QStringLiteral("備考"), 28.12, 100));
    // Header cells give row (from 0), column (from 1), row span and column span. A group heading
    // such as 区分 takes row 0 over columns 1-3, and the names from subs go beneath it in row 1.
    m.header = {whole(4, QStringLiteral("河川名"), 2), whole(5, QStringLiteral("距離1"), 2), whole(6, QStringLiteral("距離2"), 2),
                whole(7, QStringLiteral("幅") + kCrLf + QStringLiteral("(m)"), 2), whole(8, QStringLiteral("長さ") + kCrLf + QStringLiteral("(m)"), 2),
                whole(18, QStringLiteral("河床勾配"), 2), whole(19, QStringLiteral("備考"), 2),
                {0, 1, 1, 3, QStringLiteral("区分")}, {0, 9, 1, 5, QStringLiteral("早瀬の河床材料")}, {0, 14, 1, 4, QStringLiteral("干潟の底質")}};
    // The empty strings stand for columns 4-8, whose headings already cover both rows. They keep
    // index + 1 equal to the column, so 岩盤 at index 8 lands on column 9; the loop skips them.
    const QStringList subs = {QStringLiteral("早瀬"), QStringLiteral("淵"), QStringLiteral("干潟"), {}, {}, {}, {}, {},
                              QStringLiteral("岩盤"), QStringLiteral("砂礫"), QStringLiteral("石"), QStringLiteral("大石"), QStringLiteral("不明"),
                              QStringLiteral("泥"), QStringLiteral("砂"), QStringLiteral("礫・転石帯"), QStringLiteral("不明")};
    for (int i = 0; i < subs.size(); ++i)
        if (!subs[i].isEmpty()) m.header.push_back({1, i + 1, 1, 1, subs[i]});
    // Choosing a 区分 clears the other two and also the boxes in 9-17. Changing 早瀬 to 干潟 would
    // otherwise leave material ticks in cells that are now locked, where the user could not remove
    // them.
    m.exclusive = {{{1, 2, 3}, {9, 10, 11, 12, 13, 14, 15, 16, 17}}};
    m.refreshLocks = [](BaseMapListForm& f) { LockBedMaterial(f); };
    // The checks stop at the first failure, so a row gives one message at a time: first the
    // missing 区分, then the distances.
    m.checkRow = [](BaseMapListForm& f, int row) {
        if (!anyTicked(f, row, {1, 2, 3})) return refuseNoClass(f, 1, row);
        return distances(f, row, 5, 6);
    };
    return m;
}

// --------------------------------------------------------------------------
// 止水域・湧水調査

BaseMapMember Suikei2Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Suikei2");
    m.caption = m.kindWord = QStringLiteral("止水域・湧水調査");
    m.table = m.gisTable = QStringLiteral("T_植物水域調査_止水域湧水");
    m.headerTable = QStringLiteral("T_植物水域調査_止水域湧水_回");
    m.headerRows = 2;
    m.columns = {text(QStringLiteral("河川名"), 16.5, 100), number(QStringLiteral("距離1"), 7, kDistance, 2), number(QStringLiteral("距離2"), 7.12, kDistance, 2),
                 flag(QStringLiteral("左岸"), 4.87), flag(QStringLiteral("右岸"), 4.87), flag(QStringLiteral("区分1"), 9), flag(QStringLiteral("区分2"), 9),
                 flag(QStringLiteral("区分3"), 9), measure(QStringLiteral("幅"), 8, 9999.9, 1), measure(QStringLiteral("長さ"), 8, 9999.9, 1),
                 text(QStringLiteral("備考"), 28.75, 100)};
    m.header = {whole(1, QStringLiteral("河川名"), 2), whole(2, QStringLiteral("距離1"), 2), whole(3, QStringLiteral("距離2"), 2),
                whole(11, QStringLiteral("備考"), 2), {0, 4, 1, 2, QStringLiteral("位置")}, {0, 6, 1, 3, QStringLiteral("区分")},
                {0, 9, 1, 2, QStringLiteral("規模 (m)")}, {1, 4, 1, 1, QStringLiteral("左岸")}, {1, 5, 1, 1, QStringLiteral("右岸")},
                {1, 6, 1, 1, QStringLiteral("湛水域")}, {1, 7, 1, 1, QStringLiteral("ワンド・たまり")}, {1, 8, 1, 1, QStringLiteral("湧水箇所")},
                {1, 9, 1, 1, QStringLiteral("幅")}, {1, 10, 1, 1, QStringLiteral("長さ")}};
    // Two independent groups: ticking 左岸 clears 右岸 but leaves the 区分 boxes 6-8 alone. The bank may
    // stay unticked, while the row check below insists on one 区分.
    m.exclusive = {{{4, 5}, {}}, {{6, 7, 8}, {}}};
    m.checkRow = [](BaseMapListForm& f, int row) {
        if (!distances(f, row, 2, 3)) return false;
        if (!anyTicked(f, row, {6, 7, 8})) return refuseNoClass(f, 6, row);
        return true;
    };
    return m;
}

// --------------------------------------------------------------------------
// 流入支川等調査

BaseMapMember Suikei3Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Suikei3");
    m.caption = m.kindWord = QStringLiteral("流入支川等調査");
    m.table = m.gisTable = QStringLiteral("T_植物水域調査_流入支川等");
    m.headerTable = QStringLiteral("T_植物水域調査_流入支川等_回");
    m.gisColumn = false;  // keys are given, not shown
    m.headerRows = 3;
    // 区分 is stored as 1 for 流入支川, 2 for 用排水路 and 0 without a choice. The row check requires column
    // 6, so the 0 is not meant to come from a checked row. The four Presence columns 7 and 10-12
    // may stay empty.
    m.columns = {text(QStringLiteral("河川名"), 17.75, 100),
                 number(QStringLiteral("距離1"), 7.37, kDistance, 2),
                 number(QStringLiteral("距離2"), 7.37, kDistance, 2),
                 flag(QStringLiteral("左岸"), 4.87),
                 flag(QStringLiteral("右岸"), 4.87),
                 fixedList(QStringLiteral("区分"), 10.75, BmCodec::PositionPlusOne, {QStringLiteral("流入支川"), QStringLiteral("用排水路")}, 0),
                 fixedList(QStringLiteral("落差の有無"), 8.88, BmCodec::Presence, kPresence),
                 flag(QStringLiteral("成因1"), 5.37),
                 flag(QStringLiteral("成因2"), 5.37),
                 fixedList(QStringLiteral("樋門"), 8, BmCodec::Presence, kPresence),
                 fixedList(QStringLiteral("樋管"), 8, BmCodec::Presence, kPresence),
                 fixedList(QStringLiteral("河川横断工作物"), 11.38, BmCodec::Presence, kPresence),
                 text(QStringLiteral("水質"), 15, 60),
                 text(QStringLiteral("備考"), 43.88, 200)};
    // The three header rows must be filled without gaps or overlaps. Over columns 7-9, for
    // example, the group title takes row 0; below it 落差の有無 spans rows 1-2, while 成因 takes row 1
    // over columns 8-9 with 自然的 and 人為的 in row 2. 位置 spans rows 0-1, so its two banks sit in row
    // 2.
    m.header = {whole(1, QStringLiteral("河川名"), 3), whole(2, QStringLiteral("距離1"), 3), whole(3, QStringLiteral("距離2"), 3),
                whole(6, QStringLiteral("区分"), 3), whole(13, QStringLiteral("支川、排水の水質"), 3), whole(14, QStringLiteral("備考"), 3),
                {0, 4, 2, 2, QStringLiteral("位置")}, {2, 4, 1, 1, QStringLiteral("左岸")}, {2, 5, 1, 1, QStringLiteral("右岸")},
                {0, 7, 1, 3, QStringLiteral("本川合流部の落差")}, {1, 7, 2, 1, QStringLiteral("落差の有無")}, {1, 8, 1, 2, QStringLiteral("成因")},
                {2, 8, 1, 1, QStringLiteral("自然的")}, {2, 9, 1, 1, QStringLiteral("人為的")},
                {0, 10, 2, 3, QStringLiteral("樋門・樋管、河川横断工作物") + kCrLf + QStringLiteral("の有無")},
                {2, 10, 1, 1, QStringLiteral("樋門")}, {2, 11, 1, 1, QStringLiteral("樋管")}, {2, 12, 1, 1, QStringLiteral("河川横断工作物")}};
    m.exclusive = {{{4, 5}, {}}, {{8, 9}, {}}};
    m.checkRow = [](BaseMapListForm& f, int row) { return distances(f, row, 2, 3) && CheckGridRequired(f.ssList, 6, row); };
    return m;
}

// --------------------------------------------------------------------------
// 河床型調査

BaseMapMember Suikei4Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Suikei4");
    m.caption = m.kindWord = QStringLiteral("河床型調査");
    // Has to come before stretchColumns, which gives its six headings this many rows.
    m.headerRows = 2;
    stretchColumns(m, QStringLiteral("T_植物水域調査_河床型"), 10.75, 18.87, 4.62, 4.12);
    // Columns 7-16, the shares of the ten bed materials. They are not measured columns: an empty
    // cell is kept as 0, and a 0 shows as empty, so materials that do not occur leave no row of
    // zeros in the grid.
    for (int i = 1; i <= 10; ++i) m.columns.push_back(number(QStringLiteral("河床材料%1").arg(i), i == 8 ? 3.87 : 4.0, 999, 0, true, true));
    m.columns.push_back(masterList(QStringLiteral("礫の状態コード"), 9, QStringLiteral("gravel")));
    m.columns.push_back(flag(QStringLiteral("写真"), 4.5));
    m.columns.push_back(measure(QStringLiteral("撮影箇所の水深"), 9.5, 9999.9, 1));
    // The distances of this window have a smaller range than kDistance, up to 9999.99 either way.
    m.columns.push_back(number(QStringLiteral("距離1"), 9, 9999.99, 2));
    m.columns.push_back(number(QStringLiteral("距離2"), 9, 9999.99, 2));
    m.columns.push_back(text(QStringLiteral("河床勾配"), 12, 50));
    m.columns.push_back(text(QStringLiteral("備考"), 28.12, 100));
    // Headings are tied to columns by number and need not repeat the field name: column 23 is
    // stored in 備考 but headed 河川形態.
    const std::vector<std::pair<int, QString>> heads = {
        {17, QStringLiteral("礫の") + kCrLf + QStringLiteral("状態")},
        {18, QStringLiteral("写真") + kCrLf + QStringLiteral("撮影")},
        {19, QStringLiteral("撮影箇所の") + kCrLf + QStringLiteral("水深(m)")},
        {20, QStringLiteral("距離1")},
        {21, QStringLiteral("距離2")},
        {22, QStringLiteral("河床勾配")},
        {23, QStringLiteral("河川形態")}};
    for (const auto& [col, t] : heads) m.header.push_back(whole(col, t, 2));
    m.header.push_back({0, 7, 1, 10, QStringLiteral("河床材料の割合(10%単位)")});
    const QStringList classes = {QStringLiteral("R"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("SG"), QStringLiteral("MG"),
                                 QStringLiteral("LG"), QStringLiteral("SB"), QStringLiteral("MB"), QStringLiteral("LB"), QStringLiteral("不明")};
    // The ten class names sit under the group heading in columns 7-16, in the order of the 河床材料1
    // to 河床材料10 fields. Reordering them alone would relabel the stored shares.
    for (int i = 0; i < classes.size(); ++i) m.header.push_back({1, 7 + i, 1, 1, classes[i]});
    // Fills the three keys the columns ask for: env and bed from stretchColumns, gravel from
    // column 17.
    m.buildLists = [](std::map<QString, CodeChoiceList>& lists) {
        baseMapClassLists(lists);
        addList(lists, QStringLiteral("gravel"), MasterCacheLists.礫の状態マスタ);
    };
    return m;
}

// --------------------------------------------------------------------------
// 水辺環境調査

BaseMapMember Suikei5Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Suikei5");
    m.caption = m.kindWord = QStringLiteral("水辺環境調査");
    m.headerRows = 3;
    stretchColumns(m, QStringLiteral("T_植物水域調査_水辺環境"), 9, 17.25, 6.12, 6.12);
    // Bank 1 is the right bank (columns 7-11), bank 2 the left bank (12-16).
    for (int bank = 1; bank <= 2; ++bank) {
        // The bank number is the suffix of the field names, so 基質コード1 belongs to the right bank
        // and 基質コード2 to the left. Both banks use the same three choice lists.
        const QString n = QString::number(bank);
        m.columns.push_back(masterList(QStringLiteral("基質コード") + n, 15.5, QStringLiteral("substrate")));
        m.columns.push_back(masterList(QStringLiteral("植生コード") + n, 15.5, QStringLiteral("vegetation")));
        // Measured, unlike the shares in 河床型調査: an empty cell is stored as Null and a typed 0 is
        // kept as 0, so an unrecorded share can be told from none.
        m.columns.push_back(measure(QStringLiteral("植生生育割合") + n, 10, 9999, 0, true));
        m.columns.push_back(measure(QStringLiteral("樹幹の状況") + n, 10, 9999, 0, true));
        m.columns.push_back(masterList(QStringLiteral("水際の勾配") + n, 10, QStringLiteral("slope")));
    }
    m.columns.push_back(text(QStringLiteral("備考"), 20, 100));
    m.header.push_back(whole(17, QStringLiteral("備考"), 3));
    m.header.push_back({0, 7, 1, 10, QStringLiteral("水際の状況")});
    m.header.push_back({1, 7, 1, 5, QStringLiteral("右岸")});
    m.header.push_back({1, 12, 1, 5, QStringLiteral("左岸")});
    const QStringList items = {QStringLiteral("基質"), QStringLiteral("植生"), QStringLiteral("植生生育割合"), QStringLiteral("樹冠の状況"),
                               QStringLiteral("水際の勾配")};
    // The five names repeat for the second bank: i = 4 puts 水際の勾配 on column 11, and i = 5 starts
    // again with 基質 on column 12. The order must match the columns pushed for each bank above.
    for (int i = 0; i < 10; ++i) m.header.push_back({2, 7 + i, 1, 1, items[i % 5]});
    m.buildLists = [](std::map<QString, CodeChoiceList>& lists) {
        baseMapClassLists(lists);
        addList(lists, QStringLiteral("substrate"), MasterCacheLists.水際部の状況区分_基質マスタ);
        addList(lists, QStringLiteral("vegetation"), MasterCacheLists.水際部の状況区分_植生マスタ);
        addList(lists, QStringLiteral("slope"), MasterCacheLists.水際の勾配マスタ);
    };
    return m;
}

// --------------------------------------------------------------------------
// 護岸等調査

void SetSyubetuList(BaseMapListForm& f, int row)
{
    // Needs a member with a rowList, which is called without a test. The list is chosen from the
    // 工種 now in column 6, so call this after that cell has its new value. Without a 工種 the result
    // is null and the row gets an empty list.
    const CodeChoiceList* list = f.Member().rowList(f, row);
    f.SetRowList(7, row, list ? list->Joined() : QString());
    f.ssList->SetCol(7);
    f.ssList->SetRow(row);
    // The choice is a position, and the same position in the new list would be another kind, so it
    // is set to -1, no choice.
    f.ssList->SetTypeComboBoxCurSel(-1);
    f.DropUnlisted(7, row);  // a stored kind the list did not offer goes too
}

void Syo_Kouzoubutu1::SetSyubetuList(int row) { fendle::SetSyubetuList(*this, row); }

BaseMapMember Kouzoubutu1Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Kouzoubutu1");
    m.caption = m.kindWord = QStringLiteral("護岸等調査");
    m.table = m.gisTable = QStringLiteral("T_植物構造物調査_護岸等");
    m.headerTable = QStringLiteral("T_植物構造物調査_護岸等_回");
    m.headerRows = 2;
    m.rowDeleteByActiveRow = true;
    // Built by hand because no helper makes a RowMasterCode column. It names no master key, since
    // its entries differ by row and come from rowList below. Without a choice it is held as -1 and
    // stored as Null.
    BmColumn kind;
    kind.field = QStringLiteral("種別コード");
    kind.codec = BmCodec::RowMasterCode;
    kind.width = 15.5;
    kind.none = -1;
    kind.noneAsNull = true;
    // 工種 in column 6 is stored as 1 for 護岸 and 2 for 水制. Here no choice is held as -1, where the
    // other PositionPlusOne columns use 0.
    m.columns = {text(QStringLiteral("河川名"), 18.5, 100),
                 number(QStringLiteral("距離1"), 8, kDistance, 2),
                 number(QStringLiteral("距離2"), 8, kDistance, 2),
                 flag(QStringLiteral("左岸"), 4.87),
                 flag(QStringLiteral("右岸"), 4.87),
                 fixedList(QStringLiteral("護岸水制"), 11.38, BmCodec::PositionPlusOne, {QStringLiteral("護岸"), QStringLiteral("水制")}, -1),
                 kind,
                 masterList(QStringLiteral("護岸区分"), 16.87, QStringLiteral("edge"), true),
                 text(QStringLiteral("工法材料など"), 20.87, 100)};
    // The heading of column 7 is settled when the member is built, so AppConfig must hold its
    // Systemflag before the window is constructed; a later change does not reach an open window.
    m.header = {whole(1, QStringLiteral("河川名"), 2),
                whole(2, QStringLiteral("距離1"), 2),
                whole(3, QStringLiteral("距離2"), 2),
                whole(6, QStringLiteral("工種"), 2),
                whole(7, AppConfig.Systemflag == 1 ? QStringLiteral("分類") : QStringLiteral("種別"), 2),
                whole(8, QStringLiteral("分類詳細"), 2),
                whole(9, QStringLiteral("工法・材料等"), 2),
                {0, 4, 1, 2, QStringLiteral("位置")},
                {1, 4, 1, 1, QStringLiteral("左岸")},
                {1, 5, 1, 1, QStringLiteral("右岸")}};
    m.exclusive = {{{4, 5}, {}}};
    m.buildLists = [](std::map<QString, CodeChoiceList>& lists) {
        const auto& kinds = MasterCacheLists.護岸水制種別マスタ;
        // Both lists are created before the loop, so each key exists even if no kind belongs to
        // it. The references stay valid because inserting into a std::map does not move its other
        // elements. A kind flagged for both 護岸 and 水制 is offered in both.
        CodeChoiceList& revetments = lists[QStringLiteral("revetment")];
        CodeChoiceList& groynes = lists[QStringLiteral("groyne")];
        for (int i = 1; i <= UBound(kinds); ++i) {
            const RevetmentKindRecord& k = kinds[static_cast<size_t>(i)];
            if (k.護岸) revetments.Add(k.種別, k.種別コード);
            if (k.水制) groynes.Add(k.種別, k.種別コード);
        }
        addList(lists, QStringLiteral("edge"), MasterCacheLists.水際部マスタ);
    };
    // Reads the position in column 6, counted from 0, not the stored code, which is one higher.
    // The case order follows the items of that column, so a change to them must be made here too.
    // The pointer refers to a list the form owns; the caller must not delete it.
    m.rowList = [](const BaseMapListForm& f, int row) -> const CodeChoiceList* {
        switch (f.ssList->ComboCurSelAt(6, row)) {
        case 0: return &f.ChoiceList(QStringLiteral("revetment"));
        case 1: return &f.ChoiceList(QStringLiteral("groyne"));
        default: return nullptr;
        }
    };
    // The frame calls this for changes outside loading, so showing a stored row does not wipe its
    // 種別.
    m.cellChanged = [](BaseMapListForm& f, int col, int row) {
        if (col == 6) SetSyubetuList(f, row);  // a change of 工種 empties 種別
    };
    // The order matters to the user: 工種 is asked for before 種別, because 種別 has no entries until a
    // 工種 is chosen. Columns 7 and 8 pass without a listed choice if they still keep a stored code.
    m.checkRow = [](BaseMapListForm& f, int row) {
        return distances(f, row, 2, 3) && CheckGridRequired(f.ssList, 6, row) && (f.KeepsUnlisted(7, row) || CheckGridRequired(f.ssList, 7, row)) &&
               (f.KeepsUnlisted(8, row) || CheckGridTextLength(f.ssList, 8, row, true));
    };
    return m;
}

// --------------------------------------------------------------------------
// 河川横断工作物調査

BaseMapMember Kouzoubutu2Member()
{
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Kouzoubutu2");
    m.caption = m.kindWord = QStringLiteral("河川横断工作物調査");
    m.table = m.gisTable = QStringLiteral("T_植物構造物調査_河川横断工作物");
    m.headerTable = QStringLiteral("T_植物構造物調査_河川横断工作物_回");
    m.headerRows = 2;
    // Takes the whole-number limits of a measurement but is kept as text. Since measured stays
    // set, an empty cell becomes Null and not the 0 that TextOrZero gives otherwise.
    BmColumn width = measure(QStringLiteral("幅"), 8, 9999999, 0, true);
    width.codec = BmCodec::TextOrZero;
    // These are columns 1-18; the pushes below continue to 31. In 完成年, column 7, a 0 means no year
    // given and shows as an empty cell.
    m.columns = {masterList(QStringLiteral("分類"), 13.5, QStringLiteral("crossing"), true),
                 text(QStringLiteral("名称"), 15.13, 50),
                 text(QStringLiteral("河川名等"), 18.25, 100),
                 number(QStringLiteral("距離1"), 7.75, kDistance, 2),
                 number(QStringLiteral("距離2"), 7.75, kDistance, 2),
                 fixedList(QStringLiteral("感潮の有無"), 6.25, BmCodec::Presence, kPresence),
                 number(QStringLiteral("完成年"), 8, 9999, 0, true),
                 flag(QStringLiteral("区分1"), 9.75),
                 flag(QStringLiteral("区分2"), 8.25),
                 flag(QStringLiteral("区分3"), 8.25),
                 flag(QStringLiteral("区分4"), 6.0),
                 flag(QStringLiteral("形式1"), 5.25),
                 fixedList(QStringLiteral("形式2"), 10, BmCodec::Presence, kPresence),
                 fixedList(QStringLiteral("形式3"), 12.88, BmCodec::Presence, kPresence),
                 measure(QStringLiteral("湛水区域"), 10.75, 9999999, 0, true),
                 text(QStringLiteral("湛水期間"), 8.88, 30),
                 measure(QStringLiteral("落差"), 8, 9999.9, 1),
                 width};
    const double purposeWidths[6] = {6.87, 5.75, 5.75, 5.75, 6.5, 6.5};
    for (int i = 1; i <= 6; ++i) m.columns.push_back(flag(QStringLiteral("目的%1").arg(i), purposeWidths[i - 1]));
    // Column 25. The stored values are 1 for 左岸, 2 for 中央 and 3 for 右岸, with 0 for no choice; 通水状況
    // in column 28 is numbered the same way.
    m.columns.push_back(fixedList(QStringLiteral("魚道の位置"), 8, BmCodec::PositionPlusOne,
                                  {QStringLiteral("左岸"), QStringLiteral("中央"), QStringLiteral("右岸")}, 0));
    m.columns.push_back(text(QStringLiteral("魚道形式"), 12.75, 60));
    m.columns.push_back(measure(QStringLiteral("魚道幅"), 8, 9999.99, 2));
    m.columns.push_back(fixedList(QStringLiteral("魚道の通水状況"), 13.75, BmCodec::PositionPlusOne,
                                  {QStringLiteral("あり"), QStringLiteral("きわめて少ない"), QStringLiteral("なし")}, 0));
    m.columns.push_back(text(QStringLiteral("通水期間"), 10.38, 60));
    m.columns.push_back(text(QStringLiteral("理由"), 29.12, 50));
    m.columns.push_back(text(QStringLiteral("確認日"), 11.38, 100));
    const std::vector<std::pair<int, QString>> heads = {
        {1, QStringLiteral("河川横断工作物") + kCrLf + QStringLiteral("分類")},
        {2, QStringLiteral("名称")},
        {3, QStringLiteral("河川名・") + kCrLf + QStringLiteral("流入支川・") + kCrLf + QStringLiteral("用排水路名")},
        {4, QStringLiteral("距離1")},
        {5, QStringLiteral("距離2")},
        {6, QStringLiteral("感潮の") + kCrLf + QStringLiteral("有無")},
        {7, QStringLiteral("完成年")},
        {15, QStringLiteral("湛水") + kCrLf + QStringLiteral("区域(m)")},
        {16, QStringLiteral("湛水") + kCrLf + QStringLiteral("期間")},
        {17, QStringLiteral("落差") + kCrLf + QStringLiteral("(m)")},
        {18, QStringLiteral("幅") + kCrLf + QStringLiteral("(m)")},
        {25, QStringLiteral("魚道の") + kCrLf + QStringLiteral("位置")}};
    for (const auto& [col, t] : heads) m.header.push_back(whole(col, t, 2));
    m.header.push_back({0, 8, 1, 4, QStringLiteral("区分")});
    m.header.push_back({0, 12, 1, 3, QStringLiteral("形式")});
    m.header.push_back({0, 19, 1, 6, QStringLiteral("目的")});
    m.header.push_back({0, 26, 1, 6, QStringLiteral("魚道の状況")});
    // Second-row names for the columns under the four group headings. Together with the
    // full-height headings in heads they cover columns 1-31 once each.
    const std::vector<std::pair<int, QString>> subs = {
        {8, QStringLiteral("河川管理施設")}, {9, QStringLiteral("兼用工作物")},   {10, QStringLiteral("許可工作物")},
        {11, QStringLiteral("その他")},      {12, QStringLiteral("固定")},         {13, QStringLiteral("可動水位調節")},
        {14, QStringLiteral("一部可動水位調節")}, {19, QStringLiteral("洪水調節")}, {20, QStringLiteral("潮止")},
        {21, QStringLiteral("上水")},        {22, QStringLiteral("工水")},         {23, QStringLiteral("農水")},
        {24, QStringLiteral("その他")},      {26, QStringLiteral("有無および形式")}, {27, QStringLiteral("幅") + kCrLf + QStringLiteral("(m)")},
        {28, QStringLiteral("通水状況")},    {29, QStringLiteral("通水期間")},     {30, QStringLiteral("通水のない理由")},
        {31, QStringLiteral("調査年月日")}};
    for (const auto& [col, t] : subs) m.header.push_back({1, col, 1, 1, t});
    // Just the four 区分 boxes exclude one another. The 目的 boxes in 19-24 belong to no group, so a
    // structure may have several purposes.
    m.exclusive = {{{8, 9, 10, 11}, {}}};
    // These are the window's fixed-list columns. The master list in column 1 is not among them.
    m.deleteClears = {6, 13, 14, 25, 28};
    m.buildLists = [](std::map<QString, CodeChoiceList>& lists) {
        // Filled by its own loop because these records call their name and code 分類 and 分類コード, not
        // the Name and Code that addList reads.
        CodeChoiceList& l = lists[QStringLiteral("crossing")];
        const auto& kinds = MasterCacheLists.河川横断工作物分類マスタ;
        for (int i = 1; i <= UBound(kinds); ++i) l.Add(kinds[static_cast<size_t>(i)].分類, kinds[static_cast<size_t>(i)].分類コード);
    };
    m.checkRow = [](BaseMapListForm& f, int row) {
        // 分類, 名称 and 河川名等 must all be filled. The exception for a kept stored code applies to
        // column 1 alone, as the other two are plain text.
        for (int col : {1, 2, 3})
            if (!(col == 1 && f.KeepsUnlisted(col, row)) && !CheckGridTextLength(f.ssList, col, row, true)) return false;
        return distances(f, row, 4, 5);
    };
    return m;
}

// --------------------------------------------------------------------------
// 観測所データ

BaseMapMember Kouzoubutu3Member()
{
    // headerTable and gisTable stay empty here, so this window has neither survey header nor
    // staff, and its added rows get no GISリンクキー. With emptyListRefused off, a list without rows
    // can be saved.
    BaseMapMember m;
    m.formName = QStringLiteral("Syo_Kouzoubutu3");
    m.caption = QStringLiteral("観測所データ");
    m.kindWord = QStringLiteral("観測所");
    m.table = QStringLiteral("T_植物構造物調査_観測所");
    m.gisColumn = false;
    m.emptyListRefused = false;
    m.rowDeleteByActiveRow = true;
    // 距離 is required and 0 is a place on the river (its mouth): a stored 0
    // shows 0, or the row could not be saved again without retyping it.
    m.columns = {text(QStringLiteral("河川名"), 16.13, 100), number(QStringLiteral("距離"), 6.87, 9999.9, 1),
                 text(QStringLiteral("名称"), 20.25, 50), measure(QStringLiteral("水位"), 11.25, kDistance, 2),
                 measure(QStringLiteral("流量"), 11.5, kDistance, 2)};
    m.header = {{0, 1, 1, 1, QStringLiteral("河川名")},
                {0, 2, 1, 1, QStringLiteral("距離")},
                {0, 3, 1, 1, QStringLiteral("観測所名称")},
                {0, 4, 1, 1, QStringLiteral("水位（m）")},
                {0, 5, 1, 1, QStringLiteral("流量(m3/s)")}};
    // 距離 and 名称 are required. 河川名, 水位 and 流量 are not checked here and may stay empty; the last two
    // are then stored as Null.
    m.checkRow = [](BaseMapListForm& f, int row) { return CheckGridTextLength(f.ssList, 2, row, true) && CheckGridTextLength(f.ssList, 3, row, true); };
    return m;
}

}  // namespace fendle
