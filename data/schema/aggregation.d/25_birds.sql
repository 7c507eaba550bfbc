-- Aggregation copies of the bird survey.
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 鳥類時期設定: copy of T_鳥類時期設定; names: 季節.
CREATE TABLE "T_鳥類時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_鳥類時期設定_業務コード_調査回" ON "T_鳥類時期設定" ("業務コード", "調査回");

-- 鳥類使用調査機器一覧: copy of T_鳥類使用調査機器一覧.
CREATE TABLE "T_鳥類使用調査機器一覧" (
    "業務コード" INTEGER NOT NULL,
    "鳥類調査方法コード" SMALLINT,
    "機器" TEXT(255),
    "仕様" TEXT(255),
    "特記事項" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "構造規格数等" TEXT(255),
    "整列番号" INTEGER
);
CREATE INDEX "IX_鳥類使用調査機器一覧_業務コード" ON "T_鳥類使用調査機器一覧" ("業務コード");

-- 鳥類狩猟: copy of T_鳥類狩猟; names: 鳥類保護区分.
CREATE TABLE "T_鳥類狩猟" (
    "業務コード" INTEGER NOT NULL,
    "名称" TEXT(255),
    "所在地" TEXT(255),
    "鳥類保護区分コード" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "存続期間" TEXT(255),
    "備考" TEXT(255),
    "鳥類保護区分" TEXT(255)
);
CREATE INDEX "IX_鳥類狩猟_業務コード" ON "T_鳥類狩猟" ("業務コード");

-- 鳥類狩猟位置図: copy of T_鳥類狩猟位置図.
CREATE TABLE "T_鳥類狩猟位置図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_鳥類狩猟位置図_業務コード" ON "T_鳥類狩猟位置図" ("業務コード");

-- 鳥類集団分布地一覧表: copy of T_鳥類集団分布地一覧表; names: 河川名.
CREATE TABLE "T_鳥類集団分布地一覧表" (
    "分布ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_鳥類集団分布地一覧表_業務コード" ON "T_鳥類集団分布地一覧表" ("業務コード");

-- 鳥類集団分布地_現地調査情報: copy of T_鳥類集団分布地_現地調査情報.
CREATE TABLE "T_鳥類集団分布地_現地調査情報" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER,
    "整列番号" INTEGER
);
CREATE INDEX "IX_鳥類集団分布地_現地調査情報_業務コード" ON "T_鳥類集団分布地_現地調査情報" ("業務コード");

-- 集団分布地位置図: copy of T_集団分布地位置図.
CREATE TABLE "T_集団分布地位置図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_集団分布地位置図_業務コード" ON "T_集団分布地位置図" ("業務コード");

-- 鳥類調査地区: copy of T_鳥類調査地区; names: 河川名, ダム湖環境エリア区分名, 左右岸, 鳥類調査方法.
CREATE TABLE "T_鳥類地区" (
    "ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "方法コード" SMALLINT,
    "河川コード" INTEGER,
    "区分" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "左右岸コード" INTEGER,
    "位置その他" TEXT(255),
    "横断方向位置" TEXT(255),
    "集団繁殖地" SMALLINT,
    "集団ねぐら" SMALLINT,
    "集団越冬地" SMALLINT,
    "集団中継地" SMALLINT,
    "集団採餌場" SMALLINT,
    "その他" SMALLINT,
    "利用形態その他" TEXT(255),
    "主な種類" TEXT(255),
    "調査箇所101" TEXT(255),
    "調査箇所102" TEXT(255),
    "調査箇所103" TEXT(255),
    "調査箇所104" TEXT(255),
    "調査箇所105" TEXT(255),
    "調査箇所106" TEXT(255),
    "調査箇所107" TEXT(255),
    "調査箇所108" TEXT(255),
    "調査箇所109" TEXT(255),
    "調査箇所110" TEXT(255),
    "調査箇所111" TEXT(255),
    "調査箇所112" TEXT(255),
    "調査箇所113" TEXT(255),
    "調査箇所114" TEXT(255),
    "調査箇所115" TEXT(255),
    "調査箇所116" TEXT(255),
    "調査箇所117" TEXT(255),
    "調査箇所118" TEXT(255),
    "調査箇所119" TEXT(255),
    "調査箇所120" TEXT(255),
    "調査箇所121" TEXT(255),
    "備考" TEXT(255),
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "干潟の広さ" TEXT(255),
    "調査環境1" TEXT(255),
    "調査環境2" TEXT(255),
    "調査環境3" TEXT(255),
    "調査環境4" TEXT(255),
    "調査環境5" TEXT(255),
    "調査環境6" TEXT(255),
    "調査環境7" TEXT(255),
    "調査環境8" TEXT(255),
    "調査環境9" TEXT(255),
    "調査環境10" TEXT(255),
    "調査環境11" TEXT(255),
    "調査環境12" TEXT(255),
    "調査環境13" TEXT(255),
    "調査環境14" TEXT(255),
    "調査環境15" TEXT(255),
    "調査環境16" TEXT(255),
    "調査環境17" TEXT(255),
    "調査環境18" TEXT(255),
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "左右岸" TEXT(255),
    "鳥類調査方法" TEXT(255)
);
CREATE INDEX "IX_鳥類地区_業務コード_調査地区" ON "T_鳥類地区" ("業務コード", "調査地区");

