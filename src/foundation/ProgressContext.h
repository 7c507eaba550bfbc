#pragma once
// What the progress window's title line shows of the current survey unit:
// the survey item name and the survey year of SurveyContext. The module that
// owns SurveyContext binds these two readers at start-up; until then they
// give an empty name and year 0.

#include <QString>
#include <functional>

namespace fendle {

struct ProgressContext {
    std::function<QString()> surveyItemName;  // SurveyContext's survey item name
    std::function<int()> surveyYear;          // SurveyContext's 調査年度
};

// The program's one binding (settable; tests bind their own readers).
ProgressContext& ProgressTitleSource();

}  // namespace fendle
