-- Report tables of the benthic-animal survey. The edit phase of an
-- aggregation run fills them (rows numbered by 出力順 from 1); the report
-- sheets read a project's rows ordered by 出力順.

-- Survey execution list, sheet 1: the survey districts (調査方法No is
-- computed in the dam edition only).
CREATE TABLE "T_底生動物_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "総合調査地区" YESNO,
    "河床勾配" INTEGER,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE,
    "河川形態コード" SMALLINT,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "セグメント区分その他" TEXT(255) COLLATE NOCASE,
    "セグメント区分コード" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_1" ON "T_底生動物_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods (rounds) with their dates and districts.
CREATE TABLE "T_底生動物_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_2" ON "T_底生動物_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the survey methods by survey division.
CREATE TABLE "T_底生動物_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査区分コード" INTEGER,
    "調査区分" TEXT(255) COLLATE NOCASE,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "構造" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_3" ON "T_底生動物_調査実施状況一覧表_3" ("業務コード", "出力順");

-- 標本管理一覧表 of benthic animals: the project's specimen register with the
-- district's name and the name of the survey-target environment class
-- (調査対象環境区分名, "1.瀬" …) added, a row for each specimen. The dam
-- edition's list shows the place, count and sexes too; 調査対象環境区分その他
-- has no source and stays Null.
CREATE TABLE "T_底生動物_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "分類群" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "コドラート番号" INTEGER,
    "調査対象環境区分名" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "雌" INTEGER,
    "雄" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "調査対象環境区分その他" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "標本の形式" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_標本管理一覧表" ON "T_底生動物_標本管理一覧表" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Summary lists of the project: the confirmed-species catalogue, the
-- multi-year confirmation list and the important-species list.
-- ---------------------------------------------------------------------------

