-- Columns of the shared survey sheets kept per project: the location-map pictures, the important
-- locations and the field-survey overview. The tables themselves are created with the survey tables.

-- File name (at most 25 characters, no folder) of the district location-map picture.

-- File name of the colony and important-species location-map picture.

-- Date, title and description of an important location; 整列番号 is the row's place on the sheet.

-- The overview of the field-survey results and the information on important species.

-- One row per project in the picture and overview tables.
CREATE UNIQUE INDEX "UX_調査地区位置図_業務コード" ON "T_調査地区位置図" ("業務コード");
CREATE UNIQUE INDEX "UX_集団分布地位置図_業務コード" ON "T_集団分布地位置図" ("業務コード");
CREATE UNIQUE INDEX "UX_現地調査結果の概要_業務コード" ON "T_現地調査結果の概要" ("業務コード");
