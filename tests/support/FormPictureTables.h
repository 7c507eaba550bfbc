#pragma once
// The title pictures and picture buttons of the data forms and of the shared
// sheets the stage menus open, per edition: the offscreen picture test
// (tests/integration/title_pictures_test.cpp) holds each form to its row, and
// the window stage (tests/display/window_stage_test.cpp) takes the title
// pictures a form shows from here.

#include "support/StageWindowWalk.h"

#include <QString>
#include <QStringList>

namespace fendle::test {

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
inline constexpr const char16_t* kCrosswise = u"Image1=1 Image2=0";
inline constexpr const char16_t* kCrosswiseArray = u"Image1(0)=1 Image1(1)=0";
inline constexpr const char16_t* kNoTitles = u"";
inline constexpr const char16_t* kSaveExitDelete = u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除";
inline constexpr const char16_t* kSaveExitRowDelete = u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除";
inline constexpr const char16_t* kRoundButtons = u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command3=行削除";
inline constexpr const char16_t* kBaseMapButtons =
    u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除 | Command1(3)=削除 | Command3=行削除";

inline constexpr FormPictures kFormPictures[] = {
    // fish
    {kBoth, u"Gyo_Gyogu", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Gyo_Sojyo", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Gyo_Fujyosi", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Gyo_Sanran", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Gyo_JituSeiri", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Gyo_JituNen", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Gyo_Soukatuzu", kCrosswise, u"Command1(0)=保存(&S) | Command1(1)=終了 | Command1(2)=削除(&D)"},
    {kBoth, u"Gyo_G_Tiku", kCrosswise, kSaveExitDelete},
    {kBoth, u"Gyo_G_Kai", kNoTitles, kSaveExitDelete},
    {kBoth, u"Gyo_G_Kasyo", kNoTitles, kRoundButtons},
    {kBoth, u"Gyo_G_Hohou", kCrosswise, kSaveExitDelete},
    {kBoth, u"Gyo_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Gyo_Hyo_Kanri", kCrosswise, kSaveExitRowDelete},
    {kRiver, u"Gyo_Ryutei", kCrosswise,
     u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1(3)=行削除 | Command1(4)=行削除"},
    {kDam, u"Gyo_JikiItiran_Dam", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Gyo_G_Kai_Dam", kNoTitles, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command3=行削除 | Command4=行削除"},
    {kDam, u"Gyo_G_Hohou_Dam", kCrosswise, kSaveExitDelete},
    {kDam, u"Gyo_G_Kekka_Dam", kCrosswise, kSaveExitRowDelete},
    // benthic animals and plankton
    {kBoth, u"Tei_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Ptn_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Tei_G_Tiku", kCrosswise, kSaveExitDelete},
    {kDam, u"Ptn_G_Tiku", kCrosswise, kSaveExitDelete},
    {kBoth, u"Tei_G_Kai", kCrosswise, kRoundButtons},
    {kDam, u"Tei_G_Kai_Dam", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command3=行削除 | Command4=行削除"},
    {kDam, u"Ptn_G_Kai", kCrosswise, kRoundButtons},
    {kBoth, u"Tei_G_Kasyo", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1_3=行削除 | Command1_4=行削除"},
    {kDam, u"Tei_G_Kasyo_Dam", kCrosswise,
     u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1_3=行削除 | Command1_4=行削除"},
    {kDam, u"Ptn_G_Hohou", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Tei_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Tei_G_Kekka_Dam", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Ptn_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Tei_Hyo_Kanri", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Tei_Hyo_Kanri2", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Ptn_Hyo_Kanri", kCrosswise, kSaveExitRowDelete},
    // plants and the environment base map
    {kBoth, u"Syo_G_Tiku_Sou", kCrosswise, kSaveExitDelete},
    {kBoth, u"Syo_JikiItiran", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Syo_G_Kai_Sou", kCrosswise, kRoundButtons},
    {kBoth, u"Syo_G_Kekka_Sou", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Syo_Hyo_Kanri", kCrosswiseArray, kSaveExitRowDelete},
    {kBoth, u"Syo_G_Tiku_Sosei", kCrosswise, kSaveExitDelete},
    {kBoth, u"Syo_G_Kai_Sosei", kCrosswise, kRoundButtons},
    {kBoth, u"Syo_G_Kekka_Sosei", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Syo_Danmen_Tiku", kCrosswise, kSaveExitDelete},
    {kBoth, u"Syo_Danmen_Kai", kCrosswise, kSaveExitDelete},
    {kBoth, u"Sho_Danmen", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(3)=行削除"},
    {kRiver, u"Syo_Suikei1", kCrosswiseArray, kBaseMapButtons},
    {kBoth, u"Syo_Suikei2", kCrosswiseArray, kBaseMapButtons},
    {kBoth, u"Syo_Suikei3", kCrosswiseArray, kBaseMapButtons},
    {kDam, u"Syo_Suikei4", kCrosswiseArray, kBaseMapButtons},
    {kDam, u"Syo_Suikei5", kCrosswiseArray, kBaseMapButtons},
    {kBoth, u"Syo_Kouzoubutu1", kCrosswiseArray, kBaseMapButtons},
    {kBoth, u"Syo_Kouzoubutu2", kCrosswiseArray, kBaseMapButtons},
    {kRiver, u"Syo_Kouzoubutu3", kCrosswiseArray, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除 | Command1(3)=削除"},
    {kRiver, u"Syok_Menseki", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1(3)=行削除"},
    {kRiver, u"Syok_Menseki_Zen", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=削除 | Command1(4)=行削除"},
    {kBoth, u"Syok_Gunraku", kCrosswise, kSaveExitRowDelete},
    {kRiver, u"Syok_Gunraku_Zen", kCrosswise, kSaveExitRowDelete},
    // birds
    {kBoth, u"Cho_Kiki", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Cho_Syuryo", kCrosswise, kSaveExitRowDelete},
    {kDam, u"Cho_SyuryoItizu", kCrosswise, u"Command1(0)=保存(&S) | Command1(1)=終了 | Command1(2)=削除(&D)"},
    {kBoth, u"Cho_G_Tiku", kCrosswise, kSaveExitDelete},
    {kRiver, u"Cho_G_Kai", kCrosswise, kRoundButtons},
    {kDam, u"Cho_G_Kai_Dam", kNoTitles, kSaveExitDelete},
    {kDam, u"Cho_G_Kasyo", kCrosswise, kRoundButtons},
    {kBoth, u"Cho_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Cho_G_Idou", kCrosswise, u"Command1_0=保存 | Command1_1=終了 | Command1_2=行削除"},
    {kBoth, u"Cho_Bunpu", kCrosswise, u"Command1(0)=保存 | Command1(1)=終了 | Command1(2)=行削除 | Command4=行削除"},
    // amphibians, reptiles, mammals and insects
    {kBoth, u"Ryo_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Kon_CyosaHohou", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Ryo_G_Tiku", u"Image1(0)=0 Image1(1)=1", kSaveExitDelete},
    {kBoth, u"Kon_G_Tiku", kCrosswise, kSaveExitDelete},
    {kBoth, u"Ryo_Kai_T", kCrosswiseArray, kRoundButtons},
    {kBoth, u"Ryo_Kai_F", kCrosswiseArray, kRoundButtons},
    {kBoth, u"Kon_G_Kai", kCrosswise, kRoundButtons},
    {kBoth, u"Ryo_G_Syurui", kCrosswiseArray, kSaveExitRowDelete},
    {kBoth, u"Ryo_G_Kekka_T", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Ryo_G_Kekka_F", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Kon_G_Hohou", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Kon_G_Kekka", kCrosswise, kSaveExitRowDelete},
    {kBoth, u"Ryo_Hyo_Kanri", kCrosswiseArray, kSaveExitRowDelete},
    {kBoth, u"Kon_Hyo_Kanri", kCrosswiseArray, kSaveExitRowDelete},
    // literature, previous surveys and interviews
    {kRiver, u"Bun_Catalog", kCrosswise, u"Command1(1)=終了 | Command1(2)=行削除"},
    {kDam, u"Bun_Catalog_Dam", kCrosswise, u"Command1(1)=終了 | Command1(2)=行削除"},
    {kBoth, u"Bun_BData", kNoTitles, kSaveExitRowDelete},
    {kBoth, u"Bun_HData", kNoTitles, kSaveExitRowDelete},
    {kBoth, u"Bun_Gaiyo", kNoTitles, u"Command1(0)=終了 | Command1(1)=保存 | Command1(2)=削除"},
    {kBoth, u"Jyo_Kikitori", kCrosswise, kSaveExitDelete},
    {kBoth, u"Dou_Bunken", kNoTitles, kSaveExitRowDelete},
};

// Where a window's title pictures stand: as its header, at the top (every
// data form), or beside its command buttons, where the sheet's design puts it.
enum class TitlePlace { Top, BesideButtons };

// A shared sheet of the project subsystem and its title pictures.
struct SheetPictures {
    const char16_t* window;
    const char16_t* titles;
    TitlePlace place;
};

inline constexpr SheetPictures kSheetPictures[] = {
    {u"TTaisyoksn", kCrosswise, TitlePlace::Top},
    {u"GyomuKukan", kCrosswise, TitlePlace::Top},
    {u"Gyo_Tei_Ryo_JikiItiran", kCrosswise, TitlePlace::Top},
    {u"Cho_Kon_JikiItiran", kCrosswise, TitlePlace::Top},
    {u"Toku_Ichiran", u"Image1=0 Image2=1", TitlePlace::Top},
    {u"CyosaGaiyo", u"Image2=0", TitlePlace::BesideButtons},
    // the staff and adviser lists, the photo sheet, the location maps, the
    // confirmation sheets and the important locations have none
    {u"All_K_Chosa", kNoTitles, TitlePlace::Top},
    {u"All_K_Adviser", kNoTitles, TitlePlace::Top},
    {u"All_Pic_Hyo", kNoTitles, TitlePlace::Top},
    {u"All_TikuItizu", kNoTitles, TitlePlace::Top},
    {u"SyudanBunpuZu", kNoTitles, TitlePlace::Top},
    {u"CyosaTikugai", kNoTitles, TitlePlace::Top},
    {u"Sonota_SKakuninHyo", kNoTitles, TitlePlace::Top},
    {u"All_JyuyoIti", kNoTitles, TitlePlace::Top},
};

// The title pictures the tables above give a window of an edition, by
// name, sorted; found false when they do not list the window.
inline QStringList TabledTitlePictures(const QString& window, bool dam, bool* found)
{
    const auto names = [](const char16_t* titles) {
        QStringList out;
        for (const QString& t : QString::fromUtf16(titles).split(u' ', Qt::SkipEmptyParts)) out << t.section(u'=', 0, 0);
        out.sort();
        return out;
    };
    *found = true;
    for (const FormPictures& f : kFormPictures)
        if ((f.editions & (dam ? kDam : kRiver)) && window == QString::fromUtf16(f.window)) return names(f.titles);
    for (const SheetPictures& s : kSheetPictures)
        if (window == QString::fromUtf16(s.window)) return names(s.titles);
    *found = false;
    return {};
}

}  // namespace fendle::test
