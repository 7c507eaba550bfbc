-- Aggregation copies of the benthic-animal survey (both editions).
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 底生時期設定: copy of T_底生時期設定; names: 季節.
CREATE TABLE "T_底生時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_底生時期設定_業務コード_調査回" ON "T_底生時期設定" ("業務コード", "調査回");

-- 底生時期設定（ダム湖）: copy of T_底生時期設定_ダム湖; names: 季節.
CREATE TABLE "T_底生時期設定_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節その他" TEXT(20),
    "時期" TEXT(80),
    "選定根拠" LONGTEXT,
    "季節" TEXT(255)
);
CREATE INDEX "IX_底生時期設定_ダム湖_業務コード_調査回" ON "T_底生時期設定_ダム湖" ("業務コード", "調査回");

-- 底生調査方法: copy of T_底生調査方法.
CREATE TABLE "T_底生調査方法" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "調査区分コード" SMALLINT,
    "調査方法" TEXT(255),
    "構造" TEXT(255),
    "特記事項" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255)
);
CREATE INDEX "IX_底生調査方法_業務コード" ON "T_底生調査方法" ("業務コード");

-- 底生調査地区: copy of T_底生調査地区; names: 河川名, ダム湖環境エリア区分名, セグメント区分, 河川形態, 干潟の河床材料.
CREATE TABLE "T_底生地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER,
    "セグメント区分コード" SMALLINT,
    "セグメント区分その他" TEXT(20),
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態その他" TEXT(20),
    "干潟の有無" SMALLINT,
    "干潟の河床材料コード" SMALLINT,
    "干潟の河床材料その他" TEXT(20),
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "市区町村名" TEXT(255),
    "Flag" INTEGER,
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "セグメント区分" TEXT(255),
    "河川形態" TEXT(255),
    "干潟の河床材料" TEXT(255)
);
CREATE INDEX "IX_底生地区_業務コード_調査地区" ON "T_底生地区" ("業務コード", "調査地区");

-- 底生調査回: copy of T_底生調査回; names: 季節, 天候.
CREATE TABLE "T_底生回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "特記事項" LONGTEXT,
    "水温" DOUBLE,
    "電気伝導度" DOUBLE,
    "気温" DOUBLE,
    "水際の状況101" TEXT(255),
    "水際の状況102" TEXT(255),
    "水際の状況103" TEXT(255),
    "水際の状況104" TEXT(255),
    "水際の状況105" TEXT(255),
    "水際の状況106" TEXT(255),
    "水際の状況107" TEXT(255),
    "水際の状況108" TEXT(255),
    "水際の状況109" TEXT(255),
    "水際の状況110" TEXT(255),
    "水際の状況111" TEXT(255),
    "水際の状況112" TEXT(255),
    "水際の状況113" TEXT(255),
    "水際の状況114" TEXT(255),
    "水際の状況115" TEXT(255),
    "水際の状況116" TEXT(255),
    "水際の状況117" TEXT(255),
    "水際の状況118" TEXT(255),
    "水際の状況119" TEXT(255),
    "水際の状況120" TEXT(255),
    "水際の状況121" TEXT(255),
    "水際の状況122" TEXT(255),
    "水際の状況123" TEXT(255),
    "水際の状況124" TEXT(255),
    "水際の状況125" TEXT(255),
    "水際の状況126" TEXT(255),
    "水際の状況127" TEXT(255),
    "水際の状況128" TEXT(255),
    "水際の状況129" TEXT(255),
    "季節" TEXT(255),
    "天候" TEXT(255)
);
CREATE INDEX "IX_底生回_業務コード_調査地区_調査回" ON "T_底生回" ("業務コード", "調査地区", "調査回");

-- 底生調査回（ダム湖）: copy of T_底生調査回_ダム湖; names: 季節, 天候, 底質の性状.
CREATE TABLE "T_底生回_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "特記事項" LONGTEXT,
    "水温" DOUBLE,
    "水際の状況101" TEXT(255),
    "水際の状況102" TEXT(255),
    "水際の状況103" TEXT(255),
    "水際の状況104" TEXT(255),
    "水際の状況105" TEXT(255),
    "水際の状況106" TEXT(255),
    "水際の状況107" TEXT(255),
    "水際の状況108" TEXT(255),
    "水際の状況109" TEXT(255),
    "水際の状況110" TEXT(255),
    "水際の状況111" TEXT(255),
    "水際の状況112" TEXT(255),
    "水際の状況113" TEXT(255),
    "水際の状況114" TEXT(255),
    "水際の状況115" TEXT(255),
    "水際の状況116" TEXT(255),
    "水際の状況117" TEXT(255),
    "水際の状況118" TEXT(255),
    "水際の状況119" TEXT(255),
    "水際の状況120" TEXT(255),
    "水際の状況121" TEXT(255),
    "水際の状況122" TEXT(255),
    "水際の状況123" TEXT(255),
    "水際の状況124" TEXT(255),
    "水際の状況125" TEXT(255),
    "水際の状況126" TEXT(255),
    "水際の状況127" TEXT(255),
    "水際の状況128" TEXT(255),
    "水際の状況129" TEXT(255),
    "貯水位" DOUBLE,
    "透明度" DOUBLE,
    "水深" DOUBLE,
    "底質の性状コード" INTEGER,
    "底質の性状その他" TEXT(255),
    "底質の性状1" INTEGER,
    "底質の性状2" INTEGER,
    "酸化層厚" DOUBLE,
    "泥色" TEXT(255),
    "臭気" TEXT(255),
    "泥温" DOUBLE,
    "気温" DOUBLE,
    "季節" TEXT(255),
    "天候" TEXT(255),
    "底質の性状" TEXT(255)
);
CREATE INDEX "IX_底生回_ダム湖_業務コード_調査地区_調査回" ON "T_底生回_ダム湖" ("業務コード", "調査地区", "調査回");

