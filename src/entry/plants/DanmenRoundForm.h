#pragma once
// The vegetation cross-section rounds Syo_Danmen_Kai of both editions, on the
// shared round form: every cross-section district offers the plant periods
// that include the cross-section survey (調査項目コード4 = "1") plus its stored
// rounds and rounds added with "追加". A round is one cross-section, a row of
// T_植生断面調査回 with its dates, its map link key (RSS/DSS, drawn on the
// first save), the database's 調査断面ID and the file name of its figure
// (植生横断面図) in the project's "Danmen" folder. Deleting a round removes its
// species rows with it in one transaction; the same list position is shown
// afterwards.

#include "entry/common/RoundForm.h"

#include <QString>

class QGroupBox;
class QLineEdit;

namespace fendle {

class DateEdit;

struct DanmenRoundRecord {
    QString 調査年月日1, 調査年月日2;
    QString GISリンクキー;
    QString ファイル名;
    int32_t 調査断面ID = 0;
};

class Syo_Danmen_Kai : public RoundForm {
    Q_OBJECT
public:
    explicit Syo_Danmen_Kai(QWidget* parent = nullptr);

    static constexpr int kMaxFileName = 25;

    DateEdit* imD_Tyosa[2] = {};
    QLineEdit* Text3 = nullptr;  // ファイル名
    QPushButton* Cmd_File = nullptr;
    QPushButton* cmdClear = nullptr;
    QLabel* Img_Photo = nullptr;
    QLineEdit* Txt_GISLinkKey = nullptr;

    bool LoadRound() override;
    void ShowRound() override;
    void ClearRoundFields() override;
    bool CheckRoundInput() override;
    bool ReadRoundFields() override;
    bool SaveRound() override;  // the row and the figure copy succeed or fail together
    bool DeleteRound(int32_t district, int32_t round) override;

    void ChooseFigure();  // "ファイル参照"
    void ClearFigure();   // "クリア"

    const DanmenRoundRecord& Record() const { return rec_; }
    // <photo folder>/<調査管理番号>/Danmen/; empty when the number is not one path component.
    static QString FigureFolder();

protected:
    void FillSeasons() override {}
    void EnableEntryArea(bool on) override;
    bool RoundDeletable() const override { return stored_; }
    int RowAfterDelete(int row) const override { return row; }

private:
    void buildFields();
    void showFigure(const QString& name, bool fromChosen);

    DanmenRoundRecord rec_;
    QString chosenPath_;
    bool stored_ = false;
};

}  // namespace fendle
