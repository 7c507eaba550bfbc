-- Aggregation copies of the plankton survey (dam edition).
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- プランクトン時期設定: copy of T_プランクトン時期設定; names: 季節.
CREATE TABLE "T_プランクトン時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_プランクトン時期設定_業務コード_調査回" ON "T_プランクトン時期設定" ("業務コード", "調査回");

-- プランクトン調査手法: copy of T_プランクトン調査手法; names: プランクトン調査手法.
CREATE TABLE "T_プランクトン調査手法" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "調査手法コード" SMALLINT,
    "構造" TEXT(255),
    "特記事項" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "プランクトン調査手法" TEXT(255)
);
CREATE INDEX "IX_プランクトン調査手法_業務コード" ON "T_プランクトン調査手法" ("業務コード");

-- プランクトン調査地区: copy of T_プランクトン調査地区; names: 河川名, ダム湖環境エリア区分名.
CREATE TABLE "T_プランクトン地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "GISリンクキー" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255)
);
CREATE INDEX "IX_プランクトン地区_業務コード_調査地区" ON "T_プランクトン地区" ("業務コード", "調査地区");

-- プランクトン調査回: copy of T_プランクトン調査回; names: 季節, 天候.
CREATE TABLE "T_プランクトン回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "気温" DOUBLE,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "調査時刻1" DATETIME,
    "調査時刻2" DATETIME,
    "天候コード" SMALLINT,
    "天候その他" TEXT(20),
    "貯水位" DOUBLE,
    "水温" DOUBLE,
    "水温2" DOUBLE,
    "pH" DOUBLE,
    "pH2" DOUBLE,
    "クロロフィルa" DOUBLE,
    "クロロフィルa2" DOUBLE,
    "DO" DOUBLE,
    "DO2" DOUBLE,
    "特記事項" LONGTEXT,
    "透明度" DOUBLE,
    "季節" TEXT(255),
    "天候" TEXT(255)
);
CREATE INDEX "IX_プランクトン回_業務コード_調査地区_調査回" ON "T_プランクトン回" ("業務コード", "調査地区", "調査回");

-- プランクトン調査方法: copy of T_プランクトン調査方法; names: プランクトン分類, プランクトン採集方法, 計数方法, 採取層.
CREATE TABLE "T_プランクトン方法" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER,
    "区分" SMALLINT,
    "調査方法コード" SMALLINT,
    "使用機材" TEXT(255),
    "計数方法コード" INTEGER,
    "採取層コード" INTEGER,
    "試料採取深1" TEXT(255),
    "試料採取量1" DOUBLE,
    "整列番号" INTEGER,
    "プランクトン分類" TEXT(255),
    "プランクトン採集方法" TEXT(255),
    "計数方法" TEXT(255),
    "採取層" TEXT(255)
);
CREATE INDEX "IX_プランクトン方法_業務コード_調査地区_調査回" ON "T_プランクトン方法" ("業務コード", "調査地区", "調査回");

-- プランクトン調査結果: copy of T_プランクトン調査結果 with 業務コード, 調査地区, 調査回, 採集番号 of T_プランクトン調査設定.
CREATE TABLE "T_プランクトン結果" (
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
CREATE INDEX "IX_プランクトン結果_業務コード_調査地区_調査回" ON "T_プランクトン結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_プランクトン結果_調査設定ID" ON "T_プランクトン結果" ("調査設定ID");

-- プランクトン標本管理表: copy of T_プランクトン標本管理表; names: 河川名.
CREATE TABLE "T_プランクトン標本管理表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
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
    "方法" TEXT(255),
    "河川名" TEXT(255),
    "標本ID" INTEGER
);
CREATE INDEX "IX_プランクトン標本管理表_業務コード_調査地区" ON "T_プランクトン標本管理表" ("業務コード", "調査地区");

-- Saved queries of the plankton report sheets (dam edition). A sample is a
-- row of T_プランクトン方法 (district, round, 採集番号, with its 区分: 1
-- phytoplankton, 0 zooplankton); a series is one 区分, district, method and
-- sampling depth. Counts are never Null (a result row without a count
-- counts 0).

-- Identification result record: the samples, then their taxon rows.
CREATE VIEW "Q_プランクトン_同定結果記録票_1" AS
SELECT M."業務コード", M."区分", M."調査地区", D."地区番号", D."地区名", M."調査回", R."調査年月日1", R."調査年月日2",
       M."採集番号", M."調査方法コード", M."プランクトン採集方法" AS "プランクトン調査方法", M."試料採取深1",
       M."計数方法コード", M."計数方法"
FROM ("T_プランクトン方法" AS M
      LEFT JOIN "T_プランクトン地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区")
