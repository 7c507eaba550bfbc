-- Report tables of the bird survey. The aggregation of the group fills them
-- (rows numbered by 出力順 from 1); the report sheets read a project's rows
-- ordered by 出力順.

-- Birds confirmed while moving (移動中等における確認状況一覧表), river and dam edition;
-- 距離 as entered (a distance in the river edition, a distance or place name
-- in the dam edition).
CREATE TABLE "T_鳥類_移動中等における確認状況一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" YESNO NOT NULL DEFAULT 0,
    "特定外来生物" YESNO NOT NULL DEFAULT 0,
    "写真の有無" YESNO NOT NULL DEFAULT 0,
    "個体数" INTEGER,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "時期" TEXT(255) COLLATE NOCASE,
    "調査年月日" DATETIME,
    "行動環境区分" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_移動中等における確認状況一覧表" ON "T_鳥類_移動中等における確認状況一覧表" ("業務コード", "出力順");

-- The location maps of the bird survey's spots (調査箇所位置図): one row per
-- map picture of the project's "Tiku" folder.
CREATE TABLE "T_調査箇所位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_調査箇所位置図" ON "T_調査箇所位置図" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- The longitudinal confirmation list of birds (縦断確認状況一覧表), the twin
-- of the fish list.
-- ---------------------------------------------------------------------------

-- 縦断確認状況一覧表, table 1: the taxa of the project catalogue, down the
-- sheet (特定種 and 外来種 the category abbreviations, 初めて確認された種 1
-- for a taxon recorded for the first time).
CREATE TABLE "T_鳥類_縦断確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "特定種" TEXT(255) COLLATE NOCASE,
    "外来種" TEXT(255) COLLATE NOCASE,
    "初めて確認された種" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_1" ON "T_鳥類_縦断確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the river sections across the sheet
-- (ダム湖環境エリア区分 is used by the fish districts of the dam edition only).
CREATE TABLE "T_鳥類_縦断確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_2" ON "T_鳥類_縦断確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順 of table 1) and section with a mark:
-- 今回種 1 confirmed in this survey, 前回種 1 in a previous survey.
CREATE TABLE "T_鳥類_縦断確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川環境縦断区分コード" INTEGER,
    "今回種" SMALLINT DEFAULT 0,
    "前回種" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_3" ON "T_鳥類_縦断確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counts of each section.
CREATE TABLE "T_鳥類_縦断確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川環境縦断区分コード" INTEGER,
    "既往種数" INTEGER DEFAULT 0,
    "今回種数" INTEGER DEFAULT 0,
    "種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_4" ON "T_鳥類_縦断確認状況一覧表_4" ("業務コード", "横出力順");

-- ---------------------------------------------------------------------------
-- Summary lists of the project: the confirmed-species catalogue, the
-- multi-year confirmation list and the important-species list.
-- ---------------------------------------------------------------------------

