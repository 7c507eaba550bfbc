#pragma once
// The two check windows, one class: f_ChkSuryo (数量チェック, family 0) and
// f_ChkHinsitu (品質チェック, family 1). Each is the project-list block with
// four check buttons cmdCheck(0-3) and 閉じる (cmdExit); a button runs check i
// of the window's family on the chosen project through RunCheck
// (checktool/checks/RunCheck.h). Shown modeless, owned by f_Main
// (ToolWindows.h); several may be open at once.

#include "checktool/shell/ProjectListWindow.h"

#include <array>

class QPushButton;

namespace fendle::quandel {

// The caption of check button index of a family (0 quantity, 1 quality).
QString CheckCaption(int family, int index);

class CheckWindow : public ProjectListWindow {
    Q_OBJECT
public:
    // family 0: f_ChkSuryo, 1: f_ChkHinsitu.
    explicit CheckWindow(int family, QWidget* parent = nullptr);

    int Family() const { return family_; }

    std::array<QPushButton*, 4> cmdCheck{};
    QPushButton* cmdExit = nullptr;

    void cmdCheck_Click(int index);

private:
    int family_;
};

// Registers f_ChkSuryo and f_ChkHinsitu with the tool's window registry.
void RegisterCheckWindows();

}  // namespace fendle::quandel
