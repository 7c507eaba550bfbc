-- Report tables of the plant survey and the environment base map (both read
-- the tables of the group word 植物). The aggregation of these groups fills
-- them (rows numbered by 出力順 from 1); the report sheets read a project's
-- rows ordered by 出力順.

-- Survey execution list, sheet 1: the survey districts (flora or, for the
-- base map, cross-section districts); ダム湖環境エリア区分 for the dam edition.
CREATE TABLE "T_植物_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "位置" TEXT(255) COLLATE NOCASE,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "総合調査地区" YESNO,
    "河床勾配" INTEGER,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_調査実施状況一覧表_1" ON "T_植物_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods; 調査項目コード１ holds the survey item's name
-- (base map).
CREATE TABLE "T_植物_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "調査項目コード1" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査時期" TEXT(255) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_調査実施状況一覧表_2" ON "T_植物_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the quadrats of the base map's community-composition survey;
-- 植生群落コード the quadrat's community (its name filled from the user's
-- unlisted communities when the master has none).
CREATE TABLE "T_植物_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "左右岸その他" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "植生群落コード" INTEGER,
    "植生群落" TEXT(255) COLLATE NOCASE,
    "設置理由" LONGTEXT COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_調査実施状況一覧表_3" ON "T_植物_調査実施状況一覧表_3" ("業務コード", "出力順");

-- 標本管理一覧表 of plants: the project's specimen register in the order of
-- its 整列番号, with the water system, the district's name and the catalog's
-- names (科名_和名, 科名_学名, 学名) added; ダム名 in the dam edition. The base
-- map writes its specimens here too (the cross-section district's name).
CREATE TABLE "T_植物_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "科名_和名" TEXT(255) COLLATE NOCASE,
    "科名_学名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "保管場所" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_標本管理一覧表" ON "T_植物_標本管理一覧表" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Summary lists of the project: the confirmed-species catalogue, the
-- multi-year confirmation list and the important-species list.
-- ---------------------------------------------------------------------------

-- 確認種目録: the taxa confirmed in this survey in catalogue order (No the
-- species number, Null for a taxon another row already stands for; 種コード
-- the code at the taxon's own level; 未掲載種 the place of an unlisted
-- taxon's identification document in the project's list, 0 when none).
CREATE TABLE "T_植物_確認種目録" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "綱名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE,
    "未掲載種" INTEGER,
    "初めて確認された種" YESNO DEFAULT 0
);
CREATE INDEX "IX_植物_確認種目録" ON "T_植物_確認種目録" ("業務コード", "出力順");

-- 経年確認状況一覧表, table 1: every taxon of the project catalogue with "1"
-- in the column of each survey year (previous surveys, then this one)
-- that confirmed it; 種コード repeats 出力順.
CREATE TABLE "T_植物_経年確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "年度1" TEXT(255) COLLATE NOCASE,
    "年度2" TEXT(255) COLLATE NOCASE,
    "年度3" TEXT(255) COLLATE NOCASE,
    "年度4" TEXT(255) COLLATE NOCASE,
    "年度5" TEXT(255) COLLATE NOCASE,
    "年度6" TEXT(255) COLLATE NOCASE,
    "年度7" TEXT(255) COLLATE NOCASE,
    "年度8" TEXT(255) COLLATE NOCASE,
    "年度9" TEXT(255) COLLATE NOCASE,
    "年度10" TEXT(255) COLLATE NOCASE,
    "年度11" TEXT(255) COLLATE NOCASE,
    "年度12" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_経年確認状況一覧表_1" ON "T_植物_経年確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the years of the columns and the species count of each (Null
-- for an unused column).
CREATE TABLE "T_植物_経年確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" SMALLINT,
    "年度1" INTEGER,
    "年度2" INTEGER,
    "年度3" INTEGER,
    "年度4" INTEGER,
    "年度5" INTEGER,
    "年度6" INTEGER,
    "年度7" INTEGER,
    "年度8" INTEGER,
    "年度9" INTEGER,
    "年度10" INTEGER,
    "年度11" INTEGER,
    "年度12" INTEGER,
    "年度1種数" INTEGER,
    "年度2種数" INTEGER,
    "年度3種数" INTEGER,
    "年度4種数" INTEGER,
    "年度5種数" INTEGER,
    "年度6種数" INTEGER,
    "年度7種数" INTEGER,
    "年度8種数" INTEGER,
    "年度9種数" INTEGER,
    "年度10種数" INTEGER,
    "年度11種数" INTEGER,
    "年度12種数" INTEGER,
    "重要種種数" INTEGER,
    "外来種種数" INTEGER
);
CREATE INDEX "IX_植物_経年確認状況一覧表_2" ON "T_植物_経年確認状況一覧表_2" ("業務コード", "出力順");

