// 調査箇所追加 on the real display: the spot windows of the stage menus
// (fish, benthic animals, the dam edition's birds), opened over the sample
// survey whose rounds of a district were all given one season. 追加 clicked
// with the X server's pointer brings up the number dialog, whose round list
// names every round of the district by its season and its number, no two
// alike; a round picked there and a spot number typed on the keyboard with
// Return make the new spot, which the spot list shows under that round's
// name. And the fish spot window of a project without spots yet, made as
// small as its layout lets it be: its 地区番号 box at the header's end holds a
// district number before a spot is chosen, and shows the new spot's whole.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "entry/common/UnitList.h"
#include "platform/ui/FieldEdits.h"
#include "projects/NumberDialog.h"
#include "support/ModalDriver.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"
#include "support/LeastSize.h"
#include "support/UnitLists.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <set>

namespace fendle::test {
namespace {

struct SpotWindow {
    const char* window;
    int editions;
};

const SpotWindow kSpotWindows[] = {{"Gyo_G_Kasyo", kBoth}, {"Tei_G_Kasyo", kBoth}, {"Tei_G_Kasyo_Dam", kDam}, {"Cho_G_Kasyo", kDam}};

class AddedSpotRoundsStageTest : public StageTest {};

// The first of 1, 2, 3, 11, 12, … (numbers of the digits the stage's
// keyboard has) that is not taken.
QString freeNumber(const std::vector<int32_t>& taken)
{
    for (int n = 1; n < 400; ++n) {
        const QString t = QString::number(n);
        if (t.contains(u'0') || std::any_of(t.begin(), t.end(), [](QChar c) { return c > u'3'; })) continue;
        if (std::find(taken.begin(), taken.end(), n) == taken.end()) return t;
    }
    return QString();
}

TEST_P(AddedSpotRoundsStageTest, EveryRoundIsNamedByItsNumberAndTheNewSpotShowsItsRound)
{
    ASSERT_GT(OneSeasonForTheRoundsOfADistrict(db->input()), 0);
    RealInput input;
    std::set<QString> expected, worked;
    for (const SpotWindow& s : kSpotWindows)
        if (s.editions & (dam() ? kDam : kRiver)) expected.insert(QString::fromUtf8(s.window));
    int sharedSeason = 0;  // dialogs that listed two rounds of one season
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (!expected.count(name) || worked.count(name)) return;
        SCOPED_TRACE(name.toStdString());
        ScriptedMessages boxes;
        boxes.answer(vbNo);  // closing with the new spot unsaved
        WalkedWindow o = open();
        QWidget* w = o.window;
        ASSERT_NE(w, nullptr);
        QRect client, frame;
        ASSERT_TRUE(WaitFramed(w, &client, &frame) && RealInput::Activate(w)) << "the window never came to the front";
        auto* add = w->findChild<QPushButton*>(QStringLiteral("Command2"));
        auto* list = w->findChild<UnitGrid*>(QStringLiteral("SS_Kasyo"));
        ASSERT_TRUE(add && list);
        ASSERT_TRUE(add->isEnabled());

        QString picked, typed;
        int32_t district = 0, round = 0;
        bool shown = false;
        OnModal<All_AddData>([&](All_AddData* d) {
            shown = true;
            QRect dc, df;
            ASSERT_TRUE(WaitFramed(d, &dc, &df) && RealInput::Activate(d)) << "the dialog never came to the front";
            EXPECT_EQ(d->windowTitle(), QStringLiteral("調査箇所追加"));
            // The rounds of the district chosen, as the window handed them over.
            const AddDataState& state = AddData();
            district = d->Combo1[2]->currentData().toInt();
            const AddDataDistrict* rounds = nullptr;
            for (size_t i = 1; i < state.AddDataKaiKasyoList.size(); ++i)
                if (state.AddDataKaiKasyoList[i].調査地区 == district) rounds = &state.AddDataKaiKasyoList[i];
            ASSERT_NE(rounds, nullptr);
            ASSERT_EQ(d->Combo2->count(), int(rounds->回.size()) - 1) << "every round of the district";
            QStringList texts;
            std::set<int32_t> seasons;
            for (int i = 0; i < d->Combo2->count(); ++i) {
                const AddDataRound& r = rounds->回[size_t(i) + 1];
                EXPECT_EQ(d->Combo2->itemData(i).toInt(), r.調査回);
                EXPECT_EQ(d->Combo2->itemText(i), RoundCaption(r.調査回, r.季節コード));
                EXPECT_TRUE(d->Combo2->itemText(i).contains(QString::number(r.調査回))) << d->Combo2->itemText(i).toStdString();
                texts << d->Combo2->itemText(i);
                seasons.insert(r.季節コード);
            }
            EXPECT_EQ(int(std::set<QString>(texts.begin(), texts.end()).size()), int(texts.size())) << texts.join(u',').toStdString();
            if (texts.size() >= 2 && seasons.size() == 1) ++sharedSeason;
            // The last round, and a spot number it does not hold yet, typed with Return.
            const int last = d->Combo2->count() - 1;
            d->Combo2->setCurrentIndex(last);
            picked = d->Combo2->currentText();
            round = d->Combo2->currentData().toInt();
            typed = freeNumber(rounds->回[size_t(last) + 1].箇所番号);
            ASSERT_FALSE(typed.isEmpty());
            QWidget* box = d->imNumber1[2];
            ASSERT_TRUE(input.click(box, QPoint(box->width() / 2, box->height() / 2)));
            ASSERT_TRUE(input.type(typed));
            ASSERT_TRUE(input.press(xstage::Key::Return));
        });
        ASSERT_TRUE(input.click(add, QPoint(add->width() / 2, add->height() / 2)));
        QApplication::processEvents();
        ASSERT_TRUE(shown) << "追加 brought up no number dialog";
        EXPECT_TRUE(AddData().AddDataOk);
        // The new spot in the list, under its round's name.
        const int row = list->FindRow({{1, district}, {2, round}, {3, typed.toInt()}});
        ASSERT_GT(row, 0) << "the new spot " << typed.toStdString() << " of round " << round << " is not listed";
        QStringList rowTexts;
        for (int c = 1; c <= list->MaxCols(); ++c)
            if (!list->IsColHidden(c)) rowTexts << list->GetText(c, row);
        EXPECT_TRUE(rowTexts.contains(picked)) << rowTexts.join(u'|').toStdString() << " / " << picked.toStdString();
        EXPECT_TRUE(RowsNotToldApart(list).isEmpty()) << RowsNotToldApart(list).join(u'\n').toStdString();
        CloseWalked(o);
        worked.insert(name);
    });
    EXPECT_EQ(worked, expected);
    EXPECT_GE(sharedSeason, 1) << "no district offered two rounds of one season";
}