-- 鳥類調査回: copy of T_鳥類調査回; names: 季節, 天候.
CREATE TABLE "T_鳥類回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "特記事項" LONGTEXT,
    "変更理由" TEXT(255),
    "風力" SMALLINT,
    "干潟の広さ" TEXT(255),
    "調査箇所101" TEXT(255),
    "調査箇所102" TEXT(255),
    "調査箇所103" TEXT(255),
    "調査箇所104" TEXT(255),
    "調査箇所105" TEXT(255),
    "調査箇所106" TEXT(255),
    "調査箇所107" TEXT(255),
    "調査箇所108" TEXT(255),
    "調査箇所109" TEXT(255),
    "調査箇所110" TEXT(255),
    "調査箇所111" TEXT(255),
    "調査箇所112" TEXT(255),
    "調査箇所113" TEXT(255),
    "調査箇所114" TEXT(255),
    "調査箇所115" TEXT(255),
    "調査箇所116" TEXT(255),
    "調査箇所117" TEXT(255),
    "調査箇所118" TEXT(255),
    "調査箇所119" TEXT(255),
    "調査箇所120" TEXT(255),
    "調査箇所121" TEXT(255),
    "調査環境1" TEXT(255),
    "調査環境2" TEXT(255),
    "調査環境3" TEXT(255),
    "調査環境4" TEXT(255),
    "調査環境5" TEXT(255),
    "調査環境6" TEXT(255),
    "調査環境7" TEXT(255),
    "調査環境8" TEXT(255),
    "調査環境9" TEXT(255),
    "調査環境10" TEXT(255),
    "調査環境11" TEXT(255),
    "調査環境12" TEXT(255),
    "調査環境13" TEXT(255),
    "調査環境14" TEXT(255),
    "調査環境15" TEXT(255),
    "調査環境16" TEXT(255),
    "調査環境17" TEXT(255),
    "調査環境18" TEXT(255),
    "季節" TEXT(255),
    "天候" TEXT(255)
);
CREATE INDEX "IX_鳥類回_業務コード_調査地区_調査回" ON "T_鳥類回" ("業務コード", "調査地区", "調査回");

-- 鳥類調査箇所: copy of T_鳥類調査箇所; names: 鳥類調査方法, ダム湖面位置, 天候, 風の状況.
CREATE TABLE "T_鳥類箇所" (
    "ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "方法コード" INTEGER,
    "夜間調査" YESNO DEFAULT 0,
    "ダム湖面位置コード" INTEGER,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "特記事項" LONGTEXT,
    "気温" DOUBLE,
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(255),
    "鳥類調査方法" TEXT(255),
    "ダム湖面位置" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255)
);
CREATE INDEX "IX_鳥類箇所_業務コード_調査地区_調査回" ON "T_鳥類箇所" ("業務コード", "調査地区", "調査回");

