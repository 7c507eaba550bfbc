-- Aggregation copies of the environment base map: composition, cross-sections,
-- community areas and lists, water-area and structure lists.
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 植物組成調査地区: copy of T_植物組成調査地区; names: 河川名, ダム湖環境エリア区分名, 左右岸, 群落地形, 群落環境, 群落土湿, 群落土性.
CREATE TABLE "T_植物組成地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "植生基本分類コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "左右岸コード" SMALLINT,
    "左右岸その他" TEXT(255),
    "市区町村名" TEXT(255),
    "総合調査地区" YESNO DEFAULT 0,
    "概略面積1" DOUBLE,
    "概略面積2" DOUBLE,
    "群落地形コード" SMALLINT,
    "群落地形その他" TEXT(255),
    "方位" TEXT(255),
    "傾斜" SMALLINT,
    "群落環境コード" SMALLINT,
    "群落環境その他" TEXT(255),
    "群落土湿コード" SMALLINT,
    "群落土湿その他" TEXT(255),
    "群落土性コード" SMALLINT,
    "群落土性その他" TEXT(255),
    "属性" TEXT(255),
    "設置理由" TEXT(255),
    "優占種1" TEXT(255),
    "優占種2" TEXT(255),
    "優占種3" TEXT(255),
    "優占種4" TEXT(255),
    "高さ1a" DOUBLE,
    "高さ2a" DOUBLE,
    "高さ3a" DOUBLE,
    "高さ4a" DOUBLE,
    "高さ1b" DOUBLE,
    "高さ2b" DOUBLE,
    "高さ3b" DOUBLE,
    "高さ4b" DOUBLE,
    "植被率1" SMALLINT,
    "植被率2" SMALLINT,
    "植被率3" SMALLINT,
    "植被率4" SMALLINT,
    "胸高直径1a" DOUBLE,
    "胸高直径1b" DOUBLE,
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "左右岸" TEXT(255),
    "群落地形" TEXT(255),
    "群落環境" TEXT(255),
    "群落土湿" TEXT(255),
    "群落土性" TEXT(255)
);
CREATE INDEX "IX_植物組成地区_業務コード_調査地区" ON "T_植物組成地区" ("業務コード", "調査地区");

-- 植物組成調査回: copy of T_植物組成調査回; names: 季節.
CREATE TABLE "T_植物組成回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "ファイル名" TEXT(25),
    "特記事項" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_植物組成回_業務コード_調査地区_調査回" ON "T_植物組成回" ("業務コード", "調査地区", "調査回");

-- 植物組成調査結果: copy of T_植物組成調査結果 with 業務コード, 調査地区, 調査回 of T_植物組成調査設定; names: 植生階層名.
CREATE TABLE "T_植物組成結果" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "植生階層コード" SMALLINT,
    "被度" TEXT(2),
    "群度" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "植生階層名" TEXT(255)
);
CREATE INDEX "IX_植物組成結果_業務コード_調査地区_調査回" ON "T_植物組成結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_植物組成結果_調査設定ID" ON "T_植物組成結果" ("調査設定ID");

-- 植生断面調査地区: copy of T_植生断面調査地区; names: 河川名, ダム湖環境エリア区分名, 左右岸.
CREATE TABLE "T_植生断面地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(255),
    "河床勾配" INTEGER,
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "左右岸" TEXT(255)
);
CREATE INDEX "IX_植生断面地区_業務コード_調査地区" ON "T_植生断面地区" ("業務コード", "調査地区");

-- 植生断面調査回: copy of T_植生断面調査回; names: 季節.
CREATE TABLE "T_植生断面回" (
    "調査断面ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "ファイル名" TEXT(25),
    "季節" TEXT(255)
);
CREATE INDEX "IX_植生断面回_業務コード_調査地区_調査回" ON "T_植生断面回" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_植生断面回_調査断面ID" ON "T_植生断面回" ("調査断面ID");

