-- Columns of the shared survey sheets kept per project: the location-map pictures, the important
-- locations and the field-survey overview. The tables themselves are created with the survey tables.

-- File name (at most 25 characters, no folder) of the district location-map picture.
ALTER TABLE "T_調査地区位置図" ADD COLUMN "ファイル名" TEXT(25);

-- File name of the colony and important-species location-map picture.
ALTER TABLE "T_集団分布地位置図" ADD COLUMN "ファイル名" TEXT(25);

-- Date, title and description of an important location; 整列番号 is the row's place on the sheet.
ALTER TABLE "T_重要な位置情報" ADD COLUMN "調査年月日" DATETIME;
ALTER TABLE "T_重要な位置情報" ADD COLUMN "表題" TEXT(255);
ALTER TABLE "T_重要な位置情報" ADD COLUMN "内容" MEMO;
ALTER TABLE "T_重要な位置情報" ADD COLUMN "整列番号" INTEGER;

-- The overview of the field-survey results and the information on important species.
ALTER TABLE "T_現地調査結果の概要" ADD COLUMN "概要" MEMO;
ALTER TABLE "T_現地調査結果の概要" ADD COLUMN "重要種に関する情報" MEMO;

-- One row per project in the picture and overview tables.
CREATE UNIQUE INDEX "UX_調査地区位置図_業務コード" ON "T_調査地区位置図" ("業務コード");
CREATE UNIQUE INDEX "UX_集団分布地位置図_業務コード" ON "T_集団分布地位置図" ("業務コード");
CREATE UNIQUE INDEX "UX_現地調査結果の概要_業務コード" ON "T_現地調査結果の概要" ("業務コード");
