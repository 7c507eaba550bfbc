#pragma once
// Menu gating and update notices of the group data menu All_Main and the
// stage menus of the seven survey groups. Step buttons and arrow images
// carry their step tag in the widget property "Tag"; arrow images carry
// their control-array name ("Image2", "Image3", "Image4") in the property
// "ControlArray" (or as the start of their object name), so the gating works
// on any form. Menus are found among the open widgets by object name
// (the form's class name: "All_Main", "Gyo_M_Genti", ...).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace fendle {

// Marks a step button or arrow image of a menu.
void SetStepTag(QWidget* control, const QString& tag);
void SetArrowImage(QLabel* image, const QString& arrayName, const QString& tag = QString());

// An open form by its name; nullptr when none is open.
QWidget* FindOpenForm(const QString& formName);

// Opens or closes one step: buttons with the tag are enabled or disabled,
// arrow images with the tag show the step-open or step-closed picture.
void MarkMenuStep(QWidget* form, const QString& tag, bool open);

QString GetSheetClassName(int sheetClass);
int GetErrorCheckClass(int32_t tableNo);
// The 調査分類 of the species-name check's literature findings: 99, and 1099
// for the environment base map. Every reader of the findings uses this rule.
inline bool IsLiteratureCheckClass(int32_t checkClass) { return checkClass == 99 || checkClass == 1099; }
// The condition on [調査分類] that selects literature findings (or, false, the survey findings).
QString LiteratureClassCondition(bool literature);
QString GetTableDisplayName(int32_t tableNo);

// Gates All_Main (the open one, or the form given); returns whether the
// project has target rivers.
bool RefreshKeikakuMark(QWidget* allMain = nullptr);
// Gates the group menu of SurveyContext's menu stage.
void RefreshMenuMarks();
void GateKeikakuMenu(int32_t gyomuCode, int groupCode, bool open, QWidget* menu = nullptr);
void GateBKikitoriMenu(int32_t gyomuCode, int groupCode, QWidget* menu = nullptr);
void GateGentiMenu(int32_t gyomuCode, int groupCode, QWidget* menu = nullptr);

// One gating rule of a field-survey menu: its tags open when the table and
// every table before it in its line have update stamps for the project.
struct MenuGateRule {
    QStringList tags;
    QString table;
    QStringList after;
};
// Opens or closes the tagged steps of a menu by the rules (GateGentiMenu
// runs it with each group's rules).
void GateMenuSteps(QWidget* form, int32_t gyomuCode, const std::vector<MenuGateRule>& rules);

// The stage menu names of a group.
QString KeikakuMenuName(int group);
QString GentiMenuName(int group);  // by edition and, for plants, the sub-item; empty when none

// Runs the four notice checks for the open project; false when a check
// failed (the notices found before it are in `notices`). A line two checks
// or two rows give alike is listed once.
bool CollectUpdateNotices(QStringList& notices);
// The notices joined with CR LF.
QString UpdateNoticeText();
// Shows the notices in All_Main's txtMessage (the open All_Main, or the form given).
void ShowUpdateNotices(QWidget* allMain = nullptr);

}  // namespace fendle