-- 植生断面調査結果: copy of T_植生断面調査結果 with 業務コード of T_植生断面調査回; names: 植生群落名, 植生階層名.
CREATE TABLE "T_植生断面結果" (
    "調査断面ID" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "植生群落コード" INTEGER,
    "植生階層コード" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "GISリンクキー" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "植生群落名" TEXT(255),
    "植生階層名" TEXT(255)
);
CREATE INDEX "IX_植生断面結果_業務コード_調査地区_調査回" ON "T_植生断面結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_植生断面結果_調査断面ID" ON "T_植生断面結果" ("調査断面ID");

-- 植生面積: copy of T_植生面積; names: 植生群落名, 河川名, 左右岸, 堤防区分.
CREATE TABLE "T_植生面積" (
    "業務コード" INTEGER NOT NULL,
    "面積ID" INTEGER,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "植生群落コード" INTEGER,
    "左右岸コード" SMALLINT,
    "距離" DOUBLE,
    "堤防区分コード" INTEGER,
    "面積" DOUBLE,
    "植生群落名" TEXT(255),
    "河川名" TEXT(255),
    "左右岸" TEXT(255),
    "堤防区分" TEXT(255)
);
CREATE INDEX "IX_植生面積_業務コード" ON "T_植生面積" ("業務コード");

-- 植生前回面積: copy of T_植生前回面積; names: 植生群落名, 河川名, 左右岸, 堤防区分.
CREATE TABLE "T_植生前回面積" (
    "業務コード" INTEGER NOT NULL,
    "面積ID" INTEGER,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "植生群落コード" INTEGER,
    "左右岸コード" SMALLINT,
    "距離" DOUBLE,
    "堤防区分コード" INTEGER,
    "面積" DOUBLE,
    "植生群落名" TEXT(255),
    "河川名" TEXT(255),
    "左右岸" TEXT(255),
    "堤防区分" TEXT(255)
);
CREATE INDEX "IX_植生前回面積_業務コード" ON "T_植生前回面積" ("業務コード");

-- 植生群落: copy of T_植生群落; names: 植生群落名, 植生基本分類名.
CREATE TABLE "T_植生群落" (
    "業務コード" INTEGER NOT NULL,
    "植生群落コード" INTEGER,
    "植生基本分類コード" SMALLINT,
    "区分細分番号" SMALLINT,
    "属性" TEXT(255),
    "植生群落名" TEXT(255),
    "植生基本分類名" TEXT(255)
);
CREATE INDEX "IX_植生群落_業務コード" ON "T_植生群落" ("業務コード");

-- 植生前回群落: copy of T_植生前回群落; names: 植生群落名, 植生基本分類名.
CREATE TABLE "T_植生前回群落" (
    "業務コード" INTEGER NOT NULL,
    "植生群落コード" INTEGER,
    "植生基本分類コード" SMALLINT,
    "区分細分番号" SMALLINT,
    "属性" TEXT(255),
    "植生群落名" TEXT(255),
    "植生基本分類名" TEXT(255)
);
CREATE INDEX "IX_植生前回群落_業務コード" ON "T_植生前回群落" ("業務コード");

-- 早瀬・淵、干潟調査: copy of T_植物水域調査_早瀬淵干潟.
CREATE TABLE "T_植物_早瀬淵干潟" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "区分1" INTEGER,
    "区分2" INTEGER,
    "区分3" INTEGER,
    "河川名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "幅" DOUBLE,
    "長さ" DOUBLE,
    "河床材料1" INTEGER,
    "河床材料2" INTEGER,
    "河床材料3" INTEGER,
    "河床材料4" INTEGER,
    "河床材料5" INTEGER,
    "干潟の底質1" INTEGER,
    "干潟の底質2" INTEGER,
    "干潟の底質3" INTEGER,
    "干潟の底質4" INTEGER,
    "河床勾配" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_植物_早瀬淵干潟_業務コード" ON "T_植物_早瀬淵干潟" ("業務コード");

