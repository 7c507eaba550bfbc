-- Aggregation copies of the terrestrial-insect survey.
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 昆虫時期設定: copy of T_昆虫時期設定; names: 季節.
CREATE TABLE "T_昆虫時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_昆虫時期設定_業務コード_調査回" ON "T_昆虫時期設定" ("業務コード", "調査回");

-- 昆虫調査方法規格: copy of T_昆虫調査方法規格; names: 採集方法.
CREATE TABLE "T_昆虫調査方法規格" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "採集方法コード" SMALLINT,
    "使用機材" TEXT(255),
    "規格" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "特記事項" TEXT(255),
    "採集方法" TEXT(255)
);
CREATE INDEX "IX_昆虫調査方法規格_業務コード" ON "T_昆虫調査方法規格" ("業務コード");

-- 昆虫調査地区: copy of T_昆虫調査地区; names: 河川名, ダム湖環境エリア区分名, 河川形態.
CREATE TABLE "T_昆虫地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態その他" TEXT(20),
    "河床勾配" INTEGER,
    "高水護岸の有無1" SMALLINT,
    "高水護岸の有無2" SMALLINT,
    "低水護岸の有無1" SMALLINT,
    "低水護岸の有無2" SMALLINT,
    "高水植生の有無1" SMALLINT,
    "高水植生の有無2" SMALLINT,
    "低水植生の有無1" SMALLINT,
    "低水植生の有無2" SMALLINT,
    "高水植生1" TEXT(100),
    "高水植生2" TEXT(100),
    "低水植生1" TEXT(100),
    "低水植生2" TEXT(100),
    "堤外池の有無" YESNO DEFAULT 0,
    "堤外ワンドの有無" YESNO DEFAULT 0,
    "堤外湧水の有無" YESNO DEFAULT 0,
    "堤外池の面積" INTEGER,
    "堤外ワンドの面積" INTEGER,
    "堤外湧水の面積" INTEGER,
    "堤外河原の有無" SMALLINT,
    "堤外池の有無2" YESNO DEFAULT 0,
    "堤外ワンドの有無2" YESNO DEFAULT 0,
    "堤外湧水の有無2" YESNO DEFAULT 0,
    "堤外池の面積2" INTEGER,
    "堤外ワンドの面積2" INTEGER,
    "堤外湧水の面積2" INTEGER,
    "堤外河原の有無2" SMALLINT,
    "堤外中州の有無" SMALLINT,
    "堤外横断施設の有無" SMALLINT,
    "堤外横断施設1" TEXT(100),
    "堤外地の状況101" TEXT(3),
    "堤外地の状況102" TEXT(3),
    "堤外地の状況103" TEXT(3),
    "堤外地の状況104" TEXT(3),
    "堤外地の状況105" TEXT(3),
    "堤外地の状況106" TEXT(3),
    "堤外地の状況107" TEXT(3),
    "堤外地の状況108" TEXT(3),
    "堤外地の状況109" TEXT(3),
    "堤外地の状況110" TEXT(3),
    "堤外地の状況111" TEXT(3),
    "堤外地の状況112" TEXT(3),
    "堤外地の状況113" TEXT(3),
    "堤外地の状況114" TEXT(3),
    "堤外地の状況115" TEXT(3),
    "堤外地の状況116" TEXT(3),
    "堤外地の状況117" TEXT(3),
    "堤外地の状況118" TEXT(3),
    "堤外地の状況201" TEXT(3),
    "堤外地の状況202" TEXT(3),
    "堤外地の状況203" TEXT(3),
    "堤外地の状況204" TEXT(3),
    "堤外地の状況205" TEXT(3),
    "堤外地の状況206" TEXT(3),
    "堤外地の状況207" TEXT(3),
    "堤外地の状況208" TEXT(3),
    "堤外地の状況209" TEXT(3),
    "堤外地の状況210" TEXT(3),
    "堤外地の状況211" TEXT(3),
    "堤外地の状況212" TEXT(3),
    "堤外地の状況213" TEXT(3),
    "堤外地の状況214" TEXT(3),
    "堤外地の状況215" TEXT(3),
    "堤外地の状況216" TEXT(3),
    "堤外地の状況217" TEXT(3),
    "堤外地の状況218" TEXT(3),
    "堤内地の状況101" TEXT(3),
    "堤内地の状況102" TEXT(3),
    "堤内地の状況103" TEXT(3),
    "堤内地の状況104" TEXT(3),
    "堤内地の状況105" TEXT(3),
    "堤内地の状況106" TEXT(3),
    "堤内地の状況107" TEXT(3),
    "堤内地の状況108" TEXT(3),
    "堤内地の状況109" TEXT(3),
    "堤内地の状況110" TEXT(3),
    "堤内地の状況111" TEXT(3),
    "堤内地の状況112" TEXT(3),
    "堤内地の状況113" TEXT(3),
    "堤内地の状況114" TEXT(3),
    "堤内地の状況115" TEXT(3),
    "堤内地の状況116" TEXT(3),
    "堤内地の状況117" TEXT(3),
    "堤内地の状況118" TEXT(3),
    "堤内地の状況201" TEXT(3),
    "堤内地の状況202" TEXT(3),
    "堤内地の状況203" TEXT(3),
    "堤内地の状況204" TEXT(3),
    "堤内地の状況205" TEXT(3),
    "堤内地の状況206" TEXT(3),
    "堤内地の状況207" TEXT(3),
    "堤内地の状況208" TEXT(3),
    "堤内地の状況209" TEXT(3),
    "堤内地の状況210" TEXT(3),
    "堤内地の状況211" TEXT(3),
    "堤内地の状況212" TEXT(3),
    "堤内地の状況213" TEXT(3),
    "堤内地の状況214" TEXT(3),
    "堤内地の状況215" TEXT(3),
    "堤内地の状況216" TEXT(3),
    "堤内地の状況217" TEXT(3),
    "堤内地の状況218" TEXT(3),
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "調査環境1" TEXT(3),
    "調査環境2" TEXT(3),
    "調査環境3" TEXT(3),
    "調査環境4" TEXT(3),
    "調査環境5" TEXT(3),
    "調査環境6" TEXT(3),
    "調査環境7" TEXT(3),
    "調査環境8" TEXT(3),
    "調査環境9" TEXT(3),
    "調査環境10" TEXT(3),
    "調査環境11" TEXT(3),
    "調査環境12" TEXT(3),
    "調査環境13" TEXT(3),
    "調査環境14" TEXT(3),
    "調査環境15" TEXT(3),
    "調査環境16" TEXT(3),
    "調査環境17" TEXT(3),
    "調査環境18" TEXT(3),
    "調査環境その他" TEXT(100),
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "その他状況" TEXT(100),
    "その他状況2" TEXT(100),
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "河川形態" TEXT(255)
);
CREATE INDEX "IX_昆虫地区_業務コード_調査地区" ON "T_昆虫地区" ("業務コード", "調査地区");