-- 鳥類調査結果: copy of T_鳥類調査結果 with 業務コード, 調査地区, 調査回, 箇所番号 of T_鳥類調査設定; names: 鳥類調査方法, 確認位置区分, 年齢, 繁殖行動.
CREATE TABLE "T_鳥類結果" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "方法コード" INTEGER,
    "個体数" INTEGER,
    "調査箇所コード" INTEGER,
    "確認位置コード" INTEGER,
    "200m超" YESNO DEFAULT 0,
    "年齢コード" SMALLINT,
    "同定手段1" YESNO DEFAULT 0,
    "同定手段2" YESNO DEFAULT 0,
    "同定手段3" YESNO DEFAULT 0,
    "同定手段4" YESNO DEFAULT 0,
    "繁殖行動コード" INTEGER,
    "繁殖行動コード2" INTEGER,
    "繁殖行動コード3" INTEGER,
    "観察時間" INTEGER,
    "観察時間外" YESNO DEFAULT 0,
    "巣の数" TEXT(255),
    "備考" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "重複個体" INTEGER,
    "GISリンクキー" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "鳥類調査方法" TEXT(255),
    "確認位置区分" TEXT(255),
    "年齢" TEXT(255),
    "繁殖行動" TEXT(255)
);
CREATE INDEX "IX_鳥類結果_業務コード_調査地区_調査回" ON "T_鳥類結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_鳥類結果_調査設定ID" ON "T_鳥類結果" ("調査設定ID");

-- 鳥類移動中等の確認: copy of T_鳥類移動; names: 河川名, 季節, 左右岸.
CREATE TABLE "T_鳥類移動" (
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "GISリンクキー" TEXT(255),
    "河川コード" INTEGER,
    "入力順1" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "個体数" INTEGER,
    "距離1" TEXT(255),
    "左右岸コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "行動環境区分" TEXT(255),
    "写真の有無" YESNO DEFAULT 0,
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "河川名" TEXT(255),
    "季節" TEXT(255),
    "左右岸" TEXT(255)
);
CREATE INDEX "IX_鳥類移動_業務コード_調査地区_調査回" ON "T_鳥類移動" ("業務コード", "調査地区", "調査回");

-- The important- and alien-species numbers the collect phase writes into the result rows before copying them.
ALTER TABLE "T_鳥類結果" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_鳥類結果" ADD COLUMN "外来種No" TEXT(255);
ALTER TABLE "T_鳥類移動" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_鳥類移動" ADD COLUMN "外来種No" TEXT(255);

-- The columns the bird entry's hunting-area list and colony list keep, carried by their copies.
ALTER TABLE "T_鳥類狩猟" ADD COLUMN "狩猟ID" INTEGER;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "箇所番号" TEXT(50);
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "調査対象" LONGTEXT;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "距離1" SINGLE;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "距離2" SINGLE;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "左右岸コード" SMALLINT;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "左右岸その他" TEXT(50);
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "植生区分コード" INTEGER;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "聞き取り情報" TEXT(1);
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "聞き取り状況" LONGTEXT;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "文献情報" TEXT(1);
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "文献状況" LONGTEXT;
ALTER TABLE "T_鳥類集団分布地一覧表" ADD COLUMN "河川環境縦断区分" INTEGER;
ALTER TABLE "T_鳥類集団分布地_現地調査情報" ADD COLUMN "箇所番号" TEXT(50);
ALTER TABLE "T_鳥類集団分布地_現地調査情報" ADD COLUMN "情報の有無" TEXT(1);
ALTER TABLE "T_鳥類集団分布地_現地調査情報" ADD COLUMN "年度" INTEGER;
ALTER TABLE "T_鳥類集団分布地_現地調査情報" ADD COLUMN "状況" LONGTEXT;

-- ---- Confirmation-status lists ----
-- The bird result rows with their individuals and the district's river and
-- division (numbers never Null).
CREATE VIEW "Q_鳥類_調査結果" AS
SELECT r."業務コード", r."目録階層コード", r."種コード", r."種名", r."調査地区", r."調査回", r."箇所番号",
       COALESCE(r."個体数", 0) AS "個体数",
       COALESCE(d."河川環境縦断区分", 0) AS "河川環境縦断区分",
       COALESCE(d."河川コード", 0) AS "河川コード"
FROM "T_鳥類結果" r
LEFT JOIN "T_鳥類地区" d ON d."業務コード" = r."業務コード" AND d."調査地区" = r."調査地区";

-- The project's target rivers (their order, 整列番号, orders the spot lists).
CREATE TABLE "T_調査対象河川流域" (
    "業務コード" INTEGER NOT NULL,
    "分野コード" SMALLINT,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "流域面積" INTEGER,
    "流路延長" DOUBLE,
    "調査対象河川区間1" SINGLE,
    "調査対象河川区間2" SINGLE,
    "河川区分コード" SMALLINT
);
CREATE INDEX "IX_調査対象河川流域_業務コード" ON "T_調査対象河川流域" ("業務コード");