-- 早瀬・淵、干潟調査（回）: copy of T_植物水域調査_早瀬淵干潟_回.
CREATE TABLE "T_植物_早瀬淵干潟_回" (
    "業務コード" INTEGER NOT NULL,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10),
    "調査終了年月日" TEXT(10),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_植物_早瀬淵干潟_回_業務コード" ON "T_植物_早瀬淵干潟_回" ("業務コード");

-- 止水域・湧水調査: copy of T_植物水域調査_止水域湧水.
CREATE TABLE "T_植物_止水域湧水" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "河川名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左岸" INTEGER,
    "右岸" INTEGER,
    "区分1" INTEGER,
    "区分2" INTEGER,
    "区分3" INTEGER,
    "幅" DOUBLE,
    "長さ" DOUBLE,
    "備考" TEXT(255)
);
CREATE INDEX "IX_植物_止水域湧水_業務コード" ON "T_植物_止水域湧水" ("業務コード");

-- 止水域・湧水調査（回）: copy of T_植物水域調査_止水域湧水_回.
CREATE TABLE "T_植物_止水域湧水_回" (
    "業務コード" INTEGER NOT NULL,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10),
    "調査終了年月日" TEXT(10),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_植物_止水域湧水_回_業務コード" ON "T_植物_止水域湧水_回" ("業務コード");

-- 流入支川等調査: copy of T_植物水域調査_流入支川等.
CREATE TABLE "T_植物_流入支川等" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "河川名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左岸" INTEGER,
    "右岸" INTEGER,
    "区分" INTEGER,
    "落差の有無" SMALLINT,
    "成因1" INTEGER,
    "成因2" INTEGER,
    "樋門" SMALLINT,
    "樋管" SMALLINT,
    "河川横断工作物" SMALLINT,
    "水質" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_植物_流入支川等_業務コード" ON "T_植物_流入支川等" ("業務コード");

-- 流入支川等調査（回）: copy of T_植物水域調査_流入支川等_回.
CREATE TABLE "T_植物_流入支川等_回" (
    "業務コード" INTEGER NOT NULL,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10),
    "調査終了年月日" TEXT(10),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_植物_流入支川等_回_業務コード" ON "T_植物_流入支川等_回" ("業務コード");

-- 護岸等調査: copy of T_植物構造物調査_護岸等; names: 護岸水制種別.
CREATE TABLE "T_植物_護岸等" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "河川名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左岸" INTEGER,
    "右岸" INTEGER,
    "護岸水制" INTEGER,
    "種別コード" INTEGER,
    "工法材料など" TEXT(255),
    "護岸区分" INTEGER,
    "護岸水制種別" TEXT(255)
);
CREATE INDEX "IX_植物_護岸等_業務コード" ON "T_植物_護岸等" ("業務コード");

-- 護岸等調査（回）: copy of T_植物構造物調査_護岸等_回.
CREATE TABLE "T_植物_護岸等_回" (
    "業務コード" INTEGER NOT NULL,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10),
    "調査終了年月日" TEXT(10),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_植物_護岸等_回_業務コード" ON "T_植物_護岸等_回" ("業務コード");

-- 河川横断工作物調査: copy of T_植物構造物調査_河川横断工作物; names: 河川横断工作物分類.
CREATE TABLE "T_植物_河川横断工作物" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "分類" INTEGER,
    "名称" TEXT(255),
    "河川名等" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "感潮の有無" SMALLINT,
    "完成年" INTEGER,
    "区分1" INTEGER,
    "区分2" INTEGER,
    "区分3" INTEGER,
    "区分4" INTEGER,
    "形式1" INTEGER,
    "形式2" SMALLINT,
    "形式3" SMALLINT,
    "湛水区域" INTEGER,
    "湛水期間" TEXT(255),
    "落差" DOUBLE,
    "幅" TEXT(255),
    "目的1" INTEGER,
    "目的2" INTEGER,
    "目的3" INTEGER,
    "目的4" INTEGER,
    "目的5" INTEGER,
    "目的6" INTEGER,
    "魚道の位置" INTEGER,
    "魚道形式" TEXT(255),
    "魚道幅" DOUBLE,
    "魚道の通水状況" INTEGER,
    "通水期間" TEXT(255),
    "理由" TEXT(255),
    "確認日" TEXT(255),
    "河川横断工作物分類" TEXT(255)
);
CREATE INDEX "IX_植物_河川横断工作物_業務コード" ON "T_植物_河川横断工作物" ("業務コード");

