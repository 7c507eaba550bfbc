#pragma once
// What the progress window's title line shows of the current survey unit:
// the survey item name and the survey year. Bound to SurveyContext by
// default; tests bind their own readers.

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
