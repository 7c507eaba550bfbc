#pragma once
// Three small choice lists fixed in the program (not in a master table).
// Each is 1-based: element 0 holds no item.

#include <QList>
#include <QString>
#include <cstdint>

namespace fendle {

struct CodeNameItem {
    int32_t code = 0;
    QString name;
};

extern QList<CodeNameItem> SystemUseList;
extern QList<CodeNameItem> GentiSheetList;
extern QList<CodeNameItem> BirdAreaList;

void BuildSystemUseList();
void BuildGentiSheetList();
void BuildBirdAreaList();

// The item of a code in a 1-based list, or nullptr when the code is not there.
const CodeNameItem* FindCodeItem(const QList<CodeNameItem>& list, int32_t code);

}  // namespace fendle