-- 河川横断工作物調査（回）: copy of T_植物構造物調査_河川横断工作物_回.
CREATE TABLE "T_植物_河川横断工作物_回" (
    "業務コード" INTEGER NOT NULL,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10),
    "調査終了年月日" TEXT(10),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_植物_河川横断工作物_回_業務コード" ON "T_植物_河川横断工作物_回" ("業務コード");

-- 観測所: copy of T_植物構造物調査_観測所.
CREATE TABLE "T_植物_観測所" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "河川名" TEXT(255),
    "距離" DOUBLE,
    "名称" TEXT(255),
    "水位" DOUBLE,
    "流量" DOUBLE,
    "データ番号" INTEGER
);
CREATE INDEX "IX_植物_観測所_業務コード" ON "T_植物_観測所" ("業務コード");

-- 河床型調査: copy of T_植物水域調査_河床型; names: 水域環境河床型, 水域環境区分, 礫の状態.
CREATE TABLE "T_植物水域調査_河床型" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "水域環境河床型コード" INTEGER,
    "水域環境区分コード" INTEGER,
    "河川名" TEXT(255),
    "幅" INTEGER,
    "長さ" INTEGER,
    "水深" DOUBLE,
    "河床材料1" INTEGER,
    "河床材料2" INTEGER,
    "河床材料3" INTEGER,
    "河床材料4" INTEGER,
    "河床材料5" INTEGER,
    "河床材料6" INTEGER,
    "河床材料7" INTEGER,
    "河床材料8" INTEGER,
    "河床材料9" INTEGER,
    "河床材料10" INTEGER,
    "礫の状態コード" INTEGER,
    "写真" INTEGER,
    "撮影箇所の水深" DOUBLE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "河床勾配" TEXT(255),
    "備考" TEXT(255),
    "水域環境河床型" TEXT(255),
    "水域環境区分" TEXT(255),
    "礫の状態" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_河床型_業務コード" ON "T_植物水域調査_河床型" ("業務コード");

