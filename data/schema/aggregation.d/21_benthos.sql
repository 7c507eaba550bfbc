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

-- 底生調査地区: copy of T_底生調査地区; names: 河川名, ダム湖環境エリア区分名, セグメント区分, 河川形態.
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
    "河川形態" TEXT(255)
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

-- 底生調査箇所: copy of T_底生調査箇所; names: 水域環境区分, 底生環境区分, 底生調査区分, 水域環境河床型.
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
    "水域環境河床型" TEXT(255)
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

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_5" AS
SELECT R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0) AS "コドラート番号",
       IFNULL(R."底生調査区分コード", 0) AS "底生調査区分コード", IFNULL(R."水域環境区分コード", 0) AS "水域環境区分コード_集計用",
       R."目録階層コード", R."種コード", Sum(IFNULL(R."個体数", 0)) AS "個体数の合計",
       IFNULL(Min(S."湿重量"), 0) AS "湿重量の先頭", IFNULL(Min(S."採集面積"), 0) AS "面積の先頭"
FROM "T_底生結果" AS R LEFT JOIN "T_底生箇所" AS S
  ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回" AND R."箇所番号" = S."箇所番号"
WHERE R."種コード" IS NOT NULL
GROUP BY R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0), IFNULL(R."底生調査区分コード", 0),
         IFNULL(R."水域環境区分コード", 0), R."目録階層コード", R."種コード";

CREATE VIEW "Q_底生動物_調査地区別詳細確認状況一覧表_5_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", IFNULL(R."コドラート番号", 0) AS "コドラート番号",
       IFNULL(R."底生調査区分コード", 0) AS "底生調査区分コード", IFNULL(R."水域環境区分コード", 0) AS "水域環境区分コード_集計用",
       R."目録階層コード", R."種コード", Sum(IFNULL(R."個体数", 0)) AS "個体数の合計",
       IFNULL(Min(S."湿重量"), 0) AS "湿重量の先頭", IFNULL(Min(S."採集面積"), 0) AS "面積の先頭"
FROM "T_底生結果_ダム湖" AS R LEFT JOIN "T_底生箇所_ダム湖" AS S
  ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回" AND R."箇所番号" = S."箇所番号"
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