-- 底生調査回状況（ダム湖）: copy of T_底生調査回状況.
CREATE TABLE "T_底生調査回状況" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "整列番号" INTEGER,
    "水温" DOUBLE,
    "水深" DOUBLE
);
CREATE INDEX "IX_底生調査回状況_業務コード_調査地区_調査回" ON "T_底生調査回状況" ("業務コード", "調査地区", "調査回");

-- 底生調査箇所: copy of T_底生調査箇所; names: 水域環境区分, 底生環境区分, 底生調査区分, 水域環境河床型,
-- 河床材料記号1-3 (the bed materials' symbols) and 礫の状態1-3 (the gravel states' names).
CREATE TABLE "T_底生箇所" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "底生環境区分コード" SMALLINT,
    "底生環境区分その他" TEXT(255),
    "規格1" SMALLINT,
    "規格2" SMALLINT,
    "規格3" SMALLINT,
    "水域環境河床型コード" INTEGER,
    "流速" DOUBLE,
    "河床材料コード1" SMALLINT,
    "河床材料コード2" SMALLINT,
    "河床材料コード3" SMALLINT,
    "礫の状況コード1" SMALLINT,
    "礫の状況コード2" SMALLINT,
    "礫の状況コード3" SMALLINT,
    "水深" DOUBLE,
    "湿重量" DOUBLE,
    "備考" TEXT(255),
    "環境の有無" SMALLINT,
    "採集の実施" SMALLINT,
    "理由" TEXT(255),
    "採集面積" DOUBLE,
    "全体の面積" DOUBLE,
    "整列番号" INTEGER,
    "水域環境区分" TEXT(255),
    "底生環境区分" TEXT(255),
    "底生調査区分" TEXT(255),
    "水域環境河床型" TEXT(255),
    "河床材料記号1" TEXT(255),
    "河床材料記号2" TEXT(255),
    "河床材料記号3" TEXT(255),
    "礫の状態1" TEXT(255),
    "礫の状態2" TEXT(255),
    "礫の状態3" TEXT(255)
);
CREATE INDEX "IX_底生箇所_業務コード_調査地区_調査回" ON "T_底生箇所" ("業務コード", "調査地区", "調査回");

-- 底生調査箇所（ダム湖）: copy of T_底生調査箇所_ダム湖; names: 水域環境区分ダム湖, 底生調査区分, 底生採集方法.
CREATE TABLE "T_底生箇所_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "整列番号" INTEGER,
    "水域環境区分その他" TEXT(255),
    "環境の有無" INTEGER,
    "採集の実施" INTEGER,
    "理由" TEXT(255),
    "採集面積" DOUBLE,
    "全体の面積" DOUBLE,
    "備考_定性" TEXT(255),
    "底生採集方法コード" INTEGER,
    "底生採集方法その他" TEXT(255),
    "規格1" SMALLINT,
    "規格2" SMALLINT,
    "規格3" SMALLINT,
    "湿重量" DOUBLE,
    "備考" TEXT(255),
    "水域環境区分ダム湖" TEXT(255),
    "底生調査区分" TEXT(255),
    "底生採集方法" TEXT(255)
);
CREATE INDEX "IX_底生箇所_ダム湖_業務コード_調査地区_調査回" ON "T_底生箇所_ダム湖" ("業務コード", "調査地区", "調査回");

-- 底生調査結果: copy of T_底生調査結果 with 業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号 of T_底生調査設定.
CREATE TABLE "T_底生結果" (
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
    "箇所番号" INTEGER,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER
);
CREATE INDEX "IX_底生結果_業務コード_調査地区_調査回" ON "T_底生結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_底生結果_調査設定ID" ON "T_底生結果" ("調査設定ID");

-- 底生調査結果（ダム湖）: copy of T_底生調査結果_ダム湖 with 業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号 of T_底生調査設定.
CREATE TABLE "T_底生結果_ダム湖" (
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
    "箇所番号" INTEGER,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER
);
CREATE INDEX "IX_底生結果_ダム湖_業務コード_調査地区_調査回" ON "T_底生結果_ダム湖" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_底生結果_ダム湖_調査設定ID" ON "T_底生結果_ダム湖" ("調査設定ID");

