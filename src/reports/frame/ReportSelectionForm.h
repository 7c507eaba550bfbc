#pragma once
// f_XlsSelect ("出力帳票選択"): the report selection of the project whose
// survey header ReportLib.KihonData holds. The user picks a 様式 (事前調査,
// 現地調査, 整理), selects reports of its list (a click toggles a row; the
// right button offers "全選択(&A)" and "全解除(&D)") and creates the report
// files, prints or previews them; the three buttons are enabled while a row
// is selected. Modeless, one window at a time; it holds the window it was
// asked from (the data menu whose 様式出力 was clicked) as every window opened
// over another does (FormStack): owned by it, so it stays above it, and the
// asking window disabled until the selection closes, so no other window of
// that menu can open over the selection.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace fendle {

class f_XlsSelect : public QWidget {
    Q_OBJECT
public:
    f_XlsSelect();
    ~f_XlsSelect() override;

    // Shows the window, or brings the open one forward.
    static f_XlsSelect* ShowWindow();

    // The current 様式 (the chosen option's index).
    int16_t Yosiki() const { return yosiki_; }
    // Chooses a 様式 as a click on its option does and fills the list.
    void SelectYosiki(int index);
    // The report IDs of the selected rows, top to bottom.
    QList<int32_t> GetSelectedChohyoIDs() const;
    // Shows the project name of the header and the list of the current 様式 again.
    void Reload();
    // The project whose reports the window lists.
    int32_t ProjectCode() const { return projectCode_; }

    QLabel* Label1_0;
    QLabel* lblGName;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 3> optYosiki{};
    QGroupBox* Frame2;
    QListWidget* lstFormat;
    std::array<QPushButton*, 3> cmdCreateXls{};
    QPushButton* cmdExit;
    QMenu* menuSelectMain;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void EnableCreateButtons();
    void createReports(int mode);

    int16_t yosiki_ = 0;
    int32_t projectCode_ = 0;
    // The window it holds, given back when it goes.
    QPointer<QWidget> opener_;
    bool holds_ = false;
};

}  // namespace fendle
