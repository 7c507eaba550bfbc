#pragma once
// The read-only browsers of the geographic masters: regions (Mas_Tiken),
// offices (Mas_Jimusyo), water systems (Mas_Suikei), rivers (Mas_Kasen) and
// dams (Mas_Dam). One window class; each browser is a descriptor (caption,
// source, columns, colours, minimum size). Unlisted entries are pink.
//
// The river browser can list many rows: it fills the first 250 while it
// loads and adds the rest after it has appeared, one row per turn of the
// event loop, so it stays responsive and can be closed while it fills.

#include "foundation/FormStack.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace fendle {

class SpreadGrid;

enum class MasterBrowseKind { Tiken, Jimusyo, Suikei, Kasen, Dam };

struct MasterBrowseDescriptor {
    MasterBrowseKind kind;
    const char* name;     // the window's name in the registry
    const char* caption;
    QStringList headers;
    int minHeightTwips;
    int minWidthTwips;
    bool whiteOfficialRows;  // official rows set white (else the grid's default)
};

const MasterBrowseDescriptor& MasterBrowseDescriptorOf(MasterBrowseKind kind);

class MasterBrowse : public FormStackWindow {
    Q_OBJECT
public:
    explicit MasterBrowse(MasterBrowseKind kind, QWidget* parent = nullptr);

    static constexpr int kRowsAtLoad = 250;

    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* ExitButton = nullptr;
    QLabel* Image2 = nullptr;

    const MasterBrowseDescriptor& Descriptor() const { return desc_; }
    // Rows of the source still to be added to the grid.
    int PendingRows() const;
    int SourceRows() const { return static_cast<int>(rows_.size()); }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool event(QEvent* e) override;

private:
    struct Row {
        QStringList cells;
        bool unlisted = false;
    };
    bool readRows();
    void fillRow(int gridRow, const Row& row);
    void firstActivation();
    void addNextRow();

    const MasterBrowseDescriptor& desc_;
    std::vector<Row> rows_;
    int filled_ = 0;
    bool goOn_ = false;
    bool firstActivation_ = false;
};

void RegisterMasterBrowseWindows();

}  // namespace fendle