TEST_P(AddedSpotRoundsStageTest, TheDistrictNumberBoxHoldsANumberBeforeTheFirstSpotIsChosen)
{
    const SampleProject* fish = db->survey().find(1, 1);
    ASSERT_NE(fish, nullptr);
    ASSERT_GT(db->input().Execute(QStringLiteral("DELETE FROM T_魚類調査箇所 WHERE 業務コード = ?"), {Value(fish->code)}), 0);
    QStringList numbers;
    {
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 地区番号 FROM T_魚類調査地区 WHERE 業務コード = ?"), kRsReadOnly, {Value(fish->code)});
        for (; !rs->Eof(); rs->MoveNext()) numbers << rs->Fields(0).StrOr();
    }
    ASSERT_FALSE(numbers.isEmpty());
    RealInput input;
    int worked = 0;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != QStringLiteral("Gyo_G_Kasyo")) return;
            ScriptedMessages boxes;
            boxes.answer(vbNo);
            WalkedWindow o = open();
            QWidget* w = o.window;
            ASSERT_NE(w, nullptr);
            QRect client, frame;
            ASSERT_TRUE(WaitFramed(w, &client, &frame));
            ToLeastSizeOf(w);
            ASSERT_TRUE(WaitFramed(w, &client, &frame) && RealInput::Activate(w));
            auto* number = w->findChild<QLabel*>(QStringLiteral("Label2(3)"));
            auto* list = w->findChild<UnitGrid*>(QStringLiteral("SS_Kasyo"));
            ASSERT_TRUE(number && list);
            ASSERT_EQ(list->MaxRows(), 0) << "no spot yet";
            EXPECT_TRUE(number->text().isEmpty());
            const QFontMetrics fm(number->font());
            const auto room = [number] { return number->contentsRect().width() - 2 * number->margin(); };
            for (const QString& n : numbers) EXPECT_GE(room(), fm.horizontalAdvance(n)) << n.toStdString() << " in a box " << number->width() << " px wide";
            EXPECT_LE(number->mapTo(w, number->rect().bottomRight()).x(), w->rect().right()) << "the box ends inside the window";
            // The first spot, made as a person makes it.
            OnModal<All_AddData>([&](All_AddData* d) {
                QRect dc, df;
                ASSERT_TRUE(WaitFramed(d, &dc, &df) && RealInput::Activate(d));
                QWidget* box = d->imNumber1[2];
                ASSERT_TRUE(input.click(box, QPoint(box->width() / 2, box->height() / 2)));
                ASSERT_TRUE(input.type(QStringLiteral("1")));
                ASSERT_TRUE(input.press(xstage::Key::Return));
            });
            auto* add = w->findChild<QPushButton*>(QStringLiteral("Command2"));
            ASSERT_NE(add, nullptr);
            ASSERT_TRUE(input.click(add, QPoint(add->width() / 2, add->height() / 2)));
            QApplication::processEvents();
            ASSERT_EQ(list->MaxRows(), 1) << "the first spot";
            ASSERT_FALSE(number->text().isEmpty()) << "the new spot is chosen";
            EXPECT_GE(room(), fm.horizontalAdvance(number->text())) << number->text().toStdString();
            CloseWalked(o);
            ++worked;
        },
        [](const SampleProject& p) { return p.group == 1; });
    EXPECT_EQ(worked, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, AddedSpotRoundsStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