-- 昆虫調査回: copy of T_昆虫調査回; names: 季節, 天候, 風の状況.
CREATE TABLE "T_昆虫回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(255),
    "気温" DOUBLE,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "特記事項" LONGTEXT,
    "季節" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255)
);
CREATE INDEX "IX_昆虫回_業務コード_調査地区_調査回" ON "T_昆虫回" ("業務コード", "調査地区", "調査回");

-- 昆虫調査採集: copy of T_昆虫調査採集; names: 採集方法.
CREATE TABLE "T_昆虫採集" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "採集方法コード" SMALLINT,
    "箇所番号" SMALLINT,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "調査時刻1" DATETIME,
    "調査時刻2" DATETIME,
    "群落コード" SMALLINT,
    "回収個数" INTEGER,
    "備考" TEXT(255),
    "整列番号" INTEGER,
    "採集方法" TEXT(255)
);
CREATE INDEX "IX_昆虫採集_業務コード_調査地区_調査回" ON "T_昆虫採集" ("業務コード", "調査地区", "調査回");

-- 昆虫調査結果: copy of T_昆虫調査結果 with 業務コード, 調査地区, 調査回, 採集番号 of T_昆虫調査設定.
CREATE TABLE "T_昆虫結果" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "個体数" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER
);
CREATE INDEX "IX_昆虫結果_業務コード_調査地区_調査回" ON "T_昆虫結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_昆虫結果_調査設定ID" ON "T_昆虫結果" ("調査設定ID");

-- 昆虫標本管理表: copy of T_昆虫標本管理表; names: 河川名.
CREATE TABLE "T_昆虫標本管理表" (
    "標本ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "採集地の地名" TEXT(255),
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "採集者氏名" TEXT(255),
    "採集者所属" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255),
    "標本の形式" TEXT(255),
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_昆虫標本管理表_業務コード_調査地区" ON "T_昆虫標本管理表" ("業務コード", "調査地区");

