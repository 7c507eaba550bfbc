#pragma once
// Mas_Gairai ("外来種表示"): the official alien-species list, read only.

#include "foundation/FormStack.h"

class QMenu;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Mas_Gairai : public FormStackWindow {
    Q_OBJECT
public:
    explicit Mas_Gairai(QWidget* parent = nullptr);

    SpreadGrid* SS1 = nullptr;
    QPushButton* Command1 = nullptr;  // 終了
    QMenu* mnuChange = nullptr;       // 編集 (pop-up only)
    QAction* mnuCopy = nullptr;       // コピー

    bool LoadList();

protected:
    void Form_Load() override;
};

}  // namespace fendle
