#pragma once
// The head of an entry form and the small pieces its fields share: the
// project line (業務コード, 業務名, 調査年度) of the sheets, the district line
// of the unit forms (river or dam, 地区番号), the command-button pictures,
// the date and time rows, and the readings of typed dates and combo codes.
// Used by the data forms of every group (fish: all of them). The value labels
// are named "Label2(n)" with the form's own control numbers.

#include "foundation/FormPictures.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>

class QComboBox;
class QGridLayout;

namespace fendle {

class DateEdit;
class TimeEdit;

// Adds the line to root and fills labels with the three value labels.
void AddProjectHeader(QWidget* form, QBoxLayout* root, QLabel* (&labels)[3],
                      const std::array<int, 3>& controlNumbers = {0, 1, 4});

// Shows the open survey unit's project code, name and year in the labels.
void ShowProjectHeader(QLabel* const (&labels)[3]);

// The three command buttons of an entry form (save, exit, and delete or row
// delete) shown with the main window's pictures; the caption becomes the tip.
void SetCommandPictures(QPushButton* (&buttons)[3], int thirdPicture);

// The head of a unit form (rounds, spots, methods, results): 業務コード,
// 業務名, 調査年度 and the district line, in a grid added to root. The value
// labels are "Label2(0)" … "Label2(4)" (code, name, river or dam, 地区番号,
// year); caption is the "河川名"/"ダム名" label, named captionName; the
// "地区番号" caption is named "LblTikuNo"; the 地区番号 box is never narrower
// than six full-width characters, also while it is empty.
void AddDistrictHeader(QWidget* form, QBoxLayout* root, QLabel* (&labels)[5], QLabel*& caption, const QString& captionName,
                       int valueMinimumWidth = 0);

// Two rows of a form's field grid from row on: "調査年月日" with two date
// boxes and "調査時刻" with two time boxes ("imDate1(n)", "imTime1(n)"), each
// pair joined by "～". row is left below them.
void AddDateTimeRows(QWidget* frame, QGridLayout* fields, int& row, DateEdit* (&dates)[2], TimeEdit* (&times)[2]);

// A date or time typed with full-width digits, "／" or "：", as stored:
// half-width and trimmed.
QString HalfWidthDigits(QString text);

// The item data of a combo's choice, -1 without a choice.
int ComboCode(const QComboBox* combo);

// The district line of a unit form: the caption "河川名" with the district's
// river (found in the project's river list by its index), or in the dam
// edition "ダム名" with the project's dam; and the district's number. With no
// district (nullptr) only the caption and the dam name are set.
void ShowDistrictLine(QLabel* caption, QLabel* place, QLabel* number, bool damEdition, const int32_t* riverCode,
                      const QString& districtNumber);

// The same for the entry of districts (any list of records with 調査地区,
// 河川コード and 地区番号) whose number is district.
template <class Districts>
void ShowDistrictLineOf(QLabel* caption, QLabel* place, QLabel* number, bool damEdition, const Districts& districts,
                        int32_t district)
{
    for (const auto& d : districts)
        if (d.調査地区 == district) {
            const int32_t river = d.河川コード;
            ShowDistrictLine(caption, place, number, damEdition, &river, d.地区番号);
            return;
        }
    ShowDistrictLine(caption, place, number, damEdition, nullptr, QString());
}

}  // namespace fendle
