-- Report tables of the environment base map that the base-map sheets read
-- (the shared ones of the group word 植物, such as the survey execution list,
-- are in 23_plants.sql). The aggregation of the base map fills them (rows
-- numbered by 出力順 from 1); the report sheets read a project's rows
-- ordered by 出力順.

-- ---- Header rows: one row per project (出力順 1) with the project header ----

-- River environment base map (river edition): the project header under 河川名.
CREATE TABLE "T_植物_河川環境基図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT
);
CREATE INDEX "IX_植物_河川環境基図" ON "T_植物_河川環境基図" ("業務コード", "出力順");

-- Dam-lake environment base map (dam edition): the project header under ダム名.
CREATE TABLE "T_植物_ダム湖環境基図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT
);
CREATE INDEX "IX_植物_ダム湖環境基図" ON "T_植物_ダム湖環境基図" ("業務コード", "出力順");

-- River-bed type and waterside environment map: the project header under ダム名
-- (written in both editions).
CREATE TABLE "T_河床型及び水辺環境分布図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT
);
CREATE INDEX "IX_河床型及び水辺環境分布図" ON "T_河床型及び水辺環境分布図" ("業務コード", "出力順");

-- Vegetation map: the project header under ダム名 (written in both editions).
CREATE TABLE "T_植生図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT
);
CREATE INDEX "IX_植生図" ON "T_植生図" ("業務コード", "出力順");

-- ---- Water-area and structure surveys: a header sheet (_1) and an item sheet (_2) ----

-- The survey period and notes of the riffles, pools and tidal flats survey.
CREATE TABLE "T_植物_早瀬_淵_干潟調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10) COLLATE NOCASE,
    "調査終了年月日" TEXT(10) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_早瀬_淵_干潟調査票_1" ON "T_植物_早瀬_淵_干潟調査票_1" ("業務コード", "出力順");

-- The survey period and notes of the still waters and springs survey.
CREATE TABLE "T_植物_止水域_湧水調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10) COLLATE NOCASE,
    "調査終了年月日" TEXT(10) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_止水域_湧水調査票_1" ON "T_植物_止水域_湧水調査票_1" ("業務コード", "出力順");

-- The survey period and notes of the inflowing tributaries survey.
CREATE TABLE "T_植物_流入支川等調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10) COLLATE NOCASE,
    "調査終了年月日" TEXT(10) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_流入支川等調査票_1" ON "T_植物_流入支川等調査票_1" ("業務コード", "出力順");

-- The survey period and notes of the bank protection survey.
CREATE TABLE "T_植物_護岸等調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10) COLLATE NOCASE,
    "調査終了年月日" TEXT(10) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_護岸等調査票_1" ON "T_植物_護岸等調査票_1" ("業務コード", "出力順");

-- The survey period and notes of the cross-river structures survey.
CREATE TABLE "T_植物_河川横断工作物調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" SMALLINT,
    "調査開始年月日" TEXT(10) COLLATE NOCASE,
    "調査終了年月日" TEXT(10) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_河川横断工作物調査票_1" ON "T_植物_河川横断工作物調査票_1" ("業務コード", "出力順");

-- One row per stretch: 区分1-3 riffle, pool, tidal flat; bed materials and tidal-flat
-- bottom materials as flags.
CREATE TABLE "T_植物_早瀬_淵_干潟調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "区分1" INTEGER,
    "区分2" INTEGER,
    "区分3" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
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
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_早瀬_淵_干潟調査票_2" ON "T_植物_早瀬_淵_干潟調査票_2" ("業務コード", "出力順");

-- One row per still water or spring: bank flags, 区分1-3 impounded water,
-- backwater or pool, spring.
CREATE TABLE "T_植物_止水域_湧水調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左岸" INTEGER,
    "右岸" INTEGER,
    "区分1" INTEGER,
    "区分2" INTEGER,
    "区分3" INTEGER,
    "幅" DOUBLE,
    "長さ" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_止水域_湧水調査票_2" ON "T_植物_止水域_湧水調査票_2" ("業務コード", "出力順");

-- One row per inflow: 区分 1 tributary, 2 drain; the 有無 codes 1 present, 2 absent.
CREATE TABLE "T_植物_流入支川等調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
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
    "水質" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_流入支川等調査票_2" ON "T_植物_流入支川等調査票_2" ("業務コード", "出力順");

-- One row per bank protection: 護岸水制 1 or 2, the kind by code and name (種別名).
CREATE TABLE "T_植物_護岸等調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左岸" INTEGER,
    "右岸" INTEGER,
    "護岸水制" INTEGER,
    "種別コード" INTEGER,
    "種別名" TEXT(255) COLLATE NOCASE,
    "工法材料など" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_護岸等調査票_2" ON "T_植物_護岸等調査票_2" ("業務コード", "出力順");