-- 底生重要種標本管理表: copy of T_底生重要種標本管理表; names: 河川名.
CREATE TABLE "T_底生重要種標本管理表" (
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
    "コドラート番号" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_底生重要種標本管理表_業務コード_調査地区" ON "T_底生重要種標本管理表" ("業務コード", "調査地区");

-- 底生標本管理表: copy of T_底生標本管理表; names: 河川名.
CREATE TABLE "T_底生標本管理表" (
    "標本ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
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
    "備考" TEXT(255),
    "標本の形式" TEXT(255),
    "分類群" TEXT(255),
    "河川コード" INTEGER,
    "コドラート番号" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_底生標本管理表_業務コード_調査地区" ON "T_底生標本管理表" ("業務コード", "調査地区");

-- ---------------------------------------------------------------------------
-- Detailed confirmation status by district (調査地区別詳細確認状況一覧表):
-- _1 the districts, _2 the districts' rounds (one block each; Flag 1 a lake
-- district, whose samples and counts come from the "_ダム湖" twins), _4 the
-- samples of a round (a quadrat of a collection class in a water-environment
-- class), _5 the individuals of each taxon in each sample with the sample's
-- first wet weight and area (numbers never Null).
-- ---------------------------------------------------------------------------
CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分",
       IFNULL(D."Flag", 0) AS "Flag"
FROM "T_底生地区" AS D ORDER BY D."業務コード", D."調査地区";

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_1_ダム湖" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分",
       IFNULL(D."Flag", 0) AS "Flag"
FROM "T_底生地区" AS D WHERE IFNULL(D."Flag", 0) <> 0 ORDER BY D."業務コード", D."調査地区";

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", 0 AS "Flag", R."季節", R."調査年月日1", R."調査年月日2"
FROM "T_底生回" AS R INNER JOIN "T_底生地区" AS D ON R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
WHERE IFNULL(D."Flag", 0) = 0;

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_2_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", 1 AS "Flag", R."季節", R."調査年月日1", R."調査年月日2"
FROM "T_底生回_ダム湖" AS R INNER JOIN "T_底生地区" AS D ON R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
WHERE IFNULL(D."Flag", 0) <> 0;

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_4" AS
SELECT S."業務コード", S."調査地区", S."調査回", IFNULL(S."水域環境区分コード", 0) AS "水域環境区分コード",
       Min(S."水域環境区分") AS "水域環境区分名", IFNULL(S."底生調査区分コード", 0) AS "底生調査区分コード",
       IFNULL(S."コドラート番号", 0) AS "コドラート番号"
FROM "T_底生箇所" AS S
GROUP BY S."業務コード", S."調査地区", S."調査回", IFNULL(S."水域環境区分コード", 0), IFNULL(S."底生調査区分コード", 0),
         IFNULL(S."コドラート番号", 0)
ORDER BY S."業務コード", S."調査地区", S."調査回", 4, 7, 6;

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_4_ダム湖" AS
SELECT S."業務コード", S."調査地区", S."調査回", IFNULL(S."水域環境区分コード", 0) AS "水域環境区分コード",
       Min(S."水域環境区分ダム湖") AS "水域環境区分名", IFNULL(S."底生調査区分コード", 0) AS "底生調査区分コード",
       IFNULL(S."コドラート番号", 0) AS "コドラート番号"
FROM "T_底生箇所_ダム湖" AS S
GROUP BY S."業務コード", S."調査地区", S."調査回", IFNULL(S."水域環境区分コード", 0), IFNULL(S."底生調査区分コード", 0),
         IFNULL(S."コドラート番号", 0)
ORDER BY S."業務コード", S."調査地区", S."調査回", 4, 7, 6;

-- Counts of each sample and taxon, with the wet weight and area of the
-- sample's own place rows (same spot, kind, water area and quadrat: the spot's
-- other rows keep 0 in the columns of the other kind); 湿重量の先頭 is Null
-- when a place of the counts was not weighed (a weight nobody took is never 0).
CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_5" AS
SELECT R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0) AS "コドラート番号",
       IFNULL(R."底生調査区分コード", 0) AS "底生調査区分コード", IFNULL(R."水域環境区分コード", 0) AS "水域環境区分コード_集計用",
       R."目録階層コード", R."種コード", Sum(IFNULL(R."個体数", 0)) AS "個体数の合計",
       CASE WHEN Count(S."湿重量") = Count(*) THEN Min(S."湿重量") END AS "湿重量の先頭", IFNULL(Min(S."採集面積"), 0) AS "面積の先頭"
FROM "T_底生結果" AS R LEFT JOIN "T_底生箇所" AS S
  ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回" AND R."箇所番号" = S."箇所番号"
 AND IFNULL(R."底生調査区分コード", 0) = IFNULL(S."底生調査区分コード", 0)
 AND IFNULL(R."水域環境区分コード", 0) = IFNULL(S."水域環境区分コード", 0)
 AND IFNULL(R."コドラート番号", 0) = IFNULL(S."コドラート番号", 0)
