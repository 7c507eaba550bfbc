#pragma once
// The important locations sheet (All_JyuyoIti): a free list of dated
// locations of a project in T_重要な位置情報. Each stored row gets its map
// link key (GISリンクキー) at its first save; every grid row remembers the
// identity of the record it was loaded from (its item data), so a save
// updates that record, also one without a key, and only new rows are added.

#include "foundation/FormStack.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace fendle {

class SpreadGrid;

class All_JyuyoIti : public FormStackWindow {
    Q_OBJECT
public:
    explicit All_JyuyoIti(QWidget* parent = nullptr);

    // Grid columns; the key column is hidden.
    enum Column { ColDate = 1, ColTitle = 2, ColText = 3, ColOrder = 4, ColKey = 5 };

    std::array<QLabel*, 3> Label2{};
    SpreadGrid* SS1 = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 保存, 終了, 行削除

    bool Save();
    void DeleteRow();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

private:
    void load();
    int dataRows() const;
};

void RegisterJyuyouIchiWindows();

}  // namespace fendle