-- The equipment list carries its census method's name (joined by its copy).
ALTER TABLE "T_鳥類使用調査機器一覧" ADD COLUMN "鳥類調査方法" TEXT(255);

-- ---------------------------------------------------------------------------
-- Sheet copies of birds. River edition: the districts of the spot census
-- (方法コード 1) and of the colonies (2); dam edition: the lake (区分 1), the
-- other sites (2) and the colonies (3). Codes of -1 read as Null; times as
-- "hh:mm:ss" (the sheets leave the seconds off). The birds seen while moving,
-- which take marks from the master file, are in aggregation.linked.sql.
-- ---------------------------------------------------------------------------

-- The districts of either survey with their spot-census and colony parts.
CREATE VIEW "Q_鳥類_現地調査票（スポットセンサス法）_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名" FROM "T_鳥類地区" AS D WHERE D."方法コード" = 1;

CREATE VIEW "Q_鳥類_現地調査票（集団分布地）_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名" FROM "T_鳥類地区" AS D WHERE D."方法コード" = 2;

-- The spot-census rounds: the round's day as text, the first spot's number,
-- the district's census method.
CREATE VIEW "Q_鳥類_現地調査票（スポットセンサス法）_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", NULLIF(R."天候コード", -1) AS "天候コード", R."天候", R."天候その他",
       R."風力", (SELECT MIN(S."箇所番号") FROM "T_鳥類箇所" AS S WHERE S."業務コード" = R."業務コード"
                 AND S."調査地区" = R."調査地区" AND S."調査回" = R."調査回") AS "箇所番号",
       D."鳥類調査方法", R."調査年月日1" AS "調査年月日", CASE WHEN length(R."調査時刻1") = 5 THEN R."調査時刻1" || ':00' ELSE R."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(R."調査時刻2") = 5 THEN R."調査時刻2" || ':00' ELSE R."調査時刻2" END AS "調査時刻2", R."干潟の広さ", R."特記事項"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1;

-- The habitat shares of a round (調査箇所101-121): one row per class with a
-- mark, 整列番号 the class, 環境区分 its name as the district form heads it.
CREATE VIEW "Q_鳥類_現地調査票（スポットセンサス法）_4" AS
SELECT R."業務コード", R."調査地区", R."調査回", 1 AS "整列番号", '流水' AS "環境区分", R."調査箇所101" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所101", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 2 AS "整列番号", '湛水' AS "環境区分", R."調査箇所102" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所102", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 3 AS "整列番号", 'ワンド・たまり' AS "環境区分", R."調査箇所103" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所103", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 4 AS "整列番号", '沈水・浮葉' AS "環境区分", R."調査箇所104" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所104", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 5 AS "整列番号", '干潟' AS "環境区分", R."調査箇所105" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所105", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 6 AS "整列番号", '土泥地' AS "環境区分", R."調査箇所106" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所106", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 7 AS "整列番号", '砂地' AS "環境区分", R."調査箇所107" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所107", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 8 AS "整列番号", '礫地' AS "環境区分", R."調査箇所108" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所108", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 9 AS "整列番号", '低茎草地' AS "環境区分", R."調査箇所109" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所109", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 10 AS "整列番号", '高茎草地' AS "環境区分", R."調査箇所110" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所110", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 11 AS "整列番号", '低木林' AS "環境区分", R."調査箇所111" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所111", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 12 AS "整列番号", '広葉樹林' AS "環境区分", R."調査箇所112" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所112", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 13 AS "整列番号", '針葉樹林' AS "環境区分", R."調査箇所113" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所113", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 14 AS "整列番号", '竹林' AS "環境区分", R."調査箇所114" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所114", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 15 AS "整列番号", '笹原' AS "環境区分", R."調査箇所115" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所115", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 16 AS "整列番号", '果樹園' AS "環境区分", R."調査箇所116" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所116", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 17 AS "整列番号", '畑' AS "環境区分", R."調査箇所117" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所117", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 18 AS "整列番号", '水田' AS "環境区分", R."調査箇所118" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所118", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 19 AS "整列番号", '芝地' AS "環境区分", R."調査箇所119" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所119", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 20 AS "整列番号", '人工構造物' AS "環境区分", R."調査箇所120" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所120", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 21 AS "整列番号", 'その他' AS "環境区分", R."調査箇所121" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 1 AND COALESCE(R."調査箇所121", '') <> '';