WHERE R."種コード" IS NOT NULL
GROUP BY R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0), IFNULL(R."底生調査区分コード", 0),
         IFNULL(R."水域環境区分コード", 0), R."目録階層コード", R."種コード";

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_5_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0) AS "コドラート番号",
       IFNULL(R."底生調査区分コード", 0) AS "底生調査区分コード", IFNULL(R."水域環境区分コード", 0) AS "水域環境区分コード_集計用",
       R."目録階層コード", R."種コード", Sum(IFNULL(R."個体数", 0)) AS "個体数の合計",
       CASE WHEN Count(S."湿重量") = Count(*) THEN Min(S."湿重量") END AS "湿重量の先頭", IFNULL(Min(S."採集面積"), 0) AS "面積の先頭"
FROM "T_底生結果_ダム湖" AS R LEFT JOIN "T_底生箇所_ダム湖" AS S
  ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回" AND R."箇所番号" = S."箇所番号"
 AND IFNULL(R."底生調査区分コード", 0) = IFNULL(S."底生調査区分コード", 0)
 AND IFNULL(R."水域環境区分コード", 0) = IFNULL(S."水域環境区分コード", 0)
 AND IFNULL(R."コドラート番号", 0) = IFNULL(S."コドラート番号", 0)
WHERE R."種コード" IS NOT NULL
GROUP BY R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0), IFNULL(R."底生調査区分コード", 0),
         IFNULL(R."水域環境区分コード", 0), R."目録階層コード", R."種コード";

-- ---- Confirmation-status lists ----
-- River edition: the benthic result rows, quantitative samples (A, 底生調査区分
-- 1) and the others (B); dam edition: the rows of river-type districts and
-- those of the reservoir. Each row counts once.
CREATE VIEW "Q_底生_調査結果A" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", "調査回", "箇所番号", COALESCE("個体数", 0) AS "個体数"
FROM "T_底生結果" WHERE COALESCE("底生調査区分コード", 0) = 1;

CREATE VIEW "Q_底生_調査結果B" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", "調査回", "箇所番号", COALESCE("個体数", 0) AS "個体数"
FROM "T_底生結果" WHERE COALESCE("底生調査区分コード", 0) <> 1;

CREATE VIEW "Q_底生_調査結果" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", "調査回", "箇所番号", COALESCE("個体数", 0) AS "個体数"
FROM "T_底生結果";

CREATE VIEW "Q_底生_調査結果_ダム湖" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", "調査回", "箇所番号", COALESCE("個体数", 0) AS "個体数"
FROM "T_底生結果_ダム湖";

-- ===========================================================================
-- Saved queries the sheet editing of the benthic-animal survey reads: the
-- field survey sheets, the district lists, the identification record and
-- the survey-status lists (code columns with -1 read as Null; sample keys
-- and counts never Null). Flag 0 marks a river-type district, 1 a lake
-- district of the dam edition.

-- The survey-target class of a spot's 底生環境区分 (filled from the master
-- 底生環境区分 by the copy): the class a quadrat's species are counted under.
ALTER TABLE "T_底生箇所" ADD COLUMN "調査対象環境区分コード" INTEGER;

-- ---- Field survey sheet 1 ----
-- _1 the districts (river edition: all; dam edition: the river-type ones in
-- _河川域, the lake ones in （ダム湖）_1). 汽水域の有無 goes as stored in
-- every view here (never chosen: -1, which prints nothing).
CREATE VIEW "Q_底生動物_現地調査票1_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."距離1", D."距離2", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."緯度", D."経度", D."総合調査地区", D."河床勾配",
       D."セグメント区分", D."セグメント区分その他", NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", D."汽水域の有無",
       D."河川形態", D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード",
       NULLIF(D."干潟の有無", -1) AS "干潟の有無", NULLIF(D."干潟の河床材料コード", -1) AS "干潟の河床材料コード",
       D."干潟の河床材料その他", D."干潟の河床材料", IFNULL(D."Flag", 0) AS "Flag"
FROM "T_底生地区" AS D;

CREATE VIEW "Q_底生動物_現地調査票1_1_河川域" AS
SELECT * FROM "Q_底生動物_現地調査票1_1" WHERE "Flag" = 0;

CREATE VIEW "Q_底生動物_現地調査票1_1（ダム湖）_1" AS
SELECT * FROM "Q_底生動物_現地調査票1_1" WHERE "Flag" <> 0;

-- _2 the rounds of the river-type districts.
CREATE VIEW "Q_底生動物_現地調査票1_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", NULLIF(R."季節コード", -1) AS "季節コード", NULL AS "季節その他",
       R."調査年月日1" AS "調査年月日", R."調査年月日1", R."調査年月日2", R."調査時刻1", R."調査時刻2",
       R."天候", R."天候その他", NULLIF(R."天候コード", -1) AS "天候コード",
       R."電気伝導度", R."水温", R."気温", R."特記事項", NULL AS "備考"
FROM "T_底生回" AS R;

CREATE VIEW "Q_底生動物_現地調査票1_2_河川域" AS
SELECT Q.* FROM "Q_底生動物_現地調査票1_2" AS Q
INNER JOIN "T_底生地区" AS D ON D."業務コード" = Q."業務コード" AND D."調査地区" = Q."調査地区" AND IFNULL(D."Flag", 0) = 0;

