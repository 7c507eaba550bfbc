#include "foundation/FixedCodeLists.h"

namespace fendle {

QList<CodeNameItem> SystemUseList;
QList<CodeNameItem> GentiSheetList;
QList<CodeNameItem> BirdAreaList;

namespace {
void fill(QList<CodeNameItem>& list, std::initializer_list<CodeNameItem> items)
{
    list.clear();
    list.append(CodeNameItem{});  // element 0 holds no item
    for (const CodeNameItem& i : items) list.append(i);
}
}  // namespace

void BuildSystemUseList() { fill(SystemUseList, {{1, QStringLiteral("Fendle")}, {99, QStringLiteral("その他")}}); }

void BuildGentiSheetList()
{
    fill(GentiSheetList, {{1, QStringLiteral("現地調査様式1-1")}, {2, QStringLiteral("現地調査様式1-2")}});
}

void BuildBirdAreaList()
{
    fill(BirdAreaList,
         {{1, QStringLiteral("ダム湖")}, {2, QStringLiteral("ダム湖以外")}, {3, QStringLiteral("集団分布地")}});
}

const CodeNameItem* FindCodeItem(const QList<CodeNameItem>& list, int32_t code)
{
    for (qsizetype i = 1; i < list.size(); ++i)
        if (list[i].code == code) return &list[i];
    return nullptr;
}

}  // namespace fendle