CREATE VIEW "Q_鳥類_現地調査票（集団分布地）_4" AS
SELECT R."業務コード", R."調査地区", R."調査回", 1 AS "整列番号", '流水' AS "環境区分", R."調査箇所101" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所101", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 2 AS "整列番号", '湛水' AS "環境区分", R."調査箇所102" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所102", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 3 AS "整列番号", 'ワンド・たまり' AS "環境区分", R."調査箇所103" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所103", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 4 AS "整列番号", '沈水・浮葉' AS "環境区分", R."調査箇所104" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所104", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 5 AS "整列番号", '干潟' AS "環境区分", R."調査箇所105" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所105", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 6 AS "整列番号", '土泥地' AS "環境区分", R."調査箇所106" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所106", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 7 AS "整列番号", '砂地' AS "環境区分", R."調査箇所107" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所107", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 8 AS "整列番号", '礫地' AS "環境区分", R."調査箇所108" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所108", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 9 AS "整列番号", '低茎草地' AS "環境区分", R."調査箇所109" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所109", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 10 AS "整列番号", '高茎草地' AS "環境区分", R."調査箇所110" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所110", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 11 AS "整列番号", '低木林' AS "環境区分", R."調査箇所111" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所111", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 12 AS "整列番号", '広葉樹林' AS "環境区分", R."調査箇所112" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所112", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 13 AS "整列番号", '針葉樹林' AS "環境区分", R."調査箇所113" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所113", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 14 AS "整列番号", '竹林' AS "環境区分", R."調査箇所114" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所114", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 15 AS "整列番号", '笹原' AS "環境区分", R."調査箇所115" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所115", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 16 AS "整列番号", '果樹園' AS "環境区分", R."調査箇所116" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所116", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 17 AS "整列番号", '畑' AS "環境区分", R."調査箇所117" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所117", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 18 AS "整列番号", '水田' AS "環境区分", R."調査箇所118" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所118", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 19 AS "整列番号", '芝地' AS "環境区分", R."調査箇所119" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所119", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 20 AS "整列番号", '人工構造物' AS "環境区分", R."調査箇所120" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所120", '') <> ''
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", 21 AS "整列番号", 'その他' AS "環境区分", R."調査箇所121" AS "面積"
FROM "T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区"
WHERE D."方法コード" = 2 AND COALESCE(R."調査箇所121", '') <> '';

-- The spot-census spot list: the spot-census districts with their river's
-- place in the project's river list (整列番号), the section's name and "○" in
-- 時期n when the district has round n.
CREATE VIEW "Q_鳥類_スポットセンサス法の調査箇所一覧表" AS
SELECT D."業務コード", COALESCE((SELECT MIN(V."整列番号") FROM "T_調査対象河川流域" AS V WHERE V."業務コード" = D."業務コード"
                                 AND V."河川コード" = D."河川コード"), 0) AS "整列番号",
       D."調査地区", D."河川コード", D."河川名", D."河川環境縦断区分", K."環境区分" AS "河川環境縦断区分名",
       D."地区番号" AS "箇所番号", D."総合調査地区", D."距離1", D."距離2", D."左右岸" AS "位置", D."位置その他",
       NULLIF(D."左右岸コード", -1) AS "左右岸コード", D."横断方向位置", D."前回対応",
       CASE WHEN EXISTS (SELECT 1 FROM "T_鳥類回" AS R WHERE R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
                         AND R."調査回" = 1) THEN '○' ELSE '' END AS "時期1",
       CASE WHEN EXISTS (SELECT 1 FROM "T_鳥類回" AS R WHERE R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
                         AND R."調査回" = 2) THEN '○' ELSE '' END AS "時期2",
       CASE WHEN EXISTS (SELECT 1 FROM "T_鳥類回" AS R WHERE R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
                         AND R."調査回" = 3) THEN '○' ELSE '' END AS "時期3",
       CASE WHEN EXISTS (SELECT 1 FROM "T_鳥類回" AS R WHERE R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
                         AND R."調査回" = 4) THEN '○' ELSE '' END AS "時期4",
       CASE WHEN EXISTS (SELECT 1 FROM "T_鳥類回" AS R WHERE R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
                         AND R."調査回" = 5) THEN '○' ELSE '' END AS "時期5",
       D."備考"