-- 確認種目録: the taxa confirmed in this survey in catalogue order (No the
-- species number, Null for a taxon another row already stands for; 種コード
-- the code at the taxon's own level; 未掲載種 the place of an unlisted
-- taxon's identification document in the project's list, 0 when none).
CREATE TABLE "T_鳥類_確認種目録" (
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
CREATE INDEX "IX_鳥類_確認種目録" ON "T_鳥類_確認種目録" ("業務コード", "出力順");

-- Table 2: the numbers of species of the catalogue with each mark (one row).
CREATE TABLE "T_鳥類_確認種目録_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "重要種" INTEGER DEFAULT 0,
    "外来種" INTEGER DEFAULT 0,
    "初めて確認された種" INTEGER DEFAULT 0,
    "未掲載種" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認種目録_2" ON "T_鳥類_確認種目録_2" ("業務コード", "出力順");

-- 経年確認状況一覧表, table 1: every taxon of the project catalogue with "1"
-- in the column of each survey year (previous surveys, then this one)
-- that confirmed it; 種コード repeats 出力順. 科名 is
-- written in the dam edition.
CREATE TABLE "T_鳥類_経年確認状況一覧表_1" (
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
    "科名" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_経年確認状況一覧表_1" ON "T_鳥類_経年確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the years of the columns and the species count of each (Null
-- for an unused column).
CREATE TABLE "T_鳥類_経年確認状況一覧表_2" (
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
CREATE INDEX "IX_鳥類_経年確認状況一覧表_2" ON "T_鳥類_経年確認状況一覧表_2" ("業務コード", "出力順");

-- 重要種一覧表: the project's important-species list in its order (出力順 the
-- list's 整列番号, 整列番号 the species number: one per run of rows of one
-- name); 年度n 1 in the column of the previous survey the row names, the
-- current year's column the row's 今回情報.
CREATE TABLE "T_鳥類_重要種一覧表" (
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
CREATE INDEX "IX_鳥類_重要種一覧表" ON "T_鳥類_重要種一覧表" ("業務コード", "出力順");

-- Table 2: the years of the year columns (0 for an unused one).
CREATE TABLE "T_鳥類_重要種一覧表_2" (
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
CREATE INDEX "IX_鳥類_重要種一覧表_2" ON "T_鳥類_重要種一覧表_2" ("業務コード", "出力順");

-- ---- Confirmation-status lists ----
-- Dam edition (確認状況一覧表): individuals per round, district and district
-- in a round.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_鳥類_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_1" ON "T_鳥類_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_鳥類_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_確認状況一覧表_2" ON "T_鳥類_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_鳥類_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_3" ON "T_鳥類_確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counted in each column (出力順 the column).
CREATE TABLE "T_鳥類_確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_4" ON "T_鳥類_確認状況一覧表_4" ("業務コード", "出力順");

-- Table 5: the project's row of totals outside the districts.
CREATE TABLE "T_鳥類_確認状況一覧表_5" (
    "業務コード" INTEGER NOT NULL,
    "移動中等の種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_5" ON "T_鳥類_確認状況一覧表_5" ("業務コード");

-- ---------------------------------------------------------------------------
-- Sheet copies of birds: hunting and protection areas, maps, periods and
-- equipment, the spot-census and colony field records (river edition), the
-- field sheets of the lake, the other sites and the colonies (dam edition),
-- the survey execution lists. The computed sheets are another block.
-- ---------------------------------------------------------------------------

-- Hunting and protection areas: one row per area.
CREATE TABLE "T_鳥類_狩猟及び保護等に関する一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE,
    "所在地" TEXT(255) COLLATE NOCASE,
    "鳥類保護区分コード" SMALLINT,
    "鳥類保護区分" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "存続期間" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_狩猟及び保護等に関する一覧表" ON "T_鳥類_狩猟及び保護等に関する一覧表" ("業務コード", "出力順");

-- Important species and colony maps: one row per picture of the project's
-- colony map folder.
CREATE TABLE "T_鳥類_重要種及び集団分布地位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_重要種及び集団分布地位置図" ON "T_鳥類_重要種及び集団分布地位置図" ("業務コード", "出力順");

-- Hunting area maps: one row per picture of the project's hunting map folder.
CREATE TABLE "T_鳥類狩猟位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類狩猟位置図" ON "T_鳥類狩猟位置図" ("業務コード", "出力順");

-- Survey periods: one row per round of the period settings.
CREATE TABLE "T_鳥類_調査時期及び調査機器_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "時期" TEXT(255) COLLATE NOCASE,
    "選定根拠" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_調査時期及び調査機器_1" ON "T_鳥類_調査時期及び調査機器_1" ("業務コード", "出力順");

-- Equipment: one row per entry of the equipment list, with the census
-- method by name.
CREATE TABLE "T_鳥類_調査時期及び調査機器_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "鳥類調査方法コード" SMALLINT,
    "鳥類調査方法" TEXT(255) COLLATE NOCASE,
    "機器" TEXT(255) COLLATE NOCASE,
    "仕様" TEXT(255) COLLATE NOCASE,
    "構造規格数等" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_調査時期及び調査機器_2" ON "T_鳥類_調査時期及び調査機器_2" ("業務コード", "出力順");

-- Spot-census field record (river edition), table 1: the spot-census
-- districts.
CREATE TABLE "T_鳥類_現地記録票（スポットセンサス法）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地記録票（スポットセンサス法）_1" ON "T_鳥類_現地記録票（スポットセンサス法）_1" ("業務コード", "出力順");

-- Table 2: the rounds of a district (調査年月日 the round's day as text, times
-- with seconds).
CREATE TABLE "T_鳥類_現地記録票（スポットセンサス法）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "風力" SMALLINT,
    "箇所番号" INTEGER,
    "鳥類調査方法" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "干潟の広さ" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地記録票（スポットセンサス法）_2" ON "T_鳥類_現地記録票（スポットセンサス法）_2" ("業務コード", "出力順");

-- Table 4: the habitat shares of a round, one row per class with a mark
-- (整列番号 the class 1-21, 環境区分 its name, 面積 the mark).
CREATE TABLE "T_鳥類_現地記録票（スポットセンサス法）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "整列番号" INTEGER,
    "環境区分" TEXT(255) COLLATE NOCASE,
    "面積" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地記録票（スポットセンサス法）_4" ON "T_鳥類_現地記録票（スポットセンサス法）_4" ("業務コード", "出力順");

-- Colony field record (river edition), table 1: the colony districts.
CREATE TABLE "T_鳥類_現地記録票（集団分布地）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地記録票（集団分布地）_1" ON "T_鳥類_現地記録票（集団分布地）_1" ("業務コード", "出力順");

-- Table 4: the habitat shares of a round, as the spot-census table 4.
CREATE TABLE "T_鳥類_現地記録票（集団分布地）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "整列番号" INTEGER,
    "環境区分" TEXT(255) COLLATE NOCASE,
    "面積" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地記録票（集団分布地）_4" ON "T_鳥類_現地記録票（集団分布地）_4" ("業務コード", "出力順");

-- Spot-census spot list: one row per spot-census district in river order
-- (整列番号 the river's place in the project's river list); 時期１-時期５ "○"
-- when the district has round 1-5.
CREATE TABLE "T_鳥類_スポットセンサス法の調査箇所一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "調査地区" INTEGER,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分" INTEGER,
    "河川環境縦断区分名" TEXT(255) COLLATE NOCASE,
    "箇所番号" TEXT(255) COLLATE NOCASE,
    "総合調査地区" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "位置" TEXT(255) COLLATE NOCASE,
    "位置その他" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "横断方向位置" TEXT(255) COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "時期1" TEXT(1) COLLATE NOCASE,
    "時期2" TEXT(1) COLLATE NOCASE,
    "時期3" TEXT(1) COLLATE NOCASE,
    "時期4" TEXT(1) COLLATE NOCASE,
    "時期5" TEXT(1) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_スポットセンサス法の調査箇所一覧表" ON "T_鳥類_スポットセンサス法の調査箇所一覧表" ("業務コード", "出力順");

-- Field sheet of sites other than the lake (区分 2), table 1: the districts with their survey
-- environments.
CREATE TABLE "T_鳥類_現地調査票（ダム湖以外）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "調査環境1" TEXT(3) COLLATE NOCASE,
    "調査環境2" TEXT(3) COLLATE NOCASE,
    "調査環境3" TEXT(3) COLLATE NOCASE,
    "調査環境4" TEXT(3) COLLATE NOCASE,
    "調査環境5" TEXT(3) COLLATE NOCASE,
    "調査環境6" TEXT(3) COLLATE NOCASE,
    "調査環境7" TEXT(3) COLLATE NOCASE,
    "調査環境8" TEXT(3) COLLATE NOCASE,
    "調査環境9" TEXT(3) COLLATE NOCASE,
    "調査環境10" TEXT(3) COLLATE NOCASE,
    "調査環境11" TEXT(3) COLLATE NOCASE,
    "調査環境12" TEXT(3) COLLATE NOCASE,
    "調査環境13" TEXT(3) COLLATE NOCASE,
    "調査環境14" TEXT(3) COLLATE NOCASE,
    "調査環境15" TEXT(3) COLLATE NOCASE,
    "調査環境16" TEXT(3) COLLATE NOCASE,
    "調査環境17" TEXT(3) COLLATE NOCASE,
    "調査環境18" TEXT(3) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖以外）_1" ON "T_鳥類_現地調査票（ダム湖以外）_1" ("業務コード", "出力順");

-- Table 2: the rounds of a district.
CREATE TABLE "T_鳥類_現地調査票（ダム湖以外）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖以外）_2" ON "T_鳥類_現地調査票（ダム湖以外）_2" ("業務コード", "出力順");

-- Table 3: the spots visited in a round, their conditions (times with seconds).
CREATE TABLE "T_鳥類_現地調査票（ダム湖以外）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "気温" DOUBLE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "風の状況その他" TEXT(255) COLLATE NOCASE,
    "風の状況コード" SMALLINT,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖以外）_3" ON "T_鳥類_現地調査票（ダム湖以外）_3" ("業務コード", "出力順");

-- Field sheet of the lake (区分 1), table 1: the districts with their survey
-- environments.
CREATE TABLE "T_鳥類_現地調査票（ダム湖）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "調査環境1" TEXT(3) COLLATE NOCASE,
    "調査環境2" TEXT(3) COLLATE NOCASE,
    "調査環境3" TEXT(3) COLLATE NOCASE,
    "調査環境4" TEXT(3) COLLATE NOCASE,
    "調査環境5" TEXT(3) COLLATE NOCASE,
    "調査環境6" TEXT(3) COLLATE NOCASE,
    "調査環境7" TEXT(3) COLLATE NOCASE,
    "調査環境8" TEXT(3) COLLATE NOCASE,
    "調査環境9" TEXT(3) COLLATE NOCASE,
    "調査環境10" TEXT(3) COLLATE NOCASE,
    "調査環境11" TEXT(3) COLLATE NOCASE,
    "調査環境12" TEXT(3) COLLATE NOCASE,
    "調査環境13" TEXT(3) COLLATE NOCASE,
    "調査環境14" TEXT(3) COLLATE NOCASE,
    "調査環境15" TEXT(3) COLLATE NOCASE,
    "調査環境16" TEXT(3) COLLATE NOCASE,
    "調査環境17" TEXT(3) COLLATE NOCASE,
    "調査環境18" TEXT(3) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖）_1" ON "T_鳥類_現地調査票（ダム湖）_1" ("業務コード", "出力順");

-- Table 2: the rounds of a district.
CREATE TABLE "T_鳥類_現地調査票（ダム湖）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖）_2" ON "T_鳥類_現地調査票（ダム湖）_2" ("業務コード", "出力順");

-- Table 3: the spots visited in a round, their conditions (times with seconds).
CREATE TABLE "T_鳥類_現地調査票（ダム湖）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "気温" DOUBLE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "風の状況その他" TEXT(255) COLLATE NOCASE,
    "風の状況コード" SMALLINT,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖）_3" ON "T_鳥類_現地調査票（ダム湖）_3" ("業務コード", "出力順");

-- Colony field sheet (dam edition, 区分 3), table 2: the rounds of a district.
CREATE TABLE "T_鳥類_現地調査票（集団分布地）_ダム湖_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT
);
CREATE INDEX "IX_鳥類_現地調査票（集団分布地）_ダム湖_2" ON "T_鳥類_現地調査票（集団分布地）_ダム湖_2" ("業務コード", "出力順");

-- Table 3: the spots visited in a round.
CREATE TABLE "T_鳥類_現地調査票（集団分布地）_ダム湖_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(10) COLLATE NOCASE,
    "調査時刻2" TEXT(10) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "気温" DOUBLE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "風の状況その他" TEXT(255) COLLATE NOCASE,
    "風の状況コード" SMALLINT,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地調査票（集団分布地）_ダム湖_3" ON "T_鳥類_現地調査票（集団分布地）_ダム湖_3" ("業務コード", "出力順");

-- Survey execution list (dam edition), sheet 1: the districts; 調査方法No the
-- equipment entries used in the district.
CREATE TABLE "T_鳥類_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_調査実施状況一覧表_1" ON "T_鳥類_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods; 調査年月日1 the period's text (時期), 地区番号
-- the districts of the period's rounds, 調査方法No its equipment entries.
CREATE TABLE "T_鳥類_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_調査実施状況一覧表_2" ON "T_鳥類_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the census methods and their equipment (構造 the equipment).
CREATE TABLE "T_鳥類_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "構造" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_調査実施状況一覧表_3" ON "T_鳥類_調査実施状況一覧表_3" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Field record sheets with a joined column: the species rows of the spot
-- census, the colony survey and the dam censuses (繁殖行動 the joined breeding
-- behaviours), the colony rounds and districts (利用形態 the joined uses).
-- ---------------------------------------------------------------------------

CREATE TABLE "T_鳥類_現地記録票（スポットセンサス法）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "重要種" TEXT(10),
    "特定外来生物" TEXT(10),
    "200m超" YESNO DEFAULT 0,
    "同定手段" TEXT(50),
    "繁殖行動" TEXT(255),
    "観察時間外" YESNO DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_現地記録票（スポットセンサス法）_3" ON "T_鳥類_現地記録票（スポットセンサス法）_3" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地記録票（集団分布地）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255),
    "天候コード" SMALLINT,
    "天候" TEXT(255),
    "天候その他" TEXT(255),
    "風力" SMALLINT,
    "箇所番号" INTEGER,
    "主な種類" TEXT(255),
    "利用形態" TEXT(255),
    "調査年月日" TEXT(10),
    "調査時刻1" TEXT(8),
    "調査時刻2" TEXT(8),
    "干潟の広さ" TEXT(255),
    "特記事項" LONGTEXT
);
CREATE INDEX "IX_鳥類_現地記録票（集団分布地）_2" ON "T_鳥類_現地記録票（集団分布地）_2" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地記録票（集団分布地）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "重要種" TEXT(10),
    "特定外来生物" TEXT(10),
    "年齢" TEXT(255),
    "同定手段" TEXT(50),
    "繁殖行動" TEXT(255),
    "巣の数" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_現地記録票（集団分布地）_3" ON "T_鳥類_現地記録票（集団分布地）_3" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地調査票（ダム湖以外）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "調査箇所" TEXT(255),
    "確認位置" TEXT(255),
    "同定手段" TEXT(50),
    "繁殖行動" TEXT(255),
    "観察時間" INTEGER,
    "重複個体" INTEGER,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖以外）_4" ON "T_鳥類_現地調査票（ダム湖以外）_4" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地調査票（ダム湖）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "同定手段" TEXT(50),
    "繁殖行動" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_現地調査票（ダム湖）_4" ON "T_鳥類_現地調査票（ダム湖）_4" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地調査票（集団分布地）_ダム湖_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "主な種類" TEXT(255),
    "利用形態" TEXT(255),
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
    "調査環境18" TEXT(255)
);
CREATE INDEX "IX_鳥類_現地調査票（集団分布地）_ダム湖_1" ON "T_鳥類_現地調査票（集団分布地）_ダム湖_1" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地調査票（集団分布地）_ダム湖_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "年齢" TEXT(255),
    "同定手段" TEXT(50),
    "繁殖行動" TEXT(255),
    "巣の数" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_現地調査票（集団分布地）_ダム湖_4" ON "T_鳥類_現地調査票（集団分布地）_ダム湖_4" ("業務コード", "出力順");


-- ---------------------------------------------------------------------------
-- Location maps and the colony-survey spot list: the river maps (the map
-- pictures with the river-map header), the spot list (利用形態 joined,
-- 時期1-時期5 "○"), the dam survey location maps (header, the colony's uses
-- and 縦断距離, the spots' weather and time texts).
-- ---------------------------------------------------------------------------

CREATE TABLE "T_鳥類_視野範囲の位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等" TEXT(255),
    "事務所等" TEXT(255),
    "水系名" TEXT(255),
    "河川名" TEXT(255),
    "調査年度" SMALLINT,
    "ファイル名" TEXT(255)
);
CREATE INDEX "IX_鳥類_視野範囲の位置図" ON "T_鳥類_視野範囲の位置図" ("業務コード", "出力順");

CREATE TABLE "T_集団分布地の位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等" TEXT(255),
    "事務所等" TEXT(255),
    "水系名" TEXT(255),
    "河川名" TEXT(255),
    "調査年度" SMALLINT,
    "ファイル名" TEXT(255)
);
CREATE INDEX "IX_集団分布地の位置図" ON "T_集団分布地の位置図" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_集団分布地調査の調査箇所一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "調査地区" INTEGER,
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "河川環境縦断区分" INTEGER,
    "河川環境縦断区分名" TEXT(255),
    "箇所番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸" TEXT(255),
    "左右岸その他" TEXT(255),
    "左右岸コード" SMALLINT,
    "横断方向位置" TEXT(255),
    "主な種類" TEXT(255),
    "利用形態" TEXT(255),
    "時期1" TEXT(1),
    "時期2" TEXT(1),
    "時期3" TEXT(1),
    "時期4" TEXT(1),
    "時期5" TEXT(1),
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_集団分布地調査の調査箇所一覧表" ON "T_鳥類_集団分布地調査の調査箇所一覧表" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_調査位置図（集団分布地）" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等名" TEXT(255),
    "事務所等名" TEXT(255),
    "水系名" TEXT(255),
    "ダム名" TEXT(255),
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "主な種類" TEXT(255),
    "利用形態" TEXT(255),
    "縦断距離" TEXT(255)
);
CREATE INDEX "IX_鳥類_調査位置図（集団分布地）" ON "T_鳥類_調査位置図（集団分布地）" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_調査位置図（ダム湖以外）" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等名" TEXT(255),
    "事務所等名" TEXT(255),
    "水系名" TEXT(255),
    "ダム名" TEXT(255),
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "調査年月日" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255),
    "調査開始時刻" TEXT(10),
    "調査終了時刻" TEXT(10),
    "気温" TEXT(50)
);
CREATE INDEX "IX_鳥類_調査位置図（ダム湖以外）" ON "T_鳥類_調査位置図（ダム湖以外）" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_調査位置図（ダム湖）" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等名" TEXT(255),
    "事務所等名" TEXT(255),
    "水系名" TEXT(255),
    "ダム名" TEXT(255),
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "調査年月日" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255),
    "調査開始時刻" TEXT(10),
    "調査終了時刻" TEXT(10),
    "気温" TEXT(50)
);
CREATE INDEX "IX_鳥類_調査位置図（ダム湖）" ON "T_鳥類_調査位置図（ダム湖）" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- The colony multi-year list (集団分布地経年確認状況一覧表): _1 the colonies
-- (出力順 the colony's 分布ID, No their place in 整列番号 order), _2 the years
-- of the survey information in ascending order (横出力順), _3 one cell per
-- colony and year (出力順 the colony's 整理番号 = 分布ID).
-- ---------------------------------------------------------------------------

CREATE TABLE "T_鳥類_集団分布地経年確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" INTEGER,
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分名" TEXT(255),
    "ダム湖環境エリア区分" TEXT(255),
    "箇所番号" TEXT(50),
    "主な種類と利用形態" LONGTEXT,
    "縦断距離" TEXT(50),
    "左右岸コード" SMALLINT,
    "左右岸" TEXT(255),
    "位置その他" TEXT(50),
    "植生区分コード" INTEGER,
    "植生区分名" TEXT(255),
    "聞き取り情報" TEXT(1),
    "文献情報" TEXT(1),
    "聞き取り状況" LONGTEXT,
    "文献状況" LONGTEXT
);
CREATE INDEX "IX_鳥類_集団分布地経年確認状況一覧表_1" ON "T_鳥類_集団分布地経年確認状況一覧表_1" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_集団分布地経年確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "年度" INTEGER
);
CREATE INDEX "IX_鳥類_集団分布地経年確認状況一覧表_2" ON "T_鳥類_集団分布地経年確認状況一覧表_2" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_集団分布地経年確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "年度" INTEGER,
    "情報の有無" TEXT(1),
    "状況" LONGTEXT
);
CREATE INDEX "IX_鳥類_集団分布地経年確認状況一覧表_3" ON "T_鳥類_集団分布地経年確認状況一覧表_3" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Longitudinal distribution of birds (river edition), main river (本川) and
-- tributaries (支川), over all periods (全期間, tables 1-8) and by period
-- (時期別, tables 1-5, one block per 調査回 and 季節コード). Cross tables are
-- one row per filled cell: 出力順 the row, 横出力順 the column. 備考 of
-- tables 4, 5, 8 and 季節その他 of table 6 are read by the reports and left
-- empty by the aggregation. Counts are never Null.
-- ---------------------------------------------------------------------------

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50),
    "種コード" INTEGER,
    "科名" TEXT(255),
    "種名" TEXT(255),
    "調査方法コード" TEXT(50),
    "調査方法" TEXT(255),
    "最大期" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_1" ON "T_鳥類_流程分布_本川の個体数_全期間_1" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分" TEXT(255),
    "箇所番号" TEXT(50),
    "縦断距離" TEXT(50),
    "環境区分1位" TEXT(255),
    "環境区分2位" TEXT(255),
    "環境区分3位" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_2" ON "T_鳥類_流程分布_本川の個体数_全期間_2" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "横出力順" INTEGER DEFAULT 0,
    "箇所番号" TEXT(50),
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_3" ON "T_鳥類_流程分布_本川の個体数_全期間_3" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "箇所番号" TEXT(50),
    "分類" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_4" ON "T_鳥類_流程分布_本川の個体数_全期間_4" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" INTEGER DEFAULT 0,
    "科名" INTEGER DEFAULT 0,
    "種名" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_5" ON "T_鳥類_流程分布_本川の個体数_全期間_5" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_6" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "季節その他" TEXT(255),
    "時期" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_6" ON "T_鳥類_流程分布_本川の個体数_全期間_6" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_7" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_7" ON "T_鳥類_流程分布_本川の個体数_全期間_7" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_全期間_8" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "分類" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_全期間_8" ON "T_鳥類_流程分布_本川の個体数_全期間_8" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_時期別_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "No" TEXT(50),
    "種コード" INTEGER,
    "科名" TEXT(255),
    "種名" TEXT(255),
    "調査方法コード" TEXT(50),
    "調査方法" TEXT(255),
    "小計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_時期別_1" ON "T_鳥類_流程分布_本川の個体数_時期別_1" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_時期別_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分" TEXT(255),
    "箇所番号" TEXT(50),
    "縦断距離" TEXT(50),
    "環境区分1位" TEXT(255),
    "環境区分2位" TEXT(255),
    "環境区分3位" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_時期別_2" ON "T_鳥類_流程分布_本川の個体数_時期別_2" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_時期別_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "横出力順" INTEGER DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "箇所番号" TEXT(50),
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_時期別_3" ON "T_鳥類_流程分布_本川の個体数_時期別_3" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_時期別_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "箇所番号" TEXT(50),
    "分類" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_時期別_4" ON "T_鳥類_流程分布_本川の個体数_時期別_4" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_本川の個体数_時期別_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "分類" INTEGER DEFAULT 0,
    "科名" INTEGER DEFAULT 0,
    "種名" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_本川の個体数_時期別_5" ON "T_鳥類_流程分布_本川の個体数_時期別_5" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50),
    "種コード" INTEGER,
    "科名" TEXT(255),
    "種名" TEXT(255),
    "調査方法コード" TEXT(50),
    "調査方法" TEXT(255),
    "最大期" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_1" ON "T_鳥類_流程分布_支川の個体数_全期間_1" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分" TEXT(255),
    "箇所番号" TEXT(50),
    "縦断距離" TEXT(50),
    "環境区分1位" TEXT(255),
    "環境区分2位" TEXT(255),
    "環境区分3位" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_2" ON "T_鳥類_流程分布_支川の個体数_全期間_2" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "横出力順" INTEGER DEFAULT 0,
    "箇所番号" TEXT(50),
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_3" ON "T_鳥類_流程分布_支川の個体数_全期間_3" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "箇所番号" TEXT(50),
    "分類" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_4" ON "T_鳥類_流程分布_支川の個体数_全期間_4" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" INTEGER DEFAULT 0,
    "科名" INTEGER DEFAULT 0,
    "種名" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_5" ON "T_鳥類_流程分布_支川の個体数_全期間_5" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_6" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "季節その他" TEXT(255),
    "時期" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_6" ON "T_鳥類_流程分布_支川の個体数_全期間_6" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_7" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_7" ON "T_鳥類_流程分布_支川の個体数_全期間_7" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_全期間_8" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "分類" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_全期間_8" ON "T_鳥類_流程分布_支川の個体数_全期間_8" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_時期別_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "No" TEXT(50),
    "種コード" INTEGER,
    "科名" TEXT(255),
    "種名" TEXT(255),
    "調査方法コード" TEXT(50),
    "調査方法" TEXT(255),
    "小計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_時期別_1" ON "T_鳥類_流程分布_支川の個体数_時期別_1" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_時期別_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "河川コード" INTEGER,
    "河川名" TEXT(255),
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分" TEXT(255),
    "箇所番号" TEXT(50),
    "縦断距離" TEXT(50),
    "環境区分1位" TEXT(255),
    "環境区分2位" TEXT(255),
    "環境区分3位" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_時期別_2" ON "T_鳥類_流程分布_支川の個体数_時期別_2" ("業務コード", "横出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_時期別_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "横出力順" INTEGER DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "箇所番号" TEXT(50),
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_時期別_3" ON "T_鳥類_流程分布_支川の個体数_時期別_3" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_時期別_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "箇所番号" TEXT(50),
    "分類" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_時期別_4" ON "T_鳥類_流程分布_支川の個体数_時期別_4" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_流程分布_支川の個体数_時期別_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節" TEXT(255),
    "分類" INTEGER DEFAULT 0,
    "科名" INTEGER DEFAULT 0,
    "種名" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0,
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類_流程分布_支川の個体数_時期別_5" ON "T_鳥類_流程分布_支川の個体数_時期別_5" ("業務コード", "出力順");