-- 確認種目録: the taxa confirmed in this survey in catalogue order (No the
-- species number, Null for a taxon another row already stands for; 種コード
-- the code at the taxon's own level; 未掲載種 the place of an unlisted
-- taxon's identification document in the project's list, 0 when none).
CREATE TABLE "T_底生動物_確認種目録" (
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
CREATE INDEX "IX_底生動物_確認種目録" ON "T_底生動物_確認種目録" ("業務コード", "出力順");

-- 経年確認状況一覧表, table 1: every taxon of the project catalogue with "1"
-- in the column of each survey year (previous surveys, then this one)
-- that confirmed it; 種コード repeats 出力順. 網名, 目名,
-- 科名 and 学名 are written in the dam edition.
CREATE TABLE "T_底生動物_経年確認状況一覧表_1" (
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
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_経年確認状況一覧表_1" ON "T_底生動物_経年確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the years of the columns and the species count of each (Null
-- for an unused column).
CREATE TABLE "T_底生動物_経年確認状況一覧表_2" (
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
CREATE INDEX "IX_底生動物_経年確認状況一覧表_2" ON "T_底生動物_経年確認状況一覧表_2" ("業務コード", "出力順");

-- 重要種一覧表: the project's important-species list in its order (出力順 the
-- list's 整列番号, 整列番号 the species number: one per run of rows of one
-- name); 年度n 1 in the column of the previous survey the row names, the
-- current year's column the row's 今回情報.
CREATE TABLE "T_底生動物_重要種一覧表" (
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
CREATE INDEX "IX_底生動物_重要種一覧表" ON "T_底生動物_重要種一覧表" ("業務コード", "出力順");

-- Table 2: the years of the year columns (0 for an unused one).
CREATE TABLE "T_底生動物_重要種一覧表_2" (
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
CREATE INDEX "IX_底生動物_重要種一覧表_2" ON "T_底生動物_重要種一覧表_2" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Detailed confirmation status by district (調査地区別詳細確認状況一覧表):
-- _1 the districts, _2 one block per district and round, _4 the samples of
-- a block across the sheet (横出力順), _3 the taxa of a block (出力順 and No
-- counted within the block), _5 the individuals of a taxon in a sample, _6
-- the closing row of each sample (individuals and wet weight per area,
-- species count).
-- ---------------------------------------------------------------------------
CREATE TABLE "T_底生動物_調査地区別詳細確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査地区別詳細確認状況一覧表_1" ON "T_底生動物_調査地区別詳細確認状況一覧表_1" ("業務コード", "出力順");

CREATE TABLE "T_底生動物_調査地区別詳細確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "Flag" INTEGER DEFAULT 0,
    "季節" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査地区別詳細確認状況一覧表_2" ON "T_底生動物_調査地区別詳細確認状況一覧表_2" ("業務コード", "出力順");

CREATE TABLE "T_底生動物_調査地区別詳細確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "No" TEXT(50) COLLATE NOCASE,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "和名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査地区別詳細確認状況一覧表_3" ON "T_底生動物_調査地区別詳細確認状況一覧表_3" ("業務コード", "出力順");

CREATE TABLE "T_底生動物_調査地区別詳細確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "水域環境区分コード" INTEGER,
    "水域環境区分名" TEXT(255) COLLATE NOCASE,
    "底生調査区分コード" INTEGER,
    "コドラート番号" INTEGER
);
CREATE INDEX "IX_底生動物_調査地区別詳細確認状況一覧表_4" ON "T_底生動物_調査地区別詳細確認状況一覧表_4" ("業務コード", "横出力順");

CREATE TABLE "T_底生動物_調査地区別詳細確認状況一覧表_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "底生調査区分コード" INTEGER,
    "水域環境区分コード" INTEGER,
    "コドラート番号" INTEGER,
    "個体数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_底生動物_調査地区別詳細確認状況一覧表_5" ON "T_底生動物_調査地区別詳細確認状況一覧表_5" ("業務コード", "出力順");

CREATE TABLE "T_底生動物_調査地区別詳細確認状況一覧表_6" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "底生調査区分コード" INTEGER,
    "水域環境区分コード" INTEGER,
    "コドラート番号" INTEGER,
    "個体数" DOUBLE DEFAULT 0,
    "湿重量" DOUBLE DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_底生動物_調査地区別詳細確認状況一覧表_6" ON "T_底生動物_調査地区別詳細確認状況一覧表_6" ("業務コード", "出力順");

-- ---- Confirmation-status lists ----
-- River edition (確認状況一覧表): columns are rounds, districts and districts
-- in a round; a cell counts result rows.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_底生動物_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "和名" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_確認状況一覧表_1" ON "T_底生動物_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_底生動物_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_確認状況一覧表_2" ON "T_底生動物_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_底生動物_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_底生動物_確認状況一覧表_3" ON "T_底生動物_確認状況一覧表_3" ("業務コード", "出力順");

-- Dam edition (調査時期別調査地区別一覧): the columns keep the season and the
-- reservoir area of their district.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_底生動物_調査時期別調査地区別一覧_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査時期別調査地区別一覧_1" ON "T_底生動物_調査時期別調査地区別一覧_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_底生動物_調査時期別調査地区別一覧_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "ダム湖環境エリア区分コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査時期別調査地区別一覧_2" ON "T_底生動物_調査時期別調査地区別一覧_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_底生動物_調査時期別調査地区別一覧_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "ダム湖環境エリア区分コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_底生動物_調査時期別調査地区別一覧_3" ON "T_底生動物_調査時期別調査地区別一覧_3" ("業務コード", "出力順");

-- ===========================================================================
-- Report tables of the benthic-animal field survey sheets, district lists,
-- identification record, specimen and important-location lists. The edit
-- phase rewrites a project's rows (出力順 from 1 unless a comment says
-- otherwise); the report sheets read them by 業務コード.

-- Field survey sheet 1-1: the districts (river edition; river-type districts of the dam edition).
CREATE TABLE "T_底生動物_現地調査票1_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "セグメント区分その他" TEXT(255) COLLATE NOCASE,
    "セグメント区分コード" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE,
    "河川形態コード" SMALLINT,
    "干潟の有無" SMALLINT,
    "干潟の河床材料" TEXT(255) COLLATE NOCASE,
    "干潟の河床材料コード" SMALLINT,
    "干潟の河床材料その他" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1" ON "T_底生動物_現地調査票1_1" ("業務コード", "出力順");

-- Sheet 1-2: the rounds of a district (rows keep their 出力順; new rows 0).
CREATE TABLE "T_底生動物_現地調査票1_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "調査時刻1" TEXT(255) COLLATE NOCASE,
    "調査時刻2" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "電気伝導度" DOUBLE,
    "水温" DOUBLE,
    "特記事項" LONGTEXT COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_2" ON "T_底生動物_現地調査票1_2" ("業務コード", "調査地区", "調査回");

-- Sheet 1-3: the quadrats of a round.
CREATE TABLE "T_底生動物_現地調査票1_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生環境区分名" TEXT(255) COLLATE NOCASE,
    "規格1" SMALLINT,
    "規格2" SMALLINT,
    "規格3" SMALLINT,
    "水域環境河床型" TEXT(255) COLLATE NOCASE,
    "流速" DOUBLE,
    "河床材料記号1" TEXT(255) COLLATE NOCASE,
    "河床材料記号2" TEXT(255) COLLATE NOCASE,
    "河床材料記号3" TEXT(255) COLLATE NOCASE,
    "礫の状態1" TEXT(255) COLLATE NOCASE,
    "礫の状態2" TEXT(255) COLLATE NOCASE,
    "礫の状態3" TEXT(255) COLLATE NOCASE,
    "水深" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_3" ON "T_底生動物_現地調査票1_3" ("業務コード", "出力順");

-- Sheet 1-4: the qualitative-collection checklist, one line per environment class of a
-- district and round (環境の有無 / 採集の実施 1 when any spot of the class says yes).
CREATE TABLE "T_底生動物_現地調査票1_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "底生環境区分コード" SMALLINT,
    "底生環境区分" TEXT(255) COLLATE NOCASE,
    "底生環境区分その他" TEXT(255) COLLATE NOCASE,
    "水域環境区分コード" SMALLINT,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "環境の有無" SMALLINT,
    "採集の実施" SMALLINT,
    "理由" TEXT(255) COLLATE NOCASE,
    "採集面積" DOUBLE,
    "全体面積" DOUBLE
);
CREATE INDEX "IX_底生動物_現地調査票1_4" ON "T_底生動物_現地調査票1_4" ("業務コード", "調査地区", "調査回");

-- Dam edition, lake districts: table 1, the districts.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離１" DOUBLE,
    "距離２" DOUBLE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_1" ON "T_底生動物_現地調査票1_1（ダム湖）_1" ("業務コード", "出力順");

-- Table 2: the rounds with water and sediment.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "調査時刻１" TEXT(255) COLLATE NOCASE,
    "調査時刻２" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "気温" DOUBLE,
    "貯水位" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE,
    "透明度" DOUBLE,
    "水深" DOUBLE,
    "底質の性状" TEXT(255) COLLATE NOCASE,
    "底質の性状コード" INTEGER,
    "底質の性状その他" TEXT(255) COLLATE NOCASE,
    "底質の性状1" INTEGER,
    "底質の性状2" INTEGER,
    "酸化層厚" DOUBLE,
    "泥色" TEXT(255) COLLATE NOCASE,
    "臭気" TEXT(255) COLLATE NOCASE,
    "泥温" DOUBLE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_2" ON "T_底生動物_現地調査票1_1（ダム湖）_2" ("業務コード", "出力順");

-- Table 3: the water-temperature profile of a round.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "整列番号" INTEGER,
    "水深" DOUBLE,
    "水温" DOUBLE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_3" ON "T_底生動物_現地調査票1_1（ダム湖）_3" ("業務コード", "出力順");

-- Table 4: the fixed-point collection methods of a round.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生採集方法" TEXT(255) COLLATE NOCASE,
    "底生採集方法その他" TEXT(255) COLLATE NOCASE,
    "底生採集方法コード" INTEGER,
    "規格1" SMALLINT,
    "規格2" SMALLINT,
    "規格3" SMALLINT
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_4" ON "T_底生動物_現地調査票1_1（ダム湖）_4" ("業務コード", "出力順");

-- Table 5: the qualitative-collection checklist of the lake classes.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "底生環境区分コード" SMALLINT,
    "底生環境区分" TEXT(255) COLLATE NOCASE,
    "底生環境区分その他" TEXT(255) COLLATE NOCASE,
    "環境の有無" SMALLINT,
    "採集の実施" SMALLINT,
    "理由" TEXT(255) COLLATE NOCASE,
    "採集面積" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_5" ON "T_底生動物_現地調査票1_1（ダム湖）_5" ("業務コード", "調査地区", "調査回");

-- Field survey sheet 2 (river edition): one row per district and round, values as shown.
CREATE TABLE "T_底生動物_現地調査票2" (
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
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "総合調査地区" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "感潮の有無" TEXT(255) COLLATE NOCASE,
    "汽水域の有無" TEXT(255) COLLATE NOCASE,
    "コンクリ護岸" TEXT(255) COLLATE NOCASE,
    "鋼矢板" TEXT(255) COLLATE NOCASE,
    "カゴ工" TEXT(255) COLLATE NOCASE,
    "捨石工" TEXT(255) COLLATE NOCASE,
    "木工" TEXT(255) COLLATE NOCASE,
    "そだ工" TEXT(255) COLLATE NOCASE,
    "その他" TEXT(255) COLLATE NOCASE,
    "コンクリブロック" TEXT(255) COLLATE NOCASE,
    "木工沈床" TEXT(255) COLLATE NOCASE,
    "そだ沈床" TEXT(255) COLLATE NOCASE,
    "その他2" TEXT(255) COLLATE NOCASE,
    "抽水" TEXT(255) COLLATE NOCASE,
    "浮葉" TEXT(255) COLLATE NOCASE,
    "沈水" TEXT(255) COLLATE NOCASE,
    "浮遊" TEXT(255) COLLATE NOCASE,
    "ヨシ類" TEXT(255) COLLATE NOCASE,
    "その他3" TEXT(255) COLLATE NOCASE,
    "ヤナギ低木" TEXT(255) COLLATE NOCASE,
    "ヤナギ高木" TEXT(255) COLLATE NOCASE,
    "低木" TEXT(255) COLLATE NOCASE,
    "広葉樹" TEXT(255) COLLATE NOCASE,
    "針葉樹" TEXT(255) COLLATE NOCASE,
    "竹林" TEXT(255) COLLATE NOCASE,
    "根茎" TEXT(255) COLLATE NOCASE,
    "岩盤" TEXT(255) COLLATE NOCASE,
    "崖" TEXT(255) COLLATE NOCASE,
    "石礫地" TEXT(255) COLLATE NOCASE,
    "砂礫地" TEXT(255) COLLATE NOCASE,
    "砂泥地" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票2" ON "T_底生動物_現地調査票2" ("業務コード", "調査地区", "調査回", "出力順");

-- Field survey location map (dam edition): one row per district and round.
CREATE TABLE "T_底生動物_現地調査位置図" (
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
    "ダムサイトからの距離（km）" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "調査開始時刻" TEXT(255) COLLATE NOCASE,
    "調査終了時刻" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査位置図" ON "T_底生動物_現地調査位置図" ("業務コード", "調査地区", "調査回", "出力順");

-- District list 1: the survey periods.
CREATE TABLE "T_底生動物_現地調査地区一覧_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "時期" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査地区一覧_1" ON "T_底生動物_現地調査地区一覧_1" ("業務コード", "出力順");

-- District list 2: the districts of each round.
CREATE TABLE "T_底生動物_現地調査地区一覧_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "調査地区" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "感潮の有無" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査地区一覧_2" ON "T_底生動物_現地調査地区一覧_2" ("業務コード", "出力順");

-- District list 3: the sampling places of a district in a round (定量, 定性 1 or 0).
CREATE TABLE "T_底生動物_現地調査地区一覧_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "調査地区" INTEGER,
    "整列番号" INTEGER,
    "水域環境区分コード" INTEGER,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "底生環境区分名" TEXT(255) COLLATE NOCASE,
    "定量" SMALLINT,
    "定性" SMALLINT
);
CREATE INDEX "IX_底生動物_現地調査地区一覧_3" ON "T_底生動物_現地調査地区一覧_3" ("業務コード", "出力順");

-- Identification record, sheet 1: the samples (five keys; Flag 1 a lake sample).
CREATE TABLE "T_底生動物_同定結果記録票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生調査区分コード" INTEGER,
    "水域環境区分コード_集計用" INTEGER,
    "Flag" INTEGER,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分名" TEXT(255) COLLATE NOCASE,
    "区分名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_同定結果記録票_1" ON "T_底生動物_同定結果記録票_1" ("業務コード", "出力順");

-- Sheet 2: the collection places of each sample.
CREATE TABLE "T_底生動物_同定結果記録票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生調査区分コード" INTEGER,
    "水域環境区分コード_集計用" INTEGER,
    "水域環境区分_集計用" TEXT(255) COLLATE NOCASE,
    "調査箇所" TEXT(255) COLLATE NOCASE,
    "湿重量" DOUBLE
);
CREATE INDEX "IX_底生動物_同定結果記録票_2" ON "T_底生動物_同定結果記録票_2" ("業務コード", "出力順");

-- Sheet 3: the taxa of each sample (出力順, No and 種コード counted within the sample;
-- the sample columns as text).
CREATE TABLE "T_底生動物_同定結果記録票_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "備考" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" TEXT(255) COLLATE NOCASE,
    "底生調査区分コード" TEXT(255) COLLATE NOCASE,
    "水域環境区分コード_集計用" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_同定結果記録票_3" ON "T_底生動物_同定結果記録票_3" ("業務コード", "調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用", "出力順");

-- Important-species specimen list: the register with the district, water system,
-- scientific name and environment class name added.
CREATE TABLE "T_底生動物_重要種標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "保管番号" TEXT(255) COLLATE NOCASE,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE,
    "コドラート番号" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "調査対象環境区分名" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "整列番号" INTEGER
);
CREATE INDEX "IX_底生動物_重要種標本管理一覧表" ON "T_底生動物_重要種標本管理一覧表" ("業務コード", "出力順");

-- Important locations (dam edition) with the project header.
CREATE TABLE "T_底生動物_重要な位置情報" (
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
CREATE INDEX "IX_底生動物_重要な位置情報" ON "T_底生動物_重要な位置情報" ("業務コード", "出力順");

