#pragma once
// The district texts the amphibian sheets (sighting and trap, through their
// district block) and the insect sheet write alike: a feature of a district
// side and the area of a present pond, wando or spring.

#include <QString>

namespace fendle {

class Recordset;

// A feature of a district side: the whenYes text where its flag is set
// (-1), else "無".
QString DistrictFeatureText(Recordset& rs, const QString& flag, const QString& whenYes);
// The area of a present pond, wando or spring: its number and "㎡", or "有"
// when none was measured (Null, or the 0 older saves wrote for an empty
// box; never "㎡" alone, never "0㎡").
QString DistrictFeatureArea(Recordset& rs, const QString& name);

}  // namespace fendle
