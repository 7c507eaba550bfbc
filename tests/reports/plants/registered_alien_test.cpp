// One rule for a specified alien species on every sheet: a species the
// surveyor adds to category 1 (特定外来生物) in the window 未掲載外来種登録 is
// one, on the specified invasive plant sheet (現地調査 305), with the mark of
// the field survey sheet (現地調査 301) and in the species catalogue; a
// species the alien master lists in another category for the group
// (オオブタクサ, 生態系被害防止外来種) is not, until the surveyor adds it.
// Over the flora projects of the sample survey, aggregated after the
// registration through the aggregation run.

#include "reports/OutputRowsTest.h"

#include "foundation/FormStack.h"
#include "foundation/InputAssist.h"
#include "foundation/MasterCache.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CategorySpeciesForm.h"
#include "species/ImportantWindows.h"
#include "support/GridTyping.h"

#include <QPushButton>
#include <algorithm>

namespace fendle::test {
namespace registered_alien_test {

const char* const kInvasiveSheet = "特定外来生物確認状況調査票";
const char* const kFieldSheet = "現地調査票";
const QString kRegistered = QStringLiteral("オオブタクサ");
const QString kListed = QStringLiteral("アレチウリ");

class RegisteredAlienTest : public OutputRowsTest {
protected:
    RegisteredAlienTest() : OutputRowsTest(U("plants")) {}

    // Adds `name` to category 1 in the window 未掲載外来種登録 as a surveyor
    // does: the window opens on 特定外来生物, the name typed into the empty
    // row at the end, 保存 pressed.
    void registerAlien(const QString& name)
    {
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.InpAssist = 0;
        FormStack().reset();
        RegisterImportantSpeciesWindows();
        QWidget opener;
        opener.setObjectName(U("Add_Main"));
        opener.show();
        auto* w = qobject_cast<Add_Gairai*>(OpenModelessWindow(U("Add_Gairai"), &opener, U("Add_Gairai")));
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        ASSERT_EQ(w->SS_Kubun->GetText(1, 1), U("特定外来生物"));
        ASSERT_EQ(w->SS_Kubun->ActiveRow(), 1);
        ScriptedMessages boxes;
        TypeCell(w->SS_Syu, CategorySpeciesForm::ColName, w->SS_Syu->MaxRows(), name);
        QTest::mouseClick(w->Command1[1], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        const Value stored =
            sample->input().Scalar(U("SELECT 外来種区分コード FROM 外来種_未掲載 WHERE 種名=? AND 削除フラグ=False"), {Value(name)});
        EXPECT_EQ(vb::CStr(vb::Nz(stored, Value(QString()))), U("1")) << "added to category 1";
        delete w;
        FormStack().reset();
        ReleaseInputAssist();
    }

    // The species names the field sheet tables mark as specified aliens.
    QStringList markedOnFieldSheet()
    {
        QStringList names = dam ? column(U("SELECT 種名 FROM [T_植物_現地調査票1（ダム湖）_3] WHERE 業務コード=? AND 特定外来生物='○'"))
                                : column(U("SELECT 種名 FROM [T_植物_現地調査票_3] WHERE 業務コード=? AND 特定外来生物='1'"));
        names.sort();
        return names;
    }
    QStringList onInvasiveSheet()
    {
        QStringList names = column(U("SELECT 種名 FROM [T_植物_特定外来生物確認状況調査票1_3] WHERE 業務コード=?"));
        names.sort();
        return names;
    }
    QStringList inCatalogueAsAlien()
    {
        QStringList names = column(U("SELECT 種名 FROM [T_植物_確認種目録] WHERE 業務コード=? AND 外来種区分コード=1"));
        names.sort();
        return names;
    }
};

// The sample as shipped: アレチウリ (category 1, 植物) is the project's only
// specified alien; オオブタクサ, listed for plants in another category, is on
// none of the three.
TEST_F(RegisteredAlienTest, AnotherCategoryOfTheMasterIsNoSpecifiedAlien)
{
    startAggregatedCopy(SampleEdition::River, kBunyaPlant);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(column(U("SELECT 種名 FROM [T_植物_現地調査票_3] WHERE 業務コード=?")).contains(kRegistered))
        << "the sample's flora holds it";
    EXPECT_EQ(markedOnFieldSheet(), QStringList{kListed});
    EXPECT_EQ(onInvasiveSheet(), QStringList{kListed});
    EXPECT_EQ(inCatalogueAsAlien(), QStringList{kListed});
}

// Both editions: registered, オオブタクサ stands on the specified invasive
// plant sheet on its round's page, carries the mark on the field sheet and
// is a specified alien in the catalogue, beside アレチウリ.
TEST_F(RegisteredAlienTest, ARegisteredAlienIsOnTheInvasiveSheetAndCarriesTheMark)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        openSample(edition, kBunyaPlant);
        ASSERT_FALSE(HasFatalFailure());
        registerAlien(kRegistered);
        ASSERT_FALSE(HasFatalFailure());
        openOutput();
        ASSERT_FALSE(HasFatalFailure());
        runAggregation(kBunyaPlant);
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());
        const QStringList both = {kListed, kRegistered};
        EXPECT_EQ(onInvasiveSheet(), both);
        EXPECT_EQ(markedOnFieldSheet(), both);
        EXPECT_EQ(inCatalogueAsAlien(), both);

        // 305: every species line of every page (rows 12-41 of a 50-row page, 種名 in F).
        label = U("registered_alien");
        QString path = run(1, 305, U(kInvasiveSheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U(kInvasiveSheet));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = long(ws->rowBreaks().size()) + 1;
        QStringList printed;
        for (long p = 0; p < pages; ++p)
            for (long r = p * 50 + 12; r <= p * 50 + 41; ++r)
                if (!ws->text(int(r), 6).isEmpty()) printed << ws->text(int(r), 6);
        printed.sort();
        EXPECT_EQ(printed, both);
        expectPrintedPages(path, int(pages));

        // 301: the mark beside the name (river: the side's sixth column; dam: column I).
        path = run(1, 301, U(kFieldSheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        wb = reopen(path, U(kFieldSheet));
        ASSERT_TRUE(wb);
        ws = wb->sheet(1);
        const int markOffset = dam ? 7 : 4;
        QStringList marked, unmarked;
        for (int r = 1; r <= ws->lastRow(); ++r)
            for (int c = 1; c + markOffset <= 40; ++c) {
                const QString name = ws->text(r, c);
                if (name != kRegistered && name != kListed && name != U("ヨシ")) continue;
                (ws->text(r, c + markOffset) == U("○") ? marked : unmarked) << name;
            }
        marked.removeDuplicates();
        marked.sort();
        EXPECT_EQ(marked, both);
        EXPECT_FALSE(unmarked.isEmpty()) << "ヨシ carries no mark";
        EXPECT_TRUE(std::all_of(unmarked.begin(), unmarked.end(), [](const QString& n) { return n == U("ヨシ"); }));
        expectPrintedPages(path, int(ws->rowBreaks().size()) + 1);
        closeProject();
    }
}

}  // namespace registered_alien_test
}  // namespace fendle::test