-- 水辺環境調査: copy of T_植物水域調査_水辺環境; names: 水域環境河床型, 水域環境区分.
CREATE TABLE "T_植物水域調査_水辺環境" (
    "業務コード" INTEGER NOT NULL,
    "行ID" INTEGER,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "データ番号" INTEGER,
    "水域環境河床型コード" INTEGER,
    "水域環境区分コード" INTEGER,
    "河川名" TEXT(255),
    "幅" INTEGER,
    "長さ" INTEGER,
    "水深" DOUBLE,
    "基質コード1" INTEGER,
    "基質コード2" INTEGER,
    "植生コード1" INTEGER,
    "植生コード2" INTEGER,
    "植生生育割合1" INTEGER,
    "植生生育割合2" INTEGER,
    "樹幹の状況1" INTEGER,
    "樹幹の状況2" INTEGER,
    "水際の勾配1" INTEGER,
    "水際の勾配2" INTEGER,
    "備考" TEXT(255),
    "水域環境河床型" TEXT(255),
    "水域環境区分" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_水辺環境_業務コード" ON "T_植物水域調査_水辺環境" ("業務コード");

-- ---- Confirmation-status lists ----
-- The base map's result rows of the composition and the cross-section
-- districts (each counts once).
CREATE VIEW "Q_河川基図_組成_調査結果" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", COALESCE("調査回", 0) AS "調査回"
FROM "T_植物組成結果";

CREATE VIEW "Q_河川基図_断面_調査結果" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", COALESCE("調査回", 0) AS "調査回"
FROM "T_植生断面結果";

-- ---- The class's sub-name the vegetation-map legend prints ----
-- (looked up by the collect phase through 集計マスタ設定)
ALTER TABLE "T_植生群落" ADD COLUMN "植生基本細分類名" TEXT(255);
ALTER TABLE "T_植生前回群落" ADD COLUMN "植生基本細分類名" TEXT(255);

-- ---- Names the water-area and structure sheets print ----
-- (looked up by the collect phase through 集計マスタ設定)
ALTER TABLE "T_植物_護岸等" ADD COLUMN "種別名" TEXT(255);
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "基質1" TEXT(255);
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "基質2" TEXT(255);
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "植生1" TEXT(255);
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "植生2" TEXT(255);
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "水際の勾配名1" TEXT(255);
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "水際の勾配名2" TEXT(255);
ALTER TABLE "T_植物水域調査_河床型" ADD COLUMN "礫の状態記号" TEXT(255);

-- ---------------------------------------------------------------------------
-- Sheet copies of the base map (the plain copies read the tables above)
-- ---------------------------------------------------------------------------

-- 断面調査票1: one row per cross-section (district and round), its dates,
-- place and picture file.
CREATE VIEW "Q_植物_断面調査票1" AS
SELECT R."業務コード", R."調査断面ID", R."調査地区", R."調査回", R."調査年月日1" AS "調査年月日1",
       R."調査年月日2" AS "調査年月日2", D."河川名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号",
       D."地区名", R."ファイル名"
FROM "T_植生断面回" AS R
LEFT JOIN "T_植生断面地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

-- 断面調査票1_2: the species rows of the cross-sections with their round's
-- dates; 群落名 the community's name ("" when the master lists none: the
-- copy then looks among the user's unlisted communities).
CREATE VIEW "Q_植物_断面調査票1_2" AS
SELECT S."業務コード", S."調査地区", S."調査回", R."調査年月日1" AS "調査年月日1", R."調査年月日2" AS "調査年月日2",
       S."距離1", S."距離2", S."植生群落コード", IFNULL(S."植生群落名", '') AS "群落名", S."植生階層コード", S."種名",
       S."入力順2"
FROM "T_植生断面結果" AS S
LEFT JOIN "T_植生断面回" AS R ON R."調査断面ID" = S."調査断面ID";

-- 断面調査票2: one row per cross-section with its district, season and picture.
CREATE VIEW "Q_植物_断面調査票2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."調査年月日1" AS "調査年月日1", R."調査年月日2" AS "調査年月日2",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名", R."季節", R."ファイル名"
FROM "T_植生断面回" AS R
LEFT JOIN "T_植生断面地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_植物_断面調査票2_ダム湖" AS
SELECT * FROM "Q_植物_断面調査票2";

-- 群落組成調査票1_2: the rounds of the quadrats.
CREATE VIEW "Q_植物_群落組成調査票1_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."調査年月日1" AS "調査年月日1", R."調査年月日2" AS "調査年月日2",
       R."特記事項"
FROM "T_植物組成回" AS R;

-- 群落組成調査票1_3: the species of a round, the layer code as text ("1"-"4").
CREATE VIEW "Q_植物_群落組成調査票1_3" AS
SELECT R."業務コード", R."調査地区", R."調査回", CAST(R."植生階層コード" AS TEXT) AS "植生階層コード", R."被度", R."群度",
       R."種名", R."入力順2"
FROM "T_植物組成結果" AS R;

-- 調査実施状況一覧表_2 of the base map (written to the survey execution list's
-- table 1): the cross-section districts, the section's name as the fish list
-- gives it (T_区間設定 by 区分コード), the bank's name in 位置.
CREATE VIEW "Q_基図_調査実施状況一覧表_2" AS
SELECT D."業務コード", D."調査地区", D."河川コード", D."河川名", K."環境区分" AS "河川環境縦断区分",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名", D."距離1", D."距離2",
       D."左右岸" AS "位置", D."位置その他", NULLIF(D."左右岸コード", -1) AS "左右岸コード", D."総合調査地区",
       D."河床勾配", D."特徴", D."選定根拠", D."前回対応", D."全体対応"
FROM "T_植生断面地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分";

-- ---------------------------------------------------------------------------
-- Survey-status lists of the base map
-- ---------------------------------------------------------------------------

-- 調査時期 (written to the survey execution list's table 2): one row per
-- period and survey item the period form ticked ("1"), items in the order
-- 1, 2, 4, 5, 6; 調査項目コード1 the item's caption on the river period form
-- (the copy gives items 5 and 6 their dam captions in the dam edition, by
-- 調査項目番号); 地区番号 is computed by the copy.
CREATE VIEW "Q_基図_調査時期" AS
SELECT P."業務コード", P."調査回", I."番号" AS "調査項目番号", I."名称" AS "調査項目コード1", P."季節", P."季節その他",
       NULLIF(P."季節コード", -1) AS "季節コード", P."調査時期", P."選定根拠"
FROM "T_植物時期設定" AS P
INNER JOIN (SELECT 1 AS "番号", '植生図作成調査' AS "名称" UNION ALL SELECT 2, '群落組成調査'
            UNION ALL SELECT 4, '植生断面調査' UNION ALL SELECT 5, '水域調査' UNION ALL SELECT 6, '構造物調査') AS I
   ON (I."番号" = 1 AND P."調査項目コード1" = '1') OR (I."番号" = 2 AND P."調査項目コード2" = '1')
   OR (I."番号" = 4 AND P."調査項目コード4" = '1') OR (I."番号" = 5 AND P."調査項目コード5" = '1')
   OR (I."番号" = 6 AND P."調査項目コード6" = '1');

-- ---- Vegetation areas by section and at 1 km pitch (river edition) ----
-- The project's area records of this survey (前回フラグ 0) and of the previous
-- one (1): the community's basic class is its code \ 1000 (listed and
-- unlisted communities of class k are numbered k × 1000 + …); 距離コード the
-- whole kilometres of 距離 as text ("12"); a Null area reads 0.
CREATE VIEW "Q_基図_植生面積" AS
SELECT A."業務コード", A."河川コード", COALESCE(A."河川名", '') AS "河川名", A."距離",
       CAST(CAST(A."距離" AS INTEGER) AS TEXT) AS "距離コード", A."左右岸コード", A."堤防区分コード",
       COALESCE(A."植生群落コード", 0) AS "植生群落コード", COALESCE(A."植生群落コード", 0) / 1000 AS "植生基本分類コード",
       0 AS "前回フラグ", COALESCE(A."面積", 0) AS "面積"
FROM "T_植生面積" AS A
UNION ALL
SELECT B."業務コード", B."河川コード", COALESCE(B."河川名", ''), B."距離", CAST(CAST(B."距離" AS INTEGER) AS TEXT),
       B."左右岸コード", B."堤防区分コード", COALESCE(B."植生群落コード", 0), COALESCE(B."植生群落コード", 0) / 1000,
       1, COALESCE(B."面積", 0)
FROM "T_植生前回面積" AS B;

-- 1 km pitch: this survey's records only, by levee class.
CREATE VIEW "Q_基図_1kmピッチ植生面積_2" AS
SELECT "業務コード", "堤防区分コード", "河川コード", MIN("河川名") AS "河川名", "距離コード", "左右岸コード",
       SUM("面積") AS "面積の合計"
FROM "Q_基図_植生面積" WHERE "前回フラグ" = 0
GROUP BY "業務コード", "堤防区分コード", "河川コード", "距離コード", "左右岸コード";

CREATE VIEW "Q_基図_1kmピッチ植生面積_3" AS
SELECT "業務コード", "堤防区分コード", "河川コード", "植生群落コード", "距離コード", "左右岸コード", SUM("面積") AS "面積の合計"
FROM "Q_基図_植生面積" WHERE "前回フラグ" = 0
GROUP BY "業務コード", "堤防区分コード", "河川コード", "植生群落コード", "距離コード", "左右岸コード";