-- One row per observation station (listed on the bank protection sheet).
CREATE TABLE "T_植物_観測所" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" DOUBLE,
    "名称" TEXT(255) COLLATE NOCASE,
    "水位" DOUBLE,
    "流量" DOUBLE
);
CREATE INDEX "IX_植物_観測所" ON "T_植物_観測所" ("業務コード", "出力順");

-- One row per structure across the river.
CREATE TABLE "T_植物_河川横断工作物調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "分類" INTEGER,
    "河川横断工作物分類" TEXT(255) COLLATE NOCASE,
    "名称" TEXT(255) COLLATE NOCASE,
    "河川名等" TEXT(255) COLLATE NOCASE,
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
    "湛水期間" TEXT(255) COLLATE NOCASE,
    "落差" DOUBLE,
    "幅" TEXT(255) COLLATE NOCASE,
    "目的1" INTEGER,
    "目的2" INTEGER,
    "目的3" INTEGER,
    "目的4" INTEGER,
    "目的5" INTEGER,
    "目的6" INTEGER,
    "魚道の位置" INTEGER,
    "魚道形式" TEXT(255) COLLATE NOCASE,
    "魚道幅" DOUBLE,
    "魚道の通水状況" INTEGER,
    "通水期間" TEXT(255) COLLATE NOCASE,
    "理由" TEXT(255) COLLATE NOCASE,
    "確認日" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_河川横断工作物調査票_2" ON "T_植物_河川横断工作物調査票_2" ("業務コード", "出力順");

-- Waterside environment: one row per water area with its two water edges
-- (基質, 植生 and 水際の勾配名 by name).
CREATE TABLE "T_植物水域調査_水辺環境" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "水域環境区分コード" INTEGER,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "水域環境河床型コード" INTEGER,
    "水域環境河床型" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "幅" INTEGER,
    "長さ" INTEGER,
    "水深" DOUBLE,
    "基質コード1" INTEGER,
    "基質1" TEXT(255) COLLATE NOCASE,
    "植生コード1" INTEGER,
    "植生1" TEXT(255) COLLATE NOCASE,
    "植生生育割合1" INTEGER,
    "樹幹の状況1" INTEGER,
    "水際の勾配1" INTEGER,
    "水際の勾配名1" TEXT(255) COLLATE NOCASE,
    "基質コード2" INTEGER,
    "基質2" TEXT(255) COLLATE NOCASE,
    "植生コード2" INTEGER,
    "植生2" TEXT(255) COLLATE NOCASE,
    "植生生育割合2" INTEGER,
    "樹幹の状況2" INTEGER,
    "水際の勾配2" INTEGER,
    "水際の勾配名2" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物水域調査_水辺環境" ON "T_植物水域調査_水辺環境" ("業務コード", "出力順");

-- River-bed type: one row per reach with its bed-material shares and gravel
-- state (礫の状態記号: the state as the master names it).
CREATE TABLE "T_植物水域調査_河床型" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "水域環境区分コード" INTEGER,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "水域環境河床型コード" INTEGER,
    "水域環境河床型" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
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
    "礫の状態記号" TEXT(255) COLLATE NOCASE,
    "写真" INTEGER,
    "撮影箇所の水深" DOUBLE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物水域調査_河床型" ON "T_植物水域調査_河床型" ("業務コード", "出力順");

-- ---- Cross-sections and community composition ----

-- One row per cross-section (district and round) with its dates, place and
-- picture file.
CREATE TABLE "T_植物_断面調査票1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査断面ID" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "河川名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_断面調査票1" ON "T_植物_断面調査票1" ("業務コード", "出力順");

-- The species rows of every cross-section: the round's date text, the
-- band (距離1-距離2 in metres, its community by code and name) and the
-- species by layer; the name of a community the master does not list is
-- the user's unlisted one.
CREATE TABLE "T_植物_断面調査票1_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "植生群落コード" INTEGER,
    "群落名" TEXT(255) COLLATE NOCASE,
    "植生階層コード" SMALLINT,
    "種名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_断面調査票1_2" ON "T_植物_断面調査票1_2" ("業務コード", "出力順");

-- Cross-section sheet 2, one row per cross-section (district and round): the
-- project header (河川名, or ダム名 and ダム名2 in the dam edition), the
-- date text, the district, the season and the picture file.
CREATE TABLE "T_植物_断面調査票2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_断面調査票2" ON "T_植物_断面調査票2" ("業務コード", "出力順");

CREATE TABLE "T_植物_断面調査票2_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "ダム名2" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_断面調査票2_ダム湖" ON "T_植物_断面調査票2_ダム湖" ("業務コード", "出力順");

