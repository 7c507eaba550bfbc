#pragma once
// The identification literature: the system-wide catalogue T_同定文献カタログ
// (list DBun_Catalog, modal editor DBun_Input) and a project's list of the
// documents it used, T_同定文献調査 (Dou_Bunken). Closing the catalogue
// refreshes the form below it (Dou_Bunken.DataLoad, Mokuroku's document
// list). Deleting a document that projects or unlisted taxa use asks first,
// then removes the projects' rows and clears the taxa's reference (-1) with
// the document in one transaction.

#include "entry/common/EntryForm.h"
#include "foundation/FormStack.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class NumberEdit;
class SpreadGrid;

struct DBunkenEntry {
    int32_t 文献コード = -1;
    QString 文献名;
    QString 著者名;
    int32_t 発刊年１ = 0;
    QString 発行機関;
    QString 分類群;
};

// The unlisted-taxon tables that name a document by 文献コード.
const QStringList& UnlistedTaxonTables();

class DBun_Catalog : public FormStackWindow {
    Q_OBJECT
public:
    explicit DBun_Catalog(QWidget* parent = nullptr);

    int32_t gBCFrmKatalogCode = -1;

    void InitDBunCatalogForm();
    bool LoadDBunCatalog();
    void FillDBunCatalogGrid();
    void UpdateDBunCatalogButtons();
    void Command3_Click(int index);  // 新規 (0), 編集 (1)
    bool DeleteDBunkenRow();
    // How the editor is shown; tests replace it to drive the dialog.
    static void RunEditor(DBun_Catalog* list);

    SpreadGrid* SS1 = nullptr;
    QPushButton* Command3[2] = {};
    QPushButton* Command1[3] = {};  // [1] 終了, [2] 行削除

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    std::vector<DBunkenEntry> entries_;
};

class DBun_Input : public QDialog {
    Q_OBJECT
public:
    DBun_Input(int32_t code, QWidget* owner = nullptr);

    bool CheckDBunkenEntry();
    bool TakeDBunkenEntry();
    bool WriteDBunkenEntry();
    void Save();
    const DBunkenEntry& Entry() const { return entry_; }

    QLabel* Label12 = nullptr;
    QLabel* LabelTaxon = nullptr;
    QLineEdit* Txt_BName = nullptr;
    QLineEdit* Txt_Hokoku = nullptr;
    NumberEdit* ImNum_Nendo = nullptr;  // ImNum_Nendo(2)
    QLineEdit* Txt_Hakkou = nullptr;
    QLineEdit* Txt_Bunrui = nullptr;
    QPushButton* Command1[2] = {};  // 0 終了, 1 保存

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    DBunkenEntry entry_;
    bool filling_ = false;
};

class Dou_Bunken : public EntryForm {
    Q_OBJECT
public:
    enum Column { ColTitle = 1, ColAuthor, ColYear, ColPublisher, ColTaxon, ColCode, ColOrder, ColCount = ColOrder };

    explicit Dou_Bunken(QWidget* parent = nullptr);

    // Catalogue choices and the project's list again.
    void DataLoad();
    bool LoadDouBunkenRows();
    void FillDouBunkenGrid();
    bool CheckDouBunkenRows();
    bool SaveDouBunkenRows();
    bool DeleteDouBunkenRow();
    void Command1_Click(int index) override;
    void Command2_Click();  // 同定文献登録

    QLabel* Label1[5] = {};
    SpreadGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2 = nullptr;

protected:
    void Form_Load() override;

private:
    void build();
    void edited(int row);
    void choose(int row);
    int lastDataRow() const;

    std::vector<DBunkenEntry> choices_;
    // The stored rows: 文献コード, 整列番号 and the row's identity, which the
    // grid row keeps as its item data (a list written elsewhere may number two
    // rows alike, or none).
    struct StoredUse {
        int32_t code = 0;
        int32_t order = 0;
        qint64 rowId = 0;
    };
    std::vector<StoredUse> rows_;
    bool filling_ = false;
};

}  // namespace fendle