-- _3 the quadrats of a round (底生調査区分 2): the bed materials by their
-- symbols and the gravel states by their names, as the copy looked them up.
CREATE VIEW "Q_底生動物_現地調査票1_3" AS
SELECT S."業務コード", S."調査地区", S."調査回", S."箇所番号", IFNULL(S."コドラート番号", 0) AS "コドラート番号",
       IFNULL(NULLIF(S."底生環境区分その他", ''), S."底生環境区分") AS "底生環境区分名", S."規格1", S."規格2", S."規格3",
       S."水域環境河床型", S."流速", S."河床材料記号1", S."河床材料記号2", S."河床材料記号3", S."礫の状態1", S."礫の状態2",
       S."礫の状態3", S."水深", S."備考"
FROM "T_底生箇所" AS S WHERE S."底生調査区分コード" = 2;

CREATE VIEW "Q_底生動物_現地調査票1_3_河川域" AS
SELECT Q.* FROM "Q_底生動物_現地調査票1_3" AS Q
INNER JOIN "T_底生地区" AS D ON D."業務コード" = Q."業務コード" AND D."調査地区" = Q."調査地区" AND IFNULL(D."Flag", 0) = 0;

-- Lake districts: the rounds with their water and sediment, the temperature
-- profile, the fixed-point collection methods (底生調査区分 3).
CREATE VIEW "Q_底生動物_現地調査票1_1（ダム湖）_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", NULLIF(R."季節コード", -1) AS "季節コード", NULL AS "季節その他",
       R."調査年月日1", R."調査年月日2", R."調査時刻1" AS "調査時刻１", R."調査時刻2" AS "調査時刻２",
       R."天候", R."天候その他", NULLIF(R."天候コード", -1) AS "天候コード", R."気温", R."貯水位", NULL AS "備考", R."透明度",
       R."水深", R."底質の性状", NULLIF(R."底質の性状コード", -1) AS "底質の性状コード", R."底質の性状その他", R."底質の性状1",
       R."底質の性状2", R."酸化層厚", R."泥色", R."臭気", R."泥温", R."特記事項"
FROM "T_底生回_ダム湖" AS R;

CREATE VIEW "Q_底生動物_現地調査票1_1（ダム湖）_3" AS
SELECT P."業務コード", P."調査地区", P."調査回", P."整列番号", P."水深", P."水温" FROM "T_底生調査回状況" AS P;

CREATE VIEW "Q_底生動物_現地調査票1_1（ダム湖）_4" AS
SELECT S."業務コード", S."調査地区", S."調査回", IFNULL(S."コドラート番号", 0) AS "コドラート番号", S."底生採集方法",
       S."底生採集方法その他", NULLIF(S."底生採集方法コード", -1) AS "底生採集方法コード", S."規格1", S."規格2", S."規格3"
FROM "T_底生箇所_ダム湖" AS S WHERE S."底生調査区分コード" = 3;

-- The district-round lists of the qualitative-collection checklists: each
-- district and round once (river-type rounds; lake rounds).
CREATE VIEW "Q_底生箇所" AS
SELECT DISTINCT R."業務コード", R."調査地区", R."調査回"
FROM "T_底生回" AS R INNER JOIN "T_底生地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE IFNULL(D."Flag", 0) = 0 ORDER BY R."業務コード", R."調査地区", R."調査回";

CREATE VIEW "Q_底生箇所_ダム湖" AS
SELECT DISTINCT R."業務コード", R."調査地区", R."調査回" FROM "T_底生回_ダム湖" AS R
ORDER BY R."業務コード", R."調査地区", R."調査回";

-- ---- Field survey sheet 2 (river edition) and the location map (dam) ----
CREATE VIEW "Q_底生動物_現地調査票2" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."季節", R."調査年月日1", R."調査年月日2",
       D."総合調査地区", D."距離1", D."距離2", D."河床勾配",
       NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード", D."セグメント区分その他", D."セグメント区分",
       NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."河川形態その他", D."河川形態",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", D."汽水域の有無",
       R."水際の状況101" AS "コンクリ護岸",
       R."水際の状況102" AS "鋼矢板",
       R."水際の状況103" AS "カゴ工",
       R."水際の状況104" AS "捨石工",
       R."水際の状況105" AS "木工",
       R."水際の状況106" AS "そだ工",
       R."水際の状況107" AS "その他",
       R."水際の状況108" AS "コンクリブロック",
       R."水際の状況109" AS "木工沈床",
       R."水際の状況110" AS "そだ沈床",
       R."水際の状況111" AS "その他2",
       R."水際の状況112" AS "抽水",
       R."水際の状況113" AS "浮葉",
       R."水際の状況114" AS "沈水",
       R."水際の状況115" AS "浮遊",
       R."水際の状況116" AS "ヨシ類",
       R."水際の状況117" AS "その他3",
       R."水際の状況118" AS "ヤナギ低木",
       R."水際の状況119" AS "ヤナギ高木",
       R."水際の状況120" AS "低木",
       R."水際の状況121" AS "広葉樹",
       R."水際の状況122" AS "針葉樹",
       R."水際の状況123" AS "竹林",
       R."水際の状況124" AS "根茎",
       R."水際の状況125" AS "岩盤",
       R."水際の状況126" AS "崖",
       R."水際の状況127" AS "石礫地",
       R."水際の状況128" AS "砂礫地",
       R."水際の状況129" AS "砂泥地"