-- 重要種一覧表: the project's important-species list in its order (出力順 the
-- list's 整列番号, 整列番号 the species number: one per run of rows of one
-- name); 年度n 1 in the column of the previous survey the row names, the
-- current year's column the row's 今回情報. 位置 the bank.
CREATE TABLE "T_植物_重要種一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種区分" TEXT(255) COLLATE NOCASE,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "調査者氏名" TEXT(255) COLLATE NOCASE,
    "調査者所属" TEXT(255) COLLATE NOCASE,
    "生息状況" TEXT(255) COLLATE NOCASE,
    "年度1" SMALLINT DEFAULT 0,
    "年度2" SMALLINT DEFAULT 0,
    "年度3" SMALLINT DEFAULT 0,
    "年度4" SMALLINT DEFAULT 0,
    "年度5" SMALLINT DEFAULT 0,
    "年度6" SMALLINT DEFAULT 0,
    "年度7" SMALLINT DEFAULT 0,
    "年度8" SMALLINT DEFAULT 0,
    "年度9" SMALLINT DEFAULT 0,
    "年度10" SMALLINT DEFAULT 0,
    "年度11" SMALLINT DEFAULT 0,
    "年度12" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_植物_重要種一覧表" ON "T_植物_重要種一覧表" ("業務コード", "出力順");

-- Table 2: the years of the year columns (0 for an unused one).
CREATE TABLE "T_植物_重要種一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" SMALLINT,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "年度1" INTEGER DEFAULT 0,
    "年度2" INTEGER DEFAULT 0,
    "年度3" INTEGER DEFAULT 0,
    "年度4" INTEGER DEFAULT 0,
    "年度5" INTEGER DEFAULT 0,
    "年度6" INTEGER DEFAULT 0,
    "年度7" INTEGER DEFAULT 0,
    "年度8" INTEGER DEFAULT 0,
    "年度9" INTEGER DEFAULT 0,
    "年度10" INTEGER DEFAULT 0,
    "年度11" INTEGER DEFAULT 0,
    "年度12" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物_重要種一覧表_2" ON "T_植物_重要種一覧表_2" ("業務コード", "出力順");

-- ---- Confirmation-status lists ----
-- Flora and the base map (確認状況一覧表): a cell marks a confirmation (状況
-- "1"); the base map's columns are its districts (分類 3 composition, 4
-- cross-section), with their river and distance.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_植物_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "和名" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物_確認状況一覧表_1" ON "T_植物_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_植物_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER DEFAULT 0,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_確認状況一覧表_2" ON "T_植物_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_植物_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "状況" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物_確認状況一覧表_3" ON "T_植物_確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counted in each column (出力順 the column).
CREATE TABLE "T_植物_確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物_確認状況一覧表_4" ON "T_植物_確認状況一覧表_4" ("業務コード", "出力順");

-- Table 5: the project's row of totals outside the districts.
CREATE TABLE "T_植物_確認状況一覧表_5" (
    "業務コード" INTEGER NOT NULL,
    "移動中等の種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物_確認状況一覧表_5" ON "T_植物_確認状況一覧表_5" ("業務コード");

-- ---------------------------------------------------------------------------
-- Field survey sheets and the important- and alien-species sheets of plants
-- (sheet copies; the computed second field sheets are another block).
-- ---------------------------------------------------------------------------

-- Field survey sheet (river edition), table 1: the flora districts.
CREATE TABLE "T_植物_現地調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER
);
CREATE INDEX "IX_植物_現地調査票_1" ON "T_植物_現地調査票_1" ("業務コード", "出力順");

