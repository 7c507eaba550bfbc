#pragma once
// The project line at the top of a fish sheet: a caption and a value label for
// 業務コード, 業務名 and 調査年度. The value labels are named "Label2(n)" with
// the form's own control numbers.

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace fendle {

// Adds the line to root and fills labels with the three value labels.
void AddProjectHeader(QWidget* form, QBoxLayout* root, QLabel* (&labels)[3],
                      const std::array<int, 3>& controlNumbers = {0, 1, 4});

// Shows the open survey unit's project code, name and year in the labels.
void ShowProjectHeader(QLabel* const (&labels)[3]);

// The three command buttons of a fish sheet (save, exit, and delete or row
// delete) shown with the main window's pictures; the caption becomes the tip.
void SetCommandPictures(QPushButton* (&buttons)[3], int thirdPicture);

}  // namespace fendle
