// The measurement boxes of the bird forms of both editions left empty and
// given 0, through save, reopening and a second save: the river round's wind
// force (an empty box is no observation, not calm) and the dam spot's air
// temperature (a typed 0 is a measurement, not nothing).

#include "BirdFixture.h"
#include "support/TestEnv.h"
#include "entry/birds/BirdRoundForm.h"
#include "entry/birds/BirdSpotForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/EmptyMeasures.h"

#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::MeasureCase;
using fendle::test::MeasureForm;

namespace {

// Checks that a measurement box left empty and one given 0 stay distinct through saving and
// reopening. Each test inserts the parent rows its form needs, then hands the shared check a way
// to open the form, to fill and read the box, and to read the stored column. The rows must exist
// before the form opens.
class BirdMeasureTest : public fendle::test::BirdFixture {
protected:
    void TearDown() override
    {
        BirdFixture::TearDown();
        delete opener.data();
    }
    // The edition and menu stage are set before the form is constructed. The previous opener is
    // deleted first, as the check opens the form more than once.
    template <class Form>
    Form* show(bool dam)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        delete opener.data();
        opener = new QWidget;
        auto* f = new Form;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Bundles two actions for the shared check: opening the form, and typing a note. The note
    // gives the second save something to write while the measurement itself is not touched.
    template <class Form>
    MeasureForm formOf(bool dam, std::function<QLineEdit*(Form*)> notes)
    {
        return fendle::test::FormMeasures<Form>([this, dam]() -> QWidget* { return show<Form>(dam); },
                                                [notes](Form* f) { fendle::test::TypeBox(notes(f), QStringLiteral("再保存")); });
    }
    // Returns the raw Value, so Null and 0 can still be told apart. Names cannot be bound as
    // parameters and are joined into the text; the condition must pick out a single row.
    Value stored(const QString& table, const QString& column, const QString& where)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND ") + where,
                                 {Value(kProject)});
    }
    QPointer<QWidget> opener;
};

TEST_F(BirdMeasureTest, TheRiverRoundWindForceKeepsEmptyAndZeroApart)
{
    // The blank first entry puts the river at position 1. Its code 100 is the one the district row
    // below refers to.
    RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
    exec(QStringLiteral("INSERT INTO T_鳥類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 1, 11)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 方法コード, 河川コード) VALUES (?, 1, 'St.1', 1, 100)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, GISリンクキー) VALUES (?, 1, 1, 11, '2026/05/20', 'RCS0001')"),
         {Value(kProject)});
    // The cast relies on formOf opening this same form type; the two must be changed together.
    const auto box = [](QWidget* w) -> QLineEdit* { return static_cast<Cho_G_Kai*>(w)->ImNumber1_1; };
    fendle::test::CheckEmptyAndZeroMeasures(
        formOf<Cho_G_Kai>(false, [](Cho_G_Kai* f) { return f->Txt_Tokki; }),
        {{QStringLiteral("風力"), QStringLiteral("3"), fendle::test::BoxEntry(box), fendle::test::BoxText(box),
          [this] { return stored(QStringLiteral("T_鳥類調査回"), QStringLiteral("風力"), QStringLiteral("調査地区 = 1 AND 調査回 = 1")); }}});
}

TEST_F(BirdMeasureTest, TheDamSpotTemperatureKeepsEmptyAndZeroApart)
{
    CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
    // District 1, round 1 and spot 1 are tied together by the numbers they share, so all three
    // inserts must agree.
    exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 区分, 河川環境縦断区分) VALUES (?, 1, 'L-1', 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 12)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_鳥類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 方法コード, ダム湖面位置コード, 調査年月日1, GISリンクキー) "
                        "VALUES (?, 1, 1, 1, 1, -1, '2026/01/15', 'DCS0001')"),
         {Value(kProject)});
    const auto box = [](QWidget* w) -> QLineEdit* { return static_cast<Cho_G_Kasyo*>(w)->ImNumber2; };
    // The ordinary value is negative with a decimal, so sign and fraction are covered besides
    // empty and 0.
    fendle::test::CheckEmptyAndZeroMeasures(
        formOf<Cho_G_Kasyo>(true, [](Cho_G_Kasyo* f) { return f->Txt_Tokki; }),
        {{QStringLiteral("気温"), QStringLiteral("-2.5"), fendle::test::BoxEntry(box), fendle::test::BoxText(box),
          [this] { return stored(QStringLiteral("T_鳥類調査箇所"), QStringLiteral("気温"), QStringLiteral("箇所番号 = 1")); }}});
}

}  // namespace
