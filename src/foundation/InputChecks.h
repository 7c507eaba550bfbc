#pragma once
// The input checks the entry forms run before saving. Each check shows one
// message through ShowErrorMessage (title "エラーメッセージ", critical icon,
// logged), puts the focus on the offending field (a grid cell: made active,
// then the grid focused) and gives False; a form stops its save at the
// first False.
//
// Fields are text boxes (QLineEdit with MaxLength/Tag, see FieldEdits.h),
// DateEdit boxes compared by value, and NumberEdit boxes read as text.

#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"

namespace fendle {

bool RequireText(QWidget* control);
// A text box or a multi-line box (NoteEdit), its text as ControlText reads it.
bool CheckTextLength(QWidget* box, bool required);
bool CheckGridTextLength(SpreadGrid* grid, int col, int row, bool required);
bool CheckGridRequired(SpreadGrid* grid, int col, int row);
bool CheckDateTextBox(QLineEdit* box, bool time);
// A date cell holds a date in its range, a time cell a time, or nothing;
// the cell is then written as it reads ("yyyy/mm/dd", "h:nn", "h:nn:ss"),
// for a form that converts the cell text to a date value.
bool CheckGridDateCell(SpreadGrid* grid, int col, int row, bool time);
// The same check for a cell whose text a text column keeps: the text is
// left as it is, so that a stored one ("2016/4/1", "09:05:30") goes back as
// it was read (the form tidies a typed one when it is typed).
bool CheckGridDateText(SpreadGrid* grid, int col, int row, bool time);
// A required box is filled when it holds a date or a text stored in it (a
// box shows a stored 「不明」 as it was stored and keeps it; a typed text that
// is no date never stands in it); a period is compared only between two dates.
bool CheckDatePeriod(DateEdit* start, bool startRequired, DateEdit* end, bool endRequired, bool allowEqual);
bool CheckGridPeriod(SpreadGrid* grid, int row, int startCol, bool startRequired, int endCol, bool endRequired,
                     bool allowEqual);
bool CheckVelocityRange(QLineEdit* from, bool fromRequired, QLineEdit* to, bool toRequired, bool allowEqual,
                        bool noEqual);
// Distance pairs pass in both editions (System/Systemflag 0 and 1).
bool CheckDistanceRange(QLineEdit* from, bool fromRequired, QLineEdit* to, bool toRequired, bool allowEqual,
                        bool noEqual);
bool CheckGridDistanceRange(SpreadGrid* grid, int row, int fromCol, bool fromRequired, int toCol, bool toRequired,
                            bool allowEqual, bool noEqual);
// The entry forms and the project windows keep their measurements as
// platform/text/MeasuredValues.h has them: a box or grid cell left empty is
// Null, a typed 0 is 0, a stored Null shows empty and is saved back Null.
// A measurement cell: empty or a number (IsMeasuredCellText); any other
// text is refused with "<row>行目の<name>には数値を入力して下さい。", never
// stored as Null or 0.
bool CheckGridMeasuredCell(SpreadGrid* grid, int col, int row, const QString& name);
void FormatDateTextBox(QLineEdit* box, bool time);
bool FormatGridDateCell(SpreadGrid* grid, int col, int row, bool time);

// Focus helpers the checks use.
void FocusField(QWidget* field);
void FocusGridCell(SpreadGrid* grid, int col, int row);

}  // namespace fendle
