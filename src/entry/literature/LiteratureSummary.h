#pragma once
// Bun_Gaiyo: the literature summary sheet of a project (T_文献概要記録票):
// one list row per piece of literature (title, author, year, publisher,
// where it was obtained) with three texts for the active row. Both column
// triples of the texts are written, the edition's triple read. Unlike the
// interview records a changed row may be moved before it is saved, and a
// delete reloads the list.

#include "entry/literature/ListDetailForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace fendle {

class Bun_Gaiyo : public ListDetailForm {
    Q_OBJECT
public:
    enum Column { ColTitle = 1, ColAuthor, ColYear, ColPublisher, ColSource, ColOrder };

    explicit Bun_Gaiyo(QWidget* parent = nullptr);

    void InitBunkenGaiyoForm();
    bool DeleteBunkenGaiyoRow();
    void Command1_Click(int index) override;

    QLabel* Label2[3] = {};  // 業務コード, 業務名, 調査年度
    SpreadGrid* SS_Bunken = nullptr;
    QPushButton* Cmd_UpDown[2] = {};
    QPlainTextEdit* Txt_Gaiyo = nullptr;
    QPlainTextEdit* Txt_Tokuhitu = nullptr;
    QPlainTextEdit* Txt_Tokutei = nullptr;
    QLabel* Label1[7] = {};  // [6] text 1, [1] text 2, [2] text 3
    QPushButton* Command1[3] = {};  // [0] 終了, [1] 保存, [2] 削除

protected:
    void Form_Load() override;
    bool ReadRecords(std::vector<ListDetailRecord>& out) override;
    void ShowDetails(const ListDetailRecord* record) override;
    bool DetailsDiffer(const ListDetailRecord& record) const override;
    void TakeDetails(ListDetailRecord& record) override;
    bool CheckActiveRow(int row) override;
    bool WriteRecords() override;
    QString CellText(int col, int row) const override;

private:
    void build();

    bool showing_ = false;
    bool typed_ = false;  // a text was typed into since the row was shown
};

}  // namespace fendle