LEFT JOIN "T_プランクトン回" AS R ON R."業務コード" = M."業務コード" AND R."調査地区" = M."調査地区" AND R."調査回" = M."調査回";

CREATE VIEW "Q_プランクトン_同定結果記録票_2" AS
SELECT K."業務コード", K."調査地区", K."調査回", K."採集番号", K."目録階層コード", K."種コード",
       K."入力順2", K."入力順1", Coalesce(K."個体数", 0) AS "個体数の合計", K."備考"
FROM "T_プランクトン結果" AS K;

-- Field survey sheet: one row per district and round, and the samplings of
-- each class in their entered order.
CREATE VIEW "Q_プランクトン_現地調査票" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", D."距離1" AS "距離１", D."距離2" AS "距離２",
       R."調査年月日1" AS "調査年月日１", R."調査年月日2" AS "調査年月日２", R."気温",
       R."調査時刻1" AS "調査開始時刻", R."調査時刻2" AS "調査終了時刻", R."季節", R."天候", R."天候その他", R."貯水位",
       R."DO" AS "表層(Do)", R."DO2" AS "1/2水深(Do)", R."水温" AS "表層(水温)", R."水温2" AS "1/2水深(水温)",
       R."クロロフィルa" AS "表層(クロロフィルa)", R."クロロフィルa2" AS "1/2水深(クロロフィルa)",
       R."透明度" AS "表層(透明度)", R."pH" AS "表層(pH)", R."pH2" AS "1/2水深(pH)", R."特記事項"
FROM "T_プランクトン回" AS R
LEFT JOIN "T_プランクトン地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_プランクトン_植物" AS
SELECT M."業務コード", M."調査地区", M."調査回", M."採集番号", M."区分", M."調査方法コード", M."採取層コード",
       M."プランクトン採集方法" AS "プランクトン調査方法", M."使用機材", M."試料採取深1", M."試料採取量1", M."整列番号"
FROM "T_プランクトン方法" AS M WHERE M."区分" = 1;

CREATE VIEW "Q_プランクトン_動物" AS
SELECT M."業務コード", M."調査地区", M."調査回", M."採集番号", M."区分", M."調査方法コード", M."採取層コード",
       M."プランクトン採集方法" AS "プランクトン調査方法", M."使用機材", M."試料採取深1", M."試料採取量1", M."整列番号"
FROM "T_プランクトン方法" AS M WHERE M."区分" = 0;

-- The sampling series of the dominant-species and confirmation lists: one
-- row per 区分, district, method and depth (the lowest 採集番号 for sorting).
CREATE VIEW "Q_プランクトン_優先種一覧表_1" AS
SELECT M."業務コード", M."区分", M."調査地区", MIN(M."採集番号") AS "採集番号", M."調査方法コード", D."地区番号", D."地区名",
       MIN(M."プランクトン採集方法") AS "プランクトン調査方法", M."試料採取深1"
FROM "T_プランクトン方法" AS M
LEFT JOIN "T_プランクトン地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区"
GROUP BY M."業務コード", M."区分", M."調査地区", M."調査方法コード", Coalesce(M."試料採取深1", '');

CREATE VIEW "Q_プランクトン_確認状況一覧表_1" AS SELECT * FROM "Q_プランクトン_優先種一覧表_1";

-- The result rows with their sample's series keys.
CREATE VIEW "Q_プランクトン_系列結果" AS
SELECT M."業務コード", M."区分", M."調査地区", M."調査方法コード", Coalesce(M."試料採取深1", '') AS "試料採取深1",
       M."調査回", K."目録階層コード", K."種コード", Coalesce(K."個体数", 0) AS "個体数"
FROM "T_プランクトン方法" AS M
INNER JOIN "T_プランクトン結果" AS K ON K."業務コード" = M."業務コード" AND K."調査地区" = M."調査地区"
     AND K."調査回" = M."調査回" AND K."採集番号" = M."採集番号";

-- The rounds of a series with their dates and the round's total count.
CREATE VIEW "Q_プランクトン_優先種一覧表_2" AS
SELECT M."業務コード", M."区分", M."調査地区", M."調査方法コード", Coalesce(M."試料採取深1", '') AS "試料採取深", M."調査回",
       R."調査年月日1", R."調査年月日2",
       (SELECT Coalesce(SUM(S."個体数"), 0) FROM "Q_プランクトン_系列結果" AS S
        WHERE S."業務コード" = M."業務コード" AND S."区分" = M."区分" AND S."調査地区" = M."調査地区"
          AND S."調査方法コード" = M."調査方法コード" AND S."試料採取深1" = Coalesce(M."試料採取深1", '')
          AND S."調査回" = M."調査回") AS "調査回合計"