FROM "T_底生回" AS R INNER JOIN "T_底生地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_底生動物_現地調査位置図" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", D."距離1" AS "距離１", D."距離2" AS "距離２", D."河床勾配",
       NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード", D."セグメント区分その他", D."セグメント区分",
       NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."河川形態その他", D."河川形態", R."季節",
       R."調査年月日1", R."調査年月日2", NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", R."天候",
       R."調査時刻1" AS "調査開始時刻", R."調査時刻2" AS "調査終了時刻"
FROM "T_底生回" AS R INNER JOIN "T_底生地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE IFNULL(D."Flag", 0) = 0
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", D."距離1", D."距離2", D."河床勾配",
       NULLIF(D."セグメント区分コード", -1), D."セグメント区分その他", D."セグメント区分",
       NULLIF(D."河川形態コード", -1), D."河川形態その他", D."河川形態", R."季節",
       R."調査年月日1", R."調査年月日2", NULLIF(R."天候コード", -1), R."天候その他", R."天候", R."調査時刻1", R."調査時刻2"
FROM "T_底生回_ダム湖" AS R INNER JOIN "T_底生地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE IFNULL(D."Flag", 0) <> 0;

-- ---- Field survey district lists: the periods, the districts of each
-- round, the sampling places of a district in a round (定量/定性 1 when a
-- quadrat / a collected qualitative class is there). River edition "_n_1",
-- dam edition "_n" with the lake rounds too.
CREATE VIEW "Q_底生動物_現地調査地区一覧_1_1" AS
SELECT P."業務コード", P."調査回", P."季節", P."時期" FROM "T_底生時期設定" AS P;

CREATE VIEW "Q_底生動物_現地調査地区一覧_1" AS
SELECT P."業務コード", P."調査回", P."季節", P."時期" FROM "T_底生時期設定" AS P
UNION ALL
SELECT L."業務コード", L."調査回", L."季節", L."時期" FROM "T_底生時期設定_ダム湖" AS L;

CREATE VIEW "Q_底生動物_現地調査地区一覧_2_1" AS
SELECT R."業務コード", R."調査回", R."調査地区", D."河川名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名",
       D."距離1", D."距離2", NULLIF(D."感潮の有無", -1) AS "感潮の有無", NULLIF(D."河川形態コード", -1) AS "河川形態コード",
       D."河川形態", D."河川形態その他"
FROM "T_底生回" AS R INNER JOIN "T_底生地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_底生動物_現地調査地区一覧_2" AS
SELECT * FROM "Q_底生動物_現地調査地区一覧_2_1"
UNION ALL
SELECT R."業務コード", R."調査回", R."調査地区", D."河川名", D."ダム湖環境エリア区分名", D."地区番号", D."地区名",
       D."距離1", D."距離2", NULLIF(D."感潮の有無", -1), NULLIF(D."河川形態コード", -1), D."河川形態", D."河川形態その他"
FROM "T_底生回_ダム湖" AS R INNER JOIN "T_底生地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_底生動物_現地調査地区一覧_3_1" AS
SELECT S."業務コード", S."調査回", S."調査地区", IFNULL(S."水域環境区分コード", 0) AS "水域環境区分コード", Min(S."整列番号") AS "整列番号",
       Min(S."水域環境区分") AS "水域環境区分", Min(IFNULL(NULLIF(S."底生環境区分その他", ''), S."底生環境区分")) AS "底生環境区分名",
       Max(CASE WHEN S."底生調査区分コード" = 2 THEN 1 ELSE 0 END) AS "定量",
       Max(CASE WHEN S."底生調査区分コード" = 1 AND IFNULL(S."採集の実施", 0) <> 0 THEN 1 ELSE 0 END) AS "定性"
FROM "T_底生箇所" AS S
GROUP BY S."業務コード", S."調査回", S."調査地区", IFNULL(S."水域環境区分コード", 0);

CREATE VIEW "Q_底生動物_現地調査地区一覧_3" AS
SELECT * FROM "Q_底生動物_現地調査地区一覧_3_1"
UNION ALL
SELECT S."業務コード", S."調査回", S."調査地区", IFNULL(S."水域環境区分コード", 0), Min(S."整列番号"), Min(S."水域環境区分ダム湖"),
       Min(IFNULL(NULLIF(S."水域環境区分その他", ''), S."水域環境区分ダム湖")),
       Max(CASE WHEN S."底生調査区分コード" = 3 THEN 1 ELSE 0 END),
       Max(CASE WHEN S."底生調査区分コード" = 1 AND IFNULL(S."採集の実施", 0) <> 0 THEN 1 ELSE 0 END)
FROM "T_底生箇所_ダム湖" AS S
GROUP BY S."業務コード", S."調査回", S."調査地区", IFNULL(S."水域環境区分コード", 0);