-- ---- Confirmation-status lists ----
-- The insect result rows with their individuals and the collection method
-- of their catch.
CREATE VIEW "Q_昆虫_調査結果" AS
SELECT r."業務コード", r."目録階層コード", r."種コード", r."種名", r."調査地区", r."調査回",
       COALESCE(r."個体数", 0) AS "個体数", COALESCE(c."採集方法コード", 0) AS "採集方法コード"
FROM "T_昆虫結果" r
LEFT JOIN "T_昆虫採集" c ON c."業務コード" = r."業務コード" AND c."調査地区" = r."調査地区" AND c."調査回" = r."調査回"
                          AND c."採集番号" = r."採集番号";

-- ---------------------------------------------------------------------------
-- Sheet copies of insects: the field survey sheets and the survey execution
-- lists. Codes of -1 (none chosen) read as Null, but for 汽水域の有無, which
-- goes as stored: never chosen (-1) prints nothing, chosen as 0 prints 無.
-- ---------------------------------------------------------------------------

-- The districts: the bank fields as the sheet names them, 堤外横断施設2 Null
-- (a district keeps one crossing facility, 堤外横断施設1).
CREATE VIEW "Q_昆虫_現地調査票_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."河川コード", D."河川名",
       D."距離1" AS "距離1", D."距離2" AS "距離2", D."総合調査地区", D."河床勾配", NULLIF(D."感潮の有無", -1) AS "感潮の有無",
       D."汽水域の有無", D."高水護岸の有無1", D."高水植生の有無1", D."高水植生1", D."低水護岸の有無1", D."低水植生の有無1",
       D."低水植生1", D."高水護岸の有無2", D."高水植生の有無2", D."高水植生2", D."低水護岸の有無2", D."低水植生の有無2", D."低水植生2", D."堤外池の有無",
       D."堤外池の面積", D."堤外ワンドの有無", D."堤外ワンドの面積", D."堤外湧水の有無", D."堤外湧水の面積", D."堤外河原の有無", D."堤外池の有無2",
       D."堤外池の面積2", D."堤外ワンドの有無2", D."堤外ワンドの面積2", D."堤外湧水の有無2", D."堤外湧水の面積2", D."堤外河原の有無2", D."堤外中州の有無",
       D."堤外横断施設の有無", D."堤外横断施設1", NULL AS "堤外横断施設2", D."堤外地の状況101", D."堤外地の状況102", D."堤外地の状況103",
       D."堤外地の状況104", D."堤外地の状況105", D."堤外地の状況106", D."堤外地の状況107", D."堤外地の状況108", D."堤外地の状況109",
       D."堤外地の状況110", D."堤外地の状況111", D."堤外地の状況112", D."堤外地の状況113", D."堤外地の状況114", D."堤外地の状況115",
       D."堤外地の状況116", D."堤外地の状況117", D."堤外地の状況118", D."堤外地の状況201", D."堤外地の状況202", D."堤外地の状況203",
       D."堤外地の状況204", D."堤外地の状況205", D."堤外地の状況206", D."堤外地の状況207", D."堤外地の状況208", D."堤外地の状況209",
       D."堤外地の状況210", D."堤外地の状況211", D."堤外地の状況212", D."堤外地の状況213", D."堤外地の状況214", D."堤外地の状況215",
       D."堤外地の状況216", D."堤外地の状況217", D."堤外地の状況218", D."堤内地の状況101", D."堤内地の状況102", D."堤内地の状況103",
       D."堤内地の状況104", D."堤内地の状況105", D."堤内地の状況106", D."堤内地の状況107", D."堤内地の状況108", D."堤内地の状況109",
       D."堤内地の状況110", D."堤内地の状況111", D."堤内地の状況112", D."堤内地の状況113", D."堤内地の状況114", D."堤内地の状況115",
       D."堤内地の状況116", D."堤内地の状況117", D."堤内地の状況118", D."堤内地の状況201", D."堤内地の状況202", D."堤内地の状況203",
       D."堤内地の状況204", D."堤内地の状況205", D."堤内地の状況206", D."堤内地の状況207", D."堤内地の状況208", D."堤内地の状況209",
       D."堤内地の状況210", D."堤内地の状況211", D."堤内地の状況212", D."堤内地の状況213", D."堤内地の状況214", D."堤内地の状況215",
       D."堤内地の状況216", D."堤内地の状況217", D."堤内地の状況218", D."調査環境1", D."調査環境2", D."調査環境3", D."調査環境4", D."調査環境5",
       D."調査環境6", D."調査環境7", D."調査環境8", D."調査環境9", D."調査環境10", D."調査環境11", D."調査環境12", D."調査環境13",
       D."調査環境14", D."調査環境15", D."調査環境16", D."調査環境17", D."調査環境18"