-- The vegetation-map legend: one row per community of the project's map in
-- class and code order, the class's colour and remark, its names, the
-- community's name (the user's unlisted one when the master has none) and,
-- in the river edition, its display code.
CREATE TABLE "T_植物_植生図凡例" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "色R" INTEGER,
    "色G" INTEGER,
    "色B" INTEGER,
    "植生基本分類コード" INTEGER,
    "植生群落コード" INTEGER,
    "植生基本分類名" TEXT(255) COLLATE NOCASE,
    "植生基本細分類名" TEXT(255) COLLATE NOCASE,
    "植生群落名" TEXT(255) COLLATE NOCASE,
    "群落表示コード" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_植生図凡例" ON "T_植物_植生図凡例" ("業務コード", "出力順");

-- The vegetation layers of 植生階層マスタ, copied whole by every run: one set
-- of rows for every project, so the table has no 業務コード (the one report
-- table without it).
CREATE TABLE "T_植物_断面調査票1_3" (
    "植生階層コード" SMALLINT,
    "植生階層名" TEXT(20) COLLATE NOCASE,
    "記号" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_断面調査票1_3" ON "T_植物_断面調査票1_3" ("植生階層コード");

-- Community composition sheet 1-1: one row per quadrat, its place (距離1-2,
-- 位置 with its text and code), site, community (the user's unlisted name
-- where the master has none) and layers.
CREATE TABLE "T_植物_群落組成調査票1_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "市区町村名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "位置" TEXT(255) COLLATE NOCASE,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "左右岸コード" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "概略面積1" DOUBLE,
    "概略面積2" DOUBLE,
    "群落地形" TEXT(255) COLLATE NOCASE,
    "群落地形その他" TEXT(255) COLLATE NOCASE,
    "群落地形コード" INTEGER,
    "方位" TEXT(255) COLLATE NOCASE,
    "傾斜" INTEGER,
    "群落環境" TEXT(255) COLLATE NOCASE,
    "群落環境その他" TEXT(255) COLLATE NOCASE,
    "群落環境コード" INTEGER,
    "群落土湿" TEXT(255) COLLATE NOCASE,
    "群落土湿その他" TEXT(255) COLLATE NOCASE,
    "群落土湿コード" INTEGER,
    "群落土性" TEXT(255) COLLATE NOCASE,
    "群落土性その他" TEXT(255) COLLATE NOCASE,
    "群落土性コード" INTEGER,
    "植生群落コード" INTEGER,
    "群落名" TEXT(255) COLLATE NOCASE,
    "属性" TEXT(255) COLLATE NOCASE,
    "設置理由" TEXT(255) COLLATE NOCASE,
    "優占種1" TEXT(255) COLLATE NOCASE,
    "優占種2" TEXT(255) COLLATE NOCASE,
    "優占種3" TEXT(255) COLLATE NOCASE,
    "優占種4" TEXT(255) COLLATE NOCASE,
    "高さ1a" DOUBLE,
    "高さ1b" DOUBLE,
    "高さ2a" DOUBLE,
    "高さ2b" DOUBLE,
    "高さ3a" DOUBLE,
    "高さ3b" DOUBLE,
    "高さ4a" DOUBLE,
    "高さ4b" DOUBLE,
    "植被率1" INTEGER,
    "植被率2" INTEGER,
    "植被率3" INTEGER,
    "植被率4" INTEGER,
    "胸高直径1a" DOUBLE,
    "胸高直径1b" DOUBLE
);
CREATE INDEX "IX_植物_群落組成調査票1_1" ON "T_植物_群落組成調査票1_1" ("業務コード", "出力順");

-- Sheet 2: one row per quadrat, round and survey setting, in 調査設定ID order,
-- with the quadrat's place as sheet 1-1 has it.
CREATE TABLE "T_植物_群落組成調査票2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査設定ID" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "市区町村名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "位置" TEXT(255) COLLATE NOCASE,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "左右岸コード" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "ファイル名" TEXT(255) COLLATE NOCASE,
    "植生群落コード" INTEGER,
    "群落名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_群落組成調査票2" ON "T_植物_群落組成調査票2" ("業務コード", "出力順");

-- Sheet 3 (river and dam forms): the project header, the date text, the
-- distance range ("km" in the dam form) and the bank (code 99: the text,
-- Null without one).
CREATE TABLE "T_植物_群落組成調査票3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "市区町村名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "植生群落コード" INTEGER,
    "群落名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_群落組成調査票3" ON "T_植物_群落組成調査票3" ("業務コード", "出力順");

CREATE TABLE "T_植物_群落組成調査票3_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "市区町村名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "植生群落コード" INTEGER,
    "群落名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_群落組成調査票3_ダム湖" ON "T_植物_群落組成調査票3_ダム湖" ("業務コード", "出力順");

-- One row per round of a quadrat: its dates and notes.
CREATE TABLE "T_植物_群落組成調査票1_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_群落組成調査票1_2" ON "T_植物_群落組成調査票1_2" ("業務コード", "出力順");

