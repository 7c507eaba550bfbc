#pragma once
// The project row every per-project table hangs off: the edition's project
// table, the survey item code (group and sub-item in one number), the survey
// management number that names the project's folders, and the list, office
// names and save of the project forms. River and dam edition share this code;
// ProjectEdition holds what differs, in one place.

#include "foundation/SharedState.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

// What differs between the river and the dam edition of the project forms.
struct ProjectEdition {
    bool dam = false;
    QString table;          // the project table
    QString letter;         // first letter of the survey management number
    QString dialogName;     // the project dialog's window name
    QString formName;       // the header form's name
    int gridColumns = 15;   // columns of the dialog's grid
};
const ProjectEdition& RiverProjectEdition();
const ProjectEdition& DamProjectEdition();
// The edition of AppConfig.Systemflag.
const ProjectEdition& CurrentProjectEdition();

// Survey item code: the digits of 分野コード followed by the sub-item digit.
int16_t SurveyItemCode(int bunya, int syubetu);
int16_t SurveyItemBunya(int itemCode);    // first decimal digit
int16_t SurveyItemSyubetu(int itemCode);  // last decimal digit

// "R2016_3_45_1_<timeId>": letter and start year, region, office index (dam:
// ダムコード), first digit of the survey item code, time identifier.
QString MakeKanriNumber(const ProjectEdition& e, int startYear, int region, const QString& place, int itemCode,
                        const QString& timeId);
// The number with its last field replaced by timeId.
QString WithTimeId(const QString& kanriNumber, const QString& timeId);
// Whether the number can name a folder: one path component, no "." / "..".
bool IsKanriNumberComponent(const QString& kanriNumber);

// The source of time identifiers (NewTimeId); tests replace it. An empty
// function restores NewTimeId.
void SetTimeIdSourceForTest(std::function<QString()> source);
QString DrawTimeId();

// The project list of a dialog: element 0 stays empty, records 1..n.
using GyomuList = std::vector<GyomuInfo>;

// Refills list with the projects of the survey item, in the order the
// database gives. True also for no projects and when the table could not be
// opened (already reported); false after an error (a Null in a column read
// as stored), with the list left empty.
bool LoadProjectList(const ProjectEdition& e, GyomuList& list, int itemCode);
// Sets each record's office name from 事務所マスタ ("" when not found).
void FillOfficeNames(GyomuList& list);

// Appends (addUpFlag -1) or updates (0) the project row of g. On append the
// AutoNumber goes into g.業務コード at once, the survey management number is
// written (redrawn once the clock has moved when either project table holds
// it), and in the dam edition AddDamProjectRiver runs before the row is
// stored. All in one transaction. False, with nothing stored, when the table
// cannot be opened, an existing project's row has gone, no free number could
// be drawn, or an error occurred (each reported).
bool SaveProjectHeader(const ProjectEdition& e, int addUpFlag, GyomuInfo& g);
// Dam edition: the project's river as its first target river, stamped. True
// with nothing written when 河川コード is 0; false (reported) when the table
// cannot be opened or the row cannot be written.
bool AddDamProjectRiver(const GyomuInfo& g);

// The messages of the mended save faults.
QString ProjectGoneText();
QString KanriNumberBusyText();
QString KanriNumberBadText();

}  // namespace fendle
