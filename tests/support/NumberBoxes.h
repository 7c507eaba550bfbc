#pragma once
// The number boxes of a district form emptied as a person does it, one at a
// time, each on a stored district whose numbers are all set: saving stores 0
// in the emptied box's column, shows no box and leaves the other numbers.

#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace fendle::test {

template <class Form>
struct NumberBoxCase {
    const char* column;
    std::function<NumberEdit*(Form*)> box;
};

// For each case: prepare() stores the district, open() shows the form on it
// (anything required for a save chosen), the box is emptied and 保存
// (Command1[0]) pressed; stored(column) reads the district's column back.
template <class Form>
void ClearEachNumberBoxAndSave(const std::vector<NumberBoxCase<Form>>& cases, const std::function<void()>& prepare,
                               const std::function<Form*()>& open, const std::function<double(const char*)>& stored)
{
    for (const NumberBoxCase<Form>& c : cases) {
        SCOPED_TRACE(c.column);
        prepare();
        ScriptedMessages boxes;
        Form* f = open();
        NumberEdit* box = c.box(f);
        ASSERT_TRUE(box->isEnabled());
        ASSERT_FALSE(box->text().isEmpty());
        ClearBox(box);
        EXPECT_TRUE(box->text().isEmpty());
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_EQ(stored(c.column), 0.0);
        for (const NumberBoxCase<Form>& other : cases)
            if (other.column != c.column) {
                EXPECT_NE(stored(other.column), 0.0) << other.column;
            }
        f->close();
        delete f;
    }
}

}  // namespace fendle::test