FROM "T_昆虫地区" AS D;

-- The rounds with the period's 季節その他, weather and wind by name.
CREATE VIEW "Q_昆虫_現地調査票_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", NULLIF(R."季節コード", -1) AS "季節コード", P."季節その他",
       R."調査年月日1", R."調査年月日2", R."天候", NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", R."風の状況",
       NULLIF(R."風の状況コード", -1) AS "風の状況コード", R."風の状況その他", R."気温", R."特記事項"
FROM "T_昆虫回" AS R
LEFT JOIN "T_昆虫時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回";

-- 調査実施状況一覧表_1: the districts, the section's name as the fish list
-- gives it (T_区間設定 by 区分コード); 調査方法No is computed by the copy.
CREATE VIEW "Q_昆虫_調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."河川コード", D."河川名", K."環境区分" AS "河川環境縦断区分",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名", D."距離1", D."距離2",
       D."総合調査地区", D."河床勾配", D."河川形態", D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", D."汽水域の有無", D."特徴", D."選定根拠",
       D."前回対応", D."全体対応"
FROM "T_昆虫地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分";

-- 調査実施状況一覧表_3: the collection methods in their order.
CREATE VIEW "Q_昆虫_調査実施状況一覧表_3" AS
SELECT M."業務コード", M."整列番号", M."採集方法", M."使用機材", M."規格", M."地区番号", M."調査回", M."特記事項"
FROM "T_昆虫調査方法規格" AS M;

-- ---------------------------------------------------------------------------
-- Field survey sheet 2 and the identification records. Texts the sheets join
-- or convert are '' never Null.
-- ---------------------------------------------------------------------------

-- Sheet 2, river form: each district's rounds with the district's distance,
-- comprehensive-district flag and gradient.
CREATE VIEW "Q_昆虫_現地調査票2" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."調査年月日1", R."調査年月日2",
       D."総合調査地区", D."距離1", D."距離2", D."河床勾配"
FROM "T_昆虫回" AS R
JOIN "T_昆虫地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

-- Sheet 2, dam form: the rounds with their weather, wind and air temperature.
CREATE VIEW "Q_昆虫_現地調査票2_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."調査年月日1", R."調査年月日2",
       NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", R."天候", NULLIF(R."風の状況コード", -1) AS "風の状況コード",
       R."風の状況その他", R."風の状況", R."気温"
FROM "T_昆虫回" AS R
JOIN "T_昆虫地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

-- Identification records, sheets: each district's rounds.
CREATE VIEW "Q_昆虫_同定結果記録票_1" AS
SELECT R."業務コード", R."調査地区", D."地区番号", D."地区名", R."調査回", R."調査年月日1", R."調査年月日2", R."特記事項"
FROM "T_昆虫回" AS R
JOIN "T_昆虫地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

-- Identification records, taxon rows: the results with their collection's
-- method and community (0 when none was chosen), 個体数 never Null.
CREATE VIEW "Q_昆虫_同定結果記録票_3" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."目録階層コード", R."種コード",
       CASE WHEN C."採集方法コード" IS NULL OR C."採集方法コード" < 0 THEN 0 ELSE C."採集方法コード" END AS "採集方法コード",
       CASE WHEN C."群落コード" IS NULL OR C."群落コード" < 0 THEN 0 ELSE C."群落コード" END AS "群落コード",
       COALESCE(R."個体数", 0) AS "個体数", COALESCE(R."備考", '') AS "備考", R."入力順2", R."採集番号"
FROM "T_昆虫結果" AS R
LEFT JOIN "T_昆虫採集" AS C ON C."業務コード" = R."業務コード" AND C."調査地区" = R."調査地区" AND C."調査回" = R."調査回"
                            AND C."採集番号" = R."採集番号";

-- 調査時期: the periods with the first and last date of their rounds
-- ("yyyy/mm/dd");
-- 地区番号 and 調査方法No are computed by the copy.
CREATE VIEW "Q_昆虫_調査時期" AS
SELECT P."業務コード", P."調査回", P."季節", P."季節その他", NULLIF(P."季節コード", -1) AS "季節コード", P."選定根拠",
       (SELECT strftime('%Y/%m/%d', Min(R."調査年月日1")) FROM "T_昆虫回" AS R
         WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回") AS "調査年月日1",
       (SELECT strftime('%Y/%m/%d', Max(IFNULL(R."調査年月日2", R."調査年月日1"))) FROM "T_昆虫回" AS R
         WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回") AS "調査年月日2"
FROM "T_昆虫時期設定" AS P;
