#pragma once
// Jyo_Kikitori: the advice and interview records of a project
// (T_指導助言聞き取り): one list row per record (date, the other party's
// name and affiliation) with its details (time span, place, content, two
// free texts) and the project's persons in charge, kept in
// T_調査担当者一覧 under the record's 整列番号 (調査地区) and the table's
// registry number. A save rewrites every record and every record's persons;
// both column pairs of the free texts are written, the edition's pair read.

#include "entry/literature/ListDetailForm.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fendle {

class TimeEdit;

class Jyo_Kikitori : public ListDetailForm {
    Q_OBJECT
public:
    enum Column { ColDate = 1, ColName, ColOrganisation, ColOrder };

    explicit Jyo_Kikitori(QWidget* parent = nullptr);

    void InitKikitoriForm();
    bool DeleteKikitoriRecord();
    bool DeleteTantoRow();
    void Command1_Click(int index) override;
    int32_t TableNumber() const { return tableNo_; }

    QLabel* Label2[3] = {};  // 業務名, 調査年度, 業務コード
    SpreadGrid* SS_Aite = nullptr;
    QPushButton* Cmd_UpDown[2] = {};
    TimeEdit* imTime1[2] = {};
    QLineEdit* Txt_Basyo = nullptr;
    QPlainTextEdit* Txt_Sidou = nullptr;
    QPlainTextEdit* Txt_Jyokyou = nullptr;
    QPlainTextEdit* Txt_Tokuteisyu = nullptr;
    QLabel* lbl_Jyokyo = nullptr;
    QLabel* Label1_7 = nullptr;  // Label1(7)
    SS_Tanto* SS_Tanto_ = nullptr;
    QPushButton* Command3 = nullptr;  // 行削除 of a person
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

protected:
    void Form_Load() override;
    bool ReadRecords(std::vector<ListDetailRecord>& out) override;
    void ShowDetails(const ListDetailRecord* record) override;
    bool DetailsDiffer(const ListDetailRecord& record) const override;
    void TakeDetails(ListDetailRecord& record) override;
    bool CheckActiveRow(int row) override;
    bool WriteRecords() override;
    void EnableDetails(int row) override;

private:
    void build();
    void detailEdited();
    StaffKey keyOf(int32_t record) const;

    int32_t tableNo_ = -1;
    bool showing_ = false;
};

}  // namespace fendle