-- ---- Identification record ----
-- The species rows with their sample: district, round, quadrat, survey kind
-- and the class counted (水域環境区分コード_集計用: a qualitative row's own
-- class; a quadrat's the survey-target class of its spot's 底生環境区分;
-- 0 when none). The lake twin counts by the lake class.
CREATE VIEW "Q_底生_同定試料" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."箇所番号", IFNULL(R."コドラート番号", 0) AS "コドラート番号",
       IFNULL(R."底生調査区分コード", 0) AS "底生調査区分コード",
       CASE WHEN IFNULL(R."底生調査区分コード", 0) = 2 THEN
            IFNULL((SELECT S."調査対象環境区分コード" FROM "T_底生箇所" AS S WHERE S."業務コード" = R."業務コード"
                    AND S."調査地区" = R."調査地区" AND S."調査回" = R."調査回" AND S."箇所番号" = R."箇所番号"
                    AND S."底生調査区分コード" = 2 AND IFNULL(S."コドラート番号", 0) = IFNULL(R."コドラート番号", 0)
                    ORDER BY S.rowid LIMIT 1), 0)
            ELSE IFNULL(R."水域環境区分コード", 0) END AS "水域環境区分コード_集計用",
       R."目録階層コード", R."種コード", R."種名", IFNULL(R."個体数", 0) AS "個体数", R."備考", R."入力順2", R."入力順1", 0 AS "Flag"
FROM "T_底生結果" AS R;

CREATE VIEW "Q_底生_同定試料_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."箇所番号", IFNULL(R."コドラート番号", 0) AS "コドラート番号",
       IFNULL(R."底生調査区分コード", 0) AS "底生調査区分コード", IFNULL(R."水域環境区分コード", 0) AS "水域環境区分コード_集計用",
       R."目録階層コード", R."種コード", R."種名", IFNULL(R."個体数", 0) AS "個体数", R."備考", R."入力順2", R."入力順1", 1 AS "Flag"
FROM "T_底生結果_ダム湖" AS R;

-- Sheet 1: the samples, each once, with the district and the round's date.
CREATE VIEW "Q_底生動物_同定結果記録票_1" AS
SELECT X."業務コード", X."調査地区", X."調査回", X."コドラート番号", X."底生調査区分コード", X."水域環境区分コード_集計用", 0 AS "Flag",
       R."調査年月日1", R."調査年月日2", D."地区番号", D."地区名",
       D."ダム湖環境エリア区分名", K."底生調査区分" AS "区分名"
FROM (SELECT DISTINCT "業務コード", "調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用"
      FROM "Q_底生_同定試料") AS X
LEFT JOIN "T_底生地区" AS D ON D."業務コード" = X."業務コード" AND D."調査地区" = X."調査地区"
LEFT JOIN "T_底生回" AS R ON R."業務コード" = X."業務コード" AND R."調査地区" = X."調査地区" AND R."調査回" = X."調査回"
LEFT JOIN (SELECT DISTINCT "底生調査区分コード", "底生調査区分" FROM "T_底生箇所" WHERE "底生調査区分" IS NOT NULL) AS K
       ON K."底生調査区分コード" = X."底生調査区分コード";

CREATE VIEW "Q_底生動物_同定結果記録票_1_ダム湖" AS
SELECT X."業務コード", X."調査地区", X."調査回", X."コドラート番号", X."底生調査区分コード", X."水域環境区分コード_集計用", 1 AS "Flag",
       R."調査年月日1", R."調査年月日2", D."地区番号", D."地区名",
       D."ダム湖環境エリア区分名", K."底生調査区分" AS "区分名"
FROM (SELECT DISTINCT "業務コード", "調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用"
      FROM "Q_底生_同定試料_ダム湖") AS X
LEFT JOIN "T_底生地区" AS D ON D."業務コード" = X."業務コード" AND D."調査地区" = X."調査地区"
LEFT JOIN "T_底生回_ダム湖" AS R ON R."業務コード" = X."業務コード" AND R."調査地区" = X."調査地区" AND R."調査回" = X."調査回"
LEFT JOIN (SELECT DISTINCT "底生調査区分コード", "底生調査区分" FROM "T_底生箇所_ダム湖" WHERE "底生調査区分" IS NOT NULL) AS K
       ON K."底生調査区分コード" = X."底生調査区分コード";

-- Sheet 2: the collection places of each sample with their wet weight.
CREATE VIEW "Q_底生動物_同定結果記録票_2" AS
SELECT X."業務コード", X."調査地区", X."調査回", X."コドラート番号", X."底生調査区分コード", X."水域環境区分コード_集計用",
       CAST(X."箇所番号" AS TEXT) AS "調査箇所",
       (SELECT IFNULL(NULLIF(S."底生環境区分その他", ''), IFNULL(S."底生環境区分", S."水域環境区分")) FROM "T_底生箇所" AS S
         WHERE S."業務コード" = X."業務コード" AND S."調査地区" = X."調査地区" AND S."調査回" = X."調査回" AND S."箇所番号" = X."箇所番号"
           AND S."底生調査区分コード" = X."底生調査区分コード" AND IFNULL(S."コドラート番号", 0) = X."コドラート番号"
         ORDER BY S.rowid LIMIT 1) AS "水域環境区分_集計用",
       (SELECT S."湿重量" FROM "T_底生箇所" AS S
         WHERE S."業務コード" = X."業務コード" AND S."調査地区" = X."調査地区" AND S."調査回" = X."調査回" AND S."箇所番号" = X."箇所番号"
           AND S."底生調査区分コード" = X."底生調査区分コード" AND IFNULL(S."コドラート番号", 0) = X."コドラート番号"
         ORDER BY S.rowid LIMIT 1) AS "湿重量"
