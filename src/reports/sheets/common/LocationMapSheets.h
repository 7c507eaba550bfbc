#pragma once
// The location-map picture sheets: the district location
// map (調査地区位置図, A_ChosaIchizu, a picture every 35 rows of a template
// that holds its blocks) and the survey spot location map of the bird survey
// (調査箇所位置図, C_ChosaIchizu, one page per picture). Pictures come from
// the project's "Tiku" folder.

#include "reports/frame/ReportPictures.h"

#include <QString>

namespace fendle {

// The district map's picture pages over A:T.
struct DistrictMapLayout : PictureBlockPages {
    static constexpr long kLastColumn = 20;
};

struct SpotMapLayout {
    static constexpr long kPageRows = 49;
    static constexpr long kHeaderRows = 4;
    static constexpr long kLastColumn = 20;
};

// The sheet name of the spot map in the dam edition.
inline const char16_t* const kDamSpotMapSheetName = u"調査地区位置図";

bool A_ChosaIchizu(const QString& sheetName);
bool C_ChosaIchizu(const QString& sheetName);

}  // namespace fendle
