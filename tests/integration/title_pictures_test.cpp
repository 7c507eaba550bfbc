// The pictures of every data form the stage menus of the sample survey open,
// in both editions: each form shows the title pictures its design places
// (the main window's pictures, by name) and no others, and each picture
// button shows its picture with an empty caption and its caption as the tip.
// Forms that place no title pictures (the fish round and spot forms, the dam
// edition's bird rounds, the literature lists) are in the table with none, so
// a picture put there, or a form the walk no longer reaches, fails as well.
// The shared sheets of the project subsystem the menus also open are named
// apart: their picture buttons are checked for their tips only.

#include "SampleWindowWalk.h"
#include "foundation/FormPictures.h"
#include "foundation/SharedState.h"
#include "support/ScriptedMessages.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fendle::test {
namespace {

// A form: its title pictures ("name=n", n the PictureStore picture, blank
// separated) and its picture buttons ("name=tip", separated by " | ").
struct FormPictures {
    int editions;
    const char16_t* window;
    const char16_t* titles;
    const char16_t* buttons;
};

// The usual pairs: the second title picture in Image1 (or Image1(0)), the
// first in Image2 (or Image1(1)); and the usual three buttons.
constexpr const char16_t* kCrosswise = u"Image1=1 Image2=0";
constexpr const char16_t* kCrosswiseArray = u"Image1(0)=1 Image1(1)=0";
constexpr const char16_t* kNoTitles = u"";
constexpr const char16_t* kSaveExitDelete = u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除";
constexpr const char16_t* kSaveExitRowDelete = u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除";
constexpr const char16_t* kRoundButtons = u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command3=行削除";
constexpr const char16_t* kBaseMapButtons =
    u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除 | Command1(3)=削除 | Command3=行削除";

const FormPictures kFormPictures[] = {
    // fish
    {SampleWindowWalk::kSweepBoth, u"Gyo_Gyogu", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_Sojyo", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_Fujyosi", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_Sanran", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_JituSeiri", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_JituNen", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Gyo_Soukatuzu", kCrosswise, u"Command1(0)=保存(&S) | Command1(1)=終了 | Command1(2)=削除(&D)"},
    {SampleWindowWalk::kSweepBoth, u"Gyo_G_Tiku", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_G_Kai", kNoTitles, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_G_Kasyo", kNoTitles, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Gyo_G_Hohou", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Gyo_Hyo_Kanri", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepRiver, u"Gyo_Ryutei", kCrosswise,
     u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1(3)=行削除 | Command1(4)=行削除"},
    {SampleWindowWalk::kSweepDam, u"Gyo_JikiItiran_Dam", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Gyo_G_Kai_Dam", kNoTitles, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command3=行削除 | Command4=行削除"},
    {SampleWindowWalk::kSweepDam, u"Gyo_G_Hohou_Dam", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepDam, u"Gyo_G_Kekka_Dam", kCrosswise, kSaveExitRowDelete},
    // benthic animals and plankton
    {SampleWindowWalk::kSweepBoth, u"Tei_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Ptn_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Tei_G_Tiku", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepDam, u"Ptn_G_Tiku", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Tei_G_Kai", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepDam, u"Tei_G_Kai_Dam", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command3=行削除 | Command4=行削除"},
    {SampleWindowWalk::kSweepDam, u"Ptn_G_Kai", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Tei_G_Kasyo", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1_3=行削除 | Command1_4=行削除"},
    {SampleWindowWalk::kSweepDam, u"Tei_G_Kasyo_Dam", kCrosswise,
     u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1_3=行削除 | Command1_4=行削除"},
    {SampleWindowWalk::kSweepDam, u"Ptn_G_Hohou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Tei_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Tei_G_Kekka_Dam", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Ptn_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Tei_Hyo_Kanri", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Tei_Hyo_Kanri2", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Ptn_Hyo_Kanri", kCrosswise, kSaveExitRowDelete},
    // plants and the environment base map
    {SampleWindowWalk::kSweepBoth, u"Syo_G_Tiku_Sou", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_JikiItiran", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_G_Kai_Sou", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Syo_G_Kekka_Sou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_Hyo_Kanri", kCrosswiseArray, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_G_Tiku_Sosei", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_G_Kai_Sosei", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Syo_G_Kekka_Sosei", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_Danmen_Tiku", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Syo_Danmen_Kai", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Sho_Danmen", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(3)=行削除"},
    {SampleWindowWalk::kSweepRiver, u"Syo_Suikei1", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepBoth, u"Syo_Suikei2", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepBoth, u"Syo_Suikei3", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepDam, u"Syo_Suikei4", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepDam, u"Syo_Suikei5", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepBoth, u"Syo_Kouzoubutu1", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepBoth, u"Syo_Kouzoubutu2", kCrosswiseArray, kBaseMapButtons},
    {SampleWindowWalk::kSweepRiver, u"Syo_Kouzoubutu3", kCrosswiseArray, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除 | Command1(3)=削除"},
    {SampleWindowWalk::kSweepRiver, u"Syok_Menseki", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1(3)=行削除"},
    {SampleWindowWalk::kSweepRiver, u"Syok_Menseki_Zen", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1(4)=行削除"},
    {SampleWindowWalk::kSweepBoth, u"Syok_Gunraku", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepRiver, u"Syok_Gunraku_Zen", kCrosswise, kSaveExitRowDelete},
    // birds
    {SampleWindowWalk::kSweepBoth, u"Cho_Kiki", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Cho_Syuryo", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepDam, u"Cho_SyuryoItizu", kCrosswise, u"Command1(0)=保存(&S) | Command1(1)=終了 | Command1(2)=削除(&D)"},
    {SampleWindowWalk::kSweepBoth, u"Cho_G_Tiku", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepRiver, u"Cho_G_Kai", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepDam, u"Cho_G_Kai_Dam", kNoTitles, kSaveExitDelete},
    {SampleWindowWalk::kSweepDam, u"Cho_G_Kasyo", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Cho_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Cho_G_Idou", kCrosswise, u"Command1_0=保存 | Command1_1=終了 | Command1_2=行削除"},
    {SampleWindowWalk::kSweepBoth, u"Cho_Bunpu", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除 | Command4=行削除"},
    // amphibians, reptiles, mammals and insects
    {SampleWindowWalk::kSweepBoth, u"Ryo_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Kon_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Ryo_G_Tiku", u"Image1(0)=0 Image1(1)=1", kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Kon_G_Tiku", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Ryo_Kai_T", kCrosswiseArray, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Ryo_Kai_F", kCrosswiseArray, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Kon_G_Kai", kCrosswise, kRoundButtons},
    {SampleWindowWalk::kSweepBoth, u"Ryo_G_Syurui", kCrosswiseArray, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Ryo_G_Kekka_T", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Ryo_G_Kekka_F", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Kon_G_Hohou", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Kon_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Ryo_Hyo_Kanri", kCrosswiseArray, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Kon_Hyo_Kanri", kCrosswiseArray, kSaveExitRowDelete},
    // literature, previous surveys and interviews
    {SampleWindowWalk::kSweepRiver, u"Bun_Catalog", kCrosswise, u"Command1(1)=終了 | Command1(2)=行削除"},
    {SampleWindowWalk::kSweepDam, u"Bun_Catalog_Dam", kCrosswise, u"Command1(1)=終了 | Command1(2)=行削除"},
    {SampleWindowWalk::kSweepBoth, u"Bun_BData", kNoTitles, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Bun_HData", kNoTitles, kSaveExitRowDelete},
    {SampleWindowWalk::kSweepBoth, u"Bun_Gaiyo", kNoTitles, u"Command1(0)=終了 | Command1(1)=保存 | Command1(2)=削除"},
    {SampleWindowWalk::kSweepBoth, u"Jyo_Kikitori", kCrosswise, kSaveExitDelete},
    {SampleWindowWalk::kSweepBoth, u"Dou_Bunken", kNoTitles, kSaveExitRowDelete},
};

// The title pictures a window shows, "name=n" in name order.
QString titlesShown(QWidget* w)
{
    std::map<QString, int> shown;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        const QPixmap pm = l->pixmap();
        if (pm.isNull()) continue;
        const QImage image = pm.toImage();
        for (int p : {int(PictureStore::Title), int(PictureStore::Title2)})
            if (image == TitlePictureShown(p).toImage() || image == PictureStore::instance().picture(p).toImage()) {
                EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString() << " is hidden";
                shown[l->objectName()] = p;
            }
    }
    QStringList out;
    for (const auto& [name, p] : shown) out << name + u'=' + QString::number(p);
    return out.join(u' ');
}

// The picture buttons of a window, "name=tip" in name order; a picture button
// keeps no caption beside its picture.
QString pictureButtonsShown(QWidget* w)
{
    std::map<QString, QString> shown;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->icon().isNull()) continue;
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString() << " shows its caption " << b->text().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString() << " has no tip";
        shown[b->objectName()] = b->toolTip();
    }
    QStringList out;
    for (const auto& [name, tip] : shown) out << name + u'=' + tip;
    return out.join(QStringLiteral(" | "));
}

// A listed set in name order (the parts split at separator).
QString sortedParts(const QString& listed, const QString& separator)
{
    QStringList parts = listed.split(separator, Qt::SkipEmptyParts);
    parts.sort();
    return parts.join(separator);
}

class TitlePicturesTest : public SampleWindowWalk {};

TEST_P(TitlePicturesTest, EveryDataFormShowsThePicturesItPlaces)
{
    ScriptedMessages boxes;
    std::map<QString, const FormPictures*> expected;
    for (const FormPictures& f : kFormPictures)
        if (InEditions(f.editions)) expected[QString::fromUtf16(f.window)] = &f;
    std::set<QString> visited;
    walk([&](const QString& name, const std::function<Opened()>& open) {
        SCOPED_TRACE(name.toStdString());
        Opened o = open();
        // The previous survey's species rows open only where the catalogue has a row.
        if (!o.window) {
            closeOpened(o);
            return;
        }
        visited.insert(name);
        if (SharedSheetNames().count(name)) {
            pictureButtonsShown(o.window);
        } else if (const auto it = expected.find(name); it == expected.end()) {
            ADD_FAILURE() << "not in the table: " << name.toStdString();
        } else {
            EXPECT_EQ(titlesShown(o.window), sortedParts(QString::fromUtf16(it->second->titles), QStringLiteral(" ")));
            EXPECT_EQ(pictureButtonsShown(o.window), sortedParts(QString::fromUtf16(it->second->buttons), QStringLiteral(" | ")));
        }
        closeOpened(o);
    });
    for (const auto& [name, f] : expected) EXPECT_TRUE(visited.count(name)) << "not reached: " << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, TitlePicturesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