FROM (SELECT DISTINCT "業務コード", "調査地区", "調査回", "箇所番号", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用"
      FROM "Q_底生_同定試料") AS X;

CREATE VIEW "Q_底生動物_同定結果記録票_2_ダム湖" AS
SELECT X."業務コード", X."調査地区", X."調査回", X."コドラート番号", X."底生調査区分コード", X."水域環境区分コード_集計用",
       CAST(X."箇所番号" AS TEXT) AS "調査箇所",
       (SELECT IFNULL(NULLIF(S."水域環境区分その他", ''), IFNULL(S."水域環境区分ダム湖", S."底生採集方法")) FROM "T_底生箇所_ダム湖" AS S
         WHERE S."業務コード" = X."業務コード" AND S."調査地区" = X."調査地区" AND S."調査回" = X."調査回" AND S."箇所番号" = X."箇所番号"
           AND S."底生調査区分コード" = X."底生調査区分コード" AND IFNULL(S."コドラート番号", 0) = X."コドラート番号"
         ORDER BY S.rowid LIMIT 1) AS "水域環境区分_集計用",
       (SELECT S."湿重量" FROM "T_底生箇所_ダム湖" AS S
         WHERE S."業務コード" = X."業務コード" AND S."調査地区" = X."調査地区" AND S."調査回" = X."調査回" AND S."箇所番号" = X."箇所番号"
           AND S."底生調査区分コード" = X."底生調査区分コード" AND IFNULL(S."コドラート番号", 0) = X."コドラート番号"
         ORDER BY S.rowid LIMIT 1) AS "湿重量"
FROM (SELECT DISTINCT "業務コード", "調査地区", "調査回", "箇所番号", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用"
      FROM "Q_底生_同定試料_ダム湖") AS X;

-- Sheet 3: the species rows of each sample (種コード the taxon's own-level code).
CREATE VIEW "Q_底生動物_同定結果記録票_3" AS
SELECT "業務コード", "調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用", "目録階層コード", "種コード",
       "種名", "個体数", "備考"
FROM "Q_底生_同定試料" WHERE "種コード" IS NOT NULL;

CREATE VIEW "Q_底生動物_同定結果記録票_3_ダム湖" AS
SELECT "業務コード", "調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用", "目録階層コード", "種コード",
       "種名", "個体数", "備考"
FROM "Q_底生_同定試料_ダム湖" WHERE "種コード" IS NOT NULL;

-- ---- Survey-status lists ----
CREATE VIEW "Q_底生動物_調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."河川コード", D."河川名", K."環境区分" AS "河川環境縦断区分", D."地区番号", D."地区名",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."距離1", D."距離2", D."総合調査地区", D."河床勾配", D."河川形態",
       D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."セグメント区分", D."セグメント区分その他",
       NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード", NULLIF(D."感潮の有無", -1) AS "感潮の有無",
       D."汽水域の有無", D."特徴", D."選定根拠", D."前回対応", D."全体対応"
FROM "T_底生地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分";

-- The periods with the first and last survey day of their rounds (river
-- edition: the river-type periods; dam edition "2": the lake ones too).
CREATE VIEW "Q_底生_調査時期" AS
SELECT P."業務コード", P."調査回", P."季節", P."季節その他", NULLIF(P."季節コード", -1) AS "季節コード", P."時期", P."選定根拠",
       (SELECT Min(R."調査年月日1") FROM "T_底生回" AS R WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回") AS "調査年月日1",
       (SELECT Max(IFNULL(R."調査年月日2", R."調査年月日1")) FROM "T_底生回" AS R
         WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回") AS "調査年月日2"
FROM "T_底生時期設定" AS P;

CREATE VIEW "Q_底生_調査時期2" AS
SELECT * FROM "Q_底生_調査時期"
UNION ALL
SELECT P."業務コード", P."調査回", P."季節", P."季節その他", NULLIF(P."季節コード", -1), P."時期", P."選定根拠",
       (SELECT Min(R."調査年月日1") FROM "T_底生回_ダム湖" AS R WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回"),
       (SELECT Max(IFNULL(R."調査年月日2", R."調査年月日1")) FROM "T_底生回_ダム湖" AS R
         WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回")
FROM "T_底生時期設定_ダム湖" AS P;

-- Every round of the project, river-type and lake.
CREATE VIEW "Q_底生回" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", 0 AS "sys区分" FROM "T_底生回" AS R
UNION ALL
SELECT L."業務コード", L."調査地区", L."調査回", L."季節", 1 FROM "T_底生回_ダム湖" AS L;