FROM "T_プランクトン方法" AS M
LEFT JOIN "T_プランクトン回" AS R ON R."業務コード" = M."業務コード" AND R."調査地区" = M."調査地区" AND R."調査回" = M."調査回"
GROUP BY M."業務コード", M."区分", M."調査地区", M."調査方法コード", Coalesce(M."試料採取深1", ''), M."調査回";

-- Each taxon of a series and round with its count and its share of the
-- round's total (a percentage).
CREATE VIEW "Q_プランクトン_優先種一覧表_3" AS
SELECT S."業務コード", S."区分", S."調査地区", S."調査方法コード", S."試料採取深1" AS "試料採取深", S."調査回",
       S."目録階層コード", S."種コード", SUM(S."個体数") AS "個体数合計", T."調査回合計",
       CASE WHEN T."調査回合計" > 0 THEN SUM(S."個体数") * 100.0 / T."調査回合計" ELSE 0 END AS "割合"
FROM "Q_プランクトン_系列結果" AS S
INNER JOIN "Q_プランクトン_優先種一覧表_2" AS T ON T."業務コード" = S."業務コード" AND T."区分" = S."区分"
     AND T."調査地区" = S."調査地区" AND T."調査方法コード" = S."調査方法コード" AND T."試料採取深" = S."試料採取深1"
     AND T."調査回" = S."調査回"
GROUP BY S."業務コード", S."区分", S."調査地区", S."調査方法コード", S."試料採取深1", S."調査回", S."目録階層コード", S."種コード";

-- Confirmation lists: the taxa of a series, its rounds, and each taxon's
-- summed count per round.
CREATE VIEW "Q_プランクトン_確認状況一覧表_2" AS
SELECT S."業務コード", S."区分", S."調査地区", S."調査方法コード", S."試料採取深1", S."目録階層コード", S."種コード"
FROM "Q_プランクトン_系列結果" AS S
GROUP BY S."業務コード", S."区分", S."調査地区", S."調査方法コード", S."試料採取深1", S."目録階層コード", S."種コード";

CREATE VIEW "Q_プランクトン_確認状況一覧表_3" AS
SELECT T."業務コード", T."区分", T."調査地区", T."調査方法コード", T."試料採取深" AS "試料採取深1", T."調査回",
       T."調査年月日1", T."調査年月日2"
FROM "Q_プランクトン_優先種一覧表_2" AS T;

CREATE VIEW "Q_プランクトン_確認状況一覧表_4" AS
SELECT S."業務コード", S."区分", S."調査地区", S."調査方法コード", S."試料採取深1", S."目録階層コード", S."種コード",
       S."調査回", SUM(S."個体数") AS "個体数の合計"
FROM "Q_プランクトン_系列結果" AS S
GROUP BY S."業務コード", S."区分", S."調査地区", S."調査方法コード", S."試料採取深1", S."目録階層コード", S."種コード", S."調査回";

-- Confirmed taxa of the project with their class, and the multi-year lists:
-- this survey's taxa per class, and the earlier surveys' taxa with the
-- survey's start year.
CREATE VIEW "Q_プランクトン_確認種目録" AS
SELECT S."業務コード", S."目録階層コード", S."種コード", S."区分"
FROM "Q_プランクトン_系列結果" AS S
GROUP BY S."業務コード", S."目録階層コード", S."種コード", S."区分";

CREATE VIEW "Q_プランクトン_経年確認状況一覧表_1" AS SELECT * FROM "Q_プランクトン_確認種目録";

CREATE VIEW "Q_プランクトン_経年確認状況一覧表_2" AS
SELECT P."業務コード", D."区分", D."目録階層コード", D."種コード", P."調査開始年度"
FROM "T_前回調査データ_ダム湖" AS D
INNER JOIN "T_前回調査_ダム湖" AS P ON P."カタログコード" = D."カタログコード" AND P."業務コード" = D."業務コード";

-- Survey-status lists: the districts, and the survey methods entered.
CREATE VIEW "Q_プランクトン_調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."距離1", D."距離2", D."河川コード", D."河川名",
       D."ダム湖環境エリア区分名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."特徴", D."選定根拠", D."前回対応",
       D."全体対応"
FROM "T_プランクトン地区" AS D;

CREATE VIEW "Q_プランクトン_調査実施状況一覧表_3" AS
SELECT H."業務コード", H."整列番号", H."調査手法コード", H."構造", H."特記事項", H."地区番号", H."調査回",
       H."プランクトン調査手法" AS "調査方法"
FROM "T_プランクトン調査手法" AS H;