-- Table 2: the rounds of a district (weather by name, the period's 季節その他).
CREATE TABLE "T_植物_現地調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票_2" ON "T_植物_現地調査票_2" ("業務コード", "出力順");

-- Field survey sheet 2 (river edition), one row per district and round: the
-- project header, the date text, ☆ for a comprehensive district, the
-- distance range, the gradient "1/…" and the bank ("その他" at code 99
-- without text).
CREATE TABLE "T_植物_現地調査票2" (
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
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "総合調査地区" TEXT(2) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票2" ON "T_植物_現地調査票2" ("業務コード", "出力順");

-- Field survey sheet 2 (dam edition): the dam header, the date text, the
-- weather ("その他" at code 99 without text) and the times "hh:mm".
CREATE TABLE "T_植物_現地調査票2_ダム湖" (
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
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "調査開始時刻" TEXT(5) COLLATE NOCASE,
    "調査終了時刻" TEXT(5) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票2_ダム湖" ON "T_植物_現地調査票2_ダム湖" ("業務コード", "出力順");

-- The important-species and specified-alien status sheets 2 (both editions,
-- 河川名 in both): as field survey sheet 2 of the river edition for the
-- rounds with such a species; 位置 at code 99 the text, Null without one.
CREATE TABLE "T_植物_重要種確認状況調査票2" (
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
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "総合調査地区" TEXT(2) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_重要種確認状況調査票2" ON "T_植物_重要種確認状況調査票2" ("業務コード", "出力順");

CREATE TABLE "T_植物_特定外来生物確認状況調査票2" (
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
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "総合調査地区" TEXT(2) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_特定外来生物確認状況調査票2" ON "T_植物_特定外来生物確認状況調査票2" ("業務コード", "出力順");

-- Table 3: the species of a round; 重要種 "1" for a species of the project's
-- important-species list ("0" otherwise), 特定外来生物 "1" for a specified alien
-- species ("" otherwise).
CREATE TABLE "T_植物_現地調査票_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "入力順2" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" TEXT(1) COLLATE NOCASE,
    "特定外来生物" TEXT(1) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票_3" ON "T_植物_現地調査票_3" ("業務コード", "出力順");

-- Field survey sheet (dam edition), table 1: the flora districts with their
-- dam-lake area.
CREATE TABLE "T_植物_現地調査票1（ダム湖）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票1（ダム湖）_1" ON "T_植物_現地調査票1（ダム湖）_1" ("業務コード", "出力順");

-- Table 2: the rounds of a district.
CREATE TABLE "T_植物_現地調査票1（ダム湖）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票1（ダム湖）_2" ON "T_植物_現地調査票1（ダム湖）_2" ("業務コード", "出力順");

-- Table 3: the species of a round, marked as in the river sheet.
CREATE TABLE "T_植物_現地調査票1（ダム湖）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "入力順2" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" TEXT(1) COLLATE NOCASE,
    "特定外来生物" TEXT(1) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査票1（ダム湖）_3" ON "T_植物_現地調査票1（ダム湖）_3" ("業務コード", "出力順");

-- 重要種確認状況調査票, table 1: the flora districts where an important species of the project's list was found.
CREATE TABLE "T_植物_重要種確認状況調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER
);
CREATE INDEX "IX_植物_重要種確認状況調査票_1" ON "T_植物_重要種確認状況調査票_1" ("業務コード", "出力順");

-- Table 2: the rounds in which an important species of the project's list was found.
CREATE TABLE "T_植物_重要種確認状況調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_重要種確認状況調査票_2" ON "T_植物_重要種確認状況調査票_2" ("業務コード", "出力順");

-- Table 3: the result rows of an important species of the project's list.
CREATE TABLE "T_植物_重要種確認状況調査票_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "入力順2" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_重要種確認状況調査票_3" ON "T_植物_重要種確認状況調査票_3" ("業務コード", "出力順");

-- 特定外来生物確認状況調査票1, table 1: the flora districts where a specified alien species was found.
CREATE TABLE "T_植物_特定外来生物確認状況調査票1_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER
);
CREATE INDEX "IX_植物_特定外来生物確認状況調査票1_1" ON "T_植物_特定外来生物確認状況調査票1_1" ("業務コード", "出力順");

-- Table 2: the rounds in which a specified alien species was found.
CREATE TABLE "T_植物_特定外来生物確認状況調査票1_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_特定外来生物確認状況調査票1_2" ON "T_植物_特定外来生物確認状況調査票1_2" ("業務コード", "出力順");

-- Table 3: the result rows of a specified alien species.
CREATE TABLE "T_植物_特定外来生物確認状況調査票1_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "入力順2" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_特定外来生物確認状況調査票1_3" ON "T_植物_特定外来生物確認状況調査票1_3" ("業務コード", "出力順");

-- Important locations of a dam-edition project (確認日 "yyyy.mm.dd", Null
-- when the location has no date).
CREATE TABLE "T_植物_重要な位置情報" (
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
CREATE INDEX "IX_植物_重要な位置情報" ON "T_植物_重要な位置情報" ("業務コード", "出力順");
