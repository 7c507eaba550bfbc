#pragma once
// The survey overview sheet (CyosaGaiyo): two free texts per project, the
// overview of the field-survey results and the information on important
// species, in T_現地調査結果の概要. The plankton group's layout hides the
// second box, which still loads and saves its stored text. Edits count only
// while one of the two boxes has the focus.

#include "foundation/FormStack.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace fendle {

class CyosaGaiyo : public FormStackWindow {
    Q_OBJECT
public:
    explicit CyosaGaiyo(QWidget* parent = nullptr);

    std::array<QLabel*, 5> Label2{};  // 0 project code, 1 name, 4 survey year
    QPlainTextEdit* txtGaiyou = nullptr;
    QPlainTextEdit* Txt_Tokuteisyu = nullptr;
    QLabel* lblTokuteisyu = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 保存, 終了, 削除

    bool IsChanged() const { return changed_; }
    bool Save();
    void DeleteRows();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void boxChanged();
    void setBoxes(const QString& gaiyou, const QString& tokutei);

    bool focusInBox_ = false;
    bool changed_ = false;
    bool settingText_ = false;
};

void RegisterGentiGaiyouWindows();

}  // namespace fendle
