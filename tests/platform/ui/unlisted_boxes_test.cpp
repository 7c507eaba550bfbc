// Stored values a box cannot show (a code its combo list does not offer, a
// date the date box cannot hold): kept while the box shows nothing, given
// back for the save, and dropped when the box is changed (a choice, Delete,
// a date typed), never by the owner's own filling.

#include "platform/ui/FieldEdits.h"
#include "platform/ui/UnlistedCodes.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

struct UnlistedBoxesForm {
    QWidget form;
    QComboBox* weather = new QComboBox(&form);
    QComboBox* wind = new QComboBox(&form);
    DateEdit* date = new DateEdit(&form);
    bool loading = false;
    int edits = 0;
    int rules = 0;  // runs of the weather combo's rule
    UnlistedCodes* kept = nullptr;
    UnlistedBoxesForm()
    {
        for (QComboBox* c : {weather, wind}) {
            c->addItem(QStringLiteral("晴れ"), 1);
            c->addItem(QStringLiteral("雨"), 2);
            c->setCurrentIndex(-1);
        }
        kept = new UnlistedCodes(&form, [this] { ++edits; }, [this] { return loading; });
        kept->Watch({weather}, [this] { ++rules; });
        kept->Watch({wind});
        kept->Watch(date);
        form.show();
    }
    void keepAll()
    {
        loading = true;
        kept->Keep(weather, 77);
        kept->Keep(wind, 88);
        kept->Keep(date, QVariant(QStringLiteral("18000101")));
        loading = false;
    }
};

TEST(UnlistedBoxes, ABoxShowingNothingKeepsItsStoredValueAndABoxShowingAChoiceDoesNot)
{
    UnlistedBoxesForm f;
    f.loading = true;
    f.wind->setCurrentIndex(1);
    f.kept->Keep(f.weather, 77);
    f.kept->Keep(f.wind, 88);                    // a choice shown: not kept
    f.kept->Keep(f.date, QVariant(QString()));  // nothing stored
    f.loading = false;
    EXPECT_TRUE(f.kept->Keeps(f.weather));
    EXPECT_EQ(f.kept->Code(f.weather), 77);
    EXPECT_FALSE(f.kept->Keeps(f.wind));
    EXPECT_EQ(f.kept->Code(f.wind), 2);
    EXPECT_FALSE(f.kept->Keeps(f.date));
    EXPECT_FALSE(f.kept->Kept(f.date).isValid());
    f.kept->Keep(f.weather, -1);  // the next record stores none
    EXPECT_FALSE(f.kept->Keeps(f.weather));
    EXPECT_EQ(f.kept->Code(f.weather), -1);
    EXPECT_EQ(f.edits, 0);
}

// Each way a person changes a box drops what that box kept, and only that.
TEST(UnlistedBoxes, AChoiceDeleteOrATypedDateDropsTheKeptValueOfThatBoxOnly)
{
    const struct {
        const char* name;
        std::function<void(UnlistedBoxesForm&)> act;
        int edits, rules;
    } cases[] = {
        {"choice", [](UnlistedBoxesForm& f) { f.weather->setCurrentIndex(1); }, 0, 0},
        {"Delete",
         [](UnlistedBoxesForm& f) {
             f.weather->setFocus();
             QTest::keyClick(f.weather, Qt::Key_Delete);
         },
         1, 1},
    };
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnlistedBoxesForm f;
        f.keepAll();
        c.act(f);
        QApplication::processEvents();
        EXPECT_FALSE(f.kept->Keeps(f.weather));
        EXPECT_NE(f.kept->Code(f.weather), 77);
        EXPECT_EQ(f.edits, c.edits);
        EXPECT_EQ(f.rules, c.rules);  // the rule runs where no choice runs the owner's own handlers
        EXPECT_EQ(f.kept->Code(f.wind), 88);
        EXPECT_EQ(f.kept->Kept(f.date).toString(), QStringLiteral("18000101"));
        ++worked;
    }
    EXPECT_EQ(worked, 2);

    UnlistedBoxesForm f;
    f.keepAll();
    f.form.activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(&f.form));
    f.date->setFocus();
    QTest::keyClicks(f.date, QStringLiteral("2020/5/6"));
    f.weather->setFocus();
    ASSERT_TRUE(f.date->HasDate());
    EXPECT_FALSE(f.kept->Keeps(f.date));
    f.date->SetStoredValue(Value::null());
    EXPECT_FALSE(f.kept->Kept(f.date).isValid()) << "a date typed and emptied again leaves nothing kept";
    EXPECT_EQ(f.kept->Code(f.weather), 77);
}

TEST(UnlistedBoxes, TheOwnersFillingAndDeleteInABoxKeepingNothingLeaveTheValues)
{
    UnlistedBoxesForm f;
    f.keepAll();
    f.loading = true;
    f.weather->setCurrentIndex(0);  // the owner showing a record
    f.weather->setCurrentIndex(-1);
    f.loading = false;
    EXPECT_EQ(f.kept->Code(f.weather), 77);
    f.kept->Drop(f.wind);
    f.wind->setFocus();
    QTest::keyClick(f.wind, Qt::Key_Delete);
    EXPECT_EQ(f.edits, 0);
    EXPECT_EQ(f.kept->Code(f.weather), 77);
}

}  // namespace