FROM "T_鳥類地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分"
WHERE D."方法コード" = 1;

-- Dam edition: the districts of an area with their survey environments, their
-- rounds (the period's 季節その他) and the spots visited.
CREATE VIEW "Q_鳥類_現地調査票（ダム湖以外）_1" AS
SELECT D."業務コード", D."調査地区", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名",
       D."調査環境1", D."調査環境2", D."調査環境3", D."調査環境4", D."調査環境5", D."調査環境6", D."調査環境7", D."調査環境8", D."調査環境9",
       D."調査環境10", D."調査環境11", D."調査環境12", D."調査環境13", D."調査環境14", D."調査環境15", D."調査環境16", D."調査環境17", D."調査環境18"
FROM "T_鳥類地区" AS D WHERE D."区分" = 2;

CREATE VIEW "Q_鳥類_現地調査票（ダム湖以外）_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", P."季節その他", NULLIF(R."季節コード", -1) AS "季節コード"
FROM ("T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
LEFT JOIN "T_鳥類時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回"
WHERE D."区分" = 2;

CREATE VIEW "Q_鳥類_現地調査票（ダム湖以外）_3" AS
SELECT S."業務コード", S."調査地区", S."調査回", S."箇所番号", S."調査年月日1" AS "調査年月日1", S."調査年月日2" AS "調査年月日2",
       CASE WHEN length(S."調査時刻1") = 5 THEN S."調査時刻1" || ':00' ELSE S."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(S."調査時刻2") = 5 THEN S."調査時刻2" || ':00' ELSE S."調査時刻2" END AS "調査時刻2",
       S."天候", S."天候その他", NULLIF(S."天候コード", -1) AS "天候コード", S."気温", S."風の状況", S."風の状況その他",
       NULLIF(S."風の状況コード", -1) AS "風の状況コード", S."特記事項"
FROM "T_鳥類箇所" AS S INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = S."業務コード" AND D."調査地区" = S."調査地区"
WHERE D."区分" = 2;

CREATE VIEW "Q_鳥類_現地調査票（ダム湖）_1" AS
SELECT D."業務コード", D."調査地区", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名",
       D."調査環境1", D."調査環境2", D."調査環境3", D."調査環境4", D."調査環境5", D."調査環境6", D."調査環境7", D."調査環境8", D."調査環境9",
       D."調査環境10", D."調査環境11", D."調査環境12", D."調査環境13", D."調査環境14", D."調査環境15", D."調査環境16", D."調査環境17", D."調査環境18"
FROM "T_鳥類地区" AS D WHERE D."区分" = 1;

CREATE VIEW "Q_鳥類_現地調査票（ダム湖）_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", P."季節その他", NULLIF(R."季節コード", -1) AS "季節コード"
FROM ("T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
LEFT JOIN "T_鳥類時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回"
WHERE D."区分" = 1;

CREATE VIEW "Q_鳥類_現地調査票（ダム湖）_3" AS
SELECT S."業務コード", S."調査地区", S."調査回", S."箇所番号", S."調査年月日1" AS "調査年月日1", S."調査年月日2" AS "調査年月日2",
       CASE WHEN length(S."調査時刻1") = 5 THEN S."調査時刻1" || ':00' ELSE S."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(S."調査時刻2") = 5 THEN S."調査時刻2" || ':00' ELSE S."調査時刻2" END AS "調査時刻2",
       S."天候", S."天候その他", NULLIF(S."天候コード", -1) AS "天候コード", S."気温", S."風の状況", S."風の状況その他",
       NULLIF(S."風の状況コード", -1) AS "風の状況コード", S."特記事項"
FROM "T_鳥類箇所" AS S INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = S."業務コード" AND D."調査地区" = S."調査地区"
WHERE D."区分" = 1;

CREATE VIEW "Q_鳥類_現地調査票（集団分布地）_ダム湖_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", P."季節その他", NULLIF(R."季節コード", -1) AS "季節コード"
FROM ("T_鳥類回" AS R INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
LEFT JOIN "T_鳥類時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回"
WHERE D."区分" = 3;

CREATE VIEW "Q_鳥類_現地調査票（集団分布地）_ダム湖_3" AS
SELECT S."業務コード", S."調査地区", S."調査回", S."箇所番号", S."調査年月日1" AS "調査年月日1", S."調査年月日2" AS "調査年月日2",
       CASE WHEN length(S."調査時刻1") = 5 THEN S."調査時刻1" || ':00' ELSE S."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(S."調査時刻2") = 5 THEN S."調査時刻2" || ':00' ELSE S."調査時刻2" END AS "調査時刻2",
       S."天候", S."天候その他", NULLIF(S."天候コード", -1) AS "天候コード", S."気温", S."風の状況", S."風の状況その他",
       NULLIF(S."風の状況コード", -1) AS "風の状況コード", S."特記事項"
FROM "T_鳥類箇所" AS S INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = S."業務コード" AND D."調査地区" = S."調査地区"
WHERE D."区分" = 3;

-- 調査実施状況一覧表_1 (dam edition): the districts; 調査方法No is computed by
-- the copy from the equipment list.
CREATE VIEW "Q_鳥類_調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."河川コード", D."河川名",
       D."地区番号", D."地区名", D."特徴", D."選定根拠", D."前回対応", D."全体対応"
FROM "T_鳥類地区" AS D;

-- 調査実施状況一覧表_3: the census methods with their equipment, in the list's order.
CREATE VIEW "Q_鳥類_調査実施状況一覧表_3" AS
SELECT M."業務コード", M."整列番号", M."鳥類調査方法" AS "調査方法", M."機器" AS "構造", M."地区番号", M."調査回", M."特記事項"
FROM "T_鳥類使用調査機器一覧" AS M;

-- River edition, the location maps: the project's map pictures of the
-- districts (視野範囲) and of the colonies.
CREATE VIEW "Q_鳥類_視野範囲の位置図" AS
SELECT M."業務コード", M."ファイル名" FROM "T_調査地区位置図" AS M;

CREATE VIEW "Q_鳥類_集団分布地の位置図" AS
SELECT M."業務コード", M."ファイル名" FROM "T_集団分布地位置図" AS M;

-- ---- Longitudinal distribution (river edition) ----
-- The birds seen while moving (T_鳥類移動) stand as district 999999: their
-- river, their distance read as a number (Null when empty or no number), no
-- second distance, no spot number and no habitat marks, census method 0
-- "移動中等" (counted only where all methods are).
CREATE VIEW "Q_鳥類_流程分布_移動" AS
SELECT M."業務コード", COALESCE(M."河川コード", 0) AS "河川コード", COALESCE(M."河川名", '') AS "河川名",
       999999 AS "調査地区", COALESCE(M."調査回", 0) AS "調査回", COALESCE(M."季節コード", 0) AS "季節コード",
       CASE WHEN TRIM(COALESCE(M."距離1", '')) <> '' AND TRIM(M."距離1") NOT GLOB '*[^0-9.]*'
                 AND TRIM(M."距離1") NOT GLOB '*.*.*' AND TRIM(M."距離1") <> '.'
            THEN CAST(TRIM(M."距離1") AS REAL) END AS "距離1",
       COALESCE(M."目録階層コード", 0) AS "目録階層コード", COALESCE(M."種コード", 0) AS "種コード", COALESCE(M."種名", '') AS "種名",
       COALESCE(M."個体数", 0) AS "個体数"
FROM "T_鳥類移動" AS M;

-- Individuals per river, round, taxon and method (district's river, round's season).
CREATE VIEW "Q_鳥類_流程分布_1" AS
SELECT R."業務コード", COALESCE(D."河川コード", 0) AS "河川コード", COALESCE(R."調査回", 0) AS "調査回",
       COALESCE(K."季節コード", 0) AS "季節コード", COALESCE(R."目録階層コード", 0) AS "目録階層コード",
       COALESCE(R."種コード", 0) AS "種コード", COALESCE(R."種名", '') AS "種名",
       COALESCE(R."方法コード", 0) AS "方法コード", COALESCE(R."鳥類調査方法", '') AS "方法", COALESCE(R."個体数", 0) AS "個体数"
FROM ("T_鳥類結果" AS R
      INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
     LEFT JOIN "T_鳥類回" AS K ON K."業務コード" = R."業務コード" AND K."調査地区" = R."調査地区" AND K."調査回" = R."調査回"
UNION ALL
SELECT V."業務コード", V."河川コード", V."調査回", V."季節コード", V."目録階層コード", V."種コード", V."種名",
       0, '移動中等', V."個体数"
FROM "Q_鳥類_流程分布_移動" AS V;

-- One row per district and round with the district's river, section and
-- distances and the round's habitat marks (調査箇所101-121).
CREATE VIEW "Q_鳥類_流程分布_2" AS
SELECT D."業務コード", COALESCE(D."河川コード", 0) AS "河川コード", COALESCE(D."河川名", '') AS "河川名",
       COALESCE(D."河川環境縦断区分", 0) AS "河川環境縦断区分",
       COALESCE((SELECT MIN(S."環境区分") FROM "T_区間設定" AS S WHERE S."業務コード" = D."業務コード"
                 AND S."区分コード" = D."河川環境縦断区分"), '') AS "河川環境縦断区分名",
       D."調査地区", COALESCE(D."地区番号", '') AS "地区番号", D."距離1", D."距離2",
       COALESCE(R."調査回", 0) AS "調査回", COALESCE(R."季節コード", 0) AS "季節コード",
       R."調査箇所101",
       R."調査箇所102",
       R."調査箇所103",
       R."調査箇所104",
       R."調査箇所105",
       R."調査箇所106",
       R."調査箇所107",
       R."調査箇所108",
       R."調査箇所109",
       R."調査箇所110",
       R."調査箇所111",
       R."調査箇所112",
       R."調査箇所113",
       R."調査箇所114",
       R."調査箇所115",
       R."調査箇所116",
       R."調査箇所117",
       R."調査箇所118",
       R."調査箇所119",
       R."調査箇所120",
       R."調査箇所121"
FROM "T_鳥類地区" AS D
INNER JOIN "T_鳥類回" AS R ON R."業務コード" = D."業務コード" AND R."調査地区" = D."調査地区"
UNION ALL
SELECT V."業務コード", V."河川コード", V."河川名", 0, '', 999999, '', V."距離1", NULL, V."調査回", V."季節コード",
       NULL AS "調査箇所101", NULL AS "調査箇所102", NULL AS "調査箇所103", NULL AS "調査箇所104", NULL AS "調査箇所105", NULL AS "調査箇所106", NULL AS "調査箇所107", NULL AS "調査箇所108", NULL AS "調査箇所109", NULL AS "調査箇所110", NULL AS "調査箇所111", NULL AS "調査箇所112", NULL AS "調査箇所113", NULL AS "調査箇所114", NULL AS "調査箇所115", NULL AS "調査箇所116", NULL AS "調査箇所117", NULL AS "調査箇所118", NULL AS "調査箇所119", NULL AS "調査箇所120", NULL AS "調査箇所121"
FROM "Q_鳥類_流程分布_移動" AS V;

-- The result rows of Q_鳥類_流程分布_1 with their district's columns and the result's remark.
CREATE VIEW "Q_鳥類_流程分布_3" AS
SELECT R."業務コード", COALESCE(D."河川コード", 0) AS "河川コード", COALESCE(D."河川名", '') AS "河川名",
       COALESCE(D."河川環境縦断区分", 0) AS "河川環境縦断区分", R."調査地区", COALESCE(D."地区番号", '') AS "地区番号",
       D."距離1", D."距離2", COALESCE(R."調査回", 0) AS "調査回", COALESCE(K."季節コード", 0) AS "季節コード",
       COALESCE(R."目録階層コード", 0) AS "目録階層コード", COALESCE(R."種コード", 0) AS "種コード", COALESCE(R."種名", '') AS "種名",
       COALESCE(R."方法コード", 0) AS "方法コード", COALESCE(R."個体数", 0) AS "個体数", COALESCE(R."備考", '') AS "備考"
FROM ("T_鳥類結果" AS R
      INNER JOIN "T_鳥類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
     LEFT JOIN "T_鳥類回" AS K ON K."業務コード" = R."業務コード" AND K."調査地区" = R."調査地区" AND K."調査回" = R."調査回"
UNION ALL
SELECT V."業務コード", V."河川コード", V."河川名", 0, 999999, '', V."距離1", NULL, V."調査回", V."季節コード",
       V."目録階層コード", V."種コード", V."種名", 0, V."個体数", ''
FROM "Q_鳥類_流程分布_移動" AS V;