-- The species of each round, each with its layer code as text ("1"-"4"),
-- its cover and its sociability.
CREATE TABLE "T_植物_群落組成調査票1_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "植生階層コード" TEXT(1) COLLATE NOCASE,
    "被度" TEXT(255) COLLATE NOCASE,
    "群度" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "入力順2" INTEGER
);
CREATE INDEX "IX_植物_群落組成調査票1_3" ON "T_植物_群落組成調査票1_3" ("業務コード", "出力順");

-- ---- Vegetation-area lists of the river edition (keys; the area steps add
-- their columns) ----

-- Vegetation area change by section, part 1.
CREATE TABLE "T_植物_区間別植生面積変動状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "河川環境横断区分コード" INTEGER,
    "河川環境横断区分" TEXT(255)
);
CREATE INDEX "IX_植物_区間別植生面積変動状況一覧表_1" ON "T_植物_区間別植生面積変動状況一覧表_1" ("業務コード", "出力順");

-- Vegetation area change by section, part 2.
CREATE TABLE "T_植物_区間別植生面積変動状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川環境横断区分コード" INTEGER,
    "植生基本分類コード" INTEGER,
    "植生基本分類" TEXT(255)
);
CREATE INDEX "IX_植物_区間別植生面積変動状況一覧表_2" ON "T_植物_区間別植生面積変動状況一覧表_2" ("業務コード", "出力順");

-- Vegetation area change by section, part 3.
CREATE TABLE "T_植物_区間別植生面積変動状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川環境横断区分コード" INTEGER,
    "分類" INTEGER DEFAULT 0,
    "植生基本分類コード" INTEGER DEFAULT 0,
    "植生群落コード" INTEGER DEFAULT 0,
    "植生群落" TEXT(255),
    "左岸1" DOUBLE DEFAULT 0,
    "右岸1" DOUBLE DEFAULT 0,
    "合計1" DOUBLE DEFAULT 0,
    "左岸2" DOUBLE DEFAULT 0,
    "右岸2" DOUBLE DEFAULT 0,
    "合計2" DOUBLE DEFAULT 0,
    "左岸3" DOUBLE DEFAULT 0,
    "右岸3" DOUBLE DEFAULT 0,
    "合計3" DOUBLE DEFAULT 0,
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_植物_区間別植生面積変動状況一覧表_3" ON "T_植物_区間別植生面積変動状況一覧表_3" ("業務コード", "出力順");

-- Vegetation area at 1 km pitch, part 1.
CREATE TABLE "T_植物_1kmピッチ植生面積集計一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "堤防区分コード" INTEGER,
    "植生基本分類コード" INTEGER,
    "植生基本分類" TEXT(255),
    "植生群落コード" INTEGER,
    "植生群落" TEXT(255),
    "区分番号" TEXT(50)
);
CREATE INDEX "IX_植物_1kmピッチ植生面積集計一覧表_1" ON "T_植物_1kmピッチ植生面積集計一覧表_1" ("業務コード", "出力順");

-- Vegetation area at 1 km pitch, part 2.
CREATE TABLE "T_植物_1kmピッチ植生面積集計一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "堤防区分コード" INTEGER,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" INTEGER DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "距離コード" TEXT(50),
    "距離" TEXT(50),
    "合計面積左岸" DOUBLE DEFAULT 0,
    "合計面積右岸" DOUBLE DEFAULT 0
);
CREATE INDEX "IX_植物_1kmピッチ植生面積集計一覧表_2" ON "T_植物_1kmピッチ植生面積集計一覧表_2" ("業務コード", "出力順");

-- Vegetation area at 1 km pitch, part 3.
CREATE TABLE "T_植物_1kmピッチ植生面積集計一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "堤防区分コード" INTEGER,
    "植生群落コード" INTEGER,
    "分類" INTEGER DEFAULT 0,
    "河川コード" INTEGER,
    "距離コード" TEXT(50),
    "左岸" DOUBLE,
    "右岸" DOUBLE
);
CREATE INDEX "IX_植物_1kmピッチ植生面積集計一覧表_3" ON "T_植物_1kmピッチ植生面積集計一覧表_3" ("業務コード", "出力順");

-- Important locations of a dam-edition project (確認日 "yyyy.mm.dd", Null
-- when the location has no date).
CREATE TABLE "T_基図_重要な位置情報" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "GISリンクキー" TEXT(255) COLLATE NOCASE,
    "確認日" TEXT(255) COLLATE NOCASE,
    "表題" TEXT(255) COLLATE NOCASE,
    "内容" LONGTEXT COLLATE NOCASE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_基図_重要な位置情報" ON "T_基図_重要な位置情報" ("業務コード", "出力順");
