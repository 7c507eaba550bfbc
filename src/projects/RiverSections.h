#pragma once
// River-environment sections (GyomuKukan, river edition) and dam-lake
// environment areas (GyomuKukan2, dam edition) of a project: one form with a
// column descriptor. The form stays outside the child-window protocol: the
// menu that opens it stays usable, and opening it again brings it forward.

#include "foundation/FormStack.h"

#include <QStringList>
#include <cstdint>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

struct SectionColumns {
    bool dam = false;
    int river = 1, dist1 = 2, dist2 = 3, name = 4, order = 5, mark = 6, key = 7;  // 0: no such column
    int count = 7;
    static SectionColumns River();
    static SectionColumns Dam();
};

class GyomuKukan : public FormStackWindow {
    Q_OBJECT
public:
    explicit GyomuKukan(bool damEdition, QWidget* parent = nullptr);

    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 0 save, 1 close, 2 delete row
    QLabel* Label2[2] = {};         // survey item code and name
    QLabel* Label_Header = nullptr;

    const SectionColumns& Columns() const { return cols_; }
    bool SaveClicked();
    void DeleteClicked();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Row {
        int32_t riverCode = 0;
        double dist1 = 10000, dist2 = 10000;
        QString name;
        int32_t order = 0;
        qint64 key = 0;  // 区分コード of the stored record; 0 new
    };
    bool loadRows(std::vector<Row>& rows);
    void fillGrid(const std::vector<Row>& rows);
    bool validate();
    bool takeRows(std::vector<Row>& rows);
    bool saveSections(std::vector<Row>& rows);
    bool anyMark() const;
    void onChange(int col, int row);
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);

    SectionColumns cols_;
    int32_t gyomuCode_ = 0;
    bool loading_ = false;
    bool loadedOnce_ = false;
};

// The section window of an edition: the open one brought forward, or a new one.
FormStackWindow* OpenSectionWindow(bool damEdition);

}  // namespace fendle
