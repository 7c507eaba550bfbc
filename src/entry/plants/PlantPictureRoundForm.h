#pragma once
// The plant rounds that keep a picture in the project's folder, on the shared
// round form: a round's dates, its map link key (drawn on the first save), the
// file name of its picture (at most 25 characters; a chosen picture is copied
// into <photo folder>/<調査管理番号>/<folder>/ inside the save, and another
// round's picture of that name is never replaced by a different one).
//
// The vegetation cross-section rounds Syo_Danmen_Kai of both editions: every cross-section district offers the plant periods
// that include the cross-section survey (調査項目コード4 = "1") plus its stored
// rounds and rounds added with "追加". A round is one cross-section, a row of
// T_植生断面調査回 with its dates, its map link key (RSS/DSS, drawn on the
// first save), the database's 調査断面ID and the file name of its figure
// (植生横断面図) in the project's "Danmen" folder. Deleting a round removes its
// species rows with it in one transaction; the same list position is shown
// afterwards.

#include "entry/common/RoundForm.h"
#include "platform/db/Database.h"

#include <QString>

class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace fendle {

class DateEdit;

struct PictureRoundRecord {
    // the dates as their columns hold them (a text, or a date); Null for none
    Value 調査年月日1, 調査年月日2;
    QString GISリンクキー;
    QString ファイル名;
    int32_t 調査断面ID = 0;  // cross-sections only
};

class PlantPictureRoundForm : public RoundForm {
    Q_OBJECT
public:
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

    void ChooseFigure();  // "ファイル参照"
    void ClearFigure();   // "クリア"

    const PictureRoundRecord& Record() const { return rec_; }
    // <photo folder>/<調査管理番号>/<folder>/; empty when the number is not one path component.
    QString FigureFolder() const;

protected:
    // textDates: the dates are stored as the boxes' texts, else as dates.
    PlantPictureRoundForm(const RoundFormTables& tables, const QString& folder, bool textDates, QWidget* parent);

    void EnableEntryArea(bool on) override;
    bool RoundDeletable() const override { return stored_; }

    // The form's own columns of the round row, read and written with the rest.
    virtual void LoadOwnColumns(Recordset&) {}
    virtual QStringList OwnColumns() const { return {}; }
    virtual SqlParams OwnValues() const { return {}; }
    // Written after the row in the save's transaction (staff); throws on failure.
    virtual void WriteOwnRows() {}
    virtual void ClearOwnFields() {}
    virtual void ShowOwnFields() {}

    QGridLayout* fields_ = nullptr;
    int nextRow_ = 0;  // the next free row of fields_

private:
    void buildFields();
    void showFigure(const QString& name, bool fromChosen);

    QString folder_;
    bool textDates_ = false;
    PictureRoundRecord rec_;
    QString chosenPath_;
    bool stored_ = false;
};

class Syo_Danmen_Kai : public PlantPictureRoundForm {
    Q_OBJECT
public:
    explicit Syo_Danmen_Kai(QWidget* parent = nullptr);

    bool DeleteRound(int32_t district, int32_t round) override;  // the row and its species rows

protected:
    void FillSeasons() override {}
    int RowAfterDelete(int row) const override { return row; }
};

}  // namespace fendle
