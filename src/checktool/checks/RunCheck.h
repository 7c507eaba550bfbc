#pragma once
// The check runner's entry: runs check index of a family (0 quantity checks
// of f_ChkSuryo, 1 quality checks of f_ChkHinsitu) on the project code, with
// owner as the window that started it. True when the check ran to its end.
//
// Not built yet: every check says that it is not available in this version
// (RunCheck.cpp holds that placeholder until the check runner replaces it).

#include <QWidget>
#include <cstdint>

namespace fendle::quandel {

bool RunCheck(int family, int index, int32_t code, QWidget* owner);

// The placeholder's notice for the check of that caption.
QString CheckNotAvailableText(const QString& caption);

}  // namespace fendle::quandel
